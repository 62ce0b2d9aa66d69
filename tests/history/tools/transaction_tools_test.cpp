#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "history/tools/transactions/feed_transactions.h"
#include "history/tools/league_passes.h"
#include "history/tools/transactions/fishy_dates_report.h"
#include "history/tools/transactions/old_season_transactions.h"
#include "history/tools/transactions/roster_limit_check.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/transactions/transaction_dates.h"
#include "history/tools/transactions/transactions_text.h"
#include "history/tools/transactions/vendor_transactions.h"
#include "platform/bytes/bytes.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "roster/roster_window_model.h"
#include "store/gameday/player_availability.h"
#include "roster/daily_lineups.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "platform/files/paths.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/public_seasons.h"
#include "support/stop_points.h"
#include "support/test_program.h"
#include "support/written_files.h"
#include "support/yes_prompter.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

std::string Day(int m, int d) { return std::to_string(m) + "/" + std::to_string(d); }

// A player's dates as "from-to", then each period slot that holds anything.
std::string DatesOf(const PlayerRecord& r) {
  std::string s = Day(r.AvailableFromMonth, r.AvailableFromDay) + "-" + Day(r.AvailableToMonth, r.AvailableToDay);
  for (std::size_t k = 0; k < 5; ++k) {
    if (!r.InactiveStartMonth[k] && !r.InactiveStartDay[k] && !r.InactiveStopMonth[k] && !r.InactiveStopDay[k])
      continue;
    s += " [" + Day(r.InactiveStartMonth[k], r.InactiveStartDay[k]) + "-" +
         Day(r.InactiveStopMonth[k], r.InactiveStopDay[k]) + "]";
  }
  return s;
}

PlayerRecord WithDates(int fm, int fd, int tm, int td) {
  PlayerRecord r;
  r.InactivePeriodsMarker = 99;
  r.InjuredUntilMonth = 0;
  r.AvailableFromMonth = static_cast<std::uint8_t>(fm);
  r.AvailableFromDay = static_cast<std::uint8_t>(fd);
  r.AvailableToMonth = static_cast<std::uint8_t>(tm);
  r.AvailableToDay = static_cast<std::uint8_t>(td);
  return r;
}

// ---- The one model: the roster screen, the team load and the tools agree.

TEST(TransactionDateModel, EveryEdgeOfTheWindowAndOfEachPeriodIsInclusiveForEveryReader) {
  PlayerRecord windowed = WithDates(5, 10, 7, 31);
  PlayerRecord neutral = WithDates(1, 1, 12, 31);
  // One player with all five periods, each tried at its edges.
  PlayerRecord periods = WithDates(1, 1, 12, 31);
  const SeasonDay starts[5] = {{4, 10}, {5, 1}, {6, 1}, {7, 20}, {9, 1}};
  const SeasonDay stops[5] = {{4, 12}, {5, 1}, {6, 15}, {8, 2}, {9, 30}};
  for (int k = 0; k < 5; ++k) {
    SetPeriodStart(periods, k, starts[k]);
    SetPeriodStop(periods, k, stops[k]);
  }
  PlayerRecord open = WithDates(1, 1, 12, 31);
  SetPeriodStart(open, 0, {6, 1});  // no stop: counts on no day
  PlayerRecord backwards = WithDates(1, 1, 12, 31);
  SetPeriodStart(backwards, 0, {6, 15});
  SetPeriodStop(backwards, 0, {6, 1});  // start after stop: counts on no day

  struct Case {
    const char* what;
    const PlayerRecord* r;
    SeasonDay date;
    bool out;
  };
  std::vector<Case> cases = {
      {"neutral first day", &neutral, {1, 1}, false},   {"neutral last day", &neutral, {12, 31}, false},
      {"neutral mid-season", &neutral, {7, 4}, false},  {"window day before start", &windowed, {5, 9}, true},
      {"window start", &windowed, {5, 10}, false},      {"window end", &windowed, {7, 31}, false},
      {"window day after end", &windowed, {8, 1}, true}, {"open period start", &open, {6, 1}, false},
      {"open period later", &open, {9, 1}, false},      {"backwards period", &backwards, {6, 10}, false},
  };
  for (int k = 0; k < 5; ++k) {
    const SeasonDay before = DayBefore(starts[k], kCalendarMonthLengths);
    const SeasonDay after = DayAfter(stops[k], kCalendarMonthLengths);
    cases.push_back({"day before a period", &periods, before, false});
    cases.push_back({"period start", &periods, starts[k], true});
    cases.push_back({"period stop", &periods, stops[k], true});
    cases.push_back({"day after a period", &periods, after, false});
  }
  const AvailabilityRules rules{true, false};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + Day(c.date.month, c.date.day));
    EXPECT_EQ(UnavailableByTransactionDates(*c.r, c.date), c.out);
    EXPECT_EQ(UnavailableOnDate(*c.r, c.date.month, c.date.day, rules), c.out);
    // The team load's marks for the day, from the same record.
    TeamLoadContext load;
    load.ScheduleMonth = c.date.month;
    load.ScheduleDay = c.date.day;
    load.UseTransactionDates = 1;
    PlayerRecord loaded = *c.r;
    DayFlags flags;
    DecideDayAvailability(loaded, load, flags);
    EXPECT_EQ(flags.PlayerOutByDate == 1, c.out);
  }
  // With the rule off nobody is kept off by his dates.
  EXPECT_FALSE(UnavailableOnDate(windowed, 5, 9, AvailabilityRules{}));
}

// ---- A league of four fixture teams for the importers.

