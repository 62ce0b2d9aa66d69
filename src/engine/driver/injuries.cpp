/*
 * Decides after a play whether a man on the field gets hurt, how long he is out, and what the play
 * text, game notes and injury history say about it. RunInjuryChecks thins the plays out through
 * random and game-state gates, then tries the multi-day injuries and after them the one-game ones;
 * RunPitcherOverworkChecks weighs the pitcher's count on its own. The man concerned travels in the
 * driver state, so InjuredPlayer, InjuredPlayerSide and InjuredPosition must be set before
 * InjurePlayer runs. InjuryCheckedThisPlay is the shared latch: once it is "Y", the one-game tries
 * and the overwork check leave the play alone.
 */
#include "engine/driver/injuries.h"

#include <algorithm>
#include <initializer_list>

#include "program/program.h"
#include "engine/driver/code_lists.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/manager_port.h"
#include "engine/driver/injury_history.h"
#include "engine/driver/injury_inputs.h"
#include "engine/driver/lineup_scan.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "engine/narration/play_narration.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

bool Exhibition(Program& p) { return p.session.GameKind == "E"; }
bool Playoff(Program& p) { return IsYes(Game(p).PlayoffGameFlag); }
bool InternetGame(Program& p) { return IsYes(p.session.InternetHostFlag) || IsYes(p.session.InternetClientFlag); }

// Reads the man from the driver state, so InjuredPlayer and InjuredPlayerSide must already name
// him; SidePlayer clamps both, so a bad index lands on an edge row and not outside the table.
const PlayerRecord& Hurt(Program& p) {
  const PlayDriverState& d = Driver(p);
  return SidePlayer(p, d.InjuredPlayerSide, d.InjuredPlayer);
}

std::string ShortNameOf(const PlayerRecord& r) { return Trim(r.ShortName); }

// Adds one line to the injury history and to the game's own list. `back` matters for the kinds
// that carry a return date; the others leave it at its default.
void WriteHistory(Program& p, int side, const PlayerRecord& r, const std::string& position, InjuryHistoryKind kind,
                  ReturnDate back = {}) {
  if (Exhibition(p)) return;
  GameState& g = Game(p);
  InjuryHistoryItem item;
  item.gameMonth = g.ScheduleMonth;
  item.gameDay = g.ScheduleDay;
  item.teamCity = SideTeam(p, side).TeamCity;
  item.firstName = r.FirstName;
  item.lastName = r.LastName;
  item.position = position;
  item.kind = kind;
  item.back = back;
  std::string line = InjuryHistoryLine(item);
  AppendInjuryHistoryLine(p, line);
  // The count goes up before the store, so the list is filled from index 1 to kMaxInjuryLines.
  // When it is full, further lines still reach the history but not this list.
  if (g.GameInjuryLineCount < kMaxInjuryLines) {
    ++g.GameInjuryLineCount;
    g.GameInjuryLines[g.GameInjuryLineCount] = line;
  }
}

std::string SummaryFor(Program& p, int side, const PlayerRecord& r) {
  return ShortNameOf(r) + "(" + Trim(SideTeam(p, side).TeamAbbreviation) + ") injured";
}

// Marks a man who is out for today alone. The date is not zero, so InjuredListTooCrowded counts
// him among the injured for as long as the record keeps it.
void SetTodayAsReturn(Program& p, PlayerRecord& r) {
  GameState& g = Game(p);
  r.InjuredUntilMonth = static_cast<std::uint8_t>(std::clamp(g.ScheduleMonth, 0, 255));
  r.InjuredUntilDay = static_cast<std::uint8_t>(std::clamp(g.ScheduleDay, 0, 255));
}

// He leaves the field and his batting place. A runner keeps his place in the order
// until a pinch runner takes it.
void TakeOutOfLineup(Program& p, int side, int player, bool keepOrderWhileOnBase) {
  GameState& g = Game(p);
  // Position 10 is cleared with the nine fielding ones, so a designated hitter is taken out the
  // same way.
  for (int pos = 1; pos <= 10; ++pos) {
    if (g.PlayerAtPosition[side][pos] == player) g.PlayerAtPosition[side][pos] = 0;
  }
  int place = BattingPlaceOf(g, side, player);
  // A man without a batting place, such as a pitcher with a designated hitter batting for him, has
  // nothing more to clear.
  if (place == 0) return;
  g.BattingOrderPosition[side][place] = 0;
  bool onBase = false;
  // Runner numbers are roster indexes of the batting side, so the side is compared too; otherwise
  // a fielder with the same index would pass for a runner.
  for (int base = 1; base <= 3; ++base) onBase = onBase || (side == g.BattingSide && g.Runners.RunnerOnBase(base) == player);
  if (!(keepOrderWhileOnBase && onBase)) g.BattingOrder[side][place] = 0;
}

// The crowded-list scan: a side with players already on the injured list gets a new
// long injury only rarely.
bool InjuredListTooCrowded(Program& p, int side) {
  int count = 0;
  int team = SideTeamNumber(p, side);
  for (int idx = 1; idx <= kRosterSize; ++idx) {
    const PlayerRecord& r = SidePlayer(p, side, idx);
    if (r.PlayerTeamNumber != team || r.PlayerRecordNumber <= 0) continue;
    if (r.InjuredUntilMonth != 0 || r.InjuredUntilDay != 0) ++count;
    // Drawn again at each later roster row once somebody hurt has been found, whether or not that
    // row is hurt. The bar is 2 to 4, so a single injured man never crowds the list. Two give 1/3
    // times 9/10, or 30 percent at each remaining row; four or more give 90 percent.
    if (count > 0 && count >= RandomInt(p, 3) + 1 && RandomInt(p, 10) <= 9) return true;
  }
  return false;
}

