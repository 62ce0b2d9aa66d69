/*
 * Translates four fixed-length player records (extra, versus-team, playoff and pitch-count)
 * between file bytes and structs, and maintains the per-date pitch counts. Each record has a
 * single Map template listing its field offsets; Codec runs that template with different IO types
 * to decode, encode, compare, settle or list the layout, so these operations cannot disagree about
 * where a field lies. Decoding keeps the source bytes in raw, and encoding starts from raw, so
 * reserved bytes go back as they were read. SettleAsEncoded replaces raw with the bytes just
 * encoded, which EncodesTo later relies on to recognise an unchanged record.
 */
#include "records/player/player_satellites.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "records/record_fields.h"
#include "records/game/settled_records.h"

namespace bb {
namespace {

// The stride between entries, which must match the map below: two 16-bit values (4 bytes), three
// single bytes and a two-character tag make 9.
constexpr std::size_t kTopGameEntryLength = 9;

// Offsets here count from the start of the entry, not of the record; MapNestedArray supplies the
// base and the stride.
template <class IO>
void MapTopGameEntry(IO& io, TopGameEntry& e) {
  io.I16(0, e.Value);
  io.U8(2, e.Month);
  io.U8(3, e.Day);
  io.U8(4, e.Opponent);
  io.I16(5, e.SecondValue);
  io.Text(7, 2, e.Tag);
}

// Reserved, left unmapped: 36..42, 3902, 4519, 4613..4999.
template <class IO>
void MapPlayerExtraRecord(IO& io, PlayerExtraRecord& r) {
  // These offsets are the file format: moving one changes how existing records are read. A new
  // field has to take reserved bytes, and the reserved list above must shrink with it, because
  // bytes no field covers are carried through from raw.
  io.U8(0, r.ExtraLayoutStamp);
  io.U8(1, r.NicknameMarker);
  io.Text(2, 25, r.Nickname);
  io.Text(27, 9, r.SourcePlayerId);
  io.I16(43, r.AltBatHits);
  io.I16(45, r.AltBatDoubles);
  io.I16(47, r.AltBatTriples);
  io.I16(49, r.AltBatHomeRuns);
  io.I16(51, r.AltBatWalks);
  io.I16(53, r.AltBatStrikeouts);
  io.I16(55, r.AltPitHits);
  io.I16(57, r.AltPitDoubles);
  io.I16(59, r.AltPitTriples);
  io.I16(61, r.AltPitHomeRuns);
  io.I16(63, r.AltPitWalks);
  io.I16(65, r.AltPitStrikeouts);
  io.U8(67, r.AltDurability);
  // Two 17-byte lines fill 68..101, so the pitching pair starts at 102 and ends at 135. The line
  // layout itself comes from MapStatLine, so a change to that map also changes this record.
  MapNestedArray(io, 68, kStatLineLength, r.DayNightBattingLines, MapStatLine<IO>);
  MapNestedArray(io, 102, kStatLineLength, r.DayNightPitchingLines, MapStatLine<IO>);
  // The block is carried as one text field filling 136..3895, which is 3760 bytes; the next field
  // starts right behind it at 3896.
  io.Text(136, kLegacyVsTeamBlockLength, r.LegacyVsTeamBlock);
  MapI16s(io, 3896, r.PlayerLeftOnBase);
  io.U8(3903, r.ModernDefaultsMarker);
  io.U8(3904, r.InheritedRunnersStamp);
  MapI16s(io, 3905, r.InheritedRunners);
  MapI16s(io, 3909, r.InheritedRunnersScored);
  io.U8(3913, r.InheritedRunnersPartial);
  io.U8(3914, r.PitchTotalsStamp);
  io.I16(3915, r.PitchesThrown);
  io.I16(3917, r.StrikesThrown);
  io.U8(3919, r.PitchTotalsPartial);
  io.U8(3920, r.StartsAtPositionStamp);
  io.U8(3921, r.StartsAtPositionPartial);
  io.U8(3922, r.StreakStamp);
  io.I16(3923, r.DecisionStreak);
  io.I16(3925, r.LongestWinStreak);
  MapI16s(io, 3927, r.StreakCounters);
  // The table fills 3931..4200: 270 bytes at 9 bytes an entry, so 30 entries.
  MapNestedArray(io, 3931, kTopGameEntryLength, r.TopGames, MapTopGameEntry<IO>);
  io.U8(4201, r.TopGamesStamp);
  io.F64(4202, r.TopGameTieBreaks[0]);
  io.F64(4210, r.TopGameTieBreaks[1]);
  MapU8s(io, 4218, r.SpecialCounts4);
  io.U8(4222, r.ListFlagsStamp);
  io.U8(4223, r.RangeCapStamp);
  io.U8(4224, r.PoorPlaysStamp);
  MapI16s(io, 4225, r.PoorPlays);
  io.U8(4261, r.MonthlyPitchingStamp);
  // The monthly columns have six entries each, one byte per month, except the outs pitched: those
  // are 16-bit and take 12 bytes, 4286..4297.
  MapU8s(io, 4262, r.MonthlyGamesPitched);
  MapU8s(io, 4268, r.MonthlyWins);
  MapU8s(io, 4274, r.MonthlyLosses);
  MapU8s(io, 4280, r.MonthlySaves);
  MapI16s(io, 4286, r.MonthlyOutsPitched);
  MapU8s(io, 4298, r.MonthlyEarnedRuns);
  io.U8(4304, r.RunSupportStamp);
  MapI16s(io, 4305, r.RunSupportOuts);
  MapI16s(io, 4309, r.RunSupportRuns);
  MapU8s(io, 4313, r.CatcherPickoffs);
  io.U8(4316, r.BodyDataStamp);
  MapI16s(io, 4317, r.OutsAtPosition);
  io.I32(4353, r.Salary);
  MapI16s(io, 4357, r.CatcherPlays);
  MapI16s(io, 4361, r.FieldingPlays);
  MapU8s(io, 4397, r.HomeRunsRobbed);
  MapU8s(io, 4403, r.OutfieldArmPlays);
  io.U8(4409, r.NotesMarker);
  io.Text(4410, 100, r.PlayerNotes);
  io.U8(4510, r.HeightFeet);
  io.U8(4511, r.HeightInches);
  io.I16(4512, r.Weight);
  io.U8(4514, r.InjuryType);
  io.U8(4515, r.SpreadsheetStatsStamp);
  io.U8(4516, r.SpreadsheetStatsFlag);
  io.U8(4517, r.OpenerStamp);
  io.U8(4518, r.PullStarterOpenerSetting);
  MapU8s(io, 4520, r.RatingInputs);
  io.U8(4522, r.OpeningPageStamp);
  io.U8(4523, r.DisciplineStamp);
  io.U8(4524, r.Ejections);
  io.U8(4525, r.GamesMissedSuspended);
  io.I16(4526, r.GamesMissedInjured);
  io.U8(4528, r.DayToDayFlag);
  io.U8(4529, r.DhStamp);
  MapI16s(io, 4530, r.DhGamesStarted);
  MapI16s(io, 4534, r.DhGames);
  io.U8(4538, r.CatcherInterferenceStamp);
  io.U8(4539, r.CatcherInterferences);
  io.U8(4540, r.PitcherBuntStamp);
  MapI16s(io, 4541, r.LongestHomeRun);
  io.U8(4545, r.ActiveStatusMirror);
  io.U8(4546, r.SituationEraStamp);
  MapI16s(io, 4547, r.SituationOuts);
  MapI16s(io, 4561, r.SituationEarnedRuns);
  io.U8(4575, r.NoHitterStamp);
  io.U8(4576, r.NoHitters);
  io.U8(4577, r.PerfectGames);
  io.U8(4578, r.CloserDefaultsStamp);
  io.U8(4579, r.RatingsYearStamp);
  io.U8(4580, r.NamesNormalizedMarker);
  io.U8(4581, r.CorrectionsStamp);
  io.U8(4582, r.PlateMusicStamp);
  io.U8(4583, r.PlateMusicChoice);
  io.U8(4584, r.SpecialCountsStamp);
  MapU8s(io, 4585, r.BuntSingles);
  MapU8s(io, 4587, r.InsideParkHomeRuns);
  io.U8(4589, r.OneHitters);
  io.U8(4590, r.Cycles);
  MapU8s(io, 4591, r.MultiHitGames);
  MapU8s(io, 4597, r.MultiRbiGames);
  io.U8(4603, r.BirthStateMarker);
  io.Text(4604, 2, r.BirthState);
  io.U8(4606, r.BaseRunningStamp);
  io.U8(4607, r.AbsenceIsSuspension);
  io.U8(4608, r.EarlyLeagueDurability);
  io.U8(4609, r.EarlyLeagueDurabilityMarker);
  io.U8(4610, r.Rating2020Marker);
  io.U8(4611, r.FieldingMergeMarker);
  io.U8(4612, r.Range2018Marker);
}

// Bytes 4321..9999 are reserved or unused.
template <class IO>
void MapPlayerVsTeamRecord(IO& io, PlayerVsTeamRecord& r) {
  // After the marker the record is stored by column, each with 120 team slots. A byte column takes
  // 120 bytes and a 16-bit column 240, which gives the offsets: 1 + 120 = 121, 121 + 240 = 361.
  // The slot comes from VsTeamSlot; team 201 has slot 80, so its games are at 1 + 80 = 81 and its
  // at-bats at 121 + 2 * 80 = 281. Widening a column would shift every column after it.
  io.U8(0, r.VsTeamMarker);
  MapU8s(io, 1, r.VsTeamGames);
  MapI16s(io, 121, r.VsTeamAtBats);
  MapU8s(io, 361, r.VsTeamHits);
  MapU8s(io, 481, r.VsTeamDoubles);
  MapU8s(io, 601, r.VsTeamTriples);
  MapU8s(io, 721, r.VsTeamHomeRuns);
  MapU8s(io, 841, r.VsTeamRbi);
  MapU8s(io, 961, r.VsTeamRuns);
  MapU8s(io, 1081, r.VsTeamStolenBases);
  MapU8s(io, 1201, r.VsTeamCaughtStealing);
  MapU8s(io, 1321, r.VsTeamWalks);
  MapU8s(io, 1441, r.VsTeamStrikeouts);
  MapU8s(io, 1561, r.VsTeamHitByPitch);
  MapU8s(io, 1681, r.VsTeamSacrificeHits);
  MapU8s(io, 1801, r.VsTeamSacrificeFlies);
  MapU8s(io, 1921, r.VsTeamGamesPitched);
  MapI16s(io, 2041, r.VsTeamAtBatsAgainst);
  MapU8s(io, 2281, r.VsTeamHitsAllowed);
  MapU8s(io, 2401, r.VsTeamDoublesAllowed);
  MapU8s(io, 2521, r.VsTeamTriplesAllowed);
  MapU8s(io, 2641, r.VsTeamHomeRunsAllowed);
  MapU8s(io, 2761, r.VsTeamEarnedRuns);
  MapU8s(io, 2881, r.VsTeamRunsAllowed);
  MapU8s(io, 3001, r.VsTeamWalksAllowed);
  MapU8s(io, 3121, r.VsTeamStrikeoutsPitched);
  MapU8s(io, 3241, r.VsTeamWins);
  MapU8s(io, 3361, r.VsTeamLosses);
  MapU8s(io, 3481, r.VsTeamSaves);
  MapI16s(io, 3601, r.VsTeamOutsPitched);
  MapU8s(io, 3841, r.VsTeamHitBatters);
  MapU8s(io, 3961, r.VsTeamSacrificeHitsAllowed);
  MapU8s(io, 4081, r.VsTeamSacrificeFliesAllowed);
  MapU8s(io, 4201, r.VsTeamGamesStarted);
}

// Reserved, left unmapped: 119..127, 140..169, 388, 402..403, 424, 443, 448..499
// (and the spare bytes of the nested extra and totals lines).
template <class IO>
void MapPlayoffStatsRecord(IO& io, PlayoffStatsRecord& r) {
  MapNestedArray(io, 0, kStatLineLength, r.PlayoffBattingLines, MapStatLine<IO>);
  // Five single lines of 17 bytes fill 34..118, up to the reserved stretch at 119. The pitching
  // side has four, 204..271, followed directly by the totals at 272.
  MapNestedArray(io, 34, kStatLineLength, r.PlayoffSingleBattingLines, MapStatLine<IO>);
  MapNested(io, 128, r.PlayoffBattingExtras, MapBattingExtraLine<IO>);
  MapNestedArray(io, 170, kStatLineLength, r.PlayoffPitchingLines, MapStatLine<IO>);
  MapNestedArray(io, 204, kStatLineLength, r.PlayoffSinglePitchingLines, MapStatLine<IO>);
  MapNested(io, 272, r.PlayoffPitchingTotals, MapPitchingTotalsLine<IO>);
  // Nine lines of 10 bytes, one per position, fill 298..387.
  MapNestedArray(io, 298, kFieldingLineLength, r.PlayoffFieldingLines, MapFieldingLine<IO>);
  io.I16(389, r.PlayoffCatcherCaughtStealing);
  io.U8(391, r.PlayoffCatcherStolenBasesAllowed);
  io.I16(392, r.PlayoffPitcherCaughtStealing);
  io.U8(394, r.PlayoffPitcherStolenBasesAllowed);
  io.U8(395, r.PlayoffPassedBalls);
  MapU8s(io, 396, r.PlayoffStealsByBase);
  MapU8s(io, 399, r.PlayoffCaughtByBase);
  io.U8(404, r.PlayoffLeftOnBase);
  MapU8s(io, 405, r.PlayoffCounters10);
  MapU8s(io, 415, r.PlayoffPositionCounts);
  MapI16s(io, 425, r.PlayoffOutsAtPosition);
  MapU8s(io, 444, r.PlayoffDhStarts);
  MapU8s(io, 446, r.PlayoffDhGames);
}

// Bytes 373..399 are reserved.
template <class IO>
void MapPitchCountRecord(IO& io, PitchCountRecord& r) {
  // One byte per date, 12 months of 31 days each, makes 372 bytes, so the marker sits at 372.
  // Short months keep their unused days.
  MapU8s(io, 0, r.PitchesOnDate);
  io.U8(372, r.PitchCountMarker);
}

// Decode, encode and layout of one record type, all through its one map.
template <class R, void (*Map)(InlineByteDecoder&, R&), void (*MapOut)(InlineByteEncoder&, R&),
          void (*MapSpans)(SpanRecorder&, R&), void (*MapSettle)(TextSettler&, R&),
          void (*MapWhole)(RecordByteEncoder&, R&), void (*MapMatch)(RecordByteMatcher&, R&)>
struct Codec {
  static R Decode(const Bytes& bytes, std::size_t length) {
    R r;
    r.raw = bytes;
    // Done before the decoder is built on raw: a short buffer is padded with zeros and a long one
    // cut, so each field offset within the record has a byte to read.
    r.raw.resize(length, 0);
    InlineByteDecoder io(r.raw);
    Map(io, r);
    return r;
  }
  // Whether the layout lies within the record, so the unchecked codecs may run.
  static bool Fits(std::size_t length) {
    // Worked out once per record type, on the first call, and kept. Later calls get that answer
    // whatever length they pass, so a record type must always be used with the same length.
    static const bool fits = SpansFit(Spans(), length);
    return fits;
  }
  static Bytes Encode(const R& r, std::size_t length) {
    Bytes out = StartEncoding(r.raw, length);
    if (Fits(length)) {
      RecordByteEncoder io(out.data());
      // The map takes a non-const record because decoding uses the same signature. The cast
      // depends on the encoders only reading the fields. This encoder gets a bare pointer without
      // a length, which is why Fits has to be asked first.
      MapWhole(io, const_cast<R&>(r));
    } else {
      InlineByteEncoder io(out);
      MapOut(io, const_cast<R&>(r));
    }
    return out;
  }
  // Encoding starts from `raw` and writes every field over it: when `raw` is these
  // bytes and every field would write the bytes already there, the encoding is
  // these bytes. The fields are compared first: a record a game changed differs in
  // one of them, found without comparing the whole of `raw`.
  static bool EncodesTo(const R& r, const std::uint8_t* bytes, std::size_t length) {
    // The answer leans towards false: a record never read or settled, with an empty raw, gives
    // false even if its fields would encode to these bytes. Only true is a firm statement; false
    // means the caller has to encode to find out.
    if (!Fits(length) || r.raw.size() != length) return false;
    bool same = true;
    RecordByteMatcher io(bytes, &same);
    MapMatch(io, const_cast<R&>(r));
    return same && std::memcmp(r.raw.data(), bytes, length) == 0;
  }
  // The caller passes the encoding of this very record. Its bytes become raw, so a wrong buffer
  // would leak its reserved bytes into the next encoding and mislead EncodesTo. The text fields
  // are visited too, so the record itself may change.
  static void Settle(R& r, Bytes encoded) {
    TextSettler io;
    MapSettle(io, r);
    r.raw = std::move(encoded);
  }
  static std::vector<FieldSpan> Spans() {
    std::vector<FieldSpan> spans;
    SpanRecorder io(spans);
    // The recorder needs a record to walk over, but only the offsets and lengths matter, so a
    // default one serves.
    R r;
    MapSpans(io, r);
    return spans;
  }
};

// Pastes the record's name onto Map, so a record type X must have a map called exactly MapX.
#define BB_CODEC(R)                                                                                         \
  Codec<R, Map##R<InlineByteDecoder>, Map##R<InlineByteEncoder>, Map##R<SpanRecorder>, Map##R<TextSettler>, \
        Map##R<RecordByteEncoder>, Map##R<RecordByteMatcher>>

}  // namespace

// Folds two ranges of team numbers into the 120 slots of the versus-team columns: 1..80 become
// 0..79 and 201..240 become 80..119 (201 - 121 = 80). Any other number gives -1, which callers
// must check before indexing.
int VsTeamSlot(int team) {
  if (team >= 1 && team <= 80) return team - 1;
  if (team >= 201 && team <= 240) return team - 121;
  return -1;
}

// Adds to what the date already holds, so two outings on one day are summed. An impossible month
// or day is ignored, though 31 is accepted for every month. PitchCountMarker is left alone, and
// CleanPitchCountRecord empties the table while that is not 99, so a fresh record has to be
// cleaned before counts are added.
void AddPitchesOnDate(PitchCountRecord& r, int month, int day, int pitches) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return;
  AddSaturating(r.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(month, day))], pitches);
}

