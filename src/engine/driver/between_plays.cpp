/*
 * Prepares the game between two plays: it repairs lineups left with gaps, gives computer managers
 * their chance to substitute, settles who is in line for a save, and refreshes the screen, the
 * autosave and the internet peer. PrepareNextPlay runs the steps in a fixed order, and the other
 * functions are its steps or the tests behind them. Choices of players are delegated to the
 * manager port, with requests and results passing through the driver state (the base, the runner
 * to replace, the open position) rather than through arguments. Lineup repairs come first, so the
 * later decisions see filled places where a computer may fill them. A pinch hitter sent up ends
 * the preparation early, and the steps after it are then not run.
 */
#include "engine/driver/between_plays.h"

#include <cstdlib>
#include <initializer_list>
#include <limits>

#include "program/program.h"
#include "engine/driver/code_lists.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/save_port.h"
#include "engine/session/ports/presentation_port.h"
#include "engine/session/ports/peer_port.h"
#include "engine/session/ports/manager_port.h"
#include "engine/driver/lineup_announcements.h"
#include "engine/driver/lineup_scan.h"
#include "engine/driver/plate_appearance_end.h"
#include "engine/driver/play_driver.h"
#include "program/random_draws.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

bool Zooming(const GameState& g) { return g.ZoomMode != 0; }

// When several positions are empty the highest number wins: with 4 and 7 open the result is 7.
// Zero means the field is full.
int LastEmptyFieldPosition(const GameState& g, int side) {
  int open = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    if (g.PlayerAtPosition[side][pos] == 0) open = pos;
  }
  return open;
}

// Injured runners get pinch runners.
void RunForInjuredRunners(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  int side = g.BattingSide;
  // Zoom mode and quick play let the computer act even for a side managed by a person or
  // restricted to human substitutions.
  bool computerMay = (g.SideManagerKind[side] == "C" && !d.options.HumanSubsOnly) || Zooming(g) || g.QuickPlayMode == 1;
  if (!computerMay) return;
  for (int base = 1; base <= 3; ++base) {
    int runner = g.Runners.RunnerOnBase(base);
    if (runner <= 0 || d.InjuredInGame[side][runner] != 1) continue;
    // The request is laid out in the driver state before the manager is called, since
    // ChoosePinchRunner receives only the program. The injured flag is 1 here and 0 in
    // SendLatePinchRunner, which marks the two kinds of request apart.
    d.OpenFieldPosition = LastEmptyFieldPosition(g, side);
    d.RunnerBase = base;
    d.PinchRunTarget = runner;
    d.InjuredRunnerFlag = 1;
    p.Manager().ChoosePinchRunner(p);
    p.Presenter().DisplayBatterPanel(p);
  }
}

// More than a test: it also clears batting places whose position number is above 10. That happens
// before FillFieldingHoles asks who manages the side, so it applies to a side run by a person too.
// Position 10, the designated hitter, is kept.
bool FieldingLineupHasHole(GameState& g) {
  int side = g.FieldingSide;
  auto& positions = g.BattingOrderPosition[side];
  bool hole = AnyZero(&g.PlayerAtPosition[side][1], 9) || AnyZero(&g.BattingOrder[side][1], 9) ||
              AnyZero(&positions[1], 9);
  // A place whose position is past the field's (a pinch hitter or runner still in
  // it) is emptied for the fill below.
  if (AnyOutside(&positions[1], 9, std::numeric_limits<int>::min(), 10)) {
    for (int place = 1; place <= 9; ++place) {
      if (positions[place] > 10) positions[place] = 0;
    }
    hole = true;
  }
  // The nine-position scan above does not reach slot 10, so the designated hitter is checked
  // separately, and only when the rule is in use.
  if (IsYes(g.DhInUse) && g.PlayerAtPosition[side][10] == 0) hole = true;
  return hole;
}

// A computer-managed fielding side fills the holes in its lineup.
void FillFieldingHoles(Program& p) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  int side = g.FieldingSide;
  if (!FieldingLineupHasHole(g)) return;
  if (g.SideManagerKind[side] != "C" || !(g.QuickPlayMode == 1 || !o.HumanSubsOnly)) return;
  // The new players must be chosen and ordered before PlaceBattingOrderInField can carry the order
  // over to the field.
  p.Manager().FillOpenFieldingPositions(p, side);
  p.Manager().ChooseComputerLineupPlayers(p, side);
  p.Manager().SetComputerBattingOrder(p, side);
  AnnounceLineupChanges(p);
  PlaceBattingOrderInField(p, side);
  AnnounceLineupChanges(p);
  if (g.QuickPlayMode == 0) p.Presenter().DisplayFieldingLineupLabels(p);
}

