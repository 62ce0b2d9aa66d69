// The computer defence's intentional walk: the batter's run production against
// this pitcher's hand set against the next batter's, corrected for a low-scoring
// era, weighed with the bases, outs, inning and score, the batter's own record of
// intentional walks and the manager's walk tendency.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/stats/rate_text.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/relief_tools.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/era_state.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

// Batters walked whenever first base is open (and late in a close game with the
// bases empty), by last name and statistics season. None are named yet.
struct FearedBatter {
  std::string_view LastName;
  int StatYear = 0;
};
constexpr std::span<const FearedBatter> kFearedBatters{};

bool Feared(const PlayerRecord& r) {
  if (kFearedBatters.empty()) return false;
  const std::string name = Trim(r.LastName);
  for (const FearedBatter& f : kFearedBatters) {
    if (f.LastName == name && f.StatYear == r.StatYear) return true;
  }
  return false;
}

// The real at-bats and intentional walks against both hands, each summed as the
// combined line sums it (saturating at the count's width), without building the
// whole line.
int CombinedRealAtBats(const PlayerRecord& r) {
  return ClampToInt16(BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats +
                      BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats);
}
int CombinedRealIntentionalWalks(const PlayerRecord& r) {
  return ClampToByte(BlockLine(r.SplitBattingLines, 1, kRealKind).IntentionalWalks +
                     BlockLine(r.SplitBattingLines, 2, kRealKind).IntentionalWalks);
}

// Runs created per game of the real line against a pitcher's hand (1 left, 2 right),
// as the player card shows it (one decimal).
double WorkOutRunsCreatedVs(const PlayerRecord& r, int hand) {
  const StatLine& line = BlockLine(r.SplitBattingLines, hand, kRealKind);
  const StatLine& left = BlockLine(r.SplitBattingLines, 1, kRealKind);
  const double atBats = std::max(1, CombinedRealAtBats(r));
  const double leftShare = left.AtBats / atBats;
  const double share = hand == 1 ? leftShare : 1 - leftShare;
  const BattingExtraLine& extra = r.BattingExtrasByKind[kRealKind - 1];
  const double perGame = RunsCreatedPerGame(RunsCreatedCountsOf(
      line, extra.StolenBases * share, extra.CaughtStealing * share, extra.GroundedIntoDoublePlays * share));
  if (perGame < 0) return 0;
  return perGame < 100 ? std::round(perGame * 10) / 10 : perGame;
}

// Everything the figure above is worked out from, as bytes: the line against the
// hand (with whatever its padding holds, which can only make two equal lines
// differ), both hands' at-bats, the three running counts and the hand.
using RunsCreatedKey = std::array<std::uint64_t, 4>;

RunsCreatedKey KeyOf(const PlayerRecord& r, int hand) {
  static_assert(sizeof(StatLine) + 2 * sizeof(std::int16_t) + 3 + 1 <= sizeof(RunsCreatedKey));
  const BattingExtraLine& extra = r.BattingExtrasByKind[kRealKind - 1];
  unsigned char bytes[sizeof(RunsCreatedKey)] = {};
  unsigned char* at = bytes;
  std::memcpy(at, &BlockLine(r.SplitBattingLines, hand, kRealKind), sizeof(StatLine));
  at += sizeof(StatLine);
  const std::int16_t atBats[2] = {BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats,
                                  BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats};
  std::memcpy(at, atBats, sizeof atBats);
  at += sizeof atBats;
  *at++ = extra.StolenBases;
  *at++ = extra.CaughtStealing;
  *at++ = extra.GroundedIntoDoublePlays;
  *at = static_cast<unsigned char>(hand);
  RunsCreatedKey key;
  std::memcpy(key.data(), bytes, sizeof bytes);
  return key;
}

// The call weighs the batter and the one after him, the same players come up again
// at every pitch of a count and as batter and next one plate appearance apart, and
// their real lines do not change during a game: answers are kept, each with the
// inputs it was worked out from, in a small table placed by the player's record and
// the hand.
double RunsCreatedVs(GameState& g, const PlayerRecord& r, int hand) {
  struct Kept {
    RunsCreatedKey key{};  // all zero: empty (no key has hand 0)
    double value = 0;
  };
  constexpr std::size_t kKept = 64;
  auto& kept = g.caches.Of<std::array<Kept, kKept>>(GameCache::kRunsCreatedVs);
  const RunsCreatedKey key = KeyOf(r, hand);
  // Records sit side by side in the roster tables: neighbours take neighbouring slots.
  const std::size_t slot =
      (reinterpret_cast<std::uintptr_t>(&r) / sizeof(PlayerRecord) * 2 + static_cast<std::size_t>(hand)) % kKept;
  Kept& k = kept[slot];
  if (((k.key[0] ^ key[0]) | (k.key[1] ^ key[1]) | (k.key[2] ^ key[2]) | (k.key[3] ^ key[3])) != 0) {
    k.key = key;
    k.value = WorkOutRunsCreatedVs(r, hand);
  }
  return k.value;
}

