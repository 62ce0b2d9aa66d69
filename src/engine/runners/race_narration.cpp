/*
 * Tells a race to a base as a run of play-by-play lines drawn at random from an outcome already
 * settled in the play's flags. NarrateRaceToBase copies that outcome into a Race, and
 * DecideCloseness grades it. The grade then steers the throw, slide, tag, call and remark helpers,
 * which run in the order the listener hears them. The helpers also leave results in the shared
 * runner flags, such as ThrowHighlight, TagLineState and the injury exposure, so their order
 * matters. A fielding error cuts the telling short before any call, marker or challenge offer.
 */
#include "engine/runners/race_narration.h"

#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/scoring/play_log.h"
#include "program/random_draws.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

int R(Program& p, int n) { return RandomInt(p, n); }

// Snapshot of one race, filled once by NarrateRaceToBase and passed read-only, so every helper
// tells the same outcome.
struct Race {
  int target = 0;
  // Copy of RaceSafeChance. High values lean towards an easy arrival and low ones towards a runner
  // who is dead, whatever the actual outcome was.
  int s = 0;
  bool safe = false;
  bool error = false;
  bool appeal = false;
  std::string runner;
};

// The tests run in sequence and a later hit overwrites an earlier one, so their order sets the
// odds. Each block draws its numbers before testing them, which keeps the number of draws
// independent of s.
Closeness DecideCloseness(Program& p, const Race& race) {
  const int s = race.s;
  Closeness c = Closeness::Normal;
  // With s = 95 and a draw of 10 the bar is 90, so the race starts as Easy; with s = 85 it stays
  // Normal.
  if (s > 80 + R(p, 20)) c = Closeness::Easy;
  if (!race.safe) {
    int a = R(p, 4), b = R(p, 20);
    if (a == 1 && s < 20 + b) c = Closeness::Dead;
    a = R(p, 2), b = R(p, 20);
    if (a == 1 && s < b) c = Closeness::Dead;
  }
  {
    int a = R(p, 2), lo = R(p, 10), hi = R(p, 20);
    // The window's edges move with the draws: lo = 5 and hi = 10 give 30 to 75, so s = 72 can
    // still be told as close.
    if (a == 1 && 25 + lo <= s && s <= 65 + hi) c = Closeness::Close;
  }
  {
    int a = R(p, 2), lo = R(p, 20), hi = R(p, 20);
    if (a == 1 && 30 + lo < s && s < 50 + hi) c = Closeness::Close;
  }
  {
    int a = R(p, 100), b = R(p, 30);
    if (a == 1 && race.safe && s < b) c = Closeness::Dead;
  }
  // A runner who is out cannot have arrived easily. Nothing below restores Easy for him, since the
  // later Easy tests are in the safe branch.
  if (!race.safe && c == Closeness::Easy) c = Closeness::Close;
  {
    int a = R(p, 4), lo = R(p, 15), hi = R(p, 30);
    if (a == 1 && 15 + lo < s && s < 60 + hi) c = Closeness::Normal;
  }
  if (!race.safe) {
    int a = R(p, 2), b = R(p, 40);
    if (a == 1 && s < b) c = Closeness::Dead;
    a = R(p, 2), b = R(p, 20);
    if (a == 1 && s < b) c = Closeness::Dead;
  } else {
    // This test needs no coin draw, so it can turn an earlier Close or Normal back to Easy: s = 95
    // does so for a draw of 25 or less.
    if (s >= 70 + R(p, 30)) c = Closeness::Easy;
    int a = R(p, 10), b = R(p, 50);
    if (a == 1 && s >= 30 + b) c = Closeness::Easy;
    if (R(p, 1000) == 1) c = Closeness::Dead;
  }
  if (R(p, 20) == 1) c = Closeness::Close;
  // An appeal play is never told as Dead, because its first call is that the runner made it. It
  // comes after all the tests that can set Dead.
  if (race.appeal && c == Closeness::Dead) c = Closeness::Close;
  // Easy and Dead are final by now; this last chance only turns Normal into Close.
  if (c != Closeness::Easy && c != Closeness::Dead) {
    int a = R(p, 2), lo = R(p, 20), hi = R(p, 20);
    if (a == 1 && lo < s && s < 70 + hi) c = Closeness::Close;
  }
  return c;
}

void AddShown(Program& p, const std::string& text) {
  AppendTextLine(p, text);
  ShowPlayByPlayLine(p);
}

std::string ReceiverName(Program& p) { return FielderDisplayName(p, Game(p).play.ReceivingFielder); }

