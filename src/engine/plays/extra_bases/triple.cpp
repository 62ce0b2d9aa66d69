// The triple (result "T"): the hit credited, how the ball flew and where, its
// narration, the summary, the runners told scoring, the batter's run to third (a
// stand-up triple or a slide), the runs, the batter on third, the try for an
// inside-the-park home run and the cycle.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Plays a triple through in one pass over the shared game state, where the early steps leave
// values the later ones read. The flight drawn from the batter's record decides how the ball is
// placed and narrated; that fixes BallLocation, the fielder and the wall flags, which the summary,
// the relay choice and the close call at third depend on. The lines about runners scoring are
// words only: the runs are counted near the end, before the bases are emptied and the batter is
// put on third. From there the play stops or goes on to a try for home.
bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

enum class TripleFlight : std::uint8_t { LineDrive, Fly, Ground };

// The count is held in a byte, which wraps to 0 after 255. Capping it at 250 before a triple is
// credited leaves room for further additions.
void HoldPitcherTriples(StatLine& line) { line.Triples = std::min<std::uint8_t>(line.Triples, 250); }

void CreditTriple(Program& p) {
  GameState& g = Game(p);
  // Cleared before the ball is narrated, because only the off-the-wall narration sets it for this
  // play, and both the summary and the relay choice read it afterwards.
  HitsOf(p).OffTheWallFlag = 0;
  SetBatterNotation(p, "T ");
  g.HitsBySide[At(g.BattingSide)] += 1;
  g.InningHits[At(g.BattingSide)][At(InningRow(g.Inning))] += 1;
  if (PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) {
    for (int split = 1; split <= 2; ++split) {
      for (int kind : {kReplayKind, kGameKind}) HoldPitcherTriples(BlockLine(pitcher->SplitPitchingLines, split, kind));
    }
    HoldPitcherTriples(pitcher->HomePitchingLine);
  }
  CreditPlayStat(p, PlayStat::BaseHit);
  CreditPlayStat(p, PlayStat::Triple);
  CreditAtBat(p);
  NoteMultiHitGame(p);
}

// The rules run in order and a later one overwrites an earlier one, so moving them changes the
// odds. Without a player record all the ratings and counts are 0, which takes the path of a batter
// with no real triples.
TripleFlight DrawTripleFlight(Program& p) {
  GameState& g = Game(p);
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  int speed = r != nullptr ? r->BaseRunningRating : 0;
  int homers = r != nullptr ? r->CombinedBattingLine.HomeRuns : 0;
  int atBats = r != nullptr ? r->CombinedBattingLine.AtBats : 0;
  int realTriples = r != nullptr ? CombinedLine(r->SplitBattingLines, kRealKind).Triples : 0;
  TripleFlight kind = TripleFlight::LineDrive;
  if (OneIn(p, 5)) kind = TripleFlight::Fly;
  if (realTriples == 0) {
    kind = TripleFlight::LineDrive;
    bool half = OneIn(p, 2);
    // The second roll is drawn only when the coin toss succeeds. Swapping the operands would keep
    // the odds but shift the random draws that follow.
    if (half && g.picker.Rates.HomeRunRate > Roll(p, 50)) kind = TripleFlight::Fly;
  }
  // Needs a speed of at least 6 to 10, depending on the roll: a speed of 8 passes on a roll of 1,
  // 2 or 3.
  if (OneIn(p, 3) && speed >= Roll(p, 5) + 5) kind = TripleFlight::Ground;
  if (OneIn(p, 3) && speed >= Roll(p, 3) + 7 && homers <= Roll(p, 3)) kind = TripleFlight::Ground;
  // Takes batters with few home runs per at-bat, the limit lying between 0.005 and 0.01. One homer
  // in 399 at-bats gives 0.0025 and passes; eight give 0.02 and fail. The added 1 avoids dividing
  // by zero.
  if (OneIn(p, 2) && 0.005 + 0.005 * UniformDraw(p) > static_cast<double>(homers) / (atBats + 1)) {
    kind = TripleFlight::LineDrive;
    if (OneIn(p, 2) && speed >= Roll(p, 10)) kind = TripleFlight::Ground;
  }
  // With the outfield set against doubles, nine in ten grounders and seven in ten line drives
  // become flies. This comes last so that it acts on the final flight.
  if (g.OutfieldDefense == "NO-DOUBLES") {
    if (kind == TripleFlight::Ground && Roll(p, 10) <= 9) kind = TripleFlight::Fly;
    else if (kind == TripleFlight::LineDrive && Roll(p, 10) <= 7) kind = TripleFlight::Fly;
  }
  return kind;
}

