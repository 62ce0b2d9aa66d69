// The first-and-third double steal: the catcher's throw to second, its cut-off and
// the runner from third going home, told in lines; and the records each runner's
// outcome writes (the players' counts, the box-score notes, the scoring summary,
// the scoresheet token and the bases).
#pragma once

#include <string>

namespace bb {

struct Program;

// The catcher's trimmed last name as the play's lines name him.
std::string OtherFielderNameOf(Program& p);

// The runner from first (PlayedRunnerBase) stole second or was caught (RunnerSafe).
// Moves no runner when he is safe; the caller advances him.
void RecordRunnerAtSecond(Program& p);
// The runner from third stole home (scored) or was caught (taken off third).
void RecordRunnerAtHome(Program& p);
// The play at second in lines, ending "safe!" or "out!".
void NarrateThrowToSecondOnSteal(Program& p);
// The play at home in lines, ending "safe!" or "out!", and the game note.
void NarrateRunnerStealingHome(Program& p);

}  // namespace bb
