/*
 * Checks the daily league news from the data up to the desk that shows it: the date the news opens
 * on, the lists built for one day, the printed lines, and what a click on a headline does. The
 * fixture fills a small program with three cities and an empty schedule, and each test adds games
 * and players before it calls the news functions. Headlines are tied to schedule positions, so a
 * click leads through that position to the game's box file. Printing and box reports both end in
 * the presenter, which records what it was given.
 */
#include "page/news/league_news.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

class LeagueNewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = t.p();
    // The empty first name lets a month number index the table directly: 6 gives "June".
    p.settings->tables.MonthNames = {"", "January", "February", "March", "April", "May", "June",
                                     "July", "August", "September", "October", "November", "December"};
    p.directory->TeamTable[3].TeamCity = "Boston  ";
    p.directory->TeamTable[45].TeamCity = "Chicago";
    p.directory->TeamTable[201].TeamCity = "Havana";
    // Element 0 is a placeholder, so games count from 1 and the table is one longer than the game
    // count.
    p.calendar->ScheduleTable.assign(1, ScheduleGameRecord{});
    p.calendar->ScheduledGameCount = 0;
  }
  // Adds a game and names its box and headline after its position: the first one becomes "BOX1"
  // and "Game 1". A later call may move the records as the table grows, so finish with the
  // returned reference before adding another game.
  ScheduleGameRecord& Game(int month, int day, char status, int visitor = 3, int home = 45) {
    auto& s = t.p().calendar->ScheduleTable;
    s.push_back(ScheduleGameRecord{});
    t.p().calendar->ScheduledGameCount = static_cast<int>(s.size()) - 1;
    ScheduleGameRecord& g = s.back();
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.ScheduledGameStatus = status;
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.BoxScoreName = "BOX" + std::to_string(s.size() - 1);
    g.GameHeadline = "Game " + std::to_string(s.size() - 1);
    return g;
  }
  PlayerRecord& Player(const char* last, int team) {
    auto& table = t.p().working->LeaguePlayerTable;
    // The placeholder goes in once, which puts the first player at position 1. As with games, use
    // the returned reference before the next call.
    if (table.empty()) table.emplace_back();
    table.emplace_back();
    PlayerRecord& r = table.back();
    r.LastName = last;
    r.FirstName = "Al";
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    return r;
  }
  test::TestProgram t;
};

TEST_F(LeagueNewsTest, TheOpeningDate) {
  Program& p = t.p();
  EXPECT_EQ(NewsOpeningDate(p).month, 12);  // no game played
  EXPECT_EQ(NewsOpeningDate(p).day, 31);
  Game(1, 20, 'P');
  Game(2, 3, 'P');  // the latest, before March
  Game(4, 1, 'U');
  NewsDate d = NewsOpeningDate(p);
  EXPECT_EQ(d.month, 3);
  EXPECT_EQ(d.day, 30);
  Game(6, 12, 'P');
  Game(5, 30, 'P');
  // Only game 1 is given the year, while the June 12 game is number 4, so the expected 1961 does
  // not come from the latest game's own record.
  p.calendar->ScheduleTable[1].ScheduledSeasonYear = 1961;
  d = NewsOpeningDate(p);
  EXPECT_EQ(d.month, 6);
  EXPECT_EQ(d.day, 12);
  EXPECT_EQ(d.year, 1961);
}

