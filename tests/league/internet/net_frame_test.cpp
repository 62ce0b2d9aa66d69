/*
 * Tests the framing layer of the internet game: the keyword catalogue, the builder that writes one
 * fixed-length message, and the parser that cuts a byte stream back into messages. A message is a
 * 20-byte header holding the blank-padded keyword, then a payload padded or cut to the length the
 * catalogue gives that keyword. No length travels with it, so both ends depend on the same table.
 * Built frames feed the parser tests, where bytes go in through Append and frames come out through
 * repeated Next calls until the status is no longer Frame.
 */
#include "league/internet/net_frame.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace bb {
namespace {

// A few lengths and directions pinned against the table both computers rely on,
// and the shape every keyword must have to be read back from its header.
TEST(NetFrame, CatalogueLengthsDirectionsAndKeywordShapes) {
  struct Pin {
    NetKey key;
    const char* text;
    std::size_t length;
  };
  const Pin pins[] = {
      {NetKey::HereIsMyName, "HERE IS MY NAME", 45}, {NetKey::Chat, "CHAT", 85},
      {NetKey::PlayerPlayoffData, "PLAYERPLAYOFFDATA", 100020}, {NetKey::PlayerGameData, "PLAYERGAMEDATA", 6226},
      {NetKey::Manager2, "MANAGER-2", 20020}, {NetKey::PlayCall, "PLAYCALL", 321}, {NetKey::PlayBox, "PLAYBOX", 337},
      {NetKey::BaseCoach, "BASECOACH", 126}, {NetKey::BaseCoachChoice, "BASECOACHCHOICE", 21},
      {NetKey::Replay, "REPLAY", 90}, {NetKey::ClientGotReplay, "CLIENT-GOT-REPLAY", 20},
      {NetKey::Update, "UPDATE", 6320}, {NetKey::FieldBaseRunPlayoff, "FIELDBASERUNPLAYOFF", 6320},
  };
  for (const Pin& pin : pins) {
    EXPECT_EQ(KeywordOf(pin.key).text, pin.text);
    EXPECT_EQ(KeywordOf(pin.key).length, pin.length) << pin.text;
    EXPECT_EQ(FindKeyword(pin.text), pin.key) << pin.text;
  }
  std::set<std::string_view> seen;
  std::size_t longest = 0;
  for (std::size_t i = 0; i < kNetKeyCount; ++i) {
    const NetKeyword& k = KeywordOf(static_cast<NetKey>(i));
    // insert reports false in second for a text already seen. Two keys sharing one text could not
    // be told apart when a header is read back.
    EXPECT_TRUE(seen.insert(k.text).second) << k.text;
    EXPECT_LE(k.text.size(), kNetHeaderLength) << k.text;
    // The length counts the header too, so anything below 20 would leave the payload a negative
    // size.
    EXPECT_GE(k.length, kNetHeaderLength) << k.text;
    // The header is padded with blanks, so a blank at the end of a keyword would be lost in the
    // padding.
    EXPECT_NE(k.text.front(), ' ');
    EXPECT_NE(k.text.back(), ' ');
    longest = std::max(longest, k.length);
  }
  // The constant has to follow the table: a new keyword longer than the present longest fails here
  // until both agree.
  EXPECT_EQ(longest, kNetLongestMessage);
  // The host's table is the nine keywords the client sends; the client's is the rest.
  std::set<std::string_view> host;
  for (std::size_t i = 0; i < kNetKeyCount; ++i) {
    const auto key = static_cast<NetKey>(i);
    if (Receives(NetRole::Host, key)) host.insert(KeywordOf(key).text);
    EXPECT_TRUE(Receives(NetRole::Host, key) || Receives(NetRole::Client, key));
  }
  EXPECT_EQ(host, (std::set<std::string_view>{"HERE IS MY NAME", "OK", "CLIENT-VIEWED-PBP", "CLIENT-GOT-REPLAY",
                                               "CLIENT-CHALLENGE", "CHAT", "LINEUP", "PLAYCALL", "BASECOACHCHOICE"}));
  // CHAT is in both tables because either side may write; PLAYCALL goes to the host alone.
  EXPECT_TRUE(Receives(NetRole::Client, NetKey::Chat));
  EXPECT_FALSE(Receives(NetRole::Client, NetKey::PlayCall));
  // The lookup is exact in case and length, so header padding must be gone before a keyword is
  // looked up.
  EXPECT_FALSE(FindKeyword("OK "));
  EXPECT_FALSE(FindKeyword("ok"));
}

TEST(NetFrame, BuildPadsEveryFieldAndCutsFromTheRight) {
  EXPECT_EQ(PadField("abc", 5), "abc  ");
  EXPECT_EQ(PadField("abcdef", 4), "abcd");
  EXPECT_EQ(BuildFrame(NetKey::Ok), "OK" + std::string(18, ' '));
  const std::string chat = BuildFrame(NetKey::Chat, "Hello there");
  ASSERT_EQ(chat.size(), 85u);
  EXPECT_EQ(chat.substr(0, 20), "CHAT" + std::string(16, ' '));
  EXPECT_EQ(chat.substr(20, 11), "Hello there");
  // The 11 characters of the text fill indexes 20 to 30; the blanks after them run to index 84.
  EXPECT_EQ(chat.find_last_not_of(' '), 30u);
  // A payload too long for the keyword keeps its first characters.
  const std::string cut = BuildFrame(NetKey::BaseCoachChoice, "YES");
  EXPECT_EQ(cut.size(), 21u);
  EXPECT_EQ(cut.back(), 'Y');
  // Bytes of every value travel as they are.
  std::string raw("\x00\xff\x80 z", 5);
  // This keyword has room for one payload byte, so of the five raw bytes the first arrives, a NUL.
  // Code that took the payload for a C string would send a blank instead.
  EXPECT_EQ(BuildFrame(NetKey::ClientChallenge, raw).substr(20), std::string(1, '\0'));
  NetFrame f;
  f.bytes = BuildFrame(NetKey::HereIsMyName, PadField("Big Al", 20));
  EXPECT_EQ(f.Chars(21, 26), "Big Al");
  EXPECT_EQ(f.Chars(41, 45), "     ");
  // Chars counts from 1 and includes both ends. A range past the end is cut to the frame, here
  // bytes 44 and 45 of 45, and a start of 0 yields nothing.
  EXPECT_EQ(f.Chars(44, 99), "  ");
  EXPECT_EQ(f.Chars(0, 3), "");
}

// The parser alone: what it yields for the stream cut at every place, what it
// refuses, and that a frame is taken out before anyone acts on it.
TEST(NetFrame, ParserYieldsWholeFramesWhereverTheStreamIsCut) {
  const std::string stream = BuildFrame(NetKey::Chat, "first") + BuildFrame(NetKey::HereIsMyName, "Joe") +
                             BuildFrame(NetKey::PlayCall, std::string(301, 'c')) + BuildFrame(NetKey::Ok);
  // The stream is 85 + 45 + 321 + 20 = 471 bytes, so steps of 7 put the cut inside headers and
  // inside payloads. A cut at 0 also appends an empty piece, which must yield no frame.
  for (std::size_t cut = 0; cut <= stream.size(); cut += 7) {
    FrameParser parser(NetRole::Host);
    std::vector<std::string> got;
    NetFrame f;
    for (std::string_view piece : {std::string_view(stream).substr(0, cut), std::string_view(stream).substr(cut)}) {
      ASSERT_TRUE(parser.Append(piece));
      while (parser.Next(f) == FrameParser::Status::Frame) got.push_back(std::string(KeywordOf(f.key).text));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"CHAT", "HERE IS MY NAME", "PLAYCALL", "OK"})) << "cut at " << cut;
    EXPECT_EQ(parser.Waiting(), 0u);
  }
}

