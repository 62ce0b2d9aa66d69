// Stand-in until the league address book is built: loads nothing.
#include "stand_ins/league_loaders.h"

namespace bb {

void LoadAddressBook(Program&) {}

}  // namespace bb
