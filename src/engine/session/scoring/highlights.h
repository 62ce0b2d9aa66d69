// Saved highlights: a notable play's narration with the situation before it,
// appended to the league's Highlights file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/runners/bases.h"
#include "platform/bytes/bytes.h"

namespace bb {

struct Program;

inline constexpr std::size_t kHighlightRecordLength = 1700;
inline constexpr const char* kHighlightsFileName = "Highlights";
inline constexpr int kHighlightLines = 30;
inline constexpr std::size_t kHighlightLineWidth = 50;

// One saved highlight (Highlights, 1700 bytes a record).
struct HighlightRecord {
  std::array<std::string, kHighlightLines> Lines;  // 50 characters each
  std::uint8_t Inning = 0;
  std::array<std::uint8_t, 2> Runs{};  // side 1 and side 2 when the play started
  std::string Bases;                   // "Empty", "1st", ..., "Full" (10)
  std::uint8_t Outs = 0;
  std::array<std::uint8_t, 2> Teams{};
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  Bytes raw;
  friend bool operator==(const HighlightRecord&, const HighlightRecord&) = default;
};

HighlightRecord DecodeHighlightRecord(const Bytes& bytes);
Bytes EncodeHighlightRecord(const HighlightRecord& r);

// The words for a base state: none "Empty", first and third "1st & 3rd", all three "Full".
std::string HighlightBasesText(Bases basesOccupied);

// Fills the situation part of the highlight buffer before a play is drawn.
void NoteHighlightSituation(Program& p);
// Appends the play's lines with the noted situation to the Highlights file and
// clears HighlightMarked.
void SaveGameHighlights(Program& p);
// The game screen's "Save Highlight": saves the current play unless it is already
// marked, and returns the answer to show.
std::string SaveHighlightFromMenu(Program& p);
// Number of records of the Highlights file, a partial last record counting when it
// holds at least a tenth of a record.
std::int64_t HighlightCount(Program& p);

}  // namespace bb
