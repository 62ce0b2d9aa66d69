// The ranked tables every posted game updates, as the program keeps them in memory:
// the season leaders (ZtLeaders), the top single-game performances (ZtTop), the
// league's record book and the all-time book, each with the file it was read from
// and that file's stamp when read. store/league/ranked_tables.h reads and queues them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "program/calendar_state.h"
#include "records/game/posting_records.h"
#include "records/record_book_record.h"

namespace bb {

struct KeptFile {
  bool loaded = false;
  std::filesystem::path file;
  FileStamp stamp;
};

struct KeptRecordBook {
  KeptFile kept;
  RecordBookTable table;
  std::vector<bool> changed = std::vector<bool>(kRecordCategories * 2, false);  // by record number - 1
  // Its changed records went into a league's commit (the all-time book's): its stamp
  // is taken again once that commit is made.
  bool queuedWithLeague = false;
};

struct RankedTables {
  KeptFile leadersKept;
  SeasonLeadersRecord leaders;
  Bytes leadersWritten;  // the file's bytes as last read or queued
  KeptFile topKept;
  TopPerformancesRecord top;
  Bytes topWritten;
  KeptRecordBook leagueBook;
  KeptRecordBook allTimeBook;
  // The record-book category names as last mapped to the figures they measure
  // (four small codes per category, read by the posting's record updates).
  std::vector<std::string> mappedCategoryNames;
  std::vector<std::array<std::uint8_t, 4>> categoryCodes;
};

}  // namespace bb
