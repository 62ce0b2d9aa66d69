// Helpers for the record layouts of the league files: mapping runs of equal
// fields (byte and 16-bit tables, nested lines), and a third codec that only
// notes where each field lies, so tests can prove a layout has no overlaps and
// leaves exactly the reserved bytes unmapped. Include from .cpp files only.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

// A codec with the decoder's and encoder's method names that records spans.
class SpanRecorder {
 public:
  explicit SpanRecorder(std::vector<FieldSpan>& spans, std::size_t base = 0) : spans_(spans), base_(base) {}
  void U8(std::size_t off, const std::uint8_t&) { Add(off, 1); }
  void I8(std::size_t off, const std::int8_t&) { Add(off, 1); }
  void I16(std::size_t off, const std::int16_t&) { Add(off, 2); }
  void U16(std::size_t off, const std::uint16_t&) { Add(off, 2); }
  void I32(std::size_t off, const std::int32_t&) { Add(off, 4); }
  void F32(std::size_t off, const float&) { Add(off, 4); }
  void F64(std::size_t off, const double&) { Add(off, 8); }
  void Text(std::size_t off, std::size_t width, const std::string&) { Add(off, width); }
  void Char(std::size_t off, const char&) { Add(off, 1); }
  SpanRecorder At(std::size_t off) { return SpanRecorder(spans_, base_ + off); }
  static constexpr bool kWriting = false;

 private:
  void Add(std::size_t off, std::size_t width) { spans_.push_back({base_ + off, width}); }
  std::vector<FieldSpan>& spans_;
  std::size_t base_;
};

// A codec that changes only the text fields, each to what decoding its encoded
// bytes gives: cut to its width, then blanks to its end. Every other field reads
// back exactly as it is written, so a record passed through this (with its own
// encoding as `raw`) is what decoding that encoding gives, without decoding it.
class TextSettler {
 public:
  template <class T>
  void U8(std::size_t, const T&) const {}
  template <class T>
  void I8(std::size_t, const T&) const {}
  template <class T>
  void I16(std::size_t, const T&) const {}
  template <class T>
  void U16(std::size_t, const T&) const {}
  template <class T>
  void I32(std::size_t, const T&) const {}
  template <class T>
  void F32(std::size_t, const T&) const {}
  template <class T>
  void F64(std::size_t, const T&) const {}
  void Char(std::size_t, const char&) const {}
  void Text(std::size_t, std::size_t width, std::string& v) const {
    if (v.size() != width) v.resize(width, ' ');
  }
  template <class T>
  void Table(std::size_t, const T*, std::size_t) const {}
  TextSettler At(std::size_t) const { return *this; }
  static constexpr bool kWriting = false;
};

// The decoder and encoder of the large records (players and the records beside
// them, managers, teams), read and written many times a game day: the same checks
// and the same bytes as ByteDecoder and ByteEncoder, with each number field done in
// place rather than through a call.
namespace inline_codec {

inline void Check(std::size_t size, std::size_t off, std::size_t n) {
  if (off > size || n > size - off) throw std::out_of_range("record field outside the buffer");
}

template <class T>
T Get(const Bytes& b, std::size_t off) {
  static_assert(std::endian::native == std::endian::little);
  Check(b.size(), off, sizeof(T));
  T v;
  std::memcpy(&v, b.data() + off, sizeof(T));
  return v;
}

template <class T>
void Put(Bytes& b, std::size_t off, T v) {
  static_assert(std::endian::native == std::endian::little);
  Check(b.size(), off, sizeof(T));
  std::memcpy(b.data() + off, &v, sizeof(T));
}

}  // namespace inline_codec

