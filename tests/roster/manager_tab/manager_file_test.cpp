/*
 * Checks the manager file that the roster screen exports, byte by byte, along with its reader, its
 * file name, the folder chooser and a few neighbouring manager commands. ManagerFileTest loads
 * fixture teams and makes team 1 current. A test then sets values in the program's records and
 * scripts the prompts, and Exported runs the export and returns the file's bytes. Prompts have to
 * be scripted before the call that raises them. Values live at one-based roster indexes in memory,
 * while most per-player blocks in the file start with player 1, so offsets are usually one lower
 * than the index.
 */
#include "roster/manager_tab/manager_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "manager/settings/manager_export.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "engine/session/game_state.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/address_book.h"
#include "store/league/data_folders.h"
#include "platform/desktop/prompt.h"
#include <memory>
#include <optional>
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr int kI = 7;  // the roster index every per-player value is given at
// Zero-based start of the second record. The first record fills 20000 bytes, but the second is
// written without padding, so an exported file ends at 38817 and not at 40000.
constexpr std::size_t kRecord2 = 20000;

class ManagerFileTest : public ::testing::Test {
 public:
  void SetUp() override {
    test::LoadFixtureTeams(p());
    p().working->TeamSlot = 1;
    p().working->CurrentTeam = 1;
  }
  Program& p() { return tp.p(); }
  // Index 1 matches the TeamSlot chosen in SetUp. The player tables are read by that slot, whereas
  // the manager and team tables in the directory are read by team number.
  PlayerRecord& Pl(int i = kI) { return p().working->PlayerTable[1][static_cast<std::size_t>(i)]; }
  // Scripts a first-time export, so a second call for the same file name would meet the replace
  // question, which is not scripted here. The checks are EXPECT because ASSERT cannot be used in a
  // function that returns a value. A failed export therefore comes back as empty bytes, and
  // callers must assert the size before they index into the result.
  Bytes Exported() {
    tp.prompts().ExpectFile("Export Manager", tp.root().string());
    tp.prompts().ExpectMessage("has been saved in the folder:");
    std::filesystem::path file = ExportManagerFromRoster(p(), "06-15-2026");
    // The streamed front() is evaluated only when the check fails, that is, when the list has at
    // least one entry.
    EXPECT_TRUE(tp.prompts().Failures().empty()) << tp.prompts().Failures().front();
    EXPECT_FALSE(file.empty());
    return file.empty() ? Bytes() : ReadWholeFile(file);
  }
  test::TestProgram tp;
};

// One value at one byte of the file, set beforehand in the team's or the player's
// records. Every value differs from every other, so a block written at the wrong
// offset or from the wrong field shows.
struct ByteCase {
  const char* field;
  std::size_t offset;
  // Takes the fixture so that a setter can reach player and program data. Setters for manager data
  // capture references to the test's records instead, so they must not outlive that test.
  std::function<void(ManagerFileTest&, std::uint8_t)> set;
};

