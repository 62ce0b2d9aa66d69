/*
 * Prepares a play's field animation as a list of frames before it is shown. BeginPlayAnimation
 * loads the FieldStage kept on the game screen with one play's facts, settings, park tables and
 * sprites and marks it active; AnimateScriptStep does nothing unless that start succeeded. For
 * each step it picks the animation by the step's code, lets it fill the stage's frames and moves
 * those to the end of the script. The stage is not reset between steps, so they have to come in
 * the order of the play.
 */
#include "game/animation/animation_script.h"

#include <algorithm>
#include <cmath>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/presentation_state.h"
#include "game/animation/animation_families.h"
#include "game/animation/field_animations.h"
#include "game/animation/field_stage.h"
#include "game/animation/line_glides.h"
#include "game/animation/sprite_dressing.h"
#include "game/animation/stage_tools.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/screen/panel_tools.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// The setting must be exactly 1, the zoom off and quick play not 1. BeginPlayAnimation asks this
// before it captures any facts, so a play that is not shown costs no random draws.
bool ChalkboardShown(Program& p) {
  const GameState& g = *p.game;
  return GamePreferences(p).Get(setting::VideoChalkboardOn) == 1 && g.ZoomMode == 0 && g.QuickPlayMode != 1;
}

void TakeSettings(Program& p, FieldStage& s) {
  const SettingsRecord& prefs = GamePreferences(p);
  int speed = prefs.Get(setting::VideoSpeed);
  // Above 200 the stored speed becomes 30 and is not capped at 200: 200 stays 200, 201 gives 30.
  s.VideoSpeed = speed > 200 ? 30 : speed;
  s.SoundEffectsOn = prefs.Get(setting::SoundEffectsOn) == 1;
  s.ChalkboardIconMode = std::clamp(static_cast<int>(prefs.Get(setting::ChalkboardIconStyle)), 0, 3);
  s.CompatibilityModeOn = prefs.Get(setting::SoundVideoCompatibilityMode) == 1;
  // The full-screen layout draws the small diamond.
  s.DiamondDisplayMode = prefs.Get(setting::PlayCallBoxLayout) == 1 ? 1 : 0;
  s.PlaySoundVolume = s.SoundEffectsOn ? std::max(0, static_cast<int>(prefs.Get(setting::GameActionVolume))) : 0;
}

// The stage outlives a play, so the old rows are wiped before the new lines are read in.
// LastThrowLineCode keeps the last code from 101 to 104: lines coded 2, 101, 13, 103 leave 103.
// The facts of the new play must already be in place.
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
  LayHomeRunTrot(s);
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

// A side other than 1 or 2, or an index outside the roster, returns the untouched default record.
// Position 0, used for runners and the batter, leaves out range, abbreviation and the hurt mark.
DressPlayer DressOf(Program& p, int side, int index, int position) {
  DressPlayer out;
  if (side < 1 || side > 2 || index < 1 || index > kRosterSize) return out;
  const PlayerRecord& r = SidePlayer(p, side, index);
  out.present = true;
  out.first = r.FirstName;
  out.last = r.LastName;
  out.running = r.BaseRunningRating;
  out.uniform = r.UniformNumber;
  if (position >= 1 && position <= 9) {
    out.range = r.FieldingRange[Ix(position - 1)];
    out.abbreviation = PositionAbbreviation(position);
    out.reduced = p.game->PlayingHurt[Ix(side)][Ix(index)] != 0;
  }
  return out;
}

