// The two sides' managers as the engine asks them: the computer manager's lineup
// and in-game decisions, the choices a person makes for a human-managed side, and
// the questions put to a person about a computer change. The computer manager
// (manager/computer_manager.h) is the Program's default: it makes every computer
// decision and answers every question as the computer would (allowing every
// computer change), so a game with nobody at the screen plays on. The game screen
// installs its own, which keeps the computer's decisions and asks the person.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct SubstituteCounts;

// The computer's changes a person playing against it may be asked to allow, each
// with its own "Warn Before Computer:" preference.
enum class ComputerChange : unsigned char { PitchingChange, PinchHitter, PinchRunner, DefensiveSub };

class ManagerPort {
 public:
  virtual ~ManagerPort() = default;

  // ---- The computer manager's lineups. Every routine takes the side (1 visitors,
  //      2 home) it works on.
  // Takes stock of the side's bench and bullpen (and the game's blowout state); the
  // result stays in the game's ManagerScratch until the side is rated again.
  virtual const SubstituteCounts& RateAvailableSubstitutes(Program& p, int side) = 0;
  // A side taking the field gives its unplaced batters open positions they can play.
  virtual void FillOpenFieldingPositions(Program& p, int side) = 0;
  // Fills every open fielding position 2..9 and the designated hitter.
  virtual void ChooseComputerLineupPlayers(Program& p, int side) = 0;
  // Fills the empty batting places from the fielders.
  virtual void SetComputerBattingOrder(Program& p, int side) = 0;
  // Both sides before the first pitch: both starters, then both lineups.
  virtual void SetBothComputerLineups(Program& p) = 0;
  virtual void MakeDefensiveReplacement(Program& p, int side) = 0;
  // Brings the fielding side's lineup into order before the pitch and notes the moves.
  virtual void AnnounceDefensiveMoves(Program& p) = 0;
  // The general manager of the team in `slot` fits its roster to the day's limits
  // before a league game between computer teams.
  virtual void MakeComputerRosterMoves(Program& p, int slot) = 0;

  // ---- The computer manager's decisions during a game.
  virtual void DecideBuntOrSqueeze(Program& p) = 0;
  virtual void DecideStealOrHitAndRun(Program& p) = 0;
  virtual void DecidePitchoutOrPickoff(Program& p) = 0;
  virtual void DecideIntentionalWalk(Program& p) = 0;
  // The fielding side's infield and outfield alignment and whether its first baseman
  // holds the runner.
  virtual void SetDefensiveAlignment(Program& p) = 0;
  // Sends in a runner for the runner the driver named; sets PinchRunnerMade.
  virtual void ChoosePinchRunner(Program& p) = 0;
  // True when the batting side should look for a pinch hitter now.
  virtual bool ShouldConsiderPinchHitter(Program& p, int side) = 0;
  // Rates the batting side's bench against the pitcher on the mound.
  virtual void ListPinchHitCandidates(Program& p) = 0;
  // The batting side's pinch-hit decision before the batter's first pitch.
  virtual void ChoosePinchHitter(Program& p) = 0;
  // True when the fielding side `side` should weigh a pitching change before this
  // batter's first pitch.
  virtual bool ShouldConsiderReliever(Program& p, int side) = 0;
  // The pitching change of the fielding side `side`.
  virtual void ChooseReliefPitcher(Program& p, int side) = 0;
  // The side's bullpen: a pitcher chosen when the mound is empty or after a long rain
  // delay, and the warm-ups of a computer-managed side.
  virtual void ManageBullpenWarmups(Program& p, int side) = 0;
  // Between plays of a game shown play by play: a computer-managed side warms the
  // reliever it would bring in once a change draws near.
  virtual void WarmComputerBullpen(Program& p, int side) = 0;
  virtual void ClearPendingChallenge(Program& p) = 0;
  virtual void OfferReplayChallenge(Program& p) = 0;

  // ---- A person's choices.
  // A human-managed side's starting pitcher before the game. The computer manager
  // chooses as for its own side.
  virtual void ChooseStartingPitcher(Program& p, int side) = 0;
  // A human-managed side's lineup and batting order before the game, once both
  // starters are known. The computer manager sets it from the saved lineups.
  virtual void ChooseLineup(Program& p, int side) = 0;
  // The play calls of a person's side that need a further choice. `choices` are the
  // texts offered; the answer is the 1-based choice, 0 when the person cancels.
  // Which runners go when two or more are on base ("Stealing Bases").
  virtual int ChooseSteal(Program& p, const std::vector<std::string>& choices);
  // Which occupied base a pickoff throw goes to ("Choose Pickoff Base").
  virtual int ChoosePickoffBase(Program& p, const std::vector<std::string>& choices);
  // The kind of squeeze: "SUICIDE", "SAFETY", or "NONE" to cancel the call.
  virtual std::string ChooseSqueezeKind(Program& p);
  // "Please Confirm: Intentional Walk?"
  virtual bool ConfirmIntentionalWalk(Program& /*p*/) { return true; }
  // A call offered for review while a person watches (at least one side is
  // human-managed): the review is run to its end. The computer manager answers as
  // the computer would: a human side challenges when the reversal chance beats a
  // draw of 1..39, and every other review runs by itself. The game screen asks.
  virtual void ReviewCall(Program& p) = 0;
  // A person's pitching change, asked before anything changes. `question` is the
  // text shown ("Enter ... to pitch?"); when `offerDh` the departing pitcher may stay
  // in the game as designated hitter, and `leaveAsDh` takes that choice (it is
  // applied only once the change is made). False cancels. The default confirms
  // and keeps nobody as designated hitter.
  virtual bool ConfirmRelief(Program& /*p*/, int /*side*/, int /*pitcher*/, const std::string& /*question*/,
                             bool /*offerDh*/, bool& leaveAsDh) {
    leaveAsDh = false;
    return true;
  }
  // A reliever who is not warmed up: whether he comes in anyway (`question` is the
  // text shown). The default says yes.
  virtual bool EnterColdReliever(Program& /*p*/, int /*side*/, int /*pitcher*/, const std::string& /*question*/) {
    return true;
  }
  // The batting place 1..9 of a new pitcher who must bat and held no place; -99
  // cancels the change. `doubleSwitchMade` is set when the chosen place's player
  // moved to another position. The default takes the departing pitcher's place.
  virtual int ChooseDoubleSwitchPlace(Program& p, int side, int pitcher, bool& doubleSwitchMade);
  // The batting place 1..9 of `player` entering the field at `position` (2..9) from
  // the bench; -99 cancels. `leftIn` is set when a pinch hitter or runner was left in
  // the game at a fielding position on the way. The default takes the replaced
  // fielder's place, else the first empty one.
  virtual int ChooseLineupPlace(Program& p, int side, int player, int position, bool& leftIn);
  // "Choose Player To Be Removed From Lineup": the designated hitter of place
  // `dhPlace` moves into the field at `position` while the pitcher does not bat; the
  // answer is the batting place 1..9 the pitcher takes (its player leaves), 99
  // cancels. The default takes the place of the fielder the designated hitter
  // replaces, else cancels.
  virtual int FindNewPitcherSpot(Program& p, int side, int dhPlace, int position);
  // Whether a human opponent allows the computer's change `question` names (the
  // game screen asks when the change's preference says so).
  virtual bool AllowComputerChange(Program& /*p*/, int /*side*/, ComputerChange /*kind*/, const std::string& /*question*/) {
    return true;
  }
};

}  // namespace bb
