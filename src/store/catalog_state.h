// Program-folder catalogues in memory: ballparks and their name order, the phrase table.
#pragma once

namespace bb {

struct CatalogState {
};

}  // namespace bb
