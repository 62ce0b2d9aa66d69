/*
 * Joins the roster window's widgets to the roster commands: menu entries, mouse and keyboard
 * events in the grid and the note editor all end in a call on the loaded team. A pick comes first:
 * a grid press or a cell change goes through PickPlayer, which the drag panel and the Player menu
 * then show, and the player commands work on that pick. Move commands return an outcome that Apply
 * turns into hiding and redrawing; ApplyLink does the same for the commands that open other
 * windows. The picked player is shared through the working set's RosterIndex, so hiding the panel
 * and dropping the pick are separate steps.
 */
#include "roster/moves/roster_moves_qt.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableView>

#include "engine/session/game_state.h"
#include "game/generic_figures_qt.h"
#include "platform/desktop/colour_qt.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/working_set.h"
#include "roster/moves/roster_pick.h"
#include "roster/player_card_window.h"
#include "roster/roster_screen_state.h"
#include "roster/roster_window_model.h"
#include "roster/team/player_links.h"
#include "store/league/roster_limits.h"

namespace bb {

namespace {

// The panel functions outside this class calculate in twips while Qt uses pixels, so values are
// multiplied by 15 on the way in and divided, rounding down, on the way out. The panel height of
// 56 pixels goes in as 840.
constexpr int kTwips = 15;  // twips a pixel
constexpr int kPanelHeight = 56;

// Program strings are held in code page 1252 and Qt wants Unicode, so text for a widget passes
// through here. Utf8ToCp1252 is used for the way back.
QString Shown(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// Compares whole captions, so an "&" shortcut mark must be part of the caption asked for, as in
// "Player &Usage And Availability". Only the menu's direct entries are looked at, not those of its
// submenus. Callers must expect null when nothing matches.
QAction* FindAction(QMenuBar* bar, const QString& menu, const QString& caption) {
  for (QAction* top : bar->actions()) {
    if (!top->menu() || top->text() != menu) continue;
    for (QAction* a : top->menu()->actions())
      if (a->text() == caption) return a;
  }
  return nullptr;
}

QMenu* FindMenu(QMenuBar* bar, const QString& menu) {
  for (QAction* top : bar->actions())
    if (top->menu() && top->text() == menu) return top->menu();
  return nullptr;
}

}  // namespace

// The grid must already have its model here: a view without one has no selection model to connect
// to, and a model set later brings a new selection model that lacks this connection. The menu,
// panel and note frame are built before the signals are connected, because the handlers use them
// unchecked. As a child of the window, this object is destroyed with it.
RosterMovesControls::RosterMovesControls(Program& p, RosterScreenState& s, QDialog* window, QMenuBar* bar,
                                         QTableView* grid, QTabBar* tabs, Redraws redraws)
    : QObject(window), p_(p), s_(s), window_(window), grid_(grid), tabs_(tabs), redraws_(std::move(redraws)) {
  BuildPlayerMenu(bar);
  WireWindowMenus(bar);
  BuildDragPanel();
  BuildNoteFrame();
  // Kept as a pointer of its own so that eventFilter can compare the watched object without
  // calling into the grid.
  viewport_ = grid_->viewport();
  viewport_->installEventFilter(this);
  // Without tracking, Qt sends move events only while a button is held down, and the panel could
  // not follow a free pointer.
  grid_->viewport()->setMouseTracking(true);
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { GridClicked(i.row(), i.column()); });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { GridDoubleClicked(); });
  // Entering a cell by the keyboard picks the row's player too.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { EnterCell(current.row()); });
}

// A cleared current cell arrives as row -1 and is ignored. Code that moves the current cell
// without meaning to pick blocks the selection model's signals first, otherwise it would land
// here.
void RosterMovesControls::EnterCell(int row) {
  if (!grid_->model() || row < 0 || row >= grid_->model()->rowCount()) return;
  const int index = RowPlayerIndex(RowText(row, 0));
  if (!PickPlayer(p_, s_, index)) {
    panel_->hide();
    return;
  }
  playerMenu_->setTitle(Shown(PlayerMenuCaption(p_, index)));
  ShowPanelFor(index);
}

// ---- Menus ----

