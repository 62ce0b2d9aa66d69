/*
 * Builds the team roster dialog, places its widgets by arithmetic and refills them whenever the
 * window is shown or the user picks a tab, team, date or filter. The constructor creates the
 * widgets with drawing held back by `RosterScreenLoading`; showing the window runs `Activate`,
 * which brings date, lists, tab and grid into line with the working team. `ShowRosterGrid` is the
 * centre: it gathers the widgets' choices, has the grid built, redraws the manager charts and then
 * the strip under the grid. Results of the last drawing stay in `last_`, `charted_` and `card_`
 * for later steps such as printing. Settings changed here are written to the setup file at once,
 * because `Activate` loads that file again.
 */
#include "roster/roster_window.h"
#include "roster/edit_display_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <string_view>

#include "engine/session/game_state.h"
#include "platform/desktop/colour_qt.h"
#include "platform/text/text_encoding.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "game/generic_figures_qt.h"
#include "roster/daily_lineups.h"
#include "roster/manager_tab.h"
#include "roster/grid_editors/grid_editor_window_qt.h"
#include "roster/manager_tab/display_date.h"
#include "roster/manager_tab/lineup_card_qt.h"
#include "roster/manager_tab/manager_tab_qt.h"
#include "roster/manager_tab/opponent/opponent_panel_qt.h"
#include "roster/manager_tab/reports/manager_menus_qt.h"
#include "roster/moves/roster_moves_qt.h"
#include "roster/roster_sort_print.h"
#include "roster/usage.h"
#include "roster/roster_window_model.h"
#include "store/league/roster_limits.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/depth/position_depth.h"
#include "store/team/team_io.h"
#include "platform/widgets/window_exit_qt.h"

namespace bb {
namespace {

// Program text is taken as code page 1252 and turned into UTF-8, which is what `fromStdString`
// expects. An é held as the single byte E9 becomes C3 A9; passed on unconverted it would not
// decode as a letter.
QString Shown(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// In pixels. `LayOut` starts the header row 6 pixels below it, so at 30.
constexpr int kMenuHeight = 24;

// The menu bar's entries; those of windows still to come stay disabled.
struct MenuSpec {
  const char* menu;
  // The constructor compares these texts whole, ampersand included, to find the entries it
  // connects. Rewording such an entry here without its comparison leaves it disabled.
  std::vector<const char*> items;
};

}  // namespace

namespace {
// Declared early because the constructor uses both before their definitions further down; the
// unnamed namespaces of one source file are the same namespace, so the definitions match.
QLabel* PhotoLabel(QWidget* page, const QString& name);
void Colour(QLabel* label, std::int32_t fore, std::int32_t back);
}  // namespace

// The order matters: the widgets come first, then the manager pages, then the stored choices, and
// last the helper controls, which are handed the finished window. Nothing is drawn here; the first
// fill happens in `Activate` when the dialog is shown.
RosterWindow::RosterWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTROSTER");
  setWindowTitle("Team Roster");
  // While this is 1 `ShowRosterGrid` returns at once, so a signal raised by a half-built widget
  // cannot start a drawing that reads widgets not yet created.
  screen_.RosterScreenLoading = 1;

  menuBar_ = new QMenuBar(this);
  const MenuSpec menus[] = {
      {"Players", {"Create Player", "Copy Player", "Import Player", "Move Multiple Players", "Set All Players Active"}},
      {"Edit", {"Edit", "Edit Player Statistics", "Edit Batter/Pitcher &Display"}},
      {"Reports", {"View/Print Roster"}},
      {"Roster Tools", {"Reset Stats", "Release All Players", "View Transactions", "Print Player Cards",
                        "Player Photos, Nicknames, Uniforms", "Opening Day Limit", "September 1st Limit"}},
      {"Manager", {"Manager Preferences", "Player &Usage And Availability", "Generate Default Manager", "Email Manager",
                   "Export Manager", "Import Manager",
                   "Allow Computer GM To Make Roster Changes(Subject to league rules)"}},
      {"Modify Team", {"Team Information"}},
  };
  for (const MenuSpec& m : menus) {
    QMenu* menu = menuBar_->addMenu(m.menu);
    for (const char* item : m.items) {
      QAction* action = menu->addAction(item);
      // Each entry starts disabled; the two recognised below are switched on together with their
      // handlers.
      action->setEnabled(false);
      if (std::string_view(item) == "Edit Batter/Pitcher &Display") {
        // Who the batting and pitching views list; the grid and the charts follow.
        action->setObjectName("EDITBATTERPITCHERDISPLAY");
        action->setEnabled(true);
        // `ShowRosterGrid` redraws the charts itself, but not when it returns early or no grid was
        // built. The separate call brings the charts up to date in those cases too.
        connect(action, &QAction::triggered, this, [this] {
          OpenEditDisplayWindow(p_, this, p_.working->TeamSlot, last_.ListPlayerIndex);
          ShowRosterGrid();
          RedrawManagerTab();
        });
      }
      if (std::string_view(item) == "View/Print Roster") {
        // The grid as shown, in its current order, as a report.
        action->setObjectName("VIEWROSTERMENU");
        action->setEnabled(true);
        // Prints `last_.grid`, the grid as it was built, and not the copy that was recoloured for
        // the view. With no grid shown on the tab the command does nothing.
        connect(action, &QAction::triggered, this, [this] {
          if (last_.gridShown) PrintRosterGrid(p_, last_.grid, tabs_->tabText(tabs_->currentIndex()).toStdString());
        });
      }
    }
  }
  QAction* exitRoster = menuBar_->addAction("Exit Roster");
  exitRoster->setObjectName("ExitRosterMenu");
  connect(exitRoster, &QAction::triggered, this, [this] { ExitClicked(); });
  ExitsBy(*this, *exitRoster);
  QAction* quit = menuBar_->addAction("Quit Game");
  quit->setObjectName("QuitGameMenu");
  quit->setEnabled(false);

  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TEAMList");
  // `activated` reports a choice by the user, not a change made in code, so selecting the current
  // team in `FillTeamList` does not load a team.
  connect(teamList_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { TeamChosen(i); });
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TEAMLabel");
  QFont big("Arial", 16);
  big.setBold(true);
  teamLabel_->setFont(big);
  teamLabel2_ = new QLabel(this);
  teamLabel2_->setObjectName("TeamLabel2");
  todaysDate_ = new QLabel(this);
  todaysDate_->setObjectName("TodaysDateLabel");
  todaysDate_->setAutoFillBackground(true);
  gameDate_ = new QLabel(this);
  gameDate_->setObjectName("GameDateLabel");
  gameDate_->hide();
  countLabel_ = new QLabel(this);
  countLabel_->setObjectName("PlayerCountLabel");
  opponentReady_ = new QLabel("   Opponent Is Ready!   ", this);
  opponentReady_->setObjectName("OpponentReadyLabel");
  {
    QFont bold = opponentReady_->font();
    bold.setBold(true);
    opponentReady_->setFont(bold);
  }
  opponentReady_->setAutoFillBackground(true);
  Colour(opponentReady_, 0x000000, 0x00FFFF);
  opponentReady_->hide();
  zlist_ = new QComboBox(this);
  zlist_->setObjectName("Zlist");
  zlist_->addItems({"Real Stats", "Replay Stats"});
  // The list counts from 0 but the setting holds 1 or 2, so "Replay Stats" at index 1 is stored as
  // 2. The constructor subtracts the 1 again.
  connect(zlist_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    p_.settings->record.Set(setting::RosterStatsChoice, static_cast<std::uint8_t>(i + 1));
    SaveSetupFile(p_);
    ShowRosterGrid();
    p_.working->RosterIndex = 0;
  });
  positionList_ = new QComboBox(this);
  positionList_->setObjectName("PositionDisplayList");
  connect(positionList_, QOverload<int>::of(&QComboBox::activated), this, [this](int) { ShowRosterGrid(); });
  displayCheck_ = new QCheckBox("Display All Players", this);
  displayCheck_->setObjectName("DisplayCheck");
  // `clicked` is not raised by `setChecked`, so when `RedrawManagerTab` sets the box from the
  // lineup card the setting is not written back.
  connect(displayCheck_, &QCheckBox::clicked, this, [this](bool on) {
    p_.settings->record.Set(setting::DisplayAllPlayersSetting, on ? 1 : 0);
    SaveSetupFile(p_);
    ShowRosterGrid();
  });
  photosCheck_ = new QCheckBox("Photos", this);
  photosCheck_->setObjectName("PhotosCheck");
  connect(photosCheck_, &QCheckBox::clicked, this, [this](bool on) {
    p_.settings->record.Set(setting::RosterPhotosSetting, on ? 1 : 0);
    SaveSetupFile(p_);
    ShowRosterGrid();
    p_.working->RosterIndex = 0;
  });

