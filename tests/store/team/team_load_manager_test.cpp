/*
 * Runs the manager-side steps of a team load directly on records built in memory, and the picture
 * helpers on small files in a temporary folder. The manager tests call a step, check the fields it
 * sets, and in the upgrade test call it again on the same records, since the records themselves
 * carry the marks that stop a second upgrade. The last test goes through a whole test program
 * instead, where the working set's slot and current team choose which directory and player records
 * are touched.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "program/directory_state.h"
#include "records/manager_record.h"
#include "store/team/manager_upgrades.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "program/settings_state.h"
#include "store/team/team_pictures.h"
#include "records/team_record.h"
#include "program/working_set.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Both tables live on the heap and start value-initialised, so a test gets its own fresh set and
// hands it to the functions by dereferencing.
struct Slot {
  std::unique_ptr<SlotPlayers> players = std::make_unique<SlotPlayers>();
  std::unique_ptr<SlotExtras> extras = std::make_unique<SlotExtras>();
};

// The first call meets default records and fills them in. The second gets the same records with
// two fields edited, and must leave those edits alone.
TEST(TeamLoadManager, OldRecordGetsItsDefaultsOnce) {
  ManagerRecord m;
  ManagerLineupRecord l;
  TeamRecord t;
  t.TeamCity = "Springfield";
  t.WinsVersusTeam[6] = 9;
  Slot s;
  (*s.players)[3].PitchingTotals[1].Pickoffs = 4;
  TeamLoadContext c;
  c.Team = c.SlotTeam = 5;
  auto fx = UpgradeManagerRecords(m, l, t, *s.players, *s.extras, c, 32);
  EXPECT_TRUE(fx.RunAltNickname);
  EXPECT_TRUE(fx.RunTeamRegion);
  EXPECT_EQ(Trim(m.TeamFontName), "Arial");
  EXPECT_EQ(Trim(m.VictorySongFile), "VPC Cheer Long 1.mp3");
  EXPECT_EQ(Trim(m.UniformPictureFiles[0]), "Uni-Road-Springfield.jpg");
  EXPECT_EQ(Trim(m.UniformPictureFiles[1]), "Uni-Home-Springfield.jpg");
  EXPECT_EQ(Trim(m.ManagerPhotoFile), ".jpg");
  // Presets 1 to 5 are named for left-handers and 6 to 10 for right-handers, so place 10 is the
  // fifth against right. The next-lineup fields below start at the head of their groups, 1 and 6.
  EXPECT_EQ(Trim(l.SavedLineupNames[1]), "1 vs Left");
  EXPECT_EQ(Trim(l.SavedLineupNames[10]), "5 vs Right");
  // The opponent index moves up by one on the way: place 6 of the team record arrives at place 7
  // of the lineup record.
  EXPECT_EQ(l.WinsVsTeam[7], 9);
  EXPECT_EQ(m.PlayerUsagePreference, 1);  // 32 teams in use
  EXPECT_EQ(m.NextLineupVsLeft, 1);
  EXPECT_EQ(m.NextLineupVsRight, 6);
  EXPECT_EQ(m.MinimumPresetLineupPlayers, 7);
  EXPECT_EQ((*s.players)[3].PitchingTotals[1].Pickoffs, 0);

  // The second time nothing changes.
  m.TeamFontName = "Courier";
  (*s.players)[3].PitchingTotals[1].Pickoffs = 2;
  // The encoded bytes are taken after the font edit and before the second call. Comparing them
  // covers the stored fields as a whole, and the changed team count, 10 instead of 32, must not
  // alter them either.
  Bytes mb = EncodeManager(m), lb = EncodeManagerLineup(l);
  fx = UpgradeManagerRecords(m, l, t, *s.players, *s.extras, c, 10);
  EXPECT_FALSE(fx.RunAltNickname);
  EXPECT_FALSE(fx.RunTeamRegion);
  EXPECT_EQ(EncodeManager(m), mb);
  EXPECT_EQ(EncodeManagerLineup(l), lb);
  EXPECT_EQ((*s.players)[3].PitchingTotals[1].Pickoffs, 2);

  // The work slot never derives the time zone.
  ManagerRecord fresh;
  ManagerLineupRecord freshPlan;
  // Both manager records are new, so no mark from an earlier run can explain the false result.
  c.Slot = 3;
  EXPECT_FALSE(UpgradeManagerRecords(fresh, freshPlan, t, *s.players, *s.extras, c, 10).RunTeamRegion);
}

TEST(TeamLoadManager, NextLineupsSkipEmptyPresets) {
  ManagerRecord m;
  m.AdvanceNextLineup = 1;
  m.NextLineupVsLeft = 5;
  m.NextLineupVsRight = 6;
  // Indexed by preset number, hence 11 places for presets 1 to 10. The value is the number of
  // players in the preset, and 0 makes it one to skip.
  std::array<int, 11> filled{};
  filled.fill(9);
  filled[6] = filled[7] = 0;
  filled[5] = 0;
  AdvanceNextLineups(m, filled);
  // From 6 the next preset is 7, which is empty, so 8 is chosen.
  EXPECT_EQ(m.NextLineupVsRight, 8);
  EXPECT_EQ(m.NextLineupVsLeft, 1);  // wraps from 6 to 1
}

TEST(TeamLoadManager, CountersPresetsAndStealTendency) {
  TeamRecord t;
  t.ReplayWins = 10;
  t.ReplayLosses = 10;
  ManagerRecord m;
  m.PlayoffWins = 51;
  m.VsLeftWins = 11;  // more than the replay wins
  // Three losses are within the ten replay losses and are still expected to go, so the repair is
  // more than a ceiling on single counters.
  m.OneRunLosses = 3;
  RepairManagerCounters(m, t);
  EXPECT_EQ(m.PlayoffWins, 0);
  EXPECT_EQ(m.VsLeftWins, 0);
  EXPECT_EQ(m.OneRunLosses, 0);

  Slot s;
  auto& players = *s.players;
  players[1].PlayerTeamNumber = players[2].PlayerTeamNumber = 5;
  players[3].PlayerTeamNumber = 9;
  players[1].PresetLineupSpot[0] = 3;
  players[2].PresetLineupSpot[0] = 3;  // the same spot in lineup 1: the first keeps it
  players[2].PresetLineupPosition[0] = 6;
  // A spot held by a player of team 9 is cleared outright when the presets of team 5 are cleaned,
  // although nobody competes for it.
  players[3].PresetLineupSpot[4] = 2;
  CleanPresetLineups(players, 5);
  EXPECT_EQ(players[1].PresetLineupSpot[0], 3);
  EXPECT_EQ(players[2].PresetLineupSpot[0], 0);
  // The position goes with the spot; otherwise a player out of the lineup would still be assigned
  // a place in the field.
  EXPECT_EQ(players[2].PresetLineupPosition[0], 0);
  EXPECT_EQ(players[3].PresetLineupSpot[4], 0);

  // Fifteen steals on five combined at-bats raise the tendency to 4. The player still belongs to
  // team 5 from the setup above, the team passed in.
  players[1].BattingExtrasByKind[0].StolenBases = 15;
  players[1].CombinedBattingLine.AtBats = 5;  // a specialist
  SetStealTendency(m, players, 5);
  EXPECT_EQ(m.ManagerTendencies[9], 4);
  EXPECT_EQ(m.PinchRunMarker, 99);

  // The team record stays at its defaults, so the answers differ by folder alone: names ending in
  // 1960 and 1955 qualify, while 2015 and a name without a year do not.
  TeamRecord none;
  EXPECT_TRUE(FolderCallsForHistoricalDefaults("C:\\quorvant-data\\baseball\\Seasons\\ZTGreats1960\\", none));
  EXPECT_TRUE(FolderCallsForHistoricalDefaults("C:\\quorvant-data\\baseball\\Seasons\\ZT1955\\", none));
  EXPECT_FALSE(FolderCallsForHistoricalDefaults("C:\\quorvant-data\\baseball\\Seasons\\ZT2015\\", none));
  EXPECT_FALSE(FolderCallsForHistoricalDefaults("C:\\quorvant-data\\baseball\\Seasons\\MyLeague\\", none));
}

// The content is no real picture, so the outcome depends on name and size. Binary mode keeps the
// size on disk at exactly n, and 0 gives an empty file.
void WriteBytes(const std::filesystem::path& file, std::size_t n) {
  std::ofstream out(file, std::ios::binary);
  out << std::string(n, 'x');
}

TEST(TeamLoadPictures, TinyPicturesAreDeletedOthersStay) {
  test::TempDir dir;
  const auto& f = dir.path();
  struct Case {
    const char* name;
    std::size_t size;
    bool deleted;
  };
  // The limit is 50 bytes: 49 is deleted and 50 stays. The extension is matched in any case, and a
  // GIF stays even at 10 bytes.
  const Case cases[] = {{"a.jpg", 49, true},   {"b.jpg", 50, false},  {"c.gif", 10, false},
                        {"d.JpEg", 20, true},  {"e.bmp", 0, true},    {"f.wmf", 100, false}};
  for (const auto& cs : cases) {
    WriteBytes(f / cs.name, cs.size);
    EXPECT_EQ(DeleteTinyPicture(f, cs.name), cs.deleted) << cs.name;
    EXPECT_EQ(FileExists(f / cs.name), !cs.deleted) << cs.name;
  }
  // Missing pictures are never created; names that leave the folder are refused.
  EXPECT_FALSE(DeleteTinyPicture(f, "missing.jpg"));
  EXPECT_FALSE(FileExists(f / "missing.jpg"));
  std::filesystem::create_directories(f / "inner");
  // Three bytes is far below the limit, so it is the folder in the name that saves this file.
  WriteBytes(f / "inner" / "x.jpg", 3);
  EXPECT_FALSE(DeleteTinyPicture(f, "inner/x.jpg"));
  EXPECT_FALSE(DeleteTinyPicture(f / "inner", "../a.jpg"));
  EXPECT_TRUE(FileExists(f / "inner" / "x.jpg"));
  // A folder named like a picture is not deleted.
  std::filesystem::create_directories(f / "folder.jpg");
  EXPECT_FALSE(DeleteTinyPicture(f, "folder.jpg"));

  // This helper has a lower limit, 10 bytes, and returns 1 when a usable file remains and 0 when
  // it was missing or has been deleted.
  WriteBytes(f / "mod9.jpg", 9);
  WriteBytes(f / "mod10.jpg", 10);
  EXPECT_EQ(CheckFileDropEmpty(f, "mod9.jpg"), 0);
  EXPECT_FALSE(FileExists(f / "mod9.jpg"));
  EXPECT_EQ(CheckFileDropEmpty(f, "mod10.jpg"), 1);
  EXPECT_EQ(CheckFileDropEmpty(f, "nothing.jpg"), 0);
  EXPECT_FALSE(FileExists(f / "nothing.jpg"));
}

TEST(TeamLoadPictures, TeamPhotosAndFont) {
  test::TestProgram tp;
  Program& p = tp.p();
  auto photos = tp.root() / "photos";
  auto logos = tp.root() / "logos";
  std::filesystem::create_directories(photos);
  std::filesystem::create_directories(logos);
  p.settings->PlayerPhotoFolder = photos;
  p.settings->TeamLogoFolder = logos;
  p.settings->UniformPictureFolder = logos;
  WorkingSet& w = *p.working;
  // The purge finds its team through these two: slot 1 is selected, and slot 1 holds team 5.
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = 5;
  w.PlayerTable[1][1].PlayerTeamNumber = 5;
  w.PlayerTable[1][1].PhotoFile = "tiny.jpg   ";
  w.PlayerTable[1][2].PlayerTeamNumber = 9;  // not of the team: not checked
  w.PlayerTable[1][2].PhotoFile = "other.jpg";
  p.directory->TeamTable[5].TeamLogoFile = "logo.jpg";
  WriteBytes(photos / "tiny.jpg", 10);
  WriteBytes(photos / "other.jpg", 10);
  WriteBytes(logos / "logo.jpg", 10);
  PurgeBrokenTeamPhotos(p);
  EXPECT_FALSE(FileExists(photos / "tiny.jpg"));
  EXPECT_TRUE(FileExists(photos / "other.jpg"));
  EXPECT_FALSE(FileExists(logos / "logo.jpg"));
  // The file is gone but its name stays in the record, with the padding trimmed off.
  EXPECT_EQ(w.PlayerTable[1][1].PhotoFile, "tiny.jpg");

  p.directory->ManagerTable[5].TeamFontName = "NoSuchFont";
  w.CurrentTeam = 5;
  // The callback tells whether a font is available. It answers false for Arial as well, so the
  // fallback is set without being checked itself.
  ApplyTeamFont(p, [](const std::string& name) { return name == "Serif"; });
  EXPECT_EQ(p.directory->ManagerTable[5].TeamFontName, "Arial");
  p.directory->ManagerTable[5].TeamFontName = "Serif";
  ApplyTeamFont(p, [](const std::string& name) { return name == "Serif"; });
  EXPECT_EQ(p.directory->ManagerTable[5].TeamFontName, "Serif");
  w.CurrentTeam = 241;
  ApplyTeamFont(p, [](const std::string&) { return false; });  // outside 1..240: nothing is read or changed
}

}  // namespace
}  // namespace bb
