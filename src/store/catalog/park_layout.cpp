/*
 * Loads the park layout file into the catalog's ParkLayoutTable, brings older records up to date,
 * chooses the layout a new one starts from and writes entries back. LoadParkLayouts drives the
 * upgrade: records are read and corrected one by one, the built-in layout is added if needed, and
 * then the whole table gets its derived marks. Most upgrade steps are guarded by a marker in the
 * record, which the step sets as it runs. Loading changes memory only; SaveParkLayoutRecord does
 * the writing.
 */
#include "store/catalog/park_layout.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "program/program.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "store/catalog/default_park_layout.h"
#include "records/park/park_layout_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// Exact halves go to the even neighbour, so 66.5 gives 66 and 67.5 gives 68, and the result is
// held within a byte.
std::uint8_t Rounded(double x) { return ClampToByte(RoundHalfEven(x)); }

// Entry 0 is unused so that record numbers serve as indexes, hence the extra element. A table of
// another size is replaced by blank entries, which invalidates references into it; one of the
// right size keeps its contents.
std::vector<ParkLayoutRecord>& LayoutTable(Program& p) {
  auto& t = p.catalog->ParkLayoutTable;
  if (t.size() != kParkLayoutCapacity + 1) t.assign(kParkLayoutCapacity + 1, BlankParkLayout());
  return t;
}

// A record past the end of the file leaves its entry as it was; a partial one
// changes only the bytes the file holds.
void ReadLayoutSlot(const Bytes& file, std::size_t record, ParkLayoutRecord& entry) {
  // Records count from 1; a 0 here would wrap round in the unsigned subtraction.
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
    // The on-deck spots are taken crosswise, spot 1 from batter 2 and spot 2 from batter 1. A
    // batter 2 at left 60 puts spot 1 at 40 (40.2 rounded), and a batter 1 at left 40 puts spot 2
    // at 45 (45.2 rounded).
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
    // First base lies halfway from the runner to 100 and third base halfway from the runner to 0:
    // runners at left 70 and 30 give 85 and 15.
    r.Grandstand1B = {Rounded((r.RunnerLeft[1] + 100) / 2.0), r.RunnerTop[1]};
    r.Grandstand3B = {Rounded(r.RunnerLeft[3] / 2.0), r.RunnerTop[3]};
    // The height is two parts outfielder to one part corner infielder: a left fielder at 30 and a
    // third baseman at 60 give (60 + 60) / 3 = 40.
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

// Older layouts of one historic park had the second baseman and the shortstop the
// wrong way round; the correction runs once per record (its marker then holds).
void RepairInfield(const std::string& prefix, ParkLayoutRecord& r) {
  if (r.InfieldRepairMarker == kLayoutInfieldRepairValue) return;
  // Marked before the name is tested, so records of other parks count as done too. The swap below
  // undoes itself if run twice, which is why the marker is needed.
  r.InfieldRepairMarker = kLayoutInfieldRepairValue;
  std::string key = Trim(prefix);
  if (key.empty()) return;
  std::string name = Trim(r.LayoutPictureName);
  // Also keeps name[i] within the string in the loop below, which compares just the prefix.
  if (name.size() < key.size()) return;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(name[i])) != std::toupper(static_cast<unsigned char>(key[i]))) return;
  }
  std::swap(r.FielderLeft[4], r.FielderLeft[6]);
  std::swap(r.FielderTop[4], r.FielderTop[6]);
}

// Holds both coordinates of the five points within 2..96, stored marks as well as derived ones: 0
// becomes 2 and 120 becomes 96.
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
  // A reference, so the increment below raises the catalog's own count and later searches include
  // the added layout.
  int& count = p.catalog->ParkLayoutCount;
  for (int n = 1; n <= count; ++n) {
    if (SameName(table[static_cast<std::size_t>(n)].LayoutPictureName, kDefaultParkPhoto)) return;
  }
  if (count >= kParkLayoutCapacity) return;
  ++count;
  table[static_cast<std::size_t>(count)] = DefaultParkLayout();
}

void CopyDefaultPositions(const ParkLayoutRecord& from, ParkLayoutRecord& to) {
  to.FielderLeft = from.FielderLeft;
  to.FielderTop = from.FielderTop;
  to.RunnerLeft = from.RunnerLeft;
  to.RunnerTop = from.RunnerTop;
  to.BatterLeft = from.BatterLeft;
  to.BatterTop = from.BatterTop;
  to.FenceTopLeft = from.FenceTopLeft;
  to.FenceTopTop = from.FenceTopTop;
  to.FenceBottomLeft = from.FenceBottomLeft;
  to.FenceBottomTop = from.FenceBottomTop;
  to.OnDeckLeft = from.OnDeckLeft;
  to.OnDeckTop = from.OnDeckTop;
  to.GrandstandLF = from.GrandstandLF;
  to.GrandstandRF = from.GrandstandRF;
  to.Grandstand1B = from.Grandstand1B;
  to.Grandstand3B = from.Grandstand3B;
  to.GrandstandBackstop = from.GrandstandBackstop;
}

}  // namespace

