/*
 * Posts a run and everything that follows from it: note and log text, pitcher responsibility, RBI,
 * player statistics, score, lead and end of game. ScoreRunner drives the sequence for one runner
 * slot, and its helpers pass results through GameState, the runner slots and the play flags. The
 * score is raised only after the note, responsibility and RBI are settled, so those steps see the
 * score before the run, while the lead and end-of-game steps see it after. Runs helped by misplays
 * are kept past the plate, where TakeBackUnearnedRuns can later turn them unearned.
 */
#include "engine/session/scoring/scoring.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/highlights.h"
#include "engine/picker/matchup_splits.h"
#include "engine/session/scoring/play_log.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

// One pass of the crediting: the Replay line, then the current game's.
struct Pass {
  int kind;      // kReplayKind or kGameKind
  bool first;    // the first pass (playoff figures go here, once)
  bool playoff;  // a playoff game: the player records are not credited
};

std::string LastNameOf(Program& p, int side, int rosterIndex) {
  const PlayerRecord* r = GamePlayer(p, side, rosterIndex);
  return r != nullptr ? Trim(r->LastName) : std::string();
}

// The result can be negative when the opponent has no column in the versus-team tables, so it must
// be checked before it is used as an index.
int OpponentSlotOf(Program& p, int side) { return VsTeamSlot(SlotTeamNumberOf(p, side == 1 ? 2 : 1)); }

// Whether a code or a text reads one of the literals. A code is compared in place
// with each literal's bytes, a text by its length first; neither is copied.
template <class Text, std::size_t... N>
bool IsOneOf(const Text& s, const char (&... set)[N]) {
  // N counts the literal's closing zero byte, hence N - 1 for the text's length.
  if constexpr (std::is_same_v<Text, std::string>) {
    const std::string_view text(s);
    return ((text == std::string_view(set, N - 1)) || ...);
  } else {
    return ((s == set) || ...);
  }
}

// Counter helpers: byte counts stop at 255, 16-bit counts at their limit.
void Raise(std::uint8_t& v) { AddSaturating(v, 1); }
void Raise(std::int16_t& v) { AddSaturating(v, 1); }

void RaiseVsTeam(VsTeamBytes& table, int slot) {
  if (slot >= 0) Raise(table[static_cast<std::size_t>(slot)]);
}

// ---- The scoring note and its summary text.

// "scoring Name" (the one run in), "scoring 2" .. "scoring 4", or nothing. The
// runner's name is looked up only for the first form.
std::string LongForm(Program& p, const GameState& g, int m, int runner) {
  // `m` is the number of runs on this play with the present one included. Only the first run names
  // its runner; later ones replace the name with the total.
  if (m == 1) return "scoring " + LastNameOf(p, g.BattingSide, runner);
  if (m >= 2 && m <= 4) return "scoring " + std::to_string(m);
  return "";
}

std::string HomeRunText(Program& p, const GameState& g) {
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  int count = 0;
  if (g.PlayoffGameFlag == "Y") {
    const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.BattingSide, g.BatterIndex);
    if (po != nullptr) count = po->PlayoffBattingLines[0].HomeRuns + po->PlayoffBattingLines[1].HomeRuns;
  } else if (batter != nullptr) {
    count = CombinedLine(batter->SplitBattingLines, kReplayKind).HomeRuns;
  }
  static const char* const kGroups[] = {" solo HR", " 2 run HR", " 3 run HR", " Grand Slam"};
  // The number of runners picks the wording: none is a solo home run, three a grand slam. A
  // distance is told from 400 feet on, so 420 with one runner on gives "hit a 420 foot 2 run HR"
  // and then the count in brackets, while 380 leaves the distance out.
  std::size_t runners = std::min<std::size_t>(g.BasesOccupied.Count(), 3);
  if (g.play.InsideParkHomeRun == 1) {
    return std::string("inside the park") + kGroups[runners] + "(" + std::to_string(count + 1) + ")";
  }
  std::string distance;
  if (g.play.HomeRunDistance > 399) distance = " " + std::to_string(g.play.HomeRunDistance) + " foot";
  return "hit a" + distance + kGroups[runners] + "(" + std::to_string(count) + ")";
}

// The text of one result: the long form, or the short one when the long one would
// pass 24 characters. Each form is made only by the results that tell it.
std::string SummaryByResult(Program& p, const GameState& g, int m, int runner) {
  const ResultCode& r = g.PlayResult;
  auto told = [&](const char* lead) { return lead + LongForm(p, g, m, runner); };
  // "singled scoring " takes 16 characters, so a name of 8 still fits and one of 9 gives "singled
  // scoring 1". The lead for KE is so long that its scoring form is always the short one.
  auto fit = [&](const char* lead, const char* shortLead) {
    std::string t = told(lead);
    if (t.size() <= 24) return t;
    std::string shortForm = shortLead;
    shortForm += "scoring ";
    shortForm += std::to_string(m);
    return shortForm;
  };
  if (r == "S" || r == "BANGS") return fit("singled ", "singled ");
  if (r == "D") return fit("doubled ", "doubled  ");
  if (r == "T") return fit("tripled ", "tripled ");
  if (r == "W") return told("walked ");
  if (r == "HBP") return told("HBP ");
  if (r == "WP") return "scored on a WP by " + LastNameOf(p, g.FieldingSide, g.PitcherIndex);
  if (r == "BK") return "scored on a balk by " + LastNameOf(p, g.FieldingSide, g.PitcherIndex);
  if (r == "PB") return "scored on a PB by " + LastNameOf(p, g.FieldingSide, g.PlayerAtPosition[g.FieldingSide][2]);
  if (r == "STEAL") return "scored on a stolen base";
  if (r == "GOODBUNT" || r == "BADBUNT") return told("bunted ");
  if (r == "GB" || r == "GBE") return fit("hit a grounder ", "hit a grounder ");
  if (r == "FO" || r == "FOE") return fit("hit a fly ball ", "hit a fly ball ");
  if (r == "PO" || r == "POE") return fit("hit a pop-up ", "hit a pop-up ");
  if (r == "LO") return fit("hit a liner ", "hit a liner ");
  if (r == "KE") return fit("struck out on a WP ", "struck out on a WP ");
  // A strikeout with a steal on is told as the steal, because the run came from the runner's
  // attempt and not from the batter.
  if (r == "K") return g.StealCalled ? "scored on a stolen base" : told("struck out ");
  if (r == "CATCHERINT") return "scored on a catcher int";
  if (r == "HR") return HomeRunText(p, g);
  return "";
}