  tabs_ = new QTabBar(this);
  tabs_->setObjectName("SSTab1");
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(true);
  for (const std::string& caption : RosterTabCaptions()) tabs_->addTab(QString::fromStdString(caption));
  // `tabBarClicked` also comes for the tab that is already current, so clicking it again refills
  // the page. A click beside the tabs gives -1, which is ignored.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int i) {
    if (i >= 0) SelectTab(i);
  });

  model_ = new TextGridModel(this);
  grid_ = new QTableView(this);
  grid_->setObjectName("RosterGrid");
  grid_->setModel(model_);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(18);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont gridFont("Arial", 8);
  grid_->setFont(gridFont);
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->setStyleSheet("QTableView::item { padding: 0px 1px; }");
  // Row 0 of the view holds the headings, since Qt's own header is hidden. Clicks on the other
  // rows are not handled by this connection.
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (i.row() == 0) HeadingClicked(i.column());
  });
  // This list and the three team grids share the roster grid's area. They start hidden, and
  // `FillTab` decides which of them the current tab shows.
  boxList_ = new QListWidget(this);
  boxList_->setObjectName("BoxList");
  boxList_->hide();
  const char* teamGridNames[] = {"TeamTabTeamGrid", "TeamTabBattingLeadersGrid", "TeamTabPitchingLeadersGrid"};
  for (std::size_t i = 0; i < 3; ++i) {
    teamGrids_[i] = new QTableView(this);
    teamGrids_[i]->setObjectName(teamGridNames[i]);
    teamGrids_[i]->hide();
  }

  // Gets the finished menu bar, grid and tab bar, so it has to be created after them. The two
  // callbacks let it ask for a redraw of the grid or for a full `Activate`.
  moves_ = new RosterMovesControls(p_, screen_, this, menuBar_, grid_, tabs_,
                                   {[this] { ShowRosterGrid(); }, [this] { Activate(); }});
  AddGridEditorMenu(p_, this, menuBar_, [this] {
    EditorRows rows{p_.working->TeamSlot, last_.ListPlayerIndex};
    // One entry more than there are rows, so a row number from 1 up can index it directly: 25 rows
    // give 26 entries. A count of zero or less still gives one entry.
    rows.listed.resize(static_cast<std::size_t>(std::max(0, last_.RosterRowCount)) + 1);
    return rows;
  });

  // Under the grid: the usage rules frame and the photo strip.
  usageFrame_ = new QFrame(this);
  usageFrame_->setObjectName("UsageDetailsFrame");
  usageFrame_->setFrameShape(QFrame::StyledPanel);
  usageFrame_->hide();
  auto* usageCaption = new QLabel("League Usage Rules", usageFrame_);
  usageCaption->setGeometry(6, 2, 200, 16);
  QFont bold("Arial", 8);
  bold.setBold(true);
  usageCaption->setFont(bold);
  const char* legends[] = {"To Go: Remaining PA/AB, IP/BF, or GS before penalties start.",
                           "U! = Current pace will exceed usage penalties.",
                           "Real %: Replay usage percentage of real life.",
                           "Pace %: Replay pace based on schedule length and usage rules.",
                           "Note: Batters may be subject to Left/Right usage penalties."};
  for (int i = 0; i < 5; ++i) {
    auto* legend = new QLabel(legends[i], usageFrame_);
    legend->setFont(QFont("Arial", 8));
    legend->setGeometry(6, 18 + i * 15, 380, 15);
  }
  const char* usageNames[] = {"BattingUsagePenaltiesStartLabel", "PitchingUsagePenaltiesStartLabel",
                              "PitchingUsageGamesStartedPenaltyLabel", "ScheduledGamesForThisTeamLabel"};
  // The four labels stand at 18, 33, 48 and 63, so the playoff label at 78 follows directly. It
  // ends at 93, within the 96 pixels that `LayOut` gives the frame.
  for (std::size_t i = 0; i < 4; ++i) {
    usageLabels_[i] = new QLabel(usageFrame_);
    usageLabels_[i]->setObjectName(usageNames[i]);
    usageLabels_[i]->setFont(QFont("Arial", 8));
    usageLabels_[i]->setGeometry(400, 18 + static_cast<int>(i) * 15, 440, 15);
  }
  playoffUsage_ = new QLabel(" Playoffs ", usageFrame_);
  playoffUsage_->setObjectName("PlayoffUsageLabel");
  playoffUsage_->setGeometry(400, 78, 80, 15);
  playoffUsage_->hide();
  photoBox_ = new QFrame(this);
  photoBox_->setObjectName("PlayerPhotoBox");
  photoBox_->hide();
  for (std::size_t i = 0; i < stripImages_.size(); ++i) {
    // Object names count from 1 while the arrays count from 0: `stripImages_[0]` is
    // "PlayerImage1".
    stripImages_[i] = PhotoLabel(photoBox_, QString("PlayerImage%1").arg(i + 1));
    stripImages_[i]->setFrameShape(QFrame::NoFrame);
    stripLabels_[i] = new QLabel(photoBox_);
    stripLabels_[i]->setObjectName(QString("PlayerImageLabel%1").arg(i + 1));
    stripLabels_[i]->setAlignment(Qt::AlignCenter);
    stripLabels_[i]->setFont(QFont("Arial", 7));
    stripLabels_[i]->setAutoFillBackground(true);
  }

  // The manager tab set: its charts, lineup card, lists and calendar.
  managerTabs_ = new QTabWidget(this);
  managerTabs_->setObjectName("SSTab2");
  BuildManagerPages();

  // Sized by the screen: 0.95 of its height on a screen of ordinary proportions.
  const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                     : QRect(0, 0, 1280, 800);
  // On a screen 1800 by 1000 the ratio 1.8 gives share 0.95, so a height of 950 and a width of
  // 1548. At 2560 by 1080 the ratio is above 2.1, the share drops to 0.8 and the window becomes
  // 1408 by 864. The width also stays at least 10 pixels below the screen's.
  const double share = screen.width() > 2.1 * screen.height() ? 0.8 : 0.95;
  const int height = std::min(static_cast<int>(screen.height() * share), screen.height());
  const int width = std::min(static_cast<int>(height * 1.63), screen.width() - 10);
  resize(width, height);

  // The load: the position filter, the statistics choice and the last tab.
  positionList_->addItem("All");
  // "All" takes index 0, so the list index equals the position number and `ShowRosterGrid` passes
  // it on unchanged as the filter. A position missing from the table is listed by its number,
  // which keeps the indexes aligned.
  for (int pos = 1; pos <= 9; ++pos) positionList_->addItem(Shown(p_.settings->tables.PositionAbbreviations.size() > static_cast<std::size_t>(pos) ? p_.settings->tables.PositionAbbreviations[static_cast<std::size_t>(pos)] : std::to_string(pos)));
  int choice = p_.settings->record.Get(setting::RosterStatsChoice);
  // A stored value other than 1 or 2, such as 0 when nothing was ever chosen, becomes 1 and is
  // saved. Without this `choice - 1` could give an index outside the list.
  if (choice != 1 && choice != 2) {
    choice = 1;
    p_.settings->record.Set(setting::RosterStatsChoice, 1);
    SaveSetupFile(p_);
  }
  zlist_->setCurrentIndex(choice - 1);
  p_.calendar->DisplayMonth = 4;
  p_.calendar->DisplayDay = 1;
  const int lastTab = p_.settings->record.Get(setting::RosterLastTab);
  // A stored tab beyond the last one falls back to the first. Selecting a tab in code fills
  // nothing here, because the window listens to `tabBarClicked` and not to `currentChanged`.
  tabs_->setCurrentIndex(lastTab < kRosterTabCount ? lastTab : 0);
  InstallTeamPieces();
  screen_.RosterScreenLoading = 0;
  // No pointers are kept to these four. `LayOut` and `Activate` find them by type among the
  // dialog's direct children, so each must stay a direct child of this window.
  new LineupCardControls(p_, this);
  new ManagerTabControls(p_, this);
  new RosterManagerMenus(p_, this);
  new OpponentPanel(p_, this);
  // A hidden window gets its resize event when it is shown, so the first layout is asked for here.
  // It comes last so that the four controls just created are laid out as well.
  LayOut();
}

