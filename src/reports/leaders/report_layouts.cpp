#include "reports/leaders/report_layouts.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

constexpr std::array<LayoutCategoryList, kLayoutCategoryLists> kLists = {{
    {"BatList", "Batting", 1, 700},
    {"PitchList", "Pitching", 1, 700},
    {"AllAvailableList", "All Available Stats", 1, 700},
    {"PinchList", "Pinch Hitting", 1, 700},
    {"BatHomeList", "Batting At Home", 1, 700},
    {"BatRoadList", "Batting On Road", 1, 200},
    {"BattingVSLEFTY", "Batting vs L", 1, 700},
    {"BattingVSRIGHTY", "Batting vs R", 1, 700},
    {"PitchingVsLefty", "Pitching vs L", 100, 300},
    {"PitchingVsRighty", "Pitching vs R", 100, 300},
    {"PitchingAtHomeList", "Pitching At Home", 100, 300},
    {"PitchingOnRoadList", "Pitching On Road", 100, 300},
    {"TotalFieldingList", "Total Fielding", 301, 500},
    {"FieldingPositionList", " Fielding By Position", 301, 500},
    {"DefensiveRatingsList", "Defensive Ratings", 401, 500},
}};

const std::string& NameOf(const Program& p, int category) {
  static const std::string kNone;
  const auto& names = p.settings->tables.StatCategoryNames;
  return category > 0 && category < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(category)] : kNone;
}

bool Blank(const std::string& s) { return Trim(s).empty(); }

bool EndsIn(const std::string& name, const std::string& tail) {
  if (name.size() < tail.size()) return false;
  std::string last = name.substr(name.size() - tail.size());
  for (char& c : last) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return last == tail;
}

void AddNamed(const Program& p, std::vector<std::string>& list, int first, int last, const std::string& tail = {},
              bool skipPairs = false) {
  for (int c = first; c <= last; ++c) {
    const std::string& name = NameOf(p, c);
    if (Blank(name)) continue;
    if (!tail.empty() && !EndsIn(name, tail)) continue;
    if (skipPairs && (name == "Real" || name == "Replay")) continue;
    list.push_back(name);
  }
}

std::int16_t Column(const Program& p, int report, int column) {
  return ReportColumnLayout(p.settings->record, report, column);
}

}  // namespace

const LayoutCategoryList& LayoutCategoryListOf(int list) {
  return kLists[static_cast<std::size_t>(std::clamp(list, 0, kLayoutCategoryLists - 1))];
}

std::vector<std::string> LayoutCategoryEntries(const Program& p, int list) {
  std::vector<std::string> e;
  switch (list) {
    case 0:
      AddNamed(p, e, 1, 1);
      e.push_back("Plate Appearances");
      AddNamed(p, e, 2, 23);
      AddNamed(p, e, 120, 149);
      e.push_back("Runs Created/27 Outs");
      break;
    case 1: AddNamed(p, e, 151, 299); break;
    case 2:
      AddNamed(p, e, 1, 1);
      e.push_back("Plate Appearances");
      AddNamed(p, e, 2, 700, {}, true);
      break;
    case 3: AddNamed(p, e, 1, 700, "AS PINCH HITTER"); break;
    case 4: AddNamed(p, e, 1, 150, "AT HOME"); break;
    case 5: AddNamed(p, e, 1, 150, "ON ROAD"); break;
    case 6: AddNamed(p, e, 1, 150, "VS LEFTY"); break;
    case 7: AddNamed(p, e, 1, 150, "VS RIGHTY"); break;
    case 8: AddNamed(p, e, 151, 300, "ALLOWED VS LEFTY"); break;
    case 9: AddNamed(p, e, 151, 300, "ALLOWED VS RIGHTY"); break;
    case 10: AddNamed(p, e, 151, 300, "ALLOWED AT HOME"); break;
    case 11: AddNamed(p, e, 101, 300, "ALLOWED ON ROAD"); break;
    case 12:
      AddNamed(p, e, 301, 308);
      AddNamed(p, e, 385, 392);
      break;
    case 13: AddNamed(p, e, 310, 397); break;
    case 14: AddNamed(p, e, 421, 440); break;
    default: break;
  }
  return e;
}

