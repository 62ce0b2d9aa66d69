/*
 * Turns mouse presses and movement on the game screen into actions. ScreenPointPressed finds the
 * item under the pointer, answers for the team boxes' rows itself and hands the rest to
 * ScreenItemPressed, which splits them by button. The result is a ScreenClick naming what is to be
 * opened; an empty one means there is nothing to do. Some presses change the screen model first
 * and ask for a redraw. ScreenPointMoved is a separate path that shows and hides the hover panels
 * and reports whether anything changed, with ScoreboardHover remembering the half-inning on view.
 */
#include "game/screen/field_clicks.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "engine/session/game_state.h"
#include "game/cards/game_leaders.h"
#include "game/cards/player_card.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/menus/game_menu_commands.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_tools.h"
#include "manager/person/field_changes.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/game/play_log_entry.h"
#include "records/team_record.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

constexpr std::int32_t kRedMarker = 0x0000FF;


// The control marker is red while the other side of an internet game decides.
bool Locked(const GameScreenModel& m) {
  const DisplayItem* marker = m.Find("ControlShape");
  return marker != nullptr && marker->visible && marker->backColor == kRedMarker;
}

bool HumanSubsOnly(Program& p) { return p.settings->record.Get(setting::HumanSubsOnly) == 1; }

// The offence has the call: the first play-call button reads "1 Hit".
bool OffenceCalling(const GameScreenModel& m) {
  // The button's caption is the test itself, so rewording "1 Hit" would make every call look like
  // the defence's.
  const DisplayItem* first = m.Find("Command2", 1);
  return first != nullptr && first->caption == "1 Hit";
}

ScreenClick Menu(const char* name) {
  ScreenClick c;
  c.action = ScreenAction::PopupMenu;
  c.menu = name;
  return c;
}

ScreenClick Card(int side, int player, char mode) {
  ScreenClick c;
  // A bad side or an empty slot gives an empty click, so callers can pass a looked-up player
  // number of 0 without testing it.
  if (side < 1 || side > 2 || player <= 0) return c;
  c.action = ScreenAction::PlayerCard;
  c.side = side;
  c.player = player;
  c.cardMode = mode;
  return c;
}

ScreenClick Beep(Program& p) {
  p.Prompt().Beep();
  return {};
}

enum class Member { Fielder, Batter, Runner };

// The substitution family's refusals for `side` (the fielding side for fielders,
// the batting side for batters and runners), in the order each member tests them.
// `fielderStands` is false for the second fielder label over an empty position,
// which does not refuse at the opening. True when the press may go on.
bool FamilyAllows(Program& p, const GameScreenModel& m, Member member, int side, bool fielderStands = true) {
  const GameState& g = *p.game;
  const bool locked = Locked(m);
  const bool notUnderway = p.session.GameUnderway != "Y";
  // Runners meet the lock before anything else, and skip both the InternetLocalSide test and the
  // test that the game is under way.
  if (member == Member::Runner && locked) {
    p.Prompt().Beep();
    return false;
  }
  if (member == Member::Fielder && fielderStands && ScreenOpeningState(p)) {
    p.Prompt().Beep();
    return false;
  }
  if (member != Member::Runner) {
    // A positive InternetLocalSide limits fielders and batters to that side; zero or less sets no
    // limit.
    const bool foreign = g.InternetLocalSide > 0 && g.InternetLocalSide != side;
    // The batter's controls test the lock with the side.
    if (foreign || (member == Member::Batter && (locked || notUnderway))) {
      p.Prompt().Beep();
      return false;
    }
  }
  // The lineup of a computer manager, kind "C", is closed unless the HumanSubsOnly setting is 1.
  if (g.SideManagerKind[U(side)] == "C" && !HumanSubsOnly(p)) {
    p.Prompt().Message("You may not change the computer lineup!", "All human subs not selected!");
    return false;
  }
  // Fielders meet the lock only after the computer-lineup test. On a locked screen a computer
  // team's fielder therefore brings up the message, while its batter just beeps.
  if (member == Member::Fielder && (locked || notUnderway)) {
    p.Prompt().Beep();
    return false;
  }
  if (g.NetLocalSide > 0 && g.CallingTeamSide != side) {
    p.Prompt().Beep();
    return false;
  }
  return true;
}

