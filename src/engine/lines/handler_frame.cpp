/*
 * Keeps the books of a play: raises or takes back fielding, pitching and batting counts, moves
 * runners on an award of first base and carries out ejections. Who is credited comes from the
 * GameState (the sides, batter, pitcher and fielders of the moment), so a credit has to be made
 * before any of these change. Outside the playoffs the fielding and split counts go to both the
 * replay and the current-game lines; a playoff game has a single set of its own and skips the
 * finer splits. CreditPlayStat sends one statistic through the split, venue and situation lines,
 * and a negative amount undoes it. On an award, the forced runners must move before the batter is
 * put on first, because his arrival overwrites that slot.
 */
#include "engine/lines/handler_frame.h"

#include <algorithm>

#include "engine/driver/injury_inputs.h"
#include "engine/driver/play_driver_state.h"
#include "engine/lines/play_lines.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Tighter than FielderIndexAt, which also answers for position 10: there are fielding lines for
// nine positions only, and `position - 1` indexes them.
bool ValidPosition(int position) { return position >= 1 && position <= 9; }
bool Playoff(const GameState& g) { return g.PlayoffGameFlag == "Y"; }

// A count raised by `by`, or taken back by a negative `by` (never below 0).
template <class T>
void Up(T& v, long long by = 1) {
  AddToCount(v, by);
}

// Applies `change` to the fielding line of the fielding side's player at
// `position`: his Replay and current-game lines, or his playoff line.
template <class Change>
void CreditFieldingLine(Program& p, int position, Change change) {
  GameState& g = *p.game;
  if (!ValidPosition(position)) return;
  int who = FielderIndexAt(p, position);
  if (Playoff(g)) {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, who)) change(po->PlayoffFieldingLines[At(position - 1)]);
    // A playoff game ends here even when the player has no playoff record, so its plays never
    // reach the regular lines.
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, who)) {
    for (int kind : {kReplayKind, kGameKind}) change(r->FieldingByPosition[At(FieldingIndex(kind, position))]);
  }
}

// Raises just the field named. A home run does not raise BaseHits as well, so a caller that wants
// both credits BaseHit and HomeRun separately; the same goes for doubles and triples.
void UpField(StatLine& line, PlayStat stat, int by) {
  switch (stat) {
    case PlayStat::BaseHit: Up(line.BaseHits, by); break;
    case PlayStat::BaseOnBalls: Up(line.BasesOnBalls, by); break;
    case PlayStat::Strikeout: Up(line.Strikeouts, by); break;
    case PlayStat::HitByPitch: Up(line.HitByPitch, by); break;
    case PlayStat::Double: Up(line.Doubles, by); break;
    case PlayStat::Triple: Up(line.Triples, by); break;
    case PlayStat::HomeRun: Up(line.HomeRuns, by); break;
  }
}

// A per-game counter raised or taken back (never below 0).
void UpCounter(int& counter, int by) { counter = by < 0 && counter + by < 0 ? 0 : counter + by; }

// The per-opponent arrays of the batter and the pitcher that keep the statistic.
VsTeamBytes* BatterVsArray(PlayerVsTeamRecord& v, PlayStat stat) {
  switch (stat) {
    case PlayStat::BaseHit: return &v.VsTeamHits;
    case PlayStat::BaseOnBalls: return &v.VsTeamWalks;
    case PlayStat::Strikeout: return &v.VsTeamStrikeouts;
    case PlayStat::HitByPitch: return &v.VsTeamHitByPitch;
    case PlayStat::Double: return &v.VsTeamDoubles;
    case PlayStat::Triple: return &v.VsTeamTriples;
    case PlayStat::HomeRun: return &v.VsTeamHomeRuns;
  }
  return nullptr;
}

VsTeamBytes* PitcherVsArray(PlayerVsTeamRecord& v, PlayStat stat) {
  switch (stat) {
    case PlayStat::BaseHit: return &v.VsTeamHitsAllowed;
    case PlayStat::BaseOnBalls: return &v.VsTeamWalksAllowed;
    case PlayStat::Strikeout: return &v.VsTeamStrikeoutsPitched;
    case PlayStat::HitByPitch: return &v.VsTeamHitBatters;
    case PlayStat::Double: return &v.VsTeamDoublesAllowed;
    case PlayStat::Triple: return &v.VsTeamTriplesAllowed;
    case PlayStat::HomeRun: return &v.VsTeamHomeRunsAllowed;
  }
  return nullptr;
}

