/*
 * Gathers the user's choices for the league web site and runs the whole build from one button. The
 * constructor wires "Build Website" to Build(), which turns the check boxes and the list into a
 * WebsiteOptions through Choices(), hands it to BuildWebsite and shows each page name on the
 * progress line as it comes. A finished build or Cancel hides the window, while the close box also
 * has it deleted.
 */
#include "reports/website/website_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/desktop/prompt.h"
#include "platform/widgets/kept_dialog_qt.h"
#include "program/program.h"
#include "reports/website/website.h"

namespace bb {

QCheckBox* ZTCREATEWEBSITE::Check(const char* name, const char* caption) {
  auto* box = new QCheckBox(caption, this);
  box->setObjectName(name);
  return box;
}

ZTCREATEWEBSITE::ZTCREATEWEBSITE(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTCREATEWEBSITE");
  setWindowTitle("Create Website");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  auto* frame = new QGroupBox("Reports To Include", this);
  frame->setObjectName("Frame1");
  injury_ = Check("InjuryReportCheck", "Injury Report");
  allStar_ = Check("AllStarVotingCheck", "All Star Voting");
  records_ = Check("RecordsCheck", "Records");
  charts_ = Check("TeamComparisonChartsCheck", "Team Comparison Charts");
  pitching_ = Check("PitchingLeadersCheck", "Pitching Leaders");
  batting_ = Check("BattingLeadersCheck", "Batting Leaders");
  sked_ = Check("SkedCheck", "Upcoming Games");
  teamPages_ = Check("TeamPagesCheck", "Team Pages");
  auto* grid = new QGridLayout(frame);
  // This array sets the places on screen, two to a row, whatever the order in which the boxes were
  // made: allStar_ is entry 5, so it lands in row 5 / 2 = 2, column 5 % 2 = 1. The eight boxes
  // fill rows 0 to 3, which leaves row 4 for the box-score list.
  QCheckBox* order[] = {batting_, pitching_, records_, charts_, injury_, allStar_, teamPages_, sked_};
  for (int i = 0; i < 8; ++i) grid->addWidget(order[i], i / 2, i % 2);
  gameList_ = new QComboBox(this);
  gameList_->setObjectName("GameList");
  for (const std::string& entry : WebsiteGameListEntries()) gameList_->addItem(QString::fromStdString(entry));
  gameList_->setCurrentIndex(0);
  auto* label = new QLabel("Boxscores", this);
  label->setObjectName("Label2");
  grid->addWidget(label, 4, 0);
  grid->addWidget(gameList_, 4, 1);
  build_ = new QPushButton("&Build Website", this);
  build_->setObjectName("Command1");
  build_->setDefault(true);
  cancel_ = new QPushButton("&Cancel", this);
  cancel_->setObjectName("Command2");
  // Without this, Cancel would become the default button on taking the focus, and Enter would then
  // press it instead of "Build Website".
  cancel_->setAutoDefault(false);
  progress_ = new QLabel(this);
  progress_->setObjectName("ProgressLine");
  progress_->setMinimumWidth(360);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(build_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(progress_);
  layout->addLayout(buttons);
  connect(build_, &QPushButton::clicked, this, [this] { Build(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { hide(); });
}

WebsiteOptions ZTCREATEWEBSITE::Choices() const {
  WebsiteOptions o;
  o.injuryReport = injury_->isChecked();
  o.allStarVoting = allStar_->isChecked();
  o.records = records_->isChecked();
  o.teamCharts = charts_->isChecked();
  o.pitchingLeaders = pitching_->isChecked();
  o.battingLeaders = batting_->isChecked();
  o.upcomingGames = sked_->isChecked();
  o.teamPages = teamPages_->isChecked();
  // The index itself is the setting, so the list entries must stay in the order of the gameList
  // values: "Last 10" stands at index 1 and is passed as 1. leagueScope is left at 0, which means
  // every team.
  o.gameList = gameList_->currentIndex();
  return o;
}

void ZTCREATEWEBSITE::Build() {
  build_->setEnabled(false);
  p_.Prompt().SetBusy(true);
  const WebsiteResult r = BuildWebsite(p_, Choices(), [this](const std::string& page) {
    progress_->setText(QString::fromStdString("Writing " + page));
    // The build runs inside the click handler, so an ordinary queued update would wait until it
    // had ended; repaint() draws the name at once.
    progress_->repaint();
  });
  p_.Prompt().SetBusy(false);
  build_->setEnabled(true);
  progress_->setText(QString::fromStdString(r.finished ? std::string(kWebsiteFinishedText) : "Stopped."));
  p_.Prompt().Message(r.message, r.finished ? r.message : "Create Website", PromptButtons::Ok,
                      r.finished ? PromptIcon::Information : PromptIcon::Warning);
  // After a refusal or a failure the window stays open with its choices, so the user can try
  // again.
  if (r.finished) hide();
}

void ZTCREATEWEBSITE::closeEvent(QCloseEvent* e) {
  // The close box sets the window up afresh at its next use.
  QDialog::closeEvent(e);
  deleteLater();
}

void OpenCreateWebsiteWindow(Program& p, QWidget* parent) {
  ExecKeptDialog<ZTCREATEWEBSITE>(parent, "ZTCREATEWEBSITE", [&p](QWidget* owner) { return new ZTCREATEWEBSITE(p, owner); });
}

}  // namespace bb
