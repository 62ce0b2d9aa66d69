/*
 * Takes the result already drawn for a play and, by rolls weighed on ratings, season totals and
 * the game situation, sometimes rewrites it into a rarer one. The entry points whose names end in
 * On work on a small play record that the caller fills: they change its codes and flags in place,
 * and the caller reads them back. The helpers above them mostly build a chance by successive
 * scaling, then compare it with a roll. The random stream in Program runs through all of it, so
 * the order and number of draws are part of the behaviour: moving a roll, or a condition in front
 * of one, changes the draws that follow.
 */
#include "engine/conversions/rare_conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "program/program.h"
#include "program/random_draws.h"
#include "store/catalog/era_table.h"
#include "engine/conversions/season_errors.h"

namespace bb {

namespace {

double Rnd(Program& p) { return UniformDraw(p); }

// Kinds count from 1: the callers below read 1 as the real season, 2 as the replay and 3 as
// today's game.
const PitchingTotalsLine& Totals(const PlayerRecord& r, int kind) { return r.PitchingTotals[static_cast<std::size_t>(kind - 1)]; }
int GamesAtCatcher(const PlayerRecord& r, int kind) { return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, 2))].GamesAtPosition; }

// ---- Errors.

int BoundedSeason(int year, int lastYear) { return year < 1876 || year > lastYear ? 2007 : year; }

// How error-prone the fielder's league was against the one the game is played in.
double EraErrorFactor(Program& p, FieldingErrorPlay& play, bool grounder) {
  const PlayerRecord& f = *play.Fielder;
  // A league outside 1..3 is read as league 1, so the rate lookup gets a usable key.
  int league = f.StatLeague >= 1 && f.StatLeague <= 3 ? f.StatLeague : 1;
  double own = LeagueErrorRate(p, league, BoundedSeason(f.StatYear, grounder ? 2011 : 2020));
  double game = 0;
  // In era 0 the game's rate is the mean of the batter's league and the fielder's own, so only
  // half the gap between them counts: 0.04 against 0.02 gives 0.03.
  if (play.GameEra == 0) {
    if (grounder) {
      // The repair is written into the play record, so the caller sees it; a fly ball leaves the
      // two fields as they came.
      if (play.MatchupBatterYear < 1880) play.MatchupBatterYear = 2010;
      if (play.MatchupBatterLeague < 1) play.MatchupBatterLeague = 1;
    }
    game = (LeagueErrorRate(p, play.MatchupBatterLeague, play.MatchupBatterYear) + own) / 2;
  } else {
    if (play.GameEra == 1) {
      play.NormYear = 1991;
      play.NormLeague = 1;
    }
    game = LeagueErrorRate(p, play.NormLeague, play.NormYear);
  }
  return EraRatio(game, own);
}

// Errors per 10,000 chances: a fielding percentage of .980 gives 200.
double ErrorNumber(const FieldingErrorPlay& play) { return (1 - play.FieldingPct) * 10000; }

// Decides whether the position's factor applies. It does in era 0, never in era 1, and in later
// eras only when the fielder's season is the norm year.
bool FielderSeasonIsTheNorm(const FieldingErrorPlay& play) {
  return play.GameEra == 0 || (play.GameEra > 1 && play.NormYear == play.Fielder->StatYear);
}

// Indexed by position 1..9; slot 0 is filler that keeps position and index equal.
double GrounderMultiplier(int position) {
  static const double kBy[10] = {1, 0.5, 50, 2.3, 0.7, 0.4, 0.5, 1, 1, 1};
  return position >= 1 && position <= 9 ? kBy[position] : 1;
}

// The fielder's factor is raised to the era's power only where it is read: the
// other eight positions' factors play no part in the ball he fields.
double FielderErrorFactor(const FieldingErrorPlay& play, double power) {
  return PoweredErrorFactor(play.PositionErrorFactor[static_cast<std::size_t>(play.FielderPosition)], power);
}

void Grounder(Program& p, FieldingErrorPlay& play, double power) {
  const int pos = play.FielderPosition;
  double e = ErrorNumber(play) * EraErrorFactor(p, play, true);
  e *= GrounderMultiplier(pos);
  // The 2 is added before scaling, so a tired catcher keeps some chance of an error even with a
  // perfect percentage.
  if (pos == 2 && play.TiredCatcher) e = 1.3 * (e + 2);
  double factor = 1;
  // Wider than the fly ball's test: a batter and pitcher less than 30 years apart also bring the
  // factor in. Otherwise it stays 1, for the chance and for the bound alike.
  if (FielderSeasonIsTheNorm(play) || std::abs(play.BatterYear - play.PitcherYear) < 30) factor = FielderErrorFactor(play, power);
  e *= factor;
  double n = 2 * e;
  if (RandomInt(p, 3) == 1 && n < 1) n = 1;
  n *= 0.88;
  n = std::min(n, SeasonErrorBound(play.RealSeason, pos == 2 ? 1500.0 : 2000.0, factor));
  if (RandomInt(p, 10000) <= n) {
    play.PlayResult = "GBE";
    play.BallLocation = pos;
  }
}

