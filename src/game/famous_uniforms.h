// Uniform numbers of famous players.
#pragma once

namespace bb {

struct Program;

void AssignFamousUniformNumbers(Program& p, int slot);

}  // namespace bb