// Writes a different number into each listed field, exports once, and then expects to find each
// number at its offset. A single pass thus catches swapped fields as well as shifted blocks.
TEST_F(ManagerFileTest, EveryBlockLiesAtItsOffset) {
  ManagerRecord& m = p().directory->ManagerTable[1];
  ManagerLineupRecord& l = p().directory->ManagerPlanTable[1];
  using T = ManagerFileTest;
  // Player 7 is the seventh entry of a block that starts with player 1, so he lies 6 bytes in: his
  // RotationSlot is at 10667 + 6 = 10673.
  const std::size_t i = kI - 1;
  // Settings with several choices are stored as consecutive blocks of 100 players.
  // DepthChartChoice[17] is the last of nine blocks against right-handers, which follow nine
  // against left-handers: 11367 + 900 + 800 + 6 = 13073. At-bat limits take two bytes per player,
  // giving 701 + 12 within record 2. PermanentEpc also takes two bytes but has an entry for index
  // 0, so player 7 is at 9615 + 14.
  const std::vector<ByteCase> cases = {
      {"TeamDhRule", 294, [&](T&, std::uint8_t v) { m.TeamDhRule = v; }},
      {"PullStarterOpener", 295 + i, [&](T& t, std::uint8_t v) { t.p().working->PlayerExtraTable[1][kI].PullStarterOpenerSetting = v; }},
      {"AdvanceNextLineup", 403, [&](T&, std::uint8_t v) { m.AdvanceNextLineup = v; }},
      {"PlayoffWins", 417, [&](T&, std::uint8_t v) { m.PlayoffWins = v; }},
      {"PlayoffLosses", 419, [&](T&, std::uint8_t v) { m.PlayoffLosses = v; }},
      {"PullStarterSetting", 421 + i, [&](T& t, std::uint8_t v) { t.Pl().PullStarterSetting = v; }},
      {"PullRelieverSetting", 521 + i, [&](T& t, std::uint8_t v) { t.Pl().PullRelieverSetting = v; }},
      {"ManagerTendencies", 635 + 5, [&](T&, std::uint8_t v) { m.ManagerTendencies[5] = v; }},
      {"DailyLineupPlayers", 747 + 33, [&](T&, std::uint8_t v) { m.DailyLineupPlayers[33] = v; }},
      {"DailyLineupPositions", 5707 + 33, [&](T&, std::uint8_t v) { m.DailyLineupPositions[33] = v; }},
      {"RotationSlot", 10667 + i, [&](T& t, std::uint8_t v) { t.Pl().RotationSlot = v; }},
      {"BlowoutReliefChoice", 10767 + i, [&](T& t, std::uint8_t v) { t.Pl().BlowoutReliefChoice = v; }},
      {"LongReliefChoice", 10867 + i, [&](T& t, std::uint8_t v) { t.Pl().LongReliefChoice = v; }},
      {"SetupChoice 2", 10967 + 100 + i, [&](T& t, std::uint8_t v) { t.Pl().SetupChoice[1] = v; }},
      {"CloserChoice 1", 11167 + i, [&](T& t, std::uint8_t v) { t.Pl().CloserChoice[0] = v; }},
      {"DepthChart left 2", 11367 + i, [&](T& t, std::uint8_t v) { t.Pl().DepthChartChoice[0] = v; }},
      {"DepthChart right 10", 11367 + 900 + 800 + i, [&](T& t, std::uint8_t v) { t.Pl().DepthChartChoice[17] = v; }},
      {"PinchHitterChoice 2", 13967 + 100 + i, [&](T& t, std::uint8_t v) { t.Pl().PinchHitterChoice[1] = v; }},
      {"PresetLineupPosition 10", 14168 + 900 + i, [&](T& t, std::uint8_t v) { t.Pl().PresetLineupPosition[9] = v; }},
      {"PresetLineupSpot 1", 15168 + i, [&](T& t, std::uint8_t v) { t.Pl().PresetLineupSpot[0] = v; }},
      {"ActiveFlag", 16168 + i, [&](T& t, std::uint8_t v) { t.Pl().ActiveFlag = v; }},
      {"PitchOnlyInBlowouts", 16271 + i, [&](T& t, std::uint8_t v) { t.Pl().PitchOnlyInBlowouts = v; }},
      {"DontPitchInBlowouts", 16371 + i, [&](T& t, std::uint8_t v) { t.Pl().DontPitchInBlowouts = v; }},
      {"DontPitchUntilInning", 16471 + i, [&](T& t, std::uint8_t v) { t.Pl().DontPitchUntilInning = v; }},
      {"DontPitchPastInning", 16571 + i, [&](T& t, std::uint8_t v) { t.Pl().DontPitchPastInning = v; }},
      {"DemotionCount", 16671 + i, [&](T& t, std::uint8_t v) { t.Pl().DemotionCount = v; }},
      {"OneBatterMax", 16771 + i, [&](T& t, std::uint8_t v) { t.Pl().OneBatterMax = v; }},
      {"OneInningMax", 16871 + i, [&](T& t, std::uint8_t v) { t.Pl().OneInningMax = v; }},
      {"NeverHitVsLefty", 16971 + i, [&](T& t, std::uint8_t v) { t.Pl().NeverHitVsLefty = v; }},
      {"NeverHitVsRighty", 17071 + i, [&](T& t, std::uint8_t v) { t.Pl().NeverHitVsRighty = v; }},
      {"DontUseAsLateInningDefense", 17171 + i, [&](T& t, std::uint8_t v) { t.Pl().DontUseAsLateInningDefense = v; }},
      {"UseAsLateInningDefense", 17271 + i, [&](T& t, std::uint8_t v) { t.Pl().UseAsLateInningDefense = v; }},
      {"PullForLateInningDefense", 17371 + i, [&](T& t, std::uint8_t v) { t.Pl().PullForLateInningDefense = v; }},
      {"BattingSpotRule 2", 17471 + 100 + i, [&](T& t, std::uint8_t v) { t.Pl().BattingSpotRule[1] = v; }},
      {"PullForPinchHitterInning 4", 17671 + 300 + i, [&](T& t, std::uint8_t v) { t.Pl().PullForPinchHitterInning[3] = v; }},
      {"PullWhenTired", 18071 + i, [&](T& t, std::uint8_t v) { t.Pl().PullWhenTired = v; }},
      {"PullForCloser", 18171 + i, [&](T& t, std::uint8_t v) { t.Pl().PullForCloser = v; }},
      {"DontPitchInRelief", 18271 + i, [&](T& t, std::uint8_t v) { t.Pl().DontPitchInRelief = v; }},
      {"DontPitchAsStarter", 18371 + i, [&](T& t, std::uint8_t v) { t.Pl().DontPitchAsStarter = v; }},
      {"UseAsPinchRunner", 18471 + i, [&](T& t, std::uint8_t v) { t.Pl().UseAsPinchRunner = v; }},
      {"DontPullForLateInningDefense", 18571 + i, [&](T& t, std::uint8_t v) { t.Pl().DontPullForLateInningDefense = v; }},
      {"PullForPinchRunner", 18671 + i, [&](T& t, std::uint8_t v) { t.Pl().PullForPinchRunner = v; }},
      {"NeverPullForPinchRunner", 18771 + i, [&](T& t, std::uint8_t v) { t.Pl().NeverPullForPinchRunner = v; }},
      {"NeverPullForPinchHitter", 18871 + i, [&](T& t, std::uint8_t v) { t.Pl().NeverPullForPinchHitter = v; }},
      {"UsagePaceSubstitutions", 18971, [&](T&, std::uint8_t v) { m.SubForUsagePace = v; }},
      {"NextLineupVsLeft", 18972, [&](T&, std::uint8_t v) { m.NextLineupVsLeft = v; }},
      {"NextLineupVsRight", 18973, [&](T&, std::uint8_t v) { m.NextLineupVsRight = v; }},
      {"StarterDontPitchPast 3", 18975 + 200 + i, [&](T& t, std::uint8_t v) { t.Pl().StarterDontPitchPast[2] = v; }},
      {"PreferredRelievers", 19375 + 9, [&](T&, std::uint8_t v) { m.ReliefChoiceGrid[9] = v; }},
      {"DontPitchWhenBehind", 19523 + i, [&](T& t, std::uint8_t v) { t.Pl().DontPitchWhenBehind = v; }},
      {"DontPitchWhenLeading", 19623 + i, [&](T& t, std::uint8_t v) { t.Pl().DontPitchWhenLeading = v; }},
      {"ThirdColor", 19724, [&](T&, std::uint8_t v) { m.ThirdColor = v; }},
      {"VsLeftWins", 19729, [&](T&, std::uint8_t v) { m.VsLeftWins = v; }},
      {"VsLeftLosses", 19731, [&](T&, std::uint8_t v) { m.VsLeftLosses = v; }},
      {"OneRunWins", 19733, [&](T&, std::uint8_t v) { m.OneRunWins = v; }},
      {"OneRunLosses", 19734, [&](T&, std::uint8_t v) { m.OneRunLosses = v; }},
      {"ExtraInningWins", 19735, [&](T&, std::uint8_t v) { m.ExtraInningWins = v; }},
      {"ExtraInningLosses", 19736, [&](T&, std::uint8_t v) { m.ExtraInningLosses = v; }},
      {"VsRightWins", 19737, [&](T&, std::uint8_t v) { m.VsRightWins = v; }},
      {"VsRightLosses", 19739, [&](T&, std::uint8_t v) { m.VsRightLosses = v; }},
      {"TeamTimeZone", 19747, [&](T&, std::uint8_t v) { m.TeamTimeZone = v; }},
      {"SubForRestDays", 19846, [&](T&, std::uint8_t v) { m.SubForTiredPlayers = v; }},
      {"NeverAlterPresetLineups", 19847, [&](T&, std::uint8_t v) { m.NeverAlterPresetLineups = v; }},
      {"AllowComputerGmRosterMoves", 19854, [&](T&, std::uint8_t v) { m.ComputerGMAllowed = v; }},
      {"LimitVsLeft", kRecord2 + 0 + i, [&](T& t, std::uint8_t v) { t.Pl().LimitVsLeftHandedBatters = v; }},
      {"LimitVsRight", kRecord2 + 100 + i, [&](T& t, std::uint8_t v) { t.Pl().LimitVsRightHandedBatters = v; }},
      {"UsageLimitGames", kRecord2 + 500 + i, [&](T& t, std::uint8_t v) { t.Pl().UsageLimitGames = v; }},
      {"UsageLimitStarts", kRecord2 + 600 + i, [&](T& t, std::uint8_t v) { t.Pl().UsageLimitStarts = v; }},
      {"UsageLimitAtBats low", kRecord2 + 701 + 2 * i, [&](T& t, std::uint8_t v) { t.Pl().UsageLimitAtBats = v; }},
      {"UsageLimitInnings", kRecord2 + 901 + i, [&](T& t, std::uint8_t v) { t.Pl().UsageLimitInnings = v; }},
      {"AlwaysActiveIfAvailable", kRecord2 + 1002 + i, [&](T& t, std::uint8_t v) { t.Pl().AlwaysActiveIfAvailable = v; }},
      {"OnlyActivateInEmergency", kRecord2 + 1102 + i, [&](T& t, std::uint8_t v) { t.Pl().OnlyActivateInEmergency = v; }},
      {"DailyLineupPlayersJanFeb", kRecord2 + 1204 + 3, [&](T&, std::uint8_t v) { l.DailyLineupPlayersJanFeb[3] = v; }},
      {"DailyLineupPositionsJanFeb", kRecord2 + 2444 + 3, [&](T&, std::uint8_t v) { l.DailyLineupPositionsJanFeb[3] = v; }},
      {"DailyLineupPlayersNovDec", kRecord2 + 3684 + 3, [&](T&, std::uint8_t v) { l.DailyLineupPlayersNovDec[3] = v; }},
      {"DailyLineupPositionsNovDec", kRecord2 + 4924 + 3, [&](T&, std::uint8_t v) { l.DailyLineupPositionsNovDec[3] = v; }},
      {"home text colour", kRecord2 + 9557, [&](T& t, std::uint8_t v) { t.p().directory->TeamTable[1].HomeForeColor = v; }},
      {"home background", kRecord2 + 9561, [&](T& t, std::uint8_t v) { t.p().directory->TeamTable[1].HomeBackColor = v; }},
      {"road text colour", kRecord2 + 9565, [&](T& t, std::uint8_t v) { t.p().directory->TeamTable[1].RoadForeColor = v; }},
      {"road background", kRecord2 + 9569, [&](T& t, std::uint8_t v) { t.p().directory->TeamTable[1].RoadBackColor = v; }},
      {"PermanentEpc", kRecord2 + 9615 + 2 * kI, [&](T& t, std::uint8_t v) { t.Pl().PermanentEpc = v; }},
  };
  std::uint8_t v = 1;
  // Values start at 2, so the first case gets 2 and the second 3. The order matters for the usage
  // limits: UsageLimitStarts now gets 69, and cases inserted ahead of it raise that number. Above
  // 100 the export would lower it and the comparison would fail. The values also stay distinct
  // only while they fit in one byte.
  for (const ByteCase& c : cases) c.set(*this, ++v);
  const Bytes b = Exported();
  ASSERT_EQ(b.size(), 38817u);
  // The counter restarts and walks the cases in the same order, which recreates the numbers
  // without storing them.
  v = 1;
  for (const ByteCase& c : cases) EXPECT_EQ(b[c.offset], ++v) << c.field << " at " << c.offset;
  // The texts, the markers and the team number.
  EXPECT_EQ(b[14167], 1);
  EXPECT_EQ(b[kRecord2 + 700], 99);
  EXPECT_EQ(b[kRecord2 + 9556], 99);
  EXPECT_EQ(b[kRecord2 + 9614], 99);
  // Copies n bytes from a fixed-width text field. The expected strings are filled with spaces to
  // the same width, so the fixture's texts must not be longer than their fields: the subtraction
  // is unsigned and would wrap around.
  auto text = [&](std::size_t at, std::size_t n) { return std::string(b.begin() + at, b.begin() + at + n); };
  EXPECT_EQ(text(kRecord2 + 9573, 20), p().directory->TeamTable[1].TeamLogoFile +
                                           std::string(20 - p().directory->TeamTable[1].TeamLogoFile.size(), ' '));
  EXPECT_EQ(text(kRecord2 + 6165, 15), l.SavedLineupNames[1] + std::string(15 - l.SavedLineupNames[1].size(), ' '));
  // What the reader takes back equals what was written.
  std::optional<ManagerFile> f = ReadManagerFile(b);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->records, 2);
  EXPECT_EQ(f->lineup.CopyPermanentEpc[kI], Pl().PermanentEpc);
  // The reader's copy is indexed by player, position and side, and position 10 with side 2 has to
  // land on the same value as the player's element 17.
  EXPECT_EQ(f->manager.CopyDepthChartChoice[DepthChartIndex(kI, 10, 2)], Pl().DepthChartChoice[17]);
  EXPECT_EQ(f->lineup.ExportMarkerC, 99);
  // An older file with record 2 padded to a full slot reads the same.
  Bytes padded = b;
  // Adds 1183 zero bytes. The reader must still report two records and take the same values from
  // them, so it cannot depend on the exact length of 38817.
  padded.resize(40000, 0);
  std::optional<ManagerFile> old = ReadManagerFile(padded);
  ASSERT_TRUE(old.has_value());
  EXPECT_EQ(old->records, 2);
  EXPECT_EQ(old->lineup.CopyUsageLimitStarts[kI], f->lineup.CopyUsageLimitStarts[kI]);
}

