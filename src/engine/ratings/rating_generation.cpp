/*
 * Runs the rating generators over the league's player records, or rates a single player, and
 * rewrites the player file with the results. The wrappers that take the program build a rating
 * context from its tables and the caller's inputs, then call the generator of the same name that
 * takes a list. The full job averages fielding chances, fills the working table from the player
 * file, repairs records, rates them in a fixed order and saves. One roster player's power takes a
 * shorter path that remembers earlier results. Working slot 2, StatSet and the working table are
 * shared state that these calls overwrite.
 */
#include "engine/ratings/rating_generation.h"

#include <unordered_map>

#include "engine/stats/batter_rates.h"
#include "engine/stats/rate_statistics.h"
#include "engine/ratings/historical_fielding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "engine/ratings/batting_ratings.h"
#include "engine/ratings/fielding_ratings.h"
#include "engine/ratings/pitching_ratings.h"
#include "store/gameday/pitch_repertoire.h"
#include "records/player/player_file_image.h"
#include "records/team_record.h"
#include "store/team/team_io.h"
#include "store/league/league_records.h"

namespace bb {

// The context holds references and pointers into `p` and `inputs`, so both must outlive it.
// Through the reference to the averages, the range rating writes its 5s back into the caller's
// table. A caller who keeps one RatingInputs between runs has the overrides loaded only once.
RatingContext MakeRatingContext(Program& p, RatingInputs& inputs) {
  WorkingSet& w = *p.working;
  if (!w.PitcherNameTablesLoaded) LoadPitcherNameTables(p);
  if (!inputs.OverridesLoaded) {
    inputs.FieldingOverrides = LoadFieldingOverrides(p);
    inputs.OverridesLoaded = true;
  }
  RatingContext ctx{p.era->EraTable, inputs.PositionChanceAverage};
  ctx.FieldingRangePerInning = inputs.FieldingRangePerInning;
  ctx.NegroLeagueData = inputs.NegroLeagueData;
  ctx.VelocityTable = &w.HardThrowerTable;
  ctx.FieldingOverrides = &inputs.FieldingOverrides;
  return ctx;
}

namespace {

using ListGenerator = void (*)(PlayerList&, const RatingContext&);

// The parameter type picks the overload: a name such as GeneratePowerRatings has one form taking
// the program and one taking a list, and only the list form fits ListGenerator.
void RunOverLeague(Program& p, ListGenerator generate, RatingInputs& inputs) {
  RatingContext ctx = MakeRatingContext(p, inputs);
  generate(p.working->LeaguePlayerTable, ctx);
}

// Inputs for the generators that read neither the chance averages nor the override table.
RatingInputs InputsWithoutFieldingTables() {
  RatingInputs inputs;
  // Marking the overrides as loaded keeps MakeRatingContext from reading them, and leaves the
  // context with an empty table rather than a null pointer.
  inputs.OverridesLoaded = true;
  return inputs;
}

void RunOverLeague(Program& p, ListGenerator generate) {
  RatingInputs inputs = InputsWithoutFieldingTables();
  RunOverLeague(p, generate, inputs);
}

}  // namespace

void GeneratePowerRatings(Program& p) {
  RunOverLeague(p, GeneratePowerRatings);
  // The list form is not given the program, so StatSet is put at 1 here, after the run.
  p.working->StatSet = 1;
}
void GenerateBaseRunningRatings(Program& p) { RunOverLeague(p, GenerateBaseRunningRatings); }
void GenerateBuntingRatings(Program& p) { RunOverLeague(p, GenerateBuntingRatings); }
void GenerateBatterGroundFlyRatings(Program& p) { RunOverLeague(p, GenerateBatterGroundFlyRatings); }
void GenerateBattingTypeRatings(Program& p) { RunOverLeague(p, GenerateBattingTypeRatings); }
void GenerateHitAndRunRatings(Program& p) { RunOverLeague(p, GenerateHitAndRunRatings); }
void GenerateStealJumpRatings(Program& p) { RunOverLeague(p, GenerateStealJumpRatings); }
void GenerateDurabilityRatings(Program& p) { RunOverLeague(p, GenerateDurabilityRatings); }
void GeneratePitcherHoldRatings(Program& p) { RunOverLeague(p, GeneratePitcherHoldRatings); }
void GeneratePitcherGroundFlyRatings(Program& p) { RunOverLeague(p, GeneratePitcherGroundFlyRatings); }
void GenerateClutchPitchingRatings(Program& p) {
  RunOverLeague(p, GenerateClutchPitchingRatings);
  p.working->StatSet = 1;
}
void GeneratePitchVelocityRatings(Program& p) { RunOverLeague(p, GeneratePitchVelocityRatings); }
void GenerateOutfieldArmRatings(Program& p) { RunOverLeague(p, GenerateOutfieldArmRatings); }
void GenerateCatcherArmRatings(Program& p) { RunOverLeague(p, GenerateCatcherArmRatings); }
void GeneratePassedBallRatings(Program& p) { RunOverLeague(p, GeneratePassedBallRatings); }
void GenerateDoublePlayPivotRatings(Program& p) { RunOverLeague(p, GenerateDoublePlayPivotRatings); }
void GenerateFieldingRangeRatings(Program& p, RatingInputs& inputs) {
  RunOverLeague(p, GenerateFieldingRangeRatings, inputs);
}

void GenerateStyleRatings(Program& p) {
  GenerateBuntingRatings(p);
  GeneratePitcherGroundFlyRatings(p);
  GenerateBatterGroundFlyRatings(p);
  GenerateClutchPitchingRatings(p);
  GenerateDoublePlayPivotRatings(p);
  GenerateBattingTypeRatings(p);
  GenerateDurabilityRatings(p);
  GeneratePowerRatings(p);
  GenerateHitAndRunRatings(p);
  GenerateStealJumpRatings(p);
}

void GenerateSeasonRatingsBeforeRange(Program& p) {
  GeneratePitcherHoldRatings(p);
  GenerateBaseRunningRatings(p);
  GenerateOutfieldArmRatings(p);
  GenerateCatcherArmRatings(p);
  GeneratePassedBallRatings(p);
  GenerateStyleRatings(p);
}

void RatePlayerBunting(Program& p, int recordNumber) {
  auto& table = p.working->LeaguePlayerTable;
  // Testing for numbers below 1 first keeps a negative one from becoming a huge index in the cast.
  if (recordNumber < 1 || static_cast<std::size_t>(recordNumber) >= table.size()) return;
  RatingInputs inputs = InputsWithoutFieldingTables();
  RatePlayerBunting(table[static_cast<std::size_t>(recordNumber)], MakeRatingContext(p, inputs));
}

namespace {

// Everything a roster player's power rating is made from: his real lines by split
// and his league's hitting (none when the era table has no row for it).
struct PowerInputs {
  // The comparison is exact, doubles included. Anything new that the roster power rating comes to
  // depend on must be added here, or RatePlayerPower will hand out a rating made from other data.
  bool hasRow = false;
  double hits = 0, doubles = 0, triples = 0, homeRuns = 0;
  StatLine left, right;
  bool operator==(const PowerInputs&) const = default;
};

PowerInputs PowerInputsOf(const RatingContext& ctx, const PlayerRecord& r) {
  PowerInputs in;
  // The rule must agree with the `true` that RatePlayerPower passes for floorYear, so that the
  // inputs compared belong to the same era row the rating is measured against. Without a row, the
  // four rates stay 0.
  if (const EraRecord* e = EraRowOf(ctx, r, EraRule::StandardFloor)) {
    in.hasRow = true;
    in.hits = e->EraHits;
    in.doubles = e->EraDoubles;
    in.triples = e->EraTriples;
    in.homeRuns = e->EraHomeRuns;
  }
  in.left = BlockLine(r.SplitBattingLines, 1, kRealKind);
  in.right = BlockLine(r.SplitBattingLines, 2, kRealKind);
  return in;
}

// The rating last made for each player, with what it was made from. Every load of a
// team rates its players again, mostly from the same real lines in the same league:
// the rating is then the one made before, without writing and reading back the
// slugging texts it is worked out from.
struct KnownPower {
  // A first lookup creates an empty entry. Without this flag, a player with empty lines and no era
  // row would match it and receive its rating of 0.
  bool known = false;
  PowerInputs inputs;
  std::array<std::uint8_t, 2> rating{};
};

// The program's power ratings, by player record number.
std::unordered_map<std::int16_t, KnownPower>& KnownPowerRatings(Program& p) {
  return p.caches.Of<std::unordered_map<std::int16_t, KnownPower>>(ProgramCache::kPowerRatings);
}

}  // namespace

void RatePlayerPower(Program& p, int slot, int rosterIndex, const std::string& mode) {
  WorkingSet& w = *p.working;
  RatingInputs inputs;
  // Built directly, since power needs neither the velocity names nor the fielding overrides; those
  // two pointers stay null.
  RatingContext ctx{p.era->EraTable, inputs.PositionChanceAverage};
  if (mode == "PLAYER") {
    if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
    w.StatSet = 1;
    PlayerRecord& r = w.PlayerTable[slot][rosterIndex];
    const PowerInputs made = PowerInputsOf(ctx, r);
    // The reference still holds at the store below, because an unordered_map keeps references to
    // its elements valid when it grows.
    KnownPower& last = KnownPowerRatings(p)[r.PlayerRecordNumber];
    if (last.known && last.inputs == made) {
      // The slugging texts repair the day and night lines of the place's extra
      // record as they are read; the repairs are made here as they would be there.
      PlayerExtraRecord& extra = w.PlayerExtraTable[slot][rosterIndex];
      RepairDayLines(extra);
      RepairNightLine(extra.DayNightBattingLines[1]);
      r.PowerRating = last.rating;
      return;
    }
    BatterRateStats rates = CalcBatterSluggingTexts(p, slot, rosterIndex, 1);
    RatePowerFromSlugging(r, ctx, rates.SluggingText[1], rates.SluggingText[2], true);
    // `made` was read before the slugging texts were worked out, the same point at which a later
    // call reads its own inputs for the comparison.
    last = {true, made, r.PowerRating};
  } else if (mode == "DATA") {
    if (rosterIndex < 1 || static_cast<std::size_t>(rosterIndex) >= w.LeaguePlayerTable.size()) return;
    w.StatSet = 1;
    PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(rosterIndex)];
    // This can cut split hits above 300 in the record itself. Unlike the roster mode, this one
    // keeps no remembered rating and does not raise an early year to 1880.
    auto texts = ComputeDerivedStats(r, 1);
    RatePowerFromSlugging(r, ctx, texts[1], texts[2], false);
  }
}

