// The settings record: every program preference that is not a league rule, one
// record of the settings file in the data root. Its loader upgrades it group by
// group and every window reads and writes its own fields by their place in the
// record, so the record is kept as the byte image it is on disk, with typed access
// by offset; the named fields below are the ones several areas share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bytes.h"

namespace bb {

// The record occupies the first bytes of a 32500-byte slot; the rest of the slot
// is never read or written.
inline constexpr std::size_t kSettingsSlotLength = 32500;
inline constexpr std::size_t kSettingsRecordLength = 28140;

// Typed places in the record.
struct U8Field { std::size_t at; };
struct I16Field { std::size_t at; };
struct I32Field { std::size_t at; };
struct TextSpan { std::size_t at; std::size_t width; };
// `count` texts of `width` characters one after the other.
struct TextArray { std::size_t at; std::size_t width; std::size_t count; };

class SettingsRecord {
 public:
  // A record as it is in memory before anything was read: numbers zero, text blank.
  SettingsRecord();

  Bytes raw;  // kSettingsRecordLength bytes

  std::uint8_t U8(std::size_t at) const { return GetU8(raw, at); }
  std::int16_t I16(std::size_t at) const { return GetI16(raw, at); }
  std::int32_t I32(std::size_t at) const { return GetI32(raw, at); }
  std::string Text(std::size_t at, std::size_t width) const { return GetText(raw, at, width); }
  void SetU8(std::size_t at, std::uint8_t v) { PutU8(raw, at, v); }
  void SetI16(std::size_t at, std::int16_t v) { PutI16(raw, at, v); }
  void SetI32(std::size_t at, std::int32_t v) { PutI32(raw, at, v); }
  void SetText(std::size_t at, std::size_t width, const std::string& v) { PutText(raw, at, width, v); }
  // Sets bytes first..last (both included) to v.
  void FillU8(std::size_t first, std::size_t last, std::uint8_t v);

  std::uint8_t Get(U8Field f) const { return U8(f.at); }
  std::int16_t Get(I16Field f) const { return I16(f.at); }
  std::int32_t Get(I32Field f) const { return I32(f.at); }
  std::string Get(TextSpan f) const { return Text(f.at, f.width); }
  std::string Get(TextArray f, std::size_t index) const;
  void Set(U8Field f, std::uint8_t v) { SetU8(f.at, v); }
  void Set(I16Field f, std::int16_t v) { SetI16(f.at, v); }
  void Set(I32Field f, std::int32_t v) { SetI32(f.at, v); }
  void Set(TextSpan f, const std::string& v) { SetText(f.at, f.width, v); }
  void Set(TextArray f, std::size_t index, const std::string& v);
};

// Named fields. Lists are 0-based item indexes, checks 0/1, colours red + 256 green
// + 65536 blue.
namespace setting {
inline constexpr U8Field ComputerGameSpeed{14882};
inline constexpr U8Field VideoChalkboardOn{14887};
inline constexpr U8Field HumanSubsOnly{14948};
inline constexpr U8Field PlayCallBoxLayout{16626};
inline constexpr U8Field ReportOutputMode{16631};
inline constexpr U8Field BoxIncludeScoresheet{16723};
inline constexpr U8Field BoxIncludePlayByPlay{16724};
inline constexpr TextSpan PhraseFileName{16727, 50};
inline constexpr U8Field StandingsMagicNumberMode{16798};
inline constexpr U8Field GameLogSortOrder{16830};
inline constexpr U8Field SoundEffectsOn{16832};
inline constexpr I32Field ThemeColor{16834};
inline constexpr U8Field InstalledMediaEdition{16840};
inline constexpr TextSpan LeagueFolderCopy{16867, 150};
inline constexpr I16Field BatterAnnouncementMode{17022};
inline constexpr U8Field ComputerManagesOffenses{17042};
inline constexpr U8Field ComputerManagesDefenses{17043};
inline constexpr I16Field NarratorOn{17081};
inline constexpr TextSpan InternetScreenName{17115, 20};
// 144 once the hint to change the placeholder screen name has been shown.
inline constexpr U8Field ScreenNameTipMarker{17103};
inline constexpr U8Field NarratePinchHitters{17145};
inline constexpr U8Field AutoShowBoxAfterGame{17174};
inline constexpr U8Field StandingsTeamNameDisplay{27846};
inline constexpr U8Field FavoriteTeamsUpperCase{27847};
inline constexpr U8Field CurrentEncyclopedia{27833};
inline constexpr U8Field StartUpScreen{27857};
inline constexpr TextSpan DefaultParkPhoto{27778, 50};
inline constexpr I16Field SettingsEdition{28136};
// The chat window's "Narrate Incoming Messages".
inline constexpr U8Field NarrateChat{28082};

// Leader boards: 51 user reports (0..50), each a name and up to 61 statistic
// category numbers, one per column.
inline constexpr TextArray LeaderReportNames{7226, 20, 51};
inline constexpr std::size_t kLeaderReportColumnsAt = 8246;
inline constexpr int kLeaderReports = 51;
inline constexpr int kLeaderReportColumns = 61;

// Data report layouts: 90 (0..89), each a name and 31 category numbers.
inline constexpr U8Field DataLayoutMarker{7221};
inline constexpr TextArray DataLayoutNames{17660, 30, 90};
inline constexpr std::size_t kReportColumnLayoutAt = 20360;
inline constexpr int kDataLayouts = 90;
inline constexpr int kDataLayoutColumns = 31;
// The database window's per-layout choices, cleared with the layouts.
inline constexpr std::size_t kDatabaseViewChoicesAt[] = {25942, 26033, 26123, 26213, 26303, 26393, 26483, 26573};

// Encyclopedias 1..50 (stored 0..49).
inline constexpr TextArray EncyclopediaNames{26711, 20, 50};
}  // namespace setting

// Leader-board user report r (0..50), column c (0..60).
std::int16_t LeaderReportColumn(const SettingsRecord& r, int report, int column);
void SetLeaderReportColumn(SettingsRecord& r, int report, int column, std::int16_t category);
// `ReportColumnLayout`: data layout l (0..89), column c (0..30).
std::int16_t ReportColumnLayout(const SettingsRecord& r, int layout, int column);
void SetReportColumnLayout(SettingsRecord& r, int layout, int column, std::int16_t category);

}  // namespace bb
