// The base coach's question as its window shows it, and the runner labels the game
// screen shows while the question is open.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "game/game_screen_model.h"
#include "game/picture_files.h"
#include "game/screen/panel_tools.h"
#include "game/substitution/quick_window_tools.h"
#include "game/substitution/quick_windows.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/league_rules.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


// Fills the labels of bases 1 to 3 from the batting side's runners. With the video chalkboard on
// it fills nothing, and ShowBaseCoachRunnerLabels makes the same test before it draws. A runner on
// first also turns on the hold label.
void FillRunnerLabels(Program& p, BaseCoachView& v) {
  const GameState& g = *p.game;
  if (g.driver.options.VideoChalkboardOn != 0) return;
  const bool rating = p.rules->LeagueRules.ShowBaseRunnerSuccess == 1 && !quick::HideRealStats(p);
  for (int b = 1; b <= 3; ++b) {
    const int r = g.Runners.RunnerOnBase(b);
    LabelText& label = v.baseRunner[U(b)];
    label.visible = r > 0;
    if (r <= 0) continue;
    const PlayerRecord& rec = SidePlayer(p, g.BattingSide, r);
    label.text = Trim(rec.LastName) + (rating ? " " + std::to_string(rec.BaseRunningRating) : "");
    if (b == 1) v.holdShown = true;
  }
  // The same runner is not shown twice.
  const std::string third = Trim(v.baseRunner[3].text), second = Trim(v.baseRunner[2].text);
  // The rfind from position 0 tests whether second's text starts with third's. Both texts carry
  // the rating when it is shown, so "Walker 14" on third hides the same text on second, while a
  // text of five characters or fewer, such as "Smith", hides nothing.
  if (v.baseRunner[3].visible && third.size() > 5 && second.rfind(third, 0) == 0) v.baseRunner[2].visible = false;
}

}  // namespace

