/*
 * Exercises the records kept beside a player: extra data, results against each team, playoff
 * statistics and pitch counts, along with the byte codecs they are written through. The early
 * tests check layouts, offsets, and copying and moving. The codec tests then run the same writes
 * through a bounds-checked codec, an inline one and an unchecked one for whole records, and
 * require equal bytes. The last group covers adding and cleaning pitch counts and finding each
 * record in its file by player number. Records remember the bytes they were decoded from, and
 * several checks depend on that.
 */
#include "records/player/player_satellites.h"

#include <array>
#include <cstring>
#include <string>
#include <functional>
#include <new>
#include <type_traits>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "records/record_fields.h"
#include "records/game/settled_records.h"
#include "store/layout_check.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// One row for each record type, so that a single loop can compare the bytes its field spans leave
// free with the expected set.
struct LayoutCase {
  const char* name;
  std::function<std::vector<FieldSpan>()> spans;
  std::size_t length;
  std::set<std::size_t> reserved;
};

TEST(PlayerSatellites, LayoutsLeaveExactlyTheReservedBytesFree) {
  const LayoutCase cases[] = {
      {"extra", PlayerExtraRecordFieldSpans, kPlayerExtraRecordLength,
       test::Offsets({{36, 42}, {3902, 3902}, {4519, 4519}, {4613, 4999}})},
      {"vs team", PlayerVsTeamRecordFieldSpans, kPlayerVsTeamRecordLength, test::Offsets({{4321, 9999}})},
      {"playoff", PlayoffStatsRecordFieldSpans, kPlayoffStatsRecordLength,
       test::Offsets({{119, 127}, {139, 139}, {140, 169}, {295, 297}, {388, 388},
                      {402, 403}, {424, 424}, {443, 443}, {448, 499}})},
      {"pitch counts", PitchCountRecordFieldSpans, kPitchCountRecordLength, test::Offsets({{373, 399}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The spans are built by calling the stored function here, inside the trace that names the
    // record type.
    EXPECT_EQ(test::UnmappedOffsets(c.spans(), c.length), c.reserved);
  }
}

TEST(PlayerSatellites, RoundTripsKeepEveryByte) {
  // The second argument varies the bytes from one record type to the next. Reserved bytes are
  // filled too, so decoding has to carry them along for encoding to give them back.
  Bytes extra = test::ArbitraryBytes(kPlayerExtraRecordLength, 1);
  EXPECT_EQ(EncodePlayerExtraRecord(DecodePlayerExtraRecord(extra)), extra);
  Bytes vs = test::ArbitraryBytes(kPlayerVsTeamRecordLength, 2);
  EXPECT_EQ(EncodePlayerVsTeamRecord(DecodePlayerVsTeamRecord(vs)), vs);
  Bytes playoff = test::ArbitraryBytes(kPlayoffStatsRecordLength, 3);
  EXPECT_EQ(EncodePlayoffStatsRecord(DecodePlayoffStatsRecord(playoff)), playoff);
  Bytes counts = test::ArbitraryBytes(kPitchCountRecordLength, 4);
  EXPECT_EQ(EncodePitchCountRecord(DecodePitchCountRecord(counts)), counts);
}

TEST(PlayerSatellites, ExtraFieldsSitAtTheirOffsets) {
  PlayerExtraRecord r;
  r.Nickname = "Slugger";
  r.AltPitStrikeouts = 0x0A0B;
  r.DayNightPitchingLines[1].AtBats = 0x0102;
  // Entries take 9 bytes: value 2, month, day and opponent 1 each, second value 2, tag 2. The
  // second value is thus 5 bytes into its entry, and element 1 begins at 3931 + 9.
  r.TopGames[1].SecondValue = 0x0304;
  // 2.5 has an exact binary form, so the eight bytes read back give the same number without
  // rounding.
  r.TopGameTieBreaks[1] = 2.5;
  r.Salary = 7000000;
  r.PlayerNotes = "note";
  r.BaseRunningStamp = 99;
  r.AbsenceIsSuspension = 1;
  r.EarlyLeagueDurability = 8;
  r.EarlyLeagueDurabilityMarker = kEarlyLeagueDurabilityKept;
  r.Rating2020Marker = 111;
  r.FieldingMergeMarker = 199;
  r.Range2018Marker = 99;
  r.NamesNormalizedMarker = 123;
  r.CorrectionsStamp = 99;
  r.SourcePlayerId = "smithjo01";
  r.BirthStateMarker = 99;
  r.BirthState = "OH";
  Bytes b = EncodePlayerExtraRecord(r);
  ASSERT_EQ(b.size(), kPlayerExtraRecordLength);
  EXPECT_EQ(GetText(b, 2, 25), "Slugger" + std::string(18, ' '));
  EXPECT_EQ(GetI16(b, 65), 0x0A0B);
  EXPECT_EQ(GetI16(b, 119), 0x0102);
  EXPECT_EQ(GetI16(b, 3931 + 9 + 5), 0x0304);
  EXPECT_DOUBLE_EQ(GetF64(b, 4210), 2.5);
  EXPECT_EQ(GetI32(b, 4353), 7000000);
  EXPECT_EQ(GetText(b, 4410, 4), "note");
  EXPECT_EQ(b[4580], 123);
  EXPECT_EQ(b[4581], 99);
  EXPECT_EQ(GetText(b, 27, 9), "smithjo01");
  EXPECT_EQ(b[4603], 99);
  EXPECT_EQ(GetText(b, 4604, 2), "OH");
  EXPECT_EQ(b[4606], 99);
  EXPECT_EQ(b[4607], 1);
  EXPECT_EQ(b[4608], 8);
  EXPECT_EQ(b[4609], 199);
  const PlayerExtraRecord back = DecodePlayerExtraRecord(b);
  EXPECT_EQ(back.AbsenceIsSuspension, 1);
  EXPECT_EQ(back.EarlyLeagueDurability, 8);
  EXPECT_EQ(back.EarlyLeagueDurabilityMarker, 199);
  // The three markers lie side by side, and byte 4613 after them is the first of the reserved
  // tail. Comparing them as one array shows at once if two have changed places.
  EXPECT_EQ((std::array<int, 3>{b[4610], b[4611], b[4612]}), (std::array<int, 3>{111, 199, 99}));
  EXPECT_EQ((std::array<int, 3>{back.Rating2020Marker, back.FieldingMergeMarker, back.Range2018Marker}),
            (std::array<int, 3>{111, 199, 99}));
}

TEST(PlayerSatellites, VsTeamPlayoffAndPitchCountFieldsSitAtTheirOffsets) {
  PlayerVsTeamRecord vs;
  // Teams 1 to 80 take slots 0 to 79, and teams from 201 follow at slot 80, so 205 is 80 + 4 = 84.
  ASSERT_EQ(VsTeamSlot(205), 84);  // element 85 counting from 1
  // The slot is signed because -1 stands for no such team. Cast to an unsigned index, -1 would
  // become a huge number, so a caller must be sure of the team number or test the slot first.
  vs.VsTeamGames[static_cast<std::size_t>(VsTeamSlot(205))] = 3;
  vs.VsTeamOutsPitched[static_cast<std::size_t>(VsTeamSlot(80))] = 0x0506;
  vs.VsTeamGamesStarted[119] = 7;
  vs.VsTeamGames[119] = 9;
  vs.VsTeamAtBats[0] = 0x0A0B;
  Bytes b = EncodePlayerVsTeamRecord(vs);
  EXPECT_EQ(b[1 + 84], 3);
  EXPECT_EQ(b[120], 9);
  // The games table fills bytes 1 to 120, and at-bats begin right behind it with two bytes for
  // each team.
  EXPECT_EQ(GetI16(b, 121), 0x0A0B);
  const PlayerVsTeamRecord back = DecodePlayerVsTeamRecord(b);
  EXPECT_EQ(back.VsTeamGames[119], 9);
  EXPECT_EQ(back.VsTeamAtBats[0], 0x0A0B);
  EXPECT_EQ(back.VsTeamOutsPitched[static_cast<std::size_t>(VsTeamSlot(80))], 0x0506);
  EXPECT_EQ(back.VsTeamGamesStarted[119], 7);
  EXPECT_EQ(GetI16(b, 3601 + 79 * 2), 0x0506);
  EXPECT_EQ(b[4320], 7);

  PlayoffStatsRecord po;
  po.PlayoffPitchingTotals.GamesPitched = 4;
  po.PlayoffFieldingLines[8].Assists = 0x0708;
  po.PlayoffDhGames[0] = 6;
  Bytes pb = EncodePlayoffStatsRecord(po);
  EXPECT_EQ(pb[272], 4);
  // Fielding lines are 10 bytes long, so element 8 starts at 298 + 80, and assists lie 3 bytes
  // into the line.
  EXPECT_EQ(GetI16(pb, 298 + 80 + 3), 0x0708);
  EXPECT_EQ(pb[446], 6);

  PitchCountRecord pc;
  pc.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(5, 10))] = 88;
  pc.PitchCountMarker = 99;
  Bytes cb = EncodePitchCountRecord(pc);
  // Days are the outer step: the index is 12 * (day - 1) + (month - 1), so 10 May is 9 * 12 + 4 =
  // 112. The 31 * 12 = 372 counts fill bytes 0 to 371 and the marker follows.
  EXPECT_EQ(cb[9 * 12 + 4], 88);
  EXPECT_EQ(cb[372], 99);
}

// Every table of the record against the teams, at its first, a middle and its last
// element: the record's encodings (whole, into a kept buffer) put the value at the
// table's place in the file, the decoding reads it back from there, and the record
// encodes to the bytes of its own encoding but not to those it was decoded from.
TEST(PlayerSatellites, EveryVsTeamTableGoesToAndComesFromItsPlace) {
  using R = PlayerVsTeamRecord;
  // Pairs a member pointer to a table with the file offset of its element 0, which lets one loop
  // visit all the tables.
  struct ByteTable {
    VsTeamBytes R::*table;
    std::size_t at;
  };
  struct WordTable {
    VsTeamWords R::*table;
    std::size_t at;
  };
  // A byte table takes 120 bytes and a word table 240. With the marker, 30 byte tables and 3 word
  // tables make 1 + 3600 + 720 = 4321 bytes, which is where the free tail begins. A table missing
  // from both lists would leave a gap in the offsets.
  const ByteTable bytes[] = {
      {&R::VsTeamGames, 1},           {&R::VsTeamHits, 361},           {&R::VsTeamDoubles, 481},
      {&R::VsTeamTriples, 601},       {&R::VsTeamHomeRuns, 721},       {&R::VsTeamRbi, 841},
      {&R::VsTeamRuns, 961},          {&R::VsTeamStolenBases, 1081},   {&R::VsTeamCaughtStealing, 1201},
      {&R::VsTeamWalks, 1321},        {&R::VsTeamStrikeouts, 1441},    {&R::VsTeamHitByPitch, 1561},
      {&R::VsTeamSacrificeHits, 1681}, {&R::VsTeamSacrificeFlies, 1801}, {&R::VsTeamGamesPitched, 1921},
      {&R::VsTeamHitsAllowed, 2281},  {&R::VsTeamDoublesAllowed, 2401}, {&R::VsTeamTriplesAllowed, 2521},
      {&R::VsTeamHomeRunsAllowed, 2641}, {&R::VsTeamEarnedRuns, 2761}, {&R::VsTeamRunsAllowed, 2881},
      {&R::VsTeamWalksAllowed, 3001}, {&R::VsTeamStrikeoutsPitched, 3121}, {&R::VsTeamWins, 3241},
      {&R::VsTeamLosses, 3361},       {&R::VsTeamSaves, 3481},         {&R::VsTeamHitBatters, 3841},
      {&R::VsTeamSacrificeHitsAllowed, 3961}, {&R::VsTeamSacrificeFliesAllowed, 4081},
      {&R::VsTeamGamesStarted, 4201}};
  const WordTable words[] = {
      {&R::VsTeamAtBats, 121}, {&R::VsTeamAtBatsAgainst, 2041}, {&R::VsTeamOutsPitched, 3601}};
  const Bytes was = test::ArbitraryBytes(kPlayerVsTeamRecordLength, 11);
  const R decoded = DecodePlayerVsTeamRecord(was);
  // Checked before any change: if the untouched record did not match its own bytes, the negative
  // checks below would prove nothing.
  ASSERT_TRUE(EncodesTo(decoded, was.data()));
  // Each change: set the field, then where its bytes lie and what they hold.
  auto check = [&](const char* what, const std::function<void(R&)>& change, std::size_t at,
                   const std::vector<std::uint8_t>& expected, const std::function<bool(const R&)>& readBack) {
    SCOPED_TRACE(what);
    // Each change starts from the decoded record again, so no earlier change is mixed into the
    // bytes compared.
    R r = decoded;
    change(r);
    const Bytes whole = EncodePlayerVsTeamRecord(r);
    // The buffer is one byte short and full of 0xEE, so EncodeOnto has to give it the right size
    // and replace all of its old content.
    Bytes onto(kPlayerVsTeamRecordLength - 1, 0xEE);
    EncodeOnto(r, onto);
    EXPECT_EQ(onto, whole);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(whole[at + i], expected[i]) << at + i;
    // Puts the old bytes back where the change was made. The rest must then equal the input, which
    // shows that the write touched no other place.
    Bytes others = whole;
    for (std::size_t i = 0; i < expected.size(); ++i) others[at + i] = was[at + i];
    EXPECT_EQ(others, was);
    EXPECT_TRUE(readBack(DecodePlayerVsTeamRecord(whole)));
    // The record still keeps the old bytes in raw, yet a changed field is enough for the answer to
    // be no.
    EXPECT_FALSE(EncodesTo(r, was.data()));
    R settled = r;
    // EncodesTo goes by the kept bytes as well as the fields. Once raw holds the new encoding, the
    // same changed record matches it.
    settled.raw = whole;
    EXPECT_TRUE(EncodesTo(settled, whole.data()));
  };
  // The exclusive or with a nonzero constant gives a value that differs from the old one whatever
  // the old byte was.
  check("the marker", [&](R& r) { r.VsTeamMarker = static_cast<std::uint8_t>(was[0] ^ 0x5A); }, 0,
        {static_cast<std::uint8_t>(was[0] ^ 0x5A)}, [&](const R& r) { return r.VsTeamMarker == (was[0] ^ 0x5A); });
  for (const ByteTable& t : bytes) {
    for (std::size_t i : {std::size_t{0}, std::size_t{57}, std::size_t{119}}) {
      const auto v = static_cast<std::uint8_t>(was[t.at + i] ^ 0xA5);
      // The name is a temporary string. It lives until the call to check has returned, and the
      // pointer is not used after that. The lambdas hold references to the loop variables and are
      // likewise called only during check.
      check(("byte table at " + std::to_string(t.at) + " element " + std::to_string(i)).c_str(),
            [&](R& r) { (r.*t.table)[i] = v; }, t.at + i, {v}, [&](const R& r) { return (r.*t.table)[i] == v; });
    }
  }
  for (const WordTable& t : words) {
    for (std::size_t i : {std::size_t{0}, std::size_t{57}, std::size_t{119}}) {
      // Elements are two bytes wide: element 119 of the at-bats table lies at 121 + 238 = 359 and
      // ends at 360, just before the next table.
      const std::size_t at = t.at + 2 * i;
      // The low byte comes first in the file. The mask flips bits in both halves, so both bytes
      // change: stored bytes 0x34 and 0x12 make 0x1234, which becomes 0x93B5, or -27723 as a
      // signed number, and is expected as 0xB5 then 0x93.
      const auto v = static_cast<std::int16_t>((was[at] | (was[at + 1] << 8)) ^ 0x8181);
      check(("word table at " + std::to_string(t.at) + " element " + std::to_string(i)).c_str(),
            [&](R& r) { (r.*t.table)[i] = v; }, at,
            {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF)},
            [&](const R& r) { return (r.*t.table)[i] == v; });
    }
  }
  // A record never read encodes its fields over zeros.
  R blank;
  blank.VsTeamOutsPitched[119] = 0x0102;
  Bytes onto;
  // The buffer starts empty this time, so EncodeOnto has to make the whole length itself.
  EncodeOnto(blank, onto);
  EXPECT_EQ(onto, EncodePlayerVsTeamRecord(blank));
  EXPECT_EQ(GetI16(onto, 3601 + 2 * 119), 0x0102);
  EXPECT_FALSE(EncodesTo(blank, onto.data()));  // no raw bytes: never what decoding gives
}

