/*
 * Turns marks on played games into one export file, and supplies the default name, the list and
 * the date test for choosing them. The marks are indexed by record number, so ExportGames,
 * ExportGameList and InExportRange all speak of the same game by the same number. ExportGames
 * gathers the marked games that have a readable box-score header, sorts them, writes them under a
 * temporary name, and changes marks and settings only after the rename has succeeded.
 */
#include "league/exchange/game_export.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Gives an empty text for team 0 or a number beyond the table, so a damaged record can still be
// named in the list of missing box scores.
std::string CityText(Program& p, int team) {
  const auto& t = p.directory->TeamTable;
  return team > 0 && U(team) < t.size() ? Trim(t[U(team)].TeamCity) : std::string();
}

// A marked game that passed the header checks. `record` is both the last sort key and the index of
// the mark to set once the file is in place.
struct Candidate {
  int month = 0, day = 0, record = 0;
  std::filesystem::path box;
};

}  // namespace

std::string DefaultExportName(Program& p) {
  const std::string screen = Trim(p.settings->record.Get(setting::InternetScreenName));
  return p.folders.ActiveLeagueFolder.filename().string() + " " + screen + " " + ComputerDateText();
}

// The empty path returned for a refused name is what ExportGames reports as a missing file name.
std::filesystem::path ExportPathFor(const std::filesystem::path& folder, const std::string& name) {
  const std::string file = Trim(name) + ".ZTX";
  if (Trim(name).empty() || !IsBareName(file)) return {};
  return folder / file;
}

ExportOutcome ExportGames(Program& p, std::vector<int>& marks, const std::filesystem::path& path) {
  ExportOutcome out;
  out.path = path;
  const CalendarState& c = *p.calendar;
  // Entry 0 of the table is unused, so its last record is size - 1: with a stored count of 10 and
  // a table of 8 entries, the loop stops at 7.
  const int count = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1);
  // Only grows the list; marks already set stay, and new entries start as not selected.
  if (marks.size() < U(count + 1)) marks.resize(U(count + 1), kExportNotSelected);
  // Each marked game's box-score file is read once; the games are then written in
  // the order of (month, day, record number), the order a pass over every date
  // would write them in.
  std::vector<Candidate> games;
  for (int r = 1; r <= count; ++r) {
    if (marks[U(r)] != kExportSelected) continue;
    out.anySelected = true;
    const GameResultRecord& g = c.GameResultTable[U(r)];
    const std::string box = TrimRight(g.BoxScoreName);
    // A name without the BOX prefix leads to no file, so the game is reported and keeps its mark.
    if (box.substr(0, 3) != "BOX" || !IsBareName(box + ".BOX")) {
      out.missingBoxList += "Game: " + std::to_string(r) + " " + CityText(p, g.GameTeamNumbers[1]) + " @ " +
                            CityText(p, g.GameTeamNumbers[2]) + "\r";
      continue;
    }
    const std::filesystem::path file = InFolder(p.folders.ActiveLeagueFolder, box + ".BOX");
    // Only the header is read here; the whole set is read again when it is written.
    if (FileLength(file) < kBoxRecordLength) continue;  // missing, or an older layout
    Bytes header;
    if (ReadRecord(file, 1, kBoxRecordLength, header) < kBoxRecordLength) continue;
    const BoxScoreHeaderRecord h = DecodeBoxHeader(header);
    if (h.GameMonth < 1 || h.GameMonth > 12 || h.GameDay < 1 || h.GameDay > 31) continue;
    games.push_back({h.GameMonth, h.GameDay, r, file});
  }
  // Marked records 9 (4/12), 3 (4/12) and 15 (4/2) are written as 15, 3, 9.
  std::stable_sort(games.begin(), games.end(), [](const Candidate& a, const Candidate& b) {
    return std::tie(a.month, a.day, a.record) < std::tie(b.month, b.day, b.record);
  });
  std::error_code ec;
  // Tested after the loop, so the caller still gets the missing-box list; with nothing marked, an
  // empty path is no error.
  if (out.anySelected && path.empty()) {
    out.error = "You must specify an export file name!";
    return out;
  }
  if (!games.empty()) {
    const std::filesystem::path temporary = path.string() + ".writing";
    {
      // The inner block closes the stream before the rename, because Windows does not rename a
      // file that is still open this way.
      std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
      for (std::size_t i = 0; f && i < games.size(); ++i) {
        // With two full sets the file is 180000 + 150000 + kBoxPlayLogUsed bytes long, exactly the
        // length ExportGameWhole asks for game 2.
        const Bytes set = ReadRecords(games[i].box, 1, kBoxRecordCount, kBoxRecordLength);
        // The file ends where the last record's used bytes end.
        const std::size_t n = i + 1 == games.size() ? set.size() - (kBoxRecordLength - kBoxPlayLogUsed) : set.size();
        f.write(reinterpret_cast<const char*>(set.data()), static_cast<std::streamsize>(n));
      }
      // Pushes buffered bytes out first, so that a full disk shows in the stream state before the
      // old export is replaced.
      f.flush();
      if (!f) out.error = "The export file could not be written: " + path.string();
    }
    if (out.error.empty()) {
      std::filesystem::rename(temporary, path, ec);
      if (ec) out.error = "The export file could not be written: " + path.string() + " (" + ec.message() + ")";
    }
    if (!out.error.empty()) {
      // Returning here also skips the marks and the stored export name, so the export can be tried
      // again unchanged.
      std::filesystem::remove(temporary, ec);
      return out;
    }
    // Marked games that were skipped above are not in `games` and stay selected.
    for (const Candidate& g : games) marks[U(g.record)] = kExportDone;
    out.written = static_cast<int>(games.size());
  } else if (out.anySelected) {
    // Nothing to write: an older file of the name is not left to pass for this export.
    std::filesystem::remove(path, ec);
  }
  // The name is remembered even when no game could be written, since a marked game was enough to
  // make this an export attempt.
  if (out.anySelected) {
    p.settings->record.Set(setting::LastExportName, TrimRight(path.stem().string()));
    SaveSetupFile(p);
  }
  return out;
}

