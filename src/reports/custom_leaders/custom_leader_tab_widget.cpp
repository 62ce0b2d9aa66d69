/*
 * Builds the page on which a custom leader report is chosen, named and filled with key statistics.
 * The user's actions go to editor_, which holds the current report and decides what may change;
 * the page then redraws itself from the program's data through Show. The table is thus a picture
 * of the report and is not read back when editing. The constructor lays out the controls and fills
 * the lists, but the cells stay empty until Show first runs.
 */
#include "reports/custom_leaders/custom_leader_tab_widget.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"

namespace bb {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
// The way back from Text: what the user typed or picked returns to the records' code page before
// the editor gets it.
std::string Record(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

constexpr int kTwipsPerPixel = 15;
// The position is the list number given to KeyStatisticList and PickKeyStatistic, so the order
// matters. The captions also form the boxes' object names, such as "BattingColumnList".
const std::array<const char*, 4> kListCaptions{"Batting", "Pitching", "Fielding", "All"};

}  // namespace

// chooseReport may be empty, as ChooseReport tests it. options is called without a test when the
// view button is clicked, so it must hold a function.
CustomLeaderTab::CustomLeaderTab(Program& p, std::function<void(int)> chooseReport,
                                 std::function<LeaderBoardOptions()> options, QWidget* parent)
    : QWidget(parent), p_(p), chooseReport_(std::move(chooseReport)), options_(std::move(options)) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  frame_ = new QGroupBox("Custom Leader Grid", this);
  frame_->setObjectName("Frame2");
  auto* column = new QVBoxLayout(frame_);
  auto* top = new QHBoxLayout;
  reportList_ = new QComboBox(frame_);
  reportList_->setObjectName("ReportList");
  reportList_->setFont(QFont("Monospace"));
  reportText_ = new QLineEdit(frame_);
  reportText_->setObjectName("ReportText");
  reportText_->setMaxLength(20);
  noEdit_ = new QLabel("This Report May Not Be Edited", frame_);
  noEdit_->setObjectName("NoEditLabel");
  noEdit_->setStyleSheet("color: #a00000; font-weight: bold;");
  top->addWidget(new QLabel("Report:", frame_));
  top->addWidget(reportList_);
  top->addWidget(new QLabel("Name:", frame_));
  top->addWidget(reportText_);
  top->addWidget(noEdit_);
  top->addStretch(1);
  column->addLayout(top);

  auto* middle = new QHBoxLayout;
  // One row and one column more than the report's sections and columns, for the headings in row 0
  // and column 0.
  grid_ = new QTableWidget(kCustomSections + 1, kCustomColumns + 1, frame_);
  grid_->setObjectName("LeaderGrid");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->setDefaultSectionSize(30);
  // Keeps right presses for the grid itself, since the editor tells them from left ones.
  grid_->setContextMenuPolicy(Qt::PreventContextMenu);
  middle->addWidget(grid_, 1);

  auto* keys = new QGroupBox("Key Statistic", frame_);
  keys->setObjectName("Frame3");
  auto* keyColumn = new QVBoxLayout(keys);
  for (int list = 0; list < 4; ++list) {
    keyColumn->addWidget(new QLabel(kListCaptions[static_cast<std::size_t>(list)], keys));
    auto* box = new QComboBox(keys);
    box->setObjectName(QString(kListCaptions[static_cast<std::size_t>(list)]) + "ColumnList");
    for (const KeyStatisticEntry& e : KeyStatisticList(p, list)) box->addItem(Text(e.text));
    box->setCurrentIndex(-1);
    box->setMinimumWidth(230);
    keyLists_[static_cast<std::size_t>(list)] = box;
    keyColumn->addWidget(box);
    // The activated signal comes from the user's choice alone, so setting the index in code enters
    // no statistic.
    connect(box, qOverload<int>(&QComboBox::activated), this, [this, list, box](int) {
      editor_.PickKeyStatistic(p_, list, Record(box->currentText()));
      keyLabel_->setText(Text(editor_.KeyLabel(p_)));
    });
  }
  keyLabel_ = new QLabel("Key Statistic:", keys);
  keyLabel_->setObjectName("KEYCOLLabel");
  keyLabel_->setWordWrap(true);
  keyColumn->addWidget(keyLabel_);
  keyColumn->addWidget(new QLabel("Click grid to enter key statistic onto the leader board.", keys));
  keyColumn->itemAt(keyColumn->count() - 1)->widget()->setProperty("wordWrap", true);
  keyColumn->addStretch(1);
  clear_ = new QPushButton("&Clear Grid", keys);
  clear_->setObjectName("Command1");
  view_ = new QPushButton("View Custom Leader Boards", keys);
  view_->setObjectName("ViewCustomCommand");
  keyColumn->addWidget(clear_);
  keyColumn->addWidget(view_);
  middle->addWidget(keys);
  column->addLayout(middle, 1);
  outer->addWidget(frame_);

