// Moments that change nothing on the field: a ball hit while time had been called,
// a foul back off the catcher's mask, a delay on the field after a play, and a
// pitchout with nobody going.
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver_state.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/baserunning/baserunning_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"

namespace bb {
namespace {

// The well-known fan of the field delay; the lines after her say "she".
constexpr const char* kFamousFanName = "Rosie Calloway";

// Side 2 is the home club whichever side is batting, so the answer is the same in both halves of
// an inning.
std::string HomeCity(Program& p) {
  return Trim(TeamCityOf(p, SlotTeamNumberOf(p, 2)));
}

// The fielding side changes with the half inning, so this can be either club's city.
std::string FieldingCity(Program& p) {
  GameState& g = GameOf(p);
  return Trim(TeamCityOf(p, SlotTeamNumberOf(p, g.FieldingSide)));
}

// Tells a whole pop-up as if it counted, through to the catch. It calls nothing that credits an
// out, because ResolveTimeOut then calls the play back.
void TimeOutPopUp(Program& p) {
  GameState& g = GameOf(p);
  AppendPhraseLine(p, 19, "popped up");
  if (Draw(p, 7) == 1) AppendPhraseLine(p, 292, "way up there");
  if (Draw(p, 2) == 1) AppendTextLine(p, "on the infield");
  OpenLine(p);
  // Draw counts from 1, so this gives 3 to 6, the four infielders. The same number picks the
  // phrase and, less 3, the wording in kTo: a draw of 4 gives position 6 and index 3, "to short".
  int position = Draw(p, 4) + 2;
  g.BallLocation = g.play.FielderPosition = position;
  static const char* kTo[] = {"to first", "to second", "to third", "to short"};
  SetPhraseLine(p, position, kTo[position - 3]);
  // The name is a shared slot, so it has to be filled for this position before the next line reads
  // it back.
  FielderNameOf(p) = FielderDisplayName(p, position);
  AppendTextLine(p, FielderNameOf(p) + " " + PhraseText(p, 35, "is under it"));
  AppendPhraseLine(p, 34, "and makes the catch");
  RecordThrowLine(p);
}

}  // namespace

// Tells a ball in play and then cancels it: 20 times in 100 a base hit to the outfield, 50 a
// pop-up, 30 a drive that leaves the park.
void ResolveTimeOut(Program& p) {
  GameState& g = GameOf(p);
  int r = Draw(p, 100);
  if (r <= 20) {
    DescribeSwingOrBunt(p);
    // Gives 7, 8 or 9, one of the three outfielders.
    g.BallLocation = g.play.FielderPosition = Draw(p, 3) + 6;
    BeginLineDriveDescription(p);
    PickBaseHitPhrase(p);
  } else if (r <= 70) {
    TimeOutPopUp(p);
  } else {
    DescribeSwingOrBunt(p);
    // The two digits name the gap between two fielders, 8 and 9 or 7 and 8. The center fielder
    // borders both, so he is the fielder either way.
    g.BallLocation = Draw(p, 2) == 1 ? 89 : 78;
    g.play.FielderPosition = 8;
    g.HitDepth = "L+";
    BeginFlyBallDescription(p);
    AppendPhraseLine(p, 54, "it's got a chance to go");
    AppendPhraseLine(p, 44, "gone!");
  }
  // All three branches must reach these lines. A branch that returned early would leave the play
  // standing in the narration.
  AppendTextLine(p, "...");
  AppendPhraseLine(p, 298, "wait a minute");
  AppendPhraseLine(p, 349, "time had been called!");
}

void NarrateCatcherDinged(Program& p) {
  GameState& g = GameOf(p);
  g.ScoringSummaryText.clear();
  // With no play logged there is no current entry to clear, so the count is tested first.
  if (g.PlayLogCount > 0) CurrentPlayLogEntry(g).LogText.clear();
  // The name is read from the picker, so it must already be the catcher's when this is called.
  const std::string& catcher = g.picker.OtherFielderName;
  int k = Draw(p, 10);
  if (k <= 3) AppendTextLine(p, g.BatterName + " fouled it off the mask of " + catcher);
  else if (k <= 5) AppendTextLine(p, "back off the mask of " + catcher);
  else AppendTextLine(p, "off the mask of " + catcher);
  AppendTextLine(p, "foul ball");
  // The sound goes on the line just appended, so this has to follow "foul ball".
  CurrentLineData(p).LineFieldSound = 2;
}

// One delay in 100 is an animal and one in 100 the famous fan, and both return early. The other 98
// build one story: the intruder, sometimes where he runs, the capture and what becomes of him.
void NarrateFieldDelay(Program& p) {
  OpenLine(p);
  int r = Draw(p, 100);
  if (r == 1) {
    int a = Draw(p, 100);
    static const char* kAnimals[] = {"big frog", "snake", "rabbit", "dog", "cat", "mouse"};
    // Rolls of 1 to 6 index the table, so a 3 gives "rabbit". The other 94 rolls give the squirrel
    // and stay clear of the array.
    std::string animal = a <= 6 ? kAnimals[a - 1] : "squirrel";
    SetTextLine(p, "there's a " + animal + " on the field!");
    int position = Draw(p, 9);
    AppendTextLine(p, FielderDisplayName(p, position) + " has it cornered");
    AppendTextLine(p, "he'll let security take care of it from here");
    return;
  }
  if (r == 2) {
    SetTextLine(p, std::string("here comes ") + kFamousFanName + "!");
    int k = Draw(p, 10);
    if (k == 1) AppendTextLine(p, "she's planting one on the 1B ump");
    else if (k == 2) AppendTextLine(p, "she's planting one on the 3B ump");
    else AppendTextLine(p, "she's planting a kiss on " + FielderDisplayName(p, Draw(p, 6)));
    AppendTextLine(p, "..and now she's gone");
    return;
  }
  SetTextLine(p, Draw(p, 10) == 1 ? "wait a minute" : "we'll have a slight delay here");
  int k = Draw(p, 10);
  if (k == 1) AppendTextLine(p, "there's an uninvited guest on the field");
  else if (k == 2) AppendTextLine(p, "there's a spectator on the field");
  else if (k == 3) AppendTextLine(p, "there's a " + HomeCity(p) + " fan on the field");
  else if (k == 4) AppendTextLine(p, "there's a fan on the field");
  else AppendTextLine(p, "there's a fan running loose on the field");
  if (Draw(p, 3) == 1) {
    int w = Draw(p, 10);
    // The two arrays are read in step: a roll of 3 gives fielder 7 and " in left". A new entry
    // needs both arrays and the limit of 5 below changed together.
    static const int kPositions[] = {3, 5, 7, 9, 1};
    static const char* kPlaces[] = {" at 1st", " at 3rd", " in left", " in right", " on the mound"};
    if (w <= 5) AppendTextLine(p, "he's heading for " + FielderDisplayName(p, kPositions[w - 1]) + kPlaces[w - 1]);
    else if (w == 6) AppendTextLine(p, "he's sprinting down line LF line");
    else if (w == 7) AppendTextLine(p, "he's sprinting down line RF line");
    else AppendTextLine(p, "he's sprinting through the outfield");
  }
  int t = Draw(p, 10);
  if (t == 1) AppendTextLine(p, "the " + FieldingCity(p) + " players have tackled him");
  else if (t == 2) AppendTextLine(p, "the " + FieldingCity(p) + " team has him on the ground");
  else AppendTextLine(p, "they've got him");
  if (Draw(p, 10) == 1) AppendTextLine(p, "he'll get a free stay at a " + HomeCity(p) + " hotel");
  else AppendTextLine(p, "and will take him downtown!");
}

void ClearStealState(Program& p) {
  ClearPlayIncidents(p);
  AppendPhraseLine(p, 387, "nothing going");
}

}  // namespace bb
