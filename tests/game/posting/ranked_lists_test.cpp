#include "game/posting/ranked_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game_completion.h"
#include "game/posting/posting_common.h"
#include "game/posting/posting_unit.h"
#include "game/posting_steps.h"
#include "store/league/ranked_tables.h"
#include "store/league/record_book.h"
#include "records/player/player_satellites.h"
#include "records/game/posting_records.h"
#include "support/stat_lines.h"

namespace bb {
namespace {

using test::PostingUnit;

RecordBookRecord Book(std::initializer_list<int> values) {
  RecordBookRecord r;
  int i = 0;
  for (int v : values) {
    r.RecordValues[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v);
    r.RecordHolders[static_cast<std::size_t>(i)] = "old" + std::to_string(i + 1);
    ++i;
  }
  return r;
}

// A top-performance table of drawn values (0..spread-1; all 0 when spread is 0) and
// entries that tell their places apart.
TopPerformancesRecord DrawnTop(std::mt19937& draw, int spread) {
  TopPerformancesRecord t;
  for (std::size_t e = 0; e < t.TopValue.size(); ++e) {
    t.TopValue[e] = static_cast<std::uint8_t>(spread > 0 ? draw() % static_cast<unsigned>(spread) : 0);
    t.TopTeamNumber[e] = static_cast<std::uint8_t>(e % 251);
    t.TopOpponentNumber[e] = static_cast<std::uint8_t>(draw() % 30);
    t.TopTeamCode[e] = "T" + std::to_string(e % 97);
    t.TopRosterIndex[e] = static_cast<std::int32_t>(e);
    t.TopPlayerName[e] = "player " + std::to_string(e);
    t.TopGameNumber[e] = static_cast<std::int16_t>(e * 3);
    t.TopMonth[e] = static_cast<std::uint8_t>(e % 12);
    t.TopDay[e] = static_cast<std::uint8_t>(e % 31);
    t.TopReserved[e] = static_cast<std::uint8_t>(e % 7);
  }
  return t;
}

TEST(RankedLists, ARecordEqualToEntryThreeEntersAtFour) {
  RecordBookRecord r = Book({9, 8, 7, 6, 5});
  InsertRecordBookEntry(r, {7, "new", "NYY", "BOS", "6/5/1985"});
  EXPECT_EQ(r.RecordValues, (std::array<std::int16_t, 5>{9, 8, 7, 7, 6}));
  EXPECT_EQ(r.RecordHolders[3], "new");
  EXPECT_EQ(r.RecordHolders[2], "old3");
  EXPECT_EQ(r.RecordDates[3], "6/5/1985");
  // A value lowered in place moves down one place per pass.
  r.RecordValues[0] = 1;
  ReorderRecordBookEntries(r);
  EXPECT_EQ(r.RecordValues, (std::array<std::int16_t, 5>{8, 1, 7, 7, 6}));  // one place down, no further
  r = Book({9, 8, 7, 6, 5});
  r.RecordValues[3] = 10;
  ReorderRecordBookEntries(r);
  EXPECT_EQ(r.RecordValues, (std::array<std::int16_t, 5>{10, 9, 8, 7, 5}));
  EXPECT_EQ(r.RecordHolders[0], "old4");
}

// A posting's candidates offered to one record together end as entering each in turn
// does: the holder's entry found by name (team, date) and set in place, otherwise
// the candidate entered at entry 5, each followed by one reordering pass.
TEST(RankedLists, RecordBookOffersEndAsEnteringEachInTurn) {
  struct Candidate {
    int value;
    std::string name, team, opponent, date, year;
    bool season;
  };
  auto inTurn = [](RecordBookRecord& r, const Candidate& m, bool anyTeam, bool byDate) {
    if (m.value < r.RecordValues[4]) return;
    int found = -1;
    for (int i = 0; i < 5; ++i) {
      const std::size_t e = static_cast<std::size_t>(i);
      if (!m.season || r.RecordHolders[e] != m.name) continue;
      if (!anyTeam && r.RecordTeams[e] != m.team) continue;
      if (byDate && r.RecordDates[e] != m.year) continue;
      found = i;
    }
    if (found < 0) {
      EnterRecordBookEntry(r, m.value, m.name, m.team, m.opponent, m.date);
      return;
    }
    r.RecordValues[static_cast<std::size_t>(found)] = static_cast<std::int16_t>(m.value);
    ReorderRecordBookEntries(r);
  };
  struct Case {
    const char* what;
    unsigned seed;
    std::array<int, 5> start;
    int spread;     // candidate values 0..spread-1
    bool season;    // season marks (matched by holder) or single-game marks
    bool anyTeam;   // a team's own mark: the team column is not matched
    bool byDate;    // the all-time book: the date is matched too
  };
  const Case cases[] = {
      {"ties at zero, season", 3, {0, 0, 0, 0, 0}, 1, true, false, false},
      {"ties at zero, single game", 4, {0, 0, 0, 0, 0}, 1, false, false, false},
      {"few values with holders found and lowered", 5, {3, 2, 2, 1, 0}, 4, true, false, false},
      {"an unordered book", 6, {1, 4, 0, 3, 2}, 5, true, false, false},
      {"an unordered book, single game", 7, {2, 0, 3, 0, 1}, 4, false, false, false},
      {"team marks", 8, {2, 2, 1, 1, 1}, 3, true, true, false},
      {"the all-time book", 9, {1, 1, 1, 0, 0}, 3, true, false, true},
      {"wide values", 10, {90, 60, 40, 20, 10}, 100, true, false, false},
  };
  const std::string names[] = {"Ace", "Bee", "Cee", "A name much longer than twenty", "A name much longer than twenty!"};
  const std::string teams[] = {"NYY", "BOS", "NYYZ"};
  const std::string years[] = {"1985", "1986"};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::mt19937 draw(k.seed);
    std::vector<Candidate> offered;
    for (int i = 0; i < 200; ++i) {
      const std::string& year = years[draw() % 2];
      offered.push_back(Candidate{static_cast<int>(draw() % static_cast<unsigned>(k.spread)), names[draw() % 5],
                                  k.anyTeam ? std::string() : teams[draw() % 3], "O" + std::to_string(draw() % 4),
                                  k.season ? year : "6/" + std::to_string(i % 30 + 1) + "/1985", year, k.season});
    }
    RecordBookRecord start;
    for (std::size_t e = 0; e < 5; ++e) {
      start.RecordValues[e] = static_cast<std::int16_t>(k.start[e]);
      start.RecordHolders[e] = names[e % 3];
      start.RecordTeams[e] = k.anyTeam ? std::string() : teams[e % 2];
      start.RecordOpponents[e] = "S" + std::to_string(e);
      start.RecordDates[e] = years[e % 2];
    }
    // Held texts are settled now and then (as each category's end does) and the two
    // books compared there.
    RecordBookRecord expect = start, together = start;
    RecordBookOffers offers(together);
    for (std::size_t i = 0; i < offered.size(); ++i) {
      const Candidate& m = offered[i];
      inTurn(expect, m, k.anyTeam, k.byDate);
      const RecordBookTexts texts{m.name, m.team, m.opponent, m.date};
      const std::string_view year(m.year);
      if (k.season) offers.Season(m.value, texts, k.anyTeam, k.byDate ? &year : nullptr);
      else offers.Game(m.value, texts);
      if (draw() % 3 != 0 && i + 1 < offered.size()) continue;
      offers.Settle();
      SCOPED_TRACE("after candidate " + std::to_string(i));
      ASSERT_EQ(together.RecordValues, expect.RecordValues);
      ASSERT_EQ(together.RecordHolders, expect.RecordHolders);
      ASSERT_EQ(together.RecordTeams, expect.RecordTeams);
      ASSERT_EQ(together.RecordOpponents, expect.RecordOpponents);
      ASSERT_EQ(together.RecordDates, expect.RecordDates);
    }
  }
}

// The top-performance sort done the slow way: whole entries exchanged place by place
// (equal values exchange too).
void ExchangeWholeEntries(TopPerformancesRecord& t, int c) {
  for (int i = 1; i <= 30; ++i)
    for (int j = i + 1; j <= 30; ++j) {
      const std::size_t a = static_cast<std::size_t>(TopElement(c, i)), b = static_cast<std::size_t>(TopElement(c, j));
      if (t.TopValue[b] < t.TopValue[a]) continue;
      std::swap(t.TopValue[a], t.TopValue[b]);
      std::swap(t.TopTeamNumber[a], t.TopTeamNumber[b]);
      std::swap(t.TopOpponentNumber[a], t.TopOpponentNumber[b]);
      std::swap(t.TopTeamCode[a], t.TopTeamCode[b]);
      std::swap(t.TopRosterIndex[a], t.TopRosterIndex[b]);
      std::swap(t.TopPlayerName[a], t.TopPlayerName[b]);
      std::swap(t.TopGameNumber[a], t.TopGameNumber[b]);
      std::swap(t.TopMonth[a], t.TopMonth[b]);
      std::swap(t.TopDay[a], t.TopDay[b]);
    }
}

TEST(RankedLists, EqualTopPerformancesReverseAndNewEntriesGoFirst) {
  TopPerformancesRecord t;
  for (int rank = 1; rank <= 30; ++rank) {
    t.TopValue[static_cast<std::size_t>(TopElement(5, rank))] = 4;
    t.TopRosterIndex[static_cast<std::size_t>(TopElement(5, rank))] = rank;
    t.TopReserved[static_cast<std::size_t>(TopElement(5, rank))] = static_cast<std::uint8_t>(rank);
  }
  SortTopPerformanceCategory(t, 5);
  for (int rank = 1; rank <= 30; ++rank) {
    EXPECT_EQ(t.TopRosterIndex[static_cast<std::size_t>(TopElement(5, rank))], 31 - rank);
    EXPECT_EQ(t.TopReserved[static_cast<std::size_t>(TopElement(5, rank))], rank);  // never moved
  }
}

// The top-performance sort against exchanging whole entries place by place, on
// tables with many ties, a new entry at rank 30 and an already ordered one: every
// field of every rank (and of the other categories) ends the same.
TEST(RankedLists, TopPerformancesEndAsExchangingWholeEntries) {
  auto exchangeWhole = ExchangeWholeEntries;
  struct Case {
    const char* what;
    unsigned seed;
    int spread;  // values drawn from 0..spread-1
    bool ordered;  // ranks 1..29 already highest first, a drawn value at 30
  };
  const Case cases[] = {{"few values, many ties", 7, 3, false},
                        {"wide values", 11, 200, false},
                        {"new entry into an ordered list", 5, 6, true},
                        {"new entry ending an ordered list with ties", 9, 4, true},
                        {"all equal", 1, 1, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::mt19937 draw(k.seed);
    TopPerformancesRecord t = DrawnTop(draw, k.spread);
    // The new entry's value: above some of the ordered ranks, or (few values) at or
    // below all of them, so that the list stays ordered with runs of ties.
    const std::uint8_t entered = k.spread == 4 ? 0 : 5;
    if (k.ordered)
      for (int c = 1; c <= 30; ++c) exchangeWhole(t, c), t.TopValue[static_cast<std::size_t>(TopElement(c, 30))] = entered;
    TopPerformancesRecord expect = t;
    for (int c = 1; c <= 28; ++c) {
      SortTopPerformanceCategory(t, c);
      exchangeWhole(expect, c);
    }
    EXPECT_EQ(t.TopValue, expect.TopValue);
    EXPECT_EQ(t.TopTeamNumber, expect.TopTeamNumber);
    EXPECT_EQ(t.TopOpponentNumber, expect.TopOpponentNumber);
    EXPECT_EQ(t.TopTeamCode, expect.TopTeamCode);
    EXPECT_EQ(t.TopRosterIndex, expect.TopRosterIndex);
    EXPECT_EQ(t.TopPlayerName, expect.TopPlayerName);
    EXPECT_EQ(t.TopGameNumber, expect.TopGameNumber);
    EXPECT_EQ(t.TopMonth, expect.TopMonth);
    EXPECT_EQ(t.TopDay, expect.TopDay);
    EXPECT_EQ(t.TopReserved, expect.TopReserved);
  }
}

// A new entry at rank 30 of ranks already highest first, for every value it can take
// (below, between, equal to and above the others), on lists of few and of many
// values: the entries end where exchanging them whole puts them.
TEST(RankedLists, ANewEntryIntoOrderedRanksLandsAsExchangingWholeEntries) {
  struct Case {
    const char* what;
    unsigned seed;
    int spread;  // the ranks' values drawn from 0..spread-1
  };
  const Case cases[] = {{"all equal", 3, 1}, {"two values", 4, 2}, {"few values", 5, 5}, {"wide values", 6, 250}};
  const int c = 9;
  const std::size_t last = static_cast<std::size_t>(TopElement(c, 30));
  for (const Case& k : cases) {
    std::mt19937 draw(k.seed);
    TopPerformancesRecord start = DrawnTop(draw, k.spread);
    ExchangeWholeEntries(start, c);
    for (int entered = 0; entered <= std::min(k.spread + 1, 255); ++entered) {
      SCOPED_TRACE(std::string(k.what) + ", new value " + std::to_string(entered));
      TopPerformancesRecord t = start;
      t.TopValue[last] = static_cast<std::uint8_t>(entered);
      t.TopPlayerName[last] = "new entry";
      TopPerformancesRecord expect = t;
      SortTopPerformanceCategory(t, c);
      ExchangeWholeEntries(expect, c);
      ASSERT_EQ(t.TopValue, expect.TopValue);
      ASSERT_EQ(t.TopPlayerName, expect.TopPlayerName);
      ASSERT_EQ(t.TopRosterIndex, expect.TopRosterIndex);
      ASSERT_EQ(t.TopTeamCode, expect.TopTeamCode);
      ASSERT_EQ(t.TopGameNumber, expect.TopGameNumber);
    }
  }
}

// A posting's performances offered to a category together end as writing each at
// rank 30 and sorting after each, checked at settling points along the way.
TEST(RankedLists, TopPerformanceOffersEndAsEnteringEachInTurn) {
  struct Case {
    const char* what;
    unsigned seed;
    int startSpread;  // the table's values 0..startSpread-1 (0: all zero)
    int spread;       // offered values 0..spread-1
  };
  const Case cases[] = {{"an empty table and ties at zero", 1, 0, 1},
                        {"an empty table and few values", 2, 0, 3},
                        {"many ties", 3, 3, 3},
                        {"wide values", 4, 200, 200},
                        {"offers above every rank", 5, 4, 60}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::mt19937 draw(k.seed);
    TopPerformancesRecord start = DrawnTop(draw, k.startSpread);
    const int c = 5;
    const std::size_t last = static_cast<std::size_t>(TopElement(c, 30));
    // The starting category sorted, as every posting leaves it.
    SortTopPerformanceCategory(start, c);
    TopPerformancesRecord expect = start, together = start;
    TopPerformanceOffers offers(together, c);
    for (int i = 0; i < 120; ++i) {
      const TopPerformanceEntry e{static_cast<std::uint8_t>(draw() % static_cast<unsigned>(k.spread)),
                                  static_cast<std::uint8_t>(i % 30 + 1), static_cast<std::uint8_t>(draw() % 30 + 1),
                                  static_cast<std::uint8_t>(6), static_cast<std::uint8_t>(i % 28 + 1), i % 25 + 1,
                                  static_cast<std::int16_t>(1000 + i), "N" + std::to_string(i % 9),
                                  "offered " + std::to_string(i)};
      ASSERT_EQ(offers.Last(), expect.TopValue[last]);
      if (e.value < expect.TopValue[last]) continue;
      expect.TopValue[last] = e.value;
      expect.TopTeamNumber[last] = e.teamNumber;
      expect.TopOpponentNumber[last] = e.opponentNumber;
      expect.TopTeamCode[last] = e.teamCode;
      expect.TopRosterIndex[last] = e.rosterIndex;
      expect.TopPlayerName[last] = e.name;
      expect.TopGameNumber[last] = e.gameNumber;
      expect.TopMonth[last] = e.month;
      expect.TopDay[last] = e.day;
      SortTopPerformanceCategory(expect, c);
      offers.Offer(e);
      if (draw() % 4 != 0) continue;
      offers.Settle();
      SCOPED_TRACE("after offer " + std::to_string(i));
      ASSERT_EQ(together.TopValue, expect.TopValue);
      ASSERT_EQ(together.TopTeamNumber, expect.TopTeamNumber);
      ASSERT_EQ(together.TopOpponentNumber, expect.TopOpponentNumber);
      ASSERT_EQ(together.TopTeamCode, expect.TopTeamCode);
      ASSERT_EQ(together.TopRosterIndex, expect.TopRosterIndex);
      ASSERT_EQ(together.TopPlayerName, expect.TopPlayerName);
      ASSERT_EQ(together.TopGameNumber, expect.TopGameNumber);
      ASSERT_EQ(together.TopMonth, expect.TopMonth);
      ASSERT_EQ(together.TopDay, expect.TopDay);
      ASSERT_EQ(together.TopReserved, expect.TopReserved);
    }
    offers.Settle();
    EXPECT_EQ(together.TopValue, expect.TopValue);
    EXPECT_EQ(together.TopPlayerName, expect.TopPlayerName);
    EXPECT_EQ(together.TopTeamCode, expect.TopTeamCode);
    EXPECT_EQ(together.TopRosterIndex, expect.TopRosterIndex);
  }
}

TEST(RankedLists, ADescendingLeaderCategoryIsUnchanged) {
  SeasonLeadersRecord t;
  for (int place = 0; place <= 10; ++place) {
    t.LeaderValue[static_cast<std::size_t>(LeaderElement(2, place))] = static_cast<std::int16_t>(place == 0 ? 1 : 50 - place);
    t.LeaderName[static_cast<std::size_t>(LeaderElement(2, place))] = "p" + std::to_string(place);
  }
  const SeasonLeadersRecord before = t;
  SortLeaderCategory(t, 2);
  EXPECT_EQ(t.LeaderValue, before.LeaderValue);
  EXPECT_EQ(t.LeaderName, before.LeaderName);
}

struct Scores {
  const char* what;
  StatLine bat;
  int runs, steals, caught, errors, gidp;
  int expect;
};

TEST(GameScores, BattingTable) {
  const auto line = [](int ab, int h, int d, int t, int hr, int bb, int k) { return test::Line(ab, h, d, t, hr, bb, k); };
  const Scores cases[] = {
      // 1 for 3: R(2.5) = 2, then R(2 - 1.5) = R(0.5) = 0.
      {"one for three", line(3, 1, 0, 0, 0, 0, 0), 0, 0, 0, 0, 0, 0},
      // 5 for 5 with the cycle: 40 + 1 (2B) = 41; R(41 + 12.5) = 54 (even); + 3 + 4 = 61; R(61 - 2.5) = 58.
      {"a cycle, one homer", line(5, 5, 1, 1, 1, 0, 0), 0, 0, 0, 0, 0, 58},
      // Two homers: 10 + 2 runs; R(12 + 5) = 17; + 8 = 25; - 2 errors x 2 = 21; R(21 - 0.2) = 21; R(21 - 2) = 19; - 1 = 18.
      {"two homers, two errors, a double play", line(4, 2, 0, 0, 2, 0, 1), 2, 0, 0, 2, 1, 18},
  };
  for (const Scores& c : cases) {
    PlayerRecord r;
    BlockLine(r.SplitBattingLines, 2, kGameKind) = c.bat;
    BattingExtraLine& e = r.BattingExtrasByKind[kGameKind - 1];
    e.BatterRuns = static_cast<std::uint8_t>(c.runs);
    e.StolenBases = static_cast<std::uint8_t>(c.steals);
    e.CaughtStealing = static_cast<std::uint8_t>(c.caught);
    e.GroundedIntoDoublePlays = static_cast<std::uint8_t>(c.gidp);
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, 6))].FieldingErrors = static_cast<std::uint8_t>(c.errors);
    EXPECT_EQ(BattingGameScore(FiguresOf(r), true), c.expect) << c.what;
  }
}