bool IsLayoutSet(const ParkLayoutRecord& layout) { return layout.FielderTop[1] != layout.FielderTop[9]; }

int DefaultLayoutIndex(const Program& p) {
  const CatalogState& c = *p.catalog;
  // An empty table gives -1 here, so the number test and the loop both find nothing and the result
  // is 0.
  const int count = std::min(c.ParkLayoutCount, static_cast<int>(c.ParkLayoutTable.size()) - 1);
  // Park 1 is the neutral park: a number above it names a catalogue park of the
  // default picture's name, whose layout record has its number.
  const int park = c.DefaultLayoutParkNumber;
  if (park > 1 && park <= count && IsLayoutSet(c.ParkLayoutTable[static_cast<std::size_t>(park)])) return park;
  int found = 0;
  for (int n = 1; n <= count; ++n) {
    const ParkLayoutRecord& layout = c.ParkLayoutTable[static_cast<std::size_t>(n)];
    if (IsLayoutSet(layout) && SameName(layout.LayoutPictureName, kDefaultParkPhoto)) found = n;
  }
  return found;
}

const ParkLayoutRecord& DefaultLayoutRecord(const Program& p) {
  // Built once and kept until the program ends, so the returned reference stays valid. A reference
  // to a table entry lasts only until the table is resized.
  static const ParkLayoutRecord kBuiltIn = DefaultParkLayout();
  const int index = DefaultLayoutIndex(p);
  return index == 0 ? kBuiltIn : p.catalog->ParkLayoutTable[static_cast<std::size_t>(index)];
}

void LoadDefaultParkLayout(Program& p) {
  const int current = p.catalog->CurrentLayoutIndex;
  if (current < 1 || current > kParkLayoutCapacity) return;
  auto& table = LayoutTable(p);
  const ParkLayoutRecord from = DefaultLayoutRecord(p);  // a copy: it may be the entry itself
  CopyDefaultPositions(from, table[static_cast<std::size_t>(current)]);
}

bool SaveParkLayoutRecord(Program& p, int index) {
  if (index < 1 || index > kParkLayoutCapacity) return false;
  auto& table = LayoutTable(p);
  const auto path = p.ProgramFile(kParkLayoutsFile);
  // Whole records only: a file of 2.5 records counts as 2, so the cut-off third is written again
  // in full when index is 3 or more.
  const auto inFile = static_cast<int>(FileLength(path) / kParkLayoutRecordLength);
  // Past the record's own bytes the slot is written as zeros.
  auto slot = [&](int n) {
    Bytes b = EncodeParkLayout(table[static_cast<std::size_t>(n)]);
    std::fill(b.begin() + kParkLayoutUsedBytes, b.end(), 0);
    return b;
  };
  // Going upward, each write starts no later than the end of the file. With 2 records in the file
  // and index 5, records 3 and 4 are written before 5.
  for (int n = inFile + 1; n < index; ++n) WriteRecord(path, n, kParkLayoutRecordLength, slot(n));
  WriteRecord(path, index, kParkLayoutRecordLength, slot(index));
  return true;
}

void LoadParkLayouts(Program& p) {
  auto& table = LayoutTable(p);
  Bytes file = ReadWholeFile(p.ProgramFile(kParkLayoutsFile));
  // Adding 0.95 counts a last piece that fills at least a twentieth of a record: 2.10 records give
  // 3.05 and so 3, while 2.04 give 2.99 and so 2.
  auto count = static_cast<int>(IntFloor(static_cast<double>(file.size()) / kParkLayoutRecordLength + 0.95));
  count = std::min(count, kParkLayoutCapacity);
  p.catalog->ParkLayoutCount = count;
  for (int n = 1; n <= count; ++n) {
    auto& entry = table[static_cast<std::size_t>(n)];
    // The file's bytes replace what the entry held, so a change made in memory and not yet saved
    // is lost on reload.
    ReadLayoutSlot(file, static_cast<std::size_t>(n), entry);
    UpgradeOnDeckAndSizes(entry);
    RepairInfield(p.catalog->LayoutInfieldRepairPrefix, entry);
  }
  AddDefaultLayoutWhenMissing(p, table);
  // Runs after the built-in layout is added so that it is covered too, and to the full capacity,
  // so an entry beyond the count already has its marks when a new layout is put there.
  for (int n = 1; n <= kParkLayoutCapacity; ++n) {
    auto& entry = table[static_cast<std::size_t>(n)];
    DeriveGrandstandAndScoreboard(entry);
    KeepGrandstandOnThePicture(entry);
  }
}

}  // namespace bb
