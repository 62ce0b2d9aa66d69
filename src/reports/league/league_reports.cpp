/*
 * Builds the text of the league's reports: record books, top performances, hitting streaks,
 * salaries, manager ranking, all-time leaders and injury history. Apart from the injury listing,
 * which writes straight to the ReportWriter, a report is assembled in a ReportLines buffer at
 * fixed columns and handed over once at the end by Emit. The tables are read from element 1, and
 * ExchangeRanked follows the same rule: it takes keys from element 1 and returns positions in the
 * key list. The two salary reports also change program state: one loads team after team into slot
 * 1, the other rewrites the league's salary values. CleanTopPerformances edits the record passed
 * to it, and the player report prints such a record in its stored order without cleaning it.
 */
#include "reports/league/league_reports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "game/text/report_output.h"
#include "game/text/report_text.h"
#include "platform/files/csv_items.h"
#include "platform/grid/exchange_sort.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/posting_records.h"
#include "roster/analysis/roster_analysis.h"
#include "store/team/salary_value.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

// A negative number becomes index 0 instead of wrapping to a huge unsigned value. There is no
// upper check, so callers whose index can run past the table must compare it with the size
// themselves.
std::size_t U(long long i) { return static_cast<std::size_t>(std::max(i, 0LL)); }

std::string Trimmed(std::string_view s) { return std::string(TrimmedView(s)); }
std::string TrimRight(std::string_view s) { return std::string(TrimmedRight(s)); }

// Must accept the same numbers that TeamNumbersInOrder lists. Numbers 81 to 200, and 0, fail the
// test.
bool LeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Teams 1..80, then 201..240.
std::vector<int> TeamNumbersInOrder() {
  std::vector<int> teams;
  for (int t = 1; t <= 80; ++t) teams.push_back(t);
  for (int t = 201; t <= 240; ++t) teams.push_back(t);
  return teams;
}

// The result is a zero-based list in ascending team number, so a position in it is neither a team
// number nor a ranking key's index.
std::vector<int> TeamsInUse(const Program& p) {
  std::vector<int> teams;
  for (int t : TeamNumbersInOrder())
    if (p.directory->TeamTable[U(t)].TeamInUse == 1) teams.push_back(t);
  return teams;
}

const TeamRecord& Team(const Program& p, int team) { return p.directory->TeamTable[U(team)]; }

// Element 0 of the name table stands for no month. A month outside the table gives empty text, so
// the caller's line is still written, just without a month name.
std::string MonthName(const Program& p, int month) {
  const auto& names = p.settings->tables.MonthNames;
  if (month < 1 || U(month) >= names.size()) return std::string();
  return names[U(month)];
}

// A number as the number-to-text conversion writes a real value: whole values bare,
// others with their decimals.
std::string PlainNumber(double v) {
  // The tolerance lets a sum such as 2.9999999999 print as 3, and the 1e15 limit keeps the rounded
  // value well inside the range of long long.
  if (std::abs(v - std::round(v)) < 1e-9 && std::abs(v) < 1e15) return BareText(static_cast<long long>(std::llround(v)));
  std::string s = FormatNumber(v, "0.######");
  // Drops the zero before the decimal point: 0.25 becomes ".25" and -0.5 becomes "-.5".
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}

// ---- Record books ----

std::string RecordTitle(const Program& p, bool allTime) {
  if (allTime) return " All-Time Records";
  return " " + Trimmed(p.rules->AddressBookRecord.AddressBookLeagueName) + " Records";
}

// Returns a reference, so the empty name must be a static object: callers keep the reference while
// they write the category.
const std::string& CategoryName(const Program& p, int c) {
  static const std::string none;
  const auto& names = p.settings->tables.RecordCategoryNames;
  return U(c) < names.size() ? names[U(c)] : none;
}

// An empty holder counts as blank too; the size test must come first, because front() on an empty
// string is undefined.
bool BeginsWithBlank(const std::string& s) { return s.empty() || s.front() == ' '; }

std::string OrdinaryValue(int v) { return RightIn(BareText(v), 4); }

// A season mark's text: rates in thousandths and the earned run averages have
// forms of their own.
std::string SeasonValue(int c, int v) {
  if ((c >= 40 && c <= 60) || (c >= 340 && c <= 360)) return " ." + Trimmed(OrdinaryValue(v));
  if (c == 100 || c == 500) {
    // These marks are stored as 9999 minus the average in hundredths, so a lower average has the
    // higher stored value. A stored 9724 gives (9999 - 9724) / 100 = 2.75.
    std::string s = FormatNumber((9999 - v) / 100.0, "#0.00");
    return s.size() > 5 ? s.substr(s.size() - 5) : s;
  }
  return OrdinaryValue(v);
}

// Writes something only when c is the first category of a group: 1, 100, 201 or 301. A report that
// starts at category 2 therefore shows no Batting heading.
void GroupHeading(ReportLines& r, int c, bool top1) {
  const char* word = c == 1 ? "Batting" : c == 100 ? "Pitching" : c == 201 ? "Fielding" : c == 301 ? "Team" : nullptr;
  if (!word) return;
  r.End();
  if (!top1) {
    r.Put("     " + std::string(word)).End();
    return;
  }
  r.Put(" " + std::string(word)).PadTo(33).Put("Season").PadTo(64).Put("Game" + std::string(21, ' ')).End();
}