void PositionChanceSums::Add(const PlayerRecord& r, bool outfieldByTotal) {
  const int outfieldGames = RealGamesAt(r, 7) + RealGamesAt(r, 8) + RealGamesAt(r, 9);
  for (int pos = 1; pos <= 9; ++pos) {
    const FieldingLine& f = RealFielding(r, pos);
    // Exactly 30 games do not count. With `outfieldByTotal`, 12 games in left, 15 in centre and 10
    // in right make 37, so each field takes its own games and chances though none passes 30 alone.
    const bool counts = outfieldByTotal && pos >= 7 ? outfieldGames > 30 && f.GamesAtPosition > 0
                                                      : f.GamesAtPosition > 30;
    if (!counts) continue;
    games[static_cast<std::size_t>(pos)] += f.GamesAtPosition;
    chances[static_cast<std::size_t>(pos)] += f.Putouts + f.Assists;
  }
}

// The averages are weighted by games: 250 chances in 100 games and 50 chances in 50 games give 300
// / 150 = 2.0, not 1.75, the mean of the two players' rates.
void PositionChanceSums::StoreAverages(std::array<double, 10>& averages) const {
  // This also wipes the 5s that an earlier range rating left in the table.
  averages.fill(0);
  for (std::size_t pos = 1; pos <= 9; ++pos)
    if (games[pos] > 0) averages[pos] = chances[pos] / games[pos];
}

