/*
 * Checks the transactions desk's logic without a window: the team list, roster lines and counts,
 * player edits and the date lists. Most tests activate the desk, which loads the current team into
 * slot 1 of the working set, then show a team, choose a player and edit him. Three places hold
 * state: the desk (list and selection), the records in slot 1, and the player file. Edits go to
 * slot 1 first and reach the file when the team is saved, so several tests compare memory with
 * disk. A selected index of 0 means no player is chosen, since roster places count from 1.
 */
#include "roster/moves/transactions.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "roster/moves/desk_league.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

std::size_t At(int n) { return static_cast<std::size_t>(n); }
std::string Trim(const std::string& s) { return std::string(TrimmedView(s)); }

// Teams 3, 4 and 5 of the fixture league and team 201, each saved once; team 4 is
// the current team.
class Transactions : public test::DeskTest {
 public:
  void SetUp() override {
    test::WriteDeskLeague(p(), {3, 5, 201, 4});
    // Only the four teams above are in use.
    for (int team : {1, 2}) p().directory->TeamTable[At(team)].TeamInUse = 0;
  }
  // Returns a live reference into slot 1, so writing through it changes memory only. Once another
  // team is loaded, the same place holds a different player.
  PlayerRecord& At1(int place) { return w().PlayerTable[1][At(place)]; }
  // Reads from the file, but takes the record number from whoever is in slot 1 now. It finds the
  // expected player only while his team is still loaded.
  PlayerRecord Disk(int place) {
    return ReadPlayerRecordFrom(p().LeagueFile(kPlayerFileName), At1(place).PlayerRecordNumber);
  }
  // Chooses roster place `place` through its line.
  void Choose(int place) { ChooseTransactionPlayer(p(), desk, LineOfPlace(desk, place)); }

  TransactionsDesk desk;
};

TEST_F(Transactions, TeamListIsByCityAndSkipsTeamsNotInUse) {
  const char* cities[] = {"Zenith", "Avon", "Midway", "Bristol"};
  const int teams[] = {3, 4, 5, 201};
  // Cities are handed out so that city order differs from number order: Avon 4, Bristol 201,
  // Midway 5, Zenith 3.
  for (int i = 0; i < 4; ++i) p().directory->TeamTable[At(teams[i])].TeamCity = cities[i];
  EXPECT_EQ(TransactionTeams(p()), (std::vector<int>{4, 201, 5, 3}));
  p().directory->TeamTable[5].TeamInUse = 0;
  p().directory->TeamTable[90].TeamInUse = 1;  // outside both ranges
  EXPECT_EQ(TransactionTeams(p()), (std::vector<int>{4, 201, 3}));
}

// The activation rebuilds the list and loads the current team, except once after a
// command's modal window.
TEST_F(Transactions, ActivationIsSkippedOnceAfterAModalWindow) {
  // The flag works once: the first activation uses it up and returns false with the list still
  // empty, and the second does the full load.
  desk.SkipActivation = true;
  EXPECT_FALSE(ActivateTransactions(p(), desk));
  EXPECT_TRUE(desk.Teams.empty());
  EXPECT_TRUE(ActivateTransactions(p(), desk));
  EXPECT_EQ(desk.Teams.size(), 4u);
  EXPECT_EQ(w().TeamSlot, 1);
  EXPECT_FALSE(desk.ListPlayerIndex.empty());
}