// Results on which the runner came home without the batter's help; the scoring note then names the
// runner instead of the batter.
bool RunnerIsNotePlayer(const GameState& g) {
  const ResultCode& r = g.PlayResult;
  return IsOneOf(r, "WP", "BK", "PB", "STEAL", "CATCHERINT") || (r == "K" && g.StealCalled);
}

void WriteScoringNote(Program& p, GameState& g, int runner, int runnerBase) {
  int B = g.BattingSide, F = g.FieldingSide;
  // The first run of a play opens the note and the later runs rewrite it, so a play leaves one
  // note with its final score. At the limit the last note is reused.
  if (g.play.ScoringNoteOpened == 0) {
    g.play.ScoringNoteOpened = 1;
    g.GameNoteCount = std::min(g.GameNoteCount + 1, kMaxGameNotes);
  }
  GameNote& note = g.GameNotes[static_cast<std::size_t>(std::max(g.GameNoteCount, 1))];
  // The run is not in RunsBySide yet, so it is added here; calling this after the score is raised
  // would count it twice.
  int scoreAfter = g.RunsBySide[B] + 1;
  note.GameNoteInning = g.Inning;
  note.GameNoteSide = B;
  note.GameNotePlayer = g.BatterIndex;
  note.GameNoteScore[B] = ClampToByte(scoreAfter);
  note.GameNoteScore[F] = ClampToByte(g.RunsBySide[F]);
  note.GameNoteKind = 0;
  // Kind 1 is a tying run and kind 2 a run that puts the batting side ahead. The lead is judged
  // against the score at the start of the play: from 2-3, the first run gives kind 1, and the
  // second and third both give kind 2.
  if (scoreAfter == g.RunsBySide[F]) note.GameNoteKind = 1;
  if (g.RunsBySide[F] < scoreAfter && g.RunsAtPlayStart[B] <= g.RunsAtPlayStart[F]) note.GameNoteKind = 2;
  note.GameNoteText = ScoringSummaryFor(p, runnerBase);
  if (RunnerIsNotePlayer(g)) note.GameNotePlayer = runner;
}

// ---- Who is charged with the run, and whether it is earned.

// Outs the relieved pitchers would have had without the errors.
int ReliefAdjustedOuts(GameState& g, int earnedPitcher, int currentPitcher) {
  int A = g.ErrorAdjustedOuts;
  int F = g.FieldingSide;
  int count = std::clamp(g.PitchersUsedCount[F], 0, kMaxPitchersUsed);
  if (count <= 1 || earnedPitcher <= 0 || earnedPitcher == currentPitcher) return A;
  int k = 0;
  // The last match wins, so a pitcher listed more than once is taken at his latest appearance.
  for (int j = 1; j <= count; ++j) {
    if (g.PitchersUsedList[F][static_cast<std::size_t>(j)] == earnedPitcher) k = j;
  }
  if (k == 0) return A;
  for (int j = k; j <= count; ++j) {
    int pj = g.PitchersUsedList[F][static_cast<std::size_t>(j)];
    if (pj == currentPitcher || pj < 1 || pj > kRosterSize) continue;
    // Each departed pitcher from the earned pitcher on adds the outs that errors cost while he was
    // in. With 2 adjusted outs now and a pitcher who left with 2 adjusted but 1 real out, the sum
    // is 3, and SettleResponsibility makes the run unearned.
    A += g.DepartureAdjustedOuts[pj] - g.DepartureOuts[pj];
  }
  return A;
}

// Decides whether a run left without an earned pitcher is earned all the same. It needs an inning
// without errors, no passed ball behind the runner and no extra-inning runner past regulation;
// then the hit must be long enough to score him, or the bases full on one of the listed results.
bool EarnedAfterAll(const GameState& g, const RunnerValues& s, int extraInningRunner) {
  if (g.PlayResult == "PB" || s.RunnerPassedBallMark == 1 || s.RunnerEarnedPitcher != 0) return false;
  if (g.InningErrors[g.FieldingSide][InningRow(g.Inning)] != 0) return false;
  if (extraInningRunner == 1 && g.Inning > g.RegulationInnings) return false;
  const ResultCode& r = g.PlayResult;
  if (r == "HR" || r == "T") return true;
  if (r == "D") return g.play.DeepDoubleFlag == "Y" || g.Outs == 2;
  if (IsOneOf(r, "S", "GB", "W", "HBP", "IBB")) return g.BasesOccupied == Bases{1, 2, 3};
  return false;
}

