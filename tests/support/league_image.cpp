/*
 * Takes the bytes of named league files into memory, cuts them into fixed-size records and lists
 * the mapped fields in which two encodings differ. A missing file counts as empty and a record
 * past the end reads as zeros, so two files that differ only in trailing zeros compare as equal.
 */
#include "support/league_image.h"

#include <algorithm>
#include <cstdint>

#include "platform/files/record_file.h"

namespace bb::test {

// An unknown name yields a static empty value, so the returned reference stays valid after the
// call.
const Bytes& LeagueImage::File(const std::string& name) const {
  static const Bytes kNone;
  const auto it = files.find(name);
  return it == files.end() ? kNone : it->second;
}

LeagueImage TakeLeagueImage(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  LeagueImage image;
  for (const std::string& name : names) {
    const std::filesystem::path file = folder / name;
    image.files[name] = std::filesystem::exists(file) ? ReadWholeFile(file) : Bytes{};
  }
  return image;
}

std::size_t RecordsIn(const Bytes& file, std::size_t slot) { return (file.size() + slot - 1) / slot; }

// With a slot of 128 and a file of 300 bytes, record 3 starts at 256, copies 44 bytes and keeps 84
// zeros.
Bytes RecordOf(const Bytes& file, std::size_t slot, std::size_t n) {
  Bytes r(slot, 0);
  const std::size_t from = (n - 1) * slot;
  if (from < file.size()) {
    const std::size_t count = std::min(slot, file.size() - from);
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(from), count, r.begin());
  }
  return r;
}

namespace {

std::string ValueText(const Bytes& b, const FieldSpan& s) {
  if (s.offset + s.width > b.size()) return "(none)";
  const std::uint8_t* v = b.data() + s.offset;
  switch (s.width) {
    case 1: return std::to_string(v[0]);
    case 2: return std::to_string(static_cast<std::int16_t>(v[0] | (v[1] << 8)));
    // The top byte is widened to unsigned first, because 128 or more shifted by 24 would not fit
    // an int.
    case 4: return std::to_string(static_cast<std::int32_t>(v[0] | (v[1] << 8) | (v[2] << 16) | (std::uint32_t{v[3]} << 24)));
    default: break;
  }
  std::string text = "\"";
  for (std::size_t i = 0; i < s.width; ++i) text += v[i] >= 32 && v[i] < 127 ? static_cast<char>(v[i]) : '.';
  return text + "\"";
}

}  // namespace

std::vector<std::string> DifferingFields(const Bytes& a, const Bytes& b, const std::vector<FieldSpan>& spans) {
  std::vector<std::string> out;
  for (const FieldSpan& s : spans) {
    bool same = true;
    for (std::size_t i = s.offset; i < s.offset + s.width && same; ++i) {
      // A byte past the end counts as -1, which no real byte equals.
      const int x = i < a.size() ? a[i] : -1, y = i < b.size() ? b[i] : -1;
      same = x == y;
    }
    if (!same)
      out.push_back("@" + std::to_string(s.offset) + "+" + std::to_string(s.width) + ": " + ValueText(a, s) + " / " +
                    ValueText(b, s));
  }
  return out;
}

}  // namespace bb::test
