#include "store/journal/journal.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <iterator>
#include <optional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <set>
#include <string_view>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include "platform/files/file_bytes_cache.h"
#include "platform/threads/fork_quiet.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/threads/work_crew.h"
#include "store/league/league_lock.h"

namespace bb {
namespace fs = std::filesystem;

// Writes handed to the writer threads and not yet done, and the first failure
// among them (guarded by the writers' lock).
struct PendingWrites {
  std::size_t left = 0;
  std::exception_ptr failure;
  // The process that handed them over: a process forked from it has no writer
  // threads, so what it inherited unwritten stays so.
  pid_t owner = ::getpid();
  // Told when `left` reaches 0: each waiter sleeps on its own batch, so that a write
  // done wakes its waiter only, not every program's.
  std::condition_variable done;
};

namespace {

// The journal's first bytes: the form this program writes (its checksum the
// word-wise sum below), and the older form whose checksum is FNV-1a over every
// byte, still read so a journal left committed by an older program is applied.
constexpr char kMagic[8] = {'B', 'B', 'J', 'O', 'U', 'R', 'N', '2'};
constexpr char kMagicByteSum[8] = {'B', 'B', 'J', 'O', 'U', 'R', 'N', '1'};
// Suffix of the temporary file a whole-file replacement writes beside its target.
constexpr const char* kReplaceTempSuffix = ".tmp-write";
// Suffix of a new file's temporary name until the apply renames it.
constexpr const char* kNewFileTempSuffix = ".tmp-journal";

std::atomic<JournalStepHook> stepHook{nullptr};
// How many journals the process made: each takes the next number as its serial.
std::atomic<std::uint64_t> journalsMade{0};
// The number of the last step told to the hook, counted from the journal's creation or
// the replay's start. While a hook is set every step runs on the saving thread (the
// writers hand nothing to their threads then), so one count serves the process.
std::atomic<int> stepNumber{0};

void Step() {
  if (JournalStepHook hook = stepHook.load()) hook(++stepNumber);
}

// FNV-1a, 64 bits, taken over pieces in order: the older journals' checksum.
class ByteSum {
 public:
  void Add(const std::uint8_t* data, std::size_t size) {
    std::uint64_t h = h_;
    for (std::size_t i = 0; i < size; ++i) {
      h ^= data[i];
      h *= 1099511628211ULL;
    }
    h_ = h;
  }
  std::uint64_t Value() const { return h_; }

 private:
  std::uint64_t h_ = 1469598103934665603ULL;
};

// The journal's checksum, taken over pieces in order: the bytes go in as 8-byte
// words (little-endian), four words of a 32-byte block to four independent sums,
// each word multiplied in and turned; the last partial block and the length close
// it. A day's journal runs to megabytes, and a sum a byte at a time (a multiply
// waiting on the one before) cost more than writing the journal.
class WordSum {
 public:
  void Add(const std::uint8_t* data, std::size_t size) { AddWords<false>(data, size); }

  // A sum of a journal written ahead, taken as its parts are written while the
  // entries it will count are not all known yet: the count (the opening's second
  // word) is held open, and the words of the lane it starts are kept rather than
  // summed, to be summed behind it once it is known (see `CloseCount`). The other
  // lanes and the tail are summed as `Add` sums them.
  void OpenWithCountLater(const char (&magic)[8]) {
    countLater_ = true;
    std::uint8_t opening[16] = {};
    std::memcpy(opening, magic, sizeof magic);
    AddWords<true>(opening, sizeof opening);
  }
  void AddBeforeCount(const std::uint8_t* data, std::size_t size) { AddWords<true>(data, size); }
  // Puts `count` in its place and sums the lane held open; the sum is then the one
  // `Add` over the same bytes would have taken.
  void CloseCount(std::uint64_t count) {
    if (!countLater_) return;
    countLater_ = false;
    if (laterWords_.empty()) {
      // The opening's block is not complete yet: the count still lies in it.
      PutCount(count);
      return;
    }
    laterWords_[0] = count;
    std::uint64_t b = lanes_[1];
    for (const std::uint64_t w : laterWords_) b = Lane(b, w);
    lanes_[1] = b;
    std::vector<std::uint64_t>().swap(laterWords_);
  }

  std::uint64_t Value() const {
    std::uint64_t h = length_ * kOdd[0];
    for (std::size_t i = 0; i < 4; ++i) h = Turn(h ^ Turn(lanes_[i] * kOdd[1], 29), 23) * kOdd[2] + kOdd[3];
    for (std::size_t i = 0; i < held_; ++i) h = Turn(h ^ (block_[i] * kOdd[4]), 17) * kOdd[0];
    h ^= h >> 31;
    h *= kOdd[1];
    h ^= h >> 29;
    h *= kOdd[2];
    h ^= h >> 32;
    return h;
  }

 private:
  static constexpr std::size_t kBlock = 32;
  static constexpr std::uint64_t kOdd[5] = {0x9E3779B185EBCA87ULL, 0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL,
                                            0x85EBCA77C2B2AE63ULL, 0x27D4EB2F165667C5ULL};

  static std::uint64_t Turn(std::uint64_t v, int bits) { return (v << bits) | (v >> (64 - bits)); }
  static std::uint64_t Word(const std::uint8_t* at) {
    std::uint64_t w;
    std::memcpy(&w, at, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
  }
  static std::uint64_t Lane(std::uint64_t lane, std::uint64_t word) { return Turn(lane + word * kOdd[1], 31) * kOdd[0]; }

  // With `Later`, the second lane's words are kept for `CloseCount`.
  template <bool Later>
  void AddWords(const std::uint8_t* data, std::size_t size) {
    length_ += size;
    if (held_ > 0) {
      const std::size_t take = std::min(size, kBlock - held_);
      std::memcpy(block_ + held_, data, take);
      held_ += take;
      data += take;
      size -= take;
      if (held_ < kBlock) return;
      Block<Later>(block_);
      held_ = 0;
    }
    if (size >= kBlock) {
      // The lanes stay in registers across the blocks rather than going back to the
      // object after each one: a date's journal is tens of thousands of blocks.
      std::uint64_t a = lanes_[0], b = lanes_[1], c = lanes_[2], d = lanes_[3];
      for (; size >= kBlock; data += kBlock, size -= kBlock) {
        a = Lane(a, Word(data));
        if constexpr (Later)
          laterWords_.push_back(Word(data + 8));
        else
          b = Lane(b, Word(data + 8));
        c = Lane(c, Word(data + 16));
        d = Lane(d, Word(data + 24));
      }
      lanes_[0] = a;
      lanes_[1] = b;
      lanes_[2] = c;
      lanes_[3] = d;
    }
    std::memcpy(block_, data, size);
    held_ = size;
  }
  template <bool Later>
  void Block(const std::uint8_t* at) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (Later && i == 1)
        laterWords_.push_back(Word(at + 8));
      else
        lanes_[i] = Lane(lanes_[i], Word(at + 8 * i));
    }
  }
  void PutCount(std::uint64_t count) {
    for (std::size_t i = 0; i < 8; ++i) block_[8 + i] = static_cast<std::uint8_t>(count >> (8 * i));
  }