// A player's figures of the game sum its two hand splits, field by field with the
// byte counts stopping at 255, whichever of them holds counts; other kinds' lines
// never count.
TEST(GameFigures, SumTheGamesTwoSplits) {
  const auto line = [](int ab, int h, int d, int t, int hr, int bb, int k) { return test::Line(ab, h, d, t, hr, bb, k); };
  struct Case {
    const char* what;
    StatLine first, second, expect;
  };
  const StatLine none{};
  const Case cases[] = {
      {"nothing in either", none, none, none},
      {"the first split only", line(4, 2, 1, 0, 1, 1, 0), none, line(4, 2, 1, 0, 1, 1, 0)},
      {"the second split only", none, line(3, 1, 0, 1, 0, 0, 2), line(3, 1, 0, 1, 0, 0, 2)},
      {"both splits", line(2, 1, 1, 0, 0, 1, 1), line(3, 2, 0, 0, 1, 0, 1), line(5, 3, 1, 0, 1, 1, 2)},
      {"a byte count stops at 255", line(0, 0, 0, 0, 200, 0, 0), line(0, 0, 0, 0, 100, 0, 0), line(0, 0, 0, 0, 255, 0, 0)},
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    BlockLine(r.SplitBattingLines, 1, kGameKind) = c.first;
    BlockLine(r.SplitBattingLines, 2, kGameKind) = c.second;
    BlockLine(r.SplitPitchingLines, 1, kGameKind) = c.second;
    BlockLine(r.SplitPitchingLines, 2, kGameKind) = c.first;
    // Lines of the other kinds beside them.
    BlockLine(r.SplitBattingLines, 1, kReplayKind) = line(9, 9, 0, 0, 0, 0, 0);
    BlockLine(r.SplitPitchingLines, 2, kRealKind) = line(7, 7, 0, 0, 0, 0, 0);
    const GameFigures f = FiguresOf(r);
    for (const StatLine* got : {&f.bat, &f.pit}) {
      EXPECT_EQ(got->AtBats, c.expect.AtBats) << c.what;
      EXPECT_EQ(got->BaseHits, c.expect.BaseHits) << c.what;
      EXPECT_EQ(got->Doubles, c.expect.Doubles) << c.what;
      EXPECT_EQ(got->Triples, c.expect.Triples) << c.what;
      EXPECT_EQ(got->HomeRuns, c.expect.HomeRuns) << c.what;
      EXPECT_EQ(got->BasesOnBalls, c.expect.BasesOnBalls) << c.what;
      EXPECT_EQ(got->Strikeouts, c.expect.Strikeouts) << c.what;
    }
  }
}

