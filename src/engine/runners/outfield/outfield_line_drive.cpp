// A hard liner toward an outfielder: whether he dives, whether he catches it, or
// whether it falls for a single, double, triple or inside-the-park home run; the
// hit credited, the runners moved, and after a catch the tag-ups or the throw that
// may double a runner off his base.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/runners/base_coach.h"
#include "engine/runners/outfield/hit_credits.h"
#include "engine/runners/outfield/outfield_tools.h"
#include "engine/runners/outfield/tag_up_throws.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/fielding_narration.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

using outfield::R;
using outfield::Rnd;
using outfield::Round;

// The blank before the words comes from the caller's verb. A zone not listed gives an empty
// string, and the sentence then simply ends after the verb.
std::string ZoneWords(int zone) {
  switch (zone) {
    case 7: return "to left";
    case 8: return "to center";
    case 9: return "to right";
    case 70: return "down the left field line";
    case 78: return "to left center";
    case 89: return "to right center";
    case 90: return "down the right field line";
    default: return "";
  }
}

int BatterSpeedOf(Program& p) { return BatterSpeed(p); }

// The chance that a dive catches the ball.
int DiveCatchChance(Program& p) {
  GameState& g = Game(p);
  const PlayerRecord* fielder = FielderAt(p, g.play.runners.BallFielder);
  int range = 0;
  int bf = g.play.runners.BallFielder;
  // Range is kept by position, so a player is judged at the place he fields now. With no fielder,
  // or a position outside 1 to 9, it stays 0 and pulls the chance down.
  if (fielder != nullptr && bf >= 1 && bf <= 9) range = fielder->FieldingRange[At(bf - 1)];
  // A range of 6 is neutral. A range of 9 with a draw of 0.5 gives 50 + 0.5 * 5 * 3 = 57.5,
  // rounded to 58; a range of 4 with the same draw gives 45.
  int c = Round(50 + Rnd(p) * 5 * (range - 6));
  int v = R(p, 10);
  // One time in ten the swing is wide (30), five times in ten 20, and otherwise 10. Adding one
  // draw and taking off another of the same size keeps the swing centred on zero.
  int spread = v == 1 ? 30 : v <= 6 ? 20 : 10;
  c += R(p, spread);
  c -= R(p, spread);
  c = std::clamp(c, 10, 90);
  // The last swing of up to 5 either way comes after the clamp, so the chance returned lies
  // between 5 and 95, not 10 and 90.
  c += R(p, 6);
  c -= R(p, 6);
  return c;
}

bool DecideDive(Program& p, int c) {
  GameState& g = Game(p);
  if (!PersonDecides(p, CoachQuestion::Throw)) {
    // The bar falls between 41 and 60: a chance of 61 or more passes it every time, one of 41 or
    // less never does.
    bool y = c > R(p, 20) + 40;
    // From two innings before the last scheduled one, a fielding side that is ahead asks for more.
    // A lead of 1 changes nothing, a lead of 2 counts half the time, and 3 or more always; then a
    // chance under a bar of 61 to 70 means no dive.
    if (g.Inning >= g.RegulationInnings - 2 && -BattingLead(g) > R(p, 2) && c < R(p, 10) + 60) y = false;
    return y;
  }
  std::string question = FielderNameOf(p) + " dive?";
  if (p.rules->LeagueRules.ShowBaseRunnerSuccess != 0) question += " Out chance " + std::to_string(c) + "%.";
  return AskBaseCoachQuestion(p, CoachQuestion::Throw, question, g.BatterIndex);
}

