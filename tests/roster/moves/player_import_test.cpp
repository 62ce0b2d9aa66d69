/*
 * Checks the import of players from one league into another by running two programs side by side,
 * one holding the source league and one the destination. The tests read the source folder into an
 * ImportSource, pick players by their record numbers in the source's player file, and hand these
 * with an ImportRequest to the import. The request is shared state: the import lowers its count of
 * free roster places, and the selection display can overwrite it. Expected prompts are queued
 * before the call that raises them, and results are then read back from the destination's files,
 * so record numbers, rosters and unchanged bytes are checked on disk and not just in memory.
 */
#include "roster/moves/player_import.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "roster/moves/desk_league.h"
#include "support/fixture_league.h"
#include "support/full_disk.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
// Table indexes are worked out as int and the containers want an unsigned size. A negative n would
// wrap to a huge index, so callers pass zero or more.
std::size_t At(int n) { return static_cast<std::size_t>(n); }
// The result is a string of its own, so it stays valid after the record it was trimmed from is
// gone.
std::string Trim(const std::string& s) { return std::string(TrimmedView(s)); }

// A source league (teams 7 and 8, and a few crafted players) and a destination
// league (teams 3, 4 and 5, team 4 in slot 1).
class PlayerImport : public test::DeskTest {
 public:
  // The source league is finished first, crafted players included, and then the destination. The
  // request comes last because its count of free places is taken from the finished team 4.
  void SetUp() override {
    BuildStatLabels(src.p());
    test::WriteFixtureLeagueOf(src.p(), {7, 8});
    LoadTeamDirectory(src.p());
    // This is a reference into the directory, so the new city stands in memory and, after the
    // write, in the file that the import reads. "Zenith" sorts after "Town8", which makes the
    // order by city differ from the order by number.
    TeamRecord& seven = src.p().directory->TeamTable[7];
    seven.TeamCity = "Zenith";
    WriteTeamRecordTo(src.p().LeagueFile(kTeamFileName), 7, seven);
    // Teams 1 and 2 are marked not in use, so that the source's team list can be expected to hold
    // 8 and 7 alone. Reading each record back and changing one field keeps the rest of it as the
    // fixture wrote it.
    for (int team : {1, 2}) {
      TeamRecord t = ReadTeamRecordFrom(src.p().LeagueFile(kTeamFileName), team);
      t.TeamInUse = 0;
      WriteTeamRecordTo(src.p().LeagueFile(kTeamFileName), team, t);
    }
    // Crafted players at the end of the source's player file.
    twoWay = Add("Twoway", 7, 6, [](PlayerRecord& r) {
      // A hundred games at position 6 make him a shortstop, while the few games pitched below are
      // enough to list him among the pitchers too.
      r.FieldingByPosition[At(FieldingIndex(kRealKind, 6))].GamesAtPosition = 100;
      r.PitchingTotals[0].GamesPitched = 5;
      // Innings are kept as outs: 31 / 3 gives 10 innings and 1 out, shown as 10.1. With 4 earned
      // runs the average is 4 * 27 / 31 = 3.48.
      r.PitchingTotals[0].OutsPitched = 31;
      r.PitchingTotals[0].EarnedRuns = 4;
    });
    // With no fielding and no pitching games, nothing in his figures says where he belongs. The
    // original team is in lower case on purpose: the filter test finds him as "QQQ", so reading
    // has to upper-case it.
    idle = Add("Idle", 99, 0, [](PlayerRecord& r) {
      r.FieldingByPosition.fill(FieldingLine{});
      r.PitchingTotals[0] = PitchingTotalsLine{};
      r.OriginalTeam = "qqq";
    });
    oldLayout = Add("Oldform", 8, 4, [](PlayerRecord& r) {
      // The team number is cleared below while the old byte says 99. A reader that ignored the
      // marker would see team 0 and drop him as deleted.
      r.LayoutMarker = 0;
      r.LegacyTeamByte = 99;  // the team the older layout names
      r.PlayerTeamNumber = 0;
    });
    // Team 0 marks a deleted record. It is passed over without being counted as refused.
    deleted = Add("Gone", 0, 5, [](PlayerRecord&) {});
    negative = Add("Broken", 7, 5, [](PlayerRecord& r) { r.CombinedBattingLine.AtBats = -3; });
    // The change runs after Add has set the first name, so both names really end up blank.
    Add("Nameless", 7, 5, [](PlayerRecord& r) { r.LastName = r.FirstName = "   "; });
    Add("Wrongleague", 7, 5, [](PlayerRecord& r) { r.StatLeague = 31; });
    // He passes the checks despite his year, and is the one player the filter for 1900 to 1950 is
    // expected to find.
    Add("Oldtimer", 108, 3, [](PlayerRecord& r) { r.StatYear = 1901; });

    test::WriteDeskLeague(p(), {3, 5, 4});
    request.ImportTargetTeam = 4;
    request.SavedCurrentTeam = 4;
    request.ChosenLeagueFolder = p().folders.ActiveLeagueFolder;
    request.ImportRosterSpots = CountFreeImportPlaces(p(), 4);
  }
  // Appends a fixture player to the source's file and returns his record number, which is how the
  // tests name him from then on. The change is applied last and so can override anything set
  // before it, the team included.
  std::int64_t Add(const std::string& name, int team, int position, const std::function<void(PlayerRecord&)>& change) {
    PlayerRecord r = test::MakeFixturePlayer(1, team, name, position, false, 1985);
    r.FirstName = "Al";
    change(r);
    return AppendPlayerRecord(src.p(), r);
  }
  // The pointer leads into the vector given, so it holds only as long as that list does. It is
  // null when the record is not listed, which several tests expect.
  const ImportCandidate* Find(const std::vector<ImportCandidate>& v, std::int64_t record) {
    for (const ImportCandidate& c : v)
      if (c.record == record) return &c;
    return nullptr;
  }
  std::vector<std::int64_t> Records(const ImportSource& s, const std::vector<int>& rows, bool batters) {
    std::vector<std::int64_t> out;
    for (int i : rows) out.push_back((batters ? s.batters : s.pitchers)[At(i)].record);
    return out;
  }
  // A player record is 1200 bytes. Records are numbered from 1, so the count is also the number of
  // the last record, and the next player appended gets count + 1.
  std::int64_t PlayerCount() { return static_cast<std::int64_t>(FileLength(p().LeagueFile(kPlayerFileName)) / 1200); }

