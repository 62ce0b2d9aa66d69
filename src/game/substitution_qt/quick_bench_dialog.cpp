/*
 * Runs two modal windows, one for bringing in a reliever and one for sending up a pinch hitter.
 * The constructors build the widgets and then call Activate, which fills them from the engine's
 * view functions. A click on a list changes the key player, and the Show methods then ask for new
 * grids measured against him. The windows keep their own copies of the bullpen and bench grids,
 * since a press or double-click is turned back into a player by reading the roster index from
 * column 0 of the pressed row. A substitution that succeeds closes the window.
 */
#include "game/substitution_qt/quick_bench_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QHeaderView>
#include <QTableView>

#include "platform/grid/text_grid_model_qt.h"
#include <QVBoxLayout>

#include <cstdlib>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "game/control_qt/window_text_qt.h"
#include "game/game_preferences.h"
#include "game/substitution/quick_windows.h"
#include "game/substitution_qt/quick_moves_dialog.h"
#include "manager/person/defensive_moves.h"
#include "manager/person/person_changes.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

// The league's "Bullpen and Pinch Hitter Screens": off, the windows show dashes
// where the matchup chances would be.
bool MatchupChancesShown(const Program& p) { return p.rules->LeagueRules.BullpenScreensAnalysis != 0; }


// The key batter's chances are laid out for the window's designed width (twips).
constexpr int kKeyBatterDesignWidth = 20295;

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// Both Qt headers are hidden because the headings are rows of the text grid itself, which is why
// the press handlers treat the first rows apart from the players.
QTableView* NamedGrid(QWidget* parent, const QString& name) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(name);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setFont(QFont("Monospace", 8));
  return grid;
}

// A grid whose widths are left to the window fits its texts.
void ShowGrid(QTableView* table, const TextGrid& grid) {
  FillTable(table, grid);
  // One positive width is enough to count the grid as laid out by the engine; with nothing but
  // zeros the columns are fitted to their texts after the table is filled.
  bool sized = false;
  for (int w : grid.columnWidths) sized = sized || w > 0;
  if (!sized) table->resizeColumnsToContents();
}

QComboBox* DisplayList(QWidget* parent, int current) {
  auto* list = new QComboBox(parent);
  list->setObjectName("AnalysisDisplayTypeList");
  list->addItems({"Play% (Hit, 2B, 3B, HR, BB, K)", "Averages (Avg, OB, Slug, OPS)"});
  // A stored value other than 1 selects the first entry, so the box opens with a valid choice.
  list->setCurrentIndex(current == 1 ? 1 : 0);
  return list;
}

// The list index stored at once, as every check and list of these windows is.
void StoreDisplay(Program& p, int index) {
  p.settings->record.Set(setting::MatchupAnalysisDisplay, static_cast<std::uint8_t>(index == 1 ? 1 : 0));
  SaveSetupFile(p);
}

int StoredDisplay(Program& p) { return p.settings->record.Get(setting::MatchupAnalysisDisplay) == 1 ? 1 : 0; }

void ColourLabel(QLabel* label, std::uint32_t fore, std::uint32_t back) {
  // The colour's low byte is red and its third byte blue: 0x0000FF gives red 255, green 0, blue 0,
  // which QColor names #ff0000.
  auto rgb = [](std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)).name(); };
  if (fore == back) return;  // a team without colours keeps the window's own
  label->setStyleSheet(QString("color: %1; background: %2;").arg(rgb(fore), rgb(back)));
}

std::string FullName(Program& p, int side, int r) {
  const PlayerRecord& rec = SidePlayer(p, side, r);
  return Trim(rec.FirstName) + " " + Trim(rec.LastName);
}

