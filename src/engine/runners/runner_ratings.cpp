#include "engine/runners/runner_ratings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "program/program.h"
#include "engine/picker/draw_spread.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "engine/picker/matchup_splits.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// The chance and the attempt rate are whole numbers: every step that makes a
// fraction rounds at once, halves to the even number.
int Whole(double x) { return static_cast<int>(RoundHalfEven(x)); }

// What one runner brings to his rating.
struct RunnerFacts {
  const PlayerRecord* rec = nullptr;
  int statYear = 0;
  int speed = 0;          // BaseRunningRating
  double sb = 0, cs = 0;  // real stolen bases (maybe estimated) and caught stealing
  double att = 1;         // attempts
  int P = 0;              // real success percentage
  bool spec = false;      // a specialist pinch runner
  StatLine real;          // both splits of the Real kind
  int replayAtBats = 0;   // both splits of the Replay kind, as their combined line counts them
  int replaySb = 0, replayCs = 0;
};

// The two league rules a rating reads, straight from the league's record, with the
// two facts every runner of one rating shares: whether the league is a projection
// (no calibration then) and the batting manager's steal tendency.
struct StealRules {
  int CatcherFatigueRule = 0;
  int MaxPickoffAttempts = 0;
  bool Projection = false;
  int StealTendency = 0;
};

// The batting manager's steal tendency (his tendency 2; 3 for a team without a
// manager record), read without gathering the rest of the team's facts.
int StealTendencyOf(Program& p, int team) {
  const auto& managers = p.directory->ManagerTable;
  if (team < 1 || team >= static_cast<int>(managers.size())) return TeamFacts{}.StealTendency;
  return managers[static_cast<std::size_t>(team)].ManagerTendencies[2];
}

StealRules StealRulesOf(Program& p) {
  const LeagueRulesRecord& r = p.rules->LeagueRules;
  StealRules s;
  s.CatcherFatigueRule = r.CatcherFatigue;
  s.MaxPickoffAttempts = r.MaximumPickoffAttemptsList;
  s.Projection = IsProjectionFolder(p.folders.ActiveLeagueFolder.native());
  s.StealTendency = StealTendencyOf(p, SlotTeamNumberOf(p, p.game->BattingSide));
  return s;
}

// The others on the field who bear on a steal.
struct Battery {
  const PlayerRecord* catcher = nullptr;
  const PlayerRecord* pitcher = nullptr;
  int catcherArm = 0;
  int hold = 0;
  bool catcherTired = false;
  bool catcherNeverCaught = false;
};

double EraStealShare(Program& p, int league, int year) {
  const EraRecord& e = p.era->EraTable(league, year);
  return e.EraStolenBases / (e.EraHits + e.EraWalks + 1);
}

}  // namespace

// Old seasons without stolen-base counts for the whole team. The era's steals per
// time on base are handed to the runner's own times on base, at the league's rate
// for a runner of middling speed (rating 5) and in proportion to his rating. Taken
// over his plate appearances and a full-scale rating instead, an average runner
// was given about twice the steals of the season the rate comes from, and the
// replays of the seasons before the counts began stole two and a half times as
// often as the first season that counted them.
double EstimatedOldSteals(Program& p, const PlayerRecord& r) {
  int year = std::max<int>(r.StatYear, 1876);
  int league = (r.StatLeague >= 1 && r.StatLeague <= 5) ? r.StatLeague : 1;
  const EraRecord& e = p.era->EraTable(league, year);
  double s = e.EraStolenBases;
  if (s < 35 && year < 1900) s = 35;
  double q = s / (e.EraHits + e.EraWalks + 1);
  if (year < 1900 && (e.EraStolenBases < 1 || e.EraStolenBases > 100)) q = EraStealShare(p, league, 1890);
  const StatLine& c = r.CombinedBattingLine;
  return (c.BaseHits + c.BasesOnBalls) * q * r.BaseRunningRating / 5.0;
}

namespace {

bool TeamHasStealCounts(Program& p, const GameState& g) {
  for (std::size_t place = 1; place <= 9; ++place) {
    const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BattingOrder[g.BattingSide][place]);
    if (r != nullptr && r->BattingExtrasByKind[kRealKind - 1].StolenBases != 0) return true;
  }
  return false;
}

