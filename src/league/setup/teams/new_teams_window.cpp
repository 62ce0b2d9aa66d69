/*
 * Builds two modal dialogs whose list positions stand for numbers, and hands those numbers to the
 * functions that create the teams. In both windows an item's index carries the meaning, so the
 * order in which lists are filled and the arithmetic in each CreateCommand have to agree. The
 * blank-teams window fills its lists once in the constructor, while the new-teams window refills
 * its rows on each show, after reloading the team directory. Hiding a dialog ends its exec loop,
 * and that is how both the create and the cancel or exit buttons close it.
 */
#include "league/setup/teams/new_teams_window.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "league/setup/teams/team_numbers.h"
#include "program/program.h"
#include "store/league/team_directory.h"

namespace bb {
namespace {

// The year list holds one item per year from kFirstYear, so index and year differ by 1880: 2017
// sits at index 137. CreateCommand turns the index back into a year with the same constant.
constexpr int kFirstYear = 1880, kLastYear = 2050, kDefaultYear = 2017;

// The caption goes in grid row 0 and the list below it in row 1 of the same column. The object
// name is what List() searches for, so renaming a list breaks lookups by name.
QComboBox* LabelledList(QWidget* owner, QGridLayout* grid, int column, const char* name, const char* caption) {
  auto* label = new QLabel(caption, owner);
  auto* list = new QComboBox(owner);
  list->setObjectName(name);
  grid->addWidget(label, 0, column);
  grid->addWidget(list, 1, column);
  return list;
}

QPushButton* NamedButton(QWidget* owner, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, owner);
  b->setObjectName(name);
  return b;
}

}  // namespace

// Items start at a count of 1 without gaps, so callers read a choice as index + 1. An item
// inserted in front or left out would shift the counts. Default index 7 is the eighth item, which
// needs kTeamsPerDivision to be at least 8.
void FillLayoutLists(QComboBox* leagues, QComboBox* divisions, QComboBox* teams) {
  leagues->addItems({"1 League", "2 Leagues"});
  leagues->setCurrentIndex(1);
  divisions->addItem("1 Division/League");
  for (int d = 2; d <= 6; ++d) divisions->addItem(QString("%1 Divisions/League").arg(d));
  divisions->setCurrentIndex(1);
  teams->addItem("1 Team/Division");
  for (int t = 2; t <= kTeamsPerDivision; ++t) teams->addItem(QString("%1 Teams/Division").arg(t));
  teams->setCurrentIndex(7);
}

