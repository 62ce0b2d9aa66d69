/*
 * Sizes and fills the cards window and turns clicks on its canvas into a redraw, a player's window
 * or hiding. ShowFor picks the side and the lineup view, draws once and then runs the modal loop.
 * Click hands the item to ClickPlayerCards, which may change state_, and acts on its answer.
 * Redraw lays out the whole list again from the program, the game screen's model and state_, so
 * nothing drawn before has to be kept up to date.
 */
#include "game/cards/all_player_cards_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "game/field_canvas_widget.h"
#include "game/game_window.h"
#include "game/player_card_request.h"
#include "game/screen/field_clicks.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "roster/player_card_window.h"

namespace bb {

ZtPlayerCardsALL::ZtPlayerCardsALL(Program& p, GameWindow& game)
    : QDialog(&game, Qt::Dialog | Qt::FramelessWindowHint), p_(p), game_(game), cards_(std::make_unique<QtTextMeasure>()) {
  setObjectName("ZtPlayerCardsALL");
  // Drawn without a caption bar, but named in the desktop's window lists.
  setWindowTitle(QStringLiteral("Player Cards"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  canvas_ = new FieldCanvasWidget(cards_, this);
  layout->addWidget(canvas_);
  canvas_->onClick = [this](const ItemId& id) { Click(id); };
  run = [](QDialog& d) { d.exec(); };
  openPlayer = [this](int slot, int index) {
    PlayerCardRequest request;
    request.slot = slot;
    request.team = p_.working->SlotTeamNumber[static_cast<std::size_t>(slot)];
    request.player = index;
    ShowPlayerCardWindow(p_, this, request);
  };
}

void ZtPlayerCardsALL::ShowFor(int side) {
  state_.side = side == 2 ? 2 : 1;
  state_.view = CardView::Lineup;
  Redraw();
  run(*this);
}

void ZtPlayerCardsALL::Redraw() {
  // Resizing or activating the window can lead back here while the list is being rebuilt; the flag
  // drops such a nested call.
  if (drawing_ || !p_.game) return;
  drawing_ = true;
  // As wide as nearly the whole game screen, about half as high, centred on the
  // screen the game is on, near its top.
  QScreen* screen = game_.screen() != nullptr ? game_.screen() : QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, game_.width(), game_.height());
  const TwipRect r = PlayerCardsWindowRect(PixelsToTwips(game_.width()), PixelsToTwips(area.height()));
  const int width = TwipsToPixels(r.width), height = TwipsToPixels(r.height);
  setGeometry(area.left() + (area.width() - width) / 2, area.top() + TwipsToPixels(r.top), width, height);
  // The canvas takes the size as rounded to whole pixels, and takes it before the layout, which
  // expects the canvas to be as large as the window.
  cards_.SetCanvas(PixelsToTwips(width), PixelsToTwips(height));
  DisplayPlayerCards(p_, cards_, state_, game_.Model());
  canvas_->update();
  drawing_ = false;
}

void ZtPlayerCardsALL::Click(const ItemId& id) {
  const PlayerCardsClick click = ClickPlayerCards(state_, id);
  switch (click.action) {
    case PlayerCardsClick::Action::None: return;
    case PlayerCardsClick::Action::Redraw: Redraw(); return;
    // Hiding a QDialog also ends its exec(), so ShowFor returns while the window itself is kept
    // for the next opening.
    case PlayerCardsClick::Action::Hide: hide(); return;
    case PlayerCardsClick::Action::OpenPlayer:
      // While the other side of an internet game decides, the cards only beep.
      if (ControlLockRed(game_.Model())) {
        p_.Prompt().Beep();
        return;
      }
      if (openPlayer) openPlayer(click.slot, click.index);
      // The cards are drawn again for the game as it stands.
      Redraw();
      return;
  }
}

bool ZtPlayerCardsALL::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::WindowActivate) Redraw();
  return handled;
}

ZtPlayerCardsALL& PlayerCardsWindowOf(Program& p, GameWindow& game) {
  // The empty name matches a child of any name. A new window gets the game window as its parent,
  // so this search finds it the next time and Qt deletes it together with the game window.
  auto* window = game.findChild<ZtPlayerCardsALL*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) window = new ZtPlayerCardsALL(p, game);
  return *window;
}

void RegisterPlayerCardsWindow(Program& p, GameWindow& game) {
  game.menuWindows["player-cards"] = [&p, &game](int side) { PlayerCardsWindowOf(p, game).ShowFor(side); };
}

}  // namespace bb
