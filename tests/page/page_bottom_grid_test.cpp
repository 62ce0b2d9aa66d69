/*
 * Paints the page's bottom grid in its three views from results and schedule entries made in
 * memory, then checks the cells, the row limits and the maps that tell a click what a row stands
 * for. Result and Scheduled append to the calendar tables and raise their counts; Paint passes the
 * view, the team count and the bottom of the standings to PaintBottomGrid. Row 0 is the heading
 * and row 1 stays empty, so games start at row 2, with a separator between dates.
 */
#include "page/page_bottom_grid.h"

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "page/page_model.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/schedule_record.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "page/folder_bytes.h"
#include "support/test_program.h"

namespace bb {
namespace {

class BottomGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = program.p();
    BuildStatLabels(p);
    for (int t = 1; t <= 4; ++t) {
      TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t)];
      r.TeamInUse = 1;
      r.TeamCity = "Town" + std::to_string(t);
      r.TeamAbbreviation = "T" + std::to_string(t);
    }
    // Both tables start with just the unused slot 0 and a count of 0, so the first record appended
    // becomes number 1 and count and position stay in step.
    p.calendar->GameResultTable.assign(1, GameResultRecord{});
    p.calendar->GameResultCount = 0;
    p.calendar->ScheduleTable.assign(1, ScheduleGameRecord{});
    p.calendar->ScheduledGameCount = 0;
    in.teamsInUse = 4;
    in.standingsBottom = 3000;
  }
  // The returned reference points into the result table and may dangle once another result is
  // appended, so a test finishes changing one game before adding the next.
  GameResultRecord& Result(int month, int day, int visitor, int vr, int home, int hr) {
    GameResultRecord r;
    r.ScheduledMonth = static_cast<std::uint8_t>(month);
    r.ScheduledDay = static_cast<std::uint8_t>(day);
    r.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    r.FinalRuns = {0, static_cast<std::uint8_t>(vr), static_cast<std::uint8_t>(hr)};
    r.InningsPlayed = 9;
    // The count plus one is the number this record is about to get, so record 3 is named BOX3 and
    // carries "Headline 3".
    r.BoxScoreName = "BOX" + std::to_string(program.p().calendar->GameResultCount + 1);
    r.WinningPitcherText = "Winner";
    r.LosingPitcherText = "Loser";
    r.GameHeadline = "Headline " + std::to_string(program.p().calendar->GameResultCount + 1);
    program.p().calendar->GameResultTable.push_back(r);
    return program.p().calendar->GameResultTable[static_cast<std::size_t>(++program.p().calendar->GameResultCount)];
  }
  void Scheduled(int month, int day, int number, int visitor, int home, char status = 'U') {
    ScheduleGameRecord g;
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.GameNumberOfDay = static_cast<std::uint8_t>(number);
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.ScheduledGameStatus = status;
    program.p().calendar->ScheduleTable.push_back(g);
    ++program.p().calendar->ScheduledGameCount;
  }
  // Returns the page's own grid, not a copy: the next Paint overwrites what an earlier reference
  // shows.
  const TextGrid& Paint(int view) {
    in.view = view;
    PaintBottomGrid(program.p(), page, in);
    return page.OpeningGrid;
  }

  test::TestProgram program;
  OpeningPageModel page;
  BottomGridInput in;
};

