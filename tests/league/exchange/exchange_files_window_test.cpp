// The league file exchange's windows as a member meets them from the main window's
// menus, over a small league that played four games: Export > Zip League Files packs
// the league, Import > Managers takes a manager file, Organize > League Address Book
// adds a member, and the User Mods menu's three windows create a mod, pack the
// teams' logos and install the archive. With BB_SCREENSHOT_DIR set each window is
// saved as a picture.
#include <filesystem>
#include <memory>
#include <string>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "league/exchange/address_book_window.h"
#include "league/exchange/exchange_fixture.h"
#include "league/exchange/import_coaches_window.h"
#include "league/exchange/league_zip_window.h"
#include "league/exchange/mod_tools_window.h"
#include "league/exchange/mod_zips_window.h"
#include "league/exchange/team_mod.h"
#include "league/setup/modal_script.h"
#include "manager/settings/manager_export.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "platform/files/zip_archive.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "support/recording_report_presenter.h"
#include "league/exchange/media_folders.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

class ExchangeFilesWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeExchangeLeague(p, {{1, 2, 5, 1}, {3, 4, 5, 1}, {1, 3, 5, 2}, {2, 4, 5, 2}}, 2);
    ASSERT_EQ(test::PlayWholeSchedule(p), 4);
    LoadTeamDirectory(p);
    test::UseMediaFolders(p, t.root());
    t.SaveSettingsForThisLeague();
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  std::unique_ptr<MainWindow> Open() {
    auto w = std::make_unique<MainWindow>(p);
    w->show();
    w->Activate();
    QApplication::processEvents();
    return w;
  }
  static void Fits(QWidget* w) {
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 800);
    EXPECT_GE(w->width(), w->minimumSizeHint().width());
    EXPECT_GE(w->height(), w->minimumSizeHint().height());
  }
  // Runs `step` on the modal window of type W that `command` opens.
  template <class W, class F>
  void Run(MainWindow& w, MenuCommand command, F step) {
    ModalScript script({[&](QWidget* modal) {
      auto* window = qobject_cast<W*>(modal);
      if (window == nullptr) return false;
      Fits(window);
      step(*window);
      // Windows that stay open after their work (or a failed check) are closed here.
      if (window->isVisible()) window->reject();
      return true;
    }});
    w.Action(command)->trigger();
    EXPECT_EQ(script.Done(), 1u);
  }
  void Load(int team) {
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = team;
    p.working->SlotTeamNumber[1] = team;
    LoadTeam(p);
  }

  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(ExchangeFilesWindows, TheLeagueIsZippedFromBothMenus) {
  auto w = Open();
  const fs::path archive = p.folders.ProgramFolder / "members.zip";
  t.prompts().ExpectMessage("The file 'members.zip' has been saved in the folder ");
  int rows = 0;
  QString first;
  Run<LeagueZipWindow>(*w, MenuCommand::ExportZipLeagueFiles, [&](LeagueZipWindow& z) {
    rows = z.Grid()->model()->rowCount();
    first = z.Grid()->model()->data(z.Grid()->model()->index(1, 1)).toString();
    EXPECT_EQ(z.MostRecent()->count(), 1);  // four games: the hyphens alone
    z.Button("LookInGameCommand")->click();
    z.NameBox()->setText("members");
    z.Check("PlayerCheck")->setChecked(true);
    z.Check("BoxScoreCheck")->setChecked(true);
    z.SetRange(5, 2, 5, 2);
    z.Button("SelectRangeCommand")->click();
    Shot(&z, "zip_league_files_window.png", true);
    z.Button("Command4")->click();
  });
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(first.toStdString(), "Yes");
  EXPECT_EQ(p.rules->LeagueRules.ZipNamingOption, 3);
  const std::vector<std::string> entries = ListArchive(archive);
  EXPECT_NE(std::find(entries.begin(), entries.end(), "ZTPLAYER"), entries.end());
  int boxes = 0;
  for (const std::string& e : entries) boxes += e.ends_with(".BOX") ? 1 : 0;
  EXPECT_EQ(boxes, 2);  // the two games of May 2

  // The same window from the Utilities menu; nothing ticked is refused.
  t.prompts().ExpectMessage("You must select files to include!");
  Run<LeagueZipWindow>(*w, MenuCommand::UtilitiesZipLeagueFiles, [&](LeagueZipWindow& z) {
    EXPECT_EQ(z.Folder(), ExchangeFolderPath(p, ExchangeFolder::Program));  // the stored choice
    z.Button("Command4")->click();
    z.Button("Command3")->click();
  });
}