// A left press on the fielder at `position` (1..9).
ScreenClick FielderLeft(Program& p, const GameScreenModel& m, int position, bool fielderStands) {
  GameState& g = *p.game;
  const int fielding = g.FieldingSide;
  if (fielding < 1 || fielding > 2) return {};
  if (!FamilyAllows(p, m, Member::Fielder, fielding, fielderStands)) return {};
  ScreenClick c;
  c.refreshAfter = true;
  // The pitcher's spot opens the bullpen in place of the fielder window. While the offence has the
  // call it is the batting side's bullpen, except against a computer-managed defence: that beeps,
  // or with HumanSubsOnly set opens the fielding side's.
  if (position == 1) {
    int side = fielding;
    if (OffenceCalling(m)) {
      side = g.BattingSide;
      if (g.driver.FieldingManagerKind == "C") {
        if (!HumanSubsOnly(p)) return Beep(p);
        side = fielding;
      }
    }
    c.action = ScreenAction::QuickBullpen;
    c.side = side;
    return c;
  }
  c.action = ScreenAction::QuickFielder;
  c.side = fielding;
  c.position = position;
  return c;
}

ScreenClick FielderRight(Program& p, int position, bool photoMenu) {
  const GameState& g = *p.game;
  if (photoMenu && p.settings->record.Get(setting::PlayerLabelsWithPhoto) == 1) return Menu("PlayerPhotosSubMenu");
  const int fielding = g.FieldingSide;
  if (fielding < 1 || fielding > 2) return {};
  // An empty position holds no player number, and Card then returns an empty click. Position 1
  // asks for the card in pitcher mode, the others in batter mode.
  return Card(fielding, g.PlayerAtPosition[U(fielding)][U(position)], position == 1 ? 'P' : 'B');
}

ScreenClick RunnerClicked(Program& p, GameScreenModel& m, PlayerCardState& card, int base) {
  const GameState& g = *p.game;
  const int side = g.BattingSide;
  if (side < 1 || side > 2) return {};
  if (!FamilyAllows(p, m, Member::Runner, side)) return {};
  const int runner = g.Runners.RunnerOnBase(base);
  if (runner <= 0) return {};
  ScreenClick c;
  c.action = ScreenAction::QuickPinchRunner;
  c.side = side;
  c.base = base;
  c.refreshAfter = true;
  // The runner's place in the order is recorded unless he is already flagged as out of the game;
  // then replacedPlace keeps its default.
  if (g.OutOfGameFlag[U(side)][U(runner)] != 1) {
    for (int place = 1; place <= 9; ++place) {
      if (g.BattingOrder[U(side)][U(place)] == runner) c.replacedPlace = place;
    }
  }
  // The card and the box score are hidden only after the refusals above, so a refused press leaves
  // them on view.
  HideCard(m, card, true);
  HideBoxPicture(m);
  return c;
}

// The batter due up of the batting side, and the one after him.
int BatterAtPlace(const GameState& g, int side, int place) {
  if (place < 1 || place > 9) return 0;
  return g.BattingOrder[U(side)][U(place)];
}
int OnDeckPlace(const GameState& g, int side) {
  const int place = g.CurrentBattingPlace[U(side)];
  // Place 9 or higher wraps round to the leadoff man.
  return place >= 9 ? 1 : place + 1;
}

ScreenClick PinchHitterClicked(Program& p, const GameScreenModel& m, bool dhRule) {
  const GameState& g = *p.game;
  const int side = g.BattingSide;
  if (side < 1 || side > 2) return {};
  if (!FamilyAllows(p, m, Member::Batter, side)) return {};
  // The general refusals come first, so a locked or foreign side has already beeped before the
  // pinch-hitting rules are asked. dhRule is true for presses on the batter's labels and false for
  // his photo.
  if (!PinchHitterAllowed(p, dhRule)) return {};
  ScreenClick c;
  c.action = ScreenAction::QuickPinchHitter;
  c.side = side;
  c.refreshAfter = true;
  return c;
}