// Turns the team's played dates into a byte mask laid out like PitchesOnDate: 0xFF where the team
// played, 0 elsewhere. The source table is indexed by day first and month second, the reverse of
// PitchDateIndex. Only the value 1 counts as played.
PitchDateMask PlayedDateMask(const TeamPlayedOnDateTable& played) {
  PitchDateMask kept{};
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      if (played[static_cast<std::size_t>(day)][static_cast<std::size_t>(month)] == 1)
        kept[static_cast<std::size_t>(PitchDateIndex(month, day))] = 0xFF;
  return kept;
}

// Drops pitch counts that cannot belong to the current replay: all of them if the marker is not 99
// or the pitcher has no replay or playoff games, otherwise those on dates the mask does not keep.
// GamesPitched must therefore be up to date before this runs, or a pitcher's first counts are
// wiped.
void CleanPitchCountRecord(PitchCountRecord& counts, const PlayerRecord& player,
                           const PlayoffStatsRecord& playoff, const PitchDateMask& kept) {
  bool pitchedThisSeason = player.PitchingTotals[kReplayKind - 1].GamesPitched > 0 ||
                           playoff.PlayoffPitchingTotals.GamesPitched > 0;
  if (counts.PitchCountMarker != 99 || !pitchedThisSeason) {
    counts.PitchCountMarker = 99;
    counts.PitchesOnDate.fill(0);
    return;  // nothing left to clear
  }
  // Eight dates at a time: a kept date's count passes the mask whole, a cleared one
  // becomes 0.
  std::uint8_t* c = counts.PitchesOnDate.data();
  // Declared outside the loop because the byte loop at the end carries on from it: of 372 dates,
  // 46 words cover 368 and the last 4 go singly.
  std::size_t i = 0;
  for (; i + 8 <= kept.size(); i += 8) {
    std::uint64_t w, m;
    // Copying through memcpy avoids alignment and aliasing trouble. Byte order does not matter,
    // since AND works on each byte separately: a count of 97 under 0xFF stays 97, under 0 it
    // becomes 0.
    std::memcpy(&w, c + i, 8);
    std::memcpy(&m, kept.data() + i, 8);
    w &= m;
    std::memcpy(c + i, &w, 8);
  }
  for (; i < kept.size(); ++i) c[i] &= kept[i];
}

