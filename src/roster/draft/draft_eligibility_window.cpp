/*
 * Shows the eight draft limits as four rows of minimum and maximum boxes and hands the typed texts
 * to the eligibility code. The constructor lays out empty boxes, ShowValues fills them, and
 * OkCommand reads them back. The boxes, their names and the limits share one order, so position k
 * means the same limit in all three.
 */
#include "roster/draft/draft_eligibility_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "program/program.h"
#include "roster/draft/draft_eligibility.h"
#include "platform/widgets/background_picture_qt.h"

namespace bb {

namespace {
const char* const kBoxNames[] = {"PaMinText", "PaMaxText", "IpMinText", "IpMaxText",
                                 "AgeMinText", "AgeMaxText", "YearMinText", "YearMaxText"};
const char* const kRowLabels[] = {"Batter PA", "Pitcher IP", "Age", "Year"};
}  // namespace

DraftEligibilityWindow::DraftEligibilityWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTDraftEligibility");
  setWindowTitle("Set Player Draft Eligibility");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, p.folders.BackgroundPictureFile);
  auto* frame = new QGroupBox("Set Player Eligibility Range", this);
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel("Min", frame), 0, 1, Qt::AlignHCenter);
  grid->addWidget(new QLabel("Max", frame), 0, 2, Qt::AlignHCenter);
  for (int row = 0; row < 4; ++row) {
    grid->addWidget(new QLabel(kRowLabels[row], frame), row + 1, 0);
    for (int col = 0; col < 2; ++col) {
      auto* box = new QLineEdit(frame);
      box->setObjectName(kBoxNames[row * 2 + col]);
      box->setMaximumWidth(90);
      box->setAlignment(Qt::AlignRight);
      // Row and column give the limit's index: row 2 (age), column 1 (maximum) is 5, the place of
      // AgeMaxText.
      boxes_[static_cast<std::size_t>(row * 2 + col)] = box;
      grid->addWidget(box, row + 1, col + 1);
    }
  }
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  // Enter in a box acts as "Ok".
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { OkCommand(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void DraftEligibilityWindow::ShowValues() {
  const DraftEligibilityTexts texts = DraftEligibilityShown(p_);
  for (std::size_t k = 0; k < texts.size(); ++k) boxes_[k]->setText(QString::fromStdString(texts[k]));
}

void DraftEligibilityWindow::OkCommand() {
  DraftEligibilityTexts texts;
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = boxes_[k]->text().toStdString();
  ApplyDraftEligibility(p_, texts);
  // Hiding also ends the modal loop of exec, so OpenDraftEligibilityWindow returns; this happens
  // whether or not the save succeeded.
  hide();
}

void OpenDraftEligibilityWindow(Program& p, QWidget* parent) {
  DraftEligibilityWindow w(p, parent);
  // The values go in before exec, or the window would open with blank boxes that "Ok" would then
  // read.
  w.ShowValues();
  w.exec();
}

}  // namespace bb
