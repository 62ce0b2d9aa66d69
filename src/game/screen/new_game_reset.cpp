// The game window's blank state before a new game is shown on it: the plain title,
// the park picture over the whole window, and every panel, label, photo and marker
// of the previous game hidden. Controls not named here keep their state until the
// layout or the refresh changes them.
#include "game/game_screen_model.h"
#include "game/screen/screen_panels.h"

namespace bb {

void ResetGameScreenCaption(GameScreenModel& m) {
  m.windowCaption = "Varnix! PC Baseball";
  DisplayItem& park = m.Item("ParkImage", 0, ItemKind::Picture);
  park.rect = TwipRect{0, 0, m.W(), m.H()};
  m.SetCaption(m.Item("PregameText", 0, ItemKind::Text), "");
  // The last game's starters leave the pre-game frame; the new game's are put in it as
  // its introduction is made.
  for (int side = 1; side <= 2; ++side) {
    if (DisplayItem* label = m.Find("PreGamePitcherLabel", side)) label->visible = false;
    if (DisplayItem* image = m.Find("PreGamePitcherImage", side)) image->visible = false;
    if (DisplayItem* logo = m.Find("TeamImage", side + 2)) logo->visible = false;
  }
  m.SetCaption(m.Item("TickerOnOffLabel", 0, ItemKind::Text), " Ticker ");
  struct Hidden {
    const char* name;
    int first, last;
  };
  static constexpr Hidden kHidden[] = {
      {"TickerPicture", 0, 0},     {"TickerOnOffLabel", 0, 0},  {"PlayCallPicture", 0, 0},   {"PitchCountLabel", 0, 0},
      {"PbpPicture", 0, 0},        {"BallMarkerLabel", 0, 0},   {"BallMarkerShape", 0, 0},   {"BatterDayPicture", 0, 0},
      {"MilestoneBanner", 0, 0},   {"ExtraPitcherLabel", 0, 0}, {"HoldLabel", 0, 0},         {"PitcherStatusLabel", 0, 0},
      {"BatterLabel2011", 0, 0},   {"PregameFrame", 0, 0},      {"TeamImage", 1, 2},         {"Picture1", 1, 2},
      {"TeamBox", 1, 2},           {"ScorePicture", 0, 0},      {"BatterImage", 1, 2},       {"ExtraBatterImage", 0, 0},
      {"ExtraPitcherImage", 0, 0}, {"TinyBatterImage", 0, 0},   {"SpectatorPauseCommand", 0, 0}, {"ExtraBatterLabel", 0, 0},
      {"BatterDayHeader", 0, 0},   {"FielderImage", 1, 9},      {"DlabPicture", 1, 9},       {"DlabShape", 1, 9},
      {"Dlab2", 1, 9},             {"RunnerLabelPicture", 1, 3}, {"BatterLabel", 1, 2}};
  for (const Hidden& h : kHidden) {
    for (int i = h.first; i <= h.last; ++i) {
      // A control that was never made has nothing to hide.
      if (DisplayItem* item = m.Find(h.name, i)) item->visible = false;
    }
  }
  m.Touch();
}

}  // namespace bb
