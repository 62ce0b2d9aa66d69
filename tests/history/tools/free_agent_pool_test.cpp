/*
 * Checks how CreateFreeAgents gives a player with several team stints one extra record holding his
 * season totals. The fixture's tests write a small player file, run the build, and compare the
 * file on disk and, in several cases, the table in memory; the two may differ on purpose, so a
 * change must be judged against both. For a generated league the expected outcome comes from a
 * slow, plain scan written out here, which shares the production rating code but does its own
 * selecting and adding. The last tests call the rating functions directly on records built in
 * memory, with no file involved.
 */
#include "history/free_agent_creation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "history/tools/free_agent_ratings.h"
#include "platform/files/record_file.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/journal/journal.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Team number that marks a pool record. It lies outside the ranges OnTeam accepts, so a pool
// record is not taken for one of the stints it sums up.
constexpr int kPool = 99;

// Split is 1 or 2 here. The two real lines must add up to the combined line, or the clean-up drops
// the record.
StatLine& Real(std::array<StatLine, 6>& lines, int split) {
  return lines[static_cast<std::size_t>(StatLineIndex(split, kRealKind))];
}
// Positions count from 1, and FieldingIndex takes the kind first, the reverse of StatLineIndex.
// The record must be non-const, which is why tests cast away const to read through this helper.
FieldingLine& RealField(PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
}

// A player of one team stint: consistent lines unless told otherwise.
PlayerRecord Stint(const std::string& first, const std::string& last, int age, int team, int ab, int games,
                   char bats = 'R', char throws = 'R') {
  // Decoding an all-zero record gives each field not set below the value that zero bytes stand
  // for, so a test record matches what a file read would give.
  PlayerRecord r = DecodePlayerRecord(Bytes(kPlayerRecordLength, 0));
  r.FirstName = first;
  r.LastName = last;
  r.Age = static_cast<std::uint8_t>(age);
  r.Bats = bats;
  r.Throws = throws;
  r.StatYear = 1950;
  r.StatLeague = 1;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  // Both team fields get the same number, so a test that wants the old layout must change the
  // marker and this byte itself.
  r.LegacyTeamByte = static_cast<std::uint8_t>(team);
  r.LayoutMarker = 251;
  // The second split takes the remainder, so integer division loses nothing: 100 at-bats become 33
  // and 67, which add up to the combined 100 and pass the clean-up.
  Real(r.SplitBattingLines, 1).AtBats = static_cast<std::int16_t>(ab / 3);
  Real(r.SplitBattingLines, 2).AtBats = static_cast<std::int16_t>(ab - ab / 3);
  Real(r.SplitBattingLines, 2).BaseHits = static_cast<std::int16_t>(ab / 4);
  r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(ab);
  r.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(ab / 4);
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(games);
  // Rounds down within each stint: 30, 40 and 20 games give 7, 10 and 5 steals.
  r.BattingExtrasByKind[0].StolenBases = static_cast<std::uint8_t>(games / 4);
  // All games go to position 6, short stop, in a one-byte count, so a test must keep games at 255
  // or below.
  RealField(r, 6).GamesAtPosition = static_cast<std::uint8_t>(games);
  RealField(r, 6).Assists = static_cast<std::int16_t>(games * 3);
  r.FieldingRange[5] = 5;
  return r;
}

class Pool : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stint dates its records 1950 in league 1, so that row gets the same figures as the year 2000
    // row.
    EraRecord& row = p.era->EraTable(1, 2000);
    row.EraHits = 260;
    row.EraDoubles = 45;
    row.EraHomeRuns = 25;
    p.era->EraTable(1, 1950) = row;
  }
  std::filesystem::path File() { return p.LeagueFile(kPlayerFileName); }
  // Takes the records by value because it numbers them by their place in the file, starting at 1.
  // Any number a test put in PlayerRecordNumber is overwritten.
  void WriteLeague(std::vector<PlayerRecord> records) {
    Bytes all;
    for (std::size_t i = 0; i < records.size(); ++i) {
      records[i].PlayerRecordNumber = static_cast<std::int16_t>(i + 1);
      const Bytes b = EncodePlayerRecord(records[i]);
      all.insert(all.end(), b.begin(), b.end());
    }
    WriteWholeFile(File(), all);
  }
  // Reads from disk on each call, so expectations made through it test what was written and not
  // what the program holds in memory.
  PlayerRecord At(std::int64_t n) { return ReadPlayerRecordFrom(File(), n); }
  // Must stay above p: members are initialised in the order they are declared, and p refers into
  // this object.
  test::TestProgram t;
  Program& p = t.p();
};

