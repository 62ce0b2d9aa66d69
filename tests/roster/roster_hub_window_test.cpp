#include "roster/roster_hub_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/command_bar.h"
#include "app/main_window.h"
#include "game/field_canvas_widget.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "platform/grid/text_grid_model_qt.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/report_state.h"
#include "page/opening_page.h"
#include "program/working_set.h"
#include "reports/database/player_database_window.h"
#include "reports/leaders/leader_board_window.h"
#include "roster/draft/draft_window.h"
#include "roster/roster_window.h"
#include "program/rules_state.h"
#include "records/team_record.h"
#include "store/league/draft_log.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/modal_window_steps.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Save(QWidget* w, const char* name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

template <class T>
T* Shown(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = qobject_cast<T*>(top); w && w->isVisible() && w->objectName() == name) return w;
  return nullptr;
}

void PressAt(QWidget* w, QPoint at, Qt::MouseButton button) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), button, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// The hub asks its one-time tip by a call queued when it is shown; a step queued the same
// way before the hub opened would run ahead of it, so it is queued once more.
void AfterTheHubShows(std::function<void()> step) {
  QTimer::singleShot(0, [step = std::move(step)] { QTimer::singleShot(0, step); });
}

class RosterHubWindowTest : public ::testing::Test {
 protected:
  // A league of the fixture teams in their own colours, with named leagues and divisions.
  void League(const std::vector<int>& teams) {
    test::WriteFixtureLeagueOf(t.p(), teams);
    static const std::int32_t colours[][2] = {{0x1E3A8A, 0xFFFFFF}, {0x0000C0, 0xFFFFFF}, {0x006400, 0xFFFFFF},
                                              {0x00A5FF, 0x000000}, {0x4B0082, 0xFFFFFF}, {0xE0E0E0, 0x800000}};
    int k = 0;
    for (int team : teams) {
      TeamRecord r = ReadTeamRecordFrom(t.p().LeagueFile(kTeamFileName), team);
      r.HomeBackColor = colours[k % 6][0];
      r.HomeForeColor = colours[k % 6][1];
      r.RealWins = static_cast<std::int16_t>(70 + (team * 7) % 25);
      r.RealLosses = static_cast<std::int16_t>(162 - r.RealWins);
      WriteTeamRecordTo(t.p().LeagueFile(kTeamFileName), team, r);
      ++k;
    }
    LeagueRulesRecord& rules = t.p().rules->LeagueRules;
    rules.LeagueNames[0] = "Eastern League";
    rules.LeagueNames[1] = "Western League";
    const char* names[] = {"North", "South", "Coast", "Valley", "Plains", "Desert",
                           "Lakes", "Hills", "Harbor", "Delta", "Canyon", "Island"};
    for (int d = 0; d < 12; ++d) rules.DivisionNames[static_cast<std::size_t>(d)] = names[d];
    SaveLeagueRules(t.p());
    LoadTeamDirectory(t.p());
    t.SaveSettingsForThisLeague();
  }
  // Opens the hub from Organize > Rosters and runs `inHub` while it is up.
  void FromTheMenu(std::function<void(RosterHubWindow&)> inHub) {
    MainWindow main(t.p());
    main.show();
    main.Activate();
    QApplication::processEvents();
    t.prompts().ExpectMessage("You can right-click a team or blank team slot");
    bool ran = false;
    AfterTheHubShows([&] {
      RosterHubWindow* hub = Shown<RosterHubWindow>("ZTRosters2023");
      ASSERT_NE(hub, nullptr);
      inHub(*hub);
      ran = true;
      hub->reject();
    });
    QAction* rosters = main.Action(MenuCommand::Rosters);
    ASSERT_NE(rosters, nullptr);
    EXPECT_TRUE(rosters->isEnabled());
    rosters->trigger();
    EXPECT_TRUE(ran);
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  test::TestProgram t;
};

TEST_F(RosterHubWindowTest, FourDivisionColumnsAndARoster) {
  League({1, 2, 3, 11, 12, 21, 31, 32, 41, 42, 51, 61, 71, 72});
  FromTheMenu([&](RosterHubWindow& hub) {
    EXPECT_EQ(hub.windowTitle(), "Team Rosters");
    EXPECT_LE(hub.width(), 1280);
    EXPECT_LE(hub.height(), 800);
    const TeamHubView& v = hub.View();
    EXPECT_EQ(v.DivisionColumns, 4);
    EXPECT_EQ(v.CaptionFont, "Arial");
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8}) {
      auto* header = hub.findChild<QLineEdit*>(QString("DivLabel%1").arg(k));
      ASSERT_NE(header, nullptr);
      EXPECT_TRUE(header->isVisible()) << k;
      EXPECT_LE(header->geometry().right(), hub.width());
    }
    EXPECT_FALSE(hub.findChild<QLineEdit*>("DivLabel9")->isVisible());
    // Every shown box lies inside the window, under its header.
    for (int box : AllTeamNumbers()) {
      if (!v.Boxes[static_cast<std::size_t>(box)].visible) continue;
      const QPoint c = hub.BoxCentre(box);
      EXPECT_TRUE(hub.rect().contains(c)) << box;
    }
    EXPECT_TRUE(hub.findChild<QPushButton*>("PlayCommand")->isEnabled());
    EXPECT_TRUE(hub.findChild<QPushButton*>("ScheduleCommand")->isEnabled());
    Save(&hub, "roster_hub_four_columns.png");

    // A left press on a box opens that team's roster on "Batters".
    const int box = 1;
    const int team = v.Boxes[box].team;
    bool rosterShown = false;
    QTimer::singleShot(0, [&] {
      RosterWindow* roster = Shown<RosterWindow>("ZTROSTER");
      ASSERT_NE(roster, nullptr);
      rosterShown = true;
      // The caption names the club and its manager.
      EXPECT_TRUE(roster->windowTitle().startsWith(QString::fromStdString(
          std::string(TrimmedView(t.p().directory->TeamTable[static_cast<std::size_t>(team)].TeamCity)) + " Roster")))
          << roster->windowTitle().toStdString();
      EXPECT_LE(roster->width(), 1280);
      EXPECT_LE(roster->height(), 800);
      EXPECT_EQ(roster->Tabs()->tabText(roster->Tabs()->currentIndex()), "Batters");
      EXPECT_EQ(t.p().working->SlotTeamNumber[1], team);
      const RosterGridResult& g = roster->LastGrid();
      EXPECT_TRUE(g.gridShown);
      EXPECT_GT(g.RosterRowCount, 10);
      auto* model = dynamic_cast<TextGridModel*>(roster->Grid()->model());
      ASSERT_NE(model, nullptr);
      EXPECT_EQ(model->Grid().Cell(0, 2), "Batters");
      EXPECT_EQ(model->rowCount(), g.RosterRowCount + 1);
      Save(roster, "roster_window_batters.png");
      roster->reject();
    });
    t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
    PressAt(hub.Canvas(), hub.BoxCentre(box), Qt::LeftButton);
    EXPECT_TRUE(rosterShown);
  });
}

