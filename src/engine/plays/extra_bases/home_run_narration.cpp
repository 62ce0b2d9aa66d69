// The call of a home run: the ordinary fly-ball call, the rare ball that bounced
// over the fence, and the call of an announcer rooting for the batting side, whose
// own calls come from the program folder's remarks file.
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/extra_bases/park_remarks.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/team_lookups.h"
#include "program/random_draws.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "store/catalog/announcer_remarks.h"

namespace bb {
namespace {

// Tells a home run as a series of narration lines, with wording picked by random draws, the ball's
// depth and the side the announcer favors. The call that uses the announcer's own rows tries them
// in table order and falls back on the ordinary fly-ball call when no row is both drawn and
// fitting. A ball that bounced over the fence takes a shorter path that ignores depth.
bool RootsForFielders(const GameState& g) { return g.NarratorFavoredSide == g.FieldingSide; }
bool RootsForBatters(const GameState& g) { return g.NarratorFavoredSide == g.BattingSide; }

// One line of a home-run call: "#n text" is phrase entry n (text its default), a
// line beginning "?" is told one time in two.
void TellCallLine(Program& p, const std::string& line) {
  if (!line.empty() && line[0] == '?') {
    if (OneIn(p, 2)) TellCallLine(p, line.substr(1));
    return;
  }
  if (line.size() > 1 && line[0] == '#') {
    std::size_t blank = line.find(' ');
    int entry = 0;
    for (std::size_t i = 1; i < line.size() && i < blank; ++i) {
      // A non-digit before the blank makes the whole line plain text, "#" included; "#12 way back"
      // gives entry 12 with the default "way back".
      if (line[i] < '0' || line[i] > '9') return AppendTextLine(p, line);
      entry = entry * 10 + (line[i] - '0');
      if (entry > kPhraseEntryCount) break;
    }
    AppendPhraseLine(p, entry, blank == std::string::npos ? std::string() : line.substr(blank + 1));
    return;
  }
  AppendTextLine(p, line);
}

// A test the row leaves open passes: an empty city prefix, a TeamBelow of zero, a BasesLoaded
// other than 'Y'. The season range is tested for every row, both ends included; a TeamBelow of 5
// lets in team 4 but not team 5.
bool CallApplies(Program& p, const HomeRunCallRow& call) {
  GameState& g = Game(p);
  int team = SideTeamNumber(p, g.BattingSide);
  if (!call.CityPrefix.empty() && !StartsWith(Trim(TeamCityOf(p, team)), call.CityPrefix)) return false;
  int season = TeamSeasonYearOf(p, team);
  if (season < call.FromSeason || season > call.ToSeason) return false;
  if (call.TeamBelow > 0 && team >= call.TeamBelow) return false;
  return call.BasesLoaded != 'Y' || g.BasesOccupied == Bases{1, 2, 3};
}

}  // namespace

void NarrateFlyBallHomeRun(Program& p) {
  GameState& g = Game(p);
  // Set before the first line is told, since the cue belongs to the line that comes next.
  if (HomeBats(g)) NextLineData(p).LineSoundCue = kLoudCheerCue;
  if (OneIn(p, 10)) {
    g.HitDepth = "L+";
    BeginLineDriveDescription(p);
  } else {
    BeginFlyBallDescription(p);
  }
  if (g.HitDepth != "L++") {
    NamePlayFielder(p);
    bool line = g.BallLocation == 70 || g.BallLocation == 90;
    if (g.PlayResult == "HR" && line && g.HitDepth == "L+" && Roll(p, 100) <= 2) {
      AppendPhraseLine(p, 43, "it's gone if it's fair");
      AppendTextLine(p, "it is");
      AppendTextLine(p, "..");
      AppendTextLine(p, "gone");
      return;
    }
    if (g.play.LeapingPlayFlag == 1) {
      PickLeapPhrase(p);
      if (OneIn(p, 2)) {
        AppendPhraseLine(p, 71, "he can't get it");
        if (RootsForBatters(g)) EndLineWithExclamation(p);
        if (OneIn(p, 10)) {
          // Two draws of one in ten inside a draw of one in two: the fake catch comes in 1 of 200
          // leaps, the ball off the wall in 9 of 200.
          if (OneIn(p, 10)) {
            SetTextLine(p, "and makes the catch!");
            PickHoldOnPhrase(p);
            AppendTextLine(p, Roll(p, 10) <= 3 ? "it's off his glove" : "he couldn't bring it back in");
          } else {
            if (OneIn(p, 2)) AppendTextLine(p, "off the top of the wall");
            else SetTextLine(p, "off the top of the wall");
            if (OneIn(p, 500)) SetTextLine(p, "off his head!");
            AppendTextLine(p, "and over the fence!");
          }
        }
      }
    }
    if (RootsForFielders(g)) AppendTextLine(p, Roll(p, 10) <= 2 ? "outta here" : "gone");
    else AppendPhraseLine(p, 44, "gone!");
    if (g.driver.WallCrashFlag == 1) SetTextLine(p, "Home Run!");
    // Comes last so that the batter's name wins over both the gone line and the wall-crash
    // wording.
    if (RootsForBatters(g) && OneIn(p, 5)) SetTextLine(p, "Home Run for " + g.BatterName + "!");
    return;
  }
  NarrationPlayFlags& n = NarrationOf(p);
  if (OneIn(p, 4) && n.GoingBackSaid == 0 && g.driver.WallCrashFlag != 1) {
    NamePlayFielder(p);
    AppendTextLine(p, n.FielderName + " " + PhraseText(p, 52, "can only watch that one!"));
  }
  AppendTextLine(p, "..");
  TellParkHomeRunRemark(p, "deep");
  if (OneIn(p, 10)) AppendTextLine(p, "way out of here!");
  else AppendPhraseLine(p, 53, "way out of here!");
}

void NarrateBounceHomeRun(Program& p) {
  GameState& g = Game(p);
  BeginLineDriveDescription(p);
  AppendPhraseLine(p, 57, "way back");
  NamePlayFielder(p);
  DescribeOutfielderGoingBack(p);
  AppendTextLine(p, "it bounced over the fence!");
  AppendPhraseLine(p, 44, "gone!");
  if (RootsForBatters(g) && OneIn(p, 5)) SetTextLine(p, "Home Run for " + g.BatterName + "!");
}

void NarrateHomeTeamHomeRunCall(Program& p) {
  GameState& g = Game(p);
  if (HomeBats(g)) NextLineData(p).LineSoundCue = kLoudCheerCue;
  for (const HomeRunCallRow& call : AnnouncerRemarksOf(p).Calls) {
    // The draw comes before the fit test, so a row uses up a draw even when it does not fit. With
    // two fitting rows at one in 4 and one in 2, the first is told 1/4 of the time, the second
    // 3/8, and the ordinary call the remaining 3/8.
    if (!OneIn(p, call.OneIn) || !CallApplies(p, call)) continue;
    BeginFlyBallDescription(p);
    for (const std::string& line : call.Lines) TellCallLine(p, line);
    return;
  }
  NarrateFlyBallHomeRun(p);
}

}  // namespace bb
