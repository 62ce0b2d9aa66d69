#include <cstdint>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/driver/code_lists.h"
#include "program/game_codes.h"

namespace bb {
namespace {

// Codes of every length around the eight bytes a word holds, and codes that share
// their first eight letters with another.
constexpr std::string_view kCodes[] = {"",        "S",       "D",        "HR",       "BALL",          "FOULE",
                                       "FOUL",    "TIME",    "STEAL",    "STEALS",
                                       "STRIKE",  "PICKOFF", "PITCHOUT", "PITCHOUTS", "BALL-WP",      "CATCHERINT",
                                       "NORMAL",  "HIDDEN",  "HIDDEN-FAILED", "CATCHERPICKOFF", "CATCHER-DINGED",
                                       "CATCHERPICKOFFS", "CATCHER-", "GAME-NOT-STARTED"};

TEST(CodeWord, ReadsAsTheCodesOwnFirstWord) {
  for (std::string_view c : kCodes) {
    EXPECT_EQ(CodeWord(c), ResultCode::FromText(c).FirstWord()) << c;
    EXPECT_EQ(CodeWord(c), CallCode::FromText(c).FirstWord()) << c;
  }
  // Worked out when the program is built.
  static_assert(CodeWord("AB") == (std::uint64_t{'B'} << 8 | 'A'));
}

TEST(CodeWord, TellsCodesApartAsTheirTextDoes) {
  for (std::string_view a : kCodes) {
    for (std::string_view b : kCodes) {
      // Equal words mean equal codes for codes of at most seven letters.
      if (a.size() < 8 && b.size() < 8) {
        EXPECT_EQ(CodeWord(a) == CodeWord(b), a == b) << a << " " << b;
      }
    }
  }
}

TEST(OneOfShort, AnswersAsOneOfOverTheSameList) {
  for (std::string_view c : kCodes) {
    const ResultCode code = ResultCode::FromText(c);
    EXPECT_EQ(OneOfShort(code, {"STEAL", "BALL", "STRIKE"}), OneOf(c, {"STEAL", "BALL", "STRIKE"})) << c;
    EXPECT_EQ(OneOfShort(code, {"FOUL", "BALL", "STRIKE", "TIME"}), OneOf(c, {"FOUL", "BALL", "STRIKE", "TIME"})) << c;
    EXPECT_EQ(OneOfShort(code, {"S", "D", "T", "HR"}), OneOf(c, {"S", "D", "T", "HR"})) << c;
    EXPECT_EQ(OneOfShort(code, {"PICKOFF"}), c == "PICKOFF") << c;
  }
}

TEST(PlaylessPitch, AnswersAsTheListOfItsCodes) {
  for (std::string_view c : kCodes) {
    const bool listed = OneOf(c, {"BALL", "STRIKE", "FOUL", "CATCHERPICKOFF", "CATCHER-DINGED"});
    EXPECT_EQ(IsPlaylessPitch(ResultCode::FromText(c)), listed) << c;
  }
}

}  // namespace
}  // namespace bb
