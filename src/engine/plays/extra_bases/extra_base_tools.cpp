// The steps the double, triple and home-run handlers share.
#include <cmath>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {

// Turns hit zones into words and carries out the small steps that extra-base plays have in common,
// from moving a deep fly to noting a batter's big day. The functions don't call one another in a
// fixed chain; they meet in the play's shared state behind Game(p) and HitsOf(p). The one lasting
// draw is the long-fly distance: whichever step asks first settles it, and later callers get the
// same figure back.
const char* HitDirectionWords(int ballLocation) {
  switch (ballLocation) {
    case 7: return "to left";
    case 8: return "to center";
    case 9: return "to right";
    case 30: return "down the first base line";
    case 43: return "between first and second";
    case 50: return "down the third base line";
    case 56: return "between short and third";
    case 70: return "down the left field line";
    case 78: return "to left center";
    case 89: return "to right center";
    case 90: return "down the right field line";
    default: return "";
  }
}

std::string OffTheWallDirection(int ballLocation) {
  std::string words = HitDirectionWords(ballLocation);
  // Searching from position 0 backwards can match only at the very start, so "to left center"
  // loses three characters and gains "in ", while an empty string passes through as it is.
  if (words.rfind("to ", 0) == 0) return "in " + words.substr(3);
  return words;
}

// Calls the three-argument overload, not itself. If no long-fly distance is stored yet, this call
// draws and fixes it.
void SteerDeepFlyByFences(Program& p, int margin) { SteerDeepFlyByFences(p, LongFlyDistanceOfPlay(p), margin); }

void ShortenFielderReach(Program& p) { CutFielderReach(p); }

void AnimateRunnersFromFirstAndSecond(Program& p) {
  GameState& g = Game(p);
  PlayLinePresentation& line = CurrentLineData(p);
  for (int base = 1; base <= 2; ++base) {
    if (g.RunnerAtPlayStart[static_cast<std::size_t>(base)] == 0) continue;
    line.LineRunnerLeft = BaseScreenLeft(base + 2);
    line.LineRunnerTop = BaseScreenTop(base + 2);
    // An animation already chosen for the line is kept; only the runner's target is overwritten.
    if (line.LineAnimationCode == 0) line.LineAnimationCode = 199;
  }
}

void NoteMultiHitGame(Program& p) {
  GameState& g = Game(p);
  if (IsPlayoffGame(g)) return;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (r == nullptr) return;
  StatLine today = CombinedLine(r->SplitBattingLines, kGameKind);
  if (today.BaseHits > 2) g.hitGame.MultiHitNote = g.BatterName + NumberText(today.BaseHits) + "/" + std::to_string(today.AtBats);
}

void ChargePoorPlay(Program& p, bool poor) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  int position = g.play.FielderPosition;
  int who = FielderIndexAt(p, position);
  // The flag is written on every call, so a result of 0 clears an earlier charge.
  h.PoorPlayFlag = poor && BattingPlaceOf(g, g.FieldingSide, who) != 0 ? 1 : 0;
  if (h.PoorPlayFlag == 0 || position < 1 || position > 9) return;
  CountPoorPlay(p, position);
  CurrentLineData(p).LineFieldingHighlight = -position;
}

int LongFlyDistanceOfPlay(Program& p) {
  GameState& g = Game(p);
  int& distance = HitsOf(p).LongFlyDistance;
  if (distance > 0) return distance;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  double homers = r != nullptr ? r->CombinedBattingLine.HomeRuns : 0;
  double atBats = r != nullptr ? r->CombinedBattingLine.AtBats : 0;
  // The added ones keep the divisor above zero and d at 1 or more. With 30 homers in 500 at-bats,
  // 600 * 30 / 501 + 1 is 36.9, and the power makes it about 44.2, so the next draw is
  // RandomInt(45).
  double d = std::pow(600 * homers / (atBats + 1) + 1, 1.05);
  // C++ leaves the order of the operands of a plus open, so the draw has its own statement to keep
  // the random sequence fixed.
  const int far = RandomInt(p, 1 + static_cast<int>(d));  // drawn before the last twenty feet
  distance = 370 + far + RandomInt(p, 20);
  bool tenth = RandomInt(p, 10) == 1;
  bool strong = d > 30 + RandomInt(p, 30);
  if (tenth && strong) distance += RandomInt(p, 20);
  return distance;
}

}  // namespace bb
