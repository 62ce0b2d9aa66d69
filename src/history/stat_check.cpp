/*
 * Compares a league's Real statistics with its Replay statistics and writes the result as a text
 * report. Each player on a league team is added to two parallel sets of totals, one per kind, plus
 * a few counts that only the replay has. Once every player is in, zero denominators are guarded,
 * and a writer turns the totals into lines that mostly show the Real figure followed by the Replay
 * figure. Whether a player counts as a starter, a fringe pitcher or a regular is judged largely
 * from his Real record, so both columns describe much the same players. The league run at the end
 * drives these steps in that order.
 */
#include "history/stat_check.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "game/text/report_output.h"
#include "history/author_folder.h"
#include "history/author_listings.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/index_cast.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/league/league_records.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

// Splits count from 1 in the player records but from 0 in the totals, so the sums below index with
// split - 1.
constexpr int kSplitL = 1, kSplitR = 2;
const std::string kDashes33 = "---------------------------------";
const std::string kDashes88(88, '-');

// A zero denominator gives 0 here, whereas dividing by AtLeastOne gives the numerator itself: 5
// over 0 is 0 with the first and 5 with the second.
double Ratio(double n, double d) { return d == 0 ? 0.0 : n / d; }
double AtLeastOne(double d) { return d == 0 ? 1.0 : d; }
std::string Fmt(double v, const char* mask) { return FormatNumber(v, mask); }
// A number as a plain text, as a general number converts: no leading blank, up to
// 15 significant digits.
std::string General(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", v);
  return buffer;
}
std::string Count(long long n) { return std::to_string(n); }

// Sets count from 0 and statistics kinds from 1, so set + 1 turns the Real set into kind 1 and the
// Replay set into kind 2. The two accessors below do the same.
const StatLine& Batting(const PlayerRecord& r, int split, int set) {
  return BlockLine(r.SplitBattingLines, split, set + 1);
}
const StatLine& Pitching(const PlayerRecord& r, int split, int set) {
  return BlockLine(r.SplitPitchingLines, split, set + 1);
}
const FieldingLine& Fielding(const PlayerRecord& r, int set, int position) {
  return r.FieldingByPosition[At(FieldingIndex(set + 1, position))];
}
// Returns -1 for any other letter. The caller must test for it before using the result as an
// index.
int HandOf(char bats) {
  switch (bats) {
    case 'L': return kHandLeft;
    case 'R': return kHandRight;
    case 'S': return kHandSwitch;
    default: return -1;
  }
}
long long HandField(const StatLine& s, int field) {
  switch (field) {
    case kHandAtBats: return s.AtBats;
    case kHandHits: return s.BaseHits;
    case kHandHomeRuns: return s.HomeRuns;
    case kHandDoubles: return s.Doubles;
    case kHandTriples: return s.Triples;
    case kHandWalks: return s.BasesOnBalls;
    default: return s.Strikeouts;
  }
}

// With the rule on, real games at any outfield position cover all three: a player with real games
// only at 7 is not out of position at 9. Positions below 7 get no such allowance.
bool OutfieldException(const PlayerRecord& r, int position, bool rule) {
  if (!rule || position < 7) return false;
  for (int of = 7; of <= 9; ++of)
    if (Fielding(r, kStatCheckRealSet, of).GamesAtPosition != 0) return true;
  return false;
}

