// The encyclopedia's small windows: adding seasons from league folders, deleting a
// year, the 50 encyclopedia names, a player's names and a team abbreviation. Each
// reads its boxes and calls the engine command, then shows what it returned.
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <filesystem>

#include "history/encyclopedia/encyclopedia_frame.h"
#include "history/encyclopedia/maintenance.h"
#include "history/encyclopedia/season_add.h"
#include "history/encyclopedia_window.h"
#include "platform/desktop/prompt.h"
#include "platform/text/record_text_qt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/league/data_folders.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Names and messages pass through Q and Text, which convert between the program's record text and
// Qt. Folder paths use fromStdString and toStdString instead, which are UTF-8, so the two ways
// must not be mixed for one string.
QString Q(const std::string& s) { return RecordTextQt(s); }
std::string Text(const QLineEdit* e) { return RecordTextOf(e->text()); }

// An empty message shows nothing, so callers can pass a command's answer on without testing it.
void Tell(Program& p, const std::string& message) {
  if (!message.empty()) p.Prompt().Message(message, message);
}

// The parent owns the button and deletes it, so callers keep plain pointers. Box works the same
// way.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

QLineEdit* Box(QWidget* parent, const char* name, const QString& text = {}) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  return e;
}

// ---- ZTENCYCLOPEDIAADD

class ZTEncyclopediaAdd : public QDialog {
 public:
  // Builds the widgets first, then connects the buttons, and fills both lists last, because
  // SetFolderList and ShowYears write into widgets that must exist by then.
  ZTEncyclopediaAdd(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName("ZTENCYCLOPEDIAADD");
    const std::string n = CurrentEncyclopediaName(p);
    setWindowTitle(Q("Add Data To '" + n + "'"));
    auto* layout = new QVBoxLayout(this);
    auto* current = new QLabel(Q("Current Encyclopedia: " + n), this);
    current->setObjectName("CurrentEncyclopediaLabel");
    auto* label1 = new QLabel(Q("Select the seasons and data types you would like to add to '" + n + "' and press Add Data."), this);
    label1->setObjectName("Label1");
    label1->setWordWrap(true);
    layout->addWidget(current);
    layout->addWidget(label1);
    // The folder whose subfolders are the season folders (a folder chooser in place of
    // the drive and folder lists).
    auto* dirRow = new QHBoxLayout;
    dir_ = Box(this, "Dir1", QString::fromStdString(SeasonsFolder(p).string()));
    // Read-only because AddData joins this text with the selected names. It has to stay the folder
    // the list was read from, and SetFolderList changes both together.
    dir_->setReadOnly(true);
    auto* choose = Button(this, "Drive1", "Folder...");
    dirRow->addWidget(dir_, 1);
    dirRow->addWidget(choose);
    layout->addLayout(dirRow);
    auto* lists = new QHBoxLayout;
    folders_ = new QListWidget(this);
    folders_->setObjectName("FolderList");
    // Each click switches one folder on or off without clearing the others, and Select All needs a
    // mode that allows several selected items.
    folders_->setSelectionMode(QAbstractItemView::MultiSelection);
    years_ = new QListWidget(this);
    years_->setObjectName("SeasonsIncludedList");
    auto* left = new QVBoxLayout;
    left->addWidget(folders_);
    auto* selectRow = new QHBoxLayout;
    auto* all = Button(this, "SelectAllSeasonsCommand", "Select All Seasons");
    auto* none = Button(this, "DeSelectCommand", "Deselect All Seasons");
    selectRow->addWidget(all);
    selectRow->addWidget(none);
    left->addLayout(selectRow);
    auto* right = new QVBoxLayout;
    auto* label24 = new QLabel("Years Present In Encyclopedia", this);
    label24->setObjectName("Label24");
    right->addWidget(label24);
    right->addWidget(years_);
    lists->addLayout(left, 3);
    lists->addLayout(right, 2);
    layout->addLayout(lists, 1);
    auto* frame = new QVBoxLayout;
    auto* frameLabel = new QLabel("Data Options", this);
    frameLabel->setObjectName("Frame1");
    frame->addWidget(frameLabel);
    // Player and team data start checked; deleting the current encyclopedia and rebuilding the
    // careers must be asked for.
    players_ = Check("PlayerDataCheck", "Add Player Data", true);
    teams_ = Check("TeamDataCheck", "Add Team Data", true);
    deleteFirst_ = Check("DeleteCurrentEncyCheck", "Delete Current Encyclopedia Before Adding Data (Recommended)", false);
    rebuild_ = Check("RebuildCareerEncCheck", "Rebuild Career Encyclopedia", false);
    for (QCheckBox* c : {players_, teams_, deleteFirst_, rebuild_}) frame->addWidget(c);
    layout->addLayout(frame);
    auto* note = new QLabel("Important Note: Select ONLY completed seasons.", this);
    note->setObjectName("Label2");
    layout->addWidget(note);
    wait_ = new QLabel(this);
    wait_->setObjectName("PleaseWaitLabel");
    // Hidden until AddSeasons reports its first progress text.
    wait_->hide();
    layout->addWidget(wait_);
    auto* buttons = new QHBoxLayout;
    auto* add = Button(this, "Command1", "Add Data");
    auto* cancel = Button(this, "Command2", "Cancel");
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(choose, &QPushButton::clicked, this, [this] {
      FileChoice c;
      c.title = "Season Folders";
      c.folder = dir_->text().toStdString();
      c.folderOnly = true;
      // Cancelling the chooser gives no value and leaves the folder and its list as they were.
      if (auto chosen = p_.Prompt().ChooseFile(c)) SetFolderList(*chosen);
    });
    connect(all, &QPushButton::clicked, folders_, &QListWidget::selectAll);
    connect(none, &QPushButton::clicked, folders_, &QListWidget::clearSelection);
    connect(add, &QPushButton::clicked, this, &ZTEncyclopediaAdd::AddData);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // If the starting folder is not a directory, the message appears here, before the window
    // itself is shown.
    SetFolderList(dir_->text().toStdString());
    ShowYears();
    resize(900, 620);
  }
  // Read after the window has closed. True also when the career encyclopedia was rebuilt without
  // adding a season.
  bool Added() const { return added_; }

