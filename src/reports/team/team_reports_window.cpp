/*
 * Builds and runs the team reports dialog: it creates the controls, sends each choice to the
 * report routines and copies the results from the shared state s_ back onto the screen. A user
 * action first changes s_ through one of those routines; ShowPage, ShowGrids or ShowChoices then
 * paints what s_ holds, so the widgets never compute a figure themselves. Activate is the common
 * entry after the dialog is shown and after a card, a box score or a report run. The constructor
 * must load s_ before it fills the lists, and must create every control before LayOut places them.
 */
#include "reports/team/team_reports_window.h"

#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>

#include "game/player_card_request.h"
#include "game/wmf_image_qt.h"
#include "platform/desktop/colour_qt.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "platform/widgets/grid_view_qt.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "reports/csv_window.h"
#include "roster/player_card_window.h"
#include "roster/roster_screen_state.h"
#include "roster/roster_window.h"

namespace bb {
namespace {

// The window's designed size; it is drawn at 0.9 of the screen's height when that fits.
constexpr int kDesignWidth = 1180;
constexpr int kDesignHeight = 730;

// The game's strings are in Windows code page 1252 while Qt expects UTF-8 here, so an accented
// name must pass through this conversion: the single byte E9 for é is not valid UTF-8 on its own.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// The model takes the grid before the layout is applied, so the view already has the rows and
// columns that the layout refers to.
void ShowGrid(QTableView* view, TextGridModel* model, const TextGrid& grid) {
  model->Set(grid);
  ShowTextGridLayout(view, grid);
}

}  // namespace

// Runs in a fixed order: controls, Load, list entries, signal connections, layout. The page is not
// filled here; that waits for the first show event, which calls Activate.
ZTTEAMREPORTS::ZTTEAMREPORTS(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTTEAMREPORTS");
  setWindowTitle("Varnix! PC Baseball");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);
  // 0.9 of the screen's height at the designed proportions, unless that does not fit.
  const QSize size = ScreenShareSize(QSize(kDesignWidth, kDesignHeight), 0.9);
  // The dialog is still hidden, so Qt holds the resize event back until it is shown. LayOut
  // therefore does not run at this point, when the controls it places do not exist yet.
  resize(size);

  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  teamList_->setFont(QFont("Arial", 9));
  // Index 2 has no label, and ShowPage and LayOut step through the same five numbers. Only label 0
  // fills its background, which lets the team's back colour show behind the name.
  for (int i : {0, 1, 3, 4, 5}) {
    auto* label = new QLabel(this);
    label->setObjectName(QString("TeamLabel%1").arg(i));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(QFont("Arial", i == 0 ? 16 : 10, i == 0 ? QFont::Bold : QFont::Normal));
    label->setAutoFillBackground(i == 0);
    teamLabels_[static_cast<std::size_t>(i)] = label;
  }
  logo_ = new QLabel(this);
  logo_->setObjectName("Image1");
  logo_->setAlignment(Qt::AlignCenter);

  battingLabel_ = new QLabel("Batting", this);
  pitchingLabel_ = new QLabel("Pitching", this);
  battingList_ = new QComboBox(this);
  battingList_->setObjectName("BattingList");
  // The position of an entry is stored directly as BattingIndex, so the order must match
  // BattingReportKind; the pitching entries below depend on PitchingReportKind in the same way.
  battingList_->addItems({"Roster", "Standard", "L/R", "Value"});
  pitchingList_ = new QComboBox(this);
  pitchingList_->setObjectName("PitchingList");
  pitchingList_->addItems({"Standard", "L/R"});
  // The game list's columns line up in a fixed-pitch font.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(8);
  headerLabel_ = new QLabel(this);
  headerLabel_->setObjectName("HeaderLabel");
  headerLabel_->setFont(fixed);
  headerLabel_->setAutoFillBackground(true);
  boxList_ = new QListWidget(this);
  boxList_->setObjectName("BoxList");
  boxList_->setFont(fixed);
  boxList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  gameScores_ = new QPushButton("View/Print Game Scores", this);
  gameScores_->setObjectName("GameScoresCommand");
  batterView_ = NewReportGridView(this, batterModel_, "BatterGrid");
  batterFooterView_ = NewReportGridView(this, batterFooterModel_, "BatterFooterGrid");
  pitcherView_ = NewReportGridView(this, pitcherModel_, "PitcherGrid");
  pitcherFooterView_ = NewReportGridView(this, pitcherFooterModel_, "PitcherFooterGrid");
  // The footers are separate tables that carry the total row under each grid. Without scroll bars
  // the row keeps the full 20 pixels LayOut gives it, and it cannot be selected like a player's
  // row.
  for (QTableView* footer : {batterFooterView_, pitcherFooterView_}) {
    footer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    footer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    footer->setSelectionMode(QAbstractItemView::NoSelection);
  }