// Adds one player's figures of one kind to that kind's totals. The tests on `real` use the Real
// record even while the Replay set is being filled, which keeps the same group of players in both
// columns.
void AddSet(StatCheckSet& s, const PlayerRecord& r, int set, int group) {
  const StatLine bat = CombinedLine(r.SplitBattingLines, set + 1);
  const PitchingTotalsLine& pt = r.PitchingTotals[At(set)];
  const PitchingTotalsLine& real = r.PitchingTotals[0];
  const BattingExtraLine& ex = r.BattingExtrasByKind[At(set)];
  // A decided game gives one pitcher a win and another a loss, so wins plus losses count team
  // games: a team at 90-72 adds 162. Nearly all the per-game rates divide by this sum.
  s.TeamGames += pt.Wins + pt.Losses;
  s.AtBats += bat.AtBats;
  // Kept beside AtBats because ApplyStatCheckGuards may raise a zero AtBats to 1, while this one
  // stays the plain sum.
  s.AtBatsPlayed += bat.AtBats;
  s.Doubles += bat.Doubles;
  s.Triples += bat.Triples;
  s.HomeRuns += bat.HomeRuns;
  s.Walks += bat.BasesOnBalls;
  s.Strikeouts += bat.Strikeouts;
  s.RunsBattedIn += bat.RunsBattedIn;
  s.IntentionalWalks += bat.IntentionalWalks;
  s.HitByPitch += bat.HitByPitch;
  s.SacrificeHits += bat.SacrificeHits;
  s.SacrificeFlies += bat.SacrificeFlies;
  for (int split = kSplitL; split <= kSplitR; ++split) {
    s.SplitAtBats[At(split - 1)] += Batting(r, split, set).AtBats;
    s.SplitHits[At(split - 1)] += Batting(r, split, set).BaseHits;
  }
  s.GamesPitched += pt.GamesPitched;
  s.CompleteGames += pt.CompleteGames;
  s.Saves += pt.Saves;
  s.Shutouts += pt.Shutouts;
  s.WildPitches += pt.WildPitches;
  s.Balks += pt.Balks;
  s.EarnedRuns += pt.EarnedRuns;
  s.OutsPitched += pt.OutsPitched;
  s.BattersFaced += pt.BattersFaced;
  s.Runs += ex.BatterRuns;
  s.StolenBases += ex.StolenBases;
  s.CaughtStealing += ex.CaughtStealing;
  s.GroundedIntoDoublePlays += ex.GroundedIntoDoublePlays;
  // Positions are used directly as indexes 1 to 9; element 0 of these arrays stays zero.
  for (int p = 1; p <= 9; ++p) {
    const FieldingLine& f = Fielding(r, set, p);
    s.Putouts[At(p)] += f.Putouts;
    s.Assists[At(p)] += f.Assists;
    s.Errors[At(p)] += f.FieldingErrors;
    s.DoublePlays[At(p)] += f.DoublePlaysTurned;
  }
  s.PassedBalls += r.PassedBalls[At(set)];
  if (r.Throws == 'L' || r.Throws == 'R')
    s.PitchHits += Pitching(r, kSplitL, set).BaseHits + Pitching(r, kSplitR, set).BaseHits;
  // More than two real games pitched makes a player a pitcher for this sum.
  if (real.GamesPitched > 2) s.PitcherSacrificeFlies += bat.SacrificeFlies;

  // Usage by league group.
  s.LeagueTeamGames[At(group)] += pt.Wins + pt.Losses;
  s.LeaguePitcherGames[At(group)] += pt.GamesPitched;
  s.LeagueSacrificeHits[At(group)] += bat.SacrificeHits;
  // Over 30 real outs, that is more than ten innings, are needed before a player's at-bats count
  // as pitcher at-bats.
  if (real.OutsPitched > 30) s.LeaguePitcherAtBats[At(group)] += bat.AtBats;
  // The band comes from the Real share of complete games, so a pitcher's Replay starts land in the
  // same band as his Real ones. A negative band means no real starts, and he is left out.
  const int band = CompleteGameBand(r);
  if (band >= 0) {
    s.CgBandStarts[At(band)] += pt.GamesStarted;
    s.CgBandCompleteGames[At(band)] += pt.CompleteGames;
  }
  const double innings = pt.OutsPitched / 3.0;
  // A starter averaged at least five real innings per game and, in the set being added, started
  // more than nine tenths of his games. Ten starts in 11 games pass, as 10 is above 9.9; nine in
  // 10 do not.
  if (real.GamesPitched != 0 && real.OutsPitched / 3.0 / real.GamesPitched >= 5 &&
      pt.GamesStarted > 0.9 * pt.GamesPitched) {
    // Each relief game is taken to be 1.5 innings and removed. With 200 innings in 32 games, 31 of
    // them starts, 198.5 innings are left, about 6.4 per start. The league sums below keep all the
    // innings and are divided by games pitched instead.
    s.StarterInnings += innings - 1.5 * (pt.GamesPitched - pt.GamesStarted);
    s.StarterStarts += pt.GamesStarted;
    s.StarterPlateTrips += bat.AtBats + bat.SacrificeHits;
    s.LeagueStarterInnings[At(group)] += innings;
    s.LeagueStarterGames[At(group)] += pt.GamesPitched;
  }
  // Five real innings or fewer over the whole season, with at least one game pitched.
  if (real.GamesPitched != 0 && real.OutsPitched / 3.0 <= 5) {
    s.FringeOuts += pt.OutsPitched;
    s.FringeEarnedRuns += pt.EarnedRuns;
  }
  if (real.GamesPitched > 4) {
    s.PitcherBatAtBats += bat.AtBats;
    s.PitcherBatHits += bat.BaseHits;
  }

  // Batting by hand.
  const int hand = HandOf(r.Bats);
  // Without a known batting hand there is no index for the tables below. The player's other
  // figures have already been added.
  if (hand < 0) return;
  const StatLine realBat = CombinedLine(r.SplitBattingLines, kRealKind);
  // The class runs from minus the limit to plus the limit; adding the limit makes it an index from
  // 0.
  const int platoon = PlatoonClass(r) + kPlatoonClassLimit;
  for (int split = kSplitL; split <= kSplitR; ++split) {
    const StatLine& line = Batting(r, split, set);
    const auto si = At(split - 1);
    for (int field = 0; field < kHandFieldCount; ++field) s.Hand[At(field)][At(hand)][si] += HandField(line, field);
    // The unguarded twin of the at-bats by hand: the guards may change those, but the AB column of
    // the split tables shows this count.
    s.HandAtBatsPlayed[At(hand)][si] += line.AtBats;
    // Regulars are batters with 300 or more real at-bats, whichever set is being added.
    if (realBat.AtBats > 299) {
      s.RegularAtBats[si][At(hand)] += line.AtBats;
      s.RegularHits[si][At(hand)] += line.BaseHits;
    }
    // This test reads the stored combined line, not a sum of the splits, and asks for at least 100
    // at-bats.
    if (r.CombinedBattingLine.AtBats > 99) {
      s.PlatoonAtBats[si][At(hand)][At(platoon)] += line.AtBats;
      s.PlatoonHits[si][At(hand)][At(platoon)] += line.BaseHits;
    }
  }
}

