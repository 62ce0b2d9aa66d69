/*
 * Connects the lineup card's widgets to the substitution and lineup rules. Each handler passes the
 * window's side, the held player and a place to a rule function, then follows the CardChange it
 * gets back: Release lets the player go and Redraw refills the grid and, if needed, the game
 * screen. The held player lives in the window's screen state, shared with the roster grid, so a
 * pick made in either can be used in the other. List rows count from 0, while places and positions
 * count from 1, hence the `row + 1` in the calls.
 */
#include "roster/manager_tab/lineup_card_qt.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/presentation_port.h"
#include "program/program.h"
#include "program/roster_cancel_copy.h"
#include "program/working_set.h"
#include "roster/manager_tab/ingame_subs.h"
#include "roster/manager_tab/lineup_entry.h"
#include "roster/manager_tab/lineup_positions.h"
#include "roster/moves/roster_moves_qt.h"
#include "roster/roster_window.h"

namespace bb {

// The window is the parent and so deletes this object. The existing widgets are looked up by
// object name; one that isn't found stays null and its connections are left out, so later code has
// to test these pointers.
LineupCardControls::LineupCardControls(Program& p, RosterWindow* window) : QObject(window), p_(p), window_(window) {
  setObjectName("LineupCardControls");
  lineup_ = window->findChild<QListWidget*>("LINEUPList");
  positions_ = window->findChild<QListWidget*>("POSITIONList");
  QWidget* page = lineup_ != nullptr ? lineup_->parentWidget() : window;
  clear_ = new QPushButton("Clear Lineup", page);
  clear_->setObjectName("CLEARCommand");
  cancel_ = new QPushButton("Cancel Changes", page);
  cancel_->setObjectName("CancelChangesCommand");
  doubleSwitch_ = new QFrame(page);
  doubleSwitch_->setObjectName("DoubleSwitchPicture");
  doubleSwitch_->setFrameShape(QFrame::Box);
  doubleSwitch_->setAutoFillBackground(true);
  doubleSwitch_->setStyleSheet("QFrame#DoubleSwitchPicture { background: #FFFFC0; }");
  auto* caption = new QLabel("Possible Double Switch", doubleSwitch_);
  caption->setGeometry(8, 6, 184, 20);
  caption->setAlignment(Qt::AlignCenter);
  auto* ok = new QPushButton("Ok", doubleSwitch_);
  ok->setObjectName("HideDoubleSwicthCommand");
  ok->setGeometry(70, 30, 60, 24);
  doubleSwitch_->resize(200, 62);
  doubleSwitch_->hide();
  // Ok only hides the panel. Activated decides again whether it is shown, so it can return while
  // the card still has open places.
  connect(ok, &QPushButton::clicked, doubleSwitch_, &QWidget::hide);

  // "Pinch Hit" and "Pitch" of the player menu (in the menu bar and popped up on the
  // grid) act on the picked player.
  if (QMenu* menu = window->Moves() != nullptr ? window->Moves()->PlayerMenu() : nullptr) {
    pinchHit_ = menu->findChild<QAction*>("PINCHHITMENU");
    pitch_ = menu->findChild<QAction*>("PITCHMENU");
    // The entries are updated just before the menu opens, since the side at bat may have changed
    // since the window was activated.
    connect(menu, &QMenu::aboutToShow, this, [this] { GameEntriesFollowTheGame(); });
  }
  if (pinchHit_ != nullptr) {
    connect(pinchHit_, &QAction::triggered, this, [this] {
      const CardChange r = PinchHitFromRoster(p_, Side(), Held());
      // The player is let go before the redraw, so the grid is refilled with nobody held. After a
      // refusal he stays held and another try is possible.
      if (r.dropHeld) Release();
      Redraw(r.changed);
    });
  }
  if (pitch_ != nullptr) {
    connect(pitch_, &QAction::triggered, this, [this] {
      const CardChange r = PitchFromRoster(p_, Side(), Held());
      if (r.dropHeld) Release();
      Redraw(r.changed);
    });
  }

  if (QAction* quit = window->findChild<QAction*>("QuitGameMenu")) {
    connect(quit, &QAction::triggered, this, [this] {
      const QuitGameResult r = QuitGameFromRoster(p_);
      if (!r.quit) return;
      // The flag outlives this handler: a later click on the lineup card sees it and only hides
      // the window.
      window_->Screen().GameQuitFlag = "Y";
      window_->hide();
      window_->accept();
    });
  }

  connect(clear_, &QPushButton::clicked, this, [this] { Redraw(ClearLineup(p_, Side()).changed); });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    // Without a usable copy the button turns itself off; Activated tests again whether it may be
    // used.
    if (!CancelLineupChanges(p_, Side())) {
      cancel_->setEnabled(false);
      return;
    }
    Redraw(true);
  });

  if (lineup_ != nullptr) {
    lineupViewport_ = lineup_->viewport();
    // A list widget's mouse events arrive at its viewport, so the filter has to sit there. Mouse
    // tracking is needed because the held player's panel follows the pointer with no button
    // pressed.
    lineup_->viewport()->installEventFilter(this);
    lineup_->viewport()->setMouseTracking(true);
    connect(lineup_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { PlaceDoubleClicked(lineup_->row(item)); });
    connect(lineup_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      if (window_->Screen().GameQuitFlag == "Y") {
        window_->hide();
        return;
      }
      HidePicture();
      // The place is kept for the position list: PositionChosen applies to the row clicked last.
      // On an opponent's card it becomes 0.
      lineupPlace_ = ChooseCardPlace(p_, Side(), lineup_->row(item) + 1);
    });
  }
  if (positions_ != nullptr) {
    // Key presses go to the list itself and not to its viewport, so this filter is installed on
    // the list.
    positions_->installEventFilter(this);
    connect(positions_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { PositionChosen(positions_->row(item)); });
  }
}

