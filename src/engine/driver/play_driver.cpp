#include "engine/driver/play_driver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "program/program.h"
#include "engine/driver/after_play.h"
#include "engine/driver/between_plays.h"
#include "engine/driver/code_lists.h"
#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/substitution/substitution.h"
#include "engine/driver/lineup_announcements.h"
#include "engine/driver/ordinal_label.h"
#include "engine/driver/play_dispatch.h"
#include "engine/driver/plate_appearance_end.h"
#include "engine/driver/play_start.h"
#include "program/random_draws.h"
#include "engine/runners/runners_going.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/ports/presentation_port.h"
#include "engine/session/weather.h"
#include "engine/narration/play_narration.h"
#include "platform/numbers/numbers.h"
#include "platform/text/same_text.h"
#include "platform/text/trimmed.h"
#include "engine/picker/result_picker.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

int Margin(const GameState& g) { return std::abs(g.RunsBySide[1] - g.RunsBySide[2]); }

bool AnyRunnerGoing(const GameState& g) { return g.RunnerGoing[1] || g.RunnerGoing[2] || g.RunnerGoing[3]; }

void ClearRunnersGoing(GameState& g) { g.RunnerGoing = {}; }

bool RunnerOn(const GameState& g, int base) { return g.Runners.RunnerOnBase(base) > 0; }

// The batter due up and the pitcher on the mound.
void SetMatchupIndexes(GameState& g) {
  g.PitcherIndex = g.PlayerAtPosition[g.FieldingSide][1];
  g.BatterIndex = g.BattingOrder[g.BattingSide][g.CurrentBattingPlace[g.BattingSide]];
}

void SetSplits(Program& p) {
  GameState& g = Game(p);
  char throws = g.PitcherIndex > 0 ? SidePlayer(p, g.FieldingSide, g.PitcherIndex).Throws : 'R';
  char bats = g.BatterIndex > 0 ? SidePlayer(p, g.BattingSide, g.BatterIndex).Bats : 'R';
  g.BatterSplit = throws == 'L' ? 1 : 2;
  if (bats == 'L') g.PitcherSplit = 1;
  else if (bats == 'S') g.PitcherSplit = g.BatterSplit == 1 ? 2 : 1;
  else g.PitcherSplit = 2;
}

// The exhibition game's win moves from a short starter to the best reliever.
void MoveExhibitionWin(Program& p) {
  GameState& g = Game(p);
  if (p.session.GameKind != "E" || g.Inning <= 6 || g.LeadingSide <= 0) return;
  int side = g.LeadingSide;
  int starter = g.PitchersUsedList[side][1];
  if (starter == 0 || g.WinningPitcher != starter) return;
  if (PitcherOutsToday(p, side, starter) >= 15) return;
  g.WinningPitcher = 0;
  int best = -999;
  for (int i = 2; i <= g.PitchersUsedCount[side]; ++i) {
    int pitcher = g.PitchersUsedList[side][i];
    if (pitcher == 0 || pitcher == g.SavePitcher) continue;
    int value = PitcherOutsToday(p, side, pitcher) - PitcherEarnedRunsToday(p, side, pitcher);
    if (value >= best) {
      best = value;
      g.WinningPitcher = pitcher;
    }
  }
  if (g.WinningPitcher == 0 && g.PitchersUsedCount[side] == 2) {
    g.WinningPitcher = g.SavePitcher;
    g.SavePitcher = 0;
  }
}

// The batter's scoresheet cell at the start of his plate appearance: the first cell
// of a half-inning carries the inning mark ("7>").
void OpenScoresheetCell(Program& p) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  int side = g.BattingSide;
  std::string& cell = g.ScoresheetNotation.At(g.BattingOrderCycle[side], side, g.BatterIndex);
  bool fresh = g.Outs == 0 && g.Balls == 0 && g.Strikes == 0 && g.InningRuns[side][InningRow(g.Inning)] == 0;
  bool emptyBases = fresh && g.BasesOccupied.Empty() && !RunnerOn(g, 1) && !RunnerOn(g, 2) && !RunnerOn(g, 3);
  bool extra = o.LeagueRuleOptions[12] == 1 && g.Inning > g.RegulationInnings;
  bool onlyPlacedRunner = fresh && !RunnerOn(g, 1) && !RunnerOn(g, 3) &&
                          (g.BasesOccupied.Empty() || g.BasesOccupied == Bases{2});
  // Asked at every play: the cell's first two letters read in place.
  bool caughtStealingCut = cell.size() >= 2 && cell[0] == 'C' && cell[1] == 'S';
  bool marked = (cell.empty() && (emptyBases || (extra && onlyPlacedRunner))) || caughtStealingCut;
  if (!marked) {
    if (cell.empty()) cell = "  ";
    return;
  }
  // The inning mark ("7>", " 7>" after a caught-stealing cut with nobody out),
  // dropped once there are outs or runners unless the placed runner alone is on; the
  // cell's trailing blanks (and NULs) go, and the mark is written after them in place.
  char mark[1 + 11 + 1];
  char* end = mark;
  const bool dropped = g.Outs > 0 || RunnersOnBase(g) > 0;
  if (!dropped || (extra && onlyPlacedRunner)) {
    if (!dropped && g.Outs == 0 && caughtStealingCut) *end++ = ' ';
    end = std::to_chars(end, mark + sizeof mark - 1, g.Inning).ptr;
    *end++ = '>';
  }
  std::size_t kept = cell.size();
  while (kept > 0 && (cell[kept - 1] == ' ' || cell[kept - 1] == '\0')) --kept;
  cell.erase(kept);
  cell.append(mark, static_cast<std::size_t>(end - mark));
}

