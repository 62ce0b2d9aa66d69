/*
 * Checks how the scan finds a player who holds records on two teams, and what the player lists
 * then show. Add appends a record with replay figures and puts its number on a team's roster,
 * which pairing requires. A scan result holds a text such as "T1-T2" and a pair flag by record
 * number, plus an overlay of summed entries numbered after the last real record. Tests that read
 * through ListedPlayer call ScanComboPlayers first; the others read just the result of
 * ComputeComboPlayers.
 */
#include "roster/transactions/combo_players.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The arrays by kind count from 0, while BlockLine and FieldingIndex take the kind counted from 1.
constexpr std::size_t kR = kReplayKind - 1;

// A league whose teams 1..4 (league 1) and 41..42 (league 2) have played 100 games.
class ComboScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = program.p();
    // Record 0 is a placeholder, so player numbers start at 1, and the extra table is kept at the
    // same length. Some tests call SetUp again to empty both. It leaves roster places alone, so
    // those tests clear them separately.
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    p.working->LeaguePlayerExtraTable.assign(1, PlayerExtraRecord{});
    for (int t : {1, 2, 3, 4, 41, 42}) {
      TeamRecord& r = Team(t);
      r.TeamInUse = 1;
      r.TeamAbbreviation = "T" + std::to_string(t);
      r.ReplayWins = 50;
      r.ReplayLosses = 50;
    }
  }
  TeamRecord& Team(int t) { return program.p().directory->TeamTable[static_cast<std::size_t>(t)]; }
  // A record of `last` on `team` with replay games and runs, on its team's roster
  // unless `rostered` is false (a former player, team + 100, is on his old team's).
  int Add(const std::string& last, int team, int games, int runs = 10, bool rostered = true) {
    // Returns the new record's number. First name and age are fixed, so two calls with one last
    // name look like the same man. At-bats are three per game, 180 for 60 games, which keeps the
    // expected sums easy to work out.
    Program& p = program.p();
    PlayerRecord r;
    r.LastName = last;
    r.FirstName = "Al";
    r.Age = 30;
    r.StatYear = 2005;
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    r.TradedCopyMarker = 99;
    r.BattingExtrasByKind[kR].GamesPlayed = static_cast<std::int16_t>(games);
    r.BattingExtrasByKind[kR].BatterRuns = static_cast<std::uint8_t>(runs);
    BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats = static_cast<std::int16_t>(3 * games);
    p.working->LeaguePlayerTable.push_back(r);
    p.working->LeaguePlayerExtraTable.emplace_back();
    const int n = static_cast<int>(p.working->LeaguePlayerTable.size()) - 1;
    p.working->LeaguePlayerCount = n;
    const int rosterTeam = team > 100 ? team - 100 : team;
    if (rostered && rosterTeam >= 1 && rosterTeam <= 240) {
      auto& places = Team(rosterTeam).RosterPlayerNumbers;
      // Place 0 is passed over and the first empty place from 1 is taken. If the roster is full
      // the record stays off it without notice, and the scan would then not pair it.
      for (std::size_t k = 1; k < places.size(); ++k) {
        if (places[k] == 0) {
          places[k] = static_cast<std::int16_t>(n);
          break;
        }
      }
    }
    return n;
  }
  // Unrelated players up to record `n`.
  void FillTo(int n) {
    // The name ends in the record's own number, so no two fillers share a name and none is paired.
    // FillTo(11) on an empty table makes records 1 to 11, and the next Add returns 12.
    while (static_cast<int>(program.p().working->LeaguePlayerTable.size()) - 1 < n)
      Add("Filler" + std::to_string(program.p().working->LeaguePlayerTable.size()), 3, 5);
  }
  PlayerRecord& R(int n) { return program.p().working->LeaguePlayerTable[static_cast<std::size_t>(n)]; }
  std::string Text(const ComboPlayerScan& s, int n) {
    // A number past the end gives "?", so a missing row can't pass for an empty text.
    return static_cast<std::size_t>(n) < s.ComboTeamsText.size() ? s.ComboTeamsText[static_cast<std::size_t>(n)] : "?";
  }
  int Flag(const ComboPlayerScan& s, int n) { return s.ComboPartFlags[static_cast<std::size_t>(n)]; }
  // The listed team of record n as the scan put it in force.
  int ListedTeam(int n) { return ListedPlayer(program.p(), n).PlayerTeamNumber; }

  test::TestProgram program;
};

