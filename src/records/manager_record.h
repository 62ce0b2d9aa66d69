// The two manager records of a team in ZTManager (20000-byte slots): the
// ManagerRecord at record n and the ManagerLineupRecord at record n + 80.
//
// Fields kept per roster index use that index (1..100) directly (element 0 unused).
// Fields laid out over several indexes are flat arrays in disk order; the *Index
// helpers below give the element of a cell (the first-named index varies fastest).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kManagerRecordLength = 20000;
inline constexpr std::uint8_t kRegionMarkerValue = 55;
inline constexpr std::uint8_t kWinsVsTeamMarkerValue = 99;

using RosterBytes = std::array<std::uint8_t, 101>;  // by roster index 1..100

// Record numbers of team n's two records.
constexpr std::int64_t ManagerRecordNumber(int team) { return team; }
constexpr std::int64_t ManagerLineupRecordNumber(int team) { return team + 80; }

// DailyLineupPlayers/Positions: month 3..10, day 1..31, batting place 1..10, game 1..2.
constexpr std::size_t DailyLineupIndex(int month, int day, int slot, int game) {
  return static_cast<std::size_t>((month - 3) + 8 * (day - 1) + 248 * (slot - 1) + 2480 * (game - 1));
}
// The January/February and November/December grids: month 1..2 or 11..12.
constexpr std::size_t OffSeasonLineupIndex(int month, int day, int slot, int game) {
  int m = month >= 11 ? month - 11 : month - 1;
  return static_cast<std::size_t>(m + 2 * (day - 1) + 62 * (slot - 1) + 620 * (game - 1));
}
// [roster index][j], j = hand 1..2, lineup 1..10, or column 1..4.
constexpr std::size_t RosterPairIndex(int roster, int j) { return static_cast<std::size_t>((j - 1) * 100 + (roster - 1)); }
// CopyDepthChartChoice: [roster index][position 2..10][hand 1..2].
constexpr std::size_t DepthChartIndex(int roster, int position, int hand) {
  return static_cast<std::size_t>((hand - 1) * 900 + (position - 2) * 100 + (roster - 1));
}
// ReliefChoiceGrid: [column 0..6][row 0..6][choice 1..3].
constexpr std::size_t ReliefChoiceIndex(int column, int row, int choice) {
  return static_cast<std::size_t>((choice - 1) * 49 + row * 7 + column);
}