namespace {

// The team in the screen's working slot.
int ShownTeam(const WorkingSet& w) { return w.SlotTeamNumber[static_cast<std::size_t>(std::clamp(w.TeamSlot, 0, kSlotCount))]; }

}  // namespace

// When the base class takes the window down, this class's `hideEvent` override can no longer be
// called. A window destroyed while visible therefore clears the team here.
RosterWindow::~RosterWindow() {
  if (isVisible()) p_.calendar->RosterScreenTeam = 0;
}

// Runs on every showing, including when a minimised window is restored, so the contents are
// brought up to date each time the window comes back.
void RosterWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
}

void RosterWindow::hideEvent(QHideEvent* e) {
  QDialog::hideEvent(e);
  // A spontaneous hide comes from the window system, for example on minimising. The roster then
  // still counts as open and its team stays recorded.
  if (!e->spontaneous()) p_.calendar->RosterScreenTeam = 0;
}

void RosterWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  LayOut();
}

// All positions are pixels worked out from the window's size. With a height of 950 the tabs start
// at 130 and the grid at 156; the grid area is 55 percent of the remaining 794, so 436, and the
// manager tabs start at 600 with a height of 342.
void RosterWindow::LayOut() {
  const int w = width(), h = height();
  menuBar_->setGeometry(0, 0, w, kMenuHeight);
  const int top = kMenuHeight + 6;
  teamList_->setGeometry(10, top, 200, 24);
  teamLabel_->setGeometry(220, top - 2, 420, 30);
  teamLabel2_->setGeometry(220, top + 28, 420, 18);
  todaysDate_->setGeometry(650, top, 260, 24);
  gameDate_->setGeometry(650, top + 26, 260, 20);
  zlist_->setGeometry(w - 330, top, 130, 24);
  positionList_->setGeometry(w - 190, top, 80, 24);
  photosCheck_->setGeometry(w - 100, top, 90, 24);
  displayCheck_->setGeometry(w - 170, top + 28, 160, 22);
  countLabel_->setGeometry(w - 560, top + 28, 385, 22);
  opponentReady_->setGeometry(w - 330, top + 62, 210, 22);
  const int tabsTop = top + 54 + 46;  // the team header's picture row between
  tabs_->setGeometry(10, tabsTop, w - 20, 26);
  const int gridTop = tabsTop + 26;
  const int gridHeight = static_cast<int>((h - gridTop) * 0.55);
  // The strip under the grid is cut out of the grid's own height, and the usage frame wins over
  // the photos. A grid area of 436 leaves the grid 336 above the usage frame, 340 above the photo
  // strip, or all 436 when neither is visible. A change in their visibility therefore needs a new
  // layout.
  const int under = usageFrame_->isVisible() ? 100 : photoBox_->isVisible() ? 96 : 0;
  grid_->setGeometry(10, gridTop, w - 20, gridHeight - under);
  usageFrame_->setGeometry(10, gridTop + gridHeight - under + 4, w - 20, under - 4);
  photoBox_->setGeometry(10, gridTop + gridHeight - under + 2, w - 20, under - 2);
  boxList_->setGeometry(10, gridTop, w - 20, gridHeight);
  const int third = (w - 40) / 3;
  for (std::size_t i = 0; i < 3; ++i)
    teamGrids_[i]->setGeometry(10 + static_cast<int>(i) * (third + 10), gridTop, third, gridHeight);
  LayOutTeamPieces(top + 52, gridTop, gridHeight);
  const int managerTop = gridTop + gridHeight + 8;
  managerTabs_->setGeometry(10, managerTop, w - 20, h - managerTop - 8);
  // The page size is worked out from the window, less the tab bar's height and the margins, so
  // pages that are not in front are placed by the same numbers.
  LayOutManagerPages(w - 24, h - managerTop - 8 - managerTabs_->tabBar()->sizeHint().height() - 6);
  // The four lookups allow for a missing control, so a layout that runs before the controls exist
  // passes over them.
  if (auto* card = findChild<LineupCardControls*>(QString(), Qt::FindDirectChildrenOnly)) card->LayOut();
  if (auto* manager = findChild<ManagerTabControls*>(QString(), Qt::FindDirectChildrenOnly)) manager->LayOut();
  if (auto* menus = findChild<RosterManagerMenus*>(QString(), Qt::FindDirectChildrenOnly)) menus->LayOut();
  if (auto* opponent = findChild<OpponentPanel*>(QString(), Qt::FindDirectChildrenOnly)) opponent->LayOut();
}

// Brings the whole window into line with the program's state. The order is deliberate: settings
// are loaded before anything reads them, the date is settled before tab and captions are filled,
// and the helper controls are told last, when team, date and grid are in place.
void RosterWindow::Activate() {
  WorkingSet& w = *p_.working;
  const bool inGame = p_.session.GameInProgress == "Y";
  // The screen is drawn whole from here on, whoever held its redraws back.
  p_.calendar->RosterRedrawSuppressed = 0;
  // Records which team the roster screen shows while it is open; hiding or destroying the window
  // sets it back to 0.
  p_.calendar->RosterScreenTeam = ShownTeam(w);
  if (!inGame) ResetDate(p_, screen_);
  // Whatever happened while the window was away, the opponents' files are read anew.
  DropOpponentLineups(screen_);
  // For slot 3 the work ends here: redraws are allowed again and the opponents' lineups dropped,
  // but header, date, lists and grid keep what they had.
  if (w.TeamSlot == 3) return;
  p_.session.AutoPlayRunning = "N";
  // A one-time request: the flag is cleared before the redraw, so the next activation does the
  // full work again. Here the grid, and the charts drawn with it, are refreshed without touching
  // date, settings or team list.
  if (screen_.RosterReturnQuickRefresh == 1) {
    screen_.RosterReturnQuickRefresh = 0;
    ShowRosterGrid();
    return;
  }
  calendar_->setEnabled(!inGame);
  if (!OpponentReadyLabelKept(p_)) opponentReady_->hide();
  FillSavedLineups();
  SetRosterLimitForDate(p_);
  // The comma makes both fills one statement under the `if`. During a game neither side's codes
  // are cleared.
  if (!inGame) p_.game->LineupSpotCode[1].fill(0), p_.game->LineupSpotCode[2].fill(0);
  screen_.GameQuitFlag = "N";
  p_.session.QuitGameFromRoster = "N";
  // Loads the stored settings over those in memory. A handler that changes a setting must save it
  // at once, as those in this window do, or the change is lost at the next activation.
  LoadSetupFile(p_);
  w.StatSet = 1;
  SetCommandStates();

  const int team = w.SlotTeamNumber[static_cast<std::size_t>(w.TeamSlot)];
  const TeamRecord& t = p_.directory->TeamTable[static_cast<std::size_t>(team)];
  ShowTeamHeader();
  // Lets go of the picked player. `RedrawManagerTab` sees the 0 and has the moves controls show
  // that nobody is picked.
  screen_.SelectedPlayerIndex = 0;
  {
    const CalendarDate today{calendar_->selectedDate().month(), calendar_->selectedDate().day()};
    const CalendarDate d = PickDisplayDate(p_, team, today);
    // Two guards are at work: the blocker keeps the calendar from reporting this change to
    // `DateChosen` as if the user had made it, and the flag keeps any call on the way from drawing
    // the grid. The flag must be 0 again before `FillTab`, or nothing is drawn.
    screen_.RosterScreenLoading = 1;
    QSignalBlocker block(calendar_);
    calendar_->setSelectedDate(QDate(RosterCalendarYear(t.TeamSeasonYear), d.month, d.day));
    UpdateCalendarDates(p_, screen_, team, d);
    screen_.RosterScreenLoading = 0;
  }
  FillTab();
  SetDateCaptions(false);
  FillTeamList();
  w.RosterIndex = 0;
  // `FillTab` draws the grid just for tabs whose content is the grid. This call comes after
  // `RosterIndex` is cleared and also serves the other tabs, whose manager charts are redrawn
  // through it.
  ShowRosterGrid();
  if (auto* card = findChild<LineupCardControls*>(QString(), Qt::FindDirectChildrenOnly)) card->Activated();
  if (auto* manager = findChild<ManagerTabControls*>(QString(), Qt::FindDirectChildrenOnly)) manager->Activated();
  if (auto* menus = findChild<RosterManagerMenus*>(QString(), Qt::FindDirectChildrenOnly)) menus->Activated();
  if (auto* opponent = findChild<OpponentPanel*>(QString(), Qt::FindDirectChildrenOnly)) opponent->Activated();
}