// A remarkable throw; returns true when the narration goes straight to the
// call (a throw up the line on a runner who is out).
bool TellThrowHighlight(Program& p, const Race& race, Closeness c) {
  // Whether the throw is remarked on is stored in ThrowHighlight, which TellOutCall and TellSpeed
  // read later in the same race.
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  bool flag = false;
  {
    int a = R(p, 100), b = R(p, 10);
    const PlayerRecord* thrower = FielderAt(p, r.BallFielder);
    int arm = thrower != nullptr ? thrower->OutfieldArm : 0;
    // A weaker arm makes the remark likelier: arm 4 passes with b = 7 but not with b = 3. Without
    // a player record the arm counts as 0.
    if (a == 1 && !race.safe && arm < b) flag = true;
  }
  if (race.error) flag = true;
  // Dead wins even over an error. The throw then gets no line here, though the caller still ends
  // the race through its error branch.
  if (c == Closeness::Dead) flag = false;
  r.ThrowHighlight = flag;
  if (!flag) return false;
  if (race.error) AppendTextLine(p, PhraseText(p, 173, "bad throw"));
  else AppendTextLine(p, R(p, 10) <= 3 ? PhraseText(p, 171, "high throw") : PhraseText(p, 173, "bad throw"));
  if (g.play.ReceivingFielder == 2 && R(p, 2) == 1) {
    SetTextLine(p, PhraseText(p, 234, "the throw is up the line"));
    // The line is left unshown here, and true makes the caller skip the slide, tag, dust and
    // overslide.
    if (!race.safe) return true;
  }
  ShowPlayByPlayLine(p);
  if (race.error) {
    std::string receiver = ReceiverName(p);
    switch (R(p, 10)) {
      case 1:
      case 2: AppendTextLine(p, "and it skips past " + receiver); break;
      case 3: AppendTextLine(p, "and it's over the head of " + receiver + "!"); break;
      case 4: AppendTextLine(p, "and it gets past " + receiver); break;
      default: AppendTextLine(p, "and it gets away from " + receiver); break;
    }
    ShowPlayByPlayLine(p);
  }
  return false;
}

void TellSlide(Program& p, const Race& race) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  AppendTextLine(p, race.runner + " slides");
  if (race.target == 4) {
    // Indexed directly by the draw, with an empty entry in slot 0; draws above 5 use the common
    // wording instead.
    static const char* const kHome[] = {"",
                                        " dives for the plate",
                                        " dives for home",
                                        " slides home",
                                        " dives for home",
                                        " lowers his shoulder"};
    int v = R(p, 10);
    SetTextLine(p, race.runner + (v <= 5 ? kHome[v] : " slides for the plate"));
    // Looked up on the base he started from, since the runner has not been moved yet. A race to
    // 2nd leaves both injury fields as they were.
    r.InjuryExposedRunner = g.Runners.RunnerOnBase(3);
    r.InjuryExposedBase = 3;
  } else if (race.target == 3) {
    int v = R(p, 10);
    SetTextLine(p, race.runner + (v == 1 ? " dives for 3rd" : v == 2 ? " dives into 3rd" : " slides into 3rd"));
    r.InjuryExposedRunner = g.Runners.RunnerOnBase(2);
    r.InjuryExposedBase = 2;
  }
  // A second rewording that can replace the base-specific one; the injury fields set above stay.
  if (R(p, 10) == 1) {
    if (R(p, 10) == 1) SetTextLine(p, race.runner + " with a head first slide");
    else SetTextLine(p, race.runner + " " + PhraseText(p, 227, "slides"));
  }
  ShowPlayByPlayLine(p);
}

bool TellPlateBlock(Program& p, const Race& race) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  if (r.AdvancingRunnerSlot != 3 || g.play.ReceivingFielder != 2) return false;
  if (R(p, 3) != 1) return false;
  int range = FielderRangeAt(p, 2);
  bool block = false;
  if (!race.safe) {
    // The lower the catcher's range, the likelier the block. A safe runner needs the same test
    // plus a draw of 1 from 20.
    block = range < R(p, 10);
  } else {
    int a = R(p, 20), b = R(p, 10);
    block = a == 1 && range < b;
  }
  // A runner with a strong chance cancels the block: a SafeChance of 85 beats 70 + 10 but not 70 +
  // 20.
  if (block && r.SafeChance[static_cast<std::size_t>(r.AdvancingRunnerSlot)] > 70 + R(p, 30)) block = false;
  if (!block) return false;
  r.TagLineState = 0;
  AddShown(p, FielderDisplayName(p, 2) + " " + PhraseText(p, 235, "blocked the plate"));
  return true;
}

