/*
 * Translates a team's 1000-byte record to and from TeamRecord, and reads or writes it in a team
 * file by team number. The Map templates hold the byte layout once, and the decoder, the encoder
 * and the span recorder are each passed through them, so a changed offset reaches all three
 * together. Reading goes from file to bytes to fields, and writing goes the other way. The raw
 * bytes travel with the record because the mapping does not cover every byte.
 */
#include "records/team_record.h"

#include <stdexcept>

#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "records/player/player_record.h"
#include "records/record_fields.h"

namespace bb {
namespace {

// These lengths are the strides between array elements on disk, reserved tail bytes included: run
// totals map bytes 0..15 but advance by 19. Changing one moves every later element of its array.
constexpr std::size_t kTeamStatLineLength = 24;
constexpr std::size_t kTeamRunTotalsLength = 19;
constexpr std::size_t kTeamPitchingTotalsLength = 48;
constexpr std::size_t kTeamFieldingTotalsLength = 13;

template <class IO>
void MapTeamStatLine(IO& io, TeamStatLine& s) {
  io.I16(0, s.AtBats);
  io.I16(2, s.HomeRuns);
  io.I16(4, s.Triples);
  io.I16(6, s.Doubles);
  io.I16(8, s.BaseHits);
  io.I16(10, s.BasesOnBalls);
  io.I16(12, s.Strikeouts);
  io.I16(14, s.RunsBattedIn);
  io.I16(16, s.IntentionalWalks);
  io.I16(18, s.HitByPitch);
  io.I16(20, s.SacrificeHits);
  io.I16(22, s.SacrificeFlies);
}

// Bytes 8..11 and 16..18 are reserved.
template <class IO>
void MapTeamRunTotals(IO& io, TeamRunTotals& t) {
  io.I16(0, t.GamesPlayed);
  io.I16(2, t.RunsScored);
  io.I16(4, t.StolenBases);
  io.I16(6, t.CaughtStealing);
  io.I16(12, t.GrandSlams);
  io.I16(14, t.GroundedIntoDoublePlays);
}

// Bytes 46..47 are reserved.
template <class IO>
void MapTeamPitchingTotals(IO& io, TeamPitchingTotals& t) {
  io.I16(0, t.Games);
  io.I16(2, t.EncyclopediaCount);
  io.I16(4, t.ClearedCount);
  io.I16(6, t.CompleteGames);
  io.I16(8, t.Saves);
  io.I16(10, t.SaveOpportunities);
  io.I16(12, t.Holds);
  io.I16(14, t.PitchingExtraCount);
  io.I16(16, t.Wins);
  io.I16(18, t.Losses);
  io.I16(20, t.EarnedRuns);
  io.I16(22, t.RunsAllowed);
  io.I16(24, t.Shutouts);
  io.I16(26, t.WildPitches);
  io.I16(28, t.Balks);
  io.I16(30, t.BattersFaced);
  io.I16(32, t.OutsPitched);
  // A single byte here puts the counts after it on odd offsets. The layout is packed, so the
  // struct cannot be copied to disk as a block.
  io.U8(34, t.StarterBullpenMarker);
  io.I16(35, t.StarterOuts);
  io.I16(37, t.StarterEarnedRuns);
  io.I16(39, t.RelieverOuts);
  io.I16(41, t.RelieverEarnedRuns);
  io.U8(43, t.PoorPlaysMarker);
  io.I16(44, t.TeamPoorPlays);
}

template <class IO>
void MapTeamFieldingTotals(IO& io, TeamFieldingTotals& f) {
  io.I16(0, f.GamesAtPositions);
  io.I16(2, f.Putouts);
  io.I16(4, f.Assists);
  io.I16(6, f.Errors);
  io.I16(8, f.DoublePlays);
  io.U8(10, f.TriplePlays);
  io.I16(11, f.GreatPlays);
}

// Reserved, left unmapped: 87, 421..444, 493..516, 651..746.
template <class IO>
void MapTeamRecord(IO& io, TeamRecord& r) {
  io.Text(0, 15, r.TeamCity);
  io.Text(15, 15, r.TeamNickname);
  io.Text(30, 20, r.TeamManagerName);
  io.I16(50, r.TeamSeasonYear);
  io.U8(52, r.TeamLeagueNumber);
  io.I16(53, r.TeamHomeParkNumber);
  io.U8(55, r.TeamInUse);
  io.I32(56, r.HomeForeColor);
  io.I32(60, r.HomeBackColor);
  io.Text(64, 3, r.TeamAbbreviation);
  io.Text(67, 20, r.TeamLogoFile);
  io.U8(88, r.EncyclopediaTeamMarker);
  io.I16(89, r.ReplayWins);
  io.I16(91, r.ReplayLosses);
  io.U8(93, r.HomeWins);
  io.U8(94, r.HomeLosses);
  io.I16(95, r.WinStreak);
  io.U8(97, r.DivisionWins);
  io.U8(98, r.DivisionLosses);
  // Element 0 is stored too, at 99, so roster place n sits at 99 + 2 * n and place 100 ends just
  // before the batting lines at 301.
  MapI16s(io, 99, r.RosterPlayerNumbers);
  // Elements follow TeamLineIndex: split 2, kind 1 is element 2, at 301 + 2 * 24 = 349.
  MapNestedArray(io, 301, kTeamStatLineLength, r.TeamBattingLines, MapTeamStatLine<IO>);
  MapNested(io, 397, r.TeamHomeBattingLine, MapTeamStatLine<IO>);
  MapNested(io, 445, r.TeamClutchBattingLine, MapTeamStatLine<IO>);
  MapNested(io, 469, r.TeamPinchBattingLine, MapTeamStatLine<IO>);
  MapNestedArray(io, 517, kTeamRunTotalsLength, r.TeamRunTotals, MapTeamRunTotals<IO>);
  MapNestedArray(io, 555, kTeamStatLineLength, r.TeamPitchingLines, MapTeamStatLine<IO>);
  MapNestedArray(io, 747, kTeamPitchingTotalsLength, r.TeamPitchingTotals, MapTeamPitchingTotals<IO>);
  MapNestedArray(io, 843, kTeamFieldingTotalsLength, r.TeamFieldingTotals, MapTeamFieldingTotals<IO>);
  io.I16(869, r.RealWins);
  io.I16(871, r.RealLosses);
  MapI16s(io, 873, r.OutfieldAssists);
  MapI16s(io, 877, r.StolenBasesAllowed);
  MapI16s(io, 881, r.RunnersCaughtStealing);
  MapI16s(io, 885, r.TeamPassedBalls);
  // One byte for each opponent 1..80, with opponent t at 888 + t. Teams 201..240 have no place
  // here, and an 81st entry would run into the errors at 969.
  MapU8s(io, 889, r.WinsVersusTeam);
  MapI16s(io, 969, r.TeamErrors);
  MapI16s(io, 973, r.TeamTriplePlays);
  MapI16s(io, 977, r.TeamLeftOnBase);
  io.I32(981, r.RoadForeColor);
  io.I32(985, r.RoadBackColor);
  io.U8(989, r.RoadColorsMarker);
  // Ten bytes, 990..999, which fill the record to its end; there is no room to append a field.
  MapU8s(io, 990, r.LastTenResults);
}

// Guards the 1-based record number before a file is touched. Only the lower bound is tested, so
// 81..200 pass although IsTeamNumber refuses them.
void CheckTeamNumber(int team) {
  if (team < 1) throw std::invalid_argument("team record number below 1");
}

}  // namespace

bool IsTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

void AddToTeamLine(TeamStatLine& into, const StatLine& add, bool withIntentionalWalks) {
  AddSaturating(into.AtBats, add.AtBats);
  AddSaturating(into.HomeRuns, add.HomeRuns);
  AddSaturating(into.Triples, add.Triples);
  AddSaturating(into.Doubles, add.Doubles);
  AddSaturating(into.BaseHits, add.BaseHits);
  AddSaturating(into.BasesOnBalls, add.BasesOnBalls);
  AddSaturating(into.Strikeouts, add.Strikeouts);
  AddSaturating(into.RunsBattedIn, add.RunsBattedIn);
  // When left out, the team's intentional walks keep their old value while every other count is
  // still added.
  if (withIntentionalWalks) AddSaturating(into.IntentionalWalks, add.IntentionalWalks);
  AddSaturating(into.HitByPitch, add.HitByPitch);
  AddSaturating(into.SacrificeHits, add.SacrificeHits);
  AddSaturating(into.SacrificeFlies, add.SacrificeFlies);
}

// Yields 120 numbers. The two ranges repeat those of IsTeamNumber and have to change with them.
std::vector<int> AllTeamNumbers() {
  std::vector<int> teams;
  for (int t = 1; t <= 80; ++t) teams.push_back(t);
  for (int t = 201; t <= 240; ++t) teams.push_back(t);
  return teams;
}

TeamRecord DecodeTeamRecord(const Bytes& bytes) {
  TeamRecord r;
  r.raw = bytes;
  // Short input is padded with zeros and long input is cut, so the mapping always finds all 1000
  // bytes.
  r.raw.resize(kTeamRecordLength, 0);
  InlineByteDecoder io(r.raw);
  MapTeamRecord(io, r);
  return r;
}

Bytes EncodeTeamRecord(const TeamRecord& r) {
  // Starts from the kept raw bytes because the mapping writes nothing to the reserved ones. The
  // fields then overwrite their own places, so an edited field wins over raw; r.raw itself is not
  // updated.
  Bytes out = StartEncoding(r.raw, kTeamRecordLength);
  InlineByteEncoder io(out);
  // The shared mapping takes a mutable reference because decoding writes through it. The cast
  // holds only as long as the encoder does no more than read the fields.
  MapTeamRecord(io, const_cast<TeamRecord&>(r));
  return out;
}

std::vector<FieldSpan> TeamRecordFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  // The values do not matter here; a default record merely gives the mapping something to walk
  // while the recorder collects the places.
  TeamRecord r;
  MapTeamRecord(io, r);
  return spans;
}

TeamRecord ReadTeamRecordFrom(const std::filesystem::path& file, int team) {
  CheckTeamNumber(team);
  Bytes buf;
  ReadRecord(file, team, kTeamRecordLength, buf, ShortRecord::Clear);
  return DecodeTeamRecord(buf);
}

void WriteTeamRecordTo(const std::filesystem::path& file, int team, const TeamRecord& r) {
  CheckTeamNumber(team);
  WriteRecord(file, team, kTeamRecordLength, EncodeTeamRecord(r));
}

}  // namespace bb
