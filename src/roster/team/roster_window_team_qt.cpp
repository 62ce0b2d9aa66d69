// The roster window's team pieces: the team header with its picture row, the "Team"
// and "Team History" pages, the report and link commands, and the three ways of
// leaving the window.
#include <algorithm>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>

#include "platform/desktop/colour_qt.h"
#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "reports/csv_window.h"
#include "roster/analysis/roster_analysis_window.h"
#include "roster/daily_lineups.h"
#include "roster/roster_window.h"
#include "roster/roster_window_model.h"
#include "roster/team/player_links.h"
#include "roster/team/roster_links.h"
#include "roster/team/team_header.h"
#include "roster/team/team_tab_qt.h"
#include "store/team/font/font_port_qt.h"

namespace bb {
namespace {

// Record text is in Cp1252 while QString::fromStdString reads UTF-8; an accented letter passed
// straight through would come out garbled.
QString Shown(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// The auto fill makes the widget paint its Window colour; without it only the text colour would
// change.
void Colours(QWidget* w, std::int32_t fore, std::int32_t back) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, ToQColor(fore));
  pal.setColor(QPalette::Window, ToQColor(back));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// Looks one level down, at the entries of each top menu, and not inside their submenus. The text
// must match to the character, ampersands and trailing blanks included; nullptr tells the caller
// to skip the wiring.
QAction* FindAction(QMenuBar* bar, const QString& text) {
  for (QAction* top : bar->actions()) {
    if (QMenu* menu = top->menu()) {
      for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    }
  }
  return nullptr;
}

QMenu* FindMenu(QMenuBar* bar, const QString& title) {
  for (QAction* top : bar->actions())
    if (top->menu() != nullptr && top->text() == title) return top->menu();
  return nullptr;
}

constexpr int kPictureHeight = 40;

}  // namespace

// Builds the pieces as children of the window, so that Qt deletes them with it. The menu bar and
// the game list must exist already, since the commands are hooked onto them here.
void RosterWindow::InstallTeamPieces() {
  teamPage_ = new TeamTabPanel(p_, this);
  teamPage_->hide();
  historyPage_ = new TeamHistoryPanel(p_, this);
  historyPage_->hide();
  okButton_ = new QPushButton("&Ok", this);
  okButton_->setObjectName("Command1");
  connect(okButton_, &QPushButton::clicked, this, [this] { OkClicked(); });
  streakLabel_ = new QLabel(this);
  streakLabel_->setObjectName("StreakLabel");
  streakLabel_->hide();
  coachLabel_ = new QLabel(this);
  coachLabel_->setObjectName("CoachLabel");
  const char* names[] = {"TeamImage", "UniformImage1", "UniformImage2", "CoachImage", "ParkImage"};
  // The names follow the order of the pictures in ShowTeamHeader, and LayOutTeamPieces counts on
  // the logo at 0 and the park at 4.
  for (std::size_t i = 0; i < headerPictures_.size(); ++i) {
    headerPictures_[i] = new QLabel(this);
    headerPictures_[i]->setObjectName(names[i]);
    headerPictures_[i]->setScaledContents(true);
    headerPictures_[i]->hide();
  }

  if (QAction* a = FindAction(menuBar_, "View Transactions")) {
    a->setEnabled(true);
    // The grid is read when the command is chosen, so the report follows the rows as they stand
    // then.
    connect(a, &QAction::triggered, this, [this] { ShowTransactionsReport(p_, last_.grid); });
  }
  for (int item : {1, 2}) {
    if (QAction* a = FindAction(menuBar_, item == 1 ? "Opening Day Limit" : "September 1st Limit")) {
      a->setEnabled(p_.session.GameInProgress != "Y");
      connect(a, &QAction::triggered, this, [this, item] {
        if (SetRosterToLimit(p_, item)) ShowRosterGrid();
      });
    }
  }
  if (QMenu* reports = FindMenu(menuBar_, "Reports")) {
    QAction* injuries = reports->addAction("Injury History");
    injuries->setObjectName("InjuryHistoryMenu");
    connect(injuries, &QAction::triggered, this, [this] { ShowInjuryReport(p_); });
    QAction* csv = reports->addAction("Export to Roster to CSV ");
    csv->setObjectName("ExportRosterCsvMenu");
    connect(csv, &QAction::triggered, this, [this] {
      if (last_.gridShown) ShowCsvWindow(p_, this, RosterCsvGrid(p_, last_.grid));
    });
    QAction* analysis = reports->addAction("Roster Analysis");
    analysis->setObjectName("RosterAnalysisMenu");
    connect(analysis, &QAction::triggered, this, [this] { OpenTeamRosterAnalysisWindow(p_, this); });
  }
  connect(boxList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row number picks the game from boxGames_, so the list and that vector must stay in step.
    // The text goes back to Cp1252 because a game line is told by its length, and in UTF-8 an
    // accented letter takes two bytes.
    GameListDoubleClicked(p_, boxGames_, boxList_->row(item), Utf8ToCp1252(item->text().toStdString()));
  });
}

