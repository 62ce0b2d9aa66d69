// Sending the chosen pinch hitter up: a person's consent where one is asked, the
// note of a pinch hitter himself replaced, the batting order, the defence's answer,
// the announcement, the box-score and play-log marks, and the chances of the new
// matchup worked out again.
#include "engine/session/scoring/play_line_display.h"
#include "program/program.h"
#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/driver/play_start.h"
#include "engine/picker/result_picker.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/substitution/substitution.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/relief.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/ports/presentation_port.h"
#include "platform/bytes/bytes.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

bool ComputerAlignsDefence(const GameState& g) {
  const Flag kind = g.SideManagerKind[g.FieldingSide];
  return kind == "C" || (kind == "H" && g.driver.options.ComputerManagesDefenses != 0 && g.InternetLocalSide == 0);
}

bool AskConsent(Program& p, int side, int place, int hitter) {
  GameState& g = *p.game;
  const bool filled = g.BattingOrder[side][place] > 0;
  if (!(g.ZoomMode == 0) || g.QuickPlayMode == 1 || !filled) return true;
  if (!(g.SideManagerKind[g.FieldingSide] == "H" || g.SideManagerKind[side] == "C")) return true;
  ManagerScratch& m = g.manager;
  if (m.PinchHitPromptShown == 1) return false;
  m.PinchHitPromptShown = 1;
  const PlayerRecord& r = SidePlayer(p, side, hitter);
  return p.Manager().AllowComputerChange(p, side, ComputerChange::PinchHitter, "Allow " + TrimRight(r.FirstName) + " " + TrimRight(r.LastName) +
                                                      " to pinch hit?");
}

// The pinch hitter due up who is himself replaced before batting keeps a note of
// whom he hit for.
void NoteReplacedPinchHitter(Program& p, int side, int place) {
  GameState& g = *p.game;
  const int earlier = g.BattingOrder[side][place];
  if (earlier <= 0) return;
  const int replaced = ReplacedPlayer(p, side, earlier);
  if (replaced <= 0 || replaced == earlier) return;
  AddLineupNote(g, side, Trim(SidePlayer(p, side, earlier).LastName) + " hit for " +
                             Trim(SidePlayer(p, side, replaced).LastName) + " in the " + g.driver.InningLabel);
}

void Announce(Program& p, int side, int hitter) {
  GameState& g = *p.game;
  const DriverOptions& o = g.driver.options;
  if (p.session.InternetClientFlag == "Y") return;
  const std::string text = AnnouncePinchHitterLines(p, side, hitter);
  const SettingsRecord& s = p.settings->record;
  if (s.Get(setting::NarratorOn) == 1 && (s.Get(setting::BatterAnnouncementMode) > 0 || s.Get(setting::NarratePinchHitters) != 0)) {
    g.sound.PinchHitterJustSent = 1;
    p.View().AnnouncePinchHitter();
  }
  const bool computerOffence =
      g.SideManagerKind[side] == "C" ||
      (g.SideManagerKind[side] == "H" && o.ComputerManagesOffenses != 0 && g.InternetLocalSide == 0);
  // Told to a human opponent watching; the screen's view keeps the preference that
  // asks for it.
  if (g.SideManagerKind[g.FieldingSide] == "H" && computerOffence) p.View().ShowComputerChange(text, "Pinch Hitter");
}

}  // namespace

bool MakePinchHitChange(Program& p, int hitter) {
  GameState& g = *p.game;
  if (hitter <= 0) return false;
  const int side = g.BattingSide;
  const int place = g.CurrentBattingPlace[side] >= 1 && g.CurrentBattingPlace[side] <= 10 ? g.CurrentBattingPlace[side] : 1;
  g.driver.InningLabel = OrdinalName(g.Inning);
  g.Balls = g.Strikes = 0;
  if (!AskConsent(p, side, place, hitter)) return false;

  const int before = g.BattingOrderPosition[side][place];
  if (before == 11) NoteReplacedPinchHitter(p, side, place);
  g.PinchHitterBatting = 1;
  EnterPinchHitter(p, side, place, hitter);
  if (ComputerAlignsDefence(g)) SetDefensiveAlignment(p);
  if (g.QuickPlayMode != 1) {
    Announce(p, side, hitter);
    p.Presenter().DisplayBatterPanel(p);
  }

  g.IntentionalWalkOn = false;
  g.play.PickoffThrowCalled = "N";
  if (ComputerAlignsDefence(g)) SetDefensiveAlignment(p);
  RefreshMatchupChances(p);
  if (g.QuickPlayMode != 1) p.Presenter().RefreshGameScreen(p);
  return true;
}

}  // namespace bb
