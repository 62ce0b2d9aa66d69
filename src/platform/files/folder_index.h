// Control over the path layer's folder indexes beyond what ResolveCase does itself.
#pragma once

#include <filesystem>
#include <optional>

namespace bb {

// Drops every folder index, so the next lookups list their folders again (for tools
// that remove and rebuild whole folder trees under the same names).
void ForgetFolderIndexes();

// Whether the folder of `p` holds its name (in any letter case), answered from the
// folder's listing when that listing was checked in the open stamp check scope
// round: the program's own changes are in it, another hand's are seen in the next
// round, as with ResolveCase. nullopt outside a scope or when the folder's listing
// was not checked in this round; the disk is not looked at.
std::optional<bool> ListedInCheckedFolder(const std::filesystem::path& p);

}  // namespace bb
