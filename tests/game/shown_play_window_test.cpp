// The game window playing whole games as a person meets them: each play's script is
// shown before anything of the next situation, the computer's changes are asked and
// named, an intentional walk is confirmed also after a zoom, and a game shown on the
// screen is the same game as the same seed played headless.
#include "game/game_window.h"

#include <QAbstractButton>
#include <QApplication>

#include <algorithm>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver.h"
#include "engine/session/game_options.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/headless_game.h"
#include "engine/session/ports/manager_port.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/play_presentation.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_panels.h"
#include "game/screen/panel_tools.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

// Answers every message as a person who says yes would, and keeps each ("title: text").
class AnsweringPrompter : public ScriptedPrompter {
 public:
  PromptAnswer Message(const std::string& text, const std::string& title, PromptButtons buttons, PromptIcon) override {
    shown.push_back(title + ": " + text);
    if (answer) return answer(title, text);
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Yes;
  }
  std::vector<std::string> shown;
  std::function<PromptAnswer(const std::string& title, const std::string& text)> answer;
  int Count(const std::string& piece) const {
    int n = 0;
    for (const std::string& s : shown) n += s.find(piece) != std::string::npos ? 1 : 0;
    return n;
  }
};

void Pump() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class ShownPlayTest : public ::testing::Test {
 protected:
  explicit ShownPlayTest(std::uint64_t seed = 4242) : tp(seed) {
    auto prompter = std::make_unique<AnsweringPrompter>();
    prompts = prompter.get();
    tp.SetPrompter(std::move(prompter));
    LoadFixtureTeams(p);
    StartHeadlessGame(p);
    g.QuickPlayMode = 0;
    g.driver.PlayCallSide = "DEFENSE";
    SettingsRecord& s = p.settings->record;
    s.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    s.Set(setting::PlayByPlaySpeed, 0);
    s.Set(setting::VideoChalkboardOn, 1);
    Set(s, setting::PostPlayOutcomeIcons, 0, 1);
  }
  // The window as the application opens it: the person's questions in its own
  // windows, the script's waits skipped.
  std::unique_ptr<GameWindow> Open() {
    auto window = std::make_unique<GameWindow>(p);
    window->resize(1280, 800);
    window->show();
    window->ArrangeScreen();
    window->InstallPersonWindows();
    window->scriptWait = [](int) {};
    window->showGameOver = [this] { ++gameOverShown; };
    window->showGameDone = [] {};
    RefreshPlayBox(p);
    window->ShowModel();
    return window;
  }
  TestProgram tp;
  Program& p = tp.p();
  GameState& g = *p.game;
  AnsweringPrompter* prompts = nullptr;
  int gameOverShown = 0;
};

// What the whole-screen refresh writes and no step of a play's script touches: the
// batter's name and his day at the plate, the scoreboard and the team boxes. (The
// fielders' and the batter's labels on the field are the animation's sprites while a
// play is shown.)
std::map<std::string, std::string> RefreshedTexts(const GameScreenModel& m) {
  std::map<std::string, std::string> out;
  auto take = [&](const char* name, int index) {
    if (const DisplayItem* item = m.Find(name, index)) {
      std::string text = item->caption;
      for (const auto& row : item->cells)
        for (const std::string& cell : row) text += "|" + cell;
      out[std::string(name) + std::to_string(index)] = text;
    }
  };
  for (int k = 0; k <= 2; ++k) {
    take("BatterLabel", k);
    take("BatterDayLabel", k);
    take("TeamBox", k);
  }
  take("ScoreGrid", 0);
  return out;
}

std::vector<TwipRect> FielderPlaces(const GameScreenModel& m) {
  std::vector<TwipRect> out;
  for (int k = 1; k <= 9; ++k) {
    const DisplayItem* item = m.Find("DlabPicture", k);
    out.push_back(item != nullptr ? item->rect : TwipRect{});
  }
  return out;
}

