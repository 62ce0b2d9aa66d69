// "Projection Setup - 3 Year Weighted": every team in use moves on a season and each
// of its players becomes a weighted mean of himself and his records in the three
// seasons before, season by season, the most recent weighing most and each season's
// weight moved by the change in his playing time; then the projection finish, the
// daily grids emptied, all in one commit.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <filesystem>
#include <vector>

#include "history/tools/league_passes.h"

namespace bb {

struct Program;
struct PlayerRecord;

// The season the league is projected to: team 1's season year, one on when team 1 is
// in use (the pass advances it first).
int WeightedProjectionYear(const Program& p);

// The three previous seasons' folders by default, Y - 1, Y - 2, Y - 3: the active
// league's folder with its last four characters replaced by each year.
std::array<std::filesystem::path, 3> DefaultPreviousSeasonFolders(const Program& p, int projectionYear);

// One previous season's player file read once, indexed by name and hands.
class PreviousSeason {
 public:
  PreviousSeason() = default;
  // A missing file gives a season without players.
  explicit PreviousSeason(const std::filesystem::path& playerFile);
  // The record the set-up blends with: on a team, the same names in capitals (the
  // stored fields whole), the same hands, an age within 6; the highest record number
  // of several. nullptr when none.
  const PlayerRecord* Match(const PlayerRecord& r) const;
  std::int64_t Count() const { return table_.count; }

 private:
  PlayerFileTable table_;
  // Record numbers by key, highest first.
  std::unordered_map<std::string, std::vector<std::int64_t>> byKey_;
};

// The base weight (0.40, 0.25, 0.15 for seasons back 1..3) moved by the playing
// time of `previous` against `current`.
double SeasonWeight(int seasonsBack, const PlayerRecord& current, const PlayerRecord& previous);
// Every blended field of `r` moved towards `previous` by weight a.
void BlendWithSeason(PlayerRecord& r, const PlayerRecord& previous, double a);
// One player's whole set-up: the reset, the three seasons, the year of age.
void ProjectPlayer(PlayerRecord& r, int statYear, const std::array<const PreviousSeason*, 3>& seasons);

// The whole job on the active league with the given previous seasons (most recent
// first). False, with nothing written, when a folder does not exist.
bool ProjectionSetup(Program& p, const std::array<std::filesystem::path, 3>& previous);
// The button: the person confirms or changes each previous season's folder (the
// defaults above), then the job and its message.
void RunProjectionSetup(Program& p);

}  // namespace bb
