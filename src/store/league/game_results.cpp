#include "store/league/game_results.h"

#include "platform/files/file_bytes_cache.h"

#include "store/league/ranked_tables.h"
#include "store/team/team_load.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>
#include <vector>

#include <sys/stat.h>

#include "program/program.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "records/game/game_result_record.h"
#include "store/league/playoffs.h"
#include "records/team_record.h"
#include "store/save_failure.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

}  // namespace

// One look at the file (the stamp is taken at every load of a team); within a stamp
// check scope, once per scope unless the program changed the file (LookAtFile).
FileStamp StampOfFile(const fs::path& path) {
  FileStamp s;
  s.path = path.string();
  const FileLook look = LookAtFile(path);
  if (!look.exists || !look.regular) return s;
  s.known = true;
  s.length = look.length;
  s.modified = look.seconds * 1000000000 + look.nanoseconds;
  return s;
}

bool SameFileStamp(const FileStamp& a, const FileStamp& b) {
  return a.known && b.known && a.path == b.path && a.length == b.length && a.modified == b.modified;
}

namespace {

FileStamp StampOf(const fs::path& path) { return StampOfFile(path); }
bool SameStamp(const FileStamp& a, const FileStamp& b) { return SameFileStamp(a, b); }

std::int16_t FallbackSeasonYear(Program& p) {
  for (int team : AllTeamNumbers()) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    if (t.TeamInUse == 1) return t.TeamSeasonYear;
  }
  return 0;
}

// Reads every record; returns the partial last record, which the write-back completes.
// The length of the file's played games: a tail of zero bytes (a file extended by a
// crash or a disk that filled up, never a game) is no records.
std::size_t PlayedLength(const Bytes& file) {
  std::size_t end = file.size();
  while (end > 0 && file[end - 1] == 0) --end;
  return std::min(file.size(), (end + kGameResultRecordLength - 1) / kGameResultRecordLength * kGameResultRecordLength);
}

std::set<std::int32_t> ReadResults(CalendarState& c, const Bytes& whole, bool& zeroTail) {
  const std::size_t length = PlayedLength(whole);
  zeroTail = length < whole.size();
  const Bytes file(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
  auto count = static_cast<std::int32_t>(IntFloor(static_cast<double>(file.size()) / kGameResultRecordLength + 0.99));
  c.GameResultCount = count;
  c.GameResultTable.assign(static_cast<std::size_t>(count) + 1, GameResultRecord{});
  std::set<std::int32_t> partial;
  for (std::int32_t k = 1; k <= count; ++k) {
    std::size_t off = static_cast<std::size_t>(k - 1) * kGameResultRecordLength;
    Bytes rec(kGameResultRecordLength, 0);
    std::size_t n = std::min(kGameResultRecordLength, file.size() - off);
    std::copy(file.begin() + static_cast<std::ptrdiff_t>(off), file.begin() + static_cast<std::ptrdiff_t>(off + n), rec.begin());
    c.GameResultTable[static_cast<std::size_t>(k)] = DecodeGameResult(rec);
    if (n < kGameResultRecordLength) partial.insert(k);
  }
  return partial;
}

// Records without a season year take the league's; records of older editions get
// the empty extension.
void RepairResults(Program& p, std::set<std::int32_t>& changed) {
  CalendarState& c = *p.calendar;
  std::int16_t fallbackYear = FallbackSeasonYear(p);
  for (std::int32_t k = 1; k <= c.GameResultCount; ++k) {
    GameResultRecord& r = c.GameResultTable[static_cast<std::size_t>(k)];
    if (r.ScheduledSeasonYear == 0 && fallbackYear != 0) {
      r.ScheduledSeasonYear = fallbackYear;
      changed.insert(k);
    }
    if (r.ResultExtensionMarker != kResultExtensionMarkerValue) {
      InitResultExtension(r);
      changed.insert(k);
    }
  }
}

bool PlayoffsUnderWay(const CalendarState& c) {
  for (int b = 1; b <= kPlayoffBracketCount; ++b) {
    const auto& r = c.PlayoffTable[static_cast<std::size_t>(b)];
    for (std::size_t s = 1; s <= kPlayoffSeriesCount; ++s) {
      if (r.SeriesHomeWins[s] != 0 || r.SeriesOtherWins[s] != 0) return true;
      if (r.SeriesHomeTeam[s] != 0 && r.SeriesOtherTeam[s] != 0) return true;
    }
  }
  return false;
}

using GameKey = std::tuple<int, int, int, int, int, int>;  // month, day, visitor, home, runs

template <class R>
GameKey KeyOf(const R& g) {
  return {g.ScheduledMonth, g.ScheduledDay, g.GameTeamNumbers[1], g.GameTeamNumbers[2], g.FinalRuns[1], g.FinalRuns[2]};
}

std::set<GameKey> ScheduledGameKeys(const CalendarState& c) {
  std::set<GameKey> keys;
  for (int i = 1; i <= c.ScheduledGameCount && i < static_cast<int>(c.ScheduleTable.size()); ++i)
    keys.insert(KeyOf(c.ScheduleTable[static_cast<std::size_t>(i)]));
  return keys;
}

// During the playoffs a game in the schedule with the same score is a league game,
// and any other game from the first playoff day on is a playoff game.
void SortOutPlayoffGames(CalendarState& c, std::set<std::int32_t>& changed) {
  if (!PlayoffsUnderWay(c)) return;
  int first = 99999;
  for (std::int32_t k = 1; k <= c.GameResultCount; ++k) {
    const auto& r = c.GameResultTable[static_cast<std::size_t>(k)];
    if (r.ResultGameKind == 'P') first = std::min(first, DateKey(r.ScheduledMonth, r.ScheduledDay));
  }
  std::set<GameKey> scheduled = ScheduledGameKeys(c);
  for (std::int32_t k = 1; k <= c.GameResultCount; ++k) {
    auto& r = c.GameResultTable[static_cast<std::size_t>(k)];
    if (r.ResultGameKind == 'P' && scheduled.count(KeyOf(r))) {
      r.ResultGameKind = 'L';
      changed.insert(k);
    }
  }
  if (first < 1 || first > 99998) return;
  int firstMonth = first / 100, firstDay = first % 100;
  for (std::int32_t k = 1; k <= c.GameResultCount; ++k) {
    auto& r = c.GameResultTable[static_cast<std::size_t>(k)];
    bool onOrAfter = r.ScheduledMonth > firstMonth || (r.ScheduledMonth == firstMonth && r.ScheduledDay >= firstDay);
    if (!onOrAfter || r.ResultGameKind == 'P' || scheduled.count(KeyOf(r))) continue;
    r.ResultGameKind = 'P';
    changed.insert(k);
  }
}

}  // namespace

