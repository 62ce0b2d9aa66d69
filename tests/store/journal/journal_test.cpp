#include "store/journal/journal.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/file_bytes_cache.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "records/team_sounds.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "support/full_disk.h"
#include "support/stop_points.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using test::CheckEveryStop;
using test::Folder;
using test::RunStoppedAt;
using test::Snapshot;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A serialized journal in the form an older program wrote ("BBJOURN1", its checksum
// FNV-1a over every byte): a test can change its bytes and sum them again.
Bytes OlderForm(Bytes bytes) {
  bytes[7] = '1';
  const std::size_t body = bytes.size() - 8;
  std::uint64_t h = 1469598103934665603ULL;
  for (std::size_t i = 0; i < body; ++i) h = (h ^ bytes[i]) * 1099511628211ULL;
  for (int i = 0; i < 8; ++i) bytes[body + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(h >> (8 * i));
  return bytes;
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

TEST(Journal, NewFilesAppearAndRemovedFilesGoOnlyWithTheCommit) {
  test::TempDir d;
  WriteWholeFile(d.path() / "OLD.hal", Text("saved"));
  Journal j(d.path());
  j.AddNewFile(d.path() / "BOX7.BOX", Text("box set"));
  j.RemoveFile(d.path() / "OLD.hal");
  j.RemoveFile(d.path() / "NEVER.hal");  // a file already gone is no failure
  // Before the commit only the new file's temporary name exists (once its writer
  // thread has created it).
  EXPECT_FALSE(FileExists(d.path() / "BOX7.BOX"));
  EXPECT_TRUE(FileExists(d.path() / "OLD.hal"));
  EXPECT_LE(Snapshot(d.path()).size(), 2u);
  j.Serialize();  // waits for the new file, as the commit does
  EXPECT_EQ(Snapshot(d.path()).size(), 2u);
  j.Commit();
  EXPECT_EQ(ReadWholeFile(d.path() / "BOX7.BOX"), Text("box set"));
  EXPECT_FALSE(FileExists(d.path() / "OLD.hal"));
  EXPECT_EQ(Snapshot(d.path()).size(), 1u);
}

// A new file written from bytes the caller shares: the file holds them as they
// were handed over, and the journal lets go of its share once they are written,
// whether the journal commits or is dropped.
TEST(Journal, NewFilesFromSharedBytesAreWrittenAndTheirShareGivenBack) {
  test::TempDir d;
  const auto box = std::make_shared<Bytes>(Text("shared box set"));
  const auto film = std::make_shared<Bytes>(Bytes(70000, 0x5A));
  {
    Journal j(d.path());
    j.AddNewFile(d.path() / "BOX3.BOX", std::shared_ptr<const Bytes>(box));
    j.AddNewFile(d.path() / "FILM3", std::shared_ptr<const Bytes>(film));
    j.AddNewFile(d.path() / "BOX4.BOX", Text("owned"));
    j.Commit();
    EXPECT_EQ(box.use_count(), 1);
    EXPECT_EQ(film.use_count(), 1);
  }
  EXPECT_EQ(ReadWholeFile(d.path() / "BOX3.BOX"), *box);
  EXPECT_EQ(ReadWholeFile(d.path() / "FILM3"), *film);
  EXPECT_EQ(ReadWholeFile(d.path() / "BOX4.BOX"), Text("owned"));
  EXPECT_EQ(Snapshot(d.path()).size(), 3u);
  {
    Journal dropped(d.path());
    dropped.AddNewFile(d.path() / "BOX5.BOX", std::shared_ptr<const Bytes>(box));
  }
  EXPECT_EQ(box.use_count(), 1);
  EXPECT_FALSE(FileExists(d.path() / "BOX5.BOX"));
  ReplayJournal(d.path());
  EXPECT_EQ(Snapshot(d.path()).size(), 3u);
}

// A new file of a journal that never committed is removed when the folder is
// opened; one the committed journal still renames is kept and renamed.
TEST(Journal, ReplayKeepsOnlyTheNewFilesOfACommittedJournal) {
  test::TempDir d;
  {
    Journal lost(d.path());
    lost.AddNewFile(d.path() / "BOX1.BOX", Text("lost"));
  }
  EXPECT_FALSE(ReplayJournal(d.path()));
  EXPECT_TRUE(Snapshot(d.path()).empty());

  Journal kept(d.path());
  kept.AddNewFile(d.path() / "BOX2.BOX", Text("kept"));
  kept.RemoveFile(d.path() / "X");
  WriteWholeFile(d.path() / "X", Text("x"));
  WriteWholeFile(d.path() / kJournalFileName, kept.Serialize());
  EXPECT_TRUE(ReplayJournal(d.path()));
  EXPECT_EQ(ReadWholeFile(d.path() / "BOX2.BOX"), Text("kept"));
  EXPECT_EQ(Snapshot(d.path()).size(), 1u);
}

TEST(Journal, RefusesFilesOutsideItsFolder) {
  test::TempDir d;
  fs::create_directory(d.path() / "sub");
  Journal j(d.path());
  EXPECT_THROW(j.WriteAt(d.path() / "sub" / "A", 0, Text("x")), std::invalid_argument);
  EXPECT_THROW(j.WriteAt(d.path() / "..", 0, Text("x")), std::invalid_argument);
  // Folders whose names start or end like the journal's own are other folders.
  const std::string own = d.path().native();
  EXPECT_THROW(j.WriteAt(fs::path(own + "x/A"), 0, Text("x")), std::invalid_argument);
  EXPECT_THROW(j.WriteAt(fs::path(own.substr(0, own.size() - 1) + "/A"), 0, Text("x")), std::invalid_argument);
  EXPECT_THROW(j.WriteAt(fs::path(own + "/"), 0, Text("x")), std::invalid_argument);
  EXPECT_NO_THROW(j.WriteAt(d.path() / "A", 0, Text("x")));
  EXPECT_NO_THROW(j.WriteAt(fs::path(own + "//B"), 0, Text("x")));
  EXPECT_NO_THROW(j.WriteAt(d.path() / "." / "C", 0, Text("x")));
  j.Commit();
  EXPECT_EQ(Snapshot(d.path()).size(), 3u);  // A, B and C
  Journal trailing(d.path() / "");
  EXPECT_NO_THROW(trailing.WriteAt(d.path() / "A", 0, Text("x")));
}

// How far each file's queued writes reach, whatever the order the files are written
// in, however each is named, and in a journal moved elsewhere; a commit starts over.
TEST(Journal, QueuedLengthFollowsEachFilesWrites) {
  test::TempDir d;
  UnpublishedFolder quick(d.path());
  const fs::path a = d.path() / "A", b = d.path() / "B";
  Journal j(d.path());
  j.WriteAt(a, 10, Text("xx"));
  j.WriteAt(b, 0, Text("y"));
  j.WriteAt(a, 2, Text("z"));
  j.WriteAt(d.path() / "." / "B", 40, Text("yyyy"));
  j.WriteRecord(a, 3, 5, Text("rrrrr"));
  EXPECT_EQ(j.QueuedLength(a), 15u);
  EXPECT_EQ(j.QueuedLength(b), 44u);
  EXPECT_EQ(j.QueuedLength(d.path() / "C"), 0u);
  Journal moved = std::move(j);
  moved.WriteAt(a, 20, Text("w"));
  moved.WriteAt(b, 50, Text("w"));
  EXPECT_EQ(moved.QueuedLength(a), 21u);
  EXPECT_EQ(moved.QueuedLength(b), 51u);
  moved.Commit();
  EXPECT_EQ(moved.QueuedLength(a), 0u);
  moved.WriteAt(a, 1, Text("v"));
  EXPECT_EQ(moved.QueuedLength(a), 2u);
  EXPECT_EQ(moved.QueuedLength(b), 0u);
}

// What a stretch of a file will hold once the queued writes are applied: the writes
// to that file reaching into it, later ones over earlier ones; none can be told once
// the file is replaced, renamed or removed in the journal.
TEST(Journal, QueuedWritesLaidOverAStretchAreWhatTheApplyLeavesThere) {
  test::TempDir d;
  const fs::path a = d.path() / "A", b = d.path() / "B";
  Journal j(d.path());
  j.WriteAt(a, 2, Text("abcd"));      // reaches in from before the stretch
  j.WriteAt(b, 5, Text("other"));     // another file
  j.WriteAt(a, 8, Text("efghijkl"));  // reaches past its end
  j.WriteAt(a, 6, Text("XYZ"));       // over the gap and the write after it
  j.WriteAt(a, 30, Text("far"));      // outside it
  Bytes stretch = Text("..........");  // bytes 4 to 13 as the file holds them now
  ASSERT_TRUE(j.LayQueuedWritesOver(a, 4, stretch.data(), stretch.size()));
  EXPECT_EQ(stretch, Text("cdXYZfghij"));

  struct Case {
    const char* what;
    void (*queue)(Journal&, const fs::path&);
  };
  const Case cases[] = {
      {"replaced", [](Journal& k, const fs::path& f) { k.ReplaceFile(f, Text("new")); }},
      {"removed", [](Journal& k, const fs::path& f) { k.RemoveFile(f); }},
      {"renamed into place", [](Journal& k, const fs::path& f) { k.RenameInto(f.parent_path() / "T", f); }},
      {"renamed away", [](Journal& k, const fs::path& f) { k.RenameInto(f, f.parent_path() / "T"); }},
  };
  for (const Case& c : cases) {
    Journal k(d.path());
    k.WriteAt(a, 0, Text("x"));
    c.queue(k, a);
    Bytes bytes(4);
    EXPECT_FALSE(k.LayQueuedWritesOver(a, 0, bytes.data(), bytes.size())) << c.what;
    EXPECT_TRUE(k.LayQueuedWritesOver(b, 0, bytes.data(), bytes.size())) << c.what;
  }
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

// Writes to several files in turn, overlapping writes to one file, and renames and
// removes between writes to the same names (either name of a rename): each file
// ends as applying the entries one by one leaves it, whether the commit applies
// them or a replay does.
TEST(Journal, InterleavedWritesRenamesAndRemovesEndAsAppliedInOrder) {
  auto fill = [](Journal& j, const fs::path& dir) {
    j.WriteAt(dir / "A", 0, Text("11111"));
    j.WriteAt(dir / "B", 2, Text("bb"));
    j.WriteAt(dir / "A", 2, Text("22"));  // over the first write
    j.WriteAt(dir / "C", 0, Text("cc"));
    j.WriteAt(dir / "B", 0, Text("B"));
    j.RemoveFile(dir / "C");  // C's writes go before the remove ...
    j.WriteAt(dir / "C", 1, Text("z"));  // ... this one after it, into a new C
    j.WriteAt(dir / "D.new", 0, Text("dddd"));
    j.WriteAt(dir / "D", 0, Text("zz"));  // the rename below puts D.new over this
    j.WriteAt(dir / "A", 4, Text("3"));
    j.RenameInto(dir / "D.new", dir / "D");  // D.new's writes go before the rename ...
    j.WriteAt(dir / "D", 1, Text("E"));  // ... this one after it, into D
    j.WriteAt(dir / "A", 0, Text("4"));
  };
  auto check = [](const fs::path& dir, const char* how) {
    EXPECT_EQ(ReadWholeFile(dir / "A"), Text("41223")) << how;
    EXPECT_EQ(ReadWholeFile(dir / "B"), Text("Bobb")) << how;
    EXPECT_EQ(ReadWholeFile(dir / "C"), Text(std::string(1, '\0') + "z")) << how;
    EXPECT_EQ(ReadWholeFile(dir / "D"), Text("dEdd")) << how;
    EXPECT_FALSE(FileExists(dir / "D.new")) << how;
  };
  for (bool replay : {false, true}) {
    test::TempDir d;
    WriteWholeFile(d.path() / "A", Text("aaaaa"));
    WriteWholeFile(d.path() / "B", Text("oooo"));
    WriteWholeFile(d.path() / "C", Text("old C"));
    Journal j(d.path());
    fill(j, d.path());
    if (replay) {
      WriteWholeFile(d.path() / kJournalFileName, j.Serialize());
      EXPECT_TRUE(ReplayJournal(d.path()));
    } else {
      j.Commit();
    }
    check(d.path(), replay ? "replayed" : "committed");
  }
}

// Many writes to one file, a few bytes to some kilobytes apart, some over others,
// some past the end: the file ends as writing them one by one in journal order
// leaves it, whether committed or replayed, and a kept copy of the file follows.
TEST(Journal, ScatteredWritesToOneFileEndAsWrittenOneByOne) {
  struct Write {
    std::uint64_t offset;
    std::string text;
  };
  // Runs a record apart (as a team's records change), runs a byte or a page apart,
  // runs far apart, runs over earlier runs and a run well past the end.
  std::vector<Write> writes;
  for (int r = 0; r < 12; ++r) writes.push_back({static_cast<std::uint64_t>(5000 * r + 3898), std::string(1200, static_cast<char>('a' + r))});
  writes.push_back({3000, "z"});
  writes.push_back({3002, "yy"});
  writes.push_back({3003 + 4096, "page"});
  writes.push_back({3010 + 2 * 4096 + 4096, "far"});
  writes.push_back({200000, "past the end"});
  writes.push_back({5000 * 3 + 3900, "over"});    // inside run 3
  writes.push_back({5000 * 5 + 3000, "astride"});  // over the start of run 5
  writes.push_back({5000 * 5 + 3000, "AS"});       // over that one again
  const std::uint64_t oldLength = 40000;
  std::vector<std::vector<Write>> orders = {writes, std::vector<Write>(writes.rbegin(), writes.rend())};
  // Without the overlapping ones the writes may go out in any order.
  orders.push_back(std::vector<Write>(writes.begin(), writes.begin() + 17));
  // As a date's games queue them: each game's writes in order of their offsets, the
  // games' stretches of the file interleaving; 2, 3 and 5 such runs (an odd count
  // leaves a run without a partner to merge with).
  std::vector<Write> apart(writes.begin(), writes.begin() + 17);
  std::sort(apart.begin(), apart.end(), [](const Write& a, const Write& b) { return a.offset < b.offset; });
  for (std::size_t runs : {2, 3, 5}) {
    std::vector<Write> order;
    for (std::size_t r = 0; r < runs; ++r)
      for (std::size_t i = r; i < apart.size(); i += runs) order.push_back(apart[i]);
    orders.push_back(order);
  }
  for (std::size_t o = 0; o < orders.size(); ++o) {
    for (int how : {0, 1, 2}) {
      const bool replay = how == 1, keeping = how != 2;
      test::TempDir d;
      const fs::path file = d.path() / "F";
      Bytes expected(oldLength);
      for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<std::uint8_t>(i * 7 + 1);
      WriteWholeFile(file, expected);
      // A kept file's nearby writes are joined; a file not kept is written write by write.
      std::optional<KeepFileBytes> keep;
      if (keeping) {
        keep.emplace();
        keep->Keep(file);
        ASSERT_NE(KeptFileBytes(file), nullptr);
      }
      Journal j(d.path());
      for (const auto& w : orders[o]) {
        j.WriteAt(file, w.offset, Text(w.text));
        if (expected.size() < w.offset + w.text.size()) expected.resize(w.offset + w.text.size(), 0);
        std::copy(w.text.begin(), w.text.end(), expected.begin() + static_cast<std::ptrdiff_t>(w.offset));
      }
      if (replay) {
        WriteWholeFile(d.path() / kJournalFileName, j.Serialize());
        EXPECT_TRUE(ReplayJournal(d.path()));
      } else {
        j.Commit();
      }
      const char* way = replay ? "replayed" : keeping ? "committed" : "committed, not kept";
      EXPECT_EQ(ReadWholeFile(file), expected) << "order " << o << ", " << way;
      if (!keeping) continue;
      const Bytes* kept = KeptFileBytes(file);
      ASSERT_NE(kept, nullptr);
      EXPECT_EQ(*kept, expected) << "order " << o << ", " << way;
    }
  }
}

// A save of scattered writes stopped at any step leaves, once opened, the file as
// before or as after: written whole, or as runs whose journal file carries only their
// changed stretches (the apply half done, the replay stopped too), written at the
// commit or partly ahead.
TEST(Journal, ScatteredWritesStoppedAnywhereLeaveTheFileOldOrNew) {
  enum class How { Whole, Stretches, StretchesAhead };
  for (How how : {How::Whole, How::Stretches, How::StretchesAhead}) {
    SCOPED_TRACE(static_cast<int>(how));
    test::TempDir d;
    const fs::path file = d.path() / "F";
    Bytes old(30000);
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i * 13 + 5);
    WriteWholeFile(file, old);
    WriteWholeFile(d.path() / "G", Text("other"));
    auto save = [&] {
      KeepFileBytes keep;  // a kept file has its nearby writes joined
      keep.Keep(file);
      KeptFileBytes(file);
      Journal j(d.path());
      for (int r = 0; r < 6; ++r) {
        const std::size_t at = static_cast<std::size_t>(5000 * r + 3898);
        if (how == How::Whole) {
          j.WriteAt(file, at, Text(std::string(900, static_cast<char>('A' + r))));
          continue;
        }
        Bytes run(old.begin() + static_cast<std::ptrdiff_t>(at), old.begin() + static_cast<std::ptrdiff_t>(at + 900));
        for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{400}, std::size_t{899}}) run[k] ^= 0x3C;
        j.WriteChangedAt(file, at, std::move(run), {0, 2, 400, 1, 899, 1});
        if (how == How::StretchesAhead && r == 2) j.WriteAhead();
      }
      j.WriteAt(d.path() / "G", 0, Text("OTHER"));
      j.WriteAt(file, 40000, Text("tail"));
      j.Commit();
    };
    int steps = 0;
    CheckEveryStop(d.path(), save, &steps, 3);
    EXPECT_GT(steps, 8);
  }
}

// The last step a replay took (each write call one).
int lastReplayStep = 0;
void NoteReplayStep(int step) { lastReplayStep = step; }

// The steps the replay of `journal` takes in `folder`.
int ReplaySteps(const fs::path& folder, const Bytes& journal) {
  WriteWholeFile(folder / kJournalFileName, journal);
  lastReplayStep = 0;
  SetJournalStepHook(&NoteReplayStep);
  const bool replayed = ReplayJournal(folder);
  SetJournalStepHook(nullptr);
  EXPECT_TRUE(replayed);
  return lastReplayStep;
}

TEST(Journal, ARunOfChangedStretchesCarriesOnlyThemAndEndsAsTheWholeRun) {
  Bytes old(20000);
  for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i * 11 + 3);
  auto change = [](Bytes& b, std::size_t at, std::size_t n) {
    for (std::size_t i = at; i < at + n; ++i) b[i] = static_cast<std::uint8_t>(b[i] ^ 0xA5);
  };
  for (int how : {0, 1, 2}) {
    const bool replay = how == 1, keeping = how != 2;
    SCOPED_TRACE(replay ? "replayed" : keeping ? "committed" : "committed, not kept");
    test::TempDir d;
    const fs::path file = d.path() / "F";
    WriteWholeFile(file, old);
    std::optional<KeepFileBytes> keep;
    if (keeping) {
      keep.emplace();
      keep->Keep(file);
      ASSERT_NE(KeptFileBytes(file), nullptr);
    }
    Bytes expected = old;
    change(expected, 1000, 4);
    change(expected, 1100, 10);
    change(expected, 2999, 1);
    change(expected, 3001, 2);
    change(expected, 3500, 3);
    const auto slice = [&](std::size_t from, std::size_t to) {
      return Bytes(expected.begin() + static_cast<std::ptrdiff_t>(from), expected.begin() + static_cast<std::ptrdiff_t>(to));
    };
    Journal j(d.path()), whole(d.path());
    j.WriteChangedAt(file, 1000, slice(1000, 3000), {0, 4, 100, 10, 1999, 1});
    j.WriteAt(file, 3000, slice(3000, 3003));                  // joins the run, all of it changed
    j.WriteChangedAt(file, 3003, slice(3003, 3600), {497, 3});  // joins it too
    j.WriteChangedAt(file, 18000, Bytes(3000, 7), {0, 3000});  // past the end, whole
    expected.resize(21000);
    std::fill(expected.begin() + 18000, expected.end(), 7);
    whole.WriteAt(file, 1000, slice(1000, 3600));
    whole.WriteAt(file, 18000, Bytes(3000, 7));
    const Bytes bytes = j.Serialize();
    EXPECT_LT(bytes.size() + 2500, whole.Serialize().size());
    if (replay) {
      // Each run is still one write call: the replay takes the steps of the journal
      // that carries the runs whole.
      const int steps = ReplaySteps(d.path(), bytes);
      test::TempDir w;
      WriteWholeFile(w.path() / "F", old);
      EXPECT_EQ(steps, ReplaySteps(w.path(), whole.Serialize()));
      EXPECT_EQ(ReadWholeFile(w.path() / "F"), expected);
    } else {
      j.Commit();
    }
    EXPECT_EQ(ReadWholeFile(file), expected);
    if (keeping) {
      ASSERT_NE(KeptFileBytes(file), nullptr);
      EXPECT_EQ(*KeptFileBytes(file), expected);
    }
  }
}

