/*
 * Runs the split import against a small 1925 league and checks what it leaves in the player file.
 * The fixture writes seven players and two CSV files, one for batting and one for pitching, into
 * the test's own folders. A test first queues the prompts it expects with their answers, then
 * calls ImportSeamheadsSplits and reads the records back from disk. One test follows the import to
 * its end. The other three stop it, by an answer of No, by totals that cannot be met or by
 * unusable files, and check that the stored statistics stay as they were.
 */
#include "history/tools/splits/split_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Returns a reference so that Player can fill a line in place. The const overload below returns a
// copy and is the one chosen for a temporary such as At(3).SplitBattingLines, which cannot bind to
// a non-const reference.
StatLine& Real(StatBlock& b, int hand) { return b[static_cast<std::size_t>(StatLineIndex(hand, kRealKind))]; }
StatLine Real(const StatBlock& b, int hand) { return b[static_cast<std::size_t>(StatLineIndex(hand, kRealKind))]; }

struct Line {
  int ab = 0, h = 0, bb = 0, rbi = 0;
};

// Starts from a record decoded from zero bytes and fills either the batting or the pitching block,
// hand 1 being left and hand 2 right. The combined line is the sum of both, so a new player's
// splits add up: {5, 2, 0, 5} twice gives 10 at-bats, 4 hits and 10 runs batted in.
PlayerRecord Player(const std::string& first, const std::string& last, int team, Line left, Line right,
                    bool pitching = false) {
  PlayerRecord r = DecodePlayerRecord(Bytes(kPlayerRecordLength, 0));
  r.FirstName = first;
  r.LastName = last;
  r.Bats = 'R';
  r.Throws = 'R';
  r.Age = 27;
  r.StatYear = 1925;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  StatBlock& block = pitching ? r.SplitPitchingLines : r.SplitBattingLines;
  StatLine& total = pitching ? r.CombinedPitchingLine : r.CombinedBattingLine;
  for (int hand = 1; hand <= 2; ++hand) {
    const Line& l = hand == 1 ? left : right;
    StatLine& s = Real(block, hand);
    s.AtBats = static_cast<std::int16_t>(l.ab);
    s.BaseHits = static_cast<std::int16_t>(l.h);
    s.BasesOnBalls = static_cast<std::int16_t>(l.bb);
    s.RunsBattedIn = static_cast<std::int16_t>(l.rbi);
  }
  total.AtBats = static_cast<std::int16_t>(left.ab + right.ab);
  total.BaseHits = static_cast<std::int16_t>(left.h + right.h);
  total.BasesOnBalls = static_cast<std::int16_t>(left.bb + right.bb);
  total.RunsBattedIn = static_cast<std::int16_t>(left.rbi + right.rbi);
  return r;
}

// One split record: the values named, the rest 0 (value order: AB H 2B 3B HR RBI BB IBB SO HBP SH SF -).
std::string Row(int season, const std::string& team, const std::string& first, const std::string& last,
                std::vector<int> left, std::vector<int> right) {
  // Five leading items and two sets of 13 make the 31 items of a record. A short list is padded
  // with zeros, so {3} becomes 3 at-bats and twelve zeros.
  left.resize(13, 0);
  right.resize(13, 0);
  std::string row = std::to_string(season) + "," + team + ",x," + first + "," + last;
  for (int v : left) row += "," + std::to_string(v);
  for (int v : right) row += "," + std::to_string(v);
  return row + "\n";
}