void TellDust(Program& p, Closeness c) {
  RunnerAdvanceFlags& r = Game(p).play.runners;
  if ((c == Closeness::Close || c == Closeness::Normal) && R(p, 20) == 1) {
    r.TagLineState = 0;
    AddShown(p, PhraseText(p, 233, "there's a cloud of dust"));
  }
  // Drawn separately from the dust, so a close race can get both lines. This one holds back the
  // call that follows.
  if (c == Closeness::Close && R(p, 3) == 1) {
    int v = R(p, 10);
    AddShown(p, v == 1 ? "he's.." : v == 2 ? ".." : "he is..");
  }
}

// Draws 1 to 3 give wordings shared by both calls; any other draw returns the caller's own
// wording, which fits a safe or an out call.
std::string CallRemark(Program& p, const char* lastWording) {
  switch (R(p, 10)) {
    case 1: return "questionable call there";
    case 2: return "I'm not sure about the call";
    case 3: return "I don't like that call";
    default: return lastWording;
  }
}

void TellSafeCall(Program& p, const Race& race, Closeness c, bool missed, bool blocked) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  AppendTextLine(p, "safe!");
  // The sound belongs to the current line, so it is set before that line is shown.
  CurrentLineData(p).LineUmpireSound = 40;
  CueCrowdNoiseForLine(p);
  if (c == Closeness::Close && R(p, 7) == 1) SetTextLine(p, "safe on a close play!");
  // A missed bag rewords the call, replacing the close-play wording if that was chosen.
  if (missed) {
    if (R(p, 10) <= 2) {
      SetTextLine(p, "he dives back");
      ShowPlayByPlayLine(p);
      AppendTextLine(p, "and he's safe!");
    } else {
      SetTextLine(p, "but he's safe!");
    }
  }
  // The narrator grumbles only when the call goes against the side he favours. The call is shown
  // first so that the remark gets its own line, which the common show below puts out.
  if (c == Closeness::Close && g.NarratorFavoredSide == g.FieldingSide && R(p, 3) == 1 && r.NoPlayOnRunner != 1) {
    ShowPlayByPlayLine(p);
    AppendTextLine(p, CallRemark(p, "he looked out from up here"));
  }
  // Easy excludes both the remark and a missed bag, so this rewording can only replace the plain
  // call.
  if (c == Closeness::Easy) {
    if (race.target == 4) {
      int v = R(p, 10);
      SetTextLine(p, race.runner + (v == 1 ? " scores standing" : v == 2 ? " is in standing" : " scores easily"));
    } else if (race.target == 3) {
      SetTextLine(p, race.runner + (R(p, 10) == 1 ? " is in at 3rd" : " is in easily at 3rd"));
    }
  }
  ShowPlayByPlayLine(p);
  if (c != Closeness::Easy && r.PlayedRunnerBase == 3) {
    // A dead runner who is safe, or a blocked plate, needs explaining and always gets the line;
    // otherwise it takes a draw of 1 from 20.
    bool tell = c == Closeness::Dead || blocked;
    if (!tell) tell = R(p, 20) == 1;
    if (tell) {
      static const char* const kPlate[] = {"", " got a piece of the plate", " got the plate", " caught the plate"};
      int v = R(p, 10);
      std::string line = race.runner + (v <= 3 ? kPlate[v] : " got a hand in");
      if (g.NarratorFavoredSide == g.BattingSide) line += "!";
      AddShown(p, line);
    }
  }
}

void TellOutCall(Program& p, const Race& race, Closeness c, bool missed) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  AppendTextLine(p, "out!");
  CueCrowdForOut(p);
  CurrentLineData(p).LineUmpireSound = 50;
  if (c == Closeness::Close && R(p, 7) == 1) SetTextLine(p, "he's out on a close play!");
  // Set after the close-play wording so that it wins: the runner is first called safe, and
  // TellAppeal gives the out later.
  if (race.appeal) SetTextLine(p, "safe!");
  if (!race.appeal && missed && R(p, 3) == 1) {
    SetTextLine(p, "he dives back");
    ShowPlayByPlayLine(p);
    AppendTextLine(p, "and he's out!");
  }
  ShowPlayByPlayLine(p);
  if (!race.appeal && c == Closeness::Close && R(p, 3) == 1 && g.NarratorFavoredSide == g.BattingSide) {
    AddShown(p, CallRemark(p, "he looked safe from up here"));
  }
  if (r.ThrowHighlight && !race.appeal) {
    std::string fielder = FielderDisplayName(p, r.BallFielder);
    std::string line = R(p, 10) <= 3 ? fielder + " with a nice play" : "nice play by " + fielder;
    if (g.NarratorFavoredSide == g.FieldingSide) line += "!";
    AddShown(p, line);
  }
  // Outs does not yet include this one, hence the test for 2. For example, side 2 trails 3 to 4
  // with two outs in the 9th of a nine-inning game.
  bool endsGame = g.Outs == 2 && g.Inning >= g.RegulationInnings && g.BattingSide == 2 && g.RunsBySide[2] < g.RunsBySide[1];
  if (endsGame) AddShown(p, "and that will end it!");
}

