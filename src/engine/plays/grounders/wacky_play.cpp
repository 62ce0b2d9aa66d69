// The rare ball with the bases empty that gets past a fielder: a line-drive single
// or a grounder thrown away, then a chase in which the ball may get away again on
// the throws to second, third and home. The batter ends on a base, scores, or is
// thrown out; each misplay is an error.
#include <algorithm>

#include "engine/plays/ground_ball.h"
#include "engine/plays/grounders/grounder_tools.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/plays/hits/single_steps.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Plays out a misplayed ball as a chain of random draws. ResolveWackyPlay chooses single or
// grounder; SinglePath or GrounderPath then credits the batter, puts him on first and settles the
// ball's location and the fielder, all of which TheChase relies on. TheChase decides the play at
// second and may pass on to PlayAtThird, which may pass on to PlayAtHome. One Chase goes by
// reference through these steps, carrying the fielder to charge and the man who throws.
// PlayAtThird and PlayAtHome first charge the error that brought the batter there and only then
// choose a new retriever.
struct Chase {
  bool single = false;
  int charged = 0;    // FirstFielderPosition: the fielder charged with the next error
  int retriever = 0;  // who picks the ball up and throws
};

std::string ShortNameAt(Program& p, int position) {
  GameState& g = GameOf(p);
  return Trim(PlayerShortName(p, g.FieldingSide, FielderIndexAt(p, position)));
}

// Sure-handed at a position: no errors and more than 10 games there in his real season.
bool SureHanded(Program& p, int player, int position) {
  const PlayerRecord* r = GamePlayer(p, GameOf(p).FieldingSide, player);
  // A missing record or a position outside 1 to 9 counts as not sure-handed, and the check comes
  // before the position is used in an index. Ten errorless games are too few; eleven are enough.
  if (r == nullptr || position < 1 || position > 9) return false;
  const FieldingLine& real = r->FieldingByPosition[At(FieldingIndex(kRealKind, position))];
  return real.FieldingErrors == 0 && real.GamesAtPosition > 10;
}

bool SureHandedAt(Program& p, int position) { return SureHanded(p, FielderIndexAt(p, position), position); }

// One error charged to the fielder at `chase.charged`.
void ChargeOneError(Program& p, const Chase& chase) {
  GameState& g = GameOf(p);
  ChargeFieldingErrorTo(p, chase.charged, FielderIndexAt(p, chase.charged));
  GrounderGameCounters& tally = g.grounders;
  tally.ErrorTally += 1;
  // The tally by position goes by the play's fielder, and a position outside 1 to 9 is left out
  // because it would fall outside the array.
  int f = g.play.FielderPosition;
  if (f >= 1 && f <= 9) tally.ErrorTallyByPosition[At(f)] += 1;
}

void CellAppend(Program& p, const std::string& text) {
  std::string& cell = BatterCell(p);
  // Trailing blanks go first so that the new text joins the last entry: a cell ending in "S "
  // given "/E8,B2 " ends in "S/E8,B2 ". Text that must stand apart brings its own leading blank.
  cell = TrimRight(cell) + text;
}