  FillReportList();
  connect(reportList_, qOverload<int>(&QComboBox::activated), this, [this](int index) { ChooseReport(index); });
  connect(reportText_, &QLineEdit::editingFinished, this, [this] {
    // editingFinished also comes when the box loses the focus, even with nothing typed. The flag
    // is cleared before Rename so that a further signal for the same text does not rename again.
    if (!reportText_->isModified()) return;
    reportText_->setModified(false);
    if (!editor_.Rename(p_, Record(reportText_->text()))) return;
    FillReportList();
    // Goes the whole way of a choice, so the owner's callback runs after a rename too.
    ChooseReport(editor_.CurrentReport());
  });
  connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int col) {
    // cellPressed does not carry the button, so the buttons held now are asked for. With left and
    // right both down, left wins.
    const Qt::MouseButtons buttons = QApplication::mouseButtons();
    using B = CustomReportEditor::Button;
    const B button = buttons & Qt::LeftButton ? B::Left : buttons & Qt::RightButton ? B::Right : B::Other;
    if (editor_.PressCell(p_, row, col, button)) Show();
  });
  connect(clear_, &QPushButton::clicked, this, [this] {
    if (!editor_.ClearGrid(p_)) return;
    Show();
  });
  connect(view_, &QPushButton::clicked, this, [this] {
    // Asked for at the click, so the boards follow the options as they stand then.
    const LeaderBoardOptions o = options_();
    editor_.ViewCustomLeaderBoards(p_, o.statSet, o.teams, o.subList);
    FillReportList();
    Show();
  });
}

// Each row's index is its report number, which ChooseReport relies on. Clearing the list loses the
// selection, so it is set again from the editor at the end.
void CustomLeaderTab::FillReportList() {
  const QSignalBlocker quiet(reportList_);
  reportList_->clear();
  for (int r = 0; r < kCustomReports; ++r)
    reportList_->addItem(Text(p_.settings->record.Get(setting::LeaderReportNames, static_cast<std::size_t>(r))));
  reportList_->setCurrentIndex(editor_.CurrentReport());
}

// Refreshes the key label and the report names but leaves the grid's cells alone; Show draws
// those.
void CustomLeaderTab::Activate() {
  editor_.Activate(p_);
  keyLabel_->setText(Text(editor_.KeyLabel(p_)));
  FillReportList();
}

void CustomLeaderTab::ChooseReport(int index) {
  editor_.ChooseReport(p_, index);
  // Passes on the editor's number instead of the index, so the owner hears of the report that Show
  // is about to draw.
  if (chooseReport_) chooseReport_(editor_.CurrentReport());
  Show();
}

// The view button is left out, so it stays usable on a report that may not be edited.
void CustomLeaderTab::ShowEditing() {
  const bool editable = editor_.Editable();
  // The grid stays enabled so that a press on a standard report is told why nothing
  // changes.
  for (QWidget* w : {static_cast<QWidget*>(clear_), static_cast<QWidget*>(reportText_)}) w->setEnabled(editable);
  for (QComboBox* box : keyLists_) box->setEnabled(editable);
  noEdit_->setVisible(!editable);
}

void CustomLeaderTab::Show() {
  // The layout is worked out in twips, for a view of at least 600 pixels: 600 × 15 = 9000. The
  // widths come back in twips and are divided by 15 below, so 1500 makes a column of 100 pixels.
  const int width = std::max(grid_->viewport()->width(), 600) * kTwipsPerPixel;
  const TextGrid g = DisplayKeyReport(p_, editor_.CurrentReport(), width);
  // Read before GridRedrawn is called below. When set, the headings are blanked along with the
  // other cells, but they keep their grey.
  const bool cleared = editor_.GridTextCleared();
  for (int row = 0; row < g.Rows(); ++row) {
    for (int col = 0; col < g.Columns(); ++col) {
      auto* item = new QTableWidgetItem(cleared ? QString() : Text(g.Cell(row, col)));
      if (row == 0 || col == 0) {
        item->setBackground(QColor(0xC8, 0xC8, 0xC8));
        item->setForeground(QColor(0, 0, 0));
        // Enabled but not selectable: a heading takes no selection, yet a press on it still
        // reaches the editor.
        item->setFlags(Qt::ItemIsEnabled);
      }
      // The table owns the item and deletes the one it replaces, so repeated redraws do not pile
      // up.
      grid_->setItem(row, col, item);
    }
  }
  for (int col = 0; col < g.Columns(); ++col) grid_->setColumnWidth(col, g.columnWidths[static_cast<std::size_t>(col)] / kTwipsPerPixel);
  editor_.GridRedrawn();
  const std::string name = CustomReportName(p_, editor_.CurrentReport());
  frame_->setTitle(Text("Current Leader Report:" + name));
  {
    const QSignalBlocker quiet(reportText_);
    reportText_->setText(Text(name));
    // A name set by the program must not count as typed, or leaving the box would rename the
    // report.
    reportText_->setModified(false);
  }
  {
    const QSignalBlocker quiet(reportList_);
    reportList_->setCurrentIndex(editor_.CurrentReport());
  }
  ShowEditing();
}

// Gives an empty text for a cell that has no item, as before the first Show.
QString CustomLeaderTab::CellText(int row, int column) const {
  const QTableWidgetItem* item = grid_->item(row, column);
  return item != nullptr ? item->text() : QString();
}

}  // namespace bb