void AddReplayOnly(StatCheckTotals& t, const PlayerRecord& r, std::int64_t recordNumber, int pitchesThrown,
                   bool outfieldRule) {
  constexpr int kReal = kStatCheckRealSet, kReplay = kStatCheckReplaySet;
  const PitchingTotalsLine& real = r.PitchingTotals[0];
  const PitchingTotalsLine& replay = r.PitchingTotals[1];
  // Starts at 2 because pitching by non-pitchers is counted separately after the loop.
  for (int p = 2; p <= 9; ++p) {
    const int realGames = Fielding(r, kReal, p).GamesAtPosition;
    const FieldingLine& played = Fielding(r, kReplay, p);
    if (realGames != 0 || OutfieldException(r, p, outfieldRule)) continue;
    // Games are counted only when the number stored in the record equals its place in the file.
    // The starts below do not ask for that.
    if (r.PlayerRecordNumber == recordNumber && played.GamesAtPosition != 0) {
      t.OutOfPositionGames += played.GamesAtPosition;
      if (real.GamesPitched > 2) t.OutOfPositionPitcherGames += played.GamesAtPosition;
    }
    if (r.BattingExtrasByKind[1].GamesPlayed > 0 && played.GamesStartedAtPosition != 0) {
      t.OutOfPositionStarts += played.GamesStartedAtPosition;
      // Later entries go in front, and the count follows the name without a blank: a name Ab with
      // 3 starts, then Cd with 1, give "Cd1 Ab3 ". A player with starts at two such positions
      // appears twice.
      t.TitlePrefix = std::string(TrimmedView(r.LastName)) + Count(played.GamesStartedAtPosition) + " " + t.TitlePrefix;
    }
  }
  // A non-pitcher has no real games pitched, or fewer than four together with more than 50 at-bats
  // in the stored combined line.
  if (replay.GamesPitched != 0 &&
      (real.GamesPitched == 0 || (real.GamesPitched < 4 && r.CombinedBattingLine.AtBats > 50)))
    t.NonPitcherGamesPitched += Fielding(r, kReplay, 1).GamesAtPosition;
  if (real.GamesStarted == real.GamesPitched) t.StarterReliefAppearances += replay.GamesPitched - replay.GamesStarted;
  if (real.GamesPitched > 4 && r.PinchBattingLine.AtBats > 0) t.PitcherPinchAtBats += r.PinchBattingLine.AtBats;
  t.PitchesThrown += pitchesThrown;
  t.Pickoffs += replay.Pickoffs;
  t.InterferenceTotal += r.ReachedOnInterference;

  // What the real rates predict for the replay plate appearances.
  const StatLine realBat = CombinedLine(r.SplitBattingLines, kRealKind);
  const StatLine replayBat = CombinedLine(r.SplitBattingLines, kReplayKind);
  const int realPa = PlateAppearances(realBat);
  // A player without real at-bats predicts nothing, and the second test keeps the division below
  // from having a zero denominator.
  if (realBat.AtBats > 0 && realPa != 0) {
    // Scales the Real counts to the Replay playing time. With 600 real plate appearances, 30 home
    // runs and 300 replay plate appearances, the scale is 0.5 and 15 home runs are expected.
    const double scale = static_cast<double>(PlateAppearances(replayBat)) / realPa;
    t.ExpectedHits += realBat.BaseHits * scale;
    t.ExpectedDoubles += realBat.Doubles * scale;
    t.ExpectedTriples += realBat.Triples * scale;
    t.ExpectedHomeRuns += realBat.HomeRuns * scale;
    t.ExpectedWalks += realBat.BasesOnBalls * scale;
    t.ExpectedStrikeouts += realBat.Strikeouts * scale;
  }
}

// ---- The blocks ----

using Lines = std::vector<std::string>;

// Builds the report by appending to one list, so the order in which the block methods are called
// is the order of the text. Totals and context are held by reference and must outlive the writer.
struct Writer {
  const StatCheckTotals& t;
  const StatCheckContext& c;
  Lines out;

  const StatCheckSet& real() const { return t.set[kStatCheckRealSet]; }
  const StatCheckSet& replay() const { return t.set[kStatCheckReplaySet]; }
  std::string Name(int position) const { return TableText(c.positionNames, position); }

  // Applies one formula to both sets, Real first and Replay second, so the two columns cannot
  // drift apart. The formula must accept a set with zero totals, since the guards cover only some
  // fields.
  template <class F>
  std::string Pair(const std::string& label, F value, const char* mask, const char* between = " ") const {
    return label + Fmt(value(real()), mask) + between + Fmt(value(replay()), mask);
  }
  template <class F>
  void PairLine(const std::string& label, F value, const char* mask) {
    out.push_back(Pair(label, value, mask));
  }
  // The rate is per team and game, because TeamGames counts both sides of a game.
  static double PerGame(long long n, const StatCheckSet& s) { return Ratio(static_cast<double>(n), s.TeamGames); }
  static long long OfAssists(const StatCheckSet& s) { return s.Assists[7] + s.Assists[8] + s.Assists[9]; }
  static long long OfPutouts(const StatCheckSet& s) { return s.Putouts[7] + s.Putouts[8] + s.Putouts[9]; }
  // Takes in positions 1 to 6, so the pitcher and the catcher count with the infield.
  static long long IfSum(const std::array<long long, 10>& a) { return a[1] + a[2] + a[3] + a[4] + a[5] + a[6]; }
  static long long AllSum(const std::array<long long, 10>& a) { return IfSum(a) + a[7] + a[8] + a[9]; }
  static double BattingAverage(const StatCheckSet& s) {
    return Ratio(static_cast<double>(s.SplitHits[0] + s.SplitHits[1]), static_cast<double>(s.SplitAtBats[0] + s.SplitAtBats[1]));
  }

  void BattingAverageLine() { PairLine("Batting Avg ", BattingAverage, ".##0"); }

  // Rows 9..23 of the opening rates; the OF assists row carries the counts there.
  void RateRows(bool assistCounts) {
    PairLine("   IBB/Game ", [](const StatCheckSet& s) { return PerGame(s.IntentionalWalks, s); }, "#.#0");
    PairLine("  GIDP/Game ", [](const StatCheckSet& s) { return PerGame(s.GroundedIntoDoublePlays, s); }, "#.#0");
    // Counts attempts: steals plus times caught.
    PairLine("    SB/Game ", [](const StatCheckSet& s) { return PerGame(s.StolenBases + s.CaughtStealing, s); }, "0.00");
    // Written out by hand rather than through Pair because the two columns use different masks.
    out.push_back("    SB/AB " + Fmt(Ratio(real().StolenBases + real().CaughtStealing, real().AtBats), "0.00") + " " +
                  Fmt(Ratio(replay().StolenBases + replay().CaughtStealing, replay().AtBats), "##0.00"));
    // The added 1 prevents a division by zero and lowers the figure slightly: 80 steals with 19
    // caught give 80 / 100, shown as 80.0.
    PairLine("        SB% ",
             [](const StatCheckSet& s) { return 100.0 * s.StolenBases / (s.StolenBases + s.CaughtStealing + 1); }, "##0.0");
    PairLine("    SH/Game ", [](const StatCheckSet& s) { return PerGame(s.SacrificeHits, s); }, "0.00");
    PairLine("    SF/Game ", [](const StatCheckSet& s) { return PerGame(s.SacrificeFlies, s); }, "0.00");
    PairLine("Pitcher SF/Game ", [](const StatCheckSet& s) { return PerGame(s.PitcherSacrificeFlies, s); }, "0.000");
    PairLine("   HBP/Game ", [](const StatCheckSet& s) { return PerGame(s.HitByPitch, s); }, "0.00");
    PairLine("    WP/Game ", [](const StatCheckSet& s) { return PerGame(s.WildPitches, s); }, "0.000");
    PairLine("    PB/Game ", [](const StatCheckSet& s) { return PerGame(s.PassedBalls, s); }, "0.000");
    std::string ofAssists = Pair("OF Ast/Game ", [](const StatCheckSet& s) { return PerGame(OfAssists(s), s); }, "0.00");
    if (assistCounts)
      ofAssists += "   " + Count(OfAssists(real())) + " -" + Count(OfAssists(replay())) + "----------------";
    out.push_back(ofAssists);
    PairLine(" OF PO/Game ", [](const StatCheckSet& s) { return PerGame(OfPutouts(s), s); }, "0.00");
    PairLine("IF Ast/Game ", [](const StatCheckSet& s) { return PerGame(IfSum(s.Assists), s); }, "0.00");
    PairLine(" IF PO/Game ", [](const StatCheckSet& s) { return PerGame(IfSum(s.Putouts), s); }, "0.00");
  }