// A person bats against the computer's defence, calling "1 Hit" each time (the
// defence of the home half is the person's too, "1 Pitch"). While each play's script
// runs the screen still shows the situation the play started from; once it has run
// the whole screen is drawn afresh: the next batter, the fielders back at their
// places, the extra-base hit's marker counting the hitter's own hits.
TEST_F(ShownPlayTest, EachPlayIsShownBeforeTheSituationAfterItAndTheScreenIsDrawnAfreshAtItsEnd) {
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "C";
  SettingsRecord& s = p.settings->record;
  s.Set(setting::NotifyComputerLineupChanges, 0);
  auto window = Open();
  int plays = 0, batterChanges = 0, markers = 0;
  while (p.session.GameOver != "Y" && plays < 600) {
    ASSERT_FALSE(window->PlayPending());
    ASSERT_FALSE(window->Model().playCall.PlayList.empty()) << "play " << plays;
    const auto before = RefreshedTexts(window->Model());
    const int batter = g.BatterIndex, battingSide = g.BattingSide;
    window->CallNumber(1);
    Pump();
    if (!window->PlayPending()) continue;  // a defence's call handed the call to the offence
    ++plays;
    // The play has been worked out and its script started: the screen still stands
    // at the play's start, its refresh held until the script has been shown.
    if (p.session.GameOver != "Y") {
      EXPECT_TRUE(window->Model().hold.on);
      EXPECT_EQ(RefreshedTexts(window->Model()), before) << "play " << plays;
    }
    const std::string result(g.PlayResult.View());
    window->FinishScript();
    EXPECT_FALSE(window->Model().hold.on);
    if (p.session.GameOver == "Y") break;
    if (RefreshedTexts(window->Model()) != before) ++batterChanges;
    // The fielders stand where the refresh places them, not where the animation left them.
    const auto placed = FielderPlaces(window->Model());
    PositionFieldersOnField(p, window->Model(), window->Model().Measure());
    EXPECT_EQ(FielderPlaces(window->Model()), placed) << "play " << plays;
    // A double, triple or home run is marked with the count of the man who hit it.
    if (result == "D" || result == "T" || result == "HR") {
      const StatLine season = screen::SumLines(SidePlayer(p, battingSide, batter).SplitBattingLines, kReplayKind);
      const int count = result == "D" ? season.Doubles : result == "T" ? season.Triples : season.HomeRuns;
      const std::string caption = window->Model().Item("BallMarkerLabel").caption;
      EXPECT_NE(caption.find("#" + std::to_string(count)), std::string::npos) << caption << " play " << plays;
      ++markers;
    }
  }
  EXPECT_EQ(p.session.GameOver, "Y");
  EXPECT_GT(batterChanges, 30);
  EXPECT_GT(markers, 0);
  EXPECT_EQ(gameOverShown, 1);
}

// The computer's changes in a game a person plays: asked where a "Warn Before
// Computer:" preference says so ("Allow Computer Manager Lineup Change?"), told in a
// box of their own title when the notification preference is on.
TEST_F(ShownPlayTest, TheComputersChangesAreAskedAndToldUnderTheirOwnTitles) {
  auto window = Open();
  SettingsRecord& s = p.settings->record;
  struct Case {
    ComputerChange kind;
    U8Field warn;
    const char* question;
  };
  const Case cases[] = {
      {ComputerChange::PitchingChange, setting::WarnComputerPitchingChange, "Allow Ann Abbott to pitch?"},
      {ComputerChange::PinchHitter, setting::WarnComputerPinchHitter, "Allow Ann Abbott to pinch hit?"},
      {ComputerChange::PinchRunner, setting::WarnComputerPinchRunner, "Allow Ann Abbott to pinch run at 2nd?"},
      {ComputerChange::DefensiveSub, setting::WarnComputerDefensiveSub, "Allow Ann Abbott to play SS?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    for (const Case& other : cases) s.Set(other.warn, std::uint8_t{0});
    prompts->shown.clear();
    EXPECT_TRUE(p.Manager().AllowComputerChange(p, 2, c.kind, c.question));
    EXPECT_TRUE(prompts->shown.empty()) << "not asked without its preference";
    s.Set(c.warn, std::uint8_t{1});
    prompts->answer = [](const std::string&, const std::string&) { return PromptAnswer::No; };
    EXPECT_FALSE(p.Manager().AllowComputerChange(p, 2, c.kind, c.question));
    prompts->answer = nullptr;
    EXPECT_TRUE(p.Manager().AllowComputerChange(p, 2, c.kind, c.question));
    ASSERT_EQ(prompts->shown.size(), 2u);
    EXPECT_EQ(prompts->shown[0], std::string("Allow Computer Manager Lineup Change?: ") + c.question);
  }
  for (const char* title : {"Pitching Change!", "Pinch Hitter", "New Runner!"}) {
    prompts->shown.clear();
    s.Set(setting::NotifyComputerLineupChanges, std::uint8_t{0});
    p.View().ShowComputerChange("Ann Abbott is now pitching for Riverton", title);
    EXPECT_TRUE(prompts->shown.empty());
    s.Set(setting::NotifyComputerLineupChanges, std::uint8_t{1});
    p.View().ShowComputerChange("Ann Abbott is now pitching for Riverton", title);
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0], std::string(title) + ": Ann Abbott is now pitching for Riverton");
  }
}