  frame_ = new QGroupBox("Report Preferences", this);
  frame_->setObjectName("ReportPreferences");
  frame_->setFont(QFont("Arial", 9));
  currentLabel_ = new QLabel(frame_);
  currentLabel_->setObjectName("CurrentLabel");
  for (const char* caption : {"Team(s)", "Stats", "View/Print Settings"}) {
    auto* label = new QLabel(caption, frame_);
    // The object name is the caption stripped to its letters: "View/Print Settings" gives
    // "ViewPrintSettingsLabel". LayOut reads frameLabels_ by position, so the order of the
    // captions matters.
    label->setObjectName(QString(caption).remove(QRegularExpression("[^A-Za-z]")) + "Label");
    frameLabels_.push_back(label);
  }
  includeList_ = new QComboBox(frame_);
  includeList_->setObjectName("IncludeList");
  zlist_ = new QComboBox(frame_);
  zlist_->setObjectName("Zlist");
  // The captions stand in the order of TeamReportKind, because the loop index is both the box
  // number passed to IncludeCheckChanged and the place read from IncludeChecks. A new kind needs
  // its caption at the same position.
  const char* boxes[] = {"Roster",      "Batting",  "Pitching", "Batting L/R", "Pitching L/R", "Player Value",
                         "Fielding",    "Batting (Real vs Replay)", "Pitching (Real vs Replay)"};
  for (int i = 0; i < kTeamReportKinds; ++i) {
    auto* box = new QCheckBox(boxes[i], frame_);
    box->setObjectName(QString("IncludeCheck%1").arg(i));
    includeChecks_[static_cast<std::size_t>(i)] = box;
    connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
      // Setting a box from code also emits toggled. The filling_ test keeps ShowChoices from
      // reporting its own changes back as if the user had made them.
      if (!filling_) IncludeCheckChanged(p_, s_, i, on ? 1 : 0);
    });
  }
  pitcherBatting_ = new QCheckBox("Include Pitcher Batting", frame_);
  pitcherBatting_->setObjectName("PitcherBattingCheck");
  build_ = new QPushButton("View/Print", frame_);
  build_->setObjectName("BuildCommand");
  csv_ = new QPushButton("CSV", frame_);
  csv_->setObjectName("CsvCommand");
  csv_->setToolTip(" Export at left to CSV file. ");
  exit_ = new QPushButton("E&xit", frame_);
  exit_->setObjectName("Command1");

  // The Load event.
  LoadTeamReports(p_, s_);
  // The flag is 1 while the lists receive their entries and the loaded kinds. Their signals are
  // connected only further down, so nothing in this stretch runs a handler.
  s_.TeamReportsLoading = 1;
  includeList_->addItems({"One Team", "All Teams"});
  zlist_->addItems({"Real", "Replay", "Playoffs"});
  battingList_->setCurrentIndex(s_.BattingIndex);
  pitchingList_->setCurrentIndex(s_.PitchingIndex);
  s_.TeamReportsLoading = 0;

  connect(teamList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 is reported when the list is cleared or loses its current line, and stands for no
    // team.
    if (filling_ || row < 0) return;
    TeamListClick(p_, s_, row);
    ShowPage();
  });
  // The activated signal comes only from a user's choice, not from setCurrentIndex, so the combo
  // box handlers need no filling_ test.
  connect(zlist_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    StatisticsListClick(p_, s_, i);
    ShowPage();
  });
  connect(includeList_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { s_.IncludeIndex = i; });
  connect(battingList_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { BattingChosen(i); });
  connect(pitchingList_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { PitchingChosen(i); });
  connect(pitcherBatting_, &QCheckBox::toggled, this, [this](bool on) { s_.PitcherBatting = on; });
  connect(batterView_, &QTableView::clicked, this, [this](const QModelIndex& at) {
    // The clicked cell is used before ShowGrids resets the model, because the index belongs to the
    // model's old contents.
    BatterGridClick(p_, s_, at.row(), at.column());
    ShowGrids();
  });
  connect(pitcherView_, &QTableView::clicked, this, [this](const QModelIndex& at) {
    PitcherGridClick(p_, s_, at.row(), at.column());
    ShowGrids();
  });
  // Qt reports the first press of a double click as an ordinary click, so the click handler above
  // has already run for the same cell when this one is called.
  connect(batterView_, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { GridDoubleClicked(true, at.row()); });
  connect(pitcherView_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& at) { GridDoubleClicked(false, at.row()); });
  connect(boxList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row in the list is the index of the game handed over, so boxList_ has to keep the order
    // of games_.BoxList.
    if (ShowTeamBoxScore(p_, games_, boxList_->row(item))) Activate();
  });
  connect(gameScores_, &QPushButton::clicked, this, [this] { ViewPrintScores(); });
  connect(build_, &QPushButton::clicked, this, [this] { RunReport(); });
  connect(csv_, &QPushButton::clicked, this, [this] { ExportCsv(); });
  connect(exit_, &QPushButton::clicked, this, [this] {
    ExitTeamReports(p_, s_);
    // Hiding a dialog ends its exec loop, which returns control to OpenTeamReportsWindow.
    hide();
  });
  LayOut();
}

