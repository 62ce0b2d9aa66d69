// The game screen as a display list: one item per control of the game window, by
// its name and index ("Dlab2", 3), written by the engine's screen routines in their
// own order and arithmetic and painted by one canvas. Items are kept: an item holds
// its last place, caption and colours until a routine changes them, as a control
// does. Geometry is in twips of the window (15 per pixel); the reference window is
// 14400 x 10800 twips, and sizes scale by s = H / 10800 and u = W / 14400.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/game_menus.h"
#include "platform/random_source.h"

namespace bb {

struct FieldStage;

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

// The play-call box's data: the play list (no widget of its own: the keys 1..8 and
// Q choose from it) and the side it was filled for.
struct PlayCallBoxData {
  std::vector<std::string> PlayList;
  bool OffenceCalls = false;  // the list holds the offence's calls
  bool CallPending = false;   // a call was made and its pitch has not been played yet
};

// What the layout works out for the panels that fill the screen afterwards.
struct ScreenLayoutValues {
  int StatColumnsWidth = 50;     // characters of the stat boxes' statistics line
  double PlayCallBoxScale = 1;   // the full-screen play-call box's scale
  double ScreenScale = 1;        // window height / 10800
  int PlayByPlayBoxLines = 10;   // narration lines of the play-by-play box
  int ChalkboardIconWidth = 0;   // the small labels' icon width (the refresh computes it)
  int PlayByPlayRowHeight = 0;   // a play-by-play row's height as laid out (0 before)
  // The inning shown in each inning column of the line score (columns 1..11).
  std::array<int, 17> ScoreboardColumnInning{};
};

// What the whole-screen refresh works out and keeps for the window, the mouse
// handlers and its own next call.
struct ScreenRefreshState {
  int PlayLinesShowing = 0;   // 1 while a refresh is drawing
  int DualMonitorShown = 0;      // 1 while the second-monitor window is to be shown
  int DualMonitorRefreshes = 0;  // redraws after which that window is refreshed
  int BatterBoxSide = 2;      // 1 the left-hand batter's box, 2 the right-hand one
  int BatterBoxLabelLeft = 0;
  int ChalkboardMarkerWidth = 0;
  double ChalkboardMarkerOffsetX = 0, ChalkboardMarkerOffsetY = 0;
  std::string PendingAnnouncement;
  // The bullpen box's rows: the side and roster index of each.
  std::vector<std::pair<int, int>> BullpenRows;
  // The team boxes: which kind each side shows ("LINEUP", "LU", "BENCH",
  // "BULLPEN"), and the roster index shown on each line 1..20.
  std::array<std::string, 3> BoxKind{"", "LINEUP", "LINEUP"};
  std::array<int, 21> TeamBoxLineMap{};
  int OpposingBatterHand = 2, OpposingPitcherHand = 2;
  // The matchup's usage flags as the refresh last set them up.
  int BatterUsagePenaltyFlag = 0, PitcherUsagePenaltyFlag = 0;
  // The anthem was played with this game's introduction (once per game).
  int AnthemPlayed = 0;
};

// While the engine works a play out for the screen, the screen goes on showing the
// situation before the play: the refreshes the play asks for are noted here and
// made once the play's script has been shown (ReleaseScreenHold).
struct ScreenHold {
  bool on = false;
  bool refreshDue = false;         // the whole screen
  bool batterPanelDue = false;     // the batter's panel
  bool fieldingLabelsDue = false;  // the fielding side's lineup labels
  int playBoxDue = -1;             // the play-call box: 1 for a person's call, 0 the computer's
};

// A marker step of the play being shown, worked out as the play was presented:
// when the script reaches it the game has moved on to the next batter already.
struct PlacedMarker {
  bool ball = true;  // the ball marker; else the milestone marker
  // The ball marker: put up (the play's first), the screen's hold after it, and the
  // label and shape as it left them.
  bool placed = false;
  int waitMs = 0;
  DisplayItem label, shape;
  // The milestone marker's texts and the card's subject (slot 0: none).
  std::string banner, card;
  int slot = 0, index = 0;
};

class GameScreenModel {
 public:
  GameScreenModel();
  explicit GameScreenModel(std::unique_ptr<TextMeasure> measure);

  // The canvas size in twips; s and u follow it.
  void SetCanvas(int widthTwips, int heightTwips);
  int W() const { return w_; }
  int H() const { return h_; }
  double s() const { return static_cast<double>(h_) / kReferenceHeight; }
  double u() const { return static_cast<double>(w_) / kReferenceWidth; }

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

  // Counts every change made through the model, so a canvas knows when to repaint.
  std::uint64_t Version() const { return version_; }
  void Touch() { ++version_; }

  PlayCallBoxData playCall;
  // The play-by-play list (PBPlist): every line of the game, the plays separated.
  std::vector<std::string> playByPlayList;
  ScreenLayoutValues layout;
  ScreenRefreshState refresh;
  // The window's caption and menu bar as the last refresh left them.
  std::string windowCaption;
  MenuModel menus;
  // Draws made only for the screen (the notes under the batter and the pitcher): the
  // presentation's own generator, so a shown game takes the same draws as a
  // headless one.
  RandomSource rng;
  // The field animation's stage of this screen (made by the first animated play).
  std::shared_ptr<FieldStage> stage;
  ScreenHold hold;
  // The play's marker steps as worked out when it was presented (a step's `number`
  // is its place here, 1-based), and the runner advancement's marker word of the
  // play being worked out (it comes before the play's other markers).
  std::vector<PlacedMarker> placedMarkers;
  std::string raceMarker;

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
