/*
 * Carries the game from a finished play to the next pitch. MoveGameOn runs the steps, and their
 * order matters: the next batter comes up while the old outs, sides and starting bases still
 * stand, three outs then end the half-inning, and only afterwards are the calls cleared and the
 * count updated from the result. The helpers hand little to each other and work on the shared game
 * and driver state. EndGameAfterPlay does just the left-on-base part, and SitIdleWarmUps
 * separately prunes the list of warming relievers.
 */
#include "engine/driver/plate_appearance_end.h"

#include <initializer_list>
#include <string_view>

#include "program/program.h"
#include "engine/runners/runner_ratings.h"
#include "engine/driver/code_lists.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/substitution/substitution.h"
#include "engine/driver/lineup_announcements.h"
#include "engine/pitch/pitch_mode.h"
#include "engine/driver/play_driver.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/ports/peer_port.h"
#include "engine/session/scoring/play_log.h"
#include "program/random_draws.h"
#include "engine/session/ports/presentation_port.h"
#include "engine/session/scoring/score_ticker.h"
#include "engine/session/scoring/scoring.h"
#include "platform/desktop/prompt.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

// Results after which the batter is still at the plate whatever the count.
// Asked after every pitch: the short codes by a word compare each, the long ones
// only for a code of eight letters or more.
bool KeepsBatterUp(const ResultCode& r) {
  static const CodeSet kLongKeepUp{"GAME-NOT-STARTED", "PITCHOUT", "RAINDELAY", "MISCDELAY", "HIDDEN-FAILED",
                                   "CATCHERPICKOFF", "RAINEDOUT", "CATCHER-DINGED"};
  return OneOfShort(r, {"FOUL", "FOULE", "WP", "PB", "BK", "PICKOFF", "TIME", "HIDDEN"}) ||
         (r[7] != '\0' && kLongKeepUp.Contains(r));
}

// Meant for a step of one either way: 0 becomes 9 and 10 becomes 1. A value farther off is not
// counted round, so 12 also becomes 1.
void WrapPlace(int& place) {
  if (place < 1) place = 9;
  if (place > 9) place = 1;
}

// Shared by both ways a batter comes up, BringUpNextBatter and the catch-up step in MoveGameOn; a
// counter that must start at zero for each batter belongs here.
void ClearPerBatterCounters(GameState& g) {
  g.PinchHitterBatting = 0;
  g.PitchoutsThisBatter = 0;
  g.PickoffThrowsThisBatter = 0;
  g.StealHeldThisPa = 0;
}

// True when the batting place still names a man who has already reached first. An empty place is
// ruled out first, or it would match an empty base as 0 and 0.
bool BatterDueStandsOnFirst(const GameState& g) {
  int batter = g.BattingOrder[g.BattingSide][g.CurrentBattingPlace[g.BattingSide]];
  return batter > 0 && g.Runners.RunnerOnBase(1) == batter;
}

void AlignDefence(Program& p) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  const std::string& kind = g.SideManagerKind[g.FieldingSide];
  if (kind == "C" || (kind == "H" && o.ComputerManagesDefenses && g.InternetLocalSide == 0))
    p.Manager().SetDefensiveAlignment(p);
}