// The ball caught ("LO") or the hit it becomes.
void DecideResult(Program& p, bool dive, int c) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int speed = BatterSpeedOf(p);
  // The single is the starting point and the draws below overwrite it in rising order, so when
  // several succeed the longest hit stands.
  g.PlayResult = "S";
  g.play.DivingPlayFlag = 0;
  if (!dive) {
    // Without a dive, extra bases need a ball outside the fielder's own zone, such as 78 for
    // fielder 8. A ball hit to zone 8 at fielder 8 stays a single.
    if (r.BallFielder != g.BallLocation) {
      if (R(p, 50) == 1) g.PlayResult = "D";
      // The speed needed is drawn from 7 to 10, so a batter at 6 never gets this triple and one at
      // 10 is held back only by the first draw.
      if (R(p, 100) == 1 && speed >= R(p, 4) + 6) g.PlayResult = "T";
      if (R(p, 1000) == 1 && speed >= R(p, 4) + 6) g.PlayResult = "HR";
    }
  } else {
    g.play.DivingPlayFlag = 1;
    // The dive is told and shown before its outcome is drawn; the catch or the drop follows as a
    // line of its own.
    DescribeDive(p);
    ShowPlayByPlayLine(p);
    if (R(p, 100) < c) {
      g.PlayResult = "LO";
    } else {
      if (R(p, 2) == 1) g.PlayResult = "D";
      double x = Rnd(p);
      const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
      // Triples per at bat; the added 0.1 keeps a batter with no at bats from dividing by zero.
      double rate = batter != nullptr ? batter->CombinedBattingLine.Triples / (batter->CombinedBattingLine.AtBats + 0.1) : 0;
      // The batter's own rate is set against a drawn bar of up to 0.015. With 3 triples in 500 at
      // bats the rate is about 0.006, which passes when x is below about 0.4. A batter without a
      // triple, or without a record, cannot pass.
      if (R(p, 3) == 1 && speed >= R(p, 7) + 3 && rate > x * 0.015) g.PlayResult = "T";
      if (R(p, 50) == 1 && speed >= R(p, 4) + 6) g.PlayResult = "HR";
    }
  }
  g.InningResultCode.At(g.Inning, g.BattingSide, g.BatterIndex) = g.PlayResult;
}

// Prepares the picture for the next shown line. The search goes from third down and stops at the
// lead runner, so with men on third and first just the one from third is placed, at base 4. The
// runner slots are moved separately, by AdvanceRunnerOneBase or ScoreRunner.
void DrawRunnersOneBaseOn(Program& p, int ballBase) {
  GameState& g = Game(p);
  for (int base = 3; base >= 1; --base) {
    if (g.Runners.RunnerOnBase(base) != 0) {
      PlaceRunnerAtBase(p, base + 1);
      break;
    }
  }
  SetLineBallTarget(p, ballBase);
  CurrentLineData(p).LineAnimationCode = 13;
}

std::string GapWords(Program& p) {
  int v = R(p, 10);
  if (v <= 3) return "it's in the gap";
  if (v <= 5) return "in the alley";
  return PhraseText(p, 62, "it's in the gap");
}

// The ball falls in.
void TellHit(Program& p, bool dive) {
  GameState& g = Game(p);
  bool single = g.PlayResult == "S";
  if (dive) {
    AppendTextLine(p, PhraseText(p, 38, "he can't come up with it"));
  } else {
    int v = R(p, 10);
    if (v <= 3) AppendTextLine(p, "he'll let it drop");
    else if (v <= 6) AppendTextLine(p, "he'll let it fall");
    else if (v == 7) AppendTextLine(p, "it drops in front of him");
    else if (v == 8) AppendTextLine(p, "it drops in");
    else AppendTextLine(p, PhraseText(p, 358, "he takes it on the short hop"));
    // On a longer hit the words chosen above give way to one of two neutral ones, since "drops in
    // front of him" or a short hop would not suit it.
    if (!single) SetTextLine(p, R(p, 10) <= 4 ? "he'll let it drop" : "he'll let it fall");
  }
  DrawRunnersOneBaseOn(p, 1);
  ShowPlayByPlayLine(p);
  std::string hit = PhraseText(p, 69, "base hit");
  AddShownLine(p, single ? hit : GapWords(p));
  // The lines build up with the length of the hit: a single stops here, a double after the "extra
  // bases" line, and a triple or homer goes on to the wall or the corner.
  if (single) return;
  AddShownLine(p, PhraseText(p, 59, "that will be extra bases"));
  if (g.PlayResult == "D") return;
  std::string wall = PhraseText(p, 60, "all the way to the wall");
  if (g.BallLocation == 70 || g.BallLocation == 90) wall = PhraseText(p, 61, "it's in the corner");
  AddShownLine(p, wall);
}

// Whatever is not "S", "D" or "T" counts as four bases, so this must be asked only about a hit,
// not about a caught "LO".
int BasesOf(const std::string& result) { return result == "S" ? 1 : result == "D" ? 2 : result == "T" ? 3 : 4; }

