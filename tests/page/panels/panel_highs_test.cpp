/*
 * Checks the panel of best single-game performances, which is painted from a table kept in a file.
 * Each test writes such a file or leaves it out, paints, and compares both the labels and the file
 * afterwards. Painting may tidy the file, by dropping repeats and closing gaps, but must not
 * create it or rewrite it when there is nothing to tidy. League choice, highlighting and current
 * team names affect the screen alone.
 */
#include "page/panels/panel_highs.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "game/game_preferences.h"
#include "page/panels/leader_panel_fixture.h"
#include "program/calendar_state.h"
#include "program/rules_state.h"
#include "records/game/posting_records.h"
#include "records/team_record.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using test::LeaderPanelTest;

// Category and rank, both as the panel counts them from 1, choose the slot; the rest is its
// content. The tests fill entries by position, so the order of the fields matters.
struct Entry {
  int category, rank, value, team, opponent, roster, game, month, day;
  const char* name;
};

class HighPlayerPanelTest : public LeaderPanelTest {
 protected:
  void SetUp() override {
    // The base class has to prepare the program first, since the lines below write into its state.
    LeaderPanelTest::SetUp();
    // Any count but zero will do: with zero the panel shows just its note.
    program.p().calendar->GameResultCount = 5;
    program.p().page->PageTopMargin = 300;
    program.p().directory->TeamTable[45].TeamAbbreviation = "CHI";
  }
  fs::path File() { return program.p().LeagueFile(kTopPerformancesFileName); }
  // Slots without an entry keep value 0 and blank texts, which is how gaps are made.
  void WriteTable(const std::vector<Entry>& entries, std::uint8_t marker = kTopMarkerValue) {
    TopPerformancesRecord r;
    r.TopMarker = marker;
    for (auto& s : r.TopTeamCode) s = "   ";
    for (auto& s : r.TopPlayerName) s = std::string(15, ' ');
    for (const Entry& e : entries) {
      const auto i = static_cast<std::size_t>(TopElement(e.category, e.rank));
      r.TopValue[i] = static_cast<std::uint8_t>(e.value);
      r.TopTeamNumber[i] = static_cast<std::uint8_t>(e.team);
      r.TopOpponentNumber[i] = static_cast<std::uint8_t>(e.opponent);
      r.TopRosterIndex[i] = e.roster;
      r.TopGameNumber[i] = static_cast<std::int16_t>(e.game);
      r.TopMonth[i] = static_cast<std::uint8_t>(e.month);
      r.TopDay[i] = static_cast<std::uint8_t>(e.day);
      r.TopPlayerName[i] = e.name;
      // A deliberately outdated code: a caption with the right abbreviation must then come from
      // the current team table.
      r.TopTeamCode[i] = "OLD";
    }
    const Bytes b = EncodeTopPerformances(r);
    // The temporary stream closes the file when the statement ends, so a following paint or time
    // check sees it complete.
    std::ofstream(File(), std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  std::string FileBytes() {
    std::ifstream in(File(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  PanelFrame Paint() {
    PanelFrame f(program.p(), page, metrics);
    f.Reset();
    DisplaySnapShotHighPlayer(f);
    f.Finish();
    return f;
  }
};

TEST_F(HighPlayerPanelTest, NoPlayedGameShowsOnlyItsNoteAndAMissingFileStaysMissing) {
  program.p().calendar->GameResultCount = 0;
  PanelFrame f = Paint();
  EXPECT_EQ(f.LeaderLabelIndex, 1);
  EXPECT_EQ(L(1).caption, "No Games Played");
  EXPECT_EQ(L(1).rect, (TwipRect{141, 100, RoundTwips(0.325 * 8000 - 14), RoundTwips(kPageLabelHeight)}));
  EXPECT_FALSE(fs::exists(File()));
  program.p().calendar->GameResultCount = 5;
  EXPECT_EQ(Paint().LeaderLabelIndex, 9);  // an empty table: nine headings
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(HighPlayerPanelTest, TidiesOnScreenAndInTheFileOnceAndSkipsWhatItMust) {
  Program& p = program.p();
  p.settings->record.Set(setting::HighlightLeagueLeaders, 1);
  WriteTable({
      {3, 1, 5, 3, 5, 2, 17, 7, 4, "Adams"},
      {3, 2, 5, 3, 5, 2, 17, 7, 4, "Adams"},   // repeats entry 1
      {3, 3, 5, 3, 5, 4, 17, 7, 4, "Clark"},   // same game and figure, another player
      {3, 4, 4, 45, 3, 1, 20, 10, 12, "Dunn"},
      {8, 1, 9, 3, 5, 2, 18, 0, 1, "Adams"},   // month 0: skipped
      {8, 2, 7, 90, 5, 2, 18, 5, 1, "Nobody"}, // no such team: skipped
      {8, 3, 6, 5, 3, 3, 18, 5, 1, "Baker"},
      {11, 6, 3, 5, 3, 3, 18, 5, 1, "Baker"},  // entries 1..5 empty
  });
  p.directory->TeamTable[3].TeamAbbreviation = "BSX";  // changed since the games
  PanelFrame f = Paint();
  const int hits = Index(f, "Hits");
  ASSERT_EQ(hits, 1);
  EXPECT_EQ(L(1).rect.top, 100);
  // A row has four labels: figure, name, team, then date with opponent. Adams, Clark and Dunn fill
  // labels 2 to 13, because the repeated entry takes none.
  EXPECT_EQ(L(2).caption, "5 ");
  EXPECT_EQ(L(3).caption, " Adams");
  EXPECT_EQ(L(4).caption, "BSX");
  EXPECT_EQ(L(5).caption, "  7/4 NYY");
  // The link carries the team number and a name made from game number 17.
  EXPECT_EQ(page.PanelTargets[5], (PanelTarget{PanelTargetKind::Game, 3, "BOX17"}));
  EXPECT_EQ(L(2).backColor, 0x0000FF);  // entry 1, highlighted
  EXPECT_EQ(L(7).caption, " Clark");
  EXPECT_EQ(L(6).backColor, 0xFFFFFF);
  EXPECT_EQ(L(13).caption, "10/12 BSX");
  const int rbi = Index(f, "RBI");
  EXPECT_EQ(rbi, 14);
  EXPECT_EQ(L(rbi).rect.top, RoundTwips(f.PlaceOf(13).top + 1.2 * kPageLabelHeight));
  EXPECT_EQ(L(rbi + 2).caption, " Baker");
  // Baker is the first row shown here but still third in the stored table. Skipped entries do not
  // move him up, so he gets no highlight.
  EXPECT_EQ(L(rbi + 1).backColor, 0xFFFFFF);  // not entry 1 of its category
  const int steals = Index(f, "Stolen Bases");
  EXPECT_EQ(steals, rbi + 5);
  EXPECT_EQ(L(steals + 2).caption, " Baker");
  EXPECT_EQ(Index(f, "Home Runs"), steals + 5);
  EXPECT_EQ(L(Index(f, "Home Runs")).rect.left, RoundTwips(0.343 * 8000));

  // The file holds the tidied table: the repeat gone, the gaps closed.
  const std::string written = FileBytes();
  const TopPerformancesRecord stored = DecodeTopPerformances(Bytes(written.begin(), written.end()));
  // Removing the repeat moves Clark from 3 to 2 and Dunn from 4 to 3, which leaves slot 4 empty.
  EXPECT_EQ(Trim(stored.TopPlayerName[TopElement(3, 2)]), "Clark");
  EXPECT_EQ(stored.TopValue[TopElement(3, 4)], 0);
  EXPECT_EQ(Trim(stored.TopPlayerName[TopElement(11, 1)]), "Baker");
  EXPECT_EQ(stored.TopValue[TopElement(11, 6)], 0);

  // A paint with nothing to tidy leaves the file as it is, bytes and time.
  const std::string bytes = FileBytes();
  const auto time = fs::last_write_time(File());
  // Set back by an hour, so that a rewrite would show in the time even on a file system with
  // coarse time stamps.
  fs::last_write_time(File(), time - std::chrono::hours(1));
  // Read back instead of reusing the computed value, as the file system may store it less
  // precisely.
  const auto older = fs::last_write_time(File());
  Paint();
  EXPECT_EQ(FileBytes(), bytes);
  EXPECT_EQ(fs::last_write_time(File()), older);
}

TEST_F(HighPlayerPanelTest, UntidiedFileUntouchedAndOneLeagueAndFavourites) {
  Program& p = program.p();
  WriteTable({{25, 1, 12, 45, 3, 1, 20, 10, 12, "Dunn"}, {25, 2, 11, 5, 3, 1, 21, 6, 2, "Baker"}});
  const std::string bytes = FileBytes();
  fs::last_write_time(File(), fs::last_write_time(File()) - std::chrono::hours(1));
  const auto older = fs::last_write_time(File());
  p.page->ShownLeagueFlags = {1, 0};
  // Element 4 is team 5, Baker's team. His entry is second in its category, so the colour expected
  // below comes from the favourite and not from a first place.
  p.rules->LeagueRules.FavouriteTeams[4] = 1;
  PanelFrame f = Paint();
  const int strikeouts = Index(f, "Strikeouts");
  ASSERT_GT(strikeouts, 0);
  EXPECT_EQ(L(strikeouts).rect.left, RoundTwips(0.67 * 8000));
  EXPECT_EQ(L(strikeouts + 2).caption, " Baker");      // Dunn's league not shown
  EXPECT_EQ(L(strikeouts + 1).backColor, 0x00FF00);   // a favourite team's row
  EXPECT_EQ(L(strikeouts + 5).caption, "Pitching Game Score");
  // Leaving Dunn out is a matter of display; his entry stays in the file.
  EXPECT_EQ(FileBytes(), bytes);
  EXPECT_EQ(fs::last_write_time(File()), older);
  // A table never initialised shows as empty.
  WriteTable({{25, 1, 12, 5, 3, 1, 20, 10, 12, "Baker"}}, 0);
  EXPECT_EQ(Paint().LeaderLabelIndex, 9);
}

}  // namespace
}  // namespace bb
