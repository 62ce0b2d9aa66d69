/*
 * Converts the records of a saved box score between structs and bytes, singly or as a set of six
 * laid end to end. The map templates hold the offsets once, and decoders, encoders and span
 * recorders run through them. Decoding also empties groups whose marker is not set, while encoding
 * writes the fields over the kept `raw` bytes, so bytes that no map names survive. The text record
 * differs: two length-prefixed strings in its middle push its tail along, so it goes in three
 * steps. BoxSetBytes reuses one buffer between sets and tracks what the previous set left there.
 */
#include "records/game/box_score_record.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "records/game/box_set_bytes.h"
#include "records/record_fields.h"

namespace bb {
namespace {

// The set's own encoder. A set is about 180 KB written for every game played, so
// each field goes straight into the buffer: a byte or 16-bit field by one store, a
// text by one copy and one fill of blanks, with the bounds test done in line. The
// bytes are those InlineByteEncoder writes, field for field.
class SetEncoder {
 public:
  // Holds a bare pointer into `b`, so the buffer must not be resized while the encoder is in use.
  // Offsets given to the methods count from `base`, the start of a record or of one line in it.
  // `kept` is null when nothing is known of the buffer's earlier contents.
  SetEncoder(Bytes& b, std::size_t base, BoxSetBytes* kept = nullptr)
      : data_(b.data()), size_(b.size()), base_(base), kept_(kept) {}
  void U8(std::size_t off, const std::uint8_t& v) { Put(off, v); }
  void I8(std::size_t off, const std::int8_t& v) { Put(off, v); }
  void I16(std::size_t off, const std::int16_t& v) { Put(off, v); }
  void U16(std::size_t off, const std::uint16_t& v) { Put(off, v); }
  void I32(std::size_t off, const std::int32_t& v) { Put(off, v); }
  void F32(std::size_t off, const float& v) { Put(off, v); }
  void F64(std::size_t off, const double& v) { Put(off, v); }
  void Char(std::size_t off, const char& v) { Put(off, static_cast<std::uint8_t>(v)); }
  // The text cut to its width, then blanks to the width's end.
  void Text(std::size_t off, std::size_t width, const std::string& v) {
    std::uint8_t* at = Span(off, width);
    const std::size_t n = std::min(width, v.size());
    std::memcpy(at, v.data(), n);
    std::memset(at + n, ' ', width - n);
  }
  // A table of texts: its span blanked at once, then each text over its start.
  void Texts(std::size_t off, std::size_t width, const std::string* values, std::size_t count) {
    std::uint8_t* at = Span(off, width * count);
    // The table is named to `kept_` by its place in the whole set, `base_ + off`, because the same
    // offset occurs in several records. The 150-wide box lines take this way; the two 7-wide team
    // record texts, 14 bytes in all, are cheaper to blank each time.
    if (kept_ && width * count >= kKeptTableBytes) {
      kept_->LayTexts(base_ + off, at, width, values, count);
      return;
    }
    std::memset(at, ' ', width * count);
    for (std::size_t i = 0; i < count; ++i, at += width)
      if (const std::size_t n = std::min(width, values[i].size())) std::memcpy(at, values[i].data(), n);
  }
  template <class T>
  void Table(std::size_t off, const T* values, std::size_t count) {
    // Copying whole elements gives the record's bytes only when the machine stores the low byte
    // first, as the record does, and the elements have no padding. The assertion stops the build
    // otherwise.
    static_assert(std::endian::native == std::endian::little && (sizeof(T) == 1 || sizeof(T) == 2));
    std::memcpy(Span(off, count * sizeof(T)), values, count * sizeof(T));
  }
  // Gives an encoder for one line of a table. It passes `kept_` on and adds to `base_`, so places
  // stay counted from the start of the buffer.
  SetEncoder At(std::size_t off) const { return SetEncoder(data_, size_, base_ + off, kept_); }
  static constexpr bool kWriting = true;

