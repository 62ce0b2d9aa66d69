/*
 * Shows the player list and the two check boxes, and passes clicks on them to the
 * EditDisplaySelections model, which does the storing. The list is filled when the window is
 * shown, not when it is constructed. After a click on a player the model returns his choices and
 * ShowChoices copies them into the boxes; a click on a box goes straight back to the model.
 */
#include "roster/edit_display_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text/text_encoding.h"

namespace bb {

ZTEDITDISPLAY::ZTEDITDISPLAY(Program& p, int slot, std::vector<int> listPlayerIndex, QWidget* parent)
    : QDialog(parent), model_(p, slot, std::move(listPlayerIndex)) {
  setObjectName("ZTEDITDISPLAY");
  setWindowTitle("Edit Display Selections");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  list_ = new QListWidget(this);
  list_->setObjectName("PlayerList");
  list_->setMinimumSize(260, 320);
  batter_ = new QCheckBox("Display With &Batters", this);
  batter_->setObjectName("BATTERCheck");
  pitcher_ = new QCheckBox("Display With &Pitchers", this);
  pitcher_->setObjectName("PITCHERCheck");
  ok_ = new QPushButton("&Ok", this);
  ok_->setObjectName("Command1");
  ok_->setDefault(true);

  auto* side = new QVBoxLayout;
  side->addWidget(batter_);
  side->addWidget(pitcher_);
  side->addStretch(1);
  side->addWidget(ok_);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(side);

  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ShowChoices(model_.PlayerClicked(list_->row(item)));
  });
  // A box's click is its release by the person; setting it from the list is not one.
  connect(batter_, &QCheckBox::clicked, this, [this](bool on) { model_.BattersReleased(on); });
  connect(pitcher_, &QCheckBox::clicked, this, [this](bool on) { model_.PitchersReleased(on); });
  // The boxes are read before accept() closes the window. With an empty list the model drops both
  // values.
  connect(ok_, &QPushButton::clicked, this, [this] {
    model_.OkClicked({batter_->isChecked(), pitcher_->isChecked()});
    accept();
  });
}

// Runs at each show, so showing the window again rereads the names and goes back to the first
// player.
void ZTEDITDISPLAY::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
}

void ZTEDITDISPLAY::Activate() {
  model_.Activate();
  list_->clear();
  // The record names are Windows-1252 bytes and QString expects UTF-8 here; unconverted, accented
  // letters would come out wrong.
  for (const std::string& entry : model_.Entries()) list_->addItem(QString::fromStdString(Cp1252ToUtf8(entry)));
  // The first player is the current one; shown selected so the boxes read as his.
  if (list_->count() > 0) list_->setCurrentRow(0);
  // Selecting a row in code does not emit itemClicked, so the first player's choices have to be
  // fetched here.
  ShowChoices(model_.Choices());
  // Roster place 0 means that no player is current, and a box would then have no record to write
  // to.
  batter_->setEnabled(model_.RosterIndex() != 0);
  pitcher_->setEnabled(model_.RosterIndex() != 0);
}

void ZTEDITDISPLAY::ShowChoices(const DisplayChoices& c) {
  batter_->setChecked(c.batters);
  pitcher_->setChecked(c.pitchers);
}

void OpenEditDisplayWindow(Program& p, QWidget* parent, int slot, const std::vector<int>& listPlayerIndex) {
  ZTEDITDISPLAY window(p, slot, listPlayerIndex, parent);
  window.exec();
}

}  // namespace bb
