#include "roster/manager_tab/lineup_card_qt.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableView>

#include <cstdlib>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/presentation_port.h"
#include "platform/text_encoding.h"
#include "platform/trimmed.h"
#include "program/program.h"
#include "program/roster_cancel_copy.h"
#include "program/working_set.h"
#include "records/player_record.h"
#include "roster/manager_tab/ingame_subs.h"
#include "roster/manager_tab/lineup_entry.h"
#include "roster/manager_tab/lineup_positions.h"
#include "roster/roster_window.h"

namespace bb {

namespace {

QString Shown(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

}  // namespace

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
  connect(ok, &QPushButton::clicked, doubleSwitch_, &QWidget::hide);

  // The held player's picture: his name on a label that follows the pointer.
  dragLabel_ = new QLabel(window);
  dragLabel_->setObjectName("DragLabel");
  dragLabel_->setAutoFillBackground(true);
  dragLabel_->setFrameShape(QFrame::Box);
  dragLabel_->setStyleSheet("QLabel#DragLabel { background: #FFFFE0; color: black; padding: 2px; }");
  dragLabel_->hide();
  dragLabel_->installEventFilter(this);

  playerMenu_ = new QMenu("Player", window);
  playerMenu_->setObjectName("PlayerMenu");
  QAction* pinch = playerMenu_->addAction("Pinch Hit");
  pinch->setObjectName("PinchHitMenu");
  QAction* pitch = playerMenu_->addAction("Pitch");
  pitch->setObjectName("PitchMenu");
  connect(pinch, &QAction::triggered, this, [this] {
    const CardChange r = PinchHitFromRoster(p_, Side(), held_);
    if (r.dropHeld) Release();
    Redraw(r.changed);
  });
  connect(pitch, &QAction::triggered, this, [this] {
    const CardChange r = PitchFromRoster(p_, Side(), held_);
    if (r.dropHeld) Release();
    Redraw(r.changed);
  });
  connect(playerMenu_, &QMenu::aboutToShow, this, [this, pinch, pitch] {
    const GameState& g = *p_.game;
    const bool underway = p_.session.GameUnderway == "Y";
    pinch->setEnabled(underway && Side() == g.BattingSide);
    pitch->setEnabled(underway && Side() == g.FieldingSide);
  });

  if (QAction* quit = window->findChild<QAction*>("QuitGameMenu")) {
    connect(quit, &QAction::triggered, this, [this] {
      const QuitGameResult r = QuitGameFromRoster(p_);
      if (!r.quit) return;
      window_->Screen().GameQuitFlag = "Y";
      window_->hide();
      window_->accept();
    });
  }

  connect(clear_, &QPushButton::clicked, this, [this] { Redraw(ClearLineup(p_, Side()).changed); });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (!CancelLineupChanges(p_, Side())) {
      cancel_->setEnabled(false);
      return;
    }
    Redraw(true);
  });

  if (lineup_ != nullptr) {
    lineupViewport_ = lineup_->viewport();
    lineup_->viewport()->installEventFilter(this);
    lineup_->viewport()->setMouseTracking(true);
    connect(lineup_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { PlaceDoubleClicked(lineup_->row(item)); });
    connect(lineup_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      if (window_->Screen().GameQuitFlag == "Y") {
        window_->hide();
        return;
      }
      dragLabel_->hide();
      lineupPlace_ = ChooseCardPlace(p_, Side(), lineup_->row(item) + 1);
    });
  }
  if (positions_ != nullptr) {
    positions_->installEventFilter(this);
    connect(positions_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { PositionChosen(positions_->row(item)); });
  }
  if (QTableView* grid = window->Grid()) {
    grid->viewport()->installEventFilter(this);
    grid->viewport()->setMouseTracking(true);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QTableView::clicked, this, [this](const QModelIndex& i) {
      if (i.row() > 0) PickGridRow(i.row());
    });
    connect(grid, &QTableView::customContextMenuRequested, this, [this, grid](const QPoint& at) {
      const QModelIndex i = grid->indexAt(at);
      if (i.row() <= 0) return;
      PickGridRow(i.row());
      if (p_.session.GameInProgress == "Y") playerMenu_->popup(grid->viewport()->mapToGlobal(at));
    });
  }
}

int LineupCardControls::Side() const { return p_.working->TeamSlot; }

bool LineupCardControls::BattersTab() const {
  const QTabBar* tabs = window_->Tabs();
  return tabs != nullptr && tabs->tabText(tabs->currentIndex()).startsWith("Bat");
}