// The hit's credits.
void CreditHit(Program& p) {
  GameState& g = Game(p);
  int bases = BasesOf(g.PlayResult);
  g.HitsBySide[At(g.BattingSide)] += 1;
  g.InningHits[At(g.BattingSide)][At(InningRow(g.Inning))] += 1;
  static const char* const kVerbs[] = {"", " lined a single ", " lined a double ", " lined a triple ",
                                       " hit an inside the park homer "};
  g.ScoringSummaryText = BatterSummaryText(p) + kVerbs[bases] + ZoneWords(g.BallLocation);
  g.play.grounder.BaseCoachPromptText = g.ScoringSummaryText;
  static const char* const kTokens[] = {"", "S ", "D ", "T ", "HR "};
  // The hit's token has to be set before the runners move, because Triple, Double and Single
  // append their tokens behind it.
  SetBatterNotation(p, kTokens[bases]);
  CreditPlayStat(p, PlayStat::BaseHit);
  CreditHitKind(p, bases, 1);
  // This still sees the bases as they were at the pitch, because CreditHit runs before any runner
  // is moved.
  if (bases == 4 && RunnersOn(g) == 3) CreditGrandSlam(p);
}

// Overwrites the whole slot, so whoever stood on the base must have been moved or scored already.
// The run is charged to the pitcher now in g.PitcherIndex. Base 0 is used for a batter who comes
// all the way round.
void PutBatterOn(Program& p, int base) {
  GameState& g = Game(p);
  RunnerValues& v = g.Runners.slot[At(base)];
  v = RunnerValues{};
  v.RunnerOnBase = g.BatterIndex;
  v.RunnerEarnedPitcher = g.PitcherIndex;
  // The pitcher's place is kept in a byte here, so it is held to 0 to 255 before narrowing.
  v.RunnerPitcherOfRecord = static_cast<std::uint8_t>(std::clamp(g.PitcherIndex, 0, 255));
}

// Adds the line without showing it. The name comes from the base's slot, so call this while the
// runner is still there.
void ScoresLine(Program& p, int base) { AppendTextLine(p, RunnerLastName(p, base) + " " + PhraseText(p, 400, "scores")); }

// The inside-the-park home run.
void InsideParkHomeRun(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  g.play.InsideParkHomeRun = 1;
  // Counted before anyone scores; afterwards the bases would be empty and the homer would read as
  // a solo one.
  int runners = RunnersOn(g);
  g.ScoringSummaryText = BatterSummaryText(p) + " hit a " + HomeRunKindText(runners) + " inside the park homer " +
                         ZoneWords(g.BallLocation);
  AddInsideParkHomeRunLine(p, runners);
  // The pitcher is taken again from position 1 of the fielding side before PutBatterOn charges the
  // batter's run to him.
  g.PitcherIndex = g.PlayerAtPosition[At(g.FieldingSide)][1];
  PutBatterOn(p, 0);
  // Slots go from third down to 0, so the runners score in order and the batter last. There is no
  // test for the end of the game inside the loop: the homer brings in everyone.
  for (int slot = 3; slot >= 0; --slot) {
    if (g.Runners.RunnerOnBase(slot) != 0) ScoreRunner(p, slot);
  }
  r.ScoringRunnerName = g.BatterName;
  bool home = g.BattingSide == 2;
  AppendTextLine(p, g.BatterName + " " + PhraseText(p, 219, "rounds second"));
  if (home) CurrentLineData(p).LineSoundCue = 60;
  SetLineBallTarget(p, 2);
  CurrentLineData(p).LineAnimationCode = 13;
  ShowPlayByPlayLine(p);
  AppendTextLine(p, g.BatterName + " " + PhraseText(p, 220, "rounds third"));
  if (home) CurrentLineData(p).LineSoundCue = 60;
  SetLineBallTarget(p, 3);
  CurrentLineData(p).LineAnimationCode = 13;
  ShowPlayByPlayLine(p);
  AddShownLine(p, "he's trying for home");
  AppendTextLine(p, "safe");
  SetLineBallTarget(p, 4);
  CurrentLineData(p).LineAnimationCode = 13;
  ShowPlayByPlayLine(p);
  AddShownLine(p, "inside the park home run!");
}