void FlyOut(Program& p, FieldingErrorPlay& play, double power) {
  const int pos = play.FielderPosition;
  double e = ErrorNumber(play) * EraErrorFactor(p, play, false);
  const double factor = FielderSeasonIsTheNorm(play) ? FielderErrorFactor(play, power) : 1.0;
  e *= factor;
  // A tenth of the error number, so a .980 fielder with factors of 1 misses 20 flies in 10,000.
  double n = 0.1 * e;
  if (RandomInt(p, 3) == 1 && n < 1) n = 1;
  n = std::min(n, SeasonErrorBound(play.RealSeason, 500.0, factor));
  if (RandomInt(p, 10000) <= n) {
    play.PlayResult = "FOE";
    play.BallLocation = pos;
  }
}

// The pop-up's own chance reads no league factor; a league replaying a real season
// with its real rosters leans it by the factor at the fielder's position, unpowered.
double PopUpErrorFactor(const FieldingErrorPlay& play) {
  if (!play.RealSeason) return 1.0;
  const double f = play.PositionErrorFactor[static_cast<std::size_t>(play.FielderPosition)];
  // A factor of zero or less counts as 1, so it can't wipe out the chance or turn it negative.
  return f > 0 ? f : 1.0;
}

bool FoulGround(int location) {
  return location == 2 || location == 20 || location == 30 || location == 50 || location == 70 || location == 90;
}

void PopOut(Program& p, FieldingErrorPlay& play) {
  double e = ErrorNumber(play);
  const double factor = PopUpErrorFactor(play);
  // With a factor of 1, a .980 shortstop has 200 / 10 * 0.2 = 4 in 10,000 on a fair pop and,
  // thirty-fold, 120 on a foul one. A catcher starts from 50.
  double n = e / 10 * (play.FielderPosition == 2 ? 2.5 : 0.2) * factor;
  if (RandomInt(p, 3) == 1 && n < 1) n = 1;
  if (FoulGround(play.BallLocation)) {
    // The floor of 1 was set before this, so in foul ground it grows to 30 as well.
    n = std::min(n * 30, SeasonErrorBound(play.RealSeason, 800.0, factor));
  } else {
    n = std::min(n, SeasonErrorBound(play.RealSeason, 200.0, factor));
  }
  if (!(RandomInt(p, 10000) <= n)) return;
  play.PlayResult = "POE";
  // A dropped pop in foul ground is a foul ball that extends the at-bat.
  int loc = play.BallLocation;
  // Eight in ten drops at these two places become fouls, against six in ten at the others; the
  // rest stay "POE".
  if ((loc == 2 || loc == 20) && RandomInt(p, 10) <= 8) play.PlayResult = "FOULE";
  if ((loc == 30 || loc == 50 || loc == 70 || loc == 90) && RandomInt(p, 10) <= 6) play.PlayResult = "FOULE";
}

void DroppedThirdStrike(Program& p, FieldingErrorPlay& play) {
  // The batter may run on a third strike only with first base open or two out.
  if (!(play.Outs == 2 || !play.RunnerOnFirst)) return;
  double x = 0;
  // The added 1 keeps the division valid for a pitcher without batters faced. Ten wild pitches
  // against 699 batters add 10 / 700 * 140 = 2.
  if (play.Pitcher != nullptr) x += Totals(*play.Pitcher, 1).WildPitches / (Totals(*play.Pitcher, 1).BattersFaced + 1.0) * 140;
  int catcherGames = play.Catcher != nullptr ? GamesAtCatcher(*play.Catcher, 1) : 0;
  // Ten passed balls in 99 games add 3.5; with the 2 above, x is 5.5 and 5 rolls in 1000 succeed.
  if (play.Catcher != nullptr) x += play.Catcher->PassedBalls[0] / (catcherGames + 1.0) * 35;
  x = std::min(x, 50.0);
  // The roll comes before the bunt test, so a bunt still uses up a draw.
  if (!(RandomInt(p, 1000) <= x && !play.BuntOn)) return;
  play.PlayResult = "KE";
  if (RandomInt(p, 100) == 1) play.PlayResult = "KE2";
  if (catcherGames == 0 && RandomInt(p, 20) == 1) play.PlayResult = "KE2";
  // The batter runs on a dropped third strike only with the bases empty.
  if (play.PlayResult == "KE2" && play.AnyRunner) play.PlayResult = "K";
}

// ---- Balks, passed balls, wild pitches.