TEST(PlayerSatellites, VsTeamSlotsCoverOnlyTeamNumbers) {
  // Each boundary is tried on both sides. Numbers 81 to 200, 0 and anything above 240 have no slot
  // and give -1.
  const std::pair<int, int> cases[] = {{1, 0}, {80, 79}, {81, -1}, {0, -1}, {201, 80}, {240, 119}, {241, -1}};
  for (auto [team, slot] : cases) EXPECT_EQ(VsTeamSlot(team), slot) << team;
}

// A best-game entry copied or moved over another holds every field of its source,
// whatever the lengths of the two tags (the same, shorter, longer, empty, longer
// than a short string keeps in place), and a whole extra record copied or moved
// encodes as its source does.
TEST(PlayerSatellites, TopGameEntriesCopyAndMoveEveryField) {
  const std::pair<const char*, const char*> tags[] = {
      {"HR", "  "}, {"HR", "K"}, {"K", "HR"}, {"", "SB"}, {"SB", ""}, {"", ""},
      {"a tag far longer than two", "HR"}, {"HR", "a tag far longer than two"},
      {"a tag far longer than two", "another long tag, not the same"}};
  for (auto [source, target] : tags) {
    SCOPED_TRACE(std::string(source) + " over " + target);
    const TopGameEntry from{0x1234, 7, 21, 200, -5, source};
    for (bool move : {false, true}) {
      // Every number here differs from the one in the source, so a field that the assignment
      // leaves out keeps a visible old value.
      TopGameEntry to{-1, 1, 2, 3, 4, target};
      // A move may empty its source, so it works on this copy and the untouched original stays
      // available for the comparisons.
      TopGameEntry giver = from;
      if (move) to = std::move(giver);
      else to = giver;
      EXPECT_EQ(to.Value, from.Value);
      EXPECT_EQ(to.Month, from.Month);
      EXPECT_EQ(to.Day, from.Day);
      EXPECT_EQ(to.Opponent, from.Opponent);
      EXPECT_EQ(to.SecondValue, from.SecondValue);
      EXPECT_EQ(to.Tag, from.Tag);
      // What a move leaves behind may be taken again.
      giver = from;
      EXPECT_EQ(giver.Tag, from.Tag);
    }
  }

  const Bytes bytes = test::ArbitraryBytes(kPlayerExtraRecordLength, 9);
  const PlayerExtraRecord source = DecodePlayerExtraRecord(bytes);
  // The target already holds a record made from other bytes. Anything the assignment failed to
  // replace, raw bytes included, would show in the encoding.
  PlayerExtraRecord copied = DecodePlayerExtraRecord(test::ArbitraryBytes(kPlayerExtraRecordLength, 10));
  copied = source;
  EXPECT_EQ(EncodePlayerExtraRecord(copied), bytes);
  PlayerExtraRecord moved = DecodePlayerExtraRecord(test::ArbitraryBytes(kPlayerExtraRecordLength, 11));
  // The source is const, and moving from a const object would fall back to copying; a separate
  // object that can change makes this a real move.
  PlayerExtraRecord giver = source;
  moved = std::move(giver);
  EXPECT_EQ(EncodePlayerExtraRecord(moved), bytes);
}

