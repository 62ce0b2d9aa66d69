// The small editors the player card opens modally from its header labels, for the
// player at TeamSlot, RosterIndex: his original team, his injury status, his home
// park, and today's estimated pitch count of the roster window's held player. Each
// changes the working set only; the card's opener saves the team.
#pragma once

class QWidget;

namespace bb {

struct Program;

void OpenChangeOriginalTeamWindow(Program& p, QWidget* parent);    // ZtChangeOriginalTeamForm
void OpenEditInjuryStatusWindow(Program& p, QWidget* parent);      // ZTEditInjuryStatus
void OpenChangePlayerHomeParkWindow(Program& p, QWidget* parent);  // ZTChangePlayerHomePark
void OpenEditEpcWindow(Program& p, QWidget* parent);               // ZTEditEPC

}  // namespace bb
