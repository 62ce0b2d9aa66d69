/*
 * Stores the frames and the look of the last play on the FieldStage and turns both into a second
 * showing. While the play is drawn, RecordReplayFrame appends its frames and RecordReplayDressing
 * copies captions, colours, photos and part visibility off the screen, so it has to run while the
 * sprites still wear that play's look. VideoReplayScript later fits the frames to the park picture
 * now on screen and lays them out as waits, sounds and animation runs. PrepareReplayScreen must
 * come before the first replay frame, because ApplyReplayFrame sets positions and visibility but
 * no captions, colours or photos.
 */
#include "game/animation/replay_store.h"

#include "engine/session/presentation_state.h"
#include "game/animation/animation_families.h"
#include "game/animation/animation_script.h"
#include "game/animation/field_stage.h"
#include "game/animation/replay_dressing.h"
#include "game/game_screen_model.h"

namespace bb {

// Once kReplayFrameRoom frames are held, further ones are dropped without notice, so a long play
// keeps its beginning and loses its end. The park rectangle is overwritten with each kept frame,
// which leaves one rectangle, that of the last kept frame, to stand for the whole recording.
void RecordReplayFrame(FieldStage& s, const StageFrame& frame) {
  if (s.ReplayPaused || s.replayFrames.size() >= kReplayFrameRoom) return;
  s.replayFrames.push_back(frame);
  s.ReplayParkLeft = s.ParkLeft;
  s.ReplayParkTop = s.ParkTop;
  s.ReplayParkWidth = s.ParkWidth;
  s.ReplayParkHeight = s.ParkHeight;
}

// Only the frames go; the recorded park rectangle and the dressing stay until they are next
// overwritten.
void ClearReplay(FieldStage& s) { s.replayFrames.clear(); }

std::size_t ReplayFrameCount(const GameScreenModel& m) { return m.stage ? m.stage->replayFrames.size() : 0; }

// Works on a copy, so the stored frame keeps its recorded coordinates and can be fitted again to
// another size. An n past the end throws std::out_of_range from at().
StageFrame ReplayFrameOnField(const FieldStage& s, std::size_t n, double left, double top, double width, double height) {
  StageFrame f = s.replayFrames.at(n);
  // A park recorded 6000 wide and now 3000 wide gives kx 0.5, so a ball 1000 right of the old left
  // edge lands 500 right of the new one. Without a recorded size the scale is 1, which avoids a
  // division by zero.
  const double kx = s.ReplayParkWidth > 0 ? width / s.ReplayParkWidth : 1;
  const double ky = s.ReplayParkHeight > 0 ? height / s.ReplayParkHeight : 1;
  for (SpritePlace* p : {&f.ball, &f.shadow}) {
    p->left = static_cast<float>(left + (p->left - s.ReplayParkLeft) * kx);
    p->top = static_cast<float>(top + (p->top - s.ReplayParkTop) * ky);
  }
  return f;
}

PlayScript VideoReplayScript(GameScreenModel& m, const std::vector<std::size_t>& soundFrames) {
  PlayScript script;
  // A zero count also covers a model without a stage, so m.stage can be dereferenced after this
  // line.
  if (ReplayFrameCount(m) == 0) return script;
  const FieldStage& s = *m.stage;
  // The stage's own park rectangle is the fallback when ParkImage is not found or has no area.
  double left = s.ParkLeft, top = s.ParkTop, width = s.ParkWidth, height = s.ParkHeight;
  if (const DisplayItem* park = m.Find("ParkImage")) {
    TwipRect r = m.AbsoluteRect(*park);
    if (r.width > 0 && r.height > 0) left = r.left, top = r.top, width = r.width, height = r.height;
  }
  script.AddWait(500);
  // Points at the step now collecting frames. It is dropped whenever a sound step is added, so it
  // is not used again after another step has joined the script.
  ScriptStep* run = nullptr;
  std::size_t nextSound = 0;
  for (std::size_t n = 0; n < s.replayFrames.size(); ++n) {
    StageFrame f = ReplayFrameOnField(s, n, left, top, width, height);
    // The first frame is shown without its sounds; later sounds start a new run of
    // frames after their sound step.
    while (nextSound < soundFrames.size() && soundFrames[nextSound] < n) ++nextSound;
    // With soundFrames {0, 5}, the 0 is skipped at n = 1; at n = 5 a sound step goes in ahead of
    // frame 5. The script then holds a run of frames 0 to 4, the sound, and a run starting at
    // frame 5. The single forward walk relies on ascending order, and a repeated number gives one
    // sound step.
    if (n > 0 && nextSound < soundFrames.size() && soundFrames[nextSound] == n) {
      script.Add(ScriptStepKind::ReplaySound).number = static_cast<int>(n);
      run = nullptr;
    }
    // Sound is left to the ReplaySound steps, so the cue the frame was recorded with is cleared
    // from the copy.
    f.soundCue = 0;
    if (run == nullptr) {
      run = &script.Add(ScriptStepKind::Animate);
      run->code = 0;
      // Taken before the push below, so it is the index of the run's first frame.
      run->firstFrame = static_cast<int>(script.frames.size());
    }
    script.frames.push_back(f);
    ++run->frameCount;
  }
  script.AddWait(1000);
  return script;
}

}  // namespace bb