int LineupCardControls::Side() const { return p_.working->TeamSlot; }

bool LineupCardControls::BattersTab() const {
  // The tab is known by its caption, so the caption must go on starting with "Bat". With no
  // current tab the text is empty and the answer is false.
  const QTabBar* tabs = window_->Tabs();
  return tabs != nullptr && tabs->tabText(tabs->currentIndex()).startsWith("Bat");
}

int LineupCardControls::Held() const { return window_->Screen().SelectedPlayerIndex; }

// The usage question follows a pick from a grid row marked "Usage".
bool LineupCardControls::UsagePick() const { return window_->Screen().PickedPlayerUsageFlag == 1; }

// A batter lifted from the card is picked as one from the grid is: the same panel
// follows the pointer. He was not picked from a grid row, so no usage mark is his.
void LineupCardControls::Hold(int player) {
  window_->Screen().PickedPlayerUsageFlag = 0;
  if (RosterMovesControls* moves = window_->Moves()) {
    moves->PickPlayerAt(player);
    moves->PanelNear(window_->mapFromGlobal(QCursor::pos()));
  }
}

// The pick is kept in several places, the screen state and the working set, and they must be
// cleared together or a later action could still find the player.
void LineupCardControls::Release() {
  window_->Screen().SelectedPlayerIndex = 0;
  window_->Screen().PickedPlayerUsageFlag = 0;
  p_.working->RosterIndex = 0;
  if (RosterMovesControls* moves = window_->Moves()) moves->HidePick();
}

// Hides the picture alone; the player stays held, which is why a click can be followed by a
// double-click that enters him.
void LineupCardControls::HidePicture() {
  if (RosterMovesControls* moves = window_->Moves()) moves->DragPanelFrame()->hide();
}

// "Pinch Hit" only while the game is under way and the window shows the side at bat,
// "Pitch" only for the side in the field.
void LineupCardControls::GameEntriesFollowTheGame() {
  const GameState& g = *p_.game;
  const bool underway = p_.session.GameUnderway == "Y";
  if (pinchHit_ != nullptr) pinchHit_->setEnabled(underway && Side() == g.BattingSide);
  if (pitch_ != nullptr) pitch_->setEnabled(underway && Side() == g.FieldingSide);
}

// A refused change costs no redraw. The game screen is refreshed only during a game that isn't in
// quick play.
void LineupCardControls::Redraw(bool changed) {
  if (!changed) return;
  window_->ShowRosterGrid();
  if (p_.session.GameInProgress == "Y" && p_.game->QuickPlayMode != 1) p_.Presenter().RefreshGameScreen(p_);
}

void LineupCardControls::PlaceDoubleClicked(int row) {
  HidePicture();
  const CardChange r = EnterLineupPlayer(p_, Side(), Held(), row + 1, BattersTab(), UsagePick());
  // The button release that ends the double-click still reaches eventFilter. This flag keeps it
  // from being taken for a drop, until the next press clears it.
  skipDrop_ = true;
  // Here the player is let go even when his entry was refused, whatever `dropHeld` says.
  Release();
  Redraw(r.changed);
  if (positions_ != nullptr) {
    positions_->setFocus();
    if (r.selectPosition > 0 && r.selectPosition <= positions_->count()) {
      // The row only shows a position that EnterLineupPlayer has already dealt with, so the list's
      // signals are held back.
      QSignalBlocker block(positions_);
      positions_->setCurrentRow(r.selectPosition - 1);
    }
  }
}

