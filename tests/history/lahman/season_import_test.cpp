// The historical season import over small synthetic tables: how the tables are read
// and checked, and what one season built from them holds.
#include "support/test_paths.h"
#include "history/lahman/season_import.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <cmath>

#include <gtest/gtest.h>

#include "history/lahman/lahman_tables.h"
#include "history/lahman/retrosheet_game_log.h"
#include "history/lahman/retrosheet_schedule.h"
#include "history/manager_defaults_tool.h"
#include "platform/bytes/bytes.h"
#include "platform/locks/file_lock.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "engine/ratings/rating_frame.h"
#include "store/catalog/era_table.h"
#include "store/league/league_switch.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "platform/desktop/colour_contrast.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/other_copy.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

using Items = std::map<int, std::string>;

// One record of n items; the items named (numbered from 1) get their text, the others
// stay empty. Text with a comma is quoted.
std::string Record(int n, const Items& set, const char* lineEnd = "\n") {
  std::string s;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) s += ',';
    auto it = set.find(i);
    if (it == set.end()) continue;
    s += it->second.find(',') != std::string::npos ? "\"" + it->second + "\"" : it->second;
  }
  return s + lineEnd;
}

std::string WithoutSeparator(const fs::path& folder) {
  std::string s = folder.string();
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

std::string Header(int n) {
  Items names;
  for (int i = 1; i <= n; ++i) names[i] = "c" + std::to_string(i);
  return Record(n, names);
}

void Write(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

// A season of the 1882 American Association with two teams: "AAA" (park "Grand Park",
// 80 games) and "BBB" (no park name). Rows of another league, of the league code in
// lower case and of another season are there to be left out.
struct SyntheticTables {
  std::string teams, people, batting, pitching, fielding, schedule;

  SyntheticTables() {
    auto team = [](const std::string& year, const std::string& league, const std::string& id, int wins,
                   const std::string& name, const std::string& park) {
      return Record(48, {{1, year}, {2, league}, {3, id}, {9, std::to_string(wins)}, {10, "30"}, {41, name},
                         {42, park}, {48, id.substr(0, 2) + "R"}});
    };
    teams = Header(48) + team("1882", "AA", "AAA", 50, "Alpha, the Club", "Grand Park") +
            team("1882", "NL", "NNN", 40, "Other League", "Grand Park") +
            team("1882", "aa", "LOW", 40, "Lower Case", "") + team("1883", "AA", "AAA", 45, "Alpha", "Grand Park") +
            team("1882", "AA", "BBB", 30, "New Brooklyn Beta Base Ball Club", "");
    auto person = [](const std::string& id, const std::string& birth, const std::string& first,
                     const std::string& last, const std::string& bats, const std::string& throws) {
      return Record(24, {{1, id}, {2, birth}, {14, first}, {15, last}, {19, bats}, {20, throws}});
    };
    people = Header(24) + person("smith01", "1855", "John", "Smith", "R", "R") +
             person("jones01", "1860", "Bill", "Jones", "B", "R") +
             person("lefty01", "1870", "Lefty", "Unknown", "", "") +
             person("outer01", "", "Otto", "Fieldsworth-Longname", "L", "L") +
             person("brown01", "1858", "Jos\xC3\xA9", "Brown", "R", "R") +
             person("pitch01", "1857", "Pete", "Hurler", "R", "L");
    auto bat = [](const std::string& id, const std::string& team, int games, int ab, int hits, int so,
                  const std::string& year = "1882") {
      return Record(22, {{1, id}, {2, year}, {3, "1"}, {4, team}, {5, "AA"}, {6, std::to_string(games)},
                         {7, std::to_string(ab)}, {8, "20"}, {9, std::to_string(hits)}, {10, "10"}, {11, "3"},
                         {12, "1"}, {13, "25"}, {14, "12"}, {16, "15"}, {17, std::to_string(so)}});
    };
    batting = Header(22) + bat("smith01", "AAA", 40, 160, 45, 0) + bat("jones01", "AAA", 78, 330, 95, 0) +
              bat("lefty01", "AAA", 60, 240, 60, 0) + bat("outer01", "AAA", 62, 250, 70, 0) +
              bat("smith01", "AAA", 20, 80, 20, 0) + bat("brown01", "BBB", 70, 290, 80, 0) +
              bat("smith01", "AAA", 30, 100, 25, 0, "1883");
    auto pit = [](const std::string& id, const std::string& team, int outs, int hits, int bf) {
      return Record(30, {{1, id}, {2, "1882"}, {3, "1"}, {4, team}, {5, "AA"}, {6, "10"}, {7, "8"}, {8, "20"},
                         {9, "18"}, {10, "17"}, {13, std::to_string(outs)}, {14, std::to_string(hits)},
                         {15, "60"}, {17, "30"}, {18, "40"}, {25, std::to_string(bf)}, {27, "90"}});
    };
    pitching = Header(30) + pit("smith01", "AAA", 300, 120, 0) + pit("pitch01", "AAA", 400, 150, 620) +
               pit("lefty01", "BBB", 200, 90, 0);
    auto field = [](const std::string& id, const std::string& team, const std::string& pos, int games, int po,
                    int a, int pb = 0) {
      return Record(18, {{1, id}, {2, "1882"}, {3, "1"}, {4, team}, {5, "AA"}, {6, pos}, {7, std::to_string(games)},
                         {10, std::to_string(po)}, {11, std::to_string(a)}, {12, "4"}, {13, "2"},
                         {14, std::to_string(pb)}});
    };
    fielding = Header(18) + field("outer01", "AAA", "OF", 60, 120, 6) + field("jones01", "AAA", "2B", 31, 70, 90) +
               field("jones01", "AAA", "2B", 35, 80, 95) + field("smith01", "AAA", "C", 40, 200, 40, 25) +
               field("smith01", "AAA", "DH", 9, 0, 0) + field("brown01", "BBB", "SS", 70, 150, 200);
    auto game = [](const std::string& date, const std::string& number, const std::string& visitor,
                   const std::string& home, const std::string& league, const std::string& note = "") {
      return "\"" + date + "\",\"" + number + "\",\"Mon\",\"" + visitor + "\",\"" + league + "\",1,\"" + home +
             "\",\"" + league + "\",1,\"D\",\"" + note + "\",\"\"\r\n";
    };
    schedule = game("18820502", "0", "AAA", "BBB", "AA") + game("18820503", "1", "BBB", "AAA", "AA") +
               game("18820503", "2", "BBB", "AAA", "AA", "Schedule mixup (both sites, same day)") +
               game("18820504", "0", "NNN", "AAA", "NL") + game("18820505", "0", "AAA", "ZZZ", "AA");
  }

  void WriteTo(const fs::path& lahman, const fs::path& schedules) const {
    fs::create_directories(lahman);
    fs::create_directories(schedules);
    Write(lahman / "Teams.csv", teams);
    Write(lahman / "People.csv", people);
    Write(lahman / "Batting.csv", batting);
    Write(lahman / "Pitching.csv", pitching);
    Write(lahman / "Fielding.csv", fielding);
    Write(schedules / "1882SKED.TXT", schedule);
  }
};

constexpr LahmanSeason kTestSeason{"AmericanAssociation", "American Association", "AA", 3, 1882};

class SeasonImport : public ::testing::Test {
 public:
  void SetUp() override {
    Program& p = t.p();
    ASSERT_TRUE(test::LoadFixtureEraTable(p, (bb::test::ProgramFolder() / kEraFileName).string()));
    // A small park catalogue: the same name twice in different letter case, and an
    // entry without a name.
    p.catalog->BallparkTable.assign(kParkCount + 1, BallparkRecord{});
    p.catalog->BallparkTable[5].ParkName = "grand park";
    p.catalog->BallparkTable[9].ParkName = "GRAND PARK   ";
    p.catalog->BallparkTable[5].ParkCity = p.catalog->BallparkTable[9].ParkCity = "Alpha";
    p.catalog->BallparkTable[12].ParkName = "Beta Oval";
    p.catalog->BallparkTable[12].ParkCity = "New Brooklyn";
    folders = {t.root() / "lahman", t.root() / "schedules"};
  }

  SeasonImportResult Import(ExistingSeasons existing = ExistingSeasons::Refuse) {
    tables.WriteTo(folders.lahman, folders.schedules);
    return ImportLahmanSeasons(t.p(), folders, {kTestSeason}, existing);
  }

  fs::path SeasonFolder() { return t.p().DataRoot() / "Seasons" / "ZT1882AmericanAssociation"; }

  // Loads a team of the built season into slot 1; its players by last name.
  std::map<std::string, std::vector<PlayerRecord>> LoadTeamPlayers(int team) {
    Program& p = t.p();
    WorkingSet& w = *p.working;
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    LoadTeam(p);
    std::map<std::string, std::vector<PlayerRecord>> byName;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(k)];
      if (r.PlayerTeamNumber == team) byName[Trim(r.LastName)].push_back(r);
    }
    return byName;
  }

  test::TestProgram t;
  SeasonImportFolders folders;
  SyntheticTables tables;
};

