/*
 * Converts a team's two fixed 20000-byte manager records between bytes and structs. MapManager and
 * MapManagerLineup state where the fields lie, and the codec passed in decides what happens at
 * each place: decoding, encoding, matching against stored bytes, settling text or recording spans.
 * Each struct keeps its source bytes in `raw`, so bytes that no field covers come through a decode
 * and encode unchanged. The span functions run the same maps, and their result picks the encoder
 * and decides whether EncodesTo compares at all. DailyLineupCell reads the decoded grids of both
 * records together.
 */
#include "records/manager_record.h"

#include "records/record_fields.h"
#include "records/game/settled_records.h"

#include <cstring>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <type_traits>

namespace bb {
namespace {

// Whether `a` is a flat array of bytes the codec can map as one table.
template <class IO, class A>
constexpr bool kByteTable =
    std::is_same_v<std::remove_cv_t<typename A::value_type>, std::uint8_t> && requires(IO& io, A& a) {
      // `A` is const when the record is, so an encoder qualifies only if its Table accepts const
      // bytes.
      io.Table(std::size_t{0}, a.data(), a.size());
    };

// Elements first..first + count - 1 of a table of bytes or 16-bit numbers,
// element first + i at off + i times its width: one table where the codec maps
// tables, else field by field.
template <class IO, class A>
void TableFrom(IO& io, std::size_t off, A& a, std::size_t first, std::size_t count) {
  using T = std::remove_cv_t<typename A::value_type>;
  // The fallback loop steps two bytes for whatever is not a byte, so any other element type has to
  // be refused here.
  static_assert(std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t>);
  // Elements 1..1000 of a 1001-element array just pass, since 1 + 1000 = 1001. Shortening such an
  // array without changing its count in the map ends here instead of running past its end.
  if (first + count > a.size()) throw std::out_of_range("table longer than its array");
  // The test is made with this element's pointer type, so a codec may map bytes as one table and
  // still take 16-bit numbers one at a time.
  if constexpr (requires { io.Table(off, a.data() + first, count); }) {
    io.Table(off, a.data() + first, count);
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      if constexpr (std::is_same_v<T, std::uint8_t>) io.U8(off + i, a[first + i]);
      else io.I16(off + 2 * i, a[first + i]);
    }
  }
}

// A field of one byte per roster index 1..100, starting at `off`.
template <class IO, class A>
void PerRoster(IO& io, std::size_t off, A& a) {
  // Index 100 must exist, hence 101 elements. Element 0 has no byte on disk: a value put there is
  // lost on encoding, though operator== still compares it.
  static_assert(std::tuple_size_v<std::remove_cv_t<A>> >= 101);
  if constexpr (kByteTable<IO, A>) {
    // Starting at element 1 puts index k at off + k - 1. For the field at 295, index 1 is byte 295
    // and index 100 is byte 394, just before the marker at 395.
    io.Table(off, a.data() + 1, 100);
  } else {
    for (std::size_t k = 1; k <= 100; ++k) io.U8(off + k - 1, a[k]);
  }
}

// A run of bytes kept as a flat array in disk order.
template <class IO, class A>
void ByteRun(IO& io, std::size_t off, A& a) {
  // The array's own size is the length on disk, so resizing one in the header changes how many
  // bytes are mapped. DailyLineupPlayers has 8 * 31 * 10 * 2 = 4960 elements and runs from 747 up
  // to 5707, where the positions begin.
  if constexpr (kByteTable<IO, A>) {
    io.Table(off, a.data(), a.size());
  } else {
    for (std::size_t i = 0; i < a.size(); ++i) io.U8(off + i, a[i]);
  }
}

// `R` is deduced const for encoding and matching, and non-const for decoding and settling, so one
// list of fields serves both directions. Offsets count from 0 within the record, and each call
// carries its own, so a wrong offset or width disturbs its neighbours but does not shift later
// fields. Stretches without a call, such as 0..200, 621..632 and 19742, survive only through
// `raw`.
template <class IO, class R>
void MapManager(IO& io, R& r) {
  io.U8(201, r.AliasMarker);
  // Entries count from 1: k = 1 lies at 202 and k = 6 at 217..219, which ends right before the
  // marker at 220. Element 0 is not mapped.
  for (std::size_t k = 1; k <= 6; ++k) io.Text(202 + 3 * (k - 1), 3, r.TeamAliasAbbreviations[k]);
  io.U8(220, r.FontMarker);
  io.Text(221, 30, r.TeamFontName);
  io.U8(251, r.LeagueFolderRepairMarker);
  io.U8(252, r.VictorySongMarker);
  io.Text(253, 40, r.VictorySongFile);
  io.U8(293, r.DhRuleMarker);
  io.U8(294, r.TeamDhRule);
  PerRoster(io, 295, r.CopyPullStarterOpener);
  io.U8(395, r.RosterPrefMarker);
  io.U8(396, r.RosterPrefPitchers);
  io.U8(397, r.RosterPrefStarters);
  io.U8(398, r.RosterPrefCatchers);
  io.U8(399, r.RosterPrefInfielders);
  io.U8(400, r.RosterPrefOutfielders);
  io.U8(401, r.NextLineupMarker);
  io.U8(402, r.AdvanceLineupMarker);
  io.U8(403, r.AdvanceNextLineup);
  io.U8(404, r.EarlySeasonCorrectionMarker);
  io.U8(405, r.LegacyAliasMarker);
  for (std::size_t k = 1; k <= 3; ++k) io.Text(406 + 3 * (k - 1), 3, r.LegacyAliasAbbreviations[k]);
  io.U8(415, r.Pre2002RepairMarker);
  io.U8(416, r.PitcherFlagRepairMarker);
  io.I16(417, r.PlayoffWins);
  io.I16(419, r.PlayoffLosses);
  PerRoster(io, 421, r.CopyPullStarterSetting);
  PerRoster(io, 521, r.CopyPullRelieverSetting);
  io.U8(633, r.DefaultEraClassCopy);
  io.U8(634, r.DefaultEraClass);
  ByteRun(io, 635, r.ManagerTendencies);
  ByteRun(io, 747, r.DailyLineupPlayers);
  ByteRun(io, 5707, r.DailyLineupPositions);
  PerRoster(io, 10667, r.CopyRotationSlot);
  PerRoster(io, 10767, r.CopyBlowoutReliefChoice);
  PerRoster(io, 10867, r.CopyLongReliefChoice);
  ByteRun(io, 10967, r.CopySetupChoice);
  ByteRun(io, 11167, r.CopyCloserChoice);
  // The 1800 elements end at byte 13166. Bytes 13167..13966 belong to no field, so the next run
  // does not follow on directly.
  ByteRun(io, 11367, r.CopyDepthChartChoice);
  ByteRun(io, 13967, r.CopyPinchHitterChoice);
  io.U8(14167, r.CopyTeamNumber);
  ByteRun(io, 14168, r.CopyPresetLineupPosition);
  ByteRun(io, 15168, r.CopyPresetLineupSpot);
  PerRoster(io, 16168, r.CopyActiveFlag);
  io.U8(16268, r.DisplayDateMonth);
  io.U8(16269, r.DisplayDateDay);
  io.U8(16270, r.FirstLoadDefaultsMarker);
  PerRoster(io, 16271, r.CopyPitchOnlyInBlowouts);
  PerRoster(io, 16371, r.CopyDontPitchInBlowouts);
  PerRoster(io, 16471, r.CopyDontPitchUntilInning);
  PerRoster(io, 16571, r.CopyDontPitchPastInning);
  PerRoster(io, 16671, r.CopyDemotionCount);
  PerRoster(io, 16771, r.CopyOneBatterMax);
  PerRoster(io, 16871, r.CopyOneInningMax);
  PerRoster(io, 16971, r.CopyNeverHitVsLefty);
  PerRoster(io, 17071, r.CopyNeverHitVsRighty);
  PerRoster(io, 17171, r.CopyDontUseAsLateInningDefense);
  PerRoster(io, 17271, r.CopyUseAsLateInningDefense);
  PerRoster(io, 17371, r.CopyPullForLateInningDefense);
  ByteRun(io, 17471, r.CopyBattingSpotRule);
  ByteRun(io, 17671, r.CopyPullForPinchHitterInning);
  PerRoster(io, 18071, r.CopyPullWhenTired);
  PerRoster(io, 18171, r.CopyPullForCloser);
  PerRoster(io, 18271, r.CopyDontPitchInRelief);
  PerRoster(io, 18371, r.CopyDontPitchAsStarter);
  PerRoster(io, 18471, r.CopyUseAsPinchRunner);
  PerRoster(io, 18571, r.CopyDontPullForLateInningDefense);
  PerRoster(io, 18671, r.CopyPullForPinchRunner);
  PerRoster(io, 18771, r.CopyNeverPullForPinchRunner);
  PerRoster(io, 18871, r.CopyNeverPullForPinchHitter);
  io.U8(18971, r.SubForUsagePace);
  io.U8(18972, r.NextLineupVsLeft);
  io.U8(18973, r.NextLineupVsRight);
  io.U8(18974, r.ColourRepairMarker);
  ByteRun(io, 18975, r.CopyStarterDontPitchPast);
  ByteRun(io, 19375, r.ReliefChoiceGrid);
  io.U8(19522, r.ReliefChoiceMarker);
  PerRoster(io, 19523, r.CopyDontPitchWhenBehind);
  PerRoster(io, 19623, r.CopyDontPitchWhenLeading);
  io.U8(19723, r.ColourCheckMarker);
  io.I32(19724, r.ThirdColor);
  io.U8(19728, r.PlayerSettingsMarker);
  io.I16(19729, r.VsLeftWins);
  io.I16(19731, r.VsLeftLosses);
  io.U8(19733, r.OneRunWins);
  io.U8(19734, r.OneRunLosses);
  io.U8(19735, r.ExtraInningWins);
  io.U8(19736, r.ExtraInningLosses);
  io.I16(19737, r.VsRightWins);
  io.I16(19739, r.VsRightLosses);
  io.U8(19741, r.EarlyStatRepairMarker);
  io.U8(19743, r.StarterFlagRepairMarker);
  io.U8(19744, r.TeamSavedMarker);
  io.U8(19746, r.RegionMarker);
  io.U8(19747, r.TeamTimeZone);
  io.U8(19748, r.UniformMarker);
  // Unlike the alias arrays, this one uses element 0, so both of its strings are mapped.
  io.Text(19749, 30, r.UniformPictureFiles[0]);
  io.Text(19779, 30, r.UniformPictureFiles[1]);
  io.U8(19809, r.ManagerPhotoMarker);
  io.Text(19810, 30, r.ManagerPhotoFile);
  io.U8(19840, r.ImportedTeamMarker);
  io.U8(19841, r.PickoffResetMarker);
  io.U8(19842, r.ExtraRecordResetMarker);
  io.U8(19843, r.LineupRuleMarker);
  io.U8(19844, r.MinimumPresetLineupPlayers);
  io.U8(19845, r.NeverSubAbovePa);
  io.U8(19846, r.SubForTiredPlayers);
  io.U8(19847, r.NeverAlterPresetLineups);
  io.U8(19849, r.DepthRepairMarker);
  io.I16(19850, r.DisplaySeasonYear);
  io.U8(19852, r.DepthChartMarker);
  io.U8(19853, r.ComputerGmMarker);
  io.U8(19854, r.ComputerGMAllowed);
  io.U8(19855, r.UsagePreferenceMarker);
  io.U8(19856, r.PlayerUsagePreference);
  io.U8(19857, r.UsageLimit2020Marker);
  io.U8(19858, r.PinchRunMarker);
  io.U8(19859, r.TeamNameRepairMarker);
  io.U8(19860, r.DailyLineupGmMarker);
  io.U8(19861, r.PinchHitterOrderMarker);
  io.U8(19862, r.HistoricalDefaultsMarker);
  io.U8(19863, r.DefaultLineupsMarker);
}

// Works as MapManager does, but for the team's second record, whose offsets start again at 0.
// Bytes 200..499 and everything from 9817 on have no field here and are carried by `raw`.
template <class IO, class R>
void MapManagerLineup(IO& io, R& r) {
  PerRoster(io, 0, r.CopyLimitVsLeftHandedBatters);
  PerRoster(io, 100, r.CopyLimitVsRightHandedBatters);
  PerRoster(io, 500, r.CopyUsageLimitGames);
  PerRoster(io, 600, r.CopyUsageLimitStarts);
  io.U8(700, r.ExportMarkerA);
  TableFrom(io, 701, r.CopyUsageLimitAtBats, 1, 100);
  PerRoster(io, 901, r.CopyUsageLimitInnings);
  io.U8(1001, r.ActivationRepairMarker);
  PerRoster(io, 1002, r.CopyAlwaysActiveIfAvailable);
  PerRoster(io, 1102, r.CopyOnlyActivateInEmergency);
  io.I16(1202, r.OffSeasonGridMarker);
  ByteRun(io, 1204, r.DailyLineupPlayersJanFeb);
  ByteRun(io, 2444, r.DailyLineupPositionsJanFeb);
  ByteRun(io, 3684, r.DailyLineupPlayersNovDec);
  ByteRun(io, 4924, r.DailyLineupPositionsNovDec);
  io.U8(6164, r.LineupNamesMarker);
  for (std::size_t k = 1; k <= 10; ++k) io.Text(6165 + 15 * (k - 1), 15, r.SavedLineupNames[k]);
  // Two bytes each: element 1 is at 6315, element 2 at 6317 and element 1000 at 8313, so the table
  // ends where the lineups begin at 8315.
  TableFrom(io, 6315, r.OpposingPitcherIds, 1, 1000);
  TableFrom(io, 8315, r.OpposingPitcherLineups, 1, 1000);
  io.U8(9315, r.WinsVsTeamMarker);
  TableFrom(io, 9316, r.WinsVsTeam, 1, 240);
  io.U8(9556, r.ExportMarkerB);
  io.I32(9557, r.CopyHomeForeColor);
  io.I32(9561, r.CopyHomeBackColor);
  io.I32(9565, r.CopyRoadForeColor);
  io.I32(9569, r.CopyRoadBackColor);
  io.Text(9573, 20, r.CopyTeamLogoFile);
  io.U8(9593, r.NicknameRepairMarker);
  io.Text(9594, 20, r.AlternateNickname);
  io.U8(9614, r.ExportMarkerC);
  // Here element 0 does have a place on disk, at 9615..9616, so roster index k lies at 9615 + 2 *
  // k and all 101 elements are mapped.
  TableFrom(io, 9615, r.CopyPermanentEpc, 0, 101);
}

}  // namespace

