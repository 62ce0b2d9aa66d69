// The program's statistical vocabulary: names of injuries, milestones, positions,
// pitches, months, ordinals, statistic and record-book categories, filled by code
// at start-up (store/settings/text_tables.h). The index numbers are category codes
// kept in files, so they never change.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct TextTables {
  std::vector<std::string> InjuryNames;            // 0..101 by injury code
  std::vector<std::string> BatterMilestoneNames;   // 0..23
  std::vector<std::string> PitcherMilestoneNames;  // 0..9
  std::vector<std::string> BatterStatLabels;       // 1..19
  std::vector<std::string> PitcherStatLabels;      // 1..17
  std::vector<std::string> PositionAbbreviations;  // 0..12 by field position
  std::vector<std::string> PositionNames;          // 0..12
  std::vector<std::string> PositionPhraseNames;    // 1..9
  std::vector<std::string> PitchTypeNames;         // 0..10
  std::vector<std::string> MonthNames;             // 1..12
  std::vector<std::string> MonthFullNames;         // 1..12
  std::vector<std::string> OrdinalNames;           // 1..999
  std::vector<std::string> StatCategoryNames;          // 0..776
  std::vector<std::string> StatCategoryAbbreviations;  // 0..776
  std::vector<std::string> RecordCategoryNames;        // 1..600
  std::vector<double> FieldingValueWeights;            // 13 weights, 0..12
};

}  // namespace bb
