/*
 * Builds the league's web pages into one folder. BuildWebsite loads the tables, reads the team
 * records once for the whole build, writes the entry page and then each page the options ask for.
 * Most report text goes through one shared report file, so a report must be read back before the
 * next is written. The Build object carries the folder, the team records, the title and the list
 * of finished pages from step to step. A standard exception in any step ends the build and becomes
 * the result's message, with the pages finished so far.
 */
#include "reports/website/website.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "game/box_score.h"
#include "game/text/box_report.h"
#include "game/text/report_output.h"
#include "game/text/report_text.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/grid/exchange_sort.h"
#include "platform/grid/number_text.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "reports/all_star_vote/all_star_voting.h"
#include "reports/leaders/leader_board_state.h"
#include "reports/leaders/leader_print.h"
#include "reports/league/injury_report.h"
#include "reports/league/league_compare.h"
#include "reports/league/league_reports.h"
#include "reports/team/team_reports.h"
#include "reports/website/web_page_frame.h"
#include "reports/website/web_standings.h"
#include "reports/website/web_team_pages.h"
#include "store/league/address_book.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/record_book.h"
#include "store/league/schedule.h"
#include "store/settings/settings.h"

namespace bb {

namespace {

std::size_t U(int n) { return static_cast<std::size_t>(n); }

// The status letter of a played-games record: it keeps the schedule record's byte.
char ResultStatus(const GameResultRecord& r) { return r.raw.size() > 9 ? static_cast<char>(r.raw[9]) : ' '; }

// One build: where pages go, what was written, the tables it reads.
struct Build {
  // The program, options and progress callback are held by reference and must outlive the build.
  Program& p;
  const WebsiteOptions& o;
  const WebsiteProgress& progress;
  std::filesystem::path folder;
  std::vector<std::string> written;
  WebStandingsInput league;       // team and manager records read for the build
  std::vector<TeamRecord> teams;  // the same team records, by team number
  std::string title, footer;

