#include "roster/team_editor/team_info_window.h"

#include <fstream>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "app/main_window.h"
#include "platform/bytes/bytes.h"
#include "platform/media/media_port.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/catalog/ballparks.h"
#include "store/team/team_io.h"
#include "platform/files/record_file.h"
#include "support/test_paths.h"
#include "app/window_fit_qt.h"
#include "support/close_box.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

// A small picture of the team's colours, written where the editor lists pictures.
void PutPicture(const fs::path& file, QColor colour) {
  QImage image(120, 120, QImage::Format_RGB32);
  image.fill(colour);
  QPainter painter(&image);
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter, "RIV");
  painter.end();
  image.save(QString::fromStdString(file.string()), "JPG");
}

class TeamInfoWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    test::WriteFixtureLeague(p(), 3);
  }
  // The pictures and a sound, in the media folders the program uses (set now when
  // nothing has set them yet).
  void PutMedia() {
    const fs::path media = t.root() / "media";
    auto folder = [&](fs::path& f, const char* name) {
      if (f.empty()) f = media / name;
      fs::create_directories(f);
      return f;
    };
    PutPicture(folder(p().settings->TeamLogoFolder, "logos") / "otters.jpg", QColor(20, 60, 140));
    PutPicture(folder(p().settings->UniformPictureFolder, "uniforms") / "Logo.jpg", QColor(120, 20, 20));
    std::ofstream(folder(p().settings->SoundsFolder, "sounds") / "win.mp3") << std::string(100, 'x');
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }
  test::TestProgram t;
};

TEST_F(TeamInfoWindowTest, OpensFromTheOrganizeMenuWithSixTabsAndSavesOnOk) {
  // The park catalogue the build makes from the public tables, as the program folder holds it.
  const std::filesystem::path parks = test::ProgramFolder() / kStandardParksFile;
  if (!FileExists(parks)) GTEST_SKIP() << "the park catalogue was not built";
  std::filesystem::copy_file(parks, p().ProgramFile(kStandardParksFile),
                             std::filesystem::copy_options::overwrite_existing);
  LoadBallparks(p());
  MainWindow main(p());
  main.show();
  main.Activate();
  QApplication::processEvents();
  PutMedia();
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<TeamInfoWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    seen = true;
    w->SetMedia(std::make_unique<SilentMediaPort>());
    EXPECT_EQ(w->objectName(), "ZTMODIFYTEAMINFO");
    EXPECT_EQ(w->windowTitle(), "Modify Team Information");
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 800);
    // Its smallest width leaves room for a window manager's borders on a 1280 screen,
    // and for a desktop's fonts, which made it 17 px wider than the offscreen ones.
    EXPECT_LE(w->minimumSizeHint().width(), 1280 - 2 * 4 - 20);
    auto* teams = w->findChild<QListWidget*>("TeamList");
    ASSERT_NE(teams, nullptr);
    EXPECT_TRUE(teams->isEnabled());
    EXPECT_EQ(teams->count(), 3);
    // The park names of the public tables read as they are written (the catalogue
    // holds them in the record code page): "Helú", not a broken character.
    auto* parks = w->findChild<QListWidget*>("PARKLIST");
    ASSERT_NE(parks, nullptr);
    const QList<QListWidgetItem*> mexico = parks->findItems("Alfredo Harp", Qt::MatchStartsWith);
    EXPECT_FALSE(mexico.isEmpty());
    if (!mexico.isEmpty()) {
      EXPECT_TRUE(mexico.front()->text().startsWith(QString::fromUtf8("Alfredo Harp Hel\u00fa"))) << mexico.front()->text().toStdString();
    }
    auto* city = w->findChild<QLineEdit*>("CITYTEXT");
    EXPECT_EQ(city->text().toStdString(), TrimRight(p().directory->TeamTable[static_cast<std::size_t>(w->State().SortedTeams[0])].TeamCity));
    // Assigning the logo from the first tab.
    auto* logos = w->findChild<QListWidget*>("File1");
    ASSERT_EQ(logos->count(), 1);
    logos->setCurrentRow(0);
    w->findChild<QPushButton*>("USELOGOCommand")->click();
    auto* tabs = w->findChild<QTabWidget*>("SSTab1");
    ASSERT_EQ(tabs->count(), 6);
    const char* files[] = {"team_info_logo.png", "team_info_manager.png", "team_info_road.png",
                           "team_info_home.png", "team_info_song.png", "team_info_sounds.png"};
    for (int k = 0; k < 6; ++k) {
      tabs->setCurrentIndex(k);
      QApplication::processEvents();
      Save(w, files[k]);
    }
    w->findChild<QLineEdit*>("NICKNAMETEXT")->setText("Kestrels");
    w->findChild<QPushButton*>("OkCommand")->click();
  });
  main.Action(MenuCommand::TeamInformation)->trigger();
  ASSERT_TRUE(seen);
  const int team = p().working->CurrentTeam;
  p().working->TeamSlot = 1;
  p().working->SlotTeamNumber[1] = team;
  LoadTeam(p());
  EXPECT_EQ(TrimRight(p().directory->TeamTable[static_cast<std::size_t>(team)].TeamNickname), "Kestrels");
  EXPECT_EQ(Trim(p().directory->TeamTable[static_cast<std::size_t>(team)].TeamLogoFile), "otters.jpg");
}

TEST_F(TeamInfoWindowTest, TeamScopeDisablesTheListAndEveryWayOutLeavesAsOkDoes) {
  p().working->CurrentTeam = 2;
  p().working->TeamSlot = 1;
  p().working->SlotTeamNumber[1] = 2;
  LoadTeam(p());
  PutMedia();
  TeamInfoWindow w(p(), false);
  w.SetMedia(std::make_unique<SilentMediaPort>());
  w.show();
  EXPECT_FALSE(w.findChild<QListWidget*>("TeamList")->isEnabled());
  EXPECT_EQ(p().working->CurrentTeam, 2);
  // A reject of the program's own (the dialog's default Escape) is refused with a beep.
  w.reject();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(t.prompts().Beeps(), 1);
  auto* events = w.findChild<QListWidget*>("SoundEffectList");
  ASSERT_EQ(events->count(), 11);
  EXPECT_EQ(events->item(10)->text().toStdString(), "Stadium Vendor 2 of 3");
  auto variants = w.findChildren<QComboBox*>("SoundOptionList");
  ASSERT_EQ(variants.size(), 10);
  EXPECT_EQ(variants[0]->itemText(0).toStdString(), std::string(99, '-'));
  EXPECT_EQ(variants[0]->itemText(1).toStdString(), "win.mp3");
  // Escape and the close box leave as OK does, the window's only way out.
  InstallWindowFitter(*qApp);
  w.findChild<QLineEdit*>("NICKNAMETEXT")->setText("Herons");
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&w, &escape);
  EXPECT_FALSE(w.isVisible());
  LoadTeam(p());
  EXPECT_EQ(TrimRight(p().directory->TeamTable[2].TeamNickname), "Herons");
  w.show();
  QApplication::processEvents();
  test::PressCloseBox(w);
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace bb