// Passing `b` by value makes the copy that becomes `raw`; the caller's buffer is untouched.
ManagerRecord DecodeManager(const Bytes& b) { return DecodeManagerKeepingBytes(b); }

ManagerRecord DecodeManagerKeepingBytes(Bytes b) {
  ManagerRecord r;
  r.raw = std::move(b);
  // Short input is padded with zeros and long input is cut, so every mapped offset exists before
  // the decoder reads. The decoder is built afterwards because resizing may move the buffer.
  r.raw.resize(kManagerRecordLength, 0);
  InlineByteDecoder io(r.raw);
  MapManager(io, r);
  return r;
}

Bytes EncodeManager(const ManagerRecord& r) {
  // A record built in memory has an empty `raw` and starts from zeros; otherwise the old bytes are
  // the base and the fields are written over them.
  Bytes out = r.raw.empty() ? Bytes(kManagerRecordLength, 0) : r.raw;
  out.resize(kManagerRecordLength, 0);
  // Worked out on the first call and kept, as the layout is the same for every record.
  // RecordByteEncoder receives a bare pointer with no length, so the spans are tested against the
  // record length before it is used.
  static const bool fits = SpansFit(ManagerFieldSpans(), kManagerRecordLength);
  if (fits) {
    RecordByteEncoder io(out.data());
    MapManager(io, r);
  } else {
    InlineByteEncoder io(out);
    MapManager(io, r);
  }
  return out;
}