// A record against the teams copied or moved over another (of other tables and
// bytes, or copied over itself) holds every table and the bytes of its source: it
// encodes to them, element for element, and decodes back as its source.
TEST(PlayerSatellites, VsTeamRecordsCopyAndMoveEveryTableAndTheirBytes) {
  const Bytes bytes = test::ArbitraryBytes(kPlayerVsTeamRecordLength, 21);
  const PlayerVsTeamRecord source = DecodePlayerVsTeamRecord(bytes);
  ASSERT_EQ(EncodePlayerVsTeamRecord(source), bytes);
  enum class How { Copy, Move, CopyConstruct, MoveConstruct, SelfCopy, SelfMove };
  const std::pair<How, const char*> cases[] = {{How::Copy, "copy"},
                                               {How::Move, "move"},
                                               {How::CopyConstruct, "copy construct"},
                                               {How::MoveConstruct, "move construct"},
                                               {How::SelfCopy, "copy onto itself"},
                                               {How::SelfMove, "move onto itself"}};
  for (auto [how, name] : cases) {
    SCOPED_TRACE(name);
    PlayerVsTeamRecord target = DecodePlayerVsTeamRecord(test::ArbitraryBytes(kPlayerVsTeamRecordLength, 22));
    // Makes sure that the two records differ at the start, as the equality checks after the switch
    // would otherwise pass without any assignment.
    ASSERT_NE(EncodePlayerVsTeamRecord(target), bytes);
    PlayerVsTeamRecord giver = source;
    // A second way to name the same object, through which it is assigned to itself in the last two
    // cases.
    PlayerVsTeamRecord* self = &giver;
    switch (how) {
      case How::Copy: target = giver; break;
      case How::Move: target = std::move(giver); break;
      case How::CopyConstruct: {
        // Ends the old object and builds a new one in the same storage, so the constructor is
        // tested rather than assignment. The storage has to hold a live object again before the
        // end of the loop body, where target is destroyed as usual.
        target.~PlayerVsTeamRecord();
        new (&target) PlayerVsTeamRecord(giver);
        break;
      }
      case How::MoveConstruct: {
        target.~PlayerVsTeamRecord();
        new (&target) PlayerVsTeamRecord(std::move(giver));
        break;
      }
      // The self-assignment happens to giver. The target gets a plain copy of the source so that
      // the checks shared by all the cases hold here too.
      case How::SelfCopy: target = source; giver = *self; break;
      case How::SelfMove: target = source; giver = std::move(*self); break;
    }
    EXPECT_EQ(EncodePlayerVsTeamRecord(target), bytes);
    EXPECT_EQ(target.raw, bytes);
    EXPECT_TRUE(EncodesTo(target, bytes.data()));
    EXPECT_EQ(target.VsTeamMarker, source.VsTeamMarker);
    EXPECT_EQ(target.VsTeamGames, source.VsTeamGames);
    EXPECT_EQ(target.VsTeamAtBats, source.VsTeamAtBats);
    EXPECT_EQ(target.VsTeamOutsPitched, source.VsTeamOutsPitched);
    EXPECT_EQ(target.VsTeamGamesStarted, source.VsTeamGamesStarted);
    // A record copied onto itself is unchanged; one moved onto itself keeps its
    // tables, and its bytes are left as a move leaves them (given again below).
    if (how == How::SelfCopy) {
      // Full bytes are required of a self-copy alone. After a self-move raw may be gone, so the
      // check that follows looks at a table and not at the encoding.
      EXPECT_EQ(EncodePlayerVsTeamRecord(giver), bytes);
    }
    if (how == How::SelfCopy || how == How::SelfMove) {
      EXPECT_EQ(giver.VsTeamGamesStarted, source.VsTeamGamesStarted);
    }
    // What a move leaves behind may be given a record again.
    giver = source;
    EXPECT_EQ(EncodePlayerVsTeamRecord(giver), bytes);
  }
}