// "value player(TEAM vs OPP)" of a single-game mark.
std::string GameMark(const RecordBookRecord& g, int i, const char* versus) {
  return OrdinaryValue(g.RecordValues[U(i)]) + " " + TrimRight(g.RecordHolders[U(i)]) + "(" + g.RecordTeams[U(i)] +
         versus + g.RecordOpponents[U(i)] + ")";
}

// Moves to a column of a row; a row whose text already reaches it (a long name)
// goes on after one blank instead of breaking the row over lines.
ReportLines& AtColumn(ReportLines& r, std::size_t column) {
  // Columns count from 1, so size() + 1 is the column the next character would take. For column
  // 34, a text of 33 characters is already in place and gets no padding, while one of 34
  // characters gets a single blank.
  if (r.OpenLine().size() + 1 > column) return r.Put(" ");
  return r.PadTo(column);
}

// The writer receives the report's text in one go, after the last line is built, so nothing
// reaches it while a report is still being worked out.
void Emit(ReportWriter& out, ReportLines& r) {
  r.Flush();
  out.Lines(r.Take());
}

// ---- Ranking ----

std::string AbbreviationIn(const Program& p, int team, std::size_t width) {
  return RightIn(Team(p, team).TeamAbbreviation, width);
}

// The all-time leaders report also uses this form, first name, one blank, last name, as its lookup
// key; changing it changes which leaders are marked there.
std::string PlayerFullName(const PlayerRecord& r) { return Trimmed(r.FirstName) + " " + Trimmed(r.LastName); }

}  // namespace

// Returns the indexes of the largest keys, best first, at most `depth` of them. keys[0] is a
// placeholder that is never ranked. With keys {unused, 5, 9, 7} and depth 2 the result is {2, 3}.
// The caller's keys stay as they are, because the sort works on a copy.
std::vector<int> ExchangeRanked(const std::vector<double>& keys, int depth, bool fullSort) {
  const int n = static_cast<int>(keys.size()) - 1;
  std::vector<int> order(U(n + 1));
  std::vector<double> k = keys;
  for (int i = 0; i <= n; ++i) order[U(i)] = i;
  // Strictly greater gives descending order, and equal keys do not count as out of order.
  auto before = [&](int j, int i) { return k[U(j)] > k[U(i)]; };
  auto exchange = [&](int i, int j) {
    // Key and index must move together, so that k[i] remains the key of the entry order[i];
    // swapping only one would make later comparisons use the wrong entry's key.
    std::swap(k[U(i)], k[U(j)]);
    std::swap(order[U(i)], order[U(j)]);
  };
  if (fullSort) ExchangeSort(1, n, before, exchange);
  else ExchangeSortTop(1, n, depth, before, exchange);
  std::vector<int> ranked;
  // The full sort orders the whole list, so the cut to `depth` has to be made here; min also
  // covers a list shorter than `depth`.
  for (int i = 1; i <= std::min(n, depth); ++i) ranked.push_back(order[U(i)]);
  return ranked;
}

// ---- Record books ----

void RecordReport(Program& p, ReportWriter& out, int first, int last, bool allTime) {
  // Lists up to five season marks and five single-game marks per category, side by side. The
  // requested range is clamped to 1..kRecordCategories, so a wider one reads nothing outside the
  // book.
  const RecordBookTable& book = p.rules->RecordBookTable;
  ReportLines r;
  r.Put(RecordTitle(p, allTime)).End();
  for (int c = std::max(first, 1); c <= std::min(last, kRecordCategories); ++c) {
    // Written before the tests that skip a category, so the group heading appears even when the
    // group's first category has no name or no marks.
    GroupHeading(r, c, false);
    const std::string& name = CategoryName(p, c);
    const RecordBookRecord& s = book.At(kSeasonHalf, c);
    const RecordBookRecord& g = book.At(kSingleGameHalf, c);
    if (Trimmed(name).empty()) continue;
    if (s.RecordValues[0] == 0 && g.RecordValues[0] == 0) continue;
    if (BeginsWithBlank(s.RecordHolders[0]) && BeginsWithBlank(g.RecordHolders[0])) continue;
    // The first single-game value decides the layout: with one, the season heading stands at
    // column 47; without one, the season marks take the left side of the page.
    if (g.RecordValues[0] > 0) AtColumn(r.Put("     " + name + "/Game"), 47).Put("     " + name + "/Season").End();
    else r.Put("     " + name + "/Season").End();
    bool gameColumn = false;
    for (int i = 0; i < 5; ++i) {
      bool gameWritten = false;
      if (g.RecordValues[U(i)] > 0) {
        AtColumn(r.Put(GameMark(g, i, c > 299 ? "vs " : " vs ")), 34).Put(g.RecordDates[U(i)]);
        gameColumn = gameWritten = true;
      }
      // Once a row has had a game mark, later rows keep the two-column layout. A row with only a
      // season mark is then padded to column 47, so the season marks stay below each other.
      if (gameColumn) {
        if (gameWritten) AtColumn(r, 47);
        else r.PadTo(47);
      }
      if (s.RecordValues[U(i)] > 0) {
        // The holder is written trimmed: padded to its 20 characters the date would
        // fall past its column beside a game column.
        const std::string holder = TrimRight(s.RecordHolders[U(i)]);
        r.Put(SeasonValue(c, s.RecordValues[U(i)]) + " ");
        r.Put(c > 299 ? holder + s.RecordTeams[U(i)] : holder + "(" + s.RecordTeams[U(i)] + ")  ");
        AtColumn(r, gameColumn ? 73 : 35).Put(s.RecordDates[U(i)]).End();
      } else if (gameWritten) {
        // Ends a row that has a game mark but no season mark. A row with neither ends no line, so
        // a category with fewer than five marks leaves no run of empty rows.
        r.End();
      }
    }
    r.End();
  }
  Emit(out, r);
}

