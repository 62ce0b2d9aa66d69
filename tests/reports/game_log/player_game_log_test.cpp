// The Game Logs report's engine: which games a player's log lists, its running
// totals under dates and minimums, notes, innings, sorting and the printed text.
#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "reports/game_log/player_game_log.h"
#include "roster/player_card/card_fixture.h"
#include "store/league/game_results.h"

namespace bb {
namespace {

// Team 3 (slot 1) and its games; the shown player is roster place 1, record 7, in
// box line 3 of his side.
class PlayerGameLogTest : public test::CardFixture {
 protected:
  static constexpr int kLine = 3;
  struct Game {
    int month = 5, day = 1, gameOfDay = 1, visitor = kTeam, home = kOtherTeam, runsV = 3, runsH = 2;
    char kind = 'L';
  };
  struct Bat {
    int ab = 4, r = 0, h = 1, d = 0, t = 0, hr = 0, rbi = 0, bb = 0, k = 0, sb = 0, gs = 0, errors = 0;
  };
  struct Pitch {
    int outs = 0, h = 0, r = 0, er = 0, bb = 0, k = 0, hbp = 0, pitchers = 2;
  };
  static int SideOf(const Game& g) { return g.home == kTeam ? 2 : 1; }
  static std::uint8_t B(int n) { return static_cast<std::uint8_t>(n); }