// The large records read and write their number fields through the in-place codec:
// every kind of field, at every offset, reads the same values and writes the same
// bytes as the checked codec, and a field that does not fit throws the same way.
TEST(InlineCodec, ReadsAndWritesAsTheCheckedCodec) {
  constexpr std::size_t kLength = 11;
  Bytes source(kLength);
  // The step is odd, so the 11 bytes are all different and a value read from a neighbouring offset
  // cannot look right.
  for (std::size_t i = 0; i < kLength; ++i) source[i] = static_cast<std::uint8_t>(0x81 + 37 * i);
  struct FieldCase {
    const char* kind;
    std::size_t width;
    std::function<Bytes(bool, std::size_t)> write;    // inline?, offset -> bytes after writing
    std::function<std::string(bool, std::size_t)> read;  // inline?, offset -> value read, as text
  };
  // Calls the field's method of `io` on `v` (a value to write or a place to read into).
  auto field = [](auto& io, std::size_t off, auto& v) {
    using V = std::remove_cvref_t<decltype(v)>;
    // Exactly one of these branches is kept for a given type and the rest are dropped when the
    // lambda is compiled. A type without a branch would compile and do nothing, so a new kind of
    // field needs a line here.
    if constexpr (std::is_same_v<V, std::uint8_t>) io.U8(off, v);
    if constexpr (std::is_same_v<V, std::int8_t>) io.I8(off, v);
    if constexpr (std::is_same_v<V, std::int16_t>) io.I16(off, v);
    if constexpr (std::is_same_v<V, std::uint16_t>) io.U16(off, v);
    if constexpr (std::is_same_v<V, std::int32_t>) io.I32(off, v);
    if constexpr (std::is_same_v<V, float>) io.F32(off, v);
    if constexpr (std::is_same_v<V, double>) io.F64(off, v);
    if constexpr (std::is_same_v<V, char>) io.Char(off, v);
  };
  auto write = [&](auto value) {
    // The value is captured by copy because it is a parameter that ends with the outer call. The
    // source bytes and the field lambda are captured by reference and must outlive the returned
    // function.
    return [&, value](bool inlined, std::size_t off) {
      Bytes b = source;
      auto v = value;
      if (inlined) {
        // The codec is given a base of 1 and the field an offset of off - 1, so the place reached
        // is off and the adding of the base is tested as well. An off of 0 would wrap round, which
        // is why the loop starts at 1.
        InlineByteEncoder io(b, 1);
        field(io, off - 1, v);
      } else {
        ByteEncoder io(b, 1);
        field(io, off - 1, v);
      }
      return b;
    };
  };
  auto read = [&](auto zero) {
    return [&, zero](bool inlined, std::size_t off) {
      // A captured copy is const inside this lambda, and the decoder needs a variable it can write
      // to.
      auto v = zero;
      if (inlined) {
        const InlineByteDecoder io = InlineByteDecoder(source, 1).At(0);
        field(io, off - 1, v);
      } else {
        const ByteDecoder io = ByteDecoder(source, 1).At(0);
        field(io, off - 1, v);
      }
      Bytes image(sizeof v);
      // The value is compared by its bytes and not as a number, so floating point kinds must agree
      // bit for bit, even for patterns that do not equal themselves.
      std::memcpy(image.data(), &v, sizeof v);
      return std::string(image.begin(), image.end());
    };
  };
  const std::vector<FieldCase> cases = {
      {"U8", 1, write(std::uint8_t{0xC3}), read(std::uint8_t{})},
      {"I8", 1, write(std::int8_t{-7}), read(std::int8_t{})},
      {"I16", 2, write(std::int16_t{-12345}), read(std::int16_t{})},
      {"U16", 2, write(std::uint16_t{54321}), read(std::uint16_t{})},
      {"I32", 4, write(std::int32_t{-1234567890}), read(std::int32_t{})},
      {"F32", 4, write(1.375f), read(0.0f)},
      {"F64", 8, write(-2.0625), read(0.0)},
      {"Char", 1, write('Y'), read(' ')},
  };
  for (const FieldCase& c : cases) {
    for (std::size_t off = 1; off <= kLength + 1; ++off) {
      SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(off));
      // A field fits when its last byte is inside the 11. A four-byte field is written at offsets
      // 1 to 7 and must throw from 8 on; the loop runs to 12, so that starts at and past the end
      // are tried too.
      if (off + c.width <= kLength) {
        const Bytes checked = c.write(false, off), inlined = c.write(true, off);
        EXPECT_EQ(inlined, checked);
        // Without this, two encoders that both wrote nothing would agree and pass.
        EXPECT_NE(checked, source);
        EXPECT_EQ(c.read(true, off), c.read(false, off));
      } else {
        EXPECT_THROW(c.write(false, off), std::out_of_range);
        EXPECT_THROW(c.write(true, off), std::out_of_range);
        EXPECT_THROW(c.read(false, off), std::out_of_range);
        EXPECT_THROW(c.read(true, off), std::out_of_range);
      }
    }
  }
  // Tables of byte and 16-bit fields, whole or past the end.
  for (std::size_t off = 0; off <= 2; ++off) {
    SCOPED_TRACE("tables at " + std::to_string(off));
    std::array<std::uint8_t, 3> bytes{9, 8, 7}, bytesChecked{}, bytesInline{};
    std::array<std::int16_t, 3> words{-2, 300, 7}, wordsChecked{}, wordsInline{};
    Bytes checked = source, inlined = source;
    ByteEncoder checkedOut(checked);
    InlineByteEncoder inlineOut(inlined);
    MapU8s(checkedOut, off, bytes);
    MapU8s(inlineOut, off, bytes);
    MapI16s(checkedOut, off + 3, words);
    MapI16s(inlineOut, off + 3, words);
    EXPECT_EQ(inlined, checked);
    ByteDecoder checkedIn(source);
    InlineByteDecoder inlineIn(source);
    MapU8s(checkedIn, off, bytesChecked);
    MapU8s(inlineIn, off, bytesInline);
    MapI16s(checkedIn, off + 3, wordsChecked);
    MapI16s(inlineIn, off + 3, wordsInline);
    EXPECT_EQ(bytesInline, bytesChecked);
    EXPECT_EQ(wordsInline, wordsChecked);
  }
  // Three words need 6 bytes. The first two would fit into 5, but the call as a whole has to
  // throw.
  Bytes shortBuffer(5);
  std::array<std::int16_t, 3> words{};
  ByteEncoder checkedOut(shortBuffer);
  InlineByteEncoder inlineOut(shortBuffer);
  EXPECT_THROW(MapI16s(checkedOut, 0, words), std::out_of_range);
  EXPECT_THROW(MapI16s(inlineOut, 0, words), std::out_of_range);
  InlineByteDecoder inlineIn(shortBuffer);
  EXPECT_THROW(MapI16s(inlineIn, 0, words), std::out_of_range);
}

