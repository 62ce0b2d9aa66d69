// The remarks of the program folder's remarks file that belong to the game's park.
#pragma once

#include <string>

namespace bb {

struct Program;

// The park's key: the first five characters of its name and of its city as the
// catalogue stores them, blanks kept ("" without a park).
std::string GameParkKey(Program& p);
// The park's home-run remarks of `kind` ("sight", "deep") for the side at bat.
void TellParkHomeRunRemark(Program& p, const char* kind);

}  // namespace bb
