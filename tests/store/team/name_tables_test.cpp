/*
 * Checks the lookups and repairs that turn a city, code, team number, season or player name into
 * display data: colours, abbreviations, logo files, nicknames, time zones, home parks and player
 * notes. Rows come either from maps built in the test or from small text files written to a
 * temporary folder and passed through the loaders. The expected values pin down precedence,
 * boundary seasons, blank padding and letter case, and what comes back when nothing matches.
 * Random nickname draws are made repeatable by queueing values on the program's generator before
 * the call.
 */
#include "store/team/name_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "store/team/player_nicknames.h"
#include "store/team/player_notes.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Binary mode keeps the "\r\n" in the test strings unchanged on platforms that translate line
// ends. The stream closes on return, so the text is flushed before a loader opens the file.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

// Fallback colours with small distinct numbers, so a result shows which field it came from: 11 is
// the home background, 22 the home text. The third colour is left unset to exercise its default.
TeamColors SomeColors() { return {11, 22, 33, 44, std::nullopt}; }

TEST(NameTablesTeamColors, CityRowsAndBands) {
  TeamColorData data;
  data[{"Colorado", 1}] = {7602470, 13619151, 12632256, 8388672, 0};
  data[{"New York(A)", 1}] = {5187328, 16777215, 12632256, 5187328, std::nullopt};
  data[{"New York(N)", 2}] = {1, 2, 3, 4, 5};
  data[{"Seattle", 1}] = {6, 7, 8, 9, 10};

  // The padded city still finds the "Colorado" row, and the table's abbreviation replaces the
  // "XXX" passed in.
  auto col = ResolveTeamColors(data, "Colorado       ", 1995, "XXX", SomeColors());
  EXPECT_EQ(col.Abbreviation, "Col");
  EXPECT_EQ(col.HomeBackColor, 7602470);
  EXPECT_EQ(col.ThirdColor, 0);

  // An unset third colour becomes the resulting home text colour.
  auto nyy = ResolveTeamColors(data, "New York (A)", 1961, "", SomeColors());
  // The city is written with a blank before "(A)" while the data key has none, so the two
  // spellings must meet in one row.
  EXPECT_EQ(nyy.Abbreviation, "NYY");
  EXPECT_EQ(nyy.ThirdColor, 16777215);

  // A season in no band keeps the colours but takes the abbreviation.
  auto ari = ResolveTeamColors(data, "Arizona", 1997, "AZ ", SomeColors());
  EXPECT_EQ(ari.Abbreviation, "Ari");
  EXPECT_EQ(ari.HomeBackColor, 11);
  EXPECT_EQ(ari.ThirdColor, 22);

  // 1919 lies in bands 2 and 3: the earlier band wins; the first three bands are NYG.
  auto nyg = ResolveTeamColors(data, "New York (N)", 1919, "", SomeColors());
  EXPECT_EQ(nyg.Abbreviation, "NYG");
  EXPECT_EQ(nyg.HomeBackColor, 1);
  EXPECT_EQ(ResolveTeamColors(data, "New York (N)", 1962, "", SomeColors()).Abbreviation, "NYM");

  // Seattle's abbreviation depends on the season, SeP in 1969 and Sea in 1980, although the city
  // text is the same.
  auto sea69 = ResolveTeamColors(data, "Seattle", 1969, "", SomeColors());
  EXPECT_EQ(sea69.Abbreviation, "SeP");
  auto sea80 = ResolveTeamColors(data, "Seattle", 1980, "", SomeColors());
  EXPECT_EQ(sea80.Abbreviation, "Sea");
  EXPECT_EQ(sea80.HomeBackColor, 6);  // the first band (before 1981) wins over 1980-1992

  // A city the table does not know keeps everything; third = home text.
  auto other = ResolveTeamColors(data, "Gotham", 1990, "Got", SomeColors());
  EXPECT_EQ(other.Abbreviation, "Got");
  EXPECT_EQ(other.ThirdColor, 22);
}

TEST(NameTablesTeamColors, DataFileIsRead) {
  test::TempDir dir;
  auto file = dir.path() / kTeamColorsFileName;
  // Three kinds of line in one file: a full row, a line without the fields, which is dropped, and
  // a row whose last field is empty. The last row also ends in a bare "\n", so both line endings
  // are read.
  WriteText(file, "Colorado|1|7602470|13619151|12632256|8388672|0\r\nbad line\r\nNew York(A)|1|5187328|16777215|12632256|5187328|\n");
  auto data = LoadTeamColorData(file);
  ASSERT_EQ(data.size(), 2u);
  // Zero is a real colour and must stay distinct from an empty field, which loads as no value and
  // later takes the home text colour.
  EXPECT_EQ(data.at({"Colorado", 1}).ThirdColor, 0);
  EXPECT_FALSE(data.at({"New York(A)", 1}).ThirdColor.has_value());
  // A missing file gives an empty table rather than an error.
  EXPECT_TRUE(LoadTeamColorData(dir.path() / "missing").empty());
}