  void OpeningRates() {
    PairLine("Put In Play/Game: ",
             [](const StatCheckSet& s) { return PerGame(s.AtBatsPlayed - s.Strikeouts - s.PitchHits, s); }, "#0.0");
    out.emplace_back();
    out.push_back("League GIDP:" + Count(replay().GroundedIntoDoublePlays));
    BattingAverageLine();
    // Nine innings are 27 outs, so earned runs times 27 over outs gives the average: 70 runs in
    // 630 outs make 3.00.
    PairLine("        ERA ", [](const StatCheckSet& s) { return 27 * s.EarnedRuns / AtLeastOne(s.OutsPitched); }, "#0.00");
    PairLine("       Runs ", [](const StatCheckSet& s) { return PerGame(s.Runs, s); }, "#0.00");
    PairLine("Fielding Pct ", [](const StatCheckSet& s) {
      // Chances here are putouts plus assists; errors are added only in the denominator.
      const double chances = AllSum(s.Putouts) + AllSum(s.Assists);
      return Ratio(chances, chances + AllSum(s.Errors));
    }, "#.000");
    out.emplace_back();
    RateRows(true);
  }

  void RepeatedRates() {
    RateRows(false);
    out.push_back(kDashes88);
    BattingAverageLine();
    out.emplace_back();
  }

  void UsageChecks() {
    // This line appears only when there are such games, while the lines after it are written in
    // every case.
    if (t.OutOfPositionGames > 0)
      out.push_back("Out Of Position Games:" + NumberItem(t.OutOfPositionGames) + "  ********************************");
    out.push_back("Out Of Position Games Played By Pitcher:" + NumberItem(t.OutOfPositionPitcherGames));
    out.push_back("Out Of Position Starts" + NumberItem(t.OutOfPositionStarts));
    out.emplace_back();
    out.push_back("Games Pitched By Non-Pitcher:" + NumberItem(t.NonPitcherGamesPitched));
    out.push_back("Relief Appearances By Pure Starters:" + Count(t.StarterReliefAppearances));
    out.push_back("Pitcher Pinch Hitting:" + NumberItem(t.PitcherPinchAtBats));
    out.push_back("Pitches/Batter: " + Fmt(Ratio(static_cast<double>(t.PitchesThrown), replay().BattersFaced), "#0.00"));
  }

  void PitchingUsage() {
    // Shown as a share of team games and not multiplied by 100: 40 complete games in 160 team
    // games print as 0.25.
    out.push_back(Pair("       CG% ", [](const StatCheckSet& s) { return PerGame(s.CompleteGames, s); }, "0.00") + "    " +
                  Count(real().CompleteGames) + "/" + Count(replay().CompleteGames));
    // The labels must stay in the order of the bands returned by CompleteGameBand, from the
    // highest share down to none.
    static const char* const kBandLabels[kCompleteGameBands] = {"CG 50% ", "   40% ", "   30% ", "   20% ",
                                                               "   10% ", "    1% ", "    0% "};
    for (int b = 0; b < kCompleteGameBands; ++b) {
      const auto i = At(b);
      out.push_back(Pair(kBandLabels[b], [i](const StatCheckSet& s) {
                      // Adding 0.1 avoids a zero denominator when a band is empty and hardly moves
                      // the result: 10 of 40 starts is 10 / 40.1, still 0.25.
                      return s.CgBandCompleteGames[i] / (s.CgBandStarts[i] + 0.1);
                    }, "##0.00") +
                    "  " + Count(real().CgBandCompleteGames[i]) + "/" + Count(replay().CgBandCompleteGames[i]));
    }
    out.push_back(Pair("5 Inning Pitchers ", [](const StatCheckSet& s) { return Ratio(s.StarterInnings, s.StarterStarts); },
                       "0.0") +
                  " MAY BE HIGH DUE TO RELIEF  Innings Used: " + Count(IntFloor(real().StarterInnings)) + " " +
                  Count(IntFloor(replay().StarterInnings)));
    PairLine("Pitchers/G ", [](const StatCheckSet& s) { return PerGame(s.GamesPitched, s); }, "0.0");
    out.push_back(Pair("     Save% ", [](const StatCheckSet& s) { return PerGame(s.Saves, s); }, "0.00") + "  " +
                  Count(real().Saves) + "/" + Count(replay().Saves));
    // Index 1 holds the NL sums and index 2 the AL sums, as StatCheckLeagueGroup assigns them.
    PairLine("Pitcher AB/G - NL ", [](const StatCheckSet& s) {
      return Ratio(s.LeaguePitcherAtBats[1], s.LeagueTeamGames[1]);
    }, "0.0");
    out.push_back(Pair("Pitcher AB/G - AL ", [](const StatCheckSet& s) {
                    return Ratio(s.LeaguePitcherAtBats[2], s.LeagueTeamGames[2]);
                  }, "0.0") +
                  "  AB:" + NumberItem(replay().LeaguePitcherAtBats[2]) + " Games:" + NumberItem(replay().LeagueTeamGames[2]));
    out.emplace_back();
    out.push_back("Catcher Interference(2016=47) " + NumberItem(t.InterferenceTotal));
    out.push_back("Pitcher Pickoffs (2016=274 .056/Game)   " + Count(t.Pickoffs) + "  " +
                  Fmt(Ratio(static_cast<double>(t.Pickoffs), replay().TeamGames), "#.000") + "/Game");
    out.push_back("Catcher Pickoffs(2016=67 )" + NumberItem(c.catcherPickoffCount));
    out.emplace_back();
  }