TEST_F(ExchangeFilesWindows, AManagerFileIsImportedAndTheAddressBookKept) {
  Load(2);
  const ManagerFileResult exported = ExportManager(p, 2, 1, p.folders.ActiveLeagueFolder, "06-15-2026");
  ASSERT_TRUE(exported.ok);
  auto w = Open();
  t.prompts().ExpectMessage("Town2 manager is updated.");
  int listed = 0;
  Run<ImportCoachesWindow>(*w, MenuCommand::ImportManagers, [&](ImportCoachesWindow& m) {
    EXPECT_EQ(m.ImportTeam(), 0);
    EXPECT_EQ(m.FolderLabel()->text().toStdString(), "Manager files: League Folder");
    listed = m.Files()->count();
    Shot(&m, "import_managers_window.png", true);
    m.ImportRow(0);
    m.Button("Command1")->click();
  });
  EXPECT_EQ(listed, 1);
  EXPECT_FALSE(fs::exists(exported.file));

  Run<AddressBookWindow>(*w, MenuCommand::LeagueAddressBook, [&](AddressBookWindow& a) {
    a.Button("AddCommand")->click();
    a.Box("MemberText")->setText("Ann Member");
    emit a.Box("MemberText")->editingFinished();
    a.Box("EmailText")->setText("ann@example.org");
    emit a.Box("EmailText")->editingFinished();
    a.Check("LeagueStatisticianCheck")->click();
    a.Box("LeagueNameText")->setText("Exchange League");
    Shot(&a, "league_address_book_window.png", true);
    a.Button("Command2")->click();
  });
  EXPECT_EQ(Trim(p.rules->AddressBookMembers[1].MemberName), "Ann Member");
  EXPECT_EQ(p.rules->AddressBookRecord.StatisticianMember, 1);
  EXPECT_EQ(Trim(p.rules->AddressBookRecord.AddressBookLeagueName), "Exchange League");
}

TEST_F(ExchangeFilesWindows, ModsAreMadeAndTheirPicturesPackedAndInstalled) {
  Load(1);
  p.directory->TeamTable[1].TeamLogoFile = "town1.jpg";
  SaveTeam(p);
  QImage logo(80, 60, QImage::Format_RGB32);
  logo.fill(Qt::darkGreen);
  ASSERT_TRUE(logo.save(QString::fromStdString((p.settings->TeamLogoFolder / "town1.jpg").string())));
  auto w = Open();
  Run<ModToolsWindow>(*w, MenuCommand::ModTools, [&](ModToolsWindow& m) {
    ASSERT_EQ(m.Teams()->count(), 4);
    m.Teams()->item(0)->setSelected(true);  // Town1
    m.Box("DescriptionText")->setText("Home");
    m.Button("CreateModsCommand")->click();
    ASSERT_EQ(m.Mods()->count(), 1);
    m.ShowMod(0);
    EXPECT_EQ(m.Button("AssignToTeamCommand")->text().toStdString(), "Assign Mod To TOWN1");
    EXPECT_TRUE(m.Button("AssignToTeamCommand")->isEnabled());
    EXPECT_TRUE(m.Label("ModImageNotAvailableLabel0")->text().startsWith("Logo\n"));
    Shot(&m, "mod_tools_window.png", true);
    m.Button("ExitCommand")->click();
  });
  EXPECT_EQ(TeamModFilesIn(p.folders.ActiveLeagueFolder).size(), 1u);

  t.prompts().ExpectMessage("Zip Files Created: 1");
  Run<ModCreateZipsWindow>(*w, MenuCommand::CreateUserImageZips, [&](ModCreateZipsWindow& c) {
    c.Description()->setText("Spring");
    emit c.Description()->textEdited("Spring");
    EXPECT_EQ(c.Include(1)->text().toStdString(), "Baseball-Uniforms-Spring.zip");
    c.Include(0)->setChecked(true);
    c.Teams()->item(0)->setSelected(true);
    c.Button("LookInGameCommand")->click();
    Shot(&c, "mod_create_zips_window.png", true);
    c.Button("CreateZipsCommand")->click();
  });
  ASSERT_TRUE(fs::exists(p.folders.ProgramFolder / "Baseball-Logos-Spring.zip"));

  fs::remove(p.settings->TeamLogoFolder / "town1.jpg");
  t.prompts().ExpectMessage("Zips Installed!");
  Run<ModInstallZipsWindow>(*w, MenuCommand::InstallUserImageZips, [&](ModInstallZipsWindow& i) {
    EXPECT_EQ(i.Archives()->count(), 0);
    i.Button("LookInGameCommand")->click();
    ASSERT_EQ(i.Archives()->count(), 1);
    i.Archives()->item(0)->setSelected(true);
    Shot(&i, "mod_install_zips_window.png", true);
    i.Button("InstallZipsCommand")->click();
  });
  EXPECT_TRUE(fs::exists(p.settings->TeamLogoFolder / "town1.jpg"));
}