void RosterWindow::ShowTeamHeader() {
  const TeamHeader h = BuildTeamHeader(p_, QtFontPort());
  if (h.team < 1) return;
  // The team's font at the largest size, up to 16 points, that shows the whole label.
  QFont big(QString::fromStdString(h.fontName), 16);
  big.setBold(true);
  const QString label = Shown(h.teamLabel);
  // Six pixels are kept free, and the search ends at 8 points even if the label is still too wide.
  while (big.pointSize() > 8 && QFontMetrics(big).horizontalAdvance(label) > teamLabel_->width() - 6)
    big.setPointSize(big.pointSize() - 1);
  teamLabel_->setFont(big);
  teamLabel_->setText(label);
  teamLabel_->setToolTip(Shown(h.teamLabelTip));
  Colours(teamLabel_, h.headingFore, h.back);
  teamLabel2_->setText(Shown(h.teamLabel2));
  teamLabel2_->setFont(QFont(QString::fromStdString(h.fontName), 10));
  Colours(teamLabel2_, h.headingFore, h.back);
  // The lineup labels, grid headings and photo captions in the team's colours, the
  // text in a colour that reads on the team's background.
  Colours(lineupValue_, h.headingFore, h.back);
  for (auto [label, caption] : {std::pair{dailyLineupsTeam_, &h.dailyLineupsCaption},
                                std::pair{presetLineupsTeam_, &h.presetLineupsCaption}}) {
    label->setText(Shown(*caption));
    label->setFont(QFont(QString::fromStdString(h.fontName), 10, QFont::Bold));
    Colours(label, h.headingFore, h.back);
  }
  headingFore_ = static_cast<std::uint32_t>(h.headingFore);
  headingBack_ = static_cast<std::uint32_t>(h.back);
  coachLabel_->setText(Shown(h.coachLabel));
  Colours(coachLabel_, h.headingFore, h.back);
  streakLabel_->setText(Shown(h.streakLabel));
  Colours(streakLabel_, h.headingFore, h.back);
  streakLabel_->setVisible(!h.streakLabel.empty());
  setWindowTitle(Shown(h.windowCaption));
  const TeamHeaderPicture* pictures[] = {&h.logo, &h.uniforms[0], &h.uniforms[1], &h.coach, &h.park};
  for (std::size_t i = 0; i < headerPictures_.size(); ++i) {
    QPixmap picture;
    // A file that Qt cannot decode is treated like a missing one: the label gets an empty pixmap,
    // which also drops the previous team's picture, and is hidden.
    const bool loaded = pictures[i]->shown && picture.load(QString::fromStdString(pictures[i]->file.string()));
    headerPictures_[i]->setPixmap(loaded ? picture : QPixmap());
    headerPictures_[i]->setVisible(loaded);
  }
  headerPictures_[4]->setToolTip(Shown(h.parkTip));
  // Comes last because LayOutTeamPieces places the row by which pictures are visible and by the
  // width the coach label now asks for.
  LayOut();
}

void RosterWindow::FillTeamPages(int fill) {
  const bool team = fill == static_cast<int>(RosterTabFill::Team);
  const bool history = fill == static_cast<int>(RosterTabFill::TeamHistory);
  // Hidden whichever fill is asked for; a fill that is neither of the two pages leaves both pages
  // hidden too.
  for (QTableView* g : teamGrids_) g->hide();
  teamPage_->setVisible(team);
  historyPage_->setVisible(history);
  if (team) teamPage_->Fill();
  if (history) historyPage_->Fill();
}

void RosterWindow::LayOutTeamPieces(int headerTop, int gridTop, int gridHeight) {
  // A layout asked for before InstallTeamPieces has nothing to place.
  if (okButton_ == nullptr) return;
  const int w = width();
  int left = 10;
  for (std::size_t i = 0; i < headerPictures_.size(); ++i) {
    QLabel* picture = headerPictures_[i];
    // With a height of 40 the logo is 40 wide, the park 60 and the uniforms and the manager's
    // photo 26, as 80 / 3 is cut to a whole number.
    const int pictureWidth = i == 0 ? kPictureHeight : i == 4 ? kPictureHeight * 3 / 2 : kPictureHeight * 2 / 3;
    picture->setGeometry(left, headerTop, pictureWidth, kPictureHeight);
    // A hidden picture takes no room. With only logo and park showing, the logo stands at 10, the
    // park at 57 and the coach label at 124.
    if (picture->isVisible()) left += pictureWidth + 7;
  }
  const int coachWidth = coachLabel_->sizeHint().width() + 8;
  coachLabel_->setGeometry(left, headerTop + 10, coachWidth, 22);
  streakLabel_->setGeometry(left + coachWidth + 10, headerTop + 10, 360, 22);
  okButton_->setGeometry(w - 110, headerTop + 6, 100, 30);
  // Both pages get the same rectangle, as FillTeamPages shows at most one of them.
  teamPage_->setGeometry(10, gridTop, w - 20, gridHeight);
  historyPage_->setGeometry(10, gridTop, w - 20, gridHeight);
}

// The common end of Ok and Exit. The lineup card is redrawn even when the window stays open; on
// leaving, the clean-up runs before accept ends the dialog.
void RosterWindow::AfterLeaving(const RosterLeaveResult& r) {
  if (r.showLineupCard) RedrawManagerTab();
  if (!r.hide) return;
  DropOpponentLineups(screen_);
  LeftRosterWindow(p_);
  hide();
  accept();
}

void RosterWindow::OkClicked() { AfterLeaving(RosterOkCommand(p_, screen_, leave_, isVisible())); }

void RosterWindow::ExitClicked() { AfterLeaving(ExitRoster(p_, screen_, leave_, isVisible())); }

// Returning without calling QDialog::reject keeps the window open. When leaving is allowed, the
// same clean-up as in AfterLeaving runs first, but the dialog ends as rejected, not accepted.
void RosterWindow::reject() {
  // The close box and Escape (the dialog's close event comes here).
  if (!RosterCloseRequested(p_, screen_, leave_, isVisible())) return;
  DropOpponentLineups(screen_);
  LeftRosterWindow(p_);
  QDialog::reject();
}

}  // namespace bb
