// The fly out (result "FO"): where the fly went and who caught it, the notation and
// summary, the putout, the crowd, the catch told, a runner advancing on the catch
// and the tag-ups left to runner advancement.
#include <algorithm>
#include <string>

#include "engine/conversions/forced_result.h"
#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/air_ball_steps.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Resolves a fly out from the flight of the ball to the tag-ups. ResolveFlyOut settles location
// and fielder first, because the notation, summary, credits and narration all read them, then has
// NarrateFlyOutCatch tell the catch before the out is counted. CrowdOnCatch follows and uses the
// flags that the narration left behind. With fewer than three outs, AdvanceOnCatch may rarely move
// runners, and any runners still on base are left to the tag-up continuation.
int R(Program& p, int n) { return RandomInt(p, n); }

// Tests only the beginning, so depths with more after "L+" count as well.
bool VeryDeep(const std::string& depth) { return StartsWith(depth, "L+"); }

// Very deep flies are steered by the park's fences.
void SteerByPark(Program& p) {
  GameState& g = Game(p);
  int distance = HitsOf(p).LongFlyDistance;
  // Leaves every other fly alone, and also a very deep one with no positive distance to compare
  // with the fences.
  if (!VeryDeep(g.HitDepth) || distance <= 0) return;
  SteerDeepFlyByFences(p, distance, 30);
}



int RelayFor(const GameState& g) {
  int loc = g.BallLocation;
  // Up the middle, the handedness split decides between the second baseman and the shortstop;
  // right-side locations go to 4 and the rest to 6.
  if (loc == 1 || loc == 8 || loc == 64) return g.PitcherSplit == 1 ? 4 : 6;
  if (loc == 3 || loc == 4 || loc == 9 || loc == 30 || loc == 43 || loc == 89 || loc == 90) return 4;
  return 6;
}

void CrowdOnCatch(Program& p, int outsBefore) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  bool great = g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1;
  PlayLinePresentation& line = CurrentLineData(p);
  // Sets a first cue and volume for a deep or spectacular catch; the home-field branch below may
  // replace the cue and scale the volume.
  if (EndsWith(g.HitDepth, "+") || great) {
    line.LineSoundCue = HomeBats(g) ? kGroanCue : kCheerCue;
    line.LineSoundVolume = 0.4;
  }
  if (HomeFields(g)) {
    line.LineSoundCue = kCheerCue;
    int runners = static_cast<int>(g.BasesOccupied.Count());
    // outsBefore is needed because g.Outs has already been raised. For the second out, one runner
    // is too few, two are enough half the time and three suffice. Each 1.2 multiplies what is
    // there, so 0.4 becomes 0.48 and then 0.576.
    if (outsBefore == 1 && g.Outs == 2 && runners >= R(p, 2) + 1) line.LineSoundVolume *= 1.2;
    if (g.play.FielderPosition != g.BallLocation) line.LineSoundVolume *= 1.2;
    // Comes last so that a robbed home run or a great catch gets full volume whatever was
    // multiplied before.
    if (h.HomeRunRobbedFlag == 1 || great) {
      line.LineSoundCue = kLoudCheerCue;
      line.LineSoundVolume = 1;
    }
  } else if (h.HomeRunRobbedFlag == 1 || great) {
    line.LineSoundCue = kGroanCue;
    line.LineSoundVolume = 0.4;
  }
}

