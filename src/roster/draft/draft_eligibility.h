// The league's draft eligibility ranges: plate appearances for batters, innings for
// pitchers, age and statistics year, as the eligibility window reads, puts right and
// saves them, and the test a free agent must pass.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bb {

struct Program;
struct PlayerRecord;

// Pairs in the rules record's order: PA min, max; IP min, max; age min, max; year min, max.
using DraftEligibilityValues = std::array<std::int16_t, 8>;
using DraftEligibilityTexts = std::array<std::string, 8>;

// The texts the window shows: each value as a trimmed number.
DraftEligibilityTexts DraftEligibilityShown(const Program& p);
// The values of typed texts: each its leading number rounded to a whole number and
// held to the 16-bit range, then each pair put right (a minimum below 0 or above its
// maximum becomes 0; a maximum below 0 becomes 0).
DraftEligibilityValues NormaliseDraftEligibility(const DraftEligibilityTexts& texts);
// "Ok": the values into the league rules, then the rules saved (a failure is told once).
bool ApplyDraftEligibility(Program& p, const DraftEligibilityTexts& texts);

// The free agent meets the ranges: a player whose main position (most real games) is
// pitcher by his real innings, any other by his combined plate appearances; every
// player by age (the maximum taken as at most 99) and statistics year.
bool DraftEligible(const DraftEligibilityValues& v, const PlayerRecord& r);

}  // namespace bb
