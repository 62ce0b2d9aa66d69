// The career file of an encyclopedia, rebuilt from its player seasons: every counted
// season joined to a career by name, kind (regular or playoff) and year of birth,
// the seasons' replay figures summed, and all careers written afresh in the order
// their first season was met.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/career/career_record.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;
class Encyclopedia;

// What the career build reads of a season's extras record: its replay row of poor
// plays and of outs in the field, by position 1..9 at 0..8.
struct SeasonFieldingExtras {
  std::array<std::int16_t, 9> PoorPlays{};
  std::array<std::int16_t, 9> OutsAtPosition{};
};

// Records 1..count of the extras file, read in blocks (a missing record reads as zeros).
std::vector<SeasonFieldingExtras> ReadSeasonFieldingExtras(const Encyclopedia& e, std::int64_t count);

// The progress text the window's label shows now and then during a build.
using CareerProgress = std::function<void(const std::string& text)>;

// A season counts when it has replay games (batting or pitching) and was played for
// a team 1..80, 101..180 or 201..240.
bool SeasonCountsForCareer(const PlayerRecord& s);

// The join and the sums, seasons in file order (extras at the same index; missing
// ones read as zeros). A progress draw of RandomInt(500) is made for every season.
std::vector<CareerRecord> BuildCareers(Program& p, const std::vector<PlayerRecord>& seasons,
                                       const std::vector<SeasonFieldingExtras>& extras,
                                       const CareerProgress& progress = {});

// BuildCareerEnc: rebuilds the current encyclopedia's career file in one replace,
// sets CareerFileCurrent of the encyclopedia to 44 and saves the settings. Returns
// the closing message ("Career Encyclopedia Updated!"), or the refusal.
std::string BuildCareerEnc(Program& p, const CareerProgress& progress = {});

// RebuildCareerMenu: asks, then builds, switches on the league option
// DisplayCareerStats and saves the league rules; shows the closing message.
// False when refused or answered No.
bool RebuildCareerMenu(Program& p, const CareerProgress& progress = {});

}  // namespace bb
