// The intentional walk ("IBB"): ordered before a pitch, so the handler opens its
// play itself; it counts the wide ones unless the league awards the base without
// pitches, credits a walk and an intentional walk, tells the announcement, forces
// the runners and puts the batter on first.
#include <algorithm>
#include <string>

#include "engine/driver/play_state_reset.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/plays/pitch_events/pitch_wordings.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Cap on each batting side's intentional walk notes; later walks are still credited without one.
constexpr std::size_t kMaxBoxNotesPerSide = 50;


// Charges the pitcher with the balls still needed for the walk: with four required and one already
// thrown, three are added to both his pitches and his balls. The max keeps the number from going
// negative. g.Balls itself is not changed.
void CountWideOnes(Program& p) {
  GameState& g = *p.game;
  if (g.driver.options.NoPitchIntentionalWalkRule == 1) return;
  int missing = std::max(0, g.BallsForWalk - g.Balls);
  if (g.FieldingSide < 1 || g.FieldingSide > 2 || g.PitcherIndex < 1 || g.PitcherIndex > kRosterSize) return;
  AddSaturating(g.GamePitchCount[At(g.FieldingSide)][At(g.PitcherIndex)], missing);
  g.PitcherBallCount[At(g.FieldingSide)][At(g.PitcherIndex)] += missing;
}

// The splits of the walk from the hands: the pitcher's from the batter's, then the
// batter's from the pitcher's (a switch hitter bats from the side away from the
// pitcher he faces).
void SetWalkSplits(Program& p) {
  GameState& g = *p.game;
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  const PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  // A missing batter counts as right-handed. A missing pitcher gets a blank, which matches neither
  // hand and leaves BatterSplit as it was.
  char bats = batter != nullptr ? batter->Bats : 'R';
  char throws = pitcher != nullptr ? pitcher->Throws : ' ';
  if (bats == 'L') g.PitcherSplit = 1;
  else if (bats == 'R') g.PitcherSplit = 2;
  else g.PitcherSplit = g.BatterSplit == 1 ? 2 : 1;
  if (throws == 'L') g.BatterSplit = 1;
  else if (throws == 'R') g.BatterSplit = 2;
}

// A count above 250 starts over, so 251 becomes 1; otherwise one is added with saturation.
void UpIntentional(StatLine& line) {
  if (line.IntentionalWalks > 250) line.IntentionalWalks = 0;
  AddSaturating(line.IntentionalWalks, 1);
}

void CreditIntentionalWalk(Program& p) {
  GameState& g = *p.game;
  // Both splits are held to 1 or 2 because they are used as indexes below.
  int bs = std::clamp(g.BatterSplit, 1, 2), ps = std::clamp(g.PitcherSplit, 1, 2);
  // Credits the ordinary walk in either kind of game; the intentional count is added separately
  // below.
  CreditSplitLines(p, PlayStat::BaseOnBalls);
  if (g.PlayoffGameFlag == "Y") {
    // The playoff lines are indexed from 0, hence the minus 1, while BlockLine takes the split as
    // it is.
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.BattingSide, g.BatterIndex)) AddSaturating(po->PlayoffBattingLines[At(bs - 1)].IntentionalWalks, 1);
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex)) AddSaturating(po->PlayoffPitchingLines[At(ps - 1)].IntentionalWalks, 1);
    // A playoff walk ends here, so it does not reach the replay and game lines or the venue and
    // situation credits.
    return;
  }
  PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  // The same walk goes into both the replay and the game lines, and the two must move together.
  for (int kind : {kReplayKind, kGameKind}) {
    if (batter != nullptr) UpIntentional(BlockLine(batter->SplitBattingLines, bs, kind));
    if (pitcher != nullptr) UpIntentional(BlockLine(pitcher->SplitPitchingLines, ps, kind));
  }
  CreditVenueLines(p, PlayStat::BaseOnBalls);
  CreditSituationLines(p, PlayStat::BaseOnBalls);
}

void Announce(Program& p) {
  GameState& g = *p.game;
  const std::string& b = g.BatterName;
  bool noPitches = g.driver.options.NoPitchIntentionalWalkRule == 1;
  int k = Roll(p, 10);
  if (k <= 2) AppendTextLine(p, TrimRight(PhraseText(p, 356, "they won't pitch to")) + " " + b);
  else if (k == 3) AppendTextLine(p, "they're not going to pitch to " + b);
  else if (k == 4) AppendTextLine(p, "they're putting " + b + " on");
  else if (k == 5) AppendTextLine(p, "they'll give " + b + " a free pass");
  else if (k == 6) {
    AppendTextLine(p, b + " will be intentionally walked");
    // Told only when the pitches are really thrown, which also means that without pitches the
    // announcement is a single line.
    if (!noPitches) AppendTextLine(p, "as " + g.PitcherName + " tosses" + NumberText(g.BallsForWalk) + " wide ones");
  } else if (k == 7) AppendTextLine(p, "they won't pitch to " + b);
  else AppendTextLine(p, NameAndPhrase(p, b, 129, "will get a free pass"));
  // Without pitches a second draw sets the wording of that line again, using only phrases that
  // mention no pitches. A roll of 5 or of 7 and up ends in the free pass wording.
  if (!noPitches) return;
  k = Roll(p, 10);
  if (k <= 2) SetTextLine(p, TrimRight(PhraseText(p, 356, "they won't pitch to")) + " " + b);
  else if (k == 3) SetTextLine(p, "they're not going to pitch to " + b);
  else if (k == 4) SetTextLine(p, "they're putting " + b + " on");
  else if (k == 6) SetTextLine(p, b + " will be intentionally walked");
  else SetTextLine(p, "they'll give " + b + " a free pass");
}

