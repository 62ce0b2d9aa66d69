/*
 * Builds the roster table for one tab of the roster screen, decides the short status mark beside a
 * player, and measures playing time against the league's usage limits. BuildRosterGrid settles the
 * team, playoff state, recent dates, columns and penalty thresholds first, since the rows and
 * their marks read them; it then filters the roster places, fills the rows and applies the
 * remembered sort. Views are recognised by the exact text of the tab caption, so changing a
 * caption changes its columns, filters and marks. The build is not a pure read: it also writes to
 * the working set, the calendar, the game state, the settings and the screen state held by the
 * caller.
 */
#include "roster/roster_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/picker/usage_penalties.h"
#include "engine/session/game_state.h"
#include "engine/stats/batter_rates.h"
#include "platform/grid/number_text.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/roster_screen_state.h"
#include "roster/roster_views.h"
#include "roster/usage.h"
#include "store/gameday/fielding_positions.h"
#include "store/gameday/pitcher_rest.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
// Rounds down rather than toward zero: -55.5 becomes -56, where a plain cast would give -55. For
// amounts of zero or more the two agree.
int IntOf(double v) { return static_cast<int>(std::floor(v)); }

// Decides the pitching filter on rows and keeps the rest and weakness marks out of these views.
// The career captions and "Status" are deliberately matched by neither this test nor the batting
// one, so their rows pass both filters.
bool IsPitchingView(const std::string& c) {
  return c == "Pitchers" || c == "Pitch L/R" || c == "Pitch Real/Rep" || c == "Usage Pitching";
}
bool IsBattingView(const std::string& c) {
  return c == "Batters" || c == "Bat L/R" || c == "Batting Real/Rep" || c == "Usage Batting";
}
bool HidesRealStats(const Program& p) {
  return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1;
}

// `position` goes straight into the index with no range check, so callers must pass a fielding
// position, 1 to 9 in this code.
int RealGamesAt(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition;
}

// PrimaryPosition can return 10 or 11 as well as 1 to 9, so those numbers are looked up here too.
// A number the table does not cover gives empty text, not an error.
std::string Abbreviation(const Program& p, int position) {
  const auto& t = p.settings->tables.PositionAbbreviations;
  if (position < 0 || position >= static_cast<int>(t.size())) return {};
  return t[static_cast<std::size_t>(position)];
}

// The columns of "Batters": heading and width (twips before the font scaling).
struct Column {
  const char* heading;
  int width;
};
// The place in this array is the grid column, so its 27 entries must stay in step with the column
// count in BuildRosterGrid and the cell numbers in FillBattersRow. Columns 19 to 26 are positions
// 2 to 9 in order.
constexpr Column kBattersColumns[] = {
    {"", 0},       {"", 650},     {"Batters", 1450}, {"", 300},     {"B", 190},    {"   G", 360}, {" PA", 360},
    {" AB", 360},  {"  H", 360},  {"HR", 320},       {"Rbi", 355},  {"SB", 320},   {"  Avg", 450}, {"  Ob", 450},
    {" Slug", 490}, {" OPS", 490}, {"RC27", 500},    {"Br", 250},   {"Bt", 250},   {" C", 220},  {"1B", 285},
    {"2B", 285},   {"3B", 285},   {"SS", 285},       {"LF", 285},   {"CF", 285},   {"RF", 285},
};

// Text with no leading number gives 0, so a blank rate is shown as a zero value through the mask
// instead of failing.
double TextValue(const std::string& s) { return std::atof(Trim(s).c_str()); }

// One range cell of "Batters" (positions 2..9).
std::string RangeCell(Program& p, int slot, int index, int position) {
  const WorkingSet& w = *p.working;
  // The two range tables are indexed differently: FieldingRange starts at position - 1,
  // PositionRange takes the position itself.
  const PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  double value = r.FieldingRange[static_cast<std::size_t>(position - 1)];
  // Under this league rule the outfield cells come from PositionRange, but only for a player with
  // at least one real game somewhere in the outfield. One game at position 7 is therefore enough
  // to switch the cells for 8 and 9 too.
  if (position >= 7 && p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kOutfieldersOutOfPosition] == 1 &&
      RealGamesAt(r, 7) + RealGamesAt(r, 8) + RealGamesAt(r, 9) >= 1) {
    value = w.PositionRange[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)]
                           [static_cast<std::size_t>(position)];
  }
  const bool hurt = p.session.GameInProgress == "Y" &&
                    p.game->PlayingHurt[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)] == 1;
  // The cut for playing hurt is applied before truncating, so a 5 becomes 3.75 and shows 3, while
  // a 1 becomes 0.75 and leaves the cell blank.
  const int whole = static_cast<int>(value * (hurt ? 0.75 : 1));
  if (whole <= 0) return {};
  // With real statistics hidden the cell still tells that the player has a rating there, but not
  // how good it is. The test must follow the blank case, or an X would appear at positions without
  // a rating.
  if (HidesRealStats(p)) return " X";
  return whole >= 10 ? "10" : BareText(whole);
}

