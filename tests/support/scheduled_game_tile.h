// A person at the scheduled games who plays a game himself: on a tile whose "Play" he
// can press, he takes a computer-managed side ("C" becomes "H") and presses "Play".
#pragma once

#include <QFrame>
#include <QPushButton>
#include <QWidget>

namespace bb::test {

// False when the tile offers no such game. `handed` is set before the press, since
// the game the press starts runs before the press returns.
inline bool PlayTileByHand(QFrame& tile, const QWidget& window, bool* handed = nullptr) {
  QPushButton *coach = nullptr, *play = nullptr;
  for (QPushButton* b : tile.findChildren<QPushButton*>()) {
    if (coach == nullptr && (b->text() == "C" || b->text() == "H")) coach = b;
    if (b->text() == "Play" && b->isVisibleTo(&window) && b->isEnabled()) play = b;
  }
  if (coach == nullptr || play == nullptr) return false;
  if (coach->text() == "C") coach->click();
  if (handed != nullptr) *handed = true;
  play->click();
  return true;
}

}  // namespace bb::test
