/*
 * Builds the dialogs for assigning player photos and for cleaning the picture folders, and opens
 * the import through the shared folder picker. The dialogs hold only what is on screen, such as
 * the chosen player and the chosen file; changes to players and files go through the functions of
 * photos.h. Each dialog owns one listing, and its three column models show slices of it, so a new
 * listing must be followed by a reset of the models. A dialog is made once per parent and hidden
 * rather than destroyed, which is why its contents are refreshed by Activate before it runs.
 */
#include "media/photos/photos_window.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <array>
#include <memory>

#include "game/wmf_image_qt.h"
#include "media/folder_picker_qt.h"
#include "media/photos/photos.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/colour_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/window_exit_qt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"

namespace bb {

namespace {

// Record text is in code page 1252 and Qt text is Unicode. Text from records goes to the widgets
// through Show and comes back through Store; skipping either would garble accented names.
QString Show(const std::string& record) { return QString::fromStdString(Cp1252ToUtf8(record)); }
std::string Store(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// One column of the photo folder's listing: a view of its share of the one listing.
class PhotoColumnModel : public QAbstractListModel {
 public:
  // Keeps a reference and not a copy. The window therefore puts a new listing into the same object
  // and calls Reset.
  PhotoColumnModel(const PhotoListing& listing, int column, QObject* parent)
      : QAbstractListModel(parent), listing_(listing), column_(column) {}
  // The bounds are worked out once here, as ColumnBegin walks the listing and data() is called for
  // each row drawn. The begin and end calls make the view drop indexes that belong to the old
  // listing.
  void Reset() {
    beginResetModel();
    begin_ = listing_.ColumnBegin(column_);
    end_ = listing_.ColumnEnd(column_);
    endResetModel();
  }
  int rowCount(const QModelIndex& parent) const override {
    // A flat list has rows only under the invalid root index. Before the first Reset both bounds
    // are 0 and the column is empty.
    return parent.isValid() ? 0 : static_cast<int>(end_ - begin_);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // Names are converted only when the view asks for them, so a very long listing costs nothing
    // for rows never shown.
    return Show(listing_.names[begin_ + static_cast<std::size_t>(index.row())]);
  }
  // Turns a row of this column back into an index of the whole listing.
  std::size_t Begin() const { return begin_; }

 private:
  const PhotoListing& listing_;
  int column_;
  std::size_t begin_ = 0, end_ = 0;
};

// Photo column c (0..2) of a window: its model over the listing and its view.
QListView* PhotoColumn(QWidget* window, const PhotoListing& listing, int c, std::array<PhotoColumnModel*, 3>& models) {
  // The array counts from 0 and the listing's columns from 1, hence c + 1. Model and view both get
  // the window as parent, which deletes them.
  models[static_cast<std::size_t>(c)] = new PhotoColumnModel(listing, c + 1, window);
  auto* view = new QListView(window);
  view->setObjectName(QStringLiteral("PhotoList%1").arg(c + 1));
  view->setModel(models[static_cast<std::size_t>(c)]);
  // With equal row heights the view need not measure each row, which matters for folders with many
  // thousands of photos.
  view->setUniformItemSizes(true);
  return view;
}

void ShowPicture(QLabel* label, const std::filesystem::path& file) {
  // Cleared first, so that a missing or unreadable file leaves an empty label and not the picture
  // shown before.
  label->clear();
  if (file.empty() || !FileExists(file)) return;
  const QImage image = LoadPictureImage(file.string());
  if (image.isNull()) return;
  label->setPixmap(QPixmap::fromImage(image).scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Push buttons in a dialog are auto-default otherwise, and Enter in one of the text boxes would
  // then press one of them.
  b->setAutoDefault(false);
  return b;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
  auto* c = new QCheckBox(QString::fromLatin1(caption), parent);
  c->setObjectName(QString::fromLatin1(name));
  return c;
}

// Photo assignment for the club in the working slot. Activate lists the players and the folder,
// SelectPlayer sets index_ and fills the boxes, and Choose sets chosen_. The buttons then act on
// those two and redraw the photo only when the change was made.
class PlayerPhotosWindow : public QDialog {
 public:
  // Only the widgets and their connections are made here. Whatever depends on the club or the
  // settings is filled in by Activate, as the same window serves later openings.
  PlayerPhotosWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName(QStringLiteral("ZTPHOTOS"));
    setWindowTitle(QStringLiteral("Player Photos"));
    setModal(true);
    auto* left = new QVBoxLayout;
    team_ = new QLabel(this);
    team_->setObjectName(QStringLiteral("TEAMLABEL"));
    team_->setAutoFillBackground(true);
    team_->setAlignment(Qt::AlignCenter);
    players_ = new QListWidget(this);
    players_->setObjectName(QStringLiteral("PLAYERlist"));
    players_->setFixedWidth(220);
    player_ = new QLabel(this);
    player_->setObjectName(QStringLiteral("PLAYERlabel"));
    player_->setAutoFillBackground(true);
    fileName_ = new QLabel(QStringLiteral("File Name: "), this);
    fileName_->setObjectName(QStringLiteral("FileNameLabel"));
    photo_ = new QLabel(QStringLiteral("No Photo Available"), this);
    photo_->setObjectName(QStringLiteral("LOGOImage"));
    photo_->setFixedSize(150, 190);
    photo_->setAlignment(Qt::AlignCenter);
    photo_->setFrameShape(QFrame::Box);
    nickname_ = new QLineEdit(this);
    nickname_->setObjectName(QStringLiteral("NicknameText"));
    uniform_ = new QLineEdit(this);
    uniform_->setObjectName(QStringLiteral("UniformText"));
    uniform_->setFixedWidth(50);
    left->addWidget(team_);
    left->addWidget(players_, 1);
    left->addWidget(player_);
    left->addWidget(fileName_);
    left->addWidget(photo_, 0, Qt::AlignHCenter);
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Nickname"), this), 0, 0);
    boxes->addWidget(nickname_, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Uniform #"), this), 1, 0);
    boxes->addWidget(uniform_, 1, 1, Qt::AlignLeft);
    left->addLayout(boxes);

    auto* middle = new QVBoxLayout;
    folder_ = new QLabel(this);
    folder_->setObjectName(QStringLiteral("FolderLabel"));
    wait_ = new QLabel(QStringLiteral("Loading Player Photos.."), this);
    wait_->setObjectName(QStringLiteral("PleaseWaitLabel"));
    wait_->hide();
    middle->addWidget(new QLabel(QStringLiteral("All Available Photos:"), this));
    auto* columns = new QHBoxLayout;
    for (int c = 0; c < 3; ++c) {
      QListView* view = PhotoColumn(this, listing_, c, models_);
      view->setMinimumWidth(170);
      columns_[static_cast<std::size_t>(c)] = view;
      columns->addWidget(view);
      // A click gives a row within its column, so the column's begin is added. In a listing of 10
      // names, row 1 of the second column is entry 3 + 1 = 4.
      connect(view, &QListView::clicked, this, [this, c](const QModelIndex& index) {
        const std::size_t i = models_[static_cast<std::size_t>(c)]->Begin() + static_cast<std::size_t>(index.row());
        Choose(TrimRight(listing_.names[i]));
      });
    }
    middle->addLayout(columns, 1);
    middle->addWidget(folder_);
    middle->addWidget(wait_);
    auto* lower = new QHBoxLayout;
    auto* suggestedBox = new QVBoxLayout;
    suggestedBox->addWidget(new QLabel(QStringLiteral("Suggested  Photos:"), this));
    suggested_ = new QListWidget(this);
    suggested_->setObjectName(QStringLiteral("SuggestedList"));
    suggested_->setFixedHeight(150);
    suggestedBox->addWidget(suggested_);
    lower->addLayout(suggestedBox, 1);
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("AVAILImage"));
    preview_->setFixedSize(130, 170);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::Box);
    lower->addWidget(preview_);
    middle->addLayout(lower);

    use_ = Button(this, "USECommand", QStringLiteral("Use Photo For "));
    assignAll_ = Button(this, "AssignAllCommand", QStringLiteral("Assign Photo To All Players"));
    auto* deleteOne = Button(this, "DELETECOMMAND", QStringLiteral("Delete This Photo Assignment"));
    auto* deleteAll = Button(this, "DELETEALLCommand", QStringLiteral("Delete All Assignments For This Team"));
    auto* ok = Button(this, "Command1", QStringLiteral("&Ok"));

    auto* reset = new QGroupBox(QStringLiteral("Reset All Player Photos"), this);
    auto* r = new QVBoxLayout(reset);
    firstLast_ = Check(reset, "FirstLastCheck", "Default Photo Names - First_Last");
    lastFirst_ = Check(reset, "LastFirstCheck", "Default Photo Names - Last_First");
    commaFirstLast_ = Check(reset, "ComaFirstLastCheck", "Default Photo Names - First,Last");
    commaLastFirst_ = Check(reset, "ComaLastFirstCheck", "Default Photo Names - Last,First");
    yearPrefix_ = Check(reset, "PlayerYearPrefixCheck", "Player Year Prefix (Year-Name)");
    yearSuffix_ = Check(reset, "PlayerYearSuffixCheck", "Player Year Suffix (Name-Year)");
    for (QCheckBox* c : {firstLast_, lastFirst_, commaFirstLast_, commaLastFirst_, yearPrefix_, yearSuffix_})
      r->addWidget(c);
    suffix_ = new QLineEdit(reset);
    suffix_->setObjectName(QStringLiteral("CustomSuffixText"));
    type_ = new QComboBox(reset);
    type_->setObjectName(QStringLiteral("PhotoTypeList"));
    // Editable, so a type other than the two offered can be typed; the text is used as it stands.
    type_->setEditable(true);
    type_->addItems({QStringLiteral("jpg"), QStringLiteral("bmp")});
    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Custom Suffix"), reset), 0, 0);
    form->addWidget(suffix_, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Photo File Type"), reset), 1, 0);
    form->addWidget(type_, 1, 1);
    r->addLayout(form);
    auto* defaults = Button(reset, "DefaultPhotoCommand", QStringLiteral("Default Photo Names"));
    r->addWidget(defaults);

    auto* right = new QVBoxLayout;
    right->addWidget(use_);
    right->addWidget(assignAll_);
    right->addWidget(deleteOne);
    right->addWidget(deleteAll);
    right->addWidget(reset);
    right->addStretch();
    right->addWidget(ok);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(middle, 1);
    layout->addLayout(right);
    resize(1180, 700);

    // The change of the current row is used instead of a click, so moving through the list with
    // the arrow keys selects players as well.
    connect(players_, &QListWidget::currentRowChanged, this, [this](int row) { SelectPlayer(row); });
    connect(suggested_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Choose(Trim(Store(item->text()))); });
    // textEdited is sent for typing only and not for setText, so filling the box in SelectPlayer
    // does not store the name back. Each keystroke stores the nickname at once; there is no
    // separate save.
    connect(nickname_, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (index_ > 0) StoreNickname(p_, slot_, index_, Store(text));
    });
    // Each keystroke is stored or refused at once. Typing a third digit after 12 beeps and puts 12
    // back, and since setText sends no textEdited this does not call the handler again.
    connect(uniform_, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (index_ <= 0) return;
      if (!StoreUniformNumber(p_, slot_, index_, Store(text))) {
        // Refused: the box shows the number that stays stored.
        uniform_->setText(QString::fromStdString(UniformNumberText(Player().UniformNumber)));
      }
    });
    // No test of index_ is needed here: UsePhoto refuses place 0 itself, after its messages about
    // the photo.
    connect(use_, &QPushButton::clicked, this, [this] {
      if (UsePhoto(p_, slot_, index_, chosen_)) ShowPlayerPhoto();
    });
    connect(assignAll_, &QPushButton::clicked, this, [this] {
      if (AssignPhotoToAll(p_, slot_, chosen_)) ShowPlayerPhoto();
    });
    connect(deleteOne, &QPushButton::clicked, this, [this] {
      // Without a player there is nothing to clear.
      if (index_ <= 0) return;
      DeletePhotoAssignment(p_, slot_, index_);
      ShowPlayerPhoto();
    });
    connect(deleteAll, &QPushButton::clicked, this, [this] {
      if (DeleteAllPhotoAssignments(p_, slot_)) ShowPlayerPhoto();
    });
    connect(defaults, &QPushButton::clicked, this, [this] {
      DefaultPhotoOptions o;
      o.firstLast = firstLast_->isChecked();
      o.lastFirst = lastFirst_->isChecked();
      o.commaFirstLast = commaFirstLast_->isChecked();
      o.commaLastFirst = commaLastFirst_->isChecked();
      o.yearPrefix = yearPrefix_->isChecked();
      o.yearSuffix = yearSuffix_->isChecked();
      o.customSuffix = Store(suffix_->text());
      o.fileType = Store(type_->currentText());
      // The ticks are passed on unchecked; the format rule, the question and the closing message
      // all belong to the called function. The chosen player's photo is redrawn because his name
      // was replaced too.
      if (ResetToDefaultPhotoNames(p_, slot_, o)) ShowPlayerPhoto();
    });
    // Hiding ends exec() but keeps the window as a child of its parent, where Kept finds it at the
    // next opening.
    connect(ok, &QPushButton::clicked, this, [this] { hide(); });
    // The close box and Escape do what "Ok" does, as in every window of the program.
    ExitsBy(*this, *ok);
  }

