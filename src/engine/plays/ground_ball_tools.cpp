#include "engine/plays/ground_ball_tools.h"

#include <algorithm>

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/picker/matchup_splits.h"
#include "engine/stats/random_draws.h"
#include "platform/bytes.h"
#include "platform/numbers.h"
#include "program/catalog_state.h"
#include "store/records/player_record.h"
#include "store/records/player_satellites.h"
#include "program/working_set.h"

namespace bb {
namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool ValidPosition(int position) { return position >= 1 && position <= 9; }
bool ValidRoster(int index) { return index >= 1 && index <= kRosterSize; }

template <class T>
void Up(T& v, long long by = 1) {
  AddSaturating(v, by);
}

// Applies `change` to the fielding line of the player at `position`: his Replay and
// current-game lines, or his playoff line in a playoff game.
template <class Change>
void CreditFieldingLine(Program& p, int position, Change change) {
  GameState& g = GameOf(p);
  if (!ValidPosition(position)) return;
  int who = FielderIndexAt(p, position);
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, who)) {
      change(po->PlayoffFieldingLines[At(position - 1)]);
    }
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, who)) {
    for (int kind : {kReplayKind, kGameKind}) change(r->FieldingByPosition[At(FieldingIndex(kind, position))]);
  }
}

}  // namespace

GameState& GameOf(Program& p) { return *p.game; }
GrounderPlayFlags& GrounderOf(Program& p) { return p.game->play.grounder; }

int Draw(Program& p, int n) { return RandomInt(p, n); }

std::string RightTrimmed(const std::string& s) { return TrimRight(s); }

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Phrase(Program& p, int entry, const std::string& builtIn) {
  int variant = RollPhraseVariant(p);
  const auto& table = p.catalog->PlayByPlayPhrase;
  if (variant >= 1 && variant < static_cast<int>(table.size()) && entry >= 1 &&
      entry < static_cast<int>(table[At(variant)].size())) {
    std::string text = TrimRight(table[At(variant)][At(entry)]);
    if (!Trim(text).empty()) return text;
  }
  return builtIn;
}

// ---- Lines.

void NewLine(Program& p, const std::string& text) {
  GameState& g = GameOf(p);
  if (g.PlayLineCount >= kMaxPlayLines) return;
  g.PlayLineCount = std::max(g.PlayLineCount, 0) + 1;
  g.PlayLines[At(g.PlayLineCount)] = text.substr(0, kPlayLineWidth);
}

void SetLine(Program& p, const std::string& text) {
  GameState& g = GameOf(p);
  int n = std::clamp(g.PlayLineCount, 0, kMaxPlayLines);
  g.PlayLines[At(n)] = text.substr(0, kPlayLineWidth);
}

void TakeBackLine(Program& p) {
  GameState& g = GameOf(p);
  if (g.PlayLineCount > 0) g.PlayLineCount -= 1;
}

const std::string& CurrentLine(Program& p) {
  GameState& g = GameOf(p);
  return g.PlayLines[At(std::clamp(g.PlayLineCount, 0, kMaxPlayLines))];
}

int LineCount(Program& p) { return GameOf(p).PlayLineCount; }

PlayLinePresentation& LineData(Program& p, int n) {
  return GameOf(p).LinePresentation[At(std::clamp(n, 0, kMaxPlayLines))];
}

PlayLinePresentation& CurrentLineData(Program& p) { return LineData(p, GameOf(p).PlayLineCount); }

void RecordThrowLine(Program& p) {
  GameState& g = GameOf(p);
  g.play.ThrowLineCount += 1;
  int n = g.play.ThrowLineCount;
  if (n >= 1 && n < static_cast<int>(g.play.ThrowLineNumbers.size())) g.play.ThrowLineNumbers[At(n)] = g.PlayLineCount;
}

// ---- Field positions (twips of the game screen's field picture).

int BaseScreenLeft(int base) {
  static const int kLeft[] = {0, 6300, 4800, 3300, 4800};
  return base >= 1 && base <= 4 ? kLeft[base] : 0;
}

int BaseScreenTop(int base) {
  static const int kTop[] = {0, 4500, 3000, 4500, 6000};
  return base >= 1 && base <= 4 ? kTop[base] : 0;
}

void PlaceFielderAtBase(Program& p, int line, int position, int base) {
  PlayLinePresentation& d = LineData(p, line);
  d.LineFielder = position;
  d.LineFielderLeft = BaseScreenLeft(base) - 100;
  d.LineFielderTop = BaseScreenTop(base);
}

void PlaceRunnerAtBase(Program& p, int base) {
  PlayLinePresentation& d = CurrentLineData(p);
  d.LineRunnerLeft = BaseScreenLeft(base);
  d.LineRunnerTop = BaseScreenTop(base);
}

