#include "roster/player_card/usage_rules.h"

#include <string>

#include <gtest/gtest.h>

#include "roster/player_card/card_fixture.h"

namespace bb {
namespace {

class UsageRules : public test::CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    Rules().AllowEpcEditing = 1;
    p().session.GameInProgress = "N";
  }
  UsageTabView Show() { return DisplayUsage(p(), state, 1, 1); }
  UsageTabState state;
};

// Every box of the three rule frames writes 1 or 0 into its own byte and no other.
TEST_F(UsageRules, EachBoxWritesItsOwnByte) {
  for (int f = 0; f < kUsageFlagCount; ++f) {
    const auto flag = static_cast<UsageFlag>(f);
    SCOPED_TRACE(UsageFlagCaption(flag));
    ClickUsageFlag(p(), 1, 1, flag, true);
    EXPECT_EQ(UsageFlagValue(p(), 1, 1, flag), 1);
    for (int other = 0; other < kUsageFlagCount; ++other)
      if (other != f) { EXPECT_EQ(UsageFlagValue(p(), 1, 1, static_cast<UsageFlag>(other)), 0) << other; }
    EXPECT_EQ(Show().flags[static_cast<std::size_t>(f)], 1);
    ClickUsageFlag(p(), 1, 1, flag, false);
    EXPECT_EQ(UsageFlagValue(p(), 1, 1, flag), 0);
    EXPECT_EQ(Player().NeverHitVsLefty + Player().PullForCloser + Player().OneBatterMax, 0);
  }
  // The named bytes, for the boxes whose field names differ from their captions.
  ClickUsageFlag(p(), 1, 1, UsageFlag::DontPullForLateInningDefense, true);
  ClickUsageFlag(p(), 1, 1, UsageFlag::LimitVsRightHandedBatters, true);
  EXPECT_EQ(Player().DontPullForLateInningDefense, 1);
  EXPECT_EQ(Player().LimitVsRightHandedBatters, 1);
  // Opposite rules may stand together: no handler touches another.
  ClickUsageFlag(p(), 1, 1, UsageFlag::UseAsLateInningDefense, true);
  ClickUsageFlag(p(), 1, 1, UsageFlag::DontUseAsLateInningDefense, true);
  EXPECT_EQ(Player().UseAsLateInningDefense, 1);
  EXPECT_EQ(Player().DontUseAsLateInningDefense, 1);
}