// The line-drive single and the outfielder who fields it.
void SinglePath(Program& p) {
  GameState& g = GameOf(p);
  CreditGrounderBaseHit(p);
  CreditAtBat(p);
  PutBatterOnFirst(p, true);
  g.play.BattedBallType = "LINER";
  int& f = g.play.FielderPosition;
  bool accepted = false;
  // Redraws until a ball passes both the fielder test and the location test. The limit on tries
  // guarantees an end, and f refers to the play's own field, so each test reads the position as it
  // then stands.
  for (int tries = 0; tries < kMaxBallRedraws && !accepted; ++tries) {
    RedrawBattedBall(p, "LO");
    int d2 = Draw(p, 2), d10 = Draw(p, 10);
    // A ball gets by when d10 beats the fielder's range or the coin shows 1. With a range of 7,
    // the draws 8, 9 and 10 pass outright and half of the others pass on the coin, about 65
    // percent in all.
    if (!(d10 > FielderRangeAt(p, f) || d2 == 1)) continue;
    int loc = g.BallLocation;
    bool zone = loc == 7 || loc == 8 || loc == 9 || loc == 43 || loc == 56 || loc == 64 || loc == 78 || loc == 89;
    bool infield = loc == 1 || (loc >= 3 && loc <= 6);
    // Outfield and gap locations pass at once, while an infield location passes only one time in
    // 30.
    accepted = zone || (infield && Draw(p, 30) == 1);
  }
  // When the tries run out, the location is set to 8, so that the direction words and the choice
  // of fielder below have an outfield ball to work with.
  if (!accepted) g.BallLocation = 8;
  g.PlayResult = "S";
  NarrateSingleOddities(p);
  int loc = g.BallLocation;
  g.ScoringSummaryText = BatterSummaryText(p) + " lined a single " + SingleDirectionWords(loc, false);
  // Gives the ball to an outfielder whatever position the redraw left. A ball at 78 is split
  // evenly between 7 and 8, one at 89 between 8 and 9, and a location not listed, such as 43, goes
  // to 9.
  if (loc == 5 || loc == 6 || loc == 50 || loc == 56 || loc == 70) f = 7;
  else if (loc == 7 || loc == 8 || loc == 9) f = loc;
  else if (loc == 78) f = Draw(p, 2) == 1 ? 8 : 7;
  else if (loc == 1 || loc == 64) f = 8;
  else if (loc == 89) f = Draw(p, 2) == 1 ? 9 : 8;
  else f = 9;
}

// The grounder thrown away by an infielder who is seldom sure-handed.
void GrounderPath(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  g.BallHardness = "M";
  int& f = g.play.FielderPosition;
  for (int tries = 0; tries < kMaxBallRedraws; ++tries) {
    // Picks position 4, 5 or 6, and the next line replaces it with 1 a tenth of the time. The
    // first baseman is not drawn, as TheChase names him as the man the throw got past.
    f = Draw(p, 3) + 3;
    if (Draw(p, 10) == 1) f = 1;
    // A sure-handed man is kept only on a draw of 10; otherwise another is drawn. If the tries run
    // out, the last man drawn stays, sure-handed or not.
    if (!SureHandedAt(p, f) || Draw(p, 10) > 9) break;
  }
  g.BallLocation = f;
  if (g.InfieldDefense == "NORMAL" && !BuntIsOn(p) && g.Outs < 2 && HasRunner(p, 1)) g.play.RbiGranted = 1;
  CreditAtBat(p);
  g.ErrorNotation = "E" + std::to_string(f);
  BeginGrounderDescription(p);
  DescribeInfieldFielding(p);
  PutBatterOnFirst(p, false);
  NarrateThrowToFirst(p);
  s.FielderWord = FielderWordOf(f);
  g.ScoringSummaryText = BatterSummaryText(p) + " grounded to " + s.FielderWord;
}

void PickedUpLine(Program& p, int retriever) {
  std::string name = ShortNameAt(p, retriever);
  AppendTextLine(p, Draw(p, 10) <= 2 ? "picked up by " + name : name + " retrieved it");
}

// The throw to `base` (2, 3, 4), the fielder covering it shown moving there on the line before.
void ThrowTo(Program& p, int base, int coverer) {
  GameState& g = GameOf(p);
  PlaceFielderAtBase(p, g.PlayLineCount, coverer, base);
  // Indexed by the base itself, so the two empty entries only fill places 0 and 1, and base must
  // be 2, 3 or 4.
  static const char* const kThrow[] = {"", "", "throws to 2nd", "throws to 3rd", "throws home"};
  AppendTextLine(p, kThrow[base]);
  CurrentLineData(p).LineAnimationCode = 100 + base;
  SetLineBallTarget(p, base);
}

void Safe(Program& p) {
  // The line is appended first because the crowd noise and the umpire's sound belong to the
  // current line.
  AppendTextLine(p, "safe!");
  CueCrowdNoiseForLine(p);
  CurrentLineData(p).LineUmpireSound = 40;
}

// The batter thrown out at `base` by the retriever: the out, its credits, the line.
void Out(Program& p, const Chase& chase, int receiver) {
  GameState& g = GameOf(p);
  // Credits and counts the out only; the callers add the summary words before this call and the
  // notation after it.
  CreditThrowOut(p, chase.retriever, receiver);
  AppendTextLine(p, "out!");
  CueCrowdForOut(p);
  CurrentLineData(p).LineUmpireSound = 50;
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  // Clearing every slot is right because the play starts with the bases empty, so the batter is
  // the only runner.
  g.Runners.Clear();
}