// Builds the view from the inputs and the game state. Outside the view it changes two things: the
// session's BaseCoachShown becomes 1 and the play's choice goes back to N.
BaseCoachView SetBaseCoach(Program& p, const BaseCoachInputs& in) {
  BaseCoachView v;
  GameState& g = *p.game;
  p.session.BaseCoachShown = 1;
  const bool hidden = quick::HideRealStats(p);
  v.hit = {Trim(in.prompt) + ".", true};
  // The fielder who handles the ball, with his arm where a throw depends on it.
  const int pos = in.fielderPosition;
  // A position outside 1 to 9 gives fielder 0, which skips the block below, so the fielding table
  // is not indexed with a bad position.
  const int fielder = pos >= 1 && pos <= 9 ? g.PlayerAtPosition[g.FieldingSide][U(pos)] : 0;
  const bool armShown = pos == 2 || (pos >= 7 && pos <= 9);
  if (fielder > 0 && !hidden) {
    const PlayerRecord& f = SidePlayer(p, g.FieldingSide, fielder);
    std::string arm;
    if (pos == 2) arm = " (" + std::to_string(f.CatcherArm) + ")";
    if (pos >= 7) arm = " (" + std::to_string(f.OutfieldArm) + ")";
    const double pct = p.working->FieldingPct[g.FieldingSide][U(fielder)][U(pos)];
    v.arm.text = " " + Trim(f.FirstName) + " " + Trim(f.LastName) + arm + "  " + FormatNumber(pct, "#.000") + " ";
  }
  v.arm.visible = armShown;
  if (!armShown) v.arm.text.clear();
  // The runner, with his running rating unless the catcher throws.
  v.runner.visible = in.priorResult != "OF-CHANCE" && in.priorResult != "IF-CHANCE";
  if (in.runner > 0) {
    const PlayerRecord& r = SidePlayer(p, g.BattingSide, in.runner);
    v.runner.text = " " + Trim(r.FirstName) + " " + Trim(r.LastName);
    if (pos == 2) v.runner.text += " ";
    else if (!hidden) v.runner.text += " (" + std::to_string(r.BaseRunningRating) + ") ";
  }
  const TeamRecord& team = SideTeam(p, in.side);
  v.question = {Trim(team.TeamCity) + ": " + Trim(in.question), true};
  const std::string manager = " " + Trim(team.TeamManagerName) + " ";
  // The two added spaces alone make a length of 2, so an empty manager name leaves the label
  // hidden.
  v.manager = {manager, manager.size() > 2};
  FillRunnerLabels(p, v);
  // The pictures: a photo of 50 bytes or more (".JPEG" also passes), a logo named
  // bare in the logo folder; a name of a folder's file only.
  const PictureTestOptions photoTest{.acceptJpegFive = true, .checkUnderscore = false, .minBytes = 50};
  const PictureTestOptions logoTest{.checkUnderscore = false, .minBytes = 50};
  if (auto f = PictureFileTest(p.settings->PlayerPhotoFolder, screen::ManagerRecordOf(p, in.side).ManagerPhotoFile, photoTest))
    v.coachPhoto = f->path.string();
  if (auto f = PictureFileTest(p.settings->TeamLogoFolder, team.TeamLogoFile, logoTest)) v.teamLogo = f->path.string();
  // A remembered position off the game window puts the window at the corner.
  v.left = in.windowLeft;
  v.top = in.windowTop;
  // Both coordinates are reset together. In a game window 1000 wide, a remembered left of 800 or
  // more moves the window to 1, 1 even if its top was within range.
  if (v.left >= in.gameWidth - 200 || v.top >= in.gameHeight - 200 || v.left < 0 || v.top < 0) v.left = v.top = 1;
  const int clock = p.rules->LeagueRules.BatterPitcherClockList;
  if (clock != 0) {
    // Each step of the rule is five seconds, so a setting of 5 shows ":25".
    v.clockSeconds = 5 * clock;
    char text[8];
    std::snprintf(text, sizeof text, ":%02d", v.clockSeconds);
    v.clock = {text, true};
  }
  g.play.BaseCoachChoice = "N";
  // An input of -99 means there is no chance to show. Other values are rounded half up, 42.5 to
  // 43, and the label appears only with fewer than two outs, since a double play needs two.
  if (in.doublePlayChance != -99) {
    v.doublePlay.text = "DP% " + std::to_string(static_cast<int>(std::floor(in.doublePlayChance + 0.5)));
    v.doublePlayTip =
        in.priorResult == "IF-CHANCE" ? " Double Play Chance. " : " Double Play Chance If Not Throwing Home. ";
    v.doublePlay.visible = g.Outs <= 1;
  }
  if (g.InternetLocalSide > 0) {
    v.internetShown = true;
    // Green means the side that has to decide is the one played on this computer.
    v.internetGreen = in.side == g.InternetLocalSide;
  }
  return v;
}

}  // namespace bb

namespace bb {

// Copies the view's labels to the game screen in the batting side's colours. Whether a base is
// occupied is read from the game again, so a label hidden as a repeat on second still leaves that
// base's picture visible.
void ShowBaseCoachRunnerLabels(Program& p, GameScreenModel& m, const BaseCoachView& v) {
  const GameState& g = *p.game;
  if (g.driver.options.VideoChalkboardOn != 0) return;
  const screen::SideColours c = screen::SideColoursOf(p, g.BattingSide);
  for (int b = 1; b <= 3; ++b) {
    const LabelText& text = v.baseRunner[U(b)];
    DisplayItem& label2 = m.Item("RunnerLabel2", b);
    DisplayItem& small = m.Item("RunnerLabel", b);
    DisplayItem& picture = m.Item("RunnerLabelPicture", b, ItemKind::Shape);
    DisplayItem& frame = m.Item("RunnerLabelShape", b, ItemKind::Shape);
    const bool occupied = g.Runners.RunnerOnBase(b) > 0;
    label2.visible = frame.visible = text.visible;
    picture.visible = occupied;
    if (!occupied) continue;
    for (DisplayItem* item : {&small, &picture, &label2}) {
      item->foreColor = c.fore;
      item->backColor = c.back;
    }
    m.SetCaption(label2, text.text);
    m.SetCaption(small, text.text);
    // The cap comes before the frame's width because the frame is built from it: a label cut to
    // 1600 gets a frame of 1800, and a narrower label keeps its width.
    label2.rect.width = std::min(label2.rect.width, 1600);
    frame.rect.width = label2.rect.width + 200;
  }
  m.Item("HoldLabel").visible = v.holdShown;
}

}  // namespace bb