// Shows only the first entry of each category, on a single row with the season mark before the
// game mark. Unlike the full report it does not skip a category because its holders are blank.
void RecordReportTop1(Program& p, ReportWriter& out, bool allTime) {
  const RecordBookTable& book = p.rules->RecordBookTable;
  ReportLines r;
  r.Put(RecordTitle(p, allTime)).End();
  for (int c = 1; c <= kRecordCategories; ++c) {
    GroupHeading(r, c, true);
    const std::string& name = CategoryName(p, c);
    const RecordBookRecord& s = book.At(kSeasonHalf, c);
    const RecordBookRecord& g = book.At(kSingleGameHalf, c);
    if (Trimmed(name).empty()) continue;
    if (s.RecordValues[0] == 0 && g.RecordValues[0] == 0) continue;
    AtColumn(r.Put(" " + name), 28);
    if (s.RecordValues[0] > 0) {
      const std::string holder = TrimRight(s.RecordHolders[0]);
      r.Put(SeasonValue(c, s.RecordValues[0]) + " ");
      r.Put(c > 301 ? holder + s.RecordTeams[0] : holder + "(" + s.RecordTeams[0] + ")  ");
      AtColumn(r, 51).Put(s.RecordDates[0] + "   ");
    }
    if (g.RecordValues[0] > 0) AtColumn(r.Put(GameMark(g, 0, c >= 300 ? "vs " : " vs ")), 91).Put(g.RecordDates[0]);
    r.End();
    // The break after a block is found by the category's name, so renaming a category in the
    // settings table can move or remove the blank line.
    if (name.rfind("Great", 0) == 0 && c < 400) r.End();
  }
  Emit(out, r);
}

// ---- Top performances ----

namespace {

// The entry's fields lie in parallel arrays under one index. A TopValue of 0 marks the entry as
// free, and the other fields are cleared with it so that nothing of the old performance stays
// behind.
void EmptyTopEntry(TopPerformancesRecord& t, std::size_t e) {
  t.TopValue[e] = t.TopReserved[e] = t.TopTeamNumber[e] = t.TopOpponentNumber[e] = 0;
  t.TopTeamCode[e].clear();
  t.TopRosterIndex[e] = 0;
  t.TopPlayerName[e].clear();
  t.TopGameNumber[e] = 0;
  t.TopMonth[e] = t.TopDay[e] = 0;
}

// The source is emptied after the copy, so `from` and `to` must differ; moving an entry onto
// itself would erase it.
void MoveTopEntry(TopPerformancesRecord& t, std::size_t from, std::size_t to) {
  t.TopValue[to] = t.TopValue[from];
  t.TopReserved[to] = t.TopReserved[from];
  t.TopTeamNumber[to] = t.TopTeamNumber[from];
  t.TopOpponentNumber[to] = t.TopOpponentNumber[from];
  t.TopTeamCode[to] = t.TopTeamCode[from];
  t.TopRosterIndex[to] = t.TopRosterIndex[from];
  t.TopPlayerName[to] = t.TopPlayerName[from];
  t.TopGameNumber[to] = t.TopGameNumber[from];
  t.TopMonth[to] = t.TopMonth[from];
  t.TopDay[to] = t.TopDay[from];
  EmptyTopEntry(t, from);
}

// One performance entered twice: the same figure by the same player (his place on
// his team's roster) in the same game. The name and the stored code are not
// compared, so two players of one game stay apart.
bool SameTopEntry(const TopPerformancesRecord& t, std::size_t a, std::size_t b) {
  return t.TopValue[a] == t.TopValue[b] && t.TopTeamNumber[a] == t.TopTeamNumber[b] &&
         t.TopOpponentNumber[a] == t.TopOpponentNumber[b] && t.TopGameNumber[a] == t.TopGameNumber[b] &&
         t.TopRosterIndex[a] == t.TopRosterIndex[b] && t.TopMonth[a] == t.TopMonth[b] && t.TopDay[a] == t.TopDay[b];
}

}  // namespace

