/*
 * Converts a park between its 2500-byte slot and BallparkRecord. MapBallpark names each field's
 * offset and type once; decoding, encoding and the listing of field spans run it with different
 * codecs, so the three share one layout. Decoding also keeps the slot in raw, and encoding starts
 * from that copy, so bytes that no field covers survive a round trip.
 */
#include "records/park/ballpark_record.h"

#include "records/record_fields.h"

namespace bb {
namespace {

// R is deduced as a const record when encoding and a mutable one otherwise, so one body serves
// both directions.
template <class IO, class R>
void MapBallpark(IO& io, R& r) {
  io.Text(0, 20, r.ParkOldName);
  io.Text(20, 20, r.ParkCity);
  // The four tables take 350 bytes each, 175 years for each hand: home runs (kind 3) of
  // right-handed batters in 1900 lie at 40 + 1050 + 175 + 24 = 1289.
  for (std::size_t kind = 0; kind < 4; ++kind) {
    for (std::size_t i = 0; i < 2 * kFactorYears; ++i) io.U8(40 + 350 * kind + i, r.ParkYearFactors[kind][i]);
  }
  for (std::size_t i = 0; i < kFactorYears; ++i) io.U8(1440 + i, r.ParkErrorFactors[i]);
  for (std::size_t m = 0; m < 8; ++m) io.U8(1615 + m, r.ParkTemperatures[m]);
  io.Text(1623, 30, r.ParkDayPicture);
  io.U8(1653, r.ParkPrecipitation);
  io.U8(1654, r.ParkWind);
  // The arrays count from 1, the offsets from 0: fence 3 has its distance at 1659 and its wall
  // height at 1667.
  for (std::size_t f = 1; f <= 5; ++f) {
    io.I16(1655 + 2 * (f - 1), r.FenceDistances[f]);
    io.U8(1665 + (f - 1), r.WallHeights[f]);
    io.U8(1769 + (f - 1), r.FenceTopLabelX[f]);
    io.U8(1774 + (f - 1), r.FenceTopLabelY[f]);
    io.U8(1779 + (f - 1), r.FenceBottomLabelX[f]);
    io.U8(1784 + (f - 1), r.FenceBottomLabelY[f]);
  }
  io.U8(1670, r.ParkFoulTerritory);
  io.U8(1671, r.ParkSurface);
  io.I16(1672, r.ParkFirstYear);
  io.I16(1674, r.ParkLastYear);
  io.U8(1740, r.ParkRoof);
  for (std::size_t k = 1; k <= 9; ++k) {
    io.U8(1741 + (k - 1), r.FielderMarkX[k]);
    io.U8(1750 + (k - 1), r.FielderMarkY[k]);
  }
  for (std::size_t k = 1; k <= 3; ++k) {
    io.U8(1759 + (k - 1), r.RunnerMarkX[k]);
    io.U8(1762 + (k - 1), r.RunnerMarkY[k]);
  }
  for (std::size_t k = 1; k <= 2; ++k) {
    io.U8(1765 + (k - 1), r.BatterMarkY[k]);
    io.U8(1767 + (k - 1), r.BatterMarkX[k]);
    io.U8(1909 + (k - 1), r.OnDeckMarkX[k]);
    io.U8(1911 + (k - 1), r.OnDeckMarkY[k]);
  }
  io.U8(1789, r.PictureSeedMarker);
  io.Text(1790, 30, r.ParkNightPicture);
  io.U8(1820, r.NightPictureMarker);
  io.Text(1821, 30, r.ParkAlternatePicture);
  for (std::size_t k = 0; k < 12; ++k) io.U8(1851 + k, r.GrandstandMarks[k]);
  io.Text(1864, 30, r.ParkName);
  io.U8(1894, r.NameMarker);
  io.I32(1895, r.ParkCapacity);
  io.Text(1900, 5, r.ParkSourceId);
  io.U8(1905, r.PlayByPlayBoxSize);
  io.U8(1906, r.FieldPhotoSize);
  io.U8(1907, r.MainPhotoSize);
  io.U8(1913, r.PictureGridMarker);
  for (std::size_t k = 0; k < 12; ++k) io.Text(1914 + 30 * k, 30, r.ParkPhotoFiles[k]);
  for (std::size_t c = 1; c <= 3; ++c) {
    io.I16(2274 + 2 * (c - 1), r.ParkEraFirstYear[c]);
    io.I16(2280 + 2 * (c - 1), r.ParkEraLastYear[c]);
  }
}

}  // namespace

BallparkRecord DecodeBallpark(const Bytes& b) {
  BallparkRecord r;
  r.raw = b;
  r.raw.resize(kBallparkRecordLength, 0);
  ByteDecoder io(r.raw);
  MapBallpark(io, r);
  return r;
}

Bytes EncodeBallpark(const BallparkRecord& r) {
  // A record built from scratch has an empty raw and starts as 2500 zeros; the mapping then writes
  // its fields over them.
  Bytes out = r.raw.empty() ? Bytes(kBallparkRecordLength, 0) : r.raw;
  out.resize(kBallparkRecordLength, 0);
  ByteEncoder io(out);
  MapBallpark(io, r);
  return out;
}

std::vector<FieldSpan> BallparkFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  BallparkRecord r;
  MapBallpark(io, r);
  return spans;
}

}  // namespace bb