  // Must run before each exec(): it brings the kept window to the present club, slot and photo
  // folder and drops the earlier player selection.
  void Activate() {
    LoadLeagueRules(p_);
    EnsurePhotoFolders(p_);
    folder_->setText(QStringLiteral("Photo Folder: ") + QString::fromStdString(p_.settings->PlayerPhotoFolder.string()));
    // Any slot value other than 2 is treated as slot 1.
    slot_ = p_.working->TeamSlot == 2 ? 2 : 1;
    // Place 0 means that no player is selected; the handlers test for it before they touch a
    // record.
    index_ = 0;
    const auto team = static_cast<std::size_t>(p_.working->CurrentTeam);
    // A team number outside the table gives no club, and the label stays empty. A negative number
    // becomes a huge one in the cast and fails the same test.
    const TeamRecord* club = team < p_.directory->TeamTable.size() ? &p_.directory->TeamTable[team] : nullptr;
    team_->setText(club != nullptr ? Show(TrimRight(club->TeamCity)) : QString());
    Colour(team_, club);
    Colour(player_, club);
    player_->clear();
    suffix_->clear();
    assignAll_->setEnabled(false);
    use_->hide();
    // Clearing and filling the list moves its current row, which would call SelectPlayer with a
    // half-built list. The signals stay blocked until this function returns.
    const QSignalBlocker quiet(players_);
    players_->clear();
    // Row n of the list stands for listed_[n], so the two must be filled together and in the same
    // order.
    listed_ = PhotoPlayerList(p_, slot_);
    for (int i : listed_) players_->addItem(Show(PhotoPlayerEntry(p_.working->PlayerTable[static_cast<std::size_t>(slot_)][static_cast<std::size_t>(i)])));
    // With no current row, choosing even the first player counts as a change and reaches
    // SelectPlayer.
    players_->setCurrentRow(-1);
    // The folder is read again only when the setting has changed, so reopening the window on a
    // large folder is quick. built_ forces the first reading even when the folder setting equals
    // the empty path of a new listing.
    if (listing_.folder != p_.settings->PlayerPhotoFolder || !built_) BuildListing();
  }