// A batting side whose player was ejected on the play (a place in its order
// emptied) brings in a substitute for his place and position before the next play.
void FillEjectedBattingPlaces(Program& p) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  int side = g.BattingSide;
  // Only the batting order is examined; an empty field position alone does not bring in a
  // substitute here.
  if (!AnyZero(&g.BattingOrder[side][1], 9)) return;
  if (g.SideManagerKind[side] != "C" || !(g.QuickPlayMode == 1 || !o.HumanSubsOnly)) return;
  p.Manager().ChooseComputerLineupPlayers(p, side);
  p.Manager().SetComputerBattingOrder(p, side);
  PlaceBattingOrderInField(p, side);
  AnnounceLineupChanges(p);
}

bool ComputerMayActForDefence(Program& p) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  return (g.SideManagerKind[g.FieldingSide] == "C" && !o.HumanSubsOnly) || g.QuickPlayMode == 1 || Zooming(g);
}

// A computer offence may send up a pinch hitter; the play ends there when it did,
// and the defence has its call first.
bool ConsiderInstantPinchHitter(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  // A computer offence weighs its pinch hitter here, shown or not (the same draws in
  // both); a person's offence sends his own.
  if (g.QuickPlayMode != 1 && g.SideManagerKind[g.BattingSide] != "C") return false;
  // The manager's routine reports nothing back directly, so a change is recognised by the play log
  // having grown past this count.
  int logBefore = g.PlayLogCount;
  if (p.Manager().ShouldConsiderPinchHitter(p, g.BattingSide)) p.Manager().ChoosePinchHitter(p);
  d.PinchHitChangeMarker = 0;
  if (g.PlayLogCount <= logBefore) return false;
  d.PlayCallSide = "DEFENSE";
  p.Presenter().RefreshPlayBox(p);
  return true;
}

// Gives a one-based index by score: 1 for a lead of three or more, 2 for a lead of one or two, 3
// for a tie, 4 when behind. Callers subtract one to index a player's table of pull innings.
int ScoreSituationIndex(const GameState& g, int side) {
  int lead = g.RunsBySide[side] - g.RunsBySide[3 - side];
  if (lead > 2) return 1;
  if (lead > 0) return 2;
  if (lead == 0) return 3;
  return 4;
}

// A spot code counts as an appearance even when the player no longer stands in the order or the
// field, so someone already taken out is not offered again.
bool HasAppeared(Program& p, int side, int idx) {
  GameState& g = Game(p);
  if (g.LineupSpotCode[side][idx] != 0) return true;
  for (int place = 1; place <= 10; ++place) {
    if (g.BattingOrder[side][place] == idx) return true;
  }
  for (int pos = 1; pos <= 10; ++pos) {
    if (g.PlayerAtPosition[side][pos] == idx) return true;
  }
  return false;
}

// A roster slot may be blank or hold a record of another team; both the team number and a positive
// record number are required.
bool OnTheTeam(Program& p, int side, int idx) {
  const PlayerRecord& r = SidePlayer(p, side, idx);
  return r.PlayerTeamNumber == SideTeamNumber(p, side) && r.PlayerRecordNumber > 0;
}

// A player who could come in late to protect the lead at position `pos`.
bool DefensiveReplacementOnBench(Program& p, int side, int runner, int pos) {
  const PlayDriverState& d = Driver(p);
  const PlayerRecord& r = SidePlayer(p, side, runner);
  for (int idx = 1; idx <= kRosterSize; ++idx) {
    if (idx == runner || !OnTheTeam(p, side, idx)) continue;
    const PlayerRecord& c = SidePlayer(p, side, idx);
    // No game counted in the current game's batting or pitching lines means he has not played
    // today.
    if (c.BattingExtrasByKind[kGameKind - 1].GamesPlayed != 0 || c.PitchingTotals[kGameKind - 1].GamesPitched != 0) continue;
    if (Game(p).LineupSpotCode[side][idx] != 0 || d.InjuredInGame[side][idx] == 1) continue;
    if (c.FieldingRange[pos - 1] >= r.FieldingRange[pos - 1]) return true;
  }
  return false;
}

