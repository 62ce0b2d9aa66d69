/*
 * Connects the roster window's existing lists, charts and menus to the lineup, bullpen and
 * daily-starter functions, and adds the buttons, captions and "Manager" page that go with them.
 * The constructor finds widgets by object name, so the window must have built them before. A click
 * calls a function on the program's data for the current team slot, and a change is shown by
 * drawing the window again or by refilling the picked game's cells. Mouse presses on the charts
 * arrive through an event filter, which turns them into a row, a column and a button. Activation
 * sets what may be clicked, then lays out the pages, and the layout ends by filling the "Manager"
 * page, because that step measures the grids just placed.
 */
#include "roster/manager_tab/manager_tab_qt.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/working_set.h"
#include "roster/daily_lineups.h"
#include "roster/manager_tab/daily_grids.h"
#include "roster/manager_tab/daily_starter_generator.h"
#include "roster/manager_tab/date_lineup.h"
#include "roster/manager_tab/preferred_relievers.h"
#include "roster/manager_tab/preset_lineups_qt.h"
#include "roster/manager_tab/role_placing.h"
#include "roster/manager_tab/saved_lineups.h"
#include "roster/roster_window.h"

namespace bb {
namespace {

// The program's strings are in code page 1252 and Qt's are Unicode, so text goes out through here.
// Handlers that hand an item's text back convert it with Utf8ToCp1252.
QString MtqText(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// The position in this table is the chart number used throughout: 0 is the preferred relievers, 3
// the set-up grid, 4 the pinch hitters, 6 and 7 the rotation and spot starters, 8 the daily
// starters. The order must match kChartRoles.
constexpr const char* kChartNames[9] = {"PitcherXChoiceGrid", "MiscGrid",     "CloserGrid", "SetupGrid",     "PinchGrid",
                                        "DepthGrid",          "RotationGrid", "SpotGrid",   "DailyStartGrid"};
// Entries 0 and 8 are fillers that are not read: ChartPressed returns early for chart 0, and the
// event filter sends chart 8 to DailyStartPressed.
constexpr RoleChart kChartRoles[9] = {RoleChart::Closer, RoleChart::Misc, RoleChart::Closer, RoleChart::Setup,
                                      RoleChart::Pinch,  RoleChart::Depth, RoleChart::Rotation, RoleChart::Spot,
                                      RoleChart::Closer};

// The buttons: the manager page they stand on (SSTab2's index), caption and name.
struct MtqButton {
  int page;
  const char* caption;
  const char* name;
};
// The row number here is the button's index in buttons_, and BuildButtons, LayOut and Activated
// use it as a bare number, so a new button belongs at the end. Captions repeat, so the object name
// is what tells two buttons apart.
constexpr MtqButton kButtons[15] = {
    {1, "Computer Generate", "Command9"}, {1, "Clear", "Command8"},
    {2, "Computer Generate", "Command2"}, {2, "Clear", "Command3"},
    {2, "Clear Preferred Choices", "Command10"}, {2, "Computer Generate", "Command6"},
    {2, "Clear", "Command7"}, {3, "Computer Generate", "Command4"},
    {3, "Clear", "Command5"}, {4, "Computer Generate", "ComputerGenerateCommand"},
    {4, "Clear Starter Grid", "ClearStarterCommand"}, {0, "Computer Lineup", "COMPUTERCommand"},
    {0, "Computer Vs L", "CompVsCommand1"}, {0, "Computer Vs R", "CompVsCommand2"},
    {0, "Computer Generate Saved Lineups", "ComputerGenerateSavedLineupsCommand"},
};

// Creates a read-only text grid with its model. The model is a child of the view and dies with it;
// the caller gets the pointer through the reference.
QTableView* MtqGrid(QWidget* parent, const char* name, TextGridModel*& model) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  model = new TextGridModel(view);
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(17);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The narrow place column holds " 1" and " P": cut, not replaced by an ellipsis.
  view->setTextElideMode(Qt::ElideNone);
  // Nothing is highlighted, since these grids only show text.
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setFont(QFont("Arial", 8));
  // With both scroll bars off, rows or columns beyond the view's rectangle cannot be reached, so
  // LayOut has to give the grid enough room.
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return view;
}

// The usable width at 15 twips to the pixel, less both frame edges and 4 pixels. A view 220 wide
// with a frame of 1 gives (220 - 2 - 4) * 15 = 3210. A view not yet laid out gives at least 15,
// never zero or less.
int MtqTwips(const QTableView* view) { return std::max(1, view->width() - 2 * view->frameWidth() - 4) * 15; }

}  // namespace

// The window is the QObject parent, so it deletes this object. BuildButtons comes before the
// connections below because it makes the labels and the assign list that their handlers use.
ManagerTabControls::ManagerTabControls(Program& p, RosterWindow* window) : QObject(window), p_(p), window_(window) {
  setObjectName("ManagerTabControls");
  for (std::size_t i = 0; i < charts_.size(); ++i) {
    charts_[i] = window_->findChild<QTableView*>(kChartNames[i]);
    // A chart the window lacks stays null, and the later loops skip it.
    if (charts_[i] == nullptr) continue;
    // A table view receives its mouse events on the viewport, not on the view itself, so the
    // filter has to sit there.
    charts_[i]->viewport()->installEventFilter(this);
    charts_[i]->viewport()->setMouseTracking(true);  // the drag picture follows the pointer
  }
  BuildButtons();
  BuildManagerPage();
  presets_ = new PresetLineupsPage(p_, window_);

  // The daily lineups page.
  auto* games = window_->findChild<QListWidget*>("DailyLineupGameList");
  auto* cells = window_->findChild<QListWidget*>("DailyLineupList");
  auto* positions = window_->findChild<QListWidget*>("DailyPositionList");
  // Shared by the three lists below; the row is the cell to select again after the refill, or -1
  // for none.
  const auto refill = [this](int row) { RefillDailyCells(row); };
  if (games != nullptr)
    connect(games, &QListWidget::itemClicked, this, [this, games, refill](QListWidgetItem* item) {
      const std::string label =
          ChooseDailyGame(p_, window_->Screen(), games->row(item), Utf8ToCp1252(item->text().toStdString()));
      // An empty label means no game was taken up, so the caption and the cells stay as they are.
      if (label.empty()) return;
      assignLabel_->setText(MtqText(label));
      refill(-1);
    });
  if (cells != nullptr)
    connect(cells, &QListWidget::itemDoubleClicked, this, [this, cells, refill](QListWidgetItem* item) {
      // The row is read first because the refill clears the list and deletes this item. The cell
      // number sent is one higher: row 0 goes as cell 1.
      const int row = cells->row(item);
      if (EnterDailyCell(p_, window_->Screen(), window_->Screen().SelectedPlayerIndex, row + 1)) refill(row);
    });
  if (positions != nullptr && cells != nullptr)
    connect(positions, &QListWidget::itemClicked, this, [this, cells, positions, refill](QListWidgetItem* item) {
      const int row = cells->currentRow();
      // With no current cell, 0 is sent as the cell and the refill selects nothing. Otherwise both
      // numbers count from one: cell row 3 and position row 0 go as 4 and 1.
      if (SetDailyCellPosition(p_, window_->Screen(), row < 0 ? 0 : row + 1, positions->row(item) + 1)) refill(row);
    });

  // The saved lineups of the lineup page.
  if (auto* save = window_->findChild<QListWidget*>("SAVELINEUPList"))
    connect(save, &QListWidget::itemClicked, this,
            [this, save](QListWidgetItem* item) { SaveCardAsLineup(p_, Slot(), save->row(item)); });
  if (auto* load = window_->findChild<QListWidget*>("LOADLINEUPList"))
    connect(load, &QListWidget::itemClicked, this, [this, load](QListWidgetItem* item) {
      if (LoadSavedLineup(p_, Slot(), load->row(item) + 1).changed) Redraw();
    });
  // The date frame; the calendar is narrow, so its day names take one letter.
  if (auto* calendar = window_->findChild<QCalendarWidget*>("MonthView"))
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  // Its buttons load and save the lineup of the date shown.
  if (auto* loadDate = window_->findChild<QPushButton*>("LoadDateCommand"))
    connect(loadDate, &QPushButton::clicked, this, [this] {
      if (LoadDateLineup(p_, Slot()).changed) Redraw();
    });
  if (auto* saveDate = window_->findChild<QPushButton*>("SaveDateCommand"))
    connect(saveDate, &QPushButton::clicked, this, [this] {
      if (RosterSaveDailyLineup(p_, Slot())) Redraw();
    });
  // The signal activated comes from the user's choice and not from setCurrentIndex, so a redraw
  // that sets these lists cannot start another redraw.
  for (const char* list : {"ScoreList", "InningList"})
    if (auto* combo = window_->findChild<QComboBox*>(list))
      connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this] { Redraw(); });

  // The Manager menu's saved lineups and clearings.
  if (auto* bar = window_->findChild<QMenuBar*>()) {
    // The menu is found by its exact title; a title with a shortcut ampersand in it would not
    // match, and the entries below would be missing.
    for (QAction* a : bar->actions()) {
      if (a->menu() == nullptr || a->text() != "Manager") continue;
      QMenu* menu = a->menu();
      QAction* create = menu->addAction("Computer Generate Saved Lineups");
      create->setObjectName("CreateSavedLineupsMenu");
      connect(create, &QAction::triggered, this, [this] {
        if (GenerateSavedLineups(p_, Slot())) Redraw();
      });
      QMenu* clear = menu->addMenu("Clear Daily Lineups");
      const std::pair<const char*, DailyClearing> clears[] = {
          {"Clear Position Players", DailyClearing::PositionPlayers},
          {"Clear Pitchers", DailyClearing::Pitchers},
          {"Clear Position Players And Pitchers", DailyClearing::All}};
      // These object names run parallel to the captions and clearings above.
      const char* names[] = {"ClearDailyPositionPlayersMenu", "ClearDailyPitchersMenu", "ClearDailyLineups"};
      for (std::size_t i = 0; i < 3; ++i) {
        QAction* item = clear->addAction(clears[i].first);
        item->setObjectName(names[i]);
        // Copied into the handler by value, since the table it comes from is gone once the
        // constructor returns.
        const DailyClearing what = clears[i].second;
        connect(item, &QAction::triggered, this, [this, what] {
          if (ClearDailyLineups(p_, what)) Redraw();
        });
      }
    }
  }
}

