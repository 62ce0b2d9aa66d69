/*
 * Runs game menu items by name against a headless game between fixture teams and checks what comes
 * back: the reply, any text, title or window name, and the changes left in the settings record,
 * the game state and the report file. The fixture loads the teams, reads the settings and starts
 * the game, so a test begins at the first pitch and calls PlayInto when an item needs a game under
 * way. Settings are changed in memory through S(), and LoadSetupFile reads the file again to show
 * that an item saved its change. The closing test looks at the menu model instead, which is built
 * first and then narrowed by the windows that are registered.
 */
#include "game/menus/game_menu_commands.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/session/scoring/highlights.h"
#include "game/game_menus.h"
#include "game/game_preferences.h"
#include "game/start/preferences_model.h"
#include "game/text/game_texts.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/league_rules.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

using R = GameMenuReply;

struct MenuFixture : ::testing::Test {
  MenuFixture() : p(t.p()) {
    test::LoadFixtureTeams(p);
    // The setup file is read before the game starts, and the tests that call LoadSetupFile again
    // rely on the same file to see what an item has saved.
    LoadSetupFile(p);
    StartHeadlessGame(p, HeadlessGameSetup{6, 15, "E", "N", 0});
    // The names are indexed by position number, with entry 0 left blank, so entry 5 is "Third
    // Base". The missing-fielder test depends on that entry for its message title.
    p.settings->tables.PositionNames = {"", "Pitcher", "Catcher", "First Base", "Second Base", "Third Base",
                                        "Shortstop", "Left Field", "Center Field", "Right Field", "DH", "", ""};
  }
  // An index of -1 stands for an item that is not one of a numbered group; numbered entries such
  // as DisplayMiscMenu 13 pass their own. The second context flag stays false throughout these
  // tests.
  GameMenuResult Run(const std::string& name, int index = -1, bool locked = false) {
    return RunGameMenuItem(p, name, index, GameMenuContext{locked, false});
  }
  // Plays on until the game is past its first pitch with a run or two in.
  void PlayInto(int inning) {
    HeadlessGameResult r;
    // The loop ends when the inning is reached or when no further play can be made, so the check
    // below is needed to tell the two apart.
    while (p.game->Inning < inning && PlayHeadlessPlay(p, r)) {
    }
    // A fatal assertion inside a helper returns from the helper alone. The calling test carries on
    // with the failure recorded, so later failures in it may just follow from this one.
    ASSERT_GE(p.game->Inning, inning);
  }
  // This is the live record, not a copy: Set through it changes memory at once but writes nothing
  // to the file.
  SettingsRecord& S() { return p.settings->record; }
  // The bytes are taken over unchanged, line ends included, which is what lets a test look for
  // "\r\n" in the result.
  std::string ReportText() {
    const Bytes b = ReadWholeFile(p.LeagueFile(kReportFileName));
    return std::string(b.begin(), b.end());
  }
  // Must stay declared before p. Members are initialised in declaration order, and p is bound to
  // the program that t holds.
  test::TestProgram t;
  Program& p;
};

TEST_F(MenuFixture, BeforeTheFirstPitchTheRostersAndTheBoxScoreOnlyBeep) {
  ASSERT_TRUE(GameAtFirstPitch(p));
  EXPECT_EQ(Run("VISITORLINEUP").reply, R::Beep);
  EXPECT_EQ(Run("HOMELINEUP").reply, R::Beep);
  EXPECT_EQ(Run("BOXSCOREMENU").reply, R::Beep);
  // The refusal has to come before any work is done: a beep that still left the work set on disk
  // would fail here.
  EXPECT_FALSE(FileExists(p.LeagueFile(kGameBoxWorkSet)));
  // Locked, the box score does not even beep.
  EXPECT_EQ(Run("BOXSCOREMENU", -1, true).reply, R::Done);
}

