// The two field displays: "3/4 Screen" (the park picture in a corner, the panels in
// the strips beside and below it) and "Full Screen" (the park picture over the whole
// window, the play-call box "Tall" or "Wide" in a bottom corner).
#include <string>

#include "game/game_preferences.h"
#include "game/screen/park_layout_in_use.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_tools.h"

namespace bb {
namespace {

using screen::IntOf;
using screen::MoveTo;
using screen::Pref;
using screen::SizeTo;
using screen::Twips;

constexpr const char* kSmallButtons[] = {"BoxCommand", "ReplayCommand", "VideoReplayCommand", "QuickPitchHitCommand",
                                         "CpuCommand"};
constexpr const char* kCallBox = "PlayCallPicture";

// The items of the play-call box, inside it.
DisplayItem& InBox(GameScreenModel& m, const char* name, int index, ItemKind kind) {
  // The parent is set only while it is empty, so repeated calls are harmless. Positions given to
  // these items count from the call box's own corner, not the window's, which is why they are
  // worked out from its width and height alone.
  DisplayItem& item = m.Item(name, index, kind);
  if (item.parent.name.empty()) m.SetParent(item, kCallBox);
  return item;
}
DisplayItem& Button(GameScreenModel& m, int n) { return InBox(m, "Command2", n, ItemKind::Control); }
DisplayItem& Small(GameScreenModel& m, const char* name) { return InBox(m, name, 0, ItemKind::Control); }
DisplayItem& Top(GameScreenModel& m, const char* name, int index = 0, ItemKind kind = ItemKind::Text) {
  return m.Item(name, index, kind);
}

DisplayItem& CallBox(GameScreenModel& m) {
  DisplayItem& box = m.Item(kCallBox, 0, ItemKind::Shape);
  box.borderWidth = 1;
  return box;
}

// Gives the grid the number of rows DisplayOutcomeAnalysis fills for views 0 and 1: with the start
// setting at 6, view 0 has 6 rows in the 6th inning and 11 in the 7th. The texts are left to that
// function.
void ChanceGridRows(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  int rows = Pref(p, setting::MatchupAnalysisDisplay) == 0 ? 6 : 4;
  if (g.Inning >= Pref(p, setting::RunEstimateStartInning) + 1) rows += 5;
  DisplayItem& grid = Top(m, "ChanceGrid", 0, ItemKind::TextTable);
  grid.cells.resize(static_cast<std::size_t>(rows));
}

// The small photo at the batter line's corner: at the right end for a call box on
// the right, at the left end otherwise.
void PlaceTinyBatterImage(Program& p, GameScreenModel& m) {
  // The batter line must already have its final place and size, because the photo is set 60 in
  // from its end and 60 up from its bottom. For a line at 1000 that is 5000 wide, a photo 600 wide
  // goes to 5340 at the right end or 1060 at the left.
  const DisplayItem& line = Top(m, "BatterLabel2011");
  DisplayItem& image = Top(m, "TinyBatterImage", 0, ItemKind::Picture);
  image.rect.width = Twips(0.6666 * image.rect.height);
  double top = line.rect.top + line.rect.height - image.rect.height - 60.0;
  if (Pref(p, setting::PlayCallBoxSide) == 0) MoveTo(image, line.rect.left + line.rect.width - image.rect.width - 60.0, top);
  else MoveTo(image, line.rect.left + 60.0, top);
}

// Reads the play-by-play box's place, so that box has to be moved first. With the box at 2000 and
// 5000 wide, a news label 3000 wide starts at 3000.
void CentreNewsOverPbp(GameScreenModel& m, double top) {
  DisplayItem& news = Top(m, "NewsLabel");
  const DisplayItem& pbp = Top(m, "PbpPicture", 0, ItemKind::Shape);
  MoveTo(news, pbp.rect.left + pbp.rect.width / 2.0 - news.rect.width / 2.0, top);
}

void SetFont(DisplayItem& item, double points) { item.font.points = points; }

}  // namespace

// Works from the park outwards: the picture takes 71% of the window each way, the call box gets
// the width left over, and the buttons are fractions of that width. The batter line, play-by-play
// box, call box and stat boxes then go in the strip under the park, and the team boxes in the
// strip beside it. PlayCallBoxSide 0 means the call box on the right and the park on the left;
// other values mirror this.
void SizePlayCallBox(Program& p, GameScreenModel& m, const TextMeasure&) {
  if (screen::Zoomed(p)) return;
  double W = m.W(), H = m.H(), s = m.s(), u = m.u();
  bool right = Pref(p, setting::PlayCallBoxSide) == 0;
  DisplayItem& callBox = CallBox(m);

  DisplayItem& date = InBox(m, "DateLabel", 0, ItemKind::Text);
  date.visible = true;
  date.rect.top = callBox.rect.height - date.rect.height - 20;

  DisplayItem& park = Top(m, "ParkImage", 0, ItemKind::Picture);
  SizeTo(park, 0.71 * W, 0.71 * H);
  park.rect.top = 0;
  park.rect.left = right ? 0 : IntOf(W - park.rect.width);

  // In a window 20000 wide the park takes 14200 and the call box 5700, the other 100 being spare.
  callBox.rect.width = Twips(W - park.rect.width - 100);
  callBox.rect.left = Twips(W - callBox.rect.width);
  callBox.rect.top = Twips(H - callBox.rect.height);

  double B = callBox.rect.width;
  // Sizes come in a pass of their own before the moves, because the moves read other buttons'
  // edges: button 5 starts from the right edge of button 1, and the rest hang from the button
  // before them. Buttons 1 to 4 form the left column and 5 to 8 the right.
  for (int n = 1; n <= 8; ++n) {
    DisplayItem& b = Button(m, n);
    b.font.family = "Arial";
    SizeTo(b, 0.385 * B, 440 * s);
    SetFont(b, 8.25 * s);
  }
  for (int n = 1; n <= 8; ++n) {
    DisplayItem& b = Button(m, n);
    if (n == 1) MoveTo(b, 0.03 * B, 0.03 * B);
    else if (n == 5) MoveTo(b, Button(m, 1).rect.Right() + 0.03 * B, Button(m, 1).rect.top);
    else {
      const DisplayItem& above = Button(m, n - 1);
      MoveTo(b, above.rect.left, above.rect.top + b.rect.height + 40 * s);
    }
  }
  const DisplayItem& c1 = Button(m, 1);
  const DisplayItem& c5 = Button(m, 5);
  // Across the box, three gaps of 0.03 and two buttons of 0.385 come to 0.86 of its width. The
  // small buttons add 0.11, so 0.03 is left at the right edge.
  double column = c5.rect.Right() + 0.03 * B;
  double top = c5.rect.top;
  for (const char* name : kSmallButtons) {
    DisplayItem& b = Small(m, name);
    SetFont(b, c1.font.points + 1);
    double h = std::string(name) == "QuickPitchHitCommand" ? 0.85 * c1.rect.height : c1.rect.height;
    SizeTo(b, 0.11 * B, h);
  }
  // Each button's top comes from the bottom of the one before, so the heights set above must be
  // final; the quick pitch button is shorter than the rest.
  for (const char* name : {"BoxCommand", "ReplayCommand", "VideoReplayCommand", "QuickPitchHitCommand", "CpuCommand"}) {
    DisplayItem& b = Small(m, name);
    MoveTo(b, column, top);
    top = b.rect.Bottom() + 20;
  }
  DisplayItem& cpu = Small(m, "CpuCommand");
  cpu.caption = "CPU";
  cpu.tip = " Computer Play Call ";

  DisplayItem& infield = InBox(m, "InfieldLabel", 0, ItemKind::Text);
  infield.rect.width = c1.rect.width;
  infield.rect.height = c1.rect.height;
  infield.rect.left = c5.rect.left;
  // Button 3 is level with button 7 and button 4 with button 8, as both columns go down in the
  // same steps. The infield and outfield labels therefore lie exactly on buttons 7 and 8, and a
  // change to the button grid must keep them matched.
  infield.rect.top = Button(m, 3).rect.top;
  infield.font.family = "Arial";
  const DisplayItem& c4 = Button(m, 4);
  DisplayItem& extraIn = InBox(m, "ExtraInfieldLabel", 0, ItemKind::Text);
  MoveTo(extraIn, c4.rect.left, c4.rect.top + c4.rect.height + 100.0);
  DisplayItem& extraOut = InBox(m, "ExtraOutfieldLabel", 0, ItemKind::Text);
  MoveTo(extraOut, c4.rect.left, extraIn.rect.top + extraIn.rect.height + 40.0);
  DisplayItem& outfield = InBox(m, "OutfieldLabel", 0, ItemKind::Text);
  outfield.rect = {c5.rect.left, c4.rect.top, c1.rect.width, c1.rect.height};

  DisplayItem& batterLine = Top(m, "BatterLabel2011");
  DisplayItem& pitcherBatting = Top(m, "PitcherBattingLabel");
  // These two notes go by the place the batter line has on entry; the line itself is moved further
  // down.
  MoveTo(pitcherBatting, batterLine.rect.left, batterLine.rect.top - pitcherBatting.rect.height - 20.0);
  MoveTo(Top(m, "NewPitcherLabel"), pitcherBatting.rect.Right() + 100.0, pitcherBatting.rect.top);

  double labelFont = IntOf(8 * s + 0.5);
  DisplayItem& noThrow = Small(m, "NoThrowCheck");
  for (DisplayItem* item : {&infield, &extraIn, &noThrow, &InBox(m, "PitchByPitchLabel", 0, ItemKind::Text), &outfield}) {
    SetFont(*item, labelFont);
  }
  MoveTo(noThrow, c5.rect.left, c4.rect.top + c4.rect.height + 100.0);

  DisplayItem& board = Top(m, "ScorePicture", 0, ItemKind::Shape);
  MoveTo(board, park.rect.left + park.rect.width / 2.0 - board.rect.width / 2.0, park.rect.top);
  Top(m, "ScoreGrid", 0, ItemKind::TextTable).rect.left = 0;

  DisplayItem& pbp = Top(m, "PbpPicture", 0, ItemKind::Shape);
  SizeTo(pbp, 5210 * u, 2800 * s);
  // The play-by-play box is sized first because the call box's height is built from it: 2800 plus
  // a batter line of 290 and the gap of 10 between them gives 3100.
  callBox.rect.height = pbp.rect.height + batterLine.rect.height + 10;
  // Windows wider than 1.85 times their height have the park, play-by-play box and call box cut by
  // 1%: 1920 by 1000 is cut, 1600 by 900 is not. The added 0.01 keeps a height of zero from
  // dividing by zero.
  if (W / (H + 0.01) > 1.85) {
    SizeTo(park, 0.99 * park.rect.width, 0.99 * park.rect.height);
    SizeTo(pbp, 0.99 * pbp.rect.width, 0.99 * pbp.rect.height);
    callBox.rect.height = Twips(0.99 * callBox.rect.height);
  }

  // Taken after the cut above, so that the line is exactly as wide as the box under it. Its height
  // follows the font at 29 a point: 9 points give 261.
  batterLine.rect.width = pbp.rect.width;
  batterLine.font.points = IntOf(9 * s + 0.5);
  batterLine.rect.height = Twips(29 * batterLine.font.points);

  double y0 = park.rect.height + 40 * s;
  DisplayItem& box1 = Top(m, "Picture1", 1, ItemKind::Shape);
  DisplayItem& box2 = Top(m, "Picture1", 2, ItemKind::Shape);
  // The play-by-play box ends at the park's right edge when the call box is on the right, and
  // starts at the park's left edge otherwise, so it stands next to the call box either way. The
  // batter line is moved first because the box hangs from its bottom.
  double x = right ? park.rect.width - pbp.rect.width : park.rect.left;
  MoveTo(batterLine, x, y0);
  MoveTo(pbp, x, batterLine.rect.Bottom() + 10.0);
  // The stat boxes go to the side away from the call box. On the left, box 1 hangs under the park
  // and box 2 stands on the window's bottom edge. On the right, box 1 shares its top with the call
  // box, so box 2 starts 20 below box 1.
  if (right) {
    MoveTo(callBox, W - callBox.rect.width - 40, y0);
    MoveTo(box1, 40, park.rect.height + 40.0);
    MoveTo(box2, 40, H - box2.rect.height - 40);
  } else {
    MoveTo(callBox, 10, y0);
    MoveTo(box1, W - box1.rect.width - 40, y0);
    MoveTo(box2, box1.rect.left, callBox.rect.top + box1.rect.height + 20.0);
  }
  PlaceTinyBatterImage(p, m);
  ChanceGridRows(p, m);
  DisplayItem& news = Top(m, "NewsLabel");
  CentreNewsOverPbp(m, park.rect.height - news.rect.height - 20.0);

  // Each team box takes 49% of the park's height, one from its top and one ending at its bottom. A
  // park 10000 high gives boxes of 4900 at 0 and 5100, with 200 between them.
  double teamWidth = W - park.rect.width - 100, teamHeight = 0.49 * park.rect.height;
  for (int side = 1; side <= 2; ++side) {
    DisplayItem& team = Top(m, "TeamBox", side, ItemKind::TextTable);
    SizeTo(team, teamWidth, teamHeight);
    double left = right ? W - team.rect.width - 50 : 50;
    double teamTop = side == 1 ? park.rect.top : park.rect.top + park.rect.height - team.rect.height;
    MoveTo(team, left, teamTop);
    team.visible = true;
  }
  m.Touch();
}

// Sizes the call box and its buttons first, then stacks upwards from the bottom of the window:
// call box, play-by-play box, batter line, news. Each of these reads the rectangle of the one
// below it, so the order of the moves matters. Side 0 stands for no side at bat or in the field
// yet, and it is tested before it picks a stat box.
void DisplayPlayCallBox(Program& p, GameScreenModel& m, const TextMeasure& measure) {
  if (screen::Zoomed(p)) return;
  const GameState& g = *p.game;
  double W = m.W(), H = m.H(), s = m.s(), u = m.u();
  bool right = Pref(p, setting::PlayCallBoxSide) == 0;
  bool wide = Pref(p, setting::FullScreenPlayCallBoxShape) == 1;
  double scale = m.layout.PlayCallBoxScale;
  int batting = screen::SideOf(g.BattingSide), fielding = screen::SideOf(g.FieldingSide);
  int batterAt = Pref(p, setting::BatterStatBoxLocation), pitcherAt = Pref(p, setting::PitcherStatBoxLocation);

  InBox(m, "DateLabel", 0, ItemKind::Text).visible = false;
  DisplayItem& park = Top(m, "ParkImage", 0, ItemKind::Picture);
  // The park fills the window, so the park's height further down also stands for the window's
  // bottom edge.
  park.rect = {0, 0, Twips(W), Twips(H)};
  DisplayItem& callBox = CallBox(m);

  // Size setting 3 leaves the font alone, and each step away from it is one point: with s at 1,
  // setting 5 gives 10 points and setting 1 gives 6.
  double f = 8 * s + (Pref(p, setting::PlayCallBoxSize) - 3);
  for (int n = 1; n <= 8; ++n) {
    Button(m, n).font.family = "Arial";
    SetFont(Button(m, n), f);
  }
  for (const char* name : kSmallButtons) SetFont(Small(m, name), f);
  for (const char* name : {"InfieldLabel", "ExtraInfieldLabel", "ExtraOutfieldLabel", "PitchByPitchLabel", "OutfieldLabel"}) {
    SetFont(InBox(m, name, 0, ItemKind::Text), f);
  }
  DisplayItem& noThrow = Small(m, "NoThrowCheck");
  SetFont(noThrow, f);

  double B = 5210 * u * scale * (wide ? 0.93 : 0.66);
  double margin = 0.01 * B;
  callBox.rect.width = Twips(B);
  DisplayItem& infield = InBox(m, "InfieldLabel", 0, ItemKind::Text);
  DisplayItem& outfield = InBox(m, "OutfieldLabel", 0, ItemKind::Text);
  DisplayItem& extraIn = InBox(m, "ExtraInfieldLabel", 0, ItemKind::Text);
  DisplayItem& pbp = Top(m, "PbpPicture", 0, ItemKind::Shape);
  // The wide box has two rows of four buttons. Four widths of 0.1825 and four margins of 0.01
  // reach 0.77 of the box, and three small buttons of 0.07 bring the top row to 0.98 plus three
  // gaps of 20.
  if (wide) {
    for (int n = 1; n <= 8; ++n) SizeTo(Button(m, n), 0.1825 * B, 32 * f * s);
    for (int n = 1; n <= 8; ++n) {
      DisplayItem& b = Button(m, n);
      if (n == 1) MoveTo(b, margin, margin);
      else if (n == 5) MoveTo(b, margin, Button(m, 1).rect.Bottom() + margin);
      else {
        const DisplayItem& before = Button(m, n - 1);
        MoveTo(b, before.rect.Right() + margin, before.rect.top);
      }
    }
    DisplayItem& cpu = Small(m, "CpuCommand");
    cpu.caption = "C";
    cpu.tip = " Computer Play Call ";
    const DisplayItem& c1 = Button(m, 1);
    for (const char* name : kSmallButtons) SizeTo(Small(m, name), 0.07 * B, c1.rect.height);
    DisplayItem& box = Small(m, "BoxCommand");
    DisplayItem& replay = Small(m, "ReplayCommand");
    DisplayItem& video = Small(m, "VideoReplayCommand");
    DisplayItem& quick = Small(m, "QuickPitchHitCommand");
    MoveTo(box, Button(m, 4).rect.Right() + 20.0, c1.rect.top);
    MoveTo(replay, box.rect.Right() + 20.0, c1.rect.top);
    MoveTo(video, replay.rect.Right() + 20.0, c1.rect.top);
    MoveTo(quick, box.rect.left, Button(m, 5).rect.top);
    MoveTo(cpu, quick.rect.Right(), Button(m, 5).rect.top);
    // The room under the second row is 1.25 times the check box's height, and the check box is
    // placed 1.15 heights up from the bottom. At a height of 200 it starts 20 below the buttons,
    // so the two factors must be changed together.
    callBox.rect.height = Twips(Button(m, 5).rect.Bottom() + 1.25 * noThrow.rect.height);
    infield.rect = Button(m, 7).rect;
    outfield.rect = Button(m, 8).rect;
    MoveTo(extraIn, Button(m, 8).rect.left, callBox.rect.height - extraIn.rect.height - 20.0);
    // The label is moved out to negative coordinates while its visible flag stays as it was.
    // SizePlayCallBox gives it a place in the box again.
    MoveTo(InBox(m, "ExtraOutfieldLabel", 0, ItemKind::Text), -999, -999);
    MoveTo(noThrow, c1.rect.left, callBox.rect.height - 1.15 * noThrow.rect.height);
    // Dividing by 1.4 gives the play-by-play box nearly the same width for both shapes: with u and
    // scale at 1 it is about 3461 here and 3439 for the tall box.
    pbp.rect.width = Twips(B / 1.4);
  } else {
    for (int n = 1; n <= 8; ++n) SizeTo(Button(m, n), 0.42 * B, 34 * f * s);
    for (int n = 1; n <= 8; ++n) {
      DisplayItem& b = Button(m, n);
      if (n == 1) MoveTo(b, margin, margin);
      else if (n == 5) MoveTo(b, Button(m, 1).rect.Right() + margin, Button(m, 1).rect.top);
      else {
        const DisplayItem& above = Button(m, n - 1);
        MoveTo(b, above.rect.left, above.rect.Bottom() + margin);
      }
    }
    const DisplayItem& c1 = Button(m, 1);
    const DisplayItem& c5 = Button(m, 5);
    // Five small buttons at 0.8 of the height equal four full ones, so this column ends about
    // level with the button columns; only the gaps differ.
    double h2 = 0.8 * c1.rect.height;
    double left = 3 * margin + c5.rect.Right();
    double top = c5.rect.top;
    for (const char* name : {"BoxCommand", "ReplayCommand", "VideoReplayCommand", "QuickPitchHitCommand", "CpuCommand"}) {
      DisplayItem& b = Small(m, name);
      SizeTo(b, 0.1 * B, h2);
      MoveTo(b, left, top);
      top += h2 + 20;
    }
    callBox.rect.height = Twips(Button(m, 4).rect.Bottom() + 1.35 * noThrow.rect.height);
    infield.rect = Button(m, 7).rect;
    infield.font.points = c1.font.points;
    outfield.rect = Button(m, 8).rect;
    const DisplayItem& box = Small(m, "BoxCommand");
    MoveTo(extraIn, box.rect.Right() - extraIn.rect.width, callBox.rect.height - extraIn.rect.height - 20.0);
    MoveTo(InBox(m, "ExtraOutfieldLabel", 0, ItemKind::Text), -999, -999);
    MoveTo(noThrow, c1.rect.left, callBox.rect.height - 1.1 * noThrow.rect.height);
    pbp.rect.width = Twips(B);
  }

  DisplayItem& batterLine = Top(m, "BatterLabel2011");
  // The font never goes under 9 points: s at 1 and scale at 0.8 give less than 8, and 9 is used.
  batterLine.font.points = std::max(9, IntOf(9 * s * scale + 0.5));
  batterLine.rect.height = Twips(29 * batterLine.font.points + 20);

  // The notes go above the batter line where it stood before this arrangement.
  DisplayItem& pitcherBatting = Top(m, "PitcherBattingLabel");
  pitcherBatting.visible = false;
  MoveTo(pitcherBatting, batterLine.rect.left, batterLine.rect.top - pitcherBatting.rect.height - 20.0);
  if (pitcherBatting.rect.Right() > W - 40) pitcherBatting.rect.left = Twips(W - pitcherBatting.rect.width - 40);
  DisplayItem& newPitcher = Top(m, "NewPitcherLabel");
  newPitcher.visible = false;
  // Both notes share one corner here, whereas SizePlayCallBox puts them side by side. The copy has
  // to follow the shift above that keeps the first note 40 inside the window's right edge.
  newPitcher.rect.left = pitcherBatting.rect.left;
  newPitcher.rect.top = pitcherBatting.rect.top;

  const ParkLayoutRecord& layout = ParkLayoutInUse(p);
  // Each step of the setting or of the layout's size adds two lines. Setting 2 with size 1 gives 5
  // lines; setting 1 with size 1 gives 3, which is raised to the minimum of 4.
  int lines = 2 * Pref(p, setting::FullScreenPlayByPlayHeight) + 2 * layout.PlayByPlayBoxSize - 1;
  m.layout.PlayByPlayBoxLines = std::max(4, lines);
  pbp.rect.height = IntOf(0.55 * s * m.layout.PlayByPlayBoxLines * (1555.0 / 3.0));

  MoveTo(callBox, right ? W - callBox.rect.width - 30 * u : 30 * u, park.rect.height - callBox.rect.height - 80.0);
  MoveTo(pbp, right ? callBox.rect.Right() - static_cast<double>(pbp.rect.width) : callBox.rect.left,
         callBox.rect.top - pbp.rect.height - 40.0);

  DisplayItem& board = Top(m, "ScorePicture", 0, ItemKind::Shape);
  // The layout holds the scoreboard's place in percent of the park picture, and the board is
  // centred in a slot 0.3759166 of the park wide. At 30 percent of a park 20000 wide, a board of
  // 5500 starts at about 7009. Tops of 3 or less are drawn at the very edge.
  double boardLeft = layout.ScoreboardLeft / 100.0 * park.rect.width + (0.3759166 * park.rect.width - board.rect.width) / 2.0;
  double boardTop = layout.ScoreboardTop / 100.0 * park.rect.height;
  if (boardTop <= 3) boardTop = 0;
  MoveTo(board, boardLeft, boardTop);
  Top(m, "ScoreGrid", 0, ItemKind::TextTable).rect.left = 0;

  ChanceGridRows(p, m);
  if (batting != 0 && batterAt == 0) Top(m, "Picture1", batting, ItemKind::Shape).visible = false;
  if (fielding != 0 && pitcherAt == 0) Top(m, "Picture1", fielding, ItemKind::Shape).visible = false;

  batterLine.rect.width = pbp.rect.width;
  MoveTo(batterLine, pbp.rect.left, pbp.rect.top - batterLine.rect.height - 10.0);
  PlaceTinyBatterImage(p, m);

  DisplayItem& chances = Top(m, "ChanceGrid", 0, ItemKind::TextTable);
  // DisplayOutcomeAnalysis places the grid by the same rule when it fills it, so the two must stay
  // alike.
  if (batterAt == 3 && batting != 0) {
    chances.rect.top = Top(m, "Picture1", batting, ItemKind::Shape).rect.top - chances.rect.height - 20;
  }
  if (pitcherAt == 3 && fielding != 0) {
    chances.rect.top = Top(m, "Picture1", fielding, ItemKind::Shape).rect.top - chances.rect.height - 20;
  }
  DisplayItem& news = Top(m, "NewsLabel");
  CentreNewsOverPbp(m, batterLine.rect.top - news.rect.height - 20.0);

  // Which team boxes show; before a side is at bat "Team At Bat" shows none.
  int lineups = Pref(p, setting::FullScreenLineupDisplay);
  for (int side = 1; side <= 2; ++side) {
    bool shown = false;
    if (lineups == 1) shown = batting != 0 && side == batting;
    else if (lineups == 2) shown = true;
    else if (lineups == 3) shown = g.SideManagerKind[static_cast<std::size_t>(side)] == "H";
    Top(m, "TeamBox", side, ItemKind::TextTable).visible = shown;
  }
  int view = Get(screen::Prefs(p), setting::LineupStatsView, 1);
  double a = view == 5 || view == 7 || view == 8 || view == 9 ? 0.9 : view == 6 ? 0.6 : 1;
  // The height grows with the lineup font: at 7.5 points the last factor is 1, at 8 it is 1.05,
  // which makes 2339 for a park 10000 high. The width follows the height but is capped at half of
  // what the scoreboard and 4.25 team images leave, so that two boxes still fit beside the board.
  double teamHeight = park.rect.height * 0.45 * 0.495 * (0.25 + Pref(p, setting::LineupFontPoints) / 10.0);
  double teamWidth = std::min(1.3 * a * teamHeight,
                              (W - board.rect.width - 4.25 * Top(m, "TeamImage", 1, ItemKind::Picture).rect.width) / 2.0);
  for (int side = 1; side <= 2; ++side) SizeTo(Top(m, "TeamBox", side, ItemKind::TextTable), teamWidth, teamHeight);

  if (p.session.GameUnderway != "Y") {
    static const std::pair<const char*, int> kBeforeFirstPlay[] = {
        {"BatterLabel2011", 0},   {"Picture1", 1},         {"Picture1", 2},         {"ChanceGrid", 0},
        {"ExtraBatterImage", 0},  {"ExtraPitcherImage", 0}, {"BatterDayPicture", 0}, {"TeamImage", 1},
        {"TeamImage", 2},         {"FatigueLabel", 0},      {"ExtraBatterLabel", 0}, {"ExtraPitcherLabel", 0},
        {"BatterLabel2", 1},      {"BatterLabel2", 2},      {"BatterLabelShape", 1}, {"BatterLabelShape", 2}};
    // Find is used instead of Item so that hiding does not create what is not there yet. The
    // chance grid comes back through DisplayOutcomeAnalysis, which shows it only once GameUnderway
    // is "Y".
    for (const auto& [name, index] : kBeforeFirstPlay) {
      if (DisplayItem* item = m.Find(name, index)) item->visible = false;
    }
  }
  PlaceStatBoxes(p, m, measure);

  for (int side = 1; side <= 2; ++side) {
    const DisplayItem& box = Top(m, "Picture1", side, ItemKind::Shape);
    // A side whose stat box is at location 2 has its team box start 20 below that stat box;
    // otherwise the team box starts at the window's top. The loop reads the stat boxes' bottom
    // edges, so it belongs after PlaceStatBoxes.
    bool topCorner = (side == fielding && pitcherAt == 2) || (side == batting && batterAt == 2);
    double y = topCorner ? box.rect.Bottom() + 20.0 : 0.0;
    DisplayItem& team = Top(m, "TeamBox", side, ItemKind::TextTable);
    MoveTo(team, side == 1 ? 1.0 : W - team.rect.width - 1, y);
  }
  m.Touch();
}

}  // namespace bb
