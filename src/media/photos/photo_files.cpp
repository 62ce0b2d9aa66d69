/*
 * Picks the picture files out of a folder. The scan keeps regular files whose ending passes the
 * name test, then sorts them.
 */
#include "media/photos/photo_files.h"

#include <algorithm>
#include <system_error>

#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"

namespace bb {

namespace fs = std::filesystem;

bool PhotoListed(const std::string& fileName) {
  const std::string upper = UpperCp1252(fileName);
  for (const std::string ending : {".JPG", ".JPEG", ".BMP", ".GIF", ".WMF"})
    if (upper.size() > ending.size() && upper.compare(upper.size() - ending.size(), ending.size(), ending) == 0)
      return true;
  return false;
}

std::vector<std::string> PlayerPhotoFiles(const fs::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // The error-code forms keep a folder that cannot be read from throwing: the scan stops and what
  // was gathered so far is returned.
  for (fs::directory_iterator it(ResolveCase(folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    const std::string name = it->path().filename().string();
    if (PhotoListed(name)) out.push_back(name);
  }
  // Names equal but for case fall back to a plain comparison, so their order is fixed.
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    const std::string fa = FoldCase(a), fb = FoldCase(b);
    return fa != fb ? fa < fb : a < b;
  });
  return out;
}

}  // namespace bb
