/*
 * Estimates how many pitches a team's pitchers can throw today from their real season, the replay
 * so far and their pitches on four previous dates. ComputePitcherRestAndFatigue sets those dates,
 * copies the pitches into the player records, works out the counts, corrects them for earlier
 * games of the day, rolls the daily form and finally gives pitchers left at 0 a short-rest count.
 * The estimate is a chain of steps over one read-only-in-spirit profile and one set of working
 * values; later steps overwrite earlier results, so their order matters. Unchanged inputs reuse
 * the count kept for the roster place.
 */
#include "store/gameday/pitcher_rest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "program/program.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "store/catalog/era_table.h"
#include "store/gameday/game_day_inputs.h"
#include "store/gameday/pitcher_form.h"
#include "program/working_set.h"

namespace bb {
namespace {

bool ValidSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// The pitcher's figures as the computation reads them, all as reals.
struct Profile {
  double G = 0, GS = 0, CG = 0, SV = 0, BF = 0, OUTS = 0;
  double rG = 0, rGS = 0, rOUTS = 0;
  double WALKS = 0, KS = 0;
  // Pitches on the four previous dates, P1 the latest. When a game was already played today, P1 is
  // the game date itself, which is why the second-game rules look one date further back.
  double P1 = 0, P2 = 0, P3 = 0, P4 = 0;
  int YEAR = 0, LEAGUE = 0;
  double SG = 162, PPB = 0;
  double WL = 0;  // replay wins + losses of his team
};

// The working values, named as the rules name them.
struct Work {
  // ProfileValues fills these: appearances scaled to 162 games, complete games per start, innings
  // per game, share of games started and pitches per game.
  double PACE = 0, CGR = 0, IPG = 0, SHARE = 0, PPG = 0;
  bool OPENER = false;
  double LOAD = 0;
  int DAYS = 0;
  // STAM is the running stamina that many steps raise, cap or zero. BUDGET is what the recent load
  // is held against, WKA an allowance for walks and strikeouts, and FULL the full outing taken
  // from STAM once Stamina is done.
  double STAM = 0, BUDGET = 0, WKA = 0, FULL = 0;
  // RR and PR are his appearances per team game, real and replay, and RATIO sets one against the
  // other. CLASS is the rotation class, MAXDAYS the most recent dates he may have pitched on, and
  // TODAY becomes the result.
  double RR = 0, PR = 0, RATIO = 0, CLASS = 0, MAXDAYS = 0, TODAY = 0;
};

Profile ReadProfile(const PlayerRecord& r, const PitcherRestFacts& f, const GameDayInputs& in) {
  Profile x;
  const PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  const PitchingTotalsLine& replay = r.PitchingTotals[kReplayKind - 1];
  x.G = real.GamesPitched;
  x.GS = real.GamesStarted;
  x.CG = real.CompleteGames;
  x.SV = real.Saves;
  x.BF = real.BattersFaced;
  x.OUTS = real.OutsPitched;
  x.rG = replay.GamesPitched;
  x.rGS = replay.GamesStarted;
  x.rOUTS = replay.OutsPitched;
  StatLine lines = CombinedLine(r.SplitPitchingLines, kRealKind);
  x.WALKS = lines.BasesOnBalls;
  x.KS = lines.Strikeouts;
  x.P1 = r.PitchesOnPreviousDays[1];
  x.P2 = r.PitchesOnPreviousDays[2];
  x.P3 = r.PitchesOnPreviousDays[3];
  x.P4 = r.PitchesOnPreviousDays[4];
  x.YEAR = r.StatYear;
  x.LEAGUE = r.StatLeague;
  // Later steps divide by SG, so an unset season length falls back to 162.
  x.SG = f.SeasonGames > 0 ? f.SeasonGames : 162;
  x.PPB = f.PitchesPerBatter;
  x.WL = in.SlotTeamReplayGames;
  return x;
}

// ---- Profile, usage and recent load.

void ProfileValues(const Profile& x, Work& w) {
  // The added 0.1 is worth 16.2 appearances: 34 games of 162 give a pace of 50.2. PaceForRest
  // rescales this value before the rest bands read it.
  w.PACE = (x.G / x.SG + 0.1) * 162;
  w.CGR = x.CG / (x.GS + 0.1);
  w.IPG = x.OUTS / 3 / (x.G + 0.1);
  // A pitcher who goes six innings without finishing a game is treated as if he completed some,
  // which keeps him clear of the cap of 100 that BaseStamina sets for a rate of 0.
  if (w.IPG >= 6 && w.CGR == 0) w.CGR = 0.1;
  // Needs G != 0; both callers of the estimate return early for a pitcher without real games.
  w.SHARE = x.GS / x.G;
  w.PPG = x.BF / x.G * x.PPB;
  w.OPENER = w.CGR == 0 && x.GS != 0 && x.YEAR > 2017 && w.IPG <= 2;
}

bool PastUsageLimits(const PlayerRecord& r, const Profile& x, const GameDayInputs& in) {
  // A zero in either limit switches both off. The result is only reported and does not lower the
  // count.
  if (!in.LeagueGame || in.PlayoffGame || r.UsageLimitInnings <= 0 || r.UsageLimitGames == 0) return false;
  // The innings limit is compared in outs with one percent to spare: 200 innings allow 606 outs.
  return x.rOUTS > 1.01 * r.UsageLimitInnings * 3 || x.rG > 1.01 * r.UsageLimitGames;
}

void RecentLoad(const Profile& x, bool second, Work& w) {
  // Recent pitches weigh more: 100 on the latest date count as 120, or 190 in a second game, where
  // they were thrown just before.
  w.LOAD = second ? 1.9 * x.P1 + 1.2 * x.P2 + 1.1 * x.P3 + 0.9 * x.P4
                  : 1.2 * x.P1 + 1.1 * x.P2 + 0.9 * x.P3 + 0.8 * x.P4;
  // In a second game the latest date counts twice, so DAYS can reach 5.
  w.DAYS = (x.P1 != 0) + (x.P2 != 0) + (x.P3 != 0) + (x.P4 != 0) + (x.P1 != 0 && second);
  // A starter who also relieves shrugs off one short outing.
  bool swingStarter = x.G > 29 && x.GS > 19 && x.CG > 9 && x.G - x.GS > 4;
  // Only the load is cleared; DAYS stays 1, so rules that ask whether he pitched at all still see
  // the outing.
  if (swingStarter && w.DAYS == 1 && x.P1 < 25 && x.P2 < 30) w.LOAD = 0;
}

// ---- Stamina.

double EraStaminaCap(int year) {
  // Used twice: on the stamina before WKA is added, and last of all on today's count. The
  // allowance can therefore lengthen FULL, but cannot carry the count past this cap.
  if (year <= 1960) return 150;
  if (year <= 1970) return 145;
  if (year <= 1980) return 140;
  if (year <= 1990) return 135;
  if (year <= 2000) return 130;
  return 120;
}

void BaseStamina(const Profile& x, const GameDayInputs& in, Work& w) {
  double alt = in.AlternateReality ? 1.1 : 1.0;
  w.STAM = std::min(w.PPG * 1.06 * alt, 130.0);
  // The pitches he would throw in five team games, plus 35 percent. With 900 batters, 162 games
  // and 3.7 pitches a batter that is 27.8 * 1.35 * 3.7, about 139. RestRules measures the recent
  // load against it.
  w.BUDGET = x.BF * 5 / x.SG * 1.35 * alt * x.PPB;
  if (x.G > 99) w.BUDGET *= 1.2;
  w.BUDGET = std::max(w.BUDGET, w.STAM);
  if (w.IPG >= 5 && x.rG != 0 && x.GS > 4) w.STAM *= 1.05;
  // His average per game mixes starts with short relief, so a part-time starter gets back up to 40
  // pitches by his share of relief games: 10 starts in 40 games add about 30.
  if (!w.OPENER && x.GS != 0 && x.GS < x.G) w.STAM += 40 - x.GS / (x.G + 0.01) * 40;
  // Floors by starts and complete games, for a pitcher who did not throw on the latest date. The
  // 0.7 for work two dates ago has to follow them, or the floors would undo it.
  if (w.DAYS <= 3 && !w.OPENER && x.P1 == 0) {
    if (x.GS != 0) w.STAM = std::max(w.STAM, 80.0);
    if (x.GS > 2) w.STAM = std::max(w.STAM, 85.0);
    if (x.GS > 6) w.STAM = std::max(w.STAM, 90.0);
    if (x.GS > 6 && w.CGR > 0) w.STAM = std::max(w.STAM, 95.0);
    if (w.CGR >= 0.03) w.STAM = std::max(w.STAM, 100.0);
    if (x.P2 != 0 && w.PACE < 50) w.STAM *= 0.7;
  }
  // This floor of 15 pitches an inning can lift a stamina that was just cut, while the cap after
  // it holds pitchers without complete games to 100.
  w.STAM = std::max(w.STAM, w.IPG * 15);
  if (w.CGR == 0) w.STAM = std::min(w.STAM, 100.0);
}

void CompleteGameStamina(const Profile& x, Work& w) {
  if (x.P1 != 0 || (x.CG == 0 && w.IPG <= 6)) return;
  // With 10 complete games in 30 starts the rate is 0.332 and X is about 130; the top of 145 is
  // reached at a rate of 0.5.
  double X = std::min(145.0, 100 + w.CGR * 90);
  double s2 = x.GS / (x.G + 0.1);
  // The fewer of his games were starts, the lower the cap; above a share of 0.4 there is none.
  if (s2 <= 0.05) X = std::min(X, 110.0);
  else if (s2 <= 0.1) X = std::min(X, 115.0);
  else if (s2 <= 0.2) X = std::min(X, 120.0);
  else if (s2 <= 0.3) X = std::min(X, 125.0);
  else if (s2 <= 0.4) X = std::min(X, 130.0);
  if (x.GS != 0) {
    // Innings per start, counting a relief game as 1.5 innings. With 20 starts in 30 games and 150
    // innings that is (150 - 15) / 20.1 = 6.7, which asks for at least about 104 pitches below.
    double ips = x.GS < x.G ? (x.OUTS / 3 - 1.5 * (x.G - x.GS)) / (x.GS + 0.1) : x.OUTS / 3 / (x.G + 0.1);
    if (x.CG >= 5) X = std::max(X, 110.0);
    else if (x.CG >= 3) X = std::max(X, 105.0);
    else if (x.CG >= 1) X = std::max(X, 100.0);
    // These floors follow the share caps and can lift X above them.
    if (ips >= 5) X = std::max(X, 95 + 5 * (ips - 5));
  }
  w.STAM = std::max(w.STAM, X);
}

// How deep the league has let him go, against his real outings.
void ReplayDepth(const Profile& x, const GameDayInputs& in, Work& w) {
  // Small samples are left out: he needs more than two replay games and more than 20 outs in both
  // the real and the replay line.
  if (in.PlayoffGame || w.STAM < 20 || x.rG <= 2 || x.rG < 0.05 * (x.G + 0.01) || x.OUTS <= 20 || x.rOUTS <= 20) return;
  double ripg = x.rOUTS / 3 / (x.rG + 0.01);
  if (x.GS != 0 && x.G != 0 && x.rGS != 0 && x.rG != 0) {
    // If the replay starts him for a larger share of his games, longer outings are to be expected,
    // so part of the extra depth is taken off before comparing.
    double sr = (x.rGS / x.rG) / (x.GS / x.G);
    if (sr >= 1.2) ripg -= 0.5;
    else if (sr >= 1.1) ripg -= 0.25;
  }
  if (w.IPG <= 0 || ripg <= 0) return;
  // The fourth power makes this react sharply: going a little over one percent deeper than in
  // reality already reaches 1.05. Stamina is divided by it, so a pitcher worked deeper than in
  // reality tires sooner.
  double f = std::clamp(std::pow(ripg / w.IPG, 4), 0.95, 1.05);
  w.STAM /= f;
  // Low staminas get a flat 3 or 6 back when the factor is 1 or more, so the division does not
  // bear fully on short-outing pitchers.
  if (w.STAM <= 75) {
    if (f >= 1) w.STAM += 3;
    if (f >= 1.05) w.STAM += 3;
  }
}

double WalkAndStrikeoutAllowance(const Profile& x) {
  if (x.CG <= 4) return 0;
  // Worked example: 100 walks and 200 strikeouts give 112 + 150 = 262. Over 200 innings that
  // passes 240 and 260 but not 280, so the allowance is 10; the most it can be is 25.
  double z = 1.12 * x.WALKS + 0.75 * x.KS;
  if (z <= 100) return 0;
  double wka = 0;
  for (double factor : {1.2, 1.3, 1.4, 1.5, 1.6})
    if (z > factor * x.OUTS / 3) wka += 5;
  return wka;
}

void StaminaBounds(const Profile& x, const GameDayInputs& in, bool second, Work& w) {
  // Three percent plus 0.15 for each year before 1969, at most 10: a stamina of 100 in 1940 gains
  // 3 + 4.35.
  if (x.YEAR <= 1969) w.STAM += std::min(10.0, 0.03 * w.STAM + 0.15 * (1969 - x.YEAR));
  ReplayDepth(x, in, w);
  // League 2 gets this for 1973 alone, league 1 from 1973 on.
  if (x.YEAR > 1972 && w.STAM >= 10 && (x.LEAGUE == 1 || (x.LEAGUE == 2 && x.YEAR <= 1973))) w.STAM += 4;
  if (x.G > 99) w.STAM *= 1.2;
  if (w.STAM > 1 && w.STAM < 20) w.STAM = 20;
  if (x.SV / (x.G + 0.1) > 0.3) w.STAM = std::max(w.STAM, 25.0);
  if (x.SV > 19 && w.IPG > 1.3) w.STAM = std::max(w.STAM, 50.0);
  w.WKA = WalkAndStrikeoutAllowance(x);
  // The cap comes before the floors and WKA below, which may go past it: a pitcher of 2010 with
  // few starts but several complete games can rise from 120 to 125.
  w.STAM = std::min(w.STAM, EraStaminaCap(x.YEAR));
  double startShare = x.GS / (x.G + 0.1);
  if (startShare < 0.3 && w.CGR < 0.2) w.STAM = std::min(w.STAM, 120.0);
  if (startShare < 0.7) {
    if (x.CG > 1 && w.CGR > 0.1) w.STAM = std::max(w.STAM, 120.0);
    if (x.CG > 2 && w.CGR > 0.1) w.STAM = std::max(w.STAM, 125.0);
  }
  w.STAM += w.WKA;

  // Early in the season a pitcher is not yet stretched out.
  if (w.STAM >= 60 && !in.PlayoffGame && (!in.GameInProgress || in.LeagueGame)) {
    if (x.rG == 0) w.STAM *= 0.92;
    else if (x.rG == 1) w.STAM *= 0.95;
    else if (x.rG == 2) w.STAM *= 0.98;
    else if (x.rG > static_cast<double>(RoundHalfEven(0.6 * x.G))) w.STAM *= 1.02;
    else if (x.rG > static_cast<double>(RoundHalfEven(0.2 * x.G))) w.STAM *= 1.01;
  }
  if (w.DAYS >= 3) {
    int d3 = (x.P1 != 0) + (x.P2 != 0) + (x.P3 != 0) + (x.P1 != 0 && second);
    // Work on three dates with 75 pitches or more empties him. FULL is taken from this value
    // afterwards, so his full length becomes 0 as well.
    if (d3 >= 3 && x.P1 + x.P2 + x.P3 >= 75) w.STAM = 0;
  }
  if (w.PACE < 100) {
    if (x.P1 > 100) w.STAM = std::min(w.STAM, 30.0);
    if (x.P1 > 75) w.STAM = std::min(w.STAM, 40.0);
  }
}

void Stamina(const Profile& x, const GameDayInputs& in, bool second, Work& w) {
  BaseStamina(x, in, w);
  CompleteGameStamina(x, w);
  StaminaBounds(x, in, second, w);
  // From here on FULL is the fixed measure of a full outing, while later steps set STAM to 0 or
  // back to FULL.
  w.FULL = std::min(static_cast<double>(RoundHalfEven(w.STAM)), w.WKA + 160);
  if (w.DAYS == 0) w.STAM = std::max(w.STAM, w.SHARE * 100);
}

// ---- Over-use and the rotation.

void OverUseRest(const Profile& x, const GameDayInputs& in, Work& w) {
  // These are set before the early return because the rotation bonus, the date limit and the pace
  // factor read them even when over-use does not apply.
  w.RR = x.G / x.SG;
  w.PR = x.rG / (x.WL + 0.1);
  w.RATIO = EraRatio(w.PR, w.RR, 1.0);
  if (in.PlayoffGame || !(w.DAYS >= 2 || (w.DAYS >= 1 && w.FULL > 89)) || w.RR <= 0 || w.PR <= 0) return;
  // The tolerance narrows as the season goes on, by team games scaled to 162: 20 percent over his
  // real rate from 20 games, 10 from 50 and 5 from 80. Before 20 games nobody is held back here.
  double t = x.WL / x.SG * 162;
  if ((t >= 80 && w.RATIO > 1.05) || (t >= 50 && t < 80 && w.RATIO > 1.1) || (t >= 20 && t < 50 && w.RATIO > 1.2))
    w.STAM = 0;
}

double RotationBonusByYear(int year) {
  if (year <= 1900) return 0.06;
  if (year <= 1910) return 0.05;
  if (year <= 1920) return 0.04;
  if (year <= 1940) return 0.03;
  if (year <= 1960) return 0.02;
  if (year <= 1980) return 0.01;
  return 0;
}

double RotationBonus(const Profile& x, const Work& w) {
  if (w.RR <= 0) return 0;
  double bonus = RotationBonusByYear(x.YEAR);
  // Over-use removes the era's bonus first, and the next two lines can push it below zero. A
  // modern pitcher with 36 games of 162 has a class of 0.222; far enough over, he loses 0.04 and
  // drops to 0.182, which asks for four free dates instead of three.
  if (w.RATIO > 1.05 && x.WL >= 20) bonus = 0;
  if (w.RATIO > 1.1 && x.WL > 49) bonus -= 0.02;
  if (w.RATIO > 1.2 && x.WL > 49) bonus -= 0.02;
  if (w.RATIO < 1.1 && x.WL >= 0 && x.WL <= 40) bonus += 0.02;
  if (w.RATIO < 1 && x.WL > 49) bonus += 0.02;
  if (x.GS > 19 && w.IPG > 7 && x.OUTS > 749) bonus += 0.03;
  return bonus;
}

// A starter pitches again once his turn in the rotation comes round.
void RotationRule(const Profile& x, bool second, Work& w) {
  w.CLASS = x.G / x.SG;
  // Pitchers who mostly relieve keep their stamina; they leave with CLASS set, since TodaysCount
  // reads it for them too.
  if (x.GS / (x.G + 1) <= 0.5) return;
  w.CLASS += RotationBonus(x, w);
  double c = w.CLASS;
  double full = w.FULL;
  // The class decides how many free dates a starter needs: one above 0.41, two above 0.31, three
  // above 0.21, otherwise four. 38 games of 162 give 0.235 before the bonus, so three.
  if (c > 0.41) {
    w.STAM = x.P1 != 0 ? 0 : full;
    if (x.YEAR < 1901 && x.P1 < 150 && x.G / x.SG > 0.5) w.STAM = full;
  } else if (c > 0.31) {
    if (x.P1 != 0) w.STAM = 0;
    // An outing two dates ago of up to a fifth of FULL neither rests him nor restores him, so the
    // stamina from the earlier steps stands.
    if (x.P2 > 0.2 * full) w.STAM = 0;
    if (x.P1 == 0 && x.P2 == 0) w.STAM = full;
    // In a second game the same tests move one date back and may restore a pitcher whom P1 has
    // just zeroed; TodaysCount takes the P1 pitches off his count instead.
    if (second) {
      if (x.P2 != 0) w.STAM = 0;
      if (x.P3 > 0.2 * full) w.STAM = 0;
      if (x.P2 == 0 && x.P3 == 0) w.STAM = full;
    }
  } else if (c > 0.21) {
    if (x.P1 != 0) w.STAM = 0;
    if (x.P2 > 0.2 * full) w.STAM = 0;
    if (x.P3 > 0.4 * full) w.STAM = 0;
    if (x.P1 == 0 && x.P2 == 0 && x.P3 == 0) w.STAM = full;
    if (second) {
      if (x.P2 != 0) w.STAM = 0;
      if (x.P3 > 0.2 * full) w.STAM = 0;
      if (x.P4 > 0.4 * full) w.STAM = 0;
      if (x.P2 == 0 && x.P3 == 0 && x.P4 == 0) w.STAM = full;
    }
  } else if (x.P1 != 0 || x.P2 != 0 || x.P3 != 0 || x.P4 != 0) {
    w.STAM = 0;
  }
}

void MostDatesPitched(const Profile& x, bool second, Work& w) {
  // 70 games of 162 allow 0.432 * 5 * 1.17 = 2.5 dates, so a third one rules him out in
  // TodaysCount. Over-use lowers this by up to a whole date.
  w.MAXDAYS = x.G / x.SG * (second ? 4 : 5) * 1.17;
  if (x.rG / (x.G + 1) > 0.15 && w.PR > 0 && w.RR > 0) {
    if (w.RATIO >= 1.2) w.MAXDAYS -= 1;
    else if (w.RATIO >= 1.1) w.MAXDAYS -= 0.75;
    else if (w.RATIO >= 1.01) w.MAXDAYS -= 0.5;
  }
  // At least one date is allowed, so a single outing does not count as too many. With more than
  // 100 real games the limit is 4, which only the doubled latest date of a second game can exceed.
  w.MAXDAYS = std::max(w.MAXDAYS, 1.0);
  if (x.G > 100) w.MAXDAYS = 4;
}

// ---- Today's count.

bool RestedByClass(const Profile& x, bool second, double c) {
  // The same class bounds as in RotationRule, but applied to relievers too and demanding entirely
  // free dates. In a second game P1 must be free as well, and the class above 0.41 gets nothing.
  bool none12 = x.P1 == 0 && x.P2 == 0;
  bool none123 = none12 && x.P3 == 0;
  if (!second) {
    return (c > 0.41 && x.P1 == 0) || (c > 0.31 && c <= 0.41 && none12) || (c > 0.21 && c <= 0.31 && none123);
  }
  return (c > 0.31 && c <= 0.41 && none123) || (c > 0.21 && c <= 0.31 && none123 && x.P4 == 0);
}

void FormLevelAdjustment(const PlayerRecord& r, Work& w) {
  // Levels 1 to 7 shift the count by -15 to +15 in steps of 5, level 4 being neutral; index 0 is a
  // filler that the range test keeps out.
  static constexpr int kByLevel[] = {0, -15, -10, -5, 0, 5, 10, 15};
  if (w.TODAY >= 50 && r.FormLevel >= 1 && r.FormLevel <= 7) w.TODAY += kByLevel[r.FormLevel];
}

void TodaysCount(const PlayerRecord& r, const Profile& x, const PitcherRestFacts& f, bool second, Work& w) {
  w.TODAY = w.STAM;
  if (RestedByClass(x, second, w.CLASS)) w.TODAY = std::max(w.TODAY, w.FULL);
  // Too many dates wipes out the count, yet the rules for pitchers with many saves below can still
  // bring it back.
  if (w.DAYS > w.MAXDAYS) w.TODAY = 0;
  if (x.G > 59 && (x.P1 < 25 || x.P2 < 25)) {
    if (x.SV > 14 && x.P1 == 0) w.TODAY = std::max(w.TODAY, 25.0);
    if (x.SV >= 15 && !(x.P1 != 0 && x.P2 != 0)) w.TODAY = std::max(w.TODAY, 20.0);
    if (x.SV >= 30 && !(x.P1 != 0 && x.P2 != 0 && x.P3 != 0)) w.TODAY = std::max(w.TODAY, 25.0);
  }
  // A tired bullpen leaves more work for a rested reliever.
  if (x.P1 < 30 && w.SHARE < 0.2 && x.G > 9) {
    // Even a count of 0 gains from this: a positive count below FULL is lifted to FULL further
    // down.
    if (f.Bullpen >= 5) w.TODAY += 10;
    else if (f.Bullpen == 4) w.TODAY += 5;
  }
  if (w.DAYS == 0) {
    // After four free dates stamina starts again from FULL with floors by starts. TODAY is brought
    // back to FULL below, but the floors stay in STAM, which RestRules takes as the budget and
    // RelieversAndBounds as a closer's count.
    w.STAM = w.FULL;
    if (x.GS == 1) w.STAM = std::max(w.STAM, 90.0);
    else if (x.GS >= 2 && x.GS <= 4) w.STAM = std::max(w.STAM, 95.0);
    else if (x.GS > 4) w.STAM = std::max(w.STAM, 100.0);
    w.TODAY = w.STAM;
  }
  if (w.CLASS <= 0.22 && w.SHARE >= 0.5 && w.DAYS >= 1 && w.LOAD >= 20) w.TODAY = 0;
  // A pitcher used at a rate of 54 or more games in 162 gets another chance if the latest date was
  // free and his load is light.
  if (w.TODAY == 0 && x.G / x.SG * 162 >= 54 && w.DAYS <= 2 && x.P1 == 0 && w.LOAD <= 50) w.TODAY = w.STAM;
  if (x.G / x.SG >= 0.4 && x.P1 == 0 && x.P2 < 10 && x.P3 < 30 && x.P4 < 60) w.TODAY = std::max(w.TODAY, w.FULL);
  // From here on he either rests or goes his full length.
  if (w.TODAY > w.FULL || (w.TODAY > 0 && w.TODAY < w.FULL)) w.TODAY = w.FULL;
  if (x.CG == 0) w.TODAY = std::min(w.TODAY, 115.0);
  // Follows the snap to FULL, which would otherwise erase the shift of 5 to 15 pitches.
  FormLevelAdjustment(r, w);
  if (second) w.TODAY = std::max(0.0, w.TODAY - x.P1);
}

double PaceFactor(const Profile& x, const PitcherRestFacts& f, const GameDayInputs& in, const Work& w) {
  // The ratio means little early on, so he must have passed a quarter of his real games; a heavily
  // used bullpen also switches the factor off.
  if (in.PlayoffGame || f.Bullpen > 6 || w.DAYS < 2 || x.rG <= 0.25 * x.G || w.RR <= 0 || x.G <= 19) return 1;
  // Over-use lowers the pace and so moves him into a stricter rest band: 62 * 0.75 = 46.5 falls
  // from the band below 65 to the one below 55. A pitcher used less than in reality gains up to 30
  // percent.
  if (w.RATIO >= 1.3) return 0.6;
  if (w.RATIO >= 1.2) return 0.75;
  if (w.RATIO >= 1.15) return 0.85;
  if (w.RATIO >= 1.02) return 0.95;
  if (w.RATIO < 0.85) return 1.3;
  if (w.RATIO < 0.9) return 1.25;
  if (w.RATIO < 0.95) return 1.2;
  if (w.RATIO < 0.99) return 1.15;
  return 1;
}

// `eraGames`: the season's games in the era table for his year (EraGamesOf).
void PaceForRest(PlayerRecord& r, Profile& x, const PitcherRestFacts& f, const GameDayInputs& in, double eraGames,
                 Work& w) {
  double e = eraGames * in.ShortSeasonScale;
  // Puts the pace on a 162-game footing by the length of that year's season; lengths outside 20 to
  // 200 are not used.
  if (e > 20 && e < 200) w.PACE = w.PACE * 162 / e;
  double pf = PaceFactor(x, f, in, w);
  PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  // This writes to the player's record, not just to the profile, which is why WritesNothing tests
  // for it before a count may be kept.
  if (real.GamesStarted > real.GamesPitched) {
    real.GamesStarted = real.GamesPitched;
    x.GS = x.G;
  }
  // A pitcher who both starts and relieves often is allowed far more work after a light latest
  // date: a pace of 50 becomes 90.
  if (x.P1 < 30 && x.GS > 9 && x.G - x.GS > 9) w.PACE = w.PACE * 1.5 + 15;
  w.PACE *= pf;
}

bool RestByPaceBand(const Profile& x, const Work& w) {
  double pace = w.PACE, full = w.FULL;
  int days = w.DAYS;
  // Each band tolerates more than the one before, and from a pace of 95 no band rests him. With
  // FULL 100, P1 10 and P2 65, a pace of 50 means rest because 65 is above 60, but a pace of 60
  // does not because it is below 70.
  if (pace < 35) return days >= 2 || x.P1 > 0.1 * full;
  if (pace < 45) return days >= 3 || (days >= 2 && x.P1 != 0 && x.P2 != 0);
  if (pace < 55)
    return days >= 3 || (days >= 2 && (w.LOAD > 2 * full || x.P1 != 0) && (x.P2 > 0.6 * full || x.P3 > 0.6 * full));
  if (pace < 65)
    return (days >= 3 && x.P1 > 10) ||
           (days >= 2 && (w.LOAD > 2.25 * full || x.P1 != 0) && (x.P2 > 0.7 * full || x.P3 > 0.8 * full));
  if (pace < 75)
    return (days >= 3 && x.P1 > 10) ||
           (days >= 2 && (w.LOAD > 2.5 * full || x.P1 != 0) && (x.P2 > 0.8 * full || x.P3 > 0.8 * full));
  if (pace < 85) return days >= 3 && (x.P1 > 0.5 * full || x.P2 > 0.8 * full);
  if (pace < 95) return days >= 3 && (x.P1 > 0.6 * full || x.P2 > 0.9 * full);
  return false;
}

void RestRules(const Profile& x, Work& w) {
  double savesShare = x.SV / (x.G + 1);
  bool rest = (w.DAYS == 4 && w.PACE < 100) || (w.PACE < 80 && x.P1 != 0 && x.P2 != 0 && x.P3 != 0) ||
              (w.PACE < 60 && savesShare < 0.3 && x.P1 != 0 && x.P2 != 0) ||
              (w.PACE < 80 && savesShare < 0.3 && w.DAYS >= 3 && x.P4 == 0) ||
              (w.PACE < 80 && x.P1 != 0 && w.DAYS >= 2 && w.LOAD > 2 * w.FULL);
  // With no recent pitches the budget is replaced by the refreshed stamina from TodaysCount.
  if (w.DAYS == 0) w.BUDGET = w.STAM;
  // One test is enough to rest him. With a budget of 139, 70 pitches on the latest date do it, as
  // do 112 over two dates or 139 over three.
  rest = rest || w.LOAD > 1.2 * w.BUDGET || x.P1 >= 0.5 * w.BUDGET || x.P1 + x.P2 >= 0.8 * w.BUDGET ||
         x.P1 + x.P2 + x.P3 >= w.BUDGET || RestByPaceBand(x, w);
  if (rest) w.TODAY = 0;
}

void RelieversAndBounds(const Profile& x, const PitcherRestFacts& f, const GameDayInputs& in, Work& w) {
  // Runs after RestRules and can bring back a pitcher it rested: one light outing leaves a
  // non-regular starter half his length, which the 0.9 rule below then raises. With FULL 40 that
  // is 20, then 36.
  if (w.DAYS == 1 && w.SHARE < 0.75 && w.LOAD < 0.7 * w.FULL) w.TODAY = std::max(w.TODAY, 0.5 * w.FULL);
  // Pitchers with many saves are brought back unless they worked on both of the last two dates
  // under a heavy load.
  if (w.LOAD < 2 * w.FULL || x.P1 == 0 || x.P2 == 0) {
    bool busyStretch = w.DAYS == 3 || w.DAYS == 4;
    if (x.SV > 20) {
      w.TODAY = busyStretch ? std::max(w.TODAY, 25.0) : std::max(w.TODAY, w.STAM);
      if (x.P1 == 0) w.TODAY = std::max(w.TODAY, w.STAM);
    } else if (x.SV >= 11) {
      w.TODAY = busyStretch ? std::max(w.TODAY, 20.0) : std::max(w.TODAY, w.STAM);
    }
  }
  // A planned starter goes his full length despite small outings two or three dates ago.
  if (f.PlannedStarter && !w.OPENER && x.P1 == 0 && x.P2 < 11 && x.P3 < 31) w.TODAY = w.FULL;
  bool exhibition = in.GameInProgress && in.ExhibitionGame;
  // In an exhibition, or before his first replay appearance of season and playoffs, rest does not
  // hold him back.
  if (exhibition || (x.rG == 0 && f.PlayoffGamesPitched == 0)) w.TODAY = w.FULL;
  if (w.TODAY < 0) w.TODAY = 0;
  if (w.TODAY >= 5 && w.TODAY < 0.9 * w.FULL) w.TODAY = 0.9 * w.FULL;
  if (w.TODAY > 0 && w.TODAY < 20) w.TODAY = 20;
  w.TODAY = std::min(w.TODAY, w.WKA + 150);
  if (x.YEAR < 1906 && w.PACE >= 120) w.TODAY = w.FULL;
  w.TODAY = std::min(w.TODAY, EraStaminaCap(x.YEAR));
}

double EraGamesOf(const EraRecordTable& era, const Profile& x) {
  // Years outside 1880 to 2100 are looked up as the nearer end.
  return EraSeasonGamesOf(era, 1, std::clamp(x.YEAR, 1880, 2100));
}

// The count from the profile read from his record (x.G != 0).
PitcherRestResult EstimateFromProfile(PlayerRecord& r, Profile x, const PitcherRestFacts& facts,
                                      const GameDayInputs& in, double eraGames) {
  PitcherRestResult result;
  // The profile is a copy, so the change PaceForRest makes to its starts does not reach the
  // caller, which keeps its own for comparison.
  bool second = facts.SecondGame;
  Work w;
  ProfileValues(x, w);
  result.UsageLimitReached = PastUsageLimits(r, x, in);
  RecentLoad(x, second, w);
  Stamina(x, in, second, w);
  OverUseRest(x, in, w);
  RotationRule(x, second, w);
  MostDatesPitched(x, second, w);
  TodaysCount(r, x, facts, second, w);
  // Must come after Stamina, which tests the plain pace, and before the rest rules, whose bands
  // expect the rescaled one.
  PaceForRest(r, x, facts, in, eraGames, w);
  RestRules(x, w);
  RelieversAndBounds(x, facts, in, w);
  result.EstimatedPitchCount = static_cast<int>(RoundUpTo5(w.TODAY));
  // Clears a permanent count once per record; the marker then lets a count entered later survive
  // further estimates.
  if (r.PermanentEpcMarker != 9) {
    r.PermanentEpc = 0;
    r.PermanentEpcMarker = 9;
  }
  return result;
}

// What a pitcher's count is worked out from besides his profile: the other fields
// of his record, his facts, the day's flags and the era's season length. Laid out
// without padding, so that equal bytes are equal inputs.
struct EstimateExtras {
  double ShortSeasonScale = 0, EraGames = 0;
  std::int32_t UsageLimitInnings = 0, UsageLimitGames = 0, FormLevel = 0;
  std::int32_t Bullpen = 0, PlayoffGamesPitched = 0, Flags = 0;
};
// Padding bytes could differ between equal values and spoil the byte comparison. A field added to
// the struct must be added to this sum, and likewise to the one for Profile.
static_assert(sizeof(EstimateExtras) == 2 * sizeof(double) + 6 * sizeof(std::int32_t));
static_assert(sizeof(Profile) == 18 * sizeof(double) + 2 * sizeof(int));

EstimateExtras EstimateExtrasOf(const PlayerRecord& r, const PitcherRestFacts& f, const GameDayInputs& in,
                                double eraGames) {
  // One bit per flag. Whatever the estimate reads must appear here or in Profile; an input left
  // out would let an outdated count be returned after it changes.
  const int flags = (f.SecondGame ? 1 : 0) | (f.PlannedStarter ? 2 : 0) | (in.LeagueGame ? 4 : 0) |
                    (in.PlayoffGame ? 8 : 0) | (in.AlternateReality ? 16 : 0) | (in.GameInProgress ? 32 : 0) |
                    (in.ExhibitionGame ? 64 : 0);
  return {.ShortSeasonScale = in.ShortSeasonScale,
          .EraGames = eraGames,
          .UsageLimitInnings = r.UsageLimitInnings,
          .UsageLimitGames = r.UsageLimitGames,
          .FormLevel = r.FormLevel,
          .Bullpen = f.Bullpen,
          .PlayoffGamesPitched = f.PlayoffGamesPitched,
          .Flags = flags};
}

// A roster place's last count, with what it was worked out from. A game's set-up
// works out every pitcher's count when his team is loaded and again once both teams
// are: mostly from the very same inputs. The count is a function of those inputs
// alone (no draws), so equal inputs, compared bit for bit, give it back. Only a
// count whose working wrote nothing to the record is kept (real starts not above
// real games, the one-time reset made), so taking it leaves the record as working
// it out would.
struct KeptEstimate {
  bool known = false;
  Profile profile;
  EstimateExtras extras;
  PitcherRestResult result;
};

bool WritesNothing(const PlayerRecord& r) {
  const PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  return real.GamesStarted <= real.GamesPitched && r.PermanentEpcMarker == 9;
}

PitcherRestResult EstimatePitchCountKept(KeptEstimate& kept, PlayerRecord& r, const PitcherRestFacts& facts,
                                         const GameDayInputs& in, const EraRecordTable& era) {
  const Profile x = ReadProfile(r, facts, in);
  if (x.G == 0) return PitcherRestResult{};
  const double eraGames = EraGamesOf(era, x);
  if (!WritesNothing(r)) {
    // The record is about to be changed, so the older kept count is dropped; the next call can
    // keep a new one.
    kept.known = false;
    return EstimateFromProfile(r, x, facts, in, eraGames);
  }
  const EstimateExtras extras = EstimateExtrasOf(r, facts, in, eraGames);
  // A mismatch in representation alone, such as -0.0 against 0.0, merely costs a fresh
  // calculation.
  if (kept.known && std::memcmp(&kept.profile, &x, sizeof x) == 0 &&
      std::memcmp(&kept.extras, &extras, sizeof extras) == 0)
    return kept.result;
  kept.result = EstimateFromProfile(r, x, facts, in, eraGames);
  kept.profile = x;
  kept.extras = extras;
  kept.known = true;
  return kept.result;
}

}  // namespace

PitcherRestResult EstimatePitchCount(PlayerRecord& r, const PitcherRestFacts& facts, const GameDayInputs& in,
                                     const EraRecordTable& era) {
  const Profile x = ReadProfile(r, facts, in);
  // The steps divide by G, so a pitcher without real games gets the default result.
  if (x.G == 0) return PitcherRestResult{};
  return EstimateFromProfile(r, x, facts, in, EraGamesOf(era, x));
}

// ---- The dates and the team.

void SetPreviousFourDates(Program& p) { SetPreviousFourDates(p, p.working->TeamSlot); }

void SetPreviousFourDates(Program& p, int slot) { SetPreviousFourDates(p, GatherGameDayInputs(p, slot)); }

void SetPreviousFourDates(Program& p, const GameDayInputs& in) {
  if (!in.GameInProgress) return;
  WorkingSet& w = *p.working;
  int month = in.ScheduleMonth;
  int day = in.ScheduleDay;
  // Without a schedule date the game is taken to be on April 1.
  if (month <= 0 || day <= 0) {
    month = 4;
    day = 1;
  }
  for (int i = 1; i <= 4; ++i) {
    // Month and day are stepped in place, so each date builds on the last. On April 12 the dates
    // are 11, 10, 9 and 8, or 12, 11, 10 and 9 if a game was already played that day.
    if (!(i == 1 && in.PlayedToday)) StepBackOneDay(month, day);
    w.PreviousDateMonth[static_cast<std::size_t>(i)] = month;
    w.PreviousDateDay[static_cast<std::size_t>(i)] = day;
  }
}

namespace {

// Outside a game SetPreviousFourDates leaves the dates as they were, so they may be unset; the
// computation then stops before touching the counts.
bool DatesFixed(const WorkingSet& w) {
  for (int i = 1; i <= 4; ++i) {
    int m = w.PreviousDateMonth[static_cast<std::size_t>(i)];
    int d = w.PreviousDateDay[static_cast<std::size_t>(i)];
    if (m < 1 || d < 1) return false;
  }
  return true;
}

// Where a date's count lies in a pitch-count record, or -1 for no date of the
// calendar (whose count reads as 0). Found once for all the places of a roster.
int PitchDateAt(int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return -1;
  return PitchDateIndex(month, day);
}

int PitchesAt(const PitchCountRecord& counts, int at) {
  return at < 0 ? 0 : counts.PitchesOnDate[static_cast<std::size_t>(at)];
}

bool IsTeamPitcher(const PlayerRecord& r, int team) {
  return r.PlayerTeamNumber == team && r.PitchingTotals[kRealKind - 1].GamesPitched != 0;
}

void CopyPreviousPitches(WorkingSet& w, int slot) {
  // Every place of the slot is written twice a game. The four dates are the same for
  // all of them: each is read at its index, or at index 0 and masked to nothing when
  // it is no date, with the slot's rows found once.
  std::array<std::size_t, 4> at{};
  std::array<std::uint8_t, 4> mask{};
  for (std::size_t d = 1; d <= 4; ++d) {
    const int i = PitchDateAt(w.PreviousDateMonth[d], w.PreviousDateDay[d]);
    at[d - 1] = i < 0 ? 0 : static_cast<std::size_t>(i);
    mask[d - 1] = i < 0 ? 0 : 0xFF;
  }
  auto& players = w.PlayerTable[slot];
  const auto& counts = w.PitchCountTable[slot];
  for (std::size_t i = 1; i <= kRosterPlaces; ++i) {
    const auto& dates = counts[i].PitchesOnDate;
    auto& previous = players[i].PitchesOnPreviousDays;
    // The dates are numbered from 1 in the record but from 0 in the local arrays, hence d + 1.
    for (std::size_t d = 0; d < 4; ++d) previous[d + 1] = static_cast<std::uint8_t>(dates[at[d]] & mask[d]);
  }
}

int BullpenUsedYesterday(const WorkingSet& w, int slot, int team) {
  int n = 0;
  for (int i = 1; i <= kRosterPlaces; ++i) {
    const PlayerRecord& r = w.PlayerTable[slot][i];
    // Counts everyone on the team who threw on the latest date, starters included.
    if (r.PlayerTeamNumber == team && r.PitchesOnPreviousDays[1] != 0) ++n;
  }
  return n;
}

bool SecondGameOfScheduledDoubleHeader(const GameDayInputs& in) {
  return !in.PlayoffGame && in.ScheduledGame && in.GameInProgress && !in.ExhibitionGame &&
         in.CurrentScheduleGame > 0 && in.GameNumberOfDay == 2;
}

// The second game of a league double-header takes what he threw in the first off his count.
void SecondGameOfDoubleHeader(WorkingSet& w, int slot, const GameDayInputs& in) {
  if (!in.LeagueGame || in.CurrentScheduleGame <= 0 || in.GameNumberOfDay != 2) return;
  for (int i = 1; i <= kRosterPlaces; ++i) {
    int& epc = w.EstimatedPitchCount[slot][i];
    if (epc <= 0) continue;
    double p1 = w.PlayerTable[slot][i].PitchesOnPreviousDays[1];
    // An epc of 100 after 40 pitches in the first game is 100 - 26 = 74, then rounded to 75; the
    // result stops at 0.
    epc = static_cast<int>(RoundUpTo5(std::max(0.0, static_cast<double>(RoundHalfEven(epc - 0.65 * p1)))));
    w.PitchCountLimit[slot][i] = epc;
  }
}

// Nobody who threw a full outing earlier on the game date pitches again.
void PitchedToday(WorkingSet& w, int slot, const GameDayInputs& in) {
  // Only the count is cleared here. RollDailyPitcherForm derives the limit from it afterwards, so
  // this has to run first.
  if (!in.GameInProgress || in.ScheduleMonth <= 0 || in.ScheduleDay <= 0) return;
  const int at = PitchDateAt(in.ScheduleMonth > 12 ? 1 : in.ScheduleMonth, in.ScheduleDay);
  if (at < 0) return;
  for (int i = 1; i <= kRosterPlaces; ++i)
    if (PitchesAt(w.PitchCountTable[slot][i], at) > 74) w.EstimatedPitchCount[slot][i] = 0;
}

}  // namespace

void ComputePitcherRestAndFatigue(Program& p) { ComputePitcherRestAndFatigue(p, p.working->TeamSlot); }

void ComputePitcherRestAndFatigue(Program& p, int slot) {
  if (!ValidSlot(slot)) return;
  ComputePitcherRestAndFatigue(p, slot, GatherGameDayInputs(p, slot));
}

void ComputePitcherRestAndFatigue(Program& p, int slot, const GameDayInputs& in) {
  // In these states the tables keep what they held; no dates, counts or forms are written.
  if (!ValidSlot(slot) || in.LineupPreview || in.PostGameReportShowing || in.InternetClient) return;
  SetPreviousFourDates(p, in);
  WorkingSet& w = *p.working;
  if (!DatesFixed(w)) return;
  CopyPreviousPitches(w, slot);

  // The program's pitchers' last counts by slot and place.
  auto& kept = p.caches.Of<SlotTable<KeptEstimate>>(ProgramCache::kPitcherRest);
  PitcherRestFacts facts;
  facts.Bullpen = BullpenUsedYesterday(w, slot, in.SlotTeam);
  facts.SecondGame = SecondGameOfScheduledDoubleHeader(in);
  for (int i = 1; i <= kRosterPlaces; ++i) {
    // Cleared before the team test, so places without a team pitcher hold 0 rather than an earlier
    // player's values.
    w.EstimatedPitchCount[slot][i] = 0;
    w.PitchCountLimit[slot][i] = 0;
    w.UsageLimitReached[slot][i] = 0;
    PlayerRecord& r = w.PlayerTable[slot][i];
    if (!IsTeamPitcher(r, in.SlotTeam)) continue;
    int& seasonGames = w.PlayerSeasonGames[slot][i];
    // The default is written back to the working set through the reference, not just used here.
    if (seasonGames == 0) seasonGames = 162;
    // The facts object is reused for the whole roster: the bullpen and second-game values stay,
    // while the other four are set anew for each pitcher.
    facts.SeasonGames = seasonGames;
    facts.PitchesPerBatter = in.PitchesPerBatter[static_cast<std::size_t>(i)];
    facts.PlayoffGamesPitched = w.PlayerPlayoffTable[slot][i].PlayoffPitchingTotals.GamesPitched;
    facts.PlannedStarter = in.PlannedStarter[static_cast<std::size_t>(i)];
    w.OverallPitchesPerBatter[slot][i] = facts.PitchesPerBatter;
    PitcherRestResult result = EstimatePitchCountKept(kept[slot][i], r, facts, in, p.era->EraTable);
    w.UsageLimitReached[slot][i] = result.UsageLimitReached ? 1 : 0;
    w.EstimatedPitchCount[slot][i] = result.EstimatedPitchCount;
    w.PitchCountLimit[slot][i] = result.EstimatedPitchCount;
  }
  // The corrections must precede the form roll, which draws limits around the final counts. Short
  // rest comes last because it looks for counts still at 0 and replaces the form just rolled for
  // them.
  SecondGameOfDoubleHeader(w, slot, in);
  PitchedToday(w, slot, in);
  RollDailyPitcherForm(p, slot, in.SlotTeam);
  GrantShortRestLimits(p, slot, in);
}

void GrantShortRestLimits(Program& p, int slot, const GameDayInputs& in) {
  if (!ValidSlot(slot)) return;
  WorkingSet& w = *p.working;
  // Flags are cleared before the exhibition return, so marks from an earlier game do not linger.
  for (int i = 1; i <= kRosterPlaces; ++i) w.ShortRestFlag[slot][i] = 0;
  if (in.GameInProgress && in.ExhibitionGame) return;
  for (int i = 1; i <= kRosterPlaces; ++i) {
    PlayerRecord& r = w.PlayerTable[slot][i];
    if (!IsTeamPitcher(r, in.SlotTeam) || w.EstimatedPitchCount[slot][i] != 0) continue;
    int draw = RandomInt(p, 10);
    // A tired pitcher does not get a good day: a draw of 1 gives form 0, 2 or 3 gives -2, higher
    // draws give -1.
    w.DailyPitcherForm[slot][i] = draw == 1 ? 0 : draw <= 3 ? -2 : -1;
    w.ShortRestFlag[slot][i] = 1;
    int& seasonGames = w.PlayerSeasonGames[slot][i];
    if (seasonGames < 30) seasonGames = 30;
    double ppb = in.PitchesPerBatter[static_cast<std::size_t>(i)];
    w.OverallPitchesPerBatter[slot][i] = ppb;

    const PitchingTotalsLine& t = r.PitchingTotals[kRealKind - 1];
    double g = t.GamesPitched, gs = t.GamesStarted, bf = t.BattersFaced;
    double perOuting = bf / g;
    if (gs != 0) {
      // Batters per start, counting a relief game as 7 batters: 800 batters in 40 games with 20
      // starts give (800 - 140) / 20 = 33. If relief uses up nearly everything, the plain average
      // per game is taken.
      perOuting = (bf - 7 * (g - gs)) / gs;
      if (perOuting < 1) perOuting = bf / g;
    }
    // The two factors leave about 86 percent of an average outing: 24 batters at 3.8 pitches are
    // 91, and the limit becomes 80.
    double limit = static_cast<double>(RoundUpTo5(perOuting * ppb * 1.15 * 0.75));
    double p1 = r.PitchesOnPreviousDays[1], p2 = r.PitchesOnPreviousDays[2], p3 = r.PitchesOnPreviousDays[3];
    // Starting from 80, work on the latest date ends at 20, since the cap of 15 is lifted by the
    // final floor. Work two dates ago alone gives 40, and three dates ago alone gives 60.
    if (p1 != 0) limit = static_cast<double>(RoundHalfEven(limit * 0.5));
    if (p2 != 0) limit = static_cast<double>(RoundHalfEven(limit * 0.5));
    if (p1 != 0) limit = std::min(limit, 15.0);
    if (p1 != 0 || p2 != 0 || p3 != 0) limit = std::min(limit, 60.0);
    limit = std::clamp(limit, 20.0, 90.0);
    int count = static_cast<int>(RoundUpTo5(limit));
    // Count and limit are set alike and after the form roll, so no daily swing is applied to a
    // short-rest pitcher.
    w.PitchCountLimit[slot][i] = count;
    w.EstimatedPitchCount[slot][i] = count;
  }
}

}  // namespace bb