// A lineup is complete when nine batting places are filled, each has a position from 1 to 10, and
// the nine fielding positions are held. TakeOutOfLineup leaves zeros behind, so this stays false
// until a substitute is put in.
bool LineupsComplete(const GameState& g) {
  for (int side = 1; side <= 2; ++side) {
    if (AnyZero(&g.BattingOrder[side][1], 9) || AnyOutside(&g.BattingOrderPosition[side][1], 9, 1, 10) ||
        AnyZero(&g.PlayerAtPosition[side][1], 9)) {
      return false;
    }
  }
  return true;
}

bool MultiDayGatePasses(Program& p) {
  GameState& g = Game(p);
  // The length of the note text serves as a rough count of injuries already told this game. An
  // entry like " Smith (today only)" has 19 characters and trips the first test below; two of them
  // make 38 and trip all three, which leaves 1 chance in 1000 of passing them.
  std::size_t note = g.InjuryNoteText.size();
  bool skip = false;
  if (note > 10 && RandomInt(p, 10) <= 9) skip = true;
  if (note > 20 && RandomInt(p, 10) <= 9) skip = true;
  if (note > 30 && RandomInt(p, 10) <= 9) skip = true;
  // The month bar is 9 or 10. September meets it half the time and October always, so with the
  // one-in-five draw that follows they skip 10 and 20 percent of the time.
  if (g.ScheduleMonth >= RandomInt(p, 2) + 8 && RandomInt(p, 5) == 1) skip = true;
  if (Playoff(p) && RandomInt(p, 10) <= 8) skip = true;
  if (Playoff(p) && InternetGame(p)) skip = true;
  return !skip;
}

// BattingPlaceOf answers 0 for a man outside the order, and the test on `place` turns that into
// false.
bool DesignatedHitterPlace(const GameState& g, int side, int place) {
  return place > 0 && g.BattingOrderPosition[side][place] == 10;
}

// Tries the pitcher, then a fielder, then the batter, in innings 2 to 8 with fewer than three
// outs. A pitcher turned down by the tests lets the later tries run, but once the fielder's draw
// hits, the batter is not tried, even if no injury comes of it.
void TryMultiDayInjuries(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const DriverOptions& o = d.options;
  const ResultCode& r = g.PlayResult;
  if (o.MultiGameInjuriesRule != 'Y' || g.Inning <= 1 || g.Inning >= 9 || g.Outs >= 3 || g.PlayContinuation != "N") return;
  if (IsYes(g.EjectionThisPlay) || IsYes(g.PitcherEjected)) return;
  if (OneOfShort(r, {"BALL", "STRIKE", "FOUL", "HR", "W", "WP", "BK", "PB", "STEAL", "PICKOFF", "IBB", "TIME"}) ||
      OneOf(r, {"PITCHOUT", "MISCDELAY", "HIDDEN", "HIDDEN-FAILED", "RAINDELAY", "CATCHERPICKOFF", "RAINEDOUT",
                "CATCHER-DINGED"})) {
    return;
  }
  int fs = g.FieldingSide, bs = g.BattingSide;
  bool hurt = false;
  if (RandomInt(p, 100) == 100 && g.PitcherIndex > 0) {
    if (!InjuredListTooCrowded(p, fs)) {
      SubstituteCounts subs = p.Manager().RateAvailableSubstitutes(p, fs);
      if (subs.AvailableRelievers > 2 && g.PitchersUsedCount[fs] <= 5) {
        subs = p.Manager().RateAvailableSubstitutes(p, fs);
        if (subs.AvailableRelievers > 2 && InjuryOutlookOf(p, fs, g.PitcherIndex).InjuryAllowed != 0) {
          d.InjuredPosition = 1;
          d.InjuredPlayer = g.PitcherIndex;
          d.InjuredPlayerSide = fs;
          InjurePlayer(p);
          // Records that InjurePlayer was asked, not that it agreed: it can still turn the injury
          // down, and the other tries are skipped all the same.
          hurt = true;
        }
      }
    }
    if (hurt) return;
  }
  int fielderPosition = g.play.FielderPosition;
  // Three separate chances: 1 in 150 for a fielder other than the pitcher on a play that is not a
  // home run, 1 in 50 on a dive, and 1 in 3 when fielders collided.
  bool fielderTrigger = (r != "HR" && fielderPosition > 1 && RandomInt(p, 150) == 1) ||
                        (RandomInt(p, 50) == 1 && g.play.DivingPlayFlag == 1) ||
                        (RandomInt(p, 3) == 1 && IsYes(d.FieldersCollided));
  if (fielderTrigger) {
    if (InjuredListTooCrowded(p, fs) || fielderPosition < 2) return;
    int pos = fielderPosition;
    // After a collision on a single, the man hurt is the one first set to field the ball, if that
    // was not the pitcher.
    if (r == "S" && IsYes(d.FieldersCollided) && g.play.InitialFielderPosition >= 2) pos = g.play.InitialFielderPosition;
    int player = pos <= 10 ? g.PlayerAtPosition[fs][pos] : 0;
    // A known diver takes the place of the man found by position, while `pos` stays as it was for
    // the substitute test.
    if (g.play.DivingPlayFlag == 1 && d.DivingFielder > 0) player = d.DivingFielder;
    if (player <= 0) return;
    SubstituteCounts subs = p.Manager().RateAvailableSubstitutes(p, fs);
    if (pos <= 10 && subs.AvailableSubsByPosition[pos] > 1 && InjuryOutlookOf(p, fs, player).InjuryAllowed != 0) {
      d.InjuredPosition = pos;
      d.InjuredPlayer = player;
      d.InjuredPlayerSide = fs;
      InjurePlayer(p);
    }
    return;
  }
  if (RandomInt(p, 100) > 90 && g.BatterIndex > 0) {
    int place = BattingPlaceOf(g, bs, g.BatterIndex);
    if (InternetGame(p) && DesignatedHitterPlace(g, bs, place)) return;
    if (InjuredListTooCrowded(p, bs)) return;
    if (InjuryOutlookOf(p, bs, g.BatterIndex).InjuryAllowed == 0) return;
    SubstituteCounts subs = p.Manager().RateAvailableSubstitutes(p, bs);
    // A designated hitter has position 10 and fails the range test below, so this try does not
    // injure him in any kind of game.
    int pos = place > 0 ? g.BattingOrderPosition[bs][place] : 0;
    if (subs.AvailableRelievers > 2 && pos >= 1 && pos <= 9) {
      d.InjuredPosition = pos;
      d.InjuredPlayer = g.BatterIndex;
      d.InjuredPlayerSide = bs;
      InjurePlayer(p);
      // Uses the place read before the call, because InjurePlayer may have cleared him from the
      // batting order by now.
      d.InjuredBatterPlace = place;
    }
  }
}