void PlaceBallAtBase(Program& p, int base) {
  PlayLinePresentation& d = CurrentLineData(p);
  d.LineBallTargetLeft = BaseScreenLeft(base);
  d.LineBallTargetTop = BaseScreenTop(base);
}

// ---- The batter's cell.

std::string& BatterCell(Program& p) {
  GameState& g = GameOf(p);
  int B = g.BattingSide;
  return g.ScoresheetNotation.At(g.BattingOrderCycle[At(std::clamp(B, 0, kSides))], B, g.BatterIndex);
}

void AppendCell(Program& p, const std::string& text) {
  std::string& cell = BatterCell(p);
  cell = TrimRight(cell) + text;
}

void AppendCellUntrimmed(Program& p, const std::string& text) { BatterCell(p) += text; }

// ---- Players.

int FielderIndexAt(Program& p, int position) {
  GameState& g = GameOf(p);
  if (position < 1 || position > 10) return 0;
  return g.PlayerAtPosition[At(std::clamp(g.FieldingSide, 0, kSides))][At(position)];
}

PlayerRecord* FielderAt(Program& p, int position) {
  return GamePlayer(p, GameOf(p).FieldingSide, FielderIndexAt(p, position));
}

std::string FielderLastName(Program& p, int position) {
  const PlayerRecord* r = FielderAt(p, position);
  return r != nullptr ? Trim(r->LastName) : std::string();
}

std::string FielderFirstName(Program& p, int position) {
  const PlayerRecord* r = FielderAt(p, position);
  return r != nullptr ? Trim(r->FirstName) : std::string();
}

int RangeOf(Program& p, int side, int rosterIndex, int position) {
  if (side < 1 || side > kSlotCount || !ValidRoster(rosterIndex) || !ValidPosition(position)) return 0;
  return p.working->PositionRange[At(side)][At(rosterIndex)][At(position)];
}

int FielderRangeAt(Program& p, int position) {
  return RangeOf(p, GameOf(p).FieldingSide, FielderIndexAt(p, position), position);
}

double FieldingPctOf(Program& p, int side, int rosterIndex, int position) {
  if (side < 1 || side > kSlotCount || !ValidRoster(rosterIndex) || !ValidPosition(position)) return 0;
  return p.working->FieldingPct[At(side)][At(rosterIndex)][At(position)];
}

int BatterSpeed(Program& p) {
  GameState& g = GameOf(p);
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  return r != nullptr ? r->BaseRunningRating : 0;
}

int RunnerSpeed(Program& p, int base) {
  GameState& g = GameOf(p);
  if (base < 0 || base > 4) return 0;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.Runners.slot[At(base)].RunnerOnBase);
  return r != nullptr ? r->BaseRunningRating : 0;
}

std::string RunnerLastName(Program& p, int base) {
  GameState& g = GameOf(p);
  if (base < 0 || base > 4) return "";
  return BattingPlayerLastName(p, g.Runners.slot[At(base)].RunnerOnBase);
}

std::string BattingPlayerLastName(Program& p, int rosterIndex) {
  const PlayerRecord* r = GamePlayer(p, GameOf(p).BattingSide, rosterIndex);
  return r != nullptr ? Trim(r->LastName) : std::string();
}

std::string FielderWordOf(int position) {
  static const char* const kWords[] = {"",      "the pitcher", "the catcher", "first",        "second",
                                       "third", "short",       "left field",  "center field", "right field"};
  return ValidPosition(position) ? kWords[position] : "";
}

// ---- Credits.

void CreditPitcherOuts(Program& p, int outs) {
  GameState& g = GameOf(p);
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex)) {
      Up(po->PlayoffPitchingTotals.OutsPitched, outs);
    }
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) {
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
void CreditFieldingError(Program& p, int position) {
  CreditFieldingLine(p, position, [](FieldingLine& f) { Up(f.FieldingErrors); });
}

void CreditThrowOut(Program& p, int thrower, int receiver) {
  CreditPitcherOuts(p, 1);
  CreditPutout(p, receiver);
  if (thrower != receiver) CreditAssist(p, thrower);
}

void CreditRangePlay(Program& p, int position) {
  GameState& g = GameOf(p);
  if (g.PlayoffGameFlag == "Y" || !ValidPosition(position)) return;
  if (PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, FielderIndexAt(p, position))) {
    Up(x->FieldingPlays[At(position - 1)]);
    Up(x->FieldingPlays[At(9 + position - 1)]);
  }
}

void CreditCatcherGroundPlay(Program& p) {
  GameState& g = GameOf(p);
  if (g.PlayoffGameFlag == "Y") return;
  if (PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, FielderIndexAt(p, 2))) {
    Up(x->CatcherPlays[0]);
    Up(x->CatcherPlays[1]);
  }
}

