// Tag-ups after a caught fly: each runner's chance of taking the next base after the
// catch, the lead runner sent or held, the throw or none, and the trailing runner
// sent on the throw with the cut-off that may play on him. The throws themselves are
// played out in tag_up_throws.cpp.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/conversions/post_draw.h"
#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/hit_play_state.h"
#include "engine/runners/base_coach.h"
#include "engine/runners/outfield/outfield_tools.h"
#include "engine/runners/outfield/tag_up_throws.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/single_throws.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

using outfield::R;
using outfield::Rnd;
using outfield::Round;

// Parks (by the first six letters of their name) whose short left field cuts the
// tag-up chances on a catch in left. None ships in the list.
constexpr std::array<std::string_view, 0> kShortLeftFieldParks{};

// The facts of one catch, gathered once in ResolveTagUps and passed read-only to the deciding
// functions. `ri` is the regulation length, so the rules can speak of innings left. `behind` goes
// negative when the batting side leads.
struct TagFacts {
  int outs = 0;
  int tb = 3, tf = 3;  // tendencies: try for extra base, throw for runners
  int inning = 0, ri = 9;
  bool moving = false;  // hit-and-run or run-and-hit
  // The league's throws divided the chances as built (every catch short of a deep
  // fly, whose runners the game means to be certain).
  bool leanedAsBuilt = false;
  // Runs the batting side trails by.
  int behind = 0;
};

bool Deep(const std::string& depth) { return depth == "L+" || depth == "L++"; }
// Takes in "L" as well as the two deeper marks, whereas Deep leaves plain "L" out. The empty test
// must come first because depth[0] is read after it.
bool Long(const std::string& depth) { return !depth.empty() && depth[0] == 'L'; }

// While the list is empty this returns false at once, so the left field cut at the end of
// AdjustChances has no effect.
bool ShortLeftField(Program& p) {
  if (kShortLeftFieldParks.empty()) return false;
  const BallparkRecord* park = GameBallpark(p);
  if (park == nullptr) return false;
  std::string_view name = park->ParkName;
  for (std::string_view prefix : kShortLeftFieldParks) {
    if (name.substr(0, 6) == prefix.substr(0, 6)) return true;
  }
  return false;
}

// The chances by the depth of the catch.
void BaseChances(Program& p, std::array<int, 5>& sc) {
  GameState& g = Game(p);
  const NarrationPlayFlags& n = g.play.narration;
  const std::string& depth = g.HitDepth;
  if (depth == "S") sc[3] = 50, sc[2] = 10, sc[1] = 0;
  else if (depth == "M") sc[3] = 75, sc[2] = 35, sc[1] = 0;
  else if (depth == "L") sc[3] = 95, sc[2] = 60, sc[1] = 15;
  else if (Deep(depth)) {
    // Chances may pass 100 here and are held down only when the runner is sent. With a draw of 10
    // for third the chance is 120, and a catch at the wall makes it 120 * 1.3 + 40 = 196.
    sc[3] = 110 + R(p, 20);
    sc[2] = 85 + R(p, 20);
    sc[1] = 20 + R(p, 10);
    if (n.GoingBackSaid == 1 || n.AtTheWall == 1 || n.OnWarningTrack == 1) {
      sc[1] = Round(sc[1] * 1.1 + 10);
      sc[2] = Round(sc[2] * 1.2 + 25);
      sc[3] = Round(sc[3] * 1.3 + 40);
    }
  }
  int loc = g.BallLocation;
  // Shifts for where the ball was caught: a medium fly at location 90 takes the chance from second
  // from 35 to 42, while one at 7 takes it down to 32.
  sc[2] += loc == 7 || loc == 70 ? -3 : loc == 8 ? 1 : loc == 9 ? 5 : loc == 89 ? 3 : loc == 90 ? 7 : 0;
  sc[1] += loc == 7 || loc == 9 ? 3 : loc == 8 ? -6 : loc == 70 || loc == 90 ? 6 : loc == 78 || loc == 89 ? -3 : 0;
}

