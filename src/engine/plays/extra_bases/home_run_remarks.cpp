// The remarks that make a home run an event: the lead-off and multi-homer lines,
// the runners home, the pitch, the wind, the season, opponent and month counts, the
// park's sights, the distance, and the score it left.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/extra_bases/home_run_steps.h"
#include "engine/plays/extra_bases/park_remarks.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_options.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Adds the optional remarks that follow a home run, each function testing the game state and the
// batter's records and returning without a line when its case does not hold. The counts already
// include this home run, while the runners are read from the start of the play. The game, season,
// opponent and month counts are silent in playoff games. The game and season remarks also hand
// back, through `name`, what later lines should call the batter, and a few remarks mark the play
// as a highlight.
bool RootsForFielders(const GameState& g) { return g.NarratorFavoredSide == g.FieldingSide; }
bool RootsForBatters(const GameState& g) { return g.NarratorFavoredSide == g.BattingSide; }

int TodayHomeRuns(Program& p) {
  GameState& g = Game(p);
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  // A batter without a record counts as zero, which keeps the multi-homer remark silent.
  return r != nullptr ? CombinedLine(r->SplitBattingLines, kGameKind).HomeRuns : 0;
}

// The ordinal of the table of ordinals, or written out past its end.
std::string Ordinal(Program& p, int n) {
  const auto& names = p.settings->tables.OrdinalNames;
  // The table is indexed by n itself, and the range is tested before the entry is read; a blank
  // entry falls through to OrdinalName just as a number past the end does.
  if (n >= 1 && At(n) < names.size() && !Trim(names[At(n)]).empty()) return Trim(names[At(n)]);
  return OrdinalName(n);
}

int RunnersAtStart(const GameState& g) {
  int n = 0;
  // A zero slot is an empty base. The start-of-play slots are used because the home run itself has
  // cleared the bases.
  for (int base = 1; base <= 3; ++base) n += g.RunnerAtPlayStart[At(base)] != 0 ? 1 : 0;
  return n;
}

}  // namespace

void RemarkOnLeadOff(Program& p) {
  GameState& g = Game(p);
  if (RootsForFielders(g) || g.CurrentBattingPlace[At(g.BattingSide)] != 1 || g.Inning != 1 || g.BattingSide != 1) return;
  if (g.Outs != 0 || g.RunsBySide[At(g.BattingSide)] != 0) return;
  AppendPhraseLine(p, 323, "what a way to lead it off!");
}

void RemarkOnMultiHomerGame(Program& p, std::string& name) {
  GameState& g = Game(p);
  if (IsPlayoffGame(g)) return;
  int n = TodayHomeRuns(p);
  if (n <= 1) return;
  std::string ord = n <= 6 ? OrdinalName(n) : Ordinal(p, n);
  int r = Roll(p, 10);
  if (r <= 2) AppendTextLine(p, "his " + ord + " HR of the game");
  else if (r <= 4) AppendTextLine(p, "his " + ord + " HR on the day");
  else if (r <= 6) AppendTextLine(p, "his " + ord + " HR today");
  else AppendTextLine(p, "that's his " + ord + " HR of the game");
  if (!RootsForFielders(g)) EndLineWithExclamation(p);
  // A second home run stops here with `name` untouched; only a third or later one renames the
  // batter and marks the highlight.
  if (n < 3) return;
  std::string first = PlayerFirstName(p, g.BattingSide, g.BatterIndex);
  std::string last = PlayerDisplayName(p, g.BattingSide, g.BatterIndex);
  name = g.BatterName;
  // The three draws run in order and a later one overrides an earlier: full name, then first name,
  // then nickname. An announcer rooting for the fielders reaches the last two only through a
  // further draw, and only when the home side bats.
  if (OneIn(p, 3)) name = first + " " + last;
  if (OneIn(p, 5)) {
    bool home = !RootsForFielders(g) || (OneIn(p, 5) && HomeBats(g));
    if (home) name = first;
  }
  if (OneIn(p, 2)) {
    bool home = !RootsForFielders(g) || (OneIn(p, 3) && HomeBats(g));
    const std::string& nickname = p.working->PlayerNickname[At(g.BattingSide)][At(g.BatterIndex)];
    // A nickname of three characters or fewer is passed over, leaving the name chosen above.
    if (home && nickname.size() > 3) name = nickname;
  }
  if (RootsForFielders(g)) AppendTextLine(p, "what a day for " + g.BatterName);
  else AppendTextLine(p, PhraseText(p, 328, "what a game for") + " " + name + "!");
  g.HighlightMarked = "Y";
}

