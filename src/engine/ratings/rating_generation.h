// Ratings made from a player's statistics, for every player of LeaguePlayerTable,
// the power rating of one player, and the "Generate Default Ratings" job that
// rewrites the league's player file with the families the user chose.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ratings/historical_fielding.h"
#include "engine/ratings/rating_frame.h"

namespace bb {

struct Program;

// What the generators read besides the player records, kept by their caller between
// runs: the league chances per game (or per inning) by position 1..9, where a 0 that
// the range rating meets becomes 5 and stays so until the caller fills the table
// again; the per-inning flag and the Negro-league scale of the author's builders; and
// the fielding override table, read from the program folder on first use.
struct RatingInputs {
  std::array<double, 10> PositionChanceAverage{};
  int FieldingRangePerInning = 0;
  bool NegroLeagueData = false;
  HistoricalCorrectionTable FieldingOverrides;
  bool OverridesLoaded = false;
};

// The context over the program's era table and velocity name table and `inputs`.
RatingContext MakeRatingContext(Program& p, RatingInputs& inputs);

// Each generator rates every record of LeaguePlayerTable in order.
void GeneratePowerRatings(Program& p);
void GenerateBaseRunningRatings(Program& p);
void GenerateBuntingRatings(Program& p);
void GenerateBatterGroundFlyRatings(Program& p);
void GenerateBattingTypeRatings(Program& p);
void GenerateHitAndRunRatings(Program& p);
void GenerateStealJumpRatings(Program& p);
void GenerateDurabilityRatings(Program& p);
void GeneratePitcherHoldRatings(Program& p);
void GeneratePitcherGroundFlyRatings(Program& p);
void GenerateClutchPitchingRatings(Program& p);
void GeneratePitchVelocityRatings(Program& p);
void GenerateOutfieldArmRatings(Program& p);
void GenerateCatcherArmRatings(Program& p);
void GeneratePassedBallRatings(Program& p);
void GenerateDoublePlayPivotRatings(Program& p);
void GenerateFieldingRangeRatings(Program& p, RatingInputs& inputs);

// The batting and pitching styles a season's lines decide, over LeaguePlayerTable, in
// the order where one feeds another (bunting reads base running, rated before it):
// bunting, both ground-fly tendencies, clutch pitching, the pivot, the batting type,
// durability, power, hit-and-run and the steal jump.
void GenerateStyleRatings(Program& p);

// A historical season's ratings without the fielding range: the pitcher's hold, base
// running, the outfield and catcher arms and the passed-ball rate (the arm before the
// rate, whose rule wins), then the styles above.
void GenerateSeasonRatingsBeforeRange(Program& p);

// Both bunting ratings of LeaguePlayerTable[recordNumber].
void RatePlayerBunting(Program& p, int recordNumber);

// Power of one player. Mode "PLAYER" rates PlayerTable[slot][rosterIndex] from his
// real slugging as the rate statistics show it; "DATA" rates LeaguePlayerTable
// [rosterIndex] (slot unused); any other mode changes nothing. Leaves StatSet at 1.
void RatePlayerPower(Program& p, int slot, int rosterIndex, const std::string& mode);

// The rating families of the "Generate Default Ratings" window.
struct DefaultRatingChoices {
  bool FieldingRange = false;
  bool OutfieldArm = false;
  bool DoublePlayPivot = false;
  bool CatcherArm = false;
  bool PassedBall = false;
  bool PitcherType = false;
  bool PitcherHold = false;
  bool BattingType = false;
  bool BatterGroundFly = false;
  bool BaseRunning = false;
  bool Bunting = false;
  bool HitAndRun = false;
  bool Power = false;
  bool StealJump = false;
};

// Progress of a whole-league job: `done` of `total` steps.
using RatingProgress = std::function<void(int done, int total)>;

// Sums of games and chances (putouts and assists) by position 1..9 over the players
// with more than 30 real games there. With `outfieldByTotal` an outfielder's left,
// centre and right field count when his outfield games together pass 30, so a short
// season whose outfield play was spread over the three fields still has its averages.
struct PositionChanceSums {
  std::array<double, 10> games{};
  std::array<double, 10> chances{};
  void Add(const PlayerRecord& r, bool outfieldByTotal = false);
  // Chances per game by position; positions without such players get 0.
  void StoreAverages(std::array<double, 10>& averages) const;
};

// League chances per game by position from the players of the teams in use with more
// than 30 games there; each team is loaded into working slot 2. Positions nobody
// played that much stay 0.
void RebuildPositionChanceAverages(Program& p, RatingInputs& inputs);

// A record whose statistics cannot be right loses them (the counts of the combined,
// split and clutch lines and the earned runs); true when it was cleared.
bool ClearDamagedStatistics(PlayerRecord& r);

// The chosen generators, in their fixed order, over `players` (records 1..).
void RateListWith(PlayerList& players, const RatingContext& ctx, const DefaultRatingChoices& choices,
                  const RatingProgress& progress = {});

// Early seasons move to 2001 and absurd sacrifice counts are cleared, then the chosen
// generators run in their fixed order over LeaguePlayerTable.
void DefaultRoutine(Program& p, const DefaultRatingChoices& choices, RatingInputs& inputs,
                    const RatingProgress& progress = {});

// The whole job: the position averages when the range is chosen, the player file read
// whole, damaged records cleared, DefaultRoutine, and every record written back.
void GenerateDefaultRatings(Program& p, const DefaultRatingChoices& choices, RatingInputs& inputs,
                            const RatingProgress& progress = {});

}  // namespace bb