TEST(NameTablesLogos, CodesAndSeasons) {
  struct Case {
    const char* code;
    int season;
    const char* file;
  };
  const Case cases[] = {
      {"Hou", 1962, ".jpg"},        {"Hou", 1965, "Houston3.jpg"},     {"Hou", 2000, "Houston1.jpg"},
      {"LAA", 1964, "LosAngelesA.jpg"}, {"Ana", 1965, "Anaheim.jpg"},  {"CWA", 1980, "ChicagoW2.jpg"},
      {"ChW", 1991, "ChicagoW.jpg"}, {"Mil", 1968, ".jpg"},            {"MBr", 1953, "Milwaukee4.jpg"},
      {"SD ", 1990, "SanDiego3.jpg"}, {"Sea", 1976, ".jpg"},           {"XYZ", 2000, ".jpg"},
      {"hou", 2000, ".jpg"},        {"NY ", 1930, "NewYorkY.jpg"},     {"Phi", 1984, "Philadelphia2.jpg"},
  };
  // Codes are compared with their padding and letter case: "SD " is found but "hou" is not. An
  // unknown code, or a season outside a known code's ranges, yields the bare ".jpg"; Hou has no
  // picture in 1962 but Houston3.jpg in 1965.
  for (const auto& c : cases) EXPECT_EQ(LogoFileForCode(c.code, c.season), c.file) << c.code << " " << c.season;
}

TEST(NameTablesNicknames, PopularTeamNicknames) {
  // Nicknames built on a person's name are supplied as data, keyed here by city, role and season.
  // Without such a row the stored nickname stays, as for Philadelphia (A) in 1910.
  TeamNicknameData data{{"ChicagoManager1969", "Person Cubs"}};
  struct Case {
    const char* city;
    int team;
    int season;
    const char* expected;
  };
  const Case cases[] = {
      {"Chicago (A)", 45, 1919, "Black Sox"},
      {"Boston", 5, 1967, "Stored         "},        // league 1 Boston has no row
      {"Boston(A)", 45, 1967, "Cardiac Kids"},
      {"Cleveland", 50, 2017, "Windians"},
      {"Cleveland", 50, 2021, "Stored         "},
      {"New York(A)", 45, 1978, "Bronx Zoo"},
      {"New York(A)", 45, 1927, "Murderers' Row"},
      {"New York(A)", 45, 2005, "Evil Empire"},
      {"New York(A)", 45, 1961, "Bronx Bombers"},
      {"New York(A)", 45, 1920, "Stored         "},
      {"New York (N)", 10, 1969, "Amazin's"},
      {"Chicago(N)", 3, 1969, "Person Cubs"},      // supplied as data
      {"Philadelphia (A)", 50, 1910, "Stored         "},  // person-built, not supplied
      {"Milwaukee", 50, 1979, "Brew Crew"},        // the person-built test fails, so the else runs
      {"Milwaukee", 50, 1960, "Stored         "},
      {"Philadelphia", 3, 1993, "Broad Street Bellies"},
      {"Philadelphia", 3, 1952, "Whiz Kids"},
  };
  // The league is derived from the team number first, since the same city can have different
  // nicknames in each league. When no nickname applies, the stored text comes back with its
  // padding intact.
  for (const auto& c : cases)
    EXPECT_EQ(AltNicknameFor(data, c.city, NicknameLeagueOfTeam(c.team), c.season, "Stored         "), c.expected)
        << c.city << " " << c.season;
  // Numbers 220 and 221 lie on either side of a league boundary, so an off-by-one there would
  // show.
  EXPECT_EQ(NicknameLeagueOfTeam(40), 1);
  EXPECT_EQ(NicknameLeagueOfTeam(221), 2);
  EXPECT_EQ(NicknameLeagueOfTeam(220), 1);
}

