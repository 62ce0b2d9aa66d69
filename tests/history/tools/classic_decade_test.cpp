#include "history/tools/classic_decade/classic_decade_league.h"
#include "history/tools/classic_decade/classic_decade_pool.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/session/headless_game.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/player_catalog.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/address_book.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

TEST(ClassicDecade, FranchiseCodesByYearAndLeague) {
  struct Case {
    const char* code;
    int year, league;
    const char* becomes;
  };
  const std::vector<Case> cases = {
      {"PHI", 1945, 2, "PHA"}, {"phi ", 1945, 1, "PHN"}, {"PHI", 1955, 1, "PHI"}, {"KC", 1969, 2, "KC"},
      {"KC", 1968, 2, "OAK"},  {"KC", 1955, 2, "KCA"},   {"NYG", 1995, 1, ""},    {"NYG", 1955, 1, "SF"},
      {"WSS", 1995, 2, ""},    {"WSS", 1975, 2, "TEX"},  {"WSS", 1985, 2, "WAS"}, {"MBR", 1965, 1, "ATL"},
      {"LAA", 1995, 2, "ANA"}, {"BOS", 1949, 2, "BOS"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassicFranchiseCode(c.code, c.year, c.league), c.becomes) << c.code << c.year;
  EXPECT_EQ(ClassicLeagueAbbreviation("CWS"), "CHA");
  EXPECT_EQ(ClassicLeagueAbbreviation("lad"), "LAN");
}

PlayerRecord Season(const std::string& first, const std::string& last, int year, int age, const std::string& team) {
  PlayerRecord r = DecodePlayerRecord(Bytes(kPlayerRecordLength, 0));
  r.FirstName = first;
  r.LastName = last;
  r.StatYear = static_cast<std::int16_t>(year);
  r.Age = static_cast<std::uint8_t>(age);
  r.OriginalTeam = team;
  r.StatLeague = 2;
  r.Bats = 'R';
  r.Throws = 'R';
  return r;
}
void Batter(PlayerRecord& r, int ab, int h, int games, int pos) {
  r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(ab);
  r.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(h);
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(games);
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition =
      static_cast<std::uint8_t>(games);
}

TEST(ClassicDecade, SeasonValues) {
  PlayerRecord out = Season("A", "B", 1945, 30, "BOS");
  Batter(out, 100, 0, 30, 6);
  out.BattingExtrasByKind[0].CaughtStealing = 5;
  EXPECT_DOUBLE_EQ(ClassicSeasonValue(out), 0.01);  // fewer times on base than outs made running
  PlayerRecord nothing = Season("A", "B", 1945, 30, "BOS");
  EXPECT_DOUBLE_EQ(ClassicSeasonValue(nothing), 0);  // a pitcher's season of no outs
  PlayerRecord batter = Season("A", "B", 1945, 30, "BOS");
  Batter(batter, 100, 30, 30, 6);
  batter.CombinedBattingLine.BasesOnBalls = 10;
  batter.CombinedBattingLine.HomeRuns = 5;
  // A = 40; B = 30 + 15 + 2.6; PA = 110.
  EXPECT_NEAR(ClassicSeasonValue(batter), 40 * 47.6 / 110, 1e-9);
  PlayerRecord pitcher = Season("A", "B", 1945, 30, "BOS");
  pitcher.PitchingTotals[0].OutsPitched = 599;
  pitcher.PitchingTotals[0].EarnedRuns = 50;
  pitcher.PitchingTotals[0].Wins = 12;
  EXPECT_NEAR(ClassicSeasonValue(pitcher), ((11 - 2.25) * 10 + 6) * 599 / 3.0 / 30, 1e-9);
  pitcher.CombinedBattingLine.HomeRuns = 10;
  EXPECT_DOUBLE_EQ(ClassicSeasonValue(pitcher), 0);
}

// A league of two franchises for the decade 1940..1949 and a catalog written for it.
class ClassicLeague : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& teams = p.directory->TeamTable;
    for (int n : {1, 2}) {
      TeamRecord& t = teams[static_cast<std::size_t>(n)];
      t.TeamInUse = 1;
      t.TeamSeasonYear = 1949;
      t.TeamAbbreviation = n == 1 ? "BOS" : "NYY";
      t.TeamCity = n == 1 ? "Boston" : "New York";
    }
    SaveTeamDirectory(p);
    catalog = LoadToolFolders(p)[ToolFolder::HistoryRoot] / kCatalogFolder / kCatalogFile;
    fs::create_directories(catalog.parent_path());
  }
  void WriteCatalog(const std::vector<PlayerRecord>& seasons) {
    Bytes all;
    for (const PlayerRecord& r : seasons) {
      const Bytes b = EncodePlayerRecord(r);
      all.insert(all.end(), b.begin(), b.end());
    }
    WriteWholeFile(catalog, all);
  }
  test::TestProgram t;
  Program& p = t.p();
  fs::path catalog;
};

