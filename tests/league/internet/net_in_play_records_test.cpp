// The records of a game in play between two computers: each round-trips through
// its message with the message's exact length and a few offsets pinned, and the
// rules each computer applies on receipt, as tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lines/play_lines.h"
#include "league/internet/chat.h"
#include "league/internet/net_base_coach.h"
#include "league/internet/net_frame.h"
#include "league/internet/net_pacing.h"
#include "league/internet/net_play_calls.h"
#include "league/internet/net_play_result.h"
#include "league/internet/net_records.h"
#include "league/internet/net_stats_returns.h"
#include "platform/numbers/random_source.h"
#include "program/program.h"
#include "engine/session/game_state.h"
#include "league/internet/net_link.h"
#include "support/net_pair.h"

namespace bb {
namespace {

// Reads one byte at a zero-based offset behind the 20-byte header. The cast keeps values from 128
// up positive where char is signed.
std::uint8_t At(const std::string& message, std::size_t offsetInRecord) {
  return static_cast<std::uint8_t>(message[kNetHeaderLength + offsetInRecord]);
}

TEST(NetInPlayRecords, PlayCallRoundTripsWithItsLengthAndOffsets) {
  PlayCallRecord r;
  r.PlayCallText = "5 Steal-13";
  r.InfieldDefense = "DOUBLE PLAY";
  r.BullpenWarmState[0] = 1;
  // Both sides lie in one flat array, 100 entries each: (2 - 1) * 100 + (20 - 1) = 119.
  r.BullpenWarmState[100 + 19] = 2;  // side 2, roster index 20
  r.PickoffBase = 2;
  r.HoldRunnerState = 'B';
  r.NoThrow = 1;
  r.SqueezeCall = "SAFETY";
  r.OutfieldDefense = "DEEP";
  const std::string m = PlayCallMessage(r);
  ASSERT_EQ(m.size(), 321u);
  EXPECT_EQ(m.substr(0, 20), PadField("PLAYCALL", 20));
  EXPECT_EQ(m.substr(20, 10), "5 Steal-13");
  EXPECT_EQ(At(m, 35 + 119), 2);
  // The warm states take 200 bytes from offset 35, so the next field begins at 235.
  EXPECT_EQ(At(m, 235), 2);
  EXPECT_EQ(m[20 + 236], 'B');
  EXPECT_EQ(At(m, 237), 1);
  EXPECT_EQ(m.substr(20 + 238, 8), "SAFETY  ");
  EXPECT_EQ(m.substr(20 + 246, 4), "DEEP");
  EXPECT_EQ(m.back(), ' ');
  // MessageBytes counts from 1, so 21 is the first byte after the header, the same byte that
  // substr calls 20.
  EXPECT_EQ(DecodePlayCall(MessageBytes(m, 21, kPlayCallRecordSize)), r);
}

TEST(NetInPlayRecords, PlayBoxRoundTripsWithItsLengthAndOffsets) {
  PlayBoxRecord r;
  r.PlayCallSide = "OFFENSE";
  r.BattingSide = 2;
  r.FieldingSide = 1;
  r.InfieldDefense = "IN";
  r.PitchCount = {0, 87, 300};  // the second cannot be carried in a byte
  r.BallCount = {0, 30, 40};
  r.StealChance = {64, 0, 12};
  r.HoldRunnerState = 'B';
  r.PlacePositionSnapshot[9 + 2] = 6;
  r.ParkNumber = 312;
  r.HideRealStats = 1;
  r.Balls = 3;
  r.Strikes = 2;
  const std::string m = PlayBoxMessage(r);
  ASSERT_EQ(m.size(), 337u);
  EXPECT_EQ(At(m, 20), 2);
  EXPECT_EQ(At(m, 32), 87);
  EXPECT_EQ(At(m, 33), 255);
  EXPECT_EQ(At(m, 36), 64);
  // 300 does not fit in a byte and is held at 255; wrapping would have sent 44.
  EXPECT_EQ(At(m, 49 + 9 + 2), 6);
  // The park number takes two bytes, low byte first: 312 = 56 + 256 * 1.
  EXPECT_EQ(At(m, 79) + 256 * At(m, 80), 312);
  EXPECT_EQ(At(m, 83), 1);
  EXPECT_EQ(At(m, 84), 0);  // the reserved area is zero bytes
  PlayBoxRecord back = DecodePlayBox(MessageBytes(m, 21, kPlayBoxRecordSize));
  PlayBoxRecord expected = r;
  // The clamp loses information, so the decoded record equals the original in all but this count.
  expected.PitchCount[2] = 255;
  EXPECT_EQ(back, expected);
  EXPECT_TRUE(PlayBoxValid(back));
}

TEST(NetInPlayRecords, ChanceGridRoundTrips) {
  ChanceGridRecord r{31.5, 4.25, 48.0, 271.125, 85.5, 190.0, 7.75, 0.185, 999, 1};
  const std::string m = ChanceGridMessage(r);
  ASSERT_EQ(m.size(), 220u);
  // The last of the ten values sits at offset 72, behind the bytes of the nine before it.
  EXPECT_EQ(At(m, 72), 1);
  EXPECT_EQ(DecodeChanceGrid(MessageBytes(m, 21, kChanceGridRecordSize)), r);
}

TEST(NetInPlayRecords, PlayByPlayRoundTripsWithItsLengthAndOffsets) {
  PlayByPlayRecord r;
  r.EditionYear = 2024;
  r.PlayLineCount = 3;
  r.PlayLines[1] = "Jones singles to left.";
  r.PlayLines[3] = "Smith scores!";
  r.PlayContinuation = "S-CONTINUE";
  r.LineAnimationCode[2] = 199;
  r.LineFielderTop[2][7] = 4;
  r.LineRunnerTop[3][4] = 1;
  r.LineBallTargetTop[2] = 4;
  r.PlayResult = "S";
  r.HitDepth = "L+";
  r.BallLocation = 78;
  r.RunnerOnBase[1] = 12;
  r.LineSoundVolume[3] = 0.75;
  r.LineFieldingCredit[2] = 107;
  r.BasesAtPlayStart = "12";
  r.BasesOccupied = "13";
  r.cues.TripleCue = 1;
  r.cues.StealRunner = 9;
  r.cues.VideoChalkboardOn = 1;
  // Rows of 11 entries in one flat array: row 2, entry 10 is index 32, the same 32 that is added
  // to offset 6551 below.
  r.BattingOrderSnapshot[11 * 2 + 10] = 14;
  const std::string m = PlayByPlayMessage(r);
  ASSERT_EQ(m.size(), 6980u);
  EXPECT_EQ(At(m, 0) + 256 * At(m, 1), 2024);
  EXPECT_EQ(At(m, 12), 3);
  EXPECT_EQ(m.substr(20 + 13, 6), "Jones ");
  EXPECT_EQ(m.substr(20 + 13 + 120, 6), "Smith ");
  EXPECT_EQ(At(m, 2439 + 2), 199);
  EXPECT_EQ(At(m, 3239 + 2 * (9 + 6)), 4);
  EXPECT_EQ(At(m, 4631), 'S');
  EXPECT_EQ(At(m, 4665), 12);
  EXPECT_EQ(At(m, 6548), 1);
  EXPECT_EQ(At(m, 6616), 9);
  EXPECT_EQ(At(m, 5730), 1);
  EXPECT_EQ(At(m, 6551 + 32), 14);
  EXPECT_EQ(m.back(), '*');  // the filler after the block's meaningful bytes
  EXPECT_EQ(DecodePlayByPlay(MessageBytes(m, 21, kPlayByPlayRecordSize)), r);
}

TEST(NetInPlayRecords, QuickPrintRoundTripsAndALongLineGoesAsItsFirstForty) {
  QuickPrintRecord r;
  r.Line = 7;
  r.Text = std::string(40, 'x');
  r.LineAnimationCode = 103;
  r.RunnerCodes[2] = 3;
  r.BallTargetCode = 4;
  r.FielderCodes[6] = 2;
  // A negative credit checks that the field keeps its sign on the way.
  r.LineFieldingCredit = -6;
  const std::string m = QuickPrintMessage(r);
  ASSERT_EQ(m.size(), 520u);
  EXPECT_EQ(At(m, 0), 7);
  EXPECT_EQ(At(m, 43), 103);
  EXPECT_EQ(At(m, 63 + 4), 3);
  // Fielder 6 lies five steps of four bytes past offset 131, so the codes are stored from fielder
  // 1 on.
  EXPECT_EQ(At(m, 131 + 4 * 5), 2);
  EXPECT_EQ(DecodeQuickPrint(MessageBytes(m, 21, kQuickPrintRecordSize)), r);
  QuickPrintRecord longer = r;
  longer.Text = std::string(40, 'y') + "TAIL";
  // 44 characters go in and 40 come back; the tail must not run into the fields behind the text.
  EXPECT_EQ(DecodeQuickPrint(MessageBytes(QuickPrintMessage(longer), 21, kQuickPrintRecordSize)).Text, std::string(40, 'y'));
}

TEST(NetInPlayRecords, StatisticsMessagesHaveTheirLengthsAndTheRunRecordRoundTrips) {
  PlayerRecord batter;
  batter.LastName = "Jones";
  EXPECT_EQ(PlayerStatsMessage(NetKey::Batter, batter, PlayerExtraRecord{}).size(), 6220u);
  EXPECT_EQ(PlayoffStatsMessage(NetKey::PitcherPlayoff, PlayoffStatsRecord{}).size(), 520u);
  FieldBaseRunRecord r;
  // 300 needs the second byte of the putouts, so a field cut to one byte would come back as 44.
  r.Fielding[1][5].Putouts = 300;
  r.Fielding[0][2].GreatPlays = 2;
  r.BatterRuns[1][0][9] = 2;
  r.RunsBattedIn[1][0][1][99] = 4;
  r.BattingSide = 2;
  r.FieldingSide = 1;
  r.EarnedRuns[13] = 5;
  const std::string m = FieldBaseRunMessage(NetKey::FieldBaseRun, r);
  ASSERT_EQ(m.size(), 6320u);
  // Fielding entries are ten bytes long, ten to a side: [1][5] is entry 15, and its putouts start
  // at its second byte.
  EXPECT_EQ(At(m, 10 * 15 + 1) + 256 * At(m, 10 * 15 + 2), 300);
  // The 20 fielding entries end at 200. The runs follow as 2 x 2 x 100 bytes, so [1][0][9] is 200
  // + 0 + 9 past that point.
  EXPECT_EQ(At(m, 200 + 200 + 9), 2);
  // The runs end at 600. Here the first index steps by 400, the second by 200 and the third by
  // 100, which gives 600 + 400 + 0 + 100 + 99. The block is 800 bytes long and ends at 1400, where
  // the batting side stands.
  EXPECT_EQ(At(m, 600 + 400 + 100 + 99), 4);
  EXPECT_EQ(At(m, 1400), 2);
  EXPECT_EQ(At(m, 1402 + 13), 5);
  EXPECT_EQ(DecodeFieldBaseRun(MessageBytes(m, 21, kFieldBaseRunSize)), r);
  // Counts stop at the ends of a byte: 256 becomes 255 rather than wrapping to 0, and a negative
  // count becomes 0.
  EXPECT_EQ(CountByte(256), 255);
  EXPECT_EQ(CountByte(-3), 0);
}

TEST(NetInPlayRecords, BaseCoachQuestionCarriesItsFieldsAtTheirPositions) {
  BaseCoachMessage q{std::string(60, 'Q'), 2, 8, 7, "Runner on second, one out", 1};
  const std::string m = EncodeBaseCoach(q);
  ASSERT_EQ(m.size(), 126u);
  // These positions count from the start of the whole message, header included, unlike those given
  // to At. The question fills 20 to 69, and the numbers travel as digits in text, not as binary
  // bytes.
  EXPECT_EQ(m.substr(70, 1), "2");
  EXPECT_EQ(m.substr(71, 1), "8");
  EXPECT_EQ(m.substr(72, 3), "7  ");
  EXPECT_EQ(m.substr(125, 1), "1");
  BaseCoachMessage back;
  ASSERT_TRUE(DecodeBaseCoach(m, back));
  BaseCoachMessage expected = q;
  expected.Question = std::string(50, 'Q');  // cut to its 50 characters
  EXPECT_EQ(back, expected);
  // The runner has three characters, left-justified, and 100 fills them with no blank to spare.
  q.Runner = 100;
  EXPECT_EQ(EncodeBaseCoach(q).substr(72, 3), "100");
  std::string bad = m;
  // The decoder checks the digit at this position and refuses the whole message when it is out of
  // range.
  bad[70] = '7';
  EXPECT_FALSE(DecodeBaseCoach(bad, back));
  EXPECT_EQ(BaseCoachChoiceMessage('N'), PadField("BASECOACHCHOICE", 20) + "N");
}

// ---- The rules of receipt.

TEST(NetInPlayRules, TheHoldMovesTheStealChanceWithinOneToNinetyNine) {
  struct Case {
    int chance;
    char before, after;
    int expected;
  } cases[] = {
      {50, 'H', 'B', 65}, {90, 'H', 'B', 99}, {84, 'H', 'B', 99}, {50, 'B', 'H', 35},
      {10, 'B', 'H', 1},  {15, 'B', 'H', 1},  {40, 'H', 'H', 40}, {40, 'B', 'B', 40},
  };
  // Going from H to B adds 15 and going back takes 15 off, then the result is held within 1 to 99:
  // 90 + 15 = 105 gives 99, and 15 - 15 = 0 gives 1. An unchanged hold leaves the chance alone.
  for (const Case& c : cases)
    EXPECT_EQ(HeldStealChance(c.chance, c.before, c.after), c.expected) << c.chance << c.before << c.after;
}

TEST(NetInPlayRules, APitchoutWithThreeBallsIsPlayedAsAPitch) {
  struct Case {
    const char* call;
    int balls;
    const char* played;
  } cases[] = {{"6 PitchOut", 3, "1 Pitch"}, {"6 PitchOut", 2, "6 PitchOut"}, {"1 Pitch", 3, "1 Pitch"},
               {"4 Int BB", 3, "4 Int BB"}};
  // The call changes only when both conditions meet: a pitchout, and three balls already counted.
  for (const Case& c : cases) EXPECT_EQ(CorrectedCall(c.call, c.balls), c.played) << c.call << c.balls;
}

TEST(NetInPlayRules, RosterLimitsAreTakenOnlyWhenTheClientsOwnLiesInOneToFifty) {
  struct Case {
    int own, host, kept;
  } cases[] = {{0, 25, 0}, {1, 25, 25}, {50, 25, 25}, {51, 25, 51}, {200, 25, 200}, {12, 0, 0}};
  // The test is on the client's own value, with 1 and 50 inside the range. The host's value is not
  // checked, so a host limit of 0 replaces a 12.
  for (const Case& c : cases) EXPECT_EQ(TakenRosterLimit(c.own, c.host), c.kept) << c.own;
}

TEST(NetInPlayRules, CallsTheHostTakesAndThoseItRefuses) {
  struct Case {
    const char* call;
    char hold;
    int pickoff, noThrow;
    bool valid;
  } cases[] = {
      {"1 Pitch", 'H', 0, 0, true},     {"5 PickOff-3", 'B', 3, 1, true}, {"5 Steal-123", 'H', 0, 0, true},
      {"5 Steal-13", 'H', 0, 0, true},  {"SWING", 'H', 0, 0, false},      {"", 'H', 0, 0, false},
      {"1 Hit", 'X', 0, 0, false},      {"1 Hit", 'H', 4, 0, false},      {"1 Hit", 'H', 0, 2, false},
  };
  // The text must be one of the known calls. The last three rows each put a single other field out
  // of range: a hold that is neither H nor B, a pickoff base above 3, a no-throw mark above 1.
  for (const Case& c : cases) {
    PlayCallRecord r;
    r.PlayCallText = c.call;
    r.HoldRunnerState = c.hold;
    r.PickoffBase = c.pickoff;
    r.NoThrow = c.noThrow;
    EXPECT_EQ(PlayCallValid(r), c.valid) << c.call;
  }
}

TEST(NetInPlayRules, BaseCodesGoBothWaysAndAnUnknownPointIsNone) {
  // First and third base stand at the same height: the left tells them apart, for
  // a runner at the base and for a fielder 100 twips left of it.
  for (int base = 1; base <= 4; ++base) {
    EXPECT_EQ(BaseCodeOf(BaseScreenLeft(base), BaseScreenTop(base)), base) << base;
    EXPECT_EQ(BaseCodeOf(BaseScreenLeft(base) - 100, BaseScreenTop(base)), base) << base;
  }
  // A top of a base with a left of none is the first base at that height.
  EXPECT_EQ(BaseCodeOf(0, BaseScreenTop(3)), 1);
  // The fallback on the height alone needs a top that belongs to a base; with any other top the
  // code is 0, for no base.
  EXPECT_EQ(BaseCodeOf(0, 0), 0);
  EXPECT_EQ(BaseCodeOf(700, 1234), 0);
}

TEST(NetInPlayRules, HitDepthTravelsAsItsFirstTwoCharacters) {
  struct Case {
    const char* depth;
    const char* sent;
  } cases[] = {{"L++", "L+"}, {"L+", "L+"}, {"L", "L"}, {"", ""}, {"M", "M"}};
  // The message has two characters for the depth, so L++ and L+ look the same to the receiver.
  for (const Case& c : cases) EXPECT_EQ(TravellingDepth(c.depth), c.sent) << c.depth;
}

TEST(NetInPlayRules, CameraViewByResultLocationAndQueuedDraws) {
  // Fielders 9 and 7 lead to views 4 and 6. For fielder 8 the split decides, and the two results
  // go opposite ways: split 2 gives 4 on a home run but 6 on a deep fly out. One shared rule for
  // both would break a row.
  struct Case {
    const char* result;
    const char* depth;
    const char* flight;
    int fielder, split, location, arm;
    std::vector<double> draws;  // queued for the "L" fly
    int expected;
  } cases[] = {
      {"HR", "", "", 9, 2, 9, 5, {}, 4},
      {"HR", "", "", 8, 2, 8, 5, {}, 4},
      {"HR", "", "", 8, 1, 8, 5, {}, 6},
      {"HR", "", "", 7, 2, 7, 5, {}, 6},
      {"FO", "M", "", 8, 2, 8, 5, {}, 0},
      {"FO", "L+", "", 9, 2, 90, 5, {}, 4},
      {"FO", "L+", "", 8, 1, 8, 5, {}, 4},  // the hand view for a left-handed split
      {"FO", "L+", "", 8, 2, 8, 5, {}, 6},
      // "L": RandomInt(2) = 1 and RandomInt(10) = 9 against an arm of 5 move the camera.
      {"FO", "L", "", 7, 2, 70, 5, {0.1, 0.85}, 6},
      // RandomInt(2) = 2: no move.
      {"FO", "L", "", 7, 2, 70, 5, {0.9, 0.85}, 0},
      // RandomInt(10) = 3 below the arm of 5: no move.
      {"FO", "L", "", 7, 2, 70, 5, {0.1, 0.25}, 0},
      {"D", "", "FLY", 9, 2, 43, 5, {}, 4},
      {"D", "", "LINEDRIVE", 9, 2, 43, 5, {}, 0},
      {"D", "", "FLY", 7, 2, 78, 5, {}, 6},
      {"T", "", "", 9, 2, 90, 5, {}, 4},
      {"T", "", "", 7, 2, 70, 5, {}, 0},
      {"T", "", "", 7, 2, 20, 5, {}, 6},
      {"S", "", "", 7, 2, 7, 5, {}, 0},
  };
  for (const Case& c : cases) {
    RandomSource rng;
    rng.Seed(7);
    // Queued draws stand in for the generator, in order. A draw u becomes 1 plus the whole part of
    // u * n, so 0.85 with n = 10 gives 9.
    for (double u : c.draws) rng.Queue(u);
    CameraFacts f;
    f.PlayResult = c.result;
    f.HitDepth = c.depth;
    f.BallFlightKind = c.flight;
    f.PlayFielder = c.fielder;
    f.PitcherSplit = c.split;
    f.BallLocation = c.location;
    f.OutfieldArm = c.arm;
    EXPECT_EQ(CameraViewCode(f, rng), c.expected) << c.result << " " << c.depth << " " << c.location;
    // Both draws must be used up even where the first already decides against a move, as in the
    // 0.9 row. Skipping the second would shift every later draw from the same source.
    EXPECT_EQ(rng.QueuedCount(), 0u) << c.result << " " << c.depth << ": the queued draws were taken";
  }
  CameraFacts triple;
  triple.PlayResult = "T";
  triple.BallLocation = 70;
  // The table has a triple to location 70 with view 0; the cue alone turns it into 6.
  triple.TripleCue = 1;
  RandomSource rng;
  EXPECT_EQ(CameraViewCode(triple, rng), 6);
}

TEST(NetInPlayRules, EditionRefusalNamesTheClientsEdition) {
  // An empty text means the editions match and play may go on. Otherwise the second year goes into
  // the sentence, after two blanks that are part of the expected text.
  EXPECT_EQ(EditionRefusal(2024, 2024), "");
  EXPECT_EQ(EditionRefusal(2023, 2024),
            "Incompatible Game Editions! Your opponent is NOT running the  2024 game. Game screen will be closed.");
}

TEST(NetInPlayRules, ChatSplits) {
  const std::string sixtyFive(65, 'a');
  std::string sixtySix = std::string(39, 'b') + " " + std::string(26, 'c');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"exactly 65", sixtyFive, {sixtyFive}},
      {"66 with its blank at 40", sixtySix, {std::string(39, 'b'), std::string(26, 'c')}},
      {"blanks around", "   hello there   ", {"hello there"}},
      {"blanks only", "     ", {}},
      {"empty", "", {}},
      {"no blank at all", std::string(140, 'z'), {std::string(65, 'z'), std::string(65, 'z'), std::string(10, 'z')}},
      {"a blank only at the front of the rest", std::string(65, 'y') + " " + std::string(70, 'w'),
       {std::string(65, 'y'), std::string(65, 'w'), std::string(5, 'w')}},
  };
  for (const Case& c : cases) {
    // A long text is cut at a blank, and that blank is dropped: 39 + 1 + 26 characters become
    // pieces of 39 and 26. With no blank to use it is cut at 65, so 140 gives 65, 65 and 10. A
    // blank at the very front of the rest is trimmed and does not count as a place to cut, which
    // would otherwise yield an empty piece.
    const std::vector<std::string> pieces = SplitChat(c.text);
    EXPECT_EQ(pieces, c.pieces) << c.name;
    for (const std::string& piece : pieces) EXPECT_LE(piece.size(), kChatLineWidth) << c.name;
  }
}