struct ManagerRecord {
  std::uint8_t AliasMarker = 0;
  std::array<std::string, 7> TeamAliasAbbreviations;  // 1..6, 3 each
  std::uint8_t FontMarker = 0;
  std::string TeamFontName;  // 30
  std::uint8_t LeagueFolderRepairMarker = 0;
  std::uint8_t VictorySongMarker = 0;
  std::string VictorySongFile;  // 40
  std::uint8_t DhRuleMarker = 0;
  std::uint8_t TeamDhRule = 0;
  RosterBytes CopyPullStarterOpener{};
  std::uint8_t RosterPrefMarker = 0;
  std::uint8_t RosterPrefPitchers = 0;
  std::uint8_t RosterPrefStarters = 0;
  std::uint8_t RosterPrefCatchers = 0;
  std::uint8_t RosterPrefInfielders = 0;
  std::uint8_t RosterPrefOutfielders = 0;
  std::uint8_t NextLineupMarker = 0;
  std::uint8_t AdvanceLineupMarker = 0;
  std::uint8_t AdvanceNextLineup = 0;
  std::uint8_t EarlySeasonCorrectionMarker = 0;
  std::uint8_t LegacyAliasMarker = 0;
  std::array<std::string, 4> LegacyAliasAbbreviations;  // 1..3, 3 each
  std::uint8_t Pre2002RepairMarker = 0;
  std::uint8_t PitcherFlagRepairMarker = 0;
  std::int16_t PlayoffWins = 0;
  std::int16_t PlayoffLosses = 0;
  RosterBytes CopyPullStarterSetting{};
  RosterBytes CopyPullRelieverSetting{};
  std::uint8_t DefaultEraClassCopy = 0;
  std::uint8_t DefaultEraClass = 0;
  std::array<std::uint8_t, 101> ManagerTendencies{};  // index 0..100, 0 unused
  std::array<std::uint8_t, 4960> DailyLineupPlayers{};
  std::array<std::uint8_t, 4960> DailyLineupPositions{};
  RosterBytes CopyRotationSlot{};
  RosterBytes CopyBlowoutReliefChoice{};
  RosterBytes CopyLongReliefChoice{};
  std::array<std::uint8_t, 200> CopySetupChoice{};
  std::array<std::uint8_t, 200> CopyCloserChoice{};
  std::array<std::uint8_t, 1800> CopyDepthChartChoice{};
  std::array<std::uint8_t, 200> CopyPinchHitterChoice{};
  std::uint8_t CopyTeamNumber = 0;
  std::array<std::uint8_t, 1000> CopyPresetLineupPosition{};
  std::array<std::uint8_t, 1000> CopyPresetLineupSpot{};
  RosterBytes CopyActiveFlag{};
  std::uint8_t DisplayDateMonth = 0;
  std::uint8_t DisplayDateDay = 0;
  std::uint8_t FirstLoadDefaultsMarker = 0;
  RosterBytes CopyPitchOnlyInBlowouts{};
  RosterBytes CopyDontPitchInBlowouts{};
  RosterBytes CopyDontPitchUntilInning{};
  RosterBytes CopyDontPitchPastInning{};
  RosterBytes CopyDemotionCount{};
  RosterBytes CopyOneBatterMax{};
  RosterBytes CopyOneInningMax{};
  RosterBytes CopyNeverHitVsLefty{};
  RosterBytes CopyNeverHitVsRighty{};
  RosterBytes CopyDontUseAsLateInningDefense{};
  RosterBytes CopyUseAsLateInningDefense{};
  RosterBytes CopyPullForLateInningDefense{};
  std::array<std::uint8_t, 200> CopyBattingSpotRule{};
  std::array<std::uint8_t, 400> CopyPullForPinchHitterInning{};
  RosterBytes CopyPullWhenTired{};
  RosterBytes CopyPullForCloser{};
  RosterBytes CopyDontPitchInRelief{};
  RosterBytes CopyDontPitchAsStarter{};
  RosterBytes CopyUseAsPinchRunner{};
  RosterBytes CopyDontPullForLateInningDefense{};
  RosterBytes CopyPullForPinchRunner{};
  RosterBytes CopyNeverPullForPinchRunner{};
  RosterBytes CopyNeverPullForPinchHitter{};
  std::uint8_t SubForUsagePace = 0;
  std::uint8_t NextLineupVsLeft = 0;
  std::uint8_t NextLineupVsRight = 0;
  std::uint8_t ColourRepairMarker = 0;
  std::array<std::uint8_t, 400> CopyStarterDontPitchPast{};
  std::array<std::uint8_t, 147> ReliefChoiceGrid{};
  std::uint8_t ReliefChoiceMarker = 0;
  RosterBytes CopyDontPitchWhenBehind{};
  RosterBytes CopyDontPitchWhenLeading{};
  std::uint8_t ColourCheckMarker = 0;
  std::int32_t ThirdColor = 0;
  std::uint8_t PlayerSettingsMarker = 0;
  std::int16_t VsLeftWins = 0;
  std::int16_t VsLeftLosses = 0;
  std::uint8_t OneRunWins = 0;
  std::uint8_t OneRunLosses = 0;
  std::uint8_t ExtraInningWins = 0;
  std::uint8_t ExtraInningLosses = 0;
  std::int16_t VsRightWins = 0;
  std::int16_t VsRightLosses = 0;
  std::uint8_t EarlyStatRepairMarker = 0;
  std::uint8_t StarterFlagRepairMarker = 0;
  std::uint8_t TeamSavedMarker = 0;
  std::uint8_t RegionMarker = 0;  // 55 once TeamTimeZone was derived from the city
  std::uint8_t TeamTimeZone = 0;
  std::uint8_t UniformMarker = 0;
  std::array<std::string, 2> UniformPictureFiles;  // road, home; 30 each
  std::uint8_t ManagerPhotoMarker = 0;
  std::string ManagerPhotoFile;  // 30
  std::uint8_t ImportedTeamMarker = 0;
  std::uint8_t PickoffResetMarker = 0;
  std::uint8_t ExtraRecordResetMarker = 0;
  std::uint8_t LineupRuleMarker = 0;
  std::uint8_t MinimumPresetLineupPlayers = 0;
  std::uint8_t NeverSubAbovePa = 0;
  std::uint8_t SubForTiredPlayers = 0;
  std::uint8_t NeverAlterPresetLineups = 0;
  std::uint8_t DepthRepairMarker = 0;
  std::int16_t DisplaySeasonYear = 0;
  std::uint8_t DepthChartMarker = 0;
  std::uint8_t ComputerGmMarker = 0;
  std::uint8_t ComputerGMAllowed = 0;
  std::uint8_t UsagePreferenceMarker = 0;
  std::uint8_t PlayerUsagePreference = 0;
  std::uint8_t UsageLimit2020Marker = 0;
  std::uint8_t PinchRunMarker = 0;
  std::uint8_t TeamNameRepairMarker = 0;
  std::uint8_t DailyLineupGmMarker = 0;
  std::uint8_t PinchHitterOrderMarker = 0;
  std::uint8_t HistoricalDefaultsMarker = 0;
  std::uint8_t DefaultLineupsMarker = 0;

  Bytes raw;
  friend bool operator==(const ManagerRecord&, const ManagerRecord&) = default;
};

