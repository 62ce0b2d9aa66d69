// What the opening page's clicks do. A click resolves to one action (the rosters of
// a team, a player's card, a game's box score, an upcoming game's preview, a beep
// or nothing); the engine does what needs no window (the questions,
// the flags that keep the page from being rebuilt, the player's copy, the box
// score through the report channel) and the window opens what is left. The lists,
// toggles and buttons of the page store their choices in the settings at once.
#pragma once

#include <string>

#include "game/player_card_request.h"

namespace bb {

struct Program;
struct ItemId;
class OpeningPageModel;

// Rules: the league rules window, then the page repainted. RosterHub: the rosters
// window of every team, with no team chosen.
enum class PageActionKind { None, Beep, Repaint, Roster, Card, BoxScore, GamePreview, Rules, RosterHub };

struct PageAction {
  PageActionKind kind = PageActionKind::None;
  int team = 0;          // Roster: the team
  int record = 0;        // Card: the player's record number
  std::string boxName;   // BoxScore: the stored name ("BOX12")
  int scheduleGame = 0;  // GamePreview: the schedule entry
  // The full no-hitter list is shown before the action (the label under "No Hitters").
  bool noHittersFirst = false;
  // Where it came from: a panel label or standings row raise the busy and skip
  // flags; a card from the players' list does not.
  enum class From { Page, Grid, PlayerList } from = From::Page;
  friend bool operator==(const PageAction&, const PageAction&) = default;
};

// A click on a label of the page (`item`), on TeamLabel, or on row `row` of the grid
// under the standings (item "OpeningGrid"). While a game is in progress every click
// beeps.
PageAction ResolvePageClick(Program& p, OpeningPageModel& page, const ItemId& item, int row = 0);

// The lists and toggles. Each beeps during a game and does nothing while the page
// sets its lists' indexes itself (ListClickSuppress).
PageAction ViewListChosen(Program& p, OpeningPageModel& page, int index);
PageAction PanelListChosen(Program& p, OpeningPageModel& page, int index);
PageAction LeagueListChosen(Program& p, OpeningPageModel& page, int index);
PageAction StandingsScrolled(Program& p, OpeningPageModel& page, int value);
// The caption under the standings switches between the real and the replay standings.
PageAction RealLifeStandingsClicked(Program& p, OpeningPageModel& page);
// The "L" button: LeagueButtonState 0, 1, 2, 0, ... kept in the settings.
PageAction LeagueButtonClicked(Program& p);
// The caption beside the panel's lists switches between "Regular Season Leaders" and
// "Playoff Leaders"; the page is made again (the league list refilled) and repainted.
inline constexpr const char* kRegularPlayoffLeaderLabel = "RegularPlayoffLeaderLabel";
inline constexpr const char* kRegularSeasonLeadersCaption = " Regular Season Leaders ";
inline constexpr const char* kPlayoffLeadersCaption = " Playoff Leaders ";
PageAction RegularPlayoffLeaderClicked(Program& p, OpeningPageModel& page);
// The hidden teams' and players' lists: a team's rosters, a player's card.
PageAction TeamListChosen(Program& p, int index);
PageAction PlayerListChosen(Program& p, int index);

// The seasons list's text: the league folder less the data drive's Seasons folder
// (empty when the league lies elsewhere).
std::string SeasonListText(const Program& p);

// What `action` does before its window opens. False: it stops here (a refusal, No to the
// disconnect question, a box score that could not be shown). A card request is
// filled for the Card action; a box score is shown here.
bool BeginPageAction(Program& p, const PageAction& action, PlayerCardRequest* card = nullptr);
// After the action's window closed.
void EndPageAction(Program& p, const PageAction& action);

// The box score of the stored name ("BOX" and digits only): this edition's set as its
// report, an older set's header lines, nothing (and a beep) for a missing set.
bool ShowPageBoxScore(Program& p, const std::string& boxName);

// Starts schedule entry `scheduleGame` on the game screen: set up as a shown league
// game with its park photo. Refused (every flag the start raised put back) for an
// entry without an unplayed game or a team short of players; the message says why.
struct PageGameStart {
  bool started = false;
  std::string message;
};
PageGameStart StartPageGame(Program& p, int scheduleGame);

}  // namespace bb
