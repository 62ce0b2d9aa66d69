/*
 * Writes small leagues to the league files and checks the injury report's text line by line.
 * AddTeam stores each player, the player's extra record and then the team whose roster points at
 * them, and sets the team's in-use flag in the directory too; InjuryReport then turns this into a
 * title, a total with its average per team, and the injured players. One test goes through the
 * menu instead and checks that the working data in memory is left as it was. The cases for the
 * total line build a separate program each, so that no team carries over.
 */
#include "reports/league/injury_report.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/league_report_fixture.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// Player numbers come from next_ and run on across AddTeam calls, so a second team never
// overwrites the first one's player records.
class InjuryReportTest : public test::LeagueReportFixture {
 protected:
  // The defaults describe a healthy player: month 0 means not out. Month 99 is used for a rested
  // player, who must not be listed either.
  struct Injured {
    std::string last, first;
    int month = 0, day = 0;
    int position = 0;  // most real games here (0: none)
    int injury = 0;
    bool suspended = false;
    int onFileTeam = 0;  // the player record's team (0: the roster's team)
  };

  // Team `team` in use (`inUse`), abbreviation `abbreviation`, with the players on
  // roster places 1.. in order; everything written to the league files.
  void AddTeam(int team, const std::string& abbreviation, const std::vector<Injured>& roster, int inUse = 1) {
    TeamRecord r;
    r.TeamInUse = static_cast<std::uint8_t>(inUse);
    r.TeamAbbreviation = abbreviation;
    r.TeamCity = abbreviation;
    int place = 1;
    for (const Injured& i : roster) {
      PlayerRecord pl;
      pl.LastName = i.last;
      pl.FirstName = i.first;
      // The roster and the player's own record can be made to disagree: "Traded" stands on team
      // 3's roster while his record says team 4, and the report leaves him out.
      pl.PlayerTeamNumber = static_cast<std::int16_t>(i.onFileTeam ? i.onFileTeam : team);
      pl.InjuredUntilMonth = static_cast<std::uint8_t>(i.month);
      pl.InjuredUntilDay = static_cast<std::uint8_t>(i.day);
      pl.PlayerRecordNumber = static_cast<std::int16_t>(next_);
      // For position 6 this gives 3 real games at 7, 20 at 6 and 90 replay games at 3, so only a
      // count of the most real games yields SS. With position 0 no games are set and the line
      // shows no position.
      if (i.position) {
        // A few games elsewhere so that the most, not the first, decides.
        pl.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 1 + i.position % 9))]
            .GamesAtPosition = 3;
        pl.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, i.position))].GamesAtPosition = 20;
        // Replay games never decide the position.
        pl.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(2, 9 - i.position % 9))].GamesAtPosition = 90;
      }
      WritePlayerRecordTo(p.LeagueFile(kPlayerFileName), pl);
      PlayerExtraRecord extra;
      extra.AbsenceIsSuspension = i.suspended ? 1 : 0;
      extra.InjuryType = static_cast<std::uint8_t>(i.injury);
      // The extra record needs the same number as the player just written, so next_ may only
      // advance afterwards, in the roster line below.
      WritePlayerExtraRecord(p, next_, extra);
      r.RosterPlayerNumbers[static_cast<std::size_t>(place++)] = static_cast<std::int16_t>(next_++);
    }
    WriteTeamRecordTo(p.LeagueFile(kTeamFileName), team, r);
    // The flag is kept in the directory as well as in the team file, and both have to agree.
    p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse = r.TeamInUse;
  }

  // Pads the name part to 32 characters so that the rest starts at column 33. A longer name would
  // be cut by the resize, so lines of 32 characters or more are spelled out in the expected text.
  static std::string At33(const std::string& name, const std::string& rest) {
    std::string s = name;
    s.resize(32, ' ');
    return s + rest;
  }

  int next_ = 1;
};

// Five players are listed and three teams count, since the team with in-use value 2 is part of the
// divisor: 5 / 3 gives 1.7. The date takes nine characters even when no injury name follows. A
// name part of 35 characters gets its own line, with the date on the next one, while one of
// exactly 32 still shares its line.
TEST_F(InjuryReportTest, ListsInjuredPlayersInTeamAndRosterOrder) {
  AddTeam(3, "RIV", {
                        {"Smith", "Al", 6, 5, 6, 2},                 // Jun 5, SS, knee
                        {"Jones", "Bo", 7, 14, 0, 0},                // no position, no injury name
                        {"Quiet", "Cy", 8, 1, 4, 3, true},           // suspended
                        {"Rested", "Di", 99, 0, 2},                  // resting, not injured
                        {"Healthy", "Ed", 0, 0, 2},                  // not out
                        {"Traded", "Fy", 5, 2, 3, 1, false, 4},      // record of another team
                        {"Featherstonehau", "Maximilian", 9, 30, 8, 21},  // 35 characters
                        {"Abcdefghijklmno", "Abcdefg", 10, 2, 3, 0},      // exactly 32
                    });
  AddTeam(201, "EXP", {{"Later", "Gus", 4, 9, 1, 1}});
  AddTeam(4, "OLD", {{"Unused", "Hal", 5, 5, 2, 1}}, 2);  // counted, never listed
  const std::vector<std::string> expected{
      "League Injury Report",
      "",
      "Total: 5 1.7/Team",
      "",
      At33("Smith,Al SS (RIV)", "Jun 5    (knee)"),
      At33("Jones,Bo (RIV)", "Jul 14   "),
      "Featherstonehau,Maximilian CF (RIV)",
      At33("", "Sep 30   (ribs)"),
      "Abcdefghijklmno,Abcdefg 1B (RIV)Oct 2    ",
      At33("Later,Gus P (EXP)", "Apr 9    (ankle)"),
  };
  EXPECT_EQ(InjuryReport(p), expected);
}