void TellRunnersHome(Program& p) {
  GameState& g = Game(p);
  // Runs from third down to first so that the lead runner is told scoring first; the batter is not
  // among these lines.
  for (int base = 3; base >= 1; --base) {
    int runner = g.RunnerAtPlayStart[At(base)];
    if (runner == 0) continue;
    AppendTextLine(p, BattingPlayerLastName(p, runner) + " " + PhraseText(p, 400, "scores"));
    // Must follow the append, because it marks the line just told as the one on which a run
    // scored.
    CurrentLineData(p).LineRunScored = 1;
  }
}

void RemarkOnPitch(Program& p, bool walkOff) {
  GameState& g = Game(p);
  const std::string& type = g.pitchEvents.PitchType;
  int speed = g.pitchEvents.PitchSpeed;
  // The bar moves with the roll: a roll of 1 wants more than 94 mph, a roll of 10 more than 103.
  if (!walkOff && !RootsForFielders(g) && OneIn(p, 3) && type == "FAST" && speed > Roll(p, 10) + 93) {
    if (Roll(p, 100) <= 3) AppendTextLine(p, "he turned that" + NumberText(speed) + " mph fastball around!");
    else AppendTextLine(p, "he rode that" + NumberText(speed) + " mph fastball out of here!");
  }
  // This remark does not look at walkOff, so it can still be told on a game-ending home run,
  // unlike the fastball and knuckler lines.
  if (!RootsForFielders(g) && OneIn(p, 20) && type == "CURVE") {
    AppendTextLine(p, OneIn(p, 10) ? "he got a hanger and ripped it!" : "he got a hanging curve!");
  }
  if (!walkOff && RootsForBatters(g) && OneIn(p, 20) && type == "KNUCKLE") {
    AppendTextLine(p, "that knuckler floated right out of here!");
  }
}

void RemarkOnWind(Program& p, bool justOut) {
  GameState& g = Game(p);
  if (!justOut || !StartsWith(g.Weather.WindDirection, "Out")) return;
  // The stronger the wind, the likelier it gets the credit: at a speed of 5, a roll of 12 tells a
  // ball that barely made it, a roll of 5 a wind-aided one.
  if (g.Weather.WindSpeed < Roll(p, 20)) {
    AppendTextLine(p, g.BatterName + " barely got it out of here!");
    if (OneIn(p, 3)) SetTextLine(p, g.BatterName + " just got it out of here!");
  } else {
    AppendTextLine(p, "a wind aided homer for " + g.BatterName + "!");
  }
}

