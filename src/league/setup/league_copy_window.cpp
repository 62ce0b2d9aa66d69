#include "league/setup/league_copy_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/setup/folder_tree_qt.h"
#include "league/setup/league_copy.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"

namespace bb {

CopyDatabaseWindow::CopyDatabaseWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTCOPYDATABASE");
  setWindowTitle("Copy Current Data Base");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  auto* heading = new QLabel("Copy current data base.", this);
  heading->setObjectName("Label4");
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  auto* currentLabel = new QLabel("Current Folder:", this);
  currentLabel->setObjectName("Label3");
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A folder far down the tree breaks at its separators instead of widening the window.
  label1_->setWordWrap(true);
  auto* toLabel = new QLabel("Copy To:", this);
  toLabel->setObjectName("Label2");
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  text1_->setMinimumWidth(520);
  auto* copy = new QPushButton("Copy &Data Base", this);
  copy->setObjectName("Command2");
  copy->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");

  auto* grid = new QGridLayout;
  grid->addWidget(currentLabel, 0, 0);
  grid->addWidget(label1_, 0, 1);
  grid->addWidget(toLabel, 1, 0);
  grid->addWidget(text1_, 1, 1);
  grid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copy);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  connect(copy, &QPushButton::clicked, this, [this] { CopyCommand(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

QPushButton* CopyDatabaseWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void CopyDatabaseWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  label1_->setText(QString::fromStdString(TrimRight(p_.folders.ActiveLeagueFolder.string())));
  text1_->setText(QString::fromStdString(ProposedCopyFolder(p_)));
  // The folder is known only now, after the window was sized: a deep one takes more
  // lines than that size has room for.
  // The layout shares what the window grows by among its rows: it grows until the
  // label has its lines (a few rounds at most).
  for (int round = 0; round < 4 && layout() != nullptr; ++round) {
    layout()->activate();
    const int needed = label1_->heightForWidth(label1_->width()) - label1_->height();
    if (needed <= 0) break;
    resize(width(), height() + needed);
  }
}

void CopyDatabaseWindow::CopyCommand() {
  const bool playoff = p_.session.CopyDatabaseMode == "PLAYOFF";
  const LeagueCopyResult r = CopyLeague(p_, text1_->text().toStdString(), playoff, &ShowBusyPointer);
  if (!r.copied) return;
  copied_ = true;
  hide();
}

bool OpenCopyDatabaseWindow(Program& p, QWidget* parent) {
  CopyDatabaseWindow window(p, parent);
  window.exec();
  return window.Copied();
}

}  // namespace bb
