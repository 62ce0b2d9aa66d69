/*
 * Checks what choosing a team for one side produces once its players are loaded: acceptance or
 * refusal, caption and colours, the home park, and the text lines for fielders and pitchers. Each
 * test adjusts the loaded player, team or rule data, calls ApplyLoadedTeamChoice for side 1
 * (visitors) or 2 (home), and inspects the returned TeamChoice. The call also changes the program
 * itself, since a refusal empties the side's team slot and a home choice sets the park number.
 */
#include "game/start/team_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bytes/bytes.h"

#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The tests count on the fixture seating team 1 on side 1 and team 2 on side 2. Player takes a
// side and a roster place from 1 to 25, while Team takes a team number; both return references, so
// assignments change the program's own data.
class TeamChoiceTest : public ::testing::Test {
 protected:
  TeamChoiceTest() : p(t.p()) { test::LoadFixtureTeams(p); }
  PlayerRecord& Player(int side, int i) { return p.working->PlayerTable[side][i]; }
  TeamRecord& Team(int number) { return p.directory->TeamTable[number]; }
  test::TestProgram t;
  Program& p;
};

TEST_F(TeamChoiceTest, ATeamWithPlayoffGamesIsRefusedOutsideAnExhibition) {
  // One player with playoff games is enough to have the whole team refused.
  p.working->PlayerPlayoffTable[2][3].PlayoffBattingExtras.GamesPlayed = 2;
  for (const char* kind : {"L", "E"}) {
    p.session.GameKind = kind;
    // Seated again on each pass, because the refusal in the "L" pass sets the slot to 0.
    p.working->SlotTeamNumber[2] = 2;
    TeamChoice c = ApplyLoadedTeamChoice(p, 2);
    const bool exhibition = std::string(kind) == "E";
    EXPECT_EQ(c.refused, !exhibition) << kind;
    if (!exhibition) {
      // rfind with position 0 tests for a prefix: the message must begin with the city.
      EXPECT_EQ(c.message.rfind(Team(2).TeamCity, 0), 0u);
      EXPECT_NE(c.message.find(" has already played a playoff game!"), std::string::npos);
      EXPECT_EQ(c.caption, "Home Team");
      EXPECT_EQ(c.captionFore, 0xFFFFFF);
      EXPECT_EQ(c.captionBack, 0x0000FF);
      EXPECT_EQ(c.panelBack, 0xC0FFFF);
      EXPECT_EQ(p.working->SlotTeamNumber[2], 0);
    } else {
      EXPECT_NE(c.caption.find(Team(2).TeamCity.substr(0, 4)), std::string::npos);
      EXPECT_EQ(p.working->SlotTeamNumber[2], 2);
    }
  }
}

TEST_F(TeamChoiceTest, ColoursParkAndCaptionFollowTheSide) {
  p.session.GameKind = "E";
  Team(1).RoadForeColor = 0x112233;
  Team(1).RoadBackColor = 0x445566;
  Team(2).HomeForeColor = 0x778899;
  Team(2).HomeBackColor = 0xAABBCC;
  Team(2).TeamHomeParkNumber = 7;
  p.catalog->BallparkSortIndex.assign(12, 0);
  // The sort table counts from 1 and the park list from 0, so park 7 at entry 4 is list index 3.
  // The zeros assigned above leave this as its sole entry.
  p.catalog->BallparkSortIndex[4] = 7;
  TeamChoice v = ApplyLoadedTeamChoice(p, 1);
  EXPECT_EQ(v.captionFore, 0x112233);
  EXPECT_EQ(v.captionBack, 0x445566);
  EXPECT_EQ(v.panelBack, 0x112233);  // the panel the other way round
  EXPECT_EQ(v.panelFore, 0x445566);
  // The visitors bring no park, so nothing is selected in the list.
  EXPECT_EQ(v.parkListIndex, -1);
  TeamChoice h = ApplyLoadedTeamChoice(p, 2);
  EXPECT_EQ(h.captionFore, 0x778899);
  EXPECT_EQ(h.parkListIndex, 3);
  EXPECT_EQ(p.catalog->ParkNumber, 7);
  EXPECT_EQ(h.caption.substr(0, 5), "1985 ");
}

