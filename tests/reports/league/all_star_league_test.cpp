// The all-star league: the picks of a vote (places left empty, wild cards and their
// ties), a whole creation from a six-team league into the proposed folder, the
// refusals and the No, and a failure at every write leaving everything as it was.
#include "reports/league/all_star_league.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/disk/write_hook.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "reports/all_star_vote/all_star_voting.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/league_records.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
// For indexing with the int numbers used throughout; n must not be negative, as it would turn into
// a huge index.
std::size_t U(int n) { return static_cast<std::size_t>(n); }

// Fills the ranking and the votes by hand, with no league and no vote, so that only the choice and
// its order are tested. The player numbers tell where each came from: 72 is second at position 7,
// and 203 is the third pitcher.
TEST(AllStarRosterPicks, PositionsWildCardsAndPitchersInRosterOrder) {
  test::TestProgram t;
  Program& p = t.p();
  ReportState& rs = *p.reports;
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> thirds;  // position, votes of its third
    // At most two thirds are taken. In the tie the thirds are given as 3, 2, 8, yet 2 and 3 are
    // expected, so the order of entry does not matter.
    std::vector<int> wildCards;               // the positions whose thirds are taken
  } cases[] = {
      {"the two most votes", {{4, 50}, {7, 80}, {9, 60}}, {7, 9}},
      {"a tie goes to the lower position", {{3, 70}, {2, 70}, {8, 70}}, {2, 3}},
      {"a third without votes is never taken", {{5, 40}, {6, 0}}, {5}},
      {"no third at all", {}, {}},
  };
  for (const Case& c : cases) {
    // All cases share one report state, so both tables are cleared first. A 0 in the ranking is an
    // empty place.
    for (auto& row : rs.AllStarRanking) row.fill(0);
    rs.AllStarVotes.assign(400, 0);
    // Ranks 1 and 2 everywhere but shortstop's second; seven pitchers.
    for (int position = 2; position <= 9; ++position)
      for (int rank = 1; rank <= 2; ++rank)
        if (position != 6 || rank != 2) rs.AllStarRanking[U(rank)][U(position)] = position * 10 + rank;
    // Numbers from 201 keep the pitchers clear of the fielders, whose numbers end at 93.
    for (int rank = 1; rank <= 7; ++rank) rs.AllStarRanking[U(rank)][1] = 200 + rank;
    for (const auto& [position, votes] : c.thirds) {
      rs.AllStarRanking[3][U(position)] = position * 10 + 3;
      // Only the thirds get votes. The first and second at each position stay at 0 and are still
      // expected, so votes decide nothing but the wild cards.
      rs.AllStarVotes[U(position * 10 + 3)] = votes;
    }
    // The order matters as well as the content: both ranks position by position, then the wild
    // cards, then the pitchers. Shortstop's empty second place is passed over, leaving no 0 in the
    // list and not moving his third up.
    std::vector<int> expected;
    for (int position = 2; position <= 9; ++position)
      for (int rank = 1; rank <= 2; ++rank)
        if (position != 6 || rank != 2) expected.push_back(position * 10 + rank);
    for (int position : c.wildCards) expected.push_back(position * 10 + 3);
    for (int rank = 1; rank <= 7; ++rank) expected.push_back(200 + rank);
    EXPECT_EQ(AllStarRosterPicks(p), expected) << c.name;
  }
}

// A message box that answers as told and keeps what it was shown.
class TellingPrompter : public Prompter {
 public:
  // Gives the same answer to every message, notices included, whatever buttons were offered. Tests
  // that expect a question set the answer before the call.
  PromptAnswer Message(const std::string& text, const std::string&, PromptButtons, PromptIcon) override {
    shown.push_back(text);
    return answer;
  }
  // An empty result stands for a prompt that was cancelled.
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override { return {}; }
  std::optional<std::string> ChooseFile(const FileChoice&) override { return {}; }
  std::vector<std::string> shown;
  PromptAnswer answer = PromptAnswer::Ok;
};

// Kept outside the fixture because the write and step hooks are plain functions and cannot carry a
// test object. Both must be set before each attempt.
int writesMade = 0;
int failAtWrite = 0;
void FailAtWrite() {
  // Fails once only. With failAtWrite at 3, calls 1 and 2 pass, the third throws and the fourth
  // passes again, so whatever is written while cleaning up can succeed. At 0 it does not throw, as
  // the count starts at 1.
  if (++writesMade == failAtWrite) throw std::runtime_error("the disk is full");
}
// The same for the steps of the saves' journal commits, counted through the run.
void FailAtStep(int) { FailAtWrite(); }