ScreenClick TeamHeaderClicked(Program& p, const GameScreenModel& m, int index) {
  const GameState& g = *p.game;
  // Header indexes 3 and 4 stand for sides 1 and 2 again.
  const int side = index > 2 ? index - 2 : index;
  if (side < 1 || side > 2) return {};
  if (Locked(m) || GameAtFirstPitch(p)) return Beep(p);
  // Runners belong to the batting side, so only its header is held back by one who is out of the
  // game; the roster stays shut until he is replaced.
  if (side == g.BattingSide) {
    for (int base = 1; base <= 3; ++base) {
      const int runner = g.Runners.RunnerOnBase(base);
      if (runner > 0 && g.OutOfGameFlag[U(side)][U(runner)] == 1) {
        p.Prompt().Message("The Injured Runner Must Be Replaced!", "Injured Runner!");
        return {};
      }
    }
  }
  // The roster menu item's own checks: the fielders the team in the field is missing.
  const GameMenuResult r = RunGameMenuItem(p, side == 1 ? "VISITORLINEUP" : "HOMELINEUP", -1, GameMenuContext{});
  if (r.reply == GameMenuReply::Beep) return Beep(p);
  if (r.reply == GameMenuReply::Message) {
    p.Prompt().Message(r.text, r.title);
    return {};
  }
  // Of the replies, only Open leads to the roster. Beep and Message were answered above, and
  // anything else ends quietly.
  if (r.reply != GameMenuReply::Open) return {};
  ScreenClick c;
  c.action = ScreenAction::Roster;
  c.side = side;
  c.refreshAfter = true;
  return c;
}

ScreenClick FooterClicked(Program& p, GameScreenModel& m, const std::string& name, int side) {
  if (side < 1 || side > 2) return {};
  // The choice is stored in the refresh state before the box is drawn. Any name other than the
  // bench and bullpen footers means the lineup.
  m.refresh.BoxKind[U(side)] = name == "BenchFooter" ? "BENCH" : name == "BullpenFooter" ? "BULLPEN" : "LINEUP";
  DisplayTeamBox(p, m, side);
  m.Touch();
  ScreenClick c;
  c.action = ScreenAction::Redraw;
  return c;
}

// The play-analysis box switches between its two views, stored at once.
ScreenClick ChanceGridClicked(Program& p, GameScreenModel& m) {
  SettingsRecord& s = p.settings->record;
  // A stored 1 becomes 0 and any other value becomes 1. The setup file is written before the
  // redraw.
  s.Set(setting::MatchupAnalysisDisplay, static_cast<std::uint8_t>(s.Get(setting::MatchupAnalysisDisplay) == 1 ? 0 : 1));
  SaveSetupFile(p);
  RefreshGameScreen(p, m);
  DisplayOutcomeAnalysis(p, m);
  ScreenClick c;
  c.action = ScreenAction::Redraw;
  return c;
}

ScreenClick Hide(GameScreenModel& m, const char* name) {
  if (DisplayItem* item = m.Find(name)) item->visible = false;
  m.Touch();
  ScreenClick c;
  c.action = ScreenAction::Redraw;
  return c;
}

