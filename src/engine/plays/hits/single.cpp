// The single: the hit credited, the kind of ball, the fielder and the place, a poor
// play, the summary and the outfielder's misplay. The runners and the closing lines
// are in single_runners.cpp.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/conversions/forced_result.h"
#include "engine/conversions/post_draw.h"
#include "engine/conversions/rare_conversions.h"
#include "engine/driver/driver_tools.h"
#include "engine/picker/batted_ball.h"
#include "engine/picker/picker_context.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/hits/single_steps.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/narration/play_narration.h"
#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "engine/conversions/season_errors.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

int R(Program& p, int n) { return RandomInt(p, n); }
bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Adds up both split lines for the current game. Without a record it returns 0 and leaves atBats
// untouched, so a caller must give that variable a value first.
int TodayHits(Program& p, int side, int idx, int* atBats = nullptr) {
  const PlayerRecord* r = GamePlayer(p, side, idx);
  if (r == nullptr) return 0;
  int hits = 0, ab = 0;
  for (int split = 1; split <= 2; ++split) {
    hits += BlockLine(r->SplitBattingLines, split, kGameKind).BaseHits;
    ab += BlockLine(r->SplitBattingLines, split, kGameKind).AtBats;
  }
  if (atBats != nullptr) *atBats = ab;
  return hits;
}

// The fielder's range is poor when it is below a RandomInt(10) draw.
bool RangePoor(Program& p) { return RangeAtPosition(p, Game(p).play.FielderPosition) < R(p, 10); }

// Redraws the ball until it lands where a liner can fall in. With range 7 the fielder is poor 3
// times in 10 and the even draw passes half of the rest, so 65 in 100 get by him. The zone must
// fit as well, and zones 3 to 6 fit only one time in 15.
void PlaceLiner(Program& p) {
  GameState& g = Game(p);
  int& fp = g.play.FielderPosition;
  bool accepted = false;
  BallRedraws redraw(p, "LO");
  for (int tries = 0; tries < kMaxBallRedraws && !accepted; ++tries) {
    redraw.Next();
    int loc = g.BallLocation;
    bool poor = RangePoor(p);
    bool half = OneIn(p, 2);
    bool zone = In(loc, {7, 8, 9, 43, 56, 64, 78, 89}) || (loc >= 3 && loc <= 6 && OneIn(p, 15));
    accepted = (poor || half) && zone;
    if (accepted && fp == 8 && OneIn(p, 10)) accepted = false;
  }
  if (!accepted) {
    // When the tries run out an outfielder is kept and anyone else gives way to the center
    // fielder. The zone takes the fielder's number, since zones 7 to 9 match those positions.
    if (fp < 7 || fp > 9) fp = 8;
    g.BallLocation = fp;
  }
}

// Works like PlaceLiner but is harder to satisfy: a fielder whose range is not poor is passed one
// time in four instead of two, and the gap zones 43, 56 and 64 are taken only one time in five.
void PlaceBloop(Program& p) {
  GameState& g = Game(p);
  int& fp = g.play.FielderPosition;
  bool accepted = false;
  BallRedraws redraw(p, "LO");
  for (int tries = 0; tries < kMaxBallRedraws && !accepted; ++tries) {
    redraw.Next();
    if (OneIn(p, 100)) g.BallLocation = 64;
    int loc = g.BallLocation;
    bool poor = RangePoor(p);
    bool quarter = OneIn(p, 4);
    bool zone = In(loc, {7, 8, 9, 78, 89}) || (In(loc, {43, 56, 64}) && OneIn(p, 5)) ||
                (loc >= 3 && loc <= 6 && OneIn(p, 50));
    accepted = (poor || quarter) && zone;
  }
  if (!accepted) {
    if (fp < 7 || fp > 9) fp = 8;
    g.BallLocation = fp;
  }
}

void CatcherToShort(GameState& g) {
  if (g.play.FielderPosition != 2) return;
  g.play.FielderPosition = 6;
  g.BallLocation = 64;
}

