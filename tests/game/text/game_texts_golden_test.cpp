// A seeded fixture game rendered as its box score, score sheet and play-by-play
// with recap, checked against texts read once by eye and kept beside this test.
// BB_UPDATE_GOLDEN=1 writes the texts afresh.
#include "support/test_paths.h"
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/box_score.h"
#include "game/game_preferences.h"
#include "game/text/game_texts.h"
#include "game/text/report_text.h"
#include "platform/desktop/computer_date.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "game/text/text_fixture.h"


namespace bb {
namespace {

std::filesystem::path GoldenFolder() { return bb::test::SourceDir() / "tests/game/text/golden"; }

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

void CheckGolden(const std::string& name, const std::vector<std::string>& lines) {
  const auto file = GoldenFolder() / name;
  if (std::getenv("BB_UPDATE_GOLDEN")) {
    WriteReportLines(file, lines);
    return;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(Joined(lines), ss.str()) << name;
}

class GameTextsGolden : public ::testing::Test {
 protected:
  void SetUp() override { FixComputerDate(CivilDate{2024, 6, 5}); }
  void TearDown() override { FixComputerDate(std::nullopt); }
};

TEST_F(GameTextsGolden, SeededGameRendersItsTexts) {
  test::TestProgram t(2468);
  Program& p = t.p();
  test::PlayFinishedTextGame(p, true);
  const GameCore before = *p.game;
  const auto box = SaveBoxScoreText(p);
  const auto sheet = SaveScoresheetText(p);
  const auto plays = SavePlayByPlayText(p);
  CheckGolden("box_score.txt", box);
  CheckGolden("score_sheet.txt", sheet);
  CheckGolden("play_by_play.txt", plays);
  // Rendering changes nothing and gives the same bytes again.
  EXPECT_TRUE(before == static_cast<const GameCore&>(*p.game));
  EXPECT_EQ(SaveBoxScoreText(p), box);
  EXPECT_EQ(SaveScoresheetText(p), sheet);
  EXPECT_EQ(SavePlayByPlayText(p), plays);
}

}  // namespace
}  // namespace bb