  std::uint64_t lanes_[4] = {kOdd[0] + kOdd[1], kOdd[1], 0, 0 - kOdd[0]};
  std::uint8_t block_[kBlock] = {};
  std::size_t held_ = 0;
  std::uint64_t length_ = 0;
  bool countLater_ = false;
  std::vector<std::uint64_t> laterWords_;  // the second lane's words, the count's place first
};

template <class Sum>
std::uint64_t Checksum(const std::uint8_t* data, std::size_t size) {
  Sum f;
  f.Add(data, size);
  return f.Value();
}

// An outside file's entries go by ':' and its key: no bare name can take that form,
// and a key only ever picks one of the paths the program gives; it is never a path.
constexpr char kOutsideMark = ':';

bool IsOutsideKey(std::string_view key) {
  if (key.empty() || key.size() > 32) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

bool IsOutsideName(std::string_view name) {
  return name.size() > 1 && name.front() == kOutsideMark && IsOutsideKey(name.substr(1));
}

std::string OutsideName(const std::string& key) { return kOutsideMark + key; }

// The outside file in its lexically normal form, or nothing when its key or path is
// not of the form OutsideFile describes.
std::optional<OutsideFile> CheckedOutsideFile(const OutsideFile& o) {
  if (!IsOutsideKey(o.key) || !o.file.is_absolute()) return std::nullopt;
  for (const auto& part : o.file)
    if (part == "..") return std::nullopt;
  fs::path file = o.file.lexically_normal();
  if (!IsBareName(file.filename().string())) return std::nullopt;
  return OutsideFile{o.key, std::move(file)};
}

// Where a journal's entries lie: its folder, and the outside files its caller knows.
struct Places {
  const fs::path& folder;
  const std::vector<OutsideFile>& outside;  // checked (CheckedOutsideFile)

  // The file an entry's name stands for; empty for a key no outside file has.
  fs::path PathOf(const std::string& name) const {
    if (!IsOutsideName(name)) return folder / name;
    for (const OutsideFile& o : outside)
      if (name.compare(1, std::string::npos, o.key) == 0) return o.file;
    return {};
  }
};

// The files an apply wrote in place, each to be synced, and the folders outside the
// journal's that gained a file (the journal's own folder is synced anyway).
struct AppliedFiles {
  std::set<fs::path> files;
  std::set<fs::path> folders;
  void Merge(AppliedFiles&& other) {
    files.merge(other.files);
    folders.merge(other.folders);
  }
};

}  // namespace

// The checksum of a journal written ahead, taken part by part on the writer threads
// as they write them (see JournalAheadWrite): the commit then sums only the lane the
// count opens, from words kept, rather than every byte of the journal again. The
// parts go into it in the order they were handed over.
struct AheadSum {
  std::mutex mutex;
  std::condition_variable turn;
  std::size_t nextPart = 0;  // the part whose bytes go in next
  bool broken = false;       // a part failed to go in: the commit sums the journal whole
  WordSum sum;
};

namespace {

// The journal's numbers are little-endian; each writer returns the place after
// what it wrote.
std::uint8_t* PutU64(std::uint8_t* at, std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  std::memcpy(at, &v, 8);
  return at + 8;
}
std::uint8_t* PutU16(std::uint8_t* at, std::uint16_t v) {
  at[0] = static_cast<std::uint8_t>(v);
  at[1] = static_cast<std::uint8_t>(v >> 8);
  return at + 2;
}
std::uint8_t* PutText(std::uint8_t* at, const std::string& s) {
  at = PutU16(at, static_cast<std::uint16_t>(s.size()));
  std::memcpy(at, s.data(), s.size());
  return at + s.size();
}

// Hands the bytes of the entries from `first` to `last` (each one's head, then its
// data as it lies in the entry) to `put(data, size, lasting)`, as EncodeJournal
// below describes; `head` is the buffer the heads are laid out in.
std::size_t HeadSize(const Journal::Entry& e) { return 1 + 2 + e.Name.size() + 2 + e.FromName.size() + 16; }

// A write of a run that holds only its changed stretches goes into the journal file
// as an entry of its own kind: its data is the run's length, then each stretch as its
// start in the run, its length (4 bytes each) and its bytes.
constexpr std::uint8_t kPiecesKind = 5;

std::uint8_t* PutU32(std::uint8_t* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
  return at + 4;
}

// The bytes an entry's data takes in the journal file.
std::size_t EncodedDataSize(const Journal::Entry& e) {
  if (e.Pieces.empty()) return e.Data.size();
  std::size_t n = 4;
  for (std::size_t k = 0; k < e.Pieces.size(); k += 2) n += 8 + e.Pieces[k + 1];
  return n;
}

// Lays out the changed stretches of an entry that has them at `at`; returns the
// place after them.
std::uint8_t* PutPieces(std::uint8_t* at, const Journal::Entry& e) {
  at = PutU32(at, static_cast<std::uint32_t>(e.Data.size()));
  for (std::size_t k = 0; k < e.Pieces.size(); k += 2) {
    const std::uint32_t start = e.Pieces[k], length = e.Pieces[k + 1];
    at = PutU32(PutU32(at, start), length);
    std::memcpy(at, e.Data.data() + start, length);
    at += length;
  }
  return at;
}

// Lays out an entry's head (kind, names, offset, data length) at `at`; returns the
// place after it.
std::uint8_t* PutHead(std::uint8_t* at, const Journal::Entry& e) {
  *at++ = e.Pieces.empty() ? static_cast<std::uint8_t>(e.Kind) : kPiecesKind;
  at = PutText(at, e.Name);
  at = PutText(at, e.FromName);
  at = PutU64(at, e.Offset);
  return PutU64(at, EncodedDataSize(e));
}

template <class Put>
void EncodeEntries(const Journal::Entry* first, const Journal::Entry* last, Bytes& head, Put&& put) {
  for (const Journal::Entry* e = first; e != last; ++e) {
    const std::size_t h = HeadSize(*e);
    head.resize(h + (e->Pieces.empty() ? 0 : EncodedDataSize(*e)));
    std::uint8_t* after = PutHead(head.data(), *e);
    if (!e->Pieces.empty()) PutPieces(after, *e);
    put(head.data(), head.size(), false);
    if (e->Pieces.empty() && !e->Data.empty()) put(e->Data.data(), e->Data.size(), true);
  }
}

// Hands the journal file's bytes to `put(data, size)` in file order: each entry's
// head, then its data as it lies in the entry (no copy of the whole journal), and
// last the checksum of everything before it.
// `put` may also take a third argument, told true for a piece that stays where it is
// while the entries live (an entry's data) and false for one that is gone once
// `put` returns.
template <class Put>
void EncodeJournal(const std::vector<Journal::Entry>& entries, Put&& put) {
  WordSum sum;
  Bytes head;
  auto hand = [&](const std::uint8_t* data, std::size_t size, bool lasting) {
    if constexpr (std::is_invocable_v<Put&, const std::uint8_t*, std::size_t, bool>)
      put(data, size, lasting);
    else
      put(data, size);
  };
  auto give = [&](const std::uint8_t* data, std::size_t size, bool lasting = false) {
    sum.Add(data, size);
    hand(data, size, lasting);
  };
  // A date's journal holds tens of thousands of entries: each head is laid out in
  // place in a buffer sized for it, not grown a byte at a time.
  head.resize(sizeof kMagic + 8);
  std::memcpy(head.data(), kMagic, sizeof kMagic);
  PutU64(head.data() + sizeof kMagic, entries.size());
  give(head.data(), head.size());
  EncodeEntries(entries.data(), entries.data() + entries.size(), head, give);
  head.resize(8);
  PutU64(head.data(), sum.Value());
  hand(head.data(), head.size(), false);
}

// Reads the journal's bytes back; nothing when they are short, malformed or fail
// the checksum.
class Reader {
 public:
  explicit Reader(const Bytes& b) : b_(b) {}
  bool Take(std::size_t n) {
    if (b_.size() - at_ < n) return false;
    at_ += n;
    return true;
  }
  std::optional<std::uint64_t> U64() {
    if (!Take(8)) return std::nullopt;
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | b_[at_ - 8 + static_cast<std::size_t>(i)];
    return v;
  }
  std::optional<std::uint16_t> U16() {
    if (!Take(2)) return std::nullopt;
    return static_cast<std::uint16_t>(b_[at_ - 2] | (b_[at_ - 1] << 8));
  }
  std::optional<std::string> Text() {
    auto n = U16();
    if (!n || !Take(*n)) return std::nullopt;
    return std::string(b_.begin() + static_cast<std::ptrdiff_t>(at_ - *n), b_.begin() + static_cast<std::ptrdiff_t>(at_));
  }
  std::optional<Bytes> Data(std::uint64_t n) {
    if (n > b_.size() - at_) return std::nullopt;
    at_ += static_cast<std::size_t>(n);
    return Bytes(b_.begin() + static_cast<std::ptrdiff_t>(at_ - n), b_.begin() + static_cast<std::ptrdiff_t>(at_));
  }
  std::size_t Left() const { return b_.size() - at_; }

 private:
  const Bytes& b_;
  std::size_t at_ = 0;
};

// Reads the changed stretches of a run's entry (`data` as PutPieces laid it out) into
// `run` (its offset the run's): it becomes one write from the first stretch's start
// to the last one's end, the stretches at their places and the bytes between them
// left to be read from the file (see FillGapsFromFile). False when they are not
// well formed.
bool TakePieces(const Bytes& data, Journal::Entry& run) {
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | data[at + static_cast<std::size_t>(i)];
    return v;
  };
  if (data.size() < 4) return false;
  const std::uint64_t length = u32(0);
  if (run.Offset > UINT64_MAX - length) return false;
  // The stretches as found, with where each one's bytes lie in `data`.
  struct Found {
    std::uint32_t start, length;
    std::size_t bytes;
  };
  std::vector<Found> found;
  std::size_t at = 4;
  while (at < data.size()) {
    if (data.size() - at < 8) return false;
    const std::uint32_t start = u32(at), n = u32(at + 4);
    at += 8;
    if (n == 0 || n > data.size() - at || std::uint64_t{start} + n > length) return false;
    if (!found.empty() && start <= found.back().start + found.back().length) return false;
    found.push_back(Found{start, n, at});
    at += n;
  }
  if (found.empty()) return false;
  const std::uint32_t first = found.front().start, end = found.back().start + found.back().length;
  run.Offset += first;
  run.Data.assign(end - first, 0);
  run.Pieces.clear();
  for (const Found& f : found) {
    std::memcpy(run.Data.data() + (f.start - first), data.data() + f.bytes, f.length);
    run.Pieces.push_back(f.start - first);
    run.Pieces.push_back(f.length);
  }
  run.GapsFromFile = true;
  return true;
}

std::optional<std::vector<Journal::Entry>> Parse(const Bytes& bytes) {
  if (bytes.size() < sizeof kMagic + 16) return std::nullopt;
  const bool current = std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
  if (!current && std::memcmp(bytes.data(), kMagicByteSum, sizeof kMagicByteSum) != 0) return std::nullopt;
  std::size_t body = bytes.size() - 8;
  Reader tail(bytes);
  tail.Take(body);
  const std::uint64_t sum =
      current ? Checksum<WordSum>(bytes.data(), body) : Checksum<ByteSum>(bytes.data(), body);
  if (tail.U64() != sum) return std::nullopt;

  Bytes content(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(body));
  Reader r(content);
  r.Take(sizeof kMagic);
  auto count = r.U64();
  if (!count) return std::nullopt;
  std::vector<Journal::Entry> entries;
  for (std::uint64_t i = 0; i < *count; ++i) {
    Journal::Entry e;
    if (!r.Take(1)) return std::nullopt;
    std::uint8_t kind = content[content.size() - r.Left() - 1];
    if (kind < 1 || kind > kPiecesKind) return std::nullopt;
    const bool pieces = kind == kPiecesKind;
    e.Kind = pieces ? Journal::EntryKind::Write : static_cast<Journal::EntryKind>(kind);
    auto name = r.Text();
    auto from = r.Text();
    auto offset = r.U64();
    auto size = r.U64();
    if (!name || !from || !offset || !size) return std::nullopt;
    auto data = r.Data(*size);
    if (!data) return std::nullopt;
    // A journal only ever names files of its own folder, or writes to an outside
    // file by its key.
    const bool outside = e.Kind == Journal::EntryKind::Write && IsOutsideName(*name);
    if ((!IsBareName(*name) && !outside) || (e.Kind == Journal::EntryKind::Rename && !IsBareName(*from)))
      return std::nullopt;
    e.Name = std::move(*name);
    e.FromName = std::move(*from);
    e.Offset = *offset;
    if (pieces) {
      // The run stays one write; a stretch that is torn, empty, out of order or
      // past the run's end makes the journal malformed.
      if (!e.FromName.empty() || !TakePieces(*data, e)) return std::nullopt;
    } else {
      e.Data = std::move(*data);
    }
    entries.push_back(std::move(e));
  }
  if (r.Left() != 0) return std::nullopt;
  return entries;
}

[[noreturn]] void Fail(const std::string& what, const fs::path& file) {
  throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

class Fd {
 public:
  Fd() = default;
  Fd(const fs::path& file, int flags) { Open(file, flags); }
  // Takes over an open descriptor.
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.Release()) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = other.Release();
    }
    return *this;
  }
  void Open(const fs::path& file, int flags) {
    Close();
    fd_ = ::open(file.c_str(), flags | O_CLOEXEC, 0644);
  }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Hands the descriptor over; this object holds none afterwards.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

void WriteAll(int fd, const std::uint8_t* data, std::size_t size, std::uint64_t offset, const fs::path& file) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", file);
    }
    done += static_cast<std::size_t>(n);
  }
}

void WriteAll(int fd, const Bytes& data, std::uint64_t offset, const fs::path& file) {
  WriteAll(fd, data.data(), data.size(), offset, file);
}

// Writes `pieces` one after another from `offset` on, in as few calls as the
// kernel takes (it takes a limited number of pieces per call).
void WritePieces(int fd, iovec* pieces, std::size_t total, std::uint64_t offset, const fs::path& file) {
  static const std::size_t kMaxPieces = static_cast<std::size_t>(std::max(16L, ::sysconf(_SC_IOV_MAX)));
  std::uint64_t at = offset;
  std::size_t next = 0;
  while (next < total) {
    const std::size_t count = std::min(kMaxPieces, total - next);
    ssize_t n = ::pwritev(fd, &pieces[next], static_cast<int>(count), static_cast<off_t>(at));
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", file);
    }
    if (n == 0) {
      errno = EIO;
      Fail("cannot write", file);
    }
    at += static_cast<std::uint64_t>(n);
    // Whole pieces written are done; a piece written in part goes on from there.
    std::size_t left = static_cast<std::size_t>(n);
    while (left > 0 && left >= pieces[next].iov_len) left -= pieces[next++].iov_len;
    if (left > 0) {
      pieces[next].iov_base = static_cast<std::uint8_t*>(pieces[next].iov_base) + left;
      pieces[next].iov_len -= left;
    }
  }
}

void WritePieces(int fd, std::vector<iovec>& pieces, std::uint64_t offset, const fs::path& file) {
  WritePieces(fd, pieces.data(), pieces.size(), offset, file);
}

// Part of the journal file laid out for as few calls as the kernel takes: the heads
// and short data gathered in one buffer, each longer entry's data handed over where
// it lies, so a date's journal of megabytes is never copied.
struct GatheredPieces {
  // Every byte of it is laid out before it is written: it is taken without the
  // clearing a Bytes would give it (a date's part runs to hundreds of kilobytes).
  std::unique_ptr<std::uint8_t[]> buffer;
  std::size_t bufferSize = 0;
  std::vector<iovec> pieces;
  std::uint64_t size = 0;  // bytes in all
};

