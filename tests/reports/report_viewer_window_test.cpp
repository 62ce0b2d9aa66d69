// The report viewer on screen: opened by the report channel (and from the main
// menu's windows: the schedule editor's league schedule, a played game's box score
// in the simple style from the scheduled-games window), scrolled by its bar, the
// wheel and the keys, its font menu, the ways it closes, and its size on the screen.
// With BB_SCREENSHOT_DIR set each view is saved there as a PNG.
#include "reports/report_viewer_window.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "engine/session/game_state.h"
#include "game/text/report_output.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "program/directory_state.h"
#include "reports/box_score_view_widget.h"
#include "reports/report_printer_qt.h"
#include "store/league/team_directory.h"
#include "season/scheduled/scheduled_fixture.h"
#include "season/scheduled/scheduled_games_window.h"
#include "season/scheduled/scheduled_run.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/address_book.h"
#include "platform/desktop/mail.h"
#include "platform/bytes/bytes.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/recording_mailer.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

void Press(QWidget* w, QPoint at, Qt::MouseButton button) {
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

void Wheel(QWidget* w, int delta) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(w, &wheel);
}

void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

ZTSTATREPORT* ShownViewer() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* v = qobject_cast<ZTSTATREPORT*>(top); v && v->isVisible()) return v;
  return nullptr;
}

// The whole of every row's text can be brought into sight: the rows widget is as
// wide as 151 characters of its font, and the area scrolls sideways to all of it.
void ExpectWholeRowsReachable(ZTSTATREPORT& v) {
  QScrollArea* area = v.RowsArea();
  const int rowsWidth = v.RowsWidget()->width();
  EXPECT_GE(rowsWidth, QFontMetrics(v.RowFont()).horizontalAdvance(QString(151, QLatin1Char('0'))));
  EXPECT_GE(rowsWidth, area->viewport()->width());
  EXPECT_EQ(area->horizontalScrollBar()->maximum(), std::max(0, rowsWidth - area->viewport()->width()));
}

// The window and its frame inside the screen.
void ExpectFitsTheScreen(ZTSTATREPORT& v) {
  const QRect screen = v.screen()->availableGeometry();
  EXPECT_LE(v.frameGeometry().width(), screen.width());
  EXPECT_LE(v.frameGeometry().height(), screen.height());
  EXPECT_LE(v.width(), 1280);
  EXPECT_LE(v.height(), 800);
}

std::vector<std::string> LongReport() {
  std::vector<std::string> lines = {"League Totals Report"};
  for (int n = 2; n <= 300; ++n) {
    if (n % 25 == 0) {
      lines.push_back("Total " + std::to_string(n));
    } else if (n % 40 == 0) {
      lines.push_back(".a hidden line " + std::to_string(n));
    } else {
      std::string line = "Player " + std::to_string(n) + "   ";
      while (line.size() < 160) line += std::to_string(line.size() % 10);
      lines.push_back(line);
    }
  }
  return lines;
}

class ViewerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    p.settings->record.Set(setting::ReportOutputMode, std::uint8_t{0});
    p.settings->record.Set(setting::ReportFontSize, std::uint8_t{12});
    SaveSetupFile(p);
    p.SetReportOutput(std::make_unique<WindowReportPresenter>(
        nullptr, [this](const QUrl& url) { opened.push_back(url.toLocalFile().toStdString()); return true; },
        [this](ZTSTATREPORT& v) {
          v.show();
          QApplication::processEvents();
          ++shows;
          if (drive) drive(v);
          if (v.isVisible()) v.HideStatReport();
        }));
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  WindowReportPresenter& Output() { return static_cast<WindowReportPresenter&>(p.ReportOutput()); }

  test::TestProgram t;
  Program& p = t.p();
  std::vector<std::string> opened;
  std::function<void(ZTSTATREPORT&)> drive;
  int shows = 0;
};

