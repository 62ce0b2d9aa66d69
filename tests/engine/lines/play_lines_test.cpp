/*
 * Checks how a play's text lines, their presentation data and the batter's notation are built,
 * cut, replaced and reused. Text comes either directly from the caller or from the phrase table,
 * where a scripted draw picks the variant. Each scripted draw has to be queued before the call
 * that uses it, and script.Unused() then shows whether it was taken. Lines count from 1, with
 * PlayLineCount as the current one. Clearing a table keeps its storage, so several tests write
 * long text first and then look for remains of it.
 */
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/grounder_support.h"
#include "engine/lines/play_lines.h"
#include "engine/session/game_state.h"
#include "program/catalog_state.h"

namespace bb::test {
namespace {

class LinesGame : public GrounderGame {
 protected:
  // A phrase table with every variant of every entry set to "entry N".
  void LoadPhraseTable() {
    auto& table = p.catalog->PlayByPlayPhrase;
    // Variants and entries both count from 1, so each dimension has one unused place at index 0.
    table.assign(11, std::vector<std::string>(kPhraseEntryCount + 1));
    for (std::size_t v = 1; v <= 10; ++v) {
      // The three trailing blanks are there to be trimmed: entry 74 has to read "entry 74".
      for (int e = 1; e <= kPhraseEntryCount; ++e) table[v][static_cast<std::size_t>(e)] = "entry " + std::to_string(e) + "   ";
    }
  }
};

class LinesTest : public ::testing::Test, public LinesGame {};

struct PhraseCase {
  std::string name;
  bool loaded;
  int entry;
  // An empty string is itself a case, so "-" marks the text that stays as loaded. Entries outside
  // the table need "-", because any other value is written straight into the row at that index.
  std::string variantText;  // variant 1's text when the table is loaded ("-" keeps it)
  std::string expected;
};

TEST_F(LinesTest, PhraseLookupByTableAndEntry) {
  const std::vector<PhraseCase> cases = {
      {"no table: the default text", false, 74, "-", "ball inside"},
      {"entry below the table", false, 0, "-", ""},
      {"entry past the table", true, 403, "-", ""},
      {"loaded: the variant, trailing blanks cut", true, 74, "-", "entry 74"},
      {"a variant the user emptied", true, 74, "", ""},
  };
  for (const auto& c : cases) {
    // The cases share one catalog, so a table loaded by an earlier case has to go first.
    p.catalog->PlayByPlayPhrase.clear();
    if (c.loaded) LoadPhraseTable();
    if (c.variantText != "-") p.catalog->PlayByPlayPhrase[1][static_cast<std::size_t>(c.entry)] = c.variantText;
    script.Phrase();
    EXPECT_EQ(PhraseText(p, c.entry, "ball inside"), c.expected) << c.name;
    EXPECT_FALSE(script.Unused()) << c.name << ": the variant is drawn whatever the entry";
  }
}

TEST_F(LinesTest, AnEmptiedVariantIsABlankLineThatCounts) {
  LoadPhraseTable();
  p.catalog->PlayByPlayPhrase[1][183] = "";
  AppendTextLine(p, "first");
  script.Phrase();
  AppendPhraseLine(p, 183, "and misses");
  // The empty phrase still opens a line, so the count goes from 1 to 2.
  EXPECT_EQ(g.PlayLineCount, 2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"first", ""}));
}

