#include "store/catalog/park_layout.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "program/program.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "program/catalog_state.h"
#include "store/catalog/default_park_layout.h"
#include "records/park_layout_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

std::uint8_t Rounded(double x) { return ClampToByte(RoundHalfEven(x)); }

std::vector<ParkLayoutRecord>& LayoutTable(Program& p) {
  auto& t = p.catalog->ParkLayoutTable;
  if (t.size() != kParkLayoutCapacity + 1) t.assign(kParkLayoutCapacity + 1, BlankParkLayout());
  return t;
}

// A record past the end of the file leaves its entry as it was; a partial one
// changes only the bytes the file holds.
void ReadLayoutSlot(const Bytes& file, std::size_t record, ParkLayoutRecord& entry) {
  std::size_t off = (record - 1) * kParkLayoutRecordLength;
  if (off >= file.size()) return;
  Bytes b = EncodeParkLayout(entry);
  std::size_t n = std::min(kParkLayoutRecordLength, file.size() - off);
  std::copy(file.begin() + static_cast<std::ptrdiff_t>(off), file.begin() + static_cast<std::ptrdiff_t>(off + n), b.begin());
  entry = DecodeParkLayout(b);
}

void UpgradeOnDeckAndSizes(ParkLayoutRecord& r) {
  if (r.OnDeckMarker != kLayoutOnDeckValue) {
    r.OnDeckMarker = kLayoutOnDeckValue;
    r.OnDeckLeft[1] = Rounded(0.67 * r.BatterLeft[2]);
    r.OnDeckTop[1] = Rounded(1.05 * r.BatterTop[2]);
    r.OnDeckLeft[2] = Rounded(1.13 * r.BatterLeft[1]);
    r.OnDeckTop[2] = Rounded(1.05 * r.BatterTop[1]);
  }
  if (r.SizeMarker != kLayoutSizeValue) {
    r.SizeMarker = kLayoutSizeValue;
    r.PlayByPlayBoxSize = r.FieldPhotoSize = r.MainPhotoSize = 2;
  }
  if (r.StatDisplayMarker != kLayoutStatDisplayValue) {
    r.StatDisplayMarker = kLayoutStatDisplayValue;
    r.StatDisplaySize = 2;
  }
}

void DeriveGrandstandAndScoreboard(ParkLayoutRecord& r) {
  if (r.GrandstandMarker != kLayoutGrandstandValue) {
    r.GrandstandMarker = kLayoutGrandstandValue;
    r.Grandstand1B = {Rounded((r.RunnerLeft[1] + 100) / 2.0), r.RunnerTop[1]};
    r.Grandstand3B = {Rounded(r.RunnerLeft[3] / 2.0), r.RunnerTop[3]};
    r.GrandstandLF = {r.FenceBottomLeft[1], Rounded((2.0 * r.FielderTop[7] + r.FielderTop[5]) / 3.0)};
    r.GrandstandRF = {r.FenceBottomLeft[5], Rounded((2.0 * r.FielderTop[9] + r.FielderTop[3]) / 3.0)};
    r.GrandstandBackstop = {r.FielderLeft[2], ClampToByte(r.FielderTop[2] + 5)};
  }
  if (r.ScoreboardMarker != kLayoutScoreboardValue) {
    r.ScoreboardMarker = kLayoutScoreboardValue;
    r.ScoreboardLeft = 31;
    r.ScoreboardTop = 0;
  }
}

void KeepGrandstandOnThePicture(ParkLayoutRecord& r) {
  for (auto* point : {&r.GrandstandLF, &r.GrandstandRF, &r.Grandstand1B, &r.Grandstand3B, &r.GrandstandBackstop}) {
    for (auto& v : *point) {
      if (v > 96) v = 96;
      if (v <= 2) v = 2;
    }
  }
}

bool SameName(const std::string& a, const std::string& b) {
  std::string x = Trim(a), y = Trim(b);
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(x[i])) != std::toupper(static_cast<unsigned char>(y[i]))) return false;
  }
  return true;
}

// A layout file without a layout of the default park picture (or no file at all)
// gets the built-in one after its own records, so the default park always has one.
void AddDefaultLayoutWhenMissing(Program& p, std::vector<ParkLayoutRecord>& table) {
  int& count = p.catalog->ParkLayoutCount;
  for (int n = 1; n <= count; ++n) {
    if (SameName(table[static_cast<std::size_t>(n)].LayoutPictureName, kDefaultParkPhoto)) return;
  }
  if (count >= kParkLayoutCapacity) return;
  ++count;
  table[static_cast<std::size_t>(count)] = DefaultParkLayout();
}

}  // namespace

void LoadParkLayouts(Program& p) {
  auto& table = LayoutTable(p);
  Bytes file = ReadWholeFile(p.ProgramFile(kParkLayoutsFile));
  auto count = static_cast<int>(IntFloor(static_cast<double>(file.size()) / kParkLayoutRecordLength + 0.95));
  count = std::min(count, kParkLayoutCapacity);
  p.catalog->ParkLayoutCount = count;
  for (int n = 1; n <= count; ++n) {
    auto& entry = table[static_cast<std::size_t>(n)];
    ReadLayoutSlot(file, static_cast<std::size_t>(n), entry);
    UpgradeOnDeckAndSizes(entry);
  }
  AddDefaultLayoutWhenMissing(p, table);
  for (int n = 1; n <= kParkLayoutCapacity; ++n) {
    auto& entry = table[static_cast<std::size_t>(n)];
    DeriveGrandstandAndScoreboard(entry);
    KeepGrandstandOnThePicture(entry);
  }
}

}  // namespace bb
