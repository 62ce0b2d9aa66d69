// A manager file taken into its team: the round trip with the manager export (every
// roster-copy block back on the players, both records whole), the opener rule and
// the two markers, the match of the team and the city, and the files refused with
// nothing changed and the file kept.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "league/exchange/manager_import.h"
#include "manager/settings/manager_export.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// Exports team 2's manager file from a four-team fixture league, imports it again under changed
// conditions and compares what the league then holds. SetUp gives the players settings that vary
// by roster place, saves them, exports the file and keeps it both as raw bytes and decoded. The
// import tests disturb the league with Scramble or the file with Rewrite before they call
// ImportManagerFile. Results are read after a fresh Load, so they show what was saved. A
// successful import deletes the file, so a test that needs it again must write it anew.
constexpr const char* kDate = "06-15-2026";

class ManagerImport : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p, 4);
    Load(2);
    // Settings of every kind, different by roster place.
    auto& players = p.working->PlayerTable[1];
    for (int r = 1; r <= 30; ++r) {
      PlayerRecord& pl = players[static_cast<std::size_t>(r)];
      // Runs from 1 to 7 and is never 0, so the zeros Scramble writes differ at each of the 30
      // places. Place 6 gets 7 and place 7 gets 1.
      const auto v = static_cast<std::uint8_t>(r % 7 + 1);
      pl.PullStarterSetting = v;
      pl.RotationSlot = static_cast<std::uint8_t>(r % 5);
      pl.SetupChoice[1] = v;
      pl.DepthChartChoice[static_cast<std::size_t>(r % 18)] = v;
      pl.PresetLineupSpot[static_cast<std::size_t>(r % 10)] = v;
      pl.PullForPinchHitterInning[3] = v;
      pl.DontPitchWhenLeading = 1;
      pl.LimitVsLeftHandedBatters = static_cast<std::uint8_t>(r % 2);  // a flag
      pl.UsageLimitGames = static_cast<std::uint8_t>(50 + r);
      // Place 4 alone goes over 100, to show the cap applied on export; the other places get 21 to
      // 50.
      pl.UsageLimitStarts = static_cast<std::uint8_t>(r == 4 ? 130 : 20 + r);
      pl.UsageLimitAtBats = static_cast<std::int16_t>(300 + r);
      pl.UsageLimitInnings = static_cast<std::int16_t>(90 + r);
      pl.PermanentEpc = static_cast<std::uint8_t>(70 + r);
      pl.OnlyActivateInEmergency = r == 9 ? 1 : 0;
      p.working->PlayerExtraTable[1][static_cast<std::size_t>(r)].PullStarterOpenerSetting = static_cast<std::uint8_t>(r % 4);
    }
    // Scramble puts 1 here, so a 9 after the import can only have come from the file.
    p.directory->ManagerTable[2].ManagerTendencies[3] = 9;
    // The helpers load the team again before they look at it, so settings left unsaved here would
    // be lost at the first Load.
    SaveTeam(p);
    const ManagerFileResult r = ExportManager(p, 2, 1, p.folders.ProgramFolder, kDate);
    ASSERT_TRUE(r.ok) << r.error;
    file = r.file;
    original = ReadWholeFile(file);
    exported = *ReadManagerFile(file);
  }
  // The slot and both team numbers must be set before LoadTeam. Team after team goes through slot
  // 1, so a Load replaces the players of the one before, and changes not yet saved with SaveTeam
  // are gone.
  void Load(int team) {
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = team;
    p.working->SlotTeamNumber[1] = team;
    LoadTeam(p);
  }
  // Every player setting and the manager record as the league files hold them.
  Bytes Settings(int team) {
    Load(team);
    // Fills the manager's two records with the roster copies of the players' settings, so that
    // comparing the encoded records compares the players too.
    BuildExportCoach(p, team, 1);
    Bytes b = EncodeManager(p.directory->ManagerTable[static_cast<std::size_t>(team)]);
    const Bytes l = EncodeManagerLineup(p.directory->ManagerPlanTable[static_cast<std::size_t>(team)]);
    b.insert(b.end(), l.begin(), l.end());
    return b;
  }
  // Changes every player's settings and the manager's tendencies, and saves.
  void Scramble(int team) {
    Load(team);
    for (int r = 1; r <= kRosterPlaces; ++r) {
      // The values written lie outside those of SetUp, such as rotation slot 9 against 0 to 4 and
      // 1 at-bat against 301 to 330. UsageLimitGames is left alone on purpose of the marker test,
      // which expects 50 + 6 = 56 at place 6.
      PlayerRecord& pl = p.working->PlayerTable[1][static_cast<std::size_t>(r)];
      pl.PullStarterSetting = 0;
      pl.RotationSlot = 9;
      pl.DepthChartChoice.fill(0);
      pl.PresetLineupSpot.fill(0);
      pl.DontPitchWhenLeading = 0;
      pl.UsageLimitAtBats = 1;
      pl.PermanentEpc = 1;
      pl.LimitVsLeftHandedBatters = 0;
    }
    p.directory->ManagerTable[static_cast<std::size_t>(team)].ManagerTendencies[3] = 1;
    SaveTeam(p);
  }
  // Writes an edited file in the layout the import accepts: record 1 filled with zeros to its full
  // length, then record 2 at its own length. Without the first resize record 2 could start at the
  // wrong offset.
  void Rewrite(const ManagerFile& f) {
    Bytes content = EncodeManager(f.manager);
    content.resize(kManagerRecordLength, 0);
    Bytes lineup = EncodeManagerLineup(f.lineup);
    lineup.resize(kManagerFileRecord2Length);
    content.insert(content.end(), lineup.begin(), lineup.end());
    WriteWholeFile(file, content);
  }

  test::TestProgram t;
  Program& p = t.p();
  fs::path file;
  // The raw bytes serve to cut or restore the file; the decoded copy below is what tests edit and
  // pass to Rewrite.
  Bytes original;
  ManagerFile exported;
};

