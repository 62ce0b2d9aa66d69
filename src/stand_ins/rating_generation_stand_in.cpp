// Stand-in until rating generation is built: leaves the ratings as they are.
#include "roster/rating_generation.h"

namespace bb {

void RatePlayerPower(Program&, int, int, const std::string&) {}

}  // namespace bb
