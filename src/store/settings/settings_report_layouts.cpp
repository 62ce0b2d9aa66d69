// The built-in report layouts kept in the settings record: leader-board reports
// 0..11 and data report layouts 0..45 are rebuilt at every settings load; the
// later ones belong to the user.
#include <initializer_list>
#include <string>
#include <vector>

#include "program/program.h"
#include "platform/bytes/bytes.h"
#include "records/settings/settings_record.h"
#include "program/settings_state.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

using Columns = std::vector<int>;

// Listed by field position number, so position p, from 1 to 9, is at index p - 1.
constexpr const char* kPositions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
// General, Batting and Pitching plus the nine fielding reports. It must match the reports filled
// in BuildLeaderReports, since this is how many are cleared first.
constexpr int kBuiltInLeaderReports = 12;
// BuildDataLayouts reads this many entries from the list made by BuiltInDataLayouts, so the list
// must never be shorter than this count.
constexpr int kBuiltInDataLayouts = kBuiltInDataLayoutCount;

Columns Range(int first, int last) {
  Columns c;
  // Both ends are included: Range(30, 41) gives 12 columns. A first above last gives an empty
  // list.
  for (int n = first; n <= last; ++n) c.push_back(n);
  return c;
}

Columns Join(std::initializer_list<Columns> parts) {
  Columns c;
  // Keeps the order of the parts and does not remove duplicates.
  for (const auto& part : parts) c.insert(c.end(), part.begin(), part.end());
  return c;
}

// Games, putouts, assists, errors, chances, great plays, double plays, triple
// plays, fielding pct of field position p.
Columns FieldingColumns(int p) {
  // Each position owns nine consecutive category numbers: position 1 has 310 to 318, position 2
  // has 319 to 327, and position 9 ends at 390. The blocks do not overlap.
  int b = 9 * p + 301;
  // The display order differs from the numbering, so position 2 gives 319, 321, 320, 322, 327,
  // 325, 323, 324, 326. The fielding pct stays last, which the catcher's layout relies on.
  return {b, b + 2, b + 1, b + 3, b + 8, b + 6, b + 4, b + 5, b + 7};
}

// Holds the same categories as the batting and pitching lists together, 37 in all, with the
// batting part in another order. It is the longest leader list and must stay within the 50 columns
// that BuildLeaderReports clears.
const Columns kGeneralLeaders = {1,   2,   7,   3,   4,   5,   6,   8,   15,  16,  17,  22,  9,
                                 10,  11,  19,  20,  13,  14,  151, 152, 159, 154, 182, 163, 164,
                                 185, 173, 174, 175, 188, 189, 155, 156, 162, 157, 161};
const Columns kBattingLeaders = {1, 2, 3, 4, 5, 6, 22, 7, 8, 9, 10, 11, 19, 20, 13, 14, 15, 16, 17};
const Columns kPitchingLeaders = {151, 152, 159, 154, 182, 163, 164, 185, 173, 174, 175, 188, 189, 155, 156, 162, 157, 161};

// Serves both "Basic Batting" and "Playoff Batting", so a change here alters two layouts.
const Columns kBasicBatting = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16, 17, 130};
const Columns kBasicPitching = {151, 159, 154, 182, 163, 164, 185, 188, 189, 155, 156, 162, 157, 161};

struct Layout {
  std::string name;
  Columns columns;
};