void LineupCardControls::PickGridRow(int row) {
  const RosterGridResult& last = window_->LastGrid();
  if (row <= 0 || row >= static_cast<int>(last.grid.cells.size()) || last.grid.cells[static_cast<std::size_t>(row)].size() < 2)
    return;
  const auto& cells = last.grid.cells[static_cast<std::size_t>(row)];
  const int player = std::atoi(cells[0].c_str());
  if (player < 1 || player > kRosterSize) return;
  usagePick_ = std::string(TrimmedView(cells[1])).rfind("Usage", 0) == 0;
  Hold(player);
}

void LineupCardControls::Hold(int player) {
  held_ = player;
  window_->Screen().SelectedPlayerIndex = player;
  p_.working->RosterIndex = player;
  const PlayerRecord& r = SidePlayer(p_, Side(), player);
  dragLabel_->setText(Shown(std::string(TrimmedView(r.FirstName)) + " " + std::string(TrimmedView(r.LastName))));
  dragLabel_->adjustSize();
  FollowPointer();
  dragLabel_->show();
  dragLabel_->raise();
}

void LineupCardControls::Release() {
  held_ = 0;
  usagePick_ = false;
  window_->Screen().SelectedPlayerIndex = 0;
  p_.working->RosterIndex = 0;
  dragLabel_->hide();
}

void LineupCardControls::FollowPointer() {
  const QPoint at = window_->mapFromGlobal(QCursor::pos());
  dragLabel_->move(at + QPoint(12, 12));
}

void LineupCardControls::Redraw(bool changed) {
  if (!changed) return;
  window_->ShowRosterGrid();
  if (p_.session.GameInProgress == "Y" && p_.game->QuickPlayMode != 1) p_.Presenter().RefreshGameScreen(p_);
}

void LineupCardControls::PlaceDoubleClicked(int row) {
  dragLabel_->hide();
  const CardChange r = EnterLineupPlayer(p_, Side(), held_, row + 1, BattersTab(), usagePick_);
  skipDrop_ = true;
  Release();
  Redraw(r.changed);
  if (positions_ != nullptr) {
    positions_->setFocus();
    if (r.selectPosition > 0 && r.selectPosition <= positions_->count()) {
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
  const bool held = copy.held && copy.side == Side() && copy.BattingOrder[1] != 0 && copy.BattingOrder[2] != 0;
  cancel_->setEnabled(p_.session.GameInProgress == "Y" && held);
  doubleSwitch_->setVisible(DoubleSwitchPanelWanted(p_, Side()));
  Release();
  LayOut();
}

void LineupCardControls::LayOut() {
  if (lineup_ == nullptr) return;
  // The two buttons under the saved-lineup list, the panel over the card's top.
  QWidget* saved = lineup_->parentWidget()->findChild<QWidget*>("SAVELINEUPList");
  if (saved != nullptr) {
    QRect r = saved->geometry();
    const int buttons = 2 * 26 + 4;
    if (r.height() > buttons + 40) {
      saved->setGeometry(r.x(), r.y(), r.width(), r.height() - buttons);
      r = saved->geometry();
    }
    clear_->setGeometry(r.x(), r.bottom() + 4, r.width(), 26);
    cancel_->setGeometry(r.x(), r.bottom() + 32, r.width(), 26);
  }
  const QRect card = lineup_->geometry();
  doubleSwitch_->move(card.x() + (card.width() - doubleSwitch_->width()) / 2, card.y() + 4);
  doubleSwitch_->raise();
}

bool LineupCardControls::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseMove && held_ > 0) FollowPointer();
  if (watched == dragLabel_ && type == QEvent::MouseButtonPress) {
    Release();
    return true;
  }
  if (lineupViewport_ != nullptr && watched == lineupViewport_) {
    if (type == QEvent::MouseButtonPress) {
      const auto* m = static_cast<QMouseEvent*>(event);
      const int row = lineup_->indexAt(m->position().toPoint()).row();
      skipDrop_ = false;
      if (row >= 0) {
        const int held = PressLineupRow(p_, Side(), held_, row + 1);
        if (held != held_ && held > 0) Hold(held);
      }
    } else if (type == QEvent::MouseButtonRelease && !skipDrop_ && held_ > 0) {
      const auto* m = static_cast<QMouseEvent*>(event);
      const int row = lineup_->indexAt(m->position().toPoint()).row();
      if (row >= 0) {
        const CardChange r = DropOnLineupRow(p_, Side(), held_, row + 1);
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
        QSignalBlocker block(positions_);
        positions_->setCurrentRow(row);
      }
      PositionChosen(row);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace bb
