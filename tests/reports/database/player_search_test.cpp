#include "reports/database/player_search.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "player_database_fixture.h"
#include "program/report_state.h"
#include "store/corrections/correction_data.h"

namespace bb::test {
namespace {

// A league on disk: players of teams 1 (rostered), 2 (in the file but on no roster),
// 41 (rostered), a free agent, a deleted record and one of a team not in use.
PlayerSearchQuery Q(std::string first = "", std::string last = "", std::string games = "", std::string pitched = "",
                    int position = 0) {
  PlayerSearchQuery q;
  q.first = std::move(first);
  q.last = std::move(last);
  q.games = std::move(games);
  q.gamesPitched = std::move(pitched);
  q.position = position;
  return q;
}

class PlayerSearchTest : public PlayerDatabaseFixture {
 protected:
  void SetUp() override {
    PlayerDatabaseFixture::SetUp();
    smith = Add(Batter("Smith", 1, 400, 6, 150));
    smithers = Add(Batter("Smithers", 41, 300, 3, 99));
    p.working->LeaguePlayerTable[static_cast<std::size_t>(smithers)].FirstName = "  Waylon ";
    loose = Add(Batter("Loose", 2, 200, 7, 100));            // on no roster
    pooled = Add(Pitcher("Pool", 99, 120, 40));            // a free agent
    deleted = Add(Batter("Smithson", 0, 100));             // deleted
    unused = Add(Batter("Unused", 7, 100));                // team 7 is not in use
    old = Add(Batter("Ancient", 99, 100));
    p.working->LeaguePlayerTable[static_cast<std::size_t>(old)].StatYear = 1799;
    Rostered(1, smith);
    Rostered(41, smithers);
    Rostered(7, unused);
    Bytes all;
    for (std::size_t r = 1; r < p.working->LeaguePlayerTable.size(); ++r) {
      const Bytes b = EncodePlayerRecord(p.working->LeaguePlayerTable[r]);
      all.insert(all.end(), b.begin(), b.end());
    }
    WriteWholeFile(t.league() / kPlayerFileName, all);
    fileBefore = all;
  }
  void Rostered(int team, int record) {
    auto& places = p.directory->TeamTable[static_cast<std::size_t>(team)].RosterPlayerNumbers;
    for (std::size_t k = 1; k < places.size(); ++k)
      if (places[k] == 0) {
        places[k] = static_cast<std::int16_t>(record);
        return;
      }
  }
  std::vector<int> Found(const PlayerSearchQuery& q) { return RunPlayerSearch(p, q).records; }
  std::vector<Bytes> TableImage() const {
    std::vector<Bytes> image;
    for (const PlayerRecord& r : p.working->LeaguePlayerTable) image.push_back(EncodePlayerRecord(r));
    return image;
  }
  int smith = 0, smithers = 0, loose = 0, pooled = 0, deleted = 0, unused = 0, old = 0;
  Bytes fileBefore;
};

TEST_F(PlayerSearchTest, NamesByPrefixInAnyCaseMinimumsAndPosition) {
  struct Case {
    PlayerSearchQuery q;
    std::vector<int> found;
  };
  const std::vector<Case> cases = {
      // Nothing asked: every player on a team or in the pool with a season of 1800..2050.
      {Q(), {smith, smithers, loose, pooled, unused}},
      {Q("", "smi"), {smith, smithers}},
      {Q("", "  SMITH  "), {smith, smithers}},
      {Q("", "Smithe"), {smithers}},
      {Q("way", "smi"), {smithers}},
      {Q("al", "smithe"), {}},
      {Q("", "", "100"), {smith, loose}},  // 99 games played is one short
      {Q("", "", "0"), {smith, smithers, loose, pooled, unused}},
      {Q("", "", "many"), {smith, smithers, loose, pooled, unused}},
      {Q("", "", "", "40"), {pooled}},
      {Q("", "", "", "41"), {}},
      {Q("", "", "", "x1"), {smith, smithers, loose, pooled, unused}},
      {Q("", "", "", "", 3), {smithers}},  // 1B
      {Q("", "", "", "", 2), {}},          // nobody caught
      {Q("", "", "", "", 1), {pooled}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Found(c.q), c.found) << "first '" << c.q.first << "' last '" << c.q.last << "' g '" << c.q.games << "' gp '"
                                   << c.q.gamesPitched << "' pos " << c.q.position;
}

TEST_F(PlayerSearchTest, TheListLine) {
  const PlayerSearchResult all = RunPlayerSearch(p, {});
  ASSERT_EQ(all.lines.size(), 5u);
  // Position right-aligned in 3, two blanks, "Last,First" in 25, the season and two
  // blanks, the team, " G: " and the games in 3.
  auto line = [](const std::string& pos, std::string name, const std::string& team, const std::string& games) {
    name.resize(25, ' ');
    return std::string(3 - pos.size(), ' ') + pos + "  " + name + "1985  " + team + " G: " +
           std::string(3 - games.size(), ' ') + games;
  };
  EXPECT_EQ(all.lines[0], line("SS", "Smith,Al", "WEX", "150"));
  EXPECT_EQ(all.lines[1], line("1B", "Smithers,  Waylon", "COR", "99"));
  // No roster lists him, or his team is not in use: a free agent.
  EXPECT_EQ(all.lines[2], line("LF", "Loose,Al", "FA*", "100"));
  EXPECT_EQ(all.lines[3], line("P", "Pool,Al", "FA*", "40"));
  EXPECT_EQ(all.lines[4], line("SS", "Unused,Al", "FA*", "50"));

  PlayerRecord r = LeaguePlayer("Averyveryveryverylonglastname", 1);
  EXPECT_EQ(PlayerSearchLine(p, r).substr(0, 30), " DH  Averyveryveryverylonglast");
  EXPECT_EQ(PlayerSearchLine(p, r).substr(30), "1985  WEX G:   0");
  // Equal games at first base and left field: first base.
  r.FieldingByPosition[FieldingIndex(kRealKind, 7)].GamesAtPosition = 10;
  r.FieldingByPosition[FieldingIndex(kRealKind, 3)].GamesAtPosition = 10;
  EXPECT_EQ(PlayerSearchLine(p, r).substr(0, 3), " 1B");
  // A pitcher with 40 games pitched and 5 batted shows 40.
  r.PitchingTotals[kRealKind - 1].GamesPitched = 40;
  r.BattingExtrasByKind[kRealKind - 1].GamesPlayed = 5;
  EXPECT_EQ(PlayerSearchLine(p, r).substr(PlayerSearchLine(p, r).size() - 3), " 40");
}

TEST_F(PlayerSearchTest, CorrectionRowsReadTeamOneAndMayHideARecord) {
  CorrectionTableSet set = EmptyCorrectionTableSet();
  const CorrectionFileReport report = ReadCorrectionTableText(
      set, "Corrections-Player-Search.txt",
      "Key LastNameOnly Loose | If StatYear = 1985 | TeamSeason = 1986 | HideFromSearch\n"
      "Key LastNameOnly Smith | Season = 1985 | City Wexford | Set LastName Smyth\n"
      "Key LastNameOnly Smyth | Season = 1985 | If FieldingRange(6) = 0 | Set FieldingRange(6) 7\n");
  ASSERT_EQ(report.rows, 3);
  ASSERT_EQ(report.skipped, 0);
  SetCorrectionTables(p, set);
  p.directory->TeamTable[1].TeamSeasonYear = 1985;
  // Team 1's season is not the row's: nobody hidden; its city is: renamed, and the
  // row after it sees the new name.
  PlayerSearchResult found = RunPlayerSearch(p, {});
  ASSERT_EQ(found.records, (std::vector<int>{smith, smithers, loose, pooled, unused}));
  EXPECT_EQ(Trim(found.players[0].LastName), "Smyth");
  EXPECT_EQ(found.players[0].FieldingRange[5], 7);
  p.directory->TeamTable[1].TeamSeasonYear = 1986;
  found = RunPlayerSearch(p, {});
  EXPECT_EQ(found.records, (std::vector<int>{smith, smithers, pooled, unused}));
  // A row only the search has: the team load's tables take no HideFromSearch.
  CorrectionTableSet other = EmptyCorrectionTableSet();
  EXPECT_EQ(ReadCorrectionTableText(other, "Corrections-Supplementary.txt", "Key LastNameOnly Loose | HideFromSearch\n").skipped, 1);
}

TEST_F(PlayerSearchTest, NothingTheSearchChangesReachesTheLeaguesTableOrTheFile) {
  CorrectionTableSet set = EmptyCorrectionTableSet();
  ReadCorrectionTableText(set, "Corrections-Player-Search.txt", "Key LastNameOnly Smith | Set LastName Smyth\n");
  SetCorrectionTables(p, set);
  // Ranges of positions he never played are cleared in the search's copy.
  p.working->LeaguePlayerTable[static_cast<std::size_t>(loose)].FieldingRange[1] = 5;
  const std::vector<Bytes> edited = TableImage();
  const PlayerSearchResult found = RunPlayerSearch(p, {});
  EXPECT_EQ(TableImage(), edited);
  EXPECT_EQ(ReadWholeFile(t.league() / kPlayerFileName), fileBefore);
  PlayerCardRequest request;
  EXPECT_FALSE(PlayerSearchCard(p, found, -1, request));
  EXPECT_FALSE(PlayerSearchCard(p, found, 5, request));
  // The card gets the search's copy: the free agent he is shown as, under his new name.
  ASSERT_TRUE(PlayerSearchCard(p, found, 2, request));
  EXPECT_EQ(request.slot, 1);
  EXPECT_EQ(request.team, 99);
  EXPECT_EQ(request.tab, 0);
  EXPECT_EQ(p.working->PlayerTable[1][1].PlayerTeamNumber, 99);
  EXPECT_EQ(p.working->SlotTeamNumber[1], 99);
  EXPECT_EQ(p.reports->SearchPlayerRecordNumber, loose);
  EXPECT_EQ(p.reports->CardPlayerRecordNumber, loose);
  ASSERT_TRUE(PlayerSearchCard(p, found, 0, request));
  EXPECT_EQ(Trim(p.working->PlayerTable[1][1].LastName), "Smyth");
  ASSERT_TRUE(PlayerSearchCard(p, found, 3, request));
  EXPECT_EQ(request.tab, 1);  // 40 games pitched
  EXPECT_EQ(TableImage(), edited);
}

}  // namespace
}  // namespace bb::test
