/*
 * These tests show the real Qt windows, press their buttons and move their scroll bars, then read
 * the widgets and the files written. The game over tests take a played and posted game from
 * FinishedGameFixture; the film and highlight tests write their own records before the window is
 * built. Messages are announced to the test prompts before the step that raises them, and mail
 * goes to a recorder.
 */
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "engine/driver/driver_tools.h"
#include "game/finish/game_done_window.h"
#include "game/finish/game_films_window.h"
#include "game/finish/highlights_window.h"
#include "game/generic_figures_qt.h"
#include "game/text/report_output.h"
#include "program/directory_state.h"
#include "platform/files/record_file.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "game/finish/finish_fixture.h"

namespace bb {
namespace {

using test::FinishedGameFixture;

// Saves a picture of the window only when BB_RENDER_DIR names a folder. The result of the save is
// not checked, so pictures never decide whether a test passes.
void Snapshot(QWidget& w, const char* name) {
  if (const char* dir = std::getenv("BB_RENDER_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + name);
}

TEST_F(FinishedGameFixture, GameOverAndGameDoneShowTheFinishedGame) {
  PlayAndPost();
  Program& p = t.p();
  // The figures are prepared before the windows are built, since the winner's picture below is
  // expected to come from them.
  PrepareGenericFigures();
  GameOverBox over(p);
  over.show();
  // Lets Qt handle the pending show and paint events before the widgets are read or grabbed.
  QApplication::processEvents();
  EXPECT_EQ(over.windowTitle(), "Game Over!");
  EXPECT_EQ(over.TeamLabel(1)->text().toStdString(), " " + Trim(SideTeam(p, 1).TeamCity));
  EXPECT_EQ(over.ScoreLabel(2)->text().toStdString(), std::to_string(p.game->RunsBySide[2]));
  Snapshot(over, "game_over_box.png");

  GameDoneWindow done(p);
  auto mailer = std::make_unique<test::RecordingMailer>();
  // The window takes ownership of the recorder, so the test keeps no pointer to it.
  done.SetMailer(std::move(mailer));
  done.show();
  QApplication::processEvents();
  EXPECT_EQ(done.windowTitle().toStdString(), done.Labels().caption);
  EXPECT_TRUE(done.findChild<QGroupBox*>("EmailFrame")->isEnabled());
  EXPECT_FALSE(done.findChild<QLabel*>("WinnerLabel")->text().isEmpty());
  EXPECT_FALSE(done.findChild<QLabel*>("WPImage")->pixmap().isNull()) << "the generic pitcher stands in";
  Snapshot(done, "game_done_window.png");
  done.Button("BOXCommand")->click();
  EXPECT_GT(FileLength(p.LeagueFile(kReportFileName)), 0u);
  // No statistician in the book: the message, and the button is spent.
  t.prompts().ExpectMessage("You must specify a statistician");
  // click() runs the button's handler before it returns, so the message must be announced first
  // and the button's state can be read straight after.
  done.Button("StatisticianCommand")->click();
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_FALSE(done.Button("StatisticianCommand")->isEnabled());
  // Set by hand so that the change to "N" can only come from closing the window.
  p.session.GameInProgress = "Y";
  done.close();
  EXPECT_EQ(p.session.GameInProgress, "N");
}

TEST(GameFilmWindows, TheListOpensAFilmInTheViewer) {
  test::TestProgram t;
  Program& p = t.p();
  Bytes film;
  for (int n = 1; n <= 3; ++n) {
    FilmPageRecord r;
    // The outs are one less than the page number, so the title tells which page is shown: page 3
    // reads "2 out".
    r.FilmPageTitle = "Top of the 1st, " + std::to_string(n - 1) + " out";
    r.FilmPageLines[0] = "Ames grounds out to short.";
    r.FilmPageLines[1] = "- kept only to fill the page";
    r.FilmPageCount = 3;
    Bytes b = EncodeFilmPage(r);
    // Fills the page up to the full record length, so that the next page begins where the reader
    // looks for it.
    b.resize(kFilmPageRecordLength, 0);
    film.insert(film.end(), b.begin(), b.end());
  }
  WriteWholeFile(p.LeagueFile("Reds at Cubs.flm"), film);
  GameFilmsWindow list(p);
  list.show();
  QApplication::processEvents();
  ASSERT_EQ(list.Files()->count(), 1);
  EXPECT_EQ(list.Files()->item(0)->text(), "Reds at Cubs.flm");
  Snapshot(list, "game_films_window.png");

  // The viewer takes this variable by reference and writes the page shown back into it, so it is
  // declared before the viewer and outlives it.
  int page = 9;
  GameFilmViewerWindow viewer(p, ReadGameFilm(p, "Reds at Cubs.flm"), page);
  viewer.show();
  QApplication::processEvents();
  EXPECT_EQ(page, 3) << "the page last shown is kept within the film";
  // The scroll bar's values are the page numbers themselves, so three pages give a maximum of 3.
  EXPECT_EQ(viewer.Scroll()->maximum(), 3);
  EXPECT_EQ(viewer.Grid()->item(0, 0)->text(), "Top of the 1st, 2 out");
  // Row 0 is the title and row 1 the play; the filler in row 2 is shown empty.
  EXPECT_EQ(viewer.Grid()->item(2, 0)->text(), "");
  // The value change is handled at once, so the page variable and the grid can be checked without
  // processing events.
  viewer.Scroll()->setValue(1);
  EXPECT_EQ(page, 1);
  EXPECT_EQ(viewer.Grid()->item(0, 0)->text(), "Top of the 1st, 0 out");
  Snapshot(viewer, "game_film_viewer_window.png");
  viewer.ExportButton()->click();
  EXPECT_GT(FileLength(p.LeagueFile(kReportFileName)), 0u);
}

TEST(HighlightsWindow, PagesThroughTheHighlightsAndCollectsThePackage) {
  test::TestProgram t;
  Program& p = t.p();
  p.directory->TeamTable.resize(241);
  p.directory->TeamTable[1].TeamCity = "Reds";
  p.directory->TeamTable[2].TeamCity = "Cubs";
  // The empty first name lets month 7 pick "July" directly.
  p.settings->tables.MonthNames = {"", "January", "February", "March", "April", "May", "June",
                                   "July", "August", "September", "October", "November", "December"};
  for (int n = 1; n <= 2; ++n) {
    HighlightRecord h;
    h.Lines[0] = n == 1 ? "Ames homers deep to left!" : "Cole robs Ames at the wall!";
    h.Inning = static_cast<std::uint8_t>(7 + n);
    h.Runs = {3, 2};
    h.Bases = "Empty";
    h.Outs = 1;
    h.Teams = {1, 2};
    h.Month = 7;
    h.Day = 4;
    WriteRecord(p.LeagueFile(kHighlightsFileName), n, kHighlightRecordLength, EncodeHighlightRecord(h));
  }
  HighlightsWindow w(p);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Baseball Highlights");
  // One scroll position for each highlight, counted from 1.
  EXPECT_EQ(w.Scroll()->maximum(), 2);
  EXPECT_EQ(w.Header(1)->text(), "July 4        Reds 3  Cubs 2");
  t.prompts().ExpectMessage("You Have Not Selected Any Highlights For This Package!");
  // Nothing has been saved to the package yet, so viewing it gives the message announced above.
  w.ViewPackage();
  w.Scroll()->setValue(2);
  EXPECT_EQ(w.Grid()->item(0)->text().trimmed(), "Cole robs Ames at the wall!");
  Snapshot(w, "highlights_window.png");
  // Saves the highlight now on show, the second one. The next view must then raise no message,
  // which the empty list of failures confirms.
  w.SaveToPackage();
  w.ViewPackage();
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_GT(FileLength(p.LeagueFile(kHighlightTextFileName)), 0u);
}

}  // namespace
}  // namespace bb
