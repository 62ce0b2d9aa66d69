/*
 * Provides three small dialogs for the game window: a weather report, a forced play result and a
 * play result form. The weather report is rebuilt whenever it is shown, from the game's weather
 * and the draws it was given. The forced result goes the other way, from the text box into the
 * game's ForcedResult entry. Their buttons hide the dialogs and don't destroy them, so typed text
 * is still there the next time.
 */
#include "game/control_qt/game_aids_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/session/game_state.h"
#include "game/control/game_aids.h"
#include "platform/desktop/prompt.h"
#include "game/control_qt/window_text_qt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"

namespace bb {
namespace {


// The object name is what WeatherReportDialog::Label searches for, so renaming a label here breaks
// lookups by the old name. The parent owns the label and deletes it.
QLabel* Named(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

WeatherReportDialog::WeatherReportDialog(Program& p, RandomSource& screenDraws, QWidget* parent)
    : QDialog(parent), p_(p), draws_(screenDraws) {
  setWindowTitle("Weather Report");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  image_ = Named(this, "WeatherImage");
  dayNight_ = Named(this, "DayNightLabel");
  temp_ = Named(this, "TempLabel");
  wind_ = Named(this, "WindLabel");
  precip_ = Named(this, "PrecipLabel");
  cloud_ = Named(this, "CloudCoverLabel");
  for (QLabel* l : {image_, dayNight_, temp_, wind_, precip_, cloud_}) layout->addWidget(l);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  layout->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
}

// Gives null when no label has that name.
QLabel* WeatherReportDialog::Label(const char* name) const { return findChild<QLabel*>(name); }

void WeatherReportDialog::Activate() {
  const WeatherReport r = BuildWeatherReport(p_, draws_);
  // Makes the picture box square, using the height it has at this moment.
  image_->setFixedWidth(image_->height());
  // With no day or night text in the report, the label keeps its earlier text and colours.
  if (!r.dayNight.empty()) {
    dayNight_->setText(WindowText(r.dayNight));
    dayNight_->setStyleSheet(ColourStyle(r.dayNightFore, r.dayNightBack));
  }
  temp_->setText(WindowText(r.temperature));
  wind_->setText(WindowText(r.wind));
  precip_->setText(WindowText(r.precipitation));
  // The sky condition the game keeps, in the box that was left for it.
  cloud_->setText(WindowText(p_.game->Weather.SkyText));
}

void WeatherReportDialog::showEvent(QShowEvent* event) {
  // Filled before the base class handles the event, so the dialog doesn't appear with old text. Qt
  // also sends show events when a minimised window is restored, which builds the report again.
  Activate();
  QDialog::showEvent(event);
}

ForcedResultDialog::ForcedResultDialog(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setWindowTitle("Enter A Forced Result");
  auto* layout = new QVBoxLayout(this);
  auto* note = new QLabel(
      "Enter The forced play result in the box and click hide. Beware the result  will continue happening until you "
      "clear it!",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  text_ = new QLineEdit(this);
  text_->setObjectName("FakeText");
  layout->addWidget(text_);
  auto* hide = new QPushButton("Hide", this);
  hide->setObjectName("Command1");
  layout->addWidget(hide);
  connect(hide, &QPushButton::clicked, this, [this] { HideClicked(); });
}

bool ForcedResultDialog::HideClicked() {
  bool refused = false;
  const std::string code = ForcedResultCode(Utf8ToCp1252(text_->text().toStdString()), &refused);
  // A refused code leaves the dialog open and any result armed earlier unchanged.
  if (refused) {
    p_.Prompt().Beep();
    return false;
  }
  ForcedResultEntry& forced = p_.game->ForcedResult;
  // Starts from a blank entry so that no detail of an earlier forced result carries over into this
  // one.
  forced = ForcedResultEntry{};
  // An empty code that isn't refused disarms the entry; this is how a lasting result is cleared.
  forced.Armed = !code.empty();
  forced.ResultCode = code;
  // Keeps the result in force play after play, as the note in the dialog warns.
  forced.KeepAfterUse = true;
  hide();
  return true;
}

PlayResultEntryDialog::PlayResultEntryDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Play Result Entry");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QGroupBox(this);
  auto* form = new QFormLayout(top);
  form->addRow("Outs", new QLineEdit(top));
  form->addRow("BaseSit", new QLineEdit(top));
  layout->addWidget(top);
  auto* result = new QGroupBox("Play Result", this);
  auto* grid = new QHBoxLayout(result);
  // Each caption is followed by its own combo box, giving three pairs in one row.
  for (const char* caption : {"K", "1B", "GB"}) {
    grid->addWidget(new QLabel(caption, result));
    grid->addWidget(new QComboBox(result));
  }
  layout->addWidget(result);
  auto* optional = new QGroupBox("Optional", this);
  auto* optionalLayout = new QVBoxLayout(optional);
  for (const char* caption : {"Hit Type", "Ground Ball Type", "Fly Ball Depth"}) optionalLayout->addWidget(new QLabel(caption, optional));
  layout->addWidget(optional);
  play_ = new QPushButton("Play", this);
  play_->setObjectName("PlayCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  layout->addWidget(play_);
  layout->addWidget(cancel);
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

}  // namespace bb
