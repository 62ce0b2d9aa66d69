// The game state as the store reads it (store/gameday/game_day_port.h): the view the
// Program's constructor installs.
#pragma once

#include <memory>

#include "store/gameday/game_day_port.h"

namespace bb {

std::unique_ptr<GameDayView> MakeGameStateDayView();

}  // namespace bb