QAction* RosterMovesControls::Connect(QMenu* menu, const QString& caption, const char* name,
                                      std::function<RosterMoveOutcome()> run) {
  // An entry that already has the caption is reused and keeps its place in the menu; otherwise a
  // new one is appended. The object name matters beyond this method, because SetCommandStates
  // finds the entries by it. Each call adds a connection, so calling twice for one entry would run
  // both commands on a single click.
  QAction* a = nullptr;
  for (QAction* existing : menu->actions())
    if (existing->text() == caption) a = existing;
  if (!a) a = menu->addAction(caption);
  a->setObjectName(name);
  a->setEnabled(true);
  connect(a, &QAction::triggered, this, [this, run = std::move(run)] { Apply(run()); });
  return a;
}

void RosterMovesControls::BuildPlayerMenu(QMenuBar* bar) {
  playerMenu_ = new QMenu("Player", window_);
  playerMenu_->setObjectName("PLAYERMENU");
  // The entry stands after the window's own menus, hidden until a player is picked.
  QAction* before = nullptr;
  // The first top entry without a menu marks the place to insert before. If there is none, the
  // null pointer makes insertMenu append at the end.
  for (QAction* top : bar->actions())
    if (!top->menu() && !before) before = top;
  bar->insertMenu(before, playerMenu_);
  playerMenu_->menuAction()->setVisible(false);
  QAction* usage = playerMenu_->addAction("Usage");
  usage->setObjectName("PLAYERUSAGE");
  connect(usage, &QAction::triggered, this, [this] { ApplyLink(PlayerUsage(p_, s_, Opener())); });
  Connect(playerMenu_, "Delete Player", "DeletePlayer", [this] { return DeletePlayer(p_, s_); });
  Connect(playerMenu_, "Release Player", "RELEASEPLAYER", [this] { return ReleasePlayer(p_, s_); });
  Connect(playerMenu_, "Trade Player", "TRADEPLAYER", [this] {
    return TradePlayer(p_, s_, handoff_, [this](RosterMoveWindow k) { OpenWindow(k); });
  });
  Connect(playerMenu_, "Copy Player", "COPYPLAYER", [this] { return CopyPlayer(p_, s_); });
  QAction* modify = playerMenu_->addAction("Modify Player Information");
  modify->setObjectName("ModifyPlayerMenu");
  connect(modify, &QAction::triggered, this, [this] { ApplyLink(ModifyPlayerInformation(p_, s_, Opener())); });
  QMenu* stats = playerMenu_->addMenu("Edit Player Statistics");
  stats->setObjectName("EditPlayerStatisticsMenu");
  AddStatSetItems(stats, "EditRealStatsMenu", "EditReplayStatsMenu");
  Connect(playerMenu_, "Active/Inactive", "QUICKMANAGEMENT", [this] { return ToggleActive(p_, s_); });
  // The manager tab's and the game's own entries.
  for (auto [caption, name] : {std::pair{"Edit Today's Epc", "EditTodaysEPC"}, {"Pinch Hit", "PINCHHITMENU"},
                               {"Pitch", "PITCHMENU"}}) {
    // These entries get no handler here and start disabled.
    QAction* a = playerMenu_->addAction(caption);
    a->setObjectName(name);
    a->setEnabled(false);
  }
}

// Set 1 is the real statistics and set 2 the replay ones. The object names come from the caller
// because the same pair stands in two menus, the Player menu and the Edit menu.
void RosterMovesControls::AddStatSetItems(QMenu* menu, const char* realName, const char* replayName) {
  for (int set : {1, 2}) {
    QAction* a = menu->addAction(set == 1 ? "Real" : "Replay");
    a->setObjectName(set == 1 ? realName : replayName);
    connect(a, &QAction::triggered, this, [this, set] { ApplyLink(EditPlayerStatistics(p_, s_, set, Opener())); });
  }
}

