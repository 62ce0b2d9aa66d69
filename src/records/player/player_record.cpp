/*
 * Maps the 1200-byte player record to PlayerRecord and back, and does the arithmetic on its stat
 * lines. MapPlayerRecord holds the record's layout and hands nested lines to the four line maps,
 * whose offsets count from the start of the line; the codec passed in decides whether a walk
 * reads, writes or lists spans. A decoded record keeps its source bytes in raw, and encoding lays
 * the fields over a copy of them, so reserved bytes are carried through. DecodePlayerTallyFields
 * is a second, partial reader that shares the offset constants and has to agree with
 * PlayerTallySpans.
 */
#include "records/player/player_record.h"
#include "records/player/player_tally_spans.h"
#include "records/game/stat_line_difference.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "records/record_fields.h"
#include "records/game/settled_records.h"


namespace bb {

namespace {

// The codecs that work on a whole record in place. A line kept in memory holds its
// counts in the record's order, parted only where a 16-bit count is aligned, so
// these take a line as a few runs of its bytes rather than field by field.
template <class IO>
constexpr bool kWholeRecordCodec = std::is_same_v<IO, RecordByteEncoder> || std::is_same_v<IO, RecordByteMatcher>;

// Bytes [from, from + n) of `line` as it lies in memory, at offset `off` of the record.
template <class IO, class Line>
void MapRun(IO& io, std::size_t off, const Line& line, std::size_t from, std::size_t n) {
  // A line is read here as plain bytes at offsetof positions, so a virtual method or a std::string
  // member added to one stops the build.
  static_assert(std::is_standard_layout_v<Line> && std::is_trivially_copyable_v<Line>);
  // off counts in the packed record, from in the struct; the two differ after a padding byte.
  // Counts go over in the machine's own byte order, so this path needs that to be the order I16
  // stores.
  io.Table(off, reinterpret_cast<const std::uint8_t*>(&line) + from, n);
}

}  // namespace

template <class IO>
void MapStatLine(IO& io, StatLine& s) {
  if constexpr (kWholeRecordCodec<IO>) {
    // The runs below hold just while the members keep these offsets; reordering StatLine fails the
    // build here instead of shifting counts into their neighbours' bytes. A layout change has to
    // be made both here and in the field-by-field list.
    static_assert(offsetof(StatLine, AtBats) == 0 && offsetof(StatLine, HomeRuns) == 2 &&
                  offsetof(StatLine, Triples) == 3 && offsetof(StatLine, Doubles) == 4 &&
                  offsetof(StatLine, BaseHits) == 6 && offsetof(StatLine, BasesOnBalls) == 8 &&
                  offsetof(StatLine, Strikeouts) == 10 && offsetof(StatLine, RunsBattedIn) == 12 &&
                  offsetof(StatLine, IntentionalWalks) == 14 && offsetof(StatLine, HitByPitch) == 15 &&
                  offsetof(StatLine, SacrificeHits) == 16 && offsetof(StatLine, SacrificeFlies) == 17);
    // Record bytes 0..4 match memory; record bytes 5..16 come from memory 6..17, stepping over the
    // padding byte at 5 that aligns BaseHits. BasesOnBalls thus goes from 8 in memory to 7 in the
    // record, the offset I16 uses below.
    MapRun(io, 0, s, 0, 5);
    MapRun(io, 5, s, 6, 12);
    return;
  }
  io.I16(0, s.AtBats);
  io.U8(2, s.HomeRuns);
  io.U8(3, s.Triples);
  io.U8(4, s.Doubles);
  io.I16(5, s.BaseHits);
  io.I16(7, s.BasesOnBalls);
  io.I16(9, s.Strikeouts);
  io.I16(11, s.RunsBattedIn);
  io.U8(13, s.IntentionalWalks);
  io.U8(14, s.HitByPitch);
  io.U8(15, s.SacrificeHits);
  io.U8(16, s.SacrificeFlies);
}

template <class IO>
void MapBattingExtraLine(IO& io, BattingExtraLine& e) {
  if constexpr (kWholeRecordCodec<IO>) {
    static_assert(offsetof(BattingExtraLine, GamesPlayed) == 0 && offsetof(BattingExtraLine, BatterRuns) == 2 &&
                  offsetof(BattingExtraLine, StolenBases) == 3 && offsetof(BattingExtraLine, CaughtStealing) == 4 &&
                  offsetof(BattingExtraLine, CurrentHitStreak) == 5 &&
                  offsetof(BattingExtraLine, LongestHitStreak) == 6 && offsetof(BattingExtraLine, GrandSlams) == 7 &&
                  offsetof(BattingExtraLine, GroundedIntoDoublePlays) == 8 &&
                  offsetof(BattingExtraLine, SeasonSacrificeHits) == 9 &&
                  offsetof(BattingExtraLine, SeasonSacrificeFlies) == 10);
    // No padding falls within these 11 bytes, so one run does. It stops short of reserved byte 11,
    // which an encoder thereby leaves as it found it.
    MapRun(io, 0, e, 0, 11);
    return;
  }
  io.I16(0, e.GamesPlayed);
  io.U8(2, e.BatterRuns);
  io.U8(3, e.StolenBases);
  io.U8(4, e.CaughtStealing);
  io.U8(5, e.CurrentHitStreak);
  io.U8(6, e.LongestHitStreak);
  io.U8(7, e.GrandSlams);
  io.U8(8, e.GroundedIntoDoublePlays);
  io.U8(9, e.SeasonSacrificeHits);
  io.U8(10, e.SeasonSacrificeFlies);
  // byte 11 is reserved
}

template <class IO>
void MapPitchingTotalsLine(IO& io, PitchingTotalsLine& t) {
  if constexpr (kWholeRecordCodec<IO>) {
    static_assert(offsetof(PitchingTotalsLine, GamesPitched) == 0 && offsetof(PitchingTotalsLine, GamesStarted) == 1 &&
                  offsetof(PitchingTotalsLine, GamesFinished) == 2 &&
                  offsetof(PitchingTotalsLine, CompleteGames) == 3 && offsetof(PitchingTotalsLine, Saves) == 4 &&
                  offsetof(PitchingTotalsLine, SaveOpportunities) == 5 && offsetof(PitchingTotalsLine, Holds) == 6 &&
                  offsetof(PitchingTotalsLine, PitchingExtraCount) == 7 && offsetof(PitchingTotalsLine, Wins) == 8 &&
                  offsetof(PitchingTotalsLine, Losses) == 9 && offsetof(PitchingTotalsLine, EarnedRuns) == 10 &&
                  offsetof(PitchingTotalsLine, PitcherRunsAllowed) == 12 &&
                  offsetof(PitchingTotalsLine, Shutouts) == 14 && offsetof(PitchingTotalsLine, WildPitches) == 15 &&
                  offsetof(PitchingTotalsLine, Balks) == 16 && offsetof(PitchingTotalsLine, BattersFaced) == 18 &&
                  offsetof(PitchingTotalsLine, OutsPitched) == 20 &&
                  offsetof(PitchingTotalsLine, PitcherGidpInduced) == 22 && offsetof(PitchingTotalsLine, Pickoffs) == 23);
    MapRun(io, 0, t, 0, 17);
    // Memory byte 17 is padding before BattersFaced, so record bytes 17..22 come from memory
    // 18..23.
    MapRun(io, 17, t, 18, 6);
    return;
  }
  io.U8(0, t.GamesPitched);
  io.U8(1, t.GamesStarted);
  io.U8(2, t.GamesFinished);
  io.U8(3, t.CompleteGames);
  io.U8(4, t.Saves);
  io.U8(5, t.SaveOpportunities);
  io.U8(6, t.Holds);
  io.U8(7, t.PitchingExtraCount);
  io.U8(8, t.Wins);
  io.U8(9, t.Losses);
  io.I16(10, t.EarnedRuns);
  io.I16(12, t.PitcherRunsAllowed);
  io.U8(14, t.Shutouts);
  io.U8(15, t.WildPitches);
  io.U8(16, t.Balks);
  io.I16(17, t.BattersFaced);
  io.I16(19, t.OutsPitched);
  io.U8(21, t.PitcherGidpInduced);
  io.U8(22, t.Pickoffs);
  // bytes 23..25 are reserved
}

template <class IO>
void MapFieldingLine(IO& io, FieldingLine& f) {
  if constexpr (kWholeRecordCodec<IO>) {
    static_assert(offsetof(FieldingLine, GamesAtPosition) == 0 && offsetof(FieldingLine, Putouts) == 2 &&
                  offsetof(FieldingLine, Assists) == 4 && offsetof(FieldingLine, FieldingErrors) == 6 &&
                  offsetof(FieldingLine, DoublePlaysTurned) == 7 && offsetof(FieldingLine, TriplePlaysTurned) == 8 &&
                  offsetof(FieldingLine, GreatPlays) == 9 && offsetof(FieldingLine, GamesStartedAtPosition) == 10);
    MapRun(io, 0, f, 0, 1);
    // The single byte of GamesAtPosition stands ahead of the 16-bit Putouts, so here the padding
    // is memory byte 1 and the other nine bytes move down by one.
    MapRun(io, 1, f, 2, 9);
    return;
  }
  io.U8(0, f.GamesAtPosition);
  io.I16(1, f.Putouts);
  io.I16(3, f.Assists);
  io.U8(5, f.FieldingErrors);
  io.U8(6, f.DoublePlaysTurned);
  io.U8(7, f.TriplePlaysTurned);
  io.U8(8, f.GreatPlays);
  io.U8(9, f.GamesStartedAtPosition);
}

// The line maps are defined in this source file, so code elsewhere can link just to the codecs
// instantiated here; another codec needs its own line below.
#define BB_INSTANTIATE_LINE_MAPS(IO)                                  \
  template void MapStatLine<IO>(IO&, StatLine&);                     \
  template void MapBattingExtraLine<IO>(IO&, BattingExtraLine&);     \
  template void MapPitchingTotalsLine<IO>(IO&, PitchingTotalsLine&); \
  template void MapFieldingLine<IO>(IO&, FieldingLine&);
BB_INSTANTIATE_LINE_MAPS(ByteDecoder)
BB_INSTANTIATE_LINE_MAPS(ByteEncoder)
BB_INSTANTIATE_LINE_MAPS(InlineByteDecoder)
BB_INSTANTIATE_LINE_MAPS(InlineByteEncoder)
BB_INSTANTIATE_LINE_MAPS(RecordByteEncoder)
BB_INSTANTIATE_LINE_MAPS(RecordByteMatcher)
BB_INSTANTIATE_LINE_MAPS(SpanRecorder)
BB_INSTANTIATE_LINE_MAPS(TextSettler)
#undef BB_INSTANTIATE_LINE_MAPS

namespace {

// Lines lie kStatLineLength apart in the record, whatever sizeof(StatLine) is: index 3 of the
// split batting lines starts at 64 + 3 x 17 = 115.
template <class IO>
void MapStatLines(IO& io, std::size_t off, StatBlock& block) {
  MapNestedArray(io, off, kStatLineLength, block, MapStatLine<IO>);
}

// Where the fields a league-wide tally reads lie: one offset for the whole codec and
// the partial decode alike.
constexpr std::size_t kBatsAt = 46;
constexpr std::size_t kSplitBattingLinesAt = 64;
constexpr std::size_t kBattingExtrasAt = 260;
constexpr std::size_t kFieldingLinesAt = 636;
constexpr std::size_t kTeamNumberAt = 1181;

// Reserved bytes, left unmapped: 56, 251..259, 316..345, 978..982, 1048, 1192, 1194.
template <class IO>
void MapPlayerRecord(IO& io, PlayerRecord& r) {
  // Each call carries its own absolute offset, so the order of the calls does not set the layout.
  // The offsets rise down the list, which lets a field's end be checked against the next start:
  // LastName fills 0..14 and FirstName begins at 15.
  io.Text(0, 15, r.LastName);
  io.Text(15, 15, r.FirstName);
  io.Text(30, 15, r.ShortName);
  io.U8(45, r.LegacyTeamByte);
  io.Char(kBatsAt, r.Bats);
  io.Char(47, r.Throws);
  io.U8(48, r.Age);
  io.I16(49, r.StatYear);
  io.I16(51, r.StatLeague);
  io.I16(53, r.StatParkNumber);
  io.U8(55, r.ActiveFlag);
  io.U8(57, r.Durability);
  io.U8(58, r.BatterType);
  io.U8(59, r.BuntHitRating);
  io.U8(60, r.StealJumpRating);
  io.U8(61, r.BaseRunningRating);
  io.U8(62, r.BuntSacRating);
  io.U8(63, r.GroundBallTendency);
  MapStatLines(io, kSplitBattingLinesAt, r.SplitBattingLines);
  MapNested(io, 166, r.HomeBattingLine, MapStatLine<IO>);
  MapNested(io, 183, r.ReservedBattingLine, MapStatLine<IO>);
  MapNested(io, 200, r.ClutchBattingLine, MapStatLine<IO>);
  MapNested(io, 217, r.PinchBattingLine, MapStatLine<IO>);
  MapNested(io, 234, r.SpareBattingLine, MapStatLine<IO>);
  MapNestedArray(io, kBattingExtrasAt, kBattingExtraLineLength, r.BattingExtrasByKind, MapBattingExtraLine<IO>);
  MapU8s(io, 296, r.PresetLineupSpot);
  MapU8s(io, 306, r.PresetLineupPosition);
  MapStatLines(io, 346, r.SplitPitchingLines);
  MapNested(io, 448, r.HomePitchingLine, MapStatLine<IO>);
  MapNested(io, 465, r.ReservedPitchingLine, MapStatLine<IO>);
  MapNested(io, 482, r.ClutchPitchingLine, MapStatLine<IO>);
  MapNested(io, 499, r.SparePitchingLine, MapStatLine<IO>);
  // The stride is the full 26 bytes, reserved tail included: three lines fill 516..593 and
  // ReliefRating follows at 594.
  MapNestedArray(io, 516, kPitchingTotalsLineLength, r.PitchingTotals, MapPitchingTotalsLine<IO>);
  io.U8(594, r.ReliefRating);
  io.U8(595, r.ExcludedFromLists);
  io.U8(596, r.NeverPullForPinchHitter);
  io.U8(597, r.DontPitchInRelief);
  io.U8(598, r.DontPitchAsStarter);
  io.U8(599, r.PitcherType);
  io.U8(600, r.AuxPitcherRating);
  io.U8(601, r.HoldRunnersRating);
  io.U8(602, r.CloserRating);
  io.U8(603, r.ClutchPitchingRating);
  io.U8(604, r.StarterRating);
  io.U8(605, r.FastballSpeed);
  io.U8(606, r.SpecialtyPitch);
  io.U8(607, r.ReachedOnInterference);
  io.U8(608, r.PitcherTypeMarker);
  io.U8(609, r.UniformNumber);
  io.U8(610, r.UniformMarker);
  io.U8(611, r.PullRelieverSetting);
  io.U8(612, r.UseAsPinchRunner);
  io.U8(613, r.DontPullForLateInningDefense);
  io.I16(614, r.ContractYear);
  MapU8s(io, 616, r.FieldingRange);
  io.U8(625, r.PassedBallRate);
  io.U8(626, r.CatcherArm);
  io.U8(627, r.OutfieldArm);
  io.U8(628, r.DoublePlayPivot);
  io.U8(629, r.GameWinningRbis);
  io.U8(630, r.InactivePeriodsMarker);
  // The inactive periods are stored part by part, not period by period: period 2 has its start
  // month at 633, its start day at 911, its stop month at 916 and its stop day at 921.
  MapU8s(io, 631, r.InactiveStartMonth);
  MapNestedArray(io, kFieldingLinesAt, kFieldingLineLength, r.FieldingByPosition, MapFieldingLine<IO>);
  io.U8(906, r.GameMvpAwards);
  io.I16(907, r.ConsecutiveGamesCaught);
  MapU8s(io, 909, r.InactiveStartDay);
  MapU8s(io, 914, r.InactiveStopMonth);
  MapU8s(io, 919, r.InactiveStopDay);
  MapU8s(io, 924, r.QualityStarts);
  io.U8(926, r.ListWithBatters);
  io.U8(927, r.ListWithPitchers);
  io.Text(928, 3, r.OriginalTeam);
  io.U8(931, r.OriginalTeamMarker);
  MapNested(io, 932, r.CombinedBattingLine, MapStatLine<IO>);
  MapNested(io, 949, r.CombinedPitchingLine, MapStatLine<IO>);
  MapU8s(io, 966, r.PitchesOnPreviousDays);
  io.U8(971, r.RotationSlot);
  io.U8(972, r.BlowoutReliefChoice);
  io.U8(973, r.LongReliefChoice);
  MapU8s(io, 974, r.SetupChoice);
  MapU8s(io, 976, r.CloserChoice);
  MapU8s(io, 983, r.DepthChartChoice);
  MapU8s(io, 1001, r.DepthChartExtra);
  MapI16s(io, 1010, r.CatcherCaughtStealing);
  MapU8s(io, 1016, r.CatcherStolenBasesAllowed);
  MapI16s(io, 1019, r.PitcherCaughtStealing);
  MapU8s(io, 1025, r.PitcherStolenBasesAllowed);
  MapU8s(io, 1028, r.PassedBalls);
  MapU8s(io, 1031, r.PinchHitterChoice);
  io.I16(1033, r.UsageLimitAtBats);
  io.I16(1035, r.UsageLimitInnings);
  io.U8(1037, r.UsageLimitGames);
  io.U8(1038, r.UsageLimitStarts);
  io.U8(1039, r.AvailableFromMonth);
  io.U8(1040, r.AvailableFromDay);
  io.U8(1041, r.AvailableToMonth);
  io.U8(1042, r.AvailableToDay);
  io.U8(1043, r.StealsOfSecond);
  io.U8(1044, r.StealsOfThird);
  io.U8(1045, r.StealsOfHome);
  // A signed 16-bit field, so 32767 is the highest number a record can carry to
  // WritePlayerRecordTo.
  io.I16(1046, r.PlayerRecordNumber);
  io.U8(1049, r.CaughtStealingSecond);
  io.U8(1050, r.CaughtStealingThird);
  io.U8(1051, r.CaughtStealingHome);
  MapU8s(io, 1052, r.PowerRating);
  io.U8(1054, r.HitAndRunRating);
  io.U8(1055, r.PullForPinchRunner);
  io.U8(1056, r.NeverPullForPinchRunner);
  io.U8(1057, r.InjuredUntilMonth);
  io.U8(1058, r.InjuredUntilDay);
  MapI16s(io, 1059, r.RealInningsAtPosition);
  io.U8(1077, r.LayoutMarker);
  MapU8s(io, 1078, r.StarterDontPitchPast);
  io.U8(1082, r.DontPitchWhenBehind);
  io.U8(1083, r.DontPitchWhenLeading);
  io.U8(1084, r.FormLevel);
  io.U8(1085, r.PullStarterSetting);
  io.Text(1086, 3, r.SourceTeamCode);
  io.U8(1089, r.SourceExtraByte);
  io.U8(1090, r.ActiveStatusCopy);
  io.Text(1091, 30, r.PhotoFile);
  io.Text(1121, 3, r.SeasonTeamAbbreviation);
  io.U8(1124, r.PitchOnlyInBlowouts);
  io.U8(1125, r.DontPitchInBlowouts);
  io.U8(1126, r.DontPitchUntilInning);
  io.U8(1127, r.DontPitchPastInning);
  io.U8(1128, r.DemotionCount);
  io.U8(1129, r.OneBatterMax);
  io.U8(1130, r.OneInningMax);
  io.U8(1131, r.NeverHitVsLefty);
  io.U8(1132, r.NeverHitVsRighty);
  io.U8(1133, r.DontUseAsLateInningDefense);
  io.U8(1134, r.UseAsLateInningDefense);
  io.U8(1135, r.PullForLateInningDefense);
  MapU8s(io, 1136, r.BattingSpotRule);
  MapU8s(io, 1138, r.PullForPinchHitterInning);
  io.U8(1142, r.PullWhenTired);
  io.U8(1143, r.PullForCloser);
  io.U8(1144, r.ClutchEdited);
  MapU8s(io, 1145, r.MonthlyAtBats);
  MapU8s(io, 1151, r.MonthlyHits);
  MapU8s(io, 1157, r.MonthlyHomeRuns);
  io.U8(1163, r.DraftRound);
  io.I16(1164, r.DraftRoundReserved);
  io.I16(1166, r.RispAtBats);
  io.U8(1168, r.RispHits);
  io.U8(1169, r.RispHomeRuns);
  io.U8(1170, r.RispRbi);
  io.U8(1171, r.TwoOutRispAtBats);
  io.U8(1172, r.TwoOutRispHits);
  io.U8(1173, r.TwoOutRispHomeRuns);
  io.U8(1174, r.TwoOutRispRbi);
  io.U8(1175, r.LoadedAtBats);
  io.U8(1176, r.LoadedHits);
  io.U8(1177, r.LoadedHomeRuns);
  io.U8(1178, r.LoadedRbi);
  io.U8(1179, r.TradedCopyMarker);
  io.U8(1180, r.TradedCopy);
  // DecodePlayerTallyFields reads through the same constant; a literal offset here could move the
  // field for the full codec and leave the partial decode at the old place.
  io.I16(kTeamNumberAt, r.PlayerTeamNumber);
  io.U8(1183, r.AlwaysActiveIfAvailable);
  io.Text(1184, 3, r.AcquiredFromTeam);
  io.U8(1187, r.StatsIncludeOtherTeam);
  MapU8s(io, 1188, r.LeftOnBaseCount);
  io.U8(1190, r.PermanentEpc);
  io.U8(1191, r.PermanentEpcMarker);
  io.U8(1193, r.ConsecutiveDaysPlayed);
  io.U8(1195, r.OnlyActivateInEmergency);
  io.U8(1196, r.LimitVsLeftHandedBatters);
  io.U8(1197, r.LimitVsRightHandedBatters);
  io.U8(1198, r.HandLimitMarker);
  io.U8(1199, r.VelocityMarker);
}

}  // namespace

// raw first becomes exactly 1200 bytes, zero-filled when the input is short and cut when it is
// long, and the fields are read from that copy. Even empty input yields a full record.
PlayerRecord DecodePlayerRecord(const Bytes& bytes) {
  PlayerRecord r;
  r.raw = bytes;
  r.raw.resize(kPlayerRecordLength, 0);
  InlineByteDecoder io(r.raw);
  MapPlayerRecord(io, r);
  return r;
}

// Fills just the fields a tally needs, straight out of a larger buffer. Everything else in r, raw
// included, keeps what it held, so one PlayerRecord can be reused from player to player, but it
// must not be encoded as if it were the record at this offset.
void DecodePlayerTallyFields(const Bytes& bytes, std::size_t at, PlayerRecord& r) {
  const auto tally = [&r](InlineByteDecoder io) {
    io.Char(kBatsAt, r.Bats);
    io.I16(kTeamNumberAt, r.PlayerTeamNumber);
    for (int kind = kRealKind; kind <= kReplayKind; ++kind) {
      for (int split = 1; split <= 2; ++split) {
        const auto i = static_cast<std::size_t>(StatLineIndex(split, kind));
        auto line = io.At(kSplitBattingLinesAt + kStatLineLength * i);
        MapStatLine(line, r.SplitBattingLines[i]);
      }
      const auto k = static_cast<std::size_t>(kind - 1);
      auto extras = io.At(kBattingExtrasAt + kBattingExtraLineLength * k);
      MapBattingExtraLine(extras, r.BattingExtrasByKind[k]);
      for (int pos = 1; pos <= 9; ++pos) {
        const auto f = static_cast<std::size_t>(FieldingIndex(kind, pos));
        auto fielding = io.At(kFieldingLinesAt + kFieldingLineLength * f);
        MapFieldingLine(fielding, r.FieldingByPosition[f]);
      }
    }
  };
  // at is compared first because the sizes are unsigned: with 3000 bytes and at = 3600 the
  // subtraction would wrap and pass. With at = 2400 just 600 bytes are left, so that record takes
  // the padded path.
  if (at <= bytes.size() && bytes.size() - at >= kPlayerRecordLength) {
    tally(InlineByteDecoder(bytes, at));
    return;
  }
  // A record cut short by the end of the file: its missing bytes read as zeros.
  Bytes padded(kPlayerRecordLength, 0);
  // With at on or past the end nothing is copied, and the zeros replace the counts r held from an
  // earlier player.
  if (at < bytes.size()) std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(), padded.begin());
  tally(InlineByteDecoder(padded));
}