// Read anew at each click rather than stored, so the same buttons serve whichever team slot is
// showing.
int ManagerTabControls::Slot() const { return p_.working->TeamSlot; }

void ManagerTabControls::Redraw() { window_->ShowRosterGrid(); }

// Only the picked game's cells are drawn again: a full redraw lists the games
// afresh, which lets go of the game picked.
void ManagerTabControls::RefillDailyCells(int row) {
  auto* cells = window_->findChild<QListWidget*>("DailyLineupList");
  if (cells == nullptr) return;
  cells->clear();
  for (const std::string& line : ListDailyStarters(p_, window_->Screen())) cells->addItem(MtqText(line));
  // A row of -1, or one past the new end of the list, leaves no cell selected.
  if (row >= 0 && row < cells->count()) cells->setCurrentRow(row);
}

// The held player is kept in two places: the click handlers read the screen's index, and
// FollowPointer reads the working set's to decide on the drag picture. Both must be set together
// or the picture and the placement would disagree.
void ManagerTabControls::Held(int player) {
  window_->Screen().SelectedPlayerIndex = player;
  p_.working->RosterIndex = player;
}

void ManagerTabControls::BuildButtons() {
  QTabWidget* tabs = window_->ManagerTabs();
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    QWidget* page = tabs != nullptr ? tabs->widget(kButtons[i].page) : nullptr;
    // A page the tab strip lacks gets no button, so code that uses buttons_ tests the pointer
    // first.
    if (page == nullptr) continue;
    auto* b = new QPushButton(kButtons[i].caption, page);
    b->setObjectName(kButtons[i].name);
    buttons_[i] = b;
  }
  // The inner handler copies the command, as this helper is gone when the click comes. These
  // commands redraw without asking whether anything changed.
  auto role = [this](std::size_t i, RoleCommand c) {
    if (buttons_[i] != nullptr)
      connect(buttons_[i], &QPushButton::clicked, this, [this, c] {
        RunRoleCommand(p_, Slot(), c);
        Redraw();
      });
  };
  role(0, RoleCommand::GeneratePitcherRoles);
  role(1, RoleCommand::ClearRotation);
  // Buttons 0 and 2 run the same command, so generating from the rotation page or the bullpen page
  // does the same work; clearing is separate for each page.
  role(2, RoleCommand::GeneratePitcherRoles);
  role(3, RoleCommand::ClearBullpen);
  role(5, RoleCommand::GeneratePinchHitters);
  role(6, RoleCommand::ClearPinchHitters);
  role(7, RoleCommand::GenerateDepthChart);
  role(8, RoleCommand::ClearDepthCharts);
  auto on = [this](std::size_t i, auto f) {
    if (buttons_[i] != nullptr) connect(buttons_[i], &QPushButton::clicked, this, f);
  };
  on(4, [this] {
    ClearPreferredRelievers(p_, Slot());
    Redraw();
  });
  on(9, [this] {
    if (GenerateDailyStarters(p_, window_->Screen(), window_->Charted().DailyStartGrid)) Redraw();
  });
  on(10, [this] {
    if (ClearStarterGrid(p_, window_->Screen(), window_->Charted().DailyStartGrid)) Redraw();
  });
  on(11, [this] {
    if (ComputerLineup(p_, Slot()).changed) Redraw();
  });
  // The last argument is the hand: 1 for the button captioned "Computer Vs L", 2 for "Computer Vs
  // R".
  on(12, [this] {
    if (ComputerLineupVsHand(p_, Slot(), 1).changed) Redraw();
  });
  on(13, [this] {
    if (ComputerLineupVsHand(p_, Slot(), 2).changed) Redraw();
  });
  on(14, [this] {
    if (GenerateSavedLineups(p_, Slot())) Redraw();
  });
  if (tabs != nullptr) {
    // The captions of the rotation's two grids, the preferred relievers' frame and
    // the daily lineups' games list.
    rotationCaptions_[0] = new QLabel("Starting Rotation", tabs->widget(1));
    rotationCaptions_[1] = new QLabel("Spot Starters", tabs->widget(1));
    reliefFrame_ = new QGroupBox("Preferred Relief Pitchers", tabs->widget(2));
    reliefFrame_->setObjectName("Frame1");
    // A new child stands on top of its siblings; lowered, the frame no longer covers the lists and
    // the grid drawn inside it or takes their clicks.
    reliefFrame_->lower();
    gamesCaption_ = new QLabel("Click Game To Modify Daily Lineup", tabs->widget(5));
    // The depth chart's positions by name; the row still gives the position (row + 2).
    if (auto* depth = window_->findChild<QComboBox*>("DepthList")) {
      const char* names[9] = {" Catcher",   " First Baseman", " Second Baseman", " Third Baseman",    " Shortstop",
                              " Leftfield", " Centerfield",   " Rightfield",     " Designated Hitter"};
      // Changing the text of the current entry makes a combo box signal a text change; blocked,
      // the renaming cannot be taken for a new choice.
      QSignalBlocker block(depth);
      // Entries are renamed, not added, so the row count and the current row stay the same; a list
      // shorter than nine gets as many names as it has rows.
      for (int i = 0; i < 9 && i < depth->count(); ++i) depth->setItemText(i, names[i]);
    }
    auto* note = new QLabel("Double-click to enter starting pitcher. Right-click to clear choice.", tabs->widget(4));
    note->setObjectName("DailyStartNoteLabel");
    note->setWordWrap(true);
    assignLabel_ = new QLabel("Assign Saved Lineup For Date", tabs->widget(5));
    assignLabel_->setObjectName("LoadLineupForDateLabel");
    assignList_ = new QListWidget(tabs->widget(5));
    assignList_->setObjectName("LoadLineupForDateList");
    // The row goes out unchanged as the lineup number, which is why this list must match the load
    // list row for row. The cells are refilled without a selection, since the whole lineup may
    // have changed.
    connect(assignList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      if (AssignSavedLineupToDate(p_, window_->Screen(), assignList_->row(item),
                                  Utf8ToCp1252(item->text().toStdString())))
        RefillDailyCells(-1);
    });
  }
}

