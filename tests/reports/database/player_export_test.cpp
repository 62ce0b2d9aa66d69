/*
 * Copies listed players into another season's player file and checks what that file then holds,
 * byte for byte where nothing may change. Tests fill the league's table with Add, name the listed
 * records with List, which stands in for a database fill, and queue the answer to the question
 * before Export asks it. The outcome's counts are then compared with records read back from disk.
 * Records are 1200 bytes long and numbered from 1, and a player is told apart by the text
 * ExportKey makes of his names, year, age, at-bats and outs.
 */
#include "reports/database/player_export.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "player_database_fixture.h"
#include "program/report_state.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "support/stop_points.h"

namespace bb::test {
namespace {

namespace fs = std::filesystem;

class PlayerExportTest : public PlayerDatabaseFixture {
 protected:
  void SetUp() override {
    PlayerDatabaseFixture::SetUp();
    // The target lies under the Seasons folder and starts without a player file; tests that need
    // one write it themselves.
    target = SeasonsFolder(p) / "Other League";
    fs::create_directories(target);
  }
  // A player as the key reads him: names padded to their 15 characters.
  static PlayerRecord Person(const std::string& last, int team, int atBats, int outs = 0, int age = 27) {
    PlayerRecord r = LeaguePlayer(last, team);
    r.FirstName.resize(15, ' ');
    r.LastName.resize(15, ' ');
    r.Age = static_cast<std::uint8_t>(age);
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(atBats);
    r.PitchingTotals[kRealKind - 1].OutsPitched = static_cast<std::int16_t>(outs);
    return r;
  }
  // Records go one after another, so the n-th starts at byte (n - 1) * 1200, where TargetRecord
  // looks; a file already there is replaced.
  void WriteTarget(const std::vector<PlayerRecord>& records) {
    Bytes all;
    for (const PlayerRecord& r : records) {
      const Bytes b = EncodePlayerRecord(r);
      all.insert(all.end(), b.begin(), b.end());
    }
    WriteWholeFile(target / kPlayerFileName, all);
  }
  Bytes TargetBytes() const { return ReadWholeFile(target / kPlayerFileName); }
  // n counts from 1, and the file must hold at least n * 1200 bytes before the call.
  PlayerRecord TargetRecord(std::int64_t n) const {
    const Bytes all = TargetBytes();
    Bytes one(all.begin() + (n - 1) * 1200, all.begin() + n * 1200);
    return DecodePlayerRecord(one);
  }
  // The listed players: these league records in this order.
  void List(const std::vector<int>& records) {
    p.reports->Database.FoundPlayerList = records;
    p.reports->Database.FoundPlayerCount = static_cast<int>(records.size());
  }
  PlayerExportOutcome Export(const fs::path& folder) { return ExportFoundPlayers(p, folder); }

