/*
 * Builds the card's ratings: a grid of captions and values, with labels for hands, size, rating,
 * position and contract. DisplayRatings has the player's power rated first, then reads his record
 * and writes the rows group by group. Blanking comes after writing, so hidden real statistics and
 * players without real pitching lose whole row ranges at once. Showing a player can also change
 * his record, because the durability, pitcher type and specialty pitch settled here are stored in
 * it.
 */
#include "roster/player_card/ratings_grid.h"

#include <algorithm>
#include <cctype>

#include "engine/ratings/rating_generation.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/player_card/card_common.h"
#include "roster/player_card/card_open.h"
#include "roster/player_card/player_value.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {


// Rows 0 to 24; the row numbers in Captions and DisplayRatings must stay in step with each other
// and below this.
constexpr int kRatingRows = 25;

// The slash joins the word to the batter type that follows, as in "GB/Pull"; any other value
// leaves the batter type alone.
const char* GroundBallWord(int v) {
  switch (v) {
    case 101: return "GB+/";
    case 102: return "GB/";
    case 103: return "Fly/";
    case 104: return "Fly+/";
    default: return "";
  }
}

const char* BatterTypeWord(int v) { return v == 1 ? "Pull" : v == 2 ? "Dead" : "Spray"; }

// The range check guards the array index: 100 reads the first word, 108 the last.
const char* PitcherTypeWord(int v) {
  static constexpr const char* kWords[] = {"Standard", "GB+++", "GB++", "GB+", "GB", "Fly", "Fly+", "Fly++", "Fly+++"};
  return v >= 100 && v <= 108 ? kWords[v - 100] : "";
}

const char* RoleMark(int v) { return v == 0 ? "-" : v == 1 ? "+" : v == 2 ? "++" : ""; }

std::string Capitalised(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for accented letters.
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

std::string NotZero(int v) { return v != 0 ? BareText(v) : std::string(); }

// Clears only the value column, so the captions stay.
void EmptyValues(TextGrid& g, int first, int last) {
  for (int row = first; row <= last; ++row) g.Cell(row, 1).clear();
}

const EraRecord& EraOf(const Program& p, const PlayerRecord& r) {
  int league = r.StatLeague, year = r.StatYear;
  // Either part out of range replaces both, so a player of league 5 in 1930 is measured against
  // league 1 in 2000.
  if (league < 1 || league > 2 || year < 1 || year > 2050) {
    league = 1;
    year = 2000;
  }
  return p.era->EraTable(league, year);
}

void Captions(TextGrid& g) {
  // Rows 2, 11 and 12 have no caption and stay blank as gaps between the groups.
  static constexpr std::pair<int, const char*> kCaptions[] = {
      {0, "Age"},        {1, "Durability"}, {3, "Batter"},     {4, "Base Run"}, {5, "SB Jump"},  {6, "Bunt-Sac"},
      {7, "Bunt-Hit"},   {8, "Hit & Run"},  {9, "Power vs L"}, {10, "Power vs R"}, {13, "Pitcher"}, {14, "Specialty"},
      {15, "Fastball"},  {16, "Hold"},      {17, "Clutch"},    {18, "Starter"},  {19, "Relief"},   {20, "Closer"},
      {21, "OF Arm"},    {22, "C Arm"},     {23, "PB Rate"},   {24, "DP Pivot"}};
  for (const auto& [row, text] : kCaptions) g.Cell(row, 0) = text;
}

CardLabel PositionLabelOf(Program& p, const PlayerRecord& r, bool hidden, std::int32_t back, std::int32_t fore) {
  const int position = CardPrimaryPosition(r);
  std::string caption = TableText(p.settings->tables.PositionNames, position);
  // The range is added for positions 2 to 9 only, and it would give away a hidden rating, so it is
  // left off then.
  if (position >= 2 && position <= 9 && !hidden) caption += " (" + BareText(r.FieldingRange[U(position - 1)]) + ")";
  const int realSteals = r.BattingExtrasByKind[kRealKind - 1].StolenBases;
  // Replaces the whole caption for a player without a position or at-bats but with 11 or more real
  // steals.
  if (position == 10 && r.CombinedBattingLine.AtBats == 0 && realSteals > 10) caption = "Pinch Runner";
  // The label takes the text colour before the background, the reverse of this function's
  // parameters.
  return {"  " + Trim(caption) + "  ", true, fore, back};
}

}  // namespace

int CardPrimaryPosition(const PlayerRecord& r) {
  int position = MostPlayedRealPosition(r);
  // With no real position played, 1972 gives 11 and 1973 gives 10.
  if (position == 0) position = r.StatYear < 1973 ? 11 : 10;
  return position;
}