// A whole game against the computer with every warning and notice on: each of the
// computer's changes is asked before it is made and told after, each under its own
// title, never under the program's name; a change the person refuses is not made.
TEST_F(ShownPlayTest, AWholeGameAsksAndTellsEveryComputerChange) {
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "C";
  SettingsRecord& s = p.settings->record;
  for (U8Field f : {setting::WarnComputerPitchingChange, setting::WarnComputerPinchHitter, setting::WarnComputerPinchRunner,
                    setting::WarnComputerDefensiveSub, setting::NotifyComputerLineupChanges})
    s.Set(f, std::uint8_t{1});
  auto window = Open();
  // The first question of each kind is refused, the rest allowed.
  std::map<std::string, int> asked;
  prompts->answer = [&asked](const std::string& title, const std::string& text) {
    if (title != "Allow Computer Manager Lineup Change?") return PromptAnswer::Ok;
    const std::string kind = text.substr(text.rfind(" to ") + 4, 6);
    return ++asked[kind] == 1 ? PromptAnswer::No : PromptAnswer::Yes;
  };
  int calls = 0;
  while (p.session.GameOver != "Y" && calls < 2000) {
    if (!window->PlayPending()) {
      window->CallNumber(1);
      ++calls;
    }
    Pump();
    window->FinishScript();
  }
  ASSERT_EQ(p.session.GameOver, "Y");
  EXPECT_GT(prompts->Count("Allow Computer Manager Lineup Change?: Allow "), 0);
  const int pitchingChanges = prompts->Count("Pitching Change!: ");
  EXPECT_GT(pitchingChanges, 0);
  for (const std::string& shown : prompts->shown) {
    EXPECT_EQ(shown.find("Varnix! PC Baseball : "), std::string::npos) << shown;
    if (shown.find(" is now pitching for ") != std::string::npos) { EXPECT_EQ(shown.rfind("Pitching Change!: ", 0), 0u) << shown; }
    if (shown.find(" is now batting for ") != std::string::npos) { EXPECT_EQ(shown.rfind("Pinch Hitter: ", 0), 0u) << shown; }
    if (shown.find(" is the new runner at ") != std::string::npos) { EXPECT_EQ(shown.rfind("New Runner!: ", 0), 0u) << shown; }
  }
}

// The person manages the home side's defence; after a zoom to the end of an inning
// "4 Int BB" is confirmed ("Please Confirm: Intentional Walk?") and walks the batter,
// where it used to throw a normal pitch: the driver kept the computer's managers of
// the zoom for a call that skips the result picker.
TEST_F(ShownPlayTest, AnIntentionalWalkAfterAZoomIsConfirmedAndWalksTheBatter) {
  g.SideManagerKind[1] = "C";
  g.SideManagerKind[2] = "H";
  auto window = Open();
  window->MenuCommand("QuickZoomInning", 1);  // to the end of the 1st inning
  ASSERT_EQ(prompts->Count("Zoom Complete!"), 1);
  ASSERT_NE(p.session.GameOver, "Y");
  // The person's defence again: the top of the 2nd.
  int calls = 0;
  while ((g.FieldingSide != 2 || window->Model().playCall.OffenceCalls) && calls < 200) {
    window->CallNumber(1);
    Pump();
    window->FinishScript();
    ++calls;
  }
  ASSERT_EQ(g.FieldingSide, 2);
  ASSERT_FALSE(window->Model().playCall.OffenceCalls);
  ASSERT_EQ(window->Model().playCall.PlayList.at(3), "4 Int BB");
  const int batter = g.BatterIndex;
  prompts->shown.clear();
  // The bases are empty at the start of the inning: the call is confirmed.
  ASSERT_TRUE(g.BasesOccupied.Empty());
  window->CallNumber(4);
  ASSERT_EQ(prompts->Count("Confirm Choice!: Please Confirm: Intentional Walk?"), 1);
  Pump();
  window->FinishScript();
  EXPECT_EQ(g.Runners.RunnerOnBase(1), batter) << "the batter walked to first";

  // A "No" leaves the call with the defence and throws nothing.
  prompts->answer = [](const std::string& title, const std::string&) {
    return title == "Confirm Choice!" ? PromptAnswer::No : PromptAnswer::Ok;
  };
  const int next = g.BatterIndex;
  window->CallNumber(4);
  Pump();
  EXPECT_FALSE(window->PlayPending());
  EXPECT_EQ(g.BatterIndex, next);
  EXPECT_FALSE(window->Model().playCall.OffenceCalls);
}