TEST_F(BottomGridTest, RecentGamesNewestFirstWithSeparatorsNotesAndExtraInnings) {
  Result(5, 1, 1, 3, 2, 2);                       // BOX1
  GameResultRecord& saved = Result(5, 2, 3, 1, 4, 5);  // BOX2: a save, a weak star line
  saved.SavePitcherText = "Closer";
  saved.StarLines[0] = "visitor star";
  saved.StarLines[1] = "home star";
  // These low scores let the save win the note column, giving "S: Closer". In the next game a
  // score of 8 puts the star line there instead, though that game has a save too.
  saved.StarScores = {2, 3, 0, 0, 0, 0};
  GameResultRecord& extra = Result(5, 2, 1, 4, 3, 3);  // BOX3: 11 innings, a strong star
  extra.InningsPlayed = 11;
  extra.SavePitcherText = "Closer";
  extra.StarLines[0] = "big star";
  extra.StarScores = {8, 1, 0, 0, 0, 0};
  GameResultRecord& noted = Result(5, 2, 2, 0, 4, 1);  // BOX4: the home note wins over the save
  noted.SavePitcherText = "Closer";
  noted.TeamNotes[1] = "visitor note";
  noted.TeamNotes[2] = "home team note";
  const TextGrid& g = Paint(kRecentGamesView);
  ASSERT_EQ(g.Rows(), 7);  // heading, the empty row, May 2's three games, a separator, May 1's game
  EXPECT_EQ(g.Cell(0, 4), "             Recent Games");
  EXPECT_TRUE(g.RowHidden(1));
  struct Want {
    int row;
    const char* c0;
    const char* c1;
    const char* c2;
    const char* c3;
    const char* note;
    const char* box;
  } wants[] = {
      {2, "May 2", " T2 0", "T4 1", " ", "home team note", "BOX4"},
      {3, "May 2", " T1 4", "T3 3", "(11)", "big star", "BOX3"},
      {4, "May 2", " T3 1", "T4 5", " ", "S: Closer", "BOX2"},
      {6, "May 1", " T1 3", "T2 2", " ", "", "BOX1"},
  };
  for (const Want& w : wants) {
    EXPECT_EQ(g.Cell(w.row, 0), w.c0) << w.row;
    EXPECT_EQ(g.Cell(w.row, 1), w.c1) << w.row;
    EXPECT_EQ(g.Cell(w.row, 2), w.c2) << w.row;
    EXPECT_EQ(g.Cell(w.row, 3), w.c3) << w.row;
    // The note is padded in its cell, so it is compared without the blanks.
    EXPECT_EQ(Trim(g.Cell(w.row, 6)), w.note) << w.row;
    EXPECT_EQ(page.RecentGameBoxFile.at(w.row), w.box) << w.row;
  }
  EXPECT_EQ(g.Cell(2, 4), " W: Winner              ");
  EXPECT_EQ(g.Cell(5, 0), std::string(99, '-'));
  EXPECT_EQ(page.RecentGameBoxFile.count(5), 0u);  // a separator opens nothing
  EXPECT_EQ(page.RecentGameBoxFile.count(1), 0u);

  // The same games in the same rows, but laid out differently: the score here ends with a blank
  // where the recent view starts with one, and the headline takes the place of the pitchers.
  const TextGrid& h = Paint(kHeadlinesView);
  ASSERT_EQ(h.Rows(), 7);
  EXPECT_EQ(h.Cell(0, 4), "Headlines");
  EXPECT_EQ(h.Cell(3, 1), "T1 4 ");
  EXPECT_EQ(h.Cell(3, 3), "(11)");
  EXPECT_EQ(Trim(h.Cell(3, 4)), "Headline 3");
  EXPECT_EQ(page.RecentGameBoxFile.at(6), "BOX1");
}

TEST_F(BottomGridTest, ListsStopAtTheirRowLimits) {
  // Heading and empty row count too. With 198 games on the first date there are 200 rows, and a
  // separator and a game bring both views to 202. With 199 there are 201: the recent view stops,
  // while the headlines add a separator and a game, reach 203 and run on to 502.
  struct Case {
    int later, earlier;  // games on June 2, then on June 1
    int recent, headlines;
  } cases[] = {
      {300, 0, 201, 202},    // one date: 201 rows before a game, exactly 202 after one
      {198, 400, 202, 202},  // a separator and a game make exactly 202
      {199, 400, 201, 502},  // they carry the headlines past 202: on to 502
  };
  for (const Case& c : cases) {
    // Empties the tables again for each case. The June 2 games are stored first and still have to
    // be listed first, so the order comes from the dates and not from the position in the table.
    SetUp();
    for (int i = 0; i < c.later; ++i) Result(6, 2, 1, 1, 2, 2);
    for (int i = 0; i < c.earlier; ++i) Result(6, 1, 1, 1, 2, 2);
    EXPECT_EQ(Paint(kRecentGamesView).Rows(), c.recent) << c.later;
    EXPECT_EQ(Paint(kHeadlinesView).Rows(), c.headlines) << c.later;
  }
}

