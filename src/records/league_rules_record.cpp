/*
 * Converts the league rules between their stored 30000 bytes and a record in memory. The stored
 * form holds two tables of variable-length slots that push later fields along, so decoding first
 * measures and lifts out both tables, then closes the gaps in raw so that one map of fixed offsets
 * can read the fields. Encoding runs the same map over a copy of raw and puts the tables back in
 * the same two places. The span list comes from that map too, so its offsets are those of a record
 * with empty slot tables. A separate helper turns the rule's schedule name into a usable file
 * name.
 */
#include "records/league_rules_record.h"

#include <algorithm>
#include <cctype>

#include "platform/files/paths.h"
#include "records/record_fields.h"

namespace bb {
namespace {

// With empty slots the first table takes 168..211 and the second 594..753. The 382 bytes between
// them, 212..593, hold ordinary fields and keep that length however long the first table is.
constexpr std::size_t kSlotsAOffset = 168;
constexpr std::size_t kSlotsACount = 22;
constexpr std::size_t kSlotsBOffset = 594;
constexpr std::size_t kSlotsBCount = 80;
constexpr std::size_t kEmptySlotsALength = 2 * kSlotsACount;  // 44
constexpr std::size_t kEmptySlotsBLength = 2 * kSlotsBCount;  // 160

// Reserved, left unmapped: 40..56, 152, 168..211 (slots), 214..221, 422, 446..447,
// 488..529, 585..586, 593, 594..753 (slots), 756..838, 1055..1057,
// 1494..1533, 2017..2040, 2046, 2048, 2057, 3867, 3893, 3896, 3902..3919,
// 3941..29999.
template <class IO>
void MapLeagueRulesRecord(IO& io, LeagueRulesRecord& r) {
  // Every offset here counts from a record with empty slot tables, not from the stored bytes.
  // Bytes left unmapped are not lost: they stay in raw, from which encoding starts.
  MapTexts(io, 0, 20, r.LeagueNames);
  io.U8(57, r.ZipNameMarker);
  io.U8(58, r.ZipNamingOption);
  io.Text(59, 50, r.LeagueZipName);
  io.U8(109, r.ExportNameMarker);
  io.U8(110, r.ExportNamingOption);
  io.Text(111, 40, r.GameExportName);
  io.U8(151, r.HighlightLeadersMarker);
  io.U8(153, r.HighlightDivisionLeaders);
  io.I16(154, r.ProjectionCheckYear);
  io.U8(156, r.SalaryValueMarker);
  io.U8(157, r.SalaryValueRule);
  io.U8(158, r.GameFilmsMarker);
  io.U8(159, r.ApplyRecordsToAllTime);
  io.U8(160, r.AllTimeRecordsMarker);
  io.Char(161, r.InterLeagueDh);
  io.Char(162, r.MultiGameInjuries);
  io.I16(163, r.SeasonLength);
  io.U8(165, r.InningsPerGame);
  MapU8s(io, 166, r.RulesWindowLists);
  io.U8(212, r.UseDhLeague1);
  io.U8(213, r.UseDhLeague2);
  // These eight names fill 222..381. The twelve in DivisionNames at 1535 are separate storage, and
  // nothing here copies one set to the other.
  MapTexts(io, 222, 20, r.LegacyDivisionNames);
  io.U8(382, r.SacFlyRule);
  io.I16(383, r.GameEra);
  io.U8(385, r.UseTransactionDates);
  io.U8(386, r.DraftLeftHandedPitcherBoost);
  io.U8(387, r.UseDailyLineups);
  io.Text(388, 30, r.RuleScheduleFileName);
  io.U8(418, r.CatcherFatigue);
  io.U8(419, r.UsageRulesForSplits);
  io.U8(420, r.RulesWindowOption1);
  io.U8(421, r.DisplayWildCardStandings);
  io.U8(423, r.ActiveRosterLimitRule);
  io.U8(424, r.SeptemberRosterLimitRule);
  io.U8(425, r.MaximumInactivationsRule);
  io.U8(426, r.RosterLimitsMarker);
  io.U8(427, r.ComputerGmRosterChanges);
  io.U8(428, r.ComputerGmMarker);
  io.U8(429, r.GameEraMarker);
  io.U8(430, r.RainDelays);
  io.U8(431, r.Rainouts);
  io.U8(432, r.WeatherMarker);
  io.U8(433, r.StandingsAsOneDivision);
  io.U8(434, r.OneDivisionMarker);
  io.U8(435, r.ScheduledGamesChoice);
  io.U8(436, r.ApplyParkEffects);
  io.U8(437, r.ParkEffectsMarker);
  io.U8(438, r.AllowEpcEditing);
  io.U8(439, r.EpcEditingMarker);
  io.I16(440, r.UsageExemptAtBats);
  io.I16(442, r.UsageExemptInnings);
  io.U8(444, r.SaveComputerGameFilms);
  io.U8(445, r.SaveHumanGameFilms);
  io.U8(448, r.Suspensions);
  io.U8(449, r.SuspensionsMarker);
  io.U8(450, r.BatterPitcherClockList);
  io.U8(451, r.ShowPitcherEpc);
  io.U8(452, r.ShowBaseRunnerSuccess);
  io.U8(453, r.ShowBaseStealingSuccess);
  io.U8(454, r.LeaguePitchByPitchMode);
  io.U8(455, r.LeaguePitchByPitchBasesEmpty);
  io.U8(456, r.LeaguePitchByPitchRunnersOn);
  io.U8(457, r.LeaguePitchByPitchScoreWithin);
  io.U8(458, r.LeaguePitchByPitchMarker);
  io.U8(459, r.PlayAnalysisOutcomeBox);
  io.U8(460, r.ShowBaseRunnerSuccessCopy);
  io.U8(461, r.BattingUsageBasis);
  io.U8(462, r.StrategyDisplayMarker);
  io.U8(463, r.ComputerStrategyInning);
  io.U8(464, r.ComputerStrategyInningMarker);
  io.U8(465, r.MaximumInjuryDays);
  io.U8(466, r.BullpenWarmUpRule);
  io.U8(467, r.IgnoreAdditionalTransactionDates);
  io.U8(468, r.GenericSplitList);
  io.U8(469, r.PitchingUsageBasis);
  io.U8(470, r.RequireRestDaysForPositionPlayers);
  io.U8(471, r.RestDaysMarker);
  io.U8(472, r.RulesWindowOption2);
  io.U8(473, r.RulesWindowOption2Marker);
  io.U8(474, r.RulesWindowOption3);
  io.U8(475, r.RulesWindowOption3Marker);
  io.U8(476, r.CatchingStreakWarnings);
  io.U8(477, r.CatchingStreakMarker);
  io.U8(478, r.RequiredRestWarnings);
  io.U8(479, r.RequiredRestMarker);
  io.U8(480, r.ExceededUsageWarnings);
  io.U8(481, r.ExceededUsageMarker);
  io.U8(482, r.OnPaceUsageWarnings);
  io.U8(483, r.OnPaceUsageMarker);
  io.U8(484, r.OneGameInjuries);
  io.U8(485, r.OneGameInjuriesMarker);
  io.U8(486, r.GameEraResetMarker);
  io.U8(487, r.FavouriteTeamsMarker);
  // Flag k is byte 530 + k, so kPostGameInjuries, 49, is byte 579. The 53 flags end at 582, just
  // before the season year.
  MapU8s(io, 530, r.LeagueRuleFlags);
  io.I16(583, r.LeagueSeasonYear);
  io.U8(587, r.TenMinuteTicker);
  io.U8(588, r.TickerMarker);
  io.U8(589, r.DoubleheaderDayNightFixMarker);
  io.U8(590, r.DiveAndRiskyMarker);
  io.U8(591, r.DiveAndRiskyPlayOptions);
  io.U8(592, r.DayGameCityFixMarker);
  io.U8(754, r.NoPitchIbbMarker);
  io.U8(755, r.NoPitchIbb);
  io.U8(839, r.PauseOption);
  io.U8(840, r.SkipPausesInBlowouts);
  MapU8s(io, 841, r.PauseScoreWithin);
  io.U8(846, r.PauseNoHitterList);
  io.U8(847, r.GameOverScoreWithin);
  io.U8(848, r.PauseOnInjury);
  io.U8(849, r.PauseOnEjection);
  io.U8(850, r.PauseOnFight);
  io.U8(851, r.PauseHomeRunsList);
  io.U8(852, r.PauseHitsList);
  io.U8(853, r.PauseStolenBasesList);
  io.U8(854, r.PauseHittingStreakList);
  io.U8(855, r.PauseStrikeoutsList);
  io.U8(856, r.PauseOnGrandSlam);
  io.U8(857, r.PauseOnTriplePlay);
  MapU8s(io, 858, r.PauseFlags);
  MapU8s(io, 909, r.FurtherPauseFlags);
  io.U8(960, r.PauseOnNoHitter);
  io.U8(961, r.PauseOnCgShutout);
  io.U8(962, r.QuickPitchMarker);
  io.U8(963, r.AllowQuickPitchHit);
  io.U8(964, r.DraftEligibilityMarker);
  MapI16s(io, 965, r.DraftEligibility);
  io.U8(981, r.RulesWindowFlagsMarker);
  io.U8(982, r.PlayoffRosterLimitRule);
  MapU8s(io, 983, r.RulesWindowFlags);
  io.U8(992, r.RulesTabMarker);
  io.U8(993, r.RulesTabLastShown);
  io.U8(994, r.GenericSplitMarker);
  io.U8(995, r.RulesFirstOpenMark);
  io.U8(996, r.UserCreatedLeagueMark);
  io.U8(997, r.PlayoffResultOption);
  io.U8(998, r.ReplayReviewMarker);
  io.U8(999, r.AllowReplayReviews);
  io.U8(1000, r.ManagerReviewsList);
  io.U8(1001, r.BoothReviewsFromInning);
  io.U8(1002, r.CrewChiefReviews);
  io.U8(1003, r.HrReviewsOnly);
  io.U8(1004, r.LeagueLogoMarker);
  io.Text(1005, 50, r.LeagueLogoFile);
  io.U8(1058, r.BoxTimeStampMarker);
  io.U8(1059, r.BoxTimeStamp);
  io.U8(1060, r.GameRecapMarker);
  MapU8s(io, 1061, r.GameRecapOptions);
  io.U8(1064, r.MidSeasonMonth);
  io.U8(1065, r.MidSeasonDay);
  io.U8(1066, r.MidSeasonRosterLimitRule);
  io.U8(1067, r.DoubleheaderExtraPlayers);
  io.U8(1068, r.MinimumBattersMarker);
  MapU8s(io, 1069, r.LeagueRuleOptions);
  // Indexed by the team number itself: team 1 is byte 1254 and team 240 is byte 1493.
  // FavouriteTeams below is indexed by team less 1, so there team 1 is the first byte, 1777.
  MapU8s(io, 1253, r.PauseChoiceByTeam);
  io.U8(1534, r.DivisionNamesMarker);
  MapTexts(io, 1535, 20, r.DivisionNames);
  io.U8(1775, r.UsageAlertMarker);
  io.U8(1776, r.UsageAlert);
  MapU8s(io, 1777, r.FavouriteTeams);
  io.U8(2041, r.PulledPitcherAsDhMarker);
  io.U8(2042, r.PulledPitcherAsDh);
  io.U8(2043, r.OutcomeBoxMarker);
  io.U8(2044, r.BullpenScreensAnalysisMarker);
  io.U8(2045, r.BullpenScreensAnalysis);
  io.U8(2047, r.RunnerSuccessCopyMarker);
  io.U8(2049, r.ClocksMarker);
  io.U8(2050, r.BatterPitcherClocks);
  io.U8(2051, r.MaximumPickoffAttemptsList);
  io.U8(2052, r.ZipDateMarker);
  io.U8(2053, r.ZipIncludeDate);
  io.I16(2054, r.LeagueFileWarningStamp);
  io.U8(2056, r.SeasonTeamsRefreshed);
  io.U8(2058, r.PhotoDimensionsMarker);
  io.U8(2059, r.PlayerPhotoDimensionsList);
  io.U8(2060, r.UsageTablesMarker);
  // The three usage tables of 602 bytes lie back to back up to byte 3866. Entry 10 of the second
  // half is element 301 + 10 = 311, which for batting is byte 2061 + 311 = 2372.
  MapU8s(io, 2061, r.BattingUsageLevels);
  MapU8s(io, 2663, r.PitchingUsageLevels);
  MapU8s(io, 3265, r.StartsUsageLevels);
  io.U8(3868, r.PlayerRankMarker);
  io.U8(3869, r.PlayerRankDisplayList);
  io.U8(3870, r.UsageExemptRatesMarker);
  io.F64(3871, r.UsageExemptOps);
  io.F64(3879, r.UsageExemptWhip);
  io.U8(3887, r.CareerStatsMarker);
  io.U8(3888, r.DisplayCareerStats);
  io.U8(3889, r.EncyclopediaMarker);
  io.U8(3890, r.LeagueEncyclopediaNumber);
  io.U8(3891, r.TeamYearMarker);
  io.U8(3892, r.DisplayTeamYearOnStandings);
  io.U8(3894, r.ExhibitionRulesMarker);
  io.U8(3895, r.ExhibitionRosterRules);
  io.U8(3897, r.SalaryMinimumMarker);
  io.I32(3898, r.SalaryValueMinimum);
  io.U8(3920, r.FreeAgentPoolMarker);
  io.U8(3921, r.RoleRatingsMarker);
  io.U8(3922, r.CombinedLinesMarker);
  io.U8(3923, r.Salaries2022Marker);
  io.U8(3924, r.FreeAgentParksMarker);
  io.I32(3925, r.DoublePlayEstimateCount);
  io.I32(3929, r.DuplicateScanCount);
  io.I32(3933, r.Rating2020Count);
  io.I32(3937, r.FreeAgentFieldingCount);
}

// The length of `count` typed slots from `at`, or 0 when they run past the end.
std::size_t SlotsLength(const Bytes& b, std::size_t at, std::size_t count) {
  std::size_t pos = at;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t n = TypedSlotLength(b, pos, b.size());
    // One slot that does not fit makes the whole table unreadable, since the start of each later
    // slot depends on the lengths before it. A table that can be read is never 0 long, because
    // each slot takes at least 2 bytes, so 0 can stand for failure.
    if (n == 0) return 0;
    pos += n;
  }
  return pos - at;
}

void Append(Bytes& out, const Bytes& from, std::size_t first, std::size_t last) {
  // Both ends are clamped to the source, and an empty or reversed range adds nothing, so callers
  // may pass a range that runs past the end.
  first = std::min(first, from.size());
  last = std::min(last, from.size());
  if (first < last) out.insert(out.end(), from.begin() + static_cast<std::ptrdiff_t>(first),
                               from.begin() + static_cast<std::ptrdiff_t>(last));
}

}  // namespace

