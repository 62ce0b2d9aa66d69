/*
 * Checks the batting and pitching game logs by building a small season on disk and comparing the
 * grids cell by cell. Each game is a played-game record plus a box file named by that record's
 * number, and DisplayGameLogs finds the player in the boxes by his player number. The record
 * number runs through everything: Add returns it, the logs list their games by it, and a grid
 * column keeps it so that a row can be traced to its box. One header cache lasts through each
 * test, so a later build can reuse what an earlier one read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/team_record.h"
#include "roster/player_card/card_fixture.h"
#include "roster/player_card/game_logs/game_log_builder.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// A season of team 3 (slot 1) with box files: the shown player is record 7, roster
// place 1, and bats (and pitches) in box slot 2 of his side.
class GameLogTest : public test::CardFixture {
 protected:
  // Not the same as his roster place, 1. The box lines are found by player number, while decisions
  // and pitch counts in the box go by roster place, so the two must not be mixed up.
  static constexpr int kLine = 2;
  struct Game {
    int month = 4, day = 1, gameOfDay = 1, visitor = kTeam, home = kOtherTeam, runsV = 0, runsH = 0;
    char kind = 'L';
  };
  // Appends the game's played-game record and writes its box file from `h`
  // (teams and runs filled in here); the record number.
  int Add(const Game& g, BoxScoreHeaderRecord h) {
    // The header comes in by value, so filling in teams and runs changes only a copy and a test
    // can reuse one header for several games.
    GameResultRecord r;
    // The played-game record leaves entry 0 unused and keeps the visitor at 1 and the home team at
    // 2. The box header's arrays for the same facts start with the visitor at 0.
    r.GameTeamNumbers = {0, static_cast<std::uint8_t>(g.visitor), static_cast<std::uint8_t>(g.home)};
    r.ScheduledMonth = static_cast<std::uint8_t>(g.month);
    r.ScheduledDay = static_cast<std::uint8_t>(g.day);
    r.BoxFormatCode = kBoxFormatYear;
    r.FinalRuns = {0, static_cast<std::uint8_t>(g.runsV), static_cast<std::uint8_t>(g.runsH)};
    r.ResultGameKind = g.kind;
    r.GameNumberOfDay = static_cast<std::uint8_t>(g.gameOfDay);
    // The record must be appended before the box is written, because its number becomes the file's
    // name.
    const int n = AppendGameResult(p(), r);
    h.TeamNumber = {static_cast<std::uint8_t>(g.visitor), static_cast<std::uint8_t>(g.home)};
    h.Runs = {static_cast<std::uint8_t>(g.runsV), static_cast<std::uint8_t>(g.runsH)};
    WriteWholeFile(t.league() / ("BOX" + std::to_string(n) + ".BOX"), EncodeBoxHeader(h));
    return n;
  }
  int Side(const Game& g) const { return g.home == kTeam ? 2 : 1; }
  // The player's batting line in a header.
  struct Bat {
    int ab = 4, r = 0, h = 0, d = 0, t = 0, hr = 0, rbi = 0, bb = 0, k = 0, sb = 0, gs = 0;
  };
  // The counts are spread over the two hand lines: hits go into the first, runs batted in, walks
  // and strikeouts into the second. A log that read only one of them would show wrong figures.
  void PutBat(BoxScoreHeaderRecord& h, int side, const Bat& b, int playerNumber = 7) {
    h.BoxPlayerId[BoxSideLine(side, kLine)] = static_cast<std::int16_t>(playerNumber);
    BoxBattingExtras& e = h.BattingExtras[BoxSideLine(side, kLine)];
    e.Games = 1;
    e.Runs = static_cast<std::uint8_t>(b.r);
    e.StolenBases = static_cast<std::uint8_t>(b.sb);
    e.GrandSlams = static_cast<std::uint8_t>(b.gs);
    // Split over the two halves, as the box keeps a line per pitcher's hand.
    BoxBattingLine& one = h.BattingLines[BoxHandSideLine(1, side, kLine)];
    BoxBattingLine& two = h.BattingLines[BoxHandSideLine(2, side, kLine)];
    // Integer division puts the odd at-bat into the second line: 5 at-bats become 2 and 3.
    one.AtBats = static_cast<std::uint8_t>(b.ab / 2);
    two.AtBats = static_cast<std::uint8_t>(b.ab - b.ab / 2);
    one.BaseHits = static_cast<std::uint8_t>(b.h);
    one.Doubles = static_cast<std::uint8_t>(b.d);
    one.Triples = static_cast<std::uint8_t>(b.t);
    one.HomeRuns = static_cast<std::uint8_t>(b.hr);
    two.RunsBattedIn = static_cast<std::uint8_t>(b.rbi);
    two.BasesOnBalls = static_cast<std::uint8_t>(b.bb);
    two.Strikeouts = static_cast<std::uint8_t>(b.k);
  }
  struct Pitch {
    int outs = 27, h = 0, r = 0, er = 0, bb = 0, k = 0, pitchers = 1;
  };
  void PutPitch(BoxScoreHeaderRecord& hd, int side, const Pitch& pi, int opponentHits) {
    hd.BoxPlayerId[BoxSideLine(side, kLine)] = 7;
    BoxPitchingLine& l = hd.PitchingLines[BoxSideLine(side, kLine)];
    l.GamesPitched = 1;
    l.OutsRecorded = static_cast<std::uint8_t>(pi.outs);
    l.RunsAllowed = static_cast<std::uint8_t>(pi.r);
    l.EarnedRuns = static_cast<std::uint8_t>(pi.er);
    BoxBattingLine& a = hd.PitchingAllowedLines[BoxHandSideLine(1, side, kLine)];
    a.BaseHits = static_cast<std::uint8_t>(pi.h);
    a.BasesOnBalls = static_cast<std::uint8_t>(pi.bb);
    a.Strikeouts = static_cast<std::uint8_t>(pi.k);
    hd.SavedPitchersUsedCount[static_cast<std::size_t>(side - 1)] = static_cast<std::uint8_t>(pi.pitchers);
    // Hits allowed belong to the other side's total. With entries counted from 0, 2 - side is the
    // opponent: 1 for the visitor's pitcher, 0 for the home team's.
    hd.Hits[static_cast<std::size_t>(2 - side)] = static_cast<std::uint8_t>(opponentHits);
    hd.SavedPitchCount[BoxSidePlayer(side, 1)] = 101;
  }
  GameLogs Logs(GameLogChoice choice = {}, GameLogFilters filters = {}) {
    GameLogPlayer who;
    who.slot = 1;
    who.rosterIndex = 1;
    return DisplayGameLogs(p(), who, choice, filters, cache);
  }
  // Starts at row 1, since row 0 holds the headings.
  static std::vector<std::string> Column(const TextGrid& g, int column) {
    std::vector<std::string> v;
    for (int row = 1; row < g.Rows(); ++row) v.push_back(g.Cell(row, column));
    return v;
  }
  GameLogHeaderCache cache;
};

TEST_F(GameLogTest, BattingNotesRunningTotalsAndScores) {
  struct Case {
    Game game;
    Bat bat;
    std::string notes;
  };
  // The cycle takes the place of the hit count: the fourth game has five hits like the second, yet
  // no H5. A single grand slam is noted as GS and only more than one gets a number. Three runs
  // batted in bring no note.
  const Case cases[] = {
      {{4, 3, 1, kTeam, kOtherTeam, 5, 3}, {4, 2, 4, 1, 1, 1, 3}, " Cycle"},             // 4 hits, one of each
      {{4, 4, 1, kOtherTeam, kTeam, 2, 2}, {5, 1, 5, 1, 0, 2, 7, 0, 0, 0, 1}, " GS HR2 H5 RBI7"},
      {{4, 5, 1, kTeam, 12, 1, 4}, {3, 0, 0, 0, 0, 0, 0, 0, 2, 3}, " SB3"},
      {{4, 6, 1, kTeam, 12, 6, 1}, {4, 1, 5, 1, 1, 2, 7, 0, 0, 0, 2}, " Cycle GS2 HR2 RBI7"},
  };
  for (const Case& c : cases) {
    BoxScoreHeaderRecord h;
    // The second game is played at home, so his line has to go on side 2 there.
    PutBat(h, Side(c.game), c.bat);
    Add(c.game, h);
  }
  GameLogChoice oldest;
  oldest.sortOrder = 1;
  const GameLogs logs = Logs(oldest);
  const TextGrid& g = logs.BatLogGrid;
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"Apr 3", "Apr 4", "Apr 5", "Apr 6"}));
  EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"DEN", "DEN", "ALB", "ALB"}));
  // A tie reads as a win.
  EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"W 5-3", "W 2-2", " L 1-4", "W 6-1"}));
  EXPECT_EQ(Column(g, 15),
            (std::vector<std::string>{cases[0].notes, cases[1].notes, cases[2].notes, cases[3].notes}));
  // Both halves of the line count: 4, 5, 3 and 4 at-bats.
  EXPECT_EQ(Column(g, 3), (std::vector<std::string>{"4", "5", "3", "4"}));
  EXPECT_EQ(Column(g, 16), (std::vector<std::string>{"4", "9", "12", "16"}));
  EXPECT_EQ(Column(g, 18), (std::vector<std::string>{"4", "9", "9", "14"}));
  // Averages through each game, not for the game alone: 9 hits in 12 at-bats after the third, 14
  // in 16 after the fourth.
  EXPECT_EQ(Column(g, 27), (std::vector<std::string>{"1.000", "1.000", ".750", ".875"}));
  EXPECT_EQ(Column(g, 28), (std::vector<std::string>{"1", "2", "3", "4"}));
  // Zero counts of the shown columns stay blank; at-bats, runs, hits and RBI always show.
  EXPECT_EQ(g.Cell(3, 5), "0");
  EXPECT_EQ(g.Cell(3, 11), "");
  // The heading row inside the log is hidden because the headings are shown by a separate grid,
  // whose column widths must match for them to stand over their columns.
  EXPECT_TRUE(g.RowHidden(0));
  EXPECT_EQ(logs.BatLogHeaderGrid.Cell(0, 1), "Opp");
  EXPECT_EQ(logs.BatLogHeaderGrid.columnWidths, g.columnWidths);
  EXPECT_TRUE(logs.PitchLogGrid.Rows() == 1);  // he never pitched
}

TEST_F(GameLogTest, DoubleHeaderOrderPlayoffDatesAndGameOfDayRepair) {
  BoxScoreHeaderRecord h;
  PutBat(h, 1, {});
  // The second game of the day is added first, so its record number is the lower one. The order
  // expected below can therefore come only from the game of the day, not from the order in the
  // file.
  const int second = Add({5, 10, 2, kTeam, kOtherTeam, 1, 0}, h);
  const int first = Add({5, 10, 1, kTeam, kOtherTeam, 2, 0}, h);
  const int stray = Add({5, 9, 0, kTeam, kOtherTeam, 3, 0}, h);  // game of the day 0 reads as 1
  const int playoff = Add({10, 2, 1, kTeam, kOtherTeam, 4, 0, 'P'}, h);
  GameLogChoice choice;
  choice.playoffs = true;
  GameLogs newest = Logs(choice);
  EXPECT_EQ(newest.battingGames, (std::vector<int>{playoff, second, first, stray}));
  EXPECT_EQ(Column(newest.BatLogGrid, 0), (std::vector<std::string>{"P-Oct 2", "May 10", "May 10", "May 9"}));
  // The repair is made in the shared results table and not just in the log, so it outlives this
  // build.
  EXPECT_EQ(p().calendar->GameResultTable[static_cast<std::size_t>(stray)].GameNumberOfDay, 1);
  // Running totals are the season's through each game whatever the order shown.
  EXPECT_EQ(Column(newest.BatLogGrid, 16), (std::vector<std::string>{"16", "12", "8", "4"}));
  choice.sortOrder = 1;
  EXPECT_EQ(Logs(choice).battingGames, (std::vector<int>{stray, first, second, playoff}));
  choice.regular = false;
  EXPECT_EQ(Logs(choice).battingGames, (std::vector<int>{playoff}));
  // With neither the regular season nor the playoffs chosen there is nothing to list, and the
  // headings are left unfilled too.
  choice.playoffs = false;
  const GameLogs none = Logs(choice);
  EXPECT_TRUE(none.battingGames.empty());
  EXPECT_FALSE(none.headersFilled);
  EXPECT_EQ(GameLogSortOrderOf(1), 1);
  EXPECT_EQ(GameLogSortOrderOf(2), 0);
}

TEST_F(GameLogTest, FiltersHideRowsThatStillCountDnpGamesAndTheOpponentList) {
  BoxScoreHeaderRecord played;
  PutBat(played, 1, {3, 0, 1});
  const int a = Add({6, 1, 1, kTeam, kOtherTeam, 1, 0}, played);
  // A header without his number in any line stands for a game he missed.
  BoxScoreHeaderRecord absent;  // he is not in the box
  const int b = Add({6, 2, 1, kTeam, 12, 1, 0}, absent);
  BoxScoreHeaderRecord four;
  PutBat(four, 1, {4, 0, 2});
  const int c = Add({6, 2, 2, kTeam, kOtherTeam, 1, 0}, four);
  GameLogChoice oldest;
  oldest.sortOrder = 1;
  GameLogFilters minimum;
  minimum.AB = 4;
  const GameLogs filtered = Logs(oldest, minimum);
  // A game that misses the minimum stays in this list, and only its grid row is hidden. The game
  // he did not play in is not listed at all.
  EXPECT_EQ(filtered.battingGames, (std::vector<int>{a, c}));
  EXPECT_TRUE(filtered.BatLogGrid.RowHidden(1));
  EXPECT_FALSE(filtered.BatLogGrid.RowHidden(2));
  EXPECT_EQ(filtered.BatLogGrid.Cell(2, 18), "3");  // the hidden game's hit still counts
  // 1 hit in 3 at-bats from the hidden game and 2 in 4 from the shown one: 3 / 7 = .429.
  EXPECT_EQ(filtered.BatLogGrid.Cell(2, 27), ".429");

  oldest.dnp = true;
  const GameLogs dnp = Logs(oldest);
  EXPECT_EQ(dnp.battingGames, (std::vector<int>{a, b, c}));
  EXPECT_EQ(dnp.pitchingGames, (std::vector<int>{a, b, c}));
  EXPECT_EQ(dnp.BatLogGrid.Cell(2, 14), " ");
  // A missed game leaves even the at-bats and the running totals blank, though at-bats otherwise
  // show a zero.
  EXPECT_EQ(dnp.BatLogGrid.Cell(2, 3), "");
  EXPECT_EQ(dnp.BatLogGrid.Cell(2, 16), "");
  EXPECT_EQ(dnp.PitchLogGrid.Cell(2, 11), " ");
  EXPECT_EQ(dnp.BatLogGrid.Cell(2, 1), "ALB");

  // Against Albany: every game of a date on which they met, the other game that day
  // included.
  oldest.dnp = false;
  oldest.opponent = 12;
  // The game against team 12 is the one he missed, so it drops out here. What is left is the other
  // game of June 2; the June 1 game is on a date without that opponent.
  EXPECT_EQ(Logs(oldest).battingGames, (std::vector<int>{c}));
  oldest.dnp = true;
  EXPECT_EQ(Logs(oldest).battingGames, (std::vector<int>{b, c}));
}

TEST_F(GameLogTest, PitchingNotesInningsEraAndDecisions) {
  struct Case {
    Game game;
    Pitch pitch;
    int opponentHits;
    std::string notes, innings;
  };
  BoxScoreHeaderRecord base;
  // The perfect game needs every out by one pitcher and no walk; the no-hitter is noted even with
  // two pitchers and only 21 outs. Two pitchers rule out the shutout note in the fourth game,
  // although he allowed no run. Eleven strikeouts are noted, five are not.
  const Case cases[] = {
      {{7, 1, 1, kTeam, kOtherTeam, 3, 0}, {27, 0, 0, 0, 0, 11, 1}, 0, " Perfect Game K11", " 9.0"},
      {{7, 2, 1, kTeam, kOtherTeam, 1, 0}, {21, 0, 0, 0, 2, 5, 2}, 0, " No Hitter", " 7.0"},
      {{7, 3, 1, kTeam, kOtherTeam, 2, 0}, {27, 3, 0, 0, 1, 4, 1}, 3, " SHO H3", " 9.0"},
      {{7, 4, 1, kTeam, kOtherTeam, 2, 0}, {26, 2, 0, 0, 1, 4, 2}, 2, " W", " 8.2"},
      {{7, 5, 1, kTeam, kOtherTeam, 1, 5}, {1, 3, 5, 4, 1, 0, 3}, 9, " L", " 0.1"},
  };
  for (const Case& c : cases) {
    BoxScoreHeaderRecord h = base;
    PutPitch(h, 1, c.pitch, c.opponentHits);
    if (c.notes == " W") {
      h.WinningSide = 1;
      // The decision names the pitcher by his roster place, which is 1, while his line in the box
      // is 2.
      h.WinningPitcherSlot = 1;
    }
    if (c.notes == " L") {
      h.LosingSide = 1;
      h.LosingPitcherSlot = 1;
    }
    Add(c.game, h);
  }
  GameLogChoice oldest;
  oldest.sortOrder = 1;
  const GameLogs logs = Logs(oldest);
  const TextGrid& g = logs.PitchLogGrid;
  ASSERT_EQ(g.Rows(), 6);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(g.Cell(i + 1, 11), cases[i].notes) << i;
    EXPECT_EQ(g.Cell(i + 1, 3), cases[i].innings) << i;
  }
  // The digit after the point counts outs, not tenths. The outs add up to 27, 48, 75, 101 and 102,
  // and 101 outs are 33 innings and 2 outs.
  EXPECT_EQ(Column(g, 12), (std::vector<std::string>{"9.0", "16.0", "25.0", "33.2", "34.0"}));
  EXPECT_EQ(g.Cell(5, 15), "4");
  EXPECT_EQ(g.Cell(5, 19), "1.06");  // 9 × 4 / (102 / 3)
  EXPECT_EQ(Column(g, 20), (std::vector<std::string>{"0", "0", "0", "1", "1"}));
  EXPECT_EQ(Column(g, 21), (std::vector<std::string>{"0", "0", "0", "0", "1"}));
  EXPECT_EQ(g.Cell(1, 4), "101");
  // Minimum innings hide the short outing; the batting log lists every game he was in.
  GameLogFilters minimum;
  // Just above 7.0, so the outing of exactly seven innings is hidden and the one of nine stays.
  minimum.IP = 7.1;
  const GameLogs filtered = Logs(oldest, minimum);
  EXPECT_TRUE(filtered.PitchLogGrid.RowHidden(2));
  EXPECT_FALSE(filtered.PitchLogGrid.RowHidden(1));
  EXPECT_EQ(logs.battingGames.size(), 5u);
}

TEST_F(GameLogTest, InningsTextsAndSorts) {
  // The argument is a number of outs: 19 are 6 innings and 1 out. One blank leads the text
  // whatever its width, so " 12.2" is longer than " 6.1".
  EXPECT_EQ(GameLogInnings(0), " 0.0");
  EXPECT_EQ(GameLogInnings(2), " 0.2");
  EXPECT_EQ(GameLogInnings(19), " 6.1");
  EXPECT_EQ(GameLogInnings(21), " 7.0");
  EXPECT_EQ(GameLogInnings(38), " 12.2");
  TextGrid g;
  g.Reset(4, 29);
  g.Cell(1, 1) = "DEN";
  g.Cell(2, 1) = "ALB";
  g.Cell(3, 1) = "BOS";
  g.Cell(1, 5) = "1";
  g.Cell(2, 5) = "3";
  g.Cell(3, 5) = "2";
  // With the same last argument the opponents sort upward from A, while the counts in column 5
  // sort from the largest down.
  EXPECT_FALSE(SortGameLog(g, 1, false));
  EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"ALB", "BOS", "DEN"}));
  SortGameLog(g, 5, false);
  EXPECT_EQ(Column(g, 5), (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_TRUE(SortGameLog(g, 0, false));
  // Column 28 holds the game's record number, from which the box name is made. A row without a
  // number, like the heading row, gives an empty name.
  g.Cell(2, 28) = "17";
  EXPECT_EQ(GameLogBoxName(g, 2), "BOX17");
  EXPECT_EQ(GameLogBoxName(g, 1), "");
  EXPECT_EQ(GameLogBoxName(g, 0), "");
}

TEST_F(GameLogTest, HeadersAreReadOncePerBuildAndAgainOnlyWhenTheFileChanges) {
  BoxScoreHeaderRecord h;
  PutBat(h, 1, {});
  for (int day = 1; day <= 3; ++day) Add({8, day, 1, kTeam, kOtherTeam, 1, 0}, h);
  Logs();
  // One read for each of the three boxes. The second build finds all of them in the cache and adds
  // none.
  EXPECT_EQ(cache.Reads(), 3);
  Logs();
  EXPECT_EQ(cache.Reads(), 3);
  // A rewritten box (another size) is read again.
  PutBat(h, 1, {5, 0, 3});
  Bytes bytes = EncodeBoxHeader(h);
  // The added bytes change the file's size, so the rewrite can be noticed even if it falls within
  // the same tick of the file clock.
  bytes.resize(bytes.size() + 10);
  WriteWholeFile(t.league() / "BOX2.BOX", bytes);
  const GameLogs again = Logs();
  EXPECT_EQ(cache.Reads(), 4);
  // The box of record 2 is the middle one of three days, so it stands in row 2 whichever way the
  // log is sorted.
  EXPECT_EQ(again.BatLogGrid.Cell(2, 5), "3");
  // A missing or short box leaves the player out of that game.
  WriteWholeFile(t.league() / "BOX3.BOX", Bytes(100));
  // 100 bytes are too few for a header, so that game is left out and the other two stay.
  EXPECT_EQ(Logs().battingGames.size(), 2u);
  // Another league's boxes of the same names, sizes and times are its own.
  const std::filesystem::path other = t.league().parent_path() / "OtherLeague";
  std::filesystem::copy(t.league(), other);
  // The write times are carried over by hand, because copying a folder does not promise to keep
  // them. After this the two leagues' boxes differ only in their folder.
  for (const auto& e : std::filesystem::directory_iterator(t.league()))
    if (e.is_regular_file())
      std::filesystem::last_write_time(other / e.path().filename(), std::filesystem::last_write_time(e.path()));
  p().folders.ActiveLeagueFolder = other;
  const int before = cache.Reads();
  Logs();
  // The two whole boxes are read anew from the other folder; the short one does not add to the
  // count.
  EXPECT_EQ(cache.Reads(), before + 2);
}

TEST_F(GameLogTest, LeagueWidePlayerIsFoundByHisRosterSpot) {
  TeamRecord team = Team(kTeam);
  // The same player number also stands at place 9 of the team's stored roster, which is the place
  // the box names for the win.
  team.RosterPlayerNumbers[9] = 7;
  WriteTeamRecord(p(), kTeam, team);
  BoxScoreHeaderRecord h;
  PutPitch(h, 1, {27, 4, 1, 1, 0, 3, 1}, 4);
  h.WinningSide = 1;
  h.WinningPitcherSlot = 9;
  // PutPitch has already stored 101 under place 1. The different number here tells which place the
  // log used.
  h.SavedPitchCount[BoxSidePlayer(1, 9)] = 95;
  Add({9, 1, 1, kTeam, kOtherTeam, 3, 1}, h);
  GameLogPlayer who;
  who.rosterIndex = 1;
  // Through slot 1, place 1 the decision is not his...
  GameLogs logs = DisplayGameLogs(p(), who, {}, {}, cache);
  EXPECT_EQ(logs.PitchLogGrid.Cell(1, 20), "0");
  // ...through his own roster spot it is.
  who.fromLeagueList = true;
  // From the league list the place is looked up: record 7 is found at place 9 of the team's
  // roster, and so the win and the 95 pitches become his.
  who.cardPlayerRecordNumber = 7;
  logs = DisplayGameLogs(p(), who, {}, {}, cache);
  EXPECT_EQ(logs.PitchLogGrid.Cell(1, 11), " W");
  EXPECT_EQ(logs.PitchLogGrid.Cell(1, 20), "1");
  EXPECT_EQ(logs.PitchLogGrid.Cell(1, 4), "95");
}

TEST_F(GameLogTest, PlayerOfNoTeamGetsEmptyLogs) {
  BoxScoreHeaderRecord h;
  PutBat(h, 1, {});
  Add({4, 1, 1, kTeam, kOtherTeam, 1, 0}, h);
  // The slot is given another team number after the game was stored, so a box with the player in
  // it exists but his team has no games.
  w().SlotTeamNumber[1] = 99;
  const GameLogs logs = Logs();
  EXPECT_EQ(logs.BatLogGrid.Rows(), 1);
  // The columns are laid out even when no game is listed, so the empty grids keep their full
  // shape.
  EXPECT_EQ(logs.BatLogGrid.Columns(), 29);
  EXPECT_EQ(logs.PitchLogGrid.Columns(), 24);
  // Building the logs also sets the window's current team from the slot, even when nothing is
  // found for it.
  EXPECT_EQ(w().CurrentTeam, 99);
}

}  // namespace
}  // namespace bb
