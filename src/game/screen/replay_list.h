// The replay list of the game screen: a frame over the play-by-play area with the
// list of every line of the game so far (the presentation fills it as the plays are
// shown, a resumed game refills it from its film) and a "Hide" button.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct GameState;
class GameScreenModel;

// Who asks for the frame: the "R" button and key, or the Options item "Replay"; the
// two place the list and the button differently.
enum class ReplayFrameCaller { Button, Menu };

// What the empty list shows, and what follows each play of a refilled list.
inline constexpr const char* kReplayListSeparator = "-----------------------";

// Places and shows `ReplayFrame` with its list `PBPlist` and `ReplayHideCommand` at
// the top left of the play-by-play picture; an empty list gets the separator line.
void DisplayReplayFrame(GameScreenModel& m, ReplayFrameCaller caller);
// "Hide", or a click on the list.
void HideReplayFrame(GameScreenModel& m);
bool ReplayFrameShown(const GameScreenModel& m);

// The list of a resumed game from its film pages 1..FilmPageNumber: every line of a
// page that holds text, then the separator.
std::vector<std::string> PlayByPlayListFromFilm(const GameState& g);
// The game screen's list refilled from the film in memory (nothing without a screen).
void RefillPlayByPlayListFromFilm(Program& p);

}  // namespace bb