// Whether any of the batting order has a real stolen base: asked once a rating of
// the bases, by the first old-time runner, and kept for the others (-1 until asked).
bool TeamHasStealCountsKept(Program& p, const GameState& g, int& kept) {
  if (kept < 0) kept = TeamHasStealCounts(p, g) ? 1 : 0;
  return kept == 1;
}

RunnerFacts FactsOf(Program& p, const GameState& g, const PlayerRecord& r, int& teamCounts) {
  RunnerFacts f;
  f.rec = &r;
  f.statYear = r.StatYear;
  f.speed = r.BaseRunningRating;
  f.real = CombinedLine(r.SplitBattingLines, kRealKind);
  // Of the replay only the at-bats are read: summed as the combined line sums
  // them, stopping at the ends of a 16-bit count.
  f.replayAtBats = std::clamp(BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats +
                                  BlockLine(r.SplitBattingLines, 2, kReplayKind).AtBats,
                              -32768, 32767);
  const BattingExtraLine& realExtra = r.BattingExtrasByKind[kRealKind - 1];
  const BattingExtraLine& replayExtra = r.BattingExtrasByKind[kReplayKind - 1];
  f.replaySb = replayExtra.StolenBases;
  f.replayCs = replayExtra.CaughtStealing;
  f.spec = r.CombinedBattingLine.AtBats < 10 && realExtra.StolenBases > 10;
  f.sb = realExtra.StolenBases;
  f.cs = realExtra.CaughtStealing;
  if (r.StatYear < 1920 && !TeamHasStealCountsKept(p, g, teamCounts)) f.sb = EstimatedOldSteals(p, r);
  f.att = EstimatedStealAttempts(f.sb, f.cs, r.StatYear);
  f.P = Whole(f.sb / f.att * 100);
  return f;
}

Battery BatteryOf(Program& p, const GameState& g, const StealRules& rules) {
  Battery b;
  int F = g.FieldingSide;
  int catcher = g.PlayerAtPosition[F][2];
  b.catcher = GamePlayer(p, F, catcher);
  b.pitcher = GamePlayer(p, F, g.PitcherIndex);
  if (b.catcher != nullptr) {
    b.catcherArm = b.catcher->CatcherArm;
    b.catcherNeverCaught = b.catcher->FieldingByPosition[FieldingIndex(kRealKind, 2)].GamesAtPosition == 0;
    b.catcherTired = rules.CatcherFatigueRule == 1 && NeedsRestOf(p, F, catcher) == 1;
  }
  if (b.pitcher != nullptr) b.hold = b.pitcher->HoldRunnersRating;
  return b;
}

bool RunnerOnFirstOrSecond(const GameState& g) {
  return g.Runners.slot[1].RunnerOnBase != 0 || g.Runners.slot[2].RunnerOnBase != 0;
}

// The chance corrected for the base the runner is on.
template <typename Draws>
int AdjustForBase(Program& p, Draws& r, const GameState& g, int base, int chance, const RunnerFacts& f) {
  if (base == 1) {
    if (f.statYear <= RandomInt(r, 20) + 1979) chance += 5;
    if (f.statYear <= 1920) chance -= 5;
    chance = std::max(chance, 3 * f.speed + 5);
    if (f.statYear <= 1886) chance = Whole(chance * 1.2);
    if (g.HoldRunnerState == RunnerHold::Behind) {
      chance = Whole(chance * 1.2) + 20;
      if (chance < 55) chance = 55 + RandomInt(r, 15);
    }
  } else if (base == 2) {
    chance -= 5;
    chance = std::max(chance, 2 * f.speed + 2);
    if (f.att < RandomInt(r, 15) + 7) {
      chance = chance - 15 - RandomInt(r, 20);
      if (f.att < RandomInt(r, 3) + 3 && chance > 20) chance = 20;
    }
    if (RandomInt(r, 2) == 1 && f.sb < RandomInt(r, 100)) chance = Whole(chance * 0.5);
  } else {
    chance = Whole(chance * 0.35);
    chance = Whole(chance * (SplitsOfMatchup(p).BatterSplit == 1 ? 1.2 : 0.7));
    if (f.sb + f.cs >= RandomInt(r, 50) + 30 && RandomInt(r, 2) == 1) chance += RandomInt(r, 20);
    chance = std::max(chance, f.speed + 1);
    if (RunnerOnFirstOrSecond(g)) chance = std::max(chance + 30, 20);
    if (f.att < RandomInt(r, 5) + 5) {
      chance -= 20;
      if (f.att < RandomInt(r, 3) + 3 && chance > 10) chance = 10;
    }
    if (std::abs(g.RunsBySide[1] - g.RunsBySide[2]) <= RandomInt(r, 3)) chance = Whole(chance * r.Uniform());
    if (f.att < RandomInt(r, 10)) chance = Whole(chance * r.Uniform());
    if (f.att < RandomInt(r, 3)) chance = 0;
  }
  return chance;
}

