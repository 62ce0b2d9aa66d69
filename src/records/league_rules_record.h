// The league's rules (ZTRULES, one record of 30000 bytes): league and division
// names and every league-wide option. Check boxes hold 0 or 1, list fields the
// rules window's list index. Options come in groups, each guarded by a marker
// byte; a group whose marker does not hold its value is set to its defaults
// when the league is loaded, so files of older editions upgrade in place.
//
// Two runs of one-byte rules are kept as tables because other areas address
// them by number: LeagueRuleFlags (bytes 530..582) and LeagueRuleOptions (bytes
// 1069..1252); the named constants below give the elements with a meaning.
//
// The record holds four old tables of typed value slots (22 slots after byte
// 168, 80 after byte 594). The program never fills them, so they normally are
// 2-byte zero type codes, but a slot with a value makes the rest of the record
// sit further on. The codec reads such slots, keeps their bytes and writes them
// back, so every field below is at its usual offset in memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kLeagueRulesRecordLength = 30000;
inline constexpr const char* kLeagueRulesFileName = "ZTRULES";
inline constexpr const char* kDefaultScheduleFileName = "SKED.SKD";

// Elements of LeagueRuleFlags (byte 530 + k).
namespace rule_flag {
inline constexpr int kHighlightAllTeamsInStandings = 38;
inline constexpr int kAlternateRealityRatings = 39;
inline constexpr int kAlternateRealityMarker = 40;
inline constexpr int kPrivatePhotoFolder = 42;
inline constexpr int kDeleteLastPlayOption = 43;
inline constexpr int kOutOfPositionMarker = 46;
inline constexpr int kOutfieldersOutOfPosition = 47;
inline constexpr int kPostGameInjuriesMarker = 48;
inline constexpr int kPostGameInjuries = 49;
inline constexpr int kBaseAdvancementMarker = 50;
inline constexpr int kOfferBaseAdvancement = 51;
}  // namespace rule_flag

// Elements of LeagueRuleOptions (byte 1069 + k).
namespace rule_option {
inline constexpr int kMinimumBattersFaced = 0;
inline constexpr int kMoundTripsMarker = 1;
inline constexpr int kMoundTrips = 2;
inline constexpr int kPitcherLimitsMarker = 3;
inline constexpr int kOpeningDayPitcherLimit = 4;  // rule index; limit = index + 4
inline constexpr int kMidSeasonPitcherLimit = 5;
inline constexpr int kSeptemberPitcherLimit = 6;
inline constexpr int kPlayoffPitcherLimit = 7;
inline constexpr int kHideRealStatsMarker = 9;
inline constexpr int kHideRealStats = 10;
inline constexpr int kExtraInningsRunnerMarker = 11;
inline constexpr int kExtraInningsRunnerOnSecond = 12;
inline constexpr int kCarryOverUsageMarker = 173;
inline constexpr int kCarryOverUsageToPlayoffs = 174;
inline constexpr int kCarryOverUsageSecondMarker = 175;
inline constexpr int kDoubleheaderInningMarker = 176;
inline constexpr int kDoubleheaderInning = 177;
inline constexpr int kUniversalDurabilityMarker = 179;
inline constexpr int kUniversalDurability = 180;
inline constexpr int kEjectionsMarker = 181;
inline constexpr int kEjections = 182;
inline constexpr int kPauseGroupMarker = 183;
}  // namespace rule_option

// A usage table: two halves of 301 entries (0..300), half h entry i at h * 301 + i.
using UsageLevelTable = std::array<std::uint8_t, 602>;