// The grid's row and column of a press, and which button, for both windows.
class PressFilter : public QObject {
 public:
  // The grid is the filter's parent, so the filter is deleted together with the grid whose pointer
  // it holds.
  PressFilter(QTableView* grid, std::function<void(int, int, bool)> onPress)
      : QObject(grid), grid_(grid), onPress_(std::move(onPress)) {}
  // Reports a press and returns false, so the view still handles the event and its own selection
  // and double-click go on working. The second click of a double-click arrives as another event
  // type, so it does not report a second press.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonPress) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    // indexAt expects viewport coordinates, so the filter has to be installed on the grid's
    // viewport and not on the grid. A press beside the cells gives an invalid index and is
    // dropped.
    const QModelIndex at = grid_->indexAt(m->position().toPoint());
    if (at.isValid()) onPress_(at.row(), at.column(), m->button() == Qt::RightButton);
    return false;
  }

 private:
  QTableView* grid_;
  std::function<void(int, int, bool)> onPress_;
};

}  // namespace

// ---- Quick bullpen.

ZTQUICKBULLPEN::ZTQUICKBULLPEN(Program& p, int side, QWidget* parent) : QDialog(parent), p_(p), side_(side) {
  // Builds the window from top to bottom: heading, lineups and bench, key batter, bullpen grids,
  // buttons. The object names are set beside the widgets so that they can be looked up by name.
  setObjectName("ZTQUICKBULLPEN");
  setModal(true);
  setWindowTitle("Quick Bullpen");
  auto* top = new QGridLayout(this);
  pitcherLabel_ = NamedLabel(this, "PITCHERLabel", "PITCHER");
  pitcherSpot_ = NamedLabel(this, "PitcherSpotLabel");
  fatigue_ = NamedLabel(this, "FatigueStatusLabel");
  gameDate_ = NamedLabel(this, "GameDateLabel", "Game Date");
  auto* heading = new QVBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(pitcherLabel_), static_cast<QWidget*>(pitcherSpot_),
                     static_cast<QWidget*>(fatigue_), static_cast<QWidget*>(gameDate_)})
    heading->addWidget(w);
  heading->addWidget(NamedLabel(this, "NoteLabel", "S = Short rest, may be less effective."));
  top->addLayout(heading, 0, 0);
  // The lineups and the other side's bench.
  auto* lists = new QHBoxLayout;
  for (int s = 1; s <= 2; ++s) {
    auto* column = new QVBoxLayout;
    column->addWidget(NamedLabel(this, s == 1 ? "LineupLabel1" : "LineupLabel2", "Lineup"));
    auto* list = new QListWidget(this);
    list->setObjectName(QString("LineupList%1").arg(s));
    list->setFont(QFont("Monospace", 8));
    column->addWidget(list);
    lists->addLayout(column);
    lineup_[U(s)] = list;
    // The slot captures its own side number and list, because the loop variables have moved on by
    // the time a line is clicked.
    connect(list, &QListWidget::itemClicked, this, [this, s, list](QListWidgetItem* item) { LineupClicked(s, list->row(item)); });
  }
  auto* benchColumn = new QVBoxLayout;
  benchLabel_ = NamedLabel(this, "BenchLabel", "Bench");
  benchColumn->addWidget(benchLabel_);
  bench_ = new QListWidget(this);
  bench_->setObjectName("BenchList");
  bench_->setFont(QFont("Monospace", 8));
  benchColumn->addWidget(bench_);
  lists->addLayout(benchColumn);
  top->addLayout(lists, 0, 1);
  connect(bench_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { BenchClicked(bench_->row(item)); });
  // The key batter.
  batterFrame_ = new QGroupBox(this);
  batterFrame_->setObjectName("BatterFrame");
  auto* batter = new QVBoxLayout(batterFrame_);
  vsPitcher_ = NamedLabel(batterFrame_, "VsPitcherLabel");
  batterGrid_ = NamedGrid(batterFrame_, "BatterGrid");
  batterGrid2_ = NamedGrid(batterFrame_, "BatterGrid2");
  batter->addWidget(vsPitcher_);
  batter->addWidget(batterGrid_);
  batter->addWidget(batterGrid2_);
  // The list must exist before Activate runs, since ShowBullpen and ShowKeyBatter read the display
  // from it and not from the settings.
  display_ = DisplayList(this, StoredDisplay(p_));
  batter->addWidget(display_);
  top->addWidget(batterFrame_, 1, 0, 1, 2);
  // The bullpen.
  auto* frame = new QGroupBox("In The Bullpen:", this);
  frame->setObjectName("Frame1");
  auto* pen = new QVBoxLayout(frame);
  pen->addWidget(NamedLabel(frame, "HelpLabel",
                            "Double-click name to enter into game. Click ''warm' to warm a pitcher. "));
  for (int hand = 1; hand <= 2; ++hand) {
    QTableView* grid = NamedGrid(frame, QString("BullpenList%1").arg(hand));
    bullpen_[U(hand)] = grid;
    pen->addWidget(grid);
    connect(grid, &QTableView::doubleClicked, this,
            [this, hand](const QModelIndex& at) { BullpenDoubleClicked(hand, at.row(), at.column()); });
    grid->viewport()->installEventFilter(new PressFilter(grid, [this, hand](int row, int column, bool right) {
      BullpenPressed(hand, row, column, right);
    }));
  }
  pen->addWidget(NamedLabel(frame, "NoteLabel2",
                            "Note: Outcome percentages may change based on base situation and pitcher clutch rating."));
  top->addWidget(frame, 2, 0, 1, 2);
  // The buttons.
  auto* buttons = new QHBoxLayout;
  auto* starters = new QCheckBox("Display Starters (sp)", this);
  starters->setObjectName("StarterCheck");
  view_ = new QPushButton("View Highlighted Player", this);
  view_->setObjectName("ViewPlayerCommand");
  view_->hide();
  sitAll_ = new QPushButton("Sit All", this);
  sitAll_->setObjectName("SitAllCommand");
  moundTrip_ = new QPushButton("Mound Trip", this);
  moundTrip_->setObjectName("MoundTripCommand");
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  for (QWidget* w : {static_cast<QWidget*>(starters), static_cast<QWidget*>(view_), static_cast<QWidget*>(sitAll_),
                     static_cast<QWidget*>(moundTrip_), static_cast<QWidget*>(ok)})
    buttons->addWidget(w);
  top->addLayout(buttons, 3, 0, 1, 2);
  connect(starters, &QCheckBox::toggled, this, &ZTQUICKBULLPEN::SetShowStarters);
  // activated is emitted for the user's choice and not for setCurrentIndex, so SetDisplay can move
  // the list itself without being called again.
  connect(display_, &QComboBox::activated, this, &ZTQUICKBULLPEN::SetDisplay);
  connect(view_, &QPushButton::clicked, this, &ZTQUICKBULLPEN::ViewClicked);
  connect(sitAll_, &QPushButton::clicked, this, &ZTQUICKBULLPEN::SitAllClicked);
  connect(moundTrip_, &QPushButton::clicked, this, &ZTQUICKBULLPEN::MoundTripClicked);
  connect(ok, &QPushButton::clicked, this, [this] {
    // With a local side set for a game between two computers, Ok hands the lineup to the peer
    // before the window closes.
    if (p_.game->InternetLocalSide > 0) p_.Peer().SendLineup(p_);
    accept();
  });
  // Comes last because it writes to nearly every widget made above.
  Activate();
}