// The era's weight on the attempt rate, a pure function of the season's steal level.
// It is asked for every runner before every pitch, so the weight of each of the few
// levels is worked out once, when first asked for, and read from then on.
double EraAttemptWeight(int statYear) {
  constexpr int kLowestLevel = 57, kHighestLevel = 72;
  static const auto weights = [] {
    std::array<double, kHighestLevel - kLowestLevel + 1> w{};
    for (int level = kLowestLevel; level <= kHighestLevel; ++level)
      w[static_cast<std::size_t>(level - kLowestLevel)] = std::clamp(std::pow(70.0 / level, 3), 0.7, 1.3);
    return w;
  }();
  const int level = StealEraLevel(statYear);
  if (level < kLowestLevel || level > kHighestLevel) return std::clamp(std::pow(70.0 / level, 3), 0.7, 1.3);
  return weights[static_cast<std::size_t>(level - kLowestLevel)];
}

// How often he goes, from his times on first base and the era.
template <typename Draws>
int AttemptRate(Draws& d, const RunnerFacts& f, const Battery& b) {
  const StatLine& r = f.real;
  double timesOnFirst = 1 + 0.55 * r.BasesOnBalls + 0.55 * (r.BaseHits - r.Doubles - r.Triples - r.HomeRuns);
  int rate = static_cast<int>(IntFloor(100 * f.att / timesOnFirst));
  if (rate <= RandomInt(d, 20)) rate *= 2;
  rate = Whole(rate * 10.0 / (b.hold + 5));
  return Whole(rate * 1.35 * EraAttemptWeight(f.statYear));
}

// A runner who has stolen more (or less) in the replay than in his season.
template <typename Draws>
void FollowReplayForm(Draws& r, const RunnerFacts& f, int& rate, int& chance) {
  double real = f.sb / (f.real.AtBats + 0.1);
  double replay = f.replaySb / (f.replayAtBats + 0.1);
  bool look = replay > (1.1 + 0.2 * r.Uniform()) * real || 10 * r.Uniform() >= 600 * real || RandomInt(r, 2) == 1;
  if (!look || real <= 0 || replay <= 0) return;
  double G = replay / real;
  if (G >= 1.1 + 0.1 * r.Uniform()) {
    rate = Whole(rate * 0.5);
  } else if (G >= 1 + 0.1 * r.Uniform()) {
    rate = Whole(rate * 0.7);
  } else if (G <= 1 - 0.05 * r.Uniform()) {
    rate = Whole(rate * 1.5);
  }
  if (G >= 1 + 0.15 * r.Uniform()) {
    chance = Whole(chance * 0.7);
  } else if (G <= 1 - 0.15 * r.Uniform()) {
    chance = Whole(chance * 1.1);
  }
  if (r.Uniform() / 60 > real && G > 1 + 0.2 * r.Uniform()) {
    rate = Whole(rate * 0.5);
    chance = Whole(chance * 0.7);
  }
}

// The league's calibration, and his replay success against his real one
// (both as fractions of attempts).
template <typename Draws>
void FollowLeagueAndSuccess(Program& p, Draws& r, const RunnerFacts& f, const StealRules& rules, int& chance) {
  if (rules.Projection) return;
  chance = Whole(chance * p.game->StealSuccessFactor);
  const BattingExtraLine& realExtra = f.rec->BattingExtrasByKind[kRealKind - 1];
  if (realExtra.CaughtStealing == 0 || f.sb < RandomInt(r, 5) || f.P <= 30) return;
  if (realExtra.StolenBases < RandomInt(r, 3) || f.replaySb < RandomInt(r, 3)) return;
  double replaySuccess = static_cast<double>(f.replaySb) / (f.replaySb + f.replayCs);
  double ratio = replaySuccess / (f.P / 100.0);
  if (ratio >= 1 + 0.05 * r.Uniform()) {
    chance -= RandomInt(r, 10);
  } else if (ratio <= 1 - 0.05 * r.Uniform()) {
    chance += RandomInt(r, 10);
  }
}

