// Stand-in for the injury outlook the team loader derives for each player until it
// is built: nobody may be hurt for several days (a length of ten days is kept for
// the routines that ask), and a real season is 162 games.
#include "engine/injury_inputs.h"

namespace bb {

InjuryOutlook InjuryOutlookOf(Program&, int, int) { return {0, 10}; }

double RealSeasonGamesOf(Program&, int, int) { return 162.0; }

}  // namespace bb
