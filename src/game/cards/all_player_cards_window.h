// The player cards window (`ZtPlayerCardsALL`): the ten cards of one side of the game
// over the game screen, modal, without a caption, painted on one canvas of its own
// display list. Four buttons switch between the two sides' lineup and defence
// views; a card's name bar opens the player's window; the court behind the cards and
// "Close" hide it. It is made the first time and afterwards hidden and shown again.
#pragma once

#include <QDialog>
#include <functional>

#include "game/cards/all_player_cards.h"
#include "game/display_list.h"

namespace bb {

struct Program;
class GameWindow;
class FieldCanvasWidget;

class ZtPlayerCardsALL : public QDialog {
  Q_OBJECT
 public:
  ZtPlayerCardsALL(Program& p, GameWindow& game);

  // Opens the lineup view of `side` (the side at bat, as the field picture asks).
  void ShowFor(int side);
  // Lays the window out for the game screen's size and draws the cards of the
  // state's side and view (each activation does it).
  void Redraw();
  // A click on an item of the canvas (tests call it directly).
  void Click(const ItemId& id);

  DisplayList& Cards() { return cards_; }
  PlayerCardsState& State() { return state_; }
  FieldCanvasWidget* Canvas() const { return canvas_; }
  // How the window is shown (modal for the person; tests show it and go on), and
  // the player's window a name bar opens (modal over the cards).
  std::function<void(QDialog&)> run;
  std::function<void(int slot, int index)> openPlayer;

 protected:
  bool event(QEvent* event) override;

 private:
  Program& p_;
  GameWindow& game_;
  DisplayList cards_;
  PlayerCardsState state_;
  FieldCanvasWidget* canvas_ = nullptr;
  bool drawing_ = false;
};

// The game window's cards window, made at its first use.
ZtPlayerCardsALL& PlayerCardsWindowOf(Program& p, GameWindow& game);
// Gives the game window its "player-cards" window (what the field picture opens).
void RegisterPlayerCardsWindow(Program& p, GameWindow& game);

}  // namespace bb
