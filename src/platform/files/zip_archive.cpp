#include "platform/files/zip_archive.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <system_error>

#include "platform/files/paths.h"
#include "platform/files/record_file.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kUnixTypeMask = 0170000;
constexpr std::uint32_t kUnixLink = 0120000;
constexpr std::uint32_t kDosReparsePoint = 0x400;
constexpr const char* kPartSuffix = ".unzip-part";

struct ZipCloser {
  void operator()(zip_t* z) const {
    if (z) zip_discard(z);
  }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct EntryCloser {
  void operator()(zip_file_t* f) const {
    if (f) zip_fclose(f);
  }
};
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

std::string OpenError(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string text = zip_error_strerror(&e);
  zip_error_fini(&e);
  return text;
}

// Where the archive proper starts in `file`: 0 for a plain archive; for a
// self-extracting package (a program with the archive appended), the length of the
// program in front. Found from the end record, which says how long the central
// directory is and where it starts counted from the archive's own first byte.
std::uint64_t ArchiveStart(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return 0;
  in.seekg(0, std::ios::end);
  const auto length = static_cast<std::uint64_t>(in.tellg());
  // The end record is 22 bytes and may carry a comment of up to 65535 bytes.
  const std::uint64_t tail = std::min<std::uint64_t>(length, 22 + 65535);
  std::vector<unsigned char> bytes(tail);
  in.seekg(static_cast<std::streamoff>(length - tail));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(tail));
  if (!in || tail < 22) return 0;
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint64_t>(bytes[at]) | static_cast<std::uint64_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint64_t>(bytes[at + 2]) << 16 | static_cast<std::uint64_t>(bytes[at + 3]) << 24;
  };
  for (std::size_t at = tail - 22 + 1; at-- > 0;) {
    if (bytes[at] != 'P' || bytes[at + 1] != 'K' || bytes[at + 2] != 5 || bytes[at + 3] != 6) continue;
    const std::uint64_t endAt = length - tail + at;
    const std::uint64_t directoryBytes = u32(at + 12), directoryAt = u32(at + 16);
    if (directoryBytes + directoryAt > endAt) return 0;
    return endAt - directoryBytes - directoryAt;
  }
  return 0;
}

ZipHandle OpenForReading(const fs::path& archive, std::string& error) {
  if (!FileExists(archive)) {
    error = "the archive " + archive.filename().string() + " does not exist";
    return nullptr;
  }
  int code = 0;
  zip_t* z = zip_open(archive.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (z) return ZipHandle(z);
  // A self-extracting package: the archive is opened where it starts.
  if (const std::uint64_t start = ArchiveStart(archive); start > 0) {
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* source = zip_source_file_create(archive.string().c_str(), start, -1, &e);
    if (source) {
      z = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &e);
      if (z) {
        zip_error_fini(&e);
        return ZipHandle(z);
      }
      zip_source_free(source);
    }
    zip_error_fini(&e);
  }
  error = "the archive " + archive.filename().string() + " cannot be read (" + OpenError(code) + ")";
  return nullptr;
}

// The components of an entry name, either separator accepted; "." and empty
// components (doubled separators) drop out.
std::vector<std::string> Components(std::string_view name) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : name) {
    if (c == '/' || c == '\\') {
      if (!current.empty() && current != ".") parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty() && current != ".") parts.push_back(current);
  return parts;
}

bool IsDirectoryEntry(std::string_view name) { return !name.empty() && (name.back() == '/' || name.back() == '\\'); }

bool IsLinkEntry(zip_t* z, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(z, index, 0, &system, &attributes) != 0) return false;
  if (system == ZIP_OPSYS_UNIX) return ((attributes >> 16) & kUnixTypeMask) == kUnixLink;
  if (system == ZIP_OPSYS_DOS || system == ZIP_OPSYS_WINDOWS_NTFS) return (attributes & kDosReparsePoint) != 0;
  return false;
}

struct Entry {
  zip_uint64_t index = 0;
  std::string name;
  std::vector<std::string> parts;
  bool folder = false;
  std::uint64_t size = 0;  // the unpacked size the archive declares
};

// Under bare names two entries of different folders, or names differing only in
// letter case, would land on one file and one of them would be lost without a word:
// such an archive is refused whole.
bool SameBareNames(const std::vector<Entry>& entries, ZipResult& result) {
  std::map<std::string, const Entry*> seen;
  for (const Entry& e : entries) {
    auto [at, added] = seen.emplace(FoldCase(e.parts.back()), &e);
    if (added) continue;
    result.refused.push_back(e.name);
    result.error = "the archive holds two entries for the file " + e.parts.back() + " (" + at->second->name +
                   " and " + e.name + ")";
  }
  return result.refused.empty();
}