TEST(LahmanTables, ItemsMayBeQuotedAndLinesEndEitherWay) {
  test::TempDir dir;
  Write(dir.path() / "Teams.csv", Header(48) + Record(48, {{1, "1882"}, {2, "AA"}, {3, "AAA"}, {41, "Alpha, the Club"}},
                                                      "\r\n") +
                                       Record(48, {{1, "1883"}, {2, "AA"}, {3, "BBB"}, {42, "Park"}}));
  std::vector<LahmanTeamRow> rows;
  std::string problem;
  ASSERT_TRUE(ReadLahmanTeams(dir.path() / "teams.csv", rows, &problem)) << problem;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "Alpha, the Club");
  EXPECT_EQ(rows[1].year, 1883);
  EXPECT_EQ(rows[1].park, "Park");
}

TEST(LahmanTables, ALineOfAnotherLengthIsRefused) {
  test::TempDir dir;
  // A people table that still carries a leading row number: 25 items a line.
  Write(dir.path() / "People.csv", Header(25) + Record(25, {{1, "1"}, {2, "smith01"}}));
  std::vector<LahmanPersonRow> people;
  std::string problem;
  EXPECT_FALSE(ReadLahmanPeople(dir.path() / "people.csv", people, &problem));
  EXPECT_NE(problem.find("the header does not hold exactly 24 items"), std::string::npos) << problem;
  // A good header and one short row.
  Write(dir.path() / "People.csv", Header(24) + Record(24, {{1, "a"}}) + Record(23, {{1, "b"}}) + Record(24, {{1, "c"}}));
  EXPECT_FALSE(ReadLahmanPeople(dir.path() / "people.csv", people, &problem));
  EXPECT_NE(problem.find("record 2 does not hold exactly 24 items"), std::string::npos) << problem;
  EXPECT_FALSE(ReadLahmanPeople(dir.path() / "missing.csv", people, &problem));
  EXPECT_NE(problem.find("cannot be read"), std::string::npos) << problem;
}

// One game-log line: the date, game of the day, clubs and leagues, day or night, each
// side's starting pitcher and (when given) its starters; every other item blank or 0.
std::string LoggedGame(const std::string& date, const std::string& ofDay, const std::string& visitor,
                       const std::string& home, const std::string& league, const std::string& dayNight = "D",
                       const std::vector<std::string>& visitorStarters = {},
                       const std::array<std::string, 2>& pitchers = {}, const std::string& park = "") {
  std::vector<std::string> items(162);
  for (std::size_t n = 1; n <= 161; ++n) items[n] = "\"\"";
  auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
  items[1] = quoted(date);
  items[2] = quoted(ofDay);
  items[4] = quoted(visitor);
  items[5] = items[8] = quoted(league);
  items[7] = quoted(home);
  items[6] = items[9] = "1";
  items[10] = "3";
  items[11] = "4";
  items[12] = "54";
  items[13] = quoted(dayNight);
  items[17] = quoted(park);
  items[102] = quoted(pitchers[0].empty() ? visitor + "p1" : pitchers[0]);
  items[104] = quoted(pitchers[1].empty() ? home + "p1" : pitchers[1]);
  for (std::size_t n = 0; n < visitorStarters.size() && n < 9; ++n) items[106 + 3 * n] = quoted(visitorStarters[n]);
  std::string line = items[1];
  for (std::size_t n = 2; n <= 161; ++n) line += "," + items[n];
  return line + "\r\n";
}

TEST(RetrosheetSchedule, GamesWithQuotedCommasAndHeaders) {
  test::TempDir dir;
  const std::string text =
      "date,number\n"
      "\"18840501\",\"2\",\"Thu\",\"AAA\",\"AA\",12,\"BBB\",\"AA\",12,\"D\",\"Rain, then darkness\",\"18840502\"\n"
      "\"18840502\",\"0\",\"Fri\",\"CCC\",\"UA\",13,\"DDD\",\"UA\",13,\"D\",\"\",\"\"";
  Write(dir.path() / "1884SKED.TXT", text);
  std::vector<RetrosheetGame> games;
  std::string problem;
  ASSERT_TRUE(ReadRetrosheetSchedule(dir.path() / "1884SKED.TXT", games, &problem)) << problem;
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].month, 5);
  EXPECT_EQ(games[0].day, 1);
  EXPECT_EQ(games[0].gameNumber, 2);
  EXPECT_EQ(games[0].home, "BBB");
  EXPECT_EQ(games[1].visitorLeague, "UA");
  // A game cut short is refused.
  Write(dir.path() / "1884SKED.TXT", "\"18840501\",\"0\",\"Thu\",\"AAA\"\n");
  EXPECT_FALSE(ReadRetrosheetSchedule(dir.path() / "1884SKED.TXT", games, &problem));
  EXPECT_NE(problem.find("12 items"), std::string::npos) << problem;
}

