/*
 * Gives preferences in the settings record a name, so that code can list them and read or write
 * them without knowing the field at compile time. BuildFields turns typed field descriptors into
 * one uniform list of name, offset, kind and element count; GamePreferenceFields keeps that list
 * and FindGamePreferenceField looks a name up in it. The entry found goes, with a SettingsRecord,
 * to GamePreferenceValue or SetGamePreferenceValue, which work out where one element lies and use
 * the accessor of its width. Text fields are listed, but these two do not carry their contents.
 * The list itself holds no values; those stay in the record.
 */
#include "game/game_preferences.h"

#include "program/program.h"
#include "program/settings_state.h"

namespace bb {
namespace {

// There is one overload per descriptor type, so the compiler picks the kind from the setting
// itself and the table below cannot state a different one. The name stays null until BuildFields
// fills it in.
PreferenceField Entry(U8Field f) { return {nullptr, f.at, PreferenceKind::Byte, 1}; }
PreferenceField Entry(I16Field f) { return {nullptr, f.at, PreferenceKind::Int16, 1}; }
PreferenceField Entry(I32Field f) { return {nullptr, f.at, PreferenceKind::Int32, 1}; }
// For text the count carries the width of the span, not a number of values. It still tells a
// caller how much room the field has, though GamePreferenceValue and SetGamePreferenceValue turn
// text away.
PreferenceField Entry(TextSpan f) { return {nullptr, f.at, PreferenceKind::Text, f.width}; }
// An array differs from a single field by its count alone: both have the kind Byte, and a single
// field is treated as an array of one, reached with element 0.
PreferenceField Entry(U8ArrayField f) { return {nullptr, f.at, PreferenceKind::Byte, f.count}; }
PreferenceField Entry(I32ArrayField f) { return {nullptr, f.at, PreferenceKind::Int32, f.count}; }

// Pairs a name with its entry while the table is written out. It is used only inside BuildFields;
// callers get plain PreferenceField entries.
struct Named {
  const char* name;
  PreferenceField field;
};

std::vector<PreferenceField> BuildFields() {
  // Each row gives its setting twice, as text and as an identifier. The compiler checks the
  // identifier only; the text is what FindGamePreferenceField compares, so a misspelt one compiles
  // but is not found under the intended name. Should a name appear in two rows, the first would
  // win the lookup. A setting without a row cannot be reached by name. The order of the rows is
  // the order in which callers see the list.
  const Named named[] = {
    {"FielderLabelPosition", Entry(setting::FielderLabelPosition)},
    {"FielderLabelLastName", Entry(setting::FielderLabelLastName)},
    {"FielderLabelRange", Entry(setting::FielderLabelRange)},
    {"FielderLabelFieldingPct", Entry(setting::FielderLabelFieldingPct)},
    {"FielderLabelArm", Entry(setting::FielderLabelArm)},
    {"FielderLabelUniformNumber", Entry(setting::FielderLabelUniformNumber)},
    {"FieldPhotoBatter", Entry(setting::FieldPhotoBatter)},
    {"FieldPhotoPitcher", Entry(setting::FieldPhotoPitcher)},
    {"FieldPhotoFielders", Entry(setting::FieldPhotoFielders)},
    {"FieldPhotoRunners", Entry(setting::FieldPhotoRunners)},
    {"GenericPhotoIfMissing", Entry(setting::GenericPhotoIfMissing)},
    {"UniformInsteadOfPhoto", Entry(setting::UniformInsteadOfPhoto)},
    {"PlayerLabelsWithPhoto", Entry(setting::PlayerLabelsWithPhoto)},
    {"FieldPhotoSize", Entry(setting::FieldPhotoSize)},
    {"PlayerLabelBorderStyle", Entry(setting::PlayerLabelBorderStyle)},
    {"PlayerLabelFontSize", Entry(setting::PlayerLabelFontSize)},
    {"PlayerLabelFontBold", Entry(setting::PlayerLabelFontBold)},
    {"VideoChalkboardOn", Entry(setting::VideoChalkboardOn)},
    {"VideoSpeed", Entry(setting::VideoSpeed)},
    {"ChalkboardIconStyle", Entry(setting::ChalkboardIconStyle)},
    {"ChalkboardIconPosition", Entry(setting::ChalkboardIconPosition)},
    {"ChalkboardIconInitials", Entry(setting::ChalkboardIconInitials)},
    {"ChalkboardIconRating", Entry(setting::ChalkboardIconRating)},
    {"ChalkboardIconUniformNumber", Entry(setting::ChalkboardIconUniformNumber)},
    {"ChalkboardIconCircle", Entry(setting::ChalkboardIconCircle)},
    {"ChalkboardIconSquare", Entry(setting::ChalkboardIconSquare)},
    {"HideStatsDuringVideo", Entry(setting::HideStatsDuringVideo)},
    {"LimitVideoExtras", Entry(setting::LimitVideoExtras)},
    {"ShowMainBatterPhoto", Entry(setting::ShowMainBatterPhoto)},
    {"ShowMainPitcherPhoto", Entry(setting::ShowMainPitcherPhoto)},
    {"ShowTeamUniformPhoto", Entry(setting::ShowTeamUniformPhoto)},
    {"ShowManagerPhoto", Entry(setting::ShowManagerPhoto)},
    {"ShowOnDeckHitter", Entry(setting::ShowOnDeckHitter)},
    {"ShowPitchCount", Entry(setting::ShowPitchCount)},
    {"ShowPitchSpeed", Entry(setting::ShowPitchSpeed)},
    {"ShowPitchType", Entry(setting::ShowPitchType)},
    {"ShowFenceDistances", Entry(setting::ShowFenceDistances)},
    {"ShowPlayQualityIcon", Entry(setting::ShowPlayQualityIcon)},
    {"ShowEjectionIcon", Entry(setting::ShowEjectionIcon)},
    {"ShowInjuryIcon", Entry(setting::ShowInjuryIcon)},
    {"DualMonitorDisplay", Entry(setting::DualMonitorDisplay)},
    {"MouseOverPlayerDisplay", Entry(setting::MouseOverPlayerDisplay)},
    {"MouseOverBoxscore", Entry(setting::MouseOverBoxscore)},
    {"PauseEachInningSpectator", Entry(setting::PauseEachInningSpectator)},
    {"ShowCurrentWeather", Entry(setting::ShowCurrentWeather)},
    {"ShowUsagePenalty", Entry(setting::ShowUsagePenalty)},
    {"ShowMilestoneBanner", Entry(setting::ShowMilestoneBanner)},
    {"ScoreboardHomeRunOption", Entry(setting::ScoreboardHomeRunOption)},
    {"MainPhotoSize", Entry(setting::MainPhotoSize)},
    {"LineupFontPoints", Entry(setting::LineupFontPoints)},
    {"BuntRatingLocation", Entry(setting::BuntRatingLocation)},
    {"PlayCallBoxLayout", Entry(setting::PlayCallBoxLayout)},
    {"PlayCallBoxSide", Entry(setting::PlayCallBoxSide)},
    {"LineupStatsView", Entry(setting::LineupStatsView)},
    {"StatBoxInsetPhoto", Entry(setting::StatBoxInsetPhoto)},
    {"StatBoxFontPoints", Entry(setting::StatBoxFontPoints)},
    {"FullScreenPlayCallBoxShape", Entry(setting::FullScreenPlayCallBoxShape)},
    {"PlayCallBoxSize", Entry(setting::PlayCallBoxSize)},
    {"FullScreenPlayByPlayHeight", Entry(setting::FullScreenPlayByPlayHeight)},
    {"BatterStatBoxLocation", Entry(setting::BatterStatBoxLocation)},
    {"PitcherStatBoxLocation", Entry(setting::PitcherStatBoxLocation)},
    {"FullScreenLineupDisplay", Entry(setting::FullScreenLineupDisplay)},
    {"ScoreboardSize", Entry(setting::ScoreboardSize)},
    {"ScoreboardTeamRecords", Entry(setting::ScoreboardTeamRecords)},
    {"ScoreboardLOB", Entry(setting::ScoreboardLOB)},
    {"ScoreboardVisitorName", Entry(setting::ScoreboardVisitorName)},
    {"ScoreboardHomeName", Entry(setting::ScoreboardHomeName)},
    {"ScoreboardForeColor", Entry(setting::ScoreboardForeColor)},
    {"ScoreboardBackColor", Entry(setting::ScoreboardBackColor)},
    {"PlayByPlaySpeed", Entry(setting::PlayByPlaySpeed)},
    {"ComputerGameSpeed", Entry(setting::ComputerGameSpeed)},
    {"GameStartCommentsOn", Entry(setting::GameStartCommentsOn)},
    {"BatterCommentsOn", Entry(setting::BatterCommentsOn)},
    {"NewPitcherCommentsOn", Entry(setting::NewPitcherCommentsOn)},
    {"InningRecapOn", Entry(setting::InningRecapOn)},
    {"BaseRunnerSituationOn", Entry(setting::BaseRunnerSituationOn)},
    {"HomeRunDistanceInPlayByPlay", Entry(setting::HomeRunDistanceInPlayByPlay)},
    {"PlayByPlayBias", Entry(setting::PlayByPlayBias)},
    {"PlayByPlayTeamColors", Entry(setting::PlayByPlayTeamColors)},
    {"ShortPlayByPlay", Entry(setting::ShortPlayByPlay)},
    {"PlayByPlayForeColor", Entry(setting::PlayByPlayForeColor)},
    {"PlayByPlayBackColor", Entry(setting::PlayByPlayBackColor)},
    {"PlayByPlayFontSize", Entry(setting::PlayByPlayFontSize)},
    {"PlayByPlayFileName", Entry(setting::PlayByPlayFileName)},
    {"ComputerManagesOffenses", Entry(setting::ComputerManagesOffenses)},
    {"ComputerManagesDefenses", Entry(setting::ComputerManagesDefenses)},
    {"WarnBeforePitcherBats", Entry(setting::WarnBeforePitcherBats)},
    {"ComputerBaseStealing", Entry(setting::ComputerBaseStealing)},
    {"HumanSubsOnly", Entry(setting::HumanSubsOnly)},
    {"ComputerBaseCoach", Entry(setting::ComputerBaseCoach)},
    {"NotifyComputerLineupChanges", Entry(setting::NotifyComputerLineupChanges)},
    {"WarnComputerPitchingChange", Entry(setting::WarnComputerPitchingChange)},
    {"WarnComputerPinchHitter", Entry(setting::WarnComputerPinchHitter)},
    {"WarnComputerPinchRunner", Entry(setting::WarnComputerPinchRunner)},
    {"WarnComputerDefensiveSub", Entry(setting::WarnComputerDefensiveSub)},
    {"PitchByPitchBasesEmpty", Entry(setting::PitchByPitchBasesEmpty)},
    {"PitchByPitchRunnersOn", Entry(setting::PitchByPitchRunnersOn)},
    {"PitchByPitchScoreWithin", Entry(setting::PitchByPitchScoreWithin)},
    {"SoundEffectsOn", Entry(setting::SoundEffectsOn)},
    {"GameActionVolume", Entry(setting::GameActionVolume)},
    {"CrowdReactionVolume", Entry(setting::CrowdReactionVolume)},
    {"AmbientCrowdVolume", Entry(setting::AmbientCrowdVolume)},
    {"UmpireVolume", Entry(setting::UmpireVolume)},
    {"PlateMusicVolume", Entry(setting::PlateMusicVolume)},
    {"RallySoundVolume", Entry(setting::RallySoundVolume)},
    {"PlateMusicSeconds", Entry(setting::PlateMusicSeconds)},
    {"HomeRunFireworks", Entry(setting::HomeRunFireworks)},
    {"NationalAnthemOn", Entry(setting::NationalAnthemOn)},
    {"SeventhInningStretchOn", Entry(setting::SeventhInningStretchOn)},
    {"HomeVictorySongOn", Entry(setting::HomeVictorySongOn)},
    {"SoundVideoCompatibilityMode", Entry(setting::SoundVideoCompatibilityMode)},
    {"NarratorOn", Entry(setting::NarratorOn)},
    {"NarratorVoice", Entry(setting::NarratorVoice)},
    {"NarratorSpeed", Entry(setting::NarratorSpeed)},
    {"NarratorVolume", Entry(setting::NarratorVolume)},
    {"BatterAnnouncementMode", Entry(setting::BatterAnnouncementMode)},
    {"NarratePinchHitters", Entry(setting::NarratePinchHitters)},
    {"NarratePinchRunners", Entry(setting::NarratePinchRunners)},
    {"NarratePitchers", Entry(setting::NarratePitchers)},
    {"NarrateFullPlayByPlay", Entry(setting::NarrateFullPlayByPlay)},
    {"NarratePlaySynopsis", Entry(setting::NarratePlaySynopsis)},
    {"NarrateInningRecap", Entry(setting::NarrateInningRecap)},
    {"NarratePregame", Entry(setting::NarratePregame)},
    {"NarratePostgame", Entry(setting::NarratePostgame)},
    {"AlertOpponentLineupReady", Entry(setting::AlertOpponentLineupReady)},
    {"BoxBattingExtraBases", Entry(setting::BoxBattingExtraBases)},
    {"BoxBattingKAndWalks", Entry(setting::BoxBattingKAndWalks)},
    {"BoxBattingFielding", Entry(setting::BoxBattingFielding)},
    {"BoxBattingAverage", Entry(setting::BoxBattingAverage)},
    {"BoxBattingLOB", Entry(setting::BoxBattingLOB)},
    {"BoxBattingOPS", Entry(setting::BoxBattingOPS)},
    {"BoxPitchingHomeRuns", Entry(setting::BoxPitchingHomeRuns)},
    {"BoxPitchingERA", Entry(setting::BoxPitchingERA)},
    {"BoxPitchingBallStrike", Entry(setting::BoxPitchingBallStrike)},
    {"BoxEpcStuffReport", Entry(setting::BoxEpcStuffReport)},
    {"BoxBatterRBITotals", Entry(setting::BoxBatterRBITotals)},
    {"BoxOutfieldAssists", Entry(setting::BoxOutfieldAssists)},
    {"BoxBatterLOBSummary", Entry(setting::BoxBatterLOBSummary)},
    {"BoxStealsOff", Entry(setting::BoxStealsOff)},
    {"BoxHomeRunsOff", Entry(setting::BoxHomeRunsOff)},
    {"BoxSubDescriptions", Entry(setting::BoxSubDescriptions)},
    {"BoxStarterGameScore", Entry(setting::BoxStarterGameScore)},
    {"BoxIntentionalWalksOff", Entry(setting::BoxIntentionalWalksOff)},
    {"BoxGreatPlays", Entry(setting::BoxGreatPlays)},
    {"BoxPickoffs", Entry(setting::BoxPickoffs)},
    {"HomeRunDistanceInBox", Entry(setting::HomeRunDistanceInBox)},
    {"HomeRunDistanceInScoresheet", Entry(setting::HomeRunDistanceInScoresheet)},
    {"HomeRunDistanceInPlayByPlayReport", Entry(setting::HomeRunDistanceInPlayByPlayReport)},
    {"BoxIncludeScoresheet", Entry(setting::BoxIncludeScoresheet)},
    {"BoxIncludePlayByPlay", Entry(setting::BoxIncludePlayByPlay)},
    {"BoxDisplayStyle", Entry(setting::BoxDisplayStyle)},
    {"AutoShowBoxAfterGame", Entry(setting::AutoShowBoxAfterGame)},
    {"BoxColorScheme", Entry(setting::BoxColorScheme)},
    {"ReportOutputMode", Entry(setting::ReportOutputMode)},
    {"BoxReportOutputMode", Entry(setting::BoxReportOutputMode)},
    {"GameLogSortOrder", Entry(setting::GameLogSortOrder)},
    {"ReportColors", Entry(setting::ReportColors)},
    {"StartUpScreen", Entry(setting::StartUpScreen)},
    {"FavoriteTeamsUpperCase", Entry(setting::FavoriteTeamsUpperCase)},
    {"StandingsTeamNameDisplay", Entry(setting::StandingsTeamNameDisplay)},
    {"StandingsMagicNumberMode", Entry(setting::StandingsMagicNumberMode)},
    {"ReverseDivisionOrder", Entry(setting::ReverseDivisionOrder)},
    {"HighlightDivisionLeaders", Entry(setting::HighlightDivisionLeaders)},
    {"HighlightLeagueLeaders", Entry(setting::HighlightLeagueLeaders)},
    {"OpeningFontSize", Entry(setting::OpeningFontSize)},
    {"ThemeColor", Entry(setting::ThemeColor)},
    {"PostPlayOutcomeIcons", Entry(setting::PostPlayOutcomeIcons)},
    {"PostPlayCardEvents", Entry(setting::PostPlayCardEvents)},
    {"PostPlayCardCloseDelay", Entry(setting::PostPlayCardCloseDelay)},
    {"MatchupAnalysisDisplay", Entry(setting::MatchupAnalysisDisplay)},
    {"RunEstimateStartInning", Entry(setting::RunEstimateStartInning)},
    {"InternetScreenName", Entry(setting::InternetScreenName)},
    {"DefaultParkPhoto", Entry(setting::DefaultParkPhoto)},
  };
  std::vector<PreferenceField> out;
  out.reserve(std::size(named));
  for (const Named& n : named) {
    // Works on a copy, as the table is const. Only the pointer to the name is stored, which is
    // sound after the table is gone because it points to a string literal, and those last as long
    // as the program.
    PreferenceField f = n.field;
    f.name = n.name;
    out.push_back(f);
  }
  return out;
}

// The distance in bytes from one element to the next. It must agree with the accessors used by the
// reader and the writer below: with a wrong width element 0 would still be right, but the elements
// after it would be taken from the wrong place.
std::size_t ElementWidth(PreferenceKind kind) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point here
  // when a kind is added. The two switches further down need the new kind as well.
  switch (kind) {
    case PreferenceKind::Byte: return 1;
    case PreferenceKind::Int16: return 2;
    case PreferenceKind::Int32: return 4;
    case PreferenceKind::Text: return 1;
  }
  // Reached only by a value that is none of the four kinds; it also gives the function a result on
  // every path.
  return 1;
}

}  // namespace

