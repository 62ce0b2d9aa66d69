// What the game engine reads and writes of the other areas' state (working set,
// team directory, schedule, rules, settings, ballparks), gathered in one place so
// the engine's routines deal in plain facts about the game they are playing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/session/side_records.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

// ---- The two teams of the game (slot 1 visitors, slot 2 home).
// These and the player records below are asked for many times a pitch, from every
// stage of the engine, so they are defined here: each is a bounds check and a load.
inline int SlotTeamNumberOf(Program& p, int slot) {
  if (slot < 1 || slot > kSlotCount) return 0;
  return p.working->SlotTeamNumber[static_cast<std::size_t>(slot)];
}
void SetSlotTeamNumber(Program& p, int slot, int team);
// The records of the player at a roster index 1..100 of a side's slot; nullptr
// for an index outside 1..100.
inline PlayerRecord* GamePlayer(Program& p, int side, int rosterIndex) {
  return GameSideEntry(p.working->PlayerTable, side, rosterIndex);
}
inline PlayerExtraRecord* GamePlayerExtra(Program& p, int side, int rosterIndex) {
  return GameSideEntry(p.working->PlayerExtraTable, side, rosterIndex);
}
inline PlayerVsTeamRecord* GamePlayerVsTeam(Program& p, int side, int rosterIndex) {
  return GameSideEntry(p.working->PlayerRecord3Table, side, rosterIndex);
}
inline PlayoffStatsRecord* GamePlayerPlayoff(Program& p, int side, int rosterIndex) {
  return GameSideEntry(p.working->PlayerPlayoffTable, side, rosterIndex);
}
// The per-game values derived at team load: the pitch-count limit and estimated
// pitch count of a player (nullptr outside 1..100).
inline int* PitchCountLimitOf(Program& p, int side, int rosterIndex) {
  return GameSideEntry(p.working->PitchCountLimit, side, rosterIndex);
}
inline int* EstimatedPitchCountOf(Program& p, int side, int rosterIndex) {
  return GameSideEntry(p.working->EstimatedPitchCount, side, rosterIndex);
}
// 1 when the player needs a day off (the catcher fatigue rule reads it).
int NeedsRestOf(Program& p, int side, int rosterIndex);

// ---- Teams and their managers.
struct TeamFacts {
  int Number = 0;
  std::string City;
  int SeasonYear = 0;
  int ReplayWins = 0, ReplayLosses = 0;
  int InUse = 0;
  int TimeZone = 0;       // the manager record's time-zone index
  int DhRule = 0;         // 1 never the designated hitter, 2 always, else the league's rule
  int StealTendency = 3;  // manager tendency 2
};
TeamFacts TeamFactsOf(Program& p, int team);
std::string TeamCityOf(Program& p, int team);
// Moves a team's preset-lineup rotation on from the preset in use (1..10), when the
// team's manager rotates its presets.
void AdvancePresetRotation(Program& p, int team, int presetInUse);

// ---- The league's rules as the game reads them.
struct GameRuleFacts {
  int MoundVisits = 0;  // rules option 2; 0 = unlimited
  int ManagerReviews = 0;
  int LeagueUsesDh[3] = {0, 0, 0};  // by league 1..2
  std::string InterleagueDh = "N";
  int EraSetting = 0;
  int ExtraInningRunner = 0;  // extra innings begin with a runner on second
  int AllowReplayReviews = 0;
  int BoothReviewInning = 0;  // 0 no booth reviews, else their first inning
  int CrewChiefReviews = 0;
  int HrReviewsOnly = 0;
  int BullpenWarmUpRule = 0;
  int CatcherFatigueRule = 0;
  int MaxPickoffAttempts = 0;
};
// Cheap enough for every play: it copies a few fields and scans nothing.
GameRuleFacts GameRulesOf(Program& p);
// The league's "Sacrifice Fly Scoring Rules": 0 "Rules For Batting Team Era", 1
// "Modern Rules(1954 to present)".
int SacrificeFlyRuleOf(Program& p);
// The lowest usage level 0..300 with a penalty in the league's batting and pitching
// usage tables (-1 none); the game start reads them once for the whole game.
struct UsagePenaltyStart {
  int Batting = -1;
  int Pitching = -1;
};
UsagePenaltyStart UsagePenaltyStartLevels(Program& p);

// ---- Settings the game start reads and writes.
bool TenMinuteTickerOn(Program& p);
void SetSoundCompatibilityMode(Program& p, int mode);
void SetSoundCompatibilityMarker(Program& p, int marker);
int SoundCompatibilityMarkerOf(Program& p);
// The announcer's bias of the game preferences: 0 none, 1 home team, 2 the human
// team against the computer.
int NarratorBiasSettingOf(Program& p);

// ---- The league calendar.
int PlayedGameCount(Program& p);

// The schedule entry of a game.
struct ScheduleFacts {
  bool Found = false;
  char DayNightFlag = ' ';  // 'D' or 'N'
  int GameOfDay = 0;        // 1 or 2 for a doubleheader's games
  int Month = 0, Day = 0;
  int VisitingTeam = 0, HomeTeam = 0;
};
// The schedule entry of the game being played. A game that does not come from the
// schedule has none; its day or night is then the game's own (GameDayNight), so a
// schedule number left over from an earlier game is never read.
ScheduleFacts ScheduleFactsOfGame(Program& p);
ScheduleFacts ScheduleFactsOf(Program& p, int gameNumber);
int ScheduledGameCount(Program& p);

// ---- The ballpark of the game.
int GameParkNumber(Program& p);
void SetGameParkNumber(Program& p, int park);

// Hot or cold weather shortens every pitcher's leash: players of both sides whose
// pitch-count limit is above 70 lose 5 from it and from their estimated pitch count
// when `extreme`; both values are then kept at 0 or more.
void AdjustPitchLimitsForWeather(Program& p, bool extreme);

}  // namespace bb
