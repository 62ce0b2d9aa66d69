/*
 * Puts the league-wide tools behind one modal dialog. The constructor builds the controls once and
 * gives each an object name; all later access goes by that name through Check, Button and List.
 * showEvent brings captions, lists and most boxes up to date at each showing. Each button's
 * handler gathers its boxes into an options struct, hands it to the tool that does the work, and,
 * except for the year edits, hides the window when the tool reports success.
 */
#include "league/setup/reset/reset_tools_window.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/setup/reset/availability_tools.h"
#include "league/setup/reset/encyclopedia_append.h"
#include "league/setup/reset/league_reset.h"
#include "league/setup/reset/partial_players.h"
#include "league/setup/reset/photo_names.h"
#include "league/setup/reset/team_tools.h"
#include "league/setup/reset/year_edits.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/encyclopedia/encyclopedia.h"

namespace bb {

namespace {

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(name);
  return box;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

// The box starts as a child of the window and moves to its group box once added to that box's
// layout. Check still finds it, because findChild searches all levels.
QCheckBox* LeagueResetToolsWindow::AddCheck(const char* name, const QString& caption) {
  auto* c = new QCheckBox(caption, this);
  c->setObjectName(name);
  return c;
}

// The window keeps a reference to `p`, so the Program must outlive it. What depends on the
// league's present state is left to showEvent, since the constructor runs only once for a window
// that is reused.
LeagueResetToolsWindow::LeagueResetToolsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTLEAGUERESETTOOLS");
  setWindowTitle("League Reset Tools");
  setModal(true);
  // A missing or unreadable picture leaves the plain background.
  SetBackgroundPicture(*this, p.folders.BackgroundPictureFile);

  // Reset Tools.
  auto* reset = Frame(this, "Frame1", "Reset Tools");
  auto* resetLayout = new QVBoxLayout(reset);
  // The captions for "EncCheck" and "Generate25ManRostersCheck" are only first texts; showEvent
  // replaces them with the encyclopedia's name and the league's roster limit.
  for (auto [name, caption] : std::initializer_list<std::pair<const char*, const char*>>{
           {"SetAllPlayersOriginalActiveCheck", "Set All Players To Original Active\\Inactive Status"},
           {"ZEROCheck", "Set Statistics To Zero"},
           {"EncCheck", "Add Data To Encyclopedia Before Deleting"},
           {"DeleteInjuriesCheck", "Delete Injuries"},
           {"RECORDCheck", "Set League Records To Zero"},
           {"AllTimeRecordsCheck", "Set All-Time Records To Zero"},
           {"ActiveCheck1", "Set All Players Active"},
           {"PreSeasonInjuryCheck", "Create Pre-Season Injuries"},
           {"Generate25ManRostersCheck", "Generate Opening Day Rosters"}})
    resetLayout->addWidget(AddCheck(name, caption));
  auto* restRow = new QHBoxLayout;
  auto* label1 = new QLabel("Pitcher Rest", reset);
  label1->setObjectName("Label1");
  // Left empty here; showEvent fills it.
  auto* rest = new QComboBox(reset);
  rest->setObjectName("PitcherRestList");
  restRow->addWidget(label1);
  restRow->addWidget(rest, 1);
  resetLayout->addLayout(restRow);
  // Kept as a member because BeginReset writes the progress text into it while the reset runs.
  label2_ = new QLabel(reset);
  label2_->setObjectName("Label2");
  resetLayout->addWidget(label2_);
  auto* begin = NewButton(reset, "RESETCommand", "Begin Reset");
  resetLayout->addWidget(begin);
  resetLayout->addStretch(1);

  // Team Tools.
  auto* teams = Frame(this, "TeamToolsFrame", "Team Tools");
  auto* teamLayout = new QVBoxLayout(teams);
  teamLayout->addWidget(AddCheck("HumanGMCheck", "Set All Teams To Human GM"));
  teamLayout->addWidget(AddCheck("ComputerGMCheck", "Set All Teams To Computer GM"));
  teamLayout->addWidget(AddCheck("ReleaseALLPlayersCheck", "Release All Players"));
  teamLayout->addWidget(AddCheck("DeleteALLTeamsCheck", "Delete All Teams"));
  auto* command1 = NewButton(teams, "Command1", "Execute Team Tools");
  teamLayout->addWidget(command1);
  teamLayout->addStretch(1);