// Lays out the entries from `first` to `last` for their writes: each head goes
// straight into the buffer, with the short data after it, and each longer entry's
// data is a piece of its own where it lies. `before` and `after` bytes are left at
// the buffer's start and end for the caller to fill in (the journal's opening and
// checksum). A date's journal holds tens of thousands of entries, written ahead a
// game at a time: no head is laid out twice.
void GatherPieces(const Journal::Entry* first, const Journal::Entry* last, std::size_t before, std::size_t after,
                  GatheredPieces& out) {
  // Data this long is written from its entry rather than copied beside the heads.
  constexpr std::size_t kInPlace = 512;
  std::size_t gathered = before + after, inPlace = 0, placed = 0;
  for (const Journal::Entry* e = first; e != last; ++e) {
    const std::size_t n = e->Data.size();
    gathered += HeadSize(*e);
    if (!e->Pieces.empty()) {
      gathered += EncodedDataSize(*e);  // the changed stretches, copied beside the heads
    } else if (n < kInPlace) {
      gathered += n;
    } else {
      ++inPlace;
      placed += n;
    }
  }
  out.buffer.reset(new std::uint8_t[gathered]);
  out.bufferSize = gathered;
  out.size = gathered + placed;
  out.pieces.reserve(2 * inPlace + 1);
  std::uint8_t* const base = out.buffer.get();
  std::uint8_t* stretch = base;  // where the buffer's current stretch starts
  std::uint8_t* at = base + before;
  for (const Journal::Entry* e = first; e != last; ++e) {
    at = PutHead(at, *e);
    const std::size_t n = e->Data.size();
    if (!e->Pieces.empty()) {
      at = PutPieces(at, *e);
    } else if (n >= kInPlace) {
      out.pieces.push_back(iovec{stretch, static_cast<std::size_t>(at - stretch)});
      out.pieces.push_back(iovec{const_cast<std::uint8_t*>(e->Data.data()), n});
      stretch = at;
    } else if (n > 0) {
      std::memcpy(at, e->Data.data(), n);
      at += n;
    }
  }
  if (base + gathered > stretch) out.pieces.push_back(iovec{stretch, static_cast<std::size_t>(base + gathered - stretch)});
}

// Writes the journal file from its entries.
void WriteJournalFile(int fd, const std::vector<Journal::Entry>& entries, const fs::path& file) {
  constexpr std::size_t kOpening = sizeof kMagic + 8, kChecksum = 8;
  GatheredPieces all;
  GatherPieces(entries.data(), entries.data() + entries.size(), kOpening, kChecksum, all);
  std::uint8_t* const opening = all.buffer.get();
  std::memcpy(opening, kMagic, sizeof kMagic);
  PutU64(opening + sizeof kMagic, entries.size());
  // The checksum is of every byte before it, and it closes the last piece.
  WordSum sum;
  for (std::size_t i = 0; i < all.pieces.size(); ++i) {
    const std::size_t n = all.pieces[i].iov_len - (i + 1 == all.pieces.size() ? kChecksum : 0);
    sum.Add(static_cast<const std::uint8_t*>(all.pieces[i].iov_base), n);
  }
  PutU64(opening + all.bufferSize - kChecksum, sum.Value());
  WritePieces(fd, all.pieces, 0, file);
}

// Folders whose commits skip their syncs (see UnpublishedFolder), by FolderKey.
std::mutex unpublishedMutex;
std::set<std::string> unpublishedFolders;

std::string FolderKey(const fs::path& folder) {
  std::string key = folder.lexically_normal().string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

bool Unpublished(const fs::path& folder) {
  std::lock_guard<std::mutex> lock(unpublishedMutex);
  return !unpublishedFolders.empty() && unpublishedFolders.count(FolderKey(folder)) > 0;
}

std::atomic<long long> syncsMade{0};

void SyncFile(const fs::path& file) {
  Step();
  ++syncsMade;
  Fd fd(file, O_RDONLY);
  if (fd.ok() && ::fsync(fd.get()) != 0) Fail("cannot sync", file);
}

void SyncFolder(const fs::path& folder) {
  Step();
  ++syncsMade;
  Fd fd(folder, O_RDONLY | O_DIRECTORY);
  if (fd.ok()) ::fsync(fd.get());  // some file systems refuse a folder sync; the renames still stand
}

void RemoveFile(const fs::path& file) {
  Step();
  RemoveNoted(file);
}

// Issues the write-back hints on a thread of their own. Starting a file's write-back
// submits its pages to the disk and waits for the submission, a fifth of a
// millisecond a file on a busy disk, and a date's commit starts dozens of files; the
// saving thread only hands over a duplicate of the descriptor. The same thread can
// also close the last descriptor of a file replaced by a rename (see `ReleaseReplaced`). None
// of this decides anything: every sync a commit relies on still runs on the saving
// thread, in the same order, and waits for the disk itself.
class WriteBackStarter {
 public:
  enum class Kind : std::uint8_t { WriteBack, Close };
  // Starts the write-back of the open file `fd`, which the starter takes over (and
  // closes once done): no copy of the descriptor is made for it.
  void Start(int fd) { Queue(fd, Kind::WriteBack); }
  // Only closes `fd`.
  void Close(int fd) { Queue(fd, Kind::Close); }

  // The one starter; never destroyed, so its thread may outlive the statics at exit.
  static WriteBackStarter& Get() {
    static WriteBackStarter* starter = new WriteBackStarter;
    return *starter;
  }

 private:
  static constexpr std::size_t kMaxPending = 256;

  struct Job {
    int fd = -1;
    Kind kind = Kind::WriteBack;
  };

  static void Run(const Job& job) {
    if (job.kind == Kind::WriteBack)
      ::sync_file_range(job.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  }

  void Queue(int fd, Kind kind) {
    // A process forked from one whose thread already runs has no such thread (and
    // may hold a copy of its lock as it was): it starts its files itself.
    if (ForkedAway(ForkQuietRank::WriteBack)) {
      Run(Job{fd, kind});
      ::close(fd);
      return;
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // A disk that falls this far behind gets no more hints until it catches up;
      // the syncs write what they would have started.
      if (pending_.size() >= kMaxPending) {
        ::close(fd);
        return;
      }
      if (!running_) {
        running_ = true;
        QuietBeforeFork(ForkQuietRank::WriteBack, [] { Get().WaitQuiet(); });
        busy_ = true;  // until the thread first goes to sleep
        std::thread([this] { Serve(); }).detach();
      }
      pending_.push_back(Job{fd, kind});
    }
    wake_.notify_one();
  }

  // Returns once the thread is asleep with nothing pending (see fork_quiet.h).
  void WaitQuiet() {
    if (ForkedAway(ForkQuietRank::WriteBack)) return;
    std::unique_lock<std::mutex> lock(mutex_);
    quiet_.wait(lock, [this] { return !busy_ && pending_.empty(); });
  }

  [[noreturn]] void Serve() {
    for (;;) {
      Job job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        if (busy_) {
          busy_ = false;
          if (pending_.empty()) quiet_.notify_all();
        }
        wake_.wait(lock, [this] { return !pending_.empty(); });
        job = pending_.front();
        pending_.pop_front();
        busy_ = true;
      }
      Run(job);
      ::close(job.fd);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, quiet_;
  std::deque<Job> pending_;
  bool running_ = false;
  bool busy_ = false;  // the thread is starting, or on a job taken off pending_
};

// Asks the disk to start writing a file's new bytes now, without waiting for them. A
// date's commit syncs some megabytes of films, box scores and records; started as
// each file is written, most of that reaches the disk while the next games play and
// the commit's sync waits only for the rest. Only a hint: the syncs still decide.
// The descriptor goes to the starter, which closes it once the hint is given.
void StartWriteBack(Fd& fd) {
  if (fd.ok()) WriteBackStarter::Get().Start(fd.Release());
}

// Opens the file a rename is about to replace, so that the rename only drops its
// name: freeing the old file's blocks (on a file system that discards freed blocks,
// a wait for the disk of about a millisecond for a date's journal) then happens
// when its last descriptor closes, which `ReleaseReplaced` leaves to the write-back
// thread. No descriptor when there is no such file.
Fd HoldReplaced(const fs::path& file) { return Fd(file, O_RDONLY); }

void ReleaseReplaced(Fd& held) {
  if (held.ok()) WriteBackStarter::Get().Close(held.Release());
}

// Writes files on threads of their own while the saving thread goes on: each new
// file (a game's box score and film) as its game queues it, and the apply's runs of
// writes, different files side by side. A write copies its bytes into the kernel's
// pages, a good part of a millisecond for a film, and a date's commit writes dozens
// of files. Whoever hands writes over waits for them before anything that relies
// on their bytes (the sync before the commit, the kept copies' notes, a rename or
// replacement of the file), so the disk ends as it did with the writes made in
// turn. Besides the new files' temporary names, which a writer creates (see
// CreateForWrite), only the saving thread opens, creates, renames and removes
// files, and only it touches the kept copies.
//
// Waking a sleeping writer is a call into the kernel that costs the saving thread
// more than the rest of a hand-over: a game's new files are handed over without
// one, and the game's last hand-over (or a wait for them) wakes a writer, which
// takes the queued writes in turn.
class FileWriters {
 public:
  class Task {
   public:
    virtual ~Task() = default;
    virtual void Run() = 0;
  };

  // The writers; never destroyed, so their threads may outlive the statics at exit.
  static FileWriters& Get() {
    static FileWriters* writers = new FileWriters;
    return *writers;
  }

  // Whether writes handed over now go to the threads: not in a process forked from
  // one whose threads run (it has none), and not while a step hook counts the
  // steps (each write then happens at its own step, in order).
  static bool Threaded() { return !ForkedAway(ForkQuietRank::FileWriters) && !stepHook.load(); }

  // Runs `task` on a writer thread, counted in `batch`. Without `wake` it waits in
  // the queue for the next hand-over that wakes a writer, or for `Wake`.
  void Hand(PendingWrites& batch, std::unique_ptr<Task> task, bool wake = true) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!running_) {
        running_ = true;
        QuietBeforeFork(ForkQuietRank::FileWriters, [] { Get().WaitQuiet(); });
        const int threads = Threads();
        busy_ += threads;  // each until it first goes to sleep
        for (int i = 0; i < threads; ++i) std::thread([this] { Serve(); }).detach();
      }
      ++batch.left;
      queue_.push_back(Job{&batch, std::move(task)});
      unwoken_ = !wake;
    }
    if (wake) ready_.release();
  }

  // Wakes a writer for the tasks handed over without waking one.
  void Wake() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!unwoken_) return;
      unwoken_ = false;
    }
    ready_.release();
  }

  // Waits until every task of `batch` is done; rethrows its first failure (once).
  void Await(PendingWrites& batch) {
    if (ForkedAway(ForkQuietRank::FileWriters)) {
      // The lock may be held by a thread this process does not have: what was handed
      // over here ran at once, and what the parent handed over is not this process's.
      if (batch.left > 0 && batch.owner != ::getpid())
        throw std::runtime_error("new files left unwritten by the process this one was forked from");
    } else {
      Settle(batch);
    }
    if (batch.failure) std::rethrow_exception(std::exchange(batch.failure, nullptr));
  }

  // Waits until every task of `batch` is done, leaving a failure for `Await`. A
  // task of the batch that no writer has taken yet is run here: the waiter would
  // only sleep, and on a busy machine a woken writer can take a good part of a
  // millisecond to be scheduled. The batch's tasks touch different files or
  // different bytes, so the order they run in does not matter.
  void Settle(PendingWrites& batch) {
    if (ForkedAway(ForkQuietRank::FileWriters)) return;
    Wake();
    std::unique_lock<std::mutex> lock(mutex_);
    while (batch.left > 0) {
      auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.batch == &batch; });
      if (queued == queue_.end()) {
        batch.done.wait(lock);
        continue;
      }
      Job job = std::move(*queued);
      queue_.erase(queued);
      lock.unlock();
      Run(job);
      lock.lock();
    }
  }

  // Returns once every writer is asleep with nothing queued (see fork_quiet.h).
  void WaitQuiet() {
    if (ForkedAway(ForkQuietRank::FileWriters)) return;
    Wake();
    std::unique_lock<std::mutex> lock(mutex_);
    quiet_.wait(lock, [this] { return busy_ == 0 && queue_.empty(); });
  }

  // Storage for a new file's bytes, kept from file to file: a date's films and box
  // scores are the same few hundred kilobytes each game, and fresh storage costs a
  // page fault per page.
  Bytes TakeBuffer() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (buffers_.empty()) return {};
    Bytes b = std::move(buffers_.back());
    buffers_.pop_back();
    return b;
  }
  void GiveBuffer(Bytes&& b) {
    if (b.capacity() == 0 || b.capacity() > kBufferKept) return;
    b.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    if (buffers_.size() < kBuffersKept) buffers_.push_back(std::move(b));
  }

 private:
  // Three writers where the process has the processors for them besides the saving
  // thread; one at least, which keeps the saving thread off the writes' copies.
  static int Threads() { return std::clamp(ProcessorsAllowed() - 1, 1, 3); }
  static constexpr std::size_t kBuffersKept = 16;
  static constexpr std::size_t kBufferKept = std::size_t{4} << 20;

  struct Job {
    PendingWrites* batch = nullptr;
    std::unique_ptr<Task> task;
  };

  [[noreturn]] void Serve() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --busy_;
    }
    quiet_.notify_all();
    for (;;) {
      // Woken by a release, a writer takes the queued jobs in turn until none is
      // left; a release whose job another took wakes it to an empty queue.
      ready_.acquire();
      for (;;) {
        Job job;
        {
          std::unique_lock<std::mutex> lock(mutex_);
          if (queue_.empty()) break;
          job = std::move(queue_.front());
          queue_.pop_front();
          ++busy_;
        }
        Run(job, true);
      }
    }
  }

  // Runs a job taken off the queue and counts it done in its batch (and the writer
  // that ran it, `onWriter`, no longer busy).
  void Run(Job& job, bool onWriter = false) {
    std::exception_ptr failed;
    try {
      job.task->Run();
    } catch (...) {
      failed = std::current_exception();
    }
    job.task.reset();  // its descriptor closed and its storage given back before it counts as done
    bool quiet = false;
    {
      // The batch is told under the lock: its waiter cannot see it done and let it
      // go before this thread is through with it.
      std::lock_guard<std::mutex> lock(mutex_);
      if (failed && !job.batch->failure) job.batch->failure = failed;
      if (--job.batch->left == 0) job.batch->done.notify_all();
      if (onWriter) --busy_;
      quiet = busy_ == 0 && queue_.empty();
    }
    if (quiet) quiet_.notify_all();
  }

  std::mutex mutex_;
  // The writers sleep on the semaphore rather than on a condition shared with the
  // waiters: with several programs side by side, signals on one shared condition
  // waited on each other in the C library.
  std::counting_semaphore<> ready_{0};
  std::condition_variable quiet_;  // for WaitQuiet: no job queued or running
  std::deque<Job> queue_;
  std::vector<Bytes> buffers_;
  int busy_ = 0;  // writers starting, or on a job taken off the queue
  bool running_ = false;
  bool unwoken_ = false;  // the queue's last task was handed over without a wake
};