TEST(NetFrame, ParserRefusesStrangersAndFloods) {
  struct Case {
    const char* name;
    std::string bytes;
    NetRole role;
    FrameParser::Status status;
  };
  // Two rows hold complete frames that are well formed but go the wrong way; the role given to the
  // parser is what makes them Unknown. A header that is cut short or lacks its payload is
  // NeedMore, not an error.
  const Case cases[] = {
      {"not a keyword", PadField("HELLO", 20), NetRole::Host, FrameParser::Status::Unknown},
      {"a leading blank", PadField(" OK", 20), NetRole::Host, FrameParser::Status::Unknown},
      {"lower case", PadField("ok", 20), NetRole::Client, FrameParser::Status::Unknown},
      {"the host's keyword sent to the host", BuildFrame(NetKey::PlayBox), NetRole::Host, FrameParser::Status::Unknown},
      {"the client's keyword sent to the client", BuildFrame(NetKey::PlayCall), NetRole::Client,
       FrameParser::Status::Unknown},
      {"garbage after the keyword", "OK      x" + std::string(11, ' '), NetRole::Host, FrameParser::Status::Unknown},
      {"a NUL in the header", std::string("OK\0", 3) + std::string(17, ' '), NetRole::Host,
       FrameParser::Status::Unknown},
      {"half a header", "PLAYC", NetRole::Host, FrameParser::Status::NeedMore},
      {"a header only", PadField("PLAYCALL", 20), NetRole::Host, FrameParser::Status::NeedMore},
  };
  for (const Case& c : cases) {
    FrameParser parser(c.role);
    ASSERT_TRUE(parser.Append(c.bytes));
    NetFrame f;
    EXPECT_EQ(parser.Next(f), c.status) << c.name;
    EXPECT_EQ(parser.Waiting(), c.bytes.size()) << c.name << ": nothing is taken";
  }
  FrameParser small(NetRole::Client, 100);
  EXPECT_TRUE(small.Append(std::string(60, 'x')));
  // 60 + 41 = 101 bytes, one more than the cap of 100 given to the constructor.
  EXPECT_FALSE(small.Append(std::string(41, 'x')));
  NetFrame f;
  EXPECT_EQ(small.Next(f), FrameParser::Status::Overflow);
  EXPECT_EQ(small.Waiting(), 0u) << "an overflowing buffer keeps nothing";
  EXPECT_FALSE(small.Append("OK")) << "and takes nothing more";
}

}  // namespace
}  // namespace bb