TEST_F(MenuFixture, TheBoxScoreOfTheGameSoFarIsTheSameEachTimeAndChangesNothing) {
  PlayInto(3);
  // A full copy by value; a reference would follow the live game and compare it with itself
  // further down.
  const GameState before = *p.game;
  ASSERT_EQ(Run("BOXSCOREMENU").reply, R::Report);
  const std::string first = ReportText();
  EXPECT_NE(first.find("\r\n"), std::string::npos);
  EXPECT_TRUE(FileExists(p.LeagueFile(kGameBoxWorkSet)));
  // The second run starts with the work set of the first already on disk, so equal text shows that
  // leftovers are not counted twice.
  ASSERT_EQ(Run("BOXSCOREMENU").reply, R::Report);
  EXPECT_EQ(ReportText(), first);
  const GameState& after = *p.game;
  EXPECT_EQ(after.Inning, before.Inning);
  EXPECT_EQ(after.PlayLogCount, before.PlayLogCount);
  EXPECT_EQ(after.CurrentScheduleGame, before.CurrentScheduleGame);
  EXPECT_EQ(after.RunsBySide, before.RunsBySide);
  // The play goes on with the same draws as without the report.
  HeadlessGameResult r;
  ASSERT_TRUE(PlayHeadlessPlay(p, r));
}

TEST(LiveBoxPlayByPlay, KeepsOnlyWhatFollowsTheFiveHundredFirstLine) {
  // Builds "line from" to "line to", both included. With to below from the loop does not run and
  // the list is empty, which is how the case {501, 1, 0} expects no lines at all.
  auto numbered = [](int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back("line " + std::to_string(n));
    return out;
  };
  struct Case {
    int lines, first, last;
  } cases[] = {{3, 1, 3}, {500, 1, 500}, {501, 1, 0}, {502, 502, 502}, {640, 502, 640}};
  for (const Case& c : cases)
    EXPECT_EQ(LiveBoxPlayByPlay(numbered(1, c.lines)), numbered(c.first, c.last)) << c.lines;
}

TEST_F(MenuFixture, TheBoxScoreCarriesThePlayByPlayWhenItsOptionIsOn) {
  PlayInto(2);
  // With the scoresheet off in both runs, the play-by-play is the one option that differs between
  // the two lists.
  S().Set(setting::BoxIncludeScoresheet, std::uint8_t{0});
  S().Set(setting::BoxIncludePlayByPlay, std::uint8_t{0});
  const std::vector<std::string> bare = GameBoxSoFarLines(p);
  S().Set(setting::BoxIncludePlayByPlay, std::uint8_t{1});
  std::vector<std::string> with = GameBoxSoFarLines(p);
  const std::vector<std::string> plays = LiveBoxPlayByPlay(SavePlayByPlayText(p));
  ASSERT_FALSE(plays.empty());
  // Three lines come between the plain box score and the plays, the first of them blank. With 40
  // plain lines and 60 plays the list has 103, the blank one is at index 40 and the last play at
  // index 102.
  ASSERT_EQ(with.size(), bare.size() + 3 + plays.size());
  // Turning the option on may only append: the opening part has to match the plain box score line
  // for line.
  EXPECT_EQ(std::vector<std::string>(with.begin(), with.begin() + static_cast<std::ptrdiff_t>(bare.size())), bare);
  EXPECT_EQ(with[bare.size()], "");
  EXPECT_EQ(with.back(), plays.back());
}

