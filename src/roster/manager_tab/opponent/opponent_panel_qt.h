// The roster window's ways to the other team of a game: "View &Opponent", the panel
// of the opposing batting order (shown when the pointer passes over the opposing
// pitcher's label or "Opponent Is Ready!"), the cards of the opposing hitters and
// pitcher, and the Reports menu's matchup and team-versus-team windows.
#pragma once

#include <QObject>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;
class RosterWindow;

class OpponentPanel : public QObject {
  Q_OBJECT
 public:
  OpponentPanel(Program& p, RosterWindow* window);
  void Activated();
  void LayOut();

  void ViewOpponentClicked();
  // DisplayOpponentLineup: the panel filled and shown.
  void DisplayOpponentLineup();
  void PlaceDoubleClicked(int row);
  void PitcherLabelClicked();
  QFrame* Frame() const { return frame_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCard(const struct PlayerCardRequest& card);
  Program& p_;
  RosterWindow* window_;
  QPushButton* view_ = nullptr;  // OPPONENTCommand
  QFrame* frame_ = nullptr;      // OpponentLineupFrame
  QListWidget* list_ = nullptr;  // OpponentLineupList
  QLabel* caption_ = nullptr;    // OpponentLineupLabel
  QLabel* close_ = nullptr;      // OpponentLineupX
  QObject* pitcherLabel_ = nullptr;  // OppPitcherLabel
  QObject* readyLabel_ = nullptr;    // OpponentReadyLabel
};

}  // namespace bb
