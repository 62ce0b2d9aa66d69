/*
 * Checks how the league's played games and news are read from files of fixed-length records into
 * the calendar tables. A load counts the records, mends the file where needed, upgrades older
 * records, and sorts playoff games from the others once a playoff series is set up. Tables are
 * kept between loads while the files stay the same, so several tests plant a text in memory and
 * see whether it survives. The playoff state is read along with the games and decides whether the
 * league is in its playoffs.
 */
#include "store/league/game_results.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "records/playoff_record.h"
#include "program/directory_state.h"
#include "records/game/game_result_record.h"
#include "store/league/playoffs.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Slot 0 of the team and run arrays is unused; 1 is the visitor and 2 the home team. The extension
// is initialized so that a load does not take the record for an older one.
GameResultRecord Played(int month, int day, int visitor, int home, int runsV, int runsH, char kind) {
  GameResultRecord r;
  r.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  r.ScheduledMonth = static_cast<std::uint8_t>(month);
  r.ScheduledDay = static_cast<std::uint8_t>(day);
  r.ScheduledSeasonYear = 1990;
  r.FinalRuns = {0, static_cast<std::uint8_t>(runsV), static_cast<std::uint8_t>(runsH)};
  r.ResultGameKind = kind;
  r.GameHeadline = "Headline";
  InitResultExtension(r);
  return r;
}

// Teams 3 and 5 get different season years so that a test can tell which one a record without a
// year receives.
struct ScoresFixture {
  test::TestProgram t;
  Program& p = t.p();
  std::filesystem::path file = p.LeagueFile("ZTSCORES");

  ScoresFixture() {
    p.directory->TeamTable[3].TeamInUse = 1;
    p.directory->TeamTable[3].TeamSeasonYear = 1977;
    p.directory->TeamTable[5].TeamInUse = 1;
    p.directory->TeamTable[5].TeamSeasonYear = 1999;
  }
  // A nonzero length cuts the encoded records short or pads them with zero bytes; 0 leaves them as
  // they are and does not mean an empty file.
  void Write(const std::vector<GameResultRecord>& records, std::size_t length = 0) {
    Bytes bytes;
    for (const auto& r : records) {
      Bytes b = EncodeGameResult(r);
      bytes.insert(bytes.end(), b.begin(), b.end());
    }
    if (length) bytes.resize(length, 0);
    WriteWholeFile(file, bytes);
  }
  GameResultRecord& Result(int k) { return p.calendar->GameResultTable[static_cast<std::size_t>(k)]; }
  // Sets the file's time back a day, so that a later write shows up as a changed time even on a
  // coarse clock.
  void Age() { std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24)); }
};

TEST(GameScores, ATrailingPartOfTenBytesCountsAsARecord) {
  struct Case { std::size_t length; int count; std::uint64_t after; };
  // Records are 1000 bytes long. A tail of 5 bytes is not counted and stays in the file, while one
  // of 10 or 500 bytes makes a third record and the file is filled up to 3000. The tail here
  // starts a real record; a tail of zeros is treated differently.
  for (auto c : {Case{2500, 3, 3000}, Case{2005, 2, 2005}, Case{2010, 3, 3000}, Case{0, 0, 0}}) {
    ScoresFixture f;
    auto r = Played(5, 1, 1, 2, 3, 4, 'L');
    if (c.length == 0) {
      f.Write({});
    } else {
      f.Write({r, r, r}, c.length);
    }
    LoadGameScores(f.p);
    EXPECT_EQ(f.p.calendar->GameResultCount, c.count) << c.length;
    EXPECT_EQ(FileLength(f.file), c.after) << c.length;
  }
}

TEST(GameScores, OldRecordsAreUpgradedOnceAndYearZeroTakesTheLeaguesYear) {
  ScoresFixture f;
  auto old = Played(6, 2, 3, 5, 1, 0, 'L');
  old.ScheduledSeasonYear = 0;
  Bytes b = EncodeGameResult(old);
  // The filler covers the extension area, including the marker at byte 200, so the load has to
  // replace it with blank star lines and zero scores.
  for (std::size_t i = 200; i < 744; ++i) b[i] = 0x41;  // an older record: no extension
  WriteWholeFile(f.file, b);
  LoadGameScores(f.p);
  const auto& r = f.Result(1);
  // The year comes out as team 3's 1977, not team 5's 1999, and is written to the file as well.
  EXPECT_EQ(r.ScheduledSeasonYear, 1977);
  EXPECT_EQ(r.ResultExtensionMarker, 99);
  EXPECT_EQ(r.ScheduleIndexOfGame, 0);
  EXPECT_EQ(r.StarLines[3], std::string(60, ' '));
  EXPECT_EQ(r.StarScores[5], 0);
  EXPECT_EQ(TrimRight(r.GameHeadline), "Headline");
  Bytes disk = ReadWholeFile(f.file);
  EXPECT_EQ(GetI16(disk, 7), 1977);
  EXPECT_EQ(disk[200], 99);
  f.Age();
  auto before = std::filesystem::last_write_time(f.file);
  LoadGameScores(f.p);
  EXPECT_EQ(std::filesystem::last_write_time(f.file), before);
}

