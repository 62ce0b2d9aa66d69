/*
 * Derives a player's default settings from his own season line: usage limits, activation flags,
 * pitcher type and ground-ball tendency. The step for a roster place sets the manager settings
 * first, then hands the working record and the era table to the derivation.
 */
#include "store/team/modern_defaults.h"

#include "program/program.h"
#include "store/team/load_derivations.h"
#include "program/era_state.h"
#include "records/player/player_record.h"
#include "store/team/team_load_derivations.h"
#include "program/working_set.h"

namespace bb {

void ApplyModernPlayerDefaults(PlayerRecord& r, const EraRecordTable& era) {
  const PitchingTotalsLine& t = r.PitchingTotals[0];
  const StatLine& bat = r.CombinedBattingLine;
  const int ab = bat.AtBats, g = t.GamesPitched, outs = t.OutsPitched;
  r.UsageLimitAtBats = static_cast<std::int16_t>(ab);
  // Whole innings: 200 outs give 66, the remainder dropped.
  r.UsageLimitInnings = static_cast<std::int16_t>(outs / 3);
  r.UsageLimitGames = t.GamesPitched;
  r.UsageLimitStarts = t.GamesStarted;
  const int bg = r.BattingExtrasByKind[0].GamesPlayed;
  r.AlwaysActiveIfAvailable = (bg >= 120 || ab + bat.BasesOnBalls >= 400 || g >= 50 || outs >= 150) ? 1 : 0;
  r.OnlyActivateInEmergency = ((bg < 10 && g < 5) || (ab < 20 && g < 5) || (ab < 30 && g == 0)) ? 1 : 0;

  const EraRates e = OwnSeasonEraRates(era, r.StatLeague, r.StatYear, 1);
  r.PitcherType = static_cast<std::uint8_t>(PitcherTypeFromLine(r, e));

  int tendency = 100;
  if (e.Hits > 0 && e.HomeRuns > 0) {
    // The player's home runs per hit over his league's; the added 1.0 keeps a hitless line from
    // dividing by zero. With 30 homers, 149 hits and a league share of .1, q is 2.0, giving 104.
    double q = (bat.HomeRuns / (bat.BaseHits + 1.0)) / (e.HomeRuns / e.Hits);
    if (q > 1.4) tendency = 104;
    else if (q > 1.15) tendency = 103;
    else if (q < .6) tendency = 101;
    else if (q < .85) tendency = 102;
  }
  // Under 30 at-bats the ratio is discarded.
  if (ab < 30) tendency = 100;
  r.GroundBallTendency = static_cast<std::uint8_t>(tendency);
}

void InitModernPlayerDefaults(Program& p, int slot, int rosterIndex) {
  p.Derivations().SetDefaultPlayerManagerSettings(p, slot, rosterIndex);
  ApplyModernPlayerDefaults(p.working->PlayerTable[slot][rosterIndex], p.era->EraTable);
}

}  // namespace bb