// The triple.
void Triple(Program& p) {
  GameState& g = Game(p);
  // This pass only tells the runs. The slots stay filled until the second loop, because the names
  // and the drawing of the lead runner are read from them.
  for (int base = 3; base >= 1; --base) {
    if (g.Runners.RunnerOnBase(base) == 0) continue;
    ScoresLine(p, base);
    ShowPlayByPlayLine(p);
  }
  AppendTextLine(p, g.BatterName + " " + PhraseText(p, 219, "rounds second"));
  if (g.BattingSide == 2) CurrentLineData(p).LineSoundCue = 60;
  DrawRunnersOneBaseOn(p, 2);
  ShowPlayByPlayLine(p);
  AppendTextLine(p, g.BatterName + " " + PhraseText(p, 272, "with a stand-up triple"));
  SetLineBallTarget(p, 3);
  CurrentLineData(p).LineBallReturn = 1;
  if (g.BattingSide == 2) CurrentLineData(p).LineSoundCue = 61;
  CurrentLineData(p).LineAnimationCode = 103;
  ShowPlayByPlayLine(p);
  for (int base = 3; base >= 1; --base) {
    if (g.Runners.RunnerOnBase(base) == 0) continue;
    ScoreRunner(p, base);
    AppendBatterNotation(p, "," + std::to_string(base) + "H ");
    // When a run ends the game, the runners behind it are not scored and the batter is not put on
    // third.
    if (GameEnded(p)) return;
  }
  for (int base = 1; base <= 3; ++base) g.Runners.slot[At(base)] = RunnerValues{};
  PutBatterOn(p, 3);
}

// The double.
void Double(Program& p) {
  // The lead runner goes first, and each block empties the bases the next one needs: third before
  // the man on second passes through it, then second before the man on first does.
  GameState& g = Game(p);
  if (g.Runners.RunnerOnBase(3) != 0) {
    ScoresLine(p, 3);
    DrawRunnersOneBaseOn(p, 2);
    ShowPlayByPlayLine(p);
    AppendBatterNotation(p, ",3H ");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    if (GameEnded(p) && g.Runners.RunnerOnBase(2) == 0) return;
  }
  if (g.Runners.RunnerOnBase(2) != 0) {
    // The name is saved before the moves, since slot 2 no longer holds him when his line is
    // written.
    std::string name = RunnerLastName(p, 2);
    g.play.runners.RunnerName = name;
    AdvanceRunnerOneBase(p, 2);
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    AppendTextLine(p, name + " " + PhraseText(p, 400, "scores"));
    DrawRunnersOneBaseOn(p, 2);
    ShowPlayByPlayLine(p);
    AppendBatterNotation(p, ",2H ");
    if (GameEnded(p)) return;
  }
  if (g.Runners.RunnerOnBase(1) != 0) {
    // The token gives the bases he left and reached: 13 is first to third. The two single steps
    // need second base empty, which the block above has seen to.
    AppendBatterNotation(p, ",13 ");
    AdvanceRunnerOneBase(p, 1);
    AdvanceRunnerOneBase(p, 2);
  }
  PutBatterOn(p, 2);
  AppendTextLine(p, g.BatterName + " " + PhraseText(p, 231, "with a stand-up double"));
  ShowPlayByPlayLine(p);
}

// The single.
void Single(Program& p) {
  GameState& g = Game(p);
  // If this single is stretched later, AdvanceOnDouble picks its verb from this type: "LINER"
  // becomes "lined a double".
  g.play.BattedBallType = "LINER";
  if (g.Runners.RunnerOnBase(3) != 0) {
    ScoresLine(p, 3);
    DrawRunnersOneBaseOn(p, 1);
    ShowPlayByPlayLine(p);
    AppendBatterNotation(p, ",3H ");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    if (GameEnded(p)) return;
  }
  // Here the man on second takes third and no more, which also frees second for the man on first.
  if (g.Runners.RunnerOnBase(2) != 0) {
    AdvanceRunnerOneBase(p, 2);
    AppendBatterNotation(p, ",23 ");
  }
  if (g.Runners.RunnerOnBase(1) != 0) {
    AppendTextLine(p, RunnerLastName(p, 1) + " to second");
    PlaceRunnerAtBase(p, 2);
    SetLineBallTarget(p, 1);
    CurrentLineData(p).LineAnimationCode = 13;
    ShowPlayByPlayLine(p);
    AdvanceRunnerOneBase(p, 1);
    AppendBatterNotation(p, ",12 ");
  }
  PutBatterOn(p, 1);
  // Further advance is looked at only with a runner on second or third after these moves. A batter
  // alone on first, as when the bases were empty or only third was filled, ends the play here.
  if (g.Runners.RunnerOnBase(2) != 0 || g.Runners.RunnerOnBase(3) != 0) AdvanceOnSingle(p);
}

