/*
 * Follows the season builder from source CSV files to a season that can be played. NegroFixture
 * writes the seven files, LoadNegroLeagueSources reads them into tables, and
 * BuildNegroLeagueSeasons turns the tables into a season folder and makes it the active league.
 * The tests check the refusals on the way, the stored result and a headless game between two built
 * teams; the player step also runs alone, to show its estimates before later steps change them.
 * The schedule-only rebuild and the switch-hitter list have tests of their own. Expected messages
 * are queued before the call that raises them.
 */
#include "history/tools/negro_leagues/negro_league_build.h"
#include "history/tools/negro_leagues/negro_league_sources.h"
#include "history/tools/negro_leagues/switch_hitter_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/session/headless_game.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/address_book.h"
#include "store/league/league_rules.h"
#include "store/league/league_switch.h"
#include "store/league/schedule.h"
#include "store/team/team_io.h"
#include "support/test_program.h"
#include "history/tools/negro_league_fixture.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using test::Header;
using test::NegroFixture;
using test::Row;

// Has the 1945 files on disk before a test starts but leaves the loading to the test, so that it
// can change a file first. Build has already written the files, so a later change to the fixture's
// texts counts only after Write or Put.
class NegroLeagues : public ::testing::Test {
 protected:
  void SetUp() override {
    sources.SourceFolder = t.root() / "negro";
    fixture.Build();
    // A marker: the season test expects 1945 Negro League in its place.
    p.rules->AddressBookRecord.AddressBookLeagueName = "Before";
  }
  fs::path Seasons() { return LoadToolFolders(p)[ToolFolder::HistoryRoot]; }
  fs::path Season() { return Seasons() / "ZT1945NegroLeague"; }
  std::vector<PlayerRecord> Players() {
    std::vector<PlayerRecord> out;
    const auto bytes = ReadWholeFile(Season() / "ZTPlayer");
    // Record numbers start at 1, and only whole records are taken.
    for (std::size_t n = 1; n * kPlayerRecordLength <= bytes.size(); ++n)
      out.push_back(ReadPlayerRecordFrom(Season() / "ZTPlayer", static_cast<std::int64_t>(n)));
    return out;
  }
  // Loads and builds 1945. The check on the load is an EXPECT because a fatal ASSERT cannot stand
  // in a function that returns a value; the build is therefore tried even after a failed load.
  bool Build(NegroLeagueRun& run) {
    std::string problem;
    EXPECT_TRUE(LoadNegroLeagueSources(sources, &problem)) << problem;
    t.prompts().ExpectMessage("Finished Creating Negro League Seasons!");
    return BuildNegroLeagueSeasons(p, sources, {1945}, run);
  }
  // Stays ahead of p and fixture, which are initialised from it.
  test::TestProgram t;
  Program& p = t.p();
  NegroLeagueSources sources;
  NegroFixture fixture{t.root() / "negro"};
};

// Cell takes the column first and then the row, both from 1. The teams and master tables keep
// their header as row 1, while the schedule's first row is already a game.
TEST_F(NegroLeagues, TableReaderStoresSwitchHittersAndRefusesMisalignedFiles) {
  std::string problem;
  ASSERT_TRUE(LoadNegroLeagueSources(sources, &problem)) << problem;
  // The header, six teams of 1945 and the one of 1944.
  EXPECT_EQ(sources.SourceTeams.Count(), 8u);  // the header is row 1
  // Row 4 is the third player after the header. The file has B for him, and the load stores S.
  EXPECT_EQ(sources.SourceMaster.Cell(25, 4), "S");
  // Six games of 1945 and one of 1944, two rows each.
  EXPECT_EQ(sources.SourceSchedule.Count(), 14u);  // the header dropped
  EXPECT_EQ(sources.SourceSchedule.Cell(2, 1), "5/3/1945");

  // Three commas and twenty more make 24 fields, one too many.
  fixture.Put(kNegroBattingFile.name, fixture.batting + "x,1945,,KCM" + std::string(20, ',') + "\n");
  EXPECT_FALSE(LoadNegroLeagueSources(sources, &problem));
  EXPECT_NE(problem.find("more than 23 fields"), std::string::npos) << problem;
  fixture.Put(kNegroBattingFile.name, fixture.batting + "x,1945\n");
  EXPECT_FALSE(LoadNegroLeagueSources(sources, &problem));
  EXPECT_NE(problem.find("fewer than 23 fields"), std::string::npos) << problem;
  // The good batting file goes back, so that the next refusal can only be about the schedule.
  fixture.Put(kNegroBattingFile.name, fixture.batting);

  // Row 14 of the schedule with a year outside 1900..1950.
  fixture.Put(kNegroScheduleFile.name, fixture.schedule.substr(0, fixture.schedule.rfind("1944,6/1/1944")) +
                                           Row(13, {{1, "1851"}, {2, "5/3/1851"}}));
  EXPECT_FALSE(LoadNegroLeagueSources(sources, &problem));
  // The row number leaves out the header: twelve rows of 1945 and one of 1944 come before this
  // one.
  EXPECT_EQ(problem, "DX---- 14-5/3/1851");
}