TEST_F(ViewerWindowTest, ScrolledByTheBarTheWheelAndTheKeys) {
  drive = [this](ZTSTATREPORT& v) {
    ExpectFitsTheScreen(v);
    ExpectWholeRowsReachable(v);
    EXPECT_EQ(v.windowTitle(), "Varnix! PC Baseball Stat Report");
    EXPECT_EQ(v.LineCount(), 300);
    EXPECT_EQ(v.TopLine(), 0);
    EXPECT_EQ(v.ScrollBar()->maximum(), 300);
    ASSERT_GE(v.Page().rows.size(), 3u);
    EXPECT_EQ(v.Page().rows[0].line, 0);
    EXPECT_TRUE(v.Page().rows[1].heading);
    EXPECT_EQ(p.reports->ReportKind, "DATA");
    EXPECT_EQ(p.reports->ViewerOpenFlag, 1);
    Save(&v, "report_viewer_top.png");
    // Sideways to the end of the lines.
    v.RowsArea()->horizontalScrollBar()->setValue(v.RowsArea()->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    Save(&v, "report_viewer_right.png");
    v.RowsArea()->horizontalScrollBar()->setValue(0);
    // The bar.
    v.ScrollBar()->setValue(120);
    EXPECT_EQ(v.TopLine(), 120);
    EXPECT_EQ(v.Page().rows[0].line, 120);
    EXPECT_EQ(v.Page().rows[0].text, "");  // line 120 is hidden
    EXPECT_TRUE(v.Page().rows[5].heading);  // "Total 125"
    Save(&v, "report_viewer_bar.png");
    // The wheel: a notch down is the wheel list's next item, a fiftieth of the report.
    Wheel(v.RowsArea()->viewport(), -120);
    EXPECT_EQ(v.WheelItem(), 1);
    EXPECT_EQ(v.TopLine(), WheelTopLine(300, 1));
    Wheel(v.RowsArea()->viewport(), -120);
    Wheel(v.RowsArea()->viewport(), -120);
    EXPECT_EQ(v.TopLine(), 18);
    Wheel(v.RowsArea()->viewport(), 120);
    EXPECT_EQ(v.TopLine(), 12);
    // The keys.
    Key(&v, Qt::Key_End);
    EXPECT_EQ(v.TopLine(), 300);
    EXPECT_EQ(v.ScrollBar()->value(), 300);
    Save(&v, "report_viewer_end.png");
    Key(&v, Qt::Key_Home);
    EXPECT_EQ(v.TopLine(), 1);
    Key(&v, Qt::Key_Down);
    Key(&v, Qt::Key_Down);
    EXPECT_EQ(v.TopLine(), 12);
    Key(&v, Qt::Key_PageDown);
    EXPECT_EQ(v.TopLine(), WheelTopLine(300, 12));
    Key(&v, Qt::Key_Up);
    EXPECT_EQ(v.WheelItem(), 11);
    // A click on a row hides the viewer.
    Press(v.RowsWidget(), QPoint(40, 12), Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
  };
  PresentReport(p, LongReport(), "DATA");
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(p.reports->ReportKind, "DATA");  // "" while hidden, "DATA" once the presentation ends
  EXPECT_EQ(p.reports->ViewerOpenFlag, 0);
}

TEST_F(ViewerWindowTest, TheFontMenuSetsTheSizeAtOnceAndMarksIt) {
  drive = [this](ZTSTATREPORT& v) {
    const QList<QAction*> entries = v.ReportFontMenu()->actions();
    ASSERT_EQ(entries.size(), 15);
    EXPECT_EQ(entries[6]->text(), "> 12");
    EXPECT_EQ(entries[14]->text(), "   20");
    entries[14]->trigger();
    EXPECT_EQ(entries[14]->text(), "> 20");
    EXPECT_EQ(entries[6]->text(), "   12");
    EXPECT_DOUBLE_EQ(v.Page().rows[1].points, 22);
    ExpectWholeRowsReachable(v);
    Save(&v, "report_viewer_font20.png");
    // Saved at once: a later load reads 20.
    EXPECT_EQ(GetU8(ReadWholeFile(SettingsFilePath(p)), setting::ReportFontSize.at), 20);
    v.PrinterFontMenu()->actions()[0]->trigger();
    EXPECT_EQ(p.settings->record.Get(setting::PrinterFontSize), 6);
    EXPECT_EQ(v.PrinterFontMenu()->actions()[0]->text(), "> 6");
    // Printing, saving and mail are usable; Exit hides.
    for (QAction* a : v.FileMenu()->actions()) {
      if (a->text() == "&Disk" || a->text() == "&Html" || a->text() == "&Email League Members"){ 
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString(); }
    }
    EXPECT_TRUE(v.PrintAction()->isEnabled());
    for (QAction* a : v.FileMenu()->actions()) {
      if (a->text() == "E&xit") a->trigger();
    }
    EXPECT_FALSE(v.isVisible());
  };
  PresentReport(p, LongReport(), "DATA");
  EXPECT_EQ(shows, 1);
}

// The box font size is a setting like the report's: chosen from any report, saved at
// once and marked; the box information needs a box score and stays off elsewhere.
TEST_F(ViewerWindowTest, TheBoxFontSizeIsChosenFromAnyReportTheBoxInformationOnlyInABox) {
  drive = [this](ZTSTATREPORT& v) {
    auto* boxFont = v.findChild<QMenu*>("BoxScoreFontSizeMenu");
    auto* information = v.findChild<QAction*>("BoxscoreInformationMenu");
    ASSERT_NE(boxFont, nullptr);
    ASSERT_NE(information, nullptr);
    EXPECT_TRUE(boxFont->menuAction()->isEnabled());
    EXPECT_FALSE(information->isEnabled());
    const QList<QAction*> sizes = boxFont->actions();
    ASSERT_EQ(sizes.size(), 3);
    sizes[2]->trigger();
    EXPECT_EQ(p.settings->record.Get(setting::BoxFontSize), 2);
    EXPECT_EQ(GetU8(ReadWholeFile(SettingsFilePath(p)), setting::BoxFontSize.at), 2);
    EXPECT_TRUE(sizes[2]->isChecked());
    EXPECT_FALSE(sizes[1]->isChecked());
  };
  p.settings->record.Set(setting::BoxFontSize, std::uint8_t{1});
  SaveSetupFile(p);
  PresentReport(p, LongReport(), "DATA");
  EXPECT_EQ(shows, 1);
}

std::string FileText(const std::filesystem::path& file) {
  const Bytes b = ReadWholeFile(file);
  return std::string(b.begin(), b.end());
}

TEST_F(ViewerWindowTest, TheFileMenuSavesAndAddsToATextFileSavesAPageAndHandsTheMailOver) {
  const std::filesystem::path folder = t.root() / "drive" / "Saved Reports";
  std::filesystem::create_directories(folder);
  p.reports->ReportHeaderText = "Fixture League";
  p.reports->ReportFooterText = "-- end --";
  AddressBookMemberRecord& member = p.rules->AddressBookMembers[4];
  member.MemberInUse = 1;
  member.MemberName = "Pat Jones";
  member.MemberEmail = "pat@example.org";
  member.AutoReportFlag = 1;
  p.rules->AddressBookRecord.MembersConvertedMarker = kAddressBookMarkerValue;
  SaveAddressBook(p);
  auto* mailer = new test::RecordingMailer;
  drive = [&](ZTSTATREPORT& v) {
    v.SetMailer(std::unique_ptr<Mailer>(mailer));
    v.FileMenu()->popup(v.mapToGlobal(QPoint(10, 20)));
    QApplication::processEvents();
    Save(v.FileMenu(), "report_viewer_file_menu.png");
    v.FileMenu()->close();
    // "&Disk": the chooser opens on the league folder; the new file's name in capitals.
    t.prompts().ExpectFile("Choose file name and location.", (folder / "june.txt").string());
    v.DiskAction()->trigger();
    const std::filesystem::path file = folder / "JUNE.TXT";
    const std::string once = "Fixture League\r\nStandings   W  L\r\n.note\r\nRiverton   10  2\r\n-- end --\r\n";
    EXPECT_EQ(FileText(file), once);
    EXPECT_TRUE(v.isVisible());
    // Again: the file is there, so a beep and the question; "add to it".
    t.prompts().ExpectFile("Choose file name and location.", (folder / "june.txt").string());
    t.prompts().ExpectMessage("already exists", PromptAnswer::No);
    v.DiskAction()->trigger();
    EXPECT_EQ(FileText(file), once + "\r\n\r\n" + once);
    EXPECT_EQ(t.prompts().Beeps(), 1);
    // "&Html": the page beside it.
    t.prompts().ExpectFile("Choose file name and location.", (folder / "june.htm").string());
    v.HtmlAction()->trigger();
    const std::string page = FileText(folder / "JUNE.HTM");
    EXPECT_NE(page.find("<B>Standings   W  L"), std::string::npos);
    EXPECT_EQ(page.find(".note"), std::string::npos);
    // "&Email League Members": the report file to the member who asked for reports.
    v.EmailAction()->trigger();
    ASSERT_EQ(mailer->sent.size(), 1u);
    EXPECT_EQ(mailer->sent[0].to, "pat@example.org");
    EXPECT_EQ(mailer->sent[0].subject, "Varnix! PC Baseball Report");
    // The lines as the report file holds them, trailing blanks and all.
    EXPECT_EQ(mailer->sent[0].body, "\r\nStandings   W  L   \r\n.note\r\nRiverton   10  2" + std::string(12, ' '));
    Save(&v, "report_viewer_after_saving.png");
  };
  PresentReport(p, {"Standings   W  L   ", ".note", "Riverton   10  2"}, "STANDINGS");
  EXPECT_EQ(shows, 1);
}

TEST_F(ViewerWindowTest, ARightClickClosesItAndTheCloseBoxTellsTheTipOncePerEdition) {
  drive = [](ZTSTATREPORT& v) {
    Press(v.RowsWidget(), QPoint(v.RowsWidget()->width() - 2, 5), Qt::RightButton);
    EXPECT_FALSE(v.isVisible());
  };
  PresentReport(p, {"Short report", "one line"}, "LEAGUE");
  ZTSTATREPORT* kept = Output().Viewer();
  ASSERT_NE(kept, nullptr);
  // Hidden, not deleted: the next report opens in the same window.
  drive = [kept](ZTSTATREPORT& v) {
    EXPECT_EQ(&v, kept);
    EXPECT_EQ(v.LineCount(), 3);
    v.close();
  };
  t.prompts().ExpectMessage("For faster report loading, always right-click any white or gray space to close this report.");
  PresentReport(p, {"Second", "two", "three"}, "LEAGUE");
  EXPECT_EQ(p.settings->record.Get(setting::CloseTipVersion), 2025);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Output().Viewer(), nullptr);  // the close box unloads it
  // No tip again in this edition.
  drive = [](ZTSTATREPORT& v) { v.close(); };
  PresentReport(p, {"Third"}, "LEAGUE");
  EXPECT_EQ(shows, 3);
}

TEST_F(ViewerWindowTest, ATeamReportShowsItsLogoAndHeadlineAndHiddenLinesStayEmpty) {
  // The program's own logo folder (every settings load names it again).
  const std::filesystem::path logos = p.settings->TeamLogoFolder;
  ASSERT_TRUE(std::filesystem::is_directory(logos));
  QImage logo(64, 64, QImage::Format_RGB32);
  logo.fill(QColor(0, 40, 120));
  ASSERT_TRUE(logo.save(QString::fromStdString((logos / "river.bmp").string())));
  TeamReportHeader& h = p.reports->TeamHeader;
  h = {true, "Riverton Otters", 1985, 16777215, 128, "river.bmp"};
  std::vector<std::string> report = {"Riverton Otters  Batting", "", "Name             AB    H   2B   HR  AVG",
                                     "Abbot           510  150   30   12 .294", ".hidden", "Baker           480  130   22    9 .271",
                                     "", "Fielding         PO    A    E"};
  drive = [](ZTSTATREPORT& v) {
    const ViewerPage& page = v.Page();
    ASSERT_TRUE(page.header.shown);
    EXPECT_TRUE(page.header.logoShown);
    EXPECT_EQ(page.header.headline, "  Riverton Otters 1985  ");
    EXPECT_TRUE(v.HeaderWidget()->isVisible());
    EXPECT_TRUE(page.rows[3].heading);
    EXPECT_EQ(page.rows[5].text, "");
    EXPECT_TRUE(page.rows[8].heading);
    Save(&v, "report_viewer_team.png");
    // A press on the header's space hides it too.
    Press(v.HeaderWidget(), QPoint(5, 5), Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
  };
  PresentReport(p, report, "TEAM");
  EXPECT_EQ(shows, 1);
}

TEST_F(ViewerWindowTest, TheDesktopHandlersTakeTheFileAndThePage) {
  p.settings->record.Set(setting::ReportOutputMode, std::uint8_t{1});
  PresentReport(p, {"Doc"}, "NEWS");
  p.settings->record.Set(setting::ReportOutputMode, std::uint8_t{2});
  PresentReport(p, {"Page"}, "NEWS");
  EXPECT_EQ(opened, (std::vector<std::string>{ReportFilePath(p).string(), ReportPagePath(p).string()}));
  EXPECT_EQ(shows, 0);
}

// ---- From the main menu's windows.

class ViewerFromMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildStatLabels(p);
    test::WriteFixtureLeague(p, 4);
    LeagueRulesRecord& r = p.rules->LeagueRules;
    r.ApplyRecordsToAllTime = 0;
    r.SaveComputerGameFilms = 0;
    r.SeasonLength = 3;
    for (int team = 1; team <= 240; ++team) r.PauseChoiceByTeam[static_cast<std::size_t>(team)] = 255;
    r.SkipPausesInBlowouts = 0;
    SaveLeagueRules(p);
    std::vector<test::SkedGame> games;
    // The first game is chosen to play (played before the window opens).
    games.push_back({1, 2, 5, 1, 'N'});
    for (int month = 5; month <= 6; ++month) {
      for (int day = 1; day <= 30; ++day) {
        if (month > 5 || day > 1) games.push_back({1, 2, month, day});
        games.push_back({3, 4, month, day});
      }
    }
    test::SetSked(p, games);
    LoadGameScores(p);
    t.SaveSettingsForThisLeague();
    p.settings->record.Set(setting::ReportOutputMode, std::uint8_t{0});
    p.settings->record.Set(setting::BoxReportOutputMode, std::uint8_t{0});
    p.settings->record.Set(setting::BoxScoreStyle, std::uint8_t{0});
    p.settings->record.Set(setting::ReportFontSize, std::uint8_t{12});
    SaveSetupFile(p);
    // The application's output, exec'd as the program runs it.
    p.SetReportOutput(std::make_unique<WindowReportPresenter>(nullptr, [](const QUrl&) { return true; }));
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  std::unique_ptr<MainWindow> Open() {
    auto w = std::make_unique<MainWindow>(p);
    w->show();
    w->Activate();
    QApplication::processEvents();
    return w;
  }
  // Runs `inViewer` on the viewer as soon as it is shown (inside its modal loop),
  // then hides it.
  void WhenViewerShown(std::function<void(ZTSTATREPORT&)> inViewer) {
    QTimer::singleShot(0, [this, inViewer] {
      QApplication::processEvents();
      ZTSTATREPORT* v = ShownViewer();
      ASSERT_NE(v, nullptr);
      ++viewerShows;
      inViewer(*v);
      if (v->isVisible()) v->HideStatReport();
    });
  }
  test::TestProgram t{2024};
  Program& p = t.p();
  int viewerShows = 0;
};

TEST_F(ViewerFromMenusTest, TheScheduleEditorsLeagueScheduleInTheViewer) {
  auto w = Open();
  ASSERT_TRUE(w->Action(MenuCommand::Schedule)->isEnabled());
  bool editorSeen = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* editor = qobject_cast<QDialog*>(top);
      if (editor == nullptr || !editor->isVisible() || editor->objectName() != "ZTSCHEDULEFORM") continue;
      editorSeen = true;
      QPushButton* league = editor->findChild<QPushButton*>("Command1");
      ASSERT_NE(league, nullptr);
      WhenViewerShown([](ZTSTATREPORT& v) {
        ExpectFitsTheScreen(v);
        ExpectWholeRowsReachable(v);
        EXPECT_GT(v.LineCount(), 100);
        Save(&v, "report_viewer_schedule.png");
        v.ScrollBar()->setValue(60);
        EXPECT_EQ(v.Page().rows[0].line, 60);
        Wheel(v.RowsArea()->viewport(), -120);
        EXPECT_EQ(v.TopLine(), WheelTopLine(v.ScrollBar()->maximum(), 1));
        Key(&v, Qt::Key_End);
        EXPECT_EQ(v.TopLine(), v.LineCount());
        Key(&v, Qt::Key_Home);
        Key(&v, Qt::Key_Down);
        EXPECT_EQ(v.TopLine(), WheelTopLine(v.ScrollBar()->maximum(), 1));
        Save(&v, "report_viewer_schedule_scrolled.png");
      });
      league->click();
      editor->reject();
    }
  });
  w->Action(MenuCommand::Schedule)->trigger();
  EXPECT_TRUE(editorSeen);
  EXPECT_EQ(viewerShows, 1);
}

