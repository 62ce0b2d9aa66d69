// Stand-in until the box score and score sheet renderings are built: both texts are
// empty, so a box-score set carries no text lines yet.
#include "game/box_score_text.h"

namespace bb {

std::vector<std::string> SaveBoxScoreText(Program&) { return {}; }
std::vector<std::string> SaveScoresheetText(Program&) { return {}; }

}  // namespace bb