double BalkReplayLadder(Program& p, double b, double q) {
  // A ratio of replay to real balks above 1 cuts the chance and one below 1 raises it. Each rung
  // draws its own threshold, and only after the rungs before it failed, so the number of draws
  // varies with q.
  if (q >= 1.3 + 0.3 * Rnd(p)) return b * 0.1;
  if (q >= 1.1 + 0.3 * Rnd(p)) return b * 0.3;
  if (q >= 1 + 0.1 * Rnd(p)) return b * 0.5;
  if (q <= 1 - 0.1 * Rnd(p)) return b * 1.5;
  return b;
}

void Balk(Program& p, BatteryMiscuePlay& play) {
  const PitchingTotalsLine& real = Totals(*play.Pitcher, 1);
  const PitchingTotalsLine& replay = Totals(*play.Pitcher, 2);
  // A chance in percent: 7 balks against 790 batters give 180 * 20 / 800 * 0.8 = 3.6, and 6.48
  // with a runner on first alone.
  double b = 180 * (real.Balks / 0.35) / (real.BattersFaced + 10.0) * 0.8;
  bool firstOnly = play.BasesOccupied == Bases{1};
  b *= firstOnly ? 1.8 : 0.5;
  double r1 = real.Balks / (real.OutsPitched + 1.0), r2 = replay.Balks / (replay.OutsPitched + 1.0);
  if (r1 > 0 && r2 > 0) {
    double q = r2 / r1;
    b = BalkReplayLadder(p, b, q);
    // Once the replay has covered enough of the real workload the ladder runs again with fresh
    // draws, so two cuts can multiply: 0.1 * 0.1 leaves a hundredth.
    if ((replay.OutsPitched + 1.0) / (real.OutsPitched + 1.0) > 0.25 + 0.5 * Rnd(p)) b = BalkReplayLadder(p, b, q);
  }
  if (replay.Balks >= real.Balks) b *= 0.2;
  if (play.Inning > 8) b *= 0.2;
  if (play.PitchByPitch) b *= 0.3;
  int today = Totals(*play.Pitcher, 3).Balks;
  // No balk today passes the first test whatever the roll, and three or more never do; the chance
  // itself is rolled only after that.
  if (today < RandomInt(p, 3) && RandomInt(p, 100) <= b) play.PlayResult = "BK";
}

// Changes the caller's chance through the reference. The flag is cleared first, so it holds the
// answer of the latest call: the passed ball's, then the wild pitch's.
void QuietInning(BatteryMiscuePlay& play, double& chance) {
  play.BallMiscueFlag = 0;
  if (play.Balls < 3 && !play.BasesOccupied.Has(3) && play.QuietInning) {
    play.BallMiscueFlag = 1;
    chance *= 1.244;
  }
}

// A margin of 0 or 1 passes any roll, 2 passes two times in three, 3 once in three, and more
// never.
bool LateCloseWithRunnerOnThird(Program& p, const BatteryMiscuePlay& play) {
  return play.Inning > 8 && play.BasesOccupied.Has(3) && play.RunMargin <= RandomInt(p, 3);
}

void PassedBall(Program& p, BatteryMiscuePlay& play) {
  const PlayerRecord& c = *play.Catcher;
  // A higher rating means fewer passed balls. A rating of 5 gives 6 * 1.05 * 0.97 = 6.1 in 1000
  // when no other adjustment applies.
  double pb = 11.0 - c.PassedBallRate;
  if (c.StatYear < RandomInt(p, 10) + 1890 && play.BattingTeamYear == c.StatYear) pb *= 6;
  pb *= 1.05;
  int realGames = GamesAtCatcher(c, 1), replayGames = GamesAtCatcher(c, 2);
  // These tests also keep the division below valid: real games, replay games and real passed balls
  // are all above zero when it runs.
  if (!play.ChancesOnly && c.PassedBalls[0] > 0 && realGames > 5 && replayGames > RandomInt(p, 5) &&
      (replayGames > RandomInt(p, 10) + 3 || RandomInt(p, 2) == 1)) {
    double w = (double(c.PassedBalls[1]) / replayGames) / (double(c.PassedBalls[0]) / realGames);
    if (w >= 1.1 + 0.05 * Rnd(p)) {
      pb *= 0.2;
    } else if (w >= 1 + 0.05 * Rnd(p)) {
      pb *= 0.5;
    } else if (w <= 1 - 0.05 * Rnd(p)) {
      pb *= 1.5;
    }
  }
  if (LateCloseWithRunnerOnThird(p, play)) pb *= 0.25;
  // The cap holds for any catcher season from 1951 on and for none up to 1901; in between it
  // depends on the roll. Tiredness is added afterwards and can lift 50 to 72.
  if (pb > 50 && c.StatYear > RandomInt(p, 50) + 1900) pb = 50;
  if (play.TiredCatcher) pb = 1.2 * (pb + 10);
  if (play.PitchByPitch) pb *= 1.2;
  if (realGames == 0) pb += 20;
  pb *= 0.97;
  QuietInning(play, pb);
  if (play.StealCalled) pb = 0;
  if (RandomInt(p, 1000) <= pb) play.PlayResult = "PB";
  // A separate chance for a catcher with no real games at the position, whatever pb came to.
  if (realGames == 0 && RandomInt(p, 30) == 1 && !play.StealCalled) play.PlayResult = "PB";
  if (play.BattingSide == 2 && play.Inning >= 9 && play.PlayResult == "PB") play.PlayResult = "WP";
}

