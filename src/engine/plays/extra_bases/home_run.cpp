// The home run (result "HR"): the credits, where the ball leaves the park, the call,
// the summary, the distance, every runner and the batter scored, and the remarks
// that make a home run an event (in home_run_remarks.cpp); the game's home-run log,
// the batter's longest home run and the trot.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/extra_bases/home_run_steps.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/scoring.h"
#include "engine/session/team_lookups.h"
#include "program/random_draws.h"
#include "engine/session/game_options.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/working_set.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Plays out a home run from the credits to the trot, with ResolveHomeRun driving the steps in a
// fixed order. The statistics go in first, so home-run and grand-slam counts read later already
// include this one. The ball is then aimed, told and measured, and the runs are scored only after
// the walk-off test, which adds them to the score itself. Steps pass results through the game
// state: zone, fielder, depth, distance and HomeRunLineNumber, the line from which the trot is
// laid out.
void CreditHomeRun(Program& p) {
  GameState& g = Game(p);
  HitsOf(p).HomeRunDepthBoost = 0;
  SetBatterNotation(p, "HR ");
  g.HitsBySide[At(g.BattingSide)] += 1;
  g.InningHits[At(g.BattingSide)][At(InningRow(g.Inning))] += 1;
  // Set before the credits so that they and the batter's runner entry refer to the man now
  // pitching.
  g.PitcherIndex = g.PlayerAtPosition[At(g.FieldingSide)][1];
  // Slot 0 is the batter. He is given a fresh entry with his own index, which is what makes
  // ScoreEveryone count his run.
  RunnerValues& batter = g.Runners.slot[0];
  batter = RunnerValues{};
  batter.RunnerOnBase = g.BatterIndex;
  // Clamped because the field holds a byte; without it an index of 256 would wrap to 0.
  batter.RunnerPitcherOfRecord = static_cast<std::uint8_t>(std::clamp(g.PitcherIndex, 0, 255));
  // A plate appearance a dropped foul kept alive gives an unearned run.
  batter.RunnerEarnedPitcher = g.FoulErrorExtendedAtBat == 1 ? 0 : g.PitcherIndex;
  CreditSplitLines(p, PlayStat::BaseHit);
  CreditSplitLines(p, PlayStat::HomeRun);
  if (g.BasesOccupied == Bases{1, 2, 3}) {
    if (IsPlayoffGame(g)) {
      if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.BattingSide, g.BatterIndex)) AddSaturating(po->PlayoffBattingExtras.GrandSlams, 1);
    } else if (PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex)) {
      // Kinds are numbered from 1 and the array from 0. HomeRunWording reads the same two counters
      // later in the play.
      for (int kind : {kReplayKind, kGameKind}) AddSaturating(r->BattingExtrasByKind[At(kind - 1)].GrandSlams, 1);
    }
  }
  if (IsPlayoffGame(g)) {
    // The scoring-position and bases-loaded counts rise in every game.
    CreditScoringPositionCounts(p, PlayStat::BaseHit, false);
    CreditScoringPositionCounts(p, PlayStat::HomeRun, false);
  } else {
    CreditSituationLines(p, PlayStat::BaseHit);
    CreditSituationLines(p, PlayStat::HomeRun);
  }
  CreditAtBat(p);
  CreditVenueLines(p, PlayStat::BaseHit);
  CreditVenueLines(p, PlayStat::HomeRun);
  std::string team = Trim(SideTeam(p, g.BattingSide).TeamAbbreviation);
  // Built after the credits, so a batter who had 11 is shown with (12).
  g.hitGame.MultiHitNote = "HR " + g.BatterName + "-" + team + " (" + std::to_string(BatterHomeRunCount(p)) + ")";
}

int PullField(const GameState& g) { return g.PitcherSplit == 1 ? 9 : 7; }
int PullLine(const GameState& g) { return g.PitcherSplit == 1 ? 90 : 70; }
int PullGap(const GameState& g) { return g.PitcherSplit == 1 ? 89 : 78; }

// Home runs per at-bat, with one added to the divisor so a batter without at-bats doesn't divide
// by zero.
double PowerOf(const PlayerRecord* r) {
  if (r == nullptr) return 0;
  return static_cast<double>(r->CombinedBattingLine.HomeRuns) / (r->CombinedBattingLine.AtBats + 1);
}

