/*
 * Scans the league's player file, keeps the records that pass the query, and prepares a chosen one
 * for the player card. RunPlayerSearch decodes a record, marks free agents, applies the
 * corrections and only then tests it against the query, so the tests see corrected values. Line,
 * record number and player copy are stored under the same index, which PlayerSearchCard later uses
 * to put the copy into slot 1 of the working set. That overwrites the set's current team, team
 * slot and roster index, so a caller that needs them must save them first.
 */
#include "reports/database/player_search.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/numbers/leading_number.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "reports/database/player_database_build.h"
#include "roster/player_card/card_open.h"
#include "roster/player_card/player_value.h"
#include "store/corrections/correction_data.h"
#include "store/corrections/correction_table.h"
#include "store/team/salary_value.h"
#include "store/team/stat_corrections.h"

namespace bb {
namespace {

// Indexed by position number, so the blank entry holds place 0 and "DH" is 10.
constexpr const char* kPositions[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

std::size_t At(int n) { return static_cast<std::size_t>(n); }

std::string UpperTrimmed(std::string_view text) {
  std::string out(TrimmedView(text));
  // Without the unsigned cast an accented letter could be a negative char, which toupper does not
  // accept.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

int RealAtPosition(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[At(FieldingIndex(kRealKind, position))].GamesAtPosition;
}

// The position he played most, "DH" (10) with no games at any.
int PrimaryPosition(const PlayerRecord& r) {
  const int most = MostPlayedRealPosition(r);
  return most == 0 ? 10 : most;
}

// Pads on the left and does not cut: "P" in width 3 becomes two blanks and P.
std::string Right(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The number a box holds as a whole count (text that is not a number: 0).
double BoxNumber(const std::string& text) { return LeadingNumber(std::string(TrimmedView(text))); }

}  // namespace

// An entry's place is the position number the query carries, 0 meaning no test, so the order must
// stay.
std::vector<std::string> PlayerSearchPositions() { return {"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}; }

bool ApplyPlayerSearchCorrections(const HistoricalCorrectionTable& table, PlayerRecord& r, TeamRecord& team1) {
  bool hidden = false;
  // Team 1 stands where the team-load rows read the player's own team.
  CorrectionSubject s(r, nullptr, &team1, &team1, false);
  for (const HistoricalCorrectionRow& row : table.rows) {
    if (!CorrectionKeyMatches(row, s) || !CorrectionTestsHold(row, s)) continue;
    // A hiding row does not end the loop; its own assignments and the later rows still run.
    if (row.hideFromSearch) hidden = true;
    ApplyCorrectionAssignments(row, s);
  }
  return hidden;
}

std::string PlayerSearchLine(const Program& p, const PlayerRecord& r) {
  std::string line = Right(kPositions[PrimaryPosition(r)], 3) + "  ";
  std::string name = std::string(TrimmedRight(r.LastName)) + "," + std::string(TrimmedRight(r.FirstName));
  // The resize cuts as well as pads, so the year starts in the same column on each line.
  name.resize(25, ' ');
  line += name;
  line += std::to_string(r.StatYear) + "  ";
  if (IsLeagueTeamNumber(r.PlayerTeamNumber)) {
    std::string abbreviation = p.directory->TeamTable[At(r.PlayerTeamNumber)].TeamAbbreviation;
    abbreviation.resize(3, ' ');
    line += abbreviation;
  } else if (r.PlayerTeamNumber == 99) {
    line += "FA*";
  }
  const int pitched = r.PitchingTotals[kRealKind - 1].GamesPitched;
  const int played = r.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
  // The larger count is shown, so a pitcher with 30 games pitched and no batting games still reads
  // 30.
  line += " G: " + Right(std::to_string(std::max(pitched, played)), 3);
  return line;
}

PlayerSearchResult RunPlayerSearch(Program& p, const PlayerSearchQuery& query) {
  PlayerSearchResult out;
  p.Prompt().SetBusy(true);
  const std::string first = UpperTrimmed(query.first), last = UpperTrimmed(query.last);
  const double games = BoxNumber(query.games), pitched = BoxNumber(query.gamesPitched);
  const auto& teams = p.directory->TeamTable;
  // One read of the whole file.
  const Bytes file = ReadWholeFile(p.LeagueFile(kPlayerFileName));
  // Rounds to the nearest whole record: a tail of half a record or more counts as one, a shorter
  // tail is dropped.
  const auto n = static_cast<std::int64_t>((file.size() + kPlayerRecordLength / 2) / kPlayerRecordLength);
  const std::vector<std::uint8_t> rostered = RosteredRecords(p, n);
  const HistoricalCorrectionTable& corrections = CorrectionTables(p).PlayerSearch;
  // A copy, so nothing done to it reaches the league's team table. It is made once and serves the
  // whole scan.
  TeamRecord team1 = teams.size() > 1 ? teams[1] : TeamRecord{};
  Bytes record(kPlayerRecordLength);
  for (std::int64_t r = 1; r <= n; ++r) {
    const std::size_t at = static_cast<std::size_t>(r - 1) * kPlayerRecordLength;
    const std::size_t have = std::min(kPlayerRecordLength, file.size() - at);
    // The last record may be short. Clearing the buffer first makes its missing bytes zero instead
    // of leftovers from the record before.
    std::fill(record.begin(), record.end(), std::uint8_t{0});
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at), have, record.begin());
    // The team number alone decides whether the record is read further.
    PlayerRecord player = DecodePlayerRecord(record);
    const int team = player.PlayerTeamNumber;
    const bool onTeam = IsLeagueTeamNumber(team);
    if (!onTeam && team != 99) continue;
    // A team number without a roster place, or of a team outside the table or not in use, makes
    // him a free agent. The size test must stand before the TeamTable lookup it guards.
    if (onTeam && (rostered[At(static_cast<int>(r))] == 0 || team >= static_cast<int>(teams.size()) ||
                   teams[At(team)].TeamInUse == 0))
      player.PlayerTeamNumber = 99;
    if (!corrections.rows.empty() && ApplyPlayerSearchCorrections(corrections, player, team1)) continue;
    // Minimums are inclusive, and an empty box reads as 0 and switches its test off.
    if (games > 0 && games > player.BattingExtrasByKind[kRealKind - 1].GamesPlayed) continue;
    if (pitched > 0 && pitched > player.PitchingTotals[kRealKind - 1].GamesPitched) continue;
    if (query.position >= 1 && query.position <= 9 && RealAtPosition(player, query.position) == 0) continue;
    // Both sides are trimmed and in capitals, so "wil" matches any name that begins with those
    // letters in either case.
    if (!first.empty() && !UpperTrimmed(player.FirstName).starts_with(first)) continue;
    if (!last.empty() && !UpperTrimmed(player.LastName).starts_with(last)) continue;
    if (player.PlayerTeamNumber == 0 || player.StatYear < 1800 || player.StatYear > 2050) continue;
    if (TrimmedView(player.FirstName).empty() && TrimmedView(player.LastName).empty()) continue;
    for (int pos = 1; pos <= 9; ++pos) {
      // Positions count from 1, the ranges from 0. A range is kept only where he has real games.
      if (RealAtPosition(player, pos) == 0) player.FieldingRange[At(pos - 1)] = 0;
    }
    out.lines.push_back(PlayerSearchLine(p, player));
    out.records.push_back(static_cast<int>(r));
    // The move comes last because the line above is built from the same player.
    out.players.push_back(std::move(player));
  }
  p.Prompt().SetBusy(false);
  return out;
}

bool PlayerSearchCard(Program& p, const PlayerSearchResult& result, int line, PlayerCardRequest& request) {
  // Returns before anything is written, so a false result leaves request and working set
  // untouched.
  if (line < 0 || line >= static_cast<int>(result.records.size())) return false;
  const int r = result.records[At(line)];
  // The copy the card shows is the search's own: the league's table, and whatever a
  // combined scan lists, are left alone.
  request = CardFromLeagueList(p, r);
  WorkingSet& w = *p.working;
  // A reference to the slot: the steps below change the slot's player and leave the stored result
  // as the search made it, so the line can be opened again.
  PlayerRecord& shown = w.PlayerTable[1][1];
  shown = result.players[At(line)];
  ApplyHomePark2010(p, shown);
  SetSalaryValue(p, 1, 1, shown);
  PlayerValueRating(p, 1, 1);
  const int team = shown.PlayerTeamNumber;
  w.CurrentTeam = w.SlotTeamNumber[1] = team;
  w.TeamSlot = 1;
  w.RosterIndex = 1;
  // Set after CardFromLeagueList has filled the request, replacing its team and tab. Tab 1 needs
  // at least two real games pitched.
  request.team = team;
  request.tab = shown.PitchingTotals[kRealKind - 1].GamesPitched > 1 ? 1 : 0;
  ReportState& s = *p.reports;
  s.CardFromLeagueList = 1;
  s.CardPlayerRecordNumber = r;
  s.SearchPlayerRecordNumber = r;
  return true;
}

}  // namespace bb