TEST_F(ViewerFromMenusTest, APlayedGamesSimpleStyleBoxFromTheScheduledGamesWindow) {
  // One day played before the window opens.
  AutoPlayRun flags;
  flags.SuppressEndMessage = 1;
  ScheduledRun run;
  run.Start(p);
  for (int k = 0; k < 20000; ++k)
    if (run.Step(p, flags, false) == RunTick::GamePosted) break;
  ASSERT_EQ(test::OnDisk(p, 1).ScheduledGameStatus, 'P');
  auto w = Open();
  ASSERT_TRUE(w->Action(MenuCommand::ScheduledGame)->isEnabled());
  bool boxShown = false;
  t.prompts().ExpectMessage("Did you know you can view a roster");
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* games = qobject_cast<ScheduledGamesWindow*>(top);
      if (games == nullptr || !games->isVisible()) continue;
      Save(games, "scheduled_games_for_box.png");
      // The played game's tile: its "Play" is gone, its "Box" is there.
      QPushButton* box = nullptr;
      for (int k = 0; k < games->TileCount() && box == nullptr; ++k) {
        QPushButton *play = nullptr, *tileBox = nullptr;
        for (QPushButton* b : games->Tile(k)->findChildren<QPushButton*>()) {
          if (b->text() == "Play") play = b;
          if (b->text() == "Box") tileBox = b;
        }
        if (play != nullptr && play->isHidden()) box = tileBox;
      }
      ASSERT_NE(box, nullptr);
      WhenViewerShown([&](ZTSTATREPORT& v) {
        boxShown = true;
        ExpectFitsTheScreen(v);
        ExpectWholeRowsReachable(v);
        const ViewerPage& page = v.Page();
        EXPECT_TRUE(page.header.shown);
        EXPECT_TRUE(page.header.centred);
        EXPECT_FALSE(page.header.headline.empty());
        EXPECT_GT(v.LineCount(), 20);
        int headings = 0;
        for (const ViewerRow& row : page.rows) headings += row.heading ? 1 : 0;
        EXPECT_GT(headings, 2);
        Save(&v, "report_viewer_box_simple.png");
        v.ScrollBar()->setValue(25);
        Wheel(v.RowsArea()->viewport(), -120);
        Key(&v, Qt::Key_Down);
        EXPECT_EQ(v.TopLine(), WheelTopLine(v.ScrollBar()->maximum(), 2));
        Save(&v, "report_viewer_box_scrolled.png");
        // The box's right-hand columns, sideways.
        QScrollBar* across = v.RowsArea()->horizontalScrollBar();
        across->setValue(across->maximum());
        QApplication::processEvents();
        EXPECT_GT(across->value(), 0);
        Save(&v, "report_viewer_box_right.png");
      });
      box->click();
      games->reject();
    }
  });
  w->Action(MenuCommand::ScheduledGame)->trigger();
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(viewerShows, 1);
}