// The arm of the outfielder and the speed of the runner.
void ArmAndSpeed(Program& p, const TagFacts& f, std::array<int, 5>& sc, int b) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int& c = sc[At(b)];
  if (c <= 0) return;
  if (r.BallFielder >= 7 && r.BallFielder <= 9) {
    int arm = OutfieldArmAt(p, r.BallFielder);
    c = Round(c + 3 * (6.5 - arm));
    if (arm <= R(p, 4)) c = Round(c * 1.3 + 25);
    // Both draws are taken before the test, so the second boost for a weak arm always uses up the
    // same number of draws. Each boost is large: 60 becomes 60 * 1.3 + 25 = 103.
    int d4 = R(p, 4), d20 = R(p, 20);
    if (arm <= d4 && c >= d20 + 30) c = Round(c * 1.3 + 25);
  }
  if (g.Runners.RunnerOnBase(b) != 0) {
    int speed = RunnerSpeed(p, b);
    c = Round(c + 2 * (speed - 5.5));
    if (b == 3) {
      if (speed >= R(p, 4) + 4) c = Round(c * 1.2 + 20);
      if (f.outs == 2 && speed >= R(p, 4) + 4) c = Round(c * 1.2 + 20);
    }
  }
  // A runner off with the pitch has to go back and tag, so little of his chance is left: 95 falls
  // to 19. Whatever is still over 20 is cut again by a random share.
  if (f.outs < 2 && f.moving) {
    c = Round(c * 0.2);
    if (c > 20) c = Round(c * Rnd(p));
  }
}

// The adjustments, in their order.
void AdjustChances(Program& p, const TagFacts& f, std::array<int, 5>& sc) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  const std::string& depth = g.HitDepth;
  if (g.OutfieldDefense == "IN") {
    for (int b = 1; b <= 3; ++b) sc[At(b)] = Round(sc[At(b)] * 0.6);
  }
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (batter != nullptr && batter->StatYear == 1964) sc[3] += 30;
  // The draw decides how late a season still gets the boost: with 20, a team season before 1950
  // qualifies.
  if (SideTeam(p, g.BattingSide).TeamSeasonYear < 1930 + R(p, 40)) {
    sc[1] = Round(sc[1] + 7.5);
    if (r.BallFielder != 7) sc[2] += 15;
    sc[3] += 15;
  }
  // These minimums precede the factor of 0.9 below, so the 110 for a deep ball to right leaves 99
  // at that point.
  if (Deep(depth)) {
    sc[2] = std::max(sc[2], 95);
    sc[3] = std::max(sc[3], 130);
    if (r.BallFielder == 9) sc[2] = std::max(sc[2], 110);
  }
  // Going from first to second is made rare by up to three cuts. A chance of 80 becomes 40, then
  // 20 if the draw puts the limit at 35, and 12 when the center fielder has the ball.
  sc[1] = Round(sc[1] * 0.5);
  if (sc[1] > R(p, 20) + 30) sc[1] = Round(sc[1] * 0.5);
  if (r.BallFielder == 8) sc[1] = Round(sc[1] * 0.6);
  sc[2] = Round(sc[2] * 0.9);
  if (depth == "M") sc[2] = Round(sc[2] * 0.9);
  if (depth == "S") sc[2] = Round(sc[2] * 0.9);
  if (RunnerSpeed(p, 2) < R(p, 3) + 3) sc[2] = Round(sc[2] * 0.6);
  // Arm and speed count for runners on second and third on any long fly. On a medium one they
  // count only for third and only on a draw; the runner on first is not weighed this way.
  if (Long(depth) || (depth == "M" && R(p, 5) == 1)) {
    if (Long(depth)) ArmAndSpeed(p, f, sc, 2);
    ArmAndSpeed(p, f, sc, 3);
  }
  int place = g.CurrentBattingPlace[At(g.BattingSide)];
  // The clamp keeps an out-of-range batting place from indexing outside the order.
  int hitter = g.BattingOrder[At(g.BattingSide)][At(std::clamp(place, 0, 10))];
  if (PositionOf(g, g.BattingSide, hitter) == 1) {
    // A pitcher at bat with no home runs and few sacrifice flies lowers the chance from third by
    // three tenths.
    const PlayerRecord* pitcher = GamePlayer(p, g.BattingSide, hitter);
    if (pitcher != nullptr && pitcher->CombinedBattingLine.HomeRuns == 0 &&
        pitcher->CombinedBattingLine.SacrificeFlies <= R(p, 2)) {
      sc[3] = Round(sc[3] * 0.7);
    }
  }
  if (Driver(p).WallCrashFlag == 1) {
    for (int b = 1; b <= 3; ++b) sc[At(b)] += 50;
  }
  // A middling or poor chance from third is lifted: 70 becomes 70 * 1.2 + 5 = 89 when the draw
  // puts the limit at 70 or above.
  if (sc[3] <= R(p, 30) + 60) sc[3] = Round(sc[3] * 1.2 + 5);
  for (int b = 1; b <= 3; ++b) {
    int& c = sc[At(b)];
    // Two draws of the same size, one added and one taken off, centre the nudge on zero. The
    // minimum of 1 keeps every runner from having no chance at all.
    c += R(p, 5);
    c -= R(p, 5);
    c = std::max(c, 1);
  }
  // Only third gets a floor, by depth; a short fly has none. With a draw of 10, a medium fly
  // guarantees about 50, give or take the small nudge.
  int floor = 0;
  if (depth == "M") floor = R(p, 20) + 40;
  else if (depth == "L") floor = R(p, 20) + 60;
  else if (Deep(depth)) floor = R(p, 20) + 85;
  if (sc[3] < floor) {
    sc[3] = floor + R(p, 10);
    sc[3] -= R(p, 10);
  }
  // Applied after the floor, so it can push a runner below it: 80 with a factor of 0.7 becomes 56,
  // and 28 if he is slow.
  for (int b = 1; b <= 3; ++b) {
    if (g.Runners.RunnerOnBase(b) == 0 || !RunnerMovedUpTo(g, b)) continue;
    sc[At(b)] = Round(sc[At(b)] * (0.6 + Rnd(p) * 0.2));
    if (RunnerSpeed(p, b) <= R(p, 3) + 4) sc[At(b)] = Round(sc[At(b)] * 0.5);
  }
  if (r.BallFielder == 7 && ShortLeftField(p)) {
    sc[1] = Round(sc[1] * 0.5);
    sc[2] = Round(sc[2] * 0.5);
    sc[3] = Round(sc[3] * 0.9);
  }
}