TEST_F(ManagerImport, TheExportComesBackWholeAndTheFileIsConsumed) {
  const Bytes before = Settings(2);
  Scramble(2);
  // Proves that the scramble changed something; otherwise the equality after the import would hold
  // even if the import did nothing.
  ASSERT_NE(Settings(2), before);
  // An import for a given team also checks the city in the file's name, so this must hold for the
  // import below to be accepted.
  ASSERT_NE(file.filename().string().find("TOWN2"), std::string::npos);
  const ManagerImportOutcome out = ImportManagerFile(p, file, 2);
  ASSERT_TRUE(out.ok) << out.message;
  EXPECT_EQ(out.message, "Town2 manager is updated.");
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(Settings(2), before);
  // The start limit of 130 went out as 100.
  EXPECT_EQ(p.working->PlayerTable[1][4].UsageLimitStarts, 100);
  EXPECT_EQ(p.working->PlayerTable[1][7].PermanentEpc, 77);
  EXPECT_EQ(p.directory->ManagerTable[2].ManagerTendencies[3], 9);
}

TEST_F(ManagerImport, TheOpenerAndTheMarkersDecideWhatThePlayersTake) {
  ManagerFile f = exported;
  f.manager.CopyPullStarterOpener[3] = 15;  // roster place 3
  f.manager.CopyPullStarterOpener[5] = 14;
  f.lineup.ExportMarkerA = 0;  // the usage limits stay
  f.lineup.CopyUsageLimitGames[6] = 1;
  f.lineup.CopyLimitVsLeftHandedBatters[6] = 1;  // taken regardless
  f.lineup.ExportMarkerC = 98;  // the EPC stays
  Rewrite(f);
  Scramble(2);
  Load(2);
  // The 2 differs from both the file's 15 and the fixture's 3 % 4 = 3, so finding 2 afterwards
  // shows that the import left the player's own setting in place.
  const std::uint8_t opener3 = p.working->PlayerExtraTable[1][3].PullStarterOpenerSetting = 2;
  SaveTeam(p);
  const ManagerImportOutcome out = ImportManagerFile(p, file, 0);  // from the main window: any file
  ASSERT_TRUE(out.ok) << out.message;
  Load(2);
  EXPECT_EQ(p.working->PlayerExtraTable[1][3].PullStarterOpenerSetting, opener3);
  // The refused 15 is not kept in the stored manager record either.
  EXPECT_EQ(p.directory->ManagerTable[2].CopyPullStarterOpener[3], 0);
  EXPECT_EQ(p.working->PlayerExtraTable[1][5].PullStarterOpenerSetting, 14);
  EXPECT_EQ(p.working->PlayerTable[1][6].UsageLimitGames, 56);  // from before, not the file's 1
  EXPECT_EQ(p.working->PlayerTable[1][6].UsageLimitAtBats, 1);  // scrambled and kept
  EXPECT_EQ(p.working->PlayerTable[1][6].LimitVsLeftHandedBatters, 1);
  EXPECT_EQ(p.working->PlayerTable[1][6].PermanentEpc, 1);
  EXPECT_EQ(p.working->PlayerTable[1][6].DontPitchWhenLeading, 1);
}

