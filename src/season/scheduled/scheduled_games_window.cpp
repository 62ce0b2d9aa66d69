/*
 * Runs the scheduled-games dialog: it builds the calendar, game tiles, standings, leader tabs and
 * live panel, and plays the marked games from a zero-interval timer. The shown day lives in the
 * game state's ScheduleMonth and ScheduleDay; handlers change it or the schedule, and Redisplay
 * then asks for a fresh day model and paints the widgets from it. StartRun starts the timer, Tick
 * takes one step of the runner at a time and switches on its result, and a held game stops the
 * timer until a live panel button releases it. Activate must run before the dialog is executed, as
 * it fills the lists and settings that the handlers index into. A game to go on with on the game
 * screen is left in shownGame_, which OpenScheduledGamesWindow returns.
 */
#include "season/scheduled/scheduled_games_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QStyle>
#include <QFontMetrics>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "game/control/preference_handlers.h"
#include "platform/widgets/scroll_content_qt.h"
#include "game/generic_figures_qt.h"
#include "game/wmf_image_qt.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/colour_qt.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "season/scheduled/day_games.h"
#include "season/scheduled/pause_rules.h"
#include "season/scheduled/shown_date.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

// The standings layout is reckoned in twips while Qt places widgets in pixels. At 15 to the pixel,
// an upcoming list of 3000 twips is 200 pixels wide.
constexpr double kTwipsPerPixel = 15.0;

// Stored texts are in code page 1252 and may break lines with a bare carriage return; Qt wants
// Unicode and breaks at a newline.
QString Q(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)).replace('\r', '\n'); }

QString ColourStyle(std::int32_t fore, std::int32_t back) {
  return QString("color: rgb(%1,%2,%3); background-color: rgb(%4,%5,%6);")
      .arg(RedOf(fore)).arg(GreenOf(fore)).arg(BlueOf(fore))
      .arg(RedOf(back)).arg(GreenOf(back)).arg(BlueOf(back));
}

// The table must already have its four columns, since just the row count is set here. Fewer rows
// than before drop the surplus ones, and setItem deletes the item it replaces, so refilling leaks
// nothing.
void FillTable(QTableWidget* t, const std::vector<std::array<std::string, 4>>& rows, const std::array<std::string, 4>& header) {
  t->setRowCount(static_cast<int>(rows.size()));
  QStringList h;
  for (const std::string& c : header) h << Q(c);
  t->setHorizontalHeaderLabels(h);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < 4; ++c) t->setItem(r, c, new QTableWidgetItem(Q(rows[U(r)][U(c)])));
}

}  // namespace

// With an interval of 0 the timer fires whenever the event loop has nothing else waiting, so a run
// advances in small steps and the buttons still answer. BuildControls must come before BuildMenus,
// which hangs the menu bar on a layout that has to exist by then.
ScheduledGamesWindow::ScheduledGamesWindow(Program& p, ScheduledWindowOpeners openers, QWidget* parent)
    : QDialog(parent), p_(p), openers_(std::move(openers)) {
  setWindowTitle("Varnix! PC Baseball Scheduled Games");
  PrepareGenericFigures();
  timer_ = new QTimer(this);
  timer_->setInterval(0);
  connect(timer_, &QTimer::timeout, this, &ScheduledGamesWindow::Tick);
  BuildControls();
  BuildMenus();
}