  void DoublePlays() {
    out.push_back(Pair("    GIDP ", [](const StatCheckSet& s) { return PerGame(s.GroundedIntoDoublePlays, s); }, "#.#0") +
                  "   GIDP/1000 AB:" +
                  Fmt(1000.0 * replay().GroundedIntoDoublePlays / (replay().AtBats + 0.1), "#0.0"));
    for (int p = 1; p <= 9; ++p) {
      const auto i = At(p);
      std::string line = Name(p) + NumberItem(real().DoublePlays[i]) + " " + NumberItem(replay().DoublePlays[i]);
      // The left half holds counts and the right half rates; the tab lines up the second half
      // whatever the length of the counts.
      TabTo(line, 30);
      line += Name(p) + " " + Fmt(PerGame(real().DoublePlays[i], real()), "##.000") + " " +
              Fmt(PerGame(replay().DoublePlays[i], replay()), "##.000");
      out.push_back(line);
    }
    PairLine("Total Infielder DPs: ", [](const StatCheckSet& s) { return PerGame(AllSum(s.DoublePlays), s); }, "#0.00");
    out.emplace_back();
  }

  // Prints two tables over the same Replay denominator. The first sets the figures expected from
  // the Real rates against the Replay ones, the second the Real rates themselves. Plate
  // appearances in this block are at-bats plus walks.
  void ExpectedStats() {
    const double realPa = real().AtBats + real().Walks;
    // The small addition lets the lines below divide without a test. The Real denominator has
    // none, which is why perPa uses Ratio for that column.
    const double replayPa = replay().AtBats + replay().Walks + 0.0001;
    const double replayHits = replay().SplitHits[0] + replay().SplitHits[1];
    out.push_back(kDashes33);
    out.emplace_back(" Expected Stats");
    const std::pair<const char*, std::pair<double, double>> expected[] = {
        {"   W/PA  ", {t.ExpectedWalks, static_cast<double>(replay().Walks)}},
        {"   K/PA  ", {t.ExpectedStrikeouts, static_cast<double>(replay().Strikeouts)}},
        {"   D/PA  ", {t.ExpectedDoubles, static_cast<double>(replay().Doubles)}},
        {"   T/PA  ", {t.ExpectedTriples, static_cast<double>(replay().Triples)}},
        {"  HR/PA  ", {t.ExpectedHomeRuns, static_cast<double>(replay().HomeRuns)}},
        {"   H/PA  ", {t.ExpectedHits, replayHits}},
    };
    for (const auto& [label, values] : expected)
      out.push_back(label + Fmt(values.first / replayPa, "##.0000") + "  " + Fmt(values.second / replayPa, "##.0000"));
    out.push_back(kDashes33);
    const double realRbiPerRun = Ratio(static_cast<double>(real().RunsBattedIn), static_cast<double>(real().Runs));
    out.push_back(Pair(" RBI/Run ", [](const StatCheckSet& s) { return Ratio(s.RunsBattedIn, s.Runs); }, "#.000") +
                  "  Extra RBI ((LeagueRBI(2) - ShouldBeRbi#)(can be negative): " +
                  NumberItem(IntFloor(replay().RunsBattedIn - replay().Runs * realRbiPerRun)));
    auto perPa = [&](const char* label, double realValue, double replayValue) {
      out.push_back(label + Fmt(Ratio(realValue, realPa), "##.000") + "  " + Fmt(replayValue / replayPa, "##.000"));
    };
    perPa("   W/PA  ", real().Walks, replay().Walks);
    perPa("   K/PA  ", real().Strikeouts, replay().Strikeouts);
    perPa("   D/PA  ", real().Doubles, replay().Doubles);
    perPa("   T/PA  ", real().Triples, replay().Triples);
    perPa("  HR/PA  ", real().HomeRuns, replay().HomeRuns);
    perPa("   E/PA  ", AllSum(real().Errors), AllSum(replay().Errors));
    perPa("   H/PA  ", real().SplitHits[0] + real().SplitHits[1], replayHits);
    out.emplace_back();
  }

  static long long HandSum(const StatCheckSet& s, int field, int hand) {
    return s.Hand[At(field)][At(hand)][0] + s.Hand[At(field)][At(hand)][1];
  }
  // Averages left-handed batters over an inclusive range of platoon classes, for one split. A
  // negative class means a lower average against left-handed pitchers; one step is ten points.
  static double PlatoonAverage(const StatCheckSet& s, int split, int lowest, int highest) {
    long long h = 0, ab = 0;
    for (int cls = lowest; cls <= highest; ++cls) {
      // Adding the limit turns a class into an index, so the lowest class asked for, -15, needs a
      // limit of at least 15.
      h += s.PlatoonHits[At(split)][kHandLeft][At(cls + kPlatoonClassLimit)];
      ab += s.PlatoonAtBats[At(split)][kHandLeft][At(cls + kPlatoonClassLimit)];
    }
    return h / (ab + 0.01);
  }