// Starts from a redrawn fly ball and lets later rules override earlier ones: the batter's type,
// then weak power, then the depth of the park, then the fences. The order matters, since a ball
// moved out of center into a gap must still pass the gap test.
void AimHomeRun(Program& p) {
  GameState& g = Game(p);
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  RedrawBattedBall(p, "FO");
  int type = r != nullptr ? r->BatterType : 0;
  int d = Roll(p, 10);
  // Both tables are upper limits for one draw of ten. Type 0 pulls down the line on 1 to 3 and
  // into the gap on 4 and 5; type 2 does so on 1 to 7 and on 8 and 9. Higher draws keep the
  // redrawn zone.
  static constexpr int kLineUpTo[] = {3, 5, 7}, kGapUpTo[] = {5, 7, 9};
  int t = std::clamp(type, 0, 2);
  if (d <= kLineUpTo[t]) {
    g.BallLocation = PullLine(g);
    g.play.FielderPosition = PullField(g);
  } else if (d <= kGapUpTo[t]) {
    g.BallLocation = PullGap(g);
    g.play.FielderPosition = PullField(g);
    if (OneIn(p, 3)) g.play.FielderPosition = 8;
  }
  // Six homers in 400 at-bats give 6 / 401, just under 0.015, so the ball is pulled whatever was
  // chosen above; seven homers escape the rule.
  if (PowerOf(r) < 0.015) {
    g.play.FielderPosition = PullField(g);
    g.BallLocation = OneIn(p, 3) ? PullField(g) : PullLine(g);
  }
  // The deep parts of the park.
  if (g.BallLocation == 8) {
    int centre = FenceDistanceAt(p, 3);
    bool deep = centre > 500 && Roll(p, 100) <= 99;
    if (!deep) {
      // A fence at 420 counts as far when the draw of 50 is below 20, and nine in ten of those
      // balls are moved out of center to the pull side.
      bool far = centre > Roll(p, 50) + 400;
      deep = far && Roll(p, 10) <= 9;
    }
    if (deep) {
      g.BallLocation = g.play.FielderPosition = PullField(g);
      if (OneIn(p, 2)) {
        g.BallLocation = PullGap(g);
        if (OneIn(p, 2)) g.play.FielderPosition = 8;
      }
    }
  }
  if (g.BallLocation == 78 || g.BallLocation == 89) {
    bool left = g.BallLocation == 78;
    // A gap of 415 feet is too deep when the draw of 30 is under 15; the ball then goes to the
    // field on the same side.
    bool deep = FenceDistanceAt(p, left ? 2 : 4) > Roll(p, 30) + 400;
    if (deep && Roll(p, 100) < 100) g.BallLocation = g.play.FielderPosition = left ? 7 : 9;
  }
  SteerDeepFlyByFences(p, 20);
  // Follows the steering because it works from the fielder finally chosen.
  ShortenFielderReach(p);
  // Result and depth are written after the redraw as a fly ball, so nothing it left in them
  // survives.
  g.PlayResult = "HR";
  g.HitDepth = "L+";
  bool fifth = OneIn(p, 5);
  if (fifth && Roll(p, 150) + 50 > static_cast<int>(g.picker.Rates.HomeRunRate)) g.HitDepth = "L++";
}

enum class HomeRunCall : std::uint8_t { FlyBall, Bounce, HomeTeam };

// Later choices win: the home-team call replaces a bounce, and the check of the batter's real
// record replaces both. That last rule also moves the ball again, so this must run after
// AimHomeRun and before the narration.
HomeRunCall ChooseCall(Program& p) {
  GameState& g = Game(p);
  HomeRunCall kind = HomeRunCall::FlyBall;
  int season = TeamSeasonYearOf(p, SideTeamNumber(p, g.BattingSide));
  // The bounce is confined to teams of seasons before 1931. The draw stands first and is spent for
  // later seasons too.
  if (OneIn(p, 5000) && season < 1931) kind = HomeRunCall::Bounce;
  if (OneIn(p, 3) && g.NarratorFavoredSide == g.BattingSide) kind = HomeRunCall::HomeTeam;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (r == nullptr || CombinedLine(r->SplitBattingLines, kRealKind).HomeRuns == 0) {
    // A batter without a real home run pulls his down the line.
    kind = HomeRunCall::FlyBall;
    g.HitDepth = "L+";
    g.BallLocation = PullLine(g);
    g.play.FielderPosition = PullField(g);
  }
  return kind;
}