  // Progress is reported before the write, but the name is listed only after it. If the write
  // throws, `written` therefore holds finished pages only, and the failure message relies on that.
  void Write(const std::string& name, const std::vector<std::string>& lines) {
    if (progress) progress(name);
    WriteWebPage(folder / name, lines);
    written.push_back(name);
  }
  void Close(std::vector<std::string>& page) const {
    const std::vector<std::string> closing = WebClosingLines(footer);
    page.insert(page.end(), closing.begin(), closing.end());
  }
};

// A report's lines through the report file, as every report of the site passes:
// written as "VPC.txt" and read back.
std::vector<std::string> ThroughReportFile(Program& p, const std::vector<std::string>& lines) {
  WriteReportLines(ReportFilePath(p), lines);
  std::vector<std::string> back = ReadReportForPage(ReportFilePath(p));
  // The first line read back is not passed on to the page. The test for an empty result keeps
  // erase from being called on an end iterator.
  if (!back.empty()) back.erase(back.begin());
  return back;
}

// For a report that has already written the report file itself. It must run before another report
// is produced, because that would replace the file.
std::vector<std::string> ReportFileBack(Program& p) {
  std::vector<std::string> back = ReadReportForPage(ReportFilePath(p));
  if (!back.empty()) back.erase(back.begin());
  return back;
}

// Returns the site folder, creating it when absent. Something else under that name is refused, and
// the folder is looked for again after the attempt to create it. Both failures throw, and
// BuildWebsite turns them into its message.
std::filesystem::path WebsiteFolder(Program& p) {
  const std::filesystem::path folder = p.LeagueFile(kWebsiteFolderName);
  if (FolderExists(folder)) return folder;
  std::error_code ec;
  if (std::filesystem::exists(folder, ec)) throw std::runtime_error("\"WEBSITE\" in the league folder is not a folder");
  MakeFolderNoted(folder);
  if (!FolderExists(folder)) throw std::runtime_error("the folder \"WEBSITE\" could not be created");
  return folder;
}

std::string Trimmed(const std::string& s) { return Trim(s); }

// ---- The entry page ----

void LinkRows(Build& b, std::vector<std::string>& page) {
  // `open` gathers the links of one row until it is pushed. The record book's link is split over
  // two lines: its opening stands alone and the rest begins the row. The first row is pushed even
  // when it is empty, and the second always ends with a rule.
  std::string open;
  if (b.o.records) {
    page.emplace_back("<HR>");
    page.emplace_back("<A HREF=");
    open += "Records.htm>League Record Book</A>  ";
  }
  const auto link = [&](bool on, const char* file, const char* text) {
    if (on) open += std::string("<A HREF=") + file + ">" + text + "</A>  ";
  };
  link(b.o.battingLeaders, "BattingLeaders.htm", "Batting Leaders");
  link(b.o.pitchingLeaders, "PitchingLeaders.htm", "Pitching Leaders");
  link(b.o.teamCharts, "TeamCharts.htm", "Team Charts");
  page.push_back(open);
  open.clear();
  link(b.o.injuryReport, "injuryreport.htm", "Injury Report");
  link(b.o.allStarVoting, "allstar.htm", "All-Star Voting");
  page.push_back(open + "<HR>");
}

void RecentGames(Build& b, std::vector<std::string>& page) {
  if (b.o.gameList <= 0) return;
  LoadGameScores(b.p);
  page.emplace_back("<FONT  COLOR=BLUE FACE=ARIAL>");
  page.emplace_back("<H1>Recent Games</H1>");
  page.emplace_back("</FONT>");
  const CalendarState& c = *b.p.calendar;
  // The choice counts in tens: 3 gives the last 30 games. From 6 on, -1 means no limit.
  const int limit = b.o.gameList >= 6 ? -1 : 10 * b.o.gameList;
  int counted = 0;
  // Results are read from the end of the table, so the latest entry comes first. Slot 0 is not a
  // game, and the smaller of the count and the table's last index keeps the loop inside the table.
  for (int n = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1); n >= 1; --n) {
    const GameResultRecord& r = c.GameResultTable[U(n)];
    // A result with status 'U' is passed over before the count, so it does not use up one of the
    // games asked for.
    if (ResultStatus(r) == 'U') continue;
    if (limit >= 0 && counted >= limit) break;
    ++counted;
    const std::string name = Trimmed(r.BoxScoreName);
    const std::string headline = HtmlEscaped(Trimmed(r.GameHeadline));
    if (!IsWebBoxName(name)) {
      // A name that is not a box-score name gets no link: it would point anywhere.
      page.push_back(headline);
      continue;
    }
    // The link uses the name in lower case: "BOX12" points to box12.htm.
    std::string lower = name;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    page.emplace_back("<A HREF=");
    page.push_back(lower + ".htm>" + headline + "</A>");
  }
  page.emplace_back("<HR>");
}

// The teams in use ordered by their trimmed cities with the exchange sort.
std::vector<int> LinkOrder(const std::vector<TeamRecord>& teams, bool inUseOnly, bool trimmedKey) {
  // Slot 0 is a filler, because the sort works on positions from 1; it is removed before the list
  // is returned.
  std::vector<int> list{0};
  std::vector<std::string> keys{""};
  ForEachLeagueTeamNumber([&](int team) {
    const TeamRecord& t = teams[U(team)];
    // With `inUseOnly` a team must be in use; otherwise a city that is not blank is enough, so the
    // caller may still have to leave teams out.
    if (inUseOnly ? t.TeamInUse != 1 : Trim(t.TeamCity).empty()) return;
    list.push_back(team);
    keys.push_back(trimmedKey ? Trim(t.TeamCity) : LeftIn(t.TeamCity, 15));
  });
  const int n = static_cast<int>(list.size()) - 1;
  // Entries change places when the earlier key is the greater, giving ascending order. Numbers and
  // keys must be swapped together, or the keys would no longer belong to their teams.
  ExchangeSort(
      1, n, [&](int j, int i) { return keys[U(i)] > keys[U(j)]; },
      [&](int i, int j) {
        std::swap(list[U(i)], list[U(j)]);
        std::swap(keys[U(i)], keys[U(j)]);
      });
  list.erase(list.begin());
  return list;
}

void TeamLinks(Build& b, std::vector<std::string>& page) {
  if (!b.o.teamPages) return;
  const std::vector<int> order = LinkOrder(b.teams, true, true);
  const int n = static_cast<int>(order.size());
  page.emplace_back();
  std::string open;
  // The extra row makes sure that no team is lost in the rounding: 7 teams give 2.83, cut to 2,
  // plus 1, so 3 rows. Places beyond the last team are skipped.
  const int rows = static_cast<int>(n / 3.0 + 0.5) + 1;
  for (int r = 1; r <= rows; ++r)
    for (int k = 1; k <= 3; ++k) {
      const int entry = (r - 1) * 3 + k;
      if (entry > n) continue;
      const TeamRecord& t = b.teams[U(order[U(entry - 1)])];
      const std::string text = LeftIn(Trim(t.TeamCity) + "  " + Trim(t.TeamManagerName), 30);
      open += "<A HREF=teampage" + std::to_string(order[U(entry - 1)]) + ".htm>" + HtmlEscaped(text) + "</A>       ";
      // A line is written after each third link. With 7 teams the loop writes two lines, and the
      // seventh link is still in `open` for the push after the loop.
      if (k == 3) {
        page.push_back(open);
        open.clear();
      }
    }
  page.push_back(open + "</A>");
}

void UpcomingGames(Build& b, std::vector<std::string>& page) {
  if (!b.o.upcomingGames) return;
  page.emplace_back("<FONT  COLOR=339933 FACE=ARIAL>");
  page.emplace_back("<H1>Upcoming Games</H1>");
  page.emplace_back("</FONT>");
  const CalendarState& c = *b.p.calendar;
  const auto& months = b.p.settings->tables.MonthNames;
  int listed = 0;
  // Takes the first 30 games with status 'U' in schedule order. Games with another status do not
  // count towards the 30.
  for (int e = 1; e <= c.ScheduledGameCount && U(e) < c.ScheduleTable.size() && listed < 30; ++e) {
    const ScheduleGameRecord& g = c.ScheduleTable[U(e)];
    if (g.ScheduledGameStatus != 'U') continue;
    ++listed;
    // A month number outside the table gives an empty name, and a team number outside the team
    // list gives an empty city, so an odd record still yields a line.
    const std::string month = g.ScheduledMonth < months.size() ? months[g.ScheduledMonth].substr(0, 3) : "";
    const auto city = [&](int side) {
      const int team = g.GameTeamNumbers[U(side)];
      return team >= 1 && U(team) < b.teams.size() ? Trim(b.teams[U(team)].TeamCity) : std::string();
    };
    page.push_back(HtmlEscaped(month + " " + RightIn(BareText(g.ScheduledDay), 2) + " " + city(1) + " @ " + city(2)));
  }
  page.emplace_back("<HR>");
}

void EntryPage(Build& b) {
  b.p.reports->ReportKind = "STANDINGS";
  // The standings are first written to the report file and read back, and only then is the page
  // put together. Title and heading are escaped here because WebHeadLines inserts them as they
  // are.
  const std::vector<std::string> standings = ThroughReportFile(b.p, BuildWebStandings(b.league));
  const std::string title = HtmlEscaped(b.title);
  std::vector<std::string> page =
      WebHeadLines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, "    " + title, title, true, false);
  AppendEscaped(page, standings);
  page.emplace_back();
  LinkRows(b, page);
  RecentGames(b, page);
  TeamLinks(b, page);
  UpcomingGames(b, page);
  b.Close(page);
  b.Write("index.htm", page);
}

