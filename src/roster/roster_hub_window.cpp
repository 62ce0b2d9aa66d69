/*
 * Builds the hub dialog and turns its clicks, edits and menu choices into calls on the roster
 * routines, holding no league data of its own beyond the last view worked out. Most commands
 * follow one path: a check or preparation that may refuse, then another window through Open, then
 * BuildTeamList to show the result. BuildTeamList asks the free function of that name for a view,
 * lays the boxes into the canvas model and fills the other controls from it. PressBox and the
 * single-team commands share the program's CurrentTeam. Geometry measures the two league-name
 * boxes, so LayOut must place them before it or BuildTeamList relies on the result.
 */
#include "roster/roster_hub_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <optional>

#include "game/field_canvas_widget.h"
#include "platform/widgets/background_picture_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "reports/database/player_database_openers_qt.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"

namespace bb {
namespace {

// League text is held in code page 1252 while Qt works in Unicode, so text passes through Shown on
// its way to a control and through Record on its way back. Skipping either would garble accented
// letters.
QString Shown(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string Record(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

// In pixels; LayOut measures the league-name rows down from it, so a taller bar moves them along.
constexpr int kMenuHeight = 24;
// The foot of the window: the hint and the recent list on the left, the brand
// picture in the middle, the checks on the right, and the buttons under them.
constexpr int kFootHeight = 90;
constexpr int kBrandHeight = 40;  // pixels; the picture's top is 3 below the foot's

}  // namespace

// Controls are created first, sized next and filled last. BuildTeamList returns at once while
// loading_ is set, so nothing is worked out until the closing line clears it; the first real fill
// comes from the show event.
RosterHubWindow::RosterHubWindow(Program& p, MenuTargets targets, std::function<void(QWidget*)> openRoster, QWidget* parent)
    : QDialog(parent), p_(p), targets_(std::move(targets)), openRoster_(std::move(openRoster)) {
  setObjectName("ZTRosters2023");
  setWindowTitle("Team Rosters");
  // The program's texture behind everything; without one the window keeps its own colour.
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);

  // The canvas lies under every other control.
  canvas_ = new FieldCanvasWidget(model_, this);
  canvas_->setObjectName("TeamBoxes");
  // BoxOfItem gives 0 for an item that is no team box, such as the brand picture, and such a press
  // is ignored.
  canvas_->onPress = [this](const ItemId& id, int button) {
    if (int box = BoxOfItem(id.name, id.index)) PressBox(box, button);
  };

  menuBar_ = new QMenuBar(this);
  QMenu* teams = menuBar_->addMenu("Teams");
  // PrepareModifyTeams sets the scope that the next window reads, so it must come before Open; a
  // refusal leaves the hub as it was.
  Item(teams, "ModifyTeamsMenu", "Modify Teams", MenuTarget::TeamInformation, [this] {
    if (!PrepareModifyTeams(p_)) return;
    Open(MenuTarget::TeamInformation, MenuCommand::TeamInformation);
    BuildTeamList();
  });
  Item(teams, "CreateNewTeamsMenu", "Create New Teams", MenuTarget::NewBlankTeams, [this] {
    if (RefuseFullLeague(p_)) return;
    Open(MenuTarget::NewBlankTeams, MenuCommand::CreateNewBlankTeams);
    BuildTeamList();
  });
  Item(teams, "ImportTeamsMenu", "Import Teams", MenuTarget::ImportTeams, [this] {
    if (RefuseFullLeague(p_)) return;
    // From the menu bar no team has been picked, so the slot is cleared; otherwise one left by the
    // single-team Import or Move would still be preselected.
    screen_.PreselectedTeamSlot = 0;
    Open(MenuTarget::ImportTeams, MenuCommand::Rosters);
    // The address book is read again before the rebuild, so that the boxes show the teams just
    // brought in.
    LoadTeamDirectory(p_);
    BuildTeamList();
  });
  Item(teams, "MoveTeamsMenu", "Move Teams", MenuTarget::MoveTeams, [this] {
    if (RefuseEmptyLeague(p_)) return;
    screen_.PreselectedTeamSlot = 0;
    Open(MenuTarget::MoveTeams, MenuCommand::Rosters);
    BuildTeamList();
  });
  Item(teams, "DeleteTeamsMenu", "Delete Teams", MenuTarget::DeleteTeams, [this] {
    if (RefuseEmptyLeague(p_)) return;
    Open(MenuTarget::DeleteTeams, MenuCommand::Rosters);
    LoadTeamDirectory(p_);
    BuildTeamList();
  });
  QMenu* league = menuBar_->addMenu("League");
  Item(league, "BlankLeagueMenu", "Create New Blank League", MenuTarget::BlankLeague, [this] {
    p_.session.BusyFlag = 0;
    Open(MenuTarget::BlankLeague, MenuCommand::CreateBlankLeague);
  });
  Item(league, "DraftLeagueMenu", "Create New Draft League", MenuTarget::NewDraftLeague, [this] {
    Open(MenuTarget::NewDraftLeague, MenuCommand::CreateNewDraftLeague);
    BuildTeamList();
  });
  QMenu* players = menuBar_->addMenu("Players");
  // None marks a command that does not go through Open. Item still asks targets_.Has about it, so
  // None too must count as present for the entry to be enabled.
  Item(players, "DatabaseMenu", "Database", MenuTarget::None, [this] { OpenHubPlayerDatabase(p_, this, targets_); });
  Item(players, "LeadersMenu", "Leaders", MenuTarget::None, [this] { OpenHubLeaderBoards(p_, this, targets_); });
  Item(players, "FreeAgentsMenu", "Free Agents", MenuTarget::Draft, [this] {
    PrepareHubFreeAgents(p_, screen_);
    Open(MenuTarget::Draft, MenuCommand::DraftPlayers);
  });
  Item(players, "ReleaseAllMenu", "Release All Players", MenuTarget::None, [this] { ReleaseAllCommand(); });

  // This menu is not on the bar: PressBox pops it up at the pointer after setting CurrentTeam, and
  // its entries act on that team.
  singleTeam_ = new QMenu("Single Team", this);
  singleTeam_->setObjectName("SingleTeamMenu");
  Item(singleTeam_, "OpenMenu", "Open", MenuTarget::None, [this] { OpenCommand(); });
  Item(singleTeam_, "CreateMenu", "Create", MenuTarget::None, [this] { CreateCommand(); });
  Item(singleTeam_, "ImportMenu", "Import", MenuTarget::ImportTeams, [this] {
    if (!PrepareHubImportTeam(p_, screen_)) return;
    Open(MenuTarget::ImportTeams, MenuCommand::Rosters);
    LoadTeamDirectory(p_);
    BuildTeamList();
  });
  Item(singleTeam_, "MoveMenu", "Move", MenuTarget::MoveTeams, [this] {
    if (!PrepareHubMoveTeam(p_, screen_)) return;
    Open(MenuTarget::MoveTeams, MenuCommand::Rosters);
    BuildTeamList();
  });
  Item(singleTeam_, "DeleteMenu", "Delete", MenuTarget::None, [this] { DeleteCommand(); });

  mainLeagueName_ = new QLineEdit(this);
  mainLeagueName_->setObjectName("MainLeagueNameText");
  mainLeagueName_->setToolTip(" Modify league name. ");
  mainLeagueName_->setAlignment(Qt::AlignCenter);
  QFont big("Arial", 16);
  big.setBold(true);
  mainLeagueName_->setFont(big);
  // Qt emits textEdited for typing but not for setText, so filling a name box from the league
  // never writes back into it. Each keystroke is stored at once; there is no separate confirm
  // step.
  connect(mainLeagueName_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!fillingName_) SetLeagueDisplayName(p_, Record(t));
  });
  // Counted from 1 to match the league numbers and LeagueNames, whose element 0 goes unused; the
  // division headers below do the same.
  for (int i = 1; i <= 2; ++i) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString("LEAGUEText%1").arg(i));
    e->setToolTip("Modify league name.");
    e->setAlignment(Qt::AlignCenter);
    QFont f("Arial", 12);
    f.setBold(true);
    e->setFont(f);
    connect(e, &QLineEdit::textEdited, this, [this, i](const QString& t) { SetLeagueName(p_, i, Record(t)); });
    leagueText_[static_cast<std::size_t>(i)] = e;
  }
  for (int k = 1; k <= kHubDivisions; ++k) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString("DivLabel%1").arg(k));
    e->setToolTip("Modify division  name.");
    e->setAlignment(Qt::AlignCenter);
    // Stays hidden until a rebuild finds its division in use on the hub.
    e->hide();
    connect(e, &QLineEdit::textEdited, this, [this, k](const QString& t) { SetDivisionName(p_, k, Record(t)); });
    divLabel_[static_cast<std::size_t>(k)] = e;
  }
  for (int i = 0; i < 2; ++i) {
    logo_[static_cast<std::size_t>(i)] = new QLabel(this);
    logo_[static_cast<std::size_t>(i)]->setObjectName(QString("LeagueLogoImage%1").arg(i));
    logo_[static_cast<std::size_t>(i)]->setScaledContents(true);
    logo_[static_cast<std::size_t>(i)]->hide();
  }
  label1_ = new QLabel("Click team to view roster.", this);
  label1_->setObjectName("Label1");
  label4_ = new QLabel(" Recent League Folders ", this);
  label4_->setObjectName("Label4");
  recentList_ = new QComboBox(this);
  recentList_->setObjectName("RecentList");
  // The activated signal comes only from a person's choice, and also when the entry already
  // showing is chosen again, so a refill of the list cannot switch leagues.
  connect(recentList_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { RecentChosen(i); });
  openSlotsCheck_ = new QCheckBox("Display Open Slots", this);
  openSlotsCheck_->setObjectName("DisplayOpenSlotsCheck");
  // The setting is stored before the rebuild because the rebuild reads it to decide which slots
  // are shown. The clicked signal is not emitted by setChecked, so restoring the tick saves
  // nothing.
  connect(openSlotsCheck_, &QCheckBox::clicked, this, [this](bool on) {
    SetDisplayOpenSlots(p_, on);
    BuildTeamList();
  });
  openingCheck_ = new QCheckBox("Opening Screen", this);
  openingCheck_->setObjectName("OpeningCheck");
  connect(openingCheck_, &QCheckBox::clicked, this, [this](bool on) { SetRostersOpeningScreen(p_, on); });

  // A button with no target, or with one that targets_ does not offer, is disabled when the
  // buttons are made.
  struct ButtonSpec {
    const char* name;
    const char* caption;
    std::optional<MenuTarget> target;
    std::function<void()> run;
  };
  const ButtonSpec specs[] = {
      {"PlayCommand", "Play", MenuTarget::ScheduledGames,
       [this] {
         // The hub runs under exec, and hiding such a dialog also ends its loop, so exec returns
         // to the opener once this handler has finished.
         hide();
         PrepareHubPlay(p_);
         Open(MenuTarget::ScheduledGames, MenuCommand::BarPlay);
         // The selection and busy flag must be cleared after the games window is done with them
         // and before the hub's list is worked out again.
         AfterHubPlay(p_);
         BuildTeamList();
       }},
      {"ExhibitionCommand", "Exhibition", MenuTarget::GameTeams,
       [this] {
         hide();
         PrepareHubExhibition(p_);
         Open(MenuTarget::GameTeams, MenuCommand::BarExhibition);
       }},
      {"ScheduleCommand", "Schedule", MenuTarget::Schedule,
       [this] {
         if (!PrepareHubSchedule(p_)) return;
         Open(MenuTarget::Schedule, MenuCommand::Schedule);
         BuildTeamList();
       }},
      {"RulesCommand", "Rules", MenuTarget::Rules,
       [this] {
         LoadLeagueRules(p_);
         Open(MenuTarget::Rules, MenuCommand::Rules);
         BuildTeamList();
       }},
      {"LeagueResetCommand", "Tools", MenuTarget::LeagueResetTools,
       [this] {
         Open(MenuTarget::LeagueResetTools, MenuCommand::LeagueTools);
         BuildTeamList();
       }},
      {"FreeAgentsCommand", "Free Agents", MenuTarget::Draft,
       [this] {
         PrepareHubFreeAgents(p_, screen_);
         Open(MenuTarget::Draft, MenuCommand::DraftPlayers);
       }},
      {"Command4", "Exit", MenuTarget::None,
       [this] {
         // Saving comes before the window goes. This way out does not pass through closeEvent, so
         // the hidden hub keeps its name and OpenRosterHubWindow can show it again.
         LeaveHub(p_);
         hide();
         accept();
       }},
  };
  for (const ButtonSpec& s : specs) {
    auto* b = new QPushButton(s.caption, this);
    b->setObjectName(s.name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in a name
    // box would then click one of them, Play for instance.
    b->setAutoDefault(false);
    b->setEnabled(s.target && targets_.Has(*s.target));
    connect(b, &QPushButton::clicked, this, s.run);
    buttons_.push_back(b);
  }

  // The window takes 0.8 of the screen's height and keeps its design's proportions.
  const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                     : QRect(0, 0, 1280, 800);
  // An available area of 1280 by 800 gives a height of 640 and a width of 1139. On a narrow screen
  // the width stops 20 pixels short of the screen's and the proportions give way.
  const int height = static_cast<int>(screen.height() * 0.8);
  const int width = std::min(static_cast<int>(height * 1.78), screen.width() - 20);
  resize(width, height);
  {
    QSignalBlocker block(openSlotsCheck_);
    openSlotsCheck_->setChecked(DisplayOpenSlotsChecked(p_));
  }
  loading_ = false;
}

