/*
 * Keeps one park layout in edit as marker positions in twips and four list choices, and moves it
 * to and from the catalogue's layout table, where positions are percentages of the picture.
 * CurrentLayoutIndex in the shared catalogue says which entry is in edit; 0 means none. Activate
 * or SelectPicture settles that index, starting a new entry if needed, and DisplayKeyPark then
 * fills the editor's copy from it. Moves and choices change that copy until SaveKeyPark writes it
 * back. The picture size has to be set before the first display, since both conversions use it.
 */
#include "media/park_layout_editor.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/media/media_files.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/park/park_layout_record.h"
#include "store/catalog/park_layout.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// The cast to unsigned char matters for accented letters: toupper is undefined for the negative
// values a signed char gives bytes above 127.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Fills the array in exactly the order LayoutMarkerBytes decodes: 5 fence tops, 5 bottoms, 9
// fielders, 3 runners, 2 on-deck, 2 batters, 5 grandstands and the scoreboard make 32. Moving a
// line here without changing that function would tie a label to another marker's stored position.
std::array<LayoutMarkerInfo, kLayoutMarkerCount> MakeMarkers() {
  std::array<LayoutMarkerInfo, kLayoutMarkerCount> m{};
  static const char* kFences[5] = {"LF", "LCF", "CF", "RCF", "RF"};
  static const char* kFielders[9] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  std::size_t at = 0;
  for (int k = 1; k <= 5; ++k) m[at++] = {"FenceTopLabel", k, std::string("+") + kFences[k - 1], "Fence Top"};
  for (int k = 1; k <= 5; ++k) m[at++] = {"FenceBottomLabel", k, std::string("-") + kFences[k - 1], "Fence Bottom"};
  for (int k = 1; k <= 9; ++k) m[at++] = {"Dlab", k, kFielders[k - 1], ""};
  for (int k = 1; k <= 3; ++k) m[at++] = {"Baserunner", k, std::to_string(k), ""};
  m[at++] = {"OnDeck", 1, "On Deck Road", ""};
  m[at++] = {"OnDeck", 2, "On Deck Home", ""};
  m[at++] = {"BatterLabel", 1, "LHB", ""};
  m[at++] = {"BatterLabel", 2, "RHB", ""};
  m[at++] = {"GrandStandLF", 0, "GS-LF", " Left Field Grandstand "};
  m[at++] = {"GrandStandRF", 0, "GS-RF", " Right Field Grandstand "};
  m[at++] = {"GrandStand1B", 0, "GS-1B", " First Base Grandstand "};
  m[at++] = {"GrandStand3B", 0, "GS-3B", " Third Base Grandstand "};
  m[at++] = {"GrandStandBackstop", 0, "GS-C", " Backstop Grandstand "};
  m[at++] = {"ScorePictureLabel", 0, "SCOREBOARD", " Scoreboard Location "};
  return m;
}

// A percentage of the picture as the record keeps it: 0..100.
std::uint8_t Percent(int twips, int extent) {
  // On a picture 11700 twips wide, 1000 twips is 8.55 percent and is kept as 9. The lower bound on
  // extent avoids a division by zero, and the clamp comes before the cast so that a marker past
  // the edge gives 100 and does not wrap round.
  long long v = RoundHalfEven(100.0 * std::max(0, twips) / std::max(1, extent));
  return static_cast<std::uint8_t>(std::clamp<long long>(v, 0, 100));
}

// The way back from Percent, exact only to a whole percent: 9 percent of 11700 is 1053 twips, so a
// marker saved at 1000 is shown 53 twips further right next time.
int TwipsOf(std::uint8_t percent, int extent) { return static_cast<int>(RoundHalfEven(percent / 100.0 * extent)); }

// Entries are numbered from 1, hence the size of capacity + 1. Any other size is taken to mean the
// table has not been loaded yet.
std::vector<ParkLayoutRecord>& Table(Program& p) {
  auto& t = p.catalog->ParkLayoutTable;
  if (t.size() != kParkLayoutCapacity + 1) LoadParkLayouts(p);
  return t;
}

}  // namespace

const std::array<LayoutMarkerInfo, kLayoutMarkerCount>& LayoutMarkers() {
  static const auto kMarkers = MakeMarkers();
  return kMarkers;
}

