// What the result picker's stages read of the game and the league, gathered from the
// program-wide state into the plain inputs each stage computes from.
#pragma once

#include "engine/picker/base_rates.h"
#include "engine/picker/batted_ball.h"
#include "engine/picker/era_norms.h"
#include "engine/picker/pa_draw.h"
#include "engine/picker/rate_adjustments.h"
#include "engine/picker/usage_penalties.h"

namespace bb {

struct Program;

// The league norms of a league season. A season the table has no rates for falls back
// to league 1 in 2010, as a bad season does; without that either, every rate is 0
// (and the chances then rest on the players' own lines).
EraNorms NormsOf(Program& p, int league, int year);
// The stored park factor (0 when the park or season has none).
int ParkFactorByte(Program& p, int park, int year, int table, int hand);

// The batter (on the batting side) and the pitcher (on the fielding side) of the
// matchup; nullptr when the index names nobody.
PlayerRecord* MatchupBatter(Program& p);
PlayerRecord* MatchupPitcher(Program& p);

BaseRateInputs GatherBaseRateInputs(Program& p);
AdjustmentContext GatherAdjustmentContext(Program& p);
// The same two written over every field of a kept object: before every pitch the
// picker fills the same objects again rather than building (and tearing down) new
// ones with their texts. A field added to either struct is set here too.
void GatherBaseRateInputsInto(Program& p, BaseRateInputs& in);
// `gathered`, when given, holds the base-rate inputs just gathered for the same
// matchup: a league season's norms they already hold are copied, not looked up again.
void GatherAdjustmentContextInto(Program& p, AdjustmentContext& c, const BaseRateInputs* gathered = nullptr);
// Each of the two in its two parts, the matchup's part first. The matchup's part
// follows from what MatchupSetUpStamp holds and from what stays for the game (the
// league's rules and tables, the players' seasons); the pitch's part is the rest (the
// count, the bases, the score, the calls, the pitcher's pitches and limit), and may
// read what the matchup's part wrote. Told pitch by pitch, the picker gathers
// the matchup's part again only when the stamp changes.
void GatherBaseRateMatchupInto(Program& p, BaseRateInputs& in);
void GatherBaseRatePitchInto(Program& p, BaseRateInputs& in);
void GatherAdjustmentMatchupInto(Program& p, AdjustmentContext& c, const BaseRateInputs* gathered = nullptr);
void GatherAdjustmentPitchInto(Program& p, AdjustmentContext& c);
UsageRules GatherUsageRules(Program& p);
// The same rules written over `u`, every field of it: gathered before every pitch, a
// kept UsageRules is filled again in place instead of a fresh one being zeroed first.
void GatherUsageRulesInto(Program& p, UsageRules& u);
// The same rules with the tables read in place from the league's rules (which must
// outlive `u`'s use) instead of copied into `u`.
void GatherUsageRuleViewInto(Program& p, UsageRules& u);
UsageInputs GatherUsageInputs(Program& p);
PaDrawContext GatherPaDrawContext(Program& p);
BattedBallContext GatherBattedBallContext(Program& p);

}  // namespace bb
