// The player record of the league's player file (ZTPLAYER, 1200 bytes a record):
// names, hands, ratings, batting and pitching lines by split and kind, extras,
// fielding lines, usage rules, roster roles and injury. Record n is the player
// whose PlayerRecordNumber is n; that number is his identity in the league.
//
// Indexes of the line tables (all counted from 0 here):
//   kind 1 real season, 2 replay season, 3 the game in progress;
//   split 1 versus left-handers, 2 versus right-handers;
//   six-line blocks: (split - 1) * 3 + (kind - 1)      -> StatLineIndex
//   fielding lines:  (kind - 1) * 9 + (position - 1)   -> FieldingIndex
//   extras and pitching totals: kind - 1.
// Tables the league numbers from 1 (periods 1..5, "[1] real, [2] replay", ...)
// keep element 0 for number 1.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kPlayerRecordLength = 1200;
inline constexpr std::size_t kStatLineLength = 17;
inline constexpr std::size_t kBattingExtraLineLength = 12;
inline constexpr std::size_t kPitchingTotalsLineLength = 26;
inline constexpr std::size_t kFieldingLineLength = 10;

// Kinds of statistics.
inline constexpr int kRealKind = 1;
inline constexpr int kReplayKind = 2;
inline constexpr int kGameKind = 3;

// One batting line, or one pitching line where every count is "allowed".
struct StatLine {
  std::int16_t AtBats = 0;
  std::uint8_t HomeRuns = 0;
  std::uint8_t Triples = 0;
  std::uint8_t Doubles = 0;
  std::int16_t BaseHits = 0;
  std::int16_t BasesOnBalls = 0;
  std::int16_t Strikeouts = 0;
  std::int16_t RunsBattedIn = 0;
  std::uint8_t IntentionalWalks = 0;
  std::uint8_t HitByPitch = 0;
  std::uint8_t SacrificeHits = 0;
  std::uint8_t SacrificeFlies = 0;
  bool operator==(const StatLine&) const = default;
};

// Batting counts kept beside the StatLines, one per kind.
struct BattingExtraLine {
  std::int16_t GamesPlayed = 0;
  std::uint8_t BatterRuns = 0;
  std::uint8_t StolenBases = 0;
  std::uint8_t CaughtStealing = 0;
  std::uint8_t CurrentHitStreak = 0;
  std::uint8_t LongestHitStreak = 0;
  std::uint8_t GrandSlams = 0;
  std::uint8_t GroundedIntoDoublePlays = 0;
  std::uint8_t SeasonSacrificeHits = 0;
  std::uint8_t SeasonSacrificeFlies = 0;
  bool operator==(const BattingExtraLine&) const = default;
};

// Pitching counts kept beside the StatLines, one per kind.
struct PitchingTotalsLine {
  std::uint8_t GamesPitched = 0;
  std::uint8_t GamesStarted = 0;
  std::uint8_t GamesFinished = 0;
  std::uint8_t CompleteGames = 0;
  std::uint8_t Saves = 0;
  std::uint8_t SaveOpportunities = 0;
  std::uint8_t Holds = 0;
  std::uint8_t PitchingExtraCount = 0;
  std::uint8_t Wins = 0;
  std::uint8_t Losses = 0;
  std::int16_t EarnedRuns = 0;
  std::int16_t PitcherRunsAllowed = 0;
  std::uint8_t Shutouts = 0;
  std::uint8_t WildPitches = 0;
  std::uint8_t Balks = 0;
  std::int16_t BattersFaced = 0;
  std::int16_t OutsPitched = 0;
  std::uint8_t PitcherGidpInduced = 0;
  std::uint8_t Pickoffs = 0;
  bool operator==(const PitchingTotalsLine&) const = default;
};

// One position's fielding counts.
struct FieldingLine {
  std::uint8_t GamesAtPosition = 0;
  std::int16_t Putouts = 0;
  std::int16_t Assists = 0;
  std::uint8_t FieldingErrors = 0;
  std::uint8_t DoublePlaysTurned = 0;
  std::uint8_t TriplePlaysTurned = 0;
  std::uint8_t GreatPlays = 0;
  std::uint8_t GamesStartedAtPosition = 0;
  bool operator==(const FieldingLine&) const = default;
};