void ScheduledGamesWindow::BuildControls() {
  // Everything scrolls inside the window, which fits the screen: the day's tiles
  // and the leader tables need more height than a 1280x800 screen has.
  QWidget* content = ScrollingContent(*this, "ScheduledGamesScroll");
  auto* outer = new QVBoxLayout(content);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);

  frame2_ = new QFrame(this);
  auto* f2 = new QVBoxLayout(frame2_);
  leagueLabel_ = new QLabel(frame2_);
  calendar_ = new QCalendarWidget(frame2_);
  dateLabel_ = new QLabel(frame2_);
  f2->addWidget(leagueLabel_);
  f2->addWidget(calendar_);
  f2->addWidget(dateLabel_);
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) { CalendarClicked(d.month(), d.day()); });
  connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this](int, int month) {
    // The calendar also emits this signal when Redisplay moves it, so the sync flag tells the
    // window's own moves from the user's. Paging is ignored too during a game and before the
    // window is shown.
    if (s_.CalendarSyncFlag == 1 || IsYes(p_.session.GameInProgress) || !isVisible()) return;
    // Paging to another month selects its first day; a page of the month already shown changes
    // nothing, so the chosen day stays.
    if (month != Game(p_).ScheduleMonth) CalendarClicked(month, 1);
  });
  // Entry 0 is a filler so that a button's number, 1 to 4, is the value PlayDay casts to a
  // MarkRange. Redisplay rewrites the texts of buttons 1 to 3; the fourth keeps this caption.
  const char* captions[] = {"", "Play Day", "Play Through", "Play Month", "Play All Games"};
  for (int i = 1; i <= 4; ++i) {
    dayButtons_[U(i)] = new QPushButton(captions[i], frame2_);
    f2->addWidget(dayButtons_[U(i)]);
    connect(dayButtons_[U(i)], &QPushButton::clicked, this, [this, i] { PlayDay(i); });
  }
  pauseButton_ = new QPushButton("Pause", frame2_);
  cancelButton_ = new QPushButton("&Cancel", frame2_);
  connect(pauseButton_, &QPushButton::clicked, this, &ScheduledGamesWindow::PauseClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &ScheduledGamesWindow::CancelClicked);
  f2->addWidget(pauseButton_);
  f2->addWidget(cancelButton_);
  f2->addWidget(new QLabel("Play All Games For:", frame2_));
  selectTeamList_ = new QComboBox(frame2_);
  selectTeamList_->setToolTip(" Select All Games For A Team ");
  // The activated signal comes from a user's choice and not from filling the list in code. That
  // matters because SelectTeamChosen starts a run, and Activate refills this list.
  connect(selectTeamList_, QOverload<int>::of(&QComboBox::activated), this, &ScheduledGamesWindow::SelectTeamChosen);
  f2->addWidget(selectTeamList_);
  f2->addWidget(new QLabel("Favorite Team (Human Coach)", frame2_));
  favoriteTeamList_ = new QComboBox(frame2_);
  favoriteTeamList_->setToolTip(" Select A Favorite Team For All Human Games  ");
  connect(favoriteTeamList_, QOverload<int>::of(&QComboBox::activated), this, &ScheduledGamesWindow::FavoriteTeamChosen);
  f2->addWidget(favoriteTeamList_);
  openingCheck_ = new QCheckBox("Opening Screen", frame2_);
  openingCheck_->setToolTip(
      " Display this screen when starting the program.  Open the setup screen to select an opening screen. ");
  // The clicked signal is not sent by setChecked, so Activate can set the box from the record
  // without writing the settings file again.
  connect(openingCheck_, &QCheckBox::clicked, this, [this](bool on) {
    const int now = p_.settings->record.Get(setting::StartUpScreen);
    // A stored value other than 1 counts as off. If the box already agrees with the record, the
    // file is not written.
    if (on == (now == 1)) return;
    p_.settings->record.Set(setting::StartUpScreen, on ? 1 : 0);
    SaveSetupFile(p_);
  });
  humanLastCheck_ = new QCheckBox("Play Human Games Last", frame2_);
  humanLastCheck_->setToolTip(" Apply above selections to games with a human manager. ");
  connect(humanLastCheck_, &QCheckBox::clicked, this, [this](bool on) { SetPlayHumanGamesLast(p_, on); });
  f2->addWidget(openingCheck_);
  f2->addWidget(humanLastCheck_);
  seasonCompleteLabel_ = new QLabel("Season Complete", frame2_);
  statusLabel_ = new QLabel(frame2_);
  progressLabel_ = new QLabel(frame2_);
  f2->addWidget(seasonCompleteLabel_);
  f2->addWidget(statusLabel_);
  f2->addWidget(progressLabel_);
  top->addWidget(frame2_);
  // Alt+T: the hidden selection frame, for the author tools only.
  auto* altT = new QShortcut(QKeySequence("Alt+T"), this);
  connect(altT, &QShortcut::activated, this, &ScheduledGamesWindow::AltTPressed);

  frame4_ = new QFrame(this);
  frame4_->setObjectName("Save Hidden Frame");
  auto* f4 = new QVBoxLayout(frame4_);
  auto* playHidden = new QPushButton("&Play!", frame4_);
  connect(playHidden, &QPushButton::clicked, this, [this] { StartRun(); });
  f4->addWidget(playHidden);
  f4->addWidget(new QLabel("Select", frame4_));
  selectList_ = new QListWidget(frame4_);
  connect(selectList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row clicked is passed on as the choice, so the list must keep the order in which
    // SelectListItems returned its entries. The same holds for the deselect list.
    ApplySelectItem(p_, s_, selectList_->row(item), Game(p_).ScheduleMonth, Game(p_).ScheduleDay);
    Redisplay();
  });
  f4->addWidget(selectList_);
  f4->addWidget(new QLabel("Deselect", frame4_));
  deselectList_ = new QListWidget(frame4_);
  connect(deselectList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ApplyDeselectItem(p_, s_, deselectList_->row(item), Game(p_).ScheduleMonth, Game(p_).ScheduleDay);
    Redisplay();
  });
  f4->addWidget(deselectList_);
  unselectTeamList_ = new QComboBox(frame4_);
  unselectTeamList_->setToolTip(" Deselect All Games For A Team ");
  connect(unselectTeamList_, QOverload<int>::of(&QComboBox::activated), this, [this](int item) {
    // The combo's position is an index into SortedTeamNumbers, from which Activate built both team
    // lists. Unlike SelectTeamChosen, deselecting a team starts no run.
    if (item < 0 || U(item) >= s_.SortedTeamNumbers.size()) return;
    DeselectAllGamesOfTeam(p_, s_.SortedTeamNumbers[U(item)]);
    Redisplay();
  });
  f4->addWidget(unselectTeamList_);
  frame4_->hide();
  top->addWidget(frame4_);

  auto* right = new QVBoxLayout;
  top->addLayout(right, 1);
  // A plain widget without a layout: PlaceStandingsGrids sets the geometry of the tables inside it
  // by hand, and the event filter calls that again when this widget is resized.
  standingsPicture_ = new QWidget(this);
  standingsPicture_->setMinimumHeight(180);
  standingsPicture_->installEventFilter(this);
  // Divisions are numbered 1 to 12, as in the standings model, so slot 0 of the array stays
  // unused. The grids are made once and hidden; ShowStandings shows those the model marks visible.
  for (int d = 1; d <= 12; ++d) {
    auto* g = new QTableWidget(0, 4, standingsPicture_);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->hide();
    standingsGrids_[U(d)] = g;
  }
  upcomingGrid_ = new QTableWidget(0, 2, standingsPicture_);
  upcomingGrid_->verticalHeader()->hide();
  upcomingGrid_->setHorizontalHeaderLabels({"", "Upcoming Games"});
  upcomingGrid_->hide();
  right->addWidget(standingsPicture_);

  tileArea_ = new QScrollArea(this);
  tileArea_->setWidgetResizable(true);
  tileInside_ = new QWidget;
  tileGrid_ = new QGridLayout(tileInside_);
  noGamesLabel_ = new QLabel("No Games Scheduled", tileInside_);
  // The label has row 0 of the grid to itself; RebuildTiles puts the tiles from row 1 down.
  tileGrid_->addWidget(noGamesLabel_, 0, 0);
  tileArea_->setWidget(tileInside_);
  right->addWidget(tileArea_, 1);
  extraLabel_ = new QLabel(this);
  right->addWidget(extraLabel_);

  displayGrid_ = new QTableWidget(1, 10, this);
  displayGrid_->hide();

  tabs_ = new QTabWidget(this);
  // These numbers are positions in leaderGrids_ and must match the grid field of the tables that
  // ShowTables receives. A table whose number is missing here would have no widget to be shown in.
  const std::array<std::initializer_list<int>, 3> grids = {{{18, 19, 20, 21}, {0, 1, 2, 3, 4, 5, 6}, {8, 9, 10, 11, 12, 13, 14}}};
  const char* tabCaptions[] = {"Leaders", "Batting", "Pitching"};
  // The order of the tabs is relied on elsewhere: 0 to 2 are the leader tabs, 3 the highlights and
  // 4 the live panel. ShowLeaderTab, LiveShown and TabChosen test these numbers, and the settings
  // record stores them.
  for (int k = 0; k < 3; ++k) {
    auto* tab = new QWidget;
    tabs_->addTab(tab, tabCaptions[k]);
    BuildLeaderTab(tab, k, grids[U(k)]);
  }
  auto* highlights = new QWidget;
  tabs_->addTab(highlights, "Highlights");
  newsList_ = new QListWidget(highlights);
  (new QVBoxLayout(highlights))->addWidget(newsList_);
  // A click on a news item shows the box score it names.
  connect(newsList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = newsList_->row(item);
    if (row < 0 || U(row) >= news_.size() || news_[U(row)].boxName.empty()) return;
    // With this flag set, Activate refreshes the settings and then returns early, so coming back
    // from the report does not move the window to another day.
    s_.KeepScheduledGamesState = 1;
    p_.session.AutoPlayRunning = "N";
    AssembleBoxReport(p_, news_[U(row)].boxName, kCurrentBoxFormat);
    // The scope object must stay alive while the report opener runs, so it has a name and lasts to
    // the end of the handler.
    const BoxPhotosSuppressedScope noPhotos(*p_.reports);
    if (openers_.report) openers_.report();
  });
  auto* live = new QWidget;
  tabs_->addTab(live, "Live");
  BuildLivePanel(live);
  // The signal follows a mouse click on the tab bar and not setCurrentIndex, so restoring the
  // stored tab in Activate does not save it again.
  connect(tabs_, &QTabWidget::tabBarClicked, this, &ScheduledGamesWindow::TabChosen);
  outer->addWidget(tabs_);
}

// Builds the live panel with its frame hidden and its buttons off. It must run after frame2_ and
// displayGrid_ are made, because the closing SetHeldButtons call touches both.
void ScheduledGamesWindow::BuildLivePanel(QWidget* tab) {
  auto* v = new QVBoxLayout(tab);
  notAvailableLabel_ = new QLabel("  No Games Selected  ", tab);
  v->addWidget(notAvailableLabel_);
  nowPlayingFrame_ = new QFrame(tab);
  nowPlayingFrame_->setObjectName("Now Playing");
  auto* f = new QGridLayout(nowPlayingFrame_);
  // Sides are numbered 1 and 2 as in the game state, so side s stands in grid row s - 1.
  for (int s = 1; s <= 2; ++s) {
    liveTeam_[U(s)] = new QLabel(nowPlayingFrame_);
    liveScore_[U(s)] = new QLabel(nowPlayingFrame_);
    liveLogo_[U(s)] = new QLabel(nowPlayingFrame_);
    liveLogo_[U(s)]->setFixedSize(40, 28);
    liveLogo_[U(s)]->hide();
    f->addWidget(liveLogo_[U(s)], s - 1, 0);
    f->addWidget(liveTeam_[U(s)], s - 1, 1);
    f->addWidget(liveScore_[U(s)], s - 1, 2);
  }
  quarterLabel_ = new QLabel(nowPlayingFrame_);
  f->addWidget(quarterLabel_, 2, 0, 1, 3);
  pbpList_ = new QListWidget(nowPlayingFrame_);
  f->addWidget(pbpList_, 0, 3, 4, 1);
  auto* buttons = new QHBoxLayout;
  // Creates a button, stores it in the member passed by reference and connects it. A null slot
  // leaves the connecting to the caller, as for Box and Pause Settings, which run lambdas of their
  // own.
  auto add = [&](QPushButton*& b, const char* caption, const char* tip, void (ScheduledGamesWindow::*slot)()) {
    b = new QPushButton(caption, nowPlayingFrame_);
    if (tip) b->setToolTip(tip);
    buttons->addWidget(b);
    if (slot) connect(b, &QPushButton::clicked, this, slot);
  };
  add(continueButton_, "Continue", " Continue To Next Pause Situation. ", &ScheduledGamesWindow::ContinueClicked);
  add(nextButton_, "Next", " Move  Forward to next play. ", &ScheduledGamesWindow::NextClicked);
  add(finishButton_, "Finish", " Finish This Game Without Pausing. ", &ScheduledGamesWindow::FinishClicked);
  add(exitButton_, "Exit", nullptr, &ScheduledGamesWindow::ExitClicked);
  add(joinButton_, "Join", " Join the current game in progress. ", &ScheduledGamesWindow::JoinClicked);
  add(boxButton_, "Box", nullptr, nullptr);
  // The held game's box so far, in the report viewer; the game stays held.
  connect(boxButton_, &QPushButton::clicked, this, [this] {
    LiveGameBoxReport(p_, run_);
    const BoxPhotosSuppressedScope noPhotos(*p_.reports);
    if (openers_.report) openers_.report();
  });
  add(pauseRulesButton_, "Pause Settings", " Set pause preferences. ", nullptr);
  connect(pauseRulesButton_, &QPushButton::clicked, this, [this] {
    // The timer and the continuation flags are stopped before the settings open, so that no tick
    // plays on behind the dialog. The pause settings are preferred, and the league rules are
    // opened when there is no such opener.
    StopTimer();
    p_.session.AutoPlayRunning = "N";
    run_.TimerContinuation = "N";
    if (openers_.pauseSettings) {
      openers_.pauseSettings();
    } else if (openers_.leagueRules) {
      openers_.leagueRules();
    }
  });
  pauseRulesButton_->setEnabled(false);
  f->addLayout(buttons, 4, 0, 1, 3);
  v->addWidget(nowPlayingFrame_);
  nowPlayingFrame_->hide();
  SetHeldButtons(false);
}

