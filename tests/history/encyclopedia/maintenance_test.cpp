/*
 * Runs the operations that rewrite an encyclopedia's files: clean, compress, delete, rename and
 * copy under a new name. A test writes player, extras and team files with Seasons and Teams,
 * queues the expected questions with Ask, calls the operation, and reads the files back through
 * E(). Questions have to be queued before the call that raises them. Extras records carry their
 * original number as a tag, which shows whether they still match their players after a rewrite.
 */
#include "history/encyclopedia/maintenance.h"

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "records/career/career_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "support/encyclopedia_seasons.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using test::SeasonRecord;
using test::SeasonSpec;

struct Maintenance : ::testing::Test {
  test::TestProgram tp;
  Program& p() { return tp.p(); }
  void SetUp() override {
    p().folders.DataRootFolder = tp.root() / "encyclopedias";
    fs::create_directories(p().folders.DataRootFolder);
    test::ChooseEncyclopedia(p(), "Kept");
  }
  // Looks up the current choice on each call, so it follows a later ChooseEncyclopedia; one must
  // be chosen, since the result is dereferenced unchecked.
  Encyclopedia E() { return *CurrentEncyclopedia(p()); }
  // A spec reads first name, last name, year, age, team number, at-bats, outs pitched, playoff
  // flag, team abbreviation. Trailing values may be left out; the team number is then 1.
  void Seasons(const std::vector<SeasonSpec>& specs) {
    std::vector<PlayerRecord> records;
    for (const SeasonSpec& s : specs) records.push_back(SeasonRecord(s));
    test::WriteSeasons(E(), records);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const PlayerRecord& r : E().ReadPlayers()) out.push_back(Trim(r.LastName));
    return out;
  }
  // The extras tag of record n (WriteSeasons numbers them).
  int ExtrasTag(std::int64_t n) {
    Bytes x;
    ReadRecord(E().ExtrasFile(), n, kPlayerExtraRecordLength, x, ShortRecord::Clear);
    return x[0];
  }
  // Replaces the whole team file, with each record marked as in use.
  void Teams(const std::vector<std::pair<std::string, int>>& abbreviationsAndYears) {
    Bytes all;
    for (const auto& [abbreviation, year] : abbreviationsAndYears) {
      TeamRecord t;
      t.TeamAbbreviation = abbreviation;
      t.TeamSeasonYear = static_cast<std::int16_t>(year);
      t.TeamInUse = 1;
      const Bytes b = EncodeTeamRecord(t);
      all.insert(all.end(), b.begin(), b.end());
    }
    WriteWholeFile(E().TeamFile(), all);
  }
  // The start of a message is enough to match it. The spelling has to be the program's own, as in
  // "Encyclopdia".
  void Ask(const std::string& text, PromptAnswer a = PromptAnswer::Yes) { tp.prompts().ExpectMessage(text, a); }
  // Checks the prompts after each test of this fixture, so the tests need not do it themselves.
  void TearDown() override { EXPECT_TRUE(tp.prompts().Failures().empty()); }
};

