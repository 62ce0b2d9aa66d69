// The History tab over encyclopedia records the tests write: which seasons are kept,
// the current season's rows, the totals and career lines, the printed report, the
// fielding by position, and the name-key cache over a real file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/record_file.h"
#include "program/report_state.h"
#include "program/report_cache.h"
#include "program/settings_state.h"
#include "records/career/career_record.h"
#include "records/player/player_satellites.h"
#include "records/settings/settings_record.h"
#include "roster/player_card/encyclopedia_keys.h"
#include "roster/player_card/fielding_history.h"
#include "roster/player_card/history_builder.h"
#include "roster/player_card/history_report.h"
#include "store/league/career_totals.h"
#include "store/settings/settings.h"
#include "support/recording_report_presenter.h"
#include "roster/player_card/card_fixture.h"

namespace bb {
namespace {

// Records held in memory, counting the records read.
class MemorySource : public EncyclopediaSource {
 public:
  // The stamp is fixed and does not follow changes to records. A test that puts in records with
  // other names has to clear the cache or change the stamp, or the keys of the old list may still
  // be used.
  EncyclopediaStamp Stamp() const override { return stamp; }
  std::int64_t RecordCount() const override { return static_cast<std::int64_t>(records.size()); }
  std::vector<std::string> NameKeys() const override {
    ++keyReads;
    std::vector<std::string> keys;
    // One key is added for each record, in record order, so a key's place in the list leads back
    // to its record.
    for (const PlayerRecord& r : records) keys.push_back(EncyclopediaNameKey(r.FirstName, r.LastName));
    return keys;
  }
  // Record numbers start at 1, the vector at 0. The caller must keep n between 1 and
  // RecordCount(), since nothing is checked here.
  PlayerRecord Record(std::int64_t n) const override {
    ++reads;
    return records[static_cast<std::size_t>(n - 1)];
  }
  std::vector<PlayerRecord> records;
  EncyclopediaStamp stamp{"memory", 1, 1};
  // The counters are mutable because the reading methods are const; the cache test compares them
  // to see how much was read.
  mutable int reads = 0, keyReads = 0;
};

// A season of Walt Kessler (born 1973) for team 3, batting of kind 1 and 2 alike.
PlayerRecord Season(int year, int atBats, int hits, int walks = 10, int strikeouts = 20) {
  PlayerRecord r;
  r.FirstName = "Walt";
  r.LastName = "Kessler";
  r.StatYear = static_cast<std::int16_t>(year);
  // The age follows from the year, so all seasons made here agree on the birth year 1973. A test
  // that moves StatYear by hand has to move Age with it, or the record looks like another man's.
  // Years before 1973 would wrap in the unsigned byte.
  r.Age = static_cast<std::uint8_t>(year - 1973);
  // The scan cases rely on this marker: with it the team comes from PlayerTeamNumber, and with 0
  // it comes from LegacyTeamByte.
  r.LayoutMarker = 251;
  r.PlayerTeamNumber = 3;
  r.SeasonTeamAbbreviation = "BOS";
  for (int kind : {kRealKind, kReplayKind}) {
    StatLine& vsLeft = BlockLine(r.SplitBattingLines, 1, kind);
    StatLine& vsRight = BlockLine(r.SplitBattingLines, 2, kind);
    // The right-hand split takes what the division leaves over, so an odd total is kept: 301
    // becomes 150 and 151. Hits go to one split, walks and strikeouts to the other, so only adding
    // both splits gives the full line.
    vsLeft.AtBats = static_cast<std::int16_t>(atBats / 2);
    vsRight.AtBats = static_cast<std::int16_t>(atBats - atBats / 2);
    vsLeft.BaseHits = static_cast<std::int16_t>(hits);
    vsRight.BasesOnBalls = static_cast<std::int16_t>(walks);
    vsRight.Strikeouts = static_cast<std::int16_t>(strikeouts);
    r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)].GamesPlayed = 100;
  }
  return r;
}

