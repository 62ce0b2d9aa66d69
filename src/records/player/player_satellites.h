// The four records kept beside each player at his record number:
//   ZTPlayer2         5000 bytes  PlayerExtraRecord   (nickname, body data, notes, counts)
//   ZTPlayer3        10000 bytes  PlayerVsTeamRecord  (statistics against each opponent)
//   ZTPLAYER-Playoff   500 bytes  PlayoffStatsRecord  (playoff statistics)
//   ZTPitchCounts      400 bytes  PitchCountRecord    (pitches thrown on each date)
// Only the listed bytes have fields; the rest of each record goes back as read.
// Tables that the league numbers from 1 ("[1] replay, [2] current game",
// "position 1..9") keep number 1 at element 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"
#include "records/player/player_record.h"

namespace bb {

inline constexpr std::size_t kPlayerExtraRecordLength = 5000;
inline constexpr std::uint8_t kEarlyLeagueDurabilityKept = 199;
inline constexpr std::size_t kPlayerVsTeamRecordLength = 10000;
inline constexpr std::size_t kPlayoffStatsRecordLength = 500;
inline constexpr std::size_t kPitchCountRecordLength = 400;
inline constexpr std::size_t kLegacyVsTeamBlockLength = 3760;

inline constexpr const char* kPlayerExtraFileName = "ZTPlayer2";
inline constexpr const char* kPlayerVsTeamFileName = "ZTPlayer3";
inline constexpr const char* kPlayoffStatsFileName = "ZTPLAYER-Playoff";
inline constexpr const char* kPitchCountFileName = "ZTPitchCounts";

// One of a player's best single games (9 bytes on disk).
struct TopGameEntry {
  std::int16_t Value = 0;  // 0 = empty
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  std::uint8_t Opponent = 0;
  std::int16_t SecondValue = 0;
  std::string Tag;  // 2

  TopGameEntry() = default;
  TopGameEntry(std::int16_t value, std::uint8_t month, std::uint8_t day, std::uint8_t opponent,
               std::int16_t secondValue, std::string tag)
      : Value(value), Month(month), Day(day), Opponent(opponent), SecondValue(secondValue), Tag(std::move(tag)) {}
  TopGameEntry(const TopGameEntry&) = default;
  TopGameEntry(TopGameEntry&&) noexcept = default;
  // A player's thirty entries go with his record at every load and save of his
  // team. The tag is two characters and mostly as long as the one it replaces:
  // then it is copied in place rather than through the library's assignment, and a
  // move copies it too (a moved-from entry keeps its tag, still a valid entry).
  TopGameEntry& operator=(const TopGameEntry& o) {
    Assign(o);
    return *this;
  }
  TopGameEntry& operator=(TopGameEntry&& o) noexcept {
    if (Tag.size() == o.Tag.size()) {
      Assign(o);
    } else {
      AssignNumbers(o);
      Tag = std::move(o.Tag);
    }
    return *this;
  }

