// One ballpark of the catalogue (a 2500-byte slot of PARKS or Parks-User, 2331 bytes used).
//
// Arrays named by a position, base, hand, fence or configuration number use that
// number as the index (element 0 unused): fielders 1..9 in FieldPosition order,
// runners on bases 1..3, batters 1 = left-handed and 2 = right-handed, fences
// 1..5 = LF, LCF, CF, RCF, RF, on-deck circles 1 = visitors and 2 = home team,
// configurations 1..3. Temperatures run March..October from index 0; picture files
// are entries 0..11 = 3 x configuration + kind (0 day, 1 night, 2 alternate).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kBallparkRecordLength = 2500;
inline constexpr int kFirstFactorYear = 1876;
inline constexpr int kLastFactorYear = 2050;
inline constexpr int kFactorYears = kLastFactorYear - kFirstFactorYear + 1;  // 175

// The four by-hand-and-year factor tables of a park.
enum ParkFactorKind { kParkHits = 0, kParkDoubles = 1, kParkTriples = 2, kParkHomeRuns = 3 };

// Marker values of the record's upgrades.
inline constexpr std::uint8_t kParkPictureSeedMarkerValue = 99;
inline constexpr std::uint8_t kParkNightPictureMarkerValue = 222;
inline constexpr std::uint8_t kParkNameMarkerValue = 123;
inline constexpr std::uint8_t kParkPictureGridMarkerValue = 77;

struct BallparkRecord {
  std::string ParkOldName;  // 20
  std::string ParkCity;     // 20
  // [kind][(hand - 1) * 175 + year - 1876], hand 1 = left-handed batters.
  std::array<std::array<std::uint8_t, 2 * kFactorYears>, 4> ParkYearFactors{};
  std::array<std::uint8_t, kFactorYears> ParkErrorFactors{};  // [year - 1876]
  std::array<std::uint8_t, 8> ParkTemperatures{};             // March..October
  std::string ParkDayPicture;                                 // 30
  std::uint8_t ParkPrecipitation = 0;
  std::uint8_t ParkWind = 0;
  std::array<std::int16_t, 6> FenceDistances{};
  std::array<std::uint8_t, 6> WallHeights{};
  std::uint8_t ParkFoulTerritory = 0;
  std::uint8_t ParkSurface = 0;
  std::int16_t ParkFirstYear = 0;
  std::int16_t ParkLastYear = 0;
  std::uint8_t ParkRoof = 0;
  std::array<std::uint8_t, 10> FielderMarkX{};
  std::array<std::uint8_t, 10> FielderMarkY{};
  std::array<std::uint8_t, 4> RunnerMarkX{};
  std::array<std::uint8_t, 4> RunnerMarkY{};
  std::array<std::uint8_t, 3> BatterMarkY{};
  std::array<std::uint8_t, 3> BatterMarkX{};
  std::array<std::uint8_t, 6> FenceTopLabelX{};
  std::array<std::uint8_t, 6> FenceTopLabelY{};
  std::array<std::uint8_t, 6> FenceBottomLabelX{};
  std::array<std::uint8_t, 6> FenceBottomLabelY{};
  std::uint8_t PictureSeedMarker = 0;  // 99 once the pictures took the default photo
  std::string ParkNightPicture;        // 30
  std::uint8_t NightPictureMarker = 0;  // 222 once night and alternate took the day picture
  std::string ParkAlternatePicture;     // 30
  // x, y of the grandstand marks in LF, RF, behind first, behind third, behind the
  // catcher, then x, y of the scoreboard.
  std::array<std::uint8_t, 12> GrandstandMarks{};
  std::string ParkName;            // 30
  std::uint8_t NameMarker = 0;     // 123 once ParkName took over from ParkOldName
  std::int32_t ParkCapacity = 0;
  std::string ParkSourceId;  // 5
  std::uint8_t PlayByPlayBoxSize = 0;
  std::uint8_t FieldPhotoSize = 0;
  std::uint8_t MainPhotoSize = 0;
  std::array<std::uint8_t, 3> OnDeckMarkX{};
  std::array<std::uint8_t, 3> OnDeckMarkY{};
  std::uint8_t PictureGridMarker = 0;  // 77 once the picture grid was upgraded
  std::array<std::string, 12> ParkPhotoFiles;  // 30 each
  std::array<std::int16_t, 4> ParkEraFirstYear{};
  std::array<std::int16_t, 4> ParkEraLastYear{};

  Bytes raw;
};

BallparkRecord DecodeBallpark(const Bytes& b);
Bytes EncodeBallpark(const BallparkRecord& r);

// Index into a by-hand-and-year table; hand 1 = left-handed batters, 2 = right-handed.
constexpr std::size_t ParkFactorIndex(int hand, int year) {
  return static_cast<std::size_t>((hand - 1) * kFactorYears + (year - kFirstFactorYear));
}

// Where each field lies (layout checks).
std::vector<FieldSpan> BallparkFieldSpans();

}  // namespace bb