void WildPitch(Program& p, BatteryMiscuePlay& play) {
  const PitchingTotalsLine& real = Totals(*play.Pitcher, 1);
  const PitchingTotalsLine& replay = Totals(*play.Pitcher, 2);
  double w = real.WildPitches;
  // The minimum of outs on both sides keeps the two rates' divisors above zero.
  if (!play.ChancesOnly && real.OutsPitched > 30 && (real.WildPitches >= RandomInt(p, 10) || RandomInt(p, 3) == 1) &&
      replay.OutsPitched > RandomInt(p, 100) + 10) {
    double replayRate = double(replay.WildPitches) / replay.OutsPitched;
    double realRate = double(real.WildPitches) / real.OutsPitched;
    if (replayRate > (1 + 0.2 * Rnd(p)) * realRate) {
      w *= 0.5;
    } else if (replayRate < (1 - 0.2 * Rnd(p)) * realRate) {
      w *= 1.5;
    }
  }
  // Per 1000 rolls: 10 wild pitches against 999 batters give 20.8, then 25.5 after the 1.25 and
  // 0.98 below with third base empty.
  w = w / (real.BattersFaced + 1.0) * 1000 / 0.48;
  if (play.PitchByPitch) w *= 2.5;
  w *= play.BasesOccupied.Has(3) ? 0.5 : 1.25;
  w *= 0.98;
  if (LateCloseWithRunnerOnThird(p, play)) w *= 0.25;
  // 125 pitches on a limit of 99 give 1.25, so the chance grows by half. The added 1 allows a
  // limit of 0, where two pitches already reach the top step.
  double tired = play.GamePitchCount / (play.PitchCountLimit + 1.0);
  if (tired > 1.3) {
    w *= 1.8;
  } else if (tired > 1.2) {
    w *= 1.5;
  } else if (tired > 1.1) {
    w *= 1.2;
  }
  int today = Totals(*play.Pitcher, 3).WildPitches;
  // Both lines apply from the second wild pitch on, leaving a quarter.
  if (today >= 1) w *= 0.5;
  if (today > 1) w *= 0.5;
  QuietInning(play, w);
  w = std::min(w, 100.0);
  if (play.StealCalled || play.BuntOn) w = 0;
  if (!play.StealCalled) {
    // Writes the result directly, so a cold reliever's chance doesn't depend on w.
    if ((play.ColdRelieverPenalty == 2 && RandomInt(p, 20) == 1) || (play.ColdRelieverPenalty == 1 && RandomInt(p, 40) == 1))
      play.PlayResult = "WP";
  }
  // Added after the cap of 100 and after the bunt's zero, so neither limits it; a steal clears it
  // on the next line.
  if (real.GamesPitched == 0) w += 50;
  if (play.StealCalled) w = 0;
  if (RandomInt(p, 1000) <= w) play.PlayResult = "WP";
}

// ---- Rain.

bool HomeAhead(const RainPlay& r) { return r.HomeRuns > r.VisitorRuns; }

bool OfficialGame(const RainPlay& r) {
  if (r.Inning == 5 && r.BattingSide == 2 && HomeAhead(r)) return true;
  // Before the first pitch of the visitors' half both sides have batted equally often, so a lead
  // by either side counts.
  if (r.Inning >= 6 && r.BattingSide == 1 && r.HomeRuns != r.VisitorRuns && r.BasesEmpty && r.Outs == 0 &&
      r.HalfInningRuns == 0 && r.Balls == 0 && r.Strikes == 0)
    return true;
  return r.Inning > 5 && HomeAhead(r);
}

// The sky's text equals `upper` once upper-cased; the text is not made: asked every
// play of a wet or a fair day.
bool SkyIs(std::string_view sky, std::string_view upper) {
  // Equal lengths are needed before the loop, which indexes both texts by one counter.
  if (sky.size() != upper.size()) return false;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    // The sky's text is plain ASCII: a lower-case letter is raised in place, with no
    // call into the C library's locale tables for each letter.
    const char c = sky[i];
    const char raised = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (raised != upper[i]) return false;
  }
  return true;
}