  void PlatoonSplits() {
    static const char* const kHandLabels[3] = {"LH batters ", "RH batters ", "SH batters "};
    // The loop number is used both as label index and as hand index, so the labels have to follow
    // the numbering of the hand constants.
    for (int hand = 0; hand < 3; ++hand)
      PairLine(kHandLabels[hand], [hand](const StatCheckSet& s) {
        return Ratio(HandSum(s, kHandHits, hand), HandSum(s, kHandAtBats, hand));
      }, ".##0");
    out.emplace_back();
    static const char* const kSplitLabels[2] = {"vs LH Pitchers ", "vs RH Pitchers "};
    for (int split = 0; split < 2; ++split)
      PairLine(kSplitLabels[split], [split](const StatCheckSet& s) {
        const auto si = At(split);
        // Adds the left-handed and right-handed batters; switch hitters are in neither sum.
        return Ratio(s.Hand[kHandHits][kHandLeft][si] + s.Hand[kHandHits][kHandRight][si],
                     s.Hand[kHandAtBats][kHandLeft][si] + s.Hand[kHandAtBats][kHandRight][si]);
      }, ".##0");
    // Each key is a split index and a batting hand. In the labels the batter's hand comes first:
    // LR is a left-handed batter against right-handed pitchers.
    const std::pair<const char*, std::pair<int, int>> regulars[] = {{"Over 200 AB  LL ", {0, kHandLeft}},
                                                                    {"             LR ", {1, kHandLeft}},
                                                                    {"             RL ", {0, kHandRight}},
                                                                    {"             RR ", {1, kHandRight}}};
    for (const auto& [label, key] : regulars) {
      const auto si = At(key.first), hi = At(key.second);
      PairLine(label, [si, hi](const StatCheckSet& s) { return Ratio(s.RegularHits[si][hi], s.RegularAtBats[si][hi]); },
               ".##0");
    }
    PairLine("Big Split LL 70 to 90 points Vs L ", [](const StatCheckSet& s) { return PlatoonAverage(s, 0, -9, -7);}, "#.000");
    PairLine("                             Vs R ", [](const StatCheckSet& s) { return PlatoonAverage(s, 1, -9, -7);}, "#.000");
    PairLine("Big Split LL 100 to 150 points Vs L ", [](const StatCheckSet& s) { return PlatoonAverage(s, 0, -15, -10);}, "#.000");
    PairLine("                               Vs R ", [](const StatCheckSet& s) { return PlatoonAverage(s, 1, -15, -10);}, "#.000");
    PairLine("SB/Game ", [](const StatCheckSet& s) { return PerGame(s.StolenBases + s.CaughtStealing, s); }, "0.000");
  }

  // A row of the split tables: hand `hand`, split 0/1 or -1 for both.
  struct SplitRow {
    const char* label;
    int hand;
    int split;
  };
  // A negative split asks for both splits together.
  static long long HandValue(const StatCheckSet& s, int field, int hand, int split) {
    return split < 0 ? HandSum(s, field, hand) : s.Hand[At(field)][At(hand)][At(split)];
  }

  void SplitTables() {
    static const SplitRow kRows[6] = {{"LH batters                ", kHandLeft, -1},
                                      {"LH batters vs LH pitchers ", kHandLeft, 0},
                                      {"LH batters vs RH pitchers ", kHandLeft, 1},
                                      {"RH batters                ", kHandRight, -1},
                                      {"RH batters vs LH pitchers ", kHandRight, 0},
                                      {"RH batters vs RH pitchers ", kHandRight, 1}};
    // numerator field, denominator fields (the second added when not negative).
    struct Table {
      const char* title;
      int num, den, den2;
      std::vector<int> rows;
      bool atBatsColumn;
    };
    // The row lists are indexes into kRows, so reordering those rows changes each table. Walks
    // divide by at-bats plus walks: 50 walks with 450 at-bats give .100. The strikeout table
    // leaves out rows 0 and 3, the two that join both splits.
    const Table tables[] = {
        {"BATTING", kHandHits, kHandAtBats, -1, {0, 1, 2, 3, 4, 5}, true},
        {"WALKS", kHandWalks, kHandAtBats, kHandWalks, {0, 1, 2, 3, 4, 5}, false},
        {"DOUBLES % of hits", kHandDoubles, kHandHits, -1, {0, 1, 2, 3, 4, 5}, false},
        {"TRIPLES % of hits", kHandTriples, kHandHits, -1, {0, 1, 2, 3}, false},
        {"HOME RUNS % of hits", kHandHomeRuns, kHandHits, -1, {0, 1, 2, 3, 4, 5}, false},
        {"STRIKEOUTS", kHandStrikeouts, kHandAtBats, -1, {1, 2, 4, 5}, false},
    };
    for (const Table& table : tables) {
      out.push_back(kDashes88);
      out.emplace_back(table.title);
      for (int index : table.rows) {
        const SplitRow& row = kRows[index];
        std::string line = Pair(row.label, [&](const StatCheckSet& s) {
          double den = static_cast<double>(HandValue(s, table.den, row.hand, row.split));
          if (table.den2 >= 0) den += static_cast<double>(HandValue(s, table.den2, row.hand, row.split));
          return Ratio(static_cast<double>(HandValue(s, table.num, row.hand, row.split)), den);
        }, ".##0");
        // The at-bats column is limited to rows for one split, since the played count is looked up
        // by split.
        if (table.atBatsColumn && row.split >= 0) {
          TabTo(line, 40);
          // Four blanks go in front and the last six characters are kept, which lines the counts
          // up on the right: 1234 becomes two blanks and 1234.
          const std::string field = "    " + Count(replay().HandAtBatsPlayed[At(row.hand)][At(row.split)]);
          line += "AB:" + (field.size() > 6 ? field.substr(field.size() - 6) : field);
        }
        out.push_back(line);
      }
    }
    out.push_back(kDashes88);
  }