// Menus and entries are looked up by caption, and one that is not found is skipped, so a changed
// caption in the menu bar silently leaves its command unconnected.
void RosterMovesControls::WireWindowMenus(QMenuBar* bar) {
  auto open = [this](RosterMoveWindow k) { OpenWindow(k); };
  // The Edit menu's "Edit Player Statistics" is the player menu's command: the same
  // two sets, the same check of the picked player.
  if (QAction* placeholder = FindAction(bar, "Edit", "Edit Player Statistics")) {
    QMenu* edit = FindMenu(bar, "Edit");
    auto* stats = new QMenu("Edit Player Statistics", edit);
    stats->setObjectName("EditMenuPlayerStatistics");
    AddStatSetItems(stats, "EditMenuRealStats", "EditMenuReplayStats");
    // The submenu goes in first because the placeholder marks its position. Removing an action
    // only detaches it from the menu, so it is deleted separately.
    edit->insertMenu(placeholder, stats);
    edit->removeAction(placeholder);
    delete placeholder;
  }
  if (QMenu* players = FindMenu(bar, "Players")) {
    Connect(players, "Create Player", "CreatePlayer2010",
            [this, open] { return CreatePlayer(p_, s_, tabs_->currentIndex(), open); });
    Connect(players, "Copy Player", "COPYPLAYER2", [this] { return CopyPlayer(p_, s_); });
    Connect(players, "Draft Players", "DraftPlayer2010",
            [this, open] { return DraftPlayers(p_, s_, handoff_, open); });
    // The renaming has to come before Connect, which searches for the new caption. The other way
    // round, Connect would append a second entry beside the old one.
    if (QAction* a = FindAction(bar, "Players", "Import Player")) a->setText("Import Players");
    Connect(players, "Import Players", "ImportPlayer2010",
            [this, open] { return ImportPlayers(p_, s_, handoff_, open); });
    Connect(players, "Move Multiple Players", "DeleteReleaseMultiplePlayersMenu",
            [this, open] {
              // Done at each click, so the window receives the rows in the order the grid shows at
              // that moment.
              HandOverRows();
              return MoveMultiplePlayers(p_, s_, handoff_, open);
            });
    Connect(players, "Set All Players Active", "SetAllPlayersActiveMenu", [this] { return SetAllPlayersActive(p_, s_); });
  }
  if (QMenu* tools = FindMenu(bar, "Roster Tools")) {
    tools->setObjectName("RosterToolsMenu");
    Connect(tools, "Reset Stats", "RESETSTATS", [this] { return ResetStats(p_, s_); });
    Connect(tools, "Release All Players", "RELEASEALLPLAYERS", [this] { return ReleaseAllPlayers(p_, s_); });
    Connect(tools, "Day Off", "DAYSOFF", [this] { return DayOff(p_, s_); });
    Connect(tools, "Clear Player Notes", "DeletePlayerNotesMenu", [this] { return ClearPlayerNotes(p_, s_); });
    Connect(tools, "Reset Player Notes - Award History", "ResetPlayerNotesMenu",
            [this] { return ResetPlayerNotes(p_, s_); });
    Connect(tools, "Reset Player Nicknames", "ResetPlayerNicknamesMenu", [this] { return ResetPlayerNicknames(p_, s_); });
    if (QAction* photos = FindAction(bar, "Roster Tools", "Player Photos, Nicknames, Uniforms")) {
      photos->setObjectName("PlayerPhotosMenu");
      photos->setEnabled(true);
      connect(photos, &QAction::triggered, this, [this] { PlayerPhotos(p_, Opener()); });
    }
  }
  if (QAction* usage = FindAction(bar, "Manager", "Player &Usage And Availability")) {
    usage->setObjectName("PlayerUsageAvailabilityMenu");
    usage->setEnabled(true);
    connect(usage, &QAction::triggered, this, [this] {
      // Row 0 is the heading, so the first listed player stands in row 1. A grid with no rows
      // below the heading gives 0.
      const int first = grid_->model() && grid_->model()->rowCount() > 1 ? RowPlayerIndex(RowText(1, 0)) : 0;
      ApplyLink(PlayerUsageAndAvailability(p_, s_, tabs_->currentIndex(), first, Opener()));
    });
  }
  if (QAction* cards = FindAction(bar, "Roster Tools", "Print Player Cards")) {
    cards->setObjectName("PrintPlayerCardsMenu");
    cards->setEnabled(true);
    connect(cards, &QAction::triggered, this, [this] {
      HandOverRows();
      PrintPlayerCards(p_, Opener());
    });
  }
  if (QAction* team = FindAction(bar, "Modify Team", "Team Information")) {
    team->setObjectName("ModifyTeamMenu");
    team->setEnabled(true);
    connect(team, &QAction::triggered, this, [this] { ModifyTeam(p_, s_, Opener()); });
  }
}