// The computer's rules for sending the lead runner.
bool ComputerSendsLead(Program& p, const TagFacts& f, int a, int c) {
  GameState& g = Game(p);
  const NarrationPlayFlags& n = g.play.narration;
  const std::string& depth = g.HitDepth;
  int tb = f.tb;
  auto behindBy = [&](int k) { return f.behind >= k; };
  bool y = false;
  int k = f.outs == 1 ? 62 : 64;
  // A bolder manager lowers the bar by 3 points for each step of tb. With one out, a draw of 3 and
  // tb at 3, the bar is 3 + 62 + 9 - 9 = 65.
  if (c >= R(p, 5) + k + 9 - 3 * tb) y = true;
  if (a == 2 && c > R(p, 4) + 62 - 2 * tb) y = true;
  if (a == 2 && g.play.runners.BallFielder == 9 && c > R(p, 5) + 59 - 3 * tb) y = true;
  if (a == 2 && f.outs == 2 && c < R(p, 7) + 67) y = false;
  if (f.inning >= f.ri - 1 && c < R(p, 3) + 54 && behindBy(3)) y = false;
  if (tb == 0) y = false;
  // The nearer the end, the smaller the deficit that holds the runner and the better the chance he
  // needs. In the 7th of 9, with x at 4 and d at 2, a side behind by 3 or more holds him at 82 or
  // less.
  if (f.inning <= f.ri - 4) {
    int x = R(p, 6), d = R(p, 4);
    if (c <= x + 70 && behindBy(3 + d)) y = false;
  } else if (f.inning == f.ri - 3) {
    int x = R(p, 6), d = R(p, 3);
    if (c <= x + 72 && behindBy(2 + d)) y = false;
  } else if (f.inning == f.ri - 2) {
    int x = R(p, 6), d = R(p, 3);
    if (c <= x + 78 && behindBy(1 + d)) y = false;
  } else if (f.inning == f.ri - 1) {
    int x = R(p, 6), d = R(p, 2);
    if (c <= x + 80 && behindBy(1 + d)) y = false;
  } else {
    int x = R(p, 6), d = R(p, 2);
    if (c <= x + 82 && behindBy(d)) y = false;
  }
  if (f.inning > 7 && c <= R(p, 9) + 90 && behindBy(2)) y = false;
  if (f.outs == 2 && a == 2 && c <= R(p, 10) + 70) y = false;
  int place = g.CurrentBattingPlace[At(g.BattingSide)];
  if (f.outs > 0 && a == 3 && place >= 2 && place <= 4 && f.inning < f.ri && c <= R(p, 14) + 85) y = false;
  // Reads the stored chance instead of `c`. With tb at 3 the bar is only 35, so with two out
  // before the ninth a reasonably quick runner goes from third on a poor chance.
  if (a == 3 && f.outs == 2 && f.inning < 9 && g.play.runners.SafeChance[3] >= 44 - 3 * tb) {
    if (RunnerSpeed(p, 3) >= R(p, 4) + 3) y = true;
  }
  if (c < 100) {
    if (f.inning >= f.ri - 2 && behindBy(3)) y = false;
    if (behindBy(6)) y = false;
  }
  // Deep catches, wall crashes and the warning track bring back a send that the score rules had
  // refused; the tests after them can still withdraw it.
  if (depth == "L+" && c > R(p, 10) + 50) y = true;
  if (depth == "L++" && c > R(p, 10) + 30) y = true;
  if (Driver(p).WallCrashFlag == 1 && c > R(p, 10) + 30) y = true;
  if (n.OnWarningTrack == 1 && c > R(p, 15) + 50) y = true;
  if (c < R(p, 15) + 80) {
    if (behindBy(4)) y = false;
    if (f.inning >= f.ri - 1 && behindBy(3)) y = false;
  }
  // Repeated because the rules since the first such test can set a send again; a manager with tb
  // at 0 must not send on those.
  if (tb == 0) y = false;
  // The last word for runners on first and second, stricter than the bars above: with two out and
  // a draw of 3 the chance must reach 98.
  if (a <= 2) {
    if (f.outs == 2 && c < R(p, 5) + 95) y = false;
    if (f.outs < 2 && c < R(p, 15) + 75) y = false;
  }
  return y;
}

