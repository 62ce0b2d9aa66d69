/*
 * Converts a 1200-byte career record between file bytes and a struct, and builds the name of the
 * file that holds such records. A single field map serves decoding, encoding and the span listing.
 * Fields are packed without alignment gaps and mix 16-bit and 32-bit totals, so changing one width
 * shifts every later offset and breaks existing files.
 */
#include "records/career/career_record.h"

#include "platform/text/trimmed.h"
#include "records/record_fields.h"

namespace bb {
namespace {

// Lays 32-bit values end to end from off, element 0 first; the array's own size sets how many
// bytes are covered.
template <class IO, std::size_t N>
void MapI32s(IO& io, std::size_t off, std::array<std::int32_t, N>& a) {
  for (std::size_t i = 0; i < N; ++i) io.I32(off + 4 * i, a[i]);
}

// Bytes 841..1199 are never written by the career builder.
template <class IO>
void MapCareerRecord(IO& io, CareerRecord& r) {
  io.Text(0, 15, r.CareerFirstName);
  io.Text(15, 15, r.CareerLastName);
  io.Text(30, 15, r.CareerShortName);
  io.I16(45, r.BirthYear);
  io.Char(47, r.CareerBats);
  io.Char(48, r.CareerThrows);
  io.I32(49, r.CareerGames);
  io.I32(53, r.CareerAtBats);
  io.I32(57, r.CareerHits);
  io.I16(61, r.CareerDoubles);
  io.I16(63, r.CareerTriples);
  io.I16(65, r.CareerHomeRuns);
  io.I32(67, r.CareerWalks);
  io.I32(71, r.CareerStrikeouts);
  io.I16(75, r.CareerSacrificeHits);
  io.I16(77, r.CareerSacrificeFlies);
  io.I32(79, r.CareerRbi);
  io.I32(83, r.CareerRuns);
  io.I16(87, r.CareerStolenBases);
  io.I16(89, r.CareerCaughtStealing);
  io.I32(91, r.CareerHitByPitch);
  io.I16(95, r.CareerGidp);
  io.I32(97, r.CareerGamesPitched);
  io.I32(101, r.CareerGamesStarted);
  io.I32(105, r.CareerOutsPitched);
  io.I16(109, r.CareerWins);
  io.I16(111, r.CareerLosses);
  io.I16(113, r.CareerSaves);
  io.I16(115, r.CareerCompleteGames);
  io.I16(117, r.CareerShutouts);
  io.I32(119, r.CareerHitsAllowed);
  io.I32(123, r.CareerAtBatsAgainst);
  io.I16(127, r.CareerDoublesAllowed);
  io.I16(129, r.CareerTriplesAllowed);
  io.I16(131, r.CareerHomeRunsAllowed);
  io.I32(133, r.CareerWalksAllowed);
  io.I32(137, r.CareerStrikeoutsPitched);
  io.I16(141, r.CareerSacrificeHitsAllowed);
  io.I16(143, r.CareerSacrificeFliesAllowed);
  io.I32(145, r.CareerRbiAllowed);
  io.I32(149, r.CareerRunsAllowed);
  io.I32(153, r.CareerEarnedRuns);
  io.I16(157, r.CareerHitBatters);
  io.I16(159, r.CareerIntentionalWalksAllowed);
  // Nine 16-bit values take 18 bytes, so the eight position tables start 18 apart, from 161 to
  // 287. Position p sits at index p - 1: shortstop, 6, has his games at 161 + 2 * 5 = 171.
  MapI16s(io, 161, r.CareerGamesAtPosition);
  MapI16s(io, 179, r.CareerErrorsAtPosition);
  MapI16s(io, 197, r.CareerDoublePlaysAtPosition);
  MapI16s(io, 215, r.CareerTriplePlaysAtPosition);
  MapI16s(io, 233, r.CareerPutoutsAtPosition);
  MapI16s(io, 251, r.CareerAssistsAtPosition);
  MapI16s(io, 269, r.CareerGreatPlaysAtPosition);
  MapI16s(io, 287, r.CareerGamesStartedAtPosition);
  io.I16(305, r.CareerPassedBalls);
  io.U8(307, r.CareerLayoutMarker);
  io.Text(308, 3, r.CareerTeamAbbreviation);
  io.U8(311, r.CareerPlayoffMarker);
  io.U8(312, r.CareerExtrasMarker);
  io.I16(313, r.CareerBattersFaced);
  io.I16(315, r.CareerGidpInduced);
  io.I16(317, r.CareerWildPitches);
  io.I16(319, r.CareerBalks);
  io.I16(321, r.CareerIntentionalWalks);
  MapI16s(io, 323, r.CareerPoorPlays);
  MapI32s(io, 341, r.CareerOutsAtPosition);
  io.U8(377, r.CareerSeasonMarker);
  // The 231 seasons fill bytes 378..839, right up to the next field at 840. Season 1920 is index
  // 50, at 378 + 100 = 478; adding a season would overrun that field.
  MapI16s(io, 378, r.CareerSeasonIncluded);
  io.U8(840, r.CareerReachedOnInterference);
}

}  // namespace

CareerRecord DecodeCareerRecord(const Bytes& bytes) {
  CareerRecord r;
  r.raw = bytes;
  // Sizing comes before the decoder is made, so a short or empty input reads its missing fields as
  // zero bytes.
  r.raw.resize(kCareerRecordLength, 0);
  ByteDecoder io(r.raw);
  MapCareerRecord(io, r);
  return r;
}

Bytes EncodeCareerRecord(const CareerRecord& r) {
  Bytes out = StartEncoding(r.raw, kCareerRecordLength);
  ByteEncoder io(out);
  // The cast only satisfies the map's shared signature; no step of encoding may write to r.
  MapCareerRecord(io, const_cast<CareerRecord&>(r));
  return out;
}

std::vector<FieldSpan> CareerRecordFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  // A default record is enough here, because offsets and array sizes do not depend on stored
  // values.
  CareerRecord r;
  MapCareerRecord(io, r);
  return spans;
}

std::string CareerFileName(const std::string& encyclopediaName) {
  // A name that trims to nothing gives the bare prefix as the file name.
  return "Career-" + std::string(TrimmedView(encyclopediaName));
}

}  // namespace bb