int CreateForWrite(const fs::path& file, int flags, Fd& fd);

// A new file created under its temporary name, its bytes written, and its
// write-back started.
// The bytes are the task's own, or shared with the caller (`shared_`), which gets
// them back when the task goes.
class NewFileWrite final : public FileWriters::Task {
 public:
  // With `synced`, the writer syncs the file itself once written and sets the flag:
  // the commit that renames it into place then has it durable already, synced off
  // the saving thread and beside the other new files' syncs.
  NewFileWrite(Bytes content, fs::path temp, bool writeBack, std::shared_ptr<std::atomic<bool>> synced = {})
      : content_(std::move(content)), temp_(std::move(temp)), writeBack_(writeBack), synced_(std::move(synced)) {}
  NewFileWrite(std::shared_ptr<const Bytes> shared, fs::path temp, bool writeBack,
               std::shared_ptr<std::atomic<bool>> synced = {})
      : shared_(std::move(shared)), temp_(std::move(temp)), writeBack_(writeBack), synced_(std::move(synced)) {}
  ~NewFileWrite() override { FileWriters::Get().GiveBuffer(std::move(content_)); }
  void Run() override {
    Fd fd;
    if (CreateForWrite(temp_, O_WRONLY | O_TRUNC, fd) < 0) Fail("cannot create", temp_);
    WriteAll(fd.get(), shared_ ? *shared_ : content_, 0, temp_);
    if (synced_) {
      ++syncsMade;
      // A file that cannot be synced here is left to the commit's own sync, which
      // tells the failure.
      if (::fsync(fd.get()) == 0) synced_->store(true, std::memory_order_release);
    } else if (writeBack_) {
      StartWriteBack(fd);
    }
  }

 private:
  Bytes content_;
  std::shared_ptr<const Bytes> shared_;
  fs::path temp_;
  bool writeBack_;
  std::shared_ptr<std::atomic<bool>> synced_;
};

// A stretch of the journal file written ahead (see Journal::WriteAhead) at its place.
// Its bytes go into the journal's checksum first, after the part handed over before
// it: that part was queued earlier, so it is running or done when this one waits for
// it.
class JournalAheadWrite final : public FileWriters::Task {
 public:
  JournalAheadWrite(int fd, std::uint64_t offset, GatheredPieces part, fs::path file, std::shared_ptr<AheadSum> sum,
                    std::size_t partNumber)
      : fd_(fd), offset_(offset), part_(std::move(part)), file_(std::move(file)), sum_(std::move(sum)),
        partNumber_(partNumber) {}
  void Run() override {
    if (sum_) {
      {
        std::unique_lock<std::mutex> lock(sum_->mutex);
        sum_->turn.wait(lock, [&] { return sum_->nextPart == partNumber_; });
        try {
          if (!sum_->broken)
            for (const iovec& piece : part_.pieces)
              sum_->sum.AddBeforeCount(static_cast<const std::uint8_t*>(piece.iov_base), piece.iov_len);
        } catch (...) {
          sum_->broken = true;  // the parts after it still take their turns
        }
        ++sum_->nextPart;
      }
      sum_->turn.notify_all();
    }
    WritePieces(fd_, part_.pieces, offset_, file_);
  }

 private:
  int fd_;  // the journal's, open until its writes are done
  std::uint64_t offset_;
  GatheredPieces part_;
  fs::path file_;
  std::shared_ptr<AheadSum> sum_;
  std::size_t partNumber_;
};

// A committed journal's entries let go on a writer thread: a date's journal holds
// tens of thousands of them, each with storage of its own, and freeing them all is
// the saving thread's for no reason. Nobody waits for it.
// The storage of a journal written ahead (a date's) is kept once its entries are
// let go, for the next such journal: it grows to thousands of entries, and growing it
// again from nothing moves them all over and over.
class EntriesRelease final : public FileWriters::Task {
 public:
  explicit EntriesRelease(std::vector<Journal::Entry>&& entries, bool keepStorage = false)
      : entries_(std::move(entries)), keepStorage_(keepStorage) {}
  void Run() override {
    entries_.clear();
    if (keepStorage_ && entries_.capacity() <= kKeptEntries) {
      std::lock_guard<std::mutex> lock(KeptMutex());
      if (Kept().capacity() < entries_.capacity()) Kept().swap(entries_);
    }
    std::vector<Journal::Entry>().swap(entries_);
  }

  // Storage kept for a journal written ahead, with room for more than `size`
  // entries (empty when none is kept).
  static std::vector<Journal::Entry> TakeKept(std::size_t size) {
    std::lock_guard<std::mutex> lock(KeptMutex());
    if (Kept().capacity() <= size) return {};
    std::vector<Journal::Entry> storage;
    storage.swap(Kept());
    return storage;
  }

  // Hands `entries` over to be freed (their storage kept with `keepStorage`), and
  // leaves them empty.
  static void Hand(std::vector<Journal::Entry>& entries, bool keepStorage = false) {
    if (entries.empty() || !FileWriters::Threaded()) {
      entries.clear();
      return;
    }
    // Never waited for, so it lives as long as the writers.
    static PendingWrites* const unawaited = new PendingWrites;
    FileWriters::Get().Hand(*unawaited, std::make_unique<EntriesRelease>(std::move(entries), keepStorage));
    entries.clear();
  }

 private:
  static constexpr std::size_t kKeptEntries = std::size_t{1} << 17;
  // Never destroyed, as the writers that fill them may outlive the statics at exit.
  static std::mutex& KeptMutex() {
    static std::mutex* const mutex = new std::mutex;
    return *mutex;
  }
  static std::vector<Journal::Entry>& Kept() {  // empty, its capacity kept
    static std::vector<Journal::Entry>* const kept = new std::vector<Journal::Entry>;
    return *kept;
  }
  std::vector<Journal::Entry> entries_;
  bool keepStorage_;
};

// One file's or folder's sync on a writer thread (see SyncTogether).
class SyncWrite final : public FileWriters::Task {
 public:
  SyncWrite(fs::path path, bool folder) : path_(std::move(path)), folder_(folder) {}
  void Run() override {
    if (folder_)
      SyncFolder(path_);
    else
      SyncFile(path_);
  }

 private:
  fs::path path_;
  bool folder_;
};

std::atomic<long long> syncWaits{0};

// Makes `files`, then the entries of `folders`, durable, and returns once all are.
// The syncs go to the writer threads side by side (the waiting thread takes its
// share): the file system then commits them together, and the saving thread waits
// on the disk once for the lot instead of once a file. Each file is still synced on
// its own, never the whole file system: a sync of the file system waits for every
// other program's writes on the disk as well. Nothing relies on any of them
// before all are done, so their order does not matter; under a step hook they run in
// turn here, files first, as the hook counts them. Throws std::runtime_error when a
// file cannot be synced (after every other sync of the lot is done).
void SyncTogether(const std::vector<fs::path>& files, const std::vector<fs::path>& folders) {
  if (files.empty() && folders.empty()) return;
  ++syncWaits;
  if (!FileWriters::Threaded() || files.size() + folders.size() == 1) {
    for (const auto& file : files) SyncFile(file);
    for (const auto& folder : folders) SyncFolder(folder);
    return;
  }
  FileWriters& writers = FileWriters::Get();
  PendingWrites batch;
  try {
    for (const auto& file : files) writers.Hand(batch, std::make_unique<SyncWrite>(file, false));
    for (const auto& folder : folders) writers.Hand(batch, std::make_unique<SyncWrite>(folder, true));
  } catch (...) {
    writers.Settle(batch);
    throw;
  }
  writers.Await(batch);
}

