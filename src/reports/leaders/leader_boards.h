// The batting and pitching leader boards computed from the league's records in
// memory: one pass over the candidates fills the main board (batting average or
// earned run average) and the 36 secondary boards, and each board's lines are the
// fixed-width texts the window, the printed boards, the quick league report and the
// web site show. Nothing is read from disk.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/leaders/leader_board_state.h"
#include "reports/leaders/leader_rules.h"

namespace bb {

struct Program;

inline constexpr int kSecondaryBoards = 36;
extern const std::array<const char*, kSecondaryBoards> kBatSubBoardTitles;
extern const std::array<const char*, kSecondaryBoards> kPitchSubBoardTitles;

struct LeaderBoard {
  std::string title;
  TopBoard board;
  // Line 0 the heading, then one line per filled place (or the one "None" / "Not
  // Available" line of an empty secondary board).
  std::vector<std::string> lines;
};

struct LeaderBoardSet {
  int statSet = 1;  // the statistics set the boards were computed for
  LeaderBoard main;
  std::array<LeaderBoard, kSecondaryBoards> subs;
  // The photo slots: the main board's first eight places, then each secondary
  // board's leader (record number, 0 for an empty slot). Filled by the window's
  // photo hook.
  std::array<int, 8> mainLeaders{};
  std::array<int, kSecondaryBoards> subLeaders{};
};

// The batting boards: average qualified at 3.1 plate appearances per team game, up
// to 100 places; the secondary boards max(20, 5 x the secondary list's entry) places.
LeaderBoardSet ComputeBattingBoards(const Program& p, const LeaderBoardOptions& options);
// The pitching boards: earned run average qualified at one inning per team game, max(50,
// 5 x the pitching list's entry) places; boards where less is better rank 1000 - x.
LeaderBoardSet ComputePitchingBoards(const Program& p, const LeaderBoardOptions& options);

// A player's two-team text as the boards use it: a text beginning "----" and longer
// than 5 characters loses those four characters.
std::string LeaderComboText(const Program& p, int record);

// What the fielding boards share with these: the players every board leaves out,
// the statistics set shown, the team column of a main line, the name part of a
// secondary line and the "Last,First" name of a main line.
bool LeaderPassedOver(const Program& p, const PlayerRecord& r, int record, const LeaderTeamFlags& teams);
int LeaderBoardStatSet(const Program& p, int asked);
std::string LeaderMainTeamColumn(const Program& p, const PlayerRecord& r, int statSet, const std::string& combo);
std::string LeaderSubName(const Program& p, const PlayerRecord& r, int statSet, const std::string& combo);
std::string LeaderLineName(const PlayerRecord& r);

}  // namespace bb