// The per-game pinch and clutch counters of the statistic.
BySideRoster<int>* PinchCounter(SituationalCounters& sc, PlayStat stat) {
  switch (stat) {
    case PlayStat::BaseHit: return &sc.GamePinchHits;
    case PlayStat::BaseOnBalls: return &sc.GamePinchWalks;
    case PlayStat::Strikeout: return &sc.GamePinchStrikeouts;
    case PlayStat::HitByPitch: return &sc.GamePinchHitByPitch;
    case PlayStat::Double: return &sc.GamePinchDoubles;
    case PlayStat::Triple: return &sc.GamePinchTriples;
    case PlayStat::HomeRun: return &sc.GamePinchHomeRuns;
  }
  return nullptr;
}

BySideRoster<int>* ClutchCounter(SituationalCounters& sc, PlayStat stat) {
  switch (stat) {
    case PlayStat::BaseHit: return &sc.GameClutchHits;
    case PlayStat::BaseOnBalls: return &sc.GameClutchWalks;
    case PlayStat::Strikeout: return &sc.GameClutchStrikeouts;
    case PlayStat::HitByPitch: return &sc.GameClutchHitByPitch;
    case PlayStat::Double: return &sc.GameClutchDoubles;
    case PlayStat::Triple: return &sc.GameClutchTriples;
    case PlayStat::HomeRun: return &sc.GameClutchHomeRuns;
  }
  return nullptr;
}

// What a pitcher allowed in the clutch, by the hit's kind (nothing else is kept).
BySideRoster<int>* ClutchPitchingCounter(SituationalCounters& sc, PlayStat stat) {
  switch (stat) {
    case PlayStat::BaseHit: return &sc.GameClutchPitchingHits;
    case PlayStat::Double: return &sc.GameClutchPitchingDoubles;
    case PlayStat::Triple: return &sc.GameClutchPitchingTriples;
    case PlayStat::HomeRun: return &sc.GameClutchPitchingHomeRuns;
    case PlayStat::BaseOnBalls:
    case PlayStat::Strikeout:
    case PlayStat::HitByPitch: break;
  }
  return nullptr;
}

}  // namespace

void AddGameNote(Program& p, int side, int rosterIndex, const std::string& text) {
  GameState& g = *p.game;
  // Once the table is full, later notes are dropped and the earlier ones stay.
  if (g.GameNoteCount >= kMaxGameNotes) return;
  // Raised before use, so the notes fill places 1 to GameNoteCount and place 0 is not written
  // here.
  ++g.GameNoteCount;
  GameNote& note = g.GameNotes[At(g.GameNoteCount)];
  note = GameNote{};
  note.GameNoteInning = g.Inning;
  note.GameNotePlayer = rosterIndex;
  note.GameNoteSide = side;
  note.GameNoteText = text;
}

// ---- Fielding credits.

int FielderIndexAt(Program& p, int position) {
  const GameState& g = *p.game;
  if (position < 1 || position > 10) return 0;
  // The clamp keeps a fielding side outside the range from reading past the table. A result of 0
  // means nobody holds the position.
  return g.PlayerAtPosition[At(std::clamp(g.FieldingSide, 0, kSides))][At(position)];
}

void CreditPitcherOuts(Program& p, int outs) {
  GameState& g = *p.game;
  if (Playoff(g)) {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex)) Up(po->PlayoffPitchingTotals.OutsPitched, outs);
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) {
    // PitchingTotals holds one entry for each kind, counted from 0, hence `kind - 1`. The outs go
    // to the pitcher now on the mound, so a change of pitcher must wait until they are credited.
    for (int kind : {kReplayKind, kGameKind}) Up(r->PitchingTotals[At(kind - 1)].OutsPitched, outs);
  }
}

