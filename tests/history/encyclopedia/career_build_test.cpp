/*
 * Checks how season records are joined into careers, first in memory and then through the
 * encyclopedia files. ReferenceJoin repeats the join as a slow scan, and ExpectSameAsReference
 * holds BuildCareers to it career by career, in the same order. The later tests give exact figures
 * for capped totals and fielding extras, then write seasons to disk, build the career file and
 * read it back. The file tests choose an encyclopedia before they build, and they watch the
 * current mark, which a build sets and a refused build leaves alone.
 */
#include "history/encyclopedia/career_build.h"

#include <cctype>
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/rules_state.h"
#include "records/player/player_satellites.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/league/career_totals.h"
#include "support/encyclopedia_seasons.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::SeasonRecord;
using test::SeasonSpec;

// The join as a plain scan of every career for every season, step by step as the
// build is described: what the indexed build must give.
struct ReferenceCareer {
  std::string first, last;  // as stored
  bool playoff = false;
  int birthYear = 0;
  long long ab = 0, outs = 0;
  std::vector<int> seasons;  // 1-based record numbers
};

std::string Up(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  // The cast matters: toupper is undefined for a negative char, which a letter above 127 can be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
// Keeps the case, unlike Up, so Smith and SMITH are the same name there and different names here.
std::string Exact(const std::string& last, const std::string& first) { return Trim(last) + " " + Trim(first); }

// Takes the seasons in record order and adds each to the first career that passes, or starts a new
// one. The order matters, because a joined season moves the birth year the next one is tested
// against.
std::vector<ReferenceCareer> ReferenceJoin(const std::vector<PlayerRecord>& seasons) {
  std::vector<ReferenceCareer> careers;
  for (std::size_t r = 0; r < seasons.size(); ++r) {
    const PlayerRecord& s = seasons[r];
    const int team = s.PlayerTeamNumber;
    const bool games = s.BattingExtrasByKind[1].GamesPlayed != 0 || s.PitchingTotals[1].GamesPitched != 0;
    const bool teamOk = (team >= 1 && team <= 80) || (team >= 101 && team <= 180) || (team >= 201 && team <= 240);
    if (!games || !teamOk) continue;
    int age = s.Age;
    const bool playoff = s.VelocityMarker == 251;
    ReferenceCareer* taker = nullptr;
    for (ReferenceCareer& k : careers) {
      if (Up(k.last) != Up(s.LastName) || Up(k.first) != Up(s.FirstName) || k.playoff != playoff) continue;
      const bool same = Exact(s.LastName, s.FirstName) == Exact(k.last, k.first);
      int e = 0;
      bool haveEstimate = true;
      // An unknown age can be filled only from a career with the exact name and a plausible birth
      // year. The estimate is then that same year, so the three-year test below passes at once and
      // the filled age is used again when the career is updated.
      if (age < 10) {
        if (same && k.birthYear > 1850 && k.birthYear < s.StatYear) {
          age = s.StatYear - k.birthYear;
          e = k.birthYear;
        } else {
          haveEstimate = false;
        }
      } else if (age >= 15 && age <= 99) {
        e = s.StatYear - age;
      } else {
        e = s.StatYear - 32;
      }
      if (!haveEstimate) continue;
      bool pass = false;
      // A career without a birth year takes one from the season, but only under the exact name; a
      // match that ignores case is not enough.
      if (k.birthYear < 10) {
        pass = same && e > 1850;
        if (pass) k.birthYear = e;
      } else {
        // A difference of exactly 3 still joins: 1920 takes 1923 and refuses 1924.
        pass = std::abs(k.birthYear - e) <= 3;
      }
      if (pass) {
        taker = &k;
        break;
      }
    }
    // Elements 1 and 4 are the same kind of line in the two splits, so a season's at bats are
    // their sum.
    const long long ab = s.SplitBattingLines[1].AtBats + s.SplitBattingLines[4].AtBats;
    const long long outs = s.PitchingTotals[1].GamesPitched != 0 ? s.PitchingTotals[1].OutsPitched : 0;
    if (taker == nullptr) {
      ReferenceCareer c;
      c.first = s.FirstName;
      c.last = s.LastName;
      c.playoff = playoff;
      // The stored year uses ages 17 to 55 as given, while the test above accepts 15 to 99. A
      // season of 1950 at age 60 is tested as 1890 but stored as 1918.
      c.birthYear = age < 10 ? 0 : (age >= 17 && age <= 55 ? s.StatYear - age : s.StatYear - 32);
      careers.push_back(c);
      // Taken after the push, which may move the vector's elements; the pointer is not kept past
      // this season.
      taker = &careers.back();
    } else {
      // Each joined season replaces the birth year instead of averaging it, so a long career can
      // drift by more than 3 years in all while each step stays inside the limit.
      taker->birthYear = (taker->birthYear < 10 || (age >= 17 && age <= 55)) ? s.StatYear - age : s.StatYear - 32;
    }
    taker->ab += ab;
    taker->outs += outs;
    taker->seasons.push_back(static_cast<int>(r) + 1);
  }
  return careers;
}

// Compares by index, so the build must also return careers in the order of their first seasons.
// The sizes are asserted first because the loop reads both lists.
void ExpectSameAsReference(Program& p, const std::vector<PlayerRecord>& seasons) {
  const std::vector<CareerRecord> built = BuildCareers(p, seasons, {});
  const std::vector<ReferenceCareer> want = ReferenceJoin(seasons);
  ASSERT_EQ(built.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE("career " + std::to_string(k + 1) + " " + Trim(want[k].first) + " " + Trim(want[k].last));
    EXPECT_EQ(built[k].CareerFirstName, want[k].first);
    EXPECT_EQ(built[k].CareerLastName, want[k].last);
    EXPECT_EQ(built[k].CareerPlayoffMarker == 251, want[k].playoff);
    EXPECT_EQ(built[k].BirthYear, want[k].birthYear);
    EXPECT_EQ(built[k].CareerAtBats, want[k].ab);
    EXPECT_EQ(built[k].CareerOutsPitched, want[k].outs);
  }
}

struct CareerBuild : ::testing::Test {
  test::TestProgram tp;
  Program& p() { return tp.p(); }
};

TEST_F(CareerBuild, TheJoinsEdgeCasesMatchAPlainScan) {
  const std::vector<SeasonSpec> specs = {
      // Same names, birth years 1920 and 1930: two careers.
      {"John", "Smith", 1950, 30, 1, 400}, {"John", "Smith", 1950, 20, 2, 300},
      // A wobble of up to 3 years stays in the first.
      {"John", "Smith", 1951, 28, 1, 410},
      // Unknown age: joins through the exact name, takes his age from the career.
      {"John", "Smith", 1952, 0, 1, 100},
      // A case difference joins through the first test, but not through the exact-name rule.
      {"JOHN", "SMITH", 1953, 33, 1, 90}, {"JOHN", "SMITH", 1954, 0, 1, 80},
      // Playoff seasons form careers of their own.
      {"John", "Smith", 1950, 30, 1, 20, 0, true}, {"John", "Smith", 1951, 31, 1, 25, 0, true},
      // No games, free agents and deleted seasons add nothing; a reserve of team 42 counts.
      {"Al", "Zero", 1950, 25, 1, 0}, {"Al", "Free", 1950, 25, 99, 300}, {"Al", "Gone", 1950, 25, 0, 300},
      {"Al", "Reserve", 1950, 25, 142, 300}, {"Al", "High", 1950, 25, 341, 300},
      // Ages outside 17..55 estimate 32; 10..14 and above 99 too.
      {"Old", "Timer", 1950, 60, 1, 50}, {"Old", "Timer", 1951, 12, 1, 50}, {"Old", "Timer", 1952, 120, 1, 50},
      // A pitcher only.
      {"Lefty", "Arm", 1960, 26, 3, 0, 600}, {"Lefty", "Arm", 1961, 27, 203, 3, 650},
      // Unknown ages of a new name: a career without a year of birth, never joined.
      {"No", "Age", 1970, 0, 1, 10}, {"No", "Age", 1971, 0, 1, 10},
  };
  std::vector<PlayerRecord> seasons;
  for (const SeasonSpec& s : specs) seasons.push_back(SeasonRecord(s));
  ExpectSameAsReference(p(), seasons);
  const std::vector<CareerRecord> built = BuildCareers(p(), seasons, {});
  // The two Smiths, the upper-case Smith of 1953 joins the first one; of 1954 (unknown
  // age, no exact name) starts his own.
  ASSERT_GE(built.size(), 4u);
  // The birth year goes from 1920 to 1923 with the season at 28, stays there with the unknown age,
  // which becomes 29, and returns to 1920 at 33; each step is within 3.
  EXPECT_EQ(built[0].CareerAtBats, 400 + 410 + 100 + 90);
  EXPECT_EQ(built[1].CareerAtBats, 300);
  EXPECT_EQ(Trim(built[2].CareerLastName), "SMITH");
  EXPECT_EQ(built[2].BirthYear, 0);
  for (const CareerRecord& c : built) {
    EXPECT_NE(Trim(c.CareerLastName), "Zero");
    EXPECT_NE(Trim(c.CareerLastName), "Free");
    EXPECT_NE(Trim(c.CareerLastName), "Gone");
    EXPECT_NE(Trim(c.CareerLastName), "High");
    EXPECT_EQ(c.CareerLayoutMarker, 99);
    EXPECT_EQ(c.CareerExtrasMarker, 222);
    EXPECT_EQ(c.CareerSeasonMarker, 77);
  }
}

TEST_F(CareerBuild, GeneratedSeasonsMatchAPlainScan) {
  // A fixed seed and plain remainders give the same seasons on every standard library; its
  // distributions would not.
  std::mt19937 rng(17);
  const char* firsts[] = {"Bill", "bill", "Joe", "Ed"};
  const char* lasts[] = {"Brown", "BROWN", "Jones", "Kelly", "Ward"};
  std::vector<PlayerRecord> seasons;
  for (int i = 0; i < 3000; ++i) {
    SeasonSpec s;
    s.first = firsts[rng() % 4];
    s.last = lasts[rng() % 5];
    s.year = 1900 + static_cast<int>(rng() % 40);
    // Values on both sides of the limits at 10, 15, 17, 55 and 99.
    const int ages[] = {0, 5, 12, 16, 17, 22, 27, 33, 40, 55, 56, 70, 101};
    s.age = ages[rng() % 13];
    const int teams[] = {1, 5, 80, 81, 99, 101, 150, 180, 201, 240, 241, 0};
    s.team = teams[rng() % 12];
    s.ab = static_cast<int>(rng() % 600);
    s.outs = rng() % 3 == 0 ? static_cast<int>(rng() % 700) : 0;
    s.playoff = rng() % 5 == 0;
    seasons.push_back(SeasonRecord(s));
  }
  ExpectSameAsReference(p(), seasons);
}

TEST_F(CareerBuild, SixteenBitTotalsSaturateAndBattersFacedIsHeldAt30000) {
  std::vector<PlayerRecord> seasons;
  for (int year = 1900; year < 1920; ++year) {
    // The age rises once in two years, so the estimate drifts from 1880 to 1890. No step is more
    // than 1 year, which keeps all twenty seasons in one career.
    PlayerRecord r = SeasonRecord({"Iron", "Man", year, 20 + (year - 1900) / 2, 1, 600, 900});
    r.SplitBattingLines[1].HomeRuns = 250;
    r.SplitBattingLines[4].HomeRuns = 250;
    r.PitchingTotals[1].BattersFaced = 4000;
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 2))].GamesAtPosition = 200;
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 2))].Putouts = 2000;
    r.PassedBalls[1] = 30;
    seasons.push_back(r);
  }
  const std::vector<CareerRecord> built = BuildCareers(p(), seasons, {});
  ASSERT_EQ(built.size(), 1u);
  EXPECT_EQ(built[0].CareerHomeRuns, 10000);  // 20 × 500, still inside 16 bits
  EXPECT_EQ(built[0].CareerPutoutsAtPosition[1], 32767);  // 40000 saturates
  EXPECT_EQ(built[0].CareerGamesAtPosition[1], 4000);
  EXPECT_EQ(built[0].CareerPassedBalls, 600);
  // After eight seasons the sum is 32000. It is held at 30000, the next 4000 make 34000, and the
  // field stops at 32767.
  EXPECT_EQ(built[0].CareerBattersFaced, 32767);
  EXPECT_EQ(built[0].CareerAtBats, 12000);
  EXPECT_EQ(built[0].CareerOutsPitched, 18000);
  // A season's entry is at bats plus outs pitched, 1500 here; 1920 was not played and stays 0.
  EXPECT_EQ(built[0].CareerSeasonIncluded[1905 - kCareerFirstSeason], 600 + 900);
  EXPECT_EQ(built[0].CareerSeasonIncluded[1920 - kCareerFirstSeason], 0);
  // Batters faced above 30000 are held there before each addition: 40 seasons of
  // 1000 end at 31000, where a plain sum would stop at the field's limit.
  std::vector<PlayerRecord> long_;
  for (int i = 0; i < 40; ++i) {
    PlayerRecord r = SeasonRecord({"Long", "Career", 1900 + i, 20 + i / 2, 1, 0, 300});
    r.PitchingTotals[1].BattersFaced = 1000;
    long_.push_back(r);
  }
  EXPECT_EQ(BuildCareers(p(), long_, {})[0].CareerBattersFaced, 31000);
  long_.resize(30);
  EXPECT_EQ(BuildCareers(p(), long_, {})[0].CareerBattersFaced, 30000);
}

