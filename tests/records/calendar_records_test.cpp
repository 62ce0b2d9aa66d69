/*
 * Pins the byte layouts of scheduled games, schedule conversion entries, played games and the
 * playoff state, and the numbering of playoff series. Each layout is held from three sides: its
 * list of field spans must leave a known set of bytes unmapped, noise must survive decoding and
 * encoding, and a record filled by hand must show its values at literal byte offsets. Those
 * offsets are plain numbers, so a change of layout has to be repeated here. The last test needs no
 * record and checks series arithmetic against a table.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/bytes/bytes.h"
#include "records/game/game_result_record.h"
#include "records/playoff_record.h"
#include "records/schedule_record.h"
#include "store/layout_check.h"

namespace bb {
namespace {

// The standard fixes the sequence of mt19937 for a given seed, so a failing run repeats with the
// same bytes. The cast keeps the low 8 bits of each draw.
Bytes Noise(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  Bytes b(n);
  for (auto& x : b) x = static_cast<std::uint8_t>(gen());
  return b;
}

TEST(CalendarRecords, LayoutsLeaveExactlyTheReservedBytesFree) {
  EXPECT_EQ(test::UnmappedOffsets(ScheduleGameFieldSpans(), kScheduleRecordLength),
            test::Offsets({{103, 106}, {109, 118}, {177, 177}}));
  EXPECT_EQ(test::UnmappedOffsets(ScheduleConvertFieldSpans(), kScheduleConvertRecordLength),
            test::Offsets({{13, 19}}));
  // Both ends of a range count, so {9, 9} is one byte. A played game leaves free some bytes that a
  // scheduled game maps, such as 9, 107 and 108, and itself maps 103, 104, 109 to 118 and 177,
  // which are free in the schedule.
  EXPECT_EQ(test::UnmappedOffsets(GameResultFieldSpans(), kGameResultRecordLength),
            test::Offsets({{2, 4}, {9, 9}, {105, 108}, {196, 198}, {753, 999}}));
  EXPECT_EQ(test::UnmappedOffsets(PlayoffStateFieldSpans(), kPlayoffRecordLength),
            test::Offsets({{81, 112}, {145, 145}, {11740, 11740}, {12228, 29999}}));
}

// Decoding any bytes and encoding them again gives the same bytes: every field
// goes back where it came from and reserved bytes are untouched.
TEST(CalendarRecords, DecodeThenEncodeGivesTheSameBytes) {
  Bytes s = Noise(kScheduleRecordLength, 1);
  EXPECT_EQ(EncodeScheduleGame(DecodeScheduleGame(s)), s);
  Bytes c = Noise(kScheduleConvertRecordLength, 2);
  EXPECT_EQ(EncodeScheduleConvert(DecodeScheduleConvert(c)), c);
  Bytes g = Noise(kGameResultRecordLength, 3);
  EXPECT_EQ(EncodeGameResult(DecodeGameResult(g)), g);
  Bytes p = Noise(kPlayoffRecordLength, 4);
  EXPECT_EQ(EncodePlayoffState(DecodePlayoffState(p)), p);
}

TEST(CalendarRecords, ScheduleFieldsSitAtTheirOffsets) {
  ScheduleGameRecord r;
  // Arrays by side are indexed 1 and 2, and element 0 is not stored: 12 goes to byte 0 and 201 to
  // byte 1.
  r.GameTeamNumbers = {0, 12, 201};
  r.SideManagerKinds = {' ', 'H', 'C'};
  r.ScheduledMonth = 9;
  r.ScheduledDay = 30;
  r.ScheduledSeasonYear = 1941;
  r.ScheduledGameStatus = 'P';
  r.BoxFormatCode = kCurrentBoxFormat;
  r.FinalRuns = {0, 3, 11};
  r.FinalErrors = {0, 0, 2};
  r.RecordAfterGame[2] = " 90-64 ";
  r.BoxScoreName = "BOX17";
  r.DayNightFlag = 'D';
  r.LoadedStatus = 'X';
  r.GameHeadline = "Headline";
  r.RainedOutFlag = 'N';
  // The field holds 16 characters, so encoding cuts this text after "Injury note that" and byte
  // 195 still belongs to GameNumberOfDay.
  r.GameInjuryNote = "Injury note that is too long";
  r.GameNumberOfDay = 2;
  r.GameParkNumber = kHomeTeamPark;
  r.ParkFieldMarker = 99;
  r.InningsPlayed = 12;
  Bytes b = EncodeScheduleGame(r);
  ASSERT_EQ(b.size(), 200u);
  EXPECT_EQ(b[0], 12);
  EXPECT_EQ(b[1], 201);
  EXPECT_EQ(b[2], 'H');
  EXPECT_EQ(b[3], 'C');
  EXPECT_EQ(b[5], 9);
  EXPECT_EQ(b[6], 30);
  EXPECT_EQ(GetI16(b, 7), 1941);
  EXPECT_EQ(b[9], 'P');
  EXPECT_EQ(GetI16(b, 10), 2004);
  EXPECT_EQ(b[72], 3);
  EXPECT_EQ(b[73], 11);
  EXPECT_EQ(b[77], 2);
  EXPECT_EQ(GetText(b, 85, 7), " 90-64 ");
  EXPECT_EQ(GetText(b, 92, 11), "BOX17      ");
  EXPECT_EQ(b[107], 'D');
  EXPECT_EQ(b[108], 'X');
  EXPECT_EQ(GetText(b, 109, 10), std::string(10, ' '));  // unused text stays blank
  EXPECT_EQ(GetText(b, 119, 8), "Headline");
  EXPECT_EQ(b[177], ' ');
  EXPECT_EQ(b[178], 'N');
  EXPECT_EQ(GetText(b, 179, 16), "Injury note that");
  EXPECT_EQ(b[195], 2);
  EXPECT_EQ(GetI16(b, 196), 9999);
  EXPECT_EQ(b[198], 99);
  EXPECT_EQ(b[199], 12);
  auto back = DecodeScheduleGame(b);
  // A byte above 127 has to come back unsigned; read as a signed byte, 201 would be -55.
  EXPECT_EQ(back.GameTeamNumbers[2], 201);
  EXPECT_EQ(TrimRight(back.BoxScoreName), "BOX17");
}

TEST(CalendarRecords, ConvertEntryFieldsSitAtTheirOffsets) {
  ScheduleConvertRecord r;
  r.SeasonYear = 1955;
  r.Month = 7;
  r.Day = 4;
  r.GameNumber = 2;
  r.VisitorCode = "BRO";
  r.HomeCode = "NY1";
  Bytes b = EncodeScheduleConvert(r);
  EXPECT_EQ(GetI16(b, 0), 1955);
  EXPECT_EQ(b[2], 7);
  EXPECT_EQ(b[3], 4);
  EXPECT_EQ(b[4], 2);
  // Each code has a four-byte place, 5 to 8 and 9 to 12, as the free bytes begin at 13. The checks
  // compare the three characters that were set.
  EXPECT_EQ(GetText(b, 5, 3), "BRO");
  EXPECT_EQ(GetText(b, 9, 3), "NY1");
}

TEST(CalendarRecords, PlayedGameKeepsTheScheduleLayoutAndItsExtension) {
  GameResultRecord r;
  r.GameTeamNumbers = {0, 5, 6};
  r.ScheduledMonth = 10;
  r.ScheduledDay = 2;
  r.FinalRuns = {0, 4, 5};
  r.HomeRunsBySide = {0, 1, 2};
  r.DatePlayed = "10-02-2024";
  r.ResultGameKind = 'P';
  r.RainedOutFlag = 'Y';
  r.GameNumberOfDay = 1;
  r.InningsPlayed = 9;
  // The extension's own fields are set after this call. The 99 at byte 200 and the 75 blanks from
  // byte 203 are expected although the test sets neither.
  InitResultExtension(r);
  r.ScheduleIndexOfGame = 1234;
  r.TeamNotes[2] = "Won 5 straight";
  r.StarLines[5] = "home star 3";
  r.StarScores[5] = 77;
  Bytes b = EncodeGameResult(r);
  ASSERT_EQ(b.size(), 1000u);
  EXPECT_EQ(b[0], 5);
  EXPECT_EQ(b[1], 6);
  EXPECT_EQ(b[5], 10);
  EXPECT_EQ(b[72], 4);
  EXPECT_EQ(b[73], 5);
  EXPECT_EQ(b[103], 1);
  EXPECT_EQ(b[104], 2);
  EXPECT_EQ(GetText(b, 109, 10), "10-02-2024");
  EXPECT_EQ(b[177], 'P');
  EXPECT_EQ(b[178], 'Y');
  EXPECT_EQ(b[195], 1);
  EXPECT_EQ(b[199], 9);
  EXPECT_EQ(b[200], 99);
  EXPECT_EQ(GetI16(b, 201), 1234);
  EXPECT_EQ(GetText(b, 203, 75), std::string(75, ' '));
  EXPECT_EQ(GetText(b, 328, 14), "Won 5 straight");
  EXPECT_EQ(GetText(b, 678, 11), "home star 3");
  EXPECT_EQ(b[743], 77);
  // A schedule decoder reads the shared fields of a played game.
  auto asScheduled = DecodeScheduleGame(Bytes(b.begin(), b.begin() + 200));
  EXPECT_EQ(asScheduled.FinalRuns[2], 5);
  EXPECT_EQ(asScheduled.RainedOutFlag, 'Y');
}

TEST(CalendarRecords, PlayoffArraysSitAtTheirOffsets) {
  PlayoffStateRecord r = BlankPlayoffState();
  r.SeedTeams[16] = 80;
  r.SeriesHomeTeam[15] = 240;
  r.SeriesOtherTeam[1] = -2;
  r.SeriesOtherWins[9] = 3;
  r.SeriesHomeWins[15] = 4;
  r.RoundWinsNeeded[4] = 4;
  r.SpareSettings = {10, 1};
  r.NextGameDay[15] = 31;
  // The entry number is series + 16 * game: series 15, game 9 gives 15 + 144 = 159, the last of
  // 160 entries, and series 1, game 1 gives 17. Games of one series therefore lie 16 entries
  // apart.
  r.GameBoxNames[PlayoffGameEntry(15, 9)] = "BOX900";
  r.GameResultTexts[PlayoffGameEntry(1, 1)] = "Boston 3 New York 2";
  r.LastGameDay[15] = 20;
  r.GamePlayedDay[159] = 9;
  r.FinalHomeSwapped = 1;
  r.PlayoffRecordsOption = 1;
  r.PlayoffCalendarMarker = 33;
  r.PlayoffGameMonth[PlayoffGameEntry(15, 9)] = 10;
  r.PlayoffGameDay[17] = 5;
  r.GameNightFlag[159] = 1;
  r.ReseedMarker = 99;
  r.ReseedBetweenRounds = 1;
  r.DaysOffMarker = 199;
  r.DaysOffBetweenRounds = 2;
  r.TravelDaysOff = 1;
  Bytes b = EncodePlayoffState(r);
  EXPECT_EQ(b[16], 80);
  // Element 0 has a place in the file here, so element 15 of a two-byte array lies 30 bytes in.
  // The 16 elements fill 17 to 48 and the next array starts at 49.
  EXPECT_EQ(GetI16(b, 17 + 30), 240);
  EXPECT_EQ(GetI16(b, 49 + 2), -2);
  EXPECT_EQ(b[113 + 9], 3);
  EXPECT_EQ(b[129 + 15], 4);
  EXPECT_EQ(b[146 + 4], 4);
  EXPECT_EQ(b[153], 10);
  EXPECT_EQ(b[154], 1);
  EXPECT_EQ(b[171 + 15], 31);
  EXPECT_EQ(GetText(b, 187 + 20 * 159, 6), "BOX900");
  EXPECT_EQ(GetText(b, 3387 + 50 * 17, 6), "Boston");
  EXPECT_EQ(b[11403 + 15], 20);
  EXPECT_EQ(b[11579 + 159], 9);
  EXPECT_EQ(b[11739], 1);
  EXPECT_EQ(b[11741], 1);
  EXPECT_EQ(b[11742], 33);
  EXPECT_EQ(b[11743 + 159], 10);
  EXPECT_EQ(b[11903 + 17], 5);
  EXPECT_EQ(b[12063 + 159], 1);
  EXPECT_EQ(b[12223], 99);
  EXPECT_EQ(b[12224], 1);
  EXPECT_EQ(b[12225], 199);
  EXPECT_EQ(b[12226], 2);
  EXPECT_EQ(b[12227], 1);
  // No field maps the bytes from 12228 on, so their content comes from BlankPlayoffState: 10000
  // blanks up to 22227, then zero.
  EXPECT_EQ(GetText(b, 12228, 10000), std::string(10000, ' '));
  EXPECT_EQ(b[22228], 0);
}

TEST(CalendarRecords, SeriesRoundsAndTargets) {
  struct Case { int series, round, target; };
  // Winners of two neighbouring series meet in series 8 + (series + 1) / 2, rounded down: 3 gives
  // 10 and 14 gives 15. Series 15 is the final and has no target, shown as 0.
  for (auto c : {Case{1, 1, 9}, Case{2, 1, 9}, Case{3, 1, 10}, Case{8, 1, 12}, Case{9, 2, 13},
                 Case{10, 2, 13}, Case{11, 2, 14}, Case{12, 2, 14}, Case{13, 3, 15}, Case{14, 3, 15},
                 Case{15, 4, 0}}) {
    EXPECT_EQ(PlayoffRoundOfSeries(c.series), c.round) << c.series;
    EXPECT_EQ(PlayoffTargetSeries(c.series), c.target) << c.series;
  }
}

}  // namespace
}  // namespace bb
