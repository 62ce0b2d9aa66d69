// Two leagues compared record by record and field by field: each file's records are
// decoded with their codec, the fields a comparison leaves out are cleared in both (each
// with the reason it may differ), and every byte of every mapped field of the two
// encodings is compared. What differs is listed as file, record, field offset and the
// two values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb::test {

// The files of a league folder as they lay at one moment.
struct LeagueImage {
  std::map<std::string, Bytes> files;
  const Bytes& File(const std::string& name) const;
};
// `names` of `folder` (a missing file is kept as empty).
LeagueImage TakeLeagueImage(const std::filesystem::path& folder, const std::vector<std::string>& names);

// A field (or several) a comparison leaves out, and why it may differ.
template <class R>
struct Exclusion {
  std::string why;
  std::function<void(R&)> clear;
};

// One record file: its name, its record slots, what of a slot the codec maps and the codec.
template <class R>
struct RecordFile {
  RecordFile(std::string n, std::size_t s, R (*d)(const Bytes&), Bytes (*e)(const R&), std::vector<FieldSpan> (*f)(),
             std::function<bool(std::size_t)> c = {})
      : name(std::move(n)), slot(s), decode(d), encode(e), spans(f), compared(std::move(c)) {}
  std::string name;
  std::size_t slot = 0;
  R (*decode)(const Bytes&) = nullptr;
  Bytes (*encode)(const R&) = nullptr;
  std::vector<FieldSpan> (*spans)() = nullptr;
  // Records (1-based) the comparison looks at; empty: all of them.
  std::function<bool(std::size_t)> compared;
};

// The bytes of mapped fields that differ between `a` and `b` (each an encoding of one
// record), as "offset+width: a / b" texts, one a field.
std::vector<std::string> DifferingFields(const Bytes& a, const Bytes& b, const std::vector<FieldSpan>& spans);

// Record `n` (1-based) of a file image, padded with zeros to the slot.
Bytes RecordOf(const Bytes& file, std::size_t slot, std::size_t n);
std::size_t RecordsIn(const Bytes& file, std::size_t slot);

// Every differing field of the file in `a` and `b`, "<file> <record> @<offset>+<width>:
// <a> / <b>" (at most `limit` texts, then a count of the rest).
template <class R>
std::vector<std::string> CompareRecords(const LeagueImage& a, const LeagueImage& b, const RecordFile<R>& f,
                                        const std::vector<Exclusion<R>>& excluded, std::size_t limit = 60) {
  const Bytes& fa = a.File(f.name);
  const Bytes& fb = b.File(f.name);
  std::vector<std::string> out;
  // A record one file lacks compares as a record of zeros: a file written whole and
  // one written only as far as its last record in use agree.
  const std::size_t count = std::max(RecordsIn(fa, f.slot), RecordsIn(fb, f.slot));
  const std::vector<FieldSpan> spans = f.spans();
  std::size_t more = 0;
  for (std::size_t n = 1; n <= count; ++n) {
    if (f.compared && !f.compared(n)) continue;
    R ra = f.decode(RecordOf(fa, f.slot, n));
    R rb = f.decode(RecordOf(fb, f.slot, n));
    for (const Exclusion<R>& e : excluded) {
      e.clear(ra);
      e.clear(rb);
    }
    for (const std::string& d : DifferingFields(f.encode(ra), f.encode(rb), spans)) {
      if (out.size() < limit) out.push_back(f.name + " " + std::to_string(n) + " " + d);
      else ++more;
    }
  }
  if (more > 0) out.push_back("... and " + std::to_string(more) + " more");
  return out;
}

}  // namespace bb::test
