// The replay review's internet messages: every message round-trips at its fixed
// length, and a message a hostile or broken peer sends is not decoded.
#include <string>

#include <gtest/gtest.h>

#include "manager/ingame/review_messages.h"

namespace bb {
namespace {

// Fills the fields a REPLAY message carries. Challenge and Outcome keep their defaults, which
// matters because the round trip compares whole messages.
ReviewMessage Replay(const std::string& code, int chance, int side, int crew, int booth, const std::string& name) {
  ReviewMessage m;
  m.Kind = ReviewMessageKind::Replay;
  m.Code = code;
  m.ReversalChance = chance;
  m.ChallengingSide = side;
  m.CrewChiefReview = crew;
  m.BoothReview = booth;
  m.Name = name;
  return m;
}

// Builds the short messages. An argument the kind does not send must stay at its default, or the
// decoded message would differ from the one encoded.
ReviewMessage Simple(ReviewMessageKind kind, bool challenge = false, int outcome = 0) {
  ReviewMessage m;
  m.Kind = kind;
  m.Challenge = challenge;
  m.Outcome = outcome;
  return m;
}

TEST(ReviewMessages, EveryMessageRoundTripsAtItsLength) {
  struct Case {
    ReviewMessage m;
    std::size_t length;
  };
  // A REPLAY message is 20 for the keyword, 50 for the code, 2 for the chance, three single digits
  // and 15 for the name, 90 in all. The name with a byte above 127 is written as two literals,
  // because the letter after it would be read as part of the hex number.
  const Case cases[] = {
      {Replay("STEAL-OUT", 1, 1, 0, 0, "Henderson"), 90},
      {Replay("STEAL-SAFE", 99, 2, 1, 0, "O'Neill"), 90},
      {Replay("BANGBANG-OUT", 50, 1, 0, 1, "Smith"), 90},
      {Replay("BANGBANG-SAFE", 9, 2, 0, 0, ""), 90},
      {Replay("BASEPLAY-OUT-1", 10, 1, 1, 1, "Fifteen Letters"), 90},
      {Replay("BASEPLAY-SAFE-3", 77, 2, 0, 0, "De La Cruz"), 90},
      {Replay("FOUL-D", 33, 1, 0, 0, "Pe\xF1" "a"), 90},
      {Replay("FOUL-T", 34, 2, 0, 0, "B"), 90},
      {Replay("FOUL-HR", 35, 1, 0, 1, "C"), 90},
      {Simple(ReviewMessageKind::ClientGotReplay), 20},
      {Simple(ReviewMessageKind::ClientChallenge, true), 21},
      {Simple(ReviewMessageKind::ClientChallenge, false), 21},
      {Simple(ReviewMessageKind::CloseChallenge, false, 0), 21},
      {Simple(ReviewMessageKind::CloseChallenge, false, 1), 21},
      {Simple(ReviewMessageKind::CloseChallenge, false, 2), 21},
  };
  for (const Case& c : cases) {
    std::string text = EncodeReviewMessage(c.m);
    EXPECT_EQ(text.size(), c.length) << text;
    std::optional<ReviewMessage> back = DecodeReviewMessage(text);
    // ASSERT stops the test here, since the next line reads the decoded value.
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, c.m) << text;
  }
}

TEST(ReviewMessages, TheFieldsSitWhereThePeerReadsThem) {
  // Pins the layout itself, which a round trip can't do: encoder and decoder could both move a
  // field and still agree. Side 2, crew chief 1 and booth 0 appear as "210" from position 72.
  std::string text = EncodeReviewMessage(Replay("FOUL-HR", 7, 2, 1, 0, "Ruth"));
  EXPECT_EQ(text.substr(0, 20), "REPLAY              ");
  EXPECT_EQ(text.substr(20, 50), "FOUL-HR" + std::string(43, ' '));
  // The chance is left-aligned in its two places, so 7 is sent as "7 ". The decoder refuses "05"
  // and " 5".
  EXPECT_EQ(text.substr(70, 2), "7 ");
  EXPECT_EQ(text.substr(72, 3), "210");
  EXPECT_EQ(text.substr(75), "Ruth           ");
  EXPECT_EQ(EncodeReviewMessage(Simple(ReviewMessageKind::ClientChallenge, true)), "CLIENT-CHALLENGE    Y");
  EXPECT_EQ(EncodeReviewMessage(Simple(ReviewMessageKind::CloseChallenge, false, 2)), "CLOSE-CHALLENGE     2");
  EXPECT_EQ(EncodeReviewMessage(Simple(ReviewMessageKind::ClientGotReplay)), "CLIENT-GOT-REPLAY   ");
}

TEST(ReviewMessages, ANameIsCutToItsFieldAndControlCharactersBecomeBlanks) {
  std::optional<ReviewMessage> m =
      DecodeReviewMessage(EncodeReviewMessage(Replay("STEAL-OUT", 50, 1, 0, 0, "Abcdefghij\tklmnopqrst")));
  ASSERT_TRUE(m);
  // The field holds 15 characters: ten letters, the tab turned into a blank, then "klmn". The
  // encoder does this mending, while the decoder refuses a control character that arrives in a
  // message.
  EXPECT_EQ(m->Name, "Abcdefghij klmn");
}

// A valid REPLAY message with `at` replaced by `with`.
std::string Spoiled(std::size_t at, const std::string& with) {
  std::string text = EncodeReviewMessage(Replay("BANGBANG-OUT", 45, 1, 0, 0, "Smith"));
  // Overwrites as many characters as it is given, so the length stays 90 and a refusal comes from
  // the field and not from the size. `with` is a std::string so that it can hold a NUL, which
  // would end a plain literal.
  text.replace(at, with.size(), with);
  return text;
}

TEST(ReviewMessages, HostileMessagesAreNotDecoded) {
  std::string good = EncodeReviewMessage(Replay("BANGBANG-OUT", 45, 1, 0, 0, "Smith"));
  // The unchanged message must decode, or the refusals below would prove nothing about the one
  // thing each case alters.
  ASSERT_TRUE(DecodeReviewMessage(good));
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"keyword only, short", "REPLAY"},
      {"one character short", good.substr(0, 89)},
      {"one character long", good + " "},
      {"unknown keyword", "DELETE-LEAGUE       "},
      {"keyword not at the start", " REPLAY" + good.substr(7)},
      {"lower-case keyword", "replay" + good.substr(6)},
      {"unknown play code", Spoiled(20, "DROP-TABLE  ")},
      {"play code with a leading blank", Spoiled(20, " BANGBANG-OUT")},
      {"base play from the plate", Spoiled(20, "BASEPLAY-OUT-4")},
      {"base play from base 0", Spoiled(20, "BASEPLAY-OUT-0")},
      {"chance 0", Spoiled(70, "0 ")},
      {"chance with a leading zero", Spoiled(70, "05")},
      {"chance right-aligned", Spoiled(70, " 5")},
      {"chance blank", Spoiled(70, "  ")},
      {"chance not a number", Spoiled(70, "4x")},
      {"side 0", Spoiled(72, "0")},
      {"side 3", Spoiled(72, "3")},
      {"crew chief 2", Spoiled(73, "2")},
      {"booth not a digit", Spoiled(74, "Y")},
      {"name with a control character", Spoiled(75, "Sm\x01th")},
      {"name with a leading blank", Spoiled(75, " Smith")},
      {"name with a NUL", Spoiled(80, std::string(1, '\0'))},
      {"name with a delete character", Spoiled(76, "\x7F")},
      {"challenge answer lower case", "CLIENT-CHALLENGE    y"},
      {"challenge answer missing", "CLIENT-CHALLENGE    "},
      {"ruling 3", "CLOSE-CHALLENGE     3"},
      {"ruling not a digit", "CLOSE-CHALLENGE     -"},
      {"acknowledgement with a field", "CLIENT-GOT-REPLAY   Y"},
  };
  // Values just past the limits are refused: chance 0, sides 0 and 3, bases 0 and 4, ruling 3. The
  // round trip test accepts chances 1 and 99, both sides and rulings 0 to 2.
  for (const Case& c : cases) EXPECT_FALSE(DecodeReviewMessage(c.text)) << c.name;
}

TEST(IsReviewableCode, KnowsEachCodeAndNoOther) {
  for (const char* code : {"STEAL-OUT", "STEAL-SAFE", "BANGBANG-OUT", "BANGBANG-SAFE", "BASEPLAY-OUT-1", "BASEPLAY-OUT-3",
                           "BASEPLAY-SAFE-2", "FOUL-D", "FOUL-T", "FOUL-HR"}) {
    EXPECT_TRUE(IsReviewableCode(code)) << code;
  }
  // Near misses show that the whole code has to match: a bare beginning, a missing base, a second
  // digit as in "BASEPLAY-OUT-12", and base 4, from which there is no advance.
  for (const char* code : {"", "STEAL", "FOUL-", "FOUL-S", "BASEPLAY-OUT-", "BASEPLAY-OUT-12", "BASEPLAY-SAFE-4", "HR"}) {
    EXPECT_FALSE(IsReviewableCode(code)) << code;
  }
}

}  // namespace
}  // namespace bb
