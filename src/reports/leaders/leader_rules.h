// What every leader board shares: the top-N table of places, the games a player's
// rate qualification is measured against, the team groups of the team list, the
// boards' own primary position, the candidate lists and the figures the opening page
// leaves for the boards (team years shown, the next game's date).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/player/player_record.h"

namespace bb {

struct Program;

// A place of a board: the player's record number of LeaguePlayerTable and his value.
struct BoardPlace {
  int record = 0;
  double value = 0;
  friend bool operator==(const BoardPlace&, const BoardPlace&) = default;
};

// A board of `size` places, best first. A value enters only when it is strictly
// above the last place's (so 0 never enters and an equal value never displaces an
// earlier candidate); it takes the last place and one exchange pass restores the
// order: for a = 1..n, for b = a..n, a and b are exchanged when a's value is below
// b's. That pass decides the order of equal values, which the boards show (Offer
// gives its result in one sweep).
class TopBoard {
 public:
  TopBoard() = default;
  explicit TopBoard(int size) : places_(static_cast<std::size_t>(size > 0 ? size : 0)) {}
  // True when the value entered.
  bool Offer(int record, double value);
  const std::vector<BoardPlace>& Places() const { return places_; }
  int Size() const { return static_cast<int>(places_.size()); }
  // The places that hold a player, in order.
  int Filled() const;

 private:
  std::vector<BoardPlace> places_;
};

// A value rounded as the boards compare it: written with the mask and read back.
double RoundedByMask(double value, const char* mask);

// The games per team a player's rate qualification is measured against: real
// statistics the era table's season games of his league and year times the
// short-season scale; replay statistics the replay wins and losses of his team (of
// team 1 for a combined two-team entry, whose team text is longer than 2
// characters). At least 1.
double TeamGames(const Program& p, const PlayerRecord& r, int statSet, const std::string& comboTeamsText);

// The boards' primary position: the position 1..9 with the most real games (the first
// of equal ones), 10 when he has none (so the designated hitter's entry of the
// position list selects the players without real fielding games).
int LeaderBoardPrimaryPosition(const PlayerRecord& r);

// The team flags of the team list's entry 0..10, by team number 0..777: 0 every team
// with the two-team entries, 1 and 2 a league with its further teams and its own
// two-team entries, 3..10 a division's ten teams only.
inline constexpr int kTeamFlagCount = 778;
using LeaderTeamFlags = std::array<std::uint8_t, kTeamFlagCount>;
LeaderTeamFlags LeaderBoardTeamFlags(int teamChoice);

// The team list's eleven entries from the league rules' names.
std::vector<std::string> LeaderBoardTeamList(const Program& p);

// The statistics set the opening page ranks: replay when a team in use has a replay
// win or loss, or when the league hides real statistics; real otherwise.
int OpeningPageStatSet(const Program& p);
// True when some league team in use (1..240) has a replay win or loss.
bool LeagueHasReplayGames(const Program& p);

// The candidates, by record number in record order, for the statistics set ranked:
// every player whose team is not the free-agent pool nor a former-player number
// (101..180, 301..340), with an at-bat or a walk in that set (batters) or a game
// pitched (pitchers). Combined entries are included.
std::vector<int> BatterCandidates(const Program& p, int statSet);
std::vector<int> PitcherCandidates(const Program& p, int statSet);

// 1 when the teams in use are not all of one season year and the league shows team
// years on its standings.
int ShowTeamYears(const Program& p);
// The full month name and day of the earliest scheduled game not yet played (status
// "U" or "N"), or "Final".
std::string NextGameDateText(const Program& p);

}  // namespace bb