ScreenClick LeftPress(Program& p, GameScreenModel& m, PlayerCardState& card, const ItemId& id) {
  const GameState& g = *p.game;
  const std::string& n = id.name;
  const int i = id.index;
  if (n == "FielderImage" || n == "Dlab" || n == "Dlab2") {
    if (i < 1 || i > 9) return {};
    const int fielding = g.FieldingSide;
    // Only the second label can stand over an empty position. In that case the opening-state
    // refusal is skipped, but the other tests in FamilyAllows still apply.
    const bool stands = n != "Dlab2" || (fielding >= 1 && fielding <= 2 && g.PlayerAtPosition[U(fielding)][U(i)] > 0);
    return FielderLeft(p, m, i, stands);
  }
  if (n == "DlabPicture") {
    // The label's frame only refuses.
    if (i >= 1 && i <= 9 && g.FieldingSide >= 1 && g.FieldingSide <= 2)
      FamilyAllows(p, m, Member::Fielder, g.FieldingSide);
    return {};
  }
  if (n == "RunnerLabel" || n == "RunnerLabel2") {
    if (i < 1 || i > 3) return {};
    return RunnerClicked(p, m, card, i);
  }
  // This test must stay ahead of the general BatterLabel2 test below, which would take index 0 for
  // a pinch-hitting press instead of showing the next batter's card.
  if (n == "BatterLabel2" && i == 0) {
    const int side = g.BattingSide;
    if (side < 1 || side > 2) return {};
    return Card(side, BatterAtPlace(g, side, OnDeckPlace(g, side)), 'B');
  }
  if (n == "BatterLabel" || n == "BatterLabel2") return PinchHitterClicked(p, m, true);
  if (n == "BatterImage") return PinchHitterClicked(p, m, false);
  if (n == "PlayerFrame") {
    // The frame of the batting side shows the man at bat and that of the fielding side its
    // pitcher. A batting place outside 1 to 9 yields player 0 and so an empty click.
    if (i == g.BattingSide) return Card(i, BatterAtPlace(g, i, g.CurrentBattingPlace[U(i)]), 'B');
    if (i == g.FieldingSide) return Card(i, g.PlayerAtPosition[U(i)][1], 'P');
    return {};
  }
  if (n == "TeamHeader") return TeamHeaderClicked(p, m, i);
  if (n == "LineupFooter" || n == "BenchFooter" || n == "BullpenFooter") return FooterClicked(p, m, n, i);
  if (n == "CardPlayerLabel") {
    if (Locked(m)) return Beep(p);
    return Card(card.slot, card.index, card.role == "PITCHER" ? 'P' : 'B');
  }
  // The park picture, or the field drawn in its place when the park has none.
  if (n == "ParkImage" || DrawnFieldItem(n)) {
    if (Locked(m)) return Beep(p);
    ScreenClick c;
    c.action = ScreenAction::AllPlayerCards;
    c.side = g.BattingSide;
    return c;
  }
  if (n == "ChanceGrid") return ChanceGridClicked(p, m);
  if (n == "BatterDayLabel" || n == "BatterDayHeader") return Hide(m, "BatterDayPicture");
  if (n == "MilestoneBanner") return Hide(m, "MilestoneBanner");
  if (n == "WallMarkerLabel") return Menu("MiscSubMenu");
  return {};
}

ScreenClick RightPress(Program& p, const ItemId& id) {
  const std::string& n = id.name;
  const int i = id.index;
  if (n == "FielderImage" || n == "Dlab" || n == "Dlab2") {
    if (i < 1 || i > 9) return {};
    // Only the photo may bring up the photo menu; the two labels go straight to the card.
    return FielderRight(p, i, n == "FielderImage");
  }
  if (n == "BatterImage" || n == "BaseRunnerImage" || n == "ExtraBatterImage" || n == "ExtraPitcherImage")
    return Menu("PlayerPhotosSubMenu");
  if (n == "ScoreGrid") return Menu("ScoreboardSubMenu");
  if (n == "PBPLabel" || n == "PbpPicture") return Menu("OptionsMenu");
  // Controls with a right-button use of their own elsewhere (the team boxes' lines),
  // or none: the runner, batter and footer labels answer only the left button.
  if (n == "TeamLineup" || n == "TeamBox" || n == "RunnerLabel" || n == "RunnerLabel2" || n == "BatterLabel" ||
      n == "BatterLabel2" || n == "PlayerFrame" || n == "TeamHeader" || n == "LineupFooter" || n == "BenchFooter" ||
      n == "BullpenFooter")
    return {};
  return Menu("QuickMenu");
}

}  // namespace

bool ControlLockRed(const GameScreenModel& m) { return Locked(m); }

bool ScreenOpeningState(Program& p) {
  const GameState& g = *p.game;
  // This holds in the top of the first until an out, a run or a runner, so it can outlast the
  // first pitch.
  return g.Inning == 1 && g.Outs == 0 && g.BattingSide == 1 && g.RunsBySide[U(g.BattingSide)] == 0 &&
         g.Runners.RunnerOnBase(1) == 0 && g.Runners.RunnerOnBase(2) == 0 && g.Runners.RunnerOnBase(3) == 0;
}

ScreenClick ScreenItemPressed(Program& p, GameScreenModel& m, PlayerCardState& card, const ItemId& id, int button) {
  if (!p.game) return {};
  if (button == 1) return LeftPress(p, m, card, id);
  if (button == 2) return RightPress(p, id);
  return {};
}