// A replayed run of changed stretches takes the bytes between them from the file as
// the journal's writes before it leave it: written by an earlier write to the same
// file (still to be made when the replay starts), or past the file's end (zeros).
// Stopped anywhere, the replay after it still ends with the file as after.
TEST(Journal, AReplayedRunTakesTheBytesBetweenItsStretchesAsTheWritesBeforeItLeaveThem) {
  test::TempDir d;
  const fs::path file = d.path() / "F";
  const Bytes old(100, 'o');
  Bytes expected = old;
  expected.resize(300, 'n');  // the earlier write grows the file
  Bytes run(expected.begin() + 150, expected.begin() + 250);
  for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{98}, std::size_t{99}}) run[k] = 'X';
  std::copy(run.begin(), run.end(), expected.begin() + 150);
  // A second run at the end of the first write: zeros lie between its stretches.
  const Bytes later = Text("ab");
  expected.resize(420, 0);
  std::copy(later.begin(), later.end(), expected.begin() + 400);
  std::copy(later.begin(), later.end(), expected.begin() + 418);
  Bytes second(expected.begin() + 400, expected.begin() + 420);
  Journal j(d.path());
  j.WriteAt(file, 100, Bytes(200, 'n'));
  j.WriteChangedAt(file, 150, std::move(run), {0, 2, 98, 2});
  j.WriteChangedAt(file, 400, std::move(second), {0, 2, 18, 2});
  const Bytes bytes = j.Serialize();
  for (int stopAt : {0, 2, 3}) {
    SCOPED_TRACE(stopAt);
    WriteWholeFile(file, old);
    if (stopAt == 0) {
      EXPECT_EQ(ReplaySteps(d.path(), bytes), ReplaySteps(d.path(), bytes));  // a second replay writes the same
    } else {
      // The replay stopped dead at a step, then the opening's replay.
      WriteWholeFile(d.path() / kJournalFileName, bytes);
      EXPECT_FALSE(RunStoppedAt(stopAt, [&] { ReplayJournal(d.path()); }));
      EXPECT_TRUE(ReplayJournal(d.path()));
    }
    EXPECT_EQ(ReadWholeFile(file), expected);
  }
}

