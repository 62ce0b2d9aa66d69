/*
 * Shows a report in a modal dialog, either as text rows under an optional header or, for box
 * scores in the tabbed style, in a separate box view. Showing the window runs
 * ActivateZtStatReport, which reads the report file and resets the position; ShowReport then has
 * BuildViewerPage work out the page and hands it to the header and row widgets. Wheel and keys go
 * through SetWheelItem to the scroll bar, whose change handler redraws. Flags in the shared
 * ReportState steer these steps, and HideStatReport resets them. WindowReportPresenter keeps one
 * viewer and reuses it while it exists.
 */
#include "reports/report_viewer_window.h"
#include "platform/desktop/desktop_open_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "game/game_screen_model.h"
#include "game/wmf_image_qt.h"
#include "platform/desktop/colour_qt.h"
#include "platform/grid/number_text.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "engine/session/game_state.h"
#include "reports/box_score_view_widget.h"
#include "reports/game_recap_lines.h"
#include "reports/report_header_dialog.h"
#include "reports/sharing/report_mail.h"
#include "reports/report_printer_qt.h"
#include "reports/sharing/report_save.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "platform/widgets/window_stack_qt.h"

namespace bb {
namespace {

int Px(double twips) { return TwipsToPixels(static_cast<int>(LayoutWhole(twips))); }

// The report font: fixed pitch; "Courier New" or its metric-compatible stand-in.
QFont ReportFont(double points) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSizeF(std::max(4.0, points));
  return font;
}

// Report text is held in code page 1252, while fromStdString expects UTF-8, so accented letters
// need the conversion.
QString Shown(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

// The gap left of the rows' text and the least row height (29 rows in 7,200 twips).
constexpr int kTextLeft = 4;
constexpr double kRowTwips = 7200.0 / 29;

}  // namespace

// The rows of the page, painted in one widget: the text in the report colours, a
// heading as a band across the whole width. Presses go back to the viewer.
class ReportRowsWidget : public QWidget {
 public:
  ReportRowsWidget(ZTSTATREPORT* viewer, QWidget* parent) : QWidget(parent), viewer_(viewer) {
    // Tells Qt not to clear the background first, so paintEvent has to fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  // Takes a new page and works out the sizes that both painting and mouse presses rely on: the top
  // of row 1, the row pitch and the text width.
  void SetPage(const ViewerPage& page, int visibleWidth) {
    page_ = page;
    // Without a header the rows begin their own distance below the window's top;
    // with one, the header's height holds that distance.
    top_ = page_.header.shown ? 0 : Px(page_.header.firstRowTop);
    // One font serves the whole page, taken from the first row; BuildViewerPage gives its rows the
    // same size.
    const double points = page_.rows.empty() ? 14 : page_.rows.front().points;
    font_ = ReportFont(points);
    const QFontMetrics fm(font_);
    // Small fonts keep the least row height, about 16 pixels; larger ones spread the rows by their
    // own line spacing.
    pitch_ = std::max(fm.lineSpacing(), Px(kRowTwips));
    // Measured for 151 characters, the leading blank and the 150 of the line that RowText returns.
    textWidth_ = fm.horizontalAdvance(QString(static_cast<int>(kViewerLineWidth) + 1, QLatin1Char('M')));
    // At least as wide as the visible area, so heading bands and background reach its right edge.
    // When the text is wider, the area's horizontal bar appears.
    const int width = std::max(visibleWidth, kTextLeft + textWidth_ + kTextLeft);
    resize(width, std::max(1, top_ + pitch_ * static_cast<int>(page_.rows.size())));
    update();
  }
  int Pitch() const { return pitch_; }
  const QFont& Font() const { return font_; }
  int TextWidth() const { return textWidth_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(page_.backColor));
    painter.setFont(font_);
    const int ascent = QFontMetrics(font_).ascent();
    for (std::size_t k = 0; k < page_.rows.size(); ++k) {
      const ViewerRow& row = page_.rows[k];
      const int top = top_ + static_cast<int>(k) * pitch_;
      // The band goes down before the text, which would otherwise be painted over.
      if (row.heading) painter.fillRect(0, top, width(), pitch_, ToQColor(page_.headingBackColor));
      if (row.text.empty()) continue;
      painter.setPen(ToQColor(row.heading ? page_.headingTextColor : page_.textColor));
      // Centres the text in its row when the pitch is larger than the font's height; drawText
      // wants the baseline, hence the ascent.
      painter.drawText(kTextLeft, top + (pitch_ - QFontMetrics(font_).height()) / 2 + ascent, Shown(row.text));
    }
  }
  // Turns a press into a row number counted from 1. With top_ 5 and a pitch of 16, a press at 40
  // gives 35 / 16 = 2, so row 3. Presses with another button, right of the text or outside the
  // rows count as background.
  void mousePressEvent(QMouseEvent* e) override {
    const int y = e->position().toPoint().y() - top_;
    // The y >= 0 test is needed because integer division cuts toward zero: -5 / 16 is 0 and would
    // name row 1.
    const int row = y >= 0 ? y / std::max(1, pitch_) + 1 : 0;
    const bool onRow = e->button() == Qt::LeftButton && row >= 1 && row <= static_cast<int>(page_.rows.size()) &&
                       e->position().x() <= kTextLeft + textWidth_;
    if (onRow) {
      viewer_->RowClicked(row);
    } else {
      viewer_->BackgroundPressed();
    }
  }

