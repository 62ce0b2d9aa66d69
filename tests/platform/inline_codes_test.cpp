// The inline codes measure and compare themselves a word at a time; these cases
// hold them to the plain byte-by-byte answers for every length a code can have,
// with the difference placed at every byte, including the last one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "engine/driver/code_lists.h"
#include "program/game_codes.h"

namespace bb {
namespace {

// The byte-by-byte answers the word-at-a-time code must give.
template <std::size_t Capacity>
std::size_t PlainSize(const InlineCode<Capacity>& c) {
  std::size_t n = 0;
  while (n < Capacity && c.data()[n] != '\0') ++n;
  return n;
}

template <typename Code>
void CheckEveryLength() {
  constexpr std::size_t cap = Code::capacity();
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (std::size_t len = 0; len <= cap; ++len) {
    const std::string text = letters.substr(0, len);
    const Code code = Code::FromText(text);
    SCOPED_TRACE("length " + std::to_string(len) + " of " + std::to_string(cap));
    EXPECT_EQ(code.size(), len);
    EXPECT_EQ(code.size(), PlainSize(code));
    EXPECT_EQ(code.View(), text);
    EXPECT_TRUE(code == std::string_view(text));
    EXPECT_TRUE(code == text);
    EXPECT_EQ(code.empty(), len == 0);
    // One letter more or less is another code.
    if (len > 0) {
      EXPECT_FALSE(code == std::string_view(text).substr(0, len - 1));
      EXPECT_FALSE(code == Code::FromText(std::string_view(text).substr(0, len - 1)));
    }
    if (len < cap) {
      const std::string longer = text + "Z";
      EXPECT_FALSE(code == longer);
      EXPECT_FALSE(code == Code::FromText(longer));
    }
    // A difference at any one byte, the last byte included, is seen by the
    // comparison of two codes and agrees with comparing all the bytes.
    for (std::size_t at = 0; at < len; ++at) {
      std::string other = text;
      other[at] = '*';
      const Code changed = Code::FromText(other);
      EXPECT_FALSE(code == changed) << "differs at " << at;
      EXPECT_EQ(code == changed, std::memcmp(code.data(), changed.data(), cap) == 0);
      EXPECT_FALSE(code == std::string_view(other));
    }
    EXPECT_TRUE(code == Code::FromText(text));
  }
}

TEST(InlineCodeTest, SizeAndComparisonsAgreeWithBytesAtEveryLength) {
  CheckEveryLength<ResultCode>();
  CheckEveryLength<PositionMark>();
  CheckEveryLength<InlineCode<8>>();
  CheckEveryLength<InlineCode<5>>();
}

TEST(InlineCodeTest, SizeStopsAtTheFirstZeroByteWhereverItIs) {
  // Text after a zero byte (as a file's padded field may carry) is not counted.
  for (std::size_t zeroAt = 0; zeroAt < ResultCode::capacity(); ++zeroAt) {
    std::string text(ResultCode::capacity(), 'Q');
    text[zeroAt] = '\0';
    const ResultCode code = ResultCode::FromText(text);
    EXPECT_EQ(code.size(), zeroAt);
    EXPECT_EQ(code.View(), std::string(zeroAt, 'Q'));
    EXPECT_FALSE(code == std::string_view(text)) << "a view with the zero inside is longer";
  }
}

// A literal is compared as an array of known characters, a buffer of characters
// and a pointer as text up to their first zero byte: each answers as the view does.
TEST(InlineCodeTest, LiteralsBuffersAndPointersCompareAsText) {
  using Code = InlineCode<5>;
  const Code gb = Code::FromText("GB");
  EXPECT_TRUE(gb == "GB");
  EXPECT_TRUE("GB" == gb);
  EXPECT_FALSE(gb != "GB");
  EXPECT_FALSE(gb == "G");
  EXPECT_FALSE(gb == "GBX");
  EXPECT_FALSE(gb == "");
  EXPECT_TRUE(Code() == "");
  EXPECT_TRUE(Code::FromText("ABCDE") == "ABCDE");
  EXPECT_FALSE(Code::FromText("ABCDE") == "ABCDEF") << "a literal longer than the code";
  // A buffer longer than the code, with other bytes after its text's end.
  char buffer[12] = {'G', 'B', '\0', 'Q', 'Q', 'Q', 'Q', 'Q', 'Q', 'Q', 'Q', '\0'};
  EXPECT_TRUE(gb == buffer);
  const char* pointer = buffer;
  EXPECT_TRUE(gb == pointer);
  char* mutablePointer = buffer;
  EXPECT_TRUE(gb == mutablePointer);
  buffer[1] = 'X';
  EXPECT_FALSE(gb == buffer);
  EXPECT_FALSE(gb == pointer);
}

TEST(InlineCodeTest, OneOfFindsOnlyAListedCode) {
  struct Case {
    const char* code;
    bool listed;
  };
  const Case cases[] = {{"SINGLE", true},     {"SINGLES", false}, {"SINGL", false}, {"", false},
                        {"K", true},          {"KE", false},      {"X", false},     {"CATCHERPICKOFF", true},
                        {"CATCHERPICKOFX", false}};
  for (const Case& c : cases) {
    const ResultCode code = ResultCode::FromText(c.code);
    EXPECT_EQ(OneOf(code, {"DOUBLE", "SINGLE", "K", "CATCHERPICKOFF"}), c.listed) << c.code;
    EXPECT_EQ(OneOf(std::string(c.code), {"DOUBLE", "SINGLE", "K", "CATCHERPICKOFF"}), c.listed) << c.code;
  }
  EXPECT_TRUE(OneOf(ResultCode(), {"A", ""}));
  EXPECT_FALSE(OneOf(ResultCode(), {}));
}

TEST(InlineCodeTest, CodeSetAnswersAsTheListDoes) {
  // Codes of many lengths, several sharing a length and a first letter, one longer
  // than a result code holds, and the empty code.
  const std::initializer_list<std::string_view> listed = {
      "", "S", "D", "HR", "HIDDEN", "HITRUNNER", "HIDDEN-FAILED", "CATCHERPICKOFF", "CATCHER-DINGED",
      "A-CODE-LONGER-THAN-A-RESULT-CODE-HOLDS"};
  const CodeSet set(listed);
  const std::string_view asked[] = {"",       "S",        "T",         "HR",     "HRX",   "H",
                                    "HIDDEN", "HIDDEX",   "XIDDEN",    "HITRUNNER", "HIDDEN-FAILED",
                                    "CATCHERPICKOFF", "CATCHERPICKOFX", "CATCHER-DINGED",
                                    "A-CODE-LONGER-THAN-A-RESULT-CODE-HOLDS", "A-CODE-LONGER-THAN-A-RESULT-CODE-HOLDX"};
  for (std::string_view code : asked) {
    EXPECT_EQ(set.Contains(code), OneOf(code, listed)) << code;
    if (code.size() <= ResultCode::capacity()) {
      EXPECT_EQ(set.Contains(ResultCode::FromText(code)), OneOf(code, listed)) << code;
    }
  }
  EXPECT_TRUE(set.Contains(ResultCode()));
  EXPECT_FALSE(CodeSet({"S"}).Contains(ResultCode()));
}

}  // namespace
}  // namespace bb
