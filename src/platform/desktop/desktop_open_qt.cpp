#include "platform/desktop/desktop_open_qt.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace bb {
namespace {

// The desktop's registered program for a MIME type ("text/plain",
// "x-scheme-handler/https"), as the desktop's own query tells it; empty for none.
// Without the query tool the desktop's opener is left to decide.
bool HasRegisteredHandler(const QString& mimeType) {
  const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (query.isEmpty()) return true;
  QProcess process;
  process.start(query, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(1000);
    return true;
  }
  return process.exitCode() == 0 && !process.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool OpenWithDesktop(const QUrl& url) {
  if (!url.isValid()) return false;
  // Without the desktop's opener nothing could show it (Qt's own attempt would fail
  // the same way, after looking for other desktops' openers).
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) return QDesktopServices::openUrl(url);
  const QString type = url.isLocalFile() ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                                         : QStringLiteral("x-scheme-handler/") + url.scheme();
  if (!HasRegisteredHandler(type)) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace bb
