// The team reports' events, the team page, the combined text report and the CSV
// grid (the grids themselves are team_grids.cpp).
#include "reports/team/team_reports.h"

#include <algorithm>
#include <string>

#include "game/picture_files.h"
#include "game/text/report_output.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "reports/leaders/leader_rules.h"
#include "reports/team/team_grid_tools.h"
#include "reports/team/team_report_neighbours.h"
#include "store/league/league_records.h"
#include "store/league/playoffs.h"
#include "store/settings/settings.h"
#include "store/team/salary_value.h"
#include "store/team/team_totals.h"

namespace bb {

namespace {

// The table is indexed by the team number itself, with no check here; FillHeader, whose number may
// be no team, tests IsTeamNumber first.
const TeamRecord& TeamOf(const Program& p, int team) { return p.directory->TeamTable[static_cast<std::size_t>(team)]; }

std::vector<int> TeamsInUse(const Program& p) {
  std::vector<int> teams;
  for (int team : AllTeamNumbers())
    if (TeamOf(p, team).TeamInUse == 1) teams.push_back(team);
  return teams;
}

// The 15-character blank-padded city the team list compares.
std::string CityKey(const Program& p, int team) {
  std::string city = TeamOf(p, team).TeamCity.substr(0, 15);
  city.resize(15, ' ');
  return city;
}

// Slot 1 holds the team's first 100 players (the places the other screens reach);
// the grids list every player of the team.
void FillSlotOne(Program& p, TeamReportsState& s, int team) {
  WorkingSet& w = *p.working;
  // The player tables of all slots are emptied, while the extras, playoff lines and values are
  // cleared for slot 1 alone.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    for (auto& r : w.PlayerTable[static_cast<std::size_t>(slot)]) r = PlayerRecord{};
  }
  auto& extras = w.PlayerExtraTable[1];
  auto& playoffs = w.PlayerPlayoffTable[1];
  std::fill(extras.begin(), extras.end(), PlayerExtraRecord{});
  std::fill(playoffs.begin(), playoffs.end(), PlayoffStatsRecord{});
  std::fill(w.PlayerValueTable[1].begin(), w.PlayerValueTable[1].end(), 0);
  // Player k goes to place k + 1, so place 0 stays empty. A team with more players than places
  // keeps the rest in s.players, which is not cut.
  for (std::size_t k = 0; k < s.players.size() && k < static_cast<std::size_t>(kRosterPlaces); ++k) {
    w.PlayerTable[1][k + 1] = s.players[k].player;
    extras[k + 1] = s.players[k].extra;
    playoffs[k + 1] = s.players[k].playoff;
    // Replaces what GatherPlayers left in this table while it worked out the values, which is why
    // this function has to run after it.
    w.PlayerValueTable[1][k + 1] = s.players[k].value;
  }
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = team;
}

// The team's players from the files read for the session, with their values.
void GatherPlayers(Program& p, TeamReportsState& s, int team) {
  s.players.clear();
  WorkingSet& w = *p.working;
  auto found = s.files.recordsByTeam.find(team);
  // A team without records ends with an empty player list, since the old one is already cleared.
  if (found == s.files.recordsByTeam.end()) return;
  const bool playoffs = s.ZlistIndex == 2;
  for (int r : found->second) {
    TeamReportPlayer pl;
    pl.record = r;
    pl.player = w.LeaguePlayerTable[static_cast<std::size_t>(r)];
    const auto extraAt = static_cast<std::size_t>(pl.player.PlayerRecordNumber);
    // The extras are found by the player's own record number, not by r. A former player still
    // carries his raw number, such as 105 for team 5, so he fails the test and keeps empty extras.
    if (pl.player.PlayerTeamNumber == team && extraAt >= 1 && extraAt < w.LeaguePlayerExtraTable.size())
      pl.extra = w.LeaguePlayerExtraTable[extraAt];
    if (playoffs) {
      // Records count from 1 and lie end to end: record 1 starts at byte 0, record 3 at twice the
      // record length.
      const std::size_t from = static_cast<std::size_t>(r - 1) * kPlayoffStatsRecordLength;
      // Starting from zeros means that a file ending before or inside this record still gives a
      // full-length buffer to decode, with the absent bytes as 0.
      Bytes bytes(kPlayoffStatsRecordLength, 0);
      if (from < s.files.playoffBytes.size()) {
        const std::size_t have = std::min(kPlayoffStatsRecordLength, s.files.playoffBytes.size() - from);
        std::copy_n(s.files.playoffBytes.begin() + static_cast<std::ptrdiff_t>(from), have, bytes.begin());
      }
      pl.playoff = DecodePlayoffStatsRecord(bytes);
    }
    s.players.push_back(std::move(pl));
  }
  // The salary values (a former player's stays 0); slot 1's value table is filled
  // from them afterwards.
  for (std::size_t k = 0; k < s.players.size(); ++k) {
    TeamReportPlayer& pl = s.players[k];
    if (pl.player.PlayerTeamNumber != team) continue;
    // Slot 1's value table serves as work space here, so places wrap round: with 100 places,
    // player index 137 uses place 38. Each value is copied out before the place can be used again.
    const auto place = static_cast<std::size_t>(k % kRosterPlaces) + 1;
    // Cleared first so that a figure left by an earlier player in the same place cannot be taken
    // for this one's.
    w.PlayerValueTable[1][place] = 0;
    SetSalaryValue(p, 1, static_cast<int>(place), pl.player);
    pl.value = w.PlayerValueTable[1][place];
  }
}

std::string Count(long long n) { return SignedText(n); }
std::string CountField(long long n, std::size_t width) { return RightIn(Count(n), width); }
std::string RateField(double v, const char* pattern, std::size_t width) { return RightIn(FormatNumber(v, pattern), width); }

// Gives the print width of a column from its heading, which must be trimmed and in capitals as
// PrintGrid passes it. The totals texts below write the same widths by hand (SF 3, IB 4, OPS 7),
// so a width changed here has to be changed there to keep the totals under their columns.
int PrintWidth(const std::string& heading) {
  static const char* two[] = {"B", "T"};
  static const char* three[] = {"CG", "SF", "CS", "SV", "WP", "BK"};
  static const char* four[] = {"2B", "3B", "HR", "SHO", "HP", "W", "L", "AGE", "SB", "IB", "SH", "HBP"};
  static const char* six[] = {"ERA",   "OB",    "SLG",   "PCT",  "IP",   "AVE",  "AVG",  "AVE/L", "AVG/L",
                              "AVE/R", "AVG/R", "OB/L",  "OB/R", "SLG/L", "SLG/R", "RC/L", "RC/R"};
  for (const char* h : two)
    if (heading == h) return 2;
  for (const char* h : three)
    if (heading == h) return 3;
  for (const char* h : four)
    if (heading == h) return 4;
  for (const char* h : six)
    if (heading == h) return 6;
  if (heading == "OPS") return 7;
  if (heading == "WHIP") return 8;
  if (heading == "VALUE") return 12;
  return 5;
}

// Adds the two split lines of one statistics set. It is asked for sets 1 and 2; PrintGrid adds no
// totals line for set 3.
LineCounts SplitSum(const std::array<TeamStatLine, 4>& lines, int statSet) {
  LineCounts s;
  for (int split = 1; split <= 2; ++split) s.Add(lines[static_cast<std::size_t>(TeamLineIndex(split, statSet))]);
  return s;
}

// The team's record with its totals brought up to date from slot 1, taken as a copy:
// the table in memory stays as posting keeps it.
TeamRecord TeamWithTotals(Program& p, int team, int statSet) {
  TeamRecord& entry = p.directory->TeamTable[static_cast<std::size_t>(team)];
  // The summing functions write into the table's own entry, so it is saved whole and put back
  // after the result is copied. The team passed must be the one in slot 1, or the entry saved
  // would not match the players summed.
  const TeamRecord kept = entry;
  if (statSet == 1) SumTeamSplitTotals(p);
  else SumTeamTotals(p);
  TeamRecord summed = entry;
  entry = kept;
  return summed;
}

std::string BattingTotalsText(const TeamRecord& t, int s) {
  const LineCounts l = SplitSum(t.TeamBattingLines, s);
  const long long w = s == 1 ? t.RealWins : t.ReplayWins, lo = s == 1 ? t.RealLosses : t.ReplayLosses;
  const bb::TeamRunTotals& runs = t.TeamRunTotals[static_cast<std::size_t>(s - 1)];
  // Hits already count each extra-base hit once, so a double adds 1, a triple 2 and a home run 3.
  // Ten hits with 2 doubles, a triple and a home run make 10 + 2 + 2 + 3 = 17.
  const long long tb = l.h + l.d + 2 * l.t + 3 * l.hr;
  const double avg = l.ab == 0 ? 0.0 : static_cast<double>(l.h) / l.ab;
  // Sacrifice hits stay out of this divisor but count in the plate appearances below: 30 at-bats,
  // 3 walks, 1 hit batsman, 2 sacrifice hits and 1 sacrifice fly give 35 here and 37 there.
  const long long obDiv = l.ab + l.bb + l.hbp + l.sf;
  const double ob = obDiv == 0 ? 0.0 : static_cast<double>(l.h + l.bb + l.hbp) / obDiv;
  const double slg = l.ab == 0 ? 0.0 : static_cast<double>(tb) / l.ab;
  // Seventeen blanks stand where PrintGrid puts the 16-character name and its following blank.
  std::string line(17, ' ');
  line += CountField(w + lo, 5) + CountField(l.ab + l.bb + l.hbp + l.sh + l.sf, 5) + CountField(l.ab, 5) +
          CountField(l.h, 5) + CountField(l.d, 4) + CountField(l.t, 4) + CountField(l.hr, 4) + CountField(tb, 5) +
          CountField(runs.RunsScored, 5) + CountField(l.rbi, 5) + CountField(l.bb, 5) + CountField(l.k, 5) +
          CountField(l.ib, 4) + CountField(l.sh, 4) + CountField(l.sf, 3) + CountField(runs.StolenBases, 4) +
          CountField(runs.CaughtStealing, 3);
  // The last figure adds the unrounded rates, so it can differ by a thousandth from the sum of the
  // two printed: .3334 and .4334 show as .333 and .433, their sum as .767.
  line += RateField(avg, "#.000", 6) + RateField(ob, "#.000", 6) + RateField(slg, "#.000", 6) +
          RateField(ob + slg, "#.000", 7);
  return line;
}

std::string PitchingTotalsText(const TeamRecord& t, int s) {
  const LineCounts l = SplitSum(t.TeamPitchingLines, s);
  const bb::TeamPitchingTotals& pt = t.TeamPitchingTotals[static_cast<std::size_t>(s - 1)];
  const long long w = s == 1 ? t.RealWins : t.ReplayWins, lo = s == 1 ? t.RealLosses : t.ReplayLosses;
  // Whole innings, used for the innings column and the walks-and-hits rate, while the ERA uses
  // exact thirds. With 100 outs, 30 hits and 9 walks the rate is 39 / 33 = 1.182; 10 earned runs
  // give 90 / 33.33 = 2.70.
  const long long innings = pt.OutsPitched / 3;
  const double pct = w + lo == 0 ? 0.0 : static_cast<double>(w) / (w + lo);
  const double whip = innings == 0 ? 0.0 : static_cast<double>(l.h + l.bb) / innings;
  const double thirds = pt.OutsPitched / 3.0;
  // With no outs recorded the divisor becomes 1, so 4 earned runs show as 36.00 rather than
  // dividing by zero.
  const double era = 9.0 * pt.EarnedRuns / (thirds == 0 ? 1.0 : thirds);
  // One blank more than the batting line, with a first field one narrower: 18 + 4 ends in column
  // 22, just as 17 + 5 does.
  std::string line(18, ' ');
  line += CountField(w + lo, 4) + CountField(w + lo, 5) + CountField(pt.CompleteGames, 3) +
          RateField(static_cast<double>(innings), "###0", 6) + CountField(l.h, 5) + CountField(pt.RunsAllowed, 5) +
          CountField(pt.EarnedRuns, 5) + CountField(l.hr, 4) + CountField(l.sh, 4) + CountField(l.sf, 3) +
          CountField(l.hbp, 4) + CountField(l.bb, 5) + CountField(l.k, 5) + CountField(l.ib, 4) + CountField(w, 4) +
          CountField(lo, 4) + RateField(pct, "#.000", 6) + CountField(pt.Saves, 3) + CountField(pt.Shutouts, 4);
  // The single blank and the field of 7 together make the 8 that PrintWidth gives WHIP.
  line += " " + RateField(whip, "##.000", 7) + RateField(era, "#.00", 6);
  return line;
}

// The kind's list set and its display run, as the report run produces it.
void ShowKind(Program& p, TeamReportsState& s, int kind) {
  // The list index is set before the display call because it selects what the grid is filled with.
  // It stays changed afterwards, so RunTeamReport keeps the user's choices and puts them back.
  switch (kind) {
    case kTeamRoster: s.BattingIndex = kBatRoster; DisplayBattingReport(p, s); break;
    case kTeamBatting: s.BattingIndex = kBatStandard; DisplayBattingReport(p, s); break;
    case kTeamPitching: s.PitchingIndex = kPitchStandard; DisplayPitchingReport(p, s); break;
    case kTeamBattingLR: s.BattingIndex = kBatLR; DisplayBattingReport(p, s); break;
    case kTeamPitchingLR: s.PitchingIndex = kPitchLR; DisplayPitchingReport(p, s); break;
    case kTeamPlayerValue:
      s.BattingIndex = kBatValue;
      DisplayTeam(p, s);
      break;
    default: DisplayTeam(p, s); break;
  }
}

// The report loop for the team shown.
void ReportLoop(Program& p, TeamReportsState& s, std::vector<std::string>& out) {
  for (int kind = 0; kind < kTeamReportKinds; ++kind) {
    // Set before the kind is printed, because PrintGrid reads it to choose the grid and to decide
    // on the totals line.
    s.ReportIndex = kind;
    if (s.IncludeChecks[static_cast<std::size_t>(kind)] != 1 || !TeamReportEligible(p, s, kind)) continue;
    ShowKind(p, s, kind);
    std::vector<std::string> lines;
    // This relies on the order of the kinds: those up to kTeamPlayerValue are printed from a grid,
    // and the later ones write their own lines.
    if (kind <= kTeamPlayerValue) lines = PrintGrid(p, s);
    else if (kind == kTeamFielding) lines = DisplayFielding(p, s);
    else if (kind == kTeamBattingRealVsReplay) lines = DisplayBattingRealVsComp(p, s);
    else lines = DisplayPitchingRealVsComp(p, s);
    // Must stay the same test as the one in PrintGrid, which adds the totals line; a report that
    // ends in totals gets one blank line after it, the others two.
    const bool totals = (kind == kTeamBatting || kind == kTeamPitching) && TeamReportStatSet(p, s) != 3;
    out.insert(out.end(), lines.begin(), lines.end());
    // The totals line is ended by the first of the two line ends.
    out.push_back("");
    if (!totals) out.push_back("");
  }
}

// Takes the caption and colours from s.page, so the team meant for the headline has to be on
// display when this is called.
void FillHeader(Program& p, const TeamReportsState& s) {
  TeamReportHeader& h = p.reports->TeamHeader;
  const int team = p.working->CurrentTeam;
  h.oneTeam = s.IncludeIndex == 0;
  h.teamCaption = s.page.TeamLabel[0];
  h.seasonYear = IsTeamNumber(team) ? TeamOf(p, team).TeamSeasonYear : 0;
  h.foreColor = s.page.foreColor;
  h.backColor = s.page.backColor;
  h.logoFile = IsTeamNumber(team) ? Trim(TeamOf(p, team).TeamLogoFile) : std::string();
}

// The team shown before a run or an export, shown again with slot 1.
void ShowTeamAgain(Program& p, TeamReportsState& s, int team, int line) {
  if (!IsTeamNumber(team)) return;
  // If the kept line still names the team, the list click restores the selection as well.
  // Otherwise, for instance with line -1 for no selection, the team is loaded directly and the
  // list index is left alone.
  if (line >= 0 && line < static_cast<int>(s.TeamOrder.size()) && s.TeamOrder[static_cast<std::size_t>(line)] == team) {
    TeamListClick(p, s, line);
    return;
  }
  p.working->CurrentTeam = team;
  GatherPlayers(p, s, team);
  FillSlotOne(p, s, team);
  DisplayTeam(p, s);
}

}  // namespace