TEST_F(RosterHubWindowTest, PlayersDatabaseAndLeadersBuildTheTablesAndWriteNothing) {
  League({1, 2, 3, 11});
  // A player whose record names team 2 though no roster lists him.
  PlayerRecord loose = ReadPlayerRecord(t.p(), 1);
  loose.PlayerRecordNumber = 0;
  loose.PlayerTeamNumber = 2;
  const std::int16_t looseNumber = AppendPlayerRecord(t.p(), loose);
  // The league as the main window's activation leaves it: its one-time repairs made and,
  // on this first opening of an unplayed season, its free-agent pool appended after the
  // loose record (the fixture's namesakes on several teams, and the loose player himself).
  PrepareOpeningPage(t.p());
  const Bytes before = ReadWholeFile(t.p().LeagueFile(kPlayerFileName));
  const std::int64_t fileRecords = PlayerRecordCount(t.p());
  ASSERT_GT(fileRecords, looseNumber);
  EXPECT_EQ(ReadPlayerRecord(t.p(), fileRecords).PlayerTeamNumber, 99);
  FromTheMenu([&](RosterHubWindow& hub) {
    QMenuBar* bar = hub.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* players = nullptr;
    for (QAction* a : bar->actions())
      if (a->text() == "Players") players = a->menu();
    ASSERT_NE(players, nullptr);
    players->popup(hub.mapToGlobal(QPoint(120, 24)));
    QApplication::processEvents();
    Save(players, "roster_hub_players_menu.png");
    players->close();
    QAction* database = hub.findChild<QAction*>("DatabaseMenu");
    QAction* leaders = hub.findChild<QAction*>("LeadersMenu");
    ASSERT_NE(database, nullptr);
    ASSERT_NE(leaders, nullptr);
    EXPECT_TRUE(database->isEnabled());
    EXPECT_TRUE(leaders->isEnabled());
    // The database window opens over the tables the hub built.
    bool databaseShown = false;
    QTimer::singleShot(50, [&] {
      auto* window = qobject_cast<ZTVIEWDATABASE*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr) << "no player database";
      databaseShown = true;
      EXPECT_GT(window->View().result.grid.Rows(), 1);
      EXPECT_LE(window->height(), 800);
      Save(window, "roster_hub_player_database.png");
      window->reject();
    });
    database->trigger();
    EXPECT_TRUE(databaseShown);
    const auto& table = t.p().working->LeaguePlayerTable;
    ASSERT_EQ(static_cast<std::int64_t>(table.size()), fileRecords + 1);
    EXPECT_EQ(table[static_cast<std::size_t>(looseNumber)].PlayerTeamNumber, 99);
    EXPECT_GE(table[1].Durability, 1);
    EXPECT_EQ(ReadWholeFile(t.p().LeagueFile(kPlayerFileName)), before);
    // The leader boards open over the same tables, which are let go when they close.
    bool boardsShown = false;
    QTimer::singleShot(50, [&] {
      auto* boards = qobject_cast<ZTleaderboard*>(QApplication::activeModalWidget());
      ASSERT_NE(boards, nullptr) << "no leader boards";
      boardsShown = true;
      // The file's records and no combined entry: the loose record's second team is
      // on no roster, so the scan does not pair him.
      EXPECT_EQ(static_cast<std::int64_t>(t.p().working->LeaguePlayerTable.size()), fileRecords + 1);
      EXPECT_EQ(ListedPlayerCount(t.p()), fileRecords);
      EXPECT_EQ(t.p().reports->ComboPartFlags[static_cast<std::size_t>(looseNumber)], 0);
      boards->reject();
    });
    leaders->trigger();
    EXPECT_TRUE(boardsShown);
    EXPECT_TRUE(t.p().working->LeaguePlayerTable.empty());
    EXPECT_EQ(ReadWholeFile(t.p().LeagueFile(kPlayerFileName)), before);
  });
}

