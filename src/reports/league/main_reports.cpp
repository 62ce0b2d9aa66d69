/*
 * Carries out the commands of the Reports menu. RunLeagueReport either presents a report here and
 * returns an empty outcome, or returns an outcome naming the window the caller has to open, with
 * its preset where one is needed. The Present functions first read the tables a report works on
 * into the shared Program, since the report writers lay out what is in memory. Most then hand a
 * writer to WriteAndPresent, which writes the report file, sets its kind and shows it; the
 * standings are appended to an emptied file instead.
 */
#include "reports/league/main_reports.h"

#include "reports/league/standings.h"

#include <algorithm>
#include <system_error>

#include "game/text/league_report_texts.h"
#include "game/text/report_output.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/league/address_book.h"
#include "store/league/career_totals.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/ranked_tables.h"
#include "store/league/record_book.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_totals.h"

namespace bb {
namespace {

using R = LeagueReport;
using Next = LeagueReportOutcome::Next;

// Turns a signed number into an index; a negative one becomes 0 instead of wrapping round to a
// huge value.
std::size_t U(long long i) { return static_cast<std::size_t>(std::max(i, 0LL)); }

// Writes the report file with `write` and presents it as `kind`.
template <class Write>
void WriteAndPresent(Program& p, const std::string& kind, Write write) {
  p.Prompt().SetBusy(true);
  ReportWriter out(p);
  write(out);
  // The file has to be closed before it is presented, and a failed close means nothing is shown.
  // The kind is set after `write` has run, so a writer still sees the kind that was in force
  // before the call.
  const bool written = out.Close();
  p.reports->ReportKind = kind;
  if (written) PresentReport(p);
  p.Prompt().SetBusy(false);
}

struct RecordCommand {
  R report;
  bool allTime, top1;
  int first, last;
};
// One row per record command: which book, whether only the best mark is wanted, and the category
// range, both ends included. The range has no effect in the Top 1 rows, because RecordReportTop1
// takes none.
constexpr RecordCommand kRecordCommands[] = {
    {R::LeagueRecordsTop1, false, true, 1, 600},      {R::LeagueRecordsTop5, false, false, 1, 600},
    {R::LeagueRecordsBatting, false, false, 1, 99},   {R::LeagueRecordsPitching, false, false, 100, 199},
    {R::LeagueRecordsFielding, false, false, 201, 300}, {R::LeagueRecordsTeam, false, false, 301, 600},
    {R::AllTimeRecordsTop1, true, true, 1, 600},      {R::AllTimeRecordsTop5, true, false, 1, 600},
    {R::AllTimeRecordsBatting, true, false, 1, 99},   {R::AllTimeRecordsPitching, true, false, 100, 199},
    {R::AllTimeRecordsFielding, true, false, 201, 300}, {R::AllTimeRecordsTeam, true, false, 301, 600},
};

LeagueReportOutcome Open(Next next) {
  LeagueReportOutcome o;
  o.next = next;
  return o;
}

// The layout is stored in the settings record and saved before the window opens. Layout 0 leaves
// the stored one as it was, which is how the plain database command differs from the batting,
// pitching and fielding ones.
LeagueReportOutcome OpenDatabase(Program& p, int layout) {
  p.Prompt().SetBusy(true);
  if (layout > 0) p.settings->record.Set(setting::LastDatabaseLayout, static_cast<std::uint8_t>(layout));
  SaveSetupFile(p);
  p.Prompt().SetBusy(false);
  return Open(Next::DatabaseWindow);
}

// The team report works from the game results and the player report from the stored top
// performances, so each branch reads only its own source besides the team directory.
void PresentTopPerformances(Program& p, bool player) {
  LoadTeamDirectory(p);
  if (!player) {
    LoadGameScores(p);
    WriteAndPresent(p, "LEAGUE", [&](ReportWriter& out) { TopPerformancesTeamReport(p, out); });
    return;
  }
  // A copy: the posting keeps the table in memory and writes what changes in it, and
  // the report changes nothing on file.
  TopPerformancesRecord t = TopPerformancesInMemory(p);
  // A table without the expected marker is not used: an empty one with the marker set takes its
  // place, and the report is written from that.
  if (t.TopMarker != kTopMarkerValue) {
    t = TopPerformancesRecord{};
    t.TopMarker = kTopMarkerValue;
  }
  // The player report expects a table without repeats, so the cleaning has to come first. It works
  // on the copy, and the table in memory keeps its repeated entries.
  CleanTopPerformances(t);
  WriteAndPresent(p, "LEAGUE", [&](ReportWriter& out) { TopPerformancesPlayerReport(p, out, t); });
}

// The team report needs only the directory read here, because it loads the teams itself one after
// another. The player report needs the league player table in memory first.
void PresentSalaries(Program& p, bool teams, const RankingOptions& how) {
  LoadTeamDirectory(p);
  if (teams) {
    WriteAndPresent(p, "LEAGUE", [&](ReportWriter& out) { TeamSalariesReport(p, out, how); });
    return;
  }
  ReadLeaguePlayerTable(p);
  std::int64_t extraCount = 0;
  // The extra table is read only when the salary rule is not 0. Otherwise the count stays 0 and
  // the report has just the league player table to work from.
  if (p.rules->LeagueRules.SalaryValueRule != 0) extraCount = ReadLeaguePlayerExtraTable(p);
  WriteAndPresent(p, "LEAGUE", [&](ReportWriter& out) { TopPlayerSalariesReport(p, out, extraCount, how); });
}

// The totals are summed before the outcome is returned, because the comparison window opens over
// them.
LeagueReportOutcome TeamCompare(Program& p) {
  p.Prompt().SetBusy(true);
  LoadSetupFile(p);
  SumLeagueTeamTotals(p);
  p.Prompt().SetBusy(false);
  return Open(Next::LeagueReportsWindow);
}

}  // namespace

// The lists are built on the first call and live until the program ends, so callers may keep the
// reference. In each entry the first text is the heading of a group, empty where the menu has no
// groups, and the second is the caption.
const std::vector<LeagueReportEntry>& LeagueReportEntries(LeagueReportMenu menu) {
  static const std::vector<LeagueReportEntry> records = {
      {"League Records", "All Records - Top 1", R::LeagueRecordsTop1},
      {"League Records", "All Records - Top 5", R::LeagueRecordsTop5},
      {"League Records", "Individual &Batting", R::LeagueRecordsBatting},
      {"League Records", "Individual &Pitching", R::LeagueRecordsPitching},
      {"League Records", "Individual &Fielding", R::LeagueRecordsFielding},
      {"League Records", "Team Records", R::LeagueRecordsTeam},
      {"All-Time Records", "All Records - Top 1", R::AllTimeRecordsTop1},
      {"All-Time Records", "All Records - Top 5", R::AllTimeRecordsTop5},
      {"All-Time Records", "Individual Batting", R::AllTimeRecordsBatting},
      {"All-Time Records", "Individual Pitching", R::AllTimeRecordsPitching},
      {"All-Time Records", "Individual Fielding", R::AllTimeRecordsFielding},
      {"All-Time Records", "Team Records", R::AllTimeRecordsTeam}};
  static const std::vector<LeagueReportEntry> top = {{"", "Player", R::TopPerformancesPlayer},
                                                     {"", "Team", R::TopPerformancesTeam}};
  static const std::vector<LeagueReportEntry> salaries = {{"", "Team Salaries", R::TeamSalaries},
                                                          {"", "Top Player Salaries", R::TopPlayerSalaries}};
  static const std::vector<LeagueReportEntry> injuries = {{"", "Current Injuries", R::CurrentInjuries},
                                                          {"", "Injury History", R::InjuryHistory}};
  static const std::vector<LeagueReportEntry> allStars = {{"", "Both Leagues", R::AllStarsBothLeagues},
                                                          {"", "League 1", R::AllStarsLeague1},
                                                          {"", "League 2", R::AllStarsLeague2}};
  static const std::vector<LeagueReportEntry> standings = {{"", "Standings - Replay", R::StandingsReplay},
                                                           {"", "Standings - Real", R::StandingsReal},
                                                           {"", "Standings - Replay/Real", R::StandingsReplayReal}};
  switch (menu) {
    case LeagueReportMenu::Records: return records;
    case LeagueReportMenu::TopPerformances: return top;
    case LeagueReportMenu::Salaries: return salaries;
    case LeagueReportMenu::Injuries: return injuries;
    case LeagueReportMenu::AllStars: return allStars;
    // Standings leaves the switch and is returned below it, which also gives the function a result
    // for a value outside the enumeration.
    case LeagueReportMenu::Standings: break;
  }
  return standings;
}

// Shows one of the two record books. `first` and `last` matter only when `top1` is false.
void PresentRecordReport(Program& p, bool allTime, int first, int last, bool top1) {
  // This kind holds while the book is loaded and the report written; WriteAndPresent replaces it
  // with "RECORDS" just before presenting.
  p.reports->ReportKind = "DATA";
  // The folder decides between the all-time book and the active league's own, so it is set before
  // anything is loaded.
  p.rules->RecordsFolder = allTime ? AllTimeRecordsFolder(p) : p.folders.ActiveLeagueFolder;
  LoadAddressBook(p);
  LoadRecordBook(p);
  WriteAndPresent(p, "RECORDS", [&](ReportWriter& out) {
    if (top1) RecordReportTop1(p, out, allTime);
    else RecordReport(p, out, first, last, allTime);
  });
}

void PresentStandings(Program& p, const std::string& statSet) {
  // The set is stored in the session before CurrentStandingsRequest is called below, so that the
  // request is made with this choice already in place.
  p.session.StandingsStatSet = statSet;
  // The standings are added to an emptied report file, so nothing of an earlier
  // report stays above them.
  {
    ReportWriter empty(p);
    if (!empty.Close()) return;
  }
  LoadTeamDirectory(p);
  // The standings open the report file themselves to add to it. That is why the emptying writer
  // above has its own block and is closed and gone by now, and why WriteAndPresent is not used.
  if (AppendStandingsReport(p, CurrentStandingsRequest(p))) PresentReport(p);
}

void PresentInjuryHistory(Program& p) {
  const std::filesystem::path file = p.LeagueFile("ZTInjuryHistory.txt");
  // A league without an injury history gets an empty file, so the reading below has a file to open
  // and the report is written from no entries.
  CreateFileIfMissing(file);
  const Bytes bytes = ReadWholeFile(file);
  const std::vector<std::string> entries = InjuryHistoryEntries(std::string(bytes.begin(), bytes.end()));
  LoadTeamDirectory(p);
  WriteAndPresent(p, "LEAGUE", [&](ReportWriter& out) { InjuryHistoryReport(p, out, entries); });
}

// `entry` is 1 for both leagues, 2 for league 1 and any other value for league 2, matching the
// order of the All-Stars menu. The voting lines are made from the report state, so the flags and
// the position count must be complete before WriteAndPresent is called.
void PresentAllStarVote(Program& p, int entry) {
  ReportState& rs = *p.reports;
  p.Prompt().SetBusy(true);
  rs.LeagueIncluded[1] = rs.LeagueIncluded[2] = 1;
  ReadLeaguePlayerTable(p);
  rs.AllStarPositionCount = 9;
  // Flags left by an earlier selection would add their teams to this one, so they are all cleared
  // before the ranges are marked.
  rs.TeamSelectionFlags.fill(0);
  auto mark = [&](int from, int to) {
    for (int t = from; t <= to; ++t) rs.TeamSelectionFlags[U(t)] = 1;
  };
  const auto& rules = p.rules->LeagueRules;
  bool dh = false;
  if (entry == 1) {
    mark(1, 80);
    mark(201, 240);
    // For both leagues together one league playing with the designated hitter is enough to raise
    // the positions from 9 to 10; a single league looks only at its own rule.
    dh = rules.UseDhLeague1 == 1 || rules.UseDhLeague2 == 1;
  } else if (entry == 2) {
    mark(1, 40);
    mark(201, 240);
    dh = rules.UseDhLeague1 == 1;
  } else {
    mark(41, 80);
    mark(221, 240);
    dh = rules.UseDhLeague2 == 1;
  }
  if (dh) rs.AllStarPositionCount = 10;
  WriteAndPresent(p, "ALLSTAR", [&](ReportWriter& out) { out.Lines(AllStarVotingLines(p)); });
  p.Prompt().SetBusy(false);
}

// Finds the first and last day of the playoff games and turns them into list indexes, which count
// from 0. Games on 3 and 9 October give month index 9 for both ends and day indexes 2 and 8.
LeadersByDatePreset PlayoffLeadersPreset(Program& p) {
  LoadGameScores(p);
  // The range starts reversed, from 31 December back to 1 January, so the first playoff game found
  // sets both ends. If there is none it stays reversed, and RunLeagueReport recognises that.
  int firstMonth = 12, firstDay = 31, lastMonth = 1, lastDay = 1;
  const auto& games = p.calendar->GameResultTable;
  // Results are numbered from 1, so the highest usable index is one less than the table's size.
  // The stored count is held to that to keep the loop inside the table.
  const int count = std::min<int>(p.calendar->GameResultCount, static_cast<int>(games.size()) - 1);
  for (int n = 1; n <= count; ++n) {
    const GameResultRecord& g = games[U(n)];
    if (g.ResultGameKind != 'P') continue;
    const int m = g.ScheduledMonth, d = g.ScheduledDay;
    if (m < firstMonth || (m == firstMonth && d <= firstDay)) firstMonth = m, firstDay = d;
    if (m > lastMonth || (m == lastMonth && d >= lastDay)) lastMonth = m, lastDay = d;
  }
  LeadersByDatePreset preset;
  preset.firstMonthIndex = firstMonth - 1;
  preset.firstDayIndex = firstDay - 1;
  preset.lastMonthIndex = lastMonth - 1;
  preset.lastDayIndex = lastDay - 1;
  preset.gameTypeIndex = 1;
  preset.computeFirst = true;
  return preset;
}

// Without a current encyclopedia the path is empty. Asking for its size then fails, and
// PresentAllTimeLeaders treats that like a missing file.
std::filesystem::path CareerFileOf(const Program& p) {
  const std::optional<Encyclopedia> e = CurrentEncyclopedia(p);
  return e ? e->CareerFile() : std::filesystem::path{};
}

// Checks the league rule and the career file before the report is run. False means the user has
// been told why there is no report; true means it was run, even if its file could not be written.
bool PresentAllTimeLeaders(Program& p) {
  if (p.rules->LeagueRules.DisplayCareerStats == 0) {
    p.Prompt().Message("A career stat displays are not selected in your league rules.", "Invalid Choice!");
    return false;
  }
  std::error_code ec;
  const auto length = std::filesystem::file_size(CareerFileOf(p), ec);
  // The size is rounded to the nearest whole number of 1200-byte records: 599 bytes count as none,
  // 600 as one and 2400 as two. The error has to be tested first, because a failed file_size
  // returns the largest possible value.
  const long long records = ec ? 0 : static_cast<long long>((length + 600) / 1200);
  if (records == 0) {
    p.Prompt().Message("A career encyclopedia does not exist for " + CurrentEncyclopediaName(p) + ".",
                       "Invalid Choice!");
    return false;
  }
  ViewPrintAllTimeLeaders(p);
  return true;
}

// Runs the report without the checks of PresentAllTimeLeaders, so a caller coming here directly
// must have made sure that career data exists.
void ViewPrintAllTimeLeaders(Program& p) {
  // The career totals and their leaders are read afresh for this report.
  ReportState& rs = *p.reports;
  // The list length is set before LoadCareerTot builds the leaders. The old totals are cleared
  // before it too, so that they are not left in memory beside the new ones.
  rs.AllTimeLeadersPerCategory = 20;
  ClearCareerTotals(p);
  ReadLeaguePlayerTable(p);
  LoadCareerTot(p, AllTimeLeaderLists::Build);
  const std::string name = CurrentEncyclopediaName(p);
  WriteAndPresent(p, "DATABASE", [&](ReportWriter& out) { AllTimeLeadersReport(p, out, name); });
}

// Runs one menu command. An empty outcome means there is nothing more for the caller to do,
// whether a report was shown, a message was given or the command is not handled here.
LeagueReportOutcome RunLeagueReport(Program& p, LeagueReport report, const RankingOptions& how) {
  // The record commands differ only in their settings, so they are looked up in the table and
  // never reach the switch. A new one needs just a row there.
  for (const RecordCommand& c : kRecordCommands)
    if (c.report == report) {
      PresentRecordReport(p, c.allTime, c.first, c.last, c.top1);
      return {};
    }
  switch (report) {
    case R::TopPerformancesPlayer: PresentTopPerformances(p, true); break;
    case R::TopPerformancesTeam: PresentTopPerformances(p, false); break;
    case R::HittingStreaks:
      ReadLeaguePlayerTable(p, 50000);
      LoadTeamDirectory(p);
      WriteAndPresent(p, "LEAGUE", [&](ReportWriter& out) { HittingStreaksReport(p, out, how); });
      break;
    case R::TeamSalaries: PresentSalaries(p, true, how); break;
    case R::TopPlayerSalaries: PresentSalaries(p, false, how); break;
    case R::ManagerOfTheYear:
      LoadTeamDirectory(p);
      WriteAndPresent(p, "MANAGER-OF-YEAR", [&](ReportWriter& out) { ManagerOfTheYearReport(p, out); });
      break;
    case R::StandingsReplay: PresentStandings(p, "Replay"); break;
    case R::StandingsReal: PresentStandings(p, "Real"); break;
    case R::StandingsReplayReal: PresentStandings(p, "Replay/Real"); break;
    case R::CurrentInjuries:
      WriteAndPresent(p, "LEAGUE", [&](ReportWriter& out) { out.Lines(LeagueInjuryReportLines(p)); });
      break;
    case R::InjuryHistory: PresentInjuryHistory(p); break;
    case R::AllStarsBothLeagues: PresentAllStarVote(p, 1); break;
    case R::AllStarsLeague1: PresentAllStarVote(p, 2); break;
    case R::AllStarsLeague2: PresentAllStarVote(p, 3); break;
    case R::TeamCompare: return TeamCompare(p);
    case R::PlayersDatabase: return OpenDatabase(p, 0);
    case R::PlayersBatting: return OpenDatabase(p, 1);
    case R::PlayersPitching: return OpenDatabase(p, 3);
    case R::PlayersFielding: return OpenDatabase(p, 9);
    case R::PlayersReplayVsRealBatting: return OpenDatabase(p, 44);
    case R::PlayersReplayVsRealPitching: return OpenDatabase(p, 45);
    case R::LeaderBoards: return Open(Next::LeaderBoardsWindow);
    case R::LeadersByDate: return Open(Next::LeadersByDateWindow);
    case R::PlayoffLeaders: {
      LeagueReportOutcome o = Open(Next::LeadersByDateWindow);
      o.preset = PlayoffLeadersPreset(p);
      // Before the first playoff game the range has no day in it: nothing to lead.
      const LeadersByDatePreset& s = o.preset;
      // Month and day become one number that sorts by date, since a day index never reaches 100.
      // Games from 3 to 9 October give 902 and 908 and pass; the untouched start range gives 1130
      // and 0 and brings the message. A single playoff day gives equal numbers and passes.
      if (s.firstMonthIndex * 100 + s.firstDayIndex > s.lastMonthIndex * 100 + s.lastDayIndex) {
        const std::string text = "No playoff game has been played in this league yet.";
        p.Prompt().Message(text, "Playoff Leaders", PromptButtons::Ok, PromptIcon::Information);
        return {};
      }
      return o;
    }
    case R::Encyclopedia: return Open(Next::EncyclopediaWindow);
    // The result is not needed: after a refusal the user has already seen the message, and the
    // caller gets an empty outcome either way.
    case R::AllTimeLeaders: PresentAllTimeLeaders(p); break;
    case R::GameLogs: return Open(Next::GameLogsWindow);
    // The player table is read here, before the caller is told to open the window, so the window
    // finds it in memory.
    case R::WhatIf:
      p.Prompt().SetBusy(true);
      ReadLeaguePlayerTable(p);
      p.Prompt().SetBusy(false);
      return Open(Next::WhatIfWindow);
    default: break;
  }
  return {};
}

}  // namespace bb
