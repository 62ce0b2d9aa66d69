// The database window's tools as the window offers them: the Tools menu's four
// entries (those that write the league off while a game or a run of games holds it),
// the print, CSV and layout buttons, the recent list, and the opening-screen box.
#include "reports/database/player_database_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include "player_database_fixture.h"

namespace bb::test {
namespace {

class DatabaseToolsWindowTest : public PlayerDatabaseFixture {};

// Finds an entry by object name, not by caption; null if the menu has none. The first loop of the
// test asserts that the four exist, so the later calls can use the result directly.
QAction* Entry(QMenu* menu, const char* name) {
  for (QAction* a : menu->actions())
    if (a->objectName() == name) return a;
  return nullptr;
}

TEST_F(DatabaseToolsWindowTest, TheToolsMenuAndItsNeighbours) {
  ZTVIEWDATABASE window(p);
  auto* tools = window.findChild<QPushButton*>("ToolsCommand");
  ASSERT_NE(tools, nullptr);
  QMenu* menu = tools->menu();
  ASSERT_NE(menu, nullptr);
  const std::vector<std::pair<const char*, const char*>> entries = {{"ReleaseMenu", "Release Found Players"},
                                                                    {"DeleteMenu", "Delete Found Players"},
                                                                    {"ExportMenu", "Export Found Players"},
                                                                    {"ImportPlayersMenu", "Import Players"}};
  for (const auto& [name, caption] : entries) {
    QAction* a = Entry(menu, name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->text().toStdString(), caption);
  }
  struct Case {
    const char* inGame;
    const char* autoPlay;
    bool writes;
  };
  // The last case repeats the first: it shows that the entries come back once game and run are
  // over, not just that they start enabled.
  for (const Case c : {Case{"N", "N", true}, Case{"Y", "N", false}, Case{"N", "Y", false}, Case{"N", "N", true}}) {
    p.session.GameInProgress = c.inGame;
    p.session.AutoPlayRunning = c.autoPlay;
    // The menu is not opened here, so the signal Qt sends before showing one is sent by hand,
    // after the session's two flags are set, for the entries to take their state from them.
    emit menu->aboutToShow();
    for (const char* name : {"ReleaseMenu", "DeleteMenu", "ImportPlayersMenu"})
      EXPECT_EQ(Entry(menu, name)->isEnabled(), c.writes) << name << " game " << c.inGame << " auto " << c.autoPlay;
    // Export reads the league and writes to another folder, so it stays enabled while the league
    // is held.
    EXPECT_TRUE(Entry(menu, "ExportMenu")->isEnabled());
  }
  for (const char* name : {"PRINTCommand", "CsvCommand", "PreferencesCommand"}) {
    auto* b = window.findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_TRUE(b->isEnabled()) << name;
  }
  auto* recent = window.findChild<QComboBox*>("RecentList");
  ASSERT_NE(recent, nullptr);
  auto* opening = window.findChild<QCheckBox*>("OpeningCheck");
  ASSERT_NE(opening, nullptr);
  ASSERT_TRUE(opening->isEnabled());
  // A known 0 first, so that the 3 read back can only come from ticking the box; unticking puts 0
  // back.
  p.settings->record.Set(setting::StartUpScreen, std::uint8_t{0});
  opening->setChecked(true);
  EXPECT_EQ(p.settings->record.Get(setting::StartUpScreen), 3);
  opening->setChecked(false);
  EXPECT_EQ(p.settings->record.Get(setting::StartUpScreen), 0);
}

}  // namespace
}  // namespace bb::test
