// The panels of the game screen that the whole-screen refresh redraws after every
// play: each writes its items of the display list from the game state and the
// preferences, and none of them changes the game. The Program-only entry points of
// game/game_screen_panels.h find the display list through the program's view and
// do nothing without one.
#pragma once

#include <string>

namespace bb {

struct Program;
class GameScreenModel;
struct MenuModel;
struct BallparkRecord;

// The whole screen after a play or a change of a display option.
void RefreshGameScreen(Program& p, GameScreenModel& m);

// The batter at the plate: title line, batter's box, notes, today's plate
// appearances, the on-deck hitter and the batting side's stat box.
void DisplayBatterPanel(Program& p, GameScreenModel& m);
// The batting side's stat box for `batter` (name line, rating line, four rows).
void FillBatterStatBox(Program& p, GameScreenModel& m, int batter);
// The pitcher on the mound: the fielding side's stat box, the count beside his
// label and his fatigue note.
void DisplayPitcherPanel(Program& p, GameScreenModel& m);
// The nine fielders' labels and photos.
void DisplayFieldingLineupLabels(Program& p, GameScreenModel& m);
// The text label of the side's player at `position` (1..9).
std::string FielderLabelText(Program& p, int side, int position, int player);
// The outcome-analysis box: the matchup's chances or averages, and the run rows.
void DisplayOutcomeAnalysis(Program& p, GameScreenModel& m);
// One side's team box: the lineup, the bench or the bullpen.
void DisplayTeamBox(Program& p, GameScreenModel& m, int side);
// The inset photo of one side's stat box, and the box's grid fitted beside it.
void DisplayStatBoxPhoto(Program& p, GameScreenModel& m, int side);
// The main batter's (`batter`) or pitcher's photo of `side` sized by the park picture,
// the park's photo step and the photo size preferred, and put in its top corner.
void PlaceMainPhoto(Program& p, GameScreenModel& m, DisplayItem& photo, int side, bool batter);

// The status items the refresh draws itself, by their letters.
void DrawPitchModeLabel(Program& p, GameScreenModel& m);        // A
void DrawSpectatorPause(Program& p, GameScreenModel& m);        // B
void DrawPitchCountLabel(Program& p, GameScreenModel& m);       // C
void DrawBallStrikeFoulLabel(Program& p, GameScreenModel& m);   // D
// The label over the given pitch codes (the presentation's, for the one above).
void DrawBallStrikeFoulLabel(Program& p, GameScreenModel& m, const std::string& sequence);
void DrawBullpenBox(Program& p, GameScreenModel& m);            // E
void DrawControlMarker(Program& p, GameScreenModel& m);         // F
void DrawInfieldButton(Program& p, GameScreenModel& m);         // G
void DrawFatigueLabel(Program& p, GameScreenModel& m);          // H
void DrawRunnerLabels(Program& p, GameScreenModel& m);          // I
void PlaceBullpenBox(Program& p, GameScreenModel& m);           // J
void DrawBaseRunnerPhotos(Program& p, GameScreenModel& m);      // K
void PlaceTeamLogos(Program& p, GameScreenModel& m);            // L
void PlaceBallInHand(Program& p, GameScreenModel& m);           // M
void DrawWeather(Program& p, GameScreenModel& m);               // N

// The park's name as the game shows it: a few parks take an older name in earlier
// seasons of the home team.
std::string ParkNameOf(const BallparkRecord& park, int parkNumber, int seasonYear);
// The weather picture (1..8) of the game's sky and rain.
int WeatherPictureIndex(Program& p);
// Puts the window in its blank state before a new game is shown on it.
void ResetGameScreenCaption(GameScreenModel& m);
// The window's caption for the game in progress.
std::string GameScreenCaption(Program& p);
// The menu bar's check marks, captions and enabled states for the game now shown.
void ApplyGameToMenus(Program& p, MenuModel& menus);
// The wind as the weather label shows it ("Calm", "Out LCF" and the speed, "Dome").
std::string WindLabelText(const std::string& windDirection, int windSpeed, const std::string& precipitation);

}  // namespace bb