void TellSpeed(Program& p, const Race& race, Closeness c) {
  GameState& g = Game(p);
  if (!race.safe || g.play.runners.ThrowHighlight || c != Closeness::Close || race.appeal) return;
  if (R(p, 3) != 1) return;
  // The runner is still on his starting base. A draw of 1 asks for a speed of at least 9, a draw
  // of 2 for 10.
  int speed = RunnerSpeed(p, race.target - 1);
  if (speed < 8 + R(p, 2)) return;
  int v = R(p, 10);
  if (v <= 2) AddShown(p, race.runner + " flashes his speed!");
  else if (v <= 4) AddShown(p, "great speed from " + race.runner + "!");
  else AddShown(p, "great hustle by " + race.runner + "!");
}

void PutUpMarker(Program& p, const Race& race) {
  GameState& g = Game(p);
  // An appeal flips the mark, so a runner out on appeal shows SAFE, matching the first call in
  // TellOutCall.
  bool safeMark = race.safe != race.appeal;
  std::string& marker = g.play.grounder.BallMarkerText;
  marker = safeMark ? "SAFE" : "OUT";
  if (g.PlayResult == "FOUL") marker = "FOUL";
  // The text is stored in any case; only its placing on the field depends on the play mode and
  // zoom.
  if (g.QuickPlayMode != 1 && g.ZoomMode == 0) p.View().PlaceBallMarker(marker);
}

void TellAppeal(Program& p, const Race& race) {
  GameState& g = Game(p);
  AddShown(p, Trim(SideTeam(p, g.FieldingSide).TeamCity) + " is appealing");
  AddShown(p, "they're saying " + race.runner + " left early");
  AddShown(p, g.PitcherName + " throws to third");
  AddShown(p, race.safe ? "he's safe" : "and he's out!");
}

void OfferChallengeOnCall(Program& p, const Race& race, Closeness c) {
  GameState& g = Game(p);
  PlayFlags& f = g.play;
  // A code already present belongs to another reviewable play and must not be overwritten.
  if (race.appeal || !f.ReviewablePlayCode.empty() || Driver(p).options.AllowReplayReviews != 1) return;
  if (c != Closeness::Close) return;
  const std::string& prior = f.PriorResultCode;
  if (prior != "FO" && prior != "S" && prior != "D" && prior != "T") return;
  if (R(p, 3) != 1) return;
  std::string base = std::to_string(f.runners.PlayedRunnerBase);
  if (race.safe) {
    // The side hurt by the call gets the challenge: a safe call at base 3 gives BASEPLAY-SAFE-3
    // and the fielding side.
    f.ReviewablePlayCode = "BASEPLAY-SAFE-" + base;
    f.ChallengingSide = g.FieldingSide;
  } else {
    f.ReviewablePlayCode = "BASEPLAY-OUT-" + base;
    f.ChallengingSide = g.BattingSide;
  }
  // The body clears both fields, so it runs at most once and leaves no code behind to block a
  // later offer.
  while (f.ChallengingSide != 0 && !f.ReviewablePlayCode.empty()) {
    p.Manager().ClearPendingChallenge(p);
    if (Driver(p).ChallengeOfferDue == 1) p.Manager().OfferReplayChallenge(p);
    f.ReviewablePlayCode.clear();
    f.ChallengingSide = 0;
  }
}

}  // namespace

