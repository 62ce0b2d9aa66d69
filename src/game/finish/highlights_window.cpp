/*
 * Builds the dialog that pages through highlights with a scroll bar and passes the chosen ones to
 * the package functions. Each showing runs Activate, which readies the package file, sets the
 * bar's range and loads highlight 1. Moving the bar then loads a record into `shown_`, and saving
 * adds that same record. The package flag belongs to the window object, so each call of
 * OpenHighlightsWindow begins a new package.
 */
#include "game/finish/highlights_window.h"

#include <exception>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/desktop/prompt.h"
#include "game/finish/finish_widgets_qt.h"
#include "program/program.h"

namespace bb {

using finish_qt::Button;
using finish_qt::Text;

HighlightsWindow::HighlightsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTHIGHLIGHT");
  setWindowTitle("Baseball Highlights");
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < 2; ++i) {
    header_[i] = new QLabel(this);
    header_[i]->setObjectName("Header");
    layout->addWidget(header_[i]);
  }
  grid_ = new QListWidget(this);
  grid_->setObjectName("Grid");
  grid_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  grid_->setMinimumSize(440, 380);
  layout->addWidget(grid_);
  scroll_ = new QScrollBar(Qt::Horizontal, this);
  scroll_->setObjectName("HScroll1");
  layout->addWidget(scroll_);
  auto* buttons = new QHBoxLayout;
  QPushButton* save = Button("Command1", "Save To Highlight Package", this);
  QPushButton* view = Button("ViewPrintDiskCommand", "View Highlight Package", this);
  QPushButton* exit = Button("Command4", "E&xit", this);
  for (QPushButton* b : {save, view, exit}) buttons->addWidget(b);
  layout->addLayout(buttons);
  // The bar's value is the 1-based highlight number itself, with no offset.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { ShowHighlight(v); });
  connect(save, &QPushButton::clicked, this, [this] { SaveToPackage(); });
  connect(view, &QPushButton::clicked, this, [this] { ViewPackage(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
}

void HighlightsWindow::Activate() {
  OpenHighlightPackage(p_, package_);
  const int count = static_cast<int>(HighlightCount(p_));
  // Setting the range moves a new bar from 0 to 1, which would signal and read the highlight
  // twice; the call below loads it once, even when the value was already 1.
  const QSignalBlocker quiet(scroll_);
  // With no highlights the range is 1 to 1, so the bar cannot move.
  scroll_->setRange(1, std::max(1, count));
  scroll_->setValue(1);
  ShowHighlight(1);
}

void HighlightsWindow::ShowHighlight(int n) {
  shown_ = ReadHighlight(p_, n);
  grid_->clear();
  // Blank and untrimmed lines are shown here as stored, though a package entry drops or trims
  // them.
  for (const std::string& line : shown_.Lines) grid_->addItem(Text(line));
  const auto headers = HighlightHeaders(p_, shown_);
  header_[0]->setText(Text(headers[0]));
  header_[1]->setText(Text(headers[1]));
}

void HighlightsWindow::SaveToPackage() {
  // Caught here because an exception must not pass out of a slot into Qt's event loop.
  try {
    AddToHighlightPackage(p_, package_, shown_);
  } catch (const std::exception&) {
    p_.Prompt().Beep();  // the package file could not be written
  }
}

void HighlightsWindow::ViewPackage() {
  if (!ViewHighlightPackage(p_)) p_.Prompt().Message(kNoHighlightsSelected, "No Highlights Selected!");
}

void HighlightsWindow::showEvent(QShowEvent* event) {
  Activate();
  QDialog::showEvent(event);
}

void OpenHighlightsWindow(Program& p, QWidget* parent) {
  HighlightsWindow window(p, parent);
  window.exec();
}

}  // namespace bb
