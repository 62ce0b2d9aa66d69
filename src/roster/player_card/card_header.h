// The player card's header refresh (DisplayPlayer): the name line and its rank line,
// the highlight and no-hitter lines, availability, parks, notes, original and former
// teams, nickname, value or salary, injury, days in a row and the catcher's streak,
// then the ratings and the usage pace that every refresh fills. The repairs it makes
// to the player stay in memory; the opener saves them with his team.
#pragma once

#include <string>
#include <vector>

#include "roster/player_card/card_label.h"
#include "roster/player_card/ratings_grid.h"
#include "roster/player_card/usage_pace.h"

namespace bb {

struct Program;
struct PlayerRecord;

// A real season repaired by name: the full name ("First Last"), the season and the
// real at-bats, and the grounded-into-double-plays count the season should have.
struct SeasonCorrection {
  std::string fullName;
  int statYear = 0;
  int atBats = 0;
  int groundedIntoDoublePlays = 0;
};

// What a refresh reads besides the working set.
struct CardHeaderInputs {
  int slot = 1;
  int rosterIndex = 0;   // the player shown (SelectedPlayerIndex)
  int currentTeam = 0;   // the team that frames the card
  bool draftMode = false;
  // The name-keyed tables: season repairs and players who wore number 0. They ship
  // empty.
  std::vector<SeasonCorrection> corrections;
  std::vector<std::string> numberZeroPlayers;
  // Grid widths in twips, for the ratings and the pace grids.
  int ratingsGridWidth = 2200;
  int usageGridWidth = 3000;
};

struct CardHeader {
  CardLabel PLAYERLABEL, LeagueRankLabel{"", false}, HighlightLabel{"", false}, NoHitterLabel{"", false};
  CardLabel AvailableLabel, NotesLabel, ParkLabel2{"", false}, PARKlabel, OriginalTeamLabel, PlayerNicknameLabel;
  CardLabel AcquiredFromLabel, CatcherLabel{"", false}, SalaryLabel, ThrowsLabel, BatsLabel, InjuryOutLabel;
  std::string InternetCaption;  // the web button
  std::string WindowCaption;
  std::string PlayerFont = "Arial";
  bool UsageTargetsVisible = true;  // the usage-limit boxes of the manager tab
  // 1 when his encyclopedia career does not count his current season yet.
  int AddCurrentSeasonToCareer = 0;
  // The accent the grids' fixed rows take (the team's home colours, or white and
  // black); the refresh stops before it for a player without a season year.
  bool RecolourGrids = false;
  std::int32_t AccentBack = kCardWhite, AccentFore = kCardBlack;
  RatingsView ratings;
  UsagePace pace;
  bool PaceFilled = false;
};

CardHeader DisplayPlayer(Program& p, const CardHeaderInputs& in);

// The team whose colours frame the card: numbers 101..200 and above 300 stand for the
// team 100 lower.
int CardColourTeam(int currentTeam);
// The accent colours of that team: its home colours for a team up to 240, white
// with black otherwise.
void CardAccent(const Program& p, int currentTeam, std::int32_t& back, std::int32_t& fore);

// The highlight of his season so far ("12 Game Hit Streak", "40 Home Runs"...) and
// the no-hitter line ("2 No Hitters(1 Perfect Game) 1 One Hitter"); empty when none.
struct HighlightLines {
  std::string highlight;
  std::string noHitters;
};
HighlightLines HighlightOf(const PlayerRecord& r, const struct PlayerExtraRecord& x, bool gameInProgress);

// The injury line of the header.
std::string InjuryLine(Program& p, int slot, int rosterIndex);

// A click on the injury line: nothing outside the roster window or during a game;
// the injury editor for an injury (or none); for a rest mark the question whether
// to clear it, asked here (Yes clears the mark; the header is not refreshed).
enum class InjuryClick { Nothing, EditInjury, RestAsked };
InjuryClick InjuryLabelClicked(Program& p, int slot, int rosterIndex, bool rosterWindowShown);
// The home-park and original-team labels open their editors only from the roster
// window and not during a game.
bool HeaderEditorsAllowed(const Program& p, bool rosterWindowShown);

}  // namespace bb
