// A batter stretches his hit by one base: a single into a double, a double into a
// triple, a triple into an inside-the-park home run. One design for the three: the
// chance, the send, the throw (relayed on the longer tries), the close play, and on
// success the longer hit in the result, the notation and every line that counts it.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/single_steps.h"
#include "engine/runners/base_coach.h"
#include "engine/runners/outfield/hit_credits.h"
#include "engine/runners/outfield/outfield_tools.h"
#include "engine/runners/race_narration.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"

namespace bb {
namespace {

using outfield::R;
using outfield::Round;

// The three tries: S stretches a single (batter on first), D a double, T a triple.
enum class Stretch : unsigned char { S = 1, D = 2, T = 3 };

// The number is both the base the batter now stands on and the length of his hit, so adding 1
// gives the base he tries for and the length of the hit if he makes it.
int SlotOf(Stretch m) { return static_cast<int>(m); }

// The outfielder who gets the ball when an infielder fielded the hit.
int OutfielderWithBall(int fielder, int location) {
  switch (fielder) {
    case 1:
    case 4: return location == 64 ? 8 : 9;
    case 3: return 9;
    case 5: return 7;
    case 6: return location == 64 ? 8 : 4;
    // An outfielder keeps the ball himself.
    default: return fielder;
  }
}

// The batter's chance.
int BatterChance(Program& p, Stretch m, int arm) {
  int sc = (m == Stretch::S ? 55 : 60) + R(p, 20);
  sc -= R(p, 20);
  // An arm of 5 is neutral. An arm of 7 takes 6 points off, while 0, also what a missing fielder
  // gives, adds 15.
  sc += 15 - 3 * arm;
  // A weak arm helps the batter further: 0 or 1 always, 4 one time in four, 5 or more never. A 60
  // on a single becomes 60 * 1.3 + 15 = 93; on a triple it becomes 155, which the clamp below
  // brings down to 90.
  if (arm <= R(p, 4)) {
    if (m == Stretch::S) sc = Round(sc * 1.3 + 15);
    else if (m == Stretch::D) sc += 15;
    else sc = sc * 2 + 35;
  }
  if (m == Stretch::T) return std::clamp(sc, 1, 90);
  sc -= R(p, 10);
  if (m == Stretch::D) return std::clamp(sc, 1, 90);
  // A single's chance is not clamped but drawn again near the edge it passed: under 30 it lands
  // between 16 and 44, over 80 between 66 and 94.
  if (sc < 30) {
    sc = 30 + R(p, 15);
    sc -= R(p, 15);
  } else if (sc > 80) {
    sc = 80 + R(p, 15);
    sc -= R(p, 15);
  }
  return sc;
}

// The league's advance offer hands the decision to the computer, who then
// sends the batter.
bool AutoSend(Program& p, Stretch m, int sc) {
  GameState& g = Game(p);
  // A home run that was played as a triple is always sent on, before any league setting is looked
  // at.
  if (m == Stretch::T && g.play.runners.HomeRunPlayedAsTriple == 1) return true;
  int k = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kOfferBaseAdvancement];
  if (k <= 0) return false;
  if (R(p, m == Stretch::T ? 4 : 3) != 1) return false;
  // The league's number sets the bar at ten times itself, give or take 14: a setting of 6 asks for
  // a chance of 46 to 74. Zero or less has already turned the offer off.
  int bar = 10 * k + R(p, 15);
  bar -= R(p, 15);
  if (sc < bar) return false;
  // From the inning before the last scheduled one, a try that passed everything else goes ahead
  // only half the time for a single and a third of the time for the others.
  return g.Inning <= g.RegulationInnings - 2 || R(p, m == Stretch::S ? 2 : 3) == 1;
}

// The tests run in order and a later one overrides an earlier one, so moving a line changes who is
// sent.
bool ComputerSends(Program& p, Stretch m, int sc, bool autoSend) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int rb = g.RunsBySide[At(g.BattingSide)], rf = g.RunsBySide[At(g.FieldingSide)];
  int ri = g.RegulationInnings;
  bool y = false;
  // The bar is 61 to 80 for a single and 61 to 75 for the longer hits.
  if (sc >= 60 + R(p, m == Stretch::S ? 20 : 15)) y = true;
  if (r.RunMargin <= -2 && g.Inning >= ri - 2) y = false;
  if (autoSend) y = true;
  // A triple is settled here, so an automatic send stands. For a single or a double the rules
  // below can still call it off.
  if (m == Stretch::T) return y;
  // With nobody out and the bases empty when the play began, the batter needs a chance of at least
  // 71 to 90.
  if (g.Outs == 0 && Driver(p).PlayStartBases.Empty() && sc < 70 + R(p, 20)) y = false;
  // Four or more runs behind, he stays put in any inning; three behind is enough from the inning
  // before the last scheduled one.
  if (rb + 3 < rf) y = false;
  if (rb + 2 < rf && g.Inning >= ri - 1) y = false;
  // A double is not stretched to third with two outs.
  if (m == Stretch::D && g.Outs == 2) y = false;
  return y;
}