// Builds the mask anew on each call; when several pitchers share one table of dates, building it
// once and calling the other overload saves that work.
void CleanPitchCountRecord(PitchCountRecord& counts, const PlayerRecord& player,
                           const PlayoffStatsRecord& playoff, const TeamPlayedOnDateTable& played) {
  CleanPitchCountRecord(counts, player, playoff, PlayedDateMask(played));
}

// The public functions from here on only tie a record type to its own length, which keeps Codec's
// once-computed fit check valid.
PlayerExtraRecord DecodePlayerExtraRecord(const Bytes& b) {
  return BB_CODEC(PlayerExtraRecord)::Decode(b, kPlayerExtraRecordLength);
}
Bytes EncodePlayerExtraRecord(const PlayerExtraRecord& r) {
  return BB_CODEC(PlayerExtraRecord)::Encode(r, kPlayerExtraRecordLength);
}
std::vector<FieldSpan> PlayerExtraRecordFieldSpans() { return BB_CODEC(PlayerExtraRecord)::Spans(); }

PlayerVsTeamRecord DecodePlayerVsTeamRecord(const Bytes& b) {
  return BB_CODEC(PlayerVsTeamRecord)::Decode(b, kPlayerVsTeamRecordLength);
}
Bytes EncodePlayerVsTeamRecord(const PlayerVsTeamRecord& r) {
  return BB_CODEC(PlayerVsTeamRecord)::Encode(r, kPlayerVsTeamRecordLength);
}
std::vector<FieldSpan> PlayerVsTeamRecordFieldSpans() { return BB_CODEC(PlayerVsTeamRecord)::Spans(); }