// Refills the window from the present state of the game; it runs on opening and again after a
// mound trip. It also sets the key batter back to the one due up, so a batter picked earlier from
// the bench or a lineup is dropped.
void ZTQUICKBULLPEN::Activate() {
  const QuickBullpenActivation a = ActivateQuickBullpen(p_, side_);
  setWindowTitle(WindowText(a.caption));
  pitcherLabel_->setText(WindowText(a.pitcherLabel));
  pitcherSpot_->setText(WindowText(a.pitcherSpot));
  pitcherSpot_->setVisible(!a.pitcherSpot.empty());
  fatigue_->setText(WindowText(a.fatigue));
  fatigue_->setVisible(a.fatigueShown);
  gameDate_->setText(WindowText(a.gameDate));
  moundTrip_->setText(WindowText(a.moundTripCaption));
  // Both the activation's own answer and the separate mound trip test must agree before the button
  // can be pressed.
  moundTrip_->setEnabled(a.moundTripEnabled && BullpenMoundTripEnabled(p_, side_));
  sitAll_->setEnabled(a.sitAllEnabled);
  for (int s = 1; s <= 2; ++s) {
    lineup_[U(s)]->clear();
    for (const std::string& line : a.lineups[U(s)]) lineup_[U(s)]->addItem(WindowText(line));
  }
  // The key batter comes from the side opposite the bullpen. Side and batter have to be set before
  // the two Show calls below, which read them.
  keySide_ = side_ == 1 ? 2 : 1;
  keyBatter_ = a.keyBatter;
  const BullpenBenchView bench = DisplayBenchList(p_, side_);
  benchLabel_->setText(WindowText(bench.label));
  ColourLabel(benchLabel_, bench.foreColor, bench.backColor);
  bench_->clear();
  for (const std::string& line : bench.lines) bench_->addItem(WindowText(line));
  // Holds the roster index for each bench line, so BenchClicked can go from line number to player;
  // it must be replaced whenever the list is.
  benchPlayers_ = bench.players;
  ShowBullpen();
  ShowKeyBatter();
  ShowBullpenTipOnce(p_);
}

