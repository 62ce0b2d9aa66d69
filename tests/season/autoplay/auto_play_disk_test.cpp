// Auto-play into a league folder whose disk fills up or turns read-only part way: the
// run stops with one message naming the folder and the cause, keeps every game it
// wrote, and plays the rest once the folder takes writes again. The league folder is
// a small file system the test mounts over it.
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/game/game_result_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_fixture.h"
#include "season/scheduled/scheduled_run.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "store/save_failure.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

constexpr int kTeams = 4;

// A tmpfs of its own over a folder, for as long as the object lives.
class SmallDisk {
 public:
  SmallDisk(const fs::path& folder, std::size_t bytes) : folder_(folder) {
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      why_ = std::strerror(errno);
    }
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }
  bool SetReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return ::mount("tmpfs", folder_.c_str(), "tmpfs", flags, nullptr) == 0;
  }
  std::uint64_t Used() const {
    struct statvfs s{};
    ::statvfs(folder_.c_str(), &s);
    return static_cast<std::uint64_t>(s.f_blocks - s.f_bfree) * s.f_frsize;
  }
  std::uint64_t Free() const {
    struct statvfs s{};
    ::statvfs(folder_.c_str(), &s);
    return static_cast<std::uint64_t>(s.f_bavail) * s.f_frsize;
  }
  // Fills the disk until `leave` bytes are free.
  void FillLeaving(std::uint64_t leave) {
    const std::uint64_t free = Free();
    ASSERT_GT(free, leave);
    WriteWholeFile(folder_ / "filler", Bytes(static_cast<std::size_t>(free - leave), 0x55));
  }
  void Unfill() { fs::remove(folder_ / "filler"); }

 private:
  fs::path folder_;
  bool mounted_ = false;
  std::string why_;
};

// Three dates of a four-team round robin.
const std::vector<test::SkedGame> kSeason = {{1, 2, 5, 1}, {3, 4, 5, 1, 'U', 2}, {1, 3, 5, 2}, {2, 4, 5, 2},
                                             {4, 1, 5, 3}, {3, 2, 5, 3, 'U', 3}};

struct AutoPlayDisk : ::testing::Test {
  test::TestProgram t{2024};
  Program& p = t.p();
  std::unique_ptr<SmallDisk> disk;

  void SetUp() override {
    disk = std::make_unique<SmallDisk>(p.folders.ActiveLeagueFolder, 24u << 20);
    if (!disk->Mounted()) GTEST_SKIP() << "a file system cannot be mounted here (" << disk->Why() << ")";
    test::WriteFixtureLeague(p, kTeams);
    p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
    p.rules->LeagueRules.SaveComputerGameFilms = 0;
    p.rules->LeagueRules.SeasonLength = 3;
    test::SetSked(p, kSeason);
    LoadGameScores(p);
  }
  void TearDown() override { disk.reset(); }

  std::string StatusesOnDisk() {
    const Bytes file = ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName));
    std::string out;
    for (std::size_t i = 0; i + kScheduleRecordLength <= file.size(); i += kScheduleRecordLength) {
      const auto at = file.begin() + static_cast<std::ptrdiff_t>(i);
      out += static_cast<char>(DecodeScheduleGame(Bytes(at, at + kScheduleRecordLength)).ScheduledGameStatus);
    }
    return out;
  }

  // What the files hold agrees with itself: each played game once in the played-games
  // file with its box score, its schedule entry played, and every team's wins and
  // losses those of the file. Returns the games played.
  int CheckLeagueFiles() {
    Program fresh;
    fresh.paths = p.paths;
    fresh.folders = p.folders;
    LoadGameScores(fresh);
    const CalendarState& c = *fresh.calendar;
    std::vector<int> wins(kTeams + 1), losses(kTeams + 1), times(kSeason.size() + 1);
    for (int r = 1; r <= c.GameResultCount; ++r) {
      const GameResultRecord& g = c.GameResultTable[static_cast<std::size_t>(r)];
      EXPECT_GE(g.ScheduleIndexOfGame, 1) << r;
      if (g.ScheduleIndexOfGame < 1) continue;
      ++times[static_cast<std::size_t>(g.ScheduleIndexOfGame)];
      EXPECT_TRUE(FileExists(p.folders.ActiveLeagueFolder / ("BOX" + std::to_string(r) + ".BOX"))) << r;
      const int winner = g.FinalRuns[1] > g.FinalRuns[2] ? 1 : 2;
      ++wins[g.GameTeamNumbers[static_cast<std::size_t>(winner)]];
      ++losses[g.GameTeamNumbers[static_cast<std::size_t>(3 - winner)]];
    }
    const std::string statuses = StatusesOnDisk();
    for (std::size_t i = 1; i <= kSeason.size(); ++i) {
      EXPECT_LE(times[i], 1) << "game " << i << " posted twice";
      EXPECT_EQ(statuses[i - 1] == 'P', times[i] == 1) << "game " << i << ": " << statuses;
    }
    for (int team = 1; team <= kTeams; ++team) {
      const TeamRecord r = ReadTeamRecord(fresh, team);
      EXPECT_EQ(r.ReplayWins, wins[static_cast<std::size_t>(team)]) << team;
      EXPECT_EQ(r.ReplayLosses, losses[static_cast<std::size_t>(team)]) << team;
    }
    return c.GameResultCount;
  }

  AutoPlayOutcome PlayTheRest() {
    AutoPlayRun run;
    run.SuppressEndMessage = 1;
    return PlayDayCommand(p, run, MarkRange::Season, 5, 1);
  }

  // The first game, played with room to spare; returns the bytes it took.
  std::uint64_t PlayFirstGame() {
    const std::uint64_t before = disk->Used();
    MarkScheduledGames(p, MarkRange::Day, 0, 5, 1);
    AutoPlayRun run;
    run.SuppressEndMessage = 1;
    EXPECT_TRUE(PlayQuickScheduledGame(p, ChooseNextScheduledGame(p)));
    ReleaseMarkedGames(p);
    EXPECT_EQ(CheckLeagueFiles(), 1);
    return disk->Used() - before;
  }
};

