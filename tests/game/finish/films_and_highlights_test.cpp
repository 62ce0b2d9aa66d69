/*
 * These tests write film pages and highlights as fixed-length records into a test program's league
 * folder, then read them back through the functions the windows use. A film goes from WriteFilm
 * through ReadGameFilm into GameFilmPages, which is then laid out as rows for one page or as text
 * lines for the export. The highlight tests start from two stored records and follow them into
 * headers and into the package. The package lives in two text files, the shared report file and a
 * file of its own, so the order of opening, adding and viewing matters.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "game/finish/game_films.h"
#include "game/finish/highlight_package.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// A film of `pages` pages; page n's title is "Page n", its first line "Play n",
// its second a filler line, its third "  Runner n scores  ".
void WriteFilm(Program& p, const std::string& name, int pages) {
  Bytes all;
  for (int n = 1; n <= pages; ++n) {
    FilmPageRecord r;
    r.FilmPageTitle = "Page " + std::to_string(n);
    r.FilmPageLines[0] = "Play " + std::to_string(n);
    r.FilmPageLines[1] = "- filler";
    r.FilmPageLines[2] = "  Runner " + std::to_string(n) + " scores  ";
    // A line that begins with "-" is a filler. The remaining lines are all fillers, so a page has
    // only two lines of real text.
    for (std::size_t i = 3; i < r.FilmPageLines.size(); ++i) r.FilmPageLines[i] = "-";
    // Index 31 lies past the 30 lines a page shows, so this text would turn up in the rows or the
    // export if either read too far.
    r.FilmPageLines[31] = "line 32 is never shown";
    // Each page repeats the film's total, and the reader goes by the count on the first page.
    r.FilmPageCount = static_cast<std::int16_t>(pages);
    Bytes b = EncodeFilmPage(r);
    // Pages are found by record number, so each must fill its whole record; a shorter one would
    // shift the pages after it.
    b.resize(kFilmPageRecordLength, 0);
    all.insert(all.end(), b.begin(), b.end());
  }
  WriteWholeFile(p.LeagueFile(name), all);
}

TEST(GameFilms, TheListHoldsTheLeaguesFilmFilesOnly) {
  test::TestProgram t;
  Program& p = t.p();
  WriteFilm(p, "Reds at Cubs.flm", 1);
  WriteFilm(p, "ANGELS AT TWINS.FLM", 1);
  std::ofstream(p.LeagueFile("Reds at Cubs.txt")) << "x";
  // The extension matches in either letter case, and the text file beside the films is left out.
  EXPECT_EQ(ListGameFilms(p), (std::vector<std::string>{"ANGELS AT TWINS.FLM", "Reds at Cubs.flm"}));
}

TEST(GameFilms, APageShowsItsTitleAndLinesWithoutFillers) {
  test::TestProgram t;
  Program& p = t.p();
  WriteFilm(p, "a.flm", 3);
  const GameFilmPages film = ReadGameFilm(p, "a.flm");
  EXPECT_EQ(film.PageCount(), 3);
  const std::vector<std::string> rows = FilmPageRows(film, 2);
  // One row for the title and 30 for the lines, however many of them are fillers.
  ASSERT_EQ(rows.size(), 31u);
  EXPECT_EQ(rows[0], "Page 2");
  EXPECT_EQ(rows[1], "Play 2");
  // A filler leaves an empty row in its place, so the runner's line stays in row 3 and does not
  // move up; its outer blanks are trimmed.
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], "Runner 2 scores");
  for (std::size_t i = 4; i < rows.size(); ++i) EXPECT_EQ(rows[i], "") << i;
  // Past the file's end the pages are empty.
  EXPECT_EQ(FilmPageRows(film, 4), std::vector<std::string>(31));
  // A name that leaves the folder reads nothing.
  EXPECT_EQ(ReadGameFilm(p, "../a.flm").PageCount(), 0);
}

TEST(GameFilms, TheViewerKeepsItsPageWithinTheFilm) {
  struct Case {
    // The page is capped at the page count first and raised to 1 last: 9 of 4 gives 4, -3 gives 1,
    // and 5 of an empty film gives 1, not 0.
    int lastShown, pageCount, start;
  } cases[] = {{7, 12, 7}, {9, 4, 4}, {0, 4, 1}, {-3, 4, 1}, {5, 0, 1}};
  for (const Case& c : cases) EXPECT_EQ(FilmStartPage(c.lastShown, c.pageCount), c.start) << c.lastShown << "/" << c.pageCount;
  // A second, smaller film opens at its last page.
  test::TestProgram t;
  Program& p = t.p();
  WriteFilm(p, "long.flm", 9);
  WriteFilm(p, "short.flm", 4);
  int page = FilmStartPage(8, ReadGameFilm(p, "long.flm").PageCount());
  EXPECT_EQ(page, 8);
  const GameFilmPages shorter = ReadGameFilm(p, "short.flm");
  // The page carried over from the long film is 8; the short one has 4 pages, so it opens at 4.
  page = FilmStartPage(page, shorter.PageCount());
  EXPECT_EQ(page, 4);
  EXPECT_EQ(FilmPageRows(shorter, page)[0], "Page 4");
}

TEST(GameFilms, TheExportHoldsEveryPageWithoutFillerLines) {
  test::TestProgram t;
  Program& p = t.p();
  WriteFilm(p, "a.flm", 2);
  ExportGameFilm(p, ReadGameFilm(p, "a.flm"));
  // The export keeps the title at a width of 55, here 6 characters and 49 blanks, while the page
  // rows show it trimmed.
  const std::string title1 = "Page 1" + std::string(49, ' ');
  const std::string title2 = "Page 2" + std::string(49, ' ');
  // Unlike the page rows, the export drops a filler without leaving a blank line, so "Runner 1
  // scores" follows "Play 1" directly. A rule of 80 underscores closes each page, the last one
  // too.
  const std::vector<std::string> expected = {"Viewing: a.flm", "", title1, "", "Play 1", "Runner 1 scores",
                                             std::string(80, '_'), title2, "", "Play 2", "Runner 2 scores",
                                             std::string(80, '_')};
  EXPECT_EQ(ReadLines(p.LeagueFile(kReportFileName)), expected);
  // A film whose first page counts no page exports none.
  WriteFilm(p, "b.flm", 1);
  Bytes first;
  // Record numbers start at 1, so this is the film's first page.
  ReadRecord(p.LeagueFile("b.flm"), 1, kFilmPageRecordLength, first);
  FilmPageRecord r = DecodeFilmPage(first);
  r.FilmPageCount = 0;
  WriteRecord(p.LeagueFile("b.flm"), 1, kFilmPageRecordLength, EncodeFilmPage(r));
  const GameFilmPages empty = ReadGameFilm(p, "b.flm");
  EXPECT_EQ(FilmExportLines(empty), (std::vector<std::string>{"Viewing: b.flm", ""}));
  // The count of 0 stops the export but not the view: the start page becomes 1, and the record
  // still in the file is shown.
  EXPECT_EQ(FilmPageRows(empty, FilmStartPage(5, empty.PageCount()))[0], "Page 1");
}

struct HighlightsFixture : ::testing::Test {
  void SetUp() override {
    Program& p = t.p();
    // Highlights refer to teams by number, which is the index into this table, so it must reach
    // past 3 and 4.
    p.directory->TeamTable.resize(241);
    p.directory->TeamTable[3].TeamCity = "Reds";
    p.directory->TeamTable[4].TeamCity = "Cubs";
    // Thirteen entries let the month number serve as the index; entry 0 stays unused.
    p.settings->tables.MonthNames.assign(13, "");
    p.settings->tables.MonthNames[7] = "July";
    // The blank line in the middle is there to be left out when the highlight goes into the
    // package.
    Add(2, {"Smith homers to left.", "", "Jones scores."});
    Add(3, {"Brown strikes out."});
  }
  // Appends one highlight after those already stored. The caller must not pass more lines than the
  // record has room for.
  void Add(int outs, std::vector<std::string> lines) {
    HighlightRecord h;
    for (std::size_t i = 0; i < lines.size(); ++i) h.Lines[i] = lines[i];
    h.Inning = 9;
    h.Runs = {4, 3};
    h.Bases = "1st & 3rd";
    h.Outs = static_cast<std::uint8_t>(outs);
    h.Teams = {3, 4};
    h.Month = 7;
    h.Day = 4;
    // The count plus one is the next free record, as records are numbered from 1.
    WriteRecord(t.p().LeagueFile(kHighlightsFileName), HighlightCount(t.p()) + 1, kHighlightRecordLength,
                EncodeHighlightRecord(h));
  }
  test::TestProgram t;
};

TEST_F(HighlightsFixture, AHighlightIsHeadedByItsDateTeamsAndSituation) {
  Program& p = t.p();
  EXPECT_EQ(HighlightCount(p), 2);
  // Place 0 gives the first highlight, the same one that place 1 gives in the next test.
  const HighlightRecord h = ReadHighlight(p, 0);
  EXPECT_EQ(Trim(h.Lines[0]), "Smith homers to left.");
  const auto headers = HighlightHeaders(p, h);
  EXPECT_EQ(headers[0], "July 4        Reds 4  Cubs 3");
  EXPECT_EQ(headers[1], "Inning:  9       Outs:  2        Bases: 1st & 3rd ");
}

TEST_F(HighlightsFixture, ThePackageCollectsEveryAdditionAndTheTextFileTheLast) {
  Program& p = t.p();
  HighlightPackage package;
  // The old report is longer than the package heading, so leftovers would show if opening did not
  // replace the file.
  std::ofstream(p.LeagueFile(kReportFileName)) << std::string(200, 'x');
  OpenHighlightPackage(p, package);
  EXPECT_FALSE(ViewHighlightPackage(p)) << "nothing selected yet";
  const HighlightRecord first = ReadHighlight(p, 1), second = ReadHighlight(p, 2);
  AddToHighlightPackage(p, package, first);
  // Adding the same highlight twice is meant to store it twice; the package does not look for
  // duplicates.
  AddToHighlightPackage(p, package, first);
  AddToHighlightPackage(p, package, second);
  const auto h1 = HighlightHeaders(p, first), h2 = HighlightHeaders(p, second);
  const std::string rule(50, '_');
  const std::vector<std::string> entry1 = {h1[0], h1[1], "", "Smith homers to left.", "Jones scores.", rule};
  const std::vector<std::string> entry2 = {h2[0], h2[1], "", "Brown strikes out.", rule};
  std::vector<std::string> expected = {"Baseball Highlight Package", ""};
  for (const auto* e : {&entry1, &entry1, &entry2}) expected.insert(expected.end(), e->begin(), e->end());
  // The report file gathers the additions in order, while the package's own text file is rewritten
  // each time and holds only the heading and the latest entry.
  EXPECT_EQ(ReadLines(p.LeagueFile(kReportFileName)), expected);
  std::vector<std::string> alone = {"Baseball Highlight Package", ""};
  alone.insert(alone.end(), entry2.begin(), entry2.end());
  EXPECT_EQ(ReadLines(p.LeagueFile(kHighlightTextFileName)), alone);
  EXPECT_TRUE(ViewHighlightPackage(p));
  // Coming back to the window keeps the package; a new opening starts another.
  OpenHighlightPackage(p, package);
  EXPECT_EQ(ReadLines(p.LeagueFile(kReportFileName)), expected);
  // An empty package makes the opening start the report over, after which there is again nothing
  // to view.
  OpenHighlightPackage(p, HighlightPackage{});
  EXPECT_FALSE(ViewHighlightPackage(p));
}

}  // namespace
}  // namespace bb
