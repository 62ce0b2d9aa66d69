// The double (result "D"): the hit credited, how the ball flew and where it went,
// its narration, the summary, the runners ahead of the batter and the batter on
// second; then, but for a ground-rule double, the stretch, the runner from first,
// the standing double with the outfielder's misplay, the slide, the runner scoring
// from first, the cycle, the stumble and the pitcher remark.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/conversions/forced_result.h"
#include "engine/conversions/post_draw.h"
#include "engine/driver/driver_tools.h"
#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// All values start at 0 and stay so when the batter has no record. DrawFlightKind then sees no
// real doubles and picks a line drive, unless the defense, a forced result or fan interference
// changes it.
struct BatterFacts {
  int homers = 0, atBats = 0, triples = 0, speed = 0, statYear = 0;
  int realDoubles = 0, realTriples = 0;
};

BatterFacts FactsOfBatter(Program& p) {
  GameState& g = Game(p);
  BatterFacts f;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (r == nullptr) return f;
  f.homers = r->CombinedBattingLine.HomeRuns;
  f.atBats = r->CombinedBattingLine.AtBats;
  f.triples = r->CombinedBattingLine.Triples;
  f.speed = r->BaseRunningRating;
  f.statYear = r->StatYear;
  // The real-life totals are kept apart from the combined line above; they decide whether this
  // batter is known to hit doubles or triples at all.
  StatLine real = CombinedLine(r->SplitBattingLines, kRealKind);
  f.realDoubles = real.Doubles;
  f.realTriples = real.Triples;
  return f;
}

// Besides the credits, this resets what later steps test: PlayContinuation goes back to "N" and
// the outfield error flag is cleared. The "D " written here is the start of the notation that
// runner moves are appended to.
void CreditDouble(Program& p) {
  GameState& g = Game(p);
  g.PlayContinuation = "N";
  SetBatterNotation(p, "D ");
  HitsOf(p).OutfieldErrorFlag = false;
  g.HitsBySide[At(g.BattingSide)] += 1;
  g.InningHits[At(g.BattingSide)][At(InningRow(g.Inning))] += 1;
  CreditPlayStat(p, PlayStat::BaseHit);
  CreditPlayStat(p, PlayStat::Double);
  CreditAtBat(p);
  NoteMultiHitGame(p);
}

// The tests run in sequence and each may overwrite the kind chosen so far, so their order sets the
// odds. Moving a test changes how often every earlier kind survives.
CallCode DrawFlightKind(Program& p, const BatterFacts& b) {
  GameState& g = Game(p);
  CallCode kind = "LINEDRIVE";
  // The added 1 avoids a division by zero for a batter with no at-bats. With 30 homers in 599
  // at-bats the power is 0.05, well above the cutoff in the line-drive test below, which lies
  // between 0.005 and 0.01.
  double power = static_cast<double>(b.homers) / (b.atBats + 1);
  if (OneIn(p, 4)) kind = "FLY";
  if (OneIn(p, 2) && 0.005 + 0.005 * UniformDraw(p) > power) kind = "LINEDRIVE";
  if (OneIn(p, 5)) kind = "HUSTLE";
  if (OneIn(p, 3) && b.speed >= Roll(p, 7) + 3) kind = "HUSTLE";
  if (OneIn(p, 4) && b.homers > Roll(p, 15) + 5) kind = "FLY";
  if (OneIn(p, 7) && b.speed >= Roll(p, 4) + 6) kind = "LINEDRIVE";
  // A batter with no homers passes every time, one with 1 homer on two of the three values, one
  // with 2 on one, and 3 or more cannot pass.
  if (b.homers < Roll(p, 3)) kind = "HUSTLE";
  // The bar lies between 31 and 60 homers, so this needs at least 32.
  if (OneIn(p, 2) && b.homers > Roll(p, 30) + 30) kind = "FLY";
  if (OneIn(p, 5) && b.speed >= Roll(p, 2) + 8 && g.InfieldDefense != "GUARD") kind = "GROUND";
  if (OneIn(p, 50) && b.statYear > 1934) {
    kind = "GROUNDRULE-FLY";
    // Off turf, four in ten of these bounces become ordinary flies. A missing park record counts
    // as no turf.
    const BallparkRecord* park = GameBallpark(p);
    bool turf = park != nullptr && park->ParkSurface == 2;
    if (!turf && Roll(p, 10) <= 4) kind = "FLY";
  }
  if (OneIn(p, 5000)) kind = "IF-COLLISION";
  // This overrides every draw above, the rare collision included, but the defense, a forced result
  // and fan interference can still change the kind.
  if (b.realDoubles == 0) kind = "LINEDRIVE";
  // An outfield set against doubles turns nine in ten grounders and four in ten liners into flies.
  if (g.OutfieldDefense == "NO-DOUBLES") {
    if (kind == "GROUND" && Roll(p, 10) <= 9) kind = "FLY";
    else if (kind == "LINEDRIVE" && Roll(p, 10) <= 4) kind = "FLY";
  }
  if (g.InfieldDefense == "GUARD" && kind == "GROUND") kind = "FLY";
  if (g.OutfieldDefense == "IN" && Roll(p, 10) <= 8) kind = "FLY";
  // A forced flight (the game screen's panel, a test) replaces the draws.
  g.play.BallFlightKind = kind;
  ApplyForcedResult(p, true);
  kind = g.play.BallFlightKind;
  // Drawn after the forced result, so it can replace that one too.
  if (OneIn(p, 1500)) kind = "GROUNDRULE-INT";
  return kind;
}