namespace {

// As EncodeManager and EncodeManagerLineup, into a buffer the caller keeps: only
// the bytes no field covers are copied from `raw`, every field is written over the
// rest.
template <class R, class Map>
void EncodeOntoWith(const R& r, Bytes& out, const std::vector<FieldSpan>& spans, Map map) {
  // These statics exist once per instantiation. The two callers pass different record and lambda
  // types, so each keeps its own result, and `spans` matters only on the first call of each.
  static const bool fits = SpansFit(spans, kManagerRecordLength);
  if (fits) {
    static const std::vector<FieldSpan> unmapped = UnmappedStretches(spans, kManagerRecordLength);
    StartEncodingOver(r.raw, kManagerRecordLength, unmapped, out);
    RecordByteEncoder io(out.data());
    map(io, r);
  } else {
    // Replaces whatever an earlier record left in the buffer, then pads with zeros. `out` must not
    // be the record's own `raw`, because assign cannot take iterators into the vector it fills.
    out.assign(r.raw.begin(), r.raw.end());
    out.resize(kManagerRecordLength, 0);
    InlineByteEncoder io(out);
    map(io, r);
  }
}

}  // namespace

void EncodeManagerOnto(const ManagerRecord& r, Bytes& out) {
  static const std::vector<FieldSpan> spans = ManagerFieldSpans();
  EncodeOntoWith(r, out, spans, [](auto& io, const ManagerRecord& m) { MapManager(io, m); });
}