// A plate-appearance point, "AB<cycle>-<place>", written into `point` only when it
// reads otherwise: a pitcher who has faced nobody yet is asked about before every
// pitch of his first batter, and the point is then the same each time.
void SetAtBatPoint(std::string& point, int cycle, int place) {
  // Room for "AB", two numbers of up to eleven characters each and the dash: each
  // number is written within its own room, so the dash always fits.
  char text[2 + 11 + 1 + 11];
  char* at = text;
  *at++ = 'A';
  *at++ = 'B';
  at = std::to_chars(at, text + 2 + 11, cycle).ptr;
  *at++ = '-';
  at = std::to_chars(at, text + sizeof text, place).ptr;
  const std::string_view want(text, static_cast<std::size_t>(at - text));
  if (point != want) point.assign(want);
}

// Where the pitchers entered and left, and how many batters the current one faced.
void KeepPitcherEntryPoints(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  d.PitcherBattersFacedToday = g.PitcherIndex > 0 ? PitcherBattersFacedToday(p, g.FieldingSide, g.PitcherIndex) : 0;
  for (int side = 1; side <= 2; ++side) {
    int starter = g.PitchersUsedList[side][1];
    // Asked before every pitch: the starter's entry is nearly always written already,
    // which a compare of its five characters in place tells.
    if (starter > 0) {
      std::string& entry = d.PitcherEntryPoint[side][starter];
      if (entry.size() != 5 || std::memcmp(entry.data(), "AB1-1", 5) != 0) entry = "AB1-1";
    }
  }
  int fs = g.FieldingSide;
  int count = g.PitchersUsedCount[fs];
  int latest = count >= 1 ? g.PitchersUsedList[fs][count] : 0;
  if (latest == 0) return;
  // The latest pitcher is nearly always the one on the mound, whose count is above.
  const int faced = latest == g.PitcherIndex ? d.PitcherBattersFacedToday : PitcherBattersFacedToday(p, fs, latest);
  if (faced != 0) return;
  int bs = g.BattingSide;
  int cycle = g.BattingOrderCycle[bs];
  int place = g.CurrentBattingPlace[bs];
  SetAtBatPoint(d.PitcherEntryPoint[fs][latest], cycle, place);
  if (count > 1) {
    int previous = g.PitchersUsedList[fs][count - 1];
    if (previous > 0) {
      std::string& exit = d.PitcherExitPoint[fs][previous];
      if (place == 1) SetAtBatPoint(exit, cycle - 1, 9);
      else SetAtBatPoint(exit, cycle, place - 1);
    }
  }
}

void EraseLineAnimations(GameState& g) {
  for (auto& line : g.LinePresentation) {
    line.LineBallTargetTop = line.LineBallTargetLeft = 0;
    line.LineRunnerTop = line.LineRunnerLeft = 0;
    line.LineAnimationCode = 0;
  }
}

bool IsFirstPitchOfGame(const GameState& g) {
  return g.Inning == 1 && g.BattingSide == 1 && g.Balls == 0 && g.Strikes == 0 && g.Outs == 0 &&
         RunnersOnBase(g) == 0 && g.RunsBySide[g.BattingSide] == 0;
}

// The markers one play leaves for its later stages start clear at every play.
void ClearPlayMarkers(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  g.NoJumpFlag = 0;
  g.HitAndRunMissed = 0;
  g.presentation.LinesShown = 0;
  g.presentation.FilmPageKept = 0;
  g.play.ThrowLineCount = 0;
  g.play.ThrowLineNumbers = {};
  d.FieldersCollided = "N";
  d.DivingFielder = d.WallCrashFlag = d.WallCrashFielder = d.PivotFielder = d.TaggingFielder = 0;
  d.SlidingRunner = d.SlidingRunnerBase = d.CatcherDinged = 0;
  d.PlainThrowOver = d.PickoffThrowWild = 0;
  d.ThirdBaseAdvanceTold = d.SecondBaseAdvanceTold = d.HomeRunTieRemarked = 0;
  d.BuntOutcome.clear();
  d.ClearLineInjuryMarkers();
  d.InjuryPresentationMarker = 0;
  // The runner whose steal the post-play card tells is this play's.
  g.steals.MilestoneStealer = 0;
}

// ---- Stage 1: entry and per-game bookkeeping.
void BeginPlay(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  SetRegulationLength(p);
  MoveExhibitionWin(p);
  g.PlayContinuation = "N";
  SetMatchupIndexes(g);
  SetSplits(p);
  ClearPlayMarkers(p);
  if (g.StealCalled && g.PitchByPitchMode == 1 && g.Balls == 3 && g.Strikes == 2 && g.Outs < 2 &&
      RandomInt(p, 3) == 1) {
    d.HitAndRunOn = true;
  }
  // The situation line only titles the film's page.
  if (GameFilmKept(p)) SetSituationLine(p, d.SituationLine);
  else d.SituationLine.clear();
  SetInningSuffixLabel(d.InningLabel, g.Inning);
  if (g.Inning == 1 && g.BattingSide == 1 && g.Outs == 0) {
    for (int side = 1; side <= 2; ++side) {
      for (int place = 1; place <= 9; ++place) {
        if (g.BattingOrderPosition[side][place] == 10) g.DhBattingSlot[side] = place;
      }
    }
  }
  g.ErrorNotation.clear();
  SetMatchupIndexes(g);
  if (g.QuickPlayMode == 1) g.ColdRelieverPenalty = {};
  if (g.BatterIndex > 0) {
    const PlayerRecord& batter = SidePlayer(p, g.BattingSide, g.BatterIndex);
    d.LongHitDistance = DrawLongHitDistance(p, batter.CombinedBattingLine.HomeRuns, batter.CombinedBattingLine.AtBats);
    OpenScoresheetCell(p);
  }
  KeepPitcherEntryPoints(p);
  g.HighlightMarked = "N";
  EraseLineAnimations(g);
}

