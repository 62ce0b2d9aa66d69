/*
 * Builds a card's short text box and right-hand tag from the live game state and the player's
 * record. CardRatingOf looks the player up, works out whether he is the batter due, then takes one
 * of two paths: a batter's card is finished and returned early, while pitchers and fielders share
 * a position and glove text that the pitcher branch then replaces. The two rule makers supply the
 * wording that differs between callers. Nothing is kept between calls.
 */
#include "game/cards/card_rating.h"

#include "engine/stats/batter_rates.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_tools.h"
#include "platform/numbers/index_cast.h"
#include "program/settings_state.h"

namespace bb {
namespace {

std::string PositionName(Program& p, int position) {
  const auto& t = p.settings->tables.PositionNames;
  return position >= 0 && At(position) < t.size() ? Trim(t[At(position)]) : std::string();
}
int RangeOf(Program& p, int slot, int index, int position) {
  return position >= 1 && position <= 9 ? p.working->PositionRange[At(slot)][At(index)][At(position)] : 0;
}
// Gives 0 when the batting place is outside 1..10, so a side without a valid place has no batter
// due.
int BatterDue(Program& p, int slot) {
  const GameState& g = *p.game;
  int place = g.CurrentBattingPlace[At(slot)];
  return place >= 1 && place <= 10 ? g.BattingOrder[At(slot)][At(place)] : 0;
}
// The base a runner of the side at bat stands on (the highest), 0 for none.
int BaseOf(Program& p, int slot, int index) {
  if (slot != p.game->BattingSide || index <= 0) return 0;
  int base = 0;
  for (int b = 1; b <= 3; ++b)
    if (p.game->Runners.RunnerOnBase(b) == index) base = b;
  return base;
}
const char* BaseText(int base) { return base == 1 ? "1st" : base == 2 ? "2nd" : "3rd"; }

std::string MeanOfRecentSpeeds(Program& p, int slot) {
  double sum = 0;
  int n = 0;
  for (int i = 1; i <= 5; ++i) {
    int v = p.game->RecentPitchSpeeds[At(i)][At(slot)];
    // Empty entries hold zero or less and are left out of both sum and count: speeds 90, 94, 0, 0,
    // 0 give 184 / 2 = 92.0, not 36.8.
    if (v > 0) {
      sum += v;
      ++n;
    }
  }
  return n > 0 ? FormatNumber(sum / n, "##0.0") : std::string();
}

std::string RealLine(Program& p, int slot, int index) {
  RateStatContext ctx;
  BatterRateTexts rates = CalcBatterRateStats(p, slot, index, 1, ctx);
  // Element 3 is the overall figure; elements 1 and 2 are the left and right splits.
  return Trim(rates.SplitAvgText[3] + " /" + rates.SplitObpText[3] + " /" + rates.SplitSlgText[3]);
}

}  // namespace

CardRatingRules PopupCardRatingRules() { return CardRatingRules{}; }

CardRatingRules SideCardRatingRules() {
  CardRatingRules rules;
  rules.positionNameFirst = true;
  rules.lastFiveLabel = "  Last 5   ";
  rules.everyBatterAtBat = false;
  rules.atBatOnEveryKind = false;
  return rules;
}

CardRating CardRatingOf(Program& p, const std::string& kind, int slot, int index, int position,
                        const CardRatingRules& rules) {
  CardRating s;
  PlayerRecord* player = GamePlayer(p, slot, index);
  if (player == nullptr) return s;
  const PlayerRecord& r = *player;
  const GameState& g = *p.game;
  const bool due = BatterDue(p, slot) == index;
  if (kind == "BATTER") {
    const bool onBase = !g.BasesOccupied.Empty();
    // With a runner on and not two outs a bunt counts as a sacrifice, otherwise as a try for a
    // hit. Ratings are shown as the distance from 100, so 112 reads 12.
    const int bunt = onBase && g.Outs != 2 ? r.BuntSacRating - 100 : r.BuntHitRating - 100;
    s.text = RealLine(p, slot, index) + "\rBunt-" + std::to_string(bunt) + "\rHit/Run-" + std::to_string(r.HitAndRunRating);
    if (rules.everyBatterAtBat || due) s.rightTag = "AB";
    const int base = BaseOf(p, slot, index);
    if (base > 0) {
      // The base replaces an AB tag set just above, and the running text below replaces the
      // batting line, so being on base wins over being due.
      s.rightTag = BaseText(base);
      const BattingExtraLine& x = r.BattingExtrasByKind[0];
      const int tries = x.StolenBases + x.CaughtStealing;
      // 30 steals and 10 times caught give 100 * 30 / 40 = 75.0; with no tries the division is
      // skipped.
      const std::string pct = tries > 0 ? FormatNumber(100.0 * x.StolenBases / tries, "##0.0") : "0.0";
      s.text = "Run " + std::to_string(r.BaseRunningRating) + "\rSB Jump " + screen::Str(r.StealJumpRating - 100) + "\rSB% " + pct;
    }
    s.swapped = slot == g.BattingSide && (base > 0 || due);
    return s;
  }
  const int pos = position;
  std::string first = PositionName(p, pos);
  if (pos >= 1 && pos <= 9) {
    const std::string range = std::to_string(RangeOf(p, slot, index, pos));
    first = rules.positionNameFirst ? first + "-" + range : range + "-" + first;
  }
  const double pct = pos >= 1 && pos <= 9 ? p.working->FieldingPct[At(slot)][At(index)][At(pos)] : 0;
  std::string second = FormatNumber(pct, "#.000");
  if (pos == 2) second += "  Arm-" + std::to_string(r.CatcherArm) + "  PB-" + screen::Str(r.PassedBallRate);
  if (pos >= 7 && pos <= 9) second += "  Arm-" + std::to_string(r.OutfieldArm);
  if (pos == 4 || pos == 6) second += "  DP-" + std::to_string(r.DoublePlayPivot);
  s.text = first + "\r" + second;
  if (kind == "PITCHER") {
    // This assigns rather than appends: the position and fielding percentage built above are
    // dropped for a pitcher.
    s.text = "Pitches " + std::to_string(g.GamePitchCount[At(slot)][At(index)]);
    if (screen::EstimatedPitchCountRule(p)) {
      const int* epc = EstimatedPitchCountOf(p, slot, index);
      s.text += "(" + std::to_string(epc != nullptr ? *epc : 0) + ")";
    }
    s.text += "\rFastball  " + std::to_string(r.FastballSpeed);
    if (g.Runners.RunnerOnBase(1) > 0 || g.Runners.RunnerOnBase(2) > 0 || g.Runners.RunnerOnBase(3) > 0)
      s.text += "  Hold " + std::to_string(r.HoldRunnersRating);
    const std::string mean = MeanOfRecentSpeeds(p, slot);
    if (!mean.empty()) s.text += "\r" + rules.lastFiveLabel + mean;
  } else if (pos >= 1 && pos <= 9) {
    int errors = 0, great = 0;
    const int poor = 0;
    for (int q = 1; q <= 9; ++q) {
      // Offset 18 skips two blocks of nine positions to reach this game's block, so shortstop (q =
      // 6) is element 23. All nine positions are summed, so a player who moved during the game
      // keeps the errors and great plays of his earlier position.
      const FieldingLine& f = r.FieldingByPosition[At(18 + q - 1)];
      errors += f.FieldingErrors;
      great += f.GreatPlays;
    }
    // The players' extra records keep poor plays by season only: none is counted
    // for this game.
    if (errors + great + poor >= 1) {
      std::string third;
      if (errors >= 1) third += "E:" + std::to_string(errors) + "  ";
      if (great >= 1) third += "Great:" + std::to_string(great) + "  ";
      if (poor >= 1) third += "Poor:" + std::to_string(poor) + "  ";
      s.text += "\r" + Trim(third);
    } else {
      s.text += "\r" + RealLine(p, slot, index);
    }
  }
  if (rules.atBatOnEveryKind && due) s.rightTag = "AB";
  return s;
}

}  // namespace bb
