/*
 * Builds the widgets that reach the other team of a game and turns clicks and pointer movement
 * into calls on the rules in opponent_switch.h and opponent_lineup.h. The constructor creates and
 * wires everything, LayOut places it beside the window's own controls, and Activated sets the
 * button and hides the panel outside a game. Hovering over a watched label leads to
 * DisplayOpponentLineup; a double click in its list or a press on the pitcher's label leads to
 * ShowCard, which borrows the opponent's side for one card. The button goes further: it moves the
 * window itself to the other side and refills its saved-lineup lists.
 */
#include "roster/manager_tab/opponent/opponent_panel_qt.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "game/game_window.h"
#include "platform/desktop/colour_qt.h"
#include "platform/numbers/index_cast.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "roster/manager_tab/opponent/opponent_switch.h"
#include "roster/manager_tab/opponent_lineup.h"
#include "roster/player_card/game_logs/game_log_neighbour_windows.h"
#include "roster/player_card_window.h"
#include "roster/roster_window.h"
#include "roster/roster_window_model.h"

namespace bb {

namespace {

// Record text is in code page 1252, so it is converted before Qt reads it as UTF-8; accented names
// would be garbled otherwise.
QString Shown(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// The list is looked up by object name on each call, and a window without that list is passed over
// silently.
void Fill(QWidget* w, const char* name, const std::vector<std::string>& rows) {
  auto* list = w->findChild<QListWidget*>(name);
  if (list == nullptr) return;
  list->clear();
  for (const std::string& r : rows) list->addItem(Shown(r));
}

}  // namespace

// The window is the Qt parent of this object, the button and the frame, so they are deleted with
// it and nothing is freed here.
OpponentPanel::OpponentPanel(Program& p, RosterWindow* window) : QObject(window), p_(p), window_(window) {
  view_ = new QPushButton("View &Opponent", window_);
  view_->setObjectName("OPPONENTCommand");
  // Stays disabled until Activated gets an answer from CommandEnabled.
  view_->setEnabled(false);
  connect(view_, &QPushButton::clicked, this, [this] { ViewOpponentClicked(); });

  frame_ = new QFrame(window_);
  frame_->setObjectName("OpponentLineupFrame");
  frame_->setFrameShape(QFrame::Box);
  frame_->setAutoFillBackground(true);
  frame_->hide();
  caption_ = new QLabel(frame_);
  caption_->setObjectName("OpponentLineupLabel");
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setAutoFillBackground(true);
  QFont bold = caption_->font();
  bold.setBold(true);
  caption_->setFont(bold);
  close_ = new QLabel("X", frame_);
  close_->setObjectName("OpponentLineupX");
  close_->setAlignment(Qt::AlignCenter);
  close_->setFont(bold);
  close_->setCursor(Qt::PointingHandCursor);
  close_->installEventFilter(this);
  list_ = new QListWidget(frame_);
  list_->setObjectName("OpponentLineupList");
  list_->setFont(QFont("Courier New", 9));
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    PlaceDoubleClicked(list_->row(item));
  });
  pitcherLabel_ = window_->OppPitcherLabel();
  readyLabel_ = window_->OpponentReadyLabel();
  for (QLabel* hover : {window_->OppPitcherLabel(), window_->OpponentReadyLabel()}) {
    if (hover == nullptr) continue;
    // Qt sends move events without a pressed button only to widgets that track the mouse, and the
    // panel opens on such a move.
    hover->setMouseTracking(true);
    hover->installEventFilter(this);
  }

  if (QMenuBar* bar = window_->findChild<QMenuBar*>()) {
    for (QAction* top : bar->actions()) {
      // The entries join the existing Reports menu, matched by its exact text; without such a menu
      // they are not added.
      if (top->menu() == nullptr || top->text() != "Reports") continue;
      QAction* matchup = top->menu()->addAction("Batter vs Pitcher Matchup Analysis");
      matchup->setObjectName("BatterVsPitcherMatchupAnalysisMenu");
      connect(matchup, &QAction::triggered, this,
              [this] { RunMatchupAnalysis(p_, [this] { OpenMatchupAnalysisWindow(p_, window_); }); });
      QAction* teams = top->menu()->addAction("Team Versus Team Game Logs");
      teams->setObjectName("ZtTeamVsTeamMenu");
      connect(teams, &QAction::triggered, this, [this] {
        RunTeamVersusTeam(p_, [this] { OpenTeamVsTeamWindow(p_, window_); });
        // Outside a game RunTeamVersusTeam has loaded the team again, so the window is activated
        // anew; during a game nothing was reloaded.
        if (p_.session.GameInProgress != "Y") window_->Activate();
      });
    }
  }
}

void OpponentPanel::Activated() {
  // CommandEnabled may give no answer, and the button then keeps its present state.
  if (auto on = CommandEnabled(RosterCommand::ViewOpponent, CommandStateOf(p_, p_.working->TeamSlot)))
    view_->setEnabled(*on);
  if (p_.session.GameInProgress != "Y") frame_->hide();
}