// Returns d for a chance of 1 in d, so a smaller number means likelier; 0 means no delay and must
// not reach a roll. Heavy weather gives 15 in the first inning and 5 from the seventh on.
int DelayOdds(Program& p, const RainPlay& r, std::string_view sky) {
  if (SkyIs(sky, "HEAVY RAIN") || SkyIs(sky, "HEAVY SNOW")) return r.Inning >= RandomInt(p, 6) + 1 ? 5 : 15;
  if (SkyIs(sky, "RAIN") || SkyIs(sky, "SNOW")) return 25;
  if (SkyIs(sky, "LIGHT RAIN") || SkyIs(sky, "LIGHT SNOW")) return 100;
  return 0;
}


// ---- Bunts.

double TwoStrikeAndBounds(Program& p, const BuntPlay& b, double x) {
  if (b.Strikes + 1 == b.StrikesForStrikeout) x *= 0.5;
  x = std::min(x, 95.0);
  // With the bases empty a chance above 55 is replaced by one from 51 to 60, so it may come out
  // higher than it went in.
  if (b.BasesOccupied.Empty() && x > 55) x = 50 + RandomInt(p, 10);
  return std::max(x, 1.0);
}

// Ratings are stored with 100 added. A modern batter at 108 has r = 8: 26 + 2.5 = 28.5, unchanged
// by ranges that sum to 18, and 22.8 with two out.
double BuntForAHit(Program& p, const BuntPlay& b) {
  int r = b.BuntHitRating - 100;
  double x = b.MatchupBatterYear <= RandomInt(p, 50) + 1929 ? 23 : 26;
  x += 5 * (r - 7.5);
  x += 18 - b.CatcherRange - b.FirstBaseRange - b.ThirdBaseRange;
  if (r <= RandomInt(p, 3)) x *= Rnd(p);
  if (b.InfieldDefense == "CORNERS" || b.InfieldDefense == "IN") x *= 0.2;
  if (b.InfieldDefense == "IN-3RD") x *= 0.5;
  if (b.Outs == 2) x *= 0.8;
  return x;
}

// At r = 8 with ranges summing to 18 and a normal defence: 87.5 * 1.1 = 96.25, which the later
// bounds cut to 95.
double Sacrifice(Program& p, const BuntPlay& b) {
  int r = b.BuntSacRating - 100;
  double x = 80 + 5 * (r - 6.5);
  if (r == 0) x -= 20;
  x += 36 - 2.0 * (b.CatcherRange + b.FirstBaseRange + b.ThirdBaseRange);
  // A runner speed of 6 breaks even; a slower one lowers the chance.
  if (b.SqueezeOn) x += 3.0 * b.ThirdRunnerSpeed - 18;
  if (b.InfieldDefense == "CORNERS" || b.InfieldDefense == "IN") {
    x = 0.85 * x - 5;
  } else if (b.InfieldDefense == "IN-3RD") {
    x = 0.9 * x - 3;
  } else {
    x = 1.1 * x;
  }
  // This floor precedes the base adjustments, so the final figure can still fall below it.
  x = std::max(x, 5.0 * r);
  if (b.BasesOccupied != Bases{1} && b.BasesOccupied != Bases{1, 3}) x *= 0.8;
  // A runner on second alone has just been cut by 0.8 too: 50 becomes 40, then 62.
  if (b.BasesOccupied == Bases{2}) x = 10 + 1.3 * x;
  if (r == 0 && RandomInt(p, 10) <= 9) x = 0;
  return x;
}

// The tests pile up: each can only set the foul, none clears it. A second roll is made only where
// the first condition holds, so the draws used depend on the rating.
bool BuntGoesFoul(Program& p, const BuntPlay& b) {
  int r = (b.BasesOccupied.Empty() ? b.BuntHitRating : b.BuntSacRating) - 100;
  bool foul = false;
  if (r <= RandomInt(p, 3) && RandomInt(p, 10) <= 9) foul = true;
  if (r <= RandomInt(p, 2) - 1 && RandomInt(p, 10) <= 9) foul = true;
  if (r == 0 && RandomInt(p, 10) <= 9) foul = true;
  const int tenth = RandomInt(p, 10);  // drawn before the one it is compared with
  // Independent of the rating: the mean of 1, 2 and 3 in ten, or one bad bunt in five.
  if (tenth <= RandomInt(p, 3)) foul = true;
  if (r <= RandomInt(p, 6) && RandomInt(p, 10) <= 3) foul = true;
  if (r <= RandomInt(p, 3) && RandomInt(p, 10) <= 3) foul = true;
  if (b.BasesOccupied.Has(3) && RandomInt(p, 10) <= 3) foul = true;
  return foul;
}

}  // namespace

// ---- Errors.