void RelayAndCrowd(Program& p) {
  GameState& g = Game(p);
  int fp = g.play.FielderPosition;
  // The second baseman (4) takes the relay from right field, and from center when the split is 2;
  // otherwise it is the shortstop (6).
  g.play.runners.RelayFielder = fp == 9 || (fp == 8 && g.PitcherSplit == 2) ? 4 : 6;
  if (HomeBats(g)) {
    CurrentLineData(p).LineSoundCue = kCheerCue;
    NextLineData(p).LineSoundCue = kCheerCue;
  }
  if (!HomeFields(g)) return;
  CurrentLineData(p).LineSoundCue = kGroanCue;
  bool half = OneIn(p, 2);
  // The runs of this homer aren't in the score yet. With 5 runs in, a draw of 2 gives 2 + 3 and
  // passes, while a draw of 3 fails.
  if (half && g.RunsBySide[At(g.BattingSide)] >= Roll(p, 5) + 3) LineData(p, std::max(g.PlayLineCount - 1, 0)).LineSoundCue = 90;
}

void Summarize(Program& p) {
  GameState& g = Game(p);
  static const char* const kKinds[] = {"solo", "two run", "three run", "grand slam"};
  // The number of runners picks the word, so one man on gives "two run". The limit of 3 keeps the
  // index inside the four entries.
  std::size_t runners = std::min<std::size_t>(g.BasesOccupied.Count(), 3);
  g.ScoringSummaryText = BatterSummaryText(p) + " hit a " + kKinds[runners] + " homer " + HitDirectionWords(g.BallLocation);
  // Fixes the line on which the trot begins; remarks added later don't move it.
  HitsOf(p).HomeRunLineNumber = g.PlayLineCount;
}

void HomeRunWording(Program& p) {
  GameState& g = Game(p);
  // CreditHomeRun has already counted this hit, so a total of 1 means it is the side's first.
  if (g.Inning > 4 && g.PitchersUsedCount[At(g.FieldingSide)] == 1 && g.HitsBySide[At(g.BattingSide)] == 1) {
    AppendPhraseLine(p, 361, "there goes the no hitter");
    if (g.Inning > 8) g.HighlightMarked = "Y";
  }
  // The exclamation mark is dropped when the narrator favors the side that gave up the homer.
  if (OneIn(p, 3)) SetTextLine(p, g.NarratorFavoredSide == g.FieldingSide ? "Home Run" : "Home Run!");
  if (OneIn(p, 10)) SetPhraseLine(p, 217, "Home Run!");
  if (g.BasesOccupied != Bases{1, 2, 3}) return;
  // Set last, so a grand slam's wording takes the place of either home-run line above.
  SetPhraseLine(p, 216, "Grand Slam!");
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (r == nullptr) return;
  if (r->BattingExtrasByKind[At(kGameKind - 1)].GrandSlams == 2) {
    AppendTextLine(p, "his 2nd of the day!");
    g.HighlightMarked = "Y";
  }
  int season = r->BattingExtrasByKind[At(kReplayKind - 1)].GrandSlams;
  // The count includes this one, so the remark starts with the fourth of the season.
  if (!IsPlayoffGame(g) && season > 3) {
    AppendTextLine(p, "grand slam number" + NumberText(season) + " on the season!");
    g.HighlightMarked = "Y";
  }
}