// Asks the engine for both grids again, which drops a sort the user had made by pressing a
// heading.
void ZTQUICKBULLPEN::ShowBullpen() {
  BullpenRequest req;
  req.analysisOn = MatchupChancesShown(p_);
  req.side = side_;
  // A key batter on the bullpen's own side is passed as 0, since these relievers do not face their
  // own teammate.
  req.keyBatter = keySide_ == side_ ? 0 : keyBatter_;
  req.showStarters = showStarters_;
  req.display = display_->currentIndex();
  const BullpenView v = DisplayBullpen(p_, req);
  for (int hand = 1; hand <= 2; ++hand) {
    // The copy is what BullpenPressed sorts and what double-clicks read, so copy and table must be
    // filled from the same rows.
    grids_[U(hand)] = v.grid[U(hand)];
    FillTable(bullpen_[U(hand)], grids_[U(hand)]);
  }
}

void ZTQUICKBULLPEN::ShowKeyBatter() {
  // Without a batter from the other side the panel is left showing what it showed before.
  if (keyBatter_ <= 0 || keySide_ == side_) return;
  BullpenRequest req;
  req.analysisOn = MatchupChancesShown(p_);
  req.side = side_;
  req.keyBatter = keyBatter_;
  req.display = display_->currentIndex();
  const KeyBatterView v = DisplayKeyBatter(p_, req, kKeyBatterDesignWidth);
  batterFrame_->setTitle(WindowText(v.frameCaption));
  vsPitcher_->setText(WindowText(v.vsPitcherLabel));
  ShowGrid(batterGrid_, v.splits);
  ShowGrid(batterGrid2_, v.chances);
}

// Warms a reliever or brings him in, depending on the column. Rows 0 and 1 are headings, so
// players start at row 2. Returns true when something changed.
bool ZTQUICKBULLPEN::BullpenDoubleClicked(int hand, int row, int column) {
  const TextGrid& grid = grids_[U(hand)];
  if (row < 2 || row >= grid.Rows()) return false;
  // Column 0 holds the roster index as text. The row number cannot stand in for it, because
  // sorting moves the players between rows.
  const int pitcher = std::atoi(grid.Cell(row, 0).c_str());
  // Column 16 is the warm-up cell: the window stays open and the grids are redrawn only if the
  // toggle took effect.
  if (column == 16) {
    const bool changed = ToggleWarmUp(p_, side_, pitcher);
    if (changed) ShowBullpen();
    return changed;
  }
  if (column != 2) return false;
  PitchingChangeRequest req;
  req.side = side_;
  req.pitcher = pitcher;
  req.from = PitchingChangeFrom::QuickBullpen;
  // rfind with position 0 tests the start of the text, so a name cell beginning with "U!-" marks
  // the change as one with a usage penalty.
  req.usagePenalty = grid.Cell(row, 2).rfind("U!-", 0) == 0;
  // A refused change leaves the window open with its grids as they were, so another reliever can
  // be chosen.
  if (!ChangePitcher(p_, req)) return false;
  accept();
  return true;
}

