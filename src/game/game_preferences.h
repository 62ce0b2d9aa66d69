// The game preferences: the settings fields the game-preferences window binds to
// its controls, at their places in the settings record, and the readers the game
// and its screen use. Each field keeps its width in the record (byte, 16-bit,
// 32-bit, text, or a short array); checks are 0/1, lists 0-based indexes unless the
// field says otherwise, colours &HBBGGRR.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/session/game_options.h"
#include "records/settings/settings_record.h"
#include "records/settings/sound_preferences.h"

namespace bb {

struct Program;

// `count` bytes, or 32-bit numbers, one after the other.

namespace setting {
// Fields already named with the record (the screen and other areas share them):
// VideoChalkboardOn, PlayCallBoxLayout, ComputerGameSpeed, ComputerManagesOffenses,
// ComputerManagesDefenses, HumanSubsOnly, SoundEffectsOn, NarratorOn,
// BatterAnnouncementMode, NarratePinchHitters, BoxIncludeScoresheet,
// BoxIncludePlayByPlay, AutoShowBoxAfterGame, ReportOutputMode, GameLogSortOrder,
// StartUpScreen, FavoriteTeamsUpperCase, StandingsTeamNameDisplay,
// StandingsMagicNumberMode, ThemeColor, InternetScreenName, DefaultParkPhoto.
// Fields the engine reads are named with their readers in
// engine/session/game_options.h: the announcer's comments, the home run's distance
// and fireworks, "Limit Video Extras", the computer's base coach and base stealing,
// the spectator's pause, the pitch-by-pitch innings and the infield tip.
// Arrays by PlayCallBoxLayout (0 three-quarter screen, 1 full screen):
// LineupStatsView, StatBoxInsetPhoto, StatBoxFontPoints. The chalkboard icon
// entries follow the icon list: "Position", "Initials", "Rating", "Uniform
// Number" (texts), "Circle", "Square" (shapes).
inline constexpr U8Field FielderLabelPosition{17417};
inline constexpr I16Field FielderLabelLastName{0};
inline constexpr I16Field FielderLabelRange{2};
inline constexpr I16Field FielderLabelFieldingPct{4};
inline constexpr I16Field FielderLabelArm{6};
inline constexpr I16Field FielderLabelUniformNumber{17157};
inline constexpr I16Field FieldPhotoBatter{16669};
inline constexpr I16Field FieldPhotoPitcher{16673};
inline constexpr I16Field FieldPhotoFielders{16667};
inline constexpr I16Field FieldPhotoRunners{16671};
inline constexpr I16Field GenericPhotoIfMissing{17091};
inline constexpr I16Field UniformInsteadOfPhoto{17152};
inline constexpr U8Field PlayerLabelsWithPhoto{16684};
inline constexpr U8Field FieldPhotoSize{16685};
inline constexpr U8Field PlayerLabelBorderStyle{16625};
inline constexpr U8Field PlayerLabelFontSize{14947};
inline constexpr U8Field PlayerLabelFontBold{14889};
inline constexpr U8Field VideoSpeed{14888};
inline constexpr U8Field ChalkboardIconStyle{26708};
inline constexpr U8Field ChalkboardIconPosition{17412};
inline constexpr U8Field ChalkboardIconInitials{17413};
inline constexpr U8Field ChalkboardIconRating{17414};
inline constexpr U8Field ChalkboardIconUniformNumber{17415};
inline constexpr U8Field ChalkboardIconCircle{17410};
inline constexpr U8Field ChalkboardIconSquare{17411};
inline constexpr U8Field HideStatsDuringVideo{16661};
inline constexpr U8Field ShowMainBatterPhoto{16686};
inline constexpr U8Field ShowMainPitcherPhoto{16687};
inline constexpr I16Field ShowTeamUniformPhoto{17161};
inline constexpr I16Field ShowManagerPhoto{17085};
inline constexpr U8Field ShowOnDeckHitter{17625};
inline constexpr U8Field ShowPitchCount{16852};
inline constexpr U8Field ShowPitchSpeed{14679};
inline constexpr U8Field ShowPitchType{26683};
inline constexpr U8Field ShowFenceDistances{16850};
inline constexpr I16Field ShowPlayQualityIcon{17110};
inline constexpr I16Field ShowEjectionIcon{17141};
inline constexpr I16Field ShowInjuryIcon{17139};
inline constexpr I16Field DualMonitorDisplay{16682};
inline constexpr U8Field MouseOverPlayerDisplay{16644};
inline constexpr U8Field MouseOverBoxscore{16725};
inline constexpr U8Field ShowCurrentWeather{26666};
inline constexpr U8Field ShowUsagePenalty{26677};
inline constexpr U8Field ShowMilestoneBanner{26706};
inline constexpr U8Field ScoreboardHomeRunOption{28080};
inline constexpr U8Field MainPhotoSize{26710};
inline constexpr U8Field LineupFontPoints{16662};
inline constexpr U8Field BuntRatingLocation{16716};
inline constexpr U8Field PlayCallBoxSide{16627};
inline constexpr U8ArrayField LineupStatsView{28077, 2};
inline constexpr U8ArrayField StatBoxInsetPhoto{28069, 2};
inline constexpr U8ArrayField StatBoxFontPoints{28072, 2};
inline constexpr U8Field FullScreenPlayCallBoxShape{17347};
inline constexpr U8Field PlayCallBoxSize{16862};
inline constexpr U8Field FullScreenPlayByPlayHeight{17155};
inline constexpr U8Field BatterStatBoxLocation{16657};
inline constexpr U8Field PitcherStatBoxLocation{16658};
inline constexpr U8Field FullScreenLineupDisplay{16633};
inline constexpr U8Field ScoreboardSize{16463};
inline constexpr U8Field ScoreboardTeamRecords{16690};
inline constexpr I16Field ScoreboardLOB{16665};
inline constexpr U8Field ScoreboardVisitorName{17106};
inline constexpr U8Field ScoreboardHomeName{17107};
inline constexpr I32Field ScoreboardForeColor{14891};
inline constexpr I32Field ScoreboardBackColor{14895};
inline constexpr I16Field PlayByPlaySpeed{8};
inline constexpr U8Field PlayByPlayBias{14959};
inline constexpr U8Field PlayByPlayTeamColors{16471};
inline constexpr I32Field PlayByPlayForeColor{14899};
inline constexpr I32Field PlayByPlayBackColor{14903};
inline constexpr U8Field PlayByPlayFontSize{14907};
inline constexpr TextSpan PlayByPlayFileName = PhraseFileName;
inline constexpr U8Field WarnBeforePitcherBats{16778};
inline constexpr U8Field NotifyComputerLineupChanges{14955};
inline constexpr U8Field WarnComputerPitchingChange{16467};
inline constexpr U8Field WarnComputerPinchHitter{16468};
inline constexpr U8Field WarnComputerPinchRunner{16469};
inline constexpr U8Field WarnComputerDefensiveSub{16470};
inline constexpr I16Field AlertOpponentLineupReady{28138};
inline constexpr U8Field BoxBattingExtraBases{14950};
inline constexpr U8Field BoxBattingKAndWalks{14936};
inline constexpr U8Field BoxBattingFielding{14935};
inline constexpr U8Field BoxBattingAverage{14934};
inline constexpr U8Field BoxBattingLOB{17102};
inline constexpr U8Field BoxBattingOPS{17345};
inline constexpr U8Field BoxPitchingHomeRuns{14939};
inline constexpr U8Field BoxPitchingERA{14938};
inline constexpr U8Field BoxPitchingBallStrike{16696};
inline constexpr U8Field BoxEpcStuffReport{16694};
inline constexpr U8Field BoxBatterRBITotals{14944};
inline constexpr U8Field BoxOutfieldAssists{14945};
inline constexpr U8Field BoxBatterLOBSummary{14943};
inline constexpr U8Field BoxStealsOff{14942};
inline constexpr U8Field BoxHomeRunsOff{14941};
inline constexpr U8Field BoxSubDescriptions{14940};
inline constexpr U8Field BoxStarterGameScore{16839};
inline constexpr U8Field BoxIntentionalWalksOff{17048};
inline constexpr U8Field BoxGreatPlays{17079};
inline constexpr U8Field BoxPickoffs{17405};
inline constexpr U8Field HomeRunDistanceInPlayByPlayReport{16721};
inline constexpr I32ArrayField ReportColors{14909, 4};
inline constexpr U8Field HighlightDivisionLeaders{17138};
inline constexpr U8Field HighlightLeagueLeaders{17144};
inline constexpr I16Field OpeningFontSize{16780};
inline constexpr U8ArrayField PostPlayOutcomeIcons{26689, 8};
inline constexpr U8ArrayField PostPlayCardEvents{27964, 9};
inline constexpr U8Field PostPlayCardCloseDelay{27963};
inline constexpr U8Field MatchupAnalysisDisplay{27851};
inline constexpr U8Field RunEstimateStartInning{27853};
// The zoom's stops, as the Quick menu's pause options set them: runners on base, a
// runner in scoring position, the score within 1, 2 or 3 runs; and the no-hitter
// stop (on by default: its marker reads 99 once the default has been given).
inline constexpr U8Field ZoomPauseRunnersOn{17096};
inline constexpr U8Field ZoomPauseScoringPosition{17097};
inline constexpr U8ArrayField ZoomPauseScoreWithin{17098, 3};
inline constexpr U8Field ZoomPauseMarker{17135};
inline constexpr U8Field ZoomPauseNoHitter{17136};
// The zoom also stops when a new pitcher comes in (off until the person turns it on).
// This and the box printouts (records/settings/settings_record.h) sit in the reserved run
// 17628..17659 after the scheduled-games window's bytes, clear of the roster grid's
// choices and the one-time notices' edition stamps.
inline constexpr U8Field ZoomPausePitchingChange{17631};
// The person's move windows: their check boxes, stored the moment they change, and
// the base coach window's last place (twips, kept only when it moved). The double
// switch box's check is written and never read back; it sits in the reserved run
// as well, beside the infield button's one-time tip (engine/session/game_options.h).
inline constexpr I16Field BaseCoachWindowTop{14673};
inline constexpr I16Field BaseCoachWindowLeft{14675};
inline constexpr U8Field IncludePitchersAsPinchRunners{16679};
inline constexpr U8Field IncludePitchersAsPinchHitters{16680};
inline constexpr U8Field DisplayAllBenchFielders{16858};
inline constexpr U8Field AllowReplacementsAnywhere{17636};
// One-time tips: each holds the edition year once its tip has been shown.
inline constexpr I16Field OutcomeBoxTipEdition{27854};
inline constexpr I16Field RightClickTipEdition{27990};
inline constexpr I16Field StatBoxTipEdition{28074};
}  // namespace setting


// The fields by name, for the preferences window's bindings and its saving.
enum class PreferenceKind : std::uint8_t { Byte, Int16, Int32, Text };
struct PreferenceField {
  const char* name;
  std::size_t at;
  PreferenceKind kind;
  std::size_t count;  // elements of an array, characters of a text, else 1
};
const std::vector<PreferenceField>& GamePreferenceFields();
const PreferenceField* FindGamePreferenceField(const std::string& name);
// A number field's element (0 for a single field); 0 for a text or a bad index.
std::int32_t GamePreferenceValue(const SettingsRecord& r, const PreferenceField& f, std::size_t element = 0);
void SetGamePreferenceValue(SettingsRecord& r, const PreferenceField& f, std::size_t element, std::int32_t v);

// The whole record, for the screen's routines.
const SettingsRecord& GamePreferences(Program& p);

}  // namespace bb