PlayoffStatsRecord DecodePlayoffStatsRecord(const Bytes& b) {
  return BB_CODEC(PlayoffStatsRecord)::Decode(b, kPlayoffStatsRecordLength);
}
Bytes EncodePlayoffStatsRecord(const PlayoffStatsRecord& r) {
  return BB_CODEC(PlayoffStatsRecord)::Encode(r, kPlayoffStatsRecordLength);
}
std::vector<FieldSpan> PlayoffStatsRecordFieldSpans() { return BB_CODEC(PlayoffStatsRecord)::Spans(); }

PitchCountRecord DecodePitchCountRecord(const Bytes& b) {
  return BB_CODEC(PitchCountRecord)::Decode(b, kPitchCountRecordLength);
}
Bytes EncodePitchCountRecord(const PitchCountRecord& r) {
  return BB_CODEC(PitchCountRecord)::Encode(r, kPitchCountRecordLength);
}
std::vector<FieldSpan> PitchCountRecordFieldSpans() { return BB_CODEC(PitchCountRecord)::Spans(); }

// The pointer carries no size, so it must point at a full record's worth of bytes.
bool EncodesTo(const PlayerVsTeamRecord& r, const std::uint8_t* bytes) {
  return BB_CODEC(PlayerVsTeamRecord)::EncodesTo(r, bytes, kPlayerVsTeamRecordLength);
}
bool EncodesTo(const PlayoffStatsRecord& r, const std::uint8_t* bytes) {
  return BB_CODEC(PlayoffStatsRecord)::EncodesTo(r, bytes, kPlayoffStatsRecordLength);
}
bool EncodesTo(const PitchCountRecord& r, const std::uint8_t* bytes) {
  return BB_CODEC(PitchCountRecord)::EncodesTo(r, bytes, kPitchCountRecordLength);
}