// Pitch by pitch, the label under the park shows the pitches of the plate appearance
// now at the plate: it starts afresh with each batter, where it used to run on over
// the whole game and off the screen.
TEST_F(ShownPlayTest, PitchByPitchTheSequenceLabelShowsThisPlateAppearancesPitches) {
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "C";
  SettingsRecord& s = p.settings->record;
  s.Set(setting::PitchByPitchBasesEmpty, std::uint8_t{1});
  s.Set(setting::PitchByPitchRunnersOn, std::uint8_t{1});
  auto window = Open();
  int plays = 0, longest = 0, sequences = 0;
  while (p.session.GameOver != "Y" && plays < 400 && g.Inning <= 3) {
    const int batter = g.BatterIndex;
    if (!window->PlayPending()) window->CallNumber(1);
    Pump();
    window->FinishScript();
    ++plays;
    const std::string shown = ShownPitchSequence(p);
    const DisplayItem* label = window->Model().Find("BallStrikeFoulLabel");
    // A new batter has seen no pitch yet.
    if (g.BatterIndex != batter && g.Balls == 0 && g.Strikes == 0) { EXPECT_EQ(shown, "") << "play " << plays; }
    // One letter per pitch of the plate appearance: never more than a long at-bat.
    const int pitches = static_cast<int>((shown.size() + 1) / 2);
    longest = std::max(longest, pitches);
    if (!shown.empty()) {
      ++sequences;
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->visible);
      EXPECT_EQ(label->caption, " " + shown + " ");
    }
  }
  EXPECT_GT(sequences, 0);
  EXPECT_LT(longest, 20);
}

// A resize lays the screen out again and draws its labels at once: the fielders'
// labels (and the batter's) do not wait for the next play.
TEST_F(ShownPlayTest, AResizeRedrawsTheFieldersLabelsAtOnce) {
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "C";
  auto window = Open();
  for (int call = 0; call < 12 && p.session.GameOver != "Y"; ++call) {
    if (!window->PlayPending()) window->CallNumber(1);
    Pump();
    window->FinishScript();
  }
  auto labels = [&] {
    std::vector<std::string> out;
    for (int k = 1; k <= 9; ++k) out.push_back(window->Model().Item("Dlab2", k).caption);
    return out;
  };
  const std::vector<std::string> before = labels();
  for (const std::string& label : before) ASSERT_FALSE(label.empty());
  for (const QSize size : {QSize(1000, 700), QSize(1600, 1000), QSize(1280, 800)}) {
    window->resize(size);
    Pump();
    EXPECT_EQ(labels(), before) << size.width() << "x" << size.height();
  }
  // A resize while a play is being shown draws the stat boxes and the fielders'
  // labels for the game as it stands, not blank boxes until the play is over.
  auto gridFilled = [&](int side) {
    const DisplayItem* grid = window->Model().Find("Grid", side);
    return grid != nullptr && !grid->cells.empty() && !grid->cells[0].empty();
  };
  ASSERT_TRUE(gridFilled(1) && gridFilled(2));
  window->CallNumber(1);
  Pump();
  ASSERT_TRUE(window->PlayPending());
  window->resize(1100, 720);
  Pump();
  EXPECT_TRUE(gridFilled(1));
  EXPECT_TRUE(gridFilled(2));
  window->FinishScript();
  for (const std::string& label : labels()) EXPECT_FALSE(label.empty());
}

