/*
 * Checks the phrases that ship with the program as parsed source, as a phrase file and as told in
 * a whole game. Entry and Shipped read the parsed source and Loaded the program's table after a
 * load, so comparing them shows whether a text survived the trip through the file. The entries
 * that need varied wording are found by scanning the program's own sources, which ties these tests
 * to the way phrase calls are written there. The tests of installing prepare or remove the default
 * file first, then install, then load.
 */
#include "support/test_paths.h"
#include "store/catalog/shipped_phrases.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "store/catalog/phrases.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// Entries are indexed by their own number, so place 0 stands for no entry and the list is one
// longer than the number of titles.
const ShippedPhraseEntry& Entry(int s) { return ShippedPhrases().entries[static_cast<std::size_t>(s)]; }
// The tests ask for variants from 2 upwards, since a load fills variant 1 from the title.
const std::string& Shipped(int s, int v) { return Entry(s).variants[static_cast<std::size_t>(v)]; }
const std::string& Loaded(Program& p, int s, int v) {
  return p.catalog->PlayByPlayPhrase[static_cast<std::size_t>(v)][static_cast<std::size_t>(s)];
}

// The entry numbers of the calls in `code` of a routine whose name holds "Phrase",
// made as Name(p, <number>, ...) or Name(p, <number>).
std::vector<int> LiteralPhraseCalls(const std::string& code) {
  std::vector<int> out;
  // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte in a source
  // can be.
  auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  auto skipBlanks = [&](std::size_t& i) {
    while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
  };
  // The search goes on one character after the last hit and not after the parsed call, so a phrase
  // call nested in the arguments of another is found as well.
  for (std::size_t at = code.find("Phrase"); at != std::string::npos; at = code.find("Phrase", at + 1)) {
    // Six is the length of "Phrase". The rest of the name is skipped, so AppendPhraseLine counts
    // just as Phrase does.
    std::size_t i = at + 6;
    while (i < code.size() && isName(code[i])) ++i;
    if (i >= code.size() || code[i] != '(') continue;
    ++i;
    skipBlanks(i);
    // The first argument must be p and nothing longer. Looking at the character after it keeps p2
    // out.
    if (i + 1 >= code.size() || code[i] != 'p' || isName(code[i + 1])) continue;
    ++i;
    skipBlanks(i);
    if (i >= code.size() || code[i] != ',') continue;
    ++i;
    skipBlanks(i);
    std::size_t digits = i;
    while (i < code.size() && std::isdigit(static_cast<unsigned char>(code[i]))) ++i;
    // No digits means that the entry number is a variable or an expression, which a text scan
    // cannot resolve.
    if (i == digits) continue;
    std::size_t end = i;
    skipBlanks(i);
    // Requiring a comma or bracket after the number turns away 7x. stoi gets digits alone here, so
    // it can throw just for a number too large for an int.
    if (i < code.size() && (code[i] == ',' || code[i] == ')')) out.push_back(std::stoi(code.substr(digits, end - digits)));
  }
  return out;
}

TEST(ShippedPhrases, TheCallScanFindsLiteralEntryNumbers) {
  const std::string code =
      "NewLine(p, Phrase(p, 153, \"fielded by\"));\n"
      "AddPlayLine(p, PlayPhrase( p , 386 ));\n"
      "AppendPhraseLine(p, 119);\n"
      "Phrase(p, entry, \"x\"); Phrase(q, 12, \"y\"); Phrase(p, 7x); PhraseTitle(p2, 5);";
  // The numbers come in the order of the text. The last line of the sample gives none: its calls
  // have a variable entry, another first argument, a letter run into the number, and p2 for p.
  EXPECT_EQ(LiteralPhraseCalls(code), (std::vector<int>{153, 386, 119}));
}

