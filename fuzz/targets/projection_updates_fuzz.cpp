// Projection update files (player records prepared outside the league) fuzzed
// through the update's data passes: the input is the file as it stands, or laid over
// the start of a file made of the league's own players as an update would carry them.
//
// A refused file leaves the league's player and team files as they were. An update
// that goes in leaves counts that add up, and every roster of the league naming
// players of its own team, or their earlier stints with it.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/moves/projection_update.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

enum Pick : std::size_t { kWhole = 0, kOverLeague = 1, kPicks = 2 };

void LeagueTables(Program& p) {
  fuzz::FillSmallLeagueTables(p);
  LoadTeamDirectory(p);
}

void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  LeagueTables(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("projection_updates", Prepare, LeagueTables);
  return world;
}

// The league's players as an update carries them: every one a year older, the first
// moved to the other team.
Bytes LeagueAsUpdate(const fs::path& players) {
  Bytes out;
  for (std::int64_t n = 1; n <= PlayerRecordCount(players); ++n) {
    PlayerRecord r = ReadPlayerRecordFrom(players, n);
    r.Age = static_cast<std::uint8_t>(std::clamp(r.Age + 1, 1, 99));
    if (n == 1) r.PlayerTeamNumber = 2;
    const Bytes b = EncodePlayerRecord(r);
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

void UpdateAndCheck(Program& p, const fs::path& file) {
  const fs::path players = p.LeagueFile(kPlayerFileName);
  const fs::path teams = p.LeagueFile(kTeamFileName);
  const Bytes playersBefore = ReadWholeFile(players);
  const Bytes teamsBefore = ReadWholeFile(teams);
  ProjectionCounts counts;
  std::string refusal;
  if (!ApplyProjectionFile(p, file, counts, refusal)) {
    if (refusal.empty()) fuzz::Fail("an update refused without a reason");
    if (ReadWholeFile(players) != playersBefore || ReadWholeFile(teams) != teamsBefore)
      fuzz::Fail("a refused update changed the league: " + refusal);
    return;
  }
  const auto records = static_cast<int>(FileLength(file) / kPlayerRecordLength);
  for (int n : {counts.refreshed, counts.moved, counts.added, counts.released, counts.duplicates, counts.skipped})
    if (n < 0) fuzz::Fail("a negative count");
  if (counts.added + counts.skipped > records) fuzz::Fail("more players added or skipped than the file holds");
  for (int t : {1, 2}) {
    const TeamRecord team = ReadTeamRecordFrom(teams, t);
    for (std::size_t k = 1; k < team.RosterPlayerNumbers.size(); ++k) {
      const int n = team.RosterPlayerNumbers[k];
      if (n == 0) continue;
      // A player the update moved stays at his place as the team's earlier stint (t + 100).
      const PlayerRecord r = ReadPlayerRecordFrom(players, n);
      if (r.PlayerTeamNumber != t && r.PlayerTeamNumber != t + 100)
        fuzz::Fail("a roster names record " + std::to_string(n) + ", neither a player of its team nor an earlier stint");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::PickedFile input = fuzz::PickFile(data, size, kPicks);
  const fs::path file = World().Root() / "PROJUPDATE.txt";
  fuzz::LoadCheck check;
  check.write = [&](Program& p) {
    Bytes bytes = input.bytes;
    if (input.pick == kOverLeague) {
      bytes = LeagueAsUpdate(p.LeagueFile(kPlayerFileName));
      if (input.bytes.size() > bytes.size()) bytes.resize(input.bytes.size(), 0);
      std::copy(input.bytes.begin(), input.bytes.end(), bytes.begin());
    }
    fuzz::WriteFile(file, bytes);
  };
  check.load = [&](Program& p) { UpdateAndCheck(p, file); };
  check.allowed = [&](Program& p) -> std::vector<fs::path> {
    return {p.folders.ActiveLeagueFolder, SettingsFilePath(p), SoundSettingsFilePath(p), file};
  };
  // An update adds to the league each time it runs: a second one is no repetition.
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

// The league's players as an update, whole and as an overlay's start; one record cut
// short; one record with an age the update refuses.
void FuzzMakeSeeds(const fs::path& folder) {
  // Whole records as they stand: a seed cut at its trailing zero bytes would hold no
  // whole records, which the update refuses.
  auto whole = [](const Bytes& bytes) {
    Bytes out{static_cast<std::uint8_t>(kWhole)};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
  };
  auto p = fuzz::ProgramOver(World().Template());
  const Bytes update = LeagueAsUpdate(p->LeagueFile(kPlayerFileName));
  fuzz::WriteFile(folder / "league_as_update", whole(update));
  fuzz::WriteFile(folder / "league_as_update_start",
                  fuzz::SeedOf(kOverLeague, Bytes(update.begin(), update.begin() + kPlayerRecordLength)));
  fuzz::WriteFile(folder / "cut", whole(Bytes(update.begin(), update.end() - 100)));
  PlayerRecord r = ReadPlayerRecordFrom(p->LeagueFile(kPlayerFileName), 2);
  r.Age = 0;
  fuzz::WriteFile(folder / "refused_age", whole(EncodePlayerRecord(r)));
}

void FuzzPrepareWorld() { World(); }
