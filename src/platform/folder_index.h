// Control over the path layer's folder indexes beyond what ResolveCase does itself.
#pragma once

namespace bb {

// Drops every folder index, so the next lookups list their folders again (for tools
// that remove and rebuild whole folder trees under the same names).
void ForgetFolderIndexes();

}  // namespace bb