TEST_F(Transactions, RosterLinesOrderPositionsAndNumbers) {
  ActivateTransactions(p(), desk);
  // Two players whose names sort by last name then first name directly joined.
  At1(1).LastName = "Smith";
  // Upper and lower case must stay distinct in the comparison. "SmitHal" and "SmithAl" first
  // differ at 'H' against 'h', and 'H' sorts lower; with case ignored the two keys would be equal
  // and their order undecided.
  At1(1).FirstName = "Zack";
  At1(2).LastName = "Smit";
  At1(2).FirstName = "Hal";
  At1(3).LastName = "Smith";
  At1(3).FirstName = "Al";
  // Must follow the renaming, because this call puts ListPlayerIndex in the order of the new
  // names. LineOfPlace then looks places up in that fresh list.
  TransactionTeamView v = TransactionTeamOf(p(), desk);
  ASSERT_EQ(v.PlayerLines.size(), desk.ListPlayerIndex.size());
  const int l1 = LineOfPlace(desk, 1), l2 = LineOfPlace(desk, 2), l3 = LineOfPlace(desk, 3);
  // "SmitHal" < "SmithAl" < "SmithZack": the names are joined with no separator.
  EXPECT_LT(l2, l3);
  EXPECT_LT(l3, l1);
  // Rebuilds the sort key independently of the list code. The comparison below allows equality, so
  // two players with the same name do not fail it.
  auto key = [&](int k) { return Trim(At1(k).LastName) + Trim(At1(k).FirstName); };
  for (std::size_t i = 1; i < desk.ListPlayerIndex.size(); ++i)
    EXPECT_LE(key(desk.ListPlayerIndex[i - 1]), key(desk.ListPlayerIndex[i]));
  EXPECT_EQ(v.PlayerLines[At(l1)], TransactionRosterLine(p(), At1(1)));

  struct Case {
    const char* what;
    std::function<void(PlayerRecord&)> arrange;
    const char* line;
  };
  // Leaves a record that belongs to team 4 and has no games. ActiveFlag is inverted: the default 0
  // prints "A", and 1 prints a blank.
  auto clear = [](PlayerRecord& r) {
    r = PlayerRecord{};
    r.PlayerTeamNumber = 4;
    r.LastName = "Doe";
    r.FirstName = "John";
  };
  // The columns are status, name, position, games, at-bats, games pitched and innings. The name
  // field holds "last, first" in twenty characters, so a 15-letter last name plus ", " leaves room
  // for three letters of the first name.
  const Case cases[] = {
      {"no fielding games: DH, inactive", [&](PlayerRecord& r) { clear(r), r.ActiveFlag = 1; },
       "  Doe, John             DH   0    0    0    0"},
      {"a pitcher with games at pitcher",
       [&](PlayerRecord& r) {
         clear(r);
         r.FieldingByPosition[At(FieldingIndex(kRealKind, 1))].GamesAtPosition = 30;
         r.PitchingTotals[0].GamesPitched = 30;
         // 301 / 3 is 100 with 1 out left over; the line shows whole innings only, hence 100.
         r.PitchingTotals[0].OutsPitched = 301;  // 100 innings and a third
       },
       "A Doe, John              P   0    0   30  100"},
      {"ties go to the lower position, replay games do not count",
       [&](PlayerRecord& r) {
         clear(r);
         r.FieldingByPosition[At(FieldingIndex(kRealKind, 6))].GamesAtPosition = 40;
         r.FieldingByPosition[At(FieldingIndex(kRealKind, 4))].GamesAtPosition = 40;
         // With 90 games this entry would beat both 40s if replay games counted, and the line
         // would name position 8 instead of 2B.
         r.FieldingByPosition[At(FieldingIndex(kReplayKind, 8))].GamesAtPosition = 90;
         r.BattingExtrasByKind[0].GamesPlayed = 80;
       },
       "A Doe, John             2B  80    0    0    0"},
      {"an at-bat count past three digits shows its last three",
       [&](PlayerRecord& r) {
         clear(r);
         r.FieldingByPosition[At(FieldingIndex(kRealKind, 9))].GamesAtPosition = 150;
         // Games lose their leading digit just as at-bats do: 1150 prints as 150 and 1234 as 234.
         r.BattingExtrasByKind[0].GamesPlayed = 1150;
         r.CombinedBattingLine.AtBats = 1234;
       },
       "A Doe, John             RF 150  234    0    0"},
      {"a long name is cut to twenty characters",
       [&](PlayerRecord& r) { clear(r), r.LastName = "Abcdefghijklmno", r.FirstName = "Pqrstuvw"; },
       "A Abcdefghijklmno, Pqr  DH   0    0    0    0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord r;
    c.arrange(r);
    EXPECT_EQ(TransactionRosterLine(p(), r), c.line);
  }
}

TEST_F(Transactions, LabelsCountTheTeamsPlayersInItsColours) {
  ActivateTransactions(p(), desk);
  // The loaded team's record (the load read it from the file).
  TeamRecord& t = p().directory->TeamTable[4];
  // The padding checks that the label trims the city before adding its own spaces.
  t.TeamCity = "Avon           ";
  t.HomeForeColor = 0x0000FF;
  t.HomeBackColor = 0x00FFFF;
  // Everyone active; then a pitcher and a batter inactive, and another batter made a
  // former player (not counted).
  std::vector<int> pitchers, batters;
  // A player counts as a pitcher here when his first pitching total has any games, whatever
  // position his fielding suggests.
  for (int k : desk.ListPlayerIndex) {
    At1(k).ActiveFlag = 0;
    (At1(k).PitchingTotals[0].GamesPitched != 0 ? pitchers : batters).push_back(k);
  }
  ASSERT_GE(pitchers.size(), 1u);
  ASSERT_GE(batters.size(), 2u);
  // Taken before the edits below, because TransactionTeamOf later rebuilds the list without the
  // former player.
  const int n = static_cast<int>(desk.ListPlayerIndex.size());
  const int p0 = static_cast<int>(pitchers.size());
  At1(pitchers[0]).ActiveFlag = 1;
  At1(batters[0]).ActiveFlag = 1;
  // Carrying 104 instead of 4 drops him from the counts and the list. Players fall by one, while
  // active falls by three: him and the two made inactive. He is a batter, so the pitcher total
  // stays at p0.
  At1(batters[1]).PlayerTeamNumber = 104;
  const TransactionCounts after = CountTransactionRoster(p());
  EXPECT_EQ(after.players, n - 1);
  EXPECT_EQ(after.active, n - 3);
  EXPECT_EQ(after.pitchers, p0);
  EXPECT_EQ(after.activePitchers, p0 - 1);
  const TransactionTeamView v = TransactionTeamOf(p(), desk);
  EXPECT_EQ(v.RosterLabel, "  Avon   Players: " + std::to_string(n - 1) + " (" + std::to_string(n - 3) +
                               " Active)    Pitchers: " + std::to_string(p0) + " (" + std::to_string(p0 - 1) +
                               " Active)  ");
  EXPECT_EQ(v.PlayerLines.size(), static_cast<std::size_t>(after.players));
  EXPECT_EQ(v.PlayerLabel, " Available Dates ");
  EXPECT_EQ(v.FrameCaption, "Select A Player To Edit");
  EXPECT_EQ(v.ForeColor, 0x0000FF);
  EXPECT_EQ(v.BackColor, 0x00FFFF);
}

// Showing another team saves the one in slot 1 first: an edit reaches the file.
TEST_F(Transactions, ShowingATeamSavesTheOneBefore) {
  ActivateTransactions(p(), desk);
  ShowTransactionTeam(p(), desk, 4);
  Choose(desk.ListPlayerIndex[0]);
  // Kept in a local because showing the next team resets the selection to 0.
  const int place = desk.SelectedPlayerIndex;
  ASSERT_TRUE(StoreTarget(p(), desk, TargetField::AtBats, "321"));
  // The target is still only in slot 1 at this point; without this check the later read could pass
  // on an edit that had been saved at once.
  EXPECT_NE(Disk(place).UsageLimitAtBats, 321);
  const TransactionTeamView v = ShowTransactionTeam(p(), desk, 5);
  EXPECT_EQ(w().CurrentTeam, 5);
  EXPECT_EQ(w().SlotTeamNumber[1], 5);
  EXPECT_EQ(desk.SelectedPlayerIndex, 0);
  EXPECT_EQ(w().RosterIndex, 0);
  // Disk() would not do here, as slot 1 now holds team 5. The record number comes from team 4's
  // own roster in the directory instead.
  EXPECT_EQ(ReadPlayerRecordFrom(p().LeagueFile(kPlayerFileName),
                                 p().directory->TeamTable[4].RosterPlayerNumbers[At(place)])
                .UsageLimitAtBats,
            321);
  EXPECT_FALSE(v.PlayerLines.empty());
}

TEST_F(Transactions, ThePlayerShown) {
  ActivateTransactions(p(), desk);
  ShowTransactionTeam(p(), desk, 4);
  EXPECT_FALSE(TransactionPlayerOf(p(), desk).chosen);
  const int place = desk.ListPlayerIndex[2];
  PlayerRecord& r = At1(place);
  r.FirstName = "Ed   ";
  r.LastName = "Lamb  ";
  r.UsageLimitAtBats = 0;
  r.UsageLimitInnings = 120;
  r.UsageLimitGames = 0;
  r.UsageLimitStarts = 20;
  // Stored months and days count from 1 while the view gives list rows from 0, so 5/2 to 9/30 is
  // expected as {4, 1, 8, 29}.
  r.AvailableFromMonth = 5, r.AvailableFromDay = 2, r.AvailableToMonth = 9, r.AvailableToDay = 30;
  r.ActiveFlag = 1;
  r.ListWithBatters = 1;
  r.ListWithPitchers = 0;
  r.InactiveStartMonth[1] = 6;
  r.InactiveStopDay[4] = 31;
  const TransactionPlayerView v = ChooseTransactionPlayer(p(), desk, 2);
  EXPECT_EQ(w().RosterIndex, place);
  ASSERT_TRUE(v.chosen);
  EXPECT_EQ(v.FrameCaption, Trim(p().directory->TeamTable[4].TeamCity));
  EXPECT_EQ(v.StatusCaption, "Ed Lamb Status ");
  EXPECT_EQ(v.PlayerLabel, " Ed Lamb Available Dates ");
  // The order is at-bats, innings, games, starts; a target of 0 shows as an empty box.
  EXPECT_EQ(v.Targets, (std::array<std::string, 4>{"", "120", "", "20"}));
  EXPECT_EQ(v.Availability, (std::array<int, 4>{4, 1, 8, 29}));
  EXPECT_FALSE(v.Active);
  EXPECT_TRUE(v.WithBatters);
  EXPECT_FALSE(v.WithPitchers);
  // The first index is the period from 0, the second is start month, start day, stop month, stop
  // day. Unlike the availability dates these values are not shifted, since row 0 of their lists is
  // "None".
  EXPECT_EQ(v.Inactive[1][0], 6);
  EXPECT_EQ(v.Inactive[4][3], 31);
  EXPECT_EQ(v.Inactive[0][0], 0);
}

// Every edit with and without a chosen player; the target ranges.
TEST_F(Transactions, EditsAndTheirRanges) {
  ActivateTransactions(p(), desk);
  ShowTransactionTeam(p(), desk, 4);
  const int place = desk.ListPlayerIndex[1];
  struct Case {
    const char* what;
    std::function<bool(Transactions&)> edit;  // true when it should have stored
    std::function<int(const PlayerRecord&)> field;
    int expected;
  };
  auto target = [](TargetField f, const char* text) {
    return [f, text](Transactions& x) { return StoreTarget(x.p(), x.desk, f, text); };
  };
  // Availability edits take a list row and store one more (row 4 becomes month 5), while inactive
  // periods store the value as given but number the period from 1, so period 3 lands in index 2.
  // For StoreDisplayWith the first flag picks batters or pitchers and the second is the new
  // setting. Lambdas ending in ", true" supply the result themselves.
  const Case cases[] = {
      {"300 at-bats is stored", target(TargetField::AtBats, "300"), [](auto& r) { return r.UsageLimitAtBats; }, 300},
      {"999 innings is stored", target(TargetField::Innings, "999"), [](auto& r) { return r.UsageLimitInnings; }, 999},
      {"1000 innings is ignored", target(TargetField::Innings, "1000"), [](auto& r) { return r.UsageLimitInnings; }, 7},
      {"300 games is ignored", target(TargetField::Games, "300"), [](auto& r) { return r.UsageLimitGames; }, 7},
      {"255 starts is stored", target(TargetField::Starts, "255"), [](auto& r) { return r.UsageLimitStarts; }, 255},
      {"a negative number is ignored", target(TargetField::Games, "-4"), [](auto& r) { return r.UsageLimitGames; }, 7},
      {"an empty box stores 0", target(TargetField::Games, "  "), [](auto& r) { return r.UsageLimitGames; }, 0},
      {"the leading number, rounded", target(TargetField::Starts, "12.6 starts"),
       [](auto& r) { return r.UsageLimitStarts; }, 13},
      {"start month", [](Transactions& x) { return StoreAvailability(x.p(), x.desk, AvailabilityField::StartMonth, 4), true; },
       [](auto& r) { return r.AvailableFromMonth; }, 5},
      {"end day", [](Transactions& x) { return StoreAvailability(x.p(), x.desk, AvailabilityField::EndDay, 29), true; },
       [](auto& r) { return r.AvailableToDay; }, 30},
      {"inactive period 3 stop month",
       [](Transactions& x) { return StoreInactivePeriod(x.p(), x.desk, 3, InactiveField::StopMonth, 8), true; },
       [](auto& r) { return r.InactiveStopMonth[2]; }, 8},
      {"inactive period 5 start day None",
       [](Transactions& x) { return StoreInactivePeriod(x.p(), x.desk, 5, InactiveField::StartDay, 0), true; },
       [](auto& r) { return r.InactiveStartDay[4]; }, 0},
      {"display with pitchers",
       [](Transactions& x) { return StoreDisplayWith(x.p(), x.desk, false, true); },
       [](auto& r) { return r.ListWithPitchers; }, 1},
      {"display with batters off",
       [](Transactions& x) { return StoreDisplayWith(x.p(), x.desk, true, false); },
       [](auto& r) { return r.ListWithBatters; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord& r = At1(place);
    // 7 marks an untouched field. No storing case may expect 7, because the last check of the loop
    // reads that value as "ignored".
    r.UsageLimitInnings = 7, r.UsageLimitGames = 7, r.UsageLimitStarts = 7, r.UsageLimitAtBats = 7;
    r.AvailableFromMonth = r.AvailableToDay = 7;
    r.InactiveStopMonth.fill(7);
    r.InactiveStartDay.fill(7);
    r.ListWithBatters = r.ListWithPitchers = 7;
    // With no player chosen nothing is stored anywhere on the roster.
    desk.SelectedPlayerIndex = 0;
    const auto before = w().PlayerTable[1];
    // The result is not checked in this pass, since some of the lambdas return true regardless;
    // comparing the encoded records place by place shows whether anything was written.
    c.edit(*this);
    for (int k = 1; k <= kRosterPlaces; ++k)
      EXPECT_EQ(EncodePlayerRecord(w().PlayerTable[1][At(k)]), EncodePlayerRecord(before[At(k)])) << k;
    Choose(place);
    const bool stored = c.edit(*this);
    EXPECT_EQ(c.field(At1(place)), c.expected);
    EXPECT_EQ(stored, c.expected != 7);
  }
  // A box being filled stores nothing.
  desk.Suppress = true;
  // The player is still chosen, so only Suppress can cause the refusal.
  EXPECT_FALSE(StoreDisplayWith(p(), desk, true, true));
  EXPECT_FALSE(StoreActive(p(), desk, false));
  // The 0 was left by the last case of the table, "display with batters off"; a case added after
  // it would change what this line sees.
  EXPECT_EQ(At1(place).ListWithBatters, 0);
}

// "Active" unchecked also takes away "always active"; the team is saved and the same
// player chosen again.
TEST_F(Transactions, ActiveBoxSavesAndKeepsThePlayer) {
  ActivateTransactions(p(), desk);
  ShowTransactionTeam(p(), desk, 4);
  const int place = desk.ListPlayerIndex[3];
  Choose(place);
  // Set so that the check for 0 on disk proves the box cleared it, not that it was 0 already.
  At1(place).AlwaysActiveIfAvailable = 1;
  ASSERT_TRUE(StoreActive(p(), desk, false));
  EXPECT_EQ(desk.SelectedPlayerIndex, place);
  EXPECT_EQ(w().RosterIndex, place);
  // The inverted flag again: unchecking the box stores 1, checking it stores 0.
  EXPECT_EQ(Disk(place).ActiveFlag, 1);
  EXPECT_EQ(Disk(place).AlwaysActiveIfAvailable, 0);
  ASSERT_TRUE(StoreActive(p(), desk, true));
  EXPECT_EQ(Disk(place).ActiveFlag, 0);
  desk.SelectedPlayerIndex = 0;
  EXPECT_FALSE(StoreActive(p(), desk, false));
}

TEST_F(Transactions, ClearInactiveDatesClearsAllTwenty) {
  ActivateTransactions(p(), desk);
  ShowTransactionTeam(p(), desk, 4);
  const int place = desk.ListPlayerIndex[0];
  PlayerRecord& r = At1(place);
  // Four arrays with one entry for each of five periods make the twenty values; distinct fills
  // show which array a leftover came from.
  r.InactiveStartMonth.fill(4), r.InactiveStartDay.fill(5), r.InactiveStopMonth.fill(6), r.InactiveStopDay.fill(7);
  ClearInactiveDates(p(), desk);  // no player chosen
  EXPECT_EQ(r.InactiveStopDay[4], 7);
  Choose(place);
  ClearInactiveDates(p(), desk);
  const TransactionPlayerView v = TransactionPlayerOf(p(), desk);
  for (const auto& period : v.Inactive) EXPECT_EQ(period, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(Transactions, DateListEntries) {
  const TransactionDateLists l = TransactionDateEntries(p());
  ASSERT_EQ(l.months.size(), 12u);
  // MonthNames is read from index 1, so list row 3 is month 4.
  EXPECT_EQ(l.months[3], p().settings->tables.MonthNames[4]);
  ASSERT_EQ(l.days.size(), 31u);
  EXPECT_EQ(l.days[0], " 1");
  EXPECT_EQ(l.days[30], " 31");
  ASSERT_EQ(l.inactiveMonths.size(), 13u);
  // "None" takes row 0, which makes the row number equal the stored month or day and gives these
  // lists one entry more than the availability lists.
  EXPECT_EQ(l.inactiveMonths[0], "None");
  ASSERT_EQ(l.inactiveDays.size(), 32u);
  EXPECT_EQ(l.inactiveDays[31], "31");
}

}  // namespace
}  // namespace bb
