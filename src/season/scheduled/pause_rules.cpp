/*
 * Decides whether a play holds the followed game, and words the live panel's captions.
 * PauseRulesHolding compares the facts of the play with the league's settings and gathers the
 * names of the rules that hold. ApplyPauseRules reduces that list to 0 or 1 and then lets
 * blowouts, requests and team choices override it, where a later test wins over an earlier one.
 * The game itself is not read here: everything comes in through the facts, the rules record and
 * the run, and only the run is changed.
 */
#include "season/scheduled/pause_rules.h"

#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "season/autoplay/auto_play.h"
#include "store/league/league_rules.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


// Batter milestone items (1-based, as the rules store them).
enum BatterItem {
  // The values index PauseFlags and follow on from 1, so the order is part of the stored record:
  // an item inserted in the middle would shift the flag of each later one.
  k200Hits = 1, k250Hits, k30Hr, k40Hr, k50Hr, k60Hr, k70Hr, k10Triples, k20Triples, k40Doubles, k50Doubles,
  k60Doubles, k70Doubles, k100Rbi, k150Rbi, k50Sb, k60Sb, k70Sb, k80Sb, k100Runs, k100Walks, k20And20, k30And30,
  k40And40
};
// A second numbering, again from 1, for FurtherPauseFlags. The bool passed to Mark picks the
// array, so it has to match the enum the items come from.
enum PitcherItem { k200K = 1, k300K, k400K, k15Wins, k20Wins, k25Wins, k30Wins, k30Saves, k40Saves, k50Saves };

bool IsHit(const std::string& r) { return r == "S" || r == "D" || r == "T" || r == "HR"; }

// Collects names in the order the rules are tested. It holds the rules record by reference and
// must not outlive it.
struct Checker {
  const LeagueRulesRecord& r;
  std::vector<std::string> held;
  bool Batter(int item) const { return r.PauseFlags[U(item)] != 0; }
  bool Pitcher(int item) const { return r.FurtherPauseFlags[U(item)] != 0; }
  void Hold(bool when, const char* name) {
    if (when) held.emplace_back(name);
  }
  // A season total that is exactly one of the marks, with that mark's item on.
  void Mark(int total, std::initializer_list<std::pair<int, int>> marks, bool pitcher, const char* name) {
    // Equality lets a mark hold only when the total stands exactly on it: 200 matches the mark
    // 200, 201 does not. A call adds one name at most.
    for (const auto& [value, item] : marks)
      if (total == value && (pitcher ? Pitcher(item) : Batter(item))) {
        held.emplace_back(name);
        return;
      }
  }
};

}  // namespace

