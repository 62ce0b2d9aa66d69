// The modal replay-challenge dialog: shows a review the engine fills
// (ReplayReviewSession) and hands it the person's answer. A review the computer runs
// by itself starts about a second after the dialog opens.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <memory>

#include "manager/replay_review.h"

class QFrame;
class QLabel;
class QPushButton;

namespace bb {

struct Program;

class ZTReplayChallenge : public QDialog, private ReviewPacer {
  Q_OBJECT

 public:
  // `teamImage` is the game screen's picture of the challenging side (null or empty
  // when that picture is not shown).
  ZTReplayChallenge(Program& p, const QPixmap* teamImage = nullptr, QWidget* parent = nullptr);
  ~ZTReplayChallenge() override;
  // Pauses are this fraction of their length (tests run them at 0).
  void SetPauseScale(double scale) { pauseScale_ = scale; }
  // Fills the dialog for the review and, when the computer runs it, runs it.
  void Activate();
  ReplayReviewSession& Review() { return *session_; }
  void ChallengeClicked();
  void CancelClicked();
  // Shows the dialog modally and runs the review to its end.
  static void RunModal(Program& p, const QPixmap* teamImage, QWidget* parent);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void showEvent(QShowEvent* event) override;

 private:
  void Pause(int ms) override;
  void Redraw(const ReplayReviewView& view) override;
  void CloseWhenDone();
  Program& p_;
  std::unique_ptr<ReplayReviewSession> session_;
  QPixmap teamImage_;
  double pauseScale_ = 1.0;
  bool activated_ = false;
  QPushButton* challengeCommand_ = nullptr;
  QPushButton* cancelCommand_ = nullptr;
  QLabel* challengesRemainingLabel_ = nullptr;
  QLabel* bigReplayLabel_ = nullptr;
  QLabel* rulingOnTheFieldLabel_ = nullptr;
  QLabel* teamChallengeLabel_ = nullptr;
  QFrame* challengeShape_ = nullptr;
  QLabel* challengePctLabel_ = nullptr;
  QLabel* challengeLabel_ = nullptr;
  QLabel* teamImageLabel_ = nullptr;
};

}  // namespace bb
