#include "store/journal/folder_placement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "support/other_copy.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// A league another copy of the program holds is never replaced by a folder built
// beside it: the move is refused with who holds it, both folders as they were; once
// the holder ends the move goes through.
TEST(FolderPlacement, ALeagueAnotherCopyHoldsIsNotReplaced) {
  test::TempDir dir;
  const fs::path target = dir.path() / "League";
  const fs::path built = dir.path() / ".building-League";
  fs::create_directories(target);
  fs::create_directories(built);
  WriteWholeFile(target / "ZTRULES", Bytes{'o', 'l', 'd'});
  WriteWholeFile(built / "ZTRULES", Bytes{'n', 'e', 'w'});
  {
    test::OtherCopy other(target);
    try {
      MoveFolderIntoPlace(built, target);
      ADD_FAILURE() << "the held league was replaced";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("process " + std::to_string(other.pid())), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadWholeFile(target / "ZTRULES"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(ReadWholeFile(built / "ZTRULES"), (Bytes{'n', 'e', 'w'}));
    EXPECT_FALSE(fs::exists(dir.path() / ".replaced-League"));
  }
  MoveFolderIntoPlace(built, target);
  EXPECT_EQ(ReadWholeFile(target / "ZTRULES"), (Bytes{'n', 'e', 'w'}));
  EXPECT_FALSE(fs::exists(built));
}

}  // namespace
}  // namespace bb
