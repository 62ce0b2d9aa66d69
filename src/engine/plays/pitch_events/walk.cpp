// Ball four ("W"): the walk told in its many wordings, a runner alone on second
// taking third when ball four gets away, the forced runners, the batter to first,
// the credits, and the pitcher or the catcher arguing the call.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/plays/pitch_events/pitch_wordings.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/scoring/scoring.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"

namespace bb {
namespace {

struct WalkWords {
  std::string batter, pitcher;
};

bool BallFourGetsAway(Program& p) {
  GameState& g = *p.game;
  if (Roll(p, 10) != 1 || g.BasesOccupied != Bases{2}) return false;
  int d = Roll(p, 5);
  const PlayerRecord* runner = GamePlayer(p, g.BattingSide, g.Runners.RunnerOnBase(2));
  bool gets = runner != nullptr && runner->BaseRunningRating >= 5 + d;
  return gets && g.RunnerGoing[2] != 1;
}

void ChargeWildPitch(Program& p) {
  GameState& g = *p.game;
  if (g.PlayoffGameFlag == "Y") {
    if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex)) AddSaturating(po->PlayoffPitchingTotals.WildPitches, 1);
    return;
  }
  if (PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) {
    for (int kind : {kReplayKind, kGameKind}) AddSaturating(r->PitchingTotals[static_cast<std::size_t>(kind - 1)].WildPitches, 1);
  }
}

std::string WalkLine(Program& p, const WalkWords& w) {
  const GameState& g = *p.game;
  std::string four = NumberText(g.BallsForWalk);
  int k = Roll(p, 30);
  switch (k) {
    case 1: return NameAndPhrase(p, w.batter, 353, "draws the walk");
    case 2: return NameAndPhrase(p, w.pitcher, 354, "gives up the walk");
    case 3: case 11: return "and " + w.pitcher + " issues the walk";
    case 4: case 12: return "and " + w.batter + " draws the walk";
    case 5: return "and " + w.batter + " earns the walk";
    case 6: return w.pitcher + " issues the walk";
    case 7: return "base on balls";
    case 8: return w.pitcher + " issues the base on balls";
    case 9: return "base on balls for " + w.batter;
    case 10: return "that will be ball" + four;
    case 13: return "and that will be ball" + four;
    case 14: case 15: case 16: return "ball" + four;
    case 17: return "and " + w.pitcher + " issues the base on balls";
    case 18: return "and " + w.pitcher + " issues the free pass";
    default: return PhraseText(p, 90, "he walked");
  }
}

// The remarks around the walk line. Returns after the lost-him
// remark, which stands for all of them.
void NarrateWalk(Program& p, const WalkWords& w, bool getsAway) {
  GameState& g = *p.game;
  if (Roll(p, 10) == 1 && g.NarratorFavoredSide == g.FieldingSide && g.Strikes + 1 == g.StrikesForStrikeout) {
    int k = Roll(p, 10);
    if (k == 2) AppendTextLine(p, "he just lost " + g.BatterName);
    else if (k <= 6) AppendTextLine(p, "and " + w.pitcher + " lost him");
    else AppendTextLine(p, "he lost him");
    return;
  }
  if (!getsAway) {
    int d = Roll(p, 3);
    if (g.TakeSign == 1 || (g.Strikes == 0 && d == 1 && g.play.pitch.CheckSwingFlag != 1)) {
      AppendTextLine(p, Roll(p, 10) == 1 ? "taking all the way" : w.batter + " was taking all the way");
      if (Roll(p, 3) == 1) {
        int k = Roll(p, 3);
        AppendTextLine(p, w.pitcher + (k == 1 ? " can't find the strike zone" : k == 2 ? " lost him anyway" : " missed the zone anyway"));
      }
    }
  }
  bool loaded = g.BasesOccupied == Bases{1, 2, 3};
  if (g.BattingSide == 2) {
    NextLineData(p).LineSoundCue = 60;
    NextLineData(p).LineSoundVolume = loaded ? 1 : 0.5;  // the cheer and its volume on the walk line
  }
  if (g.FieldingSide == 2) {
    CurrentLineData(p).LineSoundCue = 70;
    CurrentLineData(p).LineSoundVolume = loaded ? 0.6 : 0.3;
  }
  AppendTextLine(p, WalkLine(p, w));
  int d = Roll(p, 2);
  int place = g.CurrentBattingPlace[static_cast<std::size_t>(g.BattingSide)];
  int position = place >= 1 && place <= 10 ? g.BattingOrderPosition[static_cast<std::size_t>(g.BattingSide)][static_cast<std::size_t>(place)] : 0;
  if (g.Balls > 2 && g.Strikes == 2 && g.Outs == 2 && static_cast<int>(g.BasesOccupied.Count()) >= d && position == 1) {
    const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
    if (r != nullptr && r->CombinedBattingLine.HomeRuns == 0 &&
        static_cast<double>(r->CombinedBattingLine.BaseHits) / (r->CombinedBattingLine.AtBats + 1) < 0.199) {
      SetTextLine(p, Roll(p, 10) <= 3 ? "he just lost the pitcher" : "he just walked the pitcher");
    }
  }
  if (Roll(p, 5) == 1 && g.Strikes == 0) {
    SetPhraseLine(p, 367, "he walked him on four pitches");
    if (g.BallsForWalk != 4) SetTextLine(p, "walked him on" + NumberText(g.BallsForWalk) + " pitches");
  }
  if (g.Outs > 0 && g.BasesOccupied.Empty() && Roll(p, 3) == 1) {
    std::string word = g.Outs == 1 ? "one" : "two";
    int k = Roll(p, 10);
    if (k <= 2) SetTextLine(p, g.PitcherName + " issues a " + word + " out walk");
    else if (k <= 4) SetTextLine(p, g.BatterName + " draws a " + word + " out walk");
    else SetTextLine(p, g.BatterName + " draws the " + word + " out walk");
  }
  if (g.NarratorFavoredSide == g.BattingSide && Roll(p, 5) == 1 && g.BasesOccupied.Empty() && g.Inning > 8 &&
      g.RunsBySide[1] == g.RunsBySide[2] + 1) {
    AppendTextLine(p, "there's the runner");
    AppendTextLine(p, "now we need a long ball");
  }
}