class SplitImport : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = t.root() / "splits";
    fs::create_directories(folder);
    auto& teams = p.directory->TeamTable;
    teams[1].TeamInUse = 1;
    teams[1].TeamSeasonYear = 1925;
    teams[1].TeamAbbreviation = "BOS";
    teams[1].TeamCity = "Boston";
    teams[2].TeamInUse = 1;
    teams[2].TeamSeasonYear = 1925;
    teams[2].TeamAbbreviation = "NYY";
    teams[2].TeamCity = "New York";
    players = {
        Player("James", "Smith", 1, {5, 2, 0, 5}, {5, 2, 0, 5}),     // 1: pass 2 (Jim)
        Player("Tom", "Brown", 1, {20, 5, 0, 0}, {20, 5, 0, 0}),     // 2: PA 40, record PA 5
        Player("Big", "Hitter", 1, {200, 60, 0, 0}, {200, 60, 0, 0}),  // 3: PA 400, record 100: no match
        Player("Lefty", "Grove", 1, {100, 30, 10, 0}, {100, 30, 10, 0}, true),  // 4: pitcher
        Player("Tom", "Brown", 99, {1, 1, 1, 1}, {1, 1, 1, 1}),      // 5: copy of 2 and 7
        Player("Tom", "Brown", 2, {3, 1, 0, 0}, {2, 1, 0, 0}),       // 7 -> 6: PA 5, no record
        Player("No", "Body", 99, {9, 9, 9, 9}, {9, 9, 9, 9}),        // 7: copy of nobody
    };
    Bytes all;
    for (std::size_t i = 0; i < players.size(); ++i) {
      // A player's number is his place in the file, counted from 1. The tests read records by that
      // number, so moving an entry in the list above changes what At(n) returns.
      players[i].PlayerRecordNumber = static_cast<std::int16_t>(i + 1);
      const Bytes b = EncodePlayerRecord(players[i]);
      all.insert(all.end(), b.begin(), b.end());
    }
    WriteWholeFile(File(), all);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test opens it. Tom Brown has a row of another season with 99 at-bats a side, which would
    // show in his result if it were used, and his 1925 row gives the team in lower case.
    std::ofstream(folder / kBattingSplitsFile)
        << "season,team,x,first,last" << std::string(26, ',') << "\n"
        << Row(1925, "BOS", "Jim", "Smith", {14, 4, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 9})
        << Row(1924, "BOS", "Tom", "Brown", {99}, {99})
        << Row(1925, "bos", "Tom", "Brown", {3}, {2})
        << Row(1925, "BOS", "Big", "Hitter", {50}, {50})
        << Row(1925, "BOS", "Extra", "Fifty", {25}, {25})
        << Row(1925, "BOS", "Extra", "FiftyOne", {25}, {26});
    // Grove is stored with 100 at-bats and 10 walks a side. The row differs in both, so the test
    // can tell values taken from the file from values left alone.
    std::ofstream(folder / kPitchingSplitsFile)
        << "season,team,x,first,last" << std::string(26, ',') << "\n"
        << Row(1925, "BOS", "Lefty", "Grove", {80, 20, 0, 0, 0, 0, 5}, {150, 40, 0, 0, 0, 0, 15});
  }
  fs::path File() { return p.LeagueFile(kPlayerFileName); }
  // Reads from disk on each call, so the checks see what was stored and not the players vector.
  PlayerRecord At(std::int64_t n) { return ReadPlayerRecordFrom(File(), n); }
  std::string FileBytes() {
    std::ifstream in(File(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  // Queues the prompts that open a run answered with Yes. Of the two Extra rows, which match no
  // player, the one with 25 + 26 = 51 at-bats has a question here and the one with exactly 50 has
  // none.
  void Questions() {
    t.prompts().ExpectMessage("Update SPLITS For 1925?", PromptAnswer::Yes);
    t.prompts().ExpectMessage(" 1925 BATTING: SEAMHEADS Import data NOT assigned for Big Hitter", PromptAnswer::Yes);
    t.prompts().ExpectMessage("NOT assigned for Extra FiftyOne", PromptAnswer::Yes);
  }
  test::TestProgram t;
  // The initializer calls t, and members are constructed in the order of their declaration, so t
  // has to stay above p.
  Program& p = t.p();
  fs::path folder;
  std::vector<PlayerRecord> players;
};

TEST_F(SplitImport, BothPassesShareRuleAndCopies) {
  Questions();
  // The 400 is the player's own 200 + 200 at-bats with no walks, not the 100 of his row.
  t.prompts().ExpectMessage(" 1925 BATTING: No IMPORT data for QVT X: 3  ID: 3  Big Hitter  Boston          QVT: 400",
                            PromptAnswer::Yes);
  t.prompts().ExpectMessage("Splits Complete!");
  SplitImportRun run;
  ASSERT_TRUE(ImportSeamheadsSplits(p, folder, run));
  // The streamed text is evaluated when the expectation fails, so the first element is not asked
  // for while the list is empty.
  EXPECT_TRUE(t.prompts().Failures().empty()) << t.prompts().Failures()[0];
  // Smith and the Boston Brown. Hitter has a row but is too far from it, and the New York Brown
  // has no row.
  EXPECT_EQ(run.battersMatched, 2);
  EXPECT_EQ(run.pitchersMatched, 1);

  // Total 10 at-bats, L 14: 10 and 0; RBI total 10, L 4 and R 9: 4 and 6.
  PlayerRecord smith = At(1);
  // The figures fit a rule that takes the left value up to the season total and gives the right
  // side the rest. Four of the 10 runs batted in go left, so 6 go right although the row says 9.
  EXPECT_EQ(Real(smith.SplitBattingLines, 1).AtBats, 10);
  EXPECT_EQ(Real(smith.SplitBattingLines, 2).AtBats, 0);
  EXPECT_EQ(Real(smith.SplitBattingLines, 1).RunsBattedIn, 4);
  EXPECT_EQ(Real(smith.SplitBattingLines, 2).RunsBattedIn, 6);
  EXPECT_EQ(Real(smith.SplitBattingLines, 1).BaseHits, 4);
  EXPECT_EQ(smith.CombinedBattingLine.AtBats, 10);
  // PA 40 against a record of PA 5: matched by the full name.
  PlayerRecord brown = At(2);
  EXPECT_EQ(Real(brown.SplitBattingLines, 1).AtBats, 3);
  // The season total of 40 is kept: 40 - 3 = 37, not the 2 of the row.
  EXPECT_EQ(Real(brown.SplitBattingLines, 2).AtBats, 37);
  // Not matched: as it was.
  EXPECT_EQ(Real(At(3).SplitBattingLines, 1).AtBats, 200);
  // The pitcher: at-bats and walks as read, hits by the share rule.
  PlayerRecord grove = At(4);
  EXPECT_EQ(Real(grove.SplitPitchingLines, 1).AtBats, 80);
  EXPECT_EQ(Real(grove.SplitPitchingLines, 2).AtBats, 150);
  // For a pitcher the total follows the file: 80 + 150 = 230 replaces the stored 200.
  EXPECT_EQ(grove.CombinedPitchingLine.AtBats, 230);
  EXPECT_EQ(Real(grove.SplitPitchingLines, 1).BaseHits, 20);
  EXPECT_EQ(Real(grove.SplitPitchingLines, 2).BaseHits, 40);
  EXPECT_EQ(grove.CombinedPitchingLine.BaseHits, 60);
  EXPECT_EQ(grove.CombinedPitchingLine.BasesOnBalls, 20);
  // The free agent: the sum of the two league Tom Browns; the other copy emptied.
  PlayerRecord copy = At(5);
  // The sum uses the league records as the import leaves them: 3 from record 2 after its new
  // split, and 3 from record 6, which had no row. Summing the copies before the batters would give
  // 20 + 3.
  EXPECT_EQ(Real(copy.SplitBattingLines, 1).AtBats, 3 + 3);
  EXPECT_EQ(Real(copy.SplitBattingLines, 2).AtBats, 37 + 2);
  EXPECT_EQ(copy.CombinedBattingLine.AtBats, 45);
  EXPECT_EQ(copy.CombinedBattingLine.BaseHits, 12);
  PlayerRecord nobody = At(7);
  EXPECT_EQ(nobody.CombinedBattingLine, StatLine{});
  EXPECT_EQ(Real(nobody.SplitBattingLines, 2), StatLine{});
  // Record 7 counts too, although its sum over no league player is zero.
  EXPECT_EQ(run.copiesSummed, 2);
}

TEST_F(SplitImport, NoLeavesTheStatisticsAsTheyWere) {
  const std::string before = FileBytes();
  t.prompts().ExpectMessage("Update SPLITS For 1925?", PromptAnswer::No);
  SplitImportRun run;
  EXPECT_FALSE(ImportSeamheadsSplits(p, folder, run));
  EXPECT_EQ(FileBytes(), before);

  // The second run is refused at its last question, after the rows have been matched, and still
  // must store nothing.
  Questions();
  t.prompts().ExpectMessage("No IMPORT data for QVT X: 3", PromptAnswer::No);
  EXPECT_FALSE(ImportSeamheadsSplits(p, folder, run));
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_FALSE(run.written);
  for (std::int64_t n = 1; n <= 7; ++n) {
    // The players vector still holds what SetUp wrote, and entry n - 1 belongs to record n.
    EXPECT_EQ(At(n).SplitBattingLines, players[static_cast<std::size_t>(n - 1)].SplitBattingLines) << n;
    EXPECT_EQ(At(n).CombinedPitchingLine, players[static_cast<std::size_t>(n - 1)].CombinedPitchingLine) << n;
  }
}

TEST_F(SplitImport, SplitsThatDoNotAddUpStopTheImport) {
  // Smith's walks: a season total of 3 that his splits (0 and 0) and the record (none) cannot give.
  players[0].CombinedBattingLine.BasesOnBalls = 3;
  // The changed total has to reach the file, since the import works from the stored record and not
  // from the vector.
  WriteRecord(File(), 1, kPlayerRecordLength, EncodePlayerRecord(players[0]));
  Questions();
  t.prompts().ExpectMessage("No IMPORT data for QVT X: 3", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Need To Correct This Season: W!");
  SplitImportRun run;
  EXPECT_FALSE(ImportSeamheadsSplits(p, folder, run));
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(Real(At(1).SplitBattingLines, 1).AtBats, 5);
  // Brown's own splits could have been applied and would give 37 here. The 20 shows that one bad
  // player holds back the others as well.
  EXPECT_EQ(Real(At(2).SplitBattingLines, 2).AtBats, 20);
}

TEST_F(SplitImport, UnusableFilesChangeNothing) {
  const std::string before = FileBytes();
  // Opening the stream empties the old file. The first 30 characters of the row end after the
  // tenth item. The batting file is still whole, yet nothing from it may be stored.
  std::ofstream(folder / kPitchingSplitsFile) << Row(1925, "BOS", "Cut", "Short", {1}, {1}).substr(0, 30);
  t.prompts().ExpectMessage("Update SPLITS For 1925?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("31 items");
  SplitImportRun run;
  EXPECT_FALSE(ImportSeamheadsSplits(p, folder, run));
  // The cut pitching file is still in place, so the message expected next shows that the missing
  // batting file is the one reported.
  fs::remove(folder / kBattingSplitsFile);
  t.prompts().ExpectMessage("Update SPLITS For 1925?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("is not in");
  EXPECT_FALSE(ImportSeamheadsSplits(p, folder, run));
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(FileBytes(), before);
}

}  // namespace
}  // namespace bb