// Returns the first suitable player in roster order, not the fastest, or 0 when there is none.
// SendLatePinchRunner uses it only as a yes or no; the manager makes the actual choice.
int FindPinchRunner(Program& p, int side, int runner) {
  const PlayDriverState& d = Driver(p);
  const PlayerRecord& r = SidePlayer(p, side, runner);
  for (int idx = 1; idx <= kRosterSize; ++idx) {
    if (idx == runner || !OnTheTeam(p, side, idx) || HasAppeared(p, side, idx) || d.InjuredInGame[side][idx] == 1) continue;
    const PlayerRecord& c = SidePlayer(p, side, idx);
    // Slow runners are rejected before the random draw, so how many draws are made depends on the
    // roster.
    if (c.BaseRunningRating <= 3 || c.BaseRunningRating < r.BaseRunningRating + RandomInt(p, 2)) continue;
    if (c.PitchingTotals[kRealKind - 1].GamesPitched > 1 && !r.UseAsPinchRunner) continue;
    return idx;
  }
  return 0;
}

void AutosaveGame(Program& p) {
  GameState& g = Game(p);
  g.SavedGameName = AutosaveName(p);
  p.Saves().SaveGameInProgress(p);
  p.Saves().SaveCurrentPlayGame(p);
}

// A computer fielding side leading by one to four runs puts its better gloves in
// at the start of a half-inning.
void MakeLateDefensiveReplacement(Program& p) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  int fs = g.FieldingSide;
  bool computerMay = Zooming(g) || g.QuickPlayMode == 1 || (g.SideManagerKind[fs] != "H" && !o.HumanSubsOnly);
  if (!computerMay) return;
  bool wanted = false;
  // The pitcher is left out. The loop does not stop at the first match, because the draws for
  // later positions are part of the game's random sequence and leaving early would shift it.
  for (int pos = 2; pos <= 9; ++pos) {
    int idx = g.PlayerAtPosition[fs][pos];
    if (idx <= 0) continue;
    const PlayerRecord& r = SidePlayer(p, fs, idx);
    if (r.PullForLateInningDefense) wanted = true;
    else if (!r.DontPullForLateInningDefense && r.FieldingRange[pos - 1] <= RandomInt(p, 5)) wanted = true;
  }
  if (!wanted) return;
  if (!TendencyTimingHasCome(ManagerTendency(p, fs, 17), g.Inning, g.RegulationInnings)) return;
  int lead = g.RunsBySide[fs] - g.RunsBySide[g.BattingSide];
  if (lead < 1 || lead > 4) return;
  // The runs test matters after a leadoff home run: outs and bases are then still empty, but the
  // half-inning is no longer at its start.
  bool halfStart = g.Outs == 0 && RunnersOnBase(g) == 0 && g.InningRuns[g.BattingSide][InningRow(g.Inning)] == 0;
  if (!halfStart) return;
  p.Manager().MakeDefensiveReplacement(p, fs);
}

}  // namespace

// Turns a tendency into the first inning in which a manager acts. In a nine-inning game 1 means
// the 9th, 3 means the 7th (9 - 2) and 7 means the 3rd; 8 or more allows any inning, and zero or
// less none.
bool TendencyTimingHasCome(int tendency, int inning, int regulationInnings) {
  if (tendency <= 0) return false;
  if (tendency == 1) return inning >= regulationInnings;
  if (tendency <= 7) return inning >= regulationInnings - (tendency - 1);
  return true;
}