 private:
  void AssignNumbers(const TopGameEntry& o) {
    Value = o.Value;
    Month = o.Month;
    Day = o.Day;
    Opponent = o.Opponent;
    SecondValue = o.SecondValue;
  }
  void Assign(const TopGameEntry& o) {
    AssignNumbers(o);
    const std::size_t n = o.Tag.size();
    if (n != Tag.size()) {
      Tag = o.Tag;
      return;
    }
    char* to = Tag.data();
    const char* from = o.Tag.data();
    if (n == 2) {
      to[0] = from[0];
      to[1] = from[1];
      return;
    }
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  }
};

struct PlayerExtraRecord {
  std::uint8_t ExtraLayoutStamp = 0;
  std::uint8_t NicknameMarker = 0;
  std::string Nickname;   // 25
  // The player's id in an outside data set while an import builds his team; blanked
  // at every load.
  std::string SourcePlayerId;  // 9
  std::int16_t AltBatHits = 0;  // 0 = not yet computed
  std::int16_t AltBatDoubles = 0;
  std::int16_t AltBatTriples = 0;
  std::int16_t AltBatHomeRuns = 0;
  std::int16_t AltBatWalks = 0;
  std::int16_t AltBatStrikeouts = 0;
  std::int16_t AltPitHits = 0;
  std::int16_t AltPitDoubles = 0;
  std::int16_t AltPitTriples = 0;
  std::int16_t AltPitHomeRuns = 0;
  std::int16_t AltPitWalks = 0;
  std::int16_t AltPitStrikeouts = 0;
  std::uint8_t AltDurability = 0;
  std::array<StatLine, 2> DayNightBattingLines{};  // [0] day, [1] night
  std::array<StatLine, 2> DayNightPitchingLines{};
  // The older per-opponent tables as stored (3760 bytes, kept as 8-bit characters).
  std::string LegacyVsTeamBlock;
  std::array<std::int16_t, 3> PlayerLeftOnBase{};  // by kind
  std::uint8_t ModernDefaultsMarker = 0;
  std::uint8_t InheritedRunnersStamp = 0;
  std::array<std::int16_t, 2> InheritedRunners{};  // [0] replay, [1] current game
  std::array<std::int16_t, 2> InheritedRunnersScored{};
  std::uint8_t InheritedRunnersPartial = 0;
  std::uint8_t PitchTotalsStamp = 0;
  std::int16_t PitchesThrown = 0;
  std::int16_t StrikesThrown = 0;
  std::uint8_t PitchTotalsPartial = 0;
  std::uint8_t StartsAtPositionStamp = 0;
  std::uint8_t StartsAtPositionPartial = 0;
  std::uint8_t StreakStamp = 0;
  std::int16_t DecisionStreak = 0;
  std::int16_t LongestWinStreak = 0;
  std::array<std::int16_t, 2> StreakCounters{};
  std::array<TopGameEntry, 30> TopGames{};
  std::uint8_t TopGamesStamp = 0;
  std::array<double, 2> TopGameTieBreaks{};
  std::array<std::uint8_t, 4> SpecialCounts4{};
  std::uint8_t ListFlagsStamp = 0;
  std::uint8_t RangeCapStamp = 0;
  std::uint8_t PoorPlaysStamp = 0;
  std::array<std::int16_t, 18> PoorPlays{};  // (set - 1) * 9 + position - 1
  std::uint8_t MonthlyPitchingStamp = 0;
  std::array<std::uint8_t, 6> MonthlyGamesPitched{};  // month index 1..6 at 0..5
  std::array<std::uint8_t, 6> MonthlyWins{};
  std::array<std::uint8_t, 6> MonthlyLosses{};
  std::array<std::uint8_t, 6> MonthlySaves{};
  std::array<std::int16_t, 6> MonthlyOutsPitched{};
  std::array<std::uint8_t, 6> MonthlyEarnedRuns{};
  std::uint8_t RunSupportStamp = 0;
  std::array<std::int16_t, 2> RunSupportOuts{};
  std::array<std::int16_t, 2> RunSupportRuns{};
  std::array<std::uint8_t, 3> CatcherPickoffs{};  // by kind
  std::uint8_t BodyDataStamp = 0;
  std::array<std::int16_t, 18> OutsAtPosition{};  // (set - 1) * 9 + position - 1
  std::int32_t Salary = 0;
  std::array<std::int16_t, 2> CatcherPlays{};
  std::array<std::int16_t, 18> FieldingPlays{};
  std::array<std::uint8_t, 6> HomeRunsRobbed{};    // (set - 1) * 3 + position - 7
  std::array<std::uint8_t, 6> OutfieldArmPlays{};  // same
  std::uint8_t NotesMarker = 0;
  std::string PlayerNotes;  // 100
  std::uint8_t HeightFeet = 0;
  std::uint8_t HeightInches = 0;
  std::int16_t Weight = 0;
  std::uint8_t InjuryType = 0;
  std::uint8_t SpreadsheetStatsStamp = 0;
  std::uint8_t SpreadsheetStatsFlag = 0;
  std::uint8_t OpenerStamp = 0;
  std::uint8_t PullStarterOpenerSetting = 0;
  std::array<std::uint8_t, 2> RatingInputs{};
  std::uint8_t OpeningPageStamp = 0;
  std::uint8_t DisciplineStamp = 0;
  std::uint8_t Ejections = 0;
  std::uint8_t GamesMissedSuspended = 0;
  std::int16_t GamesMissedInjured = 0;
  std::uint8_t DayToDayFlag = 0;
  std::uint8_t DhStamp = 0;
  std::array<std::int16_t, 2> DhGamesStarted{};
  std::array<std::int16_t, 2> DhGames{};
  std::uint8_t CatcherInterferenceStamp = 0;
  std::uint8_t CatcherInterferences = 0;
  std::uint8_t PitcherBuntStamp = 0;
  std::array<std::int16_t, 2> LongestHomeRun{};
  std::uint8_t ActiveStatusMirror = 0;
  std::uint8_t SituationEraStamp = 0;
  std::array<std::int16_t, 7> SituationOuts{};  // road, home, starter, relief, 3 unused
  std::array<std::int16_t, 7> SituationEarnedRuns{};
  std::uint8_t NoHitterStamp = 0;
  std::uint8_t NoHitters = 0;
  std::uint8_t PerfectGames = 0;
  std::uint8_t CloserDefaultsStamp = 0;
  std::uint8_t RatingsYearStamp = 0;
  // 123 once the correction chain has normalised the player's names.
  std::uint8_t NamesNormalizedMarker = 0;
  std::uint8_t CorrectionsStamp = 0;
  std::uint8_t PlateMusicStamp = 0;
  std::uint8_t PlateMusicChoice = 0;
  std::uint8_t SpecialCountsStamp = 0;
  std::array<std::uint8_t, 2> BuntSingles{};
  std::array<std::uint8_t, 2> InsideParkHomeRuns{};
  std::uint8_t OneHitters = 0;
  std::uint8_t Cycles = 0;
  std::array<std::uint8_t, 6> MultiHitGames{};  // games with n hits at n - 2
  std::array<std::uint8_t, 6> MultiRbiGames{};
  std::uint8_t BirthStateMarker = 0;  // 99 once BirthState is set
  // The two-letter birth state of a player born in the USA, "XX" for anyone else.
  std::string BirthState;  // 2
  std::uint8_t BaseRunningStamp = 0;
  // 1: his absence (InjuredUntilMonth 1..98) is a suspension, not an injury.
  std::uint8_t AbsenceIsSuspension = 0;
  // The durability an early season of league 5 gets from his team's games, kept once
  // computed (marker kEarlyLeagueDurabilityKept).
  std::uint8_t EarlyLeagueDurability = 0;
  std::uint8_t EarlyLeagueDurabilityMarker = 0;
  // One-time repairs the opening page's preparation makes to the player: 0 in a new
  // record, the value below once done.
  std::uint8_t Rating2020Marker = 0;     // 111
  std::uint8_t FieldingMergeMarker = 0;  // 199
  std::uint8_t Range2018Marker = 0;      // 99

