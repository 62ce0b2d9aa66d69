// The box report every box-score viewer writes: the set's box text, then the chosen
// parts, as the lines of "VPC.txt".
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/text/box_report.h"
#include "game/text/game_texts.h"
#include "game/text/report_text.h"
#include "platform/desktop/computer_date.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "store/team/team_io.h"
#include "support/test_program.h"
#include "game/text/text_fixture.h"

namespace bb {
namespace {

std::vector<std::string> FileLines(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string s = ss.str();
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t end = s.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(s.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

class BoxReport : public ::testing::Test {
 protected:
  void SetUp() override {
    FixComputerDate(CivilDate{2024, 6, 5});
    test::PlayFinishedTextGame(p, false);
    box_ = p.game->BoxSet.BoxTextTable;
    sheet_ = SaveScoresheetText(p);
    plays_ = SavePlayByPlayText(p);
    // The teams on disk (the game not posted), so a stored set can load them back.
    p.session.GameInProgress = "N";
    for (int slot = 1; slot <= 2; ++slot) {
      p.working->TeamSlot = slot;
      p.working->CurrentTeam = slot;
      SaveTeam(p);
    }
  }
  void TearDown() override { FixComputerDate(std::nullopt); }

  void Choose(bool sheet, bool plays) {
    p.settings->record.Set(setting::BoxIncludeScoresheet, sheet ? 1 : 0);
    p.settings->record.Set(setting::BoxIncludePlayByPlay, plays ? 1 : 0);
  }
  // The box text at its stored width, then each chosen part as the game read back
  // renders it, after three empty lines.
  std::vector<std::string> Expected(bool sheet, bool plays) {
    std::vector<std::string> out;
    for (int n = 0; n < box_.BoxLineCount; ++n) out.push_back(LeftIn(box_.BoxLines[static_cast<std::size_t>(n)], 150));
    const std::vector<std::string> parts[] = {sheet ? SaveScoresheetText(p) : std::vector<std::string>{},
                                              plays ? SavePlayByPlayText(p) : std::vector<std::string>{}};
    for (const auto& part : parts) {
      if (part.empty()) continue;
      out.insert(out.end(), 3, "");
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }

  test::TestProgram t{2468};
  Program& p = t.p();
  BoxTextRecord box_;
  std::vector<std::string> sheet_, plays_;
};

// A stored set read back renders the same score sheet and play-by-play as the game
// that wrote it, in the order the options ask for.
TEST_F(BoxReport, StoredSetGivesBoxTextThenTheChosenParts) {
  ASSERT_GT(box_.BoxLineCount, 10);
  // The game read back renders the score sheet it was played with, and its plays.
  Choose(true, true);
  ASSERT_TRUE(ShowStoredBoxScore(p, "GAME.BOX", "").shown);
  EXPECT_EQ(SaveScoresheetText(p), sheet_);
  const auto plays = SavePlayByPlayText(p);
  ASSERT_GT(plays.size(), 100u);
  ASSERT_LE(plays.size(), plays_.size());
  EXPECT_TRUE(std::equal(plays.begin(), plays.end(), plays_.begin()));

  for (const auto& [sheet, plays] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(testing::Message() << "sheet " << sheet << " plays " << plays);
    Choose(sheet, plays);
    p.working->CurrentTeam = 33;
    p.session.GameInProgress = "Y";
    const auto report = ShowStoredBoxScore(p, "GAME.BOX", "Playoff: Oct  3 Riverton 4 Lakeport 2");
    ASSERT_TRUE(report.shown);
    EXPECT_EQ(report.kind, "BOX");
    EXPECT_EQ(report.headline, "Playoff: Oct  3 Riverton 4 Lakeport 2");
    const auto expected = Expected(sheet, plays);
    EXPECT_EQ(report.lines.size(), expected.size());
    for (std::size_t i = 0; i < std::min(expected.size(), report.lines.size()); ++i)
      if (report.lines[i] != expected[i]) {
        ADD_FAILURE() << "line " << i + 1 << ":\n" << report.lines[i] << "\n" << expected[i];
        break;
      }
    EXPECT_EQ(FileLines(t.league() / "VPC.txt"), report.lines);
    EXPECT_EQ(report.lines.front().size(), kBoxTextLineWidth);
    EXPECT_EQ(p.working->CurrentTeam, 33);
    EXPECT_EQ(p.session.GameInProgress, "N");
  }
}

// The end of a shown game reports from the set in memory: the same report as the
// stored set gives afterwards.
TEST_F(BoxReport, TheGameJustFinishedReportsAsItsStoredSet) {
  Choose(true, false);
  const auto live = WriteBoxReport(p, p.game->BoxSet, BoxReportOptionsFromSettings(p), "Riverton at Lakeport");
  ASSERT_TRUE(live.shown);
  EXPECT_EQ(FileLines(t.league() / "VPC.txt"), live.lines);
  const auto stored = ShowStoredBoxScore(p, "GAME.BOX", "Riverton at Lakeport");
  EXPECT_EQ(live.lines, stored.lines);
  EXPECT_EQ(live.headline, stored.headline);
}

TEST_F(BoxReport, SetWithoutTextRecordGivesTheShortLinesTrimmed) {
  BoxScoreSet set = p.game->BoxSet;
  set.BoxHeaderRecord.ExtendedRecordsFlag = 0;
  set.BoxHeaderRecord.ShortBoxLineCount = 2;
  set.BoxHeaderRecord.ShortBoxLines[0] = "Riverton 4   ";
  set.BoxHeaderRecord.ShortBoxLines[1] = "Lakeport 2";
  set.BoxHeaderRecord.ShortBoxLines[2] = "not counted";
  EXPECT_EQ(AssembleBoxReportLines(p, set, {true, true}), (std::vector<std::string>{"Riverton 4", "Lakeport 2"}));
}

TEST_F(BoxReport, PlayByPlayIsCutAtFiveHundredLines) {
  GameState& g = *p.game;
  g.PlayLogTable.resize(1001);
  for (int n = 1; n <= 1000; ++n) {
    g.PlayLogTable[static_cast<std::size_t>(n)].LogInning = 1;
    g.PlayLogTable[static_cast<std::size_t>(n)].LogText = "Play " + std::to_string(n);
  }
  g.PlayLogCount = 1000;
  ASSERT_GT(SavePlayByPlayText(p).size(), kBoxReportPlayByPlayLines);
  const auto lines = AssembleBoxReportLines(p, g.BoxSet, {false, true});
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(box_.BoxLineCount) + 3 + kBoxReportPlayByPlayLines);
}

TEST_F(BoxReport, UnreadableSetShowsNothingAndWritesNothing) {
  for (const char* name : {"MISSING.BOX", "../GAME.BOX"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ShowStoredBoxScore(p, name, "Playoff: x").shown);
    EXPECT_FALSE(std::filesystem::exists(t.league() / "VPC.txt"));
  }
}

}  // namespace
}  // namespace bb