 private:
  ZTSTATREPORT* viewer_;
  ViewerPage page_;
  QFont font_;
  int pitch_ = 16;
  int top_ = 0;
  int textWidth_ = 0;
};

// The header area: a team report's logo and headline, a box score's headline, the
// frame around them and the line under them.
class ReportHeaderWidget : public QWidget {
 public:
  ReportHeaderWidget(ZTSTATREPORT* viewer, QWidget* parent) : QWidget(parent), viewer_(viewer) {}
  // Loads the logo once here, so that repainting does not read the picture file again. An unshown
  // header gets height 0 and is hidden, which leaves its room to the rows.
  void SetHeader(const ViewerHeader& header) {
    header_ = header;
    logo_ = header_.logoShown ? QPixmap::fromImage(LoadPictureImage(header_.logoFile)) : QPixmap();
    const int height = header_.shown ? Px(header_.firstRowTop) : 0;
    setFixedHeight(height);
    setVisible(header_.shown);
    update();
  }
  // The view model leaves the headline's width at 0, so it is measured here from the font. For a
  // centred headline `left` is the middle: at 380 with a width of 200 it starts at 280, and it is
  // held at 0 if it would begin off the window.
  QRect HeadlineRect() const {
    const QFont font = HeadlineFont();
    const QFontMetrics fm(font);
    const int width = fm.horizontalAdvance(Shown(header_.headline)) + 8;
    const int height = std::max(fm.height() + 4, Px(header_.headlineBox.height));
    int left = Px(header_.headlineBox.left);
    if (header_.centred) left = std::max(0, left - width / 2);
    return {left, Px(header_.headlineBox.top), width, height};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!header_.shown) return;
    QPainter painter(this);
    if (header_.frame) {
      painter.setPen(QPen(Qt::black, 1));
      // The height is held to the widget's less 2, so that the frame's bottom edge is still drawn
      // inside it.
      const QRect frame(Px(header_.frameBox.left), Px(header_.frameBox.top), Px(header_.frameBox.width),
                        std::min(height() - 2, Px(header_.frameBox.height)));
      painter.drawRect(frame);
    }
    if (header_.logoShown && !logo_.isNull()) {
      const QRect box(Px(header_.logoBox.left), Px(header_.logoBox.top), Px(header_.logoBox.width),
                      Px(header_.logoBox.height));
      painter.drawPixmap(box, logo_.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    const QRect headline = HeadlineRect();
    painter.setFont(HeadlineFont());
    if (header_.opaque) {
      painter.fillRect(headline, ToQColor(header_.headlineBack));
      painter.setPen(ToQColor(header_.headlineFore));
      // drawRect with a thin pen reaches one pixel beyond its rectangle, so it is shrunk to keep
      // the border on the filled area.
      painter.drawRect(headline.adjusted(0, 0, -1, -1));
    } else {
      painter.setPen(Qt::black);
    }
    painter.drawText(headline, Qt::AlignCenter, Shown(header_.headline));
    if (header_.underline) {
      painter.fillRect(0, Px(header_.underlineTop), width(), 3, ToQColor(header_.headlineBack));
    }
  }
  void mousePressEvent(QMouseEvent*) override { viewer_->BackgroundPressed(); }

 private:
  static QFont HeadlineFont() {
    QFont font = ReportFont(14);
    font.setBold(true);
    return font;
  }
  ZTSTATREPORT* viewer_;
  ViewerHeader header_;
  QPixmap logo_;
};

ZTSTATREPORT::ZTSTATREPORT(Program& p, QWidget* parent) : QDialog(parent), p_(p), lines_(1), mailer_(std::make_unique<DesktopMailer>()) {
  setObjectName("ZTSTATREPORT");
  setWindowTitle("Stat Report");
  setModal(true);
  // ShowReport returns at once while this is 1, so nothing is drawn with half-built widgets.
  p_.reports->ViewerLoadingFlag = 1;
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  BuildMenus();
  header_ = new ReportHeaderWidget(this, this);
  header_->setObjectName("HeaderShape");
  header_->hide();
  outer->addWidget(header_);
  textBody_ = new QWidget(this);
  auto* body = new QHBoxLayout(textBody_);
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  area_ = new QScrollArea(textBody_);
  area_->setObjectName("StatLabels");
  area_->setFrameShape(QFrame::NoFrame);
  // The rows widget holds just one windowful, so the area has nothing to scroll vertically; bar_
  // counts report lines instead.
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setWidgetResizable(false);
  rows_ = new ReportRowsWidget(this, area_);
  rows_->setObjectName("StatLabel");
  area_->setWidget(rows_);
  area_->viewport()->installEventFilter(this);
  body->addWidget(area_, 1);
  bar_ = new QScrollBar(Qt::Vertical, textBody_);
  bar_->setObjectName("VScroll1");
  bar_->setRange(0, 1);
  body->addWidget(bar_);
  outer->addWidget(textBody_, 1);
  box_ = new BoxScoreView(p_, this);
  box_->hide();
  box_->onClose = [this] { HideStatReport(); };
  box_->onReload = [this] { ActivateZtStatReport(); };
  outer->addWidget(box_, 1);
  // Dragging the bar and setting it from code both arrive here. RedrawLinesOnly keeps the header
  // as it is, since scrolling changes the rows alone.
  connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
    if (settingBar_) return;
    p_.reports->RedrawLinesOnly = 1;
    topLine_ = value;
    ShowReport();
  });
  // The window's size by the screen it opens on.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    const ViewerSize size = ViewerSizeFor(avail.width(), avail.height());
    resize(static_cast<int>(size.width), static_cast<int>(size.height));
  }
  setFocusPolicy(Qt::StrongFocus);
  p_.reports->ViewerLoadingFlag = 0;
  topLine_ = 1;
}