ScreenClick ScreenPointPressed(Program& p, GameScreenModel& m, PlayerCardState& card, int x, int y, int button) {
  const DisplayItem* item = m.HitTest(x, y);
  if (item == nullptr) return button == 2 ? Menu("QuickMenu") : ScreenClick{};
  // The id is copied because the handlers below may change the model that owns the item.
  const ItemId id = item->id;
  if (id.name == "TeamBox" && (id.index == 1 || id.index == 2)) {
    // The box lists its lines as rows under its heading row.
    int row = -1;
    // The row is found by adding up heights until the pointer is above the lower edge. With
    // heights 300, 200 and 200 a press 550 below the top passes 300 and 500 and stops at 700,
    // which is row 2.
    for (int r = 0, edge = m.AbsoluteRect(*item).top; r < static_cast<int>(item->rowHeights.size()); ++r) {
      edge += item->rowHeights[U(r)];
      if (y < edge) {
        row = r;
        break;
      }
    }
    // Row 0 is the heading and -1 means the press fell below the last row; neither is a line.
    if (row < 1 || row > 10) return {};
    ScreenClick c;
    c.action = ScreenAction::TeamBoxLine;
    c.side = id.index;
    c.line = row + 10 * (id.index - 1);
    c.button = button;
    return c;
  }
  return ScreenItemPressed(p, m, card, id, button);
}