TEST_F(SeasonImport, BuildsTheTeamsOfTheSeasonInTableOrder) {
  SeasonImportResult r = Import();
  ASSERT_TRUE(r.ok) << r.problem;
  ASSERT_EQ(r.seasons.size(), 1u);
  EXPECT_EQ(r.seasons[0].teams, 2);
  EXPECT_EQ(r.seasons[0].folder, fs::path(SeasonFolder().string() + "/"));
  Program& p = t.p();
  EXPECT_EQ(fs::path(p.folders.ActiveLeagueFolder), r.seasons[0].folder);
  const TeamRecord& alpha = p.directory->TeamTable[1];
  const TeamRecord& beta = p.directory->TeamTable[2];
  // The nickname is the name after the city; the table's id stays the club's key.
  EXPECT_EQ(Trim(alpha.TeamNickname), "the Club");
  EXPECT_EQ(Trim(beta.TeamNickname), "Beta Base Ball");  // cut to its 15 characters
  // The city is the city: the words of the name that say its park's city, or another
  // city the parks know.
  EXPECT_EQ(Trim(alpha.TeamCity), "Alpha");
  EXPECT_EQ(Trim(beta.TeamCity), "New Brooklyn");
  EXPECT_EQ(alpha.TeamAbbreviation, "AAR");
  EXPECT_EQ(alpha.RealWins, 50);
  EXPECT_EQ(alpha.TeamSeasonYear, 1882);
  EXPECT_EQ(alpha.TeamLeagueNumber, 3);
  // The last park of that name, whatever its letter case; no name keeps park 1 even
  // though the catalogue has unnamed entries.
  EXPECT_EQ(alpha.TeamHomeParkNumber, 9);
  EXPECT_EQ(beta.TeamHomeParkNumber, 1);
  EXPECT_EQ(p.directory->TeamTable[3].TeamInUse, 0);  // the other league, lower case, other season
}

// With the park table beside the other tables, a club's park is found by any of its
// park's names and kept to the club's city when parks of several cities share the
// name; a name of several cities none of which is the club's finds no park.
TEST_F(SeasonImport, TheParkTableNamesTheClubsParkInItsOwnCity) {
  Program& p = t.p();
  auto& parks = p.catalog->BallparkTable;
  for (int n : {5, 9, 12}) parks[static_cast<std::size_t>(n)] = BallparkRecord{};
  auto park = [&](int n, const char* name, const char* city, const char* key) {
    BallparkRecord& r = parks[static_cast<std::size_t>(n)];
    r.ParkName = name;
    r.ParkCity = city;
    r.ParkSourceId = key;
    r.ParkFirstYear = 1880;
    r.ParkLastYear = 1890;
  };
  park(20, "Grand Grounds", "Alpha", "ALP01");
  park(21, "Grand Park", "Elsewhere", "ELS01");
  park(22, "Grand Park", "Alpha", "ALP02");
  park(23, "Grand Park", "Alpha", "ALP03");
  parks[23].ParkFirstYear = 1885;
  park(30, "Union Field", "Gamma", "GAM01");
  park(31, "Union Field", "Delta", "DEL01");
  tables.teams = Header(48) +
                 Record(48, {{1, "1882"}, {2, "AA"}, {3, "AAA"}, {9, "50"}, {10, "30"}, {41, "Alpha, the Club"},
                             {42, "Grand Park I"}, {48, "AAR"}}) +
                 Record(48, {{1, "1882"}, {2, "AA"}, {3, "BBB"}, {9, "30"}, {10, "50"},
                             {41, "New Brooklyn Beta Base Ball Club"}, {42, "Union Field"}, {48, "BBR"}});
  tables.WriteTo(folders.lahman, folders.schedules);
  Write(folders.lahman / "Parks.csv",
        "park.key,park.name,park.alias,city,state,country\n"
        "ALP01,Grand Grounds,Grand Park; Alpha Field,Alpha,AA,US\n"
        "ALP02,Grand Park,,Alpha,AA,US\nALP03,Grand Park,,Alpha,AA,US\nELS01,Grand Park,,Elsewhere,EE,US\n"
        "GAM01,Union Field,,Gamma,GG,US\nDEL01,Union Field,,Delta,DD,US\nBRK01,Brook Lot,,New Brooklyn,NB,US\n");
  SeasonImportResult r = ImportLahmanSeasons(p, folders, {kTestSeason}, ExistingSeasons::Refuse);
  ASSERT_TRUE(r.ok) << r.problem;
  const TeamRecord& alpha = p.directory->TeamTable[1];
  const TeamRecord& beta = p.directory->TeamTable[2];
  // "Grand Park I" is Grand Park, a name of four parks (one of them by another name
  // of it): of those in Alpha in use in 1882, the last.
  EXPECT_EQ(alpha.TeamHomeParkNumber, 22);
  EXPECT_EQ(Trim(alpha.TeamCity), "Alpha");
  // Union Field is in Gamma and in Delta, and the club is of neither.
  EXPECT_EQ(beta.TeamHomeParkNumber, 1);
  EXPECT_EQ(Trim(beta.TeamCity), "New Brooklyn");
}

// The clubs' colours read on the game screen, the home pair and the road pair.
TEST_F(SeasonImport, BothColourPairsOfEveryClubAreReadable) {
  ASSERT_TRUE(Import().ok);
  Program& p = t.p();
  for (int team : {1, 2}) {
    LoadTeamPlayers(team);
    const TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    EXPECT_GE(ColourContrast(r.HomeBackColor, r.HomeForeColor), kReadableContrast) << team;
    EXPECT_GE(ColourContrast(r.RoadBackColor, r.RoadForeColor), kReadableContrast) << team;
  }
}

TEST_F(SeasonImport, PlayersComeFromBattingRowsAndPitchersWithoutOne) {
  ASSERT_TRUE(Import().ok);
  auto alpha = LoadTeamPlayers(1);
  // Two batting rows of the same team: two players; the pitching row joins the later.
  ASSERT_EQ(alpha["Smith"].size(), 2u);
  EXPECT_EQ(alpha["Smith"][0].CombinedBattingLine.AtBats, 160);
  EXPECT_EQ(alpha["Smith"][1].CombinedBattingLine.AtBats, 80);
  EXPECT_EQ(alpha["Smith"][0].PitchingTotals[0].OutsPitched, 0);
  EXPECT_EQ(alpha["Smith"][1].PitchingTotals[0].OutsPitched, 300);
  EXPECT_EQ(alpha["Smith"][1].ListWithPitchers, 1);
  EXPECT_EQ(alpha["Smith"][1].CombinedPitchingLine.AtBats, 397);  // 120 + 100 x 2.77
  EXPECT_EQ(alpha["Smith"][0].Age, 27);
  // A catcher's passed balls from his catcher row; a position code not known is passed over.
  EXPECT_EQ(alpha["Smith"][0].PassedBalls[0], 25);
  EXPECT_EQ(RealFielding(alpha["Smith"][0], 2).GamesAtPosition, 40);
  // A pitcher without a batting row comes after every batter.
  ASSERT_EQ(alpha["Hurler"].size(), 1u);
  EXPECT_GT(alpha["Hurler"][0].PlayerRecordNumber, alpha["Fieldsworth-Lon"].at(0).PlayerRecordNumber);
  EXPECT_EQ(alpha["Hurler"][0].CombinedPitchingLine.AtBats, 620 - 30);
  EXPECT_EQ(alpha["Hurler"][0].Throws, 'L');
  // "B" is stored as a switch hitter; a later row of the same position replaces the earlier.
  EXPECT_EQ(alpha["Jones"].at(0).Bats, 'S');
  EXPECT_EQ(RealFielding(alpha["Jones"][0], 4).GamesAtPosition, 35);
  // Names are cut to their field after the conversion to the record's character set.
  auto beta = LoadTeamPlayers(2);
  ASSERT_EQ(beta["Brown"].size(), 1u);
  EXPECT_EQ(beta["Brown"][0].FirstName.substr(0, 4), "Jos\xE9");
  EXPECT_EQ(beta["Brown"][0].StatParkNumber, 1);
  EXPECT_EQ(alpha["Fieldsworth-Lon"].at(0).Age, 0);  // no birth year
}