void ZTTEAMREPORTS::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. They are passed over, so Activate runs only when the program itself shows the
  // dialog.
  if (!e->spontaneous()) Activate();
}

void ZTTEAMREPORTS::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  LayOut();
}

// Places every control by hand from the current size; there is no Qt layout object. At the
// designed 1180 by 730 the team list is 248 high, the frame starts at 265 and the right-hand area
// is 958 wide.
void ZTTEAMREPORTS::LayOut() {
  const int w = width(), h = height();
  const int left = 10, listWidth = 190;
  teamList_->setGeometry(left, 10, listWidth, h * 34 / 100);
  const int frameTop = teamList_->geometry().bottom() + 8;
  frame_->setGeometry(left, frameTop, listWidth, h - frameTop - 10);
  int y = 22;
  const int fw = listWidth - 16;
  currentLabel_->setGeometry(8, y, fw, 18);
  y += 22;
  frameLabels_[0]->setGeometry(8, y + 2, 52, 18);
  includeList_->setGeometry(60, y, fw - 52, 22);
  y += 26;
  frameLabels_[1]->setGeometry(8, y + 2, 52, 18);
  zlist_->setGeometry(60, y, fw - 52, 22);
  y += 28;
  frameLabels_[2]->setGeometry(8, y, fw, 18);
  y += 20;
  for (QCheckBox* box : includeChecks_) {
    box->setGeometry(8, y, fw, 20);
    y += 21;
  }
  pitcherBatting_->setGeometry(8, y + 4, fw, 20);
  y += 30;
  build_->setGeometry(8, y, fw / 2 - 2, 28);
  csv_->setGeometry(8 + fw / 2 + 2, y, fw / 2 - 2, 28);
  y += 32;
  exit_->setGeometry(8, y, fw, 28);

  const int x = left + listWidth + 12, gw = w - x - 10;
  logo_->setGeometry(x + gw / 2 - 30, 6, 60, 60);
  teamLabels_[0]->setGeometry(x + gw / 2 - 200, 70, 400, 32);
  const int quarter = gw / 4;
  int at = 0;
  // The counter, not the label number, picks the quarter, so labels 1, 3, 4 and 5 sit side by side
  // with no gap for the missing 2.
  for (int i : {1, 3, 4, 5}) teamLabels_[static_cast<std::size_t>(i)]->setGeometry(x + quarter * at++, 106, quarter, 20);
  const int listTop = 130, listHeight = h * 15 / 100;
  headerLabel_->setGeometry(x, listTop, gw - 190, 18);
  gameScores_->setGeometry(x + gw - 180, listTop - 4, 180, 24);
  boxList_->setGeometry(x, listTop + 20, gw, listHeight);
  const int gridsTop = listTop + 20 + listHeight + 6;
  const int rest = h - gridsTop - 10;
  // Each grid gives up 48 pixels for its caption row and footer, and 8 more separate the two
  // blocks. At a height of 730 rest is 455, so batting gets 250 - 48 = 202 and pitching 455 - 202
  // - 96 - 8 = 149.
  const int battingHeight = rest * 55 / 100 - 48, pitchingHeight = rest - battingHeight - 2 * 48 - 8;
  y = gridsTop;
  battingLabel_->setGeometry(x, y + 3, 60, 20);
  battingList_->setGeometry(x + 62, y, 140, 24);
  y += 26;
  batterView_->setGeometry(x, y, gw, battingHeight);
  batterFooterView_->setGeometry(x, y + battingHeight + 1, gw, 20);
  y += battingHeight + 28;
  pitchingLabel_->setGeometry(x, y + 3, 60, 20);
  pitchingList_->setGeometry(x + 62, y, 140, 24);
  y += 26;
  pitcherView_->setGeometry(x, y, gw, pitchingHeight);
  pitcherFooterView_->setGeometry(x, y + pitchingHeight + 1, gw, 20);
  // The grids' columns scale with the batting grid's width (twips).
  s_.GridWidth = (gw - 20) * 15;
}

