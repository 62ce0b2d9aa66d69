// Program preferences: the settings record, the sound settings, the recent-league list.
#pragma once

namespace bb {

struct Settings {
};

}  // namespace bb