// The pitching table has no doubles or triples allowed: a pitcher gets the league's
// share of them among his hits, and his ground-ball type is measured against his own
// league's season, so an ordinary pitcher of the 1880s is no extreme ground-ball one.
TEST_F(SeasonImport, PitchersGiveUpTheLeaguesShareOfLongHits) {
  const EraRecord before = t.p().era->EraTable(3, 1882);
  ASSERT_GT(before.EraHits, 0);
  ASSERT_TRUE(Import().ok);
  auto alpha = LoadTeamPlayers(1);
  const PlayerRecord& hurler = alpha["Hurler"].at(0);
  const StatLine& c = hurler.CombinedPitchingLine;
  EXPECT_EQ(c.BaseHits, 150);
  EXPECT_EQ(c.Doubles, RoundHalfEven(150 * before.EraDoubles / before.EraHits));
  EXPECT_EQ(c.Triples, RoundHalfEven(150 * before.EraTriples / before.EraHits));
  EXPECT_GT(c.Doubles, 0);
  EXPECT_EQ(RealPitching(hurler, 1).Doubles + RealPitching(hurler, 2).Doubles, c.Doubles);
  // No home runs allowed and the league's doubles: at most a mild ground-ball type.
  EXPECT_GE(hurler.PitcherType, 103);
}

TEST_F(SeasonImport, UnknownHandsGetTheirOwnSharesAndShortSeasonsTheirOutfield) {
  ASSERT_TRUE(Import().ok);
  auto alpha = LoadTeamPlayers(1);
  const PlayerRecord& lefty = alpha["Unknown"].at(0);
  // s = 0.26 of 240 at-bats, t = 0.264 of 60 hits, each to the nearest count (62.4, 15.84).
  EXPECT_EQ(RealBatting(lefty, 1).AtBats, 62);
  EXPECT_EQ(RealBatting(lefty, 1).BaseHits, 16);
  // His pitching (for the other team) is split 0.3 / 0.3 after a left-hander's.
  auto beta = LoadTeamPlayers(2);
  const PlayerRecord& pitcher = beta["Unknown"].at(0);
  EXPECT_EQ(RealPitching(pitcher, 1).AtBats, static_cast<int>(std::floor(pitcher.CombinedPitchingLine.AtBats * 0.3 + 0.5)));
  EXPECT_EQ(RealPitching(pitcher, 1).BaseHits, 27);
  // Sixty outfield games of an eighty-game season: twenty in each field.
  const PlayerRecord& outer = alpha["Fieldsworth-Lon"].at(0);
  EXPECT_EQ(RealFielding(outer, 7).GamesAtPosition, 20);
  EXPECT_EQ(RealFielding(outer, 8).GamesAtPosition, 20);
  EXPECT_EQ(RealFielding(outer, 9).GamesAtPosition, 20);
  // The averages count him, so his centre-field range is measured against the league's
  // chances there (his own) instead of the stand-in average that leaves him at the floor.
  EXPECT_GT(outer.FieldingRange[7], 3);

  // With the appearances table his games are those it gives each field (45 in left and
  // 15 in right of his 60), and his 120 putouts follow them.
  Write(folders.lahman / "Appearances.csv",
        Header(21) + Record(21, {{1, "1882"}, {2, "AAA"}, {3, "AA"}, {4, "outer01"}, {15, "45"}, {16, "0"}, {17, "15"}}) +
            Record(21, {{1, "1883"}, {2, "AAA"}, {3, "AA"}, {4, "outer01"}, {15, "0"}, {16, "60"}, {17, "0"}}));
  ASSERT_TRUE(Import(ExistingSeasons::Replace).ok);
  const PlayerRecord fields = LoadTeamPlayers(1)["Fieldsworth-Lon"].at(0);
  EXPECT_EQ(RealFielding(fields, 7).GamesAtPosition, 45);
  EXPECT_EQ(RealFielding(fields, 8).GamesAtPosition, 0);
  EXPECT_EQ(RealFielding(fields, 9).GamesAtPosition, 15);
  EXPECT_EQ(RealFielding(fields, 7).Putouts, 90);
  EXPECT_EQ(RealFielding(fields, 9).Putouts, 30);
  // An appearances table of another layout stops the import before anything is written.
  Write(folders.lahman / "Appearances.csv", "yearID,teamID\n1882,AAA\n");
  SeasonImportResult refused = Import(ExistingSeasons::Replace);
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.problem.find("Appearances"), std::string::npos) << refused.problem;
}

TEST_F(SeasonImport, TheScheduleKeepsTheSeasonsGamesAndTheirNumbers) {
  SeasonImportResult r = Import();
  ASSERT_TRUE(r.ok) << r.problem;
  EXPECT_EQ(r.seasons.at(0).games, 3);
  Program& p = t.p();
  ReloadLeague(p);
  const CalendarState& c = *p.calendar;
  // The other league's game and the game with a team of no season are left out.
  ASSERT_EQ(c.ScheduledGameCount, 3);
  const auto& g = c.ScheduleTable;
  EXPECT_EQ(g[1].GameTeamNumbers[1], 1);
  EXPECT_EQ(g[1].GameTeamNumbers[2], 2);
  EXPECT_EQ(g[1].ScheduledMonth, 5);
  EXPECT_EQ(g[1].ScheduledDay, 2);
  EXPECT_EQ(g[2].GameNumberOfDay, 1);
  EXPECT_EQ(g[3].GameNumberOfDay, 2);  // survives the schedule load
  EXPECT_EQ(g[3].GameParkNumber, kHomeTeamPark);
  EXPECT_EQ(g[3].SideManagerKinds[1], 'C');
  EXPECT_EQ(g[3].ScheduledGameStatus, 'U');
}