// The runner advancing on the catch (the handler's own rare case).
void AdvanceOnCatch(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  NarrationPlayFlags& n = NarrationOf(p);
  const PlayerRecord* fielder = FielderAt(p, g.play.FielderPosition);
  int arm = fielder != nullptr ? fielder->OutfieldArm : 0;
  // Goes from third down to first so that a runner who advances frees his base for the man behind
  // him; the check on the next base stops two runners from sharing one.
  for (int base = 3; base >= 1; --base) {
    if (!RunnerOn(g, base)) continue;
    if (base < 3 && RunnerOn(g, base + 1)) continue;
    double score = 80 + R(p, 30);
    if (base < 3) {
      // From 81 to 110, a runner not on third drops to about 57 to 77, and a random factor cuts
      // that once more for a center fielder and twice for a left fielder.
      score *= 0.7;
      if (g.play.FielderPosition <= 8) score *= UniformDraw(p);
      if (g.play.FielderPosition <= 7) score *= UniformDraw(p);
    }
    if (n.GoingBackSaid == 1 || n.AtTheWall == 1 || n.OnWarningTrack == 1) score += 20;
    // A speed of 6 changes nothing; 8 adds 8 points and 4 takes 8 away.
    score += 4 * RunnerSpeed(p, base) - 24;
    score += 4 * arm - 24;
    if (score < 100) continue;
    h.RunnerAdvancedOnCatch = 1;
    // The name is read before the advance, which takes the runner out of this slot.
    std::string name = RunnerLastName(p, base);
    g.play.runners.RunnerName = name;
    AdvanceRunnerOneBase(p, base);
    if (base == 3) {
      AppendTextLine(p, name + " " + PhraseText(p, 400, "scores"));
      AppendBatterNotation(p, ",3H ");
    } else if (base == 2) {
      AppendTextLine(p, name + " " + PhraseText(p, 399, "goes to third"));
      AppendBatterNotation(p, ",23 ");
    } else {
      AppendTextLine(p, name + " " + PhraseText(p, 398, "goes to second"));
      AppendBatterNotation(p, ",12 ");
    }
    PlaceRunnerAtBase(p, base + 1);
    CurrentLineData(p).LineAnimationCode = 13;
    if (base == 3) {
      if (g.play.runners.SacrificeCredited == 0) g.ScoringSummaryText += ", sacrifice";
      // The runner now stands in slot 4, so he can be scored only after the advance above.
      ScoreRunner(p, 4);
      AppendSacrificeNotation(p, 4);
    }
  }
}

void EndWithOutNumber(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  // Drawn before the tests, so the draw is used up even when no number is told.
  bool chance = R(p, 10) <= 9;
  const std::string_view T = TrimmedRight(CurrentLine(p));
  // Adds the number of outs at most once per play, and not to a line that ends in an exclamation
  // mark.
  if (!chance || g.play.RunnerSafe == "Y" || h.OutCountToldFlag == 1 || T.ends_with('!')) return;
  h.OutCountToldFlag = 1;
  SetLineWithOutNumber(p, T, g.Outs);
}

}  // namespace

const char* FlyDepthLetter(const std::string& depth) {
  // Plain "L" is compared whole before the "L+" prefix is tried; a medium fly gets no letter. A
  // deep fly to center thus becomes "Fd8 ".
  return depth == "S" ? "s" : depth == "L" ? "d" : StartsWith(depth, "L+") ? "vd" : "";
}

std::string FlyDirection(int loc) {
  switch (loc) {
    case 7: return "left";
    case 8: return "center";
    case 9: return "right";
    case 70: return "left field line";
    case 78: return "left center";
    case 89: return "right center";
    case 90: return "right field line";
    case 1: return "the pitcher";
    case 2: return "the catcher";
    case 3: case 30: return "first";
    case 4: return "second";
    case 5: case 50: return "third";
    case 6: return "short";
    case 43: return "second";
    case 56: case 64: return "short";
    // An unlisted location is told as center, so the summary has a direction in every case.
    default: return "center";
  }
}

std::string FlySummaryWords(const std::string& depth, int loc) {
  // The foul-line locations need "down" where the others need "to": medium to 70 gives "down the
  // left field line", deep to 78 "to deep left center".
  bool line = loc == 70 || loc == 90;
  if (line) {
    if (depth == "S") return "shallow down ";
    if (depth == "L") return "deep down the ";
    if (depth == "L+") return "very deep down the ";
    return "down the ";
  }
  if (depth == "S") return "to shallow ";
  if (depth == "L") return "to deep ";
  if (depth == "L+") return "to very deep ";
  return "to ";
}

