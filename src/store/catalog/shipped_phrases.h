// The play-by-play phrases the program ships: variants 2..10 of every situation,
// written as a plain text source that the build embeds. At start-up the default
// phrase file is written from it when the program folder has none, or only the
// title-only file that a start without shipped phrases leaves behind.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;

// The embedded source text (made by the build from data/play_by_play_phrases.txt).
std::string_view ShippedPhraseSourceText();

// How an entry's text is joined into a narration line.
enum class PhraseJoin {
  Unknown,
  AfterName,     // a name comes first: "<name> holds up at first"
  BeforeName,    // a name follows: "that's a base hit for <name>"
  AfterHitWord,  // follows a word for how or where the ball was hit
  Alone,         // a line or clause of its own; "!" or ".." may be added
  BeforeNumber,  // a number follows: "hitting just .210"
  AfterNumber,   // a number comes first: "5 walks on the day"
  HeCut,         // the leading "he " may be cut off, so every variant begins "he "
};

struct ShippedPhraseEntry {
  int number = 0;
  std::string title;  // as written in the source, for the reader's orientation
  PhraseJoin join = PhraseJoin::Unknown;
  std::array<std::string, 11> variants;  // [2..10] used
};

struct ShippedPhraseSource {
  std::vector<ShippedPhraseEntry> entries;  // [1..402], index 0 unused
  std::vector<std::string> problems;        // format faults, by line
};

ShippedPhraseSource ParseShippedPhraseSource(std::string_view text);

// The parsed embedded source (parsed once).
const ShippedPhraseSource& ShippedPhrases();

// A full phrase file image: variant 1 of each situation is its title, variants 2..10
// the shipped texts.
Bytes ShippedPhraseFileImage();

// Writes the default phrase file into the program folder when it is missing or loads
// as titles only. Returns true when it wrote the file.
bool InstallShippedPhraseFile(Program& p);

}  // namespace bb
