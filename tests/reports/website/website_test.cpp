// The league web site built headless on fixture leagues: the entry page line by
// line for each choice of pages, the link targets, the box-score pages and their
// box names, the escaping of data text, the settings the build leaves, and a build
// that stops on an error or is refused during a game.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/text/report_output.h"
#include "platform/grid/number_text.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "reports/leaders/leader_print.h"
#include "reports/team/team_reports.h"
#include "reports/website/web_page_frame.h"
#include "reports/website/web_standings.h"
#include "reports/website/web_team_pages.h"
#include "website_fixture.h"

namespace bb {
namespace {

using test::WebsiteLeague;


// The fixture gives teams 1 to 3 managers and leaves 11 and 12 without. Its helpers build the
// lines an entry page should hold, one string to a file line, so that a test can join them in page
// order and compare the whole page.
class WebsiteTest : public ::testing::Test {
 protected:
  WebsiteTest() {
    const char* managers[] = {"", "Ann Lee", "Bo Cruz", "Cy Park"};
    for (int team = 1; team <= 3; ++team) {
      // The name fills its 20-character field, and the blanks reach the page: the heading of team
      // 1 is expected as "Ann Lee" and 13 blanks.
      L.Team(team).TeamManagerName = test::Padded(managers[team], 20);
      L.SaveTeam(team);
    }
  }
  Program& p() { return L.p(); }
  // These are the last eight lines of a page. Tests count back from the end by that number and add
  // it to expected page lengths, so a change here must be carried into them. The notice is read
  // from the settings at each call.
  std::vector<std::string> Closing() {
    return {"</PRE>", "</FONT>", "<HR>", "<ADDRESS>", p().settings->FooterNotice, "</ADDRESS>", "</BODY>", "</htmL>"};
  }

  // Upper and lower case and the doubled blanks inside the tags count, since pages are compared as
  // exact text.
  std::vector<std::string> Head() const {
    return {"<htmL>", "<HEAD>", "<TITLE>    Fixture League</TITLE>", "</HEAD>", "<HR>", "<FONT  COLOR=BLUE>",
            "<body bgcolor=ANTIQUEWHITE>", "<H1>Fixture League</H1>", "</FONT>", "<HR>", "<FONT  FACE=COURIER NEW>",
            "<BODY>", "<PRE>", "<BASEFONT FACE=COURIER NEW>"};
  }
  // The expected standings come from the same two functions the site uses. The entry page tests
  // therefore prove where the block stands and that it arrives unchanged, but not that its figures
  // are right.
  std::vector<std::string> Standings() { return BuildWebStandings(ReadWebStandingsInput(p())); }
  // City, two blanks and manager are filled to 30 columns: "Town1  Ann Lee" has 14 characters and
  // gets 16 blanks. The text is unescaped, so a name with markup must go through HtmlEscaped
  // before it is compared.
  static std::string LinkText(const std::string& city, const std::string& manager) {
    return LeftIn(city + "  " + manager, 30);
  }
  // The team links of the five fixture teams: Town1, Town11, Town12, Town2, Town3.
  static std::vector<std::string> TeamLinks() {
    const auto a = [](int team, const std::string& text) {
      return "<A HREF=teampage" + std::to_string(team) + ".htm>" + text + "</A>       ";
    };
    // An empty line comes first, then a row of three links and a row of two. The order is that of
    // the names as text, which puts team 11 before team 2, while the link targets carry the team
    // numbers.
    return {"", a(1, LinkText("Town1", "Ann Lee")) + a(11, LinkText("Town11", "")) + a(12, LinkText("Town12", "")),
            a(2, LinkText("Town2", "Bo Cruz")) + a(3, LinkText("Town3", "Cy Park")) + "</A>"};
  }

