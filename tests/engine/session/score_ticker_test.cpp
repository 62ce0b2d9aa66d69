/*
 * Checks the score ticker from its byte layout up to the text on screen. A TickerRecord is encoded
 * to a fixed-length record, appended to the league's ticker file as a game goes on, read back when
 * a day's play is loaded, and picked from the in-memory table for display. The tests share
 * GameFixture's game state, so the count, clock and table left by one call are what the next one
 * starts from. Records in the file are numbered from 1, while the loaded table is indexed from 0.
 */
#include "engine/session/scoring/score_ticker.h"

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"

namespace bb {
namespace {

using test::GameFixture;

// The single-byte fields all hold different values, so two fields swapped in the encoding can't
// pass the offset test by coincidence.
TickerRecord SampleTicker() {
  TickerRecord r;
  r.GameNumber = 812;
  r.Month = 7;
  r.Day = 4;
  r.Clock = 1435;
  r.Inning = 6;
  r.Half = 2;
  r.Final = 1;
  r.Teams = {12, 40};
  r.Runs = {3, 11};
  r.PitcherNotes = {"W:Mercer(9-4)", "L:Abbott(3-7)"};
  r.BatterLine = "Dalton 3/4   5 RBI";
  r.PitcherLine = "Nolan 8 K";
  return r;
}

// Numbers of two bytes sit at 0 and 4, and the texts are padded with spaces to fixed widths: 13 +
// 40 = 53, 53 + 40 = 93, 93 + 50 = 143, 143 + 50 = 193. The reserved bytes start at 193 and are
// zero in a record built from scratch.
TEST(TickerRecord, FieldsSitAtTheirOffsets) {
  Bytes b = EncodeTickerRecord(SampleTicker());
  ASSERT_EQ(b.size(), kTickerRecordLength);
  EXPECT_EQ(GetI16(b, 0), 812);
  EXPECT_EQ(b[2], 7);
  EXPECT_EQ(b[3], 4);
  EXPECT_EQ(GetI16(b, 4), 1435);
  EXPECT_EQ(b[6], 6);
  EXPECT_EQ(b[7], 2);
  EXPECT_EQ(b[8], 1);
  EXPECT_EQ(b[9], 12);
  EXPECT_EQ(b[10], 40);
  EXPECT_EQ(b[11], 3);
  EXPECT_EQ(b[12], 11);
  EXPECT_EQ(GetText(b, 13, 40), PadRight("W:Mercer(9-4)", 40));
  EXPECT_EQ(GetText(b, 53, 40), PadRight("L:Abbott(3-7)", 40));
  EXPECT_EQ(GetText(b, 93, 50), PadRight("Dalton 3/4   5 RBI", 50));
  EXPECT_EQ(GetText(b, 143, 50), PadRight("Nolan 8 K", 50));
  EXPECT_EQ(b[193], 0);
}

// A decoded record has to carry the bytes from 193 on along with its fields, or editing an
// existing record would wipe them. The pattern starts at 193 % 251 = 193, so a zero-filled tail
// fails at once.
TEST(TickerRecord, RoundTripKeepsTheReservedBytes) {
  Bytes raw(kTickerRecordLength, 0);
  for (std::size_t i = 193; i < kTickerRecordLength; ++i) raw[i] = static_cast<std::uint8_t>(i % 251);
  TickerRecord r = DecodeTickerRecord(raw);
  r.Inning = 9;
  r.PitcherNotes[1] = "Vance(1-0)";
  Bytes out = EncodeTickerRecord(r);
  for (std::size_t i = 193; i < kTickerRecordLength; ++i) ASSERT_EQ(out[i], raw[i]) << i;
  TickerRecord back = DecodeTickerRecord(out);
  EXPECT_EQ(back.Inning, 9);
  EXPECT_EQ(Trim(back.PitcherNotes[1]), "Vance(1-0)");
  EXPECT_EQ(EncodeTickerRecord(back), out);
}

// The clock is hours times 100 plus minutes, so 1355 must become 1400 and not 1360. Midnight is
// written 2400 rather than wrapping to 0, and a game not yet under way keeps its clock.
TEST(AdvanceTickerClock, FiveMinutesAndTheHour) {
  struct Case {
    int clock;
    bool underWay;
    int next;
  };
  const Case cases[] = {{1300, false, 1300}, {1300, true, 1305}, {1355, true, 1400},
                        {1455, true, 1500},  {1950, true, 1955}, {2355, true, 2400}};
  for (const auto& c : cases) EXPECT_EQ(AdvanceTickerClock(c.clock, c.underWay), c.next) << c.clock;
}

TEST(WriteTickerRecord, TheFirstPitchWritesTheStartClock) {
  GameFixture f;
  f.g.TickerClock = 1905;
  f.g.ScheduleMonth = 8;
  f.g.ScheduleDay = 21;
  f.p.calendar->GameResultCount = 57;
  // These totals feed the "(9-4)" in the note. The note at index 1 belongs to side 2, the one at
  // index 0 to side 1, whose pitcher has no decisions and so shows "(0-0)".
  f.Player(2, 1).PitchingTotals[kReplayKind - 1].Wins = 9;
  f.Player(2, 1).PitchingTotals[kReplayKind - 1].Losses = 4;
  WriteTickerRecord(f.p);
  EXPECT_EQ(f.g.TickerCount, 1);
  EXPECT_EQ(FileLength(f.p.LeagueFile(kTickerFileName)), kTickerRecordLength);
  Bytes buf;
  ReadRecord(f.p.LeagueFile(kTickerFileName), 1, kTickerRecordLength, buf);
  TickerRecord r = DecodeTickerRecord(buf);
  EXPECT_EQ(r.Clock, 1905);
  // The game in progress is numbered one past the results already counted: 57 + 1 = 58.
  EXPECT_EQ(r.GameNumber, 58);
  EXPECT_EQ(r.Month, 8);
  EXPECT_EQ(r.Day, 21);
  EXPECT_EQ(r.Teams, (std::array<std::uint8_t, 2>{1, 2}));
  EXPECT_EQ(Trim(r.PitcherNotes[1]), "Mercer(9-4)");
  EXPECT_EQ(Trim(r.PitcherNotes[0]), "Abbott(0-0)");

  // Later in the game the clock runs, and the final record names the decisions.
  f.g.Inning = 9;
  f.g.BattingSide = 2;
  // Element 0 is unused because sides are numbered from 1; the record drops it and stores {2, 5}.
  f.g.RunsBySide = {0, 2, 5};
  f.g.LeadingSide = 2;
  f.g.TrailingSide = 1;
  f.g.WinningPitcher = 1;
  f.g.LosingPitcher = 1;
  f.p.session.GameOver = "Y";
  WriteTickerRecord(f.p);
  ReadRecord(f.p.LeagueFile(kTickerFileName), 2, kTickerRecordLength, buf);
  r = DecodeTickerRecord(buf);
  EXPECT_EQ(r.Clock, 1910);
  EXPECT_EQ(r.Final, 1);
  EXPECT_EQ(r.Runs, (std::array<std::uint8_t, 2>{2, 5}));
  // The final record only adds the W: and L: marks. The totals are printed as they stand at the
  // time of the write, so the win itself is not yet in the 9-4.
  EXPECT_EQ(Trim(r.PitcherNotes[1]), "W:Mercer(9-4)");
  EXPECT_EQ(Trim(r.PitcherNotes[0]), "L:Abbott(0-0)");
}

TEST(WriteTickerRecord, After4000WritesTheLastRecordIsReplaced) {
  GameFixture f;
  // Starting one short of the limit lets a single write fill the table. It lands at record
  // kMaxTickerRecords, which stretches the file to full length although no earlier record was
  // written.
  f.g.TickerCount = kMaxTickerRecords - 1;
  f.g.TickerClock = 1300;
  WriteTickerRecord(f.p);
  EXPECT_EQ(f.g.TickerCount, kMaxTickerRecords);
  f.g.Inning = 5;
  // With the count at its limit, the write reuses the last record number, so neither the count nor
  // the file grows and only the newest state survives there.
  WriteTickerRecord(f.p);
  EXPECT_EQ(f.g.TickerCount, kMaxTickerRecords);
  EXPECT_EQ(FileLength(f.p.LeagueFile(kTickerFileName)), kMaxTickerRecords * kTickerRecordLength);
  Bytes buf;
  ReadRecord(f.p.LeagueFile(kTickerFileName), kMaxTickerRecords, kTickerRecordLength, buf);
  EXPECT_EQ(DecodeTickerRecord(buf).Inning, 5);
}

void WriteTickerFile(GameFixture& f, const std::vector<std::pair<int, int>>& dates) {
  int n = 1;
  for (auto [month, day] : dates) {
    TickerRecord r = SampleTicker();
    r.Month = static_cast<std::uint8_t>(month);
    r.Day = static_cast<std::uint8_t>(day);
    WriteRecord(f.p.LeagueFile(kTickerFileName), n++, kTickerRecordLength, EncodeTickerRecord(r));
  }
}

TEST(LoadTickerForDay, TodaysRecordsAreKept) {
  GameFixture f;
  f.g.ScheduleMonth = 7;
  f.g.ScheduleDay = 4;
  WriteTickerFile(f, {{7, 4}, {7, 4}, {7, 4}});
  LoadTickerForDay(f.p);
  EXPECT_EQ(f.g.TickerCount, 3);
  ASSERT_EQ(f.g.TickerTable.size(), 3u);
  EXPECT_EQ(f.g.TickerTable[2].GameNumber, 812);
  EXPECT_FALSE(FileExists(f.p.LeagueFile(kTickerPreviousDayFileName)));
}

// The first record carries today's date and the second doesn't, so a match on the first record
// alone must not keep the file. The old bytes move unchanged to the previous-day file and an empty
// ticker file takes their place.
TEST(LoadTickerForDay, ANewDayMovesTheFileAside) {
  GameFixture f;
  f.g.ScheduleMonth = 7;
  f.g.ScheduleDay = 5;
  WriteTickerFile(f, {{7, 5}, {7, 4}});
  Bytes old = ReadWholeFile(f.p.LeagueFile(kTickerFileName));
  LoadTickerForDay(f.p);
  EXPECT_EQ(f.g.TickerCount, 0);
  EXPECT_EQ(FileLength(f.p.LeagueFile(kTickerFileName)), 0u);
  EXPECT_EQ(ReadWholeFile(f.p.LeagueFile(kTickerPreviousDayFileName)), old);
}

// The stale count of 9 must be reset, and the file is created so that later writes find it.
TEST(LoadTickerForDay, AMissingFileGivesNoRecords) {
  GameFixture f;
  f.g.TickerCount = 9;
  LoadTickerForDay(f.p);
  EXPECT_EQ(f.g.TickerCount, 0);
  EXPECT_TRUE(FileExists(f.p.LeagueFile(kTickerFileName)));
}

// The date differs from the records', which would normally move the file aside. With
// InternetClientFlag set, both loading and writing leave the disk alone and work only on the count
// and table in memory.
TEST(LoadTickerForDay, TheJoiningComputerOfAnInternetGameLeavesItsLeaguesTickerAlone) {
  GameFixture f;
  f.g.ScheduleMonth = 7;
  f.g.ScheduleDay = 5;
  WriteTickerFile(f, {{7, 4}, {7, 4}});
  const Bytes old = ReadWholeFile(f.p.LeagueFile(kTickerFileName));
  f.p.session.InternetClientFlag = "Y";
  f.g.TickerCount = 9;
  LoadTickerForDay(f.p);
  EXPECT_EQ(f.g.TickerCount, 0);
  EXPECT_TRUE(f.g.TickerTable.empty());
  WriteTickerRecord(f.p);
  EXPECT_EQ(f.g.TickerCount, 1) << "the game's own record is kept in memory";
  EXPECT_EQ(ReadWholeFile(f.p.LeagueFile(kTickerFileName)), old);
  EXPECT_FALSE(FileExists(f.p.LeagueFile(kTickerPreviousDayFileName)));
}

TEST(ShowTickerScore, OnlyOtherGamesAtTheSameClock) {
  GameFixture f;
  f.g.TickerClock = 1435;
  TickerRecord other = SampleTicker();  // teams 12 and 40 at 1435
  TickerRecord sameTeams = other;
  // The fixture's own teams are 1 and 2, listed here in reverse, so the match must not depend on
  // which side each team is on.
  sameTeams.Teams = {2, 1};
  TickerRecord otherClock = other;
  otherClock.Clock = 1440;

  // A single record is never shown; the label is only centred.
  f.g.TickerTable = {other};
  f.g.TickerCount = 1;
  ShowTickerScore(f.p);
  ASSERT_EQ(f.view->tickerTexts.size(), 1u);
  EXPECT_FALSE(f.view->tickerTexts[0].has_value());

  // A game between the same two teams, or at another clock, is never shown.
  f.g.TickerTable = {sameTeams, otherClock};
  f.g.TickerCount = 2;
  // Repeated so that a choice varying from call to call would still be caught. An entry without a
  // value means the label was centred and no score was set.
  for (int i = 0; i < 20; ++i) ShowTickerScore(f.p);
  for (const auto& t : f.view->tickerTexts) EXPECT_FALSE(t.has_value());

  f.g.TickerTable = {sameTeams, other};
  f.view->tickerTexts.clear();
  // One call has to be enough to find the only eligible record, even though an ineligible one
  // comes before it.
  ShowTickerScore(f.p);
  ASSERT_EQ(f.view->tickerTexts.size(), 1u);
  ASSERT_TRUE(f.view->tickerTexts[0].has_value());
  EXPECT_EQ(*f.view->tickerTexts[0], "  " + TickerScoreText(f.p, other) + "    ");

  // At this zoom mode the view isn't called at all, not even to centre the label, so the number of
  // entries stays at 1.
  f.g.ZoomMode = 9;
  ShowTickerScore(f.p);
  EXPECT_EQ(f.view->tickerTexts.size(), 1u);
}

TEST(TickerScoreText, InningOrFinal) {
  GameFixture f;
  TickerRecord r = SampleTicker();
  r.Final = 0;
  // rfind with position 0 tests for a prefix. Runs are padded to a common width, so 3 needs a
  // space on either side and 11 closes the text.
  std::string live = TickerScoreText(f.p, r);
  EXPECT_EQ(live.rfind("(6)   ", 0), 0u) << live;
  EXPECT_NE(live.find(" 3 "), std::string::npos) << live;
  EXPECT_EQ(live.substr(live.size() - 3), " 11") << live;
  r.Final = 1;
  EXPECT_EQ(TickerScoreText(f.p, r).rfind("Final ", 0), 0u);
}

}  // namespace
}  // namespace bb
