/*
 * Converts a playoff bracket between its fixed-length bytes and a struct, and works out which
 * series feeds which. One mapping template gives each field's offset once; decoding, encoding and
 * span listing run it with different io objects, so the three share one layout. Decoding keeps the
 * whole buffer in raw and encoding writes the fields over it, so bytes that belong to no field
 * survive a load and save.
 */
#include "records/playoff_record.h"

#include "records/record_fields.h"

namespace bb {
namespace {

template <class IO, class R>
void MapPlayoffState(IO& io, R& r) {
  for (std::size_t k = 0; k < 17; ++k) io.U8(k, r.SeedTeams[k]);
  for (std::size_t s = 0; s < 16; ++s) {
    io.I16(17 + 2 * s, r.SeriesHomeTeam[s]);
    io.I16(49 + 2 * s, r.SeriesOtherTeam[s]);
    io.U8(113 + s, r.SeriesOtherWins[s]);
    io.U8(129 + s, r.SeriesHomeWins[s]);
    io.U8(155 + s, r.NextGameMonth[s]);
    io.U8(171 + s, r.NextGameDay[s]);
    io.U8(11387 + s, r.LastGameMonth[s]);
    io.U8(11403 + s, r.LastGameDay[s]);
  }
  for (std::size_t k = 0; k < 6; ++k) io.U8(146 + k, r.RoundWinsNeeded[k]);
  io.U8(152, r.SpareSettingsMarker);
  io.U8(153, r.SpareSettings[0]);
  io.U8(154, r.SpareSettings[1]);
  for (std::size_t g = 0; g < 160; ++g) {
    // Entry g here is series + 16 * game: game 2 of series 3 is entry 35, its box name at 187 +
    // 700 = 887.
    io.Text(187 + 20 * g, 20, r.GameBoxNames[g]);
    io.Text(3387 + 50 * g, 50, r.GameResultTexts[g]);
    io.U8(11419 + g, r.GamePlayedMonth[g]);
    io.U8(11579 + g, r.GamePlayedDay[g]);
    io.U8(11743 + g, r.PlayoffGameMonth[g]);
    io.U8(11903 + g, r.PlayoffGameDay[g]);
    io.U8(12063 + g, r.GameNightFlag[g]);
  }
  io.U8(11739, r.FinalHomeSwapped);
  io.U8(11741, r.PlayoffRecordsOption);
  io.U8(11742, r.PlayoffCalendarMarker);
  io.U8(12223, r.ReseedMarker);
  io.U8(12224, r.ReseedBetweenRounds);
  io.U8(12225, r.DaysOffMarker);
  io.U8(12226, r.DaysOffBetweenRounds);
  io.U8(12227, r.TravelDaysOff);
}

Bytes FreshPlayoffBuffer() {
  Bytes b(kPlayoffRecordLength, 0);
  PutText(b, 12228, 10000, "");  // the reserved text area is blank
  return b;
}

}  // namespace

// The round trip fills raw, so a later encode starts from these bytes rather than from a fresh
// buffer.
PlayoffStateRecord BlankPlayoffState() { return DecodePlayoffState(EncodePlayoffState(PlayoffStateRecord{})); }

PlayoffStateRecord DecodePlayoffState(const Bytes& b) {
  PlayoffStateRecord r;
  r.raw = b;
  r.raw.resize(kPlayoffRecordLength, 0);
  ByteDecoder io(r.raw);
  MapPlayoffState(io, r);
  return r;
}

Bytes EncodePlayoffState(const PlayoffStateRecord& r) {
  Bytes out = r.raw.empty() ? FreshPlayoffBuffer() : r.raw;
  out.resize(kPlayoffRecordLength, 0);
  ByteEncoder io(out);
  MapPlayoffState(io, r);
  return out;
}

int PlayoffRoundOfSeries(int series) {
  if (series <= 8) return 1;
  if (series <= 12) return 2;
  if (series <= 14) return 3;
  return 4;
}

int PlayoffTargetSeries(int series) {
  if (series < 1 || series >= 15) return 0;
  // Neighbours meet: series 7 and 8 both give 12, as 6 / 2 and 7 / 2 are both 3.
  if (series <= 8) return 9 + (series - 1) / 2;
  if (series <= 12) return 13 + (series - 9) / 2;
  return 15;
}

std::vector<FieldSpan> PlayoffStateFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  PlayoffStateRecord r;
  MapPlayoffState(io, r);
  return spans;
}

}  // namespace bb