// The runners forced along, told and noted.
void MoveWalkRunners(Program& p, bool getsAway) {
  GameState& g = *p.game;
  int B = g.BattingSide;
  auto name = [&](int base) { return PlayerDisplayName(p, B, g.Runners.RunnerOnBase(base)); };
  const Bases bases = g.BasesOccupied;
  if (bases == Bases{2}) {
    if (!getsAway) return;
    AppendTextLine(p, name(2) + " goes to third");
    AppendBatterNotation(p, ",23 ");
    AdvanceRunnerOneBase(p, 2);
  } else if (bases == Bases{1} || bases == Bases{1, 3}) {
    AppendTextLine(p, name(1) + " to second");
    AppendBatterNotation(p, ",12 ");
    AdvanceRunnerOneBase(p, 1);
  } else if (bases == Bases{1, 2}) {
    if (Roll(p, 10) <= 3) {
      std::string lead = Roll(p, 10) <= 2 ? "that loads the bases for " : "loading the bases for ";
      AppendTextLine(p, lead + Trim(SideTeam(p, B).TeamCity));
    } else {
      AppendTextLine(p, name(2) + " to third");
      AppendTextLine(p, name(1) + " to second");
    }
    AppendBatterNotation(p, ",23 ");
    AppendBatterNotation(p, ",12 ");
    AdvanceRunnerOneBase(p, 2);
    AdvanceRunnerOneBase(p, 1);
  } else if (bases == Bases{1, 2, 3}) {
    AppendPhraseLine(p, 366, "that forces in a run");
    AppendTextLine(p, name(3) + " scores");
    AppendBatterNotation(p, ",3H ");
    AppendTextLine(p, name(2) + " to third");
    AppendBatterNotation(p, ",23 ");
    AppendTextLine(p, name(1) + " to second");
    AppendBatterNotation(p, ",12 ");
    ForceRunnersOnAward(p);
  }
}

struct Ejections {
  bool pitcher = false, catcher = false;
  int pitcherIndex = 0, catcherIndex = 0;
};

// The pitcher argues ball four.
void PitcherArgues(Program& p, Ejections& e) {
  GameState& g = *p.game;
  if (!EjectionsAllowed(p) || Roll(p, 40) != 1 || g.Inning < 3 + Roll(p, 3) || g.Outs >= 3) return;
  AppendTextLine(p, NameAndPhrase(p, g.PitcherName, 326, "didn't like that call"));
  if (Roll(p, 3) != 1) return;
  g.play.pitch.PitcherArguing = 1;
  AppendPhraseLine(p, 332, "he's arguing with the ump");
  SubstituteCounts subs = p.Manager().RateAvailableSubstitutes(p, g.FieldingSide);
  if (subs.AvailableRelievers <= 2 || Roll(p, 4) != 1 || g.Outs >= 3) return;
  int F = g.FieldingSide;
  e.pitcher = true;
  e.pitcherIndex = FielderIndexAt(p, 1);
  g.OutOfGameFlag[static_cast<std::size_t>(F)][static_cast<std::size_t>(e.pitcherIndex)] = 1;
  AddGameNote(p, F, e.pitcherIndex, "is ejected");
  AppendPhraseLine(p, 333, "and he just got ejected!");
  g.EjectedFlag[static_cast<std::size_t>(F)][static_cast<std::size_t>(e.pitcherIndex)] = 1;
  CurrentLineData(p).LineEjectionMarker = 1;
  CurrentLineData(p).LineUmpireSound = 90;
  g.EjectionThisPlay = "Y";
  g.play.pitch.PitcherEjectedThisPlay = 1;
  NoteEjectionInSummary(p, g.PitcherName);
  MaybeSuspendEjectedPlayer(p, F, e.pitcherIndex, 6);
  g.EjectionNoteText += ", ";
}