BlankTeamsWindow::BlankTeamsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTCreateNewBlankTeams");
  setWindowTitle("Create New Blank Teams");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  leagues_ = LabelledList(frame, grid, 0, "LeaguesList", "Leagues");
  divisions_ = LabelledList(frame, grid, 1, "DivisionsList", "Divisions/League");
  teams_ = LabelledList(frame, grid, 2, "TeamsList", "Teams/Division");
  FillLayoutLists(leagues_, divisions_, teams_);
  years_ = LabelledList(frame, grid, 3, "YearList", "Year");
  for (int y = kFirstYear; y <= kLastYear; ++y) years_->addItem(QString::number(y));
  // Gives 2017 - 1880 = 137; the list must already hold its years for the index to exist.
  years_->setCurrentIndex(kDefaultYear - kFirstYear);

  auto* create = NamedButton(this, "CreateCommand", "Create Teams");
  auto* cancel = NamedButton(this, "CancelCommand", "Cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(create);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  connect(create, &QPushButton::clicked, this, [this] { CreateCommand(); });
  // Cancel leaves created_ at 0, so Created() tells a cancelled window from one that made teams.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

// The search goes through nested children, which is why lists inside the frame are found from the
// dialog. An unknown name gives null.
QComboBox* BlankTeamsWindow::List(const QString& name) const { return findChild<QComboBox*>(name); }
QPushButton* BlankTeamsWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

// With the defaults, indexes 1, 1, 7 and 137 become 2 leagues, 2 divisions, 8 teams and year 2017.
// The window closes whatever the result; the caller reads it from Created().
void BlankTeamsWindow::CreateCommand() {
  created_ = CreateBlankTeams(p_, leagues_->currentIndex() + 1, divisions_->currentIndex() + 1,
                              teams_->currentIndex() + 1, kFirstYear + years_->currentIndex());
  hide();
}

// Creates the row controls empty; their texts and choices arrive in Activate() when the window is
// shown. DivisionRowOrder() has to name each division from 1 to kLayoutDivisions, because
// CreateCommand() uses the list of each one without a null check.
NewTeamsWindow::NewTeamsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTCreateNewTeams2021");
  setWindowTitle("Create New Teams");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(fontMetrics().height() * 3 / 2);
  grid->setHorizontalSpacing(16);
  auto* heading1 = new QLabel("Create Teams", this);
  heading1->setObjectName("Label1");
  auto* heading2 = new QLabel("Curent Teams", this);
  heading2->setObjectName("Label2");
  grid->addWidget(heading1, 0, 1);
  grid->addWidget(heading2, 0, 2);
  // The rows stand in the order the leagues show their divisions.
  int line = 1;
  for (int d : DivisionRowOrder()) {
    Row& row = rows_[static_cast<std::size_t>(d)];
    row.name = new QLabel(this);
    row.name->setObjectName(QString("DivLabel_%1").arg(d));
    row.name->setMinimumWidth(260);
    row.list = new QComboBox(this);
    row.list->setObjectName(QString("CreateTeamList_%1").arg(d));
    row.list->setMinimumWidth(110);
    row.current = new QLabel(this);
    row.current->setObjectName(QString("CurrentTeamsListLabel_%1").arg(d));
    row.current->setMinimumWidth(420);
    grid->addWidget(row.name, line, 0);
    grid->addWidget(row.list, line, 1);
    grid->addWidget(row.current, line, 2);
    ++line;
  }
  auto* note = new QLabel("Divisions 9-12, will not be available in game editions prior to 2022.", this);
  note->setObjectName("Label3");
  auto* create = NamedButton(this, "CreateCommand", "Create Teams");
  auto* exit = NamedButton(this, "ExitCommand", "Exit");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(note);
  buttons->addStretch(1);
  buttons->addWidget(create);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  connect(create, &QPushButton::clicked, this, [this] { CreateCommand(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

QPushButton* NewTeamsWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void NewTeamsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
}

void NewTeamsWindow::Activate() {
  // The reload comes before the rows are built, so labels and open numbers reflect the files at
  // this moment.
  LoadTeamDirectory(p_);
  for (const NewTeamsRow& r : NewTeamsRows(p_)) {
    const Row& row = rows_[static_cast<std::size_t>(r.division)];
    row.name->setText(QString::fromStdString(r.label));
    row.current->setText(QString::fromStdString(r.currentTeams));
    // Activate() can run more than once on the same controls; without the clear, choices would
    // pile up and indexes would no longer match counts.
    row.list->clear();
    for (const std::string& choice : CreateTeamChoices(r.openNumbers)) row.list->addItem(QString::fromStdString(choice));
    row.list->setCurrentIndex(0);
    // A division with no open number keeps its list at index 0 and locked, so it asks for no
    // teams.
    row.list->setEnabled(r.openNumbers > 0);
  }
}

void NewTeamsWindow::CreateCommand() {
  std::array<int, kLayoutDivisions + 1> requested{};
  // The index is the number of teams wanted: index 3 asks for three. An empty list reports -1,
  // which the max turns into 0. Element 0 of `requested` stays 0 because divisions count from 1.
  for (int d = 1; d <= kLayoutDivisions; ++d)
    requested[static_cast<std::size_t>(d)] = std::max(0, rows_[static_cast<std::size_t>(d)].list->currentIndex());
  CreateNewTeams(p_, requested);
  hide();
}

void OpenBlankTeamsWindow(Program& p, QWidget* parent) {
  BlankTeamsWindow window(p, parent);
  window.exec();
}

// The window lives on the stack, and exec() blocks until it is hidden, so the controls and the
// Program reference stay valid throughout.
void OpenNewTeamsWindow(Program& p, QWidget* parent) {
  NewTeamsWindow window(p, parent);
  window.exec();
}

}  // namespace bb
