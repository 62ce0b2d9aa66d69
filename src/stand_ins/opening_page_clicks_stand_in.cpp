// Stand-in for the opening page's clicks until they are built: a click opens nothing.
#include "page/page_clicks.h"

namespace bb {

PageClickOutcome OpeningPageClicked(Program&, OpeningPageModel&, const ItemId&, int) { return {}; }

}  // namespace bb
