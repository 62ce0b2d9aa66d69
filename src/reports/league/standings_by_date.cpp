/*
 * Rebuilds past standings in a private copy of the team table and hands that copy to the standings
 * report. ShowStandingsByDate checks the date, StandingsByDateLines reads the snapshot file, and
 * StandingsAsOf clears and refills the copy before DisplayStandings turns it into lines. The table
 * goes in by value, so the live records keep today's figures.
 */
#include "reports/league/standings_by_date.h"

#include "game/text/report_output.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/game/posting_records.h"
#include "reports/league/standings.h"

namespace bb {

namespace {

// Fields not cleared here keep today's values in the copy. A team with no snapshot up to the date
// therefore stays at 0-0.
void ClearStandings(TeamRecord& r) {
  r.ReplayWins = r.ReplayLosses = 0;
  r.WinStreak = 0;
  r.TeamRunTotals[1].RunsScored = 0;
  r.TeamPitchingTotals[1].RunsAllowed = 0;
  r.HomeWins = r.HomeLosses = 0;
  r.DivisionWins = r.DivisionLosses = 0;
  r.LastTenResults.fill(0);
}

// Keeps the low eight bits only: 81 stays 81, but 256 would become 0.
std::uint8_t Byte(std::int16_t v) { return static_cast<std::uint8_t>(v); }

void TakeSnapshot(TeamRecord& r, const StandingsSnapshotRecord& s) {
  r.ReplayWins = s.SnapshotWins;
  r.ReplayLosses = s.SnapshotLosses;
  r.WinStreak = s.SnapshotStreak;
  r.TeamRunTotals[1].RunsScored = s.SnapshotRunsScored;
  r.TeamPitchingTotals[1].RunsAllowed = s.SnapshotRunsAllowed;
  // The record keeps these counts in one byte each.
  r.HomeWins = Byte(s.SnapshotHomeWins);
  r.HomeLosses = Byte(s.SnapshotHomeLosses);
  r.DivisionWins = Byte(s.SnapshotDivisionWins);
  r.DivisionLosses = Byte(s.SnapshotDivisionLosses);
  r.LastTenResults = s.SnapshotLastTen;
}

}  // namespace

std::vector<TeamRecord> StandingsAsOf(std::vector<TeamRecord> teams, const Bytes& snapshots, int month, int day) {
  for (int t : AllTeamNumbers())
    if (static_cast<std::size_t>(t) < teams.size()) ClearStandings(teams[static_cast<std::size_t>(t)]);
  // Month and day become one number that sorts by date, so April 30 (430) comes before May 1
  // (501). No year takes part in the comparison.
  const int until = month * 100 + day;
  // A record is whole when its 32 written bytes are there (the last slot may lack
  // its unwritten tail).
  for (std::size_t at = 0; at + kSnapshotLength <= snapshots.size(); at += kSnapshotSlotLength) {
    const StandingsSnapshotRecord s = DecodeStandingsSnapshot(
        Bytes(snapshots.begin() + static_cast<std::ptrdiff_t>(at),
              snapshots.begin() + static_cast<std::ptrdiff_t>(at + kSnapshotLength)));
    // Passes over the record instead of ending the loop, so the result does not depend on the file
    // being in date order.
    if (s.SnapshotMonth * 100 + s.SnapshotDay > until) continue;
    const int team = s.SnapshotTeamNumber;
    if (!IsTeamNumber(team) || static_cast<std::size_t>(team) >= teams.size()) continue;
    TakeSnapshot(teams[static_cast<std::size_t>(team)], s);
  }
  return teams;
}

int StandingsCalendarYear(const Program& p) {
  const auto& teams = p.directory->TeamTable;
  int year = 2011;
  // Counting down lets the lowest-numbered team in use decide last. If team 5 has 1998 and team 2
  // has 0, the result is 2011, not 1998.
  for (int t = 80; t >= 1; --t) {
    if (static_cast<std::size_t>(t) >= teams.size() || teams[static_cast<std::size_t>(t)].TeamInUse != 1) continue;
    const int y = teams[static_cast<std::size_t>(t)].TeamSeasonYear;
    if (y >= 1851 && y <= 2099) year = y;
    else year = 2011;
  }
  return year;
}

std::vector<std::string> StandingsByDateLines(Program& p, int month, int day) {
  const std::vector<TeamRecord> asOf =
      StandingsAsOf(p.directory->TeamTable, ReadWholeFile(p.LeagueFile(kStandingsSnapshotFileName)), month, day);
  StandingsRequest request = CurrentStandingsRequest(p);
  request.asOfDate = true;
  request.asOfMonth = month;
  request.asOfDay = day;
  // The request only points at the local copy, which must outlive the DisplayStandings call; the
  // returned lines are strings of their own.
  request.teams = &asOf;
  return DisplayStandings(p, request);
}

bool ShowStandingsByDate(Program& p, int month, int day) {
  // Only the ranges are checked. February 31 passes and, as 231, takes in every snapshot through
  // the end of February.
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    p.Prompt().Message("Please select a date to view!", "Please select a date to view!");
    return false;
  }
  PresentReport(p, StandingsByDateLines(p, month, day), "STANDINGS");
  return true;
}

}  // namespace bb