// Builds the page once, hidden and mostly without positions. LayOut places it over the games list
// and ShowManagerPage fills it, so nothing here reads the team's data.
void ManagerTabControls::BuildManagerPage() {
  page_ = new QFrame(window_);
  page_->setObjectName("ManagerTabPage");
  // The page stands over the grid and the photo strip: nothing of them shows through.
  page_->setAutoFillBackground(true);
  page_->hide();
  auto* frame = new QFrame(page_);
  frame->setObjectName("ManagerLineupFrame");
  frame->setFrameShape(QFrame::StyledPanel);
  auto* caption = new QLabel("Lineup Rules (When not using daily lineups)", frame);
  caption->setGeometry(8, 4, 500, 18);
  const char* boxes[4] = {"Occasionally Sub For Players On Pace To Exceed Real Life Usage.",
                          "Never Alter Pre-Set Lineups (Best for a short series. Not recommended for a full season).",
                          "Sub For Tired Catchers And Other Players Requiring Rest Days.",
                          "Advance Next Lineup After Each Game"};
  const char* names[4] = {"PaceToExceedRealLIfeUsageCheck", "StrictLineupCheck", "SubForTiredCatchersCheck",
                          "RotateNextLineupCheck"};
  // The order is that of the ManagerRule enum as well as of the captions and names above:
  // ShowManagerPage sets box i from rule i of the view.
  const ManagerRule rules[4] = {ManagerRule::UsagePace, ManagerRule::NeverAlterPresetLineups, ManagerRule::RestDays,
                                ManagerRule::AdvanceNextLineup};
  for (std::size_t i = 0; i < 4; ++i) {
    rules_[i] = new QCheckBox(boxes[i], frame);
    rules_[i]->setObjectName(names[i]);
    // The boxes start at 24, 46, 68 and 90; the last ends at 110, just above the next-lineup lists
    // at 114.
    rules_[i]->setGeometry(8, 24 + static_cast<int>(i) * 22, 560, 20);
    const ManagerRule rule = rules[i];
    // The signal clicked is sent for the user's click and not for setChecked, so filling the page
    // cannot write a rule. The page is shown again whether or not the write worked, so the box
    // follows the stored rule rather than the click.
    connect(rules_[i], &QCheckBox::clicked, this, [this, rule](bool on) {
      ClickManagerRule(p_, rule, on);
      ShowManagerPage();
    });
  }
  auto* left = new QLabel("Next Lineup Vs Lefty", frame);
  left->setGeometry(8, 116, 150, 20);
  nextVsLeft_ = new QComboBox(frame);
  nextVsLeft_->setObjectName("NextVsLeftList");
  nextVsLeft_->setGeometry(160, 114, 160, 22);
  auto* right = new QLabel("Next Lineup Vs Right", frame);
  right->setGeometry(8, 142, 150, 20);
  nextVsRight_ = new QComboBox(frame);
  nextVsRight_->setObjectName("NextVsRightList");
  nextVsRight_->setGeometry(160, 140, 160, 22);
  // A structured binding cannot be captured by its plain name in C++17, so the handler takes its
  // own copy of vsLeft.
  for (auto [combo, vsLeft] : {std::pair{nextVsLeft_, true}, std::pair{nextVsRight_, false}})
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, vsLeft = vsLeft](int row) {
      ChooseNextLineup(p_, tab_, vsLeft, row);
      ShowManagerPage();
    });
  frame->setGeometry(6, 6, 580, 172);
  messageLabel_ = new QLabel(page_);
  messageLabel_->setObjectName("NextLineupMessageLabel");
  // The order is fixed: against left, against right, daily lineup, upcoming starters. LayOut gives
  // the last two their captions by index, and ShowManagerPage fills the four in the same order.
  const char* gridNames[4] = {"NextStartingLineupVersusGrid1", "NextStartingLineupVersusGrid2",
                              "ManagerTabDailyLineupGrid", "ManagerTabUpcomingStartersGrid"};
  for (std::size_t i = 0; i < 4; ++i) pageGrids_[i] = MtqGrid(page_, gridNames[i], pageModels_[i]);
  dateLineupLabel_ = new QLabel(page_);
  dateLineupLabel_->setObjectName("DateLineupLabel");
  dailyCaptions_[0] = new QLabel("Date Lineup", page_);
  dailyCaptions_[1] = new QLabel("Upcoming Starters", page_);
  noDailyLabel_ = new QLabel("This League Does Not Use Daily Lineups.", page_);
  // A child of the window and not of the page, because it is shown on the "Box" tab, where the
  // page is hidden.
  gamesHeader_ = new QLabel(window_);
  gamesHeader_->setObjectName("HeaderLabel");
  QFont mono("Monospace", 8);
  // If the named font is not installed, the hint makes Qt look for another fixed-width one; with a
  // proportional font the columns would not line up.
  mono.setStyleHint(QFont::TypeWriter);
  gamesHeader_->setFont(mono);
  gamesHeader_->hide();
  // The games list is laid out in columns of characters under that header.
  if (auto* box = window_->findChild<QListWidget*>("BoxList")) box->setFont(mono);
}