QWidget* ZTSTATREPORT::RowsWidget() const { return rows_; }
QWidget* ZTSTATREPORT::HeaderWidget() const { return header_; }
QFont ZTSTATREPORT::RowFont() const { return rows_->Font(); }

// Builds the File menu. The font size entries are created without captions, and RenewFontMarks
// fills them in, so it has to run after the entry lists are complete.
void ZTSTATREPORT::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  fileMenu_ = bar->addMenu("&File");
  fileMenu_->setObjectName("FileMenu");
  print_ = fileMenu_->addAction("&Print");
  connect(print_, &QAction::triggered, this, [this] { PrintZTstatreport(); });
  disk_ = fileMenu_->addAction("&Disk");
  connect(disk_, &QAction::triggered, this, [this] { SaveReportToDisk(); });
  html_ = fileMenu_->addAction("&Html");
  connect(html_, &QAction::triggered, this, [this] { SaveReportAsPage(); });
  reportFontMenu_ = fileMenu_->addMenu("Report Font Size");
  printerFontMenu_ = fileMenu_->addMenu("Printer Font Size");
  // Entries 1 to 15 stand for sizes 6 to 20. The number is captured by value, as the loop variable
  // is gone when an entry is chosen.
  for (int k = 1; k <= 15; ++k) {
    QAction* r = reportFontMenu_->addAction(QString());
    connect(r, &QAction::triggered, this, [this, k] { ChooseReportFont(k); });
    reportFontEntries_.push_back(r);
    QAction* pr = printerFontMenu_->addAction(QString());
    connect(pr, &QAction::triggered, this, [this, k] { ChoosePrinterFont(k); });
    printerFontEntries_.push_back(pr);
  }
  boxFontMenu_ = fileMenu_->addMenu("Box Score Font Size");
  boxFontMenu_->setObjectName("BoxScoreFontSizeMenu");
  // The position in the menu is the value stored in the setting: 0 Small, 1 Medium, 2 Large.
  int size = 0;
  for (const char* caption : {"Small", "Medium", "Large"}) {
    QAction* a = boxFontMenu_->addAction(caption);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, size] { ChooseBoxFont(size); });
    boxFontEntries_.push_back(a);
    ++size;
  }
  email_ = fileMenu_->addAction("&Email League Members");
  connect(email_, &QAction::triggered, this, [this] { EmailLeagueMembers(); });
  reportHeader_ = fileMenu_->addAction("Report Header");
  connect(reportHeader_, &QAction::triggered, this, [this] { ShowReportHeader(); });
  boxInformation_ = fileMenu_->addAction("Boxscore Information");
  boxInformation_->setObjectName("BoxscoreInformationMenu");
  connect(boxInformation_, &QAction::triggered, this, [this] { ShowBoxscoreInformation(); });
  QAction* exit = fileMenu_->addAction("E&xit");
  connect(exit, &QAction::triggered, this, [this] { HideStatReport(); });
  RenewFontMarks();
}

