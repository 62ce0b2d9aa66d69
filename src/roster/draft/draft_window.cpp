#include "roster/draft/draft_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/bytes.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/numbers/leading_number.h"
#include "platform/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "reports/csv_window.h"
#include "roster/draft/draft_eligibility_window.h"
#include "roster/draft/free_agent_cleanup.h"
#include "roster/draft/free_agent_pool.h"
#include "store/league/draft_log.h"
#include "store/save_failure.h"

namespace bb {

namespace {

QComboBox* FilterList(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const std::string& item : items) box->addItem(QString::fromStdString(item));
  return box;
}

QLineEdit* TextBox(QWidget* parent, const char* name, int width) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaximumWidth(width);
  return box;
}

QString Shown(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

bool YearInRange(const QLineEdit* box) {
  const double v = LeadingNumber(box->text().toStdString());
  return v >= 1880 && v <= 2100;
}

}  // namespace

DraftWindow::DraftWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTDRAFT");
  setWindowTitle("Draft Players");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, p.folders.BackgroundPictureFile);

  auto* menus = new QMenuBar(this);
  QMenu* player = menus->addMenu("&Player");
  player->setObjectName("PlayerMenu");
  QAction* del = player->addAction("Delete");
  del->setObjectName("DeletePlayerMenu");
  QMenu* tools = menus->addMenu("&Tools");
  tools->setObjectName("ToolsMenu");
  QAction* all = tools->addAction("Delete ALL Free Agents");
  all->setObjectName("DeleteAllMenu");
  QAction* partial = tools->addAction("Delete Partial Players");
  partial->setObjectName("DeletePartialMenu");
  QAction* eligibility = tools->addAction("Set Draft Eligibility");
  eligibility->setObjectName("EligibilityMenu");
  connect(del, &QAction::triggered, this, [this] { DeleteCommand(); });
  connect(all, &QAction::triggered, this, [this] { DeleteAllCommand(); });
  connect(partial, &QAction::triggered, this, [this] { DeletePartialCommand(); });
  connect(eligibility, &QAction::triggered, this, [this] { EligibilityCommand(); });

  auto* filter = new QGroupBox("Filter", this);
  filter->setObjectName("FilterFrame");
  auto* f = new QGridLayout(filter);
  bats_ = FilterList(filter, "BatsList", {"Either", "Left", "Right", "Both"});
  throws_ = FilterList(filter, "ThrowsList", {"Either", "Left", "Right"});
  players_ = FilterList(filter, "PlayerList", FreeAgentPlayerListItems());
  battingMin_ = FilterList(filter, "BattingMin", {"None", "100", "200", "300", "400", "500", "600"});
  std::vector<std::string> innings = {"None"};
  for (int k = 1; k <= 12; ++k) innings.push_back(std::to_string(25 * k));
  pitchingMin_ = FilterList(filter, "PitchingMin", innings);
  display_ = FilterList(filter, "DisplayList", {"Batting", "Pitching", "General"});
  int column = 0;
  for (auto [label, box] : {std::pair{"Bats", bats_}, {"Throws", throws_}, {"Players", players_}, {"AB Min", battingMin_},
                            {"IP Min", pitchingMin_}, {"Display", display_}}) {
    f->addWidget(new QLabel(label, filter), 0, column);
    f->addWidget(box, 1, column++);
  }
  firstYear_ = TextBox(filter, "FirstYearText", 60);
  lastYear_ = TextBox(filter, "LastYearText", 60);
  search_ = TextBox(filter, "SearchText", 160);
  abbrev_ = TextBox(filter, "AbbrevText", 60);
  auto* years = new QHBoxLayout;
  years->addWidget(new QLabel("Year", filter));
  years->addWidget(firstYear_);
  years->addWidget(new QLabel("-", filter));
  years->addWidget(lastYear_);
  f->addLayout(years, 2, 0, 1, 2);
  auto* name = new QHBoxLayout;
  name->addWidget(new QLabel("Name: Last,First", filter));
  name->addWidget(search_);
  f->addLayout(name, 2, 2, 1, 2);
  auto* team = new QHBoxLayout;
  team->addWidget(new QLabel("Original Team", filter));
  team->addWidget(abbrev_);
  f->addLayout(team, 2, 4, 1, 2);
  age_ = new QCheckBox("Age", filter);
  age_->setObjectName("AgeCheck");
  salary_ = new QCheckBox("Value", filter);
  salary_->setObjectName("SalaryCheck");
  originalTeam_ = new QCheckBox("Original Team", filter);
  originalTeam_->setObjectName("OriginalTeamCheck");
  combo_ = new QCheckBox("Combo Search", filter);
  combo_->setObjectName("ComboSearchCheck");
  auto* checks = new QHBoxLayout;
  for (QCheckBox* c : {age_, salary_, originalTeam_, combo_}) checks->addWidget(c);
  checks->addStretch();
  f->addLayout(checks, 3, 0, 1, 6);

  playerFrame_ = new QGroupBox("", this);
  playerFrame_->setObjectName("PlayerFrame");
  playerFrame_->setMinimumWidth(260);
  auto* pf = new QVBoxLayout(playerFrame_);
  batsLabel_ = new QLabel(playerFrame_);
  batsLabel_->setObjectName("BatsLabel");
  throwsLabel_ = new QLabel(playerFrame_);
  throwsLabel_->setObjectName("ThrowsLabel");
  ageLabel_ = new QLabel(playerFrame_);
  ageLabel_->setObjectName("AgeLabel");
  positionLabel_ = new QLabel(playerFrame_);
  positionLabel_->setObjectName("PositionLabel");
  for (QLabel* l : {batsLabel_, throwsLabel_, ageLabel_, positionLabel_}) pf->addWidget(l);
  pf->addStretch();

  headerModel_ = new TextGridModel(this);
  gridModel_ = new TextGridModel(this);
  header_ = new QTableView(this);
  header_->setObjectName("HeaderGrid");
  grid_ = new QTableView(this);
  grid_->setObjectName("AgentGrid");
  header_->setModel(headerModel_);
  grid_->setModel(gridModel_);
  // The grids' small font lets the columns' widths hold their figures.
  QFont small = font();
  small.setPointSize(8);
  for (QTableView* v : {header_, grid_}) {
    v->setFont(small);
    v->setTextElideMode(Qt::ElideNone);
    v->horizontalHeader()->setVisible(false);
    v->verticalHeader()->setVisible(false);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->setDefaultSectionSize(18);
  }
  header_->setFixedHeight(22);
  header_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // keeps both grids' columns in line
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, header_->horizontalScrollBar(), &QScrollBar::setValue);
  connect(header_, &QTableView::clicked, this, [this](const QModelIndex& i) { HeaderClicked(i.column()); });
  connect(grid_, &QTableView::pressed, this, [this](const QModelIndex& i) { RowPressed(i.row()); });

  countLabel_ = new QLabel(this);
  countLabel_->setObjectName("NotAllPlayersDisplayedLabel");
  auto* refresh = new QPushButton("&Refresh", this);
  refresh->setObjectName("RefreshCommand");
  auto* csv = new QPushButton("CSV", this);
  csv->setObjectName("CsvCommand");
  auto* print = new QPushButton("&View/Print", this);
  print->setObjectName("PrintCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  connect(refresh, &QPushButton::clicked, this, [this] { RefreshCommand(); });
  connect(csv, &QPushButton::clicked, this, [this] { CsvCommand(); });
  connect(print, &QPushButton::clicked, this, [this] { ViewPrintCommand(); });
  connect(exit, &QPushButton::clicked, this, [this] { ExitCommand(); });

  auto* top = new QHBoxLayout;
  top->addWidget(filter, 1);
  top->addWidget(playerFrame_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(countLabel_, 1);
  for (QPushButton* b : {refresh, csv, print, exit}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menus);
  layout->addLayout(top);
  layout->addWidget(header_);
  layout->setSpacing(4);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  resize(1240, 740);

  DraftStateRecord& state = p_.rules->DraftLog.State;
  connect(bats_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftBatsFilter, i); });
  connect(throws_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftThrowsFilter, i); });
  connect(players_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftPlayerFilter, i); });
  connect(battingMin_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftAtBatMinimum, i); });
  connect(pitchingMin_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftInningsMinimum, i); });
  connect(display_, &QComboBox::activated, this, [this, &state](int i) { StoreFilter(state.DraftDisplayView, i); });
  for (QLineEdit* box : {search_, abbrev_}) connect(box, &QLineEdit::textChanged, this, [this] { Redraw(); });
  for (QLineEdit* box : {firstYear_, lastYear_})
    connect(box, &QLineEdit::textChanged, this, [this, box] {
      if (YearInRange(box)) Redraw();
    });
  for (QCheckBox* box : {age_, salary_, originalTeam_}) connect(box, &QCheckBox::toggled, this, [this] { Redraw(); });
}

