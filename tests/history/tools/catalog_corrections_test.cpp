/*
 * Runs the catalog correction tool end to end on a catalog of twelve player records built in a
 * temporary folder. A small people file and a table of name corrections drive the run, and each
 * record stands for one rule of matching, correcting or reporting. The tool is first refused, then
 * run twice, then given a broken table. After each run the catalog bytes and the report are read
 * back from disk, so the later steps depend on what the earlier ones left there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "history/tools/catalog_corrections.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/player_catalog.h"
#include "history/tools/tool_folders.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "support/test_program.h"
#include "support/written_files.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Builds a row of 24 columns: the id is column 1, the birth year column 2 and the last name column
// 15. Column 14 is a fixed X and the rest stay empty.
std::string Person(const std::string& id, const std::string& born, const std::string& last) {
  std::string line = id + "," + born;
  for (int c = 3; c <= 24; ++c) line += "," + (c == 15 ? last : c == 14 ? std::string("X") : std::string());
  return line + "\n";
}

// Decoding an all-zero record gives a complete record to start from, so the cases differ just in
// name, year, at-bats and outs.
PlayerRecord CatalogPlayer(const std::string& first, const std::string& last, int year, int atBats, int outs) {
  PlayerRecord r = DecodePlayerRecord(Bytes(kPlayerRecordLength, 0));
  r.FirstName = first;
  r.LastName = last;
  r.StatYear = static_cast<std::int16_t>(year);
  r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(atBats);
  r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(outs);
  r.PlayerTeamNumber = 3;
  r.OriginalTeam = "NYG";
  return r;
}

TEST(CatalogCorrections, TheTableTheSuffixesAndTheUnmatchedPlayers) {
  test::TestProgram t;
  Program& p = t.p();
  fs::create_directories(p.DataRoot());
  const fs::path lahman = t.root() / "lahman";
  // The header is 23 commas, which makes 24 empty columns like the rows below it.
  test::WriteTextFile(lahman / "People.csv", std::string(24 * 3, ',').substr(0, 23) + "\n" + Person("smith01", "1900", "Smith") +
                                       Person("jones01", "", "Jones") + Person("will01", "1918", "Williams") +
                                       Person("ruth01", "1895", "Ruth") + Person("young01", "1867", "Young"));
  // The first field of a row picks its rule: plain goes by last name alone, first also needs the
  // first name, season also needs the year to fit, and swapped mends a first and last name stored
  // the wrong way round.
  test::WriteTextFile(p.ProgramFile(kCatalogNameCorrectionsFile),
            "# rows of a test\n"
            "plain|Jonnes|Jones\n"
            "first|Willams|Ted|Williams\n"
            "season|Youngg|<1900|Young\n"
            "plain|Youngg|Wrongname\n"  // never tried: the row above has the key
            "swapped|Babe|Ruth\n");
  // "Told" means the record gets a line in the report. The numbers count from 1 and are the ones
  // the report prints.
  const std::vector<PlayerRecord> players = {
      CatalogPlayer("Al", "Smith Jr.", 1929, 300, 0),  // 1: stripped, then found
      CatalogPlayer("Al", "Smith Jr", 1930, 10, 12),   // 2: no full stop: kept, few at-bats before 1951
      CatalogPlayer("Al", "Smith", 1950, 10, 12),      // 3: born 1900 no longer matches; too few to tell
      CatalogPlayer("Al", "Smith", 1951, 123, 136),    // 4: told
      CatalogPlayer("Bo", "Jonnes", 1960, 50, 0),      // 5: corrected; a blank birth year never matches
      CatalogPlayer("Ted", "Willams", 1941, 456, 0),   // 6: by first name
      CatalogPlayer("Bob", "Willams", 1941, 400, 0),   // 7: not his first name: kept, told
      CatalogPlayer("Cy", "Youngg", 1905, 0, 900),     // 8: the season row does not hold: kept
      CatalogPlayer("Ruth", "Babe", 1920, 458, 0),     // 9: swapped back
      CatalogPlayer("Zed", "Nobody", 2018, 500, 0),    // 10: 2018 is never told
      CatalogPlayer("Zed", "Nobody", 1890, 500, 0),    // 11: nor 1890 and before
      CatalogPlayer("Zed", "Nobody Sr.", 1891, 500, 1), // 12: stripped and told
  };
  const fs::path root = t.root() / "history";
  const fs::path file = root / kCatalogFolder / kCatalogFile;
  fs::create_directories(file.parent_path());
  Bytes catalog;
  for (const PlayerRecord& r : players) {
    Bytes b = EncodePlayerRecord(r);
    b[1100] = 0x5a;  // a byte the decoder does not hold must survive a write-back
    catalog.insert(catalog.end(), b.begin(), b.end());
  }
  WriteWholeFile(file, catalog);
  // The tool is handed only the program, so the folders must be saved before it runs.
  ToolFolders f = LoadToolFolders(p);
  f[ToolFolder::Lahman] = lahman;
  f[ToolFolder::HistoryRoot] = root;
  ASSERT_TRUE(SaveToolFolders(p, f));

  // Answering No must leave the catalog as it was and create no report.
  t.prompts().ExpectMessage("CORRECT CATALOG?", PromptAnswer::No);
  RunCatalogCorrections(p);
  EXPECT_EQ(ReadWholeFile(file), catalog);
  EXPECT_FALSE(fs::exists(root / kCatalogFolder / kCatalogCorrectionsReport));

  // Innings are outs divided by three, cut to one decimal with no zero before or after the point:
  // 136 outs give 45.3, 900 give 300. and 1 gives .3. Names appear as corrected, so record 5 reads
  // Jones.
  const std::vector<std::string> expectedLines = {
      "     4  1951 Smith,Al     AB: 123  IP:45.3",  "     5  1960 Jones,Bo     AB: 50  IP:.",
      "     7  1941 Willams,Bob     AB: 400  IP:.", "     8  1905 Youngg,Cy     AB: 0  IP:300.",
      "    12  1891 Nobody,Zed     AB: 500  IP:.3",
  };
  // The second run starts from names already corrected. They must come out the same, while the
  // report is appended to: 5 lines after the first run, 10 after the second.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    t.prompts().ExpectMessage("CORRECT CATALOG?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("done????");
    RunCatalogCorrections(p);
    EXPECT_TRUE(t.prompts().Failures().empty());
    const Bytes now = ReadWholeFile(file);
    // Stops here on a wrong length, since the slices below would run past the end.
    ASSERT_EQ(now.size(), catalog.size());
    // In the order of the players above; record 2 keeps its Jr, record 12 loses its Sr.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"Al", "Smith"},     {"Al", "Smith Jr"}, {"Al", "Smith"},  {"Al", "Smith"},   {"Bo", "Jones"},
        {"Ted", "Williams"}, {"Bob", "Willams"}, {"Cy", "Youngg"}, {"Babe", "Ruth"},  {"Zed", "Nobody"},
        {"Zed", "Nobody"},   {"Zed", "Nobody"}};
    for (std::size_t i = 0; i < players.size(); ++i) {
      // Cuts out record i. The byte comparison below starts at 30, past the names, and so covers
      // the marker at 1100.
      const Bytes rec(now.begin() + static_cast<std::ptrdiff_t>(i * kPlayerRecordLength),
                      now.begin() + static_cast<std::ptrdiff_t>((i + 1) * kPlayerRecordLength));
      const PlayerRecord r = DecodePlayerRecord(rec);
      EXPECT_EQ(Trim(r.FirstName), names[i].first) << i + 1;
      EXPECT_EQ(Trim(r.LastName), names[i].second) << i + 1;
      // Only name bytes change.
      for (std::size_t b = 30; b < kPlayerRecordLength; ++b)
        ASSERT_EQ(rec[b], catalog[i * kPlayerRecordLength + b]) << "record " << i + 1 << " byte " << b;
    }
    const std::vector<std::string> lines = ReadLines(root / kCatalogFolder / kCatalogCorrectionsReport);
    ASSERT_EQ(lines.size(), expectedLines.size() * static_cast<std::size_t>(run));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expectedLines[i % expectedLines.size()]);
  }

  // A table row it cannot read stops the tool before anything changes.
  test::WriteTextFile(p.ProgramFile(kCatalogNameCorrectionsFile), "plain|Smith\n");
  const Bytes before = ReadWholeFile(file);
  t.prompts().ExpectMessage("CORRECT CATALOG?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("line 1: plain|Smith");
  RunCatalogCorrections(p);
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(ReadWholeFile(file), before);
  // Still the 10 lines of the two good runs: the stopped run adds none.
  EXPECT_EQ(ReadLines(root / kCatalogFolder / kCatalogCorrectionsReport).size(), 2 * expectedLines.size());
}

}  // namespace
}  // namespace bb
