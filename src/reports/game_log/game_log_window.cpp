/*
 * Shows a player's game-by-game batting and pitching logs, and opens the box score of a clicked
 * game. Choosing a team fills the player list; choosing a player, or refreshing, runs Rebuild,
 * which reads the form through Filter and has BuildGameLog make the log. The result lives in log_,
 * and ShowGrids paints both tabs from it; sorting, clicking a game and printing work on log_ too,
 * so they agree with what is on screen. List rows are matched to teams and players by index
 * through teamNumbers_ and playerEntries_.
 */
#include "reports/game_log/game_log_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/desktop/prompt.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/text_tables_state.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "reports/game_log/log_grid_view_qt.h"
#include "reports/game_log/played_game_box.h"
#include "store/league/game_results.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// The pitching frame's boxes in the order of their labels: IP, Max ER, Max R, Max H, K, W.
constexpr std::array<int, 6> kPitchingOrder{10, 13, 12, 11, 15, 14};

// Cuts longer text as well as padding shorter text.
std::string Padded(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

}  // namespace

ZTplayerGAMELOGS::ZTplayerGAMELOGS(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTplayerGAMELOGS");
  setWindowTitle("Varnix! PC Baseball Player Game Logs");
  SetBackgroundPicture(*this, p.folders.BackgroundPictureFile);
  auto* layout = new QHBoxLayout(this);

  auto* lists = new QVBoxLayout;
  teams_ = new QListWidget(this);
  teams_->setObjectName("TEAMlist");
  players_ = new QListWidget(this);
  players_->setObjectName("PLAYERlist");
  for (QListWidget* l : {teams_, players_}) {
    l->setFixedWidth(170);
    l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  }
  lists->addWidget(new QLabel("Team", this));
  lists->addWidget(teams_, 1);
  lists->addWidget(new QLabel("Player", this));
  lists->addWidget(players_, 2);
  layout->addLayout(lists);

  auto* right = new QVBoxLayout;
  name_ = new QLabel(this);
  name_->setObjectName("NameLabel");
  name_->setAutoFillBackground(true);
  name_->setFont(QFont("Arial", 11, QFont::Bold));
  right->addWidget(name_);

  auto* controls = new QHBoxLayout;
  for (bool pitching : {false, true}) {
    auto* frame = new QGroupBox(pitching ? "Pitching Minimums" : "Batting Minimums", this);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(3);
    // The order in which the boxes are shown, not the order in which they are stored.
    std::vector<int> order;
    if (pitching) order.assign(kPitchingOrder.begin(), kPitchingOrder.end());
    else for (int k = 0; k < 10; ++k) order.push_back(k);
    for (std::size_t i = 0; i < order.size(); ++i) {
      const auto k = static_cast<std::size_t>(order[i]);
      auto* box = new QLineEdit(frame);
      box->setObjectName(kGameLogBoxControls[k].name);
      box->setFixedWidth(38);
      // Here the pitching hits, runs and earned runs are maximums.
      const QString label = k >= 11 && k <= 13 ? QString("Max ") + kGameLogBoxControls[k].label : kGameLogBoxControls[k].label;
      grid->addWidget(new QLabel(label, frame), 0, static_cast<int>(i), Qt::AlignHCenter);
      grid->addWidget(box, 1, static_cast<int>(i));
      // Stored under the box's own number, whatever its place in the frame. Filter hands the texts
      // on by that number, so the pitching boxes can be rearranged on screen without changing what
      // they mean.
      boxes_[k] = box;
    }
    controls->addWidget(frame);
  }
  auto* dateFrame = new QGroupBox("Date Range", this);
  auto* dateGrid = new QGridLayout(dateFrame);
  const char* names[] = {"FirstMonthList", "FirstDayList", "LastMonthList", "LastDayList"};
  for (int k = 0; k < 4; ++k) {
    auto* list = new QComboBox(dateFrame);
    list->setObjectName(names[k]);
    // Even entries of dates_ are months and odd ones days: 0 and 1 are the first day, 2 and 3 the
    // last.
    if (k % 2 == 0) {
      for (int m = 1; m <= 12; ++m) list->addItem(Text(TableText(p.settings->tables.MonthNames, m)));
    } else {
      for (int d = 1; d <= 31; ++d) list->addItem(QString::number(d));
    }
    dates_[static_cast<std::size_t>(k)] = list;
  }
  dateGrid->addWidget(new QLabel("First Day", dateFrame), 0, 0, 1, 2);
  dateGrid->addWidget(dates_[0], 1, 0);
  dateGrid->addWidget(dates_[1], 1, 1);
  dateGrid->addWidget(new QLabel("Last Day", dateFrame), 2, 0, 1, 2);
  dateGrid->addWidget(dates_[2], 3, 0);
  dateGrid->addWidget(dates_[3], 3, 1);
  controls->addWidget(dateFrame);
  right->addLayout(controls);

  auto* row = new QHBoxLayout;
  regular_ = new QCheckBox("Regular Season", this);
  regular_->setObjectName("GameLogRegularCheck");
  // Regular-season games are on and playoffs off at first, so the first log leaves playoff games
  // out unless the box is ticked.
  regular_->setChecked(true);
  playoffs_ = new QCheckBox("Playoffs", this);
  playoffs_->setObjectName("GameLogPlayoffCheck");
  row->addWidget(regular_);
  row->addWidget(playoffs_);
  row->addStretch(1);
  refresh_ = new QPushButton("&Refresh", this);
  refresh_->setObjectName("Command2");
  clear_ = new QPushButton("Clear Filter", this);
  clear_->setObjectName("SEARCHFILTERcommand");
  print_ = new QPushButton("View/Print/Disk", this);
  print_->setObjectName("Command1");
  exit_ = new QPushButton("E&xit", this);
  exit_->setObjectName("ExitCommand");
  for (QPushButton* b : {refresh_, clear_, print_, exit_}) {
    // Otherwise the Enter key in a minimum box could press one of these buttons.
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  right->addLayout(row);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  for (int k = 0; k < 2; ++k) {
    const bool pitching = k == 1;
    auto* page = new QWidget(tabs_);
    auto* v = new QVBoxLayout(page);
    v->setSpacing(0);
    // Index 0 is batting and 1 pitching, here and in the views, as in the tab order. The models
    // stay empty until ShowGrids fills them.
    headingModels_[static_cast<std::size_t>(k)] = new TextGridModel(this);
    dataModels_[static_cast<std::size_t>(k)] = new TextGridModel(this);
    // The heading is a table of its own, so it stays in place while the games scroll up and down.
    QTableView* heading = ReportGridView(page, headingModels_[static_cast<std::size_t>(k)],
                                   pitching ? "PitchHeaderGrid" : "BatHeaderGrid");
    heading->setFixedHeight(22);
    heading->setCursor(Qt::PointingHandCursor);
    // The hidden bar still exists and is moved by the data grid's bar through the connection
    // below.
    heading->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The heading has no need to scroll down, but the bar takes the same width as the one beside
    // the data, which keeps the two visible areas equally wide and their columns in line.
    heading->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTableView* data = ReportGridView(page, dataModels_[static_cast<std::size_t>(k)], pitching ? "PitchGrid" : "BatGrid");
    data->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    data->setCursor(Qt::PointingHandCursor);
    // The heading scrolls sideways with its grid.
    connect(data->horizontalScrollBar(), &QScrollBar::valueChanged, heading->horizontalScrollBar(), &QScrollBar::setValue);
    headings_[static_cast<std::size_t>(k)] = heading;
    data_[static_cast<std::size_t>(k)] = data;
    v->addWidget(heading);
    v->addWidget(data, 1);
    auto* hint = new QLabel("Click game to view box score.", page);
    v->addWidget(hint);
    tabs_->addTab(page, pitching ? "Pitching" : "Batting");
    connect(heading, &QTableView::clicked, this,
            [this, pitching](const QModelIndex& at) { HeadingClicked(pitching, at.column()); });
    connect(data, &QTableView::clicked, this, [this, pitching](const QModelIndex& at) { GameClicked(pitching, at.row()); });
  }
  right->addWidget(tabs_, 1);
  layout->addLayout(right, 1);

  // Load: the full year, empty boxes, the batting tab.
  dates_[0]->setCurrentIndex(0);
  dates_[1]->setCurrentIndex(0);
  dates_[2]->setCurrentIndex(11);
  // Index 30 is day 31, and index 11 above is the twelfth month, so the range runs to the end of
  // the year.
  dates_[3]->setCurrentIndex(30);
  tabs_->setCurrentIndex(0);

  connect(teams_, &QListWidget::currentRowChanged, this, [this](int r) { TeamChosen(r); });
  // A click, not a change of row, builds the log, so clicking the selected player again builds it
  // anew.
  connect(players_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { PlayerChosen(players_->row(item)); });
  // The boxes and dates are read only during a rebuild, so edits take effect here. With no row
  // selected the index is -1, which PlayerChosen ignores.
  connect(refresh_, &QPushButton::clicked, this, [this] { PlayerChosen(players_->currentRow()); });
  for (QCheckBox* c : {regular_, playoffs_})
    connect(c, &QCheckBox::clicked, this, [this] {
      // Before a player is chosen there is no log to rebuild; the tick is simply read later by
      // Filter.
      if (selectedPlayer_ > 0) Rebuild();
    });
  connect(clear_, &QPushButton::clicked, this, [this] {
    // Resets the form only. The log on screen keeps its old limits until the next rebuild, and the
    // season check boxes stay as they are.
    for (QLineEdit* b : boxes_) b->clear();
    dates_[0]->setCurrentIndex(0);
    dates_[1]->setCurrentIndex(0);
    dates_[2]->setCurrentIndex(11);
    dates_[3]->setCurrentIndex(30);
  });
  connect(print_, &QPushButton::clicked, this, [this] { PrintShown(); });
  connect(exit_, &QPushButton::clicked, this, &QDialog::accept);

  // Activation: the teams in use by city, and the played games.
  teamNumbers_ = GameLogTeams(p);
  {
    // Blocks the list's signals so that filling it and clearing the selection do not run
    // TeamChosen.
    const QSignalBlocker quiet(teams_);
    for (int team : teamNumbers_) teams_->addItem(Text(Padded(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity, 15)));
    teams_->setCurrentRow(-1);
  }
  // Done while the window is being built, before a log can be asked for.
  LoadGameScores(p);
  resize(1240, 700);
}

GameLogFilter ZTplayerGAMELOGS::Filter() const {
  GameLogFilter f;
  f.regular = regular_->isChecked();
  f.playoffs = playoffs_->isChecked();
  // Lists count from 0, months and days from 1: index 11 is month 12.
  f.firstMonth = dates_[0]->currentIndex() + 1;
  f.firstDay = dates_[1]->currentIndex() + 1;
  f.lastMonth = dates_[2]->currentIndex() + 1;
  f.lastDay = dates_[3]->currentIndex() + 1;
  // The sort order is not on the form; it comes from the saved settings at each rebuild.
  f.sortOrder = p_.settings->record.Get(setting::GameLogSortOrder);
  GameLogBoxTexts texts;
  for (std::size_t k = 0; k < boxes_.size(); ++k) texts[k] = boxes_[k]->text().toStdString();
  // Adds the limits of the boxes to the filter already holding season and dates.
  ReadGameLogBoxes(texts, f);
  return f;
}

void ZTplayerGAMELOGS::TeamChosen(int row) {
  // Roster indexes belong to one team, so the old choice is dropped first; until a new player is
  // chosen the check boxes then rebuild nothing.
  selectedPlayer_ = 0;
  players_->clear();
  playerEntries_.clear();
  // An empty log clears the grids, so the old team's games do not stand beside the new team's
  // players.
  log_ = PlayerGameLog{};
  ShowGrids();
  // A row outside the list, such as -1 for no selection, gives team 0, and the player list stays
  // empty.
  currentTeam_ = row >= 0 && static_cast<std::size_t>(row) < teamNumbers_.size() ? teamNumbers_[static_cast<std::size_t>(row)] : 0;
  if (currentTeam_ <= 0) return;
  playerEntries_ = GameLogPlayers(p_, currentTeam_);
  // Added in the order of playerEntries_, because PlayerChosen uses the row as its index.
  for (const GameLogPlayerEntry& e : playerEntries_) players_->addItem(Text(e.name));
}

void ZTplayerGAMELOGS::PlayerChosen(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= playerEntries_.size()) return;
  // The entry carries the roster index, which need not equal the row.
  selectedPlayer_ = playerEntries_[static_cast<std::size_t>(row)].rosterIndex;
  if (players_->currentRow() != row) {
    const QSignalBlocker quiet(players_);
    players_->setCurrentRow(row);
  }
  if (selectedPlayer_ > 0) Rebuild();
}