void LineupCardControls::PositionChosen(int row) {
  const CardChange r = AssignLineupPosition(p_, Side(), lineupPlace_, row + 1);
  if (r.dropHeld) Release();
  Redraw(r.changed);
}

void LineupCardControls::Activated() {
  if (QAction* quit = window_->findChild<QAction*>("QuitGameMenu")) quit->setEnabled(p_.session.GameInProgress == "Y");
  const RosterCancelCopy& copy = *p_.rosterCancel;
  // The same conditions as in CancelLineupChanges: a copy of this side with its first two batting
  // places filled. The two must change together.
  const bool held = copy.held && copy.side == Side() && copy.BattingOrder[1] != 0 && copy.BattingOrder[2] != 0;
  cancel_->setEnabled(p_.session.GameInProgress == "Y" && held);
  doubleSwitch_->setVisible(DoubleSwitchPanelWanted(p_, Side()));
  GameEntriesFollowTheGame();
  Release();
  LayOut();
}

void LineupCardControls::LayOut() {
  if (lineup_ == nullptr) return;
  // The two buttons under the saved-lineup list, the panel over the card's top.
  QWidget* saved = lineup_->parentWidget()->findChild<QWidget*>("SAVELINEUPList");
  if (saved != nullptr) {
    QRect r = saved->geometry();
    // Two buttons of 26 and a gap of 4 make 56. A list 200 high shrinks to 144; one of 96 or less
    // keeps its height.
    const int buttons = 2 * 26 + 4;
    if (r.height() > buttons + 40) {
      saved->setGeometry(r.x(), r.y(), r.width(), r.height() - buttons);
      r = saved->geometry();
    }
    clear_->setGeometry(r.x(), r.bottom() + 4, r.width(), 26);
    cancel_->setGeometry(r.x(), r.bottom() + 32, r.width(), 26);
  }
  const QRect card = lineup_->geometry();
  // Centres the panel: a card at x 10 and 300 wide puts the 200-wide panel at x 60.
  doubleSwitch_->move(card.x() + (card.width() - doubleSwitch_->width()) / 2, card.y() + 4);
  doubleSwitch_->raise();
}

// Mouse and key events are acted on here first and then passed on, so the lists still do their own
// selecting and send their click signals.
bool LineupCardControls::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (lineupViewport_ != nullptr && watched == lineupViewport_) {
    if (type == QEvent::MouseMove && Held() > 0) {
      // Over the card the picked player's panel follows the pointer too.
      if (RosterMovesControls* moves = window_->Moves())
        moves->PanelNear(lineup_->viewport()->mapTo(window_, static_cast<QMouseEvent*>(event)->position().toPoint()));
    } else if (type == QEvent::MouseButtonPress) {
      const auto* m = static_cast<QMouseEvent*>(event);
      // Below the last row the index is invalid and its row is -1, so pressing or dropping there
      // does nothing.
      const int row = lineup_->indexAt(m->position().toPoint()).row();
      skipDrop_ = false;
      if (row >= 0) {
        const int held = PressLineupRow(p_, Side(), Held(), row + 1);
        // PressLineupRow returns the same player when nothing is to be picked up, and 0 for an
        // empty place; neither starts a new hold.
        if (held != Held() && held > 0) Hold(held);
      }
    } else if (type == QEvent::MouseButtonRelease && !skipDrop_ && Held() > 0) {
      const auto* m = static_cast<QMouseEvent*>(event);
      const int row = lineup_->indexAt(m->position().toPoint()).row();
      if (row >= 0) {
        const CardChange r = DropOnLineupRow(p_, Side(), Held(), row + 1);
        if (r.dropHeld) Release();
        Redraw(r.changed);
      }
    }
  }
  if (positions_ != nullptr && watched == positions_ && type == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    const int row = PositionRowForKey(k->key(), positions_->count());
    if (row >= 0) {
      {
        // The blocker ends with this inner block, so the list's signals work again by the time
        // PositionChosen runs.
        QSignalBlocker block(positions_);
        positions_->setCurrentRow(row);
      }
      PositionChosen(row);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace bb