// Games are limited to 120 and starts to 100, and both limits are written back to the player.
// Innings are cut to 255 in the file alone, because one byte holds no more, and the player keeps
// 300. An export can therefore change the roster data it reads.
TEST_F(ManagerFileTest, CapsInTheFileAndInThePlayer) {
  Pl().UsageLimitGames = 150;
  Pl().UsageLimitStarts = 130;
  Pl().UsageLimitInnings = 300;
  Pl(9).UsageLimitGames = 110;
  Pl(9).UsageLimitAtBats = 700;
  const Bytes b = Exported();
  ASSERT_EQ(b.size(), 38817u);
  EXPECT_EQ(b[kRecord2 + 500 + kI - 1], 120);
  EXPECT_EQ(Pl().UsageLimitGames, 120);  // lowered in the player too
  EXPECT_EQ(b[kRecord2 + 600 + kI - 1], 100);
  EXPECT_EQ(Pl().UsageLimitStarts, 100);
  EXPECT_EQ(b[kRecord2 + 901 + kI - 1], 255);
  EXPECT_EQ(Pl().UsageLimitInnings, 300);  // capped only in the file
  // Player 9 lies 8 bytes into the block, and 110 is under the limit, so it passes through
  // unchanged.
  EXPECT_EQ(b[kRecord2 + 500 + 8], 110);
  // At-bats do not fit in one byte and are stored low byte first: 700 is 188 + 2 * 256. Player 9's
  // pair starts 16 bytes into the block.
  EXPECT_EQ(b[kRecord2 + 701 + 16] | (b[kRecord2 + 701 + 17] << 8), 700);
}