 private:
  QCheckBox* Check(const char* name, const char* caption, bool on) {
    auto* c = new QCheckBox(caption, this);
    c->setObjectName(name);
    c->setChecked(on);
    return c;
  }
  // The list is cleared before the folder is tested. After a failure it is empty while the box
  // keeps the earlier path, so no season folder can be selected until another folder is chosen.
  void SetFolderList(const std::string& folder) {
    folders_->clear();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      p_.Prompt().Message("Season data not available on this drive!", "Season data not available on this drive!");
      return;
    }
    dir_->setText(QString::fromStdString(folder));
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception. Plain files are passed over.
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.is_directory(ec)) folders_->addItem(QString::fromStdString(entry.path().filename().string()));
    // A directory is read in no particular order, so the names are sorted for display.
    folders_->sortItems();
  }
  void ShowYears() {
    years_->clear();
    // Without a current encyclopedia the list simply stays empty.
    if (auto e = CurrentEncyclopedia(p_)) {
      const SeasonsIncludedList list = BuildSeasonsIncludedList(CountEncyclopediaYears(p_, *e));
      for (const std::string& entry : list.entries) years_->addItem(Q(entry));
    }
  }
  // Collects the selected folders in list order and hands them to AddSeasons with the four
  // options. An empty selection is passed on too, since a career rebuild alone also counts as a
  // result.
  void AddData() {
    std::vector<fs::path> chosen;
    for (int i = 0; i < folders_->count(); ++i)
      if (folders_->item(i)->isSelected())
        chosen.push_back(fs::path(dir_->text().toStdString()) / folders_->item(i)->text().toStdString());
    SeasonAddOptions o;
    o.players = players_->isChecked();
    o.teams = teams_->isChecked();
    o.deleteFirst = deleteFirst_->isChecked();
    o.rebuildCareer = rebuild_->isChecked();
    const SeasonAddResult r = AddSeasons(p_, chosen, o, [this](const std::string& text) {
      wait_->setText(Q(text));
      wait_->setVisible(!text.empty());
      // The call has not returned to the event loop yet, so an ordinary update would wait until
      // the work is over; repaint draws the label at once.
      wait_->repaint();
    });
    // Covers a run whose last progress text was not empty.
    wait_->hide();
    // When nothing was added or rebuilt, the window stays open with its selection and options, so
    // the user can change them and try again.
    if (!r.added && !r.careerRebuilt) return;
    // Set before accept, because the caller reads it as soon as exec returns.
    added_ = true;
    folders_->clearSelection();
    ShowYears();
    accept();
  }

  // Held by reference, so the program must outlive the dialog.
  Program& p_;
  // These pointers do not own their widgets: each is a child of the dialog and is deleted with it.
  QLineEdit* dir_ = nullptr;
  QListWidget* folders_ = nullptr;
  QListWidget* years_ = nullptr;
  QCheckBox *players_ = nullptr, *teams_ = nullptr, *deleteFirst_ = nullptr, *rebuild_ = nullptr;
  QLabel* wait_ = nullptr;
  bool added_ = false;
};

