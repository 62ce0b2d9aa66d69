// What the player database window does with the players it lists and the league it
// shows: release or delete them (what the files hold is changed, in one commit, with
// the rosters and daily lineups that name them), the import hand-off, the card of a
// listed player, the switch to another league of the recent list, Exit's saved
// choices and the opening-screen choice.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/player_card_request.h"
#include "roster/moves/player_import.h"

namespace bb {

struct Program;
struct DatabaseView;

// A game is being played or a run of games is under way: the actions that write the
// league or change it under the game are off.
bool DatabaseLeagueBusy(const Program& p);

enum class FoundPlayersAction { Release, Delete };

struct FoundPlayersChange {
  bool done = false;         // the commit went through
  int changed = 0;           // player records written
  int combinedLeft = 0;      // combined two-team entries, left as they are
  int rostersCleared = 0;    // roster places emptied
  bool refused = false;      // nothing listed, a game under way, or a failed write
};

// "Release Found Players" (team 99) and "Delete Found Players" (team 0): after the
// two questions, each listed record the player file holds is read from the file,
// given the new team number alone and written back; the roster places that list him
// are emptied with his daily-lineup entries, all in one commit. Then the tables are
// read again (LoadDataBase). A combined entry has no record of its own: it is left,
// and the person told.
FoundPlayersChange ChangeFoundPlayers(Program& p, FoundPlayersAction action);

// The grid's double click on row `row`: the player of the row's hidden record-number
// column copied for the card (slot 1; while a game is set up, the working slot no
// team of the game uses), the card's marks set, and the tab chosen by his real games
// pitched. Nothing for the heading row, an empty grid or a row without a number.
std::optional<PlayerCardRequest> DatabaseCardRequest(Program& p, const DatabaseView& view, int row);
// What the card's copy at `slot`, place 1, gets besides: the card's name-keyed repairs
// (their team tests read team 1), the pitch and the fastball speed worked out when
// outside what the card shows, his team's manager records (`readManagers`; not while
// a game is set up) and his fielding ratings.
void PrepareDatabaseCardCopy(Program& p, int slot, bool readManagers);
// The card closed: its marks cleared, and what a game reads of the working set put back.
struct DatabaseCardKeep {
  int teamSlot = 0, currentTeam = 0, rosterIndex = 0;
};
DatabaseCardKeep KeepWorkingPlace(const Program& p);
void DatabaseCardClosed(Program& p, const DatabaseCardKeep& keep);

// "Import Players": the import window (`show`) adds players to the free-agent pool;
// the active league folder is kept aside and given back, and the tables read again.
ImportRequest DatabaseImportRequest();
void ImportIntoDatabase(Program& p, const std::function<void(ImportRequest&)>& show);

// The recent list's choice of `folder`: refused with "<folder> is not available!" for
// a folder that is not there, and never while a game or a run of games holds the
// league. Otherwise the list moves down a place under it, it becomes the active
// league, the league's files are read (the recent list saved, the team directory
// read and saved, the rules, the schedule and the record book read, then the
// database tables and the managers), and the team list is built anew on
// "All Teams". `step`, when given, hears each loader's name as it runs.
bool SwitchDatabaseLeague(Program& p, DatabaseView& view, const std::string& folder,
                          const std::function<void(const std::string&)>& step = {});

// "E&xit": no players found any more (both found lists emptied), the layout and the
// team list's choices kept (an index below 0: none chosen, the kept value stays) and
// the settings saved.
void ExitDatabase(Program& p, int layoutIndex, int teamIndex);

// "Opening Screen" ticked or not: the database becomes the program's first screen
// (StartUpScreen 3), or stops being it; the settings are saved when that changes.
void SetDatabaseOpeningScreen(Program& p, bool ticked);

}  // namespace bb