// Returns the relief-adjusted outs, which the RBI rules read again.
int SettleResponsibility(Program& p, GameState& g, int runnerBase, const GameRuleFacts& rules) {
  RunnerValues& s = g.Runners.slot[static_cast<std::size_t>(runnerBase)];
  int currentPitcher = g.PlayerAtPosition[g.FieldingSide][1];
  // Past regulation an unset pitcher of record stays 0, and SetPitchersOfRecord falls back on the
  // pitcher on the mound for the loss.
  if (g.Inning <= g.RegulationInnings && s.RunnerPitcherOfRecord == 0) {
    s.RunnerPitcherOfRecord = ClampToByte(g.PitcherIndex);
  }
  int E = s.RunnerEarnedPitcher, P = s.RunnerPitcherOfRecord;
  if (E > 0 && E != P && P != 0) {
    const PlayerRecord* e = GamePlayer(p, g.FieldingSide, E);
    if (e != nullptr) {
      const PitchingTotalsLine& t = e->PitchingTotals[kGameKind - 1];
      // The run itself is charged to `P`. If `E` already has as many earned runs as runs allowed,
      // say 2 and 2, a further earned run would give him 3 earned out of 2 allowed, so the earned
      // run moves to `P` as well.
      if (t.EarnedRuns >= t.PitcherRunsAllowed) s.RunnerEarnedPitcher = P;
    }
  }
  int A = ReliefAdjustedOuts(g, s.RunnerEarnedPitcher, currentPitcher);
  // With three outs on the adjusted count the inning would already have been over, so nobody is
  // charged with an earned run.
  if (A >= 3) s.RunnerEarnedPitcher = 0;
  // The at-bat went on only because of an error on a foul ball, so the batter's own run is
  // unearned wherever he now stands. He is found by his roster index in the slots and in the front
  // entry past the plate.
  if (g.FoulErrorExtendedAtBat == 1) {
    for (int k = 1; k <= 4; ++k) {
      if (g.Runners.slot[static_cast<std::size_t>(k)].RunnerOnBase == g.BatterIndex) {
        g.Runners.slot[static_cast<std::size_t>(k)].RunnerEarnedPitcher = 0;
      }
    }
    if (!g.Runners.RunnersPastPlate.empty() &&
        g.Runners.RunnersPastPlate.front().values.RunnerOnBase == g.BatterIndex) {
      g.Runners.RunnersPastPlate.front().values.RunnerEarnedPitcher = 0;
    }
  }
  bool tiedBefore = g.RunsBySide[1] == g.RunsBySide[2];
  // In the last regulation inning or later, a run that breaks a tie for side 2 on a misplay is
  // unearned.
  if (g.BattingSide == 2 && g.Inning >= g.RegulationInnings && tiedBefore &&
      (IsOneOf(g.PlayResult, "GBE", "FOE", "POE", "PB") || g.play.FieldingErrorFlag == "Y")) {
    s.RunnerEarnedPitcher = 0;
  }
  // A home run brings the runners in without the misplays. Clearing the bases gained and the
  // scored flags keeps earlier runs from being taken back, since TakeBackUnearnedRuns wants the
  // scored flag set.
  if (g.PlayResult == "HR") {
    for (auto& v : g.Runners.slot) {
      v.RunnerScoredFlag = 0;
      v.RunnerMisplayBases = 0;
    }
    for (auto& v : g.Runners.RunnersPastPlate) {
      v.values.RunnerScoredFlag = 0;
      v.values.RunnerMisplayBases = 0;
    }
  }
  // The score is still 0-0 here, so this is the first run of the game, and the holds noted so far
  // for both pitchers on the mound are dropped.
  if (g.RunsBySide[1] == 0 && g.RunsBySide[2] == 0) {
    g.LeadingSide = g.TrailingSide = 0;
    for (int side = 1; side <= 2; ++side) {
      PlayerRecord* pitcher = GamePlayer(p, side, g.PlayerAtPosition[side][1]);
      if (pitcher != nullptr) pitcher->PitchingTotals[kGameKind - 1].Holds = 0;
    }
  }
  // With no leader before the run, TrackLead sees a change of lead when the run is posted and
  // finds no blown save.
  if (tiedBefore) g.LeadingSide = 0;
  // The inning should have ended, so the runners still on base lose their earned pitcher too, not
  // just the one scoring now.
  if (g.ErrorAdjustedOuts > 2) {
    s.RunnerEarnedPitcher = 0;
    for (int k = 1; k <= 3; ++k) {
      g.Runners.slot[static_cast<std::size_t>(k)].RunnerEarnedPitcher = 0;
      g.Runners.slot[static_cast<std::size_t>(k)].RunnerMisplayBases = 0;
    }
  }
  // This has to stay last: it looks at the earned pitcher left by the rules above and can give the
  // run back to the pitcher of record. With the misplay bases cleared, the runner is not kept for
  // a later take-back.
  if (EarnedAfterAll(g, s, rules.ExtraInningRunner)) {
    s.RunnerEarnedPitcher = s.RunnerPitcherOfRecord;
    s.RunnerMisplayBases = 0;
  }
  return A;
}

// ---- The RBI rules.

bool RunnerWasOn(const GameState& g, int base, int runner) { return g.RunnerAtPlayStart[base] == runner; }

// Judges whether the run would have scored on a ground ball without the error. It starts from the
// infield's depth, lets the hardness of the ball and the draws lower that, and then applies the
// limits that end in no RBI whatever came before.
int GroundErrorRbi(Program& p, GameState& g, int runnerBase, int runner, int A) {
  const PlayFlags& f = g.play;
  const CallCode& inf = g.InfieldDefense;
  int fp = f.FielderPosition;
  int rbi;
  // A fielder playing in could have thrown home, so the start is 0 for him. With the corners in
  // that means positions 3 and 5, with "IN-3RD" only 5, and with "IN" every fielder.
  if (inf == "CORNERS") {
    rbi = (fp == 3 || fp == 5) ? 0 : 1;
  } else if (inf == "IN-3RD") {
    rbi = fp == 5 ? 0 : 1;
  } else {
    rbi = inf == "IN" ? 0 : 1;
  }
  if (rbi == 0 && f.RunnerSentHome == 1 && g.Outs < 2) rbi = 1;
  // A runner on third without the bases full may still have been held or thrown out. The fielder
  // who is in gets here only through RunnerSentHome, as his credit started at 0. The harder the
  // ball, the more likely the RBI is lost, and a shallower infield loses it on softer balls too.
  if (rbi == 1 && g.Outs <= 1 && fp != 1 && (g.BasesOccupied == Bases{3} || g.BasesOccupied == Bases{1, 3} || g.BasesOccupied == Bases{2, 3})) {
    bool in = inf == "IN" || (inf == "CORNERS" && (fp == 3 || fp == 5)) || (inf == "IN-3RD" && fp == 5);
    bool halfway = !in && inf == "HALFWAY";
    const std::string& h = g.BallHardness;
    if (in || halfway) {
      if (IsOneOf(h, "M", "L", "L+")) rbi = 0;
      if (h == "S" && RandomInt(p, 2) == 1) rbi = 0;
    } else {
      if (IsOneOf(h, "L", "L+")) rbi = 0;
      if (h == "M" && RandomInt(p, 2) == 1) rbi = 0;
      if (h == "S" && RandomInt(p, 6) == 1) rbi = 0;
    }
  }
  if (g.Outs == 2) {
    // With two out the misplay kept the inning alive: every later run is unearned.
    for (auto& s : g.Runners.slot) s.RunnerEarnedPitcher = 0;
    rbi = 0;
  }
  if (g.ErrorAdjustedOuts > 2) rbi = 0;
  // A two-base error brings in runners from first and second who would not have scored. A runner
  // from second may already stand in slot 3, so his base at the start of the play is checked as
  // well.
  if (f.ErrorBases == 2 && runnerBase < 3) rbi = 0;
  if (f.ErrorBases == 2 && RunnerWasOn(g, 2, runner)) rbi = 0;
  // ForceRbiCredit has to be cleared too, or DecideRbiCredit would set the credit back to 1 after
  // this returns.
  if (A >= 3) {
    rbi = 0;
    g.play.ForceRbiCredit = 0;
  }
  if (g.BuntOn || g.BasesOccupied == Bases{1, 2, 3} || fp == 1) rbi = 0;
  return rbi;
}

