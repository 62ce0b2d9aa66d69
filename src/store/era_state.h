// The era table in memory: league averages by league code and season.
#pragma once

namespace bb {

struct EraState {
};

}  // namespace bb
