// The joining computer's receivers of the set-up, state and lineup messages: the
// repairs they make, the values they work out, and each field out of range refused
// (which ends the link).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "league/internet/net_link.h"
#include "league/internet/net_lineup.h"
#include "league/internet/net_records.h"
#include "league/internet/net_setup.h"
#include "league/internet/net_state.h"
#include "league/internet_messages.h"
#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "game/game_preferences.h"
#include "support/net_game_setup.h"
#include "support/net_pair.h"
#include "support/test_program.h"

namespace bb {
namespace {

using K = NetKey;

// Two programs with no link between them: a test encodes a message from the host's data, may alter
// its bytes, and gives it straight to a receiver on the client. `clientSide` is the joining
// computer's side, so the host plays side 3 - clientSide; the default of 1 puts the host on side
// 2.
struct Pair {
  Pair(int clientSide = 1) {
    test::PrepareHostGame(host.p(), clientSide);
    test::PrepareClientLeague(client.p());
    // No connection is made here, so the flag a session would have set is put in by hand before a
    // receiver runs.
    client.p().session.InternetClientFlag = "Y";
  }
  Program& h() { return host.p(); }
  Program& c() { return client.p(); }
  test::TestProgram host, client;
};

// ---- RULES ----------------------------------------------------------------------------

TEST(NetReceiveRules, ValuesTheLeaguesOwnRulesCouldNotHoldAreRepairedTheRestArrive) {
  // The pointer to member lets one loop body set and read a different field for each row; `want`
  // equals `sent` where the value is legal and is the repaired value where it is not.
  struct Case {
    const char* field;
    std::uint8_t LeagueRulesRecord::*member;
    std::uint8_t sent, want;
  };
  using R = LeagueRulesRecord;
  // Most fields come as a pair, one value repaired and one kept, so that a receiver which simply
  // wrote its default everywhere would fail: 5 for the strategy inning becomes 9 while 7 stays 7,
  // and 10 innings become 9 while 6 stay 6.
  const Case cases[] = {
      {"warm-up rule", &R::BullpenWarmUpRule, 1, 1},
      {"warm-up rule", &R::BullpenWarmUpRule, 2, 0},
      {"transaction dates", &R::UseTransactionDates, 7, 0},
      {"additional dates", &R::IgnoreAdditionalTransactionDates, 255, 0},
      {"strategy inning", &R::ComputerStrategyInning, 5, 9},
      {"strategy inning", &R::ComputerStrategyInning, 7, 7},
      {"innings", &R::InningsPerGame, 10, 9},
      {"innings", &R::InningsPerGame, 6, 6},
      {"scheduled games", &R::ScheduledGamesChoice, 3, 1},
      {"scheduled games", &R::ScheduledGamesChoice, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.sent));
    Pair pair;
    LeagueRulesRecord sent = pair.h().rules->LeagueRules;
    // The nine innings go in before the case's own value. In the other order the row that sends 6
    // innings would be overwritten with 9 and would test nothing.
    sent.InningsPerGame = 9;
    sent.*c.member = c.sent;
    // These two travel in every case beside the field under test: the photo folder flag is
    // expected to be 0 on arrival whatever the host has, while the hidden statistics option must
    // come through as sent.
    sent.LeagueRuleFlags[rule_flag::kPrivatePhotoFolder] = 3;
    sent.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
    ASSERT_TRUE(ReceiveRules(pair.c(), RulesMessage(sent)));
    const LeagueRulesRecord& got = pair.c().rules->LeagueRules;
    EXPECT_EQ(got.*c.member, c.want);
    EXPECT_EQ(got.LeagueRuleFlags[rule_flag::kPrivatePhotoFolder], 0);
    EXPECT_EQ(got.LeagueRuleOptions[rule_option::kHideRealStats], 1);
    // A repaired value is no refusal: the message is accepted, the client keeps its role, and a
    // game counts as in progress.
    EXPECT_EQ(pair.c().session.InternetClientFlag, "Y");
    EXPECT_EQ(pair.c().session.GameInProgress, "Y");
  }
}

// ---- GAMEDATA -------------------------------------------------------------------------

TEST(NetReceiveGameData, RunnersPitchCountsHiddenStatisticsAndTheHostOnEitherSide) {
  // The first group is what goes on the wire, the second what the client must hold afterwards. A
  // runner above 100 is no player and leaves the base empty (101 becomes 0), whereas 100 itself is
  // accepted.
  struct Case {
    int clientSide;
    std::uint8_t runner1, runner3, showPitchCounts, hideReal;
    int wantRunner1, wantRunner3, wantShow, wantHide;
  };
  const std::vector<Case> cases = {
      {1, 50, 100, 1, 0, 50, 100, 1, 0},
      {2, 0, 101, 7, 7, 0, 0, 0, 1},  // 7s on the wire: no counts shown, the client's own setting kept
      {1, 255, 1, 0, 1, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clientSide);
    Pair pair(c.clientSide);
    // The client starts with the option on, so the two outcomes can be told apart: a sent 0 turns
    // it off, and a sent 7, being neither 0 nor 1, leaves the 1 standing.
    pair.c().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
    Bytes b = GameSetupBytes(pair.h());
    // The encoded set-up is altered at fixed offsets instead of through the host's state, because
    // values such as 101 or 7 have to reach the receiver without any repair by the sender.
    b[369] = c.runner1;
    b[371] = c.runner3;
    b[574] = c.showPitchCounts;
    b[576] = c.hideReal;
    ASSERT_TRUE(ReceiveGameData(pair.c(), RecordMessage(K::GameData, b)));
    const GameState& g = *pair.c().game;
    EXPECT_EQ(g.Runners.RunnerOnBase(1), c.wantRunner1);
    EXPECT_EQ(g.Runners.RunnerOnBase(3), c.wantRunner3);
    EXPECT_EQ(pair.c().settings->record.Get(setting::ShowPitchCount), c.wantShow);
    EXPECT_EQ(pair.c().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats], c.wantHide);
    // On the joining computer NetRemoteSide holds its own side and NetLocalSide the host's. With
    // clientSide 2 they come out as 2 and 1, and InternetLocalSide as 2.
    EXPECT_EQ(g.NetRemoteSide, c.clientSide);
    EXPECT_EQ(g.InternetLocalSide, c.clientSide);
    EXPECT_EQ(g.NetLocalSide, 3 - c.clientSide);
    EXPECT_EQ(pair.c().session.InternetHostFlag, "N");
    EXPECT_EQ(pair.c().session.GameUnderway, "N");
  }
}