void RemarkOnSeasonCount(Program& p, std::string& name) {
  GameState& g = Game(p);
  if (IsPlayoffGame(g)) return;
  std::string m = g.BatterName;
  if (OneIn(p, 3) && HomeBats(g)) m = PlayerFirstName(p, g.BattingSide, g.BatterIndex);
  // A first name of three characters or fewer gives way to the usual batter name before `name` is
  // handed back.
  if (m.size() <= 3) m = g.BatterName;
  name = m;
  int count = BatterHomeRunCount(p);
  std::string n = std::to_string(count);
  int r = Roll(p, 10);
  if (r == 1) AppendTextLine(p, "Home Run number " + n + " for " + m);
  else if (r == 2) AppendTextLine(p, "that's number " + n + " for " + m);
  else if (r == 3) AppendTextLine(p, m + " gets number " + n);
  else if (r == 4) AppendTextLine(p, "number " + n + " on the season for " + m);
  else if (r == 5) AppendTextLine(p, n + " Home Runs for " + m);
  else AppendTextLine(p, "HR number " + n + " for " + m);
  // Replaces the numbered line just added, so a first home run is not told as "number 1".
  if (count == 1) {
    int w = Roll(p, 10);
    if (w == 1) SetTextLine(p, "his first of the season");
    else if (w == 2) SetTextLine(p, "his first homer of the year");
    else if (w == 3) SetTextLine(p, g.BatterName + "'s first Home Run");
    else if (w <= 5) SetTextLine(p, "that's " + g.BatterName + "'s first Home Run");
    else if (w == 6) SetTextLine(p, "that's his first Home Run on the year");
    else if (w == 7) SetTextLine(p, "that's his first of the season");
    else SetTextLine(p, "the first Home Run for " + m);
  }
  static constexpr int kMilestones[] = {40, 50, 60, 61, 70, 73, 80};
  // Only an exact match counts, so 61 is marked and 62 is not. It runs after the wording is
  // settled because it changes the end of the current line.
  if (std::find(std::begin(kMilestones), std::end(kMilestones), count) != std::end(kMilestones)) {
    EndLineWithExclamation(p);
    g.HighlightMarked = "Y";
  }
}

void RemarkOnOpponent(Program& p) {
  GameState& g = Game(p);
  if (IsPlayoffGame(g)) return;
  const PlayerVsTeamRecord* vs = GamePlayerVsTeam(p, g.BattingSide, g.BatterIndex);
  int slot = VsTeamSlot(SideTeamNumber(p, g.FieldingSide));
  if (vs == nullptr || slot < 0) return;
  int v = vs->VsTeamHomeRuns[At(slot)];
  int n = BatterHomeRunCount(p);
  // When all his home runs of the season came today, a count against this opponent would only
  // repeat the count for the game.
  if (n == TodayHomeRuns(p)) return;
  bool allOfThem = v == n && v >= 3;
  // A roll of 1 lets 3 against this club pass, a roll of 3 wants 5. The next line lets a lone one
  // pass late: a roll of 1 wants 16 on the season, a roll of 5 wants 20.
  bool many = !allOfThem && v >= Roll(p, 3) + 2;
  bool firstLate = !allOfThem && !many && v == 1 && n >= Roll(p, 5) + 15;
  if (!allOfThem && !many && !firstLate) return;
  std::string city = Trim(TeamCityOf(p, SideTeamNumber(p, g.FieldingSide)));
  if (Roll(p, 10) <= 2) AppendTextLine(p, "number " + std::to_string(v) + " against " + city);
  else AppendTextLine(p, "his " + Ordinal(p, v) + " against " + city);
  // Takes the place of the counted line: 4 of 4 against one city is told as all of them, not as
  // his fourth.
  if (v == n) SetTextLine(p, "all coming against " + city + "!");
  if (v > 5) EndLineWithExclamation(p);
}

void RemarkOnMonth(Program& p) {
  GameState& g = Game(p);
  if (IsPlayoffGame(g)) return;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  int month = MonthIndexOf(g.ScheduleMonth);
  if (r == nullptr || g.ScheduleMonth >= 10) return;
  // The count and the name come from one month index with different offsets: index 2 reads count
  // slot 1 and name entry 5. Months from October on have already returned.
  int count = r->MonthlyHomeRuns[At(month - 1)];
  // Ten in the month is the fewest told, and fifteen the fewest that marks a highlight.
  if (count <= 9) return;
  const auto& names = p.settings->tables.MonthFullNames;
  std::string monthName = At(month + 3) < names.size() ? Trim(names[At(month + 3)]) : std::string();
  AppendTextLine(p, "that's HR number " + std::to_string(count) + " for " + monthName + "!");
  if (count > 14) g.HighlightMarked = "Y";
}

void RemarkOnParkSights(Program& p) { TellParkHomeRunRemark(p, "sight"); }

