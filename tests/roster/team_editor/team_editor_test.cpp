/*
 * Checks the team editor from opening through form, prompts and commands to what ends up in the
 * league folder. The tests work on a small league on disk: OpenTeamEditor picks the team,
 * DisplayTeam fills a form, the test edits it, and PressOk, MoveToTeam or ChangeTab take it back.
 * Records in memory and files can differ, so many tests call LoadInto before checking, which
 * replaces the memory copy with the stored one. Expected messages are queued before the call that
 * asks them, and TearDown fails the test if the prompts noted a mismatch.
 */
#include "roster/team_editor/team_editor.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/numbers/leading_number.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/catalog/ballparks.h"
#include "store/league/address_book.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

class TeamEditorTest : public ::testing::Test {
 protected:
  // The league must be written before SetCity can load its teams, and the parks named before they
  // are sorted, since the searches rely on the finished sort index.
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    test::WriteFixtureLeague(p(), 3);
    // Cities out of number order: the list is by city.
    SetCity(1, "Zenith");
    SetCity(2, "Albany");
    SetCity(3, "Millbrook");
    LoadAddressBook(p());
    auto& parks = p().catalog->BallparkTable;
    // Park numbers run from 1 to 1000, with entry 0 left unused.
    parks.resize(1001);
    parks[1].ParkName = "Default Park";
    parks[5].ParkName = "Oak Field";
    parks[6].ParkName = "Bay Stadium";
    SortBallparksByName(p());
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }
  TeamRecord& team(int n) { return p().directory->TeamTable[static_cast<std::size_t>(n)]; }
  // Loads the team first because SaveTeam works on the current one; changing the table alone would
  // store nothing for this team. The team stays current afterwards.
  void SetCity(int n, const std::string& city) {
    LoadInto(n);
    team(n).TeamCity = city;
    SaveTeam(p());
  }
  // Points slot 1 at the team and reads it from disk. Slot and team number must be set before
  // LoadTeam, and any unsaved change to that team is lost, which the tests use to see what was
  // really stored.
  void LoadInto(int n) {
    p().working->CurrentTeam = n;
    p().working->TeamSlot = 1;
    p().working->SlotTeamNumber[1] = n;
    LoadTeam(p());
  }
  // Finds a park's place in the name order, the reverse of BallparkSortIndex. Positions count from
  // 1, and 0 means the park is not in the index.
  int ParkPosition(int park) {
    for (int pos = 1; pos <= 1000; ++pos)
      if (p().catalog->BallparkSortIndex[static_cast<std::size_t>(pos)] == park) return pos;
    return 0;
  }
  test::TestProgram t;
};

