/*
 * Builds a modal dialog that gathers box score search criteria, hands them to RunBoxSearch() and
 * shows the result in two grids, one for the headings and one for the rows. Criteria() turns the
 * controls into a BoxSearchCriteria; SearchNow() runs the search and stores both the result and
 * the criteria behind it, which later heading clicks need for sorting. ShowResult() is the step
 * that carries result_ to the screen, so a change to result_ is seen after it is called.
 * Activate() must run before the team lists or the qualification option are used, and showEvent()
 * sees to that. OpenBoxSearchWindow() keeps a single window between uses.
 */
#include "reports/box_search/box_search_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <tuple>

#include "game/text/report_output.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/text_tables_state.h"
#include "records/settings/settings_record.h"
#include "reports/game_log/log_grid_view_qt.h"
#include "reports/game_log/played_game_box.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

// Strings from the records and the engine are Windows-1252, so they are converted to UTF-8 before
// Qt takes them; without that, accented names would show wrongly.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string Typed(const QLineEdit* box) { return box->text().toStdString(); }

// One entry field: the heading over it, its Qt object name and its tooltip. BoxIn() looks at the
// tip's first character, so a field without a tooltip needs "" and not a null pointer.
struct Box {
  const char* label;
  const char* name;
  const char* tip;
};
// The position in this table is the field's index in teamBoxes_ and in
// BoxSearchCriteria::teamBoxes, so moving an entry changes which statistic a typed number is
// tested against. The batting, pitching and fielding tables below are bound to their arrays in the
// same way.
constexpr std::array<Box, kTeamBoxes> kTeamNames{{{"R", "OneTeamRunsText", ""},   {"H", "OneTeamHitsText", ""},
                                                  {"E", "OneTeamErrorText", ""},  {"HR", "OneTeamHRText", ""},
                                                  {"2B", "OneTeam2bText", ""},    {"3B", "OneTeam3bText", ""},
                                                  {"BB", "OneTeamBBText", ""},    {"K", "OneTeamKText", ""},
                                                  {"HBP", "OneTeamHbpText", ""},  {"SH", "OneTeamSHText", ""},
                                                  {"SB", "OneTeamSBText", ""},    {"CS", "OneTeamCSText", ""},
                                                  {"GS", "OneTeamGSText", ""},    {"TB", "OneTeamTbText", ""},
                                                  {"DP", "OneTeamDpText", ""},    {"Max R", "MaxRunsBothTeamsText", ""},
                                                  {"Max H", "MaxHitsBothTeamsText", ""}}};
constexpr std::array<Box, kBattingBoxes> kBattingNames{{{"AB", "ABText", ""},
                                                        {"H", "HText", ""},
                                                        {"2B", "DText", ""},
                                                        {"3B", "TText", ""},
                                                        {"HR", "HRText", ""},
                                                        {"R", "RText", ""},
                                                        {"RBI", "RBIText", ""},
                                                        {"BB", "BBText", ""},
                                                        {"K", "KText", ""},
                                                        {"HBP", "HbpText", ""},
                                                        {"SH", "SHText", ""},
                                                        {"SB", "SBText", ""},
                                                        {"CS", "CStext", ""},
                                                        {"GS", "GStext", " Grand Slams "},
                                                        {"TB", "TBtext", ""}}};
// The first eleven entries are minimums and the last five are maximums. The maximums repeat the
// headings IP, H, R, ER and BB, but their boxes are made without labels because they stand under
// the matching minimum.
constexpr std::array<Box, kPitchingBoxes> kPitchingNames{{{"IP", "IPText", ""},
                                                          {"H", "PITCHHText", ""},
                                                          {"R", "PITCHRtext", ""},
                                                          {"ER", "PITCHERtext", ""},
                                                          {"BB", "PitchBBText", ""},
                                                          {"K", "PITCHKText", ""},
                                                          {"HBP", "PitchHbpText", ""},
                                                          {"WP", "WpText", ""},
                                                          {"BF", "BFtext", " Batters Faced "},
                                                          {"Pitch Count", "PitchCountText", ""},
                                                          {"Game Score", "GameScoreText", " Starting Pitcher Game Score "},
                                                          {"IP", "MaxIpText", ""},
                                                          {"H", "PitchHMax", ""},
                                                          {"R", "PitchRMax", ""},
                                                          {"ER", "PitchERMax", ""},
                                                          {"BB", "PitchBBMax", ""}}};