const std::vector<PreferenceField>& GamePreferenceFields() {
  // Built on the first call and shared from then on. C++ runs the initialisation of a local static
  // once, even when several threads arrive together. The list is const afterwards, so references
  // and pointers into it stay good until static objects are destroyed at exit.
  static const std::vector<PreferenceField> fields = BuildFields();
  return fields;
}

// Scans from the front and compares the whole name with its case: "NarratorOn" is found,
// "narratoron" gives null. Test for null before going on, as the reader and the writer take the
// field by reference. The result points into the shared list, so the caller must not free it and
// may keep it, which spares a repeated scan for a name used often.
const PreferenceField* FindGamePreferenceField(const std::string& name) {
  for (const PreferenceField& f : GamePreferenceFields()) {
    if (name == f.name) return &f;
  }
  return nullptr;
}

// Gives one element widened to 32 bits. Text and an element past the end give 0, which looks the
// same as a stored 0; a caller to whom the difference matters checks the field's kind and count
// first.
std::int32_t GamePreferenceValue(const SettingsRecord& r, const PreferenceField& f, std::size_t element) {
  // Valid elements run from 0 to count - 1, so a single field accepts only 0. The type is
  // unsigned: a negative number passed in becomes a huge one and is turned away here too. The test
  // has to come before the offset is used, or the read would land in another setting's bytes.
  if (f.kind == PreferenceKind::Text || element >= f.count) return 0;
  // Elements lie side by side. For an Int32 field at offset 100, element 2 is at 100 + 2 * 4 =
  // 108; for an Int16 field it is at 104, and for a Byte field at 102.
  std::size_t at = f.at + element * ElementWidth(f.kind);
  switch (f.kind) {
    case PreferenceKind::Byte: return r.U8(at);
    case PreferenceKind::Int16: return r.I16(at);
    case PreferenceKind::Int32: return r.I32(at);
    // Text has already been turned away; the case is there so that the switch names every kind.
    case PreferenceKind::Text: break;
  }
  return 0;
}

