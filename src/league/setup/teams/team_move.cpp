/*
 * Moves a team to another number by rewriting the league's files, and builds the list rows from
 * which a team and its new place are picked. MoveTeam checks both numbers against the team table
 * in memory, takes the records themselves from disk and hands every change to one Journal,
 * committed as the last step. The table is read again after success and after failure, so that it
 * follows the files. MoveListRows reads only that table and the rules, so its rows are out of date
 * once a team has moved.
 */
#include "league/setup/teams/team_move.h"

#include <cstddef>
#include <exception>

#include "league/setup/teams/team_numbers.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "records/team_sounds.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/league/team_directory.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

// Schedule and result records both begin with the two team numbers, one byte each, so
// RenumberGames can serve both files. The highest layout number, 240, still fits in a byte.
constexpr std::size_t kVisitorByte = 0, kHomeByte = 1;

// Gives exactly `length` bytes: a short record is read with ShortRecord::Clear, and the resize
// then fills with zeros or cuts. The decoders and the record writes below count on that full
// length.
Bytes MovedRecord(const fs::path& file, std::int64_t n, std::size_t length) {
  Bytes b;
  ReadRecord(file, n, length, b, ShortRecord::Clear);
  b.resize(length, 0);
  return b;
}

// Changes only the ASCII letters a to z, so the result does not depend on the locale and the bytes
// of accented letters stay as they are.
std::string UpperCase(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The games of `file` (records of `length` bytes) that name `from`, renamed to
// `to`: in a scheduled game only the first side that is `from`, in a played one both.
void RenumberGames(Journal& j, const fs::path& file, std::size_t length, int from, int to, bool bothSides) {
  // A league without this file has no games to rename; its absence does not stop the move.
  if (!fs::exists(file)) return;
  const Bytes all = ReadWholeFile(file);
  // The bound asks for both team bytes, so a leftover tail of a single byte ends the loop instead
  // of being read past its end.
  for (std::size_t at = 0; at + kHomeByte < all.size(); at += length) {
    std::uint8_t visitor = all[at + kVisitorByte], home = all[at + kHomeByte];
    if (visitor == from) {
      visitor = static_cast<std::uint8_t>(to);
      if (bothSides && home == from) home = static_cast<std::uint8_t>(to);
    } else if (home == from) {
      home = static_cast<std::uint8_t>(to);
    } else {
      continue;
    }
    // Only the two team bytes are written, at the record's own offset, so the rest of the game is
    // left as it was.
    j.WriteAt(file, at, Bytes{visitor, home});
  }
}

}  // namespace

