// A canvas for a display list (the game screen's, the leader boards'): paints it by z, scaled from
// twips to pixels, and tells which item a click or a hover lands on. Real controls
// (buttons, check boxes) are widgets of their own over it.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "game/display_list.h"

namespace bb {

class FieldCanvasWidget : public QWidget {
  Q_OBJECT
 public:
  explicit FieldCanvasWidget(DisplayList& model, QWidget* parent = nullptr);

  // What a click or a hover over an item calls (the item's name and index).
  std::function<void(const ItemId&)> onClick;
  std::function<void(const ItemId&)> onHover;
  // A press with its button (1 left, 2 right) at a point of the canvas in twips,
  // wherever it lands; then, on an item, onPress and onClick.
  std::function<void(int xTwips, int yTwips, int button)> onPressAt;
  // Every move of the pointer, at its point of the canvas in twips (before onHover).
  std::function<void(int xTwips, int yTwips)> onMoveAt;
  // A press with its button (1 left, 2 right), before onClick.
  std::function<void(const ItemId&, int button)> onPress;
  // What a change of the canvas's size calls, after the model took the new size.
  std::function<void()> onResize;
  // A turn of the mouse wheel at a point of the canvas in twips: steps of one notch,
  // positive away from the person.
  std::function<void(int xTwips, int yTwips, int steps)> onWheelAt;

  // The item under a pixel of the canvas, or null.
  const DisplayItem* ItemAt(QPoint pixel) const;
  // Paints the list into an image of the canvas's size (what paintEvent shows).
  QImage Render() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Paint(QPainter& g) const;
  void PaintItem(QPainter& g, const DisplayItem& item) const;
  const QImage& FileImage(const std::string& file) const;

  DisplayList& model_;
  ItemId hovered_;
  mutable std::map<std::string, QImage> files_;
};

}  // namespace bb

namespace bb {

// The screen font of a font the engine names.
QFont FontOf(const FontSpec& spec);

// Measures with the screen's fonts, in twips.
class QtTextMeasure : public TextMeasure {
 public:
  int WidthTwips(const std::string& text, const FontSpec& font) const override;
  int HeightTwips(const FontSpec& font) const override;
};

}  // namespace bb
