// The history collections put in season order: the master, the two threshold and the
// twelve country collections of the edition rewritten so that their players stand by
// ascending season year (a stable order: players of one year keep theirs), each
// player's second record moved with him, and every record numbered anew from 1. A
// record whose year lies outside 1870..2050 is dropped. All fifteen land in one
// commit (staged_collections.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct ToolFolders;

// The suffixes of the collections put in order, in the order they are done.
std::vector<std::string> ResortedSuffixes();

// Each collection's old record numbers (1-based) in their new order.
std::vector<long long> ResortOrder(const std::vector<int>& statYears);

// Rewrites the collections under the folders' history root. False (with `problem`,
// every collection as it was) when a folder is missing or a file cannot be written;
// a folder without a player file gets an empty one.
bool ResortHistoryCollections(const ToolFolders& folders, std::string* problem);

// Asks, re-sorts, "DONE!".
void RunHistoryResort(Program& p);

}  // namespace bb