  fs::path target;
};

// After the two 15-character names come year, age, at-bats and outs with no padding or divider:
// 1921, 25, 540 and 31 give 19212554031.
TEST_F(PlayerExportTest, TheKeyIsBothNamesAsStoredThenFourFiguresInDigits) {
  PlayerRecord r = Person("Ruth", 5, 540, 31, 25);
  r.StatYear = 1921;
  EXPECT_EQ(ExportKey(r), "Al             Ruth           19212554031");
  // Each part tells players apart: a blank more in a name, another figure.
  PlayerRecord other = r;
  other.FirstName = "Al";  // stored padded all the same
  EXPECT_EQ(ExportKey(other), ExportKey(r));
  // The unary plus turns each lambda into a plain function pointer, which gives the list one
  // element type.
  for (auto change : {+[](PlayerRecord& x) { x.Age = 26; }, +[](PlayerRecord& x) { x.StatYear = 1922; },
                      +[](PlayerRecord& x) { x.CombinedBattingLine.AtBats = 541; },
                      +[](PlayerRecord& x) { x.PitchingTotals[kRealKind - 1].OutsPitched = 0; },
                      +[](PlayerRecord& x) { x.LastName = "Ruths"; }}) {
    PlayerRecord y = r;
    change(y);
    EXPECT_NE(ExportKey(y), ExportKey(r));
  }
}

TEST_F(PlayerExportTest, PlayersTheTargetHoldsInAnyStateAreSkippedTheRestCopiedAsFreeAgents) {
  // The target: a team player, a deleted record, a free agent and a record of a team
  // number outside the league's.
  WriteTarget({Person("Onteam", 5, 100), Person("Deleted", 0, 200), Person("Pooled", 99, 300),
               Person("Foreign", 150, 400)});
  const Bytes before = TargetBytes();
  // The team differs from the target's in these four records, but it is no part of the key, so
  // they still match.
  const int onTeam = Add(Person("Onteam", 1, 100));
  const int deleted = Add(Person("Deleted", 2, 200));
  const int pooled = Add(Person("Pooled", 41, 300));
  const int foreign = Add(Person("Foreign", 1, 400));
  const int fresh = Add(Person("Fresh", 2, 500));
  // The same player listed twice (two records of the league) is copied twice: the
  // keys are those the target held before.
  const int twin = Add(Person("Twin", 1, 600));
  const int twin2 = Add(Person("Twin", 1, 600));
  // An in-memory change of the league's table is what the copy takes.
  p.working->LeaguePlayerTable[static_cast<std::size_t>(fresh)].Durability = 7;
  List({twin, fresh, onTeam, deleted, pooled, foreign, twin2});
  t.prompts().ExpectMessage("Export7 players to " + target.string() + "?", PromptAnswer::Yes);
  const PlayerExportOutcome o = Export(target);
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(o.result, ExportResult::Exported);
  EXPECT_EQ(o.copied, 3);
  EXPECT_EQ(o.skipped, 4);
  // Seven are listed and four are in the target already; the other three follow its four records
  // as 5, 6 and 7, in listed order.
  EXPECT_EQ(o.firstNewRecord, 5);
  const Bytes after = TargetBytes();
  ASSERT_EQ(after.size(), 7u * 1200u);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "the target's own records changed";
  const std::vector<std::string> names = {"Twin", "Fresh", "Twin"};
  for (int k = 0; k < 3; ++k) {
    const PlayerRecord c = TargetRecord(5 + k);
    EXPECT_EQ(Trim(c.LastName), names[static_cast<std::size_t>(k)]);
    EXPECT_EQ(c.PlayerTeamNumber, 99);
    EXPECT_EQ(c.PlayerRecordNumber, 5 + k);
  }
  EXPECT_EQ(TargetRecord(6).Durability, 7);
  // The league's own records keep their team, in memory.
  EXPECT_EQ(p.working->LeaguePlayerTable[static_cast<std::size_t>(fresh)].PlayerTeamNumber, 2);

  // A second export finds every one of them there.
  t.prompts().ExpectMessage("Export7 players to ", PromptAnswer::Yes);
  // The question still says seven, since it counts the listed players and not those left after
  // skipping; the three copies are now found by key too.
  const PlayerExportOutcome again = Export(target);
  EXPECT_EQ(again.copied, 0);
  EXPECT_EQ(again.skipped, 7);
  EXPECT_EQ(TargetBytes(), after);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PlayerExportTest, OnePlayerIntoAPartialFileOrAFolderWithoutOne) {
  List({Add(Person("Solo", 1, 10))});
  struct Case {
    std::size_t length;  // bytes the target holds; 0 = no file
    std::int64_t record;
  };
  // A tail of 120 bytes or more takes up a record number, a shorter one is written over: 1319
  // bytes give record 2, 1320 give record 3, and 1100 alone give record 2. The file ends on a
  // whole record, so 1320 bytes become 3600.
  for (const Case c : {Case{0, 1}, Case{1100, 2}, Case{1200, 2}, Case{1200 + 119, 2}, Case{1200 + 120, 3}}) {
    fs::remove(target / kPlayerFileName);
    if (c.length > 0) WriteWholeFile(target / kPlayerFileName, Bytes(c.length, 0));
    t.prompts().ExpectMessage("Export1 player to " + target.string() + "?", PromptAnswer::Yes);
    const PlayerExportOutcome o = Export(target);
    EXPECT_EQ(o.firstNewRecord, c.record) << c.length;
    EXPECT_EQ(TargetBytes().size(), static_cast<std::size_t>(c.record) * 1200) << c.length;
    EXPECT_EQ(TargetRecord(c.record).PlayerRecordNumber, c.record);
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PlayerExportTest, NoAndTheRefusedFoldersWriteNothing) {
  List({Add(Person("Solo", 1, 10)), Add(Person("Duo", 1, 11))});
  t.prompts().ExpectMessage("Export2 players to ", PromptAnswer::No);
  EXPECT_EQ(Export(target).result, ExportResult::Declined);
  EXPECT_FALSE(fs::exists(target / kPlayerFileName));
  const Bytes league = ReadWholeFile(t.league() / kPlayerFileName);
  // The Seasons folder however it is spelt, and the league's own folder.
  std::string upper = SeasonsFolder(p).string();
  // The last match is the folder itself; an earlier part of the path may hold the same word.
  const auto at = upper.rfind("Seasons");
  upper.replace(at, 7, "SEASONS");
  for (const fs::path& refused : {SeasonsFolder(p), fs::path(upper), SeasonsFolder(p) / "Other League" / "..",
                                  t.league(), fs::path(t.league().string() + "/")}) {
    // Only the notice is expected: a refused folder is turned down without the question of how
    // many players to export.
    t.prompts().ExpectMessage("Select a valid season folder!");
    EXPECT_EQ(Export(refused).result, ExportResult::Refused) << refused;
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(ReadWholeFile(t.league() / kPlayerFileName), league);
  EXPECT_FALSE(fs::exists(SeasonsFolder(p) / kPlayerFileName));
}

TEST_F(PlayerExportTest, AStopAtAnyWriteLeavesTheTargetWhollyBeforeOrAfter) {
  WriteTarget({Person("Onteam", 5, 100), Person("Deleted", 0, 200)});
  std::vector<int> listed;
  // Six names and six at-bat figures make six new keys, so a full run copies all of them.
  for (int k = 0; k < 6; ++k) listed.push_back(Add(Person("Copy" + std::to_string(k), 1, 10 + k)));
  List(listed);
  int steps = 0;
  CheckEveryStop(
      target,
      [&] {
        // Queued inside the callback, so that each run has its own answer waiting.
        t.prompts().ExpectMessage("Export6 players", PromptAnswer::Yes);
        if (Export(target).copied != 6) std::_Exit(4);
      },
      &steps);
  // With no step met, the check above would have passed without testing a stop.
  EXPECT_GT(steps, 0);
}

}  // namespace
}  // namespace bb::test