// ---- Stage 2: the situation of the play.
void SetUpSituation(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  // The inning label was set by BeginPlay just before, for the same inning.
  d.MonthSplitIndex = std::clamp(g.ScheduleMonth - 3, 1, 6);
  if ((g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C") && IsYes(p.session.GameUnderway)) RepairComputerLineup(p);
  KeepPitcherLists(p);
  SetPitcherBattingSlots(p);
  AnnounceLineupChanges(p);
  if (g.Weather.Temperature < 0) SetGameWeather(p);
  g.PlayLineCount = 0;
  for (auto& line : g.PlayLines) line.clear();
  // The announcer's pointers into the lines go with them (the play reset comes only
  // once the defence has made its call).
  g.play.narration = NarrationPlayFlags{};
  for (auto& line : g.LinePresentation) line.LineFieldSound = 0;
  g.QuickPlayMode = QuickPlayModeFor(g, d.options);
  bool scoringPosition = RunnerOn(g, 2) || RunnerOn(g, 3);
  g.RispFlag = scoringPosition ? 1 : 0;
  g.TwoOutRispFlag = g.Outs == 2 && scoringPosition ? 1 : 0;
  g.TwoOutRispStatFlag = g.TwoOutRispFlag;
  g.BasesLoadedFlag = RunnerOn(g, 1) && RunnerOn(g, 2) && RunnerOn(g, 3) ? 1 : 0;
}

bool ComputerMayRunForOffence(Program& p) {
  GameState& g = Game(p);
  const PlayDriverState& d = Driver(p);
  const DriverOptions& o = d.options;
  return (d.BattingManagerKind == "C" && !o.HumanSubsOnly) ||
         (g.SideManagerKind[g.BattingSide] == "C" && !o.HumanSubsOnly && o.ComputerManagesOffenses) ||
         g.ZoomMode != 0 || g.QuickPlayMode == 1;
}

// ---- Pinch runners for runners hurt on an earlier play.
void RunForInjuredRunners(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  int side = g.BattingSide;
  for (int base = 1; base <= 3; ++base) {
    int runner = g.Runners.RunnerOnBase(base);
    if (runner <= 0 || d.InjuredInGame[side][runner] != 1) continue;
    if (!ComputerMayRunForOffence(p)) continue;
    d.OpenFieldPosition = 0;
    for (int pos = 1; pos <= 9; ++pos) {
      if (g.PlayerAtPosition[side][pos] == 0) d.OpenFieldPosition = pos;
    }
    d.RunnerBase = base;
    d.PinchRunTarget = runner;
    d.InjuredRunnerFlag = 1;
    p.Manager().ChoosePinchRunner(p);
    p.Presenter().DisplayBatterPanel(p);
  }
}

// The computer's own hit-and-run call.
void DecideDriverHitAndRun(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  if (d.BattingManagerKind != "C" || g.BuntOn || g.Strikes >= g.StrikesForStrikeout - 1 || g.Outs >= 2 ||
      AnyRunnerGoing(g)) {
    return;
  }
  d.HitAndRunOn = d.RunAndHitOn = false;
  if (g.PitchByPitchMode == 1) {
    static const int kChance[4][2] = {{10, 30}, {15, 15}, {30, 50}, {15, 15}};
    int chance = g.Balls >= 0 && g.Balls <= 3 && g.Strikes >= 0 && g.Strikes <= 1 ? kChance[g.Balls][g.Strikes] : 0;
    if (RandomInt(p, 100) > chance) return;
  }
  int t = ManagerTendency(p, g.BattingSide, 5);
  if (g.BasesOccupied != Bases{1} && g.BasesOccupied != Bases{1, 3}) return;
  const PlayerRecord& batter = SidePlayer(p, g.BattingSide, g.BatterIndex);
  int runnerChance = g.StealSuccessChance[1];
  if (batter.HitAndRunRating < RandomInt(p, 5) + 3) return;
  if (!(runnerChance > 4.0 / (t + 1) * (45 + RandomInt(p, 12)))) return;
  bool yes = true;
  if (runnerChance < 20 + RandomInt(p, 20)) yes = false;
  if (t == 0) yes = false;
  if (Margin(g) > 2) yes = false;
  if (g.Inning > 8 && Margin(g) > 1) yes = false;
  if (g.Inning > 7 && RandomInt(p, 2) == 1) yes = false;
  if (!yes) return;
  g.StealCalled = true;
  g.RunnerGoing[1] = 1;
  d.HitAndRunOn = true;
}

// The computer's own bunt for a hit with the bases empty.
void DecideDriverBuntForHit(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  if (d.BattingManagerKind != "C" || g.BuntOn || RunnersOnBase(g) > 0 || g.BatterIndex <= 0) return;
  g.BuntOn = false;
  int t = ManagerTendency(p, g.BattingSide, 6);
  const PlayerRecord& batter = SidePlayer(p, g.BattingSide, g.BatterIndex);
  double r = static_cast<int>(batter.BuntHitRating) - 100;
  if (batter.StatYear < 1900 + RandomInt(p, 10) && RandomInt(p, 100) <= 10) r *= 1.3;
  bool yes = RandomInt(p, 9) == 1;
  bool first = r >= RandomInt(p, 6) + 4;
  bool second = r >= RandomInt(p, 6) + 4;
  yes = yes && first && second;
  if (g.InfieldDefense == "CORNERS" || g.InfieldDefense == "IN") {
    if (RandomInt(p, 10) <= 7) yes = false;
    if (r <= RandomInt(p, 10) && RandomInt(p, 10) <= 7) yes = false;
    if (r <= RandomInt(p, 10) && RandomInt(p, 10) <= 9) yes = false;
  }
  if (!yes) return;
  g.BuntOn = true;
  const StatLine& line = batter.CombinedBattingLine;
  double homeRunRate = line.AtBats > 0 ? static_cast<double>(line.HomeRuns) / line.AtBats : 0.0;
  if (homeRunRate > 0.015 + 0.08 * UniformDraw(p)) g.BuntOn = false;
  if (g.Inning >= g.RegulationInnings) g.BuntOn = false;
  if (g.RunsBySide[g.BattingSide] >= g.RunsBySide[g.FieldingSide] + 2 + RandomInt(p, 2)) g.BuntOn = false;
  if (t == 0) g.BuntOn = false;
  if (g.BuntOn) d.BuntCall = "HIT";
}

// ---- Stage 3: the offence's calls.
void DecideOffence(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  RunForInjuredRunners(p);
  SetMatchupIndexes(g);
  if (d.BattingManagerKind == "C" && g.Outs < 2 && g.Strikes < g.StrikesForStrikeout - 1)
    p.Manager().DecideBuntOrSqueeze(p);
  if ((d.options.ComputerBaseStealing || d.BattingManagerKind == "C") && !g.BuntOn && RunnersOnBase(g) > 0) {
    p.Manager().DecideStealOrHitAndRun(p);
  }
  DecideDriverHitAndRun(p);
  DecideDriverBuntForHit(p);
  if (g.IntentionalWalkOn) g.BuntOn = g.StealCalled = false;
  if (g.BuntOn && !d.SqueezeOn) {
    g.StealCalled = false;
    ClearRunnersGoing(g);
  }
  if (!IsFirstPitchOfGame(g)) p.session.GameUnderway = "Y";
}

// A pickoff throw may be a balk, by the pitcher's balk record or by the league's
// limit on pickoff throws.
void DrawPickoffBalk(Program& p) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  g.PlayResult = "PICKOFF";
  if (g.PitcherIndex > 0) {
    const PlayerRecord& pitcher = SidePlayer(p, g.FieldingSide, g.PitcherIndex);
    const PitchingTotalsLine& real = pitcher.PitchingTotals[kRealKind - 1];
    const PitchingTotalsLine& replay = pitcher.PitchingTotals[kReplayKind - 1];
    double k = real.Balks * 45.0;
    double realRate = real.Balks / (real.OutsPitched + 1.0);
    double replayRate = replay.Balks / (replay.OutsPitched + 1.0);
    if (realRate > 0 && replayRate > 0) {
      double ratio = replayRate / realRate;
      if (ratio >= 1 + 0.2 * UniformDraw(p)) k *= 0.3;
      else if (ratio <= 1 - 0.2 * UniformDraw(p)) k *= 1.7;
    }
    bool chance = g.BasesOccupied == Bases{1, 3} ? RandomInt(p, 30) == 1 : RandomInt(p, 4) == 1;
    if (chance && RandomInt(p, real.BattersFaced + 1) <= k) g.PlayResult = "BK";
  }
  g.play.PickoffLimitBalk = 0;
  if (o.MaxPickoffAttemptsRule != 0 && g.PickoffAttempts >= o.MaxPickoffAttemptsRule && RandomInt(p, 10) <= 9) {
    g.play.PickoffLimitBalk = 1;
    g.PlayResult = "BK";
  }
}

// ---- Stage 4: the defence's calls and the pitch.
void DecideDefenceAndPitch(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  if (g.SideManagerKind[g.FieldingSide] == "C" && RunnersOnBase(g) > 0) p.Manager().DecidePitchoutOrPickoff(p);
  g.PitcherIndex = g.PlayerAtPosition[g.FieldingSide][1];
  if (g.InfieldDefense.empty()) g.InfieldDefense = "NORMAL";

  bool hitAndRun = d.HitAndRunOn || d.RunAndHitOn;
  bool askPicker = true;
  if (g.IntentionalWalkOn) askPicker = false;
  if (g.StealCalled && !hitAndRun) askPicker = false;
  if (g.PitchApproach == "PITCHOUT" && (hitAndRun || d.SqueezeOn)) askPicker = false;
  if (g.PitchApproach == "PICKOFF") askPicker = false;
  if (d.SqueezeOn) askPicker = true;
  // A play the picker does not draw starts from the reset state a drawn one starts
  // from (the intentional walk resets itself).
  if (!askPicker && !g.IntentionalWalkOn) StartPlayWithoutBookkeeping(p);

  if (g.PitchApproach == "PICKOFF") DrawPickoffBalk(p);
  if (askPicker) {
    if (g.PlayerAtPosition[g.FieldingSide][1] == 0) p.Manager().ManageBullpenWarmups(p, g.FieldingSide);
    if (g.BattingOrder[g.BattingSide][g.CurrentBattingPlace[g.BattingSide]] == 0) {
      p.Manager().RateAvailableSubstitutes(p, g.BattingSide);
      p.Manager().ListPinchHitCandidates(p);
    }
    d.PinchHitChangeMarker = 0;
    FindPlayResult(p);
  }
  if (hitAndRun || d.SqueezeOn) {
    const ResultCode& r = g.PlayResult;
    if (r == "W" || r == "K" || r == "BALL" || r == "STRIKE") g.PlayResult.clear();
    else g.StealCalled = false;
  }
  if (g.PitchApproach == "PITCHOUT" && hitAndRun) {
    g.RunnerGoing[1] = 1;
    g.StealCalled = true;
  }
  if (d.FieldingManagerKind == "C") p.Manager().DecideIntentionalWalk(p);
  if (g.IntentionalWalkOn) {
    g.PlayResult = "IBB";
    g.StealCalled = g.BuntOn = false;
    g.play.PickoffThrowCalled = "N";
    ClearRunnersGoing(g);
    if (RunnersOnBase(g) > 0 && g.Balls < 3 && !d.options.NoPitchIntentionalWalkRule && RandomInt(p, 1000) == 1) {
      g.PlayResult = "WP";
    }
  }
  g.play.PickoffThrowCalled = "N";
  SetMatchupIndexes(g);
}

// ---- The steal attempt, decided before the pitch is told.
void DecideStealAttempt(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  bool squeeze = d.SqueezeOn;
  if (g.StealCalled) {
    if (squeeze) {
      ClearRunnersGoing(g);
      g.RunnerGoing[3] = 1;
    }
    g.PlayResult = "STEAL";
    d.PlayedRunnerBase = 0;
    for (int base = 1; base <= 3; ++base) {
      if (g.RunnerGoing[base] == 1) d.PlayedRunnerBase = base;
    }
    g.play.RunnerSafe = "N";
    int base = d.PlayedRunnerBase;
    if (base > 0) {
      if (g.PitchApproach == "PICKOFF") g.StealSuccessChance[base] = 0;
      if (RandomInt(p, 100) <= g.StealSuccessChance[base]) g.play.RunnerSafe = "Y";
    }
    if ((d.HitAndRunOn || d.RunAndHitOn) && RandomInt(p, 10) == 1) g.play.RunnerSafe = "N";
    if (squeeze && base == 3 && RandomInt(p, 2) == 1) g.play.RunnerSafe = "N";
    if (g.play.RunnerSafe == "N" && !squeeze) {
      if (g.SideManagerKind[g.FieldingSide] == "C" && g.RunnerGoing[1] == 1 && g.PitcherIndex > 0) {
        const PlayerRecord& pitcher = SidePlayer(p, g.FieldingSide, g.PitcherIndex);
        if (RandomInt(p, 100) <= pitcher.HoldRunnersRating * 3) g.play.PickoffThrowCalled = "Y";
        if (g.BatterSplit == 2 && RandomInt(p, 5) < 5) g.play.PickoffThrowCalled = "N";
      }
      if (g.PitchApproach == "PICKOFF") {
        g.play.PickoffThrowCalled = "Y";
        g.PlayResult = "PICKOFF";
      }
    }
  }
  if (IsYes(g.play.PickoffThrowCalled)) g.PlayResult = "PICKOFF";
  if (g.PitchApproach == "PITCHOUT" && !g.BuntOn) g.PlayResult = "PITCHOUT";
  if (g.PlayResult == "PITCHOUT" && !g.BuntOn && !d.HitAndRunOn && !d.RunAndHitOn &&
      !g.StealCalled && RandomInt(p, 300) == 1) {
    g.PlayResult = "WP";
  }
  g.PlayContinuation = "N";
  RebuildBasesOccupied(g);
  d.BallsBeforePitch = g.Balls;
  d.StrikesBeforePitch = g.Strikes;
}

// A lone runner on first sent on a pure steal may get no jump: the pitch is then a
// ball or a strike and he stays.
void DrawNoJump(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  if (g.BasesOccupied != Bases{1} || !g.StealCalled || d.HitAndRunOn || d.RunAndHitOn ||
      IsYes(g.play.PickoffThrowCalled) || g.Balls >= 3 || g.Strikes >= 2 || g.PitchApproach == "PITCHOUT") {
    return;
  }
  d.RunnerBase = 1;
  int runnerIndex = g.Runners.RunnerOnBase(1);
  const PlayerRecord& runner = SidePlayer(p, g.BattingSide, runnerIndex);
  double sb = runner.BattingExtrasByKind[kRealKind - 1].StolenBases;
  double h = BlockLine(runner.SplitBattingLines, 1, kRealKind).BaseHits +
             BlockLine(runner.SplitBattingLines, 2, kRealKind).BaseHits;
  double sbReplay = runner.BattingExtrasByKind[kReplayKind - 1].StolenBases;
  double hReplay = BlockLine(runner.SplitBattingLines, 1, kReplayKind).BaseHits +
                   BlockLine(runner.SplitBattingLines, 2, kReplayKind).BaseHits;
  double chance = std::clamp(25 - sb / (h + 1) * 200, 3.0, 25.0);
  if (runner.StatYear <= 1886) chance = 25 - runner.BaseRunningRating * 2.1;
  chance *= 1.3;
  if (runner.StatYear > 1886 && hReplay > 30 && h > RandomInt(p, 30) && sb >= RandomInt(p, 5) &&
      sbReplay >= RandomInt(p, 5)) {
    double ratio = (sbReplay / hReplay) / (sb / h);
    if (ratio >= 1 + 0.2 * UniformDraw(p)) chance *= 1.5;
    else if (ratio <= 1 - 0.2 * UniformDraw(p)) chance *= 0.5;
  }
  chance = std::clamp(chance, 1.0, 90.0);
  if (g.HoldRunnerState == RunnerHold::Behind) chance *= 0.3;
  if (g.SideManagerKind[g.BattingSide] == "H" && g.StealSuccessChance[1] >= 50 + RandomInt(p, 20)) chance *= 1.1;
  if (RandomInt(p, 100) <= chance) {
    g.PlayResult = RandomInt(p, 2) == 1 ? "STRIKE" : "BALL";
    g.StealCalled = false;
    ClearRunnersGoing(g);
    g.NoJumpFlag = 1;
  }
}

void TellNoJump(Program& p) {
  GameState& g = Game(p);
  int runnerIndex = g.Runners.RunnerOnBase(1);
  std::string name = runnerIndex > 0 ? Trim(SidePlayer(p, g.BattingSide, runnerIndex).LastName) : "";
  static const char* const kPhrases[10] = {
      " didn't get a jump",      " can't get a jump",        " didn't get a good jump",   " didn't get a big lead",
      " can't get a big lead",   " unable to get a good jump", " starts and stops",       " didn't get a good jump",
      " didn't get a good jump", " didn't get a good jump"};
  std::string phrase = kPhrases[RandomInt(p, 10) - 1];
  bool slipped = RandomInt(p, 500) == 1;
  if (slipped) phrase = " slipped and fell";
  AppendTextLine(p, name + phrase);
  if (slipped) AppendTextLine(p, "and got back safely");
}

void TellPitchout(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  std::string batterName = BatterNameText(p);
  if (g.BuntOn) {
    int r = RandomInt(p, 10);
    std::string line = batterName + (r == 1   ? std::string(" squares to bunt")
                                     : r == 2 ? std::string(" squares")
                                              : " " + Trim(PhraseText(p, 99, "squares to bunt")));
    if (d.BuntCall == "HIT" || RunnersOnBase(g) == 0 || RandomInt(p, 3) == 1) {
      int r2 = RandomInt(p, 10);
      line = batterName + (r2 <= 2 ? " tries to bunt" : r2 == 3 ? " to lay one down" : " to bunt");
    }
    AppendTextLine(p, line);
  }
  AppendPhraseLine(p, 386, "pitch out");
}

bool ResultIsOneOf(const ResultCode& r, std::initializer_list<std::string_view> codes) { return OneOf(r, codes); }

// ---- Stage 5: what is said before the pitch.
void NarrateBeforePitch(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const DriverOptions& o = d.options;
  if (d.PitcherBattersFacedToday == 0 && o.NewPitcherComments && g.Balls == 0 && g.Strikes == 0) IntroduceNewPitcher(p);
  constexpr std::uint64_t kNormal = CodeWord("NORMAL"), kHidden = CodeWord("HIDDEN"),
                          kHiddenFailed = CodeWord("HIDDEN-FAILED");
  if ((g.InfieldDefense.FirstWord() != kNormal || (g.Outs < 2 && g.BasesOccupied == Bases{1, 3})) && g.QuickPlayMode != 1) {
    DescribeInfieldAlignment(p);
  }
  if (o.BatterComments) IntroduceBatter(p);
  if (o.BaseRunnerSituation || (g.OutfieldDefense.FirstWord() != kNormal &&
                                 (g.OutfieldDefense == "IN" || g.OutfieldDefense == "NO-DOUBLES"))) {
    DescribeOutfieldAlignment(p);
  }
  if (g.PlayerAtPosition[g.FieldingSide][1] == 0 && (d.FieldingManagerKind == "C" || g.QuickPlayMode == 1)) {
    p.Manager().ManageBullpenWarmups(p, g.FieldingSide);
    SetMatchupIndexes(g);
  }
  static const CodeSet kNoDelivery{"IBB", "PICKOFF", "RAINDELAY", "HIDDEN", "HIDDEN-FAILED", "MISCDELAY", "RAINEDOUT"};
  if (!kNoDelivery.Contains(g.PlayResult)) {
    DescribePitchDelivery(p);
  }
  DrawNoJump(p);

  if (g.IntentionalWalkOn) {
    g.StealCalled = d.HitAndRunOn = d.RunAndHitOn = false;
    ClearRunnersGoing(g);
  }
  const std::uint64_t resultWord = g.PlayResult.FirstWord();
  bool hidden = resultWord == kHidden || (resultWord == kHiddenFailed && g.PlayResult == "HIDDEN-FAILED");
  if (hidden) g.StealCalled = false;
  bool tellRunners = g.StealCalled && !IsYes(g.play.PickoffThrowCalled);
  if ((d.HitAndRunOn || d.RunAndHitOn) && g.PitchApproach != "PICKOFF") {
    tellRunners = true;
    if (g.PitchApproach == "PITCHOUT") g.StealCalled = true;
  }
  if (g.IntentionalWalkOn) tellRunners = false;
  if (d.SqueezeOn) tellRunners = true;
  if (g.Outs == 2 && g.Balls + 1 == g.BallsForWalk && g.Strikes + 1 == g.StrikesForStrikeout) tellRunners = true;
  if (hidden) tellRunners = false;
  if (tellRunners) NarrateRunnersGoing(p);

  if (g.NoJumpFlag == 1) TellNoJump(p);
  if (g.PitchApproach == "PITCHOUT") TellPitchout(p);

  static const CodeSet kSwings{"OF-CHANCE", "IF-CHANCE", "WACKY-EMPTY-SORGB", "S", "D", "T", "HR", "GB",
                               "GBE", "LO", "PO", "FO", "FOE", "POE", "FOUL", "FOULE", "HITRUNNER",
                               "RUNDOWN-GB", "BANG", "CATCHER-DINGED"};
  bool swing = kSwings.Contains(g.PlayResult);
  if (g.BuntOn &&
      !ResultIsOneOf(g.PlayResult, {"RAINDELAY", "HIDDEN", "MISCDELAY", "RAINEDOUT", "HIDDEN-FAILED"})) {
    swing = true;
  }
  if (swing) DescribeSwingOrBunt(p);
}

// ---- The last adjustments of the code before its dispatch.
void AdjustResultBeforeDispatch(Program& p) {
  GameState& g = Game(p);
  if (g.BuntOn && g.PitchApproach == "PITCHOUT") g.PlayResult = "PITCHOUT";
  if ((g.PlayResult == "KE" || g.PlayResult == "KE2") && g.Outs < 2 && RunnerOn(g, 1)) g.PlayResult = "K";
  if (g.BuntOn && g.PlayResult.empty()) g.PlayResult = RandomInt(p, 2) == 1 ? "K" : "BADBUNT";
}

}  // namespace