TEST(NetInPlayRules, ChatTextTagsAndTheDisconnectLine) {
  // UTF-8 input becomes one byte per character in Windows-1252: the accented e is E9, the euro
  // sign is 80, and a character the code page lacks turns into a question mark.
  EXPECT_EQ(ChatWireText("caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD"), "caf\xE9 \x80 ?");
  EXPECT_EQ(ChatWireText("a\tb"), "a b");
  // The tag is the first word of the name after the outer blanks are trimmed.
  EXPECT_EQ(ChatTag("  Casey Stengel "), "Casey");
  EXPECT_EQ(ChatTag("Sparky"), "Sparky");
  EXPECT_EQ(ChatListLine("Casey", "nice pitch"), "Casey>nice pitch");
  // The match allows more text after the sentence but is strict about case.
  EXPECT_TRUE(IsDisconnectLine("Your opponent has disconnected! Bye"));
  EXPECT_FALSE(IsDisconnectLine("your opponent has disconnected!"));
  EXPECT_FALSE(SelectNewestLine(5));
  EXPECT_TRUE(SelectNewestLine(6));
}

TEST(NetInPlayRules, ThePlayListTakesTheFocusUnlessThePersonTypesAChatLine) {
  struct Case {
    const char* managers;  // sides 1 and 2
    bool internet, typing;
    bool focus, typingAfter;
  };
  const Case cases[] = {
      {"CC", false, false, false, false},  // nobody calls here
      {"CC", true, true, false, true},
      {"HC", false, false, true, false},
      {"CH", false, true, true, false},  // a mark left from a past game goes
      {"HH", true, false, true, false},
      {"HH", true, true, false, true},   // the person is typing in the chat window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.managers) + (c.internet ? " internet" : "") + (c.typing ? " typing" : ""));
    test::NetPair net;
    Program& p = net.host.p();
    p.game->SideManagerKind[1] = std::string(1, c.managers[0]);
    p.game->SideManagerKind[2] = std::string(1, c.managers[1]);
    p.session.InternetHostFlag = c.internet ? "Y" : "N";
    net.host.link().Play().chat.ChatTyping = c.typing ? 1 : 0;
    // The call does more than answer: in a game that is not over the internet it clears a typing
    // mark left set, so the mark is checked after it. During an internet game the mark stays and
    // keeps the focus in the chat.
    EXPECT_EQ(PlayListTakesFocus(p), c.focus);
    EXPECT_EQ(net.host.link().Play().chat.ChatTyping, c.typingAfter ? 1 : 0);
  }
}

