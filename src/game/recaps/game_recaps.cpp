/*
 * Turns stored box scores into one recap report and remembers the choices made for it. RecapRows
 * lists the played games. CreateRecapReport checks the typed name and the chosen games, has
 * ReportLinesFor build the lines in memory, and only then writes the file. One scratch program
 * serves all games of a report, so WriteGame sets the format year, file name and playoff flag
 * again for each game before the rebuild. The file type is remembered in the settings record, the
 * other choices in the league rules.
 */
#include "game/recaps/game_recaps.h"

#include <algorithm>
#include <memory>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/resume/rebuild_stats.h"
#include "game/text/box_report.h"
#include "game/text/game_recap.h"
#include "game/text/report_output.h"
#include "game/text/report_text.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "records/game/box_score_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Position of one byte in the raw settings record: 1 means HTML, and any other value reads as
// text.
constexpr std::size_t kRecapFileTypeAt = 26673;
constexpr std::size_t kBoxLineWidth = 150;
// Stored beside the three option bytes. While the league rules hold another marker,
// ReadRecapChoices ignores those bytes and keeps the defaults.
constexpr std::uint8_t kRecapOptionsMarker = 99;

// Team numbers lie in two bands with a gap between them: 80 and 201 pass, 81 and 200 do not.
bool TeamNumberInRange(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Zero, negative and past-the-table numbers give an empty city instead of an out-of-range read.
std::string City(const Program& p, int team) {
  const auto& t = p.directory->TeamTable;
  return team > 0 && U(team) < t.size() ? Trim(t[U(team)].TeamCity) : std::string();
}

bool ReservedCharacterFree(const std::string& name) {
  // The cast matters where char is signed: an accented Latin-1 letter would be negative there, and
  // so be refused as a control character below 32.
  return name.find_first_of("<>:\"/\\|?*") == std::string::npos &&
         std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

// A program of its own for the stored games: the league's tables copied, its
// slots and game free, so nothing of the live game is touched.
std::unique_ptr<Program> ScratchProgram(const Program& p) {
  // The tables below are assigned through their pointers, so the new program holds its own
  // contents and a change made in it does not reach p.
  auto q = std::make_unique<Program>();
  q->paths = p.paths;
  q->folders = p.folders;
  *q->settings = *p.settings;
  *q->rules = *p.rules;
  *q->era = *p.era;
  *q->calendar = *p.calendar;
  *q->directory = *p.directory;
  *q->catalog = *p.catalog;
  return q;
}

// Throws when the box score cannot be read. CreateRecapReport catches that, so one unreadable game
// ends the whole report.
void WriteGame(Program& q, ReportLines& out, const RecapRequest& r, const std::string& boxFile) {
  GameState& g = *q.game;
  g.BoxFormatYear = kBoxFormatYear;
  q.session.BoxFileName = boxFile;
  if (!IsBareName(boxFile) || ReadBoxScore(q, boxFile, kBoxFormatYear) != BoxReadResult::Read)
    throw std::runtime_error("the game's box score cannot be read");
  const BoxScoreHeaderRecord& h = g.BoxSet.BoxHeaderRecord;
  // Must be set before the rebuild, which chooses between regular and playoff records by this
  // flag. Whatever does not trim to "Y" counts as a regular game.
  g.PlayoffGameFlag = Trim(h.PlayoffFlag) == "Y" ? Flag("Y") : Flag("N");
  RebuildStatsFromBox(q, RebuildKind::View);
  const BoxTextRecord& t = g.BoxSet.BoxTextTable;
  auto boxLine = [&t](int n) { return LeftIn(n <= static_cast<int>(t.BoxLines.size()) ? t.BoxLines[U(n - 1)] : "", kBoxLineWidth); };
  for (int n = 1; n <= 3; ++n) out.Put(boxLine(n)).End();
  out.End();
  if (r.includeBox) {
    for (int n = 5; n <= t.BoxLineCount; ++n) out.Put(boxLine(n)).End();
    out.End();
  }
  if (r.includeRecap) DisplayGameRecap(q, out, r.includeBox);
  out.End().Put(std::string(132, '_')).End().End();
}

std::vector<std::string> ReportLinesFor(Program& p, const RecapRequest& r) {
  auto q = ScratchProgram(p);
  ReportLines out;
  out.End().Put(std::string(132, '_')).End();
  // The list shows the newest game first; the report starts with the oldest.
  for (auto it = r.boxFiles.rbegin(); it != r.boxFiles.rend(); ++it) WriteGame(*q, out, r, *it);
  std::vector<std::string> lines = out.Take();
  // The tags are added around lines that are already escaped; escaping the finished page would
  // turn the tags into visible text.
  if (!r.html) return lines;
  std::vector<std::string> page = {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>"};
  for (const std::string& l : lines) page.push_back(HtmlEscaped(l));
  page.push_back("</BODY>");
  page.push_back("</HTML>");
  return page;
}

void InvalidNameMessage(Program& p) {
  p.Prompt().Message("Invalid file name! Path not required. Text file name only!", "Invalid File Name!");
}

}  // namespace

std::vector<int> RecapTeamNumbers(Program& p) {
  std::vector<int> teams;
  const auto& t = p.directory->TeamTable;
  for (int team = 1; team <= 240 && U(team) < t.size(); ++team)
    if (TeamNumberInRange(team) && t[U(team)].TeamInUse != 0) teams.push_back(team);
  // Teams were gathered in number order, and the stable sort keeps that order among teams of the
  // same city.
  std::stable_sort(teams.begin(), teams.end(), [&t](int a, int b) { return t[U(a)].TeamCity < t[U(b)].TeamCity; });
  return teams;
}

std::vector<RecapRow> RecapRows(Program& p, int teamNumber) {
  LoadGameScores(p);
  const CalendarState& c = *p.calendar;
  const auto& months = p.settings->tables.MonthNames;
  std::vector<RecapRow> rows;
  // With 0 a game is listed when either of its teams has a number in range, otherwise when either
  // is the given team.
  auto selected = [teamNumber](int team) { return teamNumber == 0 ? TeamNumberInRange(team) : team == teamNumber; };
  // Entry 0 is not used, and the count is capped by the table: a count of 10 with 9 entries starts
  // at 8. An empty table gives -1, so the loop does not run.
  for (int n = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1); n >= 1; --n) {
    const GameResultRecord& r = c.GameResultTable[U(n)];
    const int visitor = r.GameTeamNumbers[1], home = r.GameTeamNumbers[2];
    if (!selected(visitor) && !selected(home)) continue;
    RecapRow row;
    row.text = TableText(months, r.ScheduledMonth) + " " + RightIn(BareText(r.ScheduledDay), 2) + " " + City(p, visitor) +
               SignedText(r.FinalRuns[1]) + " " + City(p, home) + SignedText(r.FinalRuns[2]);
    // The played-game record keeps the set's name without its ".BOX" extension.
    row.boxFileName = BoxSetFileName(r.BoxScoreName);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string DefaultRecapName(const std::string& seasonText, bool dropLastCharacter) {
  std::string season = seasonText;
  // The empty test is needed because pop_back on an empty string is undefined. "Bigs/" becomes
  // "Bigs".
  if (dropLastCharacter && !season.empty()) season.pop_back();
  return "Recap-" + season + " " + ComputerDateText();
}

RecapChoices ReadRecapChoices(const Program& p) {
  RecapChoices c;
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  if (rules.GameRecapMarker == kRecapOptionsMarker) {
    c.teamIndex = rules.GameRecapOptions[0];
    c.includeRecap = rules.GameRecapOptions[1] != 0;
    c.includeBox = rules.GameRecapOptions[2] != 0;
  }
  c.html = p.settings->record.U8(kRecapFileTypeAt) == 1;
  return c;
}

void SaveRecapFileType(Program& p, bool html) {
  p.settings->record.SetU8(kRecapFileTypeAt, html ? 1 : 0);
  SaveSetupFile(p);
}

void SaveRecapChoices(Program& p, const RecapChoices& c) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  rules.GameRecapMarker = kRecapOptionsMarker;
  // Each option is one byte, so the list position is clamped: -1, a list without a current row, is
  // stored as 0, and 300 as 255.
  rules.GameRecapOptions = {static_cast<std::uint8_t>(std::clamp(c.teamIndex, 0, 255)),
                            static_cast<std::uint8_t>(c.includeRecap ? 1 : 0), static_cast<std::uint8_t>(c.includeBox ? 1 : 0)};
  SaveLeagueRules(p);
}

RecapReport CreateRecapReport(Program& p, const RecapRequest& r) {
  const std::string base = Trim(r.fileName);
  // Blanks at the ends do not count: "ab" is refused, "abc" goes on.
  if (base.size() <= 2) {
    p.Prompt().Message("Please specify a recap file name!", "Please specify a recap file name!");
    return {RecapOutcome::NameTooShort, {}};
  }
  if (r.boxFiles.empty()) {
    p.Prompt().Message("You must select at least one game!", "Invalid Selection!");
    return {RecapOutcome::NoGame, {}};
  }
  // The extension is added first, so the tests below see the name that will be on disk.
  const std::string name = base + (r.html ? ".htm" : ".txt");
  if (!IsBareName(name) || !ReservedCharacterFree(name)) {
    InvalidNameMessage(p);
    return {RecapOutcome::InvalidName, {}};
  }
  const std::filesystem::path file = p.LeagueFile(name);
  std::error_code ec;
  // An empty file is replaced without a question. The ec test is needed because a failed file_size
  // returns the largest value, which would pass as a size above 0.
  if (FileExists(file) && std::filesystem::file_size(file, ec) > 0 && !ec) {
    const PromptAnswer a = p.Prompt().Message("Overwrite existing file?", "Overwrite existing file?", PromptButtons::YesNo);
    if (a != PromptAnswer::Yes) return {RecapOutcome::KeptExisting, {}};
  }
  try {
    // The lines are complete before WriteReportLines starts, so a game that cannot be read leaves
    // an existing file as it was.
    WriteReportLines(file, ReportLinesFor(p, r));
  } catch (const std::exception&) {
    InvalidNameMessage(p);
    return {RecapOutcome::InvalidName, {}};
  }
  return {RecapOutcome::Written, file};
}

}  // namespace bb