TEST_F(MenuFixture, AMissingFielderStopsOnlyTheOtherSidesRoster) {
  PlayInto(2);
  GameState& g = *p.game;
  // The home team in the field (top of an inning) misses its third baseman.
  while (g.BattingSide != 1) {
    HeadlessGameResult r;
    ASSERT_TRUE(PlayHeadlessPlay(p, r));
  }
  // The first index is the side, 2 for the home team, and the second the position, 5 for third
  // base. Zero means nobody stands there.
  g.PlayerAtPosition[2][5] = 0;
  // The gap is in the home team, yet the visitors' roster is the one refused. The home roster
  // still opens, so the missing fielder can be dealt with there.
  const GameMenuResult visitors = Run("VISITORLINEUP");
  EXPECT_EQ(visitors.reply, R::Message);
  EXPECT_EQ(visitors.text, "The team in the field is missing fielders!");
  EXPECT_EQ(visitors.title, "Missing A Third Base!");
  const GameMenuResult home = Run("HOMELINEUP");
  EXPECT_EQ(home.reply, R::Open);
  EXPECT_EQ(home.open, "roster");
  EXPECT_EQ(home.side, 2);
  EXPECT_EQ(Run("HOMELINEUP", -1, true).reply, R::Beep);
}

TEST_F(MenuFixture, RefusalsFollowTheGameAndTheInternetState) {
  PlayInto(2);
  // Each row gives the two internet flags and the lock, then the expected reply. Some pairs fix
  // the order of the checks: a locked ticker beeps instead of explaining itself, and locked
  // standings open for the host but beep for the client.
  struct Case {
    const char* name;
    const char* host;
    const char* client;
    bool locked;
    R reply;
    const char* text;
  } cases[] = {
      {"GameRulesMenu", "N", "N", false, R::Open, ""},
      {"GameRulesMenu", "Y", "N", false, R::Beep, ""},
      {"GameRulesMenu", "N", "Y", false, R::Beep, ""},
      {"GameRulesMenu", "N", "N", true, R::Beep, ""},
      {"TeamVersusTeamMenu", "N", "N", false, R::Open, ""},
      {"TeamVersusTeamMenu", "N", "Y", false, R::Message, "Not available for remote player!"},
      {"TICKERMENU", "N", "N", false, R::Message, "The ten minute ticker is not available!"},
      {"TICKERMENU", "N", "N", true, R::Beep, ""},
      {"StandingsGame", "N", "Y", true, R::Beep, ""},
      {"StandingsGame", "Y", "N", true, R::Open, ""},
      {"WEATHERMENU", "N", "N", true, R::Beep, ""},
      {"BALLPARKINFO", "N", "N", true, R::Beep, ""},
      {"PlayByPlayMenu", "N", "N", true, R::Beep, ""},
      {"PlayByPlayMenu", "N", "N", false, R::Report, ""},
      {"OPTIONSETUP", "N", "N", true, R::Beep, ""},
      {"OPTIONSETUP", "N", "N", false, R::Open, ""},
      {"DisplayMiscMenu", "N", "N", true, R::Beep, ""},
      {"LineupMenu", "N", "N", true, R::Beep, ""},
      {"QuickScreenSizeMenu", "N", "N", true, R::Beep, ""},
      {"SAVEHIGHLIGHTMENU", "N", "N", true, R::Beep, ""},
      {"BallParkLayout", "N", "N", false, R::Beep, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " host " + c.host + " client " + c.client + (c.locked ? " locked" : ""));
    // Both flags are set again for each row, so no row inherits the internet state of the one
    // before.
    p.session.InternetHostFlag = c.host;
    p.session.InternetClientFlag = c.client;
    // Without a photo name there is no park to look up, which is why the BallParkLayout row beeps
    // although it is not locked.
    p.catalog->ParkPhotoFile.clear();
    // DisplayMiscMenu and LineupMenu are groups of numbered entries, so they are run with entry 1;
    // the other names run as single items.
    const GameMenuResult r = Run(c.name, c.name == std::string("DisplayMiscMenu") || c.name == std::string("LineupMenu") ? 1 : -1,
                                 c.locked);
    EXPECT_EQ(r.reply, c.reply);
    EXPECT_EQ(r.text, c.text);
  }
  // The ticker of a scheduled game with the ten-minute ticker on.
  p.session.InternetHostFlag = "N";
  p.session.InternetClientFlag = "N";
  // The ticker row in the table was refused without these two settings; with the game marked as
  // scheduled and the league rule on, the same item opens.
  p.game->ScheduledGameFlag = "Y";
  p.rules->LeagueRules.TenMinuteTicker = 1;
  EXPECT_EQ(Run("TICKERMENU").open, "ticker");
}