// Season marks are skipped in playoff games, while the game counts apply there too. A setting of 0
// switches its rule off, which is why the counts are tested for > 0 before they are compared.
std::vector<std::string> PauseRulesHolding(const LeagueRulesRecord& rules, const PauseFacts& f) {
  Checker c{rules, {}};
  const std::string& r = f.playResult;
  const bool season = !f.playoff;
  const int diff = std::abs(f.visitorRuns - f.homeRuns);
  const int k = rules.PauseStrikeoutsList;
  if (r == "K" && k > 0) {
    // Game counts hold at the setting and beyond: with 10, the eleventh strikeout holds as well.
    c.Hold(f.pitcherGameStrikeouts >= k, "game strikeouts");
    if (season) c.Mark(f.pitcherSeasonStrikeouts, {{200, k200K}, {300, k300K}, {400, k400K}}, true, "season strikeouts");
  }
  if (r == "HR") {
    // The bases from before the play are needed, since the home run itself empties them.
    c.Hold(rules.PauseOnGrandSlam != 0 && f.basesAtStart.Loaded(), "grand slam");
    c.Hold(rules.PauseHomeRunsList > 0 && f.batterGameHomeRuns >= rules.PauseHomeRunsList, "game home runs");
    if (season) {
      c.Mark(f.batterSeasonHomeRuns, {{30, k30Hr}, {40, k40Hr}, {50, k50Hr}, {60, k60Hr}, {70, k70Hr}}, false,
             "season home runs");
      const int hr = f.batterSeasonHomeRuns, sb = f.batterSeasonStolenBases;
      // Holds when the home run completes the pair, such as the 30th with 30 or more steals. When
      // the steal comes last, the stealer's rules below catch it.
      c.Hold((hr == 20 && sb > 19 && c.Batter(k20And20)) || (hr == 30 && sb > 29 && c.Batter(k30And30)) ||
                 (hr == 40 && sb > 39 && c.Batter(k40And40)),
             "home runs and steals");
    }
  }
  if (season && r == "D")
    c.Mark(f.batterSeasonDoubles, {{40, k40Doubles}, {50, k50Doubles}, {60, k60Doubles}, {70, k70Doubles}}, false,
           "season doubles");
  if (season && r == "T") c.Mark(f.batterSeasonTriples, {{10, k10Triples}, {20, k20Triples}}, false, "season triples");
  if (season && r == "W") c.Mark(f.batterSeasonWalks, {{100, k100Walks}}, false, "season walks");
  if (IsHit(r)) {
    c.Hold(rules.PauseHitsList > 0 && f.batterGameHits >= rules.PauseHitsList, "game hits");
    if (season) c.Mark(f.batterSeasonHits, {{200, k200Hits}, {250, k250Hits}}, false, "season hits");
    // Asking for exactly one hit in the game announces a streak on the batter's first hit and not
    // again on his later ones.
    c.Hold(rules.PauseHittingStreakList > 0 && f.batterGameHits == 1 && f.batterHitStreak >= rules.PauseHittingStreakList,
           "hitting streak");
  }
  // The RBI marks hold on the play that takes the season total to or past them.
  if (season && f.batterRbiOnPlay > 0) {
    // One play can carry the total over a mark: 101 with 3 on the play means 98 before, so the 100
    // mark holds although the total was never exactly 100.
    const int before = f.batterSeasonRbi - f.batterRbiOnPlay;
    c.Hold((c.Batter(k100Rbi) && before < 100 && f.batterSeasonRbi >= 100) ||
               (c.Batter(k150Rbi) && before < 150 && f.batterSeasonRbi >= 150),
           "season runs batted in");
  }
  if (f.stealer) {
    c.Hold(rules.PauseStolenBasesList > 0 && f.stealerGameSteals >= rules.PauseStolenBasesList, "game stolen bases");
    if (season) {
      c.Mark(f.stealerSeasonSteals, {{50, k50Sb}, {60, k60Sb}, {70, k70Sb}, {80, k80Sb}}, false, "season stolen bases");
      const int sb = f.stealerSeasonSteals, hr = f.stealerSeasonHomeRuns;
      c.Hold((sb == 20 && hr >= 20 && c.Batter(k20And20)) || (sb == 30 && hr >= 30 && c.Batter(k30And30)) ||
                 (sb == 40 && hr >= 40 && c.Batter(k40And40)),
             "steals and home runs");
    }
  }
  const int noHitter = rules.PauseNoHitterList;
  c.Hold(noHitter > 0 && f.outs == 0 && f.battingSideHits == 0 && f.battingSideRunsThisInning == 0 &&
             f.fieldingErrorsThisInning == 0 && f.inning >= noHitter,
         "no-hitter in progress");
  if (f.topHalf && f.outs == 0 && f.basesEmpty && f.battingSideRunsThisInning == 0 && f.inning >= 5) {
    // Innings 5 to 8 use entries 0 to 3; the ninth and all extra innings share entry 4.
    const int n = rules.PauseScoreWithin[U(f.inning >= 9 ? 4 : f.inning - 5)];
    // The entry is one more than the margin allowed: 1 holds only for a tie, 3 for a difference of
    // up to two runs.
    c.Hold(n > 0 && diff <= n - 1, "close game");
  }
  if (f.gameOver) {
    c.Hold(rules.GameOverScoreWithin > 0 && diff <= rules.GameOverScoreWithin, "game over close");
    c.Hold(rules.PauseOnCgShutout != 0 && f.shutoutByOnePitcher, "complete-game shutout");
    c.Hold(rules.PauseOnNoHitter != 0 && f.sideWithoutHits, "no-hitter");
    // The totals leave out the game just finished, so each mark lies one below its milestone: 14
    // wins before make this the fifteenth. Saves work the same way.
    if (season && f.winningPitcher)
      c.Mark(f.winnerSeasonWinsBefore, {{14, k15Wins}, {19, k20Wins}, {24, k25Wins}, {29, k30Wins}}, true,
             "season wins");
    if (season && f.savePitcher)
      c.Mark(f.saverSeasonSavesBefore, {{29, k30Saves}, {39, k40Saves}, {49, k50Saves}}, true, "season saves");
  }
  c.Hold((rules.PauseOnFight != 0 && f.fight) || (rules.PauseOnInjury != 0 && f.injury) ||
             (rules.PauseOnEjection != 0 && f.ejection) || (rules.PauseOnTriplePlay != 0 && f.triplePlay),
         "key play");
  return c.held;
}

int ApplyPauseRules(const LeagueRulesRecord& rules, const PauseFacts& f, AutoPlayRun& run) {
  run.AutoPlayPauseRuleHit = 0;
  // Leaves before PauseAfterNextPlay is cleared, so that request stays set while a game is being
  // finished.
  if (run.AutoPlayFinishRequested == 1 && !f.gameOver) return 0;
  int hit = PauseRulesHolding(rules, f).empty() ? 0 : 1;
  // A difference of 4 runs still pauses; 5 is the first that cancels.
  if (rules.SkipPausesInBlowouts != 0 && std::abs(f.visitorRuns - f.homeRuns) > 4) hit = 0;
  // Placed after the blowout test so that the request holds even in a lopsided game. It is used up
  // here, even if a test below cancels the hold.
  if (run.PauseAfterNextPlay == 1) hit = 1;
  run.PauseAfterNextPlay = 0;
  // The range test comes first, so that a team number of 0 or above 240 is never used as an index.
  auto pauseTeam = [&](int team) { return team >= 1 && team <= 240 && rules.PauseChoiceByTeam[U(team)] == 255; };
  if (!pauseTeam(f.visitorTeam) && !pauseTeam(f.homeTeam)) hit = 0;
  if (run.AutoPlayFinishRequested == 1) hit = 0;
  run.AutoPlayPauseRuleHit = hit;
  return hit;
}

// The inning is named only after extra innings: 9 gives "Final", 11 gives "Final (11)".
std::string LiveInningCaption(int inning, int outs, Bases basesOccupied, bool gameOver) {
  if (gameOver) return inning > 9 ? "Final (" + std::to_string(inning) + ")" : "Final";
  return "  Inning: " + std::to_string(inning) + "   Out: " + std::to_string(outs) + "   On: " + basesOccupied.Text() + "  ";
}

// The cut to 15 characters comes before the trimming, so blanks in front use up part of the 15. An
// all-blank city leaves just the single leading space.
std::string LiveTeamCaption(const std::string& teamCity) {
  std::string c = teamCity.substr(0, 15);
  while (!c.empty() && c.back() == ' ') c.pop_back();
  while (!c.empty() && c.front() == ' ') c.erase(c.begin());
  return " " + c;
}

std::string LiveScoreCaption(int runs) { return std::to_string(runs) + "  "; }

}  // namespace bb