void ZTSTATREPORT::SaveReportToDisk() {
  SaveReportAsText(p_, lines_);
  ShowReport();
  // Focus goes back to the dialog so that keyPressEvent keeps receiving the scroll keys; the other
  // menu commands do this for the same reason.
  setFocus();
}

void ZTSTATREPORT::SaveReportAsPage() {
  HtmlStatReportChoice(p_, lines_);
  setFocus();
}

void ZTSTATREPORT::EmailLeagueMembers() {
  // Override cursors form a stack, so this call needs its one matching restore below.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  EmailReportToMembers(p_, *mailer_);
  QApplication::restoreOverrideCursor();
  setFocus();
}

// Stores and saves the size first, then reopens the box view with the lines already held, provided
// that view is the one showing.
void ZTSTATREPORT::ChooseBoxFont(int size) {
  p_.settings->record.Set(setting::BoxFontSize, static_cast<std::uint8_t>(size));
  SaveSetupFile(p_);
  RenewFontMarks();
  if (IsViewerBoxKind(p_.reports->ReportKind) && p_.reports->BoxModeFlag == 1) box_->Open(lines_);
}

// Prints the lines held in memory, not the file, with the header and footer texts from the report
// state and the printer's own font size.
void ZTSTATREPORT::PrintZTstatreport() {
  const ReportState& r = *p_.reports;
  PrintPlan plan = PlanPrint(lines_, r.ReportKind, BoxPrintChoicesFromSettings(p_), r.ReportHeaderText,
                             r.ReportFooterText, p_.settings->record.Get(setting::PrinterFontSize));
  // A box score's recap after its lines, when asked for and not already there.
  if (plan.recapAt >= 0) {
    const std::vector<PrintLine> recap = PrintRecapLines(p_);
    // recapAt is the index in front of the footer: inserting at 59 starts the recap there and
    // moves the footer behind it.
    plan.lines.insert(plan.lines.begin() + plan.recapAt, recap.begin(), recap.end());
  }
  // Created at the first print and kept for later ones; a printer already set is used as it is.
  if (!printer_) printer_ = std::make_unique<QtReportPrinter>();
  std::string error;
  if (!printer_->Print(plan, error)) p_.Prompt().Message(PrintFailedText(error), kPrintFailedTitle);
  setFocus();
}

