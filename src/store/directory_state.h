// The team directory in memory: team records and manager records by team number.
#pragma once

namespace bb {

struct DirectoryState {
};

}  // namespace bb