// A committed journal whose run of changed stretches is malformed (a stretch torn
// off, empty, out of order or past the run's end) is dropped unapplied, whatever
// else it holds; the run as written is applied.
TEST(Journal, AJournalWithATornOrStrayStretchIsDroppedUnapplied) {
  // The run's data starts at byte 38 (the journal's opening, then the head of a
  // write to "A"): its length, then each stretch's start, length and bytes.
  constexpr std::size_t kData = 38, kSizeField = 30;
  auto putU32 = [](Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  struct Case {
    const char* what;
    std::size_t field;  // byte of the data changed (0: none)
    std::uint32_t value;
    std::size_t torn;  // bytes cut off the run's data
    bool applied;
  };
  // Run length at +0; first stretch start +4, length +8, bytes +12..14; second
  // stretch start +15, length +19, bytes +23..26.
  const Case cases[] = {
      {"as written", 0, 0, 0, true},
      {"the run shorter than its last stretch", kData, 13, 0, false},
      {"an empty stretch", kData + 8, 0, 0, false},
      {"a stretch over the one before it", kData + 15, 4, 0, false},
      {"a stretch touching the one before it", kData + 15, 5, 0, false},
      {"a stretch longer than its bytes", kData + 19, 5, 0, false},
      {"the last stretch torn", 0, 0, 2, false},
      {"a stretch's head torn", 0, 0, 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir d;
    WriteWholeFile(d.path() / "B", Text("keep"));
    Journal j(d.path());
    Bytes run(20, 'r');
    j.WriteChangedAt(d.path() / "A", 10, std::move(run), {2, 3, 10, 4});
    j.RemoveFile(d.path() / "B");
    Bytes bytes = j.Serialize();
    ASSERT_EQ(bytes[16], 5);  // the run's own kind
    if (c.field) putU32(bytes, c.field, c.value);
    if (c.torn) {
      const std::size_t end = kData + 27;
      bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(end - c.torn), bytes.begin() + static_cast<std::ptrdiff_t>(end));
      putU32(bytes, kSizeField, static_cast<std::uint32_t>(27 - c.torn));
    }
    WriteWholeFile(d.path() / kJournalFileName, OlderForm(bytes));
    EXPECT_EQ(ReplayJournal(d.path()), c.applied);
    EXPECT_EQ(FileExists(d.path() / "B"), !c.applied);
    if (!c.applied) {
      EXPECT_FALSE(FileExists(d.path() / "A"));
      continue;
    }
    Bytes expected(24, 0);
    for (std::size_t i : {12u, 13u, 14u, 20u, 21u, 22u, 23u}) expected[i] = 'r';
    EXPECT_EQ(ReadWholeFile(d.path() / "A"), expected);
  }
}

TEST(Journal, ReplayDropsUncommittedDamagedAndStrayFiles) {
  struct Case {
    const char* what;
    bool commit;
    std::size_t cut;  // bytes cut off the end of the journal
    std::size_t flip;  // byte flipped (0: none)
  };
  // The new content is long enough for a change deep inside it, or in its last
  // byte (past the last whole block the checksum takes), to be caught as well as
  // one in the journal's head. The content starts at byte 38.
  const std::string fresh = "new" + std::string(100, 'n') + "end";
  const Case cases[] = {
      {"never renamed into place", false, 0, 0},
      {"cut short", true, 5, 0},
      {"a byte changed", true, 0, 20},
      {"a byte of the content changed", true, 0, 90},
      {"the content's last byte changed", true, 0, 37 + fresh.size()},
      {"the checksum changed", true, 0, 1000},
  };
  for (const auto& c : cases) {
    test::TempDir d;
    WriteWholeFile(d.path() / "A", Text("old"));
    WriteWholeFile(d.path() / "B", Text("old text"));
    WriteWholeFile(d.path() / "Teamdata.tmp-write", Text("half"));
    Journal j(d.path());
    j.ReplaceFile(d.path() / "A", Text(fresh));
    Bytes bytes = j.Serialize();
    // 1000 stands for the checksum's last byte.
    const std::size_t flip = c.flip == 1000 ? bytes.size() - 1 : c.flip;
    ASSERT_LT(flip, bytes.size()) << c.what;
    bytes.resize(bytes.size() - c.cut);
    if (flip) bytes[flip] ^= 0x40;
    WriteWholeFile(d.path() / (c.commit ? kJournalFileName : kJournalTempFileName), bytes);
    EXPECT_FALSE(ReplayJournal(d.path())) << c.what;
    EXPECT_EQ(ReadWholeFile(d.path() / "A"), Text("old")) << c.what;
    EXPECT_EQ(Snapshot(d.path()).size(), 2u) << c.what;  // A and B only
  }
}

// Whichever byte of a committed journal is damaged, and whichever bit of it, the
// journal is dropped unapplied (the entries' heads, a content of several of the
// checksum's blocks and its last partial block, and the checksum itself).
TEST(Journal, ReplayDropsAJournalDamagedAtAnyByte) {
  test::TempDir d;
  Journal j(d.path());
  j.WriteAt(d.path() / "A", 3, Text("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!"));
  j.RemoveFile(d.path() / "B");
  const Bytes journal = j.Serialize();
  int dropped = 0, tried = 0;
  for (std::size_t at = 0; at < journal.size(); ++at)
    for (int bit : {0, 7}) {
      Bytes damaged = journal;
      damaged[at] ^= static_cast<std::uint8_t>(1 << bit);
      WriteWholeFile(d.path() / kJournalFileName, damaged);
      ++tried;
      if (!ReplayJournal(d.path())) ++dropped;
      EXPECT_FALSE(FileExists(d.path() / "A")) << "byte " << at << " bit " << bit;
    }
  EXPECT_EQ(dropped, tried);
}

// The checksum is part of the journal's form: a journal a crash left committed is
// replayed by whichever build of the program opens the folder next, so the sum of
// a given journal never changes. Data of many lengths (blocks whole and cut, data
// that starts inside a block and runs over several) checks the whole of it.
TEST(Journal, TheChecksumOfAGivenJournalStaysAsEveryBuildWroteIt) {
  const fs::path folder = "/league";
  Journal j(folder);
  std::size_t seed = 0;
  for (std::size_t n : {1u, 31u, 32u, 33u, 64u, 95u, 4096u, 5000u, 7u}) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i + seed) * 131 + (i >> 8));
    j.WriteAt(folder / ("F" + std::to_string(seed)), seed * 100000, std::move(b));
    ++seed;
  }
  j.RemoveFile(folder / "G");
  const Bytes bytes = j.Serialize();
  std::uint64_t sum = 0;
  for (int i = 7; i >= 0; --i) sum = (sum << 8) | bytes[bytes.size() - 8 + static_cast<std::size_t>(i)];
  EXPECT_EQ(sum, 0xa414f4f71c7687f8ULL);
}