TEST_F(CareerBuild, TheFieldingExtrasComeFromTheRecordOfTheSameNumber) {
  std::vector<PlayerRecord> seasons;
  std::vector<SeasonFieldingExtras> extras(3);
  for (int i = 0; i < 3; ++i) {
    PlayerRecord r = SeasonRecord({"Glove", "Man", 1930 + i, 25 + i, 1, 300});
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 6))].GamesAtPosition = 10;
    seasons.push_back(r);
    extras[static_cast<std::size_t>(i)].PoorPlays[5] = static_cast<std::int16_t>(i + 1);
    extras[static_cast<std::size_t>(i)].OutsAtPosition[5] = static_cast<std::int16_t>(100 * (i + 1));
    extras[static_cast<std::size_t>(i)].OutsAtPosition[4] = 999;  // no games at third: not added
  }
  const CareerRecord c = BuildCareers(p(), seasons, extras)[0];
  // Position 6 is element 5. The three records add 1 + 2 + 3 poor plays and 100 + 200 + 300 outs.
  EXPECT_EQ(c.CareerPoorPlays[5], 6);
  EXPECT_EQ(c.CareerOutsAtPosition[5], 600);
  EXPECT_EQ(c.CareerOutsAtPosition[4], 0);
  EXPECT_EQ(c.CareerGamesAtPosition[5], 30);
}