// One row of the one-game injuries: who was hurt and how his case is told.
struct OneGameCase {
  int side = 0;
  int player = 0;
  int position = 0;       // his position, for the substitute test
  // A field position for a fielder, 100 for the batter, and 100 plus the base for a sliding
  // runner: a slide into second gives 102.
  int marker = 0;         // who the presentation shows hurt
  bool legInjury = false;  // told as a leg injury
  bool isBatter = false;
  int slidingBase = 0;    // 1..3 for a sliding runner
  bool catcher = false;   // the catcher stays seven times in ten, everyone else one in two
};

// The injured player stays or leaves: staying is forced when transaction dates are
// in use and nobody can replace him.
void ResolveOneGameCase(Program& p, const OneGameCase& c, const SubstituteCounts& subs) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  d.InjuredPlayer = c.player;
  d.InjuredPlayerSide = c.side;
  g.play.InjuryThisPlay = "Y";
  d.InjuredPosition = c.position;
  // Zero means "not named yet". NarrateLegInjury may name a type; otherwise SetInjuryType draws
  // one.
  d.InjuryType = 0;
  // Must be set before the narration, which takes the name from the driver state.
  d.InjuredPlayerName = Trim(SidePlayer(p, c.side, c.player).LastName);
  if (c.legInjury) NarrateLegInjury(p);
  else NarrateInjury(p);
  if (g.PlayLineCount >= 1 && g.PlayLineCount <= kMaxPlayLines) d.SetLineInjuryMarker(g.PlayLineCount, c.marker);
  // Fewer than three available relievers counts as nobody to replace a pitcher; for the other
  // positions it takes a count of zero.
  bool noSubstitute = c.position == 1 ? subs.AvailableRelievers < 3
                                      : (c.position >= 1 && c.position <= 10 && subs.AvailableSubsByPosition[c.position] == 0);
  bool stayDraw = c.catcher ? RandomInt(p, 10) <= 7 : RandomInt(p, 2) == 1;
  bool stays = (d.options.UseTransactionDates && noSubstitute) || stayDraw;
  if (stays) {
    KeepInjuredPlayerInGame(p);
    return;
  }
  SendInjuredPlayerOff(p);
  PlayerRecord& r = SidePlayer(p, c.side, c.player);
  g.play.InjurySummaryText = SummaryFor(p, c.side, r);
  g.InjuryNoteText += " " + ShortNameOf(r) + " (today only)";
  d.InjuredInGame[c.side][c.player] = 1;
  g.HighlightMarked = "Y";
  SetTodayAsReturn(p, r);
  SetInjuryType(p);
  // The place has to be read before the lineup is cleared. Here even a runner loses his place in
  // the order, so InjuredBatterPlace is what remembers it for a batter or a slider.
  int place = BattingPlaceOf(g, c.side, c.player);
  TakeOutOfLineup(p, c.side, c.player, false);
  d.InjuryPresentationMarker = c.isBatter ? 100 : c.slidingBase > 0 ? 100 + c.slidingBase : c.position;
  if (c.isBatter || c.slidingBase > 0) d.InjuredBatterPlace = place;
}

int PositionHeld(const GameState& g, int side, int player, int fallback) {
  int pos = PositionOf(g, side, player);
  return pos > 0 ? pos : fallback;
}

bool BenchAvailable(const SubstituteCounts& s) { return s.NoBenchAvailable == 0; }

