/*
 * Checks how player photos are saved to a side file and put back after a league has been rebuilt.
 * The fixture writes a small league with two players who share a name with player 1. The tests
 * then save, change the player file, restore and read the photos back from disk. The prompts are
 * scripted before each call, because saving and restoring both ask before they act.
 */
#include "store/settings/photo_assignments.h"

#include <gtest/gtest.h>

#include "platform/numbers/numbers.h"
#include "store/layout_check.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// The team name takes bytes 30 to 49, the code 50 to 52, the two counts follow at 53 and 55, and
// the photo ends at 86. The negative at-bats show that the count is signed.
TEST(PhotoAssignmentRecord, FieldsSitAtTheirOffsets) {
  PhotoAssignmentRecord r;
  r.AssignedFirstName = "Al";
  r.AssignedLastName = "Smith";
  r.AssignedTeamName = "Springfield";
  r.AssignedTeamCode = "Spr";
  r.AssignedOutsPitched = 600;
  r.AssignedAtBats = -2;
  r.AssignedPhotoFile = "smith.jpg";
  Bytes b = EncodePhotoAssignmentRecord(r);
  ASSERT_EQ(b.size(), 150u);
  EXPECT_EQ(GetText(b, 0, 15), PadRight("Al", 15));
  EXPECT_EQ(GetText(b, 30, 20), PadRight("Springfield", 20));
  EXPECT_EQ(GetText(b, 50, 3), "Spr");
  EXPECT_EQ(GetI16(b, 53), 600);
  EXPECT_EQ(GetI16(b, 55), -2);
  EXPECT_EQ(GetText(b, 57, 30), PadRight("smith.jpg", 30));
  for (std::size_t i = 87; i < 150; ++i) EXPECT_EQ(b[i], 0) << i;  // reserved and unused stay zero
  EXPECT_EQ(test::UnmappedOffsets(PhotoAssignmentRecordFieldSpans(), 150), test::Offsets({{87, 149}}));
  EXPECT_EQ(EncodePhotoAssignmentRecord(DecodePhotoAssignmentRecord(b)), b);
}

class PhotoAssignTest : public ::testing::Test {
 protected:
  // The twins take numbers 9 and 10, which brings the player file to ten records, the count the
  // save test expects.
  void SetUp() override {
    test::WriteFixtureLeague(t.p());
    // 9 and 10 share a name with player 1 (Al Player Al); 10 also shares his numbers.
    AddTwin(9, 1, 777, "twin9.jpg");
    AddTwin(10, 1, 0, "twin10.jpg");
    Change(5, [](PlayerRecord& r) { r.PlayerTeamNumber = 99; });  // a free agent when saved
  }
  // Starts from the same fixture player as number 1, so names and numbers agree except for the
  // at-bats: player 9 gets 420 + 777 = 1197. The record number has to be set before the write,
  // since it decides where the record goes.
  void AddTwin(int n, int team, int atBatsDelta, const std::string& photo) {
    PlayerRecord r = test::FixturePlayer(1, team, "Al", "PlayerAl", false);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(r.CombinedBattingLine.AtBats + atBatsDelta);
    r.PhotoFile = photo;
    WritePlayerRecord(t.p(), r);
  }
  // Reads, edits and writes back one player. The edit must leave the record number alone, or the
  // write would land on another player's place.
  template <class F>
  void Change(int n, F change) {
    PlayerRecord r = ReadPlayerRecord(t.p(), n);
    change(r);
    WritePlayerRecord(t.p(), r);
  }
  // Goes to the file on each call, so it shows what a restore wrote there.
  std::string Photo(int n) { return Trim(ReadPlayerRecord(t.p(), n).PhotoFile); }
  test::TestProgram t;
};