// Six teams, three in each league, with enough of a season for both votes to fill a roster. The
// tests compare the league's files, the recent list and the active folder before and after a
// creation.
class AllStarLeagueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p, {1, 2, 3, 41, 42, 43});
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p);
    // Kept aside because a successful creation makes another folder the active one.
    league = p.folders.ActiveLeagueFolder;
    // Replay seasons to vote on: every fielder at his position, pitchers at pitcher,
    // each a little better than the one before; and records kept beside each player
    // that are his alone.
    for (int team : {1, 2, 3, 41, 42, 43})
      for (int place = 1; place <= test::kFixturePlayersPerTeam; ++place) {
      // Records are laid out team by team, so a player's number follows from his team and his
      // place in it.
      const int n = (team - 1) * test::kFixturePlayersPerTeam + place;
      PlayerRecord r = ReadPlayerRecord(p, n);
      // Places 1 to 8 become positions 2 to 9 and places from 14 on become pitchers; those between
      // get no replay season here.
      if (place <= 8) {
        r.FieldingByPosition[U(FieldingIndex(kReplayKind, place + 1))].GamesAtPosition = 100;
        r.BattingExtrasByKind[1].GamesPlayed = 100;
        StatLine& l = BlockLine(r.SplitBattingLines, 2, kReplayKind);
        l.AtBats = 400;
        // The remainder keeps the figures plausible for high record numbers: 90 to 189 hits in 400
        // at-bats, and 5 to 24 home runs, while neighbours still differ.
        l.BaseHits = static_cast<std::int16_t>(90 + n % 100);
        l.HomeRuns = static_cast<std::uint8_t>(5 + n % 20);
      } else if (place >= 14) {
        r.FieldingByPosition[U(FieldingIndex(kReplayKind, 1))].GamesAtPosition = 30;
        PitchingTotalsLine& pt = r.PitchingTotals[1];
        pt.GamesPitched = 30;
        pt.OutsPitched = static_cast<std::int16_t>(300 + 3 * (n % 100));
        pt.EarnedRuns = 40;
        pt.Wins = static_cast<std::uint8_t>(5 + n % 11);
      }
      WritePlayerRecord(p, r);
      PlayerExtraRecord x = ReadPlayerExtraRecord(p, n);
      // The salary holds the whole record number. The marks below are single bytes and wrap at
      // 256, so record 300 leaves 44 there; together they show whether a copy took the right
      // player's records.
      x.Salary = 1000 * n;
      WritePlayerExtraRecord(p, n, x);
      PlayerVsTeamRecord v = ReadPlayerVsTeamRecord(p, n);
      v.VsTeamGames[1] = static_cast<std::uint8_t>(n);
      WritePlayerVsTeamRecord(p, n, v);
      PlayoffStatsRecord o = ReadPlayoffStatsRecord(p, n);
      o.PlayoffPassedBalls = static_cast<std::uint8_t>(n);
      WritePlayoffStatsRecord(p, n, o);
      PitchCountRecord c = ReadPitchCountRecord(p, n);
      c.PitchesOnDate[0] = static_cast<std::uint8_t>(n);
      WritePitchCountRecord(p, n, c);
    }
    for (int team : {1, 2, 3, 41, 42, 43}) {
      TeamRecord tr = ReadTeamRecord(p, team);
      tr.ReplayWins = 50;
      tr.ReplayLosses = 50;
      tr.TeamSeasonYear = 1985;
      WriteTeamRecord(p, team, tr);
      // The directory keeps its own copy of the team, which has to match the file just written.
      p.directory->TeamTable[U(team)] = tr;
    }
  }
  // Messages of the creation itself go to the prompter a test passes in; this one catches those
  // raised elsewhere in the program.
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  // The picks each league's vote gives, taken as the creation takes them.
  std::vector<int> PicksOf(int league) {
    // The vote works on the report state, so the steps must stay in this order: load the players,
    // mark the league's teams, vote, then read the picks. A second call overwrites the first one's
    // ranking, which is why the picks are returned as a list of their own.
    ReadLeaguePlayerTable(p);
    ReportState& rs = *p.reports;
    rs.TeamSelectionFlags.fill(0);
    // The first league is teams 1 to 40 and 201 to 220, the second 41 to 80 and 221 to 240;
    // numbers in between belong to neither.
    for (int team = 1; team <= 240; ++team)
      if ((league == 1 && (team <= 40 || (team >= 201 && team <= 220))) ||
          (league == 2 && ((team >= 41 && team <= 80) || team >= 221)))
        rs.TeamSelectionFlags[U(team)] = 1;
    AllStarVoting(p, true);
    return AllStarRosterPicks(p);
  }

  fs::path Target() const { return league / "All Star Teams"; }
  // The recent list's file and the league's files, as they are now.
  std::pair<Bytes, test::Folder> State() const {
    // The two are returned as a pair so that one comparison covers both.
    return {ReadWholeFile(RecentLeaguesFilePath(p)), test::Snapshot(league)};
  }

  test::TestProgram t;
  Program& p = t.p();
  fs::path league;
};