 private:
  // A table this large is worth remembering how far its texts reach.
  static constexpr std::size_t kKeptTableBytes = 1024;
  SetEncoder(std::uint8_t* data, std::size_t size, std::size_t base, BoxSetBytes* kept)
      : data_(data), size_(size), base_(base), kept_(kept) {}
  std::uint8_t* Span(std::size_t off, std::size_t n) {
    const std::size_t at = base_ + off;
    // Testing `at` first keeps `size_ - at` from wrapping below zero, and comparing `n` with the
    // rest avoids a sum that could overflow. With 10 bytes left, a width of 10 passes and 11
    // throws. The test is against the end of the whole buffer, not the end of one record.
    if (at > size_ || n > size_ - at) throw std::out_of_range("record field outside the buffer");
    return data_ + at;
  }
  template <class T>
  void Put(std::size_t off, T v) {
    static_assert(std::endian::native == std::endian::little);
    // Fields start at odd offsets too, such as the 16-bit GameYear at 117, so the value is copied
    // bytewise instead of being stored through a typed pointer.
    std::memcpy(Span(off, sizeof(T)), &v, sizeof(T));
  }
  std::uint8_t* data_;
  std::size_t size_;
  std::size_t base_;
  BoxSetBytes* kept_;
};

// The batting, extras and fielding lines are all byte fields, declared in the order
// and at the offsets their maps give them, with nothing between: a table of them is
// laid out as the record keeps it, and the set's encoder copies it whole.
template <class L>
constexpr bool kLinesLaidOutAsKept = false;
// A specialization is a promise that the struct and its map agree byte for byte, so the two change
// together. Pitching lines have none: their map skips bytes 4 and 7 to 9 of a 17-byte line, and a
// whole copy would write over those.
template <>
constexpr bool kLinesLaidOutAsKept<BoxBattingLine> =
    sizeof(BoxBattingLine) == 12 && offsetof(BoxBattingLine, AtBats) == 0 && offsetof(BoxBattingLine, HomeRuns) == 1 &&
    offsetof(BoxBattingLine, Triples) == 2 && offsetof(BoxBattingLine, Doubles) == 3 &&
    offsetof(BoxBattingLine, BaseHits) == 4 && offsetof(BoxBattingLine, BasesOnBalls) == 5 &&
    offsetof(BoxBattingLine, Strikeouts) == 6 && offsetof(BoxBattingLine, RunsBattedIn) == 7 &&
    offsetof(BoxBattingLine, IntentionalWalks) == 8 && offsetof(BoxBattingLine, HitByPitch) == 9 &&
    offsetof(BoxBattingLine, SacrificeHits) == 10 && offsetof(BoxBattingLine, SacrificeFlies) == 11;
template <>
constexpr bool kLinesLaidOutAsKept<BoxBattingExtras> =
    sizeof(BoxBattingExtras) == 6 && offsetof(BoxBattingExtras, Games) == 0 && offsetof(BoxBattingExtras, Runs) == 1 &&
    offsetof(BoxBattingExtras, StolenBases) == 2 && offsetof(BoxBattingExtras, CaughtStealing) == 3 &&
    offsetof(BoxBattingExtras, GrandSlams) == 4 && offsetof(BoxBattingExtras, GroundedIntoDoublePlays) == 5;
template <>
constexpr bool kLinesLaidOutAsKept<BoxFieldingLine> =
    sizeof(BoxFieldingLine) == 7 && offsetof(BoxFieldingLine, Games) == 0 && offsetof(BoxFieldingLine, Putouts) == 1 &&
    offsetof(BoxFieldingLine, Assists) == 2 && offsetof(BoxFieldingLine, Errors) == 3 &&
    offsetof(BoxFieldingLine, DoublePlays) == 4 && offsetof(BoxFieldingLine, TriplePlays) == 5 &&
    offsetof(BoxFieldingLine, GreatPlays) == 6;
// Stops the build when a member is added, moved or widened. Without it the constant would just
// turn false and the tables would quietly go line by line.
static_assert(kLinesLaidOutAsKept<BoxBattingLine> && kLinesLaidOutAsKept<BoxBattingExtras> &&
              kLinesLaidOutAsKept<BoxFieldingLine>);

// Found for the set's encoder by argument lookup where a layout maps a table of
// lines: a table whose lines are laid out as kept, at their own size apart, is one
// copy; any other goes line by line.
template <class T, std::size_t N, class MapFn>
void MapNestedArray(SetEncoder& io, std::size_t off, std::size_t stride, std::array<T, N>& a, MapFn map) {
  if constexpr (kLinesLaidOutAsKept<T>) {
    // The stride matters as well as the layout: batting lines of 12 bytes set 12 apart leave no
    // gap, so N of them are one copy of N * 12 bytes. With a wider stride the copy would put the
    // second line in the wrong place.
    if (stride == sizeof(T)) {
      io.Table(off, reinterpret_cast<const std::uint8_t*>(a.data()), N * sizeof(T));
      return;
    }
  }
  // Each line gets its own shifted encoder, so the map's offsets start again from 0. Bytes that
  // the line's map does not name keep what the buffer held.
  for (std::size_t i = 0; i < N; ++i) {
    auto sub = io.At(off + stride * i);
    map(sub, a[i]);
  }
}

// Found for the set's encoder by argument lookup where a layout maps a text table.
template <std::size_t N>
void MapTexts(SetEncoder& io, std::size_t off, std::size_t width, std::array<std::string, N>& a) {
  io.Texts(off, width, a.data(), N);
}

template <class IO, class L>
void MapBattingLine(IO& io, L& l) {
  io.U8(0, l.AtBats);
  io.U8(1, l.HomeRuns);
  io.U8(2, l.Triples);
  io.U8(3, l.Doubles);
  io.U8(4, l.BaseHits);
  io.U8(5, l.BasesOnBalls);
  io.U8(6, l.Strikeouts);
  io.U8(7, l.RunsBattedIn);
  io.U8(8, l.IntentionalWalks);
  io.U8(9, l.HitByPitch);
  io.U8(10, l.SacrificeHits);
  io.U8(11, l.SacrificeFlies);
}

template <class IO, class L>
void MapBattingExtras(IO& io, L& l) {
  io.U8(0, l.Games);
  io.U8(1, l.Runs);
  io.U8(2, l.StolenBases);
  io.U8(3, l.CaughtStealing);
  io.U8(4, l.GrandSlams);
  io.U8(5, l.GroundedIntoDoublePlays);
}

template <class IO, class L>
void MapPitchingLine(IO& io, L& l) {
  io.U8(0, l.GamesPitched);
  io.U8(1, l.GamesStarted);
  io.U8(2, l.GamesFinished);
  io.U8(3, l.CompleteGames);
  io.U8(5, l.SaveOpportunities);
  io.U8(6, l.Holds);
  io.U8(10, l.EarnedRuns);
  io.U8(11, l.RunsAllowed);
  io.U8(12, l.Shutouts);
  io.U8(13, l.WildPitches);
  io.U8(14, l.Balks);
  io.U8(15, l.BattersFaced);
  io.U8(16, l.OutsRecorded);
}

template <class IO, class L>
void MapFieldingLine(IO& io, L& l) {
  io.U8(0, l.Games);
  io.U8(1, l.Putouts);
  io.U8(2, l.Assists);
  io.U8(3, l.Errors);
  io.U8(4, l.DoublePlays);
  io.U8(5, l.TriplePlays);
  io.U8(6, l.GreatPlays);
}

template <class IO, class R>
void MapHeader(IO& io, R& r) {
  // Offsets count from the start of the record. Some bytes are named by no field, such as 140 to
  // 155 before ScheduleGameNumber, and encoding leaves them as the kept bytes had them. A field
  // must therefore not be moved or widened without checking its neighbour: the 100-wide short box
  // lines start at 159, and 80 of them reach exactly to 8159.
  MapU8s(io, 0, r.TeamNumber);
  MapU8s(io, 2, r.Runs);
  MapU8s(io, 4, r.RunsByInning);
  MapU8s(io, 104, r.Hits);
  MapU8s(io, 106, r.Errors);
  MapU8s(io, 108, r.TeamLeftOnBase);
  io.U8(110, r.WinningSide);
  io.U8(111, r.WinningPitcherSlot);
  io.U8(112, r.LosingSide);
  io.U8(113, r.LosingPitcherSlot);
  io.U8(114, r.SavePitcherSlot);
  io.U8(115, r.GameDay);
  io.U8(116, r.GameMonth);
  io.I16(117, r.GameYear);
  io.Text(119, 1, r.GameDayNightCode);
  io.Text(120, 20, r.SavedOnDate);
  io.I16(156, r.ScheduleGameNumber);
  io.U8(158, r.ShortBoxLineCount);
  MapTexts(io, 159, 100, r.ShortBoxLines);
  // Tables whose names start with Line, and those of batting, pitching and fielding lines, follow
  // the same spacing: 100 bytes from here to 8259 leave room for 50 ids of 16 bits, as 300 bytes
  // at 10659 do for 50 extras of 6.
  MapI16s(io, 8159, r.BoxPlayerId);
  MapNestedArray(io, 8259, 12, r.BattingLines, [](auto& s, auto& l) { MapBattingLine(s, l); });
  MapNestedArray(io, 9459, 12, r.ClutchBattingLines, [](auto& s, auto& l) { MapBattingLine(s, l); });
  MapNestedArray(io, 10059, 12, r.PinchBattingLines, [](auto& s, auto& l) { MapBattingLine(s, l); });
  MapNestedArray(io, 10659, 6, r.BattingExtras, [](auto& s, auto& l) { MapBattingExtras(s, l); });
  MapNestedArray(io, 10959, 12, r.PitchingAllowedLines, [](auto& s, auto& l) { MapBattingLine(s, l); });
  MapNestedArray(io, 12159, 17, r.PitchingLines, [](auto& s, auto& l) { MapPitchingLine(s, l); });
  MapNestedArray(io, 13009, 7, r.FieldingLines, [](auto& s, auto& l) { MapFieldingLine(s, l); });
  MapU8s(io, 16159, r.LineInjuredUntilMonth);
  MapU8s(io, 16209, r.LineInjuredUntilDay);
  io.Text(16259, 25, r.WinningPitcherText);
  io.Text(16284, 25, r.LosingPitcherText);
  io.Text(16309, 25, r.SavePitcherText);
  MapTexts(io, 16334, 7, r.TeamRecordText);
  MapI16s(io, 16348, r.LinePitchCount);
  io.I16(16448, r.SavedParkNumber);
  io.I16(16450, r.SavedOuts);
  io.U8(16452, r.SavedBattingSide);
  io.U8(16453, r.SavedFieldingSide);
  io.U8(16454, r.SavedInning);
  io.Text(16455, 1, r.SavedDhInUse);
  MapU8s(io, 16456, r.SavedBattingPlace);
  MapU8s(io, 16458, r.SavedLineupOrder);
  MapU8s(io, 16478, r.SavedFieldAssignments);
  MapU8s(io, 16498, r.SavedLineupPositions);
  MapU8s(io, 16518, r.SavedPitchersUsedCount);
  MapU8s(io, 16520, r.SavedPitchersUsed);
  MapU8s(io, 16560, r.SavedGameLineupEntry);
  MapU8s(io, 16760, r.SavedSlotPlayerCount);
  MapTexts(io, 16778, 6, r.SavedSubstitutionMark);
  MapU8s(io, 17978, r.SavedEstimatedPitchCount);
  MapU8s(io, 18178, r.SavedOutOfGame);
  MapU8s(io, 18378, r.SavedPitchCount);
  io.Text(18578, 1, r.SavedGameKind);
  // Sides are numbered 1 and 2 here. Element 0 has no place in the record, so it is neither read
  // nor written, and bytes 18579 and 18582 stay unmapped.
  io.U8(18580, r.SideDoublePlays[1]);
  io.U8(18581, r.SideDoublePlays[2]);
  io.U8(18583, r.SideTriplePlays[1]);
  io.U8(18584, r.SideTriplePlays[2]);
  MapU8s(io, 18585, r.LinePassedBalls);
  MapU8s(io, 18635, r.LineCatcherStealsAllowed);
  MapU8s(io, 18685, r.LineCatcherCaughtStealing);
  io.U8(18735, r.SavedWindSpeed);
  io.U8(18736, r.SavedTemperature);
  io.Text(18737, 15, r.SavedWindDirection);
  io.Text(18752, 15, r.SavedPrecipitation);
  MapU8s(io, 18767, r.SavedRunners);
  MapU8s(io, 18770, r.LinePitcherStealsAllowed);
  MapU8s(io, 18820, r.LinePitcherCaughtStealing);
  MapU8s(io, 18870, r.LineStealsOfSecond);
  MapU8s(io, 18920, r.LineStealsOfThird);
  MapU8s(io, 18970, r.LineStealsOfHome);
  MapU8s(io, 19020, r.LineCaughtStealingSecond);
  MapU8s(io, 19070, r.LineCaughtStealingThird);
  MapU8s(io, 19120, r.LineCaughtStealingHome);
  MapU8s(io, 19170, r.LineRispAtBats);
  MapU8s(io, 19220, r.LineRispHits);
  MapU8s(io, 19270, r.LineRispHomeRuns);
  MapU8s(io, 19320, r.LineRispRbi);
  MapU8s(io, 19370, r.LineTwoOutRispAtBats);
  MapU8s(io, 19420, r.LineTwoOutRispHits);
  MapU8s(io, 19470, r.LineTwoOutRispHomeRuns);
  MapU8s(io, 19520, r.LineTwoOutRispRbi);
  MapU8s(io, 19570, r.LineLoadedAtBats);
  MapU8s(io, 19620, r.LineLoadedHits);
  MapU8s(io, 19670, r.LineLoadedHomeRuns);
  MapU8s(io, 19720, r.LineLoadedRbi);
  io.U8(19770, r.ClutchPitchingMarker);
  MapNestedArray(io, 19771, 12, r.ClutchPitchingLines, [](auto& s, auto& l) { MapBattingLine(s, l); });
  io.U8(20371, r.DefenceCallsMarker);
  io.Text(20372, 8, r.SavedInfieldDefense);
  io.Text(20380, 10, r.SavedOutfieldDefense);
  io.Text(20390, 1, r.SavedHoldRunner);
  // From here on many groups are led by a marker byte. The map reads marker and group alike
  // without testing either; ClearAbsentHeaderGroups decides afterwards what counts, so a new group
  // with a marker needs a line there too.
  io.U8(25012, r.BuntSinglesMarker);
  MapU8s(io, 25013, r.SavedBuntSingles);
  io.U8(25213, r.InsideParkMarker);
  MapU8s(io, 25214, r.SavedInsideParkHomeRuns);
  io.U8(25414, r.LongestHomeRunMarker);
  MapI16s(io, 25415, r.LineLongestHomeRun);
  io.U8(25515, r.PlayoffGamesMarker);
  io.U8(25516, r.PlayoffGamesPlayed);
  io.U8(25517, r.InjuryKindMarker);
  MapU8s(io, 25518, r.InjuryKindByPlayer);
  io.U8(25718, r.MissedGamesMarker);
  MapU8s(io, 25719, r.MissedInjured);
  MapU8s(io, 25919, r.MissedSuspended);
  io.U8(26119, r.EjectedMarker);
  MapU8s(io, 26120, r.LineEjected);
  io.U8(26170, r.ReachedOnInterferenceMarker);
  MapU8s(io, 26171, r.LineReachedOnInterference);
  io.U8(26221, r.InterferenceCommittedMarker);
  MapU8s(io, 26222, r.LineInterferenceCommitted);
  MapU8s(io, 26272, r.LineStartedAsDh);
  io.U8(26322, r.PlayoffNumberMarker);
  io.U8(26323, r.SavedPlayoffNumber);
  io.U8(26324, r.PositionTablesMarker);
  MapU8s(io, 26325, r.LineOutsAtPosition);
  MapI16s(io, 26775, r.LineRangePlays);
  MapI16s(io, 27675, r.LineCatcherPlays);
  MapU8s(io, 27775, r.LineOutfieldCatches);
  MapI16s(io, 27925, r.LineOutfieldRunnerPlays);
  MapU8s(io, 28225, r.SavedChallengesLeft);
  // This one marker covers the schedule index and also the star texts and scores that follow it,
  // up to StarScore.
  io.U8(28227, r.ScheduleIndexMarker);
  io.I16(28228, r.CurrentScheduleIndex);
  io.Text(28230, 75, r.StarsTitle);
  MapTexts(io, 28305, 50, r.StarsTeamNote);
  MapTexts(io, 28405, 60, r.StarLine);
  MapU8s(io, 28765, r.StarScore);
  MapU8s(io, 28771, r.LineLeftOnBase);
  io.U8(28821, r.RainedOut);
  MapU8s(io, 28822, r.SavedBullpenWarmUps);
  MapU8s(io, 29022, r.SavedBullpenWarmState);
  MapU8s(io, 29222, r.SavedBullpenWarmCount);
  io.U8(29422, r.SavedGameWinningRbiSide);
  io.U8(29423, r.AppliedLineupMarker);
  MapU8s(io, 29424, r.SavedAppliedLineup);
  io.U8(29426, r.GameClockMarker);
  io.I16(29427, r.GameClock);
  MapU8s(io, 29429, r.ReservedSidePair);
  MapU8s(io, 29431, r.SavedStealChance);
  MapU8s(io, 29434, r.SavedRunnerHeld);
  MapTexts(io, 29437, 1, r.OpposingStarterThrows);
  io.U8(29439, r.GameIdentity.Marker);
  io.I32(29440, r.GameIdentity.Words[0]);
  io.I32(29444, r.GameIdentity.Words[1]);
  MapU8s(io, 29771, r.ErrorsByInning);
  MapTexts(io, 29871, 1, r.SavedSideUsesDh);
  io.Text(29873, 1, r.PlayoffFlag);
  io.U8(29874, r.PlayoffSeriesNumber);
  io.U8(29875, r.PlayoffRound);
  MapU8s(io, 29876, r.PitcherBallsThrown);
  MapU8s(io, 29906, r.SavedBattingOrderCycle);
  io.U8(29908, r.ExtendedRecordsFlag);
  io.I16(29909, r.WinningPitcherId);
  io.I16(29911, r.LosingPitcherId);
  io.I16(29913, r.SavePitcherId);
  io.U8(29915, r.SavedBalls);
  io.U8(29916, r.SavedStrikes);
  io.U8(29917, r.SavedGameWinningRbiBatter);
  io.U8(29918, r.GameMvpSlot);
  io.Text(29919, 80, r.ScheduleNote);
}

// Record 2 behind its variable part; `io` is already shifted by V.
template <class IO, class R>
void MapTextTail(IO& io, R& r) {
  // These offsets hold for a variable part of length 0, which is why the first equals
  // kManagerKindOffset. With manager kinds of 5 and 8 characters the shift is 4 + 5 + 8 = 17, and
  // this count lands at 23144 + 17 = 23161.
  MapU8s(io, 23144, r.SavedHomeRunNoteCount);
  MapTexts(io, 23146, 70, r.HomeRunNotes);
  io.Text(24546, 20, r.WinnerDecisionText);
  io.Text(24566, 20, r.LoserDecisionText);
  io.U8(24586, r.SavedErrorAdjustedOuts);
  MapU8s(io, 24587, r.ReliefAdjustedOuts);
  MapU8s(io, 24687, r.ReliefOuts);
  MapU8s(io, 24787, r.SavedRunnerMisplayBases);
  io.Text(24797, 20, r.SavedSky);
  io.U8(24817, r.FirstPitchTemperature);
  io.U8(24818, r.FirstPitchWindSpeed);
  io.Text(24819, 20, r.FirstPitchSky);
  io.Text(24839, 15, r.FirstPitchWindDirection);
  io.Text(24854, 15, r.FirstPitchPrecipitation);
  io.U8(24869, r.IdentificationMarker);
  io.Text(24870, 15, r.HostTeamName);
  io.Text(24885, 40, r.VersionStamp);
  io.Text(24925, 12, r.WrittenOnDate);
  MapU8s(io, 24937, r.IbbNoteCount);
  MapTexts(io, 24939, 70, r.IbbNotes);
  MapU8s(io, 26339, r.LineInheritedRunners);
  MapU8s(io, 26389, r.LineInheritedRunnersScored);
  io.U8(26439, r.StartingPlayersMarker);
  MapU8s(io, 26440, r.StartingPlayers);
  io.U8(26460, r.InjuryLineCount);
  MapTexts(io, 26461, 60, r.InjuryLines);
  io.U8(26881, r.RunnerTablesMarker);
  MapU8s(io, 26882, r.SavedRunnerPitcher);
  MapU8s(io, 26885, r.SavedRunnerEarnedPitcher);
  io.U8(26888, r.RecapDataMarker);
  MapU8s(io, 26889, r.LinePoorPlays);
  MapU8s(io, 27339, r.LineRunSupportOuts);
  MapU8s(io, 27389, r.LineRunSupportRuns);
  MapU8s(io, 27439, r.HitsByInning);
  MapU8s(io, 27499, r.BattersByInning);
  MapU8s(io, 27559, r.WalksByInning);
  io.U8(27619, r.SaverSaves);
  io.U8(27620, r.WinnerWins);
  io.U8(27621, r.WinnerLosses);
  io.U8(27622, r.LoserWins);
  io.U8(27623, r.LoserLosses);
  io.U8(27624, r.NoteCount);
  MapU8s(io, 27625, r.NoteInning);
  MapU8s(io, 27660, r.NotePlayer);
  MapU8s(io, 27695, r.NoteSide);
  MapTexts(io, 27730, 30, r.NoteText);
  MapU8s(io, 28780, r.NoteKind);
  MapU8s(io, 28815, r.NoteScores);
  MapU8s(io, 28885, r.RunnerNoteSide);
  MapU8s(io, 28895, r.RunnerNoteKind);
  MapTexts(io, 28905, 50, r.RunnerNoteText);
  io.U8(29405, r.PickoffMarker);
  MapU8s(io, 29406, r.SavedPitcherPickoffs);
  MapU8s(io, 29606, r.SavedCatcherPickoffs);
}

template <class IO, class R>
void MapTextHead(IO& io, R& r) {
  io.U8(0, r.BoxLineCount);
  // At 150 bytes a line there is room for 150 lines: 1 + 150 * 150 = 22501, where the injury note
  // begins. The head ends with the film page number at 23142 and 23143, directly before the first
  // length prefix.
  MapTexts(io, 1, 150, r.BoxLines);
  io.Text(22501, 80, r.SavedInjuryNote);
  io.Text(22581, 80, r.SavedEjectionNote);
  io.Text(22661, 80, r.ReservedNote);
  io.U8(22741, r.HbpNoteCount);
  MapTexts(io, 22742, 40, r.HbpNotes);
  io.I16(23142, r.SavedFilmPageNumber);
}

// Both the end of the head and the unshifted start of the tail. The shift passed to the tail is
// measured from here, so this value and the first offset in MapTextTail must stay equal.
constexpr std::size_t kManagerKindOffset = 23144;
// The last nominal byte of record 2 is 29955; the record must stay inside its slot.
constexpr std::size_t kTextRecordNominalEnd = 29956;

template <class IO, class R>
void MapScoresheet(IO& io, R& r) {
  // The cells have 28000 bytes, enough for 1400 texts of 20, and each pitcher table has 600 bytes,
  // enough for 100 texts of 6.
  MapTexts(io, 0, 20, r.ScoresheetCells);
  MapTexts(io, 28000, 6, r.PitcherEntryText);
  MapTexts(io, 28600, 6, r.PitcherExitText);
}

template <class IO, class E>
void MapLogEntry(IO& io, E& e) {
  // Bytes 0 and 1 of an entry belong to no field, so encoding keeps what was there. The text ends
  // at byte 132, which sets the least length an entry can have.
  io.U8(2, e.LogInning);
  io.U8(3, e.LogBalls);
  io.U8(4, e.LogStrikes);
  io.U8(5, e.LogOuts);
  io.U8(6, e.LogBatter);
  io.U8(7, e.LogBattingSide);
  io.U8(8, e.LogScore[0]);
  io.U8(9, e.LogScore[1]);
  io.Text(10, 3, e.LogBases);
  io.Text(13, 120, e.LogText);
}

template <class IO, class R>
void MapPlayLog(IO& io, R& r) {
  // The count is only carried along. It does not limit the mapping, so slots beyond it are mapped
  // as well and whoever reads the entries has to apply it.
  io.I16(0, r.PlayLogSavedCount);
  MapNestedArray(io, 2, kPlayLogEntryLength, r.PlayLogEntries, [](auto& s, auto& e) { MapLogEntry(s, e); });
}

Bytes RecordBytes(const Bytes& b) {
  Bytes raw = b;
  // A short record reads as if zeros followed it, and surplus bytes are dropped. The decoders can
  // then use their fixed offsets without asking how much was read.
  raw.resize(kBoxRecordLength, 0);
  return raw;
}

template <class R>
R Decode(const Bytes& b, void (*map)(ByteDecoder&, R&)) {
  R r;
  // The decoder reads from `r.raw`, so that has to be filled first. Keeping the bytes in the
  // record is also what lets a later encode restore those that no field covers.
  r.raw = RecordBytes(b);
  ByteDecoder io(r.raw);
  map(io, r);
  return r;
}

// The records are encoded with the inlined encoder: a set is written for every
// game played.
template <class R>
Bytes Encode(const R& r, void (*map)(InlineByteEncoder&, R&)) {
  // Starts from the kept bytes at full record length; the map then replaces the fields. The order
  // matters, since the other way round old field values would come back.
  Bytes out = StartEncoding(r.raw, kBoxRecordLength);
  InlineByteEncoder io(out);
  map(io, const_cast<R&>(r));
  return out;
}

// A group whose marker does not hold its value reads as empty.
template <class T, std::size_t N>
void ClearUnless(std::uint8_t marker, std::uint8_t expected, std::array<T, N>& a) {
  // Only the decoded field changes, and `raw` still has the old bytes. A later encode writes the
  // zeros over them, so decoding and encoding such a record does not give back its original bytes
  // in that group.
  if (marker != expected) a.fill(T{});
}

void ClearAbsentHeaderGroups(BoxScoreHeaderRecord& r) {
  ClearUnless(r.BuntSinglesMarker, kBoxMarker, r.SavedBuntSingles);
  ClearUnless(r.InsideParkMarker, kBoxMarker, r.SavedInsideParkHomeRuns);
  ClearUnless(r.LongestHomeRunMarker, kBoxMarker, r.LineLongestHomeRun);
  if (r.PlayoffGamesMarker != kBoxMarker) r.PlayoffGamesPlayed = 0;
  ClearUnless(r.InjuryKindMarker, kBoxMarker, r.InjuryKindByPlayer);
  ClearUnless(r.MissedGamesMarker, kBoxMarker, r.MissedInjured);
  ClearUnless(r.MissedGamesMarker, kBoxMarker, r.MissedSuspended);
  ClearUnless(r.EjectedMarker, kBoxMarker, r.LineEjected);
  ClearUnless(r.ReachedOnInterferenceMarker, kBoxMarker, r.LineReachedOnInterference);
  ClearUnless(r.InterferenceCommittedMarker, kBoxMarker, r.LineInterferenceCommitted);
  if (r.PlayoffNumberMarker != kBoxMarker) r.SavedPlayoffNumber = 0;
  // The five position tables share one marker, and its value is kBoxTableMarker, not kBoxMarker.
  // Testing for the wrong constant would empty tables that are present.
  ClearUnless(r.PositionTablesMarker, kBoxTableMarker, r.LineOutsAtPosition);
  ClearUnless(r.PositionTablesMarker, kBoxTableMarker, r.LineRangePlays);
  ClearUnless(r.PositionTablesMarker, kBoxTableMarker, r.LineCatcherPlays);
  ClearUnless(r.PositionTablesMarker, kBoxTableMarker, r.LineOutfieldCatches);
  ClearUnless(r.PositionTablesMarker, kBoxTableMarker, r.LineOutfieldRunnerPlays);
  if (r.ScheduleIndexMarker != kBoxMarker) {
    r.CurrentScheduleIndex = 0;
    r.StarsTitle.clear();
    for (auto& s : r.StarsTeamNote) s.clear();
    for (auto& s : r.StarLine) s.clear();
    r.StarScore.fill(0);
  }
  ClearUnless(r.AppliedLineupMarker, kBoxMarker, r.SavedAppliedLineup);
  if (r.GameClockMarker != kBoxMarker) r.GameClock = 0;
}

void ClearAbsentTextGroups(BoxTextRecord& r) {
  // Texts are emptied with clear() and not filled with blanks; encoding pads them to their width
  // again.
  if (r.IdentificationMarker != kBoxMarker) {
    r.HostTeamName.clear();
    r.VersionStamp.clear();
    r.WrittenOnDate.clear();
  }
  ClearUnless(r.StartingPlayersMarker, kBoxTableMarker, r.StartingPlayers);
  ClearUnless(r.RunnerTablesMarker, kBoxMarker, r.SavedRunnerPitcher);
  ClearUnless(r.RunnerTablesMarker, kBoxMarker, r.SavedRunnerEarnedPitcher);
  // One marker with a value of its own covers the recap tables together with the five win, loss
  // and save numbers. They are read as a whole or not at all.
  if (r.RecapDataMarker != kBoxRecapMarker) {
    r.LinePoorPlays.fill(0);
    r.LineRunSupportOuts.fill(0);
    r.LineRunSupportRuns.fill(0);
    r.HitsByInning.fill(0);
    r.BattersByInning.fill(0);
    r.WalksByInning.fill(0);
    r.SaverSaves = r.WinnerWins = r.WinnerLosses = r.LoserWins = r.LoserLosses = 0;
  }
  if (r.PickoffMarker != 1) {
    r.SavedPitcherPickoffs.fill(0);
    r.SavedCatcherPickoffs.fill(0);
  }
}

// Each pair fixes the reader or writer type of one map, so that Decode and Encode can take it as a
// plain function pointer. The text record has no pair, because the place of its tail is known only
// once the two lengths are.
void HeaderMap(ByteDecoder& io, BoxScoreHeaderRecord& r) { MapHeader(io, r); }
void HeaderMapOut(InlineByteEncoder& io, BoxScoreHeaderRecord& r) { MapHeader(io, r); }
void SheetMap(ByteDecoder& io, BoxScoresheetRecord& r) { MapScoresheet(io, r); }
void SheetMapOut(InlineByteEncoder& io, BoxScoresheetRecord& r) { MapScoresheet(io, r); }
void LogMap(ByteDecoder& io, BoxPlayLogRecord& r) { MapPlayLog(io, r); }
void LogMapOut(InlineByteEncoder& io, BoxPlayLogRecord& r) { MapPlayLog(io, r); }

}  // namespace

BoxScoreHeaderRecord DecodeBoxHeader(const Bytes& b) {
  BoxScoreHeaderRecord r = Decode<BoxScoreHeaderRecord>(b, HeaderMap);
  ClearAbsentHeaderGroups(r);
  return r;
}

Bytes EncodeBoxHeader(const BoxScoreHeaderRecord& r) { return Encode<BoxScoreHeaderRecord>(r, HeaderMapOut); }

std::size_t BoxTextVariableSize(const BoxTextRecord& r) {
  // The 4 is two length prefixes of 2 bytes each, so the result is 4 even when both strings are
  // empty. Encoding and span listing both rely on this number for the tail's shift.
  return 4 + r.SavedManagerKind[0].size() + r.SavedManagerKind[1].size();
}

std::optional<BoxTextRecord> DecodeBoxText(const Bytes& b) {
  BoxTextRecord r;
  r.raw = RecordBytes(b);
  ByteDecoder io(r.raw);
  MapTextHead(io, r);
  // Walk the two length prefixes rather than assume their size.
  std::size_t at = kManagerKindOffset;
  for (auto& kind : r.SavedManagerKind) {
    std::size_t n = GetU16(r.raw, at);
    // What the record has beyond its nominal end is all the strings may use, since the tail behind
    // them moves by the same amount. The test comes before the text is read, so a damaged prefix
    // such as 65535 gives nullopt and not a read past the end. A caller has to expect that result
    // from this decoder.
    if (at + 2 + n > kManagerKindOffset + (kBoxRecordLength - kTextRecordNominalEnd)) return std::nullopt;
    kind = GetText(r.raw, at + 2, n);
    at += 2 + n;
  }
  // `at` now stands behind the second string, so the difference is the variable size as found in
  // the bytes. For kinds of 5 and 8 characters it is 17.
  ByteDecoder tail(r.raw, at - kManagerKindOffset);
  MapTextTail(tail, r);
  ClearAbsentTextGroups(r);
  return r;
}

Bytes EncodeBoxText(const BoxTextRecord& r) {
  Bytes out = StartEncoding(r.raw, kBoxRecordLength);
  const std::size_t v = BoxTextVariableSize(r);
  // Checked before any string is written, because a longer variable part would push the tail out
  // of the record. It also keeps each length small enough for its 16-bit prefix.
  if (kTextRecordNominalEnd + v > kBoxRecordLength) throw std::length_error("manager kinds too long for the box text record");
  InlineByteEncoder io(out);
  auto& m = const_cast<BoxTextRecord&>(r);
  MapTextHead(io, m);
  std::size_t at = kManagerKindOffset;
  for (const auto& kind : r.SavedManagerKind) {
    PutU16(out, at, static_cast<std::uint16_t>(kind.size()));
    PutText(out, at + 2, kind.size(), kind);
    at += 2 + kind.size();
  }
  InlineByteEncoder tail(out, v);
  MapTextTail(tail, m);
  return out;
}

BoxScoresheetRecord DecodeBoxScoresheet(const Bytes& b) { return Decode<BoxScoresheetRecord>(b, SheetMap); }
Bytes EncodeBoxScoresheet(const BoxScoresheetRecord& r) { return Encode<BoxScoresheetRecord>(r, SheetMapOut); }
BoxPlayLogRecord DecodeBoxPlayLog(const Bytes& b) { return Decode<BoxPlayLogRecord>(b, LogMap); }
Bytes EncodeBoxPlayLog(const BoxPlayLogRecord& r) { return Encode<BoxPlayLogRecord>(r, LogMapOut); }

namespace {

// Record n (0-based) of a set written in place in the set's bytes: the record's
// kept bytes first, then its fields, as Encode gives it on its own.
template <class R, class Map>
void EncodeInto(Bytes& out, std::size_t n, const R& r, Map map, BoxSetBytes* kept) {
  const std::size_t at = n * kBoxRecordLength;
  // Copies no more than one record, so oversized kept bytes cannot run into the next slot. When
  // there are none, the slot stays as `out` holds it, and the caller must have left zeros or this
  // record type's earlier fields there.
  std::copy_n(r.raw.begin(), std::min(r.raw.size(), kBoxRecordLength), out.begin() + static_cast<std::ptrdiff_t>(at));
  SetEncoder io(out, at, kept);
  map(io, const_cast<R&>(r));
}

// The text record in place, as EncodeBoxText gives it on its own.
void EncodeTextInto(Bytes& out, std::size_t n, const BoxTextRecord& r, BoxSetBytes* kept) {
  const std::size_t v = BoxTextVariableSize(r);
  // Needed even though the encoder tests its bounds: in a set the buffer goes on behind this
  // record, so a tail too far along would land in the next record without an error.
  if (kTextRecordNominalEnd + v > kBoxRecordLength) throw std::length_error("manager kinds too long for the box text record");
  const std::size_t base = n * kBoxRecordLength;
  std::copy_n(r.raw.begin(), std::min(r.raw.size(), kBoxRecordLength), out.begin() + static_cast<std::ptrdiff_t>(base));
  auto& m = const_cast<BoxTextRecord&>(r);
  SetEncoder io(out, base, kept);
  MapTextHead(io, m);
  std::size_t at = kManagerKindOffset;
  for (const auto& kind : r.SavedManagerKind) {
    io.U16(at, static_cast<std::uint16_t>(kind.size()));
    io.Text(at + 2, kind.size(), kind);
    at += 2 + kind.size();
  }
  // A second encoder with a shifted base stands in for adding `v` to each tail offset. The tail's
  // text tables therefore lie at places that depend on the manager kinds.
  SetEncoder tail(out, base + v, kept);
  MapTextTail(tail, m);
}

}  // namespace

namespace {

// The six records of a set written in place, each over what `out` holds in its slot.
// `kept`, where given, holds what `out` holds of the tables of texts.
void EncodeSetRecords(Bytes& out, const BoxScoreSet& s, BoxSetBytes* kept) {
  // Slots run header, text, two scoresheets, two play logs. BoxSetBytes::Encode lists the kept
  // bytes in this same order, and the two must be changed together.
  EncodeInto(out, 0, s.BoxHeaderRecord, [](SetEncoder& io, BoxScoreHeaderRecord& r) { MapHeader(io, r); }, kept);
  EncodeTextInto(out, 1, s.BoxTextTable, kept);
  std::size_t n = 2;
  for (const auto& sheet : s.BoxScoresheetTable)
    EncodeInto(out, n++, sheet, [](SetEncoder& io, BoxScoresheetRecord& r) { MapScoresheet(io, r); }, kept);
  for (const auto& log : s.BoxPlayLogTable)
    EncodeInto(out, n++, log, [](SetEncoder& io, BoxPlayLogRecord& r) { MapPlayLog(io, r); }, kept);
}

}  // namespace

Bytes EncodeBoxSet(const BoxScoreSet& s) {
  // One buffer for the six records: a set is written for every game played.
  Bytes out(kBoxRecordLength * kBoxRecordCount, 0);
  // The buffer is new and used once, so there is nothing to remember about it and each text table
  // is blanked in full.
  EncodeSetRecords(out, s, nullptr);
  return out;
}

// Lays a set into a buffer that lives as long as this object, clearing only what the new fields
// would not cover. The returned reference is to that buffer, so the next call overwrites it. In
// `cleared_`, true means that the slot's bytes between the fields are still zero.
const Bytes& BoxSetBytes::Encode(const BoxScoreSet& s) {
  constexpr std::size_t kSetLength = kBoxRecordLength * kBoxRecordCount;
  // True on first use and after a failed call, which empties the buffer. All that was noted about
  // the old bytes is reset with it, since it no longer describes anything.
  if (bytes_.size() != kSetLength) {
    bytes_.assign(kSetLength, 0);
    cleared_.fill(true);
    kindSizes_ = {};
    texts_.clear();
  }
  // Going from kinds of 5 and 8 characters to 5 and 9 moves the tail by one byte. Old field bytes
  // would then show in the gaps of the new layout, so the slot has to be zeroed.
  const std::array<std::size_t, 2> kinds{s.BoxTextTable.SavedManagerKind[0].size(), s.BoxTextTable.SavedManagerKind[1].size()};
  // The text record's fields behind the manager kinds sit where their lengths put them.
  if (kinds != kindSizes_) cleared_[1] = false;
  const std::array<const Bytes*, kBoxRecordCount> kept{&s.BoxHeaderRecord.raw,      &s.BoxTextTable.raw,
                                                       &s.BoxScoresheetTable[0].raw, &s.BoxScoresheetTable[1].raw,
                                                       &s.BoxPlayLogTable[0].raw,    &s.BoxPlayLogTable[1].raw};
  // A slot that is clean and gets no kept bytes is left alone, and its old fields are simply
  // overwritten; this is the case that saves work. A slot not clean is zeroed and its texts
  // forgotten. A clean one about to receive kept bytes needs no zeroing here, but its texts are
  // forgotten, since those bytes will cover the cells.
  for (std::size_t n = 0; n < kept.size(); ++n) {
    // A record cleared or laid over its kept bytes holds none of the tables' texts.
    if (!cleared_[n] || !kept[n]->empty()) ForgetTexts(n * kBoxRecordLength, (n + 1) * kBoxRecordLength);
    if (!cleared_[n]) std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(n * kBoxRecordLength), kBoxRecordLength, 0);
    // A record written over kept bytes leaves them between its fields.
    cleared_[n] = kept[n]->empty();
  }
  try {
    // Passing `this` sends the large text tables to LayTexts. An error can come late: too long a
    // manager kind throws when the header record is already laid.
    EncodeSetRecords(bytes_, s, this);
  } catch (...) {
    // A set left part laid: the next starts from fresh storage.
    bytes_.clear();
    // With the buffer empty, the size test at the top of the next call fails and starts everything
    // afresh. The error itself still goes on to the caller.
    texts_.clear();
    throw;
  }
  // Noted only after success, as these lengths describe the layout now in the buffer.
  kindSizes_ = kinds;
  return bytes_;
}