// Adjusts the places the window gave its own widgets and sets those of the widgets added here. The
// steps that shift something test or measure where it stands, so a second run over the same layout
// moves nothing further.
void ManagerTabControls::LayOut() {
  QTabWidget* tabs = window_->ManagerTabs();
  if (tabs == nullptr) return;
  presets_->LayOut();
  const int x = 6, top = 6;
  // The first page's size stands for that of the other pages too.
  const QSize body = tabs->widget(0)->size();
  auto at = [&](std::size_t i, int left, int y, int w) {
    if (buttons_[i] != nullptr) buttons_[i]->setGeometry(left, y, w, 24);
  };
  // Rotation: the two grids under their captions, the buttons under them.
  constexpr int kCaption = 20;
  for (std::size_t k = 0; k < 2; ++k) {
    QTableView* grid = charts_[6 + k];
    if (grid == nullptr || rotationCaptions_[k] == nullptr) continue;
    // Moved down only while it is above 26, the caption's room.
    if (grid->y() < top + kCaption) grid->move(grid->x(), top + kCaption);
    rotationCaptions_[k]->setGeometry(grid->x(), top, grid->width(), 18);
  }
  // The height comes to 6 + 20 + 119 + 12 = 157. The first button spans 6 to 166 and the second
  // starts at 174.
  at(0, x, top + kCaption + 7 * 17 + 12, 160);
  at(1, x + 168, top + kCaption + 7 * 17 + 12, 100);
  // Bullpen: the score and inning lists and the preferred relievers' grid in their frame.
  auto* score = window_->findChild<QComboBox*>("ScoreList");
  auto* inning = window_->findChild<QComboBox*>("InningList");
  if (score != nullptr && inning != nullptr && charts_[0] != nullptr && reliefFrame_ != nullptr) {
    // The frame's title stands just under the set-up grid, the lists under the title.
    constexpr int kTitle = 18;
    // Without a set-up grid the present place is kept: above is then the score list's top less the
    // title, and the shift comes out as 0.
    const int above = charts_[3] != nullptr ? charts_[3]->geometry().bottom() + 2 : score->y() - kTitle;
    // With the set-up grid's bottom at 100, above is 102 and the score list belongs at 120;
    // standing at 110 it gives a shift of 10, and on the next run a shift of 0.
    const int shift = above + kTitle - score->y();
    // One shift for the three keeps their places relative to each other.
    for (QWidget* w : {static_cast<QWidget*>(score), static_cast<QWidget*>(inning), static_cast<QWidget*>(charts_[0])})
      w->move(w->x(), w->y() + shift);
    const QRect inside = score->geometry().united(inning->geometry()).united(charts_[0]->geometry());
    // The frame is drawn around what it holds: 4 pixels at the sides and below, and the title's
    // height on top.
    reliefFrame_->setGeometry(inside.adjusted(-4, -kTitle, 4, 4));
    reliefFrame_->lower();
  }
  // Depth: the position list wide enough for its names, the box beside it.
  if (auto* depth = window_->findChild<QComboBox*>("DepthList")) {
    depth->resize(150, depth->height());
    if (auto* only = window_->findChild<QCheckBox*>("DisplayOnlyPositionCheck")) only->move(depth->x() + 160, only->y());
  }
  // Daily lineups: the games list under its caption.
  if (auto* games = window_->findChild<QListWidget*>("DailyLineupGameList"); games != nullptr && gamesCaption_ != nullptr) {
    // The top goes down by the caption's height and the list gets that much shorter. Once at 28 or
    // below it is left alone; without the test it would shrink by 22 at every layout.
    if (games->y() < top + 22) games->setGeometry(games->x(), top + 22, games->width(), games->height() - 22);
    gamesCaption_->setGeometry(games->x(), top, 226, 20);
  }
  // Bullpen: a column beside the pinch hitters, whose grid leaves room for its two.
  if (charts_[4] != nullptr) {
    QRect pinch = charts_[4]->geometry();
    // The 30 pixels kept free hold the 4-pixel gap and the two buttons, 24 high, under the grid. A
    // page 300 high gives the grid 258; a very low page still gives 60.
    pinch.setHeight(std::max(60, body.height() - 2 * top - 30));
    charts_[4]->setGeometry(pinch);
    at(5, pinch.left(), pinch.bottom() + 4, 150);
    at(6, pinch.left() + 156, pinch.bottom() + 4, 90);
    // The column takes what is left beside the pinch hitters, at most 190, with 6 pixels kept free
    // at the page's edge.
    const int column = pinch.right() + 8, width = std::min(190, body.width() - column - 6);
    at(2, column, top, width);
    at(3, column, top + 28, width);
    at(4, column, top + 70, width);
  }
  // Depth: beside the two photos.
  at(7, x + 790, top + 28, 160);
  at(8, x + 790, top + 56, 160);
  // Daily starters: beside the grid, under the note.
  if (auto* note = tabs->widget(4)->findChild<QLabel*>("DailyStartNoteLabel"))
    note->setGeometry(x + 630, top, std::max(120, body.width() - x - 640), 40);
  at(9, x + 630, top + 46, 170);
  at(10, x + 630, top + 74, 170);
  // Daily lineups: the assign list beside the pre-set lineup.
  if (assignList_ != nullptr) {
    // The list starts at 980 and takes the rest of the page, but not less than 120, so on a narrow
    // page it runs past the edge rather than vanishing.
    const int left = x + 974, width = std::max(120, body.width() - left - 6);
    assignLabel_->setGeometry(left, top, width, 20);
    assignList_->setGeometry(left, top + 22, width, std::max(40, body.height() - 2 * top - 22));
  }
  // Lineup: under the date frame.
  for (std::size_t i = 11; i <= 13; ++i) at(i, x + 760, top + 106 + static_cast<int>(i - 11) * 27, 200);

  // The "Manager" page and the games header take the grid's place: the rules on the
  // left, the four grids side by side on the right, so all of it fits the grid's height.
  if (auto* box = window_->findChild<QListWidget*>("BoxList")) {
    const QRect r = box->geometry();
    page_->setGeometry(r);
    const int frameWidth = 580, gridTop = 26, gridHeight = 11 * 18 + 6;
    messageLabel_->setGeometry(6, 184, frameWidth, 20);
    int left = 6 + frameWidth + 8;
    // The width for the four grids without the margins and the three gaps, at least 480. A list
    // 1600 wide gives left = 594 and room = 1600 - 594 - 6 - 18 = 982.
    const int room = std::max(4 * 120, r.width() - left - 6 - 3 * 6);
    // The last grid takes the remainder, so rounding loses no pixel: 982 is split into 216, 216,
    // 235 and 315.
    const int widths[4] = {room * 22 / 100, room * 22 / 100, room * 24 / 100, room - 2 * (room * 22 / 100) - room * 24 / 100};
    for (std::size_t i = 0; i < 4; ++i) {
      pageGrids_[i]->setGeometry(left, gridTop, widths[i], gridHeight);
      if (i >= 2) dailyCaptions_[i - 2]->setGeometry(left, 4, widths[i], 18);
      left += widths[i] + 6;
    }
    const QRect daily = pageGrids_[2]->geometry();
    dateLineupLabel_->setGeometry(daily.left(), daily.bottom() + 4, 2 * widths[2], 18);
    // In the same place as the daily grids; ShowManagerPage shows either this note or the grids.
    noDailyLabel_->setGeometry(daily.left(), gridTop, r.width() - daily.left() - 6, 20);
    gamesHeader_->setGeometry(r.left(), r.top(), r.width(), 18);
  }
  // A caption the button cannot hold gets a smaller font rather than being cut.
  for (QPushButton* b : buttons_) {
    if (b == nullptr) continue;
    // Starts from the window's font each time, not from the button's reduced one, so a button that
    // became wider gets its full size back.
    QFont f = window_->font();
    // The 14 pixels are for the button's edges. The size falls by half a point until the caption
    // fits or 6 points is reached; a font set in pixels reports -1 here and is left as it is.
    while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(b->text()) + 14 > b->width())
      f.setPointSizeF(f.pointSizeF() - 0.5);
    b->setFont(f);
  }
  // Comes last because the grids' column widths are worked out from the view widths set above.
  ShowManagerPage();
}