void FollowPickoffThrows(const GameState& g, int limit, int& rate, int& chance) {
  int n = g.PickoffAttempts;
  if (limit != 0 && n > 0) {
    if (n >= limit) chance = Whole(chance * 1.1);
    if (n == limit - 1) chance = Whole(chance * 1.1);
    if (n == limit - 2) chance = Whole(chance * 1.1);
  }
  if (n > 2) chance = Whole(chance * 1.05);
  if (n > 3) chance = Whole(chance * 1.05);
  if (n > 2) rate = Whole(rate * 1.1);
}

template <typename Draws>
void RateOneRunner(Program& p, Draws& r, GameState& g, int base, const PlayerRecord& rec, const Battery& b,
                   const StealRules& rules, int& teamCounts) {
  RunnerFacts f = FactsOf(p, g, rec, teamCounts);
  int chance = f.P;
  chance = Whole(chance * 0.95);
  if (f.sb >= RandomInt(r, 40) + 40) chance = Whole(chance * 1.05);
  if (f.spec) chance += 5;
  chance = std::min(chance, 95);
  chance = AdjustForBase(p, r, g, base, chance, f);
  if (chance > 85 && f.statYear > 1886 && f.sb < 3) chance -= 10;
  if (600 * f.sb / (f.real.AtBats + 1) <= 7 * r.Uniform() && chance > 80 + 10 * r.Uniform()) chance -= 10;
  if (base <= 2) {
    chance = Whole(chance + 5 * (5.5 - b.catcherArm));
    chance = chance - 2 * b.hold + 10;
    if (b.catcherTired) chance = Whole(chance * 1.15);
    if (b.catcherNeverCaught) chance = Whole(chance * 1.3) + 15;
  }
  int rate = AttemptRate(r, f, b);
  if (f.statYear <= 1910) {
    rate = Whole(rate * 0.8);
    chance = Whole(chance * 0.95);
  }
  FollowReplayForm(r, f, rate, chance);
  FollowLeagueAndSuccess(p, r, f, rules, chance);
  if (f.P + 10 < chance) chance = f.P + RandomInt(r, 10);
  if (b.catcher != nullptr && b.catcherArm == 0) {
    rate = Whole(rate * 1.2);
    chance = Whole(chance * 1.5);
  }
  FollowPickoffThrows(g, rules.MaxPickoffAttempts, rate, chance);
  if (chance + 10 + RandomInt(r, 15) < f.P) rate = Whole(rate * 0.5);
  if (chance + 20 + RandomInt(r, 15) < f.P) rate = Whole(rate * 0.5);
  rate = Whole(rate * 1.15);
  if (!f.spec) rate = Whole(rate * g.StealAttemptFactor);
  int t = rules.StealTendency;
  rate += 6 * t - 18;
  if (t == 4) rate += 3;

  int& go = g.StealGoFlag[static_cast<std::size_t>(base)];
  go = RandomInt(r, 100) <= rate ? 1 : 0;
  if (base >= 2 && RandomInt(r, 3) <= 2) go = 0;
  if (f.spec) {
    go = 1;
    if (base == 1 && chance < 60) chance = 60 + RandomInt(r, 15);
    if (base == 2 && chance < 50) chance = 50 + RandomInt(r, 10);
  }
  if (RandomInt(r, 10) <= 3 && f.sb >= RandomInt(r, 30) + 90) {
    if (base == 1 || (base == 2 && RandomInt(r, 2) == 1)) {
      go = 1;
      chance = Whole(chance * 0.85);
    }
  }
  const StatLine& c = rec.CombinedBattingLine;
  if (f.sb > 10 && c.AtBats > 200) {
    double k = f.sb / (c.AtBats + c.BasesOnBalls);
    if (k > 0.11) {
      chance = Whole(chance * 1.1);
    } else if (k > 0.09) {
      chance = Whole(chance * 1.08);
    } else if (k > 0.07) {
      chance = Whole(chance * 1.05);
    }
  }
  if (base == 3) {
    if (f.att < RandomInt(r, 10)) {
      chance = Whole(chance * r.Uniform());
      if (chance > 5) chance = RandomInt(r, 15);
    }
    if (f.att < RandomInt(r, 5)) chance = 0;
  }
  if (base == 2 && chance > 75 + RandomInt(r, 15)) chance = 70 + RandomInt(r, 15);
  if (base == 3 && chance > 50 + RandomInt(r, 15)) chance = 50 + RandomInt(r, 15);
  chance += DrawSpread(r, 5);
  if (go == 0) chance = chance - 20 - RandomInt(r, 20);
  g.StealSuccessChance[static_cast<std::size_t>(base)] = std::min(chance, 95);
}

