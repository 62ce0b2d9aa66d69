/*
 * Builds the dialog, fills its lists from the league-wide presets or from the current team's
 * profile, and turns the widgets back into a DefaultManagerChoices for GenerateDefaultManagers.
 * Activate runs at each showing and refreshes the captions, tendencies and roster lists, while the
 * tick boxes and pitcher lists keep what was last set in them. For tendencies and roster wishes
 * the list position is itself the stored value, so the order of the items must not change. Whether
 * one team or all are meant is read from the session each time it is needed, not kept in the
 * window.
 */
#include "manager/settings/default_managers_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "manager/settings/manager_lists.h"
#include "manager/settings/manager_settings.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/colour_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

// Ties a tick box to the flag it controls through a pointer to member. The constructor creates the
// boxes from this table and Choices finds them again by name, so names must be unique within the
// window. A new row also needs its own step in ApplyDefaultManagerCategories to have an effect.
struct Category {
  const char* name;
  const char* caption;
  bool DefaultManagerChoices::*choice;
};
// In the order the categories are applied.
const Category kCategories[] = {
    {"PlayerUsageCheck", "Player Usage Preferences", &DefaultManagerChoices::PlayerUsage},
    {"PreferencesCheck", "Manager Preferences", &DefaultManagerChoices::Preferences},
    {"PITCHINGCHARTCheck", "Pitching Depth Chart", &DefaultManagerChoices::PitchingChart},
    {"POSITIONDEPTHCheck", "Position Depth Chart", &DefaultManagerChoices::PositionDepth},
    {"Usage100Check", "Set Player Usage To 100%", &DefaultManagerChoices::Usage100},
    {"USAGECheck", "Set Player Usage To 110%", &DefaultManagerChoices::Usage110},
    {"PinchHittingCheck", "Pinch Hitting Depth Chart", &DefaultManagerChoices::PinchHitting},
    {"EraseLineupsCheck", "Erase Saved Lineups", &DefaultManagerChoices::EraseLineups},
    {"CreateLineupsCheck", "Create Lineups", &DefaultManagerChoices::CreateLineups},
    {"GlobalPitcherSettingsCheck", "Global Pitcher Settings", &DefaultManagerChoices::GlobalPitcherSettings},
    {"OffenseSettingsCheck", "Offense Settings", &DefaultManagerChoices::OffenseSettings},
    {"DefenseSettingsCheck", "Defense Settings", &DefaultManagerChoices::DefenseSettings},
    {"RosterSettingsCheck", "Roster Settings", &DefaultManagerChoices::RosterSettings},
};

QComboBox* List(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  return box;
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Gives the "#rrggbb" text that QColor can be built from again; the stored value 0xFF0000 is blue
// and becomes "#0000ff".
QString ColourName(std::int32_t bgr) {
  // Team colours are stored as Windows colour values (blue in the high byte).
  return ToQColor(bgr).name();
}

}  // namespace