TEST(GameScores, Pitching) {
  PlayerRecord r;
  PitchingTotalsLine& t = r.PitchingTotals[kGameKind - 1];
  StatLine& a = BlockLine(r.SplitPitchingLines, 1, kGameKind);
  t.OutsPitched = 27;
  a.BaseHits = 3;
  a.BasesOnBalls = 1;
  a.Strikeouts = 10;
  EXPECT_EQ(PitchingGameScore(FiguresOf(r), false), 90);
  t.OutsPitched = 14;
  t.EarnedRuns = 1;
  t.PitcherRunsAllowed = 2;
  // 14 + 50 + 10 - 6 - 4 - 2 - 1 = 61; in the game highs below 15 outs it is 0.
  EXPECT_EQ(PitchingGameScore(FiguresOf(r), false), 61);
  EXPECT_EQ(PitchingGameScore(FiguresOf(r), true), 0);
}

struct LeadersFixture : PostingUnit {
  SeasonLeadersRecord& Leaders() { return SeasonLeadersInMemory(p); }
  int Value(int c, int place) { return Leaders().LeaderValue[static_cast<std::size_t>(LeaderElement(c, place))]; }
  std::string Name(int c, int place) { return Trim(Leaders().LeaderName[static_cast<std::size_t>(LeaderElement(c, place))]); }
  void Update(int slot) {
    p.working->TeamSlot = slot;
    p.working->CurrentTeam = p.working->SlotTeamNumber[static_cast<std::size_t>(slot)];
    UpdateLeagueLeaders(p);
  }
  StatLine& Season(int side, int k) { return BlockLine(Player(side, k).SplitBattingLines, 1, kReplayKind); }
  PitchingTotalsLine& SeasonPitching(int side, int k) { return Player(side, k).PitchingTotals[kReplayKind - 1]; }
};

