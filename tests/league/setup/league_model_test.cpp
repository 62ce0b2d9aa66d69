// Modelling a league into a new season: the old league's teams one season on with
// empty rosters, the new data's players matched to them by names, bats, throws and
// birth year (inside and outside the gap, one key on two teams), team numbers
// mapped, the layout-marker repair, roles, preset lineups and daily lineups
// cleared; and the refusals.
#include "league/setup/league_model.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/team_directory.h"
#include "league/setup/league_file_records.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;
using test::ReadPlayerAt;

constexpr int kLowTeam = 1, kHighTeam = 7;
// Old-league record numbers of the fixture: team t's places are (t - 1) * 25 + 1 on.
constexpr std::int64_t OldRecord(int team, int place) { return (team - 1) * test::kFixturePlayersPerTeam + place; }

TeamRecord ReadTeam(const fs::path& league, int team) {
  Bytes b;
  ReadRecord(league / kTeamFileName, team, kTeamRecordLength, b, ShortRecord::Clear);
  return DecodeTeamRecord(b);
}

// A new-data player: a copy of an old-league player (same names, bats, throws) born
// `birthShift` years later, on team `team` of his own folder.
PlayerRecord NewDataCopy(const PlayerRecord& old, int birthShift, int team) {
  PlayerRecord r = old;
  r.StatYear = static_cast<std::int16_t>(old.StatYear + 1);
  r.Age = static_cast<std::uint8_t>(old.Age + 1 - birthShift);
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LayoutMarker = 251;
  r.FirstName = " " + Trim(old.FirstName) + "  ";  // the comparison trims
  return r;
}

class LeagueModelRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = t.p();
    test::WriteFixtureLeagueOf(p, {kLowTeam, kHighTeam});
    old = fs::path(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()));
    // One man on both teams: place 2 of the low team is renamed after place 3 of the high.
    const PlayerRecord shared = ReadPlayerAt(old, OldRecord(kHighTeam, 3));
    PlayerRecord twin = ReadPlayerAt(old, OldRecord(kLowTeam, 2));
    twin.FirstName = shared.FirstName;
    twin.LastName = shared.LastName;
    twin.Bats = shared.Bats;
    twin.Throws = shared.Throws;
    test::WritePlayerAt(old, OldRecord(kLowTeam, 2), twin);
    // The high team's manager kept a daily lineup for May 1 and one for January 5.
    ManagerRecord m;
    m.DailyLineupPlayers[DailyLineupIndex(5, 1, 1, 1)] = 3;
    WriteRecord(old / kManagerFileName, kHighTeam, kManagerRecordLength, EncodeManager(m));
    ManagerLineupRecord plan;
    plan.DailyLineupPlayersJanFeb[7] = 4;
    WriteRecord(old / kManagerFileName, kHighTeam + 80, kManagerRecordLength, EncodeManagerLineup(plan));
    LoadTeamDirectory(p);
    t.SaveSettingsForThisLeague();

    source = old.parent_path().parent_path() / "ZT1986";
    fs::create_directories(source);
    const PlayerRecord h1 = ReadPlayerAt(old, OldRecord(kHighTeam, 1));
    const PlayerRecord h4 = ReadPlayerAt(old, OldRecord(kHighTeam, 4));
    const PlayerRecord h5 = ReadPlayerAt(old, OldRecord(kHighTeam, 5));
    PlayerRecord withRoles = NewDataCopy(h5, 0, 40);
    withRoles.RotationSlot = 2;
    withRoles.CloserChoice[0] = 1;
    withRoles.PresetLineupSpot[0] = 4;
    withRoles.DepthChartChoice[3] = 1;
    PlayerRecord oldLayout = NewDataCopy(h1, 30, 5);  // no match: born 30 years apart
    oldLayout.LayoutMarker = 0;
    oldLayout.LegacyTeamByte = 12;
    PlayerRecord stranger = NewDataCopy(h1, 40, 99);
    stranger.LastName = "Nobody";
    const PlayerRecord data[] = {
        NewDataCopy(h1, 3, 2),          // 1: three years apart: joins the high team
        NewDataCopy(h4, 5, 9),          // 2: five years apart: stays a free agent
        NewDataCopy(shared, 0, 14),     // 3: one key on both teams: the lower team wins
        NewDataCopy(h1, 40, 150),       // 4: team 150 of his folder: no team
        stranger,                       // 5: a free agent unmatched
        oldLayout,                      // 6: takes his team from the legacy byte
        withRoles,                      // 7: matched, his roles cleared
    };
    for (std::int64_t s = 1; s <= 7; ++s) {
      test::WritePlayerAt(source, s, data[s - 1]);
      PlayerExtraRecord x;
      x.Salary = static_cast<std::int32_t>(1000 * s);
      WriteRecord(source / kPlayerExtraFileName, s, kPlayerExtraRecordLength, EncodePlayerExtraRecord(x));
    }
    target = old.parent_path().parent_path() / "Model1986";
    // The old team file ends at its last team in use, as an older league's may: the
    // directory's load pads it, and may do so in the new league alone.
    Bytes teams = ReadWholeFile(old / kTeamFileName);
    teams.resize(static_cast<std::size_t>(kHighTeam) * kTeamRecordLength);
    WriteWholeFile(old / kTeamFileName, teams);
    oldBefore = test::Snapshot(old);
    sourceBefore = test::Snapshot(source);
  }

  test::TestProgram t;
  fs::path old, source, target;
  test::Folder oldBefore, sourceBefore;
};