// Replaces whatever team was in working slot 2 and leaves TeamSlot and CurrentTeam at the last
// team loaded, so a caller that needs other values must set them again.
void RebuildPositionChanceAverages(Program& p, RatingInputs& inputs) {
  WorkingSet& w = *p.working;
  PositionChanceSums sums;
  for (int team = 1; team <= 240; ++team) {
    // IsTeamNumber comes first so that the team table is only indexed with a number it accepts.
    if (!IsTeamNumber(team) || p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
    w.TeamSlot = 2;
    w.CurrentTeam = team;
    w.SlotTeamNumber[2] = team;
    LoadTeam(p);
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& r = w.PlayerTable[2][k];
      if (r.PlayerTeamNumber == team) sums.Add(r);
    }
  }
  sums.StoreAverages(inputs.PositionChanceAverage);
}

bool ClearDamagedStatistics(PlayerRecord& r) {
  const StatLine& left = RealPitching(r, 1);
  if (left.AtBats >= 0 && left.AtBats <= 1200 && r.CombinedBattingLine.BaseHits >= 0 &&
      r.CombinedBattingLine.AtBats >= 0 && r.CombinedPitchingLine.BaseHits >= 0 &&
      r.CombinedPitchingLine.AtBats >= 0)
    return false;
  // Assigning a fresh line resets whatever was not copied into it first, so a count added to
  // StatLine later is cleared too unless it is carried over here.
  auto keepOnly = [](StatLine& s, bool keepHitByPitch) {
    StatLine cleared;
    cleared.IntentionalWalks = s.IntentionalWalks;
    if (keepHitByPitch) cleared.HitByPitch = s.HitByPitch;
    s = cleared;
  };
  keepOnly(r.CombinedBattingLine, true);
  keepOnly(r.CombinedPitchingLine, true);
  for (int kind : {kRealKind, kReplayKind}) {
    for (int split = 1; split <= 2; ++split) {
      keepOnly(BlockLine(r.SplitBattingLines, split, kind), false);
      keepOnly(BlockLine(r.SplitPitchingLines, split, kind), false);
    }
    // Kinds count from 1, the totals array from 0.
    r.PitchingTotals[static_cast<std::size_t>(kind - 1)].EarnedRuns = 0;
  }
  r.ClutchBattingLine = StatLine{};
  return true;
}

