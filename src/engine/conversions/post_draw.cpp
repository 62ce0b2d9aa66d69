#include "engine/conversions/post_draw.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "program/program.h"
#include "engine/picker/batted_ball.h"
#include "engine/driver/between_plays.h"
#include "engine/driver/code_lists.h"
#include "engine/plays/bunt_outcome.h"
#include "engine/pitch/count_and_pitch_count.h"
#include "engine/conversions/error_conversions.h"
#include "engine/conversions/forced_result.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/picker/picker_context.h"
#include "engine/conversions/pitch_rare_conversions.h"
#include "engine/session/scoring/play_log.h"
#include "engine/conversions/play_rare_conversions.h"
#include "engine/picker/draw_bounds.h"
#include "program/random_draws.h"
#include "engine/session/game_options.h"
#include "program/catalog_state.h"
#include "program/rules_state.h"

namespace bb {

int HitAndRunMissPercent(int rating) {
  static const int kMiss[11] = {90, 35, 20, 13, 11, 9, 7, 5, 3, 2, 1};
  return rating >= 0 && rating <= 10 ? kMiss[rating] : 70;
}

int CatcherPickoffTarget(Program& p, const PickoffRunners& r) {
  int target = 0;
  if (r.On[1]) target = 1;
  // The lead runner off second, or the runner off third, when he strays.
  if (r.On[2] && !r.On[3] && r.Rating[2] >= RandomInt(p, 5) + 5) target = 2;
  if (r.On[3] && r.Rating[3] >= RandomInt(p, 5) + 5) target = 3;
  if (target == 2 && AtMost<100, 95>(p.rng)) target = 0;
  if (target == 3 && AtMost<100, 85>(p.rng)) target = 0;
  if (target > 0) {
    int rating = r.Rating[target], attempts = r.StealAttempts[target];
    if (AtMost<2, 1>(p.rng) && rating < RandomInt(p, 10) && attempts < RandomInt(p, 5)) target = 0;
  }
  if (target > 0) {
    int rating = r.Rating[target], attempts = r.StealAttempts[target];
    if (AtMost<2, 1>(p.rng) && rating < RandomInt(p, 5) && attempts < RandomInt(p, 3)) target = 0;
  }
  return target;
}

std::string WalkOffCorrection(const std::string& code, int battingSide, int inning, int battingRuns,
                              int fieldingRuns, Bases bases) {
  if (battingSide != 2 || inning <= 8) return code;
  std::string c = code;
  int runners = bases.Count();
  if (fieldingRuns < battingRuns + runners) {
    if (c == "T") c = "D";
    if (c == "D" && bases.Has(3)) c = "S";
  }
  if (fieldingRuns == battingRuns && bases.Has(3) && (c == "T" || c == "D")) c = "S";
  return c;
}

namespace {

// The shifts for a code kept as text or as the game's own code: the game's code is
// compared with each listed code in place, without a text made of it every play.
template <typename Code>
int SlotShiftsFor(const Code& code, Bases bases, int outs, const std::string& hitDepth) {
  int k = 0;
  if (code == "HBP" || code == "W") {
    k = bases == Bases{1, 2, 3} || bases == Bases{1, 2} ? 1 : 0;
  } else if (code == "PB" || code == "WP" || code == "BK" || code == "S" || code == "GOODBUNT" || code == "GB" ||
             code == "GBE") {
    k = 1;
  } else if (code == "POE") {
    k = bases.Loaded() ? 1 : 0;
  } else if (code == "D") {
    k = 2;
  } else if (code == "T") {
    k = 3;
  } else if (code == "FO" || code == "FOE") {
    k = !hitDepth.empty() && hitDepth[0] == 'L' ? 1 : 0;
  }
  if (outs > 1 && (code == "GB" || code == "FO")) k = 0;
  return k;
}

}  // namespace

int RunnerSlotShifts(const std::string& code, Bases bases, int outs, const std::string& hitDepth) {
  return SlotShiftsFor(code, bases, outs, hitDepth);
}

namespace {

// Taken as the flag itself: a dozen are asked each play, and a text made of each
// cost more than the question.
bool CallOn(Flag flag) { return flag.IsYes(); }

int GameHitByPitch(const PlayerRecord* r, bool pitching) {
  if (r == nullptr) return 0;
  const StatBlock& block = pitching ? r->SplitPitchingLines : r->SplitBattingLines;
  return BlockLine(block, 1, kGameKind).HitByPitch + BlockLine(block, 2, kGameKind).HitByPitch;
}

void HiddenBallTrick(Program& p) {
  GameState& g = *p.game;
  g.picker.HiddenBallBase = 0;
  if (!(AtMost<1000, 1>(p.rng) && AtMost<60, 1>(p.rng) && !g.BuntOn && g.Balls == 0 && g.Strikes == 0)) return;
  int taken = 0;
  for (int base = 1; base <= 3; ++base) {
    const PlayerRecord* runner = GamePlayer(p, g.BattingSide, g.Runners.slot[static_cast<std::size_t>(base)].RunnerOnBase);
    if (runner == nullptr) continue;
    if (runner->BaseRunningRating >= RandomInt(p, 10) || runner->Age < RandomInt(p, 20) + 20 || AtMost<10, 1>(p.rng)) {
      taken = base;
    }
  }
  if (taken == 0) return;
  g.picker.HiddenBallBase = taken;
  g.play.FielderPosition = taken == 1 ? 3 : taken == 2 ? (AtMost<2, 1>(p.rng) ? 6 : 4) : 5;
  g.PlayResult = AtMost<3, 1>(p.rng) ? "HIDDEN" : "HIDDEN-FAILED";
}

void CatcherPickoffThrow(Program& p) {
  GameState& g = *p.game;
  const ResultCode& r = g.PlayResult;
  bool pitchMode = g.PitchByPitchMode == 1;
  if (g.PitchApproach == "PICKOFF" || g.PitchApproach == "PITCHOUT") return;
  if (g.TakeSign == 1 && AtMost<100, 99>(p.rng)) return;
  if (pitchMode && OneOfShort(r, {"K", "KE", "KE2", "W"})) return;
  if (!(AtMost<80, 1>(p.rng) && !g.BasesOccupied.Empty())) return;
  const PlayerRecord* catcher = GamePlayer(p, g.FieldingSide, g.PlayerAtPosition[g.FieldingSide][2]);
  if (catcher == nullptr || catcher->CatcherArm < RandomInt(p, 10)) return;
  int diff = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  if (!(diff <= RandomInt(p, 2) + 2 || AtMost<10, 1>(p.rng))) return;
  if (g.StealCalled || g.driver.HitAndRunOn || g.driver.RunAndHitOn) return;
  if (CallOn(g.play.PickoffThrowCalled) || g.IntentionalWalkOn || g.BuntOn) return;
  if (g.Balls >= 3 || g.Strikes >= 2) return;
  PickoffRunners runners;
  for (int base = 1; base <= 3; ++base) {
    const PlayerRecord* runner = GamePlayer(p, g.BattingSide, g.Runners.slot[static_cast<std::size_t>(base)].RunnerOnBase);
    if (runner == nullptr) continue;
    runners.On[base] = true;
    runners.Rating[base] = runner->BaseRunningRating;
    runners.StealAttempts[base] = runner->BattingExtrasByKind[0].StolenBases + runner->BattingExtrasByKind[0].CaughtStealing;
  }
  g.play.CatcherPickoffBase = CatcherPickoffTarget(p, runners);
  if (g.play.CatcherPickoffBase > 0) g.PlayResult = "CATCHERPICKOFF";
}

void RarePlays(Program& p) {
  GameState& g = *p.game;
  bool atBat = g.PitchByPitchMode == 0;
  bool bunt = g.BuntOn;
  if (!bunt && g.PitchApproach != "PITCHOUT" && g.PitchApproach != "PICKOFF" && AtMost<1000, 1>(p.rng)) {
    ConvertOddBasesEmptyPlay(p);
  }
  HiddenBallTrick(p);
  CatcherPickoffThrow(p);
  if (g.PitchApproach != "PICKOFF" && !(g.PitchByPitchMode == 1 && OneOfShort(g.PlayResult, {"K", "KE", "KE2", "W"})) &&
      AtMost<1000, 1>(p.rng) && !g.StealCalled && !g.driver.HitAndRunOn && !g.driver.RunAndHitOn &&
      !CallOn(g.play.PickoffThrowCalled) && !g.IntentionalWalkOn && !bunt) {
    g.PlayResult = "CATCHER-DINGED";
    g.driver.CatcherDinged = 1;
  }
  bool hitAndRun = g.driver.HitAndRunOn;
  if (hitAndRun && g.TakeSign != 1 && !bunt && !LimitVideoExtrasOn(p) && atBat && AtMost<5, 1>(p.rng)) g.PlayResult = "FOUL";
  if (hitAndRun && atBat && g.picker.BatterClockViolation != 1 && g.picker.PitcherClockViolation != 1) {
    const PlayerRecord* batter = MatchupBatter(p);
    int miss = HitAndRunMissPercent(batter != nullptr ? batter->HitAndRunRating : -1);
    if (RandomInt(p, 100) < miss) g.HitAndRunMissed = 1;
  }
  if (g.HitAndRunMissed == 1) {
    g.PlayResult = "STEAL";
    g.driver.HitAndRunOn = false;
    g.driver.RunAndHitOn = false;
  }
}

}  // namespace

void ApplyPostDrawConversions(Program& p) {
  GameState& g = *p.game;
  bool atBat = g.PitchByPitchMode == 0;
  bool bunt = g.BuntOn;
  if ((g.Inning > 1 || g.Outs > 0 || (g.BattingSide == 2 && !bunt)) && RandomInt(p, 100) <= FoulTerritoryOf(p) &&
      g.TakeSign != 1 && !LimitVideoExtrasOn(p) && atBat) {
    g.PlayResult = "FOUL";
  }
  // A batter or pitcher already in the hit-batsman column today gets a walk instead.
  if (g.PlayResult == "HBP" && atBat && !bunt) {
    if (GameHitByPitch(MatchupBatter(p), false) > 0 && AtMost<10, 7>(p.rng)) g.PlayResult = "W";
    if (GameHitByPitch(MatchupPitcher(p), true) > 0 && AtMost<10, 8>(p.rng)) g.PlayResult = "W";
  }
  // A result forced by a test, a tool or the game screen replaces the drawn one here.
  if (g.ForcedResult.Armed && !g.ForcedResult.ResultCode.empty()) g.PlayResult = g.ForcedResult.ResultCode;
  if (g.PitchApproach == "PITCHOUT" && !bunt && !g.driver.HitAndRunOn && !g.driver.RunAndHitOn &&
      !g.StealCalled) {
    g.PlayResult = AtMost<300, 1>(p.rng) ? "WP" : "BALL";
  }
  if (p.rules->LeagueRules.BatterPitcherClocks == 1 && g.ChancesOnly != "Y") {
    DrawClockViolation(p);
    if (g.picker.BatterClockViolation == 1 || g.picker.PitcherClockViolation == 1) return;
  }
  RarePlays(p);
  if (bunt) ResolveBuntAttempt(p);
  if (!g.BasesOccupied.Empty()) DrawBatteryMiscues(p);
  if (!g.StealCalled && !bunt && !g.driver.HitAndRunOn && !g.driver.RunAndHitOn &&
      !OneOfShort(g.PlayResult, {"BALL", "STRIKE", "FOUL"})) {
    DrawTimeHitRunnerInterference(p);
  }
  ConvertRundownGrounder(p);
  if (g.PitcherIndex >= 1 && g.PitcherIndex <= kRosterSize) {
    int& inRow = g.ConsecutiveStrikeouts[g.FieldingSide][static_cast<std::size_t>(g.PitcherIndex)];
    if (g.PlayResult == "K") {
      ++inRow;
    } else if (!OneOfShort(g.PlayResult, {"FOUL", "BALL", "STRIKE"}) &&
               !OneOf(g.PlayResult, {"RAINDELAY", "MISCDELAY"})) {
      inRow = 0;
    }
  }
}

void ShiftRunnerSlotsForResult(Program& p) {
  GameState& g = *p.game;
  // Run after every pitch: the code is read once as a view, whose compares settle
  // most listed codes by their length alone.
  const std::string_view code = g.PlayResult.View();
  if (code == "HR") {
    for (RunnerValues& v : g.Runners.slot) v.RunnerMisplayBases = 0;
    for (PastPlateRunner& r : g.Runners.RunnersPastPlate) r.values.RunnerMisplayBases = 0;
    return;
  }
  // Each result carries the runners past the plate on by the bases it would have
  // brought a runner home from (the earned-run review weighs them against the bases
  // the misplays gave him); a grounder's shift also adds a misplayed base to each
  // of them that has one, so it leaves that balance as it was. Only a run that came
  // through misplays is listed, so most pitches find none.
  bool grounder = code == "GB" || code == "GBE";
  if (g.Runners.RunnersPastPlate.empty() && (!grounder || g.Runners.slot[4].RunnerMisplayBases == 0)) return;
  if (grounder && !(g.BasesOccupied.Has(1) && g.BasesOccupied.Has(2))) return;
  int k = SlotShiftsFor(code, g.BasesOccupied, g.Outs, g.HitDepth);
  if (k == 0) return;
  if (grounder && g.Runners.slot[4].RunnerMisplayBases > 0) g.Runners.slot[4].RunnerMisplayBases += k;
  for (PastPlateRunner& r : g.Runners.RunnersPastPlate) {
    r.BasesPastPlate += k;
    if (grounder && r.values.RunnerMisplayBases > 0) r.values.RunnerMisplayBases += k;
  }
}

const BallparkRecord* GameBallpark(Program& p) {
  const auto& parks = p.catalog->BallparkTable;
  int park = GameParkNumber(p);
  if (park < 1 || static_cast<std::size_t>(park) >= parks.size()) return nullptr;
  return &parks[static_cast<std::size_t>(park)];
}

int FoulTerritoryOf(Program& p) {
  const BallparkRecord* park = GameBallpark(p);
  return park != nullptr ? park->ParkFoulTerritory : 0;
}

void PickBattedBallDetailForPlay(Program& p) { PickBattedBallDetailWith(p, GatherBattedBallContext(p)); }

void PickBattedBallDetailWith(Program& p, const BattedBallContext& c) {
  GameState& g = *p.game;
  // A redrawn ball passes through here several times a play: its texts are moved
  // to the detail and back rather than copied (the pick reads only the context).
  BattedBallDetail d;
  d.FielderPosition = g.play.FielderPosition;
  d.BallLocation = g.BallLocation;
  d.BallHardness = std::move(g.BallHardness);
  d.HitDepth = std::move(g.HitDepth);
  d.DragBuntFlag = g.play.DragBuntFlag;
  d.PriorResultCode = g.play.PriorResultCode;
  if (c.Batter != nullptr) PickBattedBallDetail(p, c, d);
  g.play.FielderPosition = d.FielderPosition;
  g.BallLocation = d.BallLocation;
  g.BallHardness = std::move(d.BallHardness);
  g.HitDepth = std::move(d.HitDepth);
  g.play.DragBuntFlag = d.DragBuntFlag;
  g.play.PriorResultCode = d.PriorResultCode;
  g.picker.FielderWeights = d.FielderWeights;
}

void ApplyFinalConversions(Program& p) {
  GameState& g = *p.game;
  int bs = g.BattingSide, fs = g.FieldingSide;
  // The correction leaves every code alone before the ninth inning's home half.
  if (bs == 2 && g.Inning > 8) {
    g.PlayResult = WalkOffCorrection(g.PlayResult, bs, g.Inning, g.RunsBySide[bs], g.RunsBySide[fs], g.BasesOccupied);
  }
  DrawRainInterruption(p);
  if (AtMost<2000, 1>(p.rng) && AtMost<3, 1>(p.rng) && !g.BuntOn && g.Balls == 0 && g.Strikes == 0 &&
      g.Inning > 1 && p.session.InternetHostFlag != "Y") {
    g.PlayResult = "MISCDELAY";
  }
  static const CodeSet kNoDetail = {
      "BALL", "STRIKE", "FOUL", "IF-CHANCE", "OF-CHANCE", "CATCHER-DINGED", "WP", "BK", "W", "K", "HBP",
      "CATCHERINT", "TIME", "PICKOFF", "PITCHOUT", "RAINDELAY", "MISCDELAY", "RAINEDOUT", "S", "D", "T", "HR"};
  // Pitch by pitch most calls end in one of the first three, told by a word each.
  if (!OneOfShort(g.PlayResult, {"BALL", "STRIKE", "FOUL"}) && !kNoDetail.Contains(g.PlayResult)) {
    PickBattedBallDetailForPlay(p);
  }
  if (OneOfShort(g.PlayResult, {"K", "PO", "GB", "FO"})) ConvertFieldingErrors(p);
  ApplyForcedResult(p);
  int place = std::clamp(g.CurrentBattingPlace[bs], 1, 10);
  int position = g.BattingOrderPosition[bs][static_cast<std::size_t>(place)];
  if (position == 11) {
    g.PinchHitterBatting = 1;
  } else if (g.PinchHitterBatting == 1 && position != 10) {
    g.PinchHitterBatting = 0;
  }
  // A plate appearance played in one draw from a 0-0 count is introduced afresh
  // (not a catcher's play, a run-and-hit, or a ball or strike kept for a runner).
  g.play.narration.FreshAtBatFlag =
      g.PitchByPitchMode != 1 && g.Balls == 0 && g.Strikes == 0 && !g.driver.RunAndHitOn &&
              !OneOfShort(g.PlayResult, {"BALL", "STRIKE"}) && !OneOf(g.PlayResult, {"CATCHERPICKOFF", "CATCHER-DINGED"})
          ? 1
          : 0;
  SetCountAndPitchCount(p);
  CheckSaveSituation(p);
  ShiftRunnerSlotsForResult(p);
  // Asked after every pitch: the codes of seven letters at most by their first word.
  if (!OneOfShort(g.PlayResult, {"BALL", "STRIKE", "FOUL", "TIME", "PICKOFF"}) && g.PlayResult != "PITCHOUT") {
    OpenPlayLogEntry(p);
  }
}

}  // namespace bb