// Whether a redrawn liner or hustle double's zone is accepted.
bool AcceptDoubleZone(Program& p, bool hustle) {
  // A hustle double takes any gap ball (78 or 89), half the balls down the lines (70 or 90) and
  // nothing else. A liner also takes half the gap balls and, rarely, one at an outfielder. Any
  // zone not listed is rejected and drawn again.
  GameState& g = Game(p);
  int loc = g.BallLocation;
  bool noDoubles = g.OutfieldDefense == "NO-DOUBLES";
  if (In(loc, {7, 8, 9})) return !hustle && OneIn(p, 200);
  if (In(loc, {30, 50})) {
    if (hustle) return false;
    // With the lines guarded or the outfield set against doubles, one in ten still gets through.
    return (g.InfieldDefense != "GUARD" && !noDoubles) || OneIn(p, 10);
  }
  if (In(loc, {70, 90})) {
    if (hustle) return OneIn(p, 2);
    bool half = OneIn(p, 2);
    // Against the "NO-DOUBLES" outfield both draws must succeed, which comes to one in forty
    // instead of one in two.
    return half && (!noDoubles || OneIn(p, 20));
  }
  if (In(loc, {78, 89})) return hustle || OneIn(p, 2);
  return false;
}

// Draws the liner's or the hustle double's zone until one is accepted; after the
// most draws the ball goes into the nearer gap.
void PlaceRedrawnDouble(Program& p, bool hustle) {
  GameState& g = Game(p);
  g.BallLocation = 0;
  bool accepted = false;
  BallRedraws redraw(p, "LO");
  // The limit on tries guarantees that the loop ends even if no drawn zone is accepted.
  for (int tries = 0; tries < kMaxBallRedraws && !accepted; ++tries) {
    redraw.Next();
    // One liner draw in a thousand is replaced by zone 30, but that zone still has to pass
    // AcceptDoubleZone.
    if (!hustle && OneIn(p, 1000)) {
      g.BallLocation = 30;
      g.play.FielderPosition = 3;
    }
    accepted = AcceptDoubleZone(p, hustle);
  }
  if (!accepted) {
    // The gap is set directly, without the acceptance test, and the center fielder gets the ball
    // on either side.
    g.BallLocation = g.PitcherSplit == 1 ? 89 : 78;
    g.play.FielderPosition = 8;
  }
}

// PitcherSplit 1 is handled as a left-handed batter, as in PlaceGroundDouble, so his pull side is
// right field (9).
int PullField(const GameState& g) { return g.PitcherSplit == 1 ? 9 : 7; }