constexpr std::array<Box, kFieldingBoxes> kFieldingNames{{{"E", "EText", ""},
                                                          {"A", "AText", ""},
                                                          {"PO", "PoText", ""},
                                                          {"DP", "DpText", ""},
                                                          {"TP", "TpText", " Triple Plays "},
                                                          {"PB", "PbText", ""},
                                                          {"TC", "TcText", " Total Chances "},
                                                          {"Great", "GreatText", "Great Plays"},
                                                          {"OFA", "OfAtext", " Outfield Assists "}}};

// Puts the heading at the given row and the box one row below it. The box goes to row + 1 even
// when labelled is false, so a call with row 1 places an unlabelled box in grid row 2. The box
// belongs to the frame, and callers keep a plain pointer to it.
QLineEdit* BoxIn(QGridLayout* grid, QWidget* frame, const Box& b, int row, int column, int width = 36,
                 bool labelled = true) {
  auto* box = new QLineEdit(frame);
  box->setObjectName(b.name);
  box->setFixedWidth(width);
  if (b.tip[0] != '\0') box->setToolTip(b.tip);
  if (labelled) {
    auto* label = new QLabel(b.label, frame);
    label->setAlignment(Qt::AlignCenter);
    grid->addWidget(label, row, column);
  }
  grid->addWidget(box, row + 1, column, Qt::AlignHCenter);
  return box;
}

QComboBox* List(QWidget* parent, const char* name) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  return list;
}

}  // namespace