// Two separate game flags are read here: one governs the date buttons and the two versus-hand
// buttons, the other the generating of saved lineups. The pre-set lineups are refreshed before
// LayOut, which also lays out their page.
void ManagerTabControls::Activated() {
  const bool underway = p_.session.GameUnderway == "Y";
  for (const char* name : {"LoadDateCommand", "SaveDateCommand"})
    if (auto* b = window_->findChild<QPushButton*>(name)) b->setEnabled(!underway);
  // Generating the saved lineups would clear the game's lineups: off during a game.
  if (buttons_[14] != nullptr) buttons_[14]->setEnabled(p_.session.GameInProgress != "Y");
  if (auto* bar = window_->findChild<QMenuBar*>())
    if (auto* create = bar->findChild<QAction*>("CreateSavedLineupsMenu"))
      create->setEnabled(p_.session.GameInProgress != "Y");
  for (std::size_t i : {std::size_t{12}, std::size_t{13}})
    if (buttons_[i] != nullptr) buttons_[i]->setEnabled(!underway);
  presets_->Refresh();
  LayOut();
}

// The assign list holds what the load list holds, row for row (lineup k on row k).
void ManagerTabControls::CopySavedLineupNames() {
  auto* load = window_->findChild<QListWidget*>("LOADLINEUPList");
  if (assignList_ == nullptr || load == nullptr) return;
  CopyListRows(*load, *assignList_);
}