void ReadTeamReportFiles(Program& p, TeamReportsState& s) {
  // The files are read once and the flag is set at the end, so later calls cost nothing and work
  // on the tables as first read.
  if (s.files.read) return;
  ReadLeaguePlayerTable(p);
  ReadLeaguePlayerExtraTable(p);
  // Kept as raw bytes; GatherPlayers decodes the records it needs, and only when the playoff
  // statistics are chosen.
  s.files.playoffBytes = ReadWholeFile(p.LeagueFile(kPlayoffStatsFileName));
  s.files.recordsByTeam.clear();
  const auto& table = p.working->LeaguePlayerTable;
  // Entry 0 is passed over, since record numbers count from 1.
  for (std::size_t r = 1; r < table.size(); ++r) {
    int team = table[r].PlayerTeamNumber;
    if (team > 100 && team <= 180) team -= 100;  // a former player stays listed by his old team
    // The same shift for the upper range: 305 becomes 205. A number lowered by the line above is
    // at most 80 and cannot be lowered twice.
    if (team >= 301 && team <= 340) team -= 100;
    // Players whose number belongs to no team are left out of the index. The table keeps the raw
    // number, which is how GatherPlayers later tells former players apart.
    if (IsTeamNumber(team)) s.files.recordsByTeam[team].push_back(static_cast<int>(r));
  }
  s.files.read = true;
}

