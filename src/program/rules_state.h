// The active league's rules, draft state, address book and record book in memory.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "program/ranked_tables_state.h"
#include "records/address_book_record.h"
#include "records/draft_log_record.h"
#include "records/league_rules_record.h"
#include "records/record_book_record.h"

namespace bb {

struct RulesState {
  LeagueRulesRecord LeagueRules;
  DraftLogRecord DraftLog;

  // The last folder name of the active league: the base of export names.
  std::string ExportNameBase;
  // Height / width of player photos, from the rules' photo dimension list (the
  // roster screens call it PhotoHeightRatio); set by LoadLeagueRules.
  double PlayerPhotoAspect = 1.4;
  // Set when the league has its own pitching usage levels (the relief window reads it).
  bool PitchingUsageLevelsSet = false;

  // The league address book: the header, members 1..240 (element 0 unused) and
  // the league's display title.
  AddressBookHeaderRecord AddressBookRecord;
  std::array<AddressBookMemberRecord, kAddressBookMembers + 1> AddressBookMembers;
  std::string LeagueTitle;

  // The record book being worked on and its folder (empty = the active league folder).
  bb::RecordBookTable RecordBookTable;
  std::filesystem::path RecordsFolder;
  // The leaders, top performances and record books posting keeps in memory.
  RankedTables Ranked;
};

}  // namespace bb