class TransactionTools : public ::testing::Test {
 protected:
  void SetUp() override {
    auto prompter = std::make_unique<test::YesPrompter>();
    said = prompter.get();
    t.SetPrompter(std::move(prompter));
    test::WriteFixtureLeague(p, 4);
    LoadTeamDirectory(p);
  }
  PlayerRecord Player(std::int64_t n) { return ReadPlayerRecord(p, n); }
  std::string Dates(std::int64_t n) { return DatesOf(Player(n)); }
  void Rename(std::int64_t n, const std::string& first, const std::string& last) {
    PlayerRecord r = Player(n);
    r.FirstName = first;
    r.FirstName.resize(15, ' ');
    r.LastName = last;
    r.LastName.resize(15, ' ');
    WritePlayerRecord(p, r);
  }
  void GiveDates(std::int64_t n, int fm, int fd, int tm, int td) {
    PlayerRecord r = Player(n);
    r.AvailableFromMonth = static_cast<std::uint8_t>(fm);
    r.AvailableFromDay = static_cast<std::uint8_t>(fd);
    r.AvailableToMonth = static_cast<std::uint8_t>(tm);
    r.AvailableToDay = static_cast<std::uint8_t>(td);
    WritePlayerRecord(p, r);
  }
  // A free agent beyond the rosters (record 101), with dates of his own.
  void AddFreeAgent() {
    PlayerRecord r = test::MakeFixturePlayer(101, 0, "Drifter", 0, false, 1985);
    r.AvailableFromMonth = 3;
    r.AvailableFromDay = 3;
    r.AvailableToMonth = 4;
    r.AvailableToDay = 4;
    WritePlayerRecord(p, r);
  }
  bool Shown(const std::string& text) {
    for (const std::string& s : said->shown)
      if (s.find(text) != std::string::npos) return true;
    return false;
  }
  test::TestProgram t;
  Program& p = t.p();
  test::YesPrompter* said = nullptr;
};

// ---- The first vendor's list.

std::string VendorRow(int id, const std::string& name, int off, int on, const std::string& team,
                      const std::string& other, const std::string& start, const std::string& end) {
  return std::to_string(id) + ",\"" + name + "\",x,x,x," + (off ? "1" : "0") + ",x," + (on ? "1" : "0") + ",x,x," +
         team + ",x," + other + "," + start + "," + end + ",x\n";
}

std::string VendorList(const std::vector<std::string>& rows) {
  std::string text = "c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13,c14,c15,c16\n";
  for (const std::string& r : rows) text += r;
  return text;
}

TEST_F(TransactionTools, VendorListSetsWindowsAndPeriodsForEachKindOfRow) {
  Rename(26, "Sam", "Abbott");  // team 2's first player shares a name with team 1's
  GiveDates(10, 3, 3, 4, 4);    // Jessup has no rows: back to the neutral dates
  AddFreeAgent();
  p.calendar->ScheduledGameCount = 7;
  const fs::path folder = t.root() / "vendor1";
  std::vector<std::string> rows = {
      VendorRow(1, "Sam Abbott", 0, 1, "T1", "T2", "7/15/1985", ""),
      VendorRow(2, "Sam Barlow", 1, 0, "T1", "", "5/1/1985", "5/30/1985"),
      VendorRow(3, "Sam Barlow", 0, 1, "T1", "", "5/20/1985", "5/25/1985"),
      VendorRow(4, "Sam Castro", 1, 0, "T1", "", "8/15/1985", "8/20/1985"),
      VendorRow(5, "Sam Dunning", 1, 0, "T1", "", "5/10/1985", "5/12/1985"),
      VendorRow(6, "Sam Dunning", 1, 0, "T1", "", "6/1/1985", "6/1/1985"),
      VendorRow(7, "Sam Dunning", 0, 1, "T1", "", "6/1/1985", "6/1/1985"),
      VendorRow(8, "Sam Dunning", 0, 1, "T1", "", "7/1/1985", "7/3/1985"),
      VendorRow(9, "Sam Ellery", 1, 0, "T1", "", "6/1/1985", "6/5/1985"),
      VendorRow(10, "Sam Ellery", 0, 1, "T1", "", "6/1/1985", "6/6/1985"),
      VendorRow(11, "Sam Garza", 0, 1, "T1", "", "4/30/1985", "4/30/1985"),
      VendorRow(12, "Sam Holt", 1, 0, "T1", "", "9/1/1985", "9/3/1985"),
      VendorRow(12, "Sam Holt", 1, 0, "T1", "", "9/1/1985", "9/3/1985"),
      VendorRow(13, "Sam Ibarra", 1, 0, "ZZZ", "", "5/1/1985", "5/3/1985"),
      VendorRow(14, "Sam Nobody", 1, 0, "T1", "", "5/1/1985", "5/3/1985"),
  };
  // Fenwick: six spells off the roster, each followed by a return.
  for (int m = 4; m <= 9; ++m) {
    rows.push_back(VendorRow(20 + m, "Sam Fenwick", 1, 0, "T1", "", Day(m, 5) + "/1985", Day(m, 6) + "/1985"));
    rows.push_back(VendorRow(40 + m, "Sam Fenwick", 0, 1, "T1", "", Day(m, 10) + "/1985", Day(m, 11) + "/1985"));
  }
  test::WriteTextFile(folder / "Transactions_1985.csv", VendorList(rows));
  ASSERT_TRUE(ImportVendorTransactions(p, folder));
  EXPECT_EQ(Dates(1), "1/1-7/14");                             // traded away
  EXPECT_EQ(Dates(26), "7/15-12/31");                          // traded in
  EXPECT_EQ(Dates(2), "1/1-12/31 [5/1-5/19]");                 // off and back
  EXPECT_EQ(Dates(3), "1/1-8/14");                             // the last move off ends the window
  EXPECT_EQ(Dates(4), "1/1-12/31 [5/10-6/1] [6/2-6/30]");      // a same-day pair, activation first
  EXPECT_EQ(Dates(5), "1/1-12/31 [6/1-6/1]");                  // a stop before its start is set to it
  // Five periods at most: once the fifth is opened no later row is looked at, its return
  // included.
  EXPECT_EQ(Dates(6), "1/1-12/31 [4/5-4/9] [5/5-5/9] [6/5-6/9] [7/5-7/9] [8/5-0/0]");
  EXPECT_EQ(Dates(7), "5/1-12/31");                            // a one-day row counts from the day after
  EXPECT_EQ(Dates(8), "1/1-8/31");                             // a repeated row counts once
  EXPECT_EQ(Dates(9), "1/1-12/31");                            // another team's code
  EXPECT_EQ(Dates(10), "1/1-12/31");                           // reset, no rows
  EXPECT_EQ(Dates(101), "3/3-4/4");                            // free agents keep their dates
  EXPECT_EQ(p.calendar->ScheduledGameCount, 7);                // the schedule is left alone
  EXPECT_TRUE(Shown(" " + std::to_string(rows.size()) + " Transactions!"));
}