struct ManagerLineupRecord {
  RosterBytes CopyLimitVsLeftHandedBatters{};
  RosterBytes CopyLimitVsRightHandedBatters{};
  RosterBytes CopyUsageLimitGames{};
  RosterBytes CopyUsageLimitStarts{};
  std::uint8_t ExportMarkerA = 0;
  std::array<std::int16_t, 101> CopyUsageLimitAtBats{};  // by roster index
  RosterBytes CopyUsageLimitInnings{};
  std::uint8_t ActivationRepairMarker = 0;
  RosterBytes CopyAlwaysActiveIfAvailable{};
  RosterBytes CopyOnlyActivateInEmergency{};
  std::int16_t OffSeasonGridMarker = 0;
  std::array<std::uint8_t, 1240> DailyLineupPlayersJanFeb{};
  std::array<std::uint8_t, 1240> DailyLineupPositionsJanFeb{};
  std::array<std::uint8_t, 1240> DailyLineupPlayersNovDec{};
  std::array<std::uint8_t, 1240> DailyLineupPositionsNovDec{};
  std::uint8_t LineupNamesMarker = 0;
  std::array<std::string, 11> SavedLineupNames;          // 1..10, 15 each
  std::array<std::int16_t, 1001> OpposingPitcherIds{};   // 1..1000
  std::array<std::uint8_t, 1001> OpposingPitcherLineups{};  // 1..1000
  std::uint8_t WinsVsTeamMarker = 0;
  std::array<std::uint8_t, 241> WinsVsTeam{};  // by opponent team number 1..240
  std::uint8_t ExportMarkerB = 0;
  std::int32_t CopyHomeForeColor = 0;
  std::int32_t CopyHomeBackColor = 0;
  std::int32_t CopyRoadForeColor = 0;
  std::int32_t CopyRoadBackColor = 0;
  std::string CopyTeamLogoFile;  // 20
  std::uint8_t NicknameRepairMarker = 0;
  std::string AlternateNickname;  // 20
  std::uint8_t ExportMarkerC = 0;
  std::array<std::int16_t, 101> CopyPermanentEpc{};  // element 0 not used

  Bytes raw;
  friend bool operator==(const ManagerLineupRecord&, const ManagerLineupRecord&) = default;
};

// The copy of the team's colours and logo that the second half of the manager record
// carries (written by the manager export, read by the team-look import), under the
// names the import uses: the same bytes as the export's copy fields, 9556..9592.
inline std::uint8_t& PresentationCopyMarker(ManagerLineupRecord& l) { return l.ExportMarkerB; }
inline std::uint8_t PresentationCopyMarker(const ManagerLineupRecord& l) { return l.ExportMarkerB; }
inline std::int32_t& CopiedHomeForeColor(ManagerLineupRecord& l) { return l.CopyHomeForeColor; }
inline std::int32_t CopiedHomeForeColor(const ManagerLineupRecord& l) { return l.CopyHomeForeColor; }
inline std::int32_t& CopiedHomeBackColor(ManagerLineupRecord& l) { return l.CopyHomeBackColor; }
inline std::int32_t CopiedHomeBackColor(const ManagerLineupRecord& l) { return l.CopyHomeBackColor; }
inline std::int32_t& CopiedRoadForeColor(ManagerLineupRecord& l) { return l.CopyRoadForeColor; }
inline std::int32_t CopiedRoadForeColor(const ManagerLineupRecord& l) { return l.CopyRoadForeColor; }
inline std::int32_t& CopiedRoadBackColor(ManagerLineupRecord& l) { return l.CopyRoadBackColor; }
inline std::int32_t CopiedRoadBackColor(const ManagerLineupRecord& l) { return l.CopyRoadBackColor; }
inline std::string& CopiedLogoFile(ManagerLineupRecord& l) { return l.CopyTeamLogoFile; }
inline const std::string& CopiedLogoFile(const ManagerLineupRecord& l) { return l.CopyTeamLogoFile; }
// The value of PresentationCopyMarker when the copy is there.
inline constexpr std::uint8_t kPresentationCopyPresent = 99;

ManagerRecord DecodeManager(const Bytes& b);
Bytes EncodeManager(const ManagerRecord& r);
ManagerLineupRecord DecodeManagerLineup(const Bytes& b);
Bytes EncodeManagerLineup(const ManagerLineupRecord& r);
// The same decoding, the record keeping `b` itself as its raw bytes (no copy).
ManagerRecord DecodeManagerKeepingBytes(Bytes b);
ManagerLineupRecord DecodeManagerLineupKeepingBytes(Bytes b);
// Whether encoding the record gives exactly the record's bytes at `bytes` (its
// `raw` is those bytes and every field would be written as the bytes already
// there), found without encoding it: a save passes over a record it left as it was.
bool EncodesTo(const ManagerRecord& r, const std::uint8_t* bytes);
bool EncodesTo(const ManagerLineupRecord& r, const std::uint8_t* bytes);

// One cell of a team's stored daily lineups: the roster index and the field position
// on line `line` (1..10) of game `game` (1..2) of a date, read from whichever of the
// three grids holds the month; {0, 0} for a date, line or game no grid holds.
struct DailyLineupEntry {
  int roster = 0;
  int position = 0;
};
DailyLineupEntry DailyLineupCell(const ManagerRecord& m, const ManagerLineupRecord& l, int month, int day, int game,
                                 int line);

// Where each field lies (layout checks).
std::vector<FieldSpan> ManagerFieldSpans();
// Where each field lies (layout checks).
std::vector<FieldSpan> ManagerLineupFieldSpans();

}  // namespace bb
