#include "game/posting/record_book_updates.h"

#include <gtest/gtest.h>

#include <cctype>
#include <algorithm>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "game/posting/posting_unit.h"
#include "game/posting_steps.h"
#include "program/calendar_state.h"
#include "program/settings_state.h"
#include "store/league/ranked_tables.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

constexpr int kHomeRuns = 9;         // "Home Runs"
constexpr int kTeamWins = 301;       // "Wins"
constexpr int kTeamAtBats = 401;     // "At Bats"
constexpr int kAssistsAtShort = 207 + 7 * 5;  // "Assists/SS"

struct RecordBookFixture : test::PostingUnit {
  void SetUp() override {
    PostingUnit::SetUp();
    BuildRecordCategoryNames(p);
    p.working->TeamSlot = 2;
    p.working->CurrentTeam = 2;
    p.rules->LeagueRules.SeasonLength = 162;
  }
  KeptRecordBook& Book(bool allTime = false) { return RecordBookInMemory(p, allTime); }
  RecordBookRecord& Half(int half, int category, bool allTime = false) { return Book(allTime).table.At(half, category); }
  void Fill(int half, int category, std::initializer_list<int> values, bool allTime = false) {
    RecordBookRecord& r = Half(half, category, allTime);
    int i = 0;
    for (int v : values) {
      r.RecordValues[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v);
      r.RecordHolders[static_cast<std::size_t>(i)] = "Holder" + std::to_string(i + 1);
      ++i;
    }
  }
};

// Four home runs in a game when place 5 holds 4: he enters at place 5, below the older 4.
TEST_F(RecordBookFixture, AnEqualSingleGameMarkEntersBelowTheOlderOne) {
  Fill(kSingleGameHalf, kHomeRuns, {5, 4, 4, 4, 4});
  InLineup(2, 3);
  Bat(2, 3).AtBats = 4;
  Bat(2, 3).HomeRuns = 4;
  Bat(2, 3).BaseHits = 4;
  UpdatePlayerRecords(p, Book(), false, 3, 3);
  const RecordBookRecord& r = Half(kSingleGameHalf, kHomeRuns);
  EXPECT_EQ(Trim(r.RecordHolders[4]), "Last2_3");
  EXPECT_EQ(Trim(r.RecordHolders[3]), "Holder4");
  EXPECT_EQ(Trim(r.RecordTeams[4]), "NYY");
  EXPECT_EQ(Trim(r.RecordOpponents[4]), "BOS");
  EXPECT_EQ(Trim(r.RecordDates[4]), "6/5/1985");
  EXPECT_TRUE(Book().changed[static_cast<std::size_t>(RecordBookRecordNumber(kHomeRuns, kSingleGameHalf) - 1)]);
}

// A team already listed for "Wins" is updated in place; in the all-time book a
// different season year is a new entry.
TEST_F(RecordBookFixture, ATeamSeasonMarkIsUpdatedInPlace) {
  TeamRecord& t = p.directory->TeamTable[2];
  t.ReplayWins = 101;
  Fill(kSeasonHalf, kTeamWins, {110, 100, 90, 80, 70});
  Half(kSeasonHalf, kTeamWins).RecordHolders[1] = "New York";
  Half(kSeasonHalf, kTeamWins).RecordDates[1] = "1984";
  UpdateTeamRecords(p, Book(), false);
  const RecordBookRecord& r = Half(kSeasonHalf, kTeamWins);
  EXPECT_EQ(r.RecordValues, (std::array<std::int16_t, 5>{110, 101, 90, 80, 70}));
  Fill(kSeasonHalf, kTeamWins, {110, 100, 90, 80, 70}, true);
  Half(kSeasonHalf, kTeamWins, true).RecordHolders[1] = "New York";
  Half(kSeasonHalf, kTeamWins, true).RecordDates[1] = "1984";
  UpdateTeamRecords(p, Book(true), true);
  const RecordBookRecord& a = Half(kSeasonHalf, kTeamWins, true);
  EXPECT_EQ(a.RecordValues, (std::array<std::int16_t, 5>{110, 101, 100, 90, 80}));
  EXPECT_EQ(Trim(a.RecordDates[1]), "1985");
  EXPECT_EQ(Trim(a.RecordTeams[1]), "");
}