bool Wanted(const std::string& bareName, const ExtractOptions& options) {
  if (options.only.empty()) return true;
  const std::string folded = FoldCase(bareName);
  return std::any_of(options.only.begin(), options.only.end(),
                     [&](const std::string& name) { return FoldCase(name) == folded; });
}

// Reads the entry list, refusing names that would leave the target, links, and
// entries past the limits. Entries that are not wanted are left out before the
// limits count them.
bool CheckEntries(zip_t* z, const ZipLimits& limits, const ExtractOptions& options, std::uint64_t archiveBytes,
                  std::vector<Entry>& entries, ZipResult& result) {
  zip_int64_t count = zip_get_num_entries(z, 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > limits.entries) {
    result.error = "the archive holds more than " + std::to_string(limits.entries) + " entries";
    return false;
  }
  std::uint64_t total = 0;
  bool tooBig = false, packedTooTight = false;
  for (zip_int64_t i = 0; i < count; ++i) {
    auto index = static_cast<zip_uint64_t>(i);
    const char* raw = zip_get_name(z, index, ZIP_FL_ENC_GUESS);
    std::string name = raw ? raw : "";
    if (!IsSafeEntryName(name) || IsLinkEntry(z, index)) {
      result.refused.push_back(name);
      continue;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
      result.refused.push_back(name);
      continue;
    }
    bool folder = IsDirectoryEntry(name);
    std::vector<std::string> parts = Components(name);
    // Under bare names the folders of the archive are not made; a folder entry brings nothing.
    if (folder && (options.bareNames || !options.only.empty())) continue;
    if (!folder && !Wanted(parts.back(), options)) continue;
    if (options.bareNames) parts.erase(parts.begin(), parts.end() - 1);
    std::uint64_t size = folder ? 0 : st.size;
    if (size > limits.entryBytes || size > limits.totalBytes - std::min(total, limits.totalBytes)) {
      result.refused.push_back(name);
      tooBig = true;
      continue;
    }
    // A packed size the archive does not give counts as one byte: nothing packs to none.
    const std::uint64_t packed = (st.valid & ZIP_STAT_COMP_SIZE) && st.comp_size > 0 ? st.comp_size : 1;
    if (size >= limits.ratioFloorBytes && size / packed >= limits.ratio) {
      result.refused.push_back(name);
      packedTooTight = true;
      continue;
    }
    total += size;
    entries.push_back(Entry{index, name, std::move(parts), folder, size});
  }
  if (result.refused.empty() && archiveBytes > 0 && total >= limits.ratioFloorBytes &&
      total / archiveBytes >= limits.ratio) {
    result.error = "the archive would unpack to " + std::to_string(total / archiveBytes) +
                   " times its own size; an archive that packs more than " + std::to_string(limits.ratio) +
                   " to 1 is damaged or made to fill the disk, and is not unpacked";
    return false;
  }
  if (result.refused.empty() && options.bareNames && !SameBareNames(entries, result)) return false;
  if (result.refused.empty()) return true;
  result.error = tooBig ? "the archive would unpack to more than its kind of package may hold"
                 : packedTooTight
                     ? "the archive holds entries packed more than " + std::to_string(limits.ratio) +
                           " to 1, as only a damaged archive or one made to fill the disk is, and is not unpacked"
                     : "the archive holds entries that would be written outside its folder";
  return false;
}

// What an unpacking has written so far, to be undone when it cannot finish.
struct Unpacking {
  std::vector<fs::path> madeFolders;
  std::vector<std::pair<fs::path, fs::path>> parts;  // written part -> its place

  void Undo() {
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) RemoveNoted(it->first);
    // Folders made for the package go again when they stayed empty (deepest first).
    for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it) RemoveNoted(*it);
    parts.clear();
    madeFolders.clear();
  }
};

// The folder for the given components below `target`, made as needed. Existing
// folders are found whatever their letter case; a link on the way is not followed.
bool MakeFolders(const fs::path& target, const std::vector<std::string>& parts, std::size_t count, fs::path& folder,
                 Unpacking& unpacking, std::string& error) {
  folder = target;
  for (std::size_t k = 0; k < count; ++k) {
    fs::path next = InFolder(folder, parts[k]);
    std::error_code ec;
    if (fs::is_symlink(next, ec)) {
      error = "the folder " + next.string() + " is a link and is not written through";
      return false;
    }
    if (!fs::exists(next, ec) && MakeFolderNoted(next)) unpacking.madeFolders.push_back(next);
    if (!fs::is_directory(next, ec)) {
      error = "the folder " + next.string() + " cannot be made";
      return false;
    }
    folder = next;
  }
  return true;
}