// A new league: the marker, code "0" in categories 1..30, the team's players entered;
// 0 home runs never enter while place 10 holds 0.
TEST_F(LeadersFixture, ANewLeagueStartsTheTable) {
  p.directory->TeamTable[2].ReplayWins = 5;
  p.directory->TeamTable[2].ReplayLosses = 5;
  Season(2, 3).AtBats = 31;
  Season(2, 3).BaseHits = 10;
  Season(2, 4).HomeRuns = 2;
  Update(2);
  SeasonLeadersRecord& t = Leaders();
  EXPECT_EQ(t.LeadersMarker, kLeadersMarkerValue);
  EXPECT_EQ(Trim(t.LeaderTeamCode[static_cast<std::size_t>(LeaderElement(20, 4))]), "0");
  EXPECT_EQ(Name(1, 1), "First Last2_4");
  EXPECT_EQ(Value(1, 1), 2);
  EXPECT_EQ(Value(1, 2), 0);
  EXPECT_EQ(Name(1, 2), "");
  // 31 plate appearances = 3.1 x 10 games: .323 qualifies.
  EXPECT_EQ(Name(0, 1), "First Last2_3");
  EXPECT_EQ(Value(0, 1), 323);
}

// Ties with place 10 do not enter; a listed player is updated in place.
TEST_F(LeadersFixture, CountingCategoriesEnterOnlyAbovePlaceTen) {
  for (int k = 1; k <= 10; ++k) Season(2, k).HomeRuns = static_cast<std::uint8_t>(20 - k);
  Update(2);
  EXPECT_EQ(Value(1, 10), 10);
  Season(1, 1).HomeRuns = 10;
  Update(1);
  EXPECT_EQ(Value(1, 10), 10);
  EXPECT_EQ(Name(1, 10), "First Last2_10");
  Season(2, 10).HomeRuns = 30;
  Update(2);
  EXPECT_EQ(Name(1, 1), "First Last2_10");
  EXPECT_EQ(Value(1, 1), 30);
  int entries = 0;
  for (int place = 1; place <= 10; ++place) entries += Name(1, place) == "First Last2_10";
  EXPECT_EQ(entries, 1);
}