// A traded player's old entry stays under the old code; the new one starts apart.
TEST_F(RecordBookFixture, ATradedPlayerStartsANewSeasonEntry) {
  Fill(kSeasonHalf, kHomeRuns, {30, 20, 12, 10, 5});
  Half(kSeasonHalf, kHomeRuns).RecordHolders[2] = "Last2_3";
  Half(kSeasonHalf, kHomeRuns).RecordTeams[2] = "BOS";
  Player(2, 3).BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 80;
  BlockLine(Player(2, 3).SplitBattingLines, 1, kReplayKind).AtBats = 300;
  BlockLine(Player(2, 3).SplitBattingLines, 1, kReplayKind).HomeRuns = 15;
  UpdatePlayerRecords(p, Book(), false, 3, 2);
  const RecordBookRecord& r = Half(kSeasonHalf, kHomeRuns);
  EXPECT_EQ(r.RecordValues, (std::array<std::int16_t, 5>{30, 20, 15, 12, 10}));
  EXPECT_EQ(Trim(r.RecordTeams[2]), "NYY");
  EXPECT_EQ(Trim(r.RecordTeams[3]), "BOS");
  EXPECT_EQ(Trim(r.RecordDates[2]), "1985");
}

// Rate marks wait until the team's replay season is complete.
TEST_F(RecordBookFixture, RateMarksWaitForACompleteSeason) {
  constexpr int kBattingAverage = 40;
  BlockLine(Player(2, 3).SplitBattingLines, 1, kReplayKind) = [] {
    StatLine s;
    s.AtBats = 550;
    s.BaseHits = 200;
    return s;
  }();
  Player(2, 3).BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 150;
  TeamRecord& t = p.directory->TeamTable[2];
  t.ReplayWins = 80;
  t.ReplayLosses = 81;
  UpdatePlayerRecords(p, Book(), false, 3, 2);
  EXPECT_EQ(Half(kSeasonHalf, kBattingAverage).RecordValues[0], 0);
  t.ReplayLosses = 82;
  UpdatePlayerRecords(p, Book(), false, 3, 2);
  EXPECT_EQ(Half(kSeasonHalf, kBattingAverage).RecordValues[0], 364);
}

// A team's single-game at-bats count only players who batted, pitched or faced a
// batter; fielding marks go by position number for players.
TEST_F(RecordBookFixture, TeamGameSumsAndFieldingByNumber) {
  InLineup(2, 1);
  Bat(2, 1).AtBats = 5;
  InLineup(2, 2);
  Bat(2, 2).AtBats = 4;
  Field(2, 2, 6).Assists = 9;
  Field(2, 2, 6).GamesAtPosition = 1;
  // Entered the game but never batted: his at-bats (edited in) are left out.
  InLineup(2, 7);
  Bat(2, 7).AtBats = 0;
  Extra(2, 7).GamesPlayed = 1;
  UpdateTeamRecords(p, Book(), false);
  EXPECT_EQ(Half(kSingleGameHalf, kTeamAtBats).RecordValues[0], 9);
  EXPECT_EQ(Trim(Half(kSingleGameHalf, kTeamAtBats).RecordHolders[0]), "New York");
  UpdatePlayerRecords(p, Book(), false, 2, 3);
  EXPECT_EQ(Half(kSingleGameHalf, kAssistsAtShort).RecordValues[0], 9);
}

// The category the names table gives a name, by its trimmed, case-blind text (the
// first from `from` on).
int CategoryNamed(Program& p, const std::string& name, std::size_t from = 1) {
  const auto& names = p.settings->tables.RecordCategoryNames;
  auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Trim(s);
  };
  for (std::size_t c = from; c < names.size(); ++c)
    if (upper(names[c]) == upper(name)) return static_cast<int>(c);
  return 0;
}