void ZTTEAMREPORTS::Activate() {
  // The roster screens keep their depth charts as they are on their next refresh.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* roster = qobject_cast<RosterWindow*>(top)) roster->Screen().SkipNextDepthChartRefresh = 1;
  }
  std::filesystem::path league = p_.folders.ActiveLeagueFolder;
  // A folder path ending in a separator has an empty last part. Stepping to the parent drops only
  // that separator, so "Leagues/1927/" still shows "1927".
  if (league.filename().empty()) league = league.parent_path();
  currentLabel_->setText(Text(league.filename().string()));
  const bool rebuilt = ActivateTeamReports(p_, s_);
  ShowChoices();
  // The choices are repainted on every activation, but the page only when it was rebuilt;
  // otherwise the labels, logo and grids on screen stay as they are.
  if (rebuilt) ShowPage();
}

void ZTTEAMREPORTS::ShowChoices() {
  // The guard covers the whole fill, since setChecked, clear and setCurrentRow emit the signals a
  // user's action would. Without it, selecting the current line would call TeamListClick and load
  // the team again.
  filling_ = true;
  includeList_->setCurrentIndex(s_.IncludeIndex);
  zlist_->setCurrentIndex(s_.ZlistIndex);
  battingList_->setCurrentIndex(s_.BattingIndex);
  pitchingList_->setCurrentIndex(s_.PitchingIndex);
  for (int i = 0; i < kTeamReportKinds; ++i) includeChecks_[static_cast<std::size_t>(i)]->setChecked(s_.IncludeChecks[static_cast<std::size_t>(i)] == 1);
  if (teamList_->count() != static_cast<int>(s_.TeamListLines.size()) || teamList_->count() == 0) {
    teamList_->clear();
    for (const std::string& line : s_.TeamListLines) teamList_->addItem(Text(line));
  }
  teamList_->setCurrentRow(s_.TeamListIndex);
  filling_ = false;
}