void NarrateRaceToBase(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  Race race;
  race.target = r.TargetBase;
  race.s = r.RaceSafeChance;
  race.safe = g.play.RunnerSafe == "Y";
  race.error = g.play.FieldingErrorFlag == "Y";
  race.appeal = r.TagUpAppeal == 1;
  race.runner = RunnerLastName(p, race.target - 1);
  // NarrateOverslide takes the name from here, not from the Race, so it must be set before that
  // call.
  r.RunnerName = race.runner;

  Closeness c = DecideCloseness(p, race);
  r.PlayCloseness = c;

  if (c == Closeness::Close) {
    AppendTextLine(p, PhraseText(p, 114, "it'll be close"));
    int v = R(p, 5);
    // Only a neutral narrator, or one for the fielding side, talks up the chance of an out.
    if (v == 1 && (g.NarratorFavoredSide == 0 || g.NarratorFavoredSide == g.FieldingSide)) {
      PickChanceToGetRunnerPhrase(p);
    }
    ShowPlayByPlayLine(p);
  }
  if (c == Closeness::Dead) {
    if (R(p, 100) == 1 && g.Weather.Precipitation != "None") {
      int v = R(p, 10);
      AppendTextLine(p, race.runner + (v <= 2 ? " tripped and fell!" : v == 3 ? " fell down!" : " slipped and fell!"));
    }
    AppendTextLine(p, PhraseText(p, 115, "he's dead"));
    ShowPlayByPlayLine(p);
  }
  bool straightToCall = TellThrowHighlight(p, race, c);
  // The runner is told as safe without looking at RunnerSafe, and the return skips everything from
  // the slide to the half-inning summary.
  if (race.error) {
    StorePlayLogText(p, g.ScoringSummaryText);
    AddShown(p, race.runner + (R(p, 10) <= 2 ? " is safe" : " will be safe"));
    return;
  }
  bool missed = false;
  bool blocked = false;
  if (!straightToCall) {
    if (c != Closeness::Easy) {
      TellSlide(p, race);
      blocked = TellPlateBlock(p, race);
      // Set before PickTagPhrase so that the receiver's name is in place when the phrase is
      // picked.
      g.play.narration.FielderName = ReceiverName(p);
      PickTagPhrase(p);
      ShowPlayByPlayLine(p);
    }
    TellDust(p, c);
    if (c != Closeness::Easy && c != Closeness::Dead && R(p, 1000) == 1) {
      // Once this rare draw hits, a runner who is out always misses the bag, while a safe one
      // needs a further draw of 1 from 3.
      missed = !race.safe || R(p, 3) == 1;
      if (missed) AddShown(p, race.runner + (r.PlayedRunnerBase == 4 ? " missed the plate!" : " missed the bag!"));
    }
    // Missing the bag and sliding past it both end in a dive back, so only one of them is told.
    if (!missed && (c == Closeness::Normal || c == Closeness::Close)) NarrateOverslide(p);
  }
  if (race.safe) TellSafeCall(p, race, c, missed, blocked);
  else TellOutCall(p, race, c, missed);
  TellSpeed(p, race, c);
  PutUpMarker(p, race);
  if (race.appeal) TellAppeal(p, race);
  OfferChallengeOnCall(p, race, c);
  // Outs above 1 means this out is the third. The flag keeps the summary from being told twice in
  // one play.
  if (Driver(p).options.InningRecap != 0 && !race.safe && g.Outs > 1 && r.HalfInningRecapDone == 0) {
    SummarizeHalfInning(p);
    r.HalfInningRecapDone = 1;
  }
}

void NarrateOverslide(Program& p) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  if (R(p, 30) != 1) return;
  bool safe = g.play.RunnerSafe == "Y";
  const std::string& result = g.PlayResult;
  if (safe) {
    bool hit = result == "S" || result == "D" || result == "T";
    // Hits drop out more often: a draw of 60 ends the telling on a single but lets it go on after
    // a ground ball.
    if (R(p, 100) <= (hit ? 75 : 25)) return;
    if (R(p, 100) <= 50) AddShown(p, "safe!");
  }
  std::string word = R(p, 3) != 1 ? "the bag" : "the base";
  if (result == "T" || ((result == "FO" || result == "GB") && r.TargetBase == 4)) word = "the plate";
  int v = R(p, 10);
  // At the plate the runner can only slide past, so the "off" wordings are ruled out.
  if (r.TargetBase == 4 || r.PlayedRunnerBase == 4) v = 3;
  const std::string& name = r.RunnerName;
  if (v == 1) AppendTextLine(p, name + " is off " + word + "!");
  else if (v == 2) AppendTextLine(p, name + " bounced off " + word + "!");
  else AppendTextLine(p, name + " slid past " + word + "!");
  ShowPlayByPlayLine(p);
  // A safe runner always gets back; for one who is out the draw decides.
  if (safe || R(p, 100) > 75) AddShown(p, "dives back..");
}

void NarrateRelayThrow(Program& p) {
  RunnerAdvanceFlags& r = Game(p).play.runners;
  r.RelayFielderName = FielderDisplayName(p, r.RelayFielder);
  AppendTextLine(p, r.RelayFielderName + " with the relay");
  // Rewords the line just added and leaves it unshown.
  if (R(p, 2) == 1) SetTextLine(p, "the relay from " + r.RelayFielderName);
}

}  // namespace bb