// The game log is read game by game: the clubs, the day's game (a doubleheader of
// three clubs counts "A" and "B" as its first and second), day or night, the starting
// pitchers and the starters where the log holds them; a header is passed over and a
// game cut short refused.
TEST(RetrosheetGameLog, ReadsEachGameAsPlayed) {
  test::TempDir dir;
  Write(dir.path() / "gl1884.txt", "date,number\n" + LoggedGame("18840417", "0", "AAA", "BBB", "UA", "N", {"one", "two"}) +
                                       LoggedGame("18840418", "A", "CCC", "AAA", "UA") +
                                       LoggedGame("18840418", "B", "CCC", "BBB", "UA"));
  std::vector<RetrosheetLoggedGame> games;
  std::string problem;
  ASSERT_TRUE(ReadRetrosheetGameLog(dir.path() / "GL1884.TXT", games, &problem)) << problem;
  ASSERT_EQ(games.size(), 3u);
  struct Case {
    int month, day, ofDay;
    const char *visitor, *home;
    char dayNight;
  } cases[] = {{4, 17, 0, "AAA", "BBB", 'N'}, {4, 18, 1, "CCC", "AAA", 'D'}, {4, 18, 2, "CCC", "BBB", 'D'}};
  for (std::size_t n = 0; n < 3; ++n) {
    const Case& c = cases[n];
    const RetrosheetLoggedGame& g = games[n];
    EXPECT_EQ(g.game.month, c.month) << n;
    EXPECT_EQ(g.game.day, c.day) << n;
    EXPECT_EQ(g.game.gameNumber, c.ofDay) << n;
    EXPECT_EQ(g.game.visitor, c.visitor) << n;
    EXPECT_EQ(g.game.home, c.home) << n;
    EXPECT_EQ(g.game.homeLeague, "UA") << n;
    EXPECT_EQ(g.dayNight, c.dayNight) << n;
    EXPECT_EQ(g.startingPitcher[1], std::string(c.home) + "p1") << n;
  }
  EXPECT_EQ(games[0].starters[0][0], "one");
  EXPECT_EQ(games[0].starters[0][1], "two");
  EXPECT_EQ(games[0].starters[0][2], "");
  EXPECT_EQ(ScheduleOfLoggedGames(games).size(), 3u);
  // The log is found beside the schedules, in their folder's sibling "gamelogs".
  fs::create_directories(dir.path() / "schedules");
  EXPECT_TRUE(GameLogFileOf(dir.path() / "schedules", 1884).empty());
  fs::create_directories(dir.path() / "gamelogs");
  fs::rename(dir.path() / "gl1884.txt", dir.path() / "gamelogs" / "gl1884.txt");
  EXPECT_EQ(GameLogFileOf(dir.path() / "schedules", 1884), dir.path() / "gamelogs" / "gl1884.txt");
  // A game cut short is refused.
  Write(dir.path() / "gl1885.txt", "\"18850501\",\"0\",\"Thu\",\"AAA\"\n");
  EXPECT_FALSE(ReadRetrosheetGameLog(dir.path() / "gl1885.txt", games, &problem));
  EXPECT_NE(problem.find("161 items"), std::string::npos) << problem;
}

// A season whose game log is at hand is scheduled as it was played: a club that
// folded plays only the games it played, the club that took its place the games it
// played, whatever the planned schedule held.
TEST_F(SeasonImport, ASeasonWithAGameLogIsScheduledAsPlayed) {
  // "CCC" joined the season when "BBB" folded; the planned schedule knows only BBB. The
  // teams table names no park of Gamma's: the log's park is its home (GAM01 twice, its
  // other park once), where the catalogue has it.
  tables.teams += Record(48, {{1, "1882"}, {2, "AA"}, {3, "CCC"}, {9, "10"}, {10, "12"}, {41, "Gamma"}, {48, "CCR"}});
  auto& parks = t.p().catalog->BallparkTable;
  parks[30].ParkName = "Gamma Grounds";
  parks[30].ParkSourceId = "GAM01";
  parks[31].ParkName = "Gamma Lot";
  parks[31].ParkSourceId = "GAM02";
  fs::create_directories(folders.schedules);
  fs::create_directories(folders.schedules.parent_path() / "gamelogs");
  Write(folders.schedules.parent_path() / "gamelogs" / "gl1882.txt",
        LoggedGame("18820502", "0", "AAA", "BBB", "AA", "N") + LoggedGame("18820504", "0", "NNN", "AAA", "NL") +
            LoggedGame("18820710", "1", "CCC", "AAA", "AA", "D", {}, {}, "GAM01") +
            LoggedGame("18820710", "2", "CCC", "AAA", "AA") +
            LoggedGame("18820712", "0", "AAA", "CCR", "AA", "D", {}, {}, "GAM02") +
            LoggedGame("18820713", "0", "AAA", "CCC", "AA", "D", {}, {}, "gam01") +
            LoggedGame("18820714", "0", "AAA", "CCC", "AA", "D", {}, {}, "GAM01"));
  SeasonImportResult r = Import();
  ASSERT_TRUE(r.ok) << r.problem;
  EXPECT_EQ(r.seasons.at(0).games, 6);
  Program& p = t.p();
  ReloadLeague(p);
  // A log of the starting pitchers alone dates no regular: the season plays with
  // multi-game injuries.
  EXPECT_EQ(p.rules->LeagueRules.UseTransactionDates, 1);
  EXPECT_EQ(p.rules->LeagueRules.MultiGameInjuries, 'Y');
  const CalendarState& c = *p.calendar;
  ASSERT_EQ(c.ScheduledGameCount, 6);
  EXPECT_EQ(p.directory->TeamTable[3].TeamHomeParkNumber, 30);
  // Day and night as the log has them.
  EXPECT_EQ(c.ScheduleTable[1].DayNightFlag, 'N');
  EXPECT_EQ(c.ScheduleTable[2].DayNightFlag, 'D');
  std::map<int, int> gamesOf;
  for (int i = 1; i <= c.ScheduledGameCount; ++i)
    for (int side = 1; side <= 2; ++side) ++gamesOf[c.ScheduleTable[static_cast<std::size_t>(i)].GameTeamNumbers[side]];
  const int alpha = 1, beta = 2, gamma = 3;
  EXPECT_EQ(gamesOf[alpha], 6);
  EXPECT_EQ(gamesOf[beta], 1);  // the planned schedule gave it three
  EXPECT_EQ(gamesOf[gamma], 5);  // the planned schedule gave it none
  EXPECT_EQ(c.ScheduleTable[2].ScheduledMonth, 7);
  EXPECT_EQ(c.ScheduleTable[2].GameNumberOfDay, 1);
  EXPECT_EQ(c.ScheduleTable[3].GameNumberOfDay, 2);
  // The last game names the home club by its Retrosheet code, as the logs do.
  EXPECT_EQ(c.ScheduleTable[4].GameTeamNumbers[2], gamma);
  // Without the log the planned schedule stands.
  fs::remove(folders.schedules.parent_path() / "gamelogs" / "gl1882.txt");
  r = Import(ExistingSeasons::Replace);
  ASSERT_TRUE(r.ok) << r.problem;
  EXPECT_EQ(r.seasons.at(0).games, 3);
}