// Tries the one-game rows in order; the first that fires decides.
void TryOneGameInjuries(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const ResultCode& r = g.PlayResult;
  int fs = g.FieldingSide, bs = g.BattingSide;
  // Read afresh before each row, so a row that fired switches off all those after it.
  auto armed = [&] { return g.play.InjuryCheckedThisPlay != "Y" && g.PlayContinuation == "N"; };
  // Latches the play before asking about substitutes. A row whose substitute test fails has
  // therefore still used up the play's one chance, and no later row gets a try.
  auto fire = [&](int side, const OneGameCase& c, auto substituteTest) {
    g.play.InjuryCheckedThisPlay = "Y";
    SubstituteCounts subs = p.Manager().RateAvailableSubstitutes(p, side);
    if (substituteTest(subs)) ResolveOneGameCase(p, c, subs);
  };
  // Builds the substitute test for a position: with nobody available there it refuses nine times
  // in ten, and without a bench it always refuses.
  auto asDiving = [&](int pos) {
    return [&p, pos](const SubstituteCounts& s) {
      bool none = pos >= 1 && pos <= 10 && s.AvailableSubsByPosition[pos] == 0;
      return !(none && RandomInt(p, 10) <= 9) && BenchAvailable(s);
    };
  };

  // A batter hit by a pitch already stands on first as a runner, so he is looked up there and not
  // through BatterIndex.
  int onFirst = g.Runners.RunnerOnBase(1);
  if (armed() && r == "HBP" && onFirst > 0 && RandomInt(p, 10) == 1 &&
      !DesignatedHitterPlace(g, bs, BattingPlaceOf(g, bs, onFirst))) {
    int pos = PositionHeld(g, bs, onFirst, 0);
    fire(bs, {bs, onFirst, pos, 100, false, true, 0, false}, [&](const SubstituteCounts& s) {
      bool none = pos >= 1 && s.AvailableSubsByPosition[pos] == 0;
      return BenchAvailable(s) && s.AvailableRelievers > 2 && !(none && RandomInt(p, 10) <= 9);
    });
  }
  // A batted ball hurts the batter 1 time in 250. A home run needs a further 1 in 100, or 1 in
  // 25,000 in all.
  if (armed() && g.Outs < 3 && g.BatterIndex > 0 && RandomInt(p, 250) == 1 &&
      (OneOfShort(r, {"T", "S", "D", "GB", "LO", "FO"}) || (r == "HR" && RandomInt(p, 100) == 1))) {
    int place = BattingPlaceOf(g, bs, g.BatterIndex);
    int pos = place > 0 ? g.BattingOrderPosition[bs][place] : 0;
    // The position is tested outside `fire`, so a designated hitter leaves the play unlatched and
    // the later rows can still run.
    if (pos < 10) {
      fire(bs, {bs, g.BatterIndex, pos, 100, true, true, 0, false},
           [](const SubstituteCounts& s) { return BenchAvailable(s) && s.AvailableRelievers > 2; });
    }
  }
  if (armed() && g.Outs < 3 && g.PitcherIndex > 0) {
    // A ball deflected off the pitcher must win both draws, 1 in 400 together. Any other play has
    // 1 chance in 500, or 1 in 2000 in pitch-by-pitch mode.
    bool trigger = (RandomInt(p, 200) == 1 && IsYes(g.play.DeflectedOffPitcher) && RandomInt(p, 2) == 1) ||
                   (g.PitchByPitchMode == 0 && RandomInt(p, 500) == 1) ||
                   (g.PitchByPitchMode == 1 && RandomInt(p, 2000) == 1);
    if (trigger) {
      fire(fs, {fs, g.PitcherIndex, 1, 1, false, false, 0, false},
           [](const SubstituteCounts& s) { return s.AvailableRelievers > 2; });
    }
  }
  int fp = g.play.FielderPosition;
  if (armed() && g.Outs < 3 && g.play.DivingPlayFlag == 1 && fp > 2 && fp <= 9 && RandomInt(p, 100) == 1) {
    int player = d.DivingFielder > 0 ? d.DivingFielder : g.PlayerAtPosition[fs][fp];
    if (player > 0) fire(fs, {fs, player, fp, fp, false, false, 0, false}, asDiving(fp));
  }
  if (armed() && g.Outs < 3 && d.WallCrashFlag == 1 && d.WallCrashFielder > 0 && RandomInt(p, 2) == 1) {
    int player = d.WallCrashFielder;
    // The man is looked for in center and then in right; if he is in neither he is taken to be the
    // left fielder.
    int pos = g.PlayerAtPosition[fs][8] == player ? 8 : g.PlayerAtPosition[fs][9] == player ? 9 : 7;
    fire(fs, {fs, player, pos, pos, false, false, 0, false}, asDiving(pos));
  }
  if (armed() && g.Outs < 3 && d.PivotFielder > 0 && RandomInt(p, 5) == 1) {
    int player = d.PivotFielder;
    // A pivot man who is not the shortstop is treated as the second baseman.
    int pos = g.PlayerAtPosition[fs][6] == player ? 6 : 4;
    fire(fs, {fs, player, pos, pos, false, false, 0, false}, asDiving(pos));
  }
  if (armed() && g.Outs < 3 && d.TaggingFielder > 0 && RandomInt(p, 80) == 1) {
    int player = d.TaggingFielder;
    int pos = PositionHeld(g, fs, player, 6);
    fire(fs, {fs, player, pos, pos, false, false, 0, false}, [pos](const SubstituteCounts& s) {
      return s.AvailableSubsByPosition[pos] > 0 && BenchAvailable(s);
    });
  }
  // Looks at a slider when no runner is left on base. A designated hitter is passed over without
  // latching the play.
  if (armed() && g.Outs < 3 && RunnersOnBase(g) == 0 && d.SlidingRunner > 0 && RandomInt(p, 20) == 1 &&
      !DesignatedHitterPlace(g, bs, BattingPlaceOf(g, bs, d.SlidingRunner))) {
    int player = d.SlidingRunner;
    int pos = PositionHeld(g, bs, player, 9);
    // The sliding base is raised to at least 1 because ResolveOneGameCase reads 0 as "not a
    // runner" and would then neither mark him as one nor keep his batting place.
    fire(bs, {bs, player, pos, 100 + std::max(d.SlidingRunnerBase, 0), false, false, std::max(d.SlidingRunnerBase, 1), false},
         [&p, pos](const SubstituteCounts& s) {
           return !(s.AvailableSubsByPosition[pos] < 3 && RandomInt(p, 10) <= 9) && BenchAvailable(s);
         });
  }
  int catcher = g.PlayerAtPosition[fs][2];
  if (armed() && g.Outs < 3 && catcher > 0) {
    const PlayerRecord& c = SidePlayer(p, fs, catcher);
    // A catcher with 10 straight games behind the plate passes the first comparison in 11 of 20
    // draws and then still needs 1 in 1000. Needing rest gives 1 in 300, being dinged on the play
    // 1 in 3, and any catcher has 1 in 5000.
    bool trigger = (c.ConsecutiveGamesCaught >= RandomInt(p, 20) && RandomInt(p, 1000) == 1) ||
                   (NeedsRestOf(p, fs, catcher) && RandomInt(p, 300) == 1) || RandomInt(p, 5000) == 1 ||
                   (d.CatcherDinged == 1 && RandomInt(p, 3) == 1);
    if (trigger) fire(fs, {fs, catcher, 2, 2, false, false, 0, true}, asDiving(2));
  }
}