// Half the collisions are between third and short, with the ball in zone 56 rolling to left; the
// others are between second and first, in zone 43, rolling to right. In half of either case the
// center fielder gets to it instead.
void PlaceCollision(Program& p) {
  GameState& g = Game(p);
  bool left = true;
  g.BallLocation = 56;
  if (OneIn(p, 2)) {
    g.BallLocation = 43;
    left = false;
  }
  g.BallHardness = "S";
  BeginGrounderDescription(p);
  std::string a = FielderDisplayName(p, left ? 5 : 4), b = FielderDisplayName(p, left ? 6 : 3);
  AppendTextLine(p, a + " and " + b + " collided!");
  CurrentLineData(p).LineFieldSound = 37;
  AppendTextLine(p, left ? "the ball trickled into left field" : "the ball trickled into right field");
  g.play.FielderPosition = left ? 7 : 9;
  if (OneIn(p, 2)) g.play.FielderPosition = 8;
}

void PlaceGroundRuleFly(Program& p) {
  GameState& g = Game(p);
  RedrawBattedBall(p, "FO");
  g.HitDepth = "L+";
  // The two line zones are folded into left and right field before the fence lookup.
  if (g.BallLocation == 70) g.BallLocation = 7;
  if (g.BallLocation == 90) g.BallLocation = 9;
  int zone = FenceZoneOf(g.BallLocation);
  // A ball is not bounced over a wall higher than 10, so the kind becomes "FLY" and PlaceDouble
  // then handles it as a fly double. Zone 0 has no wall to check and keeps the ground-rule double.
  if (zone > 0 && WallHeightAt(p, zone) > 10) g.play.BallFlightKind = "FLY";
}

void PlaceFanInterference(Program& p) {
  GameState& g = Game(p);
  g.BallLocation = 70;
  g.play.FielderPosition = 7;
  if (OneIn(p, 2)) {
    g.BallLocation = 90;
    g.play.FielderPosition = 9;
  }
}

// The side is first drawn evenly, then half the time replaced by the pull side, which therefore
// gets three balls in four. With a "NO-DOUBLES" outfield the replacement goes through just one
// time in ten.
void PlaceGroundDouble(Program& p) {
  GameState& g = Game(p);
  g.BallHardness = "L";
  g.BallLocation = 30;
  g.play.FielderPosition = 3;
  if (OneIn(p, 2)) {
    g.BallLocation = 50;
    g.play.FielderPosition = 5;
  }
  bool pull = OneIn(p, 2);
  if (pull && (g.OutfieldDefense != "NO-DOUBLES" || OneIn(p, 10))) {
    bool lefty = g.PitcherSplit == 1;
    g.BallLocation = lefty ? 30 : 50;
    g.play.FielderPosition = lefty ? 3 : 5;
  }
  // Applied after the draws, so that a forced result has the last word before the play is
  // narrated.
  ApplyForcedResult(p, true);
  ShortenFielderReach(p);
  BeginGrounderDescription(p);
  g.play.DeepDoubleFlag = "N";
  NarrateGroundDouble(p);
  if (HomeBats(g)) CurrentLineData(p).LineSoundCue = kCheerCue;
}

// Half of these flies go to the pull side, split evenly between the gap and the line; the rest
// keep the redrawn zone. A gap ball goes to the center fielder half the time.
void PlaceFlyDouble(Program& p) {
  GameState& g = Game(p);
  RedrawBattedBall(p, "FO");
  if (OneIn(p, 2)) {
    int field = PullField(g);
    g.play.FielderPosition = field;
    bool gap = OneIn(p, 2);
    if (gap) {
      g.BallLocation = field == 9 ? 89 : 78;
      if (OneIn(p, 2)) g.play.FielderPosition = 8;
    } else {
      g.BallLocation = field == 9 ? 90 : 70;
    }
  }
  SteerDeepFlyByFences(p, 30);
  ApplyForcedResult(p, true);
  ShortenFielderReach(p);
  g.HitDepth = "L+";
  // The "Y" opens the way to a stretch in HandOffDouble and makes ResolveDouble choose the
  // standing double over the slide.
  Game(p).play.DeepDoubleFlag = "Y";
  NarrateDoubleOffTheWall(p);
}