std::vector<Layout> BuiltInDataLayouts() {
  // A layout's place in this list is its number in the settings record. Inserting one in the
  // middle renumbers those after it, and adding one at the end takes over a number that belonged
  // to the user.
  std::vector<Layout> l;
  l.push_back({"Basic Batting", kBasicBatting});
  l.push_back({"Expanded Batting", {1, 29, 2, 3, 4, 5, 6, 22, 7, 8, 9, 10, 12, 19, 20, 13, 14, 23, 15, 16, 17, 130}});
  l.push_back({"Basic Pitching", kBasicPitching});
  l.push_back({"Expanded Pitching",
               {151, 152, 153, 159, 158, 154, 182, 163, 164, 185, 188, 189, 155, 156, 162, 157, 160, 161, 171, 168, 169, 170}});
  // Four layouts come before these, so position p is at index p + 3 and the catcher, position 2,
  // at index 5.
  for (int p = 1; p <= 9; ++p) l.push_back({std::string("Fielding: ") + kPositions[p - 1], FieldingColumns(p)});
  // The catcher's also shows his passed balls and the runners who ran on him,
  // before the fielding pct.
  Columns& catcher = l[5].columns;
  // Inserting before the last element gives 319 to 324 in their display order, then 412, 470, 471,
  // 472 and finally 326. This must happen before the next push_back, which may move the vector's
  // storage and leave the reference dangling.
  catcher.insert(catcher.end() - 1, {412, 470, 471, 472});
  l.push_back({"Batting vs Lefty", Range(30, 41)});
  l.push_back({"Batting vs Righty", Range(45, 56)});
  l.push_back({"Pinch Hitting", Range(60, 71)});
  l.push_back({"Batting at Home", Range(75, 86)});
  l.push_back({"Batting on Road", Range(90, 101)});
  l.push_back({"Batting Averages", {15, 16, 17, 24, 25, 27}});
  // Three single columns followed by 121 to 129, twelve in all.
  l.push_back({"Base Stealing", Join({{13, 14, 18}, Range(121, 129)})});
  l.push_back({"Starting Pitching", {151, 152, 176, 159, 158, 155, 156, 161}});
  l.push_back({"Relief Pitching", {151, 152, 153, 179, 157, 160, 177, 178}});
  l.push_back({kClassicBattingLayout, {1, 2, 7, 3, 4, 5, 6, 8, 9, 10, 13, 15, 17}});
  l.push_back({kClassicPitchingLayout, {155, 156, 162, 161, 151, 152, 159, 158, 157, 154, 182, 188, 189}});
  l.push_back({kCompactBattingLayout, {1, 2, 3, 4, 5, 6, 8, 9, 15, 16, 17, 130, 26}});
  l.push_back({kCompactPitchingLayout, {151, 152, 154, 155, 156, 157, 161, 171, 168, 169, 170}});
  l.push_back({"Batting - RISP", Range(133, 137)});
  l.push_back({"Batting - RISP - 2 Outs", Range(138, 142)});
  l.push_back({"Batting - Bases Loaded", Range(143, 147)});
  l.push_back({"Fielding Range", Range(421, 429)});
  l.push_back({"Pitching on Road", Range(241, 252)});
  l.push_back({"Pitching at Home", Range(226, 237)});
  l.push_back({"Playoff Batting", kBasicBatting});
  l.push_back({"Playoff Pitching", kBasicPitching});
  l.push_back({"Batting+", Range(570, 573)});
  l.push_back({"Pitching+", {151, 154, 161, 561}});
  l.push_back({"Catcher SB", {470, 471, 472, 473, 412}});
  l.push_back({"Pitcher SB", Range(480, 483)});
  l.push_back({"Pitcher Run Support", {151, 152, 155, 156, 161, 490}});
  l.push_back({"Pitches", {151, 154, 500, 501, 502, 503}});
  l.push_back({"Inherited Runners", {151, 153, 463, 464, 465}});
  l.push_back({"Hitting Streaks", {550, 551}});
  l.push_back({"Batter Ratings", {601, 610, 450, 611, 451, 452, 612, 613, 614, 431, 430, 433, 432}});
  l.push_back({"Pitcher Ratings", Range(620, 627)});
  // These two replay layouts are the widest, with 26 columns each; a layout has to fit in columns
  // 1 to kDataLayoutColumns - 1.
  l.push_back({"Replay vs Real Batting", Range(701, 726)});
  l.push_back({"Replay vs Real Pitching", Range(751, 776)});
  return l;
}