class InlineByteDecoder {
 public:
  explicit InlineByteDecoder(const Bytes& b, std::size_t base = 0) : b_(b), base_(base) {}
  void U8(std::size_t off, std::uint8_t& v) const { v = inline_codec::Get<std::uint8_t>(b_, base_ + off); }
  void I8(std::size_t off, std::int8_t& v) const { v = inline_codec::Get<std::int8_t>(b_, base_ + off); }
  void I16(std::size_t off, std::int16_t& v) const { v = inline_codec::Get<std::int16_t>(b_, base_ + off); }
  void U16(std::size_t off, std::uint16_t& v) const { v = inline_codec::Get<std::uint16_t>(b_, base_ + off); }
  void I32(std::size_t off, std::int32_t& v) const { v = inline_codec::Get<std::int32_t>(b_, base_ + off); }
  void F32(std::size_t off, float& v) const { v = inline_codec::Get<float>(b_, base_ + off); }
  void F64(std::size_t off, double& v) const { v = inline_codec::Get<double>(b_, base_ + off); }
  void Text(std::size_t off, std::size_t width, std::string& v) const { v = GetText(b_, base_ + off, width); }
  void Char(std::size_t off, char& v) const { v = static_cast<char>(inline_codec::Get<std::uint8_t>(b_, base_ + off)); }
  // A whole table of byte or 16-bit fields, element i at off + i * its width: the
  // little-endian host lays the table out as the record does. A table that does not
  // fit throws before anything is read.
  template <class T>
  void Table(std::size_t off, T* values, std::size_t count) const {
    static_assert(std::endian::native == std::endian::little && (sizeof(T) == 1 || sizeof(T) == 2));
    inline_codec::Check(b_.size(), base_ + off, count * sizeof(T));
    std::memcpy(values, b_.data() + base_ + off, count * sizeof(T));
  }
  InlineByteDecoder At(std::size_t off) const { return InlineByteDecoder(b_, base_ + off); }
  static constexpr bool kWriting = false;

 private:
  const Bytes& b_;
  std::size_t base_;
};

class InlineByteEncoder {
 public:
  explicit InlineByteEncoder(Bytes& b, std::size_t base = 0) : b_(b), base_(base) {}
  void U8(std::size_t off, const std::uint8_t& v) { inline_codec::Put(b_, base_ + off, v); }
  void I8(std::size_t off, const std::int8_t& v) { inline_codec::Put(b_, base_ + off, v); }
  void I16(std::size_t off, const std::int16_t& v) { inline_codec::Put(b_, base_ + off, v); }
  void U16(std::size_t off, const std::uint16_t& v) { inline_codec::Put(b_, base_ + off, v); }
  void I32(std::size_t off, const std::int32_t& v) { inline_codec::Put(b_, base_ + off, v); }
  void F32(std::size_t off, const float& v) { inline_codec::Put(b_, base_ + off, v); }
  void F64(std::size_t off, const double& v) { inline_codec::Put(b_, base_ + off, v); }
  void Text(std::size_t off, std::size_t width, const std::string& v) { PutText(b_, base_ + off, width, v); }
  void Char(std::size_t off, const char& v) { inline_codec::Put(b_, base_ + off, static_cast<std::uint8_t>(v)); }
  // A whole table, as the decoder's; one that does not fit throws before anything
  // is written (the record being encoded is then dropped).
  template <class T>
  void Table(std::size_t off, const T* values, std::size_t count) {
    static_assert(std::endian::native == std::endian::little && (sizeof(T) == 1 || sizeof(T) == 2));
    inline_codec::Check(b_.size(), base_ + off, count * sizeof(T));
    std::memcpy(b_.data() + base_ + off, values, count * sizeof(T));
  }
  InlineByteEncoder At(std::size_t off) { return InlineByteEncoder(b_, base_ + off); }
  static constexpr bool kWriting = true;

 private:
  Bytes& b_;
  std::size_t base_;
};

// Whether every field of a layout lies within `length` bytes.
inline bool SpansFit(const std::vector<FieldSpan>& spans, std::size_t length) {
  for (const FieldSpan& s : spans)
    if (s.offset > length || s.width > length - s.offset) return false;
  return true;
}