// The rules run in order and a later one overrides an earlier one, so their order decides the
// outcome. The result rules come first, then the denials, then ForceRbiCredit, then the limits for
// positions 5 and 6, and RbiGranted has the last word.
int DecideRbiCredit(Program& p, GameState& g, int runnerBase, int runner, int A) {
  const PlayFlags& f = g.play;
  const ResultCode& r = g.PlayResult;
  int rbi = 1;
  bool thirdOccupiedAtStart = g.RunnerAtPlayStart[3] != 0;
  if (r == "KE") rbi = 0;
  if (IsOneOf(r, "FOE", "POE", "PB", "WP", "BK")) {
    rbi = 0;
    // With fewer than two out, a dropped fly would have scored the runner from third anyway, so
    // the batter keeps the RBI unless the adjusted outs already end the inning.
    if (r == "FOE") rbi = (g.Outs <= 1 && thirdOccupiedAtStart) ? 1 : 0;
    if ((r == "FOE" || r == "POE") && g.ErrorAdjustedOuts > 2) rbi = 0;
  }
  if (r == "FO" && f.FieldingErrorFlag == "Y" && !thirdOccupiedAtStart) rbi = 0;
  if (r == "GB") {
    if (f.DoublePlayAttempt == "Y") rbi = 0;
    if (g.ErrorAdjustedOuts > 2 || g.Outs == 2) {
      if (f.FieldingErrorFlag == "Y" || f.CatchErrorCharged == 1) rbi = 0;
      // The error did not gain the runner a base, so it does not cost the batter the RBI taken
      // away just above.
      if (f.ErrorGaveNoExtraBase == "Y" && (f.FieldingErrorFlag == "Y" || f.CatchErrorFlag == "Y")) rbi = 1;
    }
  }
  if (r == "GOODBUNT" || r == "BADBUNT") {
    if (f.DoublePlayAttempt == "Y") rbi = 0;
    if (g.Outs == 2 && (f.FieldingErrorFlag == "Y" || f.CatchErrorCharged == 1)) rbi = 0;
  }
  if (r == "GBE") rbi = GroundErrorRbi(p, g, runnerBase, runner, A);
  if (!IsOneOf(r, "S", "D", "FO") && (f.FieldingErrorFlag == "Y" || (f.CatchErrorFlag == "Y" && g.Outs == 2)) &&
      f.DoublePlayAttempt == "N") {
    rbi = 0;
  }
  if (f.RbiDenied == 1) rbi = 0;
  if (g.StealCalled) rbi = 0;
  if (g.play.ForceRbiCredit == 1) rbi = 1;
  // This comes after ForceRbiCredit and limits it: a forced credit on a GBE to position 5 still
  // falls to 0 for a runner who began the play on second or third.
  if (rbi == 1 && (r == "GBE" || (r == "GB" && f.FieldingErrorFlag == "Y"))) {
    int fp = f.FielderPosition;
    if (fp == 5 && (RunnerWasOn(g, 3, runner) || RunnerWasOn(g, 2, runner))) rbi = 0;
    if (fp == 6 && RunnerWasOn(g, 2, runner)) rbi = 0;
  }
  if (f.RbiGranted == 1) rbi = 1;
  return rbi;
}

// ---- Crediting the run, the earned run and the RBI.

void CreditRun(Program& p, GameState& g, const Pass& pass, int runner, const RunnerValues& s) {
  int B = g.BattingSide, F = g.FieldingSide;
  int P = s.RunnerPitcherOfRecord;
  int currentPitcher = g.PlayerAtPosition[F][1];
  // The playoff records hold one set of figures, so the second pass must not count the run again.
  if (pass.playoff) {
    if (!pass.first) return;
    if (PlayoffStatsRecord* r = GamePlayerPlayoff(p, B, runner)) Raise(r->PlayoffBattingExtras.BatterRuns);
    if (PlayoffStatsRecord* pp = GamePlayerPlayoff(p, F, P)) {
      if (pp->PlayoffPitchingTotals.PitcherRunsAllowed < 2000) Raise(pp->PlayoffPitchingTotals.PitcherRunsAllowed);
    }
    return;
  }
  std::size_t k = static_cast<std::size_t>(pass.kind - 1);
  if (PlayerRecord* r = GamePlayer(p, B, runner)) Raise(r->BattingExtrasByKind[k].BatterRuns);
  if (PlayerRecord* pp = GamePlayer(p, F, P)) {
    if (pp->PitchingTotals[k].PitcherRunsAllowed < 2000) Raise(pp->PitchingTotals[k].PitcherRunsAllowed);
  }
  // Satellite tables number the replay entry 0 and the current game's entry 1.
  std::size_t sat = pass.kind == kReplayKind ? 0 : 1;
  // A reliever is on the mound but the run belongs to someone else, so it counts as an inherited
  // runner who scored. The reliever's runs allowed are not touched.
  if (currentPitcher >= 1 && currentPitcher <= kRosterSize && g.EnteredInRelief[F][currentPitcher] == 1 &&
      P != currentPitcher) {
    if (PlayerExtraRecord* x = GamePlayerExtra(p, F, currentPitcher)) Raise(x->InheritedRunnersScored[sat]);
  }
  if (pass.kind == kReplayKind) {
    // The versus-team tables have no entry of their own for the current game, so they are raised
    // in the replay pass alone, or each run would count twice.
    if (PlayerVsTeamRecord* v = GamePlayerVsTeam(p, B, runner)) RaiseVsTeam(v->VsTeamRuns, OpponentSlotOf(p, B));
    if (PlayerVsTeamRecord* v = GamePlayerVsTeam(p, F, P)) RaiseVsTeam(v->VsTeamRunsAllowed, OpponentSlotOf(p, F));
  } else {
    // Run support goes to the pitcher of the side at bat, in the current game's entry.
    int ownPitcher = g.PlayerAtPosition[B][1];
    if (ownPitcher > 0) {
      if (PlayerExtraRecord* x = GamePlayerExtra(p, B, ownPitcher)) Raise(x->RunSupportRuns[1]);
    }
  }
}