class CardHistoryTest : public test::CardFixture {
 protected:
  void SetUp() override {
    test::CardFixture::SetUp();
    PlayerRecord& r = Player();
    // The real season has 500 at-bats, 150 hits and 140 games, the replay season 40, 12 and 10.
    // The figures differ throughout, so a grid that took the wrong kind would show it.
    BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats = 250;
    BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = 250;
    BlockLine(r.SplitBattingLines, 1, kRealKind).BaseHits = 150;
    r.BattingExtrasByKind[0].GamesPlayed = 140;
    BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats = 40;
    BlockLine(r.SplitBattingLines, 1, kReplayKind).BaseHits = 12;
    r.BattingExtrasByKind[1].GamesPlayed = 10;
  }
  // Reads from the in-memory source. The tests about the file call the DisplayHistory overload
  // that takes no source.
  PlayerHistory Show(HistoryStat stat = HistoryStat::Real, HistorySeasons seasons = HistorySeasons::All) {
    return DisplayHistory(p(), source, 1, 1, kTeam, stat, seasons);
  }
  // The league's career table, read, with a record for the player (number 7) only.
  CareerTotals& HisCareer() {
    CareerTable& t = CareerTableOf(p());
    // Eight entries reach index 7, the player's record number. The table is built only when its
    // size differs, so a second call returns the same record with the figures set before. Matched
    // marks the one entry that counts as found.
    if (t.Matched.size() != 8) {
      t.CareerTotalsLoaded = true;
      t.PlayerCareerTable.assign(8, CareerTotals{});
      t.Matched.assign(8, 0);
      t.Matched[7] = 1;
    }
    return t.PlayerCareerTable[7];
  }
  static std::vector<std::string> Column(const TextGrid& g, int column) {
    std::vector<std::string> cells;
    // Starts at row 1 to leave out the header.
    for (int row = 1; row < g.Rows(); ++row) cells.push_back(g.Cell(row, column));
    return cells;
  }
  MemorySource source;
};

