/*
 * Finds the teams that may be deleted and removes chosen ones from the team, player and schedule
 * files. DeleteTeams runs in a fixed order: two confirmations, a check of the whole selection, the
 * record changes through one Journal, then Commit. After that it reloads the team directory and
 * adjusts the schedule held in memory, so memory follows the files. An exception before or during
 * Commit skips the memory schedule and leads to a message and a result of 0.
 */
#include "league/setup/teams/team_delete.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "league/setup/teams/team_numbers.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"
#include "store/team/team_slots.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

// The resize pads with zeros or cuts, so the decoders get exactly `length` bytes however much the
// read delivered.
Bytes DeletedRecord(const fs::path& file, std::int64_t n, std::size_t length) {
  Bytes b;
  ReadRecord(file, n, length, b, ShortRecord::Clear);
  b.resize(length, 0);
  return b;
}

// Compares bytes as unsigned values. With a signed char, a byte such as 0xC9 would count as -55
// and sort before 'A' (65); here it is 201 and comes after 'Z'. Case matters too: 'Z' (90) comes
// before 'a' (97).
bool ByCodes(const DeletableTeam& a, const DeletableTeam& b) {
  return std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

}  // namespace

std::vector<DeletableTeam> DeletableTeams(const Program& p) {
  std::vector<DeletableTeam> v;
  for (int n : LayoutTeamNumbers()) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(n)];
    if (t.TeamInUse == 1 && t.ReplayWins + t.ReplayLosses == 0) v.push_back({n, Trim(t.TeamCity)});
  }
  // The stable sort keeps teams with the same city in layout number order, so the list looks the
  // same each time.
  std::stable_sort(v.begin(), v.end(), ByCodes);
  return v;
}

// `teams` holds team numbers, not list positions. One number that fails the check refuses the
// whole selection before a journal is opened, so there is no partial deletion.
int DeleteTeams(Program& p, const std::vector<int>& teams) {
  const int n = static_cast<int>(teams.size());
  if (n == 0) {
    p.Prompt().Message("No teams selected!", "No teams selected!");
    return 0;
  }
  const std::string first = "Teams to delete: " + std::to_string(n) + "?";
  if (p.Prompt().Message(first, first, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return 0;
  const std::string second = "Please confirm. Teams to delete: " + std::to_string(n) + "?";
  if (p.Prompt().Message(second, second, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return 0;
  // Only teams that may be deleted are: a team that has played keeps its results.
  for (int t : teams) {
    // A number outside the layout looks at entry 0 instead of indexing the table out of range; the
    // condition below then rejects it by its number, whatever entry 0 holds.
    const TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(IsLayoutTeamNumber(t) ? t : 0)];
    if (!IsLayoutTeamNumber(t) || r.TeamInUse != 1 || r.ReplayWins + r.ReplayLosses != 0) {
      p.Prompt().Message("Teams that have already played games may not be deleted.", "Delete Teams");
      return 0;
    }
  }
  try {
    // The journal lives inside the try block, so it is already destroyed when the handler shows
    // its message and reloads the directory.
    Journal j(p.folders.ActiveLeagueFolder);
    const fs::path teamFile = p.LeagueFile(kTeamFileName);
    const fs::path players = p.LeagueFile(kPlayerFileName);
    const fs::path schedule = p.LeagueFile(p.calendar->ScheduleFileName);
    for (int t : teams) {
      TeamRecord team = DecodeTeamRecord(DeletedRecord(teamFile, t, kTeamRecordLength));
      for (std::size_t r = 1; r < team.RosterPlayerNumbers.size(); ++r) {
        const int number = team.RosterPlayerNumbers[r];
        if (number <= 0) continue;
        PlayerRecord player = DecodePlayerRecord(DeletedRecord(players, number, kPlayerRecordLength));
        // A roster slot can name a player whose own record gives another team. The player's record
        // decides, so that player is left alone.
        if (player.PlayerTeamNumber != t) continue;
        player.PlayerTeamNumber = 0;  // deleted, not a free agent
        j.WriteRecord(players, number, kPlayerRecordLength, EncodePlayerRecord(player));
      }
      // The number is open; its roster numbers stay where they were.
      team.TeamInUse = 0;
      team.TeamCity.clear();
      team.TeamNickname.clear();
      team.TeamAbbreviation.clear();
      team.TeamManagerName.clear();
      // ZeroTeamRecords wants a lineup record as well. This one is scratch and is dropped; only
      // the team record is written back.
      ManagerLineupRecord unused;
      ZeroTeamRecords(team, unused);
      j.WriteRecord(teamFile, t, kTeamRecordLength, EncodeTeamRecord(team));
    }
    // A league without a schedule file simply skips this step.
    if (fs::exists(schedule)) {
      const Bytes all = ReadWholeFile(schedule);
      // `at` is a byte offset, as WriteAt needs. Only whole records are visited: a file of two
      // records and a few extra bytes gives two passes, and the tail stays untouched.
      for (std::size_t at = 0; at + kScheduleRecordLength <= all.size(); at += kScheduleRecordLength) {
        ScheduleGameRecord g = DecodeScheduleGame(Bytes(all.begin() + static_cast<std::ptrdiff_t>(at),
                                                        all.begin() + static_cast<std::ptrdiff_t>(at + kScheduleRecordLength)));
        const bool named = std::find(teams.begin(), teams.end(), g.GameTeamNumbers[1]) != teams.end() ||
                           std::find(teams.begin(), teams.end(), g.GameTeamNumbers[2]) != teams.end();
        // One deleted team on either side is enough to drop a game. Games already marked D are not
        // written again.
        if (!named || g.ScheduledGameStatus == 'D') continue;
        g.ScheduledGameStatus = 'D';
        j.WriteAt(schedule, at, EncodeScheduleGame(g));
      }
    }
    j.Commit();
  } catch (const std::exception& e) {
    p.Prompt().Message(std::string("The teams were not deleted: ") + e.what(), "Delete Teams", PromptButtons::Ok,
                       PromptIcon::Critical);
    // Reloads after a failure as well, so the directory in memory is read afresh from the files.
    LoadTeamDirectory(p);
    return 0;
  }
  LoadTeamDirectory(p);
  // The schedule in memory says what the file now holds (a stored D reads as 'a').
  CalendarState& c = *p.calendar;
  // Games count from 1, and the second bound keeps the loop inside the table should the count
  // exceed its size.
  for (int i = 1; i <= c.ScheduledGameCount && i < static_cast<int>(c.ScheduleTable.size()); ++i) {
    ScheduleGameRecord& g = c.ScheduleTable[static_cast<std::size_t>(i)];
    const bool named = std::find(teams.begin(), teams.end(), g.GameTeamNumbers[1]) != teams.end() ||
                       std::find(teams.begin(), teams.end(), g.GameTeamNumbers[2]) != teams.end();
    if (named && g.ScheduledGameStatus != 'D') g.ScheduledGameStatus = 'a';
  }
  const std::string done = "Teams Deleted: " + std::to_string(n);
  p.Prompt().Message(done, done);
  return n;
}

}  // namespace bb
