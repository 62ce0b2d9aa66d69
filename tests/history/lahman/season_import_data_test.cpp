// The historical season import over the real public tables: the fourteen seasons are
// built into a temporary data root, built again over themselves, and each is opened
// and played. Skipped when the public data sets are not beside the checkout.
#include "support/test_paths.h"
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_completion.h"
#include "game/game_preferences.h"
#include "history/lahman/season_import.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "program/calendar_state.h"
#include "records/schedule_record.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/league/game_results.h"
#include "store/league/league_switch.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "platform/desktop/colour_contrast.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/played_game_checks.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

struct Expected {
  const char* folder;
  int teams;
  int games;
};

const Expected kExpected[] = {
    // The games as the game logs hold them (ties and forfeits included).
    {"ZT1882AmericanAssociation", 6, 234},  {"ZT1883AmericanAssociation", 8, 390},
    {"ZT1884AmericanAssociation", 13, 659}, {"ZT1885AmericanAssociation", 8, 445},
    {"ZT1886AmericanAssociation", 8, 557},  {"ZT1887AmericanAssociation", 8, 550},
    {"ZT1888AmericanAssociation", 8, 548},  {"ZT1889AmericanAssociation", 8, 559},
    {"ZT1890AmericanAssociation", 9, 540},  {"ZT1891AmericanAssociation", 9, 557},
    {"ZT1914FederalLeague", 8, 624},        {"ZT1915FederalLeague", 8, 619},
    {"ZT1884UnionAssociation", 12, 428},    {"ZT1890PlayersLeague", 8, 532},
};

// What a built season holds, read back from its folder.
struct SeasonFacts {
  std::vector<std::string> teamNames;  // city and nickname, by team number
  std::int64_t players = 0;
  int scheduledGames = 0;
};

SeasonFacts ReadFacts(Program& p, const fs::path& folder) {
  p.folders.ActiveLeagueFolder = folder;
  ReloadLeague(p);
  SeasonFacts f;
  for (int team = 1; team <= 40; ++team) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    if (t.TeamInUse == 1) f.teamNames.push_back(Trim(t.TeamCity) + " " + Trim(t.TeamNickname));
  }
  f.players = PlayerRecordCount(p);
  f.scheduledGames = p.calendar->ScheduledGameCount;
  return f;
}

// Every imported club: its city is a city (the words of its name that say it, not the
// whole name cut short), its nickname the rest of its name, it plays in the park the
// public tables name where they name one and otherwise in the park of its home games
// in the game log, and both its colour pairs read on the game screen.
void ExpectClubsAsTheTablesName(Program& p, const std::vector<BuiltSeason>& seasons) {
  std::map<std::string, std::string> cities;  // "<season> <team id>" -> city
  std::map<std::string, std::string> parks;   // and its park's name
  std::map<std::string, std::string> nicknames;
  std::string withoutPark;
  int clubs = 0, inANamedPark = 0;
  for (const BuiltSeason& s : seasons) {
    p.folders.ActiveLeagueFolder = s.folder;
    ReloadLeague(p);
    for (int team = 1; team <= 40; ++team) {
      const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      if (t.TeamInUse != 1) continue;
      ++clubs;
      ASSERT_LE(static_cast<std::size_t>(team), s.clubIds.size());
      const std::string key = std::to_string(t.TeamSeasonYear) + " " + s.clubIds[static_cast<std::size_t>(team - 1)];
      cities[key] = Trim(t.TeamCity);
      nicknames[key] = Trim(t.TeamNickname);
      const auto& catalogue = p.catalog->BallparkTable;
      if (t.TeamHomeParkNumber > 1 && static_cast<std::size_t>(t.TeamHomeParkNumber) < catalogue.size()) {
        ++inANamedPark;
        parks[key] = Trim(catalogue[static_cast<std::size_t>(t.TeamHomeParkNumber)].ParkName);
      } else {
        withoutPark += " " + key;
      }
      EXPECT_GE(ColourContrast(t.HomeBackColor, t.HomeForeColor), kReadableContrast) << key << " at home";
      EXPECT_GE(ColourContrast(t.RoadBackColor, t.RoadForeColor), kReadableContrast) << key << " on the road";
    }
  }
  EXPECT_EQ(clubs, 121);
  EXPECT_EQ(cities["1884 PHU"], "Philadelphia");
  EXPECT_EQ(cities["1884 SLU"], "St. Louis");
  EXPECT_EQ(cities["1884 ALT"], "Altoona");
  EXPECT_EQ(cities["1884 SPU"], "St. Paul");
  EXPECT_EQ(cities["1888 KC2"], "Kansas City");
  EXPECT_EQ(cities["1882 PT1"], "Pittsburg");
  EXPECT_EQ(cities["1890 BRP"], "Brooklyn");
  EXPECT_EQ(cities["1915 NEW"], "Newark");
  EXPECT_EQ(parks["1883 PH4"], "Jefferson Street Grounds");
  EXPECT_EQ(parks["1882 PT1"].rfind("Exposition Park", 0), 0u) << parks["1882 PT1"];
  // "Athletic Park" is a park of other cities: the club plays where the game log has its
  // home games.
  EXPECT_EQ(parks["1891 PH4"], "Forepaugh Park");
  EXPECT_EQ(nicknames["1882 CN2"], "Red Stockings");
  EXPECT_EQ(nicknames["1884 ALT"], "Mountain City");
  EXPECT_EQ(nicknames["1884 SLU"], "Maroons");
  EXPECT_EQ(nicknames["1890 BRP"], "Ward's Wonders");
  EXPECT_EQ(nicknames["1884 CHU"], "Union League");  // "Chicago/Pittsburgh (Union League)"
  // The Union Association and the Players and Federal Leagues, whose parks the teams
  // table leaves blank, play in the parks of their home games.
  EXPECT_EQ(parks["1884 ALT"], "Columbia Park");
  EXPECT_EQ(parks["1890 BRP"], "Eastern Park");
  ::testing::Test::RecordProperty("clubs_in_a_named_park", inANamedPark);
  // Every club but St. Paul of 1884, which played all its games away.
  EXPECT_EQ(inANamedPark, clubs - 1);
  EXPECT_EQ(withoutPark, " 1884 SPU");
}