FreeAgentScreen DraftWindow::Screen() const {
  FreeAgentScreen s;
  s.FirstYearText = firstYear_->text().toStdString();
  s.LastYearText = lastYear_->text().toStdString();
  s.SearchText = Utf8ToCp1252(search_->text().toStdString());
  s.AbbrevText = Utf8ToCp1252(abbrev_->text().toStdString());
  s.AgeCheck = age_->isChecked();
  s.SalaryCheck = salary_->isChecked();
  s.OriginalTeamCheck = originalTeam_->isChecked();
  s.ComboSearchCheck = combo_->isChecked();
  s.Visible = !building_;
  return s;
}

void DraftWindow::Activate() {
  building_ = true;
  LoadDraftLog(p_);
  if (p_.working->DraftPool.FreeAgentsLoaded != "Y") {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LoadAgents(p_);
    QApplication::restoreOverrideCursor();
  }
  const DraftStateRecord& s = p_.rules->DraftLog.State;
  auto set = [](QComboBox* box, int index) { box->setCurrentIndex(std::clamp(index, 0, box->count() - 1)); };
  set(bats_, s.DraftBatsFilter);
  set(throws_, s.DraftThrowsFilter);
  set(players_, s.DraftPlayerFilter);
  set(battingMin_, s.DraftAtBatMinimum);
  set(pitchingMin_, s.DraftInningsMinimum);
  set(display_, std::min<int>(s.DraftDisplayView, 2));
  const FreeAgentScreen checks = FreeAgentChecksFromSettings(p_);
  age_->setChecked(checks.AgeCheck);
  salary_->setChecked(checks.SalaryCheck);
  originalTeam_->setChecked(checks.OriginalTeamCheck);
  building_ = false;
  Redraw();
}