// Each list stores its line index in its byte; the lines are what the person reads.
TEST_F(UsageRules, ListsStoreTheirLineIndex) {
  const UsageTabView v = Show();
  struct Case {
    UsageList list;
    int element;
    const char* line;  // the line chosen
    int stored;
    const std::uint8_t* byte;
  };
  const Case cases[] = {
      {UsageList::DontPitchUntil, 1, "1st", 2, &Player().DontPitchUntilInning},
      {UsageList::DontPitchUntil, 1, "Never", 11, &Player().DontPitchUntilInning},
      {UsageList::DontPitchPast, 1, "1st", 1, &Player().DontPitchPastInning},
      {UsageList::DontPitchPast, 1, "Never", 10, &Player().DontPitchPastInning},
      {UsageList::BatSpot, 2, "Bat 3rd", 3, &Player().BattingSpotRule[1]},
      {UsageList::PullForPinchHitter, 4, "Never", 10, &Player().PullForPinchHitterInning[3]},
      {UsageList::PullForPinchHitter, 1, "7th Inning", 7, &Player().PullForPinchHitterInning[0]},
      {UsageList::StarterDontPitchPast, 3, "6th Inning", 6, &Player().StarterDontPitchPast[2]},
      {UsageList::PullStarter, 1, "1 run", 1, &Player().PullStarterSetting},
      {UsageList::PullStarter, 1, "10 runs", 10, &Player().PullStarterSetting},
      {UsageList::PullReliever, 1, "4 runs", 4, &Player().PullRelieverSetting},
      {UsageList::PullStarterOpener, 1, "1 out", 2, &Extra().PullStarterOpenerSetting},
      {UsageList::PullStarterOpener, 1, "9 inn", 13, &Extra().PullStarterOpenerSetting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto& lines = v.listLines[static_cast<std::size_t>(c.list)];
    ASSERT_LT(c.stored, static_cast<int>(lines.size()));
    EXPECT_EQ(lines[static_cast<std::size_t>(c.stored)], c.line);
    ClickUsageList(p(), 1, 1, c.list, c.element, c.stored);
    EXPECT_EQ(*c.byte, c.stored);
    EXPECT_EQ(Show().lists[static_cast<std::size_t>(c.list)][static_cast<std::size_t>(c.element)], c.stored);
  }
  // An element the list lacks writes nothing.
  ClickUsageList(p(), 1, 1, UsageList::BatSpot, 3, 4);
  EXPECT_EQ(Player().BattingSpotRule[0], 0);
  // The "until" list shows its empty line twice, so that "1st" is stored as 2.
  EXPECT_EQ(v.listLines[static_cast<std::size_t>(UsageList::DontPitchUntil)][1], "---------------");
}

// Targets take a typed number within their range; anything else keeps the target.
TEST_F(UsageRules, TargetsKeepTheirRanges) {
  Player().UsageLimitGames = 40;
  Player().UsageLimitAtBats = 500;
  struct Case {
    UsageTarget target;
    const char* typed;
    int games, atBats, starts, innings;
  };
  const Case cases[] = {
      {UsageTarget::Games, "300", 40, 500, 0, 0},   {UsageTarget::AtBats, "1000", 40, 500, 0, 0},
      {UsageTarget::AtBats, "abc", 40, 0, 0, 0},    {UsageTarget::Games, "12.5", 12, 0, 0, 0},
      {UsageTarget::Starts, "33x", 12, 0, 33, 0},   {UsageTarget::Innings, "999", 12, 0, 33, 999},
      {UsageTarget::Starts, "255", 12, 0, 255, 999}, {UsageTarget::Starts, "-1", 12, 0, 255, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TargetLeft(p(), 1, 1, c.target, c.typed);
    EXPECT_EQ(Player().UsageLimitGames, c.games);
    EXPECT_EQ(Player().UsageLimitAtBats, c.atBats);
    EXPECT_EQ(Player().UsageLimitStarts, c.starts);
    EXPECT_EQ(Player().UsageLimitInnings, c.innings);
  }
  const UsageTabView v = Show();
  EXPECT_EQ(v.targets[static_cast<std::size_t>(UsageTarget::AtBats)], "");  // 0 is no target
  EXPECT_EQ(v.targets[static_cast<std::size_t>(UsageTarget::Innings)], "999");
}

// The permanent count shows rounded to 5, is stored as typed, and sets today's count
// and limit rounded up to 5; the short-rest mark goes when the new count is lower
// than the count the card opened with.
TEST_F(UsageRules, PermanentPitchCount) {
  struct Case {
    int stored;
    const char* shown;
    const char* typed;
    int kept, today;
    int opened;
    int shortRestAfter;
  };
  const Case cases[] = {
      {12, "10", "12", 12, 15, 0, 1},   {13, "15", "13", 13, 15, 20, 0}, {10, "10", "10", 10, 10, 10, 1},
      {0, "0", "0", 0, 0, 0, 1},        {255, "255", "255", 255, 255, 0, 1},
      {50, "50", "300", 50, 100, 0, 1},  // out of range: nothing changes
      {50, "50", "N/A", 50, 100, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Player().PermanentEpc = static_cast<std::uint8_t>(c.stored);
    w().EstimatedPitchCount[1][1] = 100;
    w().PitchCountLimit[1][1] = 100;
    w().ShortRestFlag[1][1] = 1;
    state.EpcWhenOpened = c.opened;
    EXPECT_EQ(Show().permanentEpcText, c.shown);
    PermanentEpcChanged(p(), state, 1, 1, c.typed);
    EXPECT_EQ(Player().PermanentEpc, c.kept);
    EXPECT_EQ(w().EstimatedPitchCount[1][1], c.today);
    EXPECT_EQ(w().PitchCountLimit[1][1], c.today);
    EXPECT_EQ(w().ShortRestFlag[1][1], c.shortRestAfter);
  }
}

// The box takes nothing while it is being filled, with editing off, or in a game (set
// up or under way), and shows "N/A" then.
TEST_F(UsageRules, PermanentPitchCountOffInAGame) {
  Player().PermanentEpc = 40;
  for (const char* underway : {"N", "Y"}) {
    p().session.GameInProgress = "Y";
    p().session.GameUnderway = underway;
    const UsageTabView v = Show();
    EXPECT_EQ(v.permanentEpcText, "N/A");
    EXPECT_FALSE(v.permanentEpcEnabled);
    PermanentEpcChanged(p(), state, 1, 1, "60");
    EXPECT_EQ(Player().PermanentEpc, 40);
  }
  p().session.GameInProgress = "N";
  Rules().AllowEpcEditing = 0;
  EXPECT_EQ(Show().permanentEpcText, "N/A");
  PermanentEpcChanged(p(), state, 1, 1, "60");
  EXPECT_EQ(Player().PermanentEpc, 40);
  Rules().AllowEpcEditing = 1;
  state.FillingPermanentEpc = 1;
  PermanentEpcChanged(p(), state, 1, 1, "60");
  EXPECT_EQ(Player().PermanentEpc, 40);
}

// Showing a card never counts a demotion; clearing "Active Roster" counts one once
// the season has begun, and the count stops at the byte's maximum.
TEST_F(UsageRules, DemotionsCountOnlyByHand) {
  Player().ActiveFlag = 1;
  Player().DemotionCount = 3;
  UsageTabView v = Show();
  EXPECT_EQ(v.availabilityFlags[0], 0);
  EXPECT_EQ(v.demotionLabel, "Inactive:3");
  EXPECT_EQ(Player().DemotionCount, 3);
  // While the boxes are set the clicks do nothing.
  state.LoadingAvailability = 1;
  ClickAvailabilityFlag(p(), state, 1, 1, AvailabilityFlag::Active, false);
  EXPECT_EQ(Player().DemotionCount, 3);
  state.LoadingAvailability = 0;
  // Before the first replay game a demotion is not counted.
  ClickAvailabilityFlag(p(), state, 1, 1, AvailabilityFlag::Active, false);
  EXPECT_EQ(Player().ActiveFlag, 1);
  EXPECT_EQ(Player().DemotionCount, 3);
  Team(kTeam).ReplayLosses = 1;
  ClickAvailabilityFlag(p(), state, 1, 1, AvailabilityFlag::Active, true);
  EXPECT_EQ(Player().ActiveFlag, 0);
  ClickAvailabilityFlag(p(), state, 1, 1, AvailabilityFlag::Active, false);
  EXPECT_EQ(Player().DemotionCount, 4);
  Player().DemotionCount = 255;
  ClickAvailabilityFlag(p(), state, 1, 1, AvailabilityFlag::Active, false);
  EXPECT_EQ(Player().DemotionCount, 255);
  EXPECT_EQ(Show().demotionLabel, "Inactive:255");
  Player().DemotionCount = 0;
  EXPECT_EQ(Show().demotionLabel, "");
}

// Availability and inactive periods: the lists store line + 1 and the line itself;
// in a game the frames take nothing; a period without a stop month is wiped on show.
TEST_F(UsageRules, AvailabilityAndInactivePeriods) {
  ClickAvailabilityList(p(), 1, 1, AvailabilityList::StartMonth, 5);  // "Jun"
  ClickAvailabilityList(p(), 1, 1, AvailabilityList::StartDay, 14);   // " 15"
  EXPECT_EQ(Player().AvailableFromMonth, 6);
  EXPECT_EQ(Player().AvailableFromDay, 15);
  ClickInactiveList(p(), 1, 1, 2, InactiveList::StartMonth, 7);
  ClickInactiveList(p(), 1, 1, 2, InactiveList::StopMonth, 7);
  ClickInactiveList(p(), 1, 1, 2, InactiveList::StopDay, 15);
  EXPECT_EQ(Player().InactiveStartMonth[1], 7);
  EXPECT_EQ(Player().InactiveStopDay[1], 15);
  Player().InactiveStartMonth[3] = 5;
  Player().InactiveStartDay[3] = 2;
  UsageTabView v = Show();
  EXPECT_EQ(v.availability[0], 5);
  EXPECT_EQ(v.monthLines[5], TableText(p().settings->tables.MonthNames, 6));
  EXPECT_EQ(v.dayLines[14], " 15");
  EXPECT_EQ(v.inactiveMonthLines[0], "None");
  EXPECT_EQ(v.inactive[2][2], 7);
  EXPECT_EQ(Player().InactiveStartMonth[3], 0);
  EXPECT_EQ(Player().InactiveStartDay[3], 0);

  p().session.GameInProgress = "Y";
  const PlayerRecord before = Player();
  ClickAvailabilityList(p(), 1, 1, AvailabilityList::EndMonth, 1);
  ClickInactiveList(p(), 1, 1, 1, InactiveList::StopMonth, 3);
  ClickAvailabilityFlag(p(), state, 1, 1, AvailabilityFlag::OnlyActivateInEmergency, true);
  Show();
  EXPECT_EQ(Player().AvailableToMonth, before.AvailableToMonth);
  EXPECT_EQ(Player().InactiveStopMonth[0], 0);
  EXPECT_EQ(Player().OnlyActivateInEmergency, 0);
  EXPECT_FALSE(Show().availabilityEnabled);

  p().session.GameInProgress = "N";
  v = ClearInactiveDates(p(), state, 1, 1);
  EXPECT_EQ(Player().InactiveStartMonth[1], 0);
  EXPECT_EQ(Player().InactiveStopDay[1], 0);
  EXPECT_EQ(v.inactive[2][2], 0);
}

// The stored values a list cannot show are repaired on display; the rest are kept.
TEST_F(UsageRules, DisplayRepairsWhatTheListsCannotShow) {
  Player().PullStarterSetting = 14;
  Extra().PullStarterOpenerSetting = 14;
  Player().PullWhenTired = 7;
  Player().DontPitchWhenBehind = 2;
  Player().StarterDontPitchPast[0] = 10;
  Player().StarterDontPitchPast[1] = 9;
  Player().OnlyActivateInEmergency = 3;
  const UsageTabView v = Show();
  EXPECT_EQ(Player().PullStarterSetting, 10);
  EXPECT_EQ(Extra().PullStarterOpenerSetting, 0);
  EXPECT_EQ(Player().PullWhenTired, 1);
  EXPECT_EQ(Player().DontPitchWhenBehind, 0);
  EXPECT_EQ(Player().StarterDontPitchPast[0], 0);
  EXPECT_EQ(Player().StarterDontPitchPast[1], 9);
  EXPECT_EQ(Player().OnlyActivateInEmergency, 0);
  EXPECT_EQ(v.frameCaptions[4], "Kessler Offensive Manager");
  // No player: captions and lines only, nothing repaired.
  Player().PullWhenTired = 7;
  const UsageTabView none = DisplayUsage(p(), state, 1, 0);
  EXPECT_FALSE(none.player);
  EXPECT_EQ(none.frameCaptions[3], " Availability");
  EXPECT_EQ(Player().PullWhenTired, 7);
}

// "Generate Computer Usage" for a player of another team changes only his permanent count.
TEST_F(UsageRules, GenerateForAnotherTeamsPlayerOnlyClearsTheCount) {
  Player().PlayerTeamNumber = kOtherTeam;
  Player().PermanentEpc = 70;
  Player().PullForCloser = 1;
  Player().UsageLimitGames = 9;
  GenerateComputerUsage(p(), state, 1, 1);
  EXPECT_EQ(Player().PermanentEpc, 0);
  EXPECT_EQ(Player().PullForCloser, 1);
  EXPECT_EQ(Player().UsageLimitGames, 9);
}

}  // namespace
}  // namespace bb