TEST_F(ClassicLeague, PersonsFranchisesAndBestSeasons) {
  std::vector<PlayerRecord> seasons;
  seasons.push_back(Season("Old", "Timer", 1935, 20, "BOS"));  // another decade: passed over
  PlayerRecord a1 = Season("Ted", "Hitter", 1941, 26, "BOS");   // born 1915
  Batter(a1, 500, 150, 140, 7);
  PlayerRecord a2 = Season("TED", "hitter", 1946, 28, "NYA");   // born 1918: the same person
  Batter(a2, 300, 60, 100, 7);
  PlayerRecord a3 = Season("Ted", "Hitter", 1948, 29, "BOS");   // born 1919: another person
  Batter(a3, 400, 100, 120, 7);
  PlayerRecord a4 = Season("Ted", "Hitter", 1947, 32, "BOS");   // born 1915 again: the first
  Batter(a4, 500, 180, 140, 7);
  PlayerRecord tie1 = Season("Even", "Split", 1942, 25, "BOS");
  Batter(tie1, 200, 50, 50, 4);
  PlayerRecord tie2 = Season("Even", "Split", 1943, 26, "NYA");
  Batter(tie2, 200, 50, 50, 4);
  PlayerRecord gone = Season("Gone", "Giant", 1945, 25, "PHI");  // PHA, not in the league
  seasons.insert(seasons.end(), {a1, a2, a3, a4, tie1, tie2});
  WriteCatalog(seasons);

  ClassicPool pool;
  std::string problem;
  ASSERT_TRUE(ReadClassicPool(p, catalog, 1949, pool, &problem)) << problem;
  ASSERT_EQ(pool.seasons.size(), 6u);
  EXPECT_EQ(pool.seasons[0].catalogNumber, 2);
  EXPECT_EQ(pool.seasons[1].code, "NYA");
  EXPECT_EQ(Trim(pool.seasons[0].record.PhotoFile), "Ted_Hitter.jpg");
  EXPECT_EQ(pool.seasons[0].record.AvailableToDay, 31);
  // Draws per person and team in order: Ted 1915 (BOS 280 + .1 vs NYA 100 + .9), Ted
  // 1919, then the tie of 50 games each: .2 for BOS, .7 for NYA.
  for (double u : {0.1, 0.9, 0.5, 0.5, 0.2, 0.7}) p.rng.Queue(u);
  GroupClassicPersons(p, pool);
  ASSERT_EQ(pool.persons.size(), 3u);
  EXPECT_EQ(pool.persons[0].seasons, (std::vector<std::size_t>{0, 1, 3}));
  EXPECT_EQ(pool.persons[0].team, 1);
  EXPECT_EQ(pool.persons[0].best, 3);  // .360 beats .300
  EXPECT_EQ(pool.persons[0].posGames[7], 280);
  EXPECT_EQ(pool.persons[1].seasons, (std::vector<std::size_t>{2}));
  EXPECT_EQ(pool.persons[2].team, 2);  // the draw settles the tie
  EXPECT_EQ(pool.persons[2].best, 5);

  // A season whose franchise the league lacks stops the read, naming it.
  seasons.push_back(gone);
  WriteCatalog(seasons);
  EXPECT_FALSE(ReadClassicPool(p, catalog, 1949, pool, &problem));
  EXPECT_EQ(problem, "Missing Player Abbrev - Team NOT Found In League: PHA-Gone            Giant  1945");
}