// Mirrors GamePreferenceValue, with the same test and the same offset, so an element written here
// is read back from the same place. Keep the two in step. A write that is turned away leaves the
// record as it was, and since nothing is returned the caller is not told.
void SetGamePreferenceValue(SettingsRecord& r, const PreferenceField& f, std::size_t element, std::int32_t v) {
  if (f.kind == PreferenceKind::Text || element >= f.count) return;
  std::size_t at = f.at + element * ElementWidth(f.kind);
  switch (f.kind) {
    // The value is cut to the width of the field, not clamped: 300 is stored as 300 - 256 = 44,
    // and -1 as 255. Callers that need a number kept as it is must stay within 0 to 255.
    case PreferenceKind::Byte: r.SetU8(at, static_cast<std::uint8_t>(v)); break;
    // Two signed bytes keep -32768 to 32767. Beyond that the number wraps on the usual platforms:
    // 40000 becomes 40000 - 65536 = -25536.
    case PreferenceKind::Int16: r.SetI16(at, static_cast<std::int16_t>(v)); break;
    case PreferenceKind::Int32: r.SetI32(at, v); break;
    case PreferenceKind::Text: break;
  }
}

// Hands out the live record, not a copy, so a caller that holds the reference sees later changes.
// p.settings must be set before the call, and the reference is good only while that settings
// object stands. It is const: SetGamePreferenceValue needs a record that may be changed, so a
// writer has to reach it another way, such as through p.settings.
const SettingsRecord& GamePreferences(Program& p) { return p.settings->record; }

}  // namespace bb
