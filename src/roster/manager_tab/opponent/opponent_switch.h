// "View &Opponent" and the roster window's other ways to the other team of a game:
// the switch of the window's side with its roster-limit questions, the saved-lineup
// names the switched window lists, the cards of the opposing hitters and pitcher,
// and the matchup and team-versus-team windows opened with the window's team kept.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/player_card_request.h"

namespace bb {

struct Program;

enum class OpponentSwitch {
  Refused,    // an internet game not yet under way: a beep
  Declined,   // a roster-limit question answered No
  Abandoned,  // the side changed but the game was abandoned: nothing more is shown
  Switched,   // TeamSlot and CurrentTeam are the other team's
};
// The switch itself: the roster limits for the date, the over-limit questions before
// the first out of a game under roster rules, then TeamSlot to the other slot and
// (unless the game was abandoned) CurrentTeam to its team.
OpponentSwitch ViewOpponent(Program& p, bool gameAbandoned);

// The saved-lineup lists of the switched window: the ten names trimmed, a blank one
// (and every one on the joining computer of an internet game) named anew, in the
// record too, by its number and side ("3 vs Left", "2 vs Right").
struct SwitchedLineupLists {
  std::vector<std::string> names;                  // lineups 1..10
  std::vector<std::string> nextVsLeft, nextVsRight;  // 1..5 and 6..10
};
SwitchedLineupLists SwitchedSavedLineups(Program& p);

// The card of the hitter at batting place `place` (1..9) of the opponent's order, on
// its pitching tab when he is there as the pitcher; nothing for an empty place.
std::optional<PlayerCardRequest> OpponentPlaceCard(const Program& p, int place);
// The card of the other slot's pitcher on its pitching tab; nothing without one.
std::optional<PlayerCardRequest> OpposingPitcherCard(const Program& p);
// Runs `show` with TeamSlot and CurrentTeam of the card's side, both put back after.
void WithCardSide(Program& p, const PlayerCardRequest& card, const std::function<void()>& show);

// "Batter vs Pitcher Matchup Analysis": `open` runs with TeamSlot and CurrentTeam
// put back afterwards.
void RunMatchupAnalysis(Program& p, const std::function<void()>& open);
// "Team Versus Team Game Logs": outside a game the team shown is saved first and
// loaded again into slot 1 afterwards, since the logs may load other teams there.
void RunTeamVersusTeam(Program& p, const std::function<void()>& open);

}  // namespace bb