// The same league for a member whose folders lie far down the tree (a deep home
// folder, the temporary folder of a test run): the drive list names the folder its
// drive stands for and the folder labels show the folder the window works in, and
// however long those are, every window stays within the screen with the whole folder
// still there to read.
class ExchangeFilesWindowsInADeepFolder : public ExchangeFilesWindows {
 protected:
  void SetUp() override {
    deep = t.PlaceFoldersDeep();
    ExchangeFilesWindows::SetUp();
  }
  fs::path deep;
};

TEST_F(ExchangeFilesWindowsInADeepFolder, EveryWindowStaysWithinTheScreen) {
  auto w = Open();
  const QString drive = QString::fromStdString(p.paths.DriveFolder("C:").string());
  const QString folders = QString::fromStdString(deep.string());
  int withDrives = 0;
  int withFolderLabels = 0;
  for (MenuCommand command : {MenuCommand::ExportZipLeagueFiles, MenuCommand::ImportManagers, MenuCommand::LeagueAddressBook,
                              MenuCommand::ModTools, MenuCommand::CreateUserImageZips, MenuCommand::InstallUserImageZips}) {
    SCOPED_TRACE(static_cast<int>(command));
    Run<QDialog>(*w, command, [&](QDialog& d) {
      // Run has checked the size; the drive list's chosen entry, cut short on the
      // screen, is whole in its tooltip, as is each entry of the list.
      for (const QLabel* label : d.findChildren<QLabel*>())
        if (label->text().contains(folders)) ++withFolderLabels;
      auto* drives = d.findChild<QComboBox*>("Drive1");
      if (drives == nullptr) return;
      ++withDrives;
      ASSERT_GT(drives->count(), 0);
      EXPECT_TRUE(drives->currentText().contains(drive));
      EXPECT_EQ(drives->toolTip().toStdString(), drives->currentText().toStdString());
      for (int i = 0; i < drives->count(); ++i)
        EXPECT_EQ(drives->itemData(i, Qt::ToolTipRole).toString().toStdString(), drives->itemText(i).toStdString());
    });
  }
  EXPECT_EQ(withDrives, 5);  // all but the address book
  EXPECT_EQ(withFolderLabels, 5);  // the folder whole in all but the manager import, which names it
}

// Every folder tree shows the folder it points at once its folders have been read,
// even where many folders sort before it: the tree's model sorts a folder's entries
// only after it has said that folder is read, and the folder pointed at then moved out
// of view.
TEST_F(ExchangeFilesWindowsInADeepFolder, EveryFolderTreeShowsTheFolderItPointsAt) {
  for (int k = 0; k < 120; ++k) fs::create_directories(deep.parent_path() / ("A Season Before " + std::to_string(100 + k)));
  auto w = Open();
  int trees = 0;
  for (MenuCommand command : {MenuCommand::ExportZipLeagueFiles, MenuCommand::ImportManagers, MenuCommand::ModTools,
                              MenuCommand::CreateUserImageZips, MenuCommand::InstallUserImageZips}) {
    SCOPED_TRACE(static_cast<int>(command));
    Run<QDialog>(*w, command, [&](QDialog& d) {
      auto* tree = d.findChild<QTreeView*>("Dir1");
      ASSERT_NE(tree, nullptr);
      auto* folders = qobject_cast<QFileSystemModel*>(tree->model());
      ASSERT_NE(folders, nullptr);
      // The tree is read in the background: until nothing more has come for a while.
      int quiet = 0;
      const auto heard = [&quiet] { quiet = 0; };
      const QMetaObject::Connection loaded = QObject::connect(folders, &QFileSystemModel::directoryLoaded, heard);
      const QMetaObject::Connection sorted = QObject::connect(folders, &QFileSystemModel::layoutChanged, heard);
      for (int turn = 0; turn < 1000 && quiet < 40; ++turn, ++quiet) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
      }
      QObject::disconnect(loaded);
      QObject::disconnect(sorted);
      const QModelIndex pointedAt = tree->currentIndex();
      ASSERT_TRUE(pointedAt.isValid());
      EXPECT_TRUE(folders->filePath(pointedAt).startsWith(QString::fromStdString(deep.string())))
          << folders->filePath(pointedAt).toStdString();
      const QRect shown = tree->visualRect(pointedAt);
      EXPECT_TRUE(shown.isValid());
      EXPECT_GE(shown.top(), 0) << folders->filePath(pointedAt).toStdString();
      EXPECT_LE(shown.bottom(), tree->viewport()->height()) << folders->filePath(pointedAt).toStdString();
      ++trees;
    });
  }
  EXPECT_EQ(trees, 5);
}

}  // namespace
}  // namespace bb
