// The game state record (UPDATE) the host sends after every play: built from the
// host's game, checked and taken by the joining computer (SendUpdate and
// ReceiveUpdate of league/internet_messages.h run these).
#pragma once

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;

Bytes GameStateBytes(Program& p);
// Every field the joining computer uses is in range (runner bytes and the pitch
// count flag are repaired instead, as the record allows).
bool GameStateValid(const Bytes& b);
void ApplyGameState(Program& p, const Bytes& b);

}  // namespace bb