namespace {

constexpr int kLeaderPictureWidth = 90;
constexpr QSize kNewsIconSize(48, 64);

// A schedule picture as an image: the user's file, or the generic figure facing
// by hand; a null image for nothing or a file that does not load.
QImage SchedulePictureImage(const SchedulePicture& picture) {
  // A picture that shows nothing gives a null image, which the callers test with isNull before
  // scaling.
  switch (picture.shows) {
    case SchedulePicture::Shows::File: return LoadPictureImage(picture.file.string());
    case SchedulePicture::Shows::Generic: return GenericFigure(picture.pitcher ? "pitcher" : "batter", picture.leftHanded);
    default: return QImage();
  }
}

}  // namespace

// Lays out one leader tab: its tables four to a row, and its pictures with their captions in a
// column of their own. The widgets are just created here; ShowTables and ShowLeaderPictures fill
// them.
void ScheduledGamesWindow::BuildLeaderTab(QWidget* tab, int index, std::initializer_list<int> grids) {
  auto* g = new QGridLayout(tab);
  // The leader pictures stand at the left, each with its caption under it.
  auto* pictures = new QVBoxLayout;
  for (int which = 0; which < 2; ++which) {
    // Tab 0 has both pictures, tab 1 the batter's alone (which 0) and tab 2 the pitcher's alone
    // (which 1). The table in ShowLeaderPictures has -1 at the places left out here, and the two
    // must agree.
    if ((index == 1 && which == 1) || (index == 2 && which == 0)) continue;
    LeaderPictureWidgets& w = leaderPictures_[U(index)][U(which)];
    w.picture = new QLabel(tab);
    w.picture->setFixedWidth(kLeaderPictureWidth);
    w.picture->setAlignment(Qt::AlignCenter);
    w.caption = new QLabel(tab);
    w.caption->setFixedWidth(kLeaderPictureWidth);
    w.caption->setAlignment(Qt::AlignCenter);
    w.caption->setWordWrap(true);
    w.caption->hide();
    pictures->addWidget(w.picture);
    pictures->addWidget(w.caption);
  }
  pictures->addStretch(1);
  // The tables take columns 0 to 3, so the pictures go in column 4 and span both table rows.
  g->addLayout(pictures, 0, 4, 2, 1);
  int k = 0;
  for (int grid : grids) {
    auto* t = new QTableWidget(0, 3, tab);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setStyleSheet("background-color: white; color: black;");
    leaderGrids_[U(grid)] = t;
    // Seven tables fill two rows: the fifth, with k = 4, goes to row 1, column 0.
    g->addWidget(t, k / 4, k % 4);
    ++k;
  }
}

// Fills the widgets named by each table's grid number; tables not in the list keep what they show.
// The grid numbers must be among those BuildControls handed to BuildLeaderTab.
void ScheduledGamesWindow::ShowTables(const std::vector<LeaderTable>& tables) {
  for (const LeaderTable& t : tables) {
    QTableWidget* g = leaderGrids_[U(t.grid)];
    g->setHorizontalHeaderLabels({Q(t.caption), "", ""});
    g->setRowCount(static_cast<int>(t.rows.size()));
    for (int r = 0; r < static_cast<int>(t.rows.size()); ++r)
      for (int c = 0; c < 3; ++c) g->setItem(r, c, new QTableWidgetItem(Q(t.rows[U(r)][U(c)])));
    // A team table has no use for the middle column. It is hidden, not removed, so the same
    // three-column fill serves both kinds of table.
    g->setColumnHidden(1, t.teamTable);
  }
}

void ScheduledGamesWindow::ShowLeaderPictures(int tab, const std::vector<LeaderTable>& tables) {
  // The batting-average leader and the earned run average leader, each rank 1 of
  // his table.
  auto leaderName = [&](int grid) {
    for (const LeaderTable& t : tables)
      if (t.grid == grid && !t.rows.empty()) return t.rows[0][0];
    return std::string();
  };
  // The table each picture takes its leader from, by tab and then batter or pitcher: on tab 2 the
  // batter's place is -1 and the pitcher comes from table 8.
  const int grids[3][2] = {{18, 19}, {0, -1}, {-1, 8}};
  for (int which = 0; which < 2; ++which) {
    const LeaderPictureWidgets& w = leaderPictures_[U(tab)][U(which)];
    const int grid = grids[tab][which];
    if (w.picture == nullptr || grid < 0) continue;
    const LeaderPictureView v = LeaderPictureOf(p_, which == 1, leaderName(grid));
    w.picture->setToolTip(Q(v.tip));
    const QImage image = SchedulePictureImage(v.picture);
    // The picture keeps its proportions at the tab's picture width.
    w.picture->setPixmap(image.isNull() ? QPixmap()
                                        : QPixmap::fromImage(image.scaledToWidth(kLeaderPictureWidth, Qt::SmoothTransformation)));
    // The picture and its tip are already renewed at this point; keepCaption leaves the old
    // caption with its text, colours and visibility.
    if (v.keepCaption) continue;
    w.caption->setText(Q(v.caption).replace('\r', '\n'));
    w.caption->setStyleSheet(ColourStyle(v.foreColor, v.backColor));
    w.caption->setVisible(!v.caption.empty());
  }
}

// Refreshes just the tab in front, so the others are worked out when they are chosen. The live tab
// falls to the default, since ShowLiveScore paints it during a game.
void ScheduledGamesWindow::ShowLeaderTab() {
  const int tab = tabs_->currentIndex();
  switch (tab) {
    case 0:
      mainTables_ = LeadersMainTables(p_, mainTables_);
      ShowTables(mainTables_);
      ShowLeaderPictures(tab, mainTables_);
      break;
    case 1:
    case 2: {
      const std::vector<LeaderTable> tables =
          tab == 1 ? BattingLeaderTables(p_, screenRandom_) : PitchingLeaderTables(p_, screenRandom_);
      ShowTables(tables);
      ShowLeaderPictures(tab, tables);
      break;
    }
    case 3: {
      const QDate d = calendar_->selectedDate();
      // The news is kept in a member because a click on the list looks up the box name there after
      // this call has ended.
      news_ = DisplayNews(p_, d.month(), d.day());
      newsList_->clear();
      newsList_->setIconSize(kNewsIconSize);
      for (const NewsSlot& n : news_)
        if (n.item != 0) {
          // Giving the list as parent adds the item at once, so the continue below skips no more
          // than the icon.
          auto* item = new QListWidgetItem(Q(n.headline) + "  " + Q(n.text), newsList_);
          item->setForeground(ToQColor(n.foreColor));
          item->setBackground(ToQColor(n.backColor));
          // A team's logo at two thirds of a player's picture height, on a clear
          // square so the texts stay in line.
          const QImage image = SchedulePictureImage(n.picture);
          if (image.isNull()) continue;
          QPixmap icon(kNewsIconSize);
          icon.fill(Qt::transparent);
          // The height share shrinks the room but not the icon: at two thirds, a logo has 48 by 42
          // pixels within an icon of 48 by 64.
          const QSize room(kNewsIconSize.width(), static_cast<int>(kNewsIconSize.height() * n.picture.heightShare));
          const QImage scaled = image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
          // The painter is a temporary that ends with this statement. The pixmap is therefore no
          // longer being painted on when the icon is made from it.
          QPainter(&icon).drawImage(0, 0, scaled);
          item->setIcon(QIcon(icon));
        }
      break;
    }
    default: break;
  }
}

