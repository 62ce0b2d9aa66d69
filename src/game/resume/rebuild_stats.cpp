#include "game/resume/rebuild_stats.h"

#include <algorithm>

#include "engine/session/game_state.h"
#include "engine/session/current_game_lines.h"
#include "platform/numbers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/box_score_record.h"
#include "store/team/team_io.h"
#include "platform/numbers/index_cast.h"

namespace bb {

StatLine BoxLineStats(const BoxBattingLine& b) {
  StatLine s;
  s.AtBats = b.AtBats;
  s.HomeRuns = b.HomeRuns;
  s.Triples = b.Triples;
  s.Doubles = b.Doubles;
  s.BaseHits = b.BaseHits;
  s.BasesOnBalls = b.BasesOnBalls;
  s.Strikeouts = b.Strikeouts;
  s.RunsBattedIn = b.RunsBattedIn;
  s.IntentionalWalks = b.IntentionalWalks;
  s.HitByPitch = b.HitByPitch;
  s.SacrificeHits = b.SacrificeHits;
  s.SacrificeFlies = b.SacrificeFlies;
  return s;
}

namespace {

StatLine FromBox(const BoxBattingLine& b) { return BoxLineStats(b); }

void AddLine(StatLine& a, const StatLine& b) {
  AddSaturating(a.AtBats, b.AtBats);
  AddSaturating(a.HomeRuns, b.HomeRuns);
  AddSaturating(a.Triples, b.Triples);
  AddSaturating(a.Doubles, b.Doubles);
  AddSaturating(a.BaseHits, b.BaseHits);
  AddSaturating(a.BasesOnBalls, b.BasesOnBalls);
  AddSaturating(a.Strikeouts, b.Strikeouts);
  AddSaturating(a.RunsBattedIn, b.RunsBattedIn);
  AddSaturating(a.IntentionalWalks, b.IntentionalWalks);
  AddSaturating(a.HitByPitch, b.HitByPitch);
  AddSaturating(a.SacrificeHits, b.SacrificeHits);
  AddSaturating(a.SacrificeFlies, b.SacrificeFlies);
}

// The eight counts the day/night lines keep.
void AddDayNight(StatLine& a, const StatLine& b) {
  AddSaturating(a.AtBats, b.AtBats);
  AddSaturating(a.BaseHits, b.BaseHits);
  AddSaturating(a.Doubles, b.Doubles);
  AddSaturating(a.Triples, b.Triples);
  AddSaturating(a.HomeRuns, b.HomeRuns);
  AddSaturating(a.RunsBattedIn, b.RunsBattedIn);
  AddSaturating(a.BasesOnBalls, b.BasesOnBalls);
  AddSaturating(a.Strikeouts, b.Strikeouts);
}

struct Rebuild {
  Program& p;
  const BoxScoreSet& s;
  bool season;  // add the game into the season figures too
  int side = 1;

  // The roster place of a box line's player on the slot's team (the last match).
  int FindPlayer(int id) const {
    int found = 0;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
      if (r.PlayerTeamNumber == p.working->CurrentTeam && r.PlayerRecordNumber == id) found = k;
    }
    return found;
  }

  void Pickoffs() {
    const BoxTextRecord& t = s.BoxTextTable;
    if (IsPlayoff() || t.PickoffMarker != 1) return;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const auto i = BoxSidePlayer(side, k);
      const int pitcher = t.SavedPitcherPickoffs[i] > 9 ? 0 : t.SavedPitcherPickoffs[i];
      const int catcher = t.SavedCatcherPickoffs[i] > 9 ? 0 : t.SavedCatcherPickoffs[i];
      p.working->PlayerTable[U(side)][U(k)].PitchingTotals[U(kGameKind - 1)].Pickoffs = static_cast<std::uint8_t>(pitcher);
      p.working->PlayerExtraTable[U(side)][U(k)].CatcherPickoffs[U(kGameKind - 1)] = static_cast<std::uint8_t>(catcher);
      p.game->Situational.GamePitcherPickoffs[U(side)][U(k)] = pitcher;
      p.game->Situational.GameCatcherPickoffs[U(side)][U(k)] = catcher;
    }
  }

  bool IsPlayoff() const { return p.game->PlayoffGameFlag == "Y"; }

  void Line(int line) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    const BoxTextRecord& t = s.BoxTextTable;
    const auto at = BoxSideLine(side, line);
    const int k = FindPlayer(h.BoxPlayerId[at]);
    if (k == 0 || h.BoxPlayerId[at] == 0) return;
    PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
    PlayerExtraRecord& x = p.working->PlayerExtraTable[U(side)][U(k)];
    SituationalCounters& sit = p.game->Situational;
    const auto g3 = U(kGameKind - 1), g2 = U(kReplayKind - 1);

