// Moving the generator past a long run of draws nobody reads (a kept bench rating or
// bullpen ranking stands for a hundred draws and more at a time). The stream, the draw
// count and any queued values come out exactly as with that many Uniform() calls.
#pragma once

#include <cstdint>

#include "program/program.h"

namespace bb {

inline void SkipUnreadDraws(Program& p, std::uint64_t n) { p.rng.Skip(n); }

}  // namespace bb