TEST_F(LinesTest, PhraseLinesWrittenOverAnEarlierPlaysLinesReadOnlyThePhrase) {
  LoadPhraseTable();
  AppendTextLine(p, "an earlier play's line, longer than any phrase of the table");
  AppendTextLine(p, "and its second line");
  // The next play starts its lines afresh over the same entries.
  for (auto& line : g.PlayLines) line.clear();
  // The count goes back to 0 but the table itself is not cleared, so the phrases below land on
  // entries that held longer text.
  g.PlayLineCount = 0;
  script.Phrase();
  SetPhraseLine(p, 12, "up the middle");
  script.Phrase();
  AppendPhraseLine(p, 7, "to left");
  script.Phrase();
  // This replaces the current line, the second, so "entry 7" is gone and the count stays at 2.
  SetPhraseLine(p, 9, "to right");
  EXPECT_EQ(g.PlayLineCount, 2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"entry 12", "entry 9"}));
  EXPECT_FALSE(script.Unused());
  // A phrase longer than a line is cut as any text is.
  p.catalog->PlayByPlayPhrase[1][40] = std::string(70, 'p') + "  ";
  script.Phrase();
  AppendPhraseLine(p, 40, "line drive");
  EXPECT_EQ(g.PlayLines[3], std::string(60, 'p'));
}

TEST_F(LinesTest, LongTextIsCutAtSixtyCharacters) {
  std::string text(75, 'x');
  AppendTextLine(p, text);
  EXPECT_EQ(g.PlayLines[1], std::string(60, 'x'));
  // The joined text has 80 characters; the cut leaves "short" and 55 of the x's.
  SetTextLine(p, "short" + text);
  EXPECT_EQ(g.PlayLines[1].size(), 60u);
  EXPECT_EQ(g.PlayLines[1].substr(0, 5), "short");
  // A line written again holds only the new text: a shorter one, or its own.
  SetTextLine(p, "ball two");
  EXPECT_EQ(g.PlayLines[1], "ball two");
  AppendTextLine(p, "short" + text);
  // The source is the very line being replaced, so it must not be emptied before it is read.
  SetTextLine(p, g.PlayLines[2]);
  EXPECT_EQ(g.PlayLines[2], ("short" + text).substr(0, 60));
  // The source lies in the table that this call extends, so its text has to survive the growth.
  AppendTextLine(p, g.PlayLines[1]);
  EXPECT_EQ(g.PlayLines[3], "ball two");
}

TEST_F(LinesTest, JoinedLinesReadAsTheirPiecesAndReuseTheLinesStorage) {
  LoadPhraseTable();
  const std::string name = "Quillfeather";
  SetJoinedLine(p, name, " ", std::string_view("steps in"), " against ", "Jones");
  EXPECT_EQ(g.PlayLineCount, 1) << "with no line yet the first is opened";
  EXPECT_EQ(g.PlayLines[1], "Quillfeather steps in against Jones");
  script.Phrase();
  // The view gives the table's text without its trailing blanks, which is why ".." follows "58"
  // directly.
  AppendJoinedLine(p, name, " ", PhraseTextView(p, 58, "swings"), "..");
  EXPECT_FALSE(script.Unused()) << "the phrase read in place still draws its variant";
  EXPECT_EQ(g.PlayLines[2], "Quillfeather entry 58..");
  // Pieces read from the lines themselves, the current one included.
  SetJoinedLine(p, "and ", g.PlayLines[2]);
  EXPECT_EQ(g.PlayLines[2], "and Quillfeather entry 58..");
  AppendJoinedLine(p, std::string(50, 'x'), std::string(20, 'y'));
  EXPECT_EQ(g.PlayLines[3], std::string(50, 'x') + std::string(10, 'y')) << "cut at a line's width";
  SetJoinedLine(p, g.PlayLines[1], "!");
  EXPECT_EQ(g.PlayLines[3], "Quillfeather steps in against Jones!");

  // Sixty characters give the fourth line storage of its own with room for any full line, so the
  // later text needs no new allocation.
  AppendJoinedLine(p, std::string(60, 'z'));
  // The next play writes over the storage the lines of this one leave behind.
  const char* storage = g.PlayLines[4].data();
  for (auto& line : g.PlayLines) line.clear();
  g.PlayLines.clear();
  g.PlayLineCount = 0;
  // Three opened lines make the next append land on the fourth entry, whose storage address was
  // noted above.
  for (int i = 1; i <= 3; ++i) OpenLine(p);
  AppendJoinedLine(p, "the pitch to ", name, ", a line long enough for storage of its own");
  EXPECT_EQ(g.PlayLines[4], "the pitch to Quillfeather, a line long enough for storage of");
  EXPECT_EQ(g.PlayLines[4].data(), storage);
}

