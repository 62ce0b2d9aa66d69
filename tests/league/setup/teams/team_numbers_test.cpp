// The numbered team layout: divisions, leagues and places of the numbers, the
// generated teams of a blank layout (numbers, names, abbreviations at the cut,
// colours from the draws), and the new teams added division by division over a
// league with teams in use and a full division.
#include "league/setup/teams/team_numbers.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/team_record.h"
#include "roster/roster_hub.h"
#include "season/schedule/computer_scheduler.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The cases sit on the edges of the blocks, such as 10 and 11 or 40 and 41, where a division
// calculation is most easily off by one. Number 211, for example, starts division 10, league 1's
// sixth.
TEST(TeamNumberLayout, NumbersFallInTheirDivisionsLeaguesAndPlaces) {
  struct Case {
    int team, division, league, shown;
  };
  const std::vector<Case> cases{{1, 1, 1, 1},    {10, 1, 1, 1},   {11, 2, 1, 2},   {40, 4, 1, 4},
                                {41, 5, 2, 1},   {80, 8, 2, 4},   {201, 9, 1, 5},  {210, 9, 1, 5},
                                {211, 10, 1, 6}, {221, 11, 2, 5}, {231, 12, 2, 6}, {240, 12, 2, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.team);
    EXPECT_TRUE(IsLayoutTeamNumber(c.team));
    // Three functions give a number's division, and they must agree for the whole layout.
    EXPECT_EQ(LayoutDivisionOfTeam(c.team), c.division);
    EXPECT_EQ(DivisionOfTeamNumber(c.team), c.division);
    EXPECT_EQ(TeamDivision(c.team), c.division);
    EXPECT_EQ(LeagueOfLayoutDivision(c.division), c.league);
    EXPECT_EQ(LeagueOfTeamNumber(c.team), c.league);
    EXPECT_EQ(DivisionShownInLeague(c.division), c.shown);
    // League and shown place together lead back to the division: league 2, place 5 is division 11.
    EXPECT_EQ(DivisionOfLeaguePlace(c.league, c.shown), c.division);
    const int first = FirstTeamOfDivision(c.division);
    EXPECT_TRUE(c.team >= first && c.team < first + 10);
  }
  // The values lie just outside the two ranges 1..80 and 201..240, plus one inside the gap.
  // Division 0 stands for no division.
  for (int team : {0, 81, 150, 200, 241}) {
    SCOPED_TRACE(team);
    EXPECT_FALSE(IsLayoutTeamNumber(team));
    EXPECT_EQ(LayoutDivisionOfTeam(team), 0);
    EXPECT_EQ(DivisionOfTeamNumber(team), 0);
  }
  const std::vector<int>& all = LayoutTeamNumbers();
  ASSERT_EQ(all.size(), 120u);
  EXPECT_EQ(all.front(), 1);
  // The list has no gap although the numbers do: index 79 holds 80 and index 80 holds 201.
  EXPECT_EQ(all[79], 80);
  EXPECT_EQ(all[80], 201);
  EXPECT_EQ(all.back(), 240);
  // Divisions 9 and 10 follow 4 because they belong to league 1, and 11 and 12 close league 2.
  const std::array<int, 12> rows{1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12};
  EXPECT_EQ(DivisionRowOrder(), rows);
}

// Gives the numbers in ascending order, whatever order the teams were made in. Entry 0 of the
// table is no team and is skipped.
std::vector<int> InUse(const Program& p) {
  std::vector<int> v;
  for (int n = 1; n <= kTeamNumberCapacity; ++n)
    if (p.directory->TeamTable[static_cast<std::size_t>(n)].TeamInUse == 1) v.push_back(n);
  return v;
}
// Both ends are included, so Range(1, 8) has eight numbers.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int n = from; n <= to; ++n) v.push_back(n);
  return v;
}
// Keeps the parts in the order given, which lets a case list 201..220 ahead of 41..80.
std::vector<int> Join(std::vector<std::vector<int>> parts) {
  std::vector<int> v;
  for (auto& part : parts) v.insert(v.end(), part.begin(), part.end());
  return v;
}

