// The ranked tables every posted game updates: the season leaders (ZtLeaders), the
// top single-game performances (ZtTop), the league's record book and the all-time
// book in the data root. Each is read once and kept in memory; it is read again
// only when its file changed from outside. A posting commit carries only the
// bytes or records that changed.
#pragma once

#include "program/ranked_tables_state.h"

namespace bb {

struct Program;
class Journal;

// The tables of the active league (read when not in memory or changed from outside).
// Their names, codes and dates are kept trimmed in memory; the files pad them.
SeasonLeadersRecord& SeasonLeadersInMemory(Program& p);
TopPerformancesRecord& TopPerformancesInMemory(Program& p);
// The league's book (allTime false) or the all-time book; `RecordBookChanged` marks
// a category half whose record the next commit must carry.
KeptRecordBook& RecordBookInMemory(Program& p, bool allTime);
void RecordBookChanged(KeptRecordBook& book, int half, int category);

// Writes the top performances in memory back to their file when they differ from
// what was read or last written (a table that was never read, or is unchanged, is
// left alone: a missing file is not created). One committed journal carries the
// changed bytes. False when nothing was written.
bool WriteTopPerformancesIfChanged(Program& p);

// Adds the changed bytes of the leaders and top tables and the changed records of
// the league's book to `j`, encoded now from the tables as they stand (once a commit,
// however many games of a date changed them), and the all-time book's changed records too (a file
// outside the league folder that `j` may then write: see ReplayLeagueJournal).
void QueueRankedTables(Program& p, Journal& j);
// After the commit: the files' stamps are taken again; all-time records changed but
// not carried by it (a book read from another data drive) are committed in the
// book's own folder.
void NoteRankedTablesWritten(Program& p);
// After a failed commit: everything is read again when next needed.
void ForgetRankedTables(Program& p);

}  // namespace bb