constexpr std::uint64_t kPickoffWord = CodeWord("PICKOFF");

// Shared by both public checks. It turns away plays still going on, steals, pitchouts, pickoffs
// and pitches without a play, so that neither check runs on them.
bool OuterGatesPass(Program& p, bool pitchGate) {
  GameState& g = Game(p);
  const ResultCode& r = g.PlayResult;
  if (g.PlayContinuation != "N" || g.StealCalled || g.PitchApproach == "PITCHOUT" ||
      g.PitchApproach == "PICKOFF" || r == "CS" || r == "SB") {
    return false;
  }
  if (g.HitAndRunMissed == 1 || Driver(p).RunnerAdvanceResolved == 1 ||
      IsPlaylessPitch(r) || r.FirstWord() == kPickoffWord) {
    return false;
  }
  (void)pitchGate;
  return true;
}

bool InjuryRulesOn(const DriverOptions& o) { return o.OneGameInjuriesRule || o.MultiGameInjuriesRule == 'Y'; }

}  // namespace

void RunInjuryChecks(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const ResultCode& r = g.PlayResult;
  // Cleared on entry so that a type named on an earlier play is not taken for this one.
  d.InjuryType = 0;
  if (g.PitchByPitchMode == 1) {
    constexpr std::uint64_t kBall = CodeWord("BALL"), kStrike = CodeWord("STRIKE"), kFoul = CodeWord("FOUL");
    const std::uint64_t w = r.FirstWord();
    if (w == kBall || w == kStrike || w == kFoul) return;
  }
  // In the playoffs four plays in five stop here. The multi-day gate draws the same odds again, so
  // for those injuries 1 play in 25 gets past both.
  if (Playoff(p) && RandomInt(p, 10) <= 8) return;
  // The two inning bars run from 4 to 9 and from 7 to 9, so from the ninth inning on both are
  // always met and 0.7 times 0.7, or 49 percent, of plays go on.
  if (g.Inning >= RandomInt(p, 6) + 3 && RandomInt(p, 10) <= 3) return;
  if (g.Inning >= RandomInt(p, 3) + 6 && RandomInt(p, 10) <= 3) return;
  if (OuterGatesPass(p, false)) {
    if (MultiDayGatePasses(p)) {
      // This exit skips the one-game tries as well. It is reached only when the multi-day gate has
      // passed.
      if (!LineupsComplete(g) || OneOfShort(r, {"STEAL", "PICKOFF", "WP", "BK", "PB"}) || r == "CATCHERPICKOFF") {
        d.RunnerAdvanceResolved = 0;
        return;
      }
      TryMultiDayInjuries(p);
    }
    // Either rule switches the one-game tries on. If InjurePlayer went through just above, its
    // latch keeps them from adding a second injury; if it declined, they still get their turn.
    if (InjuryRulesOn(d.options) && g.EjectionNoteText.size() <= 30) TryOneGameInjuries(p);
  }
  d.RunnerAdvanceResolved = 0;
}

