/*
 * Plays two fixture games headlessly, on 4 and 5 July, commits both, and checks the list rows and
 * report files made from their stored box scores. RecapRows supplies the box file names, those
 * names go into a RecapRequest, and CreateRecapReport returns an outcome and a file that the tests
 * read back. Each prompt is queued before the call that raises it. The computer's date is fixed
 * for the length of a test and released afterwards.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_completion.h"
#include "game/recaps/game_recaps.h"
#include "game/text/report_output.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Binary mode keeps the "\r\n" pairs as they are on disk, which the tests compare exactly. A file
// that can't be opened reads as an empty string.
std::string FileText(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Each test starts from its own program with both teams saved and two league games posted. The
// fatal asserts in SetUp keep a test body from running on a half-built league.
class GameRecaps : public ::testing::Test {
 protected:
  void SetUp() override {
    FixComputerDate(CivilDate{2024, 6, 5});
    test::LoadFixtureTeams(p);
    auto& months = p.settings->tables.MonthNames;
    // Months count from 1, so entry 0 is blank and month 7 finds "Jul".
    months = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int slot = 1; slot <= 2; ++slot) {
      p.working->TeamSlot = slot;
      p.working->CurrentTeam = slot;
      SaveTeam(p);
    }
    // The earlier day is played first, so runs_[0] belongs to 4 July and runs_[1] to 5 July, the
    // reverse of the order in which the rows are listed.
    for (int day : {4, 5}) {
      StartHeadlessGame(p, HeadlessGameSetup{7, day, "L", "D"});
      ASSERT_TRUE(PlayHeadlessGame(p).finished);
      ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
      runs_.push_back(p.game->RunsBySide);
    }
    // Copied after both games are posted, so a later difference can only come from making the
    // report.
    live_ = p.working->PlayerTable[1][1];
  }
  void TearDown() override { FixComputerDate(std::nullopt); }
  // Must stay above p, which is bound to the program inside it: members are initialised in the
  // order they are declared.
  test::TestProgram t{8642};
  Program& p = t.p();
  std::vector<BySide<int>> runs_;
  PlayerRecord live_;
};

TEST_F(GameRecaps, ListsNewestFirstAndWritesOldestFirst) {
  const auto rows = RecapRows(p, 0);
  ASSERT_EQ(rows.size(), 2u);
  // The day is padded to two places, hence the two spaces in "Jul  5". The newest row is checked
  // against runs_[1], the second game played.
  EXPECT_EQ(rows[0].text, "Jul  5 Riverton " + std::to_string(runs_[1][1]) + " Lakeport " + std::to_string(runs_[1][2]));
  EXPECT_EQ(rows[1].text.substr(0, 6), "Jul  4");
  // The second argument picks the team: 0 lists all games, 2 finds both because that team played
  // in each, and 3 played in none.
  EXPECT_EQ(RecapRows(p, 2).size(), 2u);
  EXPECT_TRUE(RecapRows(p, 3).empty());

  // The names are passed newest first, as the rows list them, yet the text must have 4 July ahead
  // of 5 July, so the report does its own ordering.
  RecapRequest r{"Week", false, true, true, {rows[0].boxFileName, rows[1].boxFileName}};
  const RecapReport report = CreateRecapReport(p, r);
  ASSERT_EQ(report.outcome, RecapOutcome::Written);
  const std::string text = FileText(report.file);
  EXPECT_EQ(report.file.filename(), "Week.txt");
  EXPECT_EQ(text.substr(0, 2), "\r\n");
  EXPECT_LT(text.find("Jul 4,"), text.find("Jul 5,"));
  EXPECT_NE(text.find("Game MVP:"), std::string::npos);
  EXPECT_NE(text.find(" He"), std::string::npos);
  // The live slots are not touched by the stored games' rebuild.
  EXPECT_TRUE(p.working->PlayerTable[1][1].SplitBattingLines == live_.SplitBattingLines);
  EXPECT_TRUE(p.working->PlayerTable[1][1].PitchingTotals == live_.PitchingTotals);
}

TEST_F(GameRecaps, LineScoresOnlyAndAnHtmlPage) {
  const auto rows = RecapRows(p, 0);
  // The first flag asks for the HTML page. With the other two off, the "Game MVP:" part must be
  // absent.
  RecapRequest r{"Lines", true, false, false, {rows[1].boxFileName}};
  const RecapReport report = CreateRecapReport(p, r);
  ASSERT_EQ(report.outcome, RecapOutcome::Written);
  const std::string text = FileText(report.file);
  // The last "\r\n" is the same empty line that opens the plain text report; here it follows the
  // page's opening tags.
  const std::string head = "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\n</HEAD>\r\n<BODY>\r\n<PRE>\r\n\r\n";
  const std::string tail = "\r\n</BODY>\r\n</HTML>\r\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_EQ(text.find("Game MVP:"), std::string::npos);
  EXPECT_EQ(HtmlEscaped("A&B <i>"), "A&amp;B &lt;i&gt;");
  EXPECT_EQ(HtmlEscaped("Riverton 5"), "Riverton 5");
}

TEST_F(GameRecaps, NamesAreCheckedBeforeAnythingIsWritten) {
  const auto rows = RecapRows(p, 0);
  // The length is judged without the outer blanks: "  ab  " has six characters but counts as two
  // and is refused, while "abc" with three is just long enough.
  struct Case {
    std::string name;
    RecapOutcome want;
  } cases[] = {
      {"ab", RecapOutcome::NameTooShort}, {"  ab  ", RecapOutcome::NameTooShort}, {"abc", RecapOutcome::Written},
      {"../up", RecapOutcome::InvalidName}, {"a/b/c", RecapOutcome::InvalidName}, {"C:x", RecapOutcome::InvalidName},
      {"what?", RecapOutcome::InvalidName},
  };
  for (const auto& c : cases) {
    if (c.want == RecapOutcome::NameTooShort) t.prompts().ExpectMessage("Please specify a recap file name!");
    if (c.want == RecapOutcome::InvalidName) t.prompts().ExpectMessage("Invalid file name!");
    EXPECT_EQ(CreateRecapReport(p, {c.name, false, false, false, {rows[0].boxFileName}}).outcome, c.want) << c.name;
  }
  // The name is a good one here, so the empty game list alone causes the refusal.
  t.prompts().ExpectMessage("You must select at least one game!");
  EXPECT_EQ(CreateRecapReport(p, {"Week", false, false, false, {}}).outcome, RecapOutcome::NoGame);
  // "../up" would have landed one level above the league folder, so that is where a stray file is
  // looked for.
  EXPECT_FALSE(std::filesystem::exists(t.league().parent_path() / "up.txt"));
}

TEST_F(GameRecaps, ASecondRunAsksBeforeOverwriting) {
  const auto rows = RecapRows(p, 0);
  ASSERT_EQ(CreateRecapReport(p, {"Week", false, false, false, {rows[0].boxFileName}}).outcome, RecapOutcome::Written);
  const std::string first = FileText(t.league() / "Week.txt");
  t.prompts().ExpectMessage("Overwrite existing file?", PromptAnswer::No);
  // Both optional parts are switched on, unlike in the first run, so a rewritten file would differ
  // from the old one. That lets the same request show that No keeps the text and Yes replaces it.
  EXPECT_EQ(CreateRecapReport(p, {"Week", false, true, true, {rows[0].boxFileName}}).outcome, RecapOutcome::KeptExisting);
  EXPECT_EQ(FileText(t.league() / "Week.txt"), first);
  t.prompts().ExpectMessage("Overwrite existing file?", PromptAnswer::Yes);
  EXPECT_EQ(CreateRecapReport(p, {"Week", false, true, true, {rows[0].boxFileName}}).outcome, RecapOutcome::Written);
  EXPECT_NE(FileText(t.league() / "Week.txt"), first);
}

TEST(RecapNames, DefaultNameFromTheSeasonText) {
  FixComputerDate(CivilDate{2025, 3, 7});
  // With true the slash that ends the season text is dropped, with false it stays; the date
  // follows as month, day and year.
  EXPECT_EQ(DefaultRecapName("1985 League/", true), "Recap-1985 League 03-07-2025");
  EXPECT_EQ(DefaultRecapName("1985 League/", false), "Recap-1985 League/ 03-07-2025");
  // This test has no fixture to release the date, so it does so itself.
  FixComputerDate(std::nullopt);
}

}  // namespace
}  // namespace bb