TEST_F(TransactionTools, VendorListThatCannotBeReadChangesNothing) {
  const fs::path folder = t.root() / "vendor1";
  const test::Folder before = test::Snapshot(t.league());
  EXPECT_FALSE(ImportVendorTransactions(p, folder));  // no list
  std::string cut = VendorList({VendorRow(1, "Sam Abbott", 1, 0, "T1", "", "5/1/1985", "5/3/1985")});
  cut += "2,\"Sam Barlow\",x,x\n";
  test::WriteTextFile(folder / "Transactions_1985.csv", cut);
  EXPECT_FALSE(ImportVendorTransactions(p, folder));
  test::WriteTextFile(folder / "Transactions_1985.csv",
                      VendorList({VendorRow(1, "Sam Abbott", 1, 0, "T1", "", "June 1", "")}));
  EXPECT_FALSE(ImportVendorTransactions(p, folder));
  EXPECT_TRUE(test::Snapshot(t.league()) == before);
  EXPECT_TRUE(Shown("sixteen items"));
  EXPECT_TRUE(Shown("not month/day/year"));
}

// ---- The second vendor's list.

class FeedTransactions : public TransactionTools {
 protected:
  void SetUp() override {
    TransactionTools::SetUp();
    // The vendor's numbers: team 1 and team 2 are these clubs.
    for (int team : {1, 2}) {
      TeamRecord r = p.directory->TeamTable[static_cast<std::size_t>(team)];
      WriteTeamRecord(p, team, r);
    }
  }
};

TEST(FeedTransactionsList, TeamNamesTurnIntoTheVendorsNumbers) {
  EXPECT_EQ(VendorTeamNumber(" arizona diamondbacks "), 1);
  EXPECT_EQ(VendorTeamNumber("MIAMI MARLINS"), 22);
  EXPECT_EQ(VendorTeamNumber("FLORIDA MARLINS"), 22);
  EXPECT_EQ(VendorTeamNumber("TAMPA BAY RAYS"), 64);
  EXPECT_EQ(VendorTeamNumber("Nowhere Club"), 99);
  EXPECT_EQ(VendorTeamNumber("NYY"), 0);
  EXPECT_EQ(VendorTeamNumber(""), 0);
}

