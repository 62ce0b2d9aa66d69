/*
 * Builds the what-if dialog's controls once, refills most of its lists on every showing, and
 * passes the user's choices to the what-if engine. A refresh gathers the list entries through
 * TakeChoices and has FillWhatIfGrid fill grid_; a click on the grid may sort that same grid_.
 * Both then go through ShowGrid, which restyles a copy for the screen, so the printed view still
 * reads the unstyled rows in their current order. The team choice takes its own path: selection_
 * follows the team list at once and waits there for the next refresh.
 */
#include "reports/league/what_if_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/text_grid_model_qt.h"
#include "platform/widgets/kept_dialog_qt.h"
#include "platform/bytes/bytes.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/catalog/ballparks.h"

namespace bb {
namespace {

// Entry n of the year list is the year kFirstYear + n, so the list has 2050 - 1876 + 1 = 175
// entries.
constexpr int kFirstYear = 1876, kLastYear = 2050;

// Program text is in code page 1252 while fromStdString expects UTF-8, so accented names would
// come out garbled without the conversion.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

QComboBox* List(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setMaxVisibleItems(20);
  return box;
}

// Clears and refills a list and sets its entry without raising its click.
void Fill(QComboBox* box, const std::vector<std::string>& entries, int chosen) {
  // Clearing and adding both move the current index, which would run the team list's handler on a
  // half-filled list. The blocker ends with the function, so later choices by the user are heard.
  const QSignalBlocker quiet(box);
  box->clear();
  for (const std::string& e : entries) box->addItem(Text(e));
  // An entry outside the list falls back to entry 0, not to the nearest one.
  box->setCurrentIndex(chosen >= 0 && chosen < box->count() ? chosen : 0);
}

// The entry number doubles as the position number, so a position without a name still adds a blank
// entry; leaving it out would shift those after it.
std::vector<std::string> PositionEntries(const Program& p) {
  std::vector<std::string> list = {"All"};
  const auto& names = p.settings->tables.PositionAbbreviations;
  for (std::size_t position = 1; position <= 10; ++position)
    list.push_back(position < names.size() ? names[position] : std::string());
  return list;
}

}  // namespace

ZTWHATIF::ZTWHATIF(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTWHATIF");
  setWindowTitle("Varnix! PC Baseball What If Reports");
  auto* layout = new QVBoxLayout(this);
  auto* filters = new QGridLayout;
  yearCheck_ = new QCheckBox("Use Below Year/League", this);
  yearCheck_->setObjectName("YearCheck");
  year_ = List(this, "YearList");
  league_ = List(this, "LeagueList");
  park_ = List(this, "PARKList");
  report_ = List(this, "ReportList");
  teams_ = List(this, "TEAMlist");
  view_ = List(this, "BATTERPITCHERlist");
  position_ = List(this, "PositionList");
  bats_ = List(this, "BatsList");
  throws_ = List(this, "ThrowsList");
  batMin_ = List(this, "BatMinList");
  pitchMin_ = List(this, "PitchMinList");
  fieldMin_ = List(this, "FieldingMinList");
  printMax_ = List(this, "PrintMaxList");
  park_->setMinimumContentsLength(22);
  teams_->setMinimumContentsLength(18);
  // Two rows of captioned lists: the season and park the players move to, then the filters.
  const std::pair<const char*, QComboBox*> first[] = {
      {"Year", year_}, {"League", league_}, {"Home Park", park_}, {"Report", report_}, {"Teams", teams_}};
  const std::pair<const char*, QComboBox*> second[] = {
      {"View", view_},         {"Positions", position_},   {"Bats", bats_},
      {"Throws", throws_},     {"Batting Min", batMin_},   {"Pitching Min", pitchMin_},
      {"Fielding Min", fieldMin_}, {"Print Max", printMax_}};
  filters->addWidget(yearCheck_, 1, 0);
  int column = 1;
  for (const auto& [caption, box] : first) {
    filters->addWidget(new QLabel(caption, this), 0, column);
    filters->addWidget(box, 1, column++);
  }
  column = 0;
  for (const auto& [caption, box] : second) {
    filters->addWidget(new QLabel(caption, this), 2, column);
    filters->addWidget(box, 3, column++);
  }
  refresh_ = new QPushButton("&Refresh", this);
  refresh_->setObjectName("Command1");
  print_ = new QPushButton("&View", this);
  print_->setObjectName("PRINTCommand");
  exit_ = new QPushButton("E&xit", this);
  exit_->setObjectName("EXITCommand");
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {refresh_, print_, exit_}) {
    // Push buttons in a Qt dialog are automatic defaults, so without this the Enter key could
    // press one of them.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  auto* top = new QHBoxLayout;
  top->addLayout(filters);
  top->addStretch(1);
  top->addLayout(buttons);
  layout->addLayout(top);

  model_ = new TextGridModel(this);
  gridView_ = new QTableView(this);
  gridView_->setObjectName("DATAgrid");
  gridView_->setModel(model_);
  gridView_->horizontalHeader()->hide();
  gridView_->verticalHeader()->hide();
  gridView_->setSelectionMode(QAbstractItemView::SingleSelection);
  gridView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridView_->verticalHeader()->setDefaultSectionSize(18);
  gridView_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  gridView_->setTextElideMode(Qt::ElideNone);
  layout->addWidget(gridView_, 1);

  // Load: the season and report lists, filled once.
  std::vector<std::string> years;
  for (int y = kFirstYear; y <= kLastYear; ++y) years.push_back(std::to_string(y));
  // Starts on the season before the edition year: 2024 gives 2024 - 1 - 1876 = 147, the entry for
  // 2023.
  Fill(year_, years, p.session.EditionYear - 1 - kFirstYear);
  Fill(league_, {"N", "A"}, 0);
  Fill(report_, {"Batting", "Pitching"}, 0);

  connect(refresh_, &QPushButton::clicked, this, &ZTWHATIF::Refresh);
  connect(print_, &QPushButton::clicked, this, [this] { WhatIfView(p_, grid_, printMax_->currentText().toStdString()); });
  connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
  connect(teams_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this](int entry) { selection_ = WhatIfTeamsOf(entry); });
  connect(gridView_, &QTableView::clicked, this,
          [this](const QModelIndex& at) { GridClicked(at.row(), at.column()); });
  resize(1240, 740);
}