void RunPitcherOverworkChecks(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const DriverOptions& o = d.options;
  if (!OuterGatesPass(p, true) || !InjuryRulesOn(o)) return;
  int fs = g.FieldingSide;
  int pitcher = g.PlayerAtPosition[fs][1];
  if (g.Outs >= 3 || g.PlayContinuation != "N" || pitcher <= 0 || g.play.InjuryCheckedThisPlay == "Y") return;
  int pitches = g.GamePitchCount[fs][pitcher];
  // Overwork is judged against the pitcher's expected pitch count; without one
  // (nothing derived for him at team load) there is nothing to judge.
  const int* estimatePtr = EstimatedPitchCountOf(p, fs, pitcher);
  if (estimatePtr == nullptr) return;
  int estimate = *estimatePtr;
  bool atBatMode = g.PitchByPitchMode == 0;
  PlayerRecord& r = SidePlayer(p, fs, pitcher);

  // Takes the pitcher off the field and out of the batting order, and marks him hurt for this
  // game; shared by the blister and sore-arm exits.
  auto leave = [&]() {
    d.InjuredInGame[fs][pitcher] = 1;
    TakeOutOfLineup(p, fs, pitcher, false);
  };

  // Starts from 1 in 500, or 1 in 2500 pitch by pitch. He must also be past a bar of 21 to 40
  // pitches and past a share of his estimate: with an estimate of 90 and a uniform draw of 0.2 the
  // share is 0.8, so more than 72 pitches.
  bool blister = RandomInt(p, 500) == 1 && (atBatMode || RandomInt(p, 5) == 1) && pitches > RandomInt(p, 20) + 20 &&
                 pitches > (0.6 + UniformDraw(p)) * estimate;
  if (blister) {
    if (p.Manager().RateAvailableSubstitutes(p, fs).AvailableRelievers <= 2) return;
    leave();
    d.InjuredPlayer = pitcher;
    d.InjuredPlayerSide = fs;
    d.InjuredPosition = 1;
    d.InjuryType = 0;
    d.InjuredPlayerName = Trim(r.LastName);
    // Names the injury type as well as telling it, so it comes after the reset to 0 and before
    // SetInjuryType, which would otherwise draw a type unrelated to the words.
    NarrateArmInjuryExit(p);
    SetTodayAsReturn(p, r);
    d.InjuryDays = 0;
    SetInjuryType(p);
    g.InjuryNoteText += " " + ShortNameOf(r) + " (today only)";
    g.play.InjurySummaryText = SummaryFor(p, fs, r);
    g.play.InjuryCheckedThisPlay = "Y";
    WriteHistory(p, fs, r, MainPositionText(r), InjuryHistoryKind::GameOnly);
    return;
  }
  if (o.MultiGameInjuriesRule != 'Y') return;
  // Past 100 pitches the first part holds 28 percent of the time, otherwise 10. He must also be 16
  // to 35 pitches over his estimate: with an estimate of 90, more than 106 to 125 pitches.
  bool soreArm = ((pitches > 100 && RandomInt(p, 5) == 1) || RandomInt(p, 10) == 1) && pitches > RandomInt(p, 20) + 30 &&
                 pitches > RandomInt(p, 20) + estimate + 15 && (atBatMode || RandomInt(p, 5) == 1);
  if (!soreArm || p.Manager().RateAvailableSubstitutes(p, fs).AvailableRelievers <= 2) return;
  leave();
  int k = RandomInt(p, 10);
  d.InjuredPlayer = pitcher;
  d.InjuredPlayerSide = fs;
  d.InjuredPosition = 1;
  // A type other than 0 makes SetInjuryType keep it, so the stored injury agrees with the line
  // told below.
  d.InjuryType = k == 2 ? 11 : 12;
  std::string name = Trim(r.LastName);
  AppendTextLine(p, name + (k == 1 ? " is out with a sore elbow" : k == 2 ? " is out with a sore shoulder" : " is out with a very sore arm"));
  g.play.InjuryCheckedThisPlay = "Y";
  // A league limit on injury length caps an overwork injury as it caps every other.
  int days = InjuryOutlookOf(p, fs, pitcher).InjuryLengthBase;
  // A limit of 0 means no limit. With a limit of 30, an outlook of 45 days becomes 30.
  if (o.MaximumInjuryLengthRule > 0) days = std::min(days, o.MaximumInjuryLengthRule);
  d.InjuryDays = std::max(days, 0);
  if (d.InjuryDays <= 0) return;
  ReturnDate back = InjuryReturnDate(g.ScheduleMonth, g.ScheduleDay, d.InjuryDays);
  r.InjuredUntilMonth = static_cast<std::uint8_t>(back.month);
  r.InjuredUntilDay = static_cast<std::uint8_t>(back.day);
  SetInjuryType(p);
  g.InjuryNoteText += " " + ShortNameOf(r) + "(" + ShortMonthName(back.month) + NumberText(back.day) + ")";
  g.play.InjurySummaryText = SummaryFor(p, fs, r);
  WriteHistory(p, fs, r, MainPositionText(r), InjuryHistoryKind::ReturnDate, back);
}

// Chooses among four wordings, the last twice as likely as each of the others, and leaves the
// injury type for SetInjuryType to draw.
void NarrateInjury(Program& p) {
  const std::string& name = Driver(p).InjuredPlayerName;
  int k = RandomInt(p, 10);
  std::string line = k <= 2 ? name + " is injured"
                     : k <= 4 ? name + " was hurt on the play"
                     : k <= 6 ? name + " appears to be hurt"
                              : name + " is hurt";
  AppendTextLine(p, line);
  AppendTextLine(p, "..");
}

// Wording and type are chosen together: hamstring 3 times in 10, calf once, ankle 6 times.
// ResolveOneGameCase calls this before SetInjuryType so that the type is kept.
void NarrateLegInjury(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const std::string& name = d.InjuredPlayerName;
  int k = RandomInt(p, 10);
  std::string line;
  if (k <= 3) line = name + " tweaked a hamstring", d.InjuryType = 3;
  else if (k == 4) line = name + " tweaked a calf muscle", d.InjuryType = 59;
  else if (k <= 6) line = name + " rolled an ankle", d.InjuryType = 1;
  else line = name + " turned an ankle", d.InjuryType = 1;
  // Replaces the words only; the type picked above stays.
  if (g.PlayResult == "HBP") line = name + " looks hurt";
  AppendTextLine(p, line);
}

// Half the draws tell of a blister and half of a sore arm, and each wording sets the type that
// belongs to it.
void NarrateArmInjuryExit(Program& p) {
  PlayDriverState& d = Driver(p);
  const std::string& name = d.InjuredPlayerName;
  int k = RandomInt(p, 10);
  std::string line;
  if (k <= 2) line = name + " is leaving with a blister", d.InjuryType = 66;
  else if (k <= 5) line = name + " is out with a blister", d.InjuryType = 66;
  else if (k <= 7) line = name + " is out with a sore arm", d.InjuryType = 12;
  else line = name + " is leaving with a sore arm", d.InjuryType = 12;
  AppendTextLine(p, line);
}

void SetInjuryType(Program& p) {
  PlayDriverState& d = Driver(p);
  int type = d.InjuryType;
  // A type already named by the narration is kept. A drawn one stays in the local variable and
  // InjuryType remains 0, so a second call draws anew.
  if (type == 0) {
    type = RandomInt(p, 21);
    // The named codes of this group are 51..59.
    if (RandomInt(p, 10) == 1) type = 50 + RandomInt(p, 9);
    // Long absences take their type from 80 to 101, overriding the draws above. The bar is 21 to
    // 40 days, so 45 days always qualifies and 15 never does.
    if (d.InjuryDays > RandomInt(p, 20) + 20) type = 79 + RandomInt(p, 22);
  }
  SetCurrentInjuryType(p, d.InjuredPlayerSide, d.InjuredPlayer, type, 0);
}

