// Stand-in until play presentation is built: assigns no uniform numbers.
#include "game/famous_uniforms.h"

namespace bb {

void AssignFamousUniformNumbers(Program&, int) {}

}  // namespace bb