void ManagerTabControls::ShowManagerPage() {
  // Done before the tab is tested: the assign list stands on the daily lineups page, so it needs
  // its names while another tab is open as well.
  CopySavedLineupNames();
  QTabBar* tabs = window_->Tabs();
  const QString caption = tabs->tabText(tabs->currentIndex()).trimmed();
  auto* box = window_->findChild<QListWidget*>("BoxList");
  gamesHeader_->setVisible(caption == "Box");
  if (box != nullptr && caption == "Box") {
    QRect r = box->geometry();
    // The list gives its top 20 pixels to the header. With both tops at 40 the list moves to 60;
    // at the next call the tops differ and nothing more is taken.
    if (r.top() == gamesHeader_->geometry().top()) box->setGeometry(r.adjusted(0, 20, 0, 0));
  }
  const bool shown = caption == "Manager";
  page_->setVisible(shown);
  if (!shown) return;
  // The page covers the games list, which belongs to the same window, so it has to be brought to
  // the front.
  page_->raise();
  ManagerTabWidths widths;
  // One width serves both next-lineup grids, since LayOut makes them equally wide.
  widths.nextLineupGrid = MtqTwips(pageGrids_[0]);
  widths.dailyLineupGrid = MtqTwips(pageGrids_[2]);
  widths.startersGrid = MtqTwips(pageGrids_[3]);
  const ManagerTabView v = DisplayManagerTab(p_, tab_, widths);
  if (!v.shown) return;
  for (std::size_t i = 0; i < 4; ++i) {
    QSignalBlocker block(rules_[i]);
    rules_[i]->setChecked(v.rules[i] == 1);
  }
  rules_[0]->setEnabled(v.substitutionBoxesEnabled);
  rules_[2]->setEnabled(v.substitutionBoxesEnabled);
  // The tuples hold pointers to the lines, so the lists are not copied; the view they point into
  // lives until the end of this method.
  for (auto [combo, lines, row] : {std::tuple{nextVsLeft_, &v.nextVsLeftLines, v.nextVsLeftRow},
                                   std::tuple{nextVsRight_, &v.nextVsRightLines, v.nextVsRightRow}}) {
    // Clearing and refilling changes the current row several times; blocked, none of that is
    // signalled as a choice.
    QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& s : *lines) combo->addItem(MtqText(s));
    // The row is set after the lines are added, as a row the list does not yet hold would select
    // nothing.
    combo->setCurrentIndex(row);
  }
  const TextGrid* grids[4] = {&v.nextLineupGrids[0], &v.nextLineupGrids[1], &v.dailyLineupGrid,
                              &v.upcomingStartersGrid};
  for (std::size_t i = 0; i < 4; ++i) {
    // The model gets its grid first, because the layout call after it reads the grid back from the
    // model.
    pageModels_[i]->Set(*grids[i]);
    ShowTextGridLayout(pageGrids_[i], pageModels_[i]->Grid());
  }
  messageLabel_->setText(MtqText(v.nextLineupMessage));
  messageLabel_->setVisible(!v.nextLineupMessage.empty());
  dateLineupLabel_->setText(MtqText(v.dateLineupLabel));
  for (QWidget* w : {static_cast<QWidget*>(pageGrids_[2]), static_cast<QWidget*>(pageGrids_[3]),
                     static_cast<QWidget*>(dailyCaptions_[0]), static_cast<QWidget*>(dailyCaptions_[1]),
                     static_cast<QWidget*>(dateLineupLabel_)})
    w->setVisible(v.dailyLineups);
  noDailyLabel_->setVisible(!v.dailyLineups);
}

