// Windows next to the player card's game logs that other parts of the program
// build: the game-log search filter, whose minimums (ReportState::GameLogMinimums)
// the card's logs read whether or not it is shown; the team-versus-team game logs
// and the batter-versus-pitcher matchup analysis, both opened modally from the
// roster window with TeamSlot and CurrentTeam set (the caller puts both back).
#pragma once

class QWidget;

namespace bb {

struct Program;

void OpenGameLogFilterWindow(Program& p, QWidget* parent);    // ZTGAMELOGfilter, "Game Log Search Filter"
void OpenTeamVsTeamWindow(Program& p, QWidget* parent);       // ZtTeamVsTeam, "Team Versus Team Game Logs"
void OpenMatchupAnalysisWindow(Program& p, QWidget* parent);  // ZTBatterVsPitcherAnalysis, "Matchup  Analysis"

}  // namespace bb
