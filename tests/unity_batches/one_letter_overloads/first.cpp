/*
 * Turns a hit count into text: 12 gives "12 hits".
 */
#include <string>

namespace {

std::string N(long long n) { return std::to_string(n); }

}  // namespace

std::string HitsText(long long hits) { return N(hits) + " hits"; }
