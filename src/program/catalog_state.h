// Program-folder catalogues in memory: ballparks and their name order, park
// layouts, the park of the game being set up, and the play-by-play phrase table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "program/correction_tables_state.h"
#include "records/park/ballpark_record.h"
#include "records/park/park_layout_record.h"

namespace bb {

inline constexpr int kParkCount = 1000;
inline constexpr int kParkLayoutCapacity = 1000;
inline constexpr int kPhraseSituationsInUse = 402;
inline constexpr int kPhraseSituationCapacity = 500;
inline constexpr int kPhraseVariants = 10;

// The announcer's remarks bound to a park, a city or a season, read from the
// program folder's remarks file (none when the file is missing).
// A remark on a famous outfield wall: the park key (the park's name and city, five
// characters each as stored), made with a RandomInt(10) draw at most ChanceInTen,
// after AfterSeason, for a ball in one of Zones (any zone when empty); its wording
// is the first whose bound is at least a second RandomInt(10) draw.
struct ParkWallRemark {
  std::string ParkKey;
  int ChanceInTen = 0;
  int AfterSeason = 0;
  std::vector<int> Zones;
  std::vector<std::pair<int, std::string>> Wordings;
};
// A home-run remark at a park: "sight" after the home run, "deep" for a ball hit
// far out of it; told with a 1 in OneIn draw when the home side bats with the
// announcer rooting for it (Side 'H') or when the visitors bat (Side 'V').
struct ParkHomeRunRemark {
  std::string Kind;
  std::string ParkKey;
  char Side = 'H';
  int OneIn = 1;
  std::string Text;
};
// A call of the announcer rooting for the batting side: a 1 in OneIn draw, then the
// batting team's city beginning with CityPrefix (any when empty), its season within
// FromSeason..ToSeason, its team number below TeamBelow (any when 0) and, with
// BasesLoaded 'Y', the bases loaded. Lines "#n text" are phrase entry n with its
// default text; a line beginning "?" is told one time in two.
struct HomeRunCallRow {
  int OneIn = 1;
  std::string CityPrefix;
  int FromSeason = 0, ToSeason = 9999;
  int TeamBelow = 0;
  char BasesLoaded = '*';
  std::vector<std::string> Lines;
};
struct AnnouncerRemarkTable {
  std::vector<ParkWallRemark> Walls;
  std::vector<ParkHomeRunRemark> HomeRunRemarks;
  std::vector<HomeRunCallRow> Calls;
};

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
  // The layout being edited, or being placed by the game screen (0: none).
  int CurrentLayoutIndex = 0;
  // The loader's one-time infield correction exchanges the second baseman and the
  // shortstop of the layouts whose picture name begins with this text (compared in
  // capitals); empty, the default, corrects nothing.
  std::string LayoutInfieldRepairPrefix;

  // PlayByPlayPhrase[variant 1..10][situation 1..500] (index 0 not used).
  std::vector<std::vector<std::string>> PlayByPlayPhrase;
  std::vector<std::string> PhraseSituationNames;  // 1..500
  std::array<std::string, 7> ReviewPhrases;       // 1..6
  // The announcer's remarks file, read when a game first needs it.
  bool AnnouncerRemarksLoaded = false;
  AnnouncerRemarkTable AnnouncerRemarks;
  // The historical correction tables the team loads apply.
  CorrectionTablesState CorrectionTables;
};

}  // namespace bb