// The journal file written ahead goes by a new file's temporary name: a replay that
// finds it without a committed journal naming it removes it.
const std::string kAheadJournalName = std::string(kJournalFileName) + kNewFileTempSuffix;

// Opens a file for writing, creating it when missing; a file it creates is told to
// the folder's index so the next lookup needs no new listing.
// The files it opens are nearly always new ones (a journal, a new file's temporary
// name), so creating it is tried first: whether it was there is then the kernel's
// answer, with no probe before it.
// It leaves the kept copies alone (they are the saving thread's), so a writer thread
// may call it; see OpenForWrite. It holds the folder's changes from its look at the
// folder's time to its note: no other noted change, nor a check of the index, falls
// in between (either would cost a listing of a folder of thousands of files).
int CreateForWrite(const fs::path& file, int flags, Fd& fd) {
  const auto changes = HoldFolderChanges(file.parent_path());
  const FolderTime before = FolderTimeOfFile(file);
  fd.Open(file, flags | O_CREAT | O_EXCL);
  if (fd.ok()) {
    NoteAdded(file, before);
    return fd.get();
  }
  if (errno != EEXIST) return -1;
  fd.Open(file, flags | O_CREAT);
  return fd.get();
}

// CreateForWrite on the saving thread. The file's bytes are the caller's to write
// from here on: a look taken of it, or a kept copy, is dropped.
int OpenForWrite(const fs::path& file, int flags, Fd& fd) {
  if (CreateForWrite(file, flags, fd) >= 0) NoteFileChanged(file);
  return fd.get();
}

// Opens for writing a file that is usually there already (the apply's writes in
// place): tried as it is first, so only a missing file costs the probes above.
int OpenPresentForWrite(const fs::path& file, int flags, Fd& fd) {
  fd.Open(file, flags);
  if (fd.ok() || errno != ENOENT) return fd.get();
  return OpenForWrite(file, flags, fd);
}

// The file the last write went to, kept open while the next entries write to it
// too: a team's records are many writes to a few files. Its path is made once
// per file, not once per write.
struct OpenFile {
  std::string name;
  fs::path path;
  Fd fd;
  // Whether the disk is to start on each file as it is closed (see StartWriteBack).
  bool startWriteBack = false;
  // The folders of outside files this apply creates: their new names need a sync.
  std::set<fs::path> outsideFoldersGrown;
  void Close() {
    name.clear();
    if (startWriteBack) StartWriteBack(fd);
    fd.Close();
  }
  // Opens `e`'s file unless it is the one open already; true when it opened it.
  bool Use(const Places& places, const Journal::Entry& e) {
    if (fd.ok() && name == e.Name) return false;
    Close();
    path = places.PathOf(e.Name);
    if (path.empty()) throw std::runtime_error("journal entry for an outside file not given: " + e.Name);
    if (IsOutsideName(e.Name) && !FileExists(path)) outsideFoldersGrown.insert(path.parent_path());
    OpenPresentForWrite(path, O_WRONLY, fd);
    if (!fd.ok()) Fail("cannot open", path);
    name = e.Name;
    return true;
  }
};

// Applies one entry; true when it wrote a file in place that was not the file the
// entry before it wrote (the caller collects those for their sync).
bool ApplyEntry(const Places& places, const Journal::Entry& e, OpenFile& open) {
  const fs::path& folder = places.folder;
  Step();
  if (e.Kind == Journal::EntryKind::Remove) {
    open.Close();
    RemoveNoted(folder / e.Name);
    return false;
  }
  if (e.Kind == Journal::EntryKind::Rename) {
    open.Close();
    fs::path from = folder / e.FromName;
    // Already renamed by an earlier, interrupted apply: nothing to do. The rename
    // itself tells, with no probe before it.
    if (RenameNoted(from, folder / e.Name) || !FileExists(from)) return false;
    throw std::runtime_error("cannot rename " + from.string());
  }
  const bool opened = open.Use(places, e);
  const fs::path& file = open.path;
  try {
    WriteAll(open.fd.get(), e.Data, e.Offset, file);
  } catch (...) {
    NoteFileChanged(file);  // part of it may have reached the disk
    throw;
  }
  if (e.Kind == Journal::EntryKind::Replace && ::ftruncate(open.fd.get(), static_cast<off_t>(e.Data.size())) != 0) {
    NoteFileChanged(file);
    Fail("cannot resize", file);
  }
  // Kept bytes of the file change as the disk did.
  if (e.Kind == Journal::EntryKind::Replace)
    NoteFileReplaced(file, e.Data);
  else
    NoteBytesWritten(file, e.Offset, e.Data.data(), e.Data.size());
  return opened;
}

// Two writes to a kept file (see KeepFileBytes) go out as one when every page the
// bytes between them lie in is one that either write changes anyway: the bytes
// between are written back as the kept copy holds them, which is what the disk
// holds. Such a join saves a call into the kernel and dirties no page the writes
// would not. A wider join would save more calls, but each page it takes in whole
// is a page copied, marked dirty and written to the disk again by the sync that
// waits for it, for bytes that did not change: a team's records change in short
// runs a few kilobytes apart, and joins across whole pages made a date's apply
// write three times the bytes its journal held.
constexpr std::uint64_t kJoinPage = 4096;

// Whether a write from `offset` joins a stretch whose bytes end at `stop`: the
// write starts in the stretch's last page or the page after it.
bool JoinsStretch(std::uint64_t stop, std::uint64_t offset) {
  return offset <= stop || (stop > 0 && offset / kJoinPage <= (stop - 1) / kJoinPage + 1);
}

// Zeros for the part of a gap that lies past the end of the file (a gap never
// spans more than the two pages its writes share).
constexpr std::uint8_t kZeros[2 * kJoinPage] = {};

// A run of plain writes to one file laid out before any is made: stretches, each
// one call at its offset over the pieces it joins, and the writes they carry, for
// the kept copy once they are on the disk.
struct PlannedWrites {
  struct Stretch {
    std::uint64_t offset = 0;
    std::size_t firstPiece = 0, pieces = 0, writes = 0;
  };
  std::string name;
  fs::path file;
  std::vector<iovec> pieces;
  std::vector<Stretch> stretches;
  std::vector<BytesWritten> notes;
  // Handed to a writer thread: the descriptor it writes through (and closes, after
  // starting the write-back when asked), and whether it got through every write.
  Fd fd;
  bool writeBack = false;
  bool done = false;
  // The kept copy was told of the writes while they were being made (see
  // ApplyEntries); only the saving thread reads or sets it.
  bool noted = false;

  // Makes the writes through `fd`, each write of a stretch counting as its own step.
  void Make(int to) {
    for (Stretch& s : stretches) {
      for (std::size_t i = 0; i < s.writes; ++i) Step();
      if (s.pieces == 1)
        WriteAll(to, static_cast<const std::uint8_t*>(pieces[s.firstPiece].iov_base), pieces[s.firstPiece].iov_len,
                 s.offset, file);
      else
        WritePieces(to, pieces.data() + s.firstPiece, s.pieces, s.offset, file);
    }
  }
  // What the kept copy learns once they are made.
  void Note() const { NoteBytesWritten(file, notes.data(), notes.size()); }
  // Whether every write ends within `length` bytes (the kept copy's): noting them
  // then changes only the copy's bytes they cover, never its storage or its gaps.
  bool EndsWithin(std::uint64_t length) const {
    return std::all_of(notes.begin(), notes.end(), [&](const BytesWritten& w) { return w.offset + w.count <= length; });
  }
};

// The planned run on a writer thread; the plan stays the saving thread's, which
// waits for it before it reads it again.
class PlannedWritesRun final : public FileWriters::Task {
 public:
  explicit PlannedWritesRun(PlannedWrites& plan) : plan_(plan) {}
  void Run() override {
    plan_.Make(plan_.fd.get());
    if (plan_.writeBack) StartWriteBack(plan_.fd);
    plan_.fd.Close();
    plan_.done = true;
  }

 private:
  PlannedWrites& plan_;
};

// Puts the writes `index[0..count)` in order of their offsets, writes at one offset
// in journal order (as a stable sort does). A date's writes to a file come in runs
// already in order, a game's each: the runs are merged pairwise, earlier run first
// on a tie, so a day of fifteen runs takes four passes where a sort from scratch
// takes ten.
void SortByOffset(const std::vector<Journal::Entry>& entries, const std::size_t* index, std::size_t count,
                  std::vector<std::size_t>& byOffset) {
  auto before = [&](std::size_t a, std::size_t b) { return entries[a].Offset < entries[b].Offset; };
  byOffset.assign(index, index + count);
  std::vector<std::size_t> bounds{0};  // where each run starts, and the end
  for (std::size_t i = 1; i < count; ++i)
    if (before(index[i], index[i - 1])) bounds.push_back(i);
  bounds.push_back(count);
  if (bounds.size() <= 2) return;
  std::vector<std::size_t> merged(count);
  std::vector<std::size_t> next;
  while (bounds.size() > 2) {
    next.assign(1, 0);
    std::size_t r = 0;
    for (; r + 2 < bounds.size(); r += 2) {
      std::merge(byOffset.begin() + static_cast<std::ptrdiff_t>(bounds[r]),
                 byOffset.begin() + static_cast<std::ptrdiff_t>(bounds[r + 1]),
                 byOffset.begin() + static_cast<std::ptrdiff_t>(bounds[r + 1]),
                 byOffset.begin() + static_cast<std::ptrdiff_t>(bounds[r + 2]),
                 merged.begin() + static_cast<std::ptrdiff_t>(bounds[r]), before);
      next.push_back(bounds[r + 2]);
    }
    if (r + 1 < bounds.size()) {
      // A last run with no partner this pass.
      std::copy(byOffset.begin() + static_cast<std::ptrdiff_t>(bounds[r]),
                byOffset.begin() + static_cast<std::ptrdiff_t>(bounds[r + 1]),
                merged.begin() + static_cast<std::ptrdiff_t>(bounds[r]));
      next.push_back(bounds[r + 1]);
    }
    byOffset.swap(merged);
    bounds.swap(next);
  }
}

