// What the quick windows of a game show, filled by the engine and read by the
// windows: the bullpen grids and the key batter's panel of the quick bullpen, the
// bench of the quick pinch runner window, the substitutes of the quick fielder
// window, and the base coach's question. Grids are text grids in the windows' own
// column order and sort.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "records/settings/settings_record.h"

namespace bb {

struct Program;

// ---- Quick bullpen.
struct BullpenRequest {
  int side = 0;           // whose bullpen
  int keyBatter = 0;      // the other side's batter the relievers are measured against
  bool showStarters = false;  // "Display Starters (sp)"
  int display = 0;        // MatchupAnalysisDisplay: 0 "Play%", 1 "Averages"
  bool analysisOn = true; // the league's "Bullpen and Pinch Hitter Screens"
  int gridWidth = 19500;  // twips
};
struct BullpenView {
  std::array<TextGrid, 3> grid;             // [1] left-handed, [2] right-handed
  std::array<std::vector<int>, 3> relief;   // roster indexes listed, in the order found
};
// Also sets the game pitch count of a listed-side pitcher who has not pitched today
// to 0, as the bullpen always has.
BullpenView DisplayBullpen(Program& p, const BullpenRequest& request);

struct KeyBatterView {
  TextGrid splits;   // "vs Lefty", "vs Righty", "Total"
  TextGrid chances;  // one header row and one value row
  std::string frameCaption, vsPitcherLabel, vsBatterLabel;
};
KeyBatterView DisplayKeyBatter(Program& p, const BullpenRequest& request, int windowWidth);

// The current pitcher's condition ("Mercer appears tired"), drawn from the
// presentation's generator.
std::string FatiguePhrase(Program& p, int side);

// ---- Quick pinch runner.
struct PinchRunnerView {
  TextGrid grid;
  std::vector<int> runners;  // roster indexes by grid row 1..n
};
PinchRunnerView DisplayPinchRunners(Program& p, int side, bool includePitchers, int gridWidth = 6000);

// ---- Quick fielder.
struct QuickBenchView {
  std::string positionLabel, fielderLabel;
  std::vector<std::string> entries;  // the list's lines
  std::vector<int> players;          // roster index of each line
  int substituteBattingPlace = 0;
};
QuickBenchView DisplayQuickBench(Program& p, int position, bool showAll);

// ---- Base coach.
struct BaseCoachInputs {
  int side = 0;                 // the deciding side
  std::string question, prompt; // the question with its chance, the play so far
  int runner = 0;               // the batting side's runner
  int fielderPosition = 0;      // 1..9 of the fielding side
  double doublePlayChance = -99;
  std::string priorResult;      // "OF-CHANCE", "IF-CHANCE" matter
  int windowLeft = 0, windowTop = 0;    // remembered position (twips)
  int gameWidth = 0, gameHeight = 0;    // the game window (twips)
};
struct LabelText {
  std::string text;
  bool visible = false;
};
struct BaseCoachView {
  LabelText hit, arm, runner, question, manager, clock, doublePlay;
  std::string doublePlayTip;
  bool internetShown = false, internetGreen = false;
  int left = 0, top = 0;
  int clockSeconds = 0;
  // The runner labels on the field, bases 1..3 (index 0 unused), and the hold mark.
  std::array<LabelText, 4> baseRunner;
  bool holdShown = false;
  // The deciding team's manager photo and logo; empty when the file is missing or
  // fails the picture test, and the window then hides the image.
  std::string coachPhoto, teamLogo;
};
BaseCoachView SetBaseCoach(Program& p, const BaseCoachInputs& in);

}  // namespace bb

namespace bb {

class GameScreenModel;

// While the base coach's question is open the game screen's runner labels show
// what `SetBaseCoach` worked out: the runner's name (and rating) at each occupied
// base in the batting side's colours, the hold mark at first.
void ShowBaseCoachRunnerLabels(Program& p, GameScreenModel& m, const BaseCoachView& v);

}  // namespace bb

namespace bb {

// ---- Quick pinch hitter.
struct PinchHitterRequest {
  int keyPitcher = 0;       // the fielding side's pitcher the hitters are measured against
  int display = 0;          // MatchupAnalysisDisplay
  bool analysisOn = true;   // the league's "Bullpen and Pinch Hitter Screens"
  bool includePitchers = false;
  int windowWidth = 16635;  // twips
  int gridWidth = 15765;    // twips of each bench grid
};
struct BatterPanelView {
  TextGrid splits, chances;
  std::string frameCaption, vsKeyPitcherLabel;
};
// The batting side's batter due up, measured against the key pitcher.
BatterPanelView DisplayBatter(Program& p, const PinchHitterRequest& request);
struct PinchHitterView {
  std::array<TextGrid, 4> grid;                 // [1] left-handed, [2] right-handed, [3] switch hitters
  std::array<std::vector<int>, 4> candidates;   // roster indexes by grid, in roster order
};
PinchHitterView DisplayPinchHitters(Program& p, const PinchHitterRequest& request);

// The fielding side's pitchers the hitters may be measured against: line 0 the
// current pitcher (">L Mercer          3.46"), then the relievers in roster order.
struct PinchBullpenView {
  std::vector<std::string> lines;
  std::vector<int> pitchers;  // roster index by line
};
PinchBullpenView PinchHitterBullpen(Program& p);
// The key pitcher's splits against left- and right-handed batters, in the fielding
// team's colours, and the frame's caption ("Pat Vance (R)").
struct PitcherGridView {
  TextGrid grid;
  std::string frameCaption;
};
PitcherGridView DisplayPitcherGrid(Program& p, int keyPitcher, int gridWidth = 6000);

}  // namespace bb

namespace bb {

// The quick bullpen's "Bench": the other side's players who could bat against this
// bullpen, by last and first name ("R Kendall         SS-2B").
struct BullpenBenchView {
  std::string label;  // " Boston Bench"
  std::uint32_t foreColor = 0, backColor = 0xFFFFFF;
  std::vector<std::string> lines;
  std::vector<int> players;  // roster index by line
};
BullpenBenchView DisplayBenchList(Program& p, int bullpenSide);

}  // namespace bb

namespace bb {

// What the quick bullpen sets up each time it is shown for `side`.
struct QuickBullpenActivation {
  std::string caption, pitcherLabel, pitcherSpot, fatigue, gameDate, moundTripCaption;
  bool fatigueShown = false, sitAllEnabled = false, moundTripEnabled = false;
  std::array<std::vector<std::string>, 3> lineups;  // [1], [2]: the batting orders' lines
  int keyBatter = 0;  // the other side's batter due up
};
QuickBullpenActivation ActivateQuickBullpen(Program& p, int side);
namespace setting {
// The edition year for which the quick bullpen's warm-up tip was last told.
inline constexpr I16Field BullpenTipEdition{27994};
}  // namespace setting

// The quick bullpen's tip on warming relievers: told once an edition, and only
// while relievers must warm up; the edition is stored in the settings file at once.
// True when it was told.
bool ShowBullpenTipOnce(Program& p);

}  // namespace bb