// The ball's path and narration by its flight.
void PlaceDouble(Program& p) {
  GameState& g = Game(p);
  // The kind is read from the game state here because PlaceGroundRuleFly may have turned a bounced
  // double into a fly. Both ground-rule kinds were placed before this call, so they are just
  // narrated.
  const CallCode kind = g.play.BallFlightKind;
  if (kind == "IF-COLLISION") {
    PlaceCollision(p);
  } else if (kind == "GROUNDRULE-FLY") {
    NarrateGroundRuleDouble(p);
    AnimateRunnersFromFirstAndSecond(p);
  } else if (kind == "GROUNDRULE-INT") {
    NarrateFanInterferenceDouble(p);
    AnimateRunnersFromFirstAndSecond(p);
  } else if (kind == "GROUND") {
    PlaceGroundDouble(p);
  } else if (kind == "FLY") {
    PlaceFlyDouble(p);
  } else if (kind == "LINEDRIVE") {
    PlaceRedrawnDouble(p, false);
    ApplyForcedResult(p, true);
    // One liner in six counts as deep; the others keep the "N" that ResolveDouble set before
    // placing the ball.
    if (OneIn(p, 6)) g.play.DeepDoubleFlag = "Y";
    ShortenFielderReach(p);
    NarrateLineDriveDouble(p);
  } else {  // "HUSTLE"
    PlaceRedrawnDouble(p, true);
    // A gap ball goes to the center fielder two times in three, otherwise to the corner outfielder
    // on that side.
    if (g.BallLocation == 78 || g.BallLocation == 89) {
      g.play.FielderPosition = 8;
      if (OneIn(p, 3)) g.play.FielderPosition = g.BallLocation == 78 ? 7 : 9;
    }
    ApplyForcedResult(p, true);
    ShortenFielderReach(p);
    g.play.DeepDoubleFlag = "N";
    NarrateHustleDouble(p);
  }
}

// The collision is tested first, then the wall, so a ball off the wall reads that way whatever its
// flight. A plain fly has no verb of its own and reads "doubled".
void SummarizeDouble(Program& p) {
  GameState& g = Game(p);
  const CallCode kind = g.play.BallFlightKind;
  if (kind == "IF-COLLISION") {
    g.ScoringSummaryText = BatterSummaryText(p) + " doubled on an infield collision";
  } else if (HitsOf(p).OffTheWallFlag == 1) {
    g.ScoringSummaryText = BatterSummaryText(p) + " doubled off the wall " + OffTheWallDirection(g.BallLocation);
  } else {
    const char* verb = kind == "GROUND"           ? " grounded a double "
                       : kind == "GROUNDRULE-FLY" ? " bounced a double over the wall "
                       : kind == "LINEDRIVE"      ? " lined a double "
                                                  : " doubled ";
    g.ScoringSummaryText = BatterSummaryText(p) + verb + HitDirectionWords(g.BallLocation);
  }
  g.play.grounder.BaseCoachPromptText = g.ScoringSummaryText;
}

// The runners ahead of the batter and the batter on second. False when a
// run ended the game before the batter was placed.
bool MoveDoubleRunners(Program& p) {
  // Runners are moved from the lead back, so each base is empty when the next man comes. Everyone
  // must be off second before the batter's slot is written.
  GameState& g = Game(p);
  if (RunnerOn(g, 3)) {
    AppendTextLine(p, RunnerLastName(p, 3) + " " + PhraseText(p, 400, "scores"));
    AppendBatterNotation(p, ",3H ");
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    // If the run from third ended the game while a man is on second, his move is still made before
    // the function returns.
    if (GameEndedOnPlay(p) && !RunnerOn(g, 2)) return false;
  }
  if (RunnerOn(g, 2)) {
    std::string name = RunnerLastName(p, 2);
    g.play.runners.RunnerName = name;
    // Two single advances carry him from second to home, slot 4, where ScoreRunner picks him up.
    // Third was cleared by the block above.
    AdvanceRunnerOneBase(p, 2);
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
    AppendTextLine(p, name + " " + PhraseText(p, 400, "scores"));
    AppendBatterNotation(p, ",2H ");
    if (GameEndedOnPlay(p)) return false;
  }
  if (RunnerOn(g, 1) && g.play.WalkOffRunScored != 1) {
    AppendBatterNotation(p, ",13 ");
    AdvanceRunnerOneBase(p, 1);
    AdvanceRunnerOneBase(p, 2);
  }
  RunnerValues& second = g.Runners.slot[2];
  // The whole slot is reset first so that nothing from an earlier runner clings to the batter.
  second = RunnerValues{};
  second.RunnerOnBase = g.BatterIndex;
  second.RunnerEarnedPitcher = g.PitcherIndex;
  // Held to 0 to 255 because the value is cast to a byte; an index of 256 would otherwise wrap
  // round to 0.
  second.RunnerPitcherOfRecord = static_cast<std::uint8_t>(std::clamp(g.PitcherIndex, 0, 255));
  return true;
}

