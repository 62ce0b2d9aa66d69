#include <filesystem>

#include <gtest/gtest.h>

#include "game/game_film.h"
#include "game/posting/playoff_series.h"
#include "game/posting/posting_unit.h"
#include "game/posting_steps.h"
#include "game/saved_game_names.h"
#include "platform/files/file_bytes_cache.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "store/journal/journal.h"
#include "records/playoff_record.h"
#include "records/game/posting_records.h"

namespace bb {
namespace {

using test::PostingUnit;

// The snapshots follow the file's length: an empty file gives records 1 and 2, a
// file of 72 bytes (the last record 32 bytes) and one of 80 bytes give 3 and 4.
TEST_F(PostingUnit, SnapshotsFollowTheFileLength) {
  TeamRecord& home = p.directory->TeamTable[2];
  home.ReplayWins = 40;
  home.ReplayLosses = 30;
  home.WinStreak = -2;
  home.TeamRunTotals[1].RunsScored = 321;
  home.TeamPitchingTotals[1].RunsAllowed = 300;
  home.HomeWins = 22;
  home.LastTenResults = {2, 1, 2, 2, 1, 0, 0, 0, 0, 0};
  const auto file = p.LeagueFile(kStandingsSnapshotFileName);
  for (std::size_t start : {0u, 72u, 80u}) {
    if (start == 0) std::filesystem::remove(file);
    else WriteWholeFile(file, Bytes(start, 0));
    Journal j(t.league());
    PostStandingsSnapshots(p, j);
    j.Commit();
    const std::uint64_t first = start == 0 ? 0 : 2;  // records 1-2 or 3-4
    EXPECT_EQ(FileLength(file), (first + 1) * kSnapshotSlotLength + kSnapshotLength) << start;
    Bytes rec(kSnapshotLength);
    ReadRecord(file, static_cast<std::int64_t>(first + 2), kSnapshotSlotLength, rec, ShortRecord::Clear);
    const StandingsSnapshotRecord s = DecodeStandingsSnapshot(rec);
    EXPECT_EQ(s.SnapshotTeamNumber, 2);
    EXPECT_EQ(s.SnapshotMonth, 6);
    EXPECT_EQ(s.SnapshotDay, 5);
    EXPECT_EQ(s.SnapshotWins, 40);
    EXPECT_EQ(s.SnapshotStreak, -2);
    EXPECT_EQ(s.SnapshotRunsScored, 321);
    EXPECT_EQ(s.SnapshotRunsAllowed, 300);
    EXPECT_EQ(s.SnapshotHomeWins, 22);
    EXPECT_EQ(s.SnapshotLastTen[3], 2);
  }
}

TEST(PlayoffCalendar, NextDayAndTravelDays) {
  struct Case {
    int month, day, nextMonth, nextDay;
  };
  for (const Case& c : {Case{4, 30, 5, 1}, Case{2, 28, 3, 1}, Case{10, 30, 10, 31}, Case{10, 31, 11, 1},
                        Case{11, 30, 12, 1}, Case{12, 30, 12, 31}, Case{12, 31, 1, 1}, Case{6, 10, 6, 11},
                        Case{9, 30, 10, 1}}) {
    int m = c.month, d = c.day;
    NextPlayoffDay(m, d);
    EXPECT_EQ(m, c.nextMonth);
    EXPECT_EQ(d, c.nextDay);
  }
  struct Travel {
    int wins, format, game;
    bool travel;
  };
  for (const Travel& c : {Travel{1, 0, 1, false}, Travel{2, 0, 1, true}, Travel{2, 1, 2, true}, Travel{3, 0, 2, true},
                          Travel{3, 0, 3, false}, Travel{3, 1, 4, true}, Travel{3, 2, 3, true}, Travel{4, 0, 2, true},
                          Travel{4, 0, 4, false}, Travel{4, 0, 5, true}, Travel{4, 1, 6, true}, Travel{5, 0, 8, true},
                          Travel{5, 1, 7, true}, Travel{5, 1, 4, false}})
    EXPECT_EQ(TravelDayAfter(c.wins, c.format, c.game), c.travel) << c.wins << " " << c.format << " " << c.game;
}

struct SeriesFixture : PostingUnit {
  PlayoffStateRecord r = BlankPlayoffState();
  void Series(int s, int home, int other, int homeWins, int otherWins, int winsNeeded) {
    r.SeriesHomeTeam[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(home);
    r.SeriesOtherTeam[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(other);
    r.SeriesHomeWins[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(homeWins);
    r.SeriesOtherWins[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(otherWins);
    r.RoundWinsNeeded[static_cast<std::size_t>(PlayoffRoundOfSeries(s))] = static_cast<std::uint8_t>(winsNeeded);
  }
};

// Game 2 of a best-of-7 under format 0 on June 10: the next game is June 12.
TEST_F(SeriesFixture, ATravelDayFollowsGameTwoOfASevenGameSeries) {
  p.game->ScheduleMonth = 6;
  p.game->ScheduleDay = 10;
  p.game->NextScoresRecord = 44;
  Series(13, 2, 1, 1, 0, 4);
  Score(3, 5);
  AdvancePlayoffSeries(p, r, 13);
  EXPECT_EQ(r.SeriesHomeWins[13], 2);
  EXPECT_EQ(r.NextGameMonth[13], 6);
  EXPECT_EQ(r.NextGameDay[13], 12);
  EXPECT_EQ(r.LastGameDay[13], 10);
  const std::size_t e = static_cast<std::size_t>(PlayoffGameEntry(13, 2));
  EXPECT_EQ(TrimRight(r.GameResultTexts[e]), "Boston 3 New York 5");
  EXPECT_EQ(TrimRight(r.GameBoxNames[e]), "BOX44");
  EXPECT_EQ(r.GamePlayedDay[e], 10);
  EXPECT_EQ(r.SeriesHomeTeam[15], 0);
}

// A best-of-5 swept 3-0 sends its winner on at once (the visitors won, by team
// number, whichever place they hold); no travel day after the deciding game.
TEST_F(SeriesFixture, ADecidedSeriesSendsItsWinnerOn) {
  p.game->ScheduleMonth = 10;
  p.game->ScheduleDay = 8;
  Series(3, 2, 1, 0, 2, 3);
  Series(4, 7, 8, 3, 1, 3);
  r.SeriesHomeTeam[10] = 7;
  r.NextGameMonth[10] = 10;
  r.NextGameDay[10] = 20;
  Score(6, 2);
  AdvancePlayoffSeries(p, r, 3);
  EXPECT_EQ(r.SeriesOtherWins[3], 3);
  EXPECT_EQ(r.NextGameDay[3], 9);
  EXPECT_EQ(r.SeriesOtherTeam[10], 1);
  EXPECT_EQ(r.NextGameMonth[10], 0);
  EXPECT_EQ(r.NextGameDay[10], 0);
}

// The final decides the champion; nothing further is filled. A winner who is
// neither team of the series adds no win.
TEST_F(SeriesFixture, TheFinalFillsNothingFurther) {
  Series(15, 1, 2, 3, 3, 4);
  Score(6, 2);
  const PlayoffStateRecord before = r;
  AdvancePlayoffSeries(p, r, 15);
  EXPECT_EQ(r.SeriesHomeWins[15], 4);
  for (int s = 1; s <= 14; ++s) EXPECT_EQ(r.SeriesHomeTeam[static_cast<std::size_t>(s)], before.SeriesHomeTeam[static_cast<std::size_t>(s)]);
  Series(14, 7, 8, 0, 0, 4);
  AdvancePlayoffSeries(p, r, 14);
  EXPECT_EQ(r.SeriesHomeWins[14] + r.SeriesOtherWins[14], 0);
}

// The film's pages 1..FilmPageNumber as their records encode alone (a page past the
// kept ones blank), one after another.
Bytes PagesEncodedAlone(const GameState& g) {
  Bytes out;
  for (int n = 1; n <= g.FilmPageNumber; ++n) {
    FilmPageRecord r;
    if (static_cast<std::size_t>(n) <= g.driver.FilmPages.size()) {
      const FilmPageText& page = g.driver.FilmPages[static_cast<std::size_t>(n - 1)];
      r.FilmPageTitle = page.Title;
      for (std::size_t i = 0; i < page.Lines.size(); ++i) r.FilmPageLines[i] = page.Lines[i];
    }
    r.FilmPageCount = static_cast<std::int16_t>(g.FilmPageNumber);
    Bytes b = EncodeFilmPage(r);
    b.resize(kFilmPageRecordLength, 0);
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

struct FilmFixture : PostingUnit {
  void Pages(int n) {
    GameState& g = *p.game;
    g.driver.FilmPages.assign(static_cast<std::size_t>(n), {});
    for (int i = 0; i < n; ++i) {
      g.driver.FilmPages[static_cast<std::size_t>(i)].Title = "page " + std::to_string(i + 1);
      g.driver.FilmPages[static_cast<std::size_t>(i)].Lines[0] = "play " + std::to_string(i + 1);
    }
    g.FilmPageNumber = n;
  }
  void Post() {
    Journal j(t.league());
    QueueGameFilm(p, j);
    j.Commit();
  }
};

// Films by pairing: a computer game needs "Save Computer Games"; the name carries
// the date and both cities.
TEST_F(FilmFixture, FilmsFollowThePairingOptions) {
  GameState& g = *p.game;
  g.SideManagerKind = {"", "C", "C"};
  p.rules->LeagueRules.SaveHumanGameFilms = 1;
  Pages(3);
  Post();
  const std::string name = GameFilmFileName(p);
  EXPECT_EQ(name, "0605 Jun 5 Boston at New York.flm");
  EXPECT_FALSE(FileExists(p.LeagueFile(name)));
  p.rules->LeagueRules.SaveComputerGameFilms = 1;
  Post();
  ASSERT_EQ(FileLength(p.LeagueFile(name)), 3 * kFilmPageRecordLength);
  Bytes page;
  ReadRecord(p.LeagueFile(name), 2, kFilmPageRecordLength, page);
  const FilmPageRecord r = DecodeFilmPage(page);
  EXPECT_EQ(TrimRight(r.FilmPageTitle), "page 2");
  EXPECT_EQ(TrimRight(r.FilmPageLines[0]), "play 2");
  EXPECT_EQ(r.FilmPageCount, 3);
}

// A human side's last play is added when the film lacks it; the film never passes
// 300 pages and the last page then holds the last play.
TEST_F(FilmFixture, TheFinalPlayIsAddedWithinThePageCap) {
  GameState& g = *p.game;
  g.SideManagerKind = {"", "H", "C"};
  p.rules->LeagueRules.SaveHumanGameFilms = 1;
  Pages(kMaxFilmPages);
  g.PlayLines[1] = "  the last out  ";
  g.PlayLineCount = 1;
  Post();
  const auto file = p.LeagueFile(GameFilmFileName(p));
  EXPECT_EQ(FileLength(file), kMaxFilmPages * kFilmPageRecordLength);
  Bytes page;
  ReadRecord(file, kMaxFilmPages, kFilmPageRecordLength, page);
  const FilmPageRecord r = DecodeFilmPage(page);
  EXPECT_EQ(TrimRight(r.FilmPageLines[0]), "the last out");
  EXPECT_EQ(TrimRight(r.FilmPageLines[1]), "-");
  EXPECT_EQ(r.FilmPageCount, kMaxFilmPages);
  // Posting again adds nothing: the last page already shows the last play.
  Post();
  EXPECT_EQ(g.FilmPageNumber, kMaxFilmPages);
}

// Each page record holds its own page only: texts past 55 characters are cut, a
// page with fewer lines than the one before it shows blanks after its own, and a
// page number past the kept pages is written blank.
TEST_F(FilmFixture, EachPageHoldsOnlyItsOwnTextsCutTo55) {
  GameState& g = *p.game;
  g.SideManagerKind = {"", "C", "C"};
  p.rules->LeagueRules.SaveComputerGameFilms = 1;
  Pages(2);
  const std::string longLine(70, 'x');
  FilmPageText& first = g.driver.FilmPages[0];
  first.Title = std::string(60, 't');
  for (std::string& line : first.Lines) line = longLine;
  g.FilmPageNumber = 3;  // one page more than were kept
  Post();
  const auto file = p.LeagueFile(GameFilmFileName(p));
  ASSERT_EQ(FileLength(file), 3 * kFilmPageRecordLength);
  struct Expect {
    int page;
    std::string title, line0, line1, line33;
  };
  const Expect cases[] = {{1, std::string(55, 't'), std::string(55, 'x'), std::string(55, 'x'), std::string(55, 'x')},
                          {2, "page 2", "play 2", "", ""},
                          {3, "", "", "", ""}};
  for (const Expect& e : cases) {
    SCOPED_TRACE(e.page);
    Bytes page;
    ReadRecord(file, e.page, kFilmPageRecordLength, page);
    const FilmPageRecord r = DecodeFilmPage(page);
    EXPECT_EQ(TrimRight(r.FilmPageTitle), e.title);
    EXPECT_EQ(TrimRight(r.FilmPageLines[0]), e.line0);
    EXPECT_EQ(TrimRight(r.FilmPageLines[1]), e.line1);
    EXPECT_EQ(TrimRight(r.FilmPageLines[33]), e.line33);
    EXPECT_EQ(r.FilmPageCount, 3);
  }
}

// A new film's bytes are its page records as each encodes alone, byte for byte:
// the reserved tail of each page included, texts of every length, a page past the
// kept ones blank.
TEST_F(FilmFixture, ANewFilmIsItsPageRecordsEncodedAlone) {
  GameState& g = *p.game;
  g.SideManagerKind = {"", "C", "C"};
  p.rules->LeagueRules.SaveComputerGameFilms = 1;
  Pages(3);
  for (std::size_t i = 0; i < g.driver.FilmPages[1].Lines.size(); ++i)
    g.driver.FilmPages[1].Lines[i] = std::string(i * 3, static_cast<char>('a' + i % 26));
  g.driver.FilmPages[2].Title = std::string(55, 'T');
  g.FilmPageNumber = 4;
  Post();
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(GameFilmFileName(p))), PagesEncodedAlone(g));
}

// New films queued one after another, a longer one with texts past their columns
// before shorter ones with short texts, are each their page records encoded alone.
TEST_F(FilmFixture, NewFilmsOneAfterAnotherAreEachTheirPageRecordsEncodedAlone) {
  GameState& g = *p.game;
  g.SideManagerKind = {"", "C", "C"};
  p.rules->LeagueRules.SaveComputerGameFilms = 1;
  struct Film {
    int pages, shown;  // pages kept, pages the film shows
    std::size_t lineLength;
  };
  const Film films[] = {{6, 6, 70}, {2, 3, 4}, {4, 4, 0}, {1, 1, 55}};
  int day = 5;
  for (const Film& f : films) {
    SCOPED_TRACE(day);
    g.ScheduleDay = day++;
    Pages(f.pages);
    for (FilmPageText& page : g.driver.FilmPages)
      for (std::size_t i = 0; i < page.Lines.size(); ++i) page.Lines[i] = std::string(f.lineLength, static_cast<char>('a' + i % 26));
    g.FilmPageNumber = f.shown;
    Post();
    EXPECT_EQ(ReadWholeFile(p.LeagueFile(GameFilmFileName(p))), PagesEncodedAlone(g));
  }
}

// Within a game's scope of checked stamps, a film whose name the folder holds in
// another case has its pages written over in that file, and a name the folder does
// not hold makes a new film under the name as written.
TEST_F(FilmFixture, AFilmInAnotherCaseIsWrittenOverAndANewNameIsKeptAsWritten) {
  GameState& g = *p.game;
  g.SideManagerKind = {"", "C", "C"};
  p.rules->LeagueRules.SaveComputerGameFilms = 1;
  const std::string name = GameFilmFileName(p);
  ASSERT_EQ(name, "0605 Jun 5 Boston at New York.flm");
  for (const bool otherCase : {false, true}) {
    SCOPED_TRACE(otherCase ? "held in another case" : "new");
    const std::filesystem::path lower = t.league() / "0605 jun 5 boston at new york.flm";
    const std::filesystem::path exact = t.league() / name;
    std::filesystem::remove(lower);
    std::filesystem::remove(exact);
    if (otherCase) WriteWholeFile(lower, Bytes(5 * kFilmPageRecordLength, 'z'));
    Pages(3);
    {
      StampCheckScope scope;
      // The folder is listed within the scope before the film is queued.
      EXPECT_FALSE(FileExists(p.LeagueFile("nothing here")));
      Post();
    }
    const std::filesystem::path kept = otherCase ? lower : exact;
    EXPECT_FALSE(FileExists(otherCase ? exact : lower));
    ASSERT_EQ(FileLength(kept), (otherCase ? 5 : 3) * kFilmPageRecordLength);
    Bytes page;
    ReadRecord(kept, 3, kFilmPageRecordLength, page);
    EXPECT_EQ(TrimRight(DecodeFilmPage(page).FilmPageTitle), "page 3");
    if (otherCase) {
      ReadRecord(kept, 4, kFilmPageRecordLength, page);
      EXPECT_EQ(page, Bytes(kFilmPageRecordLength, 'z'));
    }
  }
}

}  // namespace
}  // namespace bb
