// A box line whose player has left the team since the exporting member played the
// game: the same person is found on another team by his names and age, and the
// line goes to his record there and to the totals of the team that played it.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "league/exchange/game_export.h"
#include "league/exchange/game_import.h"
#include "league/exchange/import_traded.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/game/box_score_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_fixture.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "support/fixture_league.h"
#include "league/exchange/exchange_fixture.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

std::string Padded(const std::string& s) { return s + std::string(15 - s.size(), ' '); }

// Appends a copy of player `from` as a new record of `team`, named and aged as given.
int AddPlayer(Program& p, int from, int team, const std::string& first, const std::string& last, int age) {
  PlayerRecord r = ReadPlayerRecord(p, from);
  const auto file = p.LeagueFile(kPlayerFileName);
  r.PlayerRecordNumber = static_cast<std::int16_t>(PlayerRecordCount(file) + 1);
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LegacyTeamByte = static_cast<std::uint8_t>(team < 99 ? team : 0);
  r.FirstName = Padded(first);
  r.LastName = Padded(last);
  r.Age = static_cast<std::uint8_t>(age);
  WritePlayerRecordTo(file, r);
  return r.PlayerRecordNumber;
}

TEST(TradedPlayers, TheSamePersonIsFoundByNamesAndAgeOnAnotherTeam) {
  test::TestProgram t{2024};
  Program& p = t.p();
  test::WriteFixtureLeague(p, 4);
  // Who is where: each case asks for the person on the line of a team-1 player.
  const int former = AddPlayer(p, 1, 101, "Ann", "Moved", 30);
  const int moved = AddPlayer(p, 1, 3, "Ann", "Moved", 30);
  const int twinA = AddPlayer(p, 1, 4, "Bo", "Twin", 25);
  const int twinB = AddPlayer(p, 1, 2, "Bo", "Twin", 25);
  const int freeAgent = AddPlayer(p, 1, 99, "Cy", "Released", 33);
  const int olderOnly = AddPlayer(p, 1, 2, "Di", "Aged", 31);
  const int ownTeamOnly = AddPlayer(p, 1, 1, "Ed", "Stayed", 27);
  const int nobody = AddPlayer(p, 1, 0, "Fay", "Gone", 29);
  struct Case {
    const char* what;
    PlayerRecord missing;
    int found;
  };
  auto person = [](const std::string& first, const std::string& last, int age) {
    PlayerRecord r;
    r.FirstName = Padded(first);
    r.LastName = Padded(last);
    r.Age = static_cast<std::uint8_t>(age);
    return r;
  };
  const Case cases[] = {
      {"traded: the new record, not the former player's copy", person("Ann", "Moved", 30), moved},
      {"two of the same names and age: the lower record", person("Bo", "Twin", 25), twinA},
      {"released to the free agents", person("Cy", "Released", 33), freeAgent},
      {"the same names at another age", person("Di", "Aged", 30), 0},
      {"only on the team itself", person("Ed", "Stayed", 27), 0},
      {"only a record of no team", person("Fay", "Gone", 29), 0},
      {"a last name that differs", person("Ann", "Mover", 30), 0},
  };
  TradedPlayerIndex index;
  EXPECT_FALSE(index.Built());
  for (const Case& c : cases) EXPECT_EQ(index.Find(p, c.missing, 1), c.found) << c.what;
  EXPECT_TRUE(index.Built());
  // Asked for by another team, a former player's copy of team 1 is a record of
  // another team like any other; the twins' other record is the one left when
  // the lower one is the asking team's.
  EXPECT_EQ(index.Find(p, person("Ann", "Moved", 30), 3), former);
  EXPECT_EQ(index.Find(p, person("Bo", "Twin", 25), 4), twinB);
  (void)olderOnly, (void)ownTeamOnly, (void)nobody;
}

void MakeLeague(Program& p) { test::MakeExchangeLeague(p, {{1, 2, 5, 1}, {3, 4, 5, 1}, {1, 3, 5, 2}}, 2); }

