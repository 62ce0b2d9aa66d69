// A display list: named items (labels, shapes, pictures, lines, text tables and
// places of real controls) kept between redraws, as controls keep their last place,
// caption and colours until something changes them, and painted by one canvas in
// z order. Geometry is in twips (15 per pixel). The game screen and the leader boards
// each draw on one.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bb {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kTwipsPerPoint = 20;
inline constexpr int kReferenceWidth = 14400;
inline constexpr int kReferenceHeight = 10800;

enum class ItemKind : std::uint8_t {
  Text,       // a label: caption in a rectangle
  Shape,      // a rectangle, rounded rectangle, oval or circle
  Picture,    // an image: a file or a figure drawn in code
  Line,       // from the rectangle's top left to its bottom right
  TextTable,  // a grid of cell texts
  Control     // a real control (button, check box) placed at the item's rectangle
};

enum class ShapeStyle : std::uint8_t { Rectangle, RoundedRectangle, Oval, Circle };
enum class TextAlign : std::uint8_t { Left, Right, Center };

struct ItemId {
  std::string name;
  int index = 0;
  friend bool operator==(const ItemId&, const ItemId&) = default;
  friend bool operator<(const ItemId& a, const ItemId& b) {
    return a.name != b.name ? a.name < b.name : a.index < b.index;
  }
};

struct TwipRect {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
  friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

struct FontSpec {
  std::string family = "Arial";
  double points = 8;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// What a picture item shows, as the photo finders decide it.
struct PictureSource {
  enum class Kind : std::uint8_t { None, File, Generic } kind = Kind::None;
  std::string file;     // Kind::File: a full path
  std::string generic;  // Kind::Generic: a figure name ("pitcher", "batter", "weather-3", ...)
  bool mirrored = false;  // the figure faces the other way (left-handers)
  friend bool operator==(const PictureSource&, const PictureSource&) = default;
};

// A text table's row drawn in its own colours (team boxes: the batter's line bold
// and boxed).
struct RowStyle {
  std::int32_t foreColor = 0;
  std::int32_t backColor = 0xFFFFFF;
  bool bold = false;
  bool boxed = false;
  friend bool operator==(const RowStyle&, const RowStyle&) = default;
};

struct DisplayItem {
  ItemId id;
  // The container the item lies in (a picture box of the window: a stat box, the
  // scoreboard, the play-call box, a label's picture box); its rect is then in the
  // container's coordinates, it shows only while the container does, and it paints
  // above it. An empty name is the window itself.
  ItemId parent;
  ItemKind kind = ItemKind::Text;
  TwipRect rect;
  std::string caption;                  // screen text (Windows-1252, as the records keep it)
  std::int32_t foreColor = 0;           // &HBBGGRR
  std::int32_t backColor = 0xFFFFFF;    // &HBBGGRR
  bool backOpaque = false;              // a label's back style: transparent unless set
  std::int32_t borderColor = 0;
  int borderWidth = 0;                  // pixels; 0 draws no border
  bool filled = false;                  // a shape filled with backColor
  ShapeStyle shape = ShapeStyle::Rectangle;
  FontSpec font;
  TextAlign align = TextAlign::Left;
  bool autoSize = false;                // the label sizes itself to its caption
  bool wordWrap = false;
  bool visible = true;
  bool enabled = true;
  int z = 0;                            // painted by z, then in creation order
  std::string tip;
  PictureSource picture;
  std::vector<std::vector<std::string>> cells;  // TextTable rows of cells
  std::vector<int> columnWidths;                // TextTable, twips
  std::vector<int> rowHeights;                  // TextTable, twips (empty: the font's line)
  std::vector<RowStyle> rowStyles;              // TextTable, by row (empty: the item's colours)
  int order = 0;                                // creation order (set by the model)
};

// Measures text for self-sizing labels. The window measures with the real fonts;
// tests use the fixed-pitch measure.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int WidthTwips(const std::string& text, const FontSpec& font) const = 0;
  virtual int HeightTwips(const FontSpec& font) const = 0;
};

// Every character is 0.6 of the font's size wide, and a line 1.2 of it high.
class FixedPitchMeasure : public TextMeasure {
 public:
  int WidthTwips(const std::string& text, const FontSpec& font) const override;
  int HeightTwips(const FontSpec& font) const override;
};

class DisplayList {
 public:
  DisplayList();
  explicit DisplayList(std::unique_ptr<TextMeasure> measure);

  // The canvas size in twips.
  void SetCanvas(int widthTwips, int heightTwips);
  int W() const { return w_; }
  int H() const { return h_; }

  // The item of that name and index, created (as a `kind`) the first time.
  DisplayItem& Item(const std::string& name, int index = 0, ItemKind kind = ItemKind::Text);
  const DisplayItem* Find(const std::string& name, int index = 0) const;
  DisplayItem* Find(const std::string& name, int index = 0);

  // Sets a caption; a self-sizing label takes the caption's measured size.
  void SetCaption(DisplayItem& item, const std::string& caption);
  // Sizes a self-sizing label to its caption (after a font change).
  void AutoSize(DisplayItem& item);
  const TextMeasure& Measure() const { return *measure_; }

  // Puts `item` inside the container `parent` (created as a Shape when missing).
  void SetParent(DisplayItem& item, const std::string& parentName, int parentIndex = 0);
  // The item's rectangle in the window's twips (its containers' places added).
  TwipRect AbsoluteRect(const DisplayItem& item) const;
  // The item and every container it lies in are visible.
  bool Shown(const DisplayItem& item) const;

  // The items in painting order: by z (a contained item at least its container's),
  // then containers before what they contain, then by creation.
  std::vector<const DisplayItem*> PaintOrder() const;
  // The topmost visible item under a point (twips), or null. Control items are left
  // to their widgets.
  const DisplayItem* HitTest(int x, int y) const;

  // Counts every change made through the list, so a canvas knows when to repaint.
  std::uint64_t Version() const { return version_; }
  void Touch() { ++version_; }

 private:
  std::map<ItemId, DisplayItem> items_;
  std::unique_ptr<TextMeasure> measure_;
  int w_ = kReferenceWidth, h_ = kReferenceHeight;
  int created_ = 0;
  std::uint64_t version_ = 0;
};

// Twips of a pixel length, and back (rounded).
inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
inline int TwipsToPixels(int twips) { return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel; }

}  // namespace bb