// Each case lists its numbers in the order of creation, not by size, because the team names count
// in that order. A layout smaller than ten teams leaves the rest of each block open.
TEST(GeneratedTeams, TheLayoutsNumberTheirTeamsInBlocks) {
  struct Case {
    int leagues, divisions, teams;
    std::vector<int> numbers;
  };
  const std::vector<Case> cases{
      {2, 2, 8, Join({Range(1, 8), Range(11, 18), Range(41, 48), Range(51, 58)})},
      {1, 1, 1, {1}},
      {1, 4, 10, Range(1, 40)},
      {2, 6, 10, Join({Range(1, 40), Range(201, 220), Range(41, 80), Range(221, 240)})},
      {2, 5, 2, Join({{1, 2, 11, 12, 21, 22, 31, 32}, {201, 202}, {41, 42, 51, 52, 61, 62, 71, 72}, {221, 222}})},
      {1, 6, 3, Join({{1, 2, 3, 11, 12, 13, 21, 22, 23, 31, 32, 33}, {201, 202, 203, 211, 212, 213}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.leagues) + "x" + std::to_string(c.divisions) + "x" + std::to_string(c.teams));
    // A new program for each case keeps teams of an earlier layout from being counted in the next.
    test::TestProgram t;
    Program& p = t.p();
    std::vector<int> sorted = c.numbers;
    // InUse returns ascending numbers, so it is compared with a sorted copy, while the names below
    // need the original order.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(GenerateNumberedTeams(p, c.leagues, c.divisions, c.teams, 2017), static_cast<int>(c.numbers.size()));
    EXPECT_EQ(InUse(p), sorted);
    // The running count follows the layout loop: league, division, team.
    for (std::size_t k = 0; k < c.numbers.size(); ++k) {
      const TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(c.numbers[k])];
      // In the 2x5x2 layout the first eight teams fill divisions 1 to 4, so index 8 is number 201
      // and its name is Team9.
      const std::string name = "Team" + std::to_string(k + 1);
      EXPECT_EQ(r.TeamCity, name);
      EXPECT_EQ(r.TeamNickname, name);
      EXPECT_EQ(r.TeamSeasonYear, 2017);
    }
  }
}

TEST(GeneratedTeams, AbbreviationsAreCutAtThreeCharacters) {
  test::TestProgram t;
  Program& p = t.p();
  ASSERT_EQ(GenerateNumberedTeams(p, 2, 6, 10, 1999), 120);
  const auto abbreviation = [&](int n) { return p.directory->TeamTable[static_cast<std::size_t>(n)].TeamAbbreviation; };
  EXPECT_EQ(abbreviation(1), "T1");
  EXPECT_EQ(abbreviation(10), "T10");
  EXPECT_EQ(abbreviation(40), "T40");
  // League 1 is Team1..Team60 (1..40, then 201..220); league 2's 41..80 are
  // Team61..Team100 and 221..240 Team101..Team120.
  EXPECT_EQ(p.directory->TeamTable[80].TeamCity, "Team100");
  // T100 is cut to T10, the same as number 10's abbreviation, so abbreviations cannot be used to
  // tell generated teams apart.
  EXPECT_EQ(abbreviation(80), "T10");
  EXPECT_EQ(abbreviation(240), "T12");
  // League 1's fifth and sixth divisions come before league 2 in the count.
  EXPECT_EQ(p.directory->TeamTable[201].TeamCity, "Team41");
  EXPECT_EQ(p.directory->TeamTable[41].TeamCity, "Team61");
}

