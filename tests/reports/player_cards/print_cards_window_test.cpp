// ZTPrintPlayerCards on screen: the roster view's players, the selection buttons,
// the style option that is saved, the statistic-set list back at its first entry on
// every activation, and "Print Cards" with nothing selected.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "program/settings_state.h"
#include "program/working_set.h"
#include "reports/player_cards/print_cards_window.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/modal_window_steps.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::ChildNamed;

int SelectedRows(QListWidget* list) {
  int n = 0;
  for (int row = 0; row < list->count(); ++row) n += list->item(row)->isSelected() ? 1 : 0;
  return n;
}

TEST(PrintCardsWindowTest, SelectionButtonsStyleOptionAndTheEmptySelectionMessage) {
  test::TestProgram tp;
  Program& p = tp.p();
  tp.SaveSettingsForThisLeague();
  test::LoadFixtureTeams(p);
  BuildStatLabels(p);
  p.working->TeamSlot = 1;
  p.working->CurrentTeam = 1;
  PrintCardsWindow window(p, {0, 5, 1, 3});
  window.show();
  EXPECT_EQ(window.objectName(), "ZTPrintPlayerCards");
  EXPECT_EQ(window.windowTitle(), "Print player cards for Riverton");
  auto* list = ChildNamed<QListWidget>(&window, "PlayerList");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "Abbott,Sam");
  EXPECT_EQ(list->item(2)->text(), "Ellery,Sam");
  EXPECT_EQ(SelectedRows(list), 0);
  ChildNamed<QPushButton>(&window, "InvertCommand")->click();
  EXPECT_EQ(SelectedRows(list), 3);
  ChildNamed<QPushButton>(&window, "UnselectCommand")->click();
  EXPECT_EQ(SelectedRows(list), 0);
  list->item(1)->setSelected(true);
  ChildNamed<QPushButton>(&window, "InvertCommand")->click();
  EXPECT_FALSE(list->item(1)->isSelected());
  EXPECT_TRUE(list->item(0)->isSelected());
  ChildNamed<QPushButton>(&window, "SelectAllCommand")->click();
  EXPECT_EQ(SelectedRows(list), 3);
  // The large option is stored at once.
  ChildNamed<QRadioButton>(&window, "CardOption1")->click();
  p.settings->record.Set(setting::CardStyle, 0);
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::CardStyle), 1);
  // Each activation rebuilds the lists: the real statistics again, nothing selected.
  auto* sets = ChildNamed<QComboBox>(&window, "Zlist");
  sets->setCurrentIndex(1);
  window.Activate();
  EXPECT_EQ(sets->currentIndex(), 0);
  EXPECT_EQ(sets->count(), 2);
  EXPECT_EQ(SelectedRows(list), 0);
  EXPECT_TRUE(ChildNamed<QRadioButton>(&window, "CardOption1")->isChecked());
  tp.prompts().ExpectMessage("No players have been selected to print!");
  ChildNamed<QPushButton>(&window, "PrintCommand")->click();
  EXPECT_TRUE(tp.prompts().Failures().empty()) << ::testing::PrintToString(tp.prompts().Failures());
  test::SaveShot(&window, "print-cards-window.png");
  EXPECT_LE(window.width(), 1280);
  EXPECT_LE(window.height(), 800);
}

}  // namespace
}  // namespace bb
