// When a quick game followed on the "Live" tab is held on a play: the league's
// pause settings against what the play did, then the cancellations. The facts of the
// play are a plain struct, so each rule is tested without playing a game.
#pragma once

#include <string>
#include <vector>

#include "engine/runners/bases.h"

namespace bb {

struct Program;
struct AutoPlayRun;
struct LeagueRulesRecord;

// What the live panel knows about the play just made.
struct PauseFacts {
  bool playoff = false;
  std::string playResult;    // "K", "HR", "S", "D", "T", "W", ...
  Bases basesAtStart;
  int inning = 1, outs = 0;
  bool topHalf = true;
  bool basesEmpty = true;
  int visitorRuns = 0, homeRuns = 0;
  int battingSideHits = 0;
  int battingSideRunsThisInning = 0;
  int fieldingErrorsThisInning = 0;
  bool gameOver = false;
  int visitorTeam = 0, homeTeam = 0;
  // The batter (game and season totals, the play counted).
  int batterGameHomeRuns = 0, batterGameHits = 0;
  int batterSeasonHits = 0, batterSeasonHomeRuns = 0, batterSeasonDoubles = 0, batterSeasonTriples = 0;
  int batterSeasonWalks = 0, batterSeasonStolenBases = 0, batterSeasonRbi = 0, batterRbiOnPlay = 0;
  int batterHitStreak = 0;
  // The pitcher.
  int pitcherGameStrikeouts = 0, pitcherSeasonStrikeouts = 0;
  // A runner who stole on the play.
  bool stealer = false;
  int stealerGameSteals = 0, stealerSeasonSteals = 0, stealerSeasonHomeRuns = 0;
  // At the end of the game.
  bool winningPitcher = false;
  int winnerSeasonWinsBefore = 0;
  bool savePitcher = false;
  int saverSeasonSavesBefore = 0;
  bool shutoutByOnePitcher = false;  // a side without runs whose opponent used one pitcher
  bool sideWithoutHits = false;
  // Key plays.
  bool fight = false, injury = false, ejection = false, triplePlay = false;
};

// The rules that hold on this play (their names, for the panel and the tests).
std::vector<std::string> PauseRulesHolding(const LeagueRulesRecord& rules, const PauseFacts& f);
// The live panel's decision after a play, with the cancellations in their order:
// a blowout, the "Next" request (which holds and is cleared), the pause teams and a
// finish request. Sets run.AutoPlayPauseRuleHit and returns it.
int ApplyPauseRules(const LeagueRulesRecord& rules, const PauseFacts& f, AutoPlayRun& run);

// The live panel's texts.
std::string LiveInningCaption(int inning, int outs, Bases basesOccupied, bool gameOver);
std::string LiveTeamCaption(const std::string& teamCity);
std::string LiveScoreCaption(int runs);

// Follows a quick game play by play: what the facts need from before the play.
class LivePlayTracker {
 public:
  // Before each play.
  void BeforePlay(Program& p);
  // After it: the facts of the play just made.
  PauseFacts Facts(Program& p) const;

 private:
  Bases bases_;
  int battingSide_ = 1;
  std::vector<int> steals_, rbi_;
};

}  // namespace bb