void TellDistance(Program& p) {
  GameState& g = Game(p);
  int d = g.play.HomeRunDistance;
  if (d <= 100 || !ShowHomeRunDistanceOn(p)) return;
  std::string feet = std::to_string(d);
  switch (Roll(p, 10)) {
    case 1: AppendTextLine(p, "a " + feet + " foot homer"); break;
    case 2: AppendTextLine(p, "a " + feet + " foot blast"); break;
    case 3: AppendTextLine(p, feet + " foot homer"); break;
    case 4: AppendTextLine(p, feet + " foot blast"); break;
    case 5: AppendTextLine(p, "a " + feet + " foot shot"); break;
    case 6: AppendTextLine(p, "that one was " + feet + " feet"); break;
    default: AppendTextLine(p, "that one measured " + feet + " feet"); break;
  }
  // Past 450 feet the line just told is reworded with a second roll, except for an announcer
  // rooting for the fielders, who keeps the plain wording.
  if (d <= 450 || RootsForFielders(g)) return;
  switch (Roll(p, 10)) {
    case 1: SetTextLine(p, "a huge " + feet + " foot shot!"); break;
    case 2: SetTextLine(p, feet + " foot shot!"); break;
    case 3: SetTextLine(p, "a monster " + feet + " foot shot!"); break;
    case 4: SetTextLine(p, "a tremendous " + feet + " foot shot!"); break;
    default: SetTextLine(p, "a " + feet + " foot shot!"); break;
  }
}

void RemarkOnGameSituation(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  int batting = g.RunsBySide[At(g.BattingSide)], fielding = g.RunsBySide[At(g.FieldingSide)];
  int onAtStart = RunnersAtStart(g);
  // The score already holds this home run, so equal runs mean it tied the game. A roll of 1 allows
  // the remark from the third inning, a roll of 3 only from the fifth.
  if (g.BattingSide == 1 && batting == fielding && g.Inning >= Roll(p, 3) + 2) {
    bool tell = onAtStart >= 2;
    if (!tell) tell = OneIn(p, 3);
    if (!tell) {
      bool half = OneIn(p, 2);
      // With two or more aboard the tie is told without a draw. Otherwise a one-in-three draw
      // decides, and failing that a coin flip plus this roll, where one runner aboard passes on a
      // 1 but not on a 2.
      tell = half && onAtStart >= Roll(p, 3);
    }
    if (tell) {
      AppendTextLine(p, Roll(p, 10) <= 2 ? "ties it and silences the crowd" : "ties the game and silences the crowd");
      h.TieSilencedFlag = 1;
    }
  }
  // Runs equal to the runners plus the batter mean that the home side had none before this swing:
  // two aboard and a total of 3, for example.
  if (HomeBats(g) && batting == onAtStart + 1 && fielding >= Roll(p, 2) + 2 && g.Inning >= Roll(p, 2) + 4) {
    std::string city = Trim(TeamCityOf(p, SideTeamNumber(p, g.BattingSide)));
    int r = Roll(p, 10);
    if (r <= 3) AppendTextLine(p, "the crowd finally has something to cheer about");
    else if (r <= 5) AppendTextLine(p, "finally something for the " + city + " crowd to cheer about");
    else AppendTextLine(p, "the " + city + " crowd finally has something to cheer about");
  }
  int lead = batting - fielding;
  // A three-run home run that leaves a lead of 5 was hit with a lead of 2; a lead of 7 or more
  // gets no remark.
  if (g.Inning > 6 && onAtStart >= 2 && (lead == 5 || lead == 6)) AppendTextLine(p, "that may put this one out of reach");
  int inningRuns = g.InningRuns[At(g.BattingSide)][At(InningRow(g.Inning))];
  // No outs, nobody aboard and a single run in the inning leave only the side's first batter, and
  // a count still at 0-0 means he hit the first pitch. Either side can earn this line.
  if (g.Inning == 1 && g.Outs == 0 && onAtStart == 0 && g.Balls + g.Strikes == 0 && inningRuns == 1) {
    int r = Roll(p, 10);
    const char* w = r <= 3 ? " was all over the first pitch from " : r <= 5 ? " attacked the first pitch from " : " ambushed the first pitch from ";
    AppendTextLine(p, g.BatterName + w + g.PitcherName + "!");
  }
}

}  // namespace bb