// Joe Smith's stints are records 1, 3 and 4, with 90 + 120 + 60 = 270 at-bats and 30 + 40 + 20 =
// 90 games. Al Brown has a single stint and gets no pool record, so the file grows from 4 records
// to 5.
TEST_F(Pool, AThreeTeamPlayerGetsOnePoolRecordWithAllHisTotals) {
  WriteLeague({Stint("Joe", "Smith", 28, 1, 90, 30), Stint("Al", "Brown", 30, 1, 300, 100),
               Stint("Joe", "Smith", 28, 2, 120, 40), Stint("Joe", "Smith", 28, 3, 60, 20)});
  const FreeAgentPoolResult result = CreateFreeAgents(p);
  EXPECT_EQ(result.appended, 1);
  EXPECT_EQ(result.rebuilt, 1);
  EXPECT_EQ(PlayerRecordCount(File()), 5);
  EXPECT_EQ(p.working->LeaguePlayerCount, 5);
  const PlayerRecord pool = At(5);
  EXPECT_EQ(pool.PlayerTeamNumber, kPool);
  EXPECT_EQ(pool.PlayerRecordNumber, 5);
  EXPECT_EQ(pool.CombinedBattingLine.AtBats, 270);
  EXPECT_EQ(pool.BattingExtrasByKind[0].GamesPlayed, 90);
  EXPECT_EQ(pool.BattingExtrasByKind[0].StolenBases, 7 + 10 + 5);
  // Stint gives three assists a game, so 90 games make 270.
  EXPECT_EQ(RealField(const_cast<PlayerRecord&>(pool), 6).Assists, 270);
  EXPECT_EQ(pool.OriginalTeam, "   ");
  // The team records are as they were.
  EXPECT_EQ(At(1).PlayerTeamNumber, 1);
  EXPECT_EQ(At(1).CombinedBattingLine.AtBats, 90);
  EXPECT_EQ(At(2).PlayerTeamNumber, 1);
}

// Of the four names only Cy Hart gains a record: teams 4 and 205 both count, and nothing pooled
// follows him. His 100 and 50 at-bats make the 150 expected in record 10.
TEST_F(Pool, KeysRecordOrderAndTeamsDecideWhoGetsAPoolRecord) {
  WriteLeague({
      Stint("Ed", "Lane", 25, 1, 100, 30, 'L'),  // 1: bats differ from 2, no pool record
      Stint("Ed", "Lane", 25, 2, 100, 30, 'R'),  // 2
      Stint("Cy", "Hart", 31, 4, 100, 30),       // 3: on a team not in use: still a team number
      Stint("Cy", "Hart", 31, 205, 50, 10),      // 4: a further team
      Stint("Bo", "Dee", 22, 1, 80, 20),         // 5: already has a pool record above him
      Stint("Bo", "Dee", 22, 2, 80, 20),         // 6
      Stint("Bo", "Dee", 22, kPool, 160, 40),    // 7
      Stint("Lu", "Ray", 27, 150, 80, 20),       // 8: 150 is no team
      Stint("Lu", "Ray", 27, 1, 80, 20),         // 9
  });
  const FreeAgentPoolResult result = CreateFreeAgents(p);
  EXPECT_EQ(result.appended, 1);
  ASSERT_EQ(PlayerRecordCount(File()), 10);
  EXPECT_EQ(At(10).LastName.substr(0, 4), "Hart");
  EXPECT_EQ(At(10).CombinedBattingLine.AtBats, 150);
  // The existing pool record of Bo Dee is rebuilt from his two stints.
  EXPECT_EQ(At(7).CombinedBattingLine.AtBats, 160);
  EXPECT_EQ(At(7).BattingExtrasByKind[0].GamesPlayed, 40);
}

// The first record claims 99 at-bats against splits of 33 + 67, and the second has no games at
// all. Dropping means setting the team to 0; the record keeps its place, so the numbers of the
// others do not shift.
TEST_F(Pool, TheCleanUpDropsRecordsWhoseLinesCannotBeRight) {
  PlayerRecord off = Stint("Al", "Ames", 24, 1, 100, 30);
  off.CombinedBattingLine.AtBats = 99;
  PlayerRecord idle = Stint("Bo", "Bell", 24, 2, 0, 0);
  PlayerRecord old = Stint("Cy", "Cole", 24, 0, 100, 30);
  old.LayoutMarker = 0;
  old.LegacyTeamByte = 3;
  WriteLeague({off, idle, old});
  const FreeAgentPoolResult result = CreateFreeAgents(p);
  EXPECT_EQ(result.dropped, 2);
  EXPECT_EQ(At(1).PlayerTeamNumber, 0);
  EXPECT_EQ(At(2).PlayerTeamNumber, 0);
  EXPECT_EQ(At(3).PlayerTeamNumber, 3);  // the old layout's team byte
  EXPECT_EQ(At(3).LayoutMarker, 251);
}

// Duplicates are matched by name alone, so ages 30 and 31 do not keep Bo Bell's two records apart.
// With 50 games each, the tie goes to record 4.
TEST_F(Pool, APoolRecordWithOneMatchIsNotWrittenAndDuplicatesKeepTheMostGames) {
  WriteLeague({Stint("Al", "Ames", 24, 1, 100, 30), Stint("Al", "Ames", 24, kPool, 10, 5),
               Stint("Bo", "Bell", 30, kPool, 100, 50), Stint("Bo", "Bell", 31, kPool, 100, 50)});
  const Bytes before = ReadWholeFile(File());
  const FreeAgentPoolResult result = CreateFreeAgents(p);
  // Bo Bell's two pool records of different ages tie: the later one stays.
  EXPECT_EQ(result.duplicatesRemoved, 1);
  EXPECT_EQ(At(3).PlayerTeamNumber, 0);
  EXPECT_EQ(At(3).BattingExtrasByKind[0].GamesPlayed, 0);
  EXPECT_EQ(At(4).PlayerTeamNumber, kPool);
  // Al Ames's pool record has one team record: rebuilt in memory only.
  EXPECT_EQ(EncodePlayerRecord(At(2)),
            EncodePlayerRecord(DecodePlayerRecord(Bytes(before.begin() + 1200, before.begin() + 2400))));
  // The table counts from 1 like the file. The single stint's 100 at-bats have replaced the 10 the
  // pool record came with.
  EXPECT_EQ(p.working->LeaguePlayerTable[2].CombinedBattingLine.AtBats, 100);
}