 private:
  // Callers make sure that index_ is above 0; the function itself does not check.
  PlayerRecord& Player() {
    return p_.working->PlayerTable[static_cast<std::size_t>(slot_)][static_cast<std::size_t>(index_)];
  }

  static void Colour(QLabel* label, const TeamRecord* club) {
    QPalette colours = label->palette();
    // Equal text and background colours would make the name unreadable, so the label then keeps
    // the colours it has.
    if (club != nullptr && club->HomeForeColor != club->HomeBackColor) {
      colours.setColor(QPalette::WindowText, ToQColor(club->HomeForeColor));
      colours.setColor(QPalette::Window, ToQColor(club->HomeBackColor));
    }
    label->setPalette(colours);
  }

  void BuildListing() {
    // The window takes no input until the listing and all three columns agree again.
    setEnabled(false);
    wait_->show();
    p_.Prompt().SetBusy(true);
    listing_ = ListPhotoFolder(p_.settings->PlayerPhotoFolder);
    // All three models are reset, because each holds bounds taken from the listing just replaced.
    for (PhotoColumnModel* m : models_) m->Reset();
    built_ = true;
    p_.Prompt().SetBusy(false);
    wait_->hide();
    setEnabled(true);
  }

  void SelectPlayer(int row) {
    // Row -1 means that no row is current, and it must not be used as an index.
    if (row < 0 || static_cast<std::size_t>(row) >= listed_.size()) return;
    index_ = listed_[static_cast<std::size_t>(row)];
    // The selection is also recorded in the working set, where it is not private to this window.
    p_.working->RosterIndex = index_;
    const PlayerRecord& r = Player();
    use_->show();
    player_->setText(Show(Trim(r.FirstName) + " " + Trim(r.LastName)));
    use_->setText(QStringLiteral("Use Photo For ") + Show(Trim(r.FirstName) + " " + Trim(r.LastName)));
    nickname_->setText(Show(Trim(p_.working->PlayerNickname[static_cast<std::size_t>(slot_)][static_cast<std::size_t>(index_)])));
    uniform_->setText(QString::fromStdString(UniformNumberText(r.UniformNumber)));
    ShowPlayerPhoto();
    // The earlier player's mark may lie in another column than the new one, so all three are
    // cleared before one is set.
    for (QListView* v : columns_) v->clearSelection();
    // The stored name may differ in letter case from the file, and the listing may lack it; then
    // no column entry is marked and the chosen file stays as it was.
    if (auto at = listing_.Find(r.PhotoFile)) {
      const int column = listing_.ColumnOf(*at);
      QListView* view = columns_[static_cast<std::size_t>(column - 1)];
      // Goes from the listing index to a row of its column. Entry 7 of 10 lies in column 3, which
      // begins at 6, so it is row 1.
      const auto row = static_cast<int>(*at - listing_.ColumnBegin(column));
      const QModelIndex index = view->model()->index(row, 0);
      view->setCurrentIndex(index);
      view->scrollTo(index);
      // The player's present photo becomes the chosen one, spelled as in the folder listing, so it
      // can be given to all players without a further click.
      Choose(TrimRight(listing_.names[*at]));
    }
    suggested_->clear();
    for (const std::string& name : SuggestedPhotos(listing_, r.FirstName, r.LastName)) suggested_->addItem(Show(name));
    // Done last so that the preview matches the player's stored name even when the listing held no
    // such entry. It is left empty if he has no photo.
    ShowPicture(preview_, PhotoPath(Trim(r.PhotoFile)));
  }