void PlaceGrounder(Program& p, bool rare) {
  GameState& g = Game(p);
  int& fp = g.play.FielderPosition;
  bool accepted = false;
  BallRedraws redraw(p, "GB");
  for (int tries = 0; tries < kMaxBallRedraws && !accepted; ++tries) {
    redraw.Next();
    CatcherToShort(g);
    // Half of the balls at zone 64 are moved into a gap and accepted with no range test. Draws 1
    // and 2 give fielders 5 and 6 at zone 56, draws 3 and 4 give fielders 4 and 3 at zone 43;
    // entry 0 only pads the tables, because the draw starts at 1.
    if (g.BallLocation == 64 && OneIn(p, 2)) {
      static const int kFielder[] = {0, 5, 6, 4, 3};
      static const int kZone[] = {0, 56, 56, 43, 43};
      int k = R(p, 4);
      fp = kFielder[k];
      g.BallLocation = kZone[k];
      accepted = true;
    } else {
      bool poor = RangePoor(p);
      bool third = OneIn(p, 3);
      accepted = (poor || third) && In(g.BallLocation, {43, 56, 64});
    }
  }
  if (!accepted) {
    fp = 6;
    g.BallLocation = 56;
  }
  CatcherToShort(g);
  ApplyForcedResult(p, true);
  CutFielderReach(p);
  if (g.BallHardness == "S") g.BallHardness = "L";
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  // A batter of type 2 does not keep a ball up the middle: split 1 sends it to the second baseman
  // at 43, split 2 to the shortstop at 56. This runs after the forced result, so it acts on the
  // zone that step leaves.
  if (g.BallLocation == 64 && batter != nullptr && batter->BatterType == 2) {
    if (g.PitcherSplit == 1) {
      g.BallLocation = 43;
      fp = 4;
    } else if (g.PitcherSplit == 2) {
      g.BallLocation = 56;
      fp = 6;
    }
  }
  if (rare) {
    g.BallHardness = "L";
    const Bases bases = g.BasesOccupied;
    // DrawSingleKind gives this kind only with the bases empty, a runner on first, or runners on
    // first and second. The last choice, left field, therefore stands for first and second.
    fp = bases.Empty() ? 9 : bases == Bases{1} ? 8 : 7;
    g.BallLocation = fp;
  }
  // Records the fielder the ball first went to. DrawOutfieldError later changes FielderPosition
  // for a ball through an infield gap, but this value stays with the man ChargeSinglePoorPlay
  // rated.
  HitsOf(p).FirstFielderPosition = fp;
  NarrateGroundBallSingle(p);
}

void PlacePop(Program& p) {
  GameState& g = Game(p);
  int& fp = g.play.FielderPosition;
  // Draws 1 to 4 give fielders 3 to 6, each with a gap zone beside him. Two times in three an
  // outfielder, 7 to 9, then replaces him, so one pop in three stays with the infield before the
  // forced result.
  fp = R(p, 4) + 2;
  if (fp == 3) g.BallLocation = 43;
  else if (fp == 5) g.BallLocation = 56;
  else if (fp == 4) g.BallLocation = OneIn(p, 2) ? 43 : 64;
  else g.BallLocation = OneIn(p, 2) ? 64 : 56;
  if (R(p, 3) <= 2) {
    fp = R(p, 3) + 6;
    if (fp == 7) g.BallLocation = 78;
    else if (fp == 8) g.BallLocation = OneIn(p, 2) ? 89 : 78;
    else g.BallLocation = 89;
  }
  ApplyForcedResult(p, true);
  NarratePopSingle(p);
  HitsOf(p).FirstFielderPosition = fp;
  g.ErrorNotation = "H";
}

