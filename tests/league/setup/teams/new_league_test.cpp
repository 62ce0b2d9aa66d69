// Blank and draft leagues made under the seasons folder: the blank league's default
// files, the draft league's imported teams (year set, rosters emptied), generated
// teams and imported players (all in the pool, partial seasons removed by name), the
// refusals that change nothing, and the new folder active and first in the recent list.
#include "league/setup/teams/new_league.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "league/setup/active_league.h"
#include "league/setup/teams/team_numbers.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

std::vector<int> InUse(const Program& p) {
  std::vector<int> v;
  for (int n : LayoutTeamNumbers())
    if (p.directory->TeamTable[static_cast<std::size_t>(n)].TeamInUse == 1) v.push_back(n);
  return v;
}

std::vector<std::string> LeagueFolderNames(const fs::path& seasons) {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(seasons)) v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}

class NewLeagues : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2, 11, 41});
    LoadTeamDirectory(p);
    p.rules->LeagueRules.StandingsAsOneDivision = 1;
    SaveLeagueRules(p);
    t.SaveSettingsForThisLeague();
    source = p.folders.ActiveLeagueFolder;
    sourceName = fs::path(NormaliseFolderText(source.string())).parent_path().filename().string();
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  std::string Active() const { return NormaliseFolderText(p.folders.ActiveLeagueFolder.string()); }
  std::string Under(const std::string& name) const { return NormaliseFolderText((SeasonsFolder(p) / name).string()); }

  test::TestProgram t;
  Program& p = t.p();
  fs::path source;
  std::string sourceName;
};

TEST_F(NewLeagues, ABlankLeagueHasDefaultFilesAndBecomesActive) {
  const std::string before = Active();
  ASSERT_TRUE(CreateBlankLeague(p, "Blank2030  "));
  EXPECT_EQ(Active(), Under("Blank2030"));
  EXPECT_TRUE(FileExists(p.LeagueFile(kTeamFileName)));
  EXPECT_TRUE(InUse(p).empty());
  EXPECT_EQ(p.rules->LeagueRules.StandingsAsOneDivision, 0);
  const std::vector<std::string> recent = RecentListEntries(p);
  ASSERT_GE(recent.size(), 2u);
  EXPECT_EQ(NormaliseFolderText(recent[0]), Under("Blank2030"));
  EXPECT_EQ(NormaliseFolderText(recent[1]), before);
  // Nothing is left beside it.
  for (const std::string& name : LeagueFolderNames(SeasonsFolder(p))) EXPECT_NE(name[0], '.') << name;
  EXPECT_EQ(p.session.BusyFlag, 0);
}

TEST_F(NewLeagues, NamesThatAreTakenOrNoFolderNameChangeNothing) {
  const std::string before = Active();
  const std::vector<std::string> folders = LeagueFolderNames(SeasonsFolder(p));
  struct Case {
    std::string typed, message;
  };
  const std::vector<Case> cases{{sourceName, "already exists!"},
                                {"../Escape", "cannot be the name of a league folder"},
                                {"a/b", "cannot be the name of a league folder"},
                                {"", "cannot be the name of a league folder"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    t.prompts().ExpectMessage(c.message);
    EXPECT_FALSE(CreateBlankLeague(p, c.typed));
    t.prompts().ExpectMessage(c.message);
    DraftLeagueRequest r;
    r.folderName = c.typed.empty() ? " " : c.typed;
    EXPECT_FALSE(CreateDraftLeague(p, r));
    EXPECT_EQ(Active(), before);
    EXPECT_EQ(LeagueFolderNames(SeasonsFolder(p)), folders);
  }
  struct Missing {
    DraftLeagueRequest r;
    std::string message;
  };
  DraftLeagueRequest noTeams;
  noTeams.folderName = "Draft";
  noTeams.teams = DraftTeams::Import;
  noTeams.teamFolder = NoFolderChoice();
  DraftLeagueRequest noPlayers;
  noPlayers.folderName = "Draft";
  noPlayers.importPlayers = true;
  DraftLeagueRequest noName;
  for (const Missing& m : {Missing{noTeams, "You must select a TEAM folder!"},
                           Missing{noPlayers, "You must select a PLAYER folder!"},
                           Missing{noName, "You must enter a new folder name!"}}) {
    t.prompts().ExpectMessage(m.message);
    EXPECT_FALSE(CreateDraftLeague(p, m.r));
    EXPECT_EQ(LeagueFolderNames(SeasonsFolder(p)), folders);
  }
}

TEST_F(NewLeagues, ADraftLeagueOfNothingIsEmptyAndActive) {
  DraftLeagueRequest r;
  r.folderName = "Empty";
  r.year = 2024;
  t.prompts().ExpectMessage("New Folder Created!");
  ASSERT_TRUE(CreateDraftLeague(p, r));
  EXPECT_EQ(Active(), Under("Empty"));
  EXPECT_TRUE(InUse(p).empty());
  EXPECT_EQ(p.rules->LeagueRules.StandingsAsOneDivision, 0);
  EXPECT_EQ(NormaliseFolderText(RecentListEntries(p)[1]), NormaliseFolderText(source.string()));
}

TEST_F(NewLeagues, ImportedTeamsGetTheYearAndEmptyRosters) {
  DraftLeagueRequest r;
  r.folderName = "Draft2024";
  r.year = 2024;
  r.teams = DraftTeams::Import;
  r.teamFolder = sourceName;
  t.prompts().ExpectMessage("New Folder Created!");
  ASSERT_TRUE(CreateDraftLeague(p, r));
  EXPECT_EQ(Active(), Under("Draft2024"));
  EXPECT_EQ(InUse(p), (std::vector<int>{1, 2, 11, 41}));
  for (int n : LayoutTeamNumbers()) {
    const TeamRecord& team = ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), n);
    EXPECT_EQ(team.TeamSeasonYear, 2024) << n;
    for (int place = 1; place <= 100; ++place) ASSERT_EQ(team.RosterPlayerNumbers[static_cast<std::size_t>(place)], 0) << n;
  }
  EXPECT_EQ(Trim(p.directory->TeamTable[11].TeamCity), "Town11");
  // The source league is as it was.
  EXPECT_EQ(ReadTeamRecordFrom(source / kTeamFileName, 1).TeamSeasonYear, 1985);
}

