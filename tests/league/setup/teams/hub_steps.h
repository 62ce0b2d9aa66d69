// Steps of a modal script through the roster hub: one of its menu items triggered
// once the hub is up, and the hub closed at the end.
#pragma once

#include <QAction>
#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include "league/setup/modal_script.h"

namespace bb {

// Triggers the hub's menu item `name` (which must be enabled).
inline ModalScript::Step HubItem(const char* name) {
  return [name](QWidget* modal) {
    if (modal == nullptr || modal->objectName() != "ZTRosters2023") return false;
    QAction* item = modal->findChild<QAction*>(name);
    if (item == nullptr) return false;
    EXPECT_TRUE(item->isEnabled()) << name;
    item->trigger();
    return true;
  };
}

// Closes the hub once it is on top again.
inline ModalScript::Step CloseHub() {
  return [](QWidget* modal) {
    if (modal == nullptr || modal->objectName() != "ZTRosters2023") return false;
    static_cast<QDialog*>(modal)->reject();
    return true;
  };
}

}  // namespace bb