TEST_F(MenuFixture, TheBullpenOpensForTheSidesAPersonMayChange) {
  PlayInto(2);
  GameState& g = *p.game;
  // A visiting side managed by "H" opens and one managed by "C" beeps, unless HumanSubsOnly is 1.
  // In an internet game the local side counts as well: the visitors are side 1, so netLocal 1
  // opens and netLocal 2 beeps.
  struct Case {
    const char* visitorKind;
    int humanSubs;
    const char* host;
    int netLocal;
    R visitors;
  } cases[] = {
      {"H", 0, "N", 0, R::Open}, {"C", 0, "N", 0, R::Beep}, {"C", 1, "N", 0, R::Open},
      {"H", 0, "Y", 1, R::Open}, {"H", 0, "Y", 2, R::Beep},
  };
  for (const Case& c : cases) {
    g.SideManagerKind[1] = c.visitorKind;
    S().Set(setting::HumanSubsOnly, static_cast<std::uint8_t>(c.humanSubs));
    p.session.InternetHostFlag = c.host;
    g.NetLocalSide = c.netLocal;
    const GameMenuResult r = Run("VisitorBullpenMenu");
    EXPECT_EQ(r.reply, c.visitors) << c.visitorKind << c.humanSubs << c.host << c.netLocal;
    // The side has a meaning just for an opened window, so it is not checked after a beep.
    if (r.reply == R::Open) {
      EXPECT_EQ(r.side, 1);
    }
  }
}