// The batting side sends or holds the lead runner.
bool SendLead(Program& p, const TagFacts& f, int a) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int c = r.SafeChance[At(a)];
  if (c >= 100) return true;
  int v = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kOfferBaseAdvancement];
  if (v != 0) {
    if (c >= R(p, 5) + 95 && R(p, 4) == 1 && f.inning <= f.ri - 1 && std::abs(BattingLead(g)) < 4) return true;
    // The bar rises with the league setting and hides poor chances from the question. With v at 5
    // and draws of 12 and 7 it is 12 + 50 - 7 = 55, and anything lower is a hold.
    int bar = R(p, 15) + 10 * v;
    bar -= R(p, 15);
    if (c < bar) return false;
  }
  for (int b = 1; b <= 3; ++b) r.SafeChance[At(b)] = std::min(r.SafeChance[At(b)], 100);
  // This weighed chance goes only to the computer's rules; the bar above and the run-through below
  // use the plain one.
  const int own = f.leanedAsBuilt ? BuiltChanceAgainstLeagueThrows(g, c) : ChanceAgainstLeagueThrows(g, c);
  bool send = DecideQuestion(p, CoachQuestion::Send, a, a + 1, [&] { return ComputerSendsLead(p, f, a, own); });
  r.TagUpRunThrough = 0;
  // Comes after the decision, so it can overturn a hold, whoever made it. The two draws frame a
  // middling chance: 15 and 20 let through 26 to 59. TellSend reads the flag to word the surprise.
  if (!send && a == 3 && R(p, 20) == 1 && f.inning <= f.ri - 1) {
    int lo = R(p, 30), hi = R(p, 30);
    if (c > lo + 10 && c < hi + 40 && RunnerSpeed(p, 3) >= R(p, 10)) {
      r.TagUpRunThrough = 1;
      send = true;
    }
  }
  return send;
}