TEST_F(ManagerImport, RefusedFilesChangeNothingAndStay) {
  // Gives the refusal cases a team number that is inside the league but not in use. It is saved
  // before the comparison image is taken.
  p.directory->TeamTable[3].TeamInUse = 0;
  SaveTeam(p);
  struct Case {
    const char* what;
    int importTeam;
    std::function<void()> make;
    std::string message;
  };
  auto withTeam = [&](int team) {
    // The returned function runs after withTeam has ended, so it holds its own copy of the team
    // number; the fixture's members outlive it.
    return [&, team] {
      ManagerFile f = exported;
      f.manager.CopyTeamNumber = static_cast<std::uint8_t>(team);
      Rewrite(f);
    };
  };
  auto cut = [&](std::size_t length) {
    return [&, length] { WriteWholeFile(file, Bytes(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(length))); };
  };
  const std::vector<Case> cases = {
      {"a short file", 0, cut(1000), "is not a whole manager file"},
      {"record 1 alone (a game plan)", 0, cut(kManagerRecordLength), "is not a whole manager file"},
      {"cut inside record 2", 0, cut(kManagerRecordLength + 500), "is not a whole manager file"},
      {"team 0", 0, withTeam(0), "names no team of this league"},
      {"a team not in use", 0, withTeam(3), "names no team of this league"},
      {"a team number past the league", 0, withTeam(250), "names no team of this league"},
      {"opened for another team", 1, [&] { WriteWholeFile(file, original); }, "Coach file does not match Town1!"},
  };
  const Bytes before = Settings(2);
  for (const Case& c : cases) {
    // Each case writes the whole file itself, so no case depends on what the one before left
    // behind.
    c.make();
    const Bytes content = ReadWholeFile(file);
    const ManagerImportOutcome out = ImportManagerFile(p, file, c.importTeam);
    EXPECT_FALSE(out.ok) << c.what;
    EXPECT_NE(out.message.find(c.message), std::string::npos) << c.what << ": " << out.message;
    EXPECT_EQ(ReadWholeFile(file), content) << c.what;
    EXPECT_EQ(Settings(2), before) << c.what;
  }
  // A file for team 2 renamed so its name no longer carries the city.
  WriteWholeFile(file, original);
  const fs::path renamed = file.parent_path() / "someone else.man";
  fs::rename(file, renamed);
  // The record still names team 2, so only the file name can cause this refusal: the number and
  // the name must both match.
  EXPECT_EQ(ImportManagerFile(p, renamed, 2).message, "Coach file does not match Town2!");
  EXPECT_TRUE(fs::exists(renamed));
  // The same file from the main window goes to the team it names.
  EXPECT_TRUE(ImportManagerFile(p, renamed, 0).ok);
  EXPECT_FALSE(fs::exists(renamed));
}

TEST_F(ManagerImport, TheFileListTakesEveryExtensionBeginningWithMan) {
  const fs::path folder = p.folders.ProgramFolder;
  for (const char* name : {"a.MAN", "b.man", "c.Mann", "d.txt", "e.manx", "man"}) WriteWholeFile(folder / name, Bytes(3, 0));
  std::vector<std::string> names = ManagerFilesIn(folder);
  // SetUp exported into this same folder, so its file is listed too and is taken out before the
  // comparison.
  std::erase_if(names, [&](const std::string& n) { return n == file.filename().string(); });
  // The files hold three zero bytes, so listing goes by name alone. Case does not matter, "man"
  // without a dot has no extension, and the order is checked as well.
  EXPECT_EQ(names, (std::vector<std::string>{"a.MAN", "b.man", "c.Mann", "e.manx"}));
}

}  // namespace
}  // namespace bb