// A listed player whose season value falls below the places under him moves down,
// one posting taking several such players in turn; a table read out of order is put
// in order by the first value set in it; place 10 ends with the last player entered.
TEST_F(LeadersFixture, ListedPlayersMoveDownAndAnUnorderedTableIsSorted) {
  SeasonLeadersRecord& t = Leaders();
  t.LeadersMarker = kLeadersMarkerValue;
  auto put = [&t](int c, int place, int value, const std::string& name, const std::string& code) {
    const std::size_t e = static_cast<std::size_t>(LeaderElement(c, place));
    t.LeaderValue[e] = static_cast<std::int16_t>(value);
    t.LeaderName[e] = name;
    t.LeaderTeamCode[e] = code;
  };
  // Home runs in order, two of New York's players listed at places 2 and 5.
  for (int place = 1; place <= 10; ++place) put(1, place, 32 - 2 * place, "Other " + std::to_string(place), "BOS");
  put(1, 2, 28, "First Last2_1", "NYY");
  put(1, 5, 22, "First Last2_2", "NYY");
  Season(2, 1).HomeRuns = 23;  // below place 3 (26) and place 4 (24)
  Season(2, 2).HomeRuns = 13;  // below every place but 10 (12)
  // Doubles out of order: values 5, 9, 7 at places 1..3, the rest 1.
  for (int place = 1; place <= 10; ++place) put(4, place, place <= 3 ? std::array{5, 9, 7}[place - 1] : 1, "D" + std::to_string(place), "BOS");
  Season(2, 3).Doubles = 6;
  Update(2);
  const std::pair<const char*, int> homeRuns[] = {{"Other 1", 30}, {"Other 3", 26}, {"Other 4", 24}, {"First Last2_1", 23},
                                                  {"Other 6", 20}, {"Other 7", 18}, {"Other 8", 16}, {"Other 9", 14},
                                                  {"First Last2_2", 13}, {"Other 10", 12}};
  for (int place = 1; place <= 10; ++place) {
    EXPECT_EQ(Name(1, place), homeRuns[place - 1].first) << place;
    EXPECT_EQ(Value(1, place), homeRuns[place - 1].second) << place;
  }
  const std::pair<const char*, int> doubles[] = {{"D2", 9}, {"D3", 7}, {"First Last2_3", 6}, {"D1", 5}};
  for (int place = 1; place <= 4; ++place) {
    EXPECT_EQ(Name(4, place), doubles[place - 1].first) << place;
    EXPECT_EQ(Value(4, place), doubles[place - 1].second) << place;
  }
  for (int place = 5; place <= 10; ++place) EXPECT_EQ(Value(4, place), 1) << place;
  // Every unlisted player enters the batting average at place 10 in turn: the last
  // one holds it.
  EXPECT_EQ(Name(0, 10), "First Last2_12");
  EXPECT_EQ(Trim(t.LeaderTeamCode[static_cast<std::size_t>(LeaderElement(0, 10))]), "NYY");
}