// Writes all of `data` to `fd`.
bool WriteAllTo(int fd, const char* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t wrote = ::write(fd, data + done, size - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Writes an entry to the unfinished file open on `fd`, never more bytes than the
// entry declares.
bool CopyEntry(zip_t* z, const Entry& entry, int fd, const fs::path& part, std::string& error) {
  EntryHandle in(zip_fopen_index(z, entry.index, 0));
  if (!in) {
    error = "the entry " + entry.name + " cannot be read (" + zip_error_strerror(zip_get_error(z)) + ")";
    return false;
  }
  std::array<char, 65536> buffer{};
  std::uint64_t written = 0;
  for (;;) {
    zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
    if (n < 0) {
      error = "the entry " + entry.name + " is damaged (" + zip_file_strerror(in.get()) + ")";
      return false;
    }
    if (n == 0) break;
    written += static_cast<std::uint64_t>(n);
    if (written > entry.size) {
      error = "the entry " + entry.name + " unpacks to more than the " + std::to_string(entry.size) +
              " bytes it declares";
      return false;
    }
    if (!WriteAllTo(fd, buffer.data(), static_cast<std::size_t>(n))) {
      error = "the file " + part.string() + " cannot be written (" + std::strerror(errno) + ")";
      return false;
    }
  }
  if (written != entry.size) {
    error = "the entry " + entry.name + " is shorter than it declares";
    return false;
  }
  return true;
}

// An unfinished file of this unpacking's own: created exclusively and never through a
// link, so a file or a link already standing at the name is left alone and the
// next free name is taken.
int CreatePart(const fs::path& file, std::size_t index, fs::path& part) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    part = file;
    part += kPartSuffix + std::to_string(index);
    if (attempt > 0) part += "-" + std::to_string(attempt);
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool ExtractEntry(zip_t* z, const Entry& entry, const fs::path& target, Unpacking& unpacking, ZipResult& result) {
  std::size_t folders = entry.folder ? entry.parts.size() : entry.parts.size() - 1;
  fs::path folder;
  if (!MakeFolders(target, entry.parts, folders, folder, unpacking, result.error)) return false;
  if (entry.folder) return true;
  fs::path file = InFolder(folder, entry.parts.back());
  std::error_code ec;
  if (fs::is_directory(file, ec) && !fs::is_symlink(file, ec)) {
    result.error = "a folder " + file.string() + " stands where the file " + entry.name + " goes";
    return false;
  }
  // Each entry has a part of its own, so two entries for one place both arrive and
  // the later one wins, as it would written one after the other.
  FolderTime before = FolderTimeOfFile(file);
  fs::path part;
  const int fd = CreatePart(file, entry.index, part);
  if (fd < 0) {
    result.error = "the file " + part.string() + " cannot be made (" + std::strerror(errno) + ")";
    return false;
  }
  NoteAdded(part, before);
  unpacking.parts.emplace_back(part, file);
  bool copied = CopyEntry(z, entry, fd, part, result.error);
  if (::close(fd) != 0 && copied) {
    result.error = "the file " + part.string() + " cannot be written (" + std::strerror(errno) + ")";
    copied = false;
  }
  return copied;
}

// Moves every written part into its place.
bool PlaceParts(Unpacking& unpacking, ZipResult& result) {
  for (std::size_t k = 0; k < unpacking.parts.size(); ++k) {
    const auto& [part, file] = unpacking.parts[k];
    if (!RenameNoted(part, file)) {
      result.error = "the file " + file.string() + " cannot be replaced";
      // What is in place stays; the unfinished files not yet placed go.
      unpacking.parts.erase(unpacking.parts.begin(), unpacking.parts.begin() + static_cast<std::ptrdiff_t>(k));
      unpacking.madeFolders.clear();
      unpacking.Undo();
      return false;
    }
    ++result.filesWritten;
  }
  return true;
}

bool WriteEmptyArchive(const fs::path& archive, ZipResult& result) {
  // An archive of no entries is its end record alone.
  Bytes end = {'P', 'K', 5, 6};
  end.resize(22, 0);
  try {
    WriteWholeFile(archive, end);
  } catch (const std::exception& e) {
    result.error = e.what();
    return false;
  }
  return true;
}

}  // namespace

bool IsSafeEntryName(std::string_view name) {
  if (name.empty()) return false;
  if (name.front() == '/' || name.front() == '\\') return false;
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return false;
  if (name.find('\0') != std::string_view::npos) return false;
  std::vector<std::string> parts = Components(name);
  if (parts.empty()) return false;
  for (const auto& part : parts) {
    if (part == "..") return false;
    if (part.find(':') != std::string::npos) return false;  // drive letters and stream names
  }
  return true;
}

ZipResult ExtractArchive(const fs::path& archive, const fs::path& target, const ZipLimits& limits) {
  return ExtractArchive(archive, target, limits, ExtractOptions{});
}

ZipResult ExtractArchive(const fs::path& archive, const fs::path& target, const ZipLimits& limits,
                         const ExtractOptions& options) {
  ZipResult result;
  ZipHandle z = OpenForReading(archive, result.error);
  if (!z) return result;
  std::vector<Entry> entries;
  std::error_code ec;
  const std::uint64_t archiveBytes = fs::file_size(archive, ec);
  if (!CheckEntries(z.get(), limits, options, ec ? 0 : archiveBytes, entries, result)) return result;
  fs::create_directories(target, ec);
  if (!FolderExists(target)) {
    result.error = "the folder " + target.string() + " cannot be made";
    return result;
  }
  Unpacking unpacking;
  for (const Entry& entry : entries) {
    if (!ExtractEntry(z.get(), entry, target, unpacking, result)) {
      unpacking.Undo();
      return result;
    }
  }
  result.ok = PlaceParts(unpacking, result);
  return result;
}

ZipResult CreateArchive(const fs::path& archive, const std::vector<ZipSource>& files) {
  return CreateArchive(archive, files, {});
}

ZipResult CreateArchive(const fs::path& archive, const std::vector<ZipSource>& files,
                        const std::function<void(double)>& progress) {
  ZipResult result;
  for (const auto& f : files) {
    if (!IsSafeEntryName(f.nameInArchive)) {
      result.refused.push_back(f.nameInArchive);
    } else if (!FileExists(f.file)) {
      result.error = "the file " + f.file.string() + " does not exist";
      return result;
    }
  }
  if (!result.refused.empty()) {
    result.error = "names inside an archive must stay below its folder";
    return result;
  }
  if (files.empty()) {
    result.ok = WriteEmptyArchive(archive, result);
    return result;
  }
  fs::path part = archive;
  part += kPartSuffix;
  std::error_code ec;
  fs::remove(part, ec);
  int code = 0;
  ZipHandle z(zip_open(part.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
  if (!z) {
    result.error = "the archive " + archive.string() + " cannot be made (" + OpenError(code) + ")";
    return result;
  }
  for (const auto& f : files) {
    zip_source_t* source = zip_source_file_create(f.file.string().c_str(), 0, -1, nullptr);
    if (!source || zip_file_add(z.get(), f.nameInArchive.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      if (source) zip_source_free(source);
      result.error = "the file " + f.file.string() + " cannot be added (" + zip_error_strerror(zip_get_error(z.get())) + ")";
      return result;
    }
  }
  if (progress) {
    // The callback gets the function through its state pointer; it lives until zip_close returns.
    const std::function<void(double)>* told = &progress;
    zip_register_progress_callback_with_state(
        z.get(), 0.01, [](zip_t*, double done, void* state) { (*static_cast<const std::function<void(double)>*>(state))(done); },
        nullptr, const_cast<std::function<void(double)>*>(told));
  }
  if (zip_close(z.get()) != 0) {
    result.error = "the archive " + archive.string() + " cannot be written (" +
                   zip_error_strerror(zip_get_error(z.get())) + ")";
    fs::remove(part, ec);
    return result;
  }
  z.release();  // closed and freed by zip_close
  if (!RenameNoted(part, archive)) {
    result.error = "the archive " + archive.string() + " cannot be replaced";
    fs::remove(part, ec);
    return result;
  }
  result.filesWritten = static_cast<int>(files.size());
  result.ok = true;
  return result;
}

std::vector<std::string> ListArchive(const fs::path& archive, std::string* error) {
  std::string why;
  ZipHandle z = OpenForReading(archive, why);
  std::vector<std::string> names;
  if (!z) {
    if (error) *error = why;
    return names;
  }
  zip_int64_t count = zip_get_num_entries(z.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    names.emplace_back(name ? name : "");
  }
  return names;
}

}  // namespace bb