TEST_F(Maintenance, CleanKeepsTheLargestCopyAndTheExtrasFollowTheirPlayers) {
  // Copies share player, year and team. Of records 1, 3 and 4 (300, 500 and 500 at-bats) the third
  // stays; of the pitcher's records 7 and 8 the 600 outs beat the 300. That leaves 2, 3, 5, 6, 8
  // and 9 in their old order.
  Seasons({
      {"A", "Dup", 1950, 30, 1, 300},  {"B", "Solo", 1950, 30, 1, 100}, {"A", "Dup", 1950, 30, 1, 500},
      {"A", "Dup", 1950, 30, 1, 500},   // equal to the largest: the first of them stays
      {"A", "Dup", 1950, 30, 1, 20, 0, true},  // his playoff record is no copy
      {"A", "Dup", 1951, 31, 1, 200},  {"P", "Arm", 1950, 28, 1, 0, 300}, {"P", "Arm", 1950, 28, 1, 0, 600},
      {"A", "Dup", 1950, 30, 1, 300, 0, false, "NYA"},  // another team
  });
  const Bytes before = ReadWholeFile(E().PlayerFile());
  Ask("Clean Encyclopdia And Remove Duplicate Listings?");
  EXPECT_EQ(CleanEncyclopedia(p()), "Clean Complete!");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Solo", "Dup", "Dup", "Dup", "Arm", "Dup"}));
  // Old records 2, 3, 5, 6, 8 and 9: each extras record is its player's.
  const int tags[] = {2, 3, 5, 6, 8, 9};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(ExtrasTag(k + 1), tags[k]) << k;
  const std::vector<PlayerRecord> s = E().ReadPlayers();
  // Adds two split lines because the at-bats may be spread over them; 500 identifies the copy that
  // was old record 3.
  EXPECT_EQ(s[1].SplitBattingLines[4].AtBats + s[1].SplitBattingLines[1].AtBats, 500);
  EXPECT_EQ(s[4].PitchingTotals[1].OutsPitched, 600);
  EXPECT_EQ(ReadWholeFile(E().BackupFile()), before);
  // A refused question gives an empty result text instead of a completion message.
  Ask("Clean Encyclopdia", PromptAnswer::No);
  EXPECT_EQ(CleanEncyclopedia(p()), "");
}

TEST_F(Maintenance, CompressDropsRetiredRecordsAndKeepsThePairs) {
  // Team numbers 0 and 301 mark the records to drop; 1, 99, 142 and 240 stay. Number 99 is thus
  // kept here although the seasons list does not count it.
  Seasons({{"A", "One", 1950, 30, 1}, {"A", "Gone", 1950, 30, 0}, {"A", "Free", 1950, 30, 99},
           {"A", "Far", 1950, 30, 301}, {"A", "Reserve", 1950, 30, 142}, {"A", "Late", 1950, 30, 240}});
  const Bytes before = ReadWholeFile(E().PlayerFile());
  // No question is queued, because compressing does not ask, unlike cleaning.
  EXPECT_EQ(CompressEncyclopedia(p()), "Compression Complete!");
  EXPECT_EQ(Names(), (std::vector<std::string>{"One", "Free", "Reserve", "Late"}));
  const int tags[] = {1, 3, 5, 6};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(ExtrasTag(k + 1), tags[k]) << k;
  // The extras file must shrink too: without this, two leftover records could trail behind the
  // four good ones unnoticed.
  EXPECT_EQ(FileLength(E().ExtrasFile()), 4 * kPlayerExtraRecordLength);
  EXPECT_EQ(ReadWholeFile(E().BackupFile()), before);
}

TEST_F(Maintenance, CompressAndCleanStoppedAtAnyStepLeaveAllOldOrAllNew) {
  // Gives both operations work to do: "Gone" has team number 0 for the compression, and the two
  // "Dup" records, 300 and 400 at-bats, are copies for the clean.
  Seasons({{"A", "Dup", 1950, 30, 1, 300}, {"A", "Gone", 1950, 30, 0}, {"A", "Dup", 1950, 30, 1, 400},
           {"B", "Keep", 1950, 30, 1, 10}});
  int steps = 0;
  test::CheckEveryStop(p().folders.DataRootFolder, [&] { CompressEncyclopedia(p()); }, &steps);
  // Requires more than three steps, so the check cannot pass merely because there was hardly a
  // point to stop at.
  EXPECT_GT(steps, 3);
  test::CheckEveryStop(
      p().folders.DataRootFolder,
      [&] {
        // Queued inside the callback so that each run of the clean has its own answer waiting.
        Ask("Clean Encyclopdia");
        CleanEncyclopedia(p());
      },
      &steps);
  EXPECT_GT(steps, 3);
}

