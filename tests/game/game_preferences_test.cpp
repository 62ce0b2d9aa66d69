/*
 * Pins down where the game's preferences live in the settings record. The kExpected table gives a
 * name, byte offset, kind and count for each one, and the first four tests walk it. They compare
 * the program's field list with it, check that the rows neither overlap nor enter the shared run,
 * and send test numbers through the setter and getter while reading the raw bytes separately. The
 * last two tests use literal offsets for text, array elements and two yes/no readers. Moving a
 * field in the program therefore means changing its row here, and sometimes a literal offset
 * further down.
 */
#include "game/game_preferences.h"

#include <set>

#include <gtest/gtest.h>

#include "program/settings_state.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

// One row of the table. The numbers are written out by hand instead of being taken from the
// program's field list, so a field that moves there shows up as a difference here.
struct Expected {
  const char* name;
  // Byte offset from the start of the record's raw bytes. Fields are packed without alignment:
  // FieldPhotoBatter is a two-byte number at the odd offset 16669.
  std::size_t at;
  PreferenceKind kind;
  // Number of elements for the numeric kinds, but length in bytes for Text. ReportColors with
  // count 4 takes 16 bytes, while PlayByPlayFileName with count 50 takes 50.
  std::size_t count;
};

// Every game preference with its place and width in the settings record.
const Expected kExpected[] = {
      {"FielderLabelPosition", 17417, PreferenceKind::Byte, 1},
      {"FielderLabelLastName", 0, PreferenceKind::Int16, 1},
      {"FielderLabelRange", 2, PreferenceKind::Int16, 1},
      {"FielderLabelFieldingPct", 4, PreferenceKind::Int16, 1},
      {"FielderLabelArm", 6, PreferenceKind::Int16, 1},
      {"FielderLabelUniformNumber", 17157, PreferenceKind::Int16, 1},
      {"FieldPhotoBatter", 16669, PreferenceKind::Int16, 1},
      {"FieldPhotoPitcher", 16673, PreferenceKind::Int16, 1},
      {"FieldPhotoFielders", 16667, PreferenceKind::Int16, 1},
      {"FieldPhotoRunners", 16671, PreferenceKind::Int16, 1},
      {"GenericPhotoIfMissing", 17091, PreferenceKind::Int16, 1},
      {"UniformInsteadOfPhoto", 17152, PreferenceKind::Int16, 1},
      {"PlayerLabelsWithPhoto", 16684, PreferenceKind::Byte, 1},
      {"FieldPhotoSize", 16685, PreferenceKind::Byte, 1},
      {"PlayerLabelBorderStyle", 16625, PreferenceKind::Byte, 1},
      {"PlayerLabelFontSize", 14947, PreferenceKind::Byte, 1},
      {"PlayerLabelFontBold", 14889, PreferenceKind::Byte, 1},
      {"VideoChalkboardOn", 14887, PreferenceKind::Byte, 1},
      {"VideoSpeed", 14888, PreferenceKind::Byte, 1},
      {"ChalkboardIconStyle", 26708, PreferenceKind::Byte, 1},
      {"ChalkboardIconPosition", 17412, PreferenceKind::Byte, 1},
      {"ChalkboardIconInitials", 17413, PreferenceKind::Byte, 1},
      {"ChalkboardIconRating", 17414, PreferenceKind::Byte, 1},
      {"ChalkboardIconUniformNumber", 17415, PreferenceKind::Byte, 1},
      {"ChalkboardIconCircle", 17410, PreferenceKind::Byte, 1},
      {"ChalkboardIconSquare", 17411, PreferenceKind::Byte, 1},
      {"HideStatsDuringVideo", 16661, PreferenceKind::Byte, 1},
      {"LimitVideoExtras", 17403, PreferenceKind::Byte, 1},
      {"ShowMainBatterPhoto", 16686, PreferenceKind::Byte, 1},
      {"ShowMainPitcherPhoto", 16687, PreferenceKind::Byte, 1},
      {"ShowTeamUniformPhoto", 17161, PreferenceKind::Int16, 1},
      {"ShowManagerPhoto", 17085, PreferenceKind::Int16, 1},
      {"ShowOnDeckHitter", 17625, PreferenceKind::Byte, 1},
      {"ShowPitchCount", 16852, PreferenceKind::Byte, 1},
      {"ShowPitchSpeed", 14679, PreferenceKind::Byte, 1},
      {"ShowPitchType", 26683, PreferenceKind::Byte, 1},
      {"ShowFenceDistances", 16850, PreferenceKind::Byte, 1},
      {"ShowPlayQualityIcon", 17110, PreferenceKind::Int16, 1},
      {"ShowEjectionIcon", 17141, PreferenceKind::Int16, 1},
      {"ShowInjuryIcon", 17139, PreferenceKind::Int16, 1},
      {"DualMonitorDisplay", 16682, PreferenceKind::Int16, 1},
      {"MouseOverPlayerDisplay", 16644, PreferenceKind::Byte, 1},
      {"MouseOverBoxscore", 16725, PreferenceKind::Byte, 1},
      {"PauseEachInningSpectator", 14957, PreferenceKind::Byte, 1},
      {"ShowCurrentWeather", 26666, PreferenceKind::Byte, 1},
      {"ShowUsagePenalty", 26677, PreferenceKind::Byte, 1},
      {"ShowMilestoneBanner", 26706, PreferenceKind::Byte, 1},
      {"ScoreboardHomeRunOption", 28080, PreferenceKind::Byte, 1},
      {"MainPhotoSize", 26710, PreferenceKind::Byte, 1},
      {"LineupFontPoints", 16662, PreferenceKind::Byte, 1},
      {"BuntRatingLocation", 16716, PreferenceKind::Byte, 1},
      {"PlayCallBoxLayout", 16626, PreferenceKind::Byte, 1},
      {"PlayCallBoxSide", 16627, PreferenceKind::Byte, 1},
      {"LineupStatsView", 28077, PreferenceKind::Byte, 2},
      {"StatBoxInsetPhoto", 28069, PreferenceKind::Byte, 2},
      {"StatBoxFontPoints", 28072, PreferenceKind::Byte, 2},
      {"FullScreenPlayCallBoxShape", 17347, PreferenceKind::Byte, 1},
      {"PlayCallBoxSize", 16862, PreferenceKind::Byte, 1},
      {"FullScreenPlayByPlayHeight", 17155, PreferenceKind::Byte, 1},
      {"BatterStatBoxLocation", 16657, PreferenceKind::Byte, 1},
      {"PitcherStatBoxLocation", 16658, PreferenceKind::Byte, 1},
      {"FullScreenLineupDisplay", 16633, PreferenceKind::Byte, 1},
      {"ScoreboardSize", 16463, PreferenceKind::Byte, 1},
      {"ScoreboardTeamRecords", 16690, PreferenceKind::Byte, 1},
      {"ScoreboardLOB", 16665, PreferenceKind::Int16, 1},
      {"ScoreboardVisitorName", 17106, PreferenceKind::Byte, 1},
      {"ScoreboardHomeName", 17107, PreferenceKind::Byte, 1},
      {"ScoreboardForeColor", 14891, PreferenceKind::Int32, 1},
      {"ScoreboardBackColor", 14895, PreferenceKind::Int32, 1},
      {"PlayByPlaySpeed", 8, PreferenceKind::Int16, 1},
      {"ComputerGameSpeed", 14882, PreferenceKind::Byte, 1},
      {"GameStartCommentsOn", 26685, PreferenceKind::Byte, 1},
      {"BatterCommentsOn", 16, PreferenceKind::Byte, 1},
      {"NewPitcherCommentsOn", 17, PreferenceKind::Byte, 1},
      {"InningRecapOn", 14577, PreferenceKind::Byte, 1},
      {"BaseRunnerSituationOn", 14576, PreferenceKind::Byte, 1},
      {"HomeRunDistanceInPlayByPlay", 14949, PreferenceKind::Byte, 1},
      {"PlayByPlayBias", 14959, PreferenceKind::Byte, 1},
      {"PlayByPlayTeamColors", 16471, PreferenceKind::Byte, 1},
      {"ShortPlayByPlay", 16472, PreferenceKind::Byte, 1},
      {"PlayByPlayForeColor", 14899, PreferenceKind::Int32, 1},
      {"PlayByPlayBackColor", 14903, PreferenceKind::Int32, 1},
      {"PlayByPlayFontSize", 14907, PreferenceKind::Byte, 1},
      {"PlayByPlayFileName", 16727, PreferenceKind::Text, 50},
      {"ComputerManagesOffenses", 17042, PreferenceKind::Byte, 1},
      {"ComputerManagesDefenses", 17043, PreferenceKind::Byte, 1},
      {"WarnBeforePitcherBats", 16778, PreferenceKind::Byte, 1},
      {"ComputerBaseStealing", 14953, PreferenceKind::Byte, 1},
      {"HumanSubsOnly", 14948, PreferenceKind::Byte, 1},
      {"ComputerBaseCoach", 14890, PreferenceKind::Byte, 1},
      {"NotifyComputerLineupChanges", 14955, PreferenceKind::Byte, 1},
      {"WarnComputerPitchingChange", 16467, PreferenceKind::Byte, 1},
      {"WarnComputerPinchHitter", 16468, PreferenceKind::Byte, 1},
      {"WarnComputerPinchRunner", 16469, PreferenceKind::Byte, 1},
      {"WarnComputerDefensiveSub", 16470, PreferenceKind::Byte, 1},
      {"PitchByPitchBasesEmpty", 16628, PreferenceKind::Byte, 1},
      {"PitchByPitchRunnersOn", 16629, PreferenceKind::Byte, 1},
      {"PitchByPitchScoreWithin", 16630, PreferenceKind::Byte, 1},
      {"SoundEffectsOn", 16832, PreferenceKind::Byte, 1},
      {"GameActionVolume", 16787, PreferenceKind::Int16, 1},
      {"CrowdReactionVolume", 16791, PreferenceKind::Int16, 1},
      {"AmbientCrowdVolume", 16789, PreferenceKind::Int16, 1},
      {"UmpireVolume", 16795, PreferenceKind::Int16, 1},
      {"PlateMusicVolume", 17350, PreferenceKind::Byte, 1},
      {"RallySoundVolume", 27831, PreferenceKind::Int16, 1},
      {"PlateMusicSeconds", 16799, PreferenceKind::Int16, 1},
      {"HomeRunFireworks", 16793, PreferenceKind::Int16, 1},
      {"NationalAnthemOn", 26670, PreferenceKind::Byte, 1},
      {"SeventhInningStretchOn", 26671, PreferenceKind::Byte, 1},
      {"HomeVictorySongOn", 27713, PreferenceKind::Byte, 1},
      {"SoundVideoCompatibilityMode", 16845, PreferenceKind::Byte, 1},
      {"NarratorOn", 17081, PreferenceKind::Int16, 1},
      {"NarratorVoice", 17045, PreferenceKind::Int16, 1},
      {"NarratorSpeed", 17036, PreferenceKind::Int16, 1},
      {"NarratorVolume", 17095, PreferenceKind::Byte, 1},
      {"BatterAnnouncementMode", 17022, PreferenceKind::Int16, 1},
      {"NarratePinchHitters", 17145, PreferenceKind::Byte, 1},
      {"NarratePinchRunners", 17049, PreferenceKind::Byte, 1},
      {"NarratePitchers", 17024, PreferenceKind::Int16, 1},
      {"NarrateFullPlayByPlay", 17026, PreferenceKind::Int16, 1},
      {"NarratePlaySynopsis", 17028, PreferenceKind::Int16, 1},
      {"NarrateInningRecap", 17030, PreferenceKind::Int16, 1},
      {"NarratePregame", 17032, PreferenceKind::Int16, 1},
      {"NarratePostgame", 17034, PreferenceKind::Int16, 1},
      {"AlertOpponentLineupReady", 28138, PreferenceKind::Int16, 1},
      {"BoxBattingExtraBases", 14950, PreferenceKind::Byte, 1},
      {"BoxBattingKAndWalks", 14936, PreferenceKind::Byte, 1},
      {"BoxBattingFielding", 14935, PreferenceKind::Byte, 1},
      {"BoxBattingAverage", 14934, PreferenceKind::Byte, 1},
      {"BoxBattingLOB", 17102, PreferenceKind::Byte, 1},
      {"BoxBattingOPS", 17345, PreferenceKind::Byte, 1},
      {"BoxPitchingHomeRuns", 14939, PreferenceKind::Byte, 1},
      {"BoxPitchingERA", 14938, PreferenceKind::Byte, 1},
      {"BoxPitchingBallStrike", 16696, PreferenceKind::Byte, 1},
      {"BoxEpcStuffReport", 16694, PreferenceKind::Byte, 1},
      {"BoxBatterRBITotals", 14944, PreferenceKind::Byte, 1},
      {"BoxOutfieldAssists", 14945, PreferenceKind::Byte, 1},
      {"BoxBatterLOBSummary", 14943, PreferenceKind::Byte, 1},
      {"BoxStealsOff", 14942, PreferenceKind::Byte, 1},
      {"BoxHomeRunsOff", 14941, PreferenceKind::Byte, 1},
      {"BoxSubDescriptions", 14940, PreferenceKind::Byte, 1},
      {"BoxStarterGameScore", 16839, PreferenceKind::Byte, 1},
      {"BoxIntentionalWalksOff", 17048, PreferenceKind::Byte, 1},
      {"BoxGreatPlays", 17079, PreferenceKind::Byte, 1},
      {"BoxPickoffs", 17405, PreferenceKind::Byte, 1},
      {"HomeRunDistanceInBox", 16719, PreferenceKind::Byte, 1},
      {"HomeRunDistanceInScoresheet", 16720, PreferenceKind::Byte, 1},
      {"HomeRunDistanceInPlayByPlayReport", 16721, PreferenceKind::Byte, 1},
      {"BoxIncludeScoresheet", 16723, PreferenceKind::Byte, 1},
      {"BoxIncludePlayByPlay", 16724, PreferenceKind::Byte, 1},
      {"BoxDisplayStyle", 17051, PreferenceKind::Byte, 1},
      {"AutoShowBoxAfterGame", 17174, PreferenceKind::Byte, 1},
      {"BoxColorScheme", 17176, PreferenceKind::Byte, 1},
      {"ReportOutputMode", 16631, PreferenceKind::Byte, 1},
      {"BoxReportOutputMode", 26679, PreferenceKind::Byte, 1},
      {"GameLogSortOrder", 16830, PreferenceKind::Byte, 1},
      {"ReportColors", 14909, PreferenceKind::Int32, 4},
      {"StartUpScreen", 27857, PreferenceKind::Byte, 1},
      {"FavoriteTeamsUpperCase", 27847, PreferenceKind::Byte, 1},
      {"StandingsTeamNameDisplay", 27846, PreferenceKind::Byte, 1},
      {"StandingsMagicNumberMode", 16798, PreferenceKind::Byte, 1},
      {"ReverseDivisionOrder", 17407, PreferenceKind::Byte, 1},
      {"HighlightDivisionLeaders", 17138, PreferenceKind::Byte, 1},
      {"HighlightLeagueLeaders", 17144, PreferenceKind::Byte, 1},
      {"OpeningFontSize", 16780, PreferenceKind::Int16, 1},
      {"ThemeColor", 16834, PreferenceKind::Int32, 1},
      {"PostPlayOutcomeIcons", 26689, PreferenceKind::Byte, 8},
      {"PostPlayCardEvents", 27964, PreferenceKind::Byte, 9},
      {"PostPlayCardCloseDelay", 27963, PreferenceKind::Byte, 1},
      {"MatchupAnalysisDisplay", 27851, PreferenceKind::Byte, 1},
      {"RunEstimateStartInning", 27853, PreferenceKind::Byte, 1},
      {"InternetScreenName", 17115, PreferenceKind::Text, 20},
      {"DefaultParkPhoto", 27778, PreferenceKind::Text, 50},
};

