// Moving the generator past a long run of draws nobody reads. A kept bench rating or
// bullpen ranking stands for a hundred draws and more at a time; stepping the stream
// four draws to a turn of the loop leaves the loop's own counting a quarter of what
// one draw a turn costs. The stream, the draw count and any queued values come out
// exactly as with RandomSource::Skip.
#pragma once

#include <cstdint>

#include "program/program.h"

namespace bb {

inline void SkipUnreadDraws(Program& p, std::uint64_t n) {
  p.rng.InRun([n](auto& draws) {
    std::uint64_t left = n;
    for (; left >= 4; left -= 4) {
      draws.Skip(1);
      draws.Skip(1);
      draws.Skip(1);
      draws.Skip(1);
    }
    draws.Skip(left);
  });
}

}  // namespace bb
