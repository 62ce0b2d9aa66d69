/*
 * Turns a 1000-byte on-screen park layout slot into a ParkLayoutRecord and back, and lists where
 * its fields lie. All three jobs run MapParkLayout with their own codec, so an offset changed
 * there changes for all of them. The decoded record carries its slot along in raw as the base for
 * the next encode.
 */
#include "records/park/park_layout_record.h"

#include "records/record_fields.h"

namespace bb {
namespace {

template <class IO, class R>
void MapParkLayout(IO& io, R& r) {
  io.Text(0, 100, r.LayoutPictureName);
  for (std::size_t k = 1; k <= 9; ++k) {
    io.U8(100 + (k - 1), r.FielderLeft[k]);
    io.U8(109 + (k - 1), r.FielderTop[k]);
  }
  for (std::size_t k = 1; k <= 3; ++k) {
    io.U8(118 + (k - 1), r.RunnerLeft[k]);
    io.U8(121 + (k - 1), r.RunnerTop[k]);
  }
  // Batters are stored top before left, the on-deck circles left before top; swapping one pair to
  // match the other would exchange the coordinates in existing files.
  for (std::size_t k = 1; k <= 2; ++k) {
    io.U8(124 + (k - 1), r.BatterTop[k]);
    io.U8(126 + (k - 1), r.BatterLeft[k]);
    io.U8(179 + (k - 1), r.OnDeckLeft[k]);
    io.U8(181 + (k - 1), r.OnDeckTop[k]);
  }
  for (std::size_t f = 1; f <= 5; ++f) {
    io.U8(128 + (f - 1), r.FenceTopLeft[f]);
    io.U8(133 + (f - 1), r.FenceTopTop[f]);
    io.U8(138 + (f - 1), r.FenceBottomLeft[f]);
    io.U8(143 + (f - 1), r.FenceBottomTop[f]);
  }
  io.U8(157, r.InfieldRepairMarker);
  io.U8(158, r.GrandstandMarker);
  // Each point is a {Left, Top} pair in adjacent bytes: RF has Left at 161 and Top at 162.
  for (std::size_t i = 0; i < 2; ++i) {
    io.U8(159 + i, r.GrandstandLF[i]);
    io.U8(161 + i, r.GrandstandRF[i]);
    io.U8(163 + i, r.Grandstand1B[i]);
    io.U8(165 + i, r.Grandstand3B[i]);
    io.U8(167 + i, r.GrandstandBackstop[i]);
  }
  io.U8(169, r.ScoreboardMarker);
  io.U8(170, r.ScoreboardLeft);
  io.U8(171, r.ScoreboardTop);
  io.U8(172, r.SizeMarker);
  io.U8(173, r.PlayByPlayBoxSize);
  io.U8(174, r.FieldPhotoSize);
  io.U8(175, r.MainPhotoSize);
  io.U8(176, r.StatDisplayMarker);
  io.U8(177, r.StatDisplaySize);
  io.U8(178, r.OnDeckMarker);
}

}  // namespace

// The round trip gives the blank layout a full 1000-byte raw, which a plain ParkLayoutRecord{}
// lacks.
ParkLayoutRecord BlankParkLayout() { return DecodeParkLayout(EncodeParkLayout(ParkLayoutRecord{})); }

ParkLayoutRecord DecodeParkLayout(const Bytes& b) {
  ParkLayoutRecord r;
  r.raw = b;
  r.raw.resize(kParkLayoutRecordLength, 0);
  ByteDecoder io(r.raw);
  MapParkLayout(io, r);
  return r;
}

Bytes EncodeParkLayout(const ParkLayoutRecord& r) {
  Bytes out = r.raw.empty() ? Bytes(kParkLayoutRecordLength, 0) : r.raw;
  out.resize(kParkLayoutRecordLength, 0);
  ByteEncoder io(out);
  MapParkLayout(io, r);
  return out;
}

std::vector<FieldSpan> ParkLayoutFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  ParkLayoutRecord r;
  MapParkLayout(io, r);
  return spans;
}

}  // namespace bb