// Compares the share of home runs and doubles among his hits with the same share for the era. 50
// of them with 199 hits give 50 / 200 = 0.25; against an era share of 0.2 the ratio is 1.25, so
// type 106, "Fly+". Ratios from 0.95 to 1.05, implausible counts or an era without hits leave 100,
// "Standard".
int ComputedPitcherType(const PlayerRecord& r, const EraRecord& era) {
  const StatLine& c = r.CombinedPitchingLine;
  int type = 100;
  const bool plausible = c.BaseHits >= 0 && c.BaseHits <= 400 && c.BasesOnBalls >= 0 && c.BasesOnBalls <= 400 && c.HomeRuns < 111;
  if (plausible && era.EraHits > 0 && c.BaseHits + 1 > 0) {
    const double league = (era.EraHomeRuns + era.EraDoubles) / era.EraHits;
    const double ratio = league > 0 ? ((c.HomeRuns + c.Doubles) / static_cast<double>(c.BaseHits + 1)) / league : 1;
    if (ratio > 1.5) type = 108;
    else if (ratio > 1.35) type = 107;
    else if (ratio > 1.2) type = 106;
    else if (ratio > 1.05) type = 105;
    else if (ratio < 0.5) type = 101;
    else if (ratio < 0.65) type = 102;
    else if (ratio < 0.8) type = 103;
    else if (ratio < 0.95) type = 104;
  }
  // Small samples are held back: under 150 at-bats the extreme 101 becomes 102, and under 30 every
  // type returns to 100.
  if (type == 101 && c.AtBats < 150) type = 102;
  if (c.AtBats < 30) type = 100;
  return std::clamp(type, 100, 108);
}

// Rates a pitcher by the runs his opponents' line should have produced against his actual earned
// run average. A value of 4.0 with an average of 3.00 gives 4.0 / 1.075 / 3.00 = 1.24, which
// scores 9. An average of 0 cannot be divided by and scores 0 before saves are considered.
int ComputedClutchValue(const PlayerRecord& r) {
  const PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  double era = real.OutsPitched > 0 ? real.EarnedRuns * 9.0 / (real.OutsPitched / 3.0) : 0;
  // Rounds to two decimals through the text form, so the bands below work on the average as it
  // would be printed.
  if (era > 0) era = std::stod(MaskText(era, "#0.00"));
  const StatLine s = CombinedLine(r.SplitPitchingLines, kRealKind);
  // Total bases: each hit already counts one, so doubles add 1, triples 2 and home runs 3.
  const double tb = s.BaseHits + s.Doubles + 2.0 * s.Triples + 3.0 * s.HomeRuns;
  // The intentional walks are left out of the base term.
  const double onBase = s.BaseHits + s.BasesOnBalls + s.HitByPitch;
  // At least 1, so an empty line does not divide by zero.
  const double chances = std::max(1, s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies);
  const double created = onBase * (tb + 0.26 * (s.BasesOnBalls + s.HitByPitch) + 0.52 * (s.SacrificeHits + s.SacrificeFlies)) / chances;
  // Outs in units of 26, also held at 1 or more, so a short record is not blown up into a large
  // rate.
  const double outs = std::max(1.0, (s.AtBats - s.BaseHits) / 26.0);
  const double value = created / outs / 1.2;
  int clutch = 0;
  if (era != 0) {
    const double c = value / 1.075 / era;
    if (c > 1.25) clutch = 10;
    else if (c >= 1.2) clutch = 9;
    else if (c >= 1.15) clutch = 8;
    else if (c >= 1.1) clutch = 7;
    else if (c >= 1.05) clutch = 6;
    else if (c >= 0.95) clutch = 5;
    else if (c >= 0.9) clutch = 4;
    else if (c >= 0.85) clutch = 3;
    else if (c >= 0.8) clutch = 2;
    else if (c >= 0.01) clutch = 1;
  }
  clutch = std::clamp(clutch, 0, 10);
  const int saves = real.Saves;
  // With 41 saves or more, anything lower is lifted to 7, even a 0 from an average of 0.
  if (saves >= 41 && clutch < 7) clutch = 7;
  else if (saves >= 31 && saves <= 40 && clutch < 7) clutch = 6;
  else if (saves >= 21 && saves <= 30 && clutch < 7) clutch = 5;
  return clutch;
}

