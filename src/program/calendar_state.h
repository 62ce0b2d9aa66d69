// The league calendar in memory: the schedule, the played games, the news, the
// playoff state and the roster limits for the date being worked on.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/game/game_result_record.h"
#include "records/playoff_record.h"
#include "records/schedule_record.h"

namespace bb {

// What the played-games file looked like when it was last read or written, so a
// reload can tell whether anyone else changed it since.
struct FileStamp {
  bool known = false;
  std::string path;
  std::uint64_t length = 0;
  std::int64_t modified = 0;
};

struct CalendarState {
  // The schedule: entries 1..ScheduledGameCount (entry 0 is not used). The table
  // keeps room for at least 10000 games; entries past the count keep what they held.
  std::vector<ScheduleGameRecord> ScheduleTable;
  std::int32_t ScheduledGameCount = 0;
  std::int16_t LeagueSeasonYear = 0;
  std::string ScheduleFileName = "SKED.SKD";
  // Per schedule entry (same index): auto-play start slot and doubleheader flag.
  std::vector<std::uint8_t> GameStartSlot;
  std::vector<std::uint8_t> DoubleHeaderFlag;
  double DayGameShare = 0;
  // The league folder whose schedule ScheduleTable holds (empty before the first load),
  // so defaults laid from the schedule wait until the active league's schedule is in.
  std::filesystem::path ScheduleLoadedFor;

  // The played games: entries 1..GameResultCount (entry 0 is not used).
  std::vector<GameResultRecord> GameResultTable;
  std::int32_t GameResultCount = 0;
  FileStamp GameResultStamp;

  // The league news, whole 100-byte records 1..NewsCount (entry 0 is not used).
  std::vector<Bytes> NewsTable;
  std::int32_t NewsCount = 0;

  // The playoff brackets 1..5 (entry 0 is not used).
  std::array<PlayoffStateRecord, 6> PlayoffTable;
  // The playoff file as last read or written by LoadPlayoffs and SavePlayoffs.
  FileStamp PlayoffStamp;
  // The played-games table was sorted against this playoff file: a reload of an
  // unchanged played-games file walks nothing while the playoff file stands.
  FileStamp ScoresCheckedAgainstPlayoffs;
  int PlayoffNumber = 1;
  int PlayoffReloadBlocked = 0;
  // 1 when a series of the playoff brackets has a win, so the league's playoffs are
  // under way; set by LoadGameScores.
  int InPlayoffs = 0;

  // The date the roster screens show (the date the limits are worked out for when no
  // game is being played).
  int DisplayMonth = 0;
  int DisplayDay = 0;
  // The team the roster screen shows while it is up (the team in its working slot);
  // 0 while it is not. The team-versus-team logs preselect it.
  int RosterScreenTeam = 0;
  // 1: the roster screen's grids are not drawn again until its next activation (set
  // by the monthly records window, which changes the current team behind it).
  int RosterRedrawSuppressed = 0;
  // The roster and pitcher limits for the date being worked on.
  std::int32_t ActiveRosterLimit = 0;
  std::int32_t ActivePitcherLimit = 0;
};

}  // namespace bb
