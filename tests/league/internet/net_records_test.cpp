// The record payloads of the internet game's set-up, state and lineup messages:
// their lengths and layout, bytes of any value passing unchanged, and the filler
// after a record meaning nothing to the receiver.
#include "league/internet/net_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/session/game_state.h"
#include "league/internet/net_lineup.h"
#include "league/internet/net_setup.h"
#include "league/internet/net_state.h"
#include "league/internet_messages.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "support/net_game_setup.h"
#include "support/test_program.h"

namespace bb {
namespace {

using K = NetKey;

// Text holding a zero byte and bytes of 128 and above.
const std::string kOddBytes = std::string("Z\0\xFF\x80\xE9y", 6);

// Positions count from 1, so position 21 is the first character after the 20-character keyword
// field. A message that ends early gives a shorter string, which fails the comparison; a start
// beyond its end throws.
std::string Chars(const std::string& m, std::size_t from, std::size_t n) { return m.substr(from - 1, n); }

std::string Text(const Bytes& b, std::size_t n) { return SlotText(b, n); }

// One table drives all the messages: the loop at the end checks what they share, the total length
// and the keyword field, and each case's own lambda checks where its records lie.
TEST(NetRecords, EachPayloadHasItsLengthAndItsRecordsWhereTheLayoutPutsThem) {
  TeamRecord t1, t2;
  t1.TeamCity = "Riverton";
  t2.TeamCity = "Lakeport";
  PlayerRecord r;
  r.LastName = "Quill";
  PlayerExtraRecord x;
  x.Nickname = "Ace";
  PlayoffStatsRecord po;
  po.PlayoffBattingLines[0].AtBats = 17;
  PlayoffRecords playoffs{};
  playoffs.fill(nullptr);
  // The index is (side - 1) * 100 + (roster index - 1), so side 2, index 7 is entry 106. All other
  // entries stay null, and the message must still be built from them.
  playoffs[100 + 6] = &po;  // side 2, roster index 7
  ManagerRecord m;
  LeagueRulesRecord rules;
  rules.LeagueNames = {"First", "Second"};
  struct Case {
    const char* name;
    std::string message;
    K key;
    std::function<void(const std::string&)> pinned;
  };
  // The messages are built while this table is initialised, so the records must be filled in above
  // it. The lambdas hold references to those locals and run before the function returns.
  const std::vector<Case> cases = {
      {"RULES", RulesMessage(rules), K::Rules,
       [&](const std::string& m) {
         EXPECT_EQ(Chars(m, 21, 4000), Text(EncodeLeagueRulesRecord(rules), 4000));
         EXPECT_EQ(LayoutOf(K::Rules).slot, 10000u);
       }},
      {"TEAMGAMEDATA", TeamGameDataMessage(t1, t2), K::TeamGameData,
       [&](const std::string& m) {
         EXPECT_EQ(Chars(m, 21, 1000), Text(EncodeTeamRecord(t1), 1000));
         // Two slots of 1000 follow the keyword: positions 21 to 1020 for the first team, 1021 to
         // 2020 for the second.
         EXPECT_EQ(Chars(m, 1021, 1000), Text(EncodeTeamRecord(t2), 1000));
       }},
      {"PLAYERGAMEDATA", PlayerGameDataMessage(r, x, 2, 37), K::PlayerGameData,
       [&](const std::string& m) {
         EXPECT_EQ(Chars(m, 21, 1200), Text(EncodePlayerRecord(r), 1200));
         EXPECT_EQ(Chars(m, 1221, 5000), Text(EncodePlayerExtraRecord(x), 5000));
         // The records end at 20 + 1200 + 5000 = 6220. Then come the side and the index, each
         // left-aligned in three characters: "2  " and "37 ".
         EXPECT_EQ(Chars(m, 6221, 6), "2  37 ");
         EXPECT_EQ(NumberField(m, 6221), 2);
         EXPECT_EQ(NumberField(m, 6224), 37);
       }},
      {"PLAYERPLAYOFFDATA", PlayoffDataMessage(playoffs), K::PlayerPlayoffData,
       [&](const std::string& m) {
         // Entry 106 starts 106 * 500 = 53000 characters after position 21.
         EXPECT_EQ(Chars(m, 21 + 106 * 500, 500), Text(EncodePlayoffStatsRecord(po), 500));
         EXPECT_EQ(PlayoffOfMessage(m, 2, 7).PlayoffBattingLines[0].AtBats, 17);
         // The same roster index on side 1 was a null entry, which reads back as a record with no
         // at-bats.
         EXPECT_EQ(PlayoffOfMessage(m, 1, 7).PlayoffBattingLines[0].AtBats, 0);
       }},
      {"MANAGER-2", ManagerMessage(2, m), K::Manager2,
       [&](const std::string& msg) { EXPECT_EQ(Chars(msg, 21, 20000), Text(EncodeManager(m), 20000)); }},
      {"ABTEXT", RecordMessage(K::AbText, Bytes(kScoresheetTextSize, 'c')), K::AbText,
       [&](const std::string& msg) {
         // 30000 characters of the slot, then exactly 2000 blanks.
         EXPECT_EQ(Chars(msg, 21, kScoresheetTextSize), std::string(kScoresheetTextSize, 'c'));
         // Inside the slot the rest after the text is zero bytes, not the blanks that follow the
         // slot.
         EXPECT_EQ(Chars(msg, 21 + kScoresheetTextSize, 30000 - kScoresheetTextSize),
                   std::string(30000 - kScoresheetTextSize, '\0'));
         // Without a count, substr runs to the end of the message, so one character too many fails
         // as well.
         EXPECT_EQ(msg.substr(20 + 30000), std::string(2000, ' '));
       }},
      {"UPDATE", RecordMessage(K::Update, Bytes(kGameStateSize, 7)), K::Update,
       [&](const std::string& msg) {
         // This is the last byte of the record, so a record cut short by even one byte is noticed.
         EXPECT_EQ(Chars(msg, 21 + kGameStateSize - 1, 1), "\x07");
       }},
      {"TIRED", RecordMessage(K::Tired, Bytes(kFatigueSize, 1)), K::Tired,
       [&](const std::string& msg) { EXPECT_EQ(Chars(msg, 1020, 1), "\x01"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.message.size(), KeywordOf(c.key).length);
    EXPECT_EQ(c.message.substr(0, 20), PadField(KeywordOf(c.key).text, 20));
    c.pinned(c.message);
  }
}

// A record with a zero byte and bytes of 128 and above in its text arrives with the
// same stored bytes.
TEST(NetRecords, ZeroAndHighBytesArriveIdentical) {
  TeamRecord t;
  t.TeamCity = kOddBytes;
  t.TeamNickname = kOddBytes;
  PlayerRecord r;
  r.LastName = kOddBytes;
  r.FirstName = std::string(15, '\xFF');
  PlayerExtraRecord x;
  x.Nickname = kOddBytes;
  ManagerRecord m;
  m.TeamFontName = kOddBytes;
  LeagueRulesRecord rules;
  rules.LeagueNames = {kOddBytes, std::string("\xFF\xFE", 2)};
  // The odd team goes in second place behind an empty one, so reading the wrong slot would fail.
  // Both sides are encoded again, which compares stored bytes rather than the decoded strings.
  EXPECT_EQ(EncodeTeamRecord(TeamOfMessage(TeamGameDataMessage(TeamRecord{}, t), 2)), EncodeTeamRecord(t));
  const std::string player = PlayerGameDataMessage(r, x, 1, 1);
  EXPECT_EQ(EncodePlayerRecord(PlayerOfMessage(player)), EncodePlayerRecord(r));
  EXPECT_EQ(EncodePlayerExtraRecord(PlayerExtraOfMessage(player)), EncodePlayerExtraRecord(x));
  EXPECT_EQ(EncodeManager(ManagerOfMessage(ManagerMessage(1, m))), EncodeManager(m));
  EXPECT_EQ(EncodeLeagueRulesRecord(RulesOfMessage(RulesMessage(rules))), EncodeLeagueRulesRecord(rules));
  // Checks the decoded text itself, since a byte lost in encoding would be missing from both sides
  // of the comparisons above. Only the first 6 characters count, as the field may come back longer
  // than the text.
  EXPECT_EQ(TeamOfMessage(TeamGameDataMessage(t, t), 1).TeamCity.substr(0, 6), kOddBytes);
}

// Two joining computers, one given the payload as sent and one with every filler
// byte after the record changed, end the same.
TEST(NetRecords, ChangingTheFillerChangesNothing) {
  test::TestProgram hostProgram;
  Program& host = hostProgram.p();
  test::PrepareHostGame(host, 2);
  // Set before the table below encodes the host's game, so that the records carry more than a
  // freshly prepared state.
  host.game->Inning = 3;
  host.game->Runners.RunnerOnBase(2) = 5;
  struct Case {
    K key;
    Bytes record;
    std::function<bool(Program&, std::string_view)> receive;
  };
  const std::vector<Case> cases = {
      {K::GameData, GameSetupBytes(host), ReceiveGameData},
      {K::Update, GameStateBytes(host), ReceiveUpdate},
      {K::Lineup, LineupBytes(host), ReceiveLineup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(KeywordOf(c.key).text));
    const std::string message = RecordMessage(c.key, c.record);
    std::string changed = message;
    // Starts after the 20-character keyword and the record and stops at the slot's end, so the
    // keyword, the record and anything behind the slot stay as sent.
    for (std::size_t i = 20 + c.record.size(); i < 20 + LayoutOf(c.key).slot; ++i) changed[i] = '\xA5';
    // If a record filled its whole slot there would be no filler to change, and the comparison
    // below would prove nothing.
    ASSERT_NE(changed, message);
    // New programs for each case, so nothing received in an earlier one can hide or cause a
    // difference.
    test::TestProgram a, b;
    for (Program* p : {&a.p(), &b.p()}) {
      test::PrepareClientLeague(*p);
      p->session.InternetClientFlag = "Y";
      p->game->InternetLocalSide = 2;
    }
    EXPECT_TRUE(c.receive(a.p(), message));
    EXPECT_TRUE(c.receive(b.p(), changed));
    // The two receivers are compared with each other, not with the host: the case is about the
    // filler having no effect, whatever the record itself sets.
    EXPECT_EQ(test::CarriedDifferences(a.p(), b.p()), std::vector<std::string>{});
    EXPECT_EQ(a.p().game->Inning, b.p().game->Inning);
  }
}

}  // namespace
}  // namespace bb