// A season scheduled from its game log dates its players by it and turns the league's
// transaction dates on: a man runs from the first to the last day the log shows him
// playing for the club (starting on the mound, or in the starting nine where the log
// holds lineups), and a run of the club's games without him that his rate of playing
// does not explain is a time away; a pitcher of a club without lineups is dated only
// when his logged starts make up half his games; a man the log does not date with two
// stints shares the season between his clubs by his games, and one who came back to a
// club is one player of it, away while he was with the other; a man of one stint runs
// from his debut or to his last game where they fall in the season; the rest keep the
// whole season.
TEST_F(SeasonImport, APartSeasonPlayersWindowComesFromTheGameLog) {
  auto person = [](const std::string& id, const std::string& first, const std::string& last, const std::string& retro,
                   const std::string& debut = "1880-05-01", const std::string& finalGame = "1890-09-30") {
    return Record(24, {{1, id}, {2, "1858"}, {14, first}, {15, last}, {19, "R"}, {20, "R"}, {21, debut},
                       {22, finalGame}, {23, retro}});
  };
  tables.people = Header(24) + person("smith01", "John", "Smith", "smitj001") + person("jones01", "Bill", "Jones", "jonew001") +
                  person("lefty01", "Lefty", "Unknown", "leftu001") + person("outer01", "Otto", "Fieldsworth", "") +
                  person("brown01", "Jose", "Brown", "browj001") + person("pitch01", "Pete", "Hurler", "hurlp001") +
                  person("mover01", "Tom", "Mover", "") + person("back01", "Ben", "Back", "") +
                  person("gaper01", "Gus", "Gaps", "gapsg001") +
                  // One stint each, not in the log: the ends of their careers that fall in
                  // the season date them, the club's logged games bound them, and an end
                  // in another season leaves that side open.
                  person("rookie01", "Ray", "Rookie", "", "1882-06-05") +
                  person("leaver01", "Len", "Leaver", "", "1879-05-01", "6/8/1882") +
                  person("brief01", "Bo", "Brief", "", "6/3/1882", "1882-06-07") +
                  person("early01", "Ed", "Early", "", "1882-04-20", "1882-10-02") +
                  person("twice01", "Tad", "Twice", "", "1882-06-05") +
                  // Alpha's bench, there all season: enough men every day that no career
                  // window needs stretching.
                  person("bench01", "Al", "Benchone", "") + person("bench02", "Bo", "Benchtwo", "") +
                  person("bench03", "Cy", "Benchthree", "");
  // Mover: 30 games for Alpha, then 90 for Beta. Back: 30 for Alpha, 30 for Beta, 60
  // for Alpha again.
  auto stint = [](const std::string& id, const std::string& team, const std::string& number, const std::string& games,
                  const std::string& hits = "0") {
    return Record(22, {{1, id}, {2, "1882"}, {3, number}, {4, team}, {5, "AA"}, {6, games}, {7, "100"}, {9, hits}});
  };
  tables.batting += stint("mover01", "AAA", "1", "30") + stint("mover01", "BBB", "2", "90") +
                    stint("back01", "AAA", "1", "30", "20") + stint("back01", "BBB", "2", "30", "25") +
                    stint("back01", "AAA", "3", "60", "30") + stint("gaper01", "AAA", "1", "40") +
                    stint("rookie01", "AAA", "1", "8") + stint("leaver01", "AAA", "1", "7") +
                    stint("brief01", "AAA", "1", "4") + stint("early01", "AAA", "1", "9") +
                    // Two stints: his games share the season, whatever his debut.
                    stint("twice01", "AAA", "1", "30") + stint("twice01", "BBB", "2", "90") +
                    stint("bench01", "AAA", "1", "20") + stint("bench02", "AAA", "1", "20") +
                    stint("bench03", "AAA", "1", "20");
  tables.fielding += Record(18, {{1, "back01"}, {2, "1882"}, {3, "1"}, {4, "AAA"}, {5, "AA"}, {6, "2B"}, {7, "25"}}) +
                     Record(18, {{1, "back01"}, {2, "1882"}, {3, "3"}, {4, "AAA"}, {5, "AA"}, {6, "2B"}, {7, "50"}});
  std::string log;
  for (int day = 1; day <= 12; ++day) {
    const std::string date = "188206" + std::string(day < 10 ? "0" : "") + std::to_string(day);
    // Alpha's nine are in the log; Beta's are not, and Lefty starts one game of its twenty.
    // Gaps sits June 4 (one game, as a man who plays seven of twelve does) and June 6..9.
    const bool gaps = day <= 3 || day == 5 || day >= 10;
    log += LoggedGame(date, "0", "AAA", "BBB", "AA", "D", {"jonew001", gaps ? "gapsg001" : "nobody02"},
                      {"hurlp001", day == 5 ? "leftu001" : "nobody01"});
  }
  fs::create_directories(folders.schedules.parent_path() / "gamelogs");
  Write(folders.schedules.parent_path() / "gamelogs" / "gl1882.txt", log);
  SeasonImportResult r = Import();
  ASSERT_TRUE(r.ok) << r.problem;
  Program& p = t.p();
  ReloadLeague(p);
  EXPECT_EQ(p.rules->LeagueRules.UseTransactionDates, 1);
  // The log's lineups date the starters: their games missed are in their dates.
  EXPECT_EQ(p.rules->LeagueRules.MultiGameInjuries, 'N');
  auto alpha = LoadTeamPlayers(1);
  auto beta = LoadTeamPlayers(2);
  struct Case {
    const char* who;
    std::map<std::string, std::vector<PlayerRecord>>* team;
    int fromMonth, fromDay, toMonth, toDay;
    int awayFromDay, awayToDay;  // the June days of his one time away, 0 for none
  } cases[] = {{"Hurler", &alpha, 6, 1, 6, 12, 0, 0},   // twelve starts of twenty games
               {"Jones", &alpha, 6, 1, 6, 12, 0, 0},    // in the starting nine
               {"Gaps", &alpha, 6, 1, 6, 12, 6, 9},     // four games in a row away
               {"Fieldsworth", &alpha, 1, 1, 12, 31, 0, 0},  // the log does not know him
               {"Unknown", &beta, 1, 1, 12, 31, 0, 0},  // one start of twenty, no lineups
               // June 1..12: a quarter of the eleven days (3) with Alpha, the rest with Beta.
               {"Mover", &alpha, 6, 1, 6, 4, 0, 0},
               {"Mover", &beta, 6, 4, 6, 12, 0, 0},
               // A quarter of the days with Alpha (to June 4), a quarter with Beta (to June 7),
               // half with Alpha again: away between.
               {"Back", &alpha, 6, 1, 6, 12, 5, 6},
               {"Back", &beta, 6, 4, 6, 7, 0, 0},
               // From his first game in the majors, and on after the club's last game
               // (his career went on): the playoffs find him there.
               {"Rookie", &alpha, 6, 5, 12, 31, 0, 0},
               {"Leaver", &alpha, 1, 1, 6, 8, 0, 0},    // to his last, there from the start
               {"Brief", &alpha, 6, 3, 6, 7, 0, 0},     // both in the season
               {"Early", &alpha, 6, 1, 6, 12, 0, 0},    // both beyond the club's logged games
               {"Twice", &alpha, 6, 1, 6, 4, 0, 0}};
  for (const Case& c : cases) {
    ASSERT_EQ((*c.team)[c.who].size(), 1u) << c.who;
    const PlayerRecord& pr = (*c.team)[c.who].front();
    EXPECT_EQ(pr.AvailableFromMonth, c.fromMonth) << c.who;
    EXPECT_EQ(pr.AvailableFromDay, c.fromDay) << c.who;
    EXPECT_EQ(pr.AvailableToMonth, c.toMonth) << c.who;
    EXPECT_EQ(pr.AvailableToDay, c.toDay) << c.who;
    EXPECT_EQ(pr.InactiveStartMonth[0], c.awayFromDay == 0 ? 0 : 6) << c.who;
    EXPECT_EQ(pr.InactiveStartDay[0], c.awayFromDay) << c.who;
    EXPECT_EQ(pr.InactiveStopMonth[0], c.awayToDay == 0 ? 0 : 6) << c.who;
    EXPECT_EQ(pr.InactiveStopDay[0], c.awayToDay) << c.who;
    EXPECT_EQ(pr.InactiveStartMonth[1], 0) << c.who;
  }
  // The man who came back is one player of Alpha with both stints' lines and fielding.
  const PlayerRecord& back = alpha["Back"].front();
  EXPECT_EQ(back.BattingExtrasByKind[0].GamesPlayed, 90);
  EXPECT_EQ(back.CombinedBattingLine.AtBats, 200);
  EXPECT_EQ(back.CombinedBattingLine.BaseHits, 50);
  EXPECT_EQ(RealBatting(back, 1).AtBats + RealBatting(back, 2).AtBats, 200);
  EXPECT_EQ(RealFielding(back, 4).GamesAtPosition, 75);
  EXPECT_EQ(beta["Back"].front().CombinedBattingLine.BaseHits, 25);
  // Without the log the season keeps the transaction dates off.
  fs::remove(folders.schedules.parent_path() / "gamelogs" / "gl1882.txt");
  ASSERT_TRUE(Import(ExistingSeasons::Replace).ok);
  ReloadLeague(p);
  EXPECT_EQ(p.rules->LeagueRules.UseTransactionDates, 0);
  EXPECT_EQ(p.rules->LeagueRules.MultiGameInjuries, 'Y');
}

