/*
 * Paints the opening page over a small league in memory and reads the resulting page model:
 * captions, places, visibility and choices. The fixture prepares the panel lists, an empty
 * schedule and three teams; a test then changes program state and calls Paint again on the same
 * page. Because the model outlives a paint, the tests also cover what a repaint must keep, refresh
 * or clear. The last test uses a league written to disk and compares its folder before and after
 * painting.
 */
#include "page/page_paint.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "page/page_actions.h"
#include "page/page_bottom_grid.h"
#include "page/page_grids.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/panel_painters.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/schedule_record.h"
#include "store/settings/text_tables.h"
#include "store/league/league_data.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "page/folder_bytes.h"
#include "program/working_set.h"

namespace bb {
namespace {

// The order matters: a stored panel choice is an index into this list, and the painter test pairs
// entry i with painter i.
const char* const kFixedEntries[] = {"Snapshot",      "Leaders",       "Batting",   "Pitching",      "Team Statistics",
                                     "Team Batting",  "Team Pitching", "Team Fielding", "Home Runs", "High - Player",
                                     "High - Team",   "Playoffs",      "All-Time"};

class PagePaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = program.p();
    BuildStatLabels(p);
    for (const char* e : kFixedEntries) p.page->Lists.PanelEntries.push_back(e);
    // The team entry follows the thirteen fixed ones, so its choice number is 13 and the list has
    // 14 entries.
    p.page->Lists.PanelEntries.push_back("City3");
    p.page->Lists.PanelTeamChoices.push_back(3);
    p.page->PageTopMargin = 300;
    // Row 0 is a filler that the game count leaves out; games stand at rows 1 to
    // ScheduledGameCount.
    p.calendar->ScheduleTable.assign(1, ScheduleGameRecord{});
    p.calendar->ScheduledGameCount = 0;
    for (int t : {1, 2, 3}) {
      TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t)];
      r.TeamInUse = 1;
      r.TeamCity = "City" + std::to_string(t);
    }
    // Filled last, once the three teams above are marked in use.
    FillTeamGrid(p, *p.page);
  }
  // Appends one game and raises the count with it, as the two must agree. Position 0 of the team
  // numbers is unused; the visitor is team 1 and the home team is team 2.
  void Game(int month, int day, char status) {
    ScheduleGameRecord g;
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.GameTeamNumbers = {0, 1, 2};
    g.GameNumberOfDay = 1;
    g.ScheduledGameStatus = status;
    program.p().calendar->ScheduleTable.push_back(g);
    ++program.p().calendar->ScheduledGameCount;
  }
  // Paints onto the fixture's one page, so a second call is a repaint and not a fresh start.
  PagePaintResult Paint() { return PaintNews(program.p(), page, PageGeometry{}); }

  test::TestProgram program;
  OpeningPageModel page;
};

// With no game left to play the caption says Final; otherwise it names the next game's date.
// Showing the real leaders replaces either text.
TEST_F(PagePaintTest, LeadersCaptionByScheduleAndToggle) {
  Paint();
  EXPECT_EQ(page.Find("RealLifeLeadersLabel")->caption, " Replay Leaders - Final ");
  // The games are added out of date order: the first row is already played and the first unplayed
  // one is Jun 12, yet the caption must name Jun 5. Taking the first unplayed row would fail here.
  Game(7, 4, 'P');
  Game(6, 12, 'U');
  Game(6, 5, 'N');
  Game(6, 5, 'U');
  Paint();
  EXPECT_EQ(page.Find("RealLifeLeadersLabel")->caption, " Replay Leaders - Jun 5 ");
  EXPECT_EQ(page.NextGameDateLongText, "June 5");
  program.p().page->ShowRealLifeLeaders = 1;
  Paint();
  EXPECT_EQ(page.Find("RealLifeLeadersLabel")->caption, " Real Leaders ");
}