// Builds the controls from top to bottom, connects them, then fills the grids from a start-up
// search. The settings in p must be loaded by now, because month names and position abbreviations
// are read here. The team lists stay empty until Activate() fills them. Widgets have Qt parents,
// so the raw pointers in the members need no deleting.
ZTBOXSEARCH::ZTBOXSEARCH(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTBOXSEARCH");
  setWindowTitle("Varnix! PC Baseball Box Search");
  SetBackgroundPicture(*this, p.folders.BackgroundPictureFile);
  QFont small = font();
  small.setPointSize(8);
  setFont(small);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(3);

  // Display, qualification, names and teams.
  auto* top = new QHBoxLayout;
  auto* display = new QGroupBox("Display", this);
  auto* displayLayout = new QVBoxLayout(display);
  view_ = List(display, "ViewList");
  for (const char* v : {"Batting", "Pitching", "Fielding"}) view_->addItem(v);
  displayLayout->addWidget(view_);
  top->addWidget(display);
  auto* qualification = new QGroupBox("Filter Qualification", this);
  auto* qualificationLayout = new QVBoxLayout(qualification);
  // The ids 0 and 1 given to the buttons are the same values that are stored in the settings and
  // sent as the criteria's qualifier, so they can't be renumbered alone.
  qualifier_ = new QButtonGroup(this);
  const char* options[] = {"Include Games That Meet ALL Minimums", "Include Games That Meet ONE Or More Minimum"};
  for (int k = 0; k < 2; ++k) {
    auto* option = new QRadioButton(options[k], qualification);
    option->setObjectName(k == 0 ? "QualifierOption0" : "QualifierOption1");
    qualifier_->addButton(option, k);
    qualificationLayout->addWidget(option);
  }
  top->addWidget(qualification);
  auto* names = new QGroupBox("Player Name", this);
  auto* namesLayout = new QGridLayout(names);
  first_ = new QLineEdit(names);
  first_->setObjectName("FirstText");
  last_ = new QLineEdit(names);
  last_->setObjectName("LastText");
  for (QLineEdit* box : {first_, last_}) box->setMaxLength(15);
  namesLayout->addWidget(new QLabel("First Name", names), 0, 0);
  namesLayout->addWidget(first_, 0, 1);
  namesLayout->addWidget(new QLabel("Last Name", names), 1, 0);
  namesLayout->addWidget(last_, 1, 1);
  top->addWidget(names);
  auto* teams = new QGroupBox("Search Teams", this);
  auto* teamsLayout = new QGridLayout(teams);
  team_ = List(teams, "TeamList");
  opponent_ = List(teams, "OpponentList");
  teamsLayout->addWidget(new QLabel("Team", teams), 0, 0);
  teamsLayout->addWidget(team_, 0, 1);
  teamsLayout->addWidget(new QLabel("Opponent", teams), 1, 0);
  teamsLayout->addWidget(opponent_, 1, 1);
  top->addWidget(teams, 1);
  layout->addLayout(top);

  // Dates and game filters.
  auto* games = new QGroupBox("Date And Game Filter", this);
  auto* gamesLayout = new QGridLayout(games);
  regular_ = new QCheckBox("Regular Season", games);
  regular_->setObjectName("GameLogRegularCheck");
  regular_->setChecked(true);
  playoffs_ = new QCheckBox("Playoffs", games);
  playoffs_->setObjectName("GameLogPlayoffCheck");
  injury_ = new QCheckBox("Games With An Injury", games);
  injury_->setObjectName("InjuryCheck");
  rain_ = new QCheckBox("Games With Rain Delays", games);
  rain_->setObjectName("RainDelayCheck");
  excludeExtra_ = new QCheckBox("Exclude Extra Inning Games", games);
  excludeExtra_->setObjectName("ExcludeExtraInningsCheck");
  extraOnly_ = new QCheckBox("Extra Inning Games Only", games);
  extraOnly_->setObjectName("ExtraInningGamesCheck");
  gamesLayout->addWidget(regular_, 0, 0);
  gamesLayout->addWidget(playoffs_, 1, 0);
  gamesLayout->addWidget(injury_, 0, 1);
  gamesLayout->addWidget(rain_, 1, 1);
  gamesLayout->addWidget(excludeExtra_, 0, 2);
  gamesLayout->addWidget(extraOnly_, 1, 2);
  minimumLength_ = List(games, "MinimumGameLengthList");
  // The entries run from 0 to 30, so an entry's index is also its number of innings, and
  // Criteria() can send the index as it is.
  for (int k = 0; k <= 30; ++k) minimumLength_->addItem(QString::number(k));
  // A combo box selects its first entry as soon as one is added, so the selection is taken away
  // after the filling. Until the user picks a length or clears the filter, Criteria() sends -1.
  minimumLength_->setCurrentIndex(-1);
  gamesLayout->addWidget(new QLabel("Minimum Game Length", games), 0, 3);
  gamesLayout->addWidget(minimumLength_, 1, 3);
  firstMonth_ = List(games, "FirstMonthList");
  firstDay_ = List(games, "FirstDayList");
  lastMonth_ = List(games, "LastMonthList");
  lastDay_ = List(games, "LastDayList");
  // Months and days are added in order from 1, which is what lets Criteria() get the month or day
  // as index + 1.
  for (QComboBox* months : {firstMonth_, lastMonth_})
    for (int m = 1; m <= 12; ++m) months->addItem(Text(TableText(p.settings->tables.MonthNames, m)));
  for (QComboBox* days : {firstDay_, lastDay_})
    for (int d = 1; d <= 31; ++d) days->addItem(QString::number(d));
  // The starting range is the whole year: indexes 0 and 0 give month 1, day 1, and indexes 11 and
  // 30 give month 12, day 31.
  firstMonth_->setCurrentIndex(0);
  firstDay_->setCurrentIndex(0);
  lastMonth_->setCurrentIndex(11);
  lastDay_->setCurrentIndex(30);
  gamesLayout->addWidget(new QLabel("First Day", games), 0, 4, 1, 2);
  gamesLayout->addWidget(firstMonth_, 1, 4);
  gamesLayout->addWidget(firstDay_, 1, 5);
  gamesLayout->addWidget(new QLabel("Last Day", games), 0, 6, 1, 2);
  gamesLayout->addWidget(lastMonth_, 1, 6);
  gamesLayout->addWidget(lastDay_, 1, 7);
  gamesLayout->setColumnStretch(8, 1);
  layout->addWidget(games);

  // Team and fielding minimums.
  auto* middle = new QHBoxLayout;
  auto* teamFrame = new QGroupBox("Team Minimums", this);
  auto* teamGrid = new QGridLayout(teamFrame);
  teamGrid->setSpacing(2);
  teamGrid->addWidget(new QLabel("One Team", teamFrame), 1, 0);
  teamGrid->addWidget(new QLabel("Both Teams", teamFrame), 2, 0);
  // Column 0 holds the row captions, so statistic k goes to column k + 1. One heading serves two
  // boxes: row 0 of teamBoxes_ is "One Team" and row 1 is "Both Teams".
  for (int k = 0; k < kTeamBoxes; ++k) {
    auto* label = new QLabel(kTeamNames[static_cast<std::size_t>(k)].label, teamFrame);
    label->setAlignment(Qt::AlignCenter);
    teamGrid->addWidget(label, 0, k + 1);
    for (int row = 0; row < 2; ++row) {
      auto* box = new QLineEdit(teamFrame);
      // The row number is added in brackets to keep the two object names apart, for example
      // "OneTeamRunsText(0)" and "OneTeamRunsText(1)".
      box->setObjectName(QString(kTeamNames[static_cast<std::size_t>(k)].name) + "(" + QString::number(row) + ")");
      box->setFixedWidth(32);
      teamGrid->addWidget(box, row + 1, k + 1);
      teamBoxes_[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] = box;
    }
  }
  middle->addWidget(teamFrame);
  auto* fieldFrame = new QGroupBox("Fielding Minimums", this);
  auto* fieldGrid = new QGridLayout(fieldFrame);
  fieldGrid->setSpacing(2);
  position_ = List(fieldFrame, "PositionList");
  // "All" takes index 0, so the nine positions that follow have list indexes equal to their
  // position numbers and need no conversion in Criteria().
  position_->addItem("All");
  for (int k = 1; k <= 9; ++k) position_->addItem(Text(TableText(p.settings->tables.PositionAbbreviations, k)));
  position_->setCurrentIndex(0);
  fieldGrid->addWidget(new QLabel("Position", fieldFrame), 0, 0);
  fieldGrid->addWidget(position_, 1, 0);
  for (int k = 0; k < kFieldingBoxes; ++k)
    fieldingBoxes_[static_cast<std::size_t>(k)] = BoxIn(fieldGrid, fieldFrame, kFieldingNames[static_cast<std::size_t>(k)], 0, k + 1, 32);
  middle->addWidget(fieldFrame);
  middle->addStretch(1);
  layout->addLayout(middle);

  // Batting and pitching minimums.
  auto* lower = new QHBoxLayout;
  auto* batFrame = new QGroupBox("Batting Minimums", this);
  auto* batGrid = new QGridLayout(batFrame);
  batGrid->setSpacing(2);
  for (int k = 0; k < kBattingBoxes; ++k)
    battingBoxes_[static_cast<std::size_t>(k)] = BoxIn(batGrid, batFrame, kBattingNames[static_cast<std::size_t>(k)], 0, k, 32);
  lower->addWidget(batFrame);
  auto* pitchFrame = new QGroupBox("Pitching Minimums", this);
  auto* pitchGrid = new QGridLayout(pitchFrame);
  pitchGrid->setSpacing(2);
  // The loop stops at the game score, the last of the minimums. Boxes start in column 1 because
  // column 0 is kept for the "Max" caption two rows down.
  for (int k = 0; k <= kPitchGameScore; ++k) {
    const bool wide = k == kPitchCount || k == kPitchGameScore;
    pitchingBoxes_[static_cast<std::size_t>(k)] =
        BoxIn(pitchGrid, pitchFrame, kPitchingNames[static_cast<std::size_t>(k)], 0, k + 1, wide ? 60 : 32);
  }
  // The maximums sit under their minimums, behind a "Max" label.
  pitchGrid->addWidget(new QLabel("Max", pitchFrame), 2, 0);
  // Gives, for each maximum in order, the minimum it belongs under. The first maximum reads
  // under[0], which is kPitchIP, and so lands in column kPitchIP + 1, the column of the IP
  // minimum. A new maximum needs an entry here and a place in the range kPitchMaxIP to
  // kPitchMaxBB.
  const std::array<int, 5> under{kPitchIP, kPitchH, kPitchR, kPitchER, kPitchBB};
  for (int k = kPitchMaxIP; k <= kPitchMaxBB; ++k)
    pitchingBoxes_[static_cast<std::size_t>(k)] =
        BoxIn(pitchGrid, pitchFrame, kPitchingNames[static_cast<std::size_t>(k)], 1, under[static_cast<std::size_t>(k - kPitchMaxIP)] + 1, 32, false);
  lower->addWidget(pitchFrame);
  lower->addStretch(1);
  layout->addLayout(lower);

  // Buttons and the status.
  auto* buttons = new QHBoxLayout;
  search_ = new QPushButton("&Search", this);
  search_->setObjectName("OKCommand");
  clear_ = new QPushButton("&Clear Filter", this);
  clear_->setObjectName("CLEARCommand");
  print_ = new QPushButton("View/Print", this);
  print_->setObjectName("Command2");
  exit_ = new QPushButton("E&xit", this);
  exit_->setObjectName("Command1");
  for (QPushButton* b : {search_, clear_, print_, exit_}) {
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an entry
    // field would then press one of them.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  status_ = new QLabel(this);
  status_->setObjectName("StatusText");
  status_->setFont(QFont("Arial", 10, QFont::Bold));
  buttons->addWidget(status_, 1);
  layout->addLayout(buttons);

  // Headings and rows are separate models in separate views, so the headings stay in place while
  // the rows scroll vertically.
  headerModel_ = new TextGridModel(this);
  gridModel_ = new TextGridModel(this);
  header_ = ReportGridView(this, headerModel_, "HeaderGrid");
  header_->setFixedHeight(22);
  // The heading view shows a vertical scroll bar although it has one line, because the grid below
  // has one too. With equal viewport widths, the columns of both views stay in line up to the
  // right edge.
  header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  header_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header_->setCursor(Qt::PointingHandCursor);
  grid_ = ReportGridView(this, gridModel_, "Grid");
  grid_->setCursor(Qt::PointingHandCursor);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The heading view has no horizontal bar of its own, so it follows the grid's. The link goes one
  // way, from grid to headings.
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, header_->horizontalScrollBar(), &QScrollBar::setValue);
  auto* grids = new QVBoxLayout;
  grids->setSpacing(0);
  grids->addWidget(header_);
  grids->addWidget(grid_, 1);
  layout->addLayout(grids, 1);

  connect(search_, &QPushButton::clicked, this, [this] { SearchNow(); });
  // Clears the number boxes, the injury and rain checks and the minimum length, which goes to
  // entry 0 and not back to the unselected state it had at the start. View, names, teams, dates,
  // position, season type, extra inning checks and the qualification option keep their values.
  connect(clear_, &QPushButton::clicked, this, [this] {
    injury_->setChecked(false);
    rain_->setChecked(false);
    minimumLength_->setCurrentIndex(0);
    for (auto& row : teamBoxes_)
      for (QLineEdit* b : row) b->clear();
    for (QLineEdit* b : battingBoxes_) b->clear();
    for (QLineEdit* b : pitchingBoxes_) b->clear();
    for (QLineEdit* b : fieldingBoxes_) b->clear();
  });
  connect(print_, &QPushButton::clicked, this, [this] { PrintGrid(); });
  // The qualification choice is put in the settings record before SaveSetupFile(), since the save
  // would otherwise write the old value. hide() and accept() then end the exec() in
  // OpenBoxSearchWindow(), and the window object lives on for the next use.
  connect(exit_, &QPushButton::clicked, this, [this] {
    p_.settings->record.Set(setting::BoxSearchQualifierMode, static_cast<std::uint8_t>(qualifier_->checkedId() == 0 ? 0 : 1));
    SaveSetupFile(p_);
    hide();
    accept();
  });
  connect(header_, &QTableView::clicked, this, [this](const QModelIndex& at) { HeadingClicked(at.column()); });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& at) { RowClicked(at.row()); });

  // An empty result in the search's own layout until the first search.
  result_ = RunBoxSearch(p_, BoxSearchCriteria{}, memory_);
  // The status of the start-up run is dropped before ShowResult() copies it to the label, so the
  // window opens with an empty status line.
  result_.status.clear();
  ShowResult();
  resize(1260, 760);
}