TEST_F(AllStarLeagueTest, TheProposedFolderBecomesTheActiveAllStarLeague) {
  // Both votes are taken before the creation, while the source league is still the active one.
  const std::vector<int> first = PicksOf(1), second = PicksOf(2);
  ASSERT_EQ(first.size(), 28u);
  ASSERT_EQ(second.size(), 28u);
  const std::string proposed = ProposedAllStarFolder(p);
  EXPECT_EQ(proposed, NormaliseFolderText(league.string()) + "All Star Teams");
  const std::string oldLeague = NormaliseFolderText(league.string());
  // The source league's own records, before anything is written.
  std::vector<PlayerRecord> source(first.size() + second.size());
  std::vector<Bytes> satellites(source.size());
  // The first league's picks and then the second's, the order in which the new records are
  // numbered: entry 0 becomes record 1 and entry 28 becomes record 29.
  std::vector<int> all = first;
  all.insert(all.end(), second.begin(), second.end());
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Read into memory now, because after the creation the same calls read the new league, where
    // these numbers mean other players or none.
    source[i] = ReadPlayerRecord(p, all[i]);
    satellites[i] = EncodePlayerExtraRecord(ReadPlayerExtraRecord(p, all[i]));
    const Bytes vs = EncodePlayerVsTeamRecord(ReadPlayerVsTeamRecord(p, all[i]));
    const Bytes po = EncodePlayoffStatsRecord(ReadPlayoffStatsRecord(p, all[i]));
    const Bytes pc = EncodePitchCountRecord(ReadPitchCountRecord(p, all[i]));
    // The four satellite records are joined in a fixed order: extra, versus team, playoff, pitch
    // count. The copies are joined the same way further down, or equal records would compare as
    // different.
    satellites[i].insert(satellites[i].end(), vs.begin(), vs.end());
    satellites[i].insert(satellites[i].end(), po.begin(), po.end());
    satellites[i].insert(satellites[i].end(), pc.begin(), pc.end());
  }
  const test::Folder leagueBefore = test::Snapshot(league);

  TellingPrompter asked;
  const AllStarLeagueResult r = CreateAllStarLeague(p, proposed, asked);
  ASSERT_TRUE(r.created) << r.problem;
  const std::string made = NormaliseFolderText(Target().string());
  EXPECT_EQ(r.folder, made);
  ASSERT_EQ(asked.shown.size(), 1u);
  EXPECT_EQ(asked.shown[0], "All Star teams are located in " + made + ".");
  // The folder used while building must not be left behind.
  EXPECT_FALSE(fs::exists(league / ".building-All Star Teams"));
  // The league that was active is untouched; the new one is active and first.
  EXPECT_EQ(test::Snapshot(league), leagueBefore);
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), made);
  ASSERT_GE(p.settings->RecentLeagueFolders.size(), 2u);
  EXPECT_EQ(p.settings->RecentLeagueFolders[0], made);
  EXPECT_EQ(p.settings->RecentLeagueFolders[1], oldLeague);

  // Two teams in use, 28 all-stars each, numbered on through both.
  for (int team = 1; team <= 80; ++team) {
    const TeamRecord tr = ReadTeamRecord(p, team);
    EXPECT_EQ(tr.TeamInUse, team == 1 || team == 41 ? 1 : 0) << team;
  }
  const TeamRecord one = ReadTeamRecord(p, 1), two = ReadTeamRecord(p, 41);
  EXPECT_EQ(TrimRight(one.TeamCity), "All Stars 1");
  EXPECT_EQ(TrimRight(two.TeamNickname), "All Stars 2");
  EXPECT_EQ(TrimRight(two.TeamAbbreviation), "AS2");
  EXPECT_EQ(one.TeamSeasonYear, 1985);
  EXPECT_EQ(one.HomeForeColor, 0xFF0000);
  EXPECT_EQ(two.RoadBackColor, 0xFF);
  // The exact size shows that nothing but the 2 x 28 picks went into the player file.
  EXPECT_EQ(fs::file_size(p.LeagueFile(kPlayerFileName)), 56u * kPlayerRecordLength);
  for (int place = 1; place <= 28; ++place) {
    // Rosters count places from 1, and the second team's records go on at 29, ending at 56.
    EXPECT_EQ(one.RosterPlayerNumbers[U(place)], place);
    EXPECT_EQ(two.RosterPlayerNumbers[U(place)], 28 + place);
  }
  // The place after the last all-star is 0, so the roster ends there.
  EXPECT_EQ(one.RosterPlayerNumbers[29], 0);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const PlayerRecord copy = ReadPlayerRecord(p, number);
    const PlayerRecord& own = source[i];
    SCOPED_TRACE(TrimRight(own.LastName) + " as record " + std::to_string(number));
    EXPECT_EQ(copy.PlayerRecordNumber, number);
    // The first 28 copies belong to team 1 and the rest to team 41, whatever club each came from.
    EXPECT_EQ(copy.PlayerTeamNumber, i < 28 ? 1 : 41);
    EXPECT_EQ(copy.LastName, own.LastName);
    EXPECT_EQ(copy.SplitBattingLines, own.SplitBattingLines);
    EXPECT_EQ(copy.SplitPitchingLines, own.SplitPitchingLines);
    EXPECT_EQ(copy.PitchingTotals, own.PitchingTotals);
    EXPECT_EQ(copy.BattingExtrasByKind, own.BattingExtrasByKind);
    EXPECT_EQ(copy.BaseRunningRating, own.BaseRunningRating);
    EXPECT_EQ(copy.Durability, own.Durability);
    EXPECT_EQ(copy.StatYear, own.StatYear);
    // The whole season available, no inactive period.
    EXPECT_EQ(copy.AvailableFromMonth, 1);
    EXPECT_EQ(copy.AvailableToDay, 31);
    Bytes kept = EncodePlayerExtraRecord(ReadPlayerExtraRecord(p, number));
    for (const Bytes& b : {EncodePlayerVsTeamRecord(ReadPlayerVsTeamRecord(p, number)),
                           EncodePlayoffStatsRecord(ReadPlayoffStatsRecord(p, number)),
                           EncodePitchCountRecord(ReadPitchCountRecord(p, number))})
      kept.insert(kept.end(), b.begin(), b.end());
    EXPECT_TRUE(kept == satellites[i]);
  }
  // Both teams' daily lineups are empty.
  for (int team : {1, 41}) {
    // Read from the directory in memory, so this also shows that it was reloaded for the new
    // league.
    const ManagerRecord& m = p.directory->ManagerTable[U(team)];
    EXPECT_EQ(std::count(m.DailyLineupPlayers.begin(), m.DailyLineupPlayers.end(), 0),
              static_cast<long>(m.DailyLineupPlayers.size()));
  }

  // A second creation into the same folder is refused: it holds a league now.
  TellingPrompter again;
  // The target is now the active league as well, so the refusal must come before anything in it is
  // touched.
  const test::Folder made1 = test::Snapshot(Target());
  EXPECT_FALSE(CreateAllStarLeague(p, made, again).created);
  ASSERT_EQ(again.shown.size(), 1u);
  EXPECT_EQ(test::Snapshot(Target()), made1);
}