const std::vector<FieldSpan>& PlayerTallySpans() {
  // The real and the replay kinds lie next to each other in each split's lines and
  // in the extras and fielding lines.
  static_assert(kReplayKind == kRealKind + 1 && StatLineIndex(1, kReplayKind) == StatLineIndex(1, kRealKind) + 1 &&
                FieldingIndex(kReplayKind, 1) == FieldingIndex(kRealKind, 9) + 1);
  // Has to cover what DecodePlayerTallyFields reads, so a field added there needs a span here. The
  // spans come to 1 + 34 + 34 + 24 + 180 + 2 = 275 of the 1200 bytes. The list is built on the
  // first call and shared by later ones.
  static const std::vector<FieldSpan> spans{
      {kBatsAt, 1},
      {kSplitBattingLinesAt + kStatLineLength * StatLineIndex(1, kRealKind), 2 * kStatLineLength},
      {kSplitBattingLinesAt + kStatLineLength * StatLineIndex(2, kRealKind), 2 * kStatLineLength},
      {kBattingExtrasAt + kBattingExtraLineLength * (kRealKind - 1), 2 * kBattingExtraLineLength},
      {kFieldingLinesAt + kFieldingLineLength * FieldingIndex(kRealKind, 1), 18 * kFieldingLineLength},
      {kTeamNumberAt, 2},
  };
  return spans;
}