// The stretch and the hand-off. False when runner advancement
// finished the play at once.
bool HandOffDouble(Program& p, const BatterFacts& b) {
  GameState& g = Game(p);
  bool stretch = false;
  // A stretch needs a deep ball and bases that were empty when the play began. The odds are one in
  // five times speed in ten: speed 7 gives 14 percent.
  if (g.play.DeepDoubleFlag == "Y" && !RunnerOn(g, 3) && g.driver.PlayStartBases.Empty()) {
    bool fifth = OneIn(p, 5);
    stretch = fifth && Roll(p, 10) <= b.speed;
  }
  // BasesOccupied still reads the bases as the play began.
  if (stretch && g.Inning > 8 && HomeBats(g) && !g.BasesOccupied.Empty()) stretch = false;
  // A batter without a triple gives up eight in ten of these tries, which cuts 14 percent to 2.8.
  if (stretch && b.triples == 0 && Roll(p, 10) <= 8) stretch = false;
  if (stretch) AppendTextLine(p, g.BatterName + " " + PhraseText(p, 219, "rounds second"));
  // A ball that was not deep leaves here with PlayContinuation still at the "N" set by
  // CreditDouble.
  if (g.play.DeepDoubleFlag != "Y") return true;
  g.PlayContinuation = stretch ? "STRETCH-D" : "N";
  if (stretch && (b.realTriples == 0 || OneIn(p, 20))) {
    AppendTextLine(p, Roll(p, 10) <= 2 ? "it's bouncing around out there" : "the ball is rattling around out there");
  }
  // This is the man who began on first. He takes precedence, and a stretch cannot be set at the
  // same time because it requires third to be empty.
  if (RunnerOn(g, 3)) {
    g.PlayContinuation = "D-CONTINUE";
    g.play.runners.RunnerName = RunnerLastName(p, 3);
    AppendTextLine(p, g.play.runners.RunnerName + " " + PhraseText(p, 220, "rounds third"));
  }
  // A shown play leaves its pending advance in PlayContinuation and the caller goes on narrating.
  // Otherwise the advance is settled here, and false tells ResolveDouble to stop.
  if (g.PlayContinuation == "N" || PlayShown(g)) return true;
  if (g.PlayContinuation == "STRETCH-D") AdvanceOnTriple(p);
  else SendRunnerHomeOnDouble(p);
  return false;
}

// The fielder the throw comes from when the ball is past an infielder.
int OutfielderFor(int position, int ballLocation) {
  // The left side of the infield maps to left field and the right side to right field, except that
  // a shortstop or second baseman with the ball in zone 64 maps to center. A first baseman with
  // zone 30 gives 9; other positions come back unchanged.
  if (position == 5 || position == 6) return position == 6 && ballLocation == 64 ? 8 : 7;
  if (position == 3 || position == 4) return position == 4 && ballLocation == 64 ? 8 : 9;
  return position;
}