// The plate appearance ended: the next batter comes up.
void BringUpNextBatter(Program& p) {
  GameState& g = Game(p);
  int bs = g.BattingSide;
  g.Balls = g.Strikes = 0;
  g.AtBatChargedFor = 0;
  g.picker.PaPitchCount = 0;
  g.colour.CatchUpAdvanceFlag = 0;
  // The screen's pitch sequence is the plate appearance's (it was shown with the play).
  g.presentation.PitchSequence.clear();
  // Settled before the batting place moves, because SideLeftOnBase counts plate appearances up to
  // CurrentBattingPlace, which here still names the batter who has just finished.
  CreditLeftOnBase(p);
  if (g.Outs >= 3) CountSideLeftOnBase(p);
  int& place = g.CurrentBattingPlace[bs];
  ++place;
  if (place > 9) {
    place = 1;
    // Place and cycle move together so that the count of plate appearances stays unbroken: cycle
    // 1, place 9 is the 9th and cycle 2, place 1 the 10th.
    ++g.BattingOrderCycle[bs];
  }
  ++g.InningBatters[bs][InningRow(g.Inning)];
  ClearPerBatterCounters(g);
  g.FoulErrorExtendedAtBat = 0;
  g.PickoffAttempts = 0;
  g.InfieldDefense = g.OutfieldDefense = "NORMAL";
  g.HoldRunnerState = g.Runners.RunnerOnBase(2) > 0 ? RunnerHold::Behind : RunnerHold::Holding;
  g.PitchModeSetForBatter = 0;
  TogglePitchByPitchMode(p);
  AlignDefence(p);
}

// A zoom to a scoring chance stops when the named side is batting with a runner
// in scoring position.
// The side (1 or 2) a zoom code of the given kind names ("401", "302": the kind's
// digit, a zero, the side), or 0 for any other code. Asked after every play, it
// reads the three characters in place.
int ZoomSideOf(int zoom, int kind) {
  // Zoom 402 asked for kind 4 gives 402 - 400 = 2, side 2; zoom 302 asked for kind 4 gives -98, so
  // 0.
  const int side = zoom - 100 * kind;
  return side == 1 || side == 2 ? side : 0;
}

// On a play that ends the half-inning this runs twice: from MoveGameOn with false, where three
// outs bar the scoring-chance stop, then from EndHalfInning with true, before ChangeSides swaps
// the sides.
void StopZoomAt(Program& p, bool halfInningEnded) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const int z = g.ZoomMode;
  bool stop = false;
  const int scoringChanceSide = ZoomSideOf(z, 4);
  if (scoringChanceSide != 0 && !halfInningEnded && g.Outs < 3 && !IsYes(p.session.GameOver) &&
      g.BattingSide == scoringChanceSide && (g.Runners.RunnerOnBase(2) > 0 || g.Runners.RunnerOnBase(3) > 0)) {
    stop = true;
  }
  const int halfEndSide = ZoomSideOf(z, 3);
  // The side named is the one in the field, which is about to bat: 302 stops when the top half
  // ends.
  if (halfEndSide != 0 && halfInningEnded && g.FieldingSide == halfEndSide) stop = true;
  if (!stop) return;
  g.ZoomMode = 0;
  g.ZoomStopped = 1;
  // ZoomSavedManagerKinds must have been filled before such a zoom starts, as both sides take
  // their managers back from it. With QuickPlayMode at 0, the rest of this same play already runs
  // as a shown game.
  g.SideManagerKind[1] = d.ZoomSavedManagerKinds[1];
  g.SideManagerKind[2] = d.ZoomSavedManagerKinds[2];
  g.QuickPlayMode = 0;
}

// Adds a log entry that is not a play: LogInning carries a marker code, 99 or 199 from
// EndHalfInning, in place of an inning. The code must fit a byte.
void AddHalfInningMarker(Program& p, int inningField, const std::string& text) {
  GameState& g = Game(p);
  ++g.PlayLogCount;
  PlayLogEntry& entry = CurrentPlayLogEntry(g);
  // Emptied where it stands: its texts keep their storage, with nothing made to
  // move in.
  static_assert(sizeof(PlayLogEntry) == 8 * sizeof(std::uint8_t) + 2 * sizeof(std::string),
                "every value of a play-log entry is emptied below");
  entry.LogInning = static_cast<std::uint8_t>(inningField);
  entry.LogBalls = entry.LogStrikes = entry.LogOuts = entry.LogBatter = entry.LogBattingSide = 0;
  entry.LogScore[0] = entry.LogScore[1] = 0;
  entry.LogBases.clear();
  entry.LogText.assign(text);
}