void ZTSTATREPORT::ShowReportHeader() {
  ZTREPORTHEADER header(p_, this);
  header.exec();
  setFocus();
}

void ZTSTATREPORT::ShowBoxscoreInformation() {
  const std::string text = BoxscoreInformationText(p_.game->BoxSet.BoxTextTable);
  p_.Prompt().Message(text, kBoxscoreInformationTitle, PromptButtons::Ok, PromptIcon::Information);
}

// Brings the menu marks in line with the stored settings. It has to run after a font choice and
// after the settings are loaded again.
void ZTSTATREPORT::RenewFontMarks() {
  const SettingsRecord& s = p_.settings->record;
  // A stored size above 2 marks Small. Choosing a checkable entry flips its own mark, so the marks
  // are set again from the setting; otherwise two could be checked, or none.
  for (std::size_t k = 0; k < boxFontEntries_.size(); ++k)
    boxFontEntries_[k]->setChecked(static_cast<int>(k) == (s.Get(setting::BoxFontSize) > 2 ? 0 : s.Get(setting::BoxFontSize)));
  for (int k = 1; k <= 15; ++k) {
    reportFontEntries_[static_cast<std::size_t>(k - 1)]->setText(
        QString::fromStdString(FontSizeCaption(k, s.Get(setting::ReportFontSize))));
    printerFontEntries_[static_cast<std::size_t>(k - 1)]->setText(
        QString::fromStdString(FontSizeCaption(k, s.Get(setting::PrinterFontSize))));
  }
}

void ZTSTATREPORT::ChooseReportFont(int entry) {
  p_.settings->record.Set(setting::ReportFontSize, static_cast<std::uint8_t>(FontSizeOfEntry(entry)));
  SaveSetupFile(p_);
  RenewFontMarks();
  // Scrolling may have left this at 1. With 0, ShowReport also sets the header again, or in box
  // mode reopens the box view, which it would otherwise leave alone.
  p_.reports->RedrawLinesOnly = 0;
  ShowReport();
  setFocus();
}

void ZTSTATREPORT::ChoosePrinterFont(int entry) {
  p_.settings->record.Set(setting::PrinterFontSize, static_cast<std::uint8_t>(FontSizeOfEntry(entry)));
  SaveSetupFile(p_);
  RenewFontMarks();
  p_.reports->RedrawLinesOnly = 0;
  ShowReport();
  setFocus();
}

// Starts a report afresh: settings, lines, drawing style and position. It runs whenever the window
// is shown, and when the box view asks for a reload.
void ZTSTATREPORT::ActivateZtStatReport() {
  ReportState& r = *p_.reports;
  // A one-time request to skip: it is cleared as it is used. ShowReport tests the same flag, so
  // whichever of the two runs first uses it up.
  if (r.SkipNextActivate == 1) {
    r.SkipNextActivate = 0;
    return;
  }
  // During a game the settings in memory stand and the setup file is not read over them. The marks
  // are renewed afterwards because the sizes may have changed.
  if (p_.session.GameInProgress != "Y") LoadSetupFile(p_);
  RenewFontMarks();
  move(x(), Px(200));
  r.ViewerOpenFlag = 1;
  lines_ = ReadReportForViewer(ReportFilePath(p_));
  // A box score in the tabbed style is drawn by the box-score view.
  const bool box = IsViewerBoxKind(r.ReportKind);
  // Needs both a box-score kind and style 1; in other cases the report is drawn as text rows.
  r.BoxModeFlag = box && p_.settings->record.Get(setting::BoxScoreStyle) == 1 ? 1 : 0;
  // The box font is a setting: it may be chosen from any report and takes effect
  // on the next box score. Only the box information belongs to a box score.
  boxInformation_->setEnabled(box && p_.session.GameInProgress != "Y");
  // Starts on the empty element 0, so the report's first line appears in the second row.
  topLine_ = 0;
  wheelItem_ = 0;
  // Keeps the bar's handler quiet while its range and value are reset, so the report is drawn
  // once, by the ShowReport call below.
  settingBar_ = true;
  bar_->setRange(0, ScrollMaximum(LineCount()));
  bar_->setValue(0);
  settingBar_ = false;
  area_->horizontalScrollBar()->setValue(0);
  r.RedrawLinesOnly = 0;
  ShowReport();
  setFocus();
}