// ---- The chosen pages ----

void ReportPage(Build& b, const std::string& name, std::initializer_list<int> slots, const std::string& heading,
                const std::vector<std::string>& report, bool headingRule) {
  // Callers pass the heading and report lines plain; they are escaped here. `headingRule` selects
  // the treatment that sets leader headings in red below a rule.
  const std::string title = HtmlEscaped(b.title);
  std::vector<std::string> page = WebHeadLines(slots, title, HtmlEscaped(heading), false, false);
  if (headingRule) AppendWithHeadingRule(page, report);
  else AppendEscaped(page, report);
  b.Close(page);
  b.Write(name, page);
}

void RecordsPage(Build& b) {
  Program& p = b.p;
  // The records folder is pointed at the active league before the book is loaded, so that it is
  // this league's book.
  p.rules->RecordsFolder = p.folders.ActiveLeagueFolder;
  LoadRecordBook(p);
  {
    // The block ends the writer's life before the file is read back for the page. Close is
    // checked, so a report that failed to reach the file stops the build and no page is made from
    // it.
    ReportWriter out(p);
    RecordReport(p, out, 1, 300, false);
    if (!out.Close()) throw std::runtime_error("the record report could not be written");
  }
  ReportPage(b, "Records.htm", {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}, b.title + " Records", ReportFileBack(p),
             false);
}