TEST_F(NewLeagues, GeneratedTeamsAndImportedPlayersMakeTheDraftPool) {
  // Three records of one player (300, 200 and 500 at-bats), two of another with
  // equal weights, and one whose count vs left-handers is out of range.
  const fs::path players = source / kPlayerFileName;
  const auto set = [&](std::int64_t n, const std::string& first, const std::string& last, int vsLeft, int vsRight,
                       int pitched) {
    PlayerRecord r = ReadPlayerRecordFrom(players, n);
    r.FirstName = first;
    r.LastName = last;
    r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))].AtBats = static_cast<std::int16_t>(vsLeft);
    r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kRealKind))].AtBats = static_cast<std::int16_t>(vsRight);
    r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))].AtBats = static_cast<std::int16_t>(pitched);
    r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(2, kRealKind))].AtBats = 0;
    WritePlayerRecordTo(players, r);
  };
  set(1, "Split", "Season", 100, 200, 0);
  set(2, "Split", "Season", 50, 150, 0);
  set(3, "Split", "Season", 200, 250, 50);
  set(4, "Equal", "Weights", 100, 100, 0);
  set(5, "Equal", "Weights", 150, 50, 0);
  set(6, "Big", "Count", 1600, 10, 0);
  set(7, "Big", "Count", 0, 20, 0);
  const std::int64_t count = PlayerRecordCount(players);

  DraftLeagueRequest r;
  r.folderName = "DraftPool";
  r.year = 2017;
  r.teams = DraftTeams::Generate;
  r.importPlayers = true;
  r.playerFolder = sourceName;
  t.prompts().ExpectMessage("New Folder Created!");
  ASSERT_TRUE(CreateDraftLeague(p, r));
  std::vector<int> expected;
  for (int first : {1, 11, 41, 51})
    for (int n = first; n < first + 8; ++n) expected.push_back(n);
  EXPECT_EQ(InUse(p), expected);
  const fs::path made = p.LeagueFile(kPlayerFileName);
  ASSERT_EQ(PlayerRecordCount(made), count);
  const std::vector<int> team{0, 0, 0, 99, 99, 99, 0, 99};  // by record number 1..7
  for (std::int64_t n = 1; n <= count; ++n) {
    const PlayerRecord rec = ReadPlayerRecordFrom(made, n);
    const int want = n <= 7 ? team[static_cast<std::size_t>(n)] : 99;
    EXPECT_EQ(rec.PlayerTeamNumber, want) << n;
  }
  EXPECT_EQ(ReadPlayerRecordFrom(made, 6).SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))].AtBats, 0);
}

TEST(DraftLeaguePartialPlayers, TheHeaviestRecordOfANameStays) {
  test::TestProgram t;
  test::WriteFixtureLeague(t.p(), 1);
  const fs::path file = t.p().LeagueFile(kPlayerFileName);
  struct Row {
    std::string first, last;
    int atBats, team;
  };
  // Names compare exactly: another case or a blank more is another player.
  const std::vector<Row> rows{{"Ann", "Lee", 10, 0}, {"Ann", "Lee", 30, 5}, {"ann", "Lee", 5, 5},
                              {"Ann ", "Lee", 1, 0},  {"Bo", "Ray", 7, 5},  {"Bo", "Ray", 7, 5}};
  const std::int64_t before = PlayerRecordCount(file);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    PlayerRecord r = ReadPlayerRecordFrom(file, static_cast<std::int64_t>(i + 1));
    r.FirstName = rows[i].first;
    r.LastName = rows[i].last;
    r.SplitBattingLines = {};
    r.SplitPitchingLines = {};
    r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kRealKind))].AtBats = static_cast<std::int16_t>(rows[i].atBats);
    r.PlayerTeamNumber = 5;
    WritePlayerRecordTo(file, r);
  }
  const int marked = DeletePartialPlayers(file);
  EXPECT_EQ(PlayerRecordCount(file), before);
  int expectMarked = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(ReadPlayerRecordFrom(file, static_cast<std::int64_t>(i + 1)).PlayerTeamNumber, rows[i].team);
    if (rows[i].team == 0) ++expectMarked;
  }
  // "Ann " is the same stored name as "Ann": its 1 at-bat loses to 30.
  EXPECT_EQ(marked, expectMarked);
}

}  // namespace
}  // namespace bb