// After a single the cell already holds the hit, so the error follows a slash, as in "/E8". On a
// grounder the error is the first entry, as in "E6". Later errors in the same play use "/E"
// directly.
std::string ErrorMark(const Chase& chase) { return chase.single ? "/E" : "E"; }

// The ball gets away at third; the play at the plate.
void PlayAtHome(Program& p, Chase& chase) {
  GameState& g = GameOf(p);
  // This error belongs to the throw that got away at third, so it is charged and noted before the
  // chase is given new values.
  ChargeOneError(p, chase);
  CellAppend(p, "/E" + std::to_string(chase.charged) + " ");
  AppendPhraseLine(p, 173, "bad throw");
  AppendTextLine(p, "and it got away from " + ShortNameAt(p, 5));
  AppendTextLine(p, g.BatterName + " is going for home!");
  chase.charged = g.play.FielderPosition;
  chase.retriever = Draw(p, 5) == 1 ? 7 : 5;
  PickedUpLine(p, chase.retriever);
  ThrowTo(p, 4, 2);
  if (Draw(p, 100) <= 45) {
    Safe(p);
    ChargeOneError(p, chase);
    CellAppend(p, "/E" + std::to_string(chase.charged) + ",BH ");
    // The batter is still in the slot for first, so the slots are emptied before he is written
    // into slot 4, the one ScoreRunner is then asked to score.
    g.Runners.Clear();
    RunnerValues& home = g.Runners.slot[4];
    home.RunnerOnBase = g.BatterIndex;
    home.RunnerEarnedPitcher = g.PitcherIndex;
    // The pitcher's index is held to 0 through 255 so that it fits the byte; 300 would be stored
    // as 255 instead of wrapping round to 44.
    home.RunnerPitcherOfRecord = static_cast<std::uint8_t>(std::clamp(g.PitcherIndex, 0, 255));
    g.ScoringSummaryText += " on error";
    // Counts an out in the error-adjusted total although Outs stays as it is, since the batter
    // scored only through errors.
    g.ErrorAdjustedOuts += 1;
    ScoreRunner(p, 4);
    return;
  }
  g.ScoringSummaryText += ", out at home";
  Out(p, chase, 2);
  CellAppend(p, "/" + std::to_string(chase.retriever) + "2 ");
}

// The ball gets away at second; the play at third.
void PlayAtThird(Program& p, Chase& chase) {
  GameState& g = GameOf(p);
  ChargeOneError(p, chase);
  CellAppend(p, ErrorMark(chase) + std::to_string(chase.charged) + " ");
  AppendPhraseLine(p, 173, "bad throw");
  AppendTextLine(p, "and it got away from " + ShortNameAt(p, 4));
  AppendTextLine(p, g.BatterName + " is going for 3rd!");
  chase.charged = g.play.FielderPosition;
  if (chase.single) {
    int k = Draw(p, 10);
    // After a single the loose ball goes to 3 or 6 with three chances in ten each, and to 1 or 2
    // with two in ten each.
    chase.retriever = k <= 3 ? 3 : k <= 5 ? 1 : k <= 7 ? 2 : 6;
  } else {
    chase.retriever = Draw(p, 5) == 1 ? 7 : 6;
  }
  PickedUpLine(p, chase.retriever);
  ThrowTo(p, 3, 5);
  int d = Draw(p, 100);
  // The batter is safe 55 percent of the time and out 42 percent; in the last 3 percent the ball
  // gets away again.
  if (d <= 55) {
    Safe(p);
    ChargeOneError(p, chase);
    CellAppend(p, "/E" + std::to_string(chase.charged) + ",B3 ");
    // The batter was put on first and not moved since, so he is removed there before slot 3 is
    // filled in; otherwise he would stand on two bases.
    g.Runners.Clear();
    RunnerValues& third = g.Runners.slot[3];
    third.RunnerOnBase = g.BatterIndex;
    third.RunnerEarnedPitcher = g.PitcherIndex;
    third.RunnerPitcherOfRecord = static_cast<std::uint8_t>(std::clamp(g.PitcherIndex, 0, 255));
    g.ScoringSummaryText += ", to 2nd on error";
  } else if (d <= 97) {
    g.ScoringSummaryText += ", out at 3rd";
    Out(p, chase, 5);
    CellAppend(p, "/" + std::to_string(chase.retriever) + "5 ");
  } else {
    PlayAtHome(p, chase);
  }
}

