/*
 * Walks up from a widget through its parents, then scans the application's top-level windows, and
 * takes the first main window whose Program is the very same object, compared by address.
 */
#include "app/main_window_link_qt.h"

#include <QApplication>
#include <QWidget>

#include "app/main_window.h"

namespace bb {

LinkDisplay* MainWindowLinkOf(const Program& p, const QWidget* from) {
  for (const QWidget* w = from; w != nullptr; w = w->parentWidget()) {
    if (auto* main = qobject_cast<MainWindow*>(const_cast<QWidget*>(w)); main != nullptr && main->Serves(p))
      return &main->Link();
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<MainWindow*>(w); main != nullptr && main->Serves(p)) return &main->Link();
  }
  return nullptr;
}

}  // namespace bb
