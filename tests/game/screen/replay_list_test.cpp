#include "game/screen/replay_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_screen_model.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

struct Placed {
  TwipRect frame, list, hide;
};

// The frame over a play-by-play area of the given size (the reference screen, s = 1).
Placed Show(GameScreenModel& m, int width, int height, ReplayFrameCaller caller) {
  m.Item("PbpPicture", 0, ItemKind::Shape).rect = {300, 9000, width + 2, height + 2};
  m.Item("Picture2Shape", 0, ItemKind::Shape).rect = {1, 1, width, height};
  DisplayReplayFrame(m, caller);
  return {m.Item("ReplayFrame", 0, ItemKind::Shape).rect, m.Item("PBPlist", 0, ItemKind::Control).rect,
          m.Item("ReplayHideCommand", 0, ItemKind::Control).rect};
}

TEST(ReplayFrame, TheButtonAndTheMenuPlaceTheListAndHideByTheirOwnRules) {
  struct Case {
    const char* what;
    ReplayFrameCaller caller;
    int width, height;
    TwipRect list, hide;
  } cases[] = {
      // 1180 high: the list (600) is under 0.55 of the frame and stays; "Hide" 40 below it.
      {"short area", ReplayFrameCaller::Button, 6000, 1200, {20, 20, 5920, 600}, {2550, 660, 900, 360}},
      // 3980 high: the list would be over 0.55 of the frame and takes 0.75 of it.
      {"tall area", ReplayFrameCaller::Button, 6000, 4000, {20, 20, 5920, 2985}, {2550, 3045, 900, 360}},
      // 1480 high: 0.75 of the frame would push "Hide" out; it sits 20 above the
      // bottom and the list ends 40 above it.
      {"button pushed out", ReplayFrameCaller::Button, 6000, 1500, {20, 20, 5920, 1040}, {2550, 1100, 900, 360}},
      // The menu's list is 120 narrower and as high as the frame less "Hide": the
      // button 50 below it would stick out, so it sits 20 above the bottom.
      {"menu", ReplayFrameCaller::Menu, 6000, 4000, {20, 20, 5880, 3530}, {2550, 3600, 900, 360}},
  };
  for (const Case& c : cases) {
    GameScreenModel m;
    const Placed placed = Show(m, c.width, c.height, c.caller);
    EXPECT_EQ(placed.frame, (TwipRect{0, 0, c.width, c.height - 20})) << c.what;
    EXPECT_EQ(placed.list, c.list) << c.what;
    EXPECT_EQ(placed.hide, c.hide) << c.what;
    // The frame lies at the top left of the play-by-play picture, over its labels.
    EXPECT_EQ(m.AbsoluteRect(m.Item("ReplayFrame", 0, ItemKind::Shape)).top, 9000) << c.what;
    EXPECT_TRUE(m.Shown(m.Item("PBPlist", 0, ItemKind::Control))) << c.what;
    EXPECT_LE(placed.hide.top + placed.hide.height, placed.frame.height) << c.what;
    EXPECT_LE(placed.list.top + placed.list.height, placed.hide.top) << c.what;
  }
}

TEST(ReplayFrame, AnEmptyListShowsTheSeparatorAndHideTakesTheFrameAway) {
  GameScreenModel m;
  Show(m, 6000, 3000, ReplayFrameCaller::Button);
  EXPECT_EQ(m.playByPlayList, std::vector<std::string>{kReplayListSeparator});
  EXPECT_TRUE(ReplayFrameShown(m));
  HideReplayFrame(m);
  EXPECT_FALSE(ReplayFrameShown(m));
  EXPECT_FALSE(m.Shown(m.Item("PBPlist", 0, ItemKind::Control)));
  // A list with the game's lines is shown as it stands.
  m.playByPlayList = {" Smith singles to left", std::string(95, '_')};
  const std::vector<std::string> before = m.playByPlayList;
  Show(m, 6000, 3000, ReplayFrameCaller::Menu);
  EXPECT_EQ(m.playByPlayList, before);
}

TEST(ReplayListFromFilm, EachPageGivesItsLinesOfTextThenTheSeparator) {
  GameState g;
  g.driver.FilmPages.resize(3);
  FilmPageText& first = g.driver.FilmPages[0];
  first.Lines[0] = "Jones grounds to short";
  first.Lines[1] = "  an old line of a longer play";  // two blanks: not a line of this play
  first.Lines[2] = "-";
  first.Lines[3] = "Smith to first";
  first.Lines[30] = "Filed by the screen";
  FilmPageText& second = g.driver.FilmPages[1];
  second.Lines[0] = " Brown doubles";
  second.Lines[1] = "-";
  g.driver.FilmPages[2].Lines[0] = "a page past the kept ones";
  g.FilmPageNumber = 2;
  EXPECT_EQ(PlayByPlayListFromFilm(g),
            (std::vector<std::string>{"Jones grounds to short", "Smith to first", "Filed by the screen",
                                      kReplayListSeparator, " Brown doubles", kReplayListSeparator}));
  // More pages counted than kept: the kept ones are listed, the others give nothing.
  g.FilmPageNumber = 5;
  const std::vector<std::string> all = PlayByPlayListFromFilm(g);
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all[6], "a page past the kept ones");
  g.FilmPageNumber = 0;
  EXPECT_TRUE(PlayByPlayListFromFilm(g).empty());
}

// A league game played to its end: the list has one play for each film page, and
// each page's narration in the order it was told.
TEST(ReplayListFromFilm, APlayedGameListsEveryFilmedPlayInOrder) {
  test::TestProgram tp;
  Program& p = tp.p();
  test::LoadFixtureTeams(p);
  p.rules->LeagueRules.SaveComputerGameFilms = 1;
  StartHeadlessGame(p);
  const HeadlessGameResult r = PlayHeadlessGame(p);
  ASSERT_TRUE(r.finished) << r.error;
  const GameState& g = *p.game;
  ASSERT_GT(g.FilmPageNumber, 30);
  const std::vector<std::string> list = PlayByPlayListFromFilm(g);
  EXPECT_EQ(std::count(list.begin(), list.end(), std::string(kReplayListSeparator)), g.FilmPageNumber);
  std::size_t at = 0;
  for (int n = 0; n < g.FilmPageNumber; ++n) {
    const FilmPageText& page = g.driver.FilmPages[static_cast<std::size_t>(n)];
    // Every play has its first line told; the filler after its last line is not listed.
    ASSERT_FALSE(Trim(page.Lines[0]).empty()) << "page " << n + 1;
    for (const std::string& line : page.Lines) {
      if (Trim(line).empty() || Trim(line) == "-") continue;
      ASSERT_LT(at, list.size());
      EXPECT_EQ(list[at++], line) << "page " << n + 1;
    }
    ASSERT_LT(at, list.size());
    EXPECT_EQ(list[at++], kReplayListSeparator) << "page " << n + 1;
  }
  EXPECT_EQ(at, list.size());
  EXPECT_EQ(std::count(list.begin(), list.end(), std::string("-")), 0);
}

}  // namespace
}  // namespace bb