// Works on each of the 30 categories separately, in two passes: equal entries are emptied first,
// then the gaps are closed. The order matters, because the first pass leaves holes between the
// entries it keeps.
void CleanTopPerformances(TopPerformancesRecord& t) {
  for (int c = 1; c <= 30; ++c) {
    // The later of two equal entries goes.
    for (int i = 1; i <= 29; ++i) {
      const std::size_t a = U(TopElement(c, i));
      // Free entries are passed over here and below, since two of them would otherwise compare as
      // equal.
      if (t.TopValue[a] == 0) continue;
      for (int j = i + 1; j <= 30; ++j) {
        const std::size_t b = U(TopElement(c, j));
        if (t.TopValue[b] != 0 && SameTopEntry(t, a, b)) EmptyTopEntry(t, b);
      }
    }
    // The entries left close up towards entry 1 in their order.
    int kept = 0;
    // `kept` never runs ahead of r, so the destination of a move is always a free entry already
    // dealt with. If entry 2 was emptied, entry 3 arrives with kept = 2 and moves to 2, and entry
    // 4 then moves to 3.
    for (int r = 1; r <= 30; ++r) {
      const std::size_t e = U(TopElement(c, r));
      if (t.TopValue[e] == 0) {
        // The value is already 0 here, but the other fields may still hold something; clearing
        // them leaves the free entries uniformly empty.
        EmptyTopEntry(t, e);
        continue;
      }
      ++kept;
      if (kept != r) MoveTopEntry(t, e, U(TopElement(c, kept)));
    }
  }
}

void TopPerformancesPlayerReport(Program& p, ReportWriter& out, const TopPerformancesRecord& t) {
  static const std::pair<int, const char*> categories[] = {
      {1, "Plate Appearances"},  {2, "At Bats"},       {3, "Hits"},           {4, "Doubles"},
      {5, "Triples"},            {6, "Home Runs"},     {7, "Runs"},           {8, "Runs Batted In"},
      {9, "Base On Balls"},      {10, "Strikeouts"},   {11, "Stolen Bases"},  {12, "Total Bases"},
      {13, "Errors"},            {14, "Batting Game Score"}, {20, "Pitches"}, {22, "Hits Allowed"},
      {23, "Earned Runs"},       {24, "Base On Balls Allowed"}, {25, "Strikeouts"}, {28, "Pitching Game Score"}};
  // Narrower than LeagueTeam: teams 201 to 240 do not count here, neither as the player's team nor
  // as the opponent.
  auto inLeague = [](int team) { return team >= 1 && team <= 80; };
  ReportLines r;
  r.Put("Top Performances - Player").End().End();
  for (const auto& [c, title] : categories) {
    r.Put("    " + std::string(title)).End();
    for (int rank = 1; rank <= 10; ++rank) {
      const std::size_t e = U(TopElement(c, rank));
      const int team = t.TopTeamNumber[e], opponent = t.TopOpponentNumber[e], month = t.TopMonth[e];
      // A skipped entry is not replaced by one from beyond the tenth, so a category can show fewer
      // than ten lines. The rank is not printed, so the gap does not show.
      if (t.TopValue[e] == 0 || !inLeague(team) || !inLeague(opponent) || month < 1 || month > 12) continue;
      r.Put(RightIn(BareText(t.TopValue[e]), 3) + " " + LeftIn(t.TopPlayerName[e], 15) + " " +
            LeftIn(Team(p, team).TeamAbbreviation, 3) + " " + MonthName(p, month) + SignedText(t.TopDay[e]) + "(" +
            Trimmed(Team(p, opponent).TeamAbbreviation) + ")")
          .End();
    }
    r.End();
  }
  Emit(out, r);
}

namespace {

struct TeamSection {
  const char* heading;
  enum Kind { OneTeam, BothTeams, Innings } kind;
  int figure;  // 0 runs, 1 hits, 2 home runs, 3 errors
  // The values are tried from `from` to `to`, both included, and `limit` is the most lines the
  // section prints. From 59 to 1 lists the highest first, from 0 to 49 the lowest. A figure
  // outside the range is not listed.
  int from, to, limit;
};

// Side 1 is the visiting team and side 2 the home team, as in GameTeamNumbers. A figure number
// other than 0 to 2 reads the errors.
int SideFigure(const GameResultRecord& g, int figure, int side) {
  switch (figure) {
    case 0: return g.FinalRuns[U(side)];
    case 1: return g.FinalHits[U(side)];
    case 2: return g.HomeRunsBySide[U(side)];
    default: return g.FinalErrors[U(side)];
  }
}

std::string GameDate(const Program& p, const GameResultRecord& g) {
  return MonthName(p, g.ScheduledMonth) + SignedText(g.ScheduledDay);
}

}  // namespace