// Returns true only when a new runner actually went in. The checks before the attempt change no
// lineup, so each may simply return; once the runner has been lifted, a failed attempt must put
// him back.
bool SendLatePinchRunner(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const DriverOptions& o = d.options;
  int bs = g.BattingSide;
  bool onFirst = g.Runners.RunnerOnBase(1) > 0;
  bool onSecond = g.Runners.RunnerOnBase(2) > 0;
  if (!onFirst && !onSecond) return false;
  if (!(Zooming(g) || g.QuickPlayMode == 1 || (g.SideManagerKind[bs] == "C" && !o.HumanSubsOnly))) return false;
  int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  // From the next-to-last regulation inning on, a gap of more than two runs in either direction
  // rules the move out.
  if (g.Inning >= g.RegulationInnings - 1 && margin > 2) return false;
  int tendency = ManagerTendency(p, bs, 9);
  if (!TendencyTimingHasCome(tendency, g.Inning, g.RegulationInnings)) return false;

  int base = onFirst ? 1 : 2;
  int runner = g.Runners.RunnerOnBase(base);
  int place = BattingPlaceOf(g, bs, runner);
  if (place == 0) return false;
  int pos = g.BattingOrderPosition[bs][place];
  const PlayerRecord& r = SidePlayer(p, bs, runner);

  // Stays 0 for a runner whose position is outside 1 to 9, so he is never replaced here.
  int available = 0;
  if (pos >= 1 && pos <= 9) available = p.Manager().RateAvailableSubstitutes(p, bs).AvailableSubsByPosition[pos];
  if (available < 1) return false;
  // A lone substitute is saved for later: in a nine-inning game he is not spent through the 6th.
  if (available == 1 && g.Inning <= g.RegulationInnings - 3) return false;
  bool tied = g.RunsBySide[1] == g.RunsBySide[2];
  if (base == 1 && (onSecond || g.Runners.RunnerOnBase(3) > 0) && tied) return false;
  if (r.NeverPullForPinchRunner || r.BaseRunningRating >= 8) return false;
  if (g.Balls != 0 || g.Strikes != 0) return false;

  bool leading = g.RunsBySide[bs] > g.RunsBySide[3 - bs];
  // Late and ahead, a fielder is lifted only if the bench holds someone with at least his range at
  // that position, so the lead is not defended with a weaker glove.
  if (leading && g.Inning >= g.RegulationInnings - 1 && pos >= 2 && pos <= 9 &&
      !DefensiveReplacementOnBench(p, bs, runner, pos)) {
    return false;
  }
  if (FindPinchRunner(p, bs, runner) == 0) return false;

  if (pos == 12) return false;
  // A pitcher on base follows his own pinch-hitter inning for the score. Ahead by two, the index
  // is 2 and the second entry is read; a value of 10, or an inning not yet reached, keeps him in.
  if (pos == 1) {
    int k = ScoreSituationIndex(g, bs);
    int when = r.PullForPinchHitterInning[k - 1];
    if (when == 10 || when > g.Inning) return false;
    int* estimate = EstimatedPitchCountOf(p, bs, runner);
    // Without a pitch estimate the tiredness condition is passed over and does not hold the change
    // back.
    if (r.PullWhenTired && estimate && g.GamePitchCount[bs][runner] < *estimate) return false;
  }
  if (r.NeverPullForPinchRunner || r.UseAsPinchRunner) return false;
  if (r.UseAsLateInningDefense && g.Inning >= g.RegulationInnings - 1) return false;
  if (g.Outs >= 3) return false;
  if (margin > 4 && g.Inning > g.RegulationInnings - 1) return false;

  // He leaves the order and the field for the attempt; the substitution routine
  // puts the new runner in, or nothing changes.
  d.PinchRunTarget = runner;
  d.InjuredBatterPlace = place;
  d.RunnerBase = base;
  // Everything cleared below is saved first. The field slot must be empty before
  // LastEmptyFieldPosition runs, or the runner's own position would not be found open.
  int savedOrder = g.BattingOrder[bs][place];
  int savedPosition = g.BattingOrderPosition[bs][place];
  int fieldPos = PositionOf(g, bs, runner);
  g.BattingOrder[bs][place] = 0;
  g.BattingOrderPosition[bs][place] = 0;
  if (fieldPos > 0) g.PlayerAtPosition[bs][fieldPos] = 0;
  d.OpenFieldPosition = LastEmptyFieldPosition(g, bs);
  // Reset before the call so that a result left from an earlier attempt is not taken for success.
  d.PinchRunnerMade = 0;
  d.InjuredRunnerFlag = 0;
  p.Manager().ChoosePinchRunner(p);
  if (d.PinchRunnerMade == 0) {
    g.BattingOrder[bs][place] = savedOrder;
    g.BattingOrderPosition[bs][place] = savedPosition;
    if (fieldPos > 0) g.PlayerAtPosition[bs][fieldPos] = runner;
    return false;
  }
  return true;
}