void ScheduledGamesWindow::BuildMenus() {
  auto* bar = new QMenuBar(this);
  // The dialog's layout must already exist here; without it this line would dereference null.
  layout()->setMenuBar(bar);
  QMenu* display = bar->addMenu("Display");
  QMenu* leagues = display->addMenu("League Display");
  for (int i = 0; i < 3; ++i) {
    // The captions "League 1" and "League 2" last until Activate adds the league names from the
    // rules.
    leagueActions_[U(i)] = leagues->addAction(i == 0 ? "Both Leagues" : QString("League %1").arg(i));
    leagueActions_[U(i)]->setCheckable(true);
    connect(leagueActions_[U(i)], &QAction::triggered, this, [this, i] { LeagueDisplayChosen(i); });
  }
  QMenu* speed = display->addMenu("Computer Vs Computer Speed");
  const char* speeds[] = {"Instant", "Regular - View Plays"};
  for (int i = 0; i < 2; ++i) {
    speedActions_[U(i)] = speed->addAction(speeds[i]);
    speedActions_[U(i)]->setCheckable(true);
    connect(speedActions_[U(i)], &QAction::triggered, this, [this, i] { SpeedChosen(i); });
  }
  tickerAction_ = display->addAction("Ten Minute Ticker - Hide Scores");
  tickerAction_->setCheckable(true);
  connect(tickerAction_, &QAction::triggered, this, &ScheduledGamesWindow::TickerSwitched);
  QMenu* tools = bar->addMenu("Tools");
  preferencesAction_ = tools->addAction("Game Preferences");
  // The openers are given once to the constructor, so whether this item can work at all is settled
  // here. Whether it may run at the moment is asked on each click.
  preferencesAction_->setEnabled(static_cast<bool>(openers_.gamePreferences));
  connect(preferencesAction_, &QAction::triggered, this, [this] {
    // The command check comes first because it beeps when it refuses.
    if (WindowCommandAllowed(p_, run_) && openers_.gamePreferences) openers_.gamePreferences();
  });
  rulesAction_ = tools->addAction("League Rules");
  rulesAction_->setEnabled(static_cast<bool>(openers_.leagueRules));
  connect(rulesAction_, &QAction::triggered, this, [this] {
    if (WindowCommandAllowed(p_, run_) && openers_.leagueRules) openers_.leagueRules();
  });
  connect(tools->addAction("Set All Managers To Computer(C)"), &QAction::triggered, this,
          [this] { ManagersChosen(ManagerSetting::AllComputer); });
  connect(tools->addAction("Set All Managers To Human(H)"), &QAction::triggered, this,
          [this] { ManagersChosen(ManagerSetting::AllHuman); });
  connect(tools->addAction("Set All Home Managers To Human(H)"), &QAction::triggered, this,
          [this] { ManagersChosen(ManagerSetting::AllHomeHuman); });
}

// Works in two parts. Settings, menus, favourite list and stored tab are refreshed on each call
// that is not skipped; the run flags, team lists and shown day are reset just when no state is to
// be kept and no game is in progress.
void ScheduledGamesWindow::Activate() {
  // A one-shot flag: it cancels a single activation and clears itself, so the next call works in
  // full.
  if (s_.SkipNextActivate == 1) {
    s_.SkipNextActivate = 0;
    return;
  }
  joinButton_->setEnabled(false);
  openingCheck_->setChecked(p_.settings->record.Get(setting::StartUpScreen) == 1);
  humanLastCheck_->setChecked(p_.settings->record.Get(setting::PlayHumanGamesLast) == 1);
  const LeagueRulesRecord& rules = p_.rules->LeagueRules;
  // Leagues are 1 and 2 in the menu but 0 and 1 in LeagueNames, and menu entry 0 stands for both
  // leagues.
  for (int i = 1; i <= 2; ++i)
    leagueActions_[U(i)]->setText(QString("League %1 ").arg(i) + Q(rules.LeagueNames[U(i - 1)]));
  run_.ComputerGameSpeed = p_.settings->record.Get(setting::ComputerGameSpeed);
  run_.LeagueDisplayChoice = StoredLeagueDisplay(p_);
  // A league without games (the second of a one-league season) cannot be shown: its
  // item is off, and a stored choice of it shows both leagues.
  for (int i = 1; i <= 2; ++i) leagueActions_[U(i)]->setEnabled(LeagueHasGames(p_, i));
  if (!leagueActions_[U(run_.LeagueDisplayChoice)]->isEnabled()) run_.LeagueDisplayChoice = 0;
  for (int i = 0; i < 3; ++i) leagueActions_[U(i)]->setChecked(i == run_.LeagueDisplayChoice);
  for (int i = 0; i < 2; ++i) speedActions_[U(i)]->setChecked(i == run_.ComputerGameSpeed);
  tickerAction_->setChecked(rules.TenMinuteTicker != 0);
  favoriteTeamList_->clear();
  // The positions in the combo must match FavoriteTeamNumbers, by which FavoriteTeamChosen finds
  // the team.
  for (const std::string& item : FavoriteTeamItems(p_, s_.FavoriteTeamNumbers)) favoriteTeamList_->addItem(Q(item));
  tabs_->setCurrentIndex(StoredLeaderTab(p_));
  // After a report, or with a game in progress, the shown day and the run's flags must survive, so
  // the resets below are passed over.
  if (s_.KeepScheduledGamesState == 1 || IsYes(p_.session.GameInProgress)) return;
  p_.session.GameOver = "N";
  run_.TimerContinuation = "N";
  p_.session.AutoPlayRunning = "N";
  // The sorted numbers come first, since the items of both combos are made from them and the
  // handlers later use them to turn a position into a team.
  s_.SortedTeamNumbers = SortedTeamNumbersOf(p_);
  selectTeamList_->clear();
  unselectTeamList_->clear();
  for (const std::string& item : TeamListItems(p_, s_.SortedTeamNumbers)) {
    selectTeamList_->addItem(Q(item));
    unselectTeamList_->addItem(Q(item));
  }
  ClearPaintCache(s_);
  // This settles which day is shown; Redisplay then paints that day, so the order matters.
  DisplayNextDayOnSchedule(p_, s_, run_);
  Redisplay();
  ShowStandings();
  if (RosterTipDue(p_)) {
    p_.Prompt().Message(
        "Did you know you can view a roster from the play screen by clicking the team name on the schedule?",
        "View Team Roster");
  }
}

// Asks for the model of the current day and paints it. A model marked dateOnly ends the work after
// the date label, leaving the tiles, lists and leaders as they were.
void ScheduledGamesWindow::Redisplay() {
  // Probable starters load the teams of each game: not while one is being played.
  day_ = DisplaySked(p_, s_, run_.LeagueDisplayChoice, !runner_.InGame() && !IsYes(p_.session.GameInProgress));
  dateLabel_->setText(Q(day_.dateLabel));
  if (day_.dateOnly) return;
  // Selecting a date can emit currentPageChanged before the call returns. While the flag is 1,
  // that handler and CalendarClicked do nothing, so the window does not take its own move for a
  // user's click.
  s_.CalendarSyncFlag = 1;
  // The season's own year, so the calendar's weekdays are the schedule's.
  int year = CalendarSeasonYear(p_);
  // With no season year known, the calendar's own year is used, or 2000 when it has no valid date.
  // As a leap year, 2000 also accepts 29 February.
  if (year == 0) year = calendar_->selectedDate().isValid() ? calendar_->selectedDate().year() : 2000;
  calendar_->setSelectedDate(QDate(year, day_.month, day_.day));
  s_.CalendarSyncFlag = 0;
  // The buttons count from 1 and the model's texts from 0.
  for (int i = 1; i <= 3; ++i) dayButtons_[U(i)]->setText(Q(day_.dayButtons[U(i - 1)]));
  // The widgets are rebuilt just when the number of games changes; otherwise the same tiles are
  // painted over for the new day.
  if (static_cast<int>(day_.tiles.size()) != TileCount()) RebuildTiles(static_cast<int>(day_.tiles.size()));
  // A tile for which the model holds nothing is passed over and keeps what it shows.
  for (int k = 0; k < TileCount(); ++k)
    if (day_.tiles[U(k)]) PaintTileWidgets(k, *day_.tiles[U(k)]);
  noGamesLabel_->setVisible(day_.tiles.empty());
  ShowDayGrid();
  statusLabel_->setText(Q(day_.statusText));
  seasonCompleteLabel_->setVisible(day_.seasonComplete);
  statusLabel_->setVisible(!day_.seasonComplete);
  leagueLabel_->setText(Q(day_.leagueLabel));
  extraLabel_->setText(Q(day_.extraLabel));
  extraLabel_->setVisible(day_.extraLabelShown);
  selectList_->clear();
  for (const std::string& item : SelectListItems(p_, day_.month, day_.day)) selectList_->addItem(Q(item));
  deselectList_->clear();
  for (const std::string& item : DeselectListItems(p_, day_.month, day_.day)) deselectList_->addItem(Q(item));
  ShowLeaderTab();
}