namespace {

// Both repairs change the record itself, so GenerateDefaultRatings writes them to the player file
// along with the ratings.
void EarlyRepairs(PlayerRecord& r) {
  // Seasons before the era table's reach are rated as a modern one.
  if (r.StatYear < 1880) r.StatYear = 2001;
  StatLine& left = RealBatting(r, 1);
  StatLine& right = RealBatting(r, 2);
  // A single count of 100 or more on either side clears both counts on both sides; 99 is kept.
  bool absurd = false;
  for (const StatLine* s : {&left, &right})
    if (s->SacrificeFlies >= 100 || s->SacrificeHits >= 100) absurd = true;
  if (!absurd) return;
  for (StatLine* s : {&left, &right}) {
    s->SacrificeFlies = 0;
    s->SacrificeHits = 0;
  }
}

}  // namespace

void RateListWith(PlayerList& players, const RatingContext& ctx, const DefaultRatingChoices& choices,
                  const RatingProgress& progress) {
  // The order matters where one rating feeds another: base running before bunting,
  // which reads it; the catcher arm before the passed-ball rate, whose rule wins; the
  // outfield arm before the range, which may raise it.
  struct Step {
    bool chosen;
    ListGenerator generate;
  };
  const Step steps[] = {
      {choices.PitcherHold, GeneratePitcherHoldRatings},
      {choices.BaseRunning, GenerateBaseRunningRatings},
      {choices.OutfieldArm, GenerateOutfieldArmRatings},
      {choices.CatcherArm, GenerateCatcherArmRatings},
      {choices.PassedBall, GeneratePassedBallRatings},
      {choices.Bunting, GenerateBuntingRatings},
      {choices.PitcherType, GeneratePitcherGroundFlyRatings},
      {choices.BatterGroundFly, GenerateBatterGroundFlyRatings},
      {choices.DoublePlayPivot, GenerateDoublePlayPivotRatings},
      {choices.BattingType, GenerateBattingTypeRatings},
      {choices.Power, GeneratePowerRatings},
      {choices.HitAndRun, GenerateHitAndRunRatings},
      {choices.StealJump, GenerateStealJumpRatings},
      {choices.FieldingRange, GenerateFieldingRangeRatings},
  };
  // The total includes steps that were not chosen, so with power alone the callback still counts
  // from 1 to 14 of 14.
  const int total = static_cast<int>(std::size(steps));
  int done = 0;
  for (const Step& step : steps) {
    if (step.chosen) step.generate(players, ctx);
    if (progress) progress(++done, total);
  }
}

void DefaultRoutine(Program& p, const DefaultRatingChoices& choices, RatingInputs& inputs,
                    const RatingProgress& progress) {
  PlayerList& players = p.working->LeaguePlayerTable;
  // The repairs come first because the generators read StatYear to find the era row. A record of
  // 1875 reaches them as 2001, so the 1880 floor no longer applies to it.
  ForEachRecord(players, EarlyRepairs);
  RateListWith(players, MakeRatingContext(p, inputs), choices, progress);
  if (choices.Power) p.working->StatSet = 1;
}

void GenerateDefaultRatings(Program& p, const DefaultRatingChoices& choices, RatingInputs& inputs,
                            const RatingProgress& progress) {
  // Loading teams points the working set at slot 2, so this runs before TeamSlot goes to 1 and the
  // table is filled from the file.
  if (choices.FieldingRange) RebuildPositionChanceAverages(p, inputs);
  p.working->TeamSlot = 1;
  PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  FillLeaguePlayerTable(p, image);
  // The result is ignored: a cleared record is still rated, from its emptied lines.
  ForEachRecord(p.working->LeaguePlayerTable, [](PlayerRecord& r) { ClearDamagedStatistics(r); });
  DefaultRoutine(p, choices, inputs, progress);
  const PlayerList& players = p.working->LeaguePlayerTable;
  // Records from 1 on all go back, so the clearing and the early repairs reach the file even when
  // no rating family is chosen.
  for (std::size_t n = 1; n < players.size(); ++n) image.Write(static_cast<std::int64_t>(n), players[n]);
  // An empty league still gets its (empty) player file, as opening it would make one.
  image.changed = true;
  image.Save();
}

}  // namespace bb
