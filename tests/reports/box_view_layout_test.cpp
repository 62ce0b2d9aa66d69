// The tabbed box view over the writers' own text: a finished fixture game's box
// score read back by headings and columns (every cell must be the writer's token,
// so the two layouts cannot drift apart), and the view's tables: font, line-score
// grid, headline, notes, the cell pool, the list moves and the information text.
#include "reports/box_view_layout.h"

#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "game/text/game_texts.h"
#include "game/text/text_fixture.h"
#include "records/game/box_score_record.h"
#include "season/scheduled/shown_date.h"
#include "support/test_program.h"

namespace bb {
namespace {

std::vector<std::string> Tokens(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

std::vector<std::string> NonEmptyTrimmed(const std::vector<std::string>& cells) {
  std::vector<std::string> out;
  for (const std::string& c : cells)
    if (!TrimBlanks(c).empty()) out.push_back(TrimBlanks(c));
  return out;
}

BoxTextLines AsReport(const std::vector<std::string>& lines) {
  BoxTextLines r(1);
  r.insert(r.end(), lines.begin(), lines.end());
  return r;
}

// A finished fixture game's box text, with every option on or with the plain layout;
// with `whole` the score sheet and the play-by-play follow, as a box report holds them.
BoxTextLines FixtureBox(int seed, bool allNotes, bool whole = false) {
  test::TestProgram t(seed);
  Program& p = t.p();
  test::PlayFinishedTextGame(p, allNotes);
  BoxTextLines lines = AsReport(SaveBoxScoreText(p));
  if (whole) {
    for (const auto& part : {SaveScoresheetText(p), SavePlayByPlayText(p)}) {
      lines.insert(lines.end(), 3, std::string());
      lines.insert(lines.end(), part.begin(), part.end());
    }
  }
  return lines;
}

// Every batting and pitching cell of the writer's rows, read back by the view's
// column windows, is exactly the writer's token in that place.
TEST(BoxTextRoundTrip, BattingAndPitchingCellsAreTheWritersTokens) {
  for (const auto& [seed, allNotes] : {std::pair{2468, true}, std::pair{2468, false}, std::pair{91, true}, std::pair{5, false}}) {
    SCOPED_TRACE(std::to_string(seed) + (allNotes ? " every option" : " plain"));
    const BoxTextLines lines = FixtureBox(seed, allNotes);
    const BoxBattingText bat = ParseBoxBatting(lines);
    ASSERT_GT(bat.headerLine, 0);
    EXPECT_EQ(bat.anchor[0], 16);
    ASSERT_GT(bat.anchor[1], 40);
    const std::string& head = lines[static_cast<std::size_t>(bat.headerLine)];
    const int homeName = bat.anchor[1] - 15;
    std::size_t rowsSeen = 0;
    for (int side = 0; side < 2; ++side) {
      const BoxBattingSide& b = bat.sides[static_cast<std::size_t>(side)];
      const int anchor = bat.anchor[static_cast<std::size_t>(side)];
      // The headings are the writer's (its "BI" shown as "RBI").
      std::vector<std::string> expected = Tokens(side == 0 ? Mid(head, 16, homeName - 16) : Mid(head, anchor, 200));
      for (std::string& h : expected)
        if (h == "BI") h = "RBI";
      std::vector<std::string> shown;
      for (std::size_t k = 0; k < b.trimmed.size(); ++k) shown.push_back(b.room[k] ? b.trimmed[k] : expected[k]);
      EXPECT_EQ(shown, expected);
      ASSERT_FALSE(b.rows.empty());
      for (std::size_t r = 0; r < b.rows.size(); ++r) {
        const std::string& line = lines[static_cast<std::size_t>(bat.headerLine) + 1 + r];
        const std::string part = side == 0 ? Mid(line, 16, homeName - 16) : Mid(line, anchor, 200);
        EXPECT_EQ(NonEmptyTrimmed(b.rows[r].cells), Tokens(part)) << line;
        EXPECT_EQ(TrimBlanks(b.rows[r].name), TrimBlanks(Mid(line, anchor - 15, 15)));
        EXPECT_EQ(b.rows[r].totals, TrimBlanks(Mid(line, anchor - 15, 3)).empty());
      }
      EXPECT_TRUE(b.rows.back().totals);
      rowsSeen += b.rows.size();
    }
    EXPECT_GT(rowsSeen, 20u);

    const BoxPitchingText pit = ParseBoxPitching(lines);
    for (const BoxPitchingSide& side : pit.sides) {
      ASSERT_GT(side.headingLine, 0);
      ASSERT_FALSE(side.rows.empty());
      EXPECT_EQ(side.trimmed, Tokens(Mid(lines[static_cast<std::size_t>(side.headingLine)], 27, 100)));
      for (std::size_t r = 0; r < side.rows.size(); ++r) {
        const std::string& line = lines[static_cast<std::size_t>(side.headingLine) + 1 + r];
        const BoxTextRow& row = side.rows[r];
        EXPECT_EQ(row.totals, TrimBlanks(Mid(line, 1, 3)).empty());
        // The totals row shows no stuff, game score or pitch-count estimate.
        std::vector<std::string> tokens = Tokens(Mid(line, 26, 200));
        EXPECT_EQ(NonEmptyTrimmed(row.cells), tokens) << line;
        EXPECT_EQ(TrimBlanks(row.name), TrimBlanks(Mid(line, 1, 25)));
      }
      EXPECT_TRUE(side.rows.back().totals);
    }
    EXPECT_GT(pit.endLine, pit.sides[1].headingLine);
    EXPECT_TRUE(TrimBlanks(lines[static_cast<std::size_t>(pit.endLine)]).empty());
  }
}

// The notes of the every-option game: the team notes carry their team's colours,
// a continuation keeps its team and is indented, the first blank line ends the team
// notes, "Game MVP" is the last note, and injuries and ejections come last.
TEST(BoxTextRoundTrip, NotesByTheirCodes) {
  const BoxTextLines lines = FixtureBox(2468, true);
  const BoxPitchingText pit = ParseBoxPitching(lines);
  const BoxNotesText notes = ParseBoxNotes(lines, pit.endLine, {"RIV", "LAK"});
  ASSERT_GE(notes.rows.size(), 6u);
  int teamRows = 0, continuation = 0;
  bool teamsOver = false;
  for (const BoxNoteRow& row : notes.rows) {
    if (row.team == 0) teamsOver = true;
    if (row.team != 0) {
      ++teamRows;
      EXPECT_FALSE(teamsOver) << row.text;
      EXPECT_EQ(TrimBlanks(row.code), row.team == 1 ? "RIV" : "LAK");
      if (row.text.rfind("        ", 0) == 0) ++continuation;
    }
  }
  // RIV's note, LAK's note and its continuation lines (the writer indents them five
  // blanks, so they keep the team without the extra indentation of six).
  EXPECT_GE(teamRows, 3);
  EXPECT_EQ(continuation, 0);
  const auto& last3 = notes.rows;
  const std::size_t n = last3.size();
  EXPECT_EQ(last3[n - 3].code, " MVP  ");
  EXPECT_EQ(last3[n - 3].text, " Fixture MVP");
  EXPECT_EQ(last3[n - 2].code, "Injury  ");
  EXPECT_EQ(last3[n - 2].text, " Fixture (today only)");
  EXPECT_EQ(last3[n - 1].code, "Ejection  ");
  // The first notes row after the team notes starts one row further down.
  for (std::size_t k = 1; k < n; ++k)
    if (notes.rows[k - 1].team != 0 && notes.rows[k].team == 0) { EXPECT_EQ(notes.rows[k].gapBefore, 1); }
}

TEST(BoxNotes, CodesAndTextColumns) {
  const BoxTextLines lines{"",
                           "",
                           "2 out when winning run scored",
                           "",
                           "RIV: first team note",
                           "      second line",
                           "Great-Smith robbed a homer",
                           "Poor-Jones misplayed",
                           "Pickoff(P)-Brown",
                           "Catcher Int-Green",
                           "CS-  Black",
                           "GWRBI-White",
                           "",
                           "Game MVP:Gray",
                           "Injury: Gray (3 days)",
                           "Park     Night Game"};
  const BoxNotesText t = ParseBoxNotes(lines, 1, {"RIV", "LAK"});
  EXPECT_EQ(t.winningRunLine, 2);
  struct Row {
    const char* code;
    const char* text;
    int team;
  } expected[] = {
      {" RIV  ", " first team note", 1},       {"RIV  ", "        second line", 1},
      {" Great  ", " Smith robbed a homer", 1},
      {"  Poor  ", " Jones misplayed", 1},       {" Pickoff(P)  ", " Brown", 1},
      {" Catcher Int  ", " Green", 1},           {" CS/PO  ", " Black", 1},
      {" GWRBI  ", " White", 1},                 {" MVP  ", " Gray", 0},
      {"Injury  ", " Gray (3 days)", 0},
  };
  ASSERT_EQ(t.rows.size(), std::size(expected));
  for (std::size_t k = 0; k < t.rows.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(t.rows[k].code, expected[k].code);
    EXPECT_EQ(t.rows[k].text, expected[k].text);
    EXPECT_EQ(t.rows[k].team, expected[k].team);
  }
  // The blank line right after the winning-run line does not end the team notes.
  EXPECT_EQ(t.rows[0].gapBefore, 0);
  EXPECT_EQ(t.rows[8].gapBefore, 1);
}

TEST(BoxBanners, TitleRainAndWinningRun) {
  const BoxTextLines lines{"", "Jul 4, 1985          1 2 3", "a", "b", "", "Rain delay 40 minutes", "2 out when winning run scored",
                           "Riverside Park     Time 2:15  Night Game"};
  EXPECT_EQ(BoxBanners(lines), (std::vector<std::string>{"Jul 4, 1985   Riverside Park     Time 2:15  Night Game",
                                                          "Rain delay 40 minutes", "2 out when winning run scored"}));
  const BoxTextLines noPark{"", "Jul 4, 1985          1 2 3"};
  EXPECT_EQ(BoxBanners(noPark), (std::vector<std::string>{"Jul 4, 1985          1 2 3"}));
}

TEST(BoxViewFont, PointsAndHeights) {
  struct Case {
    double width;
    int size;
    double points;
  } cases[] = {{14678, 0, 7.6}, {14678, 1, 9.6}, {14678, 2, 11.6}, {14678, 7, 7.6}, {1000, 0, 4}, {29356, 1, 19.2}};
  for (const Case& c : cases) {
    EXPECT_NEAR(BoxFontPoints(c.width, c.size), c.points, 1e-9) << c.width << " " << c.size;
    EXPECT_NEAR(BoxLabelHeight(c.points), c.points * 26.125, 1e-9);
  }
}

BoxHeaderInput NineInnings() {
  BoxHeaderInput in;
  in.teams[0].city = "Riverton       ";
  in.teams[1].city = "Lakeport       ";
  in.teams[0].seasonYear = 1927;
  in.teams[1].seasonYear = 1931;
  in.runs = {4, 2};
  in.hits = {10, 6};
  in.errors = {2, 0};
  in.runsByInning[0] = {0, 0, 1, 0, 0, 0, 0, 0, 2, 1};
  in.runsByInning[1] = {0, 0, 1, 0, 0, 1, 0, 0, 0, 0};
  in.savedInning = 9;
  in.monthName = "July";
  in.gameDay = 4;
  in.windowWidth = 26496;
  in.windowHeight = 14000;
  return in;
}

TEST(BoxHeaderBand, LineScoreGridHeadlineAndDate) {
  static const BoxTextLines lines{"", "Jul 4, 1985                   1 2 3   4 5 6   7 8 9      R  H  E",
                                  "1985 Riverton 0-0             0 1 0   0 0 0   0 2 1      4 10  2",
                                  "1985 Lakeport 12-3            0 1 0   0 0 1   0 0 0      2  6  0"};
  BoxHeaderInput in = NineInnings();
  in.lines = &lines;
  const BoxHeaderBand b = BuildBoxHeaderBand(in);
  EXPECT_EQ(b.headline, "Riverton 4 Lakeport 2");
  ASSERT_EQ(b.grid.size(), 14u);
  std::vector<double> widths;
  for (const BoxGridColumn& c : b.grid) widths.push_back(c.width);
  // At a scale of 1 the widths are the design widths: innings 4 and 7 wider.
  EXPECT_EQ(widths, (std::vector<double>{3800, 350, 350, 350, 500, 350, 350, 500, 350, 350, 505, 465, 430, 150}));
  EXPECT_EQ(b.gridWidth, 3800 + 7 * 350 + 2 * 500 + 505 + 465 + 430 + 150);
  EXPECT_EQ(b.grid[9].heading, "9");
  EXPECT_EQ(b.grid[9].cells[0], " 1");
  // The visitors led: the home team batted in the ninth.
  EXPECT_EQ(b.grid[9].cells[1], " 0");
  EXPECT_EQ(b.grid[10].heading, "   R");  // a window wider than twice its height
  EXPECT_EQ(b.grid[11].cells[0], " 10");
  EXPECT_EQ(b.grid[0].cells[1], "  " + lines[3].substr(0, 29));
  EXPECT_EQ(b.record[0], "0-0");
  EXPECT_EQ(b.record[1], "12-3");
  EXPECT_EQ(b.teamText[1], "Lakeport\n12-3");
  EXPECT_EQ(b.dateText, "July 4");
  EXPECT_EQ(b.cornerText, "");
  EXPECT_FALSE(b.prevNextShown);
  // The home team leading after the top of the ninth: its half was not played.
  BoxHeaderInput homeWin = in;
  homeWin.runs = {2, 4};
  EXPECT_EQ(BuildBoxHeaderBand(homeWin).grid[9].cells[1], "-");

  // A walk-off shows the home team's runs; a playoff game names itself; an extra-
  // inning game has a column per inning; mixed seasons carry the years.
  in.runs = {4, 5};
  in.runsByInning[1][9] = 3;
  in.savedInning = 12;
  in.playoff = true;
  in.playoffGameIndex = 2;
  in.mixedSeasons = true;
  in.windowWidth = 13248;  // half the scale, a squarer window
  const BoxHeaderBand x = BuildBoxHeaderBand(in);
  EXPECT_EQ(x.headline, "1927 Riverton 4 1931 Lakeport 5");
  ASSERT_EQ(x.grid.size(), 17u);
  EXPECT_EQ(x.grid[9].cells[1], " 3");
  EXPECT_EQ(x.grid[12].cells[1], "-");  // 0 in the twelfth and ahead
  EXPECT_EQ(x.grid[10].width, 250);     // inning 10 starts a group: 500 at half scale
  EXPECT_EQ(x.grid[11].width, 175);
  EXPECT_EQ(x.grid[12].heading, "2");
  EXPECT_EQ(x.grid[13].heading, "  R");
  EXPECT_EQ(x.cornerText, "Playoff Game 3");
}

TEST(BoxHeaderBand, TotalsHeadingsByTheWindowsShape) {
  BoxHeaderInput in = NineInnings();
  const BoxTextLines lines(1);
  in.lines = &lines;
  for (const auto& [w, h, heading] : {std::tuple{1000.0, 1000.0, "  R"}, std::tuple{1400.0, 1000.0, "   R"},
                                      std::tuple{2000.0, 1000.0, "    R"}, std::tuple{2300.0, 1000.0, "     R"}}) {
    in.windowWidth = w;
    in.windowHeight = h;
    EXPECT_EQ(BuildBoxHeaderBand(in).grid[10].heading, heading) << w;
  }
}

BoxViewInput ViewOf(const BoxTextLines& lines, const std::string& caption, int scheme = 0) {
  BoxViewInput in;
  in.lines = &lines;
  in.caption = caption;
  in.colourScheme = scheme;
  in.surfaceWidth = 14678;
  in.teams[0] = {"Riverton       ", "RIV", 1985, 0x0000FF, 0x00FFFF};
  in.teams[1] = {"Lakeport       ", "LAK", 1985, 0xFFFFFF, 0x800000};
  return in;
}

const BoxCell* Find(const BoxDrawing& d, const std::string& text) {
  for (const BoxCell& c : d.cells)
    if (c.text == text) return &c;
  return nullptr;
}

// Each button's drawing from the fixture game's text, in each colour scheme.
TEST(BoxViewDrawing, EachViewFromTheFixtureGame) {
  const BoxTextLines lines = FixtureBox(2468, true);
  const BoxDrawing complete = DrawBoxView(ViewOf(lines, "Complete"));
  const double step = complete.lineHeight;
  EXPECT_NEAR(step, BoxLabelHeight(9.6) + 30, 1e-9);
  ASSERT_FALSE(complete.cells.empty());
  // The title banner first: the date and the park line.
  const BoxCell& title = complete.cells.front();
  EXPECT_EQ(title.role, BoxCellRole::Banner);
  EXPECT_EQ(title.rect.top, 100);
  EXPECT_TRUE(title.text.rfind("Jul 4, 1985   ", 0) == 0) << title.text;
  EXPECT_TRUE(title.text.find("Game") != std::string::npos) << title.text;
  // The batting team names two rows below the last banner, side by side.
  const BoxCell* visitors = Find(complete, " Riverton       ");
  ASSERT_NE(visitors, nullptr);
  EXPECT_EQ(visitors->rect.left, 0.01 * 14678);
  EXPECT_EQ(visitors->fore, 0x0000FF);
  EXPECT_EQ(visitors->back, 0x00FFFF);
  EXPECT_NE(Find(complete, "RBI "), nullptr);
  const BoxCell* mvp = Find(complete, " MVP  ");
  ASSERT_NE(mvp, nullptr);
  EXPECT_EQ(mvp->rect.left, 0.175 * 14678);
  EXPECT_EQ(mvp->fore, kBoxWhite);
  EXPECT_EQ(mvp->back, kBoxBlack);

  // "Misc" alone: only the notes, from one row below the top.
  const BoxDrawing misc = DrawBoxView(ViewOf(lines, "Misc"));
  ASSERT_FALSE(misc.cells.empty());
  EXPECT_EQ(misc.cells.front().rect.top, 100 + step);
  for (const BoxCell& c : misc.cells) EXPECT_TRUE(c.rect.left == 0.175 * 14678 || c.rect.left > 0.175 * 14678) << c.text;
  EXPECT_GT(misc.cellsUsed, static_cast<int>(misc.cells.size()));  // the pitching laid out first

  const BoxDrawing batting = DrawBoxView(ViewOf(lines, "Batting", 1));
  EXPECT_EQ(batting.cells.front().rect.top, 100 + step);
  EXPECT_EQ(batting.cells.front().back, kBoxBlack);
  EXPECT_EQ(batting.cells.front().fore, kBoxWhite);
  const BoxDrawing pitching = DrawBoxView(ViewOf(lines, "Pitching", 2));
  EXPECT_EQ(pitching.cells.front().rect.left, 0.168 * 14678);
  EXPECT_EQ(pitching.cells.front().back, kBoxNavy);
  // Team-totals rows: the number cells carry the side's colours.
  int coloured = 0;
  for (const BoxCell& c : pitching.cells)
    if (c.role == BoxCellRole::Team && c.align == BoxAlign::Right) ++coloured;
  EXPECT_GT(coloured, 20);

  const BoxDrawing film = DrawBoxView(ViewOf(lines, "Film"));
  EXPECT_TRUE(film.searchShown);
  const BoxTextLines empty(1);
  EXPECT_TRUE(DrawBoxView(ViewOf(empty, "Complete")).cells.empty());
}

// The second game of a doubleheader: the writer adds the opener's score to the park
// line; the title banner keeps it whole and the columns below read as in any game.
TEST(BoxViewDrawing, TheSecondGameOfADoubleheaderKeepsTheOpenersScoreInItsTitle) {
  test::TestProgram t(2468);
  Program& p = t.p();
  test::PlayFinishedTextGame(p, true);
  p.game->CurrentGameOfDay = 2;
  p.game->OpenerRuns[1] = 3;
  p.game->OpenerRuns[2] = 5;
  const BoxTextLines lines = AsReport(SaveBoxScoreText(p));
  const BoxDrawing complete = DrawBoxView(ViewOf(lines, "Complete"));
  ASSERT_FALSE(complete.cells.empty());
  const BoxCell& title = complete.cells.front();
  EXPECT_EQ(title.role, BoxCellRole::Banner);
  EXPECT_NE(title.text.find("Game 2 (Game 1 - LAK 5, RIV 3)"), std::string::npos) << title.text;
  EXPECT_NE(Find(complete, " Riverton       "), nullptr);
  EXPECT_NE(Find(complete, " MVP  "), nullptr);
  const BoxTextLines single = FixtureBox(2468, true);
  const BoxDrawing plain = DrawBoxView(ViewOf(single, "Complete"));
  EXPECT_EQ(plain.cells.size(), complete.cells.size());
  EXPECT_EQ(plain.cells.front().text.find("Game 2"), std::string::npos) << plain.cells.front().text;
}

// The pool of 4000 cells: an overlong drawing writes its later cells over the last.
TEST(BoxViewDrawing, TheCellPoolStopsAt4000) {
  BoxTextLines lines{"", "", "", "", "Riverton       AB  R  H BI    Lakeport       AB  R  H BI "};
  for (int k = 0; k < 900; ++k) lines.push_back("V1 CF           4  1  2  3   H1 SS           0  0  0  0");
  const BoxDrawing d = DrawBoxView(ViewOf(lines, "Batting"));
  EXPECT_EQ(d.cellsUsed, kBoxCellCapacity);
  ASSERT_EQ(d.cells.size(), static_cast<std::size_t>(kBoxCellCapacity));
  // The last cell holds the home team's last number of the last row drawn.
  EXPECT_EQ(d.cells.back().text, ParseBoxBatting(lines).sides[1].rows.back().cells.back());
}

TEST(BoxViewDrawing, TheSurfaceAndItsScrollRange) {
  // A short page keeps the logo at the bottom of the viewport and scrolls by 1.
  const BoxSurfaceSize s = BoxSurfaceFor(1000, 9000, 240);
  EXPECT_EQ(s.logoTop, 9000 - 1.2 * 240);
  EXPECT_EQ(s.scrollMaximum, 1);
  const BoxSurfaceSize l = BoxSurfaceFor(30000, 9000, 240);
  EXPECT_EQ(l.logoTop, 30000 + 0.2 * 240);
  EXPECT_EQ(l.surfaceHeight, 30048 + 480);
  EXPECT_EQ(l.scrollMaximum, 144);  // (30528 - 9000) / 150 = 143.52
}

TEST(BoxViewNavigation, PrevAndNextByTheSortOrder) {
  struct Case {
    int order;
    bool previous;
    int entry;
    bool moves;
    int to;
    const char* message;
  } cases[] = {
      {0, true, 2, true, 3, ""},    {0, true, 4, false, 4, "This is the first game!"},
      {0, false, 2, true, 1, ""},   {0, false, 0, false, 0, "This is the last game!"},
      {1, true, 2, true, 1, ""},    {1, true, 0, false, 0, "This is the first game!"},
      {1, false, 2, true, 3, ""},   {1, false, 4, false, 4, "This is the last game!"},
      {2, true, 2, false, 2, ""},   {2, false, 2, false, 2, ""},
  };
  for (const Case& c : cases) {
    const BoxListMove m = BoxPrevNextMove(c.order, c.previous, c.entry, 5);
    EXPECT_EQ(m.moves, c.moves) << c.order << c.previous << c.entry;
    EXPECT_EQ(m.entry, c.to);
    EXPECT_EQ(m.message, c.message);
  }
}

TEST(BoxViewButtons, CaptionsAndTwoTeamsOfOneAbbreviation) {
  const auto captions = BoxButtonCaptions("NY ", "BOS");
  EXPECT_EQ(captions[0], "Complete");
  EXPECT_EQ(captions[4], "Scoresheet-NY");
  EXPECT_EQ(captions[5], "Scoresheet-BOS");
  EXPECT_EQ(captions[8], "Film");
  const auto same = BoxButtonCaptions("NY", "NY");
  EXPECT_EQ(same[4], same[5]);
}

TEST(BoxViewInformation, FieldsAtFullWidthAndNotAvailable) {
  BoxTextRecord t;
  t.IdentificationMarker = 99;
  t.WrittenOnDate = "06/05/2024";
  t.HostTeamName = "Riverton";
  t.VersionStamp = "Version: 24.1.0 2024";
  EXPECT_EQ(BoxscoreInformationText(t), "Game Completed: 06/05/2024  \rGame Host: Riverton       \r"
                                         "Game Edition: Version: 24.1.0 2024" + std::string(20, ' ') + "\r");
  t.VersionStamp = "Version: 1.0 1999";
  t.HostTeamName = "NY";
  EXPECT_EQ(BoxscoreInformationText(t), "Game Completed: 06/05/2024  \rGame Host: N/A\rGame Edition: N/A\r");
  t.IdentificationMarker = 0;
  t.HostTeamName = "Riverton";
  t.VersionStamp = "Version: 24.1.0 2024";
  EXPECT_EQ(BoxscoreInformationText(t), "Game Completed: 06/05/2024  \rGame Host: N/A\rGame Edition: N/A\r");
}

// The play-by-play page: one row per play line of the writer's log, each of its
// six cells carrying the play's number; the heading and narration carry none.
TEST(BoxViewDrawing, PlayByPlayRowsCarryTheirPlayNumbers) {
  const BoxTextLines lines = FixtureBox(2468, true, true);
  int heading = 0, plays = 0;
  for (std::size_t n = 1; n < lines.size(); ++n)
    if (TrimBlanks(lines[n]).rfind("Inn Out", 0) == 0) heading = static_cast<int>(n);
  ASSERT_GT(heading, 0);
  for (std::size_t n = static_cast<std::size_t>(heading) + 1; n < lines.size() && !TrimBlanks(lines[n]).empty(); ++n)
    if (!TrimBlanks(Mid(lines[n], 1, 10)).empty() && TrimBlanks(lines[n]).rfind("---", 0) != 0) ++plays;
  ASSERT_GT(plays, 50);
  const BoxDrawing d = DrawBoxView(ViewOf(lines, "Play-By-Play"));
  std::vector<int> perPlay(static_cast<std::size_t>(plays) + 1, 0);
  int unnumbered = 0;
  for (const BoxCell& c : d.cells) {
    if (c.playNumber == 0) {
      ++unnumbered;
      continue;
    }
    ASSERT_LE(c.playNumber, plays);
    ++perPlay[static_cast<std::size_t>(c.playNumber)];
  }
  for (int k = 1; k <= plays; ++k) EXPECT_EQ(perPlay[static_cast<std::size_t>(k)], 6) << k;
  EXPECT_GE(unnumbered, 6);  // the heading row and the half-inning headings
  EXPECT_EQ(d.cells[0].text, "Inn");
  EXPECT_EQ(d.cells[4].text, "RIV-LAK");
  // A half-inning heading takes the batting team's colours.
  const BoxCell* visitorsBat = Find(d, " 1-Riverton");
  ASSERT_NE(visitorsBat, nullptr);
  EXPECT_EQ(visitorsBat->side, 1);
  // Without the log in the report the page stays empty.
  EXPECT_TRUE(DrawBoxView(ViewOf(FixtureBox(2468, true), "Play-By-Play")).cells.empty());
}

// A score sheet: the batters' at-bats in their columns, then both pitcher lists (the
// opponents' first); the "Complete" page shows both sheets, so each list twice.
TEST(BoxViewDrawing, ScoreSheetsAndTheirPitcherLists) {
  const BoxTextLines lines = FixtureBox(2468, true, true);
  const BoxDrawing visitors = DrawBoxView(ViewOf(lines, "Scoresheet-RIV"));
  const BoxDrawing home = DrawBoxView(ViewOf(lines, "Scoresheet-LAK"));
  ASSERT_FALSE(visitors.cells.empty());
  ASSERT_FALSE(home.cells.empty());
  EXPECT_EQ(visitors.cells[0].text, " Riverton");
  EXPECT_EQ(home.cells[0].text, " Lakeport");
  EXPECT_EQ(visitors.cells[1].text, "     Ab1");
  int ins = 0;
  const BoxCell* firstIn = nullptr;
  for (const BoxCell& c : visitors.cells)
    if (c.text == " IN") {
      if (++ins == 1) firstIn = &c;
    }
  EXPECT_EQ(ins, 2);
  ASSERT_NE(firstIn, nullptr);
  EXPECT_EQ(firstIn->side, 2);  // the home team's list first on the visitors' sheet
  // Every at-bat text of the visitors' sheet is shown in its cell.
  int atBats = 0;
  for (const BoxCell& c : visitors.cells)
    if (c.role == BoxCellRole::Plain && c.rect.left > 0.1 * 14678 + 1 && c.text.find('>') != std::string::npos) ++atBats;
  EXPECT_GT(atBats, 3);
  const BoxDrawing complete = DrawBoxView(ViewOf(lines, "Complete"));
  int completeIns = 0;
  for (const BoxCell& c : complete.cells) completeIns += c.text == " IN";
  EXPECT_EQ(completeIns, 4);
  // Two teams of one abbreviation: both buttons show the visitors' sheet.
  BoxViewInput same = ViewOf(lines, "Scoresheet-RIV");
  same.teams[1].abbreviation = "RIV";
  EXPECT_EQ(DrawBoxView(same).cells[0].text, " Riverton");
}

// A headless game between teams of two seasons, through the program's own inputs:
// the writers put the year before each city, and every view still finds its team
// (the score sheet's block headings by the name at column 6).
TEST(BoxViewDrawing, AMixedSeasonsGameThroughEveryView) {
  test::TestProgram t(1357);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  p.calendar->LeagueSeasonYear = 1985;
  auto& months = p.settings->tables.MonthNames;
  if (months.size() < 13) months = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  p.directory->TeamTable[test::kFixtureVisitors].TeamSeasonYear = 1927;
  ASSERT_EQ(ShowTeamSeasonYears(p), 1);
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "N"});
  PlayHeadlessGame(p);
  WriteBoxScore(p, "GAME.BOX");
  BoxTextLines lines = AsReport(SaveBoxScoreText(p));
  for (const auto& part : {SaveScoresheetText(p), SavePlayByPlayText(p)}) {
    lines.insert(lines.end(), 3, std::string());
    lines.insert(lines.end(), part.begin(), part.end());
  }
  const BoxHeaderBand band = BuildBoxHeaderBand(BoxHeaderInputFor(p, lines, 19200, 12000));
  EXPECT_NE(band.headline.find("1927 Riverton"), std::string::npos) << band.headline;
  EXPECT_NE(band.headline.find("1985 Lakeport"), std::string::npos) << band.headline;
  ASSERT_FALSE(band.grid.empty());
  EXPECT_NE(band.grid[0].cells[0].find("1927"), std::string::npos) << band.grid[0].cells[0];
  EXPECT_NE(band.grid[0].cells[1].find("1985"), std::string::npos) << band.grid[0].cells[1];
  BoxViewInput in = BoxViewInputFor(p, lines, 14678);
  const std::array<std::string, 9> captions = BoxButtonCaptions(in.teams[0].abbreviation, in.teams[1].abbreviation);
  for (int k = 0; k < 8; ++k) {
    if (captions[static_cast<std::size_t>(k)] == "Recap") continue;  // drawn from the recap's own lines
    in.caption = captions[static_cast<std::size_t>(k)];
    const BoxDrawing d = DrawBoxView(in);
    EXPECT_FALSE(d.cells.empty()) << in.caption;
    for (const BoxCell& c : d.cells) EXPECT_LE(c.rect.left + c.rect.width, 14678 + 1) << in.caption << c.text;
  }
  // Each sheet opens with its own team, whose blocks hold at-bats.
  for (int side = 1; side <= 2; ++side) {
    in.caption = captions[static_cast<std::size_t>(3 + side)];
    const BoxDrawing sheet = DrawBoxView(in);
    ASSERT_FALSE(sheet.cells.empty()) << in.caption;
    EXPECT_EQ(sheet.cells[0].text, side == 1 ? " Riverton" : " Lakeport") << in.caption;
    EXPECT_EQ(sheet.cells[1].text, "     Ab1") << in.caption;
  }
  // The batting view names both teams in their places.
  in.caption = "Batting";
  const BoxDrawing batting = DrawBoxView(in);
  EXPECT_NE(Find(batting, " Riverton       "), nullptr);
  EXPECT_NE(Find(batting, " Lakeport       "), nullptr);
}

TEST(BoxViewDrawing, ALaterBlockOfAtBatsStandsHalfARowLower) {
  auto at = [&](std::string line, int column, const std::string& text) {
    line.resize(200, ' ');
    line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return line;
  };
  std::string head1 = at("1985 Riverton", 24, "Ab1");
  std::string head2 = at("1985 Riverton", 24, "Ab6");
  std::string head3 = at("1985 Riverton", 24, "Ab11");
  std::string batter = at("1 Holt RF", 24, "K");
  const BoxTextLines lines{"", head1, batter, "", head2, batter, "", head3, batter, "", "1985 Lakeport", "Riverton         IN    OUT",
                           "Lakeport         IN    OUT"};
  BoxViewInput in = ViewOf(lines, "Scoresheet-RIV");
  const BoxDrawing d = DrawBoxView(in);
  std::vector<double> headingTops;
  for (const BoxCell& c : d.cells)
    if (c.text == " Riverton" && c.rect.width == 0.13 * 14678) headingTops.push_back(c.rect.top);
  ASSERT_EQ(headingTops.size(), 3u);
  const double step = d.lineHeight;
  EXPECT_DOUBLE_EQ(headingTops[1] - headingTops[0], 3 * step + step / 2);
  EXPECT_DOUBLE_EQ(headingTops[2] - headingTops[1], 3 * step);  // "Ab11" has its 1 at column 26
}

}  // namespace
}  // namespace bb
