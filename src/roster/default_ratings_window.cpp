/*
 * Builds a dialog of tick boxes from tables, turns the ticks into a DefaultRatingChoices and runs
 * the rating generator with it. Each table row ties a box's object name to one member of the
 * choices, so the same row both creates the box and reads it back. The generator runs inside the
 * button's click handler and reports progress through a callback.
 */
#include "roster/default_ratings_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/desktop/prompt.h"
#include "program/program.h"

namespace bb {
namespace {

// `name` becomes the object name by which Box finds the widget again, so it must be unique within
// the window.
struct BoxSpec {
  const char* name;
  const char* caption;
  bool DefaultRatingChoices::*choice;  // nullptr: a box that is never shown
};

// Left column, then right column, top to bottom.
const BoxSpec kLeft[] = {
    {"FIELDINGRANGECheck", "Fielding Range", &DefaultRatingChoices::FieldingRange},
    {"OFARMCheck", "Outfield Arm", &DefaultRatingChoices::OutfieldArm},
    {"DPPIVOTCheck", "DP Pivot", &DefaultRatingChoices::DoublePlayPivot},
    {"CARMCheck", "Catcher Arm", &DefaultRatingChoices::CatcherArm},
    {"PBCheck", "Passed Ball Rate", &DefaultRatingChoices::PassedBall},
    {"PITCHERCheck", "Pitcher Type (GB/Fly)", &DefaultRatingChoices::PitcherType},
    {"PITCHERHOLDCheck", "Pitcher Hold Rating", &DefaultRatingChoices::PitcherHold},
};
const BoxSpec kRight[] = {
    {"BATTINGTYPECheck", "Batting Type", &DefaultRatingChoices::BattingType},
    {"BATTERGBCheck", "Batter GB/Fly", &DefaultRatingChoices::BatterGroundFly},
    {"baserunCheck", "Base Running", &DefaultRatingChoices::BaseRunning},
    {"BUNTCheck", "Bunting", &DefaultRatingChoices::Bunting},
    {"HitAndRunCheck", "Hit And Run", &DefaultRatingChoices::HitAndRun},
    {"PowerCheck", "Power", &DefaultRatingChoices::Power},
    {"SBjumpCheck", "SB Jump", &DefaultRatingChoices::StealJump},
};
// Clutch pitching and durability are rated by the author's tools only.
const BoxSpec kHidden[] = {
    {"CLUTCHPITCHINGcheck", "Clutch Pitching", nullptr},
    {"INJURYCheck", "Durability", nullptr},
};

}  // namespace

DefaultRatingsWindow::DefaultRatingsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTDEFAULTRATINGSFORM");
  setWindowTitle("Generate Default Ratings");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  auto* frame = new QGroupBox("Select Ratings To Generate", this);
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  // The tables are taken by reference as arrays, which keeps their length for the range loop. Rows
  // count from 0 in each column, so the two columns stand side by side.
  auto addColumn = [&](const auto& specs, int column) {
    int row = 0;
    for (const BoxSpec& spec : specs) {
      auto* box = new QCheckBox(spec.caption, frame);
      box->setObjectName(spec.name);
      grid->addWidget(box, row++, column);
    }
  };
  addColumn(kLeft, 0);
  addColumn(kRight, 1);
  // These boxes are in no layout and Choices does not read them: their null member pointer must
  // not be applied to a choices object.
  for (const BoxSpec& spec : kHidden) {
    auto* box = new QCheckBox(spec.caption, frame);
    box->setObjectName(spec.name);
    box->setVisible(false);
  }

  progress_ = new QProgressBar(this);
  progress_->setObjectName("RatingProgress");
  progress_->setVisible(false);

  auto* generate = new QPushButton("&Generate Ratings", this);
  generate->setObjectName("GENERATECommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CANCELCommand");
  connect(generate, &QPushButton::clicked, this, [this] { GenerateCommand(); });
  // Hiding ends the exec() loop but does not destroy the window, so the ticks are kept if it is
  // shown again.
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(generate);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(progress_);
  layout->addLayout(buttons);
}

QCheckBox* DefaultRatingsWindow::Box(const char* name) const { return findChild<QCheckBox*>(name); }

DefaultRatingChoices DefaultRatingsWindow::Choices() const {
  DefaultRatingChoices choices;
  // The braces need one common pointer type, so kLeft and kRight must have the same length, now
  // seven each; adding a row to just one of them does not compile. Members without a box keep
  // their default.
  for (const auto* column : {&kLeft, &kRight})
    for (const BoxSpec& spec : *column)
      if (QCheckBox* box = Box(spec.name)) choices.*spec.choice = box->isChecked();
  return choices;
}

void DefaultRatingsWindow::GenerateCommand() {
  PromptAnswer answer = p_.Prompt().Message("Generate Default Ratings?", "Warning:All changes are permanent!",
                                            PromptButtons::YesNo, PromptIcon::Critical);
  if (answer != PromptAnswer::Yes) return;
  setCursor(Qt::WaitCursor);
  progress_->setValue(0);
  progress_->setVisible(true);
  // The generator holds the event loop until it returns, so the bar is drawn with repaint(); a
  // queued update would not appear in time. The maximum is set before the value because
  // QProgressBar ignores a value outside its range.
  GenerateDefaultRatings(p_, Choices(), inputs_, [this](int done, int total) {
    progress_->setMaximum(total);
    progress_->setValue(done);
    progress_->repaint();
  });
  progress_->setVisible(false);
  unsetCursor();
  hide();
}

void OpenDefaultRatingsWindow(Program& p, QWidget* parent) {
  // Without a parent nothing could own the window between showings, so it lives for this call and
  // its ticks go with it.
  if (!parent) {
    DefaultRatingsWindow window(p);
    window.exec();
    return;
  }
  // A window found here keeps the Program it was made with, and `p` is then not used. A new one
  // belongs to the parent, which deletes it.
  auto* window = parent->findChild<DefaultRatingsWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window) window = new DefaultRatingsWindow(p, parent);
  window->exec();
}

}  // namespace bb