// Entries the narration code reads: every call of a phrase routine with a literal
// entry number, found by scanning the sources, plus the ranges the code computes
// (the zone words, the runner situations, the count lines, the pitch names and
// the out counts).
std::set<int> NarrationEntries() {
  // The ranges below are kept by hand, because numbers worked out at run time are not literals and
  // the scan misses them. A new computed range has to be added here, or its entries escape the
  // check on their wordings.
  std::set<int> used;
  for (int s = 1; s <= 18; ++s) used.insert(s);
  for (int s = 125; s <= 128; ++s) used.insert(s);
  for (int s = 195; s <= 215; ++s) used.insert(s);
  for (int s = 238; s <= 244; ++s) used.insert(s);
  for (int s = 303; s <= 305; ++s) used.insert(s);
  for (const auto& f : fs::recursive_directory_iterator(bb::test::SourceDir() / "src")) {
    auto ext = f.path().extension();
    if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(f.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    for (int s : LiteralPhraseCalls(body))
      if (s >= 1 && s <= 400) used.insert(s);  // 401 and 402 are fixed by the loader
  }
  return used;
}

TEST(ShippedPhrases, TheSourceHasEveryEntryInFormAndMatchesTheTitles) {
  const ShippedPhraseSource& src = ShippedPhrases();
  // The message after << is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(src.problems.empty()) << src.problems.front();
  // An assertion that stops the test, because the loop below indexes the entries up to the last
  // title.
  ASSERT_EQ(src.entries.size(), static_cast<std::size_t>(kPhraseTitleCount + 1));
  for (int s = 1; s <= kPhraseTitleCount; ++s) {
    EXPECT_EQ(Entry(s).number, s);
    // A title can end in a blank, as number 327 does, and the source does not keep it.
    EXPECT_EQ(Entry(s).title, TrimRight(PhraseSituationTitle(s))) << "entry " << s;
    EXPECT_NE(Entry(s).join, PhraseJoin::Unknown) << "entry " << s;
  }
}

TEST(ShippedPhrases, TheParserReportsFaultsByLine) {
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"2 stray text\n", "line 1: text before the first entry"},
      {"@1 back to the mound\njoin: sideways\n", "line 2: unknown join note \"sideways\""},
      {"@1 back to the mound\njoin: alone\n11 too far\n", "line 3: bad variant line"},
      {"@1 back to the mound\njoin: alone\n2 one\n2 two\n", "line 4: variant 2 appears twice"},
      {"@1 x\n@1 y\n", "line 2: entry 1 appears twice"},
      {"@403 beyond\n", "line 1: bad entry line"},
  };
  // Just the first problem is compared. These fragments also lack nearly all entries, which are
  // reported after the fault that has a line.
  for (const auto& c : cases) {
    ShippedPhraseSource src = ParseShippedPhraseSource(c.text);
    ASSERT_FALSE(src.problems.empty()) << c.text;
    EXPECT_EQ(src.problems.front(), c.problem) << c.text;
  }
  // The note and the empty line are skipped and the carriage return is not kept in the title. A
  // well-formed fragment still reports the entries it lacks.
  ShippedPhraseSource one = ParseShippedPhraseSource("# note\n\n@2 behind home plate\r\njoin: after a hit word\n5 back of home\n");
  EXPECT_EQ(one.entries[2].join, PhraseJoin::AfterHitWord);
  EXPECT_EQ(one.entries[2].title, "behind home plate");
  EXPECT_EQ(one.entries[2].variants[5], "back of home");
  EXPECT_EQ(one.problems.front(), "entry 1 is missing");
}

TEST(ShippedPhrases, EveryCellKeepsTheLengthAndCharacterRules) {
  for (int s = 1; s <= kPhraseTitleCount; ++s) {
    for (int v = 2; v <= kPhraseVariants; ++v) {
      const std::string& text = Shipped(s, v);
      SCOPED_TRACE("entry " + std::to_string(s) + " variant " + std::to_string(v) + ": \"" + text + "\"");
      // Stops here for an empty text, since front() and back() below need at least one character.
      ASSERT_FALSE(text.empty());
      EXPECT_LE(text.size(), kPhraseRecordLength);
      // A load trims both ends, so an outer blank would be lost and the text would not load back
      // as shipped.
      EXPECT_NE(text.front(), ' ');
      EXPECT_NE(text.back(), ' ');
      for (unsigned char ch : text) EXPECT_TRUE(ch >= 32 && ch < 127) << int(ch);
    }
  }
}