void PlaceOffWall(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  int& fp = g.play.FielderPosition;
  h.ThrowNarratedFlag = 1;
  g.HitDepth = "L+";
  // Split 1 sends the ball to right field and any other split to left. It starts on the line, at
  // 90 or 70, and one time in three moves to the field's own zone, 9 or 7.
  fp = g.PitcherSplit == 1 ? 9 : 7;
  g.BallLocation = fp == 9 ? 90 : 70;
  if (OneIn(p, 3)) g.BallLocation = fp;
  if (OneIn(p, 3)) g.play.LeapingPlayFlag = 1;
  ApplyForcedResult(p, true);
  h.FirstFielderPosition = fp;
  BeginFlyBallDescription(p);
  AppendPhraseLine(p, 135, "off the wall!");
  AppendTextLine(p, "that will be extra bases");
  CurrentLineData(p).LineAnimationCode = 129;
}

void PlaceHighHop(Program& p) {
  GameState& g = Game(p);
  int& fp = g.play.FielderPosition;
  fp = OneIn(p, 2) ? 6 : 5;
  HitsOf(p).FirstFielderPosition = fp;
  g.BallLocation = fp;
  if (OneIn(p, 2)) g.BallLocation = 56;
  g.BallHardness = "S";
  ApplyForcedResult(p, true);
  NarrateHighHopSingle(p);
  PlayLinePresentation& next = NextLineData(p);
  next.LineAnimationCode = 13;
  next.LineBallTargetLeft = BaseScreenLeft(1);
  next.LineBallTargetTop = BaseScreenTop(1);
}

// One pass of the poor-play evaluation; `second` is the milder pass that only
// takes a range play away.
bool PoorPlayDraw(Program& p, bool second, bool& drawA) {
  // The caller owns drawA and passes it to both passes. Once set it is not drawn again, so a
  // second pass begins with the ball already judged poor.
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  NarrationPlayFlags& n = NarrationOf(p);
  int F = h.FirstFielderPosition;
  int range = RangeAtPosition(p, F);
  if (!drawA) {
    bool notAtBall = F < 7 && F != g.BallLocation;
    // For an infielder away from his own zone, such as fielder 6 at 56, range 5 counts as low on 6
    // draws of 10; with the one in six of the first pass that makes 1 in 10.
    bool rangeLow = range <= R(p, 10);
    bool chance = OneIn(p, second ? 4 : 6);
    drawA = notAtBall && rangeLow && chance;
  }
  bool poor = drawA || g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1;
  if (!poor && n.OutfielderCharging == 1) {
    bool defense = g.OutfieldDefense != "NO-DOUBLES" || OneIn(p, 3);
    bool chance = OneIn(p, second ? 2 : 3);
    bool centre = F != 8 || OneIn(p, second ? 2 : 3);
    bool rangeLow = range <= R(p, 10);
    poor = defense && chance && centre && rangeLow;
  }
  if (g.play.FielderPosition == 3 && R(p, 100) <= 40) poor = false;
  if (g.BuntOn && OneIn(p, 4) && F < 3 &&
      RangeOf(p, g.FieldingSide, FielderIndexAt(p, g.play.FielderPosition), F) <= R(p, 10)) {
    poor = true;
  }
  return poor;
}

}  // namespace

const char* SingleKindText(SingleKind kind) {
  switch (kind) {
    case SingleKind::Liner: return "LINER";
    case SingleKind::Grounder: return "GROUNDER";
    case SingleKind::Bloop: return "BLOOP";
    case SingleKind::Pop: return "POP";
    case SingleKind::HighHop: return "HIGH-HOP";
    case SingleKind::OffWall: return "OFF-WALL";
    case SingleKind::GrounderThrowRare: return "GROUNDER-THROW-RARE";
  }
  return "LINER";
}

