/*
 * Runs the modal dialog that picks players from another league's folder and hands them to the
 * import. SetFolder reads a folder into source_, Relist asks for the rows that pass the filters,
 * keeps them in listing_ and fills the two player lists, and ShowSelection redraws the labels and
 * the import button from the number of selected rows. A row of a player list has meaning only
 * through listing_, which indexes into source_, so the three have to change together. Nothing is
 * read until the window is shown, and it closes only once Exit has set exiting_.
 */
#include "roster/moves/player_import_window.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "game/control_qt/window_text_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/widgets/window_exit_qt.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "roster/moves/folder_list.h"
#include "store/league/data_folders.h"

namespace bb {

namespace {

namespace fs = std::filesystem;

QString Shown(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
// The reverse of Shown: typed text goes back to Windows-1252, the encoding the records' text is
// shown from, so an accented letter reaches the filters as one byte.
std::string Typed(const QLineEdit* box) { return Utf8ToCp1252(box->text().toStdString()); }

int SelectedCount(const QListWidget* list) { return static_cast<int>(list->selectedItems().size()); }

}  // namespace

// Keeps references to the program and the request, so both must outlive the window. The import
// writes to the request, and the opener sees those changes after the window has closed.
PlayerImportWindow::PlayerImportWindow(Program& p, ImportRequest& r, QWidget* parent)
    : QDialog(parent), p_(p), r_(r) {
  setObjectName("ZTImportPlayer");
  setWindowTitle("Import A Player");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  Build();
}

void PlayerImportWindow::Build() {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* layout = new QVBoxLayout(this);
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAutoFillBackground(true);
  QFont big = teamLabel_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  teamLabel_->setFont(big);
  teamLabel_->setAlignment(Qt::AlignCenter);
  layout->addWidget(teamLabel_);
  spotsLabel_ = new QLabel(this);
  spotsLabel_->setObjectName("RosterSlotsLabel");
  spotsLabel_->setAlignment(Qt::AlignCenter);
  layout->addWidget(spotsLabel_);

  auto* top = new QHBoxLayout;
  auto* where = new QVBoxLayout;
  where->addWidget(new QLabel("Import Drive", this));
  drives_ = new QComboBox(this);
  drives_->setObjectName("Drive1");
  for (const std::string& d : p_.paths.Drives()) drives_->addItem(QString::fromStdString(d));
  where->addWidget(drives_);
  where->addWidget(new QLabel("Import Folder", this));
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("FolderLabel");
  folderLabel_->setFixedWidth(300);
  where->addWidget(folderLabel_);
  folders_ = new QListWidget(this);
  folders_->setObjectName("Dir1");
  folders_->setFixedWidth(300);
  where->addWidget(folders_, 1);
  top->addLayout(where);

  auto* filters = new QGroupBox("Player Display Options", this);
  auto* filterGrid = new QGridLayout(filters);
  filterGrid->addWidget(new QLabel("Display Filters", filters), 0, 0, 1, 2);
  const char* optionCaptions[] = {"Teams", "All Players", "Free Agents"};
  for (int i = 0; i < 3; ++i) {
    options_[i] = new QRadioButton(optionCaptions[i], filters);
    options_[i]->setObjectName(QString("DisplayOption%1").arg(i));
    filterGrid->addWidget(options_[i], 1 + i, 0);
  }
  options_[0]->setChecked(true);
  teams_ = new QListWidget(filters);
  teams_->setObjectName("TEAMList");
  filterGrid->addWidget(teams_, 1, 1, 4, 2);
  filterGrid->addWidget(new QLabel("Team Abbrev", filters), 5, 0);
  abbreviation_ = new QLineEdit(filters);
  abbreviation_->setObjectName("AbbrevText");
  abbreviation_->setMaximumWidth(60);
  filterGrid->addWidget(abbreviation_, 5, 1);
  filterGrid->addWidget(new QLabel("Years", filters), 6, 0);
  auto* years = new QHBoxLayout;
  firstYear_ = new QLineEdit(filters);
  firstYear_->setObjectName("FirstYearText");
  lastYear_ = new QLineEdit(filters);
  lastYear_->setObjectName("LastYearText");
  for (QLineEdit* y : {firstYear_, lastYear_}) y->setMaximumWidth(60);
  years->addWidget(firstYear_);
  years->addWidget(new QLabel("-", filters));
  years->addWidget(lastYear_);
  years->addStretch(1);
  filterGrid->addLayout(years, 6, 1, 1, 2);
  filterGrid->addWidget(new QLabel("Position", filters), 7, 0);
  position_ = new QComboBox(filters);
  position_->setObjectName("PositionList");
  position_->addItem("All");
  // Item 0 is "All" and items 1 to 9 follow in order, so Filters can use the combo's index as the
  // position number. Where the settings hold too few abbreviations, the number itself is shown.
  const auto& abbreviations = p_.settings->tables.PositionAbbreviations;
  for (std::size_t pos = 1; pos <= 9; ++pos)
    position_->addItem(Shown(pos < abbreviations.size() ? abbreviations[pos] : std::to_string(pos)));
  filterGrid->addWidget(position_, 7, 1);
  top->addWidget(filters, 1);
  layout->addLayout(top, 2);

  auto* lists = new QHBoxLayout;
  // Makes one headed list and stores it in the member passed as `out`. Heading and rows share the
  // fixed font because a candidate's line is laid out in columns of characters.
  auto list = [&](const char* heading, const char* name, QListWidget*& out) {
    auto* column = new QVBoxLayout;
    auto* label = new QLabel(heading, this);
    label->setFont(fixed);
    column->addWidget(label);
    out = new QListWidget(this);
    out->setObjectName(name);
    out->setFont(fixed);
    out->setSelectionMode(QAbstractItemView::MultiSelection);
    out->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(52, 'M')));
    column->addWidget(out);
    lists->addLayout(column);
  };
  list(kImportBatterHeading, "BatterList", batters_);
  list(kImportPitcherHeading, "PitcherList", pitchers_);
  layout->addLayout(lists, 3);

