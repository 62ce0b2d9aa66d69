// ZTPlateMusic ("Plate Music"): a player's walk-up music chosen from any folder,
// assigned, emptied and previewed, and his road-boo mark. The work is media/plate_music.h's.
#include "roster/editors/plate_music_window.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>
#include <system_error>

#include "media/folder_picker_qt.h"
#include "media/plate_music.h"
#include "platform/media/media_port.h"
#include "platform/media/media_port_qt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/window_exit_qt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"

namespace bb {

namespace {

namespace fs = std::filesystem;

// Record texts are Windows-1252 while fromStdString expects UTF-8: an e with acute accent, byte
// E9, must become C3 A9 first or the caption shows a wrong character. The file list does not use
// this; its names are passed on as they come from the folder.
QString Show(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// One dialog serves many players. The constructor builds the widgets and connections once,
// Activate points them at the current player, and the exits only hide the window so that it can be
// opened again. The handlers call Player() and Extra() when clicked, so they follow the latest
// Activate.
class PlateMusicWindow : public QDialog {
 public:
  PlateMusicWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName(QStringLiteral("ZTPlateMusic"));
    setModal(true);
    if (!p_.folders.BackgroundPictureFile.empty()) {
      const QPixmap back(QString::fromStdString(p_.folders.BackgroundPictureFile.string()));
      // A picture that cannot be loaded gives a null pixmap, and the normal window colour stays.
      if (!back.isNull()) {
        QPalette palette = this->palette();
        palette.setBrush(QPalette::Window, back);
        setPalette(palette);
      }
    }
    picker_ = new FolderPicker(p_, QStringLiteral("Music Folder"), this);
    // ListFolder fills files_, so that list must exist before the picker reports its first folder;
    // the folder is first set in Activate, after construction.
    picker_->OnChange([this](const fs::path& folder) { ListFolder(folder); });
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setMinimumSize(300, 320);
    playPlayer_ = Button("PlayerLastFirstCommand", "Play - player");
    assign_ = Button("AssignToCommand", "Assign To");
    auto* remove = Button("DeletePlateMuscCommand", "Delete Plate Music");
    auto* stop = Button("StopCommand", "Stop");
    auto* exit = Button("ExitCommand", "Exit");
    boo_ = new QCheckBox(QStringLiteral("Boo On The Road"), this);
    boo_->setObjectName(QStringLiteral("PlateBooRoadCheck"));

    auto* lists = new QHBoxLayout;
    lists->addWidget(picker_, 1);
    lists->addWidget(files_, 1);
    auto* buttons = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{picker_->Chooser(), playPlayer_, assign_, remove, stop, boo_})
      buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(exit);
    lists->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(new QLabel(QStringLiteral("Double-click to sample music."), this));
    resize(900, 460);

    connect(files_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { PreviewPlateMusic(Media(), folder_ / item->text().toStdString()); });
    connect(playPlayer_, &QPushButton::clicked, this, [this] { PlayPlayerPlateMusic(p_, Media(), Player()); });
    connect(assign_, &QPushButton::clicked, this, [this] {
      QListWidgetItem* item = files_->currentItem();
      // With no row selected an empty path is passed on, which AssignPlateMusic answers with its
      // message.
      AssignPlateMusic(p_, Player(), item != nullptr ? folder_ / item->text().toStdString() : fs::path());
    });
    connect(remove, &QPushButton::clicked, this, [this] { DeletePlateMusic(p_, Media(), Player()); });
    connect(stop, &QPushButton::clicked, this, [this] { StopPlateMusic(Media()); });
    connect(exit, &QPushButton::clicked, this, [this] {
      // The check box reaches the record only here; clicking it changes nothing by itself.
      ExitPlateMusic(Media(), Extra(), boo_->isChecked());
      hide();
    });
    // The close box leaves the mark as it was; only "Exit" stores the check box.
    ExitsBy(*this, [this] {
      StopPlateMusic(Media());
      hide();
    });
  }

  void Activate() {
    // The place in the roster is copied and kept while the window is shown, so the buttons act on
    // the player named in the captions. It has to be set before Player() or Extra() is called
    // below.
    slot_ = p_.working->TeamSlot;
    index_ = p_.working->RosterIndex;
    const PlateMusicCaptions c = PlateMusicCaptionsFor(Player());
    setWindowTitle(Show(c.window));
    assign_->setText(Show(c.assignTo));
    playPlayer_->setText(Show(c.playPlayer));
    picker_->Set(p_.settings->SoundsFolder);
    // ActivatePlateMusic may reset the mark in the record before returning it, so the check box
    // never shows an unstarted value.
    boo_->setChecked(ActivatePlateMusic(p_, Extra()));
  }

 private:
  QPushButton* Button(const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    // In a dialog, push buttons are auto-default, so Enter could press one, such as the delete
    // button. This turns that off.
    b->setAutoDefault(false);
    return b;
  }
  // Returns a reference into the working set with no range check; OpenPlateMusicWindow has checked
  // both numbers before Activate takes them.
  PlayerRecord& Player() {
    return p_.working->PlayerTable[static_cast<std::size_t>(slot_)][static_cast<std::size_t>(index_)];
  }
  PlayerExtraRecord& Extra() {
    return p_.working->PlayerExtraTable[static_cast<std::size_t>(slot_)][static_cast<std::size_t>(index_)];
  }
  MediaPort& Media() {
    // The port is made on first use and then kept, so playing and stopping act on the same output.
    // A window closed without playing anything also makes it, through the stop call.
    if (!media_) media_ = MakeDesktopMediaPort();
    return *media_;
  }
  // File1 follows Dir1.
  void ListFolder(const fs::path& folder) {
    // Remembered because the list holds bare names; preview and assign join the two to get the
    // full path.
    folder_ = folder;
    files_->clear();
    std::error_code ec;
    QStringList names;
    // The error-code forms do not throw: an unreadable folder gives an empty list, and an error
    // midway keeps the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      // A separate error code, so an entry whose type cannot be read is skipped without ending the
      // walk.
      std::error_code kind;
      if (it->is_regular_file(kind)) names << QString::fromStdString(it->path().filename().string());
    }
    names.sort(Qt::CaseInsensitive);
    files_->addItems(names);
  }

  Program& p_;
  int slot_ = 1;
  int index_ = 1;
  fs::path folder_;
  FolderPicker* picker_ = nullptr;
  QListWidget* files_ = nullptr;
  QPushButton* playPlayer_ = nullptr;
  QPushButton* assign_ = nullptr;
  QCheckBox* boo_ = nullptr;
  std::unique_ptr<MediaPort> media_;
};

}  // namespace

void OpenPlateMusicWindow(Program& p, QWidget* parent) {
  const int slot = p.working->TeamSlot, index = p.working->RosterIndex;
  // Places count from 1. Without a valid slot and player nothing opens, which protects the
  // unchecked indexing in Player() and Extra().
  if (slot < 1 || slot > kSlotCount || index < 1 || index > kRosterPlaces) return;
  // The window class has no meta-object of its own: it is found by its name.
  PlateMusicWindow* window = nullptr;
  if (parent != nullptr)
    window = dynamic_cast<PlateMusicWindow*>(
        parent->findChild<QDialog*>(QStringLiteral("ZTPlateMusic"), Qt::FindDirectChildrenOnly));
  // Reached for the first opening under this parent, or on each call when there is no parent to
  // search.
  if (window == nullptr) window = new PlateMusicWindow(p, parent);
  window->Activate();
  window->exec();
}

}  // namespace bb