void OutfieldMisplay(Program& p, const std::string& n2) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  // A reference into the game state: an infielder replaced by an outfielder just below stays
  // replaced even when no misplay follows.
  int& fp = g.play.FielderPosition;
  if (fp < 7) {
    int loc = g.BallLocation;
    fp = In(loc, {3, 4, 9, 30, 43, 89, 90}) ? 9 : In(loc, {5, 7, 50, 56, 70}) ? 7 : 8;
  }
  int who = FielderIndexAt(p, fp);
  bool past = OneIn(p, 200);
  const PlayerRecord* fielder = GamePlayer(p, g.FieldingSide, who);
  // Starts as true so that a fielder without a record cannot be charged with a misplay; neither
  // can one with no real errors at this position.
  bool noRealErrors = true;
  if (fielder != nullptr && fp >= 1 && fp <= 9) {
    noRealErrors = fielder->FieldingByPosition[At(FieldingIndex(kRealKind, fp))].FieldingErrors == 0;
  }
  int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  // Late in a tight game with the home side batting, a misplay is held back unless the bases were
  // loaded.
  bool close = HomeBats(g) && g.Inning > 8 && margin < 4 && g.BasesOccupied != Bases{1, 2, 3};
  // All the tests must pass before anything is changed. A runner on third also rules the misplay
  // out, since the batter needs that base.
  if (!past || RunnerOn(g, 3) || noRealErrors || fp < 7 || close) return;
  h.OutfieldErrorFlag = true;
  PlayLinePresentation& line = CurrentLineData(p);
  line.LineAnimationCode = 13;
  line.LineBallReturn = 0;
  SetTextLine(p, "and the ball gets past " + FielderDisplayName(p, fp) + "!");
  AppendTextLine(p, n2 + " will end up at third");
  CurrentLineData(p).LineAnimationCode = 103;
  SetLineBallTarget(p, 3);
  RaiseMisplayBases(g, 1);
  // The batter already stands in slot 2, so one advance takes him to third. An error by the left
  // fielder adds "+e7 " to the notation.
  AdvanceRunnerOneBase(p, 2);
  AppendBatterNotation(p, "+e" + std::to_string(fp) + " ");
  ChargeFieldingErrorTo(p, fp, who);
}

// The standing double (the ball got by).
std::string StandingDouble(Program& p, const std::string& n) {
  GameState& g = Game(p);
  std::string used = n;
  if (g.PlayContinuation == "N") {
    std::string n2 = g.BatterName;
    if (g.NarratorFavoredSide == g.BattingSide && OneIn(p, 2)) n2 = PlayerFirstName(p, g.BattingSide, g.BatterIndex);
    if (OneIn(p, 5)) {
      OpenLine(p);
      n2 = PlayerDisplayName(p, g.BattingSide, g.BatterIndex);
      if (!RunnerOn(g, 3)) {
        SetTextLine(p, n2 + " " + PhraseText(p, 219, "rounds second"));
        if (Roll(p, 10) <= 3) AppendPhraseLine(p, 221, "and holds");
        else SetTextLine(p, n2 + " " + PhraseText(p, 219, "rounds second") + " and holds");
      } else {
        SetTextLine(p, n2 + " " + PhraseText(p, 231, "with a stand-up double"));
      }
    } else {
      AppendTextLine(p, n2 + " " + PhraseText(p, 231, "with a stand-up double"));
    }
    // The ball and any runner who began on second are set moving on the line before this one. The
    // lower bound of 0 keeps the line index from going negative, and 199 is set just where no
    // animation was chosen.
    PlayLinePresentation& before = LineData(p, std::max(g.PlayLineCount - 1, 0));
    before.LineBallTargetLeft = BaseScreenLeft(2);
    before.LineBallTargetTop = BaseScreenTop(2);
    if (before.LineAnimationCode == 0) before.LineAnimationCode = 199;
    if (g.RunnerAtPlayStart[2] != 0) {
      before.LineRunnerLeft = BaseScreenLeft(4);
      before.LineRunnerTop = BaseScreenTop(4);
    }
    SetLineBallTarget(p, 2);
    PlayLinePresentation& line = CurrentLineData(p);
    line.LineBallReturn = 1;
    PickRelayFielder(p);
    // The relay fielder must be picked first because his number is part of the code: receiver 6
    // gives 406.
    line.LineAnimationCode = 400 + g.play.ReceivingFielder;
    OutfieldMisplay(p, n2);
    used = n2;
  }
  AnimateRunnersFromFirstAndSecond(p);
  // After a misplay the ball was already aimed at third, and aiming it at second again would undo
  // that.
  if (!HitsOf(p).OutfieldErrorFlag) {
    SetLineBallTarget(p, 2);
    if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 199;
  }
  return used;
}

