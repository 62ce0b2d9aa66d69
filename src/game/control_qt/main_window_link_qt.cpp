/*
 * Walks up from the given widget through its parents, then tries the application's top-level
 * windows, for a main window serving the program.
 */
#include "game/control_qt/main_window_link_qt.h"

#include <QApplication>
#include <QWidget>

namespace bb {
namespace {

MainWindowLink* ServingMainWindow(const Program& p, const QWidget* w) {
  // Link() is not const, hence the const_cast; a null widget simply fails the cast.
  auto* main = dynamic_cast<MainWindowLink*>(const_cast<QWidget*>(w));
  return main != nullptr && main->Serves(p) ? main : nullptr;
}

}  // namespace

LinkDisplay* MainWindowLinkOf(const Program& p, const QWidget* from) {
  for (const QWidget* w = from; w != nullptr; w = w->parentWidget()) {
    if (MainWindowLink* main = ServingMainWindow(p, w)) return &main->Link();
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (MainWindowLink* main = ServingMainWindow(p, w)) return &main->Link();
  }
  return nullptr;
}

}  // namespace bb
