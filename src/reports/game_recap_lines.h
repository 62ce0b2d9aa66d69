// The game recap the box-score view draws and prints: the heading, a line for every
// half-inning worth telling with the notes of that half, a line for every batter who
// stood out, and the pitchers of record. Composed from figures gathered once from
// the box set and the players' game lines (RecapInputsFor), with the wording drawn
// from the program's generator in a fixed order, so a test can queue the draws.
//
// Where this recap and the game reports' text recap (game/text/game_recap.cpp)
// read differently, the differences are these, all in this file:
// - the pitchers' record words: the lead-in is drawn before the season words here;
// - the draws come from the program's generator here, from a generator seeded by
//   the game in the text recap (which reads the same each time it is written);
// - a note's score: the drawn form writes the visitors' abbreviation as it is, the
//   printed form pads it to four characters, the text recap to three; both forms
//   here write the runs as bare digits, the text recap with the sign's blank;
// - the drawn form names every player of a side's team during an exhibition game,
//   played or not.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/text/recap_wording.h"

namespace bb {

struct Program;
class RandomSource;

struct RecapLine {
  enum class Kind { Heading, HalfInning, Note, Batter, Winner, Save, Loser };
  Kind kind = Kind::Heading;
  int side = 0;            // 1 visitors, 2 home (0 for the heading)
  std::string inningCell;  // "3rd:" on the first line of a side's block in an inning
  std::string text;        // begins with one space (the heading excepted)
};

// The two renderings differ in a few points.
enum class RecapRender { Drawn, Printed };

struct RecapNote {
  int inning = 0, side = 0;
  std::string playerName;  // empty when the note names nobody
  std::string text;        // the note's own text, trimmed
  int leadChange = 0;      // 1 tied the score, 2 put the side ahead
  int visitorRuns = 0, homeRuns = 0;
};

struct RecapBatter {
  int side = 0;
  std::string name;
  RecapBatterGame game;
};

struct RecapPitcherGame {
  std::string name;
  int started = 0, complete = 0, er = 0, runs = 0, bf = 0, outs = 0, hits = 0, walks = 0, k = 0, hbp = 0;
};
// "6.1" for 19 outs, and the value 6.1 the innings rules compare.
std::string IPText(int outs);
double IPValue(int outs);

struct RecapInputs {
  bool available = false;  // the box set carries the per-inning figures
  std::array<std::string, 3> abbreviation, city;  // by side 1..2, trimmed
  int finalInning = 0;                           // Inning = SavedInning
  std::array<std::array<RecapHalfInning, 31>, 3> halves{};  // [side][inning 1..30]
  std::vector<RecapNote> notes;                  // in note order
  std::vector<RecapBatter> batters;              // side 1 then 2, in roster order
  // The pitchers of record (side and slot as the game or the header gives them).
  bool pitcherSection = false;
  int leadingSide = 0, trailingSide = 0;
  int winnerSlot = 0, loserSlot = 0, saverSlot = 0;
  RecapPitcherGame winner, saver, loser;
  int winnerWins = 0, winnerLosses = 0, loserWins = 0, loserLosses = 0, saverSaves = 0;
  bool playoff = false;
  std::array<int, 3> runs{}, errors{};          // game totals by side
  std::array<std::array<int, 31>, 3> errorsByInning{};  // errors committed fielding, [side][inning]
};

// The recap's lines: the heading, then (when the figures are there) the half-innings
// with their notes, the batters and the pitchers of record; "Game Recap - Not
// Available" in place of all of them when the box set has no per-inning figures.
std::vector<RecapLine> ComposeRecap(const RecapInputs& in, RecapRender render, RandomSource& rng);

// The figures of the box set in memory and the players' game lines of slots 1 and
// 2. For a stored game (CurrentGameBox not 1) the pitchers of record are set from
// the header first (the game state's WinningPitcher, LosingPitcher, SavePitcher,
// LeadingSide and TrailingSide take them); Inning takes the final inning.
RecapInputs RecapInputsFor(Program& p, RecapRender render);

// The recap the box-score view draws: nothing with the "Simple Text" box style or
// during an exhibition game between teams of two league folders; otherwise, for a
// stored game, the players' game lines rebuilt from the box set first.
std::vector<RecapLine> DisplayRecapLines(Program& p);

struct PrintLine;
// The printed recap: an empty line, the heading bold and underlined, then each row
// as the side's abbreviation to column 5, the inning field (five characters) on the
// half-inning and note rows, and the text; the batter rows and the pitcher rows
// each after an empty line.
std::vector<PrintLine> PrintRecapLines(Program& p);

}  // namespace bb
