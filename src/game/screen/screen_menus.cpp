// The game window's menus brought in line with the game now shown: the mound-trip
// count, the lineup views of the display in use, the chalkboard marker shape, the
// zoom targets named after the teams and batters, and the screen-size switch.
#include <string>

#include "engine/session/game_inputs.h"
#include "game/game_menus.h"
#include "game/game_preferences.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_tools.h"
#include "program/settings_state.h"

namespace bb {
namespace {

using screen::Num;

MenuModelEntry* FindIn(std::vector<MenuModelEntry>& entries, const std::string& name, int index) {
  for (MenuModelEntry& e : entries) {
    if (e.name == name && e.index == index) return &e;
    if (MenuModelEntry* inner = FindIn(e.items, name, index)) return inner;
  }
  return nullptr;
}

// The entry, or a throwaway one when the bar has none of that name.
MenuModelEntry& Entry(MenuModel& menus, const std::string& name, int index = -1) {
  MenuModelEntry* e = FindIn(menus.menus, name, index);
  if (e != nullptr) return *e;
  menus.spare = MenuModelEntry{};
  return menus.spare;
}

void MoundTrip(Program& p, MenuModel& menus) {
  const GameState& g = *p.game;
  MenuModelEntry& trip = Entry(menus, "MOUNDTRIPMENU");
  trip.enabled = true;
  const int fs = screen::SideOf(g.FieldingSide);
  if (GameRulesOf(p).MoundVisits != 0 && fs != 0) {
    trip.caption = "Mound Trip (" + Num(g.MoundVisitsLeft[fs]) + ")";
    if (g.MoundVisitsLeft[fs] == 0) trip.enabled = false;
  } else {
    trip.caption = "Mound Trip";
  }
}

void LineupViews(Program& p, MenuModel& menus) {
  const bool full = screen::FullScreenDisplay(p);
  for (int item = 7; item <= 10; ++item) Entry(menus, "LineupMenu", item).enabled = full;
  for (int item = 1; item <= 6; ++item) Entry(menus, "LineupMenu", item).enabled = true;
}

// The two marker shapes exclude each other: both set keeps the circle, neither
// set takes the circle. The change stays in memory until the next save.
void MarkerShapes(Program& p, MenuModel& menus) {
  SettingsRecord& r = p.settings->record;
  const bool circle = r.Get(setting::ChalkboardIconCircle) == 1, square = r.Get(setting::ChalkboardIconSquare) == 1;
  if (circle && square) r.Set(setting::ChalkboardIconSquare, static_cast<std::uint8_t>(0));
  if (!circle && !square) r.Set(setting::ChalkboardIconCircle, static_cast<std::uint8_t>(1));
  Entry(menus, "DisplayChalkboardLabelsMenu", 1).checked = r.Get(setting::ChalkboardIconStyle) != 0;
  Entry(menus, "DisplayChalkboardLabelsMenu", 6).checked = r.Get(setting::ChalkboardIconCircle) == 1;
  Entry(menus, "DisplayChalkboardLabelsMenu", 7).checked = r.Get(setting::ChalkboardIconSquare) == 1;
  for (int item = 1; item <= 7; ++item) Entry(menus, "DisplayChalkboardLabelsMenu", item).enabled = true;
}

void ZoomTargets(Program& p, MenuModel& menus) {
  const GameState& g = *p.game;
  std::string city[3];
  for (int side = 1; side <= 2; ++side) city[side] = Trim(screen::TeamRecordOf(p, side).TeamCity);
  Entry(menus, "QuickZoomInning", 10).caption = city[1] + " Batting";
  Entry(menus, "QuickZoomInning", 11).caption = city[2] + " Batting";
  Entry(menus, "QuickZoomInning", 12).caption = city[1] + " Runner In Scoring Position";
  Entry(menus, "QuickZoomInning", 13).caption = city[2] + " Runner In Scoring Position";
  for (int item = 10; item <= 13; ++item) Entry(menus, "QuickZoomInning", item).enabled = true;
  for (int side = 1; side <= 2; ++side) {
    for (int place = 1; place <= 9; ++place) {
      MenuModelEntry& e = Entry(menus, "QuickZoomInning", 9 * side + place + 4);
      const PlayerRecord* r = screen::PlayerOf(p, side, g.BattingOrder[side][static_cast<std::size_t>(place)]);
      e.caption = "At Bat: " + city[side] + screen::Str(place) + " - " +
                  (r != nullptr ? Trim(r->FirstName) + " " + Trim(r->LastName) : std::string(99, '-'));
      // A batter's turn can still come only before the last inning.
      e.enabled = g.Inning < 9;
    }
  }
  for (int inning = 1; inning <= 8; ++inning) Entry(menus, "QuickZoomInning", inning).enabled = inning >= g.Inning;
  Entry(menus, "QuickZoomInning", 9).enabled = true;
}

// A score margin stored above 1 is taken as off (and saved so with the next save).
void ScoreMarginStops(Program& p, MenuModel& menus) {
  SettingsRecord& r = p.settings->record;
  for (std::size_t k = 0; k < setting::ZoomPauseScoreWithin.count; ++k) {
    if (Get(r, setting::ZoomPauseScoreWithin, k) > 1) Set(r, setting::ZoomPauseScoreWithin, k, 0);
    Entry(menus, "PauseOptionMenu", static_cast<int>(k) + 3).checked = Get(r, setting::ZoomPauseScoreWithin, k) == 1;
  }
}

}  // namespace

void ApplyGameToMenus(Program& p, MenuModel& menus) {
  const GameState& g = *p.game;
  const bool client = p.session.InternetClientFlag == "Y";
  MoundTrip(p, menus);
  LineupViews(p, menus);
  MarkerShapes(p, menus);
  ZoomTargets(p, menus);
  ScoreMarginStops(p, menus);
  // The full-screen lineup choice belongs to the full-screen display only.
  Entry(menus, "LineupDisplayMain").enabled = screen::FullScreenDisplay(p);
  MenuModelEntry& pitchMode = Entry(menus, "PitchByPitchMenu");
  pitchMode.caption = "Pitch-By-Pitch Mode";
  pitchMode.checked = g.PitchByPitchMode != 0;
  pitchMode.enabled = client ? g.PitchByPitchMode == 1 : true;
  MenuModelEntry& size = Entry(menus, "QuickScreenSizeMenu");
  size.caption = screen::FullScreenDisplay(p) ? "Switch to 3/4 Screen" : "Switch to Full Screen";
  size.enabled = true;
  if (client || p.session.InternetHostFlag == "Y") {
    Entry(menus, "QuickZoomMenu").enabled = false;
    Entry(menus, "ZoomOptionsMenu").enabled = false;
  }
}

}  // namespace bb