// The career dates a man of one stint runs by never leave his club without the men
// a game needs on a day it played: the man whose window ends nearest before such a
// day (or begins nearest after it) is stretched to it, one man a missing place.
TEST_F(SeasonImport, CareerDatesLeaveTheClubEnoughMenOnEveryDayItPlayed) {
  auto person = [](const std::string& id, const std::string& last, const std::string& debut,
                   const std::string& finalGame) {
    return Record(24, {{1, id}, {2, "1858"}, {14, "Al"}, {15, last}, {19, "R"}, {20, "R"}, {21, debut},
                       {22, finalGame}});
  };
  auto stint = [](const std::string& id, const std::string& team) {
    return Record(22, {{1, id}, {2, "1882"}, {3, "1"}, {4, team}, {5, "AA"}, {6, "30"}, {7, "100"}, {9, "25"}});
  };
  tables.people = Header(24);
  tables.batting = Header(22);
  const char* const allSeason[] = {"Ann", "Bee", "Cee", "Dee", "Eve", "Fay", "Gus", "Hal"};
  for (const char* name : allSeason) {
    const std::string id = std::string(name) + "01";
    tables.people += person(id, name, "1879-05-01", "1889-09-30");
    tables.batting += stint(id, "AAA");
  }
  // Eight men all season and three dated by their careers: two of them leave before
  // the last days and one comes only for them, so June 10..12 would have nine men.
  tables.people += person("ender01", "Ender", "1879-05-01", "1882-06-07") +
                   person("closer01", "Closer", "1879-05-01", "6/9/1882") +
                   person("starter01", "Starter", "1882-06-08", "1889-09-30") +
                   person("brown01", "Brown", "1879-05-01", "1889-09-30");
  tables.batting += stint("ender01", "AAA") + stint("closer01", "AAA") + stint("starter01", "AAA") +
                    stint("brown01", "BBB");
  tables.pitching = Header(30);
  tables.fielding = Header(18);
  std::string log;
  for (int day = 1; day <= 12; ++day)
    log += LoggedGame("188206" + std::string(day < 10 ? "0" : "") + std::to_string(day), "0", "AAA", "BBB", "AA");
  fs::create_directories(folders.schedules.parent_path() / "gamelogs");
  Write(folders.schedules.parent_path() / "gamelogs" / "gl1882.txt", log);
  SeasonImportResult r = Import();
  ASSERT_TRUE(r.ok) << r.problem;
  ReloadLeague(t.p());
  auto alpha = LoadTeamPlayers(1);
  struct Case {
    const char* who;
    int fromMonth, fromDay, toMonth, toDay;
  } cases[] = {{"Ender", 1, 1, 6, 7},     // June 1..7 have ten without stretching him
               {"Closer", 1, 1, 6, 12},   // his window ends nearest the short days: stretched to the last
               {"Starter", 6, 8, 12, 31},  // from his first game in the majors
               {"Ann", 1, 1, 12, 31}};    // all season
  for (const Case& c : cases) {
    ASSERT_EQ(alpha[c.who].size(), 1u) << c.who;
    const PlayerRecord& pr = alpha[c.who].front();
    EXPECT_EQ(pr.AvailableFromMonth, c.fromMonth) << c.who;
    EXPECT_EQ(pr.AvailableFromDay, c.fromDay) << c.who;
    EXPECT_EQ(pr.AvailableToMonth, c.toMonth) << c.who;
    EXPECT_EQ(pr.AvailableToDay, c.toDay) << c.who;
  }
}

TEST_F(SeasonImport, TheSeasonRowAndMissingStrikeouts) {
  ASSERT_TRUE(Import().ok);
  Program& p = t.p();
  const EraRecord& row = p.era->EraTable(3, 1882);
  // 1350 at-bats with 370 hits; the era file keeps the row.
  EXPECT_EQ(row.EraHits, 274);
  LoadEraTable(p);
  EXPECT_EQ(p.era->EraTable(3, 1882).EraHits, 274);
  // No batter had a strikeout: each gets the season's rate.
  auto alpha = LoadTeamPlayers(1);
  const int rate = static_cast<int>(row.EraStrikeouts);
  const PlayerRecord& jones = alpha["Jones"].at(0);
  EXPECT_EQ(jones.CombinedBattingLine.Strikeouts, static_cast<int>(RoundHalfEven(330 * rate / 1000.0)));
  EXPECT_EQ(RealBatting(jones, 1).Strikeouts + RealBatting(jones, 2).Strikeouts, jones.CombinedBattingLine.Strikeouts);
}

TEST_F(SeasonImport, AStrikeoutRateAboveAHundredIsTheOneTheBattersAreFilledAt) {
  // 54 strikeouts for each of the three pitchers: 162 in 1350 at-bats, 120 a thousand,
  // above 100 and above the National League's row of the year in the era file.
  const std::string before = tables.pitching;
  for (std::size_t at = tables.pitching.find(",,30,40,"); at != std::string::npos;
       at = tables.pitching.find(",,30,40,", at + 1))
    tables.pitching.replace(at, 8, ",,30,54,");
  ASSERT_NE(tables.pitching, before);
  ASSERT_TRUE(Import().ok);
  Program& p = t.p();
  LoadEraTable(p);
  const int rate = static_cast<int>(p.era->EraTable(3, 1882).EraStrikeouts);
  EXPECT_EQ(rate, 120);
  EXPECT_NE(rate, static_cast<int>(p.era->EraTable(1, 1882).EraStrikeouts));
  // The batters without strikeouts were filled at the rate the picker reads as the norm.
  auto alpha = LoadTeamPlayers(1);
  EXPECT_EQ(alpha["Jones"].at(0).CombinedBattingLine.Strikeouts, static_cast<int>(RoundHalfEven(330 * rate / 1000.0)));
}