// A press on a player row highlights him for the View button; a press on one of the two heading
// rows sorts by that column, ascending with the left button and descending with the right.
void ZTQUICKBULLPEN::BullpenPressed(int hand, int row, int column, bool rightButton) {
  TextGrid& grid = grids_[U(hand)];
  if (row >= 2 && row < grid.Rows()) {
    selected_ = std::atoi(grid.Cell(row, 0).c_str());
    view_->setText(WindowText("View " + FullName(p_, side_, selected_)));
    view_->show();
    return;
  }
  if (row < 0 || row > 1) return;
  // Sorting starts at row 2 to keep both heading rows in place. The window's own copy is sorted
  // and then shown, so row numbers in later presses still match it.
  grid.SortRows(2, column, !rightButton);
  FillTable(bullpen_[U(hand)], grid);
}

void ZTQUICKBULLPEN::MoundTripClicked() {
  BullpenMoundTrip(p_, false);
  // The whole window is set up again, not just the grids, so the pitcher's labels, the fatigue
  // text and the buttons follow the trip too.
  Activate();
}

void ZTQUICKBULLPEN::SitAllClicked() {
  if (SitAllWarming(p_, side_, false)) ShowBullpen();
}

void ZTQUICKBULLPEN::ViewClicked() {
  if (selected_ < 1 || selected_ > kRosterSize) {
    const std::string text = "You must highlight a player to view!";
    p_.Prompt().Message(text, text);
    return;
  }
  // The callback may be unset, and the button then does nothing.
  if (viewPlayer_) viewPlayer_(side_, selected_);
}

// Makes a bench player the key batter and measures the relievers against him. The side is set
// again because a click on the own lineup may have changed it.
void ZTQUICKBULLPEN::BenchClicked(int line) {
  if (line < 0 || line >= static_cast<int>(benchPlayers_.size())) return;
  view_->hide();
  keySide_ = side_ == 1 ? 2 : 1;
  keyBatter_ = benchPlayers_[U(line)];
  ShowBullpen();
  ShowKeyBatter();
}

void ZTQUICKBULLPEN::LineupClicked(int side, int line) {
  if (side < 1 || side > 2 || line < 0 || line > 8) return;
  view_->hide();
  keySide_ = side;
  keyBatter_ = p_.game->BattingOrder[side][U(line + 1)];
  // A batter of the bullpen's own side is remembered but nothing is redrawn. Until another batter
  // is picked, ShowBullpen then passes key batter 0 and ShowKeyBatter returns at once.
  if (side == side_) return;
  ShowBullpen();
  ShowKeyBatter();
}

void ZTQUICKBULLPEN::SetShowStarters(bool on) {
  showStarters_ = on;
  ShowBullpen();
}

void ZTQUICKBULLPEN::SetDisplay(int index) {
  // The list is moved first when the call did not come from it, because the Show methods take the
  // display from the list.
  if (display_->currentIndex() != index) display_->setCurrentIndex(index);
  StoreDisplay(p_, index);
  ShowBullpen();
  ShowKeyBatter();
}

// ---- Quick pinch hitter.