void OpponentPanel::LayOut() {
  // The button left of the manager button; the panel over the right of the lineup page.
  if (QPushButton* ok = window_->OkButton()) {
    const QRect r = ok->geometry();
    // Two steps of 118 to the left: with the OK button starting at 600 this one starts at 364 and
    // is 110 wide, which leaves a slot of the same width at 482 with gaps of 8.
    view_->setGeometry(r.left() - 2 * 118, r.top(), 110, r.height());
  }
  if (QTabWidget* tabs = window_->ManagerTabs()) {
    const QRect r = tabs->geometry();
    // Nine rows of 18 plus 34 make 196. The list below the caption gets 196 - 32 = 164, just over
    // the 162 of the nine rows, and ends 4 above the frame's edge.
    const int width = 230, height = 9 * 18 + 34;
    frame_->setGeometry(r.right() - width - 8, r.top() + 24, width, height);
    caption_->setGeometry(4, 4, width - 30, 20);
    close_->setGeometry(width - 24, 4, 20, 20);
    list_->setGeometry(4, 28, width - 8, height - 32);
  }
}

void OpponentPanel::ViewOpponentClicked() {
  bool abandoned = false;
  // The game window is found by climbing the parents; a roster window without one above it counts
  // as not abandoned.
  for (QWidget* w = window_->parentWidget(); w != nullptr; w = w->parentWidget())
    if (auto* game = qobject_cast<GameWindow*>(w)) abandoned = game->Control().GameAbandoned == "Y";
  const OpponentSwitch r = ViewOpponent(p_, abandoned);
  // Both answers leave TeamSlot and CurrentTeam as they were, so there is nothing to redraw.
  if (r == OpponentSwitch::Refused || r == OpponentSwitch::Declined) return;
  if (auto* cancel = window_->findChild<QPushButton*>("CancelChangesCommand")) cancel->setEnabled(false);
  // Here TeamSlot has moved but CurrentTeam has not, so the new side is not drawn.
  if (r == OpponentSwitch::Abandoned) return;
  window_->ShowSwitchedTeam();
  const SwitchedLineupLists lists = SwitchedSavedLineups(p_);
  for (const char* name : {"SAVELINEUPList", "LOADLINEUPList", "LoadLineupForDateList", "ViewPreSetLineupList"})
    Fill(window_, name, lists.names);
  // Refilling the list drops its selection, so the first lineup is selected when no row is
  // current.
  if (auto* preset = window_->findChild<QListWidget*>("ViewPreSetLineupList"); preset && preset->currentRow() < 0)
    preset->setCurrentRow(0);
  Fill(window_, "NextVsLeftList", lists.nextVsLeft);
  Fill(window_, "NextVsRightList", lists.nextVsRight);
  // The opponent is worked out from TeamSlot, so after the switch an open panel would still list
  // the team the window now shows.
  if (frame_->isVisible()) DisplayOpponentLineup();
}

void OpponentPanel::DisplayOpponentLineup() {
  frame_->setPalette(window_->ManagerTabs()->palette());
  // The qualified name reaches the free function that builds the rows; without it the member of
  // the same name would be found first.
  const OpponentLineupPanel panel = bb::DisplayOpponentLineup(p_);
  caption_->setText(Shown(panel.caption));
  const int team = p_.working->SlotTeamNumber[At(OpponentSlot(p_))];
  // Without a valid team number the caption keeps the colours it had before.
  if (IsTeamNumber(team)) {
    const TeamRecord& t = p_.directory->TeamTable[At(team)];
    // A team without colours of its own (both the same) reads black on white.
    const bool plain = t.HomeForeColor == t.HomeBackColor;
    QPalette pal = caption_->palette();
    pal.setColor(QPalette::Window, plain ? QColor(Qt::white) : ToQColor(t.HomeBackColor));
    pal.setColor(QPalette::WindowText, plain ? QColor(Qt::black) : ToQColor(t.HomeForeColor));
    caption_->setPalette(pal);
  }
  list_->clear();
  for (const std::string& row : panel.rows) list_->addItem(Shown(row));
  frame_->show();
  // The frame lies over the lineup page and must come to the front to be seen.
  frame_->raise();
}

void OpponentPanel::ShowCard(const PlayerCardRequest& card) {
  // The selection and the card window both run while the card's side is in place; the window's own
  // side returns when the callback ends.
  WithCardSide(p_, card, [&] {
    window_->Screen().SelectedPlayerIndex = card.player;
    if (auto* note = window_->findChild<QWidget*>("PlayerNoteFrame")) note->hide();
    ShowPlayerCardWindow(p_, window_, card);
  });
}

void OpponentPanel::PlaceDoubleClicked(int row) {
  // List rows count from 0 and batting places from 1, so row 2 asks for place 3. An empty place
  // gives no request and opens nothing.
  if (std::optional<PlayerCardRequest> card = OpponentPlaceCard(p_, row + 1)) ShowCard(*card);
}

void OpponentPanel::PitcherLabelClicked() {
  if (std::optional<PlayerCardRequest> card = OpposingPitcherCard(p_)) ShowCard(*card);
}

// The press on the X is consumed here; other events are passed on, so the labels still handle them
// themselves.
bool OpponentPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == close_ && event->type() == QEvent::MouseButtonPress) {
    frame_->hide();
    return true;
  }
  // Only the watched labels are compared: the window may be half destroyed here.
  const bool hover = watched == pitcherLabel_ || watched == readyLabel_;
  // The visibility test keeps a stream of move events from refilling a panel that is already open.
  if (hover && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) &&
      p_.session.GameInProgress == "Y" && !frame_->isVisible())
    DisplayOpponentLineup();
  if (watched == pitcherLabel_ && event->type() == QEvent::MouseButtonPress) PitcherLabelClicked();
  return QObject::eventFilter(watched, event);
}

}  // namespace bb
