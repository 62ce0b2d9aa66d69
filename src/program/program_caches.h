// The slots of what the program's routines keep between calls (see cache_slots.h):
// results worked out from the league's files with the inputs they came from, the
// state of a run of games (its date's journal), and storage reused from game to
// game. None of it is dropped when a game is set up; the game state keeps its own
// (engine/session/game_caches.h).
#pragma once

#include "program/cache_slots.h"

namespace bb {

enum class ProgramCache {
  // ---- The program: the league and program file names resolved while a run of
  //      games keeps them (program.cpp).
  kFilePaths,

  // ---- The store.
  kActionSaves,        // the action saves running (save_failure.cpp)
  kTeamFiles,          // the team files' decoded records, paths and write-backs (team_io.cpp)
  kTeamLoad,           // the program folder's missing tables, the next team's dates (team_load.cpp)
  kPlayedDates,        // the latest teams' played dates (game_day_inputs.cpp)
  kPitcherRest,        // the pitchers' last estimated counts (pitcher_rest.cpp)

  // ---- The engine.
  kDateJournal,        // the run's journal of a date's games (date_journal.cpp)
  kPitchLineFigures,   // the players' pitch-count line figures (pitch_data.cpp)
  kPowerRatings,       // the players' power ratings (rating_generation.cpp)

  // ---- The game layer.
  kPostingAhead,           // the posting's crew work of the game being posted (game_completion.cpp)
  kBoxSetStorage,          // box score sets' byte storage (game_completion.cpp)
  kFilmPages,              // a new film's bytes (game_film.cpp)
  kRecordBookScratch,      // the record book measures' categories and candidates (record_book_updates.cpp)
  kTopPerformersScratch,   // the top performances' candidates (leaders_and_highs.cpp)
  kNewsScratch,            // the headline news' players (headline_news.cpp)
  kBoxNotesLines,          // the box score notes' game lines (box_score_notes.cpp)
  kOpeningPageLeaders,     // the opening page's leader tables (page_grids.cpp)
  kFilmViewPage,           // the page the film viewer showed last (game_films_window.cpp)

  // ---- The season.
  kComputerScheduler,  // the computer scheduler's state (computer_scheduler_window.cpp)

  // ---- The player card.
  kCareerTotals,       // the career table of the league's players (career_totals.cpp)
  kCardLeaderRanks,    // the leader tables' sorted category columns (card_header.cpp)
  kLeagueFieldingTotals,  // the league's replay fielding by position (runs_saved.cpp)
  kEncyclopediaKeys,   // the history tab's name keys of the encyclopedia (encyclopedia_keys.cpp)
  kEncyclopediaSeasons,  // the encyclopedia's decoded player seasons (encyclopedia.cpp)
  kEncyclopediaTeamSeasons,  // the encyclopedia's decoded team seasons (encyclopedia.cpp)
  kEncyclopediaCareers,  // the encyclopedia's decoded careers (encyclopedia.cpp)

  kPlayoffGrids,       // the opening page's playoff grids and team totals (playoff_grids.cpp)
  kAllTimePanel,       // the opening page's all-time leader lists (all_time.cpp)
  kCalibrationRows,    // the league calibration's rows of the kept player file (league_calibration.cpp)
  kToolRuntime,        // the author tools' progress texts and running job (tool_runtime.cpp)
  kSeamheadsParkIds,   // the park list's id of each catalogue park (park_ids.cpp)
  kCount
};

using ProgramCacheSlots = CacheSlots<ProgramCache>;

}  // namespace bb