struct KindFixture : ScoresFixture {
  // Games start at slot 1, so an empty table first gets an unused slot 0 and the count is one less
  // than the size.
  void ScheduleGame(int month, int day, int visitor, int home, int runsV, int runsH) {
    auto& c = *p.calendar;
    if (c.ScheduleTable.empty()) c.ScheduleTable.resize(1);
    ScheduleGameRecord g;
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.FinalRuns = {0, static_cast<std::uint8_t>(runsV), static_cast<std::uint8_t>(runsH)};
    g.ScheduledGameStatus = 'P';
    c.ScheduleTable.push_back(g);
    c.ScheduledGameCount = static_cast<std::int32_t>(c.ScheduleTable.size()) - 1;
  }
  void StartPlayoffs() {
    // One series between teams 3 and 5, with no win yet, is enough for the load to sort the games
    // by kind.
    PlayoffStateRecord r = BlankPlayoffState();
    r.SeriesHomeTeam[1] = 3;
    r.SeriesOtherTeam[1] = 5;
    Bytes file = EncodePlayoffState(r);
    WriteWholeFile(p.LeagueFile("ZTPLAYOFFS"), file);
  }
};

TEST(GameScores, PlayoffGamesAreSortedOutOnlyWhileThePlayoffsRun) {
  KindFixture f;
  f.ScheduleGame(10, 1, 3, 5, 2, 1);
  f.ScheduleGame(10, 2, 5, 3, 4, 4);
  f.Write({Played(10, 1, 3, 5, 2, 1, 'P'),    // scheduled, same score
           Played(10, 3, 3, 5, 6, 0, 'L'),    // not scheduled, after the first playoff day
           Played(10, 2, 5, 3, 9, 4, 'L'),    // scheduled, but with another score
           Played(9, 30, 3, 5, 1, 2, 'L')});  // before the playoffs
  LoadGameScores(f.p);
  EXPECT_EQ(f.Result(1).ResultGameKind, 'P');  // no series set up: nothing changes
  EXPECT_EQ(f.Result(2).ResultGameKind, 'L');

  f.StartPlayoffs();
  // The played-games file has not changed since the last load; the new playoff file alone makes
  // the kinds be worked out again. Game 1 loses its 'P' because date, teams and score agree with
  // the schedule.
  LoadGameScores(f.p);
  EXPECT_EQ(f.Result(1).ResultGameKind, 'L');
  EXPECT_EQ(f.Result(2).ResultGameKind, 'P');
  EXPECT_EQ(f.Result(3).ResultGameKind, 'P');
  EXPECT_EQ(f.Result(4).ResultGameKind, 'L');
  Bytes disk = ReadWholeFile(f.file);
  // The kind is byte 177 of a record, so 1177 belongs to the second game: the corrected kinds
  // reach the file too.
  EXPECT_EQ(disk[177], 'L');
  EXPECT_EQ(disk[1177], 'P');
}

TEST(GameScores, TheTableIsKeptInMemoryUntilTheFileChanges) {
  ScoresFixture f;
  f.Write({Played(5, 1, 3, 5, 1, 0, 'L')});
  LoadGameScores(f.p);
  // This text is never written to the file, so it disappears as soon as the table is read again.
  f.Result(1).GameHeadline = "kept in memory";
  LoadGameScores(f.p);
  EXPECT_EQ(f.Result(1).GameHeadline, "kept in memory");

  auto added = Played(5, 2, 5, 3, 7, 2, 'L');
  EXPECT_EQ(AppendGameResult(f.p, added), 2);
  EXPECT_EQ(f.p.calendar->GameResultCount, 2);
  EXPECT_EQ(FileLength(f.file), 2000u);
  // Appending changes the file, yet the load must recognize the program's own write and keep the
  // table.
  LoadGameScores(f.p);
  EXPECT_EQ(f.Result(1).GameHeadline, "kept in memory");  // still not read again
  EXPECT_EQ(f.Result(2).FinalRuns[1], 7);

  f.Write({Played(5, 1, 3, 5, 1, 0, 'L'), added, Played(5, 3, 3, 5, 0, 1, 'L')});  // another writer
  LoadGameScores(f.p);
  EXPECT_EQ(f.p.calendar->GameResultCount, 3);
  EXPECT_EQ(TrimRight(f.Result(1).GameHeadline), "Headline");
}