void EncodeManagerLineupOnto(const ManagerLineupRecord& r, Bytes& out) {
  static const std::vector<FieldSpan> spans = ManagerLineupFieldSpans();
  EncodeOntoWith(r, out, spans, [](auto& io, const ManagerLineupRecord& l) { MapManagerLineup(io, l); });
}

// `encoded` must be the bytes this record encodes to; nothing here checks that. Once it is stored
// as `raw`, later calls to EncodesTo compare against it, and they return false if its length is
// not 20000.
void SettleAsEncoded(ManagerRecord& r, Bytes encoded) {
  TextSettler io;
  MapManager(io, r);
  r.raw = std::move(encoded);
}

void SettleAsEncoded(ManagerLineupRecord& r, Bytes encoded) {
  TextSettler io;
  MapManagerLineup(io, r);
  r.raw = std::move(encoded);
}

ManagerLineupRecord DecodeManagerLineup(const Bytes& b) { return DecodeManagerLineupKeepingBytes(b); }

ManagerLineupRecord DecodeManagerLineupKeepingBytes(Bytes b) {
  ManagerLineupRecord r;
  r.raw = std::move(b);
  r.raw.resize(kManagerRecordLength, 0);
  InlineByteDecoder io(r.raw);
  MapManagerLineup(io, r);
  return r;
}

