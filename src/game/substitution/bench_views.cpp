// The quick pinch runner window's list and the quick fielder window's substitutes.
#include <cstdio>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/stats/batter_rates.h"
#include "game/substitution/quick_window_tools.h"
#include "game/substitution/quick_windows.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


// Looks at the nine batting places only; a pitcher kept in place 10 is not found here.
bool HoldsBattingPlace(const GameState& g, int side, int r) {
  for (int place = 1; place <= 9; ++place)
    if (g.BattingOrder[side][U(place)] == r) return true;
  return false;
}
bool OnBase(const GameState& g, int r) {
  for (int b = 1; b <= 3; ++b)
    if (g.Runners.RunnerOnBase(b) == r) return true;
  return false;
}
// Gives 0 when no pitcher has been used or the count is beyond the list. Roster numbers start at
// 1, so 0 matches no player in the callers' comparisons.
int LastPitcherUsed(const GameState& g, int side) {
  const int k = g.PitchersUsedCount[side];
  return k >= 1 && k <= kMaxPitchersUsed ? g.PitchersUsedList[side][U(k)] : 0;
}
// Place 10 is accepted here, unlike in HoldsBattingPlace; an unset place gives 0.
int CurrentBatterOf(const GameState& g, int side) {
  const int place = g.CurrentBattingPlace[side];
  return place >= 1 && place <= 10 ? g.BattingOrder[side][U(place)] : 0;
}
bool PlayedToday(const PlayerRecord& r) {
  const PitchingTotalsLine& t = r.PitchingTotals[kGameKind - 1];
  return t.BattersFaced > 0 || t.GamesPitched != 0 || r.BattingExtrasByKind[kGameKind - 1].GamesPlayed > 0;
}

// The main position's abbreviation, or the designated hitter's (the pinch runner's
// before 1973) for a player with no fielding games.
std::string MainPositionText(const PlayerRecord& r, const char* early) {
  const int main = quick::MainPosition(r);
  if (main > 0) return PositionAbbreviation(main);
  return r.StatYear < 1973 ? early : "DH";
}

// Works in two stages. The first lines set and reset listed in order, so a later rule can bring
// back a player whom an earlier one dropped; the closing test then refuses anyone already used,
// unavailable or in the game, whatever listed says.
bool RunnerListed(Program& p, int side, int r, bool includePitchers) {
  const GameState& g = *p.game;
  const PlayerRecord& rec = SidePlayer(p, side, r);
  const int pitched = rec.PitchingTotals[kRealKind - 1].GamesPitched;
  const BattingExtraLine& real = rec.BattingExtrasByKind[kRealKind - 1];
  bool listed = true;
  if (g.LineupSpotCode[side][U(r)] > 0 || g.GamePitchCount[side][U(r)] > 0) listed = false;
  // One or two real games pitched do not make a man a pitcher here; from three on he needs
  // includePitchers.
  if (pitched > 2 && !includePitchers) listed = false;
  if (rec.CombinedBattingLine.AtBats == 0) listed = false;
  // Brings back a non-pitcher without at-bats if he has more than one steal or a positive
  // BatterRuns figure.
  if (pitched == 0 && (real.StolenBases > 1 || real.BatterRuns > 0)) listed = true;
  // With pitchers included, a single real game pitched is enough, even without an at-bat.
  if (pitched > 0 && includePitchers) listed = true;
  if (PlayedToday(rec) || p.working->PlayerUnavailable[side][U(r)] == 1 || g.LineupSpotCode[side][U(r)] > 0 ||
      LastPitcherUsed(g, side) == r || g.PlayerAtPosition[side][1] == r || OnBase(g, r) ||
      CurrentBatterOf(g, side) == r || HoldsBattingPlace(g, side, r))
    return false;
  return listed;
}

// Pads on the left and never cuts, so a longer text pushes the rest of its line to the right.
std::string RightAligned(const std::string& s, std::size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

}  // namespace

