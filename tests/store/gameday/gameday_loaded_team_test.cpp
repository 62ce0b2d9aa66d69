// The game-day tables of two teams loaded for a game, end to end through the loader.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "store/gameday/fielding_positions.h"
#include "store/league/game_results.h"
#include "records/player/player_satellites.h"
#include "program/rules_state.h"
#include "store/team/team_io.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

bool Finite(double v) { return std::isfinite(v); }

// Builds the whole situation once for each test: league files, era row and rules first, then the
// stored pitch count and the played game, then the date of today's game. LoadTeam comes after all
// of these because its tables depend on them, and the fielders are rated last, when both teams are
// in their slots.
class GamedayLoadedTeams : public ::testing::Test {
 protected:
  GamedayLoadedTeams() {
    test::WriteFixtureLeague(p());
    EraRecord& era = p().era->EraTable(1, 1990);
    era.EraSeasonGames = 162;
    era.EraWalks = 90;
    era.EraStrikeouts = 160;
    era.EraErrors = 18;
    p().rules->LeagueRules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] = 1;
    p().rules->LeagueRules.SeasonLength = 162;
    // The game of 10 April, team 2 at home; team 1's pitcher threw 40 pitches on 8 April.
    PitchCountRecord counts;
    counts.PitchCountMarker = 99;
    // The arguments are month, day and pitches. Two days before the game of 10 April, these
    // pitches belong in entry 2 of PitchesOnPreviousDays.
    AddPitchesOnDate(counts, 4, 8, 40);
    WritePitchCountRecord(p(), 4, counts);
    GameResultRecord played;
    // Entry 0 is unused; the visitors are entry 1 and the home team entry 2.
    played.GameTeamNumbers = {0, 1, 2};
    played.ScheduledMonth = 4;
    played.ScheduledDay = 8;
    AppendGameResult(p(), played);
    p().session.GameInProgress = "Y";
    p().session.GameKind = "L";
    p().game->ScheduledGameFlag = "Y";
    p().game->CurrentScheduleGame = 2;
    p().game->ScheduleMonth = 4;
    p().game->ScheduleDay = 10;
    // Team numbers equal slot numbers here, so comparing PlayerTeamNumber with slot is enough to
    // pick out a team's own players, in the rating loop as in the tests.
    for (int slot : {1, 2}) {
      test::SelectTeam(p(), slot, slot);
      LoadTeam(p());
    }
    // The game set-up rates the fielders of both sides.
    for (int slot : {1, 2})
      for (int k = 1; k <= kRosterPlaces; ++k)
        if (w().PlayerTable[slot][k].PlayerTeamNumber == slot) RateFieldingPositions(p(), slot, k);
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  test::TestProgram t;
};