// Loads nothing itself: the caller must already have put the new team in the working slot.
// Compared with `TeamChosen` it keeps the calendar's date and refreshes what depends on the team.
void RosterWindow::ShowSwitchedTeam() {
  const WorkingSet& w = *p_.working;
  p_.calendar->RosterScreenTeam = ShownTeam(w);
  ShowTeamHeader();
  SetCommandStates();
  FillTab();
  // The date is the calendar's, whatever the date captions showed before.
  p_.calendar->DisplayMonth = calendar_->selectedDate().month();
  p_.calendar->DisplayDay = calendar_->selectedDate().day();
  SetDateCaptions(false);
  ShowRosterGrid();
}

void RosterWindow::FillSavedLineups() {
  WorkingSet& w = *p_.working;
  const int team = w.SlotTeamNumber[static_cast<std::size_t>(w.TeamSlot)];
  // An empty slot has no manager record to index, so the two lists are left as they are.
  if (!IsTeamNumber(team)) return;
  ManagerRecord& m = p_.directory->ManagerTable[static_cast<std::size_t>(team)];
  ManagerLineupRecord& plan = p_.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
  // The depth is counted from the working slot, so the team has to be loaded before the lists are
  // built.
  const PositionDepth depth = CountPositionDepth(p_, w.TeamSlot);
  const SavedLineupLists lists = BuildSavedLineupLists(plan.SavedLineupNames, m.NextLineupVsLeft, m.NextLineupVsRight,
                                                       p_.session.InternetClientFlag == "Y", depth.LineupSpotsFilled);
  saveLineupList_->clear();
  for (const std::string& s : lists.saveList) saveLineupList_->addItem(Shown(s));
  loadLineupList_->clear();
  for (const std::string& s : lists.loadList) loadLineupList_->addItem(Shown(s));
}

void RosterWindow::SetCommandStates() {
  const CommandStateInputs in = CommandStateOf(p_, p_.working->TeamSlot);
  // The date buttons follow the table; their work belongs to the daily lineups.
  if (auto on = CommandEnabled(RosterCommand::DisplayAllPlayers, in)) displayCheck_->setEnabled(*on);
  (void)CommandEnabled(RosterCommand::LoadDate, in);
  moves_->SetCommandStates();
}

// Reads the date from the calendar state, not from the calendar widget, so callers must have
// updated `DisplayMonth` and `DisplayDay` first. `switched` is handed on to the label and date
// texts; `TeamChosen` is the caller here that passes true.
void RosterWindow::SetDateCaptions(bool switched) {
  const int month = p_.calendar->DisplayMonth, day = p_.calendar->DisplayDay;
  const std::string date = RosterDateText(p_, month, day);
  dailyLineupsDate_->setText(Shown(date));
  loadDate_->setText(Shown("Load Lineup For " + date));
  saveDate_->setText(Shown("Save Lineup For " + date));
  gameDate_->hide();
  WorkingSet& w = *p_.working;
  const int team = w.SlotTeamNumber[static_cast<std::size_t>(w.TeamSlot)];
  const DayLabel label = TodaysDateLabel(p_, team, month, day, p_.session.GameInProgress == "Y",
                                         p_.game->CurrentGameOfDay, switched);
  // A label without a caption of its own shows the plain date, with a blank on each side as
  // padding. The colours come from the label in both cases.
  todaysDate_->setText(Shown(label.caption.empty() ? " " + RosterDateText(p_, month, day, switched) + " " : label.caption));
  Colour(todaysDate_, label.fore, label.back);
}

void RosterWindow::FillTeamList() {
  const TeamListEntries entries = TeamListOf(p_);
  // Kept in the same order as the names in the list, because `TeamChosen` uses the chosen row as
  // an index into it. The two must be refilled together.
  screen_.TeamListTeams = entries.teams;
  QSignalBlocker block(teamList_);
  teamList_->clear();
  for (const std::string& n : entries.names) teamList_->addItem(Shown(n));
  const bool inGame = p_.session.GameInProgress == "Y";
  teamList_->setEnabled(!inGame);
  teamList_->setVisible(!inGame);
  const auto found = std::find(entries.teams.begin(), entries.teams.end(), p_.working->CurrentTeam);
  // If the current team is not among the entries the list shows no selection (-1) rather than the
  // wrong team.
  teamList_->setCurrentIndex(found == entries.teams.end() ? -1 : static_cast<int>(found - entries.teams.begin()));
}

// Works from the tab bar's current index, so that must be set before the call. What the tab shows
// is looked up by its caption, not its number, so a changed caption changes the lookup.
void RosterWindow::FillTab() {
  const int tab = tabs_->currentIndex();
  {
    // The box says what the strip follows: the setting, whichever page is up.
    QSignalBlocker block(photosCheck_);
    photosCheck_->setChecked(p_.settings->record.Get(setting::RosterPhotosSetting) == 1);
  }
  const RosterTabContent c = RosterTabContentOf(tabs_->tabText(tab).toStdString());
  // Some tabs leave the visible widgets as they are; for them the hiding of the strip further down
  // is skipped as well.
  if (!c.visibilityUnchanged) {
    grid_->setVisible(c.gridShown);
    zlist_->setVisible(c.gridShown);
    boxList_->setVisible(c.boxListShown);
    for (QTableView* g : teamGrids_) g->setVisible(c.teamGridsShown);
  }
  if (c.fill == RosterTabFill::Box) {
    // Handed the daily starters grid kept from the last chart drawing, which is one reason
    // `charted_` outlives `RedrawManagerTab`.
    const TeamGamesList games = DisplayGames(p_, &charted_.DailyStartGrid, &screen_.TeamGames);
    if (auto* header = findChild<QLabel*>("HeaderLabel", Qt::FindDirectChildrenOnly)) header->setText(Shown(games.header));
    boxList_->clear();
    for (const std::string& line : games.lines) boxList_->addItem(Shown(line));
    // Kept beside the lines of the list and replaced together with them, so the two always
    // describe the same games.
    boxGames_ = games.resultIndex;
  }
  if (c.fill == RosterTabFill::Grid) ShowRosterGrid();
  // The photo strip and the usage frame belong to the roster grid: a page without
  // the grid shows neither, rather than keeping them over its own list.
  if (!c.visibilityUnchanged && !c.gridShown && (photoBox_->isVisible() || usageFrame_->isVisible())) {
    // The hidden strip had taken its height from the grid area, so a new layout follows to give it
    // back.
    photoBox_->hide();
    usageFrame_->hide();
    LayOut();
  }
  FillTeamPages(static_cast<int>(c.fill));
  if (auto* manager = findChild<ManagerTabControls*>(QString(), Qt::FindDirectChildrenOnly)) manager->ShowManagerPage();
}

