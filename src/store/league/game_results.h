// The played-games file ZTSCORES of the active league (GameResultTable) and the
// league news file ZTnews (NewsTable).
//
// The played games are read at every game, so the table is kept in memory: a reload
// reads the file again only when it changed since the program last read or wrote it,
// and the file is written back only when the load repaired or re-sorted a record.
#pragma once

#include <cstdint>
#include <filesystem>

namespace bb {

struct Program;
struct GameResultRecord;
struct FileStamp;

// What a file looked like (path, length, modification time); unknown for a missing
// file (whose path is kept all the same).
FileStamp StampOfFile(const std::filesystem::path& path);
bool SameFileStamp(const FileStamp& a, const FileStamp& b);

inline constexpr const char* kScoresFileName = "ZTSCORES";
inline constexpr const char* kNewsFileName = "ZTnews";
inline constexpr std::size_t kNewsRecordLength = 100;

// Fills GameResultTable and GameResultCount, upgrades old records, sorts out which
// games were playoff games, writes back what changed and loads the playoff state.
void LoadGameScores(Program& p);
// Appends one played game as record GameResultCount + 1 (counted from the file's
// length) and keeps the table in step with the file. Returns the record number.
std::int32_t AppendGameResult(Program& p, const GameResultRecord& record);
// After a commit that appended played games: the records past the table are read
// and the stamp taken, so the table matches the file again.
void NoteGameResultsWritten(Program& p);
// Reads the league news whole into NewsTable and sets NewsCount.
void LoadNews(Program& p);

}  // namespace bb
