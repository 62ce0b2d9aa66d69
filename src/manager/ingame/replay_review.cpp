// Replay review: after each play a close call may go to review, by a manager's
// challenge (a computer manager challenges only when the reversal chance looks good
// enough), by the crew chief once a side has spent its challenges, or by the replay
// booth late in the game. The review is run at once in a game nobody watches, and
// in the challenge dialog otherwise.
#include <algorithm>

#include "engine/driver/driver_tools.h"
#include "engine/lines/play_lines.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/session/ports/manager_port.h"
#include "manager/in_game_decisions.h"
#include "manager/replay_review.h"
#include "program/program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

bool ValidSide(int side) { return side == 1 || side == 2; }
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The rules that take a call out of review whatever the sides want: an injury on
// the play, an error or passed ball charged to the fielding side in the inning, a
// misplay on the play, reviews not allowed, and the ninth inning or the home
// side's tenth.
bool CallBarred(const GameState& g, const GameRuleFacts& rules) {
  const PlayFlags& f = g.play;
  std::size_t F = At(std::clamp(g.FieldingSide, 0, 2)), row = At(InningRow(g.Inning));
  return !(f.InjuryThisPlay == "N") || g.InningErrors[F][row] != 0 || g.InningPassedBalls[F][row] != 0 ||
         f.FieldingErrorFlag == "Y" || rules.AllowReplayReviews != 1 || g.Inning == 9 ||
         (g.Inning == 10 && g.BattingSide == 2);
}

}  // namespace

void ClearPendingChallenge(Program& p) {
  GameState& g = *p.game;
  PlayDriverState& d = g.driver;
  PlayFlags& f = g.play;
  GameRuleFacts rules = GameRulesOf(p);
  d.ChallengeOfferDue = 0;
  if (rules.HrReviewsOnly == 1 && !(g.PlayResult == "HR")) f.ReviewablePlayCode.clear();
  if (f.ReviewDecided == 1) return;
  if (CallBarred(g, rules)) f.ReviewablePlayCode.clear();
  int side = f.ChallengingSide;
  if (!ValidSide(side) || f.ReviewablePlayCode.empty()) return;

  bool computer = g.SideManagerKind[At(side)] == "C";
  int left = g.ManagerChallengesLeft[At(side)];
  d.ChallengeOfferDue = left >= 1 ? 1 : 0;
  if (computer && g.ReversalChance < RandomInt(p, 39)) d.ChallengeOfferDue = 0;
  f.CrewChiefReview = f.BoothReview = 0;
  if (rules.CrewChiefReviews == 1 && left <= 0) {
    bool draw = RandomInt(p, 2) == 1;
    if (draw && g.ReversalChance >= RandomInt(p, 69) + 5) f.CrewChiefReview = 1;
  }
  if (rules.BoothReviewInning != 0 && g.Inning >= rules.BoothReviewInning) {
    if (d.ChallengeOfferDue == 1) f.BoothReview = 1;
    bool draw = RandomInt(p, 2) == 1;
    if (draw && g.ReversalChance >= RandomInt(p, 79) + 5) f.BoothReview = 1;
    if (f.BoothReview == 1) f.CrewChiefReview = 0;
  }
  if (f.CrewChiefReview == 1 || f.BoothReview == 1) d.ChallengeOfferDue = 1;
  f.ComputerChallenge = computer && f.CrewChiefReview == 0 && f.BoothReview == 0 ? 1 : 0;
  if (d.ChallengeOfferDue == 1) f.ReviewDecided = 1;
}

void OfferReplayChallenge(Program& p) {
  GameState& g = *p.game;
  PlayFlags& f = g.play;
  if (!ValidSide(f.ChallengingSide) || f.ReviewablePlayCode.empty()) return;
  f.ReviewBaseText = ReviewBaseTextFor(f.runners.TargetBase);
  if (g.QuickPlayMode == 1) {
    f.CallOverturned = DrawReviewOverturns(p) ? 1 : 0;
    if (f.CallOverturned == 1) OverturnCall(p);
    else RulingStands(p);
    return;
  }
  // A game between two computer managers that someone watches: the call stands and
  // nobody is asked.
  if (g.SideManagerKind[1] != "H" && g.SideManagerKind[2] != "H") return;
  p.Manager().ReviewCall(p);
}

bool DrawReviewOverturns(Program& p) { return RandomInt(p, 100) <= p.game->ReversalChance; }

void RulingStands(Program& p) {
  GameState& g = *p.game;
  PlayFlags& f = g.play;
  if (IsYes(p.session.InternetClientFlag)) return;
  AppendTextLine(p, "REPLAY: The ruling on the field stands.");
  ShowPlayByPlayLine(p);
  int side = f.ChallengingSide;
  if (!ValidSide(side) || f.CrewChiefReview == 1 || f.BoothReview == 1) return;
  int& left = g.ManagerChallengesLeft[At(side)];
  if (left > 0) left -= 1;
}

// ---- Texts.

std::string ReviewBaseTextFor(int targetBase) {
  if (targetBase == 3) return "3rd";
  if (targetBase == 4) return "home";
  return "2nd";
}

std::string OverturnedCallText(std::string_view code, std::string_view baseText) {
  if (code == "STEAL-OUT") return "Safe at 2nd";
  if (code == "STEAL-SAFE") return "Out at 2nd";
  if (code == "BANGBANG-OUT") return "Safe at 1st";
  if (code == "BANGBANG-SAFE") return "Out at 1st";
  if (StartsWith(code, "BASEPLAY-OUT")) return "Safe at " + std::string(baseText);
  if (StartsWith(code, "BASEPLAY-SAFE")) return "Out at " + std::string(baseText);
  if (StartsWith(code, "FOUL-")) return "Foul ball";
  return "";
}

std::string RulingStandsSuffix(std::string_view code) {
  if (code == "BANGBANG-OUT" || StartsWith(code, "BASEPLAY-OUT")) return ": Out";
  if (code == "BANGBANG-SAFE" || StartsWith(code, "BASEPLAY-SAFE")) return ": Safe";
  if (code == "FOUL-D") return ": Double";
  if (code == "FOUL-T") return ": Triple";
  if (code == "FOUL-HR") return ": Home Run";
  return "";
}

std::string ReviewQuestion(std::string_view code, const std::string& runner, const std::string& batter,
                           const std::string& baseText) {
  if (code == "STEAL-OUT") return runner + " out at 2nd";
  if (code == "STEAL-SAFE") return runner + " safe at 2nd";
  if (code == "BANGBANG-OUT") return batter + " out at 1st";
  if (code == "BANGBANG-SAFE") return batter + " safe at 1st";
  if (StartsWith(code, "BASEPLAY-OUT")) return runner + " out at " + baseText;
  if (StartsWith(code, "BASEPLAY-SAFE")) return runner + " safe at " + baseText;
  if (StartsWith(code, "FOUL-")) return batter + " hit a fair ball";
  return "";
}

}  // namespace bb
