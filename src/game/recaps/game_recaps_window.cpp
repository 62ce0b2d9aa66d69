/*
 * Lets the user pick played games and report options, and passes them to CreateRecapReport as one
 * request. The constructor builds the widgets and shows the stored file type; showing the window
 * fills the rest through Rebuild. teamNumbers_ and rows_ run parallel to the two lists on screen,
 * so each must be refilled together with its list. runMark_ links a report run to the next show
 * event, which then leaves the window's contents alone.
 */
#include "game/recaps/game_recaps_window.h"
#include "platform/desktop/desktop_open_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "store/league/league_rules.h"
#include "records/team_record.h"
#include "platform/text/record_text_qt.h"

namespace bb {
namespace {

QString Text(const std::string& s) { return RecordTextQt(s); }

}  // namespace

// The widgets get the dialog or its layouts as parent, so Qt deletes them with it. The opener can
// be replaced through SetFileOpener.
GameRecapsWindow::GameRecapsWindow(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), opener_([](const QUrl& url) { return OpenWithDesktop(url); }) {
  setWindowTitle("Game Recaps");
  setObjectName("ZtGameRecaps");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Display Boxes For:", this));
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  top->addWidget(teamList_, 1);
  layout->addLayout(top);
  layout->addWidget(new QLabel("Select Games To Include", this));
  boxList_ = new QListWidget(this);
  boxList_->setObjectName("BoxList");
  boxList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  boxList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(boxList_, 1);
  auto* selection = new QHBoxLayout;
  auto button = [this](const char* name, const char* caption, void (GameRecapsWindow::*slot)()) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default, so without this Enter in the file name field
    // would click one of them.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  selection->addWidget(button("SelectAllCommand", "Select All", &GameRecapsWindow::SelectAllCommand));
  selection->addWidget(button("ClearCommand", "Clear", &GameRecapsWindow::ClearCommand));
  selection->addStretch(1);
  layout->addLayout(selection);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Include:", this), 0, 0);
  recapCheck_ = new QCheckBox("Game Recap", this);
  recapCheck_->setObjectName("GameRecapCheck");
  boxCheck_ = new QCheckBox("Box Score", this);
  boxCheck_->setObjectName("BoxScoreCheck");
  grid->addWidget(recapCheck_, 0, 1);
  grid->addWidget(boxCheck_, 0, 2);
  grid->addWidget(new QLabel("File Type", this), 1, 0);
  fileType_ = new QComboBox(this);
  fileType_->setObjectName("RecapFileTypeList");
  fileType_->addItems({"Text File", "Html file"});
  grid->addWidget(fileType_, 1, 1, 1, 2);
  grid->addWidget(new QLabel("File Name", this), 2, 0);
  recapText_ = new QLineEdit(this);
  recapText_->setObjectName("RecapText");
  grid->addWidget(recapText_, 2, 1);
  fileExt_ = new QLabel(".txt", this);
  fileExt_->setObjectName("FileExtLabel");
  grid->addWidget(fileExt_, 2, 2);
  layout->addLayout(grid);
  auto* note = new QLabel(
      "A Recap file will be created in your league folder. In order to maintain report formatting when copying and "
      "pasting to the body of an email your email font should be a fixed width font such as Courier.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* commands = new QHBoxLayout;
  commands->addWidget(button("CreateRecapReportCommand", "Create Recap Report", &GameRecapsWindow::CreateRecapReportCommand));
  commands->addWidget(button("ExitCommand", "Exit", &GameRecapsWindow::ExitCommand));
  layout->addLayout(commands);

  fileType_->setCurrentIndex(ReadRecapChoices(p_).html ? 1 : 0);
  fileExt_->setText(fileType_->currentIndex() == 1 ? ".htm" : ".txt");
  // The activated signal comes only from the user's choice, not from setCurrentIndex, so showing
  // the stored type above does not save it again.
  connect(fileType_, &QComboBox::activated, this, [this](int index) {
    fileExt_->setText(index == 1 ? ".htm" : ".txt");
    SaveRecapFileType(p_, index == 1);
  });
  connect(teamList_, &QComboBox::activated, this, [this](int) { BuildBoxList(); });
  resize(640, 520);
}

// The season list's text: the league's folder name and a separator.
std::string GameRecapsWindow::SeasonText() const {
  std::filesystem::path folder = p_.folders.ActiveLeagueFolder;
  // A path ending in a separator has no file name, so its parent is taken: "leagues/Bigs/" becomes
  // "leagues/Bigs" and the result is "Bigs/".
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder.filename().string() + "/";
}

void GameRecapsWindow::showEvent(QShowEvent* e) {
  // After a report run one show event skips the rebuild, so the name, the checks and the selected
  // games stay. The mark is used up here, and the show after that rebuilds.
  if (runMark_) {
    runMark_ = false;
  } else {
    Rebuild();
  }
  QDialog::showEvent(e);
}

void GameRecapsWindow::Rebuild() {
  // The rules are loaded first because the team position and both checks are read from them below.
  LoadLeagueRules(p_);
  recapText_->setText(Text(DefaultRecapName(SeasonText(), true)));
  teamNumbers_ = RecapTeamNumbers(p_);
  teamList_->clear();
  teamList_->addItem("All Teams");
  for (int team : teamNumbers_) teamList_->addItem(Text(TrimRight(p_.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity)));
  RecapChoices c = ReadRecapChoices(p_);
  // The stored value is a list position, not a team number. With 30 teams the last position is 30,
  // so a stored 31 falls back to "All Teams".
  if (c.teamIndex > teamList_->count() - 1) c.teamIndex = 0;
  teamList_->setCurrentIndex(c.teamIndex);
  // Setting the index by code does not emit activated, so the game list must be built here
  // explicitly.
  BuildBoxList();
  recapCheck_->setChecked(c.includeRecap);
  boxCheck_->setChecked(c.includeBox);
}

void GameRecapsWindow::BuildBoxList() {
  const int index = teamList_->currentIndex();
  // Row 0 is "All Teams", so row 3 is teamNumbers_[2]. Row 0 and the -1 of an empty list both give
  // 0, which RecapRows takes as every team.
  const int team = index >= 1 && static_cast<std::size_t>(index) <= teamNumbers_.size() ? teamNumbers_[static_cast<std::size_t>(index - 1)] : 0;
  rows_ = RecapRows(p_, team);
  boxList_->clear();
  for (const RecapRow& row : rows_) boxList_->addItem(Text(row.text));
}

void GameRecapsWindow::SelectAllCommand() {
  if (boxList_->count() == 0) QApplication::beep();
  boxList_->selectAll();
}

void GameRecapsWindow::ClearCommand() {
  if (boxList_->count() == 0) QApplication::beep();
  boxList_->clearSelection();
}

void GameRecapsWindow::CreateRecapReportCommand() {
  RecapRequest r;
  r.fileName = recapText_->text().toLatin1().toStdString();
  r.html = fileType_->currentIndex() == 1;
  r.includeRecap = recapCheck_->isChecked();
  r.includeBox = boxCheck_->isChecked();
  // Going down the rows keeps the newest game first, the order ReportLinesFor expects and
  // reverses.
  for (int row = 0; row < boxList_->count(); ++row)
    if (boxList_->item(row)->isSelected() && static_cast<std::size_t>(row) < rows_.size())
      r.boxFiles.push_back(rows_[static_cast<std::size_t>(row)].boxFileName);
  // These are the first two checks of CreateRecapReport, so a request refused by them sets no
  // mark. A run that ends later, for example with No to the overwrite question, still does.
  if (Trim(r.fileName).size() > 2 && !r.boxFiles.empty()) runMark_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const RecapReport report = CreateRecapReport(p_, r);
  // Override cursors are stacked in Qt, so each set needs exactly one restore.
  QApplication::restoreOverrideCursor();
  if (report.outcome == RecapOutcome::InvalidName) recapText_->setText(Text(DefaultRecapName(SeasonText(), false)));
  if (report.outcome == RecapOutcome::Written) opener_(QUrl::fromLocalFile(QString::fromStdString(report.file.string())));
}

void GameRecapsWindow::ExitCommand() {
  // Clearing the mark makes the next opening read everything from the league again.
  runMark_ = false;
  // The order is that of the RecapChoices fields. SaveRecapChoices does not store the file type,
  // which was saved when it was chosen.
  SaveRecapChoices(p_, {teamList_->currentIndex(), recapCheck_->isChecked(), boxCheck_->isChecked(), fileType_->currentIndex() == 1});
  hide();
}

void OpenGameRecapsWindow(Program& p, QWidget* parent) {
  if (!parent) {
    GameRecapsWindow window(p);
    window.exec();
    return;
  }
  // The window is only hidden on exit, so an earlier one is found among the parent's direct
  // children and reused with its runMark_. It keeps the Program it was built with; p serves only a
  // new window.
  auto* window = parent->findChild<GameRecapsWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window) window = new GameRecapsWindow(p, parent);
  window->exec();
}

}  // namespace bb
