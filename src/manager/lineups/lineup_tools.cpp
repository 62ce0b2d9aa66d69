#include "manager/lineups/lineup_tools.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/team_lookups.h"
#include "engine/stats/rate_text.h"
#include "program/era_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/gameday/game_day_inputs.h"
#include "store/league/league_rules.h"
#include "store/records/manager_record.h"
#include "store/records/team_record.h"

namespace bb::lineup {

int ReplayAtBats(const PlayerRecord& r) {
  return BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats + BlockLine(r.SplitBattingLines, 2, kReplayKind).AtBats;
}

int MostPlayedPosition(const PlayerRecord& r, int none) {
  int best = none, most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    int games = RealGames(r, pos);
    if (games > most) {
      most = games;
      best = pos;
    }
  }
  return best;
}

int SeasonGames(Program& p, const PlayerRecord& r) {
  return SeasonGamesOrStandard(p.era->EraTable, r.StatLeague, r.StatYear);
}

double SeasonScale(Program& p, const PlayerRecord& r) { return SeasonGames(p, r) / 162.0; }

bool InGame(Program& p) { return p.session.GameInProgress == "Y"; }
bool Underway(Program& p) { return p.session.GameUnderway == "Y"; }
bool SettingUp(Program& p) { return InGame(p) && !Underway(p); }
bool PlayoffGame(Program& p) { return p.game->PlayoffGameFlag == "Y"; }

int TeamOf(Program& p, int side) { return SideTeamNumber(p, side); }

TeamRoster TeamRosterOf(Program& p, int side) {
  TeamRoster t;
  if (side < 1 || side > 2 || p.working->SlotTeamNumber[static_cast<std::size_t>(side)] == 0) return t;
  const SideTeamPlaces& places = TeamPlacesOfSide(p, side);
  t.first = places.Place.data();
  t.count = places.Count;
  return t;
}

int OpposingHand(Program& p, int side) {
  const GameState& g = *p.game;
  int other = OtherSide(side);
  int starter = g.PlayerAtPosition[other][1];
  if (starter <= 0) return 2;
  return SidePlayer(p, other, starter).Throws == 'L' ? 1 : 2;
}

int TeamGamesPlayed(Program& p, int side) {
  const TeamRecord& t = SideTeam(p, side);
  return t.ReplayWins + t.ReplayLosses;
}

bool OutfieldRule(Program& p) {
  return p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kOutfieldersOutOfPosition] == 1;
}

const ManagerRecord& TeamManager(Program& p, int side) {
  static const ManagerRecord kNone{};
  const auto& table = p.directory->ManagerTable;
  int team = TeamOf(p, side);
  if (team < 1 || team >= static_cast<int>(table.size())) return kNone;
  return table[static_cast<std::size_t>(team)];
}

const ManagerLineupRecord& TeamPlan(Program& p, int side) {
  static const ManagerLineupRecord kNone{};
  const auto& table = p.directory->ManagerPlanTable;
  int team = TeamOf(p, side);
  if (team < 1 || team >= static_cast<int>(table.size())) return kNone;
  return table[static_cast<std::size_t>(team)];
}

bool ComputerSide(Program& p, int side) { return p.game->SideManagerKind[side] == "C"; }

bool DhOn(const GameState& g) { return g.DhInUse == "Y"; }

bool TeamLeagueUsesDh(Program& p, int team) {
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  bool first = (team >= 1 && team <= 40) || (team >= 201 && team <= 220);
  bool second = (team >= 41 && team <= 80) || (team >= 221 && team <= 240);
  return (first && rules.UseDhLeague1 == 1) || (second && rules.UseDhLeague2 == 1);
}

// A rate or runs-created text read back as ParseStatText reads it. The usual text is
// blanks, digits with at most one point, and blanks; its value is its digits over a
// power of ten, and both are exact doubles below 2^53, so their quotient is the
// correctly rounded decimal that the full reader returns. Anything else goes to it.
double StatFigure(const std::string& text) {
  static constexpr double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  std::int64_t digits = 0;
  int count = 0, decimals = 0;
  bool point = false;
  for (; i < n && text[i] != ' '; ++i) {
    const char ch = text[i];
    if (ch == '.' && !point) {
      point = true;
    } else if (ch >= '0' && ch <= '9' && count < 15) {
      digits = digits * 10 + (ch - '0');
      ++count;
      decimals += point ? 1 : 0;
    } else {
      return ParseStatText(text);
    }
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n || count == 0) return ParseStatText(text);
  return static_cast<double>(digits) / kTens[decimals];
}

}  // namespace bb::lineup
