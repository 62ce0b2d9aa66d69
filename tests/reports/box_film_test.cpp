// The box view's film: its name from the box shown (both joiners, a day's second
// game), the pages a search keeps, the inning and outs of a title, the columns of
// the "Film" page, the 3000-cell stop, the messages, and when a play opens the film.
#include "reports/box_film.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "reports/box_view_layout.h"
#include "support/test_program.h"

namespace bb {
namespace {

FilmPageRecord Page(const std::string& title, std::vector<std::string> lines = {}) {
  FilmPageRecord r;
  r.FilmPageTitle = title;
  for (std::size_t k = 0; k < lines.size() && k < r.FilmPageLines.size(); ++k) r.FilmPageLines[k] = lines[k];
  return r;
}

TEST(BoxFilm, TitlesPagesAndSearch) {
  struct Case {
    const char* title;
    int inning, outs;
  } cases[] = {
      {"RIV 0 LAK 0   Top 1st   Out: 0   On: -", 1, 0},
      {"RIV 3 LAK 2   Bottom 12th   Out: 2   On: 12-", 12, 2},
      {"Inning: 7  Out: 1", 7, 1},
      {"Top of nothing", 0, 0},  // "Top" is looked for from column 7 on
  };
  for (const Case& c : cases) {
    const FilmTitleFacts f = ReadFilmTitle(c.title);
    EXPECT_EQ(f.inning, c.inning) << c.title;
    EXPECT_EQ(f.outs, c.outs) << c.title;
  }
  EXPECT_EQ(FilmPageCountOf(0), 0);
  EXPECT_EQ(FilmPageCountOf(199), 0);
  EXPECT_EQ(FilmPageCountOf(200), 1);
  EXPECT_EQ(FilmPageCountOf(4000), 2);
  EXPECT_EQ(FilmPageCountOf(4250), 3);
  EXPECT_FALSE(FilmOpensFromLabel(4999));
  EXPECT_TRUE(FilmOpensFromLabel(5000));
  const FilmPageRecord page = Page("t", {"Smith singled to left", "Jones HOMERED"});
  EXPECT_TRUE(FilmPageMatches(page, ""));
  EXPECT_TRUE(FilmPageMatches(page, " homered "));
  EXPECT_TRUE(FilmPageMatches(page, "to LEFT"));  // at the very end of a line
  EXPECT_FALSE(FilmPageMatches(page, "tripled"));
  // A 9-inning game runs in three columns: innings 1-3, 4-6, 7-9.
  std::vector<int> breaks;
  for (int inning = 1; inning <= 9; ++inning)
    if (FilmColumnBreak(inning, 9)) breaks.push_back(inning);
  EXPECT_EQ(breaks, (std::vector<int>{4, 7}));
}

BoxViewInput FilmView(const BoxFilm& film, int scheme = 0) {
  static const BoxTextLines lines{"", "x"};
  BoxViewInput in;
  in.lines = &lines;
  in.caption = "Film";
  in.film = &film;
  in.colourScheme = scheme;
  in.surfaceWidth = 14678;
  in.headerTeams[0].fore = 0x0000FF;
  in.headerTeams[0].back = 0x00FFFF;
  in.headerTeams[1].fore = 0xFFFFFF;
  in.headerTeams[1].back = 0x800000;
  return in;
}

TEST(BoxFilm, TheFilmPageInColumnsWithTheBattingSidesColours) {
  BoxFilm film;
  film.state = BoxFilm::State::Pages;
  for (int inning = 1; inning <= 9; ++inning)
    for (const char* half : {"Top", "Bottom"})
      for (int outs = 0; outs <= 2; ++outs)
        film.pages.push_back(Page(std::string("RIV 0 LAK 0   ") + half + " " + std::to_string(inning) + "th   Out: " +
                                      std::to_string(outs),
                                  {"Smith grounded out", "  indented line", "ab"}));
  const BoxDrawing d = DrawBoxView(FilmView(film));
  std::vector<double> columnLefts;
  int titles = 0, lines = 0;
  for (const BoxCell& c : d.cells) {
    if (c.align == BoxAlign::Centre) {
      ++titles;
      if (columnLefts.empty() || columnLefts.back() != c.rect.left) columnLefts.push_back(c.rect.left);
      // The bottom half's pages are in the home team's colours.
      const bool bottom = c.text.find("Bottom") != std::string::npos;
      EXPECT_EQ(c.side, bottom ? 2 : 1) << c.text;
      EXPECT_EQ(c.back, bottom ? 0x800000 : 0x00FFFF);
    } else {
      ++lines;
      EXPECT_EQ(c.text, " Smith grounded out");  // short and indented lines left out
    }
  }
  EXPECT_EQ(titles, 54);
  EXPECT_EQ(lines, 54);
  ASSERT_EQ(columnLefts.size(), 3u);
  EXPECT_NEAR(columnLefts[1] - columnLefts[0], 0.331 * 14678, 1e-6);
  // Under another scheme the titles are white on black.
  EXPECT_EQ(DrawBoxView(FilmView(film, 2)).cells.front().back, kBoxBlack);
  // A search keeps only the pages that hold it.
  BoxViewInput searched = FilmView(film);
  film.pages[4].FilmPageLines[0] = "Jones HOMERED to left";
  searched.search = "homered";
  EXPECT_EQ(DrawBoxView(searched).cells.size(), 2u);
  // The page stops by itself at 3000 cells.
  BoxFilm longFilm;
  longFilm.state = BoxFilm::State::Pages;
  std::vector<std::string> many(30, "Smith fouled off");
  for (int k = 0; k < 300; ++k) longFilm.pages.push_back(Page("RIV 0 LAK 0   Top 1st   Out: 0", many));
  EXPECT_EQ(DrawBoxView(FilmView(longFilm)).cells.size(), static_cast<std::size_t>(kBoxFilmCellStop));
}

TEST(BoxFilm, PagesSpacedOnceTheRowPassesThreeHundredAndLinesCarryTheirText) {
  // Title-only pages on a narrow surface (the least font, rows 97.5 twips apart):
  // the row passes 300 on the fourth page, which and every later one stands 150 lower;
  // a new column starts at 100 again, without the space.
  BoxFilm film;
  film.state = BoxFilm::State::Pages;
  for (int k = 0; k < 5; ++k) film.pages.push_back(Page("RIV 0 LAK 0   Top 1st   Out: 0"));
  film.pages.push_back(Page("RIV 0 LAK 0   Top 4th   Out: 0"));
  BoxViewInput in = FilmView(film);
  in.surfaceWidth = 3000;
  const BoxDrawing d = DrawBoxView(in);
  const double step = BoxLabelHeight(4) - 7;
  ASSERT_DOUBLE_EQ(step, 97.5);
  std::vector<double> tops;
  for (const BoxCell& c : d.cells) tops.push_back(c.rect.top);
  EXPECT_EQ(tops, (std::vector<double>{100, 100 + step, 100 + 2 * step, 100 + 3 * step + 150, 100 + 4 * step + 300, 100}));
  // With lines, the second page's title is one space below the first page's last line.
  film.pages = {Page("RIV 0 LAK 0   Top 1st   Out: 0", {"Smith singled to left field on a soft liner"}),
                Page("RIV 0 LAK 0   Top 1st   Out: 0", {"Jones flied out"})};
  const BoxDrawing two = DrawBoxView(FilmView(film));
  ASSERT_EQ(two.cells.size(), 4u);
  const double full = two.labelHeight - 7;
  EXPECT_DOUBLE_EQ(two.cells[2].rect.top, 100 + 2 * full + 150);
  // Each line keeps its whole text in its tooltip; titles have none.
  EXPECT_EQ(two.cells[1].tip, " Smith singled to left field on a soft liner ");
  EXPECT_EQ(two.cells[0].tip, "");
}

TEST(BoxFilm, MessagesInGameAndWithoutAFilm) {
  BoxFilm film;
  film.state = BoxFilm::State::InGame;
  BoxDrawing d = DrawBoxView(FilmView(film));
  ASSERT_EQ(d.cells.size(), 1u);
  EXPECT_EQ(d.cells[0].text, "Not available during a game.");
  EXPECT_EQ(d.cells[0].rect.width, 0.5 * 14678);
  film.state = BoxFilm::State::Missing;
  d = DrawBoxView(FilmView(film));
  ASSERT_EQ(d.cells.size(), 1u);
  EXPECT_EQ(d.cells[0].text, "Not available. Check league rules to verify game films are saved.");
}

struct FilmFiles : ::testing::Test {
  test::TestProgram t;
  Program& p = t.p();
  void SetUp() override {
    auto& teams = p.directory->TeamTable;
    teams[3].TeamCity = "Riverton";
    teams[4].TeamCity = "Lakeport";
    p.working->SlotTeamNumber[1] = 3;
    p.working->SlotTeamNumber[2] = 4;
    p.game->ScheduleMonth = 7;
    p.game->ScheduleDay = 4;
    p.calendar->ScheduleTable.assign(3, BlankScheduleGame());
    p.calendar->ScheduleTable[2].GameNumberOfDay = 2;
  }
  void WriteFilm(const std::string& name, int pages) {
    Bytes all;
    for (int k = 1; k <= pages; ++k) {
      const Bytes page = EncodeFilmPage(Page("RIV 0 LAK 0   Top 1st   Out: 0", {"Play " + std::to_string(k)}));
      all.insert(all.end(), page.begin(), page.end());
    }
    WriteWholeFile(p.folders.ActiveLeagueFolder / name, all);
  }
};

TEST_F(FilmFiles, TheFilmOfTheBoxShownByEitherJoinerAndTheSecondGame) {
  EXPECT_EQ(LoadBoxFilm(p).state, BoxFilm::State::Missing);
  WriteFilm("0704 Jul 4 Riverton @ Lakeport.flm", 2);
  BoxFilm film = LoadBoxFilm(p);
  EXPECT_EQ(film.state, BoxFilm::State::Pages);
  EXPECT_EQ(film.fileName, "0704 Jul 4 Riverton @ Lakeport.flm");
  EXPECT_EQ(film.pages.size(), 2u);
  WriteFilm("0704 Jul 4 Riverton at Lakeport.flm", 3);
  EXPECT_EQ(LoadBoxFilm(p).pages.size(), 3u);
  // The day's second game has a film of its own.
  p.game->CurrentScheduleGame = 2;
  EXPECT_EQ(LoadBoxFilm(p).state, BoxFilm::State::Missing);
  WriteFilm("0704 Jul 4 Riverton at Lakeport-2.flm", 1);
  EXPECT_EQ(LoadBoxFilm(p).fileName, "0704 Jul 4 Riverton at Lakeport-2.flm");
  p.session.GameInProgress = "Y";
  EXPECT_EQ(LoadBoxFilm(p).state, BoxFilm::State::InGame);
  // A city that would leave the folder gives no film.
  p.session.GameInProgress = "N";
  p.directory->TeamTable[3].TeamCity = "../..";
  EXPECT_EQ(LoadBoxFilm(p).state, BoxFilm::State::Missing);
}

TEST_F(FilmFiles, APlayOpensTheFilmOnlyWhenItHasThreePages) {
  BoxScoreHeaderRecord& h = p.game->BoxSet.BoxHeaderRecord;
  h.GameMonth = 7;
  h.GameDay = 4;
  WriteFilm("0704 Jul 4 Riverton at Lakeport.flm", 2);
  EXPECT_TRUE(FilmForPlay(p, 5).fileName.empty());
  WriteFilm("0704 Jul 4 Riverton at Lakeport.flm", 3);
  const FilmToOpen f = FilmForPlay(p, 5);
  EXPECT_EQ(f.fileName, "0704 Jul 4 Riverton at Lakeport.flm");
  EXPECT_EQ(f.page, 5);
  EXPECT_TRUE(FilmForPlay(p, 0).fileName.empty());
  // The header's schedule entry tells a second game.
  h.ScheduleGameNumber = 2;
  EXPECT_TRUE(FilmForPlay(p, 5).fileName.empty());
  WriteFilm("0704 Jul 4 Riverton at Lakeport-2.flm", 4);
  EXPECT_EQ(FilmForPlay(p, 1).fileName, "0704 Jul 4 Riverton at Lakeport-2.flm");
}

}  // namespace
}  // namespace bb
