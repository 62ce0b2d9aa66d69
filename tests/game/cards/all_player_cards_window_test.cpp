/*
 * Drives the player cards window through a real game window: a press on the field picture opens
 * it, and clicks sent straight to it change the view, open a player or hide it. Two callbacks
 * stand in for showing the dialog and opening a player, so the test can count and record both. The
 * steps build on one another, since view, visibility and the recorded players carry over from each
 * click to the next.
 */
#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "game/cards/all_player_cards_window.h"
#include "game/field_canvas_widget.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "program/settings_state.h"
#include "records/team_record.h"

namespace bb::test {
namespace {

class SideCardsWindowTest : public ::testing::Test {
 protected:
  SideCardsWindowTest() {
    // Entry 0 is blank because positions count from 1; entry 6, "SS", supplies the shortstop's tag
    // checked below.
    p.settings->tables.PositionAbbreviations = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
    p.settings->tables.PositionNames = {"", "Pitcher", "Catcher", "First Base", "Second Base", "Third Base", "Shortstop",
                                        "Left Field", "Center Field", "Right Field", "Designated Hitter", "Pinch Hitter",
                                        "Pinch Runner"};
    p.settings->record.Set(setting::GenericPhotoIfMissing, static_cast<std::int16_t>(1));
    auto& teams = p.directory->TeamTable;
    teams[1].TeamCity = "Boston";
    teams[1].HomeForeColor = 0xFFFFFF;
    teams[1].HomeBackColor = 0x800000;
    teams[2].TeamCity = "Chicago";
    teams[2].HomeForeColor = 0x000000;
    teams[2].HomeBackColor = 0x00C0FF;
    f.Bat(2, 4, 5);
    g.CurrentBattingPlace[2] = 4;
    g.ZoomMode = 0;
    g.QuickPlayMode = 0;
  }

  // Must stay ahead of p and g: members initialise in declaration order, and both references bind
  // into f.
  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
};

TEST_F(SideCardsWindowTest, TheFieldPictureOpensTheSideAtBatThenTheDefenceAndNameBars) {
  GameWindow window(p);
  window.resize(1280, 760);
  window.Canvas()->resize(1280, 720);
  window.ArrangeScreen();
  RegisterPlayerCardsWindow(p, window);
  ZtPlayerCardsALL& cards = PlayerCardsWindowOf(p, window);
  int shown = 0;
  // show() returns at once, so the press handler finishes and the checks can run while the window
  // is open.
  cards.run = [&shown](QDialog& d) {
    ++shown;
    d.show();
  };
  std::vector<std::pair<int, int>> opened;
  cards.openPlayer = [&opened](int slot, int index) { opened.emplace_back(slot, index); };
  GameScreenModel& m = window.Model();
  DisplayItem& park = m.Item("ParkImage", 0, ItemKind::Picture);
  park.rect = {0, 0, 10000, m.H()};
  park.visible = true;
  // These items could cover the press point and take the hit in place of the park picture.
  for (const char* name : {"ScorePicture", "ControlShape"})
    if (DisplayItem* item = m.Find(name)) item->visible = false;
  // A press on the field, clear of everything drawn over it.
  const int x = park.rect.left + 40, y = m.H() - 40;
  const DisplayItem* under = m.HitTest(x, y);
  ASSERT_NE(under, nullptr);
  ASSERT_EQ(under->id.name, "ParkImage");
  window.PressAt(x, y, 1);
  ASSERT_EQ(shown, 1);
  // Drawn without a caption bar, the window still carries a name of its own.
  EXPECT_EQ(cards.windowTitle(), QStringLiteral("Player Cards"));
  EXPECT_EQ(cards.State().side, 2);
  EXPECT_EQ(cards.State().view, CardView::Lineup);
  // Cards count from 0 and batting places from 1, so card 3 holds place 4.
  EXPECT_EQ(cards.State().index[3], 4);
  EXPECT_EQ(cards.Cards().Item("CardStatLabel", 20 * 3 + 5).caption, "     G  AB   H 2B 3B HR Rbi  BB SB");
  // The window fits a 1280 x 800 screen.
  EXPECT_LE(cards.width(), 1280);
  EXPECT_LE(cards.height(), 800);
  QImage lineup = cards.Canvas()->Render();
  EXPECT_FALSE(lineup.isNull());
  // The result of save is not checked, so an unwritable working directory does not fail the test.
  lineup.save("side_cards_lineup.png");

  cards.Click({"DefenseCommand", 2});
  EXPECT_EQ(cards.State().view, CardView::Defense);
  // Card 1 has no fielder in the defence view.
  EXPECT_FALSE(cards.Cards().Item("CardPicture", 1, ItemKind::Shape).visible);
  EXPECT_EQ(cards.Cards().Item("CardPositionLabel", 7).caption, "SS-0");
  cards.Canvas()->Render().save("side_cards_defense.png");

  cards.Click({"CardPlayerLabel", 7});
  // Card 7 is the shortstop, position 6, here roster index 6 of side 2.
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{2, 6}}));
  // While the other side of an internet game decides, a name bar only beeps.
  DisplayItem& lock = m.Item("ControlShape", 0, ItemKind::Shape);
  lock.visible = true;
  lock.backColor = 0x0000FF;
  const int beeps = f.tp.prompts().Beeps();
  cards.Click({"CardPlayerLabel", 0});
  // Still one entry, from the earlier click: the locked click added none.
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(f.tp.prompts().Beeps(), beeps + 1);
  cards.Click({"CloseCommand", 0});
  EXPECT_FALSE(cards.isVisible());
  // Opened again: the lineup of the side at bat.
  lock.visible = false;
  window.PressAt(x, y, 1);
  EXPECT_EQ(shown, 2);
  // The view was Defense when the window closed, so this proves that opening resets it.
  EXPECT_EQ(cards.State().view, CardView::Lineup);
  EXPECT_EQ(&PlayerCardsWindowOf(p, window), &cards);
}

}  // namespace
}  // namespace bb::test
