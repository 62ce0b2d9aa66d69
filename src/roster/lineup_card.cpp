/*
 * Builds the text and colours of the lineup card in one pass over the working set and the game
 * state. ShowLineupCard first settles which side is drawn, has that side's fielding ranges rated,
 * then writes the batting places, the pitcher, the opposing starter and the value line from those
 * tables. It is more than a reader: it can move TeamSlot and CurrentTeam in an internet game, sets
 * StatSet, and clears the picked player at the end. A call refused at the top changes nothing and
 * returns an undrawn card.
 */
#include "roster/lineup_card.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/session/game_state.h"
#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "platform/grid/number_text.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/roster_screen_state.h"
#include "store/gameday/fielding_positions.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {


int SlotTeam(const Program& p, int slot) {
  if (slot < 1 || slot > kSlotCount) return 0;
  return p.working->SlotTeamNumber[static_cast<std::size_t>(slot)];
}

const TeamRecord* TeamOf(const Program& p, int team) {
  if (team < 1 || team > kTeamNumberCapacity) return nullptr;
  return &p.directory->TeamTable[static_cast<std::size_t>(team)];
}

// The position's abbreviation; position 0 (none chosen) reads "?".
std::string PositionText(const Program& p, int position) {
  if (position == 0) return "?";
  return TableText(p.settings->tables.PositionAbbreviations, position);
}

int RangeAt(const Program& p, int slot, int index, int position) {
  // Position 10 and an unset position 0 have no range and give 0, so callers can add the result
  // without testing first. The slot is not checked here; callers pass 1 or 2.
  if (position < 1 || position > 9 || index < 1 || index > kRosterPlaces) return 0;
  return p.working->PositionRange[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)]
                                 [static_cast<std::size_t>(position)];
}

}  // namespace