TEST_F(AllStarLeagueTest, RefusalsAndNoChangeNothing) {
  fs::create_directories(league / "Holds A League");
  // Three bytes under this name are enough for the folder to count as holding a league; the
  // contents are not valid team data.
  WriteWholeFile(league / "Holds A League" / "Teamdata", Bytes{1, 2, 3});
  fs::create_directories(league / "Other Files");
  WriteWholeFile(league / "Other Files" / "notes.txt", Bytes{'h', 'i'});
  WriteWholeFile(league / "A File", Bytes{'x'});
  const std::string base = NormaliseFolderText(league.string());
  // The same folder appears twice: with a separator at its end it is refused outright, without one
  // the question is asked and answered No. For the parent folder the last separator is cut off
  // first, since parent_path would otherwise give back the league folder itself.
  const struct {
    std::string target;
    std::string message;
    PromptAnswer answer;
  } cases[] = {
      {base, "active league", PromptAnswer::Ok},
      {base + "Holds A League", "already holds a league", PromptAnswer::Ok},
      {base + "A File", "already exists!", PromptAnswer::Ok},
      {base + "Other Files" + std::string(1, fs::path::preferred_separator), "already exists!", PromptAnswer::Ok},
      {base + "Other Files", "Directory already exists, overwrite?", PromptAnswer::No},
      {fs::path(base.substr(0, base.size() - 1)).parent_path().string(), "holds the active league", PromptAnswer::Ok},
      {"", "already exists!", PromptAnswer::Ok},
  };
  for (const auto& c : cases) {
    // Taken anew for each case, so a change is reported against the target that caused it.
    const auto before = State();
    const fs::path active = p.folders.ActiveLeagueFolder;
    const auto recent = p.settings->RecentLeagueFolders;
    TellingPrompter asked;
    asked.answer = c.answer;
    const AllStarLeagueResult r = CreateAllStarLeague(p, c.target, asked);
    EXPECT_FALSE(r.created) << c.target;
    // Exactly one message: a refusal must not be followed by a question, nor a No by a further
    // notice.
    ASSERT_EQ(asked.shown.size(), 1u) << c.target;
    EXPECT_NE(asked.shown[0].find(c.message), std::string::npos) << asked.shown[0];
    EXPECT_TRUE(State() == before) << c.target;
    EXPECT_EQ(p.folders.ActiveLeagueFolder, active);
    EXPECT_EQ(p.settings->RecentLeagueFolders, recent);
    // Still only notes.txt, so nothing was added to the folder even in the case where overwriting
    // was offered.
    EXPECT_EQ(test::Snapshot(league / "Other Files").size(), 1u);
  }
}