// A tail of zero bytes (a file cut off by a crash or a full disk and extended again)
// holds no games: they are not counted, the file loses them, and the next game
// follows the last one played; a file of nothing but zeros holds none at all.
TEST(GameScores, AZeroFilledTailIsNoGames) {
  // The first case has 300 whole records of zeros after two games, the second a tail of 10 zero
  // bytes, which would count as a record if it held data. The third is 500 records of zeros and no
  // game.
  struct Case {
    int games;
    std::size_t length;
  } cases[] = {{2, 2000 + 300 * 1000}, {2, 2000 + 10}, {0, 500 * 1000}};
  for (const Case& c : cases) {
    ScoresFixture f;
    std::vector<GameResultRecord> games(static_cast<std::size_t>(c.games), Played(5, 1, 3, 5, 1, 0, 'L'));
    f.Write(games, c.length);
    LoadGameScores(f.p);
    EXPECT_EQ(f.p.calendar->GameResultCount, c.games) << c.length;
    EXPECT_EQ(FileLength(f.file), static_cast<std::uint64_t>(c.games) * 1000) << c.length;
    // The returned number is the new game's place in the table. Had the zeros been counted, the
    // game would land far behind the others.
    EXPECT_EQ(AppendGameResult(f.p, Played(5, 2, 5, 3, 7, 2, 'L')), c.games + 1) << c.length;
    LoadGameScores(f.p);
    EXPECT_EQ(f.p.calendar->GameResultCount, c.games + 1) << c.length;
  }
}

// Before the first game is played the league has no played-games file: the empty
// table is read once and kept (the playoff state read with it is not read again)
// until the file appears.
TEST(GameScores, AMissingFileIsReadOnceUntilItAppears) {
  ScoresFixture f;
  ASSERT_FALSE(FileExists(f.file));
  LoadGameScores(f.p);
  EXPECT_EQ(f.p.calendar->GameResultCount, 0);
  // The playoff table is filled by the same load, so a text planted there shows whether anything
  // was read, even with no games.
  f.p.calendar->PlayoffTable[1].GameResultTexts[5] = "kept in memory";
  LoadGameScores(f.p);
  LoadGameScores(f.p);
  EXPECT_EQ(f.p.calendar->PlayoffTable[1].GameResultTexts[5], "kept in memory");

  f.Write({Played(5, 1, 3, 5, 1, 0, 'L')});
  LoadGameScores(f.p);
  EXPECT_EQ(f.p.calendar->GameResultCount, 1);
  EXPECT_EQ(f.Result(1).FinalRuns[1], 1);
  EXPECT_NE(f.p.calendar->PlayoffTable[1].GameResultTexts[5], "kept in memory");

  // A file removed by another hand leaves the table empty again.
  f.p.calendar->PlayoffTable[1].GameResultTexts[5] = "kept in memory";
  // The removal counts as a change too: the kept game must not outlive its file.
  std::filesystem::remove(f.file);
  LoadGameScores(f.p);
  EXPECT_EQ(f.p.calendar->GameResultCount, 0);
}

// The league is in its playoffs once any series of the five brackets has a win,
// whether the played games are read again or kept.
TEST(GameScores, ASeriesWithAWinPutsTheLeagueInItsPlayoffs) {
  struct Case {
    int bracket, series;
    bool home;
  } cases[] = {{1, 1, true}, {5, 15, false}, {3, 9, true}};
  for (const Case& c : cases) {
    ScoresFixture f;
    f.Write({Played(5, 1, 3, 5, 1, 0, 'L')});
    LoadGameScores(f.p);
    EXPECT_EQ(f.p.calendar->InPlayoffs, 0);
    // The reference is used across several loads, so the test relies on the playoff table being
    // refilled in place. A win counts once it has been saved and loaded.
    PlayoffStateRecord& r = f.p.calendar->PlayoffTable[static_cast<std::size_t>(c.bracket)];
    (c.home ? r.SeriesHomeWins : r.SeriesOtherWins)[static_cast<std::size_t>(c.series)] = 1;
    SavePlayoffs(f.p);
    LoadGameScores(f.p);
    EXPECT_EQ(f.p.calendar->InPlayoffs, 1) << c.bracket << " " << c.series;
    LoadGameScores(f.p);  // nothing changed: kept
    EXPECT_EQ(f.p.calendar->InPlayoffs, 1);
    (c.home ? r.SeriesHomeWins : r.SeriesOtherWins)[static_cast<std::size_t>(c.series)] = 0;
    // With the win taken back the flag returns to 0: it is worked out from the series and does not
    // stick.
    SavePlayoffs(f.p);
    LoadGameScores(f.p);
    EXPECT_EQ(f.p.calendar->InPlayoffs, 0);
  }
}

TEST(News, RecordsAreCountedWithTheirOwnRounding) {
  struct Case { std::size_t length; int count; };
  // News records are 100 bytes long, and again a tail of 10 bytes counts while one of 5 does not:
  // 210 gives 3 and 205 gives 2.
  for (auto c : {Case{250, 3}, Case{205, 2}, Case{210, 3}, Case{0, 0}}) {
    test::TestProgram t;
    Program& p = t.p();
    Bytes file(c.length, 'n');
    WriteWholeFile(p.LeagueFile("ZTnews"), file);
    LoadNews(p);
    ASSERT_EQ(p.calendar->NewsCount, c.count) << c.length;
    if (c.count == 3) {
      // Record 3 starts at file byte 200, so the file's last byte is at length - 1 - 200 within
      // it: 49 for a length of 250 and 9 for 210.
      EXPECT_EQ(p.calendar->NewsTable[3][c.length - 201], 'n');
      EXPECT_EQ(p.calendar->NewsTable[3][99], 0);  // past the end of the file: cleared
    }
  }
}

}  // namespace
}  // namespace bb
