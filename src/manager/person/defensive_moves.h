// The fielding side's moves besides the pitch call, as a person makes them on the
// game window and in the quick bullpen: the infield and outfield depth, holding the
// runner at first, visiting the mound, and sitting the warming relievers down.
// Every check and message is here; the windows only pass the click and whether they
// are locked. Each move returns true when it changed the game.
#pragma once

#include <string>

namespace bb {

struct Program;
struct GameState;

// The next infield alignment: NORMAL, IN-3RD, HALFWAY, CORNERS, IN, GUARD and back
// to NORMAL (anything else goes to NORMAL).
std::string NextInfieldAlignment(const std::string& now);
// The next outfield alignment: NORMAL, IN, NO-DOUBLES and back.
std::string NextOutfieldAlignment(const std::string& now);

// The infield button (or the I key): one step along the cycle while the defence
// calls. Moving the first baseman in (CORNERS, IN) has him play behind the runner,
// GUARD and NORMAL have him hold the runner again.
bool InfieldLabelClicked(Program& p);
// The one-time hint shown before the first click on the infield button of a
// settings file; stores its marker at once.
void ShowInfieldTipOnce(Program& p);
// The outfield button.
bool OutfieldLabelClicked(Program& p, bool locked);
// The "H" label on the field: hold the runner or play behind him. The steal
// chance of the runner on first moves by 15 and stays within 1..99.
bool HoldLabelClicked(Program& p);
// The label's tooltip for the current hold state.
std::string HoldLabelTip(const GameState& g);

// One warm-up step for every warming or ready reliever of both sides. A reliever
// who has taken the steps he needs is ready. Over-warming costs pitches: at the
// counts listed, when his limit is at least `minimumLimit`, the limit (and, when
// `alsoEstimate`, his estimated pitch count) loses 5; `emptyBelow` > 0 empties both
// once the limit falls below it, and `exhaustedAt` > 0 empties both from that count.
struct WarmUpStep {
  int firstPenaltyCount = 7;  // the first count that costs pitches
  int penaltyEvery = 3;       // then every so many steps
  int lastPenaltyCount = 22;
  int minimumLimit = 5;
  bool alsoEstimate = false;
  int emptyBelow = 0;
  int exhaustedAt = 0;
};
// The game menu's rule and the quick bullpen's.
WarmUpStep MenuWarmUpStep();
WarmUpStep BullpenWarmUpStep();
void TakeWarmUpStep(Program& p, const WarmUpStep& rule);

// The game menu's "Mound Trip": never refused for want of league trips, only
// counted down to 0. Shows the pitcher's condition.
bool MenuMoundTrip(Program& p, bool locked);
// The quick bullpen's "Mound Trip" button: refused when the league's trips are
// used up. `pitcherNotice` is the game window's notice about the pitcher (an
// injury and the like), shown instead of the report when not empty.
bool BullpenMoundTrip(Program& p, bool locked, const std::string& pitcherNotice = {});
// Whether the quick bullpen's button may be pressed for `side`'s bullpen.
bool BullpenMoundTripEnabled(Program& p, int side);

// The two reports on the fielding side's pitcher, drawn from the presentation's
// own generator: the menu's ("Mercer looks tired.") and the bullpen's.
std::string MenuMoundTripReport(Program& p, int side);
std::string BullpenMoundTripReport(Program& p, int side);

// "Sit all pitchers currently warming?" for `side`; on Yes every reliever of the
// side stops warming.
bool SitAllWarming(Program& p, int side, bool locked);

}  // namespace bb