// Collects the runners who pass RunnerListed, sorts them and writes one grid row for each.
// v.runners is filled in the same pass as the rows, so both keep the same order. A side other than
// 1 or 2 returns an empty view.
PinchRunnerView DisplayPinchRunners(Program& p, int side, bool includePitchers, int gridWidth) {
  PinchRunnerView v;
  if (side < 1 || side > 2) return v;
  std::vector<std::pair<int, long>> list;
  for (int r = 1; r <= kRosterSize; ++r) {
    const PlayerRecord& rec = SidePlayer(p, side, r);
    if (rec.PlayerTeamNumber != SideTeamNumber(p, side) || !RunnerListed(p, side, r, includePitchers)) continue;
    // One number carries both sort keys: rating 15 with 20 steals gives 15020 and goes ahead of
    // rating 14 with 60 steals, 14060. This holds while steals stay below 1000.
    list.emplace_back(r, static_cast<long>(rec.BaseRunningRating) * 1000 + rec.BattingExtrasByKind[kRealKind - 1].StolenBases);
  }
  // Exchange sort: the best base runners first; among equal ratings, more steals.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i; j < list.size(); ++j)
      if (list[j].second > list[i].second) std::swap(list[i], list[j]);
  TextGrid& grid = v.grid;
  grid.Reset(1, 5);
  // The positions column takes what the others leave, less a margin of 500: a grid of 10000 gives
  // it 5750, and the five columns add up to 9500.
  grid.columnWidths = {2100, gridWidth - 1800 - 1650 - 800, 550, 550, 550};
  grid.cells[0] = {"", "Positions", " Run", "  SB", "  CS"};
  const TeamRecord& team = SideTeam(p, side);
  grid.fixedForeColor = static_cast<std::uint32_t>(team.HomeForeColor);
  grid.fixedBackColor = static_cast<std::uint32_t>(team.HomeBackColor);
  const bool hidden = quick::HideRealStats(p);
  for (const auto& [r, key] : list) {
    v.runners.push_back(r);
    const PlayerRecord& rec = SidePlayer(p, side, r);
    const int row = grid.AddRow();
    grid.Cell(row, 0) = Trim(rec.LastName) + "," + Trim(rec.FirstName);
    const int main = quick::MainPosition(rec);
    std::string positions = MainPositionText(rec, "PR") + " ";
    for (int pos = 1; pos <= 9; ++pos) {
      // FieldingRange counts positions from 0, hence pos - 1. Only ranges 1 to 9 count as playing
      // the position, and the main position is skipped because it already leads the text.
      const int range = rec.FieldingRange[U(pos - 1)];
      if (pos != main && range >= 1 && range <= 9) positions += PositionAbbreviation(pos) + " ";
    }
    grid.Cell(row, 1) = Trim(positions);
    if (!hidden) {
      const BattingExtraLine& real = rec.BattingExtrasByKind[kRealKind - 1];
      grid.Cell(row, 2) = std::to_string(rec.BaseRunningRating);
      grid.Cell(row, 3) = std::to_string(real.StolenBases);
      grid.Cell(row, 4) = std::to_string(real.CaughtStealing);
    }
  }
  return v;
}

