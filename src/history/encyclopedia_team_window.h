// The encyclopedia's team window (ZTEncyclopediaTeam) for one team season, shown
// modally over `parent`: the rows and totals come from BuildTeamSeasonView.
#pragma once

class QWidget;

namespace bb {

struct Program;
struct TeamSeasonInputs;

void OpenEncyclopediaTeamWindow(Program& p, QWidget* parent, const TeamSeasonInputs& inputs);

}  // namespace bb
