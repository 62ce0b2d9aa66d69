// A call overturned on review: the play is rewritten as if the umpire had called
// it the other way. The state before the play (the review snapshot) gives back what
// a whole play changed; the steal and bang-bang calls are turned round count by
// count. Every count taken back stops at 0.
#include <algorithm>
#include <cctype>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/baserunning/baserunning_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "manager/replay_review.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

bool Playoff(const GameState& g) { return g.PlayoffGameFlag == "Y"; }
// A text shorter than the prefix simply compares unequal, since substr from 0 shortens itself to
// what is there.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
void Lower(int& v) { v = std::max(v - 1, 0); }

std::string LowerCase(std::string s) {
  // The cast to unsigned char comes first because tolower is undefined for a negative char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void Say(Program& p, const std::string& line) {
  AppendTextLine(p, line);
  ShowPlayByPlayLine(p);
}

void AddToSummary(Program& p, const std::string& words) { p.game->ScoringSummaryText += words; }

// The batter's cell rebuilt from its text before the play, with `mark` after it.
void RewriteBatterCell(Program& p, const std::string& mark) {
  // A cell of fewer than two characters gets two spaces, so the mark never starts before the third
  // column: an empty cell with "Rv* S " becomes "  Rv* S ".
  std::string cell = TrimRight(p.game->Review.ScoresheetCell);
  if (cell.size() < 2) cell += "  ";
  BatterCell(p) = cell + mark;
}

// Takes off the newest note only, so it has to run before another note is added to the same list;
// an empty list stays as it is.
void DropLastNote(std::vector<std::string>& notes) {
  if (!notes.empty()) notes.pop_back();
}

// ---- The steal of second.

// The runner from first was safe at second after all (`nowSafe`: the caught stealing
// becomes a stolen base and he stands on second with the pitchers he had on first),
// or out after all (the stolen base becomes a caught stealing and he leaves second).
void StealTurned(Program& p, bool nowSafe) {
  GameState& g = *p.game;
  // The runner is taken from the bases as they stood when the play began, because after a caught
  // stealing no base holds him any more.
  int runner = g.RunnerAtPlayStart[1];
  // One sign drives every credit below. For a runner now safe it is -1: the caught stealing and
  // the pitcher's out come off, while the stolen base, credited with -by, goes up by 1.
  int by = nowSafe ? -1 : 1;  // the caught stealing's counts
  if (nowSafe) {
    const RunnerValues& before = g.Review.Runners.slot[1];
    Lower(g.Outs);
    // The error-adjusted outs move only for a runner with an earned pitcher above 0; the other
    // branch tests the same thing, so the two directions mirror each other.
    if (before.RunnerEarnedPitcher > 0) Lower(g.ErrorAdjustedOuts);
    RunnerValues& second = g.Runners.slot[2];
    // The slot is emptied first so that nothing left from an earlier runner survives beside the
    // three values set here.
    second = RunnerValues{};
    second.RunnerOnBase = runner;
    second.RunnerEarnedPitcher = before.RunnerEarnedPitcher;
    second.RunnerPitcherOfRecord = before.RunnerPitcherOfRecord;
  } else {
    g.Outs += 1;
    // This reads the runner's slot and so must come before the slot is cleared.
    if (g.Runners.slot[2].RunnerEarnedPitcher > 0) g.ErrorAdjustedOuts += 1;
    ClearRunnerSlot(p, 2);
  }
  SetBatterNotation(p, nowSafe ? "Rv*,SB2 " : "Rv*,CS2 ");
  CreditCaughtStealing(p, runner, 2, by);
  // The assist belongs to position 2, the catcher, and is passed over when PlayedRunnerBase is 3.
  // The putout below moves in either case, for the fielder who took the throw.
  if (g.driver.PlayedRunnerBase != 3) (nowSafe ? TakeBackAssist : CreditAssist)(p, 2);
  (nowSafe ? TakeBackPutout : CreditPutout)(p, g.play.ReceivingFielder);
  CreditPitcherOuts(p, by);
  CreditStolenBase(p, runner, 2, true, true, -by);
  AddToSummary(p, nowSafe ? ", Review: stole 2nd" : ", Review: Caught stealing 2nd");
  // The call's note goes: a runner now safe was noted caught, one now out stole.
  DropLastNote(nowSafe ? g.BoxNotes.CaughtStealingNotes[At(g.BattingSide)] : g.BoxNotes.StolenBaseNotes[At(g.BattingSide)]);
  // The last argument is true for a stolen base that became a caught stealing, so the text matches
  // the list it is then added to.
  std::string note = StealNoteText(p, runner, !nowSafe);
  if (nowSafe) AddStolenBaseNote(p, note);
  else AddCaughtStealingNote(p, note);
}

