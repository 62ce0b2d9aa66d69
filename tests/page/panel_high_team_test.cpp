/*
 * Turns short score lines into game result records and checks the lists of extreme games built
 * from them. The first tests hand the table straight to HighTeamEntries and compare record, side
 * and value. The fixture instead stores the table in the calendar state, paints the panel through
 * a PanelFrame and then reads captions, places, colours and links back by label number. Paint must
 * therefore run before a label is looked up, and the order in which labels are painted is itself
 * part of what is checked.
 */
#include "page/panel_high_team.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/panel_painters.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/game/game_result_record.h"
#include "support/test_program.h"
#include "game/game_preferences.h"

namespace bb {
namespace {

// Filled by position in brace lists, so the field order is part of every case below. {1, 2, 1, 2,
// 7, 9, 9, 6, 1, 3, 4, 0} reads as team 1 at team 2, runs 1-2, hits 7-9, nine innings, 6/1, home
// runs 3-4 and no visitor errors.
struct Score {
  int visitor, home;
  int runsV, runsH;
  int hitsV = 5, hitsH = 5;
  int innings = 9;
  // The default month is not 0, because a record whose month is 0 counts as an empty one and would
  // be passed over.
  int month = 6, day = 1;
  int hrV = 0, hrH = 0, errV = 0, errH = 0;
};

// Slot 0 of each side array stays 0; slot 1 is the visitor and slot 2 the home side. Values are
// narrowed to one byte, so a score above 255 would wrap.
GameResultRecord Game(const Score& s, int n) {
  GameResultRecord g;
  g.GameTeamNumbers = {0, static_cast<std::uint8_t>(s.visitor), static_cast<std::uint8_t>(s.home)};
  g.ScheduledMonth = static_cast<std::uint8_t>(s.month);
  g.ScheduledDay = static_cast<std::uint8_t>(s.day);
  g.FinalRuns = {0, static_cast<std::uint8_t>(s.runsV), static_cast<std::uint8_t>(s.runsH)};
  g.FinalHits = {0, static_cast<std::uint8_t>(s.hitsV), static_cast<std::uint8_t>(s.hitsH)};
  g.HomeRunsBySide = {0, static_cast<std::uint8_t>(s.hrV), static_cast<std::uint8_t>(s.hrH)};
  g.FinalErrors = {0, static_cast<std::uint8_t>(s.errV), static_cast<std::uint8_t>(s.errH)};
  g.InningsPlayed = static_cast<std::uint8_t>(s.innings);
  g.BoxScoreName = "BOX" + std::to_string(n) + std::string(8, ' ');
  // Cuts the name to a fixed 11 characters: "BOX1" plus eight blanks is 12 long and loses one. The
  // link tests expect the name back without this padding.
  g.BoxScoreName.resize(11, ' ');
  return g;
}

// Starts with one blank record at index 0, so that record numbers run from 1 and the game count is
// the table's size less one.
std::vector<GameResultRecord> Table(const std::vector<Score>& scores) {
  std::vector<GameResultRecord> t(1);
  for (std::size_t i = 0; i < scores.size(); ++i) t.push_back(Game(scores[i], static_cast<int>(i) + 1));
  return t;
}

using E = HighTeamEntry;

// Each expected entry is record, side, value, with side 1 for the visitor, 2 for the home team and
// 0 for a both-teams list. So {3, 1, 13} is the visitor's 13 runs in record 3.
TEST(HighTeamEntries, OrderRangesAndLeagues) {
  struct Case {
    const char* what;
    std::vector<Score> games;
    HighTeamList list;
    std::array<int, 2> shown;
    std::vector<E> expected;
  };
  // In the league cases team 41 belongs to league 2 and teams 1 to 3 to league 1. The game 1 at
  // 41, ending 7-2, gives only the home side's 2 in a one-team list but 7 + 2 = 9 in a both-teams
  // list. In the low-runs case 30 + 20 = 50 falls just outside the range.
  const std::vector<Case> cases = {
      {"newer record first among equal one-team values",
       {{1, 2, 12, 3}, {2, 1, 4, 12}, {1, 2, 13, 0}},
       HighTeamList::RunsOne, {1, 1},
       {{3, 1, 13}, {2, 2, 12}, {1, 1, 12}, {2, 1, 4}, {1, 2, 3}}},
      {"visitor before home in one game", {{1, 2, 12, 12}}, HighTeamList::RunsOne, {1, 1}, {{1, 1, 12}, {1, 2, 12}}},
      {"only league 2 shown: its side alone in a one-team list",
       {{1, 41, 7, 2}}, HighTeamList::RunsOne, {0, 1}, {{1, 2, 2}}},
      {"only league 2 shown: the whole game in a both-teams list",
       {{1, 41, 7, 2}, {1, 3, 20, 20}}, HighTeamList::RunsBoth, {0, 1}, {{1, 0, 9}}},
      {"no league shown lists nothing", {{1, 41, 7, 2}}, HighTeamList::RunsBoth, {0, 0}, {}},
      {"long games: 10 to 49 innings, newest first among equals",
       {{1, 2, 3, 4, 5, 5, 9}, {1, 2, 3, 4, 5, 5, 10}, {1, 2, 3, 4, 5, 5, 50}, {1, 2, 3, 4, 5, 5, 12},
        {1, 2, 3, 4, 5, 5, 10}},
       HighTeamList::LongGames, {1, 1}, {{4, 0, 12}, {5, 0, 10}, {2, 0, 10}}},
      {"low runs: lowest first, 0 before 1, over 49 left out",
       {{1, 2, 1, 0}, {1, 2, 0, 0}, {1, 2, 30, 20}, {1, 2, 0, 1}},
       HighTeamList::LowRuns, {1, 1}, {{2, 0, 0}, {4, 0, 1}, {1, 0, 1}}},
      {"one-team range ends at 1 and 59",
       {{1, 2, 0, 60}, {1, 2, 59, 1}}, HighTeamList::RunsOne, {1, 1}, {{2, 1, 59}, {2, 2, 1}}},
      {"hits, home runs and errors read their own fields",
       {{1, 2, 1, 2, 7, 9, 9, 6, 1, 3, 4, 0}}, HighTeamList::HomeRunsOne, {1, 1}, {{1, 2, 4}, {1, 1, 3}}},
      {"errors both teams", {{1, 2, 1, 2, 7, 9, 9, 6, 1, 3, 4, 2, 4}}, HighTeamList::ErrorsBoth, {1, 1}, {{1, 0, 6}}},
      {"low hits counts a no-hitter as 0",
       {{1, 2, 1, 0, 0, 0}}, HighTeamList::LowHits, {1, 1}, {{1, 0, 0}}},
  };
  for (const Case& c : cases) {
    const auto games = Table(c.games);
    EXPECT_EQ(HighTeamEntries(c.list, games, static_cast<int>(games.size()) - 1, c.shown), c.expected) << c.what;
  }
}

TEST(HighTeamEntries, EmptyRecordsPassedOverAndListsCapped) {
  std::vector<Score> scores;
  // Fourteen equal games, 3 + 4 = 7 runs each, leave the order to the record number alone.
  for (int i = 0; i < 14; ++i) scores.push_back({1, 2, 3, 4, 6, 6});
  auto games = Table(scores);
  games[14].ScheduledMonth = 0;  // an empty record is no game
  const int count = static_cast<int>(games.size()) - 1;
  const auto runs = HighTeamEntries(HighTeamList::RunsBoth, games, count, {1, 1});
  ASSERT_EQ(runs.size(), 10u);
  // With record 14 emptied, the ten newest games are 13 down to 4.
  EXPECT_EQ(runs.front().record, 13);
  EXPECT_EQ(runs.back().record, 4);
  // One-team lists stop at 5 entries, although 13 games offer 26 equal values here.
  EXPECT_EQ(HighTeamEntries(HighTeamList::HitsOne, games, count, {1, 1}).size(), 5u);
  // A count past the table reads only what the table holds.
  EXPECT_EQ(HighTeamEntries(HighTeamList::LowRuns, games, 500, {1, 1}).size(), 10u);
  // The count limits the reading as well: with 0 nothing is listed, even though the table holds
  // games.
  EXPECT_TRUE(HighTeamEntries(HighTeamList::LowRuns, games, 0, {1, 1}).empty());
}

// Keeps one program and one page for the whole test, so settings and labels of an earlier paint
// are still there at the next one. lastLabel marks where the labels of the latest paint end.
class HighTeamPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = program.p();
    auto& teams = p.directory->TeamTable;
    const char* cities[] = {"", "Boston", "New York", "Chicago"};
    const char* abbrs[] = {"", "BOS", "NYY", "CHC"};
    for (int t = 1; t <= 3; ++t) {
      // The trailing blanks imitate a padded field; the row captions are expected without them.
      teams[static_cast<std::size_t>(t)].TeamCity = std::string(cities[t]) + "       ";
      teams[static_cast<std::size_t>(t)].TeamAbbreviation = abbrs[t];
      // Gives each team its own colour, so a wrong team shows up: team 2 gets 0x0000FF * 2 =
      // 0x0001FE, the value OneTeamColours expects.
      teams[static_cast<std::size_t>(t)].HomeBackColor = 0x0000FF * t;
      teams[static_cast<std::size_t>(t)].HomeForeColor = 0x00FF00;
    }
    metrics.newsWidth = 8000;
    metrics.leaderWidth = 9000;
    p.page->ShownLeagueFlags = {1, 1};
  }
  void Paint(const std::vector<Score>& scores) {
    Program& p = program.p();
    p.calendar->GameResultTable = Table(scores);
    p.calendar->GameResultCount = static_cast<int>(scores.size());
    PanelFrame frame(p, page, metrics);
    frame.Reset();
    frame.CurrentTop = 300;
    DisplaySnapShotHighTeam(frame);
    lastLabel = frame.LeaderLabelIndex;
    frame.Finish();
  }
  // Find can return null for a number that was not painted, and this dereferences it, so i must be
  // a label known to exist.
  const DisplayItem& L(int i) { return *page.Find(kPanelLabel, i); }
  // The label of a heading, by caption.
  int HeadingIndex(const std::string& caption) {
    // Stops at lastLabel, so a caption left on the page by an earlier paint is not found. Returns
    // 0 when there is no match, which callers check before using the index.
    for (int i = 1; i <= lastLabel; ++i)
      if (L(i).caption == caption) return i;
    return 0;
  }