// A filter for redrawn line drives: a true result keeps the zone, a false one asks for another
// ball. Zones not listed are refused, and the defense's setting makes the balls down the lines
// harder to accept.
bool AcceptTripleZone(Program& p) {
  GameState& g = Game(p);
  bool open = g.InfieldDefense != "GUARD" && g.OutfieldDefense != "NO-DOUBLES";
  switch (g.BallLocation) {
    case 7: return OneIn(p, 200);
    case 8: case 9: case 78: return OneIn(p, 100);
    case 30: return open || OneIn(p, 10);
    case 50: {
      // The rarer draw is made first, and the second only if it fails. With an open defense the
      // zone passes about 7 times in 1000: 0.002 plus 0.998 times 0.005.
      bool rare = OneIn(p, 500);
      return rare || (OneIn(p, 200) && open);
    }
    case 70: {
      bool rare = OneIn(p, 300);
      return rare || (OneIn(p, 200) && g.OutfieldDefense != "NO-DOUBLES");
    }
    case 89: return OneIn(p, 3);
    case 90: return g.OutfieldDefense != "NO-DOUBLES" || OneIn(p, 10);
    default: return false;
  }
}

// Settles the zone and fielder before calling the narration, which reads both. The narration may
// then move the play to another fielder.
void PlaceTriple(Program& p, TripleFlight kind) {
  GameState& g = Game(p);
  if (kind == TripleFlight::LineDrive) {
    bool accepted = false;
    BallRedraws redraw(p, "LO");
    for (int tries = 0; tries < kMaxBallRedraws && !accepted; ++tries) {
      redraw.Next();
      accepted = AcceptTripleZone(p);
    }
    // The redraws are limited, so a run of refusals ends with a fixed ball in zone 89 to the right
    // fielder.
    if (!accepted) {
      g.BallLocation = 89;
      g.play.FielderPosition = 9;
    }
    NarrateLineDriveTriple(p);
  } else if (kind == TripleFlight::Fly) {
    RedrawBattedBall(p, "FO");
    g.HitDepth = "L+";
    SteerDeepFlyByFences(p, 30);
    NarrateTripleOffTheWall(p);
  } else {
    g.BallLocation = 30;
    if (OneIn(p, 500)) g.BallLocation = g.PitcherSplit == 1 ? 30 : 50;
    // Later lines win here: one time in ten this puts back a ball just sent to 50, and the next
    // line can still move it there. The fielder is chosen only after the zone is final.
    if (OneIn(p, 10)) g.BallLocation = 30;
    if (OneIn(p, 500)) g.BallLocation = 50;
    g.play.FielderPosition = g.BallLocation == 50 ? 5 : 3;
    NarrateGroundTriple(p);
  }
}

// Must run after PlaceTriple, since the wall flag and the zone decide the wording.
void SummarizeTriple(Program& p, TripleFlight kind) {
  GameState& g = Game(p);
  const std::string& who = BatterSummaryText(p);
  if (HitsOf(p).OffTheWallFlag == 1) g.ScoringSummaryText = who + " tripled off the wall " + OffTheWallDirection(g.BallLocation);
  else if (kind == TripleFlight::Fly) g.ScoringSummaryText = who + " tripled";
  else g.ScoringSummaryText = who + (kind == TripleFlight::LineDrive ? " lined a triple " : " grounded a triple ") +
                              HitDirectionWords(g.BallLocation);
  g.play.grounder.BaseCoachPromptText = g.ScoringSummaryText;
  if (HomeBats(g)) CurrentLineData(p).LineSoundCue = kCheerCue;
}

// Moves nobody and counts no run. It reads the runners still on their bases, so it has to come
// before ResolveTriple scores them and clears the bases; the lead runner is named first.
void TellRunnersScoring(Program& p) {
  GameState& g = Game(p);
  if (RunnersOnBase(g) >= 2 && OneIn(p, 3)) {
    AppendPhraseLine(p, 341, "that will clear the bases");
    CurrentLineData(p).LineRunScored = 1;
  }
  for (int base = 3; base >= 1; --base) {
    if (!RunnerOn(g, base)) continue;
    AppendTextLine(p, RunnerLastName(p, base) + " " + PhraseText(p, 400, "scores"));
    CurrentLineData(p).LineRunScored = 1;
  }
}

