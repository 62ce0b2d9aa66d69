// Clearing a loaded player's statistics: the league tools, the roster window's
// reset and the start of a game all use the one routine of the statistics layer.
#pragma once

#include "engine/stats/player_reset.h"
