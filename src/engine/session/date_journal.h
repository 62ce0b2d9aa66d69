// Where the files a game writes while it plays go when a run posts a date's games in
// one commit. Apart from the game state, so that only the run and those writers know
// of it.
#pragma once

#include <filesystem>
#include <string>

namespace bb {

class Journal;
struct Program;

// The journal of the program's run that posts a date's games in one commit (nullptr:
// none, and each write reaches its file at once, as in a shown game).
void SetDateJournal(Program& p, Journal* j);

// The date's journal when it is of the league's folder, else nullptr. A game's
// highlights and injury lines are queued there, after what the journal already holds
// for their file: they reach the files with the commit, together with the games'
// results and in the order game-by-game play writes them, and a crash before the
// commit leaves nothing of a game it did not post.
Journal* DateJournalOf(Program& p);

// Queues `line` and a CR LF in `j` at the end of `file` as it will stand once the
// journal is written: after the file's bytes and whatever `j` already queued past them.
void QueueLineAtEnd(Journal& j, const std::filesystem::path& file, const std::string& line);

// Adds `line` and a CR LF at the end of the league's file `name`: in the date's
// journal when there is one, else straight to the file.
void AppendGameLine(Program& p, const std::string& name, const std::string& line);

}  // namespace bb
