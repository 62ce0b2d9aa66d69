/*
 * Turns a report layout into cells in two steps. PlanColumns reads the layout's columns, turns
 * each category into a name and picks a rule for it once; DisplayPlayer then runs the chosen rules
 * for one player and writes their text into his grid row. Rules are plain function pointers that
 * get the player and the cell by reference, and a cell its rule does not write keeps the text it
 * came with. The two playoff layouts get plans without rules, and PlayoffColumns fills their row
 * instead.
 */
#include "reports/database/columns/column_catalogue.h"

#include <map>

#include "platform/bytes/bytes.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "reports/database/database_layouts.h"
#include "reports/database/player_ratings.h"
#include "store/team/player_nicknames.h"

namespace bb {
namespace {

void Count(long long v, std::string& cell) { cell = std::to_string(v); }

// "-", "+", "++" for a role rating of 0, 1, 2.
void RoleMarks(int v, std::string& cell) {
  static const char* kMarks[] = {"-", "+", "++"};
  cell = v >= 0 && v <= 2 ? kMarks[v] : "";
}

// A rating stored 100 above its value; below 100 it has none.
void Above100(int v, std::string& cell) {
  // 107 shows 7 and 100 shows 0, while 99 leaves the cell as it was passed in.
  if (v >= 100) Count(v - 100, cell);
}

void Durability(const PlayerCell& c, std::string& cell) {
  // The rating call has to come first, because Durability is read from the same in-memory player
  // it is given.
  player_database::RateDatabasePlayer(c.player, c.p.era->EraTable, player_database::kMainDatabaseRatings);
  Count(c.player.Durability, cell);
}

void BatterType(const PlayerCell& c, std::string& cell) {
  static const char* kPrefix[] = {"", "GB+/", "GB/", "Fly/", "Fly+/"};
  const int g = c.player.GroundBallTendency;
  // Tendencies run from 100 to 104 and index the prefixes, so 103 with batter type 1 gives
  // "Fly/Pull". 100, like a number out of range, adds no prefix.
  const std::string prefix = g >= 100 && g <= 104 ? kPrefix[g - 100] : "";
  const int t = c.player.BatterType;
  // A type other than 1 or 2 reads "Spray", an unset 0 included.
  cell = prefix + (t == 1 ? "Pull" : t == 2 ? "Dead" : "Spray");
}

void PitcherType(const PlayerCell& c, std::string& cell) {
  // The position in the array is the stored type less 100, so the order must stay: 100 is
  // "Standard", 104 "GB", 108 "Fly+++".
  static const char* kTypes[] = {"Standard", "GB+++", "GB++", "GB+", "GB", "Fly", "Fly+", "Fly++", "Fly+++"};
  const int t = c.player.PitcherType;
  cell = t >= 100 && t <= 108 ? kTypes[t - 100] : "";
}

void SpecialtyPitch(const PlayerCell& c, std::string& cell) {
  // This changes the player's in-memory record, not a copy: a stored 0 becomes 100 and so picks
  // the first pitch name.
  if (c.player.SpecialtyPitch < 100) c.player.SpecialtyPitch = 100;
  const auto& names = c.p.settings->tables.PitchTypeNames;
  const std::size_t pitch = static_cast<std::size_t>(c.player.SpecialtyPitch - 100);
  // A number past the last pitch name names no pitch.
  if (pitch >= names.size() || names[pitch].empty()) return;
  cell = names[pitch];
  // Only the first letter is raised; the rest stays as the table has it. The name is known not to
  // be empty here, so index 0 exists.
  cell[0] = UpperCase1252(cell.substr(0, 1))[0];
}

// Built on the first call and kept. The keys must match ColumnName's result exactly, so a new one
// has to be upper-case without blanks at its ends.
const std::map<std::string, CellRule>& RatingRules() {
  static const std::map<std::string, CellRule> kRules = {
      {"DURABILITY", Durability},
      {"BATTER TYPE", BatterType},
      {"SB JUMP", [](const PlayerCell& c, std::string& cell) { Above100(c.player.StealJumpRating, cell); }},
      {"BUNT RATING - HIT", [](const PlayerCell& c, std::string& cell) { Above100(c.player.BuntHitRating, cell); }},
      {"BUNT RATING - SAC", [](const PlayerCell& c, std::string& cell) { Above100(c.player.BuntSacRating, cell); }},
      {"HIT AND RUN", [](const PlayerCell& c, std::string& cell) { Count(c.player.HitAndRunRating, cell); }},
      {"POWER VS LEFTY", [](const PlayerCell& c, std::string& cell) { Count(c.player.PowerRating[0], cell); }},
      {"POWER VS RIGHTY", [](const PlayerCell& c, std::string& cell) { Count(c.player.PowerRating[1], cell); }},
      {"BASE RUNNING", [](const PlayerCell& c, std::string& cell) { Count(c.player.BaseRunningRating, cell); }},
      {"PITCHER TYPE", PitcherType},
      {"SPECIALTY PITCH", SpecialtyPitch},
      {"FASTBALL SPEED", [](const PlayerCell& c, std::string& cell) { Count(c.player.FastballSpeed, cell); }},
      {"HOLD RUNNERS RATE", [](const PlayerCell& c, std::string& cell) { Count(c.player.HoldRunnersRating, cell); }},
      {"CLUTCH PITCHING", [](const PlayerCell& c, std::string& cell) { Count(c.player.ClutchPitchingRating, cell); }},
      {"STARTER RATING", [](const PlayerCell& c, std::string& cell) { RoleMarks(c.player.StarterRating, cell); }},
      {"RELIEF RATING", [](const PlayerCell& c, std::string& cell) { RoleMarks(c.player.ReliefRating, cell); }},
      {"CLOSER RATING", [](const PlayerCell& c, std::string& cell) { RoleMarks(c.player.CloserRating, cell); }},
      {"PASSED BALL RATE", [](const PlayerCell& c, std::string& cell) { Count(c.player.PassedBallRate, cell); }},
  };
  return kRules;
}

bool EndsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  // The size test must come first, since the unsigned subtraction would wrap for a name shorter
  // than the tail.
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
bool StartsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

// The home and road routine takes names ending in "ROAD", or in "HOME" unless they
// are the steals of home.
bool HomeRoadName(const std::string& n) {
  // "HITS AT HOME" passes, but "STEALS OF HOME" must not: this test runs first in RuleOf and would
  // keep it from its rule by name.
  return EndsWith(n, "ROAD") || (EndsWith(n, "HOME") && !StartsWith(n, "STEALS") && n != "CAUGHT STEALING HOME");
}

// The routing order: the home and road routine, the real-versus-replay routine, the
// rules by name, then the range and fielding-total routines.
NamedRule RuleOf(const std::string& n) {
  if (HomeRoadName(n)) return {DisplayPlayerDataHomeRoad, 0};
  if (StartsWith(n, "REAL") || StartsWith(n, "REPLAY")) return {RealVsReplayDisplays, 0};
  if (CellRule r = RatingColumnRule(n)) return {r, 0};
  if (NamedRule r = StatisticColumnRule(n); r.fn != nullptr) return r;
  if (StartsWith(n, "RANGE")) return {DisplayRange, 0};
  if (EndsWith(n, "/TOTAL")) return {DisplayFieldingTotals, 0};
  return {};
}

}  // namespace

CellRule RatingColumnRule(const std::string& name) {
  const auto& rules = RatingRules();
  const auto it = rules.find(name);
  return it != rules.end() ? it->second : nullptr;
}

std::string ColumnName(const Program& p, int category) {
  const auto& names = p.settings->tables.StatCategoryNames;
  // A category outside the table yields an empty name, which none of the rating rules carries.
  if (category < 0 || static_cast<std::size_t>(category) >= names.size()) return {};
  return UpperCase1252(Trim(names[static_cast<std::size_t>(category)]));
}

std::vector<ColumnPlan> PlanColumns(const Program& p, int layout) {
  std::vector<ColumnPlan> plan;
  const std::string layoutName = DatabaseLayoutName(p, layout);
  const bool playoff = layoutName == "Playoff Batting" || layoutName == "Playoff Pitching";
  for (int column = 1; column <= 30; ++column) {
    const int category = ReportColumnLayout(p.settings->record, layout, column);
    // A skipped column leaves no gap: categories 5, 0, 7 give two plans, and the 7 lands right
    // after the 5.
    if (category <= 0 || category > 800) continue;
    ColumnPlan c;
    c.category = category;
    c.name = ColumnName(p, category);
    if (!playoff) {
      const NamedRule r = RuleOf(c.name);
      c.rule = r.fn;
      c.arg = r.arg;
    }
    plan.push_back(std::move(c));
  }
  return plan;
}

void DisplayPlayer(const std::vector<ColumnPlan>& plan, PlayerCell base, std::vector<std::string>& row, int first,
                   int playoffLayout) {
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const ColumnPlan& c = plan[i];
    if (c.rule == nullptr) continue;
    const std::size_t at = static_cast<std::size_t>(first) + i;
    if (at >= row.size()) break;
    // The initialisers go by position and must follow the member order of PlayerCell. The name is
    // held by reference to the plan's string, so the plan must outlive the call.
    const PlayerCell cell{base.p,        base.player, base.extra,         base.playoff,  base.record, base.statSet,
                          c.category,    c.name,      c.arg,              static_cast<int>(at), base.headings,
                          base.fill};
    c.rule(cell, row[at]);
  }
  if (playoffLayout != 0) PlayoffColumns(plan, base, row, first, playoffLayout);
}

}  // namespace bb