// The database lies on the program folder's texture when it can be read; a missing
// file, one that holds no picture, or no name at all leave the window its own colour
// and it still opens and lists the players, white under the main bar's lettering.
// (One program per case: the hub's tip is shown once a run.)
enum class Picture { Readable, Missing, NotAPicture, NoName };

void DatabaseOver(test::TestProgram& t, Picture picture, const std::function<void(std::function<void(RosterHubWindow&)>)>& fromTheMenu) {
  const std::filesystem::path textureFile = t.p().ProgramFile("BaseballTexture.jpg");
  std::filesystem::remove(textureFile);
  t.p().folders.BackgroundPictureFile = picture == Picture::NoName ? std::filesystem::path() : textureFile;
  if (picture == Picture::Readable) {
    QImage texture(24, 24, QImage::Format_RGB32);
    texture.fill(QColor(196, 170, 120));
    ASSERT_TRUE(texture.save(QString::fromStdString(textureFile.string()), "JPG"));
  }
  if (picture == Picture::NotAPicture) {
    const std::string junk = "not a picture";
    WriteWholeFile(textureFile, Bytes(junk.begin(), junk.end()));
  }
  fromTheMenu([&](RosterHubWindow& hub) {
    QAction* database = hub.findChild<QAction*>("DatabaseMenu");
    ASSERT_NE(database, nullptr);
    bool shown = false;
    QTimer::singleShot(50, [&] {
      auto* window = qobject_cast<ZTVIEWDATABASE*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr) << "no player database";
      shown = true;
      EXPECT_EQ(window->palette().brush(QPalette::Window).texture().isNull(), picture != Picture::Readable);
      EXPECT_GT(window->View().result.grid.Rows(), 1);
      EXPECT_EQ(window->Grid()->font(), FontOf(CommandBarFont()));
      const QImage grid = window->Grid()->viewport()->grab().toImage();
      EXPECT_EQ(grid.pixelColor(grid.width() - 2, grid.height() - 2), QColor(Qt::white));
      window->reject();
    });
    database->trigger();
    EXPECT_TRUE(shown);
  });
}

