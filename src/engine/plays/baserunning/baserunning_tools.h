// Small tools the handlers of runners on the move share (wild pitches, steals,
// pickoffs, the hidden-ball trick): base words, the runners of the play, outs and
// runs without a run batted in, the per-kind counts of pitcher, catcher and runner,
// and the box score's steal and pickoff notes.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayoffStatsRecord;

// The marks an earlier pitch of the plate appearance may have left on the play:
// the lines' ejection marks and badges, the brawl, the ejections and arguments of
// the play, the sliding runner, the collision, the catcher hit by a foul, the
// injury marks of the lines and the ball marker.
void ClearPlayIncidents(Program& p);

// "first", "second", "third" and "1st", "2nd", "3rd" by base 1..3 ("" otherwise).
const char* BaseWord(int base);
const char* BaseShortWord(int base);
// The runner on base 1..3 (roster index, 0 for nobody) and his display name.
int RunnerAt(Program& p, int base);
std::string RunnerNameAt(Program& p, int base);
// A line on which the throw goes to `base`: animation 100 + base, the covering
// fielder at `position` moves to the bag (40 twips above it) and the runner there
// is shown at it.
void ShowThrowToBase(Program& p, int base, int position);
// The runner of slot 4 scores; `rbi` false keeps the batter from a run batted in.
void ScoreRunnerAtPlate(Program& p, bool rbi);
// The runner on third moves home and scores without a run batted in.
void ScoreRunnerFromThird(Program& p);
// A runner is out: Outs and ErrorAdjustedOuts up one (the caller credits the
// fielders and the pitcher's out).
void CountRunnerOut(Program& p);
// The out's ErrorAdjustedOuts step for a runner on `base` caught stealing or picked
// off: only when he has a responsible pitcher, or he stood on second with a runner
// on first, or on third with a runner on second.
void CountRunnerOutCaughtStealing(Program& p, int base);
// The ordinal word of the settings' ordinal list, digits past its end ("12th").
std::string OrdinalWord(Program& p, int n);

// ---- Per-kind counts (Replay and current game) of the fielding side's pitcher
//      and catcher and of a batting-side runner; nullptr when nobody.
PlayerRecord* FieldingPlayer(Program& p, int position);
PlayerRecord* BattingPlayer(Program& p, int rosterIndex);
PlayoffStatsRecord* FieldingPlayoff(Program& p, int position);
PlayoffStatsRecord* BattingPlayoff(Program& p, int rosterIndex);
bool InPlayoffGame(Program& p);

// The runner's caught stealing with the pitcher's and the catcher's (season and
// game kinds, or the playoff lines), and his counts of the base he was caught
// going to (2 second, 3 third, 4 home): the season's by base and the game's.
// `by` -1 takes the same counts back (a call overturned on review; counts stop at 0).
void CreditCaughtStealing(Program& p, int runner, int toBase, int by = 1);
// The runner's stolen base with the pitcher's and the catcher's allowed ones, his
// steals by base (2, 3, 4) and his steals against this opponent; `guardPitcher` sets
// the pitcher's season count back to 250 above 250 first, `guardCatcher` keeps the
// catcher's count from passing 255.
void CreditStolenBase(Program& p, int runner, int toBase, bool guardPitcher, bool guardCatcher, int by = 1);

// The game's counts of the runner's steals (caught: caught stealing) of second
// (toBase 2) and home (4); the game keeps no count of its own for third.
void CountGameStealByBase(Program& p, int runner, int toBase, bool caught, int by = 1);

// The box-score note of the runner's steal or caught stealing, with the season
// counts (or the playoff counts) as they stand now.
std::string StealNoteText(Program& p, int runner, bool caught);
// The box score's notes of the batting side.
void AddStolenBaseNote(Program& p, const std::string& text);
void AddCaughtStealingNote(Program& p, const std::string& text);

}  // namespace bb