  Bytes raw;
};

// Per-opponent tables: opponent 1..80 at 0..79, 201..240 at 80..119.
using VsTeamBytes = std::array<std::uint8_t, 120>;
using VsTeamWords = std::array<std::int16_t, 120>;

struct PlayerVsTeamRecord {
  std::uint8_t VsTeamMarker = 0;
  VsTeamBytes VsTeamGames{};
  VsTeamWords VsTeamAtBats{};
  VsTeamBytes VsTeamHits{};
  VsTeamBytes VsTeamDoubles{};
  VsTeamBytes VsTeamTriples{};
  VsTeamBytes VsTeamHomeRuns{};
  VsTeamBytes VsTeamRbi{};
  VsTeamBytes VsTeamRuns{};
  VsTeamBytes VsTeamStolenBases{};
  VsTeamBytes VsTeamCaughtStealing{};
  VsTeamBytes VsTeamWalks{};
  VsTeamBytes VsTeamStrikeouts{};
  VsTeamBytes VsTeamHitByPitch{};
  VsTeamBytes VsTeamSacrificeHits{};
  VsTeamBytes VsTeamSacrificeFlies{};
  VsTeamBytes VsTeamGamesPitched{};
  VsTeamWords VsTeamAtBatsAgainst{};
  VsTeamBytes VsTeamHitsAllowed{};
  VsTeamBytes VsTeamDoublesAllowed{};
  VsTeamBytes VsTeamTriplesAllowed{};
  VsTeamBytes VsTeamHomeRunsAllowed{};
  VsTeamBytes VsTeamEarnedRuns{};
  VsTeamBytes VsTeamRunsAllowed{};
  VsTeamBytes VsTeamWalksAllowed{};
  VsTeamBytes VsTeamStrikeoutsPitched{};
  VsTeamBytes VsTeamWins{};
  VsTeamBytes VsTeamLosses{};
  VsTeamBytes VsTeamSaves{};
  VsTeamWords VsTeamOutsPitched{};
  VsTeamBytes VsTeamHitBatters{};
  VsTeamBytes VsTeamSacrificeHitsAllowed{};
  VsTeamBytes VsTeamSacrificeFliesAllowed{};
  VsTeamBytes VsTeamGamesStarted{};

