/*
 * Reads the season source files into tables of text cells that the builders address by row and
 * column, both from 1. Each file has a fixed number of fields a row, and a row of another length
 * fails the load with a message. Loading stops at the first problem, so the tables are to be used
 * only after a true result.
 */
#include "history/tools/negro_leagues/negro_league_sources.h"

#include "history/tools/tool_folders.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/files/paths.h"

namespace bb {

// Outside the table the cell is empty, so callers need no bounds checks. The view points into the
// row and is valid until the table changes.
std::string_view SourceTable::Cell(std::size_t column, std::size_t row) const {
  if (row < 1 || row > rows.size()) return {};
  const std::vector<std::string>& cells = rows[row - 1];
  return column >= 1 && column <= cells.size() ? std::string_view(cells[column - 1]) : std::string_view();
}

double SourceTable::Number(std::size_t column, std::size_t row) const { return LeadingNumber(Cell(column, row)); }

bool ReadSourceTable(const std::filesystem::path& file, std::size_t fields, SourceTable& table, std::string* problem,
                     bool header, MasterHands hands) {
  table.Clear();
  auto reader = CsvItemReader::OpenFile(file);
  if (!reader) {
    *problem = file.filename().string() + " is not in " + file.parent_path().string() + ".";
    return false;
  }
  // Rows gather in a local table and move over only at the end, so a failed read leaves the
  // caller's table empty.
  SourceTable read;
  CsvRecord rec;
  if (header && (!reader->ReadRecord(fields, rec, CsvItemReader::ItemRead::Unconditional) || !reader->LineEnded())) {
    *problem = file.filename().string() + ": its header is not" + SignedText(static_cast<long long>(fields)) + " fields.";
    return false;
  }
  while (reader->ReadRecord(fields, rec, CsvItemReader::ItemRead::Unconditional)) {
    // The record has its full count of fields here; a line that has not ended holds more.
    if (!reader->LineEnded()) {
      *problem = file.filename().string() + ": row" + SignedText(static_cast<long long>(read.Count() + 1)) +
                 " holds more than" + SignedText(static_cast<long long>(fields)) + " fields.";
      return false;
    }
    if (hands == MasterHands::SwitchAsS && rec.items.size() >= kMasterBatsColumn &&
        rec.items[kMasterBatsColumn - 1] == "B")
      rec.items[kMasterBatsColumn - 1] = "S";
    rec.items.resize(fields);
    read.rows.push_back(std::move(rec.items));
  }
  if (reader->CutShort()) {
    *problem = file.filename().string() + ": row" + SignedText(static_cast<long long>(read.Count() + 1)) +
               " holds fewer than" + SignedText(static_cast<long long>(fields)) + " fields.";
    return false;
  }
  table = std::move(read);
  return true;
}

void NegroLeagueSources::Clear() {
  for (SourceTable* t : {&SourceTeams, &SourceMaster, &SourceBatting, &SourcePitching, &SourceFielding,
                         &SourceManagers, &SourceSchedule})
    t->Clear();
}

// The schedule alone has its header read apart; the other files keep their first line as row 1,
// which is why the team and manager loops begin at row 2.
bool LoadNegroLeagueSources(NegroLeagueSources& s, std::string* problem) {
  s.Clear();
  auto read = [&](const NegroLeagueSourceFile& f, SourceTable& t, bool header = false,
                  MasterHands hands = MasterHands::AsRead) {
    return ReadSourceTable(InFolder(s.SourceFolder, f.name), f.fields, t, problem, header, hands);
  };
  if (!read(kNegroTeamsFile, s.SourceTeams) ||
      !read(kNegroMasterFile, s.SourceMaster, false, MasterHands::SwitchAsS) ||
      !read(kNegroBattingFile, s.SourceBatting) || !read(kNegroPitchingFile, s.SourcePitching) ||
      !read(kNegroFieldingFile, s.SourceFielding) || !read(kNegroManagersFile, s.SourceManagers) ||
      !read(kNegroScheduleFile, s.SourceSchedule, true))
    return false;
  for (std::size_t r = 1; r <= s.SourceSchedule.Count(); ++r) {
    const std::string_view date = s.SourceSchedule.Cell(2, r);
    // The year is the last four characters, "5/14/1921" giving 1921; a shorter text is read whole.
    // One date outside 1900 to 1950 fails the load.
    const double year = LeadingNumber(date.size() >= 4 ? date.substr(date.size() - 4) : date);
    if (year < 1900 || year > 1950) {
      *problem = "DX----" + SignedText(static_cast<long long>(r)) + "-" + std::string(date);
      return false;
    }
  }
  return true;
}

std::filesystem::path NegroLeagueSourceFolder(const Program& p) { return LoadToolFolders(p)[ToolFolder::NegroLeagues]; }

}  // namespace bb