// Each group subtracts its own offset to reach the record's arrays, which are used from index 1.
// Marker 7 gives FenceBottom index 3 (CF), marker 10 fielder 1, marker 18 fielder 9. The pointers
// lead into r itself, so they serve both reading and writing and last no longer than r.
std::pair<std::uint8_t*, std::uint8_t*> LayoutMarkerBytes(ParkLayoutRecord& r, int m) {
  auto i = [](int k) { return static_cast<std::size_t>(k); };
  if (m < 5) return {&r.FenceTopLeft[i(m + 1)], &r.FenceTopTop[i(m + 1)]};
  if (m < 10) return {&r.FenceBottomLeft[i(m - 4)], &r.FenceBottomTop[i(m - 4)]};
  if (m < 19) return {&r.FielderLeft[i(m - 9)], &r.FielderTop[i(m - 9)]};
  if (m < 22) return {&r.RunnerLeft[i(m - 18)], &r.RunnerTop[i(m - 18)]};
  if (m < 24) return {&r.OnDeckLeft[i(m - 21)], &r.OnDeckTop[i(m - 21)]};
  if (m < 26) return {&r.BatterLeft[i(m - 23)], &r.BatterTop[i(m - 23)]};
  std::array<std::uint8_t, 2>* points[] = {&r.GrandstandLF, &r.GrandstandRF, &r.Grandstand1B, &r.Grandstand3B,
                                           &r.GrandstandBackstop};
  if (m < 31) return {&(*points[i(m - 26)])[0], &(*points[i(m - 26)])[1]};
  return {&r.ScoreboardLeft, &r.ScoreboardTop};
}

const std::array<const char*, 5>& LayoutSizeWords() {
  static const std::array<const char*, 5> kWords = {"Much Smaller", "Smaller", "No Change", "Larger", "Much Larger!"};
  return kWords;
}

std::vector<std::string> ParkPictureFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be opened sets ec and yields an empty list. The separate typeError lets
  // one unreadable entry be passed over without ending the walk.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    std::string ext = Upper(it->path().extension().string());
    if (ext == ".BMP" || ext == ".JPG" || ext == ".WMF") names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string x = Upper(a), y = Upper(b);
    // Names that differ only in letter case fall back to a plain comparison, so their order does
    // not depend on how the folder lists them.
    return x != y ? x < y : a < b;
  });
  return names;
}

LayoutEditor::LayoutEditor(Program& p) : p_(p) {}

void LayoutEditor::SetPictureSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void LayoutEditor::ChooseSize(LayoutSizeList list, int index) {
  // -1 stands for a list without a selection and is let through.
  sizes_[static_cast<std::size_t>(list)] = std::clamp(index, -1, 4);
}

fs::path LayoutEditor::PicturePath() const {
  auto found = ResolveMediaFile(p_.settings->BallparkPictureFolder, edited_);
  return found ? found->path : fs::path();
}

void LayoutEditor::Activate() {
  pictures_ = ParkPictureFiles(p_.settings->BallparkPictureFolder);
  CatalogState& c = *p_.catalog;
  // Outside a game the first picture decides the layout. With no pictures nothing is selected and
  // nothing new is displayed.
  if (p_.session.GameInProgress != "Y") {
    LoadParkLayouts(p_);
    listEnabled_ = true;
    selected_ = -1;
    if (!pictures_.empty()) SelectPicture(0);
    return;
  }
  Table(p_);
  // StartLayout can leave the index at 0 when the table is full; DisplayKeyPark copes with that by
  // showing the default.
  if (c.CurrentLayoutIndex == 0) StartLayout();
  edited_ = Trim(c.ParkPhotoFile);
  DisplayKeyPark();
  listEnabled_ = false;
}

void LayoutEditor::SelectPicture(int index) {
  if (index < 0 || index >= static_cast<int>(pictures_.size())) return;
  CatalogState& c = *p_.catalog;
  // Has to run before edited_ and the index change, because SaveKeyPark files the markers under
  // both.
  if (c.CurrentLayoutIndex > 0) SaveKeyPark();
  selected_ = index;
  edited_ = Trim(pictures_[static_cast<std::size_t>(index)]);
  const auto& table = Table(p_);
  const std::string key = Upper(edited_);
  c.CurrentLayoutIndex = 0;
  // Bounds the search to the table even if the count is larger. There is no break, so with matches
  // at entries 3 and 7 entry 7 is chosen.
  const int count = std::min(c.ParkLayoutCount, kParkLayoutCapacity);
  for (int n = 1; n <= count; ++n) {
    if (Upper(Trim(table[static_cast<std::size_t>(n)].LayoutPictureName)) == key) c.CurrentLayoutIndex = n;
  }
  if (c.CurrentLayoutIndex == 0) StartLayout();
  DisplayKeyPark();
}

// A new layout takes the next record. It starts as a whole copy of the default
// layout's positions, sizes "No Change" and every upgrade marker set, so the loader
// never mistakes it for an older record and resets what the person saved.
void LayoutEditor::StartLayout() {
  CatalogState& c = *p_.catalog;
  auto& table = Table(p_);
  if (c.ParkLayoutCount >= kParkLayoutCapacity) {
    c.CurrentLayoutIndex = 0;
    const std::string text = "No room for another park layout: the layout file holds " +
                             std::to_string(kParkLayoutCapacity) + " layouts already.";
    p_.Prompt().Message(text, "Park Layouts");
    return;
  }
  ++c.ParkLayoutCount;
  c.CurrentLayoutIndex = c.ParkLayoutCount;
  ParkLayoutRecord& entry = table[static_cast<std::size_t>(c.CurrentLayoutIndex)];
  LoadDefaultParkLayout(p_);
  // Set after the default layout is copied in, since a whole copy would overwrite them.
  entry.InfieldRepairMarker = kLayoutInfieldRepairValue;
  entry.GrandstandMarker = kLayoutGrandstandValue;
  entry.ScoreboardMarker = kLayoutScoreboardValue;
  entry.SizeMarker = kLayoutSizeValue;
  entry.StatDisplayMarker = kLayoutStatDisplayValue;
  entry.OnDeckMarker = kLayoutOnDeckValue;
  entry.PlayByPlayBoxSize = entry.FieldPhotoSize = entry.MainPhotoSize = entry.StatDisplaySize = 2;
}

