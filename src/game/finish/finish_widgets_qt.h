// Small pieces the windows after a game share: record text shown in a widget, and a
// named button that does not take Enter for itself.
#pragma once

#include <string>

#include <QPushButton>
#include <QString>

#include "platform/text/text_encoding.h"

namespace bb::finish_qt {

inline QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

inline QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace bb::finish_qt