// Lists who could take over the given position for the fielding side. The pitcher's position, 1,
// is not served and returns an empty view. v.players and v.entries grow together, so an entry's
// index also finds its player.
QuickBenchView DisplayQuickBench(Program& p, int position, bool showAll) {
  QuickBenchView v;
  GameState& g = *p.game;
  const int side = g.FieldingSide;
  if (side < 1 || side > 2 || position < 2 || position > 9) return v;
  static const char* const kNames[] = {"",         "Pitcher",   "Catcher",   "First Base", "Second Base",
                                       "Third Base", "Shortstop", "Left Field", "Center Field", "Right Field"};
  v.positionLabel = std::string(" ") + kNames[position] + " ";
  const bool hidden = quick::HideRealStats(p);
  // Only the catcher and the three outfielders have an arm figure; positions 3 to 6 get an empty
  // text.
  auto armText = [&](const PlayerRecord& r, const char* lead) {
    if (position == 2) return std::string(lead) + " " + std::to_string(r.CatcherArm);
    if (position >= 7) return std::string(lead) + " " + std::to_string(r.OutfieldArm);
    return std::string();
  };
  const int now = g.PlayerAtPosition[side][U(position)];
  if (now <= 0) {
    v.fielderLabel = "Missing Fielder!";
  } else {
    const PlayerRecord& r = SidePlayer(p, side, now);
    const double pct = p.working->FieldingPct[side][U(now)][U(position)];
    v.fielderLabel = std::to_string(p.working->PositionRange[side][U(now)][U(position)]) + " " + Trim(r.FirstName) + " " +
                     Trim(r.LastName) + (pct < 1 ? " " : "") + " " + FormatNumber(pct, "#.000") + armText(r, " Arm");
  }
  // The default batting place of the player coming in.
  for (int place = 1; place <= 9; ++place) {
    const int code = g.BattingOrderPosition[side][U(place)];
    // Takes a place whose batter has no fielding position yet (0 or above 10) or who plays the
    // position being filled, but not the pitcher's place. There is no break, so the last such
    // place wins.
    if (place != g.PitcherBattingSlot[side] && (code == 0 || code == position || code > 10)) v.substituteBattingPlace = place;
  }
  const int team = SideTeamNumber(p, side);
  for (int r = 1; r <= kRosterSize; ++r) {
    const PlayerRecord& rec = SidePlayer(p, side, r);
    // The tests below run in a fixed order and later ones override earlier ones, so moving one
    // changes who is listed.
    bool listed = true;
    // 99 stands for no waiting place in the batting order; it keeps the star test below from
    // matching code 0.
    int lineupCode = 99;
    if (rec.PlayerTeamNumber != team) continue;
    const int atPosition = quick::RealGamesAt(rec, position);
    const int range = rec.FieldingRange[U(position - 1)];
    if (atPosition == 0 && range == 0 && !showAll) listed = false;
    bool fielded = false;
    for (int pos = 2; pos <= 9; ++pos) fielded = fielded || quick::RealGamesAt(rec, pos) > 0;
    if (!fielded) listed = false;
    // Showing all readmits a man without fielding games if his BatterRuns figure is positive and
    // he has not really pitched.
    if (showAll && rec.BattingExtrasByKind[kRealKind - 1].BatterRuns > 0 && rec.PitchingTotals[kRealKind - 1].GamesPitched == 0)
      listed = true;
    bool inLineup = false, holdsPlace = false;
    for (int k = 1; k <= 10; ++k) inLineup = inLineup || g.PlayerAtPosition[side][U(k)] == r || g.BattingOrder[side][U(k)] == r;
    if (p.working->PlayerUnavailable[side][U(r)] == 1 || inLineup || g.LineupSpotCode[side][U(r)] > 0) listed = false;
    for (int place = 1; place <= 9; ++place) {
      if (g.BattingOrder[side][U(place)] != r) continue;
      holdsPlace = true;
      const int code = g.BattingOrderPosition[side][U(place)];
      // A batter without a position yet is readmitted after the lineup test dropped him, since he
      // can go into the field without a change in the batting order.
      if ((code == 0 || code == 11 || code == 12) && (atPosition > 0 || showAll)) {
        listed = true;
        lineupCode = code;
      }
    }
    bool fielding = false;
    for (int k = 1; k <= 10; ++k) fielding = fielding || g.PlayerAtPosition[side][U(k)] == r;
    if (fielding) listed = false;
    for (int place = 1; place <= 9; ++place) {
      // A man in the order with an ordinary position code comes back if he has real games here, so
      // a fielder can be moved over from another position.
      if (g.BattingOrder[side][U(place)] == r && g.BattingOrderPosition[side][U(place)] < 10 && atPosition > 0) listed = true;
    }
    if (!listed) continue;
    v.players.push_back(r);
    int shown = position;
    // A player with neither games nor range at this position is shown with his main position
    // instead.
    if (atPosition == 0 && range == 0) shown = quick::MainPosition(rec);
    const bool star = lineupCode == 0 || lineupCode == 11 || lineupCode == 12 || holdsPlace;
    std::string entry = std::string(star ? "*" : " ") + RightAligned(PositionAbbreviation(shown), 2) + "  ";
    std::string shortName = rec.ShortName;
    // Names are padded or cut to 15 characters so that the figures after them line up.
    shortName.resize(15, ' ');
    entry += shortName;
    if (!hidden) {
      const double pct = p.working->FieldingPct[side][U(r)][U(position)];
      entry += " " + RightAligned(std::to_string(p.working->PositionRange[side][U(r)][U(position)]), 2) + "    " +
               RightAligned(FormatNumber(pct, "#.000"), 5) + armText(rec, "   Arm");
    }
    v.entries.push_back(entry);
  }
  return v;
}

}  // namespace bb
