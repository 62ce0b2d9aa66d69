/*
 * Checks that AppendLine puts a line and a CR LF after whatever bytes a file already holds, and
 * that it makes a missing file but not a missing folder. Results are compared byte for byte, so a
 * translated line ending would show.
 */
#include "platform/files/text_file.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

TEST(AppendLine, AddsCrLfLinesAfterWhatTheFileHolds) {
  struct Case {
    const char* what;
    bool exists;
    std::string start;
    std::vector<std::string> lines;
    std::string end;
  };
  const std::vector<Case> cases = {
      {"a missing file is made", false, "", {"Apr 2   first"}, "Apr 2   first\r\n"},
      {"an empty file", true, "", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
      {"after whole lines", true, "old\r\n", {"new"}, "old\r\nnew\r\n"},
      {"after a line with no ending", true, "old", {"new"}, "oldnew\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const fs::path file = dir.path() / "ZTInjuryHistory.txt";
    // Only cases with exists set write the file first, which keeps an absent file apart from one
    // of zero length.
    if (c.exists) WriteWholeFile(file, Bytes(c.start.begin(), c.start.end()));
    for (const std::string& line : c.lines) AppendLine(file, line);
    EXPECT_EQ(Text(ReadWholeFile(file)), c.end);
  }
}

TEST(AppendLine, AFileThatCannotBeMadeThrows) {
  test::TempDir dir;
  const fs::path file = dir.path() / "no such folder" / "ZTInjuryHistory.txt";
  EXPECT_THROW(AppendLine(file, "line"), std::runtime_error);
  // The failed call must not have made the parent folder on its way.
  EXPECT_FALSE(fs::exists(file.parent_path()));
}

}  // namespace
}  // namespace bb