// The question comes after the load, so No leaves the tables filled and only the season folder
// unmade.
TEST_F(NegroLeagues, NoToTheQuestionWritesNothing) {
  t.prompts().ExpectMessage("Done Loading Data! Create Seasons?", PromptAnswer::No);
  LoadAllDataAndCreateSeasons(p, sources);
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_FALSE(fs::exists(Season()));
  EXPECT_EQ(sources.SourceTeams.Count(), 8u);
}

// The load accepts the text OF; it is the build that refuses it, and it must do so before a folder
// exists, finished or under its .building- name.
TEST_F(NegroLeagues, AFieldingRowWithoutAPositionStopsBeforeAnyFolder) {
  fixture.Field("KCMb1", "KCM", "OF", 3);
  fixture.Write();
  std::string problem;
  ASSERT_TRUE(LoadNegroLeagueSources(sources, &problem));
  t.prompts().ExpectMessage("Missing Position:OF");
  NegroLeagueRun run;
  EXPECT_FALSE(BuildNegroLeagueSeasons(p, sources, {1945}, run));
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_FALSE(fs::exists(Season()));
  EXPECT_TRUE(fs::is_empty(Seasons()) || !fs::exists(Seasons() / ".building-ZT1945NegroLeague"));
}

// Small letters count as capitals. 0 stands for a row that is accepted but gives no fielding
// position, as the fixture's PH row is; -1 stands for a text the build refuses, as it does OF.
TEST(NegroFieldingPositions, TextsAndTheirPositions) {
  const std::vector<std::pair<std::string, int>> cases = {{"P", 1}, {"C", 2}, {"c", 2},  {"1B", 3}, {"2B", 4},
                                                          {"3B", 5}, {"SS", 6}, {"LF", 7}, {"CF", 8}, {"RF", 9},
                                                          {"PH", 0}, {"PR", 0}, {"", 0},   {"OF", -1}, {"DH", -1}};
  for (const auto& [text, position] : cases) EXPECT_EQ(NegroFieldingPosition(text), position) << text;
}