void ZTplayerGAMELOGS::Rebuild() {
  // Override cursors stack, so this call needs its matching restore; both stand before the message
  // box, which therefore appears with the normal cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PlayerGameLog built = BuildGameLog(p_, currentTeam_, selectedPlayer_, Filter(), headers_);
  QApplication::restoreOverrideCursor();
  // Set before the check for games, so the label names the chosen player while the message is up.
  name_->setText(Text(built.nameLabel));
  if (!built.noGamesMessage.empty()) {
    p_.Prompt().Message(built.noGamesMessage, "No Games Played!");
    return;
  }
  // Only a log with games in it gets this far and replaces the one held.
  log_ = std::move(built);
  ShowGrids();
}

void ZTplayerGAMELOGS::ShowGrids() {
  // Team 0, meaning none, gives a null pointer and the grey and white defaults instead of a read
  // of the table.
  const TeamRecord* team = currentTeam_ >= 1 && currentTeam_ <= kTeamNumberCapacity
                               ? &p_.directory->TeamTable[static_cast<std::size_t>(currentTeam_)]
                               : nullptr;
  // Only the low 24 bits hold the colour. The mask also lets the comparison below ignore the top
  // byte.
  std::uint32_t back = team != nullptr ? static_cast<std::uint32_t>(team->HomeBackColor) & 0xFFFFFF : 0x404040;
  std::uint32_t fore = team != nullptr ? static_cast<std::uint32_t>(team->HomeForeColor) & 0xFFFFFF : 0xFFFFFF;
  // A team whose two colours are alike would make its headings unreadable.
  if (back == fore) {
    back = 0x404040;
    fore = 0xFFFFFF;
  }
  // Red sits in the lowest byte: 0x0000FF becomes pure red, not blue as in the usual web order.
  auto colour = [](std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); };
  QPalette palette = name_->palette();
  palette.setColor(QPalette::Window, colour(back));
  palette.setColor(QPalette::WindowText, colour(fore));
  name_->setPalette(palette);
  for (std::size_t k = 0; k < 2; ++k) {
    // Data and heading get the same treatment in one pass, so their scaled widths and colours
    // match.
    for (auto [model, view, source] : {std::tuple{dataModels_[k], data_[k], k == 0 ? &log_.BatGrid : &log_.PitchGrid},
                                       std::tuple{headingModels_[k], headings_[k],
                                                  k == 0 ? &log_.BatHeaderGrid : &log_.PitchHeaderGrid}}) {
      // Works on a copy because this runs again after every sort. Scaling the grid in log_ itself
      // would widen the columns a second time, and printing would receive the altered widths.
      TextGrid shown = *source;
      // The widths were laid out for a smaller font than the fixed one shown here.
      shown.ScaleWidths(10, 14);
      shown.fixedBackColor = back;
      shown.fixedForeColor = fore;
      model->Set(std::move(shown));
      // Reads the grid back from the model, since the local copy has just been moved away.
      ShowTextGridLayout(view, model->Grid());
    }
  }
}

