// The computer general manager of the draft: what the drafting team has and lacks
// turned into a role to fill, then every eligible free agent scored for it. Random
// draws keep the same situation from always giving the same choice.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

// A player counted as a batter in right field in the seasons after `Season`, on a
// team and among the free agents alike (a data file of the program folder).
struct DraftRightFielder {
  std::string FullName;  // trimmed first name, a blank, trimmed last name
  int Season = 0;
};
inline constexpr const char* kDraftRightFieldersFileName = "DraftRightFielders.txt";
// One row a line, "full name|season"; blank lines and lines starting "#" are
// skipped, and so is a line that does not read.
std::vector<DraftRightFielder> ReadDraftRightFielders(const std::string& text);

// The position redraw of a free agent gives up after this many rounds (his primary
// position then stands), whatever the draws.
inline constexpr int kPositionRedrawRounds = 400;

struct PlayerRecord;
// The primary position of a free agent who played little there, drawn again among
// the positions he played (more likely the more games there); after
// kPositionRedrawRounds rounds without a result `primary` stands.
int RedrawPrimaryPosition(Program& p, const PlayerRecord& r, int primary);

enum class DraftRole { Starter, Relief, Position };

// What one suggestion worked out, for the tests and the bench.
struct DraftSuggestion {
  int Player = 0;  // SuggestedPlayer; 0 none
  DraftRole NeededRole = DraftRole::Starter;
  double StarterNeed = 0, RelieverNeed = 0, PositionNeed = 0;
  double PositionNeedTable[10] = {};
  double TeamPositionValue[10] = {};
  int TeamPositionCount[10] = {};
  double TeamStarterValue = 0, TeamRelieverValue = 0, TeamBattingValue = 0;
  int TeamPlayerCount = 0, TeamPitcherCount = 0;
  int WorkhorseCount = 0, GoodStarterCount = 0, GoodRelieverCount = 0;
  double WeightedStarts = 0;
  double BestScore = 0;
};

// `ComputerSuggestPlayer` for `team`: the team is loaded into slot 1 (TeamSlot,
// CurrentTeam and StatSet are put back afterwards), the pool of the draft screen
// must be built. Team 0 only beeps. League-wide records are not changed; the
// redrawn primary positions stay in the pool.
DraftSuggestion ComputerSuggestPlayer(Program& p, int team);

}  // namespace bb
