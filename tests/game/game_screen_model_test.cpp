/*
 * Checks that items in the screen model follow their container for position, visibility and
 * stacking. Offsets add up along the chain of parents, hiding a container hides its contents, and
 * hit tests pick the topmost shown item.
 */
#include "game/game_screen_model.h"

#include <gtest/gtest.h>

namespace bb {
namespace {

TEST(GameScreenModel, ContainedItemsTakeTheirContainersPlaceVisibilityAndOrder) {
  GameScreenModel m;
  DisplayItem& child = m.Item("Grid", 1, ItemKind::TextTable);  // made before its container
  child.rect = {10, 20, 100, 50};
  m.SetParent(child, "Picture1", 1);
  // Dereferenced unchecked: naming a parent in SetParent has to create it. References from Item
  // must also survive later insertions, since child is used again below.
  DisplayItem& box = *m.Find("Picture1", 1);
  box.rect = {1000, 2000, 500, 400};
  DisplayItem& inner = m.Item("GridStatImage2024", 1, ItemKind::Picture);
  inner.rect = {5, 5, 30, 30};
  m.SetParent(inner, "Grid", 1);

  EXPECT_EQ(m.AbsoluteRect(child), (TwipRect{1010, 2020, 100, 50}));
  EXPECT_EQ(m.AbsoluteRect(inner), (TwipRect{1015, 2025, 30, 30}));
  EXPECT_EQ(m.HitTest(1016, 2026)->id, (ItemId{"GridStatImage2024", 1}));
  EXPECT_EQ(m.HitTest(1200, 2300)->id, (ItemId{"Picture1", 1}));

  std::vector<ItemId> order;
  for (const DisplayItem* item : m.PaintOrder()) order.push_back(item->id);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], (ItemId{"Picture1", 1}));  // containers first, whatever was made first
  EXPECT_EQ(order[2], (ItemId{"GridStatImage2024", 1}));

  box.visible = false;
  EXPECT_FALSE(m.Shown(child));
  EXPECT_FALSE(m.Shown(inner));
  EXPECT_EQ(m.HitTest(1016, 2026), nullptr);
  box.visible = true;
  child.visible = false;
  EXPECT_TRUE(m.Shown(box));
  EXPECT_FALSE(m.Shown(inner));
}

TEST(GameScreenModel, AContainerAboveTheRestLiftsWhatItHolds) {
  GameScreenModel m;
  DisplayItem& field = m.Item("FieldGrass", 0, ItemKind::Shape);
  field.rect = {0, 0, 1000, 1000};
  field.z = 5;
  DisplayItem& label = m.Item("Dlab", 1, ItemKind::Text);
  label.rect = {0, 0, 50, 50};
  m.SetParent(label, "DlabPicture", 1);
  DisplayItem& box = *m.Find("DlabPicture", 1);
  box.rect = {100, 100, 60, 60};
  box.z = 6;
  // The label's own z is never set; it beats the field's 5 through its container's 6. Its absolute
  // place is 100 to 150, so 110 falls inside.
  EXPECT_EQ(m.HitTest(110, 110)->id, (ItemId{"Dlab", 1}));
}

}  // namespace
}  // namespace bb
