// The league's saved highlights paged through one at a time, and the highlight
// package the person collects from them: a report built up in the report file,
// with the last highlight added also written alone to "Highlights.txt".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/session/scoring/highlights.h"

namespace bb {

struct Program;

inline constexpr const char* kHighlightTextFileName = "Highlights.txt";
inline constexpr const char* kNoHighlightsSelected = "You Have Not Selected Any Highlights For This Package!";

// Highlight n (1-based; 0 reads as 1) of the league's Highlights file.
HighlightRecord ReadHighlight(Program& p, int n);

// The two header lines over a highlight: the date, the teams and their runs; the
// inning, the outs and the bases.
std::array<std::string, 2> HighlightHeaders(Program& p, const HighlightRecord& h);

// One opening of the highlights window: the package begun during it.
struct HighlightPackage {
  bool started = false;
};

// The window's activation: a package not begun yet starts from an empty report file.
void OpenHighlightPackage(Program& p, const HighlightPackage& package);
// Adds the highlight shown (its headers and its non-blank lines, trimmed) to the
// package, and writes it alone to "Highlights.txt".
void AddToHighlightPackage(Program& p, HighlightPackage& package, const HighlightRecord& h);
// Shows the package ("HIGHLIGHTS"); false when nothing was added to it yet (the
// caller tells kNoHighlightsSelected).
bool ViewHighlightPackage(Program& p);

}  // namespace bb
