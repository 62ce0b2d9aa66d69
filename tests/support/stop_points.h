// Saves stopped dead at every step of their journal: a child process runs the save
// and exits at step k; the parent then opens the folder (a replay) and compares it
// with the folder before and after the whole save.
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "store/journal/journal.h"

namespace bb::test {

namespace stop_fs = std::filesystem;
using Folder = std::map<std::string, Bytes>;

inline Folder Snapshot(const stop_fs::path& folder) {
  Folder out;
  for (const auto& e : stop_fs::directory_iterator(folder)) {
    if (e.is_regular_file()) out[e.path().filename().string()] = ReadWholeFile(e.path());
  }
  return out;
}

inline void Restore(const stop_fs::path& folder, const Folder& image) {
  for (const auto& e : stop_fs::directory_iterator(folder)) {
    if (e.is_regular_file()) stop_fs::remove(e.path());
  }
  for (const auto& [name, bytes] : image) {
    std::FILE* f = std::fopen((folder / name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}


// The files in which `opened` differs from `before` and from `after`.
inline std::string FolderDifference(const Folder& opened, const Folder& before, const Folder& after) {
  std::string out;
  auto differs = [](const Folder& a, const Folder& b, const std::string& name) {
    auto x = a.find(name), y = b.find(name);
    bool inA = x != a.end(), inB = y != b.end();
    if (inA != inB) return true;
    return inA && x->second != y->second;
  };
  std::map<std::string, int> names;
  for (const auto* f : {&opened, &before, &after})
    for (const auto& [name, bytes] : *f) names[name] = 1;
  for (const auto& [name, one] : names) {
    if (differs(opened, before, name)) out += " " + name + (differs(opened, after, name) ? " (neither)" : " (as after)");
  }
  return out;
}

inline int stopAtStep = 0;
inline void StopAt(int step) {
  if (step == stopAtStep) _exit(0);
}

// Runs `work` in a child process after `arm` has set where it stops dead.
// Returns true when the work finished before reaching that stop.
template <class Arm, class Work>
bool RunInChild(Arm arm, Work work) {
  pid_t pid = fork();
  if (pid == 0) {
    arm();
    work();
    _exit(3);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  return WEXITSTATUS(status) == 3;
}

// Runs `work` in a child process that stops dead at the given journal step.
// Returns true when the work finished before reaching that step.
template <class Work>
bool RunStoppedAt(int step, Work work) {
  return RunInChild(
      [step] {
        stopAtStep = step;
        SetJournalStepHook(&StopAt);
      },
      work);
}

// Steps counted across every journal of a run of commits (each journal numbers its
// own from 1).
inline int runStep = 0;
inline void StopAtRunStep(int) {
  if (++runStep == stopAtStep) _exit(0);
}

// As RunStoppedAt, the step counted from the start of the whole run.
template <class Work>
bool RunStoppedAtRunStep(int step, Work work) {
  return RunInChild(
      [step] {
        runStep = 0;
        stopAtStep = step;
        SetJournalStepHook(&StopAtRunStep);
      },
      work);
}

// Stops `save` at each of its steps in turn and, for every `replayEvery`-th of them,
// the opening's `replay` too; after the next opening (a replay) every one of
// `folders` must equal the state before the save or every one the state after it
// (a commit that writes into two folders lands in both or in neither), with no
// journal or temporary file left. With `stride` above 1 only every stride-th step
// is stopped at (for a save whose every run is long).
template <class Save, class Replay>
void CheckEveryStopIn(const std::vector<stop_fs::path>& folders, Save save, Replay replay, int* stepsSeen,
                      int replayEvery = 17, int stride = 1) {
  auto snapshot = [&] {
    std::vector<Folder> out;
    for (const auto& folder : folders) out.push_back(Snapshot(folder));
    return out;
  };
  auto restore = [&](const std::vector<Folder>& image) {
    for (std::size_t i = 0; i < folders.size(); ++i) Restore(folders[i], image[i]);
  };
  const std::vector<Folder> before = snapshot();
  ASSERT_TRUE(RunStoppedAt(1 << 30, save));
  const std::vector<Folder> after = snapshot();
  for (std::size_t i = 0; i < folders.size(); ++i) ASSERT_NE(before[i], after[i]) << folders[i];
  int steps = 0;
  int mixed = 0;
  for (int k = 1;; k += stride) {
    restore(before);
    if (RunStoppedAt(k, save)) break;
    steps = k;
    const std::vector<Folder> stopped = snapshot();
    // For a few stops the replay is stopped too, at each of its steps.
    if (k % replayEvery == 9) {
      for (int r = 1; !RunStoppedAt(r, replay); ++r) {
      }
      restore(stopped);
      for (int r = 1; r < 6; ++r) {
        RunStoppedAt(r, replay);
      }
    }
    replay();
    const std::vector<Folder> opened = snapshot();
    if (opened != before && opened != after) {
      ++mixed;
      std::string where;
      for (std::size_t i = 0; i < folders.size(); ++i)
        where += " [" + (folders[i].has_filename() ? folders[i] : folders[i].parent_path()).filename().string() + "]" +
                 FolderDifference(opened[i], before[i], after[i]);
      ADD_FAILURE() << "stopped at step " << k << ":" << where;
    }
  }
  EXPECT_EQ(mixed, 0);
  *stepsSeen = steps;
  std::printf("%d stopping points checked\n", steps);
}

// The same for a save of one folder, its opening a replay of that folder.
template <class Save>
void CheckEveryStop(const stop_fs::path& folder, Save save, int* stepsSeen, int replayEvery = 17, int stride = 1) {
  CheckEveryStopIn({folder}, save, [&] { ReplayJournal(folder); }, stepsSeen, replayEvery, stride);
}

}  // namespace bb::test
