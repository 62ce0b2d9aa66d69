// The database window's layouts: the defaults a built-in layout takes at every
// choice, the choices a user layout keeps (also through the settings file), the
// road layouts' switch to Replay, the rule that hides real statistics, and the
// team list with its filter flags.
#include "reports/database/database_layouts.h"

#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "reports/database/database_session.h"
#include "reports/database/player_database_fixture.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

using test::PlayerDatabaseFixture;

class DatabaseLayoutsTest : public PlayerDatabaseFixture {};

TEST_F(DatabaseLayoutsTest, BuiltInLayoutsTakeTheirDefaultsAtEveryChoice) {
  struct Case {
    int layout;
    const char* name;
    LayoutChoices expected;
  };
  // Fills the fields in which the cases differ and sets sort column 1, the name column. Everything
  // else stays at the defaults of LayoutChoices, so comparing the whole struct also catches a
  // hand, position or sort order left over from earlier use.
  auto choices = [](int bp, int batMin, int fieldMin, int whatIf) {
    LayoutChoices c;
    c.batterPitcher = bp;
    c.battingMinimum = batMin;
    c.fieldingMinimum = fieldMin;
    c.whatIfFieldingMinimum = whatIf;
    c.sortColumn = 1;
    return c;
  };
  // The fielding and what-if minimums are listed separately because one does not follow from the
  // other: "Fielding: C" takes 8 and 5, while "Catcher SB" takes 9 and 0.
  const Case cases[] = {
      {0, "Basic Batting", choices(0, 0, 0, 0)},      {2, "Basic Pitching", choices(1, 0, 0, 0)},
      {4, "Fielding: P", choices(0, 0, 1, 1)},        {5, "Fielding: C", choices(0, 0, 8, 5)},
      {12, "Fielding: RF", choices(0, 0, 57, 33)},    {13, "Batting vs Lefty", choices(0, 6, 0, 0)},
      {16, "Batting at Home", choices(0, 7, 0, 0)},   {17, "Batting on Road", choices(0, 7, 0, 0)},
      {20, "Starting Pitching", choices(1, 0, 0, 0)}, {30, "Pitching on Road", choices(1, 0, 0, 0)},
      {36, "Catcher SB", choices(0, 0, 9, 0)},        {37, "Pitcher SB", choices(1, 0, 0, 0)},
      {40, "Inherited Runners", choices(1, 0, 0, 0)}, {42, "Batter Ratings", choices(0, 0, 0, 0)},
      {43, "Pitcher Ratings", choices(1, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DatabaseLayoutName(p, c.layout), c.name);
    // Whatever the person chose with it last time.
    LayoutChoices used;
    // Values that differ from the expected rows: batterPitcher 2 where the cases want 0 or 1,
    // sortColumn 7 where they want 1. A choice that merely kept what was stored would fail the
    // comparison.
    used.batterPitcher = 2;
    used.bats = 1;
    used.throws = 2;
    used.position = 3;
    used.printMax = 4;
    used.pitchingMinimum = 3;
    used.sortColumn = 7;
    used.sortOrder = 2;
    StoreLayoutChoices(p, c.layout, used);
    p.settings->record.Set(setting::DatabaseStatSet, std::uint8_t{2});
    EXPECT_EQ(ChooseDatabaseLayout(p, c.layout), c.expected) << c.name;
    EXPECT_EQ(p.settings->record.Get(setting::LastDatabaseLayout), c.layout);
    // This holds for the two road layouts in the table as well. Choosing a layout puts the stat
    // set back to 1; the switch to Replay shows up in the fill, as Fill(17) does in a later test.
    EXPECT_EQ(p.settings->record.Get(setting::DatabaseStatSet), 1) << c.name;
  }
}

TEST_F(DatabaseLayoutsTest, AUserLayoutKeepsItsChoicesAcrossChoicesAndTheSettingsFile) {
  p.settings->record.Set(setting::DataLayoutNames, 50, "My Hitters");
  SetReportColumnLayout(p.settings->record, 50, 1, 6);
  LayoutChoices mine;
  mine.batterPitcher = 2;
  mine.battingMinimum = 9;
  mine.position = 4;
  mine.bats = 1;
  mine.sortColumn = 3;
  mine.sortOrder = 2;
  ChooseDatabaseLayout(p, 50);
  // Stored after the layout is chosen, so that the choice itself cannot be what put these values
  // there.
  StoreLayoutChoices(p, 50, mine);
  // One list is changed through the single-choice setter and copied into mine by hand, so the
  // comparisons cover both ways of storing.
  SetLayoutChoice(p, 50, DatabaseList::Throws, 2);
  mine.throws = 2;
  ChooseDatabaseLayout(p, 0);
  EXPECT_EQ(ChooseDatabaseLayout(p, 50), mine);
  ASSERT_TRUE(SaveSetupFile(p));
  // A later run reads them back, and the built-in layouts are rebuilt around them.
  StoreLayoutChoices(p, 50, LayoutChoices{});
  // The stored choices were just overwritten with defaults, so the match below has to come from
  // the file written by SaveSetupFile.
  LoadSetupFile(p);
  EXPECT_EQ(LayoutChoicesOf(p, 50), mine);
  EXPECT_EQ(DatabaseLayoutName(p, 50), "My Hitters");
  EXPECT_EQ(p.settings->record.Get(setting::LastDatabaseLayout), 50);
}

TEST_F(DatabaseLayoutsTest, ARoadLayoutListsReplayStatisticsAndFillsOnce) {
  Add(Batter("Able", 1, 300));
  q.statList = 0;
  const int before = v.fills;
  ASSERT_TRUE(Fill(17));  // "Batting on Road", chosen while "Real" is shown
  // One more fill, not two: the list must move to Replay before the rows are built, not by filling
  // with Real and then again.
  EXPECT_EQ(v.fills, before + 1);
  // The list counts from 0 and the stat set from 1, so list entry 1 is stat set 2.
  EXPECT_EQ(q.statList, 1);
  EXPECT_EQ(v.result.statSet, 2);
  EXPECT_EQ(p.settings->record.Get(setting::DatabaseStatSet), 2);
}

TEST_F(DatabaseLayoutsTest, TheRuleThatHidesRealStatisticsShowsReplay) {
  EXPECT_EQ(StatSetForList(p, 0), 1);
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  EXPECT_EQ(StatSetForList(p, 0), 2);
  // A player with replay games only is listed although "Real" is chosen.
  PlayerRecord r = Batter("Able", 1, 300);
  BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = 0;
  Add(r);
  ASSERT_TRUE(Fill(0));
  EXPECT_EQ(v.result.statSet, 2);
  EXPECT_EQ(Names(), std::vector<std::string>{"Able"});
}

TEST_F(DatabaseLayoutsTest, TheTeamListFollowsTheCitiesAndFallsBackToAllTeams) {
  const DatabaseTeamList list = BuildDatabaseTeamList(p);
  EXPECT_EQ(list.entries, (std::vector<std::string>{"All Teams", "Lg 1: ", "Lg 2: ", "Avon", "Corby", "Wexford",
                                                    "Free Agents Only"}));
  // Numbers are kept for the team entries alone, in the order of their cities. They start after
  // "All Teams" and the two leagues, so entry 5, Wexford, is teamNumbers[5 - 3], team 1.
  EXPECT_EQ(list.teamNumbers, (std::vector<int>{2, 41, 1}));
  // The seven entries run from 0 to 6. Entry 5 is a team and is kept; 7 and 200 lie past the end
  // and fall back to 0, and so does 6, although "Free Agents Only" is in the list.
  for (int saved : {5, 6, 7, 200}) {
    p.settings->record.Set(setting::DatabaseTeamFilterIndex, static_cast<std::uint8_t>(saved));
    EXPECT_EQ(BuildDatabaseTeamList(p).shown, saved == 5 ? 5 : 0) << saved;
  }
}

TEST_F(DatabaseLayoutsTest, TeamFilterFlagsByEntry) {
  struct Case {
    int index;
    std::vector<int> on, off;
  } cases[] = {
      {0, {1, 80, 101, 180, 201, 240, 301, 340}, {0, 81, 99, 200, 241}},
      {1, {1, 40, 101, 140, 201, 220, 301}, {41, 80, 221, 240, 99}},
      {2, {41, 80, 141, 221, 240, 340}, {1, 40, 201, 220, 99}},
      {3, {2, 102}, {1, 41, 99}},
      {5, {1, 101}, {2, 41}},
      {6, {99}, {1, 2, 41, 199}},
  };
  // The view is not reset between cases, so each call must also clear the flags of the one before:
  // entry 3 turns on teams 2 and 102, and entry 5 expects team 2 off again. Flags are indexed by
  // team number, and 99 is on for entry 6 but off for "All Teams".
  for (const Case& c : cases) {
    SetTeamFilter(p, v, c.index);
    for (int team : c.on) EXPECT_EQ(v.TeamFilterFlags[static_cast<std::size_t>(team)], 1) << c.index << " team " << team;
    for (int team : c.off) EXPECT_EQ(v.TeamFilterFlags[static_cast<std::size_t>(team)], 0) << c.index << " team " << team;
    EXPECT_EQ(p.settings->record.Get(setting::DatabaseTeamFilterIndex), c.index);
  }
}

TEST_F(DatabaseLayoutsTest, ExitAndReopenBringBackTheLayoutAndTheTeamChoice) {
  Add(Batter("Able", 1, 300));
  Add(Batter("Baker", 2, 300));
  DatabaseActivation a = ActivateDatabase(p, v, q);
  ASSERT_TRUE(a.filled);
  SetTeamFilter(p, v, 5);  // Wexford
  ASSERT_TRUE(ChooseLayoutAndFill(p, v, q, 1));
  ASSERT_TRUE(SaveSetupFile(p));
  // The next opening in another window state: the activation restores both.
  DatabaseView next;
  DatabaseQuery nextQuery;
  a = ActivateDatabase(p, next, nextQuery);
  EXPECT_EQ(nextQuery.layout, 1);
  EXPECT_EQ(a.teams.shown, 5);
  ASSERT_TRUE(a.filled);
  // The heading row and one player: Able of team 1 passes the Wexford filter, Baker of team 2 does
  // not.
  EXPECT_EQ(next.result.grid.Rows(), 2);
  EXPECT_EQ(next.result.grid.Cell(1, 2), "WEX");
  // A return from a window opened here rebuilds nothing.
  next.SkipNextActivate = 1;
  const int fills = next.fills;
  EXPECT_TRUE(ActivateDatabase(p, next, nextQuery).skipped);
  EXPECT_EQ(next.fills, fills);
  // The mark is used up by the activation it skips, so the next one does its normal work.
  EXPECT_EQ(next.SkipNextActivate, 0);
}

}  // namespace
}  // namespace bb
