// The web-site window opened from the main window's Reports > League > Create Website
// on a fixture league: it fits the screen, builds the site its boxes and list ask for,
// tells the person it is finished and keeps the choices for its next showing. With
// BB_SCREENSHOT_DIR set a picture of it is saved there.
#include "reports/website/website_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "support/modal_window_steps.h"
#include "website_fixture.h"

namespace bb {
namespace {

void Open(MainWindow& main, const std::function<void(ZTCREATEWEBSITE&)>& steps) {
  bool seen = false;
  test::WhenModalShown<ZTCREATEWEBSITE>([&](ZTCREATEWEBSITE& w) {
    seen = true;
    steps(w);
    if (w.isVisible()) w.hide();
  });
  QAction* action = main.Action(MenuCommand::CreateWebsite);
  ASSERT_NE(action, nullptr);
  action->trigger();
  EXPECT_TRUE(seen);
}

TEST(WebsiteWindow, BuildsTheChosenPagesFromTheReportsMenuAndKeepsItsChoices) {
  test::WebsiteLeague L;
  Program& p = L.p();
  L.Played(1, 2, 5, 3, "Town1 beats Town2", {"line"});
  L.t.prompts().ExpectMessage("Website finished!");
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  Open(main, [&](ZTCREATEWEBSITE& w) {
    EXPECT_EQ(w.windowTitle(), "Create Website");
    EXPECT_LE(w.width(), 1280);
    EXPECT_LE(w.height(), 800);
    ASSERT_EQ(w.GameList()->count(), 7);
    EXPECT_EQ(w.GameList()->currentText(), "None");
    test::ChildNamed<QCheckBox>(&w, "TeamPagesCheck")->setChecked(true);
    test::ChildNamed<QCheckBox>(&w, "RecordsCheck")->setChecked(true);
    w.GameList()->setCurrentIndex(1);
    test::SaveShot(&w, "create-website.png");
    w.BuildCommand()->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.ProgressLine()->text(), "Website finished!");
  });
  const std::set<std::string> files = L.SiteFiles();
  for (const char* name : {"index.htm", "Records.htm", "teampage1.htm", "box1.htm"}) EXPECT_TRUE(files.count(name)) << name;
  EXPECT_FALSE(files.count("allstar.htm"));
  Open(main, [&](ZTCREATEWEBSITE& w) {
    EXPECT_TRUE(test::ChildNamed<QCheckBox>(&w, "TeamPagesCheck")->isChecked());
    EXPECT_EQ(w.GameList()->currentText(), "Last 10");
  });
}

}  // namespace
}  // namespace bb