    if (h.ReachedOnInterferenceMarker == kBoxMarker) sit.GameReachedOnInterference[U(side)][U(k)] = h.LineReachedOnInterference[at];
    if (h.InterferenceCommittedMarker == kBoxMarker) sit.GameCatcherInterferences[U(side)][U(k)] = h.LineInterferenceCommitted[at];
    if (h.LongestHomeRunMarker == kBoxMarker && h.LineLongestHomeRun[at] > 0) x.LongestHomeRun[1] = h.LineLongestHomeRun[at];
    for (int pos = 1; pos <= 9; ++pos) x.PoorPlays[U(9 + pos - 1)] = t.LinePoorPlays[BoxPosSideLine(pos, side, line)];
    x.RunSupportRuns[1] = t.LineRunSupportRuns[at];
    x.RunSupportOuts[1] = t.LineRunSupportOuts[at];

    r.PassedBalls[g3] = h.LinePassedBalls[at];
    r.CatcherStolenBasesAllowed[g3] = h.LineCatcherStealsAllowed[at];
    r.CatcherCaughtStealing[g3] = h.LineCatcherCaughtStealing[at];
    r.PitcherStolenBasesAllowed[g3] = h.LinePitcherStealsAllowed[at];
    r.PitcherCaughtStealing[g3] = h.LinePitcherCaughtStealing[at];
    r.PitchingTotals[g3].Holds = h.PitchingLines[at].Holds;
    x.PlayerLeftOnBase[g3] = h.LineLeftOnBase[at];
    x.InheritedRunners[1] = t.LineInheritedRunners[at];
    x.InheritedRunnersScored[1] = t.LineInheritedRunnersScored[at];
    if (season) {
      AddSaturating(r.PassedBalls[g2], r.PassedBalls[g3]);
      if (r.CatcherStolenBasesAllowed[g2] < 230) AddSaturating(r.CatcherStolenBasesAllowed[g2], r.CatcherStolenBasesAllowed[g3]);
      AddSaturating(r.CatcherCaughtStealing[g2], r.CatcherCaughtStealing[g3]);
      AddSaturating(r.PitcherStolenBasesAllowed[g2], r.PitcherStolenBasesAllowed[g3]);
      AddSaturating(r.PitcherCaughtStealing[g2], r.PitcherCaughtStealing[g3]);
      AddSaturating(r.PitchingTotals[g2].Holds, r.PitchingTotals[g3].Holds);
      if (x.PlayerLeftOnBase[g3] < 0) x.PlayerLeftOnBase[g3] = 0;
      AddSaturating(x.PlayerLeftOnBase[g2], x.PlayerLeftOnBase[g3]);
      AddSaturating(x.InheritedRunners[0], x.InheritedRunners[1]);
      AddSaturating(x.InheritedRunnersScored[0], x.InheritedRunnersScored[1]);
    }
    r.InjuredUntilMonth = h.LineInjuredUntilMonth[at];
    r.InjuredUntilDay = h.LineInjuredUntilDay[at];
    Splits(r, x, p.working->PlayerRecord3Table[U(side)][U(k)], line);
    Totals(r, line);
    Situational(k, line);
    Fielding(r, x, line);
  }

  void Splits(PlayerRecord& r, PlayerExtraRecord& x, PlayerVsTeamRecord& vs, int line) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    const int month = std::clamp(p.game->ScheduleMonth - 3, 1, 6);
    const int opponent = p.working->SlotTeamNumber[U(3 - side)];
    const int column = VsTeamSlot(opponent);
    const auto dn = U(p.game->GameDayNight == "N" ? 1 : 0);
    for (int split = 1; split <= 2; ++split) {
      const StatLine bat = FromBox(h.BattingLines[BoxHandSideLine(split, side, line)]);
      const StatLine pit = FromBox(h.PitchingAllowedLines[BoxHandSideLine(split, side, line)]);
      if (season) {
        AddSaturating(r.MonthlyAtBats[U(month - 1)], bat.AtBats);
        AddSaturating(r.MonthlyHits[U(month - 1)], bat.BaseHits);
        AddSaturating(r.MonthlyHomeRuns[U(month - 1)], bat.HomeRuns);
        if (side == 2) {
          AddLine(r.HomeBattingLine, bat);
          AddLine(r.HomePitchingLine, pit);
        }
      }
      BlockLine(r.SplitBattingLines, split, kGameKind) = bat;
      BlockLine(r.SplitPitchingLines, split, kGameKind) = pit;
      if (!season) continue;
      AddLine(BlockLine(r.SplitBattingLines, split, kReplayKind), bat);
      AddLine(BlockLine(r.SplitPitchingLines, split, kReplayKind), pit);
      AddDayNight(x.DayNightBattingLines[dn], bat);
      AddDayNight(x.DayNightPitchingLines[dn], pit);
      if (column < 0) continue;
      const auto c = U(column);
      AddSaturating(vs.VsTeamAtBats[c], bat.AtBats);
      AddSaturating(vs.VsTeamHits[c], bat.BaseHits);
      AddSaturating(vs.VsTeamDoubles[c], bat.Doubles);
      AddSaturating(vs.VsTeamTriples[c], bat.Triples);
      AddSaturating(vs.VsTeamHomeRuns[c], bat.HomeRuns);
      AddSaturating(vs.VsTeamRbi[c], bat.RunsBattedIn);
      AddSaturating(vs.VsTeamWalks[c], bat.BasesOnBalls);
      AddSaturating(vs.VsTeamStrikeouts[c], bat.Strikeouts);
      AddSaturating(vs.VsTeamAtBatsAgainst[c], pit.AtBats);
      AddSaturating(vs.VsTeamHitsAllowed[c], pit.BaseHits);
      AddSaturating(vs.VsTeamWalksAllowed[c], pit.BasesOnBalls);
      AddSaturating(vs.VsTeamStrikeoutsPitched[c], pit.Strikeouts);
      if (split == 1) {
        const BoxBattingExtras& e = h.BattingExtras[BoxSideLine(side, line)];
        const BoxPitchingLine& pl = h.PitchingLines[BoxSideLine(side, line)];
        AddSaturating(vs.VsTeamRuns[c], e.Runs);
        AddSaturating(vs.VsTeamStolenBases[c], e.StolenBases);
        AddSaturating(vs.VsTeamRunsAllowed[c], pl.RunsAllowed);
        AddSaturating(vs.VsTeamEarnedRuns[c], pl.EarnedRuns);
      }
    }
  }

  void Totals(PlayerRecord& r, int line) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    const auto at = BoxSideLine(side, line);
    const BoxBattingExtras& e = h.BattingExtras[at];
    const BoxPitchingLine& pl = h.PitchingLines[at];
    const std::uint8_t induced = h.FieldingLines[BoxPosSideLine(9, side, line)].TriplePlays;
    BattingExtraLine& bx = r.BattingExtrasByKind[U(kGameKind - 1)];
    bx.GamesPlayed = e.Games, bx.BatterRuns = e.Runs, bx.StolenBases = e.StolenBases;
    bx.CaughtStealing = e.CaughtStealing, bx.GrandSlams = e.GrandSlams, bx.GroundedIntoDoublePlays = e.GroundedIntoDoublePlays;
    PitchingTotalsLine& pt = r.PitchingTotals[U(kGameKind - 1)];
    pt.GamesPitched = pl.GamesPitched, pt.GamesStarted = pl.GamesStarted, pt.GamesFinished = pl.GamesFinished;
    pt.CompleteGames = pl.CompleteGames, pt.EarnedRuns = pl.EarnedRuns, pt.PitcherRunsAllowed = pl.RunsAllowed;
    pt.WildPitches = pl.WildPitches, pt.Balks = pl.Balks, pt.BattersFaced = pl.BattersFaced;
    pt.OutsPitched = pl.OutsRecorded, pt.PitcherGidpInduced = induced;
    if (!season) return;
    BattingExtraLine& sx = r.BattingExtrasByKind[U(kReplayKind - 1)];
    AddSaturating(sx.BatterRuns, e.Runs);
    AddSaturating(sx.StolenBases, e.StolenBases);
    AddSaturating(sx.CaughtStealing, e.CaughtStealing);
    AddSaturating(sx.GrandSlams, e.GrandSlams);
    AddSaturating(sx.GroundedIntoDoublePlays, e.GroundedIntoDoublePlays);
    PitchingTotalsLine& st = r.PitchingTotals[U(kReplayKind - 1)];
    AddSaturating(st.GamesFinished, pl.GamesFinished);
    AddSaturating(st.EarnedRuns, pl.EarnedRuns);
    AddSaturating(st.PitcherRunsAllowed, pl.RunsAllowed);
    AddSaturating(st.Shutouts, pl.Shutouts);
    AddSaturating(st.WildPitches, pl.WildPitches);
    AddSaturating(st.Balks, pl.Balks);
    AddSaturating(st.BattersFaced, pl.BattersFaced);
    AddSaturating(st.OutsPitched, pl.OutsRecorded);
    AddSaturating(st.PitcherGidpInduced, induced);
    AddLine(r.PinchBattingLine, FromBox(h.PinchBattingLines[at]));
    AddLine(r.ClutchBattingLine, FromBox(h.ClutchBattingLines[at]));
  }

  // The game's situational counts go back under the box line's player, each to its own counter.
  void Situational(int k, int line) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    const auto at = BoxSideLine(side, line);
    SituationalCounters& c = p.game->Situational;
    const auto sd = U(side), pk = U(k);
    c.GameRispAtBats[sd][pk] = h.LineRispAtBats[at];
    c.GameRispHits[sd][pk] = h.LineRispHits[at];
    c.GameRispRbi[sd][pk] = h.LineRispRbi[at];
    c.GameTwoOutRispAtBats[sd][pk] = h.LineTwoOutRispAtBats[at];
    c.GameTwoOutRispHits[sd][pk] = h.LineTwoOutRispHits[at];
    c.GameTwoOutRispRbi[sd][pk] = h.LineTwoOutRispRbi[at];
    c.GameLoadedAtBats[sd][pk] = h.LineLoadedAtBats[at];
    c.GameLoadedHits[sd][pk] = h.LineLoadedHits[at];
    c.GameLoadedRbi[sd][pk] = h.LineLoadedRbi[at];
    const BoxBattingLine& pinch = h.PinchBattingLines[at];
    const BoxBattingLine& clutch = h.ClutchBattingLines[at];
    c.GamePinchAtBats[sd][pk] = pinch.AtBats;
    c.GamePinchHits[sd][pk] = pinch.BaseHits;
    c.GamePinchRbi[sd][pk] = pinch.RunsBattedIn;
    c.GamePinchWalks[sd][pk] = pinch.BasesOnBalls;
    c.GamePinchStrikeouts[sd][pk] = pinch.Strikeouts;
    c.GamePinchHitByPitch[sd][pk] = pinch.HitByPitch;
    c.GameClutchAtBats[sd][pk] = clutch.AtBats;
    c.GameClutchRbi[sd][pk] = clutch.RunsBattedIn;
    c.GameClutchWalks[sd][pk] = clutch.BasesOnBalls;
    c.GameClutchStrikeouts[sd][pk] = clutch.Strikeouts;
    c.GameClutchHitByPitch[sd][pk] = clutch.HitByPitch;
  }

  void Fielding(PlayerRecord& r, PlayerExtraRecord& x, int line) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    for (int pos = 1; pos <= 9; ++pos) {
      const BoxFieldingLine& b = h.FieldingLines[BoxPosSideLine(pos, side, line)];
      FieldingLine& f = r.FieldingByPosition[U(FieldingIndex(kGameKind, pos))];
      f.GamesAtPosition = b.Games, f.Putouts = b.Putouts, f.Assists = b.Assists, f.FieldingErrors = b.Errors;
      f.DoublePlaysTurned = b.DoublePlays, f.GreatPlays = b.GreatPlays;
      if (pos <= 8) f.TriplePlaysTurned = b.TriplePlays;
      if (h.PositionTablesMarker == kBoxTableMarker) {
        x.OutsAtPosition[U(9 + pos - 1)] = h.LineOutsAtPosition[BoxPosSideLine(pos, side, line)];
        if (pos >= 7) {
          const auto o = U((pos - 7) * 50) + BoxSideLine(side, line);
          x.HomeRunsRobbed[U(3 + pos - 7)] = h.LineOutfieldCatches[o];
          x.OutfieldArmPlays[U(3 + pos - 7)] = ClampToByte(h.LineOutfieldRunnerPlays[o]);
        }
      }
      if (!season) continue;
      FieldingLine& sf = r.FieldingByPosition[U(FieldingIndex(kReplayKind, pos))];
      AddSaturating(sf.Putouts, b.Putouts);
      AddSaturating(sf.Assists, b.Assists);
      AddSaturating(sf.FieldingErrors, b.Errors);
      AddSaturating(sf.DoublePlaysTurned, b.DoublePlays);
      AddSaturating(sf.GreatPlays, b.GreatPlays);
      if (pos <= 8) AddSaturating(sf.TriplePlaysTurned, b.TriplePlays);
    }
  }
};

}  // namespace

void RebuildStatsFromBox(Program& p, RebuildKind kind) {
  const std::string inProgress = p.session.GameInProgress;
  const BoxScoreSet& s = p.game->BoxSet;
  const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side)
    g.PresetLineupInUse[U(side)] = h.AppliedLineupMarker == kBoxMarker ? h.SavedAppliedLineup[BoxSide(side)] : 0;
  Rebuild r{p, s, kind == RebuildKind::Resume && g.PlayoffGameFlag != "Y"};
  WorkingSet& w = *p.working;
  for (int side = 1; side <= 2; ++side) {
    const int team = h.TeamNumber[BoxSide(side)];
    if (team == 0) break;
    w.TeamSlot = side;
    w.SlotTeamNumber[U(side)] = w.CurrentTeam = team;
    LoadTeam(p);
    p.session.GameInProgress = "Y";
    for (int k = 1; k <= kRosterPlaces; ++k) ClearCurrentGameLines(p, side, k);
    r.side = side;
    r.Pickoffs();
    for (int line = 1; line <= kBoxLinesPerSide; ++line) r.Line(line);
  }
  p.session.GameInProgress = inProgress;
}

}  // namespace bb
