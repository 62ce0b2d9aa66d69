/*
 * Shows the layout editor's state as draggable labels over a park picture and passes clicks, drops
 * and list choices back to it. Positions belong to LayoutEditor in twips; the window converts to
 * pixels for display, and after each editor call Show or DropMarker redraws from the editor's
 * values. showEvent activates the editor on every opening, which suits a window that is hidden and
 * reused. The showing_ flag marks the times when the widgets are being filled by code, so that
 * their signals are not taken for a person's choice.
 */
#include "media/park_layout_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/window_exit_qt.h"
#include "program/program.h"
#include "store/catalog/default_park_layout.h"

namespace bb {

namespace {

// The picture is thus 11700 by 7800 twips, the size given to the editor, and one stored percent is
// 7.8 pixels across and 5.2 down.
constexpr int kTwipsPerPixel = 15;
constexpr int kImageWidth = 780;
constexpr int kImageHeight = 520;

QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// The park picture, scaled to the view; a park without a picture file shows the
// field the built-in layout is made for.
class ParkImageView : public QWidget {
 public:
  explicit ParkImageView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ParkImage"));
    setFixedSize(kImageWidth, kImageHeight);
  }
  // False when the file could not be read (the picture shown stays).
  bool Load(const QString& path) {
    // Loaded into a local first, because a failed QPixmap load leaves the pixmap null and would
    // wipe the picture being shown.
    QPixmap picture;
    if (path.isEmpty() || !picture.load(path)) return false;
    picture_ = picture;
    update();
    return true;
  }
  bool HasPicture() const { return !picture_.isNull(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (!picture_.isNull()) {
      // Stretched to the whole view whatever its proportions, so marker percentages apply to the
      // full picture.
      painter.drawPixmap(rect(), picture_);
      return;
    }
    const DefaultFieldPoints& d = DefaultFieldLayoutPoints();
    // Percentages become pixels of this view: 50 is x = 390 and y = 260.
    auto x = [&](double pct) { return pct / 100.0 * width(); };
    auto y = [&](double pct) { return pct / 100.0 * height(); };
    painter.fillRect(rect(), QColor(0x70, 0x70, 0x70));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x14, 0x4A, 0x1E));
    // Painted from back to front: the wall, the grass over it, the diamond, then the bases. A
    // change of order would hide the smaller shapes.
    painter.drawEllipse(QPointF(x(d.fieldCentre.left), y(d.fieldCentre.top)), x(d.wallRadiusX), y(d.wallRadiusY));
    painter.setBrush(QColor(0x22, 0x8B, 0x2E));
    painter.drawEllipse(QPointF(x(d.fieldCentre.left), y(d.fieldCentre.top)), x(d.grassRadiusX), y(d.grassRadiusY));
    painter.setBrush(QColor(0xC0, 0x8F, 0x4F));
    QPolygonF diamond;
    diamond << QPointF(x(d.homePlate.left), y(d.homePlate.top)) << QPointF(x(d.base[1].left), y(d.base[1].top))
            << QPointF(x(d.base[2].left), y(d.base[2].top)) << QPointF(x(d.base[3].left), y(d.base[3].top));
    painter.drawPolygon(diamond);
    painter.setBrush(Qt::white);
    // base is used from index 1. Taking off 4 centres each 8-pixel square on its point.
    for (int b = 1; b <= 3; ++b) painter.drawRect(QRectF(x(d.base[static_cast<std::size_t>(b)].left) - 4, y(d.base[static_cast<std::size_t>(b)].top) - 4, 8, 8));
  }

 private:
  QPixmap picture_;
};

