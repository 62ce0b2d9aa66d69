/*
 * Repairs last names in the player catalog from a table of text rows and reports the players that
 * the people table cannot account for. Both tables are read first, and a fault in either ends the
 * run before the catalog is opened. The catalog is then read whole into memory, and each record is
 * decoded, renamed if a row applies, and checked for a plausible birth year under its corrected
 * name. Renamed records collect in a journal that is committed once after the loop, and the report
 * lines are appended after that. The button's handler adds the question, the hourglass and the
 * closing message.
 */
#include "history/tools/catalog_corrections.h"

#include <cmath>
#include <unordered_map>

#include "history/lahman/lahman_tables.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/player_catalog.h"
#include "history/tools/record_bytes.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "platform/files/text_file.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "store/journal/journal.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

// Empty fields are kept, so the count is always the number of bars plus one: "plain|Smyth|" gives
// three fields, the last one empty.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = line.find('|', start);
    out.push_back(Trim(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

// The field count must fit the kind exactly. On false `row` may be partly filled, so the caller
// has to throw it away.
bool ParseRow(const std::vector<std::string>& f, NameCorrection& row) {
  using Kind = NameCorrection::Kind;
  if (f.size() < 3 || f[1].empty()) return false;
  row.key = f[1];
  if (f[0] == "plain" && f.size() == 3) {
    row.kind = Kind::Plain;
    row.corrected = f[2];
  } else if (f[0] == "first" && f.size() == 4) {
    row.kind = Kind::ByFirstName;
    row.firstName = f[2];
    row.corrected = f[3];
  } else if (f[0] == "season" && f.size() == 4 && f[2].size() == 5 &&
             (f[2][0] == '=' || f[2][0] == '<' || f[2][0] == '>')) {
    row.kind = Kind::BySeason;
    row.yearTest = f[2][0];
    for (char c : f[2].substr(1)) {
      if (c < '0' || c > '9') return false;
      // Builds the year digit by digit from the zero that a new row starts with: "=1929" gives 1,
      // 19, 192, 1929.
      row.year = row.year * 10 + (c - '0');
    }
    row.corrected = f[3];
  } else if (f[0] == "swapped" && f.size() == 3) {
    row.kind = Kind::Swapped;
    row.corrected = f[2];
  } else {
    return false;
  }
  // A row without a corrected name is refused here, so applying a row cannot blank a last name.
  return !row.corrected.empty();
}

// "###.#": no leading zero and no trailing zero digit, as the report has always
// written it (45.3, 7.7, 45., .3, .).
std::string CatalogInningsText(int outs) {
  // Thirds of an inning become rounded decimal tenths: 23 outs give 76.67, rounded to 77 and
  // written "7.7"; 135 outs give 450, written "45.".
  const long tenths = std::lround(outs * 10.0 / 3.0);
  std::string whole = tenths / 10 == 0 ? std::string() : std::to_string(tenths / 10);
  const long tenth = tenths % 10;
  return whole + "." + (tenth == 0 ? std::string() : std::to_string(tenth));
}

}  // namespace

std::vector<NameCorrection> LoadNameCorrections(const fs::path& file, std::vector<std::string>* problems) {
  std::vector<NameCorrection> table;
  const std::vector<std::string> lines = ReadLines(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trim(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    // A new row for each line, because ParseRow adds digits to the year it finds and may leave a
    // refused row half filled.
    NameCorrection row;
    if (ParseRow(Fields(line), row))
      table.push_back(std::move(row));
    else if (problems)
      problems->push_back("line " + std::to_string(i + 1) + ": " + line);
  }
  return table;
}

bool CorrectCatalogNames(PlayerRecord& r, const std::vector<NameCorrection>& table) {
  const std::string first0 = Trim(r.FirstName);
  const std::string last0 = Trim(r.LastName);
  std::string last = last0;
  // The test needs four characters because four are cut, the suffix and the one before it: "Smith
  // Jr." keeps its first five, "Smith". A last name that is only "Jr." stays as it is.
  if (last.size() >= 4) {
    const std::string suffix = FoldCase(last.substr(last.size() - 3));
    if (suffix == "jr." || suffix == "sr.") last = last.substr(0, last.size() - 4);
  }
  std::string first = first0;
  for (const NameCorrection& row : table) {
    // The comparison is exact, capitals included, and is made after the suffix is gone, so a key
    // is written without "Jr." or "Sr.".
    if (row.key != Trim(last)) continue;
    switch (row.kind) {
      case NameCorrection::Kind::Plain: last = row.corrected; break;
      case NameCorrection::Kind::ByFirstName:
        if (first0 == row.firstName) last = row.corrected;
        break;
      case NameCorrection::Kind::BySeason:
        if ((row.yearTest == '=' && r.StatYear == row.year) || (row.yearTest == '<' && r.StatYear < row.year) ||
            (row.yearTest == '>' && r.StatYear > row.year))
          last = row.corrected;
        break;
      case NameCorrection::Kind::Swapped:
        // With the row swapped|John|Smith, a record with first name "Smith" and last name "John"
        // becomes John Smith. Any other first name leaves the record alone.
        if (first0 == row.corrected) {
          first = row.key;
          last = row.corrected;
        }
        break;
    }
    break;  // the first row with the key decides
  }
  // Compared with the trimmed originals, so padding alone is no change, while a dropped suffix
  // counts as one even if no row applied.
  if (Trim(last) == last0 && first == first0) return false;
  r.LastName = last;
  r.FirstName = first;
  return true;
}

std::string CorrectionsLine(std::int64_t catalogNumber, const PlayerRecord& r) {
  std::string number = std::to_string(catalogNumber);
  // Pads on the left to six places, so 123 gets three spaces; a longer number is kept whole.
  if (number.size() < 6) number.insert(0, 6 - number.size(), ' ');
  return number + " " + SignedText(r.StatYear) + " " + Trim(r.LastName) + "," + Trim(r.FirstName) + "     AB:" +
         SignedText(r.CombinedBattingLine.AtBats) + " " + " IP:" + CatalogInningsText(r.PitchingTotals[0].OutsPitched);
}

bool CorrectCatalog(const fs::path& lahman, const fs::path& historyRoot, const fs::path& nameTable,
                    CatalogCorrectionRun& run, std::string* problem) {
  run = {};
  std::vector<LahmanPersonRow> people;
  if (!ReadLahmanPeople(InFolder(lahman, kLahmanPeopleFile), people, problem)) return false;
  std::vector<std::string> tableProblems;
  const std::vector<NameCorrection> table = LoadNameCorrections(nameTable, &tableProblems);
  // A single unreadable row stops the run, and only the first one is named in the message.
  if (!tableProblems.empty()) {
    if (problem) *problem = "The name-correction table " + nameTable.string() + " has rows it cannot read: " +
                            tableProblems.front();
    return false;
  }
  // Birth years by last name as the people table spells it in the records' text (items
  // of at most 20 characters), folded; a blank birth year never matches.
  std::unordered_map<std::string, std::vector<int>> births;
  for (const LahmanPersonRow& person : people) {
    if (person.birthYear == 0) continue;
    // The conversion to Windows-1252 comes before the cut, so that 20 bytes are 20 characters; in
    // UTF-8 an accented letter would take more than one.
    births[FoldCase(Trim(Utf8ToCp1252(person.lastName).substr(0, 20)))].push_back(person.birthYear);
  }
  // Accepts a season from age 15 through 49 for anyone with that last name: a birth year of 1900
  // covers 1915 to 1949. First names play no part.
  auto matched = [&](const PlayerRecord& r) {
    auto it = births.find(FoldCase(Trim(r.LastName)));
    if (it == births.end()) return false;
    for (int born : it->second)
      if (r.StatYear >= born + 15 && r.StatYear < born + 50) return true;
    return false;
  };

  const fs::path folder = InFolder(historyRoot, kCatalogFolder);
  const fs::path file = InFolder(folder, kCatalogFile);
  std::error_code ec;
  // The journal is replayed before the records are counted and read, so that both see the catalog
  // as the replay leaves it.
  if (fs::is_directory(folder, ec)) ReplayJournal(folder);
  run.records = fs::exists(file, ec) ? RecordCount(file, kPlayerRecordLength, 0.5) : 0;
  const Bytes all = run.records > 0 ? ReadWholeFile(file) : Bytes{};
  Journal j(folder);
  for (std::int64_t i = 1; i <= run.records; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1) * kPlayerRecordLength;
    Bytes original(kPlayerRecordLength, 0);
    // A last record cut short in the file is filled out with zeros to the full length before it is
    // decoded.
    for (std::size_t b = 0; b < kPlayerRecordLength && at + b < all.size(); ++b) original[b] = all[at + b];
    PlayerRecord r = DecodePlayerRecord(original);
    // The state before the correction is kept because the patch is made from the raw bytes and
    // both decoded states.
    const PlayerRecord before = r;
    if (CorrectCatalogNames(r, table)) {
      j.WriteRecord(file, i, kPlayerRecordLength, PatchedPlayerRecord(original, before, r));
      run.rewritten.push_back(i);
    }
    // `r` already has its corrected name here, so a repaired record can find its birth year and
    // stay off the report.
    if (matched(r)) continue;
    const int year = r.StatYear;
    if (year == 2018 || year <= 1890) continue;
    // Before 1951 a player needs 25 at-bats and outs pitched together to be reported: 20 and 4 are
    // passed over, 20 and 5 are listed.
    if (year < 1951 && r.CombinedBattingLine.AtBats + r.PitchingTotals[0].OutsPitched < 25) continue;
    run.reported.push_back(CorrectionsLine(i, r));
  }
  try {
    // The commit comes first, so no line is reported if it throws. Lines are added at the end of
    // the report, and a second run adds its own below them.
    if (!j.Empty()) j.Commit();
    for (const std::string& line : run.reported) AppendLine(InFolder(folder, kCatalogCorrectionsReport), line);
  } catch (const std::exception& e) {
    if (problem) *problem = std::string("The catalog cannot be written: ") + e.what();
    return false;
  }
  return true;
}

void RunCatalogCorrections(Program& p) {
  if (!ToolAsks(p, "CORRECT CATALOG?")) return;
  const ToolFolders folders = LoadToolFolders(p);
  CatalogCorrectionRun run;
  std::string problem;
  bool done = false;
  {
    // The inner block ends the hourglass before either message is shown.
    ToolHourglass hourglass(p);
    done = CorrectCatalog(folders[ToolFolder::Lahman], folders[ToolFolder::HistoryRoot],
                          p.ProgramFile(kCatalogNameCorrectionsFile), run, &problem);
  }
  if (!done) {
    ToolStops(p, "Catalog CORRECTIONS", problem);
    return;
  }
  ToolMessage(p, "done????");
}

}  // namespace bb
