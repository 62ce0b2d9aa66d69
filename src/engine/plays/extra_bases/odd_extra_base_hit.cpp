// The odd extra-base hit with the bases empty ("ODD-BASES-EMPTY-EXTRA"): a double
// (nine times in ten) or a triple, told by the double and triple pieces, after
// which the batter rounds the base too far: he gets back, is caught off the base or
// in a rundown, or takes one more base from the rundown (a double becomes a triple,
// a triple an inside-the-park home run).
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/extra_bases/home_run_steps.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/hits/rounding_base.h"
#include "engine/runners/outfield/hit_credits.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/play_narration.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


std::string Name(Program& p, int position) { return FielderDisplayName(p, position); }

// The batter's hit changes its kind (bases `from` to bases `to`) in every line of
// his that counts hits by kind, so that his home, day or night and per-opponent
// lines add up to his season line as a box score rebuilds them; the pitcher's lines
// keep the hit he allowed.
void ConvertHit(Program& p, int from, int to) {
  CreditHitKind(p, to, 1, HitCreditLines::BatterOnly);
  CreditHitKind(p, from, -1, HitCreditLines::BatterOnly);
}

// The ball placed again as `drawAs` until `accept` takes its zone (a ball now and
// then moved down the first-base line after a draw); after the most redraws a
// handler makes it stays at `fallback`.
template <class Accept>
void PlaceLiner(Program& p, int fallback, Accept accept) {
  GameState& g = GameOf(p);
  for (int tries = 0; tries < kMaxBallRedraws; ++tries) {
    RedrawBattedBall(p, "LO");
    if (Draw(p, 100) == 1) g.BallLocation = 30;
    if (accept(g.BallLocation)) return;
  }
  g.BallLocation = fallback;
}

std::string SummaryWords(Program& p, const std::string& plain, const std::string& offWall) {
  GameState& g = GameOf(p);
  if (g.play.hits.OffTheWallFlag == 1) return BatterSummaryText(p) + offWall + OffTheWallDirection(g.BallLocation);
  return BatterSummaryText(p) + plain + HitDirectionWords(g.BallLocation);
}

void OutRounding(Program& p, const std::string& summary, int assist, int putout) {
  GameState& g = GameOf(p);
  g.ScoringSummaryText += summary;
  TellBatterTagged(p, "");
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  for (int s = 1; s <= 3; ++s) {
    if (g.Runners.RunnerOnBase(s) == g.BatterIndex) ClearRunnerSlot(p, s);
  }
  CreditBatterRundownOut(p, assist, putout);
}

void ExtraBaseSafe(Program& p, int tagger) {
  AppendTextLine(p, GameOf(p).BatterName + " " + PhraseText(p, 300, "dives for the bag"));
  AppendTextLine(p, Name(p, tagger) + " makes the tag");
  AppendTextLine(p, "safe!");
  CurrentLineData(p).LineUmpireSound = 40;
  CueCrowdNoiseForLine(p);
  AppendTextLine(p, "that was close");
}

// The three lines of a runner rounding `base` who changes his mind.
void ChangesHisMind(Program& p, int entry, const char* roundsText, const char* goingText) {
  AppendTextLine(p, GameOf(p).BatterName + " " + PhraseText(p, entry, roundsText));
  AppendTextLine(p, goingText);
  AppendTextLine(p, "he changed his mind");
}