double EraErrorExponent(Program& p, int y) {
  // A batter of 1950 surely passes the first two steps, passes the third half the time (1.1,
  // otherwise 1.2) and can't pass the fourth.
  double c = 1.4;
  if (RandomInt(p, 20) + 1899 < y) {
    c = 1.3;
    if (RandomInt(p, 20) + 1919 < y) {
      c = 1.2;
      if (RandomInt(p, 20) + 1939 < y) {
        c = 1.1;
        if (RandomInt(p, 20) + 1959 < y) c = 1;
      }
    }
  }
  return c;
}

double PoweredErrorFactor(double factor, double power) {
  // Powers above 1 push a factor further from 1: 1.2 to the 1.4 is about 1.29, and 0.8 about 0.73.
  return power != 1 && factor > 0.5 && factor < 1.5 ? std::pow(factor, power) : factor;
}

double LeagueErrorRate(Program& p, int league, int year) {
  if (!EraRecordTable::Contains(league, year)) return 0;
  const EraRecord& e = p.era->EraTable(league, year);
  // The era figures count per 1000, so 25 errors with 250 hits and 150 strikeouts give 25 / 600,
  // about 0.042.
  return EraRatio(e.EraErrors, 1000 - e.EraHits - e.EraStrikeouts, 0);
}

void ConvertFieldingErrorsOn(Program& p, FieldingErrorPlay& play) {
  // The power acts on the factor read; the game's factors stay as calibrated.
  const double power = EraErrorExponent(p, play.BatterYear);
  // The position range also guards the index into PositionErrorFactor. The exponent has been drawn
  // by now whatever the result, so calls that convert nothing still move the random stream.
  bool fielded = play.Fielder != nullptr && play.FielderPosition >= 1 && play.FielderPosition <= 9;
  if (play.PlayResult == "GB" && fielded) {
    Grounder(p, play, power);
  } else if (play.PlayResult == "FO" && fielded) {
    FlyOut(p, play, power);
  } else if (play.PlayResult == "PO" && fielded) {
    PopOut(p, play);
  } else if (play.PlayResult == "K") {
    DroppedThirdStrike(p, play);
  }
}

// ---- Balks, passed balls, wild pitches.

void DrawBatteryMiscuesOn(Program& p, BatteryMiscuePlay& play) {
  // The three helpers dereference pitcher and catcher unchecked and rely on this test.
  if (play.BasesOccupied.Empty() || play.Pitcher == nullptr || play.Catcher == nullptr) return;
  Balk(p, play);
  PassedBall(p, play);
  if (play.PlayResult == "PB" || play.PlayResult == "WP") {
    if (play.Balls + 1 >= play.BallsForWalk) play.PlayResult = "W";
  }
  // Drawn last, so it can replace a balk, a passed ball or the walk just written; the ball-four
  // check therefore has to be repeated after it.
  WildPitch(p, play);
  if (play.PlayResult == "WP" && play.Balls + 1 >= play.BallsForWalk) play.PlayResult = "W";
}

// ---- Clock violations.

void DrawClockViolationOn(Program& p, ClockViolationPlay& play) {
  // Cleared before the early return, so flags from a previous pitch don't linger.
  play.BatterClockViolation = 0;
  play.PitcherClockViolation = 0;
  if (play.PitchByPitch && RandomInt(p, 4) != 1) return;
  // With two strikes the extra roll makes a violation that ends the at-bat ten times rarer: 1 in
  // 50,000.
  if (RandomInt(p, 5000) == 1 && (play.Strikes < play.StrikesForStrikeout - 1 || RandomInt(p, 10) == 1))
    play.BatterClockViolation = 1;
  if (play.BatterClockViolation == 0 && RandomInt(p, 5000) == 1 &&
      (play.Balls < play.BallsForWalk - 1 || RandomInt(p, 10) == 1))
    play.PitcherClockViolation = 1;
  if (play.BatterClockViolation == 1) play.PlayResult = play.Strikes + 1 == play.StrikesForStrikeout ? "K" : "STRIKE";
  if (play.PitcherClockViolation == 1) play.PlayResult = play.Balls + 1 == play.BallsForWalk ? "W" : "BALL";
}

// ---- Held steal.

void HoldStealOnTakenPitchOn(Program& p, HeldStealPlay& play) {
  // When the pitch could end the at-bat nothing is touched, not even TakeSign.
  if (play.Strikes + 1 == play.StrikesForStrikeout || play.Balls + 1 == play.BallsForWalk) return;
  int s = play.RunnerStolenBases;
  play.TakeSign = 0;
  // 75 steals or more always hold the runner and 5 or fewer never do. At 35 the first test passes
  // one time in five and the second half of the rest, so 60 in 100.
  if (!(s >= RandomInt(p, 50) + 25 || (s >= RandomInt(p, 30) + 5 && RandomInt(p, 2) == 1))) return;
  play.TakeSign = 1;
  play.StealHeldThisPa = 1;
  // The steal, the running flags and both hit-and-run plays are dropped together, so no runner is
  // left going on a taken pitch.
  play.StealCalled = false;
  play.RunnerGoing.fill(0);
  play.HitAndRunOn = false;
  play.RunAndHitOn = false;
  if (play.PitchApproach == "PITCHOUT") {
    play.PlayResult = "BALL";
  } else {
    play.PlayResult = RandomInt(p, 2) == 1 ? "STRIKE" : "BALL";
  }
}