void BatterRoundsSecond(Program& p) {
  GameState& g = Game(p);
  AppendTextLine(p, PlayerDisplayName(p, g.BattingSide, g.BatterIndex) + " " + PhraseText(p, 219, "rounds second"));
  if (HomeBats(g)) CurrentLineData(p).LineSoundCue = kCheerCue;
  SetLineBallTarget(p, 2);
  PlayLinePresentation& line = CurrentLineData(p);
  line.LineAnimationCode = 199;
  // The runners from first and third are drawn home across this line and the next.
  line.LineRunnerLeft = BaseScreenLeft(4);
  line.LineRunnerTop = BaseScreenTop(4);
  PlayLinePresentation& next = NextLineData(p);
  next.LineRunnerLeft = BaseScreenLeft(4);
  next.LineRunnerTop = BaseScreenTop(4);
  next.LineAnimationCode = 199;
}

// Tells the throw and slide when the batter doesn't arrive standing up; he is safe in every case.
// A relay of 0 means the outfielder's throw has no cutoff man, otherwise it is the position of the
// infielder who takes it.
void CloseCallAtThird(Program& p, int relay) {
  GameState& g = Game(p);
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  bool noRealTriples = r == nullptr || CombinedLine(r->SplitBattingLines, kRealKind).Triples == 0;
  if (noRealTriples || OneIn(p, 20)) {
    AppendTextLine(p, Roll(p, 10) <= 2 ? "it's bouncing around out there" : "the ball is rattling around out there");
  }
  if (Roll(p, 10) <= 3) AppendTextLine(p, "he's " + PhraseText(p, 229, "is going for third") + "!");
  else AppendPhraseLine(p, 314, "he'll try for a triple");
  if (OneIn(p, 4)) {
    AppendPhraseLine(p, 114, "it'll be close");
    if (OneIn(p, 3) && g.NarratorFavoredSide != g.BattingSide) PickChanceToGetRunnerPhrase(p);
  }
  int& fp = g.play.FielderPosition;
  int loc = g.BallLocation;
  // An infielder the ball got past can't make the long throw, so the outfielder behind him takes
  // over: a grounder in zone 30 goes from position 3 to 9, one in zone 50 from 5 to 7.
  if (fp < 7) fp = In(loc, {3, 4, 30, 43, 64}) ? 9 : In(loc, {5, 50, 56}) ? 7 : 8;
  std::string& fielderName = NarrationOf(p).FielderName;
  fielderName = FielderDisplayName(p, fp);
  if (relay > 0) {
    g.ThrowTargetName = FielderDisplayName(p, relay);
    PickFiresToPhrase(p);
    CurrentLineData(p).LineAnimationCode = 400 + relay;
    // The name is a reference into the shared narration state, so from here the throw to third is
    // told as the relay man's.
    fielderName = g.ThrowTargetName;
  }
  PickThrowFromPhrase(p);
  g.play.ReceivingFielder = 5;
  fielderName = FielderDisplayName(p, In(loc, {3, 4, 8, 9, 30, 34, 46, 89, 90}) ? 4 : 6);
  CurrentLineData(p).LineRunScored = 1;
  AppendTextLine(p, PlayerDisplayName(p, g.BattingSide, g.BatterIndex) + " " + PhraseText(p, 227, "slides"));
  g.driver.SlidingRunner = g.BatterIndex;
  g.driver.SlidingRunnerBase = 100;
  if (OneIn(p, 5)) {
    fielderName = FielderDisplayName(p, 5);
    PickTagPhrase(p);
  }
  if (OneIn(p, 5)) AppendTextLine(p, "he is..");
  SetLineBallTarget(p, 3);
  CurrentLineData(p).LineAnimationCode = 103;
  if (OneIn(p, 2)) AppendTextLine(p, "..");
  AppendTextLine(p, "safe!");
  PlayLinePresentation& safe = CurrentLineData(p);
  safe.LineUmpireSound = 40;
  if (HomeBats(g)) safe.LineSoundCue = kLoudCheerCue;
  if (HomeFields(g)) {
    safe.LineSoundCue = kGroanCue;
    safe.LineSoundVolume = 0.5;
  }
  AppendTextLine(p, "triple");
}

}  // namespace