TEST_F(Maintenance, TheFoundListMustHoldPlayerSeasons) {
  Seasons({{"A", "One", 1950}, {"A", "Two", 1950}, {"A", "Three", 1951}});
  FoundList found;
  EXPECT_EQ(DeleteFoundRecords(p(), found), "No records found to delete!");
  // Both kinds are refused although they hold record numbers, and before any question is asked, as
  // no answer is queued.
  for (FoundKind kind : {FoundKind::TeamSeasons, FoundKind::Careers}) {
    found.kind = kind;
    found.ResultRecords = {1, 2};
    EXPECT_EQ(DeleteFoundRecords(p(), found), "No records found to delete!");
    EXPECT_EQ(DeletePartialSeasons(p(), found), "No records found to delete!");
  }
  found.kind = FoundKind::PlayerSeasons;
  // Record numbers count from 1. The file has three records, so 99 matches nothing and must
  // neither fail nor lengthen the file.
  found.ResultRecords = {1, 3, 99};
  // Set beforehand so that the deletion can be seen to clear it: changed seasons make the career
  // file out of date.
  SetCareerFileCurrent(p(), true);
  Ask("Delete all found records?", PromptAnswer::No);
  EXPECT_EQ(DeleteFoundRecords(p(), found), "");
  Ask("Delete all found records?");
  Ask("Confirm..Delete all found records?");
  DeleteFoundRecords(p(), found);
  const std::vector<PlayerRecord> s = E().ReadPlayers();
  // Deleting only sets the team number to 0. The records keep their places and the file its length
  // until CompressEncyclopedia drops them.
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].PlayerTeamNumber, 0);
  EXPECT_EQ(s[1].PlayerTeamNumber, 1);
  EXPECT_EQ(s[2].PlayerTeamNumber, 0);
  EXPECT_FALSE(CareerFileIsCurrent(p()));
}

TEST_F(Maintenance, AYearIsDeletedFromBothFiles) {
  Seasons({{"A", "Old", 1950}, {"A", "New", 1951}});
  Teams({{"BOS", 1950}, {"BOS", 1951}});
  tp.prompts().ExpectMessage("Enter A Valid Year!");
  EXPECT_EQ(DeleteEntireYear(p(), "2051"), "");
  tp.prompts().ExpectMessage("Enter A Valid Year!");
  EXPECT_EQ(DeleteEntireYear(p(), "1875"), "");
  // The caption takes the leading digits and ignores what follows them; the deletion below
  // likewise accepts blanks around the year.
  EXPECT_EQ(DeleteYearCaption("1950x"), "Delete 1950?");
  Ask("Delete all found records for 1950?");
  Ask("Please Confirm. Delete all found records?");
  EXPECT_EQ(DeleteEntireYear(p(), " 1950 "), "Year Deleted!");
  const std::vector<PlayerRecord> s = E().ReadPlayers();
  // The player record is blanked in place, with team number 0 and an abbreviation of three blanks.
  // A team record is blanked by setting its year to 0, so both files keep their record positions.
  EXPECT_EQ(s[0].PlayerTeamNumber, 0);
  EXPECT_EQ(s[0].SeasonTeamAbbreviation, "   ");
  EXPECT_EQ(s[1].PlayerTeamNumber, 1);
  const std::vector<TeamRecord> t = E().ReadTeams();
  EXPECT_EQ(t[0].TeamSeasonYear, 0);
  EXPECT_EQ(t[0].TeamAbbreviation, "   ");
  EXPECT_EQ(t[1].TeamSeasonYear, 1951);
}