void CreditEarnedRun(Program& p, GameState& g, const Pass& pass, int E) {
  // No earned pitcher means an unearned run. He can be another man than the pitcher of record, who
  // was charged with the run in CreditRun.
  if (E <= 0) return;
  int F = g.FieldingSide;
  if (pass.playoff) {
    if (!pass.first) return;
    if (PlayoffStatsRecord* r = GamePlayerPlayoff(p, F, E)) Raise(r->PlayoffPitchingTotals.EarnedRuns);
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, F, E))
    Raise(r->PitchingTotals[static_cast<std::size_t>(pass.kind - 1)].EarnedRuns);
  if (pass.kind == kReplayKind) {
    if (PlayerVsTeamRecord* v = GamePlayerVsTeam(p, F, E)) RaiseVsTeam(v->VsTeamEarnedRuns, OpponentSlotOf(p, F));
  }
}

void RaiseRbi(StatLine& line) {
  if (line.RunsBattedIn > 500) line.RunsBattedIn = 0;
  Raise(line.RunsBattedIn);
}

// Called in the replay pass only, so each season count and its counterpart for this game go up
// once per RBI. WithdrawRbiBesideSplitLines undoes the same counts, so a counter added here needs
// its match there.
void CreditSituationalRbi(Program& p, GameState& g, PlayerRecord& batter, PlayerRecord* pitcher) {
  int B = g.BattingSide;
  int b = g.BatterIndex;
  SituationalCounters& sc = g.Situational;
  if (g.PinchHitterBatting == 1) {
    Raise(batter.PinchBattingLine.RunsBattedIn);
    sc.GamePinchRbi[B][b] += 1;
  }
  if (g.RispFlag == 1) sc.GameRispRbi[B][b] += 1;
  if (g.TwoOutRispStatFlag == 1) sc.GameTwoOutRispRbi[B][b] += 1;
  if (g.BasesLoadedFlag == 1) sc.GameLoadedRbi[B][b] += 1;
  // The cap is applied before the raise, so a full count goes from 251 to 250 and back to 251 and
  // never reaches the limit of a byte.
  for (std::uint8_t* v : {&batter.RispRbi, &batter.TwoOutRispRbi, &batter.LoadedRbi}) {
    if (*v > 250) *v = 250;
  }
  if (g.RispFlag == 1) Raise(batter.RispRbi);
  if (g.TwoOutRispStatFlag == 1) Raise(batter.TwoOutRispRbi);
  if (g.BasesLoadedFlag == 1) Raise(batter.LoadedRbi);
  if (g.TwoOutRispFlag == 1) {
    Raise(batter.ClutchBattingLine.RunsBattedIn);
    if (pitcher != nullptr) {
      Raise(pitcher->ClutchPitchingLine.RunsBattedIn);
      sc.GameClutchPitchingRbi[g.FieldingSide][g.PitcherIndex] += 1;
    }
    sc.GameClutchRbi[B][b] += 1;
  }
  // Side 2 bats at home. When side 1 bats, the pitcher is the one at home, so exactly one of the
  // two home lines applies.
  if (B == 2) Raise(batter.HomeBattingLine.RunsBattedIn);
  if (B == 1 && pitcher != nullptr) Raise(pitcher->HomePitchingLine.RunsBattedIn);
  std::size_t dn = static_cast<std::size_t>(std::clamp(g.GameDayNightNumber, 1, 2) - 1);
  if (PlayerExtraRecord* x = GamePlayerExtra(p, B, b)) Raise(x->DayNightBattingLines[dn].RunsBattedIn);
  if (PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, g.PitcherIndex)) {
    Raise(x->DayNightPitchingLines[dn].RunsBattedIn);
  }
  if (PlayerVsTeamRecord* v = GamePlayerVsTeam(p, B, b)) RaiseVsTeam(v->VsTeamRbi, OpponentSlotOf(p, B));
}

void NoteHotBatter(GameState& g, const PlayerRecord& batter) {
  StatLine game = CombinedLine(batter.SplitBattingLines, kGameKind);
  // The line is noted from the fourth RBI of the game. In the replay pass the game line is still
  // one behind, so the fourth RBI sees 3 there and 4 in the pass that follows. WriteTickerRecord
  // copies the text into its next record.
  if (g.PlayResult == "HR" || game.RunsBattedIn <= 3) return;
  g.TickerHotBatterLine = Trim(batter.LastName) + " " + std::to_string(game.BaseHits) + "/" +
                          std::to_string(game.AtBats) + "   " + std::to_string(game.RunsBattedIn) + " RBI";
}

void CreditRbi(Program& p, GameState& g, const Pass& pass, MatchupSplits splits) {
  int B = g.BattingSide, F = g.FieldingSide;
  // This stands before the playoff return, so the count by inning is kept in playoff games too.
  if (pass.kind == kGameKind) {
    std::uint8_t& cell = g.RbiInInning.At(g.Inning, B, g.BatterIndex);
    AddSaturating(cell, 1);
  }
  if (pass.playoff) {
    if (!pass.first) return;
    if (PlayoffStatsRecord* r = GamePlayerPlayoff(p, B, g.BatterIndex)) {
      Raise(r->PlayoffBattingLines[static_cast<std::size_t>(splits.BatterSplit - 1)].RunsBattedIn);
    }
    if (PlayoffStatsRecord* r = GamePlayerPlayoff(p, F, g.PitcherIndex)) {
      Raise(r->PlayoffPitchingLines[static_cast<std::size_t>(splits.PitcherSplit - 1)].RunsBattedIn);
    }
    return;
  }
  PlayerRecord* batter = GamePlayer(p, B, g.BatterIndex);
  PlayerRecord* pitcher = GamePlayer(p, F, g.PitcherIndex);
  // The pitcher is credited before the check on the batter, so a missing batter record does not
  // lose the pitcher's count.
  if (pitcher != nullptr) RaiseRbi(BlockLine(pitcher->SplitPitchingLines, splits.PitcherSplit, pass.kind));
  if (batter == nullptr) return;
  RaiseRbi(BlockLine(batter->SplitBattingLines, splits.BatterSplit, pass.kind));
  NoteHotBatter(g, *batter);
  if (pass.kind == kReplayKind) CreditSituationalRbi(p, g, *batter, pitcher);
}