// Ranks without sorting: for each section it tries one value after another, best first, and scans
// the games for those that match it, until the section is full or the values run out.
void TopPerformancesTeamReport(Program& p, ReportWriter& out) {
  static const TeamSection sections[] = {
      {"   Runs - One Team", TeamSection::OneTeam, 0, 59, 1, 10},
      {"   Hits - One Team", TeamSection::OneTeam, 1, 99, 1, 5},
      {"   Home Runs - One Team", TeamSection::OneTeam, 2, 29, 1, 5},
      {"   Errors - One Team", TeamSection::OneTeam, 3, 29, 1, 10},
      {"   Runs - Both Teams", TeamSection::BothTeams, 0, 69, 1, 10},
      {"   Hits - Both Teams", TeamSection::BothTeams, 1, 99, 1, 10},
      {"   Home Runs - Both Teams", TeamSection::BothTeams, 2, 29, 1, 10},
      {"   Errors - Both Teams", TeamSection::BothTeams, 3, 29, 1, 10},
      {"   Low Runs - Both Teams", TeamSection::BothTeams, 0, 0, 49, 10},
      {"   Low Hits - Both Teams", TeamSection::BothTeams, 1, 0, 49, 10},
      {"   Long Games", TeamSection::Innings, 0, 49, 10, 10},
  };
  const auto& games = p.calendar->GameResultTable;
  // The stored count may be larger than the table, so it is capped at the last element; element 0
  // is not a game.
  const int count = std::min<int>(p.calendar->GameResultCount, static_cast<int>(games.size()) - 1);
  ReportLines r;
  r.Put("Top Performances - Team").End().End();
  for (const TeamSection& s : sections) {
    r.Put(s.heading).End();
    int lines = 0;
    // The direction follows from the section's range. The loop ends one step beyond `to`: at 0 for
    // 59 down to 1, at 50 for 0 up to 49.
    const int step = s.from <= s.to ? 1 : -1;
    for (int v = s.from; lines < s.limit && v != s.to + step; v += step) {
      // Runs from the last game back to the first, so among equal figures the games stored later
      // are listed first and are the ones that fit within the limit.
      for (int n = count; n >= 1 && lines < s.limit; --n) {
        const GameResultRecord& g = games[U(n)];
        if (g.ScheduledMonth == 0) continue;
        const std::string visitor = Trimmed(Team(p, g.GameTeamNumbers[1]).TeamCity);
        const std::string home = Trimmed(Team(p, g.GameTeamNumbers[2]).TeamCity);
        if (s.kind == TeamSection::OneTeam) {
          // Both sides are tested, so one game can give two lines when both teams have the figure;
          // the limit is checked again between them.
          for (int side = 1; side <= 2 && lines < s.limit; ++side) {
            if (SideFigure(g, s.figure, side) != v) continue;
            // 3 - side turns 1 into 2 and 2 into 1, which gives the other team.
            const int opponent = g.GameTeamNumbers[U(3 - side)];
            r.Put(RightIn(BareText(v), 2) + " " + LeftIn(Team(p, g.GameTeamNumbers[U(side)]).TeamCity, 15) + "  " +
                  GameDate(p, g) + " (" + Trimmed(Team(p, opponent).TeamAbbreviation) + ")")
                .End();
            ++lines;
          }
          continue;
        }
        const int figure = s.kind == TeamSection::Innings ? g.InningsPlayed
                                                          : SideFigure(g, s.figure, 1) + SideFigure(g, s.figure, 2);
        if (figure != v) continue;
        r.Put(RightIn(BareText(v), 2) + " " + visitor + "-" + home).PadTo(35).Put(GameDate(p, g)).End();
        ++lines;
      }
    }
    r.End();
  }
  Emit(out, r);
}

// ---- Hitting streaks ----

void HittingStreaksReport(Program& p, ReportWriter& out, const RankingOptions& how) {
  const auto& players = p.working->LeaguePlayerTable;
  const int n = static_cast<int>(players.size()) - 1;
  // The -1 stays for players outside the league's teams, which ranks them below a streak of 0;
  // they can still reach the list when it is short, and the cell then leaves them out.
  std::vector<double> current(U(n + 1), -1), longest(U(n + 1), -1);
  for (int k = 1; k <= n; ++k) {
    const PlayerRecord& r = players[U(k)];
    if (!LeagueTeam(r.PlayerTeamNumber)) continue;
    current[U(k)] = r.BattingExtrasByKind[1].CurrentHitStreak;
    longest[U(k)] = r.BattingExtrasByKind[1].LongestHitStreak;
  }
  const std::vector<int> byCurrent = ExchangeRanked(current, 50, how.fullSort);
  const std::vector<int> byLongest = ExchangeRanked(longest, 50, how.fullSort);
  ReportLines r;
  r.PadTo(33).Put(" Hitting Streaks").End().End();
  r.Put("    Current Streaks").PadTo(41).Put("    Longest Streaks").End();
  auto cell = [&](int rank, int k, double streak, std::size_t teamColumn, bool furtherTeamsShown) {
    if (streak <= 0) return;
    const PlayerRecord& pl = players[U(k)];
    const int team = pl.PlayerTeamNumber;
    // In the current list a player of teams 201 to 240 gets three blanks instead of his team,
    // which keeps the streak figures in line.
    const bool shown = team <= 80 || furtherTeamsShown;
    AtColumn(r.Put(RightIn(BareText(rank), 3) + " " + PlayerFullName(pl)), teamColumn);
    r.Put(shown ? AbbreviationIn(p, team, 3) : std::string(3, ' ')).Put(RightIn(PlainNumber(streak), 4));
  };
  for (int i = 1; i <= 50; ++i) {
    // The ranked list counts from 0 and holds player table indexes: rank i is at i - 1, and the
    // value found there picks both the streak and the player.
    if (U(i) <= byCurrent.size()) cell(i, byCurrent[U(i - 1)], current[U(byCurrent[U(i - 1)])], 31, false);
    AtColumn(r, 41);
    if (U(i) <= byLongest.size()) cell(i, byLongest[U(i - 1)], longest[U(byLongest[U(i - 1)])], 72, true);
    r.End();
  }
  Emit(out, r);
}

// ---- Salaries ----