// The city is stripped of trailing spaces and put in capitals, and a full stop inside it is kept.
// A city such as "../x", which contains path characters, is replaced by the word TEAM and the team
// number.
TEST_F(ManagerFileTest, NameFromTheLeagueFolderAndTheCity) {
  p().directory->TeamTable[1].TeamCity = "St. Paul       ";
  EXPECT_EQ(ManagerExportFileName(p(), 1, "06-15-2026"), "TestLeague ST. PAUL Manager 06-15-2026.man");
  p().directory->TeamTable[1].TeamCity = "../x";
  EXPECT_EQ(ManagerExportFileName(p(), 1, "06-15-2026"), "TestLeague TEAM 1 Manager 06-15-2026.man");
  p().directory->TeamTable[1].TeamCity = "Riverton";
  tp.prompts().ExpectFile("Export Manager", tp.root().string());
  tp.prompts().ExpectMessage("The file TestLeague RIVERTON Manager 06-15-2026.man has been saved in the folder:");
  EXPECT_EQ(ExportManagerFromRoster(p(), "06-15-2026"), tp.root() / "TestLeague RIVERTON Manager 06-15-2026.man");
  EXPECT_TRUE(tp.prompts().Failures().empty());
}

// Exercises the ways an export can end without a new file, and then a replacement. An empty path
// is the sign that nothing was written, and the process's working directory has to be the same
// afterwards.
TEST_F(ManagerFileTest, CancelUnwritableAndReplacing) {
  const std::filesystem::path here = std::filesystem::current_path();
  // Cancelled: a message and no file.
  tp.prompts().ExpectFile("Export Manager", std::nullopt);
  tp.prompts().ExpectMessage("Export Canceled!");
  EXPECT_TRUE(ExportManagerFromRoster(p(), "06-15-2026").empty());
  // A folder that cannot take the file: the path in the message, no saved text.
  WriteWholeFile(tp.root() / "plain", Bytes{1});
  const std::string bad = (tp.root() / "plain" / "sub").string();
  tp.prompts().ExpectFile("Export Manager", bad);
  tp.prompts().ExpectMessage("could not be written in the folder:\r\n\r\n" + bad);
  EXPECT_TRUE(ExportManagerFromRoster(p(), "06-15-2026").empty());
  EXPECT_EQ(std::filesystem::current_path(), here);
  // The same name again: kept on No, replaced on Yes.
  Pl().RotationSlot = 3;
  const Bytes first = Exported();
  ASSERT_EQ(first.size(), 38817u);
  // The player's value changes from 3 to 4 between exports, so the byte at 10673 tells which
  // export the file on disk came from: still 3 after No, and 4 after Yes.
  Pl().RotationSlot = 4;
  tp.prompts().ExpectFile("Export Manager", tp.root().string());
  tp.prompts().ExpectMessage("already exists. Replace it?", PromptAnswer::No);
  EXPECT_TRUE(ExportManagerFromRoster(p(), "06-15-2026").empty());
  const std::filesystem::path file = tp.root() / ManagerExportFileName(p(), 1, "06-15-2026");
  EXPECT_EQ(ReadWholeFile(file)[10667 + kI - 1], 3);
  tp.prompts().ExpectFile("Export Manager", tp.root().string());
  tp.prompts().ExpectMessage("already exists. Replace it?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("has been saved");
  EXPECT_EQ(ExportManagerFromRoster(p(), "06-15-2026"), file);
  EXPECT_EQ(ReadWholeFile(file)[10667 + kI - 1], 4);
  EXPECT_EQ(std::filesystem::current_path(), here);
  EXPECT_TRUE(tp.prompts().Failures().empty()) << tp.prompts().Failures().front();
}

// Keeps the folder request it answers.
class KeepingPrompter : public ScriptedPrompter {
 public:
  std::optional<std::string> ChooseFile(const FileChoice& choice) override {
    // Recorded before the scripted answer is looked up, so the request is kept whatever the answer
    // turns out to be.
    asked.push_back(choice);
    return ScriptedPrompter::ChooseFile(choice);
  }
  std::vector<FileChoice> asked;
};

TEST_F(ManagerFileTest, TheChooserOffersTheFourFixedFolders) {
  auto keeping = std::make_unique<KeepingPrompter>();
  // SetPrompter takes over ownership, so this plain pointer is kept for scripting and inspecting.
  // It is valid only while the test program holds on to the prompter.
  KeepingPrompter* prompts = keeping.get();
  tp.SetPrompter(std::move(keeping));
  p().folders.DownloadsFolder = tp.root() / "Downloads";
  prompts->ExpectFile("Export Manager", std::nullopt);
  // A cancelled choice comes back as the text "CANCEL", not as an empty string, so callers have to
  // compare against that word.
  EXPECT_EQ(ChooseExportFolder(p()), "CANCEL");
  // A relative answer must be turned into an absolute path before it is returned.
  prompts->ExpectFile("Export Manager", "relative/folder");
  const std::string chosen = ChooseExportFolder(p());
  EXPECT_TRUE(std::filesystem::path(chosen).is_absolute()) << chosen;
  ASSERT_EQ(prompts->asked.size(), 2u);
  const FileChoice& c = prompts->asked[0];
  EXPECT_TRUE(c.folderOnly);
  // The chooser opens in the league folder, which also appears third among the places offered. The
  // comparison below fixes their order, and the downloads entry is expected with a slash at its
  // end.
  EXPECT_EQ(c.folder, ExchangeFolderPath(p(), ExchangeFolder::League).string());
  const std::vector<std::string> places = {ExchangeFolderPath(p(), ExchangeFolder::DataRoot).string(),
                                           ExchangeFolderPath(p(), ExchangeFolder::Program).string(),
                                           ExchangeFolderPath(p(), ExchangeFolder::League).string(),
                                           (tp.root() / "Downloads").string() + "/"};
  EXPECT_EQ(c.places, places);
  EXPECT_TRUE(prompts->Failures().empty());
}

// 205 is above the signed byte limit of 127, so the team number must go through as an unsigned
// byte, both in the file and in the manager record's own copy.
TEST_F(ManagerFileTest, AHighTeamNumberFitsItsByte) {
  const int team = 205;
  ASSERT_TRUE(IsTeamNumber(team));
  p().directory->TeamTable[team].TeamCity = "Far Away";
  p().working->CurrentTeam = team;
  const Bytes b = Exported();
  ASSERT_EQ(b.size(), 38817u);
  EXPECT_EQ(b[14167], 205);
  EXPECT_EQ(p().directory->ManagerTable[team].CopyTeamNumber, 205);
}

// A stored 0 becomes 1, and a nonzero value goes down by one. The setting counts as checked
// whenever the result is not zero, so 255 becomes 254 and then 253 and stays checked, while 2
// needs two toggles to reach 0. Team 0 yields false.
TEST_F(ManagerFileTest, TheComputerGmToggle) {
  struct Case {
    std::uint8_t stored;
    std::uint8_t once, twice;
  };
  const Case cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 1, 0}, {255, 254, 253}};
  for (const Case& c : cases) {
    // A reference to the stored byte, so the exact number can be compared and not just the checked
    // state that the functions return.
    std::uint8_t& v = p().directory->ManagerTable[1].ComputerGMAllowed;
    v = c.stored;
    EXPECT_EQ(ToggleComputerGm(p(), 1), c.once != 0) << int(c.stored);
    EXPECT_EQ(v, c.once) << int(c.stored);
    EXPECT_EQ(ComputerGmChecked(p(), 1), c.once != 0);
    ToggleComputerGm(p(), 1);
    EXPECT_EQ(v, c.twice) << int(c.stored);
  }
  EXPECT_FALSE(ToggleComputerGm(p(), 0));
}

