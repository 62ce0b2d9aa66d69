// The game screen as a display list: one item per control of the game window, by
// its name and index ("Dlab2", 3), written by the engine's screen routines in their
// own order and arithmetic and painted by one canvas. Items are kept: an item holds
// its last place, caption and colours until a routine changes them, as a control
// does. Geometry is in twips of the window (15 per pixel); the reference window is
// 14400 x 10800 twips, and sizes scale by s = H / 10800 and u = W / 14400.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/display_list.h"
#include "game/game_menus.h"
#include "platform/numbers/random_source.h"

namespace bb {

struct FieldStage;

// The play-call box's data: the play list (no widget of its own: the keys 1..8 and
// Q choose from it) and the side it was filled for.
struct PlayCallBoxData {
  std::vector<std::string> PlayList;
  bool OffenceCalls = false;  // the list holds the offence's calls
  bool CallPending = false;   // a call was made and its pitch has not been played yet
};

// What the layout works out for the panels that fill the screen afterwards.
struct ScreenLayoutValues {
  int StatColumnsWidth = 50;     // characters of the stat boxes' statistics line
  double PlayCallBoxScale = 1;   // the full-screen play-call box's scale
  double ScreenScale = 1;        // window height / 10800
  int PlayByPlayBoxLines = 10;   // narration lines of the play-by-play box
  int ChalkboardIconWidth = 0;   // the small labels' icon width (the refresh computes it)
  int PlayByPlayRowHeight = 0;   // a play-by-play row's height as laid out (0 before)
  // The inning shown in each inning column of the line score (columns 1..11).
  std::array<int, 17> ScoreboardColumnInning{};
};

// What the whole-screen refresh works out and keeps for the window, the mouse
// handlers and its own next call.
struct ScreenRefreshState {
  int PlayLinesShowing = 0;   // 1 while a refresh is drawing
  int DualMonitorShown = 0;      // 1 while the second-monitor window is to be shown
  int DualMonitorRefreshes = 0;  // redraws after which that window is refreshed
  int BatterBoxSide = 2;      // 1 the left-hand batter's box, 2 the right-hand one
  int BatterBoxLabelLeft = 0;
  int ChalkboardMarkerWidth = 0;
  double ChalkboardMarkerOffsetX = 0, ChalkboardMarkerOffsetY = 0;
  std::string PendingAnnouncement;
  // The bullpen box's rows: the side and roster index of each.
  std::vector<std::pair<int, int>> BullpenRows;
  // The team boxes: which kind each side shows ("LINEUP", "LU", "BENCH",
  // "BULLPEN"), and the roster index shown on each line 1..20.
  std::array<std::string, 3> BoxKind{"", "LINEUP", "LINEUP"};
  std::array<int, 21> TeamBoxLineMap{};
  int OpposingBatterHand = 2, OpposingPitcherHand = 2;
  // The matchup's usage flags as the refresh last set them up.
  int BatterUsagePenaltyFlag = 0, PitcherUsagePenaltyFlag = 0;
  // The anthem was played with this game's introduction (once per game).
  int AnthemPlayed = 0;
};

// While the engine works a play out for the screen, the screen goes on showing the
// situation before the play: the refreshes the play asks for are noted here and
// made once the play's script has been shown (ReleaseScreenHold).
struct ScreenHold {
  bool on = false;
  bool refreshDue = false;         // the whole screen
  bool batterPanelDue = false;     // the batter's panel
  bool fieldingLabelsDue = false;  // the fielding side's lineup labels
  int playBoxDue = -1;             // the play-call box: 1 for a person's call, 0 the computer's
};

// A marker step of the play being shown, worked out as the play was presented:
// when the script reaches it the game has moved on to the next batter already.
struct PlacedMarker {
  bool ball = true;  // the ball marker; else the milestone marker
  // The ball marker: put up (the play's first), the screen's hold after it, and the
  // label and shape as it left them.
  bool placed = false;
  int waitMs = 0;
  DisplayItem label, shape;
  // The milestone marker's texts and the card's subject (slot 0: none).
  std::string banner, card;
  int slot = 0, index = 0;
};

class GameScreenModel : public DisplayList {
 public:
  GameScreenModel();
  explicit GameScreenModel(std::unique_ptr<TextMeasure> measure);

  // The screen's scales: s and u follow the canvas size.
  double s() const { return static_cast<double>(H()) / kReferenceHeight; }
  double u() const { return static_cast<double>(W()) / kReferenceWidth; }

  PlayCallBoxData playCall;
  // The play-by-play list (PBPlist): every line of the game, the plays separated.
  std::vector<std::string> playByPlayList;
  ScreenLayoutValues layout;
  ScreenRefreshState refresh;
  // The window's caption and menu bar as the last refresh left them.
  std::string windowCaption;
  MenuModel menus;
  // Draws made only for the screen (the notes under the batter and the pitcher): the
  // presentation's own generator, so a shown game takes the same draws as a
  // headless one.
  RandomSource rng;
  // The field animation's stage of this screen (made by the first animated play).
  std::shared_ptr<FieldStage> stage;
  ScreenHold hold;
  // The play's marker steps as worked out when it was presented (a step's `number`
  // is its place here, 1-based), and the runner advancement's marker word of the
  // play being worked out (it comes before the play's other markers).
  std::vector<PlacedMarker> placedMarkers;
  std::string raceMarker;
};

}  // namespace bb
