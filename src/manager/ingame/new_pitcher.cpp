// Choosing the pitcher who comes in: the manager's bullpen chart first, else the
// best relief score for the role wanted, else a plain relief-experience pass; and
// never a pitch from an empty mound while anybody on the team can throw one.
#include <array>

#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/team_lookups.h"
#include "manager/ingame/relief.h"
#include "manager/ingame/relief_tools.h"
#include "manager/ingame/unread_draws.h"
#include "manager/lineups/lineup_tools.h"
#include "records/manager_record.h"

namespace bb {

using namespace relief;

namespace {

// The roster places that hold one of the side's nine batting places, marked once
// for a choice (the lineup does not change while it is made) instead of a walk over
// the order for every pitcher it looks at.
class BattingPlaces {
 public:
  BattingPlaces(const GameState& g, int side) {
    for (int place = 1; place <= 9; ++place) {
      const int who = g.BattingOrder[side][place];
      if (who >= 1 && who <= kRosterPlaces) bats_[static_cast<std::size_t>(who)] = true;
    }
  }
  bool Holds(int r) const { return r >= 1 && r <= kRosterPlaces && bats_[static_cast<std::size_t>(r)]; }

 private:
  std::array<bool, kRosterPlaces + 1> bats_{};
};

// Has thrown, pitched or played in this game, or may not be used in it (`rec` is
// his record).
bool UsedToday(Program& p, int side, int r, const PlayerRecord& rec) {
  const GameState& g = *p.game;
  return g.GamePitchCount[side][r] > 0 || Today(rec).GamesPitched != 0 || lineup::GameGamesPlayed(rec) != 0 ||
         Today(rec).BattersFaced != 0 || p.working->PlayerUnavailable[side][r] == 1 || g.LineupSpotCode[side][r] > 0;
}
bool UsedToday(Program& p, int side, int r) { return UsedToday(p, side, r, SidePlayer(p, side, r)); }

// Who may come in: the side's team, a batting place of the lineup `batting` and
// this game's use are asked of roster place r.
struct Eligibility {
  Program& p;
  int side;
  int team;
  BattingPlaces batting;
  bool operator()(int r) const {
    const PlayerRecord& rec = SidePlayer(p, side, r);
    return rec.PlayerTeamNumber == team && !UsedToday(p, side, r, rec) && !batting.Holds(r);
  }
};

// The human-subs-only preference keeps a computer side facing a human from changing
// pitchers of its own in a game shown play by play.
bool HumanSubsOnlyBlocks(Program& p, int side) {
  const GameState& g = *p.game;
  if (g.QuickPlayMode == 1 || !g.driver.options.HumanSubsOnly || g.ZoomMode != 0) return false;
  const int opp = Other(side);
  const PlayDriverState& d = g.driver;
  if (g.SideManagerKind[side] == "C" && g.SideManagerKind[opp] == "H") return true;
  if (side == g.BattingSide && d.BattingManagerKind == "C" && g.SideManagerKind[g.FieldingSide] == "H") return true;
  if (side == g.FieldingSide && d.FieldingManagerKind == "C" && g.SideManagerKind[g.BattingSide] == "H") return true;
  return false;
}

int ChartChoice(const Eligibility& eligible, int state, int group) {
  Program& p = eligible.p;
  const int side = eligible.side;
  const ManagerRecord& m = lineup::TeamManager(p, side);
  for (int c = 1; c <= 3; ++c) {
    int r = m.ReliefChoiceGrid[ReliefChoiceIndex(group, state, c)];
    if (r <= 0 || r > kRosterPlaces || !eligible(r)) continue;
    const PlayerRecord& rec = SidePlayer(p, side, r);
    if (Epc(p, side, r) > 9 && !ShortRest(p, side, r) && !rec.DontPitchInRelief) return r;
  }
  return 0;
}

int BestScored(const Eligibility& eligible, const ReliefScoreInput& in) {
  Program& p = eligible.p;
  const int side = eligible.side;
  int best = 0;
  double bestScore = 0;
  // Only the places of the side's own team (the team Eligibility compares) can hold
  // an eligible pitcher.
  const SideTeamPlaces& places = TeamPlacesOfSide(p, side);
  // A man whose score is certainly 0 (the bench's position players, mostly) is passed
  // by his draws, skipped with those of the next such men before the next score.
  std::uint64_t unread = 0;
  for (int i = 0; i < places.Count; ++i) {
    const int r = places.Place[static_cast<std::size_t>(i)];
    if (!eligible(r) || SidePlayer(p, side, r).ActiveFlag == 1) continue;
    if (const int nil = NilReliefScoreDraws(p, in, r); nil >= 0) {
      unread += static_cast<std::uint64_t>(nil);
      continue;
    }
    if (unread > 0) SkipUnreadDraws(p, unread);
    unread = 0;
    double score = ReliefScore(p, in, r);
    if (score > bestScore) {
      bestScore = score;
      best = r;
    }
  }
  if (unread > 0) SkipUnreadDraws(p, unread);
  return best;
}

// The last resort for an empty mound: any unused pitcher of the team, else any
// unused player.
int AnybodyToPitch(const Eligibility& eligible) {
  Program& p = eligible.p;
  const int side = eligible.side;
  int fallback = 0;
  const SideTeamPlaces& places = TeamPlacesOfSide(p, side);
  for (int i = 0; i < places.Count; ++i) {
    const int r = places.Place[static_cast<std::size_t>(i)];
    if (!eligible(r)) continue;
    if (Real(SidePlayer(p, side, r)).GamesPitched > 0) return r;
    if (fallback == 0) fallback = r;
  }
  return fallback;
}

// With nobody left on the bench, a fielder moves to the mound; the lineup builder
// fills the position he leaves.
bool FielderToMound(Program& p, int side) {
  GameState& g = *p.game;
  for (int pos = 9; pos >= 2; --pos) {
    int who = g.PlayerAtPosition[side][pos];
    if (who <= 0) continue;
    g.PlayerAtPosition[side][pos] = 0;
    for (int place = 1; place <= 9; ++place) {
      if (g.BattingOrder[side][place] == who) {
        g.BattingOrderPosition[side][place] = 1;
        g.PitcherBattingSlot[side] = place;
      }
    }
    return BringInReliever(p, side, who);
  }
  return false;
}

}  // namespace

int PickNewPitcher(Program& p, int side, const KeptRanking* kept) {
  GameState& g = *p.game;
  if (side < 1 || side > 2 || p.session.InternetClientFlag == "Y") return 0;
  const int onMound = g.PlayerAtPosition[side][1];
  // An empty mound is filled whatever the preference says: nobody pitches from it.
  if (onMound > 0 && HumanSubsOnlyBlocks(p, side)) return 0;
  const int team = SideTeamNumber(p, side);
  p.working->CurrentTeam = team;
  // A pitcher faces at least one batter.
  if (onMound > 0 && PitcherBattersFacedToday(p, side, onMound) == 0) return 0;
  ReliefSituation& s = g.manager.Relief;
  RankRelieversAgain(p, side, kept);
  // The relief score reads the best setup man for a setup call and the best closer
  // for a closer call; a long or mop-up call leaves them unscored.
  if (s.RoleWanted == ReliefRole::Setup || s.RoleWanted == ReliefRole::Closer) ScoredRelief(p, kept);
  int batter = CurrentBatter(g, Other(side));
  s.HandSplit = batter > 0 && SidePlayer(p, Other(side), batter).Bats == 'L' ? 1 : 2;
  ReliefScoreInput in;
  in.side = side;
  in.scoreState = ReliefScoreState(g.RunsBySide[side] - g.RunsBySide[Other(side)]);
  in.inningGroup = ReliefInningGroup(g.Inning);
  in.manager = &lineup::TeamManager(p, side);
  in.teamGames = lineup::TeamGamesPlayed(p, side);
  in.activeStarters = -1;  // counted by the first score that reads it
  const Eligibility eligible{p, side, team, BattingPlaces(g, side)};
  int chosen = ChartChoice(eligible, in.scoreState, in.inningGroup);
  if (chosen == 0) chosen = BestScored(eligible, in);
  if (chosen == 0) {
    in.fallbackPass = true;
    chosen = BestScored(eligible, in);
  }
  if (chosen == 0 && onMound == 0) chosen = AnybodyToPitch(eligible);
  if (chosen > 0 && UsedToday(p, side, chosen)) chosen = 0;
  return chosen;
}

bool ChooseNewPitcher(Program& p, int side, const KeptRanking* kept) {
  const int onMound = side >= 1 && side <= 2 ? p.game->PlayerAtPosition[side][1] : 0;
  int chosen = PickNewPitcher(p, side, kept);
  if (chosen > 0) return BringInReliever(p, side, chosen);
  // Never a pitch from an empty mound.
  return onMound == 0 && side >= 1 && side <= 2 && p.session.InternetClientFlag != "Y" && FielderToMound(p, side);
}

}  // namespace bb
