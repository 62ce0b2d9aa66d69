// A record settled into its own encoding is what decoding that encoding gives:
// every field, the texts to their full blank-padded width, and the reserved bytes.
#include "records/game/settled_records.h"

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/player/player_record.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"
#include "records/team_sounds.h"
#include "store/layout_check.h"

namespace bb {
namespace {

// Checks one record type: `change` edits a decoded record as a game or a load
// would (texts shorter and longer than their widths among the edits), `texts`
// lists its text fields. Mapped numbers are compared through an encoding over
// other reserved bytes, where a difference in any field shows.
template <class T>
void CheckSettled(T (*decode)(const Bytes&), Bytes (*encode)(const T&), std::size_t length, unsigned seed,
                  void (*change)(T&), std::vector<std::string> (*texts)(const T&)) {
  // Arbitrary bytes fill mapped and reserved places alike, so `change` works on a record with
  // values throughout, and a reserved byte lost on the way is seen.
  T value = decode(test::ArbitraryBytes(length, seed));
  change(value);
  const Bytes encoded = encode(value);
  // The copy still holds the edited texts, too long or too short, until SettleAsEncoded brings
  // them to the form that decoding gives.
  T settled = value;
  SettleAsEncoded(settled, encoded);
  const T decoded = decode(encoded);
  EXPECT_EQ(settled.raw, decoded.raw);
  EXPECT_EQ(texts(settled), texts(decoded));
  // Settling must not alter what is written: encoding the settled record again gives the same
  // bytes.
  EXPECT_EQ(encode(settled), encoded);
  const Bytes other = test::ArbitraryBytes(length, seed + 100);
  // Both records get the same foreign `raw`, so the bytes taken from it agree on both sides, and a
  // remaining difference can only come from a mapped field. The texts were already compared above.
  settled.raw = other;
  T redecoded = decoded;
  redecoded.raw = other;
  EXPECT_EQ(encode(settled), encode(redecoded));
}

TEST(SettledRecords, ASettledRecordIsWhatDecodingItsEncodingGives) {
  {
    // Each record type has its own braces, so this trace ends with the block and a failure names
    // one type only.
    SCOPED_TRACE("player");
    // The record type is spelled out because it cannot be deduced through a lambda; once it is
    // fixed, a lambda without captures converts to the function pointer the helper takes.
    CheckSettled<PlayerRecord>(
        DecodePlayerRecord, EncodePlayerRecord, kPlayerRecordLength, 11,
        [](PlayerRecord& r) {
          r.LastName = "Short";
          // At 36 characters this text is cut by the encoding, while the cleared ShortName below
          // must come back as blanks over its full width. The two cover both ends of the width
          // rule.
          r.FirstName = "A first name far longer than fifteen";
          r.ShortName.clear();
          r.PhotoFile = "photo.jpg";
          r.AcquiredFromTeam = "NY";
          r.PitchingTotals[1].OutsPitched = 27;
          r.ConsecutiveDaysPlayed = 4;
        },
        [](const PlayerRecord& r) {
          return std::vector<std::string>{r.LastName,     r.FirstName,      r.ShortName,
                                          r.OriginalTeam, r.SourceTeamCode, r.PhotoFile,
                                          r.SeasonTeamAbbreviation, r.AcquiredFromTeam};
        });
  }
  {
    SCOPED_TRACE("extra");
    CheckSettled<PlayerExtraRecord>(
        DecodePlayerExtraRecord, EncodePlayerExtraRecord, kPlayerExtraRecordLength, 12,
        [](PlayerExtraRecord& r) {
          r.Nickname = "Slugger";
          r.PlayerNotes = "A note";
          r.TopGames[3].Tag = "X";
          r.BirthState = "ABCD";
          // Only ten characters stay, so settling has to widen the block again to its full width.
          r.LegacyVsTeamBlock.resize(10);
          // 1.25 has an exact binary form, so no rounding can blur the comparison.
          r.TopGameTieBreaks[0] = 1.25;
          r.InheritedRunners[1] = 3;
        },
        [](const PlayerExtraRecord& r) {
          std::vector<std::string> out{r.Nickname, r.SourcePlayerId, r.LegacyVsTeamBlock, r.PlayerNotes, r.BirthState};
          // The tags sit inside the nested entries, so they are gathered one by one; otherwise the
          // edit to entry 3 would be missed by the text comparison.
          for (const TopGameEntry& e : r.TopGames) out.push_back(e.Tag);
          return out;
        });
  }
  {
    SCOPED_TRACE("versus teams");
    CheckSettled<PlayerVsTeamRecord>(
        DecodePlayerVsTeamRecord, EncodePlayerVsTeamRecord, kPlayerVsTeamRecordLength, 13,
        [](PlayerVsTeamRecord& r) {
          // -300 needs 16 bits and a sign, so a value cut to one byte or read as unsigned would
          // not survive.
          r.VsTeamAtBats[7] = -300;
          r.VsTeamHits[7] = 9;
        },
        [](const PlayerVsTeamRecord&) { return std::vector<std::string>{}; });
  }
  {
    SCOPED_TRACE("playoff");
    CheckSettled<PlayoffStatsRecord>(
        DecodePlayoffStatsRecord, EncodePlayoffStatsRecord, kPlayoffStatsRecordLength, 14,
        [](PlayoffStatsRecord& r) {
          r.PlayoffPitchingTotals.OutsPitched = 12;
          r.PlayoffDhStarts[1] = 1;
        },
        [](const PlayoffStatsRecord&) { return std::vector<std::string>{}; });
  }
  {
    SCOPED_TRACE("pitch counts");
    CheckSettled<PitchCountRecord>(
        DecodePitchCountRecord, EncodePitchCountRecord, kPitchCountRecordLength, 15,
        [](PitchCountRecord& r) { AddPitchesOnDate(r, 5, 14, 98); },
        [](const PitchCountRecord&) { return std::vector<std::string>{}; });
  }
}

// A save passes over a record found to encode to the bytes on file: the finding
// holds exactly when encoding gives those bytes, for a change to any part of the
// record (first and last fields, nested lines, 16-bit tables, reserved bytes).
template <class T>
struct MatchCase {
  // The name only labels a failure; `same` is the answer expected after `change` has run.
  const char* name;
  void (*change)(T&);
  bool same;
};

template <class T>
void CheckEncodesTo(T (*decode)(const Bytes&), Bytes (*encode)(const T&), std::size_t length, unsigned seed,
                    std::initializer_list<MatchCase<T>> cases) {
  const Bytes bytes = test::ArbitraryBytes(length, seed);
  for (const MatchCase<T>& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case decodes afresh, so changes do not add up from one case to the next.
    T r = decode(bytes);
    c.change(r);
    // The expected answer is first held against the real encoding, then against EncodesTo. A case
    // with a wrong expectation fails here too, which tells it apart from a wrong comparison.
    EXPECT_EQ(encode(r) == bytes, c.same);
    // Only a pointer is passed, with no length, so the bytes must cover a whole record, as `bytes`
    // does.
    EXPECT_EQ(EncodesTo(r, bytes.data()), c.same);
  }
}

TEST(SettledRecords, EncodesToHoldsExactlyWhenTheEncodingIsTheBytes) {
  {
    SCOPED_TRACE("vs team");
    // Setting a field to its own value must still match, since content decides and not the act of
    // writing. XOR with a nonzero mask changes whatever value the arbitrary bytes gave, so those
    // cases never turn into no-ops. With `raw` cleared the reserved bytes are gone, and the answer
    // has to be false.
    CheckEncodesTo<PlayerVsTeamRecord>(
        DecodePlayerVsTeamRecord, EncodePlayerVsTeamRecord, kPlayerVsTeamRecordLength, 21,
        {{"as decoded", [](PlayerVsTeamRecord&) {}, true},
         {"a field set to what it holds", [](PlayerVsTeamRecord& r) { r.VsTeamHits[7] = r.VsTeamHits[7]; }, true},
         {"first field", [](PlayerVsTeamRecord& r) { r.VsTeamMarker ^= 1; }, false},
         {"a byte table", [](PlayerVsTeamRecord& r) { ++r.VsTeamHits[7]; }, false},
         {"last of the games table", [](PlayerVsTeamRecord& r) { r.VsTeamGames[119] ^= 1; }, false},
         {"low byte of the first word",
          [](PlayerVsTeamRecord& r) { r.VsTeamAtBats[0] = static_cast<std::int16_t>(r.VsTeamAtBats[0] ^ 1); }, false},
         {"high byte of the last word",
          [](PlayerVsTeamRecord& r) {
            // 0x100 flips the lowest bit of the high byte and leaves the low byte alone, so
            // comparing low bytes only would miss it.
            r.VsTeamOutsPitched[119] = static_cast<std::int16_t>(r.VsTeamOutsPitched[119] ^ 0x100);
          },
          false},
         {"last field", [](PlayerVsTeamRecord& r) { r.VsTeamGamesStarted[119] ^= 0x80; }, false},
         {"a reserved byte", [](PlayerVsTeamRecord& r) { r.raw[9999] ^= 1; }, false},
         {"never read", [](PlayerVsTeamRecord& r) { r.raw.clear(); }, false}});
  }
  {
    SCOPED_TRACE("playoff");
    CheckEncodesTo<PlayoffStatsRecord>(
        DecodePlayoffStatsRecord, EncodePlayoffStatsRecord, kPlayoffStatsRecordLength, 22,
        {{"as decoded", [](PlayoffStatsRecord&) {}, true},
         {"a nested line", [](PlayoffStatsRecord& r) { ++r.PlayoffSinglePitchingLines[3].SacrificeFlies; }, false},
         {"a nested 16-bit count",
          [](PlayoffStatsRecord& r) {
            // Adding 256 also moves only the high byte: 0x0102 becomes 0x0202.
            r.PlayoffFieldingLines[8].Assists = static_cast<std::int16_t>(r.PlayoffFieldingLines[8].Assists + 256);
          },
          false},
         {"last field", [](PlayoffStatsRecord& r) { ++r.PlayoffDhGames[1]; }, false},
         {"a reserved byte of a nested line", [](PlayoffStatsRecord& r) { r.raw[139] ^= 4; }, false}});
  }
  {
    SCOPED_TRACE("pitch counts");
    CheckEncodesTo<PitchCountRecord>(
        DecodePitchCountRecord, EncodePitchCountRecord, kPitchCountRecordLength, 23,
        {{"as decoded", [](PitchCountRecord&) {}, true},
         {"a date's count", [](PitchCountRecord& r) { ++r.PitchesOnDate[371]; }, false},
         {"the marker", [](PitchCountRecord& r) { ++r.PitchCountMarker; }, false},
         {"the last reserved byte", [](PitchCountRecord& r) { r.raw[399] ^= 1; }, false}});
  }
  {
    SCOPED_TRACE("team sounds");
    // A decoded name already fills its 50 characters, so "LONGER" makes it 56 and the cut removes
    // exactly what was added: still a match. "organ.wav" is instead padded with 41 blanks, which
    // differ from the arbitrary bytes.
    CheckEncodesTo<TeamSoundsRecord>(
        DecodeTeamSoundsRecord, EncodeTeamSoundsRecord, kTeamSoundsRecordLength, 24,
        {{"as decoded", [](TeamSoundsRecord&) {}, true},
         {"a name longer than its width, cut to it", [](TeamSoundsRecord& r) { r.File(3, 7) += "LONGER"; }, true},
         {"the marker", [](TeamSoundsRecord& r) { ++r.TeamSoundsMarker; }, false},
         {"a shorter name", [](TeamSoundsRecord& r) { r.File(3, 7) = "organ.wav"; }, false},
         {"the last name's last character", [](TeamSoundsRecord& r) { r.TeamSoundFile.back()[49] ^= 1; }, false},
         {"a byte past the names", [](TeamSoundsRecord& r) { r.raw[29999] ^= 1; }, false}});
  }
  {
    SCOPED_TRACE("manager");
    // Place 0 of the roster table has no bytes in the record, so changing it must still match;
    // comparing the whole table in memory would wrongly report a difference. Place 100 is stored
    // and must count. 0x1000000 flips bit 24, the lowest bit of the top byte.
    CheckEncodesTo<ManagerRecord>(
        DecodeManager, EncodeManager, kManagerRecordLength, 25,
        {{"as decoded", [](ManagerRecord&) {}, true},
         {"the unused place 0 of a roster table", [](ManagerRecord& r) { r.CopyPullStarterOpener[0] ^= 1; }, true},
         {"first field", [](ManagerRecord& r) { r.AliasMarker ^= 1; }, false},
         {"a text", [](ManagerRecord& r) { r.TeamAliasAbbreviations[6] = "ZZ"; }, false},
         {"a roster table's last place", [](ManagerRecord& r) { r.CopyPullStarterOpener[100] ^= 1; }, false},
         {"a daily lineup", [](ManagerRecord& r) { r.DailyLineupPositions[4959] ^= 1; }, false},
         {"the top byte of a 32-bit field", [](ManagerRecord& r) { r.ThirdColor ^= 0x1000000; }, false},
         {"last field", [](ManagerRecord& r) { r.DefaultLineupsMarker ^= 1; }, false},
         {"a reserved byte", [](ManagerRecord& r) { r.raw[0] ^= 1; }, false}});
  }
  {
    SCOPED_TRACE("manager lineups");
    // This type shares the manager record's length but has its own decoder and encoder, so it
    // needs its own cases.
    CheckEncodesTo<ManagerLineupRecord>(
        DecodeManagerLineup, EncodeManagerLineup, kManagerRecordLength, 26,
        {{"as decoded", [](ManagerLineupRecord&) {}, true},
         {"high byte of a 16-bit table",
          [](ManagerLineupRecord& r) {
            r.CopyUsageLimitAtBats[100] = static_cast<std::int16_t>(r.CopyUsageLimitAtBats[100] ^ 0x100);
          },
          false},
         {"a text", [](ManagerLineupRecord& r) { r.AlternateNickname = "Nine"; }, false},
         {"an off-season lineup", [](ManagerLineupRecord& r) { r.DailyLineupPlayersNovDec[1239] ^= 1; }, false},
         {"last field",
          [](ManagerLineupRecord& r) { r.CopyPermanentEpc[100] = static_cast<std::int16_t>(r.CopyPermanentEpc[100] ^ 1); },
          false},
         {"never read", [](ManagerLineupRecord& r) { r.raw.clear(); }, false}});
  }
}

// The encoder into a kept buffer of each record type.
template <class T>
void EncodeOntoFor(const T& r, Bytes& out) {
  EncodeOnto(r, out);
}
// For the two manager types these plain overloads win over the template, because a non-template
// function is preferred when both match equally. They stand ahead of CheckEncodeOnto so that
// ordinary lookup finds them there.
void EncodeOntoFor(const ManagerRecord& r, Bytes& out) { EncodeManagerOnto(r, out); }
void EncodeOntoFor(const ManagerLineupRecord& r, Bytes& out) { EncodeManagerLineupOnto(r, out); }

// EncodeOnto gives exactly Encode's bytes whatever the buffer held before (empty,
// shorter, longer, another record) and whatever the record's `raw` is (read whole,
// read short, never read, longer than a record).
template <class T>
void CheckEncodeOnto(T (*decode)(const Bytes&), Bytes (*encode)(const T&), std::size_t length, unsigned seed,
                     void (*change)(T&)) {
  struct RawCase {
    const char* name;
    std::size_t rawLength;
  };
  struct OutCase {
    const char* name;
    std::size_t outLength;
  };
  // Four forms of `raw` meet five buffers, twenty combinations for each record type. For a record
  // of 400 bytes, `raw` would hold 400, 133, 0 or 407 bytes, and the buffer 0, 5, 399, 400 or 800.
  for (const RawCase& rc : {RawCase{"read whole", length}, RawCase{"read short", length / 3},
                            RawCase{"never read", 0}, RawCase{"longer", length + 7}}) {
    T r = decode(test::ArbitraryBytes(length, seed));
    change(r);
    // Replaced after decoding, so the reserved bytes no longer belong to the bytes the fields came
    // from, and a short `raw` leaves some of them without a source.
    r.raw = test::ArbitraryBytes(rc.rawLength, seed + 1);
    const Bytes expected = encode(r);
    // The encoding keeps the record's length even when `raw` is short, empty or too long. A
    // failure here leaves this helper only; the test goes on with the next record type.
    ASSERT_EQ(expected.size(), length);
    for (const OutCase& oc : {OutCase{"empty", 0}, OutCase{"shorter", 5}, OutCase{"one byte short", length - 1},
                              OutCase{"as long", length}, OutCase{"longer", 2 * length}}) {
      SCOPED_TRACE(std::string(rc.name) + ", buffer " + oc.name);
      // The buffer holds bytes unrelated to the record, so anything left over from it shows in the
      // comparison. Equality also covers the size, so a longer buffer has to be shortened.
      Bytes out = test::ArbitraryBytes(oc.outLength, seed + 2);
      EncodeOntoFor(r, out);
      EXPECT_EQ(out, expected);
    }
  }
}

TEST(SettledRecords, EncodeOntoGivesTheBytesEncodeGives) {
  {
    SCOPED_TRACE("player");
    CheckEncodeOnto<PlayerRecord>(DecodePlayerRecord, EncodePlayerRecord, kPlayerRecordLength, 31,
                                  [](PlayerRecord& r) {
                                    // A text beyond its width must not spill into the next field
                                    // when written straight into the buffer.
                                    r.LastName = "A last name longer than its field by far";
                                    r.ShortName.clear();
                                    r.PitchingTotals[1].OutsPitched = 27;
                                  });
  }
  {
    SCOPED_TRACE("extra");
    CheckEncodeOnto<PlayerExtraRecord>(DecodePlayerExtraRecord, EncodePlayerExtraRecord, kPlayerExtraRecordLength,
                                       32, [](PlayerExtraRecord& r) {
                                         r.Nickname = "Ace";
                                         // The opposite case: the rest of the block has to be
                                         // filled in, not left as the buffer had it.
                                         r.LegacyVsTeamBlock.resize(10);
                                         r.TopGameTieBreaks[1] = -2.5;
                                       });
  }
  {
    SCOPED_TRACE("versus teams");
    CheckEncodeOnto<PlayerVsTeamRecord>(DecodePlayerVsTeamRecord, EncodePlayerVsTeamRecord,
                                        kPlayerVsTeamRecordLength, 33, [](PlayerVsTeamRecord& r) {
                                          r.VsTeamAtBats[119] = -300;
                                          ++r.VsTeamGamesStarted[0];
                                        });
  }
  {
    SCOPED_TRACE("playoff");
    CheckEncodeOnto<PlayoffStatsRecord>(DecodePlayoffStatsRecord, EncodePlayoffStatsRecord,
                                        kPlayoffStatsRecordLength, 34,
                                        [](PlayoffStatsRecord& r) { ++r.PlayoffDhGames[1]; });
  }
  {
    SCOPED_TRACE("pitch counts");
    CheckEncodeOnto<PitchCountRecord>(DecodePitchCountRecord, EncodePitchCountRecord, kPitchCountRecordLength, 35,
                                      [](PitchCountRecord& r) { AddPitchesOnDate(r, 9, 30, 120); });
  }
  {
    SCOPED_TRACE("manager");
    CheckEncodeOnto<ManagerRecord>(DecodeManager, EncodeManager, kManagerRecordLength, 36, [](ManagerRecord& r) {
      r.TeamAliasAbbreviations[6] = "A name longer than its field";
      // Index 4959 lies deep in a large table, so the change shows that the table is written far
      // past its first entries.
      r.DailyLineupPositions[4959] ^= 1;
      r.ThirdColor ^= 0x1000000;
    });
  }
  {
    SCOPED_TRACE("manager lineups");
    CheckEncodeOnto<ManagerLineupRecord>(DecodeManagerLineup, EncodeManagerLineup, kManagerRecordLength, 37,
                                         [](ManagerLineupRecord& r) { r.DailyLineupPlayersNovDec[3] ^= 7; });
  }
}

}  // namespace
}  // namespace bb
