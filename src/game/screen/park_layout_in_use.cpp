#include "game/screen/park_layout_in_use.h"

#include <cctype>

#include "platform/bytes.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "store/catalog/default_park_layout.h"

namespace bb {
namespace {

std::string Key(const std::string& name) {
  std::string key = Trim(name);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

int FindParkLayoutIndex(Program& p) {
  const CatalogState& c = *p.catalog;
  std::string picture = Key(c.ParkPhotoFile);
  int found = 0;
  if (picture.empty()) return 0;
  int count = std::min(c.ParkLayoutCount, static_cast<int>(c.ParkLayoutTable.size()) - 1);
  for (int n = 1; n <= count; ++n) {
    if (Key(c.ParkLayoutTable[static_cast<std::size_t>(n)].LayoutPictureName) == picture) found = n;
  }
  return found;
}

const ParkLayoutRecord& ParkLayoutOf(Program& p, int layoutIndex) {
  static const ParkLayoutRecord kBuiltIn = DefaultParkLayout();
  const CatalogState& c = *p.catalog;
  if (layoutIndex < 1 || layoutIndex > c.ParkLayoutCount || layoutIndex >= static_cast<int>(c.ParkLayoutTable.size())) {
    return kBuiltIn;
  }
  const ParkLayoutRecord& layout = c.ParkLayoutTable[static_cast<std::size_t>(layoutIndex)];
  return layout.FielderTop[1] == layout.FielderTop[9] ? kBuiltIn : layout;
}

const ParkLayoutRecord& ParkLayoutInUse(Program& p) { return ParkLayoutOf(p, FindParkLayoutIndex(p)); }

int FenceDistanceOf(Program& p, int fence) {
  const CatalogState& c = *p.catalog;
  int park = c.ParkNumber < 1 ? 1 : c.ParkNumber;
  if (park >= static_cast<int>(c.BallparkTable.size()) || fence < 1 || fence > 5) return 0;
  return c.BallparkTable[static_cast<std::size_t>(park)].FenceDistances[static_cast<std::size_t>(fence)];
}

}  // namespace bb
