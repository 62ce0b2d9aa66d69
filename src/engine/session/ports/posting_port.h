// What the play driver asks of the posting of a game at its end. The game layer's
// posting is the Program's default.
#pragma once

namespace bb {

struct Program;

class PostingPort {
 public:
  virtual ~PostingPort() = default;
  // The game's most valuable player, chosen the moment the game is over; the choice
  // draws from the game's generator. Returns his roster index (0: none).
  virtual int ChooseGameMvp(Program& p) = 0;
};

}  // namespace bb
