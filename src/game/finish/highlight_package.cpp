/*
 * Formats saved highlights under two header lines and gathers the chosen ones into the league's
 * report file. That file is the package's only store between calls: adding reads it back, appends
 * an entry and writes the whole again. The `started` flag alone decides whether the file's present
 * contents belong to the package, so opening comes before viewing, which looks only at the file's
 * length.
 */
#include "game/finish/highlight_package.h"

#include "game/text/report_output.h"
#include "game/text/report_text.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

constexpr const char* kPackageTitle = "Baseball Highlight Package";

std::string City(Program& p, int team) {
  const auto& t = p.directory->TeamTable;
  // Teams count from 1: 0, a negative number or one past the table gives an empty name.
  if (team < 1 || static_cast<std::size_t>(team) >= t.size()) return std::string();
  return Trim(t[static_cast<std::size_t>(team)].TeamCity);
}

std::filesystem::path ReportFile(Program& p) { return p.LeagueFile(kReportFileName); }

// The highlight as the package shows it.
std::vector<std::string> Entry(Program& p, const HighlightRecord& h) {
  const auto headers = HighlightHeaders(p, h);
  std::vector<std::string> out = {headers[0], headers[1], ""};
  for (const std::string& line : h.Lines) {
    if (!Trim(line).empty()) out.push_back(Trim(line));
  }
  // This rule alone is 50 characters, so one entry is enough to pass the length test in
  // ViewHighlightPackage.
  out.push_back(std::string(50, '_'));
  return out;
}

}  // namespace

HighlightRecord ReadHighlight(Program& p, int n) {
  Bytes record;
  ReadRecord(p.LeagueFile(kHighlightsFileName), n < 1 ? 1 : n, kHighlightRecordLength, record);
  return DecodeHighlightRecord(record);
}

std::array<std::string, 2> HighlightHeaders(Program& p, const HighlightRecord& h) {
  const std::string first = TableText(p.settings->tables.MonthNames, h.Month) + SignedText(h.Day) + std::string(8, ' ') +
                            City(p, h.Teams[0]) + SignedText(h.Runs[0]) + "  " + City(p, h.Teams[1]) +
                            SignedText(h.Runs[1]);
  std::string bases = h.Bases;
  // Pads or cuts to ten characters, so "1st" gains seven spaces.
  bases.resize(10, ' ');
  const std::string second = "Inning: " + SignedText(h.Inning) + "       Outs: " + SignedText(h.Outs) +
                             "        Bases: " + bases;
  return {first, second};
}

void OpenHighlightPackage(Program& p, const HighlightPackage& package) {
  // Once begun, the package survives a further activation untouched.
  if (!package.started) WriteReportLines(ReportFile(p), {});
}

void AddToHighlightPackage(Program& p, HighlightPackage& package, const HighlightRecord& h) {
  // The first highlight replaces whatever the report file holds; later ones follow what is read
  // back.
  std::vector<std::string> report = package.started ? ReadLines(ReportFile(p)) : std::vector<std::string>{kPackageTitle, ""};
  package.started = true;
  const std::vector<std::string> entry = Entry(p, h);
  report.insert(report.end(), entry.begin(), entry.end());
  WriteReportLines(ReportFile(p), report);
  std::vector<std::string> alone = {kPackageTitle, ""};
  alone.insert(alone.end(), entry.begin(), entry.end());
  WriteReportLines(p.LeagueFile(kHighlightTextFileName), alone);
}

bool ViewHighlightPackage(Program& p) {
  // The 26-character title without an entry would also stay below 50.
  if (FileLength(ReportFile(p)) < 50) return false;
  PresentReport(p, ReadLines(ReportFile(p)), "HIGHLIGHTS");
  return true;
}

}  // namespace bb
