// The colour commentator's summary at the end of a half-inning and of the game.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "program/random_draws.h"
#include "engine/narration/colour_tools.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/play_narration.h"
#include "platform/text/trimmed.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/park/ballpark_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

int R(Program& p, int n) { return RandomInt(p, n); }


std::string City(Program& p, int side) { return ColourCity(p, side); }

// The home team's name: its city, 1 in 3 its nickname, 1 in `altOneIn` its
// alternate nickname (the later draw wins).
std::string HomeName(Program& p, int altOneIn) { return ColourTeamName(p, 2, altOneIn); }

std::string CountText(int n, const char* one, const char* many) {
  if (n == 0) return std::string("no ") + many;
  if (n == 1) return std::string("one ") + one;
  return std::to_string(n) + " " + many;
}

// Appended in place: no trimmed copy and no joined temporary. Only a game on the
// screen is spoken, so a headless one queues nothing (the lines themselves are
// still written).
void QueueForSpeech(Program& p, const std::string& line) {
  if (!p.View().Shown()) return;
  std::string& speech = Game(p).play.narration.RecapSpeechText;
  speech += TrimmedView(line);
  speech += ", ";
}

struct Half {
  int B = 1, F = 2, row = 1, inning = 1;
  int runsInning = 0, hitsInning = 0, errorsInning = 0;
  int visitors = 0, home = 0;
  int left = 0;  // runners left on base
  bool starterIn = false;
  const PlayerRecord* pitcher = nullptr;
};

Half Situation(Program& p) {
  GameState& g = Game(p);
  Half h;
  h.B = g.BattingSide;
  h.F = g.FieldingSide;
  h.inning = g.Inning;
  h.row = InningRow(g.Inning);
  h.runsInning = g.InningRuns[At(h.B)][At(h.row)];
  h.hitsInning = g.InningHits[At(h.B)][At(h.row)];
  h.errorsInning = g.InningErrors[At(h.F)][At(h.row)];
  h.visitors = g.RunsBySide[1];
  h.home = g.RunsBySide[2];
  h.left = static_cast<int>(g.BasesOccupied.Count());
  h.starterIn = g.PitchersUsedCount[At(h.F)] == 1;
  h.pitcher = GamePlayer(p, h.F, g.PitcherIndex);
  return h;
}

bool WalkOff(Program& p, const Half& h) {
  GameState& g = Game(p);
  if (!(h.inning > 8 && h.B == 2 && g.Outs < 3 && h.visitors < h.home)) return false;
  std::string line = HomeName(p, 20) + (R(p, 10) <= 2 ? " with the walk off win!" : " wins!");
  AppendTextLine(p, line);
  const auto& r = g.PlayResult;
  if (OneIn(p, 3) && (r == "S" || r == "D" || r == "T" || r == "HR")) {
    SetJoinedLine(p, g.BatterName, " with the walk off hit!");
    if (r == "HR") SetJoinedLine(p, g.BatterName, " ", PhraseTextView(p, 236, "with a game winning homer!"));
  }
  return true;
}

