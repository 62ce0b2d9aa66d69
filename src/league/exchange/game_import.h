// Posting the games of export files from other members of the league into this
// copy of it, each as if it had been played here: checked against the schedule and
// the games played already, appended to the played games, marked in the schedule
// (or the playoff bracket), credited to both teams and all their players, and kept
// as a box-score file. Each game goes to the files in one commit of its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/grid/text_grid.h"
#include "records/game/box_score_record.h"

namespace bb {

struct Program;

// Why a game of a file was not posted.
enum class ImportRefusal {
  None,
  Truncated,      // the file ends inside the game's records
  BadHeader,      // teams, date, roster places, schedule number or series out of range
  AlreadyPlayed,  // its schedule entry is played (and no other entry takes it)
  OtherTeams,     // its schedule entry has other teams (and no other entry takes it)
  WriteFailed,    // the commit failed: nothing of the game was written
};

// What the run did with each game.
struct ImportedGame {
  std::filesystem::path file;
  int gameInFile = 0;        // 1-based
  ImportRefusal refusal = ImportRefusal::None;
  std::string message;       // the refusal box's text
  int resultRecord = 0;      // the played-game record written (0 when refused)
  int scheduleEntry = 0;     // the schedule entry posted against (0: none)
  bool playoff = false;
};

struct ImportOutcome {
  bool anyMarked = false;
  std::vector<ImportedGame> games;
  std::vector<std::filesystem::path> deleted;  // the files taken away after the run
  int Posted() const;
};

// The header checks made before anything of a game is written: the text of the
// refusal when the game cannot be posted, empty when it can. `h` is the game's box
// header as read from the file.
std::string HeaderRefusal(Program& p, const BoxScoreHeaderRecord& h);

// The games played in the league already: every playoff bracket's series with a win
// recorded; the earliest playoff game's date as month * 100 + day (1231 while none
// was played).
struct PlayoffProgress {
  bool underWay = false;
  int firstPlayoffDate = 1231;
};
PlayoffProgress PlayoffProgressOf(Program& p);

// The schedule checks of one game (header fields as read, after the late playoff
// mark): the entry it is posted against (0 for a playoff game or a game of no
// schedule), or a refusal with its text. An entry already played or of other teams
// is rescued by the last unplayed entry of the same date and teams.
struct ScheduleMatch {
  int entry = 0;
  ImportRefusal refusal = ImportRefusal::None;
  std::string message;
};
ScheduleMatch MatchSchedule(Program& p, const BoxScoreHeaderRecord& h);

// The pitchers of record a box without them is given: the first pitcher each side
// used (winner by runs, side 2 on a tie... as the local posting counts a tie).
void FillMissingDecisions(BoxScoreHeaderRecord& h);

// The box lines of a regular-season game too large to be real (more than 30 at-bats
// or 10 hits against one hand, or more than 130 at-bats against as a pitcher) are
// emptied before the game is credited: neither the player nor his team gets them.
// The box-score file keeps them as they came. Returns the lines emptied.
int ClearImplausibleLines(BoxScoreHeaderRecord& h);

// Posts every game of `files` in order; a game that fails its checks is refused
// with a message box titled "Game Will Not Be Imported!" and nothing of it is
// written. A file is deleted afterwards only when each of its games was posted or
// had been played already. An empty list is told "There are no games marked for
// import!".
ImportOutcome ImportGames(Program& p, const std::vector<std::filesystem::path>& files);

// The game count the import window shows for a file.
int ImportFileGameCount(const std::filesystem::path& file);
// The export files of a folder (names holding ".ZTX" in any case), by name.
std::vector<std::filesystem::path> ExportFilesIn(const std::filesystem::path& folder);
// The import window's list: "Import?" ("Yes" for a marked row), the file's name and
// its game count; `marks` by row, 1-based (entry 0 unused).
TextGrid ImportFileList(const std::vector<std::filesystem::path>& files, const std::vector<int>& marks);

}  // namespace bb