using StatBlock = std::array<StatLine, 6>;

struct PlayerRecord {
  std::string LastName;   // 15
  std::string FirstName;  // 15
  std::string ShortName;  // 15
  std::uint8_t LegacyTeamByte = 0;
  char Bats = ' ';
  char Throws = ' ';
  std::uint8_t Age = 0;
  std::int16_t StatYear = 0;
  std::int16_t StatLeague = 0;
  std::int16_t StatParkNumber = 0;
  std::uint8_t ActiveFlag = 0;  // 1 = off the active roster, 0 = on it
  std::uint8_t Durability = 0;
  std::uint8_t BatterType = 0;
  std::uint8_t BuntHitRating = 0;
  std::uint8_t StealJumpRating = 0;
  std::uint8_t BaseRunningRating = 0;
  std::uint8_t BuntSacRating = 0;
  std::uint8_t GroundBallTendency = 0;
  StatBlock SplitBattingLines{};
  StatLine HomeBattingLine;
  StatLine ReservedBattingLine;
  StatLine ClutchBattingLine;
  StatLine PinchBattingLine;
  StatLine SpareBattingLine;
  std::array<BattingExtraLine, 3> BattingExtrasByKind{};
  std::array<std::uint8_t, 10> PresetLineupSpot{};
  std::array<std::uint8_t, 10> PresetLineupPosition{};
  StatBlock SplitPitchingLines{};
  StatLine HomePitchingLine;
  StatLine ReservedPitchingLine;
  StatLine ClutchPitchingLine;
  StatLine SparePitchingLine;
  std::array<PitchingTotalsLine, 3> PitchingTotals{};
  std::uint8_t ReliefRating = 0;
  std::uint8_t ExcludedFromLists = 0;
  std::uint8_t NeverPullForPinchHitter = 0;
  std::uint8_t DontPitchInRelief = 0;
  std::uint8_t DontPitchAsStarter = 0;
  std::uint8_t PitcherType = 0;
  std::uint8_t AuxPitcherRating = 0;
  std::uint8_t HoldRunnersRating = 0;
  std::uint8_t CloserRating = 0;
  std::uint8_t ClutchPitchingRating = 0;
  std::uint8_t StarterRating = 0;
  std::uint8_t FastballSpeed = 0;
  std::uint8_t SpecialtyPitch = 0;
  std::uint8_t ReachedOnInterference = 0;
  std::uint8_t PitcherTypeMarker = 0;
  std::uint8_t UniformNumber = 0;
  std::uint8_t UniformMarker = 0;
  std::uint8_t PullRelieverSetting = 0;
  std::uint8_t UseAsPinchRunner = 0;
  std::uint8_t DontPullForLateInningDefense = 0;
  std::int16_t ContractYear = 0;
  std::array<std::uint8_t, 9> FieldingRange{};  // positions 1..9 at 0..8
  std::uint8_t PassedBallRate = 0;
  std::uint8_t CatcherArm = 0;
  std::uint8_t OutfieldArm = 0;
  std::uint8_t DoublePlayPivot = 0;
  std::uint8_t GameWinningRbis = 0;
  std::uint8_t InactivePeriodsMarker = 0;
  std::array<std::uint8_t, 5> InactiveStartMonth{};  // periods 1..5 at 0..4
  std::array<FieldingLine, 27> FieldingByPosition{};
  std::uint8_t GameMvpAwards = 0;
  std::int16_t ConsecutiveGamesCaught = 0;
  std::array<std::uint8_t, 5> InactiveStartDay{};
  std::array<std::uint8_t, 5> InactiveStopMonth{};
  std::array<std::uint8_t, 5> InactiveStopDay{};
  std::array<std::uint8_t, 2> QualityStarts{};  // [0] real, [1] replay
  std::uint8_t ListWithBatters = 0;
  std::uint8_t ListWithPitchers = 0;
  std::string OriginalTeam;  // 3
  std::uint8_t OriginalTeamMarker = 0;
  StatLine CombinedBattingLine;
  StatLine CombinedPitchingLine;
  std::array<std::uint8_t, 5> PitchesOnPreviousDays{};  // [d] = d days before the game date
  std::uint8_t RotationSlot = 0;
  std::uint8_t BlowoutReliefChoice = 0;
  std::uint8_t LongReliefChoice = 0;
  std::array<std::uint8_t, 2> SetupChoice{};
  std::array<std::uint8_t, 2> CloserChoice{};
  std::array<std::uint8_t, 18> DepthChartChoice{};
  std::array<std::uint8_t, 9> DepthChartExtra{};
  std::array<std::int16_t, 3> CatcherCaughtStealing{};  // by kind
  std::array<std::uint8_t, 3> CatcherStolenBasesAllowed{};
  std::array<std::int16_t, 3> PitcherCaughtStealing{};
  std::array<std::uint8_t, 3> PitcherStolenBasesAllowed{};
  std::array<std::uint8_t, 3> PassedBalls{};
  std::array<std::uint8_t, 2> PinchHitterChoice{};
  std::int16_t UsageLimitAtBats = 0;
  std::int16_t UsageLimitInnings = 0;
  std::uint8_t UsageLimitGames = 0;
  std::uint8_t UsageLimitStarts = 0;
  std::uint8_t AvailableFromMonth = 0;
  std::uint8_t AvailableFromDay = 0;
  std::uint8_t AvailableToMonth = 0;
  std::uint8_t AvailableToDay = 0;
  std::uint8_t StealsOfSecond = 0;
  std::uint8_t StealsOfThird = 0;
  std::uint8_t StealsOfHome = 0;
  std::int16_t PlayerRecordNumber = 0;
  std::uint8_t CaughtStealingSecond = 0;
  std::uint8_t CaughtStealingThird = 0;
  std::uint8_t CaughtStealingHome = 0;
  std::array<std::uint8_t, 2> PowerRating{};  // [0] versus left, [1] versus right
  std::uint8_t HitAndRunRating = 0;
  std::uint8_t PullForPinchRunner = 0;
  std::uint8_t NeverPullForPinchRunner = 0;
  std::uint8_t InjuredUntilMonth = 0;
  std::uint8_t InjuredUntilDay = 0;
  std::array<std::int16_t, 9> RealInningsAtPosition{};
  std::uint8_t LayoutMarker = 0;
  std::array<std::uint8_t, 4> StarterDontPitchPast{};
  std::uint8_t DontPitchWhenBehind = 0;
  std::uint8_t DontPitchWhenLeading = 0;
  std::uint8_t FormLevel = 0;
  std::uint8_t PullStarterSetting = 0;
  std::string SourceTeamCode;  // 3
  std::uint8_t SourceExtraByte = 0;
  std::uint8_t ActiveStatusCopy = 0;
  std::string PhotoFile;               // 30
  std::string SeasonTeamAbbreviation;  // 3
  std::uint8_t PitchOnlyInBlowouts = 0;
  std::uint8_t DontPitchInBlowouts = 0;
  std::uint8_t DontPitchUntilInning = 0;
  std::uint8_t DontPitchPastInning = 0;
  std::uint8_t DemotionCount = 0;
  std::uint8_t OneBatterMax = 0;
  std::uint8_t OneInningMax = 0;
  std::uint8_t NeverHitVsLefty = 0;
  std::uint8_t NeverHitVsRighty = 0;
  std::uint8_t DontUseAsLateInningDefense = 0;
  std::uint8_t UseAsLateInningDefense = 0;
  std::uint8_t PullForLateInningDefense = 0;
  std::array<std::uint8_t, 2> BattingSpotRule{};
  std::array<std::uint8_t, 4> PullForPinchHitterInning{};
  std::uint8_t PullWhenTired = 0;
  std::uint8_t PullForCloser = 0;
  std::uint8_t ClutchEdited = 0;
  std::array<std::uint8_t, 6> MonthlyAtBats{};  // month index 1..6 at 0..5
  std::array<std::uint8_t, 6> MonthlyHits{};
  std::array<std::uint8_t, 6> MonthlyHomeRuns{};
  std::uint8_t DraftRound = 0;
  std::int16_t DraftRoundReserved = 0;  // no meaning; cleared with DraftRound on release
  std::int16_t RispAtBats = 0;
  std::uint8_t RispHits = 0;
  std::uint8_t RispHomeRuns = 0;
  std::uint8_t RispRbi = 0;
  std::uint8_t TwoOutRispAtBats = 0;
  std::uint8_t TwoOutRispHits = 0;
  std::uint8_t TwoOutRispHomeRuns = 0;
  std::uint8_t TwoOutRispRbi = 0;
  std::uint8_t LoadedAtBats = 0;
  std::uint8_t LoadedHits = 0;
  std::uint8_t LoadedHomeRuns = 0;
  std::uint8_t LoadedRbi = 0;
  std::uint8_t TradedCopyMarker = 0;
  std::uint8_t TradedCopy = 0;
  std::int16_t PlayerTeamNumber = 0;
  std::uint8_t AlwaysActiveIfAvailable = 0;
  std::string AcquiredFromTeam;  // 3
  std::uint8_t StatsIncludeOtherTeam = 0;
  std::array<std::uint8_t, 2> LeftOnBaseCount{};  // [0] replay, [1] current game
  std::uint8_t PermanentEpc = 0;
  std::uint8_t PermanentEpcMarker = 0;
  std::uint8_t ConsecutiveDaysPlayed = 0;
  std::uint8_t OnlyActivateInEmergency = 0;
  std::uint8_t LimitVsLeftHandedBatters = 0;
  std::uint8_t LimitVsRightHandedBatters = 0;
  std::uint8_t HandLimitMarker = 0;
  std::uint8_t VelocityMarker = 0;