Bytes EncodePlayerRecord(const PlayerRecord& r) {
  // Worked out on the first call and kept: the layout is fixed at compile time, so one look at the
  // recorded spans holds for later records too.
  static const bool fits = SpansFit(PlayerRecordFieldSpans(), kPlayerRecordLength);
  Bytes out = StartEncoding(r.raw, kPlayerRecordLength);
  if (fits) {
    // This codec gets a bare pointer and no length, so the spans must be known to fit before it
    // writes; otherwise the codec that is handed the whole buffer does the work.
    RecordByteEncoder io(out.data());
    // The mapping takes a mutable record because decoding fills it. The cast depends on the
    // encoding codecs only reading from it.
    MapPlayerRecord(io, const_cast<PlayerRecord&>(r));
  } else {
    InlineByteEncoder io(out);
    MapPlayerRecord(io, const_cast<PlayerRecord&>(r));
  }
  return out;
}

// Brings a record in memory into step with its encoded form without decoding it again: the settler
// walks the fields through the same mapping, then raw takes over the bytes. The caller must pass
// the encoding of this very record, as nothing here compares the two.
void SettleAsEncoded(PlayerRecord& r, Bytes encoded) {
  TextSettler io;
  MapPlayerRecord(io, r);
  r.raw = std::move(encoded);
}