bool DecideTry(Program& p, Stretch m, int sc) {
  GameState& g = Game(p);
  bool autoSend = AutoSend(p, m, sc);
  // An automatic send skips the question even when a person manages the side. The computer weighs
  // the chance after ChanceAgainstLeagueThrows, while a person is shown `sc` itself.
  if (autoSend || !PersonDecides(p, CoachQuestion::Send)) return ComputerSends(p, m, ChanceAgainstLeagueThrows(g, sc), autoSend);
  static const char* const kTries[] = {"", "Try for a double with ", "Try for a triple with ", "Try for a Home Run with "};
  std::string question = kTries[SlotOf(m)] + g.BatterName + "?";
  if (p.rules->LeagueRules.ShowBaseRunnerSuccess != 0) question += " Safe chance" + NumberText(sc) + "%.";
  return AskBaseCoachQuestion(p, CoachQuestion::Send, question, g.BatterIndex);
}

// The batter holds.
void Hold(Program& p, Stretch m) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  if (m == Stretch::S) {
    SetTextLine(p, g.BatterName + " holds at first");
    CurrentLineData(p).LineBallReturn = 1;
    PickRelayFielder(p);
  } else {
    AppendTextLine(p, "and holds");
    int loc = g.BallLocation;
    // The throw comes in to position 6 from the right fielder, and from the center fielder on
    // balls in zones 4, 43 or 89; from anywhere else it goes to 4.
    bool six = r.BallFielder == 9 || (r.BallFielder == 8 && (loc == 4 || loc == 43 || loc == 89));
    g.play.ReceivingFielder = six ? 6 : 4;
    CurrentLineData(p).LineBallReturn = 1;
  }
  // The receiver becomes the last digit of the code, 406 for position 6, so he must be chosen
  // before this line.
  CurrentLineData(p).LineAnimationCode = 400 + g.play.ReceivingFielder;
  ShowPlayByPlayLine(p);
  if (m == Stretch::S) {
    PickSingleForPhrase(p);
    if (g.play.narration.BaseHitSaid == 0) {
      PickBaseHitPhrase(p);
      ShowPlayByPlayLine(p);
    }
  }
  g.PlayContinuation = "N";
}

void TellGo(Program& p, Stretch m) {
  GameState& g = Game(p);
  if (m == Stretch::S) {
    AppendTextLine(p, "he's trying for two");
  } else if (m == Stretch::D) {
    if (R(p, 10) <= 3) AppendTextLine(p, "he's " + PhraseText(p, 229, "is going for third") + "!");
    else AppendTextLine(p, PhraseText(p, 314, "he'll try for a triple"));
  } else {
    AppendTextLine(p, "he's trying for home");
  }
  ShowPlayByPlayLine(p);
  if (m != Stretch::D) StorePlayLogText(p, g.ScoringSummaryText);
}

// Returns the relay man's position, or 0 for a direct throw, which is what a try for second always
// gets.
int RelayFor(Program& p, Stretch m) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  bool offWall = g.play.hits.OffTheWallFlag == 1;
  int loc = g.BallLocation, bf = r.BallFielder;
  bool relay = false;
  if (m == Stretch::D) {
    // Each condition that fits makes its own draw. A ball in zone 90 off the wall to fielder 9
    // gets two, so it is relayed 75% of the time rather than half.
    relay = (offWall && bf == 9 && R(p, 2) == 1) || (offWall && bf == 8 && loc == 89 && R(p, 2) == 1) ||
            (loc == 90 && R(p, 2) == 1);
  } else if (m == Stretch::T) {
    // Toward home, a ball off the wall or down a line is always relayed, any other half the time.
    relay = offWall || loc == 70 || loc == 90 || R(p, 2) == 1;
  }
  if (!relay) return 0;
  // The relay man is 6 for a ball from the left fielder or from left center, and 4 for the rest.
  return bf == 7 || loc == 78 ? 6 : 4;
}