// ---- ZTEncyclopediaDeleteYear

class ZTEncyclopediaDeleteYear : public QDialog {
 public:
  ZTEncyclopediaDeleteYear(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName("ZTEncyclopediaDeleteYear");
    setWindowTitle("Delete Year From Encyclopedia");
    auto* layout = new QGridLayout(this);
    auto* year = Box(this, "YearText");
    // Starts with the caption for an empty year; the handler below renews it at each change of the
    // box, so the button names the year that is typed.
    auto* del = Button(this, "DeleteCommand", Q(DeleteYearCaption("")));
    auto* cancel = Button(this, "CancelCommand", "Cancel");
    layout->addWidget(new QLabel("Year To Delete:", this), 0, 0);
    layout->addWidget(year, 0, 1);
    layout->addWidget(del, 1, 0);
    layout->addWidget(cancel, 1, 1);
    // The lambda may keep the bare button pointer because box and button are children of the same
    // dialog and live equally long.
    connect(year, &QLineEdit::textChanged, this,
            [del](const QString& t) { del->setText(QString::fromStdString(DeleteYearCaption(t.toStdString()))); });
    connect(del, &QPushButton::clicked, this, [this, year] {
      const std::string done = DeleteEntireYear(p_, Text(year));
      // An empty answer leaves the window open with the year still in the box. Any other answer is
      // shown, and then the window closes.
      if (done.empty()) return;
      Tell(p_, done);
      accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }

 private:
  Program& p_;
};

// ---- ZTEncEditNames: 50 boxes in two columns of 25, made here.

class ZTEncEditNames : public QDialog {
 public:
  ZTEncEditNames(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName("ZTEncEditNames");
    setWindowTitle("Edit Encyclopedia Names");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    // The slot count and the arrays of 50 must agree. More slots would write past boxes_, and
    // fewer would leave null pointers that the Save handler reads.
    for (int k = 1; k <= kEncyclopediaSlots; ++k) {
      // Each slot takes two grid columns, a label and its box. Slot 25 stands in row 24 of columns
      // 0 and 1, and slot 26 starts again at row 0 in columns 2 and 3.
      const int column = k <= 25 ? 0 : 2;
      const int row = (k - 1) % 25;
      auto* label = new QLabel(QString::number(k), this);
      label->setObjectName(QString("EncLabel%1").arg(k));
      boxes_[static_cast<std::size_t>(k - 1)] = Box(this, "EncText");
      // Replaces the common name given by Box, so that each box can be found by its slot number.
      boxes_[static_cast<std::size_t>(k - 1)]->setObjectName(QString("EncText%1").arg(k));
      // Limits typed names as well as the stored name set next, which Qt cuts to this length.
      boxes_[static_cast<std::size_t>(k - 1)]->setMaxLength(20);
      boxes_[static_cast<std::size_t>(k - 1)]->setText(Q(EncyclopediaSlotName(p.settings->record, k)));
      grid->addWidget(label, row, column);
      grid->addWidget(boxes_[static_cast<std::size_t>(k - 1)], row, column + 1);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto* save = Button(this, "Command1", "Save");
    auto* cancel = Button(this, "Command2", "Cancel");
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this] {
      std::array<std::string, 50> texts;
      // Index k belongs to slot k + 1, as in the loop that filled the boxes. All 50 texts are
      // sent, changed or not.
      for (std::size_t k = 0; k < texts.size(); ++k) texts[k] = Text(boxes_[k]);
      // Several messages may come back and are shown one after another; the window then closes
      // whatever they say.
      for (const std::string& m : SaveEncyclopediaNames(p_, texts)) Tell(p_, m);
      accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }

 private:
  Program& p_;
  std::array<QLineEdit*, 50> boxes_{};
};

// ---- ZTEditEncyclopediaPlayerNames

class ZTEditEncyclopediaPlayerNames : public QDialog {
 public:
  ZTEditEncyclopediaPlayerNames(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName("ZTEditEncyclopediaPlayerNames");
    setWindowTitle("Edit Encyclopedia Player Names");
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Edit Current Encyclopedia Player Names", this), 0, 0, 1, 3);
    layout->addWidget(new QLabel("First Name", this), 1, 1);
    layout->addWidget(new QLabel("Last Name", this), 1, 2);
    layout->addWidget(new QLabel("Current", this), 2, 0);
    layout->addWidget(new QLabel("New", this), 3, 0);
    auto* first0 = Box(this, "FirstNameText0"), *last0 = Box(this, "LastNameText0");
    auto* first1 = Box(this, "FirstNameText1"), *last1 = Box(this, "LastNameText1");
    layout->addWidget(first0, 2, 1);
    layout->addWidget(last0, 2, 2);
    layout->addWidget(first1, 3, 1);
    layout->addWidget(last1, 3, 2);
    // What is typed as the current name is copied to the new one, so the user changes just the
    // part that differs. Typing in the current box again overwrites a new name already entered, so
    // the upper row has to be filled in first.
    connect(first0, &QLineEdit::textEdited, this, [first1](const QString& t) { first1->setText(t.trimmed()); });
    connect(last0, &QLineEdit::textEdited, this, [last1](const QString& t) { last1->setText(t.trimmed()); });
    auto* edit = Button(this, "EditCommand", "Make Changes");
    auto* exit = Button(this, "Command1", "Exit");
    layout->addWidget(edit, 4, 1);
    layout->addWidget(exit, 4, 2);
    connect(edit, &QPushButton::clicked, this, [this, first0, last0, first1, last1] {
      // The order matters: current first and last name, then the new ones. The window stays open
      // with its boxes filled, so another rename can follow.
      Tell(p_, RenameEncyclopediaPlayer(p_, {Text(first0), Text(last0), Text(first1), Text(last1)}));
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  }

 private:
  Program& p_;
};

// ---- ZTEditEncyclopediaTeamAbbreviations

class ZTEditEncyclopediaTeamAbbreviations : public QDialog {
 public:
  ZTEditEncyclopediaTeamAbbreviations(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName("ZTEditEncyclopediaTeamAbbreviations");
    setWindowTitle("Edit Team Encyclopedia Team Abbreviations");
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Edit Current Encyclopedia Team Abbreviations", this), 0, 0, 1, 4);
    auto* old = Box(this, "OldText"), *now = Box(this, "NewText");
    // The default range of 0 to 9999 covers every four-digit year, so the change applies to all
    // seasons unless the user narrows it.
    auto* first = Box(this, "FirstYearText", "0"), *last = Box(this, "LastYearText", "9999");
    // Both abbreviations are held to three characters.
    old->setMaxLength(3);
    now->setMaxLength(3);
    layout->addWidget(new QLabel("Current Abbreviation", this), 1, 0);
    layout->addWidget(old, 1, 1);
    layout->addWidget(new QLabel("Change To", this), 1, 2);
    layout->addWidget(now, 1, 3);
    layout->addWidget(new QLabel("For The Years", this), 2, 0);
    layout->addWidget(first, 2, 1);
    layout->addWidget(new QLabel("To", this), 2, 2);
    layout->addWidget(last, 2, 3);
    auto* edit = Button(this, "EditCommand", "Make Changes");
    auto* exit = Button(this, "Command1", "Exit");
    layout->addWidget(edit, 3, 1);
    layout->addWidget(exit, 3, 3);
    connect(edit, &QPushButton::clicked, this, [this, old, now, first, last] {
      // Old and new abbreviation come first, then the first and last year. The years go on as
      // typed text, unchecked here, and the window stays open for a further change.
      Tell(p_, ChangeEncyclopediaAbbreviation(p_, {Text(old), Text(now), Text(first), Text(last)}));
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  }

 private:
  Program& p_;
};

}  // namespace

// exec blocks until the window closes, and the dialog with all its widgets ends with this
// function, so the answer is read while it still exists. The result tells the caller whether the
// encyclopedia was changed here.
bool OpenEncyclopediaAddWindow(Program& p, QWidget* parent) {
  ZTEncyclopediaAdd w(p, parent);
  w.exec();
  return w.Added();
}

// Gives no result, so a caller cannot tell from it whether a year was deleted. The three functions
// below are alike in this.
void OpenDeleteYearWindow(Program& p, QWidget* parent) {
  ZTEncyclopediaDeleteYear w(p, parent);
  w.exec();
}

void OpenEncyclopediaNamesWindow(Program& p, QWidget* parent) {
  ZTEncEditNames w(p, parent);
  w.exec();
}

void OpenEncyclopediaPlayerNamesWindow(Program& p, QWidget* parent) {
  ZTEditEncyclopediaPlayerNames w(p, parent);
  w.exec();
}

void OpenEncyclopediaAbbreviationsWindow(Program& p, QWidget* parent) {
  ZTEditEncyclopediaTeamAbbreviations w(p, parent);
  w.exec();
}

}  // namespace bb
