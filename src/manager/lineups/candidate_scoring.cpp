// How the lineup builder rates one candidate for one position. The rules add very
// different fixed amounts or multiply by small factors, so a rule higher up the
// scale outweighs everything below it; their order matters.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "manager/lineups/lineup_builder_steps.h"
#include "manager/lineups/lineup_tools.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/schedule_record.h"

namespace bb::lineup {

namespace {

// x to the nearest whole number, halves to the even one, as std::nearbyint rounds.
int Whole(double x) { return static_cast<int>(RoundHalfEven(x)); }

// Name-keyed: players whose score is tripled in one corner of the outfield (left
// on the road, right at home). Ships empty.
struct FavouredOutfielder {
  const char* first;
  const char* last;
};
constexpr std::array<FavouredOutfielder, 0> kFavouredOutfielders{};

// One candidate for one position: what his rating reads of him, gathered once.
struct Candidate {
  const PlayerRecord* rec = nullptr;
  int r = 0;
  int e = 0;
  int games = 0;        // real games played
  int replayGames = 0;  // replay games played
  int days = 0;         // days in a row played
  double limit = 0;     // days in a row he may play
  int gamesCaught = 0;  // games in a row caught
  int needsRest = 0;
  int primary = 10;
  // The position's available and strong substitutes, and whether he is one of its
  // strong ones: the bench stays as it is while an attempt's positions are filled.
  int subs = 0;
  int strong = 0;
  bool strongHere = false;
  bool thin = false;
  bool mustPlay = false;
  bool playedHere = false;
  bool scarce = false;
  bool modernStarter = false;
  int G(int pos) const { return RealGames(*rec, pos); }
  bool anyOutfield() const { return G(7) != 0 || G(8) != 0 || G(9) != 0; }
  int outfieldGames() const { return OutfieldGames(*rec); }
  // His rank at fielding position pos (2..9) against `hand`, and on either chart.
  int depthAt(int hand, int pos) const { return Depth(*rec, hand, pos); }
  bool onChartAt(int pos) const { return OnDepthChart(*rec, pos); }
};

bool ScheduledSecondGame(Program& p) {
  const GameState& g = *p.game;
  const auto& table = p.calendar->ScheduleTable;
  int k = g.CurrentScheduleGame;
  if (k <= 0 || k >= static_cast<int>(table.size())) return false;
  return table[static_cast<std::size_t>(k)].GameNumberOfDay == 2;
}

const SubstituteCounts& Subs(Program& p, int side) { return p.game->manager.Substitutes[side]; }
int SubsAt(Program& p, int side, int pos) {
  return Subs(p, side).AvailableSubsByPosition[static_cast<std::size_t>(pos)];
}
int StrongAt(Program& p, int side, int pos) {
  return Subs(p, side).StrongSubstitutesAtPosition[static_cast<std::size_t>(pos)];
}

// B: exempt from the rest and pace demotions.
void DecideMustPlay(Program& p, BuildFrame& f, Candidate& c) {
  int e = c.e;
  int subs = c.subs;
  bool outfieldSpot = e >= 7 && e <= 9;
  bool must = PassesDraw(p.rng, f.redoCycle, 20);
  if (!must && c.G(e) != 0 && subs < 2) must = true;
  if (!must && f.outfieldRule && subs < 2 && outfieldSpot && c.outfieldGames() >= 1) must = true;
  if (!must && f.settingUp && c.strong < 1) {
    if ((c.G(e) != 0 && subs < 2) || (f.outfieldRule && subs < 2 && outfieldSpot && c.anyOutfield())) must = true;
  }
  int depth = c.depthAt(f.hand, e);
  if (c.days == 0) {
    int draw = RandomInt(p, 20);
    if (depth == 7 || c.limit > draw + 30) must = true;
  }
  // In a replay of a real season with its real rosters, a man who has batted ahead of
  // his real pace is not kept in the lineup by his run of days: otherwise the men at the
  // top of the charts play every day, and the men who played the days they missed in
  // life sit.
  const double usage = f.usageRatio[static_cast<std::size_t>(c.r)];
  const bool aheadOfRealPace = p.directory->RealParksSeason == 1 && usage > 1;
  if (usage < 1.5) {
    double u = UniformDraw(p);
    int draw = RandomInt(p, 5);
    if (!aheadOfRealPace && (c.days < 10 || c.days < c.limit * (0.7 + 0.3 * u) || c.days < c.limit + draw))
      must = true;
  }
  int top = f.topDepth[static_cast<std::size_t>(e)];
  int draw1 = RandomInt(p, 50), draw2 = RandomInt(p, 50);
  bool established = (c.G(e) >= draw1 + 70 || top > 0) && (c.G(e) >= draw2 + 70 || depth >= top);
  if (established && (f.hand == 1 || f.hand == 2) && c.days < c.limit && !aheadOfRealPace) must = true;
  c.mustPlay = must;
  if (must) {
    f.mustPlayFound[static_cast<std::size_t>(c.r)] = true;
    f.usageRatio[static_cast<std::size_t>(c.r)] = 0;
  }
  if (f.inGame) {
    if ((f.scarceAt[static_cast<std::size_t>(c.r)] & ~(1u << e)) != 0) c.scarce = true;
    if (c.G(e) > 2) {
      c.playedHere = true;
      c.scarce = false;
    }
  }
}

// C: the depth-chart score.
double DepthScore(Program& p, BuildFrame& f, const Candidate& c) {
  const PlayerRecord& rec = *c.rec;
  int e = c.e;
  double scale = f.seasonScale[static_cast<std::size_t>(c.r)];
  double fr = f.fieldRatio[static_cast<std::size_t>(c.r)];
  double ur = f.usageRatio[static_cast<std::size_t>(c.r)];
  double ds = c.depthAt(f.hand, e) * 1000.0 * fr * fr;
  if (f.settingUp && c.strong <= 1) {
    if (c.strongHere) ds += 1000000;
    else ds *= 0.1;
  }
  if (PassesDraw(p.rng, f.redoCycle + 1, 20)) ds *= UniformDraw(p);  // redoCycle >= the draw
  if (!f.underway && c.G(e) != 0 && c.games < RandomInt(p, 50) + 50 && c.games > 0) {
    double perGame = (rec.CombinedBattingLine.AtBats + rec.CombinedBattingLine.BasesOnBalls) / static_cast<double>(c.games);
    if (perGame < 3 + UniformDraw(p)) ds *= 0.5 * UniformDraw(p);
    if (perGame < 2.5 + UniformDraw(p)) ds *= 0.5 * UniformDraw(p);
  }
  if ((f.firstGame || f.teamGames <= RandomInt(p, 3) + 3) && c.G(e) >= (RandomInt(p, 20) + 25) * scale) {
    if (c.games >= (RandomInt(p, 20) + 100) * scale) ds += 1000;
    if (c.games >= (RandomInt(p, 20) + 120) * scale) ds += 1000;
    if (c.depthAt(f.hand, e) > 6) ds += 1000;
  }
  if (!c.mustPlay && c.replayGames > 4 && c.games <= (RandomInt(p, 10) + 150) * scale &&
      ReplayGames(rec, e) > 0.005 * UniformDraw(p) * c.G(e) * fr && c.G(e) < (RandomInt(p, 12) + 150) * scale) {
    if (ur > 1.03) ds *= 0.7;
    if (ur > 1.06) ds *= 0.7;
    if (ur > 1.12) ds *= 0.7;
  }
  ds = std::min(ds, 32000.0);
  ds += RandomInt(p, Whole(ds));
  return ds;
}

// F: benched to keep his at-bats near his real pace.
bool BenchForPace(Program& p, BuildFrame& f, const Candidate& c, double score) {
  const PlayerRecord& rec = *c.rec;
  int e = c.e;
  auto ri = static_cast<std::size_t>(c.r);
  int subs = c.subs;
  if (c.mustPlay || c.days == 0 || f.underway) return false;
  if (f.teamGames < RandomInt(p, 5) + 5) return false;
  if (f.attempt >= 5 || !f.inGame || f.playoff || c.thin || !f.computerRun || !f.leagueGame) return false;
  if (score == 32000 || subs <= 0) return false;
  double scale = f.seasonScale[ri];
  double share = (f.teamGames + 1.0) / f.seasonGames[ri];
  int limit = rec.UsageLimitAtBats;
  if (!(share < 1.1 && !c.playedHere && limit > 1 && f.teamGames > RandomInt(p, 5) + 5)) return false;
  int rab = f.replayAtBats[ri];
  double ahead = rab - f.expectedAtBats[ri];
  if (!(rab > 20 && ahead >= RandomInt(p, 5) + 10 && rab > 0.03 * limit)) return false;
  if (!(RandomInt(p, 2) == 1 || limit < (RandomInt(p, 200) + 400) * scale)) return false;
  double ur = f.usageRatio[ri];
  bool bench = false;
  if (ur > 1.01 && RandomInt(p, 10) <= 3 && subs > 2) bench = true;
  if (ur > 1.05 && RandomInt(p, 10) <= 6 && subs > 1) bench = true;
  if (ur > 1.1 && RandomInt(p, 10) <= 9 && subs > 0) bench = true;
  if (rab > (0.2 + UniformDraw(p)) * limit && ur > 1.01 && RandomInt(p, 10) <= 3 && subs > 1) bench = true;
  if (rab > (0.2 + UniformDraw(p)) * limit && ur > 1.03 && RandomInt(p, 10) <= 6 && subs > 1) bench = true;
  if (rab > (0.2 + UniformDraw(p)) * limit && ur > 1.05 && RandomInt(p, 10) <= 9 && subs > 1) bench = true;
  if (ur <= f.lowestRegularUsage[static_cast<std::size_t>(e)] * (1 + 0.1 * UniformDraw(p))) bench = false;
  if (ur < 1.05 && c.days <= RandomInt(p, 5) + 5) {
    if (limit >= RandomInt(p, 200) + 500) bench = false;
    if (limit >= RandomInt(p, 200) + 300 && subs < 2) bench = false;
  }
  if (c.days <= 3) {
    if (limit >= (RandomInt(p, 200) + 300) * scale) bench = false;
    if (limit >= (RandomInt(p, 150) + 200) * scale && subs < 2) bench = false;
  }
  if (c.games >= RandomInt(p, 5) + scale * 150 && c.days <= RandomInt(p, 5) + 7) bench = false;
  if (c.games >= RandomInt(p, 5) + scale * 157 && c.days <= RandomInt(p, 10) + 20) bench = false;
  return bench;
}

// The table of extra credit for the other positions a candidate has played.
struct Versatility {
  int position;  // 0 = any outfield games
  int amount;
};
// By position 2..9 (the outfield shares one row); every rating reads its row, so the
// rows are laid out once.
using VersatilityRow = std::array<Versatility, 4>;
constexpr std::array<VersatilityRow, 10> kVersatility{{
    {},
    {},
    {{{5, 13}, {3, 11}, {4, 10}, {-1, 0}}},
    {{{5, 13}, {4, 11}, {6, 10}, {0, 10}}},
    {{{6, 13}, {5, 11}, {3, 10}, {-1, 0}}},
    {{{4, 13}, {6, 11}, {-1, 0}, {-1, 0}}},
    {{{4, 13}, {-1, 0}, {-1, 0}, {-1, 0}}},
    {{{0, 1000}, {-1, 0}, {-1, 0}, {-1, 0}}},
    {{{0, 1000}, {-1, 0}, {-1, 0}, {-1, 0}}},
    {{{0, 1000}, {-1, 0}, {-1, 0}, {-1, 0}}},
}};
const VersatilityRow& VersatilityFor(int e) {
  static constexpr VersatilityRow kOutfield{{{0, 1000}, {-1, 0}, {-1, 0}, {-1, 0}}};
  return e >= 2 && e <= 9 ? kVersatility[static_cast<std::size_t>(e)] : kOutfield;
}

// The catcher's streak is stopped before it runs past what he could stand.
bool StreakStopsToday(Program& p, const Candidate& c, double streak) {
  return streak < RandomInt(p, 60) + 80 && static_cast<int>(std::floor((0.5 + 0.3 * UniformDraw(p)) * streak)) == c.gamesCaught;
}

// The three "played here" rules and their rest marks; `third` adds the outfield
// rule to the second step.
double PlayedHereCredit(Program& p, const BuildFrame& f, const Candidate& c, double score, int which) {
  int e = c.e;
  bool outfieldCredit = f.outfieldRule && e >= 7 && c.outfieldGames() > 0;
  if (!(c.G(e) != 0 || outfieldCredit)) return score;
  score += 100000;
  if (c.G(e) > 2 || (which == 3 && outfieldCredit)) score += 100000;
  if (which == 1 && e == 2 && c.G(2) > 1) {
    double streak = p.working->CatchingStreakLimit[f.side][c.r];
    bool rest = c.needsRest != 0 || c.gamesCaught >= streak - 1;
    if (!rest && !StreakStopsToday(p, c, streak)) score += 99999;
  }
  if (RestMark(*c.rec)) score -= 99999;
  if (e == 2 && c.needsRest == 1) {
    score -= 5000;
    if (f.attempt < 30) score = 0;
  }
  return score;
}

// D, rules 1 to 19.
double AdjustEarly(Program& p, BuildFrame& f, const Candidate& c, double score) {
  const PlayerRecord& rec = *c.rec;
  int e = c.e, side = f.side;
  auto ri = static_cast<std::size_t>(c.r);
  double scale = f.seasonScale[ri], fr = f.fieldRatio[ri], ur = f.usageRatio[ri];
  int depth = c.depthAt(f.hand, e);
  if (c.G(e) > 9) score += c.games * fr;
  score += c.G(e) / 3.0 * fr;
  if (c.G(e) >= (RandomInt(p, 20) + 25) * scale && depth > 6 && !PassesDraw(p.rng, f.redoCycle, 20)) {
    int x = f.outfieldRule && e >= 7 ? c.outfieldGames() : c.G(e);
    // The two draws of the games mark are taken in their written order.
    auto gamesMark = [&] {
      const int first = RandomInt(p, 100);
      return x >= (first + RandomInt(p, 50)) * scale;
    };
    if (depth == 7 && c.mustPlay && (gamesMark() || ur < 1 + 0.05 * UniformDraw(p)))
      score += 1000;
    if (c.mustPlay || c.days < 4) score += 1000000;
  }
  if (f.firstGame && depth >= RandomInt(p, 2) + 5 && c.G(e) >= RandomInt(p, 20) + 100 &&
      c.games >= (RandomInt(p, 10) + 140) * scale)
    score *= 1.2;
  if (((e == 7 && side == 1) || (e == 9 && side == 2)) && FavouredCornerOutfielder(rec)) score *= 3;
  if (depth > 6 && c.G(e) > 0.98 * f.seasonGames[ri]) score += 99999;
  if (!f.underway) {
    // Each position where he tops the chart, in order, draws once.
    // Only the marked positions are visited, lowest first: most players top none.
    for (unsigned top = f.topOfChartAt[ri] & ~(1u << e); top != 0; top &= top - 1) {
      const int pos = std::countr_zero(top);
      if (c.G(pos) > (0.75 + 0.15 * UniformDraw(p)) * c.games) score = 0;
    }
  }
  if (e <= 6 && !c.mustPlay && c.G(e) <= RandomInt(p, 10) * scale) {
    if (ReplayGames(rec, e) >= (0.5 + 0.5 * UniformDraw(p)) * c.G(e)) score *= 0.3;
    if (ReplayGames(rec, e) >= (1 + 0.5 * UniformDraw(p)) * c.G(e)) score *= 0.3;
  }
  if (e == 2 && !f.underway && c.G(2) != 0 && scale * 156 > c.G(2) && p.game->CurrentScheduleGame > 0 &&
      p.session.GameKind != "E" && !f.playoff && ScheduledSecondGame(p) && c.gamesCaught > 0 &&
      c.G(2) < scale * 140 + 2 * c.gamesCaught)
    score *= 0.0001;
  if (e == 2 && c.gamesCaught > 2 && c.gamesCaught >= c.limit * (0.4 + 0.2 * UniformDraw(p)) && ur >= 0.99) score *= 0.001;
  for (const Versatility& v : VersatilityFor(e)) {
    if (v.position < 0) continue;
    bool played = v.position == 0 ? (e >= 7 && f.outfieldRule ? c.outfieldGames() > 0 : c.anyOutfield())
                                  : c.G(v.position) != 0;
    if (played) score += v.amount + RandomInt(p, 3);
  }
  if (e != 2) {
    if (e >= 7 && !f.outfieldRule) {
      if (c.G(e) != 0) score += 1000;
      if (c.anyOutfield()) score += 1000;
    } else if (e >= 7 && c.outfieldGames() > 0) {
      score += 1000;
    }
    if (e >= 3 && e <= 6 && c.G(e) == 0 && c.G(2) == 0) score += 1000;
  }
  if ((e == 2 || e == 4 || e == 5 || e == 6) && rec.Throws == 'L' && depth == 0 && rec.StatYear > 1920) score = 0;
  if (c.scarce) score = 0;
  if (e == 2) {
    if (c.G(2) < 3 && c.replayGames > scale * 50) score *= 0.5;
    if (score >= 1 && c.needsRest == 1) score = 1 + RandomInt(p, 3);
    if (c.G(2) > 4) score += 1000;
  }
  if (e == 2 && c.G(2) != 0 && p.game->CurrentScheduleGame > 0) {
    double streak = p.working->CatchingStreakLimit[side][c.r];
    if (RandomInt(p, 2) == 1 && streak >= 4) streak = streak - RandomInt(p, 3) + 1;
    if (c.needsRest != 0 || c.gamesCaught >= streak - 1) score *= 0.00001;
    else if (c.gamesCaught <= streak * (0.4 + 0.4 * UniformDraw(p))) score += 100000;
    if (streak < RandomInt(p, 60) + 80) {
      if (static_cast<int>(std::floor((0.5 + 0.3 * UniformDraw(p)) * streak)) == c.gamesCaught) score *= 0.0001;
      else score += 100000;
    }
  }
  if (e != 2 && !c.mustPlay && !f.underway && f.attempt < 5 && f.restRule && c.subs > 1 && score >= 1 &&
      f.inGame && !f.playoff && !c.thin) {
    if (c.days >= c.limit - RandomInt(p, 4) + 1) score *= 0.001;
  }
  if (rec.InjuredUntilMonth == 0) score += 1;
  if (e == 2 && f.settingUp && f.computerRun && c.needsRest == 1 && c.subs > 1) score *= 0.001;
  return score;
}

// D, rules 20 to 38.
double AdjustLate(Program& p, BuildFrame& f, const Candidate& c, double score) {
  const PlayerRecord& rec = *c.rec;
  int e = c.e;
  int depth = c.depthAt(f.hand, e);
  int subs = c.subs;
  if (BenchForPace(p, f, c, score)) score = 0;
  if (RestMark(rec)) score = 0;
  if (f.dh && subs > 1) {
    int dhDepth = Depth(rec, f.hand, 10);
    bool dhType = (dhDepth >= RandomInt(p, 7) && RandomInt(p, 10) == 1) || dhDepth >= RandomInt(p, 2) + 5;
    if (dhType && depth <= RandomInt(p, 2) + 3 && Range(rec, e) <= RandomInt(p, 3) + 3) {
      if (dhDepth >= RandomInt(p, 2) + 5) score *= 0.2;
      if (depth <= RandomInt(p, 5)) score *= 0.2;
      if (depth <= RandomInt(p, 3)) score *= 0.2;
    }
  }
  score = PlayedHereCredit(p, f, c, score, 1);
  if (f.inGame && subs < 2 && c.G(e) != 0) score += 32000;
  if (subs > 0 && c.modernStarter && Range(rec, e) != 0) score = 0;
  if (score < 1) score = 1;
  bool outfieldCredit = f.outfieldRule && e >= 7 && c.outfieldGames() > 0;
  if (c.G(e) != 0 || outfieldCredit) score += 1000 + RandomInt(p, 3);
  if (c.playedHere) score += 99999;
  if (RestMark(rec)) score = score > 0 ? RandomInt(p, 3) : 0;
  if (!f.underway && ((f.hand == 1 && rec.NeverHitVsLefty) || (f.hand == 2 && rec.NeverHitVsRighty))) score = 0;
  score = PlayedHereCredit(p, f, c, score, 3);
  if (c.primary > 1) score += 10;
  if (c.G(e) == 0 && depth == 0) {
    score *= 0.01;
    if (c.primary == 1) score = 0;
  }
  if (rec.CombinedBattingLine.AtBats < 10 && rec.BattingExtrasByKind[kRealKind - 1].StolenBases > 10) score = 0;
  else score += 10;
  if (c.mustPlay) score += 10000;
  else score *= 0.1;
  if (f.settingUp) {
    auto tenth = [&p](double s) {
      if (s < 10) return s;
      s *= 0.1;
      return s < 1 ? static_cast<double>(RandomInt(p, 5)) : s;
    };
    if (subs <= 1) {
      if (c.G(e) != 0) score += 10000;
      else score = tenth(score);
    }
    if (c.strongHere && c.strong <= 1) score += 10000;
    else score = tenth(score);
  }
  if (f.restsTired) {
    bool tired = RestMark(rec) || c.days >= c.limit || (e == 2 && c.needsRest == 1);
    if (tired) score = c.G(e);
    else if (c.G(e) != 0 || c.onChartAt(e)) score += 10000;
  }
  return score;
}

}  // namespace

bool FavouredCornerOutfielder(const PlayerRecord& r) {
  if (kFavouredOutfielders.empty()) return false;
  std::string first = TrimRight(r.FirstName), last = TrimRight(r.LastName);
  for (const FavouredOutfielder& f : kFavouredOutfielders)
    if (first == f.first && last == f.last) return true;
  return false;
}

void PrepareAttempt(Program& p, BuildFrame& f) {
  const WorkingSet& w = *p.working;
  int side = f.side;
  f.teamGames = TeamGamesPlayed(p, side);
  f.firstGame = f.teamGames == 0;
  f.restsTired = f.inGame && TeamManager(p, side).SubForTiredPlayers == 1 && ComputerSide(p, side);
  f.lowestRegularUsage.fill(999);
  // The substitutes and the chart stay as they are while the attempt's positions
  // are filled, so the marks below hold for every rating of the attempt. The
  // positions whose strong substitutes are one or none are the same for everybody.
  std::uint16_t thinStrong = 0;
  for (int pos = 2; pos <= 9; ++pos)
    if (StrongAt(p, side, pos) <= 1) thinStrong |= static_cast<std::uint16_t>(1u << pos);
  const auto& strongFlags = p.game->manager.StrongSubstituteFlag[static_cast<std::size_t>(side)];
  const TeamRoster team = TeamRosterOf(p, side);
  // A season's length is the era table's for his league and year, which a team's
  // players nearly all share: it is looked up again only when those change.
  int seasonLeague = 0, seasonYear = 0, seasonLength = 0;
  bool seasonKnown = false;
  // The highest rank of each position.
  std::array<int, 10> topDepth{};
  for (const int r : team) {
    auto ri = static_cast<std::size_t>(r);
    const PlayerRecord& rec = SidePlayer(p, side, r);
    f.record[ri] = &rec;
    if (!seasonKnown || rec.StatLeague != seasonLeague || rec.StatYear != seasonYear) {
      seasonLeague = rec.StatLeague;
      seasonYear = rec.StatYear;
      seasonLength = SeasonGames(p, rec);
      seasonKnown = true;
    }
    f.seasonGames[ri] = seasonLength;
    f.seasonScale[ri] = f.seasonGames[ri] / 162.0;
    f.replayAtBats[ri] = ReplayAtBats(rec);
    int expected = w.PlayerSeasonGames[side][ri] > 0 ? w.PlayerSeasonGames[side][ri] : 162;
    f.expectedAtBats[ri] = rec.UsageLimitAtBats * (f.teamGames + 1.0) / expected;
    f.usageRatio[ri] = f.expectedAtBats[ri] > 0 && !f.mustPlayFound[ri] ? f.replayAtBats[ri] / f.expectedAtBats[ri] : 0;
    // One pass over his fielding positions gives his games in the field, where he
    // has played, where he tops today's chart, and his share of each position's
    // highest rank.
    int fieldGames = 0;
    std::uint16_t played = 0, top = 0, never = 0;
    // The regular's games bound below is (20 + draw) / scale with a draw of 1 to 20:
    // above zero, or endless for a season of no games (its scale is +0).
    const bool gamesBoundPositive = f.seasonGames[ri] >= 0;
    // The marks are made without a branch apiece.
    for (int pos = 2; pos <= 9; ++pos) {
      const unsigned bit = 1u << pos;
      const int games = RealGames(rec, pos);
      fieldGames += games;
      const int depth = Depth(rec, f.hand, pos);
      played |= static_cast<std::uint16_t>(games != 0 ? bit : 0u);
      top |= static_cast<std::uint16_t>(depth == 7 ? bit : 0u);
      // The depth bound is 5 to 7.
      never |= static_cast<std::uint16_t>(((games <= 0) & (depth <= 4)) ? bit : 0u);
      int& highest = topDepth[static_cast<std::size_t>(pos)];
      highest = std::max(highest, depth);
    }
    if (!gamesBoundPositive) never = 0;
    double ratio = RealGamesPlayed(rec) / static_cast<double>(std::max(fieldGames, 1));
    f.fieldRatio[ri] = f.dh ? 1.0 : std::clamp(ratio, 1.0, 1.5);
    f.scarceAt[ri] = static_cast<std::uint16_t>(thinStrong & strongFlags[ri] & played);
    f.topOfChartAt[ri] = top;
    f.neverRegularAt[ri] = never;
    BuildFrame::Standing& k = f.standing[ri];
    k.limit = w.ConsecutiveDaysLimit[side][ri];
    k.days = rec.ConsecutiveDaysPlayed;
    k.gamesCaught = rec.ConsecutiveGamesCaught;
    k.games = RealGamesPlayed(rec);
    k.replayGames = ReplayGamesPlayed(rec);
    k.needsRest = w.NeedsRest[side][ri];
    k.primary = p.game->manager.PrimaryPosition[ri];
    k.strongAt = strongFlags[ri];
    k.thin = p.game->manager.ThinBackupFlag[side][ri] == 1;
    k.modernStarter = rec.StatYear > 1950 && w.EstimatedPitchCount[side][ri] > 0 && k.primary == 1;
  }
  f.topDepth = topDepth;
  // Outside a game nothing more is marked and nothing drawn.
  if (!f.inGame) return;
  // Some four hundred draws in one tight loop that calls nothing else that draws:
  // they are made in a run over the stream.
  p.rng.InRun([&f, &team](auto& draws) {
    for (int pos = 2; pos <= 9; ++pos) {
      // Two draws for every player; a regular's usage lowers the position's
      // lowest, so they are read only for a usage below it, and for a player whom
      // they could make a regular there.
      double& low = f.lowestRegularUsage[static_cast<std::size_t>(pos)];
      for (const int r : team) {
        auto ri = static_cast<std::size_t>(r);
        if (((f.neverRegularAt[ri] >> pos) & 1u) != 0 || !(f.usageRatio[ri] < low)) {
          draws.Skip(2);
          continue;
        }
        const PlayerRecord& rec = *f.record[ri];
        int gamesDraw = RandomInt(draws, 20), depthDraw = RandomInt(draws, 3);
        bool regular = RealGames(rec, pos) >= (20 + gamesDraw) / f.seasonScale[ri] || Depth(rec, f.hand, pos) >= depthDraw + 4;
        if (regular) low = f.usageRatio[ri];
      }
    }
  });
}

HeldPlayers HeldInLineup(const GameState& g, const BuildFrame& f) {
  HeldPlayers held{};
  for (int k = 1; k <= f.positionCount; ++k) {
    for (int who : {g.PlayerAtPosition[f.side][k], g.BattingOrder[f.side][k]})
      if (who >= 1 && who < static_cast<int>(held.size())) held[static_cast<std::size_t>(who)] = true;
  }
  return held;
}

bool FieldingCandidate(Program& p, const BuildFrame& f, int r, const HeldPlayers& held) {
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  int side = f.side;
  if (!TeamPlayer(p, side, r) || g.LineupSpotCode[side][r] != 0) return false;
  const PlayerRecord& rec = SidePlayer(p, side, r);
  if (rec.PlayerRecordNumber == 0 || w.PlayerUnavailable[side][r] == 1) return false;
  if (rec.ActiveFlag == 1 || w.PlayerOutByDate[side][r] == 1) return false;
  if (GameGamesPlayed(rec) >= 1 || rec.PitchingTotals[kGameKind - 1].GamesPitched != 0) return false;
  return r < 1 || r >= static_cast<int>(held.size()) || !held[static_cast<std::size_t>(r)];
}

namespace {

double Rate(Program& p, BuildFrame& f, int r, int e) {
  Candidate c;
  // A candidate is one of the attempt's players: his record and standing are there.
  c.rec = f.record[static_cast<std::size_t>(r)];
  const BuildFrame::Standing& k = f.standing[static_cast<std::size_t>(r)];
  c.r = r;
  c.e = e;
  c.games = k.games;
  c.replayGames = k.replayGames;
  c.days = k.days;
  c.limit = k.limit;
  c.gamesCaught = k.gamesCaught;
  c.needsRest = k.needsRest;
  c.primary = k.primary;
  c.thin = k.thin;
  c.modernStarter = k.modernStarter;
  c.subs = SubsAt(p, f.side, e);
  c.strong = StrongAt(p, f.side, e);
  c.strongHere = (k.strongAt >> e) & 1u;
  DecideMustPlay(p, f, c);
  double score = 100 + DepthScore(p, f, c) * 100;
  score = AdjustEarly(p, f, c, score);
  return AdjustLate(p, f, c, score);
}

}  // namespace

int BestFieldingCandidate(Program& p, BuildFrame& f, const std::uint8_t* candidates, int count, int e) {
  int bestAt = -1;
  double bestScore = 0;
  for (int i = 0; i < count; ++i) {
    const double score = Rate(p, f, candidates[i], e);
    if (score >= bestScore) {
      bestScore = score;
      bestAt = i;
    }
  }
  return bestAt;
}

}  // namespace bb::lineup