// Creates the widgets once and leaves the scope-dependent captions and selections to Activate. The
// widgets are parented to the window or to a frame inside it, so Qt deletes them along with the
// window.
DefaultManagersWindow::DefaultManagersWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTDEFAULTMANAGERS");
  setWindowTitle("Default Manager");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  auto* categories = new QGroupBox(this);
  auto* catLayout = new QVBoxLayout(categories);
  for (const Category& c : kCategories) {
    auto* box = new QCheckBox(c.caption, categories);
    box->setObjectName(c.name);
    catLayout->addWidget(box);
  }

  // Builds one column of ten tendencies: first = 1 covers 1..10 and first = 11 covers 11..20, each
  // placed in grid rows 0..9. Both columns use the OffenseList name, so the first defense list is
  // OffenseList11.
  auto tendencyFrame = [&](const char* title, int first) {
    auto* frame = new QGroupBox(title, this);
    auto* grid = new QGridLayout(frame);
    for (int i = first; i < first + 10; ++i) {
      grid->addWidget(new QLabel(TendencyCaption(i), frame), i - first, 0);
      QComboBox* list = List(frame, QString("OffenseList%1").arg(i));
      for (const std::string& item : InningScale(i) ? InningScaleItems() : FrequencyScale()) list->addItem(Text(item));
      // Qt selects the first item by itself when an empty list is filled; -1 undoes that, so
      // nothing looks chosen until Activate sets a value.
      list->setCurrentIndex(-1);
      // The array is indexed by tendency number, so element 0 stays null and loops over it must
      // start at 1.
      tendencies_[i] = list;
      grid->addWidget(list, i - first, 1);
    }
    return frame;
  };
  QGroupBox* offense = tendencyFrame("Offense", 1);
  QGroupBox* defense = tendencyFrame("Defense", 11);

  auto* rosterFrame = new QGroupBox("Roster Setup Preferences", this);
  auto* rosterGrid = new QGridLayout(rosterFrame);
  rosterGrid->addWidget(new QLabel("Roster composition settings when managed by the computer.", rosterFrame), 0, 0, 1, 2);
  for (int k = 1; k <= 5; ++k) {
    rosterGrid->addWidget(new QLabel(RosterWishLabel(k), rosterFrame), k, 0);
    QComboBox* list = List(rosterFrame, QString("RosterPrefList%1").arg(k));
    // "No Preference" takes position 0, so position n is the number n and the index can be stored
    // as it is.
    list->addItem("No Preference");
    for (int n = 1; n <= RosterWishTop(k); ++n) list->addItem(QString::number(n));
    roster_[k] = list;
    rosterGrid->addWidget(list, k, 1);
  }

  auto* pitcherFrame = new QGroupBox("Global Pitcher Settings", this);
  auto* pitcherGrid = new QGridLayout(pitcherFrame);
  pitcherGrid->addWidget(new QLabel("One time settings for all players..", pitcherFrame), 0, 0, 1, 2);
  // Positions are 0 for no change, 1..10 for that many runs and 11 for clearing. Choices decodes
  // these positions, so a change in the items has to be matched there.
  auto pullList = [&](const char* name) {
    QComboBox* list = List(pitcherFrame, name);
    list->addItem("No Change");
    for (int n = 1; n <= 10; ++n) list->addItem(Text(RunsText(n)));
    list->addItem("Clear Setting");
    return list;
  };
  // Position 0 is the dash line, 1 clears, and the pitch counts begin at 2. Choices subtracts that
  // 2 to get back to the entry in EpcChoices.
  auto epcList = [&](const char* name, bool relievers) {
    QComboBox* list = List(pitcherFrame, name);
    list->addItem(Text(DashLine()));
    list->addItem("Clear Permanent Settings");
    for (int n : EpcChoices(relievers)) list->addItem(QString("%1 pitches").arg(n));
    return list;
  };
  pullStarter_ = pullList("PullStarterList");
  pullReliever_ = pullList("PullRelieverList");
  pullTired_ = List(pitcherFrame, "PullWhenTiredList");
  pullTired_->addItem(Text(DashLine()));
  pullTired_->addItem("Always Pull When Tired");
  starterEpc_ = epcList("StarterEpcList", false);
  relieverEpc_ = epcList("RelieverEpcList", true);
  const std::pair<const char*, QComboBox*> rows[] = {{"Pull Starter After Allowing", pullStarter_},
                                                     {"Pull Reliever After Allowing", pullReliever_},
                                                     {"Pull When Tired", pullTired_},
                                                     {"Permanent EPC - Starters", starterEpc_},
                                                     {"Permanent EPC - Relievers", relieverEpc_}};
  int row = 1;
  for (const auto& [caption, list] : rows) {
    pitcherGrid->addWidget(new QLabel(caption, pitcherFrame), row, 0);
    pitcherGrid->addWidget(list, row++, 1);
  }

  applyLabel_ = new QLabel(this);
  applyLabel_->setObjectName("SettingsApplyLabel");
  // A label does not paint its own background by default; without this the Window colour that
  // Activate puts in the palette would not show.
  applyLabel_->setAutoFillBackground(true);
  generate_ = new QPushButton("Generate Manager(s)", this);
  generate_->setObjectName("Command1");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CANCELCommand");
  connect(generate_, &QPushButton::clicked, this, [this] { GenerateCommand(); });
  // Hiding a dialog ends its exec loop, so this returns control to OpenDefaultManagersWindow
  // without generating anything.
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });

  auto* top = new QHBoxLayout;
  top->addWidget(categories);
  top->addWidget(offense);
  top->addWidget(defense);
  auto* middle = new QHBoxLayout;
  middle->addWidget(rosterFrame);
  middle->addWidget(pitcherFrame);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new QLabel("Teams Apply To", this));
  buttons->addWidget(applyLabel_, 1);
  buttons->addWidget(generate_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle);
  layout->addLayout(buttons);
}