TEST_F(LeagueNewsTest, TheFourListsAndTheirCaptions) {
  Program& p = t.p();
  PlayerRecord& a = Player("Adams", 3);
  a.AvailableFromMonth = 6;
  a.AvailableFromDay = 5;
  PlayerRecord& b = Player("Baker", 45);
  b.AvailableToMonth = 6;
  b.AvailableToDay = 5;
  // Baker's availability ends on the same day as an inactive spell does, so he is expected in both
  // lists, as leaving and as joining.
  b.InactiveStopMonth[2] = 6;
  b.InactiveStopDay[2] = 5;
  PlayerRecord& c = Player("Cuban", 201);  // a team past 80: never listed
  c.AvailableFromMonth = 6;
  c.AvailableFromDay = 5;
  PlayerRecord& d = Player("Dunn", 3);
  d.InactiveStartMonth[0] = 6;
  d.InactiveStartDay[0] = 5;
  ScheduleGameRecord& first = Game(6, 5, 'P');
  first.GameHeadline = "Boston wins the opener";
  first.GameInjuryNote = "Ortiz (7 days)";
  ScheduleGameRecord& second = Game(6, 5, 'P');  // the double-header's second game
  second.GameInjuryNote = "Li (3 days)   ";  // three characters before "(": no note
  // Statuses 'N' and 'U' are listed as scheduled; the 'X' game of this day and the 'U' game of
  // June 6 must not appear.
  Game(6, 5, 'N', 45, 3);
  Game(6, 5, 'U', 201, 3);
  Game(6, 5, 'X');
  Game(6, 6, 'U');
  const DailyNews news = BuildDailyNews(p, 6, 5);
  EXPECT_EQ(news.transactionsCaption, "Transactions for June 5");
  EXPECT_EQ(news.newsCaption, "News for June 5");
  EXPECT_EQ(news.active, (std::vector<std::string>{"Al Adams joins Boston", "Al Baker joins Chicago"}));
  EXPECT_EQ(news.inactive, (std::vector<std::string>{"Al Baker leaves Chicago", "Al Dunn leaves Boston"}));
  ASSERT_EQ(news.headlines.size(), 2u);
  // The headline is 22 characters long and is padded with 36 blanks to 58 before the injury text,
  // which drops the part from "(" on.
  EXPECT_EQ(news.headlines[0], "Boston wins the opener" + std::string(58 - 22, ' ') + "  Injury: Ortiz");
  EXPECT_EQ(news.headlines[1], "Game 2" + std::string(52, ' '));
  // Runs parallel to the headlines and holds schedule positions, which tell the two games of a
  // double-header apart.
  EXPECT_EQ(news.headlineGames, (std::vector<int>{1, 2}));
  EXPECT_EQ(news.scheduled, (std::vector<std::string>{"Chicago @ Boston", "Havana @ Boston"}));
  // The print carries the news caption, headlines and scheduled games, but no transactions.
  EXPECT_EQ(NewsPrintLines(p, news, 6, 5),
            (std::vector<std::string>{"News for June 5", "", "Headlines", news.headlines[0], news.headlines[1], "",
                                      "Scheduled Games", "Chicago @ Boston", "Havana @ Boston"}));
}

// A report output that clicks a headline while the print is being shown.
class ClickingPresenter : public ReportPresenter {
 public:
  bool Present(Program& p, ReportMode, const std::filesystem::path& file) override {
    kinds.push_back(p.reports->ReportKind);
    const Bytes bytes = ReadWholeFile(file);
    texts.emplace_back(bytes.begin(), bytes.end());
    // The click is tried only during the news print. Box reports come through here too, and
    // without the test on the print a click would call this method again from inside itself.
    if (desk != nullptr && desk->PrintingNews()) clickWhilePrinting = desk->HeadlineClicked(0) ? 1 : 0;
    return true;
  }
  NewsDesk* desk = nullptr;
  // Stays -1 if no click was tried; 0 means it was refused and 1 that it was accepted.
  int clickWhilePrinting = -1;
  std::vector<std::string> kinds, texts;
};

TEST_F(LeagueNewsTest, PrintTextAClickWhilePrintingAndDoubleHeaderBoxes) {
  Program& p = t.p();
  Game(6, 5, 'P');
  Game(6, 5, 'P');
  auto presenter = std::make_unique<ClickingPresenter>();
  // The program takes ownership in the next step, so this plain pointer is kept to read the
  // recordings.
  ClickingPresenter* shown = presenter.get();
  p.SetReportOutput(std::move(presenter));
  NewsDesk desk(p);
  shown->desk = &desk;
  desk.Show(6, 5);
  desk.Print();
  ASSERT_EQ(shown->kinds.size(), 1u);
  EXPECT_EQ(shown->kinds[0], "NEWS");
  EXPECT_NE(shown->texts[0].find("Scheduled Games"), std::string::npos);
  EXPECT_EQ(shown->clickWhilePrinting, 0);
  EXPECT_FALSE(desk.PrintingNews());
  // Each of the double-header's headlines opens its own box (older sets here).
  for (int g : {1, 2}) {
    Bytes older(20000, ' ');
    older[158] = 1;
    const std::string line = "Box of game " + std::to_string(g);
    // The text starts right after byte 158: the 13 characters of "Box of game 1" fill bytes 159 to
    // 171.
    std::copy(line.begin(), line.end(), older.begin() + 159);
    WriteWholeFile(p.LeagueFile("BOX" + std::to_string(g) + ".BOX"), older);
  }
  // The second headline is clicked first, so opening the first game's box for both would show.
  EXPECT_TRUE(desk.HeadlineClicked(1));
  EXPECT_EQ(p.game->CurrentScheduleGame, 2);
  EXPECT_TRUE(desk.HeadlineClicked(0));
  // One news print and two boxes; the refused click added no report.
  ASSERT_EQ(shown->texts.size(), 3u);
  EXPECT_NE(shown->texts[1].find("Box of game 2"), std::string::npos);
  EXPECT_NE(shown->texts[2].find("Box of game 1"), std::string::npos);
  EXPECT_FALSE(desk.HeadlineClicked(2));
}

}  // namespace
}  // namespace bb