// Record 3 is the last of that name and season, but its team 0 rules it out as a source, so record
// 1 takes 29 from record 2 and not 30.
TEST_F(Pool, MissingAgesComeFromTheLastRecordOfTheSeasonAndName) {
  PlayerRecord a = Stint("Al", "Ames", 0, 1, 100, 30);
  PlayerRecord b = Stint("Al", "Ames", 29, 2, 100, 30);
  PlayerRecord c = Stint("Al", "Ames", 30, 0, 100, 30);  // no team: not a source
  c.LayoutMarker = 251;
  WriteLeague({a, b, c});
  CreateFreeAgents(p);
  // With the age filled in, records 1 and 2 are one person: record 1's copy joins the
  // pool with the age, which reaches the file only through that copy.
  ASSERT_EQ(PlayerRecordCount(File()), 4);
  EXPECT_EQ(At(4).Age, 29);
  EXPECT_EQ(At(4).PlayerTeamNumber, kPool);
  EXPECT_EQ(At(1).Age, 0);
  EXPECT_EQ(p.working->LeaguePlayerTable[1].Age, 29);
}

// The first run adds two records to four. In the second, each of them lies after its stints and
// stops another append, and the rebuild clears the old totals before adding, so the sums come out
// the same instead of doubling.
TEST_F(Pool, ASecondRunAppendsNothingAndChangesNoByte) {
  WriteLeague({Stint("Joe", "Smith", 28, 1, 90, 30), Stint("Joe", "Smith", 28, 2, 120, 40),
               Stint("Al", "Brown", 30, 1, 300, 100), Stint("Al", "Brown", 30, 3, 30, 10)});
  CreateFreeAgents(p);
  const Bytes first = ReadWholeFile(File());
  EXPECT_EQ(PlayerRecordCount(File()), 6);
  const FreeAgentPoolResult again = CreateFreeAgents(p);
  EXPECT_EQ(again.appended, 0);
  EXPECT_EQ(ReadWholeFile(File()), first);
}

TEST_F(Pool, AppendedRecordsKeepTheirSecondRecordsPaired) {
  WriteLeague({Stint("Joe", "Smith", 28, 1, 90, 30), Stint("Joe", "Smith", 28, 2, 120, 40)});
  Bytes extras(2 * kPlayerExtraRecordLength, 0);
  // The two markers differ so that the last check can tell whose second record was copied: the new
  // one must equal record 1's, the stint the pool record was copied from.
  extras[1] = 7;                              // record 1's nickname marker
  extras[kPlayerExtraRecordLength + 1] = 8;   // record 2's
  WriteWholeFile(p.LeagueFile(kPlayerExtraFileName), extras);
  CreateFreeAgents(p);
  const Bytes after = ReadWholeFile(p.LeagueFile(kPlayerExtraFileName));
  ASSERT_EQ(after.size(), 3 * kPlayerExtraRecordLength);
  EXPECT_TRUE(std::equal(after.begin() + 2 * kPlayerExtraRecordLength, after.end(), after.begin()));
}

// Steals add up to 300 and stop at 255, the most one byte holds. Batter runs add up to 250 and
// stop at 200, below what their field could hold, and that cut must not show up in the report.
TEST_F(Pool, CountsSaturateAndAreReported) {
  PlayerRecord a = Stint("Max", "Steal", 26, 1, 400, 150);
  PlayerRecord b = Stint("Max", "Steal", 26, 2, 400, 150);
  a.BattingExtrasByKind[0].StolenBases = 200;
  b.BattingExtrasByKind[0].StolenBases = 100;
  a.BattingExtrasByKind[0].BatterRuns = 150;
  b.BattingExtrasByKind[0].BatterRuns = 100;
  WriteLeague({a, b});
  const FreeAgentPoolResult result = CreateFreeAgents(p);
  const PlayerRecord pool = At(3);
  EXPECT_EQ(pool.BattingExtrasByKind[0].StolenBases, 255);
  EXPECT_EQ(pool.BattingExtrasByKind[0].BatterRuns, 200);  // the runs' own cap, not reported
  ASSERT_EQ(result.saturated.size(), 1u);
  EXPECT_EQ(result.saturated[0], "Max Steal: stolen bases");
  // Games at short stop stop at 170: the second stint's 150 are not added there.
  EXPECT_EQ(RealField(const_cast<PlayerRecord&>(pool), 6).GamesAtPosition, 150);
}

// ---- The build against a plain record-by-record scan, on a generated league.

struct Reference {
  // T stands for the table in memory and F for the bytes in the file. Entry 0 is a dummy, so an
  // index equals the record number, and both must grow together. They drift apart where a pass
  // changes a record without encoding it again.
  std::vector<PlayerRecord> T{PlayerRecord{}};
  std::vector<Bytes> F{Bytes{}};
  const EraRecordTable& era;