TEST_F(InjuryReportTest, TotalLineByTeamsInUse) {
  struct Case {
    const char* what;
    int teams, injuredEach, extraOnFirst;
    std::vector<std::string> head;
  };
  // With no team in use there is nothing to divide by, so the average is missing, and so is the
  // empty line after the total. In the last case team 1 has 1 + 4 injured and the other seven have
  // one each: 12 / 8 = 1.5.
  const std::vector<Case> cases{
      {"no team in use", 0, 0, 0, {"League Injury Report", "", "Total: 0"}},
      {"no injuries", 3, 0, 0, {"League Injury Report", "", "Total: 0 0.0/Team", ""}},
      {"12 over 8 teams", 8, 1, 4, {"League Injury Report", "", "Total: 12 1.5/Team", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestProgram fresh;
    Program& q = fresh.p();
    // This program is separate from the fixture's p, so its labels have to be built here.
    BuildStatLabels(q);
    int number = 1;
    for (int team = 1; team <= c.teams; ++team) {
      TeamRecord r;
      r.TeamInUse = 1;
      r.TeamAbbreviation = "T" + std::to_string(team);
      const int injured = c.injuredEach + (team == 1 ? c.extraOnFirst : 0);
      // Each roster gets one player more than the injured ones. He has month 0 and must not be
      // counted, so even the case without injuries has players to read.
      for (int k = 1; k <= injured + 1; ++k) {
        PlayerRecord pl;
        pl.LastName = "P" + std::to_string(number);
        pl.FirstName = "X";
        pl.PlayerTeamNumber = static_cast<std::int16_t>(team);
        pl.InjuredUntilMonth = static_cast<std::uint8_t>(k <= injured ? 5 : 0);
        pl.InjuredUntilDay = 3;
        pl.PlayerRecordNumber = static_cast<std::int16_t>(number);
        WritePlayerRecordTo(q.LeagueFile(kPlayerFileName), pl);
        r.RosterPlayerNumbers[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(number++);
      }
      WriteTeamRecordTo(q.LeagueFile(kTeamFileName), team, r);
      q.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse = 1;
    }
    const std::vector<std::string> lines = InjuryReport(q);
    // The check must stop the test here if lines are missing, because the range below would
    // otherwise run past the end of the vector.
    ASSERT_GE(lines.size(), c.head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(c.head.size())),
              c.head);
    // Every name here is short enough for one line per player, so the last case expects 4 + 12 =
    // 16 lines.
    const int listed = c.teams * c.injuredEach + (c.teams ? c.extraOnFirst : 0);
    EXPECT_EQ(lines.size(), c.head.size() + static_cast<std::size_t>(listed));
  }
}

TEST_F(InjuryReportTest, MenuPresentsTheReportAndLeavesTheWorkingSlotAlone) {
  AddTeam(2, "BAY", {{"Smith", "Al", 6, 5, 6, 2}});
  AddTeam(5, "SEA", {{"Brown", "Jo", 7, 1, 7, 0}});
  // Team 9 and the name "Kept" belong to neither team in the report, so they reveal any roster
  // loaded into slot 1 or any change of the current team.
  p.working->SlotTeamNumber[1] = 9;
  p.working->PlayerTable[1][1].LastName = "Kept";
  p.working->CurrentTeam = 9;
  const std::vector<std::string> shownLines = Run(LeagueReport::CurrentInjuries);
  EXPECT_EQ(LastKind(), "LEAGUE");
  EXPECT_EQ(shownLines, InjuryReport(p));
  // Four heading lines and one line for each of the two players.
  ASSERT_EQ(shownLines.size(), 6u);
  EXPECT_EQ(shownLines[2], "Total: 2 1.0/Team");
  EXPECT_EQ(p.working->SlotTeamNumber[1], 9);
  EXPECT_EQ(p.working->PlayerTable[1][1].LastName, "Kept");
  EXPECT_EQ(p.working->CurrentTeam, 9);
}

}  // namespace
}  // namespace bb