void ZTTEAMREPORTS::ShowPage() {
  const TeamPage& page = s_.page;
  for (int i : {0, 1, 3, 4, 5}) teamLabels_[static_cast<std::size_t>(i)]->setText(Text(page.TeamLabel[static_cast<std::size_t>(i)]));
  QLabel* name = teamLabels_[0];
  QPalette palette = name->palette();
  palette.setColor(QPalette::Window, ToQColor(page.backColor));
  palette.setColor(QPalette::WindowText, ToQColor(page.foreColor));
  name->setPalette(palette);
  QFont font = name->font();
  if (!page.fontName.empty()) font.setFamily(Text(page.fontName));
  name->setFont(font);
  // Cleared first, so a team with no logo, or with a file that cannot be read, does not keep the
  // previous team's picture. Scaling keeps the proportions: a 120 by 60 image becomes 60 by 30.
  logo_->clear();
  if (page.logo) {
    const QImage image = LoadPictureImage(page.logo->path.string());
    if (!image.isNull()) logo_->setPixmap(QPixmap::fromImage(image).scaled(logo_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  ShowGameList(false);
  ShowGrids();
}

// Building the list is skipped while the same team is current, so a new statistics set or a
// repaint reuses games_. Passing true forces a rebuild for an unchanged team. The widgets are
// refilled either way.
void ZTTEAMREPORTS::ShowGameList(bool rebuild) {
  if (rebuild || gameListTeam_ != p_.working->CurrentTeam) {
    BuildBoxList(p_, games_);
    gameListTeam_ = p_.working->CurrentTeam;
  }
  headerLabel_->setText(Text(games_.HeaderCaption));
  // The header takes the colours of the team's name.
  QPalette palette = headerLabel_->palette();
  palette.setColor(QPalette::Window, ToQColor(s_.page.backColor));
  palette.setColor(QPalette::WindowText, ToQColor(s_.page.foreColor));
  headerLabel_->setPalette(palette);
  boxList_->clear();
  for (const std::string& line : games_.BoxList) boxList_->addItem(Text(line));
}

void ZTTEAMREPORTS::ViewPrintScores() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  batterView_->setEnabled(false);
  batterView_->setVisible(false);
  ViewPrintGameScores(p_, s_, games_);
  // Records that games_ now belongs to the current team, so the ShowPage call below shows it as
  // the run left it instead of building it again.
  gameListTeam_ = p_.working->CurrentTeam;
  batterView_->setEnabled(true);
  batterView_->setVisible(true);
  QApplication::restoreOverrideCursor();
  ShowPage();
}

void ZTTEAMREPORTS::ShowGrids() {
  ShowGrid(batterView_, batterModel_, s_.BatterGrid);
  ShowGrid(batterFooterView_, batterFooterModel_, s_.BatterFooterGrid);
  ShowGrid(pitcherView_, pitcherModel_, s_.PitcherGrid);
  ShowGrid(pitcherFooterView_, pitcherFooterModel_, s_.PitcherFooterGrid);
}

// Only the batting kind changes, so the labels, logo and game list are left alone and just the
// grids are repainted.
void ZTTEAMREPORTS::BattingChosen(int index) {
  s_.BattingIndex = index;
  DisplayBattingReport(p_, s_);
  ShowGrids();
}

void ZTTEAMREPORTS::PitchingChosen(int index) {
  s_.PitchingIndex = index;
  DisplayPitchingReport(p_, s_);
  ShowGrids();
}

void ZTTEAMREPORTS::GridDoubleClicked(bool batting, int row) {
  const int place = PrepareGridPlayerCard(p_, batting ? s_.BatterGrid : s_.PitcherGrid, row);
  // Place 0 means the row has no card to open, as with the heading row, and nothing on screen
  // changes.
  if (place == 0) return;
  PlayerCardRequest card;
  card.slot = 1;
  card.team = p_.working->CurrentTeam;
  card.player = place;
  card.tab = batting ? 0 : 1;
  ShowPlayerCardWindow(p_, this, card);
  // The dialog gets no new show event when the card closes over it, so the activation is called
  // directly.
  Activate();
}

void ZTTEAMREPORTS::RunReport() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  batterView_->setEnabled(false);
  RunTeamReport(p_, s_);
  batterView_->setEnabled(true);
  batterView_->setVisible(true);
  QApplication::restoreOverrideCursor();
  // The run may go through every team in the list, using the same s_ as the screen. The choices
  // and the page are therefore painted again from s_ before the normal activation.
  ShowChoices();
  ShowPage();
  Activate();
}

void ZTTEAMREPORTS::ExportCsv() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The grid is a separate copy, so repainting the page before the export window opens does not
  // alter what will be exported. The wait cursor is also taken off first, because that window
  // needs the user's input.
  const TextGrid grid = TeamReportCsvGrid(p_, s_);
  QApplication::restoreOverrideCursor();
  ShowPage();
  ShowCsvWindow(p_, this, grid);
}

void OpenTeamReportsWindow(Program& p, QWidget* parent) {
  // Set before the dialog exists, because its first show event already runs Activate.
  p.reports->SkipTeamReportsRefresh = "N";
  ZTTEAMREPORTS window(p, parent);
  // The dialog lives on the stack, and exec returns only once it is hidden, so s_ and all the
  // controls last for exactly one opening.
  window.exec();
}

}  // namespace bb