LineupCard ShowLineupCard(Program& p, RosterScreenState& s, bool windowVisible, int highlightPlace) {
  LineupCard card;
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  if (!windowVisible || w.TeamSlot == 0 || w.TeamSlot == 3) return card;
  if (w.CurrentTeam != SlotTeam(p, w.TeamSlot) || s.RosterScreenLoading == 1 || s.RosterDateResetRunning == 1)
    return card;
  card.drawn = true;
  const bool inGame = p.session.GameInProgress == "Y";
  const bool underway = p.session.GameUnderway == "Y";
  const bool hidden = p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1;

  // The joining computer draws the remote side. The switch has to come before `slot` is taken
  // below, because every table read after that goes by `slot`.
  if (p.session.InternetClientFlag == "Y" && g.NetRemoteSide >= 1 && g.NetRemoteSide <= 2) {
    w.TeamSlot = g.NetRemoteSide;
    w.CurrentTeam = SlotTeam(p, w.TeamSlot);
  }
  const int slot = w.TeamSlot;
  const auto si = static_cast<std::size_t>(slot);
  // RangeAt only reads the PositionRange table, so the ratings must be renewed before the batting
  // lines and the range total use it.
  for (int index = 1; index <= kRosterPlaces; ++index) RateFieldingPositions(p, slot, index);

  const int shown = p.settings->record.Get(setting::DisplayAllPlayersSetting);
  card.displayAll = shown != 0;

  // The positions to pick from: no designated hitter in a game without one.
  const int positions = inGame && g.SideUsesDh[si] != "Y" ? 9 : 10;
  for (int pos = 1; pos <= positions; ++pos) {
    std::string item = PositionText(p, pos);
    if (inGame && g.PlayerAtPosition[si][static_cast<std::size_t>(pos)] == 0) item += "?";
    card.positionItems.push_back(item);
  }

  // One line per batting place.
  for (int place = 1; place <= 9; ++place) {
    const auto pl = static_cast<std::size_t>(place);
    // The mark for the current batter takes the place of the number rather than standing beside
    // it.
    std::string line = underway && g.CurrentBattingPlace[si] == place ? "> " : BareText(place) + " ";
    const int index = g.BattingOrder[si][pl];
    if (index >= 1 && index <= kRosterPlaces) {
      const PlayerRecord& r = w.PlayerTable[si][static_cast<std::size_t>(index)];
      const int pos = g.BattingOrderPosition[si][pl];
      line += " " + std::string(1, r.Bats) + " " + LeftIn(r.ShortName, 15) + " " + RightIn(PositionText(p, pos), 2);
      if (!hidden && pos >= 1 && pos <= 9) line += " " + RightIn(BareText(RangeAt(p, slot, index, pos)), 2);
      const auto ii = static_cast<std::size_t>(index);
      // An ActiveFlag of 1 counts against the player here, whatever its name suggests. The mark is
      // for lineups prepared between games; during a game it is left off.
      if (!inGame && (r.ActiveFlag == 1 || w.PlayerUnavailable[si][ii] == 1 || w.PlayerOutByDate[si][ii] == 1))
        line += " NA!";
      // Runners are compared by roster index alone, and both sides use the same index range.
      // Without the BattingSide test, a runner with index 12 would also mark the fielding side's
      // own player 12.
      if (g.BattingSide == slot && underway && inGame) {
        const char* bases[] = {"", "1st", "2nd", "3rd"};
        for (int base = 1; base <= 3; ++base)
          if (g.Runners.RunnerOnBase(base) == index) line += std::string(" ") + bases[base];
      }
    }
    card.lines.push_back(line);
  }
  // The pitcher comes from the position table, not the batting order, since he may hold none of
  // places 1..9. His line is added even when nobody pitches, so the card has ten lines.
  const int pitcher = g.PlayerAtPosition[si][1];
  if (pitcher >= 1 && pitcher <= kRosterPlaces) {
    const PlayerRecord& r = w.PlayerTable[si][static_cast<std::size_t>(pitcher)];
    card.lines.push_back(Trim(r.FirstName) + " " + Trim(r.LastName) + " " + std::string(1, r.Throws) + "HP");
  } else {
    card.lines.push_back("P ");
  }

  // The opposing starter.
  if (!inGame) {
    card.opponentText = " Opp:";
  } else {
    const int other = slot == 1 ? 2 : 1;
    const auto oi = static_cast<std::size_t>(other);
    const TeamRecord* t = TeamOf(p, SlotTeam(p, other));
    const int op = g.PlayerAtPosition[oi][1];
    // The colours need only a valid club, while the text also needs a starter. With no starter
    // chosen the label keeps its club colours and stays empty.
    if (t != nullptr) {
      card.opponentFore = t->HomeForeColor;
      card.opponentBack = t->HomeBackColor;
    }
    if (op >= 1 && op <= kRosterPlaces && t != nullptr) {
      const PlayerRecord& r = w.PlayerTable[oi][static_cast<std::size_t>(op)];
      const PitcherRateStats era = CalcPitcherRateStats(p, other, op, hidden ? 2 : 1);
      card.opponentText = " " + RightIn(Trim(t->TeamAbbreviation), 3) + "   " + " " + std::string(1, r.Throws) + " " +
                          std::string(TrimmedRight(r.ShortName)) + "    " +
                          MaskText(std::atof(era.FormulaResultText.c_str()), "##0.00");
      card.opponentTip = " Click to view " + Trim(r.FirstName) + " " + Trim(r.LastName) + " Stats ";
    }
  }
  // Place 1 is row 0, and place 10 is row 9, the pitcher's line.
  if (highlightPlace > 0) card.highlightRow = highlightPlace - 1;
  // The working slot returns to the local side here, but `slot` and `si` still name the side
  // drawn, so the totals below are computed for that lineup.
  if (p.session.InternetClientFlag == "Y" && g.InternetLocalSide > 0 && g.InternetLocalSide <= 2) {
    w.TeamSlot = g.InternetLocalSide;
    w.CurrentTeam = SlotTeam(p, w.TeamSlot);
  }

  // The lineup's runs created per 27 outs against each hand, and its range.
  double left = 0, right = 0;
  int filled = 0;
  bool pitcherBats = false;
  double range = 0;
  for (int place = 1; place <= 9; ++place) {
    const auto pl = static_cast<std::size_t>(place);
    const int index = g.BattingOrder[si][pl];
    if (index < 1 || index > kRosterPlaces) continue;
    ++filled;
    const int pos = g.BattingOrderPosition[si][pl];
    if (pos == 1) pitcherBats = true;
    w.StatSet = 1;
    RateStatContext ctx;
    const BatterRateTexts rc = CalcBatterRateStats(p, slot, index, 1, ctx);
    left += std::atof(rc.SplitRcText[1].c_str());
    right += std::atof(rc.SplitRcText[2].c_str());
    // The designated hitter adds no range. A pitcher who bats is passed over because his range is
    // added once after the loop, whether he bats or not.
    if (pos >= 2 && pos <= 9) range += RangeAt(p, slot, index, pos) * kRangeWeights[pos];
  }
  // The 1.5 is added once, not once for each empty place. Eight batters worth 4.5 each give 36 +
  // 1.5 = 37.5, and 37.5 / 9 is about 4.17.
  if (filled >= 1 && filled <= 8 && !pitcherBats) {
    left += 1.5;
    right += 1.5;
  }
  if (pitcher >= 1 && pitcher <= kRosterPlaces) range += RangeAt(p, slot, pitcher, 1) * kRangeWeights[1];
  const TeamRecord* club = TeamOf(p, w.CurrentTeam);
  // The divisor stays 9 however many places are filled, so an empty place lowers the value.
  card.valueText = " " + RightIn(club != nullptr ? Trim(club->TeamAbbreviation) : std::string(), 3) + ":  " + "Vs L  " +
                   MaskText(left / 9, "###0.0") + "     Vs R  " + MaskText(right / 9, "###0.0");
  // The weights add to 100, which makes this a weighted average. Ranges of 5 everywhere give 500 /
  // 100 = 5.0; with position 6 empty (weight 27) the sum is 365, or 3.65 before formatting.
  card.valueText += hidden ? "           Range N/A" : "           Range " + MaskText(range / 100, "#0.0");
  card.valueVisible = !hidden;
  if (const TeamRecord* own = TeamOf(p, SlotTeam(p, slot))) {
    card.valueFore = own->HomeForeColor;
    card.valueBack = own->HomeBackColor;
  }
  // A completed drawing drops the player picked before it, so a caller that still needs him must
  // read the indexes first.
  s.LineupDropMade = 0;
  w.RosterIndex = 0;
  s.SelectedPlayerIndex = 0;
  return card;
}

}  // namespace bb