  Bytes raw;  // the record as read; reserved bytes go back from here
};

// Codec. Decode takes a buffer of the record length (a shorter one is read as
// if padded with zeros); Encode starts from `raw` (zeros when never read).
PlayerRecord DecodePlayerRecord(const Bytes& bytes);
Bytes EncodePlayerRecord(const PlayerRecord& r);
// Only what a tally over the whole league reads, from the record at byte `at` of
// `bytes` (a record cut short reads as padded with zeros): Bats, PlayerTeamNumber,
// and the real and the replay kinds' lines of SplitBattingLines, BattingExtrasByKind
// and FieldingByPosition, each as DecodePlayerRecord would give it. The rest of `r`
// (the game's kind among them) is left as it was.
void DecodePlayerTallyFields(const Bytes& bytes, std::size_t at, PlayerRecord& r);
std::vector<FieldSpan> PlayerRecordFieldSpans();

// The nested lines, for records that embed them (playoff and extra records).
template <class IO> void MapStatLine(IO& io, StatLine& s);
template <class IO> void MapBattingExtraLine(IO& io, BattingExtraLine& e);
template <class IO> void MapPitchingTotalsLine(IO& io, PitchingTotalsLine& t);
template <class IO> void MapFieldingLine(IO& io, FieldingLine& f);