// Writes columns 3 to 26 of one "Batters" row; columns 0 to 2 are filled by BuildRosterGrid for
// every view. Counts come from the player's record, while the averages are parsed back from the
// texts CalcBatterRateStats returns.
void FillBattersRow(Program& p, int slot, int index, int statSet, TextGrid& g, int row) {
  PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  RateStatContext ctx;
  ctx.RosterGridShowing = true;
  const BatterRateTexts rates = CalcBatterRateStats(p, slot, index, statSet, ctx);
  // Anything but set 2 reads the real lines. Kinds count from 1, hence the kind - 1 when the
  // extras are indexed.
  const int kind = statSet == 2 ? kReplayKind : kRealKind;
  const StatLine both = CombinedLine(r.SplitBattingLines, kind);
  const BattingExtraLine& extra = r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)];
  int pa = PlateAppearances(both);
  // Reaching on interference is kept as a single number beside the split lines, so it is added by
  // hand, and only for the replay statistics.
  if (statSet == 2) pa += r.ReachedOnInterference;
  g.Cell(row, 3) = PrimaryPositionText(p, r, 2, true);
  g.Cell(row, 4) = std::string(1, r.Bats);
  g.Cell(row, 5) = BareText(extra.GamesPlayed);
  g.Cell(row, 6) = BareText(pa);
  g.Cell(row, 7) = BareText(both.AtBats);
  g.Cell(row, 8) = BareText(both.BaseHits);
  g.Cell(row, 9) = BareText(both.HomeRuns);
  g.Cell(row, 10) = BareText(both.RunsBattedIn);
  g.Cell(row, 11) = BareText(extra.StolenBases);
  const double ob = TextValue(rates.SplitObpText[3]);
  const double slg = TextValue(rates.SplitSlgText[3]);
  g.Cell(row, 12) = MaskText(TextValue(rates.SplitAvgText[3]), "#.000");
  g.Cell(row, 13) = MaskText(ob, "#.000");
  g.Cell(row, 14) = MaskText(slg, "###.000");
  // The sum of the two parsed values, so it carries whatever rounding the on-base and slugging
  // texts already have.
  g.Cell(row, 15) = MaskText(ob + slg, "#.000");
  g.Cell(row, 16) = MaskText(TextValue(rates.SplitRcText[3]), "##0.0");
  if (!HidesRealStats(p)) {
    g.Cell(row, 17) = BareText(r.BaseRunningRating);
    // The stored bunt rating lies 100 above the number shown: 104 appears as 4.
    g.Cell(row, 18) = BareText(static_cast<int>(r.BuntSacRating) - 100);
  }
  for (int position = 2; position <= 9; ++position) g.Cell(row, 17 + position) = RangeCell(p, slot, index, position);
}

// The date one day before, with months of 28, 31 and 30 days (all others 30).
void StepBack(int& month, int& day) {
  if (day > 1) {
    --day;
    return;
  }
  // Reached only on the first of a month. March 1 becomes February 28 in every year, as no year is
  // known here, and January 1 wraps to December 31.
  month = month - 1;
  if (month < 1) month = 12;
  const int m = month;
  day = m == 2 ? 28 : (m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10 || m == 12) ? 31 : 30;
}

// Adds both playoff split lines in a copy, leaving the record untouched. The basis must be the one
// used for the real and replay figures, or the comparison would mix plate appearances with
// at-bats.
double PlayoffBattingUsage(const PlayoffStatsRecord& po, int basis) {
  StatLine both = po.PlayoffBattingLines[0];
  AddStatLine(both, po.PlayoffBattingLines[1]);
  return basis == 1 ? PlateAppearances(both) : both.AtBats;
}

