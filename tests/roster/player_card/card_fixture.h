// A program with a few loaded players for the player card's engine tests: slot 1
// holds team 3, slot 2 team 45, the text tables and a 162-game era are in place.
#pragma once

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"

namespace bb::test {

// The accessors return references into the program held by t, so a test's change through Player(),
// Extra(), Team() or Rules() is what the next call under test reads. GoogleTest builds a new
// fixture object for each test, so nothing carries over between tests.
class CardFixture : public ::testing::Test {
 protected:
  static constexpr int kTeam = 3;
  static constexpr int kOtherTeam = 45;
  void SetUp() override {
    BuildStatLabels(p());
    // The eras are entered for league 1. The player below has StatLeague 1 and StatYear 2000, so
    // his own season has an era record.
    for (int year : {1920, 1960, 1980, 2000}) {
      EraRecord& e = p().era->EraTable(1, year);
      e.EraSeasonGames = 162;
      e.EraHits = 260;
      e.EraDoubles = 45;
      e.EraHomeRuns = 25;
    }
    Team(kTeam, "Boston", "Pilgrims", "BOS");
    Team(kOtherTeam, "Denver", "Peaks", "DEN");
    Team(12, "Albany", "Senators", "ALB");
    w().SlotTeamNumber[1] = kTeam;
    w().SlotTeamNumber[2] = kOtherTeam;
    w().TeamSlot = 1;
    w().CurrentTeam = kTeam;
    PlayerRecord& r = Player();
    r.FirstName = "Walt";
    r.LastName = "Kessler";
    r.Bats = 'L';
    r.Throws = 'R';
    r.StatYear = 2000;
    r.StatLeague = 1;
    r.Age = 27;
    r.PlayerTeamNumber = kTeam;
    r.PlayerRecordNumber = 7;
    r.UniformNumber = 101;
    // January 1 to December 31 is the whole year, a range for which the header shows no
    // availability line.
    r.AvailableFromMonth = 1;
    r.AvailableFromDay = 1;
    r.AvailableToMonth = 12;
    r.AvailableToDay = 31;
  }
  Program& p() { return t.p(); }
  WorkingSet& w() { return *t.p().working; }
  // The slot comes first, then the roster index; the defaults name the player SetUp filled in.
  PlayerRecord& Player(int slot = 1, int index = 1) {
    return w().PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  }
  PlayerExtraRecord& Extra(int slot = 1, int index = 1) {
    return w().PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  }
  TeamRecord& Team(int n) { return p().directory->TeamTable[static_cast<std::size_t>(n)]; }
  void Team(int n, const char* city, const char* nickname, const char* abbreviation) {
    TeamRecord& team = Team(n);
    team.TeamCity = city;
    // The city is padded with blanks to 15 characters: "Boston" gets nine.
    team.TeamCity.resize(15, ' ');
    team.TeamNickname = nickname;
    team.TeamAbbreviation = abbreviation;
    team.TeamInUse = 1;
    // Every team entered here has the same two colours, so a colour check tells a team's colours
    // from white and black, but not one team from another.
    team.HomeBackColor = 0x112233;
    team.HomeForeColor = 0x445566;
  }
  LeagueRulesRecord& Rules() { return p().rules->LeagueRules; }
  void HideRealStats() { Rules().LeagueRuleOptions[10] = 1; }
  static StatLine& Real(StatBlock& b, int split) { return BlockLine(b, split, kRealKind); }
  static StatLine& Replay(StatBlock& b, int split) { return BlockLine(b, split, kReplayKind); }
  // Sets games of the real kind only; the count is stored in one byte, so keep it to 255 or less.
  static void GamesAt(PlayerRecord& r, int position, int games) {
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition =
        static_cast<std::uint8_t>(games);
  }
  TestProgram t;
};

}  // namespace bb::test
