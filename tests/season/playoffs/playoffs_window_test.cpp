// The playoffs window and the series formats window shown offscreen over a paired
// bracket: what the controls show, the detail frame, the formats' lists.
#include "season/playoffs/playoffs_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/game_start.h"
#include "app/main_menu.h"
#include "app/menu_targets_qt.h"
#include "game/game_preferences.h"
#include "store/settings/settings.h"
#include "engine/session/game_state.h"
#include "game/game_window.h"
#include "game/start/game_preferences_dialog.h"
#include "platform/desktop/computer_date.h"
#include "platform/media/media_port.h"
#include "platform/desktop/prompt.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "season/playoffs/playoff_bracket_display.h"
#include "store/league/game_results.h"
#include "support/lineup_entry_person.h"
#include "support/fixture_league.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_format_window.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "support/test_program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Saves a picture of the widget for a person to look at, in BB_RENDER_DIR or else in /tmp. The
// result of the save is not checked, so a directory that cannot be written does not fail a test.
void Grab(QWidget& w, const char* name) {
  const char* dir = std::getenv("BB_RENDER_DIR");
  w.grab().save(QString::fromUtf8(dir ? dir : "/tmp") + "/" + name);
}

struct PlayoffsWindowTest : ::testing::Test {
  test::TestProgram t{5};
  Program& p = t.p();
  PlayoffStateRecord& r = p.calendar->PlayoffTable[1];

  void SetUp() override {
    // The empty name at index 0 lets the team number index the array directly: team 1 is Boston
    // and team 4 is Detroit.
    const char* cities[] = {"", "Boston", "New York", "Chicago", "Detroit", "Toronto", "Seattle", "Oakland", "Texas"};
    for (int team = 1; team <= 8; ++team) {
      TeamRecord& tr = p.directory->TeamTable[U(team)];
      tr.TeamInUse = 1;
      tr.TeamCity = cities[team];
      tr.HomeForeColor = 0xFFFFFF;
      // Gives each team its own background colour and keeps it within 24 bits: team 7 gets
      // 0xE0E000 unchanged, while team 8 would be 0x1010000 and wraps to 0x10001.
      tr.HomeBackColor = 0x202000 * team % 0xFFFFFF;
    }
    p.settings->tables.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    SaveLeagueRules(p);
    r = BlankPlayoffState();
    // Indexed by round, with 0 at the unused ends. Round 1 needs 3 wins, a best of five, and
    // rounds 2 to 4 need 4 wins, a best of seven.
    r.RoundWinsNeeded = {0, 3, 4, 4, 4, 0};
    r.TravelDaysOff = 1;
    r.DaysOffBetweenRounds = 2;
    // Teams 1 to 4 go to seed entries 1 to 4 and teams 5 to 8 to entries 9 to 12, the second
    // league's half. This must stand before the pairing, which takes its teams from these entries
    // and puts Boston against Detroit in series 9.
    for (int k = 1; k <= 4; ++k) {
      r.SeedTeams[U(k)] = static_cast<std::uint8_t>(k);
      r.SeedTeams[U(8 + k)] = static_cast<std::uint8_t>(4 + k);
    }
    ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
    // Series 9 under way: Boston leads Detroit 2-1.
    r.SeriesHomeWins[9] = 2;
    r.SeriesOtherWins[9] = 1;
    for (int g = 1; g <= 3; ++g) {
      const std::size_t e = U(PlayoffGameEntry(9, g));
      r.GamePlayedMonth[e] = 10;
      // Games 1 to 3 fall on October 3, 4 and 5. Game 2 is the one Detroit wins, so the result
      // texts agree with the 2-1 lead set above.
      r.GamePlayedDay[e] = static_cast<std::uint8_t>(g + 2);
      r.GameResultTexts[e] = g == 2 ? "Detroit 5 Boston 3" : "Detroit 2 Boston 4";
    }
    SavePlayoffs(p);
  }
};

