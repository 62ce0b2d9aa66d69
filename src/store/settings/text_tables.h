// The program's statistical vocabulary: names of injuries, milestones, positions,
// pitches, months, ordinals, statistic and record-book categories, filled by code
// at start-up. The index numbers are category codes kept in files, so they never
// change. An index with no entry reads as empty text.
#pragma once

#include <string>
#include <vector>

#include "program/text_tables_state.h"

namespace bb {

struct Program;

// Entry i of a table, or empty text when the table has no such entry.
const std::string& TableText(const std::vector<std::string>& table, int index);

// The number with its English ordinal ending as the league prints it: 1st, 2nd,
// 3rd, 4th, 11th..19th, 21st, 111st.
std::string OrdinalText(int n);

// Fills the fielding weights, the injury names, the milestone, label, position,
// pitch and month tables, names the free-agent team, then reloads the settings.
void BuildStatLabels(Program& p);
void BuildInjuryNames(Program& p);
// Fills the statistic category names and headings, then the record categories.
void BuildStatCategoryNames(Program& p);
void BuildRecordCategoryNames(Program& p);
// Team 99 of the team table, the free-agent pool, is named "Free Agent" ("FA").
void NameFreeAgentTeam(Program& p);
// Fills the ordinals and rebuilds the built-in report layouts of the settings
// record (leader-board reports 0..11, data layouts 0..45); does not save.
void BuildReportCategoryNames(Program& p);
// The names of the four classic printed-encyclopedia layouts (22..25), which the
// player database compares as whole names.
inline constexpr const char* kClassicBattingLayout = "Classic Batting";
inline constexpr const char* kClassicPitchingLayout = "Classic Pitching";
inline constexpr const char* kCompactBattingLayout = "Compact Batting";
inline constexpr const char* kCompactPitchingLayout = "Compact Pitching";
inline constexpr int kBuiltInDataLayoutCount = 46;

// Record-book category of the fielding mark `kind` (0 assists, 1 putouts,
// 2 errors, 3 double plays, 4 great plays) at field position 1..9.
int PositionFieldingRecordCategory(int position, int kind);

}  // namespace bb