// Rows run backwards and leave out records, so a row number is not a record number; hidden column
// 0 gives the link. With records 1 to 3 and a team 0 in record 2, the rows hold 3 and then 1.
TextGrid ExportGameList(Program& p, const std::vector<int>& marks) {
  TextGrid grid;
  grid.Reset(1, 5);
  grid.columnWidths = {0, 1000, 5100, 1700, 1700};
  grid.SetColumnHidden(0, true);
  grid.cells[0] = {"", "", "Game Score", "   Game Date", "         Played"};
  grid.fixedForeColor = 0xFFFFFF;
  grid.fixedBackColor = 0;
  const CalendarState& c = *p.calendar;
  const int count = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1);
  for (int r = count; r >= 1; --r) {
    const GameResultRecord& g = c.GameResultTable[U(r)];
    if (g.GameTeamNumbers[1] == 0 || g.GameTeamNumbers[2] == 0) continue;
    // A mark list shorter than the table reads as not selected.
    const int mark = U(r) < marks.size() ? marks[U(r)] : 0;
    const int row = grid.AddRow();
    grid.Cell(row, 0) = std::to_string(r);
    grid.Cell(row, 1) = mark == kExportDone ? "Done" : mark == kExportSelected ? "Export Now" : "";
    grid.Cell(row, 2) = TrimRight(p.directory->TeamTable[g.GameTeamNumbers[1]].TeamCity) + " " +
                        std::to_string(g.FinalRuns[1]) + "  " +
                        TrimRight(p.directory->TeamTable[g.GameTeamNumbers[2]].TeamCity) + " " +
                        std::to_string(g.FinalRuns[2]) + " ";
    grid.Cell(row, 3) = std::to_string(g.ScheduledMonth) + "/" + std::to_string(g.ScheduledDay) + "/" +
                        std::to_string(g.ScheduledSeasonYear);
    grid.Cell(row, 4) = TrimRight(g.DatePlayed);
  }
  return grid;
}

// Compares month and day only, both ends included; the season year plays no part. For 4/10 to 5/5,
// 4/10 and 5/5 are in, 4/9 and 5/6 are out.
bool InExportRange(Program& p, int record, int startMonth, int startDay, int endMonth, int endDay) {
  const CalendarState& c = *p.calendar;
  if (record < 1 || U(record) >= c.GameResultTable.size()) return false;
  const int m = c.GameResultTable[U(record)].ScheduledMonth, d = c.GameResultTable[U(record)].ScheduledDay;
  return (m > startMonth || (m == startMonth && d >= startDay)) && (m < endMonth || (m == endMonth && d <= endDay));
}

// Asking has a side effect: the marker is saved before true is returned, so a second call gives
// false. The name is compared in upper case, so "myname" counts as well.
bool ScreenNameTipDue(Program& p) {
  SettingsRecord& s = p.settings->record;
  std::string name = Trim(s.Get(setting::InternetScreenName));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  if (name != "MYNAME" || s.Get(setting::ScreenNameTipMarker) == 144) return false;
  s.Set(setting::ScreenNameTipMarker, 144);
  SaveSetupFile(p);
  return true;
}

}  // namespace bb