// Bytes taken by one element. Whatever is neither Int16 nor Int32 gives 1, which covers Byte and
// also Text, so a new wider kind needs its own case here or the overlap and range checks would
// measure it too short.
std::size_t Width(PreferenceKind k) {
  return k == PreferenceKind::Int16 ? 2 : k == PreferenceKind::Int32 ? 4 : 1;
}

// The little-endian number of `width` bytes at `at`, sign-extended.
std::int32_t RawNumber(const SettingsRecord& r, std::size_t at, std::size_t width) {
  // The value is gathered in an unsigned number so that shifting a byte into the top eight bits is
  // well defined; it becomes signed only on return.
  std::uint32_t v = 0;
  // The first byte is the lowest: 2E FB gives 0x2E, then 0x2E | 0xFB00 = 0xFB2E.
  for (std::size_t i = 0; i < width; ++i) v |= static_cast<std::uint32_t>(r.raw[at + i]) << (8 * i);
  // Two-byte values pass through int16 to regain their sign, so 0xFB2E comes back as -1234 and not
  // 64302. A single byte skips this step and stays in 0 to 255.
  if (width == 2) return static_cast<std::int16_t>(v);
  return static_cast<std::int32_t>(v);
}

// Looks up each row by name and compares the offset, kind and count the program holds for it.
TEST(GamePreferencesTest, EveryFieldIsNamedAtItsPlaceWithItsWidth) {
  // The lookups below only go from the table to the program. Comparing the sizes covers the other
  // direction: a field added to the program without a row here fails at this point.
  EXPECT_EQ(GamePreferenceFields().size(), std::size(kExpected));
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.name);
    const PreferenceField* f = FindGamePreferenceField(e.name);
    // Has to be an ASSERT, because the lines after it dereference the pointer. An unknown name
    // ends the whole test, so later rows are not checked in that run.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->at, e.at);
    EXPECT_EQ(f->kind, e.kind);
    EXPECT_EQ(f->count, e.count);
  }
}