// Each kind of count a team's single-game category reads is the sum of its players'
// counts of this game (fielding over every position), under its own name or under a
// name the category was given; a player who neither batted nor pitched adds nothing.
// The team's records alone and the whole posting sum the same.
TEST_F(RecordBookFixture, EachTeamGameCategorySumsItsPlayersCounts) {
  struct Case {
    const char* name;
    std::function<void(RecordBookFixture&, int k, int v)> set;
  };
  const Case cases[] = {
      {"Hits", [](RecordBookFixture& f, int k, int v) { f.Bat(2, k).BaseHits = static_cast<std::int16_t>(v); }},
      {"Intentional BB",
       [](RecordBookFixture& f, int k, int v) { f.Bat(2, k).IntentionalWalks = static_cast<std::uint8_t>(v); }},
      {"Home Runs vs LHP",
       [](RecordBookFixture& f, int k, int v) {
         BlockLine(f.Player(2, k).SplitBattingLines, 1, kGameKind).HomeRuns = static_cast<std::uint8_t>(v);
         f.Bat(2, k).HomeRuns = 50;  // versus right-handers: not read
       }},
      {"Strikeouts Allowed",
       [](RecordBookFixture& f, int k, int v) { f.Allowed(2, k).Strikeouts = static_cast<std::int16_t>(v); }},
      {"Runs", [](RecordBookFixture& f, int k, int v) { f.Extra(2, k).BatterRuns = static_cast<std::uint8_t>(v); }},
      {"Caught Stealing",
       [](RecordBookFixture& f, int k, int v) { f.Extra(2, k).CaughtStealing = static_cast<std::uint8_t>(v); }},
      {"Grand Slams", [](RecordBookFixture& f, int k, int v) { f.Extra(2, k).GrandSlams = static_cast<std::uint8_t>(v); }},
      {"Batters Faced",
       [](RecordBookFixture& f, int k, int v) { f.Pitching(2, k).BattersFaced = static_cast<std::int16_t>(v); }},
      {"Runs Allowed",
       [](RecordBookFixture& f, int k, int v) { f.Pitching(2, k).PitcherRunsAllowed = static_cast<std::int16_t>(v); }},
      {"Wild Pitches",
       [](RecordBookFixture& f, int k, int v) { f.Pitching(2, k).WildPitches = static_cast<std::uint8_t>(v); }},
      {"Putouts",
       [](RecordBookFixture& f, int k, int v) {
         f.Field(2, k, 3).Putouts = static_cast<std::int16_t>(v);
         f.Field(2, k, 8).Putouts = 1;
       }},
      {"Assists", [](RecordBookFixture& f, int k, int v) { f.Field(2, k, 6).Assists = static_cast<std::int16_t>(v); }},
      {"Errors",
       [](RecordBookFixture& f, int k, int v) { f.Field(2, k, 1).FieldingErrors = static_cast<std::uint8_t>(v); }},
      {"Great Plays",
       [](RecordBookFixture& f, int k, int v) { f.Field(2, k, 9).GreatPlays = static_cast<std::uint8_t>(v); }},
  };
  // A team category given the name of a count no team category has by default.
  constexpr int kRenamed = 416;
  auto& names = p.settings->tables.RecordCategoryNames;
  const std::string kept = names[kRenamed];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k : {3, 4, 5, 6}) {
      Player(2, k) = PlayerRecord{};
      Player(2, k, "Last2_" + std::to_string(k));
    }
    int category = CategoryNamed(p, c.name, 301);
    if (category == 0) names[static_cast<std::size_t>(category = kRenamed)] = c.name;
    Fill(kSingleGameHalf, category, {0, 0, 0, 0, 0});
    // Two who batted, one who only pitched, one who entered without either.
    for (int k : {3, 4, 5, 6}) InLineup(2, k);
    Bat(2, 3).AtBats = 4;
    Bat(2, 4).AtBats = 3;
    Pitched(2, 5, 9, 1, 2);
    const int values[] = {2, 5, 3, 40};
    for (int k : {3, 4, 5, 6}) c.set(*this, k, values[k - 3]);
    Bat(2, 6).AtBats = 0;
    Pitching(2, 6).BattersFaced = 0;
    UpdateTeamRecords(p, Book(), false);
    const bool putouts = std::string(c.name) == "Putouts";
    const int sum = 2 + 5 + 3 + (putouts ? 3 : 0);
    EXPECT_EQ(Half(kSingleGameHalf, category).RecordValues[0], sum);
    // The whole posting sums the same counts, its players measured for their own
    // marks first, and into both books.
    p.rules->LeagueRules.ApplyRecordsToAllTime = 1;
    for (bool allTime : {false, true}) Fill(kSingleGameHalf, category, {0, 0, 0, 0, 0}, allTime);
    UpdateRecordBooks(p);
    for (bool allTime : {false, true}) EXPECT_EQ(Half(kSingleGameHalf, category, allTime).RecordValues[0], sum) << allTime;
    p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
    names[kRenamed] = kept;
  }
}

