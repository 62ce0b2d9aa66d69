// The facts of a play for the pause rules, read from the game in progress.
#include <cstddef>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "season/scheduled/pause_rules.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


// Season and InGame differ only in the kind they ask for: kReplayKind feeds the season totals and
// kGameKind the totals of the current game.
StatLine Season(const PlayerRecord& r) { return CombinedLine(r.SplitBattingLines, kReplayKind); }
StatLine InGame(const PlayerRecord& r) { return CombinedLine(r.SplitBattingLines, kGameKind); }

}  // namespace

// Keeps what the play is about to change: the bases, the batting side, and for each of that side's
// roster places the game steals and season runs batted in. Facts measures against these values, so
// this must run before every play; with an old snapshot, earlier steals would be credited to the
// new play.
void LivePlayTracker::BeforePlay(Program& p) {
  const GameState& g = Game(p);
  bases_ = g.BasesOccupied;
  battingSide_ = g.BattingSide;
  // Roster places count from 1, so each vector has one extra element and index 0 stays unused.
  steals_.assign(U(kRosterPlaces + 1), 0);
  rbi_.assign(U(kRosterPlaces + 1), 0);
  for (int k = 1; k <= kRosterPlaces; ++k) {
    steals_[U(k)] = g.Situational.GameStolenBases[U(battingSide_)][U(k)];
    rbi_[U(k)] = Season(p.working->PlayerTable[U(battingSide_)][U(k)]).RunsBattedIn;
  }
}

// Batter, pitcher and stealer are looked up by the side saved in BeforePlay, while the half, the
// hits and the inning's runs follow g.BattingSide as it stands now. The two differ if the side at
// bat has changed since the snapshot.
PauseFacts LivePlayTracker::Facts(Program& p) const {
  const GameState& g = Game(p);
  const WorkingSet& w = *p.working;
  PauseFacts f;
  // The sides are 1 and 2, so 3 minus one gives the other: with side 1 batting, side 2 is in the
  // field.
  const int bs = battingSide_, fs = 3 - bs;
  f.playoff = g.PlayoffGameFlag == "Y";
  f.playResult = std::string(g.PlayResult.View());
  f.basesAtStart = bases_;
  f.inning = g.Inning;
  f.outs = g.Outs;
  f.topHalf = g.BattingSide == 1;
  f.basesEmpty = g.BasesOccupied.Empty();
  f.visitorRuns = g.RunsBySide[1];
  f.homeRuns = g.RunsBySide[2];
  f.battingSideHits = g.HitsBySide[U(g.BattingSide)];
  f.battingSideRunsThisInning = g.InningRuns[U(g.BattingSide)][U(InningRow(g.Inning))];
  f.fieldingErrorsThisInning = g.InningErrors[U(3 - g.BattingSide)][U(InningRow(g.Inning))];
  f.gameOver = p.session.GameOver == "Y";
  f.visitorTeam = w.SlotTeamNumber[1];
  f.homeTeam = w.SlotTeamNumber[2];
  const int batter = g.PlayStartBatter;
  // Without a batter in the roster range his facts keep their zero defaults, and no pause rule
  // holds on a zero total.
  if (batter >= 1 && batter <= kRosterPlaces) {
    const PlayerRecord& r = w.PlayerTable[U(bs)][U(batter)];
    const StatLine game = InGame(r), season = Season(r);
    const BattingExtraLine& extra = r.BattingExtrasByKind[U(kReplayKind - 1)];
    f.batterGameHomeRuns = game.HomeRuns;
    f.batterGameHits = game.BaseHits;
    f.batterSeasonHits = season.BaseHits;
    f.batterSeasonHomeRuns = season.HomeRuns;
    f.batterSeasonDoubles = season.Doubles;
    f.batterSeasonTriples = season.Triples;
    f.batterSeasonWalks = season.BasesOnBalls;
    f.batterSeasonStolenBases = extra.StolenBases;
    f.batterSeasonRbi = season.RunsBattedIn;
    // The season total less the one saved before the play: 101 now against 98 then gives 3.
    // Without a snapshot the vector is empty and the result is 0.
    f.batterRbiOnPlay = U(batter) < rbi_.size() ? season.RunsBattedIn - rbi_[U(batter)] : 0;
    f.batterHitStreak = extra.CurrentHitStreak;
  }
  const int pitcher = g.PlayStartPitcher;
  if (pitcher >= 1 && pitcher <= kRosterPlaces) {
    const PlayerRecord& r = w.PlayerTable[U(fs)][U(pitcher)];
    f.pitcherGameStrikeouts = CombinedLine(r.SplitPitchingLines, kGameKind).Strikeouts;
    f.pitcherSeasonStrikeouts = CombinedLine(r.SplitPitchingLines, kReplayKind).Strikeouts;
  }
  // The first place whose game steals have risen is reported, so if two runners steal on one play
  // only the lower roster place counts.
  for (int k = 1; k <= kRosterPlaces && U(k) < steals_.size(); ++k)
    if (g.Situational.GameStolenBases[U(bs)][U(k)] > steals_[U(k)]) {
      const PlayerRecord& r = w.PlayerTable[U(bs)][U(k)];
      f.stealer = true;
      f.stealerGameSteals = g.Situational.GameStolenBases[U(bs)][U(k)];
      f.stealerSeasonSteals = r.BattingExtrasByKind[U(kReplayKind - 1)].StolenBases;
      f.stealerSeasonHomeRuns = Season(r).HomeRuns;
      break;
    }
  if (f.gameOver) {
    if (g.WinningPitcher > 0 && g.LeadingSide > 0) {
      f.winningPitcher = true;
      // The rules take this as the total without today's win, and compare it with 14 for the
      // fifteenth.
      f.winnerSeasonWinsBefore =
          w.PlayerTable[U(g.LeadingSide)][U(g.WinningPitcher)].PitchingTotals[U(kReplayKind - 1)].Wins;
    }
    if (g.SavePitcher > 0 && g.LeadingSide > 0) {
      f.savePitcher = true;
      f.saverSeasonSavesBefore =
          w.PlayerTable[U(g.LeadingSide)][U(g.SavePitcher)].PitchingTotals[U(kReplayKind - 1)].Saves;
    }
    // Either side can set the flags. A scoreless side counts as a shutout only if its opponent,
    // side 3 - s, used exactly one pitcher.
    for (int s = 1; s <= 2; ++s) {
      if (g.RunsBySide[U(s)] == 0 && g.PitchersUsedCount[U(3 - s)] == 1) f.shutoutByOnePitcher = true;
      if (g.HitsBySide[U(s)] == 0) f.sideWithoutHits = true;
    }
  }
  f.injury = g.play.InjuryThisPlay == "Y";
  f.ejection = g.EjectionThisPlay == "Y";
  f.triplePlay = g.play.TriplePlayMade != 0;
  return f;
}

}  // namespace bb
