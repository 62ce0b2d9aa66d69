// What the game screen's panels share: the players, teams and colours of the two
// sides, the league rules they read, and the fixed-width text pieces their lines
// are built from.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "records/game/stat_line_difference.h"
#include "game/game_screen_model.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb::screen {

// Str(n): a leading blank when the number is not negative.
inline std::string Str(long long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }
inline std::string Num(long long n) { return std::to_string(n); }
// The last n characters of x, blanks in front when it is shorter.
inline std::string RightN(const std::string& x, std::size_t n) {
  return x.size() >= n ? x.substr(x.size() - n) : std::string(n - x.size(), ' ') + x;
}
// x padded with blanks and cut to n characters.
inline std::string LeftN(const std::string& x, std::size_t n) {
  return x.size() >= n ? x.substr(0, n) : x + std::string(n - x.size(), ' ');
}
inline std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
inline bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The player at a side's roster index 1..100, or null.
inline PlayerRecord* PlayerOf(Program& p, int side, int index) {
  return side == 1 || side == 2 ? GamePlayer(p, side, index) : nullptr;
}
inline int TeamNumberOfSide(Program& p, int side) { return side == 1 || side == 2 ? SlotTeamNumberOf(p, side) : 0; }
inline const TeamRecord& TeamRecordOf(Program& p, int side) {
  static const TeamRecord kNone;
  int team = TeamNumberOfSide(p, side);
  auto& table = p.directory->TeamTable;
  return team > 0 && team < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(team)] : kNone;
}
inline const ManagerRecord& ManagerRecordOf(Program& p, int side) {
  static const ManagerRecord kNone;
  int team = TeamNumberOfSide(p, side);
  auto& table = p.directory->ManagerTable;
  return team > 0 && team < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(team)] : kNone;
}

// A side's colours: home colours for the home team, road colours for the visitors;
// the border is the road text colour for the visitors and the third colour at home.
struct SideColours {
  std::int32_t fore = 0, back = 0xFFFFFF, border = 0;
};
// A text colour that reads on `back` (&HBBGGRR): black on a light colour, white on a dark one.
inline std::int32_t ReadableOn(std::int32_t back) {
  const int r = back & 0xFF, g = (back >> 8) & 0xFF, b = (back >> 16) & 0xFF;
  return 299 * r + 587 * g + 114 * b > 128000 ? 0x000000 : 0xFFFFFF;
}
// A team whose two colours are the same (colours never set) is shown in the text
// colour that reads on its background, so its labels are never blank boxes.
inline SideColours SideColoursOf(Program& p, int side) {
  const TeamRecord& t = TeamRecordOf(p, side);
  SideColours c = side == 1 ? SideColours{t.RoadForeColor, t.RoadBackColor, t.RoadForeColor}
                            : SideColours{t.HomeForeColor, t.HomeBackColor, ManagerRecordOf(p, side).ThirdColor};
  if (c.fore == c.back) c.fore = ReadableOn(c.back);
  return c;
}

// League rules the panels read.
inline const LeagueRulesRecord& Rules(Program& p) { return p.rules->LeagueRules; }
inline bool HideRealStats(Program& p) { return Rules(p).LeagueRuleOptions[rule_option::kHideRealStats] == 1; }
inline bool EstimatedPitchCountRule(Program& p) { return Rules(p).ShowPitcherEpc == 1; }
inline bool StealSuccessRule(Program& p) { return Rules(p).ShowBaseStealingSuccess == 1; }
inline bool PlayoffGame(Program& p) { return p.game->PlayoffGameFlag == "Y"; }

// A kind's two split lines summed (vs left at kind - 1, vs right at kind + 2).
inline StatLine SumLines(const StatBlock& block, int kind) {
  const StatLine& a = block[static_cast<std::size_t>(kind - 1)];
  const StatLine& b = block[static_cast<std::size_t>(kind + 2)];
  StatLine s;
  s.AtBats = static_cast<std::int16_t>(a.AtBats + b.AtBats);
  s.HomeRuns = static_cast<std::uint8_t>(a.HomeRuns + b.HomeRuns);
  s.Triples = static_cast<std::uint8_t>(a.Triples + b.Triples);
  s.Doubles = static_cast<std::uint8_t>(a.Doubles + b.Doubles);
  s.BaseHits = static_cast<std::int16_t>(a.BaseHits + b.BaseHits);
  s.BasesOnBalls = static_cast<std::int16_t>(a.BasesOnBalls + b.BasesOnBalls);
  s.Strikeouts = static_cast<std::int16_t>(a.Strikeouts + b.Strikeouts);
  s.RunsBattedIn = static_cast<std::int16_t>(a.RunsBattedIn + b.RunsBattedIn);
  s.HitByPitch = static_cast<std::uint8_t>(a.HitByPitch + b.HitByPitch);
  s.SacrificeHits = static_cast<std::uint8_t>(a.SacrificeHits + b.SacrificeHits);
  s.SacrificeFlies = static_cast<std::uint8_t>(a.SacrificeFlies + b.SacrificeFlies);
  return s;
}
inline StatLine SumPair(const std::array<StatLine, 2>& lines) {
  StatBlock block{};
  block[0] = lines[0];
  block[3] = lines[1];
  return SumLines(block, 1);
}

// Today's playoff line: the playoff record's two lines less their copy taken at the
// first pitch.
inline StatLine PlayoffLineToday(const std::array<StatLine, 2>& now, const std::array<StatLine, 2>& start) {
  return StatLineDifference(SumPair(now), SumPair(start));
}

// A label placed on the window (no container), created as `kind` the first time.
inline DisplayItem& WindowItem(GameScreenModel& m, const char* name, int index = 0, ItemKind kind = ItemKind::Text) {
  return m.Item(name, index, kind);
}

}  // namespace bb::screen

namespace bb::screen {

// A whole number 1..n from the presentation's own generator (n >= 1).
inline int ScreenRandomInt(GameScreenModel& m, int n) {
  double x = m.rng.Uniform() * static_cast<double>(n) + 1.0;
  int whole = static_cast<int>(x);
  return static_cast<double>(whole) > x ? whole - 1 : whole;
}

// A rate written as a batting average: "1.000" above 1 (from 1 when `fromOne`),
// otherwise ".000".
inline std::string AverageText(double v, bool fromOne = false) {
  if (v > 1 || (fromOne && v >= 1)) return "1.000";
  return FormatNumber(v, ".000");
}

}  // namespace bb::screen