// A journal committed by an older program (its checksum FNV-1a over every byte,
// its first bytes "BBJOURN1") is still applied when the folder is next opened,
// and dropped when a byte of it is damaged.
TEST(Journal, ReplayAppliesAJournalOfTheOlderForm) {
  for (bool damaged : {false, true}) {
    test::TempDir d;
    WriteWholeFile(d.path() / "A", Text("old"));
    Journal j(d.path());
    j.WriteRecord(d.path() / "A", 1, 2, Text("NE"));
    j.AddNewFile(d.path() / "BOX3.BOX", Text("box"));
    Bytes older = OlderForm(j.Serialize());
    ASSERT_EQ(std::string(older.begin(), older.begin() + 8), "BBJOURN1");
    if (damaged) older[30] ^= 1;
    WriteWholeFile(d.path() / kJournalFileName, older);
    EXPECT_EQ(ReplayJournal(d.path()), !damaged);
    EXPECT_EQ(ReadWholeFile(d.path() / "A"), Text(damaged ? "old" : "NEd"));
    EXPECT_EQ(FileExists(d.path() / "BOX3.BOX"), !damaged);
    EXPECT_EQ(Snapshot(d.path()).size(), damaged ? 1u : 2u);
  }
}

// A journal may write a file outside its folder that the program names for it (the
// all-time book beside a league's commit): only by WriteAt or WriteRecord, and only
// at a checked path under a checked key. Anything else is refused before a byte
// is queued.
TEST(Journal, AnOutsideFileIsReachedOnlyAsAllowed) {
  test::TempDir d;
  fs::create_directory(d.path() / "league");
  fs::create_directory(d.path() / "root");
  const fs::path league = d.path() / "league", book = d.path() / "root" / "BOOK";
  Journal j(league);
  EXPECT_THROW(j.WriteAt(book, 0, Text("x")), std::invalid_argument);  // not allowed yet
  struct Refused {
    std::string key;
    fs::path file;
  };
  const Refused refused[] = {
      {"", book},
      {"a/b", book},
      {"..", book},
      {"a:b", book},
      {std::string(33, 'k'), book},
      {"book", fs::path("root") / "BOOK"},         // relative
      {"book", league / ".." / "root" / "BOOK"},  // through ".."
      {"book", d.path() / "root" / ""},           // a folder
  };
  for (const Refused& r : refused)
    EXPECT_THROW(j.AllowOutsideFile({r.key, r.file}), std::invalid_argument) << r.key << " " << r.file;
  j.AllowOutsideFile({"all-time-book", d.path() / "root" / "." / "BOOK"});
  EXPECT_NO_THROW(j.AllowOutsideFile({"all-time-book", book}));  // the same again
  EXPECT_THROW(j.AllowOutsideFile({"all-time-book", d.path() / "root" / "OTHER"}), std::invalid_argument);
  EXPECT_THROW(j.AllowOutsideFile({"other-key", book}), std::invalid_argument);
  EXPECT_THROW(j.WriteAt(d.path() / "root" / "OTHER", 0, Text("x")), std::invalid_argument);
  EXPECT_THROW(j.ReplaceFile(book, Text("x")), std::invalid_argument);
  EXPECT_THROW(j.RemoveFile(book), std::invalid_argument);
  EXPECT_THROW(j.RenameInto(league / "T", book), std::invalid_argument);
  EXPECT_THROW(j.AddNewFile(book, Text("x")), std::invalid_argument);
  EXPECT_TRUE(j.Empty());
  // The book and a league file of the same name are different files to the journal.
  j.WriteRecord(book, 3, 4, Text("BOOK"));
  j.WriteAt(league / "BOOK", 0, Text("LEAGUE"));
  EXPECT_EQ(j.QueuedLength(book), 12u);
  EXPECT_EQ(j.QueuedLength(league / "BOOK"), 6u);
  Bytes over = Text("________");
  EXPECT_TRUE(j.LayQueuedWritesOver(book, 6, over.data(), over.size()));
  EXPECT_EQ(over, Text("__BOOK__"));
  // The journal file names the book by its key alone, never by its path.
  const Bytes serialized = j.Serialize();
  const std::string text(serialized.begin(), serialized.end());
  EXPECT_NE(text.find(":all-time-book"), std::string::npos);
  EXPECT_EQ(text.find((d.path() / "root").string()), std::string::npos);
  j.Commit();
  EXPECT_EQ(ReadWholeFile(book), Text(std::string(8, '\0') + "BOOK"));
  EXPECT_EQ(ReadWholeFile(league / "BOOK"), Text("LEAGUE"));
  EXPECT_EQ(Snapshot(league).size(), 1u);
}

