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

namespace bb::test {

// Where a shown label's text is inked across its row, in twips: the blanks at its
// ends print nothing, though they place it.
struct InkedSpan {
  double left = 0, right = 0;
};
inline InkedSpan InkOf(const DisplayList& list, const DisplayItem& item) {
  const TextMeasure& m = list.Measure();
  const std::string& c = item.caption;
  const std::size_t first = c.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = c.find_last_not_of(' ');
  const double whole = m.WidthTwips(c, item.font);
  double start = item.rect.left;
  if (item.align == TextAlign::Right) start = item.rect.left + item.rect.width - whole;
  else if (item.align == TextAlign::Center) start = item.rect.left + (item.rect.width - whole) / 2.0;
  const double lead = m.WidthTwips(c.substr(0, first), item.font);
  return {start + lead, start + lead + m.WidthTwips(c.substr(first, last - first + 1), item.font)};
}

// The texts among `items` that run into each other or out of the panel: two shown
// texts of one row (one top, one parent) whose inked spans come nearer than half a
// blank ("A|B"), and a text inked left of 0 or right of `panelWidth` ("A>|").
inline std::vector<std::string> RunTogetherTexts(const DisplayList& list, const std::vector<const DisplayItem*>& items,
                                                 double panelWidth) {
  std::vector<std::string> out;
  std::vector<const DisplayItem*> shown;
  for (const DisplayItem* item : items)
    if (item != nullptr && item->kind == ItemKind::Text && list.Shown(*item) &&
        item->caption.find_first_not_of(' ') != std::string::npos)
      shown.push_back(item);
  const double apart = list.Measure().WidthTwips(" ", FontSpec{}) / 2.0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const InkedSpan a = InkOf(list, *shown[i]);
    if (a.left < 0 || a.right > panelWidth) out.push_back(shown[i]->caption + ">|");
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[j]->rect.top != shown[i]->rect.top || !(shown[j]->parent == shown[i]->parent)) continue;
      const InkedSpan b = InkOf(list, *shown[j]);
      if (a.left < b.right + apart && b.left < a.right + apart) out.push_back(shown[i]->caption + "|" + shown[j]->caption);
    }
  }
  return out;
}

}  // namespace bb::test
