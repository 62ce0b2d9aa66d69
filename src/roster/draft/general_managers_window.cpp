/*
 * Builds the dialog in which a list of teams on the left chooses whose general manager the right
 * side shows and edits. The widgets hold no rules: their signals call the functions of
 * general_managers.h on p_ and s_, and ShowTeam then reads the result back into the widgets.
 * Activate has to run after construction, since the constructor leaves the team list empty. The
 * flag showing_ tells values set by ShowTeam from values moved by the person, because a slider
 * reports both through the same signal.
 */
#include "roster/draft/general_managers_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/desktop/colour_qt.h"
#include "program/program.h"
#include "roster/draft/draft_dialog_qt.h"
#include "roster/draft/draft_teams.h"

namespace bb {

GeneralManagersWindow::GeneralManagersWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  SetUpDraftDialog(*this, p, "ZTDRAFTGENERALMANAGERS", "Varnix! PC Baseball General Managers");
  QMenu* tools = DraftToolsMenu(*this);
  // The command changes the draft data and not the widgets, so it ends with ShowTeam to bring the
  // current team's option and sliders up to date.
  AddDraftTool(tools, "All &Computer General Managers", "ALLCOMPUTERGM", [this] {
    SetAllGeneralManagers(p_, s_, kComputerGeneralManager);
    ShowTeam();
  });
  AddDraftTool(tools, "All &Human General Managers", "ALLHUMANGM", [this] {
    SetAllGeneralManagers(p_, s_, kHumanGeneralManager);
    ShowTeam();
  });
  AddDraftTool(tools, "&Default General Managers", "DEFAULTGENERALMANAGERS", [this] {
    DefaultGeneralManagers(p_);
    ShowTeam();
  });

  teams_ = new QListWidget(this);
  teams_->setObjectName("TeamList");
  teams_->setMinimumWidth(200);
  // The row is passed on as the list index, so the rows must stay in the order of s_.Teams in
  // which Activate adds them.
  connect(teams_, &QListWidget::currentRowChanged, this, [this](int row) {
    ChooseGeneralManagerTeam(s_, row);
    ShowTeam();
  });

  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAlignment(Qt::AlignCenter);
  // A label does not fill its own background by default; without this the BackColor set in
  // ShowTeam would not be seen.
  teamLabel_->setAutoFillBackground(true);
  QFont big = teamLabel_->font();
  big.setPointSize(14);
  big.setBold(true);
  teamLabel_->setFont(big);
  teamLabel_->setMinimumHeight(36);

  kindFrame_ = new QGroupBox("General Manager", this);
  kindFrame_->setObjectName("GeneralManagerFrame");
  auto* k = new QHBoxLayout(kindFrame_);
  const char* kinds[2] = {"Human", "Computer"};
  for (int i = 0; i < 2; ++i) {
    options_[i] = new QRadioButton(kinds[i], kindFrame_);
    options_[i]->setObjectName(QString("GMOption%1").arg(i + 1));
    k->addWidget(options_[i]);
    // clicked comes from the person and not from setChecked, so ShowTeam can set the buttons
    // without storing anything. Button 0 passes option 1 (Human), button 1 option 2 (Computer).
    connect(options_[i], &QRadioButton::clicked, this, [this, i] {
      SetGeneralManagerKind(p_, s_, i + 1);
      ShowTeam();
    });
  }

  preferences_ = new QGroupBox("Preferences", this);
  preferences_->setObjectName("PreferencesFrame");
  auto* g = new QGridLayout(preferences_);
  for (int i = 0; i < 6; ++i) {
    // Each need takes two grid rows, its name above and its slider below: index 2 has its name on
    // row 4 and its slider on row 5.
    g->addWidget(new QLabel(kGeneralManagerNeeds[i], preferences_), 2 * i, 0, 1, 3);
    g->addWidget(new QLabel("Normal", preferences_), 2 * i + 1, 0);
    sliders_[i] = new QSlider(Qt::Horizontal, preferences_);
    sliders_[i]->setObjectName(QString("Scroll%1").arg(i + 1));
    sliders_[i]->setRange(0, 10);
    sliders_[i]->setPageStep(1);
    sliders_[i]->setTickPosition(QSlider::TicksBelow);
    sliders_[i]->setMinimumWidth(220);
    g->addWidget(sliders_[i], 2 * i + 1, 1);
    g->addWidget(new QLabel("High Priority", preferences_), 2 * i + 1, 2);
    // A drag sends valueChanged for the values it passes through, and each of them is stored and
    // saved, not just the last.
    connect(sliders_[i], &QSlider::valueChanged, this, [this, i](int value) {
      // Showing a team's stored values stores nothing.
      if (!showing_) SetGeneralManagerPriority(p_, s_, i + 1, value);
    });
  }

  // Hiding a dialog also ends its exec() loop, so OpenGeneralManagersWindow returns after this.
  QPushButton* ok = DraftButton(this, "&Ok", "Command1", [this] {
    SaveGeneralManagers(p_);
    hide();
  });

  auto* right = new QVBoxLayout;
  right->addWidget(teamLabel_);
  right->addWidget(kindFrame_);
  right->addWidget(preferences_);
  right->addStretch();
  auto* okRow = new QHBoxLayout;
  okRow->addStretch();
  okRow->addWidget(ok);
  right->addLayout(okRow);
  auto* layout = new QHBoxLayout(this);
  layout->setMenuBar(tools->parentWidget());
  layout->addWidget(teams_);
  layout->addLayout(right, 1);
  resize(720, 560);
}

void GeneralManagersWindow::Activate() {
  ActivateGeneralManagers(p_, s_);
  showing_ = true;
  teams_->clear();
  for (int t : s_.Teams) teams_->addItem(DraftShown(DraftTeamCity(p_, t)));
  showing_ = false;
  if (!s_.Teams.empty()) teams_->setCurrentRow(0);
  // Called directly as well, because without teams no row change arrives and the frames would stay
  // enabled.
  ShowTeam();
}

void GeneralManagersWindow::ShowTeam() {
  const GeneralManagerView v = ShowGeneralManager(p_, s_);
  kindFrame_->setEnabled(v.Shown);
  preferences_->setEnabled(v.Shown);
  if (!v.Shown) {
    teamLabel_->clear();
    return;
  }
  showing_ = true;
  // The two buttons exclude each other, and Qt ignores unchecking the checked one. Going from
  // option 1 to 2, the first call does nothing and the second makes the switch.
  options_[0]->setChecked(v.Option == 1);
  options_[1]->setChecked(v.Option == 2);
  kindFrame_->setTitle(DraftShown(v.KindCaption));
  preferences_->setTitle(DraftShown(v.PreferencesCaption));
  teamLabel_->setText(DraftShown(v.TeamLabel));
  QPalette pal = teamLabel_->palette();
  pal.setColor(QPalette::WindowText, ToQColor(v.ForeColor));
  pal.setColor(QPalette::Window, ToQColor(v.BackColor));
  teamLabel_->setPalette(pal);
  // setValue emits valueChanged before it returns, so showing_ must stay true until the last
  // slider is set.
  for (int i = 0; i < 6; ++i) sliders_[i]->setValue(v.Priorities[static_cast<std::size_t>(i)]);
  showing_ = false;
}

void OpenGeneralManagersWindow(Program& p, QWidget* parent) {
  GeneralManagersWindow w(p, parent);
  w.Activate();
  w.exec();
}

}  // namespace bb
