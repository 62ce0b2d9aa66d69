/*
 * Runs three modal dialogs: exporting chosen games to a file, importing game files from a folder,
 * and synchronising the league's statistics. Each Open function builds its window on the stack and
 * runs it until it is hidden; the export and import ones call Activate first to load data and fill
 * the grid. In those two windows marks_ records what the user picked, the grid only displays it,
 * and the Begin step hands the choice to the code that does the work. That work runs inside the
 * click handler, so waiting texts are repainted by hand before or during it.
 */
#include "league/exchange/exchange_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include "game/start/game_preferences_dialog.h"
#include "league/exchange/exchange_controls_qt.h"
#include "league/exchange/game_export.h"
#include "league/exchange/game_import.h"
#include "league/exchange/league_sync.h"
#include "league/setup/folder_tree_qt.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/text_tables_state.h"
#include "records/settings/settings_record.h"
#include "store/league/game_results.h"
#include "store/league/record_book.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace fs = std::filesystem;
// Turns a stored folder choice into a path. The numbers are saved in the settings, so an existing
// number must keep its folder. Any other value, such as 0, gives an empty path, which callers take
// as no choice.
fs::path ExchangeFolderOf(const Program& p, int choice) {
  switch (choice) {
    case 1: return p.folders.DataRootFolder;
    case 2: return p.folders.ActiveLeagueFolder;
    case 3: return p.folders.ProgramFolder;
    case 4: return p.folders.DownloadsFolder;
    default: return {};
  }
}

// ---- Export.