void ResolveFlyOut(Program& p) {
  GameState& g = Game(p);
  // Runs first because steering can change where the ball comes down, and everything below is
  // built on that.
  SteerByPark(p);
  // A reference, so if a later call changes the fielder, the notation and credits follow.
  int& fp = g.play.FielderPosition;
  // With no fielder chosen yet, one of the three outfielders is drawn.
  if (fp == 0) fp = 6 + R(p, 3);
  ApplyForcedResult(p, true);
  CutFielderReach(p);
  NoteBattedOutFielder(p, fp);
  g.play.RunnerSafe = "N";
  NarrationOf(p).OutfielderCharging = 0;
  const std::string& depth = g.HitDepth;
  SetBatterNotation(p, std::string("F").append(FlyDepthLetter(depth)).append(std::to_string(fp)).append(" "));
  std::string& summary = g.ScoringSummaryText;
  summary = BatterSummaryText(p);
  summary.append(" flied ").append(FlySummaryWords(depth, g.BallLocation)).append(FlyDirection(g.BallLocation));
  // Copies the summary now, before a runner advancing on the catch can add ", sacrifice" to it.
  g.play.grounder.BaseCoachPromptText = g.ScoringSummaryText;
  RunnerAdvanceFlags& r = g.play.runners;
  r.RelayFielder = 0;
  if (VeryDeep(depth)) {
    r.RelayFielder = RelayFor(g);
  } else if (StartsWith(depth, "L")) {
    bool half = OneIn(p, 2);
    const PlayerRecord* fielder = FielderAt(p, fp);
    int arm = fielder != nullptr ? fielder->OutfieldArm : 0;
    // On a fly that is deep but not very deep, a relay man comes in only half the time, and then
    // only if the arm does not beat the draw: an arm of 4 fails on 4 to 10, about 35 percent in
    // all. A very deep fly gets one every time.
    if (half && arm <= R(p, 10)) r.RelayFielder = RelayFor(g);
  }
  CreditCatch(p, fp);
  CreditAtBat(p);
  int outsBefore = g.Outs;
  // Told while g.Outs still holds the count before the catch, which the narration tests for fewer
  // than two outs.
  NarrateFlyOutCatch(p);
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  if (g.QuickPlayMode == 0) CueCrowdForOut(p);
  // Follows CueCrowdForOut because it adjusts the cue and volume already on the line.
  CrowdOnCatch(p, outsBefore);
  if (g.Outs < 3) {
    for (int base = 1; base <= 3; ++base) {
      if (!RunnerOn(g, base)) continue;
      PlayLinePresentation& line = CurrentLineData(p);
      line.LineRunnerLeft = BaseScreenLeft(base);
      line.LineRunnerTop = BaseScreenTop(base);
    }
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 13;
    bool rare = OneIn(p, 15);
    // The rare advance needs one draw in 15, an inning before the last regulation one, a very deep
    // fly and a runner on second or third.
    if (rare && g.Inning < g.RegulationInnings && VeryDeep(depth) && (RunnerOn(g, 2) || RunnerOn(g, 3))) {
      AdvanceOnCatch(p);
    }
  }
  // AdvanceOnCatch may have emptied a base. If a lone runner on third has scored, the rebuilt set
  // is empty and no tag-up is set.
  RebuildBasesOccupied(g);
  if (!g.BasesOccupied.Empty()) g.PlayContinuation = kTagUpContinuation;
  if (g.Outs >= 3) g.PlayContinuation = "N";
  if (g.PlayContinuation == "N") EndWithOutNumber(p);
  if (g.PlayContinuation == "N" && g.play.RunnerSafe != "Y" && OneIn(p, 2)) DescribeOutsRecorded(p);
  if (g.Outs >= 3) return;
  // A play that isn't shown has its tag-ups settled here at once; otherwise the continuation is
  // left standing.
  if (!PlayShown(g) && g.PlayContinuation == kTagUpContinuation) ResolveTagUps(p);
}