// The label items, the marker and the players the sprites are dressed with.
SpriteDressing DressingOf(Program& p) {
  const GameState& g = *p.game;
  const SettingsRecord& prefs = GamePreferences(p);
  SpriteDressing d;
  d.itemPosition = prefs.Get(setting::ChalkboardIconPosition) == 1;
  d.itemInitials = prefs.Get(setting::ChalkboardIconInitials) == 1;
  d.itemRating = prefs.Get(setting::ChalkboardIconRating) == 1;
  d.itemUniform = prefs.Get(setting::ChalkboardIconUniformNumber) == 1;
  d.circle = prefs.Get(setting::ChalkboardIconSquare) != 1;
  d.lastNameLabels = prefs.Get(setting::FielderLabelLastName) != 0;
  d.hideRealStats = screen::HideRealStats(p);
  const int fs = g.FieldingSide, bs = g.BattingSide;
  // The side is checked here too, since it indexes PlayerAtPosition before DressOf can test it.
  if (fs >= 1 && fs <= 2)
    for (int i = 1; i <= 9; ++i) d.fielders[Ix(i)] = DressOf(p, fs, g.PlayerAtPosition[Ix(fs)][Ix(i)], i);
  for (int r = 1; r <= 3; ++r)
    if (g.RunnerAtPlayStart[Ix(r)] > 0) d.runners[Ix(r)] = DressOf(p, bs, g.RunnerAtPlayStart[Ix(r)], 0);
  d.batter = DressOf(p, bs, g.BatterIndex, 0);
  if (bs >= 1 && bs <= 2 && g.BatterIndex >= 1 && g.BatterIndex <= kRosterSize) d.bats = SidePlayer(p, bs, g.BatterIndex).Bats;
  if (fs >= 1 && fs <= 2 && g.PitcherIndex >= 1 && g.PitcherIndex <= kRosterSize)
    d.pitcherThrows = SidePlayer(p, fs, g.PitcherIndex).Throws;
  return d;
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
  // Dropping the flag, the frames and the replay before the chalkboard check means that a play not
  // shown leaves nothing of the last one behind, and its steps do nothing.
  s.playActive = false;
  s.frames.clear();
  // The replay keeps the last play only.
  ClearReplay(s);
  if (!ChalkboardShown(p)) return false;
  GameState& g = *p.game;
  s.facts = CapturePlayFacts(p);
  // The screen's own generator: the game's draws and the presentation's wording
  // are the same with the chalkboard on or off.
  s.rng = &m->rng;
  // Stored after the capture, which replaces the whole facts record and would wipe it.
  s.facts.BallCloseness = DrawBallCloseness(s);
  s.codesCleared = false;
  s.pendingSoundCue = 0;
  TakeSettings(p, s);
  TakeParkTables(s, *m, g.screenField);
  CaptureFieldPositions(s, *m);
  // A scale of 1 is the reference size. At half the reference height FieldScaleY is 0.5, which
  // also halves the number of ball steps in ApplyCommonAdjustments.
  s.FieldScaleX = s.ParkWidth / kParkReferenceWidth;
  s.FieldScaleY = s.ParkHeight / kParkReferenceHeight;
  PrepareChalkboardSprites(s, *m, DressingOf(p));
  ResetLineTables(s);
  s.BatterRoundedFirst = s.BatterRanThroughFirst = 0;
  s.PreviousLineCode = 0;
  s.playActive = true;
  return true;
}

// Without an active stage the step is left as it came: firstFrame and frameCount are not written.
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
  } else if (code == 222) {
    AnimateMoundVisit(s);
  } else if (code < 0) {
    // The sign is taken off the code: -6 calls this with 6.
    AnimateFielderBobble(s, -code);
  } else if (code == 199) {
    GlideToLinePositions(s);
  } else if (code == kEjectionWalkCode) {
    WalkEjectedPlayersOff(s, p.game->BattingSide);
  } else if (code == 2) {
    // Comes before the test for 13 because ApplyCommonAdjustments writes that code while the ball
    // is being animated.
    AnimateBallAndFielders(s);
    // A single whose next line has no animation runs on as a runners' line.
    if (s.LineAnimationCode[Ix(line)] == 13) AnimateRunners(s);
  } else if (RunnersLine(code) && !s.codesCleared) {
    s.LineAnimationCode[Ix(line)] = code;
    AnimateRunners(s);
  }
  // A throw that got away rolls, and the fielder chasing it runs to it.
  const bool loose = code == kLooseBallCode && s.facts.LineLooseBallBase[Ix(line)] > 0;
  if (loose) AnimateLooseBall(s, s.facts.LineLooseBallBase[Ix(line)]);
  // Last, the fielder chasing the ball on this line runs to it.
  if ((code == 2 || RunnersLine(code) || loose) && s.LineChaseFielder[Ix(line)] > 0) RunFielderToBall(s);
  // A cue that no frame took up is dropped here, or it could sound on a later step.
  s.pendingSoundCue = 0;
  // A line shown moving needs no pause of its own.
  if (!s.frames.empty()) p.game->presentation.AnimationShown = 1;
  // Read before the insert: with 40 frames in the script and 25 new ones, firstFrame is 40,
  // frameCount is 25 and the next step starts at 65.
  step.firstFrame = static_cast<int>(script.frames.size());
  step.frameCount = static_cast<int>(s.frames.size());
  script.frames.insert(script.frames.end(), s.frames.begin(), s.frames.end());
  s.frames.clear();
}

}  // namespace bb
