/*
 * Puts a tiled picture into a window's palette and later recognises it there: the texture brush
 * set by the first function is what the second looks for, so no separate flag is kept.
 */
#include "platform/widgets/background_picture_qt.h"

#include <QBrush>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "platform/desktop/colour_contrast.h"
#include "platform/desktop/colour_qt.h"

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

std::int32_t TextColourOnWindow(const QWidget& widget, std::int32_t fore) {
  const QWidget* window = widget.window();
  if (window != nullptr && window->palette().brush(QPalette::Window).style() == Qt::TexturePattern) return fore;
  // The contrast is measured against the widget's own palette, not the window's.
  return ReadableForeColour(RecordColour(widget.palette().color(QPalette::Window)), fore);
}

}  // namespace bb