ParkLayoutWindow::ParkLayoutWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p), editor_(p) {
  setObjectName(QStringLiteral("ZTPARKALLIGN"));
  setModal(true);
  image_ = new ParkImageView(this);
  // Must precede the first Activate: the editor starts with a size of 1 by 1, which would put the
  // markers in the corner.
  editor_.SetPictureSize(kImageWidth * kTwipsPerPixel, kImageHeight * kTwipsPerPixel);
  const auto& info = LayoutMarkers();
  for (int m = 0; m < kLayoutMarkerCount; ++m) {
    const LayoutMarkerInfo& marker = info[static_cast<std::size_t>(m)];
    // A child of the picture, not of the dialog, so its position counts from the picture's
    // top-left corner just as the editor's twips do.
    auto* label = new QLabel(Text(marker.caption), image_);
    // Index 0 marks a label that stands alone and gets no number: "Dlab3", but "GrandStandLF".
    label->setObjectName(QString::fromLatin1(marker.control) + (marker.index > 0 ? QString::number(marker.index) : QString()));
    if (!marker.tip.empty()) label->setToolTip(Text(marker.tip));
    const bool scoreboard = m == kScoreboardMarker;
    label->setStyleSheet(scoreboard ? QStringLiteral("background:#202020; color:#FFD700; border:1px solid #FFD700; padding:2px;")
                                    : QStringLiteral("background:#FFFFE0; color:black; border:1px solid black; padding:0 2px;"));
    QFont f = label->font();
    f.setPointSize(8);
    f.setBold(true);
    label->setFont(f);
    // Sizes the label to its text; ResetScoreboard later needs the real width for centring.
    label->adjustSize();
    // The fielders' labels share the first one's width and a height of 304 twips.
    if (m >= 10 && m < 19) label->setFixedSize(26, 304 / kTwipsPerPixel);
    label->setCursor(Qt::OpenHandCursor);
    // Sends the label's mouse events to eventFilter below, where dragging is handled.
    label->installEventFilter(this);
    markers_[static_cast<std::size_t>(m)] = label;
  }

  files_ = new QListWidget(this);
  files_->setObjectName(QStringLiteral("ImageFile"));
  files_->setMinimumWidth(240);
  auto* frame = new QGroupBox(QStringLiteral("Adjustments To Game Preferences"), this);
  auto* grid = new QGridLayout(frame);
  // Names, captions and combo boxes follow the order of LayoutSizeList, because i is cast to that
  // type when a choice is passed on.
  static const char* kNames[4] = {"PlayByPlayBoxSizeList", "PlayingFieldPlayerPhotoSizeList",
                                  "MainBatterAndPitcherPhotoList", "BatterPitcherSizeList"};
  static const char* kCaptions[4] = {"Play-By-Play Box(Full Screen)", "Playing Field Player Photo",
                                     "Main Batter and Pitcher Photo", "Batter/Pitcher Stat Displays"};
  for (int i = 0; i < 4; ++i) {
    auto* list = new QComboBox(frame);
    list->setObjectName(QString::fromLatin1(kNames[i]));
    for (const char* word : LayoutSizeWords()) list->addItem(QString::fromLatin1(word));
    grid->addWidget(new QLabel(QString::fromLatin1(kCaptions[i]), frame), i, 0);
    grid->addWidget(list, i, 1);
    // Connected after the words are added: the first item put into an empty combo box selects
    // itself and would be reported as a choice.
    connect(list, &QComboBox::currentIndexChanged, this, [this, i](int index) {
      if (!showing_) editor_.ChooseSize(static_cast<LayoutSizeList>(i), index);
    });
    sizes_[static_cast<std::size_t>(i)] = list;
  }
  resetLabels_ = Button("ResetLabelsCommand", "Reset Labels", this);
  resetScoreboard_ = Button("ResetScoreboardCommand", "Reset Scoreboard", this);
  save_ = Button("SaveCommand", "&Save", this);
  cancel_ = Button("Command1", "&Cancel", this);

  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(QStringLiteral("Park Pictures"), this));
  side->addWidget(files_, 1);
  side->addWidget(frame);
  auto* resets = new QHBoxLayout;
  resets->addWidget(resetLabels_);
  resets->addWidget(resetScoreboard_);
  side->addLayout(resets);
  auto* closing = new QHBoxLayout;
  closing->addStretch();
  closing->addWidget(save_);
  closing->addWidget(cancel_);
  side->addLayout(closing);
  auto* left = new QVBoxLayout;
  left->addWidget(image_);
  left->addWidget(new QLabel(QStringLiteral("Drag each label to its place on the park picture, then Save."), this));
  left->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(side);

  // itemClicked comes from a real click, so setCurrentRow in Show cannot set off another
  // SelectPicture and its save.
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (showing_ || item == nullptr) return;
    editor_.SelectPicture(files_->row(item));
    Show();
  });
  connect(resetLabels_, &QPushButton::clicked, this, [this] {
    editor_.ResetLabels();
    Show();
  });
  connect(resetScoreboard_, &QPushButton::clicked, this, [this] {
    // The editor works in twips, so a label 90 pixels wide is passed as 1350.
    editor_.ResetScoreboard(MarkerLabel(kScoreboardMarker)->width() * kTwipsPerPixel);
    Show();
  });
  connect(save_, &QPushButton::clicked, this, [this] {
    editor_.Save();
    // hide() sends no close event, which closeEvent would refuse; accept() then sets the result
    // for exec().
    hide();
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    hide();
    reject();
  });
  // Escape and the close box leave by "&Cancel", as every window of the program does.
  ExitsBy(*this, *cancel_);
}

QWidget* ParkLayoutWindow::ParkImage() const { return image_; }

void ParkLayoutWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  showing_ = true;
  editor_.Activate();
  // Refilled on each opening, since Activate has just read the picture folder again and files may
  // have come or gone.
  files_->clear();
  for (const std::string& name : editor_.Pictures()) files_->addItem(Text(name));
  files_->setEnabled(editor_.PictureListEnabled());
  showing_ = false;
  // Called after the list is filled, because it selects a row in it.
  Show();
}

void ParkLayoutWindow::closeEvent(QCloseEvent* event) {
  // Refuses a plain close with a beep; Save and Cancel hide the window themselves.
  event->ignore();
  p_.Prompt().Beep();
}

void ParkLayoutWindow::ShowPicture() {
  const std::filesystem::path path = editor_.PicturePath();
  image_->Load(path.empty() ? QString() : QString::fromStdString(path.string()));
}

void ParkLayoutWindow::Show() {
  // Setting the combo boxes below emits currentIndexChanged, and the flag keeps those values from
  // being sent back to the editor.
  showing_ = true;
  // The caption is the picture being laid out; a park without a picture leaves the
  // window its own name rather than none.
  const std::string picture = editor_.EditedPictureName();
  setWindowTitle(Trim(picture).empty() ? QStringLiteral("Park Layouts") : Text(picture));
  ShowPicture();
  if (editor_.SelectedPicture() >= 0 && editor_.SelectedPicture() < files_->count())
    files_->setCurrentRow(editor_.SelectedPicture());
  for (int m = 0; m < kLayoutMarkerCount; ++m) {
    const TwipPoint& at = editor_.Marker(m);
    // Whole pixels: 1053 twips is 70.2 and lands on 70. The editor keeps the exact twips, so
    // redrawing adds no drift.
    MarkerLabel(m)->move(at.left / kTwipsPerPixel, at.top / kTwipsPerPixel);
    // Raised in marker order, so where labels overlap the later one lies on top, with the
    // scoreboard above the rest.
    MarkerLabel(m)->raise();
  }
  for (int i = 0; i < 4; ++i) sizes_[static_cast<std::size_t>(i)]->setCurrentIndex(editor_.SizeChoice(static_cast<LayoutSizeList>(i)));
  showing_ = false;
}

// Also tells eventFilter whether an object is a marker at all: -1 for anything else.
int ParkLayoutWindow::MarkerOf(QObject* label) const {
  for (int m = 0; m < kLayoutMarkerCount; ++m)
    if (markers_[static_cast<std::size_t>(m)] == label) return m;
  return -1;
}

void ParkLayoutWindow::DropMarker(int m, QPoint pixel) {
  editor_.Drop(m, pixel.x() * kTwipsPerPixel, pixel.y() * kTwipsPerPixel);
  // Read back because Drop adjusts the height: pixel (200, 300) becomes 4500 twips down, is kept
  // as 4790 for a fielder, and the label ends at (200, 319).
  const TwipPoint& at = editor_.Marker(m);
  MarkerLabel(m)->move(at.left / kTwipsPerPixel, at.top / kTwipsPerPixel);
}

// Runs a drag from press to release, with dragged_ naming the one marker in motion. Returning true
// keeps the event from the label; false lets it through.
bool ParkLayoutWindow::eventFilter(QObject* watched, QEvent* event) {
  const int m = MarkerOf(watched);
  if (m < 0) return QDialog::eventFilter(watched, event);
  auto* label = MarkerLabel(m);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (e->button() != Qt::LeftButton) return false;
      dragged_ = m;
      // Remembered so that a release outside the picture can put the label back.
      grab_ = label->pos();
      label->setCursor(Qt::ClosedHandCursor);
      label->raise();
      return true;
    }
    case QEvent::MouseMove: {
      if (dragged_ != m) return false;
      auto* e = static_cast<QMouseEvent*>(event);
      // Taken from the global position because the event's own coordinates count from the label,
      // which moves with each step. The label's top-left corner follows the pointer.
      label->move(image_->mapFromGlobal(e->globalPosition().toPoint()));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (dragged_ != m) return false;
      auto* e = static_cast<QMouseEvent*>(event);
      // Ended before the drop is worked out, so later moves over this label are ignored whichever
      // way it goes.
      dragged_ = -1;
      label->setCursor(Qt::OpenHandCursor);
      const QPoint at = image_->mapFromGlobal(e->globalPosition().toPoint());
      // Let go outside the picture, the drag ends where it began.
      if (image_->rect().contains(at)) DropMarker(m, at);
      else label->move(grab_);
      return true;
    }
    default: return false;
  }
}

void OpenParkLayoutWindow(Program& p, QWidget* parent) {
  // Reuses the window already made for this parent; exec() shows it again, and showEvent brings it
  // up to date.
  auto* window = parent != nullptr ? parent->findChild<ParkLayoutWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (window == nullptr) window = new ParkLayoutWindow(p, parent);
  window->exec();
}

}  // namespace bb