void RosterWindow::SelectTab(int tab) {
  if (screen_.GameQuitFlag == "Y" && isVisible()) hide();
  // Saved before the tab is filled, so the window opens on this tab next time.
  p_.settings->record.Set(setting::RosterLastTab, static_cast<std::uint8_t>(tab));
  SaveSetupFile(p_);
  {
    QSignalBlocker block(tabs_);
    // Must come before `FillTab`, which reads the current index. Setting it here also makes the
    // method work for a caller that did not click the tab bar.
    tabs_->setCurrentIndex(tab);
  }
  FillTab();
  p_.working->RosterIndex = 0;
  screen_.SelectedPlayerIndex = 0;
}

// Changes the team outside a game. The old team is saved first, then slot 1 is pointed at the new
// team and loaded, and after that the parts that read the slot are refilled.
void RosterWindow::TeamChosen(int entry) {
  if (p_.session.GameInProgress == "Y") return;
  if (entry < 0 || entry >= static_cast<int>(screen_.TeamListTeams.size())) return;
  WorkingSet& w = *p_.working;
  // Has to come before `CurrentTeam` and slot 1 are overwritten, while they still name the team
  // whose changes are to be kept.
  SaveTeam(p_);
  DropOpponentLineups(screen_);
  w.CurrentTeam = screen_.TeamListTeams[static_cast<std::size_t>(entry)];
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = w.CurrentTeam;
  LoadTeam(p_);
  // Clears the position and batting order tables for every side, so no entry of the previous
  // team's lineup stays behind for the new roster.
  for (auto* table : {&p_.game->PlayerAtPosition, &p_.game->BattingOrderPosition, &p_.game->BattingOrder})
    for (auto& side : *table) side.fill(0);
  const TeamRecord& t = p_.directory->TeamTable[static_cast<std::size_t>(w.CurrentTeam)];
  ShowTeamHeader();
  const int current = calendar_->selectedDate().day();
  const CalendarDate d = PickDisplayDate(p_, w.CurrentTeam, {calendar_->selectedDate().month(), current});
  {
    screen_.RosterScreenLoading = 1;
    QSignalBlocker block(calendar_);
    // A day the target month lacks is set before the month, so no impossible date passes.
    const int year = RosterCalendarYear(t.TeamSeasonYear);
    // Day 28 exists in every month, so the step in between is valid whatever month the calendar
    // shows. With May 31 shown and June 30 wanted, the calendar goes to May 28 and then to June
    // 30.
    if (CalendarStepsDayFirst(current, d.month))
      calendar_->setSelectedDate(QDate(year, calendar_->selectedDate().month(), std::min(d.day, 28)));
    calendar_->setSelectedDate(QDate(year, d.month, d.day));
    UpdateCalendarDates(p_, screen_, w.CurrentTeam, d);
    screen_.RosterScreenLoading = 0;
  }
  FillSavedLineups();
  FillTab();
  SetDateCaptions(true);
  w.RosterIndex = 0;
  ShowRosterGrid();
}

// Both of the calendar's signals lead here, and one click can raise both; `selectionChange` tells
// them apart so that `CalendarEventTaken` can decide which one counts.
void RosterWindow::DateChosen(int month, int day, bool selectionChange) {
  // True when a visible top-level window is the player window, the statistics report or one that
  // holds the game canvas. The test goes by object name, so renaming those windows changes the
  // result.
  bool covered = false;
  for (QWidget* top : QApplication::topLevelWidgets())
    covered = covered || (top->isVisible() && (top->objectName() == "ZTPLAYER" || top->objectName() == "ZTSTATREPORT" ||
                                               top->findChild<QWidget*>("GameCanvas") != nullptr));
  if (!CalendarEventTaken(p_, {month, day}, selectionChange, isVisible(), covered)) return;
  const int team = p_.working->SlotTeamNumber[static_cast<std::size_t>(p_.working->TeamSlot)];
  // The calendar only reports the click: the date it stands for is the engine's.
  const CalendarDate d = CalendarClickDate(p_.calendar->DisplayMonth, {month, day});
  // The date that counts can differ from the one clicked. The calendar is then moved to it with
  // its signals blocked, as the move would otherwise call this method again.
  if (d.month != month || d.day != day) {
    QSignalBlocker block(calendar_);
    calendar_->setSelectedDate(QDate(calendar_->selectedDate().year(), d.month, d.day));
  }
  // Captions and grid are redrawn when the update returns true; otherwise they stay as they are.
  if (UpdateCalendarDates(p_, screen_, team, d)) {
    SetDateCaptions(false);
    ShowRosterGrid();
    if (auto* picture = findChild<QWidget*>("DragPicture")) picture->hide();
  }
  // Moves the keyboard focus from the calendar to the lineup card, provided the card is on the
  // page in front.
  if (auto* card = findChild<QListWidget*>("LINEUPList"); card != nullptr && card->isVisible()) card->setFocus();
}

// Collects the choices from the widgets, builds the grid and shows it. The charts are redrawn
// before the test for a shown grid, so they follow on tabs without one too. A build that gives
// nothing leaves the view as it was.
void RosterWindow::ShowRosterGrid() {
  if (screen_.RosterScreenLoading == 1 || p_.calendar->RosterRedrawSuppressed == 1) return;
  RosterGridInputs in;
  in.tabIndex = tabs_->currentIndex();
  in.tabCaption = tabs_->tabText(in.tabIndex).toStdString();
  in.managerTabCaption = managerTabs_->tabText(managerTabs_->currentIndex()).toStdString();
  // Counts from 0 here, unlike the stored setting, which counts from 1. No selection (-1) counts
  // as the first entry.
  in.statsChoice = zlist_->currentIndex() < 0 ? 0 : zlist_->currentIndex();
  in.displayAll = displayCheck_->isChecked();
  in.positionFilter = positionList_->currentIndex() < 0 ? 0 : positionList_->currentIndex();
  // The widths are given for the design's font, whose digits are 6 pixels wide at
  // its 8.3 points; the grid's font scales them by its own digits.
  const double digit = QFontMetricsF(grid_->font()).horizontalAdvance(QStringLiteral("0000000000")) / 10.0;
  // Ten digits are measured and averaged, so rounding of a single digit matters less. Digits 9
  // pixels wide give 8.3 × 1.5 = 12.45; digits narrower than 6 leave the size at 8.3, so columns
  // never fall below the design's widths.
  in.fontSize = 8.3 * std::max(1.0, digit / 6.0);
  // 15 twips make one pixel at 96 dots per inch. A grid 1000 pixels wide gives 980 × 15 = 14700
  // twips, with 20 pixels left aside.
  in.gridWidth = std::max(1, grid_->width() - 20) * 15;
  last_ = BuildRosterGrid(p_, screen_, in);
  if (!last_.built) return;
  RedrawManagerTab();
  // The view can insist on replay statistics. The list is set to show that, but the stored setting
  // keeps the user's own choice.
  if (last_.replayForced) {
    QSignalBlocker block(zlist_);
    zlist_->setCurrentIndex(1);
  }
  if (!last_.gridShown) {
    grid_->hide();
    return;
  }
  // The view gets a changed copy. `last_.grid` stays as built, because printing and the photo
  // strip read it later.
  TextGrid g = last_.grid;
  // The headings stand in the view's first row.
  g.SetRowHidden(0, false);
  g.fixedForeColor = headingFore_;
  g.fixedBackColor = headingBack_;
  model_->Set(std::move(g));
  // Takes the grid back from the model, since `g` was moved into it and must not be read any more.
  ShowTextGridLayout(grid_, model_->Grid());
  ShowUnderGrid();
  ShowRosterGridTips(p_, p_.working->CurrentTeam, in.tabCaption);
}

