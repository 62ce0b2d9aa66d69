// Explicit little-endian codecs over a record's byte buffer.
//
// Every record type describes its layout once, in a function template over the
// codec, e.g.
//
//   template <class IO> void MapFields(IO& io, StatLine& s) {
//     io.I16(0, s.AtBats);
//     io.U8(2, s.HomeRuns);
//     io.Text(5, 20, s.Name);
//   }
//
// and runs it with a ByteDecoder to read and a ByteEncoder to write. Encoding
// writes over the bytes the record was read from, so reserved and unused bytes
// go back exactly as they came.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bb {

using Bytes = std::vector<std::uint8_t>;

// Raw little-endian access with bounds checks (out-of-range access throws std::out_of_range).
std::uint8_t GetU8(const Bytes& b, std::size_t off);
std::int8_t GetI8(const Bytes& b, std::size_t off);
std::int16_t GetI16(const Bytes& b, std::size_t off);
std::uint16_t GetU16(const Bytes& b, std::size_t off);
std::int32_t GetI32(const Bytes& b, std::size_t off);
float GetF32(const Bytes& b, std::size_t off);
double GetF64(const Bytes& b, std::size_t off);
// The full fixed-width field, padding included (8-bit text, not trimmed).
std::string GetText(const Bytes& b, std::size_t off, std::size_t width);

void PutU8(Bytes& b, std::size_t off, std::uint8_t v);
void PutI8(Bytes& b, std::size_t off, std::int8_t v);
void PutI16(Bytes& b, std::size_t off, std::int16_t v);
void PutU16(Bytes& b, std::size_t off, std::uint16_t v);
void PutI32(Bytes& b, std::size_t off, std::int32_t v);
void PutF32(Bytes& b, std::size_t off, float v);
void PutF64(Bytes& b, std::size_t off, double v);
// Left-aligned, padded with blanks to the width, cut at the width.
void PutText(Bytes& b, std::size_t off, std::size_t width, const std::string& s);

// Reads fields out of a buffer. `base` shifts every offset (nested lines).
class ByteDecoder {
 public:
  explicit ByteDecoder(const Bytes& b, std::size_t base = 0) : b_(b), base_(base) {}
  void U8(std::size_t off, std::uint8_t& v) const { v = GetU8(b_, base_ + off); }
  void I8(std::size_t off, std::int8_t& v) const { v = GetI8(b_, base_ + off); }
  void I16(std::size_t off, std::int16_t& v) const { v = GetI16(b_, base_ + off); }
  void U16(std::size_t off, std::uint16_t& v) const { v = GetU16(b_, base_ + off); }
  void I32(std::size_t off, std::int32_t& v) const { v = GetI32(b_, base_ + off); }
  void F32(std::size_t off, float& v) const { v = GetF32(b_, base_ + off); }
  void F64(std::size_t off, double& v) const { v = GetF64(b_, base_ + off); }
  void Text(std::size_t off, std::size_t width, std::string& v) const { v = GetText(b_, base_ + off, width); }
  // A one-character field kept as a char (flags such as "Y"/"N", hands).
  void Char(std::size_t off, char& v) const { v = static_cast<char>(GetU8(b_, base_ + off)); }
  ByteDecoder At(std::size_t off) const { return ByteDecoder(b_, base_ + off); }
  static constexpr bool kWriting = false;

 private:
  const Bytes& b_;
  std::size_t base_;
};

// Writes fields into a buffer (which must already have the record's length).
class ByteEncoder {
 public:
  explicit ByteEncoder(Bytes& b, std::size_t base = 0) : b_(b), base_(base) {}
  void U8(std::size_t off, const std::uint8_t& v) { PutU8(b_, base_ + off, v); }
  void I8(std::size_t off, const std::int8_t& v) { PutI8(b_, base_ + off, v); }
  void I16(std::size_t off, const std::int16_t& v) { PutI16(b_, base_ + off, v); }
  void U16(std::size_t off, const std::uint16_t& v) { PutU16(b_, base_ + off, v); }
  void I32(std::size_t off, const std::int32_t& v) { PutI32(b_, base_ + off, v); }
  void F32(std::size_t off, const float& v) { PutF32(b_, base_ + off, v); }
  void F64(std::size_t off, const double& v) { PutF64(b_, base_ + off, v); }
  void Text(std::size_t off, std::size_t width, const std::string& v) { PutText(b_, base_ + off, width, v); }
  void Char(std::size_t off, const char& v) { PutU8(b_, base_ + off, static_cast<std::uint8_t>(v)); }
  ByteEncoder At(std::size_t off) { return ByteEncoder(b_, base_ + off); }
  static constexpr bool kWriting = true;

 private:
  Bytes& b_;
  std::size_t base_;
};

// Text helpers for fixed-width fields.
std::string TrimRight(const std::string& s);     // drops trailing blanks (and NULs)
std::string Trim(const std::string& s);          // both ends, blanks and NULs

}  // namespace bb