void CreditPutout(Program& p, int position) {
  CreditFieldingLine(p, position, [](FieldingLine& f) { Up(f.Putouts); });
}
void CreditAssist(Program& p, int position) {
  CreditFieldingLine(p, position, [](FieldingLine& f) { Up(f.Assists); });
}
void CreditDoublePlay(Program& p, int position) {
  CreditFieldingLine(p, position, [](FieldingLine& f) { Up(f.DoublePlaysTurned); });
}
void CreditTriplePlay(Program& p, int position) {
  CreditFieldingLine(p, position, [](FieldingLine& f) { Up(f.TriplePlaysTurned); });
}
void CreditGreatPlay(Program& p, int position) {
  CreditFieldingLine(p, position, [](FieldingLine& f) { Up(f.GreatPlays); });
}
void CreditPoorPlay(Program& p, int position) {
  GameState& g = *p.game;
  // Poor plays are not kept in the playoffs, unlike great plays, which go through
  // CreditFieldingLine.
  if (Playoff(g) || !ValidPosition(position)) return;
  if (PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, FielderIndexAt(p, position))) {
    // One array holds two runs of nine positions, and both are raised: position 6 counts at index
    // 5 and again at index 14.
    Up(x->PoorPlays[At(position - 1)]);
    Up(x->PoorPlays[At(9 + position - 1)]);
  }
}
void CreditFieldingError(Program& p, int position) {
  CreditFieldingLine(p, position, [](FieldingLine& f) { Up(f.FieldingErrors); });
}
void TakeBackPutout(Program& p, int position) {
  CreditFieldingLine(p, position, [](FieldingLine& f) { Up(f.Putouts, -1); });
}

void TakeBackAssist(Program& p, int position) {
  CreditFieldingLine(p, position, [](FieldingLine& f) { Up(f.Assists, -1); });
}

// Books one out in full. From position 6 to 3, the pitcher gets an out, 3 a putout and 6 an
// assist; when a fielder makes the out alone (3 to 3) there is no assist.
void CreditThrowOut(Program& p, int thrower, int receiver) {
  CreditPitcherOuts(p, 1);
  CreditPutout(p, receiver);
  if (thrower != receiver) CreditAssist(p, thrower);
}

void ChargeFieldingErrorTo(Program& p, int position, int rosterIndex) {
  GameState& g = *p.game;
  int F = std::clamp(g.FieldingSide, 0, kSides);
  g.ErrorsBySide[At(F)] += 1;
  g.InningErrors[At(F)][At(InningRow(g.Inning))] += 1;
  // The marker takes the roster index the caller gives, while the error below is counted for
  // whoever stands at `position` now.
  g.play.MarkerFielderSlot = rosterIndex;
  CreditFieldingError(p, position);
  std::string digit = std::to_string(position);
  // The text gathers every error of the play while the notation keeps only the latest: errors at 6
  // and then 4 leave "64" and "E4".
  g.play.ErrorPositionsText += digit;
  g.ErrorNotation = "E" + digit;
}

// Undoes ChargeFieldingErrorTo and must follow it in the same inning with the same side in the
// field, since these choose the totals to lower. The side and inning totals have no floor at 0
// here.
void TakeBackFieldingError(Program& p, int position) {
  GameState& g = *p.game;
  int F = std::clamp(g.FieldingSide, 0, kSides);
  g.ErrorsBySide[At(F)] -= 1;
  g.InningErrors[At(F)][At(InningRow(g.Inning))] -= 1;
  CreditFieldingLine(p, position, [](FieldingLine& f) { Up(f.FieldingErrors, -1); });
  std::string& positions = g.play.ErrorPositionsText;
  // The search runs from the end so that the latest error at the position goes: taking back 6 from
  // "646" leaves "64". Erasing one character is enough because positions 1..9 have one digit.
  std::size_t at = positions.rfind(std::to_string(position));
  if (at != std::string::npos) positions.erase(at, 1);
  g.ErrorNotation.clear();
}

// ---- One statistic.