// The teams of the leader pages and the vote by the league scope.
void SelectScopeTeams(Program& p, int scope) {
  // Scope 1 keeps league 1, scope 2 keeps league 2, and other values keep both. League 1 owns
  // teams 1 to 40 and 201 to 220, league 2 owns 41 to 80 and 221 to 240. All flags are cleared
  // first, so an earlier selection does not linger.
  ReportState& rs = *p.reports;
  rs.TeamSelectionFlags.fill(0);
  rs.LeagueIncluded.fill(0);
  for (int league : {1, 2}) {
    if (scope == (league == 1 ? 2 : 1)) continue;
    rs.LeagueIncluded[U(league)] = 1;
    const int first = league == 1 ? 1 : 41, late = league == 1 ? 201 : 221;
    for (int t = first; t < first + 40; ++t) rs.TeamSelectionFlags[U(t)] = 1;
    for (int t = late; t < late + 20; ++t) rs.TeamSelectionFlags[U(t)] = 1;
  }
}

void LeaderPage(Build& b, bool batting) {
  Program& p = b.p;
  ReadyLeaderChoicesForPages(p.settings->record);
  p.working->StatSet = 2;
  SelectScopeTeams(p, b.o.leagueScope);
  // A leader-board window loaded afresh and set through its lists.
  LeaderBoardState board;
  // The board is loaded and set up before its lists are chosen, and the options are taken only
  // after the last choice, so that they carry all of them.
  board.Load(p);
  board.Setup(p, false);
  board.ChooseStatSet(p, 1, false);
  board.ChoosePitchList(p, 2);
  board.ChooseBatList(p, 2);
  board.ChooseSubList(p, 1);
  LeaderBoardOptions options = board.Options();
  // Scopes other than 1 and 2 become 0, which matches SelectScopeTeams keeping both leagues.
  options.teams = LeaderBoardTeamFlags(b.o.leagueScope == 1 || b.o.leagueScope == 2 ? b.o.leagueScope : 0);
  LeaderBoardsShown shown;
  LeaderPrintSelection selection;
  // Only the boards of the wanted half are computed, and the selection is set to the same half, so
  // the printing is not asked for boards left empty.
  if (batting) {
    shown.batting = ComputeBattingBoards(p, options);
    selection.batting = selection.battingPlus = true;
  } else {
    shown.pitching = ComputePitchingBoards(p, options);
    selection.pitching = selection.pitchingPlus = true;
  }
  const LeaderPrintSizes sizes = LeaderPrintSizes::FromLists(options.batList, options.pitchList, 0, options.subList);
  std::vector<std::string> lines = PrintLeaderBoards(p, options, board.Choices().fieldList, selection, sizes, shown);
  lines.emplace_back(105, '_');
  ReportPage(b, batting ? "BattingLeaders.htm" : "PitchingLeaders.htm", {1, 2, 3, 4, 6, 8, 9, 11, 12, 13, 14},
             b.title + (batting ? " Batting Leaders" : " Pitching Leaders"), ThroughReportFile(p, lines), true);
}

// The match is exact and case-sensitive, on the trimmed header. These columns get 4 characters in
// the team charts and the others get 5.
bool ShortChartColumn(const std::string& header) {
  for (const char* h : {"G", "CG", "SH", "SF", "SB", "CS", "3B", "2B", "HR", "HBP", "WP", "BK", "SV", "SHO"})
    if (header == h) return true;
  return false;
}