// The catch.
void Catch(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int bf = r.BallFielder;
  int v = R(p, 10);
  if (v == 1) AppendTextLine(p, "and he makes the catch!");
  else if (v == 2) AppendTextLine(p, PhraseText(p, 33, "and makes a great catch!"));
  else AppendTextLine(p, PhraseText(p, 34, "and makes the catch"));
  EndLineWithExclamation(p);
  CurrentLineData(p).LineFieldSound = 3;
  // Both draws must succeed: a fielder with range 7 passes the first seven times in ten, then one
  // time in seven, about 10% together.
  bool spectacular = FielderRangeAt(p, bf) >= R(p, 10) && R(p, 7) == 1;
  BadgeGreatPlay(p, bf, spectacular);
  ShowPlayByPlayLine(p);
  if (RunnersOn(g) == 0 && R(p, 5) == 1) {
    if (R(p, 100) == 1) {
      AppendTextLine(p, g.BatterName + " is kicking the dirt on that one");
    } else {
      AppendTextLine(p, "he robbed " + g.BatterName + " of a base hit");
      // The "extra bases" wording is kept for a ball outside the fielder's own zone, the same test
      // by which DecideResult allows a longer hit without a dive.
      if (g.BallLocation != bf && R(p, 2) == 1) SetTextLine(p, "he robbed " + g.BatterName + " of extra bases");
    }
    ShowPlayByPlayLine(p);
  }
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  CreditCatch(p, bf);
  // A ball caught by fielder 8 gives "L8 "; a throw that doubles off a runner adds to it later.
  SetBatterNotation(p, "L" + std::to_string(bf) + " ");
  g.ScoringSummaryText = BatterSummaryText(p) + " lined " + ZoneWords(g.BallLocation);
  StorePlayLogText(p, g.ScoringSummaryText);
  g.play.grounder.BaseCoachPromptText = g.ScoringSummaryText;
}

int ChooseDoubleOffBase(Program& p) {
  GameState& g = Game(p);
  bool hitAndRun = Driver(p).HitAndRunOn;
  int base = 0;
  // Half the time no base is looked at. Otherwise the zone suggests one near the ball: the left
  // field line points to third, center to second, the right field line to first.
  if (R(p, 2) == 1) {
    switch (g.BallLocation) {
      case 7: base = R(p, 2) == 1 ? 2 : 3; break;
      case 8: base = 2; break;
      case 78: base = R(p, 2) == 1 ? 3 : 2; break;
      case 70: base = 3; break;
      case 89: base = R(p, 2) == 1 ? 1 : 2; break;
      case 90: base = 1; break;
      default: base = 0; break;
    }
  }
  if (hitAndRun && (base == 0 || g.Runners.RunnerOnBase(base) == 0)) {
    // The loop does not stop at the first hit, so the last occupied base drawn stands. With a
    // single runner on, five draws find him about 87% of the time (1 less two thirds to the fifth
    // power).
    for (int i = 0; i < 5; ++i) {
      int b = R(p, 3);
      if (g.Runners.RunnerOnBase(b) != 0) base = b;
    }
  }
  // A base nobody holds is dropped, so the throw that follows has a runner to play on.
  if (base != 0 && g.Runners.RunnerOnBase(base) == 0) base = 0;
  return base;
}

// After the catch the runners tag up, or one may be doubled off.
void RunnersAfterCatch(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  bool hitAndRun = Driver(p).HitAndRunOn;
  // A runner on third normally turns the play into tag-ups. With the hit and run on, three draws
  // in ten (8, 9 or 10) leave that out and try to double a runner off instead.
  if (g.Runners.RunnerOnBase(3) != 0 && !(hitAndRun && R(p, 10) >= 8)) {
    g.HitDepth = "S";
    ResolveTagUps(p);
    return;
  }
  r.DoubledOffBase = ChooseDoubleOffBase(p);
  int base = r.DoubledOffBase;
  if (base == 0) return;
  ThrowBehindRunnerAfterCatch(p, base);
}

}  // namespace

