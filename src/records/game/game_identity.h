// A game's identity as the played-game record and the saved set keep it, for a game
// no schedule entry names: a marker (99 when the game has one) and the number in two
// 32-bit words, low first. Records written before games carried one read as none.
#pragma once

#include <array>
#include <cstdint>

namespace bb {

inline constexpr std::uint8_t kGameIdentityMarker = 99;

struct GameIdentityField {
  std::uint8_t Marker = 0;
  std::array<std::int32_t, 2> Words{};

  // The number, or 0 when the record holds none.
  std::uint64_t Value() const {
    if (Marker != kGameIdentityMarker) return 0;
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(Words[1])) << 32 |
           static_cast<std::uint32_t>(Words[0]);
  }
  // Holds `id`; 0 leaves the record without one.
  void Set(std::uint64_t id) {
    Marker = id == 0 ? 0 : kGameIdentityMarker;
    Words[0] = static_cast<std::int32_t>(static_cast<std::uint32_t>(id & 0xFFFFFFFFu));
    Words[1] = static_cast<std::int32_t>(static_cast<std::uint32_t>(id >> 32));
  }
  friend bool operator==(const GameIdentityField&, const GameIdentityField&) = default;
};

}  // namespace bb