void OpenSingle(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  g.PlayContinuation = "N";
  h.OutfieldErrorFlag = false;
  h.SingleErrorKind = SingleError::None;
  h.RunnerCaughtOffBaseFlag = 0;
  h.RunnersTakeExtraBase = false;
  h.NoSingleForLineFlag = 0;
  CreditGrounderBaseHit(p);
  if (g.BuntOn && !IsPlayoffGame(g)) {
    if (PlayerExtraRecord* x = GamePlayerExtra(p, g.BattingSide, g.BatterIndex)) {
      for (auto& count : x->BuntSingles) AddSaturating(count, 1);
    }
  }
  CreditAtBat(p);
  if (IsPlayoffGame(g)) return;
  int atBats = 0;
  // Read after the hit and the at-bat have been credited above, so that this single is in the
  // count. The note is written from the third hit on.
  int hits = TodayHits(p, g.BattingSide, g.BatterIndex, &atBats);
  if (hits > 2) g.hitGame.MultiHitNote = g.BatterName + NumberText(hits) + "/" + std::to_string(atBats);
}

SingleKind DrawSingleKind(Program& p) {
  GameState& g = Game(p);
  int speed = BatterSpeed(p);
  // Of the 1000 draws 3 are pops, one is a high hop or a liner, 306 are grounders (5 to 310), 240
  // are bloops (311 to 550) and the other 450 stay liners. The tests below can still replace that
  // choice.
  int r = R(p, 1000);
  SingleKind kind = SingleKind::Liner;
  if (r <= 3) {
    kind = SingleKind::Pop;
  } else if (r == 4) {
    bool likely = R(p, 10) <= 9;
    bool slow = speed <= R(p, 4) + 2;
    kind = likely && slow ? SingleKind::Liner : SingleKind::HighHop;
  } else if (r <= 310) {
    kind = SingleKind::Grounder;
  } else if (r <= 550) {
    kind = SingleKind::Bloop;
  }
  if (g.OutfieldDefense == "NO-DOUBLES" && OneIn(p, 4)) {
    kind = SingleKind::Bloop;
    if (OneIn(p, 2)) kind = SingleKind::Liner;
  }
  const Bases bases = g.BasesOccupied;
  // These are the base states for which PlaceGrounder picks an outfielder: empty, or, with fewer
  // than two out, a runner on first or runners on first and second.
  if (bases.Empty() || (g.Outs < 2 && (bases == Bases{1} || bases == Bases{1, 2}))) {
    if (OneIn(p, 1500)) {
      kind = SingleKind::GrounderThrowRare;
      g.BallHardness = "L";
    }
  }
  bool rare = OneIn(p, 500);
  // Slower batters get this more often: speed 8 passes 3 draws in 10, which with the one in 500 is
  // about 6 singles in 10,000. It comes last and overrides the kinds above, and from the ninth
  // inning on it becomes a liner instead.
  bool slow = speed <= R(p, 10);
  if (rare && slow) kind = SingleKind::OffWall;
  if (kind == SingleKind::OffWall && g.Inning >= 9) kind = SingleKind::Liner;
  return kind;
}

void PlaceSingle(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  bool basesEmpty = g.BasesOccupied.Empty();
  switch (h.Kind) {
    case SingleKind::Liner:
      PlaceLiner(p);
      ApplyForcedResult(p, true);
      CutFielderReach(p);
      h.FirstFielderPosition = g.play.FielderPosition;
      NarrateSingleOddities(p);
      break;
    case SingleKind::Bloop:
      PlaceBloop(p);
      ApplyForcedResult(p, true);
      CutFielderReach(p);
      h.FirstFielderPosition = g.play.FielderPosition;
      NarrateBloopSingle(p);
      break;
    case SingleKind::Grounder:
    case SingleKind::GrounderThrowRare: PlaceGrounder(p, h.Kind == SingleKind::GrounderThrowRare); break;
    case SingleKind::Pop: PlacePop(p); break;
    case SingleKind::OffWall: PlaceOffWall(p); break;
    case SingleKind::HighHop: PlaceHighHop(p); break;
  }
  if ((h.Kind == SingleKind::Liner || h.Kind == SingleKind::Grounder) && HomeBats(g)) {
    PlayLinePresentation& line = CurrentLineData(p);
    line.LineSoundCue = kCheerCue;
    if (basesEmpty) line.LineSoundVolume = 0.7;
  }
  if (h.Kind == SingleKind::OffWall) h.WallHitLine = g.PlayLineCount;
  else h.HitNarrationEndLine = g.PlayLineCount;
}