// Claims every byte of every row in one set; insert reports false in second when an earlier row
// already holds that byte. Neighbours may touch: ScoreboardForeColor covers 14891 to 14894 and
// ScoreboardBackColor begins at 14895.
TEST(GamePreferencesTest, NoTwoFieldsShareAByte) {
  std::set<std::size_t> used;
  for (const Expected& e : kExpected) {
    // Text counts bytes already, so only the numeric kinds are multiplied by their width.
    // ReportColors gives 4 * 4 = 16 bytes, 14909 to 14924.
    std::size_t bytes = e.kind == PreferenceKind::Text ? e.count : e.count * Width(e.kind);
    for (std::size_t i = 0; i < bytes; ++i) EXPECT_TRUE(used.insert(e.at + i).second) << e.name << " byte " << i;
    // The sum is the offset just past the field, so it may equal the record length but not exceed
    // it.
    EXPECT_LE(e.at + bytes, kSettingsRecordLength) << e.name;
  }
}

// The run later areas lay their settings in holds no preference of the game.
TEST(GamePreferencesTest, NoFieldLiesInTheSharedSettingsRun) {
  // Works on whole byte ranges and not just on starting offsets, since a wide field could begin
  // before the run and still reach into it.
  for (const Expected& e : kExpected) {
    const std::size_t bytes = e.kind == PreferenceKind::Text ? e.count : e.count * Width(e.kind);
    // The run includes both its first and its last byte, while at + bytes is one past the field.
    // That is why a field ending right before the run passes with <=, but one starting after it
    // needs a strict >.
    const bool clear = e.at + bytes <= setting::kSharedRunFirst || e.at > setting::kSharedRunLast;
    EXPECT_TRUE(clear) << e.name;
  }
}

