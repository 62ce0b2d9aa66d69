// The settings record: every program preference that is not a league rule, one
// record of the settings file in the data root. Its loader upgrades it group by
// group and every window reads and writes its own fields by their place in the
// record, so the record is kept as the byte image it is on disk, with typed access
// by offset; the named fields below are the ones several areas share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bytes/bytes.h"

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
// `count` bytes, or 32-bit numbers, one after the other (element 0 first).
struct U8ArrayField { std::size_t at; std::size_t count; };
struct I32ArrayField { std::size_t at; std::size_t count; };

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

// An element of an array field; 0 (and no change) outside it.
std::uint8_t Get(const SettingsRecord& r, U8ArrayField f, std::size_t index);
void Set(SettingsRecord& r, U8ArrayField f, std::size_t index, std::uint8_t v);
std::int32_t Get(const SettingsRecord& r, I32ArrayField f, std::size_t index);
void Set(SettingsRecord& r, I32ArrayField f, std::size_t index, std::int32_t v);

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
// 1: the season installation cuts a trailing date and copy number from the folder
// name it offers. Two bytes the record keeps free: the group's marker ("c"), then
// the setting.
inline constexpr U8Field RemoveDateSuffixMarker{28083};
inline constexpr U8Field RemoveDateSuffixSetting{28084};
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
// The player database window's choices. Per layout (0..89), the list index each of
// its lists showed when last used with that layout: players (batters, pitchers,
// all), the print size, the batting, pitching and fielding minimums, the bats,
// throws and position lists, the column the grid was last sorted by and its order
// (1 ascending, 2 descending, 0 not yet), and the what-if window's fielding minimum.
// The byte after the first array is the layout last shown. Besides them the team
// list's entry and the statistics set (1 real, 2 replay).
inline constexpr U8Field DatabaseTeamFilterIndex{25940};
inline constexpr U8Field DatabaseStatSet{25941};
inline constexpr U8ArrayField LayoutBatterPitcherFilter{25942, 90};
inline constexpr U8Field LastDatabaseLayout{26032};
inline constexpr U8ArrayField LayoutPrintMax{26033, 90};
inline constexpr U8ArrayField LayoutBattingMinimum{26123, 90};
inline constexpr U8ArrayField LayoutPitchingMinimum{26213, 90};
inline constexpr U8ArrayField LayoutFieldingMinimum{26303, 90};
inline constexpr U8ArrayField LayoutBatsFilter{26393, 90};
inline constexpr U8ArrayField LayoutThrowsFilter{26483, 90};
inline constexpr U8ArrayField LayoutPositionFilter{26573, 90};
// The spreadsheet import's ticks for the blank template, entries 0..200 behind their
// marker ("c" once given their defaults: entries 1 and 2 ticked).
inline constexpr U8Field ImportColumnChecksMarker{17422};
inline constexpr U8ArrayField ImportColumnChecks{17423, 201};

// Encyclopedias 1..50 (stored 0..49).
inline constexpr TextArray EncyclopediaNames{26711, 20, 50};

// Reports: how they are presented (0 the built-in viewer, 1 the desktop's text
// handler, 2 a web page; box scores by their own choice), the viewer's font sizes
// (6..20), its colours, the close tip's stamp (the edition year + 1 it was last
// shown for) and the CSV window's choice.
inline constexpr U8Field BoxReportOutputMode{26679};
inline constexpr U8Field ReportFontSize{16860};
inline constexpr U8Field PrinterFontSize{17164};
inline constexpr I32Field ReportTextColor{14909};
inline constexpr I32Field ReportBackColor{14913};
inline constexpr I32Field ReportHeadingTextColor{14917};
inline constexpr I32Field ReportHeadingBackColor{14921};
inline constexpr I16Field CloseTipVersion{17626};
inline constexpr U8Field CsvRemoveMarks{26675};
// Box scores: 0 "Simple Text", 1 "Complete Tabbed Box"; colours 0 "Team Colors",
// 1 "Black/White", 2 "Navy/White"; the box view's font size 0..2 "Small", "Medium",
// "Large"; the tab it shows 1..9 (its marker 99 is set by the box view itself).
inline constexpr U8Field BoxScoreStyle{17051};
inline constexpr U8Field BoxDisplayStyle = BoxScoreStyle;  // the game preferences' name
inline constexpr U8Field BoxColorScheme{17176};
inline constexpr U8Field BoxFontSize{17019};
inline constexpr U8Field BoxTabMarker{17017};
inline constexpr U8Field BoxTab{17018};
// "Box Printouts": which parts of a box score are printed (the game preferences
// and the game's confirm store them); main box only by default (BoxPrintMarker).
inline constexpr U8Field BoxPrintMain{17632};
inline constexpr U8Field BoxPrintScoresheet{17633};
inline constexpr U8Field BoxPrintPlayByPlay{17634};
inline constexpr U8Field BoxPrintRecap{17635};
// The Team Rosters window and the roster window.
inline constexpr U8Field DisplayOpenSlots{27838};
inline constexpr U8Field ReverseDivisionOrder{17407};
inline constexpr I16Field RostersTipEdition{27992};
inline constexpr U8Field RosterLastTab{16864};
inline constexpr U8Field RosterPhotosSetting{17169};
inline constexpr U8Field DisplayAllPlayersSetting{14908};
inline constexpr U8Field RosterHistorySeasonsChoice{17147};
// The column each roster tab 0..16 is sorted on (0 none) and its order (1 ascending,
// 2 descending); room for 21 tabs.
inline constexpr U8ArrayField RosterSortColumn{28092, 21};
inline constexpr U8ArrayField RosterSortOrder{28113, 21};