// The ball gets past, the chase and the play at second.
void TheChase(Program& p, Chase& chase) {
  GameState& g = GameOf(p);
  int& f = g.play.FielderPosition;
  GrounderPlayFlags& s = GrounderOf(p);
  // Keeps the first fielder and location, because both may be changed further down.
  s.WackyFielderPosition = f;
  s.WackyBallLocation = g.BallLocation;
  int first = f;
  // A sure-handed outfielder ends the play here as a plain single: no error is charged and the
  // batter stays on first.
  if (chase.single && SureHandedAt(p, f)) return;
  if (chase.single) {
    AppendTextLine(p, "and it got past " + ShortNameAt(p, f) + "!");
    int loc = g.BallLocation;
    if (loc == 7 || loc == 78) f = Draw(p, 2) + 6;
    else if (loc == 9 || loc == 89) f = Draw(p, 2) + 7;
    else if (loc == 8) g.BallLocation = Draw(p, 3) + 6;
    if (SureHanded(p, FielderIndexAt(p, first), f)) f = first;
  } else {
    AppendPhraseLine(p, 173, "bad throw");
    AppendTextLine(p, "and it got past " + ShortNameAt(p, 3));
  }
  SetLineBallTarget(p, 1);
  if (CurrentLineData(p).LineAnimationCode == 0) CurrentLineData(p).LineAnimationCode = 13;
  AppendTextLine(p, g.BatterName + " is going for 2nd");
  SetLineBallTarget(p, 2);
  CurrentLineData(p).LineAnimationCode = 13;
  chase.charged = f;
  FielderNameOf(p) = ShortNameAt(p, f);
  chase.retriever = f;
  // On a grounder the first baseman runs the ball down, except that the catcher does so one time
  // in three when nobody is on third.
  if (!chase.single) chase.retriever = Draw(p, 3) == 1 && !HasRunner(p, 3) ? 2 : 3;
  PickedUpLine(p, chase.retriever);
  ThrowTo(p, 2, 6);
  // The batter is safe half the time and out 42 percent; 8 percent go on to third. With the 3
  // percent there, about one chase in 400 reaches the plate.
  int d = Draw(p, 100);
  if (d <= 50) {
    g.ScoringSummaryText += ", to 2nd on error";
    Safe(p);
    ChargeOneError(p, chase);
    CellAppend(p, ErrorMark(chase) + std::to_string(chase.charged) + ",B2 ");
    // Relies on the batter standing in the slot for first, where SinglePath or GrounderPath put
    // him.
    AdvanceRunnerOneBase(p, 1);
  } else if (d <= 92) {
    g.ScoringSummaryText += ", out at 2nd";
    Out(p, chase, 4);
    CellAppend(p, (chase.single ? "/" : " G") + std::to_string(chase.retriever) + "4 ");
  } else {
    PlayAtThird(p, chase);
  }
}

}  // namespace

void ResolveWackyPlay(Program& p) {
  GameState& g = GameOf(p);
  BatterSummaryText(p);
  // The incoming result is saved before the next line overwrites it.
  g.play.PriorResultCode = g.PlayResult;
  g.PlayResult = "GB";
  if (Draw(p, 100) <= 26) g.PlayResult = "S";
  // A second chance to lose the single. With a HitRate of 60, draws of 61 to 150 turn it back into
  // a grounder, so of the 26 percent only about 10 percent remain singles.
  if (g.picker.Rates.HitRate < Draw(p, 150)) g.PlayResult = "GB";
  Chase chase;
  chase.single = g.PlayResult == "S";
  if (chase.single) SinglePath(p);
  else GrounderPath(p);
  TheChase(p, chase);
  g.PlayContinuation = "N";
}

}  // namespace bb
