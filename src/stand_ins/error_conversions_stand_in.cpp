// Stand-in until the error conversions are built: every routine out stays an out.
#include "engine/error_conversions.h"

namespace bb {

void ConvertFieldingErrors(Program&) {}

}  // namespace bb
