// The result picker: decides what happens on the next pitch (pitch-by-pitch mode)
// or in the next plate appearance (at-bat mode) from the batter's and the pitcher's
// statistics measured against the league norms of their seasons.
#pragma once

#include <string>

#include "engine/picker/usage_penalties.h"

namespace bb {

struct AdjustmentContext;
struct BaseRateInputs;
struct MatchupRateMemo;
struct Program;

// Decides the next pitch or plate appearance of the game in progress and leaves the
// result code in the game state for the play driver's dispatch. With ChancesOnly
// "Y" it only computes the matchup's outcome chances and changes nothing of the play.
void FindPlayResult(Program& p);

// The base chances' and the adjustments' inputs of the matchup as it stands, written
// over `in` and `c`, and the usage penalties' result (none when `usageApplies` is
// false). Told pitch by pitch, the matchup's part of the inputs and the penalties are
// kept from the last pitch while its set-up stamp (MatchupSetUpStamp) is the same; `in`
// and `c` must then be the objects the last call filled, `memo` the game's picker memo
// (PickerRateMemo). Makes no draw.
struct GatheredMatchup {
  UsageResult Usage;
  bool SetUpKept = false;  // the matchup's part was kept from the last pitch
};
GatheredMatchup GatherMatchupInputs(Program& p, MatchupRateMemo& memo, BaseRateInputs& in, AdjustmentContext& c,
                                    bool usageApplies);

// Writes `padded` without its trailing blanks into `out`, leaving `out` untouched
// when it already holds exactly that (the matchup's names are taken before every pitch).
void AssignTrimmedName(std::string& out, const std::string& padded);

}  // namespace bb
