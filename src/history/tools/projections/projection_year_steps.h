// The two year steps of a projection league: "PROJECTION 1st Step" moves every team in
// use on a season and clears its players' roster marks; "Correct player YEAR and
// LEAGUE" sets every league team to the edition year and every player's statistics to
// the year before. Each lands in one commit.
#pragma once

#include <filesystem>

namespace bb {

struct Program;

// A folder whose name ends with "PROJECTION" (in any letter case).
bool IsProjectionLeague(const std::filesystem::path& folder);

// "PROJECTION 1st Step", then "DONE!".
void RunProjectionFirstStep(Program& p);

// The year correction for `editionYear` without the question.
void CorrectProjectionYears(Program& p, int editionYear);
// "Correct player YEAR and LEAGUE": the question, the correction, "Complete!".
void RunCorrectPlayerYearAndLeague(Program& p);

}  // namespace bb
