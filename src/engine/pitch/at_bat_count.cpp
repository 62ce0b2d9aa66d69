#include "engine/pitch/at_bat_count.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "program/program.h"
#include "engine/pitch/count_and_pitch_count.h"
#include "engine/session/game_inputs.h"
#include "engine/session/team_lookups.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "program/calendar_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"

namespace bb {

namespace {

// Codes are compared as views: a length that differs settles it without a byte read.
bool IsBallResult(std::string_view r) { return r == "W" || r == "PB" || r == "WP" || r == "BALL" || r == "PITCHOUT"; }

std::string_view Code(const AtBatCountPlay& play) { return play.PlayResult; }

void CountABall(AtBatCountPlay& play) {
  if (IsBallResult(play.PlayResult)) ++play.PitcherBallCount;
}

bool TwoStrikes(const AtBatCountPlay& play) { return play.Strikes >= play.StrikesForStrikeout - 1; }
bool ThreeBalls(const AtBatCountPlay& play) { return play.Balls >= play.BallsForWalk - 1; }

// A ball put in play: the codes of one and two letters told by their letters,
// without a compare call for each.
bool BallInPlay(std::string_view r) {
  if (r.size() == 1) return r[0] == 'S' || r[0] == 'D' || r[0] == 'T';
  if (r.size() != 2) return false;
  const char a = r[0], b = r[1];
  if (b == 'O') return a == 'L' || a == 'P' || a == 'F';
  return (a == 'H' && b == 'R') || (a == 'G' && b == 'B');
}

// The least numerator k of a draw k * 2^-53 (what a run's draws are) that makes
// RandomIntFrom(draw, n) reach `m`: the least such multiple at or above the least
// draw that does. A queued value may fall between the multiples and is not tested
// this way.
std::uint64_t FirstNumeratorReaching(int n, int m) {
  return static_cast<std::uint64_t>(std::ceil(LeastDrawReaching(n, m) * 0x1.0p53));
}

// Steps of a count made up afresh.
void DrawFreshCount(Program& p, AtBatCountPlay& play) {
  play.Balls = play.Strikes = 0;
  if (play.BuntOn) {
    play.Strikes = RandomInt(p, play.StrikesForStrikeout - 1) - 1;
    return;
  }
  int n = std::max(20, static_cast<int>(std::floor(19 * (play.PitcherPitchesPerPa - 1))));
  // Some fifty draws in a row, most of them one compare each: made in one run, where
  // each is compared with the least draw that makes more than 1 in 20.
  static const std::uint64_t kOneInTwenty = FirstNumeratorReaching(20, 2);
  p.rng.InRun([&](auto& draws) {
    int strikes = 0, balls = 0;
    for (int i = 0; i < n; ++i) {
      if constexpr (std::is_same_v<std::decay_t<decltype(draws)>, RandomSource::Run>) {
        if (draws.UniformAtLeast(kOneInTwenty)) continue;
      } else {
        if (RandomInt(draws, 20) != 1) continue;
      }
      if (RandomInt(draws, 100) <= 55) {
        ++strikes;
      } else {
        ++balls;
      }
    }
    play.Strikes = strikes;
    play.Balls = balls;
  });
  if (play.StealCalled && play.Outs < 2 && RandomInt(p, 4) == 1) play.Strikes = 2;
  play.Balls = std::min(play.Balls, play.BallsForWalk - 1);
  play.Strikes = std::min(play.Strikes, play.StrikesForStrikeout - 1);
  if (TwoStrikes(play) && (play.HitAndRunOn || play.RunAndHitOn || (play.StealCalled && play.BattingSideHuman) ||
                           Code(play) == "CATCHERPICKOFF"))
    play.Strikes = play.StrikesForStrikeout - 2;
}

void FitCountToResult(Program& p, AtBatCountPlay& play) {
  const std::string_view r = play.PlayResult;
  if (r == "TIME" || r == "PITCHOUT") {
    play.Balls = play.Strikes = 0;
  } else if (r == "FOUL") {
    play.Strikes = std::max(play.Strikes, 1);
  } else if (r == "WP" || r == "PB") {
    if (play.Balls == play.BallsForWalk - 1) play.Balls = play.BallsForWalk - 2;
  } else if (r == "W") {
    play.Balls = play.BallsForWalk - 1;
  } else if (r == "K") {
    play.Strikes = play.StrikesForStrikeout - 1;
  } else if (play.Balls == play.BallsForWalk - 1 && play.Strikes == 0 && BallInPlay(r)) {
    // Few batters swing on three and nothing.
    bool twoAndOh = RandomInt(p, 10) <= 9;
    if (!twoAndOh) twoAndOh = play.BattingSideTrails && RandomInt(p, 10) <= 9;
    if (!twoAndOh) twoAndOh = 0.201 + UniformDraw(p) > play.BatterHits / (play.BatterAtBats + 1) && RandomInt(p, 10) <= 9;
    if (twoAndOh) play.Balls = play.BallsForWalk - 2;
  }
}

void FitCountToCalls(Program& p, AtBatCountPlay& play) {
  if (play.StealCalled && ThreeBalls(play)) play.Balls = play.BallsForWalk - 2;
  if (play.PitchApproach == "PITCHOUT") play.Balls = play.Strikes = 0;
  if (play.BeanballFlag == 1 && Code(play) == "HBP") play.Balls = play.Strikes = 0;
  if (play.HitAndRunOn || (play.RunAndHitOn && TwoStrikes(play)))
    play.Strikes = RandomInt(p, play.StrikesForStrikeout - 1) - 1;
  if (play.RunnerStealsOnOwn == 1) {
    if (TwoStrikes(play)) play.Strikes = play.StrikesForStrikeout - 2;
    if (ThreeBalls(play)) play.Balls = play.BallsForWalk - 2;
  }
}

void CountFreshPitches(Program& p, AtBatCountPlay& play) {
  play.GamePitchCount += play.Balls + play.Strikes + 1;
  play.PitcherBallCount += play.Balls;
  if (Code(play) == "W" || Code(play) == "BALL" || Code(play) == "PB" || Code(play) == "WP")
    ++play.PitcherBallCount;
  if (TwoStrikes(play))
    for (int i = 0; i < 5; ++i)
      if (RandomInt(p, 6) == 1) ++play.GamePitchCount;  // a foul ball
}

// A count already under way: this pitch, and for a walk or a strikeout the pitches
// still needed to reach it.
void CountOnePitch(AtBatCountPlay& play) {
  int more = 0;
  if (Code(play) == "W") more = std::max(0, play.BallsForWalk - 1 - play.Balls);
  if (Code(play) == "K") more = std::max(0, play.StrikesForStrikeout - 1 - play.Strikes);
  play.GamePitchCount += 1 + more;
  CountABall(play);
  if (Code(play) == "PITCHOUT" && ThreeBalls(play)) play.Balls = play.BallsForWalk - 2;
}

}  // namespace

void SetCountAndPitchCountOn(Program& p, AtBatCountPlay& play) {
  if (Code(play) != "PICKOFF") {
    if (play.TakeSign == 1 && play.InternetHost) CountABall(play);
    if (play.PitchByPitch && !play.ClockViolation) {
      ++play.GamePitchCount;
      CountABall(play);
    } else if (!play.ClockViolation) {
      bool fresh = play.Balls + play.Strikes == 0 && Code(play) != "CATCHERPICKOFF" &&
                   Code(play) != "CATCHER-DINGED" && !play.RunAndHitOn && play.TakeSign == 0;
      if (fresh) {
        DrawFreshCount(p, play);
        FitCountToResult(p, play);
        FitCountToCalls(p, play);
        CountFreshPitches(p, play);
      } else {
        CountOnePitch(play);
      }
    }
  }
  if (play.Balls == play.BallsForWalk) play.Balls = play.BallsForWalk - 1;
}

namespace {

// The least and the most RandomInt(20) makes of a run's draws, which lie in [0, 1):
// RandomIntFrom never falls as the draw grows.
const int kTwentyLeast = RandomIntFrom(0.0, 20);
const int kTwentyMost = RandomIntFrom(0x1.fffffffffffffp-1, 20);

// One count's draws, in its turn. Each count's draw sets a bar of 11..30 pitches, so
// a count of 10 or fewer (most of a roster threw none) cannot pass it; its draw is
// still made, but not read: it is added to `unread`, and a run of such draws is
// passed over in one step before the next draw that is read.
template <typename Draws>
inline void DrawCountJitter(Draws& draws, int pitches, long long& pitchesTotal,
                                                   std::uint64_t& unread) {
  if (pitches <= 10) {
    ++unread;
    return;
  }
  if (unread > 0) {
    draws.Skip(unread);
    unread = 0;
  }
  // A count past the highest bar passes it whatever a run's draw: the draw is made
  // and not read.
  if constexpr (std::is_same_v<Draws, RandomSource::Run>) {
    if (pitches > kTwentyMost + 10) {
      (void)draws.Uniform();
      const int more = RandomInt(draws, 5);
      pitchesTotal += more - RandomInt(draws, 5);
      return;
    }
  }
  if (pitches > RandomInt(draws, 20) + 10) {
    const int more = RandomInt(draws, 5);  // drawn before the one taken away
    pitchesTotal += more - RandomInt(draws, 5);
  }
}

// An era's test "season < RandomInt(20) + from". On a run's draws a season past the
// draw's reach fails it, and one before it passes it, whatever the draw: the draw is
// then counted among those passed over unread, which are passed over before the
// next draw that is read.
template <typename Draws>
inline bool SeasonBefore(Draws& draws, int seasonYear, int from, std::uint64_t& unread) {
  if constexpr (std::is_same_v<Draws, RandomSource::Run>) {
    if (seasonYear >= from + kTwentyMost || seasonYear < from + kTwentyLeast) {
      ++unread;
      return seasonYear < from + kTwentyLeast;
    }
  }
  if (unread > 0) {
    draws.Skip(unread);
    unread = 0;
  }
  return seasonYear < RandomInt(draws, 20) + from;
}

// The duration from the sum of the pitch counts and their jitter: the era's draws,
// made in the same run as the jitter's. Every term is a whole number, and so is
// every partial sum, far inside the range a double holds exactly: the sum is kept as
// an integer and converted once.
template <typename Draws>
inline GameDuration DurationFromTotal(Draws& draws, long long pitchesTotal, int seasonYear,
                                                             bool clockRule, std::uint64_t unread) {
  double t = static_cast<double>(pitchesTotal);
  t *= 0.67;
  GameDuration d;
  d.GameSeasonYear = seasonYear;
  // Older games went quicker.
  if (SeasonBefore(draws, seasonYear, 1930, unread)) {
    t *= 0.7;
  } else if (SeasonBefore(draws, seasonYear, 1950, unread)) {
    t *= 0.8;
  } else if (SeasonBefore(draws, seasonYear, 1970, unread)) {
    t *= 0.9;
  }
  if (unread > 0) draws.Skip(unread);
  if (clockRule) t *= 0.96;
  t = std::max(t, 1.0);
  // Both floors of whole numbers taken by truncation: t / 60 is positive, and the
  // minutes, which rounding may leave a hair below zero, are stepped down when the
  // truncation rose above them.
  d.Hours = static_cast<int>(t / 60);
  const double minutes = t - 60.0 * d.Hours;
  d.Minutes = static_cast<int>(minutes);
  if (static_cast<double>(d.Minutes) > minutes) --d.Minutes;
  return d;
}

// The game's running time is asked before every pitch told pitch by pitch, and its
// draws walk both whole rosters, of which only the few who pitched can pass a bar.
// Between two pitches mostly only the pitcher's own count moved. The walk is kept:
// the counts of 10 or fewer (and their sum) as runs of unread draws between the
// places whose count is read, and one place a side (its pitcher when the plan was
// made) read afresh at every walk. The plan follows from the sides' team places and
// every other count alone, so it stands while they are what it was made from.
struct DurationPlan {
  struct Step {
    std::uint32_t UnreadBefore = 0;  // draws of counts of 10 or fewer just before it
    int Side = 0;                    // a live place's side, 0 for a kept count
    int Place = 0;                   // a live place's roster place
    int Pitches = 0;                 // a kept count (past 10)
  };
  bool Valid = false;
  std::array<int, 3> Live{};  // the live place of each side, 0 for none
  // What the plan was made from: the team places of both sides and the counts of
  // both sides, the live places' counts as they were then (they are never compared).
  std::array<int, 3> PlaceCount{};
  std::array<std::array<std::uint8_t, kRosterSize>, 3> Places{};
  std::array<ByRoster<std::int16_t>, 2> Counts{};
  long long KeptSum = 0;  // every count but the live places'
  std::uint32_t UnreadAfter = 0;
  int StepCount = 0;
  std::array<Step, 2 * kRosterSize> Steps{};
};

bool PlanStands(DurationPlan& plan, const GameState& g, const std::array<const SideTeamPlaces*, 3>& sides) {
  if (!plan.Valid) return false;
  for (std::size_t s = 1; s <= 2; ++s) {
    const SideTeamPlaces& t = *sides[s];
    if (t.Count != plan.PlaceCount[s] ||
        std::memcmp(t.Place.data(), plan.Places[s].data(), static_cast<std::size_t>(t.Count)) != 0)
      return false;
    // A live place may have moved: its kept count is made the game's before comparing.
    if (const int live = plan.Live[s]; live != 0)
      plan.Counts[s - 1][static_cast<std::size_t>(live)] = g.GamePitchCount[s][static_cast<std::size_t>(live)];
  }
  static_assert(sizeof(plan.Counts) == 2 * sizeof(g.GamePitchCount[1]));
  return std::memcmp(plan.Counts.data(), &g.GamePitchCount[1], sizeof plan.Counts) == 0;
}

void MakePlan(DurationPlan& plan, const GameState& g, const std::array<const SideTeamPlaces*, 3>& sides) {
  plan.Valid = true;
  plan.KeptSum = 0;
  plan.StepCount = 0;
  std::uint32_t unread = 0;
  for (std::size_t s = 1; s <= 2; ++s) {
    const SideTeamPlaces& t = *sides[s];
    plan.PlaceCount[s] = t.Count;
    plan.Places[s] = t.Place;
    plan.Counts[s - 1] = g.GamePitchCount[s];
    for (int i = 0; i < t.Count; ++i) {
      const int place = t.Place[static_cast<std::size_t>(i)];
      const int pitches = g.GamePitchCount[s][static_cast<std::size_t>(place)];
      DurationPlan::Step step;
      if (place == plan.Live[s]) {
        step.Side = static_cast<int>(s);
        step.Place = place;
      } else {
        plan.KeptSum += pitches;
        if (pitches <= 10) {
          ++unread;
          continue;
        }
        step.Pitches = pitches;
      }
      step.UnreadBefore = unread;
      unread = 0;
      plan.Steps[static_cast<std::size_t>(plan.StepCount++)] = step;
    }
  }
  plan.UnreadAfter = unread;
}

// The plan of the game's durations, made again whenever it does not stand.
DurationPlan& KeptDurationPlan(GameState& g) { return g.caches.Of<DurationPlan>(GameCache::kDurationPlan); }

// The minutes as two digits ("07"), or as many as they take.
void SetMinutesText(const GameDuration& d, std::string& text) {
  if (d.Minutes >= 0 && d.Minutes < 100) {
    // Asked before every pitch: two digits without building a number text.
    const char digits[2] = {static_cast<char>('0' + d.Minutes / 10), static_cast<char>('0' + d.Minutes % 10)};
    if (text.size() == 2) {
      // Mostly the text already holds two digits: they are overwritten in place.
      text[0] = digits[0];
      text[1] = digits[1];
    } else {
      text.assign(digits, 2);
    }
  } else {
    text = d.Minutes < 10 ? "0" + std::to_string(d.Minutes) : std::to_string(d.Minutes);
  }
}

}  // namespace

GameDuration ComputeGameDurationOf(Program& p, std::span<const int> pitchCounts, int seasonYear, bool clockRule) {
  // One draw for every player of both rosters, and the era's, made in one run.
  GameDuration d = p.rng.InRun([&](auto& draws) {
    long long pitchesTotal = 0;
    std::uint64_t unread = 0;
    for (int pitches : pitchCounts) {
      pitchesTotal += pitches;
      DrawCountJitter(draws, pitches, pitchesTotal, unread);
    }
    return DurationFromTotal(draws, pitchesTotal, seasonYear, clockRule, unread);
  });
  SetMinutesText(d, d.MinutesText);
  return d;
}

void ComputeGameDuration(Program& p) {
  GameState& g = *p.game;
  if (g.ChancesOnly == "Y" || p.session.InternetClientFlag == "Y") return;
  int season = TeamSeasonYearOf(p, SlotTeamNumberOf(p, 1));
  const auto& schedule = p.calendar->ScheduleTable;
  if (g.CurrentScheduleGame > 0 && g.CurrentScheduleGame < static_cast<int>(schedule.size()))
    season = schedule[static_cast<std::size_t>(g.CurrentScheduleGame)].ScheduledSeasonYear;
  // The counts are walked in roster order, the visitors' team places first.
  const std::array<const SideTeamPlaces*, 3> sides{nullptr, &TeamPlacesOfSide(p, 1), &TeamPlacesOfSide(p, 2)};
  const bool clockRule = p.rules->LeagueRules.BatterPitcherClocks == 1;
  GameDuration d;
  if (g.QuickPlayMode != 0) {
    // Quick play asks only now and then, late in a game, and the counts have mostly
    // moved since: they are walked as they stand.
    d = p.rng.InRun([&](auto& draws) {
      long long pitchesTotal = 0;
      std::uint64_t unread = 0;
      for (std::size_t s = 1; s <= 2; ++s) {
        for (int i = 0; i < sides[s]->Count; ++i) {
          const int pitches = g.GamePitchCount[s][sides[s]->Place[static_cast<std::size_t>(i)]];
          pitchesTotal += pitches;
          DrawCountJitter(draws, pitches, pitchesTotal, unread);
        }
      }
      return DurationFromTotal(draws, pitchesTotal, season, clockRule, unread);
    });
  } else {
    // Asked before every pitch: along the kept plan, made again when it no longer stands.
    DurationPlan& plan = KeptDurationPlan(g);
    const int fs = g.FieldingSide, pitcher = g.PitcherIndex;
    bool stands = PlanStands(plan, g, sides);
    if (fs >= 1 && fs <= 2 && pitcher >= 1 && pitcher <= kRosterSize &&
        plan.Live[static_cast<std::size_t>(fs)] != pitcher) {
      plan.Live[static_cast<std::size_t>(fs)] = pitcher;
      stands = false;
    }
    if (!stands) MakePlan(plan, g, sides);
    d = p.rng.InRun([&](auto& draws) {
      long long pitchesTotal = plan.KeptSum;
      std::uint64_t unread = 0;
      for (int i = 0; i < plan.StepCount; ++i) {
        const DurationPlan::Step& step = plan.Steps[static_cast<std::size_t>(i)];
        unread += step.UnreadBefore;
        int pitches = step.Pitches;
        if (step.Side != 0) {
          pitches = g.GamePitchCount[static_cast<std::size_t>(step.Side)][static_cast<std::size_t>(step.Place)];
          pitchesTotal += pitches;
        }
        DrawCountJitter(draws, pitches, pitchesTotal, unread);
      }
      unread += plan.UnreadAfter;
      return DurationFromTotal(draws, pitchesTotal, season, clockRule, unread);
    });
  }
  g.GameDurationHours = d.Hours;
  g.pitchModel.GameSeasonYear = d.GameSeasonYear;
  g.pitchModel.GameDurationMinutes = d.Minutes;
  SetMinutesText(d, g.pitchModel.GameDurationMinutesText);
}

void SetCountAndPitchCount(Program& p) {
  GameState& g = *p.game;
  const int fs = g.FieldingSide, bs = g.BattingSide, pitcher = g.PitcherIndex;
  const bool known = fs >= 1 && fs <= 2 && bs >= 1 && bs <= 2 && pitcher >= 1 && pitcher <= kRosterSize;
  const auto f = static_cast<std::size_t>(fs), k = static_cast<std::size_t>(pitcher);
  AtBatCountPlay play;
  play.Balls = g.Balls;
  play.Strikes = g.Strikes;
  if (known) {
    play.GamePitchCount = g.GamePitchCount[f][k];
    play.PitcherBallCount = g.PitcherBallCount[f][k];
  }
  play.PlayResult = g.PlayResult.View();
  play.PitchByPitch = g.PitchByPitchMode == 1;
  play.BallsForWalk = g.BallsForWalk;
  play.StrikesForStrikeout = g.StrikesForStrikeout;
  play.InternetHost = p.session.InternetHostFlag == "Y";
  play.TakeSign = g.TakeSign;
  play.ClockViolation = g.picker.BatterClockViolation == 1 || g.picker.PitcherClockViolation == 1;
  // The rest is read only where a plate appearance's count is made up in one draw
  // (at-bat mode, no clock violation): told pitch by pitch, every pitch counts once
  // and nothing more of the game is read.
  if (!play.PitchByPitch && !play.ClockViolation) {
    if (known) play.PitcherPitchesPerPa = p.working->OverallPitchesPerBatter[f][k];
    play.Outs = g.Outs;
    play.BuntOn = g.BuntOn;
    play.StealCalled = g.StealCalled;
    play.HitAndRunOn = g.driver.HitAndRunOn;
    play.RunAndHitOn = g.driver.RunAndHitOn;
    play.PitchApproach = g.PitchApproach.View();
    play.RunnerStealsOnOwn = g.driver.RunnerStealsOnOwn;
    play.BeanballFlag = g.pitchModel.BeanballFlag;
    if (bs >= 1 && bs <= 2) {
      play.BattingSideHuman = g.SideManagerKind[static_cast<std::size_t>(bs)] == "H";
      play.BattingSideTrails = g.RunsBySide[static_cast<std::size_t>(bs)] < g.RunsBySide[static_cast<std::size_t>(3 - bs)];
    }
    if (const PlayerRecord* b = GamePlayer(p, bs, g.BatterIndex)) {
      play.BatterHits = b->CombinedBattingLine.BaseHits;
      play.BatterAtBats = b->CombinedBattingLine.AtBats;
    }
  }
  SetCountAndPitchCountOn(p, play);
  g.Balls = play.Balls;
  g.Strikes = play.Strikes;
  if (known) {
    g.GamePitchCount[f][k] = ClampToInt16(play.GamePitchCount);
    g.PitcherBallCount[f][k] = play.PitcherBallCount;
  }
}

}  // namespace bb