// A committed journal's writes to an outside file go, at the next opening, only to
// the path the opening gives for their key: a key it does not give is left out, and
// a journal naming a file any other way (a path, "..", a key with a separator) is
// dropped unapplied.
TEST(Journal, AReplayReachesOnlyTheOutsideFilesItsCallerGives) {
  struct Case {
    const char* what;
    std::string name;  // the outside entry's name, as the journal file gives it
    bool bookGiven;
    bool applied;      // the journal's own folder's writes
    bool bookWritten;
  };
  const Case cases[] = {
      {"given", ":book-aa", true, true, true},
      {"not given", ":book-aa", false, true, false},
      {"another key", ":book-bb", true, true, false},
      {"an absolute path", "/tmp/zzz", true, false, false},
      {"a path up", "../zzzzz", true, false, false},
      {"a key with a separator", ":bo/k-aa", true, false, false},
      {"a key with a nul", std::string(":\0book-a", 8), true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir d;
    fs::create_directory(d.path() / "league");
    fs::create_directory(d.path() / "root");
    const fs::path league = d.path() / "league", book = d.path() / "root" / "BOOK";
    WriteWholeFile(league / "A", Text("old"));
    WriteWholeFile(book, Text("book"));
    Journal j(league);
    j.AllowOutsideFile({"book-aa", book});
    j.WriteAt(league / "A", 0, Text("NEW"));
    j.WriteAt(book, 0, Text("BOOK"));
    Bytes bytes = j.Serialize();
    const std::string key = ":book-aa";
    auto at = std::search(bytes.begin(), bytes.end(), key.begin(), key.end());
    ASSERT_NE(at, bytes.end());
    ASSERT_EQ(c.name.size(), key.size());
    std::copy(c.name.begin(), c.name.end(), at);
    WriteWholeFile(league / kJournalFileName, OlderForm(bytes));
    const std::vector<OutsideFile> given = c.bookGiven ? std::vector<OutsideFile>{{"book-aa", book}}
                                                       : std::vector<OutsideFile>{{"other", d.path() / "root" / "X"}};
    EXPECT_EQ(ReplayJournal(league, given), c.applied);
    EXPECT_EQ(ReadWholeFile(league / "A"), Text(c.applied ? "NEW" : "old"));
    EXPECT_EQ(ReadWholeFile(book), Text(c.bookWritten ? "BOOK" : "book"));
    EXPECT_FALSE(FileExists(league / kJournalFileName));
    EXPECT_EQ(Snapshot(d.path() / "root").size(), 1u);  // nothing else made there
  }
}

// A commit that writes into its folder and an outside file, stopped at any step,
// its opening's replay stopped too, leaves both folders as before or both as after:
// the outside file is new in one save and rewritten in another, and the folder is
// one whose commits otherwise skip their syncs.
TEST(Journal, ACommitWithAnOutsideFileStoppedAnywhereLeavesBothFoldersOldOrNew) {
  for (bool bookExists : {false, true}) {
    SCOPED_TRACE(bookExists ? "book rewritten" : "book new");
    test::TempDir d;
    fs::create_directory(d.path() / "league");
    fs::create_directory(d.path() / "root");
    const fs::path league = d.path() / "league", root = d.path() / "root", book = root / "BOOK";
    WriteWholeFile(league / "A", Text("aaaaaaaaaa"));
    WriteWholeFile(league / "B", Text("bbbb"));
    WriteWholeFile(root / "SETTINGS", Text("kept"));
    if (bookExists) WriteWholeFile(book, Text(std::string(600, 'o')));
    const OutsideFile outside{"all-time-book", book};
    auto save = [&] {
      Journal j(league);
      j.WriteRecord(league / "A", 2, 3, Text("XYZ"));
      j.AllowOutsideFile(outside);
      j.WriteRecord(book, 2, 100, Text(std::string(100, 'N')));
      j.WriteRecord(book, 5, 100, Text(std::string(100, 'M')));
      j.AddNewFile(league / "BOX1.BOX", Text("box"));
      j.ReplaceFile(league / "B", Text("BB"));
      j.Commit();
    };
    // Its syncs are made although its folder is unpublished.
    {
      const fs::path scratch = d.path() / "scratch";
      fs::create_directory(scratch);
      UnpublishedFolder quick(scratch);
      Journal j(scratch);
      j.AllowOutsideFile({"scratch-book", root / "SCRATCH"});
      j.WriteAt(root / "SCRATCH", 0, Text("s"));
      const long long syncs = JournalSyncs();
      j.Commit();
      EXPECT_GT(JournalSyncs(), syncs);
      fs::remove(root / "SCRATCH");
    }
    int steps = 0;
    test::CheckEveryStopIn({league, root}, save, [&] { ReplayJournal(league, {outside}); }, &steps, 3);
    EXPECT_GT(steps, 8);
  }
}

// The journal file is written in pieces (small entries gathered, a large entry's
// data straight from the entry): whatever the entries' sizes around the pieces'
// size, a commit stopped after its rename leaves exactly the serialized journal,
// and the next opening applies it.
TEST(Journal, ACommittedJournalOnDiskIsItsSerializedForm) {
  const std::size_t sizes[] = {1, 65535, 65536, 65537, 200000, 7};
  auto content = [](std::size_t n, int seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + static_cast<std::size_t>(seed));
    return b;
  };
  auto queue = [&](Journal& j, const fs::path& folder) {
    for (int k = 0; k < 6; ++k) {
      j.WriteAt(folder / ("F" + std::to_string(k)), 0, content(sizes[k], k));
      j.WriteAt(folder / "S", static_cast<std::uint64_t>(3 * k), Text("abc"));
    }
  };
  test::TempDir d;
  // The syncs only wait for the disk here; the bytes written are the same.
  UnpublishedFolder quick(d.path());
  WriteWholeFile(d.path() / "S", Text("............"));
  Journal expected(d.path());
  queue(expected, d.path());
  const Bytes serialized = expected.Serialize();
  const test::Folder before = Snapshot(d.path());
  int committedStops = 0;
  for (int step = 1; !RunStoppedAt(step, [&] {
         Journal j(d.path());
         queue(j, d.path());
         j.Commit();
       });
       ++step) {
    if (FileExists(d.path() / kJournalFileName)) {
      ++committedStops;
      EXPECT_TRUE(ReadWholeFile(d.path() / kJournalFileName) == serialized) << "stopped at step " << step;
      EXPECT_TRUE(ReplayJournal(d.path()));
      for (int k = 0; k < 6; ++k) EXPECT_TRUE(ReadWholeFile(d.path() / ("F" + std::to_string(k))) == content(sizes[k], k));
      EXPECT_EQ(ReadWholeFile(d.path() / "S"), Text("abcabcabcabcabcabc"));
    }
    test::Restore(d.path(), before);
  }
  EXPECT_GT(committedStops, 0);
}