  void PitchingSummary() {
    out.push_back(Pair("OF Assists/G ", [](const StatCheckSet& s) { return PerGame(OfAssists(s), s); }, "0.000", "  "));
    out.push_back("5 Inning Pitchers " + Fmt(Ratio(real().StarterInnings, real().StarterStarts), "0.00") + " " +
                  Fmt(replay().StarterInnings / AtLeastOne(replay().StarterStarts), "0.00"));
    for (int g = 1; g <= 2; ++g)
      PairLine(g == 1 ? "5 Inning Pitchers NL " : "5 Inning Pitchers AL ", [g](const StatCheckSet& s) {
        return s.LeagueStarterInnings[At(g)] / AtLeastOne(s.LeagueStarterGames[At(g)]);
      }, "0.00");
    // Plate trips are at-bats plus sacrifice hits of the starters, divided by their starts.
    PairLine("5 Inning Pitchers AT BATS ", [](const StatCheckSet& s) { return Ratio(s.StarterPlateTrips, s.StarterStarts); }, "0.00");
    PairLine("NL Pitchers/G ", [](const StatCheckSet& s) { return Ratio(s.LeaguePitcherGames[1], s.LeagueTeamGames[1]); }, "0.00");
    PairLine("AL Pitchers/G ", [](const StatCheckSet& s) { return Ratio(s.LeaguePitcherGames[2], s.LeagueTeamGames[2]); }, "0.00");
    PairLine("         CG% ", [](const StatCheckSet& s) { return PerGame(s.CompleteGames, s); }, "0.000");
    PairLine("       Save% ", [](const StatCheckSet& s) { return PerGame(s.Saves, s); }, "0.000");
    out.push_back("Shutouts " + NumberItem(real().Shutouts) + " " + NumberItem(replay().Shutouts));
    PairLine("HBP/G ", [](const StatCheckSet& s) { return PerGame(s.HitByPitch, s); }, "0.000");
    PairLine("WP/G ", [](const StatCheckSet& s) { return PerGame(s.WildPitches, s); }, "0.000");
    PairLine("PB/G ", [](const StatCheckSet& s) { return PerGame(s.PassedBalls, s); }, "0.000");
    out.push_back("BK " + NumberItem(real().Balks) + " " + NumberItem(replay().Balks));
    PairLine("NL SH/G ", [](const StatCheckSet& s) { return Ratio(s.LeagueSacrificeHits[1], s.LeagueTeamGames[1]); }, "0.000");
    PairLine("AL SH/G ", [](const StatCheckSet& s) { return Ratio(s.LeagueSacrificeHits[2], s.LeagueTeamGames[2]); }, "0.000");
    out.push_back(Pair("  Error/AB ", [](const StatCheckSet& s) { return Ratio(AllSum(s.Errors), s.AtBats); }, "#.0000") +
                  "    *********************");
    out.emplace_back();
  }

  void FringeAndPitcherBatting() {
    // Both sets need fringe outs, because the formula divides by them without a guard; otherwise
    // the whole line is left out.
    if (real().FringeOuts > 0 && replay().FringeOuts > 0)
      out.push_back(Pair("Fringe Pitchers ERA <=5 IP:", [](const StatCheckSet& s) {
                      return 27.0 * s.FringeEarnedRuns / s.FringeOuts;
                    }, "#0.00") +
                    "   Fringe IP:" + General(real().FringeOuts / 3.0) + " " + General(replay().FringeOuts / 3.0));
    // The added 1 stands in for a zero check: 150 hits in 999 at-bats give .150.
    PairLine("Pitcher Batting ", [](const StatCheckSet& s) { return s.PitcherBatHits / (s.PitcherBatAtBats + 1.0); }, "#.000");
  }

  void FieldingTables() {
    // The field is passed as a pointer to member, so one loop prints assists, putouts or errors
    // for both sets.
    auto positionLines = [&](const std::array<long long, 10> StatCheckSet::*field) {
      for (int p = 1; p <= 9; ++p)
        PairLine(Name(p) + " ", [&](const StatCheckSet& s) { return PerGame((s.*field)[At(p)], s); }, "#0.000");
    };
    auto totalLine = [&](const std::array<long long, 10> StatCheckSet::*field) {
      PairLine("  ", [&](const StatCheckSet& s) { return PerGame(AllSum(s.*field), s); }, "#0.000");
    };
    out.push_back("Fielding ASSISTS ------------------------------------");
    positionLines(&StatCheckSet::Assists);
    totalLine(&StatCheckSet::Assists);
    PairLine("SF/G  ", [](const StatCheckSet& s) { return PerGame(s.SacrificeFlies, s); }, "#0.000");
    out.emplace_back();
    out.emplace_back("Fielding PUTOUTS");
    positionLines(&StatCheckSet::Putouts);
    totalLine(&StatCheckSet::Putouts);
    out.emplace_back();
    out.emplace_back();
    out.emplace_back("Fielding Errors");
    positionLines(&StatCheckSet::Errors);
    const long long replayErrors = AllSum(replay().Errors);
    // Guards the division by all Replay errors. A single position may still have none, so the loop
    // below uses AtLeastOne.
    if (replayErrors > 0) {
      out.push_back("Throwing Error%(Goal 45%) " + Fmt(100.0 * c.throwingErrorCount / replayErrors, "##0.0"));
      for (int p = 1; p <= 9; ++p)
        out.push_back(PadLeft(Name(p), 3) + ":" +
                      Fmt(100.0 * c.throwingErrorsByPosition[At(p)] / AtLeastOne(replay().Errors[At(p)]), "#0.0"));
    }
    out.emplace_back();
    out.emplace_back("Fielding Percentage");
    for (int p = 1; p <= 9; ++p) {
      const auto i = At(p);
      auto pct = [i](const StatCheckSet& s) {
        // With 300 putouts, 90 assists and 10 errors this gives 390 / 400, shown as .975.
        const double chances = s.Putouts[i] + s.Assists[i];
        return Ratio(chances, chances + s.Errors[i]);
      };
      std::string name = Name(p);
      // Pads to five characters but never cuts a longer name.
      name.resize(std::max<std::size_t>(name.size(), 5), ' ');
      out.push_back(name + Fmt(pct(real()), "#.000") + " " + Fmt(pct(replay()), "#.000") + "   Errors:" +
                    NumberItem(real().Errors[i]) + " " + NumberItem(replay().Errors[i]));
    }
  }
};

}  // namespace