  // Player Availability Tools.
  auto* available = Frame(this, "AvailabilityFrame", "Player Availability Tools");
  auto* availableLayout = new QVBoxLayout(available);
  availableLayout->addWidget(AddCheck("SalaryCheck", "Reset Value"));
  // Same caption as "ActiveCheck1", but a separate box: this one goes to the availability tools,
  // the other to the reset run.
  availableLayout->addWidget(AddCheck("ActiveCheck0", "Set All Players Active"));
  availableLayout->addWidget(
      AddCheck("AvailableCheck", "Set All Players Available Jan 1 - Dec 31 (Clears all transaction dates)"));
  availableLayout->addWidget(AddCheck("ClearAdditionalInactiveDatesOnlyCheck", "Clear Additional Inactive Dates Only"));
  availableLayout->addWidget(AddCheck("ClearDailyLineupsCheck", "Clear Daily Lineups"));
  auto* command2 = NewButton(available, "Command2", "Execute Availability Tools");
  availableLayout->addWidget(command2);
  availableLayout->addStretch(1);

  // Player Photo Names.
  auto* photos = Frame(this, "PhotoFrame", "Player Photo Names");
  auto* photoLayout = new QVBoxLayout(photos);
  // The four format boxes do not exclude one another here; AssignDefaultPhotoNames refuses none or
  // more than one.
  photoLayout->addWidget(AddCheck("FirstLastCheck", "Default Photo Names - First_Last"));
  photoLayout->addWidget(AddCheck("LastFirstCheck", "Default Photo Names - Last_First"));
  photoLayout->addWidget(AddCheck("ComaFirstLastCheck", "Default Photo Names - First,Last"));
  photoLayout->addWidget(AddCheck("ComaLastFirstCheck", "Default Photo Names - Last,First"));
  photoLayout->addWidget(AddCheck("PlayerYearPrefixCheck", "Player Year Prefix (Year-Name)"));
  photoLayout->addWidget(AddCheck("PlayerYearSuffixCheck", "Player Year Suffix (Name-Year)"));
  photoLayout->addWidget(AddCheck("TeamAbbreviationPrefixCheck", "Team Abbreviation Prefix"));
  auto* typeRow = new QHBoxLayout;
  auto* label3 = new QLabel("Photo File Type", photos);
  label3->setObjectName("Label3");
  auto* type = new QComboBox(photos);
  type->setObjectName("PhotoTypeList");
  // The chosen text itself becomes the file extension, so an entry must be written without the
  // dot.
  type->addItems({"jpg", "bmp"});
  typeRow->addWidget(label3);
  typeRow->addWidget(type, 1);
  photoLayout->addLayout(typeRow);
  auto* command3 = NewButton(photos, "Command3", "Default Photo Names");
  photoLayout->addWidget(command3);
  photoLayout->addStretch(1);

  // Partial Players.
  auto* partial = Frame(this, "PartialFrame", "Partial Players");
  auto* partialLayout = new QVBoxLayout(partial);
  partialLayout->addWidget(AddCheck("CombinedCheck", "Place Combined Player With Team He Played With The Most"));
  auto* command4 = NewButton(partial, "Command4", "Delete Partial Players");
  partialLayout->addWidget(command4);
  partialLayout->addStretch(1);

  // Team and Player Edits.
  auto* edits = Frame(this, "EditsFrame", "Team and Player Edits");
  auto* editLayout = new QVBoxLayout(edits);
  auto* yearRow = new QHBoxLayout;
  auto* label4 = new QLabel("Year", edits);
  label4->setObjectName("Label4");
  auto* years = new QComboBox(edits);
  years->setObjectName("YearList");
  for (const std::string& y : YearListEntries()) years->addItem(QString::fromStdString(y));
  // An edition year of 1957 selects entry 80 (1957 - 1877); an earlier year than 1877 gives the
  // first entry and one past the end the last. It is set only here, so a year the user picks stays
  // picked at the next showing.
  years->setCurrentIndex(std::clamp(p_.session.EditionYear - 1877, 0, years->count() - 1));
  yearRow->addWidget(label4);
  yearRow->addWidget(years, 1);
  editLayout->addLayout(yearRow);
  editLayout->addWidget(AddCheck("TeamYearResetCheck", "Team Year"));
  editLayout->addWidget(AddCheck("PlayerYearResetCheck", "Player Year"));
  // This one box serves two buttons: ResetOptions reads it for "Begin Reset" and YearEdits for its
  // own run.
  editLayout->addWidget(AddCheck("ClearPlayerPreviousTeamAbbreviationsCheck", "Clear Player Previous Team Abbreviations"));
  auto* edit = NewButton(edits, "SetTeamBaseYearCommand", "Edit Teams and Players");
  editLayout->addWidget(edit);
  editLayout->addStretch(1);

  auto* cancel = NewButton(this, "EXITCommand", "&Cancel");