void ChangeSides(Program& p) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  // Side 1 bats in the top half, so the inning goes up only after side 2 has batted.
  if (g.BattingSide == 1) {
    g.BattingSide = 2;
    g.FieldingSide = 1;
    return;
  }
  ++g.Inning;
  // EndHalfInning made the same test before the inning moved. With 9 regulation innings, the step
  // from 9 to 10 is caught only here, and the bottom of the 10th only there.
  if (g.Inning > g.RegulationInnings) g.ExtraInningHalf = 1;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  if (o.LeagueRuleOptions[2] != 0 && g.Inning > 9) {
    ++g.MoundVisitsLeft[1];
    ++g.MoundVisitsLeft[2];
  }
}

// After a bottom half watched in spectator mode, the person may take both sides over.
void OfferSpectatorPause(Program& p) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  // ChangeSides has already run, so side 1 at bat means a bottom half has just ended and Inning
  // names the coming one. Going into the 6th, the text below therefore says 5.
  if (g.BattingSide != 1 || !o.PauseEachInningInSpectatorMode) return;
  if (!(g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C") || g.QuickPlayMode == 1 || IsYes(p.session.GameOver)) return;
  std::string text = "There have been " + std::to_string(g.Inning - 1) + " innings completed. Continue in spectator mode?";
  if (p.Prompt().Message(text, text, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::No) {
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
  }
}

void ClearRunnerTables(GameState& g) {
  g.Runners.Clear();
  g.BasesOccupied.Clear();
}

// A pinch hitter or runner left in the designated hitter's place becomes the DH.
void RepairDesignatedHitters(GameState& g) {
  if (!IsYes(g.DhInUse)) return;
  for (int side = 1; side <= 2; ++side) {
    int place = g.DhBattingSlot[side];
    if (place < 1 || place > 9) continue;
    int& pos = g.BattingOrderPosition[side][place];
    // 11 and 12 are the pinch hitter's and pinch runner's positions, 10 the designated hitter's.
    // The batting order's position and the fielding table are changed together so that they agree
    // on who he is.
    if (pos == 11 || pos == 12) {
      pos = 10;
      g.PlayerAtPosition[side][10] = g.BattingOrder[side][place];
    }
  }
}

// Keeps a call from carrying over to the next pitch. It has to follow BringUpNextBatter, since
// CreditLeftOnBase still reads StealCalled there.
void ResetCalls(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  g.BuntOn = d.SqueezeOn = d.HitAndRunOn = d.RunAndHitOn = g.IntentionalWalkOn = g.StealCalled = false;
  g.RunnerGoing = {};
  RebuildBasesOccupied(g);
}

// The score ticker of the day's other games.
void KeepTicker(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const DriverOptions& o = d.options;
  if (d.PlayCallSide != "DEFENSE") return;
  bool league = p.session.GameKind != "E";
  int total = g.RunsBySide[1] + g.RunsBySide[2];
  if (o.TenMinuteTicker && league && g.Balls == 0 && g.Strikes == 0) {
    bool halfStart = g.Outs == 0 && g.InningRuns[g.BattingSide][InningRow(g.Inning)] == 0 && g.BasesOccupied.Empty();
    bool firstPitch = g.Inning == 1 && g.BattingSide == 1 && halfStart;
    // The random draw comes last so that it is made only when no other reason to write holds.
    // Moving it would change the game's sequence of draws.
    if (total != g.TickerRunsAtLastWrite || halfStart || firstPitch || RandomInt(p, 4) == 1) WriteTickerRecord(p);
  }
  g.TickerRunsAtLastWrite = total;
  if (o.TenMinuteTicker && league && g.QuickPlayMode != 1) ShowTickerScore(p);
}

}  // namespace

// Any code not named here, the empty one included, reaches the last branch and clears the count,
// so a new result that should keep the count has to be listed.
void UpdateCountAfterPlay(const std::string& result, int strikesForStrikeout, int& balls, int& strikes) {
  const std::string_view r = result;  // compared by length first
  if (OneOf(r, {"BK", "PICKOFF", "HIDDEN", "HIDDEN-FAILED", "STEAL"})) return;
  if (r == "BALL") {
    ++balls;
  } else if (r == "STRIKE") {
    ++strikes;
  } else if (r == "FOUL" || r == "FOULE") {
    // A foul cannot be the last strike: with three for a strikeout, 1 becomes 2 and 2 stays 2.
    if (strikes < strikesForStrikeout - 1) ++strikes;
  } else if (OneOf(r, {"WP", "PB", "PITCHOUT", "CATCHERPICKOFF"})) {
    ++balls;
  } else if (r == "CATCHER-DINGED") {
    if (strikes < 2) ++strikes;
  } else {
    balls = strikes = 0;
  }
}

// Charges the batter with the runners who were on when the play began, less those who scored:
// three on and one in leaves 2. A play that made no out charges nothing, so PlayStartOuts must
// still hold the outs from before the play; EndHalfInning clears it only later.
void CreditLeftOnBase(Program& p) {
  GameState& g = Game(p);
  const ResultCode& r = g.PlayResult;
  if (g.Outs <= g.driver.PlayStartOuts || g.StealCalled || OneOfShort(r, {"WP", "PB", "BALL", "STRIKE"})) return;
  if (g.driver.PlayStartBases.Empty()) return;
  int atStart = g.driver.PlayStartBases.Count();
  int n = atStart - g.PaRunnersScored;
  // More men scored than were on base at the start, so nobody was left.
  if (n < 0) return;
  if (r == "FO" && n < atStart) return;
  if (g.play.SacrificeCredit == 1) return;
  if (g.PaBatter > 0 && g.PaBatterSide >= 1) AddLeftOnBase(p, g.PaBatterSide, g.PaBatter, n);
}

// Balances the side's batters: whoever came up and neither made an out nor scored was left on
// base. Cycle 3, place 4 is 2 * 9 + 4 = 22 plate appearances; 15 outs and 4 runs leave 3. The
// place must still be that of the last man who batted.
int SideLeftOnBase(Program& p, int side) {
  GameState& g = Game(p);
  int fs = 3 - side;
  int plateAppearances = (g.BattingOrderCycle[side] - 1) * 9 + g.CurrentBattingPlace[side];
  int outs = 0;
  // The side's outs are the sum of those recorded by the other side's pitchers.
  for (int i = 1; i <= g.PitchersUsedCount[fs]; ++i) {
    int pitcher = g.PitchersUsedList[fs][i];
    if (pitcher > 0) outs += PitcherOutsToday(p, fs, pitcher);
  }
  return plateAppearances - outs - g.RunsBySide[side];
}

void CountSideLeftOnBase(Program& p) {
  GameState& g = Game(p);
  // Replaced with the whole game's figure, not added to, so a second call at the same point does
  // no harm.
  g.LeftOnBase[g.BattingSide] = SideLeftOnBase(p, g.BattingSide);
}

// One call is one step of warming for both bullpens. State 0 is sitting, 1 warming and 2 ready; a
// ready pitcher keeps counting and can tire. The flag selects the schedule of tiring counts.
void KeepBullpenWarm(Program& p, bool betweenPlays) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  if (g.QuickPlayMode == 1) return;
  for (int side = 1; side <= 2; ++side) {
    if (!o.BullpenWarmUpRule) {
      for (int idx = 1; idx <= kRosterSize; ++idx) g.BullpenWarmState[side][idx] = 2;
      continue;
    }
    if (g.ColdRelieverPenalty[side] > 0) --g.ColdRelieverPenalty[side];
    for (int idx = 1; idx <= kRosterSize; ++idx) {
      std::uint8_t& state = g.BullpenWarmState[side][idx];
      if (state == 0) continue;
      int* limit = PitchCountLimitOf(p, side, idx);
      int* estimate = EstimatedPitchCountOf(p, side, idx);
      if (!limit || !estimate) continue;
      std::uint8_t& count = g.BullpenWarmCount[side][idx];
      // Warming with a count of 0 means he has just got up. From the third time on, that costs him
      // 5 pitches, and a limit that falls below 5 leaves him none.
      if (state == 1 && count == 0) {
        if (g.WarmUpStarts[side][idx] < 255) ++g.WarmUpStarts[side][idx];
        if (g.WarmUpStarts[side][idx] >= 3 && *limit > 4) {
          *limit -= 5;
          if (betweenPlays || *estimate > 4) *estimate -= 5;
          if (*limit < 5) *limit = *estimate = 0;
        }
      }
      // Stops at 255, since the byte would otherwise wrap to 0 and read as a fresh start.
      if (count < 255) ++count;
      const PitchingTotalsLine& real = SidePlayer(p, side, idx).PitchingTotals[kRealKind - 1];
      const int needed = WarmUpsNeeded(real.GamesStarted, real.GamesPitched);
      if (count >= needed) state = 2;
      // Warming too long tires him: at fixed counts he loses 5 pitches, and past the
      // last of them he is spent.
      int first = betweenPlays ? 9 : 10;
      int step = betweenPlays ? 5 : 6;
      int last = betweenPlays ? 34 : 40;
      // Between plays the tiring counts are 9, 14, 19, 24, 29 and 34; otherwise 10, 16, 22, 28, 34
      // and 40. The count rises by one a call, so each is met once.
      bool tiringCount = count >= first && count <= last && (count - first) % step == 0;
      if (tiringCount) {
        if (*limit > 4) *limit -= 5;
        if (*estimate > 4) *estimate -= 5;
        // A remainder of 4 or less is dropped: a limit of 9 falls to 4 and then to 0.
        if (*limit <= 4) *limit = *estimate = 0;
      } else if (betweenPlays ? count >= 40 : count > 40) {
        *limit = *estimate = 0;
      }
    }
  }
}