void BuildLeaderReports(SettingsRecord& r) {
  for (int report = 0; report < kBuiltInLeaderReports; ++report) {
    // Clearing first matters because the lists differ in length: without it, a shorter list would
    // leave old columns behind its last one.
    for (int column = 1; column <= 50; ++column) SetLeaderReportColumn(r, report, column, 0);
  }
  auto put = [&r](int report, const std::string& name, const Columns& columns) {
    r.Set(setting::LeaderReportNames, static_cast<std::size_t>(report), name);
    int column = 1;
    // Columns fill from 1 without gaps, in list order.
    for (int category : columns) SetLeaderReportColumn(r, report, column++, static_cast<std::int16_t>(category));
  };
  put(0, "General", kGeneralLeaders);
  put(1, "Batting", kBattingLeaders);
  put(2, "Pitching", kPitchingLeaders);
  // Position 1 goes to report 3 and position 9 to report 11, the last built-in one. The catcher's
  // report has no extra columns here, unlike his data layout.
  for (int p = 1; p <= 9; ++p) put(2 + p, std::string("Fielding:") + kPositions[p - 1], FieldingColumns(p));
}

void ClearAllDataLayouts(SettingsRecord& r) {
  for (int layout = 0; layout < setting::kDataLayouts; ++layout) {
    r.Set(setting::DataLayoutNames, static_cast<std::size_t>(layout), "");
    // Starts at column 0, while the rebuild in BuildDataLayouts starts at 1, so column 0 is
    // cleared here and keeps its value on ordinary loads.
    for (int column = 0; column < setting::kDataLayoutColumns; ++column) SetReportColumnLayout(r, layout, column, 0);
  }
  // The database window's choices that belong to a layout's columns; the print
  // size and the hand lists stay.
  for (const U8ArrayField& f : {setting::LayoutBattingMinimum, setting::LayoutPitchingMinimum,
                                setting::LayoutWhatIfFieldingMinimum, setting::LayoutSortOrder, setting::LayoutSortColumn,
                                setting::LayoutPositionFilter, setting::LayoutBatterPitcherFilter})
    r.FillU8(f.at, f.at + f.count - 1, 0);
}

void BuildDataLayouts(SettingsRecord& r) {
  // Without the marker the layouts area is treated as never set up, and every layout is emptied,
  // the user's included. With it, just the built-in ones are rewritten below.
  if (r.Get(setting::DataLayoutMarker) != 'M') {
    ClearAllDataLayouts(r);
    r.Set(setting::DataLayoutMarker, 'M');
  }
  auto layouts = BuiltInDataLayouts();
  for (int layout = 0; layout < kBuiltInDataLayouts; ++layout) {
    const auto& l = layouts[static_cast<std::size_t>(layout)];
    r.Set(setting::DataLayoutNames, static_cast<std::size_t>(layout), l.name);
    // Removes columns left from an earlier, longer version of the layout before the current list
    // is written.
    for (int column = 1; column < setting::kDataLayoutColumns; ++column) SetReportColumnLayout(r, layout, column, 0);
    int column = 1;
    for (int category : l.columns) SetReportColumnLayout(r, layout, column++, static_cast<std::int16_t>(category));
  }
  // A user layout keeps its name only when it is a real name over real columns.
  for (int layout = kBuiltInDataLayouts; layout < setting::kDataLayouts; ++layout) {
    std::string stored = r.Get(setting::DataLayoutNames, static_cast<std::size_t>(layout));
    std::string name = Trim(stored);
    // The length test comes first, so stored[0] is read only when there is text. " Mine" is
    // dropped for its leading blank, "My" for its length, and a good name is dropped when column 1
    // is empty.
    bool keep = name.size() >= 3 && stored[0] != ' ' && ReportColumnLayout(r, layout, 1) != 0;
    // Just the name is blanked; the layout's columns stay in the record. A kept name is stored
    // trimmed.
    r.Set(setting::DataLayoutNames, static_cast<std::size_t>(layout), keep ? name : std::string());
  }
}

}  // namespace

void BuildReportCategoryNames(Program& p) {
  auto& ordinals = p.settings->tables.OrdinalNames;
  // One slot more than the highest number, so that n can be used directly as the index; slot 0
  // stays blank.
  ordinals.assign(1000, std::string());
  for (int n = 1; n <= 999; ++n) ordinals[static_cast<std::size_t>(n)] = OrdinalText(n);
  // Both builders overwrite the built-in entries at each call, so changes made to a built-in
  // report last only until the next load.
  BuildLeaderReports(p.settings->record);
  BuildDataLayouts(p.settings->record);
}

}  // namespace bb