ZTWHATIF::~ZTWHATIF() = default;

// Each showing puts the filters, the park and the print maximum back to their starting entries.
// The year, league, report, check box and grid are not touched.
void ZTWHATIF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  // Every park's factor tables, as the catalogue stands now.
  LoadBallparks(p_);
  // The sort has to follow the load and come before WhatIfParkList, whose entries run in
  // sort-index order.
  SortBallparksByName(p_);
  Fill(park_, WhatIfParkList(p_), 0);
  Fill(teams_, WhatIfTeamList(p_), 0);
  // Fill keeps the team list silent, so its handler has not run; without this line selection_
  // could still hold the teams of the last showing.
  selection_ = WhatIfTeamsOf(0);
  Fill(view_, {"Batters", "Pitchers", "All"}, 0);
  Fill(position_, PositionEntries(p_), 0);
  Fill(bats_, {"All", "Left", "Right", "Switch"}, 0);
  Fill(throws_, {"All", "Left", "Right"}, 0);
  Fill(batMin_, WhatIfBattingMinimumList(), WhatIfChoices{}.battingMinimum);
  Fill(pitchMin_, WhatIfPitchingMinimumList(), 0);
  Fill(fieldMin_, WhatIfFieldingMinimumList(p_), 0);
  Fill(printMax_, {"All", "10", "20", "50", "100", "200", "300", "400", "500"}, 0);
}

// Most fields take the entry number as it stands, so the order of the texts given to Fill must
// match the numbering in WhatIfChoices. The year is read from the entry's text and the park goes
// through WhatIfParkOf, because their entry numbers are not the values needed.
WhatIfChoices ZTWHATIF::TakeChoices() const {
  WhatIfChoices c;
  c.useYearLeague = yearCheck_->isChecked();
  c.year = year_->currentText().toInt();
  c.leagueEntry = league_->currentIndex();
  c.targetPark = WhatIfParkOf(p_, park_->currentIndex());
  c.pitching = report_->currentIndex() == 1;
  c.view = view_->currentIndex();
  c.position = position_->currentIndex();
  c.bats = bats_->currentIndex();
  c.throws = throws_->currentIndex();
  c.battingMinimum = batMin_->currentIndex();
  c.pitchingMinimum = pitchMin_->currentIndex();
  c.fieldingMinimum = fieldMin_->currentIndex();
  return c;
}

void ZTWHATIF::Refresh() {
  // The filters are read at this moment only; changing a list afterwards leaves the grid as it is
  // until the next refresh.
  FillWhatIfGrid(p_, TakeChoices(), selection_, grid_);
  ShowGrid();
}

void ZTWHATIF::GridClicked(int row, int column) {
  ReportState& reports = *p_.reports;
  WhatIfHeadingSort(grid_, row, column, reports.GridSortColumn, reports.GridSortDirection);
  ShowGrid();
}

void ZTWHATIF::ShowGrid() {
  // A copy is needed because this runs after every refresh and click: scaling grid_ itself would
  // widen its columns again each time.
  TextGrid shown = grid_;
  // The widths were laid out for a smaller font than the fixed one shown here.
  shown.ScaleWidths(10, 14);
  // The headings' leading blanks line them up in a proportional font; the fixed one
  // shown here has no room for them (the printed list still measures by them).
  if (shown.Rows() > 0)
    for (std::string& heading : shown.cells[0]) heading = Trim(heading);
  // A negative stored colour would turn into a huge unsigned value in the cast, so it is replaced
  // by a fixed one first.
  const std::int32_t back = p_.settings->record.Get(setting::GridHeaderBackColor);
  shown.fixedBackColor = static_cast<std::uint32_t>(back < 0 ? 0x4000 : back);
  model_->Set(std::move(shown));
  // The copy has been moved into the model, so the layout is read back from there and not from
  // `shown`.
  ShowTextGridLayout(gridView_, model_->Grid());
}

void OpenWhatIfWindow(Program& p, QWidget* parent) {
  // The window keeps a reference to the program, so `p` must outlive the kept dialog and not just
  // this call.
  ExecKeptDialog<ZTWHATIF>(parent, "ZTWHATIF", [&p](QWidget* owner) { return new ZTWHATIF(p, owner); });
}

}  // namespace bb
