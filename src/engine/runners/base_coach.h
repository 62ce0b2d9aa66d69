// The base coach's decisions: whether a runner is sent, whether the defence throws
// at him, whether the throw is cut off. The computer answers unless a person manages
// the deciding side and a BaseCoach is installed to put the question to him.
#pragma once

#include <string>

namespace bb {

struct Program;
struct GameState;

enum class CoachQuestion : unsigned char { Send, Throw, Cut };

// One question put to a person.
struct BaseCoachAsk {
  CoachQuestion Kind = CoachQuestion::Send;
  std::string Question;     // e.g. "Send Jones home? Safe chance 64%."
  int DecidingSide = 0;     // the batting side for a send, the fielding side otherwise
  int Runner = 0;           // roster index of the batting side's runner
  std::string PromptText;   // the play so far
  int ClockSeconds = 0;     // 0: no clock
};

// What puts a question to a person: the game screen's window, the internet host's
// peer, a test's script. An answer comes back in bounded time: when the clock runs
// out or the peer is lost the answer is "N" (false).
class BaseCoach {
 public:
  virtual ~BaseCoach() = default;
  // true for "Y".
  virtual bool Answer(const BaseCoachAsk& ask) = 0;
};

// True when a person answers this kind of question now: the game is not zoomed, the
// deciding side's manager for the decision is a person, "Computer Base Coach" is
// off and a base coach is installed. `computerForSide` makes the computer decide for
// the batting side's manager kind (the single's lead runner).
bool PersonDecides(Program& p, CoachQuestion kind, bool computerForSide = false);

// The advance offer rule: the lead runner of `slot` is held without a question when
// the league offers the advance only above a success rate his chance falls short of.
bool AdvanceOfferHolds(Program& p, int slot);

// The question's text for the runner of `slot` going to `targetBase` (2, 3, 4), with
// the chance appended when the league shows it.
std::string BaseCoachQuestionText(Program& p, CoachQuestion kind, int slot, int targetBase);

// Puts the question to the person through the installed base coach and stores the
// answer in BaseCoachChoice. Only after PersonDecides said so.
bool AskBaseCoachDecision(Program& p, CoachQuestion kind, int slot, int targetBase);
// Puts a question of its own wording (the dive, the stretch of a hit, the risky
// play on the batter, the throw and the cut on a double steal) about player
// `runner` to the person deciding for the side `kind` belongs to (the send to the
// batting side, the throw and the cut to the fielding side); the answer goes to
// BaseCoachChoice. Only after PersonDecides said so.
bool AskBaseCoachQuestion(Program& p, CoachQuestion kind, const std::string& question, int runner);

// The league's outfield throws. In a league replaying a real season with its real
// rosters the league calibration measures how much likelier the season's outfielders
// threw a runner out than the replay's have (OutfieldAssistFactor; 1 in any other
// league). The out chance of a throw from the outfield is that much larger: this is
// the safe chance the base coach shows a person and the race is rolled from. A
// certain advance (100 or more) stays certain; the chance is at least 1. The try for
// home of a home run the result picker kept in the park is no such throw (the real
// season counts it as a home run) and keeps the game's own chance.
int LeagueOutfieldThrowChance(const GameState& g, int safeChance);
// A computer base coach weighs a runner's chance against the league's throws: the
// risk he takes is the one he would take against the game's own throws, so that the
// runners of a league whose throws beat them more often still run as often, and more
// of them are out. The chance the league's factor turned `safeChance` from.
int ChanceAgainstLeagueThrows(const GameState& g, int safeChance);
// The runners going for one base more on a single, and the runners tagging up after
// a catch short of a deep fly, whose chance the game builds past certain for many of
// them before it is held to 100: there the league's throws divide the chance as it is
// built, before the hold, so that a league whose outfielders threw out more runners
// than the game's own also has more runners it throws at (a chance the game would
// make certain can become one the outfielder tries). `builtChance` may be above 100;
// the result is at least 0 and the hold to 100 comes after.
int LeagueChanceAsBuilt(const GameState& g, int builtChance);
// The chance a computer base coach weighs for a runner shown `safeChance` under the
// league's throws as LeagueChanceAsBuilt leans them: the game's own chance, held to 100.
int BuiltChanceAgainstLeagueThrows(const GameState& g, int safeChance);

// The answer of whoever decides: the person when PersonDecides, else `computer`.
template <class ComputerRule>
bool DecideQuestion(Program& p, CoachQuestion kind, int slot, int targetBase, ComputerRule computer,
                    bool computerForSide = false) {
  if (PersonDecides(p, kind, computerForSide)) return AskBaseCoachDecision(p, kind, slot, targetBase);
  return computer();
}

}  // namespace bb