  auto* buttons = new QHBoxLayout;
  auto* selectAll = new QPushButton("Select All", this);
  selectAll->setObjectName("SelectAllCommand");
  auto* deselectAll = new QPushButton("Deselect All", this);
  deselectAll->setObjectName("DeselectAllCommand");
  import_ = new QPushButton("Import", this);
  import_->setObjectName("ImportCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("ExitCommand");
  for (QPushButton* b : {selectAll, deselectAll, import_, exit}) buttons->addWidget(b);
  layout->addLayout(buttons);

  // `activated` comes only from a choice by the user, so showEvent can preselect a drive without a
  // second folder being read.
  connect(drives_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    SetFolder(p_.paths.DriveFolder(drives_->itemText(i).toStdString()));
  });
  connect(folders_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const std::string name = item->text().toStdString();
    // The first entry, "..", goes up one level. The parent path of a root is the root itself, so
    // at the top of a drive it leads nowhere else.
    SetFolder(name == ".." ? folder_.parent_path() : folder_ / name);
  });
  for (int i = 0; i < 3; ++i)
    connect(options_[i], &QRadioButton::clicked, this, [this, i] {
      // The team list takes clicks only under "Teams". Coming back to that option forgets the team
      // clicked earlier: the filter is 0, none yet, until the next click.
      teams_->setEnabled(i == 0);
      teamFilter_ = i == 0 ? 0 : i == 1 ? 0 : kFreeAgentPool;
      Relist();
    });
  connect(teams_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = teams_->row(item);
    // SetFolder fills the list in the order of teamList, so the row is the index into it. The
    // range test covers a row with no counterpart there.
    if (row < 0 || static_cast<std::size_t>(row) >= source_.teamList.size()) return;
    teamFilter_ = source_.teamList[static_cast<std::size_t>(row)];
    Relist();
  });
  for (QLineEdit* box : {abbreviation_, firstYear_, lastYear_})
    connect(box, &QLineEdit::textChanged, this, [this] { Relist(); });
  connect(position_, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Relist(); });
  for (QListWidget* l : {batters_, pitchers_})
    connect(l, &QListWidget::itemSelectionChanged, this, [this] { ShowSelection(); });
  connect(selectAll, &QPushButton::clicked, this, [this] {
    pitchers_->selectAll();
    batters_->selectAll();
    ShowSelection();
  });
  connect(deselectAll, &QPushButton::clicked, this, [this] {
    pitchers_->clearSelection();
    batters_->clearSelection();
    ShowSelection();
  });
  connect(import_, &QPushButton::clicked, this, [this] { Import(); });
  connect(exit, &QPushButton::clicked, this, [this] {
    // The program goes on with working slot 1 after the window. exiting_ has to be set before
    // accept(), because closeEvent and reject refuse while it is false.
    p_.working->TeamSlot = 1;
    exiting_ = true;
    accept();
  });
  // Escape and the close box leave by "Exit", the one way out.
  ExitsBy(*this, *exit);
  resize(1200, 740);
}