  auto* grid = new QGridLayout;
  grid->addWidget(reset, 0, 0);
  grid->addWidget(teams, 1, 0);
  grid->addWidget(available, 0, 1);
  grid->addWidget(partial, 1, 1);
  grid->addWidget(photos, 0, 2);
  grid->addWidget(edits, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  connect(begin, &QPushButton::clicked, this, [this] { BeginReset(); });
  connect(command1, &QPushButton::clicked, this, [this] { TeamTools(); });
  connect(command2, &QPushButton::clicked, this, [this] { AvailabilityTools(); });
  connect(command3, &QPushButton::clicked, this, [this] { PhotoNames(); });
  connect(command4, &QPushButton::clicked, this, [this] { PartialPlayers(); });
  connect(edit, &QPushButton::clicked, this, [this] { YearEdits(); });
  // Hiding a QDialog ends its exec() loop, so this closes the window for the user while the object
  // and the state of its boxes live on.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

// An unknown name gives null, and the callers use the result untested. A name changed in the
// constructor must therefore be changed wherever it is looked up, including the list in showEvent.
QCheckBox* LeagueResetToolsWindow::Check(const QString& name) const { return findChild<QCheckBox*>(name); }
QPushButton* LeagueResetToolsWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }
QComboBox* LeagueResetToolsWindow::List(const QString& name) const { return findChild<QComboBox*>(name); }

// Runs at each showing, as rules, roster limit and encyclopedia may have changed since the last
// one.
void LeagueResetToolsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
  // The caption follows the limit, with 26 giving "Generate 26 Man Rosters", while the object name
  // keeps its 25.
  Check("Generate25ManRostersCheck")->setText(QString::fromStdString(OpeningDayRosterCaption(p_.calendar->ActiveRosterLimit)));
  QComboBox* rest = List("PitcherRestList");
  // Without the clear, each showing would add another six entries. Their order matters:
  // ResetOptions takes the index as the number of rest days, so "3 Days Rest" must stand at 3.
  rest->clear();
  rest->addItems({"None", "1 Day Rest", "2 Days Rest", "3 Days Rest", "4 Days Rest", "5 Days Rest"});
  rest->setCurrentIndex(0);
  Check("EncCheck")->setText(QString::fromStdString("Add Data to '" + CurrentEncyclopediaName(p_) +
                                                    "' Encyclopedia Before Deleting"));
  label2_->clear();
  // An effect beyond the window: merely showing it sets the session's game flag to "N".
  p_.session.GameInProgress = "N";
  // A new box that should start unchecked at every showing needs its name in this list; one left
  // out keeps its last state.
  for (const char* name :
       {"ComputerGMCheck", "HumanGMCheck", "AvailableCheck", "ClearAdditionalInactiveDatesOnlyCheck",
        "ClearDailyLineupsCheck", "TeamYearResetCheck", "PlayerYearResetCheck", "CombinedCheck", "ActiveCheck0",
        "ActiveCheck1", "SetAllPlayersOriginalActiveCheck", "Generate25ManRostersCheck", "PreSeasonInjuryCheck",
        "ZEROCheck", "RECORDCheck", "AllTimeRecordsCheck", "DeleteInjuriesCheck",
        "ClearPlayerPreviousTeamAbbreviationsCheck"})
    Check(name)->setChecked(false);
  // Both steps are skipped while the league uses transaction dates, so their boxes are greyed out
  // then.
  const bool datesOff = p_.rules->LeagueRules.UseTransactionDates == 0;
  Check("Generate25ManRostersCheck")->setEnabled(datesOff);
  Check("PreSeasonInjuryCheck")->setEnabled(datesOff);
}

LeagueResetOptions LeagueResetToolsWindow::ResetOptions() const {
  auto on = [this](const char* name) { return Check(name)->isChecked(); };
  // isChecked() alone does not tell whether a box is disabled; for the two boxes tied to
  // transaction dates, a disabled one must count as off.
  auto onEnabled = [this](const char* name) { return Check(name)->isChecked() && Check(name)->isEnabled(); };
  LeagueResetOptions o;
  o.OriginalActiveStatus = on("SetAllPlayersOriginalActiveCheck");
  o.ZeroStatistics = on("ZEROCheck");
  o.AddToEncyclopedia = on("EncCheck");
  o.DeleteInjuries = on("DeleteInjuriesCheck");
  // A list without a selection has index -1, which becomes 0, no rest.
  o.PitcherRestDays = std::max(0, List("PitcherRestList")->currentIndex());
  o.ClearPreviousTeams = on("ClearPlayerPreviousTeamAbbreviationsCheck");
  o.LeagueRecords = on("RECORDCheck");
  o.AllTimeRecords = on("AllTimeRecordsCheck");
  o.ActivateAll = on("ActiveCheck1");
  o.PreSeasonInjuries = onEnabled("PreSeasonInjuryCheck");
  o.OpeningDayRosters = onEnabled("Generate25ManRostersCheck");
  return o;
}

void LeagueResetToolsWindow::BeginReset() {
  // The reset runs inside the click handler, so the event loop has no turn to draw the label.
  // setText only schedules a redraw; repaint() shows each step at once.
  const LeagueResetResult r = ResetLeague(p_, ResetOptions(), [this](const std::string& text) {
    label2_->setText(QString::fromStdString(text));
    label2_->repaint();
  });
  // After a No or a failure the window stays open with its boxes as set, ready for another try.
  if (r.reset) hide();
}

// The boxes are passed on as they stand. Nothing in the window keeps human and computer GM from
// both being checked, so that combination reaches ExecuteTeamTools.
void LeagueResetToolsWindow::TeamTools() {
  TeamToolOptions o;
  o.HumanGm = Check("HumanGMCheck")->isChecked();
  o.ComputerGm = Check("ComputerGMCheck")->isChecked();
  o.ReleaseAllPlayers = Check("ReleaseALLPlayersCheck")->isChecked();
  o.DeleteAllTeams = Check("DeleteALLTeamsCheck")->isChecked();
  if (ExecuteTeamTools(p_, o)) hide();
}

void LeagueResetToolsWindow::AvailabilityTools() {
  AvailabilityToolOptions o;
  o.ResetValue = Check("SalaryCheck")->isChecked();
  o.SetAllActive = Check("ActiveCheck0")->isChecked();
  o.AvailableAllYear = Check("AvailableCheck")->isChecked();
  o.ClearInactiveDatesOnly = Check("ClearAdditionalInactiveDatesOnlyCheck")->isChecked();
  o.ClearDailyLineups = Check("ClearDailyLineupsCheck")->isChecked();
  if (ExecuteAvailabilityTools(p_, o)) hide();
}

void LeagueResetToolsWindow::PhotoNames() {
  PhotoNameOptions o;
  o.FirstLast = Check("FirstLastCheck")->isChecked();
  // The object names in this group are spelled "Coma"; the lookup needs exactly that spelling.
  o.LastFirst = Check("LastFirstCheck")->isChecked();
  o.CommaFirstLast = Check("ComaFirstLastCheck")->isChecked();
  o.CommaLastFirst = Check("ComaLastFirstCheck")->isChecked();
  o.YearPrefix = Check("PlayerYearPrefixCheck")->isChecked();
  o.YearSuffix = Check("PlayerYearSuffixCheck")->isChecked();
  o.TeamPrefix = Check("TeamAbbreviationPrefixCheck")->isChecked();
  o.FileType = List("PhotoTypeList")->currentText().toStdString();
  if (AssignDefaultPhotoNames(p_, o)) hide();
}

void LeagueResetToolsWindow::PartialPlayers() {
  // `ran` is false after a No or a failure, and the window then stays open.
  if (DeleteLeaguePartialPlayers(p_, Check("CombinedCheck")->isChecked()).ran) hide();
}

// Unlike the other handlers, this one ignores any outcome and leaves the window open, so further
// edits can follow.
void LeagueResetToolsWindow::YearEdits() {
  YearEditOptions o;
  QComboBox* years = List("YearList");
  // With no year selected the text is empty.
  o.YearText = years->currentIndex() >= 0 ? years->currentText().toStdString() : std::string();
  o.TeamYear = Check("TeamYearResetCheck")->isChecked();
  o.PlayerYear = Check("PlayerYearResetCheck")->isChecked();
  o.ClearPreviousTeams = Check("ClearPlayerPreviousTeamAbbreviationsCheck")->isChecked();
  EditTeamAndPlayerYears(p_, o);
}

void OpenLeagueResetToolsWindow(Program& p, QWidget* parent) {
  // The window is kept hidden between uses, so the boxes that keep their state
  // (encyclopedia, value, the two team boxes, photo names) come back as they were.
  LeagueResetToolsWindow* window = parent ? parent->findChild<LeagueResetToolsWindow*>() : nullptr;
  if (window == nullptr) {
    // Without a parent there is nothing to keep the window for the next use, so it lives on the
    // stack and its box states go with it.
    if (parent == nullptr) {
      LeagueResetToolsWindow alone(p);
      alone.exec();
      return;
    }
    // The parent owns the window and deletes it; until then the search above finds it again by its
    // type.
    window = new LeagueResetToolsWindow(p, parent);
  }
  window->exec();
}

}  // namespace bb