std::size_t TypedSlotLength(const Bytes& b, std::size_t at, std::size_t size) {
  size = std::min(size, b.size());
  if (at + 2 > size) return 0;
  std::uint16_t code = GetU16(b, at);
  // Every length includes the 2-byte type code: a double takes 2 + 8 = 10 and a byte 2 + 1 = 3.
  std::size_t length = 2;
  switch (code) {
    case 2: case 11: length = 4; break;    // 16-bit integer, yes/no
    case 3: case 4: length = 6; break;     // 32-bit integer, single real
    case 5: case 6: case 7: case 20: length = 10; break;  // double, currency, date, 64-bit
    case 17: length = 3; break;            // byte
    case 8:                                // text: 16-bit length, then the characters
      // The text's own length must lie inside the buffer before it is read. A text of 5 characters
      // then takes 4 + 5 = 9 bytes.
      if (at + 4 > size) return 0;
      length = 4 + GetU16(b, at + 2);
      break;
    default: break;                        // empty, null or unknown: the code alone
  }
  // A slot ending exactly at size still fits; one byte more gives 0.
  return at + length <= size ? length : 0;
}

LeagueRulesRecord DecodeLeagueRulesRecord(const Bytes& stored) {
  Bytes s = stored;
  // Fixing the length first lets the fallback below take its fixed ranges without a check, even
  // from empty input.
  s.resize(kLeagueRulesRecordLength, 0);
  LeagueRulesRecord r;

  std::size_t lengthA = SlotsLength(s, kSlotsAOffset, kSlotsACount);
  std::size_t afterA = lengthA == 0 ? 0 : kSlotsAOffset + lengthA;
  // The second table starts 382 bytes after the first one ends. With empty slots that is 212 + 382
  // = 594; if one slot of the first table holds a double, the table is 52 bytes long and the
  // second starts at 220 + 382 = 602.
  std::size_t atB = afterA + (kSlotsBOffset - (kSlotsAOffset + kEmptySlotsALength));
  std::size_t lengthB = afterA == 0 ? 0 : SlotsLength(s, atB, kSlotsBCount);
  // The fallback is taken for both tables together, because the second cannot be found without the
  // first. It replaces atB as well, which means nothing when the first length is 0.
  if (lengthA == 0 || lengthB == 0) {
    // Slots that cannot be read: take the record at its usual offsets.
    lengthA = kEmptySlotsALength;
    lengthB = kEmptySlotsBLength;
    atB = kSlotsBOffset;
  }
  // The slot bytes are copied as they stand, also in the fallback case, so encoding can put them
  // back unchanged.
  r.TypedSlotsAfter168.assign(s.begin() + kSlotsAOffset, s.begin() + static_cast<std::ptrdiff_t>(kSlotsAOffset + lengthA));
  r.TypedSlotsAfter594.assign(s.begin() + static_cast<std::ptrdiff_t>(atB), s.begin() + static_cast<std::ptrdiff_t>(atB + lengthB));

  // The record as it lies with empty slot tables.
  Bytes& c = r.raw;
  // Builds raw with zeros in place of both tables. In the example with one double, 8 bytes too few
  // remain after the last part, and the final resize adds them as zeros at the end.
  c.reserve(kLeagueRulesRecordLength);
  Append(c, s, 0, kSlotsAOffset);
  c.resize(c.size() + kEmptySlotsALength, 0);
  Append(c, s, kSlotsAOffset + lengthA, atB);
  c.resize(c.size() + kEmptySlotsBLength, 0);
  Append(c, s, atB + lengthB, s.size());
  c.resize(kLeagueRulesRecordLength, 0);

  // The decoder can read from r.raw while the map fills r, because raw itself is not a mapped
  // field and so its buffer stays put.
  ByteDecoder io(r.raw);
  MapLeagueRulesRecord(io, r);
  return r;
}

