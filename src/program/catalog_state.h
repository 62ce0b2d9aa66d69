// Program-folder catalogues in memory: ballparks and their name order, park
// layouts, the park of the game being set up, and the play-by-play phrase table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/records/ballpark_record.h"
#include "store/records/park_layout_record.h"

namespace bb {

inline constexpr int kParkCount = 1000;
inline constexpr int kParkLayoutCapacity = 1000;
inline constexpr int kPhraseSituationsInUse = 402;
inline constexpr int kPhraseSituationCapacity = 500;
inline constexpr int kPhraseVariants = 10;

struct CatalogState {
  // Parks 1..1000 (entry 0 is not used); filled by the first load.
  std::vector<BallparkRecord> BallparkTable;
  // List position n (1..1000) shows park BallparkSortIndex[n]; its key is BallparkSortKeys[n].
  std::vector<std::string> BallparkSortKeys;
  std::vector<int> BallparkSortIndex;
  int DefaultLayoutParkNumber = 1;

  // The park of the game being set up, its configuration (0 default, 1..3) and picture.
  int ParkNumber = 1;
  int ParkEra = 0;
  int ParkPhotoKind = 0;  // 0 day, 1 night, 2 alternate
  std::string ParkPhotoFile;

  // Park layouts 1..1000 (entry 0 is not used); 1..ParkLayoutCount come from the file.
  std::vector<ParkLayoutRecord> ParkLayoutTable;
  int ParkLayoutCount = 0;

  // PlayByPlayPhrase[variant 1..10][situation 1..500] (index 0 not used).
  std::vector<std::vector<std::string>> PlayByPlayPhrase;
  std::vector<std::string> PhraseSituationNames;  // 1..500
  std::array<std::string, 7> ReviewPhrases;       // 1..6
};

}  // namespace bb