  // Decides who may start or support a new pool record. Numbers such as 0, 99 and 150 fail; the
  // rebuild below uses a wider test.
  static bool OnTeam(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }
  // Batting and throwing hands count here, so two players who share name and age but bat
  // differently are not joined into a new record.
  static bool SameKey(const PlayerRecord& a, const PlayerRecord& b) {
    return a.FirstName == b.FirstName && a.LastName == b.LastName && a.Age == b.Age && a.Bats == b.Bats &&
           a.Throws == b.Throws;
  }
  // Adds in long long and cuts before storing, so a small field cannot wrap: 200 + 100 in one byte
  // gives 255. Without an explicit cap the limit follows the field's size, 255 for one byte and
  // 32767 otherwise.
  template <class F_>
  static void AddCapped(F_& into, long long add, long long cap = -1) {
    const long long limit = cap >= 0 ? cap : sizeof(F_) == 1 ? 255 : 32767;
    into = static_cast<F_>(std::min(limit, static_cast<long long>(into) + add));
  }
  static void AddLine(StatLine& a, const StatLine& b) {
    AddCapped(a.AtBats, b.AtBats); AddCapped(a.HomeRuns, b.HomeRuns); AddCapped(a.Triples, b.Triples);
    AddCapped(a.Doubles, b.Doubles); AddCapped(a.BaseHits, b.BaseHits); AddCapped(a.BasesOnBalls, b.BasesOnBalls);
    AddCapped(a.Strikeouts, b.Strikeouts); AddCapped(a.RunsBattedIn, b.RunsBattedIn);
    AddCapped(a.IntentionalWalks, b.IntentionalWalks); AddCapped(a.HitByPitch, b.HitByPitch);
    AddCapped(a.SacrificeHits, b.SacrificeHits); AddCapped(a.SacrificeFlies, b.SacrificeFlies);
  }

