// The names of a game's saved files: the saved sets (".hal") and the film (".flm").
// Every name of one game is built here, so the names written, looked for and
// deleted always agree.
//
// A saved set is named, in the league folder, by the computer's date (mm-dd-yyyy),
// two blanks and the set's own name: the game date ("Jun-5", "-Playoff" after the
// day in a playoff game), a blank, the teams ("Boston at New York"), " (Game 2)"
// for the second game of a scheduled doubleheader, then the ending. Cities are
// made safe for a file name.
#pragma once

#include <string>

namespace bb {

struct Program;

enum class SavedGameNameKind {
  CurrentPlay,   // "  Current Play.hal"
  PreviousPlay,  // "  Previous Play.hal", the undo copy
  AfterPlay,     // an inning checkpoint ("-7th.hal") at the top of an inning, else "  Current Play.hal"
};

// The set's name without the date prefix.
std::string SavedGameFileName(Program& p, SavedGameNameKind kind);
// The name with the computer's date in front.
std::string DatedSavedGameFileName(Program& p, const std::string& savedGameName);
// True when `fileName` (any date prefix) is one of this game's saved sets.
bool IsSavedFileOfGame(Program& p, const std::string& fileName);

// The game's film: "0605 Jun 5 Boston at New York.flm", "-2" before ".flm" for
// the second game of a scheduled doubleheader.
std::string GameFilmFileName(Program& p);
// The same name from its parts: the game's month and day, the two teams' numbers,
// whether it is a day's second game, and the joiner (" at "; older films " @ ").
std::string FilmFileNameOf(Program& p, int month, int day, int visitorTeam, int homeTeam, bool secondGame,
                           const char* joiner = " at ");

// The first game of a scheduled doubleheader (the schedule marks its date).
bool FirstGameOfDoubleheader(const Program& p);
// The second game of a scheduled doubleheader.
bool SecondGameOfDoubleheader(Program& p);
// At the top of an inning from the 2nd on, before anything happened in it.
bool AtInningStart(Program& p);
// A city as it may stand in a file name.
std::string FileSafeCity(const std::string& city);

}  // namespace bb