bool DefaultManagersWindow::AllTeams() const { return p_.session.DefaultsScope == "ALL"; }

// Activate goes first so that captions, selections and width are settled before the base class
// handles the event.
void DefaultManagersWindow::showEvent(QShowEvent* e) {
  Activate();
  QDialog::showEvent(e);
}

// Fills the window for the current scope. It overwrites earlier selections in the tendency and
// roster lists, so choices made there do not survive closing and reopening the window.
void DefaultManagersWindow::Activate() {
  QPalette palette = applyLabel_->palette();
  if (AllTeams()) {
    generate_->setText("Generate Managers For All Teams");
    applyLabel_->setText("Settings apply to ALL teams.");
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    for (int k = 1; k <= 5; ++k) roster_[k]->setCurrentIndex(0);
    std::array<int, 21> presets = PresetTendencies();
    for (int i = 1; i <= 20; ++i) tendencies_[i]->setCurrentIndex(presets[static_cast<std::size_t>(i)]);
  } else {
    const int team = p_.working->CurrentTeam;
    // With no valid team the function stops before touching a widget, so the captions, lists and
    // colours stay as they were.
    if (!IsTeamNumber(team)) return;
    const TeamRecord& t = p_.directory->TeamTable[static_cast<std::size_t>(team)];
    ManagerRecord& m = p_.directory->ManagerTable[static_cast<std::size_t>(team)];
    const QString city = Text(Cp1252ToUtf8(Trim(t.TeamCity)));
    generate_->setText("Generate " + city + " Manager");
    applyLabel_->setText("Settings apply to " + city.toUpper());
    // A team without colours of its own (both the same) is shown black on white.
    const bool readable = t.HomeForeColor != t.HomeBackColor;
    palette.setColor(QPalette::WindowText, readable ? QColor(ColourName(t.HomeForeColor)) : QColor(Qt::black));
    palette.setColor(QPalette::Window, readable ? QColor(ColourName(t.HomeBackColor)) : QColor(Qt::white));
    // m refers to the live table entry, so whatever the repair changes stays changed in memory
    // even when the dialog is cancelled. It runs before the lists read the profile.
    RepairShownProfile(m);
    for (int i = 1; i <= 20; ++i) tendencies_[i]->setCurrentIndex(m.ManagerTendencies[static_cast<std::size_t>(i)]);
    // The leading 0 is a filler that lets the wishes be indexed 1..5 like roster_.
    const std::uint8_t wishes[] = {0, m.RosterPrefPitchers, m.RosterPrefStarters, m.RosterPrefCatchers,
                                   m.RosterPrefInfielders, m.RosterPrefOutfielders};
    // A stored wish above the list's top is shown as the top: with a top of 12, a stored 15
    // selects 12.
    for (int k = 1; k <= 5; ++k) roster_[k]->setCurrentIndex(std::min<int>(wishes[k], RosterWishTop(k)));
  }
  applyLabel_->setPalette(palette);
  // The button text varies with the city name, so its minimum width is taken from the new text.
  // The layout is then activated to bring the window's minimum size up to date, and the window is
  // widened only if it is now too narrow.
  generate_->setMinimumWidth(generate_->sizeHint().width());
  layout()->activate();
  if (width() < minimumSizeHint().width()) resize(minimumSizeHint().width(), height());
}