// The record's unmapped bytes lie in many short stretches between its fields:
// `raw` is copied whole, a single copy costing less than one for each of them, and
// every field is written over it.
void EncodeOnto(const PlayerRecord& r, Bytes& out) {
  static const bool fits = SpansFit(PlayerRecordFieldSpans(), kPlayerRecordLength);
  if (fits) {
    static const std::vector<FieldSpan> whole{{0, kPlayerRecordLength}};
    StartEncodingOver(r.raw, kPlayerRecordLength, whole, out);
    // Made after the call above, because sizing out can move its storage and leave an earlier
    // pointer dangling.
    RecordByteEncoder io(out.data());
    MapPlayerRecord(io, const_cast<PlayerRecord&>(r));
  } else {
    // assign drops what out held before, and the resize zero-fills after a short raw, so an empty
    // one gives 1200 zeros.
    out.assign(r.raw.begin(), r.raw.end());
    out.resize(kPlayerRecordLength, 0);
    InlineByteEncoder io(out);
    MapPlayerRecord(io, const_cast<PlayerRecord&>(r));
  }
}

// SpanRecorder is not a whole-record codec, so the line maps go field by field and reserved bytes
// stay out: 271, the last byte of the first extras line, is in no span. The encoders' fits test
// rests on this list, so it must come from the mapping they write with.
std::vector<FieldSpan> PlayerRecordFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  PlayerRecord r;
  MapPlayerRecord(io, r);
  return spans;
}