// Writes each element through the setter, then reads it back twice: from the raw bytes and through
// the getter. The raw read matters because a setter and getter that shared the same wrong offset
// would still agree with each other.
TEST(GamePreferencesTest, EachNumberFieldRoundTripsAtItsOffsetAndTouchesNothingElse) {
  for (const Expected& e : kExpected) {
    // Text rows have no numeric value to send through these accessors.
    if (e.kind == PreferenceKind::Text) continue;
    SCOPED_TRACE(e.name);
    const PreferenceField* f = FindGamePreferenceField(e.name);
    ASSERT_NE(f, nullptr);
    // A new record for each row, so that bytes written for an earlier field cannot be mistaken for
    // stray writes of this one.
    SettingsRecord r;
    // Must be a copy taken before the first write; the comparisons below measure every change
    // against it.
    const Bytes before = r.raw;
    std::size_t w = Width(e.kind);
    for (std::size_t k = 0; k < e.count; ++k) {
      // The values are picked to expose misreadings. Bytes start at 200, which would turn negative
      // if read as signed, and the longest array of nine only reaches 208. The Int16 values are
      // negative to test the sign, and 0x00ABCDEF has bytes that all differ, so a wrong byte order
      // shows. Adding k gives each element its own value, which reveals elements landing on one
      // another.
      std::int32_t v = e.kind == PreferenceKind::Byte ? static_cast<std::int32_t>(200 + k)
                     : e.kind == PreferenceKind::Int16 ? static_cast<std::int32_t>(-1234 - static_cast<int>(k))
                                                       : static_cast<std::int32_t>(0x00ABCDEF + k);
      SetGamePreferenceValue(r, *f, k, v);
      // Element k starts k widths after the field: element 3 of ReportColors is at 14909 + 3 * 4 =
      // 14921.
      EXPECT_EQ(RawNumber(r, e.at + k * w, w), v);
      EXPECT_EQ(GamePreferenceValue(r, *f, k), v);
    }
    std::size_t changed = 0;
    for (std::size_t i = 0; i < r.raw.size(); ++i) changed += r.raw[i] != before[i] ? 1 : 0;
    // An upper bound and not an equality, because a written byte may match what was there before,
    // as the zero top byte of 0x00ABCDEF does over a zero.
    EXPECT_LE(changed, e.count * w);
    for (std::size_t i = 0; i < r.raw.size(); ++i) {
      // Names the exact byte that changed outside the field, which the count above cannot tell.
      if (i < e.at || i >= e.at + e.count * w) { EXPECT_EQ(r.raw[i], before[i]) << "byte " << i; }
    }
    // Past the array's end nothing is written or read.
    SetGamePreferenceValue(r, *f, e.count, 7);
    // Valid indexes run from 0 to count - 1, so count is the first one outside. The getter answers
    // 0 for it, even where a neighbouring field's bytes follow directly.
    EXPECT_EQ(GamePreferenceValue(r, *f, e.count), 0);
  }
}

