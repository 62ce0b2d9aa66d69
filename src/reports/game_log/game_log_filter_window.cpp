/*
 * Builds the form of minimums and keeps ReportState::GameLogMinimums in step with it. Any change
 * of a box's text runs TakeBoxes, which reads the whole form again, so there is no separate apply
 * step and "&Ok" merely hides the window. OpenGameLogFilterWindow keeps one instance, and with it
 * the typed texts, between calls.
 */
#include "reports/game_log/game_log_filter_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "program/program.h"
#include "program/report_state.h"
#include "roster/player_card/game_logs/game_log_neighbour_windows.h"

namespace bb {
ZTGAMELOGfilter::ZTGAMELOGfilter(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTGAMELOGfilter");
  setWindowTitle("Game Log Search Filter");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  for (bool pitching : {false, true}) {
    auto* frame = new QGroupBox(pitching ? "Pitching Minimums" : "Batting Minimums", this);
    auto* grid = new QGridLayout(frame);
    // Both frames share one numbering: boxes 0 to 9 are batting, 10 to 15 pitching.
    const int first = pitching ? 10 : 0, last = pitching ? 16 : 10;
    for (int k = first; k < last; ++k) {
      const int column = k - first;
      auto* box = new QLineEdit(frame);
      box->setObjectName(kGameLogBoxControls[static_cast<std::size_t>(k)].name);
      box->setFixedWidth(44);
      grid->addWidget(new QLabel(kGameLogBoxControls[static_cast<std::size_t>(k)].label, frame), 0, column, Qt::AlignHCenter);
      grid->addWidget(box, 1, column);
      boxes_[static_cast<std::size_t>(k)] = box;
      connect(box, &QLineEdit::textChanged, this, [this] { TakeBoxes(); });
    }
    layout->addWidget(frame);
  }
  auto* buttons = new QHBoxLayout;
  clear_ = new QPushButton("&Clear Filter", this);
  clear_->setObjectName("CLEARCommand");
  ok_ = new QPushButton("&Ok", this);
  ok_->setObjectName("OKCommand");
  for (QPushButton* b : {clear_, ok_}) {
    // Keeps the Enter key in a box from pressing a button, "&Clear Filter" above all.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(clear_, &QPushButton::clicked, this, [this] {
    // Clearing a filled box fires textChanged, so the stored minimums follow without a call here.
    for (QLineEdit* box : boxes_) box->clear();
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // A new window starts with empty boxes, so this replaces minimums left from an earlier one.
  TakeBoxes();
}

void ZTGAMELOGfilter::TakeBoxes() {
  GameLogBoxTexts texts;
  for (std::size_t k = 0; k < boxes_.size(); ++k)
    if (boxes_[k] != nullptr) texts[k] = boxes_[k]->text().toStdString();
  p_.reports->GameLogMinimums = GameLogMinimumsOf(texts);
}

void OpenGameLogFilterWindow(Program& p, QWidget* parent) {
  // One window for the program's life: it belongs to the outermost window, so the
  // boxes outlast the card that showed it.
  static QPointer<ZTGAMELOGfilter> kept;
  QWidget* owner = parent;
  while (owner != nullptr && owner->parentWidget() != nullptr) owner = owner->parentWidget();
  // QPointer turns null when the owner takes the window down with it, so a dead window is not
  // reused. Under a different owner the old one is deleted and the new one starts empty.
  if (kept.isNull() || kept->parentWidget() != owner) {
    delete kept.data();
    kept = new ZTGAMELOGfilter(p, owner);
  }
  kept->exec();
}

}  // namespace bb