// The inline encoder without its per-field bounds checks, over a buffer of a whole
// record: only for a layout SpansFit proved to lie within the record, where those
// checks cannot fail. Writes the same bytes in the same order.
class RecordByteEncoder {
 public:
  explicit RecordByteEncoder(std::uint8_t* at) : at_(at) {}
  void U8(std::size_t off, const std::uint8_t& v) { at_[off] = v; }
  void I8(std::size_t off, const std::int8_t& v) { Put(off, v); }
  void I16(std::size_t off, const std::int16_t& v) { Put(off, v); }
  void U16(std::size_t off, const std::uint16_t& v) { Put(off, v); }
  void I32(std::size_t off, const std::int32_t& v) { Put(off, v); }
  void F32(std::size_t off, const float& v) { Put(off, v); }
  void F64(std::size_t off, const double& v) { Put(off, v); }
  // As PutText: the text cut to the width, then blanks to its end.
  void Text(std::size_t off, std::size_t width, const std::string& v) {
    // A text as wide as its field (as every decoded one is) is copied whole, with
    // the width the layout gives rather than the library's copy for any length.
    if (v.size() >= width) {
      std::memcpy(at_ + off, v.data(), width);
      return;
    }
    const std::size_t n = v.size();
    std::memcpy(at_ + off, v.data(), n);
    std::memset(at_ + off + n, ' ', width - n);
  }
  void Char(std::size_t off, const char& v) { at_[off] = static_cast<std::uint8_t>(v); }
  template <class T>
  void Table(std::size_t off, const T* values, std::size_t count) {
    static_assert(std::endian::native == std::endian::little && (sizeof(T) == 1 || sizeof(T) == 2));
    std::memcpy(at_ + off, values, count * sizeof(T));
  }
  RecordByteEncoder At(std::size_t off) { return RecordByteEncoder(at_ + off); }
  static constexpr bool kWriting = true;

 private:
  template <class T>
  void Put(std::size_t off, T v) {
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(at_ + off, &v, sizeof(T));
  }
  std::uint8_t* at_;
};

// Compares a record with the bytes of a whole record, field by field: `Same()`
// stays true while every field written by the encoder would put there exactly the
// bytes already there. Only for a layout SpansFit proved to lie within the record.
class RecordByteMatcher {
 public:
  explicit RecordByteMatcher(const std::uint8_t* at, bool* same) : at_(at), same_(same) {}
  void U8(std::size_t off, const std::uint8_t& v) { Match(off, v); }
  void I8(std::size_t off, const std::int8_t& v) { Match(off, v); }
  void I16(std::size_t off, const std::int16_t& v) { Match(off, v); }
  void U16(std::size_t off, const std::uint16_t& v) { Match(off, v); }
  void I32(std::size_t off, const std::int32_t& v) { Match(off, v); }
  void F32(std::size_t off, const float& v) { Match(off, v); }
  void F64(std::size_t off, const double& v) { Match(off, v); }
  // The encoded text is the string cut to the width, then blanks.
  void Text(std::size_t off, std::size_t width, const std::string& v) {
    if (!*same_) return;  // one difference settles it
    if (v.size() >= width) {
      if (std::memcmp(at_ + off, v.data(), width) != 0) *same_ = false;
      return;
    }
    const std::size_t n = v.size();
    bool same = std::memcmp(at_ + off, v.data(), n) == 0;
    for (std::size_t i = n; same && i < width; ++i) same = at_[off + i] == ' ';
    if (!same) *same_ = false;
  }
  void Char(std::size_t off, const char& v) { Match(off, static_cast<std::uint8_t>(v)); }
  template <class T>
  void Table(std::size_t off, const T* values, std::size_t count) {
    static_assert(std::endian::native == std::endian::little && (sizeof(T) == 1 || sizeof(T) == 2));
    if (*same_ && std::memcmp(at_ + off, values, count * sizeof(T)) != 0) *same_ = false;
  }
  RecordByteMatcher At(std::size_t off) const { return RecordByteMatcher(at_ + off, same_); }
  static constexpr bool kWriting = true;