TEST(NetReceiveGameData, ABoxListLongerThanTheCarriedEntriesIsHeldToThem) {
  Pair pair;
  Bytes b = GameSetupBytes(pair.h());
  // The count claims 25 pitchers for side 1, but the message has room for 20. Taking the count as
  // it stands would read on into bytes that belong to other fields.
  b[362] = 25;
  // Entry e lies at 120 + e and gets e + 10, so the twentieth, at byte 140, holds 30. Finding 30
  // in the last place shows that the cap drops none of the carried entries.
  for (std::size_t e = 1; e <= 20; ++e) b[120 + e] = static_cast<std::uint8_t>(e + 10);
  ASSERT_TRUE(ReceiveGameData(pair.c(), RecordMessage(K::GameData, b)));
  EXPECT_EQ(pair.c().game->PitchersUsedCount[1], 20);
  EXPECT_EQ(pair.c().game->PitchersUsedList[1][20], 30);
}

TEST(NetReceiveGameData, EveryFieldOutOfRangeIsRefused) {
  // Each row spoils one byte of a set-up that is otherwise as the host encodes it. Several rows
  // sit just past a limit, such as 81 at byte 0 or 101 at byte 50, so a check loosened by one
  // shows up here.
  struct Case {
    std::size_t at;
    std::uint8_t value;
  };
  const std::vector<Case> cases = {
      {0, 0},   {0, 81},  {1, 200}, {1, 241}, {2, 0},  {2, 3},   {3, 2},   {4, 'Q'}, {5, 0},   {5, 6},
      {7, 3},   {8, 4},   {9, 13},  {10, 32}, {11, 0}, {12, 4},  {13, 'X'}, {47, 'Q'}, {48, 0}, {49, 11},
      {50, 101}, {79, 13}, {109, 101}, {121, 101}, {161, 101}, {362, 100}, {364, 0}, {365, 1}, {367, 0},
      {372, 2}, {571, 2}, {572, 'Q'}, {575, 'X'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at) + "=" + std::to_string(c.value));
    Pair pair(2);  // the host on side 1: byte 3 is 1, byte 2 is 2
    Bytes b = GameSetupBytes(pair.h());
    b[c.at] = c.value;
    // Byte 6 is cleared along with byte 5, so both values tried at 5 meet the receiver with a
    // known zero next to them.
    if (c.at == 5) b[6] = 0;
    EXPECT_FALSE(ReceiveGameData(pair.c(), RecordMessage(K::GameData, b)));
    // The team already in slot 1 must survive the refusal. A receiver that stored fields as it
    // checked them could leave a half-changed game behind when a later byte proved bad.
    EXPECT_EQ(pair.c().working->SlotTeamNumber[1], 4) << "nothing applied";
  }
}

// Over the link a refused field is a protocol error: the link closes.
TEST(NetReceiveGameData, AFieldOutOfRangeClosesTheLink) {
  test::NetPair net;
  net.Connect();
  test::PrepareHostGame(net.host.p());
  Bytes b = GameSetupBytes(net.host.p());
  b[0] = 90;
  // The prompt has to be expected before the pump, since the message is shown while the pump
  // delivers the bad set-up and the client drops the link.
  net.client.prompts().ExpectMessage(kLinkLostText);
  net.host.link().Send(RecordMessage(K::GameData, b));
  net.Pump();
  EXPECT_EQ(net.client.link().State(), LinkState::NoLink);
  EXPECT_EQ(net.client.p().session.InternetClientFlag, "N");
}

// ---- PLAYERGAMEDATA -------------------------------------------------------------------