namespace {

bool AnyPlayoffWin(const CalendarState& c) {
  for (int bracket = 1; bracket <= kPlayoffBracketCount; ++bracket) {
    const PlayoffStateRecord& r = c.PlayoffTable[static_cast<std::size_t>(bracket)];
    for (int series = 1; series <= kPlayoffSeriesCount; ++series)
      if (r.SeriesHomeWins[static_cast<std::size_t>(series)] > 0 || r.SeriesOtherWins[static_cast<std::size_t>(series)] > 0)
        return true;
  }
  return false;
}

}  // namespace

void LoadGameScores(Program& p) {
  CalendarState& c = *p.calendar;
  // The brackets in memory are the playoff file as last read or written, so the
  // flag is right however the load below ends.
  const auto setInPlayoffs = [&c] { c.InPlayoffs = AnyPlayoffWin(c) ? 1 : 0; };
  auto path = p.LeagueFile(kScoresFileName);
  std::set<std::int32_t> changed;
  FileStamp now = StampOf(path);
  // A league without played games has no file yet: its empty table, once read,
  // is kept as well until the file appears (the first date's games load their
  // teams many times before the date's commit makes it).
  const bool stillMissing = !now.known && !c.GameResultStamp.known && now.path == c.GameResultStamp.path &&
                            !now.path.empty() && c.GameResultCount == 0;
  bool cached = (stillMissing || SameStamp(now, c.GameResultStamp)) &&
                c.GameResultTable.size() == static_cast<std::size_t>(c.GameResultCount) + 1;
  // Nothing changed since the table was last read, repaired and sorted against
  // this very playoff file: nothing to walk.
  if (cached && c.PlayoffReloadBlocked == 0 && SameStamp(StampOf(p.LeagueFile(kPlayoffFileName)), c.PlayoffStamp) &&
      SameStamp(c.PlayoffStamp, c.ScoresCheckedAgainstPlayoffs)) {
    setInPlayoffs();
    return;
  }
  bool zeroTail = false;
  if (!cached) {
    changed = ReadResults(c, ReadWholeFile(path), zeroTail);
    NoteGameResultsReplaced(p);
    c.GameResultStamp = now;
  }
  if (zeroTail) {
    // The next game's record follows the last one played, so the zeros go from the
    // file too; until that is written they are no games in memory either.
    RepairSaveOrTell(p, "The played games", [&] {
      TruncateFile(path, static_cast<std::uint64_t>(c.GameResultCount) * kGameResultRecordLength);
      c.GameResultStamp = StampOf(path);
    });
  }
  RepairResults(p, changed);
  LoadPlayoffs(p);
  SortOutPlayoffGames(c, changed);
  c.ScoresCheckedAgainstPlayoffs = c.PlayoffStamp;
  setInPlayoffs();
  if (changed.empty()) return;
  // A repair that cannot be written is told once; the table stays repaired in memory
  // and the file is read again next time.
  RepairSaveOrTell(p, "The played games", [&] {
    for (std::int32_t k : changed)
      WriteRecord(path, k, kGameResultRecordLength, EncodeGameResult(c.GameResultTable[static_cast<std::size_t>(k)]));
    c.GameResultStamp = StampOf(path);
  });
}

