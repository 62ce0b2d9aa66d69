// The contrast check over a window's display list: every shown text that has a
// background of its own (an opaque label, or a filled shape that holds it) must read
// on it at the least contrast.
#pragma once

#include <string>
#include <vector>

#include "game/display_list.h"
#include "platform/desktop/colour_contrast.h"

namespace bb::test {

// The captions of the shown texts that cannot be read on their background.
inline std::vector<std::string> UnreadableTexts(const DisplayList& list) {
  std::vector<std::string> out;
  for (const DisplayItem* item : list.PaintOrder()) {
    if (item->kind != ItemKind::Text || !list.Shown(*item)) continue;
    if (item->caption.find_first_not_of(' ') == std::string::npos) continue;
    std::int32_t back = -1;
    if (item->backOpaque) {
      back = item->backColor;
    } else if (!item->parent.name.empty()) {
      const DisplayItem* holder = list.Find(item->parent.name, item->parent.index);
      if (holder != nullptr && holder->kind == ItemKind::Shape && holder->filled) back = holder->backColor;
    }
    if (back >= 0 && ColourContrast(back, item->foreColor) < kReadableContrast) out.push_back(item->caption);
  }
  return out;
}

}  // namespace bb::test