namespace {

// The team's payroll in slot 1: salary values (units of 10,000) or real salaries.
long long SlotPayroll(Program& p, int team, bool valueRule) {
  // The team must already be loaded into slot 1. Places that are empty or hold a player with
  // another team number are not counted.
  WorkingSet& w = *p.working;
  long long total = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = w.PlayerTable[1][U(k)];
    if (r.PlayerTeamNumber != team || r.PlayerRecordNumber == 0) continue;
    total += valueRule ? w.PlayerValueTable[1][U(k)] : w.PlayerExtraTable[1][U(k)].Salary;
  }
  return total;
}

void LoadTeamIntoSlotOne(Program& p, int team, bool full) {
  WorkingSet& w = *p.working;
  // The loaders receive only the program, so slot and team have to be set before the call. They
  // are not put back: after a salary report, slot 1 and the current team are those of the last
  // team loaded.
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  w.SlotTeamNumber[1] = team;
  if (full) {
    LoadTeam(p);
    return;
  }
  // The record and the players (with their extra records under the real-salary
  // rule); the salary values as the full load works them out.
  LoadTeamForTally(p);
  if (p.rules->LeagueRules.SalaryValueRule == 0)
    for (int k = 1; k <= kRosterPlaces; ++k) {
      // Cleared before the valuation so that a place for which no value is worked out cannot keep
      // the amount of the team loaded before.
      w.PlayerValueTable[1][U(k)] = 0;
      const PlayerRecord& r = w.PlayerTable[1][U(k)];
      if (r.PlayerTeamNumber == team && r.PlayerRecordNumber != 0) SetSalaryValue(p, 1, k, r);
    }
}

}  // namespace

void TeamSalariesReport(Program& p, ReportWriter& out, const RankingOptions& how) {
  const bool valueRule = p.rules->LeagueRules.SalaryValueRule == 0;
  const std::vector<int> teams = TeamsInUse(p);
  // One element longer than the team list, because the ranking starts at 1: totals[i + 1] belongs
  // to teams[i], and the output goes back with at - 1.
  std::vector<double> totals(teams.size() + 1, 0);
  for (std::size_t i = 0; i < teams.size(); ++i) {
    LoadTeamIntoSlotOne(p, teams[i], how.fullTeamLoad);
    totals[i + 1] = static_cast<double>(SlotPayroll(p, teams[i], valueRule));
  }
  // Sorts fully whatever the options say, since every team is printed; of the options this report
  // uses only the kind of team load.
  const std::vector<int> ranked = ExchangeRanked(totals, static_cast<int>(teams.size()), true);
  // Salary values are in units of 10,000, so a payroll of 1,250 prints as 12,500,000. Real
  // salaries are printed unscaled.
  const double scale = valueRule ? 10000.0 : 1.0;
  const char* money = "###,###,###,##0";
  ReportLines r;
  r.Put("League Salary Report").End();
  double sum = 0;
  for (int at : ranked) {
    sum += totals[U(at)];
    r.Put(LeftIn(Team(p, teams[U(at - 1)]).TeamCity, 15) + " " + MaskRightIn(totals[U(at)] * scale, money, 15)).End();
  }
  if (!teams.empty()) {
    r.End();
    r.Put("League Average  " + MaskRightIn(sum / static_cast<double>(teams.size()) * scale, money, 15)).End();
  }
  Emit(out, r);
}

void TopPlayerSalariesReport(Program& p, ReportWriter& out, std::int64_t extraCount, const RankingOptions& how) {
  WorkingSet& w = *p.working;
  const bool valueRule = p.rules->LeagueRules.SalaryValueRule == 0;
  const auto& players = w.LeaguePlayerTable;
  // With salary values the run covers the player table; with real salaries it covers extraCount
  // records, which may differ from that table's size.
  const std::int64_t n = valueRule ? static_cast<std::int64_t>(players.size()) - 1 : extraCount;
  static const PlayerRecord blank{};
  // A record number beyond the player table gives the blank record instead of reading past the
  // end.
  auto player = [&](std::int64_t k) -> const PlayerRecord& { return U(k) < players.size() ? players[U(k)] : blank; };
  std::vector<double> batters(U(n + 1), -1), pitchers(U(n + 1), -1);
  for (std::int64_t k = 1; k <= n; ++k) {
    const PlayerRecord& r = player(k);
    const int team = r.PlayerTeamNumber;
    // Of the numbers between 81 and 200 only 99 is let through; such a player appears with "FA" in
    // place of a team.
    if (team == 0 || (team >= 81 && team <= 200 && team != 99)) continue;
    double salary = 0;
    if (valueRule) {
      // Into the league's values by record number, outside every team slot, so no
      // loaded team's values move; a record the valuation cannot measure keeps no
      // other player's value.
      if (U(k) < w.LeaguePlayerValue.size()) w.LeaguePlayerValue[U(k)] = 0;
      SetSalaryValue(p, 0, static_cast<int>(k), r);
      salary = U(k) < w.LeaguePlayerValue.size() ? w.LeaguePlayerValue[U(k)] : 0;
    } else if (U(k) < w.LeaguePlayerExtraTable.size()) {
      salary = w.LeaguePlayerExtraTable[U(k)].Salary;
    }
    (r.PitchingTotals[0].GamesPitched > 2 ? pitchers : batters)[U(k)] = salary;
  }
  const std::vector<int> topBatters = ExchangeRanked(batters, 50, how.fullSort);
  const std::vector<int> topPitchers = ExchangeRanked(pitchers, 50, how.fullSort);
  const double scale = valueRule ? 10000.0 : 1.0;
  ReportLines r;
  r.PadTo(41).Put("        Player Salaries").End().End();
  r.Put("    Top Batter Salaries").PadTo(62).Put("    Top Pitcher Salaries").End();
  auto cell = [&](int rank, const std::vector<int>& list, const std::vector<double>& salaries, std::size_t teamColumn) {
    if (U(rank) > list.size()) return;
    const int k = list[U(rank - 1)];
    if (salaries[U(k)] <= 0) return;
    const PlayerRecord& pl = player(k);
    AtColumn(r.Put(RightIn(BareText(rank), 3) + " " + PlayerFullName(pl)), teamColumn);
    r.Put(LeagueTeam(pl.PlayerTeamNumber) ? AbbreviationIn(p, pl.PlayerTeamNumber, 3) : RightIn("FA", 3));
    r.Put(MaskRightIn(salaries[U(k)] * scale, "###,###,###", 12));
  };
  for (int i = 1; i <= 50; ++i) {
    cell(i, topBatters, batters, 46);
    AtColumn(r, 62);
    cell(i, topPitchers, pitchers, 87);
    r.End();
  }
  Emit(out, r);
}