// The throw lines, the receiver and the marks of the field animation.
void Throw(Program& p, Stretch m) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  FielderNameOf(p) = FielderDisplayName(p, r.BallFielder);
  r.RelayFielder = RelayFor(p, m);
  // Without a relay the name is cleared, so one from an earlier play cannot be told again.
  r.RelayFielderName = r.RelayFielder != 0 ? FielderDisplayName(p, r.RelayFielder) : std::string();
  int base = SlotOf(m) + 1;
  if (m == Stretch::T && r.RelayFielder != 0) {
    AppendTextLine(p, FielderNameOf(p) + " fires to " + r.RelayFielderName);
    CurrentLineData(p).LineAnimationCode = 400 + r.RelayFielder;
    ShowPlayByPlayLine(p);
    NarrateRelayThrow(p);
    ShowPlayByPlayLine(p);
  } else {
    PickThrowFromPhrase(p);
    ShowPlayByPlayLine(p);
    if (m == Stretch::D && r.RelayFielder != 0) {
      NarrateRelayThrow(p);
      CurrentLineData(p).LineAnimationCode = 400 + r.RelayFielder;
      ShowPlayByPlayLine(p);
    }
  }
  // The receiver covers the base tried for: 5 at third, 2 at home, and at second 6 when the right
  // fielder throws or 4 otherwise. Out later credits him with the putout.
  if (m == Stretch::S) g.play.ReceivingFielder = r.BallFielder == 9 ? 6 : 4;
  else g.play.ReceivingFielder = m == Stretch::D ? 5 : 2;
  if (m == Stretch::T) {
    SetLineBallTarget(p, 4);
    CurrentLineData(p).LineAnimationCode = 402;
    PlaceFielderAtBase(p, LineCount(p), 2, 4);
    ShowPlayByPlayLine(p);
    return;
  }
  // On tries for second and third the marks go on the line after the current one, hence LineCount
  // plus 1 below. They are set after the last throw line has been shown, so the next line of the
  // play carries them.
  PlayLinePresentation& next = NextLineData(p);
  next.LineBallTargetLeft = BaseScreenLeft(base);
  next.LineBallTargetTop = BaseScreenTop(base);
  next.LineAnimationCode = m == Stretch::S ? 102 : 103;
  PlaceFielderAtBase(p, LineCount(p) + 1, g.play.ReceivingFielder, base);
}

// How close the play is, and its lines before the call.
bool TellClosePlay(Program& p, Stretch m, int sc, bool safe) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  Closeness c = Closeness::Close;
  int dead = R(p, 20), easy = R(p, 25);
  // On a try for third or home a low chance decides the play itself: at 31 or less the batter is
  // out whatever the draw said, and up to 50 he may be. On a try for second the closeness must fit
  // the draw and cannot change it.
  if (sc <= 30 + dead && (m != Stretch::S || !safe)) {
    c = Closeness::Dead;
    safe = false;
  }
  // The same holds at the other end, from a bar of 71 to 95. The two ranges do not meet, so a play
  // cannot be both dead and easy.
  if (sc > 70 + easy && (m != Stretch::S || safe)) {
    c = Closeness::Easy;
    safe = true;
  }
  r.PlayCloseness = c;
  g.play.RunnerSafe = safe ? "Y" : "N";
  if (c == Closeness::Easy && R(p, 2) == 1) AddShownLine(p, g.BatterName + " will make it easily");
  if (c == Closeness::Close && R(p, 2) == 1) AddShownLine(p, PhraseText(p, 114, "it'll be close"));
  if (c == Closeness::Dead && R(p, 2) == 1) AddShownLine(p, PhraseText(p, 115, "he's dead"));
  if (c != Closeness::Easy && R(p, 2) == 1) {
    if (m == Stretch::T || R(p, 2) == 1) AddShownLine(p, g.BatterName + " slides");
    // The name has to pass from the thrower to the receiver before the tag is described.
    FielderNameOf(p) = FielderDisplayName(p, g.play.ReceivingFielder);
    PickTagPhrase(p);
    ShowPlayByPlayLine(p);
  }
  // These two fields are filled on tries for third and home only; RunnerName and TargetBase below
  // are set for all three.
  if (m != Stretch::S) {
    r.StretchTargetBase = SlotOf(m) + 1;
    r.StretchRunnerSafe = g.play.RunnerSafe;
  }
  r.RunnerName = g.BatterName;
  r.TargetBase = SlotOf(m) + 1;
  if (c != Closeness::Easy) NarrateOverslide(p);
  // The answer may differ from the draw passed in, so the caller must go on with this one.
  return safe;
}

