/*
 * Lists a league's played games for marking and packs chosen league files into one zip archive.
 * The grid, the date test and the entry list share one numbering of games, newest on row 1, and
 * take their game count from the calendar state, so a set of row marks fits only while that count
 * is unchanged. ZipLeagueFiles asks LeagueZipEntries for names, keeps those found in the league
 * folder, writes the archive and only then updates the league rules. Failures come back as text in
 * the outcome, which Message turns into the closing sentence.
 */
#include "league/exchange/league_zip.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "game/saved_game_names.h"
#include "league/exchange/exchange_files.h"
#include "game/text/box_report.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "platform/numbers/index_cast.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "platform/files/zip_archive.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/game/game_result_record.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

constexpr const char* kPlayerFiles[] = {"ZTPLAYER", "ZTPLAYER2", "ZTPLAYER3",     "ZTPLAYER-Playoff",    "Teamdata", "ZTSCORES",
                                        "ZTWL",     "ZTnews",    "ZTPitchCounts", "ZTInjuryHistory.txt", "ZtTop",    "ZtLeaders"};

// The stored count is capped at the table's last index, since games sit at 1 and up: a table of
// 201 slots allows at most 200 games, even if the count says more.
int GameCount(const Program& p) {
  const CalendarState& c = *p.calendar;
  return std::clamp<int>(c.GameResultCount, 0, static_cast<int>(c.GameResultTable.size()) - 1);
}

// A team number outside the table gives an empty name, so a game with team 0 still gets its row,
// showing just the runs for that side.
std::string City(const Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  if (team < 1 || U(team) >= teams.size()) return {};
  return TrimRight(teams[U(team)].TeamCity);
}

// The league folder's manager files (extension man, any case), by name as a file
// list shows them.
std::vector<std::string> ManagerFilesOf(const fs::path& folder) {
  return FolderFilesByExtension(folder, [](const std::string& ext) { return ext == ".MAN"; });
}

}  // namespace

TextGrid LeagueZipGameList(Program& p, const std::vector<int>& rowMarks) {
  TextGrid grid;
  const int count = GameCount(p);
  grid.Reset(count + 1, 5);
  // Fractions of a 9000-twip grid: the hidden record number, 7 %, 45 %, 20 %, 20 %.
  grid.columnWidths = {0, 630, 4050, 1800, 1800};
  grid.SetColumnHidden(0, true);
  grid.cells[0] = {"", "Y/N", "Game Score", "Game Date", "Played"};
  grid.fixedForeColor = 0xFFFFFF;
  grid.fixedBackColor = 0;
  const CalendarState& c = *p.calendar;
  for (int row = 1; row <= count; ++row) {
    // Must stay the same mapping as LeagueZipRecordOfRow, or marks would pack other games than the
    // rows show. With 3 games, row 1 is record 3 and row 3 is record 1.
    const int record = count + 1 - row;
    const GameResultRecord& g = c.GameResultTable[U(record)];
    grid.Cell(row, 0) = std::to_string(record);
    // A mark list shorter than the grid is allowed: rows beyond its end show as unmarked.
    grid.Cell(row, 1) = U(row) < rowMarks.size() && rowMarks[U(row)] == 1 ? "Yes" : "";
    grid.Cell(row, 2) = City(p, g.GameTeamNumbers[1]) + " " + std::to_string(g.FinalRuns[1]) + "  " +
                        City(p, g.GameTeamNumbers[2]) + " " + std::to_string(g.FinalRuns[2]) + " ";
    grid.Cell(row, 3) = std::to_string(g.ScheduledMonth) + "/" + std::to_string(g.ScheduledDay) + "/" +
                        std::to_string(g.ScheduledSeasonYear);
    grid.Cell(row, 4) = TrimRight(g.DatePlayed);
  }
  return grid;
}

int LeagueZipRecordOfRow(Program& p, int row) {
  const int count = GameCount(p);
  return row >= 1 && row <= count ? count + 1 - row : 0;
}

bool InLeagueZipRange(Program& p, int row, int startMonth, int startDay, int endMonth, int endDay) {
  const int record = LeagueZipRecordOfRow(p, row);
  if (record == 0) return false;
  const GameResultRecord& g = p.calendar->GameResultTable[U(record)];
  const int m = g.ScheduledMonth, d = g.ScheduledDay;
  // Both ends are included and the year plays no part. For 4/15 to 6/10, 5/1 passes on its month
  // alone, 6/10 passes on the day, and 6/11 fails.
  return (m > startMonth || (m == startMonth && d >= startDay)) && (m < endMonth || (m == endMonth && d <= endDay));
}

std::vector<int> MostRecentCounts(int gameCount) {
  std::vector<int> counts;
  // 60 games give 25 and 50; fewer than 25 give an empty list.
  for (int n = 25; n <= std::min(gameCount, 100000); n += 25) counts.push_back(n);
  return counts;
}

fs::path LeagueZipFolderOf(const Program& p, int choice) {
  if (choice < 1 || choice > 4) return {};
  // The stored choice counts from 1, the enumeration from 0, so the order of ExchangeFolder's
  // values decides what each stored choice means.
  return ExchangeFolderPath(p, static_cast<ExchangeFolder>(choice - 1));
}