// The allowance of both rules: the threshold in force, and the regular season's
// for the carry-over into the playoffs.
UsageAllowance Allowance(Program& p, double real, double replay, double used, int t, int regular, int inPlayoffs,
                         double scale, int exemption) {
  UsageAllowance a;
  a.real = real;
  a.used = used;
  // -1 is FirstPenaltyPercent's answer for a table without penalties. Only `real` and `used` are
  // filled then, so a caller checks the threshold before relying on the verdict.
  if (t == -1) return a;
  double carry = 0;
  if (p.rules->LeagueRules.LeagueRuleOptions[rule_option::kCarryOverUsageToPlayoffs] == 1 && inPlayoffs == 1 &&
      regular != -1) {
    carry = IntOf(replay - real * 0.01 * (regular + 1));
  }
  // The limit reaches one percent past the threshold, rounded down. With a threshold of 100 and
  // 550 real at-bats, 101 percent is 555.5, so 555 is allowed before any carry-over and the 556th
  // is over.
  a.allowed = IntOf((t + 1) * 0.01 * scale * real) + carry;
  a.over = used > a.allowed;
  // An exemption of 0 switches this off. It does not clear `over`; whoever shows a warning has to
  // test both.
  a.exempt = exemption > 0 && real >= exemption;
  return a;
}

}  // namespace

// The array holds two tables of 301 levels end to end, one level for each percent from 0 to 300:
// the regular season first, the playoffs from element 301. The result is the percent, not the
// element, so a first playoff penalty at element 411 returns 110. With no penalty at all it
// returns -1.
int FirstPenaltyPercent(const std::array<std::uint8_t, 602>& levels, bool playoffs) {
  const int base = playoffs ? 301 : 0;
  for (int p = 0; p <= 300; ++p)
    if (levels[static_cast<std::size_t>(base + p)] != 0) return p;
  return -1;
}

// Picks the position with the most real games, searching from `from` to 9; starting at 2 leaves
// pitching out of the count. The strict comparison gives a tie to the lower number, so 40 games at
// both 3 and 7 yields 3. A player with no games there stays at 10.
int PrimaryPosition(const PlayerRecord& r, int from, bool pitcherRules) {
  int position = 10, best = 0;
  for (int pos = from; pos <= 9; ++pos) {
    if (RealGamesAt(r, pos) > best) {
      best = RealGamesAt(r, pos);
      position = pos;
    }
  }
  if (pitcherRules) {
    // This adjustment comes before the pitcher test, which accepts both 10 and 11. A 1965 player
    // without fielding games goes from 10 to 11, and then to 1 if he pitched.
    if (position == 10 && r.StatYear < 1973) position = 11;
    if (position > 9 && r.PitchingTotals[0].GamesPitched > 0) position = 1;
  }
  return position;
}

std::string PrimaryPositionText(const Program& p, const PlayerRecord& r, int from, bool pitcherRules) {
  const int position = PrimaryPosition(r, from, pitcherRules);
  // Needs position 10, which PrimaryPosition leaves under the pitcher rules only for a season from
  // 1973 on and a player who did not pitch. Ten steals are not enough; the eleventh gives the
  // mark.
  if (pitcherRules && r.CombinedBattingLine.AtBats == 0 && position == 10 && r.BattingExtrasByKind[0].StolenBases > 10)
    return "PR";
  return Abbreviation(p, position);
}

// Measures a batter's use against his real season. In the playoffs `used` counts playoff play
// alone, while the regular replay total is still passed on for the carry-over.
UsageAllowance BattingUsageAllowance(Program& p, int slot, int index, const UsageThresholds& t, int inPlayoffs) {
  const WorkingSet& w = *p.working;
  const PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  // Any setting other than 1 is treated as at-bats, so an unexpected value cannot reach the usage
  // functions.
  const int basis = rules.BattingUsageBasis == 1 ? 1 : 0;
  const double real = CombinedBattingUsage(r.SplitBattingLines, kRealKind, basis);
  const double replay = CombinedBattingUsage(r.SplitBattingLines, kReplayKind, basis);
  const double used =
      inPlayoffs == 1
          ? PlayoffBattingUsage(w.PlayerPlayoffTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)],
                                basis)
          : replay;
  // The team's share of its real season it plays in the league (the game's own
  // measure uses the same 1).
  const double scale = 1;
  return Allowance(p, real, replay, used, t.batting, t.regularBatting, inPlayoffs, scale, rules.UsageExemptAtBats);
}