void PlaceExtraInningRunner(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  if (g.ExtraInningHalf != 1 || d.options.LeagueRuleOptions[12] != 1) return;
  int bs = g.BattingSide;
  // The place names the man due up, so the search starts with the one before him: with place 1 due
  // it starts at 9.
  int place = g.CurrentBattingPlace[bs] - 1;
  WrapPlace(place);
  int runner = 0;
  // Goes backwards past the pitcher, empty places and men hurt in this game. Nine steps cover the
  // whole order, so a lineup with nobody fit ends the search and no runner is placed.
  for (int step = 0; step < 9 && runner == 0; ++step) {
    int player = g.BattingOrder[bs][place];
    bool pitcher = g.BattingOrderPosition[bs][place] == 1;
    bool usable = player > 0 && d.InjuredInGame[bs][player] != 1;
    if (!pitcher && usable) {
      runner = player;
    } else {
      --place;
      WrapPlace(place);
    }
  }
  if (runner == 0) return;
  RunnerValues& slot = g.Runners.slot[2];
  // Emptied first so that nothing of an earlier runner on second stays with the new one.
  slot = RunnerValues{};
  slot.RunnerOnBase = runner;
  slot.RunnerPitcherOfRecord = static_cast<std::uint8_t>(g.PlayerAtPosition[g.FieldingSide][1]);
  slot.RunnerEarnedPitcher = 0;
  RebuildBasesOccupied(g);
}