void BoxSetBytes::LayTexts(std::size_t at, std::uint8_t* cells, std::size_t width, const std::string* values,
                           std::size_t count) {
  // A table is the same only if place, width and count all agree; otherwise the remembered lengths
  // would be applied to the wrong cells.
  auto table = std::find_if(texts_.begin(), texts_.end(),
                            [&](const TextTable& t) { return t.at == at && t.width == width && t.ends.size() == count; });
  if (table == texts_.end()) {
    // Nothing known of the bytes there: the whole span is blanked once.
    std::memset(cells, ' ', width * count);
    // All lengths start at 0, which is true of a span just blanked.
    table = texts_.insert(texts_.end(), TextTable{at, width, std::vector<std::uint16_t>(count, 0)});
  }
  // Each cell is its text followed by blanks, and `ends` remembers where the text stops. If a
  // 150-wide cell held 40 characters and now gets 25, those 25 are copied and the 15 behind them
  // blanked; the other 110 are blank already. Going from 25 to 40 needs the copy alone. This holds
  // only while nothing else writes to the cells, hence ForgetTexts before kept bytes are laid.
  for (std::size_t i = 0; i < count; ++i, cells += width) {
    const std::size_t n = std::min(width, values[i].size());
    if (n > 0) std::memcpy(cells, values[i].data(), n);
    std::uint16_t& end = table->ends[i];
    if (end > n) std::memset(cells + n, ' ', end - n);
    // The length is at most the width, and the widest text table in the maps has 150 bytes, so 16
    // bits are enough.
    end = static_cast<std::uint16_t>(n);
  }
}