// The pitching counterpart of BattingUsageAllowance, working on whole innings or batters faced.
// PitchingTotals holds the real season at 0 and the replay season at 1; StatusMarkOf reads the
// current game at 2.
UsageAllowance PitchingUsageAllowance(Program& p, int slot, int index, const UsageThresholds& t, int inPlayoffs) {
  const WorkingSet& w = *p.working;
  const PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  const bool byBatters = rules.PitchingUsageBasis == 1;
  auto usage = [&](const PitchingTotalsLine& l) {
    // Part innings are dropped from the real and the used side alike: 200 outs count as 66
    // innings.
    return byBatters ? static_cast<double>(l.BattersFaced) : static_cast<double>(IntOf(l.OutsPitched / 3.0));
  };
  const double real = usage(r.PitchingTotals[0]);
  const double replay = usage(r.PitchingTotals[1]);
  const double used =
      inPlayoffs == 1
          ? usage(w.PlayerPlayoffTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)].PlayoffPitchingTotals)
          : replay;
  UsageAllowance a;
  a.real = real;
  a.used = used;
  if (t.pitching == -1) return a;
  double carry = 0;
  if (rules.LeagueRuleOptions[rule_option::kCarryOverUsageToPlayoffs] == 1 && inPlayoffs == 1 &&
      t.regularPitching != -1) {
    carry = IntOf(replay - real * 0.01 * (t.regularPitching + 1));
  }
  // Same rule as for batters: threshold 109 with 205 real innings gives 110 percent, 225.5, so 225
  // innings are allowed before any carry-over.
  a.allowed = IntOf((t.pitching + 1) * 0.01 * real) + carry;
  a.over = used > a.allowed;
  a.exempt = rules.UsageExemptInnings > 0 && real >= rules.UsageExemptInnings;
  return a;
}

// Builds the mark by letting later conditions overwrite earlier ones, so the order of the blocks
// is the order of precedence. The legend pointers may be null; they are only ever set to true,
// which lets one flag gather the result over all rows.
std::string StatusMarkOf(Program& p, int slot, int index, const std::string& caption, const UsageThresholds& t,
                         int inPlayoffs, bool* restLegend, bool* catcherLegend) {
  WorkingSet& w = *p.working;
  const auto si = static_cast<std::size_t>(slot);
  const auto ii = static_cast<std::size_t>(index);
  const PlayerRecord& r = w.PlayerTable[si][ii];
  const GameState& g = *p.game;
  const bool inGame = p.session.GameInProgress == "Y";
  // In an exhibition every player counts as active: for this build only.
  const bool inactive = r.ActiveFlag == 1 && !(inGame && p.session.GameKind == "E");
  std::string mark;
  const bool out = w.PlayerOutByDate[si][ii] == 1;
  if (out && inactive) mark = "IA N/A";
  else if (out) mark = "N/A";
  else if (inactive) mark = "IA";

  const int month = p.calendar->DisplayMonth, day = p.calendar->DisplayDay;
  // Only 2 to 12 is read as a month here; values above 98 in the same field are rest signals
  // handled further down. The date replaces an inactive or unavailable mark.
  if (r.InjuredUntilMonth >= 2 && r.InjuredUntilMonth <= 12) {
    const bool suspended = false;  // the suspension flag of the extra record is not kept yet
    mark = std::string(suspended ? "s" : "Inj") + "-" + BareText(r.InjuredUntilMonth) + "/" + BareText(r.InjuredUntilDay);
    // The question mark means the return date lies before the displayed day. With the display at
    // 6/12, a return on 6/10 reads "Inj-6/10?", while one on 6/12 has no question mark.
    if (r.InjuredUntilMonth < month || (r.InjuredUntilMonth == month && r.InjuredUntilDay < day)) mark += "?";
  }
  if (inGame && (slot == 1 || slot == 2)) {
    const PitchingTotalsLine& game = r.PitchingTotals[2];
    // Any one trace of taking part in this game is enough: a lineup code, an appearance as
    // pitcher, or a game at position 1.
    if (g.LineupSpotCode[si][ii] > 0 || game.GamesPitched != 0 ||
        r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, 1))].GamesAtPosition != 0) {
      mark = "Used";
    }
    bool inLineup = false;
    for (int k = 1; k <= 10; ++k) {
      if (g.PlayerAtPosition[si][static_cast<std::size_t>(k)] == index) inLineup = true;
      if (g.BattingOrder[si][static_cast<std::size_t>(k)] == index) inLineup = true;
    }
    // Comes after "Used" on purpose, because a player still in the game normally meets both
    // conditions and should read "Lineup".
    if (inLineup) mark = "Lineup";
  }
  if (!IsPitchingView(caption)) {
    if (r.InjuredUntilMonth > 98) {
      // 99 to 101 gives the milder "Rest?" and anything higher "Rest!". Either replaces even
      // "Lineup", and "Weak!" in turn replaces them.
      mark = r.InjuredUntilMonth > 101 ? "Rest!" : "Rest?";
      if (restLegend) *restLegend = true;
    }
    if (inGame && (slot == 1 || slot == 2) && g.PlayingHurt[si][ii] == 1) mark = "Weak!";
    if (w.NeedsRest[si][ii] == 1) {
      // Appended, not assigned, so an injury mark stays readable, as in "Inj-6/10 c!". Alone it
      // still makes the mark non-empty, which keeps the usage check below from running.
      mark += " c!";
      if (catcherLegend) *catcherLegend = true;
    }
  }
  // Usage has the lowest precedence and is worked out only for a player with no other mark, in the
  // four views named here. Elsewhere `ruled` stays false and the mark stays empty.
  if (mark.empty()) {
    UsageAllowance a;
    bool ruled = false;
    if (caption == "Batters" || caption == "Bat L/R") {
      a = BattingUsageAllowance(p, slot, index, t, inPlayoffs);
      ruled = t.batting != -1;
    } else if (caption == "Pitchers" || caption == "Pitch L/R") {
      a = PitchingUsageAllowance(p, slot, index, t, inPlayoffs);
      ruled = t.pitching != -1;
    }
    if (ruled && a.over && !a.exempt) mark = "Usage!";
  }
  return mark;
}

