// The persons a public-address page may call for: the shipped list of names of our
// own (data/Public-Address-Names.txt), built into the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bb {

// The list's text as shipped.
std::string_view PublicAddressNameText();
// Its names in order, comment lines left out: the draw's entries first, the
// default person last.
std::vector<std::string> PublicAddressNames();

}  // namespace bb