// The returned function holds a pointer to this object and must not outlive it. The team and
// player are read when the function is called, not when it is made, so a command can still set
// them before it opens the window.
std::function<void(RosterLinkWindow)> RosterMovesControls::Opener() {
  return [this](RosterLinkWindow window) {
    switch (window) {
      case RosterLinkWindow::PlayerCard: {
        PlayerCardRequest request;
        request.slot = p_.working->TeamSlot;
        request.team = p_.working->CurrentTeam;
        request.player = p_.working->RosterIndex;
        request.usageView = s_.PlayerCardUsageView == 1;
        ShowPlayerCardWindow(p_, window_, request);
        return;
      }
      case RosterLinkWindow::PlayerEditor: return OpenTarget(MenuTarget::PlayerEditor, "The player editor");
      case RosterLinkWindow::PlayerStatEditor:
        return OpenTarget(MenuTarget::PlayerStatEditor, "The statistics editor");
      case RosterLinkWindow::PlayerCards: return OpenTarget(MenuTarget::PlayerCards, "The player cards window");
      case RosterLinkWindow::PlayerPhotos: return OpenTarget(MenuTarget::PlayerPhotos, "The photo window");
      case RosterLinkWindow::TeamEditor: return OpenTarget(MenuTarget::TeamInformation, "The team editor");
    }
  };
}

void RosterMovesControls::ApplyLink(const RosterLinkOutcome& o) {
  if (o.hidePick) HidePick();
  if (o.redrawGrid && redraws_.grid) redraws_.grid();
}

// A command rule may give no answer, and the entry then keeps the state it has. The search covers
// all actions of that name under the window, so entries sharing a name change together.
void RosterMovesControls::SetCommandStates() {
  const CommandStateInputs in = CommandStateOf(p_, p_.working->TeamSlot);
  const bool inGame = p_.session.GameInProgress == "Y";
  auto set = [&](const char* name, std::optional<bool> on) {
    for (QAction* a : window_->findChildren<QAction*>(name))
      if (on) a->setEnabled(*on);
  };
  set("DeletePlayer", CommandEnabled(RosterCommand::DeletePlayer, in));
  set("RELEASEPLAYER", CommandEnabled(RosterCommand::ReleasePlayer, in));
  set("TRADEPLAYER", CommandEnabled(RosterCommand::TradePlayer, in));
  set("COPYPLAYER", CommandEnabled(RosterCommand::CopyPlayer, in));
  set("QUICKMANAGEMENT", CommandEnabled(RosterCommand::ActiveInactive, in));
  set("SetAllPlayersActiveMenu", CommandEnabled(RosterCommand::SetAllPlayersActive, in));
  set("RESETSTATS", CommandEnabled(RosterCommand::ResetStats, in));
  set("RELEASEALLPLAYERS", CommandEnabled(RosterCommand::ReleaseAllPlayers, in));
  set("DeleteReleaseMultiplePlayersMenu", CommandEnabled(RosterCommand::MoveMultiplePlayers, in));
  set("PlayerUsageAvailabilityMenu", CommandEnabled(RosterCommand::UsageAndAvailability, in));
  // A submenu is switched through its menu action, which greys the entry in the parent menu and so
  // closes the way to both statistics sets.
  for (const char* menu : {"EditPlayerStatisticsMenu", "EditMenuPlayerStatistics"})
    if (QMenu* stats = window_->findChild<QMenu*>(menu))
      if (auto on = CommandEnabled(RosterCommand::EditPlayerStatistics, in)) stats->menuAction()->setEnabled(*on);
  // These four depend only on whether a game is in progress. The Players menu's copy entry
  // therefore follows a different rule from the Player menu's COPYPLAYER, which CommandEnabled
  // decides.
  for (const char* name : {"CreatePlayer2010", "DraftPlayer2010", "ImportPlayer2010", "COPYPLAYER2"}) set(name, !inGame);
}

// ---- The windows of other areas ----

void RosterMovesControls::OpenTarget(MenuTarget target, const std::string& caption) {
  // A target that is not registered leads to a message built from the caption, such as "The draft
  // window is not available yet.", and the command then carries on as after a closed window.
  if (targets_.Has(target) && target != MenuTarget::None) {
    targets_.Open(target, p_, window_, MenuCommand::Rosters);
    return;
  }
  p_.Prompt().Message(caption + " is not available yet.", "Not available yet", PromptButtons::Ok);
}

void RosterMovesControls::OpenWindow(RosterMoveWindow kind) {
  switch (kind) {
    case RosterMoveWindow::PlayerEditor: return OpenTarget(MenuTarget::PlayerEditor, "The player editor");
    case RosterMoveWindow::ImportPlayers: return OpenTarget(MenuTarget::ImportPlayers, "The player import window");
    case RosterMoveWindow::Draft: return OpenTarget(MenuTarget::Draft, "The draft window");
    case RosterMoveWindow::TradePlayer: return OpenTarget(MenuTarget::TradePlayer, "The trade window");
    case RosterMoveWindow::MoveMultiplePlayers:
      return OpenTarget(MenuTarget::MoveMultiplePlayers, "The multiple players window");
  }
}