  Bytes raw;
};

// The table element of an opponent team number (1..80 -> 0..79, 201..240 -> 80..119),
// or -1 for a number that has no element.
int VsTeamSlot(int team);

struct PlayoffStatsRecord {
  std::array<StatLine, 2> PlayoffBattingLines{};  // by split
  // Home, reserved, clutch, pinch and spare lines, as in the player record.
  std::array<StatLine, 5> PlayoffSingleBattingLines{};
  BattingExtraLine PlayoffBattingExtras;
  std::array<StatLine, 2> PlayoffPitchingLines{};
  // Home, reserved, clutch and spare lines.
  std::array<StatLine, 4> PlayoffSinglePitchingLines{};
  PitchingTotalsLine PlayoffPitchingTotals;
  std::array<FieldingLine, 9> PlayoffFieldingLines{};  // position 1..9 at 0..8
  std::int16_t PlayoffCatcherCaughtStealing = 0;
  std::uint8_t PlayoffCatcherStolenBasesAllowed = 0;
  std::int16_t PlayoffPitcherCaughtStealing = 0;
  std::uint8_t PlayoffPitcherStolenBasesAllowed = 0;
  std::uint8_t PlayoffPassedBalls = 0;
  std::array<std::uint8_t, 3> PlayoffStealsByBase{};  // second, third, home
  std::array<std::uint8_t, 3> PlayoffCaughtByBase{};
  std::uint8_t PlayoffLeftOnBase = 0;
  std::array<std::uint8_t, 10> PlayoffCounters10{};
  std::array<std::uint8_t, 9> PlayoffPositionCounts{};
  std::array<std::int16_t, 9> PlayoffOutsAtPosition{};
  std::array<std::uint8_t, 2> PlayoffDhStarts{};  // [0] playoffs, [1] current game
  std::array<std::uint8_t, 2> PlayoffDhGames{};

  Bytes raw;
};

struct PitchCountRecord {
  // Element (day - 1) * 12 + (month - 1), day 1..31, month 1..12.
  std::array<std::uint8_t, 372> PitchesOnDate{};
  std::uint8_t PitchCountMarker = 0;

  Bytes raw;
};

constexpr int PitchDateIndex(int month, int day) { return (day - 1) * 12 + (month - 1); }
// Adds pitches thrown on a date; the count stops at 255.
void AddPitchesOnDate(PitchCountRecord& r, int month, int day, int pitches);

// Dates on which the team last loaded had a game result: [day 1..31][month 1..12], 1 = played.
using TeamPlayedOnDateTable = std::array<std::array<std::uint8_t, 13>, 32>;

// Keeps a player's pitch counts only for dates his current team played: a record
// never cleaned, or of a player with no replay and no playoff games pitched, is
// zeroed and marked first; then every date the team did not play is zeroed.
void CleanPitchCountRecord(PitchCountRecord& counts, const PlayerRecord& player,
                           const PlayoffStatsRecord& playoff, const TeamPlayedOnDateTable& played);

// The dates a team played laid over PitchesOnDate: 0xFF where a count is kept, 0
// where cleaning clears it. Made once for a roster, it cleans each record with one
// pass over the table instead of a look-up per date.
using PitchDateMask = std::array<std::uint8_t, 372>;
PitchDateMask PlayedDateMask(const TeamPlayedOnDateTable& played);
// As above, with the team's dates given as their mask.
void CleanPitchCountRecord(PitchCountRecord& counts, const PlayerRecord& player,
                           const PlayoffStatsRecord& playoff, const PitchDateMask& kept);

// Codecs (Decode reads a shorter buffer as if padded with zeros; Encode starts
// from `raw`, zeros when the record was never read).
PlayerExtraRecord DecodePlayerExtraRecord(const Bytes& bytes);
Bytes EncodePlayerExtraRecord(const PlayerExtraRecord& r);
std::vector<FieldSpan> PlayerExtraRecordFieldSpans();
PlayerVsTeamRecord DecodePlayerVsTeamRecord(const Bytes& bytes);
Bytes EncodePlayerVsTeamRecord(const PlayerVsTeamRecord& r);
std::vector<FieldSpan> PlayerVsTeamRecordFieldSpans();
PlayoffStatsRecord DecodePlayoffStatsRecord(const Bytes& bytes);
Bytes EncodePlayoffStatsRecord(const PlayoffStatsRecord& r);
std::vector<FieldSpan> PlayoffStatsRecordFieldSpans();
PitchCountRecord DecodePitchCountRecord(const Bytes& bytes);
Bytes EncodePitchCountRecord(const PitchCountRecord& r);
std::vector<FieldSpan> PitchCountRecordFieldSpans();

}  // namespace bb
