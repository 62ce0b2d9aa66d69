// Ratings and usage settings worked out from a player's real statistics when his
// team is loaded. Each function changes the records given to it; the loader
// decides, by stamps and bounds, when each one runs.
#pragma once

#include <functional>
#include <string>

namespace bb {

struct Program;
class EraRecordTable;
struct PlayerRecord;
struct PlayerExtraRecord;

// The per-1000 rates of hits, doubles, triples and home runs of a league season.
struct EraRates {
  double Hits = 0;
  double Doubles = 0;
  double Triples = 0;
  double HomeRuns = 0;
};
// The era row of (league, year), or zeros for a row the table does not hold.
EraRates EraRatesOf(const EraRecordTable& era, int league, int year);
// The rates of the player's own league season when it is a league beyond 1..2 whose row
// the table holds (a league of the old majors has its own rows); otherwise those of
// league 1 in 2000 when the season is not one of leagues 1..2 in `firstYear`..2050, and
// of the season itself when it is.
EraRates OwnSeasonEraRates(const EraRecordTable& era, int league, int year, int firstYear);

// Power rating [split] = 5 (slugging / league slugging)^2, 0..10; slugging texts of
// splits 1 and 2 come from the rate statistics.
void DerivePowerRating(PlayerRecord& r, const EraRecordTable& era, const std::string& sluggingVsLeft,
                       const std::string& sluggingVsRight);
// Real batters faced estimated from outs and the combined line when missing.
void EstimateBattersFaced(PlayerRecord& r);
// Spreads the combined hit-by-pitch and sacrifices over the two real split lines.
void DistributeSplitCounts(PlayerRecord& r);
// Relievers who rarely face one side get a hand limit.
void DeriveHandLimits(PlayerRecord& r);
// Pitcher type 100..108 from the extra-base hits he allowed against the league.
void DerivePitcherType(PlayerRecord& r, const EraRecordTable& era);
// The pitcher-type value from the combined pitching line (shared with the modern defaults).
int PitcherTypeFromLine(const PlayerRecord& r, const EraRates& rates);
// Clutch pitching rating 0..10 (kept when the user edited it).
void DeriveClutchPitchingRating(PlayerRecord& r);
// The clutch pitching value 0..10 from the real earned runs against the runs his hits
// and walks allowed predict, raised for closers with many saves.
int ClutchPitchingValue(const PlayerRecord& r);
// A pitcher's base running is raised from his real runs and steals.
void RaisePitcherBaseRunning(PlayerRecord& r);
// Pull-for-closer defaults of seasons up to 1980.
void DerivePullForCloserDefaults(PlayerRecord& r);
// A pitcher's sacrifice bunt rating; false when he is not mainly a pitcher (stamp stays unset).
bool DerivePitcherBuntRating(PlayerRecord& r, PlayerExtraRecord& x);
// Opener setting for modern starters with short outings.
void DeriveOpenerSetting(const PlayerRecord& r, PlayerExtraRecord& x);
// Whether the player is listed with the batters, the pitchers or both.
void DeriveDisplayLists(PlayerRecord& r);
// No position's range above that of his main position.
void CapFieldingRanges(PlayerRecord& r);
// Starters who finish their games do not pitch in blowouts.
void DeriveBlowoutUsage(PlayerRecord& r);
// Complete-game starters and old-time relievers are not pulled for a closer.
void ApplyCloserExclusions(PlayerRecord& r);
// Always-active and emergency-only roster flags.
void DeriveActivationFlags(PlayerRecord& r);
// Repairs the real batters faced and runs of a player of the team (draws one uniform
// when runs are missing). `estimateSplits` runs the split estimate for him.
void RepairPitchingTotalsAndRuns(Program& p, PlayerRecord& r, bool playerOfTeam,
                                 const std::function<void()>& estimateSplits);
// The ratio used by the batter form factor: (replay AB x replay RC27 + combined AB x
// real RC27) / (replay AB + combined AB) / real RC27, to the 10th power; 1 when the
// batter does not qualify.
double BatterFormFactorOf(const PlayerRecord& r, double realRc27, double replayRc27);
// Replay ERA / real ERA within .5..2; 1 when the pitcher does not qualify.
double PitcherFormFactorOf(const PlayerRecord& r, double realEra, double replayEra);
// Dead-ball era teams without extra-base hits allowed get them estimated from the era.
void EstimateExtraBaseHitsAllowed(PlayerRecord& r, const EraRecordTable& era);

}  // namespace bb