void Lower(std::uint8_t& v) {
  // Stopping at 0 keeps an unsigned count from wrapping round to 255.
  if (v > 0) v -= 1;
}
void Lower(std::int16_t& v) {
  if (v > 0) v -= 1;
}
void Lower(int& v) {
  if (v > 0) v -= 1;
}

}  // namespace

// Reverses what CreditRbi added apart from the batter's own split or playoff batting line, which
// is left as it is. The situation flags and the pinch-hitter mark must still be those of the
// credited RBI, because they choose which counts are lowered.
void WithdrawRbiBesideSplitLines(Program& p) {
  GameState& g = *p.game;
  const int B = g.BattingSide, F = g.FieldingSide, b = g.BatterIndex, k = g.PitcherIndex;
  if (b >= 1 && b <= kRosterSize) Lower(g.RbiInInning.At(g.Inning, B, b));
  const int ps = std::clamp(g.PitcherSplit, 1, 2);
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* r = GamePlayerPlayoff(p, F, k)) Lower(r->PlayoffPitchingLines[static_cast<std::size_t>(ps - 1)].RunsBattedIn);
    return;
  }
  PlayerRecord* batter = GamePlayer(p, B, b);
  PlayerRecord* pitcher = GamePlayer(p, F, k);
  // Both passes raised the pitcher's line, so both kinds are lowered.
  if (pitcher != nullptr)
    for (int kind : {kReplayKind, kGameKind}) Lower(BlockLine(pitcher->SplitPitchingLines, ps, kind).RunsBattedIn);
  if (batter == nullptr) return;
  SituationalCounters& sc = g.Situational;
  if (g.PinchHitterBatting == 1) {
    Lower(batter->PinchBattingLine.RunsBattedIn);
    Lower(sc.GamePinchRbi[B][b]);
  }
  if (g.RispFlag == 1) {
    Lower(sc.GameRispRbi[B][b]);
    Lower(batter->RispRbi);
  }
  if (g.TwoOutRispStatFlag == 1) {
    Lower(sc.GameTwoOutRispRbi[B][b]);
    Lower(batter->TwoOutRispRbi);
  }
  if (g.BasesLoadedFlag == 1) {
    Lower(sc.GameLoadedRbi[B][b]);
    Lower(batter->LoadedRbi);
  }
  if (g.TwoOutRispFlag == 1) {
    Lower(batter->ClutchBattingLine.RunsBattedIn);
    Lower(sc.GameClutchRbi[B][b]);
    if (pitcher != nullptr) {
      Lower(pitcher->ClutchPitchingLine.RunsBattedIn);
      Lower(sc.GameClutchPitchingRbi[F][k]);
    }
  }
  if (B == 2) Lower(batter->HomeBattingLine.RunsBattedIn);
  if (B == 1 && pitcher != nullptr) Lower(pitcher->HomePitchingLine.RunsBattedIn);
  const std::size_t dn = static_cast<std::size_t>(std::clamp(g.GameDayNightNumber, 1, 2) - 1);
  if (PlayerExtraRecord* x = GamePlayerExtra(p, B, b)) Lower(x->DayNightBattingLines[dn].RunsBattedIn);
  if (PlayerExtraRecord* x = GamePlayerExtra(p, F, k)) Lower(x->DayNightPitchingLines[dn].RunsBattedIn);
  if (PlayerVsTeamRecord* v = GamePlayerVsTeam(p, B, b)) {
    const int slot = OpponentSlotOf(p, B);
    if (slot >= 0) Lower(v->VsTeamRbi[static_cast<std::size_t>(slot)]);
  }
}

namespace {

void InsideParkCredit(Program& p, GameState& g, int runner) {
  // Once per inside-the-park home run: with the batter's own run, which scores last
  // (from the batter's slot, or from home plate when he stretched a triple).
  if (g.PlayResult != "HR" || g.play.InsideParkHomeRun != 1 || runner != g.BatterIndex) return;
  if (g.PlayoffGameFlag == "Y") return;
  if (PlayerExtraRecord* x = GamePlayerExtra(p, g.BattingSide, g.BatterIndex)) {
    Raise(x->InsideParkHomeRuns[0]);
    Raise(x->InsideParkHomeRuns[1]);
  }
}

void CreditTheRun(Program& p, GameState& g, int runnerBase, int runner, int rbiCredit) {
  RunnerValues& s = g.Runners.slot[static_cast<std::size_t>(runnerBase)];
  bool playoff = g.PlayoffGameFlag == "Y";
  MatchupSplits splits = SplitsOfMatchup(p);
  // The order matters: NoteHotBatter runs in both passes and needs the game line raised by the
  // second one to have the right total.
  const Pass passes[2] = {{kReplayKind, true, playoff}, {kGameKind, false, playoff}};
  for (const Pass& pass : passes) {
    if (pass.first) {
      // Each run adds its runner to the summary, and the whole text is stored in the log again, so
      // the entry grows with the play. A home run's text already tells the number of runs.
      if (g.PlayResult != "HR" && !g.ScoringSummaryText.empty()) {
        g.ScoringSummaryText += ", " + LastNameOf(p, g.BattingSide, runner) + " scored";
      }
      StorePlayLogText(p, g.ScoringSummaryText);
    }
    s.RunnerScoredFlag = 1;
    // ScoreRunner reads this mark and refuses to post the same runner twice on one play, except on
    // a home run.
    g.RunPostedThisPlay[runner] = 1;
    if (pass.kind == kGameKind) g.ScoredInInning.At(g.Inning, g.BattingSide, runner) = 1;
    CreditRun(p, g, pass, runner, s);
    CreditEarnedRun(p, g, pass, s.RunnerEarnedPitcher);
    if (rbiCredit == 1) CreditRbi(p, g, pass, splits);
  }
}

// ---- Lead changes, blown saves and the pitchers of record.

void BlownSave(Program& p, GameState& g, int ledSide) {
  // A lead can be blown from three innings before the last regulation one: with 9 innings, from
  // the 6th on.
  if (ledSide < 1 || g.SavePitcher <= 0 || g.Inning < g.RegulationInnings - 3) return;
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* r = GamePlayerPlayoff(p, ledSide, g.SavePitcher))
      Raise(r->PlayoffPitchingTotals.SaveOpportunities);
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, ledSide, g.SavePitcher)) {
    Raise(r->PitchingTotals[kReplayKind - 1].SaveOpportunities);
    Raise(r->PitchingTotals[kGameKind - 1].SaveOpportunities);
  }
}

