#include "game/animation/replay_store.h"

#include "engine/session/presentation_state.h"
#include "game/animation/animation_families.h"
#include "game/animation/animation_script.h"
#include "game/animation/field_stage.h"
#include "game/game_screen_model.h"

namespace bb {

void RecordReplayFrame(FieldStage& s, const StageFrame& frame) {
  if (s.ReplayPaused || s.replayFrames.size() >= kReplayFrameRoom) return;
  s.replayFrames.push_back(frame);
  s.ReplayParkLeft = s.ParkLeft;
  s.ReplayParkTop = s.ParkTop;
  s.ReplayParkWidth = s.ParkWidth;
  s.ReplayParkHeight = s.ParkHeight;
}

void ClearReplay(FieldStage& s) { s.replayFrames.clear(); }

std::size_t ReplayFrameCount(const GameScreenModel& m) { return m.stage ? m.stage->replayFrames.size() : 0; }

StageFrame ReplayFrameOnField(const FieldStage& s, std::size_t n, double left, double top, double width, double height) {
  StageFrame f = s.replayFrames.at(n);
  const double kx = s.ReplayParkWidth > 0 ? width / s.ReplayParkWidth : 1;
  const double ky = s.ReplayParkHeight > 0 ? height / s.ReplayParkHeight : 1;
  for (SpritePlace* p : {&f.ball, &f.shadow}) {
    p->left = static_cast<float>(left + (p->left - s.ReplayParkLeft) * kx);
    p->top = static_cast<float>(top + (p->top - s.ReplayParkTop) * ky);
  }
  return f;
}

PlayScript VideoReplayScript(GameScreenModel& m) {
  PlayScript script;
  if (ReplayFrameCount(m) == 0) return script;
  const FieldStage& s = *m.stage;
  double left = s.ParkLeft, top = s.ParkTop, width = s.ParkWidth, height = s.ParkHeight;
  if (const DisplayItem* park = m.Find("ParkImage")) {
    TwipRect r = m.AbsoluteRect(*park);
    if (r.width > 0 && r.height > 0) left = r.left, top = r.top, width = r.width, height = r.height;
  }
  script.AddWait(500);
  ScriptStep* run = nullptr;
  for (std::size_t n = 0; n < s.replayFrames.size(); ++n) {
    StageFrame f = ReplayFrameOnField(s, n, left, top, width, height);
    // The first frame is shown without its sound; later sounds start a new run of
    // frames after their sound step.
    if (n > 0 && f.soundCue != 0) {
      script.Add(ScriptStepKind::Sound).code = f.soundCue;
      run = nullptr;
    }
    f.soundCue = 0;
    if (run == nullptr) {
      run = &script.Add(ScriptStepKind::Animate);
      run->code = 0;
      run->firstFrame = static_cast<int>(script.frames.size());
    }
    script.frames.push_back(f);
    ++run->frameCount;
  }
  script.AddWait(1000);
  return script;
}

}  // namespace bb