// The fielders' names stand centred in their labels before the first play as after
// one: the play's animation centres them, and the first layout does too.
TEST_F(ShownPlayTest, TheFieldersNamesAreCentredBeforeTheFirstPlayAsAfterIt) {
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "C";
  auto window = Open();
  auto expectCentred = [&](const char* when) {
    for (int k = 1; k <= 9; ++k) {
      const DisplayItem& name = window->Model().Item("Dlab2", k);
      ASSERT_FALSE(name.caption.empty()) << when << " " << k;
      EXPECT_TRUE(name.visible) << when << " " << k;
      EXPECT_EQ(name.align, TextAlign::Center) << when << " " << k;
    }
  };
  expectCentred("before the first play");
  for (int call = 0; call < 3 && p.session.GameOver != "Y"; ++call) {
    if (!window->PlayPending()) window->CallNumber(1);
    Pump();
    window->FinishScript();
  }
  expectCentred("after three plays");
}

// The runs of a side as the scoreboard shows them ("R" column), -1 when it shows none.
int ScoreboardRuns(const GameScreenModel& m, int side) {
  const DisplayItem* grid = m.Find("ScoreGrid");
  if (grid == nullptr || grid->cells.size() <= static_cast<std::size_t>(side)) return -1;
  const auto& head = grid->cells[0];
  for (std::size_t c = 0; c < head.size(); ++c) {
    std::string h = head[c];
    h.erase(0, h.find_first_not_of(' '));
    if (h != "R") continue;
    const std::string cell = grid->cells[static_cast<std::size_t>(side)][c];
    return cell.find_first_not_of(' ') == std::string::npos ? -1 : std::stoi(cell);
  }
  return -1;
}

// "Zoom: End of Game": the "Game Over!" box stands over the scoreboard of the game's
// end, not of the play the zoom began at. And the caption names no weather before
// the game has drawn it ("-1°, winds calm").
TEST_F(ShownPlayTest, AZoomToTheEndShowsTheFinalScoreboardUnderGameOverAndNoUndrawnWeather) {
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "C";
  g.Weather.Temperature = -1;
  auto window = Open();
  RefreshGameScreen(p, window->Model());
  EXPECT_EQ(window->Model().windowCaption.find("-1"), std::string::npos) << window->Model().windowCaption;
  EXPECT_EQ(window->Model().windowCaption.find("winds"), std::string::npos);
  for (int call = 0; call < 6; ++call) {
    window->CallNumber(1);
    Pump();
    window->FinishScript();
  }
  EXPECT_NE(window->Model().windowCaption.find("\xB0"), std::string::npos) << "the weather drawn at the first pitch";
  int shownVisitors = -2, shownHome = -2;
  window->showGameOver = [&] {
    shownVisitors = ScoreboardRuns(window->Model(), 1);
    shownHome = ScoreboardRuns(window->Model(), 2);
  };
  window->MenuCommand("QuickZoomInning", 9);
  ASSERT_EQ(p.session.GameOver, "Y");
  EXPECT_EQ(shownVisitors, g.RunsBySide[1]);
  EXPECT_EQ(shownHome, g.RunsBySide[2]);
}

