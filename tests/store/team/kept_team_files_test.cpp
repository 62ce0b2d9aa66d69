// A team loaded while the team files are kept reads what a load from disk reads:
// on a first and a second load, after records changed on file by another hand, and
// after a save of changed records.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/bytes.h"
#include "platform/record_file.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/records/player_record.h"
#include "store/records/player_satellites.h"
#include "store/team/kept_team_files.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Every record a load put in the slot's tables, as it would be written.
std::vector<Bytes> LoadedRecords(Program& p, int team, int slot) {
  WorkingSet& w = *p.working;
  w.CurrentTeam = team;
  w.TeamSlot = slot;
  LoadTeam(p);
  std::vector<Bytes> out;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (w.PlayerTable[slot][k].PlayerTeamNumber != team) continue;
    out.push_back(EncodePlayerRecord(w.PlayerTable[slot][k]));
    out.push_back(EncodePlayerExtraRecord(w.PlayerExtraTable[slot][k]));
    out.push_back(EncodePlayerVsTeamRecord(w.PlayerRecord3Table[slot][k]));
    out.push_back(EncodePlayoffStatsRecord(w.PlayerPlayoffTable[slot][k]));
    out.push_back(EncodePitchCountRecord(w.PitchCountTable[slot][k]));
  }
  return out;
}

TEST(KeptTeamFiles, LoadsReadWhatALoadFromDiskReads) {
  const int team = test::kFixtureVisitors, slot = 1;
  const int changed = (team - 1) * test::kFixturePlayersPerTeam + 3;
  struct Steps {
    std::vector<std::vector<Bytes>> loads;
    std::string changedName, savedName;
  };
  auto run = [&](bool keepFiles) {
    test::TestProgram tp;
    Program& p = tp.p();
    test::LoadFixtureTeams(p);
    WorkingSet& w = *p.working;
    w.CurrentTeam = team;
    w.TeamSlot = slot;
    SaveTeam(p);
    std::optional<KeepTeamFiles> keep;
    if (keepFiles) keep.emplace(p);
    Steps s;
    s.loads.push_back(LoadedRecords(p, team, slot));
    s.loads.push_back(LoadedRecords(p, team, slot));
    // Another hand changes a player's record and his record against the teams.
    PlayerRecord r = ReadPlayerRecord(p, changed);
    r.LastName = "Changedname";
    WritePlayerRecord(p, r);
    Bytes vsBytes(kPlayerVsTeamRecordLength, 0);
    ReadRecord(p.LeagueFile(kPlayerVsTeamFileName), changed, kPlayerVsTeamRecordLength, vsBytes, ShortRecord::Clear);
    PlayerVsTeamRecord vs = DecodePlayerVsTeamRecord(vsBytes);
    vs.VsTeamHits[4] = 9;
    WriteRecord(p.LeagueFile(kPlayerVsTeamFileName), changed, kPlayerVsTeamRecordLength, EncodePlayerVsTeamRecord(vs));
    s.loads.push_back(LoadedRecords(p, team, slot));
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (w.PlayerTable[slot][k].PlayerRecordNumber == changed) s.changedName = Trim(w.PlayerTable[slot][k].LastName);
    // A save of changed records, then two loads.
    w.PlayerRecord3Table[slot][1].VsTeamHits[5] = 7;
    w.PlayerRecord3Table[slot][2].VsTeamAtBats[6] = -300;
    w.PlayerTable[slot][2].LastName = "Saved";
    SaveTeam(p);
    s.loads.push_back(LoadedRecords(p, team, slot));
    s.savedName = Trim(w.PlayerTable[slot][2].LastName);
    s.loads.push_back(LoadedRecords(p, team, slot));
    return s;
  };
  const Steps fromDisk = run(false);
  const Steps kept = run(true);
  ASSERT_EQ(fromDisk.loads.size(), kept.loads.size());
  for (std::size_t i = 0; i < kept.loads.size(); ++i) {
    EXPECT_EQ(kept.loads[i].size(), 5U * test::kFixturePlayersPerTeam) << "load " << i;
    EXPECT_TRUE(kept.loads[i] == fromDisk.loads[i]) << "load " << i;
  }
  EXPECT_EQ(kept.changedName, "Changedname");
  EXPECT_EQ(kept.savedName, "Saved");
  EXPECT_FALSE(kept.loads[2] == kept.loads[1]);
}

}  // namespace
}  // namespace bb