TEST_F(LinesTest, AnOpeningPastFortyLinesKeepsThemAllAndTheCapDropsTheRest) {
  for (int i = 1; i <= 45; ++i) AppendTextLine(p, "line " + std::to_string(i));
  EXPECT_EQ(g.PlayLineCount, 45);
  EXPECT_EQ(g.PlayLines[45], "line 45");
  for (int i = 46; i <= kMaxPlayLines; ++i) AppendTextLine(p, "line " + std::to_string(i));
  AppendTextLine(p, "one too many");
  // Asking for the current line's data once the cap is reached must not raise the count.
  CurrentLineData(p).LineUmpireSound = 20;
  EXPECT_EQ(g.PlayLineCount, kMaxPlayLines);
  EXPECT_EQ(g.PlayLines[static_cast<std::size_t>(kMaxPlayLines)], "line " + std::to_string(kMaxPlayLines));
  // Writing past the cap goes nowhere.
  g.PlayLines[static_cast<std::size_t>(kMaxPlayLines + 5)] = "lost";
  // The const read does not extend the table; an index outside it gives an empty string.
  EXPECT_EQ(std::as_const(g.PlayLines)[static_cast<std::size_t>(kMaxPlayLines + 5)], "");
}

TEST_F(LinesTest, SetTextLineWithNoLineOpensTheFirst) {
  SetTextLine(p, "ball one");
  EXPECT_EQ(g.PlayLineCount, 1);
  EXPECT_EQ(g.PlayLines[1], "ball one");
  OpenLine(p);
  EXPECT_EQ(g.PlayLineCount, 2);
  EXPECT_EQ(g.PlayLines[2], "");
}

TEST_F(LinesTest, NotationKeepsOrTrimsTheCellsBlanks) {
  SetBatterNotation(p, "SB ");
  // Set adds to the cell and keeps its blanks, giving "SB W ". Append trims the cell first, so
  // ",12 " follows the W directly.
  SetBatterNotation(p, "W ");
  EXPECT_EQ(Cell(), "SB W ");
  AppendBatterNotation(p, ",12 ");
  EXPECT_EQ(Cell(), "SB W,12 ");
}

// An appended notation goes after the cell's text without its trailing blanks and
// zero bytes; blanks inside the cell and the notation's own are kept, and the cell
// may be appended to itself.
TEST_F(LinesTest, AppendedNotationFollowsTheTrimmedCell) {
  struct Case {
    std::string cell, text, want;
  };
  // Cells with zero bytes are built with an explicit length, since a plain literal would end at
  // the first of them. In the last case the inner zero byte stays and just the two trailing blanks
  // go.
  const Case cases[] = {{"SB W  ", ",12 ", "SB W,12 "},
                        {std::string("K \0 \0", 5), "E6", "KE6"},
                        {"    ", "BB ", "BB "},
                        {"", " 6-3", " 6-3"},
                        {"1 B 7", "", "1 B 7"},
                        {std::string("a\0b  ", 5), "c", std::string("a\0bc", 4)}};
  for (const Case& c : cases) {
    BatterCell(p) = c.cell;
    AppendBatterNotation(p, c.text);
    EXPECT_EQ(Cell(), c.want) << '[' << c.cell << "] + [" << c.text << ']';
  }
  BatterCell(p) = "F8  ";
  // The argument is the cell being trimmed. It must still supply "F8  " with its blanks after the
  // trim, which gives "F8F8  ".
  AppendBatterNotation(p, BatterCell(p));
  EXPECT_EQ(Cell(), "F8F8  ");
}