// The lead runner holds; the others stay.
void HoldLead(Program& p, const TagFacts& f, int a) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  PickRelayFielder(p);
  std::string name = RunnerLastName(p, a);
  if (a == 1) AppendTextLine(p, name + " " + PhraseText(p, 222, "holds up at first"));
  else if (a == 2) AppendTextLine(p, name + " " + PhraseText(p, 223, "holds up at second"));
  else AppendTextLine(p, name + " " + PhraseText(p, 224, "holds up at third"));
  CurrentLineData(p).LineBallReturn = 1;
  CurrentLineData(p).LineAnimationCode = g.play.ReceivingFielder + 400;
  r.PlayCloseness = Closeness::None;
  r.ThrowTargetRunner = 0;
  // Each destination is the runner's own base, so nobody is shown moving.
  for (int b = 1; b <= 3; ++b) r.RunnerDestination[At(b)] = b;
  ShowPlayByPlayLine(p);
  g.PlayContinuation = "N";
  if (f.outs == 2 && R(p, 5000) == 1) ResolveLostTrackOfOuts(p);
}

void TellSend(Program& p, int a) {
  RunnerAdvanceFlags& r = Game(p).play.runners;
  std::string name = RunnerLastName(p, a);
  std::string line;
  if (a == 1) line = name + " " + PhraseText(p, 228, "is going for second");
  else if (a == 2) line = name + " " + PhraseText(p, 229, "is going for third");
  else line = name + " " + PhraseText(p, 230, "is going for home");
  if (r.TagUpRunThrough == 1) {
    line = R(p, 10) <= 3 ? line + "!" : "wow, " + line + "!";
    // Cleared once told, so the flag serves a single send.
    r.TagUpRunThrough = 0;
  }
  AddShownLine(p, line);
  // SendLead returns early on a chance of 100 or more without capping it, so the cap is applied
  // here for every send. ThrowAtLead then sees 100 for a certain runner.
  for (int b = 1; b <= 3; ++b) r.SafeChance[At(b)] = std::clamp(r.SafeChance[At(b)], 1, 100);
}

// Later rules win here too. At tf 3 and a draw of 3 the first rule throws at any chance below 3 +
// 63 + 21 = 87.
bool ComputerThrows(Program& p, const TagFacts& f, int a, int c) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int tf = f.tf;
  bool y = false;
  if (c < R(p, 5) + 63 + 7 * tf) y = true;
  if (tf == 0) {
    r.ThrowDecision = "N";
    y = false;
  }
  bool first = g.Runners.RunnerOnBase(1) != 0, second = g.Runners.RunnerOnBase(2) != 0;
  // With nobody behind the lead runner, a throw gives no other runner a base to take. With a man
  // on first the rule below prefers no throw at a likely safe runner from third.
  if (a == 3 && !first && !second) y = true;
  if (a == 2 && !first) y = true;
  if (first && a == 3 && f.inning <= f.ri - 2 && c > R(p, 10) + 70) y = false;
  if (g.BattingSide == 2 && BattingLead(g) == 0 && f.inning >= f.ri - 2 && c < 90) y = true;
  // Repeats the refusal after the rules that could have brought the throw back. The late-inning
  // rule below stands after it on purpose of order: a tying or go-ahead run draws a throw even at
  // tf 0.
  if (tf == 0) y = false;
  if (f.inning >= f.ri && c < 95 && (BattingLead(g) == -1 || BattingLead(g) == 0)) y = true;
  return y;
}

// The fielding side throws at the lead runner or lets him go.
bool ThrowAtLead(Program& p, const TagFacts& f, int a, int c) {
  GameState& g = Game(p);
  // Must precede the test on c: with the home side batting in a late tie, even a certain runner
  // draws a throw.
  if (HomeBatsTiedLate(g)) return true;
  if (c > 99) return false;
  if (RunnersOn(g) == 1) {
    if (a == 3) return true;
    if (g.SideManagerKind[At(g.FieldingSide)] == "C") {
      if (c <= R(p, 30) + 70 || R(p, 10) == 1) return true;
    }
  }
  return DecideQuestion(p, CoachQuestion::Throw, a, a + 1, [&] { return ComputerThrows(p, f, a, c); });
}