void ChargeSinglePoorPlay(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  bool rare = OneIn(p, 10);
  // One time in ten the check is dropped if the rate beats a bar between 200 and 400. A rate of
  // 300 beats it about half the time, so 5 in 100 go unchecked; a rate of 200 or less is always
  // checked.
  if (rare && g.picker.NonDoubleHitRate > 200 + 200 * UniformDraw(p)) return;
  int F = h.FirstFielderPosition;
  bool drawA = false;
  bool poor = PoorPlayDraw(p, false, drawA);
  int who = FielderIndexAt(p, F);
  if (poor && BattingPlaceOf(g, g.FieldingSide, who) == 0) poor = false;
  h.PoorPlayFlag = poor ? 1 : 0;
  if (poor) {
    if (F < 1 || F > 9) return;
    CreditPoorPlay(p, F);
    CurrentLineData(p).LineFieldingHighlight = -F;
    bool tell = OneIn(p, 3);
    if (tell && RangeAtPosition(p, F) <= R(p, 10)) {
      std::string name = FielderDisplayName(p, F);
      NarrationOf(p).FielderName = name;
      int v = R(p, 10);
      AppendTextLine(p, name + (v <= 3 ? " couldn't make the play" : v <= 6 ? " should have made the play"
                                                                             : " failed to make the play"));
    }
    return;
  }
  // Reached only when no poor play was charged. All this pass can cost the fielder is one range
  // play, and nothing is told.
  if (PoorPlayDraw(p, true, drawA) && F >= 1 && F <= 9) CreditRangePlay(p, F, -1);
}

std::string ZoneDirectionWords(int loc) {
  switch (loc) {
    case 1: return "to the pitcher";
    case 2: return "to the catcher";
    case 3: return "to first";
    case 4: return "to second";
    case 5: return "to third";
    case 6: return "to short";
    case 7: return "to left";
    case 8: return "to center";
    case 9: return "to right";
    case 30: return "down the first base line";
    case 43: return "between second and first";
    case 50: return "down the third base line";
    case 56: return "between third and short";
    case 64: return "behind second";
    case 70: return "down the left field line";
    case 78: return "to left center";
    case 89: return "to right center";
    case 90: return "down the right field line";
    default: return "";
  }
}

std::string SingleDirectionWords(int loc, bool offWall) {
  if (offWall) {
    switch (loc) {
      case 7: case 70: return "off the wall in left";
      case 8: return "off the wall in center";
      case 9: case 90: return "off the wall in right";
      case 78: return "off the left center field wall";
      case 89: return "off the right center field wall";
      default: break;
    }
  }
  switch (loc) {
    case 1: case 64: return "up the middle";
    case 3: return "over first";
    case 4: return "over second";
    case 5: return "over third";
    case 6: return "over short";
    case 7: return "to left";
    case 8: return "to center";
    case 9: return "to right";
    case 30: return "down the first base line";
    case 43: return "between first and second";
    case 50: return "down the third base line";
    case 56: return "between third and short";
    case 78: return "to left center";
    case 89: return "to right center";
    default: return "";
  }
}

void SummarizeSingle(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  h.HitDirectionText = SingleDirectionWords(g.BallLocation, h.Kind == SingleKind::OffWall);
  const char* verb = h.Kind == SingleKind::Liner ? " lined a single "
                     : (h.Kind == SingleKind::Grounder || h.Kind == SingleKind::GrounderThrowRare) ? " grounded a single "
                                                                                                   : " singled ";
  g.ScoringSummaryText = BatterSummaryText(p);
  g.ScoringSummaryText.append(verb).append(h.HitDirectionText);
  g.play.grounder.BaseCoachPromptText = g.ScoringSummaryText;
  // The single has already been credited, so one hit for the batting side means this is its first.
  // The line needs the fifth inning or later and a fielding side that has used a single pitcher.
  if (g.Inning >= 5 && g.PitchersUsedCount[At(g.FieldingSide)] == 1 && g.HitsBySide[At(g.BattingSide)] == 1) {
    AppendPhraseLine(p, 361, "there goes the no hitter");
    if (g.Inning >= 9) g.HighlightMarked = "Y";
  }
}