  WebsiteLeague L;
};

// The links are held as file lines and not as links: "<A HREF=" ends one line and "Records.htm>"
// begins the next, so one record book link takes two entries. The rule that closes the second row
// is part of its last entry.
struct IndexCase {
  const char* name;
  WebsiteOptions options;
  std::vector<std::string> links;  // the two link rows as written
};

TEST_F(WebsiteTest, EntryPageLineByLineForEachChoiceWithAndWithoutUpcomingGames) {
  // The two played games get records 1 and 2 in the order of these calls. The list shows the
  // newest first, so "Town11 wins" with box2.htm is expected above this one.
  const int first = L.Played(1, 2, 5, 3, "Town1 beats Town2", {"line"});
  L.Played(3, 11, 2, 7, "Town11 wins", {"line"});
  // An unplayed record lies among the games and must leave no line under "Recent Games".
  L.Unplayed(12, 1);
  L.Scheduled(2, 3, 6, 4);
  // The game entered with 'N' is missing from the upcoming games expected below, between the June
  // 4 and July 15 games that do appear.
  L.Scheduled(11, 12, 6, 5, 'N');
  L.Scheduled(12, 1, 7, 15);
  WebsiteOptions all;
  all.injuryReport = all.allStarVoting = all.records = all.teamCharts = true;
  all.pitchingLeaders = all.battingLeaders = true;
  WebsiteOptions some;
  some.battingLeaders = some.teamCharts = some.allStarVoting = true;
  // With nothing chosen the first row is an empty line and the second is the bare rule, so the two
  // rows keep their place even without links.
  const std::vector<IndexCase> cases{
      {"nothing", {}, {"", "<HR>"}},
      {"records only", [] { WebsiteOptions o; o.records = true; return o; }(),
       {"<HR>", "<A HREF=", "Records.htm>League Record Book</A>  ", "<HR>"}},
      {"some", some,
       {"<A HREF=BattingLeaders.htm>Batting Leaders</A>  <A HREF=TeamCharts.htm>Team Charts</A>  ",
        "<A HREF=allstar.htm>All-Star Voting</A>  <HR>"}},
      {"all", all,
       {"<HR>", "<A HREF=",
        "Records.htm>League Record Book</A>  <A HREF=BattingLeaders.htm>Batting Leaders</A>  "
        "<A HREF=PitchingLeaders.htm>Pitching Leaders</A>  <A HREF=TeamCharts.htm>Team Charts</A>  ",
        "<A HREF=injuryreport.htm>Injury Report</A>  <A HREF=allstar.htm>All-Star Voting</A>  <HR>"}},
  };
  const std::vector<std::string> recent{"<FONT  COLOR=BLUE FACE=ARIAL>", "<H1>Recent Games</H1>", "</FONT>",
                                        "<A HREF=", "box2.htm>Town11 wins</A>", "<A HREF=",
                                        "box" + std::to_string(first) + ".htm>Town1 beats Town2</A>", "<HR>"};
  // The day takes two columns, which gives "Jun  4" two blanks and "Jul 15" one. The first team
  // given is the visitor, before the "@".
  const std::vector<std::string> upcoming{"<FONT  COLOR=339933 FACE=ARIAL>", "<H1>Upcoming Games</H1>", "</FONT>",
                                          "Jun  4 Town2 @ Town3", "Jul 15 Town12 @ Town1", "<HR>"};
  // Variant 0 has neither games nor teams, variant 1 adds recent and upcoming games, and variant 2
  // adds the team links as well. All twelve builds write into the same site, so the exact
  // comparison also shows that nothing of the previous entry page stays behind.
  for (const IndexCase& c : cases)
    for (int variant = 0; variant < 3; ++variant) {
      SCOPED_TRACE(std::string(c.name) + " variant " + std::to_string(variant));
      WebsiteOptions o = c.options;
      o.gameList = variant == 0 ? 0 : 1;
      o.teamPages = variant == 2;
      o.upcomingGames = variant != 0;
      const WebsiteResult r = L.Build(o);
      ASSERT_TRUE(r.finished) << r.message;
      EXPECT_EQ(r.message, "Website finished!");
      // The expected page is put together in the order of its sections: head, standings, an empty
      // line, links, recent games, teams, upcoming games, closing. A section that is not chosen
      // leaves no line at all.
      std::vector<std::string> want = Head();
      for (const std::string& s : Standings()) want.push_back(s);
      want.emplace_back();
      want.insert(want.end(), c.links.begin(), c.links.end());
      if (o.gameList > 0) want.insert(want.end(), recent.begin(), recent.end());
      if (o.teamPages) {
        const auto links = TeamLinks();
        want.insert(want.end(), links.begin(), links.end());
      }
      if (o.upcomingGames) want.insert(want.end(), upcoming.begin(), upcoming.end());
      const std::vector<std::string> closing = Closing();
      want.insert(want.end(), closing.begin(), closing.end());
      test::ExpectSameLines(L.PageLines("index.htm"), want);
      // The entry page is the first one written. The test of a build that fails halfway relies on
      // this order.
      EXPECT_EQ(r.pagesWritten.front(), "index.htm");
    }
  // Without unplayed games the section is only its heading and rule.
  p().calendar->ScheduleTable.resize(1);
  // The count is set to match the shortened table before the schedule is saved. Entry 0 stays in
  // the table and is not counted as a game.
  p().calendar->ScheduledGameCount = 0;
  SaveSchedule(p());
  WebsiteOptions o;
  o.upcomingGames = true;
  ASSERT_TRUE(L.Build(o).finished);
  const std::vector<std::string> lines = L.PageLines("index.htm");
  // The closing takes the last eight lines, so the four lines before it, from end - 12 up to end -
  // 8, are the whole section.
  const std::vector<std::string> tail(lines.end() - 12, lines.end() - 8);
  EXPECT_EQ(tail, (std::vector<std::string>{"<FONT  COLOR=339933 FACE=ARIAL>", "<H1>Upcoming Games</H1>", "</FONT>", "<HR>"}));
}

TEST_F(WebsiteTest, EveryLinkTargetExistsWithItsExactCase) {
  // The remainders spread the games over teams 1, 2, 3, 1 against 11, 12, 11, 12. The scores run
  // from 0-2 to 3-2 and include the tie 2-2.
  for (int g = 0; g < 4; ++g) L.Played(1 + g % 3, 11 + g % 2, g, 2, "Game " + std::to_string(g), {"Box line"});
  L.Scheduled(1, 2, 8, 1);
  WebsiteOptions o;
  o.injuryReport = o.allStarVoting = o.records = o.teamCharts = o.pitchingLeaders = o.battingLeaders = true;
  o.upcomingGames = o.teamPages = true;
  o.gameList = 6;
  const WebsiteResult r = L.Build(o);
  ASSERT_TRUE(r.finished) << r.message;
  const std::set<std::string> files = L.SiteFiles();
  // The expected names mix capitals and small letters, and the set compares them exactly, so a
  // wrong case fails here even where the file system would forgive it.
  for (const char* name : {"index.htm", "Records.htm", "BattingLeaders.htm", "PitchingLeaders.htm", "TeamCharts.htm",
                           "injuryreport.htm", "allstar.htm", "teampage1.htm", "teampage12.htm", "box1.htm", "box4.htm"})
    EXPECT_TRUE(files.count(name)) << name;
  int links = 0;
  for (const std::string& page : files)
    for (const std::string& target : test::LinkTargets(L.Page(page))) {
      ++links;
      EXPECT_TRUE(files.count(target)) << page << " links to " << target;
    }
  // Six report links, four box scores and five teams make 15. The sum runs over every page of the
  // site, so it also fails if the search finds no links and the loop above has nothing to check.
  EXPECT_EQ(links, 6 + 4 + 5);
  // Comparing the sets works both ways: each reported page exists, and no file was written without
  // being reported.
  EXPECT_EQ(std::set<std::string>(r.pagesWritten.begin(), r.pagesWritten.end()), files);
}

TEST_F(WebsiteTest, BoxScorePagesCountTheRangeAndRefuseOtherNames) {
  // A name with path parts and one of another form: listed without a link, no page
  // and no read, though a set lies under the second name.
  L.Played(2, 3, 1, 0, "Hostile", {"Hostile line"}, "../BOX9");
  L.Played(3, 1, 1, 0, "Lower", {"Lower line"}, "BOXa");
  std::vector<std::string> box;
  for (int i = 1; i <= 90; ++i) box.push_back("Box line " + std::to_string(i));
  // This is the third box line, at index 2. Nine head lines come before the box text, so it is
  // found at lines[11].
  box[2] = "Smith <3> & Co";
  const int good = L.Played(1, 2, 5, 3, "Town1 5, Town2 3", box);
  // Only the box text of each set is read: the game's own set stays as it was.
  p().game->BoxSet.BoxTextTable.BoxLines[0] = "sentinel";
  WebsiteOptions o;
  o.gameList = 6;
  ASSERT_TRUE(L.Build(o).finished);
  EXPECT_EQ(p().game->BoxSet.BoxTextTable.BoxLines[0], "sentinel");
  EXPECT_EQ(L.SiteFiles(), (std::set<std::string>{"index.htm", "box" + std::to_string(good) + ".htm"}));
  const std::vector<std::string> lines = L.PageLines("box" + std::to_string(good) + ".htm");
  // Nine head lines, 80 box lines and eight closing lines make 97. The box text fills lines[9] to
  // lines[88], and the last ten of the 90 lines made above do not reach the page.
  ASSERT_EQ(lines.size(), 9u + 80u + 8u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 9);
  // The heading is made from the cities and the scores and not from the game's title, which is why
  // it lacks the title's comma.
  EXPECT_EQ(head, (std::vector<std::string>{"<htmL>", "<HEAD>", "<H1>Town1 5 Town2 3</H1>", "</HEAD>", "<HR>",
                                            "<FONT   FACE=COURIER NEW>", "<BODY>", "<PRE>",
                                            "<BASEFONT FACE=COURIER NEW COLOR=NAVY>"}));
  EXPECT_EQ(lines[9], LeftIn("Box line 1", 150));
  // The line is filled to 150 columns first and escaped afterwards. The 14 characters of the name
  // get 136 blanks, and the escapes then add ten characters, so this file line is 160 long.
  EXPECT_EQ(lines[11], "Smith &lt;3&gt; &amp; Co" + std::string(150 - 14, ' '));
  EXPECT_EQ(lines[88], LeftIn("Box line 80", 150));
  const std::string index = L.Page("index.htm");
  // The title stands alone between two line ends, which proves there is no link around it.
  EXPECT_NE(index.find("\r\nHostile\r\n"), std::string::npos);
  EXPECT_NE(index.find("\r\nLower\r\n"), std::string::npos);
  EXPECT_EQ(index.find("BOX9"), std::string::npos);

  // An unplayed record among the newest takes a place of the box-score range but not
  // of the list: "Last 10" then lists the good game without writing its page.
  std::filesystem::remove_all(L.Site());
  L.Unplayed(1, 3);
  for (int g = 0; g < 9; ++g) L.Played(1, 2, g, 1, "More " + std::to_string(g), {"x"});
  o.gameList = 1;
  ASSERT_TRUE(L.Build(o).finished);
  // The ten newest records are the unplayed one and the nine "More" games, which gives nine box
  // pages besides the entry page.
  EXPECT_EQ(L.SiteFiles().size(), 1u + 9u);
  EXPECT_EQ(L.SiteFiles().count("box" + std::to_string(good) + ".htm"), 0u);
  const std::string last10 = L.Page("index.htm");
  EXPECT_NE(last10.find("box" + std::to_string(good) + ".htm>Town1 5, Town2 3</A>"), std::string::npos);
  EXPECT_EQ(last10.find("Not played"), std::string::npos);
  // The ten listed games are the nine "More" games and the good one, so "Lower" would be the
  // eleventh.
  EXPECT_EQ(last10.find("Lower"), std::string::npos);

  // A set of the older, shorter layout gets no page; one whose header says no text
  // follows gets a page of blank lines.
  const int older = L.Played(2, 1, 0, 1, "Older", {"x"});
  WriteWholeFile(L.t.league() / ("BOX" + std::to_string(older) + ".BOX"), Bytes(20000, ' '));
  const int bare = L.Played(2, 1, 0, 2, "Bare", {"x"});
  {
    // The set holds a text line, but its header is left as a new set has it. The page must follow
    // the header, so "not shown" may not appear and each of the 80 lines is 150 blanks.
    BoxScoreSet set;
    set.BoxTextTable.BoxLines[0] = "not shown";
    WriteWholeFile(L.t.league() / ("BOX" + std::to_string(bare) + ".BOX"), EncodeBoxSet(set));
  }
  o.gameList = 1;
  ASSERT_TRUE(L.Build(o).finished);
  // The record was added after the previous build, so no page of that number could be left over
  // from it.
  EXPECT_FALSE(L.SiteFiles().count("box" + std::to_string(older) + ".htm"));
  const std::vector<std::string> blank = L.PageLines("box" + std::to_string(bare) + ".htm");
  ASSERT_EQ(blank.size(), 9u + 80u + 8u);
  EXPECT_EQ(blank[9], std::string(150, ' '));
}

TEST_F(WebsiteTest, DataTextIsEscapedAndNamesStayAsTheyAre) {
  L.SetTitle("Bat & Ball <League>");
  L.Team(2).TeamCity = test::Padded("Rock&Roll", 15);
  L.Team(2).TeamManagerName = test::Padded("<i>Boss</i>", 20);
  L.SaveTeam(2);
  L.Played(1, 2, 4, 4, "Town1 <ties> Rock&Roll", {"A<B"});
  L.Scheduled(2, 1, 9, 9);
  WebsiteOptions o;
  o.teamPages = o.upcomingGames = true;
  o.gameList = 1;
  ASSERT_TRUE(L.Build(o).finished);
  const std::string index = L.Page("index.htm");
  EXPECT_NE(index.find("<TITLE>    Bat &amp; Ball &lt;League&gt;</TITLE>"), std::string::npos);
  EXPECT_NE(index.find("<H1>Bat &amp; Ball &lt;League&gt;</H1>"), std::string::npos);
  EXPECT_NE(index.find("box1.htm>Town1 &lt;ties&gt; Rock&amp;Roll</A>"), std::string::npos);
  EXPECT_NE(index.find("Sep  9 Rock&amp;Roll @ Town1"), std::string::npos);
  // Filling comes before escaping here too: 22 characters and eight blanks make the 30 columns,
  // and the entities then lengthen the text without disturbing what a browser shows.
  EXPECT_NE(index.find(">" + HtmlEscaped(LinkText("Rock&Roll", "<i>Boss</i>")) + "</A>"), std::string::npos);
  // Six blanks follow the nine characters of the city, a field of 15 counted before escaping.
  EXPECT_NE(index.find("  Rock&amp;Roll      "), std::string::npos);  // the standings line
  // None of the raw forms may be left anywhere on the page. The escaped text does not match them,
  // since "Rock&amp;Roll" does not contain "Rock&Roll".
  for (const char* bad : {"<i>", "<League>", "<ties>", "Rock&Roll"}) EXPECT_EQ(index.find(bad), std::string::npos) << bad;
  const std::string team = L.Page("teampage2.htm");
  EXPECT_NE(team.find("<TITLE>Rock&amp;Roll Nine2</TITLE></HEAD>"), std::string::npos);
  EXPECT_NE(team.find("<H1>&lt;i&gt;Boss&lt;/i&gt;         </H1>"), std::string::npos);
  // The title with "<ties>" is used in the list of games, while the box page names the cities and
  // scores.
  EXPECT_NE(L.Page("box1.htm").find("<H1>Town1 4 Rock&amp;Roll 4</H1>"), std::string::npos);
  // Ordinary names are written as they stand.
  EXPECT_NE(index.find("<A HREF=teampage1.htm>" + LinkText("Town1", "Ann Lee") + "</A>"), std::string::npos);
}

TEST_F(WebsiteTest, TeamPagesHoldTheTeamReportTexts) {
  L.Team(3).TeamNickname = test::Padded("Town3", 15);
  L.SaveTeam(3);
  // A team without a city gets a link but no page.
  L.Team(12).TeamCity = test::Padded("", 15);
  L.SaveTeam(12);
  WebsiteOptions o;
  o.teamPages = true;
  ASSERT_TRUE(L.Build(o).finished);
  EXPECT_EQ(L.SiteFiles().count("teampage12.htm"), 0u);
  EXPECT_NE(L.Page("index.htm").find("<A HREF=teampage12.htm>"), std::string::npos);

  // The team report window's own path, with the site's name order.
  p().session.WebSiteBuilderShown = true;
  // These are the window's own steps in their needed order: the list choices are set before the
  // click that fills the grids, and the team list is built before a line is looked up in it.
  TeamReportsState s;
  LoadTeamReports(p(), s);
  StatisticsListClick(p(), s, 1);
  s.BattingIndex = kBatStandard;
  s.PitchingIndex = kPitchStandard;
  BuildTeamList(p(), s);
  // The click takes a line of the list and not a team number, so the line of team 1 is looked up
  // in TeamOrder. The loop ends only when it meets team 1, which must therefore be in the list.
  int line = 0;
  while (s.TeamOrder[static_cast<std::size_t>(line)] != 1) ++line;
  TeamListClick(p(), s, line);
  p().session.WebSiteBuilderShown = false;
  // A heading and at least five players in each grid keep the comparison below from passing on
  // empty reports.
  ASSERT_GT(s.BatterGrid.Rows(), 5);
  ASSERT_GT(s.PitcherGrid.Rows(), 5);
  std::vector<std::string> report = WebTeamGridText(s.BatterGrid);
  report.emplace_back();
  for (const std::string& l : WebTeamGridText(s.PitcherGrid)) report.push_back(l);
  report.emplace_back();
  report.emplace_back();
  std::vector<std::string> want{"<htmL>", "<HEAD>", "<TITLE>Town1 Nine1</TITLE></HEAD>", "<FONT  COLOR=NAVY>",
                                "<body bgcolor=ANTIQUEWHITE>", "<H1>Town1 Nine1    </H1></FONT>",
                                "<H1>Ann Lee             </H1>", "<HR>", "<FONT   FACE=COURIER NEW>", "<BODY>", "<PRE>",
                                "<BASEFONT FACE=COURIER NEW COLOR=NAVY>"};
  // A line whose first character after the blanks is a full stop becomes a rule and an empty line;
  // other lines are escaped and kept. The test for npos must come first, because a blank line has
  // no such character to look at.
  for (const std::string& l : report) {
    if (l.find_first_not_of(' ') != std::string::npos && l[l.find_first_not_of(' ')] == '.') {
      want.emplace_back("<HR>");
      want.emplace_back();
    } else {
      want.push_back(HtmlEscaped(l));
    }
  }
  const std::vector<std::string> closing = Closing();
  want.insert(want.end(), closing.begin(), closing.end());
  test::ExpectSameLines(L.PageLines("teampage1.htm"), want);
  // The grids' texts begin with their header rows, names ordered, the last (hidden)
  // column left out.
  EXPECT_EQ(report[0].substr(0, 19), LeftIn(Trim(s.BatterGrid.Cell(0, 0)), 18) + " ");
  EXPECT_LT(Trim(s.BatterGrid.Cell(1, 0)), Trim(s.BatterGrid.Cell(2, 0)));
  // A team whose nickname is its city is titled by the city alone.
  EXPECT_NE(L.Page("teampage3.htm").find("<TITLE>Town3</TITLE></HEAD>"), std::string::npos);
  // The team-report choice is stored, the working set untouched.
  EXPECT_EQ(p().settings->record.Get(setting::TeamReportStatSet), 2);
}

// A name must be "BOX" in capitals followed by one or more digits up to its end. Leading zeros
// pass, while an extension, a trailing blank, a sign or a path part is refused, so an accepted
// name cannot lead out of the folder.
TEST(WebBoxNameTest, OnlyBoxAndDigitsAreAccepted) {
  for (const char* good : {"BOX1", "BOX2430", "BOX007"}) EXPECT_TRUE(IsWebBoxName(good)) << good;
  for (const char* bad : {"", "BOX", "box12", "BOX12.BOX", "BOX1 ", "../BOX9", "BOX9/..", "BOXa", "XBOX1", "BOX-1"})
    EXPECT_FALSE(IsWebBoxName(bad)) << bad;
}

TEST(WebTeamGridTextTest, WidthsByHeaderHiddenColumnsAndShortValues) {
  TextGrid g;
  g.Reset(2, 6);
  // The third and the last column must not reach the text. The widths of the others are 19 with
  // the blank after the name, 4, 12 and 7, which makes a heading line of 42 characters.
  const char* header[] = {"Name", "HR", "HIDDEN", "Value", "ops", "last"};
  const char* row[] = {"A Very Long Player Name", "12345", "secret", "1.5", "  .812 ", "x"};
  for (int c = 0; c < 6; ++c) {
    g.Cell(0, c) = header[c];
    g.Cell(1, c) = row[c];
  }
  const std::vector<std::string> text = WebTeamGridText(g);
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0], "Name               " "  HR" "       Value" "    ops");
  // 18 characters of the name, the last four of "12345", the value after seven blanks
  // only (fewer than 12 columns), OPS in 7.
  EXPECT_EQ(text[1], "A Very Long Player " "2345" "       1.5" "   .812");
}

