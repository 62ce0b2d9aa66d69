#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/conversions/forced_result.h"
#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver.h"
#include "engine/driver/play_driver_state.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr const char* kOldText = "left over from an earlier game, long enough to need storage";

// Pages of an earlier game, every text of them written, handed back as a new game
// starts: the new game's pages may be written over them.
void LeaveOldPages(Program& p, int pages) {
  PlayDriverState& d = Driver(p);
  d.FilmPages.assign(static_cast<std::size_t>(pages), {});
  for (FilmPageText& page : d.FilmPages) {
    page.Title = kOldText;
    for (std::string& line : page.Lines) line = kOldText;
  }
  ResetPlayDriverState(p);
}

// A few seeded plays of a headless game whose film is kept, `old` pages of an
// earlier game handed back first; the film pages it keeps.
std::vector<FilmPageText> FilmOfScriptedPlays(int old) {
  test::TestProgram t(2024);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  p.rules->LeagueRules.SaveComputerGameFilms = 1;
  LeaveOldPages(p, old);
  StartHeadlessGame(p);
  for (const char* code : {"S", "HR", "K", "GB", "D", "FO", "K", "W", "S", "K"}) {
    SetForcedResult(p, code);
    PlayNextPlay(p);
  }
  EXPECT_GE(p.game->FilmPageNumber, 8);
  return Driver(p).FilmPages;
}

// A page is written whole: a page kept over one of an earlier game shows nothing of
// it, and the film is the one a game with no earlier pages keeps.
TEST(FilmPages, APageKeptOverAnEarlierGamesPageShowsOnlyTheNewPlay) {
  const std::vector<FilmPageText> fresh = FilmOfScriptedPlays(0);
  for (int old : {1, 4, 40}) {
    SCOPED_TRACE(old);
    const std::vector<FilmPageText> film = FilmOfScriptedPlays(old);
    ASSERT_EQ(film.size(), fresh.size());
    for (std::size_t n = 0; n < film.size(); ++n) {
      EXPECT_EQ(film[n].Title, fresh[n].Title) << "page " << n + 1;
      EXPECT_EQ(film[n].Lines, fresh[n].Lines) << "page " << n + 1;
      EXPECT_NE(film[n].Title, kOldText);
      for (std::size_t i = 0; i < film[n].Lines.size(); ++i) {
        EXPECT_NE(film[n].Lines[i], kOldText) << "page " << n + 1 << " line " << i;
        // The four lines past the thirty a page shows are always empty.
        if (i >= 30) { EXPECT_TRUE(film[n].Lines[i].empty()); }
      }
    }
  }
}

// A page's lines are its own: a copy is written without touching the page it was
// copied from, a moved page keeps the lines it had, and a page moved from reads
// blank and can be written again or over by a copy.
TEST(FilmPages, ACopyOrMoveOfAPageKeepsEachPagesOwnLines) {
  FilmPageText first;
  first.Title = "situation";
  first.Lines[0] = kOldText;
  first.Lines[33] = "the last line a page holds";
  FilmPageText copy = first;
  copy.Lines[0] = "the copy's own first line";
  EXPECT_EQ(first.Lines[0], kOldText);
  EXPECT_EQ(copy.Lines[33], "the last line a page holds");

  const FilmPageText moved = std::move(first);
  EXPECT_EQ(moved.Lines[0], kOldText);
  EXPECT_EQ(moved.Lines[33], "the last line a page holds");
  const FilmPageText& movedFrom = first;
  EXPECT_EQ(movedFrom.Lines[0], "");  // NOLINT(bugprone-use-after-move): blank, not a crash
  first.Lines[1] = "written again";
  EXPECT_EQ(first.Lines[1], "written again");

  first = copy;
  EXPECT_EQ(first.Lines, copy.Lines);
  copy.Lines[33].clear();
  EXPECT_EQ(first.Lines[33], "the last line a page holds");
  EXPECT_EQ(first.Lines.size(), 34u);
}

}  // namespace
}  // namespace bb
