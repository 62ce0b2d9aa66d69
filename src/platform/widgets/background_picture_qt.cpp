#include "platform/widgets/background_picture_qt.h"

#include <QBrush>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace bb {

bool SetBackgroundPicture(QWidget& window, const std::filesystem::path& file) {
  if (file.empty()) return false;
  const QPixmap texture(QString::fromStdString(file.string()));
  if (texture.isNull()) return false;
  QPalette pal = window.palette();
  pal.setBrush(QPalette::Window, QBrush(texture));
  window.setPalette(pal);
  window.setAutoFillBackground(true);
  return true;
}

}  // namespace bb