// No throw; the lead runner takes his base.
void NoThrow(Program& p, int a) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  std::string& fielder = FielderNameOf(p);
  fielder = FielderDisplayName(p, r.BallFielder);
  if (R(p, 10) <= 8) AppendTextLine(p, fielder + " " + PhraseText(p, 160, "won't even make a throw"));
  else AppendTextLine(p, PhraseText(p, 381, "there won't be a throw from") + " " + fielder);
  r.NoPlayOnRunner = 1;
  CurrentLineData(p).LineBallReturn = 1;
  PickRelayFielder(p);
  g.play.ReceivingFielder = r.BallFielder <= 8 ? 6 : 4;
  CurrentLineData(p).LineAnimationCode = g.play.ReceivingFielder + 400;
  r.RunnerDestination[At(a - r.AutoTagAdvance)] = a + 1;
  r.PlayCloseness = Closeness::None;
  r.ThrowTargetRunner = 0;
  // A runner behind stays put in the display unless RunnerMovedUpTo says he has already moved, in
  // which case his destination is left alone.
  if (a == 3 && !RunnerMovedUpTo(g, 2)) r.RunnerDestination[2] = 2;
  if (a >= 2 && !RunnerMovedUpTo(g, 1)) r.RunnerDestination[1] = 1;
  ShowPlayByPlayLine(p);
  // Saved before the advance, since the lines after it need the name when he is no longer on base
  // a.
  r.ScoringRunnerName = RunnerLastName(p, a);
  if (a < 3 && g.play.WalkOffRunScored == 1) return;
  AdvanceRunnerOneBase(p, a);
  if (a == 3) AppendTextLine(p, r.ScoringRunnerName + " " + PhraseText(p, 400, "scores"));
  else if (a == 2) AppendTextLine(p, r.ScoringRunnerName + " " + PhraseText(p, 399, "goes to third"));
  else AppendTextLine(p, r.ScoringRunnerName + " " + PhraseText(p, 398, "goes to second"));
  AppendBatterNotation(p, a == 3 ? ",3H " : a == 2 ? ",23 " : ",12 ");
  PlaceRunnerAtBase(p, a + 1);
  if (g.BattingSide == 2) CurrentLineData(p).LineSoundCue = 60;
  ShowPlayByPlayLine(p);
  if (a != 3) return;
  // Tested before the scoring calls, so the summary gains the word only if no sacrifice had been
  // credited by then.
  if (r.SacrificeCredited != 1) g.ScoringSummaryText += ", sacrifice";
  ScoreRunner(p, 4);
  AppendSacrificeNotation(p, 4);
}

// `ct` arrives already weighed against the league's throws. The closing rules make him careful in
// a close game from the middle innings: within three runs and with a draw of 10, anything under 85
// holds him.
bool ComputerSendsTrailer(Program& p, const TagFacts& f, int ct) {
  GameState& g = Game(p);
  int tb = f.tb;
  bool y = false;
  if (ct > R(p, 10) + 60 - 5 * tb) y = true;
  if (f.outs < 2 && ct > R(p, 10) + 65 - 5 * tb) y = true;
  if (ct < R(p, 10) + 75 && f.behind >= 3) y = false;
  if (tb == 0) y = false;
  if (std::abs(BattingLead(g)) < 4 && f.inning >= R(p, 2) + 4 && ct < R(p, 20) + 75) y = false;
  if (-BattingLead(g) > 1 + R(p, 2) && f.inning >= R(p, 2) + 4 && ct < R(p, 20) + 80) y = false;
  return y;
}

// Cuts when the trailing runner is clearly the easier out: 50 against 85 with a draw of 5 gives 75
// < 85. The scores are the batting side's, so from the eighth on, a lead runner who would tie the
// game or break a tie is played on instead.
bool ComputerCuts(Program& p, const TagFacts& f, int c, int ct) {
  GameState& g = Game(p);
  bool y = false;
  if (ct + 20 + R(p, 10) < c) y = true;
  if (c < R(p, 10) + 70) y = false;
  if (f.inning > f.ri - 3 && c < R(p, 10) + 75 && BattingLead(g) > 0) y = false;
  if (f.inning > 7 && BattingLead(g) == -1) y = false;
  if (f.inning > 7 && BattingLead(g) == 0) y = false;
  return y;
}

