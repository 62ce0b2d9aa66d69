// The league calendar in memory: the schedule, the played games and the playoff state.
#pragma once

namespace bb {

struct CalendarState {
};

}  // namespace bb