// Each case: one record among the player's two kept seasons (1996 and 1998), and
// whether the grid shows it as the third season.
TEST_F(CardHistoryTest, TheScanKeepsHisSeasonsAndLeavesOutWhatIsNotHis) {
  struct Case {
    const char* what;
    std::function<void(PlayerRecord&)> change;
    HistoryStat stat;
    HistorySeasons seasons;
    bool shown;
  };
  // The birth year is compared with some room: 4 years apart is still the same man, 5 is not. The
  // year window ends at 25 years from his season, so 2025 is kept and 2026 is not. Where a case
  // moves the year, the age moves as well, so that only the rule under test can turn the record
  // away.
  const std::vector<Case> cases{
      {"another season of his", [](PlayerRecord&) {}, HistoryStat::Real, HistorySeasons::All, true},
      {"a namesake born 5 years later", [](PlayerRecord& r) { r.Age = static_cast<std::uint8_t>(r.Age - 5); },
       HistoryStat::Real, HistorySeasons::All, false},
      {"born 4 years later: still his", [](PlayerRecord& r) { r.Age = static_cast<std::uint8_t>(r.Age - 4); },
       HistoryStat::Real, HistorySeasons::All, true},
      {"a namesake aged 14: no birth-year test", [](PlayerRecord& r) { r.Age = 14; }, HistoryStat::Real,
       HistorySeasons::All, true},
      {"a copy of his own real season under another age",
       [](PlayerRecord& r) {
         // Age 40 in 1997 points to a birth in 1957, far outside the allowed difference. The
         // record is kept because its batting equals his current real season, 500 at-bats and 150
         // hits. Its 10 walks and 20 strikeouts are not in his current line, so the match can't
         // depend on them.
         r.Age = 40;
         r.SplitBattingLines = Season(2000, 500, 150).SplitBattingLines;
       },
       HistoryStat::Real, HistorySeasons::All, true},
      {"a deleted season", [](PlayerRecord& r) { r.PlayerTeamNumber = 0; }, HistoryStat::Real, HistorySeasons::All, false},
      {"a team outside the league", [](PlayerRecord& r) { r.PlayerTeamNumber = 150; }, HistoryStat::Real,
       HistorySeasons::All, false},
      {"an old layout takes the legacy team byte",
       [](PlayerRecord& r) {
         // With the old layout marker the zero in PlayerTeamNumber does not mean a deleted season;
         // team 12 from the legacy byte is used instead.
         r.LayoutMarker = 0;
         r.PlayerTeamNumber = 0;
         r.LegacyTeamByte = 12;
       },
       HistoryStat::Real, HistorySeasons::All, true},
      {"26 years later", [](PlayerRecord& r) { r.StatYear = 2026; r.Age = 53; }, HistoryStat::Real, HistorySeasons::All,
       false},
      {"25 years later", [](PlayerRecord& r) { r.StatYear = 2025; r.Age = 52; }, HistoryStat::Real, HistorySeasons::All,
       true},
      {"his current season's copy", [](PlayerRecord& r) { r.StatYear = 2000; r.Age = 27; }, HistoryStat::Real,
       HistorySeasons::All, false},
      {"a later season with previous seasons only", [](PlayerRecord& r) { r.StatYear = 2003; r.Age = 30; },
       HistoryStat::Real, HistorySeasons::Previous, false},
      {"an earlier season with previous seasons only", [](PlayerRecord&) {}, HistoryStat::Real,
       HistorySeasons::Previous, true},
      {"a playoff season in the real history", [](PlayerRecord& r) { r.VelocityMarker = kPlayoffSeasonMark; },
       HistoryStat::Real, HistorySeasons::All, false},
      {"no real games", [](PlayerRecord& r) { r.BattingExtrasByKind[0].GamesPlayed = 0; }, HistoryStat::Real,
       HistorySeasons::All, false},
      {"only games pitched", [](PlayerRecord& r) { r.BattingExtrasByKind[0].GamesPlayed = 0; r.PitchingTotals[0].GamesPitched = 5; },
       HistoryStat::Real, HistorySeasons::All, true},
      {"the same year and AB, H, BB, K as a kept season", [](PlayerRecord& r) { r = Season(1996, 400, 100); r.SeasonTeamAbbreviation = "ALB"; },
       HistoryStat::Real, HistorySeasons::All, false},
      {"the same year with other figures", [](PlayerRecord& r) { r = Season(1996, 400, 101); },
       HistoryStat::Real, HistorySeasons::All, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The later season is put first on purpose, as the file need not be in order of years. The
    // records are built anew for each case because the change applies only to the extra one.
    source.records = {Season(1998, 450, 120), Season(1996, 400, 100)};
    PlayerRecord extra = Season(1997, 300, 90);
    c.change(extra);
    source.records.push_back(extra);
    // The source's stamp is the same for every case, so the cache is dropped by hand to have the
    // keys read from the new records.
    ClearEncyclopediaReportCache(p());
    const PlayerHistory h = Show(c.stat, c.seasons);
    const std::size_t seasons = static_cast<std::size_t>(h.EncGridBatting.Rows() - 3);  // header, current, summary
    EXPECT_EQ(seasons, c.shown ? 3u : 2u);
    EXPECT_EQ(h.recordsFound, static_cast<int>(seasons));
    EXPECT_EQ(h.HistoryLabel, "Records Found: " + std::to_string(seasons));
    // rows holds the kept seasons and his current one, but neither the header nor the summary line
    // of the grid.
    EXPECT_EQ(h.rows.size(), seasons + 1);
  }
}

TEST_F(CardHistoryTest, SeasonsRunFromTheEarliestWithTheCurrentSeasonByTheChoice) {
  source.records = {Season(1998, 450, 120), Season(1996, 400, 100)};
  // Index 1 is the 1996 season, which the grid moves to the front; its team has to move with it.
  source.records[1].SeasonTeamAbbreviation = "ALB";
  const PlayerHistory real = Show(HistoryStat::Real);
  EXPECT_EQ(Column(real.EncGridBatting, 0), (std::vector<std::string>{"1996", "1998", "2000", ""}));
  EXPECT_EQ(Column(real.EncGridBatting, 1), (std::vector<std::string>{"ALB", "BOS", "BOS", ""}));
  EXPECT_EQ(real.StatSet, 1);
  // The current season's real line: 500 at-bats, 150 hits in 140 games.
  EXPECT_EQ(real.EncGridBatting.Cell(3, 2), "140");
  EXPECT_EQ(real.EncGridBatting.Cell(3, 3), "500");
  EXPECT_EQ(real.EncGridBatting.Cell(3, 18), ".300");
  // A free agent's own row reads "FA".
  Player().PlayerTeamNumber = 99;
  EXPECT_EQ(Show(HistoryStat::Real).EncGridBatting.Cell(3, 1), "FA");

  const PlayerHistory replay = Show(HistoryStat::Replay);
  EXPECT_EQ(replay.StatSet, 2);
  EXPECT_EQ(replay.EncGridBatting.Cell(3, 0), "YTD");
  EXPECT_EQ(replay.EncGridBatting.Cell(3, 1), "-");
  EXPECT_EQ(replay.EncGridBatting.Cell(3, 3), "40");

  // The playoffs: only the records marked as playoff seasons, and his playoff line.
  source.records[0].VelocityMarker = kPlayoffSeasonMark;
  PlayoffStatsRecord& x = w().PlayerPlayoffTable[1][1];
  // The playoff line is split in two as well: 11 and 9 make the 20 at-bats expected below.
  x.PlayoffBattingLines[0].AtBats = 11;
  x.PlayoffBattingLines[1].AtBats = 9;
  x.PlayoffPitchingTotals.GamesPitched = 2;
  const PlayerHistory playoff = Show(HistoryStat::Playoff);
  EXPECT_EQ(playoff.StatSet, 2);
  EXPECT_EQ(Column(playoff.EncGridBatting, 0), (std::vector<std::string>{"1998", "PLY", ""}));
  EXPECT_EQ(playoff.EncGridBatting.Cell(2, 3), "20");
  EXPECT_EQ(playoff.EncGridBatting.Cell(2, 2), "2");  // no games played: his playoff games pitched
  EXPECT_EQ(playoff.EncGridBatting.Cell(2, 1), "-");
}

TEST_F(CardHistoryTest, TheSummaryIsTheSumOfTheSeasonsOrHisCareerLine) {
  source.records = {Season(1998, 450, 120)};
  PlayerHistory h = Show();
  ASSERT_EQ(h.EncGridBatting.Rows(), 4);
  EXPECT_EQ(h.EncGridBatting.Cell(3, 0), "");
  EXPECT_EQ(h.EncGridBatting.Cell(3, 3), "950");   // 450 + 500
  EXPECT_EQ(h.EncGridBatting.Cell(3, 4), "270");   // 120 + 150
  // The average is worked out from the sums, 270 / 950 = .284, and not from the averages of the
  // two seasons.
  EXPECT_EQ(h.EncGridBatting.Cell(3, 18), ".284");
  EXPECT_EQ(h.AddCurrentSeasonToCareer, 0);

  // With his career record (the league keeps career totals), the line is his career.
  CareerTotals& c = HisCareer();
  c.CareerAtBats = 3000;
  c.CareerHits = 900;
  c.CareerGames = 800;
  h = Show();
  EXPECT_EQ(h.AddCurrentSeasonToCareer, 1);
  EXPECT_EQ(h.EncGridBatting.Cell(3, 2), "940");   // 800 + 140 of his real season
  EXPECT_EQ(h.EncGridBatting.Cell(3, 3), "3500");
  EXPECT_EQ(h.EncGridBatting.Cell(3, 4), "1050");
  EXPECT_EQ(h.EncGridBatting.Cell(3, 18), ".300");
  // A career that counts his season already adds nothing.
  c.CareerSeasonFlags[2000 - 1870] = 1;
  h = Show();
  EXPECT_EQ(h.AddCurrentSeasonToCareer, 0);
  EXPECT_EQ(h.EncGridBatting.Cell(3, 3), "3000");
}

TEST_F(CardHistoryTest, PitchingRowsTheirInningsAndTheCareerLineHidesPct) {
  // No real innings and no pitching season: the grid keeps only its header.
  source.records = {Season(1998, 450, 120)};
  EXPECT_EQ(Show().EncGridPitching.Rows(), 1);

  PlayerRecord& r = Player();
  r.PitchingTotals[0] = {};
  r.PitchingTotals[0].GamesPitched = 30;
  // Innings are stored as outs: 601 outs are 200 innings and one out, written "200.1". The earned
  // run average is 60 × 27 / 601 = 2.70, and 12 wins in 20 decisions give .600.
  r.PitchingTotals[0].OutsPitched = 601;
  r.PitchingTotals[0].EarnedRuns = 60;
  r.PitchingTotals[0].Wins = 12;
  r.PitchingTotals[0].Losses = 8;
  BlockLine(r.SplitPitchingLines, 1, kRealKind).AtBats = 400;
  BlockLine(r.SplitPitchingLines, 2, kRealKind).AtBats = 350;
  BlockLine(r.SplitPitchingLines, 1, kRealKind).BaseHits = 150;
  BlockLine(r.SplitPitchingLines, 2, kRealKind).BasesOnBalls = 50;
  PlayerRecord old = Season(1998, 0, 0);
  // Without batting games only the 3 games pitched keep this season in the history.
  old.BattingExtrasByKind[0].GamesPlayed = 0;
  old.PitchingTotals[0].GamesPitched = 3;
  // Two outs with 80 earned runs would give 80 × 27 / 2 = 1080, which is above the limit of 999.
  old.PitchingTotals[0].OutsPitched = 2;
  old.PitchingTotals[0].EarnedRuns = 80;
  BlockLine(old.SplitPitchingLines, 1, kRealKind).AtBats = 5;
  BlockLine(old.SplitPitchingLines, 1, kRealKind).BaseHits = 3;
  // The duplicate is dropped, so the four rows are the header, 1998, 2000 and the summary. Were it
  // kept, the sums below would count its 3 games and 2 outs twice.
  source.records = {old, old};  // the second is a duplicate
  PlayerHistory h = Show();
  const TextGrid& g = h.EncGridPitching;
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Cell(1, 5), ".2");
  EXPECT_EQ(g.Cell(1, 22), "999.00");  // 80 earned runs in two outs, held at 999
  EXPECT_EQ(g.Cell(2, 5), "200.1");
  EXPECT_EQ(g.Cell(2, 18), ".600");
  EXPECT_EQ(g.Cell(2, 22), "2.70");
  EXPECT_EQ(g.Cell(3, 2), "33");
  EXPECT_EQ(g.Cell(3, 5), "201");  // 603 outs
  EXPECT_EQ(g.Cell(3, 21), ".203");  // 153 hits / 755 at-bats
  // The summary starts again from runs and outs: 80 + 60 runs over 603 outs. The 999.00 held in
  // the first row does not enter into it.
  EXPECT_EQ(g.Cell(3, 22), "6.27");  // 140 × 9 / 201
  EXPECT_GT(g.columnWidths[18], 0);

  // Each HisCareer() call returns the same record, so both figures are in place for the next
  // Show(). His season is not flagged as counted, and its 12 wins are added to the 40.
  HisCareer().CareerGamesPitched = 100;
  HisCareer().CareerWins = 40;
  h = Show();
  EXPECT_EQ(h.EncGridPitching.Cell(3, 2), "130");  // 100 + the last season row's 30
  EXPECT_EQ(h.EncGridPitching.Cell(3, 16), "52");
  // A width of zero hides the column; it was above zero while the line was a sum of the seasons.
  EXPECT_EQ(h.EncGridPitching.columnWidths[18], 0);
}

