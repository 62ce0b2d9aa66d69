// A computer-managed defence in good order: better gloves from the bench for weak
// or tiring fielders when a half-inning starts with a lead to protect, and a batting
// order kept in step with the fielders after every change (a designated hitter who
// takes a position, a fielder missing from the order, an open position).
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/driver/lineup_announcements.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/substitution/substitution.h"
#include "manager/computer_lineups.h"
#include "manager/ingame/relief_tools.h"
#include "manager/lineups/lineup_tools.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/ports/presentation_port.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

using lineup::RealGames;

const FieldingLine& GameFielding(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))];
}
const FieldingLine& RealFielding(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
}

// His rating at the position for this game (0: he may not play it, or nobody is there).
int Rating(Program& p, int side, int pos, int r) {
  if (r <= 0 || r > kRosterSize) return 0;
  return p.working->PositionRange[side][r][static_cast<std::size_t>(pos)];
}

// He has batted or handled a ball at the position in this game.
bool AppearedToday(const PlayerRecord& r, int pos) {
  const StatLine l = CombinedLine(r.SplitBattingLines, kGameKind);
  const FieldingLine& f = GameFielding(r, pos);
  return l.AtBats + l.BasesOnBalls + l.HitByPitch + l.SacrificeHits + l.SacrificeFlies + f.Putouts + f.Assists +
             f.FieldingErrors >
         0;
}

bool HoldsPlaceOrPosition(const GameState& g, int side, int k) {
  return lineup::PlaceHeld(g, side, k, 9) > 0 || lineup::PositionHeld(g, side, k, 9) > 0;
}

// The fielder at `pos` stays where he is.
bool KeepsPosition(Program& p, int side, int pos, int cur) {
  const PlayerRecord& r = SidePlayer(p, side, cur);
  if (r.DontPullForLateInningDefense) return true;
  if (!r.PullForLateInningDefense) {
    const int rating = Rating(p, side, pos, cur);
    if (RealGames(r, pos) > RandomInt(p, 40) + 120 && rating >= RandomInt(p, 2) + 5) return true;
    if (r.CombinedBattingLine.AtBats > RandomInt(p, 200) + 400 && rating >= RandomInt(p, 2) + 5) return true;
  }
  return !AppearedToday(r, pos);
}

// The bench places a glove may come from, by what the places hold alone: not in
// the lineup or unavailable, a player of the side's team who has not played or
// pitched today and may be used late. Nothing of that draws or changes while the
// positions are gone through, until a fielder enters, so it is told once for them.
struct OpenBench {
  std::array<bool, kRosterSize + 1> open{};

  OpenBench(Program& p, int side) {
    const GameState& g = *p.game;
    const int team = SideTeamNumber(p, side);
    for (int k = 1; k <= kRosterSize; ++k) {
      const PlayerRecord& c = SidePlayer(p, side, k);
      if (g.LineupSpotCode[side][k] > 0 || p.working->PlayerUnavailable[side][k] == 1) continue;
      if (c.PlayerRecordNumber <= 0 || c.PlayerTeamNumber != team) continue;
      const PitchingTotalsLine& today = relief::Today(c);
      if (g.GamePitchCount[side][k] > 0 || today.GamesPitched > 0 || today.BattersFaced > 0 ||
          lineup::GameGamesPlayed(c) > 0)
        continue;
      if (c.DontUseAsLateInningDefense) continue;
      open[static_cast<std::size_t>(k)] = true;
    }
  }
};

bool PassedOver(Program& p, const OpenBench& bench, int side, int pos, int cur, int k) {
  const GameState& g = *p.game;
  if (!bench.open[static_cast<std::size_t>(k)]) return true;
  const PlayerRecord& c = SidePlayer(p, side, k);
  if (!c.UseAsLateInningDefense && RandomInt(p, 10) == 1) return true;
  const int rating = Rating(p, side, pos, k);
  if (rating == 0 || HoldsPlaceOrPosition(g, side, k)) return true;
  return !c.UseAsLateInningDefense && rating <= RandomInt(p, 2) + Rating(p, side, pos, cur) + 1;
}

// The best glove on the bench for `pos` (0 when none scores).
int BestGlove(Program& p, const OpenBench& bench, int side, int pos, int cur) {
  const int curRating = Rating(p, side, pos, cur);
  int best = 0, bestScore = 0;
  for (int k = 1; k <= kRosterSize; ++k) {
    if (PassedOver(p, bench, side, pos, cur, k)) continue;
    const PlayerRecord& c = SidePlayer(p, side, k);
    if (curRating >= lineup::Range(c, pos)) continue;
    if (curRating <= 6) {
      const FieldingLine& f = RealFielding(c, pos);
      const int chances = f.Putouts + f.Assists + f.FieldingErrors;
      const double pct = chances > 0 ? static_cast<double>(f.Putouts + f.Assists) / chances : 0.0;
      if (pct < 0.901 && (pos < 7 || !lineup::OutfieldRule(p))) continue;
    }
    int score = Rating(p, side, pos, k);
    if (RealGames(c, pos) < RandomInt(p, 5) + 1) score = RandomInt(p, 2);
    if (c.UseAsLateInningDefense) score += 10 + RandomInt(p, 4);
    if (score > bestScore) {
      best = k;
      bestScore = score;
    }
  }
  return best;
}