// Runs on each showing of the kept window, not just after construction, so changes made to the
// settings or teams in between are picked up.
void ZTBOXSEARCH::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// Also called after a played game or a report has been shown. Rebuilding the lists puts both back
// to their "Any" entry, so a team picked earlier has to be picked again.
void ZTBOXSEARCH::Activate() {
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  SettingsRecord& s = p_.settings->record;
  int mode = s.Get(setting::BoxSearchQualifierMode);
  // The button group knows just the ids 0 and 1, and button() gives null for another id. A stored
  // 5, say, is therefore replaced by 0, in the record as well, before the button is looked up.
  if (mode != 0 && mode != 1) {
    mode = 0;
    s.Set(setting::BoxSearchQualifierMode, 0);
  }
  qualifier_->button(mode)->setChecked(true);
  // The list entries are made from this vector, and Criteria() sends the chosen index together
  // with the same vector. Both must be refreshed together, or an index would point to a different
  // team.
  searchTeams_ = BoxSearchTeams(p_);
  const std::vector<std::string> entries = BoxSearchTeamEntries(p_, searchTeams_);
  for (auto [list, any] : {std::pair{team_, "Any Team"}, std::pair{opponent_, "Any Opponent"}}) {
    // Clearing and refilling would send index-change signals for passing states; they are held
    // back until the list is complete again.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItem(any);
    for (const std::string& e : entries) list->addItem(Text(e));
    list->setCurrentIndex(0);
  }
}

