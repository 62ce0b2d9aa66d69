// The player database window's load and activation as engine steps: the settings
// read and the layouts rebuilt, the lists' entries and choices, the team list and
// its filter, the teams' playoff records, and the fill at the end. The window puts
// what these return into its controls.
#pragma once

#include <string>
#include <vector>

#include "reports/database/database_layouts.h"
#include "reports/database/database_query.h"

namespace bb {

struct Program;

// The window's load: settings read, the built-in layouts and category names rebuilt
// and saved, the first four lists at their first entry for the layout on screen.
void LoadDatabaseWindow(Program& p, DatabaseView& v, DatabaseQuery& q);

struct DatabaseActivation {
  bool skipped = false;               // the return from a window opened here: nothing rebuilt
  std::vector<std::string> recent;    // RecentList: the recent league folders
  std::string activeLeague;
  bool openingScreen = false;         // the "Opening Screen" box (the start-up screen is the database)
  DatabaseTeamList teams;
  std::vector<std::string> layouts;   // ReportList
  bool filled = false;
};

// The activation: unless SkipNextActivate was set, the lists are set up under
// SuppressRefresh, the layout last used is chosen, and the grid is filled. The
// query takes the lists' choices.
DatabaseActivation ActivateDatabase(Program& p, DatabaseView& v, DatabaseQuery& q);

// The layout choice of ReportList: the layout's bytes shown in the lists, then a fill.
bool ChooseLayoutAndFill(Program& p, DatabaseView& v, DatabaseQuery& q, int layout);

// The start-up screen setting that opens the database first.
inline constexpr int kDatabaseStartUpScreen = 3;

}  // namespace bb
