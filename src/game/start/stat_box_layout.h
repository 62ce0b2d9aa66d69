// The batter and pitcher stat box layouts ("Batter/Pitcher Display"): the statistic
// codes each of the thirteen columns may hold, a column's choice, the boxes' size,
// font sizes and inset photos for the two field displays, and what "Save" and a
// close by the title bar do with them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr int kStatBoxColumns = 13;
inline constexpr int kStatBoxFirstFont = 5, kStatBoxLastFont = 20;
inline constexpr const char* kStatBoxNoColumn = "-----";
inline const char* const kStatBoxSizes[] = {"Extra Small", "Small", "Medium", "Large", "Extra Large"};

// A column list: "-----", then the non-empty statistic labels in their order.
std::vector<std::string> StatBoxCodeList(Program& p, bool pitcher);
// What column 1..13 of a line shows: its code trimmed and a blank.
std::string StatBoxColumnLabel(Program& p, bool pitcher, int column);
// A code chosen for column 1..13: kept trimmed and cut to four characters ("-----"
// keeps "----", which the game screen skips).
void ChooseStatBoxCode(Program& p, bool pitcher, int column, const std::string& code);

// The font lists hold 5..20: a size's entry, and an entry's size.
int StatBoxFontIndex(int points);
int StatBoxFontPointsOf(int index);

// The size, font and photo choices as the window shows them: list entries (each
// clamped into its list) and the boxes, [0] the 3/4 field display and [1] the full
// screen one.
struct StatBoxLayoutChoices {
  int sizeIndex = 0;
  std::array<int, 2> fontIndex{};
  std::array<bool, 2> insetPhoto{};
  friend bool operator==(const StatBoxLayoutChoices&, const StatBoxLayoutChoices&) = default;
};
StatBoxLayoutChoices StoredStatBoxLayout(Program& p);
// "Save": the choices into the settings, the one-time tip of the edition, and the
// settings written.
void SaveStatBoxLayout(Program& p, const StatBoxLayoutChoices& c);
// A close by the title bar: refused during a game (with a beep); otherwise the size,
// font and photo choices are left as they were.
bool StatBoxLayoutMayClose(Program& p);

}  // namespace bb
