// A person's lineup changes on the field and on the bases: where an entering player
// bats (with the double switch), a fielder off the bench or moved over from the
// lineup, a pinch runner, and the refusals of a pinch hitter. Every check and
// message is here; the windows pass the click. Questions go through the prompt
// interface, the batting place of an entering player through the manager port.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bb {

struct Program;

// The batting-place box of an entering player.
struct LineupPlaceButton {
  std::string caption;
  bool enabled = false, bold = false;
};
struct LineupPlaceBoxView {
  std::string caption;      // "Select a lineup location for Smith"
  std::string pitcherSpot;  // "Boston pitcher batting 2nd next inning." or empty
  std::array<LineupPlaceButton, 10> places;  // batting places 1..9
};
// `position` is the one the entering `player` will play (1 a new pitcher);
// `anywhere` is the "Allow Replacements In Any Location" tick; `bullpenShown` that
// the quick bullpen is open (the pitcher's own place may then be chosen).
LineupPlaceBoxView ShowLineupPlaceBox(Program& p, int side, int player, int position, bool anywhere,
                                      bool bullpenShown);
// The label of a pitcher due to bat soon ("... pitcher batting 2nd next inning"),
// empty when he is not among the next three batters or does not bat.
std::string PitcherSpotText(Program& p, int side);
// The label of the pitcher's coming turn: counted from the side's next batter and
// wrapping from place 9 to 1, shown when he is among the next three.
std::string PitcherNextInningText(Program& p, int side);

// A click on place `place` of the box. Returns the chosen place, or -99 while the
// box stays open (a refusal or an answer No). A pinch hitter or runner the person
// agreed to leave in at a fielding position stays there (`leftIn` is set), even
// when the box is closed afterwards.
inline constexpr int kNoLineupPlace = -99;
int ClickLineupPlace(Program& p, int side, int position, int place, bool& leftIn);

// The quick fielder's click on a candidate: `player` becomes the side's fielder at
// `position` (2..9). `inLineup` is the line's "*" mark. The batting place of a bench
// player comes from the manager port. True when the lineup changed.
bool SubstituteFielder(Program& p, int position, int player, bool inLineup);

// The quick pinch runner's opening label for the runner on `base`.
std::string PinchRunnerPrompt(Program& p, int side, int base);
// The quick pinch runner's double-click: `runner` goes in for the batting side's
// runner on `base`, whose batting place is `replacedPlace` (0 when unknown or when
// he left the game hurt). True when the runner changed.
bool SendInPinchRunner(Program& p, int base, int replacedPlace, int runner);

// "Choose Player To Be Removed From Lineup": the lines of batting places 1..9 of
// `side` (" 3 Smith          SS"), and a double-click on line `line` while the
// designated hitter of place `dhPlace` moves into the field. Returns the place the
// pitcher takes, or 99 while the dialog stays open.
inline constexpr int kNoNewPitcherPlace = 99;
std::vector<std::string> NewPitcherPlaceLines(Program& p, int side);
int ChooseNewPitcherPlace(Program& p, int dhPlace, int line);

// The refusals of a pinch hitter for the batting side's batter due up: the very
// first batter of the game, and (with `dhRule`, the game window's batter labels) a
// designated hitter who has not batted while the opposing starter is still the only
// pitcher used. Shows the message and returns false when refused.
bool PinchHitterAllowed(Program& p, bool dhRule);
// Whether the designated hitter at the batting side's `place` must bat (or the
// opposing starter leave) before anyone may bat for him.
bool DhMustBatFirst(Program& p, int place);
inline constexpr const char* kDhMustBatFirst =
    "The DH must bat at least once or the opposing pitcher replaced before replacing the DH!";

}  // namespace bb