  // An empty result means that there is no picture to show, and both ShowPicture and Choose test
  // for it. A name with a folder part ends here, so it is never looked up outside the photo
  // folder.
  std::filesystem::path PhotoPath(const std::string& name) const {
    if (name.empty() || !IsBareName(name)) return {};
    return InFolder(p_.settings->PlayerPhotoFolder, name);
  }

  // Reads the name back from the record, so the label and picture show what was really stored, for
  // instance after a cut to 30 characters.
  void ShowPlayerPhoto() {
    if (index_ <= 0) return;
    const std::string name = Trim(Player().PhotoFile);
    fileName_->setText(QStringLiteral("File Name: ") + Show(name));
    ShowPicture(photo_, PhotoPath(name));
  }

  // Takes a name only when its file is still in the folder. Otherwise the earlier choice, its
  // preview and the button state all remain.
  void Choose(const std::string& name) {
    const std::filesystem::path file = PhotoPath(name);
    if (file.empty() || !FileExists(file)) return;
    chosen_ = name;
    ShowPicture(preview_, file);
    assignAll_->setEnabled(true);
  }

  Program& p_;
  // The column models refer to this object, so it is assigned to and never replaced by another.
  PhotoListing listing_;
  bool built_ = false;
  std::array<PhotoColumnModel*, 3> models_{};
  std::array<QListView*, 3> columns_{};
  // Roster places in the order of the player list's rows.
  std::vector<int> listed_;
  int slot_ = 1;
  int index_ = 0;
  // The file that "Use Photo For" and "Assign Photo To All Players" hand on, in the records' code
  // page.
  std::string chosen_;
  QLabel* team_ = nullptr;
  QListWidget* players_ = nullptr;
  QLabel* player_ = nullptr;
  QLabel* fileName_ = nullptr;
  QLabel* photo_ = nullptr;
  QLineEdit* nickname_ = nullptr;
  QLineEdit* uniform_ = nullptr;
  QLabel* folder_ = nullptr;
  QLabel* wait_ = nullptr;
  QListWidget* suggested_ = nullptr;
  QLabel* preview_ = nullptr;
  QPushButton* use_ = nullptr;
  QPushButton* assignAll_ = nullptr;
  QCheckBox* firstLast_ = nullptr;
  QCheckBox* lastFirst_ = nullptr;
  QCheckBox* commaFirstLast_ = nullptr;
  QCheckBox* commaLastFirst_ = nullptr;
  QCheckBox* yearPrefix_ = nullptr;
  QCheckBox* yearSuffix_ = nullptr;
  QLineEdit* suffix_ = nullptr;
  QComboBox* type_ = nullptr;
};

