// The program's own derivations of the store's loads (store/team/load_derivations.h):
// the ratings and rate statistics of the engine, the pitch data of the pitch model
// and the default manager profile. The Program's constructor installs them.
#pragma once

#include <memory>

#include "store/team/load_derivations.h"

namespace bb {

std::unique_ptr<LoadDerivations> MakeStandardLoadDerivations();

}  // namespace bb