TEST(NetReceivePlayerGameData, AvailabilityByTransactionDatesInactivePeriodsAndInjuries) {
  // Period is an inactive spell with a start and no end, Window a span of dates outside which the
  // player is away, and Injury a date up to which he is hurt.
  enum Kind { Period, Window, Injury };
  struct Case {
    const char* name;
    Kind kind;
    int month, day;
    int useDates;
    const char* gameKind;
    bool unavailable;
  };
  // Both ends of a span count as part of it: the inactive spell takes in June 10 itself, and the
  // window takes in May 1 and August 31. The injury date is the first day back, so July 3 is out
  // and July 4 is in. An injury holds even in an exhibition without transaction dates, where an
  // inactive spell does not.
  const std::vector<Case> cases = {
      {"before the open period", Period, 6, 9, 1, "L", false},
      {"its first day", Period, 6, 10, 1, "L", true},
      {"to the year's end", Period, 12, 31, 1, "L", true},
      {"an exhibition", Period, 6, 20, 1, "E", false},
      {"no transaction dates", Period, 6, 20, 0, "L", false},
      {"before his window", Window, 4, 30, 1, "L", true},
      {"his first day", Window, 5, 1, 1, "L", false},
      {"his last day", Window, 8, 31, 1, "L", false},
      {"after his window", Window, 9, 1, 1, "L", true},
      {"hurt the day before", Injury, 7, 3, 1, "L", true},
      {"hurt, an exhibition", Injury, 7, 3, 0, "E", true},
      {"back that day", Injury, 7, 4, 1, "L", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pair pair;
    // The date, the rule and the kind of game are set on the client, because the receiver works
    // out availability from its own game; the message brings just the player's dates.
    pair.c().game->ScheduleMonth = c.month;
    pair.c().game->ScheduleDay = c.day;
    pair.c().rules->LeagueRules.UseTransactionDates = static_cast<std::uint8_t>(c.useDates);
    pair.c().session.GameKind = c.gameKind;
    PlayerRecord r = pair.h().working->PlayerTable[1][4];
    // The window is opened to the whole year first, so that the one restriction added below is
    // what decides the case.
    r.AvailableFromMonth = 1;
    r.AvailableFromDay = 1;
    r.AvailableToMonth = 12;
    r.AvailableToDay = 31;
    if (c.kind == Period) {
      // The start goes into the second entry of the spell list, and no stop date is set beside it.
      r.InactiveStartMonth[1] = 6;
      r.InactiveStartDay[1] = 10;
    } else if (c.kind == Window) {
      r.AvailableFromMonth = 5;
      r.AvailableToMonth = 8;
      r.AvailableToDay = 31;
    } else {
      // The year-long window from above stays in place, which leaves the injury alone to make him
      // unavailable.
      r.InjuredUntilMonth = 7;
      r.InjuredUntilDay = 4;
    }
    // The receiver sets this mark but does not take it away, so it must start at 0 for the
    // expected 0 to mean anything.
    pair.c().working->PlayerUnavailable[1][4] = 0;
    ASSERT_TRUE(ReceivePlayerGameData(pair.c(), PlayerGameDataMessage(r, PlayerExtraRecord{}, 1, 4)));
    EXPECT_EQ(pair.c().working->PlayerUnavailable[1][4], c.unavailable ? 1 : 0);
    EXPECT_EQ(pair.c().working->PlayerOutByDate[1][4], c.unavailable ? 1 : 0);
    // The open spell is closed at December 31 in the stored record, even when the game falls
    // before the spell begins (June 9). The check is limited to league games played with
    // transaction dates.
    if (c.kind == Period && c.useDates == 1 && std::string(c.gameKind) == "L") {
      EXPECT_EQ(pair.c().working->PlayerTable[1][4].InactiveStopMonth[1], 12);
      EXPECT_EQ(pair.c().working->PlayerTable[1][4].InactiveStopDay[1], 31);
    }
  }
}

TEST(NetReceivePlayerGameData, AnEmptyPlaceArrivesAndUnavailabilityIsNeverCleared) {
  Pair pair;
  // The client's place holds an old name and an unavailable mark. The empty record must replace
  // the name, or a player of an earlier roster would linger there, while the mark stays at 1.
  pair.c().working->PlayerTable[2][90].LastName = "Leftover";
  pair.c().working->PlayerUnavailable[2][90] = 1;
  ASSERT_TRUE(ReceivePlayerGameData(pair.c(), PlayerGameDataMessage(PlayerRecord{}, PlayerExtraRecord{}, 2, 90)));
  EXPECT_EQ(Trim(pair.c().working->PlayerTable[2][90].LastName), "");
  EXPECT_EQ(pair.c().working->PlayerUnavailable[2][90], 1);
}

TEST(NetReceivePlayerGameData, SlotAndIndexOutOfRangeAreRefused) {
  // Each tail is two fields of three characters, the slot and then the index: "1  101" is slot 1
  // with index 101, one past the last place. A letter and blanks stand for text that is not a
  // number.
  for (const char* tail : {"3  1  ", "0  1  ", "1  0  ", "1  101", "1  x  ", "      "}) {
    SCOPED_TRACE(tail);
    Pair pair;
    std::string m = PlayerGameDataMessage(PlayerRecord{}, PlayerExtraRecord{}, 1, 1);
    // Six characters replace six, so the message keeps its length and the refusal must come from
    // the values.
    m.replace(6220, 6, tail);
    EXPECT_FALSE(ReceivePlayerGameData(pair.c(), m));
  }
}

// ---- PLAYERPLAYOFFDATA ----------------------------------------------------------------

TEST(NetReceivePlayoffData, TheStartCopyTakesTheCountingFieldsOnly) {
  Pair pair;
  PlayoffStatsRecord& sent = pair.h().working->PlayerPlayoffTable[2][3];
  sent.PlayoffBattingLines[1].AtBats = 40;
  sent.PlayoffBattingLines[1].HomeRuns = 3;
  sent.PlayoffBattingLines[1].IntentionalWalks = 9;
  sent.PlayoffBattingLines[1].SacrificeFlies = 4;
  sent.PlayoffPitchingTotals.OutsPitched = 27;
  sent.PlayoffPitchingTotals.Wins = 2;
  sent.PlayoffFieldingLines[5].GreatPlays = 6;
  sent.PlayoffFieldingLines[5].GamesStartedAtPosition = 8;
  PlayoffStatsRecord& start = pair.c().game->PlayerPlayoffStartTable[2][3];
  // A value already in the client's start copy tells "left alone" from "cleared": 9 is sent, and
  // the 1 has to remain.
  start.PlayoffBattingLines[1].IntentionalWalks = 1;
  PlayoffRecords records{};
  // One flat list covers both sides, a hundred players each. Index k maps to side 1 + k / 100 and
  // place 1 + k % 100, so k = 102 is side 2, place 3, the record filled above.
  for (std::size_t k = 0; k < records.size(); ++k) records[k] = &pair.h().working->PlayerPlayoffTable[1 + k / 100][1 + k % 100];
  ASSERT_TRUE(ReceivePlayerPlayoffData(pair.c(), PlayoffDataMessage(records)));
  // The working table takes the entire record. Comparing the encoded forms covers the encoded
  // fields at once, in contrast to the start copy checked next, which takes some fields and leaves
  // others.
  EXPECT_EQ(EncodePlayoffStatsRecord(pair.c().working->PlayerPlayoffTable[2][3]), EncodePlayoffStatsRecord(sent));
  const PlayoffStatsRecord& copy = pair.c().game->PlayerPlayoffStartTable[2][3];
  EXPECT_EQ(copy.PlayoffBattingLines[1].AtBats, 40);
  EXPECT_EQ(copy.PlayoffBattingLines[1].HomeRuns, 3);
  EXPECT_EQ(copy.PlayoffBattingLines[1].IntentionalWalks, 1);
  EXPECT_EQ(copy.PlayoffBattingLines[1].SacrificeFlies, 0);
  EXPECT_EQ(copy.PlayoffPitchingTotals.OutsPitched, 27);
  EXPECT_EQ(copy.PlayoffPitchingTotals.Wins, 0);
  EXPECT_EQ(copy.PlayoffFieldingLines[5].GreatPlays, 6);
  EXPECT_EQ(copy.PlayoffFieldingLines[5].GamesStartedAtPosition, 0);
}

TEST(NetReceiveManager, TheRecordGoesToTheTeamOfTheSlot) {
  Pair pair;
  // The message names slot 2, and the client turns that into a team through its own table, so the
  // record must land at 57 and not at 2.
  pair.c().working->SlotTeamNumber[2] = 57;
  pair.c().working->TeamSlot = 2;
  ManagerRecord m;
  m.TeamFontName = "Bold";
  ASSERT_TRUE(ReceiveManager(pair.c(), ManagerMessage(2, m)));
  EXPECT_EQ(Trim(pair.c().directory->ManagerTable[57].TeamFontName), "Bold");
  // The message is the same as the one just accepted; the slot now leads to team 150, for which
  // the receiver has no place, and it must refuse before storing anything there.
  pair.c().working->SlotTeamNumber[2] = 150;
  EXPECT_FALSE(ReceiveManager(pair.c(), ManagerMessage(2, m)));
}

// ---- PRE-GAME-PBPLINES, ABTEXT, TIRED -------------------------------------------------

TEST(NetReceivePregame, ALogPastItsCarriedSizeKeepsTheClientsLaterEntries) {
  // The host's log has 250 lines but the message carries the first 220. The client must take over
  // those, keep what it has beyond them, and still report a count of 250.
  Pair pair;
  GameState& h = *pair.h().game;
  for (int k = 1; k <= 250; ++k) PlayLogAt(h, k).LogText = PadField("host line " + std::to_string(k), 120);
  h.PlayLogCount = 250;
  PlayLogAt(*pair.c().game, 230).LogText = "client's own";
  PlayLogAt(*pair.c().game, 5).LogText = "client's old";
  pair.h().session.InternetHostFlag = "Y";
  Bytes b(kPregameLogSize, 0);
  PutI16(b, 0, 250);
  // Entries of 143 bytes follow the two-byte count: the first starts at byte 2, the second at 145,
  // and the last, number 220, at 31319.
  for (int k = 1; k <= 220; ++k) PutLogEntryAt(b, 2 + 143 * static_cast<std::size_t>(k - 1), h.PlayLogTable[static_cast<std::size_t>(k)]);
  ASSERT_TRUE(ReceivePregamePbpLines(pair.c(), RecordMessage(K::PregamePbpLines, b)));
  EXPECT_EQ(pair.c().game->PlayLogCount, 250);
  EXPECT_EQ(Trim(PlayLogAt(*pair.c().game, 5).LogText), "host line 5");
  EXPECT_EQ(Trim(PlayLogAt(*pair.c().game, 220).LogText), "host line 220");
  EXPECT_EQ(PlayLogAt(*pair.c().game, 230).LogText, "client's own");
  // Three ways to spoil a good message, each on a fresh copy: a negative count, then two bytes
  // inside the first entry, which runs from byte 2 to 144.
  for (const auto& [at, value] : std::vector<std::pair<std::size_t, int>>{{0, -1}, {8, 101}, {9, 3}}) {
    Bytes bad = b;
    // The count is 16 bits wide, so -1 must be written as a pair of bytes; a single byte would
    // give another number.
    if (at == 0) PutI16(bad, 0, static_cast<std::int16_t>(value));
    else bad[at] = static_cast<std::uint8_t>(value);
    EXPECT_FALSE(ReceivePregamePbpLines(pair.c(), RecordMessage(K::PregamePbpLines, bad))) << at;
  }
}

TEST(NetReceivePregame, ScoresheetCellsAreCutToTwentyCharacters) {
  Pair pair;
  pair.h().session.InternetHostFlag = "Y";
  // Twenty-five characters go into a cell that is sent as twenty, and "K " below ends in a blank
  // that must be gone on arrival.
  pair.h().game->ScoresheetNotation.At(3, 2, 7) = "1234567890123456789012345";
  pair.h().game->ScoresheetNotation.At(1, 2, 1) = "K ";
  Bytes b(kScoresheetTextSize, 0);
  // The first byte names the side whose cells follow. Setting it to 3 further down makes the same
  // message refused.
  b[0] = 2;
  for (int c = 1; c <= 14; ++c)
    for (int r = 1; r <= 100; ++r)
      PutText(b, 1 + 20 * static_cast<std::size_t>((c - 1) * 100 + (r - 1)), 20, pair.h().game->ScoresheetNotation.At(c, 2, r));
  ASSERT_TRUE(ReceiveAtBatText(pair.c(), RecordMessage(K::AbText, b)));
  EXPECT_EQ(pair.c().game->ScoresheetNotation.At(3, 2, 7), "12345678901234567890");
  EXPECT_EQ(pair.c().game->ScoresheetNotation.At(1, 2, 1), "K");
  b[0] = 3;
  EXPECT_FALSE(ReceiveAtBatText(pair.c(), RecordMessage(K::AbText, b)));
}

TEST(NetReceiveTired, SeasonGamesByMonthsAndPitchesPerBatterAtTheirBounds) {
  struct Games {
    int era, from, to, want;
  };
  // Two quite different rows meet at 45: a month range that runs backwards (9 to 5) and a season
  // of 40 games. Months of 0 and 0 stand for no range given, and 162 games then yield 163.
  for (const Games& g : std::vector<Games>{{162, 7, 7, 59}, {162, 9, 5, 45}, {162, 0, 0, 163}, {162, 5, 9, 132}, {40, 0, 0, 45}})
    EXPECT_EQ(ClientSeasonGames(g.era, g.from, g.to), g.want) << g.from << "-" << g.to;
  // A tie goes to the even neighbour, so 2.5 falls while 3.5 rises. 40.75 is no tie and goes to
  // the nearest whole number.
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(40.75), 41);
  struct Rate {
    int walks, strikeouts, faced;
    double want;
  };
  // The last two rows are the extremes: no walks or strikeouts gives 3.0, and 500 of them against
  // 400 batters faced gives 4.25.
  for (const Rate& r : std::vector<Rate>{{60, 140, 799, 3.75}, {0, 0, 500, 3.0}, {200, 300, 400, 4.25}}) {
    PlayerRecord p;
    // The walks are divided between two split lines, 60 as 30 and 30, so a rate that read one line
    // would come out too low. Subtracting the half keeps the total right for an odd number as
    // well.
    BlockLine(p.SplitPitchingLines, 1, 1).BasesOnBalls = static_cast<std::int16_t>(r.walks / 2);
    BlockLine(p.SplitPitchingLines, 2, 1).BasesOnBalls = static_cast<std::int16_t>(r.walks - r.walks / 2);
    BlockLine(p.SplitPitchingLines, 2, 1).Strikeouts = static_cast<std::int16_t>(r.strikeouts);
    p.PitchingTotals[0].BattersFaced = static_cast<std::int16_t>(r.faced);
    EXPECT_DOUBLE_EQ(ClientPitchesPerBatter(p), r.want) << r.walks;
  }
}