TEST(ShippedPhrases, TheWrittenFileLoadsBackUnchanged) {
  test::TestProgram t;
  Program& p = t.p();
  WriteWholeFile(p.ProgramFile("Shipped.ZTp"), ShippedPhraseFileImage());
  // The load also runs its clean-up of known bad phrases, so equal texts show that no shipped
  // wording is altered by those rules.
  LoadPlayByPlayPhrasesFrom(p, "Shipped.ZTp");
  for (int s = 1; s <= kPhraseTitleCount; ++s)
    for (int v = 2; v <= kPhraseVariants; ++v)
      EXPECT_EQ(Loaded(p, s, v), Shipped(s, v)) << "entry " << s << " variant " << v;
  EXPECT_EQ(Loaded(p, 2, 1), "behind home plate");
  EXPECT_FALSE(PhraseFileLoadsAsTitlesOnly(ShippedPhraseFileImage()));
}

TEST(ShippedPhrases, EveryEntryTheNarrationUsesHasFiveDistinctNewWordings) {
  std::set<int> used = NarrationEntries();
  // Guards the scan itself: the ranges kept by hand give 18 + 4 + 21 + 7 + 3 = 53 entries, so a
  // scan that found nothing would fail here instead of passing with less covered.
  EXPECT_GT(used.size(), 80u);  // the scan finds the narration's calls
  for (int s : used) {
    std::string title = Trim(PhraseSituationTitle(s));
    // A set counts a repeated wording once, and variants equal to the title are left out. Of the
    // nine variants 2 to 10, up to four may therefore repeat others or the title.
    std::set<std::string> fresh;
    for (int v = 2; v <= kPhraseVariants; ++v)
      if (Shipped(s, v) != title) fresh.insert(Shipped(s, v));
    EXPECT_GE(fresh.size(), 5u) << "entry " << s << " (" << title << ")";
  }
}

TEST(ShippedPhrases, TheDroppableHeStaysDroppable) {
  for (int s = 1; s <= kPhraseTitleCount; ++s) {
    if (Entry(s).join != PhraseJoin::HeCut) continue;
    // With a start position of 0, rfind can match at the beginning alone, so the result 0 means
    // that the text starts with "he ".
    for (int v = 2; v <= kPhraseVariants; ++v) EXPECT_EQ(Shipped(s, v).rfind("he ", 0), 0u) << Shipped(s, v);
  }
  // Makes sure that at least one entry carries this join note; without one the loop above would
  // check nothing.
  EXPECT_EQ(Entry(157).join, PhraseJoin::HeCut);
}

TEST(ShippedPhrases, TitleOnlyFilesAreRecognised) {
  test::TestProgram t;
  Program& p = t.p();
  // An empty image counts as titles only, the same as no phrases of the user's own.
  EXPECT_TRUE(PhraseFileLoadsAsTitlesOnly(Bytes()));
  LoadPlayByPlayPhrasesFrom(p, "Titles.ZTp");  // a missing file is written with the titles
  Bytes titles = ReadWholeFile(p.ProgramFile("Titles.ZTp"));
  EXPECT_TRUE(PhraseFileLoadsAsTitlesOnly(titles));
  Bytes edited = titles;
  // This is record 29 * 10 + 3 = 293. One changed record is enough for the file to count as
  // edited.
  PutText(edited, ((30 - 1) * 10 + (4 - 1)) * kPhraseRecordLength, kPhraseRecordLength, "a foul one");
  EXPECT_FALSE(PhraseFileLoadsAsTitlesOnly(edited));
}

TEST(ShippedPhrases, AStartWritesTheDefaultFileOnceAndKeepsTheUsersEdits) {
  test::TestProgram t;
  Program& p = t.p();
  auto path = p.ProgramFile(kDefaultPhraseFileName);
  // Starts from no file at all; remove does not fail if there was none.
  fs::remove(path);
  EXPECT_TRUE(InstallShippedPhraseFile(p));
  LoadPlayByPlayPhrases(p);
  EXPECT_EQ(Loaded(p, 30, 4), Shipped(30, 4));
  Bytes afterFirst = ReadWholeFile(path);

  EXPECT_FALSE(InstallShippedPhraseFile(p));  // second start: nothing to do
  LoadPlayByPlayPhrases(p);
  Bytes afterSecond = ReadWholeFile(path);
  for (int s = 1; s <= kPhraseTitleCount; ++s)
    for (int v = 2; v <= kPhraseVariants; ++v) {
      // The records are compared blank-filled as they lie on disk, because the second load writes
      // the file too and could change it there.
      std::size_t off = static_cast<std::size_t>((s - 1) * 10 + (v - 1)) * kPhraseRecordLength;
      EXPECT_EQ(GetText(afterSecond, off, kPhraseRecordLength), GetText(afterFirst, off, kPhraseRecordLength));
    }

  PutText(afterSecond, ((30 - 1) * 10 + (4 - 1)) * kPhraseRecordLength, kPhraseRecordLength, "my own foul");
  WriteWholeFile(path, afterSecond);
  EXPECT_FALSE(InstallShippedPhraseFile(p));
  LoadPlayByPlayPhrases(p);
  EXPECT_EQ(Loaded(p, 30, 4), "my own foul");
}