// Checks bounds rather than exact values, since some of the tables can change from one load to the
// next.
TEST_F(GamedayLoadedTeams, EveryTableHoldsPlausibleValues) {
  int pitchers = 0, fielders = 0;
  for (int slot : {1, 2}) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& r = w().PlayerTable[slot][k];
      // Roster places that do not hold a player of this team are passed over, so nothing is asked
      // of their table entries.
      if (r.PlayerTeamNumber != slot) continue;
      SCOPED_TRACE(::testing::Message() << "slot " << slot << ", place " << k);
      bool pitcher = r.PitchingTotals[0].GamesPitched != 0;
      (pitcher ? pitchers : fielders) += 1;

      EXPECT_GE(r.Durability, 1);
      EXPECT_LE(r.Durability, 10);
      EXPECT_GE(w().PlayerSeasonGames[slot][k], 30);
      EXPECT_LE(w().PlayerSeasonGames[slot][k], 162);
      EXPECT_GE(w().CatchingStreakLimit[slot][k], 3);
      EXPECT_LE(w().CatchingStreakLimit[slot][k], 199);
      EXPECT_LE(r.StarterRating + r.ReliefRating + r.CloserRating, 6);
      EXPECT_GE(r.SpecialtyPitch, 100);
      EXPECT_LE(r.SpecialtyPitch, 150);
      EXPECT_GE(r.FastballSpeed, 75);
      EXPECT_LE(r.FastballSpeed, 100);

      int epc = w().EstimatedPitchCount[slot][k];
      int limit = w().PitchCountLimit[slot][k];
      if (pitcher) {
        // Estimates go in steps of five, while the limit below need not: an estimate of 100 allows
        // any limit from 13 to 125.
        EXPECT_EQ(epc % 5, 0);
        EXPECT_GE(epc, 20);
        EXPECT_LE(epc, 150);
        EXPECT_GE(limit, 13);
        EXPECT_LE(limit, epc + 25);
        EXPECT_GE(w().OverallPitchesPerBatter[slot][k], 2.7);
        // Needed beside the lower bound, because infinity would pass that check.
        EXPECT_TRUE(Finite(w().OverallPitchesPerBatter[slot][k]));
        EXPECT_EQ(r.StarterRating, 2);
        EXPECT_EQ(r.VelocityMarker, 111);
      } else {
        // Pitch counts belong to pitchers only; a fielder must have zero for both the estimate and
        // the limit.
        EXPECT_EQ(epc, 0);
        EXPECT_EQ(limit, 0);
        EXPECT_GE(w().ConsecutiveDaysLimit[slot][k], 7);
      }
      EXPECT_LE(w().UsageLimitReached[slot][k], 1);
      EXPECT_LE(w().ShortRestFlag[slot][k], 1);
      EXPECT_GE(w().DailyPitcherForm[slot][k], -2);
      EXPECT_LE(w().DailyPitcherForm[slot][k], 2);

      EXPECT_LE(w().InjuryEligible[slot][k], 1);
      double length = w().InjuryLengthDays[slot][k];
      EXPECT_TRUE(Finite(length));
      EXPECT_GE(length, 0);
      EXPECT_LE(length, 100);
      double days = w().ConsecutiveDaysLimit[slot][k];
      EXPECT_TRUE(Finite(days));
      // The limit is held as a double but must be a whole number of days.
      EXPECT_EQ(days, std::floor(days));
      EXPECT_LE(days, 999);

      const PlayerExtraRecord& x = w().PlayerExtraTable[slot][k];
      EXPECT_GE(x.AltDurability, 1);
      EXPECT_LE(x.AltDurability, 10);
      for (int v : {x.AltBatHits, x.AltBatDoubles, x.AltBatTriples, x.AltBatHomeRuns, x.AltBatWalks})
        EXPECT_TRUE(v >= 1 && v <= 800) << v;
      EXPECT_TRUE(x.AltPitHits >= 70 && x.AltPitHits <= 130) << x.AltPitHits;

      // Covers positions he never played as well, because they also get a range and a percentage.
      // The bounds 0.751 and 1.0 hold at all nine.
      for (int pos = 1; pos <= 9; ++pos) {
        EXPECT_GE(w().PositionRange[slot][k][pos], 0);
        EXPECT_LE(w().PositionRange[slot][k][pos], 9);
        double pct = w().FieldingPct[slot][k][pos];
        EXPECT_TRUE(Finite(pct));
        EXPECT_GE(pct, 0.751);
        EXPECT_LE(pct, 1.0);
      }
    }
  }
  // Guards the loop itself: if the load left the slots empty, every place would be skipped and the
  // checks above would pass without testing anything.
  EXPECT_EQ(pitchers, 2);
  EXPECT_EQ(fielders, 6);
}

TEST_F(GamedayLoadedTeams, RestFollowsTheGameDate) {
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(w().PreviousDateMonth[i], 4);
    // Entry i is the date i days before the game, so 10 April gives the 9th, 8th, 7th and 6th, all
    // within the month.
    EXPECT_EQ(w().PreviousDateDay[i], 10 - i);
  }
  // Team 1's pitcher (place 5) threw two days ago; team 2's is rested.
  EXPECT_EQ(w().PlayerTable[1][5].PitchesOnPreviousDays[2], 40);
  // Entry 2 is 8 April again. Only team 1's pitcher had a count written for that day, so this one
  // shows none.
  EXPECT_EQ(w().PlayerTable[2][4].PitchesOnPreviousDays[2], 0);
  EXPECT_GT(w().EstimatedPitchCount[2][4], 0);
}

}  // namespace
}  // namespace bb