// Returns true when this homer ends the game, which makes ResolveHomeRun skip most of the later
// remarks.
bool WalkOff(Program& p) {
  GameState& g = Game(p);
  if (g.Inning <= 8 || !HomeBats(g) || g.Outs >= 3) return false;
  int runners = RunnersOnBase(g);
  // The score is still the one before the homer, so the runners and the batter are added here.
  // Behind 5 to 3 with two on, 3 + 2 + 1 is 6 and wins; with one on it only ties and the test
  // returns false.
  if (g.RunsBySide[At(g.FieldingSide)] >= g.RunsBySide[At(g.BattingSide)] + runners + 1) return false;
  const std::string& nickname = p.working->PlayerNickname[At(g.BattingSide)][At(g.BatterIndex)];
  // A nickname of one character or none is ignored in favor of the batter's name.
  std::string n = nickname.size() > 1 ? nickname : g.BatterName;
  if (Roll(p, 10) <= 3) AppendTextLine(p, n + " wins it for " + Trim(TeamCityOf(p, SideTeamNumber(p, g.BattingSide))));
  else AppendTextLine(p, n + " " + PhraseText(p, 236, "with a game winning homer!"));
  g.HighlightMarked = "Y";
  return true;
}

// The home run's distance.
// True when the ball only just cleared the fence (the wind remark reads it).
bool MeasureHomeRun(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  int& distance = g.play.HomeRunDistance;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  int homers = r != nullptr ? r->CombinedBattingLine.HomeRuns : 0;
  int fence = FenceDistanceAt(p, FenceZoneOf(g.BallLocation));
  // Builds the usual distance from the fence: 330 feet with draws of 3 and 12 gives 345. In about
  // 3 cases of 100 the second draw is skipped and the alternative is used.
  distance = fence + Roll(p, 5);
  int alternative = fence + 5 + Roll(p, 5);
  bool useAlternative = true;
  if (Roll(p, 100) <= 97) {
    useAlternative = false;
    distance += Roll(p, 15);
  }
  // Batters with few homers get short ones: with 2 the test passes when the uniform draw is above
  // 0.4, and with 5 or more it can't pass. Down a line the distance is measured again from that
  // line's fence, without the extra draw of 15.
  if (5 * UniformDraw(p) > homers) {
    if (g.BallLocation == 70) distance = FenceDistanceAt(p, 1) + Roll(p, 5);
    if (g.BallLocation == 90) distance = FenceDistanceAt(p, 5) + Roll(p, 5);
    if (OneIn(p, 10)) useAlternative = true;
    alternative = distance + Roll(p, 5);
  }
  if (g.HitDepth == "L++") {
    distance += 10 + Roll(p, 20) + Roll(p, 20);
    h.HomeRunDepthBoost = 1;
  }
  if (homers >= Roll(p, 10) + 5) {
    int rate = static_cast<int>(g.picker.Rates.HomeRunRate);
    struct Boost {
      int oneIn, reach, reachFrom, rateOver, add, addFrom;
    };
    // The tiers run in order on the distance as it stands, so one boost can make the ball too long
    // for the next. At 425 feet the first tier needs a draw of at least 15, and a rate of 75 needs
    // a draw below 25.
    static constexpr Boost kBoosts[] = {{7, 30, 410, 50, 30, 5}, {5, 40, 420, 75, 35, 5}, {4, 50, 430, 100, 40, 5}};
    for (const Boost& b : kBoosts) {
      // The three draws are made before they are combined, so each tier uses the same number of
      // draws whatever the outcome of its test.
      bool drawn = OneIn(p, b.oneIn);
      bool shortEnough = distance <= Roll(p, b.reach) + b.reachFrom;
      bool power = rate > Roll(p, 50) + b.rateOver;
      if (drawn && shortEnough && power) {
        distance += b.addFrom + Roll(p, b.add);
        h.HomeRunDepthBoost += 1;
      }
    }
    bool drawn = OneIn(p, 10);
    bool shortEnough = distance <= Roll(p, 60) + 440;
    bool slugger = homers >= Roll(p, 20) + 25;
    bool power = rate > Roll(p, 50) + 50;
    if (drawn && shortEnough && slugger && power) {
      distance += Roll(p, 50);
      h.HomeRunDepthBoost += 1;
    }
  }
  // The extra depth, three tiers and the slugger's boost could add up to 5, so the count is held
  // to 3.
  h.HomeRunDepthBoost = std::min(h.HomeRunDepthBoost, 3);
  // The alternative discards any lengthening above. A leaping play uses it too, but the return
  // value reports only the drawn short homer.
  if (useAlternative || g.play.LeapingPlayFlag == 1) distance = alternative;
  return useAlternative;
}

