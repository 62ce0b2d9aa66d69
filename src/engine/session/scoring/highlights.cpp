#include "engine/session/scoring/highlights.h"
#include "engine/session/date_journal.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "store/journal/journal.h"

namespace bb {
namespace {

template <class IO>
void MapHighlightRecord(IO& io, HighlightRecord& r) {
  for (std::size_t i = 0; i < r.Lines.size(); ++i) io.Text(i * kHighlightLineWidth, kHighlightLineWidth, r.Lines[i]);
  io.U8(1500, r.Inning);
  io.U8(1501, r.Runs[0]);
  io.U8(1502, r.Runs[1]);
  io.Text(1503, 10, r.Bases);
  io.U8(1513, r.Outs);
  io.U8(1514, r.Teams[0]);
  io.U8(1515, r.Teams[1]);
  io.U8(1516, r.Month);
  io.U8(1517, r.Day);
}

}  // namespace

HighlightRecord DecodeHighlightRecord(const Bytes& bytes) {
  HighlightRecord r;
  r.raw = bytes;
  r.raw.resize(kHighlightRecordLength, 0);
  ByteDecoder io(r.raw);
  MapHighlightRecord(io, r);
  return r;
}

Bytes EncodeHighlightRecord(const HighlightRecord& r) {
  Bytes out = r.raw;
  out.resize(kHighlightRecordLength, 0);
  HighlightRecord copy = r;
  ByteEncoder io(out);
  MapHighlightRecord(io, copy);
  return out;
}

namespace {

// The words for the occupied bases.
std::string_view BasesWords(Bases b) {
  constexpr std::string_view kWords[8] = {"Empty", "1st", "2nd", "1st & 2nd", "3rd", "1st & 3rd", "2nd & 3rd", "Full"};
  return kWords[b.Bits()];
}

}  // namespace

std::string HighlightBasesText(Bases b) { return std::string(BasesWords(b)); }

void NoteHighlightSituation(Program& p) {
  GameState& g = *p.game;
  HighlightRecord& h = g.HighlightBuffer;
  h.Inning = ClampToByte(g.Inning);
  h.Runs = {ClampToByte(g.RunsBySide[1]), ClampToByte(g.RunsBySide[2])};
  h.Bases.assign(BasesWords(g.BasesOccupied));  // into its own storage: noted before every pitch
  h.Outs = ClampToByte(g.Outs);
  h.Teams = {ClampToByte(SlotTeamNumberOf(p, 1)), ClampToByte(SlotTeamNumberOf(p, 2))};
  h.Month = ClampToByte(g.ScheduleMonth);
  h.Day = ClampToByte(g.ScheduleDay);
}

namespace {

// Records of a Highlights file of `length` bytes: a partial last record counts when
// it holds at least a tenth of a record.
std::int64_t HighlightCountOfLength(std::uint64_t length) {
  return static_cast<std::int64_t>(
      std::floor(static_cast<double>(length) / static_cast<double>(kHighlightRecordLength) + 0.9));
}

}  // namespace

std::int64_t HighlightCount(Program& p) { return HighlightCountOfLength(FileLength(p.LeagueFile(kHighlightsFileName))); }

void SaveGameHighlights(Program& p) {
  GameState& g = *p.game;
  HighlightRecord& h = g.HighlightBuffer;
  for (int i = 1; i <= kHighlightLines; ++i) {
    h.Lines[static_cast<std::size_t>(i - 1)] = g.PlayLines[static_cast<std::size_t>(i)].substr(0, kHighlightLineWidth);
  }
  const auto file = p.LeagueFile(kHighlightsFileName);
  Journal* j = DateJournalOf(p);
  // Queued records count as the file will hold them once the journal is written.
  const std::uint64_t length = j ? std::max(FileLength(file), j->QueuedLength(file)) : FileLength(file);
  const std::int64_t n = HighlightCountOfLength(length) + 1;
  if (j)
    j->WriteRecord(file, n, kHighlightRecordLength, EncodeHighlightRecord(h));
  else
    WriteRecord(file, n, kHighlightRecordLength, EncodeHighlightRecord(h));
  g.HighlightMarked = "N";
}

std::string SaveHighlightFromMenu(Program& p) {
  GameState& g = *p.game;
  if (g.HighlightMarked == "Y") return "This highlight has been saved!";
  SaveGameHighlights(p);
  // The save clears the mark for the next play; this play stays saved, so a second
  // click writes nothing.
  g.HighlightMarked = "Y";
  return "Highlight saved!";
}

}  // namespace bb
