#include "app/window_fit_qt.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "platform/widgets/window_exit_qt.h"
#include "platform/widgets/window_stack_qt.h"

namespace bb {

// The first-show growth; a window Qt is yet to place is only resized.
void GrowToContent(QWidget& window, bool placedLater);

namespace {

// The frame a window manager puts around a window, before the window has one to
// measure: a title bar and thin borders.
constexpr int kAssumedTitle = 32, kAssumedBorder = 4;
// How long a window manager may take to frame and place a new window.
constexpr int kFramedAfterMs = 300;
// The icon, the three buttons and the margins of a title bar.
constexpr int kTitleBarControls = 100;

bool FittedKind(const QWidget& w) {
  if (!w.isWindow()) return false;
  const Qt::WindowType type = w.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

// A message box sizes itself to its text as it is shown, and again whenever its
// layout changes, which can leave its title cut short in the title bar. An empty
// item as wide as the title needs, across the foot of its layout, makes its own
// sizing come out wide enough (as far as the free area allows); Qt then centres it.
constexpr const char* kTitleRoomProperty = "bbTitleRoom";

void WidenToTitle(QWidget& window) {
  auto* box = qobject_cast<QMessageBox*>(&window);
  auto* grid = box != nullptr ? qobject_cast<QGridLayout*>(box->layout()) : nullptr;
  if (grid == nullptr || box->property(kTitleRoomProperty).toBool()) return;
  box->setProperty(kTitleRoomProperty, true);
  QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  const int most = screen != nullptr ? screen->availableGeometry().width() - 2 * kAssumedBorder : TitleWidth(window);
  const QMargins margins = grid->contentsMargins();
  const int room = std::min(TitleWidth(window), most) - margins.left() - margins.right();
  if (room <= 0) return;
  grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                std::max(1, grid->columnCount()));
}

class WindowFitter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || !FittedKind(*w)) return false;
    // A dialog Qt places itself (over its parent) as it is shown, after this: it is
    // only sized now, and placed inside the screen once it stands where Qt put it.
    const bool placedByQt = qobject_cast<QDialog*>(w) != nullptr && !w->testAttribute(Qt::WA_Moved);
    WidenToTitle(*w);
    GrowToContent(*w, placedByQt);
    FitToScreen(*w, !placedByQt);
    // In front once the window system has it. Its frame is known only once a window
    // manager has put one around it (and placed it as it likes): the fit is made again
    // then, with the real frame, so a title bar never pushes the window past the edge.
    QPointer<QWidget> shown(w);
    QTimer::singleShot(0, w, [shown] {
      if (!shown || !shown->isVisible()) return;
      FitToScreen(*shown);
      shown->raise();
      shown->activateWindow();
    });
    QTimer::singleShot(kFramedAfterMs, w, [shown] {
      if (shown && shown->isVisible()) FitToScreen(*shown);
    });
    return false;
  }
};

}  // namespace

namespace {

// The free area of the window's screen and the room a window has in it, less its
// frame (or the frame a window manager will likely put around it).
bool RoomOf(const QWidget& window, QRect& area, QSize& room, int& frameW, int& frameH) {
  QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  area = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  frameW = frame.width() - inner.width();
  frameH = frame.height() - inner.height();
  // Before the window manager has framed the window (it is being shown) its frame is
  // not known yet; a framed window will have one.
  if (frameW <= 0 && frameH <= 0 && !window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
    frameW = 2 * kAssumedBorder;
    frameH = kAssumedTitle + kAssumedBorder;
  }
  room = QSize(std::max(1, area.width() - frameW), std::max(1, area.height() - frameH));
  return true;
}

constexpr const char* kGrownProperty = "bbGrownToContent";

}  // namespace

int TitleWidth(const QWidget& window) {
  QFont bold = window.font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kTitleBarControls;
}

void GrowToContentOnFirstShow(QWidget& window) { GrowToContent(window, false); }

void GrowToContent(QWidget& window, bool placedLater) {
  if (window.property(kGrownProperty).toBool()) return;
  window.setProperty(kGrownProperty, true);
  // A message box sizes itself as it is shown (its text wrapped to a readable width);
  // grown first to the width of its text on one line, it would shrink again from the
  // left edge of the grown box instead of about the centre of its window.
  if (qobject_cast<QMessageBox*>(&window) != nullptr) return;
  // Qt clears this after sizing a window itself; it stays set when the program did.
  if (window.testAttribute(Qt::WA_Resized) || window.layout() == nullptr) return;
  QRect area;
  QSize room;
  int frameW = 0, frameH = 0;
  if (!RoomOf(window, area, room, frameW, frameH)) return;
  const QSize wanted = window.size().expandedTo(window.sizeHint()).boundedTo(room).boundedTo(window.maximumSize());
  if (wanted == window.size()) return;
  // A dialog not yet placed is placed by Qt about its parent once it has this size.
  if (placedLater) {
    window.resize(wanted);
    return;
  }
  // Grown about its centre, where Qt placed it (over its parent, or mid-screen).
  const QPoint centre = window.geometry().center();
  window.resize(wanted);
  window.move(window.pos() + centre - window.geometry().center());
}

bool FitToScreen(QWidget& window, bool place) {
  QRect area;
  QSize room;
  int frameW = 0, frameH = 0;
  if (!RoomOf(window, area, room, frameW, frameH)) return true;
  QRect frame;
  const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
  QSize size = window.size();
  if (size.width() > room.width() || size.height() > room.height()) {
    size = size.boundedTo(room).expandedTo(window.minimumSize());
    window.resize(size);
  }
  if (!place) return minimum.width() <= room.width() && minimum.height() <= room.height();
  // The frame inside the free area, where it fits.
  frame = QRect(window.pos(), QSize(size.width() + frameW, size.height() + frameH));
  QPoint at = frame.topLeft();
  if (frame.right() > area.right()) at.setX(area.right() - frame.width() + 1);
  if (frame.bottom() > area.bottom()) at.setY(area.bottom() - frame.height() + 1);
  at.setX(std::max(at.x(), area.left()));
  at.setY(std::max(at.y(), area.top()));
  if (at != frame.topLeft()) window.move(at);
  return minimum.width() <= room.width() && minimum.height() <= room.height();
}

void InstallWindowFitter(QApplication& app) {
  app.installEventFilter(new WindowFitter(&app));
  InstallWindowStack(app);
  InstallExitRule(app);
}

}  // namespace bb