void ZTplayerGAMELOGS::HeadingClicked(bool pitching, int column) {
  // Sorts the grid inside log_, not just the view, so the row numbers in GameClicked and the
  // printed report follow the new order. The other tab's grid keeps its own order.
  SortGameLogColumn(pitching ? log_.PitchGrid : log_.BatGrid, column);
  ShowGrids();
}

void ZTplayerGAMELOGS::GameClicked(bool pitching, int row) {
  const TextGrid& g = pitching ? log_.PitchGrid : log_.BatGrid;
  // The first cell of a row begins with the number of the game's record. Row 0 is refused, and a
  // row out of range or a cell without a number gives 0 as well.
  const int record = row > 0 && row < g.Rows() ? static_cast<int>(LeadingNumber(g.Cell(row, 0))) : 0;
  // The test for 0 comes first, so no box score is looked up without a record; a missing game
  // gives the same beep.
  if (record <= 0 || ShowPlayedGameBox(p_, record) == PlayedBoxShown::Missing) p_.Prompt().Beep();
}

void ZTplayerGAMELOGS::PrintShown() {
  // Prints the tab in view, 1 being pitching, from the stored log rather than by building it
  // again. Edits made to the form since the last rebuild are therefore not in the report.
  PresentReport(p_, GameLogPrintLines(log_, tabs_->currentIndex() == 1), "DATABASE");
}

void OpenPlayerGameLogsWindow(Program& p, QWidget* parent) {
  ZTplayerGAMELOGS window(p, parent);
  // Runs until "E&xit" or the title bar closes it. The log and the form go with the window, so the
  // next opening starts with empty boxes and the full year.
  window.exec();
}

}  // namespace bb