// ---- The batter's race to first.

void BatterSafeAfterAll(Program& p) {
  GameState& g = *p.game;
  bool bunt = g.BuntOn;
  AddToSummary(p, bunt ? ", Review: bunted for a single" : ", Review: singled on the infield");
  Say(p, g.BatterName + " is safe at 1st");
  Lower(g.Outs);
  Lower(g.ErrorAdjustedOuts);
  PutBatterOnFirst(p, true);
  // Putting the snapshot's counts back removes the putout, the assist and the pitcher's out
  // together, so none of them is taken back singly here. Without a snapshot those counts stay as
  // they are.
  RestoreFieldingFromSnapshot(p);
  RewriteBatterCell(p, "Rv* S ");
  std::string& cell = BatterCell(p);
  // Each addition trims the trailing blank first so the marks join up: with runners on third and
  // second, "Rv* S " becomes "Rv* S,23 " and then "Rv* S,23,12 ".
  if (g.Runners.RunnerOnBase(3) != 0) cell = TrimRight(cell) + ",23 ";
  if (g.Runners.RunnerOnBase(2) != 0) cell = TrimRight(cell) + ",12 ";
  AddHitCredit(p);
}

const char* FielderWord(int position) {
  // Outfield positions and anything else out of range give an empty word, which leaves the summary
  // ending in "to ".
  static const char* const kWords[] = {"", "the pitcher", "the catcher", "first", "second", "third", "short"};
  return position >= 1 && position <= 6 ? kWords[position] : "";
}

void BatterOutAfterAll(Program& p) {
  GameState& g = *p.game;
  int fielder = g.play.FielderPosition, receiver = g.play.ReceivingFielder;
  bool bunt = g.BuntOn;
  AddToSummary(p, std::string(bunt ? ", Review: bunted to " : ", Review: grounded to ") + FielderWord(fielder));
  Say(p, g.BatterName + " is out at 1st");
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  g.Runners.slot[1] = RunnerValues{};
  std::size_t B = At(std::clamp(g.BattingSide, 0, 2));
  // The side's and the inning's hits are lowered here because RemoveHitCredit touches the player
  // statistics alone.
  Lower(g.HitsBySide[B]);
  Lower(g.InningHits[B][At(InningRow(g.Inning))]);
  RemoveHitCredit(p);
  // The cell names the fielder and then the receiver: short to first, 6 and 3, gives "Rv* G63 ".
  RewriteBatterCell(p, "Rv* G" + std::to_string(fielder) + std::to_string(receiver) + " ");
  CreditPitcherOuts(p, 1);
  // A fielder who makes the out himself gets the putout without an assist.
  if (fielder != receiver) CreditAssist(p, fielder);
  CreditPutout(p, receiver);
}

// ---- A runner's race during an advance: the advance itself finishes with the new call.

void BasePlayTurned(Program& p, bool nowSafe) {
  GameState& g = *p.game;
  const std::string& base = g.play.ReviewBaseText;
  AddToSummary(p, (nowSafe ? ", Review: safe at " : ", Review: out at ") + base);
  // Outs and bases are left alone here; this flag is what carries the new call on to the advance.
  g.play.RunnerSafe = nowSafe ? "Y" : "N";
  Say(p, g.play.runners.RunnerName + (nowSafe ? " is safe at " : " is out at ") + base);
  SetBatterNotation(p, "Rv* ");
}

// ---- A long hit that was foul.

void FoulAfterAll(Program& p, std::string_view code) {
  GameState& g = *p.game;
  std::size_t B = At(std::clamp(g.BattingSide, 0, 2));
  // Restoring the snapshot does not touch the box notes, so the home run's note has to be dropped
  // separately.
  if (code == "FOUL-HR") DropLastNote(g.BoxNotes.HomeRunNotes[B]);
  Say(p, "foul ball");
  // The inning's hits are not in the snapshot: the hit comes off them here.
  Lower(g.InningHits[B][At(InningRow(g.Inning))]);
  // This also resets the side's hits, which is why they are not lowered here as they are for a
  // batter called out at first.
  RestorePlayFromSnapshot(p);
  RemoveAtBatForSacrifice(p);
  RemoveHitCredit(p);
  // Any foul code other than "FOUL-D" and "FOUL-T" is taken as a home run.
  PlayStat extra = code == "FOUL-D" ? PlayStat::Double : code == "FOUL-T" ? PlayStat::Triple : PlayStat::HomeRun;
  CreditPlayStat(p, extra, -1);
  // The strike is added after the restore, which would otherwise overwrite it. A foul cannot be
  // strike three here: a count of 1 goes to 2, and 2 stays 2.
  g.Strikes = std::min(g.Strikes + 1, 2);
}

