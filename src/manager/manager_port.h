// The choices a person makes for a human-managed side, and the questions put to a
// person about a computer change, all pass through this port. The default answers
// as the computer would (and allows every computer change), so a game with nobody
// at the screen plays on; the game screen installs its own.
#pragma once

#include <string>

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
  // Whether a human opponent allows the computer's change `question` names.
  virtual bool AllowComputerChange(Program& /*p*/, int /*side*/, const std::string& /*question*/) { return true; }
};

}  // namespace bb