TEST_F(ComboScanTest, ATradedPairInOneLeagueGetsACombinedEntryCarryingTheText) {
  FillTo(11);
  const int first = Add("Moved", 1, 60, 30);
  FillTo(39);
  const int second = Add("Moved", 2, 40, 20);
  Team(1).TeamAbbreviation = "BOS";
  Team(2).TeamAbbreviation = "NYY";
  ASSERT_EQ(first, 12);
  ASSERT_EQ(second, 40);
  const ComboPlayerScan s = ScanComboPlayers(program.p());
  ASSERT_EQ(s.CombinedEntries, 1);
  // One past the 40 real records. The entry exists for the lists alone: their count becomes 41
  // while LeaguePlayerCount stays 40.
  const int entry = 41;
  EXPECT_EQ(ListedPlayerCount(program.p()), entry);
  EXPECT_EQ(program.p().working->LeaguePlayerCount, 40);
  EXPECT_EQ(Text(s, entry), "BOS-NYY");
  EXPECT_EQ(Text(s, first), "");
  EXPECT_EQ(ListedTeam(entry), kComboLeague1Team);
  EXPECT_EQ(ListedTeam(first), 1);
  EXPECT_EQ(ListedTeam(second), 2);
  EXPECT_EQ(Flag(s, first), 1);
  EXPECT_EQ(Flag(s, second), 1);
  const PlayerRecord& c = ListedPlayer(program.p(), entry);
  // Games are 60 + 40, runs 30 + 20 and at-bats 180 + 120.
  EXPECT_EQ(c.BattingExtrasByKind[kR].GamesPlayed, 100);
  EXPECT_EQ(c.BattingExtrasByKind[kR].BatterRuns, 50);
  EXPECT_EQ(BlockLine(c.SplitBattingLines, 1, kReplayKind).AtBats, 300);
  EXPECT_EQ(c.LastName, "Moved");
  EXPECT_TRUE(IsCombinedEntry(program.p(), entry));
  EXPECT_FALSE(IsCombinedEntry(program.p(), second));
}

TEST_F(ComboScanTest, AShortTextStaysOnTheFirstRecordWithTheLeagueCode) {
  FillTo(11);
  const int first = Add("Moved", 1, 60);
  FillTo(39);
  Add("Moved", 2, 40);
  Team(1).TeamAbbreviation = "B";
  Team(2).TeamAbbreviation = "N";
  const ComboPlayerScan s = ScanComboPlayers(program.p());
  ASSERT_EQ(s.CombinedEntries, 1);
  // Three characters do not move to the entry, whereas the five of "T1-T2" do in the cases below.
  // The combo team stays with the text on the first record, and the entry is listed under that
  // record's own team, 1.
  EXPECT_EQ(Text(s, first), "B-N");
  EXPECT_EQ(Text(s, 41), "");
  EXPECT_EQ(ListedTeam(first), kComboLeague1Team);
  EXPECT_EQ(ListedTeam(41), 1);
}