TEST(NameTablesTimeZones, CityLists) {
  // Zones count hours west of Eastern time: Boston 0, Chicago 1, Denver 2, Seattle 3. The names
  // include colleges and a city followed by its nickname, not just plain cities.
  const std::map<std::string, int> cases = {
      {"Calgary", 3},         {"Dakota Wesleyan", 2}, {"North Dakota", 2}, {"Boston", 0},
      {"Chicago", 1},         {"Denver", 2},          {"Seattle", 3},      {"New York Mets", 0},
      {"Los Angeles", 3},     {"Central Florida", 0}, {"Kansas City", 1},  {"UC Irvine", 3},
      {"St. Louis", 1},       {"Arizona", 2},         {"West Texas", 1},   {"Toronto", 0},
  };
  for (const auto& [city, zone] : cases) EXPECT_EQ(TimeZoneForCity(city), zone) << city;
}

TEST(NameTablesParks, HomeParkAndCityRepairs) {
  // Parks 20 and 21 share a name on purpose, so a search by name has two candidates to choose
  // between.
  std::map<int, std::string> parks = {{1, "Park One"}, {69, "Braves Field"}, {119, "Braves Field II"},
                                      {20, "Polo Grounds V"}, {21, "Polo Grounds V"}, {30, "Polo Grounds I"},
                                      {12, "Busch Stadium I"}, {15, "Busch Stadium II"}};
  // An unlisted number gives an empty name, which matches no park. Using find instead of the index
  // operator keeps lookups from adding entries to the map.
  auto name = [&](int n) { auto it = parks.find(n); return it == parks.end() ? std::string() : it->second; };

  // Two steps in a row: 1947 Boston(N) goes to 69, then on to 119; the players follow.
  auto r = RepairHomeParkAndCityValues({"Boston(N)", "Braves", 1947, 5, 10}, name);
  EXPECT_EQ(r.HomePark, 119);
  EXPECT_EQ(r.PlayersPark, 119);

  // The highest-numbered match wins; "then players follow" applies.
  r = RepairHomeParkAndCityValues({"New York (N)", "Giants", 1930, 30, 12}, name);
  // Park 30 is Polo Grounds I, but the 1930 Giants belong in Polo Grounds V; both 20 and 21 carry
  // that name, and 21 is taken.
  EXPECT_EQ(r.HomePark, 21);
  EXPECT_EQ(r.PlayersPark, 21);

  r = RepairHomeParkAndCityValues({"St. Louis (N)", "Cards", 1990, 15, 12}, name);
  // A replacement can also have a lower number than the park it replaces: 15 gives way to 12.
  EXPECT_EQ(r.HomePark, 12);
  EXPECT_EQ(r.PlayersPark, 12);

  // Misspelt city and nickname; park 0 becomes 1; nothing for the players.
  r = RepairHomeParkAndCityValues({"San Fransisco  ", "Cincinati", 2000, 0, 3}, name);
  // The repaired city also comes back without the trailing blanks it was given.
  EXPECT_EQ(r.City, "San Francisco");
  EXPECT_EQ(r.Nickname, "Cincinnati");
  EXPECT_EQ(r.HomePark, 1);
  // No value means the players' park needs no change, even though the home park itself moved from
  // 0 to 1.
  EXPECT_FALSE(r.PlayersPark.has_value());

  // A park beyond the catalogue or negative is never looked up outside it.
  r = RepairHomeParkAndCityValues({"Anywhere", "X", 2000, -4, 3}, name);
  // A negative park number is treated like zero and becomes 1, whereas a number above the
  // catalogue, such as 5000, is kept.
  EXPECT_EQ(r.HomePark, 1);
  r = RepairHomeParkAndCityValues({"Anywhere", "X", 2000, 5000, 3}, name);
  EXPECT_EQ(r.HomePark, 5000);
}

