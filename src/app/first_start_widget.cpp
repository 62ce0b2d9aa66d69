/*
 * Builds the first-start panel, fills its list with the shipped seasons and installs the one the
 * person picks. The constructor leaves the list empty, so Refill has to run before there is
 * something to choose. Refill stores the package name in each row, InstallChosen reads it back,
 * and the callback set through SetOnInstalled runs after a successful install.
 */
#include "app/first_start_widget.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/first_start.h"

namespace bb {

FirstStartWidget::FirstStartWidget(Program& p, QWidget* parent) : QFrame(parent), p_(p) {
  setObjectName("FirstStartOffer");
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Welcome: this league is empty"), this);
  QFont big = title->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 3);
  title->setFont(big);
  layout->addWidget(title);
  text_ = new QLabel(QString::fromUtf8(kFirstStartText.data(), static_cast<int>(kFirstStartText.size())), this);
  text_->setWordWrap(true);
  layout->addWidget(text_);
  list_ = new QListWidget(this);
  list_->setObjectName("ShippedSeasonList");
  layout->addWidget(list_, 1);
  install_ = new QPushButton(QStringLiteral("Install and Open"), this);
  install_->setObjectName("InstallAndOpenCommand");
  install_->setDefault(true);
  layout->addWidget(install_);
  // The button and a double click share InstallChosen, so both follow the same checks.
  connect(install_, &QPushButton::clicked, this, [this] { InstallChosen(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { InstallChosen(); });
}

void FirstStartWidget::Refill() {
  list_->clear();
  for (const ShippedSeason& s : ShippedSeasons(p_)) {
    auto* item = new QListWidgetItem(QString::fromStdString(s.caption), list_);
    // The caption cannot be turned back into a file name, so the package name travels with the row
    // under Qt::UserRole.
    item->setData(Qt::UserRole, QString::fromStdString(s.package));
  }
  if (list_->count() > 0) list_->setCurrentRow(0);
  // Without packages there is nothing to offer but the words (a build without the
  // public tables): the button stays, greyed, and the text says where it looked.
  install_->setEnabled(list_->count() > 0);
  // With an empty list, the text keeps the first line of kFirstStartText with its line break, and
  // the folder message replaces the rest.
  const std::string text = list_->count() > 0 ? std::string(kFirstStartText)
                                              : std::string(kFirstStartText.substr(0, kFirstStartText.find('\n') + 1)) +
                                                    NoShippedSeasonsText(p_);
  text_->setText(QString::fromStdString(text));
}

bool FirstStartWidget::InstallChosen() {
  QListWidgetItem* item = list_->currentItem();
  // No row is current when the list is empty, and then nothing is installed.
  if (item == nullptr) return false;
  const std::string package = item->data(Qt::UserRole).toString().toStdString();
  // Qt stacks override cursors, so each call with true needs a matching one with false.
  auto busy = [](bool on) {
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
  };
  const SeasonInstallResult r = InstallShippedSeason(p_, package, busy);
  if (!r.installed) return false;
  if (onInstalled_) onInstalled_();
  return true;
}

}  // namespace bb