// The slide into second (the ball did not get by).
void SlideIntoSecond(Program& p, const std::string& n) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  AppendTextLine(p, g.BatterName + " " + PhraseText(p, 218, "rounds first"));
  h.LooksAtSecondFlag = OneIn(p, 5) ? 1 : 0;
  if (h.LooksAtSecondFlag == 1) PickLooksAtSecondPhrase(p);
  PickTryingForTwoPhrase(p);
  if (h.LooksAtSecondFlag == 1) PickGoingForItPhrase(p);
  if (RunnerOn(g, 3)) SetTextLine(p, n + " " + PhraseText(p, 228, "is going for second") + "!");
  int& fp = g.play.FielderPosition;
  // The throw has to come from an outfielder, so a hit past an infielder is handed over before the
  // name is looked up. The change stays in the game state.
  fp = OutfielderFor(fp, g.BallLocation);
  NarrationOf(p).FielderName = FielderDisplayName(p, fp);
  PickThrowFromPhrase(p);
  AppendTextLine(p, g.BatterName + " " + PhraseText(p, 227, "slides"));
  g.driver.SlidingRunner = g.BatterIndex;
  g.driver.SlidingRunnerBase = 100;
  AnimateRunnersFromFirstAndSecond(p);
  SetLineBallTarget(p, 2);
  CurrentLineData(p).LineAnimationCode = 102;
  AppendTextLine(p, "safe!");
  CueCrowdNoiseForLine(p);
  CurrentLineData(p).LineUmpireSound = 40;
  AppendTextLine(p, "double");
}

// The runner from first scores (a hit-and-run, or two out).
void RunnerFromFirstScores(Program& p, bool extraBases) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  // By now the runner from first stands on third, which is why the code below reads and moves base
  // 3.
  bool moving = HitAndRunFlag(p) || RunAndHitFlag(p) || g.Outs == 2;
  if (g.Inning >= g.RegulationInnings || !RunnerOn(g, 3) || extraBases || g.PlayContinuation != "N" ||
      h.OutfieldErrorFlag || !moving) {
    return;
  }
  int speed = RunnerSpeed(p, 3);
  // Speed 5 gives a chance of 71 to 90 in a hundred; each point of speed adds 5.
  int chance = 45 + Roll(p, 20) + 5 * speed;
  if (Roll(p, 100) > chance) return;
  std::string name = RunnerLastName(p, 3);
  AdvanceRunnerOneBase(p, 3);
  ScoreRunner(p, 4);
  AppendTextLine(p, name + " " + PhraseText(p, 400, "scores"));
  std::string& cell = BatterCell(p);
  std::string trimmed = TrimRight(cell);
  // Replaces the last runner move in the notation: "D ,13 " is trimmed to "D ,13", loses three
  // characters and ends as "D ,1H ". It relies on ",13" being the latest entry; a cell shorter
  // than three characters is emptied first.
  cell = trimmed.substr(0, trimmed.size() >= 3 ? trimmed.size() - 3 : 0) + ",1H ";
  PlaceRunnerAtBase(p, 4);
  CurrentLineData(p).LineAnimationCode = 13;
}

void Stumble(Program& p) {
  GameState& g = Game(p);
  // The batter must have come up with the bases empty and still be standing on second with fewer
  // than three outs. The one-in-a-thousand draw is made after that, so other plays do not use up a
  // random number.
  if (!g.driver.PlayStartBases.Empty() || g.Outs >= 3 || g.Runners.RunnerOnBase(2) != g.BatterIndex) return;
  if (!OneIn(p, 1000)) return;
  int& fp = g.play.FielderPosition;
  // The fielder position is borrowed for the infielder who makes the tag and restored at the end,
  // so later steps still see the man who fielded the hit.
  int saved = fp;
  fp = OneIn(p, 2) ? 6 : 4;
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  // The tagging infielder makes the out unassisted.
  CreditCatch(p, fp);
  std::string name = FielderDisplayName(p, fp);
  NarrationOf(p).FielderName = name;
  ClearRunnerSlot(p, 2);
  AppendBatterNotation(p, "," + std::to_string(fp) + "u ");
  OpenLine(p);
  CurrentLineData(p).LineAnimationCode = 102;
  if (Roll(p, 10) <= 3) {
    SetTextLine(p, g.BatterName + " stumbled off second");
    AppendTextLine(p, "and " + name + " just tagged him");
  } else {
    SetTextLine(p, "but " + name + " just tagged " + g.BatterName);
  }
  AppendTextLine(p, "and he's out!");
  fp = saved;
}

}  // namespace