// Reads the widgets into a plain value without changing anything. It relies on the list positions
// laid down in the constructor.
DefaultManagerChoices DefaultManagersWindow::Choices() const {
  DefaultManagerChoices c;
  for (const Category& cat : kCategories)
    if (auto* box = findChild<QCheckBox*>(cat.name)) c.*cat.choice = box->isChecked();
  // A list without a selection reports -1; the floor of 0 keeps that from being narrowed to 255
  // when it is stored as a byte.
  for (int i = 1; i <= 20; ++i) c.Tendencies[static_cast<std::size_t>(i)] = std::max(0, tendencies_[i]->currentIndex());
  for (int k = 1; k <= 5; ++k) c.RosterPrefs[static_cast<std::size_t>(k)] = std::max(0, roster_[k]->currentIndex());
  // Turns a position into a setting: "No Change" or no selection gives -1, "Clear Setting" at
  // position 11 gives 0, and position 4 gives 4 runs. The test for 11 must come before the plain
  // return.
  auto pull = [](const QComboBox* list) {
    int i = list->currentIndex();
    return i <= 0 ? -1 : i == 11 ? 0 : i;
  };
  // Gives -1 for the dash line, 0 for clearing, otherwise the pitch count; position 5 reads entry
  // 3 of EpcChoices. The relievers flag must be the one the list was filled with, or the position
  // would be looked up in the wrong choices.
  auto epc = [](const QComboBox* list, bool relievers) {
    int i = list->currentIndex();
    if (i <= 0) return -1;
    if (i == 1) return 0;
    return EpcChoices(relievers)[static_cast<std::size_t>(i - 2)];
  };
  c.Pitchers.PullStarter = pull(pullStarter_);
  c.Pitchers.PullReliever = pull(pullReliever_);
  // Only "Always Pull When Tired" gives true; the dash line and an empty selection both give
  // false.
  c.Pitchers.PullWhenTired = pullTired_->currentIndex() == 1;
  c.Pitchers.StarterEpc = epc(starterEpc_, false);
  c.Pitchers.RelieverEpc = epc(relieverEpc_, true);
  return c;
}

// Confirms, generates and reports. Without a valid team it returns silently, and any answer but
// Yes leaves the window open with its selections intact.
void DefaultManagersWindow::GenerateCommand() {
  std::string question = "Generate Default Managers For All Teams?";
  if (!AllTeams()) {
    const int team = p_.working->CurrentTeam;
    if (!IsTeamNumber(team)) return;
    question = "Generate Default Managers For " +
               Cp1252ToUtf8(Trim(p_.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity)) + "?";
  }
  if (p_.Prompt().Message(question, "Warning: All changes are permanent!", PromptButtons::YesNo,
                          PromptIcon::Critical) != PromptAnswer::Yes)
    return;
  setCursor(Qt::WaitCursor);
  // The work runs on this thread and blocks the window, hence the wait cursor around it.
  DefaultManagersResult r = GenerateDefaultManagers(p_, AllTeams() ? "ALL" : "ONE", Choices());
  unsetCursor();
  const std::string failures = DefaultManagersFailureText(p_, r);
  // Failures are reported only when there are some; the window hides in either case.
  if (!failures.empty()) p_.Prompt().Message(failures, "Default Manager", PromptButtons::Ok, PromptIcon::Warning);
  hide();
}

// Reuses the window that is already a direct child of the parent, which is how tick boxes and
// pitcher lists keep their state between openings. In that case p is not used, as the window holds
// the reference it was created with. Without a parent nothing else owns the window, so it is
// deleted once exec returns.
void OpenDefaultManagersWindow(Program& p, QWidget* parent) {
  DefaultManagersWindow* window =
      parent ? parent->findChild<DefaultManagersWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new DefaultManagersWindow(p, parent);
  window->exec();
  if (!parent) delete window;
}

}  // namespace bb