 private:
  // Compared as bytes, as they would be written (a float's bits, not its value).
  template <class T>
  void Match(std::size_t off, T v) {
    static_assert(std::endian::native == std::endian::little);
    if (*same_ && std::memcmp(at_ + off, &v, sizeof(T)) != 0) *same_ = false;
  }
  const std::uint8_t* at_;
  bool* same_;
};

// Byte table: element i at off + i.
template <class IO, std::size_t N>
void MapU8s(IO& io, std::size_t off, std::array<std::uint8_t, N>& a) {
  if constexpr (requires { io.Table(off, a.data(), N); }) {
    io.Table(off, a.data(), N);
  } else {
    for (std::size_t i = 0; i < N; ++i) io.U8(off + i, a[i]);
  }
}

// 16-bit table: element i at off + 2 i.
template <class IO, std::size_t N>
void MapI16s(IO& io, std::size_t off, std::array<std::int16_t, N>& a) {
  if constexpr (requires { io.Table(off, a.data(), N); }) {
    io.Table(off, a.data(), N);
  } else {
    for (std::size_t i = 0; i < N; ++i) io.I16(off + 2 * i, a[i]);
  }
}

// Text table: element i at off + width * i.
template <class IO, std::size_t N>
void MapTexts(IO& io, std::size_t off, std::size_t width, std::array<std::string, N>& a) {
  for (std::size_t i = 0; i < N; ++i) io.Text(off + width * i, width, a[i]);
}

// A nested line at an offset, mapped by its own map function.
template <class IO, class T, class MapFn>
void MapNested(IO& io, std::size_t off, T& value, MapFn map) {
  auto sub = io.At(off);
  map(sub, value);
}

// A table of nested lines: element i at off + stride * i.
template <class IO, class T, std::size_t N, class MapFn>
void MapNestedArray(IO& io, std::size_t off, std::size_t stride, std::array<T, N>& a, MapFn map) {
  for (std::size_t i = 0; i < N; ++i) {
    auto sub = io.At(off + stride * i);
    map(sub, a[i]);
  }
}

// The stretches of a record of `length` bytes that no field covers, in order: the
// bytes an encoding takes from `raw` rather than from a field.
inline std::vector<FieldSpan> UnmappedStretches(std::vector<FieldSpan> spans, std::size_t length) {
  std::sort(spans.begin(), spans.end(), [](const FieldSpan& a, const FieldSpan& b) { return a.offset < b.offset; });
  std::vector<FieldSpan> out;
  std::size_t at = 0;
  for (const FieldSpan& s : spans) {
    if (s.offset > at) out.push_back({at, std::min(s.offset, length) - at});
    at = std::max(at, std::min(s.offset + s.width, length));
    if (at >= length) break;
  }
  if (at < length) out.push_back({at, length - at});
  return out;
}

// Makes `out` a record of `length` bytes holding `raw`'s bytes (zeros past its
// end) in the `unmapped` stretches, whatever it held before, without writing the
// rest: an encoder that writes every field over it (a layout SpansFit proved to
// lie within the record) then leaves exactly what StartEncoding and the same
// fields give, having copied only the bytes no field covers.
inline void StartEncodingOver(const Bytes& raw, std::size_t length, const std::vector<FieldSpan>& unmapped,
                              Bytes& out) {
  out.resize(length);
  for (const FieldSpan& s : unmapped) {
    const std::size_t held = s.offset < raw.size() ? std::min(s.width, raw.size() - s.offset) : 0;
    if (held > 0) std::memcpy(out.data() + s.offset, raw.data() + s.offset, held);
    if (held < s.width) std::memset(out.data() + s.offset + held, 0, s.width - held);
  }
}

// The buffer an encoder writes over: the bytes as read, or a fresh zeroed
// record of the given length when the record was never read.
inline std::vector<std::uint8_t> StartEncoding(const std::vector<std::uint8_t>& raw, std::size_t length) {
  std::vector<std::uint8_t> out = raw;
  out.resize(length, 0);
  return out;
}

}  // namespace bb