// at() throws std::out_of_range when split and kind lead to an index outside the block.
StatLine& BlockLine(StatBlock& block, int split, int kind) {
  return block.at(static_cast<std::size_t>(StatLineIndex(split, kind)));
}

const StatLine& BlockLine(const StatBlock& block, int split, int kind) {
  return block.at(static_cast<std::size_t>(StatLineIndex(split, kind)));
}

namespace {
// The saturating sums of AddStatLine.
inline void AddByte(std::uint8_t& into, std::uint8_t add) {
  // Summed in int so that it can be tested before it is narrowed: 250 + 10 gives 260 and stores
  // 255, where a plain byte add would leave 4.
  const int v = into + add;
  into = static_cast<std::uint8_t>(v > 255 ? 255 : v);
}
inline void AddShort(std::int16_t& into, std::int16_t add) {
  // Capped at both ends, as a 16-bit count can be negative: 32000 + 1000 stores 32767.
  const int v = into + add;
  into = static_cast<std::int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}
}  // namespace

// Each count saturates at the limit of its field.
void AddStatLine(StatLine& into, const StatLine& add) {
  // The counts cap one by one, so a sum at its limit can part from the others: home runs of 200 +
  // 100 stop at 255 while base hits reach 300, and Singles then gives 45 for a line without any.
  AddShort(into.AtBats, add.AtBats);
  AddByte(into.HomeRuns, add.HomeRuns);
  AddByte(into.Triples, add.Triples);
  AddByte(into.Doubles, add.Doubles);
  AddShort(into.BaseHits, add.BaseHits);
  AddShort(into.BasesOnBalls, add.BasesOnBalls);
  AddShort(into.Strikeouts, add.Strikeouts);
  AddShort(into.RunsBattedIn, add.RunsBattedIn);
  AddByte(into.IntentionalWalks, add.IntentionalWalks);
  AddByte(into.HitByPitch, add.HitByPitch);
  AddByte(into.SacrificeHits, add.SacrificeHits);
  AddByte(into.SacrificeFlies, add.SacrificeFlies);
}