// Fills a result in stages so the caller can tell how far it got: `built` stays false when the
// screen is loading or slot and team do not fit, and `gridShown` stays false for a tab without a
// grid.
RosterGridResult BuildRosterGrid(Program& p, RosterScreenState& s, const RosterGridInputs& in) {
  RosterGridResult out;
  if (s.RosterScreenLoading == 1) return out;
  WorkingSet& w = *p.working;
  const int slot = w.TeamSlot;
  if (slot != 1 && slot != 2) return out;
  // During a game the slot decides the team, so the current team is overwritten first. Outside a
  // game a team that does not match the slot ends the build, since the slot then holds another
  // club's players.
  if (p.session.GameInProgress == "Y") w.CurrentTeam = w.SlotTeamNumber[static_cast<std::size_t>(slot)];
  const int team = w.CurrentTeam;
  if (team == 0 || team != w.SlotTeamNumber[static_cast<std::size_t>(slot)]) return out;
  out.built = true;
  const int tab = in.tabIndex;
  if (tab > 10 && tab != 14 && tab != 15) return out;
  out.gridShown = true;
  const std::string caption = Trim(in.tabCaption);
  const bool inGame = p.session.GameInProgress == "Y";
  const CalendarState& c = *p.calendar;
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  const auto si = static_cast<std::size_t>(slot);

  // Playoffs: the flag the played games gave, raised for a team in a series.
  out.InPlayoffs = c.InPlayoffs;
  for (int rec = 1; rec <= 4; ++rec)
    for (int k = 1; k <= 15; ++k) {
      const PlayoffStateRecord& po = c.PlayoffTable[static_cast<std::size_t>(rec)];
      if (po.SeriesHomeTeam[static_cast<std::size_t>(k)] == team || po.SeriesOtherTeam[static_cast<std::size_t>(k)] == team)
        out.InPlayoffs = 1;
    }
  const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
  int season = t.ReplayWins + t.ReplayLosses;
  // Element 0 of the schedule is not used, and the count is cut to the table's last element so a
  // larger stored count cannot read past the end.
  const int scheduled = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  for (int g = 1; g <= scheduled; ++g) {
    const ScheduleGameRecord& r = c.ScheduleTable[static_cast<std::size_t>(g)];
    if ((r.ScheduledGameStatus == 'U' || r.ScheduledGameStatus == 'N') &&
        (r.GameTeamNumbers[1] == team || r.GameTeamNumbers[2] == team))
      ++season;
  }
  // Games played plus games still open: 60 wins, 40 losses and 62 open games make 162. A team with
  // neither gets 1, so the length is never zero.
  out.TeamSeasonGames = season == 0 ? 1 : season;

  for (int place = 1; place <= kRosterPlaces; ++place) RateFieldingPositions(p, slot, place);

  // Recent dates, pitch counts and pitcher rest are worked out only between games; during a game
  // the result keeps its initial dates and counts.
  if (!inGame) {
    bool playedToday = false;
    const int results = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1);
    for (int g = 1; g <= results; ++g) {
      const GameResultRecord& r = c.GameResultTable[static_cast<std::size_t>(g)];
      if (r.ScheduledMonth == c.DisplayMonth && r.ScheduledDay == c.DisplayDay &&
          (r.GameTeamNumbers[1] == team || r.GameTeamNumbers[2] == team))
        playedToday = true;
    }
    if (c.DisplayMonth == 0 || c.DisplayDay == 0) {
      // An unset date becomes April 1 in the shared calendar, not just here. `c` refers to that
      // same calendar, so the lines below read the new date.
      p.calendar->DisplayMonth = 4;
      p.calendar->DisplayDay = 1;
    }
    int month = c.DisplayMonth, day = c.DisplayDay;
    for (int i = 1; i <= 4; ++i) {
      // Without a game today the four dates start yesterday. With the display at 5/2 they are 5/1,
      // 4/30, 4/29 and 4/28; if the team has played today, they start at 5/2 and end at 4/29.
      if (!(i == 1 && playedToday)) StepBack(month, day);
      out.RecentDateMonth[static_cast<std::size_t>(i)] = month;
      out.RecentDateDay[static_cast<std::size_t>(i)] = day;
    }
    for (int place = 1; place <= kRosterPlaces; ++place) {
      const PlayerRecord& r = w.PlayerTable[si][static_cast<std::size_t>(place)];
      for (int i = 1; i <= 4; ++i) {
        int m = out.RecentDateMonth[static_cast<std::size_t>(i)];
        // Month and day are forced into range before they form an index into the pitch counts. A
        // place holding another team's player gets 0 for all four dates.
        if (m == 0 || m > 12) m = 12;
        const int d = std::clamp(out.RecentDateDay[static_cast<std::size_t>(i)], 1, 31);
        out.RecentPitchCounts[static_cast<std::size_t>(place)][static_cast<std::size_t>(i)] =
            r.PlayerTeamNumber == team
                ? w.PitchCountTable[si][static_cast<std::size_t>(place)].PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(m, d))]
                : 0;
      }
    }
    ComputePitcherRestAndFatigue(p, slot);
  }

  for (int rec = 1; rec <= 5; ++rec) {
    const PlayoffStateRecord& po = c.PlayoffTable[static_cast<std::size_t>(rec)];
    for (int k = 1; k <= 15; ++k) {
      if (po.SeriesHomeTeam[static_cast<std::size_t>(k)] != team && po.SeriesOtherTeam[static_cast<std::size_t>(k)] != team)
        continue;
      // Series 1 to 8 belong to round 1, 9 to 12 to round 2, 13 and 14 to round 3, and 15 to round
      // 4.
      const int round = k <= 8 ? 1 : k <= 12 ? 2 : k <= 14 ? 3 : 4;
      // Counts each series at its greatest length: 3 wins needed means up to 5 games and 4 wins up
      // to 7, so a team listed in one of each gets 12.
      out.PlayoffGamesScheduled += 2 * po.RoundWinsNeeded[static_cast<std::size_t>(round)] - 1;
    }
  }

  // Columns: the view's headings and widths, scaled by the grid's font.
  TextGrid& g = out.grid;
  const bool batters = caption == "Batters";
  // An empty list from either call is taken to mean that the caption is not a view of that kind.
  // With both empty, and neither "Batters" nor "Status", a plain five-column grid is made.
  const std::vector<UsageColumn> usage = UsageColumns(p, caption);
  const std::vector<ViewColumn> view = RosterViewColumns(caption, out.RecentDateMonth, out.RecentDateDay, in.gridWidth);
  const int columns = batters ? 27 : !view.empty() ? static_cast<int>(view.size()) : caption == "Status" ? 16
                                   : !usage.empty() ? static_cast<int>(usage.size()) : 5;
  g.Reset(1, columns);
  for (int col = 0; col < columns; ++col) {
    int width = col == 0 ? 0 : col == 1 ? 720 : col == 2 ? 1560 : 450;
    if (batters) {
      width = kBattersColumns[col].width;
      g.Cell(0, col) = kBattersColumns[col].heading;
    } else if (!usage.empty()) {
      width = usage[static_cast<std::size_t>(col)].width;
      g.Cell(0, col) = usage[static_cast<std::size_t>(col)].heading;
    } else if (!view.empty()) {
      width = view[static_cast<std::size_t>(col)].width;
      g.Cell(0, col) = view[static_cast<std::size_t>(col)].heading;
    }
    // Widths are meant for a font size of 8.3 and grow in proportion: 450 at size 10 becomes 542.
    g.columnWidths[static_cast<std::size_t>(col)] = static_cast<int>(std::nearbyint(width * in.fontSize / 8.3));
  }
  if (!batters && usage.empty() && view.empty()) g.Cell(0, 2) = caption;
  g.SetColumnHidden(0, true);
  g.SetRowHidden(0, true);
  if (caption == "Status") g.SetSortKey(14, 15);

  // The penalty thresholds: those of the table in force (regular season or playoffs)
  // and the regular season's.
  const bool playoffs = out.InPlayoffs == 1;
  out.thresholds.batting = FirstPenaltyPercent(rules.BattingUsageLevels, playoffs);
  out.thresholds.pitching = FirstPenaltyPercent(rules.PitchingUsageLevels, playoffs);
  out.thresholds.starts = FirstPenaltyPercent(rules.StartsUsageLevels, playoffs);
  out.thresholds.regularBatting = FirstPenaltyPercent(rules.BattingUsageLevels, false);
  out.thresholds.regularPitching = FirstPenaltyPercent(rules.PitchingUsageLevels, false);
  out.thresholds.regularStarts = FirstPenaltyPercent(rules.StartsUsageLevels, false);

  // The statistics chosen; a league that hides real statistics shows the replay ones.
  int statSet = in.statsChoice + 1;
  if (HidesRealStats(p) && statSet == 1) {
    statSet = 2;
    out.replayForced = true;
  }
  out.StatSet = statSet;
  const bool exhibition = inGame && p.session.GameKind == "E";

  // The usage views' rules frame and what their rows read.
  UsageContext usageContext;
  usageContext.thresholds = out.thresholds;
  usageContext.InPlayoffs = out.InPlayoffs;
  usageContext.TeamSeasonGames = out.TeamSeasonGames;
  usageContext.PlayoffGamesScheduled = out.PlayoffGamesScheduled;
  // The depth list begins with position 2, so its entry 0 stands for 2.
  usageContext.PositionNumber = in.depthListIndex + 2;
  if (IsTeamNumber(team)) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    usageContext.TeamGamesPlayed = t.ReplayWins + t.ReplayLosses;
  }
  if (!usage.empty()) {
    const UsageLabels labels = UsageViewLabels(p, team, usageContext);
    out.usageFrameShown = true;
    out.usageLabels = {labels.batting, labels.pitching, labels.starts, labels.scheduled};
  }

  for (int index = 1; index <= kRosterPlaces; ++index) {
    const auto ii = static_cast<std::size_t>(index);
    PlayerRecord& r = w.PlayerTable[si][ii];
    if (r.PlayerTeamNumber != team) continue;
    // Clears a leftover count in the game state for a player who has not pitched in this game. It
    // stands before the display filters, so it also reaches players who get no row.
    if (inGame && r.PitchingTotals[2].GamesPitched == 0) p.game->GamePitchCount[si][ii] = 0;
    if (HidesRealStats(p) && (caption == "Batting Real/Rep" || caption == "Pitch Real/Rep" || caption == "Usage Batting"))
      continue;
    if ((caption == "Career Batting" || caption == "Career Pitching") &&
        !ListedInCareerView(p, caption, r.PlayerRecordNumber))
      continue;
    if (r.PlayerRecordNumber == 0) continue;
    // Changes the record itself, so from here on code sees a single letter for these batters.
    if (r.Bats == 'B') r.Bats = 'S';
    // A player not marked for the pitchers' list needs 10 real innings: 30 outs get him in, 29 do
    // not. The batting views go by their list flag alone.
    if (IsPitchingView(caption) && r.ListWithPitchers == 0 && r.PitchingTotals[0].OutsPitched / 3.0 < 10) continue;
    if (IsBattingView(caption) && r.ListWithBatters == 0) continue;
    const bool inactive = r.ActiveFlag == 1 && !exhibition;
    if (!in.displayAll && (w.PlayerUnavailable[si][ii] == 1 || inactive)) continue;
    // A filter outside 1 to 9 means no filter. It asks for real games, so replay appearances at
    // the position do not count.
    if (in.positionFilter >= 1 && in.positionFilter <= 9 && RealGamesAt(r, in.positionFilter) == 0) continue;
    const std::string manager = Trim(in.managerTabCaption);
    const PitchingTotalsLine& real = r.PitchingTotals[0];
    if (manager == "Rotation" && in.onlyStarters[0] && real.GamesStarted == 0) continue;
    if (manager == "Daily Starters" && in.onlyStarters[1] && real.GamesStarted == 0) continue;
    // Drops a pitcher whose every real appearance was a start: 30 games with 30 starts goes, 30
    // games with 29 starts stays.
    if (manager == "Bullpen" && in.onlyRelief && real.GamesPitched == real.GamesStarted) continue;
    if (manager == "Pos Depth" || manager == "Depth") {
      const int position = in.depthListIndex + 2;
      if (position >= 1 && position <= 9 && in.onlyPosition && RealGamesAt(r, position) == 0) continue;
    }
    const int row = g.AddRow();
    ++out.RosterRowCount;
    out.ListPlayerIndex.push_back(index);
    // Hidden column 0 ties a row to its roster place after sorting. ListPlayerIndex keeps the
    // order of filling, because the sort below is given only the grid.
    g.Cell(row, 0) = BareText(index);
    g.Cell(row, 1) = StatusMarkOf(p, slot, index, caption, out.thresholds, out.InPlayoffs, &out.restLegend,
                                  &out.catcherRestLegend);
    g.Cell(row, 2) = Trim(r.LastName) + ", " + Trim(r.FirstName);
    if (batters) FillBattersRow(p, slot, index, statSet, g, row);
    if (!usage.empty()) FillUsageRow(p, usageContext, caption, slot, index, g, row);
    if (!view.empty())
      FillRosterViewRow(p, caption, slot, index, statSet, out.RecentPitchCounts[ii], g, row, &out.shortRestLegend);
  }
  w.StatSet = statSet;

  // The remembered sort of the tab (not while the date is being reset: the last
  // column sorted keeps the order).
  SettingsRecord& settings = p.settings->record;
  // Sort settings are kept by tab number, and the clamp keeps that number within the 21 keys used
  // here.
  const std::size_t key = static_cast<std::size_t>(std::clamp(tab, 0, 20));
  if (s.RosterDateResetRunning != 1) {
    int column = Get(settings, setting::RosterSortColumn, key);
    // A remembered column can lie beyond a view that now has fewer columns; it falls back to 0 and
    // the setting is corrected along with it.
    if (column >= columns) {
      column = 0;
      Set(settings, setting::RosterSortColumn, key, 0);
    }
    s.CurrentSortColumn = column;
  }
  out.sortColumn = s.CurrentSortColumn;
  out.sortOrder = Get(settings, setting::RosterSortOrder, key);
  // Only orders 1 and 2 sort; with any other value the rows stay in roster order.
  if (out.sortOrder == 1 || out.sortOrder == 2) g.SortGeneric(out.sortColumn, out.sortOrder == 1);
  // The rows have just been rebuilt, so an earlier selection no longer points at a known row and
  // is dropped.
  w.RosterIndex = 0;
  s.SelectedPlayerIndex = 0;
  return out;
}