  // The order of the passes matters. The clean-up settles teams first, duplicates go before anyone
  // looks for an existing pool record, and ages are filled before keys are compared because age is
  // part of the key. The rebuild comes last so that it also covers the records just appended.
  void Run() {
    std::size_t N = T.size() - 1;
    for (std::size_t n = 1; n <= N; ++n) {
      PlayerRecord& r = T[n];
      // Old layouts are converted before the consistency check, so a record failing both ends with
      // team 0 and not with its old team.
      if (r.LayoutMarker != 251) {
        r.LayoutMarker = 251;
        r.PlayerTeamNumber = r.LegacyTeamByte;
        F[n] = EncodePlayerRecord(r);
      }
      // Batting and pitching must each add up, and the player must have appeared at least once, as
      // a batter or as a pitcher. A pitcher with no batting games passes if he has games pitched.
      if (r.CombinedBattingLine.AtBats != Real(r.SplitBattingLines, 1).AtBats + Real(r.SplitBattingLines, 2).AtBats ||
          r.CombinedPitchingLine.AtBats != Real(r.SplitPitchingLines, 1).AtBats + Real(r.SplitPitchingLines, 2).AtBats ||
          (r.BattingExtrasByKind[0].GamesPlayed == 0 && r.PitchingTotals[0].GamesPitched == 0)) {
        r.LayoutMarker = 251;
        r.LegacyTeamByte = 0;
        r.PlayerTeamNumber = 0;
        F[n] = EncodePlayerRecord(r);
      }
    }
    // Starts the later passes from the file's bytes, so memory holds exactly what an encoded
    // record can carry.
    for (std::size_t n = 1; n <= N; ++n) T[n] = DecodePlayerRecord(F[n]);
    auto games = [](const PlayerRecord& r) { return r.PitchingTotals[0].GamesPitched + r.BattingExtrasByKind[0].GamesPlayed; };
    for (std::size_t n = 1; n <= N; ++n) {
      if (T[n].PlayerTeamNumber != kPool) continue;
      // The >= lets a later record win a tie. Once a name is settled its losers have team 0, so
      // when the outer loop reaches the winner it finds no rival.
      std::size_t best = 0;
      for (std::size_t i = 1; i <= N; ++i)
        if (T[i].PlayerTeamNumber == kPool && T[i].FirstName == T[n].FirstName && T[i].LastName == T[n].LastName &&
            (best == 0 || games(T[i]) >= games(T[best])))
          best = i;
      for (std::size_t i = 1; i <= N; ++i) {
        PlayerRecord& r = T[i];
        if (i == best || r.PlayerTeamNumber != kPool || r.FirstName != T[n].FirstName || r.LastName != T[n].LastName) continue;
        // The name is left in place, so the comparison with T[n] still works after T[n] itself has
        // been cleared. With zero games the record also drops out of the rebuild.
        r.PlayerTeamNumber = 0;
        r.CombinedBattingLine.AtBats = r.CombinedPitchingLine.AtBats = 0;
        r.BattingExtrasByKind[0].GamesPlayed = 0;
        r.PitchingTotals[0].GamesPitched = 0;
        r.PitchingTotals[0].OutsPitched = 0;
        F[i] = EncodePlayerRecord(r);
      }
    }
    // There is no break, so the last match decides, even when its own age is 0. Pool records count
    // as sources too. The age goes into T alone; F keeps the old bytes unless a later pass encodes
    // the record.
    for (std::size_t n = 1; n <= N; ++n) {
      if (T[n].Age != 0) continue;
      for (std::size_t i = 1; i <= N; ++i)
        if (i != n && T[i].PlayerTeamNumber > 0 && T[i].StatYear == T[n].StatYear &&
            T[i].FirstName == T[n].FirstName && T[i].LastName == T[n].LastName)
          T[n].Age = T[i].Age;
    }
    // Fixes the end of the scan for stints while N grows, so appended records are not themselves
    // treated as candidates.
    const std::size_t C = N;
    for (std::size_t n = 1; n <= C; ++n) {
      if (!OnTeam(T[n].PlayerTeamNumber)) continue;
      bool pooled = false;
      // Runs up to the growing N so that it sees records appended moments ago. With three stints
      // the first one appends, and the second finds that record and stops. A pool record lying
      // before the stint does not count.
      for (std::size_t i = n + 1; i <= N; ++i)
        if (T[i].PlayerTeamNumber == kPool && SameKey(T[i], T[n])) pooled = true;
      if (pooled) continue;
      // One later stint is enough. A player's last stint finds none, which is also why a single
      // stint yields nothing.
      int later = 0;
      for (std::size_t i = n + 1; i <= C; ++i)
        if (OnTeam(T[i].PlayerTeamNumber) && SameKey(T[i], T[n])) ++later;
      if (later == 0) continue;
      // Copied by value because push_back may move the vector's storage. The first stint thus
      // supplies the ratings, hands and filled-in age that the pool record starts with.
      PlayerRecord copy = T[n];
      ++N;
      copy.PlayerTeamNumber = kPool;
      copy.PlayerRecordNumber = static_cast<std::int16_t>(N);
      copy.LayoutMarker = 251;
      T.push_back(copy);
      F.push_back(EncodePlayerRecord(copy));
    }
    for (std::size_t n = 1; n <= N; ++n) {
      PlayerRecord& r = T[n];
      if (r.PlayerTeamNumber != kPool || (r.PitchingTotals[0].GamesPitched == 0 && r.BattingExtrasByKind[0].GamesPlayed <= 0))
        continue;
      for (int pos = 1; pos <= 9; ++pos) {
        // Great plays are not among the counts added up below, so clearing them would lose the
        // value for good.
        const std::uint8_t great = RealField(r, pos).GreatPlays;
        RealField(r, pos) = FieldingLine{};
        RealField(r, pos).GreatPlays = great;
        r.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)] = 0;
      }
      // Clears the splits but not the combined lines. Those are rewritten inside the match loop,
      // so a pool record without a match keeps its old combined lines in T.
      for (int s = 1; s <= 2; ++s) Real(r.SplitBattingLines, s) = Real(r.SplitPitchingLines, s) = StatLine{};
      BattingExtraLine& e = r.BattingExtrasByKind[0];
      e.GamesPlayed = 0;
      e.BatterRuns = e.StolenBases = e.CaughtStealing = e.GrandSlams = e.GroundedIntoDoublePlays = 0;
      r.PitchingTotals[0] = PitchingTotalsLine{};
      PoolRatingSums sums;
      int matches = 0;
      // Wider than SameKey and OnTeam: name and age suffice, hands are ignored, and any positive
      // team other than the pool's counts, 150 included.
      for (std::size_t i = 1; i <= N; ++i) {
        PlayerRecord& o = T[i];
        if (i == n || o.PlayerTeamNumber <= 0 || o.PlayerTeamNumber == kPool || o.FirstName != r.FirstName ||
            o.LastName != r.LastName || o.Age != r.Age)
          continue;
        ++matches;
        const BattingExtraLine& a = o.BattingExtrasByKind[0];
        AddCapped(e.GamesPlayed, a.GamesPlayed); AddCapped(e.BatterRuns, a.BatterRuns, 200);
        AddCapped(e.StolenBases, a.StolenBases); AddCapped(e.CaughtStealing, a.CaughtStealing);
        AddCapped(e.GrandSlams, a.GrandSlams); AddCapped(e.GroundedIntoDoublePlays, a.GroundedIntoDoublePlays);
        PitchingTotalsLine& t = r.PitchingTotals[0];
        const PitchingTotalsLine& b = o.PitchingTotals[0];
        AddCapped(t.GamesPitched, b.GamesPitched); AddCapped(t.GamesStarted, b.GamesStarted);
        AddCapped(t.GamesFinished, b.GamesFinished); AddCapped(t.CompleteGames, b.CompleteGames);
        AddCapped(t.Saves, b.Saves); AddCapped(t.SaveOpportunities, b.SaveOpportunities); AddCapped(t.Holds, b.Holds);
        AddCapped(t.PitchingExtraCount, b.PitchingExtraCount); AddCapped(t.Wins, b.Wins); AddCapped(t.Losses, b.Losses);
        AddCapped(t.EarnedRuns, b.EarnedRuns); AddCapped(t.PitcherRunsAllowed, b.PitcherRunsAllowed);
        AddCapped(t.Shutouts, b.Shutouts); AddCapped(t.WildPitches, b.WildPitches); AddCapped(t.Balks, b.Balks);
        AddCapped(t.BattersFaced, b.BattersFaced); AddCapped(t.OutsPitched, b.OutsPitched);
        AddCapped(t.PitcherGidpInduced, b.PitcherGidpInduced); AddCapped(t.Pickoffs, b.Pickoffs);
        for (int s = 1; s <= 2; ++s) {
          AddLine(Real(r.SplitPitchingLines, s), Real(o.SplitPitchingLines, s));
          AddLine(Real(r.SplitBattingLines, s), Real(o.SplitBattingLines, s));
        }
        // Recomputed from the capped splits after each match, so the last pass leaves the final
        // value and each combined count is capped a second time.
        r.CombinedBattingLine = Real(r.SplitBattingLines, 1);
        AddLine(r.CombinedBattingLine, Real(r.SplitBattingLines, 2));
        r.CombinedPitchingLine = Real(r.SplitPitchingLines, 1);
        AddLine(r.CombinedPitchingLine, Real(r.SplitPitchingLines, 2));
        for (int pos = 1; pos <= 9; ++pos) {
          FieldingLine& f = RealField(r, pos);
          const FieldingLine& g = RealField(o, pos);
          // Leaves out the stint's whole line for this position instead of cutting it: 100 + 69
          // games are added, 100 + 70 are not. Assists, errors and innings stay in step with the
          // games, and a later, shorter stint may still fit.
          if (f.GamesAtPosition + g.GamesAtPosition >= 170) continue;
          AddCapped(f.GamesAtPosition, g.GamesAtPosition); AddCapped(f.GamesStartedAtPosition, g.GamesStartedAtPosition);
          AddCapped(f.Putouts, g.Putouts); AddCapped(f.Assists, g.Assists); AddCapped(f.FieldingErrors, g.FieldingErrors);
          AddCapped(f.DoublePlaysTurned, g.DoublePlaysTurned); AddCapped(f.TriplePlaysTurned, g.TriplePlaysTurned);
          AddCapped(r.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)],
                    o.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)]);
        }
        sums.Add(o);
      }
      // Must wait until the loop ends, since the weighted ratings need the sums over all matches.
      ApplyPoolRatings(r, sums, era);
      r.OriginalTeam = "   ";
      // With fewer than two matches the rebuilt record stays in T and F keeps its former bytes.
      if (matches >= 2) F[n] = EncodePlayerRecord(r);
    }
  }
};

