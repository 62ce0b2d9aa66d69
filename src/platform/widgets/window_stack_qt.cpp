#include "platform/widgets/window_stack_qt.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace bb {
namespace {

constexpr const char* kStackName = "bbWindowStack";

bool StackedKind(const QWidget& w) {
  if (!w.isWindow()) return false;
  const Qt::WindowType type = w.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

// The windows in the order they last came to the front, the latest last. It is the
// window system's order as the program saw it, not league state: it belongs to the
// application object, which owns it.
class WindowStack : public QObject {
 public:
  explicit WindowStack(QObject* parent) : QObject(parent) { setObjectName(kStackName); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::WindowActivate) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || !StackedKind(*w)) return false;
    Forget(w);
    order_.emplace_back(w);
    return false;
  }

  QWidget* Front() {
    Forget(nullptr);
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
      QWidget* w = it->data();
      if (w->isVisible() && !w->isMinimized()) return w;
    }
    return nullptr;
  }

 private:
  // Drops `w` and every window that is gone.
  void Forget(const QWidget* w) {
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [w](const QPointer<QWidget>& q) { return q.isNull() || q.data() == w; }),
                 order_.end());
  }
  std::vector<QPointer<QWidget>> order_;
};

}  // namespace

void InstallWindowStack(QApplication& app) {
  if (app.findChild<WindowStack*>(kStackName, Qt::FindDirectChildrenOnly) != nullptr) return;
  app.installEventFilter(new WindowStack(&app));
}

QWidget* FrontWindow(QWidget* fallback) {
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible()) return modal;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  WindowStack* stack = app != nullptr ? app->findChild<WindowStack*>(kStackName, Qt::FindDirectChildrenOnly) : nullptr;
  if (stack != nullptr) {
    if (QWidget* front = stack->Front()) return front;
  }
  if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible()) return active;
  return fallback;
}

}  // namespace bb