double AverageVs(const PlayerRecord& r, int hand) {
  const StatLine& line = BlockLine(r.SplitBattingLines, hand, kRealKind);
  return line.AtBats > 0 ? std::round(1000.0 * line.BaseHits / line.AtBats) / 1000 : 0.0;
}

// The call's draws come from the program's source or from a run over it (see
// RandomSource::InRun): the call makes some thirty of them, and nothing else draws
// while it runs.
template <typename Draws>
struct WalkCall {
  Program* p = nullptr;
  GameState* g = nullptr;
  Draws* d = nullptr;
  int R(int n) const { return RandomInt(*d, n); }
  double u() const { return d->Uniform(); }
  bool half() const { return R(2) == 1; }
};

bool SameHand(char bats, char throws) { return (bats == 'L' && throws == 'L') || (bats == 'R' && throws == 'R'); }

// Whether to walk him, before the limits every call applies.
template <typename Draws>
bool WalkWanted(WalkCall<Draws>& c) {
  Program& p = *c.p;
  GameState& g = *c.g;
  const int side = g.BattingSide, fs = g.FieldingSide;
  const int reg = g.RegulationInnings;
  const int t = ManagerTendency(p, fs, 18);
  if (t == 0) return false;
  const int batter = relief::CurrentBatter(g, side);
  const int pitcher = g.PlayerAtPosition[fs][1];
  if (batter <= 0) return false;
  const PlayerRecord& b = SidePlayer(p, side, batter);
  const char throws = pitcher > 0 ? SidePlayer(p, fs, pitcher).Throws : 'R';
  const int hand = throws == 'R' ? 2 : 1;
  const int year = b.StatYear < 1880 || b.StatYear > 2050 ? 2009 : b.StatYear;
  const int league = b.StatLeague == 1 || b.StatLeague == 2 ? b.StatLeague : 1;
  const EraRecord& era = p.era->EraTable(league, year);
  double rc = RunsCreatedVs(g, b, hand);
  const double ba = AverageVs(b, hand);
  if (SameHand(b.Bats, throws) && rc < 2) return false;
  // A run is worth more where runs are scarce: the raise lifts the whole league, so
  // the next batter, who is weighed against this one, is raised by the same amount
  // (raising one side only would walk ordinary hitters ahead of ordinary hitters).
  double eraRaise = 0;
  if (era.EraHits < 250) eraRaise += 0.3;
  if (era.EraHits < 260) eraRaise += 0.3;
  if (era.EraHomeRuns < 20) eraRaise += 0.3;
  if (era.EraHomeRuns < 15) eraRaise += 0.3;
  if (b.StatYear == 1967) eraRaise += 1;
  rc += eraRaise;
  const int place = g.CurrentBattingPlace[side];
  const int nextPlace = place >= 9 ? 1 : place + 1;
  const int next = g.BattingOrder[side][nextPlace];
  const PlayerRecord* nextRec = next > 0 ? &SidePlayer(p, side, next) : nullptr;
  const double rcNext = nextRec != nullptr ? RunsCreatedVs(g, *nextRec, hand) + eraRaise : 0.0;

  const int ibb = CombinedRealIntentionalWalks(b);
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  const int outs = g.Outs;
  const bool firstEmpty = g.Runners.RunnerOnBase(1) == 0;
  const bool pitcherBats = place >= 1 && place <= 9 && g.BattingOrderPosition[side][place] == 1;
  const Bases bases = g.BasesOccupied;
  bool walk = false;
  if (ibb >= c.R(20) + 15 && outs < 2 && firstEmpty && (g.Inning <= reg - 3 || margin < 4)) walk = true;
  if (outs < 2 && ((rc > 3 && rcNext < c.R(3)) || g.BattingOrderPosition[side][9] == 1)) {
    if (rc - c.R(3) - 2.5 > rcNext) walk = true;
  }
  if (margin < 4 && rc > 2 + 2 * c.u() && rc > rcNext + 1.6 + 0.5 * c.u()) {
    if (outs < 2 && rc > rcNext + 2 + c.u()) walk = true;
    if (outs == 2 && rc > rcNext + 1) walk = true;
  }
  if (margin == 3 && rc > rcNext + 2 + c.u()) {
    if (outs <= c.R(2) && rc > c.R(2) + 4) walk = true;
  }
  const StatLine& vs = BlockLine(b.SplitBattingLines, hand, kRealKind);
  if (b.CombinedBattingLine.BasesOnBalls > c.R(50) + 150 && vs.BasesOnBalls > 50 && vs.BasesOnBalls / (vs.AtBats + 1.0) > 0.35)
    walk = true;
  if (rc >= 6 + 3 * c.u() && rc > rcNext + 2 + 2 * c.u() && rcNext < 7 + 2 * c.u()) walk = true;
  if (!bases.Empty() && bases != Bases{1, 2, 3} && ibb >= c.R(30) + 10) walk = true;
  // Protecting a two-run lead: the side in the field is the one ahead. A side that is
  // behind gives nobody a free base for being a fair hitter: that only adds a runner
  // to the lead it is chasing.
  if (g.RunsBySide[fs] - g.RunsBySide[side] == 2 && !pitcherBats && rc > 2.5 + 2 * c.u()) walk = true;
  if (outs == 2 && g.Inning >= c.R(2) + reg - 2 && margin < 3 && rc > 4.5 + 3 * c.u() && rcNext < 5.5) walk = true;

  if (b.StatYear > 1925 && ibb < c.R(3) && c.R(3) == 1) walk = false;
  if (pitcherBats) walk = false;
  if (ba < era.EraHits / 1000 - 0.051 && ibb < c.R(10) + 10) walk = false;
  if (margin > 3 && ibb < c.R(10) + 10) walk = false;
  if (rc < 9 + 3 * c.u() && rcNext > 10 + 5 * c.u() && rc < 8 + 2 * c.u() && ibb < c.R(20) + 10) walk = false;
  if (outs == 2 && rc < 8 + 4 * c.u() && rcNext > rc + 2 + c.u() && rcNext > 6 + 3 * c.u()) walk = false;

  if (bases == Bases{1, 2, 3}) {
    walk = false;
  } else if (bases.Empty()) {
    walk = false;
    if (Feared(b) && g.Inning >= reg - 2 && margin >= 1 && margin <= 3 && c.half()) walk = true;
  } else if (bases == Bases{1} || bases == Bases{1, 2} || bases == Bases{1, 3}) {
    if (rc <= c.R(10) + 11) walk = false;
    if (b.CombinedBattingLine.HomeRuns < c.R(10) + 25) walk = false;
    if (b.CombinedBattingLine.AtBats + b.CombinedBattingLine.BasesOnBalls < 200) walk = false;
    if (c.R(100) <= 99 && rc < c.R(10) + 10) walk = false;
    if (Feared(b)) walk = true;
  }

  if (margin >= c.R(2) + 3 && g.Inning >= c.R(3) + reg - 4) walk = false;
  if (g.Inning < c.R(2) + 2 || ibb < c.R(5) + 10) {
    if (t == 1 && g.Inning < reg) walk = false;
    if (t >= 2 && t <= 5 && g.Inning < reg - (t - 1)) walk = false;
    if (t >= 6 && t <= 9 && g.Inning < 10 - t) walk = false;
  }
  if (!walk) return false;

  const int lead = g.RunsBySide[fs] - g.RunsBySide[side];
  const int runners = static_cast<int>(bases.Count());
  bool yes = true;
  if (g.Inning >= reg - 4 && margin >= c.R(2) + 5) yes = false;
  if (g.Inning >= reg - 2 && margin >= c.R(2) + 3) yes = false;
  if (margin >= c.R(3) + 6) yes = false;
  if (g.Inning >= c.R(2) + reg - 3 && rc <= 15 + 6 * c.u() && lead >= runners) yes = false;
  if (g.Inning >= c.R(2) + reg - 3 && rc <= 12 + 6 * c.u() && lead == runners - 1) yes = false;
  if (!firstEmpty && b.CombinedBattingLine.AtBats < 300) yes = false;
  if (lead >= 4) yes = false;
  if (g.Inning >= reg && (lead == runners + 1 || lead == runners + 2)) yes = false;
  if (rc < 9 + 6 * c.u() && b.Bats == 'L' && throws == 'L' && ibb < c.R(7) + 5 &&
      (nextRec == nullptr || nextRec->Bats != 'L') && g.BattingOrderPosition[side][nextPlace] != 1) {
    yes = false;
  }
  if (g.Strikes == 2 && g.Balls <= 1) yes = false;
  if (!firstEmpty && c.half() && ibb < c.R(10) + 7) yes = false;
  if (lead >= 2 && runners >= 2 && ibb < 20) yes = false;
  if (rc < 8 + 4 * c.u() && rcNext >= 8 + 4 * c.u()) yes = false;
  return yes;
}

}  // namespace