// A season of one league has nobody to vote for in the other: no all-star league is
// made (it could not be played), the person is told why, and nothing changes.
TEST_F(AllStarLeagueTest, ALeagueWithoutASecondLeagueIsRefused) {
  // Empties the second league: its players are moved to team 0 and its teams taken out of use with
  // blank rosters. The first league could still fill a team, so the refusal rests on the second
  // alone.
  for (int team : {41, 42, 43}) {
    for (int place = 1; place <= test::kFixturePlayersPerTeam; ++place) {
      PlayerRecord r = ReadPlayerRecord(p, (team - 1) * test::kFixturePlayersPerTeam + place);
      r.PlayerTeamNumber = 0;
      WritePlayerRecord(p, r);
    }
    TeamRecord tr = ReadTeamRecord(p, team);
    tr.TeamInUse = 0;
    tr.RosterPlayerNumbers.fill(0);
    WriteTeamRecord(p, team, tr);
    // The table in memory must agree with the file, or the teams would still count as in use
    // there.
    p.directory->TeamTable[U(team)] = tr;
  }
  const auto recent = p.settings->RecentLeagueFolders;
  TellingPrompter asked;
  const AllStarLeagueResult r = CreateAllStarLeague(p, ProposedAllStarFolder(p), asked);
  EXPECT_FALSE(r.created);
  ASSERT_EQ(asked.shown.size(), 1u);
  EXPECT_NE(asked.shown[0].find("The all-star teams were not created"), std::string::npos) << asked.shown[0];
  EXPECT_NE(asked.shown[0].find("has no players to choose"), std::string::npos) << asked.shown[0];
  EXPECT_FALSE(fs::exists(Target()));
  EXPECT_EQ(fs::path(p.folders.ActiveLeagueFolder), league);
  EXPECT_EQ(p.settings->RecentLeagueFolders, recent);
}