TEST_F(PhotoAssignTest, SavingWritesOneRecordPerPlayerWithHisTeam) {
  t.prompts().ExpectMessage("Save player photo assignments?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Player photo assignments saved!");
  EXPECT_TRUE(SavePhotoAssignments(t.p()));
  Bytes file = ReadWholeFile(t.p().LeagueFile(kPhotoAssignmentsFileName));
  ASSERT_EQ(file.size(), 10u * 150u);
  // Record n covers bytes (n - 1) * 150 up to n * 150. The size check above keeps these slices
  // inside the file.
  auto record = [&](int n) {
    return DecodePhotoAssignmentRecord(Bytes(file.begin() + (n - 1) * 150, file.begin() + n * 150));
  };
  EXPECT_EQ(Trim(record(2).AssignedTeamName), "Springfield");
  EXPECT_EQ(Trim(record(2).AssignedTeamCode), "Spr");
  // Team number 99 has no team name to store, so "FA" goes in its place.
  EXPECT_EQ(Trim(record(5).AssignedTeamName), "FA");
  EXPECT_EQ(Trim(record(4).AssignedPhotoFile), "PlayerDi.jpg");
  EXPECT_EQ(record(4).AssignedOutsPitched, 600);
  EXPECT_EQ(record(1).AssignedAtBats, 420);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// A match needs first name, last name, outs pitched and at-bats to agree; the team is not
// compared. Player 9 differs by his at-bats and finds his own record, while player 10 agrees with
// player 1 in all four and gets the photo of the earlier record.
TEST_F(PhotoAssignTest, RestoringMatchesNamesAndNumbersAndSkipsThePool) {
  t.prompts().ExpectMessage("Save player photo assignments?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("saved!");
  SavePhotoAssignments(t.p());
  // The league is rebuilt: photos lost, the saved free agent joins team 2, player 6 leaves for the pool.
  for (int n = 1; n <= 10; ++n) Change(n, [](PlayerRecord& r) { r.PhotoFile = "none.jpg"; });
  Change(5, [](PlayerRecord& r) { r.PlayerTeamNumber = 2; });
  Change(6, [](PlayerRecord& r) { r.PlayerTeamNumber = 99; });

  t.prompts().ExpectMessage("Restore player photo assignments?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Player photo assignments restored!");
  EXPECT_TRUE(RestorePhotoAssignments(t.p()));
  EXPECT_EQ(Photo(2), "PlayerBo.jpg");
  EXPECT_EQ(Photo(5), "PlayerEd.jpg");  // saved as a free agent, now on a team
  EXPECT_EQ(Photo(6), "none.jpg");      // now in the pool: keeps his photo
  // Same names: told apart by at-bats; all four equal: both get the first match.
  EXPECT_EQ(Photo(9), "twin9.jpg");
  EXPECT_EQ(Photo(1), "PlayerAl.jpg");
  EXPECT_EQ(Photo(10), "PlayerAl.jpg");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// With the player file gone the question is still asked, but the save then returns false. The
// comparison proves that the earlier assignments were not overwritten by an empty file.
TEST_F(PhotoAssignTest, ALeagueWithoutPlayersSavesNothingAndKeepsTheSavedFile) {
  t.prompts().ExpectMessage("Save player photo assignments?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("saved!");
  ASSERT_TRUE(SavePhotoAssignments(t.p()));
  Bytes saved = ReadWholeFile(t.p().LeagueFile(kPhotoAssignmentsFileName));
  std::filesystem::remove(t.p().LeagueFile(kPlayerFileName));
  t.prompts().ExpectMessage("Save player photo assignments?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("no photo assignments were saved");
  EXPECT_FALSE(SavePhotoAssignments(t.p()));
  EXPECT_EQ(ReadWholeFile(t.p().LeagueFile(kPhotoAssignmentsFileName)), saved);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// 99 bytes do not make one record of 150, so the restore ends before it asks. The blank file of
// 150 bytes does hold a record, so the question comes and the No ends it. The player file is
// compared once, after both attempts.
TEST_F(PhotoAssignTest, AShortFileCountsAsNotFoundAndChangesNothing) {
  WriteWholeFile(t.p().LeagueFile(kPhotoAssignmentsFileName), Bytes(99, 'x'));
  Bytes before = ReadWholeFile(t.p().LeagueFile(kPlayerFileName));
  t.prompts().ExpectMessage("Photo-Assignments file not found in ");
  EXPECT_FALSE(RestorePhotoAssignments(t.p()));
  EXPECT_NE(t.prompts().Shown().back().find("Photo-Assignments file not found!: "), std::string::npos);
  WriteWholeFile(t.p().LeagueFile(kPhotoAssignmentsFileName), Bytes(150, ' '));
  t.prompts().ExpectMessage("Restore player photo assignments?", PromptAnswer::No);
  EXPECT_FALSE(RestorePhotoAssignments(t.p()));
  EXPECT_EQ(ReadWholeFile(t.p().LeagueFile(kPlayerFileName)), before);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
