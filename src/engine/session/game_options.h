// The game preferences the engine and the computer manager read: their places in
// the settings record and their readers. The preferences live in the settings
// record, which the game preferences window fills and saves; the engine reads them
// where it needs them, so a preference changed between two plays counts from the
// next. The game layer's list of every preference (game/game_preferences.h) names
// these places from here.
#pragma once

#include "records/settings/settings_record.h"

namespace bb {

struct Program;

namespace setting {
// The announcer and the play-by-play.
inline constexpr U8Field BatterCommentsOn{16};
inline constexpr U8Field NewPitcherCommentsOn{17};
inline constexpr U8Field BaseRunnerSituationOn{14576};
inline constexpr U8Field InningRecapOn{14577};
inline constexpr U8Field GameStartCommentsOn{26685};
inline constexpr U8Field SeventhInningStretchOn{26671};
// The home run's distance: told in the play-by-play, on the score sheet, in the box.
inline constexpr U8Field HomeRunDistanceInPlayByPlay{14949};
inline constexpr U8Field HomeRunDistanceInScoresheet{16720};
inline constexpr U8Field HomeRunDistanceInBox{16719};
inline constexpr I16Field HomeRunFireworks{16793};
inline constexpr U8Field LimitVideoExtras{17403};
// Managing.
inline constexpr U8Field ComputerBaseCoach{14890};
inline constexpr U8Field ComputerBaseStealing{14953};
inline constexpr U8Field PauseEachInningSpectator{14957};
// Pitch by pitch from an inning on, with runners on or the score close.
inline constexpr U8Field PitchByPitchBasesEmpty{16628};
inline constexpr U8Field PitchByPitchRunnersOn{16629};
inline constexpr U8Field PitchByPitchScoreWithin{16630};
// The infield button's one-time tip stores 123 once shown (in the reserved run
// after the scheduled-games window's bytes).
inline constexpr U8Field InfieldTipShown{17637};
}  // namespace setting

// "Limit Video Extras (foul balls, mound trips, fights, etc.)".
bool LimitVideoExtrasOn(Program& p);
// "Computer Base Coach": the computer answers every base-coach question, also those
// of a side a person manages.
bool ComputerBaseCoachOn(Program& p);
// "Start Of Game Comments": the announcer opens the game (welcome, teams, starters,
// weather).
bool StartOfGameCommentsOn(Program& p);
// "7th Inning Stretch" as stored (1 when checked, its default).
int SeventhInningStretchOption(Program& p);
// The home-run distance: "HR Distance" (told and in the summary), "Score Sheet" and
// "Box Score"; and "Home Run Fireworks".
bool ShowHomeRunDistanceOn(Program& p);
bool HomeRunDistanceOnScoreSheetOn(Program& p);
bool HomeRunDistanceInBoxScoreOn(Program& p);
bool HomeRunFireworksOn(Program& p);

}  // namespace bb