TEST(ShippedPhrases, ATitleOnlyDefaultFileIsReplaced) {
  test::TestProgram t;
  Program& p = t.p();
  auto path = p.ProgramFile(kDefaultPhraseFileName);
  fs::remove(path);
  LoadPlayByPlayPhrasesFrom(p, kDefaultPhraseFileName);  // the placeholder of a start without shipped phrases
  EXPECT_EQ(Loaded(p, 30, 4), "foul ball");
  // A file that holds the titles alone has no edits to lose, so it is replaced, whereas the edited
  // file in the test before is kept.
  EXPECT_TRUE(InstallShippedPhraseFile(p));
  LoadPlayByPlayPhrases(p);
  EXPECT_EQ(Loaded(p, 30, 4), Shipped(30, 4));
}

// The texts of the narration's entries that no title contains, so that finding one
// in a play line shows a shipped variant was used.
std::vector<std::string> DistinctiveVariants() {
  std::vector<std::string> out;
  for (int s : NarrationEntries()) {
    for (int v = 2; v <= kPhraseVariants; ++v) {
      const std::string& text = Shipped(s, v);
      // Short texts could turn up by chance inside an unrelated line.
      if (text.size() < 10) continue;
      bool inTitle = false;
      for (int k = 1; k <= kPhraseTitleCount && !inTitle; ++k) inTitle = PhraseSituationTitle(k).find(text) != std::string::npos;
      if (!inTitle) out.push_back(text);
    }
  }
  return out;
}

// The play lines of a seeded game between the fixture teams, told with the shipped
// phrases or with the titles alone.
std::vector<std::string> SeededGameLines(bool shipped) {
  test::TestProgram t(2024);
  Program& p = t.p();
  // With the file gone and no install, the load makes one from the titles, which gives the game
  // for comparison.
  fs::remove(p.ProgramFile(kDefaultPhraseFileName));
  if (shipped) { EXPECT_TRUE(InstallShippedPhraseFile(p)); }
  LoadPlayByPlayPhrases(p);
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  std::vector<std::string> lines;
  // The limit of 2000 plays ends the loop if the game does not reach its end.
  for (int plays = 0; p.session.GameOver != "Y" && plays < 2000; ++plays) {
    PlayNextPlay(p);
    const GameState& g = *p.game;
    // Play lines count from 1, and the cap keeps the loop inside the table if the count runs
    // higher. The lines are copied after each play, so they outlast the program, which is gone
    // when the function returns.
    for (int i = 1; i <= std::min(g.PlayLineCount, kMaxPlayLines); ++i) lines.push_back(g.PlayLines[static_cast<std::size_t>(i)]);
  }
  return lines;
}

bool AnyLineHolds(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(ShippedPhrases, ASeededGameNarratesWithShippedWordings) {
  // Wordings the same game never shows when told with the titles alone (the code's
  // own fixed texts included) ...
  std::vector<std::string> titleLines = SeededGameLines(false);
  std::vector<std::string> fresh;
  for (const auto& v : DistinctiveVariants())
    if (!AnyLineHolds(titleLines, v)) fresh.push_back(v);
  ASSERT_FALSE(titleLines.empty());
  // Many candidates must be left, or the search below would show little.
  ASSERT_GT(fresh.size(), 500u);
  // ... do show up when it is told with the shipped phrases.
  std::vector<std::string> shippedLines = SeededGameLines(true);
  int shown = 0;
  for (const auto& v : fresh) shown += AnyLineHolds(shippedLines, v) ? 1 : 0;
  // One is enough, since the plays that happen to come up decide which wordings are drawn.
  EXPECT_GT(shown, 0);
}

}  // namespace
}  // namespace bb
