/*
 * Keeps named items in a map and works out their sizes, places and painting order on request.
 * Callers get an item through Item or the non-const Find and write to it directly; both raise the
 * version, by which a canvas learns of changes. An item names its container by id, and each query
 * follows that chain afresh, so moving or hiding a container affects its contents at once.
 */
#include "game/display_list.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bb {

int FixedPitchMeasure::WidthTwips(const std::string& text, const FontSpec& font) const {
  // Ten characters at 8 points give 10 * 8 * 0.6 * 20 = 960 twips, or 64 pixels.
  return static_cast<int>(std::lround(static_cast<double>(text.size()) * font.points * 0.6 * kTwipsPerPoint));
}

int FixedPitchMeasure::HeightTwips(const FontSpec& font) const {
  return static_cast<int>(std::lround(font.points * 1.2 * kTwipsPerPoint));
}

DisplayList::DisplayList() : measure_(std::make_unique<FixedPitchMeasure>()) {}

DisplayList::DisplayList(std::unique_ptr<TextMeasure> measure) : measure_(std::move(measure)) {
  if (!measure_) measure_ = std::make_unique<FixedPitchMeasure>();
}

void DisplayList::SetCanvas(int widthTwips, int heightTwips) {
  w_ = std::max(1, widthTwips);
  h_ = std::max(1, heightTwips);
  Touch();
}

DisplayItem& DisplayList::Item(const std::string& name, int index, ItemKind kind) {
  Touch();
  // The kind counts only at creation; a later call with another kind gets the item unchanged.
  // References stay valid because a std::map does not move its elements.
  auto [it, inserted] = items_.try_emplace(ItemId{name, index});
  if (inserted) {
    it->second.id = it->first;
    it->second.kind = kind;
    it->second.order = created_++;
  }
  return it->second;
}

const DisplayItem* DisplayList::Find(const std::string& name, int index) const {
  auto it = items_.find(ItemId{name, index});
  return it == items_.end() ? nullptr : &it->second;
}

DisplayItem* DisplayList::Find(const std::string& name, int index) {
  auto it = items_.find(ItemId{name, index});
  if (it == items_.end()) return nullptr;
  // The caller may write through the pointer, so the lookup itself counts as a change.
  Touch();
  return &it->second;
}

void DisplayList::SetCaption(DisplayItem& item, const std::string& caption) {
  item.caption = caption;
  if (item.autoSize) AutoSize(item);
  Touch();
}

void DisplayList::AutoSize(DisplayItem& item) {
  // A carriage return starts a new line: as wide as the longest, one line high each.
  int width = 0, lines = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t end = item.caption.find('\r', start);
    // "A\rBCD" makes two lines and the width of "BCD"; an empty caption still takes one line's
    // height.
    std::string line = item.caption.substr(start, end == std::string::npos ? std::string::npos : end - start);
    width = std::max(width, measure_->WidthTwips(line, item.font));
    ++lines;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  item.rect.width = width;
  item.rect.height = lines * measure_->HeightTwips(item.font);
  Touch();
}

void DisplayList::SetParent(DisplayItem& item, const std::string& parentName, int parentIndex) {
  if (!parentName.empty() && Find(parentName, parentIndex) == nullptr) Item(parentName, parentIndex, ItemKind::Shape);
  item.parent = ItemId{parentName, parentIndex};
  Touch();
}

namespace {
// Containers nest a few levels at most; a loop in the chain stops here.
constexpr int kMaxNesting = 8;
}  // namespace

TwipRect DisplayList::AbsoluteRect(const DisplayItem& item) const {
  TwipRect r = item.rect;
  const DisplayItem* at = &item;
  for (int depth = 0; depth < kMaxNesting && !at->parent.name.empty(); ++depth) {
    at = Find(at->parent.name, at->parent.index);
    // A container that does not exist ends the chain, and the offsets added so far stand.
    if (at == nullptr) break;
    r.left += at->rect.left;
    r.top += at->rect.top;
  }
  return r;
}

bool DisplayList::Shown(const DisplayItem& item) const {
  const DisplayItem* at = &item;
  // One pass more than in AbsoluteRect, because the first looks at the item itself.
  for (int depth = 0; depth <= kMaxNesting && at != nullptr; ++depth) {
    if (!at->visible) return false;
    if (at->parent.name.empty()) return true;
    at = Find(at->parent.name, at->parent.index);
  }
  return true;
}

std::vector<const DisplayItem*> DisplayList::PaintOrder() const {
  struct Key {
    int z, depth;
  };
  std::map<const DisplayItem*, Key> keys;
  std::vector<const DisplayItem*> out;
  out.reserve(items_.size());
  for (const auto& [id, item] : items_) {
    Key k{item.z, 0};
    const DisplayItem* at = &item;
    for (int depth = 0; depth < kMaxNesting && !at->parent.name.empty(); ++depth) {
      at = Find(at->parent.name, at->parent.index);
      if (at == nullptr) break;
      // An item with z 2 in a container with z 5 sorts as 5, and its depth of 1 puts it after the
      // container.
      k.z = std::max(k.z, at->z);
      ++k.depth;
    }
    keys[&item] = k;
    out.push_back(&item);
  }
  std::sort(out.begin(), out.end(), [&keys](const DisplayItem* a, const DisplayItem* b) {
    const Key& ka = keys[a];
    const Key& kb = keys[b];
    if (ka.z != kb.z) return ka.z < kb.z;
    if (ka.depth != kb.depth) return ka.depth < kb.depth;
    return a->order < b->order;
  });
  return out;
}

const DisplayItem* DisplayList::HitTest(int x, int y) const {
  std::vector<const DisplayItem*> order = PaintOrder();
  // Painting runs from bottom to top, so the reverse order meets the topmost item first.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const DisplayItem* item = *it;
    if (item->kind == ItemKind::Control || !Shown(*item)) continue;
    if (AbsoluteRect(*item).Contains(x, y)) return item;
  }
  return nullptr;
}

}  // namespace bb
