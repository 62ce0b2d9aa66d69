// The encyclopedia window's own work, without the window: the years present in the
// current encyclopedia and the seasons list made from them, the filter the window
// keeps in the settings, the found list and which kind of record it lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;
class Encyclopedia;

inline constexpr int kEncFirstYear = 1876;
inline constexpr int kEncLastYear = 2100;

// The found list (ResultRecords, ResultCount): the record numbers behind the rows
// of the display shown last, and which file they number.
enum class FoundKind { None, PlayerSeasons, TeamSeasons, Careers };
struct FoundList {
  FoundKind kind = FoundKind::None;
  std::vector<std::int64_t> ResultRecords;
  std::int64_t ResultCount() const { return static_cast<std::int64_t>(ResultRecords.size()); }
  void Clear() {
    kind = FoundKind::None;
    ResultRecords.clear();
  }
};

// EncYearPlayerCount and EncYearTeamCount: records per season year 1876..2100 (at
// year - 1876).
struct EncyclopediaYearCounts {
  std::array<int, kEncLastYear - kEncFirstYear + 1> EncYearPlayerCount{};
  std::array<int, kEncLastYear - kEncFirstYear + 1> EncYearTeamCount{};
  int Players(int year) const;
  int Teams(int year) const;
};

// Player seasons count for their year when their team is 1..240 but 99; team seasons
// when the year is 1880..2100 and the team is in use.
EncyclopediaYearCounts CountEncyclopediaYears(Program& p, const Encyclopedia& e);

// The seasons list: one entry per year present, then "Seasons: All " and the number
// of years with "Seasons:" and that number as the text shown; "None" for an empty
// encyclopedia, "------" (disabled) while careers are listed.
struct SeasonsIncludedList {
  std::vector<std::string> entries;
  std::string shownText;
  bool enabled = true;
};
SeasonsIncludedList BuildSeasonsIncludedList(const EncyclopediaYearCounts& counts, bool careers = false);

}  // namespace bb
