// Whether a routine out becomes an error: grounders, flies, pop-ups and third strikes
// can be misplayed by the fielders' ratings and the era.
#pragma once

namespace bb {

struct Program;

void ConvertFieldingErrors(Program& p);

}  // namespace bb