TEST(NameTablesPlayerNicknames, FileLookupBoundsAndDraws) {
  test::TestProgram tp;
  auto file = tp.root() / kPlayerNicknamesFileName;
  WriteText(file,
            "# comment\r\n"
            "JOEPLAYER|Slugger\r\n"
            "ANNHITTER|Ace|<1923\r\n"
            "BOBTHROWER|Heat||Smoke:5|Fire:3\r\n"
            "LONGNAME|ABCDEFGHIJKLMNOPQRSTUVWX\r\n"
            "BROKEN|x|<abc\r\n");
  auto table = PlayerNicknameTable::Load(file);
  // Six lines give four rows: the comment is skipped, and BROKEN is dropped because "<abc" holds
  // no year. The 24-letter nickname still counts as a row.
  EXPECT_EQ(table.size(), 4u);

  Program& p = tp.p();
  // The key is first and last name trimmed, joined and compared without regard to case, so "joe  "
  // and "Player  " reach JOEPLAYER. The result is wrapped in single quotes.
  EXPECT_EQ(DrawPlayerNickname(p, table, "joe  ", "Player  ", 1950), "'Slugger'");  // case does not matter
  // ANNHITTER's "<1923" limits the nickname to earlier seasons: 1922 gets it, 1925 gets an empty
  // string.
  EXPECT_EQ(DrawPlayerNickname(p, table, "Ann", "Hitter", 1925), "");
  EXPECT_EQ(DrawPlayerNickname(p, table, "Ann", "Hitter", 1922), "'Ace'");
  EXPECT_EQ(DrawPlayerNickname(p, table, "", "", 1922), "");

  // Two alternatives: the later success wins.
  p.rng.Queue(0.0);  // 1 of 5: Smoke
  p.rng.Queue(0.0);  // 1 of 3: Fire
  EXPECT_EQ(DrawPlayerNickname(p, table, "Bob", "Thrower", 2000), "'Fire'");
  // A low draw succeeds and a high one fails. With 0.0 then 0.9 Smoke is taken and Fire missed;
  // with 0.5 then 0.9 both miss and the basic nickname Heat remains.
  p.rng.Queue(0.0);
  p.rng.Queue(0.9);
  EXPECT_EQ(DrawPlayerNickname(p, table, "Bob", "Thrower", 2000), "'Smoke'");
  p.rng.Queue(0.5);
  p.rng.Queue(0.9);
  EXPECT_EQ(DrawPlayerNickname(p, table, "Bob", "Thrower", 2000), "'Heat'");
  // Each alternative uses a draw even after an earlier one succeeded. If a call stopped at its
  // first success, a queued value would be left over and shift the calls after it.
  EXPECT_EQ(p.rng.QueuedCount(), 0u);

  // In these cases the stamp is the year less 1894: 2017 gives 123.
  EXPECT_EQ(NicknameStampFor(2017), 123);
  EXPECT_EQ(NicknameStampFor(2018), 124);
  EXPECT_EQ(NicknameStampFor(2024), 130);
}

TEST(NameTablesPlayerNotes, WholeKeyOrderCodesAndExceptions) {
  test::TempDir dir;
  auto file = dir.path() / kPlayerNotesFileName;
  WriteText(file,
            "Joe - Smith - HOF - 1950\r\n"
            "\r\n"
            "Joe - Smithers - MVP - 1931\r\n"
            "Joe - Smith - MVP - 1930\r\n"
            "Al - Arm - CYA - 1971\r\n"
            "@before|1967|Al - Arm\r\n"
            "@after|1975|Joe - Smith\r\n");
  auto table = PlayerNotesTable::Load(file);
  // The blank line keeps a slot of its own, so four notes make five slots. The "@" lines go to the
  // exceptions instead.
  ASSERT_EQ(table.Slots.size(), 5u);
  ASSERT_EQ(table.Exceptions.size(), 2u);

  // Slot order, and "Joe - Smithers" does not match "Joe - Smith".
  EXPECT_EQ(BuildPlayerNotes(table, "Joe", "Smith", 1950), "HOF-1950 MVP-1930");
  // The code is shortened for display: CYA in the file appears as CY.
  EXPECT_EQ(BuildPlayerNotes(table, "Al", "Arm", 1971), "CY-1971");
  // An exception gives no value at all, while a player without notes gives an empty string;
  // callers can tell the two apart. Al Arm is shut out before 1967 and Joe Smith after 1975.
  EXPECT_EQ(BuildPlayerNotes(table, "Al", "Arm", 1966), std::nullopt);
  EXPECT_EQ(BuildPlayerNotes(table, "Joe", "Smith", 1976), std::nullopt);
  EXPECT_EQ(BuildPlayerNotes(table, "joe", "smith", 1950), "");  // letter case counts
  EXPECT_EQ(BuildPlayerNotes(table, "Nobody", "Here", 1950), "");

  PlayerNotesTable many;
  // Twenty notes of eight characters, joined by blanks, would take 179 characters, so the text has
  // to be cut at 100.
  for (int i = 0; i < 20; ++i) many.Slots.push_back("A - B - HOF - " + std::to_string(1900 + i));
  auto notes = BuildPlayerNotes(many, "A", "B", 2000);
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->size(), 100u);

  // The notes stamp does not simply grow with the year: it is 155 for 2018 and starts again at 1
  // for 2019.
  EXPECT_EQ(NotesStampFor(2018), 155);
  EXPECT_EQ(NotesStampFor(2019), 1);
}

}  // namespace
}  // namespace bb
