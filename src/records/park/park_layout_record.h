// One on-screen park layout (a 1000-byte slot of ParkLayouts, 183 bytes used), keyed
// by the file name of the park picture it belongs to. Positions are whole
// percentages of the picture's width (Left) or height (Top).
//
// Arrays named by a position, base, hand, fence or side use that number as the
// index (element 0 unused): fielders 1..9 in FieldPosition order, runners on bases
// 1..3, batters 1 = left-handed and 2 = right-handed, fences 1..5 = LF..RF, on-deck
// circles 1 = road team and 2 = home team. A grandstand point is {Left, Top}.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kParkLayoutRecordLength = 1000;
inline constexpr std::ptrdiff_t kParkLayoutUsedBytes = 183;

inline constexpr std::uint8_t kLayoutInfieldRepairValue = 99;
inline constexpr std::uint8_t kLayoutGrandstandValue = 99;
inline constexpr std::uint8_t kLayoutScoreboardValue = 99;
inline constexpr std::uint8_t kLayoutSizeValue = 77;
inline constexpr std::uint8_t kLayoutStatDisplayValue = 77;
inline constexpr std::uint8_t kLayoutOnDeckValue = 211;

struct ParkLayoutRecord {
  std::string LayoutPictureName;  // 100
  std::array<std::uint8_t, 10> FielderLeft{};
  std::array<std::uint8_t, 10> FielderTop{};
  std::array<std::uint8_t, 4> RunnerLeft{};
  std::array<std::uint8_t, 4> RunnerTop{};
  std::array<std::uint8_t, 3> BatterTop{};
  std::array<std::uint8_t, 3> BatterLeft{};
  std::array<std::uint8_t, 6> FenceTopLeft{};
  std::array<std::uint8_t, 6> FenceTopTop{};
  std::array<std::uint8_t, 6> FenceBottomLeft{};
  std::array<std::uint8_t, 6> FenceBottomTop{};
  std::uint8_t InfieldRepairMarker = 0;
  std::uint8_t GrandstandMarker = 0;
  std::array<std::uint8_t, 2> GrandstandLF{};
  std::array<std::uint8_t, 2> GrandstandRF{};
  std::array<std::uint8_t, 2> Grandstand1B{};
  std::array<std::uint8_t, 2> Grandstand3B{};
  std::array<std::uint8_t, 2> GrandstandBackstop{};
  std::uint8_t ScoreboardMarker = 0;
  std::uint8_t ScoreboardLeft = 0;
  std::uint8_t ScoreboardTop = 0;
  std::uint8_t SizeMarker = 0;
  std::uint8_t PlayByPlayBoxSize = 0;
  std::uint8_t FieldPhotoSize = 0;
  std::uint8_t MainPhotoSize = 0;
  std::uint8_t StatDisplayMarker = 0;
  std::uint8_t StatDisplaySize = 0;
  std::uint8_t OnDeckMarker = 0;
  std::array<std::uint8_t, 3> OnDeckLeft{};
  std::array<std::uint8_t, 3> OnDeckTop{};

  Bytes raw;
};

// An empty layout: blank name, every position 0.
ParkLayoutRecord BlankParkLayout();
ParkLayoutRecord DecodeParkLayout(const Bytes& b);
Bytes EncodeParkLayout(const ParkLayoutRecord& r);

// Where each field lies (layout checks).
std::vector<FieldSpan> ParkLayoutFieldSpans();

}  // namespace bb
