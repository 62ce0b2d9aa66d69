/*
 * Presents a replay review and carries the answer back to a ReplayReviewSession, which calls this
 * dialog through ReviewPacer to wait and to redraw. The first show queues Activate, which opens
 * the session and then runs the review, waits for the host or leaves the buttons to the person.
 * Once the session's view says Closed, CloseWhenDone ends the dialog; until then, closing and
 * Escape are refused. Pauses run a nested event loop, so paint and timer events can arrive in the
 * middle of a call.
 */
#include "game/review/replay_challenge_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/session/game_state.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"

namespace bb {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// The lowest byte is red and the third is blue, the reverse of a CSS hex colour: 0xFF8000 gives
// rgb(0,128,255).
QString Css(std::int32_t bgr) {
  return QString("rgb(%1,%2,%3)").arg(bgr & 0xFF).arg((bgr >> 8) & 0xFF).arg((bgr >> 16) & 0xFF);
}

// The two team colours matter only for ReviewColours::Team; left out, they give black on white.
QString Sheet(ReviewColours colours, std::int32_t teamFore = 0, std::int32_t teamBack = 0xFFFFFF) {
  switch (colours) {
    case ReviewColours::BlackOnWhite: return "color: black; background-color: white;";
    case ReviewColours::WhiteOnBlack: return "color: white; background-color: black;";
    case ReviewColours::WhiteOnRed: return "color: white; background-color: red;";
    case ReviewColours::Team: return "color: " + Css(teamFore) + "; background-color: " + Css(teamBack) + ";";
  }
  return {};
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// The session receives a pointer to this dialog before the labels exist, so Redraw may be called
// only after the constructor has finished.
ZTReplayChallenge::ZTReplayChallenge(Program& p, const QPixmap* teamImage, QWidget* parent)
    : QDialog(parent), p_(p), session_(std::make_unique<ReplayReviewSession>(p, static_cast<ReviewPacer*>(this))) {
  setObjectName("ZTReplayChallenge");
  setWindowTitle("Challenge The Ruling On The Field?");
  setModal(true);
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  // The copy lets later redraws use the picture without the caller's pointer.
  if (teamImage != nullptr) teamImage_ = *teamImage;

  bigReplayLabel_ = NewLabel(this, "BigReplayLabel", "REPLAY");
  QFont big = bigReplayLabel_->font();
  big.setPointSize(20);
  big.setBold(true);
  bigReplayLabel_->setFont(big);
  teamImageLabel_ = NewLabel(this, "TeamImage", {});
  teamImageLabel_->setFixedSize(64, 64);
  teamChallengeLabel_ = NewLabel(this, "TeamChallengeTheRulingOnTheFieldLabel", "Challenge The Ruling On The Field?");
  teamChallengeLabel_->setMinimumHeight(28);
  challengeLabel_ = NewLabel(this, "ChallengeLabel", "NONE");
  QFont question = challengeLabel_->font();
  question.setPointSize(13);
  question.setBold(true);
  challengeLabel_->setFont(question);
  challengePctLabel_ = NewLabel(this, "ChallengePctLabel", "Reversal Chance: 33%");
  challengesRemainingLabel_ = NewLabel(this, "ChallengesRemainingLabel", "Challenges Remaining:");
  rulingOnTheFieldLabel_ = NewLabel(this, "RulingOnTheFieldLabel", "The Ruling On The Field Stands");
  rulingOnTheFieldLabel_->setMinimumHeight(28);
  rulingOnTheFieldLabel_->setVisible(false);
  challengeShape_ = new QFrame(this);
  challengeShape_->setObjectName("ChallengeShape");
  challengeShape_->setFixedSize(18, 18);
  challengeCommand_ = new QPushButton("Challenge!", this);
  challengeCommand_->setObjectName("ChallengeCommand");
  cancelCommand_ = new QPushButton("Cancel", this);
  cancelCommand_->setObjectName("CancelCommand");
  connect(challengeCommand_, &QPushButton::clicked, this, &ZTReplayChallenge::ChallengeClicked);
  connect(cancelCommand_, &QPushButton::clicked, this, &ZTReplayChallenge::CancelClicked);

  auto* top = new QHBoxLayout;
  top->addWidget(teamImageLabel_);
  top->addWidget(bigReplayLabel_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(challengeShape_);
  buttons->addStretch(1);
  buttons->addWidget(challengeCommand_);
  buttons->addWidget(cancelCommand_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(teamChallengeLabel_);
  layout->addWidget(challengeLabel_);
  layout->addWidget(challengePctLabel_);
  layout->addWidget(challengesRemainingLabel_);
  layout->addWidget(rulingOnTheFieldLabel_);
  layout->addLayout(buttons);
  setMinimumWidth(420);
}

ZTReplayChallenge::~ZTReplayChallenge() = default;

void ZTReplayChallenge::Pause(int ms) {
  // The window paints meanwhile, but no click or key is taken during the pause.
  const int wait = static_cast<int>(ms * pauseScale_);
  // A scale of 0 returns here without running an event loop; a scale of 0.5 turns 300 ms into 150.
  // Input held back during the loop is not discarded but delivered afterwards.
  if (wait <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(wait, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void ZTReplayChallenge::Redraw(const ReplayReviewView& v) {
  setWindowTitle(Text(v.Caption));
  bigReplayLabel_->setText(Text(v.BigReplay));
  challengesRemainingLabel_->setText(Text(v.ChallengesRemaining));
  teamChallengeLabel_->setText(Text(v.WhoReviews));
  teamChallengeLabel_->setStyleSheet(Sheet(v.WhoReviewsColours, v.TeamForeColour, v.TeamBackColour));
  challengePctLabel_->setText(Text(v.ReversalChance));
  challengeLabel_->setText(Text(v.Question));
  rulingOnTheFieldLabel_->setText(Text(v.Ruling));
  rulingOnTheFieldLabel_->setStyleSheet(Sheet(v.RulingColours));
  rulingOnTheFieldLabel_->setVisible(v.RulingVisible);
  challengeShape_->setStyleSheet(QString("background-color: %1; border: 1px solid black;").arg(v.ShapeGreen ? "green" : "red"));
  challengeCommand_->setEnabled(v.ChallengeEnabled);
  cancelCommand_->setEnabled(v.CancelEnabled);
  bool image = v.TeamImageSide != 0 && !teamImage_.isNull();
  teamImageLabel_->setVisible(image);
  if (image) teamImageLabel_->setPixmap(teamImage_.scaled(teamImageLabel_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  // Override cursors form a stack in the application, so one is pushed only when none is set;
  // repeated busy redraws then need a single restore.
  if (v.Busy) {
    if (QApplication::overrideCursor() == nullptr) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (QApplication::overrideCursor() != nullptr) {
    QApplication::restoreOverrideCursor();
  }
  // repaint() draws at once, while update() would wait for the event loop, which may not run
  // before the session's next step.
  repaint();
}

void ZTReplayChallenge::Activate() {
  if (activated_) return;
  // Set before the session starts, since the pauses below run events and a second entry would open
  // the review again.
  activated_ = true;
  session_->Open();
  Redraw(session_->View());
  if (session_->RunsByItself()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Three waits of 300 ms give 900 ms at full scale, during which the dialog can be read before
    // the review runs.
    for (int i = 0; i < 3; ++i) Pause(300);
    QApplication::restoreOverrideCursor();
    session_->Challenge();
  } else if (IsYes(p_.session.InternetClientFlag) && !session_->View().ChallengeEnabled && !session_->View().Closed) {
    session_->AwaitHost();
  }
  CloseWhenDone();
}

void ZTReplayChallenge::ChallengeClicked() {
  session_->Challenge();
  // On a client the answer is followed by a wait for the host, and only then is Closed tested.
  if (IsYes(p_.session.InternetClientFlag)) session_->AwaitHost();
  CloseWhenDone();
}

void ZTReplayChallenge::CancelClicked() {
  session_->LetStand();
  if (IsYes(p_.session.InternetClientFlag)) session_->AwaitHost();
  CloseWhenDone();
}

void ZTReplayChallenge::CloseWhenDone() {
  if (!session_->View().Closed) return;
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  // The lost-connection notice stays readable for a moment before the dialog goes.
  if (session_->PeerLost()) Pause(1500);
  // Activate can also be called on a dialog that was not shown, and then there is nothing to
  // accept.
  if (isVisible()) accept();
}

void ZTReplayChallenge::closeEvent(QCloseEvent* event) {
  if (session_->View().Closed) {
    event->accept();
    return;
  }
  QApplication::beep();
  event->ignore();
}

// Escape reaches reject() without a close event, so the test in closeEvent is needed here too.
void ZTReplayChallenge::reject() {
  if (session_->View().Closed) {
    QDialog::reject();
    return;
  }
  QApplication::beep();
}

void ZTReplayChallenge::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The zero timer lets the show finish and starts Activate from the event loop, because Activate
  // can block for the length of a review. If two shows queue two calls, activated_ stops the
  // second.
  if (!activated_) QTimer::singleShot(0, this, [this] { Activate(); });
}

void ZTReplayChallenge::RunModal(Program& p, const QPixmap* teamImage, QWidget* parent) {
  ZTReplayChallenge dialog(p, teamImage, parent);
  dialog.exec();
}

}  // namespace bb