TEST_F(Pool, AGeneratedLeagueEndsAsTheRecordByRecordScansLeaveIt) {
  // A fixed seed makes the generator give the same numbers on each run, so a failure can be
  // repeated. Taking the remainder avoids the standard distributions, whose results differ between
  // libraries.
  std::mt19937 rng(183);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const char* firsts[] = {"Joe", "Al", "Ed", "Cy"};
  const char* lasts[] = {"Smith", "Brown", "Lane"};
  // 99 appears twice so that names collide in the pool often enough to exercise the removal of
  // duplicates; 0 and 150 supply records that are on no team.
  const int teams[] = {1, 2, 3, 4, 99, 99, 201, 0, 150};
  std::vector<PlayerRecord> records;
  for (int n = 0; n < 240; ++n) {
    const int games = pick(3) == 0 ? 0 : 1 + pick(160);
    PlayerRecord r = Stint(firsts[pick(4)], lasts[pick(3)], pick(5) == 0 ? 0 : 24 + pick(3), teams[pick(9)],
                           games * 3, games, pick(6) == 0 ? 'L' : 'R', pick(7) == 0 ? 'L' : 'R');
    // Breaks the sum of the splits for about one record in ten, which sends it through the
    // clean-up.
    if (pick(10) == 0) r.CombinedBattingLine.AtBats += 1;
    if (pick(12) == 0) r.LayoutMarker = 0;
    r.StatYear = static_cast<std::int16_t>(1950 + pick(2));
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(pick(4) == 0 ? pick(60) : 0);
    r.PitchingTotals[0].GamesStarted = static_cast<std::uint8_t>(r.PitchingTotals[0].GamesPitched / 2);
    r.PitchingTotals[0].Saves = static_cast<std::uint8_t>(pick(30));
    r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(r.PitchingTotals[0].GamesPitched * 15);
    r.PitchingTotals[0].EarnedRuns = static_cast<std::int16_t>(r.PitchingTotals[0].GamesPitched * 2);
    Real(r.SplitPitchingLines, 1).AtBats = static_cast<std::int16_t>(r.PitchingTotals[0].GamesPitched * 10);
    Real(r.SplitPitchingLines, 1).BaseHits = static_cast<std::int16_t>(r.PitchingTotals[0].GamesPitched * 3);
    Real(r.SplitPitchingLines, 1).HomeRuns = static_cast<std::uint8_t>(pick(8));
    // The second pitching split is still zero, so copying the first keeps the pitching lines
    // consistent. Only the batting line is broken on purpose.
    r.CombinedPitchingLine = Real(r.SplitPitchingLines, 1);
    r.CatcherArm = static_cast<std::uint8_t>(pick(10));
    // Games at position 2 are the weight for the catcher's arm, so random values here make the
    // average depend on more than one stint.
    RealField(r, 2).GamesAtPosition = static_cast<std::uint8_t>(pick(90));
    r.BattingExtrasByKind[0].BatterRuns = static_cast<std::uint8_t>(pick(140));
    r.ClutchEdited = static_cast<std::uint8_t>(pick(8) == 0);
    records.push_back(r);
  }
  WriteLeague(records);
  // Has to be filled before CreateFreeAgents runs, because that call changes the file it reads
  // from. The era table is held by reference, so both sides rate against the same rows.
  Reference ref{{PlayerRecord{}}, {Bytes{}}, p.era->EraTable};
  for (std::int64_t n = 1; n <= PlayerRecordCount(File()); ++n) {
    ref.F.push_back(ReadRecords(File(), n, 1, kPlayerRecordLength));
    ref.T.push_back(DecodePlayerRecord(ref.F.back()));
  }
  ref.Run();
  const FreeAgentPoolResult result = CreateFreeAgents(p);
  // These lower bounds prove that the league reached the interesting paths; two results that both
  // did nothing would otherwise compare as equal.
  EXPECT_GT(result.appended, 3);
  EXPECT_GT(result.rebuilt, 3);
  EXPECT_GT(result.duplicatesRemoved, 0);
  Bytes expected;
  for (std::size_t n = 1; n < ref.F.size(); ++n) expected.insert(expected.end(), ref.F[n].begin(), ref.F[n].end());
  const Bytes built = ReadWholeFile(File());
  // Must be an ASSERT: the loop below steps through both buffers by the expected length and would
  // read past a shorter file.
  ASSERT_EQ(built.size(), expected.size());
  for (std::size_t n = 0; n < expected.size() / kPlayerRecordLength; ++n) {
    const auto at = static_cast<std::ptrdiff_t>(n * kPlayerRecordLength);
    EXPECT_TRUE(std::equal(built.begin() + at, built.begin() + at + 1200, expected.begin() + at)) << "record " << n + 1;
  }
  ASSERT_EQ(p.working->LeaguePlayerCount, static_cast<std::int64_t>(ref.T.size()) - 1);
  // Compared apart from the file because filled-in ages and rebuilds with one match show up in the
  // table alone.
  for (std::size_t n = 1; n < ref.T.size(); ++n)
    EXPECT_EQ(EncodePlayerRecord(p.working->LeaguePlayerTable[n]), EncodePlayerRecord(ref.T[n])) << "table " << n;
}

