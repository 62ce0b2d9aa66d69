/*
 * Checks how a pitcher gets his specialty pitch and his fastball speed, first from tables passed
 * in directly and then from the two text files in the program folder. ChooseSpecialtyPitch looks
 * the name up and falls back to 100. EstimateFastballSpeed uses the table of hard throwers if he
 * is in it, and otherwise works from his record and the era row. SetPitchRepertoire and
 * SetPitcherVelocity do the same for a player in a slot, in that order, because the estimate
 * depends on the specialty pitch.
 */
#include "store/gameday/pitch_repertoire.h"

#include <fstream>

#include <gtest/gtest.h>

#include "store/gameday_fixtures.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::Pitcher;

// Pads both names with blanks to 15 characters, while the table keys have none. Names may not be
// longer than 15: the subtraction is unsigned and would ask for a huge string.
PlayerRecord Named(PlayerRecord r, const std::string& last, const std::string& first) {
  r.LastName = last + std::string(15 - last.size(), ' ');
  r.FirstName = first + std::string(15 - first.size(), ' ');
  return r;
}

// Real lines against `atBats` with strikeouts, walks and hits in the given ratios
// to the fixture era rates (210, 90 and 255 per 1000).
void SetRates(PlayerRecord& r, int atBats, double kRatio, double bbRatio, double hRatio) {
  // With 999 at bats n is 1000, so ratios of 1 give 210 strikeouts, 90 walks and 255 hits. Adding
  // 0.5 before the cast rounds to the nearest whole number.
  double n = atBats + 1.0;
  StatLine& left = BlockLine(r.SplitPitchingLines, 1, kRealKind);
  left.AtBats = static_cast<std::int16_t>(atBats);
  left.Strikeouts = static_cast<std::int16_t>(0.210 * kRatio * n + 0.5);
  left.BasesOnBalls = static_cast<std::int16_t>(0.090 * bbRatio * n + 0.5);
  left.BaseHits = static_cast<std::int16_t>(0.255 * hRatio * n + 0.5);
}

TEST(GamedayRepertoire, PitchFromTheNameTable) {
  // The third value is the first season in which the row counts, and 0 sets no limit: the
  // knuckleball row gives 100 for 1968 and 103 for 1969. SPLITTER and SPLIT both lead to 108.
  const std::vector<PitchRepertoireRow> table = {
      {"Doe,John", "SLIDER", 0},      {"Roe,Rick", "SPLITTER", 0}, {"Poe,Pat", "SPLIT", 0},
      {"Moe,Max", "GYRO", 0},         {"Low,Lou", "KNUCKLE", 1969}, {"Doe,John", "CURVE", 0},
  };
  struct Case {
    const char* last;
    const char* first;
    int year;
    int expected;
  };
  const Case cases[] = {
      {"Doe", "John", 2000, 105},  // the first equal key decides
      {"DOE", "JOHN", 2000, 100},  // letter case counts
      {"Roe", "Rick", 2000, 108},  {"Poe", "Pat", 2000, 108},
      {"Moe", "Max", 2000, 100},   // a pitch name the league does not know
      {"Low", "Lou", 1968, 100},   {"Low", "Lou", 1969, 103},
      {"Nobody", "Known", 2000, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    PlayerRecord r = Named(Pitcher(30, 0, 90, c.year), c.last, c.first);
    EXPECT_EQ(ChooseSpecialtyPitch(r, table), c.expected);
  }
}

class GamedayVelocity : public ::testing::Test {
 protected:
  GamedayVelocity() {
    for (int year : {1955, 2010}) test::SetEraRow(t.p(), 1, year, 162);
  }
  int Speed(const PlayerRecord& r, const std::vector<HardThrowerRow>& table = {}) {
    return EstimateFastballSpeed(r, t.p().era->EraTable, table);
  }
  test::TestProgram t;
};

TEST_F(GamedayVelocity, EstimatesByProfile) {
  // The third argument of Pitcher counts outs, so 180 are the 60 innings. With rates equal to the
  // league's, the relievers differ only by hand and pitch: 93 right-handed, 90 left-handed, 91
  // with a slider from the right.
  auto reliever = [](char hand, int pitch) {
    PlayerRecord r = Pitcher(60, 0, 180, 2010);  // 60 innings in 60 games
    r.Throws = hand;
    r.Age = 28;
    r.SpecialtyPitch = static_cast<std::uint8_t>(pitch);
    SetRates(r, 999, 1, 1, 1);
    return r;
  };
  // At 799 at bats a ratio of 1 means 168 strikeouts and 2 means 336. Doubling them lifts the
  // speed from 91 to 98 in league 1 but leaves it at 91 in league 4.
  auto starter = [](int league, double kRatio, int age) {
    PlayerRecord r = Pitcher(30, 30, 600, 2010, league);
    r.Throws = 'R';
    r.Age = static_cast<std::uint8_t>(age);
    r.SpecialtyPitch = 100;
    SetRates(r, 799, kRatio, 1, 1);
    return r;
  };
  PlayerRecord noGames = Pitcher(0, 0, 0, 2010);
  PlayerRecord unknownSeason = starter(1, 2, 28);
  unknownSeason.StatYear = 1990;  // no era row: the era base stands
  struct Case {
    const char* name;
    PlayerRecord player;
    int expected;
  };
  const Case cases[] = {
      {"no real games", noGames, 75},
      {"right-handed reliever at the league's rates", reliever('R', 100), 93},
      {"left-handed reliever", reliever('L', 100), 90},
      {"left-handed knuckleballer", reliever('L', 103), 87},
      {"right-handed slider reliever", reliever('R', 105), 91},
      {"starter at the league's rates", starter(1, 1, 28), 91},
      {"strikeout pitcher", starter(1, 2, 28), 98},
      {"strikeout pitcher of league 4: no adjustment", starter(4, 2, 28), 91},
      {"strikeout pitcher of an unknown season", unknownSeason, 90},
      {"aged 30", starter(1, 1, 30), 90},
      {"aged 40", starter(1, 1, 40), 87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Speed(c.player), c.expected);
  }
}

TEST_F(GamedayVelocity, HardThrowersTableThenEraAndAgeLimits) {
  // The key is in capitals, yet both spellings of the name below find it; the specialty pitch
  // lookup, in contrast, tells letter case apart.
  const std::vector<HardThrowerRow> table = {{"FAST,FRED", 100}};
  struct Case {
    int year, age, expected;
  };
  // The table's 100 is not final. A 1955 season brings it down to 94, and to 93 at age 30; in 2010
  // it stands at 28 but drops to 96 at 36 and 95 at 40.
  const Case cases[] = {{1955, 28, 94}, {1955, 30, 93}, {2010, 28, 100}, {2010, 40, 95}, {2010, 36, 96}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.year << ", aged " << c.age);
    PlayerRecord r = Named(Pitcher(30, 30, 600, c.year), "Fast", "Fred");
    r.Age = static_cast<std::uint8_t>(c.age);
    EXPECT_EQ(Speed(r, table), c.expected);
  }
  PlayerRecord lower = Named(Pitcher(30, 30, 600, 2010), "fast", "fred");  // any letter case
  EXPECT_EQ(Speed(lower, table), 100);
  // Having no real games comes before the table: he gets 75 although his name is listed at 100.
  PlayerRecord idle = Named(Pitcher(0, 0, 0, 2010), "Fast", "Fred");
  EXPECT_EQ(Speed(idle, table), 75);
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  // Binary mode keeps the line ends exactly as given, so the reader meets both CRLF and plain LF
  // on any platform.
  std::ofstream out(file, std::ios::binary);
  out << text;
}