TEST_F(ComboScanTest, EdgeCasesOfPairing) {
  // For games both sides of the limit are tried: 100 + 81 is refused, 100 + 80 accepted. For runs,
  // 130 + 121 = 251 is refused. A pair refused for its sums still has its flags set, and the text
  // stays on the first record because there is no entry to take it.
  struct Case {
    const char* what;
    int teamA, teamB;
    int gamesA, gamesB;
    int runsA, runsB;
    int entries;
    const char* textA;  // the first record's text after the scan
    int flags;          // pair flags of both records
  } cases[] = {
      {"two leagues are not paired", 1, 41, 60, 40, 10, 10, 0, "", 0},
      {"two league 2 teams", 41, 42, 60, 40, 10, 10, 1, "", 1},
      {"181 games: no entry, the text stays", 1, 2, 100, 81, 10, 10, 0, "T1-T2", 1},
      {"180 games: an entry", 1, 2, 100, 80, 10, 10, 1, "", 1},
      {"251 runs: no entry", 1, 2, 50, 50, 130, 121, 0, "T1-T2", 1},
      {"one team twice", 1, 1, 50, 50, 10, 10, 0, "", 1},
      {"a former player of the same team", 1, 101, 50, 50, 10, 10, 0, "", 1},
      {"a former player with more games than his team", 1, 102, 101, 20, 10, 10, 0, "", 1},
      {"a former player of another team", 1, 102, 60, 20, 10, 10, 1, "", 1},
      {"a free agent is passed over", 1, 99, 60, 20, 10, 10, 0, "", 0},
  };
  // SetUp empties the player tables but not the rosters. Numbers 1 and 2 left from the case before
  // would put the new records on the wrong teams, so the places are zeroed before Add.
  for (const Case& c : cases) {
    SetUp();
    for (int t : {1, 2, 3, 4, 41, 42}) Team(t).RosterPlayerNumbers.fill(0);
    const int a = Add("Pair", c.teamA, c.gamesA, c.runsA);
    const int b = Add("Pair", c.teamB, c.gamesB, c.runsB);
    const ComboPlayerScan s = ComputeComboPlayers(program.p());
    EXPECT_EQ(s.CombinedEntries, c.entries) << c.what;
    EXPECT_EQ(Text(s, a), c.textA) << c.what;
    EXPECT_EQ(Flag(s, a), c.flags) << c.what;
    EXPECT_EQ(Flag(s, b), c.flags) << c.what;
    // The remainder turns former team 102 into T2 and leaves 42 as it is.
    if (c.entries == 1) { EXPECT_EQ(Text(s, b + 1), "T" + std::to_string(c.teamA) + "-T" + std::to_string(c.teamB % 100)) << c.what; }
  }
}

TEST_F(ComboScanTest, OnlyRosteredRecordsWithReplayGamesArePaired) {
  // This record is on no roster, so the second one finds no partner although the names agree.
  Add("Pair", 1, 60, 10, false);
  Add("Pair", 2, 40);
  EXPECT_EQ(ComputeComboPlayers(program.p()).CombinedEntries, 0);
  SetUp();
  for (int t : {1, 2}) Team(t).RosterPlayerNumbers.fill(0);
  Add("Pair", 1, 60);
  const int b = Add("Pair", 2, 0);
  EXPECT_EQ(ComputeComboPlayers(program.p()).CombinedEntries, 0);
  // Games pitched count as replay games too, so a record without a game in the batting extras can
  // now be paired.
  R(b).PitchingTotals[kR].GamesPitched = 3;
  EXPECT_EQ(ComputeComboPlayers(program.p()).CombinedEntries, 1);
}

TEST_F(ComboScanTest, AFormerPlayerRecordThatRepeatsTheOthersFiguresIsNotCombined) {
  const int a = Add("Pair", 1, 50);
  const int b = Add("Pair", 102, 50);
  for (int n : {a, b}) {
    // Both records also have 150 replay at-bats, so their figures agree throughout. The one
    // strikeout added below is enough to tell them apart and have them summed.
    R(n).CombinedBattingLine.AtBats = 150;
    R(n).CombinedBattingLine.BaseHits = 40;
  }
  EXPECT_EQ(ComputeComboPlayers(program.p()).CombinedEntries, 0);
  R(b).CombinedBattingLine.Strikeouts = 1;
  EXPECT_EQ(ComputeComboPlayers(program.p()).CombinedEntries, 1);
}