TEST_F(BottomGridTest, APageTooShortOrWithoutTeamsHidesTheGrid) {
  Result(5, 1, 1, 3, 2, 2);
  struct Case {
    // The bottom margin is 2.75 x 315 = 866.25, so standings ending at 7633.75 leave exactly 500
    // for the grid and it is shown; one unit lower leaves 499 and hides it.
    double bottom;
    int teams;
    bool shown;
  } cases[] = {{3000, 4, true}, {9000 - 2.75 * 315 - 500, 4, true}, {9000 - 2.75 * 315 - 499, 4, false}, {3000, 0, false}};
  for (const Case& c : cases) {
    in.standingsBottom = c.bottom;
    in.teamsInUse = c.teams;
    Paint(kRecentGamesView);
    EXPECT_EQ(page.Find("OpeningGrid")->visible, c.shown) << c.bottom << " " << c.teams;
    // A hidden grid must also drop its box files, or a row could still lead to a game that is no
    // longer shown.
    EXPECT_EQ(page.RecentGameBoxFile.empty(), !c.shown);
  }
  in.standingsBottom = 3000;
  in.teamsInUse = 4;
  Paint(kRecentGamesView);
  // The grid starts 348 below the standings, at 3348, and 9000 - 3000 - 866.25 + 0.5 = 5134.25 is
  // cut to a height of 5134.
  EXPECT_EQ(page.Find("OpeningGrid")->rect, (TwipRect{150, 3000 + 348, 6700, static_cast<int>(9000 - 3000 - 2.75 * 315 + 0.5)}));
}

TEST_F(BottomGridTest, UpcomingWithDailyLineupsDoubleHeadersAndNoGames) {
  Program& p = program.p();
  EXPECT_EQ(Paint(kUpcomingView).Rows(), 2);  // no unplayed game: the heading only
  EXPECT_EQ(page.OpeningGrid.Cell(0, 1), "  Upcoming Games");
  p.rules->LeagueRules.UseDailyLineups = 1;
  // Stored as games 1 to 5 in this order. The grid lists game 2 before game 1, because the number
  // within the day decides, and leaves out 3 and 4, so its rows 2, 3 and 5 lead to games 2, 1 and
  // 5.
  Scheduled(6, 5, 2, 3, 4);     // the second game of a double-header, first in the schedule
  Scheduled(6, 5, 1, 1, 2);
  Scheduled(6, 4, 1, 1, 2, 'P');  // played: not listed
  Scheduled(6, 7, 1, 0, 2);     // no visitor: not listed
  Scheduled(6, 8, 1, 2, 1);
  // Team 1's stored lineup for June 5, game 1 names roster place 7 its pitcher.
  auto& table = p.working->LeaguePlayerTable;
  table.assign(3, PlayerRecord{});
  table[2].LastName = "Hurler";
  table[2].PitchingTotals[kReplayKind - 1].Wins = 12;
  table[2].PitchingTotals[kReplayKind - 1].Losses = 5;
  // 23 earned runs in 60 innings make 23 x 9 / 60 = 3.45, the figure expected in the cell.
  table[2].PitchingTotals[kReplayKind - 1].EarnedRuns = 23;
  table[2].PitchingTotals[kReplayKind - 1].OutsPitched = 180;  // 60 innings: 3.45
  p.directory->TeamTable[1].RosterPlayerNumbers[7] = 2;
  ManagerRecord& m = p.directory->ManagerTable[1];
  // Both arrays share one index: the first gives the roster place, 7, and the second its position,
  // 1 for the pitcher. Place 7 leads to player 2, Hurler. Town2 has no such lineup, so its name
  // stands alone.
  m.DailyLineupPlayers[DailyLineupIndex(6, 5, 3, 1)] = 7;
  m.DailyLineupPositions[DailyLineupIndex(6, 5, 3, 1)] = 1;
  const TextGrid& g = Paint(kUpcomingView);
  ASSERT_EQ(g.Rows(), 6);
  EXPECT_EQ(g.Cell(2, 0), "Jun  5");
  EXPECT_EQ(g.Cell(2, 1), " Town1 (Hurler 12-5, 3.45) @ Town2");
  EXPECT_EQ(g.Cell(3, 1), " Town3 @ Town4");
  EXPECT_EQ(g.Cell(4, 1), std::string(299, '-'));
  EXPECT_EQ(g.Cell(5, 1), " Town2 @ Town1");  // no lineup stored for June 8
  EXPECT_EQ(page.UpcomingGameIndex.at(2), 2);
  EXPECT_EQ(page.UpcomingGameIndex.at(3), 1);
  EXPECT_EQ(page.UpcomingGameIndex.at(5), 5);
  EXPECT_EQ(page.UpcomingGameIndex.count(4), 0u);
}

