// The active league's rules, draft state, address book and record book in memory.
#pragma once

namespace bb {

struct RulesState {
};

}  // namespace bb
