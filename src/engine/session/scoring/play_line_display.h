// A line added to the current play after its handler wrote the play's lines: by
// runner advancement, the managers' substitutions, the narration. See
// ShowPlayByPlayLine in engine/runners/runner_advancement.h.
#pragma once

namespace bb {

struct Program;

// The play's newest line (PlayLines at PlayLineCount) is shown, filmed and scripted.
void ShowPlayByPlayLine(Program& p);
// The same for the announcement of a substitution: no runner animation, no sounds
// and no fielding icon go with it.
void ShowSubstitutionLine(Program& p);

}  // namespace bb