  // A second program with a league folder of its own. The import is given that folder and not this
  // program.
  test::TestProgram src;
  ImportRequest request;
  std::int64_t twoWay = 0, idle = 0, oldLayout = 0, deleted = 0, negative = 0;
};

TEST_F(PlayerImport, ClassificationAndChecks) {
  const ImportSource s = ReadImportSource(p(), src.league());
  EXPECT_EQ(s.recordCount, static_cast<std::int64_t>(FileLength(src.p().LeagueFile(kPlayerFileName)) / 1200));
  // Batters and pitchers each by "Last,First".
  for (const auto* v : {&s.batters, &s.pitchers})
    EXPECT_TRUE(std::is_sorted(v->begin(), v->end(), [](auto& a, auto& b) { return a.key < b.key; }));
  // A shortstop who pitched a little stands in both lists; a player with no games is
  // a batter.
  ASSERT_NE(Find(s.batters, twoWay), nullptr);
  // Assertions that stop the test are used here, because the lines that follow read through the
  // pointers.
  ASSERT_NE(Find(s.pitchers, twoWay), nullptr);
  EXPECT_EQ(Find(s.batters, twoWay)->line.substr(0, 3), "SS ");
  ASSERT_NE(Find(s.batters, idle), nullptr);
  EXPECT_EQ(Find(s.pitchers, idle), nullptr);
  EXPECT_EQ(Find(s.batters, idle)->line.substr(0, 3), "DH ");
  // The older layout takes its team from the old team byte, in memory only.
  ASSERT_NE(Find(s.batters, oldLayout), nullptr);
  // The 99 can only have come from the old team byte, since his team number in the file is 0.
  EXPECT_EQ(Find(s.batters, oldLayout)->team, 99);
  EXPECT_EQ(ReadPlayerRecordFrom(src.p().LeagueFile(kPlayerFileName), oldLayout).LayoutMarker, 0);
  // Deleted players are no candidates; records failing the checks are not listed.
  EXPECT_EQ(Find(s.batters, deleted), nullptr);
  EXPECT_EQ(Find(s.batters, negative), nullptr);
  // The three are the negative at bats, the blank names and the stat league of 31. The deleted
  // player is not among them.
  EXPECT_EQ(s.recordsRefused, 3);
  // Every fixture pitcher is only a pitcher, every regular only a batter.
  int both = 0;
  // The one player in both lists is the crafted two-way shortstop.
  for (const ImportCandidate& c : s.pitchers) both += Find(s.batters, c.record) != nullptr;
  EXPECT_EQ(both, 1);
  // The source's teams by city: team 8 ("Town8") before team 7 ("Zenith").
  EXPECT_EQ(s.teamList, (std::vector<int>{8, 7}));
  EXPECT_EQ(Trim(s.teams[7].TeamCity), "Zenith");
}