  test::TestProgram program;
  OpeningPageModel page;
  PanelMetrics metrics;
  int lastLabel = 0;
};

TEST_F(HighTeamPanelTest, NoGamesIsOneHeading) {
  Paint({});
  EXPECT_EQ(lastLabel, 1);
  EXPECT_EQ(L(1).caption, "No Games Played");
  EXPECT_TRUE(L(1).font.bold);
  EXPECT_EQ(L(1).align, TextAlign::Center);
  EXPECT_EQ(L(1).rect.left, 90);
  EXPECT_EQ(L(1).rect.top, 300);
  EXPECT_EQ(L(1).rect.width, 2586);
  // Label 2 may be missing from the page or present but hidden; either way nothing is shown below
  // the heading.
  EXPECT_FALSE(page.Find(kPanelLabel, 2) != nullptr && page.Find(kPanelLabel, 2)->visible);
}

TEST_F(HighTeamPanelTest, HeadingsRowsTextsAndLinks) {
  // Team 1 wins 12-3 at team 2, with 8 and 4 hits, in 11 innings on 10/14. The extra innings are
  // needed to put a row under the last heading.
  Score oct{1, 2, 12, 3, 8, 4, 11, 10, 14};
  Paint({oct});
  // Every heading, by column, the first of each at the panel top.
  const char* captions[] = {"Runs - One Team",       "Hits - One Team",       "Home Runs - One Team",
                            "Errors - One Team",     "Runs - Both Teams",     "Hits - Both Teams",
                            "Home Runs - Both Teams", "Errors - Both Teams",  "Low Runs - Both Teams",
                            "Low Hits - Both Teams", "Long Games"};
  const int lefts[] = {90, 90, 90, 90, 3060, 3060, 3060, 3060, 6030, 6030, 6030};
  for (int c = 0; c < 11; ++c) {
    const int h = HeadingIndex(captions[c]);
    ASSERT_GT(h, 0) << captions[c];
    EXPECT_EQ(L(h).rect.left, lefts[c]) << captions[c];
    // Only the first heading of a column has a fixed top; the others move with the number of rows
    // above them.
    if (c == 0 || c == 4 || c == 8) {
      EXPECT_EQ(L(h).rect.top, 300) << captions[c];
    }
  }
  // The first list: the visitor's 12, then the home side's 3; each row three labels.
  const int runs = HeadingIndex("Runs - One Team");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(L(2).caption, "12");
  EXPECT_EQ(L(2).align, TextAlign::Right);
  // A row starts 9 twips higher than a full label height below the line above, so neighbouring
  // labels overlap. Labels within a row overlap by 7 twips in the same way.
  EXPECT_EQ(L(2).rect.top, 300 + kPageLabelHeight - 9);
  EXPECT_EQ(L(3).caption, " Boston");
  EXPECT_EQ(L(3).rect.left, L(2).rect.left + L(2).rect.width - 7);
  // A one-team row names the opponent after the date: the row of BOS shows NYY, and the row of NYY
  // shows BOS.
  EXPECT_EQ(L(4).caption, "10/14 NYY");
  EXPECT_EQ(L(5).caption, "3");
  EXPECT_EQ(L(6).caption, " New York");
  EXPECT_EQ(L(7).caption, "10/14 BOS");
  // The next heading of the column: the last row's top + 2.3 of its height.
  EXPECT_EQ(L(8).caption, "Hits - One Team");
  EXPECT_EQ(L(8).rect.top, RoundTwips(300 + 2 * (kPageLabelHeight - 9.0) + 2.3 * kPageLabelHeight));
  // Both-teams rows: the match and the date with one leading blank.
  const int both = HeadingIndex("Runs - Both Teams");
  EXPECT_EQ(L(both + 1).caption, "15");
  EXPECT_EQ(L(both + 2).caption, "   BOS @ NYY");
  EXPECT_EQ(L(both + 3).caption, " 10/14");
  // An 11-inning game is a long game.
  const int longGames = HeadingIndex("Long Games");
  EXPECT_EQ(L(longGames + 1).caption, "11");
  EXPECT_EQ(lastLabel, longGames + 3);
  // Every entry label opens the game's box score; headings open nothing.
  for (int i = 1; i <= lastLabel; ++i) {
    // Bold type is what tells a heading from a row label here.
    const bool heading = L(i).font.bold;
    auto it = page.PanelTargets.find(i);
    if (heading) {
      EXPECT_TRUE(it == page.PanelTargets.end()) << i;
      continue;
    }
    ASSERT_TRUE(it != page.PanelTargets.end()) << i;
    EXPECT_EQ(it->second.kind, PanelTargetKind::Game) << i;
    EXPECT_EQ(it->second.gameName, "BOX1") << i;
  }
  // The target is 1 on the visitor's row, 2 on the home side's row and 0 on a both-teams row.
  EXPECT_EQ(page.PanelTargets[3].target, 1);
  EXPECT_EQ(page.PanelTargets[6].target, 2);
  EXPECT_EQ(page.PanelTargets[both + 2].target, 0);
}

