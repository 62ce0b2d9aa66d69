// The slots of what the engine's routines keep from one call to the next within a
// game (see program/cache_slots.h), held by the game state. The memos come first:
// a result with everything it was worked out from, dropped whenever a game is set
// up. After them lies storage the routines write over (texts, tables of inputs
// refilled before each use), which keeps its room from game to game: nothing in it
// is read before it is written again.
#pragma once

#include "program/cache_slots.h"

namespace bb {

enum class GameCache {
  // ---- Memos, dropped when a game is set up.
  kSituationLine,    // the driver's situation line and its key (play_driver.cpp)
  kLongHitPower,     // a batter's long-drive power (play_driver.cpp)
  kSecondGamesNote,  // the day's second games, for the play they were counted in (game_opening.cpp)
  kMatchupLines,     // the matchup's counting lines (result_picker.cpp)
  kFielders,         // the fielders' records of a side (picker_context.cpp)
  kMatchupRates,     // the matchup's chances before the drift correction (matchup_memo.h)
  kParkFactors,      // the park factors of the last matchup (matchup_memo.h)
  kFieldingSides,    // what the adjustments read of each side in the field (matchup_memo.h)
  kDurationPlan,     // the game's duration steps (at_bat_count.cpp)
  kMatchupPart,      // the matchup's part of the pitch chances (pitch_chances.cpp)
  kRunsCreatedVs,    // the intentional walk's runs created by a batter (intentional_walk.cpp)

  // ---- Storage written over, kept from game to game.
  kKeptFromGameToGame,
  kFilmSparePages = kKeptFromGameToGame,  // film pages of earlier games (after_play.cpp)
  kPositionMoveNote,   // a position move's note (lineup_announcements.cpp)
  kJoinedLine,         // a play line joined from pieces (play_lines.cpp)
  kRecallWords,        // the words of a batter's earlier trip (batter_recall.cpp)
  kRecallText,         // the line they are told in (batter_recall.cpp)
  kDelivery,           // the pitch's delivery and its texts (pitch_delivery.cpp)
  kReplayDriftFacts,   // the drift correction's facts (replay_drift.cpp)
  kBaseRateInputs,     // the base chances' inputs (result_picker.cpp)
  kAdjustmentContext,  // the adjustments' inputs (result_picker.cpp)
  kUsageRules,         // the usage penalties' rules (result_picker.cpp)
  kFieldingSideFacts,  // the facts of a side in the field outside the two sides (picker_context.cpp)
  kCount
};

using GameCacheSlots = CacheSlots<GameCache>;

}  // namespace bb