void PitchingRemarks(Program& p, const Half& h) {
  GameState& g = Game(p);
  int battingRuns = g.RunsBySide[At(h.B)];
  int battingHits = g.HitsBySide[At(h.B)];
  if (h.starterIn && battingHits == 0) {
    if (h.inning == 7) AppendTextLine(p, "six outs to go for the no hitter");
    if (h.inning == 8) AppendTextLine(p, "three outs to go for the no hitter");
  }
  const PlayerRecord* pr = h.pitcher;
  int faced = pr != nullptr ? pr->PitchingTotals[kGameKind - 1].BattersFaced : 0;
  int outsPitched = pr != nullptr ? pr->PitchingTotals[kGameKind - 1].OutsPitched : 0;
  int walks = 0, hitBatsmen = 0;
  if (pr != nullptr) {
    for (int split = 1; split <= 2; ++split) {
      walks += BlockLine(pr->SplitPitchingLines, split, kGameKind).BasesOnBalls;
      hitBatsmen += BlockLine(pr->SplitPitchingLines, split, kGameKind).HitByPitch;
    }
  }
  if (OneIn(p, 2) && h.inning >= R(p, 3) + 2 && h.starterIn && battingRuns == 0 && battingHits == 0 &&
      g.ErrorsBySide[At(h.F)] == 0 && faced == 3 * h.inning && walks == 0 && hitBatsmen == 0) {
    AppendTextLine(p, g.PitcherName + " is perfect through" + Str(h.inning));
  }
  if (h.inning < 9 && OneIn(p, 3) && h.runsInning == 0 && g.Outs == 3 && h.left >= R(p, 2) + 1 &&
      (OneIn(p, 3) || g.Runners.RunnerOnBase(3) != 0) && outsPitched > 2 &&
      std::abs(h.visitors - h.home) <= R(p, 4)) {
    AppendTextLine(p, g.PitcherName + (R(p, 10) <= 2 ? " gets out of a jam in the " : " works out of a jam in the ") +
                   OrdinalName(h.inning));
  }
  if (h.inning < 9 && h.inning >= R(p, 4) + 5 && h.starterIn && battingRuns == 0 && h.left >= 2) {
    if (R(p, 10) <= 2) AppendTextLine(p, g.PitcherName + " keeps the shutout intact through" + Str(h.inning));
    else AppendTextLine(p, g.PitcherName + " ends the" + Str(h.inning) + "th with the shutout intact");
  }
}

void ScoringRemarks(Program& p, const Half& h) {
  GameState& g = Game(p);
  if (h.runsInning > R(p, 3) + 3) {
    AppendTextLine(p, "but it was a big inning for " + (h.B == 1 ? City(p, 1) : HomeName(p, 20)));
  }
  if (h.inning >= R(p, 3) + 4 && h.runsInning == 0 && g.RunsBySide[At(h.B)] == 0 && OneIn(p, 5)) {
    AppendTextLine(p, "another goose egg for " + City(p, h.B));
    if (OneIn(p, 3)) SetTextLine(p, City(p, h.B) + " is still scoreless");
  }
}

void RunsHitsErrors(Program& p, const Half& h) {
  std::string runs = CountText(h.runsInning, "run", "runs");
  std::string hits = CountText(h.hitsInning, "hit", "hits");
  std::string errors = CountText(h.errorsInning, "error", "errors");
  // The form is drawn first, then the line joined once in the lines' kept storage.
  const bool onHits = OneIn(p, 3) && h.runsInning >= R(p, 2) + 2;
  const bool nothing = h.runsInning == 0 && h.hitsInning == 0 && h.errorsInning == 0 && OneIn(p, 4);
  std::string ordinal;
  std::string_view label = Driver(p).InningLabel;
  if (nothing && label.empty()) label = ordinal = OrdinalName(h.inning);
  const std::string& line =
      nothing  ? JoinedLineText(p, "nothing across in the ", h.B == 1 ? "top" : "bottom", " of the ", label)
      : onHits ? JoinedLineText(p, runs, " on ", hits, " and ", errors)
               : JoinedLineText(p, runs, ", ", hits, ", ", errors);
  AppendTextLine(p, std::string_view(line));
  QueueForSpeech(p, line);
}

bool GameIsOver(Program& p, const Half& h) {
  GameState& g = Game(p);
  if (IsYes(p.session.GameOver)) return true;
  if (h.inning < 9) return false;
  if (h.B == 1 && g.Outs == 3 && h.home > h.visitors) return true;
  if (h.B == 2 && g.Outs == 3 && h.visitors > h.home) return true;
  return h.B == 2 && h.home > h.visitors;
}

