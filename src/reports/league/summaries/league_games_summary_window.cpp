/*
 * Shows the league games summary in a dialog and keeps it in step with the stored games.
 * BuildBoxList replaces the summary, the heading and the list rows together, so a row number in
 * the view is also the line number that OpenLine passes on. It runs when the window is shown by
 * the program, after a box score was presented and after "View/Print".
 */
#include "reports/league/summaries/league_games_summary_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStringListModel>

#include "game/text/report_output.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"

namespace bb {

namespace {

// The hourglass while the list is read and built.
struct BusyPointer {
  // Qt stacks override cursors, so each set needs one restore; the deleted copies keep that
  // pairing intact.
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

ZtLeagueGamesSummary::ZtLeagueGamesSummary(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZtLeagueGamesSummary");
  setWindowTitle("League Games Summary");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  header_ = new QLabel(this);
  header_->setObjectName("HeaderLabel");
  header_->setFont(fixed);
  boxList_ = new QListView(this);
  boxList_->setObjectName("BoxList");
  boxList_->setFont(fixed);
  // Thousands of lines of one height: the view lays out only what it shows.
  boxList_->setUniformItemSizes(true);
  // The rows of a string list model are editable by default, and a double click would open an
  // editor instead of just the box score.
  boxList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lines_ = new QStringListModel(this);
  boxList_->setModel(lines_);
  viewPrint_ = new QPushButton("View/Print", this);
  viewPrint_->setObjectName("BuildCommand");
  exit_ = new QPushButton("E&xit", this);
  exit_->setObjectName("Command1");
  setSizeGripEnabled(true);
  resize(1180, 680);
  connect(boxList_, &QListView::doubleClicked, this, [this](const QModelIndex& index) { OpenLine(index.row()); });
  connect(viewPrint_, &QPushButton::clicked, this, [this] {
    {
      // The inner block restores the pointer before BuildBoxList sets its own.
      BusyPointer busy;
      // A general report, not a box score.
      PresentReport(p_, LeagueGamesSummaryText(s_), "DATA");
    }
    BuildBoxList();
  });
  connect(exit_, &QPushButton::clicked, this, &QDialog::hide);
}

void ZtLeagueGamesSummary::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  header_->setGeometry(12, 8, width() - 24, 20);
  // The list ends 54 pixels above the bottom edge and the buttons start at 46, which leaves a gap
  // of 8.
  boxList_->setGeometry(10, 30, width() - 20, height() - 84);
  viewPrint_->setGeometry(width() / 2 - 210, height() - 46, 200, 34);
  exit_->setGeometry(width() / 2 + 10, height() - 46, 200, 34);
}

void ZtLeagueGamesSummary::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, such as a restore after minimizing, and does
  // not read the games again.
  if (!e->spontaneous()) BuildBoxList();
}

void ZtLeagueGamesSummary::BuildBoxList() {
  BusyPointer busy;
  s_ = BuildLeagueGamesSummary(p_);
  header_->setText(QString::fromStdString(Cp1252ToUtf8(s_.HeaderLabel)));
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(s_.BoxList.size()));
  // The lines are in code page 1252, while fromStdString expects UTF-8.
  for (const std::string& line : s_.BoxList) rows.push_back(QString::fromStdString(Cp1252ToUtf8(line)));
  lines_->setStringList(rows);
}

void ZtLeagueGamesSummary::OpenLine(int line) {
  // The list is read again afterwards, as on every return to the window.
  if (ShowLeagueGameBox(p_, s_, line)) BuildBoxList();
}

void OpenLeagueGamesSummaryWindow(Program& p, QWidget* parent) {
  // The lookup depends on the object name set in the constructor; a window found here is used
  // again with its size kept.
  ZtLeagueGamesSummary* window =
      parent != nullptr ? parent->findChild<ZtLeagueGamesSummary*>("ZtLeagueGamesSummary", Qt::FindDirectChildrenOnly)
                        : nullptr;
  if (window == nullptr) {
    window = new ZtLeagueGamesSummary(p, parent);
    // With this attribute exec() deletes the dialog as it returns, so the pointer must not be used
    // after that call.
    if (parent == nullptr) window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->exec();
}

}  // namespace bb