// The player held is noted before the click is carried out, so that the same one can be put back
// after the redraw.
void ManagerTabControls::ChartPressed(int chart, int row, int column, bool right) {
  RosterScreenState& s = window_->Screen();
  const int held = s.SelectedPlayerIndex;
  if (chart == 0) {  // the preferred relievers
    if (right) return;
    auto* score = window_->findChild<QComboBox*>("ScoreList");
    auto* inning = window_->findChild<QComboBox*>("InningList");
    // A missing list is passed as -1, the same value a combo box gives when nothing is chosen.
    if (PlacePreferredReliever(p_, Slot(), held, score != nullptr ? score->currentIndex() : -1,
                               inning != nullptr ? inning->currentIndex() : -1, row))
      Redraw();
    return;
  }
  auto* depth = window_->findChild<QComboBox*>("DepthList");
  // Row 0 of the position list gives 2 and row 8 gives 10; a missing list or no choice counts as
  // row 0. The number is sent for the other charts as well.
  const int position = (depth != nullptr ? std::max(0, depth->currentIndex()) : 0) + 2;
  const RoleClick r = ClickRoleChart(p_, Slot(), held, kChartRoles[chart], row, column,
                                     right ? ChartButton::Right : ChartButton::Left, position);
  if (!r.acted) return;
  Redraw();
  // After the redraw and not before it, so that whatever the click or the redraw did to the held
  // player is overwritten.
  if (r.keepHeld) Held(held);
}