// ---- Manager of the year ----

void ManagerOfTheYearReport(Program& p, ReportWriter& out) {
  struct Club {
    int team = 0, wins = 0, losses = 0;
    double pct = 0, expected = 0, surplus = 0;
  };
  // Starts with one empty club, because the sort below works from element 1.
  std::vector<Club> clubs(1);
  for (int team : TeamsInUse(p)) {
    const TeamRecord& t = Team(p, team);
    Club c;
    c.team = team;
    c.wins = t.ReplayWins;
    c.losses = t.ReplayLosses;
    if (c.wins + c.losses > 0) {
      c.pct = static_cast<double>(c.wins) / (c.wins + c.losses);
      // The expectation is runs scored squared over the sum of both squares. With 800 scored and
      // 700 allowed it is 640,000 / 1,130,000 = .566; a 90-72 team (.556) then has a surplus of
      // (.556 - .566) / 2, about -.005.
      const double rs = t.TeamRunTotals[1].RunsScored, ra = t.TeamPitchingTotals[1].RunsAllowed;
      // A team without runs either way has no expectation to beat.
      c.expected = rs * rs + ra * ra > 0 ? rs * rs / (rs * rs + ra * ra) : 0;
      c.surplus = (c.pct - c.expected) * 0.5;
    }
    clubs.push_back(c);
  }
  const int last = static_cast<int>(clubs.size()) - 1;
  auto sortBy = [&](auto key) {
    ExchangeSort(1, last, [&](int j, int i) { return key(clubs[U(j)]) > key(clubs[U(i)]); },
                 [&](int i, int j) { std::swap(clubs[U(i)], clubs[U(j)]); });
  };
  auto club = [&](ReportLines& r, int k, const Club& c) {
    const TeamRecord& t = Team(p, c.team);
    r.Put(RightIn(BareText(k), 2) + " " + LeftIn(t.TeamManagerName, 20) + " " + LeftIn(t.TeamCity, 15)).PadTo(41);
    r.Put(RightIn(BareText(c.wins), 3) + " " + RightIn(BareText(c.losses), 3) + "  ");
    if (c.losses > 0) r.Put(" ");
  };
  ReportLines r;
  // Wins are added to the percentage in thousandths, so one more win weighs as much as .001. The
  // 90-72 team above scores about 550 + 90 = 640.
  sortBy([](const Club& c) { return (c.pct + c.surplus) * 1000 + c.wins; });
  r.Put("Manager Of The Year").PadTo(25).Put("Team").PadTo(41).Put("  W   L    Pct").End();
  for (int k = 1; k <= last; ++k) {
    const Club& c = clubs[U(k)];
    club(r, k, c);
    if (c.wins + c.losses > 0) r.Put(FormatNumber(c.pct, "#.000"));
    r.End();
  }
  r.End();
  // The same list is sorted again by percentage over expectation alone, so the first table must be
  // written before this point.
  sortBy([](const Club& c) { return c.pct - c.expected; });
  r.Put("Exceeded Expectations").PadTo(25).Put("Team").PadTo(41).Put("  W   L    Pct   Expected").End();
  for (int k = 1; k <= last; ++k) {
    const Club& c = clubs[U(k)];
    const double g = c.wins + c.losses;
    club(r, k, c);
    r.Put(FormatNumber(c.pct, "#.000") + "   ");
    // Expected wins and losses rounded to whole games. With 162 games and .566 the product is
    // about 91.75, which gives 92 wins and 70 losses.
    r.Put(RightIn(BareText(IntFloor(0.5 + g * c.expected)), 3) + " " +
          RightIn(BareText(IntFloor(0.5 + g - g * c.expected)), 3) + " ")
        .End();
  }
  Emit(out, r);
}

// ---- All-time leaders ----