namespace bb {
namespace {

struct SpriteNames {
  const char* box;
  const char* name;
  const char* marker;
  const char* photo;
};
constexpr SpriteNames kFielderNames{"DlabPicture", "Dlab2", "DlabShape", "FielderImage"};
constexpr SpriteNames kRunnerNames{"RunnerLabelPicture", "RunnerLabel2", "RunnerLabelShape", "BaseRunnerImage"};
constexpr SpriteNames kBatterNames{"BatterLabelPicture", "BatterLabel2", "BatterLabelShape", "BatterImage"};

// This order gives the slots of SpritePartsShown their meaning. Recording and showing both go
// through it, so they agree; a reordering changes both together.
std::array<const char*, kSpriteParts> PartNames(const SpriteNames& n) { return {n.box, n.name, n.marker, n.photo}; }

// A part whose item is not found is recorded as hidden.
SpritePartsShown PartsShown(const GameScreenModel& m, const SpriteNames& n, int index) {
  SpritePartsShown shown{};
  const auto names = PartNames(n);
  for (std::size_t k = 0; k < names.size(); ++k) {
    const DisplayItem* item = m.Find(names[k], index);
    shown[k] = item != nullptr && item->visible;
  }
  return shown;
}

// The recording acts as a mask: a part shows only if the frame shows the sprite and the part was
// visible in the play. A photo that was off then stays off in the replay.
void ShowParts(GameScreenModel& m, const SpriteNames& n, int index, const SpritePartsShown& recorded, bool on) {
  const auto names = PartNames(n);
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (DisplayItem* item = m.Find(names[k], index)) item->visible = on && recorded[k];
  }
}

// Tries indices 0 to 2 for each name, which reaches both batter boxes as well as items kept under
// index 0; a lookup that finds nothing is skipped.
void Hide(GameScreenModel& m, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    for (int index = 0; index <= 2; ++index) {
      if (DisplayItem* item = m.Find(name, index)) item->visible = false;
    }
  }
}

// A name label and its marker in the recorded colours: the label's back and the
// marker's fill take the marker colour, the label's text and the marker's border
// the label colour.
void Dress(GameScreenModel& m, const SpriteNames& n, int index, const std::string& caption, std::int32_t label,
           std::int32_t marker, ShapeStyle shape) {
  if (DisplayItem* name = m.Find(n.name, index)) {
    name->caption = caption;
    name->foreColor = label;
    name->backColor = marker;
  }
  if (DisplayItem* shapeItem = m.Find(n.marker, index)) {
    shapeItem->backColor = marker;
    shapeItem->borderColor = label;
    shapeItem->shape = shape;
  }
}

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// Builds a fresh record and swaps it in at the end, replacing the previous play's. The arrays are
// indexed by position, base or box number, so slot 0 keeps its defaults, as does the entry of any
// item not found.
void RecordReplayDressing(FieldStage& s, const GameScreenModel& m, const std::string& batterCaption) {
  auto d = std::make_shared<ReplayDressing>();
  d->iconMode = s.ChalkboardIconMode;
  d->batterCaption = batterCaption;
  for (int i = 1; i <= 9; ++i) {
    if (const DisplayItem* name = m.Find(kFielderNames.name, i)) d->fielderCaption[Ix(i)] = name->caption;
    if (const DisplayItem* photo = m.Find(kFielderNames.photo, i)) d->fielderPhoto[Ix(i)] = photo->picture;
    d->fielderParts[Ix(i)] = PartsShown(m, kFielderNames, i);
  }
  for (int r = 1; r <= 3; ++r) {
    if (const DisplayItem* name = m.Find(kRunnerNames.name, r)) d->runnerCaption[Ix(r)] = name->caption;
    // The three runners share one picture: the last one read.
    if (const DisplayItem* photo = m.Find(kRunnerNames.photo, r)) d->runnerPhoto = photo->picture;
    d->runnerParts[Ix(r)] = PartsShown(m, kRunnerNames, r);
  }
  for (int b = 1; b <= 2; ++b) {
    if (const DisplayItem* photo = m.Find(kBatterNames.photo, b)) d->batterPhoto[Ix(b)] = photo->picture;
    d->batterParts[Ix(b)] = PartsShown(m, kBatterNames, b);
  }
  // The fielders' colours and marker from the pitcher's sprite.
  if (const DisplayItem* name = m.Find(kFielderNames.name, 1)) d->fielderLabelColor = name->foreColor;
  if (const DisplayItem* marker = m.Find(kFielderNames.marker, 1)) {
    d->fielderMarkerColor = marker->backColor;
    d->marker = marker->shape;
  }
  // The batter's from the box whose marker shows, else box 2.
  const DisplayItem* marker1 = m.Find(kBatterNames.marker, 1);
  const int box = marker1 != nullptr && marker1->visible ? 1 : 2;
  if (const DisplayItem* marker = m.Find(kBatterNames.marker, box)) d->batterMarkerColor = marker->backColor;
  if (const DisplayItem* name = m.Find(kBatterNames.name, box)) d->batterLabelColor = name->foreColor;
  s.replayDressing = std::move(d);
}

