/*
 * Builds the dialog for editing the sound table and ties its widgets to the functions of
 * custom_sounds. Choosing a row sets event_, and Display then fills the variant boxes from the
 * record; choosing in a box writes straight back to the record. Activate must run before each
 * showing, since it rereads the folder and refills the lists. Hiding the dialog does not destroy
 * it, so the next opening under the same parent finds it again with its last event.
 */
#include "media/custom_sounds_window.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <memory>

#include "media/custom_sounds.h"
#include "platform/media/media_port.h"
#include "platform/media/media_port_qt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/window_exit_qt.h"
#include "program/program.h"
#include "program/settings_state.h"

namespace bb {

namespace {

// Show and Store are a pair: text is Windows-1252 on the program's side and Unicode in the
// widgets. Storing through the pair keeps an accented letter such as é at one byte, where UTF-8
// would spend two of the name's limited width.
QString Show(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string Store(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

// The widgets are owned by their Qt parents, while the media player belongs to the window itself.
// The program is held by reference and must outlive the dialog.
class CustomSoundsWindow : public QDialog {
 public:
  CustomSoundsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName(QStringLiteral("ZtSoundCustom"));
    setWindowTitle(QStringLiteral("Custom Sound Effects"));
    setModal(true);
    events_ = new QListWidget(this);
    events_->setObjectName(QStringLiteral("SoundEffectList"));
    events_->setFixedWidth(240);
    for (const CustomSoundEventEntry& e : CustomSoundEvents()) events_->addItem(QString::fromLatin1(e.name));

    auto* variants = new QGroupBox(QStringLiteral("Sound Files For This Event"), this);
    auto* v = new QGridLayout(variants);
    for (int k = 0; k < kSoundVariants; ++k) {
      auto* box = new QComboBox(variants);
      box->setObjectName(QStringLiteral("SoundOptionList%1").arg(k));
      box->setMinimumWidth(300);
      box->setMaxVisibleItems(20);
      boxes_[static_cast<std::size_t>(k)] = box;
      v->addWidget(new QLabel(QString::number(k + 1), variants), k, 0);
      v->addWidget(box, k, 1);
      // The activated signal comes only from a choice by the user. Display can therefore call
      // setCurrentIndex without writing to the record; currentIndexChanged would store names
      // merely because another event was shown.
      connect(box, &QComboBox::activated, this, [this, k](int index) {
        if (index < 0) return;
        ChooseSoundVariant(p_.settings->sounds, event_, k, Store(boxes_[static_cast<std::size_t>(k)]->itemText(index)));
      });
    }

    auto* files = new QGroupBox(QStringLiteral("Sound Files (Double-click to test)"), this);
    auto* f = new QVBoxLayout(files);
    sounds_ = new QListWidget(files);
    sounds_->setObjectName(QStringLiteral("SoundList"));
    sounds_->setMinimumWidth(280);
    f->addWidget(sounds_);

    auto* note = new QLabel(
        QStringLiteral("Note: Each slot represents random 10% usage. Assign the same file to several slots to play it "
                       "more often. Team fight songs may be assigned on the team information form. File names must "
                       "have fewer than 40 characters."),
        this);
    note->setWordWrap(true);
    auto* restore = new QPushButton(QStringLiteral("Restore Default Sounds"), this);
    restore->setObjectName(QStringLiteral("RestoreDefaultsCommand"));
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("OkCommand"));
    // Without this a button in a dialog can become the default, and pressing Enter in a list could
    // save or ask to restore.
    for (QPushButton* b : {restore, save}) b->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(events_);
    top->addWidget(variants, 1);
    top->addWidget(files);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note, 1);
    buttons->addWidget(restore);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    resize(1080, 560);

    connect(events_, &QListWidget::currentRowChanged, this, [this](int row) {
      // The row is -1 when nothing is selected, and this test keeps it from being used as a
      // subscript.
      if (row < 0 || row >= kCustomSoundEventCount) return;
      event_ = CustomSoundEvents()[static_cast<std::size_t>(row)].number;
      Display();
    });
    connect(sounds_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { PreviewCustomSound(p_, Media(), Store(item->text())); });
    connect(restore, &QPushButton::clicked, this, [this] {
      // Only a confirmed restore changes the record, so the boxes need no refresh after a No.
      if (RestoreDefaultSounds(p_)) Display();
    });
    connect(save, &QPushButton::clicked, this, [this] {
      SaveCustomSounds(p_, Media());
      hide();
    });
    // Leaving by the close box keeps the changes in memory; the next settings save writes them.
    ExitsBy(*this, [this] {
      Media().SetSource(0, "");
      hide();
    });
  }

  // Reading the folder on each opening picks up files added or removed since the last one.
  // Clearing a box also loses its selection, so Display has to come after the refill.
  void Activate() {
    const CustomSoundLists lists = ListCustomSoundFiles(p_.settings->SoundsFolder);
    sounds_->clear();
    for (const std::string& name : lists.preview) sounds_->addItem(Show(name));
    for (QComboBox* box : boxes_) {
      box->clear();
      for (const std::string& name : lists.boxes) box->addItem(Show(name));
    }
    Display();
  }

 private:
  MediaPort& Media() {
    // The player is made on first need and then kept for the life of the window, so opening the
    // dialog alone does not create one.
    if (!media_) media_ = MakeDesktopMediaPort();
    return *media_;
  }

  // DisplaySound: each box shows the stored name of its variant.
  void Display() {
    const auto names = DisplaySound(p_.settings->sounds, event_);
    for (int k = 0; k < kSoundVariants; ++k) {
      QComboBox* box = boxes_[static_cast<std::size_t>(k)];
      const std::string& name = names[static_cast<std::size_t>(k)];
      // Both an empty name and one made up only of dashes count as no sound. A stored line of 40
      // dashes would not match the 99 in the list, so the full dash line is looked up instead.
      const QString shown = Show(name.find_first_not_of('-') == std::string::npos ? SoundDashLine() : name);
      // MatchFixedString ignores letter case, so a stored CHEER.WAV selects cheer.wav in the list.
      int at = box->findText(shown, Qt::MatchFixedString);
      // A stored name with no file in the folder is added to the box, so it stays visible and
      // selected and no other file appears to be assigned. Such additions last until Activate
      // clears the boxes.
      if (at < 0) {
        box->addItem(shown);
        at = box->count() - 1;
      }
      box->setCurrentIndex(at);
    }
  }

  Program& p_;
  int event_ = 0;  // CustomSoundEvent
  QListWidget* events_ = nullptr;
  // The position in this array is the variant number, the same k that the box's handler passes to
  // ChooseSoundVariant.
  std::array<QComboBox*, kSoundVariants> boxes_{};
  QListWidget* sounds_ = nullptr;
  std::unique_ptr<MediaPort> media_;
};

}  // namespace

void OpenCustomSoundsWindow(Program& p, QWidget* parent) {
  // The window class has no meta-object of its own: it is found by its name.
  CustomSoundsWindow* window = nullptr;
  // With no parent there is nowhere to search, so each such call makes a new window. The cast
  // gives null if the dialog found under that name is of another class.
  if (parent != nullptr)
    window = dynamic_cast<CustomSoundsWindow*>(
        parent->findChild<QDialog*>(QStringLiteral("ZtSoundCustom"), Qt::FindDirectChildrenOnly));
  if (window == nullptr) window = new CustomSoundsWindow(p, parent);
  window->Activate();
  // Blocks until the dialog is hidden, because hiding a QDialog ends its exec loop.
  window->exec();
}

}  // namespace bb
