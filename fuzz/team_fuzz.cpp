// A team's files through LoadTeam: the team record, the player file and its
// satellites, the manager records and the ballpark sounds.
#include <cstddef>
#include <cstdint>

#include "fuzz_league.h"
#include "store/league/team_directory.h"
#include "store/records/player_record.h"
#include "store/records/player_satellites.h"
#include "store/records/team_record.h"
#include "store/records/team_sounds.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"

namespace bb::fuzz {
namespace {

// Both fixture teams loaded and saved once, so every file of the set exists.
void SaveBothTeams(Program& p) {
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeam(p);
    SaveTeam(p);
  }
}

void LoadBothTeams(Program& p) {
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeam(p);
  }
}

const std::vector<Member>& Members() {
  static const std::vector<Member> members = NamedMembers(
      FolderOf::League,
      {{kTeamFileName, SaveBothTeams, LoadBothTeams},
       {kPlayerFileName, SaveBothTeams, LoadBothTeams},
       {kPlayerExtraFileName, SaveBothTeams, LoadBothTeams},
       {kPlayerVsTeamFileName, SaveBothTeams, LoadBothTeams},
       {kPitchCountFileName, SaveBothTeams, LoadBothTeams},
       {kPlayoffStatsFileName, SaveBothTeams, LoadBothTeams},
       {kManagerFileName, SaveBothTeams, LoadBothTeams},
       {kTeamSoundsFileName, SaveBothTeams, LoadBothTeams}});
  return members;
}

}  // namespace

std::vector<Bytes> Seeds() { return MemberSeeds(Members()); }

}  // namespace bb::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bb::fuzz::RunMember(bb::fuzz::Members(), [](bb::Program& p) { return p.folders.ActiveLeagueFolder; }, data, size);
  return 0;
}