void TrackLead(Program& p, GameState& g) {
  // SetPitchersOfRecord compares this with the new leader to see whether this run changed the
  // lead.
  g.PreviousLeadingSide = g.LeadingSide;
  int led = g.LeadingSide;
  if (g.RunsBySide[1] == g.RunsBySide[2]) {
    // Must run before the reset below, which clears SavePitcher. A tie wipes the pitchers of
    // record and the game-winning RBI, as the next lead decides them anew.
    BlownSave(p, g, led);
    g.PreviousLeadingSide = g.LeadingSide = g.TrailingSide = 0;
    g.LosingPitcher = g.WinningPitcher = g.SavePitcher = 0;
    g.GameWinningRbiSide = g.GameWinningRbiBatter = 0;
    for (int side = 1; side <= 2; ++side) {
      if (PlayerRecord* r = GamePlayer(p, side, g.PlayerAtPosition[side][1]))
        r->PitchingTotals[kGameKind - 1].Holds = 0;
    }
    return;
  }
  int now = g.RunsBySide[1] > g.RunsBySide[2] ? 1 : 2;
  if (led != now) BlownSave(p, g, led);
  g.LeadingSide = now;
  g.TrailingSide = now == 1 ? 2 : 1;
}

void EndGameIfDecided(Program& p, GameState& g, int runnerBase) {
  if (g.Inning < g.RegulationInnings) return;
  int B = g.BattingSide;
  bool battingTrails = (B == 1 && g.RunsBySide[1] < g.RunsBySide[2]) || (B == 2 && g.RunsBySide[2] < g.RunsBySide[1]);
  bool walkOff = false;
  // Three out with the side at bat still behind ends the game even though this run counted. For
  // side 1 it means the home side need not bat again.
  if (g.Outs == 3 && battingTrails) p.session.GameOver = "Y";
  if (B == 2 && g.RunsBySide[2] > g.RunsBySide[1]) {
    p.session.GameOver = "Y";
    g.WinningRunNote = std::to_string(g.Outs) + " out when winning run scored";
    walkOff = true;
  }
  // A home run ends the game only with the batter's own run, which scores last.
  if (g.PlayResult == "HR" && runnerBase != 0) p.session.GameOver = "N";
  if (p.session.GameOver == "Y") {
    g.ZoomMode = 0;
    // The winning play is saved once, when the game has really ended on it.
    if (walkOff) SaveGameHighlights(p);
  }
}

void SetPitchersOfRecord(GameState& g, const RunnerValues& s, int rbiCredit) {
  // After a tying run both values are 0, so nothing is set here. Past this test there is a leader,
  // and the run just posted gave him the lead.
  if (g.LeadingSide == g.PreviousLeadingSide) return;
  int L = g.LeadingSide;
  int count = std::clamp(g.PitchersUsedCount[L], 1, kMaxPitchersUsed);
  // The win goes to the leading side's latest pitcher. For example, when a run turns 3-3 into 4-3,
  // the last man in that side's list is noted.
  g.WinningPitcher = g.PitchersUsedList[L][static_cast<std::size_t>(count)];
  // The loss goes to the pitcher charged with the run; a runner without one is
  // charged to the pitcher on the mound.
  g.LosingPitcher = s.RunnerPitcherOfRecord != 0 ? s.RunnerPitcherOfRecord : g.PitcherIndex;
  if (rbiCredit == 1 && L > 0) {
    g.GameWinningRbiBatter = g.BatterIndex;
    g.GameWinningRbiSide = g.BattingSide;
  }
}

// ---- The scored runner leaves his slot; a run that came through misplays
// is kept for the earned-run reviews.
void ReleaseSlot(Program& p, GameState& g, int runnerBase) {
  RunnerValues& s = g.Runners.slot[static_cast<std::size_t>(runnerBase)];
  // The values must be handed over before the slot is cleared below. Slot 0 is emptied only after
  // misplays; otherwise the batter's values stay in it.
  if (s.RunnerMisplayBases != 0) g.Runners.EnterPastPlate(s);
  if (runnerBase >= 1) {
    ClearRunnerSlot(p, runnerBase);
  } else if (s.RunnerMisplayBases != 0) {
    s = RunnerValues{};
  }
}

}  // namespace

void ClearRunnerSlot(Program& p, int runnerBase) {
  // Slot 0, the batter's, is refused here, so a caller cannot clear it this way.
  if (runnerBase < 1 || runnerBase > 4) return;
  p.game->Runners.slot[static_cast<std::size_t>(runnerBase)] = RunnerValues{};
}

void AdvanceRunnerOneBase(Program& p, int runnerBase) {
  GameState& g = *p.game;
  if (runnerBase < 0 || runnerBase > 4) return;
  // The next slot is overwritten without a look, so the runner ahead has to be moved first: with
  // men on first and second, advance 2 and then 1.
  RunnerValues moving = g.Runners.slot[static_cast<std::size_t>(runnerBase)];
  g.Runners.slot[static_cast<std::size_t>(runnerBase)] = RunnerValues{};
  if (runnerBase == 4) {
    if (moving.RunnerOnBase != 0) g.Runners.EnterPastPlate(moving);
  } else {
    g.Runners.slot[static_cast<std::size_t>(runnerBase + 1)] = moving;
  }
  // An outfielder's play that let a runner take the extra base.
  int fp = g.play.FielderPosition;
  bool continuation = IsOneOf(g.play.ResolvingContinuation, "FO-CONTINUE", "S-CONTINUE", "D-CONTINUE");
  if (continuation && fp >= 7 && fp <= 9 && g.PlayoffGameFlag != "Y") {
    if (PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, g.PlayerAtPosition[g.FieldingSide][fp])) {
      // The first entry is the replay count and the second, three places on, the current game's:
      // position 8 raises entries 1 and 4.
      Raise(x->OutfieldArmPlays[static_cast<std::size_t>(fp - 7)]);
      Raise(x->OutfieldArmPlays[static_cast<std::size_t>(3 + fp - 7)]);
    }
  }
}

