// The game stars: up to three lines per side for its best hitters, and a note for
// the winners' streak, a low-hit complete game or a no-hitter.
#include <array>
#include <string>

#include "engine/session/game_state.h"
#include "game/posting/posting_common.h"
#include "game/posting/ranked_lists.h"
#include "game/posting_steps.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"

namespace bb {
namespace {

std::string NumberText(long long n) { return std::to_string(n); }

// " HR" for one, two blanks, the count and " HR" for more.
std::string Counted(int n, const std::string& what) { return n == 1 ? " " + what : "  " + NumberText(n) + " " + what; }

// Parts join in order of weight, and the number in brackets is the season's homers. For 3 hits in
// 4 at bats, one homer, his 12th, and 4 runs batted in, the text is "3-4 HR(12)  4 Rbi" after the
// name.
std::string StarText(const PlayerRecord& r, const GameFigures& f) {
  const StatLine& b = f.bat;
  std::string t;
  if (b.BaseHits > 0) t = NumberText(b.BaseHits) + "-" + NumberText(b.AtBats);
  if (b.HomeRuns > 0) {
    t += Counted(b.HomeRuns, "HR");
    t += "(" + NumberText(CombinedLine(r.SplitBattingLines, kReplayKind).HomeRuns) + ")";
  }
  if (b.RunsBattedIn > 1) t += "  " + NumberText(b.RunsBattedIn) + " Rbi";
  // The length is tested again before each lesser feat, so they join only while the text is short:
  // "2-4 3B" has 6 characters and can still take " 2B", then " SB" makes 12 and closes it.
  if (t.size() <= 10 && b.Triples > 0) t += Counted(b.Triples, "3B");
  if (t.size() <= 10 && b.Doubles > 0) t += Counted(b.Doubles, "2B");
  if (t.size() <= 10 && f.ext->StolenBases > 0) t += Counted(f.ext->StolenBases, "SB");
  if (t.size() <= 10 && b.BaseHits == 1 && b.BasesOnBalls >= 1)
    t += b.BasesOnBalls == 1 ? " BB" : " " + NumberText(b.BasesOnBalls) + " BB";
  return Trim(r.LastName) + " " + Trim(t);
}

// Scores are collected first, then a countdown from the best score fills the lines, so equal
// scores go by roster place.
void StarLinesOfSide(Program& p, int side) {
  GameState& g = *p.game;
  std::array<int, kRosterPlaces + 1> score{};
  std::array<bool, kRosterPlaces + 1> kept{};
  int best = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (!OnSideTeam(p, side, k)) continue;
    const GameFigures f = FiguresOf(SlotPlayer(p, side, k));
    if (f.bat.AtBats < 1) continue;
    score[U(k)] = BattingGameScore(f, false);
    kept[U(k)] = true;
    best = std::max(best, score[U(k)]);
  }
  int line = 0;
  // Stopping at 1 leaves a player who scored zero or less without a line, even when fewer than
  // three are filled.
  for (int v = best; v >= 1 && line < 3; --v) {
    for (int k = 1; k <= kRosterPlaces && line < 3; ++k) {
      if (!kept[U(k)] || score[U(k)] != v) continue;
      const PlayerRecord& r = SlotPlayer(p, side, k);
      // The sides alternate in the table: side 1 takes places 0, 2 and 4, side 2 takes 1, 3 and 5.
      const std::size_t at = U(line * 2 + side - 1);
      g.StarLine[at] = StarText(r, FiguresOf(r)).substr(0, 60);
      g.StarScore[at] = ClampToByte(v);
      ++line;
    }
  }
}

// Each later note replaces the one before, so a no-hitter outranks a low-hit complete game, which
// outranks the streak.
std::string WinnersNote(Program& p, int side) {
  GameState& g = *p.game;
  const TeamRecord& t = TeamOf(p, SlotTeam(p, side));
  std::string note;
  if (t.WinStreak > 8) note = Trim(t.TeamCity.substr(0, 15)) + " " + NumberText(t.WinStreak + 1) + " game win streak";
  const int other = 3 - side;
  const int wp = g.WinningPitcher;
  // The range test on the winning pitcher must come before his record is looked up.
  if (PitchersUsedCount(p, side) != 1 || g.RunsBySide[U(other)] != 0 || wp < 1 || wp > kRosterPlaces) return note;
  const PlayerRecord& r = SlotPlayer(p, side, wp);
  const int strikeouts = FiguresOf(r).pit.Strikeouts;
  if (g.HitsBySide[U(other)] <= 2 && strikeouts >= 1) note = Trim(r.LastName) + " CG " + NumberText(strikeouts) + " K";
  if (g.HitsBySide[U(other)] == 0) note = Trim(r.LastName) + " No Hitter";
  return note;
}

}  // namespace

// All three tables are cleared first, since a side with fewer than three stars leaves its other
// places untouched. The note goes only to the winner's place.
void BuildGameStars(Program& p) {
  GameState& g = *p.game;
  g.StarsTeamNote = {};
  g.StarLine = {};
  g.StarScore = {};
  for (int side = 1; side <= 2; ++side) StarLinesOfSide(p, side);
  const int winner = g.LeadingSide == 1 || g.LeadingSide == 2 ? g.LeadingSide : WinningSide(p);
  g.StarsTeamNote[U(winner)] = WinnersNote(p, winner).substr(0, 50);
}

}  // namespace bb
