#include "game/cards/after_play_markers.h"

#include "game/cards/ball_marker.h"
#include "game/cards/milestone_marker.h"
#include "game/cards/player_card.h"
#include "game/presentation/play_script_player.h"

namespace bb {

int PlayMarkerStep(Program& p, GameScreenModel& m, PlayerCardState& card, ScriptPlayer& player, const ScriptStep& step) {
  if (step.kind != ScriptStepKind::Marker) return 0;
  if (step.code == kBallMarker) return PlaceBallMarker(p, m, step.text, player.markerPlaced);
  if (step.code != kMilestoneMarker) return 0;
  PlayScript more = ShowMilestoneMarker(p, m, card);
  auto at = player.script.steps.begin() + static_cast<std::ptrdiff_t>(player.next);
  player.script.steps.insert(at, more.steps.begin(), more.steps.end());
  return 0;
}

void AttachMarkerSteps(Program& p, GameScreenModel& m, PlayerCardState& card, ScriptPlayer& player) {
  ScriptPlayer* self = &player;
  player.programStep = [&p, &m, &card, self](const ScriptStep& step) { return PlayMarkerStep(p, m, card, *self, step); };
}

}  // namespace bb