void OddTriple(Program& p) {
  GameState& g = GameOf(p);
  g.HitsBySide[At(g.BattingSide)] += 1;
  g.InningHits[At(g.BattingSide)][At(InningRow(g.Inning))] += 1;
  CreditPlayStat(p, PlayStat::BaseHit);
  CreditPlayStat(p, PlayStat::Triple);
  SetBatterNotation(p, "T ");
  CreditAtBat(p);
  bool fly = Draw(p, 2) == 1;
  if (!fly) {
    g.PlayResult = "LO";
    PlaceLiner(p, 30, [&](int zone) {
      if (zone == 30 || zone == 50 || zone == 70 || zone == 90) return true;
      if (zone == 7 || zone == 8 || zone == 9) return Draw(p, 5) == 1;
      if (zone == 78 || zone == 89) return Draw(p, 3) == 1;
      return false;
    });
    g.PlayResult = "T";
    NarrateLineDriveTriple(p);
  } else {
    g.PlayResult = "FO";
    RedrawBattedBall(p, "FO");
    g.PlayResult = "T";
    g.HitDepth = "L+";
    NarrateTripleOffTheWall(p);
  }
  if (fly && g.play.hits.OffTheWallFlag != 1) g.ScoringSummaryText = BatterSummaryText(p) + " tripled";
  else g.ScoringSummaryText = SummaryWords(p, " lined a triple ", " tripled off the wall ");
  PlaceBatterOnBase(p, 3);
  int F = g.play.FielderPosition;
  FielderNameOf(p) = Name(p, F);
  const std::string R = g.BatterName;
  int k = Draw(p, 10);
  if (k <= 3) {
    ChangesHisMind(p, 220, "rounds third", "he's going for home!");
    if (k == 1) {
      AppendTextLine(p, "he's hustling back to 3rd");
      AppendTextLine(p, FielderNameOf(p) + " fires to 3rd!");
    } else {
      AppendTextLine(p, "they have him in a rundown!");
      AppendTextLine(p, "he's hustling back to 3rd");
      AppendTextLine(p, Name(p, 2) + " fires to 3rd");
    }
  } else {
    AppendTextLine(p, R + " " + PhraseText(p, 220, "rounds third"));
    AppendTextLine(p, FielderNameOf(p) + " fires to 3rd!");
    AppendTextLine(p, R + " is heading back to 3rd");
  }
  if (k == 3) {
    AppendTextLine(p, "now " + R + " is going home");
    if (Draw(p, 3) == 1) {
      AppendTextLine(p, "back to 3rd");
      AppendTextLine(p, "back towards the plate");
    }
    AppendTextLine(p, Name(p, 5) + " throws home");
    if (Draw(p, 2) == 1) {
      ExtraBaseSafe(p, 2);
      AdvanceRunnerOneBase(p, 3);
      ScoreRunner(p, 4);
      g.ScoringSummaryText += " on throw";
      ConvertHit(p, 3, 4);
      SetBatterNotation(p, "HR ");
      LogHomeRun(p);
    } else {
      // The narration has the third baseman throw home and the catcher tag.
      g.play.FielderPosition = 5;
      OutRounding(p, ", out at home", 5, 2);
    }
    return;
  }
  if (Draw(p, 2) == 1) {
    TellBatterBackSafe(p);
    return;
  }
  // Caught off third: the fielder who threw (the catcher in the rundown) and the
  // third baseman who tagged.
  int thrower = k == 2 ? 2 : (F >= 1 && F <= 9 ? F : 6);
  g.play.FielderPosition = thrower;
  OutRounding(p, ", out off 3rd", thrower, 5);
}

CallCode DrawOddDoubleFlight(Program& p) {
  GameState& g = GameOf(p);
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  int speed = r != nullptr ? r->BaseRunningRating : 0;
  int homers = r != nullptr ? r->CombinedBattingLine.HomeRuns : 0;
  CallCode kind = "LINEDRIVE";
  if (Draw(p, 5) == 1) kind = "FLY";
  int a = Draw(p, 4), b = Draw(p, 2);
  if (b == 1 && speed >= a + 6) kind = "LINEDRIVE";
  int c = Draw(p, 30), d = Draw(p, 3);
  if (d == 1 && homers > c + 30) kind = "LINEDRIVE";
  int e = Draw(p, 2), f = Draw(p, 5);
  if (f == 1 && speed >= e + 8) kind = "GROUND";
  if (g.InfieldDefense == "GUARD" && kind == "GROUND") kind = "FLY";
  return kind;
}

