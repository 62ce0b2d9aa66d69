/*
 * Implements the LoadDerivations interface by forwarding each step to the engine and
 * default-manager functions, so that code holding the interface need not call them directly. The
 * class keeps no state between calls apart from one constant table name, and results go either
 * into the program or back as a return value. The factory at the end is the only way to obtain an
 * instance, since the class is local to this file.
 */
#include "manager/standard_load_derivations.h"

#include <string>

#include "engine/pitch/pitch_data.h"
#include "engine/ratings/rating_generation.h"
#include "engine/stats/pitcher_rates.h"
#include "engine/stats/rate_statistics.h"
#include "manager/default_manager.h"

namespace bb {
namespace {

class StandardLoadDerivations final : public LoadDerivations {
 public:
  void RatePlayerPower(Program& p, int slot, int rosterIndex) override {
    bb::RatePlayerPower(p, slot, rosterIndex, kPlayerTable);
  }
  // The statistics set is fixed at 1 here, while the two rate methods below let the caller choose
  // it.
  std::array<std::string, 3> RealSluggingTexts(Program& p, int slot, int rosterIndex) override {
    return CalcBatterSluggingTexts(p, slot, rosterIndex, 1).SluggingText;
  }
  // The bb:: prefix is essential in these forwarders: the member hides the free function of the
  // same name, and with identical parameters an unqualified call would recurse without end.
  void SetPitchCountData(Program& p, int slot) override { bb::SetPitchCountData(p, slot); }
  // The full set of batter rates is computed on each call and all but one figure dropped, so
  // repeated calls for one player repeat that work.
  double TotalRunsCreatedPer27(Program& p, int slot, int rosterIndex, int statSet) override {
    return CalcBatterRateStats(p, slot, rosterIndex, statSet).TotalRunsCreatedPer27;
  }
  double EarnedRunAverage(Program& p, int slot, int rosterIndex, int statSet) override {
    return CalcPitcherRateStats(p, slot, rosterIndex, statSet).EarnedRunAverage;
  }
  void SetDefaultDepthChart(Program& p, int slot) override { bb::SetDefaultDepthChart(p, slot); }
  void SetDefaultPlayerManagerSettings(Program& p, int slot, int rosterIndex) override {
    bb::SetDefaultPlayerManagerSettings(p, slot, rosterIndex);
  }
  void RunDefaultProfile(Program& p, int slot, int team, const DefaultProfileSteps& steps) override {
    bb::RunDefaultProfile(p, slot, team, steps);
  }
  void SetDefaultPinchHitterOrder(Program& p, int slot) override { bb::SetDefaultPinchHitterOrder(p, slot); }
  void CopyRealUsageLimits(Program& p, int slot) override { bb::CopyRealUsageLimits(p, slot); }
  void CreateDefaultLineups(Program& p, int slot) override { bb::CreateDefaultLineups(p, slot); }

  // Takes no slot or roster index, so the five generators get the whole program rather than one
  // team or player.
  void RegenerateOutOfRangeRatings(Program& p) override {
    GenerateBuntingRatings(p);
    GenerateStealJumpRatings(p);
    GenerateBatterGroundFlyRatings(p);
    GeneratePitcherGroundFlyRatings(p);
    GenerateHitAndRunRatings(p);
  }

 private:
  // The table the team load's power rating names, made once rather than for every player.
  const std::string kPlayerTable = "PLAYER";
};

}  // namespace

// Each call makes a separate object, owned by the caller.
std::unique_ptr<LoadDerivations> MakeStandardLoadDerivations() { return std::make_unique<StandardLoadDerivations>(); }

}  // namespace bb