// Closes the half for the side still at bat, then swaps sides and opens the next. Steps that
// concern the finished half belong before ChangeSides, and those that name the new one after it.
void EndHalfInning(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  StopZoomAt(p, true);
  if (g.Inning > g.RegulationInnings) g.ExtraInningHalf = 1;
  g.StealCalled = false;
  g.driver.PlayStartOuts = 0;
  g.PinchHitterBatting = 0;
  g.PitchoutsThisInning = g.PitchoutsThisBatter = g.PickoffThrowsThisInning = g.PickoffThrowsThisBatter = 0;
  g.HalfInningHitBatsmen = 0;
  g.colour.WalkOffRemarkMade = 0;
  for (auto& side : g.pitchEvents.InningStrikeouts) side.fill(0);
  AddHalfInningMarker(p, 99, "");
  // Runs while the half's outs, error-adjusted outs and pitcher's runs still stand; all three are
  // cleared below.
  TakeBackUnearnedRuns(p);
  for (auto& slot : g.Runners.slot) slot.RunnerScoredFlag = 0;
  KeepBullpenWarm(p, false);
  g.Balls = g.Strikes = 0;
  g.HoldRunnerState = RunnerHold::Holding;
  g.Outs = 0;
  g.ErrorAdjustedOuts = 0;
  g.FoulErrorExtendedAtBat = 0;
  g.InfieldDefense = "NORMAL";
  g.PitcherRunsThisInning = {};
  // One mound visit to a pitcher per half-inning.
  g.substitutions.MoundVisitCount = 0;
  ChangeSides(p);
  OfferSpectatorPause(p);
  // After the last out of the game the runners stay in the tables.
  if (!IsYes(p.session.GameOver)) ClearRunnerTables(g);
  g.PitchModeSetForBatter = 0;
  if (g.QuickPlayMode != 1) {
    TogglePitchByPitchMode(p);
    d.PlayCallSide = "DEFENSE";
  }
  // Written after the swap, so inning and city are those of the half about to start, as "5-" and
  // the city of the side coming to bat.
  AddHalfInningMarker(p, 199,
                      std::to_string(g.Inning) + "-" + Trim(SideTeam(p, g.BattingSide).TeamCity));
}