void CreditSplitLines(Program& p, PlayStat stat, int by) {
  GameState& g = *p.game;
  int B = g.BattingSide, F = g.FieldingSide;
  // The splits are numbered from 1 and used as `bs - 1` below; the clamp makes an unset 0 count as
  // split 1.
  int bs = std::clamp(g.BatterSplit, 1, 2), ps = std::clamp(g.PitcherSplit, 1, 2);
  if (Playoff(g)) {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, B, g.BatterIndex)) UpField(po->PlayoffBattingLines[At(bs - 1)], stat, by);
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, F, g.PitcherIndex)) UpField(po->PlayoffPitchingLines[At(ps - 1)], stat, by);
    return;
  }
  PlayerRecord* batter = GamePlayer(p, B, g.BatterIndex);
  PlayerRecord* pitcher = GamePlayer(p, F, g.PitcherIndex);
  for (int kind : {kReplayKind, kGameKind}) {
    // Batter and pitcher are tested apart, so a missing record on one side does not cost the other
    // his credit.
    if (batter != nullptr) UpField(BlockLine(batter->SplitBattingLines, bs, kind), stat, by);
    if (pitcher != nullptr) UpField(BlockLine(pitcher->SplitPitchingLines, ps, kind), stat, by);
  }
}

void CreditVenueLines(Program& p, PlayStat stat, int by) {
  GameState& g = *p.game;
  if (Playoff(g)) return;
  int B = g.BattingSide, F = g.FieldingSide, b = g.BatterIndex, k = g.PitcherIndex;
  PlayerRecord* batter = GamePlayer(p, B, b);
  PlayerRecord* pitcher = GamePlayer(p, F, k);
  // Side 2 is the home team, so at most one of the two home lines moves: the batter's in the
  // bottom half, the pitcher's in the top half.
  if (B == 2 && batter != nullptr) UpField(batter->HomeBattingLine, stat, by);
  if (F == 2 && pitcher != nullptr) UpField(pitcher->HomePitchingLine, stat, by);
  std::size_t dayNight = At(std::clamp(g.GameDayNightNumber, 1, 2) - 1);
  if (PlayerExtraRecord* x = GamePlayerExtra(p, B, b)) UpField(x->DayNightBattingLines[dayNight], stat, by);
  if (PlayerExtraRecord* x = GamePlayerExtra(p, F, k)) UpField(x->DayNightPitchingLines[dayNight], stat, by);
  // Each player's arrays are indexed by the team he faces, so the batter's slot comes from the
  // fielding side and the pitcher's from the batting side. A negative slot means there is no place
  // for that team, and the count is skipped.
  int batterOpponent = VsTeamSlot(SlotTeamNumberOf(p, F));
  int pitcherOpponent = VsTeamSlot(SlotTeamNumberOf(p, B));
  PlayerVsTeamRecord* bv = GamePlayerVsTeam(p, B, b);
  if (bv != nullptr && batterOpponent >= 0) Up((*BatterVsArray(*bv, stat))[At(batterOpponent)], by);
  PlayerVsTeamRecord* pv = GamePlayerVsTeam(p, F, k);
  if (pv != nullptr && pitcherOpponent >= 0) Up((*PitcherVsArray(*pv, stat))[At(pitcherOpponent)], by);
}

void CreditSituationLines(Program& p, PlayStat stat, int by) {
  GameState& g = *p.game;
  if (Playoff(g)) return;
  int B = g.BattingSide, F = g.FieldingSide, b = g.BatterIndex;
  PlayerRecord* batter = GamePlayer(p, B, b);
  PlayerRecord* pitcher = GamePlayer(p, F, g.PitcherIndex);
  // Without a batter's record nothing more is counted, the pitcher's clutch line included.
  if (batter == nullptr) return;
  SituationalCounters& sc = g.Situational;
  std::size_t side = At(B), who = At(b);
  if (g.PinchHitterBatting == 1) {
    UpField(batter->PinchBattingLine, stat, by);
    UpCounter((*PinchCounter(sc, stat))[side][who], by);
  }
  if (g.TwoOutRispFlag == 1) {
    UpField(batter->ClutchBattingLine, stat, by);
    if (BySideRoster<int>* counter = ClutchCounter(sc, stat)) UpCounter((*counter)[side][who], by);
    BySideRoster<int>* allowed = ClutchPitchingCounter(sc, stat);
    // `allowed` is null for statistics not kept against a pitcher in the clutch, so the line and
    // the per-game counter move together or not at all.
    if (allowed != nullptr && pitcher != nullptr) {
      UpField(pitcher->ClutchPitchingLine, stat, by);
      UpCounter((*allowed)[At(F)][At(g.PitcherIndex)], by);
    }
  }
  CreditScoringPositionCounts(p, stat, true, by);
}