// One usable member is enough. He must be marked in use, sit in entries 1 to 50, and have a name
// of at least three characters and an address of at least seven. The cases lie on both sides of
// these limits. In the last one entry 2 fails on its name but entry 50 qualifies, so the search
// has to go on past an unusable member.
TEST_F(ManagerFileTest, TheAddressBookNeedsAUsableMember) {
  struct Member {
    int entry;
    std::uint8_t inUse;
    const char* name;
    const char* email;
  };
  struct Case {
    std::vector<Member> members;
    bool usable;
  };
  const Case cases[] = {
      {{}, false},
      {{{1, 1, "Ann Member", "a@b.co"}}, false},               // six characters of address
      {{{1, 1, "Al", "al@example.org"}}, false},               // a name of two
      {{{1, 0, "Ann Member", "ann@example.org"}}, false},      // not in use
      {{{51, 1, "Ann Member", "ann@example.org"}}, false},     // past the fifty
      {{{1, 1, "Ann", "a@b.com"}}, true},                       // seven and three
      {{{2, 1, "Al", "al@example.org"}, {50, 1, "Bea Last", "bea@example.org"}}, true},
  };
  for (const Case& c : cases) {
    // A new header for each case keeps members of the previous case from carrying over, and
    // writing it replaces the league's address book file that the check reads.
    AddressBookHeaderRecord h;
    for (const Member& m : c.members) {
      h.LegacyMemberInUse[static_cast<std::size_t>(m.entry)] = m.inUse;
      h.LegacyMemberName[static_cast<std::size_t>(m.entry)] = m.name;
      h.LegacyMemberEmail[static_cast<std::size_t>(m.entry)] = m.email;
    }
    WriteWholeFile(p().LeagueFile(kAddressBookFileName), EncodeAddressBookHeader(h));
    EXPECT_EQ(HasUsableGamePlanRecipient(p()), c.usable) << c.members.size();
  }
}