void NarrateHustleDouble(Program& p) {
  GameState& g = Game(p);
  BeginLineDriveDescription(p);
  std::string name = FielderDisplayName(p, g.play.FielderPosition);
  NarrationOf(p).FielderName = name;
  // Said for half the balls down either line, where fair or foul is in doubt.
  if ((g.BallLocation == 70 || g.BallLocation == 90) && OneIn(p, 2)) {
    AppendPhraseLine(p, 91, "fair ball");
    EndLineWithExclamation(p);
  }
  AppendTextLine(p, name + " " + PhraseText(p, 395, "hustling over") + "..");
  AppendPhraseLine(p, 396, "he cuts it off");
  Game(p).play.DeepDoubleFlag = "N";
  if (HomeBats(g)) CurrentLineData(p).LineSoundCue = kCheerCue;
}

void ResolveDouble(Program& p) {
  GameState& g = Game(p);
  CreditDouble(p);
  BatterFacts b = FactsOfBatter(p);
  g.play.BallFlightKind = DrawFlightKind(p, b);
  g.play.DeepDoubleFlag = "N";
  const CallCode kind = g.play.BallFlightKind;
  // These two are placed ahead of PlaceDouble because a high wall can still change the first into
  // a fly, and PlaceDouble must see the final kind.
  if (kind == "GROUNDRULE-FLY") PlaceGroundRuleFly(p);
  if (kind == "GROUNDRULE-INT") PlaceFanInterference(p);
  g.PlayResult = "D";
  PlaceDouble(p);
  // Set again so that the play reads as a double whatever the placing steps left there.
  g.PlayResult = "D";
  SummarizeDouble(p);
  if (!MoveDoubleRunners(p)) return;
  // Read again after placing, since the earlier copy may be out of date. A ground-rule double ends
  // here: no stretch, slide, cycle line or stumble.
  const CallCode flown = g.play.BallFlightKind;
  if (flown == "GROUNDRULE-FLY" || flown == "GROUNDRULE-INT") return;
  if (!HandOffDouble(p, b)) return;
  // The runner from first holds at third.
  bool extraBases = g.play.DeepDoubleFlag == "Y";
  // The choice between standing and sliding was fixed just above, so setting DeepDoubleFlag to "Y"
  // in this block does not turn the slide into a standing double.
  if (g.play.WalkOffRunScored != 1 && !extraBases && RunnerOn(g, 3)) {
    AppendTextLine(p, RunnerLastName(p, 3) + " " + PhraseText(p, 399, "goes to third"));
    if (Roll(p, 10) <= 9) g.play.DeepDoubleFlag = "Y";
  }
  std::string n = g.BatterName;
  if (g.NarratorFavoredSide == g.BattingSide && OneIn(p, 3)) n = PlayerDisplayName(p, g.BattingSide, g.BatterIndex);
  std::string named = n;
  if (extraBases) named = StandingDouble(p, n);
  else SlideIntoSecond(p, n);
  g.play.runners.RelayFielder = 6;
  int loc = g.BallLocation;
  // Balls to the right side take the second baseman as relay man, and so do balls up the middle
  // when PitcherSplit is 1. The next test drops the relay to 0 for the other flights, leaving it
  // to fly doubles.
  if (In(loc, {3, 4, 9, 30, 43, 89, 90}) || (In(loc, {1, 8, 64}) && g.PitcherSplit == 1)) g.play.runners.RelayFielder = 4;
  if (flown == "HUSTLE" || flown == "GROUND" || flown == "IF-COLLISION" || flown == "LINEDRIVE") g.play.runners.RelayFielder = 0;
  RunnerFromFirstScores(p, extraBases);
  // Tested after CreditDouble has recorded this double, which may be the hit that completes the
  // cycle.
  if (BatterHasCycle(p)) {
    AppendTextLine(p, named + " has just hit for the cycle!");
    g.HighlightMarked = "Y";
  }
  Stumble(p);
  // Comes after the stumble, so an out made there counts: if it was the third, no remark is made.
  if (PitcherEarnedRunsToday(p, g.FieldingSide, g.PitcherIndex) >= 3 && g.Outs <= 2 && flown == "LINEDRIVE") {
    RollPitcherStruggleRemark(p);
  }
}

}  // namespace bb