TEST_F(PlayerImport, LineFormats) {
  ImportSource s = ReadImportSource(p(), src.league());
  const PlayerRecord r = SourcePlayer(s, twoWay);
  // Twenty blanks are added before the cut to 20, so a short name is padded and a long one
  // shortened by the same step. "Twoway, Al" has 10 characters and gets 10 blanks after it.
  const std::string name = (Trim(r.LastName) + ", " + Trim(r.FirstName) + std::string(20, ' ')).substr(0, 20);
  // The number must fit its width: the subtraction is unsigned, and a longer number would wrap it.
  auto right = [](long long n, std::size_t width) {
    std::string x = std::to_string(n);
    return std::string(width - x.size(), ' ') + x;
  };
  const std::string batter = Find(s.batters, twoWay)->line;
  // The first 28 characters are position, name, a blank, at bats and a blank. The column after
  // them is left unchecked, which is why the tail is compared from the end of the line.
  EXPECT_EQ(batter.substr(0, 3 + 20 + 1 + 3 + 1), "SS " + name + " " + right(r.CombinedBattingLine.AtBats, 3) + " ");
  const std::string tail = " " + right(r.CombinedBattingLine.HomeRuns, 2) + " " + right(r.CombinedBattingLine.RunsBattedIn, 3);
  EXPECT_EQ(batter.substr(batter.size() - tail.size()), tail);
  // 10 1/3 innings, 4 earned runs: an earned run average of 3.48.
  const std::string pitcher = Find(s.pitchers, twoWay)->line;
  EXPECT_EQ(pitcher, "P  " + name + " " + "  5" + " " + " 10.1" + right(r.PitchingTotals[0].Wins, 3) +
                         right(r.PitchingTotals[0].Losses, 3) + right(r.PitchingTotals[0].Saves, 3) + " " + " 3.48");
}