// The reserved run the settings of later areas take their bytes from: the record's
// largest run that no layout names, between the 90 texts at 18 and the leader
// boards at 7221. Fields are laid from its start, each area after the last.
inline constexpr std::size_t kSharedRunFirst = 1818;
inline constexpr std::size_t kSharedRunLast = 7097;
// The box printout checks' defaults (main box only) are given once, when this marker
// is not 'c'.
inline constexpr U8Field BoxPrintMarker{1818};
// One-time tips of the roster window (the edition year each was last shown in).
inline constexpr I16Field EpcTipEdition{1819};
inline constexpr I16Field CareerTipEdition{1821};
inline constexpr I16Field SortTipEdition{1823};
// The roster window's statistics: 1 real, 2 replay (the window puts anything else
// right).
inline constexpr U8Field RosterStatsChoice{1825};
// The player card's remembered choices: the history list ("Real History", "Replay
// History", "Playoff History": 0..2) and its seasons ("All Seasons", "Previous
// Seasons": 0..1); the game logs' three check boxes, given their defaults (regular
// games on, playoffs and games he did not play off) while their marker is not 'c'.
inline constexpr U8Field HistoryStatChoice{1826};
inline constexpr U8Field HistorySeasonChoice{1827};
inline constexpr U8Field GameLogChecksMarker{1828};
inline constexpr U8Field GameLogShowRegular{1829};
inline constexpr U8Field GameLogShowPlayoffs{1830};
inline constexpr U8Field GameLogShowDnp{1831};
// The opening page: the right-hand panel (index of its list), the bottom list
// (0 "Recent Games", 1 "Headlines", 2 "Upcoming"), the leagues shown (0 both, 1, 2),
// the league buttons' state (0..2) and the page's font (font list index).
inline constexpr U8Field LeaderPanelChoice{1832};
inline constexpr U8Field BottomViewChoice{1833};
inline constexpr U8Field LeaderLeagueChoice{1834};
inline constexpr U8Field LeagueButtonState{1835};
inline constexpr I16Field OpeningFontChoice{1836};
// "Generic Photo If Photo Not Available" (0/1).
inline constexpr U8Field GenericPhotoIfNoPhoto{1838};
// The box-score search: 0 every minimum must be met, 1 one or more (anything else
// reads as 0).
inline constexpr U8Field BoxSearchQualifierMode{1839};
// The matchup analysis: its display (0/1) and its four minimum lists' indexes.
inline constexpr U8Field MatchupDisplayType{1840};
inline constexpr U8Field MatchupMinPAIndex{1841};
inline constexpr U8Field MatchupMinGamesIndex{1842};
inline constexpr U8Field MatchupMinStartsIndex{1843};
inline constexpr U8Field MatchupMinInningsIndex{1844};
// The game screen's statistics boxes: font sizes (batter, pitcher; 5..20), inset
// photos (0/1 each) and the edition year the layout tip was last shown in.
inline constexpr U8ArrayField StatBoxFontSize{1845, 2};
inline constexpr U8ArrayField ShowInsetPhoto{1847, 2};
inline constexpr I16Field LayoutTipEdition{1849};
// The player database window's per-layout sort (column, order) and the what-if
// window's fielding minimum, beside the database's other per-layout bytes.
inline constexpr U8ArrayField LayoutSortColumn{1851, 90};
inline constexpr U8ArrayField LayoutSortOrder{1941, 90};
inline constexpr U8ArrayField LayoutWhatIfFieldingMinimum{2031, 90};
// The first byte of the run no field takes yet.
inline constexpr std::size_t kSharedRunNextFree = 2121;
// Fields laid from the run's end backwards, each area before the last.
// The draft screen's column checks "Age", "Value" and "Original Team" (0/1); their
// defaults (1, 0, 1) are given once, when the marker is not 'd'.
inline constexpr U8Field DraftColumnsMarker{7097};
inline constexpr U8Field DraftAgeColumn{7096};
inline constexpr U8Field DraftValueColumn{7095};
inline constexpr U8Field DraftOriginalTeamColumn{7094};
// The lowest byte of the run taken from its end.
inline constexpr std::size_t kSharedRunTailFirst = 7094;
// The game exchange: the name the last export was written under, and the folder
// button the export window last used (1 data root, 2 league, 3 program, 4 Downloads).
// Laid in the middle of the run, away from the areas laid from its two ends.
inline constexpr TextSpan LastExportName{5000, 50};
inline constexpr U8Field ExportFolderChoice{5050};
// Leader boards: the statistics set (1 real, 2 replay), the team list's entry, the
// user report last shown, the size lists' entries, the tab last shown (above 5 read
// back as 0) and the grids' heading colours (shared with the player database grid).
inline constexpr U8Field LeaderBoardStatSet{7225};
inline constexpr U8Field LeaderBoardTeamChoice{7223};
inline constexpr U8Field LeaderBoardReportChoice{7224};
inline constexpr I16Field LeaderBatListChoice{14519};
inline constexpr I16Field LeaderPitchListChoice{14521};
inline constexpr I16Field LeaderSubListChoice{14523};
inline constexpr I16Field LeaderFieldListChoice{14961};
inline constexpr U8Field LeaderBoardTab{16863};
inline constexpr I32Field GridHeaderForeColor{16812};
inline constexpr I32Field GridHeaderBackColor{16816};
// The printed player cards: 0 small, 1 large (a record that never stored it holds 0).
inline constexpr U8Field CardStyle{14960};
// Encyclopedias 1..50 (stored 0..49): 44 once the career file was rebuilt from the
// player seasons, 0 after they changed.
inline constexpr U8ArrayField CareerFileCurrent{28017, 50};
// The encyclopedia window's search as last left: names, six team abbreviations,
// years, the report, statistics and season-or-career lists, the record-list sizes
// (1..20) and the edition its tip was last shown in.
inline constexpr TextSpan EncFilterFirstName{27720, 15};
inline constexpr TextSpan EncFilterLastName{27735, 15};
inline constexpr TextArray EncFilterAbbreviations{27998, 3, 6};
inline constexpr TextSpan EncFilterFirstYear{27762, 4};
inline constexpr TextSpan EncFilterLastYear{27766, 4};
inline constexpr I16Field EncReportChoice{27770};
inline constexpr I16Field EncStatisticsChoice{27772};
inline constexpr I16Field EncSeasonCareerChoice{27774};
inline constexpr U8Field EncRecordsMax{17420};
inline constexpr U8Field EncFieldingRecordsMax{17421};
inline constexpr I16Field EncTipEdition{28089};
// The team-season window: the columns its batter (0..14) and pitcher (0..12) grids
// were last sorted by.
inline constexpr U8Field TeamWindowBatterSortColumn{17171};
inline constexpr U8Field TeamWindowPitcherSortColumn{17172};
}  // namespace setting

// Leader-board user report r (0..50), column c (0..60).
std::int16_t LeaderReportColumn(const SettingsRecord& r, int report, int column);
void SetLeaderReportColumn(SettingsRecord& r, int report, int column, std::int16_t category);
// `ReportColumnLayout`: data layout l (0..89), column c (0..30).
std::int16_t ReportColumnLayout(const SettingsRecord& r, int layout, int column);
void SetReportColumnLayout(SettingsRecord& r, int layout, int column, std::int16_t category);

}  // namespace bb