struct LeagueRulesRecord {
  std::array<std::string, 2> LeagueNames;  // 20 each
  std::uint8_t ZipNameMarker = 0;          // 123
  std::uint8_t ZipNamingOption = 0;
  std::string LeagueZipName;  // 50
  std::uint8_t ExportNameMarker = 0;  // 99
  std::uint8_t ExportNamingOption = 0;
  std::string GameExportName;  // 40
  std::uint8_t HighlightLeadersMarker = 0;  // 222
  std::uint8_t HighlightDivisionLeaders = 0;
  std::int16_t ProjectionCheckYear = 0;
  std::uint8_t SalaryValueMarker = 0;  // 199
  std::uint8_t SalaryValueRule = 0;
  std::uint8_t GameFilmsMarker = 0;  // 123
  std::uint8_t ApplyRecordsToAllTime = 0;
  std::uint8_t AllTimeRecordsMarker = 0;  // 1
  char InterLeagueDh = ' ';               // "Y" = home league rules
  char MultiGameInjuries = ' ';
  std::int16_t SeasonLength = 0;
  std::uint8_t InningsPerGame = 0;  // 6..9 (the rules window shows it less 6)
  std::array<std::uint8_t, 2> RulesWindowLists{};
  std::uint8_t UseDhLeague1 = 0;
  std::uint8_t UseDhLeague2 = 0;
  std::array<std::string, 8> LegacyDivisionNames;  // 20 each
  std::uint8_t SacFlyRule = 0;  // 1 modern rules, 0 the batting team's era
  std::int16_t GameEra = 0;
  std::uint8_t UseTransactionDates = 0;
  std::uint8_t DraftLeftHandedPitcherBoost = 0;
  std::uint8_t UseDailyLineups = 0;
  std::string RuleScheduleFileName;  // 30
  std::uint8_t CatcherFatigue = 0;
  std::uint8_t UsageRulesForSplits = 0;
  std::uint8_t RulesWindowOption1 = 0;
  std::uint8_t DisplayWildCardStandings = 0;
  std::uint8_t ActiveRosterLimitRule = 0;     // limit = index + 14
  std::uint8_t SeptemberRosterLimitRule = 0;  // limit = index + 14
  // "Inactive Options Per Player" (0 no limit, n at most n demotions a season).
  std::uint8_t MaximumInactivationsRule = 0;
  std::uint8_t RosterLimitsMarker = 0;  // 97
  std::uint8_t ComputerGmRosterChanges = 0;
  std::uint8_t ComputerGmMarker = 0;  // 99
  std::uint8_t GameEraMarker = 0;     // 1
  std::uint8_t RainDelays = 0;
  std::uint8_t Rainouts = 0;
  std::uint8_t WeatherMarker = 0;  // 99
  std::uint8_t StandingsAsOneDivision = 0;
  std::uint8_t OneDivisionMarker = 0;  // 222
  std::uint8_t ScheduledGamesChoice = 0;
  std::uint8_t ApplyParkEffects = 0;
  std::uint8_t ParkEffectsMarker = 0;  // 99
  std::uint8_t AllowEpcEditing = 0;
  std::uint8_t EpcEditingMarker = 0;  // 99
  std::int16_t UsageExemptAtBats = 0;
  std::int16_t UsageExemptInnings = 0;
  std::uint8_t SaveComputerGameFilms = 0;
  std::uint8_t SaveHumanGameFilms = 0;
  std::uint8_t Suspensions = 0;
  std::uint8_t SuspensionsMarker = 0;  // 99
  std::uint8_t BatterPitcherClockList = 0;
  std::uint8_t ShowPitcherEpc = 0;
  std::uint8_t ShowBaseRunnerSuccess = 0;
  std::uint8_t ShowBaseStealingSuccess = 0;
  std::uint8_t LeaguePitchByPitchMode = 0;
  std::uint8_t LeaguePitchByPitchBasesEmpty = 0;
  std::uint8_t LeaguePitchByPitchRunnersOn = 0;
  std::uint8_t LeaguePitchByPitchScoreWithin = 0;
  std::uint8_t LeaguePitchByPitchMarker = 0;  // 1
  std::uint8_t PlayAnalysisOutcomeBox = 0;
  std::uint8_t ShowBaseRunnerSuccessCopy = 0;
  std::uint8_t BattingUsageBasis = 0;
  std::uint8_t StrategyDisplayMarker = 0;  // 99
  std::uint8_t ComputerStrategyInning = 0;  // 6..9
  std::uint8_t ComputerStrategyInningMarker = 0;  // 11
  std::uint8_t MaximumInjuryDays = 0;
  std::uint8_t BullpenWarmUpRule = 0;
  std::uint8_t IgnoreAdditionalTransactionDates = 0;
  std::uint8_t GenericSplitList = 0;
  std::uint8_t PitchingUsageBasis = 0;
  std::uint8_t RequireRestDaysForPositionPlayers = 0;
  std::uint8_t RestDaysMarker = 0;  // 99
  std::uint8_t RulesWindowOption2 = 0;
  std::uint8_t RulesWindowOption2Marker = 0;  // 99
  std::uint8_t RulesWindowOption3 = 0;
  std::uint8_t RulesWindowOption3Marker = 0;  // 99
  std::uint8_t CatchingStreakWarnings = 0;
  std::uint8_t CatchingStreakMarker = 0;  // 99
  std::uint8_t RequiredRestWarnings = 0;
  std::uint8_t RequiredRestMarker = 0;  // 99
  std::uint8_t ExceededUsageWarnings = 0;
  std::uint8_t ExceededUsageMarker = 0;  // 99
  std::uint8_t OnPaceUsageWarnings = 0;
  std::uint8_t OnPaceUsageMarker = 0;  // 99
  std::uint8_t OneGameInjuries = 0;
  std::uint8_t OneGameInjuriesMarker = 0;  // 99
  std::uint8_t GameEraResetMarker = 0;     // 99
  std::uint8_t FavouriteTeamsMarker = 0;   // 99
  std::array<std::uint8_t, 53> LeagueRuleFlags{};  // bytes 530..582
  std::int16_t LeagueSeasonYear = 0;
  std::uint8_t TenMinuteTicker = 0;
  std::uint8_t TickerMarker = 0;  // 99
  std::uint8_t DoubleheaderDayNightFixMarker = 0;
  std::uint8_t DiveAndRiskyMarker = 0;  // 99
  std::uint8_t DiveAndRiskyPlayOptions = 0;
  std::uint8_t DayGameCityFixMarker = 0;
  std::uint8_t NoPitchIbbMarker = 0;  // 99
  std::uint8_t NoPitchIbb = 0;
  std::uint8_t PauseOption = 0;
  std::uint8_t SkipPausesInBlowouts = 0;
  std::array<std::uint8_t, 5> PauseScoreWithin{};  // pause items 5..9
  std::uint8_t PauseNoHitterList = 0;
  std::uint8_t GameOverScoreWithin = 0;
  std::uint8_t PauseOnInjury = 0;
  std::uint8_t PauseOnEjection = 0;
  std::uint8_t PauseOnFight = 0;
  std::uint8_t PauseHomeRunsList = 0;
  std::uint8_t PauseHitsList = 0;
  std::uint8_t PauseStolenBasesList = 0;
  std::uint8_t PauseHittingStreakList = 0;
  std::uint8_t PauseStrikeoutsList = 0;
  std::uint8_t PauseOnGrandSlam = 0;
  std::uint8_t PauseOnTriplePlay = 0;
  std::array<std::uint8_t, 51> PauseFlags{};         // by event number 1..50 (element 0 unused)
  std::array<std::uint8_t, 51> FurtherPauseFlags{};  // same
  std::uint8_t PauseOnNoHitter = 0;
  std::uint8_t PauseOnCgShutout = 0;
  std::uint8_t QuickPitchMarker = 0;  // 99
  std::uint8_t AllowQuickPitchHit = 0;
  std::uint8_t DraftEligibilityMarker = 0;  // 199
  // Minimum and maximum plate appearances, innings, age and year.
  std::array<std::int16_t, 8> DraftEligibility{};
  std::uint8_t RulesWindowFlagsMarker = 0;  // 111
  std::uint8_t PlayoffRosterLimitRule = 0;  // limit = index + 14
  std::array<std::uint8_t, 9> RulesWindowFlags{};  // flags 1..9
  std::uint8_t RulesTabMarker = 0;  // 11
  std::uint8_t RulesTabLastShown = 0;
  std::uint8_t GenericSplitMarker = 0;  // 99
  std::uint8_t RulesFirstOpenMark = 0;  // 123 once the rules window was opened for this league
  std::uint8_t UserCreatedLeagueMark = 0;  // not 0 for a league the user built
  // Read by the play result picker in playoff games (1: a playoff-round adjustment);
  // every Save of the rules window writes 0.
  std::uint8_t PlayoffResultOption = 0;
  std::uint8_t ReplayReviewMarker = 0;  // 44
  std::uint8_t AllowReplayReviews = 0;
  std::uint8_t ManagerReviewsList = 0;
  std::uint8_t BoothReviewsFromInning = 0;
  std::uint8_t CrewChiefReviews = 0;
  std::uint8_t HrReviewsOnly = 0;
  std::uint8_t LeagueLogoMarker = 0;  // 99
  std::string LeagueLogoFile;         // 50
  std::uint8_t BoxTimeStampMarker = 0;  // 99
  std::uint8_t BoxTimeStamp = 0;
  std::uint8_t GameRecapMarker = 0;  // 99
  std::array<std::uint8_t, 3> GameRecapOptions{};
  std::uint8_t MidSeasonMonth = 0;
  std::uint8_t MidSeasonDay = 0;
  std::uint8_t MidSeasonRosterLimitRule = 0;
  std::uint8_t DoubleheaderExtraPlayers = 0;
  std::uint8_t MinimumBattersMarker = 0;  // 77
  std::array<std::uint8_t, 184> LeagueRuleOptions{};  // bytes 1069..1252
  std::array<std::uint8_t, 241> PauseChoiceByTeam{};  // team 1..240 (element 0 unused); 255 = default
  std::uint8_t DivisionNamesMarker = 0;               // 123
  std::array<std::string, 12> DivisionNames;          // 20 each
  std::uint8_t UsageAlertMarker = 0;  // 99
  std::uint8_t UsageAlert = 0;
  std::array<std::uint8_t, 240> FavouriteTeams{};  // team t at t - 1
  std::uint8_t PulledPitcherAsDhMarker = 0;  // 99
  std::uint8_t PulledPitcherAsDh = 0;  // "Allow Pulled Pitcher To Remain In Game As DH"
  std::uint8_t OutcomeBoxMarker = 0;         // 123
  std::uint8_t BullpenScreensAnalysisMarker = 0;  // 199
  std::uint8_t BullpenScreensAnalysis = 0;  // "Bullpen and Pinch Hitter Screens": the quick windows show matchup chances
  std::uint8_t RunnerSuccessCopyMarker = 0;  // 99
  std::uint8_t ClocksMarker = 0;             // 123
  std::uint8_t BatterPitcherClocks = 0;
  std::uint8_t MaximumPickoffAttemptsList = 0;
  std::uint8_t ZipDateMarker = 0;  // 99
  std::uint8_t ZipIncludeDate = 0;
  std::int16_t LeagueFileWarningStamp = 0;
  std::uint8_t SeasonTeamsRefreshed = 0;
  std::uint8_t PhotoDimensionsMarker = 0;  // 199
  std::uint8_t PlayerPhotoDimensionsList = 0;
  std::uint8_t UsageTablesMarker = 0;  // 222
  UsageLevelTable BattingUsageLevels{};
  UsageLevelTable PitchingUsageLevels{};
  UsageLevelTable StartsUsageLevels{};
  std::uint8_t PlayerRankMarker = 0;  // 99
  std::uint8_t PlayerRankDisplayList = 0;
  std::uint8_t UsageExemptRatesMarker = 0;  // 199
  double UsageExemptOps = 0;
  double UsageExemptWhip = 0;
  std::uint8_t CareerStatsMarker = 0;  // 99
  std::uint8_t DisplayCareerStats = 0;
  std::uint8_t EncyclopediaMarker = 0;  // 199
  std::uint8_t LeagueEncyclopediaNumber = 0;
  std::uint8_t TeamYearMarker = 0;  // 99
  std::uint8_t DisplayTeamYearOnStandings = 0;
  std::uint8_t ExhibitionRulesMarker = 0;  // 99
  std::uint8_t ExhibitionRosterRules = 0;
  std::uint8_t SalaryMinimumMarker = 0;  // 199
  std::int32_t SalaryValueMinimum = 0;   // the entered amount / 10000
  // One-time repairs the opening page's preparation makes to shipped league data:
  // a marker once a repair is done, 0 in a new league, and the player counts that
  // repairs run again for when the player file grows.
  std::uint8_t FreeAgentPoolMarker = 0;   // 153
  std::uint8_t RoleRatingsMarker = 0;     // 145
  std::uint8_t CombinedLinesMarker = 0;   // 123
  std::uint8_t Salaries2022Marker = 0;    // 239
  std::uint8_t FreeAgentParksMarker = 0;  // 99
  std::int32_t DoublePlayEstimateCount = 0;
  std::int32_t DuplicateScanCount = 0;
  std::int32_t Rating2020Count = 0;
  std::int32_t FreeAgentFieldingCount = 0;

  // The four tables of typed value slots as stored (normally all zero codes).
  Bytes TypedSlotsAfter168 = Bytes(44, 0);
  Bytes TypedSlotsAfter594 = Bytes(160, 0);

  Bytes raw;  // the record as read, with the slot tables at their empty size
};

// Decodes a stored record (30000 bytes; a shorter buffer reads as if padded with zeros).
LeagueRulesRecord DecodeLeagueRulesRecord(const Bytes& stored);
Bytes EncodeLeagueRulesRecord(const LeagueRulesRecord& r);
std::vector<FieldSpan> LeagueRulesRecordFieldSpans();

// The bytes one typed value slot takes (type code included), or 0 when the slot
// would run past `size`. Codes without a value, and codes this program does not
// know, take the 2 bytes of the code alone.
std::size_t TypedSlotLength(const Bytes& b, std::size_t at, std::size_t size);

// The schedule file a rule names: a bare file name ending in ".SKD" (any case),
// otherwise "SKED.SKD".
std::string ScheduleFileFromRule(const std::string& ruleName);

}  // namespace bb
