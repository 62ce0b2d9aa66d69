#include "manager/lineups/lineup_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/team_lookups.h"
#include "engine/stats/batter_rates.h"
#include "engine/stats/rate_text.h"
#include "program/era_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/gameday/game_day_inputs.h"
#include "store/league/league_rules.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"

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

std::size_t NextOpposingPitcherEntry(const ManagerLineupRecord& plan, int id, std::size_t from) {
  const auto& ids = plan.OpposingPitcherIds;
  const std::size_t n = ids.size();
  if (id < INT16_MIN || id > INT16_MAX) return n;  // no entry can name him
  const auto key = static_cast<std::int16_t>(id);
  std::size_t k = from;
  for (; k < n; ++k)
    if (ids[k] == key) return k;
  return n;
}

namespace {

// What StatFigure reads back from an average's text: the rate rounded to whole
// thousandths as the text rounds it (half away from zero, with the same nudge),
// and 1 at most. The text's digits over a thousand and the thousandths over a
// thousand are the same correctly rounded quotient.
double AverageFigure(double num, double den) {
  const double value = den > 0 ? num / den : 0.0;
  if (!(value > 0)) return 0;
  const double product = value * 1000.0;
  if (!(product < 1e12)) return StatFigure(FormatRateText(value, RateKind::Average));
  const auto thousandths = static_cast<long long>(std::floor(product + 0.5 + 1e-12 * std::max(1.0, product)));
  if (thousandths <= 0) return 0;
  return thousandths < 1000 ? static_cast<double>(thousandths) / 1000.0 : 1.0;
}

double OnBaseFigure(const StatLine& s) {
  return AverageFigure(s.BasesOnBalls + s.HitByPitch + s.BaseHits,
                       s.HitByPitch + s.AtBats + s.BasesOnBalls + s.SacrificeFlies);
}

// What StatFigure reads back from a runs-created text: below 100 the value in whole
// tenths over ten; a negative value has no text and reads as 0; the rest through the text.
double RunsCreatedFigure(double x) {
  if (!(x >= 0)) return 0;
  if (!(x > 0 && x < 100)) {
    std::string text;
    FormatRunsCreatedText(x, text);
    return StatFigure(text);
  }
  const double product = x * 10.0;
  const auto tenths = static_cast<long long>(std::floor(product + 0.5 + 1e-12 * std::max(1.0, product)));
  return static_cast<double>(tenths) / 10.0;
}


}  // namespace

RealSplitFigures RealSplitFiguresOf(Program& p, int slot, int r, int hand) {
  RealSplitFigures out;
  if (slot < 1 || slot > kSlotCount || r < 1 || r > kRosterPlaces) return out;
  const auto s = static_cast<std::size_t>(slot);
  const auto ri = static_cast<std::size_t>(r);
  const PlayerRecord& pl = p.working->PlayerTable[s][ri];
  PlayerExtraRecord& extra = p.working->PlayerExtraTable[s][ri];
  RepairDayLines(extra);

  // The season's totals: the combined line's counts, the split lines' sacrifices
  // and hit batsmen.
  const StatLine kind = CombinedLine(pl.SplitBattingLines, kRealKind);
  const StatLine& c = pl.CombinedBattingLine;
  double atBats = c.AtBats;
  const double hits = c.BaseHits, walks = c.BasesOnBalls, hitByPitch = kind.HitByPitch;
  const double sacrificeHits = kind.SacrificeHits, sacrificeFlies = kind.SacrificeFlies;
  const double plateAppearances = atBats + hitByPitch + walks + sacrificeHits + sacrificeFlies;
  const double onBase = hits + walks + hitByPitch;
  if (atBats < 1) atBats = 1;

  const auto wanted = [hand](int split) { return (hand != 1 && hand != 2) || split == hand || split == 3; };
  for (int split = 1; split <= 2; ++split) {
    if (!wanted(split)) continue;
    const StatLine& line = BlockLine(pl.SplitBattingLines, split, kRealKind);
    out.avg[static_cast<std::size_t>(split)] = AverageFigure(line.BaseHits, line.AtBats);
    out.obp[static_cast<std::size_t>(split)] = OnBaseFigure(line);
  }
  out.avg[3] = AverageFigure(hits, atBats);
  const double chances = plateAppearances - sacrificeHits;
  out.obp[3] = AverageFigure(chances < 1 ? 0 : onBase, chances);

  // Runs created (for the two game slots only): each split takes its share of the
  // season's running and double plays.
  for (int split = 1; split <= 3 && (slot == 1 || slot == 2); ++split) {
    if (!wanted(split)) continue;
    const double vsLeftShare = BlockLine(pl.SplitBattingLines, 1, kRealKind).AtBats / atBats;
    const BattingExtraLine& running = pl.BattingExtrasByKind[kRealKind - 1];
    const double share = split == 1 ? vsLeftShare : split == 2 ? 1 - vsLeftShare : 1;
    const StatLine line = split == 3 ? kind : BlockLine(pl.SplitBattingLines, split, kRealKind);
    const RunsCreatedCounts counts = RunsCreatedCountsOf(line, running.StolenBases * share,
                                                         running.CaughtStealing * share,
                                                         running.GroundedIntoDoublePlays * share);
    out.rc[static_cast<std::size_t>(split)] = RunsCreatedFigure(RunsCreatedPerGame(counts));
  }

  RepairNightLine(extra.DayNightBattingLines[1]);
  return out;
}

}  // namespace bb::lineup