RosterHubWindow::~RosterHubWindow() = default;

// Makes one menu entry whose enabled state is settled here once, from the targets the hub was
// given. The object name identifies the entry apart from its caption.
QAction* RosterHubWindow::Item(QMenu* menu, const char* name, const char* caption, MenuTarget target,
                               std::function<void()> run) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  a->setEnabled(targets_.Has(target));
  connect(a, &QAction::triggered, this, std::move(run));
  return a;
}

// Does nothing when the target is not offered, and callers carry on with their rebuild either way.
void RosterHubWindow::Open(MenuTarget target, MenuCommand command) {
  if (targets_.Has(target)) targets_.Open(target, p_, this, command);
}

// Turns the present pixel layout into the twips that the box routines work in. It reads where the
// league-name boxes stand now, so a call before they are placed gives stale figures.
HubGeometry RosterHubWindow::Geometry() const {
  HubGeometry g;
  const QRect l1 = leagueText_[1]->geometry();
  const QRect l2 = leagueText_[2]->geometry();
  g.leagueBoxWidth = PixelsToTwips(l1.width());
  g.leagueBoxTop = PixelsToTwips(l1.top());
  g.leagueBoxHeight = PixelsToTwips(l1.height());
  // Sides are numbered 1 and 2; element 0 is only a filler.
  g.sideLeft = {0, PixelsToTwips(l1.left()), PixelsToTwips(l2.left())};
  const int headerHeight = 22;
  g.headerHeight = PixelsToTwips(headerHeight);
  // Ten boxes a column between the headers and the controls at the foot.
  const int headerTop = l1.top() + static_cast<int>(1.1 * l1.height());
  const int foot = height() - 96;
  const double room = foot - headerTop - 1.15 * headerHeight;
  // Ten boxes need nine steps of 1.15 heights and one last full height, 11.35 in all. In a window
  // 640 high the header starts at 106 and the foot at 544, which leaves 412.7 after the header, so
  // a box is 36 pixels high. Below 16 it shrinks no further, and a very low window then runs its
  // columns into the foot.
  g.boxHeight = PixelsToTwips(std::max(16, static_cast<int>(room / (1.15 * 9 + 1))));
  g.windowWidth = PixelsToTwips(width());
  g.brandTop = PixelsToTwips(height() - kFootHeight + 3);
  g.brandHeight = PixelsToTwips(kBrandHeight);
  return g;
}

