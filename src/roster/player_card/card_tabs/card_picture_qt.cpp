/*
 * Draws the card's photo, or a generic figure when no photo can be loaded, inside a coloured
 * frame, and runs the projection adjustment box. Build creates the widgets and has to come before
 * the display and click methods, which use them unchecked. DisplayPlayerImage then sets picture,
 * size and frame together for each player. An accepted adjustment goes back through the card,
 * which redraws the open tab from the changed numbers.
 */
#include "roster/player_card/card_tabs/card_picture_qt.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include "game/generic_figures_qt.h"
#include "game/wmf_image_qt.h"
#include "history/author_folder.h"
#include "platform/desktop/colour_qt.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "roster/player_card/card_header.h"
#include "roster/player_card/card_open.h"
#include "roster/player_card/photo_choice.h"
#include "roster/player_card/projection_adjust.h"
#include "roster/player_card_window_qt.h"

namespace bb {
namespace {

// A label that hides the frame it is on when clicked ("X").
class CloseMark : public QLabel {
 public:
  CloseMark(QWidget* frame) : QLabel("X", frame) { setCursor(Qt::PointingHandCursor); }

 protected:
  // Only hides the frame, so the percentage typed in it is still there when it is shown again.
  void mousePressEvent(QMouseEvent*) override { parentWidget()->hide(); }
};

// The style sheet selects by object name, so the frame must be named before this is called. With a
// border the colour goes into the outline and the inside stays transparent, which lets the picture
// show through; without one it fills the frame.
void Colour(QFrame* frame, std::int32_t colour, bool border) {
  const QString name = ToQColor(colour).name();
  frame->setStyleSheet(border ? QString("QFrame#%1 { border: 2px solid %2; background: transparent; }")
                                    .arg(frame->objectName(), name)
                              : QString("QFrame#%1 { background: %2; border: none; }").arg(frame->objectName(), name));
}

}  // namespace

QImage CardPhotoImage(const std::string& path) {
  QImage image = LoadPictureImage(path);
  if (image.isNull() || image.width() <= 0) return {};
  return image;
}

CardPicture::CardPicture(ZTPLAYER& card, Program& p) : QObject(&card), card_(card), p_(p) {}

void CardPicture::Build(QWidget* window, int x, int y, int lineLeft, int lineTop, int lineWidth) {
  PrepareGenericFigures();
  image_ = new QLabel(window);
  image_->setObjectName("PlayerImage");
  image_->setScaledContents(true);
  image_->setGeometry(x, y, kPhotoWidth, FigureHeight(kPhotoWidth));
  shape_ = new QFrame(window);
  shape_->setObjectName("PlayerPhotoShape");
  // The frame is raised above the picture, so without this it would take the mouse events meant
  // for what lies beneath.
  shape_->setAttribute(Qt::WA_TransparentForMouseEvents);
  line_ = new QFrame(window);
  line_->setObjectName("ThirdColorLine");
  line_->setGeometry(lineLeft, lineTop, lineWidth, 3);
  Colour(line_, 0, false);

  // The author's tool: a button outside the window that Alt+L still presses.
  altL_ = new QPushButton("A&L", window);
  altL_->setObjectName("AltLProjectionCommand");
  // Moved far outside the window and not hidden, so that it remains an active button whose click()
  // still works.
  altL_->setGeometry(-99999, -99999, 40, 20);
  altL_->setShortcut(QKeySequence());  // the window's shortcut below stands for its accelerator
  connect(altL_, &QPushButton::clicked, this, [this] { AltLClicked(); });
  // A button out of sight takes no key of its own everywhere: the window's Alt+L
  // presses it.
  auto* altL = new QShortcut(QKeySequence(QStringLiteral("Alt+L")), window);
  // Goes through the button's click and not straight to AltLClicked, so the key and a real press
  // share one path.
  connect(altL, &QShortcut::activated, altL_, &QPushButton::click);
  frame_ = new QGroupBox("Projection Adjustment", window);
  frame_->setObjectName("ProjectionAdjustmentFrame");
  frame_->setAutoFillBackground(true);
  frame_->setGeometry(x - 330, y, 320, 130);
  percent_ = new QLineEdit("10", frame_);
  percent_->setObjectName("ProjectionText");
  percent_->setGeometry(12, 26, 60, 24);
  auto* plus = new QPushButton("+", frame_);
  plus->setObjectName("ProjectionAdjustmentCommand(1)");
  plus->setGeometry(82, 24, 40, 28);
  auto* minus = new QPushButton("-", frame_);
  minus->setObjectName("ProjectionAdjustmentCommand(0)");
  minus->setGeometry(128, 24, 40, 28);
  auto* close = new CloseMark(frame_);
  close->setObjectName("Label2");
  close->setGeometry(296, 4, 16, 18);
  auto* note = new QLabel("Note: Very small changes may NOT change small stats.(Ex; 5 HRs plus 1% = 5 HRs)", frame_);
  note->setWordWrap(true);
  note->setGeometry(12, 60, 296, 60);
  connect(plus, &QPushButton::clicked, this, [this] { AdjustClicked(true); });
  connect(minus, &QPushButton::clicked, this, [this] { AdjustClicked(false); });
  frame_->hide();
}

void CardPicture::DisplayPlayerImage(int slot, int rosterIndex, int team) {
  // Numbers out of range leave the previous picture standing, and they must be stopped before they
  // index the player table.
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
  const PlayerRecord& r = p_.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  std::int32_t back = 0, fore = 0;
  CardAccent(p_, team, back, fore);
  // The bb:: is needed: inside the class the plain name would find this method and not the free
  // function that chooses the picture.
  const PlayerPicture picture = bb::DisplayPlayerImage(r, p_.settings->PlayerPhotoFolder, back);
  Colour(shape_, picture.frameColour, true);
  image_->hide();
  int height = FrameHeight(kPhotoWidth, p_.rules->PlayerPhotoAspect);
  QImage shown;
  // Cleared first, so that ShowsPhoto() is true only when the file really loaded, not merely when
  // one was chosen.
  showsPhoto_ = false;
  if (picture.photo) shown = CardPhotoImage(picture.photo->string());
  if (!shown.isNull()) {
    showsPhoto_ = true;
    // The width is fixed and the height follows the photo's own dimensions; CardPhotoImage has
    // already turned away images without width.
    height = PhotoHeight(kPhotoWidth, shown.width(), shown.height());
  } else {
    // Reached both when no photo was chosen and when the chosen file could not be read.
    shown = GenericFigure(GenericRoleName(picture.figure.role), picture.figure.mirrored);
    height = FigureHeight(kPhotoWidth);
  }
  image_->setPixmap(QPixmap::fromImage(shown));
  image_->resize(kPhotoWidth, height);
  // Taken after the resize, so the frame fits the new height. The label scales its contents, so
  // the pixmap fills the same area.
  shape_->setGeometry(image_->geometry());
  shape_->raise();
  image_->show();
}

void CardPicture::DisplayThirdColor(int team) { Colour(line_, bb::DisplayThirdColor(p_, team), false); }

void CardPicture::AltLClicked() {
  if (ProjectionFrameAllowed(p_, AuthorFolderPresent(p_), card_.RosterWindowShown())) {
    frame_->show();
    frame_->raise();
  }
}

void CardPicture::AdjustClicked(bool raise) {
  // The player comes from the working set's current slot and index at the time of the click, not
  // from the last DisplayPlayerImage call.
  const int slot = p_.working->TeamSlot, index = p_.working->RosterIndex;
  // A false result means there is nothing new to show, so the tabs are left as they are.
  if (!ProjectionAdjustmentClicked(p_, slot, index, percent_->text().toStdString(), raise)) return;
  // Only the tab in front is redrawn, and only if it is one of these three.
  switch (static_cast<CardTab>(card_.Tabs()->currentIndex())) {
    case CardTab::Batting: return card_.ShowBatting();
    case CardTab::Pitching: return card_.ShowPitching();
    case CardTab::Fielding: return card_.FillTab(CardTab::Fielding);
    default: return;
  }
}

}  // namespace bb