// Draws the current state in one of the two views. The caller sets RedrawLinesOnly beforehand: 1
// for a scroll step, 0 when the header or the box view must be renewed too.
void ZTSTATREPORT::ShowReport() {
  ReportState& r = *p_.reports;
  if (r.ViewerLoadingFlag == 1) return;
  if (r.SkipNextActivate == 1) {
    r.SkipNextActivate = 0;
    return;
  }
  if (r.BoxModeFlag == 1) {
    header_->hide();
    textBody_->hide();
    box_->show();
    // Gives the box view its place and size before it opens the lines.
    layout()->activate();
    if (r.RedrawLinesOnly != 1) box_->Open(lines_);
    return;
  }
  box_->hide();
  textBody_->show();
  ViewerInput in;
  in.lines = &lines_;
  in.topLine = topLine_;
  // Pixels become twips at 15 each, so 800 pixels are 12,000 twips. The height is the whole
  // dialog's, header included, so a page under a header has more rows than fit; the rest is cut
  // off below.
  in.windowWidth = width() * 15.0;
  in.windowHeight = height() * 15.0;
  in.scrollBarWidth = bar_->sizeHint().width() * 15.0;
  page_ = BuildViewerPage(p_, in);
  setWindowTitle(QString::fromStdString(page_.caption));
  // Skipped while scrolling, which spares loading the logo again at each step.
  if (r.RedrawLinesOnly != 1) {
    header_->SetHeader(page_.header);
    // The rows' area takes the room the header leaves before the rows are laid.
    layout()->activate();
  }
  bar_->setPageStep(std::max(1, area_->viewport()->height() / std::max(1, rows_->Pitch())));
  // Comes after the layout is settled, since the rows widget is sized from the area's visible
  // width.
  rows_->SetPage(page_, area_->viewport()->width());
}

// Ends the report: clears the shared flags and the kind, drops the lines and leaves the modal loop
// through done(). Whatever needs the report kind, such as printing, must run before this.
void ZTSTATREPORT::HideStatReport() {
  ReportState& r = *p_.reports;
  r.ReportKind.clear();
  r.ViewerLoadingFlag = 0;
  r.BoxModeFlag = 0;
  r.ViewerOpenFlag = 0;
  r.RedrawLinesOnly = 0;
  r.BoxLabelsUsed = 0;
  r.BoxOpenedFromRoster = 0;
  // Back to one empty element, not to an empty list, as in the constructor.
  lines_.assign(1, std::string());
  // The internet client's box displays may have replaced team records in memory.
  if (p_.session.InternetClientFlag == "Y") LoadTeamDirectory(p_);
  done(QDialog::Accepted);
}

// The position is held within 0 to 100, so notches beyond either end do not pile up and have to be
// undone.
void ZTSTATREPORT::SetWheelItem(int item) {
  wheelItem_ = std::clamp(item, 0, 100);
  ScrollTo(WheelTopLine(bar_->maximum(), wheelItem_));
}

void ZTSTATREPORT::ScrollTo(int value) {
  // The bar's change event redraws the rows.
  if (bar_->value() == value) {
    p_.reports->RedrawLinesOnly = 1;
    topLine_ = value;
    ShowReport();
  } else {
    bar_->setValue(value);
  }
}

// Positive notches move toward the end of the report. The wheel, the arrow keys and the page keys
// come through here.
void ZTSTATREPORT::WheelNotches(int notches) { SetWheelItem(wheelItem_ + notches); }

void ZTSTATREPORT::RowClicked(int) {
  p_.reports->RedrawLinesOnly = 0;
  HideStatReport();
}

void ZTSTATREPORT::BackgroundPressed() { HideStatReport(); }

void ZTSTATREPORT::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Runs on every showing, so a viewer that is reused reads the new report file.
  ActivateZtStatReport();
}

void ZTSTATREPORT::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The box-score view follows the window's size by itself.
  if (isVisible() && p_.reports->BoxModeFlag != 1) ShowReport();
}