TEST_F(CardHistoryTest, TheReportWritesEveryCellInSixCharactersAndEmptyOnesInFive) {
  source.records = {Season(1998, 450, 120)};
  // The recorder has to be installed before ViewPrintHistory runs, so that the report is caught in
  // shown.
  auto* shown = test::RecordReports(p());
  const PlayerHistory h = Show();
  ASSERT_TRUE(ViewPrintHistory(p(), Player(), h));
  ASSERT_EQ(shown->presented.size(), 1u);
  const std::vector<std::string> lines = HistoryReportLines(Player(), h);
  ASSERT_EQ(lines.size(), 2u + 4u + 1u);  // title, empty, the batting grid, empty; no pitching
  EXPECT_EQ(lines[0], "Walt Kessler History");
  EXPECT_EQ(lines[1], "");
  // The header row: two empty cells (five blanks each), then "       G" cut to its last six.
  EXPECT_EQ(lines[2].substr(0, 16), "          " "     G");
  // Cells are set to the right in their six characters: "1998" gets two blanks in front and "BOS"
  // three.
  EXPECT_EQ(lines[3].substr(0, 12), "  1998   BOS");
  EXPECT_EQ(lines[3].substr(12, 6), "   100");
  // Two empty cells take ten characters and not twelve, so the figures of the summary line stand
  // two characters further left than those of the seasons above. Widening the empty cells to six
  // would change the printed text.
  EXPECT_EQ(lines[5].substr(0, 10), std::string(10, ' '));  // the summary line's empty cells
  EXPECT_EQ(lines[6], "");
  std::string text;
  // Every line ends in a carriage return and a line feed, the last empty one included.
  for (const std::string& line : lines) text += line + "\r\n";
  EXPECT_EQ(shown->presented[0].text, text);
}