TEST_F(PlayerImport, Filters) {
  const ImportSource s = ReadImportSource(p(), src.league());
  struct Case {
    const char* what;
    ImportFilters f;
    std::function<bool(const ImportCandidate&)> expected;
  };
  // The third field is one text tried against both the current team's abbreviation and the
  // original team, and " t8 " shows that blanks and letter case do not matter. The two year fields
  // are text as typed: an empty or unreadable one sets no limit on its side.
  const Case cases[] = {
      {"a team not yet clicked lists nothing", {ImportWhose::Team, 0, "", "", "", 0}, [](auto&) { return false; }},
      {"the team clicked", {ImportWhose::Team, 7, "", "", "", 0}, [](auto& c) { return c.team == 7; }},
      {"all players", {ImportWhose::All, 0, "", "", "", 0}, [](auto&) { return true; }},
      {"free agents", {ImportWhose::FreeAgents, 99, "", "", "", 0}, [](auto& c) { return c.team == 99; }},
      {"the abbreviation of the team", {ImportWhose::All, 0, " t8 ", "", "", 0}, [](auto& c) { return c.team == 8; }},
      {"the original team", {ImportWhose::All, 0, "QQQ", "", "", 0}, [](auto& c) { return c.originalTeam == "QQQ"; }},
      {"years", {ImportWhose::All, 0, "", "1900", "1950", 0}, [](auto& c) { return c.year == 1901; }},
      {"a year that is no number filters nothing", {ImportWhose::All, 0, "", "abc", "", 0}, [](auto&) { return true; }},
      {"a first year alone", {ImportWhose::All, 0, "", "1950", "", 0}, [](auto& c) { return c.year >= 1950; }},
      {"position", {ImportWhose::All, 0, "", "", "", 6},
       [](auto& c) { return c.playedAt[6]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A listing holds indexes into the source's two lists, in their order. The expected ones are
    // built by applying the case's own condition to each candidate, so a wrong order fails as well
    // as a wrong choice.
    const ImportListing l = ListImportCandidates(s, c.f);
    std::vector<int> batters, pitchers;
    for (std::size_t i = 0; i < s.batters.size(); ++i)
      if (c.expected(s.batters[i])) batters.push_back(static_cast<int>(i));
    for (std::size_t i = 0; i < s.pitchers.size(); ++i)
      if (c.expected(s.pitchers[i])) pitchers.push_back(static_cast<int>(i));
    EXPECT_EQ(l.batters, batters);
    EXPECT_EQ(l.pitchers, pitchers);
    // Guards against a case that passes because both sides are empty. The team not yet clicked is
    // left out, since an empty listing is its right answer.
    if (c.f.whose != ImportWhose::Team || c.f.team != 0) { EXPECT_FALSE(l.batters.empty() && l.pitchers.empty()); }
  }
}

TEST_F(PlayerImport, SelectionDisplay) {
  TeamRecord& four = p().directory->TeamTable[4];
  four.HomeForeColor = 0x112233;
  four.HomeBackColor = 0x445566;
  // With 2 places, choosing 3 turns the label red but leaves the button enabled, because players
  // who find no place can still be imported as free agents.
  request.ImportRosterSpots = 2;
  ImportSelectionView v = ImportSelectionOf(p(), request, 0);
  EXPECT_EQ(v.caption, "Import a player to " + Trim(four.TeamCity));
  EXPECT_EQ(v.spotsLabel, "Roster spots available: 2  Selected: 0");
  EXPECT_EQ(v.foreColor, 0x112233);
  EXPECT_EQ(v.backColor, 0x445566);
  EXPECT_FALSE(v.red);
  EXPECT_EQ(v.importCaption, "Import Players: 0");
  EXPECT_FALSE(v.importEnabled);
  v = ImportSelectionOf(p(), request, 3);
  EXPECT_TRUE(v.red);
  EXPECT_EQ(v.importCaption, "Import Players: 3");
  EXPECT_TRUE(v.importEnabled);
  // For the pool, building the view also writes the unlimited count into the request, replacing
  // the 2 set above, and the colours are black on white instead of a team's.
  request.ImportTargetTeam = 99;
  v = ImportSelectionOf(p(), request, 3);
  EXPECT_EQ(v.caption, "Import Free Agents");
  EXPECT_EQ(v.spotsLabel, "Roster spots available: Unlimited  Selected: 3");
  EXPECT_EQ(request.ImportRosterSpots, kUnlimitedImportSpots);
  EXPECT_FALSE(v.red);
  EXPECT_EQ(v.foreColor, 0);
  EXPECT_EQ(v.backColor, 0xFFFFFF);
}

// Onto a team: each chosen player once, appended after the last record with cleared
// satellite records, on the roster; one commit.
TEST_F(PlayerImport, ImportOntoTheTeam) {
  const ImportSource s = ReadImportSource(p(), src.league());
  const std::int64_t before = PlayerCount();
  const int spots = request.ImportRosterSpots;
  ASSERT_GE(spots, 3);
  // The first pitcher by name could be the two-way player himself. Taking the next one then keeps
  // him the only player chosen twice.
  const std::int64_t pitcher = s.pitchers.front().record == twoWay ? s.pitchers[1].record : s.pitchers.front().record;
  // The question counts choices, 2 + 2 = 4, while the result counts players: the two-way player
  // stands in both lists and is imported once.
  t.prompts().ExpectMessage("Import 4 Players?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("3 Players Imported!");
  const PlayerImportOutcome o = ImportChosenPlayers(p(), request, s, {twoWay, pitcher}, {twoWay, idle});
  EXPECT_TRUE(o.saved);
  EXPECT_EQ(o.placed, 3);
  EXPECT_TRUE(o.freeAgentNames.empty());
  EXPECT_EQ(PlayerCount(), before + 3);
  EXPECT_EQ(request.ImportRosterSpots, spots - 3);
  // New records follow the first list and then the second, and a player chosen twice keeps his
  // first place.
  const std::int64_t sources[] = {twoWay, pitcher, idle};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::int64_t n = before + 1 + i;
    const PlayerRecord r = ReadPlayerRecordFrom(p().LeagueFile(kPlayerFileName), n);
    const PlayerRecord from = SourcePlayer(s, sources[i]);
    EXPECT_EQ(r.LastName, from.LastName);
    EXPECT_EQ(r.PlayerTeamNumber, 4);
    EXPECT_EQ(r.LegacyTeamByte, 4);
    EXPECT_EQ(r.LayoutMarker, 251);
    // The copy carries its new number, not the one it had in the source, because rosters refer to
    // players by it.
    EXPECT_EQ(r.PlayerRecordNumber, n);
    EXPECT_EQ(r.SplitBattingLines, from.SplitBattingLines);
    EXPECT_EQ(r.PitchingTotals, from.PitchingTotals);
    const TeamRecord team = ReadTeamRecordFrom(p().LeagueFile(kTeamFileName), 4);
    // Roster places count from 1, so the search skips entry 0.
    EXPECT_NE(std::find(team.RosterPlayerNumbers.begin() + 1, team.RosterPlayerNumbers.end(), n),
              team.RosterPlayerNumbers.end());
    EXPECT_EQ(ReadRecords(p().LeagueFile(kPlayoffStatsFileName), n, 1, kPlayoffStatsRecordLength),
              Bytes(kPlayoffStatsRecordLength, 0));
  }
  // The loaded team shows them.
  Load(4);
  int onRoster = 0;
  // Numbers above the old count can belong only to players appended by this import.
  for (int k = 1; k <= kRosterPlaces; ++k) onRoster += w().PlayerTable[1][At(k)].PlayerRecordNumber > before;
  EXPECT_EQ(onRoster, 3);
}

// More chosen than free places: those who find none are free agents, named; the
// message counts only those placed.
TEST_F(PlayerImport, AFullRosterSendsTheRestToThePool) {
  // Leave one free place.
  TeamRecord& four = p().directory->TeamTable[4];
  // Counts the free places met so far: the first is left open and each later one gets a filler
  // player.
  int left = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (!IsFreeImportPlace(p(), 4, k)) continue;
    if (left++ == 0) continue;
    PlayerRecord filler = test::MakeFixturePlayer(1, 4, "Filler", 0, false, 1985);
    // The append comes before the two assignments, because the roster has to store the number the
    // filler gets in the file.
    AppendPlayerRecord(p(), filler);
    w().PlayerTable[1][At(k)] = filler;
    four.RosterPlayerNumbers[At(k)] = filler.PlayerRecordNumber;
  }
  SaveTeam(p());
  Load(4);
  ASSERT_EQ(CountFreeImportPlaces(p(), 4), 1);
  // The count taken during set-up is out of date once the fillers are in, so it is set again by
  // hand.
  request.ImportRosterSpots = 1;
  const ImportSource s = ReadImportSource(p(), src.league());
  const std::int64_t before = PlayerCount();
  t.prompts().ExpectMessage("Import 2 Players?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("1 Player Imported!\n\nNo roster place was free for Al Idle, who was added as a free agent.");
  const PlayerImportOutcome o = ImportChosenPlayers(p(), request, s, {}, {twoWay, idle});
  EXPECT_EQ(o.placed, 1);
  EXPECT_EQ(o.freeAgentNames, (std::vector<std::string>{"Al Idle"}));
  // Both players are appended in the order chosen, so the first takes the last place and the
  // second goes to team 99.
  EXPECT_EQ(ReadPlayerRecordFrom(p().LeagueFile(kPlayerFileName), before + 1).PlayerTeamNumber, 4);
  EXPECT_EQ(ReadPlayerRecordFrom(p().LeagueFile(kPlayerFileName), before + 2).PlayerTeamNumber, 99);
  EXPECT_EQ(request.ImportRosterSpots, 0);
}

TEST_F(PlayerImport, FreeAgentsTouchNoRoster) {
  const ImportSource s = ReadImportSource(p(), src.league());
  const test::Folder start = test::Snapshot(p().folders.ActiveLeagueFolder);
  const std::int64_t before = PlayerCount();
  bool reloaded = false;
  // The first callback plays the part of the import window and works on a request made by the call
  // itself, not the fixture's. The second must run afterwards.
  ImportFreeAgentsFromDatabase(
      p(),
      [&](ImportRequest& r) {
        EXPECT_EQ(r.ImportTargetTeam, 99);
        EXPECT_EQ(r.ChosenLeagueFolder, p().folders.ActiveLeagueFolder);
        EXPECT_EQ(ImportSelectionOf(p(), r, 1).spotsLabel, "Roster spots available: Unlimited  Selected: 1");
        t.prompts().ExpectMessage("Import 1 Player?", PromptAnswer::Yes);
        t.prompts().ExpectMessage("1 Player Imported!");
        ImportChosenPlayers(p(), r, s, {}, {idle});
      },
      [&] { reloaded = true; });
  EXPECT_TRUE(reloaded);
  EXPECT_EQ(PlayerCount(), before + 1);
  EXPECT_EQ(ReadPlayerRecordFrom(p().LeagueFile(kPlayerFileName), before + 1).PlayerTeamNumber, 99);
  const test::Folder after = test::Snapshot(p().folders.ActiveLeagueFolder);
  for (const auto& [name, bytes] : start) {
    // The player file has to grow, so only the team file and the files whose names begin with
    // ZTMGR are held to their old bytes.
    if (name == kTeamFileName || name.rfind("ZTMGR", 0) == 0) { EXPECT_EQ(after.at(name), bytes) << name; }
  }
}

TEST_F(PlayerImport, NoAnswerOrNoChoiceWritesNothing) {
  const ImportSource s = ReadImportSource(p(), src.league());
  const test::Folder start = test::Snapshot(p().folders.ActiveLeagueFolder);
  // An empty choice raises no question at all. A No gives the same outcome, with asked left false.
  EXPECT_FALSE(ImportChosenPlayers(p(), request, s, {}, {}).asked);
  t.prompts().ExpectMessage("Import 1 Player?", PromptAnswer::No);
  EXPECT_FALSE(ImportChosenPlayers(p(), request, s, {}, {idle}).asked);
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == start);
}

// The source is only read, and the active league stays the destination at every
// step: reading, listing, every filter, importing.
TEST_F(PlayerImport, TheSourceIsOnlyRead) {
  const test::Folder source = test::Snapshot(src.league());
  const fs::path active = p().folders.ActiveLeagueFolder;
  // A copy, not a reference, so that a later change to the directory shows up as a difference.
  const auto teams = p().directory->TeamTable;
  auto watch = [&](const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(p().folders.ActiveLeagueFolder, active);
    EXPECT_EQ(w().SlotTeamNumber[1], 4);
    // The source has a team 7 of its own. If reading it went through the destination's directory,
    // this entry would change.
    EXPECT_EQ(EncodeTeamRecord(p().directory->TeamTable[7]), EncodeTeamRecord(teams[7]));
    EXPECT_TRUE(test::Snapshot(src.league()) == source);
  };
  const ImportSource s = ReadImportSource(p(), src.league());
  watch("read");
  for (ImportWhose whose : {ImportWhose::Team, ImportWhose::All, ImportWhose::FreeAgents}) {
    ListImportCandidates(s, {whose, 7, "T7", "1980", "1990", 3});
    watch("listed");
  }
  t.prompts().ExpectMessage("Import 2 Players?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Players Imported!");
  ImportChosenPlayers(p(), request, s, {}, {oldLayout, idle});
  watch("imported");
  EXPECT_EQ(ReadPlayerRecordFrom(src.p().LeagueFile(kPlayerFileName), oldLayout).LayoutMarker, 0);
}

// A failed commit is told once and leaves the league and the loaded team as they
// were; a player file at the last record number takes no one.
TEST_F(PlayerImport, AFullDiskOrAFullPlayerFileImportsNobody) {
  // A team that has played: its load has no season totals to put right.
  p().directory->TeamTable[4].ReplayWins = 1;
  SaveTeam(p());
  // Saving and loading again before the snapshot gets any writing done by a load out of the way,
  // so a later difference must come from the import.
  Load(4);
  const ImportSource s = ReadImportSource(p(), src.league());
  const test::Folder before = test::Snapshot(p().folders.ActiveLeagueFolder);
  const auto roster = p().directory->TeamTable[4].RosterPlayerNumbers;
  t.prompts().ExpectMessage("Import 1 Player?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("The import could not be saved");
  {
    // The full disk lasts until this block ends, so the checks after it and the second half of the
    // test run with a working disk.
    test::FullDisk full;
    const PlayerImportOutcome o = ImportChosenPlayers(p(), request, s, {}, {idle});
    EXPECT_FALSE(o.saved);
    EXPECT_EQ(o.placed, 0);
  }
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == before);
  // The roster in memory has to be put back as well. Otherwise a later save would write a player
  // who is not in the file.
  EXPECT_EQ(p().directory->TeamTable[4].RosterPlayerNumbers, roster);
  EXPECT_EQ(w().SlotTeamNumber[1], 4);

  // Record numbers are 16-bit and signed, so 32767 is the highest. The file is stretched to 32767
  // * 1200 = 39,320,400 bytes, and one more player would need a number that does not fit.
  TruncateFile(p().LeagueFile(kPlayerFileName), 32767ull * kPlayerRecordLength);
  const test::Folder full = test::Snapshot(p().folders.ActiveLeagueFolder);
  t.prompts().ExpectMessage("Import 1 Player?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("holds all the players it can");
  EXPECT_FALSE(ImportChosenPlayers(p(), request, s, {}, {idle}).saved);
  EXPECT_TRUE(test::Snapshot(p().folders.ActiveLeagueFolder) == full);
}

// A child stopped at each write of an import: the league folder is wholly as before
// or wholly as after.
TEST_F(PlayerImport, KillTestImport) {
  const ImportSource s = ReadImportSource(p(), src.league());
  int steps = 0;
  test::CheckEveryStop(
      p().folders.ActiveLeagueFolder,
      [&] {
        // The team is loaded inside the repeated step, so that each run starts from what the
        // folder holds and not from what an earlier run left in memory.
        Load(4);
        t.prompts().ExpectMessage("Import 2 Players?", PromptAnswer::Yes);
        t.prompts().ExpectMessage("Players Imported!");
        ImportChosenPlayers(p(), request, s, {twoWay}, {idle});
      },
      &steps, 7);
  // Shows that the import really was stopped at several writes. With few or none, the check above
  // would prove little.
  EXPECT_GT(steps, 3);
}

}  // namespace
}  // namespace bb
