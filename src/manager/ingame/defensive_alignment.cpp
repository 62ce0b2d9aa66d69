// The fielding side's alignment before a pitch or plate appearance: whether the
// first baseman holds the runner, the outfield drawn in or deep against a double,
// and the infield normal, guarding the lines, in at the corners against a bunt, in
// for the play at the plate, or halfway.
#include <cstdint>
#include <cstdlib>

#include "program/program.h"
#include "engine/driver/between_plays.h"
#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/ports/game_view_port.h"
#include "program/random_draws.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/relief_tools.h"

namespace bb {

namespace {

const PlayerRecord kNobody{};

// The infield alignment while it is being decided; the game's code is written once
// at the end, which spares a code compare and copy at every step.
enum class Infield { Normal, Guard, Corners, In3rd, In, Halfway };

// The infield's codes by alignment, made once: the alignment is decided a couple of
// times a play, and a code copied from the table is two words.
const CallCode& InfieldCode(Infield f) {
  static const CallCode kCodes[] = {"NORMAL", "GUARD", "CORNERS", "IN-3RD", "IN", "HALFWAY"};
  static_assert(static_cast<int>(Infield::Normal) == 0 && static_cast<int>(Infield::Guard) == 1 &&
                static_cast<int>(Infield::Corners) == 2 && static_cast<int>(Infield::In3rd) == 3 &&
                static_cast<int>(Infield::In) == 4 && static_cast<int>(Infield::Halfway) == 5);
  return kCodes[static_cast<int>(f)];
}

// The alignment being decided: how the runner on first is held, and the infield.
struct Alignment {
  RunnerHold hold = RunnerHold::Holding;
  Infield infield = Infield::Normal;
};

// The situation and the batter the decision reads.
struct AlignmentInputs {
  GameState* g = nullptr;
  const PlayerRecord* batter = &kNobody;
  int position = 0;  // the batter's place position (1 pitcher, 11 pinch hitter unplaced)
  int place = 1;
  int lead = 0;      // the fielding side's
  int margin = 0;
  int reg = 9;
  int inning = 1;
  bool first = false, second = false, third = false;
  bool empty() const { return !first && !second && !third; }
  bool loaded() const { return first && second && third; }
  bool count00() const { return g->Balls == 0 && g->Strikes == 0; }
  int sac() const { return batter->BuntSacRating - 100; }
  int hitBunt() const { return batter->BuntHitRating - 100; }
  double avg() const {
    return static_cast<double>(batter->CombinedBattingLine.BaseHits) / (batter->CombinedBattingLine.AtBats + 1);
  }
};

bool ComputerAligns(const GameState& g) {
  const Flag& kind = g.SideManagerKind[g.FieldingSide];
  if (!(kind == "H")) return true;
  return g.driver.options.ComputerManagesDefenses != 0 && g.InternetLocalSide == 0;
}

// The last play was a pitch that left the batter up: a ball, a strike or a foul,
// each short enough to be told by the code's first word.
const std::uint64_t kBallWord = ResultCode("BALL").FirstWord(), kStrikeWord = ResultCode("STRIKE").FirstWord(),
                    kFoulWord = ResultCode("FOUL").FirstWord();

bool PitchLeftBatterUp(const ResultCode& last) {
  const std::uint64_t w = last.FirstWord();
  return w == kBallWord || w == kStrikeWord || w == kFoulWord;
}

// Within a plate appearance the alignment stays, except at two strikes, at a full
// count with two outs, and while a pinch hitter without a position is up.
bool KeepsAlignmentWithinPlateAppearance(const GameState& g, int position) {
  if (!PitchLeftBatterUp(g.driver.LastPlayResult)) return false;
  if (g.Outs == 2 && g.Balls == 3 && g.Strikes == 2) return false;
  return position < 11 && g.Strikes < 2;
}

// A few draws nobody reads, passed over one at a time.
template <typename Draws>
inline void PassOver(Draws& d, int n) {
  for (int i = 0; i < n; ++i) (void)d.Uniform();
}

// The steps below draw from the program's source or from a run over it (see
// RandomSource::InRun).
template <typename Draws>
inline void DecideHold(Program& p, Draws& d, const AlignmentInputs& in, Alignment& out) {
  GameState& g = *in.g;
  out.hold = RunnerHold::Holding;
  if (in.first) {
    // The manager's holding tendency bears only on a runner on first.
    const int t = ManagerTendency(p, g.FieldingSide, 14);
    int n = 3;
    if (t == 0) out.hold = RunnerHold::Behind;
    if (t > 0 && in.count00()) {
      // Each pair of draws below is made whatever the tendency; a pair no tendency
      // of this height can pass (1 or 2 at most for the first, 4 at least for the
      // second) is read by nobody, and the stream is moved past it.
      constexpr int kPair = 2;
      if (t <= 2) {
        n = RandomInt(d, 4) + 6;
        const int a = RandomInt(d, 2), b = RandomInt(d, 2);
        if (t <= a && b == 1) n = 10;
      } else {
        PassOver(d, kPair);
      }
      if (t >= RandomInt(d, 3) + 3) n = RandomInt(d, 3);
      if (t >= RandomInt(d, 2) + 4) n = RandomInt(d, 2);
      if (t >= 4) {
        const int c = RandomInt(d, 3), e = RandomInt(d, 2);
        if (t >= c + 3 && e == 1) n = RandomInt(d, 2) - 1;
      } else {
        PassOver(d, kPair);
      }
    }
    const int runner = g.Runners.RunnerOnBase(1);
    if (n >= 1 && SidePlayer(p, g.BattingSide, runner).BaseRunningRating <= RandomInt(d, n)) out.hold = RunnerHold::Behind;
    if (in.second) out.hold = RunnerHold::Behind;
  }
  if (g.InfieldDefense == "CORNERS" || g.InfieldDefense == "IN") out.hold = RunnerHold::Behind;
  if (g.Outs == 2 && g.Balls == 3 && g.Strikes == 2) out.hold = RunnerHold::Behind;
  if (g.Outs == 2 && in.inning >= in.reg && in.lead >= 2) out.hold = RunnerHold::Behind;
}

// The outfield's codes, made once (see InfieldCode).
const CallCode kOutfieldNormal = "NORMAL", kOutfieldIn = "IN", kOutfieldNoDoubles = "NO-DOUBLES";

const CallCode& OutfieldAlignment(const AlignmentInputs& in) {
  const GameState& g = *in.g;
  if (in.lead == 0 && in.third && g.Outs < 2 && g.BattingSide == 2 && in.inning >= in.reg) return kOutfieldIn;
  if (in.inning >= in.reg && in.first && !in.second && !in.third && (in.lead == 0 || in.lead == 1) && g.Outs <= 1)
    return kOutfieldNoDoubles;
  return kOutfieldNormal;
}

template <typename Draws>
inline void GuardTheLines(Program& p, Draws& d, const AlignmentInputs& in, Alignment& out) {
  GameState& g = *in.g;
  // The situation, which most calls fail, is asked before the manager's timing:
  // neither draws, so the order leaves the draws as they were.
  if (!in.first || g.Outs >= 2 || in.position == 1 || in.lead < 1 || !in.count00()) return;
  if (!TendencyTimingHasCome(ManagerTendency(p, g.FieldingSide, 13), in.inning, in.reg)) return;
  double chance = 90;
  if (in.place >= 3 && in.place <= 5) chance = 95;
  if (in.place >= 6) chance = 60;
  if (in.margin > 2) chance = 0;
  if (in.margin == 2) chance /= 2;
  if (g.BattingSide == 2 && in.inning >= in.reg && in.loaded() && in.lead <= 2) chance = 0;
  if (RandomInt(d, 100) <= chance) out.infield = Infield::Guard;
}

void Corners(Alignment& out) {
  out.infield = Infield::Corners;
  out.hold = RunnerHold::Behind;
}

template <typename Draws>
inline void CornersAgainstSacrifice(Draws& d, const AlignmentInputs& in, Alignment& out) {
  GameState& g = *in.g;
  if (in.first || in.second || (in.third && g.Strikes < 2)) {
    const bool pitcherUp = in.position == 1;
    const bool pitcherHitting =
        in.position == 11 && in.batter->PitchingTotals[kRealKind - 1].OutsPitched > 49;
    if (g.Outs == 0 && in.margin < 4 && (pitcherUp || pitcherHitting) && in.sac() >= RandomInt(d, 3)) Corners(out);
    if (g.Outs == 0 && in.margin < 3 && in.inning >= RandomInt(d, 3) + in.reg - 5 && in.sac() >= RandomInt(d, 4) + 6)
      Corners(out);
    if (g.Outs == 1 && (in.first || in.second) && pitcherUp && in.margin < 3 &&
        in.inning >= RandomInt(d, 3) + in.reg - 5) {
      const double u = d.Uniform();
      if (in.avg() < 0.151 + 0.05 * u && in.sac() >= RandomInt(d, 4) + 3) Corners(out);
      if (!in.loaded() && in.avg() < 0.131) out.infield = Infield::Corners;
    }
  }
  // A fast batter who can bunt for a hit, with the bases empty.
  if (in.empty() && in.position != 1 && in.margin < 4) {
    // Its five draws are made whatever he is; below a bunt-for-hit rating of 7 no
    // first draw (1 to 4, plus 6) can pass, so nobody reads them and the stream is
    // moved past them.
    constexpr int kDraws = 5;
    if (in.hitBunt() < 1 + 6) {
      PassOver(d, kDraws);
    } else {
      const int a = RandomInt(d, 4), b = RandomInt(d, 5);
      const double u = d.Uniform();
      const int c = RandomInt(d, 20), e = RandomInt(d, 10);
      if (in.hitBunt() >= a + 6 && in.batter->BaseRunningRating >= b + 5 && in.avg() >= 0.221 + 0.5 * u &&
          in.batter->CombinedBattingLine.HomeRuns < c && e <= 9)
        out.infield = Infield::Corners;
    }
  }
  if (out.infield == Infield::Corners && RandomInt(d, 3) == 1) out.infield = Infield::In3rd;
}

template <typename Draws>
inline void InfieldInWithRunnerOnThird(Program& p, Draws& d, const AlignmentInputs& in, Alignment& out) {
  GameState& g = *in.g;
  if (!in.third || g.Outs >= 2) return;
  const int reg = in.reg, inning = in.inning;
  if (in.lead >= -2 && in.lead <= 1) {
    const int a = RandomInt(d, 100), b = RandomInt(d, 3);
    if (a <= 75 && inning > b + reg - 5) out.infield = Infield::In;
  }
  if (in.first && g.Outs >= 1) out.infield = Infield::Normal;
  const int tendency = ManagerTendency(p, g.FieldingSide, 12);
  // The choices so far stand only from the inning the manager's setting names.
  if (!TendencyTimingHasCome(tendency, inning, reg)) out.infield = Infield::Normal;
  if (inning >= reg - 1 && (in.lead == 0 || in.lead == 1)) {
    out.infield = Infield::In;
    if (in.first && in.batter->BaseRunningRating <= RandomInt(d, 4) && RandomInt(d, 2) == 1) out.infield = Infield::Normal;
  }
  if (tendency == 0) out.infield = Infield::Normal;
  if (inning >= reg - 1 && in.lead == 1) {
    if (g.Outs == 0) out.infield = Infield::In;
    if (g.Outs == 1 && in.first && RandomInt(d, 2) == 1) out.infield = Infield::In;
  }
  if (inning >= reg - 1 && g.BattingSide == 2 && in.lead == 0) out.infield = Infield::In;
  if (in.loaded() && out.infield == Infield::Normal && inning >= RandomInt(d, 2) + reg - 2 && in.margin <= RandomInt(d, 2))
    out.infield = Infield::Halfway;
}

template <typename Draws>
inline void WatchForBunt(Draws& d, const AlignmentInputs& in, Alignment& out) {
  GameState& g = *in.g;
  const bool notIn = !(out.infield == Infield::In);
  if (in.empty() && in.inning <= in.reg - 1 && in.margin < 3 && notIn && g.Strikes < 2) {
    // Both draws are made; below a bunt-for-hit rating of 8 (the least second draw,
    // 1, plus 7) nobody reads them.
    constexpr int kDraws = 2;
    if (in.hitBunt() < 1 + 7) {
      PassOver(d, kDraws);
    } else {
      const int a = RandomInt(d, 3), b = RandomInt(d, 3);
      if (a == 1 && in.hitBunt() >= b + 7) out.infield = Infield::Corners;
    }
  }
  if (in.third && g.Outs < 2 && in.inning >= 3 && in.inning <= in.reg - 3 && in.sac() >= 3 && in.lead <= -4 &&
      g.Strikes < 2 && RandomInt(d, 3) == 1)
    out.infield = Infield::Corners;
  if (in.position == 1 && notIn && g.Outs < 2 && !in.empty() && g.Strikes < 2 && 0.211 + d.Uniform() > in.avg())
    out.infield = Infield::Corners;
  const int a = RandomInt(d, 3);
  const double u = d.Uniform();
  if (a == 1 && !(out.infield == Infield::In) && in.batter->CombinedBattingLine.HomeRuns < 10 &&
      in.batter->CombinedBattingLine.Doubles < 20 && 0.211 + 0.04 * u > in.avg() && g.Outs == 0 && !in.empty() &&
      g.Strikes < 2 && in.margin <= 1) {
    const int b = RandomInt(d, 3), c = RandomInt(d, 3);
    if (in.sac() >= b + 7 && c == 1) out.infield = Infield::Corners;
  }
}

void Vetoes(const AlignmentInputs& in, Alignment& out) {
  GameState& g = *in.g;
  const bool corners = out.infield == Infield::Corners || out.infield == Infield::In3rd;
  if (corners && in.position == 1 && in.loaded()) out.infield = Infield::Normal;
  if (g.Outs == 2) out.infield = Infield::Normal;
  if (out.infield == Infield::Corners || out.infield == Infield::In3rd) {
    if ((in.margin > 2 && in.inning > 5) || in.margin > 4 || g.Strikes == 2 ||
        (g.Outs >= 1 && !in.first && in.batter->BaseRunningRating < 7))
      out.infield = Infield::Normal;
  }
  if (out.infield == Infield::In || out.infield == Infield::Corners) out.hold = RunnerHold::Behind;
}

}  // namespace

void SetDefensiveAlignment(Program& p) {
  GameState& g = *p.game;
  if (!ComputerAligns(g)) return;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  AlignmentInputs in;
  in.g = &g;
  in.place = g.CurrentBattingPlace[bs] >= 1 && g.CurrentBattingPlace[bs] <= 10 ? g.CurrentBattingPlace[bs] : 1;
  in.position = g.BattingOrderPosition[bs][in.place];
  if (KeepsAlignmentWithinPlateAppearance(g, in.position)) return;
  const int batter = g.BattingOrder[bs][in.place];
  if (batter > 0) in.batter = &SidePlayer(p, bs, batter);
  in.lead = g.RunsBySide[fs] - g.RunsBySide[bs];
  in.margin = std::abs(in.lead);
  in.reg = g.RegulationInnings;
  in.inning = g.Inning;
  in.first = g.Runners.RunnerOnBase(1) > 0;
  in.second = g.Runners.RunnerOnBase(2) > 0;
  in.third = g.Runners.RunnerOnBase(3) > 0;

  Alignment out;
  // Nothing else draws while the alignment is decided: its dozen or so draws are
  // made in one run over the stream.
  p.rng.InRun([&](auto& d) {
    DecideHold(p, d, in, out);
    g.OutfieldDefense = OutfieldAlignment(in);
    g.BatterIndex = batter;
    GuardTheLines(p, d, in, out);
    CornersAgainstSacrifice(d, in, out);
    InfieldInWithRunnerOnThird(p, d, in, out);
    WatchForBunt(d, in, out);
  });
  Vetoes(in, out);
  g.HoldRunnerState = out.hold;
  g.InfieldDefense = InfieldCode(out.infield);
  if (g.QuickPlayMode != 1) p.View().ShowAlignment(HoldLetter(out.hold), g.InfieldDefense.View(), g.OutfieldDefense.View());
}

}  // namespace bb