// The whole-record codecs without bounds checks write what the inline codec
// writes, field kind by field kind, and the matcher finds a field the same exactly
// when writing it would leave the bytes as they were.
TEST(RecordCodec, WritesAndMatchesAsTheInlineCodec) {
  Bytes source(24);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(0x41 + 29 * i);
  source[12] = 'a';
  source[13] = 'b';
  source[14] = ' ';
  source[15] = ' ';
  // The parameter supplies the type and the storage for the result. Copying bytes allows odd
  // offsets, and it matches the file's order on a machine that stores the low byte first, which
  // the "same" cases count on.
  auto at = [&](std::size_t off, auto zero) {  // the value source holds at off
    std::memcpy(&zero, source.data() + off, sizeof zero);
    return zero;
  };
  struct Case {
    const char* name;
    std::function<void(InlineByteEncoder&)> inlined;
    std::function<void(RecordByteEncoder&)> whole;
    std::function<void(RecordByteMatcher&)> match;
  };
  // One write, through each codec.
#define BB_WRITE(name, call)                                                                 \
  Case {                                                                                     \
    name, [&](InlineByteEncoder& io) { call; }, [&](RecordByteEncoder& io) { call; },       \
        [&](RecordByteMatcher& io) { call; }                                                 \
  }
  const std::uint8_t u8same = source[3], u8other = static_cast<std::uint8_t>(source[3] + 1);
  // Changes one bit of the high byte and leaves the low byte alone, so a matcher that compared
  // just the first byte would miss it. The 32-bit value below does the same with the topmost of
  // its four bytes.
  const std::int16_t i16same = at(5, std::int16_t{}), i16other = static_cast<std::int16_t>(i16same ^ 0x0100);
  const std::int32_t i32other = at(1, std::int32_t{}) ^ 0x01000000;
  const double f64same = at(16, 0.0);
  const char charSame = static_cast<char>(source[9]);
  // The source holds "ab" and two blanks at 12 to 15. Writing "ab" pads to that, and "ab  xyz" is
  // cut to it, so neither changes a byte; "abc" does.
  const std::string ab = "ab", abc = "abc", abcut = "ab  xyz", empty;
  const std::array<std::uint8_t, 3> bytesSame{source[2], source[3], source[4]}, bytesOther{1, 2, 3};
  const std::array<std::int16_t, 2> wordsSame{at(6, std::int16_t{}), at(8, std::int16_t{})};
  // The words lie at 6 and 8, and the flipped bit is in byte 9, the very last of the table, so a
  // comparison that stops early shows.
  const std::array<std::int16_t, 2> wordsOther{wordsSame[0], static_cast<std::int16_t>(wordsSame[1] ^ 0x0100)};
  // The text of each call is compiled three times, once for every codec, with io as the name of
  // the codec in use. The calls may use only methods that all three types have.
  const Case cases[] = {
      BB_WRITE("u8 same", io.U8(3, u8same)),
      BB_WRITE("u8 other", io.U8(3, u8other)),
      BB_WRITE("i16 same", io.I16(5, i16same)),
      BB_WRITE("i16 high byte", io.I16(5, i16other)),
      BB_WRITE("i32 top byte", io.I32(1, i32other)),
      BB_WRITE("f64 same", io.F64(16, f64same)),
      BB_WRITE("f64 other", io.F64(16, 1.5)),
      BB_WRITE("char same", io.Char(9, charSame)),
      BB_WRITE("text padded as there", io.Text(12, 4, ab)),
      BB_WRITE("text cut to what is there", io.Text(12, 4, abcut)),
      BB_WRITE("text longer", io.Text(12, 4, abc)),
      BB_WRITE("text empty", io.Text(12, 4, empty)),
      BB_WRITE("byte table same", io.Table(2, bytesSame.data(), 3)),
      BB_WRITE("byte table other", io.Table(2, bytesOther.data(), 3)),
      BB_WRITE("word table same", io.Table(6, wordsSame.data(), 2)),
      BB_WRITE("word table last byte", io.Table(6, wordsOther.data(), 2)),
      BB_WRITE("nested same", io.At(2).U8(1, u8same)),
      BB_WRITE("nested other", io.At(2).U8(1, u8other)),
  };
#undef BB_WRITE
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes inlined = source, whole = source;
    InlineByteEncoder inlineOut(inlined);
    c.inlined(inlineOut);
    RecordByteEncoder wholeOut(whole.data());
    c.whole(wholeOut);
    EXPECT_EQ(whole, inlined);
    // The matcher reports a difference through this flag, so it has to be true before the first
    // field is compared.
    bool same = true;
    RecordByteMatcher matcher(source.data(), &same);
    c.match(matcher);
    // The inline encoder decides what is right: if its write left the source as it was, the
    // matcher must have found the field the same.
    EXPECT_EQ(same, inlined == source);
  }
  // A layout reaching past the record is refused the unchecked codecs.
  EXPECT_TRUE(SpansFit({{0, 4}, {20, 4}}, 24));
  EXPECT_FALSE(SpansFit({{0, 4}, {21, 4}}, 24));
  EXPECT_FALSE(SpansFit({{25, 0}}, 24));
  EXPECT_TRUE(SpansFit(PlayerVsTeamRecordFieldSpans(), kPlayerVsTeamRecordLength));
}

