// Starting games from the main window: what each start loads, and the shared game
// flags it puts into the state the game windows expect. Each start has a step
// before its window opens and, where it has one, a step after the window closes;
// the window itself belongs to the game areas.
#pragma once

#include <string>

#include "game/saved_game_names.h"

namespace bb {

struct Program;
struct SavedGameResumeExtras;

// Exhibition: before the team-choice window. The bar's variant leaves the quick
// play mode and the managers as they are and clears the current schedule game.
void PrepareExhibition(Program& p, bool fromBar);

// Unscheduled league game: before the team-choice window.
void PrepareUnscheduledGame(Program& p);

// Scheduled league games: before the scheduled-games window, including the once
// per league refresh of every team in use (RefreshTeamsOncePerSeason).
void PrepareScheduledGames(Program& p, bool fromBar);
// Loads and saves every team in use once, in number order, before the league's
// first scheduled play; then marks the rules so it never runs again. Returns the
// number of teams refreshed (0 when the rules were marked already).
int RefreshTeamsOncePerSeason(Program& p);
// After the scheduled-games window closes.
void AfterScheduledGames(Program& p);

// Playoff game: before and after the playoff window.
void PreparePlayoffGame(Program& p);
void AfterPlayoffGame(Program& p);

// Resume game: before the resume window (a fresh game state, no saved game picked).
void PrepareResumeGame(Program& p);
// After the resume window: when a saved game was picked (BoxFileName) it is resumed
// with its extras; when none was, no game is left in progress. Returns true when a
// game was resumed.
bool FinishResumeGame(Program& p);
// The part of the resume that puts back what the saved game's extras keep.
void ApplyResumeExtras(Program& p, const SavedGameResumeExtras& extras);

}  // namespace bb