TEST_F(MenuFixture, DisplayTogglesAreSavedAtOnce) {
  struct Case {
    const char* name;
    int index;
    // The settings are reached through differently named keys, so each row brings its own reader,
    // which returns the value as an int.
    std::function<int(const SettingsRecord&)> value;
  } cases[] = {
      {"DisplayFielderLabelsMenu", 3, [](const SettingsRecord& r) { return int{r.Get(setting::FielderLabelRange)}; }},
      {"PlayerPhotosMenu", 8, [](const SettingsRecord& r) { return int{r.Get(setting::UniformInsteadOfPhoto)}; }},
      {"DisplayScoreboardMenu", 5, [](const SettingsRecord& r) { return int{r.Get(setting::ScoreboardLOB)}; }},
      {"DisplayMiscMenu", 13, [](const SettingsRecord& r) { return int{r.Get(setting::ShowOnDeckHitter)}; }},
      {"QuickChalkboard", -1, [](const SettingsRecord& r) { return int{r.Get(setting::VideoChalkboardOn)}; }},
      {"MSNarratorMenu", -1, [](const SettingsRecord& r) { return int{r.Get(setting::NarratorOn)}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = c.value(S());
    // The expectation 1 - before holds for a switch of 0 or 1 only; another starting value would
    // make the checks below meaningless.
    ASSERT_TRUE(before == 0 || before == 1);
    EXPECT_EQ(Run(c.name, c.index).reply, R::Done);
    EXPECT_EQ(c.value(S()), 1 - before);
    LoadSetupFile(p);  // what the file holds now
    EXPECT_EQ(c.value(S()), 1 - before);
  }
  // These entries choose a value instead of flipping one, and the step from entry to value differs
  // by menu: scoreboard entry 3 stores 2, while icon size entry 2 stores 2 and lineup display
  // entry 3 stores 3.
  EXPECT_EQ(Run("DisplayScoreboardMenu", 3).reply, R::Done);
  EXPECT_EQ(S().Get(setting::ScoreboardSize), 2);
  EXPECT_EQ(Run("ChalkboardIconSizeSubMenu", 2).reply, R::Done);
  EXPECT_EQ(S().Get(setting::ChalkboardIconStyle), 2);
  EXPECT_EQ(Run("LineupDisplaySubMenu", 3).reply, R::Done);
  EXPECT_EQ(S().Get(setting::FullScreenLineupDisplay), 3);
  // Starting from off, the first run turns the effects on and asks for the crowd to start; the
  // second turns them off and must not.
  S().Set(setting::SoundEffectsOn, std::uint8_t{0});
  EXPECT_TRUE(Run("SoundEffectsMenu").crowdStarts);
  EXPECT_FALSE(Run("SoundEffectsMenu").crowdStarts);
  EXPECT_EQ(Run("DisplayMiscMenu", 14).open, "preferences");
}

TEST_F(MenuFixture, TheCircleAndTheSquareAreAPairThatFallsBackToTheCircle) {
  struct Case {
    int circle, square, item, circleAfter, squareAfter;
  } cases[] = {
      {1, 0, 7, 0, 1},  // the unchecked square switches to it
      {0, 1, 6, 1, 0},  // the unchecked circle switches to it
      {1, 0, 6, 1, 0},  // the checked circle stays on
      {0, 1, 7, 1, 0},  // the checked square gives the circle
  };
  // Both settings are written before each run, since the previous row has changed them. Entry 6 is
  // the circle and entry 7 the square, and exactly one of the two is on afterwards.
  for (const Case& c : cases) {
    S().Set(setting::ChalkboardIconCircle, static_cast<std::uint8_t>(c.circle));
    S().Set(setting::ChalkboardIconSquare, static_cast<std::uint8_t>(c.square));
    EXPECT_EQ(Run("DisplayChalkboardLabelsMenu", c.item).reply, R::Done);
    EXPECT_EQ(S().Get(setting::ChalkboardIconCircle), c.circleAfter) << c.circle << c.square << c.item;
    EXPECT_EQ(S().Get(setting::ChalkboardIconSquare), c.squareAfter) << c.circle << c.square << c.item;
  }
}

TEST_F(MenuFixture, AThirdChalkboardLabelIsRefusedAsInThePreferences) {
  // Two labels are on, which is the limit. Entry 4, the rating, would be the third, so it is
  // refused and its setting stays 0.
  S().Set(setting::ChalkboardIconPosition, std::uint8_t{1});
  S().Set(setting::ChalkboardIconInitials, std::uint8_t{1});
  S().Set(setting::ChalkboardIconRating, std::uint8_t{0});
  const GameMenuResult r = Run("DisplayChalkboardLabelsMenu", 4);
  EXPECT_EQ(r.reply, R::Message);
  EXPECT_EQ(r.text, kTooManyChalkboardIcons);
  EXPECT_EQ(S().Get(setting::ChalkboardIconRating), 0);
  // Taking one off is allowed, and then another may go on.
  EXPECT_EQ(Run("DisplayChalkboardLabelsMenu", 2).reply, R::Done);
  // Entry 2 has left one label on, so the rating now makes two and is accepted.
  EXPECT_EQ(Run("DisplayChalkboardLabelsMenu", 4).reply, R::Done);
  EXPECT_EQ(S().Get(setting::ChalkboardIconRating), 1);
}

TEST_F(MenuFixture, TheScreenSizeSwitchKeepsALineupChoicePerLayout) {
  S().Set(setting::PlayCallBoxLayout, std::uint8_t{0});
  // The entry number less one is stored in the slot of the current layout: entry 3 puts 2 in slot
  // 0, and after the switch to layout 1 entry 8 puts 7 in slot 1.
  EXPECT_EQ(Run("LineupMenu", 3).reply, R::Done);
  EXPECT_TRUE(Run("QuickScreenSizeMenu").layoutChanged);
  EXPECT_EQ(S().Get(setting::PlayCallBoxLayout), 1);
  EXPECT_EQ(Run("LineupMenu", 8).reply, R::Done);
  EXPECT_EQ(Get(S(), setting::LineupStatsView, 0), 2);
  EXPECT_EQ(Get(S(), setting::LineupStatsView, 1), 7);
  Run("QuickScreenSizeMenu");
  EXPECT_EQ(S().Get(setting::PlayCallBoxLayout), 0);
  // Back in layout 0 the menu ticks entry 3 again, so the tick is taken from that layout's own
  // slot and not from the latest choice.
  EXPECT_EQ(BuildGameMenus(p).Find("LineupMenu", 3)->checked, true);
  LoadSetupFile(p);
  EXPECT_EQ(Get(S(), setting::LineupStatsView, 1), 7);
}

TEST_F(MenuFixture, SavingAHighlightTwiceWritesItOnce) {
  PlayInto(2);
  const GameMenuResult first = Run("SAVEHIGHLIGHTMENU");
  EXPECT_EQ(first.text, "Highlight saved!");
  EXPECT_EQ(first.title, "Highlight saved!");
  EXPECT_EQ(HighlightCount(p), 1);
  // No play is made between the two runs, so it is the same highlight; the count shows that the
  // second run added nothing.
  const GameMenuResult second = Run("SAVEHIGHLIGHTMENU");
  EXPECT_EQ(second.text, "This highlight has been saved!");
  EXPECT_EQ(HighlightCount(p), 1);
}

TEST_F(MenuFixture, ItemsOfWindowsNotRegisteredStayDisabled) {
  MenuModel m = BuildGameMenus(p);
  // A default set has no window registered, so items that need one go grey. The second list below
  // has to stay enabled without any.
  ApplyGameMenuWindows(p, m, GameMenuWindows{});
  for (const char* name : {"VISITORLINEUP", "HomeBullpenMenu", "GameRulesMenu", "BALLPARKINFO", "TeamVersusTeamMenu",
                           "EditNarratorTranslationsMenu", "BatterVsPitcherMcthupAnalysisMENU", "BallParkLayout", "CHATMENU",
                           "VIEWREPLAY"})
    EXPECT_FALSE(m.Find(name)->enabled) << name;
  for (const char* name : {"BOXSCOREMENU", "SCORESHEETMENU", "PlayByPlayMenu", "SAVEHIGHLIGHTMENU",
                           "OPTIONSETUP", "QuickScreenSizeMenu", "SoundEffectsMenu", "StandingsGame",
                           "OpeningPlayBallMessageMenu"})
    EXPECT_TRUE(m.Find(name)->enabled) << name;
  EXPECT_EQ(Run("OpeningPlayBallMessageMenu").open, "pregame-frame");
  EXPECT_TRUE(m.Find("DisplayMiscMenu", 13)->enabled);
  // The flags are filled by position, ten in all. One added to the struct later would keep its
  // default here, and the set would no longer mean "all".
  GameMenuWindows all{true, true, true, true, true, true, true, true, true, true};
  m = BuildGameMenus(p);
  ApplyGameMenuWindows(p, m, all);
  EXPECT_TRUE(m.Find("VISITORLINEUP")->enabled);
  EXPECT_TRUE(m.Find("GameRulesMenu")->enabled);
  EXPECT_FALSE(m.Find("CHATMENU")->enabled) << "chat belongs to an internet game";
  p.session.InternetHostFlag = "Y";
  // The model is built anew after the flag changes, because ApplyGameMenuWindows alters the model
  // it is given. An internet host loses the rules item even with its window registered, and gains
  // the chat.
  m = BuildGameMenus(p);
  ApplyGameMenuWindows(p, m, all);
  EXPECT_FALSE(m.Find("GameRulesMenu")->enabled);
  EXPECT_TRUE(m.Find("CHATMENU")->enabled);
}

}  // namespace
}  // namespace bb