// A journal of thousands of entries, short and long data in turn (more pieces than
// one call to the kernel takes), is written byte for byte as its serialized form.
TEST(Journal, AJournalOfThousandsOfEntriesIsWrittenAsItsSerializedForm) {
  test::TempDir d;
  UnpublishedFolder quick(d.path());  // no syncs: the commit's second step is its rename
  auto queue = [&](Journal& j) {
    for (int k = 0; k < 3000; ++k) {
      const std::size_t n = k % 3 == 0 ? 700 + static_cast<std::size_t>(k % 11) : static_cast<std::size_t>(1 + k % 40);
      Bytes b(n);
      for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 17 + static_cast<std::size_t>(k));
      j.WriteAt(d.path() / ("F" + std::to_string(k % 7)), static_cast<std::uint64_t>(k) * 2000, std::move(b));
    }
    j.RemoveFile(d.path() / "G");
  };
  Journal expected(d.path());
  queue(expected);
  EXPECT_FALSE(RunStoppedAt(2, [&] {
    Journal j(d.path());
    queue(j);
    j.Commit();
  }));
  EXPECT_FALSE(FileExists(d.path() / kJournalFileName));
  EXPECT_TRUE(ReadWholeFile(d.path() / kJournalTempFileName) == expected.Serialize());
}