TEST_F(Maintenance, PartialSeasonsKeepTheLargestStintOfAYear) {
  Seasons({
      {"T", "Traded", 1950, 30, 1, 400, 0, false, "BOS"},
      {"T", "Traded", 1950, 30, 2, 100, 0, false, "NYA"},
      {"T", "Traded", 1950, 30, 3, 50, 0, false, "CHA"},
      {"E", "Even", 1950, 30, 1, 200, 0, false, "BOS"},
      {"E", "Even", 1950, 30, 2, 200, 0, false, "NYA"},     // equal volumes both stay
      {"S", "Same", 1950, 30, 1, 300, 0, false, "BOS"},
      {"S", "Same", 1950, 30, 1, 100, 0, false, "BOS"},     // the same team: stays
      {"T", "Traded", 1951, 31, 2, 100, 0, false, "NYA"},   // another year
  });
  Ask("Delete partial season records", PromptAnswer::Yes);
  Ask("Please confirm? Process may take several minutes.");
  // An empty found list means the whole encyclopedia here, whereas DeleteFoundRecords refuses one.
  EXPECT_EQ(DeletePartialSeasons(p(), FoundList{}), "Deletion Complete!");
  std::vector<int> teams;
  for (const PlayerRecord& r : E().ReadPlayers()) teams.push_back(r.PlayerTeamNumber);
  // Traded's 100 and 50 at-bats lose to his 400 with another team in 1950, so records 2 and 3 get
  // team number 0. His 1951 season has no rival and keeps its 2.
  EXPECT_EQ(teams, (std::vector<int>{1, 0, 0, 1, 2, 1, 1, 2}));
}

TEST_F(Maintenance, PlayersAndAbbreviationsAreRenamedThroughout) {
  Seasons({{"babe", "RUTH", 1920, 25, 1, 500, 0, false, "NYA"}, {"Lou", "Gehrig", 1925, 22, 1, 400, 0, false, "nya"},
           {"Babe", "Ruth", 1935, 40, 5, 100, 0, false, "BSN"}});
  Teams({{"NYA", 1920}, {"NYA", 1925}, {"BSN", 1935}});
  CareerRecord c;
  c.CareerFirstName = "Babe";
  c.CareerLastName = "Ruth";
  EncyclopediaChange change(E());
  // The blank second career must survive the rename, which is why the career count is still 2
  // afterwards.
  change.ReplaceCareers({c, CareerRecord{}});
  change.Commit(p());
  EXPECT_EQ(RenameEncyclopediaPlayer(p(), {"", "Ruth", "George", "Ruth"}), "You Must Specify A First Name!");
  EXPECT_EQ(RenameEncyclopediaPlayer(p(), {"Babe", "Ruth", "George", ""}), "You Must Specify A New Last Name!");
  Ask("Confirm: Change All Players With 'Babe Ruth' to 'George Herman'");
  // Names are trimmed and compared without regard to case, so " Babe " also finds "babe RUTH".
  // Seasons and careers are both renamed.
  EXPECT_EQ(RenameEncyclopediaPlayer(p(), {" Babe ", "Ruth", "George", "Herman"}), "Modification Complete!");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Herman", "Gehrig", "Herman"}));
  EXPECT_EQ(Trim(E().ReadCareers()[0].CareerFirstName), "George");
  EXPECT_EQ(E().CareerCount(), 2);

  EXPECT_EQ(ChangeEncyclopediaAbbreviation(p(), {" ", "NYY"}), "You Must Specify A New Abbreviation!");
  Ask("Confirm: Change All Players And Teams With 'NYA' to 'NYY?");
  // The last two values bound the years. Up to 1922 only the 1920 team and player qualify, one of
  // each; the 1925 records wait for the next call.
  EXPECT_EQ(ChangeEncyclopediaAbbreviation(p(), {"NYA", "NYY", "0", "1922"}), "Changes Made:\r\rTeams: 1\rPlayers: 1");
  Ask("Confirm: Change All Players And Teams With 'nya' to 'NYYX?");
  // Case is ignored again: "nya" finds the 1925 team stored as "NYA". The new abbreviation is cut
  // to three characters, so "NYYX" is stored as "NYY".
  EXPECT_EQ(ChangeEncyclopediaAbbreviation(p(), {"nya", "NYYX", "0", "9999"}), "Changes Made:\r\rTeams: 1\rPlayers: 1");
  const std::vector<PlayerRecord> s = E().ReadPlayers();
  EXPECT_EQ(s[0].SeasonTeamAbbreviation, "NYY");
  EXPECT_EQ(s[1].SeasonTeamAbbreviation, "NYY");
  Ask("Confirm: Change All Players And Teams With 'XXX'");
  EXPECT_EQ(ChangeEncyclopediaAbbreviation(p(), {"XXX", "YYY"}), "No matches found!");
}