// A complete season's team earned runs are held to 3,500 when a team category
// measures the earned run average, and the mark is taken of the held figure; the
// figure is left alone otherwise. The same through the whole posting.
TEST_F(RecordBookFixture, TeamEarnedRunsAreHeldWhenTheAverageIsMeasured) {
  auto& names = p.settings->tables.RecordCategoryNames;
  const int era = CategoryNamed(p, "ERA", 301);
  ASSERT_GT(era, 0);
  const std::string kept = names[static_cast<std::size_t>(era)];
  const struct {
    const char* name;
    int losses, earnedRuns, held;
    bool wholePosting;
  } cases[] = {
      {"measured, complete", 62, 4000, 3500, false},
      {"measured, complete, whole posting", 62, 4000, 3500, true},
      {"measured, below the limit", 62, 3400, 3400, false},
      {"measured, season not complete", 40, 4000, 4000, true},
      {"not measured", 62, 4000, 4000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    names[static_cast<std::size_t>(era)] = std::string(c.name) == "not measured" ? "" : kept;
    TeamRecord& t = p.directory->TeamTable[2];
    t.ReplayWins = 100;
    t.ReplayLosses = c.losses;
    t.TeamPitchingTotals[1].OutsPitched = 4374;  // 1,458 innings
    t.TeamPitchingTotals[1].EarnedRuns = c.earnedRuns;
    Fill(kSeasonHalf, era, {0, 0, 0, 0, 0});
    if (c.wholePosting) UpdateRecordBooks(p);
    else UpdateTeamRecords(p, Book(), false);
    EXPECT_EQ(t.TeamPitchingTotals[1].EarnedRuns, c.held);
    if (std::string(c.name).rfind("measured, complete", 0) == 0) {
      // 9 x 3,500 / 1,458 = 21.60: 9999 less 2160.
      EXPECT_EQ(Half(kSeasonHalf, era).RecordValues[0], 9999 - 2160);
    }
  }
  names[static_cast<std::size_t>(era)] = kept;
}

// A measuring made during one team's save is run while the program goes on to the
// other team's: it measures the team of its making (the slot and the current team as
// they were), and the team-game sums count that team's players.
TEST_F(RecordBookFixture, AMeasuringRunLaterMeasuresTheTeamOfItsMaking) {
  Fill(kSingleGameHalf, kTeamAtBats, {0, 0, 0, 0, 0});
  Fill(kSingleGameHalf, kHomeRuns, {0, 0, 0, 0, 0});
  for (int k : {3, 4}) InLineup(2, k);
  Bat(2, 3).AtBats = 4;
  Bat(2, 4).AtBats = 5;
  Bat(2, 4).BaseHits = 1;
  Bat(2, 4).HomeRuns = 1;
  const RecordBookMeasure measure(p);
  ASSERT_TRUE(measure.Measures());
  p.working->TeamSlot = 1;
  p.working->CurrentTeam = p.working->SlotTeamNumber[1];
  measure.Run();
  EXPECT_EQ(Half(kSingleGameHalf, kTeamAtBats).RecordValues[0], 9);
  EXPECT_EQ(Trim(Half(kSingleGameHalf, kHomeRuns).RecordHolders[0]), "Last2_4");
  EXPECT_EQ(Trim(Half(kSingleGameHalf, kHomeRuns).RecordTeams[0]), "NYY");
}

// A category takes the count its name reads at each posting: renamed between two
// postings, it is measured by its new name.
TEST_F(RecordBookFixture, ARenamedCategoryIsMeasuredByItsNewName) {
  InLineup(2, 3);
  Bat(2, 3).AtBats = 4;
  Bat(2, 3).BaseHits = 4;
  Bat(2, 3).HomeRuns = 3;
  Bat(2, 3).Triples = 1;
  auto& names = p.settings->tables.RecordCategoryNames;
  const std::string kept = names[kHomeRuns];
  const int triples = CategoryNamed(p, "Triples");
  ASSERT_GT(triples, 0);
  const struct {
    const char* name;
    int value;
  } steps[] = {{"Home Runs", 3}, {"Triples", 1}, {"Home Runs", 3}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    names[kHomeRuns] = step.name;
    Fill(kSingleGameHalf, kHomeRuns, {9, 9, 9, 9, 0});
    UpdatePlayerRecords(p, Book(), false, 3, 3);
    EXPECT_EQ(Half(kSingleGameHalf, kHomeRuns).RecordValues[4], step.value);
  }
  names[kHomeRuns] = kept;
}

// For every kind of count a player category reads, of this game and of the season:
// a mark equal to the lowest kept one enters (the later entry of a tie), one below it
// does not, whichever of the team's players holds it and whatever the others hold.
TEST_F(RecordBookFixture, AMarkEqualToTheLowestKeptEntersAndOneBelowDoesNot) {
  struct Case {
    const char* name;
    int half;
    std::function<void(RecordBookFixture&, int k, int v)> set;
  };
  auto season = [](RecordBookFixture& f, int k) -> PlayerRecord& {
    PlayerRecord& r = f.Player(2, k);
    r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 20;
    BlockLine(r.SplitBattingLines, 2, kReplayKind).AtBats = 60;
    return r;
  };
  const Case cases[] = {
      {"Home Runs vs LHP", kSingleGameHalf,
       [](RecordBookFixture& f, int k, int v) { BlockLine(f.Player(2, k).SplitBattingLines, 1, kGameKind).HomeRuns = static_cast<std::uint8_t>(v); }},
      {"Intentional BB", kSingleGameHalf,
       [](RecordBookFixture& f, int k, int v) { f.Bat(2, k).IntentionalWalks = static_cast<std::uint8_t>(v); }},
      {"Hits vs RHB", kSingleGameHalf,
       [](RecordBookFixture& f, int k, int v) { f.Allowed(2, k).BaseHits = static_cast<std::int16_t>(v); }},
      {"Stolen Bases", kSingleGameHalf,
       [](RecordBookFixture& f, int k, int v) { f.Extra(2, k).StolenBases = static_cast<std::uint8_t>(v); }},
      {"Batters Faced", kSingleGameHalf,
       [](RecordBookFixture& f, int k, int v) { f.Pitching(2, k).BattersFaced = static_cast<std::int16_t>(v); }},
      {"Hit Streak", kSingleGameHalf,
       [](RecordBookFixture& f, int k, int v) { f.Extra(2, k).CurrentHitStreak = static_cast<std::uint8_t>(v); }},
      {"Assists/SS", kSingleGameHalf,
       [](RecordBookFixture& f, int k, int v) { f.Field(2, k, 6).Assists = static_cast<std::int16_t>(v); }},
      {"Sacrifice Flies", kSeasonHalf,
       [season](RecordBookFixture& f, int k, int v) {
         BlockLine(season(f, k).SplitBattingLines, 2, kReplayKind).SacrificeFlies = static_cast<std::uint8_t>(v);
       }},
      {"Runs Allowed", kSeasonHalf,
       [season](RecordBookFixture& f, int k, int v) {
         season(f, k).PitchingTotals[kReplayKind - 1].PitcherRunsAllowed = static_cast<std::int16_t>(v);
       }},
  };
  for (const Case& c : cases) {
    for (int above : {0, 1}) {
      const int category = CategoryNamed(p, c.name);
      ASSERT_GT(category, 0) << c.name;
      SCOPED_TRACE(std::string(c.name) + (above ? ", lowest kept above" : ", lowest kept equal"));
      constexpr int kValue = 7;
      Fill(c.half, category, {kValue + 9, kValue + 8, kValue + 7, kValue + 6, kValue + above});
      // The mark is held by the second of three players who took part.
      for (int k : {3, 4, 5}) {
        InLineup(2, k);
        Bat(2, k).AtBats = 3;
        c.set(*this, k, k == 4 ? kValue : kValue - 3);
      }
      UpdateRecordBooks(p);
      const RecordBookRecord& r = Half(c.half, category);
      EXPECT_EQ(Trim(r.RecordHolders[4]), above ? "Holder5" : "Last2_4");
      EXPECT_EQ(r.RecordValues[4], kValue + above);
    }
  }
}

// A posting measures all of a team's players against the season book at once; the
// book must end as measuring one player after another does, whatever the book holds:
// entries of the team's own players (whose marks change in place, up or down), of
// another team under the same names, shared names on the roster, ties with the
// lowest kept entry and marks below it. Both books, with and without the year in the
// holder's key.
TEST_F(RecordBookFixture, ASeasonPostedAtOnceEndsAsPostingEachPlayerInTurn) {
  const int categories[] = {kHomeRuns, CategoryNamed(p, "Triples"), CategoryNamed(p, "Stolen Bases")};
  for (int c : categories) ASSERT_GT(c, 0);
  std::mt19937 rng(20261216);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const char* teams[] = {"NYY", "BOS"};
  auto texts = [](const RecordBookRecord& r) {
    return std::make_tuple(r.RecordValues, r.RecordHolders, r.RecordTeams, r.RecordOpponents, r.RecordDates);
  };
  int movedInPlace = 0, tiedLast = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const bool allTime = trial % 2 == 1;
    SCOPED_TRACE("trial " + std::to_string(trial));
    for (int k = 1; k <= 12; ++k) {
      // Now and then two players share a name.
      PlayerRecord& r = Player(2, k, "Last2_" + std::to_string(pick(8) == 0 ? k + 1 : k));
      r.StatYear = static_cast<std::int16_t>(pick(4) == 0 ? 1984 : 1985);
      r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 10;
      r.BattingExtrasByKind[kReplayKind - 1].StolenBases = static_cast<std::uint8_t>(pick(4));
      StatLine& l = BlockLine(r.SplitBattingLines, 2, kReplayKind);
      l.AtBats = 30;
      l.HomeRuns = static_cast<std::uint8_t>(pick(4));
      l.Triples = static_cast<std::uint8_t>(pick(3));
    }
    const int base = pick(3);
    for (int c : categories) {
      RecordBookRecord& r = Half(kSeasonHalf, c, allTime);
      std::array<int, 5> v;
      for (int& x : v) x = base + pick(4);
      std::sort(v.begin(), v.end(), std::greater<>());
      for (std::size_t e = 0; e < 5; ++e) {
        r.RecordValues[e] = static_cast<std::int16_t>(v[e]);
        r.RecordHolders[e] = pick(3) == 0 ? "Holder" : "Last2_" + std::to_string(1 + pick(12));
        r.RecordTeams[e] = teams[pick(4) == 0 ? 1 : 0];
        r.RecordOpponents[e] = "BOS";
        r.RecordDates[e] = pick(3) == 0 ? "1984" : "1985";
      }
    }
    std::vector<RecordBookRecord> before;
    for (int c : categories) before.push_back(Half(kSeasonHalf, c, allTime));
    p.rules->LeagueRules.ApplyRecordsToAllTime = allTime ? 1 : 0;
    UpdateRecordBooks(p);
    std::vector<RecordBookRecord> atOnce;
    for (int c : categories) atOnce.push_back(Half(kSeasonHalf, c, allTime));
    for (std::size_t i = 0; i < before.size(); ++i) Half(kSeasonHalf, categories[i], allTime) = before[i];
    for (int k = 1; k <= 12; ++k) UpdatePlayerRecords(p, Book(allTime), allTime, k, 2);
    for (std::size_t i = 0; i < before.size(); ++i) {
      const RecordBookRecord& inTurn = Half(kSeasonHalf, categories[i], allTime);
      EXPECT_EQ(texts(atOnce[i]), texts(inTurn)) << "category " << categories[i];
      // How often the cases that matter came up: a holder's mark changed where it stood,
      // and a tie with the lowest entry took its place.
      for (std::size_t e = 0; e < 5; ++e)
        movedInPlace += inTurn.RecordHolders[e] == before[i].RecordHolders[e] && inTurn.RecordValues[e] != before[i].RecordValues[e];
      tiedLast += inTurn.RecordValues[4] == before[i].RecordValues[4] && inTurn.RecordHolders[4] != before[i].RecordHolders[4];
    }
  }
  p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
  EXPECT_GT(movedInPlace, 50);
  EXPECT_GT(tiedLast, 50);
}

// A playoff game changes no record unless the bracket asks for it.
TEST_F(RecordBookFixture, PlayoffGamesFollowTheBracketOption) {
  GameState& g = *p.game;
  g.PlayoffGameFlag = "Y";
  p.calendar->PlayoffNumber = 1;
  InLineup(2, 3);
  Bat(2, 3).AtBats = 4;
  Bat(2, 3).HomeRuns = 3;
  UpdateRecordBooks(p);
  EXPECT_EQ(Half(kSingleGameHalf, kHomeRuns).RecordValues[0], 0);
  p.calendar->PlayoffTable[1].PlayoffRecordsOption = 1;
  UpdateRecordBooks(p);
  EXPECT_EQ(Half(kSingleGameHalf, kHomeRuns).RecordValues[0], 3);
}

}  // namespace
}  // namespace bb