TEST_F(WebsiteTest, SettingsTheBuildLeavesChanged) {
  // The starting values differ from those expected after the build, so a build that left the
  // settings alone would fail.
  p().settings->record.Set(setting::LeaderBoardStatSet, static_cast<std::uint8_t>(1));
  p().settings->record.Set(setting::LeaderBatListChoice, static_cast<std::int16_t>(0));
  p().settings->record.Set(setting::LeaderPitchListChoice, static_cast<std::int16_t>(0));
  WebsiteOptions o;
  o.battingLeaders = true;
  ASSERT_TRUE(L.Build(o).finished);
  EXPECT_EQ(p().settings->record.Get(setting::LeaderBoardStatSet), 2);
  EXPECT_EQ(p().settings->record.Get(setting::LeaderBatListChoice), 2);
  // The pitching choice changes too, although only the batting leaders were asked for.
  EXPECT_EQ(p().settings->record.Get(setting::LeaderPitchListChoice), 2);
  EXPECT_EQ(p().settings->record.Get(setting::LeaderSubListChoice), 1);
  EXPECT_FALSE(p().session.WebSiteBuilderShown);
  const std::string page = L.Page("BattingLeaders.htm");
  EXPECT_NE(page.find(kLeaderReportTitle), std::string::npos);
  EXPECT_NE(page.find("Abbott"), std::string::npos);
  EXPECT_NE(page.find("\r\n" + std::string(105, '_') + "\r\n</PRE>"), std::string::npos);
  // "VPC.txt" holds the last report of the build.
  EXPECT_EQ(ReadReportForPage(ReportFilePath(p())).back(), std::string(105, '_'));
}