// The player of team 1 with the most at-bats over its games, and those at-bats.
struct Batter {
  int id = 0;
  int atBats = 0;
};
Batter BusiestBatterOfTeam1(Program& a) {
  std::vector<int> atBats(1000, 0);
  const CalendarState& c = *a.calendar;
  for (int n = 1; n <= c.GameResultCount; ++n) {
    const Bytes set = ReadWholeFile(a.LeagueFile(TrimRight(c.GameResultTable[static_cast<std::size_t>(n)].BoxScoreName) + ".BOX"));
    const BoxScoreHeaderRecord h = DecodeBoxHeader(Bytes(set.begin(), set.begin() + kBoxRecordLength));
    for (int side = 1; side <= 2; ++side) {
      if (h.TeamNumber[BoxSide(side)] != 1) continue;
      for (int line = 1; line <= kBoxLinesPerSide; ++line) {
        const int id = h.BoxPlayerId[BoxSideLine(side, line)];
        for (int hand = 1; hand <= 2; ++hand)
          atBats[static_cast<std::size_t>(id)] += h.BattingLines[BoxHandSideLine(hand, side, line)].AtBats;
      }
    }
  }
  Batter b;
  for (std::size_t id = 1; id < atBats.size(); ++id)
    if (atBats[id] > b.atBats) b = {static_cast<int>(id), atBats[id]};
  return b;
}

TEST(TradedPlayers, AnImportedLineGoesToTheNewRecordAndTheOldTeamsTotals) {
  test::TestProgram ta{2024}, tb{2024};
  Program& a = ta.p();
  Program& b = tb.p();
  MakeLeague(a);
  MakeLeague(b);
  ASSERT_EQ(test::PlayWholeSchedule(a), 3);
  const Batter batter = BusiestBatterOfTeam1(a);
  ASSERT_GT(batter.atBats, 0);

  // In B the batter went to team 4 before the games came in: his old record stays
  // with team 1 as a former player, a new one plays for team 4.
  PlayerRecord old = ReadPlayerRecord(b, batter.id);
  const int fresh = AddPlayer(b, batter.id, 4, TrimRight(old.FirstName), TrimRight(old.LastName), old.Age);
  old.PlayerTeamNumber = 101;
  WritePlayerRecordTo(b.LeagueFile(kPlayerFileName), old);

  std::vector<int> marks(4, kExportSelected);
  const fs::path file = ta.root() / "games.ZTX";
  ASSERT_EQ(ExportGames(a, marks, file).written, 3);
  const ImportOutcome in = ImportGames(b, {file});
  ASSERT_EQ(in.Posted(), 3);

  const PlayerRecord moved = ReadPlayerRecord(b, fresh);
  const PlayerRecord played = ReadPlayerRecord(a, batter.id);
  const PlayerRecord left = ReadPlayerRecord(b, batter.id);
  for (int hand = 1; hand <= 2; ++hand) {
    EXPECT_EQ(BlockLine(moved.SplitBattingLines, hand, kReplayKind), BlockLine(played.SplitBattingLines, hand, kReplayKind))
        << hand;
    EXPECT_EQ(BlockLine(left.SplitBattingLines, hand, kReplayKind), StatLine{}) << hand;
  }
  EXPECT_EQ(CombinedLine(moved.SplitBattingLines, kReplayKind).AtBats, batter.atBats);
  EXPECT_EQ(moved.BattingExtrasByKind[kReplayKind - 1].GamesPlayed, played.BattingExtrasByKind[kReplayKind - 1].GamesPlayed);
  EXPECT_EQ(moved.BattingExtrasByKind[kReplayKind - 1].BatterRuns, played.BattingExtrasByKind[kReplayKind - 1].BatterRuns);
  // Team 1 played the lines: its totals are those of the copy that played the games.
  const TeamRecord ta1 = ReadTeamRecord(a, 1), tb1 = ReadTeamRecord(b, 1);
  for (int hand = 1; hand <= 2; ++hand) {
    const auto i = static_cast<std::size_t>(TeamLineIndex(hand, kReplayKind));
    EXPECT_EQ(tb1.TeamBattingLines[i], ta1.TeamBattingLines[i]) << hand;
  }
  EXPECT_EQ(tb1.TeamRunTotals[1], ta1.TeamRunTotals[1]);
  EXPECT_EQ(tb1.ReplayWins, ta1.ReplayWins);
  // Team 4 did not play him: its totals are A's.
  const TeamRecord ta4 = ReadTeamRecord(a, 4), tb4 = ReadTeamRecord(b, 4);
  EXPECT_EQ(tb4.TeamBattingLines, ta4.TeamBattingLines);
  EXPECT_TRUE(ta.prompts().Failures().empty());
  EXPECT_TRUE(tb.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