void LoadTeamReports(Program& p, TeamReportsState& s) {
  s.page = TeamPage{};
  // DisplayTeam returns at once while this is 1.
  s.TeamReportsLoading = 1;
  s.IncludeIndex = 0;
  const auto& record = p.settings->record;
  // The stored choices are held to the lists' ranges, so a stored 9 becomes 3 here and 1 on the
  // next line.
  s.BattingIndex = std::clamp<int>(record.Get(setting::TeamReportBattingChoice), 0, 3);
  s.PitchingIndex = std::clamp<int>(record.Get(setting::TeamReportPitchingChoice), 0, 1);
  s.TeamReportsLoading = 0;
}

// Returns true when the team list was rebuilt and false when the screen was left as it stood.
bool ActivateTeamReports(Program& p, TeamReportsState& s) {
  // Set by RunTeamReport. The first activation after a run clears it and leaves the display alone.
  if (s.TeamReportPrinted == 1) {
    s.TeamReportPrinted = 0;
    return false;
  }
  LoadSetupFile(p);
  auto& record = p.settings->record;
  int stored = record.Get(setting::TeamReportStatSet);
  // The stored set runs from 1 to 3; anything else becomes 1 and is saved at once.
  if (stored == 0 || stored > 3) {
    stored = 1;
    record.Set(setting::TeamReportStatSet, std::uint8_t{1});
    SaveSetupFile(p);
  }
  // The list index is one below the stored set. The click is made only on a difference, because it
  // saves the settings and may gather the players again.
  if (s.ZlistIndex != stored - 1) StatisticsListClick(p, s, stored - 1);
  // A second one-time mark, which RunTeamReport also sets. The test at the top returns before
  // reaching it, so it is used up by a later activation than TeamReportPrinted.
  if (p.reports->SkipTeamReportsRefresh == "Y") {
    p.reports->SkipTeamReportsRefresh = "N";
    return false;
  }
  LoadSetupFile(p);
  for (int i = 0; i < kTeamReportKinds; ++i) {
    int flag = Get(p.settings->record, setting::TeamReportIncludeFlags, static_cast<std::size_t>(i));
    // A stored flag above 1 counts as unchecked, and the record in memory is corrected with it.
    if (flag > 1) {
      flag = 0;
      Set(p.settings->record, setting::TeamReportIncludeFlags, static_cast<std::size_t>(i), 0);
    }
    s.IncludeChecks[static_cast<std::size_t>(i)] = flag;
  }
  ReadTeamReportFiles(p, s);
  BuildTeamList(p, s);
  if (!s.TeamOrder.empty()) TeamListClick(p, s, 0);
  return true;
}

