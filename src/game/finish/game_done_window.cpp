/*
 * Builds two Qt dialogs for a finished game and connects their widgets to the functions that do
 * the work on the Program. The score box reads its labels once, while it is constructed. The
 * larger window is laid out without figures and filled by Rebuild, which runs at each show event
 * and keeps what it got in labels_. Its buttons write reports or send mail through mailer_, and
 * state_ carries what was sent from the mail calls to the next Rebuild.
 */
#include "game/finish/game_done_window.h"

#include <exception>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/generic_figures_qt.h"
#include "platform/desktop/colour_qt.h"
#include "platform/desktop/mail.h"
#include "platform/desktop/prompt.h"
#include "game/finish/finish_widgets_qt.h"
#include "program/program.h"

namespace bb {
namespace {

using finish_qt::Text;

void Paint(QLabel* label, std::int32_t fore, std::int32_t back) {
  // A team without its colours (both the same) keeps the window's, so its name shows.
  if (fore == back) return;
  // A QLabel does not fill its own background by default, so the back colour set below would not
  // be seen without this.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(fore));
  palette.setColor(QPalette::Window, ToQColor(back));
  label->setPalette(palette);
}

// Fits the picture inside 64 by 96 without stretching it: one of 128 by 96 comes out 64 by 48. A
// file that fails to load, or a source of neither kind, leaves the pixmap null, and setting an
// empty pixmap clears what the label showed at the previous Rebuild.
void ShowPicture(QLabel* image, const PictureSource& source) {
  QPixmap picture;
  if (source.kind == PictureSource::Kind::File) picture.load(QString::fromStdString(source.file));
  if (source.kind == PictureSource::Kind::Generic) picture = QPixmap::fromImage(GenericFigure(source.generic, source.mirrored));
  image->setPixmap(picture.isNull() ? QPixmap() : picture.scaled(64, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The parent owns the label, so the windows hold plain pointers and do not delete them. Labels of
// a pair share one object name, so they are told apart by their array index.
QLabel* Named(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

using finish_qt::Button;

}  // namespace

GameOverBox::GameOverBox(Program& p, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Game Over!");
  setObjectName("ZTGameDoneQuickBox");
  const GameOverLabels l = BuildGameOverLabels(p);
  auto* grid = new QGridLayout(this);
  // Slots count from 1, as in TeamLabel and ScoreLabel, while arrays and grid rows count from 0:
  // slot 2 is index 1 and sits in row 1.
  for (int slot = 1; slot <= 2; ++slot) {
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    team_[i] = Named("TeamLabel", this);
    score_[i] = Named("ScoreLabel", this);
    team_[i]->setText(Text(l.team[i]));
    score_[i]->setText(Text(l.score[i]));
    QFont font = team_[i]->font();
    font.setPointSize(14);
    font.setBold(true);
    team_[i]->setFont(font);
    score_[i]->setFont(font);
    score_[i]->setAlignment(Qt::AlignCenter);
    score_[i]->setMinimumWidth(48);
    Paint(team_[i], l.foreColor[i], l.backColor[i]);
    Paint(score_[i], l.foreColor[i], l.backColor[i]);
    grid->addWidget(team_[i], slot - 1, 0);
    grid->addWidget(score_[i], slot - 1, 1);
  }
  QPushButton* ok = ::bb::Button("Command1", "Ok", this);
  ok->setDefault(true);
  grid->addWidget(ok, 2, 0, 1, 2, Qt::AlignCenter);
  // Both slots run within the same click, in the order connected: the box leaves the screen, then
  // accept sets the dialog's result.
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

GameDoneWindow::GameDoneWindow(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), mailer_(std::make_unique<DesktopMailer>()) {
  setObjectName("ZTGAMEDONE");
  setWindowTitle("Game Done");
  auto* outer = new QVBoxLayout(this);
  auto* line = new QGridLayout;
  QLabel* head = Named("Label1", this);
  head->setText(" R     H     E");
  line->addWidget(head, 0, 1, 1, 3);
  // The heading takes row 0 above columns 1 to 3, so side 0 lands in row 1 and side 1 in row 2.
  for (int side = 0; side < 2; ++side) {
    team_[side] = Named("TEAMLABEL", this);
    runs_[side] = Named("POINTLabel", this);
    hits_[side] = Named("HITLABEL", this);
    errors_[side] = Named("ERRORLabel", this);
    team_[side]->setMinimumWidth(200);
    line->addWidget(team_[side], side + 1, 0);
    line->addWidget(runs_[side], side + 1, 1);
    line->addWidget(hits_[side], side + 1, 2);
    line->addWidget(errors_[side], side + 1, 3);
  }
  outer->addLayout(line);
  auto* players = new QGridLayout;
  winner_ = Named("WinnerLabel", this);
  loser_ = Named("LoserLabel", this);
  mvp_ = Named("MvpLabel", this);
  winnerImage_ = Named("WPImage", this);
  loserImage_ = Named("LpImage", this);
  mvpImage_ = Named("MvpImage", this);
  // The two arrays run in step, which puts each name under its picture. The fixed size equals the
  // box ShowPicture scales to, so a missing picture does not shift the layout.
  QLabel* images[] = {winnerImage_, loserImage_, mvpImage_};
  QLabel* names[] = {winner_, loser_, mvp_};
  for (int i = 0; i < 3; ++i) {
    images[i]->setFixedSize(64, 96);
    images[i]->setAlignment(Qt::AlignCenter);
    players->addWidget(images[i], 0, i, Qt::AlignCenter);
    players->addWidget(names[i], 1, i, Qt::AlignCenter);
  }
  outer->addLayout(players);
  auto* reports = new QHBoxLayout;
  // The helper needs its qualified name here, because the class's own Button, a lookup, hides it.
  QPushButton* box = ::bb::Button("BOXCommand", "&Box Score", this);
  QPushButton* sheet = ::bb::Button("ScoresheetCommand", "&Score Sheet", this);
  QPushButton* plays = ::bb::Button("PlayByPlayCommand", "Play-By-Play", this);
  QPushButton* exit = ::bb::Button("Command1", "&Exit", this);
  for (QPushButton* b : {box, sheet, plays, exit}) reports->addWidget(b);
  outer->addLayout(reports);
  emailFrame_ = new QGroupBox("Email Options", this);
  emailFrame_->setObjectName("EmailFrame");
  auto* mail = new QVBoxLayout(emailFrame_);
  sendBox_ = ::bb::Button("SendBoxScoreCommand", "Send Boxscore To League Members", emailFrame_);
  statistician_ = ::bb::Button("StatisticianCommand", "Send Game Data To League Statistician", emailFrame_);
  mail->addWidget(sendBox_);
  mail->addWidget(statistician_);
  outer->addWidget(emailFrame_);
  connect(box, &QPushButton::clicked, this, [this] { ShowReport(GameDoneReport::BoxScore); });
  connect(sheet, &QPushButton::clicked, this, [this] { ShowReport(GameDoneReport::ScoreSheet); });
  connect(plays, &QPushButton::clicked, this, [this] { ShowReport(GameDoneReport::PlayByPlay); });
  connect(sendBox_, &QPushButton::clicked, this, [this] { SendBoxScore(); });
  connect(statistician_, &QPushButton::clicked, this, [this] { SendToStatistician(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::close);
}

// Defined here and not in the header, where Mailer is only declared: unique_ptr needs the complete
// type to delete it.
GameDoneWindow::~GameDoneWindow() = default;

// The previous mailer is destroyed. The new one must not be null, since both send methods
// dereference it.
void GameDoneWindow::SetMailer(std::unique_ptr<Mailer> mailer) { mailer_ = std::move(mailer); }

// Searches nested children too, so the buttons inside the email frame are found; null when no
// button has the name.
QPushButton* GameDoneWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void GameDoneWindow::Rebuild() {
  // More than a redraw: this call also acts on the game, and it reads state_ to decide what the
  // labels say.
  labels_ = ActivateGameDone(p_, state_);
  setWindowTitle(Text(labels_.caption));
  for (std::size_t side = 0; side < 2; ++side) {
    team_[side]->setText(Text(labels_.team[side]));
    Paint(team_[side], labels_.foreColor[side], labels_.backColor[side]);
    runs_[side]->setText(Text(labels_.runs[side]));
    hits_[side]->setText(Text(labels_.hits[side]));
    errors_[side]->setText(Text(labels_.errors[side]));
  }
  winner_->setText(Text(labels_.winner));
  loser_->setText(Text(labels_.loser));
  mvp_->setText(Text(labels_.mvp));
  ShowPicture(winnerImage_, labels_.winnerPhoto);
  ShowPicture(loserImage_, labels_.loserPhoto);
  ShowPicture(mvpImage_, labels_.mvpPhoto);
  // A disabled group box disables its children as well, so a mail button can be pressed only when
  // both the frame's flag and its own are true.
  emailFrame_->setEnabled(labels_.emailFrame);
  sendBox_->setEnabled(labels_.sendBoxScore);
  statistician_->setEnabled(labels_.statistician);
}

void GameDoneWindow::ShowReport(GameDoneReport which) {
  try {
    ShowGameDoneReport(p_, which);
  } catch (const std::exception&) {
    // The set or the report file could not be written.
    p_.Prompt().Beep();
  }
}

void GameDoneWindow::SendBoxScore() {
  setCursor(Qt::WaitCursor);
  const GameDoneMail r = SendBoxScoreToMembers(p_, state_, *mailer_);
  unsetCursor();
  // Without a hand-over the button stays enabled, so the person can try again in the same showing.
  if (r.handedOver) sendBox_->setEnabled(false);
  if (!r.message.empty()) p_.Prompt().Message(r.message, r.title);
}

void GameDoneWindow::SendToStatistician() {
  setCursor(Qt::WaitCursor);
  const GameDoneMail r = SendGameToStatistician(p_, state_, *mailer_);
  unsetCursor();
  // Goes off whatever the result was; the next Rebuild sets it again from the labels.
  statistician_->setEnabled(false);
  if (!r.message.empty()) p_.Prompt().Message(r.message, r.title);
}

void GameDoneWindow::showEvent(QShowEvent* event) {
  // The labels are filled before the base class handles the event, so the window does not come up
  // with the last showing's figures.
  Rebuild();
  QDialog::showEvent(event);
}

void GameDoneWindow::closeEvent(QCloseEvent* event) {
  // The Exit button reaches this too, because it is connected to close and not to hide.
  CloseGameDone(p_);
  QDialog::closeEvent(event);
}

}  // namespace bb