TEST_F(HighTeamPanelTest, DateTextsAndBoxNamesPerEntry) {
  Paint({{1, 2, 2, 1, 5, 5, 9, 3, 5}, {3, 1, 0, 4, 5, 5, 9, 12, 25}});
  const int runs = HeadingIndex("Runs - One Team");
  // 4 (record 2, home), 2 (record 1, visitor), 1 (record 1, home); the 0 is outside.
  EXPECT_EQ(L(runs + 1).caption, "4");
  EXPECT_EQ(L(runs + 3).caption, "12/25 CHC");
  EXPECT_EQ(page.PanelTargets[runs + 1].gameName, "BOX2");
  EXPECT_EQ(L(runs + 4).caption, "2");
  // One-team rows pad the date to five characters, so "3/5" gets two blanks and lines up with
  // "12/25". Both-teams rows put one blank before the date, whatever its length.
  EXPECT_EQ(L(runs + 6).caption, "  3/5 NYY");
  EXPECT_EQ(page.PanelTargets[runs + 6].gameName, "BOX1");
  EXPECT_EQ(L(runs + 7).caption, "1");
  // Three rows of three labels follow the heading, so the next heading is ten labels on. A fourth
  // row for the 0 would push it to 13.
  EXPECT_EQ(L(runs + 10).caption, "Hits - One Team");
  const int low = HeadingIndex("Low Runs - Both Teams");
  EXPECT_EQ(L(low + 1).caption, "3");
  EXPECT_EQ(L(low + 3).caption, " 3/5");
  EXPECT_EQ(L(low + 4).caption, "4");
  EXPECT_EQ(L(low + 5).caption, "   CHC @ BOS");
  EXPECT_EQ(page.PanelTargets[low + 5].gameName, "BOX2");
  // No long game: the heading stands alone in its border.
  const int longGames = HeadingIndex("Long Games");
  EXPECT_EQ(lastLabel, longGames);
}

