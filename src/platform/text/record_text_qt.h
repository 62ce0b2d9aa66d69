// Record text (8-bit Windows-1252, as every league file and catalogue holds it) as a
// window shows and takes it: decoded once where a window reads it from the engine,
// and encoded back where a typed text goes into a record.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "platform/text/text_encoding.h"

namespace bb {

inline QString RecordTextQt(std::string_view cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
inline std::string RecordTextOf(const QString& shown) { return Utf8ToCp1252(shown.toStdString()); }

}  // namespace bb