void ResolveTriple(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  CreditTriple(p);
  TripleFlight kind = DrawTripleFlight(p);
  PlaceTriple(p, kind);
  g.PlayResult = "T";
  SummarizeTriple(p, kind);
  TellRunnersScoring(p);
  BatterRoundsSecond(p);
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  int speed = r != nullptr ? r->BaseRunningRating : 0;
  // One chance in ten for anybody, then a coin toss that also needs speed of 6 to 10 by the roll.
  // A home batter after the eighth inning arrives standing up without either.
  bool standUp = OneIn(p, 10);
  if (OneIn(p, 2) && speed >= Roll(p, 5) + 5) standUp = true;
  if (HomeBats(g) && g.Inning > 8) standUp = true;
  int loc = g.BallLocation;
  g.play.runners.RelayFielder = 6;
  if (In(loc, {3, 9, 30, 43, 90})) g.play.runners.RelayFielder = 4;
  // Overrides the two choices above, but only when the ball didn't reach the wall. Zone 89 gives 0
  // for a ball cut off in the gap and keeps 6 for one that rolled to the wall.
  if (In(loc, {1, 4, 5, 7, 8, 50, 56, 64, 70, 78, 89}) && h.OffTheWallFlag == 0 && h.ToTheWallFlag == 0) g.play.runners.RelayFielder = 0;
  bool goHome = false;
  // Only a stand-up triple with the bases empty at the start can lead to this try for home. A
  // speed of 8 makes it about 13 times in 100: half of one in five, plus one in thirty of the
  // rest.
  if (standUp && g.driver.PlayStartBases.Empty()) {
    bool fifth = OneIn(p, 5);
    if (fifth && speed >= Roll(p, 4) + 6) {
      goHome = true;
    } else if (OneIn(p, 30)) {
      int a = Roll(p, 4), b = Roll(p, 4);
      goHome = speed >= a && speed >= b;
    }
  }
  // The result picker kept a fast batter's home run in the park: he goes for home.
  if (g.picker.TripleFromHomeRunDraw == 1) standUp = goHome = true;
  if (!standUp) {
    CloseCallAtThird(p, g.play.runners.RelayFielder);
  } else {
    AppendTextLine(p, PlayerDisplayName(p, g.BattingSide, g.BatterIndex) + " " +
                          PhraseText(p, 272, "with a stand-up triple"));
    SetLineBallTarget(p, 3);
    PlayLinePresentation& line = CurrentLineData(p);
    line.LineBallReturn = 1;
    if (HomeBats(g)) line.LineSoundCue = kLoudCheerCue;
    line.LineAnimationCode = OneIn(p, 3) ? 103 : 406;
    // goHome is never set without standUp, so this branch covers every try for home; it overwrites
    // the marks just set for a batter stopping at third.
    if (goHome) {
      line.LineAnimationCode = 13;
      line.LineBallReturn = 0;
    }
  }
  // Scores from third back to first, so the lead run counts first. If it ends the game, the
  // trailing runners aren't scored and the batter isn't placed on third.
  for (int base = 3; base >= 1; --base) {
    if (!RunnerOn(g, base)) continue;
    ScoreRunner(p, base);
    AppendBatterNotation(p, "," + std::to_string(base) + "H ");
    if (GameEndedOnPlay(p)) return;
  }
  // Every base is reset before the batter is written in, or the runners just scored would remain
  // on base.
  for (int base = 1; base <= 3; ++base) g.Runners.slot[At(base)] = RunnerValues{};
  RunnerValues& third = g.Runners.slot[3];
  third.RunnerOnBase = g.BatterIndex;
  third.RunnerEarnedPitcher = g.PitcherIndex;
  third.RunnerPitcherOfRecord = static_cast<std::uint8_t>(std::clamp(g.PitcherIndex, 0, 255));
  if (goHome) {
    SetTextLine(p, "he's around third!");
    g.PlayContinuation = "STRETCH-T";
  }
  // The cycle is announced only if the play ends at third. If the play is already shown, the mark
  // for the try at home stays set and the try isn't run here.
  if (g.PlayContinuation == "N") {
    if (BatterHasCycle(p)) {
      AppendTextLine(p, g.BatterName + " has just hit for the cycle!");
      g.HighlightMarked = "Y";
    }
  } else if (g.PlayContinuation == "STRETCH-T" && !PlayShown(g)) {
    AdvanceOnInsideParkHomer(p);
  }
}

}  // namespace bb