// The hit's own token in the batter's cell: the last token that starts with its
// code (runner tokens may follow it).
void RewriteHitToken(Program& p, const std::string& from, const std::string& to) {
  std::string& cell = BatterCell(p);
  // The search runs from the end of the cell and changes the first match it meets. In "S ,12 " the
  // S becomes D, giving "D ,12 "; with no match the cell stays as it is.
  for (std::size_t i = cell.size(); i-- > 0;) {
    if (cell.compare(i, from.size(), from) != 0) continue;
    // The code must start a token and, by the next test, also end it, so a longer token with the
    // same first letter is left alone.
    if (i > 0 && cell[i - 1] != ' ') continue;
    std::size_t end = i + from.size();
    if (end < cell.size() && cell[end] != ' ' && cell[end] != ',' && cell[end] != '/') continue;
    cell.replace(i, from.size(), to);
    return;
  }
}

std::string DirectionWords(Program& p, Stretch m) {
  GameState& g = Game(p);
  return SingleDirectionWords(g.BallLocation, m == Stretch::S && g.play.BattedBallType == "OFF-WALL");
}

// The blanks at both ends join the batter's text to the direction. A single takes its verb from
// BattedBallType and a double from BallFlightKind; other values get the plain "doubled" or
// "tripled".
std::string Verb(Program& p, Stretch m, int runnersAtStart) {
  GameState& g = Game(p);
  if (m == Stretch::S) {
    const std::string& type = g.play.BattedBallType;
    if (type == "LINER") return " lined a double ";
    if (type == "GROUNDER") return " grounded a double ";
    if (type == "OFF-WALL") return " doubled off the wall ";
    return " doubled ";
  }
  if (m == Stretch::D) {
    const auto& kind = g.play.BallFlightKind;
    if (kind == "LINEDRIVE") return " lined a triple ";
    if (kind == "GROUND") return " grounded a triple ";
    return " tripled ";
  }
  return std::string(" hit a ") + HomeRunKindText(runnersAtStart) + " inside the park homer ";
}

// Counts from the play's start, because by now the runners may have moved or scored and the batter
// himself is on base.
int RunnersAtStart(const GameState& g) {
  int n = 0;
  for (int base = 1; base <= 3; ++base) n += g.RunnerAtPlayStart[At(base)] != 0 ? 1 : 0;
  return n;
}

// Safe; the hit becomes the longer one.
void Safe(Program& p, Stretch m) {
  GameState& g = Game(p);
  int s = SlotOf(m);
  AppendTextLine(p, "safe!");
  CueCrowdNoiseForLine(p);
  CurrentLineData(p).LineUmpireSound = 40;
  if (m != Stretch::S && g.BattingSide == 2) {
    CurrentLineData(p).LineSoundCue = 61;
    CurrentLineData(p).LineSoundVolume = 1;
  }
  ShowPlayByPlayLine(p);
  static const char* const kResults[] = {"", "D", "T", "HR"};
  g.PlayResult = kResults[s];
  // The shorter hit recorded for this batter and inning is overwritten.
  g.InningResultCode.At(g.Inning, g.BattingSide, g.BatterIndex) = g.PlayResult;
  int runners = RunnersAtStart(g);
  if (m == Stretch::T) {
    g.HighlightMarked = "Y";
    AppendTextLine(p, "Inside the park Home Run!");
    if (g.BattingSide == 2) CurrentLineData(p).LineSoundCue = 61;
    ShowPlayByPlayLine(p);
    g.play.InsideParkHomeRun = 1;
  }
  // The batter leaves the base he holds for the next one. From third that is slot 4, where
  // ScoreRunner then brings him in.
  AdvanceRunnerOneBase(p, s);
  if (m == Stretch::T) ScoreRunner(p, 4);
  static const char* const kTokens[] = {"S", "D", "T", "HR"};
  // For a single `s` is 1, so "S" is replaced by "D"; for a triple "T" becomes "HR".
  RewriteHitToken(p, kTokens[s - 1], kTokens[s]);
  g.ScoringSummaryText = BatterSummaryText(p) + Verb(p, m, runners) + DirectionWords(p, m);
  CreditHitKind(p, s + 1, 1);
  // The shorter hit is taken back so the batter and pitcher do not have both counted. The hit
  // itself is not credited again, as it was when it fell.
  CreditHitKind(p, s, -1);
  if (m == Stretch::T) {
    if (runners >= 3) CreditGrandSlam(p);
    // The note prints the home-run totals, so it comes after the count above.
    AddInsideParkHomeRunLine(p, runners);
  }
}