void SetRegulationLength(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const DriverOptions& o = d.options;
  if (g.DoubleheaderChecked == 99) return;
  int regular = o.GameInningsRule >= 1 ? o.GameInningsRule : 9;
  int doubleheader = o.LeagueRuleOptions[177] >= 1 ? o.LeagueRuleOptions[177] : regular;
  g.RegulationInnings = regular;
  if (g.CurrentScheduleGame <= 0) return;
  ScheduleFacts game = ScheduleFactsOfGame(p);
  if (game.GameOfDay == 2) g.RegulationInnings = doubleheader;
  g.DoubleheaderChecked = 99;
  d.DoubleheaderGame = 0;
  if (game.GameOfDay != 1) return;
  int visitor = SideTeamNumber(p, 1);
  int home = SideTeamNumber(p, 2);
  // The whole schedule is read once a game: each entry straight from the table, the
  // few later games of a day picked out first. Numbers past the table's end have no
  // entry and so no later game.
  // The same read counts the day's second games with the schedule's visitor and home
  // team, which the opening remarks of this play tell.
  const auto& table = p.calendar->ScheduleTable;
  const int last = std::min(ScheduledGameCount(p), static_cast<int>(table.size()) - 1);
  int secondGames = 0;
  for (int k = 1; k <= last; ++k) {
    const ScheduleGameRecord& other = table[static_cast<std::size_t>(k)];
    if (other.GameNumberOfDay <= 1 || k == g.CurrentScheduleGame) continue;
    const int away = other.GameTeamNumbers[1], host = other.GameTeamNumbers[2];
    const bool sameDay = other.ScheduledMonth == g.ScheduleMonth && other.ScheduledDay == g.ScheduleDay;
    if (sameDay && other.GameNumberOfDay == 2 && away == game.VisitingTeam && host == game.HomeTeam) ++secondGames;
    bool sameTeams = (away == visitor && host == home) || (away == home && host == visitor);
    if (sameTeams && sameDay) {
      d.DoubleheaderGame = 1;
      g.RegulationInnings = doubleheader;
    }
  }
  NoteSecondGamesOfDay(p, g.CurrentScheduleGame, secondGames);
}

