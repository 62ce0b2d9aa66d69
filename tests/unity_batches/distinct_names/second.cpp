/*
 * Puts double quotes around a nickname; quotes inside it stay unescaped.
 */
#include <string>

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::string NickText(const std::string& nick) { return Quoted(nick); }
