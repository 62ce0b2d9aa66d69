// The "Game Done" window over a finished game, and the "Game Over!" box before it.
#pragma once

#include <memory>

#include <QDialog>

#include "game/finish/game_done.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace bb {

struct Program;
class Mailer;

// The small modal box with the final score.
class GameOverBox : public QDialog {
  Q_OBJECT
 public:
  explicit GameOverBox(Program& p, QWidget* parent = nullptr);
  QLabel* TeamLabel(int slot) const { return team_[slot - 1]; }
  QLabel* ScoreLabel(int slot) const { return score_[slot - 1]; }

 private:
  QLabel* team_[2] = {};
  QLabel* score_[2] = {};
};

class GameDoneWindow : public QDialog {
  Q_OBJECT
 public:
  explicit GameDoneWindow(Program& p, QWidget* parent = nullptr);
  ~GameDoneWindow() override;

  // Every label again from the game (each showing).
  void Rebuild();
  void ShowReport(GameDoneReport which);
  void SendBoxScore();
  void SendToStatistician();
  void SetMailer(std::unique_ptr<Mailer> mailer);
  const GameDoneState& State() const { return state_; }
  const GameDoneLabels& Labels() const { return labels_; }
  QPushButton* Button(const QString& name) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Program& p_;
  std::unique_ptr<Mailer> mailer_;
  GameDoneState state_;
  GameDoneLabels labels_;
  QLabel* team_[2] = {};
  QLabel* runs_[2] = {};
  QLabel* hits_[2] = {};
  QLabel* errors_[2] = {};
  QLabel* winner_ = nullptr;
  QLabel* loser_ = nullptr;
  QLabel* mvp_ = nullptr;
  QLabel* winnerImage_ = nullptr;
  QLabel* loserImage_ = nullptr;
  QLabel* mvpImage_ = nullptr;
  QGroupBox* emailFrame_ = nullptr;
  QPushButton* sendBox_ = nullptr;
  QPushButton* statistician_ = nullptr;
};

}  // namespace bb
