/*
 * Checks how a player's real and replay lines turn into pitches per plate appearance and in-play
 * rates, and how loading a team does this for a whole roster. The first tests work the formulas
 * through by hand: PitchCountNormOf gives the league's norm and ComputePlayerPitchData measures
 * one record against it. The later ones run SetPitchCountData on a slot, and
 * ExpectPlacesMeasuredOneByOne compares such a load, exact figures and random draws alike, with
 * measuring each place alone in a second Program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/pitch/pitch_data.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

PitchCountNorm ModernNorm() { return PitchCountNormOf(85, 180, 2005); }

TEST(PitchData, LeagueNormOfASeason) {
  PitchCountNorm n = ModernNorm();
  // Plate appearances are 1018 plus 1.1 per walk, 1111.5 here; a strikeout weighs 4.8 pitches, a
  // walk 5.5 and the rest 3.3, and 0.1 is added at the end, for a norm of about 3.79.
  double pa = 1018 + 1.1 * 85;
  EXPECT_DOUBLE_EQ(n.PitchesPerPa, (3.3 * (1018 - 180) + 5.5 * 85 + 4.8 * 180) / pa + 0.1);
  EXPECT_DOUBLE_EQ(n.WalkRate, 85 / pa);
  EXPECT_DOUBLE_EQ(n.StrikeoutRate, 180 / pa);
  // Seasons after 2014 take 5 % fewer pitches.
  EXPECT_DOUBLE_EQ(PitchCountNormOf(85, 180, 2015).PitchesPerPa, n.PitchesPerPa * 0.95);
  EXPECT_DOUBLE_EQ(PitchCountNormOf(85, 180, 2014).PitchesPerPa, n.PitchesPerPa);
}

TEST(PitchData, EmptyRecord) {
  Program p;
  PitchCountNorm n = ModernNorm();
  PlayerPitchData d = ComputePlayerPitchData(p, PlayerRecord{}, n);
  for (int s = 1; s <= 3; ++s) {
    // Plate appearances are counted from 1, so an empty line gives 1 / 1 = 1 in play with no
    // division by zero.
    EXPECT_DOUBLE_EQ(d.BatterInPlayRate[s], 1) << s;
    EXPECT_DOUBLE_EQ(d.PitcherInPlayRate[s], 1) << s;
    // No walks and no strikeouts cost 0.4 + 0.3 = 0.7 pitches, and the stretch by 1.3 makes that
    // 0.91.
    EXPECT_NEAR(d.BatterPitchesPerPa[s], n.PitchesPerPa - 0.91, 1e-12) << s;
  }
  EXPECT_DOUBLE_EQ(d.PitcherPitchesPerPa[1], std::max(n.PitchesPerPa - 0.91, 2.7));
  EXPECT_DOUBLE_EQ(d.PitcherPitchesPerPa[2], std::max(n.PitchesPerPa - 0.91, 2.7));
  EXPECT_GE(d.PitcherPitchesPerPa[3], 0.8 * n.PitchesPerPa);
}

TEST(PitchData, BatterAtTheLeagueRatesGetsTheLeagueFigure) {
  Program p;
  PlayerRecord r;
  // 1000 plate appearances in each split, walking and striking out at the league's rate.
  PitchCountNorm n = ModernNorm();
  for (int s = 1; s <= 2; ++s) {
    StatLine& l = BlockLine(r.SplitBattingLines, s, kRealKind);
    l.BasesOnBalls = static_cast<std::int16_t>(std::lround(n.WalkRate * 1000));
    l.Strikeouts = static_cast<std::int16_t>(std::lround(n.StrikeoutRate * 1000));
    // At-bats plus walks make 999 and the count starts at 1, so the split has exactly 1000 plate
    // appearances.
    l.AtBats = static_cast<std::int16_t>(999 - l.BasesOnBalls);
  }
  PlayerPitchData d = ComputePlayerPitchData(p, r, n);
  // Walks round from 76.47 to 76 and strikeouts from 161.9 to 162, which is why the match is only
  // to 0.01.
  for (int s = 1; s <= 3; ++s) EXPECT_NEAR(d.BatterPitchesPerPa[s], n.PitchesPerPa, 0.01) << s;
  EXPECT_NEAR(d.BatterInPlayRate[3], 1 - n.WalkRate - n.StrikeoutRate, 0.002);
}

TEST(PitchData, WalksAndStrikeoutsLengthenPlateAppearances) {
  Program p;
  PitchCountNorm n = ModernNorm();
  PlayerRecord patient;
  StatLine& l = BlockLine(patient.SplitBattingLines, 2, kRealKind);
  l.AtBats = 500, l.BasesOnBalls = 120, l.Strikeouts = 150;
  PlayerPitchData d = ComputePlayerPitchData(p, patient, n);
  double pa = 621;
  double raw = n.PitchesPerPa + 0.4 * ((120 / pa) / n.WalkRate - 1) + 0.3 * ((150 / pa) / n.StrikeoutRate - 1);
  // Walks come 2.53 times and strikeouts 1.49 times as often as the norm, so raw is 0.76 above it;
  // stretched by 1.3 that is 0.99, or about 4.77 pitches.
  EXPECT_DOUBLE_EQ(d.BatterPitchesPerPa[2], n.PitchesPerPa + 1.3 * (raw - n.PitchesPerPa));
  EXPECT_DOUBLE_EQ(d.BatterInPlayRate[2], (pa - 150 - 120) / pa);
}

// Index 0 of PitchingTotals holds the real season and index 1 the replay; games pitched, outs and
// batters faced are left alone, so that only the complete-game rule can move the result.
PlayerRecord CompleteGamePitcher(int realStarts, int realCg, int replayStarts, int replayCg) {
  PlayerRecord r;
  StatLine& l = BlockLine(r.SplitPitchingLines, 2, kRealKind);
  l.AtBats = 800, l.BasesOnBalls = 80, l.Strikeouts = 120;  // a middling line
  r.PitchingTotals[0].GamesStarted = static_cast<std::uint8_t>(realStarts);
  r.PitchingTotals[0].CompleteGames = static_cast<std::uint8_t>(realCg);
  r.PitchingTotals[1].GamesStarted = static_cast<std::uint8_t>(replayStarts);
  r.PitchingTotals[1].CompleteGames = static_cast<std::uint8_t>(replayCg);
  return r;
}

TEST(PitchData, CompleteGameRatesAndTheirReplay) {
  Program p;
  PitchCountNorm n = ModernNorm();
  double base = ComputePlayerPitchData(p, CompleteGamePitcher(0, 0, 0, 0), n).PitcherPitchesPerPa[2];
  // The real rate picks the first factor, and a replay rate far from it adds 1.05 or 0.95 twice: 2
  // of 20 against 3 of 10 is 10 percent against 30, so 0.96 * 1.05 * 1.05 = 1.0584.
  struct Case {
    int realStarts, realCg, replayStarts, replayCg;
    double factor;
  } cases[] = {
      {30, 18, 10, 6, 0.9},            // 60 % in both: 0.9 only
      {30, 9, 0, 0, 0.92},             // 30 %
      {30, 3, 0, 0, 0.96},             // 10 %
      {40, 2, 0, 0, 0.99},             // 5 %
      {20, 2, 10, 3, 0.96 * 1.05 * 1.05},  // replay three times the real rate
      {20, 4, 10, 2, 0.94},             // replay rate equal
      {20, 8, 20, 2, 0.9 * 0.95 * 0.95},   // replay a quarter of the real rate
  };
  for (const Case& c : cases) {
    double v = ComputePlayerPitchData(p, CompleteGamePitcher(c.realStarts, c.realCg, c.replayStarts, c.replayCg), n)
                   .PitcherPitchesPerPa[2];
    EXPECT_NEAR(v, std::max(base * c.factor, 2.7), 1e-12) << c.realStarts << "/" << c.realCg;
  }
}

TEST(PitchData, DeepStartersLoseAfterTheFloor) {
  Program p;
  // This norm is about 3.48, and 0.91 less is 2.57, under the floor; the ASSERT_LT below guards
  // that premise.
  PitchCountNorm n = PitchCountNormOf(30, 20, 1900);  // a low-pitch era
  PlayerRecord r;  // no lines: splits 1 and 2 at the 2.7 floor
  r.PitchingTotals[0].GamesPitched = 30;
  // This makes 632 outs, a shade under 7 innings a game over 30.1 games, hence the looser
  // tolerance of 1e-3.
  r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(std::lround(7 * 3 * 30.1));  // 7 innings a game
  PlayerPitchData deep = ComputePlayerPitchData(p, r, n);
  ASSERT_LT(n.PitchesPerPa - 0.91, 2.7);
  // The deep-starter deduction comes after the floor, so 2.7 becomes 2.65; taken before, it would
  // be lost in the floor.
  EXPECT_NEAR(deep.PitcherPitchesPerPa[1], 2.7 - 0.05, 1e-3);
  EXPECT_LT(deep.PitcherPitchesPerPa[1], 2.7);
}

TEST(PitchData, ReplayWorkloadRaisesOrLowersTheBothHandsFigure) {
  PitchCountNorm n = ModernNorm();
  auto both = [&](int replayBattersPerGame) {
    Program p;
    // The same seed each time gives the three runs the same draws, so their results can be
    // compared as plain ratios.
    p.rng.Seed(7);
    PlayerRecord r;
    BlockLine(r.SplitPitchingLines, 2, kRealKind).AtBats = 600;
    BlockLine(r.SplitPitchingLines, 2, kRealKind).Strikeouts = 100;
    BlockLine(r.SplitPitchingLines, 2, kRealKind).BasesOnBalls = 50;
    r.PitchingTotals[0].GamesPitched = 30;
    r.PitchingTotals[0].BattersFaced = 30 * 20;
    r.PitchingTotals[1].GamesPitched = 10;
    r.PitchingTotals[1].BattersFaced = static_cast<std::int16_t>(10 * replayBattersPerGame);
    return ComputePlayerPitchData(p, r, n).PitcherPitchesPerPa[3];
  };
  double same = both(20);
  EXPECT_NEAR(both(30), same * 1.05, 1e-12);
  EXPECT_NEAR(both(10), same * 0.94, 1e-12);
}

TEST(PitchData, TeamLoadUsesTheTeamsSeasonAndLeague) {
  Program p;
  p.working->SlotTeamNumber[2] = 45;
  TeamRecord& t = p.directory->TeamTable[45];
  t.TeamSeasonYear = 1968;
  t.TeamLeagueNumber = 2;
  p.era->EraTable(2, 1968).EraWalks = 80;
  p.era->EraTable(2, 1968).EraStrikeouts = 160;
  p.working->PlayerTable[2][101 - 1].StatYear = 1930;  // a scratch season elsewhere is not used
  SetPitchCountData(p, 2);
  PitchCountNorm n = PitchCountNormOf(80, 160, 1968);
  // Place 7 is an empty record, so it shows the norm of league 2 in 1968 less the 0.91 of
  // EmptyRecord.
  EXPECT_NEAR(p.game->pitchModel.BatterPitchesPerPa[2][7][1], n.PitchesPerPa - 0.91, 1e-12);
  EXPECT_DOUBLE_EQ(p.game->pitchModel.BatterInPlayRate[2][7][3], 1);
  EXPECT_DOUBLE_EQ(p.game->pitchModel.BatterPitchesPerPa[1][7][1], 0);  // other slots untouched
}

// Slot `slot` holds team `team` of season `year`, whose league's era row has the given
// walks and strikeouts.
void PlaceTeamSeason(Program& p, int slot, int team, int year, double walks, double strikeouts) {
  // The team's league number is left unset, and the load is expected to read league 1's row.
  p.working->SlotTeamNumber[static_cast<std::size_t>(slot)] = team;
  p.directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear = year;
  p.era->EraTable(1, year).EraWalks = walks;
  p.era->EraTable(1, year).EraStrikeouts = strikeouts;
}

// The team load's figures of every place of `slot` in `team` are those of measuring
// the place on its own in `single`, and both made the same draws.
void ExpectPlacesMeasuredOneByOne(Program& team, Program& single, int slot, const PitchCountNorm& n,
                                  const std::string& what) {
  const auto si = static_cast<std::size_t>(slot);
  const PitchModelState& m = team.game->pitchModel;
  // Draws are handed out in place order, so single must walk the places from 1 up as the load
  // does; another order would give draws to the wrong players.
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const auto ki = static_cast<std::size_t>(k);
    PlayerPitchData d = ComputePlayerPitchData(single, single.working->PlayerTable[si][ki], n);
    EXPECT_EQ(m.BatterInPlayRate[si][ki], d.BatterInPlayRate) << what << " " << k;
    EXPECT_EQ(m.PitcherInPlayRate[si][ki], d.PitcherInPlayRate) << what << " " << k;
    EXPECT_EQ(m.BatterPitchesPerPa[si][ki], d.BatterPitchesPerPa) << what << " " << k;
    EXPECT_EQ(m.PitcherPitchesPerPa[si][ki], d.PitcherPitchesPerPa) << what << " " << k;
  }
  EXPECT_EQ(team.rng.DrawCount(), single.rng.DrawCount()) << what;
  EXPECT_EQ(team.rng.Uniform(), single.rng.Uniform()) << what;
}

// A roster of a few players among many empty places gives, place by place, the
// figures and the draws of measuring each place on its own.
TEST(PitchData, TeamLoadMatchesMeasuringEachPlace) {
  auto fill = [](Program& p) {
    PlaceTeamSeason(p, 1, 3, 2005, 85, 180);
    auto& roster = p.working->PlayerTable[1];
    for (int k : {2, 3, 9, 40, 77}) {
      PlayerRecord& r = roster[static_cast<std::size_t>(k)];
      BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats = static_cast<std::int16_t>(200 + k);
      BlockLine(r.SplitBattingLines, 2, kRealKind).BasesOnBalls = static_cast<std::int16_t>(k);
      BlockLine(r.SplitPitchingLines, 2, kRealKind).Strikeouts = static_cast<std::int16_t>(3 * k);
      r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(10 + k % 7);
      r.PitchingTotals[0].BattersFaced = static_cast<std::int16_t>(300 + k);
      r.PitchingTotals[1].GamesPitched = 8;
      // Replay batters a game fall on both sides of the real figure: place 2 has 154 / 8 against
      // 302 / 12, place 77 has 304 / 8 against 377 / 10.
      r.PitchingTotals[1].BattersFaced = static_cast<std::int16_t>(150 + 2 * k);
    }
    // Places with a single count set are not empty.
    BlockLine(roster[12].SplitPitchingLines, 1, kRealKind).SacrificeFlies = 2;
    // A test for emptiness must look at lone fields such as these, or the place would get an empty
    // record's figures.
    roster[13].PitchingTotals[1].GamesPitched = 1;
    roster[14].PitchingTotals[0].OutsPitched = 30;
    BlockLine(roster[15].SplitBattingLines, 2, kRealKind).HitByPitch = 1;
  };
  Program team, single;
  fill(team);
  fill(single);
  team.rng.Seed(11);
  single.rng.Seed(11);
  SetPitchCountData(team, 1);
  ExpectPlacesMeasuredOneByOne(team, single, 1, PitchCountNormOf(85, 180, 2005), "one load");
}

// A team loaded again gives what measuring each place afresh gives, whatever
// changed in between: its real lines, the league's norm, its replay figures, or
// the player the place holds.
TEST(PitchData, TeamLoadedAgainMatchesMeasuringAfresh) {
  auto fill = [](Program& p) {
    PlaceTeamSeason(p, 2, 5, 1999, 90, 170);
    for (int k : {1, 4, 30}) {
      PlayerRecord& r = p.working->PlayerTable[2][static_cast<std::size_t>(k)];
      BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats = static_cast<std::int16_t>(250 + k);
      BlockLine(r.SplitPitchingLines, 2, kRealKind).BasesOnBalls = static_cast<std::int16_t>(20 + k);
      r.PitchingTotals[0].GamesPitched = 30;
      r.PitchingTotals[0].BattersFaced = 700;
      r.PitchingTotals[1].GamesPitched = 12;
      r.PitchingTotals[1].BattersFaced = 330;
    }
  };
  struct Change {
    const char* what;
    std::function<void(Program&)> apply;
  };
  const std::vector<Change> changes = {
      {"nothing", [](Program&) {}},
      {"a real batting line",
       [](Program& p) { BlockLine(p.working->PlayerTable[2][4].SplitBattingLines, 2, kRealKind).Strikeouts = 90; }},
      {"a real pitching line",
       [](Program& p) { BlockLine(p.working->PlayerTable[2][1].SplitPitchingLines, 1, kRealKind).HitByPitch = 7; }},
      {"the league's norm", [](Program& p) { p.era->EraTable(1, 1999).EraWalks = 60; }},
      {"the replay figures", [](Program& p) { p.working->PlayerTable[2][30].PitchingTotals[1].BattersFaced = 500; }},
      {"the place's player", [](Program& p) { p.working->PlayerTable[2][4] = p.working->PlayerTable[2][30]; }},
      {"an empty place filled",
       [](Program& p) { BlockLine(p.working->PlayerTable[2][60].SplitBattingLines, 1, kRealKind).AtBats = 12; }},
  };
  for (const Change& change : changes) {
    Program team, single;
    fill(team);
    fill(single);
    // Only team is loaded before the change, so a figure kept from this load and wrongly reused
    // shows up against single.
    SetPitchCountData(team, 2);
    change.apply(team);
    change.apply(single);
    // Seeding comes after the first load and the change, so that load's draws do not shift the
    // comparison.
    team.rng.Seed(5);
    single.rng.Seed(5);
    SetPitchCountData(team, 2);
    // The norm is read after the change, so the case that lowers the walks to 60 is measured
    // against 60, not 90.
    const EraRecord& e = single.era->EraTable(1, 1999);
    ExpectPlacesMeasuredOneByOne(team, single, 2, PitchCountNormOf(e.EraWalks, e.EraStrikeouts, 1999), change.what);
  }
}

TEST(PitchData, MissingLeagueNormMeasuresNothing) {
  Program p;  // an empty era table: no walks, no strikeouts anywhere
  p.working->SlotTeamNumber[1] = 3;
  p.directory->TeamTable[3].TeamSeasonYear = 0;  // falls back to 2009
  BlockLine(p.working->PlayerTable[1][5].SplitBattingLines, 1, kRealKind).BasesOnBalls = 40;
  BlockLine(p.working->PlayerTable[1][5].SplitBattingLines, 1, kRealKind).AtBats = 300;
  SetPitchCountData(p, 1);
  double v = p.game->pitchModel.BatterPitchesPerPa[1][5][1];
  EXPECT_TRUE(std::isfinite(v));
  // Zero walks and strikeouts make the norm 3.3 + 0.1 = 3.4; the batter's 40 walks have no league
  // rate to be compared with, so he gets the norm itself.
  EXPECT_DOUBLE_EQ(v, PitchCountNormOf(0, 0, 0).PitchesPerPa);
}

}  // namespace
}  // namespace bb