TEST_F(BottomGridTest, ComputerStartersThenTheirPlaceholderWithoutTouchingTheLeague) {
  Program& p = program.p();
  test::WriteFixtureLeague(p, 4);
  // Team 1 plays on all three days. Each team gets a computed starter for its first listed game
  // and TBD after that, so Town1 is named on July 1 and TBD on July 2 and 3, while Town3 and Town4
  // are named in theirs.
  Scheduled(7, 1, 1, 1, 2);
  Scheduled(7, 2, 1, 3, 1);
  Scheduled(7, 3, 1, 1, 4);
  // The league as a league that has been played has it: a team's first load ever
  // makes its manager record and the playoff file, which a new fixture league lacks.
  for (int team = 1; team <= 4; ++team) {
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = team;
    LoadTeam(p);
  }
  // Taken after the loads above, which write files themselves, so that a difference later can only
  // come from painting.
  const auto before = test::FolderBytes(program.league());
  // Picking starters for display must not use up random numbers, or merely looking at the page
  // would change how later games turn out.
  const auto draws = p.rng.DrawCount();
  const std::string inProgress = p.session.GameInProgress;
  const TextGrid& g = Paint(kUpcomingView);
  ASSERT_EQ(g.Rows(), 7);
  // The starters depend on the fixture's players, so only the form is checked: a name without
  // blanks, wins and losses, and an average with two decimals.
  const std::regex named(R"( Town1 \(\S+ \d+-\d+, \d+\.\d\d\) @ Town2 \(\S+ \d+-\d+, \d+\.\d\d\))");
  EXPECT_TRUE(std::regex_match(g.Cell(2, 1), named)) << g.Cell(2, 1);
  EXPECT_TRUE(std::regex_match(g.Cell(4, 1), std::regex(R"( Town3 \(\S+ \d+-\d+, \d+\.\d\d\) @ Town1 \(TBD\))"))) << g.Cell(4, 1);
  EXPECT_TRUE(std::regex_match(g.Cell(6, 1), std::regex(R"( Town1 \(TBD\) @ Town4 \(\S+ \d+-\d+, \d+\.\d\d\))"))) << g.Cell(6, 1);
  test::ExpectSameFolder(before, test::FolderBytes(program.league()));
  EXPECT_EQ(p.rng.DrawCount(), draws);
  EXPECT_EQ(p.session.GameInProgress, inProgress);
  EXPECT_EQ(p.game->ScheduledGameFlag, "N");
}

}  // namespace
}  // namespace bb
