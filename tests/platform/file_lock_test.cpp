#include "platform/locks/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

std::string Text(const fs::path& file) {
  const Bytes b = ReadWholeFile(file);
  return std::string(b.begin(), b.end());
}

// Whatever stands in the lock file's place but a plain file of its own (a hard or a
// symbolic link to a file elsewhere, a pipe) is refused at once, and the file it
// leads to keeps its bytes.
TEST(FileLock, NothingButAPlainFileOfItsOwnIsLockedOrWrittenThrough) {
  test::TempDir dir;
  const fs::path victim = dir.path() / "victim.txt";
  WriteWholeFile(victim, Bytes{'k', 'e', 'e', 'p', '\n'});
  struct Case {
    const char* name;
    void (*make)(const fs::path& victim, const fs::path& lock);
  } cases[] = {
      {"hard link", [](const fs::path& v, const fs::path& l) { fs::create_hard_link(v, l); }},
      {"symbolic link", [](const fs::path& v, const fs::path& l) { fs::create_symlink(v, l); }},
      {"pipe", [](const fs::path&, const fs::path& l) { ASSERT_EQ(::mkfifo(l.c_str(), 0600), 0); }},
      {"folder", [](const fs::path&, const fs::path& l) { fs::create_directory(l); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path lockFile = dir.path() / (std::string("lock ") + c.name);
    c.make(victim, lockFile);
    FileLock lock;
    EXPECT_EQ(lock.Acquire(lockFile, "process 1 on elsewhere"), FileLock::Result::Unavailable);
    EXPECT_FALSE(lock.Held());
    EXPECT_EQ(LockHolderText(lockFile), "");
    EXPECT_FALSE(LockHeldByAnother(lockFile));
    EXPECT_EQ(Text(victim), "keep\n");
  }
  FileLock plain;
  ASSERT_EQ(plain.Acquire(dir.path() / "plain.lock", "process 1 on here"), FileLock::Result::Held);
  EXPECT_EQ(LockHolderText(dir.path() / "plain.lock"), "process 1 on here");
}

// A lock is another's only while another process holds it: not this process's own
// lock, nor one a child made by fork holds with the descriptor it inherited.
TEST(FileLock, ALockIsAnothersOnlyWhileAnotherProcessHoldsIt) {
  test::TempDir dir;
  const fs::path file = dir.path() / "League-Writer.lock";
  EXPECT_FALSE(LockHeldByAnother(file)) << "no file yet";
  {
    FileLock own;
    ASSERT_EQ(own.Acquire(file, ThisProcessText() + ", here"), FileLock::Result::Held);
    EXPECT_FALSE(LockHeldByAnother(file));
    const pid_t child = ::fork();
    if (child == 0) _exit(LockHeldByAnother(file) ? 1 : 0);
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's inherited lock is its own";
  }
  EXPECT_FALSE(LockHeldByAnother(file)) << "released";

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    FileLock theirs;
    const char held = theirs.Acquire(file, "process elsewhere") == FileLock::Result::Held ? 'y' : 'n';
    [[maybe_unused]] auto n = ::write(ready[1], &held, 1);
    for (;;) ::pause();
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(held, 'y');
  std::string holder;
  EXPECT_TRUE(LockHeldByAnother(file, &holder));
  EXPECT_EQ(holder, "process elsewhere");
  FileLock mine;
  EXPECT_EQ(mine.Acquire(file, "me"), FileLock::Result::Busy);
  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
  EXPECT_FALSE(LockHeldByAnother(file)) << "the kernel let go of it with its holder";
  EXPECT_EQ(mine.Acquire(file, "me"), FileLock::Result::Held);
}

}  // namespace
}  // namespace bb