ZTQuickPinchHitter::ZTQuickPinchHitter(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  // Builds the window in the same manner as the quick bullpen, with three bench grids in place of
  // two: left-handed, right-handed and switch hitters.
  setObjectName("ZTQuickPinchHitter");
  setModal(true);
  setWindowTitle("Quick Pinch Hitter");
  auto* top = new QGridLayout(this);
  // The pitchers and the key pitcher's splits.
  auto* pitchers = new QVBoxLayout;
  bullpenLabel_ = NamedLabel(this, "BullpenLabel", "Bullpen");
  bullpen_ = new QListWidget(this);
  bullpen_->setObjectName("BullpenList");
  bullpen_->setFont(QFont("Monospace", 8));
  pitchers->addWidget(bullpenLabel_);
  pitchers->addWidget(bullpen_);
  top->addLayout(pitchers, 0, 0);
  pitcherFrame_ = new QGroupBox(this);
  pitcherFrame_->setObjectName("PitcherFrame");
  auto* pitcher = new QVBoxLayout(pitcherFrame_);
  pitcherGrid_ = NamedGrid(pitcherFrame_, "PitcherGrid");
  pitcher->addWidget(pitcherGrid_);
  top->addWidget(pitcherFrame_, 0, 1);
  // The batter due up.
  batterFrame_ = new QGroupBox(this);
  batterFrame_->setObjectName("BatterFrame");
  auto* batter = new QVBoxLayout(batterFrame_);
  benchLabel_ = NamedLabel(this, "BenchLabel", "Bench");
  vsKeyPitcher_ = NamedLabel(batterFrame_, "VsKeyPitcherLabel");
  batterGrid_ = NamedGrid(batterFrame_, "BatterGrid");
  batterGrid2_ = NamedGrid(batterFrame_, "BatterGrid2");
  display_ = DisplayList(this, StoredDisplay(p_));
  for (QWidget* w : {static_cast<QWidget*>(vsKeyPitcher_), static_cast<QWidget*>(batterGrid_),
                     static_cast<QWidget*>(batterGrid2_), static_cast<QWidget*>(display_)})
    batter->addWidget(w);
  top->addWidget(benchLabel_, 1, 0);
  top->addWidget(batterFrame_, 1, 1);
  // The bench.
  auto* frame = new QGroupBox("On The Bench:", this);
  frame->setObjectName("Frame1");
  auto* bench = new QVBoxLayout(frame);
  vsPitcher_ = NamedLabel(frame, "VsPitcherLabel");
  bench->addWidget(vsPitcher_);
  for (int group = 1; group <= 3; ++group) {
    QTableView* grid = NamedGrid(frame, QString("PinchList%1").arg(group));
    pinch_[U(group)] = grid;
    bench->addWidget(grid);
    connect(grid, &QTableView::doubleClicked, this, [this, group](const QModelIndex& at) { PinchDoubleClicked(group, at.row()); });
    grid->viewport()->installEventFilter(new PressFilter(grid, [this, group](int row, int column, bool right) {
      PinchPressed(group, row, column, right);
    }));
  }
  bench->addWidget(NamedLabel(frame, "NoteLabel",
                              "Note: Outcome percentages may change based on base situation and pitcher clutch rating."));
  bench->addWidget(NamedLabel(frame, "HelpLabel", "Double Click player name to enter into the game as a pinch hitter.   "));
  top->addWidget(frame, 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  include_ = new QCheckBox("Include Pitchers", this);
  include_->setObjectName("IncludeCheck");
  // The box is set before its signal is connected, so opening the window neither saves the
  // settings file nor asks for the grids early.
  include_->setChecked(p_.settings->record.Get(setting::IncludePitchersAsPinchHitters) != 0);
  view_ = new QPushButton("View Highlighted Player", this);
  view_->setObjectName("ViewPlayerCommand");
  view_->hide();
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  for (QWidget* w : {static_cast<QWidget*>(include_), static_cast<QWidget*>(view_), static_cast<QWidget*>(cancel)})
    buttons->addWidget(w);
  top->addLayout(buttons, 3, 0, 1, 2);
  // currentRowChanged also follows the keyboard and calls from code, so moving through the list
  // with the arrow keys changes the key pitcher as a click does.
  connect(bullpen_, &QListWidget::currentRowChanged, this, &ZTQuickPinchHitter::BullpenClicked);
  connect(include_, &QCheckBox::toggled, this, &ZTQuickPinchHitter::SetIncludePitchers);
  connect(display_, &QComboBox::activated, this, &ZTQuickPinchHitter::SetDisplay);
  connect(view_, &QPushButton::clicked, this, &ZTQuickPinchHitter::ViewClicked);
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (p_.game->InternetLocalSide > 0) p_.Peer().SendLineup(p_);
    reject();
  });
  Activate();
}

