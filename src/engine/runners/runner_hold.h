// How the first baseman plays a runner on first: holding him on the bag, or playing
// behind him.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

enum class RunnerHold : std::uint8_t { Unset, Holding, Behind };

// The letter the game screen shows for it: "H" holding, "B" behind, nothing unset.
constexpr char HoldLetter(RunnerHold h) { return h == RunnerHold::Holding ? 'H' : h == RunnerHold::Behind ? 'B' : '\0'; }
inline std::string HoldText(RunnerHold h) { return h == RunnerHold::Unset ? std::string() : std::string(1, HoldLetter(h)); }

}  // namespace bb
