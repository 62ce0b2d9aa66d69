// The game's and session's flags and call codes are compared and set at every play:
// literals, computed pointers and strings must each give the answer the text would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/driver/play_driver_state.h"
#include "program/game_codes.h"
#include "program/program.h"

namespace bb {
namespace {

TEST(SessionFlags, FlagsEqualExactlyTheTextThatIsTheirLetter) {
  struct Case {
    char letter;       // the flag's letter ('\0': empty)
    const char* text;  // computed text it is compared with
    bool equal;
  };
  const Case cases[] = {
      {'Y', "Y", true},  {'Y', "N", false}, {'Y', "YES", false}, {'Y', "", false}, {'Y', nullptr, false},
      {'N', "N", true},  {'N', "NO", false}, {'\0', "", true},   {'\0', nullptr, true}, {'\0', "Y", false},
      {'C', "C", true},  {'C', "H", false}, {'E', "E", true},    {'E', "L", false},
  };
  for (const Case& c : cases) {
    const Flag f = c.letter == '\0' ? Flag() : Flag(c.letter);
    SCOPED_TRACE(std::string("flag '") + (c.letter == '\0' ? std::string() : std::string(1, c.letter)) + "' text " +
                 (c.text == nullptr ? std::string("(null)") : "\"" + std::string(c.text) + "\""));
    EXPECT_EQ(f == c.text, c.equal);
    EXPECT_EQ(f != c.text, !c.equal);
    if (c.text != nullptr) { EXPECT_EQ(f == std::string(c.text), c.equal); }
  }
  // Literals, compared as arrays.
  EXPECT_TRUE(Flag("Y") == "Y");
  EXPECT_FALSE(Flag("Y") == "N");
  EXPECT_TRUE(Flag() == "");
  EXPECT_FALSE(Flag() == "N");
}

TEST(SessionFlags, SessionFlagsReadAndWriteAsTheirText) {
  SessionState s;
  // A new session: no game, a league game when one starts, no peer.
  const std::pair<const Flag*, const char*> defaults[] = {
      {&s.GameInProgress, "N"},   {&s.GameUnderway, "N"},       {&s.GameOver, "N"},        {&s.GameKind, "L"},
      {&s.InternetHostFlag, "N"}, {&s.InternetClientFlag, "N"}, {&s.AutoPlayRunning, "N"},
  };
  for (const auto& [flag, text] : defaults) EXPECT_EQ(flag->Text(), text);
  struct Case {
    std::string written;  // text written into the flag, as a saved game or a peer hands it
    std::string read;     // its text read back
    bool yes;
  };
  const Case cases[] = {{"Y", "Y", true}, {"N", "N", false}, {"", "", false}, {"E", "E", false}};
  for (const Case& c : cases) {
    s.GameOver = c.written;
    EXPECT_EQ(s.GameOver.Text(), c.read) << c.written;
    EXPECT_EQ(std::string(s.GameOver), c.read) << c.written;
    EXPECT_EQ(IsYes(s.GameOver), c.yes) << c.written;
    EXPECT_EQ(s.GameOver == c.written, true) << c.written;
  }
  const bool over = true;
  s.GameOver = over ? "Y" : "N";
  EXPECT_TRUE(IsYes(s.GameOver));
}

TEST(SessionFlags, CallCodesFromLiteralsPointersAndStringsHoldTheSameText) {
  struct Case {
    const char* text;
  };
  const Case cases[] = {{"DEFENSE"}, {"OFFENSE"}, {"NORMAL"}, {""}, {"A-CALL-OF-15-CH"}};
  for (const Case& c : cases) {
    const char* pointer = c.text;
    const CallCode fromPointer = pointer;
    const CallCode fromString = std::string(c.text);
    EXPECT_EQ(fromPointer.View(), std::string(c.text));
    EXPECT_TRUE(fromPointer == fromString) << c.text;
    EXPECT_TRUE(fromPointer == pointer) << c.text;
  }
  // A literal makes the same code as its text does.
  EXPECT_TRUE(CallCode("DEFENSE") == CallCode::FromText("DEFENSE"));
  EXPECT_TRUE(CallCode("") == CallCode());
  const bool offence = false;
  const CallCode chosen = offence ? "OFFENSE" : "DEFENSE";
  EXPECT_EQ(chosen, "DEFENSE");
  // The call side starts at the defence and is set from literals and computed text.
  const auto driver = std::make_unique<PlayDriverState>();
  PlayDriverState& d = *driver;
  EXPECT_EQ(d.PlayCallSide, "DEFENSE");
  d.PlayCallSide = "OFFENSE";
  EXPECT_TRUE(d.PlayCallSide == "OFFENSE");
  EXPECT_TRUE(d.PlayCallSide != "DEFENSE");
  d.PlayCallSide = std::string("DEFENSE");
  EXPECT_EQ(d.PlayCallSide.Text(), "DEFENSE");
}

}  // namespace
}  // namespace bb