// At most one redraw callback runs. A header request takes precedence and the grid callback is
// then not called, even if redrawGrid is set too; a charts request goes to the grid callback. The
// pick is hidden before either redraw.
void RosterMovesControls::Apply(const RosterMoveOutcome& o) {
  if (o.hidePick) HidePick();
  if (o.redrawHeader && redraws_.header) {
    redraws_.header();
  } else if ((o.redrawGrid || o.redrawCharts) && redraws_.grid) {
    redraws_.grid();
  }
}

// ---- The drag panel ----

void RosterMovesControls::BuildDragPanel() {
  // The panel is a child of the window, not of the grid, so it can lie over the grid and move
  // anywhere in the window.
  panel_ = new QFrame(window_);
  panel_->setObjectName("DragPicture");
  panel_->setFrameShape(QFrame::Box);
  panel_->setAutoFillBackground(true);
  panelImage_ = new QLabel(panel_);
  panelImage_->setObjectName("DragImage");
  panelImage_->setScaledContents(true);
  panelLabel_ = new QLabel(panel_);
  panelLabel_->setObjectName("DragLabel");
  panelLabel_->setFont(QFont("Arial", 9, QFont::Bold));
  // A press on the caption reaches eventFilter this way, which drops the pick.
  panelLabel_->installEventFilter(this);
  panel_->hide();
}

void RosterMovesControls::ShowPanelFor(int index) {
  const QFontMetrics metrics(panelLabel_->font());
  const std::string caption = DragCaption(p_, index);
  // The caption's width is measured here in the label's own font, since the layout depends on it.
  // The bb:: prefix is needed because the member of the same name hides the free function.
  const DragPanel d =
      bb::BuildDragPanel(p_, index, metrics.horizontalAdvance(Shown(caption)) * kTwips, kPanelHeight * kTwips);
  if (!d.shown) {
    panel_->hide();
    return;
  }
  QPalette pal = panel_->palette();
  pal.setColor(QPalette::Window, ToQColor(d.backColor));
  pal.setColor(QPalette::WindowText, ToQColor(d.foreColor));
  panel_->setPalette(pal);
  panelLabel_->setPalette(pal);
  panelLabel_->setText(Shown(d.caption));
  QPixmap picture;
  if (d.image == DragPanel::Image::Photo) picture.load(QString::fromStdString(d.photo.string()));
  // Covers both a player for whom no photo was asked and a photo file that could not be loaded: in
  // either case the picture is still null and the generic figure takes its place.
  if (picture.isNull()) picture = QPixmap::fromImage(GenericFigure(GenericRoleName(d.generic.role), d.generic.mirrored));
  panelImage_->setPixmap(picture);
  panelImage_->setGeometry(0, 0, d.imageWidth / kTwips, d.imageHeight / kTwips);
  panelImage_->show();
  panelLabel_->setGeometry(d.labelLeft / kTwips, 0, d.labelWidth / kTwips, d.panelHeight / kTwips);
  // The two widths are divided separately, so the image part is the same whole number of pixels as
  // in the image's geometry. With 1000 and 1010 twips the panel is 66 + 67 = 133 pixels wide,
  // while dividing the sum would give 134.
  panel_->resize(d.panelWidth / kTwips + d.imageWidth / kTwips, d.panelHeight / kTwips);
  panel_->show();
  panel_->raise();
  playerMenu_->menuAction()->setVisible(true);
  // Until the mouse moves, the panel stands by the picked row.
  const QModelIndex current = grid_->currentIndex();
  if (current.isValid()) FollowMouse(grid_->viewport()->mapTo(grid_, grid_->visualRect(current).center()));
}

// Only the display is hidden; RosterIndex stays as it is. While it still names a roster place, the
// next mouse move over the grid shows the panel again, so a pick that is to end also needs
// DropPick.
void RosterMovesControls::HidePick() {
  panel_->hide();
  playerMenu_->menuAction()->setVisible(false);
}

void RosterMovesControls::ShowNoPick() {
  HidePick();
  if (grid_->model() == nullptr || grid_->selectionModel() == nullptr) return;
  // With signals blocked, moving to the heading cell does not run EnterCell, which would start
  // another pick attempt.
  QSignalBlocker block(grid_->selectionModel());
  grid_->clearSelection();
  grid_->setCurrentIndex(grid_->model()->index(0, 0));
}