namespace {

// The model is a child of its view and is destroyed with it. It is returned through `model`, so
// the caller can keep view and model under the same index.
QTableView* ChartView(QWidget* page, const char* name, TextGridModel*& model) {
  auto* view = new QTableView(page);
  view->setObjectName(name);
  model = new TextGridModel(view);
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(17);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setFont(QFont("Arial", 8));
  view->setStyleSheet("QTableView::item { padding: 0px 1px; }");
  view->setTextElideMode(Qt::ElideNone);
  // The columns share the view's width: no sideways scrolling.
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return view;
}

QListWidget* LineList(QWidget* page, const char* name) {
  auto* list = new QListWidget(page);
  list->setObjectName(name);
  // A font of fixed width, so columns padded with blanks inside the lines stand straight.
  QFont mono("Monospace", 8);
  mono.setStyleHint(QFont::TypeWriter);
  list->setFont(mono);
  return list;
}

QLabel* PhotoLabel(QWidget* page, const QString& name) {
  auto* image = new QLabel(page);
  image->setObjectName(name);
  image->setAlignment(Qt::AlignCenter);
  image->setFrameShape(QFrame::Box);
  return image;
}

// Surplus rows are removed from the end, rows that differ are rewritten and missing ones are
// added. `takeItem` hands the item over to the caller, hence the `delete`.
void SetLines(QListWidget* list, const std::vector<std::string>& lines) {
  // The rows are rewritten where they are, so a redraw keeps the list's scroll.
  while (list->count() > static_cast<int>(lines.size())) delete list->takeItem(list->count() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QString text = Shown(lines[i]);
    if (static_cast<int>(i) < list->count()) {
      if (list->item(static_cast<int>(i))->text() != text) list->item(static_cast<int>(i))->setText(text);
    } else {
      list->addItem(text);
    }
  }
}

void Colour(QLabel* label, std::int32_t fore, std::int32_t back) {
  // A team without colours of its own (both the same) reads black on white.
  if (fore == back) {
    fore = 0x000000;
    back = 0xFFFFFF;
  }
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, ToQColor(back));
  pal.setColor(QPalette::WindowText, ToQColor(fore));
  // A label does not paint its window colour by itself; without this the background set above
  // would not show.
  label->setAutoFillBackground(true);
  label->setPalette(pal);
}

// The twips of a chart's inner width, a vertical scroll bar's room left aside.
int Twips(const QTableView* view) { return std::max(1, view->width() - 2 * view->frameWidth() - 18) * 15; }

}  // namespace

void RosterWindow::BuildManagerPages() {
  const char* captions[] = {"Lineup", "Rotation", "Bullpen", "Pos Depth", "Daily Starters", "Daily Lineups"};
  // A page is created without a parent; `addTab` takes it over. The captions are compared as text
  // when the daily-lineup frame is shown and are passed to the grid's build, so a new wording must
  // be carried there too.
  for (std::size_t i = 0; i < managerPages_.size(); ++i) {
    managerPages_[i] = new QWidget;
    managerTabs_->addTab(managerPages_[i], captions[i]);
  }
  QWidget* lineupPage = managerPages_[0];
  lineupList_ = LineList(lineupPage, "LINEUPList");
  positionPick_ = LineList(lineupPage, "POSITIONList");
  lineupValue_ = new QLabel("RC/27", lineupPage);
  lineupValue_->setObjectName("LineupValueLabel");
  oppPitcher_ = new QLabel(lineupPage);
  oppPitcher_->setObjectName("OppPitcherLabel");
  saveLineupList_ = new QListWidget(lineupPage);
  saveLineupList_->setObjectName("SAVELINEUPList");
  loadLineupList_ = new QListWidget(lineupPage);
  loadLineupList_->setObjectName("LOADLINEUPList");
  calendar_ = new QCalendarWidget(lineupPage);
  calendar_->setObjectName("MonthView");
  calendar_->setGridVisible(true);
  // Every season the program plays, the nineteenth century's too.
  calendar_->setMinimumDate(QDate(1800, 1, 1));
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) { DateChosen(d.month(), d.day()); });
  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
    DateChosen(calendar_->selectedDate().month(), calendar_->selectedDate().day(), true);
  });
  dailyLineups_ = new QFrame(lineupPage);
  dailyLineups_->setObjectName("DailyLineupsFrame");
  dailyLineups_->setFrameShape(QFrame::StyledPanel);
  dailyLineupsDate_ = new QLabel(dailyLineups_);
  loadDate_ = new QPushButton(dailyLineups_);
  loadDate_->setObjectName("LoadDateCommand");
  loadDate_->setEnabled(false);
  saveDate_ = new QPushButton(dailyLineups_);
  saveDate_->setObjectName("SaveDateCommand");
  saveDate_->setEnabled(false);
  // The daily-lineup frame belongs to the lineup pages.
  connect(managerTabs_, &QTabWidget::currentChanged, this, [this](int i) {
    const QString c = managerTabs_->tabText(i);
    dailyLineups_->setVisible(c == "Lineup" || c == "Daily Lineups" || c == "Daily Starters");
  });

  // The place in this list is the chart's number, which `owners`, `LayOutManagerPages` and
  // `RedrawManagerTab` use as a bare index. Charts 0 to 4 stand on the bullpen page, 5 on position
  // depth, 6 and 7 on rotation and 8 on daily starters. A change of order must be made in all of
  // them.
  const char* names[kCharts] = {"PitcherXChoiceGrid", "MiscGrid",     "CloserGrid", "SetupGrid",     "PinchGrid",
                                "DepthGrid",          "RotationGrid", "SpotGrid",   "DailyStartGrid"};
  QWidget* owners[kCharts] = {managerPages_[2], managerPages_[2], managerPages_[2], managerPages_[2], managerPages_[2],
                              managerPages_[3], managerPages_[1], managerPages_[1], managerPages_[4]};
  for (int i = 0; i < kCharts; ++i) charts_[static_cast<std::size_t>(i)] = ChartView(owners[i], names[i], chartModels_[static_cast<std::size_t>(i)]);
  // Starters are numbered from 1 and entry 0 of the array stays unused, matching `rotationPhotos`.
  // The two depth photos below are numbered the same way.
  for (int k = 1; k <= 7; ++k) starterImages_[static_cast<std::size_t>(k)] = PhotoLabel(managerPages_[1], QString("StarterImage%1").arg(k));
  for (int k = 1; k <= 2; ++k) depthImages_[static_cast<std::size_t>(k)] = PhotoLabel(managerPages_[3], QString("DepthChartImage%1").arg(k));

  scoreList_ = new QComboBox(managerPages_[2]);
  scoreList_->setObjectName("ScoreList");
  for (const char* c : kScoreSituations) scoreList_->addItem(c);
  inningList_ = new QComboBox(managerPages_[2]);
  inningList_->setObjectName("InningList");
  for (const char* c : kInningGroups) inningList_->addItem(c);
  depthList_ = new QComboBox(managerPages_[3]);
  depthList_->setObjectName("DepthList");
  // The list starts at position 2, so its index is the position less 2: index 0 is position 2 and
  // index 8 is position 10. The chart inputs carry the index, not the position.
  for (int pos = 2; pos <= 10; ++pos) depthList_->addItem(Shown(std::string(TableText(p_.settings->tables.PositionAbbreviations, pos))));
  onlyPosition_ = new QCheckBox(managerPages_[3]);
  onlyPosition_->setObjectName("DisplayOnlyPositionCheck");

  dailyGameList_ = LineList(managerPages_[5], "DailyLineupGameList");
  dailyLineupList_ = LineList(managerPages_[5], "DailyLineupList");
  dailyPositionList_ = LineList(managerPages_[5], "DailyPositionList");
  presetLineupList_ = LineList(managerPages_[5], "PresetLineupList");
  presetPositionList_ = LineList(managerPages_[5], "PreSetPositionList");
  dailyLineupsTeam_ = new QLabel(managerPages_[5]);
  dailyLineupsTeam_->setObjectName("DailyLineupsTeamLabel");
  presetLineupsTeam_ = new QLabel(managerPages_[5]);
  presetLineupsTeam_->setObjectName("PresetLineupsTeamLabel");
  PrepareGenericFigures();
}