TEST_F(ComboScanTest, ACarriedRecordNamesBothTeamsAndTakesTheOldTeamsLeague) {
  Team(3).TeamAbbreviation = "NEW";
  Team(41).TeamAbbreviation = "OLD";
  const int old = Add("Traded", 141, 40);
  const int carried = Add("Traded", 3, 70);
  // TradedCopy takes the record out of ordinary pairing: nothing is summed and both flags stay 0.
  // The text goes on this record, its own team first and the old team second.
  R(carried).TradedCopy = 1;
  const ComboPlayerScan s = ScanComboPlayers(program.p());
  EXPECT_EQ(s.CombinedEntries, 0);
  EXPECT_EQ(Text(s, carried), "NEW-OLD");
  // Team 41 is in league 2, and that decides the listed team even though the record's own team 3
  // is in league 1.
  EXPECT_EQ(ListedTeam(carried), kComboLeague2Team);
  EXPECT_EQ(Text(s, old), "");
  EXPECT_EQ(Flag(s, carried), 0);
  EXPECT_EQ(Flag(s, old), 0);
  // The table itself keeps the record's own team.
  EXPECT_EQ(R(carried).PlayerTeamNumber, 3);
}

TEST_F(ComboScanTest, TeamsOfOneAbbreviationMarkTheEntryAndTheTextMovesToTheFullestRecord) {
  Team(1).TeamAbbreviation = "SOX";
  Team(2).TeamAbbreviation = "SOX";
  const int a = Add("Same", 1, 60);
  const int b = Add("Same", 2, 40);
  const ComboPlayerScan s = ScanComboPlayers(program.p());
  ASSERT_EQ(s.CombinedEntries, 1);
  const int entry = b + 1;
  // The entry was made "---"; the first record's longer text and the entry's then
  // change places, the entry having more games.
  EXPECT_EQ(Text(s, a), "---");
  // The text has 7 characters against the 3 of "---", and the entry 100 games against 60.
  EXPECT_EQ(Text(s, entry), "SOX-SOX");
  // The codes went with the texts: the first record's 701 (from teams 2 and 1) to the
  // entry; the entry's 777 (a league code of the first record counts as league 2's,
  // team 2 as league 1's) to the first record.
  EXPECT_EQ(ListedTeam(entry), kComboLeague1Team);
  EXPECT_EQ(ListedTeam(a), kComboBothLeaguesTeam);
}

TEST_F(ComboScanTest, SumsSaturateAndTheGuardedCountsKeepTheFirstRecords) {
  // 90 + 90 is exactly 180 games, the most that still gives an entry.
  const int a = Add("Big", 1, 90);
  const int b = Add("Big", 2, 90);
  for (int n : {a, b}) {
    // Byte counts stop at 255 (200 + 200 here) and 16-bit counts at 32767 (20000 + 20000) instead
    // of wrapping round.
    R(n).PitchingTotals[kR].GamesPitched = 200;
    R(n).PitchingTotals[kR].OutsPitched = 20000;
    BlockLine(R(n).SplitBattingLines, 2, kReplayKind).HomeRuns = n == a ? 200 : 100;
    BlockLine(R(n).SplitPitchingLines, 1, kReplayKind).Strikeouts = 30000;
    BlockLine(R(n).SplitBattingLines, 1, kReplayKind).IntentionalWalks = n == a ? 4 : 3;
    FieldingLine& f = R(n).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 6))];
    f.GamesAtPosition = n == a ? 100 : 70;
    f.DoublePlaysTurned = n == a ? 200 : 100;
    f.Putouts = 20000;
    f.Assists = n == a ? 10 : 5;
  }
  // 100 + 65 reaches 165 exactly and is still summed. At position 6, 100 + 70 is not, and the
  // first record's 100 is kept rather than a total cut to 165.
  R(a).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 2))].GamesAtPosition = 100;
  R(b).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 2))].GamesAtPosition = 65;
  const ComboPlayerScan s = ComputeComboPlayers(program.p());
  ASSERT_EQ(s.CombinedEntries, 1);
  const PlayerRecord& c = s.Overlay.Entries[0];
  EXPECT_EQ(c.BattingExtrasByKind[kR].GamesPlayed, 180);
  EXPECT_EQ(c.PitchingTotals[kR].GamesPitched, 255);
  EXPECT_EQ(c.PitchingTotals[kR].OutsPitched, 32767);
  EXPECT_EQ(BlockLine(c.SplitBattingLines, 2, kReplayKind).HomeRuns, 255);
  EXPECT_EQ(BlockLine(c.SplitPitchingLines, 1, kReplayKind).Strikeouts, 32767);
  EXPECT_EQ(BlockLine(c.SplitBattingLines, 1, kReplayKind).IntentionalWalks, 4);  // not summed
  const FieldingLine& short_ = c.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 6))];
  EXPECT_EQ(short_.GamesAtPosition, 100);  // 170 would pass 165
  EXPECT_EQ(short_.DoublePlaysTurned, 200);  // 300 would pass 255
  EXPECT_EQ(short_.Putouts, 32767);
  EXPECT_EQ(short_.Assists, 15);
  EXPECT_EQ(c.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 2))].GamesAtPosition, 165);
  // The real set is the first record's.
  EXPECT_EQ(c.BattingExtrasByKind[0], R(a).BattingExtrasByKind[0]);
}