TEST_F(CareerBuild, TheFileIsWrittenWholeAndMarkedCurrent) {
  test::ChooseEncyclopedia(p(), "Build", 2);
  const Encyclopedia e = *CurrentEncyclopedia(p());
  // An empty encyclopedia builds an empty file.
  EXPECT_EQ(BuildCareerEnc(p()), "Career Encyclopedia Updated!");
  EXPECT_TRUE(CareerFileIsCurrent(p()));
  EXPECT_EQ(FileLength(e.CareerFile()), 0u);
  // Cleared so that the mark checked at the end can only come from the second build.
  SetCareerFileCurrent(p(), false);
  std::vector<PlayerRecord> seasons;
  // The names run P0, P1, P2, P0, P1: five seasons in three careers.
  for (int i = 0; i < 5; ++i) seasons.push_back(SeasonRecord({"P" + std::to_string(i % 3), "Q", 1950, 30, 1, 100}));
  test::WriteSeasons(e, seasons);
  // Extras with a poor play at short in record 4.
  PlayerExtraRecord x;
  x.PoorPlays[9 + 5] = 7;
  WriteRecord(e.ExtrasFile(), 4, kPlayerExtraRecordLength, EncodePlayerExtraRecord(x));
  // Extras count only at positions with games, so the season needs some at short before its poor
  // plays are added.
  seasons[3].FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 6))].GamesAtPosition = 3;
  WriteRecord(e.PlayerFile(), 4, kPlayerRecordLength, EncodePlayerRecord(seasons[3]));
  // Kept to show at the end that a build leaves the season file as it was.
  const Bytes players = ReadWholeFile(e.PlayerFile());
  EXPECT_EQ(BuildCareerEnc(p()), "Career Encyclopedia Updated!");
  // Only the last record is written at its used length; the ones before it fill the full record
  // length.
  EXPECT_EQ(FileLength(e.CareerFile()), 2 * kCareerRecordLength + kCareerRecordUsedLength);
  const std::vector<CareerRecord> back = e.ReadCareers();
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0].CareerAtBats, 200);
  EXPECT_EQ(back[0].CareerPoorPlays[5], 7);  // record 4 is P0's second season
  EXPECT_TRUE(CareerFileIsCurrent(p()));
  EXPECT_EQ(ReadWholeFile(e.PlayerFile()), players);
}