// Gathers the controls' present state. The team is passed along whichever option is chosen;
// `whose` says how the listing is to take it.
ImportFilters PlayerImportWindow::Filters() const {
  ImportFilters f;
  f.whose = options_[0]->isChecked() ? ImportWhose::Team : options_[1]->isChecked() ? ImportWhose::All
                                                                                     : ImportWhose::FreeAgents;
  f.team = teamFilter_;
  f.abbreviation = Typed(abbreviation_);
  f.firstYear = Typed(firstYear_);
  f.lastYear = Typed(lastYear_);
  f.position = position_->currentIndex();
  return f;
}

void PlayerImportWindow::SetFolder(const fs::path& to) {
  // A folder named with a closing separator is the folder itself.
  const fs::path folder = to.has_filename() || !to.has_parent_path() ? to : to.parent_path();
  // The folder list shows bare names, so a double click needs this path to build the next one.
  folder_ = folder;
  // The folder's end is what tells folders apart: a long path loses its beginning.
  const QString path = QString::fromStdString(folder.string());
  // 300 is the label's fixed width; the tooltip keeps the path in full.
  folderLabel_->setText(folderLabel_->fontMetrics().elidedText(path, Qt::ElideLeft, 300));
  folderLabel_->setToolTip(path);
  folders_->clear();
  folders_->addItem("..");
  for (const std::string& name : SubfoldersOf(folder)) folders_->addItem(QString::fromStdString(name));
  p_.Prompt().SetBusy(true);
  source_ = ReadImportSource(p_, folder);
  p_.Prompt().SetBusy(false);
  {
    const QSignalBlocker quiet(teams_);
    teams_->clear();
    // Rows must follow teamList exactly, with no team skipped or sorted anew, or a click would
    // choose the wrong team.
    for (int team : source_.teamList)
      teams_->addItem(Shown(std::string(TrimmedView(source_.teams[static_cast<std::size_t>(team)].TeamCity))));
  }
  // A team clicked earlier belonged to the previous folder's league, where the same number may be
  // another team. The other two options keep their value, which does not depend on the folder.
  if (options_[0]->isChecked()) teamFilter_ = 0;
  Relist();
}

// Rebuilds both lists, which drops the selection. With listing_.batters holding {4, 9}, row 0
// shows source_.batters[4] and row 1 shows source_.batters[9]; Import goes the same way back.
void PlayerImportWindow::Relist() {
  listing_ = ListImportCandidates(source_, Filters());
  for (auto [list, rows, candidates] :
       {std::tuple{batters_, &listing_.batters, &source_.batters}, std::tuple{pitchers_, &listing_.pitchers, &source_.pitchers}}) {
    // Clearing a list with selected rows would otherwise run ShowSelection while one list is old
    // and the other new. It runs once at the end instead.
    const QSignalBlocker quiet(list);
    list->clear();
    for (int i : *rows) list->addItem(Shown((*candidates)[static_cast<std::size_t>(i)].line));
  }
  ShowSelection();
}