void LayoutEditor::DisplayKeyPark() {
  CatalogState& c = *p_.catalog;
  auto& table = Table(p_);
  // Nothing in edit (the file is full): the default layout is shown, and not saved.
  ParkLayoutRecord shown = c.CurrentLayoutIndex >= 1 && c.CurrentLayoutIndex <= kParkLayoutCapacity
                               ? table[static_cast<std::size_t>(c.CurrentLayoutIndex)]
                               : DefaultLayoutRecord(p_);
  for (int m = 0; m < kLayoutMarkerCount; ++m) {
    auto [left, top] = LayoutMarkerBytes(shown, m);
    markers_[static_cast<std::size_t>(m)] = {TwipsOf(*left, width_), TwipsOf(*top, height_)};
  }
  // The record keeps a full byte but the lists have five words, so a stored 9 is shown as index 4.
  sizes_[kMainPhotoList] = std::min<int>(shown.MainPhotoSize, 4);
  sizes_[kFieldPhotoList] = std::min<int>(shown.FieldPhotoSize, 4);
  sizes_[kPlayByPlayBoxList] = std::min<int>(shown.PlayByPlayBoxSize, 4);
  sizes_[kStatDisplayList] = std::min<int>(shown.StatDisplaySize, 4);
}

bool LayoutEditor::SaveKeyPark() {
  CatalogState& c = *p_.catalog;
  const int index = c.CurrentLayoutIndex;
  // The sizes start at -1, so nothing can be saved before a layout has been displayed, even if the
  // game has already set the index.
  if (index < 1 || index > kParkLayoutCapacity || sizes_[kMainPhotoList] < 0) return false;
  auto& table = Table(p_);
  ParkLayoutRecord& entry = table[static_cast<std::size_t>(index)];
  entry.LayoutPictureName = edited_.substr(0, 100);
  // A list without a selection is stored as 0; cast directly, -1 would become 255.
  entry.MainPhotoSize = static_cast<std::uint8_t>(std::max(0, sizes_[kMainPhotoList]));
  entry.FieldPhotoSize = static_cast<std::uint8_t>(std::max(0, sizes_[kFieldPhotoList]));
  entry.PlayByPlayBoxSize = static_cast<std::uint8_t>(std::max(0, sizes_[kPlayByPlayBoxList]));
  entry.StatDisplaySize = static_cast<std::uint8_t>(std::max(0, sizes_[kStatDisplayList]));
  for (int m = 0; m < kLayoutMarkerCount; ++m) {
    TwipPoint& at = markers_[static_cast<std::size_t>(m)];
    // Corrects the editor's own marker as well as the stored byte, as at is a reference.
    at.left = std::max(0, at.left);
    at.top = std::max(0, at.top);
    auto [left, top] = LayoutMarkerBytes(entry, m);
    *left = Percent(at.left, width_);
    *top = Percent(at.top, height_);
  }
  try {
    return SaveParkLayoutRecord(p_, index);
  } catch (const std::runtime_error&) {
    p_.Prompt().Message("The park layout could not be saved.", "Park Layouts");
    return false;
  }
}

void LayoutEditor::Drop(int marker, int x, int y) {
  if (marker < 0 || marker >= kLayoutMarkerCount) return;
  // A drop at y = 4500 gives 4500 + 300 - 10 = 4790, or 4700 for the scoreboard. The result may be
  // negative (y = 0 gives -10); SaveKeyPark raises it to 0.
  const double lift = marker == kScoreboardMarker ? 100 : 10;
  markers_[static_cast<std::size_t>(marker)] = {x, static_cast<int>(RoundHalfEven(y + y / 15.0 - lift))};
}

void LayoutEditor::ResetLabels() {
  const std::string text = "Reset Player Labels And Field Markers";
  if (p_.Prompt().Message(text, text, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return;
  LoadDefaultParkLayout(p_);
  // Reads the size lists again too, so a size chosen but not yet saved is replaced by the entry's
  // value.
  DisplayKeyPark();
}

void LayoutEditor::ResetScoreboard(int markerWidth) {
  // A marker 1350 twips wide on a picture of 11700 gets left = 5175.
  markers_[kScoreboardMarker] = {(width_ - markerWidth) / 2, 0};
}

}  // namespace bb