// ---- The snapshot's counts put back into the records.

void PutBackFielder(Program& p, int position, const std::array<std::array<int, 4>, 2>& counts) {
  // Each row of counts holds putouts, assists, double plays and outs at the position. Row 0 is for
  // the replay statistics, or the playoff record in a playoff game; row 1 is for this game. The
  // values are assigned, not subtracted, so a second call gives the same result.
  GameState& g = *p.game;
  int F = g.FieldingSide;
  int who = g.PlayerAtPosition[At(std::clamp(F, 0, 2))][At(position)];
  std::size_t slot = At(position - 1);
  if (Playoff(g)) {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, F, who)) {
      FieldingLine& f = po->PlayoffFieldingLines[slot];
      const auto& c = counts[0];
      f.Putouts = static_cast<decltype(f.Putouts)>(c[0]);
      f.Assists = static_cast<decltype(f.Assists)>(c[1]);
      f.DoublePlaysTurned = static_cast<decltype(f.DoublePlaysTurned)>(c[2]);
      po->PlayoffOutsAtPosition[slot] = static_cast<std::remove_reference_t<decltype(po->PlayoffOutsAtPosition[slot])>>(c[3]);
    }
    return;
  }
  PlayerRecord* r = GamePlayer(p, F, who);
  PlayerExtraRecord* x = GamePlayerExtra(p, F, who);
  for (int k = 0; k < 2; ++k) {
    int kind = k == 0 ? kReplayKind : kGameKind;
    const auto& c = counts[At(k)];
    // The two records are tested separately, so a player lacking one still gets the other's counts
    // back.
    if (r != nullptr) {
      FieldingLine& f = r->FieldingByPosition[At(FieldingIndex(kind, position))];
      f.Putouts = static_cast<decltype(f.Putouts)>(c[0]);
      f.Assists = static_cast<decltype(f.Assists)>(c[1]);
      f.DoublePlaysTurned = static_cast<decltype(f.DoublePlaysTurned)>(c[2]);
    }
    if (x != nullptr) {
      // The outs lie in blocks of nine positions, replay first and then this game: the shortstop's
      // outs for this game are at 1 * 9 + 6 - 1 = 14.
      auto& outs = x->OutsAtPosition[At(k * 9 + position - 1)];
      outs = static_cast<std::remove_reference_t<decltype(outs)>>(c[3]);
    }
  }
}

void PutBackPitcher(Program& p, const std::array<std::array<int, 3>, 2>& counts) {
  GameState& g = *p.game;
  // Each row holds runs, earned runs and outs pitched, in that order, for both the playoff and the
  // ordinary totals.
  auto put = [](PitchingTotalsLine& t, const std::array<int, 3>& c) {
    t.PitcherRunsAllowed = static_cast<decltype(t.PitcherRunsAllowed)>(c[0]);
    t.EarnedRuns = static_cast<decltype(t.EarnedRuns)>(c[1]);
    t.OutsPitched = static_cast<decltype(t.OutsPitched)>(c[2]);
  };
  if (Playoff(g)) {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex)) put(po->PlayoffPitchingTotals, counts[0]);
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) {
    put(r->PitchingTotals[At(kReplayKind - 1)], counts[0]);
    put(r->PitchingTotals[At(kGameKind - 1)], counts[1]);
  }
}

void PutBackBatter(Program& p, int place, const std::array<std::array<int, 3>, 2>& counts) {
  GameState& g = *p.game;
  int B = g.BattingSide;
  // The man is looked up in the batting order as it stands now, so the counts go to whoever holds
  // the place at this moment.
  int who = g.BattingOrder[At(std::clamp(B, 0, 2))][At(place)];
  if (Playoff(g)) {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, B, who)) {
      const auto& c = counts[0];
      po->PlayoffBattingLines[0].RunsBattedIn = static_cast<decltype(po->PlayoffBattingLines[0].RunsBattedIn)>(c[0]);
      po->PlayoffBattingLines[1].RunsBattedIn = static_cast<decltype(po->PlayoffBattingLines[1].RunsBattedIn)>(c[1]);
      po->PlayoffBattingExtras.BatterRuns = static_cast<decltype(po->PlayoffBattingExtras.BatterRuns)>(c[2]);
    }
    return;
  }
  PlayerRecord* r = GamePlayer(p, B, who);
  if (r == nullptr) return;
  for (int k = 0; k < 2; ++k) {
    int kind = k == 0 ? kReplayKind : kGameKind;
    // Each row holds the runs batted in from split block 1, those from block 2, and then the runs
    // scored, which are not split.
    const auto& c = counts[At(k)];
    StatLine& left = BlockLine(r->SplitBattingLines, 1, kind);
    StatLine& right = BlockLine(r->SplitBattingLines, 2, kind);
    left.RunsBattedIn = static_cast<decltype(left.RunsBattedIn)>(c[0]);
    right.RunsBattedIn = static_cast<decltype(right.RunsBattedIn)>(c[1]);
    auto& runs = r->BattingExtrasByKind[At(kind - 1)].BatterRuns;
    runs = static_cast<std::remove_reference_t<decltype(runs)>>(c[2]);
  }
}

}  // namespace