// Places the widgets of every manager page for a page of `w` by `h` pixels, whichever page is in
// front. `body` is kept at 60 or more, so a very low window does not give negative heights.
void RosterWindow::LayOutManagerPages(int w, int h) {
  const int x = 6, top = 6;
  const int body = std::max(60, h - 2 * top);
  // Lineup: the card with its labels, the position list, the saved lineups, the
  // daily-lineup frame and the calendar.
  lineupList_->setGeometry(x, top, 330, body - 46);
  lineupValue_->setGeometry(x, top + body - 42, 330, 20);
  oppPitcher_->setGeometry(x, top + body - 20, 330, 20);
  positionPick_->setGeometry(x + 336, top, 46, body);
  saveLineupList_->setGeometry(x + 388, top, 170, body);
  loadLineupList_->setGeometry(x + 564, top, 190, body);
  dailyLineups_->setGeometry(x + 760, top, 200, std::min(body, 100));
  dailyLineupsDate_->setGeometry(6, 4, 188, 20);
  loadDate_->setGeometry(6, 28, 188, 26);
  saveDate_->setGeometry(6, 58, 188, 26);
  // Takes the width that is left: with `w` 1200 it starts at 972 and is 222 wide, ending 6 pixels
  // before the edge. It does not shrink below 120, so in a narrow window it runs past the edge.
  calendar_->setGeometry(x + 966, top, std::max(120, w - x - 972), body);
  // Rotation: the two grids and the seven starters' photos.
  const int rotationWidth = 330;
  // Seven rows of the 17 pixels that `ChartView` sets, and 4 more for the frame. A new row height
  // there has to be followed in the heights worked out here.
  charts_[6]->setGeometry(x, top, rotationWidth, 7 * 17 + 4);
  charts_[7]->setGeometry(x + rotationWidth + 8, top, rotationWidth, 7 * 17 + 4);
  const int photoLeft = x + 2 * rotationWidth + 20;
  // Shares the remaining width among seven photos with gaps of 6, between 30 and 70 pixels each.
  // With `w` 1200, `photoLeft` is 686 and 508 pixels remain: 72 for each place, so a photo 66 wide
  // and 99 high.
  const int photoWidth = std::max(30, std::min(70, (w - photoLeft - 6) / 7 - 6));
  for (int k = 1; k <= 7; ++k)
    starterImages_[static_cast<std::size_t>(k)]->setGeometry(photoLeft + (k - 1) * (photoWidth + 6), top, photoWidth,
                                                              static_cast<int>(photoWidth * 1.5));
  // Bullpen: long relief and closers, set-up men and the preferred relievers, pinch hitters.
  const int reliefWidth = 320, reliefHeight = std::min(6 * 17 + 4, body / 2 - 3);
  charts_[1]->setGeometry(x, top, reliefWidth, reliefHeight);
  charts_[2]->setGeometry(x, top + reliefHeight + 6, reliefWidth, reliefHeight);
  charts_[3]->setGeometry(x + reliefWidth + 8, top, reliefWidth, reliefHeight);
  scoreList_->setGeometry(x + reliefWidth + 8, top + reliefHeight + 6, 130, 22);
  inningList_->setGeometry(x + reliefWidth + 144, top + reliefHeight + 6, 176, 22);
  charts_[0]->setGeometry(x + reliefWidth + 8, top + reliefHeight + 32, reliefWidth, 3 * 17 + 4);
  charts_[4]->setGeometry(x + 2 * reliefWidth + 16, top, std::min(380, w - 2 * reliefWidth - 28), body);
  // Position depth: the position, the chart and its two starters' photos.
  depthList_->setGeometry(x, top, 70, 22);
  onlyPosition_->setGeometry(x + 80, top, 200, 22);
  charts_[5]->setGeometry(x, top + 28, 560, std::min(8 * 17 + 4, body - 28));
  for (int k = 1; k <= 2; ++k)
    depthImages_[static_cast<std::size_t>(k)]->setGeometry(x + 570 + (k - 1) * 110, top, 100, std::min(140, body));
  // Daily starters and daily lineups.
  charts_[8]->setGeometry(x, top, std::min(620, w - 12), body);
  // The two lineup lists stand under their team labels.
  const int labelled = top + 22, listBody = std::max(40, body - 22);
  dailyGameList_->setGeometry(x, top, 220, body);
  dailyLineupsTeam_->setGeometry(x + 226, top, 382, 20);
  dailyLineupList_->setGeometry(x + 226, labelled, 330, listBody);
  dailyPositionList_->setGeometry(x + 562, labelled, 46, listBody);
  presetLineupsTeam_->setGeometry(x + 614, top, 352, 20);
  presetLineupList_->setGeometry(x + 614, labelled, 300, listBody);
  presetPositionList_->setGeometry(x + 920, labelled, 46, listBody);
}

void RosterWindow::ShowChart(int chart, const TextGrid& grid) {
  // The caller's grid may be part of `charted_`, so the heading colours are set on a copy.
  TextGrid g = grid;
  g.fixedForeColor = 0xFFFFFF;
  g.fixedBackColor = 0x5A3214;
  chartModels_[static_cast<std::size_t>(chart)]->Set(std::move(g));
  ShowTextGridLayout(charts_[static_cast<std::size_t>(chart)], chartModels_[static_cast<std::size_t>(chart)]->Grid());
}