std::string LeagueFolderName(const Program& p) {
  fs::path league = p.folders.ActiveLeagueFolder;
  // A path ending in a separator has an empty last part; its parent is the same folder without the
  // separator, so the name is still found.
  if (league.filename().empty()) league = league.parent_path();
  return league.filename().string();
}

std::string LeagueZipDefaultName(const Program& p, bool withDate) {
  std::string name = LeagueFolderName(p);
  if (withDate) name += " " + ComputerDateText();
  return name;
}

std::vector<LeagueZipEntry> LeagueZipEntries(Program& p, const LeagueZipChoice& choice, const std::vector<int>& rowMarks) {
  std::vector<LeagueZipEntry> entries;
  auto add = [&](const std::string& name, bool gameFile = false) { entries.push_back({name, gameFile}); };
  if (choice.players)
    for (const char* name : kPlayerFiles) add(name);
  if (choice.schedule) add(p.calendar->ScheduleFileName.empty() ? "SKED.SKD" : Trim(p.calendar->ScheduleFileName));
  if (choice.managers) {
    add("ZTManager");
    for (const std::string& name : ManagerFilesOf(p.folders.ActiveLeagueFolder)) add(name);
  }
  // Added whatever is ticked, so the entry list is never empty; whether there is anything to pack
  // shows only once the files are looked up.
  add("ZTPLAYOFFS");
  add("DRAFTLOG");
  if (choice.rules) add("ZTRULES");
  if (choice.records) add("ZTRECORDS");
  if (choice.addressBook) add("ZTADDRESSBOOK");
  if (choice.boxScores) {
    const int count = GameCount(p);
    // Stops at the shorter of the game count and the marks; element 0 of the marks is never read.
    for (int row = 1; row <= count && U(row) < rowMarks.size(); ++row) {
      if (rowMarks[U(row)] != 1) continue;
      const GameResultRecord& g = p.calendar->GameResultTable[U(LeagueZipRecordOfRow(p, row))];
      add(BoxSetFileName(TrimRight(g.BoxScoreName)), true);
      add(FilmFileNameOf(p, g.ScheduledMonth, g.ScheduledDay, g.GameTeamNumbers[1], g.GameTeamNumbers[2],
                         g.GameNumberOfDay > 1),
          true);
    }
  }
  return entries;
}

std::string LeagueZipOutcome::Message() const {
  if (!ok) return "The league files could not be zipped: " + error;
  std::string text = "The file '" + archive.filename().string() + "' has been saved in the folder " +
                     archive.parent_path().string() + fs::path::preferred_separator;
  if (!missingGameFiles.empty()) {
    text += "\r\n\r\nNot found:";
    for (const std::string& name : missingGameFiles) text += "\r\n" + name;
  }
  return text;
}

LeagueZipOutcome ZipLeagueFiles(Program& p, const fs::path& folder, const std::string& name, const LeagueZipChoice& choice,
                                const std::vector<int>& rowMarks, const std::function<void(int, int)>& progress) {
  LeagueZipOutcome out;
  const std::string archiveName = Trim(name) + ".zip";
  // Checked before any path is built, so a name carrying a folder part cannot place the archive
  // outside the chosen folder.
  if (Trim(name).empty() || !IsBareName(archiveName)) {
    out.error = "'" + archiveName + "' is no file name.";
    return out;
  }
  out.archive = folder / archiveName;
  const std::vector<LeagueZipEntry> entries = LeagueZipEntries(p, choice, rowMarks);
  std::vector<ZipSource> sources;
  for (const LeagueZipEntry& e : entries) {
    std::error_code ec;
    const fs::path file = IsBareName(e.name) ? InFolder(p.folders.ActiveLeagueFolder, e.name) : fs::path();
    // The archive itself may sit in the league folder: it is never packed into itself.
    if (!file.empty() && fs::is_regular_file(file, ec) && !fs::equivalent(file, out.archive, ec)) {
      // Stored under the bare file name, so the archive holds no folders.
      sources.push_back({file, file.filename().string()});
    } else if (e.gameFile) {
      // Only games' files are reported; another absent entry, such as a league without ZTRECORDS,
      // is skipped silently.
      out.missingGameFiles.push_back(e.name);
    }
  }
  if (sources.empty()) {
    out.error = "none of the chosen files is in the league folder.";
    return out;
  }
  const ZipResult z = CreateArchive(out.archive, sources, [&progress](double done) {
    // Adding 0.5 before the cut rounds to the nearest percent: 0.376 becomes 38.1 and is told as
    // 38.
    if (progress) progress(static_cast<int>(done * 100 + 0.5), 100);
  });
  if (!z.ok) {
    out.error = z.error.empty() ? std::string("the archive could not be written.") : z.error;
    return out;
  }
  out.ok = true;
  out.filesAdded = static_cast<int>(sources.size());
  // Reached only after the archive is written, so a failed packing leaves the warning stamp alone.
  // Loading comes first because the save writes the whole rules record, not just the stamp.
  LoadLeagueRules(p);
  p.rules->LeagueRules.LeagueFileWarningStamp = 0;
  SaveLeagueRules(p);
  return out;
}

}  // namespace bb