void OddDouble(Program& p) {
  GameState& g = GameOf(p);
  g.HitsBySide[At(g.BattingSide)] += 1;
  g.InningHits[At(g.BattingSide)][At(InningRow(g.Inning))] += 1;
  CreditPlayStat(p, PlayStat::BaseHit);
  CreditPlayStat(p, PlayStat::Double);
  SetBatterNotation(p, "D ");
  CreditAtBat(p);
  CallCode kind = DrawOddDoubleFlight(p);
  g.play.BallFlightKind = kind;
  if (kind == "FLY") {
    g.PlayResult = "FO";
    RedrawBattedBall(p, "FO");
    g.PlayResult = "D";
    g.HitDepth = "L+";
    NarrateDoubleOffTheWall(p);
  } else if (kind == "LINEDRIVE") {
    g.PlayResult = "LO";
    g.BallLocation = 0;
    PlaceLiner(p, 30, [&](int zone) {
      if (zone == 30 || zone == 50) return true;
      if (zone == 7 || zone == 8 || zone == 9) return Draw(p, 30) == 1;
      if (zone == 70 || zone == 90) return Draw(p, 4) == 1;
      if (zone == 78 || zone == 89) return Draw(p, 2) == 1;
      return false;
    });
    g.PlayResult = "D";
    NarrateLineDriveDouble(p);
  } else {
    g.BallHardness = "L";
    bool third = Draw(p, 2) == 1;
    g.BallLocation = third ? 50 : 30;
    g.play.FielderPosition = third ? 5 : 3;
    BeginGrounderDescription(p);
    NarrateGroundDouble(p);
  }
  PlaceBatterOnBase(p, 2);
  const char* plain = kind == "LINEDRIVE" ? " lined a double " : kind == "GROUND" ? " grounded a double " : " doubled ";
  g.ScoringSummaryText = SummaryWords(p, plain, " doubled off the wall ");
  int F = g.play.FielderPosition;
  FielderNameOf(p) = Name(p, F);
  const std::string R = g.BatterName;
  int k = Draw(p, 10);
  if (k <= 3) {
    ChangesHisMind(p, 219, "rounds second", "he's going for 3rd");
    if (k == 1) {
      AppendTextLine(p, "he's hustling back to 2nd");
      AppendTextLine(p, FielderNameOf(p) + " fires to 2nd!");
      AppendTextLine(p, R + " is heading back to 2nd");
    } else {
      AppendTextLine(p, "they have him in a rundown!");
      F = 5;
      AppendTextLine(p, "he's hustling back to 2nd");
      AppendTextLine(p, Name(p, 5) + " fires to 2nd");
    }
  } else {
    AppendTextLine(p, R + " " + PhraseText(p, 219, "rounds second"));
    AppendTextLine(p, FielderNameOf(p) + " fires to 2nd!");
  }
  if (k == 3) {
    AppendTextLine(p, "now " + R + " is going to 3rd");
    if (Draw(p, 3) == 1) {
      AppendTextLine(p, "back to 2nd");
      AppendTextLine(p, "back to 3rd");
    }
    AppendTextLine(p, Name(p, 3) + " throws to 3rd");
    if (Draw(p, 2) == 1) {
      g.ScoringSummaryText += ", to 3rd on throw";
      ExtraBaseSafe(p, 5);
      PlaceBatterOnBase(p, 3);
      ConvertHit(p, 2, 3);
      SetBatterNotation(p, "T ");
    } else {
      // The narration has the first baseman throw to third and the third baseman tag.
      g.play.FielderPosition = 3;
      OutRounding(p, ", out off 2nd", 3, 5);
    }
    return;
  }
  if (Draw(p, 2) == 1) {
    TellBatterBackSafe(p);
    return;
  }
  int thrower = F >= 1 && F <= 9 ? F : 8;
  OutRounding(p, ", out off 2nd", thrower, 4);
}

}  // namespace

void ResolveOddExtraBaseHit(Program& p) {
  // No swing is told before this hit, so the bat meets the ball on the hit's own
  // first line; the presenter starts the ball's flight there.
  NarrationOf(p).ContactLine = GameOf(p).PlayLineCount + 1;
  if (Draw(p, 10) == 1) OddTriple(p);
  else OddDouble(p);
}

}  // namespace bb
