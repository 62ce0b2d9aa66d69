/*
 * Supplies the baselines for rating a player's replay season: a team number picks league and park,
 * and the league averages come from memory when they can. The two stat line helpers belong
 * together, since HomeLineFits tells whether LineMinus would leave a negative remainder in the
 * five hitting counts it compares.
 */
#include "roster/player_card/card_tabs/card_norms.h"

#include <vector>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "roster/player_card/card_common.h"

namespace bb {

int ReplayLeagueOf(int t) { return (t >= 41 && t <= 80) || (t >= 141 && t <= 180) || (t >= 221 && t <= 240) ? 2 : 1; }

int ReplayParkOf(Program& p, int teamNumber) {
  if (!card::LeagueTeam(teamNumber)) return 1;
  return p.directory->TeamTable[U(teamNumber)].TeamHomeParkNumber;
}

LeagueReplayAverages CardLeagueReplayAverages(Program& p) {
  const WorkingSet& w = *p.working;
  // Entry 0 is a placeholder, so a size of 1 still means that no players are loaded and the file
  // has to be read.
  if (w.LeaguePlayerTable.size() > 1) return ComputeLeagueReplayAverages(w.LeaguePlayerTable);
  const PlayerFileImage file = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  // Starts with the same unused entry 0, so record n lands at index n; a file with no records
  // yields just that entry.
  std::vector<PlayerRecord> players(1);
  for (std::int64_t n = 1; n <= file.count; ++n) players.push_back(file.Read(n));
  return ComputeLeagueReplayAverages(players);
}

// Each difference is cast back to its field's own type. Counts not listed here keep StatLine's
// defaults.
StatLine LineMinus(const StatLine& a, const StatLine& b) {
  StatLine s;
  s.AtBats = static_cast<decltype(s.AtBats)>(a.AtBats - b.AtBats);
  s.BaseHits = static_cast<decltype(s.BaseHits)>(a.BaseHits - b.BaseHits);
  s.Doubles = static_cast<decltype(s.Doubles)>(a.Doubles - b.Doubles);
  s.Triples = static_cast<decltype(s.Triples)>(a.Triples - b.Triples);
  s.HomeRuns = static_cast<decltype(s.HomeRuns)>(a.HomeRuns - b.HomeRuns);
  s.RunsBattedIn = static_cast<decltype(s.RunsBattedIn)>(a.RunsBattedIn - b.RunsBattedIn);
  s.BasesOnBalls = static_cast<decltype(s.BasesOnBalls)>(a.BasesOnBalls - b.BasesOnBalls);
  s.Strikeouts = static_cast<decltype(s.Strikeouts)>(a.Strikeouts - b.Strikeouts);
  s.IntentionalWalks = static_cast<decltype(s.IntentionalWalks)>(a.IntentionalWalks - b.IntentionalWalks);
  s.HitByPitch = static_cast<decltype(s.HitByPitch)>(a.HitByPitch - b.HitByPitch);
  s.SacrificeHits = static_cast<decltype(s.SacrificeHits)>(a.SacrificeHits - b.SacrificeHits);
  s.SacrificeFlies = static_cast<decltype(s.SacrificeFlies)>(a.SacrificeFlies - b.SacrificeFlies);
  return s;
}

bool HomeLineFits(const StatLine& replay, const StatLine& home) {
  return replay.AtBats >= home.AtBats && replay.BaseHits >= home.BaseHits && replay.Doubles >= home.Doubles &&
         replay.Triples >= home.Triples && replay.HomeRuns >= home.HomeRuns;
}

}  // namespace bb
