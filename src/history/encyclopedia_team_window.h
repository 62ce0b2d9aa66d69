// The encyclopedia's team window (ZTEncyclopediaTeam) for one team season, shown
// modally over `parent`.
#pragma once

class QWidget;

namespace bb {

struct Program;
struct TeamRecord;

void OpenEncyclopediaTeamWindow(Program& p, QWidget* parent, const TeamRecord& season);

}  // namespace bb