TEST_F(PlayoffsWindowTest, ShowsTheBracketAndASeriesDetail) {
  EXPECT_TRUE(DefaultMenuTargets().Has(MenuTarget::Playoffs));
  PlayoffsWindow w(p);
  w.show();
  // Lets Qt deliver the show and layout events before visibility, geometry and the picture are
  // looked at.
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Varnix! PC Baseball Playoffs");
  EXPECT_EQ(w.HomeLabel(9)->text(), " Boston 2");
  EXPECT_EQ(w.VisitorLabel(9)->text(), " Detroit 1");
  EXPECT_EQ(w.SeedList(1)->currentText(), "Boston");
  // Eight teams are in use, so the list has one entry more than there are teams.
  EXPECT_EQ(w.SeedList(1)->count(), 9);
  EXPECT_FALSE(w.SeedList(1)->isEnabled());  // the playoffs have started
  EXPECT_FALSE(w.PairingsButton()->isEnabled());
  EXPECT_EQ(w.RoundList(2)->currentText(), "Best Of 7");
  EXPECT_FALSE(w.DetailButton(1)->isEnabled());
  EXPECT_TRUE(w.AutoButton(9)->isEnabled());
  EXPECT_TRUE(w.PlayButton(9)->isEnabled());
  EXPECT_TRUE(w.LeadersButton()->isEnabled());
  EXPECT_FALSE(w.ReseedCheck()->isEnabled());
  EXPECT_FALSE(w.DetailFrame()->isVisible());
  Grab(w, "playoffs_window.png");

  w.DetailCommand(9);
  QApplication::processEvents();
  ASSERT_TRUE(w.DetailFrame()->isVisible());
  EXPECT_EQ(w.DetailCaption()->text(), "Detroit vs Boston");
  ASSERT_EQ(w.PlayoffBoxList()->count(), 3);
  // Row 1 is the second game, since list rows count from 0. Its date comes from the stored month
  // 10 and day 4 through the month names.
  EXPECT_TRUE(w.PlayoffBoxList()->item(1)->text().startsWith("Oct 4 Detroit 5 Boston 3"));
  // Series 9 belongs to round 2, which needs 4 wins and so can last 2 * 4 - 1 = 7 games: row 7 is
  // shown and row 8 is not.
  EXPECT_TRUE(w.MonthList(7)->isVisible());
  EXPECT_FALSE(w.MonthList(8)->isVisible());
  EXPECT_EQ(w.DayNightList(1)->count(), 2);
  // The frame lies inside the window.
  const QRect frame = w.DetailFrame()->geometry();
  EXPECT_LE(frame.right(), w.width());
  EXPECT_GE(frame.top(), 0);
  Grab(w, "playoffs_window_detail.png");

  // A month chosen in a row is stored for that game of the series.
  w.MonthList(2)->setCurrentIndex(10);
  // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
  // sends it by hand to run the window's handler. The list starts with January at index 0, so
  // index 10 is stored as month 11.
  emit w.MonthList(2)->activated(10);
  EXPECT_EQ(r.PlayoffGameMonth[U(PlayoffGameEntry(9, 2))], 11);

  // "E&xit" first hides the frame, then the window.
  w.ExitCommand();
  EXPECT_FALSE(w.DetailFrame()->isVisible());
  EXPECT_TRUE(w.isVisible());
  w.ExitCommand();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PlayoffsWindowTest, PlayoffLeadersTellsWhenNoPlayoffGameWasPlayed) {
  PlayoffsWindow w(p);
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(w.LeadersButton()->isEnabled());
  // The played-games file holds no playoff game: told, and no window opens.
  t.prompts().ExpectMessage("No playoff games have been played!");
  w.LeadersButton()->click();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PlayoffsWindowTest, TheSeriesFormatsWindow) {
  // Reads back the league rules that SetUp saved, before the window is built from them.
  LoadLeagueRules(p);
  PlayoffFormatWindow w(p);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Playoff Series Formats");
  EXPECT_EQ(w.DaysOffList()->currentText(), "2 Days");
  EXPECT_EQ(w.TravelDaysList()->currentText(), "1 Days");
  EXPECT_EQ(w.RosterLimitList()->currentText(), "25 players");
  // Round 1 needs 3 wins, so its list offers five-game patterns; "2-2-1" is two games at home, two
  // away and one at home.
  EXPECT_EQ(w.FormatList(1)->currentText(), "2-2-1");
  EXPECT_EQ(w.FormatList(3)->count(), 2);
  EXPECT_FALSE(w.FormatList(0)->isEnabled());  // a series has a win
  Grab(w, "playoff_format_window.png");
  w.TravelDaysList()->setCurrentIndex(3);
  // Here the index is the number of days itself, because the list starts at 0 days; the month
  // lists are one off from the stored value.
  emit w.TravelDaysList()->activated(3);
  EXPECT_EQ(r.TravelDaysOff, 3);
  w.OkCommand();
  EXPECT_FALSE(w.isVisible());
}

// Answers every message with OK or Yes, keeping their texts.
class AnsweringPrompter : public ScriptedPrompter {
 public:
  // Overrides the scripted answers, so a long game can run without each message being announced
  // beforehand. Any set of buttons other than a lone OK is answered with Yes.
  PromptAnswer Message(const std::string& text, const std::string& title, PromptButtons buttons, PromptIcon) override {
    shown.push_back(title + ": " + text);
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Yes;
  }
  std::vector<std::string> shown;
};