// Thrown out; the batter keeps his hit.
void Out(Program& p, Stretch m) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  int s = SlotOf(m);
  // The token lists the hands the ball went through: fielder 9, relay 4 and receiver 5 give "/945
  // ".
  std::string token = "/" + std::to_string(r.BallFielder);
  if (m != Stretch::S && r.RelayFielder != 0) token += std::to_string(r.RelayFielder);
  AppendBatterNotation(p, token + std::to_string(g.play.ReceivingFielder) + " ");
  g.Outs += 1;
  g.ErrorAdjustedOuts += 1;
  AppendTextLine(p, "out!");
  CueCrowdForOut(p);
  CurrentLineData(p).LineUmpireSound = 50;
  ShowPlayByPlayLine(p);
  // He is taken off the base he started from, since he was never moved to the one he tried for.
  ClearRunnerSlot(p, s);
  g.ScoringSummaryText += m == Stretch::S ? ", out at 2nd" : m == Stretch::D ? ", out at 3rd" : ", out at home";
  CreditPitcherOuts(p, 1);
  CreditPutout(p, g.play.ReceivingFielder);
  CreditAssist(p, r.BallFielder);
  if (m != Stretch::S && r.RelayFielder != 0) CreditAssist(p, r.RelayFielder);
}

void ResolveStretch(Program& p, Stretch m) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  // ComputerSends reads this margin, so it is set before the decision.
  r.RunMargin = BattingLead(g);
  r.ContinuationResolved = 1;
  if (m == Stretch::S) r.BatterTurnAnimated = 1;
  g.PlayContinuation = "N";
  if (r.BallFielder == 0) r.BallFielder = g.play.FielderPosition;
  // An infielder is replaced by the outfielder who has the ball, before his arm, name and assist
  // are looked up.
  r.BallFielder = OutfielderWithBall(r.BallFielder, g.BallLocation);
  int s = SlotOf(m);
  // The try needs this batter still standing on the base of his hit; if he is gone, or there is no
  // batter, nothing more happens.
  if (g.Runners.RunnerOnBase(s) != g.BatterIndex || g.BatterIndex == 0) return;
  // A home run the picker kept in the park is no throw the league's outfield assists
  // count: the real season's lines hold it as a home run. The league's factor on
  // outfield throws leaves its chance as the game's own.
  const bool keptHomeRun = m == Stretch::T && r.HomeRunPlayedAsTriple == 1;
  const int chance = BatterChance(p, m, OutfieldArmAt(p, r.BallFielder));
  int sc = keptHomeRun ? chance : LeagueOutfieldThrowChance(g, chance);
  r.SafeChance[At(s)] = sc;
  bool go = DecideTry(p, m, sc);
  g.play.BaseCoachChoice = go ? "Y" : "N";
  if (!go) {
    Hold(p, m);
    return;
  }
  TellGo(p, m);
  r.ThrowAtLeadRunner = true;
  Throw(p, m);
  bool safe = R(p, 100) <= sc;
  // A kept home run gets a second way to be safe, eight times in ten: with a chance of 50 that
  // makes 90% before the closeness is settled.
  if (keptHomeRun && R(p, 10) <= 8) safe = true;
  safe = TellClosePlay(p, m, sc, safe);
  if (safe) Safe(p, m);
  else Out(p, m);
  // The log is written again because Safe and Out have both changed the summary.
  StorePlayLogText(p, g.ScoringSummaryText);
  g.PlayContinuation = "N";
}

}  // namespace

// The three names give the hit being tried for, the argument the hit in hand: AdvanceOnDouble
// starts from a single.
void AdvanceOnDouble(Program& p) { ResolveStretch(p, Stretch::S); }
void AdvanceOnTriple(Program& p) { ResolveStretch(p, Stretch::D); }
void AdvanceOnInsideParkHomer(Program& p) { ResolveStretch(p, Stretch::T); }

}  // namespace bb