bool ConsentToGlove(Program& p, int side, int k, int pos) {
  const GameState& g = *p.game;
  if (!(g.ZoomMode == 0) || g.QuickPlayMode == 1 || g.InternetLocalSide != 0) return true;
  if (!(g.SideManagerKind[g.BattingSide] == "H" && g.SideManagerKind[side] == "C")) return true;
  const PlayerRecord& c = SidePlayer(p, side, k);
  return p.Manager().AllowComputerChange(
      p, side, ComputerChange::DefensiveSub, "Allow " + TrimRight(c.FirstName) + " " + TrimRight(c.LastName) + " to play " + PositionAbbreviation(pos) + "?");
}

// The mark of a designated hitter who takes a position: the position added once.
PositionMark MarkWithPosition(const PositionMark& mark, int pos) {
  const std::string abbr = PositionAbbreviation(pos);
  std::string s = mark.Text();
  if (s.empty()) return PositionMark(abbr.c_str());
  if (s.size() >= abbr.size() && s.compare(s.size() - abbr.size(), abbr.size(), abbr) == 0) return mark;
  s += "-" + abbr;
  return PositionMark(s.c_str());
}

bool InBattingOrder(const GameState& g, int side, int r) { return lineup::PlaceHeld(g, side, r, 9) > 0; }

// Two places marked as designated hitter: a fielder left out of the order gives way
// to the better glove of the two.
// Batting places 1..9 listed at designated hitter.
int DesignatedHittersListed(const GameState& g, int side) {
  int marked = 0;
  for (int place = 1; place <= 9; ++place) marked += g.BattingOrderPosition[side][place] == 10 ? 1 : 0;
  return marked;
}

void DesignatedHitterMoves(Program& p, int side) {
  GameState& g = *p.game;
  if (DesignatedHittersListed(g, side) < 2) return;
  for (int pos = 2; pos <= 9; ++pos) {
    const int f = g.PlayerAtPosition[side][pos];
    if (f <= 0 || InBattingOrder(g, side, f)) continue;
    int d = 0;
    for (int place = 1; place <= 9; ++place) {
      const int who = g.BattingOrder[side][place];
      if (g.BattingOrderPosition[side][place] == 10 && who > 0 && g.GamePitchCount[side][who] == 0) d = place;
    }
    if (d == 0) continue;
    const int dh = g.BattingOrder[side][d];
    g.driver.InningLabel = OrdinalName(g.Inning);
    if (lineup::Range(SidePlayer(p, side, f), pos) < lineup::Range(SidePlayer(p, side, dh), pos)) {
      g.SubstitutionMark[side][dh] = MarkWithPosition(g.SubstitutionMark[side][dh], pos);
      g.BattingOrderPosition[side][d] = pos;
      g.PlayerAtPosition[side][pos] = dh;
      if (g.PlayerAtPosition[side][10] == dh) g.PlayerAtPosition[side][10] = 0;
      NotePositionMove(p, side, dh, pos);
    } else {
      PlayerRecord& out = SidePlayer(p, side, dh);
      g.LineupSpotCode[side][dh] = 0;
      out.BattingExtrasByKind[kGameKind - 1].GamesPlayed = 0;
      out.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))].GamesAtPosition = 0;
      g.LineupSpotCode[side][f] = g.BattingSlotPlayerCount[side][d] + d * 20;
      g.SubstitutionMark[side][f] = PositionMark(PositionAbbreviation(pos).c_str());
      NotePositionMove(p, side, f, pos);
      g.BattingOrder[side][d] = f;
      g.BattingOrderPosition[side][d] = pos;
      if (g.PlayerAtPosition[side][10] == dh) g.PlayerAtPosition[side][10] = 0;
    }
  }
}

}  // namespace