// The next game on a window kept from the last one (the next game of a series, a
// resumed game): the new game's reset hides the play-by-play and play-call boxes,
// and the game's first drawing shows them again, so the person has calls to make.
TEST_F(ShownPlayTest, TheNextGameOnTheSameWindowHasItsPlayCallAndPlayByPlayBoxes) {
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "C";
  auto window = Open();
  auto shown = [&](const char* name) { return window->Model().Item(name, 0, ItemKind::Shape).visible; };
  ASSERT_TRUE(shown("PlayCallPicture"));
  for (int call = 0; call < 6; ++call) {
    window->CallNumber(1);
    Pump();
    window->FinishScript();
  }
  auto rowsWritten = [&] {
    int n = 0;
    for (int row = 1; row <= 30; ++row)
      if (const DisplayItem* label = window->Model().Find("PBPLabel", row); label != nullptr && !label->caption.empty()) ++n;
    return n;
  };
  ASSERT_GT(rowsWritten(), 0);
  ASSERT_FALSE(window->Model().playByPlayList.empty());
  // The last game's starters as its pre-game frame showed them.
  for (int side = 1; side <= 2; ++side) {
    DisplayItem& label = window->Model().Item("PreGamePitcherLabel", side, ItemKind::Text);
    label.caption = "Last Game's Starter";
    label.visible = true;
    window->Model().Item("PreGamePitcherImage", side, ItemKind::Picture).visible = true;
  }
  StartHeadlessGame(p);  // the next game: its session starts afresh on this screen
  // Nothing of the last game's lines is left on the screen, nor its starters.
  EXPECT_EQ(rowsWritten(), 0);
  EXPECT_TRUE(window->Model().playByPlayList.empty());
  for (int side = 1; side <= 2; ++side) {
    EXPECT_FALSE(window->Model().Item("PreGamePitcherLabel", side, ItemKind::Text).visible);
    EXPECT_FALSE(window->Model().Item("PreGamePitcherImage", side, ItemKind::Picture).visible);
  }
  g.QuickPlayMode = 0;
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "C";
  EXPECT_FALSE(shown("PlayCallPicture"));
  EXPECT_FALSE(shown("PbpPicture"));
  window->ArrangeScreen();
  RefreshGameScreen(p, window->Model());
  RefreshPlayBox(p);
  window->ShowModel();
  EXPECT_TRUE(shown("PlayCallPicture"));
  EXPECT_TRUE(shown("PbpPicture"));
  ASSERT_FALSE(window->Model().playCall.PlayList.empty());
  EXPECT_TRUE(window->Control("Command2", 1)->isVisible());
}

struct GameFigures {
  int visitors = 0, home = 0, hits = 0;
  std::uint64_t draws = 0;
  bool operator==(const GameFigures&) const = default;
};

std::ostream& operator<<(std::ostream& os, const GameFigures& f) {
  return os << f.visitors << "-" << f.home << ", " << f.hits << " hits, " << f.draws << " draws";
}

GameFigures FiguresOf(Program& p) {
  GameState& g = *p.game;
  return {g.RunsBySide[1], g.RunsBySide[2], g.HitsBySide[1] + g.HitsBySide[2], p.rng.DrawCount()};
}

// A computer game watched on the game window, play by play with its animation and
// every refresh of the screen, is the game the same seed plays headless.
TEST(ShownGameWindow, AComputerGameWatchedOnTheWindowMakesTheSameDrawsAsTheSameSeedHeadless) {
  for (std::uint64_t seed : {11u, 12u}) {
    SCOPED_TRACE(seed);
    GameFigures shown, plain;
    {
      TestProgram t(seed);
      Program& p = t.p();
      t.SetPrompter(std::make_unique<AnsweringPrompter>());
      LoadFixtureTeams(p);
      SettingsRecord& s = p.settings->record;
      s.Set(setting::ComputerGameSpeed, std::uint8_t{1});
      s.Set(setting::PlayByPlaySpeed, 0);
      s.Set(setting::VideoChalkboardOn, 1);
      s.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
      StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
      p.game->QuickPlayMode = 0;
      GameWindow window(p);
      window.resize(1280, 800);
      window.show();
      window.ArrangeScreen();
      window.scriptWait = [](int) {};
      window.showGameOver = [] {};
      window.showGameDone = [] {};
      RefreshPlayBox(p);
      window.Control("SpectatorPauseCommand")->click();  // pauses
      window.Control("SpectatorPauseCommand")->click();  // plays on
      int turns = 0;
      while (p.session.GameOver != "Y" && turns < 20000) {
        Pump();
        window.FinishScript();
        ++turns;
      }
      ASSERT_EQ(p.session.GameOver, "Y");
      shown = FiguresOf(p);
    }
    {
      TestProgram t(seed);
      Program& p = t.p();
      LoadFixtureTeams(p);
      p.settings->record.Set(setting::ComputerGameSpeed, std::uint8_t{2});
      StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
      ASSERT_TRUE(PlayHeadlessGame(p).finished);
      plain = FiguresOf(p);
    }
    EXPECT_EQ(shown, plain);
  }
}

}  // namespace
}  // namespace bb::test