TEST(PitchCounts, AddingStopsAt255) {
  PitchCountRecord r;
  // The two additions make 320, which a byte would store as 64 if it wrapped.
  AddPitchesOnDate(r, 6, 30, 200);
  AddPitchesOnDate(r, 6, 30, 120);
  EXPECT_EQ(r.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(6, 30))], 255);
  // The month has to be tested itself: worked out blindly, month 13 on day 1 is index 12, which
  // belongs to 2 January, and day 32 in January is 372, one past the last count.
  AddPitchesOnDate(r, 13, 1, 5);  // no such date: nothing changes
  AddPitchesOnDate(r, 1, 32, 5);
  // The sum over the whole year equals the one count set above, which shows that neither bad date
  // reached another day.
  int total = 0;
  for (auto v : r.PitchesOnDate) total += v;
  EXPECT_EQ(total, 255);
}

struct CleanCase {
  const char* name;
  std::uint8_t marker;
  int replayGames;
  int playoffGames;
  int keptOn510;  // count left on 5/10 (old counts 5/9 = 30, 5/10 = 40)
};

TEST(PitchCounts, CleaningKeepsOnlyDatesTheTeamPlayed) {
  // Counts survive when the record is marked and the pitcher has games in either the replay or the
  // playoffs. Without games, or without the marker, everything goes, even a date on which the team
  // played.
  const CleanCase cases[] = {
      {"traded pitcher keeps the shared date", 99, 5, 0, 40},
      {"playoff games alone keep counts", 99, 0, 2, 40},
      {"no games pitched clears all", 99, 0, 0, 0},
      {"unmarked record is cleared and marked", 0, 5, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PitchCountRecord counts;
    counts.PitchCountMarker = c.marker;
    counts.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(5, 9))] = 30;
    counts.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(5, 10))] = 40;
    PlayerRecord player;
    player.PitchingTotals[kReplayKind - 1].GamesPitched = static_cast<std::uint8_t>(c.replayGames);
    PlayoffStatsRecord playoff;
    playoff.PlayoffPitchingTotals.GamesPitched = static_cast<std::uint8_t>(c.playoffGames);
    TeamPlayedOnDateTable played{};
    // The table is indexed by day first and then month, so this is 10 May, and 1 means that the
    // team played. The counts themselves are looked up with the month first.
    played[10][5] = 1;
    played[11][5] = 1;

    CleanPitchCountRecord(counts, player, playoff, played);
    EXPECT_EQ(counts.PitchCountMarker, 99);
    EXPECT_EQ(counts.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(5, 10))], c.keptOn510);
    // The team did not play on 9 May, so that count goes in every case, even when the one for the
    // next day is kept.
    EXPECT_EQ(counts.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(5, 9))], 0);
  }
}

