#include "platform/widgets/window_exit_qt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace bb {
namespace {

constexpr const char* kRouteName = "bbExitRoute";
constexpr const char* kOwnEscape = "bbOwnEscape";

// The window's exit command, kept as a child of the window.
class ExitRoute : public QObject {
 public:
  ExitRoute(QWidget& window, std::function<void()> exit, std::function<bool()> enabled)
      : QObject(&window), exit_(std::move(exit)), enabled_(std::move(enabled)) {
    setObjectName(kRouteName);
  }
  bool Enabled() const { return !enabled_ || enabled_(); }
  // Runs the command; a close it asks for on the way is let through.
  void Run() {
    running_ = true;
    QPointer<ExitRoute> alive(this);
    exit_();
    if (alive) running_ = false;
  }
  bool Running() const { return running_; }

 private:
  std::function<void()> exit_;
  std::function<bool()> enabled_;
  bool running_ = false;
};

ExitRoute* RouteOf(QObject* window) { return window->findChild<ExitRoute*>(kRouteName, Qt::FindDirectChildrenOnly); }

bool RuledWindow(const QWidget& w) {
  if (!w.isWindow() || w.property(kOwnEscape).toBool()) return false;
  const Qt::WindowType type = w.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

class ExitRule : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::Close) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || !RuledWindow(*w)) return false;
    if (type == QEvent::Close) return CloseBox(*w, *event);
    // Only a press that no control of the window took (an open list, an editor in a
    // grid, a field that clears itself) reaches the window itself.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    ExitRoute* route = RouteOf(w);
    if (route == nullptr) {
      w->close();
    } else if (route->Enabled()) {
      route->Run();
    } else {
      QApplication::beep();
    }
    return true;
  }

 private:
  // Only the close box comes from the window system; a close the program asks for (a
  // dialog's accept or reject, the exit command itself) goes through as asked. At the
  // close box the window's own exit decides whether and how it goes.
  static bool CloseBox(QWidget& w, QEvent& event) {
    if (!event.spontaneous()) return false;
    ExitRoute* route = RouteOf(&w);
    if (route == nullptr || route->Running()) return false;
    event.ignore();
    if (route->Enabled()) route->Run();
    else QApplication::beep();
    return true;
  }
};

}  // namespace

void InstallExitRule(QApplication& app) {
  if (app.findChild<ExitRule*>("bbExitRule", Qt::FindDirectChildrenOnly) != nullptr) return;
  auto* rule = new ExitRule(&app);
  rule->setObjectName("bbExitRule");
  app.installEventFilter(rule);
}

void ExitsBy(QWidget& window, std::function<void()> exit, std::function<bool()> enabled) {
  delete RouteOf(&window);
  new ExitRoute(window, std::move(exit), std::move(enabled));
}

void ExitsBy(QWidget& window, QAbstractButton& exit) {
  QPointer<QAbstractButton> button(&exit);
  ExitsBy(
      window, [button] { if (button) button->click(); },
      [button] { return button && button->isEnabled(); });
}

void ExitsBy(QWidget& window, QAction& exit) {
  QPointer<QAction> action(&exit);
  ExitsBy(
      window, [action] { if (action) action->trigger(); },
      [action] { return action && action->isEnabled(); });
}

void KeepsOwnEscape(QWidget& window) { window.setProperty(kOwnEscape, true); }

}  // namespace bb
