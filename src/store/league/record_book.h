// Loading and saving the record book (ZTRECORDS) of the active league or of the
// all-time book; the record layout, its codec and the table of all its records are
// in records/record_book_record.h.
#pragma once

#include <filesystem>

#include "records/record_book_record.h"

namespace bb {

struct Program;
struct OutsideFile;

// The folder of the all-time record book (the data root of the program's drive).
std::filesystem::path AllTimeRecordsFolder(const Program& p);

// The all-time book as a league's commit carries its changed records: the one file
// outside the league folder that the league's journal may write.
OutsideFile AllTimeBookOutsideFile(const Program& p);
// Finishes a commit of the league folder `folder` cut short (ReplayJournal), its
// writes to the all-time book included.
bool ReplayLeagueJournal(const Program& p, const std::filesystem::path& folder);

// Reads the book in RecordsFolder (the active league folder when empty) into
// RecordBookTable; every entry is cleared first, so a short or missing file leaves
// zero marks with blank texts. A missing book is created empty.
void LoadRecordBook(Program& p);
// Writes all 1200 records of RecordBookTable to the book in RecordsFolder.
void SaveRecordBook(Program& p);

}  // namespace bb