void CreditScoringPositionCounts(Program& p, PlayStat stat, bool monthly, int by) {
  GameState& g = *p.game;
  // Hits and home runs are the only statistics kept by base situation; the choices on `hit` below
  // rely on it, as they treat anything but a hit as a home run.
  if (stat != PlayStat::BaseHit && stat != PlayStat::HomeRun) return;
  PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (batter == nullptr) return;
  SituationalCounters& sc = g.Situational;
  std::size_t side = At(g.BattingSide), who = At(g.BatterIndex);
  bool hit = stat == PlayStat::BaseHit;
  // The three situations are tested one by one and not as alternatives, so a single hit can count
  // under all of them. TwoOutRispStatFlag is a different flag from the TwoOutRispFlag that governs
  // the clutch lines.
  if (g.RispFlag == 1) {
    UpCounter((hit ? sc.GameRispHits : sc.GameRispHomeRuns)[side][who], by);
    Up(hit ? batter->RispHits : batter->RispHomeRuns, by);
  }
  if (g.TwoOutRispStatFlag == 1) {
    UpCounter((hit ? sc.GameTwoOutRispHits : sc.GameTwoOutRispHomeRuns)[side][who], by);
    Up(hit ? batter->TwoOutRispHits : batter->TwoOutRispHomeRuns, by);
  }
  if (g.BasesLoadedFlag == 1) {
    UpCounter((hit ? sc.GameLoadedHits : sc.GameLoadedHomeRuns)[side][who], by);
    Up(hit ? batter->LoadedHits : batter->LoadedHomeRuns, by);
  }
  // With `monthly` false the situation counts still move and only the month's total is left out.
  if (!monthly) return;
  std::size_t month = At(MonthIndexOf(g.ScheduleMonth) - 1);
  Up(hit ? batter->MonthlyHits[month] : batter->MonthlyHomeRuns[month], by);
}

// In a playoff game only the first of the three steps counts anything. To undo a credit, call with
// the negative amount while the batter, pitcher, splits and situation flags are still those of the
// credit.
void CreditPlayStat(Program& p, PlayStat stat, int by) {
  CreditSplitLines(p, stat, by);
  CreditVenueLines(p, stat, by);
  CreditSituationLines(p, stat, by);
}

// ---- The award of first base.

ForcedRunners ForcedRunnersOf(Program& p) {
  const RunnerSlots& r = p.game->Runners;
  ForcedRunners f;
  if (r.RunnerOnBase(1) <= 0) return f;
  f.fromFirst = r.RunnerOnBase(1);
  if (r.RunnerOnBase(2) <= 0) return f;
  f.fromSecond = r.RunnerOnBase(2);
  if (r.RunnerOnBase(3) > 0) f.fromThird = r.RunnerOnBase(3);
  return f;
}

void ForceRunnersOnAward(Program& p) {
  // Taken before anyone moves, because each advance changes the runner slots this is read from.
  ForcedRunners f = ForcedRunnersOf(p);
  // The lead runner goes first so that the base ahead is clear for the next. With the bases
  // loaded, third moves to slot 4 and scores, then second and first move up, which leaves first
  // open for the batter.
  if (f.fromThird > 0) {
    AdvanceRunnerOneBase(p, 3);
    ScoreRunner(p, 4);
  }
  if (f.fromSecond > 0) AdvanceRunnerOneBase(p, 2);
  if (f.fromFirst > 0) AdvanceRunnerOneBase(p, 1);
}

// Lowers the count for runners an award of first does not force: second and third with first
// empty, second alone, or third when first is occupied and second is not. Third base alone changes
// nothing. The case is chosen by BasesOccupied, not by the runner slots, so the two must agree.
void LowerAwardMisplayBases(Program& p) {
  GameState& g = *p.game;
  auto lower = [&](int base) {
    int& bases = g.Runners.slot[At(base)].RunnerMisplayBases;
    bases = std::max(bases - 1, 0);
  };
  const Bases occupied = g.BasesOccupied;
  if (occupied == Bases{2, 3}) {
    lower(2);
    lower(3);
  } else if (occupied == Bases{2}) {
    lower(2);
  } else if (occupied == Bases{1, 3}) {
    lower(3);
  }
}

