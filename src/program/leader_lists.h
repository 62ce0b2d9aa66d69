// The league's batting leader lists: who leads by average, home runs, runs batted
// in, doubles and triples. Each Program keeps its own lists in its working set, so
// remarks made in one game never depend on lists filled for another.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bb {

struct Program;

enum class LeaderListKind : std::uint8_t { Average, HomeRuns, Rbi, Doubles, Triples };
inline constexpr std::size_t kLeaderListKinds = 5;
// Places of a full list; places nobody takes hold 0.
inline constexpr std::size_t kLeaderListPlaces = 50;

struct LeaderLists {
  std::array<std::vector<int>, kLeaderListKinds> lists{};
  std::vector<int>& operator[](LeaderListKind kind) { return lists[static_cast<std::size_t>(kind)]; }
  const std::vector<int>& operator[](LeaderListKind kind) const { return lists[static_cast<std::size_t>(kind)]; }
};

// Up to 50 player record numbers, best first; 0 marks an empty place. Empty until
// something fills the lists.
const std::vector<int>& LeaderListOf(Program& p, LeaderListKind kind);

// Replaces one list: the record numbers best first, cut to 50 places and padded
// with 0 to them.
void SetLeaderList(Program& p, LeaderListKind kind, const std::vector<int>& recordNumbers);

}  // namespace bb
