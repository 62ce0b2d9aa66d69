// Stand-in for the batter's introduction and his recalled results until they are
// built: neither says or keeps anything.
#include "program/program.h"
#include "narration/play_narration.h"

namespace bb {

void IntroduceBatter(Program&) {}
void RecordBatterResultForRecall(Program&) {}

}  // namespace bb