void BuildTeamList(Program& p, TeamReportsState& s) {
  std::vector<int> order = TeamsInUse(p);
  std::vector<std::string> keys;
  for (int team : order) keys.push_back(CityKey(p, team));
  const std::size_t n = order.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i; j < n; ++j) {
      // Keys and team numbers are swapped together so that they stay paired. Equal keys are not
      // swapped with each other, yet their order may still turn: B1, B2, A ends as A, B2, B1.
      if (keys[i] > keys[j]) {
        std::swap(keys[i], keys[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  // TeamOrder and TeamListLines run in step: a line number in the list is the index of its team
  // here.
  s.TeamOrder = order;
  s.TeamListLines.clear();
  for (int team : order) {
    const TeamRecord& t = TeamOf(p, team);
    std::string line;
    if (ShowTeamYears(p) == 1) line = std::to_string(t.TeamSeasonYear) + " ";
    s.TeamListLines.push_back(line + Trim(t.TeamCity));
  }
  // No line is selected yet, so RunTeamReport's comparison loads whichever line comes first.
  s.TeamListIndex = -1;
}

void TeamListClick(Program& p, TeamReportsState& s, int line) {
  // A line outside the list changes nothing; the team shown stays.
  if (line < 0 || line >= static_cast<int>(s.TeamOrder.size())) return;
  s.TeamListIndex = line;
  const int team = s.TeamOrder[static_cast<std::size_t>(line)];
  p.working->CurrentTeam = team;
  if (team == 0) return;
  ReadTeamReportFiles(p, s);
  // The order matters: gathering uses slot 1's value table as work space, filling then writes the
  // final slot, and the display comes last.
  GatherPlayers(p, s, team);
  FillSlotOne(p, s, team);
  DisplayTeam(p, s);
}

void StatisticsListClick(Program& p, TeamReportsState& s, int index) {
  s.ZlistIndex = std::clamp(index, 0, 2);
  const int statSet = TeamReportStatSet(p, s);
  p.working->StatSet = statSet;
  p.settings->record.Set(setting::TeamReportStatSet, static_cast<std::uint8_t>(statSet));
  SaveSetupFile(p);
  // Before anything has been shown there is nothing to refresh, so just the choice is stored.
  if (s.BatterGrid.Rows() > 5 || !s.players.empty()) {
    // The playoff records are taken from the file read for the session.
    if (IsTeamNumber(p.working->CurrentTeam)) {
      // Gathered again and not merely redrawn, because playoff lines are decoded only while list
      // index 2 is chosen.
      GatherPlayers(p, s, p.working->CurrentTeam);
      FillSlotOne(p, s, p.working->CurrentTeam);
    }
    DisplayTeam(p, s);
  }
}

// Updates the box and the settings record in memory; the file is written by a later save, such as
// the one in ExitTeamReports. A value other than 1 counts as unchecked.
void IncludeCheckChanged(Program& p, TeamReportsState& s, int box, int value) {
  if (box < 0 || box >= kTeamReportKinds) return;
  s.IncludeChecks[static_cast<std::size_t>(box)] = value == 1 ? 1 : 0;
  Set(p.settings->record, setting::TeamReportIncludeFlags, static_cast<std::size_t>(box),
      static_cast<std::uint8_t>(value == 1 ? 1 : 0));
}

void ExitTeamReports(Program& p, TeamReportsState& s) {
  for (int i = 0; i <= 6; ++i)
    Set(p.settings->record, setting::TeamReportIncludeFlags, static_cast<std::size_t>(i),
        static_cast<std::uint8_t>(s.IncludeChecks[static_cast<std::size_t>(i)]));
  SaveSetupFile(p);
}

// Shows another team without moving the current one: the team, slot number, slot team and value
// table are put back. Slot 1's player tables are not filled here, while s.players, the page and
// the grids are left with the printed team.
void DisplayTeamForPrint(Program& p, TeamReportsState& s, int team) {
  WorkingSet& w = *p.working;
  const int current = w.CurrentTeam, slot = w.TeamSlot, slotTeam = w.SlotTeamNumber[1];
  // The salary values are worked out in slot 1's value table: it is put back too.
  const auto values = w.PlayerValueTable[1];
  ReadTeamReportFiles(p, s);
  GatherPlayers(p, s, team);
  w.CurrentTeam = team;
  DisplayTeam(p, s);
  w.CurrentTeam = current;
  w.TeamSlot = slot;
  w.SlotTeamNumber[1] = slotTeam;
  w.PlayerValueTable[1] = values;
}

void DisplayTeam(Program& p, TeamReportsState& s) {
  const int team = p.working->CurrentTeam;
  // Leaves the old page standing while loading or when the number is no team, so the table is not
  // read with a bad index.
  if (s.TeamReportsLoading == 1 || team < 1 || team > 240 || !IsTeamNumber(team)) return;
  TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
  TeamPage& page = s.page;
  page = TeamPage{};
  page.logo = PictureFileTest(p.settings->TeamLogoFolder, TrimRight(t.TeamLogoFile), kTeamLogoTest);
  page.foreColor = t.HomeForeColor;
  page.backColor = t.HomeBackColor;
  page.fontName = Trim(p.directory->ManagerTable[static_cast<std::size_t>(team)].TeamFontName);
  p.working->SlotTeamNumber[1] = team;
  p.working->TeamSlot = 1;
  // This changes the team table itself, not a copy, so later readers of the entry also find park
  // 1.
  if (t.TeamHomeParkNumber == 0) t.TeamHomeParkNumber = 1;
  // The page's figures are always the league's own games.
  long long hits = 0, atBats = 0;
  for (int split = 1; split <= 2; ++split) {
    const TeamStatLine& l = t.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(split, 2))];
    hits += l.BaseHits;
    atBats += l.AtBats;
  }
  // A team without at-bats shows an average of zero instead of dividing by zero; the innings below
  // get the same treatment. With 300 outs and 40 earned runs the ERA is 360 / 100 = 3.60.
  if (atBats < 1) atBats = 1;
  const bb::TeamPitchingTotals& pt = t.TeamPitchingTotals[1];
  double innings = pt.OutsPitched / 3.0;
  if (pt.OutsPitched == 0) innings = 1;
  page.TeamLabel[0] = Trim(t.TeamNickname);
  page.TeamLabel[1] = Trim(t.TeamManagerName);
  page.TeamLabel[3] = "Record " + std::to_string(t.ReplayWins) + "-" + std::to_string(t.ReplayLosses);
  page.TeamLabel[4] = "Avg    " + FormatNumber(static_cast<double>(hits) / static_cast<double>(atBats), ".##0");
  page.TeamLabel[5] = "Era    " + FormatNumber(9.0 * pt.EarnedRuns / innings, "#0.00");
  // Comes last, once the current team and slot are settled, and works from the players gathered
  // beforehand.
  DisplayReport(p, s);
}

std::vector<std::string> PrintGrid(Program& p, TeamReportsState& s) {
  const bool pitching = s.ReportIndex == kTeamPitching || s.ReportIndex == kTeamPitchingLR;
  const TextGrid& g = pitching ? s.PitcherGrid : s.BatterGrid;
  std::vector<std::string> lines;
  // A grid without columns gives no lines, and no totals line either.
  if (g.Columns() == 0) return lines;
  std::vector<int> widths(static_cast<std::size_t>(g.Columns()), 0);
  // Column 0 is the name, printed separately, and the last column is left out: a grid of 20
  // columns prints 1 to 18. A heading of HIDDEN gets width 0, which drops its column.
  for (int c = 1; c <= g.Columns() - 2; ++c) {
    const std::string h = UpperText(Trim(g.Cell(0, c)));
    widths[static_cast<std::size_t>(c)] = h == "HIDDEN" ? 0 : PrintWidth(h);
  }
  // Row 0 is included, so the headings are the first line printed.
  for (int row = 0; row < g.Rows(); ++row) {
    std::string name = Trim(g.Cell(row, 0)) + std::string(23, ' ');
    std::string line = name.substr(0, 16) + " ";
    for (int c = 1; c <= g.Columns() - 2; ++c) {
      const int w = widths[static_cast<std::size_t>(c)];
      if (w == 0) continue;
      // The blanks in front let the cut from the right align the cell: "12" in width 4 becomes two
      // blanks and 12. A longer cell keeps its last characters, so 12345 becomes 2345.
      const std::string text = std::string(9, ' ') + Trim(g.Cell(row, c));
      line += text.size() > static_cast<std::size_t>(w) ? text.substr(text.size() - static_cast<std::size_t>(w)) : text;
    }
    lines.push_back(line);
  }
  const int statSet = TeamReportStatSet(p, s);
  if ((s.ReportIndex == kTeamBatting || s.ReportIndex == kTeamPitching) && statSet != 3) {
    const int team = p.working->CurrentTeam;
    const TeamRecord t = TeamWithTotals(p, team, statSet);
    lines.push_back(s.ReportIndex == kTeamBatting ? BattingTotalsText(t, statSet) : PitchingTotalsText(t, statSet));
  }
  return lines;
}

// Limits the reports only for the playoff statistics, where a team needs at least one decided
// game; the roster passes regardless.
bool TeamReportEligible(const Program& p, const TeamReportsState& s, int reportIndex) {
  if (s.ZlistIndex != 2) return true;
  if (reportIndex == kTeamRoster) return true;
  const int team = p.working->CurrentTeam;
  for (int r = 1; r <= 5; ++r) {
    const PlayoffStateRecord& rec = p.calendar->PlayoffTable[static_cast<std::size_t>(r)];
    for (int series = 1; series <= 15; ++series) {
      const auto k = static_cast<std::size_t>(series);
      if (rec.SeriesHomeTeam[k] != team && rec.SeriesOtherTeam[k] != team) continue;
      // A pairing still at 0-0 does not count; a win by either side shows that the team has
      // played.
      if (rec.SeriesHomeWins[k] != 0 || rec.SeriesOtherWins[k] != 0) return true;
    }
  }
  return false;
}

void RunTeamReport(Program& p, TeamReportsState& s) {
  // TeamReportEligible reads the playoff table, so it is loaded before the report loop.
  if (s.ZlistIndex == 2) LoadPlayoffs(p);
  // These two marks keep the next activations of the screen from rebuilding the list and jumping
  // to its first team.
  s.TeamReportPrinted = 1;
  p.reports->SkipTeamReportsRefresh = "Y";
  SaveSetupFile(p);
  s.KeptTeam = p.working->CurrentTeam;
  // The loop below moves the selection and ShowKind changes both list choices, so all three are
  // kept for the return.
  const int keptLine = s.TeamListIndex;
  const int keptBatting = s.BattingIndex, keptPitching = s.PitchingIndex;
  std::vector<std::string> lines;
  if (s.IncludeIndex == 0) {
    ReportLoop(p, s, lines);
  } else {
    for (int line = 0; line < static_cast<int>(s.TeamOrder.size()); ++line) {
      // The team already selected is not loaded again.
      if (s.TeamListIndex != line) TeamListClick(p, s, line);
      ReportLoop(p, s, lines);
    }
  }
  bool written = false;
  {
    // The inner block ends the writer before the viewer is opened, and the result of closing
    // decides whether it is opened.
    ReportWriter out(p);
    out.Lines(lines);
    written = out.Close();
  }
  // The viewer's headline is the team shown before the run.
  s.BattingIndex = keptBatting;
  s.PitchingIndex = keptPitching;
  // Runs after the list choices are back, so the grids are filled with the user's lists and not
  // the run's last ones.
  ShowTeamAgain(p, s, s.KeptTeam, keptLine);
  p.reports->ReportKind = s.IncludeIndex == 0 ? "TEAM" : "TEAM(S)";
  // Has to follow ShowTeamAgain, which fills the page that the header copies from.
  FillHeader(p, s);
  if (written) PresentReport(p);
  SaveSetupFile(p);
  // Also covers a kept number that is no team, for which ShowTeamAgain returns without setting
  // anything.
  p.working->CurrentTeam = s.KeptTeam;
}

TextGrid TeamReportCsvGrid(Program& p, TeamReportsState& s) {
  TextGrid csv;
  // For one team the grid on display is exported as it stands, with no reload.
  if (s.IncludeIndex == 0) {
    csv = s.BatterGrid;
    return csv;
  }
  const int keptTeam = p.working->CurrentTeam;
  const int keptLine = s.TeamListIndex;
  bool first = true;
  // Teams follow the order of AllTeamNumbers, not the city order of the list. With no team in use
  // the grid stays empty.
  for (int team : TeamsInUse(p)) {
    p.working->CurrentTeam = team;
    GatherPlayers(p, s, team);
    FillSlotOne(p, s, team);
    // Fills the grids alone; the page with its logo and labels is not rebuilt for each team.
    DisplayReport(p, s);
    // The first team supplies the heading row, widths and hidden columns. Rows are added from row
    // 1 on, so the headings appear once.
    if (first) {
      csv.Reset(1, s.BatterGrid.Columns());
      csv.columnWidths = s.BatterGrid.columnWidths;
      csv.hiddenColumns = s.BatterGrid.hiddenColumns;
      csv.cells[0] = s.BatterGrid.cells[0];
      first = false;
    }
    for (int row = 1; row < s.BatterGrid.Rows(); ++row) {
      const int at = csv.AddRow();
      csv.cells[static_cast<std::size_t>(at)] = s.BatterGrid.cells[static_cast<std::size_t>(row)];
    }
  }
  // The loop replaced the players, slot 1 and the grids, so the earlier team is loaded again
  // before returning.
  ShowTeamAgain(p, s, keptTeam, keptLine);
  return csv;
}

}  // namespace bb
