/*
 * Checks the import of team names, colours and logos from another league folder into the program's
 * own league. The fixture keeps two leagues side by side: one is the program's, written both to
 * files and to the table in memory, the other is the source. Teams are paired by city, and the
 * result reports the changed teams, the copied logos and the refused logo names. The tests read
 * the league files back afterwards and compare snapshots to show that the source, or a cancelled
 * import, leaves files unchanged.
 */
#include "media/team_looks/team_look_import.h"

#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Keys are relative paths, so a comparison finds changed bytes as well as files that appeared or
// vanished.
std::map<fs::path, Bytes> Snapshot(const fs::path& folder) {
  std::map<fs::path, Bytes> files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files[fs::relative(e.path(), folder)] = ReadWholeFile(e.path());
  return files;
}

// Builds a team from a zeroed record, so fields that a test does not set start from the decoded
// zero state. Teams count as in use unless the caller passes 0.
TeamRecord Team(const std::string& city, const std::string& nickname, int inUse = 1) {
  TeamRecord t = DecodeTeamRecord(Bytes(kTeamRecordLength, 0));
  t.TeamCity = city;
  t.TeamNickname = nickname;
  t.TeamInUse = static_cast<std::uint8_t>(inUse);
  return t;
}

struct League {
  fs::path folder;
  // Writes the team, manager and plan records together, so a team is complete on disk even if the
  // test cares about one of them. Manager and plan share one file and one record length. The
  // defaults are decoded from zeroes and so carry no marker for a presentation copy.
  void Put(int n, const TeamRecord& t, const ManagerRecord& m = DecodeManager(Bytes(kManagerRecordLength, 0)),
           const ManagerLineupRecord& l = DecodeManagerLineup(Bytes(kManagerRecordLength, 0))) const {
    WriteRecord(folder / "Teamdata", n, kTeamRecordLength, EncodeTeamRecord(t));
    WriteRecord(folder / "ZTManager", n, kManagerRecordLength, EncodeManager(m));
    WriteRecord(folder / "ZTManager", n + 80, kManagerRecordLength, EncodeManagerLineup(l));
  }
};

struct TeamLookFixture : ::testing::Test {
  test::TestProgram t;
  Program& p = t.p();
  // The program object has to be declared before the two leagues, since their folders are taken
  // from it during construction.
  League mine{t.league()};
  League other{t.root() / "Other League"};
  fs::path logos = t.root() / "logos";

  void SetUp() override {
    fs::create_directories(other.folder);
    fs::create_directories(logos);
    p.settings->TeamLogoFolder = logos;
  }
  // Keeps the file and the table in memory alike at the start, as they are in a loaded league.
  // Writing just one would let the import begin from two different teams.
  void Mine(int n, const TeamRecord& r) {
    mine.Put(n, r);
    p.directory->TeamTable[static_cast<std::size_t>(n)] = r;
  }
};

