#include <gtest/gtest.h>

#include <cmath>

#include "program/era_state.h"
#include "store/team/modern_defaults.h"
#include "store/team/opponent_stats_upgrade.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/team/team_load_derivations.h"

namespace bb {
namespace {

EraRecordTable LeagueOf1990() {
  EraRecordTable era;
  EraRecord& e = era(1, 1990);
  e.EraHits = 250;
  e.EraDoubles = 45;
  e.EraTriples = 5;
  e.EraHomeRuns = 25;  // slugging (250 + 45 + 10 + 75) / 1000 = .380
  EraRecord& d = era(1, 2000);
  d.EraHits = 260;
  d.EraDoubles = 50;
  d.EraHomeRuns = 30;
  return era;
}

PlayerRecord Player1990() {
  PlayerRecord r;
  r.StatYear = 1990;
  r.StatLeague = 1;
  r.Throws = 'R';
  return r;
}

TEST(TeamLoadDerivations, PowerRating) {
  EraRecordTable era = LeagueOf1990();
  PlayerRecord r = Player1990();
  DerivePowerRating(r, era, ".380", ".570");
  EXPECT_EQ(r.PowerRating[0], 5);   // exactly the league slugging
  EXPECT_EQ(r.PowerRating[1], 10);  // 1.5 times: 11.25, limited
  r.StatLeague = 7;                 // an unknown league is measured against 2000/1
  DerivePowerRating(r, era, ".000", "");
  EXPECT_EQ(r.PowerRating[0], 0);
  EraRecordTable empty;
  DerivePowerRating(r, empty, ".500", ".800");  // no league slugging: an average hitter
  EXPECT_EQ(r.PowerRating[0], 5);
  EXPECT_EQ(r.PowerRating[1], 5);
}

TEST(TeamLoadDerivations, HandLimitsOfRelievers) {
  struct Case {
    char throws;
    int left, right;
    std::uint8_t limitLeft, limitRight;
  };
  const Case cases[] = {{'R', 25, 75, 1, 0}, {'L', 25, 75, 0, 0}, {'L', 50, 50, 0, 1}, {'R', 50, 50, 0, 0}};
  for (const auto& cs : cases) {
    PlayerRecord r = Player1990();
    r.Throws = cs.throws;
    r.PitchingTotals[0].GamesPitched = 40;
    r.PitchingTotals[0].OutsPitched = 100;  // under 1.1 innings a game
    BlockLine(r.SplitPitchingLines, 1, 1).AtBats = static_cast<std::int16_t>(cs.left);
    BlockLine(r.SplitPitchingLines, 2, 1).AtBats = static_cast<std::int16_t>(cs.right);
    DeriveHandLimits(r);
    EXPECT_EQ(r.LimitVsLeftHandedBatters, cs.limitLeft) << cs.throws << cs.left;
    EXPECT_EQ(r.LimitVsRightHandedBatters, cs.limitRight) << cs.throws << cs.left;
    EXPECT_EQ(r.HandLimitMarker, 11);
  }
}

// A pitcher whose runs created per 27 outs against him give the wanted q.
PlayerRecord PitcherWithEra(double era, int saves) {
  PlayerRecord r = Player1990();
  r.PitchingTotals[0].OutsPitched = 270;  // 90 innings
  r.PitchingTotals[0].EarnedRuns = static_cast<std::int16_t>(era * 10);
  r.PitchingTotals[0].Saves = static_cast<std::uint8_t>(saves);
  StatLine& s = BlockLine(r.SplitPitchingLines, 1, 1);
  s.AtBats = 300;
  s.BaseHits = 70;
  s.BasesOnBalls = 25;
  s.Doubles = 12;
  s.HomeRuns = 6;
  return r;
}

TEST(TeamLoadDerivations, ClutchPitchingRating) {
  PlayerRecord probe = PitcherWithEra(4.0, 0);
  DeriveClutchPitchingRating(probe);
  // Compute the pitcher's RC27 once, then pick ERAs that give q = 1.22 and 1.0.
  const StatLine& s = BlockLine(probe.SplitPitchingLines, 1, 1);
  double pa = s.AtBats + s.BasesOnBalls;
  double tb = s.BaseHits + s.Doubles + 3.0 * s.HomeRuns;
  double rc = (s.BaseHits + s.BasesOnBalls) * (tb + .26 * s.BasesOnBalls) / pa;
  double rc27 = rc / ((s.AtBats - s.BaseHits) / 26.0) / 1.2;
  auto ratingAt = [&](double q, int saves) {
    PlayerRecord r = PitcherWithEra(0, saves);
    double era = (rc27 / 1.075) / q;
    r.PitchingTotals[0].EarnedRuns = static_cast<std::int16_t>(0);
    // Earned runs are whole numbers: choose outs so the ERA lands on the wanted value.
    r.PitchingTotals[0].EarnedRuns = 20;
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(std::lround(9.0 * 20 / era * 3));
    DeriveClutchPitchingRating(r);
    return static_cast<int>(r.ClutchPitchingRating);
  };
  EXPECT_EQ(ratingAt(1.22, 0), 9);
  EXPECT_EQ(ratingAt(1.0, 0), 5);
  EXPECT_EQ(ratingAt(1.0, 35), 6);
  EXPECT_EQ(ratingAt(1.4, 0), 10);
  PlayerRecord edited = PitcherWithEra(4.0, 0);
  edited.ClutchEdited = 1;
  edited.ClutchPitchingRating = 8;
  DeriveClutchPitchingRating(edited);
  EXPECT_EQ(edited.ClutchPitchingRating, 8);
}

// The type a pitcher of an old major league gets at load: his own season's row when
// the table holds it, league 1 of 2000 when it does not.
TEST(TeamLoadDerivations, PitcherTypeOfAnOldMajorLeague) {
  EraRecordTable era = LeagueOf1990();  // 2000: (50 + 30) / 260 = .308
  EraRecord& aa = era(3, 1887);
  aa.EraHits = 273;
  aa.EraDoubles = 42;
  aa.EraHomeRuns = 6;  // 48 / 273 = .176
  struct Case {
    int league, year, want;
  };
  // 200 hits with 33 doubles and 2 home runs allowed: 35 / 201 = .174
  const Case cases[] = {{3, 1887, 100}, {3, 1888, 102}, {4, 1887, 102}};
  for (const Case& c : cases) {
    PlayerRecord r = Player1990();
    r.StatLeague = static_cast<std::int16_t>(c.league);
    r.StatYear = static_cast<std::int16_t>(c.year);
    r.CombinedPitchingLine.AtBats = 700;
    r.CombinedPitchingLine.BaseHits = 200;
    r.CombinedPitchingLine.Doubles = 33;
    r.CombinedPitchingLine.HomeRuns = 2;
    DerivePitcherType(r, era);
    EXPECT_EQ(r.PitcherType, c.want) << c.league << " " << c.year;
  }
}

TEST(TeamLoadDerivations, PitcherTypeAndDisplayLists) {
  EraRecordTable era = LeagueOf1990();
  PlayerRecord r = Player1990();
  r.CombinedPitchingLine.AtBats = 100;
  r.CombinedPitchingLine.BaseHits = 39;  // no extra-base hits: q = 0
  r.PitcherType = 50;
  DerivePitcherType(r, era);
  EXPECT_EQ(r.PitcherType, 102);  // 101 becomes 102 under 150 at-bats against
  EXPECT_EQ(r.PitcherTypeMarker, 99);
  PlayerRecord few = Player1990();
  few.CombinedPitchingLine.AtBats = 25;
  DerivePitcherType(few, era);
  EXPECT_EQ(few.PitcherType, 100);

  PlayerRecord batter = Player1990();
  batter.CombinedBattingLine.AtBats = 300;
  DeriveDisplayLists(batter);
  EXPECT_EQ(batter.ListWithBatters, 1);
  EXPECT_EQ(batter.ListWithPitchers, 0);
  PlayerRecord pitcher = Player1990();
  pitcher.PitchingTotals[0].BattersFaced = 400;
  pitcher.PitchingTotals[0].GamesPitched = 30;
  DeriveDisplayLists(pitcher);
  EXPECT_EQ(pitcher.ListWithPitchers, 1);
  EXPECT_EQ(pitcher.ListWithBatters, 0);

  PlayerRecord fielder = Player1990();
  fielder.FieldingByPosition[FieldingIndex(1, 6)].GamesAtPosition = 100;
  fielder.FieldingRange = {9, 9, 9, 9, 9, 4, 2, 9, 9};
  CapFieldingRanges(fielder);
  EXPECT_EQ(fielder.FieldingRange[0], 4);
  EXPECT_EQ(fielder.FieldingRange[6], 2);
  EXPECT_EQ(fielder.FieldingRange[5], 4);
}

TEST(TeamLoadDerivations, ActivationBlowoutsAndClosers) {
  PlayerRecord reliever = Player1990();
  reliever.PitchingTotals[0].GamesPitched = 60;
  reliever.PitchingTotals[0].OutsPitched = 210;
  DeriveActivationFlags(reliever);
  EXPECT_EQ(reliever.AlwaysActiveIfAvailable, 1);
  EXPECT_EQ(reliever.OnlyActivateInEmergency, 0);
  PlayerRecord bench = Player1990();
  bench.CombinedBattingLine.AtBats = 15;
  DeriveActivationFlags(bench);
  EXPECT_EQ(bench.AlwaysActiveIfAvailable, 0);
  EXPECT_EQ(bench.OnlyActivateInEmergency, 1);

  PlayerRecord workhorse = Player1990();
  workhorse.PitchingTotals[0].GamesPitched = 40;
  workhorse.PitchingTotals[0].OutsPitched = 900;  // 7.5 innings a game
  workhorse.PitchingTotals[0].CompleteGames = 30;
  DeriveBlowoutUsage(workhorse);
  EXPECT_EQ(workhorse.DontPitchInBlowouts, 1);
  workhorse.PullForCloser = 1;
  ApplyCloserExclusions(workhorse);
  EXPECT_EQ(workhorse.PullForCloser, 0);
  PlayerRecord modern = Player1990();
  modern.StatYear = 2000;
  modern.PitchingTotals[0].GamesPitched = 30;
  modern.PitchingTotals[0].GamesStarted = 30;
  modern.PullForCloser = 1;
  ApplyCloserExclusions(modern);
  EXPECT_EQ(modern.PullForCloser, 1);
}

TEST(TeamLoadDerivations, ModernPlayerDefaults) {
  EraRecordTable era = LeagueOf1990();
  PlayerRecord r;
  r.StatYear = 2060;  // beyond 2050: the row of 2000, league 1
  r.StatLeague = 1;
  r.PitchingTotals[0].GamesPitched = 60;
  r.PitchingTotals[0].OutsPitched = 210;
  r.CombinedPitchingLine.AtBats = 25;
  r.CombinedPitchingLine.BaseHits = 10;
  r.CombinedBattingLine.AtBats = 40;  // no hits: q = 0
  ApplyModernPlayerDefaults(r, era);
  EXPECT_EQ(r.UsageLimitInnings, 70);
  EXPECT_EQ(r.UsageLimitGames, 60);
  EXPECT_EQ(r.AlwaysActiveIfAvailable, 1);
  EXPECT_EQ(r.PitcherType, 100);         // fewer than 30 at-bats against
  EXPECT_EQ(r.GroundBallTendency, 101);  // 30 at-bats or more, no home runs
  r.CombinedPitchingLine.AtBats = 100;
  r.CombinedPitchingLine.BaseHits = 30;
  ApplyModernPlayerDefaults(r, era);
  EXPECT_EQ(r.PitcherType, 102);  // q below .5 with fewer than 150 at-bats against
}

TEST(TeamLoadDerivations, OpponentStatisticsMove) {
  PlayerExtraRecord x;
  x.LegacyVsTeamBlock.assign(kLegacyVsTeamBlockLength, '\0');
  auto putByte = [&](std::size_t disk, int t, int v) { x.LegacyVsTeamBlock[disk - 136 + t - 1] = static_cast<char>(v); };
  putByte(136, 5, 3);    // games against team 5
  putByte(376, 5, 4);    // hits
  putByte(1896, 80, 2);  // games pitched against team 80
  x.LegacyVsTeamBlock[216 - 136 + 2 * 4] = static_cast<char>(0x2C);  // at-bats against team 5: 300
  x.LegacyVsTeamBlock[216 - 136 + 2 * 4 + 1] = static_cast<char>(0x01);
  PlayerVsTeamRecord v;
  v.VsTeamGames[100] = 9;  // team 221: not in the older tables
  CheckVsTeamRecord(x, v);
  EXPECT_EQ(v.VsTeamMarker, 91);
  EXPECT_EQ(v.VsTeamGames[4], 3);
  EXPECT_EQ(v.VsTeamHits[4], 4);
  EXPECT_EQ(v.VsTeamAtBats[4], 300);
  EXPECT_EQ(v.VsTeamGamesPitched[79], 2);
  EXPECT_EQ(v.VsTeamGames[100], 0);
  // A record that agrees with the older tables is left alone.
  v.VsTeamGames[100] = 9;
  PlayerVsTeamRecord before = v;
  CheckVsTeamRecord(x, v);
  EXPECT_EQ(v.VsTeamGames[100], 9);
  EXPECT_EQ(EncodePlayerVsTeamRecord(v), EncodePlayerVsTeamRecord(before));
}

TEST(TeamLoadDerivations, OpponentStatisticsWithNoOlderGames) {
  // The older tables hold hits but no games: a marked record keeps its own figures,
  // an unmarked one takes the older tables (no games, the hits) and is marked.
  PlayerExtraRecord x;
  x.LegacyVsTeamBlock.assign(kLegacyVsTeamBlockLength, '\0');
  x.LegacyVsTeamBlock[376 - 136 + 6] = static_cast<char>(5);  // hits against team 7
  PlayerVsTeamRecord marked;
  marked.VsTeamMarker = 91;
  marked.VsTeamGames[6] = 2;
  marked.VsTeamGamesPitched[3] = 1;
  CheckVsTeamRecord(x, marked);
  EXPECT_EQ(marked.VsTeamMarker, 91);
  EXPECT_EQ(marked.VsTeamGames[6], 2);
  EXPECT_EQ(marked.VsTeamGamesPitched[3], 1);
  EXPECT_EQ(marked.VsTeamHits[6], 0);
  PlayerVsTeamRecord unmarked = marked;
  unmarked.VsTeamMarker = 0;
  CheckVsTeamRecord(x, unmarked);
  EXPECT_EQ(unmarked.VsTeamMarker, 91);
  EXPECT_EQ(unmarked.VsTeamGames[6], 0);
  EXPECT_EQ(unmarked.VsTeamGamesPitched[3], 0);
  EXPECT_EQ(unmarked.VsTeamHits[6], 5);
  // A short older block (a record never upgraded) reads as zeros.
  x.LegacyVsTeamBlock.clear();
  unmarked.VsTeamMarker = 0;
  CheckVsTeamRecord(x, unmarked);
  EXPECT_EQ(unmarked.VsTeamMarker, 91);
  EXPECT_EQ(unmarked.VsTeamHits[6], 0);
}

// Whether the older tables are moved into the record, by how their games and games
// pitched stand beside the record's own against each team, at opponents that fall
// first, inside and last in a run of eight, with the whole block and a cut one.
TEST(TeamLoadDerivations, OpponentStatisticsMoveOnlyWhenTheOlderTablesDisagree) {
  struct Mark {
    bool pitched;  // the games pitched tables, else the games
    int team;      // 1..80
    bool older;    // the older table holds games against the team
    bool record;   // the record does
  };
  struct Case {
    const char* what;
    std::vector<Mark> marks;
    std::uint8_t marker;
    bool moved;
  };
  const std::vector<Case> cases = {
      {"no games anywhere, marked", {}, 91, false},
      {"no games anywhere, not marked", {}, 0, true},
      {"games only in the record, marked", {{false, 3, false, true}}, 91, false},
      {"agreeing games, not marked", {{false, 1, true, true}}, 0, false},
      {"agreeing games pitched", {{true, 80, true, true}}, 0, false},
      {"older games the record lacks", {{false, 8, true, false}}, 91, true},
      {"older games pitched the record lacks", {{true, 9, true, false}}, 91, true},
      {"older games pitched against the last team the record lacks", {{true, 80, true, false}}, 91, true},
      {"one team agrees, the last team lacks", {{false, 2, true, true}, {false, 80, true, false}}, 91, true},
      {"agree in games, lack in games pitched", {{false, 40, true, true}, {true, 41, true, false}}, 91, true},
      {"older games against one team, the record's against another",
       {{false, 16, true, false}, {false, 17, false, true}}, 91, true},
  };
  for (bool cut : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (cut ? ", block cut past the games pitched" : ""));
      PlayerExtraRecord x;
      x.LegacyVsTeamBlock.assign(cut ? 1896 - 136 + 80 - 1 : kLegacyVsTeamBlockLength, '\0');
      PlayerVsTeamRecord v;
      v.VsTeamMarker = c.marker;
      v.VsTeamHits[5] = 7;  // the older tables' hits are zero: a move clears it
      bool reachable = true;
      for (const Mark& m : c.marks) {
        const std::size_t at = (m.pitched ? 1896 : 136) - 136 + static_cast<std::size_t>(m.team - 1);
        if (m.older) {
          if (at < x.LegacyVsTeamBlock.size()) x.LegacyVsTeamBlock[at] = static_cast<char>(2);
          else reachable = false;
        }
        if (m.record) (m.pitched ? v.VsTeamGamesPitched : v.VsTeamGames)[static_cast<std::size_t>(m.team - 1)] = 4;
      }
      if (!reachable) continue;  // the cut block cannot hold that mark
      CheckVsTeamRecord(x, v);
      EXPECT_EQ(v.VsTeamMarker, 91);
      EXPECT_EQ(v.VsTeamHits[5], c.moved ? 0 : 7);
    }
  }
}