// The leaders caption and the "L" button stand in the lists' row at the panel's left
// edge, clear of the real or replay leaders caption in its middle; the caption a click
// switched is kept by a repaint.
TEST_F(PagePaintTest, TheLeagueButtonAndTheLeadersCaptionInTheListsRow) {
  PageGeometry geo;
  ASSERT_TRUE(PaintNews(program.p(), page, geo).full);
  const DisplayItem* button = page.Find("LeagueCommand");
  const DisplayItem* caption = page.Find(kRegularPlayoffLeaderLabel);
  const DisplayItem* list = page.Find("OpeningLeagueList");
  ASSERT_TRUE(button && caption && list);
  EXPECT_TRUE(page.Shown(*button));
  EXPECT_TRUE(page.Shown(*caption));
  EXPECT_EQ(caption->caption, kRegularSeasonLeadersCaption);
  // These rectangles are copies, so b still holds the button's first place when it is compared
  // after the second paint. Absolute places put the items and the panel picture on one scale.
  const TwipRect b = page.AbsoluteRect(*button), c = page.AbsoluteRect(*caption), l = page.AbsoluteRect(*list);
  const TwipRect panel = page.AbsoluteRect(page.LeaderPicture());
  EXPECT_EQ(b.top, l.top);
  EXPECT_EQ(b.height, l.height);
  EXPECT_LT(c.Right(), b.left);
  EXPECT_GT(c.left, panel.left);
  EXPECT_LT(b.Right(), page.AbsoluteRect(*page.Find("RealLifeLeadersLabel")).left);
  EXPECT_LT(b.Right(), l.left);
  EXPECT_GT(c.width, 0);
  // Vertically centred on the list's row.
  EXPECT_LE(std::abs((c.top + c.height / 2) - (l.top + l.height / 2)), 1);
  // Setting the caption directly has the effect of the click; the paint that follows must not put
  // the regular season text back.
  page.Find(kRegularPlayoffLeaderLabel)->caption = kPlayoffLeadersCaption;
  PaintNews(program.p(), page, geo);
  EXPECT_EQ(page.Find(kRegularPlayoffLeaderLabel)->caption, kPlayoffLeadersCaption);
  EXPECT_LT(page.AbsoluteRect(*page.Find(kRegularPlayoffLeaderLabel)).Right(), b.left);
  // The button stays where it was.
  EXPECT_EQ(page.AbsoluteRect(*page.Find("LeagueCommand")).left, b.left);
}

TEST_F(PagePaintTest, NoTeamsShowTheNoticeAndNoGrid) {
  EXPECT_EQ(Paint().teamsInUse, 3);
  EXPECT_FALSE(page.Find("NoTeamsLabel")->visible);
  EXPECT_TRUE(page.Find("OpeningGrid")->visible);
  // The flags are cleared without refilling the team grid, so the paint itself has to notice that
  // no team is left.
  for (int t : {1, 2, 3}) program.p().directory->TeamTable[static_cast<std::size_t>(t)].TeamInUse = 0;
  EXPECT_EQ(Paint().teamsInUse, 0);
  EXPECT_TRUE(page.Find("NoTeamsLabel")->visible);
  EXPECT_EQ(page.Find("NoTeamsLabel")->caption,
            "This league only contains free agents.\r\r To create or import teams select 'Rosters'. ");
  EXPECT_FALSE(page.Find("OpeningGrid")->visible);
}

TEST_F(PagePaintTest, APanelChoicePastTheListFallsBackToTheFirst) {
  Program& p = program.p();
  struct Case {
    int stored, shown, team;
  } cases[] = {{0, 0, 0}, {12, 12, 0}, {13, 13, 3}, {14, 0, 0}, {200, 0, 0}};
  for (const Case& c : cases) {
    p.settings->record.Set(setting::LeaderPanelChoice, static_cast<std::uint8_t>(c.stored));
    Paint();
    EXPECT_EQ(page.PanelChoice, c.shown) << c.stored;
    // The corrected choice is also written back to the settings, so that the stored value and the
    // panel agree.
    EXPECT_EQ(p.settings->record.Get(setting::LeaderPanelChoice), c.shown) << c.stored;
  }
  // Before the page's lists are made a stored choice stays as it is.
  p.page->Lists.PanelEntries.clear();
  // Against an empty list even a good choice lies past the end; correcting it now would lose the
  // user's saved choice before the list exists.
  p.settings->record.Set(setting::LeaderPanelChoice, 5);
  Paint();
  EXPECT_EQ(p.settings->record.Get(setting::LeaderPanelChoice), 5);
}

TEST_F(PagePaintTest, StoredChoicesOutsideTheirListsSelectNothing) {
  Program& p = program.p();
  struct Case {
    int league;
    std::array<int, 2> shown;
  } leagues[] = {{0, {1, 1}}, {1, {1, 0}}, {2, {0, 1}}, {3, {0, 0}}, {200, {0, 0}}};
  for (const Case& c : leagues) {
    p.settings->record.Set(setting::LeaderLeagueChoice, static_cast<std::uint8_t>(c.league));
    Paint();
    EXPECT_EQ(p.page->ShownLeagueFlags, c.shown) << c.league;
  }
  // A view past the three fills nothing under the heading rows.
  p.settings->record.Set(setting::BottomViewChoice, 3);
  Paint();
  // The view number is kept as stored. The grid is left with its two heading rows and no columns,
  // and no box file remains from an earlier view.
  EXPECT_EQ(page.ViewChoice, 3);
  EXPECT_EQ(page.OpeningGrid.Rows(), 2);
  EXPECT_EQ(page.OpeningGrid.Columns(), 0);
  EXPECT_TRUE(page.RecentGameBoxFile.empty());
}