TEST(GamedayPitcherTables, ReadFromTheProgramFolder) {
  test::TestProgram t;
  Program& p = t.p();
  WriteFile(p.folders.ProgramFolder / "Pitch-Repertoire.txt",
            "# specialty pitches\r\nDoe,John|slider\r\n\r\nbad line\r\n"
            "Low,Lou|KNUCKLE|19x9\r\nRoe,Rick|CUTTER|1969\r\n");
  WriteFile(p.folders.ProgramFolder / "hard-throwers.txt", "doe,john|97\nRoe,Rick|fast\n");
  LoadPitcherNameTables(p);
  // Two rows remain. The remark, the blank line, the line without bars and the one whose year is
  // not a number are dropped, while a row without a year is accepted.
  ASSERT_EQ(p.working->PitchRepertoireTable.size(), 2u);
  EXPECT_EQ(p.working->PitchRepertoireTable[0].PitchName, "SLIDER");
  EXPECT_EQ(p.working->PitchRepertoireTable[1].FromYear, 1969);
  // A speed that is not a number drops its row, so only the first line is kept, with its key
  // turned into capitals.
  ASSERT_EQ(p.working->HardThrowerTable.size(), 1u);
  EXPECT_EQ(p.working->HardThrowerTable[0].Key, "DOE,JOHN");

  test::PutInSlot(p, 1, 2, Named(Pitcher(30, 30, 600, 2010), "Doe", "John"));
  SetPitchRepertoire(p, 1, 2);
  SetPitcherVelocity(p, 1, 2);
  EXPECT_EQ(p.working->PlayerTable[1][2].SpecialtyPitch, 105);
  EXPECT_EQ(p.working->PlayerTable[1][2].FastballSpeed, 97);
}

TEST(GamedayPitcherTables, MissingFilesGiveTheDefaults) {
  test::TestProgram t;
  Program& p = t.p();
  test::PutInSlot(p, 3, 1, Named(Pitcher(30, 30, 600, 2010), "Doe", "John"));
  // Nothing has loaded the tables yet, so their first use does it. Missing files leave them empty
  // but still count as loaded.
  SetPitchRepertoire(p, 3, 1);
  SetPitcherVelocity(p, 3, 1);
  EXPECT_TRUE(p.working->PitcherNameTablesLoaded);
  EXPECT_TRUE(p.working->PitchRepertoireTable.empty());
  EXPECT_EQ(p.working->PlayerTable[3][1].SpecialtyPitch, 100);
  EXPECT_EQ(p.working->PlayerTable[3][1].FastballSpeed, 91);  // no era row: the era base
}

}  // namespace
}  // namespace bb