void RestoreFieldingFromSnapshot(Program& p) {
  GameState& g = *p.game;
  const ReviewSnapshot& s = g.Review;
  // Without a snapshot there is nothing valid to copy, and going on would overwrite real counts.
  if (!s.Taken) return;
  for (int pos = 1; pos <= 9; ++pos) PutBackFielder(p, pos, s.FielderCounts[At(pos)]);
  PutBackPitcher(p, s.PitcherCounts);
}

void RestorePlayFromSnapshot(Program& p) {
  GameState& g = *p.game;
  const ReviewSnapshot& s = g.Review;
  if (!s.Taken) return;
  std::size_t B = At(std::clamp(g.BattingSide, 0, 2));
  g.Outs = s.Outs;
  g.Balls = s.Balls;
  g.Strikes = s.Strikes;
  g.RunsBySide[B] = s.Runs;
  g.InningRuns[B][At(InningRow(g.Inning))] = s.InningRuns;
  g.HitsBySide[B] = s.Hits;
  g.Runners = s.Runners;
  g.CurrentBattingPlace[B] = s.CurrentBattingPlace;
  // The batter is found from the place kept in the snapshot, not from the current one, so the cell
  // goes back to the man who was up for the play.
  int batter = g.BattingOrder[B][At(std::clamp(s.CurrentBattingPlace, 0, 10))];
  g.ScoresheetNotation.At(g.BattingOrderCycle[B], g.BattingSide, batter) = s.ScoresheetCell;
  for (int place = 1; place <= 9; ++place) PutBackBatter(p, place, s.BatterCounts[At(place)]);
  RestoreFieldingFromSnapshot(p);
}

// Raises the side's hits, the inning's hits and the player statistics together; RemoveHitCredit
// undoes only the last, and its callers see to the other two.
void AddHitCredit(Program& p) {
  GameState& g = *p.game;
  std::size_t B = At(std::clamp(g.BattingSide, 0, 2));
  g.HitsBySide[B] += 1;
  g.InningHits[B][At(InningRow(g.Inning))] += 1;
  CreditPlayStat(p, PlayStat::BaseHit);
}

void RemoveHitCredit(Program& p) { CreditPlayStat(p, PlayStat::BaseHit, -1); }

void OverturnCall(Program& p) {
  GameState& g = *p.game;
  PlayFlags& f = g.play;
  const std::string code = f.ReviewablePlayCode;
  const std::string result = OverturnedCallText(code, f.ReviewBaseText);
  // This is set ahead of the internet client's return, so a client also gets the foul result
  // although it rewrites nothing else here.
  if (StartsWith(code, "FOUL-")) g.PlayResult = "FOUL";
  if (IsYes(p.session.InternetClientFlag)) return;
  Say(p, "REPLAY: Replay review overturned the call!");
  PlayLogEntry& entry = CurrentPlayLogEntry(g);
  // The text is cut after the addition, so a long entry loses the end of the review's words and
  // not its own beginning.
  entry.LogText = (Trim(entry.LogText) + ", overturned by replay, " + LowerCase(result)).substr(0, kPlayLogTextWidth);
  // The steal and bang-bang codes must match exactly, while the base-play and foul codes match by
  // prefix and may carry more text. A code that fits none of them changes only the announcement
  // and the log.
  if (code == "STEAL-OUT") StealTurned(p, true);
  else if (code == "STEAL-SAFE") StealTurned(p, false);
  else if (code == "BANGBANG-OUT") BatterSafeAfterAll(p);
  else if (code == "BANGBANG-SAFE") BatterOutAfterAll(p);
  else if (StartsWith(code, "BASEPLAY-OUT")) BasePlayTurned(p, true);
  else if (StartsWith(code, "BASEPLAY-SAFE")) BasePlayTurned(p, false);
  else if (StartsWith(code, "FOUL-")) FoulAfterAll(p, code);
}

}  // namespace bb