TEST_F(PagePaintTest, EachEntryTextPicksItsPainter) {
  PanelPainterTable table;
  // The slots follow the order of kFixedEntries, with the favourite team's painter last at index
  // 13. A change in one order must be made in the other.
  PanelPainter* slots[] = {&table.snapshot,     &table.leaders,      &table.batting,      &table.pitching,
                           &table.teamStatistics, &table.teamBatting, &table.teamPitching, &table.teamFielding,
                           &table.homeRuns,     &table.highPlayer,   &table.highTeam,     &table.playoffs,
                           &table.allTime,      &table.favouriteTeam};
  // Distinct painters, told apart by what they note.
  static int called = -1;
  // A painter is a plain function pointer, so these lambdas can't capture anything; the note has
  // to be a static variable.
  PanelPainter painters[] = {
      [](PanelFrame&) { called = 0; },  [](PanelFrame&) { called = 1; },  [](PanelFrame&) { called = 2; },
      [](PanelFrame&) { called = 3; },  [](PanelFrame&) { called = 4; },  [](PanelFrame&) { called = 5; },
      [](PanelFrame&) { called = 6; },  [](PanelFrame&) { called = 7; },  [](PanelFrame&) { called = 8; },
      [](PanelFrame&) { called = 9; },  [](PanelFrame&) { called = 10; }, [](PanelFrame&) { called = 11; },
      [](PanelFrame&) { called = 12; }, [](PanelFrame&) { called = 13; }};
  for (int i = 0; i < 14; ++i) *slots[i] = painters[i];
  PanelFrame frame(program.p(), page, PanelMetrics{});
  const int want[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (int i = 0; i < 13; ++i) {
    // Cleared before each call, so a painter that notes nothing can't pass on the value left by
    // the one before.
    called = -1;
    PanelPainterFor(table, kFixedEntries[i])(frame);
    EXPECT_EQ(called, want[i]) << kFixedEntries[i];
  }
  // A text that matches no fixed entry goes to the favourite team's painter: a city, a different
  // case, a trailing blank or nothing at all.
  for (const char* other : {"Boston", "snapshot", "Snapshot ", ""}) {
    called = -1;
    PanelPainterFor(table, other)(frame);
    EXPECT_EQ(called, 13) << other;  // the comparison is on the exact text
  }
  // Two entries of the real table are checked as well, since the table above holds test painters.
  EXPECT_EQ(PanelPainterFor(PanelPainters(), "Snapshot"), &DisplayOpeningSnapshot);
  EXPECT_EQ(PanelPainterFor(PanelPainters(), "High - Team"), &DisplaySnapShotHighTeam);
}

// A game in progress, an internet client and the busy flag each hold back the full paint on their
// own; once all three are clear, the next paint catches up.
TEST_F(PagePaintTest, ARepaintDuringAGameTouchesOnlyTheFrame) {
  Program& p = program.p();
  ASSERT_TRUE(Paint().full);
  ASSERT_FALSE(page.StandingsLabelTeam.empty());
  const int nameLabel = page.StandingsLabelTeam.begin()->first;  // the first team row's name
  const std::string before = page.Find(kStandingsLabel, nameLabel)->caption;
  ASSERT_NE(before.find("City"), std::string::npos);
  // All three cities change, so whichever team stands in the first row, a full paint would alter
  // its caption.
  p.directory->TeamTable[1].TeamCity = "Changed";
  p.directory->TeamTable[2].TeamCity = "Changed";
  p.directory->TeamTable[3].TeamCity = "Changed";
  // One flag is set per round and the other two are cleared, which shows that each is enough
  // alone.
  for (const char* flag : {"game", "client", "busy"}) {
    p.session.GameInProgress = std::string(flag) == "game" ? "Y" : "N";
    p.session.InternetClientFlag = std::string(flag) == "client" ? "Y" : "N";
    p.session.BusyFlag = std::string(flag) == "busy" ? 1 : 0;
    const PagePaintResult r = Paint();
    EXPECT_FALSE(r.full) << flag;
    EXPECT_EQ(page.Find(kStandingsLabel, nameLabel)->caption, before) << flag;
    EXPECT_EQ(r.startUpScreen, -1) << flag;
  }
  p.session.GameInProgress = "N";
  p.session.InternetClientFlag = "N";
  p.session.BusyFlag = 0;
  Paint();
  EXPECT_NE(page.Find(kStandingsLabel, nameLabel)->caption, before);
}

TEST_F(PagePaintTest, TheStartUpScreenOpensOncePerRun) {
  Program& p = program.p();
  p.settings->record.Set(setting::StartUpScreen, 6);
  // A paint held back by a game must not use up the single opening: the first full paint
  // afterwards still returns 6, and the one after that returns -1.
  p.session.GameInProgress = "Y";
  EXPECT_EQ(Paint().startUpScreen, -1);  // not on a paint of the frame only
  p.session.GameInProgress = "N";
  EXPECT_EQ(Paint().startUpScreen, 6);
  EXPECT_EQ(Paint().startUpScreen, -1);
  // Whether the screen was opened is remembered in the page model, not in the program, so a new
  // model starts afresh. With 0 stored nothing opens, but the model is still marked as done.
  OpeningPageModel another;  // a new run
  p.settings->record.Set(setting::StartUpScreen, 0);
  EXPECT_EQ(PaintNews(p, another, PageGeometry{}).startUpScreen, -1);
  EXPECT_TRUE(another.StartUpScreenShown);
}

TEST_F(PagePaintTest, TheProjectionMarkerFollowsTheFolderName) {
  struct Case {
    const char* folder;
    bool shown;
  } cases[] = {
      {"MyProjection2025", true}, {"projection", true}, {"a/Projection/b", true},
      {"Projectio", false},       {"Season2025", false},
  };
  for (const Case& c : cases) {
    const std::filesystem::path folder = program.root() / "leagues" / c.folder;
    std::filesystem::create_directories(folder);
    program.p().folders.ActiveLeagueFolder = folder;
    Paint();
    EXPECT_EQ(page.Find("ProjectionLabel")->visible, c.shown) << c.folder;
  }
}

// The league folder's line stops short of the maker's name under it, however deep the
// folder: a deep one keeps its start and its last folder, and its tip names it whole.
TEST_F(PagePaintTest, TheLeagueFolderLineStopsShortOfTheMakersName) {
  struct Case {
    std::string folder;
    bool cut;  // whether it must be cut
  };
  // The paint saves into the league folder, so each folder is made.
  const std::filesystem::path base = program.p().folders.ActiveLeagueFolder;
  std::filesystem::path deep = base;
  for (const char* part : {"Members Of The Long Season League", "ExchangeFolderKeptForEveryMemberOfTheLeagueAndItsManagers",
                           "season-two-thousand-and-twenty-six", "Kept Here For The Whole Of The Season", "home",
                           "quorvant-data", "baseball", "Seasons", "ZT1884UnionAssociation"})
    deep /= part;
  // Folders named in letters of two bytes each, so that a cut at any byte may split one.
  std::filesystem::path accented = base;
  // Six folders of 17 to 22 letters come to 117 letters or 234 bytes, enough to force a cut.
  for (int part = 0; part < 6; ++part) accented /= [&] {
      std::string name;
      for (int letter = 0; letter < 17 + part; ++letter) name += "\xc3\xb6";
      return name;
    }();
  // Two last folders of either parity put the cut on either byte of a letter.
  const std::filesystem::path accentedOdd = accented / "ZT1884UnionAssociation1";
  // Comes after accentedOdd is made, because this line changes accented itself. The two last names
  // are 22 and 23 bytes long.
  accented /= "ZT1884UnionAssociation";
  for (const auto& f : {deep, accented, accentedOdd}) std::filesystem::create_directories(f);
  for (const Case& c : {Case{deep.string(), true}, Case{accented.string(), true}, Case{accentedOdd.string(), true},
                        Case{base.string(), false}}) {
    program.p().folders.ActiveLeagueFolder = c.folder;
    ASSERT_TRUE(Paint().full);
    const DisplayItem* line = page.Find("PlayerDirLabel");
    const DisplayItem* maker = page.Find("QVTImage");
    ASSERT_TRUE(line && maker);
    EXPECT_LT(page.AbsoluteRect(*line).Right(), page.AbsoluteRect(*maker).left) << c.folder;
    // The fixture's own folder, painted after a deep one: whole with no tip left over,
    // unless it too is too long for the line.
    if (!c.cut && line->caption.find("...") == std::string::npos) {
      EXPECT_EQ(line->caption, " League Folder: " + c.folder + " ");
      EXPECT_TRUE(line->tip.empty());
      continue;
    }
    EXPECT_EQ(line->tip, " League Folder: " + c.folder + " ");
    const std::size_t dots = line->caption.find("...");
    ASSERT_NE(dots, std::string::npos) << line->caption;
    // The fixed text " League Folder: " is 16 bytes long, so dots beyond 16 mean that at least one
    // byte of the path's start was kept.
    EXPECT_GT(dots, 16u);
    const std::string last = std::filesystem::path(c.folder).filename().string();
    // The caption ends in one blank, which is why one more character than the folder's name is
    // taken from its end.
    EXPECT_EQ(line->caption.substr(line->caption.size() - last.size() - 1), last + " ") << line->caption;
    // Every byte of the line is the folder's, none of a character cut in two.
    const std::string head = line->caption.substr(16, dots - 16);
    // Starts after the three dots and leaves out the closing blank: 3 + 1 gives the 4 taken off.
    const std::string tail = line->caption.substr(dots + 3, line->caption.size() - dots - 4);
    EXPECT_EQ(c.folder.substr(0, head.size()), head);
    EXPECT_EQ(c.folder.substr(c.folder.size() - tail.size()), tail);
    for (const std::string* piece : {&head, &tail})
      if (!piece->empty()) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character. A piece starting with one,
        // such as 0xB6, would have lost its 0xC3; a piece ending in 0xC3 would have lost its 0xB6.
        EXPECT_NE(static_cast<unsigned char>(piece->front()) & 0xC0, 0x80);
        const unsigned char last = static_cast<unsigned char>(piece->back());
        EXPECT_TRUE(last < 0x80 || (last & 0xC0) == 0x80) << "a character's first byte ends the cut";
      }
  }
}