// ERA qualifies at exactly 3 x (team games + 1) outs; 0 earned runs stores 10000.
TEST_F(LeadersFixture, EraQualification) {
  p.directory->TeamTable[2].ReplayWins = 6;
  p.directory->TeamTable[2].ReplayLosses = 3;
  SeasonPitching(2, 1).OutsPitched = 30;
  SeasonPitching(2, 1).EarnedRuns = 0;
  SeasonPitching(2, 2).OutsPitched = 29;
  SeasonPitching(2, 2).EarnedRuns = 1;
  SeasonPitching(2, 3).OutsPitched = 45;
  SeasonPitching(2, 3).EarnedRuns = 5;
  Update(2);
  EXPECT_EQ(Name(8, 1), "First Last2_1");
  EXPECT_EQ(Value(8, 1), 10000);
  // 9 x 5 / 15 = 3.00
  EXPECT_EQ(Value(8, 2), 9700);
  for (int place = 1; place <= 10; ++place) EXPECT_NE(Name(8, place) == "First Last2_2" && Value(8, place) != 0, true);
}

struct TopFixture : PostingUnit {
  TopPerformancesRecord& Top() { return TopPerformancesInMemory(p); }
  int Value(int c, int rank) { return Top().TopValue[static_cast<std::size_t>(TopElement(c, rank))]; }
};