// Shows the player photo folder only, while the Clean button works through the logo, uniform and
// ballpark folders as well.
class CleanPhotosWindow : public QDialog {
 public:
  CleanPhotosWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName(QStringLiteral("ZTCleanPhotos"));
    setWindowTitle(QStringLiteral("Clean Photos, Logos and Ballparks"));
    setModal(true);
    auto* note = new QLabel(QStringLiteral("Select 'clean' to delete photos, logos and ballpark images that are invalid "
                                           "picture files or of size zero bytes."),
                            this);
    note->setWordWrap(true);
    auto* columns = new QHBoxLayout;
    for (int c = 0; c < 3; ++c) {
      QListView* view = PhotoColumn(this, listing_, c, models_);
      view->setMinimumSize(200, 380);
      columns->addWidget(view);
    }
    auto* clean = Button(this, "CleanCommand", QStringLiteral("Clean"));
    auto* cancel = Button(this, "CANCELCommand", QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clean);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // The columns are not refreshed after the clean-up, as the window hides at once and Activate
    // reads the folder anew.
    connect(clean, &QPushButton::clicked, this, [this] {
      CleanPhotos(p_);
      hide();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
    ExitsBy(*this, *cancel);
  }
  void Activate() {
    // Read at each opening, unlike in the player window, so files deleted by an earlier clean-up
    // are gone from the columns.
    listing_ = ListPhotoFolder(p_.settings->PlayerPhotoFolder);
    for (PhotoColumnModel* m : models_) m->Reset();
  }

 private:
  Program& p_;
  PhotoListing listing_;
  std::array<PhotoColumnModel*, 3> models_{};
};

// Returns the window already made under this parent, or makes one. The name passed must be the
// object name set in the window's constructor, or a new window would be made at each opening.
template <class Window>
Window* Kept(Program& p, QWidget* parent, const char* name) {
  // The window classes have no meta-object of their own: they are found by name.
  Window* window = nullptr;
  // Only direct children are searched, so a window of the same name deeper down is not taken.
  // Without a parent there is nowhere to look and a new window is made.
  if (parent != nullptr)
    window = dynamic_cast<Window*>(parent->findChild<QDialog*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly));
  if (window == nullptr) window = new Window(p, parent);
  return window;
}

}  // namespace

void OpenPlayerPhotosWindow(Program& p, QWidget* parent) {
  auto* window = Kept<PlayerPhotosWindow>(p, parent, "ZTPHOTOS");
  // The contents are refreshed first, because exec() does not return until the window is hidden.
  window->Activate();
  window->exec();
}

void OpenImportPhotoAssignmentsWindow(Program& p, QWidget* parent) {
  OpenLeagueFolderImport(
      p, parent,
      {"ZtImportPlayerPhotoAssignments", "Import Player Photo Assigments",
       "Double-click a folder to import player photo assignments from another league folder.", "IMPORTCommand",
       [](Program& program, const std::filesystem::path& folder) {
         // An import that ran counts as done even if it assigned no photo; only a refusal or a
         // missing player file gives false.
         return ImportPhotoAssignments(program, folder).has_value();
       }});
}

void OpenCleanPhotosWindow(Program& p, QWidget* parent) {
  auto* window = Kept<CleanPhotosWindow>(p, parent, "ZTCleanPhotos");
  window->Activate();
  window->exec();
}

}  // namespace bb