void ManagerTabControls::DailyStartPressed(int row, int column, bool right, bool doubleClick) {
  RosterScreenState& s = window_->Screen();
  // A copy, so the calls below work on their own grid while the window's stays as drawn until
  // Redraw.
  TextGrid grid = window_->Charted().DailyStartGrid;
  bool changed = false;
  // A double-click enters the held player and a single right press clears; a single left press
  // does nothing, which matters because a double-click begins with one.
  if (doubleClick) changed = EnterDailyStarter(p_, s, grid, s.SelectedPlayerIndex, row, column);
  else if (right) changed = ClearDailyStarter(p_, s, grid, row, column, ChartButton::Right);
  if (changed) Redraw();
}

// Moves the drag picture after the pointer. ChartDragPicture works in twips, so pixels are
// multiplied by 15 on the way in and divided by 15 on the way out: a chart at pixel 20 goes in as
// 300.
void ManagerTabControls::FollowPointer(QTableView* chart, QPoint at) {
  auto* picture = window_->findChild<QFrame*>("DragPicture");
  QTabWidget* tabs = window_->ManagerTabs();
  if (picture == nullptr || tabs == nullptr) return;
  constexpr int kTwips = 15;
  ChartDragInputs in;
  // Event positions count from the viewport; mapped to the chart, they include its frame.
  const QPoint pointer = chart->viewport()->mapTo(chart, at);
  // The three places form a chain: pointer within chart, chart within tab strip, tab strip within
  // window. Together they give the pointer's place in the window.
  const QPoint tab = tabs->mapTo(window_, QPoint(0, 0)), grid = chart->mapTo(tabs, QPoint(0, 0));
  in.x = pointer.x() * kTwips;
  in.y = pointer.y() * kTwips;
  in.tabLeft = tab.x() * kTwips;
  in.tabTop = tab.y() * kTwips;
  in.gridLeft = grid.x() * kTwips;  // the chart's place in the strip, any frame around it included
  in.gridTop = grid.y() * kTwips;
  in.rosterIndex = p_.working->RosterIndex;
  const ChartDragPlace d = ChartDragPicture(in);
  if (!d.shown) {
    picture->hide();
    return;
  }
  picture->move(d.left / kTwips, d.top / kTwips);
  picture->show();
  // Raised at each move, since the charts could otherwise cover it.
  picture->raise();
}

bool ManagerTabControls::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseMove) {
    // The loop stops before the last chart, so the picture does not follow the pointer over the
    // daily starters.
    for (std::size_t i = 0; i + 1 < charts_.size(); ++i)
      if (charts_[i] != nullptr && watched == charts_[i]->viewport())
        FollowPointer(charts_[i], static_cast<QMouseEvent*>(event)->position().toPoint());
    return QObject::eventFilter(watched, event);
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return QObject::eventFilter(watched, event);
  // Qt reports the second press of a double-click as a double-click event, not as another press.
  // The daily starters use both kinds; the other charts act on the press alone, so a quick
  // double-click places once.
  for (std::size_t i = 0; i < charts_.size(); ++i) {
    if (charts_[i] == nullptr || watched != charts_[i]->viewport()) continue;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex at = charts_[i]->indexAt(mouse->position().toPoint());
    // A press on the empty part of a chart belongs to no cell and goes on to the view.
    if (!at.isValid()) return false;
    const bool right = mouse->button() == Qt::RightButton;
    if (i == 8) {
      DailyStartPressed(at.row(), at.column(), right, type == QEvent::MouseButtonDblClick);
      // False lets the view handle the event too; the placement is an addition to its own
      // behaviour, not a replacement.
      return false;
    }
    // The relief and depth charts place on the press; the others on the click.
    if (type == QEvent::MouseButtonPress) ChartPressed(static_cast<int>(i), at.row(), at.column(), right);
    return false;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace bb
