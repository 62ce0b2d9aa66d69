/*
 * Converts text between Windows-1252 and UTF-8, one character at a time by way of its code point,
 * and checks whether a text is well-formed UTF-8. One table serves both directions for bytes 0x80
 * to 0x9F; the remaining bytes equal their code points. The converters never fail: what cannot be
 * converted is replaced or copied through.
 */
#include "platform/text/text_encoding.h"

#include <cstdint>

namespace bb {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes with no character.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t ByteToCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) {
    char32_t c = kHigh[b - 0x80];
    return c ? c : b;  // undefined bytes pass through as the C1 control of the same value
  }
  return b;
}

// Packs the code point six bits at a time behind a lead byte that tells the length: 0xE9 becomes
// C3 A9, and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char CodePointToByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == c && c != 0) return static_cast<char>(0x80 + i);
  }
  // Lets the five bytes without a character, which decode to controls of the same value, come back
  // unchanged.
  if (c >= 0x80 && c <= 0x9F) return static_cast<char>(c);
  return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s) AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(ch)));
  return out;
}

std::string Utf8ToCp1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the sequence length; 0 marks a byte that cannot start one,
    // such as a stray continuation byte.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
    char32_t c = 0;
    if (ok) {
      c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
      for (int k = 1; k < len; ++k) {
        unsigned char cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((cb & 0xC0) != 0x80) {
          ok = false;
          break;
        }
        c = (c << 6) | (cb & 0x3F);
      }
    }
    // Only the one byte is copied and decoding resumes at the next, so a broken sequence does not
    // swallow the text after it: in E9 74, E9 announces three bytes, is kept as it is, and 74 is
    // then read as "t".
    if (!ok) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    out += CodePointToByte(c);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

// Stops at the first fault; empty and pure ASCII texts pass.
bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    // The length of the sequence and the smallest code point it may carry.
    std::size_t len = 0;
    char32_t least = 0;
    char32_t c = 0;
    if ((b >> 5) == 0x6) len = 2, least = 0x80, c = b & 0x1F;
    else if ((b >> 4) == 0xE) len = 3, least = 0x800, c = b & 0x0F;
    else if ((b >> 3) == 0x1E) len = 4, least = 0x10000, c = b & 0x07;
    else return false;
    if (s.size() - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + k]);
      if ((cb & 0xC0) != 0x80) return false;
      c = (c << 6) | (cb & 0x3F);
    }
    // The bit patterns alone would let these through: C0 80 decodes to 0, below the 0x80 a
    // two-byte form must reach, and ED A0 80 decodes to the surrogate 0xD800.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

}  // namespace bb