void MakeDefensiveReplacement(Program& p, int side) {
  GameState& g = *p.game;
  if (side < 1 || side > 2) return;
  if (g.Outs != 0 || RunnersOnBase(g) != 0 || g.Balls + g.Strikes != 0) return;
  if (g.InningRuns[g.BattingSide][InningRow(g.Inning)] != 0) return;
  const SubstituteCounts subs = RateAvailableSubstitutes(p, side);
  OpenBench open(p, side);
  for (int pos = 2; pos <= 9; ++pos) {
    const int cur = g.PlayerAtPosition[side][pos];
    const int bench = subs.AvailableSubsByPosition[static_cast<std::size_t>(pos)];
    if (cur > 0 && (bench < 1 || (bench < 2 && g.Inning <= g.RegulationInnings - 2))) continue;
    if (cur > 0 && KeepsPosition(p, side, pos, cur)) continue;
    const int best = BestGlove(p, open, side, pos, cur);
    if (best <= 0 || Rating(p, side, pos, cur) >= Rating(p, side, pos, best)) continue;
    // A person who says no stops the changes still to come as well.
    if (!ConsentToGlove(p, side, best, pos)) return;
    EnterFielder(p, side, pos, best);
    // The fielder who entered (and whatever his entry marked) is told afresh.
    open = OpenBench(p, side);
  }
  if (g.QuickPlayMode != 1) p.Presenter().DisplayFieldingLineupLabels(p);
}

namespace {


// The first batting place 1..9 of each roster place of the side (0 for none), so
// that the checks before every pitch find a fielder's place in one look-up.
struct BattingPlaces {
  std::array<std::uint8_t, kRosterSize + 1> first{};

  BattingPlaces(const GameState& g, int side) {
    for (int place = 9; place >= 1; --place) {
      const int who = g.BattingOrder[side][place];
      if (who >= 0 && who <= kRosterSize) first[static_cast<std::size_t>(who)] = static_cast<std::uint8_t>(place);
    }
  }
  // PlaceHeld(g, side, r, 9) for a player r > 0.
  int Of(const GameState& g, int side, int r) const {
    return r <= kRosterSize ? first[static_cast<std::size_t>(r)] : lineup::PlaceHeld(g, side, r, 9);
  }
};

// The defensive checks proper, for a side whose lineup is not known to be settled
// (kept apart so that the look that most often ends the checks stays short).
void CheckDefence(Program& p, int side) {
  GameState& g = *p.game;
  ManagerScratch::SettledDefence& kept = g.manager.Settled;
  DesignatedHitterMoves(p, side);
  BattingPlaces places(g, side);
  // Most often every position is held by a batter already listed at it, and the
  // passes below would change nothing.
  bool settled = true;
  for (int pos = 2; pos <= 9 && settled; ++pos) {
    const int f = g.PlayerAtPosition[side][pos];
    const int place = f > 0 ? places.Of(g, side, f) : 0;
    settled = place > 0 && g.BattingOrderPosition[side][place] == pos;
  }
  if (settled) {
    if (DesignatedHittersListed(g, side) < 2) {
      kept.Side = side;
      kept.Order = g.BattingOrder[side];
      kept.OrderPositions = g.BattingOrderPosition[side];
      kept.Fielders = g.PlayerAtPosition[side];
    }
    return;
  }
  for (int pos = 2; pos <= 9; ++pos) {
    const int f = g.PlayerAtPosition[side][pos];
    if (f <= 0 || places.Of(g, side, f) > 0) continue;
    int into = 0;
    for (int place = 1; place <= 9 && into == 0; ++place) {
      if (g.BattingOrderPosition[side][place] == pos && g.BattingOrder[side][place] == 0) into = place;
    }
    for (int place = 1; place <= 9 && into == 0; ++place) {
      if (g.BattingOrder[side][place] == 0) into = place;
    }
    if (into > 0) {
      // He batted nowhere and the place was empty, so it is his first.
      g.BattingOrder[side][into] = f;
      if (f <= kRosterSize) places.first[static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(into);
    }
  }
  for (int pos = 2; pos <= 9; ++pos) {
    if (g.PlayerAtPosition[side][pos] != 0) continue;
    for (int place = 1; place <= 9; ++place) {
      const int who = g.BattingOrder[side][place];
      if (g.BattingOrderPosition[side][place] == pos && who > 0 && lineup::PositionHeld(g, side, who, 9) == 0) {
        g.PlayerAtPosition[side][pos] = who;
      }
    }
  }
  for (int pos = 2; pos <= 9; ++pos) {
    const int at = g.PlayerAtPosition[side][pos];
    if (at <= 0) continue;
    const int place = places.Of(g, side, at);
    if (place > 0) g.BattingOrderPosition[side][place] = pos;
  }
}

}  // namespace

void AnnounceDefensiveMoves(Program& p) {
  GameState& g = *p.game;
  const int side = g.FieldingSide;
  if (side < 1 || side > 2) return;
  // With fewer than two designated hitters listed and every position held by a
  // batter listed at it, nothing below changes anything; that depends only on the
  // side's batting order, its positions and its fielders, so when all three read as
  // they did the last time it held, it holds again.
  const ManagerScratch::SettledDefence& kept = g.manager.Settled;
  if (kept.Side == side && kept.Order == g.BattingOrder[side] && kept.OrderPositions == g.BattingOrderPosition[side] &&
      kept.Fielders == g.PlayerAtPosition[side]) {
    return;
  }
  CheckDefence(p, side);
}

}  // namespace bb