TEST_F(TeamChoiceTest, HiddenRealStatisticsShowReplayFiguresWithRealOrder) {
  // The catcher with the most real games shows, with his replay line when real
  // statistics are hidden.
  int catcher = 0, most = 0;
  for (int i = 1; i <= 25; ++i) {
    const int games = Player(1, i).FieldingByPosition[FieldingIndex(1, 2)].GamesAtPosition;
    // The strict comparison keeps the earlier roster place when two catchers have equal games.
    if (games > most) {
      catcher = i;
      most = games;
    }
  }
  ASSERT_GT(catcher, 0);
  StatBlock& lines = Player(1, catcher).SplitBattingLines;
  lines[1] = StatLine{};
  lines[4] = StatLine{};
  lines[1].AtBats = 100;
  lines[1].BaseHits = 25;
  lines[1].HomeRuns = 7;
  lines[4].AtBats = 100;
  lines[4].BaseHits = 35;
  lines[4].RunsBattedIn = 41;
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  TeamChoice c = ApplyLoadedTeamChoice(p, 1);
  ASSERT_GE(c.left.size(), 4u);
  EXPECT_EQ(c.left[2], std::string(20, ' ') + "Ave HR Rbi                W  L   ERA");
  const std::string& line = c.left[3];
  EXPECT_EQ(line.substr(0, 3), " C ");
  // A line is a 3-character position tag, a 13-character name, then the figures from column 16.
  EXPECT_EQ(line.substr(16), " .300  7  41 ");
}

TEST_F(TeamChoiceTest, FiveStartersAtMostTiesInRosterOrderThenThreeRelievers) {
  // Clears the whole roster so that only the pitchers set up below can be picked.
  for (int i = 1; i <= 25; ++i) {
    PitchingTotalsLine& t = Player(1, i).PitchingTotals[0];
    t.GamesStarted = 0;
    t.GamesPitched = 0;
  }
  // By starts the order is 30 (S15), 25 (S17), then the three with 20 as they stand on the roster:
  // S14, S16, S19. S18, with 10, is sixth and drops out.
  const int starts[] = {20, 30, 20, 25, 10, 20};  // roster 14..19
  for (int k = 0; k < 6; ++k) {
    Player(1, 14 + k).PitchingTotals[0].GamesStarted = static_cast<std::uint8_t>(starts[k]);
    Player(1, 14 + k).PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(starts[k]);
    Player(1, 14 + k).ShortName = "S" + std::to_string(14 + k);
  }
  for (int k = 0; k < 4; ++k) {
    // Relievers rank by games pitched, 43 down to 40, so R20 is the one left out.
    Player(1, 20 + k).PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(40 + k);
    Player(1, 20 + k).ShortName = "R" + std::to_string(20 + k);
  }
  TeamChoice c = ApplyLoadedTeamChoice(p, 1);
  ASSERT_EQ(c.right.size(), 8u);
  const char* order[] = {"S15", "S17", "S14", "S16", "S19", "R23", "R22", "R21"};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(c.right[k].substr(0, 3), order[k]) << k;
}

TEST_F(TeamChoiceTest, APositionNobodyPlayedPrintsItsAbbreviationAlone) {
  for (int i = 1; i <= 25; ++i) Player(1, i).FieldingByPosition[FieldingIndex(1, 4)].GamesAtPosition = 0;
  TeamChoice c = ApplyLoadedTeamChoice(p, 1);
  ASSERT_GE(c.left.size(), 6u);
  // The line is kept even without a name, so the positions after it stay on their usual rows.
  EXPECT_EQ(c.left[5], "2B ");  // heading lines, C, 1B, then 2B
}

// A season whose fielding is kept as outfield games alone credits each outfielder
// with the same games at left, centre and right: the panel still names three
// outfielders, the one with the most games first, each once.
TEST_F(TeamChoiceTest, OutfieldersKeptAsOneOutfieldArePrintedOnceEach) {
  const int lf = FieldingIndex(1, 7), cf = FieldingIndex(1, 8), rf = FieldingIndex(1, 9);
  std::vector<int> outfielders;
  for (int i = 1; i <= 25; ++i) {
    auto& f = Player(1, i).FieldingByPosition;
    const int of = f[lf].GamesAtPosition + f[cf].GamesAtPosition + f[rf].GamesAtPosition;
    if (of > 0) outfielders.push_back(i);
    // With 10, 20 and 5 games in the three spots, a player gets 35 in each. Picking the leader of
    // each position separately would then name the same man three times.
    for (int at : {lf, cf, rf}) f[at].GamesAtPosition = static_cast<std::int16_t>(of);
  }
  ASSERT_GE(outfielders.size(), 3u);
  TeamChoice c = ApplyLoadedTeamChoice(p, 1);
  ASSERT_GE(c.left.size(), 11u);
  // Heading lines, then C, 1B, 2B, 3B, SS, LF, CF, RF.
  std::vector<std::string> names;
  for (std::size_t line = 8; line <= 10; ++line) {
    const std::string name = c.left[line].substr(3, 13);
    EXPECT_NE(Trim(name), "") << c.left[line];
    names.push_back(name);
  }
  EXPECT_NE(names[0], names[1]);
  EXPECT_NE(names[0], names[2]);
  EXPECT_NE(names[1], names[2]);
  // Nobody named at another position comes back in the outfield.
  for (std::size_t line = 3; line <= 7; ++line)
    for (const std::string& name : names) EXPECT_NE(c.left[line].substr(3, 13), name);
}

}  // namespace
}  // namespace bb