// 300 pitches are 255 in the league's table and 300 in the pitcher's own highs;
// the newer of two equal performances ranks first.
TEST_F(TopFixture, CapsAndTies) {
  GameState& g = *p.game;
  g.NextScoresRecord = 12;
  p.working->TeamSlot = 2;
  Pitched(2, 1, 27, 0, 2, 1, 9);
  g.GamePitchCount[2][1] = 300;
  PitchersUsed(2, {1});
  UpdateTopPerformers(p);
  UpdatePlayerGameHighs(p);
  EXPECT_EQ(Top().TopMarker, kTopMarkerValue);
  EXPECT_EQ(Value(20, 1), 255);
  EXPECT_EQ(Top().TopGameNumber[static_cast<std::size_t>(TopElement(20, 1))], 12);
  EXPECT_EQ(SlotExtra(p, 2, 1).TopGames[19].Value, 300);
  EXPECT_EQ(SlotExtra(p, 2, 1).TopGames[19].SecondValue, 12);
  // The pitching game score: 27 + 50 + 10 + 9 - 4 - 1 = 91.
  EXPECT_EQ(Value(28, 1), 91);
  EXPECT_EQ(SlotExtra(p, 2, 1).TopGames[27].Value, 91);
  // The same strikeouts by the other side's starter: the newer entry goes first.
  p.working->TeamSlot = 1;
  Pitched(1, 2, 24, 2, 6, 2, 9);
  PitchersUsed(1, {2});
  UpdateTopPerformers(p);
  EXPECT_EQ(Value(25, 1), 9);
  EXPECT_EQ(Top().TopTeamNumber[static_cast<std::size_t>(TopElement(25, 1))], 1);
  EXPECT_EQ(Top().TopTeamNumber[static_cast<std::size_t>(TopElement(25, 2))], 2);
}