TEST_F(CardHistoryTest, FieldingByPositionWithTheCatchersColumnsAndTotals) {
  PlayerRecord old = Season(1998, 450, 120);
  // FieldingIndex gives the place for a kind and a position; passed balls and the stolen base
  // figures are held by kind only, with index 0 for the real season.
  FieldingLine& caught = old.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))];
  caught.GamesAtPosition = 90;
  caught.Putouts = 500;
  caught.Assists = 40;
  caught.FieldingErrors = 6;
  old.PassedBalls[0] = 7;
  old.CatcherStolenBasesAllowed[0] = 60;
  old.CatcherCaughtStealing[0] = 40;
  old.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 3))].GamesAtPosition = 20;
  source.records = {old};
  // First base adds up to 20 + 60 = 80 games over both seasons, fewer than the 90 caught in 1998
  // alone. The opening tab follows the sum, and its number is one less than the position.
  GamesAt(Player(), 3, 60);
  const PlayerHistory h = Show();
  EXPECT_EQ(h.fieldingTab, 1);  // 90 games caught against 80 at first

  const TextGrid c = DisplayHistoryFielding(h, 1);
  ASSERT_EQ(c.Rows(), 4);
  EXPECT_EQ(c.Cell(1, 0), "1998");
  EXPECT_EQ(c.Cell(1, 2), "90");
  EXPECT_EQ(c.Cell(1, 9), "7");
  // 60 stolen bases allowed against 40 runners caught gives 60 / 100, so this is the share that
  // succeeded.
  EXPECT_EQ(c.Cell(1, 12), ".600");
  // Putouts and assists over all chances: 540 / 546 = .989.
  EXPECT_EQ(c.Cell(1, 13), ".989");
  EXPECT_EQ(c.Cell(2, 0), "2000");
  EXPECT_EQ(c.Cell(2, 2), "0");
  // He caught no games in 2000, so there are no chances to divide by; the cell reads .000 and not
  // blank.
  EXPECT_EQ(c.Cell(2, 13), ".000");
  EXPECT_EQ(c.Cell(3, 0), "");
  EXPECT_EQ(c.Cell(3, 3), "500");
  EXPECT_EQ(c.Cell(3, 9), "7");
  EXPECT_EQ(c.Cell(3, 12), ".600");
  EXPECT_GT(c.columnWidths[10], 0);

  const TextGrid first = DisplayHistoryFielding(h, 2);
  EXPECT_EQ(first.Cell(1, 9), "");  // no passed balls off the "C" tab
  // The summary still writes a zero in the column that the season rows leave blank.
  EXPECT_EQ(first.Cell(3, 9), "0");
  EXPECT_EQ(first.Cell(3, 2), "80");
  for (int column : {10, 11, 12}) EXPECT_EQ(first.columnWidths[static_cast<std::size_t>(column)], 0);

  // A tie goes to the lower position; nobody who fielded nowhere opens on "P".
  GamesAt(Player(), 3, 70);
  EXPECT_EQ(Show().fieldingTab, 1);
  source.records.clear();
  GamesAt(Player(), 3, 0);
  EXPECT_EQ(Show().fieldingTab, 0);

  // The playoff row reads "PLY" and holds his playoff fielding.
  w().PlayerPlayoffTable[1][1].PlayoffFieldingLines[5].GamesAtPosition = 4;
  const PlayerHistory playoff = Show(HistoryStat::Playoff);
  // With the records gone the playoff row comes first, directly below the header.
  const TextGrid ss = DisplayHistoryFielding(playoff, 5);
  EXPECT_EQ(ss.Cell(1, 0), "PLY");
  EXPECT_EQ(ss.Cell(1, 2), "4");
}