// Each difference is taken in int and cut to its field. A 16-bit count can go negative, a byte
// cannot: 3 - 5 is stored as -2 in AtBats but as 254 in Doubles, so b should not exceed a.
StatLine StatLineDifference(const StatLine& a, const StatLine& b) {
  StatLine d;
  d.AtBats = static_cast<std::int16_t>(a.AtBats - b.AtBats);
  d.BaseHits = static_cast<std::int16_t>(a.BaseHits - b.BaseHits);
  d.Doubles = static_cast<std::uint8_t>(a.Doubles - b.Doubles);
  d.Triples = static_cast<std::uint8_t>(a.Triples - b.Triples);
  d.HomeRuns = static_cast<std::uint8_t>(a.HomeRuns - b.HomeRuns);
  d.BasesOnBalls = static_cast<std::int16_t>(a.BasesOnBalls - b.BasesOnBalls);
  d.Strikeouts = static_cast<std::int16_t>(a.Strikeouts - b.Strikeouts);
  d.RunsBattedIn = static_cast<std::int16_t>(a.RunsBattedIn - b.RunsBattedIn);
  d.SacrificeHits = static_cast<std::uint8_t>(a.SacrificeHits - b.SacrificeHits);
  d.SacrificeFlies = static_cast<std::uint8_t>(a.SacrificeFlies - b.SacrificeFlies);
  d.HitByPitch = static_cast<std::uint8_t>(a.HitByPitch - b.HitByPitch);
  return d;
}

