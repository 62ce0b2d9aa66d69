/*
 * Puts the game held in the box set back into the players' records and the game's counters.
 * RebuildStatsFromBox takes one side at a time: it loads the team, clears the current game's
 * figures and lets Rebuild fill them, first by roster place, then the starters, then box line by
 * box line. Game figures are mostly assigned, while season figures are added, so a line taken
 * twice on the same records would count twice there. TakeInjuriesFromBox and
 * SendBackReturnedPlayers work later on a side that is still in its slot.
 */
#include "game/resume/rebuild_stats.h"

#include <algorithm>

#include "engine/session/game_state.h"
#include "engine/session/scoring/current_game_lines.h"
#include "engine/runners/steal_state.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "store/team/team_io.h"
#include "platform/numbers/index_cast.h"

namespace bb {

// Copies field by field, since the box line and the stat line are different types.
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

// Adds a box line into a season line; the venue lines (home, day and night) keep no
// intentional walks and no hit batsmen, as the plays credit none to them.
void AddLine(StatLine& a, const StatLine& b, bool venue = false) {
  AddSaturating(a.AtBats, b.AtBats);
  AddSaturating(a.HomeRuns, b.HomeRuns);
  AddSaturating(a.Triples, b.Triples);
  AddSaturating(a.Doubles, b.Doubles);
  AddSaturating(a.BaseHits, b.BaseHits);
  AddSaturating(a.BasesOnBalls, b.BasesOnBalls);
  AddSaturating(a.Strikeouts, b.Strikeouts);
  AddSaturating(a.RunsBattedIn, b.RunsBattedIn);
  if (!venue) AddSaturating(a.IntentionalWalks, b.IntentionalWalks);
  if (!venue) AddSaturating(a.HitByPitch, b.HitByPitch);
  AddSaturating(a.SacrificeHits, b.SacrificeHits);
  AddSaturating(a.SacrificeFlies, b.SacrificeFlies);
}

template <class T>
void AddAt(T& table, std::size_t at, long long n) {
  // The index is not checked here, so the caller must rule out a negative column first, as Splits
  // does.
  AddSaturating(table[at], n);
}

// A box set's game, put back into the players of one side: every figure of the
// game as the plays left it, and (`season`) the season figures the plays credit as
// they happen. What only the end of a game credits (games, starts and finishes,
// complete games, shutouts, holds, the decisions) is left to the posting.
struct Rebuild {
  Program& p;
  // A reference to the set inside p.game, not a copy: whatever changes that set between the two
  // sides changes what the second side reads.
  const BoxScoreSet& s;
  bool resume;  // a game taken up again (or posted): its starts are credited again
  // Not the same as resume: a playoff game taken up again has resume true and season false, and
  // Starters needs both to credit the playoff records.
  bool season;  // add the game into the season figures too (not in a playoff game)
  // Set for each side before the other methods run. They also rely on the working set's
  // CurrentTeam belonging to this side.
  int side = 1;

  bool IsPlayoff() const { return p.game->PlayoffGameFlag == "Y"; }

  // A player of a line found only as a former player of the team plays for it again.
  void ReturnFormerPlayers(ReturnedPlayers& returned) {
    // A former player carries the team number plus 100, so one of team 5 is stored under 105.
    // FindPlayer matches only the plain number, so this must run before the steps that look
    // players up.
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    WorkingSet& w = *p.working;
    const int team = w.CurrentTeam;
    const auto sd = U(side);
    for (int line = 1; line <= kBoxLinesPerSide; ++line) {
      const int id = h.BoxPlayerId[BoxSideLine(side, line)];
      // Empty lines are skipped, and so are players already on the team. A player with two lines
      // is thus returned and recorded once.
      if (id <= 0 || FindPlayer(id) != 0) continue;
      // Searching from the last place down takes the highest match, the same one FindPlayer would
      // settle on.
      for (int k = kRosterPlaces; k >= 1; --k) {
        PlayerRecord& r = w.PlayerTable[sd][U(k)];
        if (r.PlayerRecordNumber != id || r.PlayerTeamNumber != team + 100) continue;
        // The copy must be taken before the team number changes and before the game's figures go
        // in. It is pushed together with the place, so entry i of both lists means the same
        // player.
        if (returned.keepRecords)
          returned.kept[sd].push_back({r, w.PlayerExtraTable[sd][U(k)], w.PlayerRecord3Table[sd][U(k)],
                                       w.PlayerPlayoffTable[sd][U(k)], w.PitchCountTable[sd][U(k)]});
        r.PlayerTeamNumber = static_cast<std::int16_t>(team);
        returned.places[sd].push_back(k);
        break;
      }
    }
  }

  // The roster place of a box line's player on the slot's team (the last match).
  int FindPlayer(int id) const {
    // Places start at 1, so 0 means not found. The loop has no early exit, which is why the last
    // match wins.
    int found = 0;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
      if (r.PlayerTeamNumber == p.working->CurrentTeam && r.PlayerRecordNumber == id) found = k;
    }
    return found;
  }