void SignOff(Program& p, const Half& h) {
  GameState& g = Game(p);
  if (h.starterIn && g.HitsBySide[At(h.B)] == 0 && g.RunsBySide[At(h.B)] < g.RunsBySide[At(h.F)]) {
    AppendJoinedLine(p, "no hitter for ", g.PitcherName, "!!");
  }
  std::string park = ParkText(p);
  switch (R(p, 10)) {
    case 1: AppendJoinedLine(p, "that's it from ", park); break;
    case 2: AppendTextLine(p, "that's the ballgame"); break;
    case 3: AppendTextLine(p, "that's the game"); break;
    case 4: AppendTextLine(p, "that's it"); break;
    case 5: AppendTextLine(p, "that wraps it up"); break;
    case 6: AppendJoinedLine(p, "that wraps it up from ", park); break;
    default: AppendJoinedLine(p, "that's all from ", park); break;
  }
  std::string line;
  if (h.visitors > h.home) line = City(p, 1) + Str(h.visitors) + " " + City(p, 2) + Str(h.home);
  else line = HomeName(p, 10) + Str(h.home) + " " + City(p, 1) + Str(h.visitors);
  AppendTextLine(p, line);
  QueueForSpeech(p, line);
}

void InningAndScore(Program& p, const Half& h) {
  GameState& g = Game(p);
  bool topOfFirst = h.B == 1 && h.inning == 1;
  const std::string n = std::to_string(h.inning);
  if (h.B == 1) {
    AppendJoinedLine(p, "after ", std::to_string(h.inning - 1), " and a half");
  } else {
    const char* complete = OneIn(p, 3) ? " " : " complete";
    AppendJoinedLine(p, "after ", n, complete);
    if (h.inning > R(p, 3) && OneIn(p, 3)) SetJoinedLine(p, "we've played ", n, " complete");
    if (OneIn(p, 3)) SetJoinedLine(p, n, " are in the books");
    if (OneIn(p, 3)) SetJoinedLine(p, "we've played ", n);
  }
  if (topOfFirst) SetTextLine(p, "after one half inning");

  // The score joined from its pieces in the lines' kept storage; the cities read in
  // place, the home side's name drawn as before.
  const std::string_view visitorCity = TrimmedView(SideTeam(p, 1).TeamCity);
  const std::string visitorRuns = Str(h.visitors);
  const std::string homeName = HomeName(p, 20);
  const std::string homeRuns = Str(h.home);
  const std::string& score =
      topOfFirst            ? JoinedLineText(p, visitorCity, visitorRuns, ", ", TrimmedView(SideTeam(p, 2).TeamCity),
                                             " coming to bat")
      : h.home > h.visitors ? JoinedLineText(p, homeName, homeRuns, ", ", visitorCity, visitorRuns)
                            : JoinedLineText(p, visitorCity, visitorRuns, ", ", homeName, homeRuns);
  AppendTextLine(p, std::string_view(score));
  QueueForSpeech(p, score);
  if (h.inning > R(p, 3) + 2 && h.visitors == 0 && h.home == 0 && OneIn(p, 2)) SetTextLine(p, "still scoreless");

  int F = h.F;
  int fieldingRuns = g.RunsBySide[At(F)];
  int battingRuns = g.RunsBySide[At(h.B)];
  if (F == g.NarratorFavoredSide && OneIn(p, 3) && h.inning >= R(p, 2) + 7 && fieldingRuns <= R(p, 2) &&
      fieldingRuns <= battingRuns) {
    switch (R(p, 10)) {
      case 1: AppendTextLine(p, "we need some runs!"); break;
      case 2: AppendTextLine(p, "let's score some runs!"); break;
      case 3: AppendTextLine(p, "let's get the bats going!"); break;
      case 4: AppendTextLine(p, "let's get the bats rolling!"); break;
      default: AppendTextLine(p, "let's get some runs!"); break;
    }
  }
}

}  // namespace

void SummarizeHalfInning(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  if (g.PlayResult == "RAINEDOUT" || r.HalfInningRecapDone == 1) return;
  r.HalfInningRecapDone = 1;
  Half h = Situation(p);
  if (WalkOff(p, h)) return;
  PitchingRemarks(p, h);
  ScoringRemarks(p, h);
  RunsHitsErrors(p, h);
  if (GameIsOver(p, h)) SignOff(p, h);
  else InningAndScore(p, h);
}

}  // namespace bb