// Places the fixed controls from the window's size, then rebuilds, because the headers and boxes
// hang on the same measurements.
void RosterHubWindow::LayOut() {
  const int w = width(), h = height();
  menuBar_->setGeometry(0, 0, w, kMenuHeight);
  canvas_->setGeometry(0, 0, w, h);
  // Kept at the bottom of the stack, since the canvas covers the whole window and would otherwise
  // hide the controls and take their clicks.
  canvas_->lower();
  model_.SetCanvas(PixelsToTwips(w), PixelsToTwips(h));
  const int nameWidth = std::min(520, w / 2);
  mainLeagueName_->setGeometry((w - nameWidth) / 2, kMenuHeight + 8, nameWidth, 34);
  // Two equal boxes with margins of 10 and a gap of 10 between them: a width of 1139 gives 554
  // each, at 10 and 574.
  const int side = (w - 30) / 2;
  leagueText_[1]->setGeometry(10, kMenuHeight + 52, side, 28);
  leagueText_[2]->setGeometry(20 + side, kMenuHeight + 52, side, 28);
  // The foot: the hint, the recent list, the checks and the buttons.
  const int footTop = h - kFootHeight;
  label1_->setGeometry(10, footTop, 220, 20);
  label4_->setGeometry(10, footTop + 24, 150, 22);
  // The recent list ends short of the brand picture's frame.
  const HubGeometry g = Geometry();
  const HubRect frame = PlaceBrandPicture(g.windowWidth, g.brandTop, g.brandHeight).frame;
  const int frameLeft = TwipsToPixels(frame.left), frameRight = TwipsToPixels(frame.left + frame.width);
  // The list starts at 160 and stops 12 short of the frame, within 80 to 420 pixels. In a window
  // 1139 wide the frame begins near 503, so the list is about 331 wide.
  recentList_->setGeometry(160, footTop + 24, std::max(80, std::min(420, frameLeft - 12 - 160)), 24);
  // The checks keep to the right edge, and right of the frame in a narrow window.
  const int checksLeft = std::max(w - 330, frameRight + 12);
  openSlotsCheck_->setGeometry(checksLeft, footTop, 150, 22);
  openingCheck_->setGeometry(checksLeft + 160, footTop, 150, 22);
  const int count = static_cast<int>(buttons_.size());
  // Each button takes its width and 8 pixels of gap. Seven buttons in 1139 pixels reach the cap of
  // 120 and start at 121; in 600 pixels they shrink to 74.
  const int bw = std::min(120, (w - 20) / count - 8);
  const int left = (w - count * (bw + 8)) / 2;
  for (int i = 0; i < count; ++i) buttons_[static_cast<std::size_t>(i)]->setGeometry(left + i * (bw + 8), h - 40, bw, 30);
  if (!loading_) BuildTeamList();
}

void RosterHubWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  LayOut();
}

// Each showing reads the program's state afresh, which matters because a hub that was hidden is
// used again.
void RosterHubWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
  QTimer::singleShot(0, this, [this] {
    // The hub may have been hidden again before the queued call runs, and the tip should not
    // appear without it.
    if (isVisible()) TellRostersTipOnce(p_);
  });
}

void RosterHubWindow::closeEvent(QCloseEvent* e) {
  QDialog::closeEvent(e);
  // deleteLater only queues the deletion, so until then the window is still among its parent's
  // children. The changed name keeps OpenRosterHubWindow from finding it and showing a hub about
  // to be destroyed.
  setObjectName("ZTRosters2023Closed");
  deleteLater();
}

void RosterHubWindow::Activate() {
  screen_.PreselectedTeamSlot = 0;
  {
    QSignalBlocker block(openingCheck_);
    if (OpeningScreenChecked(p_)) openingCheck_->setChecked(true);
  }
  // Must run before the name is read below, because it loads the address book that holds it.
  ActivateHub(p_);
  fillingName_ = true;
  mainLeagueName_->setText(Shown(std::string(p_.rules->AddressBookRecord.AddressBookLeagueName)).trimmed());
  fillingName_ = false;
  BuildTeamList();
}

// Safe to repeat after any command, since it takes everything from the program's state and
// replaces what the controls show.
void RosterHubWindow::BuildTeamList() {
  if (loading_) return;
  // The bb:: is needed: inside the class the plain name means this method.
  view_ = bb::BuildTeamList(p_);
  const HubGeometry g = Geometry();
  LayOutHubBoxes(view_, g, model_);
  QFont headerFont(QString::fromStdString(view_.CaptionFont), 9);
  headerFont.setBold(true);
  for (int k = 1; k <= kHubDivisions; ++k) {
    QLineEdit* e = divLabel_[static_cast<std::size_t>(k)];
    const HubHeader& hd = view_.Headers[static_cast<std::size_t>(k)];
    e->setText(Shown(hd.text));
    e->setFont(headerFont);
    // The headers are real controls while the boxes are drawn on the canvas; using the same view
    // and geometry for both keeps each column under its header.
    e->setGeometry(TwipsToPixels(HeaderLeft(view_, g, k)), TwipsToPixels(HeaderTop(g)),
                   TwipsToPixels(HeaderWidth(view_, g)), TwipsToPixels(g.headerHeight));
    e->setVisible(hd.visible);
    e->raise();
  }
  for (int i = 1; i <= 2; ++i) leagueText_[static_cast<std::size_t>(i)]->setText(Shown(view_.LeagueNames[static_cast<std::size_t>(i)]));
  fillingName_ = true;
  mainLeagueName_->setText(Shown(view_.LeagueDisplayName));
  fillingName_ = false;
  DisplayLeagueLogo();
  {
    // Emptying and refilling moves the current index, so the list's signals are held back. The
    // first entry becomes the shown text, and -1 leaves it blank when there is none.
    QSignalBlocker block(recentList_);
    recentList_->clear();
    for (const std::string& t : view_.RecentTexts) recentList_->addItem(Shown(t));
    recentList_->setCurrentIndex(view_.RecentTexts.empty() ? -1 : 0);
  }
  canvas_->update();
}