// The label must already have its final size, because the picture is scaled to it. The tip is set
// and the old picture cleared before the test for roster index 0, so an empty place does not keep
// the previous player's photo.
void RosterWindow::ShowPhoto(QLabel* image, const PlayerPhotoShown& photo, const std::string& tip) {
  image->setToolTip(Shown(tip));
  image->clear();
  if (photo.rosterIndex == 0) return;
  QPixmap picture;
  if (!photo.file.empty()) {
    const QString path = QString::fromStdString(photo.file.string());
    const QDateTime time = QFileInfo(path).lastModified();
    auto kept = photoCache_.find(path);
    // The cache goes by path and time of last change: a photo replaced on disk is read again at
    // the next redraw, while an unchanged one is not. A file that could not be read is kept as an
    // empty picture, and the generic figure takes its place below.
    if (kept == photoCache_.end() || kept->second.first != time) {
      QPixmap read(path);
      kept = photoCache_.insert_or_assign(path, std::make_pair(time, read)).first;
    }
    picture = kept->second.second;
  }
  if (picture.isNull()) picture = QPixmap::fromImage(GenericFigure(GenericRoleName(photo.generic.role), photo.generic.mirrored));
  // Two pixels smaller each way, leaving room for the frame; a strip label 46 wide gets a picture
  // at most 44 wide. The proportions are kept, so one side may end up smaller.
  image->setPixmap(picture.scaled(image->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void RosterWindow::ShowUnderGrid() {
  const bool usage = last_.usageFrameShown;
  const int tab = tabs_->currentIndex();
  const int places = PhotoStripSlots(photoBox_->width() > 0 ? photoBox_->width() : width() - 20, 60, 4);
  const PhotoStrip strip = BuildPhotoStrip(p_, last_.grid, tab, places);
  // Compared before the visibility is changed, as afterwards there would be no difference left to
  // see. `LayOut` in turn has to run after the change, because it reads which strip is visible.
  const bool layoutChanged = usage != usageFrame_->isVisible() || (strip.visible && !usage) != photoBox_->isVisible();
  usageFrame_->setVisible(usage);
  photoBox_->setVisible(strip.visible && !usage);
  if (layoutChanged) LayOut();
  for (std::size_t i = 0; i < 4; ++i) usageLabels_[i]->setText(Shown(last_.usageLabels[i]));
  playoffUsage_->setVisible(last_.PlayoffGamesScheduled > 0);
  // Goes through every place, not just those with a photo, so places left over from a longer strip
  // are hidden.
  for (std::size_t i = 0; i < stripImages_.size(); ++i) {
    const bool shown = photoBox_->isVisible() && i < strip.photos.size();
    stripImages_[i]->setVisible(shown);
    stripLabels_[i]->setVisible(shown);
    if (!shown) continue;
    // Places follow each other every 66 pixels with labels 62 wide: the third starts at 136 and
    // ends at 198, the fourth at 202. In a box 94 high the image takes 2 to 64 and the label
    // starts at 66.
    const int left = 4 + static_cast<int>(i) * 66;
    stripLabels_[i]->setGeometry(left, photoBox_->height() - 28, 62, 26);
    stripImages_[i]->setGeometry(left + 8, 2, 46, photoBox_->height() - 32);
    QString text = Shown(strip.photos[i].label);
    // Line breaks in the label come as carriage returns, while Qt breaks lines at a newline.
    text.replace('\r', '\n');
    stripLabels_[i]->setText(text);
    Colour(stripLabels_[i], static_cast<std::int32_t>(headingFore_), static_cast<std::int32_t>(headingBack_));
    ShowPhoto(stripImages_[i], strip.photos[i].photo, "");
  }
  const PlayerCountText count = PlayerCountLabel(p_, p_.working->TeamSlot);
  countLabel_->setText(Shown(count.text));
  if (count.warning) Colour(countLabel_, 0xFFFFFF, 0x0000FF);
  else Colour(countLabel_, 0x000000, 0xFFFFFF);
}

// Redraws charts, daily lists and lineup card. Charts and card each report whether they were
// drawn; when one was not, its widgets and the kept copy stay as they were.
void RosterWindow::RedrawManagerTab() {
  // The charts' redraw lets the pick go: the window must not go on showing it.
  const auto showPick = qScopeGuard([this] {
    if (moves_ != nullptr && (screen_.SelectedPlayerIndex == 0 || p_.working->RosterIndex == 0)) moves_->ShowNoPick();
  });
  if (p_.calendar->RosterRedrawSuppressed == 1) return;
  DepthChartsInputs in;
  in.windowVisible = isVisible();
  in.depthListIndex = std::max(0, depthList_->currentIndex());
  in.pitcherGridWidth = Twips(charts_[1]);
  in.pinchGridWidth = Twips(charts_[4]);
  in.depthGridWidth = Twips(charts_[5]);
  in.rotationGridWidth = Twips(charts_[6]);
  in.choiceGridWidth = Twips(charts_[0]);
  in.teamGamesGridWidth = Twips(charts_[8]);
  DepthChartsDisplay d = ShowDepthCharts(p_, screen_, in);
  if (d.drawn) {
    charted_ = std::move(d);
    const DepthChartsDisplay& c = charted_;
    // In the order of the chart numbers. The last entry is empty and the loop stops before it,
    // because chart 8 is drawn further down and just when its own flag says so.
    const TextGrid* grids[kCharts] = {&c.PitcherXChoiceGrid, &c.MiscGrid,     &c.CloserGrid, &c.SetupGrid, &c.PinchGrid,
                                      &c.DepthGrid,          &c.RotationGrid, &c.SpotGrid,   nullptr};
    for (int i = 0; i < kCharts - 1; ++i) ShowChart(i, *grids[i]);
    // Replaces the chart 0 drawn in the loop with the one for the score situation and inning group
    // chosen, so this must come after the loop.
    ShowChart(0, ShowPitcherChoiceHeaders(p_, scoreList_->currentIndex(), inningList_->currentIndex(), in.choiceGridWidth));
    if (c.teamGamesDrawn) ShowChart(8, c.DailyStartGrid);
    if (c.gameListDrawn) {
      SetLines(dailyGameList_, c.gameListLines);
      // The lineup shown belonged to a game in the old list. It is filled again below if a daily
      // lineup's date is still set.
      dailyLineupList_->clear();
      dailyGameList_->setEnabled(c.gameListsEnabled);
      dailyLineupList_->setEnabled(c.gameListsEnabled);
    }
    onlyPosition_->setText(Shown(c.onlyPositionCaption));
    for (int k = 1; k <= 2; ++k)
      ShowPhoto(depthImages_[static_cast<std::size_t>(k)], c.depthPhotos[static_cast<std::size_t>(k)], "");
    for (int k = 1; k <= 7; ++k)
      ShowPhoto(starterImages_[static_cast<std::size_t>(k)], c.rotationPhotos[static_cast<std::size_t>(k)],
                c.rotationTips[static_cast<std::size_t>(k)]);
  }
  SetLines(presetLineupList_, ListPresetLineup(p_, screen_.PresetLineupNumber));
  if (screen_.DailyLineupMonth != 0) SetLines(dailyLineupList_, ListDailyStarters(p_, screen_));

  LineupCard card = ShowLineupCard(p_, screen_, isVisible(), 0);
  if (!card.drawn) return;
  card_ = std::move(card);
  {
    QSignalBlocker block(displayCheck_);
    displayCheck_->setChecked(card_.displayAll);
  }
  SetLines(lineupList_, card_.lines);
  // A negative row means that nothing is to be highlighted, and the list keeps its current row.
  if (card_.highlightRow >= 0) lineupList_->setCurrentRow(card_.highlightRow);
  for (QListWidget* list : {positionPick_, dailyPositionList_, presetPositionList_}) SetLines(list, card_.positionItems);
  lineupValue_->setText(Shown(card_.valueText));
  lineupValue_->setVisible(card_.valueVisible);
  Colour(lineupValue_, card_.valueFore, card_.valueBack);
  oppPitcher_->setText(Shown(card_.opponentText));
  oppPitcher_->setToolTip(Shown(card_.opponentTip));
  Colour(oppPitcher_, card_.opponentFore, card_.opponentBack);
}

// Raised above its sibling widgets so that none of them covers it. `Activate` hides it again
// unless `OpponentReadyLabelKept` says otherwise.
void RosterWindow::ShowOpponentReady() {
  opponentReady_->show();
  opponentReady_->raise();
}

// Changes text and tip but not the colours, and holds until `RedrawManagerTab` next draws a lineup
// card and writes the card's own opponent text.
void RosterWindow::ShowOpposingPitcher(const std::string& caption, const std::string& tip) {
  oppPitcher_->setText(Shown(caption));
  oppPitcher_->setToolTip(Shown(tip));
}

// The click goes in with the tab's number as well as the column; the grid is then built anew so
// that its effect shows.
void RosterWindow::HeadingClicked(int column) {
  ClickRosterHeading(p_, screen_, tabs_->currentIndex(), column);
  ShowRosterGrid();
}

void RosterWindow::SetTargets(MenuTargets targets) {
  // The parameter is moved from first, so the moves controls are given the member and not the
  // emptied parameter.
  targets_ = std::move(targets);
  moves_->SetTargets(targets_);
}

// A roster window that is already a child of `parent` is used again, with its widgets and photo
// cache; its contents are renewed by `showEvent`. Without a parent there is nothing to search and
// a new window is created. `exec` returns when the dialog is closed.
void OpenRosterWindow(Program& p, QWidget* parent, const MenuTargets& targets) {
  auto* window = parent != nullptr ? parent->findChild<RosterWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (window == nullptr) window = new RosterWindow(p, parent);
  window->SetTargets(targets);
  window->exec();
}

}  // namespace bb
