// The stat box layout window opened as a user opens it: the main window's game
// preferences, then their "Batter/Pitcher Stat Box Layouts" button. With
// BB_SCREENSHOT_DIR set the window is saved.
#include "game/start/stat_box_layout_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "game/game_preferences.h"
#include "platform/bytes/bytes.h"
#include "game/screen/screen_settings.h"
#include "game/start/game_preferences_dialog.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "roster/draft/draft_menu_open.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Follows one edit through the real windows and then reads the settings record, so it covers the
// wiring between controls and record as well as the layout rules.
TEST(StatBoxLayoutWindow, FromTheGamePreferencesButton) {
  test::TestProgram t;
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  test::WriteFixtureLeague(p, 2);
  t.SaveSettingsForThisLeague();
  BuildStatLabels(p);
  SettingsRecord& r = p.settings->record;
  // The preferences' own tip, then the layout's on its first "Save" of the edition.
  t.prompts().ExpectMessage("may be edited by clicking 'Batter/Pitcher Stat Box Layouts'");
  t.prompts().ExpectMessage("This screen is accessible via the game setup screen.");
  // The queued lambda below returns quietly if the layout window is not up. This flag makes the
  // test fail in that case instead of passing with its checks skipped.
  bool layoutSeen = false;
  const bool opened = test::OpenFromMainMenu<GamePreferencesDialog>(p, MenuCommand::GamePreferences, [&](GamePreferencesDialog* prefs) {
    QApplication::processEvents();
    auto* button = prefs->findChild<QPushButton*>("StatBoxLayoutsCommand");
    // A fatal assertion inside a lambda returns from that lambda only; the checks after the outer
    // call still run.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Batter/Pitcher Stat Box Layouts");
    // Set after the preferences are open but before the layout window is, so the "20" found in its
    // font list shows that the window reads the record as it opens.
    Set(r, setting::StatBoxFontPoints, 0, 20);
    // Queued before the click because the click brings up a modal window; the lambda then runs
    // from the event loop with that window active. It must finish by closing the window through
    // "Save".
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<ZTBatterPitcherDisplay*>(QApplication::activeModalWidget());
      if (w == nullptr) return;
      layoutSeen = true;
      QApplication::processEvents();
      EXPECT_EQ(w->windowTitle(), "Batter/Pitcher Display");
      EXPECT_LE(w->frameGeometry().width(), 1280);
      EXPECT_LE(w->frameGeometry().height(), 800);
      EXPECT_EQ(w->ColumnLabel(false, 1)->text(), "Avg ");
      EXPECT_EQ(w->FontSizeList(0)->currentText(), "20");
      // A click on the fifth pitcher column opens its list under it; "K" goes in.
      QTest::mouseClick(w->ColumnLabel(true, 5), Qt::LeftButton);
      QListWidget* list = w->ColumnList(true);
      EXPECT_TRUE(list->isVisible());
      // A widget's y is relative to its parent, so the label's corner is mapped into window
      // coordinates before the two are compared.
      EXPECT_GE(list->y(), w->ColumnLabel(true, 5)->mapTo(w, QPoint(0, 0)).y());
      test::SaveScreenshot(w, "stat_box_layout.png");
      const auto found = list->findItems("K", Qt::MatchExactly);
      // Stops here if "K" is missing or listed twice, since found[0] is used next.
      ASSERT_EQ(found.size(), 1);
      const QRect at = list->visualItemRect(found[0]);
      // Item rectangles are in viewport coordinates, and an item view takes its mouse events
      // there, so the click goes to the viewport and not to the list itself.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
      EXPECT_FALSE(list->isVisible());
      // After a pick the label shows the bare code, without the trailing blank seen in "Avg "
      // above.
      EXPECT_EQ(w->ColumnLabel(true, 5)->text(), "K");
      w->FontSizeList(1)->setCurrentIndex(0);
      w->InsetPhotoCheck(1)->setChecked(false);
      w->SizeList()->setCurrentIndex(4);
      w->SaveButton()->click();
    });
    button->click();
    prefs->close();
  });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(layoutSeen);
  EXPECT_EQ(Trim(r.Get(setting::PitcherStatColumns, 5)), "K");
  // Index 0 chosen in the window is stored as 5 points, while the size index 4 is stored
  // unchanged.
  EXPECT_EQ(Get(r, setting::StatBoxFontPoints, 1), 5);
  EXPECT_EQ(Get(r, setting::StatBoxInsetPhoto, 1), 0);
  EXPECT_EQ(r.Get(setting::StatBoxSize), 4);
  EXPECT_EQ(r.Get(setting::LayoutTipEdition), p.session.EditionYear);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// Size, font and photo choices stay in the controls until "Save", so closing from the title bar
// drops them.
TEST(StatBoxLayoutWindow, ATitleBarCloseKeepsNoSizeFontOrPhotoChange) {
  test::TestProgram t;
  Program& p = t.p();
  BuildStatLabels(p);
  SettingsRecord& r = p.settings->record;
  r.Set(setting::StatBoxSize, 1);
  ZTBatterPitcherDisplay w(p);
  w.show();
  QApplication::processEvents();
  w.SizeList()->setCurrentIndex(3);
  w.FontSizeList(0)->setCurrentIndex(10);
  // Toggled instead of set to a fixed value, so the control changes whatever its starting state
  // was.
  w.InsetPhotoCheck(0)->setChecked(!w.InsetPhotoCheck(0)->isChecked());
  const std::uint8_t font = Get(r, setting::StatBoxFontPoints, 0), photo = Get(r, setting::StatBoxInsetPhoto, 0);
  // During a game the title bar's close is refused with a beep.
  p.session.GameInProgress = "Y";
  // QWidget::close returns false when the close event is ignored, and the window then stays
  // visible.
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(t.prompts().Beeps(), 1);
  p.session.GameInProgress = "N";
  EXPECT_TRUE(w.close());
  EXPECT_EQ(r.Get(setting::StatBoxSize), 1);
  EXPECT_EQ(Get(r, setting::StatBoxFontPoints, 0), font);
  EXPECT_EQ(Get(r, setting::StatBoxInsetPhoto, 0), photo);
}

}  // namespace
}  // namespace bb