// Reads the controls without changing them. Number boxes are passed on as typed text, with no
// check or conversion here, so blank or non-numeric entries reach the engine unchanged.
BoxSearchCriteria ZTBOXSEARCH::Criteria() const {
  BoxSearchCriteria c;
  // An empty or unselected combo box reports -1, which is raised to 0, the first entry. Position,
  // team and opponent get the same treatment, and there entry 0 means no restriction.
  c.view = std::max(0, view_->currentIndex());
  c.qualifier = qualifier_->checkedId() == 1 ? 1 : 0;
  c.firstName = Typed(first_);
  c.lastName = Typed(last_);
  c.regular = regular_->isChecked();
  c.playoffs = playoffs_->isChecked();
  c.injury = injury_->isChecked();
  c.rainDelay = rain_->isChecked();
  c.excludeExtraInnings = excludeExtra_->isChecked();
  c.extraInningsOnly = extraOnly_->isChecked();
  // Passed on without the lower limit used for the other lists, so -1 stands for a length that was
  // never chosen.
  c.minimumGameLength = minimumLength_->currentIndex();
  // Indexes count from 0 and dates from 1: index 11 in a month list becomes month 12.
  c.firstMonth = firstMonth_->currentIndex() + 1;
  c.firstDay = firstDay_->currentIndex() + 1;
  c.lastMonth = lastMonth_->currentIndex() + 1;
  c.lastDay = lastDay_->currentIndex() + 1;
  c.position = std::max(0, position_->currentIndex());
  c.team = std::max(0, team_->currentIndex());
  c.opponent = std::max(0, opponent_->currentIndex());
  c.searchTeams = searchTeams_;
  for (std::size_t row = 0; row < 2; ++row)
    for (std::size_t k = 0; k < teamBoxes_[row].size(); ++k) c.teamBoxes[row][k] = Typed(teamBoxes_[row][k]);
  for (std::size_t k = 0; k < battingBoxes_.size(); ++k) c.battingBoxes[k] = Typed(battingBoxes_[k]);
  for (std::size_t k = 0; k < pitchingBoxes_.size(); ++k) c.pitchingBoxes[k] = Typed(pitchingBoxes_[k]);
  for (std::size_t k = 0; k < fieldingBoxes_.size(); ++k) c.fieldingBoxes[k] = Typed(fieldingBoxes_[k]);
  return c;
}