// The runners behind take the bases the lead runner's throw left open.
void TrailersTakeOpenBases(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  if (g.Outs >= 3 || g.play.WalkOffRunScored == 1) return;
  // Second before first, so that the runner on first finds second open once the man ahead has
  // gone.
  if (g.Runners.RunnerOnBase(2) != 0 && g.Runners.RunnerOnBase(3) == 0) {
    AppendTextLine(p, RunnerLastName(p, 2) + " goes to 3rd");
    AppendBatterNotation(p, ",23 ");
    ShowPlayByPlayLine(p);
    AdvanceRunnerOneBase(p, 2);
    PlaceRunnerAtBase(p, 3);
  }
  if (g.Runners.RunnerOnBase(1) != 0 && g.Runners.RunnerOnBase(2) == 0) {
    AppendTextLine(p, RunnerLastName(p, 1) + " goes to 2nd");
    r.RunnerDestination[1] = 2;
    CurrentLineData(p).LineAnimationCode = 13;
    ShowPlayByPlayLine(p);
    AppendBatterNotation(p, ",12 ");
    AdvanceRunnerOneBase(p, 1);
    PlaceRunnerAtBase(p, 2);
  }
}

// The throw with a trailing runner who may be sent on it.
void ThrowWithTrailer(Program& p, const TagFacts& f, int a) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  PickThrowFromPhrase(p);
  ShowPlayByPlayLine(p);
  int t = r.TrailingRunnerSlot;
  int ct = R(p, 10) + 55;
  ct -= R(p, 10);
  if (t == 1 && r.BallFielder == 8) ct = Round(ct * 0.5);
  // Speed 5 is neutral. With draws of 6 and 4 the start is 57, and a runner of speed 8 brings it
  // to 57 + 32 - 20 = 69.
  ct += 4 * RunnerSpeed(p, t) - 20;
  if (f.moving) ct -= 25;
  if (r.BallFielder > 6) ct = LeagueOutfieldThrowChance(g, ct);
  // The stored value is the one the cut-off play rolls against later; `risk` serves only the
  // decision to send.
  r.SafeChance[At(t)] = ct;
  // The hold before any question and the computer weigh it against the league's throws.
  const int risk = ChanceAgainstLeagueThrows(g, ct);
  r.RunnerName = RunnerLastName(p, t);
  int c = r.SafeChance[At(a)];
  // Stays true when a rule holds the trailing runner without a question: a late tie at home, one
  // run down in the last inning or later, or a poor chance earlier. Such a runner may still take
  // an open base after the throw, while one held by a decision stays.
  bool byRule = true;
  bool send = false;
  if (HomeBatsTiedLate(g)) {
  } else if (f.inning >= f.ri && BattingLead(g) == -1) {
  } else if (f.inning <= f.ri - 1 && risk < R(p, 15) + 30 && R(p, 10) <= 9) {
  } else {
    byRule = false;
    send = DecideQuestion(p, CoachQuestion::Send, t, t + 1, [&] { return ComputerSendsTrailer(p, f, risk); });
  }
  r.TrailingRunnerSent = false;
  if (!send) {
    ResolveThrowOnTaggingRunner(p);
    if (byRule) TrailersTakeOpenBases(p);
    return;
  }
  r.TrailingRunnerSent = true;
  std::string name = RunnerLastName(p, t);
  AddShownLine(p, name + " " + (t == 1 ? PhraseText(p, 228, "is going for second") : PhraseText(p, 229, "is going for third")));
  // The person deciding the cut sees the lead runner, whom the throw would let go.
  bool cut = PersonDecides(p, CoachQuestion::Cut)
                 ? AskBaseCoachQuestion(p, CoachQuestion::Cut, BaseCoachQuestionText(p, CoachQuestion::Cut, t, t + 1),
                                        g.Runners.RunnerOnBase(a))
                 : ComputerCuts(p, f, c, ct);
  if (!cut) {
    ResolveThrowOnTaggingRunner(p);
    TrailersTakeOpenBases(p);
    return;
  }
  // Nobody plays on the lead runner once the ball is cut, so he gets his base first. That also
  // clears the way for the trailing runner and lets the cut-off know whether a run scored.
  g.play.FieldingErrorFlag = "N";
  r.PlayedRunnerBase = t;
  r.ScoringRunnerName = RunnerLastName(p, a);
  bool fromThird = a == 3;
  AdvanceRunnerOneBase(p, a);
  if (fromThird) {
    ScoreRunner(p, 4);
  } else {
    AppendBatterNotation(p, ",23 ");
  }
  PlaceRunnerAtBase(p, a + 1);
  ResolveTagUpCutoff(p, fromThird);
  // The run was counted before the cut-off play, but its line and notation come after the play on
  // the trailing runner.
  if (!fromThird) return;
  AppendTextLine(p, r.ScoringRunnerName + " scores from third");
  AppendBatterNotation(p, ",3H ");
  ShowPlayByPlayLine(p);
}

}  // namespace