#define BB_DATABASE_PICTURE_TEST(name, picture)                                              \
  TEST_F(RosterHubWindowTest, ThePlayerDatabaseOver##name) {                                 \
    League({1, 2, 11});                                                                      \
    PrepareOpeningPage(t.p());                                                               \
    DatabaseOver(t, picture, [this](std::function<void(RosterHubWindow&)> f) { FromTheMenu(f); }); \
  }
BB_DATABASE_PICTURE_TEST(AReadableTexture, Picture::Readable)
BB_DATABASE_PICTURE_TEST(AMissingTexture, Picture::Missing)
BB_DATABASE_PICTURE_TEST(AFileThatIsNoPicture, Picture::NotAPicture)
BB_DATABASE_PICTURE_TEST(NoTextureNamed, Picture::NoName)
#undef BB_DATABASE_PICTURE_TEST

TEST_F(RosterHubWindowTest, SixDivisionColumns) {
  League({1, 11, 21, 31, 201, 211, 41, 51, 61, 71, 221, 231, 232});
  FromTheMenu([&](RosterHubWindow& hub) {
    const TeamHubView& v = hub.View();
    EXPECT_EQ(v.DivisionColumns, 6);
    EXPECT_EQ(v.CaptionFont, "Arial Narrow");
    for (int k = 1; k <= 12; ++k) {
      auto* header = hub.findChild<QLineEdit*>(QString("DivLabel%1").arg(k));
      EXPECT_TRUE(header->isVisible()) << k;
      EXPECT_LE(header->geometry().right(), hub.width()) << k;
    }
    // Six columns drop the records from the captions.
    EXPECT_EQ(v.Boxes[41].caption, "Town201");
    EXPECT_EQ(v.Boxes[41].backColor, 0x4B0082);
    // The right button pops up the "Single Team" menu for that box.
    Save(&hub, "roster_hub_six_columns.png");
    PressAt(hub.Canvas(), hub.BoxCentre(231), Qt::RightButton);
    EXPECT_EQ(t.p().working->CurrentTeam, v.Boxes[231].team);
    EXPECT_TRUE(hub.SingleTeamMenu()->isVisible());
    hub.SingleTeamMenu()->close();
  });
}