void PrepareReplayScreen(GameScreenModel& m, bool hideStats) {
  // The stage around the field is cleared.
  Hide(m, {"PitcherStatusLabel", "BatterLabelShape", "BatterLabel2", "BatterLabelPicture", "BallStrikeFoulLabel",
           "ExtraBatterLabel", "ExtraPitcherLabel", "ExtraBatterImage", "ExtraPitcherImage", "PitchCountLabel",
           "TinyBatterImage", "ChanceGrid", "NewsLabel", "BullpenPicture", "BatterImage", "FatigueLabel", "HoldLabel",
           "NewPitcherLabel"});
  if (hideStats) {
    Hide(m, {"PitchCountLabel", "TeamBox", "BatterLabel2011", "TinyBatterImage", "ChanceGrid", "ExtraBatterImage",
             "ExtraPitcherImage", "ScorePicture", "PbpPicture", "PlayCallPicture", "Picture1", "TeamImage", "NewsLabel",
             "TickerPicture", "TickerOnOffLabel"});
  }
  // The hiding above has already changed the model, so Touch is called on this early way out too.
  if (!m.stage || !m.stage->replayDressing) {
    m.Touch();
    return;
  }
  const ReplayDressing& d = *m.stage->replayDressing;
  for (int i = 1; i <= 9; ++i) {
    if (DisplayItem* photo = m.Find(kFielderNames.photo, i)) photo->picture = d.fielderPhoto[Ix(i)];
    Dress(m, kFielderNames, i, d.fielderCaption[Ix(i)], d.fielderLabelColor, d.fielderMarkerColor, d.marker);
  }
  for (int r = 1; r <= 3; ++r) {
    if (DisplayItem* photo = m.Find(kRunnerNames.photo, r)) photo->picture = d.runnerPhoto;
    // Runners have no colours of their own in the record: they take the batter's label and marker
    // colours and the fielders' marker shape.
    Dress(m, kRunnerNames, r, d.runnerCaption[Ix(r)], d.batterLabelColor, d.batterMarkerColor, d.marker);
    // In the small-icon mode the runner's name stands beside his marker.
    if (d.iconMode == 0) {
      // The shift is added to the label's present left, so the label must stand at its unshifted
      // place on entry. A label 500 wide moves 200 to the right.
      if (DisplayItem* name = m.Find(kRunnerNames.name, r)) name->rect.left += static_cast<int>(0.4 * name->rect.width);
    }
  }
  for (int b = 1; b <= 2; ++b) {
    if (DisplayItem* photo = m.Find(kBatterNames.photo, b)) photo->picture = d.batterPhoto[Ix(b)];
    Dress(m, kBatterNames, b, d.batterCaption, d.batterLabelColor, d.batterMarkerColor, d.marker);
  }
  m.Touch();
}

void ApplyReplayFrame(GameScreenModel& m, const StageFrame& frame) {
  // Runs first so that the recorded parts below have the last word on what is visible.
  ApplyStageFrame(m, frame);
  if (!m.stage || !m.stage->replayDressing) return;
  const ReplayDressing& d = *m.stage->replayDressing;
  for (int i = 1; i <= 9; ++i) ShowParts(m, kFielderNames, i, d.fielderParts[Ix(i)], frame.fielders[Ix(i)].visible);
  for (int r = 1; r <= 3; ++r) ShowParts(m, kRunnerNames, r, d.runnerParts[Ix(r)], frame.runners[Ix(r)].visible);
  for (int b = 1; b <= 2; ++b) ShowParts(m, kBatterNames, b, d.batterParts[Ix(b)], frame.batters[Ix(b)].visible);
  m.Touch();
}

}  // namespace bb
