/*
 * Finds the layout record and the fence distances that go with the park held in the catalog. The
 * search turns the photo name into a table index and the lookup turns that index into a record, so
 * the 0 of a failed search ends at the default layout. Nothing is kept between calls: the catalog
 * is read afresh.
 */
#include "game/screen/park_layout_in_use.h"

#include <algorithm>

#include "platform/bytes/bytes.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "store/catalog/park_layout.h"

namespace bb {
namespace {

// The game screen finds a park picture's layout by its name in its own letter case.
std::string Key(const std::string& name) { return Trim(name); }

}  // namespace

int FindParkLayoutIndex(Program& p) {
  const CatalogState& c = *p.catalog;
  std::string picture = Key(c.ParkPhotoFile);
  int found = 0;
  if (picture.empty()) return 0;
  // Entry 0 is not searched: a table of 5 entries offers indexes 1 to 4 at most, however high
  // ParkLayoutCount is.
  int count = std::min(c.ParkLayoutCount, static_cast<int>(c.ParkLayoutTable.size()) - 1);
  for (int n = 1; n <= count; ++n) {
    if (Key(c.ParkLayoutTable[static_cast<std::size_t>(n)].LayoutPictureName) == picture) found = n;
  }
  return found;
}

const ParkLayoutRecord& ParkLayoutOf(Program& p, int layoutIndex) {
  const CatalogState& c = *p.catalog;
  if (layoutIndex < 1 || layoutIndex > c.ParkLayoutCount || layoutIndex >= static_cast<int>(c.ParkLayoutTable.size())) {
    return DefaultLayoutRecord(p);
  }
  const ParkLayoutRecord& layout = c.ParkLayoutTable[static_cast<std::size_t>(layoutIndex)];
  return IsLayoutSet(layout) ? layout : DefaultLayoutRecord(p);
}

const ParkLayoutRecord& ParkLayoutInUse(Program& p) { return ParkLayoutOf(p, FindParkLayoutIndex(p)); }

int FenceDistanceOf(Program& p, int fence) {
  const CatalogState& c = *p.catalog;
  // A park number below 1 reads park 1.
  int park = c.ParkNumber < 1 ? 1 : c.ParkNumber;
  if (park >= static_cast<int>(c.BallparkTable.size()) || fence < 1 || fence > 5) return 0;
  return c.BallparkTable[static_cast<std::size_t>(park)].FenceDistances[static_cast<std::size_t>(fence)];
}

}  // namespace bb