std::int32_t AppendGameResult(Program& p, const GameResultRecord& record) {
  CalendarState& c = *p.calendar;
  auto path = p.LeagueFile(kScoresFileName);
  if (!SameStamp(StampOf(path), c.GameResultStamp)) LoadGameScores(p);
  auto number = static_cast<std::int32_t>(IntFloor(static_cast<double>(FileLength(path)) / kGameResultRecordLength + 0.99)) + 1;
  Bytes bytes = EncodeGameResult(record);
  WriteRecord(path, number, kGameResultRecordLength, bytes);
  c.GameResultTable.resize(static_cast<std::size_t>(number) + 1);
  c.GameResultTable[static_cast<std::size_t>(number)] = DecodeGameResult(bytes);
  c.GameResultCount = number;
  c.GameResultStamp = StampOf(path);
  return number;
}

void NoteGameResultsWritten(Program& p) {
  NoteRankedTablesWritten(p);
  CalendarState& c = *p.calendar;
  auto path = p.LeagueFile(kScoresFileName);
  // A table never read, or read from another league, stays for the next load to
  // read whole. (A league without played games has a table but no stamp.)
  if (c.GameResultTable.size() != static_cast<std::size_t>(c.GameResultCount) + 1) return;
  if (c.GameResultStamp.known ? c.GameResultStamp.path != path.string() : c.GameResultCount != 0) return;
  auto count = static_cast<std::int32_t>(RecordCount(path, kGameResultRecordLength, 0.99));
  // The new records in one read (a record cut short reads as zeros past the end).
  if (count > c.GameResultCount) {
    const Bytes added = ReadRecords(path, c.GameResultCount + 1, count - c.GameResultCount, kGameResultRecordLength);
    Bytes rec;
    for (std::size_t at = 0; at < added.size(); at += kGameResultRecordLength) {
      rec.assign(added.begin() + static_cast<std::ptrdiff_t>(at),
                 added.begin() + static_cast<std::ptrdiff_t>(at + kGameResultRecordLength));
      c.GameResultTable.push_back(DecodeGameResult(rec));
    }
  }
  c.GameResultCount = std::max(c.GameResultCount, count);
  c.GameResultStamp = StampOf(path);
}

void LoadNews(Program& p) {
  CalendarState& c = *p.calendar;
  Bytes file = ReadWholeFile(p.LeagueFile(kNewsFileName));
  auto count = static_cast<std::int32_t>(IntFloor(static_cast<double>(file.size()) / kNewsRecordLength + 0.9));
  c.NewsCount = count;
  c.NewsTable.assign(static_cast<std::size_t>(count) + 1, Bytes());
  for (std::int32_t k = 1; k <= count; ++k) {
    std::size_t off = static_cast<std::size_t>(k - 1) * kNewsRecordLength;
    Bytes rec(kNewsRecordLength, 0);
    std::size_t n = std::min(kNewsRecordLength, file.size() - off);
    std::copy(file.begin() + static_cast<std::ptrdiff_t>(off), file.begin() + static_cast<std::ptrdiff_t>(off + n), rec.begin());
    c.NewsTable[static_cast<std::size_t>(k)] = std::move(rec);
  }
}

}  // namespace bb