// Sets up labels, colours and the pitcher list for the two sides as they stand, then selects the
// first pitcher, which fills the remaining panels.
void ZTQuickPinchHitter::Activate() {
  GameState& g = *p_.game;
  // The joining computer finds its pitcher's batting place itself.
  if (p_.session.InternetClientFlag == "Y" && g.BattingSide >= 1 && g.BattingSide <= 2) {
    const int side = g.BattingSide;
    int found = 0;
    // Looks for the place whose fielding position is 1, the pitcher. If he bats ninth the slot
    // becomes 9; if he is not in the order and the side uses the DH it becomes 10; otherwise the
    // slot keeps its old value.
    for (int place = 1; place <= 9; ++place)
      if (g.BattingOrderPosition[side][U(place)] == 1) found = place;
    if (found == 0 && g.SideUsesDh[side] == "Y") found = 10;
    if (found > 0) g.PitcherBattingSlot[side] = found;
  }
  const TeamRecord& batting = SideTeam(p_, g.BattingSide);
  const TeamRecord& fielding = SideTeam(p_, g.FieldingSide);
  benchLabel_->setText(WindowText(Trim(batting.TeamCity) + "\nBench"));
  ColourLabel(benchLabel_, static_cast<std::uint32_t>(batting.HomeForeColor),
              static_cast<std::uint32_t>(batting.HomeBackColor));
  bullpenLabel_->setText(WindowText(Trim(fielding.TeamCity) + " Bullpen"));
  ColourLabel(bullpenLabel_, static_cast<std::uint32_t>(fielding.HomeForeColor),
              static_cast<std::uint32_t>(fielding.HomeBackColor));
  // The bullpen list; its first line (the current pitcher) is the key pitcher.
  const PinchBullpenView pen = PinchHitterBullpen(p_);
  // While the list is being rebuilt its lines and pitchers_ do not match, so row changes are
  // ignored until both have been replaced.
  skipBullpenUpdate_ = true;
  bullpen_->clear();
  for (const std::string& line : pen.lines) bullpen_->addItem(WindowText(line));
  pitchers_ = pen.pitchers;
  skipBullpenUpdate_ = false;
  // Set directly as well, so the key pitcher is the one on the mound even if the list came back
  // empty and BullpenClicked returns early.
  keyPitcher_ = g.PlayerAtPosition[g.FieldingSide][1];
  bullpen_->setCurrentRow(0);
  // The row signal comes only when the current row really changes; the direct call makes sure the
  // panels are filled in either case.
  BullpenClicked(0);
}

// Makes the pitcher on this line the key pitcher and redraws everything measured against him: the
// batter due up, the pitcher's own splits and the bench.
void ZTQuickPinchHitter::BullpenClicked(int line) {
  if (skipBullpenUpdate_ || line < 0 || line >= static_cast<int>(pitchers_.size())) return;
  keyPitcher_ = pitchers_[U(line)];
  vsPitcher_->setText("    Vs " + bullpen_->item(line)->text() + " ");
  ShowBatterAndPitcher();
  ShowPinchHitters();
}

// Covers the two upper panels. It is kept apart from ShowPinchHitters so that the "Include
// Pitchers" check, which does not affect them, redraws the bench grids alone.
void ZTQuickPinchHitter::ShowBatterAndPitcher() {
  PinchHitterRequest req;
  req.analysisOn = MatchupChancesShown(p_);
  req.keyPitcher = keyPitcher_;
  req.display = display_->currentIndex();
  const BatterPanelView batter = DisplayBatter(p_, req);
  batterFrame_->setTitle(WindowText(batter.frameCaption));
  vsKeyPitcher_->setText(WindowText(batter.vsKeyPitcherLabel));
  ShowGrid(batterGrid_, batter.splits);
  ShowGrid(batterGrid2_, batter.chances);
  const PitcherGridView pitcher = DisplayPitcherGrid(p_, keyPitcher_);
  pitcherFrame_->setTitle(WindowText(pitcher.frameCaption));
  FillTable(pitcherGrid_, pitcher.grid);
}