// The catcher argues ball four.
void CatcherArgues(Program& p, Ejections& e) {
  GameState& g = *p.game;
  if (!EjectionsAllowed(p) || Roll(p, 50) != 1 || g.Inning < 3 + Roll(p, 3) || g.Outs >= 3) return;
  const std::string& c = g.picker.OtherFielderName;
  AppendTextLine(p, NameAndPhrase(p, c, 326, "didn't like that call"));
  g.play.pitch.CatcherArguing = 1;
  if (Roll(p, 5) != 1) return;
  AppendPhraseLine(p, 332, "he's arguing with the ump");
  if (Roll(p, 5) != 1 || g.Outs >= 3) return;
  // Only a catcher his side can replace is thrown out.
  Roll(p, 10);
  if (p.Manager().RateAvailableSubstitutes(p, g.FieldingSide).AvailableSubsByPosition[2] < 1) return;
  int F = g.FieldingSide;
  e.catcher = true;
  e.catcherIndex = CatcherIndex(p);
  g.OutOfGameFlag[static_cast<std::size_t>(F)][static_cast<std::size_t>(e.catcherIndex)] = 1;
  AddGameNote(p, F, e.catcherIndex, "is ejected");
  g.EjectedFlag[static_cast<std::size_t>(F)][static_cast<std::size_t>(e.catcherIndex)] = 1;
  CurrentLineData(p).LineEjectionMarker = 2;
  CurrentLineData(p).LineUmpireSound = 90;
  AppendPhraseLine(p, 333, "and he just got ejected!");
  g.EjectionThisPlay = "Y";
  g.play.pitch.CatcherEjectedThisPlay = 1;
  NoteEjectionInSummary(p, c);
  g.EjectionNoteText += ", ";
}

}  // namespace

void ResolveWalk(Program& p) {
  GameState& g = *p.game;
  int B = g.BattingSide, F = g.FieldingSide;
  if (g.BasesOccupied == Bases{1, 2, 3} && B == 2 && g.Inning >= g.RegulationInnings && g.RunsBySide[1] == g.RunsBySide[2]) {
    g.GameWinningRbiBatter = g.BatterIndex;
    g.GameWinningRbiSide = B;
  }
  g.ScoringSummaryText = BatterSummaryText(p) + " walked";
  CurrentPlayLogEntry(g).LogBalls = 3;
  bool getsAway = BallFourGetsAway(p);
  SetBatterNotation(p, "W ");
  if (g.Balls < g.BallsForWalk - 1) g.Balls = g.BallsForWalk - 1;
  g.pitchEvents.InningWalks[static_cast<std::size_t>(B)][static_cast<std::size_t>(InningRow(g.Inning))] += 1;
  CreditPlayStat(p, PlayStat::BaseOnBalls);
  g.picker.OtherFielderName = CatcherName(p);
  if (g.PlayResult == "W") NextLineData(p).LineUmpireSound = 10;
  if (!getsAway) NarrateBall(p);
  if (getsAway) {
    g.ScoringSummaryText += ", wild pitch";
    SetPhraseLine(p, 122, "wild pitch");
    ChargeWildPitch(p);
  }
  if (Roll(p, 30) == 1 && !getsAway) {
    AppendTextLine(p, NameAndPhrase(p, g.BatterName, 394, "lays off the pitch"));
    if (g.NarratorFavoredSide == B && Roll(p, 2) == 1) SetTextLine(p, PlayerFirstName(p, B, g.BatterIndex) + " lays off the pitch");
  }
  WalkWords w{g.BatterName, g.PitcherName};
  if (Roll(p, 3) == 1 && g.NarratorFavoredSide == B) w.batter = PlayerFirstName(p, B, g.BatterIndex);
  if (Roll(p, 3) == 1 && g.NarratorFavoredSide == F) w.pitcher = PlayerFirstName(p, F, g.PitcherIndex);
  NarrateWalk(p, w, getsAway);
  LowerAwardMisplayBases(p);
  MoveWalkRunners(p, getsAway);
  PutBatterOnFirst(p, true);
  Ejections e;
  PitcherArgues(p, e);
  CatcherArgues(p, e);
  int mound = FielderIndexAt(p, 1);
  int walks = PitcherGameWalks(p, F, mound);
  if (walks >= 6) AppendTextLine(p, NameAndPhrase(p, g.PitcherName, 324, "hasn't shown much control today"));
  if (walks > 4) AppendTextLine(p, std::to_string(walks) + " " + TrimRight(PhraseText(p, 325, "walks on the day")));
  if (e.pitcher) RemoveEjectedPlayer(p, F, e.pitcherIndex);
  if (e.catcher) RemoveEjectedPlayer(p, F, e.catcherIndex);
  if (PitcherGameWalks(p, F, g.PitcherIndex) > 2) RollPitcherStruggleRemark(p);
  CurrentLineData(p).LineAnimationCode = 2;
  if (e.pitcher || e.catcher) g.HighlightMarked = "Y";
}

}  // namespace bb