TeamMoveOutcome MoveTeam(Program& p, int from, int to) {
  const auto inUse = [&](int n) { return p.directory->TeamTable[static_cast<std::size_t>(n)].TeamInUse == 1; };
  // The range test must come before inUse, which uses the number as a table index: the -1 of a
  // header row would turn into a huge one.
  if (!IsLayoutTeamNumber(from) || !inUse(from)) {
    p.Prompt().Message("Please select a team to move!", "Please select a team to move!");
    return TeamMoveOutcome::NoTeam;
  }
  // When `to` equals `from` the number is in use, so a move onto itself is refused here, before
  // any file is touched.
  if (!IsLayoutTeamNumber(to) || inUse(to)) {
    p.Prompt().Message("Please select an available location!", "Please select an available location!");
    return TeamMoveOutcome::NoOpenNumber;
  }
  try {
    Journal j(p.folders.ActiveLeagueFolder);
    RenumberGames(j, p.LeagueFile(p.calendar->ScheduleFileName), kScheduleRecordLength, from, to, false);
    RenumberGames(j, p.LeagueFile(kScoresFileName), kGameResultRecordLength, from, to, true);

    const fs::path teams = p.LeagueFile(kTeamFileName);
    TeamRecord moved = DecodeTeamRecord(MovedRecord(teams, from, kTeamRecordLength));
    TeamRecord left = moved;
    moved.TeamInUse = 1;
    // Negative roster entries become 0, so that a single value means an empty place: -3 turns into
    // 0, while 312 stays.
    for (std::size_t r = 1; r < moved.RosterPlayerNumbers.size(); ++r)
      if (moved.RosterPlayerNumbers[r] < 1) moved.RosterPlayerNumbers[r] = 0;
    // The old number keeps its names and colours, as an open number.
    left.TeamInUse = 0;
    left.RosterPlayerNumbers.fill(0);
    j.WriteRecord(teams, to, kTeamRecordLength, EncodeTeamRecord(moved));
    j.WriteRecord(teams, from, kTeamRecordLength, EncodeTeamRecord(left));

    const fs::path managers = p.LeagueFile(kManagerFileName);
    // A team has two records in the manager file, one under its own number and one under its
    // lineup record number, and both must be copied. The old ones are not cleared.
    j.WriteRecord(managers, to, kManagerRecordLength, MovedRecord(managers, from, kManagerRecordLength));
    j.WriteRecord(managers, ManagerLineupRecordNumber(to), kManagerRecordLength,
                  MovedRecord(managers, ManagerLineupRecordNumber(from), kManagerRecordLength));
    const fs::path sounds = p.LeagueFile(kTeamSoundsFileName);
    if (fs::exists(sounds))
      j.WriteRecord(sounds, to, kTeamSoundsRecordLength, MovedRecord(sounds, from, kTeamSoundsRecordLength));

    // Its players follow it; a roster entry whose player names another team is
    // nobody's afterwards. Their other records are kept by record number, which
    // does not change.
    const fs::path players = p.LeagueFile(kPlayerFileName);
    for (std::size_t r = 1; r < moved.RosterPlayerNumbers.size(); ++r) {
      const int number = moved.RosterPlayerNumbers[r];
      if (number <= 0) continue;
      PlayerRecord player = DecodePlayerRecord(MovedRecord(players, number, kPlayerRecordLength));
      // Moving team 5 to 203, a rostered player with team number 5 gets 203, and one with team
      // number 7 gets 0.
      player.PlayerTeamNumber = static_cast<std::int16_t>(player.PlayerTeamNumber == from ? to : 0);
      j.WriteRecord(players, number, kPlayerRecordLength, EncodePlayerRecord(player));
    }
    // An exception from any step above skips this line and ends in the handler, so the changes are
    // committed together or not at all.
    j.Commit();
  } catch (const std::exception& e) {
    p.Prompt().Message(std::string("The team was not moved: ") + e.what(), "Move Teams", PromptButtons::Ok,
                       PromptIcon::Critical);
    LoadTeamDirectory(p);
    return TeamMoveOutcome::Failed;
  }
  LoadTeamDirectory(p);
  return TeamMoveOutcome::Moved;
}

std::vector<MoveListRow> MoveListRows(const Program& p) {
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  std::vector<MoveListRow> rows;
  for (int d : DivisionRowOrder()) {
    const int league = LeagueOfLayoutDivision(d);
    MoveListRow header;
    // Division 9 belongs to league 1 and is shown as its fifth, so its header reads LEAGUE 1, the
    // league's name, DIVISION 5 and the division's name, and its teams start at 201.
    header.text = "   " + UpperCase("League " + std::to_string(league) + " " +
                                Trim(rules.LeagueNames[static_cast<std::size_t>(league - 1)]) + "   Division " +
                                std::to_string(DivisionShownInLeague(d)) + " " +
                                Trim(rules.DivisionNames[static_cast<std::size_t>(d - 1)]));
    rows.push_back(header);
    const int first = FirstTeamOfDivision(d);
    for (int k = 1; k <= kTeamsPerDivision; ++k) {
      const int n = first + k - 1;
      const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(n)];
      MoveListRow row;
      std::string place = std::to_string(k);
      if (place.size() < 2) place = " " + place;
      if (t.TeamInUse == 1) {
        // Cities are cut or padded to 15 characters and places to two, which keeps the columns
        // straight in the window's fixed-width font.
        std::string city = t.TeamCity.substr(0, std::min<std::size_t>(t.TeamCity.size(), 15));
        city.resize(15, ' ');
        row.text = " " + place + " " + city;
        row.team = n;
      } else {
        row.text = " " + place + " *** Available Location ***";
        // `open` is what a drop reads as its target; team rows and headers leave it at 0 and so
        // cannot be dropped on.
        row.team = 0;
        row.open = n;
      }
      rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace bb