TEST_F(Pool, ABuildKilledAtAnyStepLeavesTheLeagueWhollyBeforeOrAfter) {
  // The league makes the build do several kinds of work at once: two appended records, their
  // second records in the other file, and a drop for Cy Cole, who has no games.
  WriteLeague({Stint("Joe", "Smith", 28, 1, 90, 30), Stint("Joe", "Smith", 28, 2, 120, 40),
               Stint("Al", "Brown", 30, 1, 300, 100), Stint("Al", "Brown", 30, 3, 30, 10),
               Stint("Cy", "Cole", 24, 2, 0, 0)});
  WriteWholeFile(p.LeagueFile(kPlayerExtraFileName), Bytes(5 * kPlayerExtraRecordLength, 3));
  int steps = 0;
  test::CheckEveryStopIn({p.folders.ActiveLeagueFolder}, [&] { CreateFreeAgents(p); },
                         [&] { ReplayJournal(p.folders.ActiveLeagueFolder); }, &steps);
  // Demands at least four steps, so the test cannot pass by finding nothing to interrupt.
  EXPECT_GE(steps, 4);
}

// ---- The pool ratings at their boundaries.

TEST(PoolRatings, WeightedAveragesRolesAndTheTypeRule) {
  // Of the rows used here only league 1's year 2000 is filled. The 1950 row stays empty for the
  // final check of this test.
  EraRecordTable era;
  era(1, 2000).EraHits = 260;
  era(1, 2000).EraDoubles = 45;
  era(1, 2000).EraHomeRuns = 25;
  PlayerRecord a, b;
  RealField(a, 2).GamesAtPosition = 100;
  a.CatcherArm = 8;
  RealField(b, 2).GamesAtPosition = 50;
  b.CatcherArm = 5;
  PoolRatingSums sums;
  sums.Add(a);
  sums.Add(b);
  PlayerRecord pool;
  // Start values that differ from the expected averages, so a rating that was kept can be told
  // from one that was computed.
  pool.CatcherArm = 1;
  pool.OutfieldArm = 6;
  pool.PitcherType = 104;
  pool.ClutchPitchingRating = 3;
  pool.HoldRunnersRating = 4;
  ApplyPoolRatings(pool, sums, era);
  // The weights are games caught: 8 x 100 + 5 x 50 = 1050, divided by 150 games gives 7. The 1 set
  // above must be gone.
  EXPECT_EQ(pool.CatcherArm, 7);  // R((800 + 250) / 150)
  EXPECT_EQ(pool.OutfieldArm, 6);  // no outfield games: kept
  // Never pitched: pitching ratings kept, roles 0.
  EXPECT_EQ(pool.PitcherType, 104);
  EXPECT_EQ(pool.ClutchPitchingRating, 3);
  EXPECT_EQ(pool.HoldRunnersRating, 4);
  EXPECT_EQ(pool.StarterRating + pool.ReliefRating + pool.CloserRating, 0);

  // Games, starts and saves, then the three expected ratings. With 40 games, 3 starts and 2 saves,
  // starts are 7.5 % of his games and saves 2 / 37 = 5.4 % of the relief games, just enough for a
  // 1 in each role. The last row has no games, so no share can be formed.
  struct Roles {
    int g, gs, sv, starter, relief, closer;
  } roles[] = {
      {30, 30, 0, 2, 0, 0},   // every game a start
      {60, 0, 45, 0, 2, 2},   // a closer
      {40, 10, 0, 1, 2, 0},   // starts a quarter of his games: not above 0.25
      {40, 3, 2, 1, 2, 1},    // saves in just over 5 % of his relief games
      {100, 1, 0, 0, 2, 0},   // starts in 1 %: no starter
      {20, 19, 0, 2, 0, 0},   // relief in exactly 5 %: no reliever
      {0, 0, 0, 0, 0, 0},
  };
  for (const auto& r : roles) {
    PlayerRecord x;
    x.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(r.g);
    x.PitchingTotals[0].GamesStarted = static_cast<std::uint8_t>(r.gs);
    x.PitchingTotals[0].Saves = static_cast<std::uint8_t>(r.sv);
    RatePoolRoles(x);
    EXPECT_EQ(x.StarterRating, r.starter) << r.g << "/" << r.gs << "/" << r.sv;
    EXPECT_EQ(x.ReliefRating, r.relief) << r.g << "/" << r.gs << "/" << r.sv;
    EXPECT_EQ(x.CloserRating, r.closer) << r.g << "/" << r.gs << "/" << r.sv;
  }

  struct Type {
    int year, ab, h, doubles, hr, want;
  } types[] = {
      {1878, 600, 150, 26, 10, 104},  // an 1878 pitcher against the year-2000 row: x = 0.89
      {2000, 29, 10, 5, 5, 100},      // under 30 at-bats
      {2000, 100, 100, 5, 5, 102},    // x < 0.5 but under 150 at-bats: 101 becomes 102
      {2000, 600, 100, 5, 5, 101},
      {2000, 600, 100, 20, 20, 107},  // x = 1.47
      {2000, 600, 100, 25, 20, 108},  // x = 1.65
      {2000, 600, 500, 20, 20, 100},  // hits above 400: not typed
  };
  for (const auto& c : types) {
    PlayerRecord x;
    x.StatYear = static_cast<std::int16_t>(c.year);
    x.StatLeague = 1;
    x.CombinedPitchingLine.AtBats = static_cast<std::int16_t>(c.ab);
    x.CombinedPitchingLine.BaseHits = static_cast<std::int16_t>(c.h);
    x.CombinedPitchingLine.Doubles = static_cast<std::uint8_t>(c.doubles);
    x.CombinedPitchingLine.HomeRuns = static_cast<std::uint8_t>(c.hr);
    // No row expects -1, so a missing type fails instead of passing unnoticed. Too few at-bats or
    // too many hits still return a value, 100, unlike the season checked below, which returns
    // none.
    EXPECT_EQ(PoolPitcherType(x, era).value_or(-1), c.want) << c.year << " " << c.ab << " " << c.h;
  }
  // A season whose era row has no hit rate is not typed.
  PlayerRecord x;
  x.StatYear = 1950;
  x.StatLeague = 2;
  x.CombinedPitchingLine.AtBats = 300;
  x.StatLeague = 1;
  EXPECT_FALSE(PoolPitcherType(x, era).has_value());
}