void RosterMovesControls::FollowMouse(const QPoint& at) {
  // Row 1 must exist because its height is measured below.
  if (grid_->model() == nullptr || grid_->model()->rowCount() < 2) return;
  const int index = p_.working->RosterIndex;
  if (index < 1 || index > kRosterPlaces) {
    HidePick();
    return;
  }
  DragFollowInputs in;
  in.x = at.x() * kTwips;
  in.y = at.y() * kTwips;
  // The grid stands inside the tab strip's page: its place is taken from the strip.
  in.tabLeft = tabs_->x() * kTwips;
  in.tabTop = tabs_->y() * kTwips;
  in.tabHeight = tabs_->height() * kTwips;
  in.gridLeft = (grid_->x() - tabs_->x()) * kTwips;
  in.gridTop = (grid_->y() - tabs_->y()) * kTwips;
  in.row0Height = grid_->rowHeight(0) * kTwips;
  in.row1Height = grid_->rowHeight(1) * kTwips;
  const DragPlace place = bb::FollowMouse(in);
  // Keeps the whole panel inside the window: with a window 800 pixels wide and a panel of 200,
  // left stays between 0 and 600. The inner max keeps the upper limit from falling below 0, which
  // std::clamp does not allow, when the panel is larger than the window.
  const int left = std::clamp(place.left / kTwips, 0, std::max(0, window_->width() - panel_->width()));
  const int top = std::clamp(place.top / kTwips, 0, std::max(0, window_->height() - panel_->height()));
  panel_->move(left, top);
  panel_->show();
  panel_->raise();
  playerMenu_->menuAction()->setVisible(true);
}

// ---- Picking ----

void RosterMovesControls::HandOverRows() {
  // The list is rebuilt from scratch with its unused element 0. Rows that give no player number
  // are left out, so a position in the list need not equal the grid row: rows giving 0, 7 and 3
  // become {0, 7, 3}.
  handoff_.ListPlayerIndex.assign(1, 0);
  const int rows = grid_->model() ? grid_->model()->rowCount() : 0;
  for (int row = 0; row < rows; ++row)
    if (const int index = RowPlayerIndex(RowText(row, 0)); index >= 1) handoff_.ListPlayerIndex.push_back(index);
  const QLabel* label = window_->findChild<QLabel*>("TEAMLabel");
  handoff_.TeamLabelText = label ? Utf8ToCp1252(label->text().toStdString()) : std::string();
}

// A missing model or a row or column past the end gives an empty string, so callers can ask for a
// row without checking it first. The text comes back in code page 1252, like the program's own
// strings.
std::string RosterMovesControls::RowText(int row, int column) const {
  const auto* model = grid_->model();
  if (!model || row < 0 || row >= model->rowCount() || column >= model->columnCount()) return {};
  return Utf8ToCp1252(model->index(row, column).data().toString().toStdString());
}

// The left button picks the player and records the usage mark; the right button (popUp) opens the
// Player menu at the row and ends with nobody picked.
void RosterMovesControls::PickRow(int row, bool popUp) {
  WorkingSet& w = *p_.working;
  // On the client computer of an internet game the side managed here is worked on.
  if (p_.session.InternetClientFlag == "Y") {
    const int side = p_.game->InternetLocalSide;
    if (side >= 1 && side <= 2) {
      w.TeamSlot = side;
      w.CurrentTeam = w.SlotTeamNumber[static_cast<std::size_t>(side)];
    }
  }
  if (!grid_->model() || grid_->model()->rowCount() < 2 || w.CurrentTeam == 0) return;
  StoreDisplayDate(p_);
  const int index = row >= 1 ? RowPlayerIndex(RowText(row, 0)) : 0;
  {
    // The current cell moves with signals blocked, because EnterCell would otherwise make the same
    // pick a second time.
    QSignalBlocker block(grid_->selectionModel());
    grid_->setCurrentIndex(grid_->model()->index(std::max(row, 0), 1));
  }
  if (!PickPlayer(p_, s_, index)) {
    panel_->hide();
    return;
  }
  playerMenu_->setTitle(Shown(PlayerMenuCaption(p_, index)));
  ShowPanelFor(index);
  if (!popUp) {
    s_.PickedPlayerUsageFlag = UsageMarked(RowText(row, 1)) ? 1 : 0;
    return;
  }
  // The menu runs its own event loop inside exec, so grid events can still arrive. The flag stops
  // mouse moves from dragging the panel about while the menu is open.
  menuOpen_ = true;
  const QRect cell = grid_->visualRect(grid_->model()->index(row, 2));
  playerMenu_->exec(grid_->viewport()->mapToGlobal(cell.center()));
  menuOpen_ = false;
  // Whatever command ran, nobody stays picked.
  DropPick(p_, s_);
  QSignalBlocker block(grid_->selectionModel());
  grid_->setCurrentIndex(grid_->model()->index(0, 0));
}