// Returns the chance of an error in parts per 10,000. A .980 fielder starts at 200; with the era
// and position factors at 1 the 0.8 makes that 160, or 176 in right field after the 1.1, unless
// the season bound cuts it first.
double OutfieldErrorChance(Program& p) {
  GameState& g = Game(p);
  int fp = g.play.FielderPosition;
  int who = FielderIndexAt(p, fp);
  const PlayerRecord* fielder = GamePlayer(p, g.FieldingSide, who);
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  int statYear = fielder != nullptr ? fielder->StatYear : 0;
  // A missing record or a season outside 1876 to 2020 falls back to 2007, and a league outside 1
  // to 3 falls back to 1, so the fielder's rate is looked up within those limits.
  int year = statYear >= 1876 && statYear <= 2020 ? statYear : 2007;
  int league = fielder != nullptr && fielder->StatLeague >= 1 && fielder->StatLeague <= 3 ? fielder->StatLeague : 1;
  int batterYear = batter != nullptr && batter->StatYear != 0 ? batter->StatYear : year;
  int batterLeague = batter != nullptr && batter->StatLeague != 0 ? batter->StatLeague : league;
  double rf = LeagueErrorRate(p, league, year);
  double rb = LeagueErrorRate(p, batterLeague, batterYear);
  int era = g.GameEra;
  // From 2 up the era number packs a year and a league: 2 is 1876 in league 1, 3 is 1876 in league
  // 2, 4 is 1877 in league 1, and 250 is 2000 in league 1.
  int normYear = era <= 1 ? 0 : 1876 + (era - 2) / 2;
  int normLeague = era % 2 == 0 ? 1 : 2;
  // Without a usable error rate for the fielder's season the era takes no part.
  double a = 1;
  if (rf > 0) {
    // Scales from the fielder's own league rate to the target rate. For era 0 the target is the
    // mean of both men's leagues: .02 for the fielder and .03 for the batter give 1.25.
    if (era == 0) a = (rb + rf) / 2 / rf;
    else if (era == 1) a = 27.0 / 620.0 / rf;
    else a = LeagueErrorRate(p, normLeague, normYear) / rf;
  }
  double c = (1 - FieldingPctOf(p, g.FieldingSide, who, fp)) * 10000 * a;
  double factor = 1;
  if (era == 0 || (era > 1 && normYear == statYear)) {
    if (fp >= 1 && fp <= 9) factor = g.PositionErrorFactor[At(fp)];
  }
  c *= factor;
  c = std::min(c * 0.8, SeasonErrorBound(RealSeasonErrorsApply(g), 1000.0, factor));
  if (fp == 7) c *= 0.8;
  if (fp == 9) c *= 1.1;
  return c;
}

