/*
 * Keeps a line unless it is empty or starts with an apostrophe.
 */
#include <string>

namespace {

bool Ignore(const std::string& line) { return line.empty() || line[0] == '\''; }

}  // namespace

bool KeepLine(const std::string& line) { return !Ignore(line); }