// Labels 2 to 4 are the row of team 1 with 9 runs and labels 5 to 7 the row of team 2 with 4. The
// cases share one program, so each sets the highlight option and clears the favourites before
// painting.
TEST_F(HighTeamPanelTest, OneTeamColours) {
  struct Case {
    const char* what;
    bool highlight;
    int favourite;  // 0 none
    std::int32_t back[2];  // first and second one-team rows
  };
  const Case cases[] = {
      {"plain", false, 0, {0xFFFFFF, 0xFFFFFF}},
      {"highlight colours the first row only", true, 0, {0x0000FF, 0xFFFFFF}},
      {"a favourite's rows, wherever they are", false, 2, {0xFFFFFF, 0x0001FE}},
  };
  for (const Case& c : cases) {
    Program& p = program.p();
    p.settings->record.Set(setting::HighlightLeagueLeaders, c.highlight ? 1 : 0);
    p.rules->LeagueRules.FavouriteTeams.fill(0);
    // Favourite flags are stored from 0, so team 2 is flagged at index 1.
    if (c.favourite) p.rules->LeagueRules.FavouriteTeams[static_cast<std::size_t>(c.favourite - 1)] = 1;
    Paint({{1, 2, 9, 4}});
    for (int row = 0; row < 2; ++row)
      for (int k = 2; k <= 4; ++k) EXPECT_EQ(L(row * 3 + k).backColor, c.back[row]) << c.what << " row " << row;
    // Text and background change together: black on white by default, the team's own pair when the
    // row is coloured.
    const std::int32_t fore = c.back[1] == 0xFFFFFF ? 0 : 0x00FF00;
    EXPECT_EQ(L(7).foreColor, fore) << c.what;
    // Both-teams rows keep black on white.
    const int both = HeadingIndex("Runs - Both Teams");
    EXPECT_EQ(L(both + 1).backColor, 0xFFFFFF) << c.what;
  }
}

// The table finds a painter by its exact title, so a changed title there fails here even if the
// panel itself still paints.
TEST(HighTeamPainter, TheTableNamesIt) {
  EXPECT_EQ(PanelPainterFor(PanelPainters(), "High - Team"), &DisplaySnapShotHighTeam);
}

}  // namespace
}  // namespace bb
