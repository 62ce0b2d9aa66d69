#include "league/exchange/league_zip_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include "league/exchange/exchange_controls_qt.h"
#include "league/exchange/league_zip.h"
#include "league/setup/folder_tree_qt.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/address_book.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/settings/settings.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

struct BoxSpec {
  const char* name;
  const char* caption;
};
constexpr BoxSpec kBoxes[] = {
    {"PlayerCheck", "Player and Team Files"}, {"ScheduleCheck", "Schedule"},      {"CoachesCheck", "Managers"},
    {"RulesCheck", "League Rules"},           {"RecordsCheck", "League Records"}, {"AddressBookCheck", "Address Book"},
    {"BoxScoreCheck", "Boxscores (listed at left)"}, {"TeamLogosCheck", "Team Logos"},
};

}  // namespace

LeagueZipWindow::LeagueZipWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTZIPLEAGUEFILES");
  setWindowTitle("Zip League Files");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  auto* games = new QGroupBox("Boxscore Files", this);
  games->setObjectName("Frame1");
  auto* gamesLayout = new QVBoxLayout(games);
  grid_ = ExchangeGrid(games, model_);
  grid_->setObjectName("GameGrid");
  grid_->setMinimumSize(560, 300);
  gamesLayout->addWidget(grid_, 1);
  auto* marks = new QHBoxLayout;
  auto* all = ExchangeButton(games, "Command1", "Select All");
  auto* none = ExchangeButton(games, "Command2", "Select None");
  mostRecent_ = new QComboBox(games);
  mostRecent_->setObjectName("SelectMostRecentGames");
  marks->addWidget(all);
  marks->addWidget(none);
  auto* recentLabel = new QLabel("Most Recent:", games);
  recentLabel->setObjectName("Label3");
  marks->addWidget(recentLabel);
  marks->addWidget(mostRecent_, 1);
  gamesLayout->addLayout(marks);
  auto* range = new QGroupBox("Date Range", games);
  range->setObjectName("Frame4");
  auto* rangeLayout = new QHBoxLayout(range);
  startMonth_ = new QComboBox(range);
  startDay_ = new QComboBox(range);
  endMonth_ = new QComboBox(range);
  endDay_ = new QComboBox(range);
  FillDateRangeLists(p_, startMonth_, startDay_, endMonth_, endDay_);
  auto* rangeSelect = ExchangeButton(range, "SelectRangeCommand", "Select");
  auto* rangeDeselect = ExchangeButton(range, "DeselectRangeCommand", "Deselect");
  rangeLayout->addWidget(startMonth_);
  rangeLayout->addWidget(startDay_);
  rangeLayout->addWidget(new QLabel("to", range));
  rangeLayout->addWidget(endMonth_);
  rangeLayout->addWidget(endDay_);
  rangeLayout->addWidget(rangeSelect);
  rangeLayout->addWidget(rangeDeselect);
  gamesLayout->addWidget(range);

  auto* include = new QGroupBox("Files To Include", this);
  include->setObjectName("Frame2");
  auto* includeLayout = new QGridLayout(include);
  int at = 0;
  for (const BoxSpec& b : kBoxes) {
    auto* box = new QCheckBox(b.caption, include);
    box->setObjectName(b.name);
    includeLayout->addWidget(box, at / 2, at % 2);
    ++at;
  }

  auto* nameFrame = new QGroupBox("Zip File Name", this);
  nameFrame->setObjectName("Frame3");
  auto* nameLayout = new QHBoxLayout(nameFrame);
  name_ = new QLineEdit(nameFrame);
  name_->setObjectName("Text1");
  auto* extension = new QLabel(" .zip ", nameFrame);
  extension->setObjectName("ZipExtensionLabel");
  includeDate_ = new QCheckBox("Include Date", nameFrame);
  includeDate_->setObjectName("IncludeDateInName");
  nameLayout->addWidget(name_, 1);
  nameLayout->addWidget(extension);
  nameLayout->addWidget(includeDate_);

  auto* folderFrame = new QGroupBox("Save Zip Folder Location", this);
  folderFrame->setObjectName("Frame5");
  auto* folderLayout = new QGridLayout(folderFrame);
  const ExchangeFolderControls folderControls = AddExchangeFolderControls(p_, folderFrame, folderLayout, this, QString(), "Label1");
  folders_ = folderControls.tree.folders;
  tree_ = folderControls.tree.tree;
  folderLabel_ = folderControls.label;
  auto* saveTo = new QLabel("Save To:", folderFrame);
  saveTo->setObjectName("Label2");
  folderLayout->addWidget(saveTo, folderLayout->rowCount(), 0, 1, 2);
  // The label of the folder comes under "Save To:".
  folderLayout->removeWidget(folderLabel_);
  folderLayout->addWidget(folderLabel_, folderLayout->rowCount(), 0, 1, 2);

  progress_ = new QProgressBar(this);
  progress_->setObjectName("ZipProgress");
  progress_->setFormat("Zipping league files: %p%");
  progress_->hide();
  auto* begin = ExchangeButton(this, "Command4", "Begin Zip");
  auto* cancel = ExchangeButton(this, "Command3", "Cancel");

  auto* right = new QVBoxLayout;
  right->addWidget(include);
  right->addWidget(nameFrame);
  right->addWidget(folderFrame, 1);
  right->addWidget(progress_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(games, 3);
  layout->addLayout(right, 2);
  resize(1180, 700);

  connect(all, &QPushButton::clicked, this, [this] { MarkAll(1); });
  connect(none, &QPushButton::clicked, this, [this] { MarkAll(0); });
  connect(mostRecent_, &QComboBox::activated, this, [this](int index) { MarkNewest(mostRecent_->itemData(index).toInt()); });
  connect(rangeSelect, &QPushButton::clicked, this, [this] { MarkRange(true); });
  connect(rangeDeselect, &QPushButton::clicked, this, [this] { MarkRange(false); });
  connect(folderControls.dataRoot, &QPushButton::clicked, this, [this] { LookInSelected(1); });
  connect(folderControls.league, &QPushButton::clicked, this, [this] { LookInSelected(2); });
  connect(folderControls.program, &QPushButton::clicked, this, [this] { LookInSelected(3); });
  connect(folderControls.downloads, &QPushButton::clicked, this, [this] { LookInSelected(4); });
  // A folder picked in the tree is used without changing the stored choice.
  connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    folder_ = folders_->filePath(index).toStdString();
    folderLabel_->setText(" " + QString::fromStdString(folder_.string()));
  });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    if (index.column() == 1) ToggleRow(index.row());
  });
  connect(name_, &QLineEdit::textChanged, this,
          [this](const QString& text) { p_.rules->LeagueRules.LeagueZipName = Trim(text.toStdString()); });
  connect(includeDate_, &QCheckBox::clicked, this, [this] { IncludeDateClicked(); });
  connect(begin, &QPushButton::clicked, this, [this] { BeginZip(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

QPushButton* LeagueZipWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }
QCheckBox* LeagueZipWindow::Check(const QString& name) const { return findChild<QCheckBox*>(name); }

void LeagueZipWindow::Activate() {
  progress_->hide();
  includeDate_->setChecked(p_.rules->LeagueRules.ZipIncludeDate == 1);
  LookInSelected(p_.rules->LeagueRules.ZipNamingOption);
  LoadAddressBook(p_);
  name_->setText(QString::fromStdString(LeagueZipDefaultName(p_, includeDate_->isChecked())));
  LoadSetupFile(p_);
  LoadGameScores(p_);
  marks_.assign(static_cast<std::size_t>(p_.calendar->GameResultCount + 1), 1);
  marks_[0] = 0;
  mostRecent_->clear();
  mostRecent_->addItem(QString(99, '-'), 0);
  for (int n : MostRecentCounts(p_.calendar->GameResultCount)) mostRecent_->addItem(QString::number(n), n);
  Display();
}

void LeagueZipWindow::Display() { ShowExchangeGrid(grid_, model_, LeagueZipGameList(p_, marks_)); }

void LeagueZipWindow::ShowFolder(const fs::path& folder) {
  folder_ = folder;
  folderLabel_->setText(" " + QString::fromStdString(folder.string()));
  OpenFolderTreeAt(tree_, folders_, folder);
}

void LeagueZipWindow::LookInSelected(int choice) {
  p_.rules->LeagueRules.ZipNamingOption = static_cast<std::uint8_t>(choice);
  SaveLeagueRules(p_);
  const fs::path folder = LeagueZipFolderOf(p_, choice);
  std::error_code ec;
  // A folder that cannot be reached leaves the list where it was.
  if (!folder.empty() && fs::is_directory(folder, ec)) ShowFolder(folder);
  else if (folder_.empty()) ShowFolder(p_.folders.ActiveLeagueFolder);
}

void LeagueZipWindow::IncludeDateClicked() {
  name_->setText(QString::fromStdString(LeagueZipDefaultName(p_, includeDate_->isChecked())));
  p_.rules->LeagueRules.ZipIncludeDate = includeDate_->isChecked() ? 1 : 0;
  SaveLeagueRules(p_);
}

void LeagueZipWindow::ToggleRow(int row) {
  if (row < 1 || static_cast<std::size_t>(row) >= marks_.size()) return;
  int& mark = marks_[static_cast<std::size_t>(row)];
  mark = mark == 1 ? 0 : 1;
  Display();
}

void LeagueZipWindow::MarkAll(int mark) {
  for (std::size_t r = 1; r < marks_.size(); ++r) marks_[r] = mark;
  Display();
}

void LeagueZipWindow::MarkNewest(int count) {
  for (int r = 1; r <= count && static_cast<std::size_t>(r) < marks_.size(); ++r) marks_[static_cast<std::size_t>(r)] = 1;
  Display();
}

void LeagueZipWindow::SetRange(int startMonth, int startDay, int endMonth, int endDay) {
  startMonth_->setCurrentIndex(startMonth - 1);
  startDay_->setCurrentIndex(startDay - 1);
  endMonth_->setCurrentIndex(endMonth - 1);
  endDay_->setCurrentIndex(endDay - 1);
}

void LeagueZipWindow::MarkRange(bool select) {
  const int sm = startMonth_->currentIndex() + 1, sd = startDay_->currentIndex() + 1;
  const int em = endMonth_->currentIndex() + 1, ed = endDay_->currentIndex() + 1;
  for (std::size_t r = 1; r < marks_.size(); ++r) {
    const bool in = InLeagueZipRange(p_, static_cast<int>(r), sm, sd, em, ed);
    if (select) marks_[r] = in ? 1 : 0;
    else if (in) marks_[r] = 0;
  }
  Display();
}

LeagueZipChoice LeagueZipWindow::Choice() const {
  auto ticked = [this](const char* name) { return Check(name)->isChecked(); };
  return {ticked("PlayerCheck"), ticked("ScheduleCheck"), ticked("CoachesCheck"),  ticked("RulesCheck"),
          ticked("RecordsCheck"), ticked("AddressBookCheck"), ticked("BoxScoreCheck"), ticked("TeamLogosCheck")};
}

void LeagueZipWindow::BeginZip() {
  const std::string name = Trim(name_->text().toStdString());
  if (name.empty()) {
    p_.Prompt().Message("You must specify a zip file!", "You must specify a zip file!");
    return;
  }
  const LeagueZipChoice choice = Choice();
  if (!choice.Any()) {
    p_.Prompt().Message("You must select files to include!", "You must select files to include!");
    return;
  }
  const fs::path archive = folder_ / (name + ".zip");
  std::error_code ec;
  if (fs::is_regular_file(archive, ec) && FileLength(archive) >= 10 &&
      p_.Prompt().Message(archive.string() + " already exists!\r\r" + "Overwrite?", "Overwrite", PromptButtons::YesNo,
                          PromptIcon::Critical) != PromptAnswer::Yes)
    return;
  progress_->setValue(0);
  progress_->show();
  p_.Prompt().SetBusy(true);
  const LeagueZipOutcome out = ZipLeagueFiles(p_, folder_, name, choice, marks_, [this](int done, int total) {
    progress_->setMaximum(total);
    progress_->setValue(done);
    progress_->repaint();
  });
  p_.Prompt().SetBusy(false);
  progress_->hide();
  if (!out.ok) {
    p_.Prompt().Message(out.Message(), "Zip Failed!", PromptButtons::Ok, PromptIcon::Critical);
    return;
  }
  const std::string text = out.Message();
  p_.Prompt().Message(text, text.substr(0, text.find('\r')));
  hide();
}

void OpenLeagueZipWindow(Program& p, QWidget* parent) {
  LeagueZipWindow window(p, parent);
  window.Activate();
  window.exec();
}

}  // namespace bb
