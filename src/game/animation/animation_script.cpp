#include "game/animation/animation_script.h"

#include <algorithm>
#include <cmath>

#include "engine/session/game_state.h"
#include "engine/session/game_view.h"
#include "engine/session/presentation_state.h"
#include "game/animation/animation_families.h"
#include "game/animation/field_animations.h"
#include "game/animation/field_stage.h"
#include "game/animation/stage_tools.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "program/program.h"

namespace bb {
namespace {

bool ChalkboardShown(Program& p) {
  const GameState& g = *p.game;
  return GamePreferences(p).Get(setting::VideoChalkboardOn) == 1 && g.ZoomMode == "N" && g.QuickPlayMode != 1;
}

void TakeSettings(Program& p, FieldStage& s) {
  const SettingsRecord& prefs = GamePreferences(p);
  int speed = prefs.Get(setting::VideoSpeed);
  s.VideoSpeed = speed > 200 ? 30 : speed;
  s.SoundEffectsOn = prefs.Get(setting::SoundEffectsOn) == 1;
  s.ChalkboardIconMode = std::clamp(static_cast<int>(prefs.Get(setting::ChalkboardIconStyle)), 0, 3);
  s.CompatibilityModeOn = prefs.Get(setting::SoundVideoCompatibilityMode) == 1;
  s.PlaySoundVolume = s.SoundEffectsOn ? std::max(0, static_cast<int>(prefs.Get(setting::GameActionVolume))) : 0;
}

// A line's point from the engine's handlers (on the reference field) put on this
// field: a fielder's glide point, and a runner's point for the runner bound for
// that base.
void TakeLinePoints(FieldStage& s, int line) {
  const PlayFacts& f = s.facts;
  int fielder = f.LineFielder[Ix(line)];
  if (fielder >= 1 && fielder <= 9 && f.LineFielderLeft[Ix(line)] > 0 && f.LineFielderTop[Ix(line)] > 0) {
    ReferencePointOnStage(s, f.LineFielderLeft[Ix(line)], f.LineFielderTop[Ix(line)], s.LineFielderLeft[Ix(line)][Ix(fielder)],
                          s.LineFielderTop[Ix(line)][Ix(fielder)]);
  }
  if (f.LineRunnerLeft[Ix(line)] > 0 && f.LineRunnerTop[Ix(line)] > 0) {
    double left = 0, top = 0;
    ReferencePointOnStage(s, f.LineRunnerLeft[Ix(line)], f.LineRunnerTop[Ix(line)], left, top);
    for (int r = 3; r >= 1; --r) {
      int dest = f.RunnerDestination[Ix(r)];
      if (f.RunnerAtPlayStart[Ix(r)] == 0 || dest < 1) continue;
      if (std::abs(left - s.BaseScreenLeft[Ix(dest)]) < 400 && std::abs(top - s.BaseScreenTop[Ix(dest)]) < 400) {
        s.LineRunnerLeft[Ix(line)][Ix(r)] = left;
        s.LineRunnerTop[Ix(line)][Ix(r)] = top;
        break;
      }
    }
  }
}

void ResetLineTables(FieldStage& s) {
  s.LineRunnerLeft = {};
  s.LineRunnerTop = {};
  s.LineBatterLeft = {};
  s.LineBatterTop = {};
  s.LineFielderLeft = {};
  s.LineFielderTop = {};
  s.LineChaseFielder = {};
  s.LineAnimationCode = {};
  s.LastThrowLineCode = 0;
  for (int line = 1; line <= s.facts.LineCount; ++line) {
    int code = s.facts.LineAnimationCode[Ix(line)];
    s.LineAnimationCode[Ix(line)] = code;
    if (code >= 101 && code <= 104) s.LastThrowLineCode = code;
    TakeLinePoints(s, line);
  }
}

// A line written after the play's own lines (runner advancement) joins the tables.
void TakeLateLine(Program& p, FieldStage& s, int line) {
  if (line <= s.facts.LineCount || line > kAnimationLines) return;
  const PlayLinePresentation& l = p.game->LinePresentation[line];
  s.facts.LineCount = line;
  ReadLineFacts(p, s.facts, line);
  if (!s.codesCleared) s.LineAnimationCode[Ix(line)] = l.LineAnimationCode;
  if (l.LineAnimationCode >= 101 && l.LineAnimationCode <= 104) s.LastThrowLineCode = l.LineAnimationCode;
  TakeLinePoints(s, line);
}

bool RunnersLine(int c) { return c == 13 || (c >= 91 && c <= 109) || (c >= 127 && c <= 129) || (c >= 300 && c <= 499); }

}  // namespace

FieldStage& StageOf(GameScreenModel& m) {
  if (!m.stage) m.stage = std::make_shared<FieldStage>();
  return *m.stage;
}

bool BeginPlayAnimation(Program& p) {
  GameScreenModel* m = p.View().Screen();
  if (m == nullptr) return false;
  FieldStage& s = StageOf(*m);
  s.playActive = false;
  s.frames.clear();
  if (!ChalkboardShown(p)) return false;
  GameState& g = *p.game;
  s.facts = CapturePlayFacts(p);
  // The screen's own generator: the game's draws and the presentation's wording
  // are the same with the chalkboard on or off.
  s.rng = &m->rng;
  s.codesCleared = false;
  s.pendingSoundCue = 0;
  TakeSettings(p, s);
  TakeParkTables(s, *m, g.screenField);
  CaptureFieldPositions(s, *m);
  PrepareChalkboardSprites(s, *m);
  s.FieldScaleX = s.ParkWidth / kParkReferenceWidth;
  s.FieldScaleY = s.ParkHeight / kParkReferenceHeight;
  ResetLineTables(s);
  s.BatterRoundedFirst = s.BatterRanThroughFirst = 0;
  s.PreviousLineCode = 0;
  s.playActive = true;
  return true;
}

void AnimateScriptStep(Program& p, ScriptStep& step, PlayScript& script) {
  GameScreenModel* m = p.View().Screen();
  if (m == nullptr || !m->stage || !m->stage->playActive) return;
  FieldStage& s = *m->stage;
  const int line = std::clamp(step.line, 0, kStageLines - 1);
  TakeLateLine(p, s, line);
  s.AnimatedLine = line;
  s.frames.clear();
  // The line's sound starts with its first frame, so a replay can sound it again.
  const PlayLinePresentation& l = p.game->LinePresentation[line];
  if (s.SoundEffectsOn && l.LineSoundCue != 0) s.pendingSoundCue = l.LineSoundCue;
  const int code = step.code;
  if (code == 1) {
    AnimatePitch(s);
  } else if (code == 2) {
    AnimateBallAndFielders(s);
    // A single whose next line has no animation runs on as a runners' line.
    if (s.LineAnimationCode[Ix(line)] == 13) AnimateRunners(s);
  } else if (RunnersLine(code) && !s.codesCleared) {
    s.LineAnimationCode[Ix(line)] = code;
    AnimateRunners(s);
  }
  // Last, the fielder chasing the ball on this line runs to it.
  if ((code == 2 || RunnersLine(code)) && s.LineChaseFielder[Ix(line)] > 0) RunFielderToBall(s);
  s.pendingSoundCue = 0;
  // A line shown moving needs no pause of its own.
  if (!s.frames.empty()) p.game->presentation.AnimationShown = 1;
  step.firstFrame = static_cast<int>(script.frames.size());
  step.frameCount = static_cast<int>(s.frames.size());
  script.frames.insert(script.frames.end(), s.frames.begin(), s.frames.end());
  s.frames.clear();
}

}  // namespace bb