TEST_F(CardHistoryTest, TheKeyCacheReadsOnlyHisRecordsAndIsDroppedWhenAsked) {
  source.records = {Season(1998, 450, 120), Season(1996, 400, 100)};
  // Fifty records under other names make 52 in all. Only the two that match his key may be read in
  // full, which is what the count of 2 after the first Show() proves.
  for (int i = 0; i < 50; ++i) {
    PlayerRecord other = Season(1990 + i % 10, 100, 10);
    other.LastName = "Other" + std::to_string(i);
    source.records.push_back(other);
  }
  Show();
  EXPECT_EQ(source.keyReads, 1);
  EXPECT_EQ(source.reads, 2);
  Show(HistoryStat::Replay);
  EXPECT_EQ(source.keyReads, 1);  // the lists chosen again: the same keys
  // The keys are kept, the records are not: each Show() reads his two again, so the count goes
  // from 2 to 4.
  EXPECT_EQ(source.reads, 4);
  // The keys are read again in three separate situations: this flag is cleared, the cache is
  // dropped, or the stamp differs. Each step changes just one of them, and keyReads must rise by
  // exactly one.
  CareerTableOf(p()).EncyclopediaKeysLoaded = false;
  Show();
  EXPECT_EQ(source.keyReads, 2);
  ClearEncyclopediaReportCache(p());
  Show();
  EXPECT_EQ(source.keyReads, 3);
  source.stamp.size = 2;  // the file changed
  Show();
  EXPECT_EQ(source.keyReads, 4);
  EXPECT_EQ(EncyclopediaKeysOf(p()).EncyclopediaRecordCount, 52);
}

