// Pitcher rest, pitch counts and fatigue of a loaded team for the game's date.
// For every pitcher of the team in a slot this decides how many pitches he can
// throw today (his estimated pitch count, 0 = resting), from the pitches he threw
// on the four dates before the game, his real-season profile, how the league has
// used him against his real team, and the situation of the day.
//
// Callers: the team loader for the slot it loads (after the players' season games
// and pitches-per-batter estimates are in), and the game set-up for slots 1 and 2
// once both teams are loaded and the game's flags and date are set.
#pragma once

namespace bb {

struct Program;
struct PlayerRecord;
struct GameDayInputs;
class EraRecordTable;

// Fixes PreviousDateMonth/PreviousDateDay 1..4, the four dates before the game date
// (date 1 is the game date itself when the slot's team already played on it).
// Does nothing unless a game is in progress. The slot is TeamSlot when not given.
void SetPreviousFourDates(Program& p);
void SetPreviousFourDates(Program& p, int slot);
void SetPreviousFourDates(Program& p, const GameDayInputs& in);

// Copies every player's pitches of the four dates into PitchesOnPreviousDays and
// computes EstimatedPitchCount, PitchCountLimit, UsageLimitReached and
// OverallPitchesPerBatter for the slot's team, then rolls the daily form and gives
// resting pitchers their short-rest limits. Does nothing while a lineup preview or
// a post-game report runs, on the client side of an internet game, or before any
// game date has been fixed. The slot is TeamSlot when not given.
void ComputePitcherRestAndFatigue(Program& p);
void ComputePitcherRestAndFatigue(Program& p, int slot);
void ComputePitcherRestAndFatigue(Program& p, int slot, const GameDayInputs& in);

// Every team pitcher whose count came out at 0 gets a small emergency limit, the
// short-rest flag and a poor form for the day (nothing of it in an exhibition game).
void GrantShortRestLimits(Program& p, int slot, const GameDayInputs& in);

// What one pitcher's count is worked out from besides his record and the game.
struct PitcherRestFacts {
  int SeasonGames = 162;          // his available season games
  double PitchesPerBatter = 3.8;  // overall pitches per batter faced
  int PlayoffGamesPitched = 0;
  int Bullpen = 0;                // team players who pitched on the latest date
  bool SecondGame = false;        // second game of a scheduled league double-header
  bool PlannedStarter = false;    // named to start today in the stored daily lineup
};

struct PitcherRestResult {
  int EstimatedPitchCount = 0;
  bool UsageLimitReached = false;
};

// One team pitcher's count for today (a multiple of 5), from PitchesOnPreviousDays
// 1..4 of his record. Repairs real starts above real games and makes the one-time
// reset of PermanentEpc in the record.
PitcherRestResult EstimatePitchCount(PlayerRecord& r, const PitcherRestFacts& facts, const GameDayInputs& in,
                                     const EraRecordTable& era);

}  // namespace bb