void CreditGrounderBaseHit(Program& p) {
  GameState& g = GameOf(p);
  int B = g.BattingSide, F = g.FieldingSide, b = g.BatterIndex;
  AppendCellUntrimmed(p, "S ");
  g.HitsBySide[At(B)] += 1;
  g.InningHits[At(B)][At(InningRow(g.Inning))] += 1;
  MatchupSplits splits = SplitsOfMatchup(p);
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, B, b)) Up(po->PlayoffBattingLines[At(splits.BatterSplit - 1)].BaseHits);
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, F, g.PitcherIndex)) {
      Up(po->PlayoffPitchingLines[At(splits.PitcherSplit - 1)].BaseHits);
    }
    return;
  }
  PlayerRecord* batter = GamePlayer(p, B, b);
  PlayerRecord* pitcher = GamePlayer(p, F, g.PitcherIndex);
  if (batter == nullptr || pitcher == nullptr) return;
  for (int kind : {kReplayKind, kGameKind}) {
    Up(BlockLine(batter->SplitBattingLines, splits.BatterSplit, kind).BaseHits);
    Up(BlockLine(pitcher->SplitPitchingLines, splits.PitcherSplit, kind).BaseHits);
  }
  SituationalCounters& sc = g.Situational;
  if (g.PinchHitterBatting == 1) {
    Up(batter->PinchBattingLine.BaseHits);
    sc.GamePinchHits[At(B)][At(b)] += 1;
  }
  if (g.TwoOutRispFlag == 1) {
    Up(batter->ClutchBattingLine.BaseHits);
    Up(pitcher->ClutchPitchingLine.BaseHits);
  }
  if (g.RispFlag == 1) {
    sc.GameRispHits[At(B)][At(b)] += 1;
    Up(batter->RispHits);
  }
  if (g.TwoOutRispStatFlag == 1) {
    sc.GameTwoOutRispHits[At(B)][At(b)] += 1;
    Up(batter->TwoOutRispHits);
  }
  if (g.BasesLoadedFlag == 1) {
    sc.GameLoadedHits[At(B)][At(b)] += 1;
    Up(batter->LoadedHits);
  }
  if (B == 2) Up(batter->HomeBattingLine.BaseHits);
  if (F == 2) Up(pitcher->HomePitchingLine.BaseHits);
  std::size_t dayNight = At(std::clamp(g.GameDayNightNumber, 1, 2) - 1);
  if (PlayerExtraRecord* x = GamePlayerExtra(p, B, b)) Up(x->DayNightBattingLines[dayNight].BaseHits);
  if (PlayerExtraRecord* x = GamePlayerExtra(p, F, g.PitcherIndex)) Up(x->DayNightPitchingLines[dayNight].BaseHits);
  int batterOpponent = VsTeamSlot(SlotTeamNumberOf(p, F));
  int pitcherOpponent = VsTeamSlot(SlotTeamNumberOf(p, B));
  PlayerVsTeamRecord* bv = GamePlayerVsTeam(p, B, b);
  if (bv != nullptr && batterOpponent >= 0) Up(bv->VsTeamHits[At(batterOpponent)]);
  PlayerVsTeamRecord* pv = GamePlayerVsTeam(p, F, g.PitcherIndex);
  if (pv != nullptr && pitcherOpponent >= 0) Up(pv->VsTeamHitsAllowed[At(pitcherOpponent)]);
  Up(batter->MonthlyHits[At(MonthIndexOf(g.ScheduleMonth) - 1)]);
}

void PutBatterOnFirst(Program& p, bool earned) {
  GameState& g = GameOf(p);
  RunnerValues& first = g.Runners.slot[1];
  first = RunnerValues{};
  first.RunnerOnBase = g.BatterIndex;
  first.RunnerPitcherOfRecord = ClampToByte(g.PitcherIndex);
  first.RunnerEarnedPitcher = earned ? g.PitcherIndex : 0;
}

// ---- Shared values.

Flag& SqueezeOnFlag(Program& p) { return p.game->driver.SqueezeOn; }
Flag& HitAndRunFlag(Program& p) { return p.game->driver.HitAndRunOn; }
Flag& RunAndHitFlag(Program& p) { return p.game->driver.RunAndHitOn; }
bool RunnersMovingOnPitch(Program& p) { return HitAndRunFlag(p) == "Y" || RunAndHitFlag(p) == "Y"; }
std::string& BatterResultTextOf(Program& p) { return p.game->picker.BatterResultText; }
const std::string& BatterSummaryText(Program& p) {
  std::string& text = BatterResultTextOf(p);
  if (text.size() < 2) text = GameOf(p).BatterName;
  return text;
}
int& BallTravelDrawOf(Program& p) { return p.game->picker.BallTravelDraw; }
std::string& ThirdRunnerGoesOf(Program& p) { return p.game->picker.ThirdRunnerGoes; }
int& PlayedRunnerBaseOf(Program& p) { return p.game->driver.PlayedRunnerBase; }

}  // namespace bb
