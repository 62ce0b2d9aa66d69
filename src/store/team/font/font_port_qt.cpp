/*
 * Asks Qt for the font by name and compares the family it resolved to, since QFont silently
 * substitutes missing families.
 */
#include "store/team/font/font_port_qt.h"

#include <QFont>
#include <QFontInfo>

#include "platform/text/text_encoding.h"

namespace bb {

bool QtFontPort::FontUsable(const std::string& name) const {
  if (name.empty()) return false;
  const QString wanted = QString::fromStdString(Cp1252ToUtf8(name));
  QFont font(wanted);
  return QFontInfo(font).family().compare(wanted, Qt::CaseInsensitive) == 0;
}

}  // namespace bb