void AllTimeLeadersReport(Program& p, ReportWriter& out, const std::string& encyclopediaName) {
  // The order of the headings is tied to the category numbers: batting[0] belongs to category 1
  // and pitching[0] to category 21. Moving a heading puts it over another category's figures.
  static const std::array<const char*, 15> batting = {
      "Batting Average", "Hits",        "Home Runs",     "Triples",      "Doubles",
      "Runs Batted In",  "Stolen Bases", "On Base%",     "Slugging%",    "On Base + Slugging",
      "Extra Bases",     "Base On Balls", "Hit By Pitch", "Strikeouts",  "Plate Appearances"};
  static const std::array<const char*, 15> pitching = {
      "Earned Run Average", "Wins",     "Saves",          "Strikeouts",  "Batting Average Allowed",
      "Games",              "Complete Games", "Shutouts", "Innings Pitched", "Losses",
      "Earned Runs",        "Hits Allowed",   "Home Runs Allowed", "Base On Balls", "Hit By Pitch"};
  const ReportState& rs = *p.reports;
  // Holds the full names of the players now in the league; a batting leader found among them gets
  // a star. The match is by name alone, so a namesake is marked as well.
  std::unordered_set<std::string> leagueNames;
  for (std::size_t k = 1; k < p.working->LeaguePlayerTable.size(); ++k)
    leagueNames.insert(PlayerFullName(p.working->LeaguePlayerTable[k]));
  auto valueText = [](int c, double v) -> std::string {
    if (c == 1 || c == 25) return FormatNumber(v, "#.000");
    if (c >= 8 && c <= 10) return FormatNumber(v, "##.000");
    if (c == 21) return FormatNumber(v, "####0.000");
    // Innings are kept as outs, and the thirds are dropped: 700 outs print as 233.
    if (c == 29) return BareText(IntFloor(v / 3));
    return PlainNumber(v);
  };
  auto cell = [&](ReportLines& r, int c, int k) {
    const auto& leaders = rs.AllTimeLeaderTable[U(c)];
    if (U(k) > leaders.size()) return;
    const AllTimeLeader& l = leaders[U(k - 1)];
    // Written as a negated range test so that a value that is not a number is left out too, along
    // with zero, negative values and 99,999 or more.
    if (!(l.value > 0 && l.value < 99999)) return;
    std::string name;
    if (c <= 20) {
      name = Trimmed(l.name);
      if (leagueNames.count(name)) name += "*";
    } else {
      name = LeftIn(l.name, 30);
    }
    r.Put(RightIn(BareText(k), 2) + " " + LeftIn(name, 25) + " " + RightIn(valueText(c, l.value), 5));
  };
  ReportLines r;
  r.PadTo(35).Put("All-Time Leaders: " + Trimmed(encyclopediaName)).End().End();
  // Prints five blocks of three categories side by side. The category is base + g * 3 + column, so
  // with base 20, the second block (g = 1) and column 2 it is 25, under the heading pitching[4].
  auto groups = [&](const std::array<const char*, 15>& headings, int base) {
    for (int g = 0; g < 5; ++g) {
      r.Put("    " + std::string(headings[U(g * 3)]));
      r.PadTo(45).Put("    " + std::string(headings[U(g * 3 + 1)]));
      r.PadTo(89).Put("    " + std::string(headings[U(g * 3 + 2)])).End();
      for (int k = 1; k <= rs.AllTimeLeadersPerCategory; ++k) {
        cell(r, base + g * 3 + 1, k);
        // Plain padding is enough here: a cell is built from fixed widths, 2 + 1 + 25 + 1 + 5 = 34
        // characters, and so ends before column 45.
        r.PadTo(45);
        cell(r, base + g * 3 + 2, k);
        r.PadTo(89);
        cell(r, base + g * 3 + 3, k);
        r.End();
      }
      r.End();
    }
  };
  groups(batting, 0);
  r.End();
  groups(pitching, 20);
  Emit(out, r);
}

// ---- Injury history ----

std::vector<std::string> InjuryHistoryEntries(const std::string& text) {
  // Each comma-separated item of the text becomes one entry, in the order of the text.
  std::vector<std::string> entries;
  CsvItemReader reader(text);
  std::string item;
  while (reader.Next(item)) entries.push_back(item);
  return entries;
}

void InjuryHistoryReport(Program& p, ReportWriter& out, const std::vector<std::string>& entries) {
  const auto n = static_cast<long long>(entries.size());
  const auto t = static_cast<long long>(TeamsInUse(p).size());
  std::string total = "Total:" + SignedText(n);
  // The average is left out when no team is in use, which avoids dividing by zero. With 37 entries
  // and 24 teams it reads 1.5/Team.
  if (t > 0) total += " " + FormatNumber(static_cast<double>(n) / static_cast<double>(t), "#0.0") + "/Team";
  // These four lines are the 4 taken off the line cap below; adding or removing a heading line
  // means changing that number too.
  out.Line("League Injury History").Line("").Line(total).Line("");
  // The report viewer keeps 9,999 lines: the entries past what it can show are left
  // out of the listing (the total still counts them).
  const std::size_t room = static_cast<std::size_t>(kReportLineCap - 4);
  for (std::size_t i = 0; i < entries.size() && i < room; ++i) out.Line(entries[i]);
}

}  // namespace bb