RatingsView DisplayRatings(Program& p, int slot, int rosterIndex, int gridWidth, std::int32_t accentBack,
                           std::int32_t accentFore) {
  RatingsView v;
  TextGrid& g = v.RatingsGrid;
  g.Reset(kRatingRows, 2);
  g.columnWidths = {static_cast<int>(LayoutWhole(gridWidth * 0.55)), static_cast<int>(LayoutWhole(gridWidth * 0.47))};
  g.fixedRows = 0;
  Captions(g);
  // An out-of-range player leaves with the captions and column widths set but no values or labels.
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return v;
  // Runs before the record is read, so the power and rating values shown below are those in place
  // after it.
  RatePlayerPower(p, slot, rosterIndex, "PLAYER");
  PlayerRecord& r = p.working->PlayerTable[U(slot)][U(rosterIndex)];
  const PlayerExtraRecord& x = p.working->PlayerExtraTable[U(slot)][U(rosterIndex)];
  const bool hidden = card::HideRealStats(p);
  v.BatsLabel = {std::string(" Bats: ") + r.Bats + " "};
  v.ThrowsLabel = {std::string(" Throws: ") + r.Throws + " "};
  std::string size;
  // Implausible heights are left out: 6 and 2 show as "6-2", while 0 feet or 12 inches show
  // nothing.
  if (x.HeightFeet > 2 && x.HeightInches < 12) size = BareText(x.HeightFeet) + "-" + BareText(x.HeightInches);
  if (x.Weight >= 1 && x.Weight <= 999) size += "   " + BareText(x.Weight);
  v.HeightWeightLabel = {size};
  // The table holds tenths, so 87 shows as 8.7 and the cap of 100 as 10.0.
  v.RatingLabel = {"Rating: " + MaskText(PlayerValueRating(p, slot, rosterIndex) / 10.0, "#0.0")};
  v.PositionLabel = PositionLabelOf(p, r, hidden, accentBack, accentFore);
  v.ContractLabel = {r.ContractYear > 0 ? "Contract Year:" + BareText(r.ContractYear) : std::string(), r.ContractYear > 0};
  // An early season of league 5 plays on the durability kept for him once it was
  // worked out from his team's games.
  if (r.StatLeague == 5 && r.StatYear < 1946 && x.EarlyLeagueDurabilityMarker == kEarlyLeagueDurabilityKept &&
      x.EarlyLeagueDurability >= 1 && x.EarlyLeagueDurability <= 10)
    r.Durability = x.EarlyLeagueDurability;

  // Batting and running.
  if (r.Age != 0) g.Cell(0, 1) = BareText(r.Age);
  const int universal = p.rules->LeagueRules.LeagueRuleOptions[rule_option::kUniversalDurability];
  // A league-wide durability replaces the player's own, as in "7-Rule", and shows even when real
  // statistics are hidden because it says nothing about him.
  if (universal != 0) g.Cell(1, 1) = BareText(universal) + "-Rule";
  else if (!hidden) g.Cell(1, 1) = BareText(r.Durability);
  if (!hidden) g.Cell(3, 1) = std::string(GroundBallWord(r.GroundBallTendency)) + BatterTypeWord(r.BatterType);
  g.Cell(4, 1) = BareText(r.BaseRunningRating);
  // These three ratings are stored with 100 added, so 103 shows as 3 and 97 as -3.
  g.Cell(5, 1) = BareText(r.StealJumpRating - 100);
  g.Cell(6, 1) = BareText(r.BuntSacRating - 100);
  g.Cell(7, 1) = BareText(r.BuntHitRating - 100);
  g.Cell(8, 1) = BareText(r.HitAndRunRating);
  g.Cell(9, 1) = BareText(r.PowerRating[0]);
  g.Cell(10, 1) = BareText(r.PowerRating[1]);
  if (hidden) EmptyValues(g, 4, 10);

  // Pitching: the type is worked out once and kept.
  if (r.PitcherType < 100 || r.PitcherType > 108) r.PitcherTypeMarker = 0;
  if (r.PitcherTypeMarker != 99) {
    r.PitcherTypeMarker = 99;
    r.PitcherType = static_cast<std::uint8_t>(ComputedPitcherType(r, EraOf(p, r)));
  }
  // Keeps the index into the pitch names from going below 0.
  if (r.SpecialtyPitch < 100) r.SpecialtyPitch = 100;
  g.Cell(13, 1) = PitcherTypeWord(r.PitcherType);
  g.Cell(14, 1) = Capitalised(TableText(p.settings->tables.PitchTypeNames, r.SpecialtyPitch - 100));
  g.Cell(15, 1) = BareText(r.FastballSpeed);
  g.Cell(16, 1) = NotZero(r.HoldRunnersRating);
  if (hidden) EmptyValues(g, 13, 17);
  const int realGamesPitched = r.PitchingTotals[kRealKind - 1].GamesPitched;
  if (r.ClutchPitchingRating != 0 || realGamesPitched != 0) {
    g.Cell(17, 1) = BareText(r.ClutchPitchingRating);
    // An edited rating shows the calculated one beside it: 8 against a computed 5 reads "8(5)".
    if (r.ClutchEdited == 1) g.Cell(17, 1) += "(" + BareText(ComputedClutchValue(r)) + ")";
  }
  g.Cell(18, 1) = RoleMark(r.StarterRating);
  g.Cell(19, 1) = RoleMark(r.ReliefRating);
  g.Cell(20, 1) = RoleMark(r.CloserRating);
  // Without real games pitched, all the pitching rows go blank, including the "-" that a role
  // rating of 0 has just written.
  if (realGamesPitched == 0) EmptyValues(g, 13, 20);

  // Fielding.
  g.Cell(21, 1) = NotZero(r.OutfieldArm);
  g.Cell(22, 1) = NotZero(r.CatcherArm);
  g.Cell(23, 1) = NotZero(r.PassedBallRate);
  g.Cell(24, 1) = NotZero(r.DoublePlayPivot);
  // Starts at 17 rather than 21 because the clutch value and role marks were written after the
  // earlier blanking of rows 13 to 17.
  if (hidden) EmptyValues(g, 17, 24);
  return v;
}

}  // namespace bb