// Checks the season mostly by loading it back from its own files, so that what was stored is
// tested along with what was computed, and then plays a game with it.
TEST_F(NegroLeagues, BuildsTheSeasonWhichLoadsAndPlays) {
  NegroLeagueRun run;
  ASSERT_TRUE(Build(run));
  EXPECT_TRUE(t.prompts().Failures().empty()) << t.prompts().Failures()[0];
  ASSERT_EQ(run.seasons.size(), 1u);
  EXPECT_FALSE(fs::exists(Seasons() / ".building-ZT1945NegroLeague"));
  // The last progress line: six teams done, the last of them number 14, with its name cut to 15
  // characters.
  EXPECT_EQ(ToolProgressOf(p).Latest(kNegroLeagueCaption), "TeamCT: 6   14-Baltimore Elite");

  // The built season is the active league now.
  EXPECT_EQ(fs::canonical(p.folders.ActiveLeagueFolder), fs::canonical(Season()));
  const auto& teams = p.directory->TeamTable;
  // The two NAL teams are numbered from 1 and the four NNL teams from 11, in the order of the
  // teams file, so number 3 stays free.
  for (int n : {1, 2, 11, 12, 13, 14}) EXPECT_EQ(teams[static_cast<std::size_t>(n)].TeamInUse, 1) << n;
  EXPECT_NE(teams[3].TeamInUse, 1);
  EXPECT_EQ(teams[11].TeamAbbreviation, "HOM");
  EXPECT_EQ(Trim(teams[1].TeamCity), "Kansas City Mon");
  EXPECT_EQ(Trim(teams[1].TeamManagerName), "Bat1 KCMHitter");
  // The manager row of BBB has an id that the master lacks, so the name stays blank.
  EXPECT_EQ(Trim(teams[2].TeamManagerName), "");
  EXPECT_EQ(teams[1].HomeForeColor, 16777215);
  LoadLeagueRules(p);
  // Wins and losses add up to 70 for each of the six teams, as 40 and 30 do for KCM.
  EXPECT_EQ(p.rules->LeagueRules.SeasonLength, 70);
  LoadAddressBook(p);
  EXPECT_EQ(Trim(p.rules->AddressBookRecord.AddressBookLeagueName), "1945 Negro League");

  const std::vector<PlayerRecord> players = Players();
  // The team loads clear a team's original-team codes when all its players share one.
  auto find = [&](const std::string& last, int team) -> const PlayerRecord* {
    // The first match in file order is returned, which matters for the last names that a team's
    // hitters or pitchers share. The pointer is into players and lives no longer than it.
    for (const PlayerRecord& r : players)
      if (Trim(r.LastName) == last && r.PlayerTeamNumber == team) return &r;
    return nullptr;
  };
  // 6 x 13 players, the runner, two records of the player of two teams; the row
  // without a master row is passed over and the batting pitcher has one record.
  EXPECT_EQ(players.size(), 6u * 13 + 3);
  const PlayerRecord* speed = find("Runner", 1);
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->BattingExtrasByKind[0].CaughtStealing, 1);  // 5 / 51 x 600: factor 0.22
  EXPECT_EQ(speed->Bats, 'S');
  // The fixture gives 1915 as the birth year: 1945 less 1915.
  EXPECT_EQ(speed->Age, 30);
  EXPECT_EQ(speed->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 8))].GamesAtPosition, 10);
  EXPECT_EQ(speed->StatLeague, 5);
  const PlayerRecord* movedKc = find("Teams", 1);
  const PlayerRecord* movedHom = find("Teams", 11);
  ASSERT_TRUE(movedKc && movedHom);
  // He has a record for each team. Of his two fielding rows for HOM, the 12 games at 1B count here
  // and the 3 as PH do not.
  EXPECT_EQ(movedHom->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 3))].GamesAtPosition, 12);
  const PlayerRecord* arm = find("KCMPitcher", 1);
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->ListWithPitchers, 1);
  // Four pitchers share this name. Only KCMp1 has a batting row, so the 40 at-bats also show that
  // he is the one found.
  EXPECT_EQ(arm->CombinedBattingLine.AtBats, 40);  // his batting row, same record
  // 240 outs divided by 3.
  EXPECT_EQ(arm->UsageLimitInnings, 80);
  const PlayerRecord* catcher = find("KCMHitter", 1);
  ASSERT_NE(catcher, nullptr);
  // The first of the nine hitters of this name plays C in the fixture; the 3 is column 14 of his
  // fielding row.
  EXPECT_EQ(catcher->PassedBalls[0], 3);
  EXPECT_GE(catcher->FieldingRange[1], 1);
  EXPECT_LE(catcher->FieldingRange[1], 8);
  for (const PlayerRecord& r : players) {
    EXPECT_EQ(r.ActiveFlag, 0) << r.LastName;
    EXPECT_EQ(r.AvailableToMonth, 12);
    // The pitcher's place is kept in neither saved lineup.
    for (std::size_t l : {0u, 5u}) EXPECT_NE(r.PresetLineupPosition[l], 1) << r.LastName;
  }
  // Eight and not nine, because the pitcher's place is left out of the saved lineup.
  int inLineupOne = 0;
  for (const PlayerRecord& r : players)
    if (r.PlayerTeamNumber == 1 && r.PresetLineupSpot[0] != 0) ++inLineupOne;
  EXPECT_EQ(inLineupOne, 8);

  // The schedule: each 1945 game once, the one of an unknown team left out.
  LoadSchedule(p);
  const CalendarState& c = *p.calendar;
  ASSERT_EQ(c.ScheduledGameCount, 5);
  EXPECT_EQ(run.seasons[0].games, 5);
  // Month, day, game of the day, visiting team, home team. The two games of 5/13 have the codes 1
  // and 5 and become games 1 and 2 of that day. The fixture writes hom in small letters, and it
  // still finds team 11.
  const std::vector<std::array<int, 5>> games = {{5, 3, 1, 2, 1}, {5, 13, 1, 1, 2}, {5, 13, 2, 1, 2}, {10, 3, 1, 12, 11}, {10, 13, 1, 14, 13}};
  for (std::size_t i = 0; i < games.size(); ++i) {
    const ScheduleGameRecord& g = c.ScheduleTable[i + 1];
    EXPECT_EQ(g.ScheduledMonth, games[i][0]) << i;
    EXPECT_EQ(g.ScheduledDay, games[i][1]) << i;
    EXPECT_EQ(g.GameNumberOfDay, games[i][2]) << i;
    EXPECT_EQ(g.GameTeamNumbers[1], games[i][3]) << i;
    EXPECT_EQ(g.GameTeamNumbers[2], games[i][4]) << i;
    EXPECT_EQ(g.ScheduledGameStatus, 'U');
    EXPECT_EQ(g.SideManagerKinds[1], 'C');
  }

  // Two of its teams play a game.
  WorkingSet& w = *p.working;
  for (int slot = 1; slot <= 2; ++slot) {
    // LoadTeam is given no team and goes by the working set, so these fields are set before each
    // call. Slot 1 takes the visitors, team 2, and slot 2 the home team, team 1, as in the first
    // scheduled game.
    w.TeamSlot = slot;
    w.CurrentTeam = slot == 1 ? 2 : 1;
    w.SlotTeamNumber[static_cast<std::size_t>(slot)] = w.CurrentTeam;
    LoadTeam(p);
  }
  StartHeadlessGame(p, {5, 3, "L", "N", 0});
  const HeadlessGameResult r = PlayHeadlessGame(p);
  EXPECT_TRUE(r.finished) << r.error;
  // Nine innings take at least 51 outs, so a game that broke off after a few plays would fail
  // here.
  EXPECT_GT(r.plays, 50);
}