// The played game's box in the tabbed style from the same tile: each of the nine
// buttons in each colour scheme, the box font sizes, the information box, the
// report printed through a recorder and to a PDF file, and the right-button close.
TEST_F(ViewerFromMenusTest, APlayedGamesTabbedBoxFromTheScheduledGamesWindow) {
  for (int team = 1; team <= 4; ++team) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    r.HomeForeColor = team % 2 == 0 ? 0xFFFFFF : 0x000080;
    r.HomeBackColor = team % 2 == 0 ? 0x6B2A00 : 0xC8E6FF;
  }
  SaveTeamDirectory(p);
  SettingsRecord& s = p.settings->record;
  s.Set(setting::BoxScoreStyle, std::uint8_t{1});
  s.Set(setting::BoxIncludeScoresheet, std::uint8_t{1});
  s.Set(setting::BoxIncludePlayByPlay, std::uint8_t{1});
  s.Set(setting::BoxTabMarker, std::uint8_t{0});
  s.Set(setting::BoxTab, std::uint8_t{4});
  SaveSetupFile(p);
  // The game keeps its film, for the "Film" page and the plays that open it.
  p.rules->LeagueRules.SaveComputerGameFilms = 1;
  SaveLeagueRules(p);
  AutoPlayRun flags;
  flags.SuppressEndMessage = 1;
  ScheduledRun run;
  run.Start(p);
  for (int k = 0; k < 20000; ++k)
    if (run.Step(p, flags, false) == RunTick::GamePosted) break;
  ASSERT_EQ(test::OnDisk(p, 1).ScheduledGameStatus, 'P');
  auto w = Open();
  bool boxShown = false;
  t.prompts().ExpectMessage("Did you know you can view a roster");
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* games = qobject_cast<ScheduledGamesWindow*>(top);
      if (games == nullptr || !games->isVisible()) continue;
      QPushButton* box = nullptr;
      for (int k = 0; k < games->TileCount() && box == nullptr; ++k) {
        QPushButton *play = nullptr, *tileBox = nullptr;
        for (QPushButton* b : games->Tile(k)->findChildren<QPushButton*>()) {
          if (b->text() == "Play") play = b;
          if (b->text() == "Box") tileBox = b;
        }
        if (play != nullptr && play->isHidden()) box = tileBox;
      }
      ASSERT_NE(box, nullptr);
      WhenViewerShown([&](ZTSTATREPORT& v) {
        boxShown = true;
        ExpectFitsTheScreen(v);
        EXPECT_EQ(p.reports->BoxModeFlag, 1);
        EXPECT_EQ(p.reports->BoxPhotosSuppressed, 1);
        BoxScoreView* view = v.BoxView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible());
        EXPECT_FALSE(v.RowsArea()->isVisible());
        // A first set-up opens on "Complete", whatever tab was stored before.
        EXPECT_EQ(view->Caption(), "Complete");
        EXPECT_EQ(s.Get(setting::BoxTabMarker), 99);
        const BoxHeaderBand& band = view->HeaderBand();
        EXPECT_GE(band.grid.size(), 14u);
        EXPECT_FALSE(band.headline.empty());
        EXPECT_FALSE(band.dateText.empty());
        EXPECT_LE(band.gridWidth / 15, view->Band()->width());
        // The nine buttons side by side inside the window.
        for (int k = 1; k <= 9; ++k) {
          QPushButton* b = view->Button(k);
          EXPECT_TRUE(b->isVisible());
          EXPECT_LE(b->mapTo(&v, QPoint(b->width(), 0)).x(), v.width());
        }
        const std::array<const char*, 3> schemes{"team", "black", "navy"};
        for (int scheme = 0; scheme < 3; ++scheme) {
          s.Set(setting::BoxColorScheme, static_cast<std::uint8_t>(scheme));
          for (int tab = 1; tab <= 9; ++tab) {
            view->PressButton(tab == 1 ? 2 : tab);
            if (tab == 1) view->PressButton(1);
            QApplication::processEvents();
            EXPECT_EQ(s.Get(setting::BoxTab), tab);
            EXPECT_EQ(view->Button(tab)->text().toStdString(), view->Caption());
            const BoxDrawing& d = view->Drawing();
            if (tab <= 4) { EXPECT_FALSE(d.cells.empty()) << view->Caption(); }
            // Nothing drawn reaches past the surface's right edge.
            for (const BoxCell& c : d.cells) EXPECT_LE(c.rect.left + c.rect.width, view->SurfaceTwips() + 1) << c.text;
            EXPECT_EQ(view->SearchFrame()->isVisible(), tab == 9);
            Save(&v, "box_" + std::to_string(tab) + "_" + schemes[static_cast<std::size_t>(scheme)] + ".png");
          }
        }
        // The film's pages, and a play of the log opening the film at its page.
        s.Set(setting::BoxColorScheme, std::uint8_t{0});
        view->PressButton(1);
        view->PressButton(9);
        // The top halves' pages in the visitors' colours.
        EXPECT_EQ(view->Drawing().cells.front().back, p.directory->TeamTable[1].HomeBackColor);
        ASSERT_FALSE(view->Drawing().cells.empty());
        EXPECT_NE(view->Drawing().cells.front().text.find("Top"), std::string::npos) << view->Drawing().cells.front().text;
        Save(&v, "box_film_pages.png");
        view->SearchText()->setText("homer");
        QApplication::processEvents();
        Save(&v, "box_film_search.png");
        view->SearchText()->clear();
        view->PressButton(8);
        std::string filmOpened;
        int filmPage = 0;
        view->openFilm = [&](const std::string& name, int page) {
          filmOpened = name;
          filmPage = page;
        };
        const BoxCell* play = nullptr;
        for (const BoxCell& c : view->Drawing().cells)
          if (c.playNumber == 7) {
            play = &c;
            break;
          }
        ASSERT_NE(play, nullptr);
        view->SurfaceClicked(static_cast<int>(play->rect.left / 15) + 2, static_cast<int>(play->rect.top / 15) + 2);
        EXPECT_FALSE(filmOpened.empty());
        EXPECT_EQ(filmPage, 7);
        EXPECT_EQ(p.reports->SkipNextActivate, 0);
        view->openFilm = nullptr;
        // The band of a box shown by a window that does not suppress the photos: the
        // pitchers of record and the best batters' captions.
        EXPECT_EQ(view->PitcherLabels().text[1], "");
        // The winner has a photo file (twice as high as wide); everyone else gets
        // the generic figure of his position.
        test::TempDir photos;
        QImage tall(100, 200, QImage::Format_RGB32);
        tall.fill(QColor(200, 40, 40));
        ASSERT_TRUE(tall.save(QString::fromStdString((photos.path() / "winner.jpg").string()), "JPG"));
        p.settings->PlayerPhotoFolder = photos.path();
        p.reports->BoxPhotosSuppressed = 0;
        view->PressButton(1);
        p.reports->RedrawLinesOnly = 0;
        v.ShowReport();
        const BoxScoreHeaderRecord& header = p.game->BoxSet.BoxHeaderRecord;
        const int winner = header.WinningSide;
        ASSERT_TRUE(winner == 1 || winner == 2);
        const auto W = static_cast<std::size_t>(winner);
        // Written to the league's player file: the box's set-up loads both teams again.
        PlayerRecord winnerRecord = p.working->PlayerTable[W][static_cast<std::size_t>(header.WinningPitcherSlot)];
        winnerRecord.PhotoFile = "winner.jpg";
        WritePlayerRecord(p, winnerRecord);
        p.reports->RedrawLinesOnly = 0;
        v.ShowReport();
        const BoxPitcherLabels& labels = view->PitcherLabels();
        EXPECT_EQ(labels.text[W].rfind("W: ", 0), 0u);
        EXPECT_EQ(labels.text[3 - W].rfind("L: ", 0), 0u);
        EXPECT_FALSE(view->BatterPhotos().empty());
        ASSERT_EQ(view->BatterPictures().size(), view->BatterPhotos().size());
        EXPECT_TRUE(view->PitcherPictures()[W].fromFile);
        EXPECT_FALSE(view->PitcherPictures()[3 - W].fromFile);
        EXPECT_EQ(view->PitcherPictures()[3 - W].generic.role, GenericRole::Pitcher);
        view->Band()->grab();
        const std::array<QRect, 3> pitcherRects = view->PitcherPhotoRects();
        for (std::size_t side = 1; side <= 2; ++side) {
          ASSERT_FALSE(pitcherRects[side].isEmpty()) << side;
          EXPECT_TRUE(view->Band()->rect().contains(pitcherRects[side])) << side;
          // Two thirds as wide as high, under the grid.
          EXPECT_NEAR(pitcherRects[side].width(), 0.666 * pitcherRects[side].height(), 1.5) << side;
        }
        // The tall photo makes the winner's photo at least as high as the loser's
        // figure (2:3), and the band keeps it whole.
        EXPECT_GE(pitcherRects[W].height(), pitcherRects[3 - W].height());
        const std::vector<QRect> batterRects = view->BatterPhotoRects();
        ASSERT_EQ(batterRects.size(), view->BatterPhotos().size());
        // The first photo of each side always has room beside its logo; a later one
        // is left out when a narrow window would bring it onto the grid.
        std::array<int, 3> seen{};
        for (std::size_t k = 0; k < batterRects.size(); ++k) {
          const int side = view->BatterPhotos()[k].side;
          EXPECT_EQ(view->BatterPictures()[k].tip.front(), ' ');
          if (seen[static_cast<std::size_t>(side)]++ == 0) { EXPECT_FALSE(batterRects[k].isEmpty()) << k; }
          if (batterRects[k].isEmpty()) continue;
          EXPECT_TRUE(view->Band()->rect().contains(batterRects[k])) << k;
          EXPECT_FALSE(batterRects[k].intersects(pitcherRects[1]) || batterRects[k].intersects(pitcherRects[2])) << k;
          if (!view->BatterPictures()[k].fromFile) {
            EXPECT_NEAR(batterRects[k].height(), 1.5 * batterRects[k].width(), 1.5) << k;
          }
        }
        Save(&v, "box_band_pitchers_and_batters.png");
        // The film page hides the pitchers' photos.
        view->PressButton(9);
        view->Band()->grab();
        EXPECT_TRUE(view->PitcherPhotoRects()[1].isEmpty());
        Save(&v, "box_film_with_photos_allowed.png");
        view->PressButton(1);
        p.settings->PlayerPhotoFolder.clear();
        p.reports->BoxPhotosSuppressed = 1;
        p.reports->RedrawLinesOnly = 0;
        v.ShowReport();
        // The font sizes: Large cells are 4 points larger than Small ones.
        view->PressButton(2);
        v.ChooseBoxFont(0);
        const double small = view->Drawing().fontPoints;
        v.ChooseBoxFont(2);
        EXPECT_NEAR(view->Drawing().fontPoints, small + 4, 1e-9);
        Save(&v, "box_batting_large.png");
        v.ChooseBoxFont(1);
        // The information box names the game's completion, host and edition.
        EXPECT_TRUE(v.BoxInformationAction()->isEnabled());
        t.prompts().ExpectMessage("Game Completed: ");
        v.ShowBoxscoreInformation();
        // Printed through a recorder: the header first, the main box only (the
        // score sheet and the play-by-play are left out by default).
        p.reports->ReportHeaderText = "League office copy";
        auto recorder = std::make_unique<RecordingReportPrinter>();
        RecordingReportPrinter* jobs = recorder.get();
        v.SetPrinter(std::move(recorder));
        v.PrintZTstatreport();
        ASSERT_EQ(jobs->jobs.size(), 1u);
        const PrintPlan& plan = jobs->jobs[0];
        ASSERT_GT(plan.lines.size(), 20u);
        EXPECT_EQ(plan.lines[0], (PrintLine{"League office copy", true, false}));
        EXPECT_TRUE(plan.lines[2].bold && plan.lines[2].underline);
        for (const PrintLine& line : plan.lines) EXPECT_NE(line.text.rfind("Inn Out", 0), 0u) << line.text;
        // A failing printer says so once.
        jobs->fail = "out of paper";
        t.prompts().ExpectMessage("The report could not be printed: out of paper");
        v.PrintZTstatreport();
        // The same report as a PDF file, to look at.
        if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) {
          v.SetPrinter(std::make_unique<QtReportPrinter>(std::string(dir) + "/box_printed.pdf"));
          v.PrintZTstatreport();
        }
        p.reports->ReportHeaderText.clear();
        // A right-button press on the surface closes the view.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), view->Surface()->mapToGlobal(QPointF(20, 20)),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(view->Surface(), &press);
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(p.reports->BoxModeFlag, 0);
      });
      box->click();
      EXPECT_EQ(p.reports->BoxPhotosSuppressed, 0);
      games->reject();
    }
  });
  w->Action(MenuCommand::ScheduledGame)->trigger();
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(viewerShows, 1);
}

}  // namespace
}  // namespace bb