Bytes EncodeLeagueRulesRecord(const LeagueRulesRecord& r) {
  // The fields are first written at their usual offsets; only then are the tables inserted. Bytes
  // 168..211 and 594..753 of this buffer are skipped, so what raw holds there does not matter.
  Bytes c = StartEncoding(r.raw, kLeagueRulesRecordLength);
  ByteEncoder io(c);
  MapLeagueRulesRecord(io, const_cast<LeagueRulesRecord&>(r));
  Bytes out;
  out.reserve(kLeagueRulesRecordLength + r.TypedSlotsAfter168.size() + r.TypedSlotsAfter594.size());
  Append(out, c, 0, kSlotsAOffset);
  // Decoding finds everything later by walking these slots, so the two byte strings must hold
  // exactly 22 and 80 whole slots. A table of another shape would shift every field after it on
  // the next load.
  out.insert(out.end(), r.TypedSlotsAfter168.begin(), r.TypedSlotsAfter168.end());
  Append(out, c, kSlotsAOffset + kEmptySlotsALength, kSlotsBOffset);
  out.insert(out.end(), r.TypedSlotsAfter594.begin(), r.TypedSlotsAfter594.end());
  Append(out, c, kSlotsBOffset + kEmptySlotsBLength, c.size());
  // Longer tables push bytes off the end of the record. The last field ends at byte 3940, so the
  // tables can grow by 26059 bytes together before a field is cut.
  out.resize(kLeagueRulesRecordLength, 0);
  return out;
}

std::vector<FieldSpan> LeagueRulesRecordFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  LeagueRulesRecord r;
  MapLeagueRulesRecord(io, r);
  return spans;
}

std::string ScheduleFileFromRule(const std::string& ruleName) {
  // Stored texts may be padded with blanks, which would hide the ending. The result is the trimmed
  // name in its own case: " April.Skd " gives "April.Skd", while an empty rule or "April.txt"
  // gives the default.
  std::string name = Trim(ruleName);
  std::string folded = FoldCase(name);
  // The size test comes first because size() - 4 would wrap around for a shorter name. Being
  // strict, it also refuses ".skd" with nothing before it.
  bool endsInSkd = folded.size() > 4 && folded.compare(folded.size() - 4, 4, ".skd") == 0;
  if (!IsBareName(name) || !endsInSkd) return kDefaultScheduleFileName;
  return name;
}

}  // namespace bb