TEST_F(LinesTest, CuesForTheNextLineAndBallTargets) {
  AppendTextLine(p, "the pitch");
  // The cue is set before its line exists, and opening that line must not reset it.
  NextLineData(p).LineUmpireSound = 10;
  AppendTextLine(p, "ball four");
  SetLineBallTarget(p, 1);
  EXPECT_EQ(g.LinePresentation[2].LineUmpireSound, 10);
  EXPECT_EQ(g.LinePresentation[2].LineBallTargetLeft, BaseScreenLeft(1));
  EXPECT_EQ(g.LinePresentation[2].LineBallTargetTop, BaseScreenTop(1));
  EXPECT_EQ(g.LinePresentation[1].LineUmpireSound, 0);
}

// A cleared table keeps its entries for the next play: taken back into use, each
// reads as a fresh one, and the table reads only what the new play wrote.
TEST(PlayLineTableTest, AClearedTableReadsAsNewWhenItGrowsAgain) {
  PlayLineTable<PlayLinePresentation> data;
  PlayLineTable<std::string> lines;
  for (std::size_t n = 0; n <= 5; ++n) {
    data[n].LineAnimationCode = static_cast<int>(n) + 1;
    data[n].LineSoundVolume = 0.5;
    lines[n] = "a line long enough to need storage of its own " + std::to_string(n);
  }
  data.clear();
  lines.clear();
  EXPECT_EQ(data.size(), 0u);
  EXPECT_EQ(std::as_const(data)[2], PlayLinePresentation{});
  EXPECT_EQ(std::as_const(lines)[2], "");

  data[3].LineUmpireSound = 7;  // grows over kept entries 0..3
  lines[1] = "ball one";
  // The size is the highest index written plus one, not the six entries kept from before.
  EXPECT_EQ(data.size(), 4u);
  EXPECT_EQ(lines.size(), 2u);
  for (std::size_t n = 0; n < 3; ++n) EXPECT_EQ(data[n], PlayLinePresentation{}) << n;
  EXPECT_EQ(data[3].LineAnimationCode, 0);
  EXPECT_EQ(data[3].LineUmpireSound, 7);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(std::as_const(data)[4], PlayLinePresentation{}) << "a kept entry not taken back reads empty";
  EXPECT_EQ(std::distance(data.begin(), data.end()), 4);

  // Index 8 takes back the kept entries 4 and 5 and adds 6 to 8, and those not written must read
  // as new.
  data[8].LineFielder = 6;  // past the kept entries: new ones follow the kept
  for (std::size_t n = 4; n < 8; ++n) EXPECT_EQ(data[n], PlayLinePresentation{}) << n;
  PlayLineTable<PlayLinePresentation> fresh;
  fresh[3].LineUmpireSound = 7;
  fresh[8].LineFielder = 6;
  // Equality goes by the entries in use, so a table with a past equals one that never had any.
  EXPECT_TRUE(data == fresh);
  fresh[9].LineFielder = 1;
  EXPECT_FALSE(data == fresh);
}

TEST_F(LinesTest, DisplayNamesAreTrimmed) {
  Player(2, 2).LastName = "Nolan          ";
  Player(2, 2).FirstName = "Ray    ";
  Player(2, 2).ShortName = "R.Nolan   ";
  EXPECT_EQ(PlayerDisplayName(p, 2, 2), "Nolan");
  EXPECT_EQ(PlayerFullName(p, 2, 2), "Ray Nolan");
  EXPECT_EQ(PlayerShortName(p, 2, 2), "R.Nolan");
  EXPECT_EQ(FielderDisplayName(p, 2), "Nolan");
  EXPECT_EQ(PlayerDisplayName(p, 2, 0), "");
  // The number is padded to two characters, and the sign of -1 already fills the first.
  EXPECT_EQ(NumberText(4), " 4");
  EXPECT_EQ(NumberText(-1), "-1");
}

}  // namespace
}  // namespace bb::test