TEST_F(FeedTransactions, EachCodeWorksInWorkingOrderAndTheLastLineIsNeverApplied) {
  AddFreeAgent();
  GiveDates(40, 2, 2, 9, 9);  // a player of team 2 without lines: reset
  const std::string az = "ARIZONA DIAMONDBACKS", co = "COLORADO ROCKIES";
  auto line = [&](const std::string& last, const std::string& date, int code, const std::string& t1,
                  const std::string& t2) { return "1," + last + ",Sam," + date + "-85," + std::to_string(code) + "," + t1 + "," + t2 + "\n"; };
  // Lines are worked from the last but one back to the first.
  std::string text;
  text += line("Abbott", "25-JUN", 34, az, co);
  text += line("Abbott", "10-JUN", 17, az, co);
  text += line("Barlow", "01-JUN", 17, az, co);
  text += line("Barlow", "01-MAY", 17, az, co);
  text += line("Castro", "01-MAR", 5, az, co);
  text += line("Dunning", "02-MAR", 5, az, co);
  text += line("Ellery", "10-FEB", 29, az, co);
  text += line("Fenwick", "20-MAY", 2, az, co);
  text += line("Fenwick", "10-MAY", 2, az, co);
  text += line("Fenwick", "01-MAY", 40, az, co);
  text += line("Garza", "10-MAY", 2, az, co);
  text += line("Holt", "20-MAY", 3, co, az);
  text += line("Holt", "05-MAY", 17, az, co);
  text += line("Ibarra", "12-APR", 3, co, az);
  text += "1;Jessup;Sam;08-AUG-85;14;" + az + ";" + co + "\n";  // semicolons part fields too
  text += "\n";                                                     // an empty line names nobody
  text += line("Lomax", "08-AUG", 14, "NOWHERE CLUB", co);
  text += line("Nobody", "08-AUG", 14, az, co);
  text += line("Merrow", "12-OCT", 14, az, co);  // after October 8
  text += line("Kearns", "08-AUG", 14, az, co);  // the last line
  test::WriteTextFile(t.league() / "Trans_csv.txt", text);
  ASSERT_TRUE(ImportFeedTransactions(p));
  EXPECT_EQ(Dates(1), "1/1-12/31 [6/10-6/24]");
  EXPECT_EQ(Dates(2), "1/1-12/31 [5/1-12/31]");  // a second opening while one is open
  EXPECT_EQ(Dates(3), "1/1-12/31");              // March 1 is out of season for code 5
  EXPECT_EQ(Dates(4), "1/1-3/1");
  EXPECT_EQ(Dates(5), "1/1-12/31 [2/10-12/31]");  // code 29 counts in February
  EXPECT_EQ(Dates(6), "1/1-12/31");               // code 2 after code 40 is passed over
  EXPECT_EQ(Dates(7), "1/1-12/31 [5/10-12/31]");
  EXPECT_EQ(Dates(8), "1/1-12/31 [5/5-5/19]");    // a join closes the open period
  EXPECT_EQ(Dates(9), "4/12-12/31");              // a join without a period moves the start
  EXPECT_EQ(Dates(10), "1/1-8/7");
  EXPECT_EQ(Dates(11), "1/1-12/31");              // the last line
  EXPECT_EQ(Dates(12), "1/1-12/31");              // a club the vendor's table does not know
  EXPECT_EQ(Dates(13), "1/1-12/31");              // out of season
  EXPECT_EQ(Dates(40), "1/1-12/31");
  EXPECT_EQ(Dates(101), "1/1-12/31");             // every player of the file starts neutral
  EXPECT_EQ(p.working->TransactionImportRunning, "N");
  EXPECT_TRUE(Shown("Done With 19 Transactions!"));
  EXPECT_FALSE(fs::exists(t.league() / "WorkingTrans_csv.txt"));
}

TEST_F(FeedTransactions, AListWithoutACodeOrDateChangesNothing) {
  const test::Folder before = test::Snapshot(t.league());
  EXPECT_FALSE(ImportFeedTransactions(p));  // no list
  const test::Folder without = test::Snapshot(t.league());
  test::WriteTextFile(t.league() / "Trans_csv.txt",
                      "1,Abbott,Sam,10-JUN-85,x,ARIZONA DIAMONDBACKS,\n1,Abbott,Sam,10-JUN-85,5,A,B\n");
  const test::Folder listed = test::Snapshot(t.league());
  EXPECT_FALSE(ImportFeedTransactions(p));
  test::WriteTextFile(t.league() / "Trans_csv.txt", "1,Abbott,Sam,10,5,ARIZONA DIAMONDBACKS,\nlast\n");
  EXPECT_FALSE(ImportFeedTransactions(p));
  EXPECT_TRUE(before == without);
  fs::remove(t.league() / "Trans_csv.txt");
  EXPECT_TRUE(test::Snapshot(t.league()) == before);
  EXPECT_TRUE(Shown("no numeric type"));
  EXPECT_EQ(p.working->TransactionImportRunning, "N");
  (void)listed;
}

// ---- The flags a team load reads.