TEST_F(CardHistoryTest, TheFileIsReadOnlyWholeRecordsAndNeverCreated) {
  SettingsRecord& s = p().settings->record;
  // The choice is 2 while the name is stored at index 1, so the choice runs one ahead of the index
  // of the names.
  s.Set(setting::CurrentEncyclopedia, std::uint8_t{2});
  s.Set(setting::EncyclopediaNames, 1, "Classic");
  const std::filesystem::path file = p().folders.DataRootFolder / "Classic";
  // Only the folder is made. The encyclopedia itself must still be missing for the first check,
  // which also shows that reading does not create it.
  std::filesystem::create_directories(p().folders.DataRootFolder);

  // Missing: no seasons, and no file made.
  EXPECT_EQ(DisplayHistory(p(), 1, 1, kTeam, HistoryStat::Real, HistorySeasons::All).recordsFound, 0);
  EXPECT_FALSE(std::filesystem::exists(file));

  PlayerRecord a = Season(1998, 450, 120), b = Season(1996, 400, 100);
  // The record numbers differ so that the two seasons get separate places in the file.
  a.PlayerRecordNumber = 1;
  b.PlayerRecordNumber = 2;
  WritePlayerRecordTo(file, a);
  WritePlayerRecordTo(file, b);
  EXPECT_EQ(DisplayHistory(p(), 1, 1, kTeam, HistoryStat::Real, HistorySeasons::All).recordsFound, 2);
  // A cut last record does not count.
  TruncateFile(file, 2 * kPlayerRecordLength - 100);
  const PlayerHistory cut = DisplayHistory(p(), 1, 1, kTeam, HistoryStat::Real, HistorySeasons::All);
  EXPECT_EQ(cut.recordsFound, 1);
  EXPECT_EQ(cut.EncGridBatting.Cell(1, 0), "1998");
  // A blank slot, or a name that is no bare file name: no seasons.
  s.Set(setting::EncyclopediaNames, 1, "");
  EXPECT_TRUE(CurrentEncyclopediaFile(p()).empty());
  // The file this leads to is not one in the data folder itself. The name is refused as text, so
  // CurrentEncyclopediaFile returns an empty path and the history is empty.
  s.Set(setting::EncyclopediaNames, 1, "../Classic");
  EXPECT_TRUE(CurrentEncyclopediaFile(p()).empty());
  EXPECT_EQ(DisplayHistory(p(), 1, 1, kTeam, HistoryStat::Real, HistorySeasons::All).recordsFound, 0);
}

