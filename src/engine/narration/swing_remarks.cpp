// The batter's action on the pitch: the swing, or squaring to bunt with the bunt,
// drag-bunt and squeeze calls; and the line on which the bat meets the ball, with
// its sound and animation codes for the presenter.
#include <string>
#include <string_view>

#include "engine/driver/play_driver_state.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/play_narration.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

constexpr int kSwingSound = 1;
constexpr int kHardContactSound = 2;
constexpr int kBuntActionSound = 40;
// Equal to kHardContactSound by number only: this one goes into a line's animation code, not its
// sound.
constexpr int kContactMarker = 2;

// Whether the play's code reads one of the literals, compared in place.
template <std::size_t... N>
bool ResultIn(const ResultCode& code, const char (&... codes)[N]) {
  return ((code == codes) || ...);
}

// One line is added first, then two rare draws may rewrite it. The rarer comes last and so wins
// when both come up.
void TellSwing(Program& p, std::string_view subject) {
  GameState& g = *p.game;
  int v = Roll(p, 10);
  if (v <= 3) AppendJoinedLine(p, subject, " swings..");
  else if (v == 4) AppendJoinedLine(p, subject, " cuts..");
  else AppendJoinedLine(p, subject, " ", PhraseTextView(p, 58, "swings"), "..");
  // Uses the batter's full name even where the subject is "he", since the whole line is replaced.
  if (OneIn(p, 100)) SetJoinedLine(p, g.BatterName, " ", PhraseTextView(p, 397, "swings from his heels"));
  if (OneIn(p, 1000)) {
    const char* action = Roll(p, 10) == 1 ? " hacks at it.." : " rips..";
    SetJoinedLine(p, subject, action);
  }
}

// Takes both forms because the squaring wording may say "he", while the bunt wordings below need
// the name.
void TellBunt(Program& p, std::string_view subject, std::string_view name) {
  GameState& g = *p.game;
  const PlayDriverState& d = g.driver;
  std::string text;
  int v = Roll(p, 10);
  text = subject;
  if (v == 1) text += " squares to bunt";
  else if (v == 2) text += " squares";
  else text.append(" ").append(PhraseTextView(p, 99, "squares to bunt"));
  // Here the squaring text is thrown away for one that names the batter. A "HIT" call gets there
  // without using the one-in-three draw.
  if (d.BuntCall == "HIT" || OneIn(p, 3) || g.BasesOccupied.Empty()) {
    int w = Roll(p, 10);
    text.assign(name).append(w <= 2 ? " tries to bunt" : w == 3 ? " to lay one down" : " to bunt");
    const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
    // A batter who cannot be found counts as not left-handed, so he gets no drag bunt.
    bool leftHanded = batter != nullptr && batter->Bats == 'L';
    int zone = g.BallLocation;
    // The drag bunt is told only when none of the listed results came of the pitch: a
    // left-hander's "HIT" call to zone 3 that ends as "GB" qualifies, while "FOUL" keeps the
    // plainer text.
    if (d.BuntCall == "HIT" && leftHanded && (zone == 2 || zone == 3 || zone == 30) &&
        !ResultIn(g.PlayResult, "BALL", "STRIKE", "WP", "PB", "K", "W", "HBP", "FOUL")) {
      text.assign(name).append(" with the drag bunt");
      if (OneIn(p, 3)) text.assign("drag bunt by ").append(name);
    }
  }
  AppendTextLine(p, text);
  if (SqueezeOnFlag(p)) {
    AppendTextLine(p, Roll(p, 10) <= 7 ? "squeeze play!" : "squeeze is on!");
    // A suicide squeeze rewrites the line just added, so the wording draw above is used up either
    // way.
    if (d.SqueezeCall == "SUICIDE") SetTextLine(p, "suicide squeeze!");
  }
}

// The sound of the action on its last line.
int ActionSound(Program& p) {
  GameState& g = *p.game;
  // A bunt is settled before the hard-contact tests, so it takes none of their draws.
  if (g.BuntOn) return kBuntActionSound;
  const auto& r = g.PlayResult;
  // The tests stop at the first that holds. A line-out to position 8 gets two even chances of the
  // hard sound: its own, then the last test's.
  bool hard = r == "HR" || r == "D" || r == "T" || (r == "FO" && g.HitDepth == "L+") ||
              (r == "GB" && g.BallHardness == "L") || (r == "LO" && OneIn(p, 2)) ||
              (OneIn(p, 2) && g.play.FielderPosition > 6);
  return hard ? kHardContactSound : kSwingSound;
}

}  // namespace

void DescribeSwingOrBunt(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  if (g.PitchApproach == "PITCHOUT" || g.IntentionalWalkOn) return;
  // The line so far, trimmed in place (read before every swing).
  const std::string_view current = TrimmedView(CurrentLine(p));
  // Any text ends with an empty name, so without the first test a nameless batter would count as
  // already named.
  if (!g.BatterName.empty() && current.ends_with(g.BatterName)) n.BatterNamed = 1;
  const std::string_view name = FamiliarBatterName(p, 5);
  const std::string_view subject = n.BatterNamed == 1 ? std::string_view("he") : name;
  // Set only after the subject is chosen, so that this line can still give the name and later
  // wording can use "he".
  n.BatterNamed = 1;
  if (!g.BuntOn) TellSwing(p, subject);
  else TellBunt(p, subject, name);
  const auto& r = g.PlayResult;
  bool strikeout = r == "K" || r == "KE";
  if (!strikeout) NextLineData(p).LineAnimationCode = kContactMarker;
  if (!strikeout && r != "STRIKE") {
    // Must follow the swing or bunt text: the sound belongs on the last line added, the marker on
    // the one after it.
    CurrentLineData(p).LineFieldSound = ActionSound(p);
    const Bases bases = g.BasesOccupied;
    // The infield fly needs a force at third, so first and second or all three bases must be held,
    // with fewer than two out and a fair pop-up. First and third does not qualify.
    if ((bases == Bases{1, 2} || bases == Bases{1, 2, 3}) && (r == "PO" || r == "POE") && g.Outs <= 1 && n.FoulPopUp != 1) {
      n.InfieldFlyCalled = 1;
    }
  }
  n.ContactLine = r == "STRIKE" ? 0 : g.PlayLineCount + 1;
}

}  // namespace bb