void ZTSTATREPORT::closeEvent(QCloseEvent* e) {
  SettingsRecord& s = p_.settings->record;
  const int edition = p_.session.EditionYear;
  // For edition 2024 the tip is due until the stamp is 2025. The stamp is saved after the message,
  // so the tip does not return at the next close.
  if (CloseTipDue(s.Get(setting::CloseTipVersion), edition)) {
    p_.Prompt().Message(kCloseTipText, kCloseTipTitle, PromptButtons::Ok, PromptIcon::Information);
    s.Set(setting::CloseTipVersion, static_cast<std::int16_t>(CloseTipStamp(edition)));
    SaveSetupFile(p_);
  }
  HideStatReport();
  // Closed with the close box, the window is loaded afresh for the next report.
  setAttribute(Qt::WA_DeleteOnClose);
  e->accept();
}

void ZTSTATREPORT::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
      WheelNotches(1);
      return;
    case Qt::Key_Up:
    case Qt::Key_Left:
      WheelNotches(-1);
      return;
    case Qt::Key_PageDown:
      // Ten notches are a fifth of a report of 50 lines or more: 40 lines of 200. In shorter
      // reports they are ten lines.
      WheelNotches(10);
      return;
    case Qt::Key_PageUp:
      WheelNotches(-10);
      return;
    case Qt::Key_Home:
      SetWheelItem(0);
      return;
    case Qt::Key_End:
      // WheelTopLine holds this at the last line, whatever the report's length.
      SetWheelItem(100);
      return;
    // Handled here because QDialog's own Escape handling goes through reject() and not through
    // HideStatReport.
    case Qt::Key_Escape:
      // The hidden "EXIT" button.
      HideStatReport();
      return;
    default:
      QDialog::keyPressEvent(e);
  }
}

void ZTSTATREPORT::wheelEvent(QWheelEvent* e) {
  // The direction alone counts: a large delta still moves one notch. Purely sideways movement is
  // passed on.
  const int delta = e->angleDelta().y();
  if (delta == 0) return QDialog::wheelEvent(e);
  WheelNotches(delta < 0 ? 1 : -1);
  e->accept();
}

void ZTSTATREPORT::mousePressEvent(QMouseEvent* e) {
  BackgroundPressed();
  e->accept();
}

bool ZTSTATREPORT::eventFilter(QObject* watched, QEvent* e) {
  // The rows' area scrolls sideways by its own bar; the wheel moves through the report.
  if (watched == area_->viewport() && e->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(e);
    if (wheel->angleDelta().y() != 0) {
      WheelNotches(wheel->angleDelta().y() < 0 ? 1 : -1);
      // Returning true keeps the event from the area, which would otherwise handle the wheel
      // itself.
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}

// Empty functions are replaced by the desktop's opener and a plain exec(), so Present can call
// both without testing them.
WindowReportPresenter::WindowReportPresenter(QWidget* parent, Opener opener, RunModal runModal)
    : parent_(parent), opener_(std::move(opener)), runModal_(std::move(runModal)) {
  if (!opener_) opener_ = [](const QUrl& url) { return OpenWithDesktop(url); };
  if (!runModal_) runModal_ = [](ZTSTATREPORT& viewer) { viewer.exec(); };
}

bool WindowReportPresenter::Present(Program& p, ReportMode mode, const std::filesystem::path& file) {
  // Modes other than the viewer pass the file to the opener, whose answer becomes the result.
  if (mode != ReportMode::Viewer) return opener_(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  // The viewer comes up over the window in front (the game screen asking for a box
  // score), so the window system raises nothing behind that one with it.
  QWidget* over = FrontWindow(parent_.data());
  // The pointer is null before the first report and again once the viewer has been deleted, for
  // instance after its close box; a new one is then made.
  if (viewer_.isNull()) {
    viewer_ = new ZTSTATREPORT(p, over);
  } else if (over != viewer_.data() && over != nullptr && viewer_->parentWidget() != over && !viewer_->isVisible()) {
    viewer_->setParent(over, viewer_->windowFlags());
  }
  // By default this returns when the viewer is closed, so the caller waits until the report has
  // been read.
  runModal_(*viewer_);
  return true;
}

}  // namespace bb