// The player step alone, in the test's league: the estimates as the step stores them
// (the finishing's split estimates and team loads come after).
TEST_F(NegroLeagues, PlayerStepEstimatesWhatTheSourceLeavesAtZero) {
  std::string problem;
  ASSERT_TRUE(LoadNegroLeagueSources(sources, &problem)) << problem;
  std::vector<std::string> notes;
  NegroSeasonBuild b{sources, 1945, t.league(), {}, notes, 0};
  SetUpNegroSeason(p, b);
  BuildNegroSeasonPlayers(p, b);
  const PlayerRecord* speed = nullptr;
  const WorkingSet& w = *p.working;
  // The table counts from 1. Only one player has this last name, so the loop can run on after the
  // match.
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n)
    if (Trim(w.LeaguePlayerTable[static_cast<std::size_t>(n)].LastName) == "Runner")
      speed = &w.LeaguePlayerTable[static_cast<std::size_t>(n)];
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(b.idByRecord[static_cast<std::size_t>(speed->PlayerRecordNumber)], "speed");
  // The league-5 rates of the era table the season's files gave (per 1000 at-bats).
  const EraRecord& era = p.era->EraTable(5, 1945);
  // Scales a rate per 1000 to his 50 at-bats and rounds halves up: a rate of 88 gives 4.4 and so
  // 4, a rate of 90 gives 4.5 and so 5.
  auto estimate = [](double rate) { return static_cast<int>(std::floor(50 * rate / 1000 + 0.5)); };
  EXPECT_EQ(speed->CombinedBattingLine.Strikeouts, estimate(era.EraStrikeouts));
  EXPECT_EQ(speed->CombinedBattingLine.SacrificeFlies, estimate(era.EraSacrificeFlies));
  EXPECT_EQ(speed->BattingExtrasByKind[0].GroundedIntoDoublePlays, estimate(era.EraDoublePlays));
  // His source row has 0 strikeouts. Without this check, a rate of 0 would let the comparison pass
  // with nothing estimated.
  EXPECT_GT(speed->CombinedBattingLine.Strikeouts, 0);
  // The source has 5 steals and no caught stealing for him, so this 1 is an estimate too.
  EXPECT_EQ(speed->BattingExtrasByKind[0].CaughtStealing, 1);
  EXPECT_EQ(speed->SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))], speed->CombinedBattingLine);
  EXPECT_EQ(speed->UsageLimitAtBats, 50);
  // The same record on file, and its team's roster holds it.
  EXPECT_EQ(ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), speed->PlayerRecordNumber).CombinedBattingLine,
            speed->CombinedBattingLine);
  const auto& roster = p.directory->TeamTable[1].RosterPlayerNumbers;
  EXPECT_NE(std::find(roster.begin(), roster.end(), speed->PlayerRecordNumber), roster.end());
  EXPECT_TRUE(notes.empty());
}