// Works on the leading side's latest pitcher. He becomes a candidate only before facing a batter,
// or when he is back on the mound; otherwise an earlier candidacy stands while he remains the
// current pitcher.
void CheckSaveSituation(Program& p) {
  GameState& g = Game(p);
  int side = g.LeadingSide;
  bool save = false;
  if (side == 1 || side == 2) {
    int current = g.PitchersUsedCount[side] >= 1 ? g.PitchersUsedList[side][g.PitchersUsedCount[side]] : 0;
    if (current == g.WinningPitcher) {
      g.SavePitcher = 0;
    } else if (current > 0 && (PitcherBattersFacedToday(p, side, current) == 0 || g.PitcherBackOnMound == 1)) {
      int lead = g.RunsBySide[side] - g.RunsBySide[3 - side];
      int reg = g.RegulationInnings;
      // The last condition compares the lead with the runners on base plus two: with the bases
      // loaded a lead of five qualifies (5 <= 3 + 2) and a lead of six does not.
      save = (lead < 4 && g.Inning < reg) || (lead < 4 && g.Inning >= reg && g.Outs == 0) ||
             (g.Outs == 0 && g.Inning == reg - 2) || g.Inning == reg - 3 ||
             g.RunsBySide[side] <= g.RunsBySide[3 - side] + RunnersOnBase(g) + 2;
      if (save) g.SavePitcher = current;
    }
    bool tied = g.RunsBySide[1] == g.RunsBySide[2];
    // A candidate who has been relieved no longer matches the current pitcher and loses the
    // candidacy, as happens with a tie or when he is the pitcher of record for the win.
    if (tied || g.SavePitcher != current || g.SavePitcher == g.WinningPitcher) g.SavePitcher = 0;
    if (g.SavePitcher != 0 && save) MarkSaveSituation(p, side, g.SavePitcher);
  } else {
    g.SavePitcher = 0;
  }
  // Good for one check only, so it is cleared on every path.
  g.PitcherBackOnMound = 0;
}

std::string AutosaveName(Program& p) { return p.Saves().AfterPlayName(p); }

void PrepareNextPlay(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const DriverOptions& o = d.options;
  bool shown = g.QuickPlayMode == 0;
  RunForInjuredRunners(p);
  FillFieldingHoles(p);
  FillEjectedBattingPlaces(p);
  if (g.PlayerAtPosition[g.FieldingSide][1] == 0 && ComputerMayActForDefence(p))
    p.Manager().ManageBullpenWarmups(p, g.FieldingSide);
  KeepPitcherLists(p);
  if (d.LastPlayResult == "RAINDELAY" && g.SideManagerKind[g.FieldingSide] == "C" &&
      g.RainDelayMinutes >= 5 + RandomInt(p, 15)) {
    // The sides are kept and put back around this call because every later step reads them to tell
    // offence from defence.
    int batting = g.BattingSide, fielding = g.FieldingSide;
    p.Manager().ManageBullpenWarmups(p, fielding);
    g.BattingSide = batting;
    g.FieldingSide = fielding;
  }
  if (ConsiderInstantPinchHitter(p)) return;
  // The result is not needed: preparation continues whether or not a runner went in.
  SendLatePinchRunner(p);
  // Results that are a single pitch, a throw or a baserunning event skip the warm-up step, so it
  // runs only after other plays, and only in a shown game.
  if (shown && !OneOf(g.PlayResult, {"PITCHOUT", "BALL", "PICKOFF", "FOUL", "STRIKE", "HIDDEN", "HIDDEN-FAILED",
                                     "CATCHERPICKOFF", "STEAL", "WP", "PB", "BK", "CATCHER-DINGED"})) {
    p.Manager().WarmComputerBullpen(p, g.FieldingSide);
    KeepBullpenWarm(p, true);
  }
  KeepPitcherLists(p);
  SitIdleWarmUps(p);
  if (shown) p.Presenter().RefreshGameScreen(p);
  CheckSaveSituation(p);
  g.PitchApproach = "NORMAL";
  g.play.PickoffThrowCalled = "N";
  bool humanSide = g.SideManagerKind[1] == "H" || g.SideManagerKind[2] == "H";
  // Saved after the substitutions above but before the defence is aligned and late replacements
  // are made. A client in an internet game does not save.
  if (shown && humanSide && !IsYes(p.session.InternetClientFlag)) AutosaveGame(p);
  const std::string& fieldingKind = g.SideManagerKind[g.FieldingSide];
  if (fieldingKind == "C" || (fieldingKind == "H" && o.ComputerManagesDefenses && g.InternetLocalSide == 0)) {
    p.Manager().SetDefensiveAlignment(p);
  }
  MakeLateDefensiveReplacement(p);
  p.Manager().AnnounceDefensiveMoves(p);
  AnnounceLineupChanges(p);
  if (IsYes(p.session.InternetHostFlag)) p.Peer().SendUpdate(p);
}

}  // namespace bb