// A journal written ahead in stages, each stage's last write joined by the next
// one, commits the same file a journal written at once does; one dropped before
// its commit leaves nothing a replay keeps.
TEST(Journal, AJournalWrittenAheadCommitsItsSerializedForm) {
  test::TempDir d;
  const fs::path folder = d.path();
  WriteWholeFile(folder / "G", Text("g"));
  auto stage = [&](Journal& j, int k) {
    for (int i = 0; i < 40; ++i) {
      Bytes b(static_cast<std::size_t>(i % 5 == 0 ? 900 : 1 + i), static_cast<std::uint8_t>(k * 40 + i));
      j.WriteAt(folder / ("F" + std::to_string(i % 3)), static_cast<std::uint64_t>(k * 40 + i) * 1000, std::move(b));
    }
    j.AddNewFile(folder / ("BOX" + std::to_string(k) + ".BOX"), Text("box " + std::to_string(k)));
    // Continues the stage's last write to the file: joins it in the journal.
    j.WriteAt(folder / "F9", static_cast<std::uint64_t>(k) * 2, Text("ab"));
  };
  {
    Journal dropped(folder);
    stage(dropped, 0);
    dropped.WriteAhead();
    stage(dropped, 1);
    dropped.WriteAhead();
  }
  EXPECT_FALSE(ReplayJournal(folder));
  EXPECT_EQ(Snapshot(folder), (Folder{{"G", Text("g")}}));

  Journal expected(folder);
  Journal j(folder);
  for (int k = 0; k < 3; ++k) {
    stage(expected, k);
    stage(j, k);
    j.WriteAhead();
    j.WriteAhead();  // nothing new to hand over
  }
  expected.RemoveFile(folder / "G");
  j.RemoveFile(folder / "G");
  const Bytes serialized = expected.Serialize();
  ASSERT_EQ(j.Serialize(), serialized);
  j.Commit(true);
  EXPECT_TRUE(ReadWholeFile(folder / kJournalFileName) == serialized);
  SettleJournal(folder);
  EXPECT_FALSE(FileExists(folder / "G"));
  EXPECT_EQ(ReadWholeFile(folder / "F9"), Text("ababab"));
  EXPECT_EQ(ReadWholeFile(folder / "BOX2.BOX"), Text("box 2"));
  for (const auto& e : fs::directory_iterator(folder))
    EXPECT_EQ(e.path().string().find(".tmp"), std::string::npos) << e.path();
}