void DrawOutfieldError(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  SingleKind kind = h.Kind;
  if (kind != SingleKind::Pop && kind != SingleKind::OffWall && kind != SingleKind::HighHop) {
    int loc = g.BallLocation;
    int& fp = g.play.FielderPosition;
    // A ball through the infield is picked up by the outfielder behind it, so 56 goes to left and
    // 43 to right. This must come before OutfieldErrorChance, which rates the man in
    // FielderPosition.
    if (loc == 1 || loc == 64) fp = 8;
    else if (In(loc, {3, 4, 30, 43})) fp = 9;
    else if (In(loc, {5, 6, 50, 56})) fp = 7;
  }
  double c = OutfieldErrorChance(p);
  ForcedThrow forced = g.play.runners.ForcedThrowError;
  if (forced == ForcedThrow::NoError) c = 0;
  if (forced == ForcedThrow::AlwaysError) c = 10000;
  // The floor leaves 5 in 10,000 even after the forced zero above, which is why NoError is tested
  // once more after the draw.
  c = std::max(c, 5.0);
  bool error = R(p, 10000) <= c;
  if (kind == SingleKind::Pop || kind == SingleKind::OffWall || kind == SingleKind::GrounderThrowRare) error = false;
  if (g.Outs == 2 && RunnerOn(g, 2)) {
    bool half = OneIn(p, 2);
    if (half || kind == SingleKind::Liner || kind == SingleKind::OffWall) error = false;
  }
  int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  if (g.Inning >= 9 && HomeBats(g) && margin <= 3 && (RunnerOn(g, 2) || RunnerOn(g, 3))) error = false;
  // A forced error overrides the two-out and late-inning exceptions above, but not the three kinds
  // of single that take no misplay.
  if (forced == ForcedThrow::AlwaysError && kind != SingleKind::Pop && kind != SingleKind::OffWall &&
      kind != SingleKind::GrounderThrowRare) {
    error = true;  // the "+E" tick makes the misplay certain
  }
  if (forced == ForcedThrow::NoError) error = false;
  h.OutfieldErrorFlag = error;
  if (!error) return;

  int fp = g.play.FielderPosition;
  std::string digit = std::to_string(fp);
  g.ScoringSummaryText += ", outfield error";
  AppendBatterNotation(p, "+e" + digit + " ");
  std::string name = FielderDisplayName(p, fp);
  NarrationOf(p).FielderName = name;
  h.SingleErrorKind = SingleError::Bobble;
  if (R(p, 10) <= 2) {
    h.SingleErrorKind = SingleError::GotPast;
    h.RunnersTakeExtraBase = true;
  }
  // With a man on first or second the ball does not get past: the error is cut back to a bobble
  // and the extra base is withdrawn.
  if (RunnerOn(g, 1) || RunnerOn(g, 2)) {
    h.SingleErrorKind = SingleError::Bobble;
    h.RunnersTakeExtraBase = false;
  }
  if (h.SingleErrorKind == SingleError::GotPast) {
    AppendTextLine(p, PhraseText(p, 175, "and it gets past") + " " + name + "!");
    h.BallGotPastFlag = 1;
  } else {
    AppendTextLine(p, "and " + name + " " + PhraseText(p, 174, "bobbles the ball"));
    CurrentLineData(p).LineFielder = fp;
  }
  bool missed = OneIn(p, 20);
  if (missed && kind != SingleKind::HighHop && kind != SingleKind::Pop) NarrateMissedCutoff(p);
  PlayLinePresentation& line = CurrentLineData(p);
  if (line.LineAnimationCode == 0) line.LineAnimationCode = 13;
  SetLineBallTarget(p, 1);
  for (int base = 1; base <= 3; ++base) {
    if (RunnerOn(g, base)) g.Runners.slot[At(base)].RunnerMisplayBases += 1;
  }
  ChargeFieldingErrorTo(p, fp, FielderIndexAt(p, fp));
  if (h.SingleErrorKind == SingleError::GotPast && OneIn(p, 5)) AppendTextLine(p, "it goes all the way to the wall!");
}

void ResolveSingle(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  // The order is fixed. OpenSingle clears flags that later steps fill, the kind must be drawn
  // before the ball is placed by it, and the summary must be built before DrawOutfieldError adds
  // ", outfield error" to its end.
  OpenSingle(p);
  h.Kind = DrawSingleKind(p);
  g.play.BattedBallType = SingleKindText(h.Kind);
  PlaceSingle(p);
  g.PlayResult = "S";
  ChargeSinglePoorPlay(p);
  SummarizeSingle(p);
  DrawOutfieldError(p);
  // A false result ends the single here, and neither the hand-off nor the close is run.
  if (!MoveSingleRunners(p)) return;
  HandOffSingle(p);
  CloseSingle(p);
}

}  // namespace bb
