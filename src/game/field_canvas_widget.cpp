/*
 * Paints a display list and reports the mouse back in the list's own units. Painting runs from
 * paintEvent or Render through Paint, which takes the items in paint order, to PaintItem, which
 * turns an item's twips into pixels and draws it by kind. Mouse events go the other way: pixels
 * become twips, the model finds the item, and the callbacks that are set get called. The model is
 * held by reference and must outlive the widget, which tells it the canvas size on a resize.
 * FontOf serves both the drawing and QtTextMeasure, so text is measured in the font it is drawn
 * in.
 */
#include "game/field_canvas_widget.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QToolTip>

#include "game/generic_figures_qt.h"
#include "game/wmf_image_qt.h"
#include "platform/desktop/colour_qt.h"
#include "platform/text/text_encoding.h"

namespace bb {
namespace {

// Each edge rounded on its own, so that items that meet in twips meet on screen
// (rounding a height apart from its top leaves a pixel's gap now and then).
QRect PixelRect(const TwipRect& r) {
  const int left = TwipsToPixels(r.left), top = TwipsToPixels(r.top);
  return QRect(left, top, TwipsToPixels(r.Right()) - left, TwipsToPixels(r.Bottom()) - top);
}

// A carriage return in a caption starts a new line.
QString ScreenText(const std::string& text) {
  QString s = QString::fromStdString(Cp1252ToUtf8(text));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

// Captions start at the top of their rectangle whatever the horizontal alignment.
int AlignOf(TextAlign a) {
  switch (a) {
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignTop;
    case TextAlign::Center: return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlign::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

void DrawShape(QPainter& g, const QRect& r, ShapeStyle style) {
  switch (style) {
    case ShapeStyle::Rectangle: g.drawRect(r); break;
    // The corner radii are an eighth of the sides, so an 80 by 40 rectangle gets radii of 10 and
    // 5.
    case ShapeStyle::RoundedRectangle: g.drawRoundedRect(r, r.width() / 8.0, r.height() / 8.0); break;
    case ShapeStyle::Oval: g.drawEllipse(r); break;
    case ShapeStyle::Circle: {
      // The widest circle that fits, centred: a 40 by 30 rectangle gets one 30 across.
      int d = std::min(r.width(), r.height());
      g.drawEllipse(QRect(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
      break;
    }
  }
}

}  // namespace

QFont FontOf(const FontSpec& spec) {
  QFont font(QString::fromStdString(spec.family));
  // Tables of fixed-width pieces need a fixed-pitch face whatever is installed.
  if (spec.family.rfind("Courier", 0) == 0) font.setStyleHint(QFont::TypeWriter);
  // A size of 0 or less falls back to 8 points, since Qt does not accept such sizes.
  font.setPointSizeF(spec.points > 0 ? spec.points : 8);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  return font;
}

FieldCanvasWidget::FieldCanvasWidget(DisplayList& model, QWidget* parent) : QWidget(parent), model_(model) {
  setMouseTracking(true);
  // The right button is answered by the press itself (a player's card, a menu of the
  // bar), never by a second context menu.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// The item belongs to the model, so the pointer should not be kept once the list may change.
const DisplayItem* FieldCanvasWidget::ItemAt(QPoint pixel) const {
  return model_.HitTest(PixelsToTwips(pixel.x()), PixelsToTwips(pixel.y()));
}

QImage FieldCanvasWidget::Render() const {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(palette().color(QPalette::Window));
  QPainter g(&image);
  Paint(g);
  return image;
}

void FieldCanvasWidget::paintEvent(QPaintEvent*) {
  QPainter g(this);
  Paint(g);
}

void FieldCanvasWidget::Paint(QPainter& g) const {
  g.setRenderHint(QPainter::Antialiasing);
  for (const DisplayItem* item : model_.PaintOrder()) {
    if (item->kind != ItemKind::Control && model_.Shown(*item)) PaintItem(g, *item);
  }
}

const QImage& FieldCanvasWidget::FileImage(const std::string& file) const {
  // A file is loaded once and its image kept for the widget's life, a null image included, so a
  // picture that could not be read is not tried again on each repaint. files_ is mutable because
  // painting is const.
  auto it = files_.find(file);
  if (it == files_.end()) {
    it = files_.emplace(file, LoadPictureImage(file)).first;
  }
  return it->second;
}

void FieldCanvasWidget::PaintItem(QPainter& g, const DisplayItem& item) const {
  QRect r = PixelRect(model_.AbsoluteRect(item));
  // The restore at the end undoes the clip, pen, brush and font, so one item's settings do not
  // reach the next.
  g.save();
  // What lies in a container shows only inside it.
  if (!item.parent.name.empty()) {
    // model_ is a non-const reference even in a const method; the const alias makes Find the one
    // for a const list.
    const DisplayList& model = model_;
    // Clipping uses the direct container. An item whose container is not in the list is drawn
    // unclipped.
    if (const DisplayItem* parent = model.Find(item.parent.name, item.parent.index)) {
      g.setClipRect(PixelRect(model_.AbsoluteRect(*parent)), Qt::IntersectClip);
    }
  }
  switch (item.kind) {
    case ItemKind::Shape: {
      g.setPen(item.borderWidth > 0 ? QPen(ToQColor(item.borderColor), item.borderWidth) : QPen(Qt::NoPen));
      g.setBrush(item.filled ? QBrush(ToQColor(item.backColor)) : QBrush(Qt::NoBrush));
      DrawShape(g, r, item.shape);
      break;
    }
    case ItemKind::Line:
      // A line with a border width of 0 is still drawn, one pixel wide.
      g.setPen(QPen(ToQColor(item.foreColor), std::max(1, item.borderWidth)));
      g.drawLine(r.topLeft(), r.bottomRight());
      break;
    case ItemKind::Picture: {
      const QImage* image = nullptr;
      // GenericFigure takes the mirroring as an argument, so only a file's image is flipped below;
      // flipping a generic figure again would undo it.
      if (item.picture.kind == PictureSource::Kind::File) image = &FileImage(item.picture.file);
      else if (item.picture.kind == PictureSource::Kind::Generic) image = &GenericFigure(item.picture.generic, item.picture.mirrored);
      // A picture that could not be loaded leaves its area unpainted, but its border is still
      // drawn.
      if (image != nullptr && !image->isNull()) {
        QImage shown = item.picture.kind == PictureSource::Kind::File && item.picture.mirrored ? image->mirrored(true, false) : *image;
        g.drawImage(r, shown);
      }
      if (item.borderWidth > 0) {
        g.setPen(QPen(ToQColor(item.borderColor), item.borderWidth));
        g.setBrush(Qt::NoBrush);
        g.drawRect(r);
      }
      break;
    }
    case ItemKind::Text: {
      if (item.backOpaque) g.fillRect(r, ToQColor(item.backColor));
      // No brush has been set since the save, so drawRect only outlines and keeps the background
      // filled above.
      if (item.borderWidth > 0) {
        g.setPen(QPen(ToQColor(item.borderColor), item.borderWidth));
        g.drawRect(r);
      }
      g.setFont(FontOf(item.font));
      g.setPen(ToQColor(item.foreColor));
      int flags = AlignOf(item.align) | (item.wordWrap ? Qt::TextWordWrap : 0);
      g.drawText(r, flags, ScreenText(item.caption));
      break;
    }
    case ItemKind::TextTable: {
      if (item.backOpaque) g.fillRect(r, ToQColor(item.backColor));
      g.setFont(FontOf(item.font));
      g.setPen(ToQColor(item.foreColor));
      int lineHeight = TwipsToPixels(model_.Measure().HeightTwips(item.font));
      int y = r.top();
      for (std::size_t rowIndex = 0; rowIndex < item.cells.size(); ++rowIndex) {
        const auto& row = item.cells[rowIndex];
        // Rows without a height of their own take the height of the table's font.
        int rowHeight = rowIndex < item.rowHeights.size() ? TwipsToPixels(item.rowHeights[rowIndex]) : lineHeight;
        int x = r.left();
        // A styled row changes the painter's font and pen for its own cells. They are put back
        // after the row because a later row may have no style.
        const bool styled = rowIndex < item.rowStyles.size();
        if (styled) {
          const RowStyle& style = item.rowStyles[rowIndex];
          QRect band(r.left(), y, r.width(), rowHeight);
          g.fillRect(band, ToQColor(style.backColor));
          FontSpec font = item.font;
          font.bold = style.bold;
          g.setFont(FontOf(font));
          g.setPen(ToQColor(style.foreColor));
          // drawRect reaches one pixel past the rectangle's width and height, so the box is made
          // one smaller to stay inside the band.
          if (style.boxed) g.drawRect(band.adjusted(0, 0, -1, -1));
        }
        for (std::size_t c = 0; c < row.size(); ++c) {
          // Cells without a column width get an even share of the table's width: with three cells
          // in 300 pixels, 100 each. The row cannot be empty inside this loop, so the divisor is
          // at least 1.
          int w = c < item.columnWidths.size() ? TwipsToPixels(item.columnWidths[c]) : r.width() / static_cast<int>(row.size());
          g.drawText(QRect(x, y, w, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, ScreenText(row[c]));
          x += w;
        }
        y += rowHeight;
        if (styled) {
          g.setFont(FontOf(item.font));
          g.setPen(ToQColor(item.foreColor));
        }
      }
      if (item.borderWidth > 0) {
        g.setPen(QPen(ToQColor(item.borderColor), item.borderWidth));
        g.setBrush(Qt::NoBrush);
        g.drawRect(r);
      }
      break;
    }
    case ItemKind::Control: break;
  }
  g.restore();
}

void FieldCanvasWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const DisplayItem* item = ItemAt(at);
  // The item is kept by name: what the press opens may draw the screen afresh.
  const ItemId id = item != nullptr ? item->id : ItemId{};
  // Buttons other than left and right are reported as 0.
  const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 0;
  // onPressAt may already rebuild the list, so from here on item is only compared with null and
  // the copied id is passed on.
  if (onPressAt) onPressAt(PixelsToTwips(at.x()), PixelsToTwips(at.y()), button);
  if (item == nullptr) return;
  if (onPress) onPress(id, button);
  if (onClick) onClick(id);
}

void FieldCanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (onMoveAt) onMoveAt(PixelsToTwips(at.x()), PixelsToTwips(at.y()));
  // Looked up after onMoveAt, which may have changed the list, so the pointer is fresh when it is
  // read below.
  const DisplayItem* item = ItemAt(at);
  ItemId id = item != nullptr ? item->id : ItemId{};
  // Hover fires on entering an item, not on each move inside it. Moving onto empty canvas stores
  // an empty id, so coming back to the same item counts as entering again.
  if (id == hovered_) return;
  hovered_ = id;
  if (item == nullptr) return;
  if (!item->tip.empty()) QToolTip::showText(event->globalPosition().toPoint(), ScreenText(item->tip), this);
  if (onHover) onHover(item->id);
}

void FieldCanvasWidget::wheelEvent(QWheelEvent* event) {
  // Qt counts 120 units for a usual wheel notch, so 240 gives two steps. A smaller turn such as 60
  // comes out as 0 and goes on to the base class.
  const int steps = event->angleDelta().y() / 120;
  if (!onWheelAt || steps == 0) {
    QWidget::wheelEvent(event);
    return;
  }
  const QPoint at = event->position().toPoint();
  onWheelAt(PixelsToTwips(at.x()), PixelsToTwips(at.y()), steps);
  event->accept();
}

void FieldCanvasWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The model takes the new size before onResize, since a handler may lay the items out from it.
  model_.SetCanvas(PixelsToTwips(width()), PixelsToTwips(height()));
  if (onResize) onResize();
}

}  // namespace bb

#include <QFontMetrics>

namespace bb {

int QtTextMeasure::WidthTwips(const std::string& text, const FontSpec& font) const {
  QFontMetrics metrics(FontOf(font));
  // Goes through ScreenText as the drawing does, so that the same characters are measured.
  return PixelsToTwips(metrics.horizontalAdvance(ScreenText(text)));
}

int QtTextMeasure::HeightTwips(const FontSpec& font) const {
  QFontMetrics metrics(FontOf(font));
  return PixelsToTwips(metrics.height());
}

}  // namespace bb