TEST_F(TeamEditorTest, OpeningInTheLeagueScopeListsByCityAndShowsTheFirst) {
  TeamEditorState s = OpenTeamEditor(p(), true);
  EXPECT_EQ(s.SortedTeams, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(TeamListCities(p(), s.SortedTeams), (std::vector<std::string>{"Albany", "Millbrook", "Zenith"}));
  EXPECT_EQ(p().working->CurrentTeam, 2);
  EXPECT_EQ(DisplayTeam(p(), s).City, "Albany");
  EXPECT_TRUE(FileExists(p().LeagueFile(kAddressBookFileName)));
}

// A blank city, nickname, manager or wins box means "leave as is", while a blank alias or member
// name is stored as blank.
TEST_F(TeamEditorTest, WriteBackKeepsBlankIdentityFieldsAndClearsBlankAka) {
  TeamEditorState s = OpenTeamEditor(p(), true);
  // Aliases count from 1 in the record and from 0 in the form, so this one shows up as Aka[0].
  p().directory->ManagerTable[2].TeamAliasAbbreviations[1] = "ALB";
  TeamEditorForm f = DisplayTeam(p(), s);
  ASSERT_EQ(f.Aka[0], "ALB");
  f.City = "   ";
  f.Nickname = "";
  f.Manager = "";
  f.Aka[0] = "";
  f.Aka[1] = "AB";
  f.Wins = "";
  // Rounded to the nearest whole number, giving 98.
  f.Losses = "97.6";
  f.MemberName = "";
  f.Email = "coach@example.org";
  // The form's index counts from 0, so 1 stores league 2.
  f.LeagueIndex = 1;
  team(2).RealWins = 88;
  // Copies, because PressOk and the reload work on the same table entries.
  const std::string nickname = team(2).TeamNickname, manager = team(2).TeamManagerName;
  PressOk(p(), s, f);
  // What the files hold.
  LoadInto(2);
  LoadAddressBook(p());
  EXPECT_EQ(TrimRight(team(2).TeamCity), "Albany");
  EXPECT_EQ(team(2).TeamNickname, nickname);
  EXPECT_EQ(team(2).TeamManagerName, manager);
  EXPECT_EQ(Trim(p().directory->ManagerTable[2].TeamAliasAbbreviations[1]), "");
  EXPECT_EQ(Trim(p().directory->ManagerTable[2].TeamAliasAbbreviations[2]), "AB");
  EXPECT_EQ(team(2).RealWins, 88);
  EXPECT_EQ(team(2).RealLosses, 98);
  EXPECT_EQ(team(2).TeamLeagueNumber, 2);
  EXPECT_EQ(Trim(p().rules->AddressBookMembers[2].MemberEmail), "coach@example.org");
  EXPECT_EQ(Trim(p().rules->AddressBookMembers[2].MemberName), "");  // member fields are stored blank or not
}

TEST_F(TeamEditorTest, NumbersBeyondTheFieldAndTextInWinsBoxes) {
  TeamEditorState s = OpenTeamEditor(p(), true);
  team(2).RealWins = 70;
  team(2).RealLosses = 80;
  TeamEditorForm f = DisplayTeam(p(), s);
  // The field holds 16 bits, at most 32767.
  f.Wins = "40000";   // beyond the field: unchanged
  f.Losses = "abc";   // not a number: 0
  WriteBackTeam(p(), s, f);
  EXPECT_EQ(team(2).RealWins, 70);
  EXPECT_EQ(team(2).RealLosses, 0);
  // Leading blanks are skipped, and reading ends at the first character that doesn't belong to the
  // number.
  EXPECT_DOUBLE_EQ(LeadingNumber(" 12.5x"), 12.5);
  EXPECT_DOUBLE_EQ(LeadingNumber("-3"), -3);
}

TEST_F(TeamEditorTest, AbbreviationAndCityChecks) {
  OpenTeamEditor(p(), true);
  struct Case { const char* text; bool refused; };
  // An empty result means the abbreviation is accepted. A refused one comes back replaced by the
  // first three letters of the city, here "Alb" from Albany.
  for (const Case& c : {Case{"A/B", true}, Case{"=AB", true}, Case{"AB#", true}, Case{"ABCD?", false}, Case{"ALB", false}}) {
    if (c.refused) t.prompts().ExpectMessage("Invalid abbreviation!");
    auto replaced = CheckAbbreviation(p(), c.text);
    EXPECT_EQ(replaced.has_value(), c.refused) << c.text;
    if (replaced) { EXPECT_EQ(*replaced, "Alb"); }
  }
  t.prompts().ExpectMessage("Invalid Team Name: \\!");
  EXPECT_FALSE(CheckCity(p(), "New\\York*"));
  EXPECT_TRUE(CheckCity(p(), "New York"));
}

// The chosen index is stored as league index + 1 in all three cases. The guard suppresses the
// question, the answer No leaves the players alone, and ChooseLeague returns true just when they
// were changed.
TEST_F(TeamEditorTest, LeagueListGuardAndQuestion) {
  TeamEditorState s = OpenTeamEditor(p(), true);
  auto& places = p().working->PlayerTable[1];
  const int before = places[1].StatLeague;
  // Raised: stored, nothing asked.
  s.LeagueListGuard = true;
  EXPECT_FALSE(ChooseLeague(p(), s, 4));
  EXPECT_EQ(team(2).TeamLeagueNumber, 5);
  s.LeagueListGuard = false;
  t.prompts().ExpectMessage("Assign all players to this original league?", PromptAnswer::No);
  EXPECT_FALSE(ChooseLeague(p(), s, 1));
  EXPECT_EQ(team(2).TeamLeagueNumber, 2);
  EXPECT_EQ(places[1].StatLeague, before);
  t.prompts().ExpectMessage("Assign all players to this original league?", PromptAnswer::Yes);
  EXPECT_TRUE(ChooseLeague(p(), s, 1));
  EXPECT_EQ(places[1].StatLeague, 2);
  // The change covers the places well beyond a normal roster, up to place 100.
  EXPECT_EQ(places[100].StatLeague, 2);
}

TEST_F(TeamEditorTest, YearAndLeagueLists) {
  const auto years = EditorYearList();
  ASSERT_EQ(years.size(), 150u);
  EXPECT_EQ(years.front(), "1876");
  EXPECT_EQ(years.back(), "2025");
  struct Case { int year; int index; };
  // The index is the year minus 1876: 1985 gives 109. Years before or after the list fall on its
  // last entry, 149.
  for (const Case& c : {Case{1876, 0}, Case{2025, 149}, Case{1850, 149}, Case{2030, 149}, Case{1985, 109}})
    EXPECT_EQ(YearIndexFor(c.year), c.index) << c.year;

  p().era->EraTable(3, 1985).EraLeagueName = "Federal";
  team(2).TeamSeasonYear = 1985;
  auto leagues = EditorLeagueList(p(), 2);
  ASSERT_EQ(leagues.size(), 20u);
  EXPECT_EQ(leagues[0], "1-National");
  // The era's name is filled to 30 characters: 7 for "Federal" and 23 blanks.
  EXPECT_EQ(leagues[2], "3-Federal" + std::string(23, ' '));
  // Without a season there is no era to take names from, and the same goes for team number 0
  // below.
  team(2).TeamSeasonYear = 0;
  EXPECT_EQ(EditorLeagueList(p(), 2)[19], "20-NoName");
  EXPECT_EQ(EditorLeagueList(p(), 0)[2], "3-NoName");
}

TEST_F(TeamEditorTest, ParkListAndSearch) {
  const auto names = EditorParkList(p());
  ASSERT_EQ(names.size(), 1000u);
  const int bay = ParkPosition(6), oak = ParkPosition(5);
  // The list counts from 0 and sort positions from 1.
  EXPECT_EQ(names[static_cast<std::size_t>(bay - 1)], "Bay Stadium");
  // The search matches the start of a name without regard to case. When nothing fits it returns
  // the position passed in, here 3, and an empty text goes to position 1.
  EXPECT_EQ(SearchPark(p(), "oa", 3), oak);
  EXPECT_EQ(SearchPark(p(), "BAY S", 3), bay);
  EXPECT_EQ(SearchPark(p(), "Qx", 3), 3);
  EXPECT_EQ(SearchPark(p(), "", 3), 1);
}

TEST_F(TeamEditorTest, ThirdColourRepairAndTimeZone) {
  TeamEditorState s = OpenTeamEditor(p(), true);
  struct Case { std::int32_t stored, shown; };
  // Negative and far too large values become 0. 17000000 passes although it is above 0xFFFFFF
  // (16777215), so the limit is not the largest RGB colour.
  for (const Case& c : {Case{20000000, 0}, Case{-5, 0}, Case{17000000, 17000000}, Case{255, 255}}) {
    p().directory->ManagerTable[2].ThirdColor = c.stored;
    EXPECT_EQ(DisplayTeam(p(), s).Third, c.shown) << c.stored;
    // The repair is written to the table as well as shown.
    EXPECT_EQ(p().directory->ManagerTable[2].ThirdColor, c.shown);
  }
  p().directory->ManagerTable[2].TeamTimeZone = 7;
  EXPECT_EQ(DisplayTeam(p(), s).TimeZone, 0);
}

TEST_F(TeamEditorTest, MixedTeamAsksThreeQuestionsOneEraTwo) {
  TeamEditorState s = OpenTeamEditor(p(), true);
  team(2).TeamSeasonYear = 1990;
  SaveTeam(p());
  // The fixture's players share one year and one park: two questions.
  t.prompts().ExpectMessage("Set 1990 as the real life year", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Year changes will impact results", PromptAnswer::Yes);
  ASSERT_TRUE(AssignPlayersToYear(p()));
  // Reloaded to prove that the command itself saved the players.
  LoadInto(2);
  EXPECT_EQ(p().working->PlayerTable[1][1].StatYear, 1990);

  // One player from another year makes the roster mixed, which brings up the third question.
  // Answering No there cancels the whole change, even after two times Yes.
  p().working->PlayerTable[1][2].StatYear = 1950;
  SaveTeam(p());
  t.prompts().ExpectMessage("Set 1990 as the real life year", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Year changes will impact results", PromptAnswer::Yes);
  t.prompts().ExpectMessage("appears to be a DRAFT team", PromptAnswer::No);
  EXPECT_FALSE(AssignPlayersToYear(p()));
  LoadInto(2);
  EXPECT_EQ(p().working->PlayerTable[1][2].StatYear, 1950);

  // The park command without a park only beeps.
  EXPECT_FALSE(AssignPlayersToPark(p(), 0));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  t.prompts().ExpectMessage("Set Oak Field as the real life home park", PromptAnswer::No);
  EXPECT_FALSE(AssignPlayersToPark(p(), ParkPosition(5)));
}

TEST_F(TeamEditorTest, AssignTeamToYearDropsUnsavedColourChange) {
  TeamEditorState s = OpenTeamEditor(p(), true);
  const std::int32_t stored = team(2).HomeForeColor;
  // Changes the colour in memory only. The command below starts again from the stored team, so
  // this change is gone while the new year is kept.
  SetTeamColour(p(), TeamColour::HomeFore, 0x123456);
  t.prompts().ExpectMessage("Albany set to 1990");
  // The argument is an index into the year list, here 114.
  AssignTeamToYear(p(), 1990 - 1876);
  EXPECT_EQ(team(2).HomeForeColor, stored);
  EXPECT_EQ(team(2).TeamSeasonYear, 1990);
  t.prompts().ExpectMessage("Albany set to 1990 Bay Stadium?");
  AssignTeamToPark(p(), ParkPosition(6));
  LoadInto(2);
  EXPECT_EQ(team(2).TeamHomeParkNumber, 6);
  EXPECT_EQ(team(2).TeamSeasonYear, 1990);
}

TEST_F(TeamEditorTest, ReverseSwapsHomeAndRoad) {
  OpenTeamEditor(p(), true);
  SetTeamColour(p(), TeamColour::HomeFore, 1);
  SetTeamColour(p(), TeamColour::HomeBack, 2);
  SetTeamColour(p(), TeamColour::RoadFore, 3);
  SetTeamColour(p(), TeamColour::RoadBack, 4);
  // Four different values show that foreground swaps with foreground and background with
  // background.
  ReverseHomeRoadColours(p());
  EXPECT_EQ(TeamColourOf(p(), TeamColour::HomeFore), 3);
  EXPECT_EQ(TeamColourOf(p(), TeamColour::HomeBack), 4);
  EXPECT_EQ(TeamColourOf(p(), TeamColour::RoadFore), 1);
  EXPECT_EQ(TeamColourOf(p(), TeamColour::RoadBack), 2);
}

TEST_F(TeamEditorTest, TabChangeUpdatesOriginalTeamsAndDropsUnstoredFields) {
  TeamEditorState s = OpenTeamEditor(p(), true);
  TeamEditorForm f = DisplayTeam(p(), s);
  // Copied before ChangeTab, which moves ShownAbbreviation on to the new text.
  const std::string old = s.ShownAbbreviation;
  auto& places = p().working->PlayerTable[1];
  places[3].OriginalTeam = old;
  places[4].OriginalTeam = "ZZZ";
  places[60].OriginalTeam = old;  // beyond the fifty places the update looks at
  f.Abbreviation = "NEW";
  f.Manager = "Typed Only";
  // Original teams change only where they equal the abbreviation shown before. The returned form
  // is filled from the records, so a manager's name that was typed but not stored disappears.
  f = ChangeTab(p(), s, f);
  EXPECT_EQ(places[3].OriginalTeam, "NEW");
  EXPECT_EQ(places[4].OriginalTeam, "ZZZ");
  EXPECT_EQ(places[60].OriginalTeam, old);
  EXPECT_NE(f.Manager, "Typed Only");
  EXPECT_EQ(s.ShownAbbreviation, "NEW");
}

TEST_F(TeamEditorTest, MovingToAnotherTeamStoresTheShownOne) {
  TeamEditorState s = OpenTeamEditor(p(), true);
  TeamEditorForm f = DisplayTeam(p(), s);
  f.Nickname = "Moved";
  // Index 2 is the third entry of the city order 2, 3, 1, which is team 1, Zenith. Team 2 is
  // stored before the move, together with its font fields.
  auto next = MoveToTeam(p(), s, f, 2, [](const std::string&) { return true; });
  ASSERT_TRUE(next);
  EXPECT_EQ(next->City, "Zenith");
  LoadInto(2);
  EXPECT_EQ(TrimRight(team(2).TeamNickname), "Moved");
  EXPECT_EQ(Trim(p().directory->ManagerTable[2].TeamFontName), "Arial");
  EXPECT_EQ(p().directory->ManagerTable[2].FontMarker, 99);
}

TEST_F(TeamEditorTest, TeamScopeKeepsTheTeamAndOkSavesThroughSlotOne) {
  LoadInto(3);
  TeamEditorState s = OpenTeamEditor(p(), false);
  EXPECT_EQ(p().working->CurrentTeam, 3);
  TeamEditorForm f = DisplayTeam(p(), s);
  // In the team scope there is no list to move through, so the call returns nothing and the editor
  // stays on team 3.
  EXPECT_FALSE(MoveToTeam(p(), s, f, 0, {}));
  f.Nickname = "Herons";
  PressOk(p(), s, f);
  LoadInto(3);
  EXPECT_EQ(TrimRight(team(3).TeamNickname), "Herons");
}

TEST_F(TeamEditorTest, OkStoppedAtEveryWriteLeavesTheFolderWhole) {
  TeamEditorState s = OpenTeamEditor(p(), true);
  TeamEditorForm f = DisplayTeam(p(), s);
  f.Nickname = "Stopped";
  f.Email = "x@example.org";
  int steps = 0;
  // Repeats PressOk with a stop at a different write each time and examines the league folder. The
  // lambda captures the form and state by reference, so the runs share them.
  test::CheckEveryStop(p().folders.ActiveLeagueFolder, [&] { PressOk(p(), s, f); }, &steps, 1);
  // Guards against an empty check: OK has to make more than one write for the stops to mean
  // anything.
  EXPECT_GT(steps, 1);
}

}  // namespace
}  // namespace bb