// ---- Beanballs.

bool BeanballSituation(const BeanballPlay& play) {
  bool heart = play.CurrentBattingPlace >= 3 && play.CurrentBattingPlace <= 5;
  // A margin of five or more counts in any inning, three or four only from the second to the
  // eighth.
  return play.RunMargin > 2 && heart && (play.RunMargin > 4 || (play.Inning > 1 && play.Inning < 9));
}

void RaiseBeanballChanceOn(Program& p, BeanballPlay& play) {
  bool r = false;
  if (BeanballSituation(play)) {
    if (play.LastPlayResult == "HR" && RandomInt(p, 3) == 1) r = true;
    if (play.BatterHomeRunsToday > 1) r = true;
    if (play.HalfInningHitBatsmen >= 1) r = true;
  }
  if (play.PlayoffGame) r = false;
  // Leaves flag and rate as they were, though a roll may have been used above.
  if (play.ChancesOnly) return;
  // The flag speaks for this plate appearance only.
  play.BeanballFlag = r ? 1 : 0;
  if (!r) return;
  play.HitByPitchRate = play.HitByPitchRate * 2 + 100;
  // Builds on the rate just raised: 50 becomes 200, and one batsman already hit makes it 200 + 400
  // = 600.
  if (play.HalfInningHitBatsmen >= 1) play.HitByPitchRate = 200.0 * play.HalfInningHitBatsmen + 2 * play.HitByPitchRate;
  if (play.BatterHomeRunsToday > 1 && play.RunMargin > 4) play.HitByPitchRate += 100;
}

// ---- Time-outs, runners hit, interference, rundowns, odd plays.

void DrawTimeHitRunnerInterferenceOn(Program& p, InterruptionPlay& play) {
  if (RandomInt(p, 1000) == 1 && RandomInt(p, 500) == 1) play.PlayResult = "TIME";
  const Bases b = play.BasesOccupied;
  // With a runner on third alone a further roll of 1 in 100 is needed; with the bases empty or
  // full it can't happen.
  if (play.PlayResult == "GB" && RandomInt(p, 750) == 1 && !b.Empty() && b != Bases{1, 2, 3} &&
      (b.Has(1) || b.Has(2) || RandomInt(p, 100) == 1))
    play.PlayResult = "HITRUNNER";
  // Better range makes it rarer: range 6 gives 0.4 / 2000, or 1 in 5000. It replaces whatever
  // result was there.
  if (RandomInt(p, 100) <= 40 && RandomInt(p, 300 * play.CatcherRange + 200) == 1 && play.BatterHasBeenUp)
    play.PlayResult = "CATCHERINT";
}

void ConvertRundownGrounderOn(Program& p, InterruptionPlay& play) {
  if (play.StealCalled || play.BuntOn) return;
  if (play.PlayResult == "BALL" || play.PlayResult == "STRIKE" || play.PlayResult == "FOUL") return;
  const Bases b = play.BasesOccupied;
  if (play.PlayResult == "GB" && play.Outs < 2 && RandomInt(p, 60) == 1 && (b == Bases{2} || b == Bases{3} || b == Bases{2, 3}))
    play.PlayResult = "RUNDOWN-GB";
}

void ConvertOddBasesEmptyPlayOn(Program& p, InterruptionPlay& play) {
  if (!play.BasesOccupied.Empty() || play.BuntOn) return;
  // Grounders and singles that lose the coin toss fall through to the draw below, which splits 2,
  // 5 and 3 in ten.
  if ((play.PlayResult == "GB" || play.PlayResult == "S") && RandomInt(p, 2) == 1) {
    play.PlayResult = "WACKY-EMPTY-SORGB";
    return;
  }
  int d = RandomInt(p, 10);
  play.PlayResult = d <= 2 ? "ODD-BASES-EMPTY-EXTRA" : d <= 7 ? "ODD-BASES-EMPTY-OUT" : "ODD-BASES-EMPTY-HIT";
}

// ---- Rain.

bool SkyMayDelayPlay(std::string_view precipitation) {
  return SkyIs(precipitation, "HEAVY RAIN") || SkyIs(precipitation, "HEAVY SNOW") || SkyIs(precipitation, "RAIN") ||
         SkyIs(precipitation, "SNOW") || SkyIs(precipitation, "LIGHT RAIN") || SkyIs(precipitation, "LIGHT SNOW");
}