TEST(GeneratedTeams, ColoursComeFromFourDrawsAndOverwriteOnlyNamesAndColours) {
  test::TestProgram t;
  Program& p = t.p();
  // These values are set beforehand to show what generation replaces: the city is overwritten,
  // while the wins must survive.
  p.directory->TeamTable[2].RealWins = 77;
  p.directory->TeamTable[2].TeamCity = "Old";
  // Team 1 draws 0, 0.5, 0.25, 0.999999; team 2 draws four 0.1s.
  for (double u : {0.0, 0.5, 0.25, 0.999999, 0.1, 0.1, 0.1, 0.1}) p.rng.Queue(u);
  ASSERT_EQ(GenerateNumberedTeams(p, 1, 1, 2, 1950), 2);
  const TeamRecord& a = p.directory->TeamTable[1];
  const TeamRecord& b = p.directory->TeamTable[2];
  // Each draw u adds the whole part of u × 32000, plus 1. So 0 gives 1, 0.5 gives 16001, 0.25
  // gives 8001 and 0.999999 gives 32000, together 56003.
  EXPECT_EQ(a.HomeBackColor, 1 + 16001 + 8001 + 32000);
  EXPECT_EQ(b.HomeBackColor, 4 * 3201);
  for (const TeamRecord* r : {&a, &b}) {
    EXPECT_EQ(r->HomeForeColor, 0xFFFFFF);
    EXPECT_EQ(r->RoadBackColor, 0xFFFFFF);
    // The road colours are the home colours exchanged, so no further draws are needed for them.
    EXPECT_EQ(r->RoadForeColor, r->HomeBackColor);
    EXPECT_EQ(r->TeamSeasonYear, 1950);
  }
  EXPECT_EQ(b.TeamCity, "Team2");
  EXPECT_EQ(b.RealWins, 77);
  // The same seed gives the same teams.
  test::TestProgram again;
  test::TestProgram other;
  GenerateNumberedTeams(again.p(), 2, 2, 8, 2017);
  GenerateNumberedTeams(other.p(), 2, 2, 8, 2017);
  for (int n : InUse(again.p())) EXPECT_EQ(again.p().directory->TeamTable[static_cast<std::size_t>(n)].HomeBackColor,
                                           other.p().directory->TeamTable[static_cast<std::size_t>(n)].HomeBackColor);
}

// Starts from a league with a gap in one division, no room in another and several empty ones, so
// that filling gaps and refusing a full division can both be tested.
class NewTeams : public ::testing::Test {
 protected:
  void SetUp() override {
    // Division 4 holds 31, 32 and 35; division 9 is full; division 1 has teams 1 and 2.
    std::vector<int> numbers{1, 2, 31, 32, 35};
    for (int n = 201; n <= 210; ++n) numbers.push_back(n);
    test::WriteFixtureLeagueOf(p, numbers);
    LoadTeamDirectory(p);
    p.rules->LeagueRules.LeagueNames = {"American", "National"};
    // The names carry trailing blanks on purpose. The labels expected below have none, so the rows
    // must trim them.
    for (int d = 0; d < 12; ++d) p.rules->LeagueRules.DivisionNames[static_cast<std::size_t>(d)] = "D" + std::to_string(d + 1) + "  ";
  }
  // Looks a row up by division, since its position in the list differs from the division number.
  // The rows are built anew on each call, and a missing one records a failure and returns an empty
  // row.
  NewTeamsRow Row(int division) {
    for (const NewTeamsRow& r : NewTeamsRows(p))
      if (r.division == division) return r;
    ADD_FAILURE() << "no row for " << division;
    return {};
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(NewTeams, RowsShowEachDivisionsTeamsAndOpenNumbers) {
  const std::vector<NewTeamsRow> rows = NewTeamsRows(p);
  ASSERT_EQ(rows.size(), 12u);
  std::vector<int> order;
  for (const NewTeamsRow& r : rows) order.push_back(r.division);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12}));
  const std::string t31 = p.directory->TeamTable[31].TeamAbbreviation, t32 = p.directory->TeamTable[32].TeamAbbreviation,
                    t35 = p.directory->TeamTable[35].TeamAbbreviation;
  EXPECT_EQ(Row(4).currentTeams, t31 + " - " + t32 + " - " + t35);
  // Three of the division's ten numbers are taken, which leaves seven, including the two between
  // 32 and 35.
  EXPECT_EQ(Row(4).openNumbers, 7);
  EXPECT_EQ(Row(9).openNumbers, 0);
  EXPECT_EQ(Row(2).currentTeams, "None");
  EXPECT_EQ(Row(2).openNumbers, 10);
  // The label joins the division's number with its league's name: 9 belongs to the first league
  // and 11 to the second.
  EXPECT_EQ(Row(9).label, "Div9 American-D9");
  EXPECT_EQ(Row(11).label, "Div11 National-D11");
  EXPECT_EQ(CreateTeamChoices(0), (std::vector<std::string>{"None"}));
  // The list has one entry more than the open numbers, because None comes first. That makes an
  // entry's index the number of teams it stands for, and only 1 takes the singular.
  EXPECT_EQ(CreateTeamChoices(3), (std::vector<std::string>{"None", "1 Team", "2 Teams", "3 Teams"}));
  EXPECT_EQ(CreateTeamChoices(10).back(), "10 Teams");
}