TEST_F(ClassicLeague, AWrongYearOrAMissingFranchiseLeavesTheLeagueAsItWas) {
  std::vector<PlayerRecord> seasons{Season("Gone", "Giant", 1945, 25, "PHI")};
  WriteCatalog(seasons);
  // As the program has it once the league is open.
  LoadTeamDirectory(p);
  const Bytes before = ReadWholeFile(p.LeagueFile("Teamdata"));
  const Bytes players = ReadWholeFile(p.LeagueFile(kPlayerFileName));
  ClassicDecadeRun run;
  t.prompts().ExpectMessage("Year Must Be1959!");
  EXPECT_FALSE(CreateClassicDecade(p, "1959", run));
  t.prompts().ExpectMessage("Create ZT Classics1940s?", PromptAnswer::No);
  EXPECT_FALSE(CreateClassicDecade(p, "1949", run));
  t.prompts().ExpectMessage("Create ZT Classics1940s?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Missing Player Abbrev");
  EXPECT_FALSE(CreateClassicDecade(p, "1949", run));
  EXPECT_TRUE(t.prompts().Failures().empty()) << t.prompts().Failures()[0];
  EXPECT_EQ(ReadWholeFile(p.LeagueFile("Teamdata")), before);
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(kPlayerFileName)), players);
}

// One person of franchise 1 with one season, his best: `atPos` his games by position
// there, `decade` his decade games by position. Every one is a candidate by his at-bats.
void AddPerson(ClassicPool& pool, const std::string& last, int outs, int games, const std::array<int, 10>& atPos,
               const std::array<int, 10>& decade) {
  PlayerRecord r = Season("P", last, 1945, 28, "BOS");
  r.CombinedBattingLine.AtBats = 400;
  r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(outs);
  r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(outs > 0 ? 30 : 0);
  for (int pos = 2; pos <= 9; ++pos)
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition =
        static_cast<std::uint8_t>(atPos[static_cast<std::size_t>(pos)]);
  ClassicSeason s;
  s.record = r;
  s.code = "BOS";
  pool.seasons.push_back(s);
  ClassicPerson who;
  who.key = "P" + last;
  who.team = 1;
  who.best = static_cast<long>(pool.seasons.size() - 1);
  who.seasons = {pool.seasons.size() - 1};
  who.outs = outs;
  who.gamesByTeam.assign(81, 0);
  who.gamesByTeam[1] = games;
  who.posGames = decade;
  pool.persons.push_back(who);
}

void AddPerson(ClassicPool& pool, const std::string& last, int outs, int games, const std::array<int, 10>& atPos) {
  AddPerson(pool, last, outs, games, atPos, atPos);
}