// The buffer is taken by value and moved on into raw, so a caller that moves it in avoids a copy.
void SettleAsEncoded(PlayerExtraRecord& r, Bytes encoded) {
  BB_CODEC(PlayerExtraRecord)::Settle(r, std::move(encoded));
}
void SettleAsEncoded(PlayerVsTeamRecord& r, Bytes encoded) {
  BB_CODEC(PlayerVsTeamRecord)::Settle(r, std::move(encoded));
}
void SettleAsEncoded(PlayoffStatsRecord& r, Bytes encoded) {
  BB_CODEC(PlayoffStatsRecord)::Settle(r, std::move(encoded));
}
void SettleAsEncoded(PitchCountRecord& r, Bytes encoded) {
  BB_CODEC(PitchCountRecord)::Settle(r, std::move(encoded));
}

namespace {

// As Codec::Encode, into a buffer the caller keeps.
// Only the bytes no field covers are copied from `raw`: every field is written
// over the rest.
template <class R, class C, void (*MapWhole)(RecordByteEncoder&, R&), void (*MapOut)(InlineByteEncoder&, R&)>
void EncodeOntoWith(const R& r, std::size_t length, Bytes& out) {
  if (C::Fits(length)) {
    // Kept for the life of the program, one list per record type, so the layout is walked once
    // rather than on each encoding. Like the fit check, it is bound to the first length used.
    static const std::vector<FieldSpan> unmapped = UnmappedStretches(C::Spans(), length);
    StartEncodingOver(r.raw, length, unmapped, out);
    RecordByteEncoder io(out.data());
    MapWhole(io, const_cast<R&>(r));
  } else {
    // When the layout does not fit the record, all of raw is copied, then cut or padded with zeros
    // to length, and the fields go through the encoder that is given the whole buffer instead of a
    // bare pointer.
    out.assign(r.raw.begin(), r.raw.end());
    out.resize(length, 0);
    InlineByteEncoder io(out);
    MapOut(io, const_cast<R&>(r));
  }
}

}  // namespace

// Besides its two arguments, this uses the names r and out from the function it stands in, so the
// EncodeOnto overloads must keep those parameter names.
#define BB_ENCODE_ONTO(R, length)                                                                        \
  EncodeOntoWith<R, BB_CODEC(R), Map##R<RecordByteEncoder>, Map##R<InlineByteEncoder>>(r, length, out)

void EncodeOnto(const PlayerExtraRecord& r, Bytes& out) { BB_ENCODE_ONTO(PlayerExtraRecord, kPlayerExtraRecordLength); }
void EncodeOnto(const PlayerVsTeamRecord& r, Bytes& out) {
  BB_ENCODE_ONTO(PlayerVsTeamRecord, kPlayerVsTeamRecordLength);
}
void EncodeOnto(const PlayoffStatsRecord& r, Bytes& out) {
  BB_ENCODE_ONTO(PlayoffStatsRecord, kPlayoffStatsRecordLength);
}
void EncodeOnto(const PitchCountRecord& r, Bytes& out) { BB_ENCODE_ONTO(PitchCountRecord, kPitchCountRecordLength); }

#undef BB_ENCODE_ONTO
#undef BB_CODEC

}  // namespace bb