// Sets text through the named settings and reads it back by literal offset, tying the names to
// 16727 and 17115.
TEST(GamePreferencesTest, TextFieldsRoundTripAtTheirOffsets) {
  SettingsRecord r;
  r.Set(setting::PlayByPlayFileName, "Mine.ZTp");
  // Only the eight characters that were set are compared, so the test does not depend on what
  // fills the rest of the 50.
  EXPECT_EQ(r.Text(16727, 50).substr(0, 8), "Mine.ZTp");
  // Both names must give the same text after only one of them was set.
  EXPECT_EQ(r.Get(setting::PhraseFileName), r.Get(setting::PlayByPlayFileName));
  r.Set(setting::InternetScreenName, "Skipper");
  EXPECT_EQ(r.Text(17115, 7), "Skipper");
}

// Checks the indexed Get and Set on array settings against literal offsets, then the two yes/no
// readers that take the whole program.
TEST(GamePreferencesTest, ArraysByFieldDisplayAndTheGamesReaders) {
  TestProgram tp;
  Program& p = tp.p();
  // A reference to the program's own record, not a copy: the readers at the end take the program
  // and have to see the bytes written here.
  SettingsRecord& r = p.settings->record;
  Set(r, setting::LineupStatsView, 1, 9);
  // Index 1 of a Byte array that starts at 28077 is the very next byte.
  EXPECT_EQ(r.U8(28078), 9);
  Set(r, setting::ReportColors, 3, 0x123456);
  // Four-byte elements: 14909 + 3 * 4 = 14921.
  EXPECT_EQ(r.I32(14921), 0x123456);
  // Index 8 is the last of nine, at 27964 + 8 = 27972. Reading 0 first shows that the 1 seen
  // afterwards comes from the raw write.
  EXPECT_EQ(Get(r, setting::PostPlayCardEvents, 8), 0);
  r.SetU8(27972, 1);
  EXPECT_EQ(Get(r, setting::PostPlayCardEvents, 8), 1);

  // Both bytes are cleared first, so the result does not rest on the values a new test program
  // starts with. 17403 is LimitVideoExtras and 14890 is ComputerBaseCoach in the table.
  r.SetU8(17403, 0);
  r.SetU8(14890, 0);
  EXPECT_FALSE(LimitVideoExtrasOn(p));
  EXPECT_FALSE(ComputerBaseCoachOn(p));
  r.SetU8(17403, 1);
  r.SetU8(14890, 1);
  EXPECT_TRUE(LimitVideoExtrasOn(p));
  EXPECT_TRUE(ComputerBaseCoachOn(p));
}

}  // namespace
}  // namespace bb::test
