// "Import Team Logos, Nicknames, Colors" (ZTImportTeamColorsNicknamesLogos): the
// folder of another league and "Import"; the work is media/team_look_import.h's.
#pragma once

class QWidget;

namespace bb {

struct Program;

void OpenImportTeamColorsWindow(Program& p, QWidget* parent);

}  // namespace bb