Bytes EncodeManagerLineup(const ManagerLineupRecord& r) {
  Bytes out = r.raw.empty() ? Bytes(kManagerRecordLength, 0) : r.raw;
  out.resize(kManagerRecordLength, 0);
  static const bool fits = SpansFit(ManagerLineupFieldSpans(), kManagerRecordLength);
  if (fits) {
    RecordByteEncoder io(out.data());
    MapManagerLineup(io, r);
  } else {
    InlineByteEncoder io(out);
    MapManagerLineup(io, r);
  }
  return out;
}

namespace {

// `bytes` must point to 20000 readable bytes. False can also mean that no comparison was possible:
// a record with an empty `raw` gets it whatever its fields hold, so a caller should take false as
// a need to encode, not as proof of a difference.
template <class R, class Map>
bool ManagerBytesMatch(const R& r, const std::uint8_t* bytes, bool fits, Map map) {
  // The fields first: a changed record differs in one of them, found without
  // comparing the whole of `raw`.
  if (!fits || r.raw.size() != kManagerRecordLength) return false;
  bool same = true;
  RecordByteMatcher io(bytes, &same);
  map(io, r);
  // Both tests are needed. An edited field leaves `raw` as it was, so only the matcher sees it; a
  // difference at an unmapped byte such as 19742 shows only in the memcmp, which is skipped once a
  // field differs.
  return same && std::memcmp(r.raw.data(), bytes, kManagerRecordLength) == 0;
}

}  // namespace

bool EncodesTo(const ManagerRecord& r, const std::uint8_t* bytes) {
  static const bool fits = SpansFit(ManagerFieldSpans(), kManagerRecordLength);
  return ManagerBytesMatch(r, bytes, fits, [](RecordByteMatcher& io, const ManagerRecord& m) { MapManager(io, m); });
}

bool EncodesTo(const ManagerLineupRecord& r, const std::uint8_t* bytes) {
  static const bool fits = SpansFit(ManagerLineupFieldSpans(), kManagerRecordLength);
  return ManagerBytesMatch(r, bytes, fits,
                           [](RecordByteMatcher& io, const ManagerLineupRecord& l) { MapManagerLineup(io, l); });
}

// Runs the real map over a default record, so the spans follow from the same calls that read and
// write, and a field added to the map appears here too.
std::vector<FieldSpan> ManagerFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  ManagerRecord r;
  MapManager(io, r);
  return spans;
}

std::vector<FieldSpan> ManagerLineupFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  ManagerLineupRecord r;
  MapManagerLineup(io, r);
  return spans;
}

// Both records must belong to the same team, which is not checked. A stored cell of zeros gives
// the same {0, 0} as a date outside the grids.
DailyLineupEntry DailyLineupCell(const ManagerRecord& m, const ManagerLineupRecord& l, int month, int day, int game,
                                 int line) {
  // Day 31 is accepted for every month because each grid reserves 31 days, so a date like 30
  // February still reads a cell inside its array.
  if (day < 1 || day > 31 || game < 1 || game > 2 || line < 1 || line > 10) return {};
  if (month >= 3 && month <= 10) {
    std::size_t i = DailyLineupIndex(month, day, line, game);
    return {m.DailyLineupPlayers[i], m.DailyLineupPositions[i]};
  }
  if (month == 1 || month == 2) {
    std::size_t i = OffSeasonLineupIndex(month, day, line, game);
    return {l.DailyLineupPlayersJanFeb[i], l.DailyLineupPositionsJanFeb[i]};
  }
  if (month == 11 || month == 12) {
    std::size_t i = OffSeasonLineupIndex(month, day, line, game);
    return {l.DailyLineupPlayersNovDec[i], l.DailyLineupPositionsNovDec[i]};
  }
  return {};
}

}  // namespace bb