// The first inning is refused 3 times in 8, the eighth half the time and the ninth onward always.
// Both checks run even after a refusal, so two or three draws are used.
bool RainInningAllowsDelay(Program& p, int inning) {
  bool allowed = true;
  if (inning < RandomInt(p, 4) && RandomInt(p, 2) == 1) allowed = false;
  if (inning >= RandomInt(p, 2) + 7) allowed = false;
  return allowed;
}

void PassRainInningChecks(Program& p, int inning) {
  // The first check draws a second only when the inning is below its roll of 4,
  // which an inning of 4 or more never is; the last check's one draw is never read.
  if (inning < 4 && inning < RandomInt(p, 4)) {
    // With the roll in the condition this makes three draws, the other branch two in total,
    // matching RainInningAllowsDelay; a change to the draws there must be mirrored here.
    p.rng.Skip(2);
  } else {
    p.rng.Skip(inning < 4 ? 1 : 2);
  }
}

bool RainMayInterrupt(bool doubleheaderGame, std::string_view precipitation) {
  if (doubleheaderGame) return false;
  return !SkyIs(precipitation, "NONE") && !SkyIs(precipitation, "THREATENING");
}

void DrawRainInterruptionOn(Program& p, RainPlay& play) {
  if (!RainMayInterrupt(play.DoubleheaderGame, play.Precipitation)) return;
  int d = DelayOdds(p, play, play.Precipitation);
  if (play.PlayoffGame || play.InternetGame || play.LatestPitcherBattersFaced <= 1) d = 0;
  // Called even when d is already 0, so the draws used here don't depend on the tests before it.
  if (!RainInningAllowsDelay(p, play.Inning)) d = 0;
  if (play.StealCalled) d = 0;
  // A delay can start only before the first pitch to a batter. From the seventh inning the last
  // roll always passes; up to the third only the 1 in 75 lets it through. Testing d here keeps a
  // zero out of the roll below.
  if (!(play.RainDelaysRule && d > 0 && play.Balls == 0 && play.Strikes == 0 &&
        (RandomInt(p, 75) == 1 || play.Inning >= RandomInt(p, 4) + 3) && !play.BuntOn))
    return;
  if (RandomInt(p, d) != 1) return;
  play.PlayResult = "RAINDELAY";
  // If the rule, the coin toss or the official-game test fails, the play stays a delay.
  if (play.RainoutsRule && RandomInt(p, 2) == 1 && OfficialGame(play)) {
    play.PlayResult = "RAINEDOUT";
    play.GameRainedOut = 1;
  }
}

// ---- Bunts.

double GoodBuntChance(Program& p, const BuntPlay& b) {
  // BuntHitCall must be set beforehand: any text but "BUNT-HIT" is rated as a sacrifice.
  double x = b.BuntHitCall == "BUNT-HIT" ? BuntForAHit(p, b) : Sacrifice(p, b);
  return TwoStrikeAndBounds(p, b, x);
}

void ResolveBuntAttemptOn(Program& p, BuntPlay& b) {
  b.BuntHitCall = b.BasesOccupied.Empty() || b.Outs == 2 ? "BUNT-HIT" : "BUNT-SAC";
  // An explicit call overrides the default taken from the bases and outs.
  if (b.BuntCall == "SAC") b.BuntHitCall = "BUNT-SAC";
  if (b.BuntCall == "HIT") b.BuntHitCall = "BUNT-HIT";
  double x = GoodBuntChance(p, b);
  const bool twoStrikes = b.Strikes + 1 == b.StrikesForStrikeout;
  b.PlayResult = RandomInt(p, 100) < x ? "GOODBUNT" : "BADBUNT";
  // Only a bad bunt can go foul, and a foul bunt with two strikes is a strikeout.
  if (b.PlayResult == "BADBUNT" && BuntGoesFoul(p, b)) b.PlayResult = twoStrikes ? "K" : "FOUL";
  if (!b.PitchByPitch) return;
  // In pitch-by-pitch mode the batter may let the pitch go by.
  double t = std::clamp(39 - 4 * ((b.BuntSacRating - 100) - 6.5), 5.0, 95.0);
  // Replaces the bunt already resolved. A stored rating of 108 gives 39 - 4 * 1.5 = 33 in 100,
  // split evenly between strikes and balls.
  if (RandomInt(p, 100) <= t) {
    b.PlayResult = twoStrikes ? "K" : "STRIKE";
    if (RandomInt(p, 2) == 1) b.PlayResult = b.Balls + 1 >= b.BallsForWalk ? "W" : "BALL";
  }
}

}  // namespace bb