// Adds split 2 to a copy of split 1, so the block is left as it was; the sums keep the caps of
// AddStatLine.
StatLine CombinedLine(const StatBlock& block, int kind) {
  StatLine sum = block.at(static_cast<std::size_t>(StatLineIndex(1, kind)));
  AddStatLine(sum, block.at(static_cast<std::size_t>(StatLineIndex(2, kind))));
  return sum;
}

// IntentionalWalks is not added, as those walks are already among BasesOnBalls. 500 at-bats, 60
// walks, 5 hit by pitch, 4 sacrifice hits and 6 sacrifice flies make 575.
int PlateAppearances(const StatLine& s) {
  return s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies;
}

// 150 hits with 30 doubles, 5 triples and 20 home runs leave 95. Nothing stops the result from
// going negative when a line has more extra-base hits than hits.
int Singles(const StatLine& s) { return s.BaseHits - s.Doubles - s.Triples - s.HomeRuns; }

// Folds the year into six slots: April is 1 and September 6, earlier months join April and later
// ones September (October: 10 - 3 = 7, cut to 6).
int MonthIndexOf(int month) {
  int index = month - 3;
  if (index < 1) index = 1;
  if (index > 6) index = 6;
  return index;
}

std::string FullName(const PlayerRecord& r) { return Trim(r.FirstName) + " " + Trim(r.LastName); }

// The 0.5 rounds to the nearest count: 3000 bytes are 2.5 records and count as 3, 2900 bytes
// (about 2.42) count as 2.
std::int64_t PlayerRecordCount(const std::filesystem::path& file) {
  return RecordCount(file, kPlayerRecordLength, 0.5);
}

PlayerRecord ReadPlayerRecordFrom(const std::filesystem::path& file, std::int64_t n) {
  Bytes buf;
  // Whatever length the read leaves in buf, DecodePlayerRecord brings it to 1200 bytes.
  ReadRecord(file, n, kPlayerRecordLength, buf, ShortRecord::Clear);
  return DecodePlayerRecord(buf);
}

void WritePlayerRecordTo(const std::filesystem::path& file, const PlayerRecord& r) {
  // The slot comes from the record itself, not from a parameter, so its number has to be set
  // first; 0 or less throws before the file is touched.
  if (r.PlayerRecordNumber < 1) throw std::invalid_argument("player record without a record number");
  WriteRecord(file, r.PlayerRecordNumber, kPlayerRecordLength, EncodePlayerRecord(r));
}

}  // namespace bb