void ResolveTagUps(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  // The flags and slots of the previous play are reset before the early return below, so they are
  // fresh even when there is nobody to advance.
  r.RunMargin = BattingLead(g);
  g.play.ResolvingContinuation = "FO-CONTINUE";
  g.PlayContinuation = "N";
  g.play.FieldingErrorFlag = "N";
  r.TrailingRunnerSent = true;
  r.ContinuationResolved = 1;
  r.NoPlayOnRunner = 0;
  r.ErrorExtraBase = 0;
  r.AdvancingRunnerSlot = r.TrailingRunnerSlot = 0;
  if (r.BallFielder == 0) r.BallFielder = g.play.FielderPosition;
  if (g.play.hits.RunnerAdvancedOnCatch == 1) r.AutoTagAdvance = 1;
  if (RunnersOn(g) == 0 || g.Outs >= 3) return;

  TagFacts f;
  f.outs = g.Outs;
  f.tb = ManagerTendency(p, g.BattingSide, 1);
  f.tf = ManagerTendency(p, g.FieldingSide, 11);
  f.inning = g.Inning;
  f.ri = g.RegulationInnings;
  f.moving = RunnersMovingOnPitch(p);
  f.behind = -BattingLead(g);

  std::array<int, 5>& sc = r.SafeChance;
  // Zeroed because BaseChances adds to the entries for second and first and sets nothing for an
  // unknown depth.
  sc = {};
  BaseChances(p, sc);
  AdjustChances(p, f, sc);
  // The league's throws. A deep fly's runner on third starts at certain and stays so,
  // the others' chances held to 100 only later: there the division as built lets the
  // outfielder try a runner the game would have made certain.
  if (r.BallFielder > 6) {
    f.leanedAsBuilt = !Deep(g.HitDepth);
    for (int b = 1; b <= 3; ++b) {
      int& c = sc[At(b)];
      c = f.leanedAsBuilt ? std::max(1, LeagueChanceAsBuilt(g, c)) : LeagueOutfieldThrowChance(g, c);
    }
  }

  // The lead runner is the one nearest home, the trailing runner the next behind him. With the
  // bases full that is third and second, and the man on first is not a candidate for the cut-off.
  for (int b = 3; b >= 1 && r.AdvancingRunnerSlot == 0; --b) {
    if (g.Runners.RunnerOnBase(b) != 0) r.AdvancingRunnerSlot = b;
  }
  int a = r.AdvancingRunnerSlot;
  for (int b = 2; b >= 1 && r.TrailingRunnerSlot == 0; --b) {
    if (b != a && g.Runners.RunnerOnBase(b) != 0) r.TrailingRunnerSlot = b;
  }
  if (!SendLead(p, f, a)) {
    g.play.BaseCoachChoice = "N";
    HoldLead(p, f, a);
    return;
  }
  g.play.BaseCoachChoice = "Y";
  TellSend(p, a);
  int c = sc[At(a)];
  r.ThrowAtLeadRunner = ThrowAtLead(p, f, a, c);
  if (!r.ThrowAtLeadRunner) {
    NoThrow(p, a);
    g.PlayContinuation = "N";
    return;
  }
  FielderNameOf(p) = FielderDisplayName(p, r.BallFielder);
  // With AutoTagAdvance set, no trailing runner is sent and the throw goes straight at the lead
  // runner.
  r.TrailingRunnerMayGo = r.TrailingRunnerSlot > 0 && r.AutoTagAdvance == 0;
  if (!r.TrailingRunnerMayGo) ResolveThrowOnTaggingRunner(p);
  else ThrowWithTrailer(p, f, a);
  g.PlayContinuation = "N";
}

}  // namespace bb
