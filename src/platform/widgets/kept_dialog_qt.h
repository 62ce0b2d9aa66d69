// A modal window kept by the window it was first opened over and hidden between
// showings, so its lists and grid show what they showed when it was left; opened
// without such an owner, it is made for that one showing.
#pragma once

#include <QWidget>

#include <memory>

namespace bb {

// Shows the owner's window named `name` modally, made by `make(owner)` when the owner
// has none yet or `reusable` refuses the one it has.
template <class W, class Make, class Reuse>
void ExecKeptDialog(QWidget* parent, const char* name, Make make, Reuse reusable) {
  QWidget* owner = parent != nullptr ? parent->window() : nullptr;
  if (owner == nullptr) {
    std::unique_ptr<W> once(make(nullptr));
    once->exec();
    return;
  }
  W* window = owner->findChild<W*>(name, Qt::FindDirectChildrenOnly);
  if (window != nullptr && !reusable(*window)) {
    delete window;
    window = nullptr;
  }
  if (window == nullptr) window = make(owner);
  window->exec();
}

template <class W, class Make>
void ExecKeptDialog(QWidget* parent, const char* name, Make make) {
  ExecKeptDialog<W>(parent, name, make, [](const W&) { return true; });
}

}  // namespace bb