// Shows one picture on both sides of the main name. With a name box 34 high each logo is 40
// square: the left one starts 60 before the box, the right one about 20 after it.
void RosterHubWindow::DisplayLeagueLogo() {
  const QRect name = mainLeagueName_->geometry();
  const int side = static_cast<int>(1.2 * name.height());
  logo_[0]->setGeometry(name.left() - static_cast<int>(1.5 * side), name.top(), side, side);
  logo_[1]->setGeometry(name.right() + side / 2, name.top(), side, side);
  const std::string file = std::string(TrimmedView(p_.rules->LeagueRules.LeagueLogoFile));
  QPixmap picture;
  if (!file.empty()) picture.load(QString::fromStdString((p_.settings->TeamLogoFolder / file).string()));
  for (QLabel* l : logo_) {
    l->clear();
    // An empty file name and a file that will not load both leave the picture null, and then both
    // logos are hidden.
    l->setVisible(!picture.isNull());
    if (!picture.isNull()) l->setPixmap(picture);
  }
}

// Gives the point in pixels of the canvas, which are also the window's because the canvas starts
// at 0, 0. A box that is not in the display list gives the null point.
QPoint RosterHubWindow::BoxCentre(int box) const {
  const DisplayItem* item = model_.Find("TeamLabelShape", box);
  if (item == nullptr) return {};
  return QPoint(TwipsToPixels(item->rect.left + item->rect.width / 2), TwipsToPixels(item->rect.top + item->rect.height / 2));
}