TEST_F(CareerBuild, TheMenuAsksThenSwitchesCareerStatsOn) {
  test::ChooseEncyclopedia(p(), "Menu");
  const Encyclopedia e = *CurrentEncyclopedia(p());
  test::WriteSeasons(e, {SeasonRecord({"A", "B", 1950, 30, 1, 100})});
  p().rules->LeagueRules.DisplayCareerStats = 0;
  tp.prompts().ExpectMessage("Rebuild Career-Menu?", PromptAnswer::No);
  EXPECT_FALSE(RebuildCareerMenu(p()));
  EXPECT_EQ(e.CareerCount(), 0);
  tp.prompts().ExpectMessage("Rebuild Career-Menu?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("Career Encyclopedia Updated!");
  EXPECT_TRUE(RebuildCareerMenu(p()));
  EXPECT_EQ(e.CareerCount(), 1);
  EXPECT_EQ(p().rules->LeagueRules.DisplayCareerStats, 1);
  // While a game is in progress the build is refused and changes nothing.
  SetCareerFileCurrent(p(), false);
  p().session.GameInProgress = "Y";
  EXPECT_NE(BuildCareerEnc(p()).find("game is in progress"), std::string::npos);
  // The mark was cleared before this build: left set from the one above, it could not show that
  // the refusal did nothing.
  EXPECT_FALSE(CareerFileIsCurrent(p()));
  // An empty slot is refused with its message.
  p().session.GameInProgress = "N";
  test::ChooseEncyclopedia(p(), "", 4);
  EXPECT_NE(BuildCareerEnc(p()).find("has no name"), std::string::npos);
  EXPECT_TRUE(tp.prompts().Failures().empty());
}

TEST_F(CareerBuild, TheCareerTotalsReadTheBuiltFile) {
  test::ChooseEncyclopedia(p(), "Totals");
  const Encyclopedia e = *CurrentEncyclopedia(p());
  // 1901 less 26 and 1902 less 27 both give 1875, so the two seasons join although the teams
  // differ.
  PlayerRecord a = SeasonRecord({"Nap", "Lajoie", 1901, 26, 1, 540});
  a.SplitBattingLines[4].HomeRuns = 14;
  PlayerRecord b = SeasonRecord({"Nap", "Lajoie", 1902, 27, 2, 350});
  b.SplitBattingLines[4].HomeRuns = 7;
  test::WriteSeasons(e, {a, b});
  ASSERT_EQ(BuildCareerEnc(p()), "Career Encyclopedia Updated!");
  const std::vector<CareerRecord> careers = e.ReadCareers();
  ASSERT_EQ(careers.size(), 1u);
  const CareerTotals t = CareerTotalsFromRecord(careers[0]);
  EXPECT_EQ(t.CareerHomeRuns, 21);
  EXPECT_EQ(t.CareerAtBats, 890);
  EXPECT_TRUE(t.CoversSeason(1901));
  EXPECT_TRUE(t.CoversSeason(1902));
  EXPECT_FALSE(t.CoversSeason(1903));
}

}  // namespace
}  // namespace bb