// Lays out `count` plain writes to one file (indices into `entries`, in journal
// order). Writes that do not overlap touch different bytes, so they may go out in
// any order: taken by offset, the ones close together are joined into one write
// of the stretch they cover, its gaps holding the file's own bytes from its kept
// copy (`kept`, nullptr when there is none to trust). The gaps may point into the
// copy: while the run is made, noting its writes changes only the bytes they cover,
// never a gap, as long as the copy does not grow (see PlannedWrites::EndsWithin).
void PlanWrites(const std::vector<Journal::Entry>& entries, const std::size_t* index, std::size_t count,
                const Bytes* kept, PlannedWrites& plan) {
  std::vector<std::size_t> byOffset;
  SortByOffset(entries, index, count, byOffset);
  plan.notes.reserve(count);
  plan.pieces.reserve(count);
  bool apart = kept != nullptr;
  for (std::size_t i = 1; apart && i < count; ++i) {
    const Journal::Entry& before = entries[byOffset[i - 1]];
    apart = before.Offset + before.Data.size() <= entries[byOffset[i]].Offset;
  }
  // Overlapping writes keep their journal order, one by one.
  if (!apart) byOffset.assign(index, index + count);
  for (std::size_t first = 0; first < count;) {
    const std::uint64_t start = entries[byOffset[first]].Offset;
    std::uint64_t stop = start + entries[byOffset[first]].Data.size();
    std::size_t last = first + 1;
    while (apart && last < count && JoinsStretch(stop, entries[byOffset[last]].Offset)) {
      stop = entries[byOffset[last]].Offset + entries[byOffset[last]].Data.size();
      ++last;
    }
    PlannedWrites::Stretch stretch{start, plan.pieces.size(), 0, last - first};
    if (last - first == 1) {
      const Bytes& data = entries[byOffset[first]].Data;
      plan.pieces.push_back(iovec{const_cast<std::uint8_t*>(data.data()), data.size()});
    } else {
      // Each entry's data and the kept bytes between, handed over where they lie.
      std::uint64_t at = start;
      for (std::size_t i = first; i < last; ++i) {
        const Journal::Entry& w = entries[byOffset[i]];
        if (w.Data.empty()) continue;
        if (w.Offset > at) {
          // Past the kept end the file has no bytes yet: they read as zeros.
          const std::uint64_t held = std::min<std::uint64_t>(w.Offset, std::max<std::uint64_t>(at, kept->size()));
          if (held > at)
            plan.pieces.push_back(iovec{const_cast<std::uint8_t*>(kept->data() + at), static_cast<std::size_t>(held - at)});
          if (w.Offset > held)
            plan.pieces.push_back(iovec{const_cast<std::uint8_t*>(kZeros), static_cast<std::size_t>(w.Offset - held)});
        }
        plan.pieces.push_back(iovec{const_cast<std::uint8_t*>(w.Data.data()), w.Data.size()});
        at = w.Offset + w.Data.size();
      }
    }
    stretch.pieces = plan.pieces.size() - stretch.firstPiece;
    plan.stretches.push_back(stretch);
    for (std::size_t i = first; i < last; ++i) {
      const Journal::Entry& w = entries[byOffset[i]];
      plan.notes.push_back(BytesWritten{w.Offset, w.Data.data(), w.Data.size()});
    }
    first = last;
  }
}

bool RenamesOrRemoves(const Journal::Entry& e) {
  return e.Kind == Journal::EntryKind::Rename || e.Kind == Journal::EntryKind::Remove;
}

// The order the entries are applied in. A date's journal holds each team's writes
// to the same few files in turn, between the renames that put each game's new
// files in place, and every change of file costs an open, a close and a sync hint;
// so the writes are taken file by file, in the order the files first appear, each
// file's writes in journal order. A rename or remove keeps its place among the
// others, and the writes to a name it touches (either name of a rename) that come
// before it in the journal are applied before it, those after it after it. Writes
// to different files do not touch each other, so every file ends as applying the
// entries one by one would leave it.
std::vector<std::size_t> ApplyOrder(const std::vector<Journal::Entry>& entries) {
  std::vector<std::size_t> order;
  order.reserve(entries.size());
  // The writes not yet placed, one list per file in order of first appearance.
  std::vector<std::pair<std::string_view, std::vector<std::size_t>>> pending;
  // The list the last write went to: a file's writes mostly come one after another.
  std::size_t last = 0;
  auto flush = [&](std::string_view name) {
    for (auto& [file, writes] : pending) {
      if (file != name || writes.empty()) continue;
      order.insert(order.end(), writes.begin(), writes.end());
      writes.clear();
    }
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Journal::Entry& e = entries[i];
    if (RenamesOrRemoves(e)) {
      flush(e.Name);
      if (e.Kind == Journal::EntryKind::Rename) flush(e.FromName);
      order.push_back(i);
      continue;
    }
    if (last >= pending.size() || pending[last].first != e.Name) {
      auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& f) { return f.first == e.Name; });
      if (it == pending.end()) it = pending.insert(pending.end(), {std::string_view(e.Name), {}});
      last = static_cast<std::size_t>(it - pending.begin());
    }
    pending[last].second.push_back(i);
  }
  for (auto& [file, writes] : pending) order.insert(order.end(), writes.begin(), writes.end());
  return order;
}