TEST_F(TransactionTools, ALoadDuringAnImportLeavesTheDatesAsStoredAndTheFlagFallsOnAFailure) {
  PlayerRecord r = Player(1);
  r.InactivePeriodsMarker = 99;
  r.AvailableFromMonth = 0;  // a load with the flags down makes this a full window
  r.AvailableFromDay = 0;
  r.AvailableToMonth = 0;
  r.AvailableToDay = 0;
  SetPeriodStart(r, 0, {6, 1});  // open: a load with the flags down drops it
  WritePlayerRecord(p, r);
  WorkingSet& w = *p.working;
  auto load = [&] {
    w.TeamSlot = 1;
    w.CurrentTeam = 1;
    w.SlotTeamNumber[1] = 1;
    LoadTeam(p);
    return DatesOf(w.PlayerTable[1][1]);
  };
  try {
    RaisedTransactionFlag running(p, &WorkingSet::TransactionImportRunning);
    EXPECT_EQ(w.TransactionImportRunning, "Y");
    EXPECT_EQ(load(), "0/0-0/0 [6/1-0/0]");
    throw std::runtime_error("stopped");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(w.TransactionImportRunning, "N");
  EXPECT_EQ(load(), "1/1-12/31");
  {
    RaisedTransactionFlag registering(p, &WorkingSet::TransactionsRegistering);
    EXPECT_EQ(w.TransactionsRegistering, "Y");
  }
  EXPECT_EQ(w.TransactionsRegistering, "N");
}

// ---- The text list.

std::string TextLine(int year, const std::string& date, const std::string& team, const std::string& name,
                     const std::string& kind, const std::string& type) {
  return std::to_string(year) + "," + date + ",x," + team + ",\"" + name + "\",a,b," + kind + ",\"" + type + "\"\n";
}

TEST_F(TransactionTools, TextListRegistersEachKindAndTypeAndNamesTeamsWithout) {
  TeamRecord chw = p.directory->TeamTable[2];
  chw.TeamAbbreviation = "CHW";
  WriteTeamRecord(p, 2, chw);
  p.directory->TeamTable[2] = chw;
  AddFreeAgent();
  const fs::path folder = t.root() / "lists";
  std::string text;
  text += TextLine(1985, "7/1/1985", "T1", "Abbott, Sam", "D", "T");
  text += TextLine(1985, "7/1/1985", "CHA", "Holts, Sam", "A", "T");  // the old code of CHW
  text += TextLine(1985, "5/1/1985", "t1", "Barlow, Sam", "D", "M");
  text += TextLine(1985, "5/20/1985", "T1", "Barlow, Sam", "A", "C");
  text += TextLine(1985, "6/10/1985", "T1", "Castro, Sam", "A", "C");
  text += TextLine(1985, "5/1/1985", "T1", "Dunning, Sam", "D", "M");
  text += TextLine(1985, "6/1/1985", "T1", "Dunning, Sam", "D", "D");
  text += TextLine(1985, "3/1/1985", "T1", "Ellery, Sam", "D", "T");
  text += TextLine(1985, "4/15/1985", "T1", "Fenwick, Samuel", "A", "F");
  text += TextLine(1984, "4/15/1985", "T1", "Garza, Sam", "D", "T");  // another season
  text += TextLine(1985, "4/15/1985", "T1", "Nobody, Sam", "D", "T");
  text += TextLine(1985, "4/15/1985", "ZZZ", "Holt, Sam", "D", "T");
  test::WriteTextFile(folder / kTransactionsTextFile, text);
  ASSERT_TRUE(RegisterTransactionsText(p, folder));
  EXPECT_EQ(Dates(1), "1/1-6/30");
  EXPECT_EQ(Dates(26), "7/1-12/31");
  EXPECT_EQ(Dates(2), "1/1-12/31 [5/1-5/19]");
  EXPECT_EQ(Dates(3), "1/1-12/31 [1/1-6/9]");   // a return with no period before it
  EXPECT_EQ(Dates(4), "1/1-12/31 [6/1-12/31]");  // the open period's slot is taken again
  EXPECT_EQ(Dates(5), "1/1-2/28");
  EXPECT_EQ(Dates(6), "4/15-12/31");  // the name begins with "FENWICK, S"
  EXPECT_EQ(Dates(7), "1/1-12/31");
  EXPECT_EQ(Dates(8), "1/1-12/31");
  EXPECT_EQ(Dates(101), "1/1-12/31");
  EXPECT_EQ(p.working->TransactionsRegistering, "N");
  EXPECT_TRUE(Shown("No Transactions for Town3"));
  EXPECT_TRUE(Shown("No Transactions for Town4"));
  EXPECT_FALSE(Shown("No Transactions for Town1"));
  EXPECT_TRUE(Shown(" 11 transactions Completed!"));
  EXPECT_EQ(ToolProgressOf(p).Latest("TransactionsCommand"), "Registering transactions..");
}

TEST_F(TransactionTools, TextListWithAnUnknownTradeOrCutShortStopsAndLeavesTheLeagueAsItWas) {
  const fs::path folder = t.root() / "lists";
  GiveDates(2, 5, 5, 6, 6);
  const test::Folder before = test::Snapshot(t.league());
  std::string text = TextLine(1985, "7/1/1985", "T1", "Abbott, Sam", "D", "T");
  text += TextLine(1985, "7/2/1985", "T2", "Holts, Sam", "X", "T");
  test::WriteTextFile(folder / kTransactionsTextFile, text);
  EXPECT_FALSE(RegisterTransactionsText(p, folder));
  EXPECT_TRUE(Shown("X is an unrecognized transaction!!!"));
  EXPECT_TRUE(test::Snapshot(t.league()) == before) << test::FolderDifference(test::Snapshot(t.league()), before, before);
  EXPECT_EQ(p.working->TransactionsRegistering, "N");
  test::WriteTextFile(folder / kTransactionsTextFile, TextLine(1985, "7/1/1985", "T1", "Abbott, Sam", "D", "T") +
                                                          "1985,7/1/1985,x,T1\n");
  EXPECT_FALSE(RegisterTransactionsText(p, folder));
  EXPECT_TRUE(Shown("ends inside record 2"));
  EXPECT_TRUE(test::Snapshot(t.league()) == before);
  EXPECT_EQ(Dates(2), "5/5-6/6");
}

// ---- The old seasons' master list.

TEST_F(TransactionTools, MasterListMovesPlayersBetweenCitiesAndTheDisabledList) {
  Rename(26, "Sam", "Abbott");
  Rename(12, "Samuel", "Abbott");  // the same key as Sam Abbott: the same moves
  AddFreeAgent();
  const fs::path folder = t.root() / "lists";
  std::string text = "Date,First,Last,From,To\n";
  text += "06/15/1985,Sam,Abbott,Town1,Town2\n";
  text += "05/01/1985,Sam,Barlow,Town1,DL\n";
  text += "05/20/1985,Sam,Barlow,DL,Town1\n";
  text += "07/04/1985,Sam,Castro,DL,Town1\n";
  text += "03/01/1985,Sam,Dunning,Town1,NONE\n";
  text += "06/01/1984,Sam,Ellery,Town1,NONE\n";  // another season
  text += "5/7/1985,Sam,Fenwick,Town3,Town1\n";
  text += "06/01/1985,Sam,Garza,Paris,Rome\n";     // neither city is his team
  text += "06/01/1985,Sam,Nobody,Town1,NONE\n";
  test::WriteTextFile(folder / kMasterTransactionFile, text);
  ASSERT_TRUE(ImportOldSeasonTransactions(p, folder));
  EXPECT_EQ(Dates(1), "1/1-6/14");
  EXPECT_EQ(Dates(12), "1/1-6/14");
  EXPECT_EQ(Dates(26), "6/15-12/31");
  EXPECT_EQ(Dates(2), "1/1-12/31 [5/1-5/19]");
  EXPECT_EQ(Dates(3), "1/1-12/31 [1/1-7/3]");
  EXPECT_EQ(Dates(4), "1/1-2/30");
  EXPECT_EQ(Dates(5), "1/1-12/31");
  EXPECT_EQ(Dates(6), "5/0-12/31");
  EXPECT_EQ(Dates(7), "1/1-12/31");
  EXPECT_EQ(Dates(101), "3/3-4/4");  // not on a roster: kept
  EXPECT_TRUE(Shown(" 8 Transactions Completed!"));

  const test::Folder after = test::Snapshot(t.league());
  test::WriteTextFile(folder / kMasterTransactionFile, text + "06/01/1985,Sam\n");
  EXPECT_FALSE(ImportOldSeasonTransactions(p, folder));
  EXPECT_TRUE(test::Snapshot(t.league()) == after);
}

// ---- The roster limit check.

class RosterLimits : public TransactionTools {
 protected:
  void SetUp() override {
    TransactionTools::SetUp();
    // A 26th player for teams 1 and 3, whose window opens on June 12.
    for (int team : {1, 3}) {
      const int n = 100 + team;
      PlayerRecord r = test::MakeFixturePlayer(n, team, "Newcomer", 0, false, 1985);
      r.InactivePeriodsMarker = 99;
      r.AvailableFromMonth = 6;
      r.AvailableFromDay = 12;
      r.AvailableToMonth = 12;
      r.AvailableToDay = 31;
      WritePlayerRecord(p, r);
      TeamRecord t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      t.RosterPlayerNumbers[26] = static_cast<std::int16_t>(n);
      WriteTeamRecord(p, team, t);
      p.directory->TeamTable[static_cast<std::size_t>(team)] = t;
    }
    // Jessup's window ends on August 15; the reliever Tolbert is off from August 1 to 5.
    GiveDates(10, 1, 1, 8, 15);
    PlayerRecord tolbert = Player(20);
    tolbert.InactivePeriodsMarker = 99;
    SetPeriodStart(tolbert, 0, {8, 1});
    SetPeriodStop(tolbert, 0, {8, 5});
    WritePlayerRecord(p, tolbert);
    // Team 1 has a single game on May 5 and a doubleheader on June 20, teams 2 and 4
    // one game each; team 3 has played all its games.
    CalendarState& c = *p.calendar;
    c.ScheduleTable.assign(1, BlankScheduleGame());
    auto game = [&](int visitor, int home, int month, int day, char status) {
      ScheduleGameRecord g = BlankScheduleGame();
      g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
      g.ScheduledMonth = static_cast<std::uint8_t>(month);
      g.ScheduledDay = static_cast<std::uint8_t>(day);
      g.ScheduledSeasonYear = 1985;
      g.ScheduledGameStatus = status;
      c.ScheduleTable.push_back(g);
    };
    game(1, 2, 5, 5, 'U');
    game(1, 4, 6, 20, 'U');
    game(4, 1, 6, 20, 'N');
    game(3, 2, 4, 10, 'P');
    c.ScheduledGameCount = static_cast<std::int32_t>(c.ScheduleTable.size()) - 1;
    SaveSchedule(p);
  }
  // The lines of team 1's block (heading to the hyphens).
  static std::vector<std::string> DatesListed(const RosterLimitCheck& check) {
    std::vector<std::string> days;
    for (const std::string& line : check.lines)
      if (line.size() > 6 && line[3] == ' ' && line.find("----") != std::string::npos) days.push_back(line.substr(0, 6));
    return days;
  }
};

TEST_F(RosterLimits, TheRuleOffListsEveryDayOfTheWindowButTheDoubleheaderAndTheBreak) {
  p.rules->LeagueRules.UseTransactionDates = 0;
  const RosterLimitCheck check = CheckRosterLimits(p);
  ASSERT_GE(check.lines.size(), 3u);
  EXPECT_EQ(check.lines.front(), "Town1          ");
  EXPECT_EQ(check.lines.back(), std::string(61, '-'));
  EXPECT_EQ(check.teamsWithProblems, 1);  // team 3 has no unplayed game left
  const std::vector<std::string> days = DatesListed(check);
  ASSERT_EQ(days.size(), 145u);  // April 4 to August 31, without July 9 to 12 and June 20
  EXPECT_EQ(days.front(), "Apr 4 ");
  EXPECT_EQ(days.back(), "Aug 31");
  for (const std::string& d : days) {
    EXPECT_NE(d, "Jun 20");
    EXPECT_NE(d, "Jul 10");
  }
  EXPECT_EQ(check.lines[1], "Apr 4  26 12     Jessup  Newcomer   ---- Tolbert  ");
  // Available from the first day with the rule off: named near his window's start.
  for (const std::string& line : check.lines) {
    const bool near = line.find("*Newcomer*") != std::string::npos;
    const std::string day = line.substr(0, 6);
    EXPECT_EQ(near, day == "Jun 10" || day == "Jun 11" || day == "Jun 12" || day == "Jun 13" || day == "Jun 14") << line;
  }
  EXPECT_EQ(check.lines.size(), 147u);
}

TEST_F(RosterLimits, TheRuleOnCountsOnlyThePlayersTheirDatesAllowAndTheLineupIsLeftOut) {
  p.rules->LeagueRules.UseTransactionDates = 1;
  // Barlow starts on June 13: he is left out of the lists that day.
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = 1;
  w.SlotTeamNumber[1] = 1;
  LoadTeam(p);
  *DailyLineupPlayerByte(p.directory->ManagerTable[1], p.directory->ManagerPlanTable[1], 6, 13, 1, 1) = 2;
  SaveTeam(p);
  GiveDates(2, 1, 1, 12, 29);
  const RosterLimitCheck check = CheckRosterLimits(p);
  const std::vector<std::string> days = DatesListed(check);
  // June 12 to August 15, without the doubleheader, the break and Tolbert's days off.
  ASSERT_EQ(days.size(), 55u);
  EXPECT_EQ(days.front(), "Jun 12");
  EXPECT_EQ(days.back(), "Aug 15");
  EXPECT_EQ(check.lines[1], "Jun 12 26 12   *Newcomer*   Barlow  Jessup  Newcomer   ---- Tolbert  ");
  EXPECT_EQ(check.lines[2], "Jun 13 26 12   *Newcomer*   Jessup  Newcomer   ---- Tolbert  ");
  for (const std::string& line : check.lines) {
    const std::string day = line.substr(0, 6);
    // Only a date of the same month counts as near: July 31 is not near August 1.
    if (day == "Aug 6 " || day == "Jul 31") {
      EXPECT_EQ(line.find("*Tolbert*") != std::string::npos, day == "Aug 6 ") << line;
    }
    if (day == "Aug 13") {
      EXPECT_NE(line.find("*Jessup*"), std::string::npos) << line;
    }
  }
  // The button writes the report into the tools' output folder.
  RunRosterLimitCheck(p);
  const fs::path report = InFolder(ToolOutputFolder(LoadToolFolders(p)), kTransactionCorrectionsFile);
  EXPECT_EQ(test::ReadTextFile(report).substr(0, 17), "Town1          \r\n");
  EXPECT_TRUE(Shown(" 1 Teams With Problems!"));
  EXPECT_EQ(ToolProgressOf(p).Latest("TransactionsCheckCommand"), "Town4          ");
}

// ---- The fishy dates report.

TEST(FishyDatesRules, EachRuleInItsOrder) {
  struct Case {
    int games, pitched, from, to, periodStart;
    bool listed;
    const char* remark;
  } cases[] = {
      {12, 0, 1, 12, 0, true, ""},    // few games, the whole season
      {16, 0, 1, 12, 0, false, ""},   // enough games
      {0, 30, 1, 12, 0, true, ""},    // 30 games pitched count as 10
      {8, 0, 5, 6, 0, true, ""},      // a short window and fewer than ten games
      {8, 0, 5, 6, 6, false, ""},     // an inactive period clears it
      {14, 0, 5, 8, 0, true, ""},     // three months and fewer than fifteen
      {19, 0, 4, 8, 0, true, ""},     // four months and fewer than twenty
      {19, 0, 3, 8, 0, false, ""},    // five months
      {3, 0, 8, 12, 0, false, ""},    // from August: never, unless backwards
      {150, 0, 7, 5, 0, true, "Start\\End dates wrong!"},
      {2, 0, 9, 3, 6, true, "Start\\End dates wrong!"},
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    r.BattingExtrasByKind[kRealKind - 1].GamesPlayed = static_cast<std::int16_t>(c.games);
    r.PitchingTotals[kRealKind - 1].GamesPitched = static_cast<std::uint8_t>(c.pitched);
    r.AvailableFromMonth = static_cast<std::uint8_t>(c.from);
    r.AvailableToMonth = static_cast<std::uint8_t>(c.to);
    r.InactiveStartMonth[0] = static_cast<std::uint8_t>(c.periodStart);
    const FishyDates f = JudgeDates(r);
    SCOPED_TRACE(std::to_string(c.games) + " games " + std::to_string(c.from) + "-" + std::to_string(c.to));
    EXPECT_EQ(f.listed, c.listed);
    EXPECT_EQ(f.remark, c.remark);
  }
}

TEST_F(TransactionTools, TheFishyDatesButtonWritesItsReportIntoTheLeagueFolder) {
  GiveDates(3, 7, 1, 5, 31);
  PlayerRecord few = Player(12);  // Lomax, a bench player
  few.BattingExtrasByKind[kRealKind - 1].GamesPlayed = 6;
  few.AvailableFromMonth = 1;
  few.AvailableFromDay = 1;
  few.AvailableToMonth = 12;
  few.AvailableToDay = 31;
  WritePlayerRecord(p, few);
  RunFishyDatesReport(p);
  const std::string text = test::ReadTextFile(t.league() / kFishyDatesFile);
  const std::string head =
      "Note: Look for players who played only a few games but are listed as available for the entire season.\r\n"
      "\r\n"
      "Town1           Sam Castro   Start\\End dates wrong!\r\n"
      "Town1           Sam Lomax   \r\n";
  ASSERT_EQ(text.substr(0, head.size()), head);
  // The rest are the fixture's starting pitchers, who pitched fewer than 45 games.
  std::vector<std::string> starters;
  for (std::int64_t n = 1; n <= 100; ++n) {
    const PlayerRecord r = Player(n);
    if (r.PitchingTotals[kRealKind - 1].GamesPitched == 0) continue;
    const double u = r.PitchingTotals[kRealKind - 1].GamesPitched / 3.0 + r.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
    if (u < 15) starters.push_back("Town" + std::to_string((n - 1) / 25 + 1) + "           Sam " + Trim(r.LastName) + "   \r\n");
  }
  ASSERT_FALSE(starters.empty());
  std::string rest;
  for (const std::string& line : starters) rest += line;
  EXPECT_EQ(text.substr(head.size()), rest);
  EXPECT_TRUE(Shown("Check Possible-Transaction-Issues.txt"));
}

// ---- Both reports over an imported public season.

TEST(TransactionChecksOfAnImportedSeason, TheReportsFollowTheDatesGivenToItsPlayers) {
  if (!test::PublicDataSetsPresent()) GTEST_SKIP() << "the public data sets are not in " << test::SharedData();
  test::TestProgram t;
  auto prompter = std::make_unique<test::YesPrompter>();
  t.SetPrompter(std::move(prompter));
  Program& p = t.p();
  const SeasonImportResult built = test::ImportPublicSeason(p, {"UnionAssociation", "Union Association", "UA", 4, 1884});
  ASSERT_TRUE(built.ok) << built.problem;
  LoadTeamDirectory(p);
  LoadLeagueRules(p);
  p.rules->LeagueRules.UseTransactionDates = 1;
  const std::vector<int> teams = TeamsInUse(p);
  ASSERT_GE(teams.size(), 2u);
  // Team A: a regular's window runs backwards; team B: all but twenty players leave by
  // the end of March, so it is never over the limit.
  const int a = teams[0], b = teams[1];
  std::int64_t regular = 0;
  int most = 0, kept = 0;
  for (std::int64_t n : p.directory->TeamTable[static_cast<std::size_t>(a)].RosterPlayerNumbers) {
    if (n <= 0) continue;
    const PlayerRecord r = ReadPlayerRecord(p, n);
    if (r.PlayerTeamNumber == a && r.BattingExtrasByKind[kRealKind - 1].GamesPlayed > most) {
      most = r.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
      regular = n;
    }
  }
  ASSERT_GT(regular, 0) << "team " << a;
  {
    PlayerRecord r = ReadPlayerRecord(p, regular);
    r.AvailableFromMonth = 7;
    r.AvailableFromDay = 1;
    r.AvailableToMonth = 5;
    r.AvailableToDay = 31;
    WritePlayerRecord(p, r);
  }
  for (std::int64_t n : p.directory->TeamTable[static_cast<std::size_t>(b)].RosterPlayerNumbers) {
    if (n <= 0) continue;
    PlayerRecord r = ReadPlayerRecord(p, n);
    if (r.PlayerTeamNumber != b || ++kept <= 20) continue;
    r.AvailableToMonth = 3;
    r.AvailableToDay = 31;
    WritePlayerRecord(p, r);
  }
  // Two of team A who played a handful of games: one over the whole season, one from
  // August on.
  std::vector<std::int64_t> few;
  for (std::int64_t n : p.directory->TeamTable[static_cast<std::size_t>(a)].RosterPlayerNumbers) {
    if (n <= 0 || few.size() == 2) continue;
    PlayerRecord r = ReadPlayerRecord(p, n);
    const int played = r.BattingExtrasByKind[kRealKind - 1].GamesPlayed + r.PitchingTotals[kRealKind - 1].GamesPitched;
    if (r.PlayerTeamNumber != a || played == 0 || played >= 5) continue;
    r.InactivePeriodsMarker = 99;
    SetNeutralAvailabilityDates(r);
    if (!few.empty()) r.AvailableFromMonth = 8;
    WritePlayerRecord(p, r);
    few.push_back(n);
  }
  ASSERT_EQ(few.size(), 2u);
  const PlayerRecord reg = ReadPlayerRecord(p, regular);
  std::vector<std::string> fishy;
  {
    Journal j(p.folders.ActiveLeagueFolder);
    fishy = FishyDatesLines(p, j);
    if (!j.Empty()) j.Commit();
  }
  ASSERT_GE(fishy.size(), 3u);
  std::string cityA = p.directory->TeamTable[static_cast<std::size_t>(a)].TeamCity;
  cityA.resize(15, ' ');
  const std::string expected =
      cityA + " " + Trim(reg.FirstName) + " " + Trim(reg.LastName) + "   Start\\End dates wrong!";
  EXPECT_NE(std::find(fishy.begin(), fishy.end(), expected), fishy.end());
  auto lineOf = [&](std::int64_t n) {
    const PlayerRecord r = ReadPlayerRecord(p, n);
    return cityA + " " + Trim(r.FirstName) + " " + Trim(r.LastName) + "   ";
  };
  EXPECT_NE(std::find(fishy.begin(), fishy.end(), lineOf(few[0])), fishy.end()) << lineOf(few[0]);
  EXPECT_EQ(std::find(fishy.begin(), fishy.end(), lineOf(few[1])), fishy.end()) << lineOf(few[1]);

  const RosterLimitCheck check = CheckRosterLimits(p);
  std::string cityB = p.directory->TeamTable[static_cast<std::size_t>(b)].TeamCity;
  cityB.resize(15, ' ');
  EXPECT_EQ(std::find(check.lines.begin(), check.lines.end(), cityB), check.lines.end());
  // Each team's block opens with its city and closes with the hyphens.
  int open = 0, blocks = 0;
  for (const std::string& line : check.lines) {
    if (line == std::string(61, '-')) {
      --open;
    } else if (line.find(" ---- ") == std::string::npos) {
      ++open;
      ++blocks;
      EXPECT_EQ(line.size(), 15u) << line;
    }
    EXPECT_GE(open, 0);
    EXPECT_LE(open, 1);
  }
  EXPECT_EQ(open, 0);
  EXPECT_EQ(blocks, check.teamsWithProblems);
}

}  // namespace
}  // namespace bb
