// Small helpers the layout routines share: whole-twip rounding, the preferences,
// the display guards and item placing.
#pragma once

#include <algorithm>
#include <string>

#include "engine/session/game_state.h"
#include "game/game_screen_model.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"

namespace bb::screen {

// A control's place or size takes the nearest whole twip (a half to the even one).
inline int Twips(double x) { return static_cast<int>(RoundHalfEven(x)); }
inline int IntOf(double x) { return static_cast<int>(IntFloor(x)); }

inline const SettingsRecord& Prefs(Program& p) { return p.settings->record; }
inline int Pref(Program& p, U8Field f) { return Prefs(p).Get(f); }
inline int Pref(Program& p, I16Field f) { return Prefs(p).Get(f); }

// Nothing is laid out while a game is zoomed ahead.
inline bool Zoomed(Program& p) { return p.game->ZoomMode != 0; }
inline bool FullScreenDisplay(Program& p) { return Pref(p, setting::PlayCallBoxLayout) == 1; }
// A side's number when it is one (1 or 2), else 0.
inline int SideOf(int side) { return side == 1 || side == 2 ? side : 0; }

inline void MoveTo(DisplayItem& item, double left, double top) {
  item.rect.left = Twips(left);
  item.rect.top = Twips(top);
}
inline void SizeTo(DisplayItem& item, double width, double height) {
  item.rect.width = Twips(width);
  item.rect.height = Twips(height);
}

// A name set beside a spot of the field (the on-deck circle) that a stat box has come
// to cover is moved out beside the box, on the side that faces the field's middle, so
// it is read whole; `follower` (its frame) moves with it.
inline void KeepClearOfStatBoxes(GameScreenModel& m, DisplayItem& label, DisplayItem& follower) {
  constexpr int kGap = 60;
  for (int side : {1, 2}) {
    const DisplayItem* box = m.Find("Picture1", side);
    if (box == nullptr || !m.Shown(*box)) continue;
    const TwipRect b = m.AbsoluteRect(*box), l = m.AbsoluteRect(label);
    if (l.Right() <= b.left || l.left >= b.Right() || l.Bottom() <= b.top || l.top >= b.Bottom()) continue;
    const int shift = b.left + b.Right() < m.W() ? b.Right() + kGap - l.left : b.left - kGap - l.Right();
    label.rect.left += shift;
    follower.rect.left += shift;
  }
}

}  // namespace bb::screen