// Fewest hits in a start of 15 or more outs: a 2-hit start of 15 outs does not
// replace one of 18, one of 21 does, any 1-hit start does.
TEST_F(TopFixture, FewestHitsInAStart) {
  p.working->TeamSlot = 2;
  PitchersUsed(2, {1});
  PlayerExtraRecord& x = SlotExtra(p, 2, 1);
  struct Case {
    int outs, hits, day;
    int expectHits, expectDay;
  };
  const Case cases[] = {{18, 2, 1, 2, 1}, {15, 2, 2, 2, 1}, {21, 2, 3, 2, 3}, {15, 1, 4, 1, 4}, {12, 0, 5, 1, 4}};
  for (const Case& c : cases) {
    p.game->ScheduleDay = c.day;
    Pitched(2, 1, c.outs, 0, c.hits);
    UpdatePlayerGameHighs(p);
    EXPECT_EQ(x.TopGames[25].Value, c.expectHits) << c.day;
    EXPECT_EQ(x.TopGames[25].Day, c.expectDay) << c.day;
  }
}

struct StarsFixture : PostingUnit {};

TEST_F(StarsFixture, StarLinesAndNotes) {
  GameState& g = *p.game;
  Score(0, 7);
  g.HitsBySide = {0, 2, 9};
  // 3-4, two homers (his 20th), 5 RBI: the line stops before the extra-base hits.
  InLineup(2, 2);
  StatLine& a = Bat(2, 2);
  a.AtBats = 4;
  a.BaseHits = 3;
  a.HomeRuns = 2;
  a.Doubles = 1;
  a.RunsBattedIn = 5;
  Extra(2, 2).BatterRuns = 2;
  BlockLine(Player(2, 2).SplitBattingLines, 1, kReplayKind).HomeRuns = 20;
  // 1-1 with two walks.
  InLineup(2, 5);
  Bat(2, 5).AtBats = 1;
  Bat(2, 5).BaseHits = 1;
  Bat(2, 5).BasesOnBalls = 2;
  // Hitless: no line.
  InLineup(1, 3);
  Bat(1, 3).AtBats = 4;
  Pitched(2, 1, 27, 0, 2, 1, 7);
  PitchersUsed(2, {1});
  g.WinningPitcher = 1;
  Player(2, 1).LastName = "Ryan";
  BuildGameStars(p);
  EXPECT_EQ(g.StarLine[1], "Last2_2 3-4  2 HR(20)  5 Rbi");
  EXPECT_EQ(g.StarLine[3], "Last2_5 1-1 2 BB");
  EXPECT_EQ(g.StarLine[0], "");
  EXPECT_EQ(g.StarScore[0], 0);
  EXPECT_GT(g.StarScore[1], g.StarScore[3]);
  EXPECT_EQ(g.StarsTeamNote[2], "Ryan CG 7 K");
  EXPECT_EQ(g.StarsTeamNote[1], "");
  // No hit at all: the no-hitter note; no strikeout in a two-hitter: no note but the streak.
  g.HitsBySide = {0, 0, 9};
  BuildGameStars(p);
  EXPECT_EQ(g.StarsTeamNote[2], "Ryan No Hitter");
  g.HitsBySide = {0, 2, 9};
  Allowed(2, 1).Strikeouts = 0;
  p.directory->TeamTable[2].WinStreak = 9;
  BuildGameStars(p);
  EXPECT_EQ(g.StarsTeamNote[2], "New York 10 game win streak");
}

}  // namespace
}  // namespace bb