TEST_F(RosterHubWindowTest, TheTextureLiesBehindAndTheBrandPictureSitsCentredInTheFoot) {
  League({1, 2, 11, 21, 41, 51});
  // A texture of the program folder's own, as start-up names it.
  QImage texture(24, 24, QImage::Format_RGB32);
  texture.fill(QColor(196, 170, 120));
  for (int i = 0; i < 24; i += 3) texture.setPixelColor(i, (i * 7) % 24, QColor(150, 120, 80));
  t.p().folders.BackgroundPictureFile = t.p().ProgramFile("BaseballTexture.jpg");
  ASSERT_TRUE(texture.save(QString::fromStdString(t.p().folders.BackgroundPictureFile.string()), "JPG"));
  FromTheMenu([&](RosterHubWindow& hub) {
    EXPECT_FALSE(hub.palette().brush(QPalette::Window).texture().isNull());
    const DisplayItem* picture = hub.Model().Find("QVTImage", 0);
    const DisplayItem* frame = hub.Model().Find("QvtShape", 0);
    ASSERT_TRUE(picture && frame);
    EXPECT_TRUE(picture->visible && frame->visible);
    const QRect pic(TwipsToPixels(picture->rect.left), TwipsToPixels(picture->rect.top), TwipsToPixels(picture->rect.width),
                    TwipsToPixels(picture->rect.height));
    const QRect box(TwipsToPixels(frame->rect.left), TwipsToPixels(frame->rect.top), TwipsToPixels(frame->rect.width),
                    TwipsToPixels(frame->rect.height));
    EXPECT_LE(std::abs(pic.left() + pic.width() / 2 - hub.width() / 2), 1);
    EXPECT_TRUE(hub.rect().contains(box));
    // Nothing of the foot lies on the frame, and the frame lies under every box.
    for (const char* name : {"RecentList", "Label1", "Label4", "DisplayOpenSlotsCheck", "OpeningCheck", "PlayCommand",
                             "ExhibitionCommand", "ScheduleCommand", "RulesCommand", "LeagueResetCommand",
                             "FreeAgentsCommand", "Command4"}) {
      auto* w = hub.findChild<QWidget*>(name);
      ASSERT_NE(w, nullptr) << name;
      EXPECT_FALSE(w->geometry().intersects(box)) << name;
    }
    for (int b : AllTeamNumbers()) {
      if (!hub.View().Boxes[static_cast<std::size_t>(b)].visible) continue;
      EXPECT_LT(hub.BoxCentre(b).y(), box.top()) << b;
    }
    // The picture is drawn: the canvas shows more than the window's own colour there.
    const QImage shown = hub.Canvas()->Render();
    EXPECT_NE(shown.pixelColor(pic.center()), shown.pixelColor(pic.left() + 2, pic.top() + 2));
    Save(&hub, "roster_hub_texture_and_brand.png");
  });
}

TEST_F(RosterHubWindowTest, AMissingOrUnreadableTextureLeavesTheWindowsOwnBackground) {
  League({1, 2, 41});
  t.p().folders.BackgroundPictureFile = t.p().ProgramFile("BaseballTexture.jpg");
  std::filesystem::remove(t.p().folders.BackgroundPictureFile);
  FromTheMenu([&](RosterHubWindow& hub) {
    EXPECT_TRUE(hub.palette().brush(QPalette::Window).texture().isNull());
    EXPECT_TRUE(hub.Model().Find("QVTImage", 0)->visible);
    int shown = 0;
    for (int b : AllTeamNumbers()) shown += hub.View().Boxes[static_cast<std::size_t>(b)].visible ? 1 : 0;
    EXPECT_EQ(shown, 3);
  });
  // A file of that name that holds no picture, and no name at all.
  const std::string junk = "not a picture";
  WriteWholeFile(t.p().folders.BackgroundPictureFile, Bytes(junk.begin(), junk.end()));
  {
    RosterHubWindow hub(t.p(), MenuTargets{}, nullptr);
    EXPECT_TRUE(hub.palette().brush(QPalette::Window).texture().isNull());
  }
  t.p().folders.BackgroundPictureFile.clear();
  RosterHubWindow hub(t.p(), MenuTargets{}, nullptr);
  EXPECT_TRUE(hub.palette().brush(QPalette::Window).texture().isNull());
}

// The hub's "Free Agents" shows the draft as it stands: the team a manual draft has
// on the clock stays there (the main menu's "Draft Players" is what starts afresh).
TEST_F(RosterHubWindowTest, FreeAgentsKeepTheTeamOnTheClock) {
  League({1, 2, 41});
  LoadDraftLog(t.p());
  t.p().rules->DraftLog.State.DraftMode = 1;
  SaveDraftLog(t.p());
  FromTheMenu([&](RosterHubWindow& hub) {
    t.p().working->DraftPool.DraftingTeam = 2;
    int onTheClock = -1;
    test::WhenModalShown<DraftWindow>([&](DraftWindow& w) {
      onTheClock = t.p().working->DraftPool.DraftingTeam;
      w.findChild<QPushButton*>("ExitCommand")->click();
    });
    auto* button = hub.findChild<QPushButton*>("FreeAgentsCommand");
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(onTheClock, 2);
  });
}

}  // namespace
}  // namespace bb