TEST_F(AutoPlayDisk, AFullDiskStopsTheRunWithAMessageAndTheRestPlaysOnceThereIsRoom) {
  const std::uint64_t oneGame = PlayFirstGame();
  ASSERT_GT(oneGame, 0u);
  // Room for about one more game and a half.
  disk->FillLeaving(oneGame * 3 / 2);
  t.prompts().ExpectMessage("is full");
  const AutoPlayOutcome stopped = PlayTheRest();
  EXPECT_EQ(stopped.last, AutoPlayStep::WriteFailed);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Shown());
  const std::string told = t.prompts().Shown().empty() ? "" : t.prompts().Shown().back();
  EXPECT_NE(told.find(p.folders.ActiveLeagueFolder.string()), std::string::npos) << told;
  EXPECT_EQ(p.session.AutoPlayRunning, "N");
  EXPECT_EQ(p.session.GameInProgress, "N");
  const int kept = CheckLeagueFiles();
  EXPECT_GE(kept, 1);
  EXPECT_LT(kept, static_cast<int>(kSeason.size()));

  disk->Unfill();
  t.prompts().ExpectMessage("All requested games have been played.");
  const AutoPlayOutcome rest = PlayTheRest();
  EXPECT_EQ(rest.last, AutoPlayStep::AllPlayed);
  EXPECT_EQ(CheckLeagueFiles(), static_cast<int>(kSeason.size()));
  EXPECT_EQ(StatusesOnDisk(), "PPPPPP");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// The window's run, a step at a time, meets a folder made read-only: the step ends
// the run with the message and the program goes on.
TEST_F(AutoPlayDisk, AReadOnlyFolderStopsTheWindowsRunWithAMessage) {
  PlayFirstGame();
  AutoPlayRun run;
  run.SuppressEndMessage = 1;
  MarkScheduledGames(p, MarkRange::Season, 0, 5, 1);
  ASSERT_TRUE(disk->SetReadOnly(true));
  ScheduledRun runner;
  runner.Start(p);
  t.prompts().ExpectMessage("is read-only");
  RunTick tick = RunTick::Idle;
  for (int step = 0; step < 10000; ++step) {
    tick = runner.Step(p, run, false);
    if (tick == RunTick::WriteFailed || tick == RunTick::Ended) break;
  }
  EXPECT_EQ(tick, RunTick::WriteFailed);
  EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Shown());
  EXPECT_EQ(CheckLeagueFiles(), 1);

  ASSERT_TRUE(disk->SetReadOnly(false));
  t.prompts().ExpectMessage("All requested games have been played.");
  const AutoPlayOutcome rest = PlayTheRest();
  EXPECT_EQ(rest.last, AutoPlayStep::AllPlayed);
  EXPECT_EQ(CheckLeagueFiles(), static_cast<int>(kSeason.size()));
}

// A league on a read-only folder says so when it is opened, and a save refused there
// names the folder and the cause rather than a full disk.
TEST_F(AutoPlayDisk, AReadOnlyLeagueSaysSoWhenOpenedAndWhenASaveIsRefused) {
  ASSERT_TRUE(disk->SetReadOnly(true));
  t.prompts().ExpectMessage("is read-only: it can be looked at");
  LoadLeagueRules(p);
  t.prompts().ExpectMessage("is read-only.");
  EXPECT_FALSE(SaveOrTell(p, "The schedule", [&] { SaveSchedule(p); }));
  EXPECT_TRUE(t.prompts().Failures().empty()) << ::testing::PrintToString(t.prompts().Shown());
  for (const std::string& shown : t.prompts().Shown()) {
    EXPECT_NE(shown.find(p.folders.ActiveLeagueFolder.string()), std::string::npos) << shown;
    EXPECT_EQ(shown.find("room"), std::string::npos) << shown;
  }
  ASSERT_TRUE(disk->SetReadOnly(false));
}

}  // namespace
}  // namespace bb
