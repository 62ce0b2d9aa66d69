// League-wide rest, healing and status restoring over the fixture league's files.
#include "league/setup/pitcher_rest.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/team_directory.h"
#include "league/setup/league_file_records.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

PlayerRecord ReadPlayer(Program& p, std::int64_t n) { return test::ReadPlayerAt(p.folders.ActiveLeagueFolder, n); }
void WritePlayer(Program& p, std::int64_t n, const PlayerRecord& r) { test::WritePlayerAt(p.folders.ActiveLeagueFolder, n, r); }
PlayerExtraRecord ReadExtra(Program& p, std::int64_t n) { return test::ReadExtraAt(p.folders.ActiveLeagueFolder, n); }
void WriteExtra(Program& p, std::int64_t n, const PlayerExtraRecord& x) { test::WriteExtraAt(p.folders.ActiveLeagueFolder, n, x); }
PitchCountRecord ReadCounts(Program& p, std::int64_t n) {
  Bytes b;
  ReadRecord(p.LeagueFile(kPitchCountFileName), n, kPitchCountRecordLength, b, ShortRecord::Clear);
  return DecodePitchCountRecord(b);
}

struct Date {
  int month, day;
};

// The days of the last games move back one a day of rest; every player's run of
// games caught ends. The pitch-count file loses its latest dates, as many as the
// days of rest, and no more than it holds.
TEST(RestPitchers, TheLastGameDaysMoveBackAndTheLatestPitchDatesGo) {
  struct Case {
    int days;
    std::array<int, 5> pitched;  // entries 0..4 after the rest
    std::vector<Date> kept;      // pitch dates still in the file
  } cases[] = {
      {0, {9, 30, 0, 25, 10}, {{5, 3}, {6, 1}, {6, 12}}},
      {2, {9, 0, 0, 30, 0}, {{5, 3}}},
      {5, {9, 0, 0, 0, 0}, {}},  // five days, four dates: all four go, the fifth search finds none
  };
  const std::vector<Date> dates = {{5, 3}, {6, 1}, {6, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    test::TestProgram t;
    Program& p = t.p();
    test::WriteFixtureLeague(p, 2);
    PlayerRecord r = ReadPlayer(p, 3);
    r.PitchesOnPreviousDays = {9, 30, 0, 25, 10};
    r.ConsecutiveGamesCaught = 6;
    WritePlayer(p, 3, r);
    PlayerRecord other = ReadPlayer(p, 40);
    other.ConsecutiveGamesCaught = 2;
    WritePlayer(p, 40, other);
    for (std::int64_t n : {1, 2, 3}) {
      PitchCountRecord counts;
      for (const Date& d : dates) counts.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(d.month, d.day))] = static_cast<std::uint8_t>(10 * n);
      // A date only the second record has.
      if (n == 2) counts.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(4, 20))] = 40;
      WriteRecord(p.LeagueFile(kPitchCountFileName), n, kPitchCountRecordLength, EncodePitchCountRecord(counts));
    }
    const std::vector<std::string> told = [&] {
      std::vector<std::string> out;
      RestPitchers(p, c.days, [&](const std::string& s) { out.push_back(s); });
      return out;
    }();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Resting Pitchers..");
    const PlayerRecord after = ReadPlayer(p, 3);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(after.PitchesOnPreviousDays[i], c.pitched[i]) << i;
    EXPECT_EQ(after.ConsecutiveGamesCaught, 0);
    EXPECT_EQ(ReadPlayer(p, 40).ConsecutiveGamesCaught, 0);
    for (std::int64_t n : {1, 2, 3}) {
      const PitchCountRecord counts = ReadCounts(p, n);
      for (const Date& d : dates) {
        const bool kept = std::any_of(c.kept.begin(), c.kept.end(),
                                      [&](const Date& k) { return k.month == d.month && k.day == d.day; });
        EXPECT_EQ(counts.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(d.month, d.day))], kept ? 10 * n : 0)
            << n << " " << d.month << "/" << d.day;
      }
    }
    // The April date is the earliest: five days take it too (the fourth search).
    EXPECT_EQ(ReadCounts(p, 2).PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(4, 20))], c.days >= 4 ? 0 : 40);
  }
}

// Teams in use are healed; a team not in use keeps its injured players as they are.
TEST(DeleteInjuries, TeamsInUseAreHealedAndOthersKeepTheirInjuries) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeague(p, 3);
  TeamRecord& three = p.directory->TeamTable[3];
  three.TeamInUse = 0;
  WriteRecord(p.LeagueFile(kTeamFileName), 3, kTeamRecordLength, EncodeTeamRecord(three));
  for (std::int64_t n : {2, 30, 60}) {
    PlayerRecord r = ReadPlayer(p, n);
    r.InjuredUntilMonth = 7;
    r.InjuredUntilDay = 4;
    WritePlayer(p, n, r);
    PlayerExtraRecord x = ReadExtra(p, n);
    x.InjuryType = 3;
    WriteExtra(p, n, x);
  }
  LoadTeamDirectory(p);
  ASSERT_EQ(p.directory->TeamTable[3].TeamInUse, 0);
  DeleteInjuries(p);
  for (std::int64_t n : {2, 30}) {
    EXPECT_EQ(ReadPlayer(p, n).InjuredUntilMonth, 0) << n;
    EXPECT_EQ(ReadPlayer(p, n).InjuredUntilDay, 0) << n;
    EXPECT_EQ(ReadExtra(p, n).InjuryType, 0) << n;
  }
  EXPECT_EQ(ReadPlayer(p, 60).InjuredUntilMonth, 7);
  EXPECT_EQ(ReadPlayer(p, 60).InjuredUntilDay, 4);
  EXPECT_EQ(ReadExtra(p, 60).InjuryType, 3);
}

// Each player takes the status his own extra record remembers: 0 and 99 as they
// are, anything else as 0.
TEST(SetAllPlayersOriginalActive, EachPlayerTakesTheStatusOfHisOwnExtraRecord) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeague(p, 1);
  const struct {
    std::int64_t n;
    std::uint8_t remembered, before, after;
  } cases[] = {{1, 99, 0, 99}, {2, 0, 1, 0}, {3, 7, 1, 0}, {4, 99, 1, 99}};
  for (const auto& c : cases) {
    PlayerRecord r = ReadPlayer(p, c.n);
    r.ActiveStatusCopy = c.before;
    WritePlayer(p, c.n, r);
    PlayerExtraRecord x = ReadExtra(p, c.n);
    x.ActiveStatusMirror = c.remembered;
    WriteExtra(p, c.n, x);
  }
  std::string told;
  SetAllPlayersOriginalActive(p, [&](const std::string& s) { told = s; });
  EXPECT_EQ(told, "Setting all players active status..");
  for (const auto& c : cases) EXPECT_EQ(ReadPlayer(p, c.n).ActiveStatusCopy, c.after) << c.n;
}

}  // namespace
}  // namespace bb