void NarrateFlyOutCatch(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  NarrationPlayFlags& n = NarrationOf(p);
  int fp = g.play.FielderPosition;
  BeginFlyBallDescription(p);
  bool special = g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1 || n.FielderLeansIn == 1;
  int range = RangeAtPosition(p, fp);
  if (special) {
    DescribeRoutineCatch(p);
  } else {
    DescribeOutfieldCatch(p);
    // The replacement lines begin with "and", so they make sense only when the fielder has been
    // named already.
    if (n.FielderNamed == 1) {
      if (StartsWith(g.HitDepth, "L") && n.OnWarningTrack == 0) {
        SetPhraseLine(p, 378, "and makes the catch on the track");
        n.OnWarningTrack = 1;
        if (R(p, 10) <= 2) {
          int distance = FenceDistanceAt(p, FenceZoneOf(g.BallLocation));
          if (distance > 200) {
            // The flag is cleared because the line now speaks of a distance mark, which also rules
            // out a robbed home run further down.
            n.OnWarningTrack = 0;
            std::string mark = NumberText(distance) + " mark";
            SetTextLine(p, OneIn(p, 10) ? "and hauls it in near the" + mark : "and catches it near the" + mark);
          }
        }
        bool third = OneIn(p, 3);
        // A range of 5 or less cannot pass, 8 passes three times in five and 10 passes every time.
        if (third && range >= 5 + R(p, 5) && n.FielderUnderIt == 0) {
          n.OnWarningTrack = 1;
          SetTextLine(p, "and makes a running catch on the track");
        }
      }
      if (n.OutfielderChasing == 1 && n.FielderUnderIt == 0) {
        bool tenth = OneIn(p, 10);
        bool running = false;
        if (!tenth) {
          bool third = OneIn(p, 3);
          running = third && range >= 5 + R(p, 5);
        }
        if (tenth || running) SetPhraseLine(p, 376, "and makes a running catch");
      }
    }
  }
  RecordThrowLine(p);
  const PlayerRecord* fielder = FielderAt(p, fp);
  auto realGames = [&](int position) {
    return fielder != nullptr ? fielder->FieldingByPosition[At(FieldingIndex(kRealKind, position))].GamesAtPosition : 0;
  };
  // A fielder with no real games at any outfield position counts as out of position, and so does
  // one without a record.
  h.OutOfPositionFlag = realGames(7) + realGames(8) + realGames(9) == 0 ? 1 : 0;
  {
    bool third = OneIn(p, 3);
    int games = fielder != nullptr ? fielder->BattingExtrasByKind[At(kRealKind - 1)].GamesPlayed : 0;
    bool regular = games > 20 + R(p, 20);
    // The share lies between 10 and 20 percent of his games and must exceed 10: a man with 50
    // games fails, one with 60 needs a share above a sixth, and one with more than 100 passes.
    bool share = games * (0.1 + 0.1 * UniformDraw(p)) > kShakyFielderGames;
    int rating = fielder != nullptr && fp >= 1 && fp <= 9 ? fielder->FieldingRange[At(fp - 1)] : 0;
    // The rating must not exceed a draw of 1 to 3, so a 3 passes one time in three and a 4 or
    // better cannot.
    h.ShakyFielderFlag = third && regular && share && rating <= R(p, 3) ? 1 : 0;
  }
  bool rain = EndsWith(g.Weather.Precipitation, "Rain");
  bool bobble = OneIn(p, 1200);
  // Rain and an unfamiliar position each give another chance of a bobble, tried only if there has
  // been none so far.
  if (!bobble && rain) bobble = OneIn(p, 500);
  if (!bobble && h.OutOfPositionFlag == 1) bobble = OneIn(p, 100);
  if (bobble) {
    std::string who = n.FielderNamed == 1 ? std::string("and he ") : "and " + n.FielderName + " ";
    AppendTextLine(p, who + PhraseText(p, 174, "bobbles the ball"));
    CurrentLineData(p).LineFielder = fp;
    int v = R(p, 10);
    AppendTextLine(p, v == 1 ? "but now he's got it!" : v <= 5 ? "but he grabbed it with his other hand!" : "but now he has it!");
    RecordThrowLine(p);
    // With runners on and fewer than two outs, one bobble in three is followed by a ruling.
    // Whichever wording is drawn, ResolveFlyOut still counts the out.
    if (!g.BasesOccupied.Empty() && g.Outs < 2 && OneIn(p, 3)) {
      int w = R(p, 10);
      if (w == 1) {
        SetTextLine(p, "he held it long enough");
      } else if (w == 2) {
        int x = R(p, 10);
        SetTextLine(p, x <= 2 ? "hold on.." : x <= 4 ? "they're calling " + g.BatterName + " out" : "wait a minute..");
        AppendTextLine(p, "they're saying he held it long enough");
      } else if (w == 3) {
        SetTextLine(p, "they're saying he held it long enough");
      } else {
        SetTextLine(p, "he dropped it while trying to throw");
      }
      RecordThrowLine(p);
    }
    // Real games at shortstop or second base spare him the remark.
    if ((h.OutOfPositionFlag == 1 || h.ShakyFielderFlag == 1) && realGames(6) + realGames(4) == 0) {
      int w = R(p, 10);
      const std::string& name = n.FielderName;
      if (w <= 3) AppendTextLine(p, "it's an adventure for " + name + " in the outfield");
      else if (w == 4) AppendTextLine(p, name + " is pretty shaky out there");
      else AppendTextLine(p, name + " looks pretty unsteady out there");
    }
  }
  // A home run taken away.
  h.HomeRunRobbedFlag = g.play.LeapingPlayFlag == 1 && OneIn(p, 2) ? 1 : 0;
  if (WallHeightAt(p, FenceZoneOf(g.BallLocation)) > 10) h.HomeRunRobbedFlag = 0;
  if (g.HitDepth == "S" || g.HitDepth == "M") h.HomeRunRobbedFlag = 0;
  {
    bool twoThirds = R(p, 3) <= 2;
    // A range of 7 or more cannot fail. A range of 3 fails on draws of 4 to 7, and with the
    // two-thirds chance of being tested that is about 38 percent.
    if (twoThirds && range < R(p, 7)) h.HomeRunRobbedFlag = 0;
  }
  if (n.OnWarningTrack == 0) h.HomeRunRobbedFlag = 0;
  if (h.HomeRunRobbedFlag == 1) {
    AppendTextLine(p, PhraseText(p, 377, "and takes a Home Run away from") + " " + g.BatterName + "!");
    g.HighlightMarked = "Y";
    if (g.NarratorFavoredSide == g.FieldingSide && fielder != nullptr) {
      AppendTextLine(p, "that a boy " + Trim(fielder->FirstName) + " " + Trim(fielder->LastName) + "!");
    }
  }
  bool special2 = special || g.driver.WallCrashFlag == 1;
  // Credit for range goes to an ordinary catch away from the fielder's own location; spectacular
  // ones are badged below instead.
  if (!special2 && fp != g.BallLocation) CreditRangePlay(p, fp);
  if (special2 || g.driver.FieldersCollided == "Y") {
    // A wall crash qualifies without the one-in-seven draw, but the range must still reach a draw
    // of 1 to 10.
    bool gem = (g.driver.WallCrashFlag == 1 || OneIn(p, 7)) && range >= R(p, 10);
    BadgeGreatPlay(p, fp, gem);
  }
  if (h.HomeRunRobbedFlag == 1 && !IsPlayoffGame(g) && fp >= 7 && fp <= 9) {
    if (PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, FielderIndexAt(p, fp))) {
      // Two counters go up, one in each half of the array: a center fielder uses entries 1 and 4.
      // The test for 7 to 9 above keeps both indexes within the six entries.
      AddSaturating(x->HomeRunsRobbed[At(fp - 7)], 1);
      AddSaturating(x->HomeRunsRobbed[At(3 + fp - 7)], 1);
    }
  }
}

}  // namespace bb
