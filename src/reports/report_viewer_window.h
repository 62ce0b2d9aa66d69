// ZTSTATREPORT, the built-in report viewer, and the application's report output.
//
// The viewer reads the league folder's report file on every activation and paints
// one page of it: a header area (a team report's headline and logo, a box score's
// headline), the rows in one painted widget (a line is up to 150 characters; the
// rows scroll sideways when the window is narrower), the report's own scroll bar,
// the mouse wheel and the keys to move through it, and the File menu with the font
// sizes. A click on a row, or any press on the white or gray space, hides it; the
// close box shows the close tip once per edition and closes it for good. It is
// shown modal and hidden, not deleted, between reports. Everything it paints comes
// from BuildViewerPage (report_view_model.h).
#pragma once

#include <QDialog>
#include <QFont>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/text/report_output.h"
#include "platform/desktop/mail.h"
#include "reports/report_print.h"
#include "reports/report_view_model.h"

class QAction;
class QMenu;
class QScrollArea;
class QScrollBar;
class QUrl;

namespace bb {

struct Program;
class ReportRowsWidget;
class ReportHeaderWidget;
class BoxScoreView;

class ZTSTATREPORT : public QDialog {
  Q_OBJECT
 public:
  ZTSTATREPORT(Program& p, QWidget* parent = nullptr);

  // On every activation: reads the report file and draws its first page.
  void ActivateZtStatReport();
  // Draws the window again (a full layout unless only the rows moved).
  void ShowReport();
  // Hides the window and clears the viewer's state; the report kind becomes "".
  void HideStatReport();

  // The line in row 1 and the lines read.
  int TopLine() const { return topLine_; }
  int LineCount() const { return static_cast<int>(lines_.size()) - 1; }
  const ViewerPage& Page() const { return page_; }
  QScrollBar* ScrollBar() const { return bar_; }
  QScrollArea* RowsArea() const { return area_; }
  QWidget* RowsWidget() const;
  QWidget* HeaderWidget() const;
  // The font the rows are painted in.
  QFont RowFont() const;
  QMenu* FileMenu() const { return fileMenu_; }
  QMenu* ReportFontMenu() const { return reportFontMenu_; }
  QMenu* PrinterFontMenu() const { return printerFontMenu_; }
  QMenu* BoxFontMenu() const { return boxFontMenu_; }
  QAction* BoxInformationAction() const { return boxInformation_; }
  // The tabbed box-score view (shown while BoxModeFlag is 1).
  BoxScoreView* BoxView() const { return box_; }
  // "&Print": the report to the printer (the default printer unless a test or a
  // look at a page installs another); "Report Header" shows the header window.
  void PrintZTstatreport();
  void PrintReportAgain() { PrintZTstatreport(); }
  void SetPrinter(std::unique_ptr<ReportPrinter> printer) { printer_ = std::move(printer); }
  void ShowReportHeader();
  QAction* PrintAction() const { return print_; }
  // "&Disk", "&Html" and "&Email League Members": the lines the viewer holds saved
  // as a text file or a web page, and the report file mailed to the league members
  // through the mail program (the desktop's unless a test installs a recorder).
  void SaveReportToDisk();
  void SaveReportAsPage();
  void EmailLeagueMembers();
  void SetMailer(std::unique_ptr<Mailer> mailer) { mailer_ = std::move(mailer); }
  QAction* DiskAction() const { return disk_; }
  QAction* HtmlAction() const { return html_; }
  QAction* EmailAction() const { return email_; }
  QAction* ReportHeaderAction() const { return reportHeader_; }
  // The box-score view's menu commands.
  void ChooseBoxFont(int size);
  void ShowBoxscoreInformation();
  // The wheel list's selection (0..100), moved by the wheel and the keys.
  int WheelItem() const { return wheelItem_; }
  void SetWheelItem(int item);
  // A click on row k (1-based) of the drawn page.
  void RowClicked(int row);
  // A press of the mouse on the window's own background.
  void BackgroundPressed();

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildMenus();
  void RenewFontMarks();
  void ChooseReportFont(int entry);
  void ChoosePrinterFont(int entry);
  void ScrollTo(int value);
  void WheelNotches(int notches);

  Program& p_;
  std::vector<std::string> lines_;
  int topLine_ = 0;
  int wheelItem_ = 0;
  ViewerPage page_;
  ReportHeaderWidget* header_ = nullptr;
  ReportRowsWidget* rows_ = nullptr;
  QScrollArea* area_ = nullptr;
  QScrollBar* bar_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* reportFontMenu_ = nullptr;
  QMenu* printerFontMenu_ = nullptr;
  QMenu* boxFontMenu_ = nullptr;
  QAction* boxInformation_ = nullptr;
  std::vector<QAction*> boxFontEntries_;
  BoxScoreView* box_ = nullptr;
  QWidget* textBody_ = nullptr;  // the rows and their scroll bar
  QAction* print_ = nullptr;
  QAction* reportHeader_ = nullptr;
  QAction* disk_ = nullptr;
  QAction* html_ = nullptr;
  QAction* email_ = nullptr;
  std::unique_ptr<Mailer> mailer_;
  std::unique_ptr<ReportPrinter> printer_;
  std::vector<QAction*> reportFontEntries_, printerFontEntries_;
  bool settingBar_ = false;
};

// The application's report output: the viewer for mode 0 (loaded at the first
// report and kept, hidden, for the next), the desktop's handler for the text file
// and the web page. `opener` hands a file to the desktop (QDesktopServices by
// default); `runModal` shows the viewer (exec by default; a test drives it instead).
class WindowReportPresenter : public ReportPresenter {
 public:
  using Opener = std::function<bool(const QUrl&)>;
  using RunModal = std::function<void(ZTSTATREPORT&)>;
  explicit WindowReportPresenter(QWidget* parent, Opener opener = {}, RunModal runModal = {});
  bool Present(Program& p, ReportMode mode, const std::filesystem::path& file) override;
  // The viewer window while it is loaded.
  ZTSTATREPORT* Viewer() const { return viewer_.data(); }

 private:
  QPointer<QWidget> parent_;
  QPointer<ZTSTATREPORT> viewer_;
  Opener opener_;
  RunModal runModal_;
};

}  // namespace bb
