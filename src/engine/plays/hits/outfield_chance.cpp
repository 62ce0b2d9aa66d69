// The outfield chance ("OF-CHANCE"): a hard liner towards an outfielder. The
// handler charges the at-bat, picks the outfielder by the batter's hand, tells the
// opening of the liner and leaves the catch or the drop to runner advancement
// ("OF-CHANCE-CONTINUE"), resolving it at once when the game is not shown.
#include <string>

#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/game_state.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/narration_tools.h"
#include "program/program.h"

namespace bb {
namespace {

int PickOutfielder(Program& p) {
  GameState& g = GameOf(p);
  // Center field takes draws 46 to 100, or 55 in a hundred. The split moves the rest: with
  // PitcherSplit 1, seven in ten of the first 20 go to right, giving about 6 to left and 39 to
  // right. With 2, seven in ten of the next 25 go to left, giving 37.5 and 7.5.
  int r = Draw(p, 100);
  if (r <= 20) return Draw(p, 10) <= 7 && g.PitcherSplit == 1 ? 9 : 7;
  if (r <= 45) return Draw(p, 10) <= 7 && g.PitcherSplit == 2 ? 7 : 9;
  return 8;
}

int RefineLocation(Program& p, int fielder) {
  // Two times in three the zone stays equal to the fielder's position, and the caller relies on
  // that equality to tell a ball hit straight at him. Otherwise it becomes a two-digit zone beside
  // him: for 7, either 78 or 70.
  if (Draw(p, 3) != 1) return fielder;
  bool other = Draw(p, 2) == 1;
  if (fielder == 7) return other ? 78 : 70;
  if (fielder == 8) return other ? 89 : 78;
  return other ? 89 : 90;
}

std::string LinerWord(Program& p) {
  // Draws 5 to 7 reach the word table below; the others return earlier.
  int k = Draw(p, 10);
  if (k <= 2) return "lined";
  if (k <= 4) return PhraseText(p, 370, "it's drilled");
  if (k >= 8) return PhraseText(p, 40, "line drive");
  static const char* kWords[] = {"hard line drive", "it's roped hard", "line shot", "there's a shot", "it's ripped",
                                 "it's lashed", "it's drilled", "it's a rifle shot", "it's a bullet", "it's a screamer",
                                 "hard smash", "hard liner", "laced", "lashed"};
  // The table holds 14 entries and the draw goes to 20, so 15 to 20 fall back to "lined". The
  // limit of 14 must change along with the table.
  int w = Draw(p, 20);
  return w <= 14 ? kWords[w - 1] : "lined";
}

// The sentence about the batter hitting the liner.
void BatterLinesIt(Program& p) {
  GameState& g = GameOf(p);
  const std::string& batter = g.BatterName;
  // "he" is used only once the batter has been named in the narration. The "by" sentences below
  // use the name in either case, as the pronoun would not fit there.
  std::string s = g.play.narration.BatterNamed == 1 ? "he" : batter;
  int k = Draw(p, 10);
  switch (k) {
    case 1: AppendTextLine(p, s + " hits a liner"); break;
    case 2: AppendTextLine(p, s + " lines it"); break;
    case 3: AppendTextLine(p, "lined by " + batter); break;
    case 4: AppendTextLine(p, "line shot by " + batter); break;
    case 5: AppendTextLine(p, s + " lines one"); break;
    default: AppendTextLine(p, s + " " + PhraseText(p, 256, "hits a line drive")); break;
  }
  // When the narrator favors the batting side, one time in five the sentence is set again with the
  // batter's first name. The wording is drawn afresh, so it need not match the one above.
  if (g.NarratorFavoredSide == g.BattingSide && Draw(p, 5) == 1) {
    std::string f = BatterFirstName(p);
    int j = Draw(p, 10);
    switch (j) {
      case 1: SetTextLine(p, f + " hits a liner"); break;
      case 2: SetTextLine(p, f + " lines it"); break;
      case 3: SetTextLine(p, "lined by " + f); break;
      case 4: SetTextLine(p, f + " hits a line shot"); break;
      case 5: SetTextLine(p, f + " lines one"); break;
      default: SetTextLine(p, f + " " + PhraseText(p, 256, "hits a line drive")); break;
    }
  }
  AppendTextLine(p, LocationWords(p, g.BallLocation));
}

}  // namespace

void ResolveOutfieldChance(Program& p) {
  GameState& g = GameOf(p);
  // Set before anything else, so the check at the end can tell whether the play is still waiting
  // for its catch or drop.
  g.PlayContinuation = "OF-CHANCE-CONTINUE";
  CreditAtBat(p);
  int fielder = PickOutfielder(p);
  g.play.FielderPosition = fielder;
  // The position keeps the outfielder while the location may move to a gap. The order matters, as
  // the zone is worked out from the fielder.
  g.BallLocation = RefineLocation(p, fielder);
  SetFielderName(p, FielderNameOf(p), fielder);
  std::string word = LinerWord(p);
  int k = Draw(p, 10);
  if (k <= 2) {
    BatterLinesIt(p);
  } else if (k <= 5) {
    AppendTextLine(p, word + "..");
    AppendTextLine(p, LocationWords(p, g.BallLocation));
  } else if (k <= 7 && g.BallLocation == fielder) {
    // The ball is told as hit to the fielder only when its zone is his own position. With fielder
    // 8 and zone 78, a draw of 6 or 7 goes to the last branch and names the place instead.
    // FielderNamed records that his name has been used.
    AppendTextLine(p, word + (Draw(p, 10) == 1 ? " towards " : " to ") + FielderNameOf(p));
    g.play.narration.FielderNamed = 1;
  } else {
    AppendTextLine(p, word + " " + LocationWords(p, g.BallLocation));
  }
  DescribeOutfielderCharging(p);
  g.play.PriorResultCode = "OF-CHANCE";
  g.PlayResult = "LO";
  // The sound goes on whatever line is current after the outfielder's charge has been described,
  // so it has to follow that call.
  CurrentLineData(p).LineSoundCue = 60;
  CurrentLineData(p).LineSoundVolume = 0.5;
  // A shown game stops here with the continuation still set. Otherwise the line drive is resolved
  // at once, and only then is the continuation set to "N", so that it is not left pending.
  if (!PlayShown(g) && g.PlayContinuation == "OF-CHANCE-CONTINUE") {
    ResolveOutfieldLineDrive(p);
    g.PlayContinuation = "N";
  }
}

}  // namespace bb