// Players on any other team number, such as 99 or 101 to 180, take no part in the totals.
bool IsStatCheckPlayer(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Teams 41 to 80 form group 2. The rest, teams 201 to 240 among them, fall in group 1.
int StatCheckLeagueGroup(int team) { return team >= 41 && team <= 80 ? 2 : 1; }

std::int64_t StatCheckRecordCount(std::uintmax_t length) {
  // Adding 0.9 before the floor counts a trailing piece of more than a tenth of a record: 10.2
  // record lengths give 11 records, 10.05 give 10.
  return static_cast<std::int64_t>(IntFloor(static_cast<double>(length) / kPlayerRecordLength + 0.9));
}

int PlatoonClass(const PlayerRecord& r) {
  const StatLine& vsL = BlockLine(r.SplitBattingLines, kSplitL, kRealKind);
  const StatLine& vsR = BlockLine(r.SplitBattingLines, kSplitR, kRealKind);
  const double avgL = vsL.BaseHits / (vsL.AtBats + 0.1), avgR = vsR.BaseHits / (vsR.AtBats + 0.1);
  // Rounds the difference of the two Real averages to hundredths. With 25 hits in 100 at-bats
  // against left and 93 in 300 against right, the difference is about -.060 and the class -6. The
  // 0.1 in each denominator lets a side without at-bats count as an average of 0.
  const long long c = IntFloor(100 * (avgL - avgR) + 0.5);
  // The clamp keeps the class usable as a table index after the limit is added, so the end classes
  // also hold all larger differences.
  return static_cast<int>(std::clamp<long long>(c, -kPlatoonClassLimit, kPlatoonClassLimit));
}

int CompleteGameBand(const PlayerRecord& r) {
  const PitchingTotalsLine& real = r.PitchingTotals[0];
  // No real starts means no share to work out; -1 tells the caller to skip the player.
  if (real.GamesStarted == 0) return -1;
  const double share = static_cast<double>(real.CompleteGames) / real.GamesStarted;
  // Each test gives the lower edge of its band, so their order matters: 12 complete games in 33
  // starts are about 0.36, which fails the first two and lands in band 2.
  if (share >= 0.5) return 0;
  if (share >= 0.4) return 1;
  if (share >= 0.3) return 2;
  if (share >= 0.2) return 3;
  if (share >= 0.1) return 4;
  if (share > 0) return 5;
  return 6;
}

// Call once per player record. It only adds, so a second call for the same player would count him
// twice.
void AddStatCheckPlayer(StatCheckTotals& t, const PlayerRecord& r, std::int64_t recordNumber, int pitchesThrown,
                        bool outfieldersOutOfPosition) {
  if (!IsStatCheckPlayer(r.PlayerTeamNumber)) return;
  const int group = StatCheckLeagueGroup(r.PlayerTeamNumber);
  for (int set = kStatCheckRealSet; set <= kStatCheckReplaySet; ++set) AddSet(t.set[At(set)], r, set, group);
  AddReplayOnly(t, r, recordNumber, pitchesThrown, outfieldersOutOfPosition);
}

// Run after the last player has been added and before the lines are made. Raised earlier, a 1
// would stay in the sum as a false count. A replay with no games then divides by 1, so its
// per-game rates show the plain counts.
void ApplyStatCheckGuards(StatCheckTotals& t) {
  StatCheckSet& replay = t.set[kStatCheckReplaySet];
  StatCheckSet& real = t.set[kStatCheckRealSet];
  if (replay.TeamGames == 0) replay.TeamGames = 1;
  if (replay.AtBats == 0) replay.AtBats = 1;
  if (replay.SplitAtBats[1] == 0) replay.SplitAtBats[1] = 1;
  auto guard = [](long long& v) {
    if (v == 0) v = 1;
  };
  guard(real.Hand[kHandAtBats][kHandLeft][1]);
  guard(replay.Hand[kHandAtBats][kHandLeft][1]);
  guard(replay.Hand[kHandAtBats][kHandRight][1]);
  guard(replay.Hand[kHandAtBats][kHandSwitch][1]);
}

std::vector<std::string> StatCheckLines(const StatCheckTotals& t, const StatCheckContext& c) {
  Writer w{t, c, {}};
  w.OpeningRates();
  w.UsageChecks();
  w.PitchingUsage();
  w.DoublePlays();
  w.ExpectedStats();
  w.FringeAndPitcherBatting();
  w.RepeatedRates();
  w.PlatoonSplits();
  w.SplitTables();
  w.PitchingSummary();
  w.FieldingTables();
  // The list is a member of a local object, so it would be copied on return without the explicit
  // move.
  return std::move(w.out);
}

StatCheckRun RunLeagueStatCheck(Program& p) {
  StatCheckRun run;
  // Without the author folder the run ends here with `ran` false and no message.
  if (!AuthorFolderPresent(p)) return run;
  const std::filesystem::path playerFile = p.LeagueFile(kPlayerFileName);
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(playerFile, error);
  if (error) {
    // The size is asked for with an error code, so an unreadable file leads to this message
    // instead of an exception.
    p.Prompt().Message("The league's player file could not be read: " + playerFile.string(), "League Stat Check");
    return run;
  }
  const std::int64_t n = StatCheckRecordCount(length);
  const PlayerFileImage image = ReadPlayerFileImage(playerFile);
  const std::int64_t extras = ReadLeaguePlayerExtraTable(p);
  const bool outfieldRule = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kOutfieldersOutOfPosition] == 1;

  StatCheckTotals totals;
  auto& table = p.working->LeaguePlayerTable;
  // Record numbers start at 1, so the table has one extra element at 0. The previous contents of
  // the league table are replaced.
  table.assign(static_cast<std::size_t>(n + 1), PlayerRecord{});
  for (std::int64_t r = 1; r <= n; ++r) {
    table[static_cast<std::size_t>(r)] = image.Read(r);
    // The second player file may hold fewer records; a player past its end counts with 0 pitches.
    const int pitches = r <= extras ? p.working->LeaguePlayerExtraTable[static_cast<std::size_t>(r)].PitchesThrown : 0;
    AddStatCheckPlayer(totals, table[static_cast<std::size_t>(r)], r, pitches, outfieldRule);
  }
  // Must stay between the loop that adds players and the call that makes the lines.
  ApplyStatCheckGuards(totals);

  StatCheckContext context;
  context.outfieldersOutOfPosition = outfieldRule;
  context.throwingErrorCount = p.reports->ThrowingErrorCount;
  context.throwingErrorsByPosition = p.reports->ThrowingErrorsByPosition;
  context.catcherPickoffCount = p.reports->CatcherPickoffCount;
  context.positionNames = p.settings->tables.PositionAbbreviations;
  std::vector<std::string> lines = StatCheckLines(totals, context);
  const std::vector<std::string> distribution = GamesDistributionLines(table, p.working->LeaguePlayerCount);
  lines.insert(lines.end(), distribution.begin(), distribution.end());

  // Set before the report is written, so the caller gets the prefix even when closing the report
  // fails and `ran` stays false.
  run.titlePrefix = totals.TitlePrefix;
  p.reports->ReportKind = "DATA";
  ReportWriter out(p);
  out.Lines(lines);
  if (!out.Close()) return run;
  PresentReport(p);
  run.ran = true;
  return run;
}

}  // namespace bb