TEST_F(NewTeams, TeamsGoToTheLowestFreeNumbersInRowOrder) {
  // Entries are indexed by division number, so there are 13 and entry 0 stays unused.
  std::array<int, 13> ask{};
  ask[4] = 2;   // 33 and 34
  ask[5] = 1;   // 41
  ask[10] = 1;  // 211, named before division 5's team
  ask[9] = 3;   // full: nothing
  t.prompts().ExpectMessage("Teams Created: 4");
  // Seven teams are asked for, but the three for the full division 9 are dropped, so the count and
  // the message both say 4.
  EXPECT_EQ(CreateNewTeams(p, ask), 4);
  const auto& teams = p.directory->TeamTable;
  EXPECT_EQ(Trim(teams[33].TeamCity), "NewTeam1");
  EXPECT_EQ(Trim(teams[34].TeamCity), "NewTeam2");
  // The NewTeam count follows the row order 4, 9, 10, 5. Number 211 is therefore third and 41
  // fourth, and the full division uses up no name.
  EXPECT_EQ(Trim(teams[211].TeamCity), "NewTeam3");
  EXPECT_EQ(Trim(teams[41].TeamCity), "NewTeam4");
  EXPECT_EQ(Trim(teams[33].TeamAbbreviation), "33N");
  // Team 35 keeps its place: the new teams fill 33 and 34 in front of it.
  std::vector<int> expected{1, 2, 31, 32, 33, 34, 35, 41};
  for (int n = 201; n <= 211; ++n) expected.push_back(n);
  EXPECT_EQ(InUse(p), expected);
  // The files hold them: the directory read again still has them.
  LoadTeamDirectory(p);
  EXPECT_EQ(InUse(p), expected);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(NewTeams, BlankLayoutIsSavedAndReadBack) {
  // The fixture's own league already has teams, so a separate program is emptied for this test.
  test::TestProgram blank;
  test::WriteFixtureLeagueOf(blank.p(), {1});
  for (TeamRecord& r : blank.p().directory->TeamTable) {
    r.TeamInUse = 0;
    r.TeamCity.clear();
  }
  // Saving and loading put the empty state on disk as well, so the check that follows speaks for
  // the files and not just for memory.
  SaveTeamDirectory(blank.p());
  LoadTeamDirectory(blank.p());
  ASSERT_TRUE(InUse(blank.p()).empty());
  EXPECT_EQ(CreateBlankTeams(blank.p(), 1, 4, 10, 2017), 40);
  // The table is replaced with empty records, so whatever appears after the load must have come
  // from the files. The extra entry is for index 0, which is no team.
  blank.p().directory->TeamTable = std::vector<TeamRecord>(kTeamNumberCapacity + 1);
  LoadTeamDirectory(blank.p());
  EXPECT_EQ(InUse(blank.p()), Range(1, 40));
  EXPECT_EQ(Trim(blank.p().directory->TeamTable[40].TeamAbbreviation), "T40");
  EXPECT_EQ(Trim(blank.p().directory->TeamTable[40].TeamCity), "Team40");
}

}  // namespace
}  // namespace bb
