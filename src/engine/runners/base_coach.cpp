/*
 * Decides who answers a running-game question, puts it to a person when one is in charge, and
 * converts safe chances by the league's OutfieldAssistFactor. A question goes from PersonDecides
 * through the text builder to AskBaseCoachQuestion, which waits for the installed coach and leaves
 * the answer in BaseCoachChoice. The runner's SafeChance entry must be filled beforehand, since
 * the offer rule and the wording both read it. The conversions change no state and come in two
 * pairs, each with a function that leans a chance and one that leans it back.
 */
#include "engine/runners/base_coach.h"

#include <algorithm>
#include <cstdlib>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_options.h"
#include "engine/session/game_state.h"
#include "platform/numbers/numbers.h"
#include "program/random_draws.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"

namespace bb {
namespace {

// A slot outside 1 to 4 reads as chance 0.
int SafeChanceOf(const GameState& g, int slot) {
  return slot >= 1 && slot <= 4 ? g.play.runners.SafeChance[static_cast<std::size_t>(slot)] : 0;
}

const char* BaseWords(int targetBase) {
  switch (targetBase) {
    case 4: return "home";
    case 3: return "third";
    default: return "second";
  }
}

}  // namespace

int LeagueOutfieldThrowChance(const GameState& g, int safeChance) {
  double f = g.OutfieldAssistFactor;
  if (f == 1 || f <= 0 || safeChance >= 100) return safeChance;
  // The out chance is scaled, not the safe one: 70 at factor 1.2 gives 100 - 30 * 1.2 = 64. At 10
  // the sum is -8, held to 1.
  int c = static_cast<int>(RoundHalfEven(100 - (100 - safeChance) * f));
  return c < 1 ? 1 : c;
}

int ChanceAgainstLeagueThrows(const GameState& g, int safeChance) {
  double f = g.OutfieldAssistFactor;
  if (f == 1 || f <= 0 || safeChance >= 100) return safeChance;
  // Undoes the scaling: 64 at factor 1.2 returns to 70. A chance that was held to 1 does not come
  // back exactly.
  return static_cast<int>(RoundHalfEven(100 - (100 - safeChance) / f));
}

int LeagueChanceAsBuilt(const GameState& g, int builtChance) {
  double f = g.OutfieldAssistFactor;
  if (f == 1 || f <= 0 || builtChance <= 0) return builtChance;
  // A built 120 at factor 1.25 becomes 96, no longer certain.
  return static_cast<int>(RoundHalfEven(builtChance / f));
}

int BuiltChanceAgainstLeagueThrows(const GameState& g, int safeChance) {
  double f = g.OutfieldAssistFactor;
  if (f == 1 || f <= 0 || safeChance >= 100) return safeChance;
  // 64 at factor 1.25 returns to 80; 96 would give 120 and is held to 100.
  return std::min(100, static_cast<int>(RoundHalfEven(safeChance * f)));
}

bool PersonDecides(Program& p, CoachQuestion kind, bool computerForSide) {
  GameState& g = Game(p);
  if (g.ZoomMode != 0 || p.Coach() == nullptr || ComputerBaseCoachOn(p)) return false;
  const PlayDriverState& d = Driver(p);
  if (kind == CoachQuestion::Send) {
    if (d.BattingManagerKind == "C") return false;
    // `computerForSide` matters for a send alone; throw and cut look only at the fielding manager.
    if (computerForSide && g.SideManagerKind[static_cast<std::size_t>(g.BattingSide)] == "C") return false;
    return true;
  }
  return d.FieldingManagerKind != "C";
}

bool AdvanceOfferHolds(Program& p, int slot) {
  int k = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kOfferBaseAdvancement];
  if (k <= 0) return false;
  // Two draws blur the bar around 10 * k: k = 8 with draws 12 and 5 gives 87, and a chance of 87
  // is not held. Separate statements fix the order of the draws.
  int bar = 10 * k + RandomInt(p, 15);
  bar -= RandomInt(p, 15);
  return SafeChanceOf(Game(p), slot) < bar;
}

std::string BaseCoachQuestionText(Program& p, CoachQuestion kind, int slot, int targetBase) {
  GameState& g = Game(p);
  std::string text;
  switch (kind) {
    case CoachQuestion::Send:
      text = "Send " + RunnerLastName(p, slot) + (targetBase == 4 ? " home?" : std::string(" to ") + BaseWords(targetBase) + "?");
      break;
    case CoachQuestion::Throw:
      text = targetBase == 4 ? std::string("Throw home") + "?" : std::string("Throw to ") + BaseWords(targetBase) + "?";
      break;
    case CoachQuestion::Cut: text = std::string("Cut throw to ") + BaseWords(targetBase) + "?"; break;
  }
  if (p.rules->LeagueRules.ShowBaseRunnerSuccess != 0) {
    int s = SafeChanceOf(g, slot);
    if (kind == CoachQuestion::Send) {
      text += " Safe chance " + std::to_string(s) + "%.";
    } else {
      // abs keeps the figure positive for a chance above 100: 105 shows 5%.
      text += " Out chance " + std::to_string(std::abs(100 - s)) + "%.";
    }
  }
  return text;
}

bool AskBaseCoachDecision(Program& p, CoachQuestion kind, int slot, int targetBase) {
  GameState& g = Game(p);
  int runner = slot >= 0 && slot <= 4 ? g.Runners.RunnerOnBase(slot) : 0;
  return AskBaseCoachQuestion(p, kind, BaseCoachQuestionText(p, kind, slot, targetBase), runner);
}

bool AskBaseCoachQuestion(Program& p, CoachQuestion kind, const std::string& question, int runner) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  r.BaseCoachQuestion = question;
  r.BaseCoachDecidingSide = kind == CoachQuestion::Send ? g.BattingSide : g.FieldingSide;
  r.BaseCoachRunner = runner;
  // "N" stands first, so without a coach the answer is no.
  g.play.BaseCoachChoice = "N";
  bool yes = false;
  if (BaseCoach* coach = p.Coach()) {
    BaseCoachAsk ask;
    ask.Kind = kind;
    ask.Question = r.BaseCoachQuestion;
    ask.DecidingSide = r.BaseCoachDecidingSide;
    ask.Runner = r.BaseCoachRunner;
    ask.PromptText = g.play.grounder.BaseCoachPromptText;
    ask.ClockSeconds = 5 * p.rules->LeagueRules.BatterPitcherClockList;
    // Raised only while Answer runs.
    p.session.BaseCoachShown = 1;
    yes = coach->Answer(ask);
    p.session.BaseCoachShown = 0;
  }
  g.play.BaseCoachChoice = yes ? "Y" : "N";
  return yes;
}

}  // namespace bb