  BoxScoreHeaderRecord Header(const Game& g) const {
    BoxScoreHeaderRecord h;
    h.TeamNumber = {B(g.visitor), B(g.home)};
    h.Runs = {B(g.runsV), B(g.runsH)};
    h.Hits = {5, 5};
    h.GameMonth = B(g.month);
    h.GameDay = B(g.day);
    return h;
  }
  void PutBat(BoxScoreHeaderRecord& h, int side, const Bat& b, int player = 7) const {
    const std::size_t at = BoxSideLine(side, kLine);
    h.BoxPlayerId[at] = static_cast<std::int16_t>(player);
    h.BattingExtras[at] = {1, B(b.r), B(b.sb), 0, B(b.gs), 0};
    // Split over the two halves the box keeps per pitcher's hand.
    BoxBattingLine& one = h.BattingLines[BoxHandSideLine(1, side, kLine)];
    BoxBattingLine& two = h.BattingLines[BoxHandSideLine(2, side, kLine)];
    one.AtBats = B(b.ab - 1);
    two.AtBats = 1;
    one.BaseHits = B(b.h);
    one.Doubles = B(b.d);
    one.Triples = B(b.t);
    two.HomeRuns = B(b.hr);
    two.RunsBattedIn = B(b.rbi);
    one.BasesOnBalls = B(b.bb);
    two.Strikeouts = B(b.k);
    h.FieldingLines[BoxPosSideLine(6, side, kLine)].Errors = B(b.errors);
  }
  void PutPitch(BoxScoreHeaderRecord& h, int side, const Pitch& pi) const {
    const std::size_t at = BoxSideLine(side, kLine);
    h.BoxPlayerId[at] = 7;
    BoxPitchingLine& l = h.PitchingLines[at];
    l.GamesPitched = 1;
    l.OutsRecorded = B(pi.outs);
    l.RunsAllowed = B(pi.r);
    l.EarnedRuns = B(pi.er);
    BoxBattingLine& a = h.PitchingAllowedLines[BoxHandSideLine(2, side, kLine)];
    a.BaseHits = B(pi.h);
    a.BasesOnBalls = B(pi.bb);
    a.Strikeouts = B(pi.k);
    a.HitByPitch = B(pi.hbp);
    h.SavedPitchersUsedCount[BoxSide(side)] = B(pi.pitchers);
    h.SavedPitchCount[BoxSidePlayer(side, 1)] = 88;
  }
  // The game's played-game record and, unless `box` is false, its box file.
  int Add(const Game& g, const BoxScoreHeaderRecord& h, bool box = true, int format = kBoxFormatYear) {
    GameResultRecord r;
    r.GameTeamNumbers = {0, B(g.visitor), B(g.home)};
    r.ScheduledMonth = B(g.month);
    r.ScheduledDay = B(g.day);
    r.GameNumberOfDay = B(g.gameOfDay);
    r.BoxFormatCode = static_cast<std::int16_t>(format);
    r.FinalRuns = {0, B(g.runsV), B(g.runsH)};
    r.ResultGameKind = g.kind;
    const int n = AppendGameResult(p(), r);
    if (box) WriteWholeFile(t.league() / ("BOX" + std::to_string(n) + ".BOX"), EncodeBoxHeader(h));
    return n;
  }
  int AddBat(const Game& g, const Bat& b) {
    BoxScoreHeaderRecord h = Header(g);
    PutBat(h, SideOf(g), b);
    return Add(g, h);
  }
  PlayerGameLog Log(GameLogFilter f = {}) { return BuildGameLog(p(), kTeam, 1, f, cache); }
  static std::vector<std::string> Column(const TextGrid& g, int column) {
    std::vector<std::string> v;
    for (int row = 1; row < g.Rows(); ++row) v.push_back(g.Cell(row, column));
    return v;
  }
  static std::vector<bool> Hidden(const TextGrid& g) {
    std::vector<bool> v;
    for (int row = 1; row < g.Rows(); ++row) v.push_back(g.RowHidden(row));
    return v;
  }
  GameLogHeaderCache cache;
};

using Strings = std::vector<std::string>;

TEST_F(PlayerGameLogTest, ListsOnlyHisGamesForTheTeamAndSkipsUnreadableSets) {
  AddBat({5, 2}, {});                                   // 1: listed
  AddBat({5, 3, 1, 12, kOtherTeam}, {});                // 2: not the team's game
  BoxScoreHeaderRecord other = Header({5, 4});
  PutBat(other, 1, {}, 8);                              // 3: another player's line
  Add({5, 4}, other);
  Add({5, 5}, Header({5, 5}), false);                   // 4: no box file
  BoxScoreHeaderRecord older = Header({5, 6});
  PutBat(older, 1, {});
  Add({5, 6}, older, true, 1999);                       // 5: an older layout
  AddBat({5, 7, 1, kOtherTeam, kTeam}, {});              // 6: listed, at home
  const PlayerGameLog log = Log();
  EXPECT_TRUE(log.noGamesMessage.empty());
  EXPECT_EQ(log.games, (std::vector<int>{6, 1}));
  EXPECT_EQ(Column(log.BatGrid, 0), (Strings{"6", "1"}));
  EXPECT_EQ(Column(log.BatGrid, 1), (Strings{"May 7", "May 2"}));
  EXPECT_EQ(Column(log.BatGrid, 2), (Strings{"DEN", "DEN"}));
  // The home side scored 2, the visitors 3: a loss at home, a win away.
  EXPECT_EQ(Column(log.BatGrid, 3), (Strings{" L 2-3", "W 3-2"}));
  EXPECT_EQ(log.nameLabel, "Boston - Walt Kessler");
  EXPECT_EQ(log.BatGrid.Columns(), 27);
  EXPECT_EQ(log.PitchGrid.Columns(), 22);
  EXPECT_TRUE(log.BatGrid.RowHidden(0));
  EXPECT_EQ(log.BatHeaderGrid.Cell(0, 15), "Notes");
  EXPECT_EQ(log.BatHeaderGrid.Cell(0, 26), "  Avg");
  EXPECT_EQ(log.PitchHeaderGrid.Cell(0, 18), "  ERA");
}

TEST_F(PlayerGameLogTest, NoGamesGivesTheMessageAndEmptyGrids) {
  AddBat({5, 3, 1, 12, kOtherTeam}, {});
  Player().ShortName = "W. Kessler     ";
  const PlayerGameLog log = Log();
  EXPECT_EQ(log.noGamesMessage, "W. Kessler Has Not Played Any Games");
  EXPECT_EQ(log.BatGrid.Rows(), 0);
  EXPECT_TRUE(log.games.empty());
}

TEST_F(PlayerGameLogTest, RegularAndPlayoffChecksAndDateOrder) {
  AddBat({10, 3, 1, kTeam, kOtherTeam, 1, 0, 'P'}, {});  // 1
  AddBat({5, 9, 2}, {});                                 // 2: second game of the day
  AddBat({5, 9, 1}, {});                                 // 3
  AddBat({5, 9, 1}, {});                                 // 4: same day and game as 3: file order
  struct Case {
    bool regular, playoffs;
    int order;
    std::vector<int> games;
    Strings dates;
  };
  const Case cases[] = {
      {true, false, 0, {2, 3, 4}, {"May 9", "May 9", "May 9"}},
      {true, false, 1, {3, 4, 2}, {"May 9", "May 9", "May 9"}},
      {false, true, 0, {1}, {"P-Oct 3"}},
      {true, true, 0, {1, 2, 3, 4}, {"P-Oct 3", "May 9", "May 9", "May 9"}},
      {true, true, 1, {3, 4, 2, 1}, {"May 9", "May 9", "May 9", "P-Oct 3"}},
  };
  for (const Case& c : cases) {
    GameLogFilter f;
    f.regular = c.regular;
    f.playoffs = c.playoffs;
    f.sortOrder = c.order;
    const PlayerGameLog log = Log(f);
    EXPECT_EQ(log.games, c.games) << c.regular << c.playoffs << c.order;
    EXPECT_EQ(Column(log.BatGrid, 1), c.dates);
  }
  GameLogFilter none;
  none.regular = false;
  EXPECT_FALSE(Log(none).noGamesMessage.empty());
}

TEST_F(PlayerGameLogTest, BattingNotes) {
  struct Case {
    Bat bat;
    int insidePark;
    bool injured, ejected;
    std::string notes;
  };
  const Case cases[] = {
      {{4, 1, 4, 1, 1, 1, 3}, 0, false, false, " Cycle"},
      {{4, 1, 4, 2, 1, 1, 3}, 0, false, false, " H4"},  // no single: no cycle
      {{5, 2, 5, 0, 0, 2, 7, 0, 0, 0, 2}, 0, false, false, " GS2 HR2 H5 RBI7"},
      {{4, 1, 1, 0, 0, 1, 1, 0, 0, 3}, 1, true, false, " Injured HR-In SB3"},
      {{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 0, false, true, " Ejected E3"},
      {{4, 1, 4, 1, 1, 1, 3}, 2, true, true, " Cycle HR-In2"},
      {{3}, 0, false, false, " "},
  };
  int day = 1;
  for (const Case& c : cases) {
    const Game g{6, day++};
    BoxScoreHeaderRecord h = Header(g);
    PutBat(h, 1, c.bat);
    h.SavedInsideParkHomeRuns[BoxSidePlayer(1, 1)] = B(c.insidePark);
    h.LineInjuredUntilMonth[BoxSideLine(1, kLine)] = c.injured ? 7 : 0;
    h.LineEjected[BoxSideLine(1, kLine)] = c.ejected ? 1 : 0;
    h.InsideParkMarker = kBoxMarker;
    h.EjectedMarker = kBoxMarker;
    Add(g, h);
  }
  GameLogFilter oldest;
  oldest.sortOrder = 1;
  const Strings notes = Column(Log(oldest).BatGrid, 15);
  ASSERT_EQ(notes.size(), std::size(cases));
  Strings expected;
  for (const Case& c : cases) expected.push_back(c.notes);
  EXPECT_EQ(notes, expected);
}

TEST_F(PlayerGameLogTest, DateRangeAndMinimumsHideRowsAndLeaveThemOutOfTheTotals) {
  AddBat({5, 20}, {4, 1, 2, 1, 0, 0, 1});  // May: outside the June range
  AddBat({6, 1}, {4, 0, 1});               // June 1: fewer than 2 hits
  AddBat({6, 15}, {5, 2, 3, 0, 0, 1, 2});  // shown
  AddBat({6, 30}, {4, 1, 2, 1});           // shown
  AddBat({7, 1}, {4, 1, 4});               // July: outside
  GameLogFilter f;
  f.sortOrder = 1;
  f.firstMonth = 6;
  f.lastMonth = 6;
  f.lastDay = 30;
  GameLogBoxTexts boxes;
  boxes[1] = "2";  // H minimum
  boxes[0] = "x";  // no number: no filter
  ReadGameLogBoxes(boxes, f);
  const PlayerGameLog log = Log(f);
  EXPECT_EQ(Hidden(log.BatGrid), (std::vector<bool>{true, true, false, false, true}));
  // Running at bats and hits count only the two shown games; a hidden row carries
  // what was there before it.
  EXPECT_EQ(Column(log.BatGrid, 16), (Strings{"0", "0", "5", "9", "9"}));
  EXPECT_EQ(Column(log.BatGrid, 18), (Strings{"0", "0", "3", "5", "5"}));
  EXPECT_EQ(Column(log.BatGrid, 26).back(), ".556");
  EXPECT_EQ(Column(log.BatGrid, 6), (Strings{"2", "1", "3", "2", "4"}));
  EXPECT_EQ(Column(log.BatGrid, 10), (Strings{"1", "", "", "1", ""}));  // blank at 0
  // Newest first: the top row holds the season's totals.
  f.sortOrder = 0;
  const PlayerGameLog newest = Log(f);
  EXPECT_EQ(Column(newest.BatGrid, 16), (Strings{"9", "9", "5", "0", "0"}));
}

TEST_F(PlayerGameLogTest, PitchingInningsNotesDecisionsAndFilters) {
  struct Case {
    Game game;
    Pitch pitch;
    int oppHits;
    int decision;  // 1 win, 2 loss, 3 save
    std::string innings, notes;
  };
  // Player pitches for the visitors (side 1) in each game.
  const Case cases[] = {
      {{7, 1, 1, kTeam, kOtherTeam, 2, 0}, {20, 0, 0, 0, 1, 4, 0, 1}, 0, 1, " 6.2", " No Hitter"},
      {{7, 2, 1, kTeam, kOtherTeam, 2, 0}, {27, 0, 0, 0, 0, 10, 0, 1}, 0, 1, " 9.0", " Perfect Game K10"},
      {{7, 3, 1, kTeam, kOtherTeam, 1, 0}, {7, 4, 0, 0, 0, 0, 0, 1}, 4, 1, " 2.1", " Shutout H4"},
      {{7, 4, 1, kTeam, kOtherTeam, 5, 3}, {1, 1, 1, 1, 0, 0}, 9, 3, " 0.1", " Sv"},
      {{7, 5, 1, kTeam, kOtherTeam, 1, 3}, {18, 8, 3, 2, 2, 3}, 9, 2, " 6.0", " L"},
      {{7, 6, 1, kTeam, kOtherTeam, 4, 3}, {2, 2, 2, 2, 0, 0}, 9, 0, " 0.2", " "},
  };
  for (const Case& c : cases) {
    BoxScoreHeaderRecord h = Header(c.game);
    PutBat(h, 1, {1, 0, 0});
    PutPitch(h, 1, c.pitch);
    h.Hits[1] = B(c.oppHits);
    if (c.decision == 1) h.WinningPitcherSlot = 1, h.WinningSide = 1;
    if (c.decision == 2) h.LosingPitcherSlot = 1, h.LosingSide = 1;
    if (c.decision == 3) h.SavePitcherSlot = 1, h.WinningSide = 1, h.WinningPitcherSlot = 9;
    Add(c.game, h);
  }
  BoxScoreHeaderRecord batOnly = Header({7, 7});
  PutBat(batOnly, 1, {});
  Add({7, 7}, batOnly);  // batted only: not in the pitching log

  GameLogFilter f;
  f.sortOrder = 1;
  PlayerGameLog log = Log(f);
  ASSERT_EQ(log.PitchGrid.Rows(), 7);
  EXPECT_EQ(log.pitchedGames, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(log.BatGrid.Rows(), 8);
  Strings innings, notes;
  for (const Case& c : cases) innings.push_back(c.innings), notes.push_back(c.notes);
  EXPECT_EQ(Column(log.PitchGrid, 4), innings);
  EXPECT_EQ(Column(log.PitchGrid, 11), notes);
  EXPECT_EQ(Column(log.PitchGrid, 12), (Strings{"6.2", "15.2", "18.0", "18.1", "24.1", "25.0"}));
  EXPECT_EQ(Column(log.PitchGrid, 5)[0], "88");
  EXPECT_EQ(Column(log.PitchGrid, 1)[0], "Jul 1");
  // 5 earned runs over 25 innings.
  EXPECT_EQ(Column(log.PitchGrid, 18).back(), "1.80");
  EXPECT_EQ(Column(log.PitchGrid, 19), (Strings{"1", "2", "3", "3", "3", "3"}));
  EXPECT_EQ(Column(log.PitchGrid, 20).back(), "1");
  EXPECT_EQ(Column(log.PitchGrid, 21).back(), "1");

  // Filters: at least 6.2 innings and at most 2 earned runs; decisions still count.
  GameLogBoxTexts boxes;
  boxes[10] = "6.2";
  boxes[13] = "2";
  ReadGameLogBoxes(boxes, f);
  log = Log(f);
  EXPECT_EQ(Hidden(log.PitchGrid), (std::vector<bool>{false, false, true, true, true, true}));
  EXPECT_EQ(Column(log.PitchGrid, 12).back(), "15.2");
  EXPECT_EQ(Column(log.PitchGrid, 19).back(), "3");
  EXPECT_EQ(Column(log.PitchGrid, 20).back(), "1");
  EXPECT_EQ(Column(log.PitchGrid, 21).back(), "1");
  // A maximum of hits and a walks minimum.
  boxes = {};
  boxes[11] = "3";
  boxes[14] = "1";
  ReadGameLogBoxes(boxes, f);
  log = Log(f);
  EXPECT_EQ(Hidden(log.PitchGrid), (std::vector<bool>{false, true, true, true, true, true}));
}

TEST_F(PlayerGameLogTest, HeadingSortKeepsRunningTotalsAndPrintText) {
  AddBat({8, 1}, {4, 0, 1});
  AddBat({8, 2}, {4, 0, 3});
  AddBat({8, 3}, {4, 0, 2});
  GameLogFilter f;
  f.sortOrder = 1;
  f.firstDay = 2;
  f.firstMonth = 8;
  PlayerGameLog log = Log(f);
  SortGameLogColumn(log.BatGrid, 6);  // hits, descending
  EXPECT_EQ(Column(log.BatGrid, 6), (Strings{"3", "2", "1"}));
  EXPECT_EQ(Column(log.BatGrid, 18), (Strings{"3", "5", "0"}));
  EXPECT_EQ(Column(log.BatGrid, 0), (Strings{"2", "3", "1"}));
  EXPECT_EQ(Hidden(log.BatGrid), (std::vector<bool>{false, false, true}));
  SortGameLogColumn(log.BatGrid, 1);  // the date column does not sort
  EXPECT_EQ(Column(log.BatGrid, 0), (Strings{"2", "3", "1"}));

  const Strings lines = GameLogPrintLines(log, false);
  ASSERT_EQ(lines.size(), 5u);  // title, empty, headings, the two shown rows
  EXPECT_EQ(lines[0], "        Game Logs: Boston - Walt Kessler");
  EXPECT_EQ(lines[1], "");
  // Date 15, Opp 4, Score 7, then 4 each up to Notes (13), then the running columns
  // and "Avg" in 6.
  EXPECT_EQ(lines[2].substr(0, 26), std::string(15, ' ') + " Opp  Score");
  EXPECT_EQ(lines[3].substr(0, 26), "          Aug 2 DEN  W 3-2");
  EXPECT_EQ(lines[3].size(), 15u + 4 + 7 + 11 * 4 + 13 + 10 * 4 + 6);
  EXPECT_EQ(lines[3].substr(lines[3].size() - 6), "  .750");
}

TEST_F(PlayerGameLogTest, UnchangedBoxesAreReadOnce) {
  AddBat({8, 1}, {});
  AddBat({8, 2}, {});
  EXPECT_EQ(Log().headerReads, 2);
  EXPECT_EQ(Log().headerReads, 0);
}

TEST(GameLogBoxes, MinimumsOfTheFilterWindow) {
  GameLogBoxTexts boxes;
  boxes[0] = "3";
  boxes[1] = "abc";
  boxes[2] = "2.5";
  boxes[10] = "6.2";
  boxes[13] = " 1x";
  boxes[15] = "-4";
  const GameLogFilters f = GameLogMinimumsOf(boxes);
  EXPECT_EQ(f.AB, 3);
  EXPECT_EQ(f.H, 0);
  EXPECT_EQ(f.R, 3);
  EXPECT_DOUBLE_EQ(f.IP, 6.2);
  EXPECT_EQ(f.PitchER, 1);
  EXPECT_EQ(f.PitchK, 0);
  EXPECT_EQ(f.PitchH, 0);
  const GameLogFilters cleared = GameLogMinimumsOf(GameLogBoxTexts{});
  EXPECT_EQ(cleared.AB + cleared.H + cleared.R + cleared.PitchER + cleared.PitchK, 0);
  EXPECT_DOUBLE_EQ(cleared.IP, 0);
}

}  // namespace
}  // namespace bb
