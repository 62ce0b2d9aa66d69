// The team record of the league's team file (Teamdata, 1000 bytes a record,
// record n = team n): names, season, league, park, colours, won-lost records,
// the roster of up to 100 player record numbers and the team totals.
//
// Team lines are indexed (split - 1) * 2 + (kind - 1) with kind 1 real and
// 2 replay; per-kind tables hold kind 1 at element 0.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kTeamRecordLength = 1000;
inline constexpr const char* kTeamFileName = "Teamdata";

// League teams are 1..80 (league 2 is 41..80), further teams 201..240.
bool IsTeamNumber(int team);
// Every team number in the order the league visits them: 1..80, then 201..240.
std::vector<int> AllTeamNumbers();

// The team form of a StatLine: every count 16-bit.
struct TeamStatLine {
  std::int16_t AtBats = 0;
  std::int16_t HomeRuns = 0;
  std::int16_t Triples = 0;
  std::int16_t Doubles = 0;
  std::int16_t BaseHits = 0;
  std::int16_t BasesOnBalls = 0;
  std::int16_t Strikeouts = 0;
  std::int16_t RunsBattedIn = 0;
  std::int16_t IntentionalWalks = 0;
  std::int16_t HitByPitch = 0;
  std::int16_t SacrificeHits = 0;
  std::int16_t SacrificeFlies = 0;
  bool operator==(const TeamStatLine&) const = default;
};

struct StatLine;
// A player's line added into a team line, each count stopping at the limit of its
// field; a pitching line's intentional walks may be left out.
void AddToTeamLine(TeamStatLine& into, const StatLine& add, bool withIntentionalWalks = true);

struct TeamRunTotals {
  std::int16_t GamesPlayed = 0;
  std::int16_t RunsScored = 0;
  std::int16_t StolenBases = 0;
  std::int16_t CaughtStealing = 0;
  std::int16_t GrandSlams = 0;
  std::int16_t GroundedIntoDoublePlays = 0;
  bool operator==(const TeamRunTotals&) const = default;
};

struct TeamPitchingTotals {
  std::int16_t Games = 0;              // kept equal to the run totals' games
  std::int16_t EncyclopediaCount = 0;  // shown only by the encyclopedia's team view
  std::int16_t ClearedCount = 0;       // only ever cleared
  std::int16_t CompleteGames = 0;
  std::int16_t Saves = 0;
  std::int16_t SaveOpportunities = 0;
  std::int16_t Holds = 0;
  std::int16_t PitchingExtraCount = 0;
  std::int16_t Wins = 0;
  std::int16_t Losses = 0;
  std::int16_t EarnedRuns = 0;
  std::int16_t RunsAllowed = 0;
  std::int16_t Shutouts = 0;
  std::int16_t WildPitches = 0;
  std::int16_t Balks = 0;
  std::int16_t BattersFaced = 0;
  std::int16_t OutsPitched = 0;
  std::uint8_t StarterBullpenMarker = 0;  // 99 once the four counts below were started
  std::int16_t StarterOuts = 0;
  std::int16_t StarterEarnedRuns = 0;
  std::int16_t RelieverOuts = 0;
  std::int16_t RelieverEarnedRuns = 0;
  std::uint8_t PoorPlaysMarker = 0;  // 99 once TeamPoorPlays is valid (real set)
  std::int16_t TeamPoorPlays = 0;
  bool operator==(const TeamPitchingTotals&) const = default;
};

struct TeamFieldingTotals {
  std::int16_t GamesAtPositions = 0;
  std::int16_t Putouts = 0;
  std::int16_t Assists = 0;
  std::int16_t Errors = 0;
  std::int16_t DoublePlays = 0;
  std::uint8_t TriplePlays = 0;
  std::int16_t GreatPlays = 0;
  bool operator==(const TeamFieldingTotals&) const = default;
};

struct TeamRecord {
  std::string TeamCity;         // 15
  std::string TeamNickname;     // 15
  std::string TeamManagerName;  // 20
  std::int16_t TeamSeasonYear = 0;
  std::uint8_t TeamLeagueNumber = 0;
  std::int16_t TeamHomeParkNumber = 0;
  std::uint8_t TeamInUse = 0;
  std::int32_t HomeForeColor = 0;
  std::int32_t HomeBackColor = 0;
  std::string TeamAbbreviation;  // 3
  std::string TeamLogoFile;      // 20
  std::uint8_t EncyclopediaTeamMarker = 0;
  std::int16_t ReplayWins = 0;
  std::int16_t ReplayLosses = 0;
  std::uint8_t HomeWins = 0;
  std::uint8_t HomeLosses = 0;
  std::int16_t WinStreak = 0;
  std::uint8_t DivisionWins = 0;
  std::uint8_t DivisionLosses = 0;
  std::array<std::int16_t, 101> RosterPlayerNumbers{};  // places 1..100; element 0 unused
  std::array<TeamStatLine, 4> TeamBattingLines{};
  TeamStatLine TeamHomeBattingLine;
  TeamStatLine TeamClutchBattingLine;
  TeamStatLine TeamPinchBattingLine;
  std::array<bb::TeamRunTotals, 2> TeamRunTotals{};  // by kind
  std::array<TeamStatLine, 4> TeamPitchingLines{};
  std::array<bb::TeamPitchingTotals, 2> TeamPitchingTotals{};
  std::array<bb::TeamFieldingTotals, 2> TeamFieldingTotals{};
  std::int16_t RealWins = 0;
  std::int16_t RealLosses = 0;
  std::array<std::int16_t, 2> OutfieldAssists{};
  std::array<std::int16_t, 2> StolenBasesAllowed{};
  std::array<std::int16_t, 2> RunnersCaughtStealing{};
  std::array<std::int16_t, 2> TeamPassedBalls{};
  std::array<std::uint8_t, 80> WinsVersusTeam{};  // opponent t (1..80) at t - 1
  std::array<std::int16_t, 2> TeamErrors{};
  std::array<std::int16_t, 2> TeamTriplePlays{};
  std::array<std::int16_t, 2> TeamLeftOnBase{};
  std::int32_t RoadForeColor = 0;
  std::int32_t RoadBackColor = 0;
  std::uint8_t RoadColorsMarker = 0;
  std::array<std::uint8_t, 10> LastTenResults{};  // newest first: 2 win, 1 loss, 0 none

  Bytes raw;

  friend bool operator==(const TeamRecord&, const TeamRecord&) = default;
};

constexpr int TeamLineIndex(int split, int kind) { return (split - 1) * 2 + (kind - 1); }

TeamRecord DecodeTeamRecord(const Bytes& bytes);
Bytes EncodeTeamRecord(const TeamRecord& r);
std::vector<FieldSpan> TeamRecordFieldSpans();

// A team file (record n = team n; a record past the end reads as zeros).
TeamRecord ReadTeamRecordFrom(const std::filesystem::path& file, int team);
void WriteTeamRecordTo(const std::filesystem::path& file, int team, const TeamRecord& r);

}  // namespace bb