// Shows each tip at most once per edition by storing the edition year in its setting. Both can
// appear in one call, as the career tip does not depend on the team or on the first tip.
void ShowRosterGridTips(Program& p, int team, const std::string& caption) {
  SettingsRecord& settings = p.settings->record;
  const int edition = p.session.EditionYear;
  if (IsTeamNumber(team)) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    // A record of 2-1 still gets the tip, 3-1 no longer does. The team number is checked first
    // because it indexes the team table.
    if (t.ReplayWins + t.ReplayLosses <= 3 && settings.Get(setting::EpcTipEdition) != edition) {
      settings.Set(setting::EpcTipEdition, static_cast<std::int16_t>(edition));
      SaveSetupFile(p);
      p.Prompt().Message("Estimated Pitch Counts(EPC) may be lower early in the season until arms get stretched out.",
                         "Did You Know?");
    }
  }
  // Tests for a caption beginning with "Career", so both career views pass and every other tab
  // ends here.
  if (Trim(caption).rfind("Career", 0) != 0) return;
  if (p.rules->LeagueRules.DisplayCareerStats == 1 && settings.Get(setting::CareerTipEdition) != edition) {
    settings.Set(setting::CareerTipEdition, static_cast<std::int16_t>(edition));
    SaveSetupFile(p);
    p.Prompt().Message(
        "Career totals include stats from your Career Encyclopedia added to stats from your current season.",
        "Did You Know?");
  }
}

}  // namespace bb
