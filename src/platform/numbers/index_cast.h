// The tables of records are indexed by std::size_t while their places are counted in
// int, the records' own field type: these turn a place already known to be in range
// into an index. Two names, as the engine's and the windows' code have long spelt it.
#pragma once

#include <cstddef>

namespace bb {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr std::size_t U(int i) { return static_cast<std::size_t>(i); }

}  // namespace bb