// Stores the days out in the driver state but only returns the date; writing it to the player's
// record is left to the caller.
ReturnDate SetInjuryReturnDate(Program& p, int injuryLengthBase) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  d.InjuryDays = InjuryDaysOut(injuryLengthBase, d.options.MaximumInjuryLengthRule);
  return InjuryReturnDate(g.ScheduleMonth, g.ScheduleDay, d.InjuryDays);
}

void KeepInjuredPlayerInGame(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  SetInjuryType(p);
  // With zero days the type set next cannot come from the long-absence group.
  d.InjuryDays = 0;
  SetInjuryType(p);
  const std::string& name = d.InjuredPlayerName;
  int k = RandomInt(p, 10);
  std::string line = k == 1   ? "but " + name + " will remain in the game"
                     : k == 2 ? "he shook it off"
                     : k == 3 ? "he's okay"
                     : k == 4 ? "he'll remain in the game"
                     : k == 5 ? name + " will remain in the game"
                              : "but he'll stay in the game";
  AppendTextLine(p, line);
  bool dingedCatcher = d.CatcherDinged == 1 && d.InjuredPlayerSide == g.FieldingSide &&
                       g.PlayerAtPosition[g.FieldingSide][2] == d.InjuredPlayer;
  // A catcher dinged on the play usually gets off with the line just told: two in ten go on to the
  // one-in-three draw below, so about 1 in 15 plays on hurt.
  if (dingedCatcher && RandomInt(p, 10) <= 8) return;
  if (RandomInt(p, 3) != 1) return;
  g.PlayingHurt[d.InjuredPlayerSide][d.InjuredPlayer] = 1;
  AppendTextLine(p, "he'll play at reduced effectiveness(10%)");
  const PlayerRecord& r = Hurt(p);
  WriteHistory(p, d.InjuredPlayerSide, r, MainPositionText(r), InjuryHistoryKind::Temporary);
}

// Tells the exit and writes the game note and history. The lineup is not touched here;
// ResolveOneGameCase clears it afterwards.
void SendInjuredPlayerOff(Program& p) {
  PlayDriverState& d = Driver(p);
  const std::string& name = d.InjuredPlayerName;
  int k = RandomInt(p, 10);
  std::string line = k == 1   ? name + " is leaving the game"
                     : k == 2 ? name + " is heading for the dugout"
                     : k == 3 ? "he's heading for the clubhouse"
                     : k <= 5 ? "he is out for today"
                     : k <= 7 ? "he is out for the game"
                              : "he'll have to leave the game";
  AppendTextLine(p, line);
  AddGameNote(p, d.InjuredPlayerSide, d.InjuredPlayer, "injured, out today");
  const PlayerRecord& r = Hurt(p);
  WriteHistory(p, d.InjuredPlayerSide, r, MainPositionText(r), InjuryHistoryKind::GameOnly);
}