// Takes a roster place instead of a grid row and leaves the grid's current cell alone.
// ShowPanelFor puts the panel by that current cell if there is one; PanelNear places it by a
// pointer position instead.
void RosterMovesControls::PickPlayerAt(int index) {
  if (!PickPlayer(p_, s_, index)) {
    HidePick();
    return;
  }
  playerMenu_->setTitle(Shown(PlayerMenuCaption(p_, index)));
  ShowPanelFor(index);
}

void RosterMovesControls::PanelNear(const QPoint& at) {
  const int index = p_.working->RosterIndex;
  if (index < 1 || index > kRosterPlaces) {
    HidePick();
    return;
  }
  constexpr int kOffset = 16;  // beside the pointer, not under it
  // Below and right of the pointer, or above and left of it where the window's edge is
  // near: the panel never lands under the pointer, where it would take the click meant
  // for what lies there.
  auto place = [](int pointer, int size, int room) {
    // In a window 800 wide with a panel of 200, a pointer at 500 gives 516, as 716 still fits. A
    // pointer at 700 would need 916, so the panel goes to 700 - 16 - 200 = 484.
    if (pointer + kOffset + size <= room) return pointer + kOffset;
    return std::max(0, pointer - kOffset - size);
  };
  int left = place(at.x(), panel_->width(), window_->width());
  int top = place(at.y(), panel_->height(), window_->height());
  // A window too small for either side: the panel keeps out of the pointer's row.
  if (QRect(left, top, panel_->width(), panel_->height()).contains(at)) top = at.y() + kOffset;
  panel_->move(left, top);
  panel_->show();
  panel_->raise();
  playerMenu_->menuAction()->setVisible(true);
}

// Returning true ends the event here. A left press in the grid is passed on after the pick, so the
// view still selects the cell and sends its clicked signal; a right press stops here, as its menu
// has already run.
bool RosterMovesControls::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panelLabel_ && event->type() == QEvent::MouseButtonPress) {
    DropPick(p_, s_);
    HidePick();
    return true;
  }
  // Only the mouse over the grid's cells: other events may come while the grid is
  // taken down with the window.
  const bool press = event->type() == QEvent::MouseButtonPress, move = event->type() == QEvent::MouseMove;
  if (watched != viewport_ || !(press || move)) return QObject::eventFilter(watched, event);
  if (press) {
    auto* e = static_cast<QMouseEvent*>(event);
    const QModelIndex i = grid_->indexAt(e->position().toPoint());
    if (i.isValid() && i.row() >= 1) {
      PickRow(i.row(), e->button() == Qt::RightButton);
      if (e->button() == Qt::RightButton) return true;
    }
  } else if (move && !menuOpen_) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // A hidden panel comes back while a player is still picked, and FollowMouse itself hides it
    // when the index is not a roster place.
    if (panel_->isVisible() || p_.working->RosterIndex != 0) FollowMouse(grid_->viewport()->mapTo(window_, at) - grid_->pos());
  }
  return QObject::eventFilter(watched, event);
}

void RosterMovesControls::GridClicked(int row, int column) {
  (void)row;
  // A click on any cell closes an open note first; the editor opens again only if
  // NoteEditorForClick accepts this tab and column.
  noteFrame_->hide();
  s_.LineupDropMade = 0;
  if (p_.working->CurrentTeam == 0) return;
  StoreDisplayDate(p_);
  const NoteEditor e = NoteEditorForClick(p_, s_, tabs_->tabText(tabs_->currentIndex()).toStdString(), column);
  if (!e.shown) return;
  noteRow_ = row;
  noteCaption_->setText(Shown(e.caption));
  {
    // Filling the box emits textChanged just as typing does. The flag makes NoteTyped ignore it,
    // so merely opening a note does not count as an edit.
    noteFilling_ = true;
    noteText_->setPlainText(Shown(e.text));
    noteFilling_ = false;
  }
  const QRect area = grid_->geometry();
  // The frame's left edge stands at 40% of the grid's width and its middle at half the grid's
  // height. For a grid at 20, 100 sized 1000 by 400, the 140 high frame goes to 420, 230.
  noteFrame_->move(area.x() + static_cast<int>(0.4 * area.width()),
                   area.y() + static_cast<int>(0.5 * area.height()) - noteFrame_->height() / 2);
  noteFrame_->show();
  noteFrame_->raise();
  noteText_->setFocus();
}