std::string ScoringSummaryFor(Program& p, int runnerBase) {
  GameState& g = *p.game;
  int runner = g.Runners.slot[static_cast<std::size_t>(std::clamp(runnerBase, 0, 4))].RunnerOnBase;
  // Counts the run about to be posted: with 2 runs at the start of the play and 3 now, this is the
  // second run and `m` is 2. It holds only while the score has not been raised for this runner.
  int m = g.RunsBySide[g.BattingSide] + 1 - g.RunsAtPlayStart[g.BattingSide];
  std::string text = SummaryByResult(p, g, m, runner);
  if (!TrimmedView(g.play.ErrorPositionsText).empty()) text.append(", E").append(g.play.ErrorPositionsText);
  return text;
}

void TakeBackUnearnedRuns(Program& p) {
  GameState& g = *p.game;
  int B = g.BattingSide, F = g.FieldingSide;
  int row = InningRow(g.Inning);
  int inningRuns = g.InningRuns[B][row];
  // Without a run by the batting side and an error or passed ball in this inning there is nothing
  // to take back.
  if (inningRuns <= 0 || (g.InningPassedBalls[F][row] <= 0 && g.InningErrors[F][row] <= 0)) return;
  int c = 0;
  for (auto& entry : g.Runners.RunnersPastPlate) {
    const RunnerValues& v = entry.values;
    int E = v.RunnerEarnedPitcher;
    // A runner past the plate stands at home (slot 4) and the later plays carry him
    // on: his run came through the misplays when, without the bases they gave him,
    // he would still stand short of home.
    if (entry.TakenBackUnearned == 1 || v.RunnerOnBase == 0 || v.RunnerScoredFlag != 1 || E <= 0) continue;
    // A runner at home with 1 misplay base gives 4 + 0 - 1 = 3, short of home, and his run is
    // taken back. Once later plays carry him one base further the sum is 4, and the run stays
    // earned.
    if (4 + entry.BasesPastPlate - v.RunnerMisplayBases > 3 || c > inningRuns) continue;
    if (g.PlayoffGameFlag == "Y") {
      PlayoffStatsRecord* r = GamePlayerPlayoff(p, F, E);
      // The playoff count runs over several games, so it may not drop below the value it had at
      // the start of this one.
      if (r == nullptr ||
          r->PlayoffPitchingTotals.EarnedRuns <= g.PlayerPlayoffStartTable[F][E].PlayoffPitchingTotals.EarnedRuns) {
        continue;
      }
      r->PlayoffPitchingTotals.EarnedRuns -= 1;
    } else {
      PlayerRecord* r = GamePlayer(p, F, E);
      if (r == nullptr || r->PitchingTotals[kGameKind - 1].EarnedRuns <= 0) continue;
      r->PitchingTotals[kGameKind - 1].EarnedRuns -= 1;
      if (r->PitchingTotals[kReplayKind - 1].EarnedRuns > 0) r->PitchingTotals[kReplayKind - 1].EarnedRuns -= 1;
      // The run was counted against his line with the batting team as well.
      if (PlayerVsTeamRecord* v = GamePlayerVsTeam(p, F, E)) {
        const int slot = OpponentSlotOf(p, F);
        if (slot >= 0 && v->VsTeamEarnedRuns[static_cast<std::size_t>(slot)] > 0) v->VsTeamEarnedRuns[static_cast<std::size_t>(slot)] -= 1;
      }
    }
    c += 1;
    // The mark makes a repeated call harmless: a run already taken back is passed over.
    entry.TakenBackUnearned = 1;
  }
}

// Posts the run of the runner in slot 0 to 4, where 0 is the batter. Nothing happens when the game
// is over, the slot is empty or the runner was already posted on this play. On a home run the
// batter has to be posted last, as his run is the one that may end the game.
void ScoreRunner(Program& p, int runnerBase) {
  GameState& g = *p.game;
  if (runnerBase < 0 || runnerBase > 4 || p.session.GameOver == "Y") return;
  int runner = g.Runners.slot[static_cast<std::size_t>(runnerBase)].RunnerOnBase;
  // An empty slot has no run to post.
  if (runner < 1 || runner > kRosterSize) return;
  if (g.PlayResult != "HR" && g.RunPostedThisPlay[runner] == 1) return;

  int currentPitcher = g.PlayerAtPosition[g.FieldingSide][1];
  if (currentPitcher >= 1 && currentPitcher <= kRosterSize) g.PitcherRunsThisInning[currentPitcher] += 1;
  WriteScoringNote(p, g, runner, runnerBase);
  if (g.PaBatter != runner) g.PaRunnersScored += 1;

  GameRuleFacts rules = GameRulesOf(p);
  // Must come before the RBI decision, which needs the adjusted outs, and before the crediting,
  // which reads the earned pitcher from the slot.
  int A = SettleResponsibility(p, g, runnerBase, rules);
  int rbiCredit = DecideRbiCredit(p, g, runnerBase, runner, A);
  InsideParkCredit(p, g, runner);
  CreditTheRun(p, g, runnerBase, runner, rbiCredit);

  int B = g.BattingSide;
  g.RunsBySide[B] += 1;
  g.InningRuns[B][InningRow(g.Inning)] += 1;
  if (B == 2 && g.Inning >= g.RegulationInnings && g.RunsBySide[2] > g.RunsBySide[1]) g.play.WalkOffRunScored = 1;

  TrackLead(p, g);
  EndGameIfDecided(p, g, runnerBase);
  // Copied because ReleaseSlot clears the slot, while the loss depends on this runner's pitcher of
  // record.
  RunnerValues scored = g.Runners.slot[static_cast<std::size_t>(runnerBase)];
  SetPitchersOfRecord(g, scored, rbiCredit);
  ReleaseSlot(p, g, runnerBase);
  // The winning run ends the inning early, so its unearned runs are settled now. ReleaseSlot has
  // to run first, so that this runner is already among those past the plate.
  if (B == 2 && g.Inning >= g.RegulationInnings && g.RunsBySide[2] > g.RunsBySide[1]) TakeBackUnearnedRuns(p);
}

}  // namespace bb