void ShowDistance(Program& p) {
  GameState& g = Game(p);
  int distance = g.play.HomeRunDistance;
  bool shown = ShowHomeRunDistanceOn(p);
  if (distance > 450 && shown) g.HighlightMarked = "Y";
  // The session count rises whether or not distances are shown; the highlight above needs the
  // option.
  if (distance >= 450) p.session.LongHomeRunCount += 1;
  if (distance <= 100) return;
  if (HomeRunDistanceOnScoreSheetOn(p)) {
    std::string& cell = BatterCell(p);
    // The notation was written as "HR " with a trailing blank, which is trimmed so that the cell
    // reads like "HR-412".
    cell = TrimRight(cell) + "-" + std::to_string(distance);
  }
  if (shown) g.ScoringSummaryText += "," + NumberText(distance) + " feet";
}

}  // namespace

// Needs the credits, the pitcher index and the distance in place, since it quotes both men's
// totals after this homer. The bases come from BasesOccupied, not from the runner slots, which
// ResolveHomeRun has emptied by then.
void LogHomeRun(Program& p) {
  GameState& g = Game(p);
  int allowed = 0;
  if (IsPlayoffGame(g)) {
    if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex)) {
      allowed = po->PlayoffPitchingLines[0].HomeRuns + po->PlayoffPitchingLines[1].HomeRuns;
    }
  } else if (const PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) {
    allowed = CombinedLine(pitcher->SplitPitchingLines, kReplayKind).HomeRuns;
  }
  int runners = static_cast<int>(g.BasesOccupied.Count());
  std::string on = runners == 0 ? "with bases empty" : runners >= 3 ? "with bases full" : "with " + std::to_string(runners) + " on base";
  std::string entry = PlayerShortName(p, g.BattingSide, g.BatterIndex) + "(" + std::to_string(BatterHomeRunCount(p)) + ")" +
                      " off " + g.PitcherName + "(" + std::to_string(allowed) + ")" + " in the " + g.driver.InningLabel + " " + on;
  if (HomeRunDistanceInBoxScoreOn(p) && g.play.HomeRunDistance > 0) entry += ", " + std::to_string(g.play.HomeRunDistance) + " feet";
  g.BoxNotes.HomeRunNotes[At(g.BattingSide)].push_back(entry);
}

namespace {

void ScoreEveryone(Program& p) {
  GameState& g = Game(p);
  // Goes from third base down to the batter in slot 0, so the lead runner scores first.
  for (int slot = 3; slot >= 0; --slot) {
    if (g.Runners.RunnerOnBase(slot) != 0) ScoreRunner(p, slot);
  }
}

// The runners and the batter trot around the bases.
void LayOutTrot(Program& p) {
  GameState& g = Game(p);
  int h = HitsOf(p).HomeRunLineNumber;
  // The shift past home plate is multiplied by 0 when the host flag is "Y", which leaves the
  // runners exactly on the base.
  int m = p.session.InternetHostFlag == "Y" ? 0 : 1;
  auto runnerTo = [&](int line, int base, int shift) {
    PlayLinePresentation& d = LineData(p, line);
    d.LineRunnerLeft = BaseScreenLeft(base) + shift * m;
    d.LineRunnerTop = BaseScreenTop(base) + shift * m;
  };
  if (g.RunnerAtPlayStart[3] != 0) runnerTo(h + 1, 4, 450);
  if (g.RunnerAtPlayStart[2] != 0) {
    runnerTo(h, 3, 0);
    runnerTo(h + 1, 4, 200);
  }
  if (g.RunnerAtPlayStart[1] != 0) {
    runnerTo(h + 1, 3, 0);
    runnerTo(h + 2, 4, 50);
  }
  // The batter's own path uses the ball's target: second, third and home on the three lines after
  // the homer.
  for (int k = 1; k <= 3; ++k) {
    PlayLinePresentation& d = LineData(p, h + k);
    d.LineBallTargetLeft = BaseScreenLeft(k + 1);
    d.LineBallTargetTop = BaseScreenTop(k + 1);
  }
  for (int k = 0; k <= 3; ++k) LineData(p, h + k).LineAnimationCode = 199;
}

}  // namespace