TEST_F(ComboScanTest, TheScanChangesNeitherTheTableNorThePlayerFile) {
  // Short abbreviations keep the text on the first record, so the scan must change how a real
  // record is listed and not merely add an entry.
  Team(1).TeamAbbreviation = "B";
  Team(2).TeamAbbreviation = "N";
  Add("Moved", 1, 60);
  Add("Moved", 2, 40);
  const int carried = Add("Traded", 3, 70);
  R(carried).TradedCopy = 1;
  R(carried).TradedCopyMarker = 0;
  Add("Traded", 141, 40);
  Add("Alone", 4, 40);
  Program& p = program.p();
  std::string before;
  for (std::size_t n = 1; n < p.working->LeaguePlayerTable.size(); ++n) {
    const Bytes b = EncodePlayerRecord(p.working->LeaguePlayerTable[n]);
    before.append(b.begin(), b.end());
  }
  const auto file = p.LeagueFile(kPlayerFileName);
  {
    // The inner block closes the stream, so the bytes are written out before the scan runs.
    std::ofstream out(file, std::ios::binary);
    out.write(before.data(), static_cast<std::streamsize>(before.size()));
  }
  const std::size_t rows = p.working->LeaguePlayerTable.size();
  const ComboPlayerScan s = ScanComboPlayers(p);
  ASSERT_EQ(s.CombinedEntries, 1);
  // If the overlay changed no record, the comparisons below would prove little.
  ASSERT_FALSE(s.Overlay.Changed.empty());
  std::string after;
  for (std::size_t n = 1; n < p.working->LeaguePlayerTable.size(); ++n) {
    const Bytes b = EncodePlayerRecord(p.working->LeaguePlayerTable[n]);
    after.append(b.begin(), b.end());
  }
  EXPECT_EQ(p.working->LeaguePlayerTable.size(), rows);
  EXPECT_EQ(p.working->LeaguePlayerExtraTable.size(), rows);
  EXPECT_TRUE(after == before);
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this a variable; without them the line would declare a function.
  const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(onDisk == before);
  // Cleared, the lists show the table's own records again.
  ClearComboPlayers(p);
  // Five real records, the entry gone. Record 1, which the scan had listed under a combo team,
  // shows team 1 again.
  EXPECT_EQ(ListedPlayerCount(p), static_cast<std::int64_t>(rows) - 1);
  EXPECT_EQ(ListedTeam(1), 1);
}

}  // namespace
}  // namespace bb