TEST(PoolRatings, TheClutchRuleAndItsCloserFloors) {
  // 210 outs are 70 innings, so 40 earned runs make an ERA of 40 x 27 / 210 = 5.14 and 5 earned
  // runs one of 0.64. He has no starts, and saves vary apart from runs so that each rule shows on
  // its own.
  auto reliever = [](int saves, int earnedRuns) {
    PlayerRecord r;
    r.PitchingTotals[0].GamesPitched = 60;
    r.PitchingTotals[0].Saves = static_cast<std::uint8_t>(saves);
    r.PitchingTotals[0].OutsPitched = 210;
    r.PitchingTotals[0].EarnedRuns = static_cast<std::int16_t>(earnedRuns);
    Real(r.SplitPitchingLines, 1).AtBats = 250;
    Real(r.SplitPitchingLines, 1).BaseHits = 60;
    Real(r.SplitPitchingLines, 1).BasesOnBalls = 20;
    return r;
  };
  EXPECT_EQ(PoolClutchValue(reliever(0, 0)), 0);  // an ERA of 0
  const int plain = PoolClutchValue(reliever(0, 40));
  // The plain value has to lie below 5, or the floors of 5, 6 and 7 for 25, 35 and 45 saves would
  // not be seen to lift anything.
  EXPECT_LT(plain, 5);
  EXPECT_EQ(PoolClutchValue(reliever(45, 40)), 7);
  EXPECT_EQ(PoolClutchValue(reliever(35, 40)), 6);
  EXPECT_EQ(PoolClutchValue(reliever(25, 40)), 5);
  const int good = PoolClutchValue(reliever(0, 5));
  EXPECT_GE(good, 7);
  // A floor raises a value but does not lower it: 25 saves guarantee 5, and a pitcher already at 7
  // or more keeps his value.
  EXPECT_EQ(PoolClutchValue(reliever(25, 5)), good >= 7 ? good : 5);
  // A rating edited by hand survives.
  PlayerRecord edited = reliever(45, 40);
  // The same figures gave 7 above, so finding 2 afterwards shows that the edit mark held back the
  // computed value.
  edited.ClutchEdited = 1;
  edited.ClutchPitchingRating = 2;
  PoolRatingSums sums;
  // Set by hand so that he counts as having pitched. With no pitching games the rating would be
  // kept anyway, and the test would prove nothing about the edit mark.
  sums.pitchingGames = 60;
  ApplyPoolRatings(edited, sums, EraRecordTable{});
  EXPECT_EQ(edited.ClutchPitchingRating, 2);
}

}  // namespace
}  // namespace bb