void MoveGameOn(Program& p) {
  GameState& g = Game(p);
  ResultCode& r = g.PlayResult;
  // The result is held by reference, so this changes PlayResult itself for every later step.
  if (IsYes(g.play.PickoffThrowCalled)) r = "PICKOFF";
  // A pickoff throw keeps the plate appearance's count of throws; other pitches
  // start it again.
  if (g.PitchByPitchMode == 1 && r != "STEAL" && r != "PICKOFF") g.PickoffAttempts = 0;

  // Asked again below only when bringing up the next batter changed the result: the
  // answer is the code's alone, so an unchanged code (told by one compare of its
  // words) keeps it.
  bool keepsUp = KeepsBatterUp(r);
  if (!r.empty() && !keepsUp) {
    // A ball, strike or steal ends the plate appearance only when the count has reached its limit
    // or the man due up already stands on first; the other results that get this far end it at
    // once.
    bool ended = !OneOfShort(r, {"STEAL", "BALL", "STRIKE"}) || g.Balls == g.BallsForWalk ||
                 g.Strikes == g.StrikesForStrikeout || BatterDueStandsOnFirst(g);
    if (ended) {
      const ResultCode asked = r;
      BringUpNextBatter(p);
      if (!(r == asked)) keepsUp = KeepsBatterUp(r);
    }
  }
  // Catches a batting place that still names the man on first, as after an empty result, which the
  // block above passes over. CatchUpAdvanceFlag records the step until BringUpNextBatter next
  // clears it.
  if (!keepsUp && !OneOfShort(r, {"STEAL", "BALL", "STRIKE"}) && BatterDueStandsOnFirst(g)) {
    int& place = g.CurrentBattingPlace[g.BattingSide];
    ++place;
    if (place > 9) place = 1;
    ++g.InningBatters[g.BattingSide][InningRow(g.Inning)];
    ClearPerBatterCounters(g);
    g.colour.CatchUpAdvanceFlag = 1;
  }
  // Cleared on every play before EndHalfInning can set it, so PlaceExtraInningRunner puts a man on
  // second once, as an extra half-inning opens, and not after each play in it.
  g.ExtraInningHalf = 0;
  StopZoomAt(p, false);
  if (g.Outs > 2) EndHalfInning(p);
  PlaceExtraInningRunner(p);
  RepairDesignatedHitters(g);
  ResetCalls(p);
  // A computer defence weighs its reliever here, shown or not, so that a shown game
  // makes its draws where the same game without display makes them.
  if ((g.QuickPlayMode == 1 || g.SideManagerKind[g.FieldingSide] == "C") &&
      p.Manager().ShouldConsiderReliever(p, g.FieldingSide))
    p.Manager().ChooseReliefPitcher(p, g.FieldingSide);
  KeepPitcherLists(p);
  g.TwoOutRispFlag = g.TwoOutRispStatFlag = g.RispFlag = g.BasesLoadedFlag = 0;
  UpdateCountAfterPlay(r, g.StrikesForStrikeout, g.Balls, g.Strikes);
  // Comes before the runners are rated, because the repair may send in a pinch runner.
  if ((g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C") && IsYes(p.session.GameUnderway)) RepairComputerLineup(p);
  RateRunnersOnBase(p);
  KeepTicker(p);
  bool shown = g.QuickPlayMode == 0;
  // Every shown play ends with the play box's answer for the game's loop (the
  // computer's next pitch in a game the person watches).
  if (shown) p.Presenter().RefreshPlayBox(p);
  if (IsYes(p.session.InternetHostFlag)) p.Peer().SendUpdate(p);
}

// For a game that ends without MoveGameOn bringing up another batter; the batting place must not
// have moved. With fewer than three outs nothing is counted here.
void EndGameAfterPlay(Program& p) {
  GameState& g = Game(p);
  if (g.Outs >= 3) {
    CreditLeftOnBase(p);
    CountSideLeftOnBase(p);
  }
}

}  // namespace bb

namespace bb {

void SitIdleWarmUps(Program& p) {
  GameState& g = Game(p);
  if (!Driver(p).options.BullpenWarmUpRule) return;
  int warming = 0;
  for (int side = 1; side <= 2; ++side) {
    const int team = SlotTeamNumberOf(p, side);
    // The pitcher who came in last, or 0 when the count is outside the list; 0 matches no roster
    // place.
    const int newest = g.PitchersUsedCount[side] >= 1 && g.PitchersUsedCount[side] <= kMaxPitchersUsed
                           ? g.PitchersUsedList[side][static_cast<std::size_t>(g.PitchersUsedCount[side])]
                           : 0;
    for (int idx = 1; idx <= kRosterSize; ++idx) {
      std::uint8_t& state = g.BullpenWarmState[side][static_cast<std::size_t>(idx)];
      if (state == 0) continue;
      const PlayerRecord* r = GamePlayer(p, side, idx);
      // The null test must stay first, as later ones read through the record. He sits if he has
      // changed teams, is or was just pitching, is in the batting order, has faced a batter today
      // or never pitched in his real season.
      bool sits = r == nullptr || r->PlayerTeamNumber != team || idx == newest || idx == g.PlayerAtPosition[side][1] ||
                  BattingPlaceOf(g, side, idx) != 0 || r->PitchingTotals[kGameKind - 1].BattersFaced > 0 ||
                  r->PitchingTotals[kRealKind - 1].GamesPitched == 0;
      if (sits) state = 0;
      if (state == 1 || state == 2) ++warming;
    }
  }
  // Both bullpens are counted together: three warming on one side and two on the other make 5, and
  // everybody on both sides sits down.
  if (warming == 0 || warming > 4) {
    for (int side = 1; side <= 2; ++side) g.BullpenWarmState[side].fill(0);
  }
}

}  // namespace bb
