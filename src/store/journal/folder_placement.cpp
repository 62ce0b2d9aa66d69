#include "store/journal/folder_placement.h"

#include <stdexcept>
#include <system_error>

#include "platform/paths.h"

namespace bb {
namespace fs = std::filesystem;

FolderPlacement::FolderPlacement(const fs::path& built, const fs::path& target) : target_(target) {
  std::error_code ec;
  if (FolderExists(target)) {
    old_ = target.parent_path() / (".replaced-" + target.filename().string());
    fs::remove_all(old_, ec);
    if (!RenameNoted(target, old_)) throw std::runtime_error("the folder " + target.string() + " cannot be replaced");
  }
  if (!RenameNoted(built, target)) {
    if (!old_.empty()) RenameNoted(old_, target);
    throw std::runtime_error("the folder cannot be moved to " + target.string());
  }
}

FolderPlacement::~FolderPlacement() {
  if (kept_) return;
  std::error_code ec;
  fs::remove_all(target_, ec);
  if (!old_.empty()) RenameNoted(old_, target_);
}

void FolderPlacement::Keep() {
  kept_ = true;
  std::error_code ec;
  if (!old_.empty()) fs::remove_all(old_, ec);
}

void MoveFolderIntoPlace(const fs::path& built, const fs::path& target) { FolderPlacement(built, target).Keep(); }

}  // namespace bb