// Line access.
constexpr int StatLineIndex(int split, int kind) { return (split - 1) * 3 + (kind - 1); }
constexpr int FieldingIndex(int kind, int position) { return (kind - 1) * 9 + (position - 1); }
StatLine& BlockLine(StatBlock& block, int split, int kind);
const StatLine& BlockLine(const StatBlock& block, int split, int kind);
// Versus left + versus right of one kind, field by field.
StatLine CombinedLine(const StatBlock& block, int kind);
// Adds every count of `add` into `into`; byte counts stop at 255 and 16-bit
// counts at their limits instead of wrapping.
void AddStatLine(StatLine& into, const StatLine& add);
int PlateAppearances(const StatLine& s);
int Singles(const StatLine& s);
// Month index 1..6 of the monthly tables: the month minus 3, kept within 1..6.
int MonthIndexOf(int month);
// The display form of a name: first name, a blank, last name.
std::string FullName(const PlayerRecord& r);

// The player file.
inline constexpr const char* kPlayerFileName = "ZTPLAYER";
// Int(length / 1200 + 0.5).
std::int64_t PlayerRecordCount(const std::filesystem::path& file);
// Record n of a player file (a record past the end reads as zeros).
PlayerRecord ReadPlayerRecordFrom(const std::filesystem::path& file, std::int64_t n);
// Writes a player at his own PlayerRecordNumber (which must be 1 or more).
void WritePlayerRecordTo(const std::filesystem::path& file, const PlayerRecord& r);

}  // namespace bb
