/*
 * Writes a count behind a hash sign: 7 gives "#7".
 */
#include <string>

namespace {

std::string N(int v) { return "#" + std::to_string(v); }

}  // namespace

std::string MarkerText(int count) { return N(count); }