TEST(TeamLoadDerivations, OpponentStatisticsMoveReadsOnlyWhatTheBlockHolds) {
  // Every byte of the older block distinct, the block cut at places that fall at a
  // table's start, inside a byte table, between a word's two bytes and past the
  // end: each opponent's figure is the block's byte (or little-endian word) where
  // the block holds all of it, zero otherwise, and opponents 81..120 are zero.
  struct Table {
    std::size_t disk;
    bool word;
  };
  const Table probes[] = {{136, false}, {216, true}, {376, false}, {1336, false}, {1896, false},
                          {1976, true}, {3016, true}, {3416, false}};
  auto table = [](const PlayerVsTeamRecord& v, std::size_t disk) -> const std::uint8_t* {
    switch (disk) {
      case 136: return v.VsTeamGames.data();
      case 376: return v.VsTeamHits.data();
      case 1336: return v.VsTeamSacrificeFlies.data();
      case 1896: return v.VsTeamGamesPitched.data();
      default: return v.VsTeamGamesStarted.data();
    }
  };
  auto words = [](const PlayerVsTeamRecord& v, std::size_t disk) -> const std::int16_t* {
    return disk == 216 ? v.VsTeamAtBats.data() : disk == 1976 ? v.VsTeamAtBatsAgainst.data() : v.VsTeamOutsPitched.data();
  };
  const std::size_t cuts[] = {0, 1, 216 - 136, 216 - 136 + 7, 216 - 136 + 8, 376 - 136 + 40, 3016 - 136 + 159,
                              3016 - 136 + 160, 3416 - 136 + 79, 3416 - 136 + 80, kLegacyVsTeamBlockLength};
  for (std::size_t cut : cuts) {
    SCOPED_TRACE("block of " + std::to_string(cut) + " bytes");
    PlayerExtraRecord x;
    for (std::size_t i = 0; i < cut; ++i) x.LegacyVsTeamBlock.push_back(static_cast<char>((i * 37 + 11) % 256));
    auto at = [&](std::size_t i) -> int { return i < cut ? static_cast<std::uint8_t>(x.LegacyVsTeamBlock[i]) : -1; };
    PlayerVsTeamRecord v;
    v.VsTeamGames.fill(9);
    v.VsTeamAtBats.fill(-9);
    v.VsTeamGamesStarted.fill(9);
    v.VsTeamOutsPitched.fill(-9);
    MoveVsTeamStatsToNewRecord(x, v);
    for (const Table& p : probes)
      for (std::size_t t = 0; t < 120; ++t) {
        const std::size_t i = p.disk - 136 + (p.word ? 2 * t : t);
        if (p.word) {
          const int lo = t < 80 ? at(i) : -1, hi = t < 80 ? at(i + 1) : -1;
          const std::int16_t want = lo < 0 || hi < 0 ? 0 : static_cast<std::int16_t>(lo | (hi << 8));
          ASSERT_EQ(words(v, p.disk)[t], want) << "table " << p.disk << " opponent " << t + 1;
        } else {
          const int b = t < 80 ? at(i) : -1;
          ASSERT_EQ(table(v, p.disk)[t], b < 0 ? 0 : b) << "table " << p.disk << " opponent " << t + 1;
        }
      }
  }
}

}  // namespace
}  // namespace bb