// Carries out an injury to the man named in the driver state, or quietly declines. The tests down
// to the durability check may return with the lineup and record unchanged, and the caller is not
// told; InjuryCheckedThisPlay becomes "Y" only when the injury goes ahead.
void InjurePlayer(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const DriverOptions& o = d.options;
  if (Exhibition(p)) return;
  g.play.InjuryThisPlay = "Y";
  int side = d.InjuredPlayerSide;
  int player = d.InjuredPlayer;
  int pos = d.InjuredPosition;
  if (player <= 0 || (side != 1 && side != 2)) return;
  d.InjuryDays = 0;
  d.InjuryType = 0;
  SubstituteCounts subs = p.Manager().RateAvailableSubstitutes(p, side);
  PlayerRecord& r = SidePlayer(p, side, player);
  const TeamRecord& team = SideTeam(p, side);
  int subsAtPos = pos >= 1 && pos <= 10 ? subs.AvailableSubsByPosition[pos] : 0;
  if (g.SideManagerKind[side] == "C" && pos >= 1 && pos <= 12) {
    // With no substitute or one, half the injuries are dropped; with two, a quarter; with three or
    // more this test drops none.
    if (subsAtPos <= RandomInt(p, 2) && RandomInt(p, 10) <= 5) return;
    const auto& real = r.PitchingTotals[kRealKind - 1];
    int gamesPlayed = r.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
    // A regular has pitched in at least 21 to 40 real games or played in at least 51 to 100, the
    // bars being drawn each time. When substitutes are short, nine in ten of his injuries are
    // dropped.
    bool regular = real.GamesPitched >= RandomInt(p, 20) + 20 || gamesPlayed >= RandomInt(p, 50) + 50;
    if (regular && subsAtPos <= RandomInt(p, 2) && RandomInt(p, 10) <= 9) return;
  }
  int pitchersUsed = g.PitchersUsedCount[side];
  // The bar is 16 to 25 men. An active roster of 25 with 3 pitchers used leaves 22, which falls
  // short when the draw is 8 or more, 3 times in 10.
  if (ActiveRosterCountOf(p, side) - pitchersUsed < RandomInt(p, 10) + 15) return;
  if (pos != 1 && subs.NoBenchAvailable != 0) return;
  if (pos == 1 && subs.NoRelieverAvailable != 0) return;
  bool homeParkPlayer = r.StatParkNumber == team.TeamHomeParkNumber;
  if (pos >= 2 && pos <= 9 && homeParkPlayer && subsAtPos == 0) return;
  // A catcher whose statistics come from the team's own home park is spared unless the roster has
  // at least three men with real games caught, himself included.
  if (pos == 2 && homeParkPlayer) {
    int catchers = 0;
    int teamNumber = SideTeamNumber(p, side);
    for (int idx = 1; idx <= kRosterSize; ++idx) {
      const PlayerRecord& c = SidePlayer(p, side, idx);
      if (c.PlayerTeamNumber == teamNumber && c.FieldingByPosition[FieldingIndex(kRealKind, 2)].GamesAtPosition > 0) {
        ++catchers;
      }
    }
    if (catchers <= 2) return;
  }
  if (r.StatYear == 0) return;
  int u = DurabilityInForce(p, side, player);
  // At durability 10, a man who played every game of his real season is not hurt, nor is a pitcher
  // whose real games exceed a bar of 31 to 130.
  if (u == 10) {
    if (r.BattingExtrasByKind[kRealKind - 1].GamesPlayed == RoundHalfEven(RealSeasonGamesOf(p, side, player))) return;
    if (r.PitchingTotals[kRealKind - 1].GamesPitched > RandomInt(p, 100) + 30) return;
  }

  g.play.InjuryCheckedThisPlay = "Y";
  std::string last = Trim(r.LastName);
  std::string line = last + " " + Trim(PhraseText(p, 340, "is injured"));
  // Two separate draws, the later one winning: the phrase from the table survives 2 times in 9,
  // "is injured" is told 4 in 9 and "is hurt" 1 in 3.
  if (RandomInt(p, 3) < 3) line = last + " is injured";
  if (RandomInt(p, 3) == 1) line = last + " is hurt";
  AppendTextLine(p, line);

  bool batting = side == g.BattingSide;
  if (batting) {
    int marker = 100;
    for (int base = 1; base <= 3; ++base) {
      if (g.Runners.RunnerOnBase(base) == player) {
        marker = 100 + base;
        // Found while he is still in the order; TakeOutOfLineup runs later.
        d.InjuredBatterPlace = BattingPlaceOf(g, side, player);
      }
    }
    if (g.PlayLineCount >= 1 && g.PlayLineCount <= kMaxPlayLines) d.SetLineInjuryMarker(g.PlayLineCount, marker);
    d.InjuryPresentationMarker = 100;
  } else {
    if (g.PlayLineCount >= 1 && g.PlayLineCount <= kMaxPlayLines) d.SetLineInjuryMarker(g.PlayLineCount, pos);
    d.InjuryPresentationMarker = pos;
  }

  // Covers a pitcher who also bats under the designated hitter rule. The batting place is kept for
  // a designated hitter in DhBattingSlot, and this must run before TakeOutOfLineup, while his
  // place can still be found.
  if (player == g.PlayerAtPosition[side][1] && IsYes(g.DhInUse) && o.PitcherAsDhRule && team.TeamSeasonYear > 2021) {
    int place = BattingPlaceOf(g, side, player);
    if (place > 0) {
      g.PitcherBattingSlot[side] = 10;
      g.BattingOrderPosition[side][place] = 10;
      g.PlayerAtPosition[side][10] = 0;
      g.DhBattingSlot[side] = place;
    }
  }
  TakeOutOfLineup(p, side, player, true);

  ReturnDate back = SetInjuryReturnDate(p, InjuryOutlookOf(p, side, player).InjuryLengthBase);
  r.InjuredUntilMonth = static_cast<std::uint8_t>(back.month);
  r.InjuredUntilDay = static_cast<std::uint8_t>(back.day);
  if (o.MultiGameInjuriesRule != 'Y') {
    r.InjuredUntilMonth = r.InjuredUntilDay = 0;
    d.InjuredInGame[side][player] = 1;
  }
  // A durable man with a short injury has 1 chance in 10 of being out for today alone. Durability
  // 10 and an absence of 5 days or fewer always meet the two bars.
  if (u >= RandomInt(p, 5) + 5 && d.InjuryDays < RandomInt(p, 10) + 5 && RandomInt(p, 100) <= 10) d.InjuryDays = 0;

  std::string shortName = ShortNameOf(r);
  if (d.InjuryDays > 0) {
    g.InjuryNoteText += "    " + shortName + " (" + ShortMonthName(back.month) + NumberText(back.day) + ")";
  } else {
    g.InjuryNoteText += " " + shortName + " (today only)";
    // Overwrites the later return date stored above when the days have been cut to 0.
    SetTodayAsReturn(p, r);
  }
  g.play.InjurySummaryText = SummaryFor(p, side, r);

  const auto& realPitching = r.PitchingTotals[kRealKind - 1];
  // A man whose real games were all pitched is listed as "P": 30 pitched and 30 played qualifies,
  // 30 and 45 does not.
  std::string position = realPitching.GamesPitched >= r.BattingExtrasByKind[kRealKind - 1].GamesPlayed ? "P"
                                                                                                       : MainPositionText(r);
  if (d.InjuryDays > 0) WriteHistory(p, side, r, position, InjuryHistoryKind::ReturnDate, back);
  else WriteHistory(p, side, r, position, InjuryHistoryKind::TodayOnly);

  std::string note = d.InjuryDays >= 20 ? "left with a major injury"
                     : d.InjuryDays >= 2 ? "left with an injury"
                                         : "left with a minor injury";
  AddGameNote(p, side, player, note);
  // Comes after the days are final, because their number decides whether a long-absence type may
  // be drawn.
  SetInjuryType(p);
  d.InjuredInGame[side][player] = 1;
  if (g.PlayResult == "S" && IsYes(d.FieldersCollided)) g.HighlightMarked = "Y";
}

}  // namespace bb
