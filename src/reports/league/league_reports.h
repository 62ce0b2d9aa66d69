// The league-wide reports of the main window's Reports menu: the record books, the
// top single-game performances, the hitting streaks, the salaries, the manager of
// the year, the all-time career leaders and the injury history. Each writer lays
// its report out from what is in memory into a ReportWriter; the commands
// (reports/main_reports.h) read the files, set the report kind and present it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;
class ReportWriter;
struct TopPerformancesRecord;

// How the ranked reports order their lists. The reports print a fixed number of
// ranks, and the first ranks of the exchange sort come out the same when only
// those places are sorted; the whole sort stays for comparison. The team loads of
// the salary report read only the team record and its players' records unless
// `fullTeamLoad` asks for the complete load.
struct RankingOptions {
  bool fullSort = false;
  bool fullTeamLoad = false;
};

// ---- Record books ----
// The five best marks of categories first..last of the book in RecordBookTable,
// titled for the league's book or the all-time book.
void RecordReport(Program& p, ReportWriter& out, int first, int last, bool allTime);
// The best mark of every category.
void RecordReportTop1(Program& p, ReportWriter& out, bool allTime);

// ---- Top performances ----
// Removes, in each category 1..30, the entries that repeat an earlier entry's
// figure, teams, game, roster place and date, and closes the gaps: the entries
// left move up in their order and the empty places at the end are cleared.
void CleanTopPerformances(TopPerformancesRecord& t);
// The ten best games of the twenty player categories of `t` (already cleaned).
void TopPerformancesPlayerReport(Program& p, ReportWriter& out, const TopPerformancesRecord& t);
// The best (and lowest) team totals of the played games in GameResultTable.
void TopPerformancesTeamReport(Program& p, ReportWriter& out);

// ---- Streaks, salaries, manager of the year (over LeaguePlayerTable / TeamTable) ----
void HittingStreaksReport(Program& p, ReportWriter& out, const RankingOptions& how = {});
// Loads every team in use into slot 1 in turn.
void TeamSalariesReport(Program& p, ReportWriter& out, const RankingOptions& how = {});
// Under the real-salary rule LeaguePlayerExtraTable holds the salaries and
// `extraCount` is the number of players considered.
void TopPlayerSalariesReport(Program& p, ReportWriter& out, std::int64_t extraCount, const RankingOptions& how = {});
void ManagerOfTheYearReport(Program& p, ReportWriter& out);

// ---- All-time leaders (over AllTimeLeaderTable and LeaguePlayerTable) ----
void AllTimeLeadersReport(Program& p, ReportWriter& out, const std::string& encyclopediaName);

// ---- Injury history ----
// The fields of the injury history text as the comma-split reader takes them: a
// field ends at a comma or a line end, leading blanks go, quotes around a field go.
std::vector<std::string> InjuryHistoryEntries(const std::string& text);
void InjuryHistoryReport(Program& p, ReportWriter& out, const std::vector<std::string>& entries);

// The ranks 1..depth of the exchange sort of keys[1..n] (descending; equal keys in
// the order the exchanges leave them): the top-k passes, or the whole sort. Element 0
// of `keys` is not used; the result lists indexes into `keys`.
std::vector<int> ExchangeRanked(const std::vector<double>& keys, int depth, bool fullSort);

}  // namespace bb