// The checksum of a journal written ahead is taken part by part as the parts are
// written, with the count it opens with put in only at the commit: whatever the
// parts' lengths (so wherever a part ends within the checksum's blocks) and however
// many there are, the committed file is the journal's serialized form, and a replay
// accepts it and applies it.
TEST(Journal, AJournalWrittenAheadInAnyPartsCarriesTheChecksumOfItsSerializedForm) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::size_t>> parts;  // each part's write lengths
  };
  const std::vector<Case> cases = {
      {"one short write, then one", {{1}, {1}}},
      {"writes that end a block at every byte", {{1, 2, 3, 5, 7, 11, 13}, {17, 19, 23, 29, 31}, {32, 33}}},
      {"long data written from its entry", {{600, 4096, 1}, {513}, {2, 9000}}},
      {"many parts", {{40}, {41}, {42}, {43}, {44}, {45}, {46}, {47}, {48}, {49}, {50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir d;
    const fs::path folder = d.path();
    Journal expected(folder);
    Journal j(folder);
    std::uint64_t offset = 0;
    int written = 0;
    for (const auto& part : c.parts) {
      for (const std::size_t n : part) {
        Bytes b(n);
        for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + static_cast<std::size_t>(written));
        // Apart from one another, so each write is an entry of its own.
        const fs::path file = folder / ("F" + std::to_string(written % 2));
        expected.WriteAt(file, offset, b);
        j.WriteAt(file, offset, b);
        offset += n + 3;
        ++written;
      }
      j.WriteAhead();
    }
    const Bytes serialized = expected.Serialize();
    j.Commit(true);
    ASSERT_TRUE(FileExists(folder / kJournalFileName));
    EXPECT_TRUE(ReadWholeFile(folder / kJournalFileName) == serialized);
    // Forgotten as this process's own, the journal left applied is replayed from its
    // bytes: it passes its checksum.
    SettleJournal(folder);
    const Bytes applied = ReadWholeFile(folder / "F0");
    WriteWholeFile(folder / kJournalFileName, serialized);
    WriteWholeFile(folder / "F0", Bytes());
    EXPECT_TRUE(ReplayJournal(folder));
    EXPECT_FALSE(FileExists(folder / kJournalFileName));
    EXPECT_TRUE(ReadWholeFile(folder / "F0") == applied);
  }
}

// Two commits whose writes are synced later, the second with new files, taking the
// first one's place, then settled: stopped at any step, the next opening finds the
// folder as it was before, after the first commit or after both, never between.
TEST(Journal, CommitsSettledLaterLeaveTheFolderAtACommitWhereverTheyStop) {
  test::TempDir d;
  const fs::path folder = d.path();
  WriteWholeFile(folder / "A", Text("aaaaaaaa"));
  WriteWholeFile(folder / "B", Text("bbbbbbbb"));
  auto run = [&] {
    Journal first(folder);
    first.WriteAt(folder / "A", 2, Text("11"));
    first.WriteAt(folder / "B", 0, Text("1"));
    first.Commit(true);
    Journal second(folder);
    second.WriteAt(folder / "A", 4, Text("22"));
    second.AddNewFile(folder / "BOX1.BOX", Text("box"));
    second.WriteAt(folder / "C", 0, Text("c"));
    second.Commit(true);
    SettleJournal(folder);
  };
  auto stopped = [&](int at) { return test::RunStoppedAtRunStep(at, run); };
  const Folder before = Snapshot(folder);
  Folder afterFirst = before;
  afterFirst["A"] = Text("aa11aaaa");
  afterFirst["B"] = Text("1bbbbbbb");
  Folder afterBoth = afterFirst;
  afterBoth["A"] = Text("aa1122aa");
  afterBoth["BOX1.BOX"] = Text("box");
  afterBoth["C"] = Text("c");

  // Unstopped: the first journal stays applied until the second takes its name, and
  // settling removes the last.
  ASSERT_TRUE(stopped(1 << 30));
  EXPECT_EQ(Snapshot(folder), afterBoth);
  test::Restore(folder, before);
  {
    Journal first(folder);
    first.WriteAt(folder / "A", 2, Text("11"));
    first.Commit(true);
    EXPECT_EQ(ReadWholeFile(folder / "A"), Text("aa11aaaa"));
    EXPECT_TRUE(FileExists(folder / kJournalFileName));
    SettleJournal(folder);
    EXPECT_FALSE(FileExists(folder / kJournalFileName));
    SettleJournal(folder);  // nothing left to settle
    // Written outside a journal after the settling: no replay undoes it.
    WriteWholeFile(folder / "A", Text("outside!"));
    EXPECT_FALSE(ReplayJournal(folder));
    EXPECT_EQ(ReadWholeFile(folder / "A"), Text("outside!"));
  }

  int stops = 0, atFirst = 0;
  for (int k = 1;; ++k) {
    test::Restore(folder, before);
    if (stopped(k)) break;
    ++stops;
    ReplayJournal(folder);
    const Folder opened = Snapshot(folder);
    if (opened == afterFirst) ++atFirst;
    EXPECT_TRUE(opened == before || opened == afterFirst || opened == afterBoth)
        << "stopped at step " << k << ": " << test::FolderDifference(opened, before, afterBoth);
  }
  EXPECT_GT(stops, 10);
  EXPECT_GT(atFirst, 0);
}

// The open descriptors of this process, once their count has held still for a while
// (the commits' write-back runs on a thread of its own and closes what it was handed
// when it is done).
std::size_t SettledDescriptors() {
  auto count = [] {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
  };
  std::size_t last = count();
  for (int held = 0, tries = 0; held < 5 && tries < 500; ++tries) {
    usleep(10000);
    const std::size_t now = count();
    held = now == last ? held + 1 : 0;
    last = now;
  }
  return last;
}

// Commits settled later, one after another as a season's dates go: every file ends
// as written, the write-back thread keeps no descriptor open, and a process forked
// while that thread runs commits and settles on its own.
TEST(Journal, CommitsInARowEndWrittenAndLeaveNoDescriptorOpen) {
  test::TempDir d;
  const fs::path folder = d.path();
  constexpr int kFiles = 6;
  auto commit = [&](int date) {
    Journal j(folder);
    for (int f = 0; f < kFiles; ++f)
      j.WriteAt(folder / ("F" + std::to_string(f)), static_cast<std::uint64_t>(4 * date), Text("d" + std::to_string(date % 10) + "f" + std::to_string(f)));
    j.AddNewFile(folder / ("BOX" + std::to_string(date) + ".BOX"), Text("box " + std::to_string(date)));
    j.Commit(true);
  };
  auto expected = [&](int f, int dates) {
    std::string s;
    for (int date = 0; date < dates; ++date) s += "d" + std::to_string(date % 10) + "f" + std::to_string(f);
    return Text(s);
  };
  commit(0);
  SettleJournal(folder);
  const std::size_t before = SettledDescriptors();
  constexpr int kDates = 40;
  for (int date = 1; date < kDates; ++date) commit(date);
  SettleJournal(folder);
  EXPECT_FALSE(FileExists(folder / kJournalFileName));
  for (int f = 0; f < kFiles; ++f) EXPECT_EQ(ReadWholeFile(folder / ("F" + std::to_string(f))), expected(f, kDates)) << f;
  for (int date = 0; date < kDates; ++date)
    EXPECT_EQ(ReadWholeFile(folder / ("BOX" + std::to_string(date) + ".BOX")), Text("box " + std::to_string(date)));
  EXPECT_EQ(SettledDescriptors(), before);

  const pid_t pid = fork();
  if (pid == 0) {
    alarm(60);  // a child stuck on the parent's thread dies instead of hanging the test
    commit(kDates);
    commit(kDates + 1);
    SettleJournal(folder);
    _exit(FileExists(folder / kJournalFileName) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "the child was stopped by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (int f = 0; f < kFiles; ++f) EXPECT_EQ(ReadWholeFile(folder / ("F" + std::to_string(f))), expected(f, kDates + 2)) << f;
  EXPECT_EQ(ReadWholeFile(folder / ("BOX" + std::to_string(kDates + 1) + ".BOX")), Text("box " + std::to_string(kDates + 1)));
}

// A new file's temporary name is created on a writer thread too: one that cannot
// be created (a name past the file system's limit once its suffix is added) fails
// the commit as a failed write does, and the folder stays as it was.
TEST(Journal, ANewFileThatCannotBeCreatedFailsItsCommit) {
  test::TempDir d;
  const fs::path folder = d.path();
  WriteWholeFile(folder / "A", Text("aaaa"));
  const Folder before = Snapshot(folder);
  {
    Journal j(folder);
    j.WriteAt(folder / "A", 0, Text("1"));
    j.AddNewFile(folder / "BOX1.BOX", Text("box"));
    j.AddNewFile(folder / std::string(250, 'F'), Text("film"));
    EXPECT_THROW(j.Commit(), std::runtime_error);
  }
  EXPECT_EQ(Snapshot(folder), before);
  EXPECT_FALSE(ReplayJournal(folder));
  EXPECT_EQ(Snapshot(folder), before);
}

// Writes that fail where they are made, away from the saving thread: a new file
// that cannot be written fails its commit, which leaves the folder as it was; a
// file the apply cannot write leaves the committed journal for the next opening,
// and the kept copy of that file follows the disk, not the write that failed.
TEST(Journal, WritesThatFailOnTheWriterThreadsFailTheirCommit) {
  test::TempDir d;
  const fs::path folder = d.path();
  WriteWholeFile(folder / "A", Text("aaaa"));
  WriteWholeFile(folder / "B", Text("bbbb"));
  constexpr rlim_t kLimit = 16 * 1024;
  const Folder before = Snapshot(folder);
  {
    Journal j(folder);
    j.WriteAt(folder / "A", 0, Text("1"));
    j.AddNewFile(folder / "BOX1.BOX", Text("box"));
    test::FullDisk limit(kLimit);
    j.AddNewFile(folder / "FILM1", Bytes(4 * kLimit, 7));
    j.AddNewFile(folder / "BOX2.BOX", Text("box"));
    EXPECT_THROW(j.Commit(), std::runtime_error);
  }
  EXPECT_EQ(Snapshot(folder), before);
  EXPECT_FALSE(ReplayJournal(folder));
  EXPECT_EQ(Snapshot(folder), before);

  KeepFileBytes keep;
  keep.Keep(folder / "A");
  keep.Keep(folder / "B");
  ASSERT_NE(KeptFileBytes(folder / "A"), nullptr);
  ASSERT_NE(KeptFileBytes(folder / "B"), nullptr);
  {
    Journal j(folder);
    j.WriteAt(folder / "A", 0, Text("1"));
    j.WriteAt(folder / "B", 1, Text("2"));
    j.WriteAt(folder / "B", 2 * kLimit, Text("far"));
    j.WriteAt(folder / "C", 0, Text("c"));
    test::FullDisk limit(kLimit);
    EXPECT_THROW(j.Commit(), std::runtime_error);
  }
  EXPECT_TRUE(FileExists(folder / kJournalFileName));
  for (const char* name : {"A", "B"}) EXPECT_EQ(*KeptFileBytes(folder / name), ReadWholeFile(folder / name)) << name;
  EXPECT_TRUE(ReplayJournal(folder));
  Bytes b = Text("b2bb");
  b.resize(2 * kLimit, 0);
  for (char c : std::string("far")) b.push_back(static_cast<std::uint8_t>(c));
  Folder after = before;
  after["A"] = Text("1aaa");
  after["B"] = b;
  after["C"] = Text("c");
  EXPECT_EQ(Snapshot(folder), after);
  EXPECT_EQ(*KeptFileBytes(folder / "B"), b);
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
