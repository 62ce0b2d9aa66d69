#include "reports/leaders/report_layout_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <string>

#include "platform/widgets/kept_dialog_qt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"

namespace bb {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string Record(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

}  // namespace

ZTDATAPREFERENCES::ZTDATAPREFERENCES(Program& p, int& currentReportIndex, QWidget* parent)
    : QDialog(parent), p_(p), shared_(&currentReportIndex), editor_(p, currentReportIndex) {
  setObjectName("ZTDATAPREFERENCES");
  setWindowTitle("Varnix! PC Baseball Report Layout");
  auto* layout = new QHBoxLayout(this);

  auto* modify = new QGroupBox("Modify Report", this);
  modify->setObjectName("Frame1");
  auto* left = new QVBoxLayout(modify);
  reportList_ = new QComboBox(modify);
  reportList_->setObjectName("ReportList");
  reportList_->setMaxVisibleItems(20);
  reportText_ = new QLineEdit(modify);
  reportText_->setObjectName("ReportText");
  reportText_->setMaxLength(kLayoutNameWidth);
  mayNotModify_ = new QLabel("This Report May Not Be Modified.", modify);
  mayNotModify_->setObjectName("MayNotModifyLabel");
  mayNotModify_->setStyleSheet("color: #c00000; font-weight: bold;");
  columnList_ = new QListWidget(modify);
  columnList_->setObjectName("ColumnList");
  columnList_->setFont(QFont("Monospace"));
  delete_ = new QPushButton("Delete Column", modify);
  delete_->setObjectName("DELETECommand2");
  ok_ = new QPushButton("&Ok", modify);
  ok_->setObjectName("Command1");
  delete_->setAutoDefault(false);
  ok_->setAutoDefault(false);
  left->addWidget(reportList_);
  left->addWidget(reportText_);
  left->addWidget(mayNotModify_);
  left->addWidget(new QLabel("Column/Statistic", modify));
  left->addWidget(columnList_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(delete_);
  buttons->addWidget(ok_);
  left->addLayout(buttons);
  modify->setFixedWidth(270);
  layout->addWidget(modify);

  auto* available = new QGroupBox("Available Columns", this);
  available->setObjectName("Frame2");
  auto* lists = new QGridLayout(available);
  for (int l = 0; l < kLayoutCategoryLists; ++l) {
    const LayoutCategoryList& info = LayoutCategoryListOf(l);
    auto* list = new QListWidget(available);
    list->setObjectName(info.control);
    for (const std::string& entry : LayoutCategoryEntries(p, l)) list->addItem(Text(entry));
    if (list->count() > 0) list->setCurrentRow(0);
    categoryLists_[static_cast<std::size_t>(l)] = list;
    auto* cell = new QVBoxLayout;
    cell->addWidget(new QLabel(QString::fromUtf8(info.label).trimmed(), available));
    cell->addWidget(list);
    lists->addLayout(cell, l / 5, l % 5);
    connect(list, &QListWidget::itemClicked, this, [this, l](QListWidgetItem* item) {
      if (editor_.Pick(l, Record(item->text()))) ShowColumns();
    });
  }
  layout->addWidget(available, 1);

  connect(reportList_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
    editor_.ChooseReport(index);
    ShowReport();
  });
  connect(reportText_, &QLineEdit::editingFinished, this, [this] {
    editor_.NameLeft(Record(reportText_->text()));
    FillReportList();
    ShowReport();
  });
  connect(columnList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { editor_.ClickColumn(columnList_->row(item)); });
  connect(delete_, &QPushButton::clicked, this, [this] {
    if (editor_.DeleteColumn()) ShowColumns();
  });
  connect(ok_, &QPushButton::clicked, this, [this] {
    editor_.Ok();
    accept();
  });

  // Load: no column chosen, the database's last report shown.
  editor_.Load();
  FillReportList();
  ShowReport();
  resize(1240, 720);
}

ZTDATAPREFERENCES::~ZTDATAPREFERENCES() = default;

void ZTDATAPREFERENCES::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  editor_.Activate();
  ShowColumns();
}

void ZTDATAPREFERENCES::FillReportList() {
  const QSignalBlocker quiet(reportList_);
  reportList_->clear();
  for (const std::string& entry : ReportLayoutList(p_)) reportList_->addItem(Text(entry));
  reportList_->setCurrentIndex(editor_.ListedReport());
}

void ZTDATAPREFERENCES::ShowReport() {
  const QSignalBlocker quiet(reportText_);
  reportText_->setText(Text(editor_.NameBoxText()));
  mayNotModify_->setVisible(editor_.MayNotModify());
  ShowColumns();
}

void ZTDATAPREFERENCES::ShowColumns() {
  const int chosen = columnList_->currentRow();
  columnList_->clear();
  for (const std::string& row : editor_.ColumnRows()) columnList_->addItem(Text(row));
  if (chosen >= 0) columnList_->setCurrentRow(chosen);
}

void OpenReportLayoutWindow(Program& p, QWidget* parent, int& currentReportIndex) {
  // A window kept for another database's report is not reused.
  ExecKeptDialog<ZTDATAPREFERENCES>(
      parent, "ZTDATAPREFERENCES",
      [&](QWidget* owner) { return new ZTDATAPREFERENCES(p, currentReportIndex, owner); },
      [&currentReportIndex](const ZTDATAPREFERENCES& w) { return w.Follows(currentReportIndex); });
}

}  // namespace bb