namespace {

// The batter's own day list in batter_panel.cpp fills the same twenty BatterDayLabel items, so
// this number must cover the rows it may have left.
constexpr int kHalfInningLines = 20;
constexpr int kLargeScoreboard = 2;

std::string Ordinal(int n) {
  if (n == 1) return "1st";
  if (n == 2) return "2nd";
  if (n == 3) return "3rd";
  return std::to_string(n) + "th";
}

bool HideItem(GameScreenModel& m, const char* name) {
  DisplayItem* item = m.Find(name);
  // True is returned only when something disappeared, which lets the hover code report a change
  // just when there is one.
  if (item == nullptr || !item->visible) return false;
  item->visible = false;
  m.Touch();
  return true;
}

bool HideBoxPanel(GameScreenModel& m) {
  const DisplayItem* box = m.Find("BoxPicture");
  // The visibility is read before HideBoxPicture, since afterwards it could no longer tell whether
  // the box had been showing.
  const bool shown = box != nullptr && box->visible;
  HideBoxPicture(m);
  return shown;
}

// The plays of one half-inning in the day panel, under the scoreboard.
bool ShowHalfInning(Program& p, GameScreenModel& m, ScoreboardHover& shown, int inning, int side) {
  // Borrows the panel, header and lines of the batter's day list, so header and rows are filled
  // afresh rather than trusted to hold this half-inning. The header and rows are placed relative
  // to the panel.
  const GameState& g = *p.game;
  DisplayItem& panel = m.Item("BatterDayPicture", 0, ItemKind::Shape);
  DisplayItem& header = m.Item("BatterDayHeader");
  if (header.parent.name.empty()) m.SetParent(header, "BatterDayPicture");
  const DisplayItem& board = m.Item("ScorePicture", 0, ItemKind::Shape);
  const TwipRect under = m.AbsoluteRect(board);
  panel.rect.left = under.left;
  panel.rect.top = under.Bottom();
  panel.rect.width = under.width;
  // The colours of the side's team header: its team's home colours.
  const TeamRecord& team = screen::TeamRecordOf(p, side);
  header.caption = Trim(team.TeamCity) + " " + Ordinal(inning) + " Inning";
  header.foreColor = team.HomeForeColor;
  header.backColor = team.HomeBackColor;
  header.backOpaque = true;
  header.rect.left = 55;
  header.rect.top = 55;
  // A margin of 55 on both sides takes 110 from the panel: a width of 1000 leaves 890, and a very
  // narrow panel stops at 0.
  header.rect.width = std::max(0, panel.rect.width - 110);
  if (header.rect.height == 0) header.rect.height = m.Measure().HeightTwips(header.font);
  header.visible = true;
  int found = 0;
  for (int n = 1; n <= kHalfInningLines; ++n) {
    DisplayItem& line = m.Item("BatterDayLabel", n);
    if (line.parent.name.empty()) m.SetParent(line, "BatterDayPicture");
    line.caption.clear();
    line.visible = false;
  }
  // Entry 0 of the log is skipped, and a half-inning with more than twenty plays shows its first
  // twenty.
  for (int n = 1; n <= g.PlayLogCount && n < static_cast<int>(g.PlayLogTable.size()) && found < kHalfInningLines; ++n) {
    const PlayLogEntry& e = g.PlayLogTable[U(n)];
    if (e.LogInning != inning || e.LogBattingSide != side) continue;
    DisplayItem& line = m.Item("BatterDayLabel", ++found);
    line.caption = Trim(e.LogText);
    if (line.rect.height == 0) line.rect.height = m.Measure().HeightTwips(line.font);
    line.rect.left = header.rect.left;
    line.rect.width = header.rect.width;
    // Rows follow one another by the line's own height, so the third lies two heights below the
    // header.
    line.rect.top = header.rect.Bottom() + line.rect.height * (found - 1);
    line.visible = true;
    panel.rect.height = line.rect.Bottom() + 100;
  }
  m.Touch();
  // Without plays the panel is hidden and the remembered half-inning is left alone, so the next
  // movement over this cell looks in the log again.
  if (found == 0) {
    panel.visible = false;
    return true;
  }
  shown.inning = inning;
  shown.side = side;
  panel.visible = true;
  return true;
}

bool ScoreGridMoved(Program& p, GameScreenModel& m, ScoreboardHover& shown, const DisplayItem& grid, int x, int y) {
  const GameState& g = *p.game;
  if (p.settings->record.Get(setting::ScoreboardSize) != kLargeScoreboard) return false;
  bool changed = HideBoxPanel(m);
  const TwipRect r = m.AbsoluteRect(grid);
  const int dx = x - r.left, dy = y - r.top;
  const auto& widths = grid.columnWidths;
  // The first column holds no inning, so it closes the panel. HideItem stands before changed in
  // the || so that it runs even when the box score has just been hidden.
  if (!widths.empty() && dx < widths[0]) return HideItem(m, "BatterDayPicture") || changed;
  int column = -1;
  // The column is found by adding up widths. A pointer beyond the last one leaves -1, which
  // becomes inning 0 below.
  for (int c = 0, edge = 0; c < static_cast<int>(widths.size()); ++c) {
    edge += widths[U(c)];
    if (dx < edge) {
      column = c;
      break;
    }
  }
  const auto& heights = grid.rowHeights;
  const int first = heights.size() > 0 ? heights[0] : 0, second = heights.size() > 1 ? heights[1] : 0;
  // The first row is the heading. With heights 200, 300 and 300 a pointer at 150 gives 0, at 400
  // side 1, and at 600, past 200 + 300, side 2.
  const int side = dy > first + second ? 2 : dy > first ? 1 : 0;
  const auto& innings = m.layout.ScoreboardColumnInning;
  const int inning = column >= 0 && column < static_cast<int>(innings.size()) ? innings[U(column)] : 0;
  // The home half of the inning being played while the visitors still bat.
  if (side == 2 && inning == g.Inning && g.BattingSide == 1) return changed;
  // While the pointer stays in the same cell nothing is rebuilt.
  if (inning == shown.inning && side == shown.side) return changed;
  if (side == 0 || inning == 0 || inning > g.Inning) return HideItem(m, "BatterDayPicture") || changed;
  return ShowHalfInning(p, m, shown, inning, side);
}

// The box score so far over the middle of the window, while the pointer rests on
// the scoreboard's count panel (but not on its top edge).
bool CountPanelMoved(Program& p, GameScreenModel& m, const DisplayItem& panel, int y) {
  if (p.settings->record.Get(setting::MouseOverBoxscore) != 1 || GameAtFirstPitch(p)) return false;
  bool changed = HideItem(m, "BatterDayPicture");
  if (y - m.AbsoluteRect(panel).top < 100) return HideBoxPanel(m) || changed;
  const DisplayItem* shown = m.Find("BoxPicture");
  // A box already on view is kept, so the box score is not written again with each movement of the
  // pointer.
  if (shown != nullptr && shown->visible) return changed;
  std::vector<std::string> lines;
  try {
    lines = ShortBoxLines(GameBoxSoFarLines(p));
  } catch (const std::exception&) {
    return changed;  // the box could not be written: nothing to show
  }
  PrintIntoBoxPicture(m, lines, BoxPicturePlacement::ScoreSheet);
  DisplayItem& box = m.Item("BoxPicture", 0, ItemKind::Shape);
  DisplayItem& text = m.Item("BoxPictureText");
  DisplayItem& hide = m.Item("HideBoxPictureCommand");
  text.font.points = std::min(text.font.points, 9.0);
  // These sizes replace the ones PrintIntoBoxPicture gave, so they must follow it. The box takes
  // 65 percent of the window's width and is centred: 10000 gives 6500 with a left edge of 1750.
  box.rect.width = screen::Twips(0.65 * m.W());
  box.rect.left = (m.W() - box.rect.width) / 2;
  box.rect.top = 0;
  // Height allows 32 twips per point for each line and three more, plus 350. At 9 points, 40 lines
  // need 350 + 288 * 43 = 12734, cut to 91 percent of the window's height.
  box.rect.height = std::min(screen::Twips(0.91 * m.H()),
                             screen::Twips(350 + 32 * text.font.points * (static_cast<double>(lines.size()) + 3)));
  text.rect.width = box.rect.width - 120;
  text.rect.height = box.rect.height - 120;
  hide.rect.left = (box.rect.width - hide.rect.width) / 2;
  hide.rect.top = box.rect.height - hide.rect.height - 100;
  m.Touch();
  return true;
}

// The batter's plate appearances of today, under his title.
bool BatterTitleMoved(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  const int side = g.BattingSide;
  if (side < 1 || side > 2) return false;
  const int place = g.CurrentBattingPlace[U(side)];
  // A place outside 1 to 9 gives batter 0, hence no record, and the movement is ignored.
  const int batter = place >= 1 && place <= 9 ? g.BattingOrder[U(side)][U(place)] : 0;
  const PlayerRecord* r = batter > 0 ? screen::PlayerOf(p, side, batter) : nullptr;
  if (r == nullptr) return false;
  bool changed = HideBoxPanel(m);
  DisplayItem& panel = m.Item("BatterDayPicture", 0, ItemKind::Shape);
  // DisplayBatterPanel refills the rows, which may hold a half-inning, but leaves the panel
  // hidden, so it is shown afterwards. A batter without a plate appearance today brings up
  // nothing.
  if (PlateAppearances(CombinedLine(r->SplitBattingLines, kGameKind)) > 0 && !panel.visible) {
    DisplayBatterPanel(p, m);
    panel.visible = true;
    m.Touch();
    changed = true;
  }
  return changed;
}

}  // namespace