// Counts both lists together, since batters and pitchers draw on the same roster spots.
// ImportSelectionOf gets the request by reference and may adjust its spots, so this is more than a
// redraw.
void PlayerImportWindow::ShowSelection() {
  const int selected = SelectedCount(batters_) + SelectedCount(pitchers_);
  const ImportSelectionView v = ImportSelectionOf(p_, r_, selected);
  setWindowTitle(Shown(v.caption));
  teamLabel_->setText(Shown(v.caption));
  teamLabel_->setStyleSheet(TeamLabelStyle(v.foreColor, v.backColor));
  spotsLabel_->setText(Shown(v.spotsLabel));
  spotsLabel_->setStyleSheet(v.red ? "color: red;" : "color: black;");
  import_->setText(Shown(v.importCaption));
  import_->setEnabled(v.importEnabled);
}

void PlayerImportWindow::Import() {
  std::vector<std::int64_t> pitchers, batters;
  for (auto [list, rows, candidates, out] :
       {std::tuple{pitchers_, &listing_.pitchers, &source_.pitchers, &pitchers},
        std::tuple{batters_, &listing_.batters, &source_.batters, &batters}}) {
    // Walks the rows from top to bottom rather than taking selectedItems(), whose order is not
    // promised, so the records go in as they are listed. With listing_.pitchers {2, 7} and row 1
    // selected, the record passed on is that of source_.pitchers[7].
    for (int row = 0; row < list->count(); ++row)
      if (list->item(row)->isSelected())
        out->push_back((*candidates)[static_cast<std::size_t>((*rows)[static_cast<std::size_t>(row)])].record);
  }
  const PlayerImportOutcome o = ImportChosenPlayers(p_, r_, source_, pitchers, batters);
  // When the question is not answered Yes, the lists and the selection stay as they were, ready
  // for another try.
  if (!o.asked) return;
  // After a Yes the lists are emptied, whether or not the commit was saved, so the same rows
  // cannot be imported again by a second press. listing_ goes with them to keep rows and indexes
  // in step; a new folder or filter fills them again.
  batters_->clear();
  pitchers_->clear();
  listing_ = {};
  ShowSelection();
}

void PlayerImportWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The labels and the button get their state before the folder is read, which may take a while.
  ShowSelection();
  const int c = drives_->findText("C:");
  if (c >= 0) drives_->setCurrentIndex(c);
  // Preselecting the drive reads nothing, so the first folder is set here: the program's own
  // seasons folder, whatever drive that is on.
  SetFolder(SeasonsFolder(p_));
}

// Only "Exit" closes the window.
void PlayerImportWindow::closeEvent(QCloseEvent* e) {
  if (exiting_) return QDialog::closeEvent(e);
  p_.Prompt().Beep();
  e->ignore();
}

// Qt can end a dialog through reject() without a close event, so the refusal is needed here as
// well as in closeEvent. Leaving by this way would skip the slot reset done by Exit.
void PlayerImportWindow::reject() {
  if (exiting_) return QDialog::reject();
  p_.Prompt().Beep();
}

QString TeamLabelStyle(std::int32_t fore, std::int32_t back) {
  if (fore == back) fore = 0, back = 0xFFFFFF;
  return ColourStyle(fore, back);
}

// exec() returns only when the window has been left, so `r` then holds whatever the imports
// changed.
void OpenImportPlayerWindow(Program& p, QWidget* parent, ImportRequest& r) {
  PlayerImportWindow window(p, r, parent);
  window.exec();
}

}  // namespace bb