// The short text is the first three characters, three dots and the last folder with its closing
// separator, if it has one. "/home/pat/leagues/Name/" gives "/ho", "..." and "Name/". Without a
// separator before the last character the first three characters are all that is left, so "abcd"
// becomes "abc".
TEST_F(PagePaintTest, RecentLeagueTexts) {
  struct Case {
    const char* folder;
    const char* text;
  } cases[] = {
      {"C:\\Leagues\\Name\\", "C:\\...Name\\"},
      {"C:\\Seasons\\ZT2023\\", "C:\\...ZT2023\\"},
      {"/home/pat/leagues/Name/", "/ho...Name/"},
      {"/home/pat/leagues/Name", "/ho...Name"},
      {"C:\\", "C:\\"},
      {"abcd", "abc"},
      {"ab/", "ab/"},  // a separator that is the last character only
  };
  for (const Case& c : cases) EXPECT_EQ(RecentLeagueText(c.folder), c.text) << c.folder;
  Program& p = program.p();
  // The entry of three characters and the empty one are left out of the page's list; the other two
  // keep their order.
  p.settings->RecentLeagueFolders = {"/home/pat/leagues/One/", "abc", "", "C:\\Two\\"};
  Paint();
  EXPECT_EQ(page.RecentEntries, (std::vector<std::string>{"/ho...One/", "C:\\...Two\\"}));
}

