// The game screen laid out for the window's size and the person's preferences: the
// stat boxes, the scoreboard, the play-call box with the panels beside the park
// picture, the fielders and runners on the field, the drawn field of a park without
// a picture, and the window's first set-up. Each routine writes the display list
// only; none of them changes the game. While a game is zoomed (or played quickly)
// they return before touching anything, so a headless game builds nothing.
#pragma once

#include <string>

namespace bb {

struct Program;
class GameScreenModel;
class TextMeasure;

// The two stat boxes `Picture1`(1..2) and what they hold, sized for the display in
// use; sets the width budget of their statistics line (StatColumnsWidth).
void SizeStatBoxes(Program& p, GameScreenModel& m, const TextMeasure& measure);
// The full-screen display's places of the batter's and the pitcher's box.
void PlaceStatBoxes(Program& p, GameScreenModel& m, const TextMeasure& measure);
// The line score, the count lights and the scoreboard's frame.
void PaintGameScoreboard(Program& p, GameScreenModel& m, const TextMeasure& measure);
// The "3/4 Screen" display: the park picture in a corner, the panels beside it.
void SizePlayCallBox(Program& p, GameScreenModel& m, const TextMeasure& measure);
// The "Full Screen" display: the park picture over the whole window.
void DisplayPlayCallBox(Program& p, GameScreenModel& m, const TextMeasure& measure);
// Fielders, runners, batter's boxes, on-deck circles and fence markers on the park
// picture, and the field's spots kept in the game's screen tables.
void PositionFieldersOnField(Program& p, GameScreenModel& m, const TextMeasure& measure);
// The whole layout for the present size and preferences; also run on every resize.
void ArrangeGameScreen(Program& p, GameScreenModel& m, const TextMeasure& measure);
// The window's one-time set-up: grown control arrays and menus, parked and hidden
// items, the play-by-play stack, fonts and the first layout.
void LoadGameScreen(Program& p, GameScreenModel& m, const TextMeasure& measure);
// The field drawn as shapes in the park picture's rectangle (grass, dirt, bases,
// batter's boxes, fences, stands), shown while the park picture has no file.
void DrawParkField(Program& p, GameScreenModel& m, const TextMeasure& measure);
// An item of that drawn field: it stands for the park picture (a press on it is a
// press on the field).
bool DrawnFieldItem(const std::string& name);

// The scale of the full-screen play-call box: 1 - 0.2 x (3 - PlayCallBoxSize) in the
// full-screen display, 1 in the 3/4 display.
double PlayCallBoxScaleOf(Program& p);

}  // namespace bb
