/*
 * Handles a play's marker steps in two stages, so they show what held at the play even if the game
 * has moved on. PlaceScriptMarkers stores a plan for each ball or milestone step in the screen's
 * placedMarkers and numbers the step; PlayMarkerStep, called through the hook AttachMarkerSteps
 * sets, applies that plan later. A step without a plan is worked out from the game as it then
 * stands.
 */
#include "game/cards/after_play_markers.h"

#include <algorithm>

#include "engine/session/game_state.h"
#include "game/cards/ball_marker.h"
#include "game/cards/milestone_marker.h"
#include "game/cards/player_card.h"
#include "game/game_screen_model.h"
#include "game/presentation/play_script_player.h"
#include "program/program.h"

namespace bb {

namespace {

bool IsMarker(const ScriptStep& s) { return s.kind == ScriptStepKind::Marker; }

// Step numbers count from 1, so number 1 reads entry 0. A number below 1 or past the list gives
// null.
const PlacedMarker* PlacedFor(const GameScreenModel& m, const ScriptStep& step) {
  if (step.number < 1 || static_cast<std::size_t>(step.number) > m.placedMarkers.size()) return nullptr;
  return &m.placedMarkers[static_cast<std::size_t>(step.number - 1)];
}

// The ball marker placed on the live screen and taken back: what it would show now.
PlacedMarker PlanBallMarker(Program& p, GameScreenModel& m, const std::string& word, int& placed) {
  DisplayItem& label = m.Item("BallMarkerLabel");
  DisplayItem& shape = m.Item("BallMarkerShape", 0, ItemKind::Shape);
  const DisplayItem keptLabel = label, keptShape = shape;
  PlacedMarker plan;
  const int before = placed;
  plan.waitMs = PlaceBallMarker(p, m, word, placed);
  // True only when this call took the count from 0 to 1: a second ball marker after a placed one
  // gets a plan that shows nothing.
  plan.placed = placed == 1 && before == 0;
  plan.label = label;
  plan.shape = shape;
  label = keptLabel;
  shape = keptShape;
  return plan;
}

}  // namespace

void PlaceScriptMarkers(Program& p, GameScreenModel& m, PlayScript& script) {
  m.placedMarkers.clear();
  auto& steps = script.steps;
  if (!m.raceMarker.empty()) {
    ScriptStep marker;
    marker.kind = ScriptStepKind::Marker;
    marker.text = m.raceMarker;
    // With no marker in the script yet, find_if gives the end and the step is appended.
    steps.insert(std::find_if(steps.begin(), steps.end(), IsMarker), marker);
    m.raceMarker.clear();
  }
  int placed = 0;
  for (ScriptStep& step : steps) {
    if (!IsMarker(step) || (step.code != kBallMarker && step.code != kMilestoneMarker)) continue;
    PlacedMarker plan;
    if (step.code == kBallMarker) {
      plan = PlanBallMarker(p, m, step.text, placed);
    } else {
      plan.ball = false;
      const MilestoneTexts texts = MilestoneMarkerTexts(p);
      plan.banner = texts.banner;
      plan.card = texts.card;
      plan.slot = texts.slot;
      plan.index = texts.index;
    }
    m.placedMarkers.push_back(std::move(plan));
    step.number = static_cast<int>(m.placedMarkers.size());
  }
}

int PlayMarkerStep(Program& p, GameScreenModel& m, PlayerCardState& card, ScriptPlayer& player, const ScriptStep& step) {
  if (step.kind != ScriptStepKind::Marker) return 0;
  if (const PlacedMarker* plan = PlacedFor(m, step)) {
    if (plan->ball) {
      if (!plan->placed || player.markerPlaced == 1) return 0;
      player.markerPlaced = 1;
      m.Item("BallMarkerLabel") = plan->label;
      m.Item("BallMarkerShape", 0, ItemKind::Shape) = plan->shape;
      m.Touch();
      return plan->waitMs;
    }
    MilestoneTexts texts;
    texts.banner = plan->banner;
    texts.card = plan->card;
    texts.slot = plan->slot;
    texts.index = plan->index;
    PlayScript more = ShowMilestoneMarker(p, m, card, texts);
    // With next at 3 and two new steps, these become 3 and 4 and the old 3 becomes 5. The insert
    // can move the vector's storage, so a step that lies in it must not be read afterwards.
    auto at = player.script.steps.begin() + static_cast<std::ptrdiff_t>(player.next);
    player.script.steps.insert(at, more.steps.begin(), more.steps.end());
    return 0;
  }
  if (step.code == kBallMarker) return PlaceBallMarker(p, m, step.text, player.markerPlaced);
  if (step.code != kMilestoneMarker) return 0;
  PlayScript more = ShowMilestoneMarker(p, m, card);
  auto at = player.script.steps.begin() + static_cast<std::ptrdiff_t>(player.next);
  player.script.steps.insert(at, more.steps.begin(), more.steps.end());
  return 0;
}

void AttachMarkerSteps(Program& p, GameScreenModel& m, PlayerCardState& card, ScriptPlayer& player) {
  ScriptPlayer* self = &player;
  // The hook holds addresses, so all four objects must outlive it, and a copy of the player would
  // still act on this one.
  player.programStep = [&p, &m, &card, self](const ScriptStep& step) { return PlayMarkerStep(p, m, card, *self, step); };
}

}  // namespace bb