TEST(WebPageFrameTest, SectionTitlesBecomeRedHeadingsAndTextIsEscaped) {
  std::vector<std::string> page;
  // The title keeps its three leading blanks and gets two more in the heading, and an empty line
  // is added after it. "League Lx" differs from the title early on and stays ordinary text.
  AppendWithHeadingRule(page, {"   League Leaders & <More>", "League Lx", "a<b"});
  EXPECT_EQ(page, (std::vector<std::string>{"<HR>", "<FONT COLOR=RED FACE=ARIAL>",
                                            "<H2>     League Leaders &amp; &lt;More&gt;</H2>", "</FONT>", "", "League Lx",
                                            "a&lt;b"}));
  // Each line gets its line end, the last one and the empty one included.
  EXPECT_EQ(WebPageBytes({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST_F(WebsiteTest, AnErrorHalfwayIsReportedWithWhatWasWritten) {
  L.Played(1, 2, 5, 3, "One", {"x"});
  // A directory that already has the page's name makes writing that page fail, and its inner
  // directory keeps it from being empty. The entry page comes before it and the box scores after
  // it, so the build breaks between them.
  std::filesystem::create_directories(L.Site() / "Records.htm" / "inside");
  WebsiteOptions o;
  o.records = o.battingLeaders = true;
  o.gameList = 1;
  const WebsiteResult r = L.Build(o);
  EXPECT_FALSE(r.finished);
  EXPECT_EQ(r.pagesWritten, std::vector<std::string>{"index.htm"});
  EXPECT_EQ(r.message.find("Website finished!"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this demands that the
  // message begin with these words.
  EXPECT_EQ(r.message.rfind("The website was not finished: ", 0), 0u) << r.message;
  EXPECT_NE(r.message.find("1 page was written before it: index.htm."), std::string::npos) << r.message;
  EXPECT_FALSE(L.SiteFiles().count("box1.htm"));

  // "WEBSITE" as a file: nothing is written.
  std::filesystem::remove_all(L.Site());
  { std::ofstream(L.Site()) << "x"; }
  // The stream is a temporary and has closed by now, so the file exists. A folder of the same name
  // cannot be made, and the build fails before its first page.
  const WebsiteResult file = L.Build({});
  EXPECT_FALSE(file.finished);
  EXPECT_TRUE(file.pagesWritten.empty());
  EXPECT_NE(file.message.find("No page was written."), std::string::npos) << file.message;
}

// A refusal is told apart from a failure by its own flag and text. It comes before the site folder
// is made, so a refused build leaves nothing on the disk.
TEST_F(WebsiteTest, RefusedWhileAGameIsInProgress) {
  p().session.GameInProgress = "Y";
  const WebsiteResult r = L.Build({});
  EXPECT_TRUE(r.refused);
  EXPECT_FALSE(r.finished);
  EXPECT_EQ(r.message, kWebsiteRefusedText);
  EXPECT_FALSE(std::filesystem::exists(L.Site()));
}

}  // namespace
}  // namespace bb