// Relies on Build having made the 1945 season the active league, since the rebuild is given no
// season folder. It is asked twice: after No it goes no further, and after Yes it replaces the
// schedule.
TEST_F(NegroLeagues, ScheduleOnlyRebuildsTheActiveSeasonsSchedule) {
  NegroLeagueRun run;
  ASSERT_TRUE(Build(run));
  const std::string before = [&] {
    std::ifstream in(Season() / "SKED.SKD", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }();
  t.prompts().ExpectMessage("Input 1945 Schedule?", PromptAnswer::No);
  NegroLeagueScheduleOnly(p, sources);
  // Only the first pair: the rebuilt schedule has one game, the file is replaced.
  fixture.Put(kNegroScheduleFile.name, fixture.schedule.substr(0, fixture.schedule.find("5/13/1945") - 5));
  t.prompts().ExpectMessage("Input 1945 Schedule?", PromptAnswer::Yes);
  // The tables in sources still hold the 14 rows loaded for the build, so the single game found
  // below shows that this call reads the source file again.
  NegroLeagueScheduleOnly(p, sources);
  EXPECT_TRUE(t.prompts().Failures().empty()) << t.prompts().Failures()[0];
  LoadSchedule(p);
  EXPECT_EQ(p.calendar->ScheduledGameCount, 1);
  EXPECT_FALSE(before.empty());
}

// Here the master has 77 columns, and only B in column 25 makes a line: the players with L and S
// are passed over. A line has the last name before the first and ends in CR LF.
TEST_F(NegroLeagues, SwitchHitterListNamesEachSwitchHitterOnce) {
  std::string master = Header(77);
  master += Row(77, {{15, "Sam"}, {16, "Bankhead"}, {25, "B"}});
  master += Row(77, {{15, "Buck"}, {16, "Leonard"}, {25, "L"}});
  master += Row(77, {{15, "Cool"}, {16, "Papa"}, {25, "S"}});
  master += Row(77, {{15, "Willie"}, {16, "Wells"}, {25, "B"}});
  fixture.Put(kNegroSwitchMasterFile.name, master);
  const fs::path out = t.root() / "out";
  t.prompts().ExpectMessage("Done!");
  ASSERT_TRUE(CreateSwitchHitterList(p, sources.SourceFolder, out));
  std::ifstream in(out / kSwitchHitterListFile, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "Case XXX:Bankhead SamXXX: p(x,y).bats=S\r\nCase XXX:Wells WillieXXX: p(x,y).bats=S\r\n");

  // With no switch hitter the tool still succeeds, and it replaces the earlier list with an empty
  // file.
  fixture.Put(kNegroSwitchMasterFile.name, Header(77) + Row(77, {{25, "R"}}));
  t.prompts().ExpectMessage("Done!");
  ASSERT_TRUE(CreateSwitchHitterList(p, sources.SourceFolder, out));
  EXPECT_EQ(fs::file_size(out / kSwitchHitterListFile), 0u);

  // Three fields in place of 77 make the tool refuse the file, and the list stays as empty as the
  // run before left it.
  fixture.Put(kNegroSwitchMasterFile.name, "a,b,c\n");
  t.prompts().ExpectMessage("fewer than 77 fields");
  EXPECT_FALSE(CreateSwitchHitterList(p, sources.SourceFolder, out));
  EXPECT_EQ(fs::file_size(out / kSwitchHitterListFile), 0u);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