// Needs an occupied base from 1 to 3, the fielder with the ball in BallFielder and the catch
// already counted as an out; the out made here is a second one.
void ThrowBehindRunnerAfterCatch(Program& p, int base) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  bool hitAndRun = Driver(p).HitAndRunOn;
  static const char* const kBases[] = {"", "1st", "2nd", "3rd"};
  // The receiver is a fielding position: 3 covers first, 5 covers third, and second goes to 6 or 4
  // by the pitcher's split.
  int receiver = base == 1 ? 3 : base == 3 ? 5 : g.PitcherSplit == 1 ? 6 : 4;
  g.play.ReceivingFielder = receiver;
  int v = R(p, 10);
  AppendTextLine(p, std::string(v <= 2 ? "fires to " : v <= 5 ? "to " : "throws to ") + kBases[base]);
  PlaceFielderAtBase(p, LineCount(p), receiver, base);
  CurrentLineData(p).LineAnimationCode = 100 + base;
  ShowPlayByPlayLine(p);
  // The runner is out half the time; with the hit and run on he gets a second draw against him,
  // which makes it 75%.
  bool out = R(p, 2) == 1 || (hitAndRun && R(p, 2) == 1);
  std::string name = RunnerLastName(p, base);
  if (!out) {
    AddShownLine(p, name + (R(p, 10) <= 2 ? " dove back in" : " got back in time"));
    return;
  }
  OpenLine(p);
  RecordThrowLine(p);
  // The inning's recall tells a caught liner's double play in these words; a fly
  // ball's recall has no place for them.
  if (g.PlayResult == "LO") g.play.BattedOutRemark = "lined into a double play";
  // Together with the catch's token and the mark added below, a liner to fielder 8 thrown to 4
  // reads "L8 4 /dp ".
  AppendBatterNotation(p, std::to_string(receiver) + " ");
  r.RunnerName = name;
  int w = R(p, 10);
  SetTextLine(p, std::string(w <= 2 ? "and they got " : w <= 5 ? "to get " : "to double up ") + name + "!");
  // Half the time the thrower may take the credit in the text, if his arm reaches a bar of 6 to
  // 10. An arm of 5 or less never does.
  if (R(p, 2) == 1 && OutfieldArmAt(p, r.BallFielder) >= R(p, 5) + 5) {
    int u = R(p, 10);
    SetTextLine(p, FielderNameOf(p) + (u <= 2 ? " throws him out" : u <= 4 ? " got him" : " guns him down"));
  }
  ShowPlayByPlayLine(p);
  g.ScoringSummaryText += ", " + name + " caught off " + kBases[base];
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  g.SideDoublePlays[At(g.FieldingSide)] += 1;
  CreditPitcherOuts(p, 1);
  CreditAssist(p, r.BallFielder);
  CreditDoublePlay(p, r.BallFielder);
  CreditGreatPlay(p, r.BallFielder);
  CurrentLineData(p).LineFieldingHighlight = r.BallFielder;
  CreditPutout(p, receiver);
  CreditDoublePlay(p, receiver);
  AppendBatterNotation(p, "/dp ");
  // The slot is emptied last, after the name and the credits are done.
  ClearRunnerSlot(p, base);
}

void ResolveOutfieldLineDrive(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  // The two position fields are made to agree before anything reads them: BallFielder wins when it
  // is set, FielderPosition fills it when it is 0.
  if (r.BallFielder == 0) r.BallFielder = g.play.FielderPosition;
  g.play.FielderPosition = r.BallFielder;
  FielderNameOf(p) = FielderDisplayName(p, r.BallFielder);
  g.play.grounder.BaseCoachPromptText = g.BatterName + " lined " + ZoneWords(g.BallLocation);
  r.AdvancingRunnerSlot = 0;
  int c = DiveCatchChance(p);
  // Slot 0 holds the chance of the dive; the tries to stretch a hit store theirs in slots 1 to 3.
  r.SafeChance[0] = c;
  bool dive = DecideDive(p, c);
  g.play.BaseCoachChoice = dive ? "Y" : "N";
  DecideResult(p, dive, c);
  if (g.PlayResult == "LO") {
    Catch(p);
    // With three outs, or nobody on, there is no one to tag up or be doubled off.
    if (g.Outs >= 3 || RunnersOn(g) == 0) return;
    RunnersAfterCatch(p);
    return;
  }
  TellHit(p, dive);
  CreditHit(p);
  if (g.PlayResult == "HR") InsideParkHomeRun(p);
  else if (g.PlayResult == "T") Triple(p);
  else if (g.PlayResult == "D") Double(p);
  else Single(p);
}

}  // namespace bb