// Picks by role: the six with the most decade outs first, nobody at 7..14 without
// more than 100 outs, a regular per position with his bonuses, then decade games.
TEST_F(ClassicLeague, PicksByRoleAndTellsAShortRoster) {
  ClassicPool pool;
  auto person = [&](const std::string& last, int outs, int games, int pos, int decadeAtPos, int bestAtPos) {
    std::array<int, 10> best{}, decade{};
    best[static_cast<std::size_t>(pos)] = bestAtPos;
    decade[static_cast<std::size_t>(pos)] = decadeAtPos;
    AddPerson(pool, last, outs, games, best, decade);
  };
  person("Hitter6", 0, 300, 6, 320, 120);  // 320 + 20000 at pick 19
  for (int i = 1; i <= 7; ++i) person("Arm" + std::to_string(i), 800 - 100 * i, 30, 0, 0, 0);  // outs 700..100
  for (int pos = 2; pos <= 9; ++pos)
    if (pos != 6) person("Hitter" + std::to_string(pos), 0, 150, pos, 150, 100);  // 150 + 10000
  ClassicDecadeRun run;
  PickClassicRosters(p, pool, run);
  LoadTeamDirectory(p);
  const auto& roster = p.directory->TeamTable[1].RosterPlayerNumbers;
  std::vector<std::string> order;
  for (std::size_t k = 1; k <= 100 && roster[k] != 0; ++k) {
    EXPECT_EQ(roster[k], static_cast<std::int16_t>(k));
    order.push_back(Trim(ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), roster[k]).LastName));
  }
  const std::vector<std::string> expected = {"Arm1",    "Arm2",    "Arm3",    "Arm4",    "Arm5",
                                             "Arm6",    "Hitter2", "Hitter3", "Hitter4", "Hitter5",
                                             "Hitter6", "Hitter7", "Hitter8", "Hitter9", "Arm7"};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(run.players, 15);
  EXPECT_EQ(run.label, "Boston  15  New York  0  ");
  const PlayerRecord first = ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), 1);
  EXPECT_EQ(first.PlayerTeamNumber, 1);
}

// Pitchers with many outs and many games for the franchise, none at a field position:
// they take picks 1..14 and, in order, the picks from 23 on.
void AddFillers(ClassicPool& pool, int count, const std::vector<int>& catcherGames = {}) {
  for (int i = 0; i < count; ++i) {
    std::array<int, 10> atPos{};
    if (static_cast<std::size_t>(i) < catcherGames.size()) atPos[2] = catcherGames[static_cast<std::size_t>(i)];
    AddPerson(pool, "Arm" + std::to_string(i), 1000 - i, 3000 - i, atPos);
  }
}

// The team's picks in roster order, by last name.
std::vector<std::string> PickedForBoston(Program& p) {
  LoadTeamDirectory(p);
  std::vector<std::string> order;
  for (std::int16_t n : p.directory->TeamTable[1].RosterPlayerNumbers)
    if (n != 0) order.push_back(Trim(ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), n).LastName));
  return order;
}

void EmptyRosters(Program& p) {
  for (int team : {1, 2}) p.directory->TeamTable[static_cast<std::size_t>(team)].RosterPlayerNumbers.fill(0);
  SaveTeamDirectory(p);
}

// With more than 25 players added, every position with fewer than two picked players
// reaching its games (10 at catcher, 5 in the infield, 3 in the outfield) is named.
// One regular per position is picked at 15..22; `extra` gives the games at each
// position of the regular of the position before it (the right fielder's at catcher).
TEST_F(ClassicLeague, ThinPositionsAreNamedOnlyAboveTwentyFivePlayers) {
  struct Case {
    const char* what;
    int fillers;
    std::array<int, 10> extra;
    std::string label;
  };
  const std::string allEight = "Boston-C Boston-1B Boston-2B Boston-3B Boston-SS Boston-LF Boston-CF Boston-RF ";
  const std::vector<Case> cases = {
      {"26 added, one qualifier each", 18, {}, "Boston  26  " + allEight},
      {"25 added: no positions named", 17, {}, "Boston  25  "},
      {"32 added, two qualifiers each", 24, {0, 0, 10, 5, 5, 5, 5, 3, 3, 3}, ""},
      {"the second one game short everywhere", 24, {0, 0, 9, 4, 4, 4, 4, 2, 2, 2}, allEight},
      {"a second catcher only", 24, {0, 0, 10, 0, 0, 0, 0, 0, 0, 0}, allEight.substr(9)},
  };
  const std::vector<std::string> names = {"", "", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyRosters(p);
    ClassicPool pool;
    AddFillers(pool, c.fillers);
    for (int pos = 2; pos <= 9; ++pos) {
      std::array<int, 10> atPos{};
      atPos[static_cast<std::size_t>(pos)] = 60;
      const int next = pos == 9 ? 2 : pos + 1;
      atPos[static_cast<std::size_t>(next)] = c.extra[static_cast<std::size_t>(next)];
      AddPerson(pool, "Regular" + names[static_cast<std::size_t>(pos)], 0, 1, atPos);
    }
    ClassicDecadeRun run;
    PickClassicRosters(p, pool, run);
    const int added = c.fillers + 8 < 32 ? c.fillers + 8 : 32;
    EXPECT_EQ(run.players, added);
    EXPECT_EQ(PickedForBoston(p).size(), static_cast<std::size_t>(added));
    EXPECT_EQ(run.label, c.label + "New York  0  ");
  }
}

