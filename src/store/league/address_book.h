// Loading and saving the league address book (ZTADDRESSBOOK); the record layouts
// and their codecs are in records/address_book_record.h.
#pragma once

#include "records/address_book_record.h"

namespace bb {

struct Program;
class Journal;

// Reads the header and the members of the active league (creating an empty book
// when there is none), moves an older book's lists into the member records, gives
// the league name its default and sets LeagueTitle. Any failure ends the load
// silently, keeping what was read.
void LoadAddressBook(Program& p);
// Writes the header and all 240 members.
void SaveAddressBook(Program& p);
// The same whole file, queued in a save's journal so it goes out with the save.
void QueueAddressBook(Program& p, Journal& j);

}  // namespace bb
