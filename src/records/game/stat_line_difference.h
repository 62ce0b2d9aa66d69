// One batting line less another, count by count: what a game added to a record is
// the record now less its copy from the game's start.
#pragma once

#include "records/player/player_record.h"

namespace bb {

StatLine StatLineDifference(const StatLine& a, const StatLine& b);

}  // namespace bb