TEST_F(CardHistoryTest, ProjectionLeaguesKeepSeasonsOfHisOwnYear) {
  // The folder's last part has to end in "projection", in upper or lower case, and a closing slash
  // or backslash is ignored. "Projection 2000" has the word at the front only and does not count.
  for (const auto& [folder, projection] : std::vector<std::pair<std::string, bool>>{
           {"/x/My Projection", true}, {"/x/MYPROJECTION/", true}, {"C:\\leagues\\projection\\", true},
           {"/x/Projection 2000", false}, {"/x/league", false}})
    EXPECT_EQ(IsProjectionLeague(folder), projection) << folder;
  // The record is from 2000, his current year, which is otherwise left out as a copy of the season
  // already shown.
  source.records = {Season(2000, 450, 120)};
  EXPECT_EQ(Show().recordsFound, 0);
  // Only the path held in the program changes; no folder is made or renamed on disk. The same
  // record is now kept.
  p().folders.ActiveLeagueFolder = p().folders.ActiveLeagueFolder.parent_path() / "TestPROJECTION";
  EXPECT_EQ(Show().recordsFound, 1);
}

TEST_F(CardHistoryTest, AListChoiceReachesTheSettingsFileOnlyWhenItChanges) {
  const std::filesystem::path file = SettingsFilePath(p());
  std::filesystem::create_directories(file.parent_path());
  for (const U8Field& field : {setting::CurrentEncyclopedia, setting::HistoryStatChoice, setting::HistorySeasonChoice}) {
    // Each setting starts at 1, so asking for 1 is no change and asking for 2 is.
    p().settings->record.Set(field, std::uint8_t{1});
    // The file is removed before each round, because the one written for the setting before would
    // make the checks below meaningless.
    std::filesystem::remove(file);
    EXPECT_FALSE(KeepHistoryChoice(p(), field, 1));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(KeepHistoryChoice(p(), field, 2));
    EXPECT_EQ(p().settings->record.Get(field), 2);
    ASSERT_TRUE(std::filesystem::exists(file));
  }
}

// Needs no program, so it is a plain TEST. The digit after the point is the number of outs left
// over, not a decimal fraction: 601 outs give "200.1". Whole innings have no point, less than one
// inning has no leading zero, and no outs give an empty text.
TEST(HistoryInningsText, WholeInningsAndOuts) {
  EXPECT_EQ(HistoryInningsText(601), "200.1");
  EXPECT_EQ(HistoryInningsText(600), "200");
  EXPECT_EQ(HistoryInningsText(2), ".2");
  EXPECT_EQ(HistoryInningsText(0), "");
}

}  // namespace
}  // namespace bb