void BoxSetBytes::ForgetTexts(std::size_t from, std::size_t to) {
  // Looks at where a table starts, with `to` itself outside the range, so a table at the start of
  // the next record is kept.
  std::erase_if(texts_, [&](const TextTable& t) { return t.at >= from && t.at < to; });
}

std::vector<FieldSpan> BoxHeaderFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  BoxScoreHeaderRecord r;
  // The default record only gives the map something to refer to and the sizes of its arrays; the
  // spans come from the offsets and widths.
  MapHeader(io, r);
  return spans;
}

std::vector<FieldSpan> BoxTextFieldSpans(const BoxTextRecord& r) {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  BoxTextRecord copy;
  MapTextHead(io, copy);
  // The prefixes and both strings are reported as one span, since their inner borders depend on
  // the contents. For kinds of 5 and 8 characters it is 17 bytes from 23144. `r` is used for this
  // length alone, and the tail is recorded with the same shift.
  spans.push_back({kManagerKindOffset, BoxTextVariableSize(r)});
  SpanRecorder tail(spans, BoxTextVariableSize(r));
  MapTextTail(tail, copy);
  return spans;
}

std::vector<FieldSpan> BoxScoresheetFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  BoxScoresheetRecord r;
  MapScoresheet(io, r);
  return spans;
}

std::vector<FieldSpan> BoxPlayLogFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  BoxPlayLogRecord r;
  // The entries are listed field by field for each slot of the table, whatever PlayLogSavedCount
  // may be in a real record.
  MapPlayLog(io, r);
  return spans;
}

}  // namespace bb