// Includes the current homer once CreditHomeRun has run. Playoff games read the two playoff lines,
// and a missing record counts as 0.
int BatterHomeRunCount(Program& p) {
  GameState& g = Game(p);
  if (IsPlayoffGame(g)) {
    const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.BattingSide, g.BatterIndex);
    return po != nullptr ? po->PlayoffBattingLines[0].HomeRuns + po->PlayoffBattingLines[1].HomeRuns : 0;
  }
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  return r != nullptr ? CombinedLine(r->SplitBattingLines, kReplayKind).HomeRuns : 0;
}

void ResolveHomeRun(Program& p) {
  GameState& g = Game(p);
  HitPlayFlags& h = HitsOf(p);
  CreditHomeRun(p);
  AimHomeRun(p);
  HomeRunCall call = ChooseCall(p);
  if (HomeBats(g)) NextLineData(p).LineSoundCue = kLoudCheerCue;
  if (call == HomeRunCall::HomeTeam) NarrateHomeTeamHomeRunCall(p);
  else if (call == HomeRunCall::Bounce) NarrateBounceHomeRun(p);
  else NarrateFlyBallHomeRun(p);
  h.HomeRunEndLine = g.PlayLineCount;
  RelayAndCrowd(p);
  Summarize(p);
  HomeRunWording(p);
  // Must come before ScoreEveryone, or the runs would be counted twice in the test.
  bool walkOff = WalkOff(p);
  bool justOut = MeasureHomeRun(p);
  ShowDistance(p);
  RemarkOnLeadOff(p);
  std::string name = g.BatterName;
  if (!walkOff) RemarkOnMultiHomerGame(p, name);
  ScoreEveryone(p);
  if (!walkOff) TellRunnersHome(p);
  // Cleared only after scoring, which finds the runners through these slots.
  for (int slot = 0; slot <= 3; ++slot) g.Runners.slot[At(slot)] = RunnerValues{};
  RemarkOnPitch(p, walkOff);
  if (!walkOff) {
    RemarkOnWind(p, justOut);
    RemarkOnSeasonCount(p, name);
    // No career milestone is told until the league keeps career totals.
    RemarkOnOpponent(p);
    RemarkOnMonth(p);
  }
  // The mark for this side and batter keeps a completed cycle from being announced again in the
  // same game.
  if (g.hitGame.CycleAnnounced[At(g.BattingSide)][At(g.BatterIndex)] == 0 && BatterHasCycle(p)) {
    g.hitGame.CycleAnnounced[At(g.BattingSide)][At(g.BatterIndex)] = 1;
    AppendTextLine(p, name + " has just hit for the cycle!");
    g.HighlightMarked = "Y";
  }
  LogHomeRun(p);
  if (!walkOff) RemarkOnParkSights(p);
  if (!walkOff) TellDistance(p);
  LayOutTrot(p);
  if (HomeBats(g) && HomeRunFireworksOn(p)) LineData(p, std::max(g.PlayLineCount - 1, 0)).LineSoundCue = 67;
  // Asked after scoring, so that the runs from this homer have been dealt with first.
  if (PitcherEarnedRunsToday(p, g.FieldingSide, g.PitcherIndex) > 2) RollPitcherStruggleRemark(p);
  std::string number = NumberText(BatterHomeRunCount(p));
  g.hitGame.HomeRunSummaryText += "home run number" + number + " for " + Trim(SidePlayer(p, g.BattingSide, g.BatterIndex).LastName) + ", ";
  if (HomeRunDistanceInBoxScoreOn(p)) g.hitGame.HomeRunSummaryText += NumberText(g.play.HomeRunDistance) + " feet, ";
  RemarkOnGameSituation(p);
  if (g.PlayLineCount < h.HomeRunLineNumber + 3) g.PlayLineCount = std::min(h.HomeRunLineNumber + 3, kMaxPlayLines);
  if (PlayerExtraRecord* x = GamePlayerExtra(p, g.BattingSide, g.BatterIndex)) {
    for (auto& longest : x->LongestHomeRun) {
      // The entries only ever grow; a shorter homer leaves them unchanged.
      longest = static_cast<std::int16_t>(std::max<int>(longest, g.play.HomeRunDistance));
    }
  }
}

}  // namespace bb
