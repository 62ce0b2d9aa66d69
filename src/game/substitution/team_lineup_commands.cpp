/*
 * Turns a mouse press on a team box line into an answer for the window or into a substitution made
 * on the spot. The line number gives the side and, through the line map, the player, while the
 * box's kind decides what a right press does. Substitutions also depend on the caption of the
 * first call button and on the side's manager kind being "H".
 */
#include "game/substitution/team_lineup_commands.h"

#include "engine/session/game_state.h"
#include "game/game_screen_model.h"
#include "game/play_presentation.h"
#include "game/screen/screen_panels.h"
#include "manager/person/person_changes.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"

namespace bb {

namespace {

constexpr std::int32_t kRedMarker = 0x0000FF;

// A visible red marker turns both buttons away with a beep, before the line map is read.
bool PeerDecides(GameScreenModel& m) {
  const DisplayItem& marker = m.Item("ControlShape", 0, ItemKind::Shape);
  return marker.visible && marker.backColor == kRedMarker;
}

std::string FirstCallCaption(GameScreenModel& m) { return m.Item("Command2", 1, ItemKind::Control).caption; }

}  // namespace

TeamLineupAction TeamLineupMouseDown(Program& p, GameScreenModel& m, int line, int button) {
  GameState& g = *p.game;
  if (line < 1 || line > 20 || (button != 1 && button != 2)) return TeamLineupAction::None;
  if (PeerDecides(m)) {
    p.Prompt().Beep();
    return TeamLineupAction::None;
  }
  const int side = line <= 10 ? 1 : 2;
  const int player = m.refresh.TeamBoxLineMap[static_cast<std::size_t>(line)];
  const std::string& kind = m.refresh.BoxKind[static_cast<std::size_t>(side)];
  if (button == 1) {
    if (player == 0) {
      p.Prompt().Beep();
      return TeamLineupAction::None;
    }
    return TeamLineupAction::ShowPlayerCard;
  }
  if (kind == "LINEUP") return TeamLineupAction::ShowLineupMenu;
  if (kind == "BENCH") {
    if (side != g.BattingSide || FirstCallCaption(m) != "1 Hit" || g.SideManagerKind[side] != "H") return TeamLineupAction::None;
    if (player < 1 || player > kRosterSize) return TeamLineupAction::None;
    if (!SendUpPinchHitter(p, player)) return TeamLineupAction::None;
    DisplayTeamBox(p, m, g.BattingSide);
    // With the client flag at "Y" the team box is still redrawn, but the play box is left alone.
    if (p.session.InternetClientFlag != "Y") RefreshPlayBox(p);
    return TeamLineupAction::None;
  }
  if (kind == "BULLPEN") {
    if (side != g.FieldingSide || FirstCallCaption(m) != "1 Pitch" || g.SideManagerKind[side] != "H")
      return TeamLineupAction::None;
    PitchingChangeRequest r;
    r.side = side;
    r.pitcher = player;
    r.from = PitchingChangeFrom::TeamBox;
    if (ChangePitcher(p, r)) DisplayTeamBox(p, m, side);
  }
  return TeamLineupAction::None;
}

}  // namespace bb