void RosterHubWindow::PressBox(int box, int button) {
  const int team = view_.Boxes[static_cast<std::size_t>(box)].team;
  if (!view_.Boxes[static_cast<std::size_t>(box)].visible) return;
  // Set before either branch, since both the menu entries and OpenCommand take their team from it.
  // The popup returns at once, so the value has to stay in place until an entry is chosen.
  p_.working->CurrentTeam = team;
  if (button == 2) {
    singleTeam_->popup(QCursor::pos());
    return;
  }
  OpenCommand();
}

// Reached from a left press on a box and from the Open entry. The callback is given this window so
// that it can stand as the roster's parent.
void RosterHubWindow::OpenCommand() {
  if (!PrepareOpenRoster(p_)) return;
  if (openRoster_) openRoster_(this);
  // The team commands act on a box right-clicked afterwards, not on this one.
  p_.working->CurrentTeam = 0;
  BuildTeamList();
}

void RosterHubWindow::CreateCommand() {
  HubCreateTeam(p_);
  BuildTeamList();
}

void RosterHubWindow::ImportCommand() {
  if (!PrepareHubImportTeam(p_, screen_)) return;
  p_.working->CurrentTeam = 0;
  BuildTeamList();
}

void RosterHubWindow::MoveCommand() {
  if (!PrepareHubMoveTeam(p_, screen_)) return;
  LoadTeamDirectory(p_);
  p_.session.BusyFlag = 0;
  p_.working->CurrentTeam = 0;
  BuildTeamList();
}

// A refused or declined deletion changes nothing on show, so the rebuild is skipped.
void RosterHubWindow::DeleteCommand() {
  if (HubDeleteTeam(p_)) BuildTeamList();
}

void RosterHubWindow::ReleaseAllCommand() { HubReleaseAllPlayers(p_, screen_); }

// The position is a plain number, so it outlives the refill in the first rebuild. That rebuild
// also puts the list back on its first entry, so a failed switch does not leave the chosen folder
// showing as if it were active.
void RosterHubWindow::RecentChosen(int position) {
  BuildTeamList();
  if (HubSwitchLeague(p_, position)) BuildTeamList();
}

// A hub found under the parent keeps the targets and callback it was built with, and the ones
// passed here are then ignored. Without a parent there is nowhere to look, so a new window is made
// each time. The call returns when the dialog's loop ends.
void OpenRosterHubWindow(Program& p, QWidget* parent, const MenuTargets& targets, std::function<void(QWidget*)> openRoster) {
  // The hub is kept over its parent and shown again, so its controls keep their state.
  RosterHubWindow* window = nullptr;
  if (parent != nullptr)
    for (auto* w : parent->findChildren<RosterHubWindow*>(QString(), Qt::FindDirectChildrenOnly))
      if (w->objectName() == "ZTRosters2023") window = w;
  if (window == nullptr) window = new RosterHubWindow(p, targets, std::move(openRoster), parent);
  window->exec();
}

}  // namespace bb
