// Catcher's interference ("CATCHERINT"): the swing touches the catcher's glove; he
// is charged with an error and the batter is awarded first base (his run would be
// unearned); forced runners move up. No batting or pitching line is credited.
#include <algorithm>
#include <string>

#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/plays/pitch_events/pitch_wordings.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Cap on the fielding side's list of interference notes. Once it holds 50, a further play still
// raises the counters but leaves no note.
constexpr std::size_t kMaxBoxNotesPerSide = 50;

}  // namespace

void ResolveCatcherInterference(Program& p) {
  GameState& g = *p.game;
  int B = g.BattingSide, F = g.FieldingSide;
  int catcher = CatcherIndex(p);
  g.ScoringSummaryText = BatterSummaryText(p) + " awarded first on catcher interference";
  SetBatterNotation(p, "Cint ");
  g.picker.OtherFielderName = PlayerShortName(p, F, catcher);
  // A playoff game skips both situational counters and the box note; the error charged further
  // down applies either way.
  if (g.PlayoffGameFlag != "Y") {
    // The batter's index is clamped to 0..kRosterSize, so an out-of-range value cannot index past
    // the roster.
    g.Situational.GameReachedOnInterference[At(B)][At(std::clamp(g.BatterIndex, 0, kRosterSize))] += 1;
    g.Situational.GameCatcherInterferences[At(F)][At(catcher)] += 1;
    auto& notes = g.BoxNotes.CatcherInterferenceNotes[At(F)];
    if (notes.size() < kMaxBoxNotesPerSide) {
      notes.push_back(PlayerDisplayName(p, B, g.BatterIndex) + "(" + PlayerDisplayName(p, F, catcher) + ") ");
    }
  }
  DescribeSwingOrBunt(p);
  AppendPhraseLine(p, 183, "and misses");
  // With two strikes already on him the swing is first told as a strikeout, and the lines after it
  // take that back. This is wording only; the handler credits no strikeout.
  if (g.Strikes > 1) AppendTextLine(p, "strikeout");
  AppendPhraseLine(p, 298, "wait a minute");
  AppendPhraseLine(p, 299, "catcher interference on the play");
  AppendTextLine(p, NameAndPhrase(p, PlayerShortName(p, B, g.BatterIndex), 301, "will be awarded first base"));
  PlayLinePresentation& line = CurrentLineData(p);
  line.LineSoundCue = B == 2 ? 60 : 70;
  line.LineSoundVolume = 0.4;
  g.play.FielderPosition = 2;
  // The batter is not out, so g.Outs is left alone here and just this separate count goes up.
  g.ErrorAdjustedOuts += 1;
  ChargeFieldingErrorTo(p, 2, catcher);
  // Looks up the runner at the moment of the call, so the lines below must be told before
  // ForceRunnersOnAward moves anyone. They go from the lead runner back.
  auto name = [&](int base) { return PlayerShortName(p, B, g.Runners.RunnerOnBase(base)); };
  ForcedRunners forced = ForcedRunnersOf(p);
  if (forced.fromThird > 0) AppendTextLine(p, name(3) + " scores");
  if (forced.fromSecond > 0) AppendTextLine(p, name(2) + " to third");
  if (forced.fromFirst > 0) AppendTextLine(p, name(1) + " to second");
  ForceRunnersOnAward(p);
  PutBatterOnFirst(p, false);
}

}  // namespace bb
