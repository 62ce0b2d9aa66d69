#include "engine/result_picker.h"

#include "app/program.h"

namespace bb {

void FindPlayResult(Program&) {
  // The stages are wired in as the game state they work on becomes available.
}

}  // namespace bb
