/*
 * Builds the panel that forces details of coming plays and keeps the armed details in step with
 * its entries. Every edit or tick runs EntriesChanged, which collects all the fields and arms them
 * together. Visibility is the switch: a hidden panel arms nothing, so Open shows it first and
 * Close hides it before disarming.
 */
#include "game/control_qt/forced_details_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/control/game_aids.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"

namespace bb {

ForcedDetailsPanel::ForcedDetailsPanel(Program& p, QWidget* parent) : QFrame(parent), p_(p) {
  setObjectName("FakeResultsFrame");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto* grid = new QGridLayout(this);
  static const char* kCaptions[] = {"Key", "", "L/R", "S/M/L/+"};
  static const char* kNames[] = {"FakeText", "FakeFielderText", "FakeLocationText", "FakeFlyballGrounderText"};
  for (int k = 0; k < 4; ++k) {
    grid->addWidget(new QLabel(kCaptions[k], this), 0, k);
    entries_[k] = new QLineEdit(this);
    entries_[k]->setObjectName(kNames[k]);
    entries_[k]->setMaximumWidth(70);
    grid->addWidget(entries_[k], 1, k);
    connect(entries_[k], &QLineEdit::editingFinished, this, [this] { EntriesChanged(); });
  }
  hide_ = new QCheckBox("Hide", this);
  hide_->setObjectName("FakeHideBeforePlayCheck");
  throwError_ = new QCheckBox("+E", this);
  throwError_->setObjectName("ThrowingErrorCheck");
  auto* close = new QPushButton("X", this);
  close->setObjectName("CloseFakeCommand");
  close->setMaximumWidth(30);
  grid->addWidget(hide_, 2, 0);
  grid->addWidget(throwError_, 2, 1);
  grid->addWidget(close, 2, 3);
  // clicked follows user clicks and not setChecked, so ticking a box from code arms nothing by
  // itself.
  connect(hide_, &QCheckBox::clicked, this, [this] { EntriesChanged(); });
  connect(throwError_, &QCheckBox::clicked, this, [this] { EntriesChanged(); });
  connect(close, &QPushButton::clicked, this, [this] { Close(); });
  adjustSize();
  hide();
}

void ForcedDetailsPanel::Open() {
  move(10, 40);
  show();
  raise();
  // Must follow show(), because EntriesChanged returns at once while the panel is invisible. Text
  // left from an earlier opening is armed again here.
  EntriesChanged();
}

void ForcedDetailsPanel::Close() {
  hide();
  ForcedDetailsClosed(p_);
}

void ForcedDetailsPanel::PlayShown() {
  // Only hides the panel; unlike Close, it doesn't call ForcedDetailsClosed.
  if (isVisible() && hide_->isChecked()) hide();
}

void ForcedDetailsPanel::EntriesChanged() {
  if (!isVisible()) return;
  ForcedDetails d;
  // Same order as entries_, so index k pairs each box with its field.
  std::string* texts[] = {&d.key, &d.fielder, &d.location, &d.depth};
  for (int k = 0; k < 4; ++k) *texts[k] = Utf8ToCp1252(entries_[k]->text().toStdString());
  d.hideBeforePlay = hide_->isChecked();
  d.throwError = throwError_->isChecked();
  if (!ArmForcedDetails(p_, d)) p_.Prompt().Beep();
}

}  // namespace bb