class SeasonImportData : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FolderExists(test::SharedData() / "lahman") || !FolderExists(test::SharedData() / "retrosheet" / "schedules"))
      GTEST_SKIP() << "the public data sets are not in " << test::SharedData();
    Program& p = t.p();
    ASSERT_TRUE(test::LoadFixtureEraTable(p, (bb::test::ProgramFolder() / kEraFileName).string()));
    for (const char* name : {kStandardParksFile, kUserParksFile})
      fs::copy_file(bb::test::ProgramFolder() / name, p.ProgramFile(name));
    LoadBallparksWith(p, kDefaultParkPhoto);
    folders = {test::SharedData() / "lahman", test::SharedData() / "retrosheet" / "schedules"};
  }

  test::TestProgram t;
  SeasonImportFolders folders;
};

TEST_F(SeasonImportData, BuildsTheFourteenSeasonsAgainAndEachPlaysAGame) {
  Program& p = t.p();
  auto start = std::chrono::steady_clock::now();
  SeasonImportResult first = ImportLahmanSeasons(p, folders, ExistingSeasons::Refuse);
  auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(first.ok) << first.problem;
  RecordProperty("first_run_seconds", std::to_string(seconds));
  ASSERT_EQ(first.seasons.size(), std::size(kExpected));

  int players = 0;
  std::vector<SeasonFacts> facts;
  for (std::size_t i = 0; i < first.seasons.size(); ++i) {
    const BuiltSeason& s = first.seasons[i];
    SCOPED_TRACE(s.folderName);
    EXPECT_EQ(s.folderName, kExpected[i].folder);
    EXPECT_EQ(s.folder.parent_path().parent_path(), p.DataRoot() / "Seasons");
    EXPECT_EQ(s.teams, kExpected[i].teams);
    EXPECT_EQ(s.games, kExpected[i].games);
    players += s.players;
    SeasonFacts f = ReadFacts(p, s.folder);
    EXPECT_EQ(static_cast<int>(f.teamNames.size()), kExpected[i].teams);
    EXPECT_EQ(static_cast<int>(s.clubIds.size()), kExpected[i].teams);
    EXPECT_EQ(f.players, s.players);
    EXPECT_EQ(f.scheduledGames, kExpected[i].games);
    facts.push_back(f);
  }
  EXPECT_EQ(players, 2839);  // a man back with a club after a stint elsewhere is one player of it
  ExpectClubsAsTheTablesName(p, first.seasons);
  // The last season is the active league and heads the recent list.
  ASSERT_FALSE(p.settings->RecentLeagueFolders.empty());
  EXPECT_NE(p.settings->RecentLeagueFolders.front().find("ZT1890PlayersLeague"), std::string::npos);

  // Refused over existing seasons, then built again over them.
  SeasonImportResult refused = ImportLahmanSeasons(p, folders, ExistingSeasons::Refuse);
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.problem.find("ZT1882AmericanAssociation"), std::string::npos) << refused.problem;
  SeasonImportResult second = ImportLahmanSeasons(p, folders, ExistingSeasons::Replace);
  ASSERT_TRUE(second.ok) << second.problem;
  ASSERT_EQ(second.seasons.size(), first.seasons.size());
  for (std::size_t i = 0; i < second.seasons.size(); ++i) {
    SCOPED_TRACE(second.seasons[i].folderName);
    EXPECT_EQ(second.seasons[i].players, first.seasons[i].players);
    SeasonFacts f = ReadFacts(p, second.seasons[i].folder);
    EXPECT_EQ(f.teamNames, facts[i].teamNames);
    EXPECT_EQ(second.seasons[i].clubIds, first.seasons[i].clubIds);
    EXPECT_EQ(f.players, facts[i].players);
  }
  for (const fs::directory_entry& e : fs::directory_iterator(p.DataRoot() / "Seasons"))
    EXPECT_NE(e.path().filename().string().front(), '.') << "left behind: " << e.path();

  // Each season opens and plays games between its teams, each posted and checked as
  // every played game is (BB_SEASON_GAMES=n plays n a season; one by default).
  const char* asked = std::getenv("BB_SEASON_GAMES");
  const int perSeason = asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 1;
  test::PlayedGameChecks checks;
  for (const BuiltSeason& s : second.seasons) {
    SCOPED_TRACE(s.folderName);
    p.folders.ActiveLeagueFolder = s.folder;
    ReloadLeague(p);
    LoadGameScores(p);
    // The steal notes are printed, so that each can be looked for in its box score.
    p.settings->record.Set(setting::BoxStealsOff, std::uint8_t{1});
    WorkingSet& w = *p.working;
    for (int n = 0; n < perSeason; ++n) {
      // Visitors and home team around the season's clubs: 1 at 2, 3 at 4, ...
      const int visitors = 1 + (2 * n) % s.teams;
      int home = 1 + (2 * n + 1) % s.teams;
      // On a day both clubs play (the first one): the players come and go on their
      // dates, and a club that folded and the one that took its place share none, so
      // the home club is the next one that shares a day with the visitors.
      const CalendarState& cal = *p.calendar;
      auto daysOf = [&](int club) {
        std::set<int> days;
        for (int i = 1; i <= cal.ScheduledGameCount && i < static_cast<int>(cal.ScheduleTable.size()); ++i) {
          const ScheduleGameRecord& g = cal.ScheduleTable[static_cast<std::size_t>(i)];
          if (g.GameTeamNumbers[1] == club || g.GameTeamNumbers[2] == club)
            days.insert(g.ScheduledMonth * 100 + g.ScheduledDay);
        }
        return days;
      };
      const std::set<int> visitorDays = daysOf(visitors);
      HeadlessGameSetup day;
      for (int tries = 0; tries < s.teams; ++tries, home = home % s.teams + 1) {
        if (home == visitors) continue;
        const std::set<int> homeDays = daysOf(home);
        auto shared = std::find_if(visitorDays.begin(), visitorDays.end(), [&](int d) { return homeDays.count(d) > 0; });
        if (shared == visitorDays.end()) continue;
        day.month = *shared / 100;
        day.day = *shared % 100;
        break;
      }
      p.game->ScheduleMonth = day.month;
      p.game->ScheduleDay = day.day;
      for (int slot = 1; slot <= 2; ++slot) {
        w.TeamSlot = slot;
        w.CurrentTeam = slot == 1 ? visitors : home;
        w.SlotTeamNumber[static_cast<std::size_t>(slot)] = w.CurrentTeam;
        LoadTeam(p);
      }
      const std::string at = s.folderName + " game " + std::to_string(n + 1);
      StartHeadlessGame(p, day);
      checks.GameStarted(p, at);
      HeadlessGameResult r;
      bool more = true;
      while (more && r.plays < 20000) {
        checks.BeforePlay(p);
        more = PlayHeadlessPlay(p, r);
        checks.AfterPlay(p, at + " play " + std::to_string(r.plays));
      }
      EXPECT_TRUE(r.finished) << r.error;
      // A whole game, or one called for rain after it became official.
      const GameState& g = *p.game;
      if (g.GameRainedOut != 0) {
        EXPECT_GE(g.Inning, 5) << r.plays << " plays";
      } else {
        EXPECT_GT(r.plays, 50);
      }
      if (!r.finished) continue;
      checks.GameEnded(p, at);
      EXPECT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted) << at;
      checks.GamePosted(p);
    }
  }
  RecordProperty("games_checked", checks.games);
  RecordProperty("news", std::to_string(checks.visitorsNews) + " visitors, " + std::to_string(checks.homeNews) + " home");
  checks.ReportFaults();
}

}  // namespace
}  // namespace bb