void DraftWindow::StoreFilter(std::uint8_t& field, int index) {
  field = static_cast<std::uint8_t>(std::max(index, 0));
  SaveOrTell(p_, "The draft log", [&] { SaveDraftLog(p_); });
  Redraw();
}

void DraftWindow::Redraw() {
  if (building_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool drawn = DisplayAgents(p_, list_, Screen());
  QApplication::restoreOverrideCursor();
  if (drawn) ShowGrids();
}

void DraftWindow::RefreshCommand() {
  DraftStateRecord& s = p_.rules->DraftLog.State;
  s.DraftDisplayView = static_cast<std::uint8_t>(display_->currentIndex());
  s.DraftPlayerFilter = static_cast<std::uint8_t>(players_->currentIndex());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool drawn = RefreshAgents(p_, list_, Screen());
  QApplication::restoreOverrideCursor();
  if (drawn) ShowGrids();
}

void DraftWindow::ShowGrids() {
  TextGrid head = list_.Grid;
  head.cells.resize(1);
  head.rowHeights.clear();
  head.hiddenRows.clear();
  // The blanks that right-align a header in a fixed-width report are no use in the
  // proportional font of the header grid.
  for (std::string& text : head.cells[0]) text = Trim(text);
  headerModel_->Set(head);
  ShowTextGridLayout(header_, head);
  gridModel_->Set(list_.Grid);
  ShowTextGridLayout(grid_, list_.Grid);
  grid_->setRowHidden(0, true);
  countLabel_->setText(Shown(list_.NotAllPlayersDisplayedLabel));
  countLabel_->setVisible(list_.LabelVisible);
}

void DraftWindow::HeaderClicked(int column) {
  SortAgentsByHeader(list_, column);
  ShowGrids();
}

void DraftWindow::RowPressed(int row) {
  const int n = FreeAgentAtRow(list_, row);
  p_.working->DraftPool.SelectedPlayerIndex = n;
  const FreeAgentFrame f = DisplayPlayer(p_, n);
  playerFrame_->setTitle(Shown(f.Caption));
  batsLabel_->setText(Shown(f.BatsLabel));
  throwsLabel_->setText(Shown(f.ThrowsLabel));
  ageLabel_->setText(Shown(f.AgeLabel));
  positionLabel_->setText(Shown(f.PositionLabel));
}

void DraftWindow::CsvCommand() { ShowCsvWindow(p_, this, list_.Grid); }

void DraftWindow::ViewPrintCommand() { ViewPrintFreeAgents(p_, list_, Screen()); }

void DraftWindow::ExitCommand() {
  StoreFreeAgentChecks(p_, Screen());
  SaveOrTell(p_, "The draft log", [&] { SaveDraftLog(p_); });
  hide();
}

void DraftWindow::DeleteCommand() {
  if (DeleteChosenFreeAgent(p_, p_.working->DraftPool.SelectedPlayerIndex)) Redraw();
}

void DraftWindow::DeleteAllCommand() {
  if (DeleteAllFreeAgents(p_)) Redraw();
}

void DraftWindow::DeletePartialCommand() {
  if (DeletePartialPlayers(p_)) Redraw();
}

void DraftWindow::EligibilityCommand() {
  OpenDraftEligibilityWindow(p_, this);
  Redraw();
}

void OpenDraftWindow(Program& p, QWidget* parent) {
  p.working->DraftPool.DraftingTeam = 0;
  p.working->DraftPool.SelectedPlayerIndex = 0;
  DraftWindow w(p, parent);
  w.Activate();
  w.exec();
}

}  // namespace bb