// Replaces the tiles by count new ones. Deleting a frame also deletes the labels and buttons
// inside it, with their connections. The paint cache is cleared because the new widgets have
// nothing painted on them yet.
void ScheduledGamesWindow::RebuildTiles(int count) {
  for (TileWidgets& t : tiles_) delete t.frame;
  tiles_.clear();
  ClearPaintCache(s_);
  for (int k = 0; k < count; ++k) {
    TileWidgets t;
    t.frame = new QFrame(tileInside_);
    t.frame->setFrameShape(QFrame::Box);
    t.frame->setLineWidth(2);
    auto* g = new QGridLayout(t.frame);
    for (int side = 1; side <= 2; ++side) {
      t.coach[U(side)] = new QPushButton(t.frame);
      t.coach[U(side)]->setToolTip(" Computer\\Human Coach ");
      t.coach[U(side)]->setFixedWidth(24);
      // The handlers capture the tile's position and not a game number. The game is looked up at
      // the click, so a tile reused for another day acts on the game it then shows.
      connect(t.coach[U(side)], &QPushButton::clicked, this, [this, k, side] { TileCoach(k, side); });
      t.team[U(side)] = new QLabel(t.frame);
      t.record[U(side)] = new QLabel(t.frame);
      // A click on a team's name or record opens its roster.
      for (QLabel* l : {t.team[U(side)], t.record[U(side)]}) {
        // The event filter recognises a team label by these two properties and reads from them
        // which roster to open.
        l->setProperty("tile", k);
        l->setProperty("side", side);
        l->installEventFilter(this);
      }
      t.logo[U(side)] = new QLabel(t.frame);
      t.logo[U(side)]->setFixedSize(28, 20);
      t.logo[U(side)]->hide();
      g->addWidget(t.coach[U(side)], side - 1, 0);
      g->addWidget(t.team[U(side)], side - 1, 1);
      g->addWidget(t.record[U(side)], side - 1, 2);
      g->addWidget(t.logo[U(side)], side - 1, 3);
    }
    t.gameLabel = new QLabel(t.frame);
    g->addWidget(t.gameLabel, 2, 0, 1, 4);
    auto* row = new QHBoxLayout;
    t.dayNight = new QPushButton(t.frame);
    t.dayNight->setFlat(true);
    t.dayNight->setToolTip(" Click to switch between day and night ");
    t.play = new QPushButton("Play", t.frame);
    t.autoPlay = new QPushButton("Auto", t.frame);
    t.box = new QPushButton("Box", t.frame);
    t.box->setToolTip(" View the box score of this game. ");
    for (QPushButton* b : {t.dayNight, t.play, t.autoPlay, t.box}) row->addWidget(b);
    g->addLayout(row, 3, 0, 1, 4);
    connect(t.dayNight, &QPushButton::clicked, this, [this, k] { TileDayNight(k); });
    connect(t.play, &QPushButton::clicked, this, [this, k] { TilePlay(k); });
    connect(t.autoPlay, &QPushButton::clicked, this, [this, k] { TileAuto(k); });
    connect(t.box, &QPushButton::clicked, this, [this, k] { TileBox(k); });
    // Three tiles stand side by side below the label's row: tile 4 goes to row 2, column 1.
    tileGrid_->addWidget(t.frame, 1 + k / 3, k % 3);
    tiles_.push_back(t);
  }
}

