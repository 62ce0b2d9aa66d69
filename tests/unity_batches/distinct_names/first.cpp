/*
 * Puts one blank before a city's text: "Riverton" becomes " Riverton".
 */
#include <string>

namespace {

std::string Padded(const std::string& s) { return " " + s; }

}  // namespace

std::string CityText(const std::string& city) { return Padded(city); }
