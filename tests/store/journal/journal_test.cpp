#include "store/journal/journal.h"

#include <cstdio>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/paths.h"
#include "platform/record_file.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/records/player_record.h"
#include "store/records/player_satellites.h"
#include "store/records/team_record.h"
#include "store/records/team_sounds.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using Folder = std::map<std::string, Bytes>;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Folder Snapshot(const fs::path& folder) {
  Folder out;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.is_regular_file()) out[e.path().filename().string()] = ReadWholeFile(e.path());
  }
  return out;
}

void Restore(const fs::path& folder, const Folder& image) {
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.is_regular_file()) fs::remove(e.path());
  }
  for (const auto& [name, bytes] : image) {
    std::FILE* f = std::fopen((folder / name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

TEST(Journal, CommitWritesEveryEntryAndLeavesNoJournal) {
  test::TempDir d;
  const fs::path a = d.path() / "A", b = d.path() / "B", c = d.path() / "C", tmp = d.path() / "C.new";
  WriteWholeFile(a, Text("aaaaaaaaaa"));
  WriteWholeFile(b, Text("a much longer old text"));
  WriteWholeFile(tmp, Text("fresh"));
  Journal j(d.path());
  j.WriteRecord(a, 2, 3, Text("XYZ"));
  j.WriteAt(a, 12, Text("!"));  // past the end: the gap reads as zeros
  j.ReplaceFile(b, Text("short"));
  j.RenameInto(tmp, c);
  j.Commit();
  EXPECT_EQ(ReadWholeFile(a), Text(std::string("aaaXYZaaaa") + std::string(2, '\0') + "!"));
  EXPECT_EQ(ReadWholeFile(b), Text("short"));
  EXPECT_EQ(ReadWholeFile(c), Text("fresh"));
  EXPECT_FALSE(FileExists(tmp));
  EXPECT_FALSE(FileExists(d.path() / kJournalFileName));
  EXPECT_FALSE(FileExists(d.path() / kJournalTempFileName));
}

TEST(Journal, RefusesFilesOutsideItsFolder) {
  test::TempDir d;
  fs::create_directory(d.path() / "sub");
  Journal j(d.path());
  EXPECT_THROW(j.WriteAt(d.path() / "sub" / "A", 0, Text("x")), std::invalid_argument);
  EXPECT_THROW(j.WriteAt(d.path() / "..", 0, Text("x")), std::invalid_argument);
  EXPECT_NO_THROW(j.WriteAt(d.path() / "A", 0, Text("x")));
  Journal trailing(d.path() / "");
  EXPECT_NO_THROW(trailing.WriteAt(d.path() / "A", 0, Text("x")));
}

// A journal written to its own name but not applied: what a save stopped right
// after its commit leaves.
Journal Committed(const fs::path& folder) {
  Journal j(folder);
  j.WriteRecord(folder / "A", 1, 2, Text("NE"));
  j.ReplaceFile(folder / "B", Text("new"));
  WriteWholeFile(folder / kJournalFileName, j.Serialize());
  return j;
}

TEST(Journal, ReplayAppliesACommittedJournalOnceAndAgainTheSame) {
  test::TempDir d;
  WriteWholeFile(d.path() / "A", Text("old"));
  WriteWholeFile(d.path() / "B", Text("old text"));
  Journal j = Committed(d.path());
  Bytes journal = j.Serialize();
  EXPECT_TRUE(ReplayJournal(d.path()));
  EXPECT_EQ(ReadWholeFile(d.path() / "A"), Text("NEd"));
  EXPECT_EQ(ReadWholeFile(d.path() / "B"), Text("new"));
  EXPECT_FALSE(FileExists(d.path() / kJournalFileName));
  // Applying the same journal a second time (a replay cut short) changes nothing.
  WriteWholeFile(d.path() / kJournalFileName, journal);
  EXPECT_TRUE(ReplayJournal(d.path()));
  EXPECT_EQ(ReadWholeFile(d.path() / "A"), Text("NEd"));
  EXPECT_EQ(ReadWholeFile(d.path() / "B"), Text("new"));
  EXPECT_FALSE(ReplayJournal(d.path()));
}

TEST(Journal, ReplayDropsUncommittedDamagedAndStrayFiles) {
  struct Case {
    const char* what;
    bool commit;
    std::size_t cut;  // bytes cut off the end of the journal
    std::size_t flip;  // byte flipped (0: none)
  };
  const Case cases[] = {
      {"never renamed into place", false, 0, 0},
      {"cut short", true, 5, 0},
      {"a byte changed", true, 0, 20},
  };
  for (const auto& c : cases) {
    test::TempDir d;
    WriteWholeFile(d.path() / "A", Text("old"));
    WriteWholeFile(d.path() / "B", Text("old text"));
    WriteWholeFile(d.path() / "Teamdata.tmp-write", Text("half"));
    Journal j(d.path());
    j.ReplaceFile(d.path() / "A", Text("new"));
    Bytes bytes = j.Serialize();
    bytes.resize(bytes.size() - c.cut);
    if (c.flip) bytes[c.flip] ^= 0x40;
    WriteWholeFile(d.path() / (c.commit ? kJournalFileName : kJournalTempFileName), bytes);
    EXPECT_FALSE(ReplayJournal(d.path())) << c.what;
    EXPECT_EQ(ReadWholeFile(d.path() / "A"), Text("old")) << c.what;
    EXPECT_EQ(Snapshot(d.path()).size(), 2u) << c.what;  // A and B only
  }
}

// ---- saves stopped at every step ----

int stopAtStep = 0;
void StopAt(int step) {
  if (step == stopAtStep) _exit(0);
}

// Runs `work` in a child process that stops dead at the given journal step.
// Returns true when the work finished before reaching that step.
template <class Work>
bool RunStoppedAt(int step, Work work) {
  pid_t pid = fork();
  if (pid == 0) {
    stopAtStep = step;
    SetJournalStepHook(&StopAt);
    work();
    _exit(3);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  return WEXITSTATUS(status) == 3;
}

// Stops `save` at each of its steps in turn and, for a few of them, the replay
// too; after the next opening (a replay) the folder must equal the state before
// the save or the state after it, with no journal or temporary file left.
template <class Save>
void CheckEveryStop(const fs::path& folder, Save save, int* stepsSeen) {
  const Folder before = Snapshot(folder);
  ASSERT_TRUE(RunStoppedAt(1 << 30, save));
  const Folder after = Snapshot(folder);
  ASSERT_NE(before, after);
  int steps = 0;
  int mixed = 0;
  for (int k = 1;; ++k) {
    Restore(folder, before);
    if (RunStoppedAt(k, save)) break;
    steps = k;
    const Folder stopped = Snapshot(folder);
    // For a few stops the replay is stopped too, at each of its steps.
    if (k % 17 == 9) {
      for (int r = 1; !RunStoppedAt(r, [&] { ReplayJournal(folder); }); ++r) {
      }
      Restore(folder, stopped);
      for (int r = 1; r < 6; ++r) {
        RunStoppedAt(r, [&] { ReplayJournal(folder); });
      }
    }
    ReplayJournal(folder);
    const Folder opened = Snapshot(folder);
    if (opened != before && opened != after) ++mixed;
  }
  EXPECT_EQ(mixed, 0);
  *stepsSeen = steps;
  std::printf("%d stopping points checked\n", steps);
}

constexpr int kTeam = 4;

void WriteSmallTeam(Program& p) {
  TeamRecord team;
  team.TeamCity = "Lakeside";
  team.TeamInUse = 1;
  team.TeamSeasonYear = 1990;
  for (int k = 1; k <= 3; ++k) team.RosterPlayerNumbers[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k + 10);
  WriteTeamRecord(p, kTeam, team);
  TeamSoundsRecord sounds;
  sounds.TeamSoundsMarker = kTeamSoundsMarkerValue;
  WriteTeamSoundsRecord(p, kTeam, sounds);
  for (int n = 11; n <= 13; ++n) {
    PlayerRecord r;
    r.LastName = "Old" + std::to_string(n);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.PlayerTeamNumber = kTeam;
    r.LayoutMarker = 251;
    WritePlayerRecord(p, r);
    PlayerExtraRecord extra;
    extra.NicknameMarker = 130;
    WritePlayerExtraRecord(p, n, extra);
  }
}

TEST(Journal, ATeamSaveStoppedAnywhereLeavesAllFilesOldOrAllNew) {
  test::TestProgram t;
  WriteSmallTeam(t.p());
  WorkingSet& w = *t.p().working;
  w.CurrentTeam = kTeam;
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = kTeam;
  LoadTeam(t.p());
  SaveTeam(t.p());  // the files every save writes exist from here on
  w.CurrentTeam = kTeam;
  w.TeamSlot = 1;
  LoadTeam(t.p());
  t.p().directory->TeamTable[kTeam].TeamCity = "Hillcrest";
  for (int k = 1; k <= 3; ++k) {
    w.PlayerTable[1][static_cast<std::size_t>(k)].LastName = "New" + std::to_string(k);
    w.PlayerExtraTable[1][static_cast<std::size_t>(k)].Nickname = "Nick";
    w.PitchCountTable[1][static_cast<std::size_t>(k)].PitchesOnDate[3] = 20;
  }
  int steps = 0;
  CheckEveryStop(t.league(), [&] { SaveTeam(t.p()); }, &steps);
  EXPECT_GT(steps, 10);
}

TEST(Journal, ASettingsSaveStoppedAnywhereLeavesBothFilesOldOrBothNew) {
  test::TestProgram t;
  ASSERT_TRUE(SaveSetupFile(t.p()));
  Settings& s = *t.p().settings;
  s.record.raw[0] ^= 0x5A;
  s.record.raw[100] ^= 0x5A;
  s.sounds.SoundSettingsMarker ^= 1;
  int steps = 0;
  CheckEveryStop(t.p().DataRoot(), [&] { SaveSetupFile(t.p()); }, &steps);
  EXPECT_GT(steps, 4);
}

}  // namespace
}  // namespace bb