TEST_F(LeagueModelRun, TheOldTeamsGoOnWithTheNewDataPlayersMatchedToThem) {
  Program& p = t.p();
  const ModelResult r = ModelLeague(p, {old.string(), source.string(), target.string()});
  ASSERT_TRUE(r.modelled) << r.problem;
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(r.players, 7);
  EXPECT_EQ(r.matched, 3);
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(target.string()));

  const int expectedTeam[] = {kHighTeam, 99, kLowTeam, 0, 99, 99, kHighTeam};
  for (std::int64_t s = 1; s <= 7; ++s) {
    const PlayerRecord n = ReadPlayerAt(target, s);
    EXPECT_EQ(n.PlayerTeamNumber, expectedTeam[s - 1]) << s;
    EXPECT_EQ(n.LayoutMarker, 251) << s;
  }
  // A free agent keeps the team of his own folder in the legacy byte (the old
  // layout's player too); a team beyond the league's numbers is not kept.
  EXPECT_EQ(ReadPlayerAt(target, 2).LegacyTeamByte, 9);
  EXPECT_EQ(ReadPlayerAt(target, 4).LegacyTeamByte, ReadPlayerAt(source, 4).LegacyTeamByte);
  EXPECT_EQ(ReadPlayerAt(target, 6).LegacyTeamByte, 12);
  // The extra records come along by record number.
  Bytes b;
  ReadRecord(target / kPlayerExtraFileName, 6, kPlayerExtraRecordLength, b, ShortRecord::Clear);
  EXPECT_EQ(DecodePlayerExtraRecord(b).Salary, 6000);

  // The teams one season on, their rosters the matched players only.
  const TeamRecord high = ReadTeam(target, kHighTeam), low = ReadTeam(target, kLowTeam);
  EXPECT_EQ(high.TeamSeasonYear, 1986);
  EXPECT_EQ(high.TeamCity, ReadTeam(old, kHighTeam).TeamCity);
  EXPECT_EQ(high.RosterPlayerNumbers[1], 1);
  EXPECT_EQ(high.RosterPlayerNumbers[2], 7);
  EXPECT_EQ(high.RosterPlayerNumbers[3], 0);
  EXPECT_EQ(low.RosterPlayerNumbers[1], 3);
  EXPECT_EQ(low.RosterPlayerNumbers[2], 0);
  LoadTeamDirectory(p);
  EXPECT_EQ(p.directory->TeamTable[kHighTeam].TeamInUse, 1);
  EXPECT_EQ(p.directory->TeamTable[3].TeamInUse, 0);

  // Roles, preset lineups and daily lineups start empty.
  const PlayerRecord roles = ReadPlayerAt(target, 7);
  EXPECT_EQ(roles.RotationSlot, 0);
  EXPECT_EQ(roles.CloserChoice[0], 0);
  EXPECT_EQ(roles.PresetLineupSpot[0], 0);
  EXPECT_EQ(roles.DepthChartChoice[3], 0);
  ReadRecord(target / kManagerFileName, kHighTeam, kManagerRecordLength, b, ShortRecord::Clear);
  EXPECT_EQ(DecodeManager(b).DailyLineupPlayers[DailyLineupIndex(5, 1, 1, 1)], 0);
  ReadRecord(target / kManagerFileName, kHighTeam + 80, kManagerRecordLength, b, ShortRecord::Clear);
  EXPECT_EQ(DecodeManagerLineup(b).DailyLineupPlayersJanFeb[7], 0);

  // Nothing of the old league's games comes along; the two folders read from are as they were.
  EXPECT_FALSE(FileExists(target / "ZTSCORES"));
  EXPECT_EQ(test::Snapshot(source), sourceBefore);
  for (const auto& [name, bytes] : oldBefore)
    if (name != kLeagueProbeFile) { EXPECT_EQ(ReadWholeFile(old / name), bytes) << name; }
}

TEST_F(LeagueModelRun, MissingAndWrongFoldersAreRefusedAndChangeNothing) {
  Program& p = t.p();
  fs::create_directories(target);
  WriteWholeFile(target / "leftover", Bytes(5, 'x'));
  struct Case {
    ModelFolders folders;
    const char* message;
    PromptAnswer answer;
  } cases[] = {
      {{"", source.string(), target.string()}, "You must specify an 'Original' folder", PromptAnswer::Ok},
      {{old.string(), " ", target.string()}, "You must specify a folder to obtain data from!", PromptAnswer::Ok},
      {{old.string(), source.string(), ""}, "You must specify a folder for the new league file!", PromptAnswer::Ok},
      {{old.string(), source.string(), source.string()}, "the folder the league comes from", PromptAnswer::Ok},
      {{old.string(), source.string(), (source / "In").string()}, "inside the folder", PromptAnswer::Ok},
      {{old.string(), source.string(), old.string()}, "the active league", PromptAnswer::Ok},
      {{old.string(), source.string(), target.string()}, "already exists, overwrite?", PromptAnswer::No},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    t.prompts().ExpectMessage(c.message, c.answer);
    EXPECT_FALSE(ModelLeague(p, c.folders).modelled);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  EXPECT_EQ(test::Snapshot(target).size(), 1u);
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(old.string()));
}

}  // namespace
}  // namespace bb