// Pick 32 with fewer than two qualified catchers: the need is catcher, and a candidate
// with more than two games there in his best season scores his franchise games plus
// 100 plus those games plus 10000, above a slugger with 2000 games.
TEST_F(ClassicLeague, TheLastPickLooksForASecondCatcher) {
  struct Case {
    const char* what;
    int catcherGames;
    std::vector<int> fillerCatchers;  // best-season catcher games of the first fillers
    const char* last;
  };
  const std::vector<Case> cases = {
      {"no qualified catcher, 3 games behind the plate", 3, {}, "Catcher"},
      {"one qualified catcher", 3, {10}, "Catcher"},
      {"one filler a game short of qualifying", 3, {10, 9}, "Catcher"},
      {"2 games behind the plate are not enough", 2, {}, "Slugger"},
      {"two qualified catchers: no need there", 3, {10, 10}, "Slugger"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyRosters(p);
    ClassicPool pool;
    AddFillers(pool, 23, c.fillerCatchers);
    std::array<int, 10> behindThePlate{};
    behindThePlate[2] = c.catcherGames;
    // 50 outs: no score at 1..22; 10 games: below every filler at 23..31.
    AddPerson(pool, "Catcher", 50, 10, behindThePlate);
    AddPerson(pool, "Slugger", 0, 2000, {});
    ClassicDecadeRun run;
    PickClassicRosters(p, pool, run);
    const std::vector<std::string> order = PickedForBoston(p);
    ASSERT_EQ(order.size(), 24u);
    EXPECT_EQ(order.back(), c.last);
    for (std::size_t k = 0; k + 1 < order.size(); ++k) EXPECT_EQ(order[k].rfind("Arm", 0), 0u) << order[k];
  }
}

// The classic league of the 1880s from the catalog of the shipped seasons: one team
// per franchise the decade's seasons name; it loads and plays a game.
TEST(ClassicDecadeShipped, TheEightiesFromTheShippedSeasons) {
  const fs::path program = test::ProgramFolder();
  std::vector<std::string> shipped;
  for (const std::string& name : CatalogPackageNames(2024))
    if (fs::exists(program / name)) shipped.push_back(name);
  if (shipped.size() != 14) GTEST_SKIP() << "the season packages are not built";
  test::TestProgram t;
  Program& p = t.p();
  ASSERT_TRUE(test::LoadFixtureEraTable(p, (program / "Baseball-Era.dat").string()));
  ToolFolders f = LoadToolFolders(p);
  f[ToolFolder::SeasonPackages] = program;
  f.EditionYear = 2024;
  ASSERT_TRUE(SaveToolFolders(p, f));
  CatalogRun made;
  std::string problem;
  ASSERT_TRUE(BuildPlayerCatalog(p, f, made, &problem)) << problem;
  const fs::path catalog = f[ToolFolder::HistoryRoot] / kCatalogFolder / kCatalogFile;
  std::set<std::string> codes;
  for (std::int64_t n = 1; n <= PlayerRecordCount(catalog); ++n) {
    const PlayerRecord r = ReadPlayerRecordFrom(catalog, n);
    if (r.StatYear >= 1880 && r.StatYear <= 1889) codes.insert(ClassicFranchiseCode(r.OriginalTeam, r.StatYear, r.StatLeague));
  }
  ASSERT_GT(codes.size(), 4u);
  ASSERT_LE(codes.size(), 80u);
  // The league's teams, and a companion league with one real manager.
  auto& teams = p.directory->TeamTable;
  std::fill(teams.begin(), teams.end(), TeamRecord{});
  int n = 0;
  for (const std::string& code : codes) {
    TeamRecord& t1 = teams[static_cast<std::size_t>(++n)];
    t1.TeamInUse = 1;
    t1.TeamSeasonYear = 1889;
    t1.TeamAbbreviation = code;
    t1.TeamCity = "City " + code;
    t1.TeamNickname = code;
    t1.TeamHomeParkNumber = 1;
  }
  SaveTeamDirectory(p);
  const fs::path companion = fs::path(t.league().string() + "-Z");
  fs::create_directories(companion);
  TeamRecord real = teams[1];
  real.TeamManagerName = "Real Skipper";
  real.RealWins = 80;
  real.RealLosses = 50;
  WriteWholeFile(companion / "Teamdata", EncodeTeamRecord(real));

  t.prompts().ExpectMessage("Create ZT Classics1880s?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("");
  ClassicDecadeRun run;
  ASSERT_TRUE(CreateClassicDecade(p, "1889", run));
  EXPECT_GT(run.players, 5 * 9);
  EXPECT_EQ(PlayerRecordCount(p.LeagueFile(kPlayerFileName)), run.players);
  LoadTeamDirectory(p);
  EXPECT_EQ(Trim(teams[1].TeamManagerName), "Real Skipper");
  EXPECT_EQ(teams[1].RealWins, 80);
  LoadAddressBook(p);
  EXPECT_EQ(Trim(p.rules->AddressBookRecord.AddressBookLeagueName), "Classic 1880s Baseball");
  // Record numbers run on from team to team, each on his franchise.
  std::int16_t expected = 0;
  for (int team = 1; team <= n; ++team)
    for (std::size_t k = 1; k <= 100; ++k) {
      const std::int16_t r = teams[static_cast<std::size_t>(team)].RosterPlayerNumbers[k];
      if (r == 0) break;
      EXPECT_EQ(r, ++expected);
      EXPECT_EQ(ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), r).PlayerTeamNumber, team);
    }
  EXPECT_EQ(expected, run.players);
  // The two franchises with the fullest rosters play a game.
  std::vector<std::pair<int, int>> sizes;
  for (int team = 1; team <= n; ++team) {
    const auto& roster = teams[static_cast<std::size_t>(team)].RosterPlayerNumbers;
    sizes.emplace_back(static_cast<int>(std::count_if(roster.begin() + 1, roster.end(), [](auto v) { return v != 0; })), team);
  }
  std::sort(sizes.rbegin(), sizes.rend());
  WorkingSet& w = *p.working;
  for (int slot = 1; slot <= 2; ++slot) {
    w.TeamSlot = slot;
    w.CurrentTeam = sizes[static_cast<std::size_t>(slot - 1)].second;
    w.SlotTeamNumber[static_cast<std::size_t>(slot)] = w.CurrentTeam;
    LoadTeam(p);
  }
  StartHeadlessGame(p, {6, 15, "L", "N", 0});
  const HeadlessGameResult r = PlayHeadlessGame(p);
  EXPECT_TRUE(r.finished) << r.error;
  EXPECT_GT(r.plays, 50);
}

}  // namespace
}  // namespace bb