TEST_F(TeamLookFixture, TeamsOfTheSameCityTakeTheLastSourceTeamsLook) {
  TeamRecord a = Team("Riverton", "Otters");
  a.TeamHomeParkNumber = 12;
  Mine(1, a);
  // The trailing blank here and the leading blanks in the source city below are ignored, so this
  // team matches as well. Letter case still counts, as the next team shows.
  Mine(2, Team("Riverton ", "Second"));
  Mine(3, Team("riverton", "Case"));  // another letter case gets nothing
  Mine(4, Team("Lakeside", "Loons"));
  Mine(205, Team("Hilltop", "Goats"));

  // Two source teams share the city. This one is stored at 3 and the other at 9, so the look of
  // number 9 has to win.
  TeamRecord first = Team("Riverton", "Rivermen");
  TeamRecord last = Team("  Riverton", "River Cats");
  last.TeamAbbreviation = "RCT";
  // The four colours differ from one another, so a mix-up of home and road or of text and
  // background would fail the checks.
  last.HomeForeColor = 0x0000FF;
  last.HomeBackColor = 0xFFFFFF;
  last.RoadForeColor = 0x00FF00;
  last.RoadBackColor = 0x101010;
  last.TeamLogoFile = "cats.gif";
  last.TeamHomeParkNumber = 99;  // the home park is never copied
  ManagerRecord lastManager = DecodeManager(Bytes(kManagerRecordLength, 0));
  lastManager.TeamAliasAbbreviations[1] = "RC1";
  lastManager.TeamAliasAbbreviations[6] = "RC6";
  lastManager.ThirdColor = 0x123456;
  ManagerLineupRecord lastPlan = DecodeManagerLineup(Bytes(kManagerRecordLength, 0));
  // The accessor gives a reference into the plan record, so this assignment sets the marker. With
  // it present, the copied colour and logo name below are taken over along with the rest.
  PresentationCopyMarker(lastPlan) = kPresentationCopyPresent;
  CopiedHomeForeColor(lastPlan) = 7;
  CopiedLogoFile(lastPlan) = "cats-old.gif";
  lastPlan.AlternateNickname = "Kittens";
  other.Put(3, first);
  other.Put(9, last, lastManager, lastPlan);
  other.Put(10, Team("Lakeside", "Not Used", 0));  // not in use: never copied
  TeamRecord hill = Team("Hilltop", "Billies");
  ManagerLineupRecord noCopy = DecodeManagerLineup(Bytes(kManagerRecordLength, 0));
  CopiedHomeForeColor(noCopy) = 55;  // without the marker the copy is not taken
  noCopy.AlternateNickname = "Nope";
  // Stored at 230 while its partner in the program's league is 205: the city decides the pairing,
  // not the team number.
  other.Put(230, hill, DecodeManager(Bytes(kManagerRecordLength, 0)), noCopy);
  WriteWholeFile(other.folder / "cats.gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0});
  // Has to come after the last write to the source folder, or the test's own preparation would
  // look like a change.
  const auto before = Snapshot(other.folder);

  t.prompts().ExpectMessage("Import from " + other.folder.string(), PromptAnswer::Yes);
  const auto r = ImportTeamColorsNicknamesLogos(p, other.folder);
  // Ends the test on an empty result, before the lines below reach through it.
  ASSERT_TRUE(r);
  // Teams 3 and 4 are missing: one differs in letter case, the other finds a source team that is
  // not in use.
  EXPECT_EQ(r->teamsChanged, (std::vector<int>{1, 2, 205}));
  EXPECT_EQ(r->logosCopied, 1);
  EXPECT_TRUE(fs::exists(logos / "cats.gif"));
  EXPECT_EQ(Snapshot(other.folder), before);

  // Reads the league files again instead of trusting the table in memory, which is checked
  // separately inside the loop.
  const TeamLookTables now = ReadTeamLookTables(mine.folder);
  for (int n : {1, 2}) {
    const TeamRecord& got = now.teams[static_cast<std::size_t>(n)];
    EXPECT_EQ(Trim(got.TeamNickname), "River Cats") << n;
    EXPECT_EQ(Trim(got.TeamAbbreviation), "RCT");
    EXPECT_EQ(got.HomeForeColor, 0x0000FF);
    EXPECT_EQ(got.HomeBackColor, 0xFFFFFF);
    EXPECT_EQ(got.RoadForeColor, 0x00FF00);
    EXPECT_EQ(got.RoadBackColor, 0x101010);
    EXPECT_EQ(Trim(got.TeamLogoFile), "cats.gif");
    EXPECT_EQ(Trim(now.managers[static_cast<std::size_t>(n)].TeamAliasAbbreviations[6]), "RC6");
    EXPECT_EQ(now.managers[static_cast<std::size_t>(n)].ThirdColor, 0x123456);
    EXPECT_EQ(PresentationCopyMarker(now.plans[static_cast<std::size_t>(n)]), 99);
    EXPECT_EQ(CopiedHomeForeColor(now.plans[static_cast<std::size_t>(n)]), 7);
    EXPECT_EQ(Trim(CopiedLogoFile(now.plans[static_cast<std::size_t>(n)])), "cats-old.gif");
    EXPECT_EQ(Trim(now.plans[static_cast<std::size_t>(n)].AlternateNickname), "Kittens");
    // The league tables in memory follow the files.
    EXPECT_EQ(Trim(p.directory->TeamTable[static_cast<std::size_t>(n)].TeamNickname), "River Cats");
  }
  // The source team's park was 99, so the unchanged 12 shows that the park stays with the league.
  EXPECT_EQ(now.teams[1].TeamHomeParkNumber, 12);
  EXPECT_EQ(Trim(now.teams[3].TeamNickname), "Case");
  EXPECT_EQ(Trim(now.teams[4].TeamNickname), "Loons");
  EXPECT_EQ(Trim(now.teams[205].TeamNickname), "Billies");
  // Without the marker neither the 55 nor the alternate nickname arrives, though the team's
  // ordinary nickname did.
  EXPECT_EQ(CopiedHomeForeColor(now.plans[205]), 0);
  EXPECT_EQ(Trim(now.plans[205].AlternateNickname), "");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(TeamLookFixture, LogoNamesWithFolderPartsAreRefusedAndNothingLeavesTheFolder) {
  Mine(1, Team("Riverton", "Otters"));
  TeamRecord bad = Team("Riverton", "River Cats");
  bad.TeamLogoFile = "../../x.gif";
  other.Put(1, bad);
  WriteWholeFile(t.root() / "x.gif", Bytes(40, 'x'));
  t.prompts().ExpectMessage("Import from", PromptAnswer::Yes);
  t.prompts().ExpectMessage("../../x.gif");
  const auto r = ImportTeamColorsNicknamesLogos(p, other.folder);
  ASSERT_TRUE(r);
  // Refusing the logo does not cancel the team: the nickname is still taken over, while the logo
  // name ends up empty.
  EXPECT_EQ(r->refusedNames, (std::vector<std::string>{"../../x.gif"}));
  EXPECT_EQ(r->logosCopied, 0);
  EXPECT_TRUE(fs::is_empty(logos));
  const TeamLookTables now = ReadTeamLookTables(mine.folder);
  EXPECT_EQ(Trim(now.teams[1].TeamNickname), "River Cats");
  EXPECT_EQ(Trim(now.teams[1].TeamLogoFile), "");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(TeamLookFixture, RefusedDuringAGameAndAnswerNoChangesNothing) {
  Mine(1, Team("Riverton", "Otters"));
  other.Put(1, Team("Riverton", "River Cats"));
  const auto before = Snapshot(mine.folder);
  p.session.GameInProgress = "Y";
  // The running game is reported before any question is asked, so this one message is all the call
  // should raise.
  t.prompts().ExpectMessage(kTeamLookDuringGame);
  EXPECT_FALSE(ImportTeamColorsNicknamesLogos(p, other.folder));
  p.session.GameInProgress = "N";
  t.prompts().ExpectMessage("Import from", PromptAnswer::No);
  EXPECT_FALSE(ImportTeamColorsNicknamesLogos(p, other.folder));
  EXPECT_EQ(Snapshot(mine.folder), before);
  // A folder without the league files matches nothing and is left empty.
  const fs::path empty = t.root() / "Empty";
  fs::create_directories(empty);
  t.prompts().ExpectMessage("Import from", PromptAnswer::Yes);
  const auto r = ImportTeamColorsNicknamesLogos(p, empty);
  // A completed import that matched nothing still gives a result, with an empty list of teams.
  // That sets it apart from the refusal and the answer No above, which give none.
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->teamsChanged.empty());
  EXPECT_TRUE(fs::is_empty(empty));
  EXPECT_EQ(Snapshot(mine.folder), before);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