std::vector<std::string> ReportLayoutList(const Program& p) {
  std::vector<std::string> list;
  for (int i = 0; i < setting::kDataLayouts; ++i) {
    std::string name = TrimRight(p.settings->record.Get(setting::DataLayoutNames, static_cast<std::size_t>(i)));
    if (name.empty()) name = "Noname";
    list.push_back(" " + std::to_string(i + 1) + " " + name);
  }
  return list;
}

std::vector<std::string> ReportLayoutColumnRows(const Program& p, int reportIndex) {
  std::vector<std::string> rows;
  const int report = std::clamp(reportIndex, 0, setting::kDataLayouts - 1);
  for (int c = 1; c <= kEditableLayoutColumns; ++c) {
    std::string number = std::to_string(c);
    rows.push_back(std::string(3 - number.size(), ' ') + number + "-" + NameOf(p, Column(p, report, c)));
  }
  return rows;
}

bool ReportLayoutEditable(int reportIndex) {
  return reportIndex >= kFirstUserReportLayout && reportIndex < setting::kDataLayouts;
}

ReportLayoutEditor::ReportLayoutEditor(Program& p, int& currentReportIndex) : p_(p), current_(currentReportIndex) {}

void ReportLayoutEditor::Load() {
  selectedColumn_ = 0;
  ChooseReport(p_.settings->record.Get(setting::LastDatabaseLayout));
}

void ReportLayoutEditor::Activate() {
  if (current_ < 0) current_ = 0;
}

int ReportLayoutEditor::ShownReport() const { return std::clamp(current_, 0, setting::kDataLayouts - 1); }

void ReportLayoutEditor::ChooseReport(int index) {
  listed_ = std::clamp(index, 0, setting::kDataLayouts - 1);
  current_ = listed_;
  nameBox_ = TrimRight(p_.settings->record.Get(setting::DataLayoutNames, static_cast<std::size_t>(listed_)));
}

bool ReportLayoutEditor::ClickColumn(int row) {
  if (!ReportLayoutEditable(ShownReport())) {
    p_.Prompt().Message("Reports 1 thru 46 may not be modified!", "");
    return false;
  }
  if (row >= 0 && row < kEditableLayoutColumns) selectedColumn_ = row + 1;
  return true;
}

bool ReportLayoutEditor::Pick(int list, const std::string& text) {
  if (selectedColumn_ < 1 || !ReportLayoutEditable(ShownReport()) || list < 0 || list >= kLayoutCategoryLists)
    return false;
  const LayoutCategoryList& l = LayoutCategoryListOf(list);
  int found = 0;
  for (int c = l.lookupFirst; c <= l.lookupLast; ++c)
    if (NameOf(p_, c) == text && !text.empty()) found = c;
  if (found == 0) return false;
  SetReportColumnLayout(p_.settings->record, ShownReport(), selectedColumn_, static_cast<std::int16_t>(found));
  return true;
}

bool ReportLayoutEditor::DeleteColumn() {
  if (selectedColumn_ < 1 || !ReportLayoutEditable(ShownReport())) return false;
  SetReportColumnLayout(p_.settings->record, ShownReport(), selectedColumn_, 0);
  return true;
}

void ReportLayoutEditor::NameLeft(const std::string& text) {
  // The name belongs to the report the list and the name box show.
  if (ReportLayoutEditable(listed_)) {
    std::string name = text.substr(0, std::min<std::size_t>(text.size(), kLayoutNameWidth));
    name.resize(kLayoutNameWidth, ' ');
    p_.settings->record.Set(setting::DataLayoutNames, static_cast<std::size_t>(listed_), name);
  }
  ChooseReport(listed_);
}

bool ReportLayoutEditor::Ok() { return SaveSetupFile(p_); }

}  // namespace bb
