/*
 * Tests three features that share the game fixture: the crowd sound tick, the ticker of other
 * games and the leader lists. The crowd tests call the tick by hand with a fake media port and a
 * seeded random source, then read volumes, pauses and file names. The ticker tests turn a table of
 * entries into rows and into a panel. The leader tests write players to the player file, let the
 * lists be ranked from it, and compare both the lists kept with the program and the printed report
 * lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/game_fixture.h"
#include "engine/session/scoring/score_ticker.h"
#include "game/cards/crowd_ambience.h"
#include "game/cards/game_leaders.h"
#include "game/cards/ticker_panel.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "platform/media/media_port.h"
#include "platform/numbers/random_source.h"
#include "platform/files/text_file.h"
#include "program/leader_lists.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/league_records.h"

namespace bb::test {
namespace {

// Records what the tick asks of the players; a playing clip reports its time left.
class FakeMedia : public SilentMediaPort {
 public:
  // SetSource keeps the last file per player, so a missing key means that no file was given to
  // that player.
  void SetSource(int player, const std::string& file) override { sources[player] = file; }
  // A mark set here is not cleared by later calls; it tells that a pause was asked for at some
  // time, not that the player is paused now.
  void Pause(int player) override { paused[player] = true; }
  std::string Status(int player) const override { return playing.count(player) ? "Playing" : "Ready"; }
  double Position(int) const override { return 0; }
  // Position is fixed at 0, so the duration given here is also the time left.
  double Duration(int player) const override { return playing.count(player) ? playing.at(player) : 0; }
  std::map<int, std::string> sources;
  std::map<int, bool> paused;
  std::map<int, double> playing;  // seconds left
};

class CrowdTest : public ::testing::Test {
 protected:
  CrowdTest() {
    p.session.GameUnderway = "Y";
    g.QuickPlayMode = 0;
    // This 80 is the full volume behind the expected figures: a loudness of 0.1 gives 8.
    p.settings->record.Set(setting::AmbientCrowdVolume, static_cast<std::int16_t>(80));
    p.settings->record.Set(setting::SoundEffectsOn, static_cast<std::uint8_t>(1));
    p.settings->record.Set(setting::NarratorOn, static_cast<std::int16_t>(0));
    // Player 0 has a clip with 60 seconds left, while player 1 is not playing and reports "Ready".
    media.playing[0] = 60;
  }
  void Tick() { CrowdAmbienceTick(p, media, state, rng, CrowdTickContext{true}); }
  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
  FakeMedia media;
  CrowdAmbienceState state;
  // The fixed seed makes the random choices the same in each run.
  RandomSource rng{42};
};

TEST_F(CrowdTest, LoudnessFollowsTheScoreAndTheInning) {
  // The expected values are left as products so that each factor can be seen; this one comes to
  // about 1.45, so the loudness may exceed 1.
  EXPECT_NEAR(CrowdLoudness(9, 9, 0, 0, 2), 0.7 * 1.48 * 1.4, 1e-9);
  EXPECT_NEAR(CrowdLoudness(6, 9, 15, 0, 1), 0.7 * 0.1 * 0.8, 1e-9);  // the 0.1 floor, then the sixth inning's blowout
  EXPECT_NEAR(CrowdLoudness(2, 9, 0, 0, 1), (0.7 - 3 * 0.05) * 1.0, 1e-9);
}

TEST_F(CrowdTest, TheFirstInningIsQuietTheEarlyInningsCappedAndSoundOffPauses) {
  f.Bat(1, 1, 1);
  g.Outs = 0;
  // A five-run lead would change the loudness later on, but in the first inning it has no effect.
  g.RunsBySide[1] = 5;
  Tick();
  EXPECT_EQ(media.Volume(0), 8);  // 10% of 80 whatever the score
  EXPECT_EQ(media.Volume(1), 8);
  f.Bat(1, 1, 3);
  g.RunsBySide[1] = 0;
  Tick();
  // In the third inning the cap is 10 x 3 = 30.
  EXPECT_EQ(media.Volume(0), 30);  // capped at 10 x the inning
  // The visitors 15 ahead in the seventh: the 0.1 floor, then the blowout's 0.7.
  f.Bat(1, 1, 7);
  g.RunsBySide[1] = 15;
  Tick();
  // 0.7 x 0.1 x 0.7 x 80 is 3.92, which rounds to 4.
  EXPECT_EQ(media.Volume(0), 4);  // Round(0.7 x 0.1 x 0.7 x 80)
  p.settings->record.Set(setting::SoundEffectsOn, static_cast<std::uint8_t>(0));
  Tick();
  EXPECT_EQ(media.Volume(0), 0);
  EXPECT_TRUE(media.paused[0]);
  EXPECT_TRUE(media.paused[1]);
  // The end of the game stops the timer.
  p.session.GameOver = "Y";
  Tick();
  // The end of the game is noticed even though the sound effects are still off from the step
  // above.
  EXPECT_FALSE(state.TimerRunning);
}

TEST_F(CrowdTest, NoVendorUntilAboutThreeHundredTicksAfterTheLastOne) {
  f.Bat(2, 1, 8);
  auto& sounds = p.working->TeamSoundTable;
  p.working->CurrentTeam = 2;
  // Both file kinds are filled for all ten values of v, so a drawn vendor sound has a name
  // whichever v comes up.
  for (int v = 0; v < 10; ++v) {
    sounds[2].File(v, 9) = "vendor.wav";
    sounds[2].File(v, 10) = "vendor.mp3";
  }
  // Zero means that a vendor has only just been heard, so the wait starts from its beginning.
  state.VendorTicks = 0;
  // The -1 stays if no vendor turns up within 2000 ticks, and the check below then fails as it
  // does for one that comes too early.
  int firstVendor = -1;
  for (int tick = 1; tick <= 2000 && firstVendor < 0; ++tick) {
    Tick();
    if (!state.VendorSoundFile.empty()) firstVendor = tick;
  }
  EXPECT_GT(firstVendor, 300);
  // A new game's count starts high: the vendor may come at once.
  state = CrowdAmbienceState{};
  EXPECT_EQ(state.VendorTicks, 9999);
}

TEST_F(CrowdTest, OnlyWaveAndMp3VendorFilesFoundInTheSoundsFolderArePlayed) {
  f.Bat(2, 1, 8);
  // Both files really exist on disk, so the .ogg one is turned down for its type and not because
  // it is missing. The wave file's name differs in case from the table's entry.
  p.settings->SoundsFolder = f.tp.root() / "sounds";
  std::filesystem::create_directories(p.settings->SoundsFolder);
  { std::ofstream(p.settings->SoundsFolder / "Vendor.WAV") << "RIFF"; }
  { std::ofstream(p.settings->SoundsFolder / "vendor.ogg") << "OggS"; }
  p.working->CurrentTeam = 2;
  for (int v = 0; v < 10; ++v) {
    p.working->TeamSoundTable[2].File(v, 9) = "vendor.wav";
    p.working->TeamSoundTable[2].File(v, 10) = "vendor.ogg";
  }
  bool wave = false, other = false;
  // Which file is drawn is random, so the loop runs until both kinds have come up, with 2000 tries
  // as the bound.
  for (int tries = 0; tries < 2000 && !(wave && other); ++tries) {
    // The count is put back to its high start and the earlier file name and source are wiped, so
    // what is found after Tick comes from that tick alone.
    state.VendorTicks = 9999;
    state.VendorSoundFile.clear();
    media.sources.erase(8);
    Tick();
    if (state.VendorSoundFile == "vendor.wav") {
      wave = true;
      // The ASSERT must come before the map is indexed, because indexing a missing key would
      // insert an empty name.
      ASSERT_TRUE(media.sources.count(8));
      EXPECT_EQ(std::filesystem::path(media.sources[8]).filename(), "Vendor.WAV");  // found whatever its case
    } else if (state.VendorSoundFile == "vendor.ogg") {
      other = true;
      // The chosen name is still kept in the state; what must not happen is that player 8 receives
      // the file.
      EXPECT_EQ(media.sources.count(8), 0u);
    }
  }
  EXPECT_TRUE(wave && other);
}

// ---- The ticker.

TickerRecord Entry(int game, int clock, int visitors, int home, bool final, int inning = 5) {
  // The score is 3 to 4 and the half is the bottom one in each entry, so a running game shows as
  // "B5" by default. A finished game shows " F" and its inning does not matter.
  TickerRecord r;
  r.GameNumber = static_cast<std::int16_t>(game);
  r.Clock = static_cast<std::int16_t>(clock);
  r.Teams = {static_cast<std::uint8_t>(visitors), static_cast<std::uint8_t>(home)};
  r.Runs = {3, 4};
  r.Final = final ? 1 : 0;
  r.Inning = static_cast<std::uint8_t>(inning);
  r.Half = 2;
  r.PitcherNotes = {"Smith 5 IP", "Jones 6 IP"};
  return r;
}

TEST(TickerTest, OnlyOtherGamesAtTheClockAndFinishedGamesOnceThreeRowsEach) {
  GameFixture f;
  Program& p = f.p;
  GameState& g = *p.game;
  auto& teams = p.directory->TeamTable;
  // Teams 1 and 2 play the fixture's own game, so names are needed just for the teams of the other
  // games.
  for (int t = 3; t <= 8; ++t) {
    teams[static_cast<std::size_t>(t)].TeamCity = "City" + std::to_string(t);
    teams[static_cast<std::size_t>(t)].TeamAbbreviation = "C" + std::to_string(t);
  }
  GameScreenModel m{std::make_unique<FixedPitchMeasure>()};
  g.TickerClock = 1500;
  EXPECT_EQ(TickerRows(p).size(), 1u);  // the header alone
  // The clock stands at 1500. Game 7 counts once though it is listed twice, and game 9 is current;
  // with three rows each and the header that makes 1 + 2 * 3 = 7.
  g.TickerTable = {Entry(7, 1400, 3, 4, true),  Entry(7, 1455, 3, 4, true),   // finished earlier: once
                   Entry(8, 1455, 5, 6, false),                              // stale: not shown
                   Entry(9, 1500, 7, 8, false),                              // now
                   Entry(10, 1500, 1, 8, false)};                            // this game's team plays
  g.TickerCount = static_cast<int>(g.TickerTable.size());
  auto rows = TickerRows(p);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Inn", "Score", "Pitching"}));
  EXPECT_EQ(rows[1][0], " F");
  EXPECT_EQ(rows[1][1], " City3 3 City4 4");
  EXPECT_EQ(rows[1][2], "C3: Smith 5 IP    C4: Jones 6 IP");
  // Row 4 is the first row of game 9, since rows 1 to 3 belong to game 7.
  EXPECT_EQ(rows[4][0], "B5");
  m.Item("ScorePicture", 0, ItemKind::Shape).rect = {9000, 100, 4000, 1500};
  ToggleTicker(p, m);
  const DisplayItem& grid = m.Item("TickerGrid", 0, ItemKind::TextTable);
  EXPECT_TRUE(m.Item("TickerPicture", 0, ItemKind::Shape).visible);
  EXPECT_EQ(m.Item("TickerPicture", 0, ItemKind::Shape).rect.width, 6000);
  ASSERT_EQ(grid.rowHeights.size(), 7u);
  // Row 3 is the last of game 7's three rows and is half as high as the header.
  EXPECT_EQ(grid.rowHeights[3] * 2, grid.rowHeights[0]);
  EXPECT_EQ(grid.columnWidths[0], 500);
  // The same call closes the panel when it is open.
  ToggleTicker(p, m);
  EXPECT_FALSE(m.Item("TickerPicture", 0, ItemKind::Shape).visible);
}

// ---- The leaders.

TEST(LeadersTest, BlankRanksForFewQualifiersZeroEraAndExcludedLeaguesLeftOut) {
  GameFixture f;
  Program& p = f.p;
  p.directory->TeamTable[1].TeamAbbreviation = "BOS";
  for (int n = 1; n <= 25; ++n) {
    PlayerRecord r;
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.LastName = "Player" + std::to_string(n);
    r.PlayerTeamNumber = 1;
    // Player 25 hits the most home runs but sits in league 2, which the report leaves out; this
    // separates ranking from printing.
    r.StatLeague = n == 25 ? 2 : 1;
    BlockLine(r.SplitBattingLines, 1, 2).HomeRuns = static_cast<std::uint8_t>(n);
    BlockLine(r.SplitBattingLines, 1, 2).RunsBattedIn = static_cast<std::int16_t>(n);
    BlockLine(r.SplitBattingLines, 1, 2).AtBats = 10;
    // Only five batters hit; the others are ranked at .000 but not printed.
    if (n <= 5) BlockLine(r.SplitBattingLines, 1, 2).BaseHits = static_cast<std::int16_t>(n);
    // Three games without an out is the edge case for the earned run average, which would
    // otherwise divide by zero.
    if (n == 7) r.PitchingTotals[1].GamesPitched = 3;  // no outs
    WritePlayerRecord(p, r);
  }
  LeaderOptions options;
  // Leagues are filtered when the report is printed; the ranking of the lists pays no heed to this
  // function.
  options.leagueIncluded = [](int league) { return league == 1; };
  FillLeaderListsFromPlayerFile(p, options);
  EXPECT_EQ(LeaderListOf(p, LeaderListKind::HomeRuns)[0], 25) << "the lists rank every league";
  std::vector<std::string> lines = LeaderReportLines(p, false, options);
  ASSERT_GE(lines.size(), 23u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1].substr(0, 21), "      Batting Average");
  EXPECT_EQ(lines[1].substr(32, 12), "   Home Runs");
  // Rank 1: the best average, and the home-run leader of the included league (24, not 25).
  EXPECT_EQ(lines[2].substr(0, 32), "    1 Player5       BOS .500    ");
  EXPECT_EQ(lines[2].substr(32, 24), " 1 Player24      BOS  24");
  // Rank 6 has no batting average: its first list is blank.
  EXPECT_EQ(lines[7].substr(0, 32), std::string(32, ' '));
  // Rank 20 of the home runs is player 5, because the printed list runs from 24 down to 5.
  EXPECT_NE(lines[21].find("Player5 "), std::string::npos) << "HR still lists 20";
  for (const std::string& line : lines) EXPECT_EQ(line.find("Player25"), std::string::npos);
  // The pitching report gets its own test of who qualifies; player 7 alone has pitched in a game,
  // so he is first.
  options.qualifies = [](const PlayerRecord& r) { return r.PitchingTotals[1].GamesPitched > 0; };
  lines = LeaderReportLines(p, true, options);
  EXPECT_EQ(lines[2].substr(0, 26), "    1 Player7        BOS 0");
  EXPECT_NE(lines[2].find("0.00"), std::string::npos);
  GameScreenModel m{std::make_unique<FixedPitchMeasure>()};
  ShowGameLeaders(p, m, true, options);
  EXPECT_TRUE(m.Item("BoxPicture", 0, ItemKind::Shape).visible);
  EXPECT_EQ(m.Item("HideBoxPictureCommand").caption, "Hide");
  // Showing the leaders also goes with a text file among the league's files, and by now it has
  // lines in it.
  EXPECT_FALSE(ReadLines(p.LeagueFile("VPC.txt")).empty());
  HideBoxPicture(m);
  EXPECT_FALSE(m.Item("BoxPicture", 0, ItemKind::Shape).visible);
}

// A batter of team `team` with the replay line given, written to the player file.
void WriteBatter(Program& p, int number, int team, int atBats, int hits, int homeRuns, int walks = 0) {
  PlayerRecord r;
  r.PlayerRecordNumber = static_cast<std::int16_t>(number);
  r.LastName = "Batter" + std::to_string(number);
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.StatLeague = 1;
  // The figures are set through a reference into r, so they must all be in place before the record
  // is written. Anything not given here keeps the new record's defaults.
  StatLine& line = BlockLine(r.SplitBattingLines, 2, 2);
  line.AtBats = static_cast<std::int16_t>(atBats);
  line.BaseHits = static_cast<std::int16_t>(hits);
  line.HomeRuns = static_cast<std::uint8_t>(homeRuns);
  line.BasesOnBalls = static_cast<std::int16_t>(walks);
  WritePlayerRecord(p, r);
}

// A leader list has a fixed number of places and 0 marks an empty one. Dropping the zeros keeps
// the order and leaves the ranked record numbers.
std::vector<int> Placed(const std::vector<int>& list) {
  std::vector<int> out;
  for (int n : list) {
    if (n != 0) out.push_back(n);
  }
  return out;
}

TEST(LeadersTest, TheBattingLeadersRankThePlayerFileIntoTheirOwnProgramsLists) {
  // Two programs are alive at once, so a list shared between them would show up as one program's
  // ranking in the other.
  GameFixture a, b;
  a.p.directory->TeamTable[1].TeamAbbreviation = "BOS";
  // Program a: 1 and 2 tie at 5 home runs, 3 hits most; 4 is a free agent, 5 has
  // only a walk, 6 has no plate appearance, 7 belongs to no team.
  WriteBatter(a.p, 1, 1, 20, 5, 5);
  WriteBatter(a.p, 2, 1, 20, 4, 5);
  WriteBatter(a.p, 3, 1, 20, 9, 1);
  // With 9 home runs and a .500 average this free agent would lead both lists if he were counted;
  // so would batter 7, with 8 and .667, among the rest.
  WriteBatter(a.p, 4, 99, 20, 10, 9);
  WriteBatter(a.p, 5, 1, 0, 0, 0, 1);
  WriteBatter(a.p, 6, 1, 0, 0, 0);
  WriteBatter(a.p, 7, 0, 30, 20, 8);
  // In program b the home runs fall as the number rises: 3, 2 and 1 for batters 1 to 3.
  for (int n = 1; n <= 3; ++n) WriteBatter(b.p, n, 1, 10, n, 4 - n);
  EXPECT_TRUE(LeaderListOf(a.p, LeaderListKind::HomeRuns).empty()) << "nothing fills the lists by itself";

  GameScreenModel ma{std::make_unique<FixedPitchMeasure>()};
  ShowGameLeaders(a.p, ma, false);
  ASSERT_EQ(LeaderListOf(a.p, LeaderListKind::HomeRuns).size(), kLeaderListPlaces);
  // Batter 5 is ranked with no home run at all, since his walk makes him a batter; batter 6 has
  // nothing and stays out.
  EXPECT_EQ(Placed(LeaderListOf(a.p, LeaderListKind::HomeRuns)), (std::vector<int>{2, 1, 3, 5}))
      << "equal figures: the higher record number first; walks count as a plate appearance";
  // The averages are .450, .250 and .200, an order that differs from the home-run list.
  EXPECT_EQ(Placed(LeaderListOf(a.p, LeaderListKind::Average)), (std::vector<int>{3, 1, 2}))
      << "only batters with an at-bat qualify by default";
  EXPECT_TRUE(LeaderListOf(b.p, LeaderListKind::HomeRuns).empty()) << "another program's lists are its own";

  GameScreenModel mb{std::make_unique<FixedPitchMeasure>()};
  ShowGameLeaders(b.p, mb, false);
  EXPECT_EQ(Placed(LeaderListOf(b.p, LeaderListKind::HomeRuns)), (std::vector<int>{1, 2, 3}));
  // Program a is read again after b has filled its own lists, to prove that its order did not
  // change.
  EXPECT_EQ(Placed(LeaderListOf(a.p, LeaderListKind::HomeRuns)), (std::vector<int>{2, 1, 3, 5}));

  // The report takes its order from the kept list and its values from the file.
  SetLeaderList(a.p, LeaderListKind::HomeRuns, {3, 6, 1});
  std::vector<std::string> lines = LeaderReportLines(a.p, false);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[2].substr(32, 24), " 1 Batter3       BOS   1");
  EXPECT_LE(lines[3].size(), 32u) << "a ranked player without a home run leaves his rank blank";
  // Batter 1 keeps rank 3; the blank at rank 2 does not move him up.
  EXPECT_EQ(lines[4].substr(32, 24), " 3 Batter1       BOS   5");
  EXPECT_EQ(lines[5].size(), 0u) << "nobody below the list's last place";
}

TEST(LeadersTest, TheBattingLeadersKeepTheirTopTwentyAsTheAverageList) {
  GameFixture f;
  // The averages run from .390 for batter 1 down to .100 for batter 30, so the expected order is
  // simply the record numbers.
  for (int n = 1; n <= 30; ++n) WriteBatter(f.p, n, 1, 100, 40 - n, 0);
  FillLeaderListsFromPlayerFile(f.p);
  EXPECT_EQ(Placed(LeaderListOf(f.p, LeaderListKind::Average)).size(), 30u);
  GameScreenModel m{std::make_unique<FixedPitchMeasure>()};
  ShowGameLeaders(f.p, m, true);
  EXPECT_EQ(Placed(LeaderListOf(f.p, LeaderListKind::Average)).size(), 30u) << "the pitching leaders leave them";
  ShowGameLeaders(f.p, m, false);
  const std::vector<int>& average = LeaderListOf(f.p, LeaderListKind::Average);
  // The list keeps its full length after the cut; the places behind the twentieth hold 0.
  ASSERT_EQ(average.size(), kLeaderListPlaces);
  std::vector<int> top20;
  for (int n = 1; n <= 20; ++n) top20.push_back(n);
  EXPECT_EQ(Placed(average), top20);
  // The cut to twenty concerns the average list alone: the home-run list still has its 30 batters,
  // though none of them hit one.
  EXPECT_EQ(Placed(LeaderListOf(f.p, LeaderListKind::HomeRuns)).size(), 30u);
}

}  // namespace
}  // namespace bb::test
