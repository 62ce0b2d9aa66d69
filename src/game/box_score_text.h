// The box score and the score sheet as text, line by line, for the box-score set.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

std::vector<std::string> SaveBoxScoreText(Program& p);
std::vector<std::string> SaveScoresheetText(Program& p);

}  // namespace bb
