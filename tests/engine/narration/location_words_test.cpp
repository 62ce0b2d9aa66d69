// The direction words a ball-in-play description redraws: each zone's phrase variant
// is drawn at once, in the zones' order, and the words read afterwards are the
// table's phrase of that variant without its trailing blanks, the standard wording
// when there is no table, and nothing when the table lacks the entry.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/play_start.h"
#include "engine/lines/play_lines.h"
#include "engine/narration/narration_support.h"
#include "engine/narration/narration_tools.h"
#include "program/catalog_state.h"

namespace bb::test {
namespace {

// The zones of a grounder's and an air ball's redraw, with each zone's table entry
// and standard wording.
struct Zone {
  int zone, entry;
  const char* words;
};
const Zone kZones[] = {{1, 1, "back to the mound"},
                       {3, 3, "to first"},
                       {4, 4, "to second"},
                       {5, 5, "to third"},
                       {6, 6, "to short"},
                       {7, 7, "to left"},
                       {8, 8, "to center"},
                       {9, 9, "to right"},
                       {30, 14, "down the first base line"},
                       {43, 13, "between 1st and 2nd"},
                       {50, 10, "down the 3rd base line"},
                       {56, 11, "between 3rd and short"},
                       {64, 12, "up the middle"},
                       {70, 15, "down the left field line"},
                       {78, 16, "to left center"},
                       {89, 17, "to right center"},
                       {90, 18, "down the right field line"}};

// A phrase table of `entries` entries per variant whose texts name their variant and
// entry, padded as the catalogue pads them (blanks, and a zero byte in some).
void FillPaddedPhrases(Program& p, std::size_t entries) {
  auto& table = p.catalog->PlayByPlayPhrase;
  table.assign(11, std::vector<std::string>(entries));
  for (std::size_t v = 1; v < table.size(); ++v) {
    for (std::size_t e = 0; e < entries; ++e) {
      table[v][e] = "v" + std::to_string(v) + " e" + std::to_string(e) + (e % 2 == 0 ? "    " : std::string(" \0 ", 3));
    }
  }
}

TEST(LocationWords, RedrawnWordsReadAsTheirPhraseLines) {
  struct Case {
    const char* name;
    int entries;  // -1: no table
  };
  const Case cases[] = {{"padded table", 40}, {"no table", -1}, {"table short of the entries", 9}};
  for (const Case& c : cases) {
    for (int seed : {1, 7, 42}) {
      NarrationGame redrawn, expected;
      for (NarrationGame* game : {&redrawn, &expected}) {
        if (c.entries >= 0) FillPaddedPhrases(game->p, static_cast<std::size_t>(c.entries));
        game->Seed(seed);
      }
      // Some words of the play were already read, and a zone outside the redraw keeps its own.
      LocationWords(redrawn.p, 7) = "before the redraw";
      LocationWords(redrawn.p, 2) = "in front of the plate";
      RedrawLocationWords(redrawn.p, {1, 3, 4, 5, 6, 7, 8, 9, 30, 43, 50, 56, 64});
      RedrawLocationWords(redrawn.p, {7, 8, 9, 70, 78, 89, 90});
      std::vector<std::string> want(91);
      for (const std::vector<int>& zones :
           {std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 30, 43, 50, 56, 64}, std::vector<int>{7, 8, 9, 70, 78, 89, 90}}) {
        for (int zone : zones) {
          for (const Zone& z : kZones) {
            if (z.zone == zone) want[static_cast<std::size_t>(zone)] = PhraseText(expected.p, z.entry, z.words);
          }
        }
      }
      EXPECT_EQ(redrawn.p.rng.DrawCount(), expected.p.rng.DrawCount()) << c.name << " seed " << seed;
      for (const Zone& z : kZones) {
        const std::string& words = LocationWords(redrawn.p, z.zone);
        EXPECT_EQ(words, want[static_cast<std::size_t>(z.zone)]) << c.name << " seed " << seed << " zone " << z.zone;
        // Read again, the words are the same.
        EXPECT_EQ(LocationWords(redrawn.p, z.zone), words) << c.name << " zone " << z.zone;
      }
      EXPECT_EQ(LocationWords(redrawn.p, 2), "in front of the plate") << c.name;
      if (c.entries > 18) { EXPECT_EQ(LocationWords(redrawn.p, 90).substr(0, 1), "v") << c.name; }
      if (c.entries < 0) { EXPECT_EQ(LocationWords(redrawn.p, 90), "down the right field line") << c.name; }
      // The narration may still write its own words over redrawn ones.
      LocationWords(redrawn.p, 64) = "right at him";
      EXPECT_EQ(LocationWords(redrawn.p, 64), "right at him") << c.name;
    }
  }
}

// The ball's words as a line takes them: trailing blanks and zero bytes off, leading
// blanks and inner ones kept, read in place (LPView) or as a text (LP) alike.
TEST(LocationWords, BallWordsLoseOnlyTheirTrailingPadding) {
  struct Case {
    std::string words, want;
  };
  const Case cases[] = {{"to left", "to left"},
                        {"to left   ", "to left"},
                        {std::string("up the middle \0 \0", 17), "up the middle"},
                        {"  deep to right ", "  deep to right"},
                        {"   ", ""},
                        {"", ""},
                        {std::string("a\0b ", 4), std::string("a\0b", 3)}};
  for (const Case& c : cases) {
    NarrationGame game;
    game.Seed(7);
    game.p.game->BallLocation = 56;
    LocationWords(game.p, 56) = c.words;
    const auto draws = game.p.rng.DrawCount();
    EXPECT_EQ(std::string(LPView(game.p)), c.want) << '[' << c.words << ']';
    EXPECT_EQ(LP(game.p), c.want) << '[' << c.words << ']';
    EXPECT_EQ(std::string(TrimmedRight(c.words)), c.want) << '[' << c.words << ']';
    // Reading the words draws nothing and leaves them as written.
    EXPECT_EQ(game.p.rng.DrawCount(), draws);
    EXPECT_EQ(LocationWords(game.p, 56), c.words);
  }
}

}  // namespace
}  // namespace bb::test
