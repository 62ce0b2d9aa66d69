#include "game/game_screen_model.h"

#include <algorithm>
#include <cmath>

namespace bb {

int FixedPitchMeasure::WidthTwips(const std::string& text, const FontSpec& font) const {
  return static_cast<int>(std::lround(static_cast<double>(text.size()) * font.points * 0.6 * kTwipsPerPoint));
}

int FixedPitchMeasure::HeightTwips(const FontSpec& font) const {
  return static_cast<int>(std::lround(font.points * 1.2 * kTwipsPerPoint));
}

GameScreenModel::GameScreenModel() : measure_(std::make_unique<FixedPitchMeasure>()) {}

GameScreenModel::GameScreenModel(std::unique_ptr<TextMeasure> measure) : measure_(std::move(measure)) {
  if (!measure_) measure_ = std::make_unique<FixedPitchMeasure>();
}

void GameScreenModel::SetCanvas(int widthTwips, int heightTwips) {
  w_ = std::max(1, widthTwips);
  h_ = std::max(1, heightTwips);
  Touch();
}

DisplayItem& GameScreenModel::Item(const std::string& name, int index, ItemKind kind) {
  Touch();
  auto [it, inserted] = items_.try_emplace(ItemId{name, index});
  if (inserted) {
    it->second.id = it->first;
    it->second.kind = kind;
    it->second.order = created_++;
  }
  return it->second;
}

const DisplayItem* GameScreenModel::Find(const std::string& name, int index) const {
  auto it = items_.find(ItemId{name, index});
  return it == items_.end() ? nullptr : &it->second;
}

DisplayItem* GameScreenModel::Find(const std::string& name, int index) {
  auto it = items_.find(ItemId{name, index});
  if (it == items_.end()) return nullptr;
  Touch();
  return &it->second;
}

void GameScreenModel::SetCaption(DisplayItem& item, const std::string& caption) {
  item.caption = caption;
  if (item.autoSize) AutoSize(item);
  Touch();
}

void GameScreenModel::AutoSize(DisplayItem& item) {
  item.rect.width = measure_->WidthTwips(item.caption, item.font);
  item.rect.height = measure_->HeightTwips(item.font);
  Touch();
}

std::vector<const DisplayItem*> GameScreenModel::PaintOrder() const {
  std::vector<const DisplayItem*> out;
  out.reserve(items_.size());
  for (const auto& [id, item] : items_) out.push_back(&item);
  std::sort(out.begin(), out.end(), [](const DisplayItem* a, const DisplayItem* b) {
    return a->z != b->z ? a->z < b->z : a->order < b->order;
  });
  return out;
}

const DisplayItem* GameScreenModel::HitTest(int x, int y) const {
  std::vector<const DisplayItem*> order = PaintOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const DisplayItem* item = *it;
    if (!item->visible || item->kind == ItemKind::Control) continue;
    if (item->rect.Contains(x, y)) return item;
  }
  return nullptr;
}

}  // namespace bb