TEST(NetReceiveTired, CountsAndLimitsArriveAndOutOfRangeValuesAreRefused) {
  Pair pair;
  pair.c().game->NetRemoteSide = 1;
  pair.h().working->EstimatedPitchCount[2][15] = 88;
  pair.h().working->PitchCountLimit[2][15] = 104;
  // The bytes are a snapshot of the host's tables, so they are made after the two values above are
  // set.
  const Bytes b = FatigueBytes(pair.h());
  ASSERT_TRUE(ReceiveTired(pair.c(), RecordMessage(K::Tired, b)));
  EXPECT_EQ(pair.c().working->EstimatedPitchCount[2][15], 88);
  EXPECT_EQ(pair.c().working->PitchCountLimit[2][15], 104);
  Bytes bad = b;
  PutI16(bad, 10, -3);
  EXPECT_FALSE(ReceiveTired(pair.c(), RecordMessage(K::Tired, bad)));
  // Starting again from the good bytes leaves one fault in the message; otherwise the -3 would
  // still be there and would explain the refusal by itself.
  bad = b;
  bad[850] = 2;
  EXPECT_FALSE(ReceiveTired(pair.c(), RecordMessage(K::Tired, bad)));
}

TEST(NetAfterSetUp, ANewGameGoesToTheRosterWindowABegunOneGoesOnAsResumed) {
  struct Case {
    const char* name;
    int remoteSide, inning, outs, resumed;
    bool gameScreen;
  };
  // One sign of a begun game is enough for the game screen: an out, an inning past the first, or
  // the resumed flag. The first row has none of them and goes to the roster window.
  const Case cases[] = {
      {"a new game", 2, 1, 0, 0, false},
      {"an out made", 1, 1, 1, 0, true},
      {"the second inning", 2, 2, 0, 0, true},
      {"resumed before its first out", 1, 1, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Program& p = t.p();
    p.session.InternetClientFlag = "Y";
    p.session.GameUnderway = "N";
    // Entry 0 is a filler, since slots count from 1: slot 1 holds team 3 and slot 2 team 14.
    // CurrentTeam below is looked up here by the client's side.
    p.working->SlotTeamNumber = {0, 3, 14};
    // The slot starts on the opposite side, so the expected value can come about only if the call
    // moves it.
    p.working->TeamSlot = 3 - c.remoteSide;
    GameState& g = *p.game;
    g.NetRemoteSide = c.remoteSide;
    g.InternetLocalSide = 0;
    g.Inning = c.inning;
    g.Outs = c.outs;
    p.session.ResumedGameFlag = c.resumed;
    EXPECT_EQ(ClientAfterSetUp(p), c.gameScreen);
    EXPECT_EQ(p.working->TeamSlot, c.remoteSide);
    EXPECT_EQ(g.InternetLocalSide, c.remoteSide);
    EXPECT_EQ(p.working->CurrentTeam, c.remoteSide == 1 ? 3 : 14);
    EXPECT_EQ(p.session.GameUnderway, c.gameScreen ? "Y" : "N");
    // The resumed flag is used up by the call, so it cannot make a later new game look resumed.
    EXPECT_EQ(p.session.ResumedGameFlag, 0);
    EXPECT_EQ(p.session.GameScreenShown, c.gameScreen ? 1 : 0);
  }
}

// ---- LINEUP ---------------------------------------------------------------------------

// A lineup sent by `from` (its InternetLocalSide) and taken by `to`.
Bytes LineupOf(Program& from) { return LineupBytes(from); }

TEST(NetReceiveLineup, ThePitcherBattingEndsTheDesignatedHitterOfThatSideOnly) {
  Pair pair(1);
  Program& host = pair.h();  // side 2
  host.game->SideUsesDh[2] = "Y";
  host.game->DhBattingSlot[2] = 4;
  // Position 1 is the pitcher. Giving him the fifth batting place is what ends the designated
  // hitter for side 2.
  host.game->BattingOrderPosition[2][5] = 1;
  host.game->BattingOrderPosition[2][9] = 6;
  pair.c().game->InternetLocalSide = 1;
  // Side 1's own slot is the control: the host's lineup concerns side 2, and the 6 must still be
  // there at the end.
  pair.c().game->DhBattingSlot[1] = 6;
  // The client still believes side 2 has a designated hitter in place 4, so the N and the 0
  // checked below have to come from the receiver.
  pair.c().game->SideUsesDh[2] = "Y";
  pair.c().game->DhBattingSlot[2] = 4;
  host.session.InternetHostFlag = "Y";
  // The repairs are made in the host's own state and must come before LineupOf encodes it, so that
  // the message is built from the N and the 0.
  SendLineup(host);  // no link: only the send's own repairs
  EXPECT_EQ(host.game->SideUsesDh[2], "N");
  EXPECT_EQ(host.game->DhBattingSlot[2], 0);
  ASSERT_TRUE(ReceiveLineup(pair.c(), RecordMessage(K::Lineup, LineupOf(host))));
  EXPECT_EQ(pair.c().game->SideUsesDh[2], "N");
  EXPECT_EQ(pair.c().game->DhBattingSlot[2], 0);
  EXPECT_EQ(pair.c().game->DhBattingSlot[1], 6);
  EXPECT_EQ(pair.c().game->BattingOrderPosition[2][5], 1);
}

TEST(NetReceiveLineup, ChangeCodesAndTheColdRelieverPenalty) {
  struct Case {
    int code;
    int warmRule;
    std::uint8_t stateHere;
    int wantPenalty;
  };
  // With code 91 and the warm-up rule on, the penalty is 2 less the reliever's warm state: 2 when
  // cold, 1 when half ready, 0 when ready. With the rule off, or with code 92, a cold reliever
  // costs nothing.
  for (const Case& c : std::vector<Case>{{91, 1, 0, 2}, {91, 1, 1, 1}, {91, 1, 2, 0}, {91, 0, 0, 0}, {92, 1, 0, 0}}) {
    SCOPED_TRACE(c.code * 10 + c.stateHere);
    Pair pair(1);
    Program& host = pair.h();
    host.session.InternetHostFlag = "Y";
    pair.c().game->InternetLocalSide = 1;
    host.game->PlayerAtPosition[2][1] = 20;
    host.game->substitutions.LineupChangeCode = c.code;
    pair.c().rules->LeagueRules.BullpenWarmUpRule = static_cast<std::uint8_t>(c.warmRule);
    // The warm state is the receiver's own record of player 20, who pitches for the host's side.
    // The penalty is worked out here and is not read from the message.
    pair.c().game->BullpenWarmState[2][20] = c.stateHere;
    ASSERT_TRUE(ReceiveLineup(pair.c(), RecordMessage(K::Lineup, LineupOf(host))));
    EXPECT_EQ(pair.c().game->ColdRelieverPenalty[2], c.wantPenalty);
  }
  // 90 and 101 lie just outside the codes 91 and 100 that other cases here use with success. Byte
  // 480 carries the code.
  for (const int bad : {1, 50, 90, 101, 255}) {
    Pair pair(1);
    Bytes b = LineupOf(pair.h());
    b[480] = static_cast<std::uint8_t>(bad);
    EXPECT_FALSE(ReceiveLineup(pair.c(), RecordMessage(K::Lineup, b))) << bad;
  }
}

TEST(NetReceiveLineup, OutOfRangeFieldsAreRefused) {
  struct Case {
    std::size_t at;
    std::uint8_t value;
  };
  // Position 13 at byte 10 is one past the pinch runner's 12, the highest that is accepted, and
  // 101 is one past the last player.
  for (const Case& c : std::vector<Case>{{0, 101}, {10, 13}, {20, 101}, {31, 3}, {432, 21}, {434, 101}, {474, 0},
                                         {474, 11}, {478, 'Q'}, {481, 2}, {482, 11}, {484, 11}, {490, 2}}) {
    Pair pair(1);
    Bytes b = LineupOf(pair.h());
    b[c.at] = c.value;
    EXPECT_FALSE(ReceiveLineup(pair.c(), RecordMessage(K::Lineup, b))) << c.at << "=" << int(c.value);
  }
}

// A pinch hitter's place (11) and a pinch runner's (12) wait for a position: the
// lineup, the state and the set-up each carry them as they are.
TEST(NetReceiveLineup, APinchHittersAndAPinchRunnersPlaceArriveInEachMessage) {
  for (const int position : {11, 12}) {
    SCOPED_TRACE(position);
    {
      // Each message gets its own pair, so a place left over from the one before cannot make the
      // next check pass.
      Pair pair(1);
      Bytes b = LineupOf(pair.h());
      b[10 + 3] = static_cast<std::uint8_t>(position);  // the host's side, place 4
      ASSERT_TRUE(ReceiveLineup(pair.c(), RecordMessage(K::Lineup, b)));
      EXPECT_EQ(pair.c().game->BattingOrderPosition[static_cast<std::size_t>(pair.h().game->InternetLocalSide)][4], position);
    }
    {
      Pair pair;
      Bytes b = GameStateBytes(pair.h());
      b[1814 + 3] = static_cast<std::uint8_t>(position);  // side 1, place 4
      EXPECT_TRUE(ReceiveUpdate(pair.c(), RecordMessage(K::Update, b)));
      EXPECT_EQ(pair.c().game->BattingOrderPosition[1][4], position);
    }
    {
      // The host is on side 1 here. This block asks just that the set-up is accepted, not where
      // the place ends up.
      Pair pair(2);
      Bytes b = GameSetupBytes(pair.h());
      b[70 + 3] = static_cast<std::uint8_t>(position);
      EXPECT_TRUE(ReceiveGameData(pair.c(), RecordMessage(K::GameData, b)));
    }
  }
}

TEST(NetReceiveLineup, WarmUpStepsTireALongWarmUp) {
  struct Case {
    std::uint8_t count;
    int limit, estimate;
    std::uint8_t wantCount, wantState;
    int wantLimit, wantEstimate;
  };
  // The steps that bring the count to 9 and to 14 take five off both numbers: an estimate of 12
  // becomes 7, while 8 would leave 3 and is set to 0 instead. The fortieth step empties the
  // estimate and leaves the limit alone.
  const std::vector<Case> cases = {
      {0, 40, 30, 1, 1, 40, 30},    // a reliever needs two steps
      {1, 40, 30, 2, 2, 40, 30},    // ready
      {13, 60, 12, 14, 2, 55, 7},   // fourteen steps: five off the limit and the count
      {8, 60, 8, 9, 2, 55, 0},      // what is left of his count is too little
      {8, 4, 8, 9, 2, 4, 8},        // a limit of 4 or less stays
      {39, 60, 30, 40, 2, 60, 0},   // forty steps: spent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.count));
    Pair pair;
    GameState& g = *pair.h().game;
    WorkingSet& w = *pair.h().working;
    // State 1 marks him as warming up, which is what makes the step count for him.
    g.BullpenWarmState[1][21] = 1;
    g.BullpenWarmCount[1][21] = c.count;
    w.PitchCountLimit[1][21] = c.limit;
    w.EstimatedPitchCount[1][21] = c.estimate;
    WarmUpStep(pair.h());
    EXPECT_EQ(g.BullpenWarmCount[1][21], c.wantCount);
    EXPECT_EQ(g.BullpenWarmState[1][21], c.wantState);
    EXPECT_EQ(w.PitchCountLimit[1][21], c.wantLimit);
    EXPECT_EQ(w.EstimatedPitchCount[1][21], c.wantEstimate);
  }
}

// The client reports its trip inside a lineup message, and the host keeps the tally. The host's
// check matters because the client's own count is not what decides.
TEST(NetReceiveLineup, AClientMoundTripCountsOnTheHostAndOneWithNoneLeftIsRefused) {
  Pair pair(1);
  Program& client = pair.c();
  Program& host = pair.h();
  host.session.InternetHostFlag = "Y";
  host.rules->LeagueRules.LeagueRuleOptions[rule_option::kMoundTrips] = 2;
  client.game->InternetLocalSide = 1;
  client.game->NetRemoteSide = 1;
  client.game->substitutions.MoundTripToReport = 1;
  host.game->MoundVisitsLeft[1] = 2;
  // A reliever of the other side is warming on the host, with no steps yet. His count reaching 1
  // shows that an accepted trip also gives the bullpen a warm-up step.
  host.game->BullpenWarmState[2][20] = 1;
  host.game->BullpenWarmCount[2][20] = 0;
  host.game->InternetLocalSide = 2;
  const Bytes b = LineupOf(client);
  ASSERT_TRUE(ReceiveLineup(host, RecordMessage(K::Lineup, b)));
  EXPECT_EQ(host.game->MoundVisitsLeft[1], 1);
  EXPECT_EQ(host.game->BullpenWarmCount[2][20], 1);
  // The bytes are those accepted a moment ago. What changes is the host's own tally, now 0, so the
  // refusal depends on the receiver's state and not on the message.
  host.game->MoundVisitsLeft[1] = 0;
  EXPECT_FALSE(ReceiveLineup(host, RecordMessage(K::Lineup, b)));
}

TEST(NetReceiveLineup, APinchHitterIsLoggedAndAnnouncedUnlessThePlayListIsFull) {
  // 40 lines is a full play list, and 3 leaves room. The log must grow by one in both cases, the
  // list just in the second.
  for (const int linesBefore : {3, 40}) {
    Pair pair(1);
    Program& host = pair.h();
    host.session.InternetHostFlag = "Y";
    host.game->InternetLocalSide = 2;
    host.game->CurrentBattingPlace[2] = 4;
    host.game->substitutions.LineupChangeCode = 100;
    Program& client = pair.c();
    client.game->InternetLocalSide = 1;
    // The client builds the text from its own roster, so the batter's name must be there before
    // the message comes.
    client.working->PlayerTable[2][5] = host.working->PlayerTable[2][5];
    client.game->CurrentBattingPlace[2] = 4;  // as the last state message left it
    client.game->PlayLineCount = linesBefore;
    const int logBefore = client.game->PlayLogCount;
    ASSERT_TRUE(ReceiveLineup(client, RecordMessage(K::Lineup, LineupOf(host))));
    EXPECT_EQ(client.game->PlayLogCount, logBefore + 1);
    EXPECT_EQ(Trim(PlayLogAt(*client.game, logBefore + 1).LogText),
              ">" + Trim(host.working->PlayerTable[2][5].LastName) + " batting");
    EXPECT_EQ(client.game->PlayLineCount, linesBefore == 40 ? 40 : linesBefore + 1);
  }
}

// ---- UPDATE ---------------------------------------------------------------------------

TEST(NetReceiveUpdate, RunnersParkAndGameNotes) {
  Pair pair;
  GameState& h = *pair.h().game;
  h.Inning = 4;
  h.Runners.RunnerOnBase(1) = 3;
  h.Runners.RunnerOnBase(3) = 7;
  // Both numbers go out as single bytes, where -5 would read back as 251. The sender is expected
  // to write 0 for each, as the two checks on the bytes show.
  h.StealSuccessChance[1] = -5;
  h.LeftOnBase[1] = -1;
  Bytes b = GameStateBytes(pair.h());
  EXPECT_EQ(b[1377], 0);
  EXPECT_EQ(b[1792], 0);
  pair.c().game->GameNoteCount = 3;
  pair.c().game->GameNotes[3].GameNoteText = "kept";
  pair.c().catalog->ParkNumber = 2;
  PutI16(b, 4969, 0);
  ASSERT_TRUE(ReceiveUpdate(pair.c(), RecordMessage(K::Update, b)));
  // The set of occupied bases is worked out from the runners: players at first and third give 1
  // and 3.
  EXPECT_EQ(pair.c().game->BasesOccupied, (Bases{1, 3}));
  EXPECT_EQ(pair.c().catalog->ParkNumber, 2);
  EXPECT_EQ(pair.c().game->GameNoteCount, 3);
  EXPECT_EQ(pair.c().game->GameNotes[3].GameNoteText, "kept");
  // Values out of range are repaired here and not refused: runner 150 empties first base, which
  // also leaves the occupied set, and a park of 1001, like the 0 before it, leaves the client's
  // park at 2.
  b[106] = 150;
  PutI16(b, 4969, 1001);
  ASSERT_TRUE(ReceiveUpdate(pair.c(), RecordMessage(K::Update, b)));
  EXPECT_EQ(pair.c().game->Runners.RunnerOnBase(1), 0);
  EXPECT_EQ(pair.c().catalog->ParkNumber, 2);
  EXPECT_EQ(pair.c().game->BasesOccupied, (Bases{3}));
}

TEST(NetReceiveUpdate, OutOfRangeFieldsAreRefused) {
  struct Case {
    std::size_t at;
    int value;
    // Marks a field of 16 bits. Values such as -1 and 1001 do not fit one byte and have to be
    // written as a pair.
    bool wide;
  };
  const std::vector<Case> cases = {
      {0, 0, false},    {1, 4, false},    {4, 3, false},    {5, 1, false},   {109, 11, false},
      {1021, 100, false}, {1124, 101, false}, {1794, 101, false}, {1814, 13, false}, {1381, 3, false},
      {1784, 'Q', false}, {3693, 31, false}, {3694, 3, false},  {3696, -1, true}, {3696, 1001, true},
      {5256, 14, true}, {5173, 101, false},
  };
  for (const Case& c : cases) {
    Pair pair;
    Bytes b = GameStateBytes(pair.h());
    if (c.wide) PutI16(b, c.at, static_cast<std::int16_t>(c.value));
    else b[c.at] = static_cast<std::uint8_t>(c.value);
    if (c.at == 3693 || c.at == 3694) {  // a cell named by all three indexes
      // Zeros among the indexes are filled with 1 and the case's own value is kept, so the row
      // with 31 is judged on 31 and is not passed over as naming no cell.
      b[3693] = b[3693] != 0 ? b[3693] : 1;
      b[3694] = b[3694] != 0 ? b[3694] : 1;
      b[3695] = 1;
    }
    EXPECT_FALSE(ReceiveUpdate(pair.c(), RecordMessage(K::Update, b))) << c.at << "=" << c.value;
  }
}

}  // namespace
}  // namespace bb
