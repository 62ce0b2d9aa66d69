// The park layout editor (ZTPARKALLIGN) without its window: the 32 markers of one
// park picture's layout in twips from the picture's top-left corner, the four size
// lists, the picture list of the ballpark picture folder, and the rules that choose,
// start, show, move, reset and save a layout. The window converts pixels to twips
// and back and shows what this holds.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bb {

struct Program;
struct ParkLayoutRecord;

inline constexpr int kLayoutMarkerCount = 32;
inline constexpr int kScoreboardMarker = kLayoutMarkerCount - 1;

// One marker label: its control name and index (0 for a single label), caption and tip.
struct LayoutMarkerInfo {
  const char* control;
  int index;
  std::string caption;
  std::string tip;
};
// In this order: the fence tops and bottoms (LF..RF), the fielders 1..9, the runners
// 1..3, the on-deck circles (road, home), the batters (LHB, RHB), the grandstand
// points LF, RF, 1B, 3B, backstop, and the scoreboard last.
const std::array<LayoutMarkerInfo, kLayoutMarkerCount>& LayoutMarkers();
// The stored Left and Top of marker `m` in a layout record.
std::pair<std::uint8_t*, std::uint8_t*> LayoutMarkerBytes(ParkLayoutRecord& r, int m);

// The five words of the size lists, index 0..4.
const std::array<const char*, 5>& LayoutSizeWords();
// The four size lists, in the order of this array.
enum LayoutSizeList { kPlayByPlayBoxList = 0, kFieldPhotoList = 1, kMainPhotoList = 2, kStatDisplayList = 3 };

// The picture files of `folder` a layout can be made for (BMP, JPG and WMF files,
// extensions in any case), sorted by name without regard to case.
std::vector<std::string> ParkPictureFiles(const std::filesystem::path& folder);

struct TwipPoint {
  int left = 0;
  int top = 0;
  bool operator==(const TwipPoint&) const = default;
};

class LayoutEditor {
 public:
  explicit LayoutEditor(Program& p);

  // The park picture's size on the window, in twips (at least 1 each).
  void SetPictureSize(int width, int height);
  int PictureWidth() const { return width_; }
  int PictureHeight() const { return height_; }

  // Each time the window becomes active: the picture list is read again; outside a
  // game the layout file is read again and the first picture is selected; during a
  // game the layout of the game's park picture (CurrentLayoutIndex, set by the game
  // screen) is shown, a layout started for it when it has none, and the list is off.
  void Activate();
  const std::vector<std::string>& Pictures() const { return pictures_; }
  bool PictureListEnabled() const { return listEnabled_; }
  int SelectedPicture() const { return selected_; }
  // A click on picture `index` of the list: the layout in edit is saved first, then
  // the last layout named after the picture (letter case ignored) is shown, or a new
  // one started from the default layout.
  void SelectPicture(int index);

  // Places every marker and the size lists from entry CurrentLayoutIndex.
  void DisplayKeyPark();
  // Writes the markers (as percentages of the picture, 0..100) and the size lists
  // into entry CurrentLayoutIndex and its record of the layout file. Does nothing,
  // and returns false, while no layout is in edit or the main photo list has no
  // selection; false too when the file cannot be written (the person is told).
  bool SaveKeyPark();

  // A marker dropped on the picture at (x, y) twips.
  void Drop(int marker, int x, int y);
  // "Reset Labels": asks, and on Yes puts the markers back to the default layout.
  void ResetLabels();
  // "Reset Scoreboard": the scoreboard marker, `markerWidth` twips wide, centred at the top.
  void ResetScoreboard(int markerWidth);
  // "&Save": the layout is saved (the window then hides).
  void Save() { SaveKeyPark(); }

  const TwipPoint& Marker(int m) const { return markers_[static_cast<std::size_t>(m)]; }
  void MoveMarker(int m, TwipPoint at) { markers_[static_cast<std::size_t>(m)] = at; }
  // The selected index 0..4 of a size list; -1 before a layout was shown.
  int SizeChoice(LayoutSizeList list) const { return sizes_[static_cast<std::size_t>(list)]; }
  void ChooseSize(LayoutSizeList list, int index);

  // The window caption: the picture in edit.
  const std::string& EditedPictureName() const { return edited_; }
  // The picture in edit in the ballpark picture folder (empty when it is not there).
  std::filesystem::path PicturePath() const;

 private:
  void StartLayout();

  Program& p_;
  int width_ = 1;
  int height_ = 1;
  std::vector<std::string> pictures_;
  bool listEnabled_ = true;
  int selected_ = -1;
  std::string edited_;
  std::array<TwipPoint, kLayoutMarkerCount> markers_{};
  std::array<int, 4> sizes_{-1, -1, -1, -1};
};

}  // namespace bb
