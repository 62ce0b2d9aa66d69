/*
 * Turns the finished game's own lines of one team into season or playoff figures in memory, and
 * settles what only the final result can tell. ViewOf fixes side, winner and opponent from
 * TeamSlot, and the passes then walk that side's players with the same view. CreditGameEnd runs
 * the player pass first, next the fielding totals, then the team pass, because the later steps
 * read marks the earlier ones leave in the game-kind lines. The sums are plain additions with no
 * check that a game was already credited, so the passes must run once for a side and game.
 */
#include "game/posting/season_bookkeeping.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "engine/session/game_state.h"
#include "game/cards/runs_saved.h"
#include "game/posting/post_game_injury.h"
#include "game/posting/posting_common.h"
#include "game/saved_game_names.h"
#include "platform/bytes/byte_or.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"

namespace bb {
namespace {

// The facts the passes share about the slot's side, worked out once so that they agree. Sides are
// 1 and 2, so 3 - side is the other one. It is a snapshot: a later change of TeamSlot does not
// reach it.
struct SlotView {
  int side = 1;
  int team = 0;
  int winner = 2;
  bool won = false;
  bool playoff = false;
  int opponentTeam = 0;
  // -1 stands for an opponent without an element; AddVs then skips the count.
  int opponentSlot = -1;  // per-opponent table element
};

SlotView ViewOf(Program& p) {
  SlotView v;
  // The clamp keeps the index into the per-side tables at 1 or 2 whatever the slot holds, and
  // keeps 3 - side valid as well.
  v.side = std::clamp(p.working->TeamSlot, 1, 2);
  v.team = SlotTeam(p, v.side);
  v.winner = WinningSide(p);
  v.won = v.side == v.winner;
  v.playoff = PlayoffPosting(p);
  v.opponentTeam = SlotTeam(p, 3 - v.side);
  v.opponentSlot = VsTeamSlot(v.opponentTeam);
  return v;
}

// One sign is enough. The pitch count and lineup spot matter because CreditSpecialGames asks
// before CreditPlayerGames has set its marks of games played and pitched.
bool Played(Program& p, int side, int k, const GameFigures& f) {
  const GameState& g = *p.game;
  return f.ext->GamesPlayed > 0 || f.tot->GamesPitched > 0 || g.GamePitchCount[U(side)][U(k)] > 0 ||
         g.LineupSpotCode[U(side)][U(k)] > 0;
}

template <class F>
void ForTeamPlayers(Program& p, int side, F f) {
  // Places count from 1, so the last one is included. OnSideTeam filters first, so the callback is
  // never handed a place that fails it.
  for (int k = 1; k <= kRosterPlaces; ++k)
    if (OnSideTeam(p, side, k)) f(k, SlotPlayer(p, side, k));
}

// Six buckets for games of 2, 3, 4, 5, 6 and 7 or more. With n = 3 bucket 1 grows; with n = 9 min
// gives 7 and bucket 5 grows; 0 or 1 counts nowhere.
void CountGamesOf(std::array<std::uint8_t, 6>& counts, int n) {
  if (n >= 2) AddSaturating(counts[U(std::min(n, 7) - 2)], 1);
}

// The sign test must come before the index: a slot of -1 turned into an unsigned index would point
// far outside the table.
template <class A>
void AddVs(A& table, int slot, long long n) {
  if (slot >= 0) AddSaturating(table[U(slot)], n);
}

// The loser's pitcher of record: the last pitcher when none was kept.
int LosingPitcherOf(Program& p, int loser) {
  // The fallback is only returned, not stored. CreditDecisions stores it later, so a pass that
  // runs earlier has to ask here instead of reading LosingPitcher.
  GameState& g = *p.game;
  return g.LosingPitcher > 0 ? g.LosingPitcher : PitcherUsed(p, loser, PitchersUsedCount(p, loser));
}

// One signed number holds both kinds of streak: 3 is three wins in a row, -2 two losses. A win
// turns 3 into 4 and -2 into 1; a loss turns 3 into -1 and 0 into -1. The clamp stops a streak at
// the ends of the 16-bit range instead of wrapping.
void StepStreak(std::int16_t& streak, bool won) {
  if (won) streak = streak < 0 ? 1 : ClampToInt16(streak + 1);
  else streak = streak > 0 ? -1 : ClampToInt16(streak - 1);
}

// Called for each player of the side, pitcher or not; the tests on batters faced and on the place
// in the order of pitchers sort them out. Season counts are added to, while the marks in today's
// line are set to 1, so they stay at one per game and can be read by CreditTeamTotals.
void CreditPitchingOfGame(Program& p, const SlotView& v, int k, PlayerRecord& r, PlayerExtraRecord& x,
                          PlayerVsTeamRecord& vs, PlayoffStatsRecord& po, const GameFigures& f) {
  GameState& g = *p.game;
  PitchingTotalsLine& today = r.PitchingTotals[kGameKind - 1];
  PitchingTotalsLine& replay = r.PitchingTotals[kReplayKind - 1];
  const int outs = f.Outs(), er = f.tot->EarnedRuns;
  const int count = PitchersUsedCount(p, v.side);
  // With one pitcher used both lookups give the same place, and that equality is what marks a
  // complete game below.
  const int starter = PitcherUsed(p, v.side, 1), finisher = PitcherUsed(p, v.side, count);
  // 18 outs are six innings. 18 outs with 3 earned runs count; 17 outs, or 4 earned runs, do not.
  if (!v.playoff && outs > 17 && er < 4) AddSaturating(r.QualityStarts[1], 1);
  // The season branch sets today's mark itself, while the playoff branch counts a game only if the
  // mark already stands at 1.
  if (!v.playoff && (f.tot->BattersFaced > 0 || today.GamesPitched > 0)) {
    AddSaturating(replay.GamesPitched, 1);
    today.GamesPitched = 1;
    AddVs(vs.VsTeamGamesPitched, v.opponentSlot, 1);
    AddVs(vs.VsTeamOutsPitched, v.opponentSlot, outs);
  } else if (v.playoff && today.GamesPitched == 1) {
    AddSaturating(po.PlayoffPitchingTotals.GamesPitched, 1);
  }
  const bool starterFaced = k == starter && (f.tot->BattersFaced > 0 || (v.playoff && po.PlayoffPitchingTotals.BattersFaced > 0));
  if (starterFaced) {
    if (v.playoff) {
      AddSaturating(po.PlayoffPitchingTotals.GamesStarted, 1);
    } else {
      AddSaturating(replay.GamesStarted, 1);
      AddVs(vs.VsTeamGamesStarted, v.opponentSlot, 1);
    }
    today.GamesStarted = 1;
  }
  // A pitcher who worked alone is left out here: he gets a complete game instead of a game
  // finished.
  if (count > 1 && k == finisher) AddSaturating(replay.GamesFinished, 1);
  if (k == starter && k == finisher) {
    PitchingTotalsLine& line = v.playoff ? po.PlayoffPitchingTotals : replay;
    AddSaturating(line.CompleteGames, 1);
    today.CompleteGames = 1;
    // The test is on all the runs of the other side, so one unearned run is enough to spoil the
    // shutout.
    if (g.RunsBySide[U(3 - v.side)] == 0) {
      AddSaturating(line.Shutouts, 1);
      today.Shutouts = 1;
    }
  }
  // Only a lone pitcher can earn these, so a no-hitter shared by two men is credited to neither. A
  // perfect game counts as a no-hitter too, and needs no walk, no hit batter and no error by his
  // whole side.
  if (!v.playoff && count == 1 && k == starter) {
    const int hits = g.HitsBySide[U(3 - v.side)];
    if (hits == 0) {
      AddSaturating(x.NoHitters, 1);
      if (f.pit.BasesOnBalls == 0 && f.pit.HitByPitch == 0 && g.ErrorsBySide[U(v.side)] == 0) AddSaturating(x.PerfectGames, 1);
    } else if (hits == 1) {
      AddSaturating(x.OneHitters, 1);
    }
  }
}

void CreditBattingAndFielding(Program& p, const SlotView& v, int k, PlayerRecord& r, PlayerExtraRecord& x,
                              PlayerVsTeamRecord& vs, PlayoffStatsRecord& po, const GameFigures& f) {
  GameState& g = *p.game;
  // A lineup spot alone makes a game played, so a man who came in and never batted still gets one.
  if (g.LineupSpotCode[U(v.side)][U(k)] > 0) {
    r.BattingExtrasByKind[kGameKind - 1].GamesPlayed = 1;
    if (v.playoff) {
      AddSaturating(po.PlayoffBattingExtras.GamesPlayed, 1);
    } else {
      AddSaturating(r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed, 1);
      AddVs(vs.VsTeamGames, v.opponentSlot, 1);
    }
  }
  // Games are counted per position: a man who moved from 4 to 6 during the game adds one at each.
  for (int pos = 1; pos <= 9; ++pos) {
    if (f.field[U(pos)]->GamesAtPosition == 0) continue;
    if (v.playoff) AddSaturating(po.PlayoffFieldingLines[U(pos - 1)].GamesAtPosition, 1);
    else AddSaturating(r.FieldingByPosition[U(FieldingIndex(kReplayKind, pos))].GamesAtPosition, 1);
  }
  if (v.playoff) {
    // Element 1 is this game's mark and element 0 the running count. A playoff count above 50
    // starts over: 51 is set to 0 and then becomes 1.
    if (po.PlayoffDhGames[1] == 1) {
      if (po.PlayoffDhGames[0] > 50) po.PlayoffDhGames[0] = 0;
      AddSaturating(po.PlayoffDhGames[0], 1);
    }
  } else if (x.DhGames[1] == 1) {
    AddSaturating(x.DhGames[0], 1);
  }
  const FieldingLine& c = *f.field[2];
  // Position 2 is the catcher. The run of games grows on a putout, assist or error there; a game
  // without one, even a game he sat out, sets it back to 0.
  if (c.Putouts + c.Assists + c.FieldingErrors > 0) AddSaturating(r.ConsecutiveGamesCaught, 1);
  else r.ConsecutiveGamesCaught = 0;
  // A game without an at-bat neither extends nor ends a hitting streak: after a streak of 5, two
  // walks and no at-bat leave 5, while 0 for 1 makes it 0. The longest streak is compared last so
  // that it includes today's hit.
  if (!v.playoff && f.bat.AtBats >= 1) {
    BattingExtraLine& replay = r.BattingExtrasByKind[kReplayKind - 1];
    if (f.bat.BaseHits > 0) AddSaturating(replay.CurrentHitStreak, 1);
    else replay.CurrentHitStreak = 0;
    replay.LongestHitStreak = std::max(replay.LongestHitStreak, replay.CurrentHitStreak);
  }
}

void CreditMonthlyPitching(Program& p, const SlotView& v, int k, PlayerExtraRecord& x, const GameFigures& f) {
  GameState& g = *p.game;
  if (f.tot->GamesPitched == 0) return;
  // MonthIndexOf counts from 1 and the monthly arrays from 0, hence the minus one.
  const std::size_t m = U(MonthIndexOf(g.ScheduleMonth) - 1);
  AddSaturating(x.MonthlyGamesPitched[m], 1);
  AddSaturating(x.MonthlyOutsPitched[m], f.Outs());
  AddSaturating(x.MonthlyEarnedRuns[m], f.tot->EarnedRuns);
  // The pitchers of record are kept as roster places without a side. Without the test of v.won,
  // the man at the same place on the losing team would get the win as well.
  if (v.won && k == g.WinningPitcher) AddSaturating(x.MonthlyWins[m], 1);
  if (v.won && g.SavePitcher > 0 && k == g.SavePitcher) AddSaturating(x.MonthlySaves[m], 1);
  // Asked through LosingPitcherOf because the player pass runs before CreditDecisions stores the
  // loser in the game.
  if (!v.won && k == LosingPitcherOf(p, v.side)) AddSaturating(x.MonthlyLosses[m], 1);
}

void CreditPitchCounts(Program& p, const SlotView& v, int k, PlayerRecord& r, PlayerExtraRecord& x) {
  GameState& g = *p.game;
  // The limit of 250 lets a day's pitches fit the one-byte cells of PitchesOnPreviousDays, whose
  // highest value is 255.
  const int pitches = std::clamp<int>(g.GamePitchCount[U(v.side)][U(k)], 0, 250);
  AddPitchesOnDate(p.working->PitchCountTable[U(v.side)][U(k)], g.ScheduleMonth, g.ScheduleDay, pitches);
  if (!v.playoff) {
    AddSaturating(x.PitchesThrown, pitches);
    // The field after the pitches keeps the balls; the card shows pitches less balls.
    AddSaturating(x.StrikesThrown, g.PitcherBallCount[U(v.side)][U(k)]);
  }
  auto& recent = r.PitchesOnPreviousDays;
  // Both games of a doubleheader belong to one day, so the second adds to cell 1 and shifts
  // nothing: 30 and then 25 pitches give 55, and 200 and then 100 stop at 250.
  if (SecondGameOfDoubleheader(p)) {
    recent[1] = static_cast<std::uint8_t>(std::min(250, recent[1] + pitches));
  } else {
    // The shift runs from the oldest cell down; going upward would copy cell 1 into all the
    // others. It also runs for men who threw nothing, whose 0 then enters as a day of rest.
    for (int d = 4; d >= 2; --d) recent[U(d)] = recent[U(d - 1)];
    recent[1] = static_cast<std::uint8_t>(pitches);
  }
}

}  // namespace

void CreditSpecialGames(Program& p) {
  GameState& g = *p.game;
  const SlotView v = ViewOf(p);
  const int starter = PitcherUsed(p, v.side, 1);
  ForTeamPlayers(p, v.side, [&](int k, PlayerRecord& r) {
    PlayerExtraRecord& x = SlotExtra(p, v.side, k);
    const GameFigures f = FiguresOf(r);
    const bool played = Played(p, v.side, k, f);
    const StatLine& b = f.bat;
    if (!v.playoff && played) {
      CountGamesOf(x.MultiHitGames, b.BaseHits);
      // The six counts after the hits' keep the games of two or more home runs.
      CountGamesOf(x.MultiRbiGames, b.HomeRuns);
      // The last test asks for a single: with one home run, one triple and one double, 3 hits give
      // 3 < 3 and no cycle, while 4 hits give one.
      if (b.HomeRuns >= 1 && b.Triples >= 1 && b.Doubles >= 1 && b.HomeRuns + b.Triples + b.Doubles < b.BaseHits)
        AddSaturating(x.Cycles, 1);
    }
    if (played && g.EjectedFlag[U(v.side)][U(k)] == 1) AddSaturating(x.Ejections, 1);
    // A month from 1 to 12 with a day above 0 is a standing injury; a cleared date is 0 and 0 and
    // counts no missed game.
    if (!played && r.InjuredUntilMonth > 0 && r.InjuredUntilMonth <= 12 && r.InjuredUntilDay > 0)
      AddSaturating(x.GamesMissedInjured, 1);
    AddSaturating(r.ReachedOnInterference, g.Situational.GameReachedOnInterference[U(v.side)][U(k)]);
    AddSaturating(x.CatcherInterferences, g.Situational.GameCatcherInterferences[U(v.side)][U(k)]);
    if (!v.playoff && f.tot->GamesPitched > 0) {
      // Each outing goes into two of the four buckets: 0 or 1 by side, 2 or 3 for starter or
      // reliever. A side 2 starter with 18 outs adds 18 to buckets 1 and 2, so a sum over all four
      // counts each out twice.
      const std::size_t place = U(v.side == 1 ? 0 : 1), role = U(k == starter ? 2 : 3);
      for (std::size_t bucket : {place, role}) {
        AddSaturating(x.SituationOuts[bucket], f.Outs());
        AddSaturating(x.SituationEarnedRuns[bucket], f.tot->EarnedRuns);
      }
    }
  });
}

// Works through the side's players one at a time, finishing all the credits of one before the
// next. The figures are taken once per player and handed to the helpers, which pick the season or
// playoff target from the view.
void CreditPlayerGames(Program& p) {
  GameState& g = *p.game;
  const SlotView v = ViewOf(p);
  const bool multiGameInjuries = p.rules->LeagueRules.MultiGameInjuries == 'Y';
  ForTeamPlayers(p, v.side, [&](int k, PlayerRecord& r) {
    PlayerExtraRecord& x = SlotExtra(p, v.side, k);
    PlayerVsTeamRecord& vs = p.working->PlayerRecord3Table[U(v.side)][U(k)];
    PlayoffStatsRecord& po = p.working->PlayerPlayoffTable[U(v.side)][U(k)];
    const GameFigures f = FiguresOf(r);
    // Without multi-game injuries, a man who was in this game's lineup has his date wiped; men who
    // stayed out of it keep theirs.
    if (!multiGameInjuries && g.LineupSpotCode[U(v.side)][U(k)] > 0) r.InjuredUntilMonth = r.InjuredUntilDay = 0;
    // The game's outs stand beside its runs of support, as a rebuilt game's do.
    x.RunSupportOuts[1] = ClampToInt16(f.Outs());
    // Element 0 is the running sum and element 1 this game's share, for outs and runs alike.
    AddSaturating(x.RunSupportOuts[0], f.Outs());
    AddSaturating(x.RunSupportRuns[0], x.RunSupportRuns[1]);
    KeepRestDays(p, v.side, k, f);
    RollDailyForm(p, v.side, k);
    if (v.won && k == g.GameMvpIndex) AddSaturating(r.GameMvpAwards, 1);
    if (g.GameWinningRbiSide == v.side && g.GameWinningRbiBatter == k) {
      // Tested before CreditBattingAndFielding sets today's GamesPlayed, so it sees the mark the
      // game itself left. A batter without one gets no credit, and his place is cleared from the
      // game state too.
      if (f.ext->GamesPlayed == 0) g.GameWinningRbiBatter = 0;
      else if (!v.playoff) AddSaturating(r.GameWinningRbis, 1);
    }
    CreditPitchCounts(p, v, k, r, x);
    CreditPitchingOfGame(p, v, k, r, x, vs, po, f);
    CreditBattingAndFielding(p, v, k, r, x, vs, po, f);
    CreditMonthlyPitching(p, v, k, x, f);
  });
}

namespace {

// A pitcher with a win, save or loss, or without an out, has no hold. It is wiped from the game's
// line and not just skipped, since CreditTeamTotals adds that line's holds afterwards.
void CreditHolds(Program& p, const SlotView& v) {
  GameState& g = *p.game;
  const int loser = 3 - v.winner;
  ForTeamPlayers(p, v.side, [&](int k, PlayerRecord& r) {
    PitchingTotalsLine& today = r.PitchingTotals[kGameKind - 1];
    const bool ofRecord = (v.side == v.winner && (k == g.WinningPitcher || (g.SavePitcher > 0 && k == g.SavePitcher))) ||
                          (v.side == loser && k == LosingPitcherOf(p, loser));
    if (ofRecord || today.OutsPitched == 0) today.Holds = 0;
    if (today.Holds == 0) return;
    if (v.playoff) AddSaturating(p.working->PlayerPlayoffTable[U(v.side)][U(k)].PlayoffPitchingTotals.Holds, 1);
    else AddSaturating(r.PitchingTotals[kReplayKind - 1].Holds, 1);
  });
}

// Whether every byte of `n` objects from `v` is 0, pad bytes included (a nonzero pad
// byte only sends a player the long way).
template <class T>
bool ZeroBytes(const T* v, std::size_t n = 1) {
  // Reading an object as raw bytes has a defined meaning only for trivially copyable types, so any
  // other type fails to compile.
  static_assert(std::is_trivially_copyable_v<T>);
  return OrOfBytes(v, sizeof(T) * n) == 0;
}

// Whether every count of this game the team totals take from a player is 0 (a
// player who did not play): adding his counts then leaves every total as it is.
bool NoTeamCounts(const PlayerRecord& r, const PlayerExtraRecord& x) {
  // This must cover each per-player count CreditTeamTotals adds. A total added there from a field
  // not tested here would be lost for players whose other counts are all 0.
  for (int split = 1; split <= 2; ++split) {
    const std::size_t b = U(StatLineIndex(split, kGameKind));
    if (!ZeroBytes(&r.SplitBattingLines[b]) || !ZeroBytes(&r.SplitPitchingLines[b])) return false;
  }
  // The nine poor-play cells tested, 9 to 17, are those CreditTeamTotals reads as 9 + pos - 1 for
  // positions 1 to 9.
  return ZeroBytes(&r.BattingExtrasByKind[U(kGameKind - 1)]) && ZeroBytes(&r.PitchingTotals[U(kGameKind - 1)]) &&
         ZeroBytes(&r.FieldingByPosition[U(FieldingIndex(kGameKind, 1))], 9) && ZeroBytes(&x.PoorPlays[9], 9) &&
         r.PassedBalls[U(kGameKind - 1)] == 0 && r.CatcherStolenBasesAllowed[U(kGameKind - 1)] == 0 &&
         r.CatcherCaughtStealing[U(kGameKind - 1)] == 0;
}

// Sums the players' game lines into the team's replay figures, for season games only. The holds
// and the save opportunity must be settled in those lines first, because they are added here as
// found.
void CreditTeamTotals(Program& p, const SlotView& v) {
  GameState& g = *p.game;
  TeamRecord& t = TeamOf(p, v.team);
  TeamRunTotals& runs = t.TeamRunTotals[1];
  TeamPitchingTotals& pit = t.TeamPitchingTotals[1];
  TeamFieldingTotals& fld = t.TeamFieldingTotals[1];
  const int loser = 3 - v.winner;
  const int losingPitcher = LosingPitcherOf(p, loser);
  g.TeamTotalsCredited[U(v.side)] = 1;
  ForTeamPlayers(p, v.side, [&](int k, PlayerRecord& r) {
    // Every add is saturating and within its field's range, so a zero count leaves
    // the total as it was; a pitcher of record still counts his decision.
    const bool ofRecord = k == g.WinningPitcher || (g.SavePitcher > 0 && k == g.SavePitcher) || k == losingPitcher;
    // The places of record are compared without their side, so a man at the same place on the
    // other team merely takes the long way; the side is tested where a decision is added.
    if (!ofRecord && NoTeamCounts(r, SlotExtra(p, v.side, k))) return;
    const GameFigures f = FiguresOf(r);
    // A line of zeros (most players bat or pitch against one hand only) adds nothing.
    for (int hand = 1; hand <= 2; ++hand) {
      const StatLine& batting = BlockLine(r.SplitBattingLines, hand, kGameKind);
      const StatLine& pitching = BlockLine(r.SplitPitchingLines, hand, kGameKind);
      if (!ZeroBytes(&batting)) AddToTeamLine(t.TeamBattingLines[U(TeamLineIndex(hand, kReplayKind))], batting);
      if (!ZeroBytes(&pitching)) AddToTeamLine(t.TeamPitchingLines[U(TeamLineIndex(hand, kReplayKind))], pitching);
    }
    const BattingExtraLine& e = *f.ext;
    AddSaturating(runs.RunsScored, e.BatterRuns);
    AddSaturating(runs.StolenBases, e.StolenBases);
    AddSaturating(runs.CaughtStealing, e.CaughtStealing);
    AddSaturating(runs.GrandSlams, e.GrandSlams);
    AddSaturating(runs.GroundedIntoDoublePlays, e.GroundedIntoDoublePlays);
    const PitchingTotalsLine& pt = *f.tot;
    AddSaturating(pit.BattersFaced, pt.BattersFaced);
    AddSaturating(pit.Balks, pt.Balks);
    AddSaturating(pit.EarnedRuns, pt.EarnedRuns);
    AddSaturating(pit.RunsAllowed, pt.PitcherRunsAllowed);
    AddSaturating(pit.OutsPitched, pt.OutsPitched);
    AddSaturating(pit.Holds, pt.Holds);
    AddSaturating(pit.SaveOpportunities, pt.SaveOpportunities);
    AddSaturating(pit.WildPitches, pt.WildPitches);
    AddSaturating(pit.PitchingExtraCount, pt.PitchingExtraCount);
    if (pt.GamesStarted > 0 && pt.CompleteGames > 0) AddSaturating(pit.CompleteGames, 1);
    if (v.side == v.winner && k == g.WinningPitcher) AddSaturating(pit.Wins, 1);
    if (v.side == v.winner && g.SavePitcher > 0 && k == g.SavePitcher) AddSaturating(pit.Saves, 1);
    if (v.side == loser && k == losingPitcher) AddSaturating(pit.Losses, 1);
    // Whoever has no start mark falls into the relief branch, fielders too, whose zeros change
    // nothing.
    if (pt.GamesStarted > 0) {
      AddSaturating(pit.StarterOuts, pt.OutsPitched);
      AddSaturating(pit.StarterEarnedRuns, pt.EarnedRuns);
    } else {
      AddSaturating(pit.RelieverOuts, pt.OutsPitched);
      AddSaturating(pit.RelieverEarnedRuns, pt.EarnedRuns);
    }
    const PlayerExtraRecord& x = SlotExtra(p, v.side, k);
    for (int pos = 1; pos <= 9; ++pos) {
      const FieldingLine& fl = *f.field[U(pos)];
      AddSaturating(fld.Putouts, fl.Putouts);
      AddSaturating(fld.Assists, fl.Assists);
      AddSaturating(fld.Errors, fl.FieldingErrors);
      AddSaturating(fld.GreatPlays, fl.GreatPlays);
      // Positions 7, 8 and 9 are the outfield.
      if (pos >= 7) AddSaturating(t.OutfieldAssists[1], fl.Assists);
      AddSaturating(pit.TeamPoorPlays, x.PoorPlays[U(9 + pos - 1)]);
    }
    AddSaturating(t.TeamPassedBalls[1], r.PassedBalls[kGameKind - 1]);
    AddSaturating(t.StolenBasesAllowed[1], r.CatcherStolenBasesAllowed[kGameKind - 1]);
    AddSaturating(t.RunnersCaughtStealing[1], r.CatcherCaughtStealing[kGameKind - 1]);
  });
  // Counted once for the team, outside the player loop, so a shutout shared by several pitchers
  // counts here although none of them is credited with one.
  if (g.RunsBySide[U(3 - v.side)] == 0) AddSaturating(pit.Shutouts, 1);
  AddSaturating(fld.DoublePlays, g.SideDoublePlays[U(v.side)]);
  AddSaturating(t.TeamLeftOnBase[1], g.LeftOnBase[U(v.side)]);
}

// The throwing hand of a side's starting pitcher.
char StarterHand(Program& p, int side) {
  // Without a known starter the side counts as right-handed, so the game still lands in one of the
  // two splits.
  const int k = PitcherUsed(p, side, 1);
  return k > 0 ? SlotPlayer(p, side, k).Throws : 'R';
}

// Credits the win or loss to the pitcher, the manager and the team. A playoff game leaves early in
// both branches, so the regular won-lost record, its streak and the splits stay untouched.
void CreditDecisions(Program& p, const SlotView& v) {
  GameState& g = *p.game;
  TeamRecord& t = TeamOf(p, v.team);
  ManagerRecord& m = p.directory->ManagerTable.at(U(v.team));
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable.at(U(v.team));
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  // Measured against this game's own regulation length: with 9 innings the 10th is extra, with 7
  // the 8th is.
  const bool extra = g.Inning > g.RegulationInnings;
  // The hand of the other side's starter decides the split.
  const bool vsLeft = StarterHand(p, 3 - v.side) == 'L';
  if (v.won) {
    const int wp = g.WinningPitcher, sp = g.SavePitcher;
    // A place outside the roster, such as 0, credits no pitcher, but the team and manager still
    // get their win.
    if (wp >= 1 && wp <= kRosterPlaces) {
      PlayerRecord& r = SlotPlayer(p, v.side, wp);
      if (v.playoff) {
        AddSaturating(p.working->PlayerPlayoffTable[U(v.side)][U(wp)].PlayoffPitchingTotals.Wins, 1);
      } else {
        AddSaturating(r.PitchingTotals[kReplayKind - 1].Wins, 1);
        PlayerExtraRecord& x = SlotExtra(p, v.side, wp);
        StepStreak(x.DecisionStreak, true);
        // Compared after the step, so a streak going from 4 to 5 lifts a longest streak of 4 to 5,
        // while a first win after losses leaves it alone.
        x.LongestWinStreak = std::max(x.LongestWinStreak, x.DecisionStreak);
        AddVs(p.working->PlayerRecord3Table[U(v.side)][U(wp)].VsTeamWins, v.opponentSlot, 1);
      }
    }
    if (sp >= 1 && sp <= kRosterPlaces && sp != wp) {
      PlayerRecord& r = SlotPlayer(p, v.side, sp);
      // Both arms name existing lines of one type, so this refers to the record itself; a copy
      // would lose the save.
      PitchingTotalsLine& line = v.playoff ? p.working->PlayerPlayoffTable[U(v.side)][U(sp)].PlayoffPitchingTotals
                                           : r.PitchingTotals[kReplayKind - 1];
      AddSaturating(line.Saves, 1);
      if (!v.playoff) AddVs(p.working->PlayerRecord3Table[U(v.side)][U(sp)].VsTeamSaves, v.opponentSlot, 1);
    }
    if (v.playoff) {
      AddSaturating(m.PlayoffWins, 1);
      return;
    }
    AddSaturating(vsLeft ? m.VsLeftWins : m.VsRightWins, 1);
    if (extra) AddSaturating(m.ExtraInningWins, 1);
    if (margin == 1) AddSaturating(m.OneRunWins, 1);
    AddSaturating(t.ReplayWins, 1);
    StepStreak(t.WinStreak, true);
    if (DivisionGame(p)) AddSaturating(t.DivisionWins, 1);
    if (v.side == 2) AddSaturating(t.HomeWins, 1);
    // The range test guards the index into WinsVsTeam, which is the opponent's team number itself
    // and not the per-opponent element.
    if (v.opponentTeam >= 1 && v.opponentTeam <= 240) AddSaturating(plan.WinsVsTeam[U(v.opponentTeam)], 1);
    return;
  }
  // Reached only for the losing side, whose last pitcher is the right fallback. From here on the
  // game state holds the settled loser.
  g.LosingPitcher = LosingPitcherOf(p, v.side);
  const int lp = g.LosingPitcher;
  if (lp >= 1 && lp <= kRosterPlaces) {
    if (v.playoff) {
      AddSaturating(p.working->PlayerPlayoffTable[U(v.side)][U(lp)].PlayoffPitchingTotals.Losses, 1);
    } else {
      AddSaturating(SlotPlayer(p, v.side, lp).PitchingTotals[kReplayKind - 1].Losses, 1);
      StepStreak(SlotExtra(p, v.side, lp).DecisionStreak, false);
      AddVs(p.working->PlayerRecord3Table[U(v.side)][U(lp)].VsTeamLosses, v.opponentSlot, 1);
    }
  }
  if (v.playoff) {
    AddSaturating(m.PlayoffLosses, 1);
    return;
  }
  AddSaturating(t.ReplayLosses, 1);
  StepStreak(t.WinStreak, false);
  if (DivisionGame(p)) AddSaturating(t.DivisionLosses, 1);
  if (v.side == 2) AddSaturating(t.HomeLosses, 1);
  AddSaturating(vsLeft ? m.VsLeftLosses : m.VsRightLosses, 1);
  if (extra) AddSaturating(m.ExtraInningLosses, 1);
  if (margin == 1) AddSaturating(m.OneRunLosses, 1);
}

}  // namespace

namespace {

// A save always had its opportunity: the saver without one is given it, in the game's
// line (which the team's totals then count) and his season's.
void CreditSaveOpportunity(Program& p, const SlotView& v) {
  GameState& g = *p.game;
  const int sp = g.SavePitcher;
  if (!v.won || sp < 1 || sp > kRosterPlaces || sp == g.WinningPitcher) return;
  PlayerRecord& r = SlotPlayer(p, v.side, sp);
  PitchingTotalsLine& today = r.PitchingTotals[kGameKind - 1];
  // A count already in the game's line means nothing is owed. It also keeps a repeated call from
  // adding a second opportunity.
  if (today.SaveOpportunities != 0) return;
  PitchingTotalsLine& line =
      v.playoff ? p.working->PlayerPlayoffTable[U(v.side)][U(sp)].PlayoffPitchingTotals : r.PitchingTotals[kReplayKind - 1];
  AddSaturating(line.SaveOpportunities, 1);
  today.SaveOpportunities = 1;
}

}  // namespace

// Order matters: the holds and the save opportunity correct the game's lines, the team totals then
// add those lines up, and the decisions come last. Playoff games skip the season totals.
void CreditTeamAndDecisions(Program& p) {
  const SlotView v = ViewOf(p);
  TeamRecord& t = TeamOf(p, v.team);
  // The newest result sits at 0, with 2 for a win and 1 for a loss. Moving from the end keeps each
  // value until it has been copied; the oldest drops out.
  for (std::size_t i = t.LastTenResults.size() - 1; i > 0; --i) t.LastTenResults[i] = t.LastTenResults[i - 1];
  t.LastTenResults[0] = v.won ? 2 : 1;
  // This outlasts the call: the slot's team stays the current team afterwards.
  p.working->CurrentTeam = v.team;
  CreditHolds(p, v);
  CreditSaveOpportunity(p, v);
  if (!v.playoff) CreditTeamTotals(p, v);
  CreditDecisions(p, v);
}

// The player pass sets the GamesStarted and CompleteGames marks in the game's lines, and the
// team's complete games and starter split are counted from them, so the two passes cannot be
// swapped.
void CreditGameEnd(Program& p) {
  CreditPlayerGames(p);
  // The league's fielding totals kept in memory take this game's counts with the
  // players' own.
  KeepSlotInFieldingTotals(p, p.working->TeamSlot);
  CreditTeamAndDecisions(p);
}

}  // namespace bb