void DecideIntentionalWalk(Program& p) {
  GameState& g = *p.game;
  g.IntentionalWalkOn = false;
  // Within a count, pitch by pitch, the call is most often not made: that one draw
  // comes before the run the call proper is made in.
  if (g.PitchByPitchMode == 1 && (g.Balls != 0 || g.Strikes != 0) && RandomInt(p, 100) <= 75) return;
  const bool walk = p.rng.InRun([&](auto& d) {
    WalkCall<std::remove_reference_t<decltype(d)>> c;
    c.p = &p;
    c.g = &g;
    c.d = &d;
    RebuildBasesOccupied(g);
    if (!(g.Inning >= c.R(2) + 2 && WalkWanted(c))) return false;
    const int lead = g.RunsBySide[g.FieldingSide] - g.RunsBySide[g.BattingSide];
    const int runners = RunnersOnBase(g);
    const bool onFirst = g.Runners.RunnerOnBase(1) > 0;
    if (lead == runners + 1) return false;
    if (g.Inning >= g.RegulationInnings && onFirst && c.R(10) <= 9) return false;
    if (g.Outs == 2 && lead >= 1) return false;
    if (g.Outs == 1 && lead == runners + 2) return false;
    return lead < 3;
  });
  if (walk) g.IntentionalWalkOn = true;
}

}  // namespace bb