TEST_F(SeasonImport, ExistingSeasonsAreReplacedOnlyWhenAllowed) {
  ASSERT_TRUE(Import().ok);
  const fs::path marker = SeasonFolder() / "keep.txt";
  Write(marker, "x");
  SeasonImportResult refused = Import(ExistingSeasons::Refuse);
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.problem.find("ZT1882AmericanAssociation"), std::string::npos);
  EXPECT_TRUE(FileExists(marker));
  // Nor while another copy of the program has the season open.
  t.p().leagueLock.reset();
  {
    test::OtherCopy other(SeasonFolder());
    SeasonImportResult held = Import(ExistingSeasons::Replace);
    EXPECT_FALSE(held.ok);
    EXPECT_NE(held.problem.find("in use by another copy of the program (process " + std::to_string(other.pid())),
              std::string::npos)
        << held.problem;
    EXPECT_TRUE(FileExists(marker));
  }
  SeasonImportResult again = Import(ExistingSeasons::Replace);
  ASSERT_TRUE(again.ok) << again.problem;
  EXPECT_FALSE(FileExists(marker));  // a fresh folder
  EXPECT_EQ(Trim(t.p().directory->TeamTable[1].TeamNickname), "the Club");
  EXPECT_EQ(Trim(t.p().directory->TeamTable[2].TeamNickname), "Beta Base Ball");
  for (const auto& e : fs::directory_iterator(SeasonFolder().parent_path()))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

TEST_F(SeasonImport, AFaultyInputWritesNothing) {
  struct Case {
    const char* what;
    std::function<void(SyntheticTables&, SeasonImport&)> spoil;
    const char* problem;
  };
  const Case cases[] = {
      {"people with a row number", [](SyntheticTables& s, SeasonImport&) { s.people = Header(25); }, "People.csv"},
      {"no schedule", [](SyntheticTables& s, SeasonImport&) { s.schedule.clear(); }, "no game"},
      {"no era row", [](SyntheticTables&, SeasonImport& f) { f.t.p().era->EraTable(3, 1882) = EraRecord{}; },
       "era table"},
      {"no team", [](SyntheticTables& s, SeasonImport&) { s.teams = Header(48); }, "no team"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SyntheticTables saved = tables;
    EraRecord era = t.p().era->EraTable(3, 1882);
    c.spoil(tables, *this);
    SeasonImportResult r = Import();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.problem.find(c.problem), std::string::npos) << r.problem;
    EXPECT_FALSE(FolderExists(SeasonFolder()));
    tables = saved;
    t.p().era->EraTable(3, 1882) = era;
  }
}

TEST_F(SeasonImport, ASeasonsFolderThatCannotBeWrittenStopsTheRun) {
  Program& p = t.p();
  // The data drive's root holds a file where the data folders would be.
  const fs::path drive = t.root() / "other-drive";
  fs::create_directories(drive);
  Write(drive / "quorvant-data", "not a folder");
  p.paths.MapDrive("D:", drive);
  p.folders.DataDrive = "D:";
  const fs::path before = p.folders.ActiveLeagueFolder;
  SeasonImportResult r = Import();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.problem.find("cannot be written"), std::string::npos) << r.problem;
  EXPECT_EQ(WithoutSeparator(p.folders.ActiveLeagueFolder), WithoutSeparator(before));
  EXPECT_FALSE(FolderExists(t.root() / "drive" / "quorvant-data" / "baseball" / "Seasons" / "ZT1882AmericanAssociation"));
}

TEST_F(SeasonImport, ASeasonGivenUpHalfWayLeavesNoFolderBehind) {
  // A team of more players than a roster holds stops the season after its teams are saved.
  const std::string row = tables.batting.substr(tables.batting.find('\n') + 1);
  const std::string first = row.substr(0, row.find('\n') + 1);
  for (int i = 0; i < 100; ++i) tables.batting += first;
  Program& p = t.p();
  const fs::path before = p.folders.ActiveLeagueFolder;
  SeasonImportResult r = Import();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.problem.find("more than 100 players"), std::string::npos) << r.problem;
  EXPECT_EQ(WithoutSeparator(p.folders.ActiveLeagueFolder), WithoutSeparator(before));
  for (const auto& e : fs::directory_iterator(SeasonFolder().parent_path()))
    if (e.is_directory()) { EXPECT_EQ(e.path().filename(), "TestLeague") << e.path(); }
}

TEST_F(SeasonImport, TheToolAsksBeforeItBuildsOrReplaces) {
  Program& p = t.p();
  tables.WriteTo(folders.lahman, folders.schedules);
  ASSERT_TRUE(SaveSeasonImportFolders(p, folders));
  EXPECT_EQ(LoadSeasonImportFolders(p).lahman, folders.lahman);
  t.prompts().ExpectMessage("Create Seasons?", PromptAnswer::No);
  ImportLahmanToolCommand(p);
  EXPECT_FALSE(FolderExists(p.DataRoot() / "Seasons" / "ZT1882AmericanAssociation"));

  ASSERT_TRUE(Import().ok);
  const fs::path marker = SeasonFolder() / "keep.txt";
  Write(marker, "x");
  t.prompts().ExpectMessage("Create Seasons?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("ZT1882AmericanAssociation", PromptAnswer::No);
  ImportLahmanToolCommand(p);
  EXPECT_TRUE(FileExists(marker));

  // The synthetic tables hold no team of 1884: told, nothing built.
  t.prompts().ExpectMessage("Create Seasons?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("ZT1882AmericanAssociation", PromptAnswer::Yes);
  t.prompts().ExpectMessage("no team of the American Association of 1884");
  ImportLahmanToolCommand(p);
  EXPECT_TRUE(FileExists(marker));

  t.prompts().ExpectMessage("1882");
  t.prompts().ExpectMessage("AA");
  ImportRealWinsLossesCommand(p);
}

TEST_F(SeasonImport, ManagerDefaultsAreSetAgainOnlyWhenConfirmed) {
  ASSERT_TRUE(Import().ok);
  Program& p = t.p();
  auto before = LoadTeamPlayers(1);
  const std::uint8_t usual = before["Jones"].at(0).NeverPullForPinchHitter;
  // A person's change to one player's usage rules.
  PlayerRecord changed = before["Jones"].at(0);
  changed.NeverPullForPinchHitter = usual == 1 ? 0 : 1;
  WritePlayerRecord(p, changed);
  t.prompts().ExpectMessage("Reset depth, rotations, managers, etc.?", PromptAnswer::No);
  UpdateDepthManagersEtcCommand(p);
  EXPECT_NE(LoadTeamPlayers(1)["Jones"].at(0).NeverPullForPinchHitter, usual);
  t.prompts().ExpectMessage("Reset depth, rotations, managers, etc.?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Managers Updated!");
  UpdateDepthManagersEtcCommand(p);
  EXPECT_EQ(LoadTeamPlayers(1)["Jones"].at(0).NeverPullForPinchHitter, usual);

  t.prompts().ExpectMessage("Create Saved Lineups?", PromptAnswer::No);
  CreateSavedLineupsCommand(p);
  t.prompts().ExpectMessage("Create Saved Lineups?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Lineups DONE!");
  CreateSavedLineupsCommand(p);
  int withSavedLineup = 0;
  for (const auto& [name, players] : LoadTeamPlayers(1))
    for (const PlayerRecord& r : players) withSavedLineup += r.PresetLineupSpot[0] > 0 ? 1 : 0;
  EXPECT_GT(withSavedLineup, 0);
}

}  // namespace
}  // namespace bb