// Runs the search on the calling thread and returns when it is finished. The criteria are copied
// first, so the search and later sorting work from the same values. On an outcome other than Done,
// the row grid stays disabled until a later search succeeds.
void ZTBOXSEARCH::SearchNow() {
  const BoxSearchCriteria c = Criteria();
  grid_->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Only the status is repainted while the scan runs; no other input is taken.
  result_ = RunBoxSearch(p_, c, memory_, [this](const std::string& text) {
    // The event loop is not running during the search, so setText() alone would show nothing until
    // the end. repaint() draws the label at once.
    status_->setText(Text(text));
    status_->repaint();
  });
  QApplication::restoreOverrideCursor();
  // Kept for HeadingClicked(): the controls may be changed after the search, while the rows on
  // screen still belong to these criteria.
  shownWith_ = c;
  ShowResult();
  // ShowResult() has already run, so the grids behind the message match result_. The status is
  // cleared because the message box carries the text instead.
  if (result_.outcome != BoxSearchResult::Outcome::Done) {
    status_->clear();
    p_.Prompt().Message(result_.message, result_.message);
    return;
  }
  grid_->setEnabled(true);
  p_.Prompt().Beep();
}

// Copies both grids of result_ into their models and sets the status. It can be called repeatedly,
// as after each sort, because it changes the copies and leaves result_ alone.
void ZTBOXSEARCH::ShowResult() {
  for (auto [model, view, source] : {std::tuple{gridModel_, grid_, &result_.grid}, std::tuple{headerModel_, header_, &result_.header}}) {
    // Works on a copy because the scaling changes the widths. Scaling result_.grid itself would
    // apply the factor again at each sort, and PrintGrid() would get the changed widths too.
    TextGrid shown = *source;
    // The widths were laid out for a smaller font than the fixed one shown here.
    shown.ScaleWidths(10, 15);
    if (view == header_) {
      shown.fixedBackColor = 0x000000;
      shown.fixedForeColor = 0xFFFFFF;
    } else {
      // A negative setting counts as no colour chosen and gives 0x4000. Without the test, -1 would
      // turn into 0xFFFFFFFF in the cast to unsigned.
      const std::int32_t back = p_.settings->record.Get(setting::GridHeaderBackColor);
      shown.fixedBackColor = static_cast<std::uint32_t>(back < 0 ? 0x4000 : back);
      shown.fixedForeColor = 0xFFFFFF;
    }
    // The grid is moved into the model, so the layout call after it must read model->Grid() and
    // not the emptied local.
    model->Set(std::move(shown));
    ShowTextGridLayout(view, model->Grid());
  }
  status_->setText(Text(result_.status));
}