void RosterMovesControls::GridDoubleClicked() {
  if (!grid_->model() || grid_->model()->rowCount() < 2) return;
  WorkingSet& w = *p_.working;
  // The client of an internet game whose lineup is set before the first play keeps it.
  if (p_.session.GameInProgress == "Y" && p_.session.GameUnderway != "Y" && p_.session.InternetClientFlag == "Y" &&
      (w.TeamSlot == 1 || w.TeamSlot == 2)) {
    const auto& positions = p_.game->BattingOrderPosition[static_cast<std::size_t>(w.TeamSlot)];
    // Elements 1 to 9 are the batting order, and the end at begin() + 10 is exclusive. One place
    // still at 0 is enough to let the card open.
    if (std::all_of(positions.begin() + 1, positions.begin() + 10, [](int pos) { return pos != 0; })) {
      p_.Prompt().Beep();
      return;
    }
  }
  w.RosterIndex = s_.SelectedPlayerIndex;
  s_.RosterReturnQuickRefresh = 1;
  if (w.RosterIndex < 1 || w.RosterIndex > kRosterPlaces) return;
  PlayerCardRequest request;
  request.slot = w.TeamSlot;
  request.team = w.CurrentTeam;
  request.player = w.RosterIndex;
  // The card lists the grid's players in the order the grid shows them.
  if (const auto* model = dynamic_cast<const TextGridModel*>(grid_->model())) {
    const TextGrid& shown = model->Grid();
    for (int row = shown.fixedRows; row < shown.Rows(); ++row) {
      // Text that is not a number gives 0 from atoi and fails the range check, so such rows do not
      // enter the card's list.
      const int listed = std::atoi(shown.Cell(row, 0).c_str());
      if (listed >= 1 && listed <= kRosterPlaces) request.listPlayers.push_back(listed);
    }
  }
  ShowPlayerCardWindow(p_, window_, request);
  // The index is cleared along with hiding the panel, because eventFilter would bring the panel
  // back on the next mouse move while it is not 0.
  w.RosterIndex = 0;
  panel_->hide();
  if (p_.session.GameInProgress != "Y") ResetDate(p_, s_);
}

// ---- The note editor ----

void RosterMovesControls::BuildNoteFrame() {
  noteFrame_ = new QFrame(window_);
  noteFrame_->setObjectName("PlayerNoteFrame");
  noteFrame_->setFrameShape(QFrame::Panel);
  noteFrame_->setAutoFillBackground(true);
  noteFrame_->resize(420, 140);
  noteCaption_ = new QLabel(noteFrame_);
  noteCaption_->setGeometry(8, 4, 404, 18);
  noteCaption_->setFont(QFont("Arial", 9, QFont::Bold));
  noteText_ = new QPlainTextEdit(noteFrame_);
  noteText_->setObjectName("PlayerNoteText");
  noteText_->setGeometry(8, 26, 404, 74);
  // Each change of the text goes to TypeNote at once, through NoteTyped. The Save button therefore
  // only closes the frame and redraws the grid.
  connect(noteText_, &QPlainTextEdit::textChanged, this, [this] { NoteTyped(); });
  auto* save = new QPushButton("Save", noteFrame_);
  save->setObjectName("SavePlayerNotesCommand");
  save->setGeometry(330, 106, 82, 26);
  connect(save, &QPushButton::clicked, this, [this] {
    noteFrame_->hide();
    if (redraws_.grid) redraws_.grid();
  });
  noteFrame_->hide();
}

void RosterMovesControls::NoteTyped() {
  if (noteFilling_) return;
  const std::string text = Utf8ToCp1252(noteText_->toPlainText().toStdString());
  if (!TypeNote(p_, text)) return;
  // The whole typed text stands in the cell until the grid is drawn again.
  auto* model = dynamic_cast<TextGridModel*>(grid_->model());
  // The row was stored when the note was opened, so it is checked against the present grid, and
  // column 4, which takes the note text, must exist.
  if (!model || noteRow_ < 1 || noteRow_ >= model->rowCount() || model->columnCount() <= 4) return;
  // The grid is copied, changed in one cell and handed back whole through Set, after which the
  // layout is applied again to the view.
  TextGrid g = model->Grid();
  g.Cell(noteRow_, 4) = text;
  model->Set(std::move(g));
  ShowTextGridLayout(grid_, model->Grid());
}

}  // namespace bb