// Refusal needs a game in progress but not under way, the internet client flag, and at least one
// empty place among the ten of side 1's order. Filling places 1 to 10 lifts it, and clearing place
// 10 alone brings it back.
TEST_F(ManagerFileTest, TheEditorIsRefusedOnlyWhileJoiningWithoutALineup) {
  auto& s = p().session;
  s.GameInProgress = "Y";
  s.GameUnderway = "N";
  s.InternetClientFlag = "Y";
  p().game->BattingOrder[1].fill(0);
  EXPECT_TRUE(ManagerEditorRefused(p()));
  for (int place = 1; place <= 10; ++place) p().game->BattingOrder[1][static_cast<std::size_t>(place)] = place;
  EXPECT_FALSE(ManagerEditorRefused(p()));
  p().game->BattingOrder[1][10] = 0;
  EXPECT_TRUE(ManagerEditorRefused(p()));
  // Place 10 is left empty from here on, so the refusal is lifted by the flags alone: first
  // because the game is under way, then because the program is not the client.
  s.GameUnderway = "Y";
  EXPECT_FALSE(ManagerEditorRefused(p()));
  s.GameUnderway = "N";
  s.InternetClientFlag = "N";
  EXPECT_FALSE(ManagerEditorRefused(p()));
}

}  // namespace
}  // namespace bb