void ZTBOXSEARCH::closeEvent(QCloseEvent* event) {
  // The close box drops the window without storing the qualification choice.
  QDialog::closeEvent(event);
  // The window may still be inside its own exec(), so deletion waits for the event loop instead of
  // happening here. The QPointer in OpenBoxSearchWindow() becomes null once the object is gone.
  deleteLater();
}

// Sorts with the criteria of the last search, not with the current controls: the user may have
// picked another view since, and the column number refers to the columns on screen. If
// SortBoxSearch() returns false, nothing is redrawn.
void ZTBOXSEARCH::HeadingClicked(int column) {
  if (SortBoxSearch(result_, shownWith_, column)) ShowResult();
}

// A row without a game gives 0 or less, and the test stops there without trying to open a box
// score. Such a row and a missing box score both end in a beep; otherwise Activate() refreshes the
// window after the box score was shown.
void ZTBOXSEARCH::RowClicked(int row) {
  const int game = BoxSearchGameOfRow(result_.grid, row);
  if (game <= 0 || ShowPlayedGameBox(p_, game) == PlayedBoxShown::Missing) {
    p_.Prompt().Beep();
    return;
  }
  Activate();
}

// Prints from result_.grid, so the lines follow the latest sort order and are not affected by the
// widths and colours set for the screen.
void ZTBOXSEARCH::PrintGrid() {
  PresentReport(p_, BoxSearchPrintLines(result_.grid), "DATABASE");
  Activate();
}

void OpenBoxSearchWindow(Program& p, QWidget* parent) {
  // Kept from its first use; its close box drops it, so the next use starts afresh.
  static QPointer<ZTBOXSEARCH> kept;
  // Takes the top-level window of the caller, so calls from different widgets in one main window
  // find the same owner and reuse the kept dialog.
  QWidget* owner = parent != nullptr ? parent->window() : nullptr;
  // A window kept for a different owner is deleted and built anew, because its parent decides what
  // it is modal over and whose icon it takes. Deleting through a null pointer is harmless, so the
  // first use needs no separate case.
  if (kept.isNull() || kept->parentWidget() != owner) {
    delete kept.data();
    kept = new ZTBOXSEARCH(p, owner);
  }
  kept->exec();
}

}  // namespace bb