void ZTQuickPinchHitter::ShowPinchHitters() {
  PinchHitterRequest req;
  req.analysisOn = MatchupChancesShown(p_);
  req.keyPitcher = keyPitcher_;
  req.display = display_->currentIndex();
  req.includePitchers = include_->isChecked();
  const PinchHitterView v = DisplayPinchHitters(p_, req);
  for (int group = 1; group <= 3; ++group) {
    grids_[U(group)] = v.grid[U(group)];
    FillTable(pinch_[U(group)], grids_[U(group)]);
    // Row 1 is hidden in the table but stays in the grid, so row numbers still agree and the first
    // hitter is row 2 in both.
    if (grids_[U(group)].Rows() > 1) pinch_[U(group)]->hideRow(1);
  }
}

// Sends the hitter of this row up to bat, whichever column was hit. Heading rows and rows past the
// end give a beep; a refusal by QuickPinchHit leaves the window open.
bool ZTQuickPinchHitter::PinchDoubleClicked(int group, int row) {
  const TextGrid& grid = grids_[U(group)];
  if (row < 2 || row >= grid.Rows()) {
    p_.Prompt().Beep();
    return false;
  }
  const int hitter = std::atoi(grid.Cell(row, 0).c_str());
  // The name is in column 1 here, not column 2 as in the bullpen grids, and the same "U!-" prefix
  // is passed on as the penalty flag.
  if (!QuickPinchHit(p_, hitter, grid.Cell(row, 1).rfind("U!-", 0) == 0)) return false;
  accept();
  return true;
}

void ZTQuickPinchHitter::PinchPressed(int group, int row, int column, bool rightButton) {
  TextGrid& grid = grids_[U(group)];
  if (row >= 2 && row < grid.Rows()) {
    selected_ = std::atoi(grid.Cell(row, 0).c_str());
    // The candidates belong to the batting side, so the highlighted index is looked up there, as
    // it is in ViewClicked.
    view_->setText(WindowText("View " + FullName(p_, p_.game->BattingSide, selected_)));
    view_->show();
    return;
  }
  // Row 1 is hidden in these grids, so row 0 is the one heading that sorts.
  if (row != 0) return;
  grid.SortRows(2, column, !rightButton);
  FillTable(pinch_[U(group)], grid);
  // The row is hidden once more after the table has been filled again.
  if (grid.Rows() > 1) pinch_[U(group)]->hideRow(1);
}

void ZTQuickPinchHitter::SetIncludePitchers(bool on) {
  // The choice is stored and saved at once, so it is already checked the next time the window
  // opens.
  p_.settings->record.Set(setting::IncludePitchersAsPinchHitters, static_cast<std::uint8_t>(on ? 1 : 0));
  SaveSetupFile(p_);
  ShowPinchHitters();
}

void ZTQuickPinchHitter::SetDisplay(int index) {
  if (display_->currentIndex() != index) display_->setCurrentIndex(index);
  StoreDisplay(p_, index);
  // Both calls are needed because the display changes the batter's chances as well as the bench
  // columns.
  ShowBatterAndPitcher();
  ShowPinchHitters();
}

void ZTQuickPinchHitter::ViewClicked() {
  // Catches a missing selection before the index goes on to the player view; valid roster indexes
  // run from 1 to kRosterSize.
  if (selected_ < 1 || selected_ > kRosterSize) {
    const std::string text = "You must highlight a player to view!";
    p_.Prompt().Message(text, text);
    return;
  }
  if (viewPlayer_) viewPlayer_(p_.game->BattingSide, selected_);
}

}  // namespace bb
