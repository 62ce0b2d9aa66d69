// The announcer's remarks a hit completes: a hitting streak, a big day, a season
// hit total of note, a high average late in the season and a batter who keeps
// hitting against today's opponent.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Both splits are added together: today from the current-game lines, the season figures from the
// Replay lines. The remarks rely on the new hit being counted already, so a today of 1 means the
// day's first hit.
struct HitCounts {
  int today = 0, seasonHits = 0, seasonAtBats = 0;
};

HitCounts CountsOf(const PlayerRecord& r) {
  HitCounts c;
  for (int split = 1; split <= 2; ++split) {
    c.today += BlockLine(r.SplitBattingLines, split, kGameKind).BaseHits;
    c.seasonHits += BlockLine(r.SplitBattingLines, split, kReplayKind).BaseHits;
    c.seasonAtBats += BlockLine(r.SplitBattingLines, split, kReplayKind).AtBats;
  }
  return c;
}

// The first two remarks go on a new line unless the current one is (nearly) empty.
void PlaceRemarkLine(Program& p, const std::string& text) {
  // One or two characters left after trimming still count as nearly empty, and the remark then
  // overwrites them.
  if (Trim(CurrentLine(p)).size() > 2) AppendTextLine(p, text);
  else SetTextLine(p, text);
}

// An average as ".385", left-padded with "0" to four characters.
std::string AverageText(double average) {
  std::string text = FormatNumber(average, "#.000");
  while (text.size() < 4) text.insert(0, "0");
  return text;
}

// Matches exact values of the streak as stored, before today is added: a stored 20 marks the
// highlight while the line announces 21.
bool StreakHighlight(int stored) {
  static const int kMarks[] = {20, 25, 30, 35, 40, 45, 50, 55, 56, 57, 60, 65, 70};
  return std::find(std::begin(kMarks), std::end(kMarks), stored) != std::end(kMarks);
}

}  // namespace

void AnnounceHitStreaks(Program& p) {
  GameState& g = Game(p);
  if (IsPlayoffGame(g) || g.Outs >= 3) return;
  // From the ninth inning on, nothing is said while the home side (side 2) leads, which covers a
  // hit that has just won the game.
  if (g.Inning >= 9 && g.RunsBySide[2] > g.RunsBySide[1]) return;
  PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (batter == nullptr) return;
  HitCounts c = CountsOf(*batter);
  const std::string& name = g.BatterName;
  if (c.today == 1) {
    // Tied to the first hit of the day, so a streak is told once a game. A stored 9 is announced
    // as 10, the shortest streak told.
    int streak = batter->BattingExtrasByKind[At(kReplayKind - 1)].CurrentHitStreak;
    if (streak > 8) {
      PlaceRemarkLine(p, name + " has hit safely in" + NumberText(streak + 1) + " straight games");
      if (StreakHighlight(streak)) g.HighlightMarked = "Y";
    }
  } else if (c.today >= 4) {
    std::string nickname = Trim(p.working->PlayerNickname[At(g.BattingSide)][At(g.BatterIndex)]);
    std::string who = name;
    if (!nickname.empty() && nickname.size() > 3) {
      // A narrator with no favourite (0) counts as rooting too. One who favours the fielding side
      // uses the nickname only for a home batter, on a 1 in 2 draw.
      bool rooting = g.NarratorFavoredSide != g.FieldingSide;
      if (rooting || (HomeBats(g) && RandomInt(p, 2) == 1)) who = nickname;
    }
    PlaceRemarkLine(p, "that's" + NumberText(c.today) + " hits today for " + who);
    if (c.today >= 5) g.HighlightMarked = "Y";
  }
  if (c.seasonHits == 200 || c.seasonHits == 250 || c.seasonHits == 252 || c.seasonHits == 300 ||
      c.seasonHits == 350 || c.seasonHits == 400) {
    AppendTextLine(p, "that's hit number" + NumberText(c.seasonHits) + "!");
    g.HighlightMarked = "Y";
  }
  double average = c.seasonAtBats > 0 ? static_cast<double>(c.seasonHits) / c.seasonAtBats : 0;
  // The at-bat threshold is drawn afresh between 301 and 400, and drawn even when the average is
  // too low. With 150 hits in 390 at-bats (.385) the remark needs a draw of 90 or less.
  if (c.seasonAtBats >= 300 + RandomInt(p, 100) && average > 0.375) {
    std::string line = name + " now at " + AverageText(average) + " on the year";
    if (average >= 0.4 && c.seasonAtBats > 500) line += "!";
    AppendTextLine(p, line);
  }
  int team = SlotTeamNumberOf(p, g.FieldingSide);
  int slot = VsTeamSlot(team);
  const PlayerVsTeamRecord* vs = GamePlayerVsTeam(p, g.BattingSide, g.BatterIndex);
  if (vs == nullptr || slot < 0 || c.today != 1) return;
  int atBats = vs->VsTeamAtBats[At(slot)], hits = vs->VsTeamHits[At(slot)];
  if (atBats <= 9 || hits <= 9) return;
  double against = static_cast<double>(hits) / atBats;
  // Ten hits in 25 at-bats against this team (.400) pass with a season average of .340, but not
  // with .360, where more than .410 is needed.
  if (against <= 0.35 || against <= average + 0.05) return;
  std::string city = Trim(TeamCityOf(p, team));
  int v = RandomInt(p, 10);
  if (v <= 2) AppendTextLine(p, name + " continues to rip " + city + " pitching!");
  else if (v == 3) AppendTextLine(p, name + " continues to rake " + city + " pitching!");
  else AppendTextLine(p, name + " continues his hot hitting against " + city + "!");
}

}  // namespace bb