  // What the set keeps by roster place: pitch counts, balls, pickoffs, the injury
  // kind, bunt singles and inside-the-park home runs.
  void RosterPlaces() {
    // These tables are indexed by roster place, not by box line, so they need no player lookup.
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    const BoxTextRecord& t = s.BoxTextTable;
    GameState& g = *p.game;
    WorkingSet& w = *p.working;
    const bool pickoffs = !IsPlayoff() && t.PickoffMarker == 1;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const auto i = BoxSidePlayer(side, k);
      PlayerRecord& r = w.PlayerTable[U(side)][U(k)];
      PlayerExtraRecord& x = w.PlayerExtraTable[U(side)][U(k)];
      // A place can hold a player who is not on the current team; he must not receive another's
      // figures.
      const bool own = r.PlayerTeamNumber == w.CurrentTeam;
      // The pitch count is set for every place, whoever holds it. Line later replaces the counts
      // that do not fit here, so this step has to come first.
      g.GamePitchCount[U(side)][U(k)] = h.SavedPitchCount[i];
      // A marker tells whether the set holds the table. Without it the player's field is left as
      // it is.
      if (own && h.InjuryKindMarker == kBoxMarker) x.InjuryType = h.InjuryKindByPlayer[i];
      if (own && h.BuntSinglesMarker == kBoxMarker) {
        // Entry 1 is the game and entry 0 the season: 2 in the game on top of 10 makes the season
        // 12.
        x.BuntSingles[1] = h.SavedBuntSingles[i];
        if (season) AddSaturating(x.BuntSingles[0], x.BuntSingles[1]);
      }
      if (own && h.InsideParkMarker == kBoxMarker) {
        x.InsideParkHomeRuns[1] = h.SavedInsideParkHomeRuns[i];
        if (season) AddSaturating(x.InsideParkHomeRuns[0], x.InsideParkHomeRuns[1]);
      }
      if (!pickoffs) continue;
      // A count above 9 is taken as no count: 9 stays 9, 12 becomes 0.
      const int pitcher = t.SavedPitcherPickoffs[i] > 9 ? 0 : t.SavedPitcherPickoffs[i];
      const int catcher = t.SavedCatcherPickoffs[i] > 9 ? 0 : t.SavedCatcherPickoffs[i];
      // Kinds are numbered from 1 and the tables from 0, hence the minus 1.
      r.PitchingTotals[U(kGameKind - 1)].Pickoffs = static_cast<std::uint8_t>(pitcher);
      x.CatcherPickoffs[U(kGameKind - 1)] = static_cast<std::uint8_t>(catcher);
      g.Situational.GamePitcherPickoffs[U(side)][U(k)] = pitcher;
      g.Situational.GameCatcherPickoffs[U(side)][U(k)] = catcher;
      if (!season || !own) continue;
      AddSaturating(r.PitchingTotals[U(kReplayKind - 1)].Pickoffs, pitcher);
      AddSaturating(x.CatcherPickoffs[U(kReplayKind - 1)], catcher);
    }
    // The list of pitchers used has 20 entries a side but the ball counts only 15, so the count is
    // capped at 15.
    const int used = std::min<int>(h.SavedPitchersUsedCount[BoxSide(side)], 15);
    for (int n = 1; n <= used; ++n) {
      // Ball counts are stored in the order of the pitchers used and go back by roster place. For
      // side 2 and n = 3 the place is read at 22 and the balls at 17.
      const int k = h.SavedPitchersUsed[U((side - 1) * 20 + n - 1)];
      if (k >= 1 && k <= kRosterPlaces) g.PitcherBallCount[U(side)][U(k)] = h.PitcherBallsThrown[U((side - 1) * 15 + n - 1)];
    }
  }

  // The starters at each position, credited with their start as the game's first
  // pitch credits them (a playoff game's into the playoff records).
  void Starters() {
    const BoxTextRecord& t = s.BoxTextTable;
    // Without the marker the starting players of the game state are left untouched as well.
    if (t.StartingPlayersMarker != kBoxTableMarker) return;
    WorkingSet& w = *p.working;
    for (int pos = 1; pos <= 10; ++pos) {
      const int k = t.StartingPlayers[BoxSidePlace(side, pos)];
      // The place is recorded even when it is empty or its player has left the team; the next line
      // keeps such a place from being credited.
      p.game->StartingPlayerAtPosition[U(side)][U(pos)] = k;
      if (k < 1 || k > kRosterPlaces || w.PlayerTable[U(side)][U(k)].PlayerTeamNumber != w.CurrentTeam) continue;
      PlayerRecord& r = w.PlayerTable[U(side)][U(k)];
      PlayerExtraRecord& x = w.PlayerExtraTable[U(side)][U(k)];
      PlayoffStatsRecord& po = w.PlayerPlayoffTable[U(side)][U(k)];
      if (IsPlayoff()) {
        // Position 10 is the designated hitter, who has counters of his own instead of a fielding
        // line.
        if (pos == 10) {
          po.PlayoffDhStarts[1] = po.PlayoffDhGames[1] = 1;
          if (resume) AddSaturating(po.PlayoffDhStarts[0], 1);
        } else if (resume) {
          AddSaturating(po.PlayoffFieldingLines[U(pos - 1)].GamesStartedAtPosition, 1);
        }
        continue;
      }
      if (pos == 10) {
        // Entry 1 is the game. Only the start goes into the season here; the season's games as
        // designated hitter are not touched.
        x.DhGamesStarted[1] = x.DhGames[1] = 1;
        if (season) AddSaturating(x.DhGamesStarted[0], 1);
        continue;
      }
      r.FieldingByPosition[U(FieldingIndex(kGameKind, pos))].GamesStartedAtPosition = 1;
      if (season) AddSaturating(r.FieldingByPosition[U(FieldingIndex(kReplayKind, pos))].GamesStartedAtPosition, 1);
    }
  }

  // Finds the player of one box line and assigns his game figures, adding them to the season where
  // asked. The single fields are handled here; splits, totals, situations, steals and fielding go
  // to the methods called at the end.
  void Line(int line) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    const BoxTextRecord& t = s.BoxTextTable;
    const auto at = BoxSideLine(side, line);
    const int k = FindPlayer(h.BoxPlayerId[at]);
    // An empty line has id 0, which could otherwise match an empty roster place; a player no
    // longer on the team gives k = 0.
    if (k == 0 || h.BoxPlayerId[at] == 0) return;
    PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
    PlayerExtraRecord& x = p.working->PlayerExtraTable[U(side)][U(k)];
    SituationalCounters& sit = p.game->Situational;
    // g3 is the index of the game's figures and g2 that of the season figures they are added to.
    const auto g3 = U(kGameKind - 1), g2 = U(kReplayKind - 1);

    if (h.ReachedOnInterferenceMarker == kBoxMarker) sit.GameReachedOnInterference[U(side)][U(k)] = h.LineReachedOnInterference[at];
    if (h.InterferenceCommittedMarker == kBoxMarker) sit.GameCatcherInterferences[U(side)][U(k)] = h.LineInterferenceCommitted[at];
    // The end of the game counts the ejection into his season.
    if (h.EjectedMarker == kBoxMarker) p.game->EjectedFlag[U(side)][U(k)] = h.LineEjected[at] == 1 ? 1 : 0;
    if (h.LongestHomeRunMarker == kBoxMarker && h.LineLongestHomeRun[at] > 0) {
      // A longest value is compared, not added: 410 after a season best of 430 leaves 430.
      x.LongestHomeRun[1] = h.LineLongestHomeRun[at];
      if (season) x.LongestHomeRun[0] = std::max(x.LongestHomeRun[0], x.LongestHomeRun[1]);
    }
    for (int pos = 1; pos <= 9; ++pos) {
      // The first nine entries are the season and the next nine the game: position 3 uses 2 for
      // the season and 11 for the game.
      x.PoorPlays[U(9 + pos - 1)] = t.LinePoorPlays[BoxPosSideLine(pos, side, line)];
      if (season) AddSaturating(x.PoorPlays[U(pos - 1)], x.PoorPlays[U(9 + pos - 1)]);
    }
    // Only the game's run support is set here; the season entries are not touched, even when
    // season is true.
    x.RunSupportRuns[1] = t.LineRunSupportRuns[at];
    x.RunSupportOuts[1] = t.LineRunSupportOuts[at];

    r.PassedBalls[g3] = h.LinePassedBalls[at];
    r.CatcherStolenBasesAllowed[g3] = h.LineCatcherStealsAllowed[at];
    r.CatcherCaughtStealing[g3] = h.LineCatcherCaughtStealing[at];
    r.PitcherStolenBasesAllowed[g3] = h.LinePitcherStealsAllowed[at];
    r.PitcherCaughtStealing[g3] = h.LinePitcherCaughtStealing[at];
    r.PitchingTotals[g3].Holds = h.PitchingLines[at].Holds;
    r.PitchingTotals[g3].SaveOpportunities = h.PitchingLines[at].SaveOpportunities;
    x.PlayerLeftOnBase[g3] = h.LineLeftOnBase[at];
    x.InheritedRunners[1] = t.LineInheritedRunners[at];
    x.InheritedRunnersScored[1] = t.LineInheritedRunnersScored[at];
    if (season) {
      AddSaturating(r.PassedBalls[g2], r.PassedBalls[g3]);
      // From 230 on the season figure takes no more, while at 229 it still takes the whole of the
      // game's.
      if (r.CatcherStolenBasesAllowed[g2] < 230) AddSaturating(r.CatcherStolenBasesAllowed[g2], r.CatcherStolenBasesAllowed[g3]);
      AddSaturating(r.CatcherCaughtStealing[g2], r.CatcherCaughtStealing[g3]);
      AddSaturating(r.PitcherStolenBasesAllowed[g2], r.PitcherStolenBasesAllowed[g3]);
      AddSaturating(r.PitcherCaughtStealing[g2], r.PitcherCaughtStealing[g3]);
      AddSaturating(r.PitchingTotals[g2].SaveOpportunities, r.PitchingTotals[g3].SaveOpportunities);
      // A negative count would lower the season figure, so it is set to 0 before it is added.
      if (x.PlayerLeftOnBase[g3] < 0) x.PlayerLeftOnBase[g3] = 0;
      AddSaturating(x.PlayerLeftOnBase[g2], x.PlayerLeftOnBase[g3]);
      AddSaturating(x.InheritedRunners[0], x.InheritedRunners[1]);
      AddSaturating(x.InheritedRunnersScored[0], x.InheritedRunnersScored[1]);
    }
    // Injury dates are assigned whatever the kind of rebuild, so a plain view sets them too.
    r.InjuredUntilMonth = h.LineInjuredUntilMonth[at];
    r.InjuredUntilDay = h.LineInjuredUntilDay[at];
    // The roster place's count stops at 250; the line keeps the whole of it.
    if (h.LinePitchCount[at] > 250) p.game->GamePitchCount[U(side)][U(k)] = h.LinePitchCount[at];
    Splits(r, x, p.working->PlayerRecord3Table[U(side)][U(k)], line);
    Totals(r, line);
    Situational(r, k, line);
    Steals(r, k, line);
    Fielding(r, x, line);
  }

  // Fills the batting and pitching lines of both splits. The season part spreads each split over
  // the month, home, day or night, and opponent figures, so the two passes together give the full
  // line: 3 at-bats in one split and 1 in the other add 4 to the month.
  void Splits(PlayerRecord& r, PlayerExtraRecord& x, PlayerVsTeamRecord& vs, int line) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    // Six monthly entries cover months 4 to 9. Month 4 gives 1 and month 9 gives 6; month 3 is
    // counted with 4, and month 10 with 9.
    const int month = std::clamp(p.game->ScheduleMonth - 3, 1, 6);
    const int opponent = p.working->SlotTeamNumber[U(3 - side)];
    const int column = VsTeamSlot(opponent);
    // Entry 1 is night; anything other than "N" counts as day.
    const auto dn = U(p.game->GameDayNight == "N" ? 1 : 0);
    for (int split = 1; split <= 2; ++split) {
      const StatLine bat = FromBox(h.BattingLines[BoxHandSideLine(split, side, line)]);
      const StatLine pit = FromBox(h.PitchingAllowedLines[BoxHandSideLine(split, side, line)]);
      // The game's split is assigned, not added, so it does not depend on what stood there before.
      BlockLine(r.SplitBattingLines, split, kGameKind) = bat;
      BlockLine(r.SplitPitchingLines, split, kGameKind) = pit;
      if (!season) continue;
      AddSaturating(r.MonthlyAtBats[U(month - 1)], bat.AtBats);
      AddSaturating(r.MonthlyHits[U(month - 1)], bat.BaseHits);
      AddSaturating(r.MonthlyHomeRuns[U(month - 1)], bat.HomeRuns);
      // Side 2 is the home team, so the home lines grow only for its players.
      if (side == 2) {
        AddLine(r.HomeBattingLine, bat, true);
        AddLine(r.HomePitchingLine, pit, true);
      }
      AddLine(BlockLine(r.SplitBattingLines, split, kReplayKind), bat);
      AddLine(BlockLine(r.SplitPitchingLines, split, kReplayKind), pit);
      AddLine(x.DayNightBattingLines[dn], bat, true);
      AddLine(x.DayNightPitchingLines[dn], pit, true);
      // A negative column means there is no entry for this opponent. The test stands after the
      // month, home, split and day or night sums, which must be added all the same.
      if (column < 0) continue;
      const auto c = U(column);
      AddAt(vs.VsTeamAtBats, c, bat.AtBats);
      AddAt(vs.VsTeamHits, c, bat.BaseHits);
      AddAt(vs.VsTeamDoubles, c, bat.Doubles);
      AddAt(vs.VsTeamTriples, c, bat.Triples);
      AddAt(vs.VsTeamHomeRuns, c, bat.HomeRuns);
      AddAt(vs.VsTeamRbi, c, bat.RunsBattedIn);
      AddAt(vs.VsTeamWalks, c, bat.BasesOnBalls);
      AddAt(vs.VsTeamStrikeouts, c, bat.Strikeouts);
      AddAt(vs.VsTeamSacrificeHits, c, bat.SacrificeHits);
      AddAt(vs.VsTeamSacrificeFlies, c, bat.SacrificeFlies);
      AddAt(vs.VsTeamAtBatsAgainst, c, pit.AtBats);
      AddAt(vs.VsTeamHitsAllowed, c, pit.BaseHits);
      AddAt(vs.VsTeamDoublesAllowed, c, pit.Doubles);
      AddAt(vs.VsTeamTriplesAllowed, c, pit.Triples);
      AddAt(vs.VsTeamHomeRunsAllowed, c, pit.HomeRuns);
      AddAt(vs.VsTeamWalksAllowed, c, pit.BasesOnBalls);
      AddAt(vs.VsTeamStrikeoutsPitched, c, pit.Strikeouts);
      AddAt(vs.VsTeamSacrificeHitsAllowed, c, pit.SacrificeHits);
      AddAt(vs.VsTeamSacrificeFliesAllowed, c, pit.SacrificeFlies);
      // Runs, steals and runs allowed are stored once per line and not by split, so they are added
      // in the first pass only. In both passes, 2 runs would count as 4.
      if (split == 1) {
        const BoxBattingExtras& e = h.BattingExtras[BoxSideLine(side, line)];
        const BoxPitchingLine& pl = h.PitchingLines[BoxSideLine(side, line)];
        AddAt(vs.VsTeamRuns, c, e.Runs);
        AddAt(vs.VsTeamStolenBases, c, e.StolenBases);
        AddAt(vs.VsTeamRunsAllowed, c, pl.RunsAllowed);
        AddAt(vs.VsTeamEarnedRuns, c, pl.EarnedRuns);
      }
    }
  }

  // Takes the figures the box keeps per line and not by split. The season part adds only what the
  // plays credit, so games, starts and complete games are assigned to the game but not added.
  void Totals(PlayerRecord& r, int line) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    const auto at = BoxSideLine(side, line);
    const BoxBattingExtras& e = h.BattingExtras[at];
    const BoxPitchingLine& pl = h.PitchingLines[at];
    // The triple play field of position 9 holds the double plays the pitcher induced. Fielding
    // therefore reads triple plays only up to position 8.
    const std::uint8_t induced = h.FieldingLines[BoxPosSideLine(9, side, line)].TriplePlays;
    BattingExtraLine& bx = r.BattingExtrasByKind[U(kGameKind - 1)];
    bx.GamesPlayed = e.Games, bx.BatterRuns = e.Runs, bx.StolenBases = e.StolenBases;
    bx.CaughtStealing = e.CaughtStealing, bx.GrandSlams = e.GrandSlams, bx.GroundedIntoDoublePlays = e.GroundedIntoDoublePlays;
    PitchingTotalsLine& pt = r.PitchingTotals[U(kGameKind - 1)];
    pt.GamesPitched = pl.GamesPitched, pt.GamesStarted = pl.GamesStarted;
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
    AddSaturating(st.EarnedRuns, pl.EarnedRuns);
    AddSaturating(st.PitcherRunsAllowed, pl.RunsAllowed);
    AddSaturating(st.WildPitches, pl.WildPitches);
    AddSaturating(st.Balks, pl.Balks);
    AddSaturating(st.BattersFaced, pl.BattersFaced);
    AddSaturating(st.OutsPitched, pl.OutsRecorded);
    AddSaturating(st.PitcherGidpInduced, induced);
    // Pinch and clutch lines are added to the season here; their game counts are set in
    // Situational.
    AddLine(r.PinchBattingLine, FromBox(h.PinchBattingLines[at]));
    AddLine(r.ClutchBattingLine, FromBox(h.ClutchBattingLines[at]));
    // Without the marker the set has no clutch pitching lines to add.
    if (h.ClutchPitchingMarker == kBoxMarker) AddLine(r.ClutchPitchingLine, FromBox(h.ClutchPitchingLines[at]));
  }

  // The game's situational counts go back under the box line's player, each to its
  // own counter, and into his season counts.
  void Situational(PlayerRecord& r, int k, int line) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    const auto at = BoxSideLine(side, line);
    SituationalCounters& c = p.game->Situational;
    const auto sd = U(side), pk = U(k);
    // Pairs a game counter with the box table it comes from, as pointers to members. The counters
    // are ints by side and roster place, the box tables bytes by side line, so one loop can copy
    // them all.
    struct Count {
      BySideRoster<int> SituationalCounters::*game;
      const std::array<std::uint8_t, 50> BoxScoreHeaderRecord::*box;
    };
    static constexpr Count kCounts[] = {
        {&SituationalCounters::GameRispAtBats, &BoxScoreHeaderRecord::LineRispAtBats},
        {&SituationalCounters::GameRispHits, &BoxScoreHeaderRecord::LineRispHits},
        {&SituationalCounters::GameRispHomeRuns, &BoxScoreHeaderRecord::LineRispHomeRuns},
        {&SituationalCounters::GameRispRbi, &BoxScoreHeaderRecord::LineRispRbi},
        {&SituationalCounters::GameTwoOutRispAtBats, &BoxScoreHeaderRecord::LineTwoOutRispAtBats},
        {&SituationalCounters::GameTwoOutRispHits, &BoxScoreHeaderRecord::LineTwoOutRispHits},
        {&SituationalCounters::GameTwoOutRispHomeRuns, &BoxScoreHeaderRecord::LineTwoOutRispHomeRuns},
        {&SituationalCounters::GameTwoOutRispRbi, &BoxScoreHeaderRecord::LineTwoOutRispRbi},
        {&SituationalCounters::GameLoadedAtBats, &BoxScoreHeaderRecord::LineLoadedAtBats},
        {&SituationalCounters::GameLoadedHits, &BoxScoreHeaderRecord::LineLoadedHits},
        {&SituationalCounters::GameLoadedHomeRuns, &BoxScoreHeaderRecord::LineLoadedHomeRuns},
        {&SituationalCounters::GameLoadedRbi, &BoxScoreHeaderRecord::LineLoadedRbi},
    };
    // The source is indexed by box line and the target by roster place, because the two orders
    // differ.
    for (const Count& n : kCounts) (c.*n.game)[sd][pk] = (h.*n.box)[at];
    const BoxBattingLine& pinch = h.PinchBattingLines[at];
    const BoxBattingLine& clutch = h.ClutchBattingLines[at];
    c.GamePinchAtBats[sd][pk] = pinch.AtBats;
    c.GamePinchHits[sd][pk] = pinch.BaseHits;
    c.GamePinchDoubles[sd][pk] = pinch.Doubles;
    c.GamePinchTriples[sd][pk] = pinch.Triples;
    c.GamePinchHomeRuns[sd][pk] = pinch.HomeRuns;
    c.GamePinchRbi[sd][pk] = pinch.RunsBattedIn;
    c.GamePinchWalks[sd][pk] = pinch.BasesOnBalls;
    c.GamePinchStrikeouts[sd][pk] = pinch.Strikeouts;
    c.GamePinchHitByPitch[sd][pk] = pinch.HitByPitch;
    c.GameClutchAtBats[sd][pk] = clutch.AtBats;
    c.GameClutchHits[sd][pk] = clutch.BaseHits;
    c.GameClutchDoubles[sd][pk] = clutch.Doubles;
    c.GameClutchTriples[sd][pk] = clutch.Triples;
    c.GameClutchHomeRuns[sd][pk] = clutch.HomeRuns;
    c.GameClutchRbi[sd][pk] = clutch.RunsBattedIn;
    c.GameClutchWalks[sd][pk] = clutch.BasesOnBalls;
    c.GameClutchStrikeouts[sd][pk] = clutch.Strikeouts;
    c.GameClutchHitByPitch[sd][pk] = clutch.HitByPitch;
    // Without the marker these counters keep the values they had before this call.
    if (h.ClutchPitchingMarker == kBoxMarker) {
      const BoxBattingLine& allowed = h.ClutchPitchingLines[at];
      c.GameClutchPitchingAtBats[sd][pk] = allowed.AtBats;
      c.GameClutchPitchingHits[sd][pk] = allowed.BaseHits;
      c.GameClutchPitchingDoubles[sd][pk] = allowed.Doubles;
      c.GameClutchPitchingTriples[sd][pk] = allowed.Triples;
      c.GameClutchPitchingHomeRuns[sd][pk] = allowed.HomeRuns;
      c.GameClutchPitchingRbi[sd][pk] = allowed.RunsBattedIn;
    }
    // Only the situational counts follow. The pinch and clutch sums are added in Totals and would
    // count twice if they were repeated here.
    if (!season) return;
    AddSaturating(r.RispAtBats, h.LineRispAtBats[at]);
    AddSaturating(r.RispHits, h.LineRispHits[at]);
    AddSaturating(r.RispHomeRuns, h.LineRispHomeRuns[at]);
    AddSaturating(r.RispRbi, h.LineRispRbi[at]);
    AddSaturating(r.TwoOutRispAtBats, h.LineTwoOutRispAtBats[at]);
    AddSaturating(r.TwoOutRispHits, h.LineTwoOutRispHits[at]);
    AddSaturating(r.TwoOutRispHomeRuns, h.LineTwoOutRispHomeRuns[at]);
    AddSaturating(r.TwoOutRispRbi, h.LineTwoOutRispRbi[at]);
    AddSaturating(r.LoadedAtBats, h.LineLoadedAtBats[at]);
    AddSaturating(r.LoadedHits, h.LineLoadedHits[at]);
    AddSaturating(r.LoadedHomeRuns, h.LineLoadedHomeRuns[at]);
    AddSaturating(r.LoadedRbi, h.LineLoadedRbi[at]);
  }

  // The stolen bases and caught stealing by base.
  void Steals(PlayerRecord& r, int k, int line) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    const auto at = BoxSideLine(side, line);
    StealGameCounts& g = p.game->steals;
    const auto sd = U(side), pk = U(k);
    // The counts move from the box line to the player's roster place, where the game's steal
    // counters are kept.
    g.GameStealsOfSecond[sd][pk] = h.LineStealsOfSecond[at];
    g.GameStealsOfThird[sd][pk] = h.LineStealsOfThird[at];
    g.GameStealsOfHome[sd][pk] = h.LineStealsOfHome[at];
    g.GameCaughtStealingSecond[sd][pk] = h.LineCaughtStealingSecond[at];
    g.GameCaughtStealingThird[sd][pk] = h.LineCaughtStealingThird[at];
    g.GameCaughtStealingHome[sd][pk] = h.LineCaughtStealingHome[at];
    // These season fields are split by base. The overall stolen bases and caught stealing are
    // added separately in Totals.
    if (!season) return;
    AddSaturating(r.StealsOfSecond, h.LineStealsOfSecond[at]);
    AddSaturating(r.StealsOfThird, h.LineStealsOfThird[at]);
    AddSaturating(r.StealsOfHome, h.LineStealsOfHome[at]);
    AddSaturating(r.CaughtStealingSecond, h.LineCaughtStealingSecond[at]);
    AddSaturating(r.CaughtStealingThird, h.LineCaughtStealingThird[at]);
    AddSaturating(r.CaughtStealingHome, h.LineCaughtStealingHome[at]);
  }

  void Fielding(PlayerRecord& r, PlayerExtraRecord& x, int line) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    // One marker covers the catcher plays, the outs and plays by position and the outfield tables;
    // without it those fields are left alone.
    const bool tables = h.PositionTablesMarker == kBoxTableMarker;
    if (tables) {
      x.CatcherPlays[1] = h.LineCatcherPlays[BoxSideLine(side, line)];
      if (season) AddSaturating(x.CatcherPlays[0], x.CatcherPlays[1]);
    }
    for (int pos = 1; pos <= 9; ++pos) {
      const BoxFieldingLine& b = h.FieldingLines[BoxPosSideLine(pos, side, line)];
      FieldingLine& f = r.FieldingByPosition[U(FieldingIndex(kGameKind, pos))];
      f.GamesAtPosition = b.Games, f.Putouts = b.Putouts, f.Assists = b.Assists, f.FieldingErrors = b.Errors;
      f.DoublePlaysTurned = b.DoublePlays, f.GreatPlays = b.GreatPlays;
      // Position 9 is skipped because its field holds the pitcher's induced double plays, as
      // Totals reads it.
      if (pos <= 8) f.TriplePlaysTurned = b.TriplePlays;
      if (tables) {
        const auto ps = BoxPosSideLine(pos, side, line);
        // Season figures fill entries 0 to 8 and the game's 9 to 17: position 1 uses 0 and 9.
        x.OutsAtPosition[U(9 + pos - 1)] = h.LineOutsAtPosition[ps];
        x.FieldingPlays[U(9 + pos - 1)] = h.LineRangePlays[ps];
        if (season) {
          AddSaturating(x.OutsAtPosition[U(pos - 1)], x.OutsAtPosition[U(9 + pos - 1)]);
          AddSaturating(x.FieldingPlays[U(pos - 1)], x.FieldingPlays[U(9 + pos - 1)]);
        }
        // Outfield tables have three entries for the season and three for the game. Position 8
        // uses 1 and 4, and its box values start at 50, after the 50 lines of position 7.
        if (pos >= 7) {
          const auto o = U((pos - 7) * 50) + BoxSideLine(side, line);
          x.HomeRunsRobbed[U(3 + pos - 7)] = h.LineOutfieldCatches[o];
          // The runner count goes through ClampToByte before it is stored and added to the season.
          x.OutfieldArmPlays[U(3 + pos - 7)] = ClampToByte(h.LineOutfieldRunnerPlays[o]);
          if (season) {
            AddSaturating(x.HomeRunsRobbed[U(pos - 7)], x.HomeRunsRobbed[U(3 + pos - 7)]);
            AddSaturating(x.OutfieldArmPlays[U(pos - 7)], x.OutfieldArmPlays[U(3 + pos - 7)]);
          }
        }
      }
      // The games at the position are not added below; the season part takes only the plays.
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

// A View fills the game's figures only. Resume and Posting also add the game to the season, unless
// it is a playoff game. The box set must be read and PlayoffGameFlag set before the call.
void RebuildStatsFromBox(Program& p, RebuildKind kind, ReturnedPlayers* returned) {
  // A copy, because the session's flag is changed in the loop below and put back at the end.
  const std::string inProgress = p.session.GameInProgress;
  const BoxScoreSet& s = p.game->BoxSet;
  const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  GameState& g = *p.game;
  // Without the marker the preset lineup is reset to 0, so that none stays from a game handled
  // earlier.
  for (int side = 1; side <= 2; ++side)
    g.PresetLineupInUse[U(side)] = h.AppliedLineupMarker == kBoxMarker ? h.SavedAppliedLineup[BoxSide(side)] : 0;
  const bool resume = kind == RebuildKind::Resume || kind == RebuildKind::Posting;
  // The sides' double and triple plays, which the teams' totals take at the end.
  for (int side = 1; side <= 2; ++side) {
    g.SideDoublePlays[U(side)] = h.SideDoublePlays[U(side)];
    g.hitGame.TriplePlaysBySide[U(side)] = h.SideTriplePlays[U(side)];
  }
  // One Rebuild serves both sides, with only its side changing. Season adding is settled here
  // once, from the kind and the playoff flag.
  Rebuild r{p, s, resume, resume && g.PlayoffGameFlag != "Y"};
  WorkingSet& w = *p.working;
  for (int side = 1; side <= 2; ++side) {
    const int team = h.TeamNumber[BoxSide(side)];
    // A missing first team ends the loop, so the second side is not taken either.
    if (team == 0) break;
    // The slot and the team number are set before LoadTeam, and the steps after it compare players
    // with CurrentTeam.
    w.TeamSlot = side;
    w.SlotTeamNumber[U(side)] = w.CurrentTeam = team;
    if (kind == RebuildKind::Posting) p.session.GameInProgress = "Y";
    LoadTeam(p);
    p.session.GameInProgress = "Y";
    // Has to follow the load and come before the filling. Players without a box line are not
    // written by Line and would otherwise keep the figures of another game.
    for (int k = 1; k <= kRosterPlaces; ++k) ClearCurrentGameLines(p, side, k);
    r.side = side;
    // Former players are brought back only when the caller passes a list. Its entries for this
    // side are emptied first, so the same object can be used again.
    if (returned) {
      returned->places[U(side)].clear();
      returned->kept[U(side)].clear();
      r.ReturnFormerPlayers(*returned);
    }
    // By roster place first: Line then overrides the pitch counts above 250, which this step would
    // otherwise write over.
    r.RosterPlaces();
    r.Starters();
    for (int line = 1; line <= kBoxLinesPerSide; ++line) r.Line(line);
  }
  p.session.GameInProgress = inProgress;
}

// Copies only the injury dates, and does so without loading the team, so the side must already be
// in its slot.
void TakeInjuriesFromBox(Program& p, int side) {
  if (side < 1 || side > 2) return;
  const BoxScoreHeaderRecord& h = p.game->BoxSet.BoxHeaderRecord;
  WorkingSet& w = *p.working;
  // The slot's own team number is used and not CurrentTeam, so either side can be handled
  // whichever was loaded last.
  const int team = w.SlotTeamNumber[U(side)];
  for (int line = 1; line <= kBoxLinesPerSide; ++line) {
    const auto at = BoxSideLine(side, line);
    const int id = h.BoxPlayerId[at];
    if (id == 0) continue;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      PlayerRecord& r = w.PlayerTable[U(side)][U(k)];
      if (r.PlayerTeamNumber != team || r.PlayerRecordNumber != id) continue;
      // The dates are overwritten even when the box holds zeros, so the player ends with exactly
      // what the box says.
      r.InjuredUntilMonth = h.LineInjuredUntilMonth[at];
      r.InjuredUntilDay = h.LineInjuredUntilDay[at];
    }
  }
}

// Undoes ReturnFormerPlayers for one side. The slot must still hold the same team, since both the
// places and the team number are taken from it.
void SendBackReturnedPlayers(Program& p, const ReturnedPlayers& returned, int side) {
  if (side < 1 || side > 2) return;
  WorkingSet& w = *p.working;
  const auto sd = U(side);
  const std::vector<int>& places = returned.places[sd];
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto k = U(places[i]);
    // Kept records exist only if keepRecords was set. With them all five records go back to their
    // state before the return, which drops what the game added; without them only the team number
    // changes.
    if (i < returned.kept[sd].size()) {
      const ReturnedPlayers::Kept& kept = returned.kept[sd][i];
      w.PlayerTable[sd][k] = kept.player;
      w.PlayerExtraTable[sd][k] = kept.extra;
      w.PlayerRecord3Table[sd][k] = kept.vsTeam;
      w.PlayerPlayoffTable[sd][k] = kept.playoff;
      w.PitchCountTable[sd][k] = kept.pitchCounts;
    }
    // Puts the former player's mark back: on team 5 he is stored under 105 again.
    w.PlayerTable[sd][k].PlayerTeamNumber = static_cast<std::int16_t>(w.SlotTeamNumber[sd] + 100);
  }
}

}  // namespace bb