int QuickPlayModeFor(const GameState& g, const DriverOptions& options) {
  bool bothComputer = (g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C");
  bool zooming = g.ZoomMode > 0;
  bool takeover = g.ComputerTakeover[1] == 1 || g.ComputerTakeover[2] == 1;
  return bothComputer && options.ComputerGameSpeed == 0 && !zooming && !takeover ? 1 : 0;
}

std::string InningSuffixLabel(int inning) {
  std::string label;
  SetInningSuffixLabel(label, inning);
  return label;
}

void SetInningSuffixLabel(std::string& label, int inning) {
  int last = inning % 10;
  bool early = inning >= 1 && inning <= 63 && !(inning >= 11 && inning <= 19);
  const char* suffix = "th";
  if (early && last == 1) suffix = "st";
  else if (early && last == 2) suffix = "nd";
  else if (early && last == 3) suffix = "rd";
  // Set three times a play: written in place, and only when it changed (once an inning).
  SetSuffixedNumber(label, inning, suffix);
}

namespace {

// A number as NumberText writes it (a blank before one not below zero), written at
// `at`, which has room for 24 characters.
char* WriteNumberText(char* at, long long n) {
  if (n >= 0) *at++ = ' ';
  return std::to_chars(at, at + 23, n).ptr;
}

char* WriteText(char* at, std::string_view s) {
  std::memcpy(at, s.data(), s.size());
  return at + s.size();
}

}  // namespace

std::string BuildSituationLine(Program& p) {
  std::string line;
  SetSituationLine(p, line);
  return line;
}

namespace {

// What the situation line reads from, with the line it made. The line titles the
// film's page of a play and is asked for before every pitch, though in a plate
// appearance of several pitches it mostly reads the same from pitch to pitch: it is
// made again only when one of these differs. The teams' abbreviations are compared
// as texts, so a key kept from another game never matches by chance. Told a plate
// appearance at a time, the inputs differ at nearly every play: the line is then
// made without the key.
struct SituationKey {
  bool valid = false;
  // The visitor's and home runs, the batting side, the inning and the outs.
  std::array<int, 5> numbers{};
  // The abbreviations as the team records hold them (trimmed only when the line is
  // made): equal records' texts make equal lines.
  std::string visitor, home;
  Bases bases;
  std::string line;

  static std::array<int, 5> NumbersOf(const GameState& g) {
    return {g.RunsBySide[1], g.RunsBySide[2], g.BattingSide, g.Inning, g.Outs};
  }
  bool Matches(const GameState& g, std::string_view v, std::string_view h) const {
    return valid && numbers == NumbersOf(g) && bases == g.BasesOccupied && SameText(visitor, v) &&
           SameText(home, h);
  }
  void Take(const GameState& g, std::string_view v, std::string_view h) {
    valid = true;
    numbers = NumbersOf(g);
    SetIfDifferent(visitor, v);
    SetIfDifferent(home, h);
    bases = g.BasesOccupied;
  }
};

// A side's team abbreviation as its record holds it; empty for a side without a
// team in the table (as the record SideTeam answers then holds).
std::string_view RawAbbreviationOf(Program& p, int side) {
  const int team = SideTeamNumber(p, side);
  const auto& table = p.directory->TeamTable;
  if (team < 1 || team >= static_cast<int>(table.size())) return {};
  return table[static_cast<std::size_t>(team)].TeamAbbreviation;
}

}  // namespace

void SetSituationLine(Program& p, std::string& line) {
  GameState& g = Game(p);
  const std::string_view visitorRaw = RawAbbreviationOf(p, 1);
  const std::string_view homeRaw = RawAbbreviationOf(p, 2);
  SituationKey& kept = g.caches.Of<SituationKey>(GameCache::kSituationLine);
  const bool keep = g.PitchByPitchMode == 1;
  if (keep && kept.Matches(g, visitorRaw, homeRaw)) {
    if (line != kept.line) line.assign(kept.line);
    return;
  }
  const std::string_view visitor = TrimmedView(visitorRaw);
  const std::string_view home = TrimmedView(homeRaw);
  const std::string_view bases = g.BasesOccupied.View();
  // The whole line is put together in one buffer and written into the storage the
  // line already has. The fixed parts, three numbers and the ordinal take under
  // 120 characters.
  constexpr std::size_t kFixedRoom = 128;
  std::vector<char> spill;
  char local[512];
  char* text = local;
  const std::size_t room = visitor.size() + home.size() + bases.size() + kFixedRoom;
  if (room > sizeof local) {
    spill.resize(room);
    text = spill.data();
  }
  char* at = text;
  at = WriteText(at, visitor);
  *at++ = ' ';
  at = WriteNumberText(at, g.RunsBySide[1]);
  *at++ = ' ';
  at = WriteText(at, home);
  *at++ = ' ';
  at = WriteNumberText(at, g.RunsBySide[2]);
  at = WriteText(at, "   ");
  at = WriteText(at, g.BattingSide == 1 ? "Top" : "Bottom");
  *at++ = ' ';
  at = WriteOrdinalName(at, g.Inning);
  at = WriteText(at, "   Out: ");
  at = WriteNumberText(at, g.Outs);
  at = WriteText(at, "   On: ");
  at = WriteText(at, bases);
  line.assign(text, at);
  if (!keep) return;
  kept.Take(g, visitorRaw, homeRaw);
  kept.line.assign(text, at);
}

namespace {

// The power term of a batter's long drives, a pure function of his home runs and
// at bats. It is asked before every pitch, and the same batter stays up for several
// pitches, so the last answer is kept with the two numbers it was worked out from.
double LongHitPower(GameState& g, int homeRuns, int atBats) {
  struct Kept {
    bool valid = false;
    int homeRuns = 0, atBats = 0;
    double power = 0;
  };
  Kept& kept = g.caches.Of<Kept>(GameCache::kLongHitPower);
  if (!kept.valid || kept.homeRuns != homeRuns || kept.atBats != atBats) {
    kept.valid = true;
    kept.homeRuns = homeRuns;
    kept.atBats = atBats;
    kept.power = std::pow(static_cast<double>(homeRuns) / (atBats + 1) * 600 + 1, 1.05);
  }
  return kept.power;
}

}  // namespace

int DrawLongHitDistance(Program& p, int homeRuns, int atBats) {
  const double power = LongHitPower(Game(p), homeRuns, atBats);
  // Drawn before every play: its few draws are made in one run over the stream.
  return p.rng.InRun([power](auto& d) {
    double b = power;
    if (RandomInt(d, 10) == 1 && b > RandomInt(d, 30) + 30) b += RandomInt(d, 20);
    int n = 1 + static_cast<int>(RoundHalfEven(b));
    const int far = RandomInt(d, n);  // drawn before the last twenty feet
    return 370 + far + RandomInt(d, 20);
  });
}

void KeepPitcherLists(Program& p) {
  GameState& g = Game(p);
  // Kept four times a play: both sides written out, each a constant of its own.
  for (int side = 1; side <= 2; ++side) {
    int pitcher = g.PlayerAtPosition[side][1];
    if (pitcher <= 0) continue;
    // The starter goes in as entry 1 while the list is still empty; a starter once
    // listed is never written over by the first reliever.
    if (g.PitchersUsedCount[side] < 2 && g.PitchersUsedList[side][1] == 0) {
      g.PitchersUsedCount[side] = 1;
      g.PitchersUsedList[side][1] = static_cast<std::uint8_t>(pitcher);
    }
    int& count = g.PitchersUsedCount[side];
    if (count < 1) count = 1;
    int last = g.PitchersUsedList[side][count];
    if (last != 0 && last != pitcher && count < kMaxPitchersUsed) ++count;
    g.PitchersUsedList[side][count] = static_cast<std::uint8_t>(pitcher);
  }
}

void SetPitcherBattingSlots(Program& p) {
  GameState& g = Game(p);
  for (int side = 1; side <= 2; ++side) {
    if (IsYes(g.SideUsesDh[side])) {
      g.PitcherBattingSlot[side] = 10;
      continue;
    }
    // The last place whose position is 1, looked for from the end.
    for (int place = 9; place >= 1; --place) {
      if (g.BattingOrderPosition[side][place] == 1) {
        g.PitcherBattingSlot[side] = place;
        break;
      }
    }
  }
}

void ResetPlayDriverState(Program& p) {
  PlayDriverState& d = Driver(p);
  // Copied from one fresh state kept for the purpose: assigning an empty string or
  // table to a member costs little, where building a fresh state each game made,
  // moved and dropped all six hundred of its pitcher entry and exit texts.
  static const PlayDriverState kFresh{};
  DriverOptions options = d.options;
  SpareFilmPages(Game(p));
  d = kFresh;
  d.options = options;
}

void PlayNextPlay(Program& p) {
  if (!IsYes(p.session.GameInProgress)) return;
  // A finished game has no next play; callers stop calling, and a stray call after
  // the end changes nothing.
  if (IsYes(p.session.GameOver)) return;
  // The first play of a game starts the driver's own state afresh, whichever way
  // the game was set up.
  if (Game(p).PlayResult == "GAME-NOT-STARTED" && !IsYes(p.session.GameUnderway)) ResetPlayDriverState(p);
  RefreshDriverOptions(p);
  // What the driver notes for the narration lasts one play.
  ForgetSecondGamesOfDay(p);
  BeginPlay(p);
  // The client of an internet game never plays a play: the host does and sends it.
  if (IsYes(p.session.InternetClientFlag)) return;
  SetUpSituation(p);
  DecideOffence(p);
  DecideDefenceAndPitch(p);
  DecideStealAttempt(p);
  NarrateBeforePitch(p);
  ForgetSecondGamesOfDay(p);
  AdjustResultBeforeDispatch(p);
  DispatchPlayResult(p);
  GameState& g = *p.game;
  // The pitch is thrown: another pinch hitter is a new decision.
  Substitutions(p).PinchHitterSent = 0;
  FinishPlay(p);
  // A pinch hitter who came up with two strikes: that note lasts his plate appearance.
  if (g.Balls == 0 && g.Strikes == 0) g.pitchEvents.TwoStrikePinchHitFlag = g.pitchEvents.ReplacedBatterIndex = 0;
  if (IsYes(p.session.GameOver)) {
    EndGameAfterPlay(p);
    return;
  }
  MoveGameOn(p);
  PrepareNextPlay(p);
}

}  // namespace bb