// Puts one game's model on the widgets of tile k, which must exist already. Everything shown is
// set anew, so nothing of the tile's earlier game is left.
void ScheduledGamesWindow::PaintTileWidgets(int k, const TileModel& m) {
  TileWidgets& t = tiles_[U(k)];
  for (int side = 1; side <= 2; ++side) {
    const TileSide& s = m.side[U(side)];
    t.team[U(side)]->setText(Q(s.label));
    t.team[U(side)]->setToolTip(Q(s.tooltip));
    t.record[U(side)]->setText(Q(s.record));
    const QString style = ColourStyle(s.foreColor, s.backColor) +
                          QString("border: 1px solid rgb(%1,%2,%3);")
                              .arg(RedOf(s.borderColor)).arg(GreenOf(s.borderColor)).arg(BlueOf(s.borderColor));
    t.team[U(side)]->setStyleSheet(style);
    t.record[U(side)]->setStyleSheet(style);
    QPushButton* coach = t.coach[U(side)];
    coach->setText(QString(QChar(s.kind)));
    // Once a game is played its coaches are fixed, so the letters remain as a record but cannot be
    // pressed.
    coach->setEnabled(!m.played);
    coach->setStyleSheet(s.kind == 'C' ? "background-color: rgb(224,224,224); font-weight: normal;"
                                       : "background-color: rgb(255,255,192); font-weight: bold;");
    // A logo that cannot be read stays hidden.
    QLabel* logo = t.logo[U(side)];
    const QPixmap picture = s.logo.empty() ? QPixmap() : QPixmap(QString::fromStdString(s.logo));
    logo->setPixmap(picture.isNull() ? QPixmap() : picture.scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setVisible(!picture.isNull());
  }
  t.gameLabel->setText(Q(m.gameLabel));
  t.gameLabel->setVisible(m.gameLabelVisible);
  t.dayNight->setText(Q(m.dayNight));
  t.dayNight->setStyleSheet(m.dayGame ? "color: black; background-color: white;" : "color: white; background-color: black;");
  // An unplayed game offers Play and Auto, a played one its box score; the two sets are not shown
  // together.
  t.play->setVisible(!m.played);
  t.autoPlay->setVisible(!m.played);
  t.box->setVisible(m.played);
  // The selector limits the fill to the frame with this object name. Without one the colour would
  // pass down to the labels and buttons inside.
  t.frame->setStyleSheet(QString("QFrame#tile { background-color: rgb(%1,%2,%3); }")
                             .arg(RedOf(m.frameFill)).arg(GreenOf(m.frameFill)).arg(BlueOf(m.frameFill)));
  t.frame->setObjectName("tile");
}

void ScheduledGamesWindow::ShowDayGrid() {
  displayGrid_->setRowCount(static_cast<int>(day_.grid.rows.size()));
  for (int r = 0; r < static_cast<int>(day_.grid.rows.size()); ++r)
    for (int c = 0; c < 10; ++c) displayGrid_->setItem(r, c, new QTableWidgetItem(Q(day_.grid.rows[U(r)][U(c)])));
}

namespace {

// Turns the window's pixel sizes into the twips the layout works in. A fitted width of 0 stands
// for grids not yet measured, as on the first pass of ShowStandings, before they hold any text.
StandingsLayoutIn StandingsLayoutOf(const QWidget& window, const QWidget& tileArea, int fittedGridPixels = 0) {
  StandingsLayoutIn in;
  in.fittedGridWidth = fittedGridPixels * kTwipsPerPixel;
  in.windowWidth = window.width() * kTwipsPerPixel;
  in.tileAreaLeft = tileArea.x() * kTwipsPerPixel;
  in.tileAreaWidth = tileArea.width() * kTwipsPerPixel;
  in.upcomingWidth = 3000;
  return in;
}

// The height that shows a table's heading and every row without a scroll bar.
int FullHeight(const QTableWidget& t) {
  // A heading that is not visible adds no height. The frame is counted twice, for the top and the
  // bottom edge.
  int h = t.horizontalHeader()->isVisible() ? t.horizontalHeader()->sizeHint().height() : 0;
  for (int r = 0; r < t.rowCount(); ++r) h += t.rowHeight(r);
  return h + 2 * t.frameWidth();
}

}  // namespace

// Works in two passes, because the width of the grids depends on their texts: the first layout
// gives the model and its visibility, the tables are filled from it, and PlaceStandingsGrids then
// measures them and lays them out again.
void ScheduledGamesWindow::ShowStandings() {
  standings_ = DisplayStandings(p_, StandingsLayoutOf(*this, *tileArea_));
  QFont font(Q(standings_.font));
  for (int d = 1; d <= 12; ++d) {
    QTableWidget* g = standingsGrids_[U(d)];
    const StandingsGridModel& m = standings_.grids[U(d)];
    g->setVisible(m.visible);
    if (!m.visible) continue;
    g->setFont(font);
    // A name stands on one line: the grid is made as wide as its names need.
    g->setWordWrap(false);
    FillTable(g, m.rows, m.header);
    if (m.leaderBold && g->item(0, 0)) {
      QFont bold = font;
      bold.setBold(true);
      g->item(0, 0)->setFont(bold);
    }
    g->resizeRowsToContents();
    // The grids need no scroll bars, because PlaceStandingsGrids makes them as tall as their rows;
    // a bar would also take width from the names.
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  upcomingGrid_->setVisible(standings_.upcomingShown);
  if (standings_.upcomingShown) {
    upcomingGrid_->setFont(font);
    upcomingGrid_->setRowCount(static_cast<int>(standings_.upcoming.size()));
    for (int r = 0; r < static_cast<int>(standings_.upcoming.size()); ++r) {
      upcomingGrid_->setItem(r, 0, new QTableWidgetItem(Q(standings_.upcoming[U(r)].first)));
      upcomingGrid_->setItem(r, 1, new QTableWidgetItem(Q(standings_.upcoming[U(r)].second)));
    }
    upcomingGrid_->resizeRowsToContents();
    // The column widths set here are added up in PlaceStandingsGrids to find how wide the list
    // wants to be, so this must come before that call.
    upcomingGrid_->resizeColumnsToContents();
    upcomingGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  PlaceStandingsGrids();
  seasonCompleteLabel_->setVisible(standings_.seasonComplete);
  // The status line is just hidden here. Redisplay is what shows it again when the season is not
  // complete.
  if (standings_.seasonComplete) statusLabel_->hide();
}

namespace {

// The width of the widest division grid as its names and figures read whole: each
// column as wide as its heading or its widest cell (in the cell's own font, the
// leader's bold too) with the cell's margins. Measured from the texts, not from the
// view, which counts only the rows its viewport shows.
int FittedGridPixels(const std::array<QTableWidget*, 13>& grids, const StandingsPanel& panel) {
  int widest = 0;
  for (int d = 1; d <= 12; ++d) {
    QTableWidget* g = grids[U(d)];
    if (!panel.grids[U(d)].visible) continue;
    // Allows for the margin the style leaves on both sides of a cell's text, plus 2 pixels to
    // spare. With a focus margin of 2 this makes 2 * (2 + 1) + 2 = 8.
    const int margins = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 2;
    std::array<int, 4> column{};
    for (int c = 0; c < 4; ++c) {
      column[U(c)] = g->horizontalHeader()->sectionSizeHint(c);
      for (int r = 0; r < g->rowCount(); ++r) {
        const QTableWidgetItem* item = g->item(r, c);
        if (item != nullptr)
          column[U(c)] = std::max(column[U(c)], QFontMetrics(item->font()).horizontalAdvance(item->text()) + margins);
      }
    }
    // The figures take at least their shares of the grid and the names the rest
    // (as PlaceStandingsGrids lays them out): wide enough that the rest holds the names.
    auto nameRoom = [&](int inner) {
      int figures = 0;
      for (int c = 1; c < 4; ++c)
        figures += std::max(column[U(c)], static_cast<int>(inner * panel.columnShares[U(c)]));
      return inner - figures;
    };
    int inner = column[0] + column[1] + column[2] + column[3];
    while (nameRoom(inner) < column[0] && inner < 4000) ++inner;
    widest = std::max(widest, inner + 2 * g->frameWidth());
  }
  return widest;
}

}  // namespace

// Lays the visible grids side by side at the widths the standings model works out. The tables must
// already be filled, since their texts are measured first; the event filter calls this again on a
// resize without asking for new standings.
void ScheduledGamesWindow::PlaceStandingsGrids() {
  PlaceStandings(standings_, StandingsLayoutOf(*this, *tileArea_, FittedGridPixels(standingsGrids_, standings_)));
  // The model's widths are in twips: a grid of 4500 is 300 pixels wide.
  const int w = static_cast<int>(standings_.gridWidth / kTwipsPerPixel);
  int height = 0;
  for (int d = 1; d <= 12; ++d) {
    QTableWidget* g = standingsGrids_[U(d)];
    if (!standings_.grids[U(d)].visible) continue;
    // The figures as wide as they read; the clubs' names take the rest of the grid.
    const int inner = w - 2 * g->frameWidth();
    int figures = 0;
    for (int c = 1; c < 4; ++c) {
      // The column is first fitted to its contents and then raised to its share if that is wider,
      // so a figure is not cut off for the sake of the share.
      g->resizeColumnToContents(c);
      const int share = static_cast<int>(inner * standings_.columnShares[U(c)]);
      g->setColumnWidth(c, std::max(g->columnWidth(c), share));
      figures += g->columnWidth(c);
    }
    // The names keep at least 24 pixels even if the figures use up the grid; a width of 0 or less
    // would lose the column.
    g->setColumnWidth(0, std::max(24, inner - figures));
    // Each division's grid shows all its clubs, each on one line where the names fit.
    g->resizeRowsToContents();
    const int h = FullHeight(*g);
    height = std::max(height, h);
    g->setGeometry(static_cast<int>(standings_.grids[U(d)].left / kTwipsPerPixel), 0, w, h);
  }
  if (standings_.upcomingShown) {
    // The upcoming games as tall as the grids beside them (it scrolls its rows), and
    // as wide as its games' names, where the window has the room.
    const int left = static_cast<int>(standings_.upcomingLeft / kTwipsPerPixel);
    // The list scrolls its rows, so the width of its vertical scroll bar is added to the frame and
    // the two columns.
    int wanted = 2 * upcomingGrid_->frameWidth() + upcomingGrid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < 2; ++c) wanted += upcomingGrid_->columnWidth(c);
    // The room has a floor of 200 because std::clamp needs an upper bound no smaller than the
    // lower one. In a picture 900 wide with the list at 620, the room is 276, and a list that
    // wants 340 gets 276.
    const int room = std::max(200, standingsPicture_->width() - left - 4);
    upcomingGrid_->setGeometry(left, 0, std::clamp(wanted, 200, room), std::max(height, 170));
    height = std::max(height, 170);
  }
  // The minimum sizes make the surrounding layout and scroll area give the grids their full room;
  // the grids are placed by hand and could not ask for it themselves.
  standingsPicture_->setMinimumHeight(std::max(180, height));
  standingsPicture_->setMinimumWidth(static_cast<int>(standings_.width / kTwipsPerPixel));
}

// Tab 4 is the live panel, the last one added in BuildControls.
bool ScheduledGamesWindow::LiveShown() const { return tabs_->currentIndex() == 4; }
bool ScheduledGamesWindow::Running() const { return timer_->isActive(); }

// Starts playing the games already marked in the schedule, so callers mark first. An old finish
// request is cleared, as Tick would otherwise stop at the first idle step, and shownGame_ is reset
// so that an earlier game is not handed on.
void ScheduledGamesWindow::StartRun() {
  run_.AutoPlayFinishRequested = 0;
  runner_.Start(p_);
  shownGame_ = 0;
  frame2_->setEnabled(true);
  progressLabel_->setText(Q(runner_.ProgressText(p_)));
  timer_->start();
}

void ScheduledGamesWindow::StopTimer() { timer_->stop(); }

void ScheduledGamesWindow::Tick() {
  // A step may run an event loop of its own, for instance for a message box, and the timer would
  // then fire again inside it. The flag keeps a second step from starting within the first.
  if (inTick_) return;
  // Read once before the step, so the score is painted by the same answer that the step was given.
  const bool live = LiveShown();
  inTick_ = true;
  const RunTick tick = runner_.Step(p_, run_, live);
  inTick_ = false;
  switch (tick) {
    case RunTick::GameStarted:
      progressLabel_->setText(Q(runner_.ProgressText(p_)));
      // The first call of a game clears the play list and sets up the names, colours and logos;
      // later calls just renew the figures and add a line.
      if (live) ShowLiveScore(true);
      return;
    case RunTick::Played:
      ShowLiveScore(false);
      return;
    // The last play is shown before the timer stops. Nothing moves then until a button of the live
    // panel releases or ends the game.
    case RunTick::Held:
      ShowLiveScore(false);
      StopTimer();
      SetHeldButtons(true);
      return;
    // The timer is left running, so the next marked game follows by itself. The day and the
    // standings are repainted with the new result.
    case RunTick::GamePosted:
      if (live) ShowLiveScore(false);
      SetHeldButtons(false);
      progressLabel_->setText(Q(runner_.ProgressText(p_)));
      Redisplay();
      ShowStandings();
      return;
    case RunTick::Idle:
      // An idle step does not end the run; the timer goes on unless a finish was requested.
      if (run_.AutoPlayFinishRequested == 1) StopTimer();
      return;
    case RunTick::Abandoned:
      StopTimer();
      SetHeldButtons(false);
      nowPlayingFrame_->hide();
      return;
    case RunTick::ShownGame:
      StopTimer();
      // The game number is noted before the dialog closes, since it is what the opening function
      // returns to its caller.
      shownGame_ = Game(p_).CurrentScheduleGame;
      hide();
      done(QDialog::Accepted);
      return;
    case RunTick::Ended:
    case RunTick::Paused:
    case RunTick::WriteFailed:
      StopTimer();
      // A Cancel pressed during a game was put off by CancelClicked and is carried out here, once
      // the run has stopped. It closes the window, so the repainting below is skipped.
      if (cancelAfterGame_) {
        CancelClicked();
        return;
      }
      progressLabel_->clear();
      ClearPaintCache(s_);
      Redisplay();
      ShowStandings();
      return;
  }
}

void ScheduledGamesWindow::ShowLiveScore(bool first) {
  const GameState& g = Game(p_);
  if (first) {
    pbpList_->clear();
    for (int s = 1; s <= 2; ++s) {
      // Sides 1 and 2 are working slots; the slot gives the team number, and that gives the entry
      // in the team table.
      const TeamRecord& t = p_.directory->TeamTable[U(p_.working->SlotTeamNumber[U(s)])];
      liveTeam_[U(s)]->setStyleSheet(ColourStyle(t.HomeForeColor, t.HomeBackColor));
      liveScore_[U(s)]->setStyleSheet(ColourStyle(t.HomeForeColor, t.HomeBackColor));
      // The club's logo beside its name; one that is not a picture stays hidden.
      const std::string logo = TeamLogoFileOf(p_, p_.working->SlotTeamNumber[U(s)]).string();
      const QImage image = logo.empty() ? QImage() : LoadPictureImage(logo);
      QLabel* label = liveLogo_[U(s)];
      label->setPixmap(image.isNull() ? QPixmap()
                                      : QPixmap::fromImage(image.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
      label->setVisible(!image.isNull());
    }
    nowPlayingFrame_->show();
    notAvailableLabel_->hide();
  }
  for (int s = 1; s <= 2; ++s) {
    const TeamRecord& t = p_.directory->TeamTable[U(p_.working->SlotTeamNumber[U(s)])];
    liveTeam_[U(s)]->setText(Q(LiveTeamCaption(t.TeamCity)));
    liveScore_[U(s)]->setText(Q(LiveScoreCaption(g.RunsBySide[U(s)])));
  }
  quarterLabel_->setText(Q(LiveInningCaption(g.Inning, g.Outs, g.BasesOccupied, IsYes(p_.session.GameOver))));
  // A start batter of 0 means there is no play to report, and the opening call adds no line
  // either.
  if (!first && g.PlayStartBatter > 0) {
    // The batter is taken from the fields noted at the start of the play, because the current
    // batter may already be the next man.
    const PlayerRecord& b = p_.working->PlayerTable[U(g.PlayStartBattingSide)][U(g.PlayStartBatter)];
    pbpList_->addItem(QString::number(g.Inning) + "  " + Q(Trim(b.LastName)) + ": " +
                      QString::fromStdString(std::string(g.PlayResult.View())));
    pbpList_->scrollToBottom();
  }
}

// The live buttons and the rest of the window are opposites: while a game is held, the calendar
// side is off, so no other run can be started from it.
void ScheduledGamesWindow::SetHeldButtons(bool held) {
  for (QPushButton* b : {continueButton_, joinButton_, nextButton_, exitButton_, finishButton_, boxButton_})
    b->setEnabled(held);
  pauseRulesButton_->setEnabled(held && static_cast<bool>(openers_.leagueRules));
  frame2_->setEnabled(!held);
  displayGrid_->setEnabled(!held);
}

void ScheduledGamesWindow::PlayDay(int index) {
  // A second run must not start over one in progress. The runner is asked as well as the session
  // flag, since CalendarClicked can clear that flag.
  if (IsYes(p_.session.GameInProgress) || runner_.InGame()) {
    p_.Prompt().Beep();
    return;
  }
  run_.KeepDisplayedDay = 0;
  // The games are marked before the question about order is asked, as it concerns the marked
  // games. A refusal starts no run.
  MarkScheduledGames(p_, static_cast<MarkRange>(index), run_.LeagueDisplayChoice, Game(p_).ScheduleMonth,
                     Game(p_).ScheduleDay);
  if (!ConfirmOutOfOrder(p_)) return;
  run_.SuppressEndMessage = 0;
  Redisplay();
  StartRun();
}

// In the middle of a game the pause is just requested, and Tick tidies up when the step reports
// it. Between games it is carried out at once.
void ScheduledGamesWindow::PauseClicked() {
  if (runner_.InGame()) {
    runner_.RequestPause();
    return;
  }
  StopTimer();
  PauseScheduledRun(p_, run_);
  progressLabel_->clear();
  Redisplay();
  ShowStandings();
}

void ScheduledGamesWindow::CancelClicked() {
  // During a game the cancel waits for its end, as a pause does.
  if (runner_.InGame()) {
    cancelAfterGame_ = true;
    runner_.RequestPause();
    return;
  }
  // The wish is cleared before the cancel is carried out, so it does not cancel a later run as
  // well.
  cancelAfterGame_ = false;
  StopTimer();
  CancelScheduledRun(p_, s_, run_);
  nowPlayingFrame_->hide();
  hide();
  reject();
}

// The command sets the flags that tell the runner how to go on, and must therefore come before the
// timer starts. The buttons go off so that they cannot be pressed while the game is moving.
void ScheduledGamesWindow::ReleaseHeldGame(void (*command)(Program&, AutoPlayRun&)) {
  command(p_, run_);
  SetHeldButtons(false);
  timer_->start();
}

void ScheduledGamesWindow::ContinueClicked() { ReleaseHeldGame(&ContinueHeldGame); }
void ScheduledGamesWindow::NextClicked() { ReleaseHeldGame(&NextPlayOfHeldGame); }
void ScheduledGamesWindow::FinishClicked() { ReleaseHeldGame(&FinishHeldGame); }

void ScheduledGamesWindow::ExitClicked() {
  ExitHeldGame(p_, run_);
  nowPlayingFrame_->hide();
  // The timer stands still while a game is held, so this step has to be called by hand; otherwise
  // the runner would keep the game after the window closes.
  Tick();  // the abandoned game is let go at once
  hide();
  reject();
}

void ScheduledGamesWindow::JoinClicked() {
  // When joining is refused the game stays held and the window open, with the buttons still
  // usable.
  if (!JoinHeldGame(p_, run_)) return;
  StopTimer();
  shownGame_ = Game(p_).CurrentScheduleGame;
  hide();
  done(QDialog::Accepted);
}

void ScheduledGamesWindow::AltTPressed() {
  if (p_.session.AuthorToolsEnabled) frame4_->show();
}

// Moves the window to another day. The in-progress flag is cleared before Redisplay, which leaves
// out the probable starters while it is set.
void ScheduledGamesWindow::CalendarClicked(int month, int day) {
  if (s_.CalendarSyncFlag == 1) return;
  ClearPaintCache(s_);
  p_.session.GameInProgress = "N";
  Game(p_).ScheduleMonth = month;
  Game(p_).ScheduleDay = day;
  s_.CalendarDateClicked = 1;
  Redisplay();
}

// Returns 0 when the position has no game, for instance beyond the end of the list; the tile
// handlers take that as nothing to do.
int ScheduledGamesWindow::GameOfTile(int tile) const {
  return tile >= 0 && U(tile) < s_.ShownGames.size() ? s_.ShownGames[U(tile)] : 0;
}

void ScheduledGamesWindow::TileAuto(int tile) {
  const int game = GameOfTile(tile);
  if (game == 0) return;
  if (IsYes(p_.session.GameInProgress) || runner_.InGame()) {
    p_.Prompt().Beep();
    return;
  }
  ScheduleGameRecord& e = p_.calendar->ScheduleTable[U(game)];
  // The coaches are checked before the game is marked, so a refusal leaves its schedule entry
  // unchanged.
  if (e.SideManagerKinds[1] == 'H' || e.SideManagerKinds[2] == 'H') {
    p_.Prompt().Message("Invalid choice for a human managed game!", "Invalid Selection!");
    return;
  }
  e.ScheduledGameStatus = 'N';
  // The question about order is put just when both leagues are shown.
  if (run_.LeagueDisplayChoice == 0 && !ConfirmOutOfOrder(p_)) return;
  // Unlike a run from the day buttons, a single game gives no end message and leaves the window on
  // its day.
  run_.SuppressEndMessage = 1;
  run_.KeepDisplayedDay = 1;
  s_.KeepScheduledGamesState = 0;
  StartRun();
}

void ScheduledGamesWindow::TilePlay(int tile) {
  const int game = GameOfTile(tile);
  if (game == 0) return;
  if (IsYes(p_.session.GameInProgress) || runner_.InGame()) {
    p_.Prompt().Beep();
    return;
  }
  ScheduleGameRecord& e = p_.calendar->ScheduleTable[U(game)];
  e.ScheduledGameStatus = 'N';
  // Play means that a person takes part: with two computer coaches both sides become human, while
  // a game that already has a human side, such as C against H, keeps its letters.
  if (e.SideManagerKinds[1] == 'C' && e.SideManagerKinds[2] == 'C') e.SideManagerKinds[1] = e.SideManagerKinds[2] = 'H';
  StartRun();
}

void ScheduledGamesWindow::TileBox(int tile) {
  // The report is assembled first, and that call gives the messages when it refuses; without an
  // opener there is nothing more to do.
  if (!TileBoxReport(p_, s_, tile) || !openers_.report) return;
  const BoxPhotosSuppressedScope noPhotos(*p_.reports);
  openers_.report();
}

void ScheduledGamesWindow::TileCoach(int tile, int side) {
  const int game = GameOfTile(tile);
  if (game == 0) return;
  const char kind = SwitchCoach(p_, game, side);
  if (kind == 0) return;
  QPushButton* b = tiles_[U(tile)].coach[U(side)];
  // The button is painted directly, without a Redisplay of the whole day. The two styles must stay
  // the same as those in PaintTileWidgets.
  b->setText(QString(QChar(kind)));
  b->setStyleSheet(kind == 'C' ? "background-color: rgb(224,224,224); font-weight: normal;"
                               : "background-color: rgb(255,255,192); font-weight: bold;");
}

void ScheduledGamesWindow::TileDayNight(int tile) {
  const int game = GameOfTile(tile);
  if (game != 0 && SwitchDayNight(p_, s_, game)) Redisplay();
}

void ScheduledGamesWindow::TeamLabelClicked(int tile, int side) {
  const int game = GameOfTile(tile);
  // The command check beeps on refusal, so it is asked after the check for an empty tile, which
  // stays silent.
  if (game == 0 || !WindowCommandAllowed(p_, run_) || !openers_.roster) return;
  openers_.roster(p_.calendar->ScheduleTable[U(game)].GameTeamNumbers[U(side)]);
}

void ScheduledGamesWindow::SelectTeamChosen(int item) {
  if (item < 0 || U(item) >= s_.SortedTeamNumbers.size()) return;
  // Choosing a team marks its games and starts the run at once. On a refusal nothing is started.
  if (!SelectAllGamesOfTeam(p_, s_.SortedTeamNumbers[U(item)])) return;
  run_.SuppressEndMessage = 0;
  Redisplay();
  StartRun();
}

void ScheduledGamesWindow::FavoriteTeamChosen(int item) {
  if (item < 0 || U(item) >= s_.FavoriteTeamNumbers.size()) return;
  if (!ChooseFavoriteTeam(p_, s_.FavoriteTeamNumbers[U(item)])) return;
  ClearPaintCache(s_);
  Redisplay();
}

void ScheduledGamesWindow::LeagueDisplayChosen(int choice) {
  if (!ChooseLeagueDisplay(p_, s_, run_, choice)) return;
  for (int i = 0; i < 3; ++i) leagueActions_[U(i)]->setChecked(i == choice);
  // A run going on under the old choice is stopped before the new selection is painted.
  StopTimer();
  Redisplay();
}

void ScheduledGamesWindow::SpeedChosen(int speed) {
  ChooseComputerGameSpeed(p_, run_, speed);
  // Qt has already flipped the clicked item's check mark. Setting both marks from the run's value
  // restores them if the choice was refused and keeps exactly one checked otherwise.
  for (int i = 0; i < 2; ++i) speedActions_[U(i)]->setChecked(i == run_.ComputerGameSpeed);
}

void ScheduledGamesWindow::TickerSwitched() {
  SwitchTenMinuteTicker(p_, s_, run_);
  // The mark is read back from the rules, so it shows the stored state whether or not the switch
  // was allowed.
  tickerAction_->setChecked(p_.rules->LeagueRules.TenMinuteTicker != 0);
  ShowStandings();
  Redisplay();
}

void ScheduledGamesWindow::ManagersChosen(ManagerSetting which) {
  if (SetAllManagers(p_, s_, run_, which)) Redisplay();
}

void ScheduledGamesWindow::TabChosen(int tab) {
  // A click on the bar beside the tabs is reported as -1.
  if (tab < 0) return;
  ChooseLeaderTab(p_, tab);
  if (tab != 4 && !runner_.InGame()) nowPlayingFrame_->hide();
  // The current tab must be set before ShowLeaderTab, which reads it to choose what to fill.
  tabs_->setCurrentIndex(tab);
  ShowStandings();
  ShowLeaderTab();
}

bool ScheduledGamesWindow::eventFilter(QObject* watched, QEvent* event) {
  // The standings follow the room the window gives them.
  if (watched == standingsPicture_ && event->type() == QEvent::Resize) {
    // Before the first standings are worked out there are no divisions in use and nothing to
    // place. Returning false lets the widget handle its resize as usual.
    if (standings_.divisionsInUse > 0) PlaceStandingsGrids();
    return false;
  }
  // Of the watched widgets, the tile labels alone carry the tile property. The release is consumed
  // here so that the label does not pass it on to the frame.
  if (event->type() == QEvent::MouseButtonRelease && watched->property("tile").isValid()) {
    TeamLabelClicked(watched->property("tile").toInt(), watched->property("side").toInt());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ScheduledGamesWindow::closeEvent(QCloseEvent* event) {
  // The close is refused during a game by ignoring the event; the timer is stopped just when the
  // window really closes.
  if (!CloseScheduledWindow(p_)) {
    event->ignore();
    return;
  }
  StopTimer();
  QDialog::closeEvent(event);
}

// Runs the window modally and returns the schedule number of a game to go on with on the game
// screen, or 0 for none. The dialog's own result is not used, as shownGame_ tells the two endings
// apart.
int OpenScheduledGamesWindow(Program& p, QWidget* parent, ScheduledWindowOpeners openers) {
  ScheduledGamesWindow window(p, std::move(openers), parent);
  window.Activate();
  window.exec();
  // The teams the window's games set up load with their corrections again, but for
  // the two of a game it hands to the game screen.
  const int shown = window.ShownGame();
  ClearTeamsLoadedForPlay(p);
  // The marking must follow the clearing, which would otherwise remove the marks just set.
  if (shown != 0) MarkSlotTeamsLoadedForPlay(p);
  return shown;
}

}  // namespace bb