void TeamChartsPage(Build& b) {
  Program& p = b.p;
  std::vector<std::string> lines;
  LeagueReportsState s;
  for (int report : {kLeagueGridBatting, kLeagueGridBattingPlus, kLeagueGridPitching}) {
    s.choice = LeagueGridChoice{1, false, 0, report, 0};
    // A grid that cannot be displayed is left out together with its closing empty line, and the
    // next one is tried.
    if (!DisplayLeagueGrid(p, s)) continue;
    const TextGrid& g = s.Grid;
    for (int row = 0; row < g.Rows(); ++row) {
      std::string line;
      for (int column = 0; column < g.Columns(); ++column) {
        if (column == 0) {
          line += LeftIn(Trim(g.Cell(row, 0)), 11);
          continue;
        }
        const std::size_t w = ShortChartColumn(Trim(g.Cell(0, column))) ? 4 : 5;
        // Nine blanks in front make the text longer than either width, so the subtraction cannot
        // wrap. "162" under "G" becomes a blank and the number; longer text loses its left end.
        std::string cell = "         " + Trim(g.Cell(row, column));
        line += cell.substr(cell.size() - w);
      }
      lines.push_back(line);
    }
    lines.emplace_back();
  }
  ReportPage(b, "TeamCharts.htm", {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14}, b.title + " Team Charts",
             ThroughReportFile(p, lines), true);
}

void TeamPages(Build& b) {
  Program& p = b.p;
  p.working->StatSet = 2;
  TeamReportsState s;
  LoadTeamReports(p, s);
  // The statistics list set to "Replay" before any team is shown: the choice is
  // stored in the settings and nothing is redisplayed.
  StatisticsListClick(p, s, 1);
  // This order decides only the sequence in which pages are written. LinkOrder is asked for teams
  // with a city, in use or not, so those not in use are dropped here. The state `s` and the report
  // file are reused, so each page is finished before the next team is displayed.
  for (int team : LinkOrder(b.teams, false, false)) {
    if (b.teams[U(team)].TeamInUse != 1) continue;
    const std::vector<std::string> report = ThroughReportFile(p, WebTeamReport(p, s, team));
    b.Write("teampage" + std::to_string(team) + ".htm", WebTeamPage(b.teams[U(team)], report, b.footer));
  }
}

void InjuryPage(Build& b) {
  ReportPage(b, "injuryreport.htm", {1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14}, b.title + " Injury Report",
             ThroughReportFile(b.p, InjuryReport(b.p)), false);
}

void AllStarPage(Build& b) {
  // The scope is set again here because the leader pages, which also set it, may not have been
  // chosen.
  SelectScopeTeams(b.p, b.o.leagueScope);
  ReportPage(b, "allstar.htm", {1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14}, b.title + " All-Star Voting",
             ThroughReportFile(b.p, AllStarVoting(b.p)), false);
}

std::string ScoreLine(const Build& b, const GameResultRecord& r) {
  const auto city = [&](int side) {
    const int team = r.GameTeamNumbers[U(side)];
    return team >= 1 && U(team) < b.teams.size() ? Trim(b.teams[U(team)].TeamCity) : std::string();
  };
  return city(1) + SignedText(r.FinalRuns[1]) + " " + city(2) + SignedText(r.FinalRuns[2]);
}

// One set's text read at a time, its page written before the next is read; nothing
// else of the game is decoded.
void BoxPages(Build& b) {
  if (b.o.gameList <= 0) return;
  Program& p = b.p;
  const CalendarState& c = *p.calendar;
  // 9999 stands for no limit. Otherwise the choice counts in tens, as in the list of recent games.
  const int limit = b.o.gameList >= 6 ? 9999 : 10 * b.o.gameList;
  int counted = 0;
  for (int n = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1); n >= 1; --n) {
    if (counted >= limit) break;
    // The game is counted before its name and text are looked at, so one that yields no page still
    // uses up a place.
    ++counted;
    const GameResultRecord& r = c.GameResultTable[U(n)];
    const std::string name = Trim(r.BoxScoreName);
    if (!IsWebBoxName(name)) continue;
    const std::optional<BoxTextRecord> text = ReadBoxScoreText(p, BoxSetFileName(name), r.BoxFormatCode);
    if (!text) continue;
    const std::string heading = HtmlEscaped(ScoreLine(b, r));
    // The title is left empty and slot 8 stands inside the head, so the escaped score line is the
    // only heading. The last argument selects the navy base font.
    std::vector<std::string> page = WebHeadLines({1, 2, 8, 4, 10, 11, 12, 13, 14}, "", heading, false, true);
    for (std::size_t line = 0; line < 80; ++line) page.push_back(HtmlEscaped(LeftIn(text->BoxLines[line], 150)));
    b.Close(page);
    b.Write("box" + std::to_string(n) + ".htm", page);
  }
}