TEST_F(AllStarLeagueTest, YesToOverwriteKeepsWhatElseTheFolderHolds) {
  const fs::path other = league / "Other Files";
  // A file at the top and one in a subfolder, so that keeping the contents is tested at both
  // depths.
  fs::create_directories(other / "Inner");
  WriteWholeFile(other / "notes.txt", Bytes{'h', 'i'});
  WriteWholeFile(other / "Inner" / "kept.txt", Bytes{'k'});
  TellingPrompter asked;
  // Also given to the closing notice, which is the second message; only the first is a question.
  asked.answer = PromptAnswer::Yes;
  const AllStarLeagueResult r = CreateAllStarLeague(p, other.string(), asked);
  ASSERT_TRUE(r.created) << r.problem;
  ASSERT_EQ(asked.shown.size(), 2u);
  EXPECT_EQ(asked.shown[0], "Directory already exists, overwrite?");
  EXPECT_TRUE(ReadWholeFile(other / "notes.txt") == (Bytes{'h', 'i'}));
  EXPECT_TRUE(ReadWholeFile(other / "Inner" / "kept.txt") == (Bytes{'k'}));
  EXPECT_TRUE(fs::exists(other / "Teamdata"));
  // No set-aside copy of the old folder may remain once the new league is in place.
  EXPECT_FALSE(fs::exists(league / ".replaced-Other Files"));
  EXPECT_EQ(p.settings->RecentLeagueFolders.at(0), NormaliseFolderText(other.string()));
}

TEST_F(AllStarLeagueTest, AFailureAtAnyWriteLeavesNoLeagueAndTheActiveOneAsItWas) {
  // One starting state serves every round, since a failed round must leave no trace and a
  // successful one is undone by hand.
  const auto before = State();
  const fs::path active = p.folders.ActiveLeagueFolder;
  const auto recent = p.settings->RecentLeagueFolders;
  // The store tells of a recent list and a settings file it cannot write itself,
  // once a run each.
  t.prompts().ExpectMessage("The list of recent leagues");
  t.prompts().ExpectMessage("The settings cannot be saved");
  // Whole-file and record writes, then every step of the journal commits.
  for (bool journalSteps : {false, true}) {
    int failures = 0;
    // Each round moves the failure one call further on, until a creation gets through and ends the
    // loop. The limit of 2000 only keeps it from running forever.
    for (int k = 1; k < 2000; ++k) {
      // Counting starts again for each attempt, so k is a position within this creation and not
      // within the whole test.
      writesMade = 0;
      failAtWrite = k;
      if (journalSteps) SetJournalStepHook(&FailAtStep);
      else SetFileWriteHook(&FailAtWrite);
      TellingPrompter asked;
      const AllStarLeagueResult r = CreateAllStarLeague(p, ProposedAllStarFolder(p), asked);
      // Both hooks come off before the checks and the clean-up, whose own writes would otherwise
      // be counted and might throw.
      SetFileWriteHook(nullptr);
      SetJournalStepHook(nullptr);
      ASSERT_FALSE(asked.shown.empty());
      if (r.created) {
        EXPECT_NE(asked.shown.back().find("All Star teams are located in"), std::string::npos);
        // Back to the league that was active for the next round.
        std::error_code ec;
        fs::remove_all(Target(), ec);
        // The list is put back in memory before it is saved, so the file returns to its old
        // contents too. The journal round that follows compares against the same starting state.
        p.settings->RecentLeagueFolders = recent;
        SaveRecentFolders(p);
        p.folders.ActiveLeagueFolder = active;
        break;
      }
      ++failures;
      SCOPED_TRACE("failed at " + std::string(journalSteps ? "journal step " : "write ") + std::to_string(k));
      // The failure is told once, and the notice of success must not appear beside it.
      ASSERT_EQ(asked.shown.size(), 1u);
      EXPECT_NE(asked.shown.back().find("The all-star teams were not created"), std::string::npos) << asked.shown.back();
      // Neither the finished folder nor the half-built one may remain, or the next round would
      // start from a different state.
      EXPECT_FALSE(fs::exists(Target()));
      EXPECT_FALSE(fs::exists(league / ".building-All Star Teams"));
      EXPECT_EQ(p.folders.ActiveLeagueFolder, active);
      EXPECT_EQ(p.settings->RecentLeagueFolders, recent);
      const auto after = State();
      // Compared byte by byte, so a list rewritten with the new folder and not put back would show
      // up.
      EXPECT_TRUE(after.first == before.first);
      EXPECT_TRUE(after.second == before.second) << test::FolderDifference(after.second, before.second, before.second);
    }
    // Guards against an empty test: if a hook were never called, the first attempt would succeed
    // and no failure would have been tried at all.
    EXPECT_GE(failures, journalSteps ? 10 : 3);
    std::printf("a failure injected at each of %d %s\n", failures, journalSteps ? "journal steps" : "writes");
  }
}

}  // namespace
}  // namespace bb