void SecondGuess(Program& p) {
  GameState& g = *p.game;
  // Comment is made only when the walk loads nothing new: the bases are already full, so a run is
  // forced in, or first and second are taken with two out. It reads the bases as they were before
  // the award, so it must run before MoveRunners.
  if (!(g.BasesOccupied == Bases{1, 2, 3} || (g.BasesOccupied == Bases{1, 2} && g.Outs == 2))) return;
  AppendPhraseLine(p, 194, "strange decision there");
  // Half the time the remark stops at one line. Otherwise a second follows, and eight times in ten
  // it is the plain one about respect.
  if (Roll(p, 2) != 1) return;
  int k = Roll(p, 10);
  const std::string& b = g.BatterName;
  if (k == 1) AppendTextLine(p, b + " is shaking his head on that one");
  else if (k == 2) AppendTextLine(p, "that shows some respect for " + b);
  else AppendTextLine(p, "showing " + b + " some respect");
}

void MoveRunners(Program& p) {
  GameState& g = *p.game;
  int B = g.BattingSide;
  auto name = [&](int base) { return PlayerDisplayName(p, B, g.Runners.RunnerOnBase(base)); };
  // A copy of the bases before the award drives the three tests. They are cumulative: a full house
  // passes all of them and gives ",3H ", ",23 " and ",12 ", lead runner first, while first and
  // third gives just ",12 ".
  const Bases bases = g.BasesOccupied;
  if (bases == Bases{1, 2, 3}) {
    AppendTextLine(p, name(3) + " scores");
    AppendBatterNotation(p, ",3H ");
  }
  if (bases == Bases{1, 2} || bases == Bases{1, 2, 3}) {
    AppendTextLine(p, name(2) + " to third");
    AppendBatterNotation(p, ",23 ");
  }
  if (bases == Bases{1} || bases == Bases{1, 3} || bases == Bases{1, 2} || bases == Bases{1, 2, 3}) {
    AppendTextLine(p, name(1) + " to second");
    AppendBatterNotation(p, ",12 ");
  }
  // Runs last, because the names above are looked up by the base each runner still occupies.
  ForceRunnersOnAward(p);
}

}  // namespace

void ResolveIntentionalWalk(Program& p) {
  GameState& g = *p.game;
  // Must come first: it clears the play state before the notation, names and summary are written
  // into it.
  ResetPlayState(p);
  if (g.BatterIndex >= 1 && g.BatterIndex <= kRosterSize) g.RunPostedThisPlay[At(g.BatterIndex)] = 0;
  SetBatterNotation(p, "IBB ");
  CountWideOnes(p);
  // Set before the log entry is opened and then reused as the start of the scoring summary.
  g.picker.BatterResultText = PlayerDisplayName(p, g.BattingSide, g.BatterIndex);
  OpenPlayLogEntry(p);
  g.ScoringSummaryText = g.picker.BatterResultText + " intentionally walked";
  int B = g.BattingSide, F = g.FieldingSide;
  SetWalkSplits(p);
  // Both names are stored here because the box note, Announce and SecondGuess read them from the
  // game state.
  g.PitcherName = PlayerDisplayName(p, F, g.PitcherIndex);
  g.BatterName = PlayerDisplayName(p, B, g.BatterIndex);
  g.picker.OtherFielderName = CatcherName(p);
  // Unlike the hit-by-pitch notes, these are filed under the batting side.
  auto& notes = g.BoxNotes.IntentionalWalkNotes[At(B)];
  if (notes.size() < kMaxBoxNotesPerSide) notes.push_back(g.BatterName + " off " + g.PitcherName);
  g.pitchEvents.InningWalks[At(B)][At(InningRow(g.Inning))] += 1;
  // SetWalkSplits can leave 0 when the pitcher's hand is unknown; the walk is then credited to
  // split 2, where the clamp in CreditIntentionalWalk would have chosen 1.
  if (g.BatterSplit == 0) g.BatterSplit = 2;
  CreditIntentionalWalk(p);
  Announce(p);
  SecondGuess(p);
  LowerAwardMisplayBases(p);
  MoveRunners(p);
  PutBatterOnFirst(p, true);
  CurrentLineData(p).LineAnimationCode = 2;
}

}  // namespace bb