// Box-score pages are counted, not named, to keep the message short. With index.htm and two box
// pages the result is "3 pages were written before it: index.htm, and 2 box-score pages."
std::string WrittenSummary(const std::vector<std::string>& written) {
  if (written.empty()) return "No page was written.";
  std::string names;
  int boxes = 0;
  for (const std::string& name : written) {
    if (name.rfind("box", 0) == 0) {
      ++boxes;
      continue;
    }
    names += (names.empty() ? "" : ", ") + name;
  }
  std::string text = std::to_string(written.size()) + (written.size() == 1 ? " page was" : " pages were") +
                     " written before it";
  if (!names.empty()) text += ": " + names;
  if (boxes > 0) text += (names.empty() ? ": " : ", and ") + std::to_string(boxes) + " box-score pages";
  return text + ".";
}

}  // namespace

std::vector<std::string> WebsiteGameListEntries() {
  // The position in this list is the `gameList` option: 0 writes no games, 1 to 5 mean that many
  // tens, and 6 means all. A change of order here must be matched where the limits are worked out.
  return {"None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50", "All Games"};
}

// Accepts capital "BOX" followed by one or more digits and nothing else: "BOX12" passes, while
// "BOX", "box12" and "BOX1A" do not. The name is used for a link and for finding the box-score
// file, so both depend on this form.
bool IsWebBoxName(const std::string& name) {
  if (name.size() < 4 || name.compare(0, 3, "BOX") != 0) return false;
  for (std::size_t i = 3; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

WebsiteResult BuildWebsite(Program& p, const WebsiteOptions& options, const WebsiteProgress& progress) {
  WebsiteResult result;
  // A game in progress refuses the build before any table is loaded or page written.
  if (p.session.GameInProgress == "Y") {
    result.refused = true;
    result.message = kWebsiteRefusedText;
    return result;
  }
  Build b{p, options, progress, {}, {}, {}, {}, {}, {}};
  // The earlier value is kept and put back after the try block, so the flag is restored after
  // success as well as after a caught failure.
  const bool shownBefore = p.session.WebSiteBuilderShown;
  // The team reports sort their grids by name while the builder is up.
  p.session.WebSiteBuilderShown = true;
  try {
    LoadAddressBook(p);
    LoadGameScores(p);
    // A table of one entry or none holds no players, since slot 0 is not one, so it is read only
    // then.
    if (p.working->LeaguePlayerTable.size() <= 1) ReadLeaguePlayerTable(p);
    b.folder = WebsiteFolder(p);
    // The schedule has to be loaded before the standings input is read, which copies the games
    // from the calendar.
    LoadSchedule(p);
    b.title = p.rules->LeagueTitle;
    b.footer = p.settings->FooterNotice;
    b.league = ReadWebStandingsInput(p);
    b.teams = b.league.teams;
    EntryPage(b);
    if (options.records) RecordsPage(b);
    if (options.pitchingLeaders) LeaderPage(b, false);
    if (options.battingLeaders) LeaderPage(b, true);
    if (options.teamCharts) TeamChartsPage(b);
    if (options.teamPages) TeamPages(b);
    if (options.injuryReport) InjuryPage(b);
    if (options.allStarVoting) AllStarPage(b);
    BoxPages(b);
    // Saved only after all pages are written. It is still inside the try block, so a failure here
    // also reports the website as not finished.
    SaveSetupFile(p);
    result.finished = true;
    result.message = kWebsiteFinishedText;
  } catch (const std::exception& e) {
    // The summary needs `written`, which is moved into the result only further down.
    result.message = std::string("The website was not finished: ") + e.what() + ".\r" + WrittenSummary(b.written);
  }
  p.session.WebSiteBuilderShown = shownBefore;
  result.pagesWritten = std::move(b.written);
  return result;
}

}  // namespace bb