// Makes each write among `index[0..count)` (one file's, in journal order) whose bytes
// between its stretches are the file's own (Entry::GapsFromFile) a write of all its
// bytes: they are read from `file` as it is now, with the writes before it in the run
// laid over them, as the file will hold them when it is written; the stretches go
// over that. The bytes between stretches are then written back as they are, so the
// run still goes out as one write, leaving each byte old or new wherever it stops.
// Past the file's end there are no bytes yet: they read as zeros, as a write beyond
// the end leaves them.
void FillGapsFromFile(std::vector<Journal::Entry>& entries, const std::size_t* index, std::size_t count,
                      const fs::path& file) {
  Fd in;
  for (std::size_t k = 0; k < count; ++k) {
    Journal::Entry& e = entries[index[k]];
    if (!e.GapsFromFile) continue;
    if (!in.ok()) {
      in.Open(file, O_RDONLY);
      if (!in.ok()) Fail("cannot open", file);
    }
    Bytes bytes(e.Data.size(), 0);
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t n = ::pread(in.get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(e.Offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail("cannot read", file);
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    const std::uint64_t end = e.Offset + e.Data.size();
    for (std::size_t j = 0; j < k; ++j) {
      const Journal::Entry& w = entries[index[j]];
      const std::uint64_t from = std::max(w.Offset, e.Offset), to = std::min(w.Offset + w.Data.size(), end);
      if (from < to)
        std::memcpy(bytes.data() + (from - e.Offset), w.Data.data() + (from - w.Offset), static_cast<std::size_t>(to - from));
    }
    for (std::size_t p = 0; p < e.Pieces.size(); p += 2)
      std::memcpy(bytes.data() + e.Pieces[p], e.Data.data() + e.Pieces[p], e.Pieces[p + 1]);
    e.Data = std::move(bytes);
    e.Pieces.clear();
    e.GapsFromFile = false;
  }
}

// Writes every entry in place; returns the files written in place, which need
// their sync (a renamed file was synced under its temporary name before the
// commit, and its new name is the folder's to keep). Runs of writes go to the
// writer threads, several files at once; every entry that is not a plain write
// (a rename, removal or replacement) waits for the runs handed over before it, and
// all are done before this returns.
AppliedFiles ApplyEntries(const Places& places, std::vector<Journal::Entry>& entries) {
  const fs::path& folder = places.folder;
  AppliedFiles applied;
  std::set<fs::path>& written = applied.files;
  OpenFile open;
  open.startWriteBack = !Unpublished(folder);
  const std::vector<std::size_t> order = ApplyOrder(entries);
  const bool threaded = FileWriters::Threaded();
  FileWriters& writers = FileWriters::Get();
  PendingWrites batch;
  std::vector<std::unique_ptr<PlannedWrites>> handed;
  std::vector<std::pair<std::string, std::string>> renames;
  // Waits for the runs handed over and tells the kept copies what they wrote (a run
  // that failed drops its file's copy: part of it may have reached the disk).
  auto settle = [&](bool rethrow) {
    if (handed.empty()) return;
    std::exception_ptr failure;
    try {
      writers.Await(batch);
    } catch (...) {
      failure = std::current_exception();
    }
    for (const auto& plan : handed) {
      if (!plan->done)
        NoteFileChanged(plan->file);
      else if (!plan->noted)
        plan->Note();
    }
    handed.clear();
    if (failure && rethrow) std::rethrow_exception(failure);
  };
  try {
    for (std::size_t at = 0; at < order.size();) {
      const Journal::Entry& e = entries[order[at]];
      std::size_t end = at + 1;
      if (e.Kind != Journal::EntryKind::Write) {
        settle(true);
        // A run of renames (a date's new films and box scores put in place) goes as
        // one change of the folder, with one look at its time on either side.
        renames.clear();
        for (std::size_t r = at; r < order.size() && entries[order[r]].Kind == Journal::EntryKind::Rename; ++r)
          renames.emplace_back(entries[order[r]].FromName, entries[order[r]].Name);
        if (renames.size() > 1) {
          open.Close();
          const std::size_t done = RenameAllNoted(folder, renames, [](std::size_t) { Step(); });
          at += done;
          if (done < renames.size()) {
            // The rename that failed: one already made by an earlier, interrupted
            // apply is passed over, as ApplyEntry does.
            const fs::path from = folder / entries[order[at]].FromName;
            if (FileExists(from)) throw std::runtime_error("cannot rename " + from.string());
            ++at;
          }
          continue;
        }
        if (ApplyEntry(places, e, open)) written.insert(open.path);
        at = end;
        continue;
      }
      while (end < order.size() && entries[order[end]].Kind == Journal::EntryKind::Write &&
             entries[order[end]].Name == e.Name)
        ++end;
      // A file's runs come apart only around an entry that waits anyway; should one
      // not, the later run still waits for the earlier.
      if (std::any_of(handed.begin(), handed.end(), [&](const auto& plan) { return plan->name == e.Name; }))
        settle(true);
      if (open.Use(places, e)) written.insert(open.path);
      auto plan = std::make_unique<PlannedWrites>();
      plan->name = e.Name;
      plan->file = open.path;
      if (std::any_of(&order[at], &order[at] + (end - at), [&](std::size_t i) { return entries[i].GapsFromFile; }))
        FillGapsFromFile(entries, &order[at], end - at, plan->file);
      const Bytes* kept = KeptFileBytesIfCurrent(plan->file);
      PlanWrites(entries, &order[at], end - at, kept, *plan);
      if (threaded) {
        plan->fd = Fd(open.fd.Release());
        plan->writeBack = open.startWriteBack;
        open.name.clear();
        writers.Hand(batch, std::make_unique<PlannedWritesRun>(*plan));
        // The kept copy learns the writes while the writer makes them, rather than
        // after every run is made: the writer reads only the entries' bytes and the
        // copy's bytes between them (which noting leaves alone, as long as the copy
        // does not grow), and nothing looks at the file or its copy before the runs
        // are waited for. Should the run fail, the copy is dropped then.
        if (!kept || plan->EndsWithin(kept->size())) {
          plan->Note();
          plan->noted = true;
        }
        handed.push_back(std::move(plan));
      } else {
        try {
          plan->Make(open.fd.get());
        } catch (...) {
          NoteFileChanged(plan->file);
          throw;
        }
        plan->Note();
      }
      at = end;
    }
    settle(true);
  } catch (...) {
    settle(false);
    throw;
  }
  open.Close();
  // The disk's stamps of the files written are now those of these writes: a change
  // by another hand after this point is seen as one.
  for (const fs::path& file : written) NoteWritesMade(file);
  applied.folders = std::move(open.outsideFoldersGrown);
  return applied;
}

// Makes an applied journal's writes durable (outside files and their folders too),
// then deletes it.
void SyncAndRemove(const fs::path& folder, const AppliedFiles& written, bool sync) {
  if (sync) {
    std::vector<fs::path> folders{folder};
    folders.insert(folders.end(), written.folders.begin(), written.folders.end());
    SyncTogether(std::vector<fs::path>(written.files.begin(), written.files.end()), folders);
  }
  RemoveFile(folder / kJournalFileName);
  if (sync) SyncTogether({}, {folder});
}

void Apply(const Places& places, std::vector<Journal::Entry>& entries) {
  SyncAndRemove(places.folder, ApplyEntries(places, entries), true);
}

// Journals a commit left applied but unsynced (`Commit(true)`), by FolderKey: the
// files each wrote in place.
std::mutex settleMutex;
std::map<std::string, AppliedFiles> unsettledJournals;

std::optional<AppliedFiles> TakeUnsettled(const fs::path& folder) {
  std::lock_guard<std::mutex> lock(settleMutex);
  if (unsettledJournals.empty()) return std::nullopt;
  auto it = unsettledJournals.find(FolderKey(folder));
  if (it == unsettledJournals.end()) return std::nullopt;
  AppliedFiles written = std::move(it->second);
  unsettledJournals.erase(it);
  return written;
}

void LeaveUnsettled(const fs::path& folder, AppliedFiles written) {
  std::lock_guard<std::mutex> lock(settleMutex);
  unsettledJournals[FolderKey(folder)].Merge(std::move(written));
}

bool EndsWith(const std::string& name, const std::string& suffix) {
  return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Whole-file replacements interrupted before their rename, and new files of a
// journal that never committed, leave their temporary file behind; nothing else
// ever reads it. Files the committed journal still renames are kept.
void RemoveStrayTemporaries(const fs::path& folder, const std::set<std::string>& keep) {
  std::error_code ec;
  std::vector<fs::path> stray;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if ((EndsWith(name, kReplaceTempSuffix) || EndsWith(name, kNewFileTempSuffix)) && !keep.count(name))
      stray.push_back(it->path());
  }
  for (const auto& file : stray) RemoveFile(file);
}

}  // namespace

// Steps are numbered from the journal's creation, so a new file written before the
// commit counts too.
Journal::Journal(fs::path folder)
    : folder_(std::move(folder)), folderText_(folder_.native()), serial_(journalsMade.fetch_add(1) + 1) {
  stepNumber = 0;
  while (folderText_.size() > 1 && folderText_.back() == '/') folderText_.pop_back();
  // A league another copy of the program holds is that copy's alone to write: nothing
  // of this journal reaches it, whichever way this copy came to name the folder.
  if (folder_.empty()) return;
  if (std::string held = LeagueHeldElsewhere(folder_); !held.empty()) throw std::runtime_error(held);
}

Journal::~Journal() {
  try {
    AwaitNewFiles();
  } catch (...) {
  }
  DropAhead();
}

// The file last written stays found: the map's entries move with it.
Journal::Journal(Journal&& other) noexcept
    : folder_(std::move(other.folder_)),
      outside_(std::move(other.outside_)),
      folderText_(std::move(other.folderText_)),
      serial_(other.serial_),
      entries_(std::move(other.entries_)),
      newFiles_(std::move(other.newFiles_)),
      newFilesSynced_(std::move(other.newFilesSynced_)),
      pending_(std::move(other.pending_)),
      aheadFd_(std::exchange(other.aheadFd_, -1)),
      aheadEntries_(std::exchange(other.aheadEntries_, 0)),
      aheadBytes_(std::exchange(other.aheadBytes_, 0)),
      aheadSum_(std::move(other.aheadSum_)),
      aheadParts_(std::exchange(other.aheadParts_, 0)),
      writeEnds_(std::move(other.writeEnds_)),
      writingPath_(std::move(other.writingPath_)),
      writing_(std::exchange(other.writing_, nullptr)) {}

Journal& Journal::operator=(Journal&& other) noexcept {
  try {
    AwaitNewFiles();
  } catch (...) {
  }
  DropAhead();
  aheadFd_ = std::exchange(other.aheadFd_, -1);
  aheadEntries_ = std::exchange(other.aheadEntries_, 0);
  aheadBytes_ = std::exchange(other.aheadBytes_, 0);
  aheadSum_ = std::move(other.aheadSum_);
  aheadParts_ = std::exchange(other.aheadParts_, 0);
  folder_ = std::move(other.folder_);
  outside_ = std::move(other.outside_);
  folderText_ = std::move(other.folderText_);
  serial_ = other.serial_;
  entries_ = std::move(other.entries_);
  newFiles_ = std::move(other.newFiles_);
  newFilesSynced_ = std::move(other.newFilesSynced_);
  pending_ = std::move(other.pending_);
  writeEnds_ = std::move(other.writeEnds_);
  writingPath_ = std::move(other.writingPath_);
  writing_ = std::exchange(other.writing_, nullptr);
  return *this;
}

std::string Journal::NameIn(const fs::path& file, bool outsideToo) const {
  // The usual case, a file named by the journal's own folder, is told from the
  // path's text: no path is taken apart or normalised for it (a save names its
  // files at every record it writes).
  const std::string& text = file.native();
  const std::size_t slash = text.rfind('/');
  if (slash != std::string::npos && slash == folderText_.size() && text.compare(0, slash, folderText_) == 0) {
    const std::string_view bare(text.data() + slash + 1, text.size() - slash - 1);
    if (IsBareName(bare)) return std::string(bare);
  }
  fs::path parent = file.parent_path();
  std::string name = file.filename().string();
  auto same = [](const fs::path& a, const fs::path& b) {
    return (a / "x").lexically_normal() == (b / "x").lexically_normal();
  };
  if (!IsBareName(name) || (!parent.empty() && !same(parent, folder_))) {
    if (outsideToo && !outside_.empty()) {
      const fs::path normal = file.lexically_normal();
      for (const OutsideFile& o : outside_)
        if (normal == o.file) return OutsideName(o.key);
    }
    throw std::invalid_argument("journal entry outside its folder: " + file.string());
  }
  return name;
}

void Journal::AllowOutsideFile(const OutsideFile& outside) {
  std::optional<OutsideFile> checked = CheckedOutsideFile(outside);
  if (!checked) throw std::invalid_argument("not a file a journal may reach: " + outside.key + " " + outside.file.string());
  for (const OutsideFile& o : outside_) {
    if (o.key != checked->key && o.file != checked->file) continue;
    if (o.key == checked->key && o.file == checked->file) return;
    throw std::invalid_argument("an outside file named twice: " + outside.key + " " + outside.file.string());
  }
  outside_.push_back(std::move(*checked));
}

std::uint64_t Journal::QueuedLength(const fs::path& file) const {
  std::string name = file.filename().string();
  if (!outside_.empty()) {
    const fs::path normal = file.lexically_normal();
    for (const OutsideFile& o : outside_)
      if (normal == o.file) name = OutsideName(o.key);
  }
  const auto it = writeEnds_.find(name);
  return it == writeEnds_.end() ? 0 : it->second;
}

void Journal::WriteRecord(const fs::path& file, std::int64_t n, std::size_t length, const Bytes& bytes) {
  if (n < 1) throw std::invalid_argument("record number below 1 for " + file.string());
  if (bytes.size() < length) throw std::invalid_argument("record buffer shorter than the record");
  WriteAt(file, static_cast<std::uint64_t>(n - 1) * length, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
}

void Journal::WriteRecord(const fs::path& file, std::int64_t n, std::size_t length, Bytes&& bytes) {
  if (n < 1) throw std::invalid_argument("record number below 1 for " + file.string());
  if (bytes.size() < length) throw std::invalid_argument("record buffer shorter than the record");
  bytes.resize(length);
  WriteAt(file, static_cast<std::uint64_t>(n - 1) * length, std::move(bytes));
}

void Journal::WriteAt(const fs::path& file, std::uint64_t offset, const Bytes& bytes) { WriteAt(file, offset, Bytes(bytes)); }

void Journal::WriteAt(const fs::path& file, std::uint64_t offset, Bytes&& bytes) {
  WriteChangedAt(file, offset, std::move(bytes), {});
}

void Journal::WriteChangedAt(const fs::path& file, std::uint64_t offset, Bytes&& bytes,
                             std::vector<std::uint32_t>&& pieces) {
  // Stretches are counted in 4 bytes: a run too long for that goes whole.
  if (bytes.size() > UINT32_MAX / 2) pieces.clear();
  // A save queues many writes to one file in turn (the changed runs of a roster's
  // records): the file's name and where its writes reach are found once for them.
  if (!writing_ || file.native() != writingPath_) {
    std::string name = NameIn(file, true);
    writing_ = &*writeEnds_.try_emplace(std::move(name), 0).first;
    writingPath_ = file.native();
  }
  const std::string& name = writing_->first;
  std::uint64_t& end = writing_->second;
  end = std::max<std::uint64_t>(end, offset + bytes.size());
  // A write that continues the last one (the next record of the same file) joins
  // it, so a roster's records go out as one write.
  if (!entries_.empty()) {
    Entry& last = entries_.back();
    if (last.Kind == EntryKind::Write && last.Name == name && last.Offset + last.Data.size() == offset) {
      const std::size_t was = last.Data.size();
      if (!last.Pieces.empty() || !pieces.empty()) {
        if (was + bytes.size() > UINT32_MAX / 2) {
          last.Pieces.clear();  // too long to count in 4 bytes: the run goes whole
        } else {
          // Either write without stretches of its own changes all its bytes.
          if (last.Pieces.empty() && was > 0) last.Pieces = {0, static_cast<std::uint32_t>(was)};
          if (pieces.empty() && !bytes.empty()) pieces = {0, static_cast<std::uint32_t>(bytes.size())};
          for (std::size_t k = 0; k < pieces.size(); k += 2) {
            const auto start = static_cast<std::uint32_t>(was + pieces[k]);
            const std::size_t n = last.Pieces.size();
            // A stretch that starts where the last one ends carries it on.
            if (n > 0 && last.Pieces[n - 2] + last.Pieces[n - 1] == start) {
              last.Pieces[n - 1] += pieces[k + 1];
            } else {
              last.Pieces.push_back(start);
              last.Pieces.push_back(pieces[k + 1]);
            }
          }
        }
      }
      last.Data.insert(last.Data.end(), bytes.begin(), bytes.end());
      return;
    }
  }
  // Made in place: a save queues tens of thousands of them a date.
  Entry& e = entries_.emplace_back();
  e.Name = name;
  e.Offset = offset;
  e.Data = std::move(bytes);
  e.Pieces = std::move(pieces);
}

bool Journal::LayQueuedWritesOver(const fs::path& file, std::uint64_t offset, std::uint8_t* bytes,
                                  std::size_t length) const {
  const std::string name = NameIn(file, true);
  const std::uint64_t end = offset + length;
  for (const Entry& e : entries_) {
    if (e.Name != name && !(e.Kind == EntryKind::Rename && e.FromName == name)) continue;
    if (e.Kind != EntryKind::Write) return false;
    const std::uint64_t from = std::max(offset, e.Offset), to = std::min(end, e.Offset + e.Data.size());
    if (from < to)
      std::memcpy(bytes + (from - offset), e.Data.data() + (from - e.Offset), static_cast<std::size_t>(to - from));
  }
  return true;
}

void Journal::ReplaceFile(const fs::path& file, const Bytes& content) {
  entries_.push_back(Entry{EntryKind::Replace, NameIn(file), {}, 0, content, {}, false});
}

void Journal::RenameInto(const fs::path& temporary, const fs::path& file) {
  entries_.push_back(Entry{EntryKind::Rename, NameIn(file), NameIn(temporary), 0, {}, {}, false});
}

template <class Content>
void Journal::AddNewFileWrite(const fs::path& file, Content&& content) {
  const std::string name = NameIn(file);
  const fs::path temp = folder_ / (name + kNewFileTempSuffix);
  newFiles_.push_back(temp);
  newFilesSynced_.push_back(nullptr);
  Step();
  // The file is the writer's to create: what was kept of it goes now.
  NoteFileChanged(temp);
  const bool writeBack = !Unpublished(folder_);
  if (FileWriters::Threaded()) {
    // The writer is woken by the game's last hand-over (WriteAhead) or the commit's
    // wait; creating the file in a folder of thousands costs about as much as
    // writing its bytes, and the saving thread does neither. In a folder whose
    // commits sync, the writer syncs it too.
    if (!pending_) pending_ = std::make_shared<PendingWrites>();
    if (writeBack) newFilesSynced_.back() = std::make_shared<std::atomic<bool>>(false);
    FileWriters::Get().Hand(*pending_,
                            std::make_unique<NewFileWrite>(std::forward<Content>(content), temp, writeBack,
                                                           newFilesSynced_.back()),
                            false);
  } else {
    NewFileWrite(std::forward<Content>(content), temp, writeBack).Run();
  }
  entries_.push_back(Entry{EntryKind::Rename, name, name + kNewFileTempSuffix, 0, {}, {}, false});
}

void Journal::AddNewFile(const fs::path& file, const Bytes& content) {
  Bytes copy = FileWriters::Get().TakeBuffer();
  copy.assign(content.begin(), content.end());
  AddNewFile(file, std::move(copy));
}

void Journal::AddNewFile(const fs::path& file, Bytes&& content) { AddNewFileWrite(file, std::move(content)); }

void Journal::AddNewFile(const fs::path& file, std::shared_ptr<const Bytes> content) {
  AddNewFileWrite(file, std::move(content));
}

void Journal::RemoveFile(const fs::path& file) {
  entries_.push_back(Entry{EntryKind::Remove, NameIn(file), {}, 0, {}, {}, false});
}

void Journal::AwaitNewFiles() {
  if (!pending_) return;
  const std::shared_ptr<PendingWrites> pending = std::move(pending_);
  FileWriters::Get().Await(*pending);
}

void Journal::WriteAhead() {
  if (!FileWriters::Threaded()) return;
  if (entries_.size() < 2 || aheadEntries_ + 1 >= entries_.size()) {
    FileWriters::Get().Wake();  // for the new files handed over since the last
    return;
  }
  if (aheadFd_ < 0) {
    Fd fd;
    OpenForWrite(folder_ / kAheadJournalName, O_WRONLY | O_TRUNC, fd);
    if (!fd.ok()) {
      FileWriters::Get().Wake();
      return;  // the commit writes the journal whole
    }
    aheadFd_ = fd.Release();
    aheadEntries_ = 0;
    aheadBytes_ = sizeof kMagic + 8;
    aheadSum_ = std::make_shared<AheadSum>();
    aheadSum_->sum.OpenWithCountLater(kMagic);
    aheadParts_ = 0;
    // A journal written ahead grows to thousands of entries: it takes the storage the
    // last one left, if any (nothing is handed over from the entries yet).
    std::vector<Entry> storage = EntriesRelease::TakeKept(entries_.size());
    if (storage.capacity() > 0) {
      storage.insert(storage.end(), std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()));
      entries_.swap(storage);
    }
  }
  HandAhead(entries_.size() - 1);
}

void Journal::HandAhead(std::size_t upTo) {
  const Entry* first = entries_.data() + aheadEntries_;
  const Entry* last = entries_.data() + upTo;
  GatheredPieces part;
  GatherPieces(first, last, 0, 0, part);
  const std::uint64_t at = aheadBytes_;
  aheadBytes_ += part.size;
  aheadEntries_ = upTo;
  if (!pending_) pending_ = std::make_shared<PendingWrites>();
  FileWriters::Get().Hand(*pending_, std::make_unique<JournalAheadWrite>(aheadFd_, at, std::move(part),
                                                                        folder_ / kAheadJournalName, aheadSum_,
                                                                        aheadParts_++));
}

// Forgets the journal file written ahead, once nothing writes to it any more.
void Journal::DropAhead() {
  if (aheadFd_ >= 0) ::close(aheadFd_);
  aheadFd_ = -1;
  aheadEntries_ = 0;
  aheadBytes_ = 0;
  aheadSum_.reset();
  aheadParts_ = 0;
}

void Journal::DropNewFiles() {
  try {
    AwaitNewFiles();
  } catch (...) {
  }
  for (const auto& temp : newFiles_) RemoveNoted(temp);
  newFiles_.clear();
  newFilesSynced_.clear();
}

Bytes Journal::Serialize() const {
  // As with a commit, the new files the bytes rename into place are written before
  // the bytes are handed out (a failure among them is still the commit's).
  if (pending_) FileWriters::Get().Settle(*pending_);
  std::size_t size = sizeof kMagic + 16;
  for (const auto& e : entries_) size += HeadSize(e) + EncodedDataSize(e);
  Bytes out;
  out.reserve(size);
  EncodeJournal(entries_, [&](const std::uint8_t* data, std::size_t n) { out.insert(out.end(), data, data + n); });
  return out;
}

void Journal::Commit(bool settleLater) {
  if (entries_.empty()) return;
  // Outside files are published: a commit that reaches one always syncs.
  const bool sync = !Unpublished(folder_) || !outside_.empty();
  // A journal written ahead has its file open already, under a name of its own.
  const bool ahead = aheadFd_ >= 0;
  const fs::path temp = folder_ / (ahead ? kAheadJournalName : std::string(kJournalTempFileName));
  const fs::path committed = folder_ / kJournalFileName;
  // A journal an earlier commit left applied: its writes reach the disk with this
  // journal, which then takes its name.
  std::optional<AppliedFiles> earlier = TakeUnsettled(folder_);
  auto giveBack = [&] {
    if (earlier) LeaveUnsettled(folder_, std::move(*earlier));
  };
  {
    Step();
    Fd fd;
    if (!ahead) OpenForWrite(temp, O_WRONLY | O_TRUNC, fd);
    const int out = ahead ? aheadFd_ : fd.get();
    if (out < 0) {
      giveBack();
      Fail("cannot create", temp);
    }
    try {
      if (ahead) {
        // The entries not yet handed over go out like the others; the opening (which
        // counts the entries) and the checksum (over every byte) are known only now,
        // the checksum once every part has gone into it.
        HandAhead(entries_.size());
        AwaitNewFiles();
        std::uint8_t opening[sizeof kMagic + 8], checksum[8];
        std::memcpy(opening, kMagic, sizeof kMagic);
        PutU64(opening + sizeof kMagic, entries_.size());
        bool summed = false;
        if (aheadSum_) {
          std::lock_guard<std::mutex> lock(aheadSum_->mutex);
          if (!aheadSum_->broken) {
            aheadSum_->sum.CloseCount(entries_.size());
            PutU64(checksum, aheadSum_->sum.Value());
            summed = true;
          }
        }
        if (!summed)
          EncodeJournal(entries_, [&](const std::uint8_t* data, std::size_t n, bool lasting) {
            // The checksum comes last; no entry's head is as short.
            if (!lasting && n == sizeof checksum) std::memcpy(checksum, data, sizeof checksum);
          });
        WriteAll(out, opening, sizeof opening, 0, temp);
        WriteAll(out, checksum, sizeof checksum, aheadBytes_, temp);
      } else {
        WriteJournalFile(out, entries_, temp);
      }
      AwaitNewFiles();
      // The journal and every new file it renames into place are on the disk before
      // the rename commits them.
      if (sync) {
        std::vector<fs::path> files;
        for (std::size_t i = 0; i < newFiles_.size(); ++i) {
          const auto& synced = newFilesSynced_[i];
          if (!synced || !synced->load(std::memory_order_acquire)) files.push_back(newFiles_[i]);
        }
        if (earlier) files.insert(files.end(), earlier->files.begin(), earlier->files.end());
        files.push_back(temp);
        // The earlier journal's renames too, when its files are synced one by one.
        std::vector<fs::path> folders;
        if (earlier) {
          folders.push_back(folder_);
          folders.insert(folders.end(), earlier->folders.begin(), earlier->folders.end());
        }
        SyncTogether(files, folders);
      }
    } catch (...) {
      DropNewFiles();  // waits for the writes ahead as well, before their file closes
      RemoveNoted(temp);
      DropAhead();
      giveBack();
      throw;
    }
  }
  DropAhead();
  Step();
  Fd replaced = HoldReplaced(committed);
  if (!RenameNoted(temp, committed)) {
    RemoveNoted(temp);
    DropNewFiles();
    giveBack();
    throw std::runtime_error("cannot commit " + committed.string());
  }
  ReleaseReplaced(replaced);
  newFiles_.clear();
  newFilesSynced_.clear();
  if (sync) SyncTogether({}, {folder_});
  AppliedFiles written = ApplyEntries(Places{folder_, outside_}, entries_);
  if (settleLater && sync)
    LeaveUnsettled(folder_, std::move(written));
  else
    SyncAndRemove(folder_, written, sync);
  EntriesRelease::Hand(entries_, ahead);
  writeEnds_.clear();
  writing_ = nullptr;
}

void SettleJournal(const fs::path& folder) {
  std::optional<AppliedFiles> written = TakeUnsettled(folder);
  if (!written) return;
  try {
    SyncAndRemove(folder, *written, true);
  } catch (...) {
    LeaveUnsettled(folder, std::move(*written));
    throw;
  }
}

bool ReplayJournal(const fs::path& folder, const std::vector<OutsideFile>& outside) {
  stepNumber = 0;
  if (folder.empty() || !FolderExists(folder)) return false;
  // The journal of a league another copy holds is that copy's to finish.
  if (!LeagueHeldElsewhere(folder).empty()) return false;
  // A journal this process applied needs only its sync.
  SettleJournal(folder);
  const fs::path temp = folder / kJournalTempFileName;
  const fs::path committed = folder / kJournalFileName;
  if (FileExists(temp)) RemoveFile(temp);
  std::optional<std::vector<Journal::Entry>> entries;
  if (FileExists(committed)) {
    entries = Parse(ReadWholeFile(committed));
    if (!entries) RemoveFile(committed);
  }
  std::set<std::string> renamed;
  if (entries)
    for (const auto& e : *entries)
      if (e.Kind == Journal::EntryKind::Rename) renamed.insert(e.FromName);
  RemoveStrayTemporaries(folder, renamed);
  if (!entries) return false;
  // Outside files are reached only by the keys the caller gives, at the paths it
  // gives: the journal's writes under any other key are left out.
  std::vector<OutsideFile> known;
  for (const OutsideFile& o : outside)
    if (std::optional<OutsideFile> checked = CheckedOutsideFile(o)) known.push_back(std::move(*checked));
  const Places places{folder, known};
  std::erase_if(*entries, [&](const Journal::Entry& e) { return IsOutsideName(e.Name) && places.PathOf(e.Name).empty(); });
  Apply(places, *entries);
  return true;
}

UnpublishedFolder::UnpublishedFolder(const fs::path& folder) : key_(FolderKey(folder)) {
  std::lock_guard<std::mutex> lock(unpublishedMutex);
  unpublishedFolders.insert(key_);
}

UnpublishedFolder::~UnpublishedFolder() {
  std::lock_guard<std::mutex> lock(unpublishedMutex);
  unpublishedFolders.erase(key_);
}

void SyncFolderFiles(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) SyncFile(it->path());
  }
  SyncFolder(folder);
}

void SetJournalStepHook(JournalStepHook hook) { stepHook.store(hook); }

long long JournalSyncs() { return syncsMade.load(); }

long long JournalSyncWaits() { return syncWaits.load(); }

}  // namespace bb