// Every date of the year, against a team that played some of them (a mark other
// than 1 is no game): each count stays exactly where the team played, by either form.
TEST(PitchCounts, CleaningByMaskMatchesEveryDate) {
  TeamPlayedOnDateTable played{};
  for (int day = 1; day <= 31; ++day)
    for (int month = 1; month <= 12; ++month)
      played[static_cast<std::size_t>(day)][static_cast<std::size_t>(month)] =
          static_cast<std::uint8_t>((day * 7 + month * 3) % 4);  // 0..3, a quarter of them 1
  PitchCountRecord counts;
  counts.PitchCountMarker = 99;
  // No count is 0, so a cleared date cannot be mistaken for a kept one, and the largest value,
  // 250, still fits a byte.
  for (std::size_t i = 0; i < counts.PitchesOnDate.size(); ++i)
    counts.PitchesOnDate[i] = static_cast<std::uint8_t>(1 + i % 250);
  PlayerRecord player;
  // With no games in the replay or the playoffs the cleaning would clear every date and the table
  // would not matter.
  player.PitchingTotals[kReplayKind - 1].GamesPitched = 3;
  PlayoffStatsRecord playoff;

  // Cleaning changes the record in place, so each form gets its own copy and the original supplies
  // the expected counts.
  PitchCountRecord byTable = counts, byMask = counts;
  CleanPitchCountRecord(byTable, player, playoff, played);
  CleanPitchCountRecord(byMask, player, playoff, PlayedDateMask(played));
  int keptDates = 0;
  for (int day = 1; day <= 31; ++day)
    for (int month = 1; month <= 12; ++month) {
      const auto i = static_cast<std::size_t>(PitchDateIndex(month, day));
      // Marks of 2 and 3 are in the table too and do not count as games, so a test for nonzero
      // would keep too many dates.
      const bool teamPlayed = played[static_cast<std::size_t>(day)][static_cast<std::size_t>(month)] == 1;
      keptDates += teamPlayed ? 1 : 0;
      EXPECT_EQ(byTable.PitchesOnDate[i], teamPlayed ? counts.PitchesOnDate[i] : 0) << month << "/" << day;
      EXPECT_EQ(byMask.PitchesOnDate[i], byTable.PitchesOnDate[i]) << month << "/" << day;
    }
  // The pattern marks three months for each day, 93 dates in all. The limits make sure that the
  // loop has seen both kept and cleared dates.
  EXPECT_GT(keptDates, 50);
  EXPECT_LT(keptDates, 372);
}

