// The end of a chances-only call of the result picker: the count's factor on the
// chances, the chance grid sent to an internet opponent, and the run chances.
#pragma once

namespace bb {

struct Program;

void FinishChancesOnlyCall(Program& p);

}  // namespace bb
