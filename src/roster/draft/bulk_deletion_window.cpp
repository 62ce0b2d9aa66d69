/*
 * Builds the modal dialog for bulk deletion and passes the typed limits on as raw text. Checking,
 * questions and deletion happen in DeleteByPlayingTime and DeleteByYears, which work on the player
 * table in memory. For that reason the players are read before the dialog opens, and ExitCommand
 * reads them again when it closes.
 */
#include "roster/draft/bulk_deletion_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/widgets/background_picture_qt.h"
#include "program/program.h"
#include "roster/draft/bulk_deletion.h"

namespace bb {

namespace {
// Makes a number field that starts at "0". The minimums refuse 0, so a field left untouched leads
// to a message and no deletion.
QLineEdit* Box(QWidget* parent, const char* name) {
  auto* box = new QLineEdit("0", parent);
  box->setObjectName(name);
  box->setMaximumWidth(70);
  box->setAlignment(Qt::AlignRight);
  return box;
}
std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
}  // namespace

BulkDeletionWindow::BulkDeletionWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZtDeleteBulkFreeAgents");
  setWindowTitle("Delete  Free Agents");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, p.folders.BackgroundPictureFile);
  auto* frame = new QGroupBox("Delete Free Agents", this);
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  auto* byTime = new QPushButton(" Delete Players With Fewer Than:", frame);
  byTime->setObjectName("DeleteFewerCommand");
  grid->addWidget(byTime, 0, 0);
  // The frame owns these fields and Qt deletes them with it; the members are plain pointers that
  // stay valid as long as the window does.
  pa_ = Box(frame, "PAtext");
  ip_ = Box(frame, "IPtext");
  gp_ = Box(frame, "GPtext");
  auto* minimums = new QHBoxLayout;
  for (auto [label, box] : {std::pair{"PA", pa_}, {"IP", ip_}, {"GP", gp_}}) {
    minimums->addWidget(new QLabel(label, frame));
    minimums->addWidget(box);
  }
  grid->addLayout(minimums, 0, 1);
  auto* note = new QLabel("Players must be below PA, IP, and GP minimums.", frame);
  note->setObjectName("NoteLabel");
  grid->addWidget(note, 1, 0, 1, 2);
  auto* byYears = new QPushButton("Delete Players Between These Years:", frame);
  byYears->setObjectName("DeleteYearsCommand");
  grid->addWidget(byYears, 2, 0);
  firstYear_ = Box(frame, "FirstYearText");
  lastYear_ = Box(frame, "LastYearText");
  auto* years = new QHBoxLayout;
  years->addWidget(firstYear_);
  years->addWidget(new QLabel("to", frame));
  years->addWidget(lastYear_);
  years->addStretch();
  grid->addLayout(years, 2, 1);
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("CancelCommand");
  // The fields are read at the click, so the latest text counts. The returned number is dropped,
  // since the user is told the result in a message, and the dialog stays open for another
  // deletion.
  connect(byTime, &QPushButton::clicked, this, [this] { DeleteByPlayingTime(p_, Text(pa_), Text(ip_), Text(gp_)); });
  connect(byYears, &QPushButton::clicked, this, [this] { DeleteByYears(p_, Text(firstYear_), Text(lastYear_)); });
  connect(exit, &QPushButton::clicked, this, [this] { ExitCommand(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(exit, 0, Qt::AlignHCenter);
}

// Reads the player file again so that the table matches what is on disk and the free-agent pool is
// marked for rebuilding. Hiding a modal QDialog ends its exec() loop, which lets
// OpenBulkDeletionWindow return.
void BulkDeletionWindow::ExitCommand() {
  ReloadPlayersForDeletion(p_);
  hide();
}

void OpenBulkDeletionWindow(Program& p, QWidget* parent) {
  BulkDeletionWindow w(p, parent);
  // Has to come before exec(), because the buttons search the table this call fills.
  ReloadPlayersForDeletion(p);
  w.exec();
}

}  // namespace bb
