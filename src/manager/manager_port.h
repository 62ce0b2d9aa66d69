// The choices a person makes for a human-managed side, and the questions put to a
// person about a computer change, all pass through this port. The default answers
// as the computer would (and allows every computer change), so a game with nobody
// at the screen plays on; the game screen installs its own.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

class ManagerPort {
 public:
  virtual ~ManagerPort() = default;
  // A human-managed side's starting pitcher before the game.
  virtual void ChooseStartingPitcher(Program& p, int side);
  // A human-managed side's lineup and batting order before the game, once both
  // starters are known.
  virtual void ChooseLineup(Program& p, int side);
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
  // human-managed): the review is run to its end. The default answers as the
  // computer would: a human side challenges when the reversal chance beats a draw
  // of 1..39, and every other review runs by itself. The game screen asks.
  virtual void ReviewCall(Program& p);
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
  // Whether a human opponent allows the computer's change `question` names.
  virtual bool AllowComputerChange(Program& /*p*/, int /*side*/, const std::string& /*question*/) { return true; }
};

}  // namespace bb