TEST(SatelliteFiles, RecordsLiveAtThePlayersNumber) {
  test::TestProgram t;
  PlayerExtraRecord extra;
  extra.Nickname = "Ace";
  // Number 3 is the third place in the file, so writing it first gives a file of three records,
  // with the two below it filled with zeros.
  WritePlayerExtraRecord(t.p(), 3, extra);
  EXPECT_EQ(Trim(ReadPlayerExtraRecord(t.p(), 3).Nickname), "Ace");
  EXPECT_EQ(ReadPlayerExtraRecord(t.p(), 2).ExtraLayoutStamp, 0);  // zeros below it
  EXPECT_EQ(FileLength(t.p().LeagueFile(kPlayerExtraFileName)), 3 * kPlayerExtraRecordLength);

  PitchCountRecord counts;
  counts.PitchCountMarker = 99;
  WritePitchCountRecord(t.p(), 1, counts);
  EXPECT_EQ(ReadPitchCountRecord(t.p(), 1).PitchCountMarker, 99);
  // Nothing has written this file, and reading from it gives a record of zeros and no error. The
  // file against the teams behaves the same way.
  EXPECT_EQ(ReadPlayoffStatsRecord(t.p(), 8).PlayoffPitchingTotals.GamesPitched, 0);  // missing file
  EXPECT_EQ(ReadPlayerVsTeamRecord(t.p(), 8).VsTeamMarker, 0);
  // Player numbers start at 1. A number beyond the data reads as zeros, but 0 can never name a
  // player and throws.
  EXPECT_THROW(ReadPitchCountRecord(t.p(), 0), std::invalid_argument);
}

}  // namespace
}  // namespace bb