void PutBatterOnFirst(Program& p, bool earned) {
  GameState& g = *p.game;
  RunnerValues& first = g.Runners.slot[1];
  // Clears what the last runner in this slot left, such as his misplay bases. That runner must
  // have been moved already or he is lost.
  first = RunnerValues{};
  first.RunnerOnBase = g.BatterIndex;
  // The pitcher of record is stored as a byte, hence the clamp. An unearned award still names him
  // there but leaves the earned-run pitcher at 0.
  first.RunnerPitcherOfRecord = ClampToByte(g.PitcherIndex);
  first.RunnerEarnedPitcher = earned ? g.PitcherIndex : 0;
}

// ---- Ejections.

void RemoveEjectedPlayer(Program& p, int side, int rosterIndex) {
  GameState& g = *p.game;
  if (side < 1 || side > kSides || rosterIndex < 1 || rosterIndex > kRosterSize) return;
  g.EjectedFlag[At(side)][At(rosterIndex)] = 1;
  g.OutOfGameFlag[At(side)][At(rosterIndex)] = 1;
  // The position and the batting place are both emptied. Clearing the position alone would not
  // last: the next play's reset fills the fielders from the batting order and would put him back.
  // The zeros remain until a substitute is entered.
  for (int pos = 1; pos <= 10; ++pos) {
    if (g.PlayerAtPosition[At(side)][At(pos)] == rosterIndex) g.PlayerAtPosition[At(side)][At(pos)] = 0;
  }
  for (int place = 1; place <= 10; ++place) {
    if (g.BattingOrder[At(side)][At(place)] != rosterIndex) continue;
    g.BattingOrder[At(side)][At(place)] = 0;
    g.BattingOrderPosition[At(side)][At(place)] = 0;
  }
}

void NoteEjectionInSummary(Program& p, const std::string& name) {
  GameState& g = *p.game;
  g.EjectionNoteText += " " + name;
  g.ScoringSummaryText += ", " + name + " ejected";
  // The log entry gets the whole summary so far, cut to 120 characters; ScoringSummaryText itself
  // stays uncut.
  CurrentPlayLogEntry(g).LogText = g.ScoringSummaryText.substr(0, 120);
}

bool MaybeSuspendEjectedPlayer(Program& p, int side, int rosterIndex, int days) {
  GameState& g = *p.game;
  // Drawn before the other conditions are looked at, so one random number is used whether or not
  // suspensions are allowed. The chance is one in three.
  bool draw = RandomInt(p, 3) == 1;
  PlayerRecord* r = GamePlayer(p, side, rosterIndex);
  if (!draw || g.driver.options.SuspensionsRule != 1 || g.ScheduleDay >= 21 || r == nullptr || r->Durability >= 10) return false;
  // The absence ends 2 to `days` + 1 days from now, and the month is never carried over. `days`
  // must therefore be small: from the 20th, the latest day that passes the test above, 7 reaches
  // the 28th at most.
  int day = g.ScheduleDay + RandomInt(p, days) + 1;
  const auto& months = p.settings->tables.MonthNames;
  // A month number outside the table gives an empty name, and the texts below then show the day
  // alone.
  std::string month = g.ScheduleMonth >= 1 && At(g.ScheduleMonth) < months.size() ? Trim(months[At(g.ScheduleMonth)]) : "";
  AppendTextLine(p, "he'll be suspended until " + month + NumberText(day) + "!");
  g.EjectionNoteText += "(suspended-" + month + NumberText(day) + ") ";
  r->InjuredUntilMonth = ClampToByte(g.ScheduleMonth);
  r->InjuredUntilDay = ClampToByte(day);
  // The absence is marked as a suspension, not an injury; the injury kind stays.
  const PlayerExtraRecord* x = GamePlayerExtra(p, side, rosterIndex);
  SetCurrentInjuryType(p, side, rosterIndex, x != nullptr ? x->InjuryType : 0, 1);
  return true;
}

bool EjectionsAllowed(Program& p) { return p.game->driver.options.LeagueRuleOptions[rule_option::kEjections] == 1; }

}  // namespace bb