TEST_F(PagePaintTest, APaintOverAFixtureLeagueLeavesItsFolderAsItWas) {
  Program& p = program.p();
  test::WriteFixtureLeague(p, 4);
  Game(7, 1, 'U');
  Game(7, 2, 'U');
  // What opening the league did: the played games read, every team loaded once.
  LoadGameScores(p);
  // LoadTeam takes its team and slot from the working set, so both are set before each call.
  for (int team = 1; team <= 4; ++team) {
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = team;
    LoadTeam(p);
  }
  // Filled again because the fixture league replaced the three teams that SetUp had put into the
  // grid.
  FillTeamGrid(p, *p.page);
  // Taken after the loading above, so that anything loading writes is not blamed on the paint.
  const auto before = test::FolderBytes(program.league());
  for (int view : {kRecentGamesView, kHeadlinesView, kUpcomingView}) {
    p.settings->record.Set(setting::BottomViewChoice, static_cast<std::uint8_t>(view));
    ASSERT_TRUE(Paint().full);
    EXPECT_EQ(page.ViewChoice, view);
  }
  // Rows 0 and 1 are headings, so row 2 is the first game of the upcoming view, painted last.
  // Finding a team there shows that the comparison below follows a paint with real content.
  EXPECT_NE(page.OpeningGrid.Cell(2, 1).find("Town1"), std::string::npos);
  test::ExpectSameFolder(before, test::FolderBytes(program.league()));
}

}  // namespace
}  // namespace bb
