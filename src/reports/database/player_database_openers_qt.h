// Opening the league-wide player windows: the player database after its tables are
// built (from the main window, or from the roster hub with the hub's own build), and
// the leader boards over freshly read tables. The windows themselves are reached
// through the menu registry; while one is not built, the person is told so.
#pragma once

#include "app/menu_targets_qt.h"

class QWidget;

namespace bb {

struct Program;

// The main window's opener: LoadDataBase under the busy pointer, then the database.
void OpenPlayerDatabaseViewer(Program& p, QWidget* parent, const MenuTargets& targets);
// The roster hub's "Database": the hub's build (nothing written), then the database.
void OpenHubPlayerDatabase(Program& p, QWidget* parent, const MenuTargets& targets);
// The leader boards: the tables read afresh, the boards shown, the tables released.
// The main window reads the league's teams; the roster hub every team number.
void OpenLeaderBoards(Program& p, QWidget* parent, const MenuTargets& targets);
void OpenHubLeaderBoards(Program& p, QWidget* parent, const MenuTargets& targets);

}  // namespace bb