// "Play" of a series opens its next game on the game screen: from the main menu's
// "Playoff Game", the window hands the game over and closes, the game screen opens
// on it, both sides a person's; played there to its end, the game is the series'
// first win.
TEST(PlayoffsWindowPlay, PlayOpensTheSeriesNextGameOnTheGameScreenAndItsEndCountsInTheSeries) {
  // The pinned date outlives this test's objects, so the last line of the test has to lift it
  // again.
  FixComputerDate(CivilDate{2024, 6, 5});
  test::TestProgram t(777);
  Program& p = t.p();
  test::WriteFixtureLeague(p, 12);
  p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
  p.rules->LeagueRules.SaveComputerGameFilms = 0;
  p.settings->tables.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  t.SaveSettingsForThisLeague();
  for (auto tip : {setting::StatBoxTipEdition, setting::OutcomeBoxTipEdition, setting::RightClickTipEdition})
    p.settings->record.Set(tip, static_cast<std::int16_t>(p.session.EditionYear));
  p.settings->record.Set(setting::PlayByPlaySpeed, 0);
  SaveSetupFile(p);
  LoadGameScores(p);
  p.calendar->PlayoffNumber = 1;
  LoadPlayoffs(p);
  // The table is filled in after LoadPlayoffs, which would otherwise replace these values with the
  // stored ones.
  PlayoffStateRecord& r = p.calendar->PlayoffTable[1];
  r.TravelDaysOff = 1;
  r.DaysOffBetweenRounds = 1;
  r.RoundWinsNeeded = {0, 3, 3, 3, 3, 0};
  // One team in each half of the bracket leaves no earlier round to play, so the pairing puts
  // teams 1 and 7 straight into series 15, the final.
  r.SeedTeams[1] = 1;
  r.SeedTeams[9] = 7;
  ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
  SavePlayoffs(p);
  auto answering = std::make_unique<AnsweringPrompter>();
  t.SetPrompter(std::move(answering));

  // Serves as parent of the windows opened below, which is how the game window is found again
  // through findChildren.
  QWidget main;
  MenuTargets targets = DefaultMenuTargets();
  bool playEnabled = false;
  QTimer answer;
  // Modal windows hold up the code that opened them, so the timer answers from inside their event
  // loops. Each tick handles whichever modal window is on top at that moment; with none open, both
  // casts give null and the lineup helper is called with null.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* w = qobject_cast<PlayoffsWindow*>(modal)) {
      // Read before the click, because the click closes the window and the test has no other
      // chance to see the button's state.
      playEnabled = w->PlayButton(15)->isEnabled();
      w->PlayButton(15)->click();
    } else if (auto* d = qobject_cast<GamePreferencesDialog*>(modal)) {
      d->Confirm();
    } else {
      // Both sides a person's: both lineups at the roster screen the game opens.
      test::SetLineupAtEntry(p, modal);
    }
  });
  answer.start(10);
  ASSERT_EQ(RunMenuCommand(p, MenuCommand::PlayoffGame).target, MenuTarget::Playoffs);
  targets.Open(MenuTarget::Playoffs, p, &main, MenuCommand::PlayoffGame);
  AfterMenuTarget(p, MenuCommand::PlayoffGame);
  EXPECT_TRUE(playEnabled);
  // The window handed the game over and closed, so exactly one game window must now hang under
  // main.
  auto windows = main.findChildren<GameWindow*>();
  ASSERT_EQ(windows.size(), 1);
  GameWindow& window = *windows[0];
  GameState& g = *p.game;
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(g.PlayoffGameFlag, "Y");
  EXPECT_EQ(g.GamePlayoffSeries, 15);
  EXPECT_EQ(g.QuickPlayMode, 0);
  EXPECT_EQ(p.session.GameInProgress, "Y");
  EXPECT_EQ(g.SideManagerKind[1], "H");
  EXPECT_EQ(g.SideManagerKind[2], "H");
  const std::array<int, 2> teams{p.working->SlotTeamNumber[1], p.working->SlotTeamNumber[2]};
  // Either team may be the visitor, since the test does not fix which park opens the series. The
  // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_TRUE((teams == std::array<int, 2>{1, 7}) || (teams == std::array<int, 2>{7, 1})) << teams[0] << " " << teams[1];

  // The game screen's start: the preferences, the lineups, the first call.
  window.SetMedia(std::make_unique<SilentMediaPort>());
  window.scriptWait = [](int) {};
  window.showGameOver = [] {};
  window.showGameDone = [] {};
  // The play list stays empty until the game is ready for its first call. The timer is still
  // running here and answers the preferences and lineup windows met on the way; the limit of four
  // ends the loop if the game never gets that far.
  for (int i = 0; i < 4 && window.Model().playCall.PlayList.empty(); ++i) {
    window.Activate();
    QApplication::processEvents();
  }
  // Stopped only once the lineups are in, so that it does not act on windows that appear during
  // play.
  answer.stop();
  ASSERT_FALSE(window.Model().playCall.PlayList.empty());
  int calls = 0;
  while (p.session.GameOver != "Y" && calls < 3000) {
    // A new call is made only when the previous play is over. The events and FinishScript below
    // bring a pending play to its end, and the limit on calls stops a game that does not finish.
    if (!window.PlayPending()) {
      window.CallNumber(1);
      ++calls;
    }
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    window.FinishScript();
  }
  ASSERT_EQ(p.session.GameOver, "Y");
  EXPECT_EQ(g.GamePosted, "Y");
  EXPECT_FALSE(window.isVisible());
  // The sum is checked because either team may win; it also shows that the game was counted once
  // and not twice.
  EXPECT_EQ(r.SeriesHomeWins[15] + r.SeriesOtherWins[15], 1);
  // Deleting a child widget takes it out of its parent's list, so main does not delete it a second
  // time.
  delete &window;
  FixComputerDate(std::nullopt);
}

}  // namespace
}  // namespace bb