ExportGamesWindow::ExportGamesWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTEXPORTGAMES");
  setWindowTitle("Varnix! PC Baseball Export Games");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  auto* select = new QGroupBox("Select Games For Export", this);
  auto* selectLayout = new QVBoxLayout(select);
  auto* all = ExchangeButton(select, "Command1", "Select &All");
  auto* none = ExchangeButton(select, "Command2", "Select &None");
  auto* range = new QGroupBox("Date Range", select);
  auto* rangeLayout = new QGridLayout(range);
  startMonth_ = new QComboBox(range);
  startDay_ = new QComboBox(range);
  endMonth_ = new QComboBox(range);
  endDay_ = new QComboBox(range);
  // Fills the lists and sets them to the whole year, so "Select" with untouched lists covers
  // January 1 to December 31.
  FillDateRangeLists(p_, startMonth_, startDay_, endMonth_, endDay_);
  rangeLayout->addWidget(startMonth_, 0, 0);
  rangeLayout->addWidget(startDay_, 0, 1);
  rangeLayout->addWidget(new QLabel("to", range), 0, 2);
  rangeLayout->addWidget(endMonth_, 0, 3);
  rangeLayout->addWidget(endDay_, 0, 4);
  auto* rangeSelect = ExchangeButton(range, "SelectRangeCommand", "Select");
  auto* rangeDeselect = ExchangeButton(range, "DeselectRangeCommand", "Deselect");
  rangeLayout->addWidget(rangeSelect, 1, 0, 1, 2);
  rangeLayout->addWidget(rangeDeselect, 1, 3, 1, 2);
  selectLayout->addWidget(all);
  selectLayout->addWidget(none);
  selectLayout->addWidget(range);
  selectLayout->addStretch(1);

  grid_ = ExchangeGrid(this, model_);
  grid_->setObjectName("GameGrid");
  grid_->setMinimumSize(640, 300);

  auto* nameFrame = new QGroupBox("Export File Name", this);
  auto* nameLayout = new QHBoxLayout(nameFrame);
  name_ = new QLineEdit(nameFrame);
  name_->setObjectName("ExportText");
  nameLayout->addWidget(name_, 1);
  nameLayout->addWidget(new QLabel(".ZTX", nameFrame));

  auto* folderFrame = new QGroupBox("Save Export Folder", this);
  auto* folderLayout = new QGridLayout(folderFrame);
  auto* dataRoot = ExchangeButton(folderFrame, "LookInQuorvantDataCommand", "Quorvant-Data\\Baseball Folder");
  auto* downloads = ExchangeButton(folderFrame, "LookInDownloadsFolderCommand", "Downloads Folder");
  auto* league = ExchangeButton(folderFrame, "LookInLeagueFolderFolderCommand", "League Folder");
  auto* program = ExchangeButton(folderFrame, "LookInGameCommand", "Game Folder");
  folderLayout->addWidget(dataRoot, 0, 0);
  folderLayout->addWidget(downloads, 0, 1);
  folderLayout->addWidget(league, 1, 0);
  folderLayout->addWidget(program, 1, 1);
  const FolderTree tree = MakeFolderTree(p_, folderFrame, this);
  // The FolderTree struct is a local holder; the window keeps the two pointers it needs after the
  // constructor ends.
  folders_ = tree.folders;
  tree_ = tree.tree;
  tree_->setMinimumHeight(120);
  folderLayout->addWidget(tree.drives, 2, 0, 1, 2);
  folderLayout->addWidget(tree_, 3, 0, 1, 2);
  folderLabel_ = new QLabel(folderFrame);
  folderLabel_->setObjectName("Label6");
  folderLabel_->setWordWrap(true);
  folderLayout->addWidget(new QLabel("Export To:", folderFrame), 4, 0);
  folderLayout->addWidget(folderLabel_, 5, 0, 1, 2);

  auto* begin = ExchangeButton(this, "Command3", "Begin Export");
  auto* cancel = ExchangeButton(this, "Command4", "Cancel");
  auto* note = new QLabel("Note: For each game selected for export a file with the ZTX extension will be sent to the "
                          "'export folder'.",
                          this);
  note->setWordWrap(true);
  wait_ = new QLabel("Exporting games, please wait...", this);
  wait_->hide();

  auto* top = new QHBoxLayout;
  top->addWidget(select);
  top->addWidget(grid_, 1);
  auto* bottom = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(nameFrame);
  left->addWidget(note);
  left->addWidget(wait_);
  left->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  left->addLayout(buttons);
  bottom->addLayout(left, 1);
  bottom->addWidget(folderFrame, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
  resize(1100, 720);

  connect(all, &QPushButton::clicked, this, [this] { MarkAll(kExportSelected); });
  connect(none, &QPushButton::clicked, this, [this] { MarkAll(kExportNotSelected); });
  connect(rangeSelect, &QPushButton::clicked, this, [this] { MarkRange(true); });
  connect(rangeDeselect, &QPushButton::clicked, this, [this] { MarkRange(false); });
  // These numbers are the choices of ExchangeFolderOf and are stored in the settings. They follow
  // its order, not the order of the buttons.
  connect(dataRoot, &QPushButton::clicked, this, [this] { ChooseFolder(1); });
  connect(league, &QPushButton::clicked, this, [this] { ChooseFolder(2); });
  connect(program, &QPushButton::clicked, this, [this] { ChooseFolder(3); });
  connect(downloads, &QPushButton::clicked, this, [this] { ChooseFolder(4); });
  // A folder picked in the tree is used for this export but not saved as a choice; only the four
  // buttons do that.
  connect(tree_, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { ShowFolder(folders_->filePath(index).toStdString()); });
  // Column 1 is the one that shows "Yes", and a click elsewhere in the row changes nothing.
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    if (index.column() == 1) ToggleRow(index.row());
  });
  connect(begin, &QPushButton::clicked, this, [this] { BeginExport(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

QPushButton* ExportGamesWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

// Prepares one showing and returns false, after a message, when there is no game to list. The
// caller must then not show the window.
bool ExportGamesWindow::Activate() {
  wait_->hide();
  LoadSetupFile(p_);
  // Has to run before the count below is tested and before marks_ is sized from it.
  LoadGameScores(p_);
  if (p_.calendar->GameResultCount == 0) {
    p_.Prompt().Message("No games are available for export!", "No games are available for export!");
    return false;
  }
  name_->setText(QString::fromStdString(DefaultExportName(p_)));
  const fs::path stored = ExchangeFolderOf(p_, p_.settings->record.Get(setting::ExportFolderChoice));
  // The stored choice comes first, then the folder this window last showed, and the program folder
  // when there is neither.
  ShowFolder(stored.empty() ? (folder_.empty() ? p_.folders.ProgramFolder : folder_) : stored);
  // Marks are indexed by record number, which starts at 1, so one extra element is needed: 12
  // results give 13 marks, with index 0 unused.
  marks_.assign(static_cast<std::size_t>(p_.calendar->GameResultCount + 1), kExportNotSelected);
  Display();
  return true;
}

void ExportGamesWindow::ShowFolder(const fs::path& folder) {
  // folder_ is what BeginExport writes to. It is set even if the tree cannot find the folder, so
  // the label, not the tree, shows the real target.
  folder_ = folder;
  folderLabel_->setText(QString::fromStdString(folder.string()));
  OpenFolderTreeAt(tree_, folders_, folder);
}

void ExportGamesWindow::ChooseFolder(int choice) {
  // The choice is saved before the folder is checked, so it is remembered even when the folder
  // cannot be reached now.
  p_.settings->record.Set(setting::ExportFolderChoice, static_cast<std::uint8_t>(choice));
  SaveSetupFile(p_);
  const fs::path folder = ExchangeFolderOf(p_, choice);
  std::error_code ec;
  // A folder that cannot be reached leaves the list where it was.
  if (!folder.empty() && fs::is_directory(folder, ec)) ShowFolder(folder);
}

void ExportGamesWindow::Display() { ShowExchangeGrid(grid_, model_, ExportGameList(p_, marks_)); }

// Turns the mark of one game on or off. The record number is read from column 0 of the row,
// because a row's position need not equal its record number.
void ExportGamesWindow::ToggleRow(int row) {
  const TextGrid& grid = model_->Grid();
  // Row 0 is not a game row, so games start at row 1.
  if (row < 1 || row >= grid.Rows()) return;
  const int record = std::atoi(grid.Cell(row, 0).c_str());
  // atoi gives 0 for text that is not a number, so such a row is rejected here along with numbers
  // beyond marks_.
  if (record < 1 || static_cast<std::size_t>(record) >= marks_.size()) return;
  // A reference, so the assignment below changes marks_ itself and the later export sees it.
  int& mark = marks_[static_cast<std::size_t>(record)];
  if (mark == kExportDone) {
    p_.Prompt().Message("This game has already been exported!", "This game has already been exported!");
    return;
  }
  mark = mark == kExportSelected ? kExportNotSelected : kExportSelected;
  // The model's grid is read-only here. A copy with one changed cell is shown instead, which
  // avoids building the whole game list again.
  TextGrid changed = grid;
  changed.Cell(row, 1) = mark == kExportSelected ? "Yes" : "";
  ShowExchangeGrid(grid_, model_, changed);
}

// Sets every listed game to `mark` and leaves records that are not in the grid unselected. Marks
// of games already exported are replaced as well.
void ExportGamesWindow::MarkAll(int mark) {
  TextGrid grid = model_->Grid();
  // Clearing the whole vector first also reaches records without a row, which the loop below would
  // leave untouched.
  std::fill(marks_.begin(), marks_.end(), kExportNotSelected);
  for (int row = 1; row < grid.Rows(); ++row) {
    const auto record = static_cast<std::size_t>(std::atoi(grid.Cell(row, 0).c_str()));
    if (record >= 1 && record < marks_.size()) marks_[record] = mark;
    grid.Cell(row, 1) = mark == kExportSelected ? "Yes" : "";
  }
  ShowExchangeGrid(grid_, model_, grid);
}

void ExportGamesWindow::MarkRange(bool select) {
  // List positions start at 0 while months and days start at 1: index 6 in the month list is month
  // 7, July.
  const int sm = startMonth_->currentIndex() + 1, sd = startDay_->currentIndex() + 1;
  const int em = endMonth_->currentIndex() + 1, ed = endDay_->currentIndex() + 1;
  // "Select" replaces the earlier selection with the range. "Deselect" skips this step and takes
  // only the range away, so the other games keep their marks.
  if (select) MarkAll(kExportNotSelected);
  // The copy must be taken after MarkAll, which has put a new grid in the model. An earlier copy
  // would bring old "Yes" cells back.
  TextGrid grid = model_->Grid();
  for (int row = 1; row < grid.Rows(); ++row) {
    const int record = std::atoi(grid.Cell(row, 0).c_str());
    if (!InExportRange(p_, record, sm, sd, em, ed)) continue;
    marks_[static_cast<std::size_t>(record)] = select ? kExportSelected : kExportNotSelected;
    grid.Cell(row, 1) = select ? "Yes" : "";
  }
  ShowExchangeGrid(grid_, model_, grid);
}

// Checks the name, runs the export and reports the result. The window closes only after an export
// that wrote something; the other outcomes leave it open with its folder and name for another try.
void ExportGamesWindow::BeginExport() {
  const fs::path path = ExportPathFor(folder_, name_->text().toStdString());
  if (path.empty()) {
    p_.Prompt().Message("You must specify an export file name!", "You must specify an export file name!");
    return;
  }
  wait_->show();
  // ExportGames does not return to the event loop, so a normal paint request would wait until the
  // work is over. repaint draws the text at once.
  wait_->repaint();
  p_.Prompt().SetBusy(true);
  const ExportOutcome out = ExportGames(p_, marks_, path);
  p_.Prompt().SetBusy(false);
  wait_->hide();
  // Builds the list again from marks_ before any message appears, so the grid behind the messages
  // shows the state after the run.
  Display();
  // Tested before the failure case, so that an empty selection gets its own message instead of
  // "Export Failed!".
  if (!out.anySelected) {
    p_.Prompt().Message("You have not selected any games to export!", "You have not selected any games to export!");
    return;
  }
  // Games without a box file do not stop the others. This warning can therefore be followed by
  // either the failure message or the success message.
  if (!out.missingBoxList.empty())
    p_.Prompt().Message(out.missingBoxList, "Games Missing Box Files Not Exported!", PromptButtons::Ok, PromptIcon::Warning);
  if (out.Failed()) {
    // Nothing written is not an export: the window stays open.
    p_.Prompt().Message(out.error.empty() ? "No game was exported: none of the selected games has a box score file."
                                          : out.error,
                        "Export Failed!", PromptButtons::Ok, PromptIcon::Critical);
    return;
  }
  p_.Prompt().Message("Games Exported To:" + out.path.string(), "Export Games Complete!");
  hide();
}

void OpenExportGamesWindow(Program& p, QWidget* parent) {
  ExportGamesWindow window(p, parent);
  // With no games to list, Activate has already told the user, and the window is never shown.
  if (!window.Activate()) return;
  // The tip is asked only when it is due, since the && skips the message otherwise. Answering Yes
  // opens the preferences first; the export window follows in both cases.
  if (ScreenNameTipDue(p) &&
      p.Prompt().Message("To change your screen name (MyName) go to the setup sceen.", "Change Your Screen Name?",
                         PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes)
    ShowGamePreferences(p, parent, {}, 6);
  window.exec();
}

// ---- Import.

ImportGamesWindow::ImportGamesWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTIMPORTGAMES");
  setWindowTitle("Varnix! PC Baseball Import Games");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* from = new QGroupBox("Import From:", this);
  auto* fromLayout = new QGridLayout(from);
  auto* dataRoot = ExchangeButton(from, "LookInQuorvantDataCommand", "Look In Quorvant-Data\\Baseball Folder");
  auto* program = ExchangeButton(from, "LookInGameCommand", "Look In Game Folder");
  auto* league = ExchangeButton(from, "LookInLeagueFolderFolderCommand", "Look In League Folder");
  auto* downloads = ExchangeButton(from, "LookInDownloadsFolderCommand", "Look In Downloads Folder");
  fromLayout->addWidget(dataRoot, 0, 0);
  fromLayout->addWidget(program, 0, 1);
  fromLayout->addWidget(league, 1, 0);
  fromLayout->addWidget(downloads, 1, 1);
  const FolderTree tree = MakeFolderTree(p_, from, this);
  folders_ = tree.folders;
  tree_ = tree.tree;
  tree_->setMinimumHeight(160);
  fromLayout->addWidget(tree.drives, 2, 0, 1, 2);
  fromLayout->addWidget(tree_, 3, 0, 1, 2);
  folderLabel_ = new QLabel(from);
  folderLabel_->setObjectName("FolderLabel");
  folderLabel_->setWordWrap(true);
  fromLayout->addWidget(folderLabel_, 4, 0, 1, 2);
  grid_ = ExchangeGrid(this, model_);
  grid_->setObjectName("ImportGrid");
  grid_->setMinimumSize(620, 200);
  auto* begin = ExchangeButton(this, "Command2", "&Begin Import");
  auto* cancel = ExchangeButton(this, "Command1", "&Cancel");
  wait_ = new QLabel(" Importing games, please wait.. ", this);
  wait_->hide();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(wait_, 1);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(from);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  resize(900, 640);
  // The numbers are those of ExchangeFolderOf, so the program folder is 3 and the league folder 2.
  // Unlike in the export window, the choice is not saved.
  connect(dataRoot, &QPushButton::clicked, this, [this] { ShowFolder(ExchangeFolderOf(p_, 1)); });
  connect(program, &QPushButton::clicked, this, [this] { ShowFolder(ExchangeFolderOf(p_, 3)); });
  connect(league, &QPushButton::clicked, this, [this] { ShowFolder(ExchangeFolderOf(p_, 2)); });
  connect(downloads, &QPushButton::clicked, this, [this] {
    std::error_code ec;
    const fs::path folder = ExchangeFolderOf(p_, 4);
    // A Downloads folder that is empty or does not exist leaves the present folder and its marks
    // alone.
    if (fs::is_directory(folder, ec)) ShowFolder(folder);
  });
  connect(tree_, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { ShowFolder(folders_->filePath(index).toStdString()); });
  // In this grid the marks are set by a click in column 0, not column 1 as in the export window.
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    if (index.column() == 0) ToggleRow(index.row());
  });
  connect(begin, &QPushButton::clicked, this, [this] { BeginImport(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

QPushButton* ImportGamesWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void ImportGamesWindow::Activate() {
  wait_->hide();
  LoadRecordBook(p_);
  // ShowFolder keeps the marks when the folder stays the same, so they are cleared here to start
  // each showing without any.
  marks_.clear();
  ShowFolder(p_.folders.ActiveLeagueFolder);
}

void ImportGamesWindow::ShowFolder(const fs::path& folder) {
  // An empty path means there is no such folder. The window then keeps its folder, file list and
  // marks.
  if (folder.empty()) return;
  // Marks are cleared when the folder changes: a mark stands for the file it was
  // put on, never for whatever file takes its row in another folder.
  if (folder != folder_) marks_.clear();
  // Must follow the comparison above, which needs the old folder to see whether it changes.
  folder_ = folder;
  folderLabel_->setText(QString::fromStdString(folder.string()));
  OpenFolderTreeAt(tree_, folders_, folder);
  Display();
}

void ImportGamesWindow::Display() {
  files_ = ExportFilesIn(folder_);
  // Grid row, mark index and file index are tied together: row r uses marks_[r] and files_[r - 1].
  // Three files thus need four marks. resize keeps existing marks and gives new ones 0.
  marks_.resize(files_.size() + 1, 0);
  ShowExchangeGrid(grid_, model_, ImportFileList(files_, marks_));
}

void ImportGamesWindow::ToggleRow(int row) {
  // Row 0 has no file. The last valid row equals the number of files, hence > and not >=.
  if (row < 1 || static_cast<std::size_t>(row) > files_.size()) return;
  int& mark = marks_[static_cast<std::size_t>(row)];
  mark = mark == 1 ? 0 : 1;
  // Draws from the file list already read, without scanning the folder again, so the rows cannot
  // shift between a click and its mark.
  ShowExchangeGrid(grid_, model_, ImportFileList(files_, marks_));
}

// Collects the marked files in row order, imports them and closes the window. With no file marked
// it closes without a message.
void ImportGamesWindow::BeginImport() {
  std::vector<fs::path> marked;
  // The loop also stops at the end of marks_, so a row without a mark counts as not chosen.
  for (std::size_t row = 1; row <= files_.size() && row < marks_.size(); ++row)
    if (marks_[row] == 1) marked.push_back(files_[row - 1]);
  wait_->show();
  wait_->repaint();
  p_.Prompt().SetBusy(true);
  const ImportOutcome out = ImportGames(p_, marked);
  p_.Prompt().SetBusy(false);
  wait_->hide();
  if (out.anyMarked) p_.Prompt().Message("Import Complete!", "Import Complete!");
  hide();
}

void OpenImportGamesWindow(Program& p, QWidget* parent) {
  // The team directory is loaded before the window exists, so it is in place for the import
  // started from it.
  LoadTeamDirectory(p);
  ImportGamesWindow window(p, parent);
  window.Activate();
  window.exec();
  // Reset once the window has closed, whether an import ran or the user cancelled.
  p.session.BusyFlag = 0;
}

// ---- Synchronisation.

SynchronizeWindow::SynchronizeWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTSYNCHRONIZE");
  setWindowTitle("Synchronize League Statistic Files");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* label1 = new QLabel(
      "Use 'synchronize stats' to re-organize league files after importing games from different computers", this);
  label1->setObjectName("Label1");
  label1->setWordWrap(true);
  auto* label2 = new QLabel("This process may take several minutes depending on the number of games played.", this);
  label2->setObjectName("Label2");
  label2->setWordWrap(true);
  // Starts empty; Begin writes the progress texts into it while the work runs.
  progress_ = new QLabel(this);
  progress_->setObjectName("Label3");
  auto* begin = ExchangeButton(this, "Command2", "&Begin");
  auto* cancel = ExchangeButton(this, "Command1", "&Cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1);
  layout->addWidget(label2);
  layout->addWidget(progress_);
  layout->addLayout(buttons);
  resize(520, 200);
  connect(begin, &QPushButton::clicked, this, [this] { Begin(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

QPushButton* SynchronizeWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

// Runs the whole synchronisation inside the click handler and then closes the window.
void SynchronizeWindow::Begin() {
  p_.Prompt().SetBusy(true);
  // Synchronize reports its progress through this callback. Each text is painted at once with
  // repaint, because the event loop does not run in between and setText alone would not show until
  // the end.
  Synchronize(p_, [this](const std::string& text) {
    progress_->setText(QString::fromStdString(text));
    progress_->repaint();
  });
  p_.Prompt().SetBusy(false);
  hide();
}

void OpenSynchronizeWindow(Program& p, QWidget* parent) {
  // This window has no Activate step: nothing is loaded before it appears, and the work starts
  // with the Begin button.
  SynchronizeWindow window(p, parent);
  window.exec();
}

}  // namespace bb