bool ScreenPointMoved(Program& p, GameScreenModel& m, ScoreboardHover& shown, int x, int y) {
  // Movement is ignored without a game or while ScreenBusy is 1.
  if (!p.game || p.game->presentation.ScreenBusy == 1) return false;
  const DisplayItem* item = m.HitTest(x, y);
  if (item == nullptr) return false;
  if (item->id.name == "ScoreGrid") return ScoreGridMoved(p, m, shown, *item, x, y);
  if (item->id.name == "BatterLabel2011") return BatterTitleMoved(p, m);
  if (item->id.name == "ScoreboardInningOutBallStrikePicture") return CountPanelMoved(p, m, *item, y);
  return false;
}

std::vector<std::string> ShortBoxLines(const std::vector<std::string>& box) {
  std::vector<std::string> out;
  int tables = 0;
  for (const std::string& line : box) {
    // Lines ending in "ERA" are counted. After the second, the first blank line raises the count
    // to 3 and ends the copy before it is added; a third such line would do the same. A box with
    // fewer than two is copied whole.
    if (line.size() >= 3 && line.compare(line.size() - 3, 3, "ERA") == 0) {
      ++tables;
    } else if (tables == 2 && Trim(line).empty()) {
      ++tables;
    }
    if (tables > 2) break;
    out.push_back(line);
  }
  return out;
}

}  // namespace bb