TEST(NetInPlayRules, ManagerPhotoTest) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bb_manager_photo_test";
  std::filesystem::create_directories(folder);
  auto write = [&](const std::string& name, std::size_t bytes) {
    // ASSERT_NE leaves only this lambda on failure, not the test, but it does keep a null file
    // from being written to.
    std::FILE* f = std::fopen((folder / name).string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::string data(bytes, 'x');
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
  };
  // 50 bytes is the smallest size accepted; 49 is refused.
  write("casey.jpg", 50);
  write("short.jpg", 49);
  // Size and extension are both acceptable here, so it is the name that gets this file refused.
  write("a.jpg", 80);
  write("photo.jpeg", 80);
  write("notes.txt", 80);
  // CASEY.JPG must find casey.jpg even where file names are case-sensitive. A name that leads out
  // of the folder must not fall back to the file of that name inside it.
  struct Case {
    const char* name;
    bool usable;
  } cases[] = {{"casey.jpg", true},  {"CASEY.JPG", true}, {"short.jpg", false}, {"a.jpg", false},
               {"photo.jpeg", true}, {"notes.txt", false}, {"missing.gif", false}, {"../casey.jpg", false}};
  for (const Case& c : cases) EXPECT_EQ(ManagerPhotoUsable(folder, c.name), c.usable) << c.name;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace bb