TEST_F(Maintenance, NamesAreCheckedAndSeasonsCopiedSafely) {
  Seasons({{"A", "One", 1950}});
  Teams({{"BOS", 1950}});
  // The text at index n belongs to slot n + 1, so texts[3] is the name for slot 4.
  std::array<std::string, 50> texts;
  texts[0] = "Renamed";
  texts[1] = "../../etc/passwd";
  texts[2] = "";
  // Slot 4 is renamed onto a name whose files are there: refused.
  test::ChooseEncyclopedia(p(), "Small", 4);
  WriteWholeFile(p().folders.DataRootFolder / "Taken", Bytes(1200, 1));
  texts[3] = "Taken";
  test::ChooseEncyclopedia(p(), "Kept", 1);
  const std::vector<std::string> messages = SaveEncyclopediaNames(p(), texts);
  // Stops the test here if the count is wrong, since the next lines index the list. The messages
  // come in slot order, slot 2 before slot 4.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find("cannot be an encyclopedia name"), std::string::npos);
  EXPECT_NE(messages[1].find("'Taken' is there already"), std::string::npos);
  EXPECT_EQ(EncyclopediaSlotName(p().settings->record, 1), "Renamed");
  EXPECT_EQ(EncyclopediaSlotName(p().settings->record, 2), "");
  EXPECT_EQ(EncyclopediaSlotName(p().settings->record, 4), "Small");
  const Encyclopedia renamed(p().folders.DataRootFolder, "Renamed");
  // Renaming slot 1 put the players, teams and extras under the new name, one record in each.
  EXPECT_EQ(renamed.PlayerCount(), 1);
  EXPECT_EQ(renamed.TeamCount(), 1);
  EXPECT_EQ(FileLength(renamed.ExtrasFile()), kPlayerExtraRecordLength);
  // The old files stay, and nothing was made outside the data root.
  EXPECT_TRUE(FileExists(p().folders.DataRootFolder / "Kept"));
  EXPECT_FALSE(fs::exists(p().folders.DataRootFolder.parent_path() / "etc"));
  // A small encyclopedia only changes its name.
  texts = {};
  texts[3] = "Smaller";
  WriteWholeFile(p().folders.DataRootFolder / "Small", Bytes(100, 1));
  // The other 49 texts are blank, and blank texts bring no message.
  EXPECT_TRUE(SaveEncyclopediaNames(p(), texts).empty());
  EXPECT_EQ(EncyclopediaSlotName(p().settings->record, 4), "Smaller");
  EXPECT_FALSE(FileExists(p().folders.DataRootFolder / "Smaller"));
}

TEST_F(Maintenance, DeletingTheEncyclopediaKeepsTheExtras) {
  Seasons({{"A", "One", 1950}});
  Teams({{"BOS", 1950}});
  Ask("Delete the entire encyclopedia: Kept?");
  // Two confirmations are needed; a No to the second leaves the records as they were.
  Ask("Confirm...Delete the entire encyclopedia: Kept?", PromptAnswer::No);
  DeleteCurrentEncyclopedia(p());
  EXPECT_EQ(E().PlayerCount(), 1);
  Ask("Delete the entire encyclopedia: Kept?");
  Ask("Confirm...Delete the entire encyclopedia: Kept?");
  DeleteCurrentEncyclopedia(p());
  // The encyclopedia is still the current choice after its deletion, so E() works and simply finds
  // no records.
  EXPECT_EQ(E().PlayerCount(), 0);
  EXPECT_EQ(E().TeamCount(), 0);
  EXPECT_EQ(FileLength(E().ExtrasFile()), kPlayerExtraRecordLength);
  // While a game is in progress nothing is changed.
  p().session.GameInProgress = "Y";
  // The refusal arrives as the returned text, in place of "Compression Complete!", and not as a
  // prompt.
  EXPECT_NE(CompressEncyclopedia(p()).find("game is in progress"), std::string::npos);
}

}  // namespace
}  // namespace bb