// Floors by base from the runner's speed (0 for an empty base),
// then a last small wobble.
template <typename Draws>
void LastPass(Program& p, Draws& d, GameState& g) {
  for (int base = 1; base <= 3; ++base) {
    int& chance = g.StealSuccessChance[static_cast<std::size_t>(base)];
    const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.Runners.slot[static_cast<std::size_t>(base)].RunnerOnBase);
    int speed =
        (g.Runners.slot[static_cast<std::size_t>(base)].RunnerOnBase > 0 && r != nullptr) ? r->BaseRunningRating : 0;
    if (base == 3) {
      chance = std::max(chance, speed + 1);
      if (RunnerOnFirstOrSecond(g)) chance = std::max(chance + 30, 20);
      chance = std::min(chance, 4 * speed);
    } else if (base == 2) {
      chance = std::max(chance, 2 * speed + 2);
    } else {
      chance = std::max(chance, 3 * speed + 5);
    }
    if (chance > 4 && chance < 96) chance -= DrawSpread(d, 4);
  }
}

}  // namespace

double EstimatedStealAttempts(double sb, double cs, int statYear) {
  double att = cs + sb;
  if (statYear < 1940 && sb > 0 && cs == 0) {
    double r = 0.60;
    if (sb > 40) {
      r = 0.88;
    } else if (sb > 35) {
      r = 0.83;
    } else if (sb > 25) {
      r = 0.80;
    } else if (sb > 20) {
      r = 0.75;
    } else if (sb > 10) {
      r = 0.67;
    } else if (sb > 4) {
      r = 0.66;
    }
    att = sb / r * 1.1 + 1;
  }
  return std::max(att, 1.0);
}

int StealEraLevel(int y) {
  if (y < 1950) return 57;
  if (y < 1960) return 59;
  if (y < 1970) return 61;
  if (y < 1980) return 62;
  if (y < 1990) return 65;
  if (y < 2000) return 66;
  if (y < 2010) return 68;
  if (y <= 2017) return 70;
  return 72;
}

void RateRunnersOnBase(Program& p) {
  GameState& g = *p.game;
  if (p.session.InternetClientFlag == "Y") return;
  g.StealSuccessChance = {};
  g.StealGoFlag = {};
  if (g.Runners.slot[1].RunnerOnBase == 0 && g.Runners.slot[2].RunnerOnBase == 0 &&
      g.Runners.slot[3].RunnerOnBase == 0) {
    // Empty bases, about half the pitches: nobody is rated, and the last pass's
    // floors for a speed of 0 leave 5 on first (which alone takes its wobble), 2 on
    // second and 0 on third.
    g.StealSuccessChance[1] = 5 - DrawSpread(p, 4);
    g.StealSuccessChance[2] = 2;
    return;
  }
  // The rules and the battery draw nothing: they are read at the first runner rated.
  StealRules rules;
  Battery battery;
  bool batteryRead = false;
  int teamCounts = -1;
  // Nothing but the ratings draws while the bases are rated: their draws, a few
  // score for each runner, are made in one run over the stream.
  p.rng.InRun([&](auto& draws) {
    for (int base = 1; base <= 3; ++base) {
      int runner = g.Runners.slot[static_cast<std::size_t>(base)].RunnerOnBase;
      const PlayerRecord* rec = GamePlayer(p, g.BattingSide, runner);
      if (runner > 0 && rec != nullptr) {
        if (!batteryRead) {
          rules = StealRulesOf(p);
          battery = BatteryOf(p, g, rules);
          batteryRead = true;
        }
        RateOneRunner(p, draws, g, base, *rec, battery, rules, teamCounts);
      }
      int& chance = g.StealSuccessChance[static_cast<std::size_t>(base)];
      if (chance < 0) chance = 0;
    }
    LastPass(p, draws, g);
  });
}

}  // namespace bb
