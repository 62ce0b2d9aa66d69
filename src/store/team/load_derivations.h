// The derivations the store's loaders run from the layers above it, each at its
// fixed place in the load: when a team is loaded, the power rating and slugging
// texts from the player's statistics, the pitch data of the slot, the rate figures
// of the daily form, and the default manager profile's routines; when a league's
// rules are loaded, the ratings made again over the league's player table. The
// loads keep their order of steps (many of them draw at random, and later steps
// read what earlier ones wrote), so the derivations cannot wait until a load ends:
// the store calls them through this port, which the Program holds and its
// constructor fills with the program's own (manager/standard_load_derivations.h).
#pragma once

#include <array>
#include <string>

namespace bb {

struct Program;

// The routines of the default manager profile a tool regenerates; they run in the
// order of the fields.
struct DefaultProfileSteps {
  bool usageLimitsAt110 = false;
  bool realUsageLimits = false;
  bool tendencies = false;
  bool eraClass = false;
  bool playerSettings = false;  // every player of the team; the depth chart reads them
  bool depthChart = false;
  bool pitcherRoles = false;
  bool pinchHitterOrder = false;
  bool lineups = false;  // built from the depth chart
};

class LoadDerivations {
 public:
  virtual ~LoadDerivations() = default;

  // ---- A team's load, for roster place (slot, rosterIndex) or the whole slot.
  // The power rating from the player's real slugging ("PLAYER"; leaves StatSet at 1).
  virtual void RatePlayerPower(Program& p, int slot, int rosterIndex) = 0;
  // The slugging texts of his real lines against left- and right-handers (entries
  // 1 and 2), with the repairs of his day and night lines that come with them.
  virtual std::array<std::string, 3> RealSluggingTexts(Program& p, int slot, int rosterIndex) = 0;
  // How often each player's plate appearances end in play and how many pitches they
  // take (in the game state); draws for the replay-usage feedback.
  virtual void SetPitchCountData(Program& p, int slot) = 0;
  // Runs created per 27 outs (both splits) and the earned run average, of the real
  // (statSet 1) or the replay (2) lines.
  virtual double TotalRunsCreatedPer27(Program& p, int slot, int rosterIndex, int statSet) = 0;
  virtual double EarnedRunAverage(Program& p, int slot, int rosterIndex, int statSet) = 0;
  // The default manager profile's routines (manager/default_manager.h).
  virtual void SetDefaultDepthChart(Program& p, int slot) = 0;
  virtual void SetDefaultPlayerManagerSettings(Program& p, int slot, int rosterIndex) = 0;
  virtual void RunDefaultProfile(Program& p, int slot, int team, const DefaultProfileSteps& steps) = 0;
  virtual void SetDefaultPinchHitterOrder(Program& p, int slot) = 0;
  virtual void CopyRealUsageLimits(Program& p, int slot) = 0;
  virtual void CreateDefaultLineups(Program& p, int slot) = 0;

  // ---- The league rules' load: the bunting, steal-jump, batter and pitcher
  // ground/fly and hit-and-run ratings made again for every record of
  // LeaguePlayerTable, in that order.
  virtual void RegenerateOutOfRangeRatings(Program& p) = 0;
};

}  // namespace bb
