#include "platform/file_bytes_cache.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>

#include <sys/stat.h>

namespace bb {
namespace fs = std::filesystem;

namespace {

// What the disk showed of a file when the kept bytes were last made to match it.
struct DiskStamp {
  bool exists = false;
  std::uint64_t length = 0;
  std::int64_t seconds = 0, nanoseconds = 0;
  std::uint64_t inode = 0;
  bool operator==(const DiskStamp&) const = default;
};

DiskStamp StampNow(const std::string& file) {
  DiskStamp s;
  struct stat st{};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return s;
  s.exists = true;
  s.length = static_cast<std::uint64_t>(st.st_size);
  s.seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  s.nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  s.inode = static_cast<std::uint64_t>(st.st_ino);
  return s;
}

struct KeptFile {
  bool read = false;
  // The program wrote the file since its stamp was taken: the next use takes the
  // disk's new stamp as its own rather than reading the file again.
  bool restamp = false;
  DiskStamp stamp;
  Bytes bytes;
};

int scopes = 0;
std::unordered_map<std::string, KeptFile> kept;  // by normal form
// The kept file each spelling met so far names (nullptr: none), so the normal form
// is worked out once per spelling rather than at every write.
std::unordered_map<std::string, std::pair<const std::string*, KeptFile*>> spellings;
constexpr std::size_t kSpellingsKept = 4096;
long long reads = 0;

std::pair<const std::string*, KeptFile*> Lookup(const fs::path& file) {
  if (kept.empty()) return {nullptr, nullptr};
  auto known = spellings.find(file.native());
  if (known != spellings.end()) return known->second;
  if (spellings.size() >= kSpellingsKept) spellings.clear();
  auto it = kept.find(file.lexically_normal().string());
  std::pair<const std::string*, KeptFile*> found{nullptr, nullptr};
  if (it != kept.end()) found = {&it->first, &it->second};
  spellings.emplace(file.native(), found);
  return found;
}

KeptFile* Find(const fs::path& file) { return Lookup(file).second; }

Bytes ReadAll(const std::string& file) {
  Bytes out;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return out;
  std::uint8_t chunk[65536];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + got);
  std::fclose(f);
  return out;
}

}  // namespace

KeepFileBytes::KeepFileBytes() { ++scopes; }

KeepFileBytes::~KeepFileBytes() {
  if (--scopes == 0) {
    kept.clear();
    spellings.clear();
  }
}

void KeepFileBytes::Keep(const fs::path& file) {
  spellings.clear();  // a spelling known to name nothing may name this file now
  kept.try_emplace(file.lexically_normal().string());
}

const Bytes* KeptFileBytes(const fs::path& file) {
  const auto [name, found] = Lookup(file);
  if (!found) return nullptr;
  const std::string& key = *name;
  KeptFile& k = *found;
  const DiskStamp now = StampNow(key);
  if (k.read && k.restamp) {
    k.stamp = now;
    k.restamp = false;
  }
  if (!k.read || !(now == k.stamp)) {
    // Read until the stamp holds still, so bytes and stamp describe one state.
    DiskStamp before = now;
    for (;;) {
      k.bytes = ReadAll(key);
      ++reads;
      const DiskStamp after = StampNow(key);
      if (after == before) break;
      before = after;
    }
    k.stamp = before;
    k.read = true;
  }
  return &k.bytes;
}

const Bytes* KeptFileBytesIfCurrent(const fs::path& file) {
  const auto [name, found] = Lookup(file);
  if (!found || !found->read) return nullptr;
  KeptFile& k = *found;
  const DiskStamp now = StampNow(*name);
  if (k.restamp) {
    k.stamp = now;
    k.restamp = false;
  }
  return now == k.stamp ? &k.bytes : nullptr;
}

void NoteBytesWritten(const fs::path& file, std::uint64_t offset, const std::uint8_t* data, std::size_t count) {
  KeptFile* k = Find(file);
  if (!k || !k->read) return;
  const std::size_t end = static_cast<std::size_t>(offset) + count;
  // A write past the end leaves zeros between, as the disk does.
  if (k->bytes.size() < end) k->bytes.resize(end, 0);
  std::copy(data, data + count, k->bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  k->restamp = true;
}

void NoteFileReplaced(const fs::path& file, const Bytes& content) {
  KeptFile* k = Find(file);
  if (!k) return;
  k->bytes = content;
  k->read = true;
  k->restamp = true;
}

void NoteFileChanged(const fs::path& file) {
  KeptFile* k = Find(file);
  if (!k) return;
  k->read = false;
  k->restamp = false;
  k->bytes.clear();
}

long long KeptFileReads() { return reads; }

}  // namespace bb
