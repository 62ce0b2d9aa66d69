// The game screen's layout for its size and preferences, and the window's one-time
// set-up when it is first made.
#include <string>

#include "game/game_preferences.h"
#include "game/picture_files.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_tools.h"

namespace bb {
namespace {

using screen::IntOf;
using screen::Pref;
using screen::Twips;

// Lays out the game screen by writing sizes, places, fonts, parents and visibility into the items
// of the screen model. LoadGameScreen gives the window its starting state: it moves items out of
// view, attaches labels to their panels, clears captions, and calls ArrangeGameScreen part of the
// way through. ArrangeGameScreen first has DesignSizes set the scaled base sizes, then arranges
// the play call box, stat boxes, scoreboard and logos, and ends with the park. Arrange chooses the
// play call box routine by display mode and runs twice in each layout. Later steps read rectangles
// written by earlier ones, so the order of calls matters.
void Arrange(Program& p, GameScreenModel& m, const TextMeasure& measure) {
  if (screen::FullScreenDisplay(p)) DisplayPlayCallBox(p, m, measure);
  else SizePlayCallBox(p, m, measure);
}

// Sizes the layout reads but no step of it sets, as the window's design has them,
// scaled with the window: design twips times s, fonts in points times s.
void DesignSizes(GameScreenModel& m, const TextMeasure& measure) {
  double s = m.s();
  auto fontHeight = [&](const FontSpec& f) { return measure.HeightTwips(f); };
  DisplayItem& grid = m.Item("ScoreGrid", 0, ItemKind::TextTable);
  // Small windows stop at 8 points: at a scale of 0.5 the product is 5.5, which is raised to 8.
  grid.font.points = std::max(8, IntOf(11 * s));
  grid.font.bold = true;
  // Room for three rows of text plus 15 percent, measured with the font just set, so the font
  // lines must come first.
  grid.rect.height = Twips(3 * fontHeight(grid.font) * 1.15);
  DisplayItem& panel = m.Item("ScoreboardInningOutBallStrikePicture", 0, ItemKind::Shape);
  // A light never gets narrower than 90 twips: at a scale of 0.4 the product is 72, and 90 is
  // used.
  int light = std::max(90, Twips(180 * s));
  for (int i = 1; i <= 7; ++i) m.Item("ScoreboardLight", i, ItemKind::Shape).rect.width = light;
  for (const char* name : {"BallsLabel", "StrikesLabel", "OutsLabel"}) {
    DisplayItem& label = m.Item(name, 0, ItemKind::Text);
    label.font.points = std::max(7, IntOf(9 * s));
    label.foreColor = 0xFFFFFF;
    label.rect.top = 40;
  }
  // Fits the taller of a light and a line of text, plus 80. With lights of 180 and text of 150
  // that is 260. The labels start 40 down, which leaves at least 40 below them.
  panel.rect.height = std::max(light, fontHeight(m.Item("BallsLabel", 0, ItemKind::Text).font)) + 80;
  screen::SizeTo(m.Item("SpectatorPauseCommand", 0, ItemKind::Control), 900 * s, 330 * s);
  DisplayItem& noThrow = m.Item("NoThrowCheck", 0, ItemKind::Control);
  noThrow.rect.width = Twips(1300 * s);
  noThrow.rect.height = Twips(300 * s);
  for (const char* name : {"ExtraInfieldLabel", "ExtraOutfieldLabel", "DateLabel", "NewsLabel", "PitcherBattingLabel",
                           "NewPitcherLabel", "PitchByPitchLabel", "TickerOnOffLabel", "HoldLabel"}) {
    DisplayItem& label = m.Item(name, 0, ItemKind::Text);
    // An unset font size has to be filled in before the height is measured from it on the next
    // line.
    if (label.font.points <= 0) label.font.points = 8;
    label.rect.height = fontHeight(label.font) + 20;
    // A self-sizing label that already has a width keeps it; the others get the scaled design
    // width.
    if (label.rect.width <= 0 || !label.autoSize) label.rect.width = Twips(1400 * s);
  }
  screen::SizeTo(m.Item("TinyBatterImage", 0, ItemKind::Picture), 0, 520 * s);
  for (int side = 1; side <= 2; ++side) screen::SizeTo(m.Item("TeamImage", side, ItemKind::Picture), 700 * s, 700 * s);
  m.Item("ChanceGrid", 0, ItemKind::TextTable).rect.height = Twips(1300 * s);
}

}  // namespace

// Each step of the size preference below 3 takes off a fifth: 3 gives 1, 2 gives 0.8 and 1 gives
// 0.6. Outside full screen the preference is not read and the scale stays 1.
double PlayCallBoxScaleOf(Program& p) {
  return screen::FullScreenDisplay(p) ? 1 - 0.2 * (3 - Pref(p, setting::PlayCallBoxSize)) : 1;
}

void ArrangeGameScreen(Program& p, GameScreenModel& m, const TextMeasure& measure) {
  // A zoomed view keeps its present layout, as nothing below this line is run for it.
  if (screen::Zoomed(p)) return;
  // A park and two teams are always drawn from: the routines below take park 1 and
  // team 1 for an empty slot without writing either back.
  DesignSizes(m, measure);
  Arrange(p, m, measure);
  // Works as a test for boxes that have no real size yet; at a height of 100 or more this step is
  // passed over.
  if (m.Item("Picture1", 1, ItemKind::Shape).rect.height < 100) SizeStatBoxes(p, m, measure);
  m.layout.PlayCallBoxScale = PlayCallBoxScaleOf(p);
  PaintGameScoreboard(p, m, measure);
  for (int side = 1; side <= 2; ++side) {
    PhotoChoice logo = FindTeamLogo(p, side);
    DisplayItem& image = m.Item("TeamImage", side, ItemKind::Picture);
    // When the search did not run, the logo keeps its earlier picture and visibility.
    if (logo.ran) {
      image.picture = logo.source;
      image.visible = logo.visible;
    }
  }
  DisplayItem& pbp = m.Item("PbpPicture", 0, ItemKind::Shape);
  DisplayItem& frame = m.Item("Picture2Shape", 0, ItemKind::Shape);
  // Attached only while it has no parent, so repeated layouts leave an existing link alone.
  if (frame.parent.name.empty()) m.SetParent(frame, "PbpPicture");
  frame.rect = {1, 1, pbp.rect.width, pbp.rect.height};
  frame.borderWidth = 1;
  frame.visible = true;

  const DisplayItem& board = m.Item("ScorePicture", 0, ItemKind::Shape);
  DisplayItem& logo1 = m.Item("TeamImage", 1, ItemKind::Picture);
  DisplayItem& logo2 = m.Item("TeamImage", 2, ItemKind::Picture);
  // The logos stand flush against the scoreboard's two sides. With the board at 4000 and a logo
  // 700 wide, the left one starts at 3300. The logo widths come from DesignSizes.
  logo1.rect.left = IntOf(board.rect.left - logo1.rect.width);
  logo2.rect.left = IntOf(board.rect.left + board.rect.width);
  logo1.rect.top = logo2.rect.top = board.rect.top;

  const DisplayItem& first = m.Item("Picture1", 1, ItemKind::Shape);
  for (int i = 1; i <= 2; ++i) {
    const DisplayItem& box = m.Item("Picture1", i, ItemKind::Shape);
    DisplayItem& shape = m.Item("PlayerFrameShape", i, ItemKind::Shape);
    shape.rect = {0, 0, box.rect.width, box.rect.height};
    m.layout.ScreenScale = m.s();
    DisplayItem& name = m.Item("PlayerFrame", i, ItemKind::Text);
    // Both name bars take their height from the first box, so they match even if the second box
    // differs. A box 3765 high gives a name bar of about 760 and, through the division by 25, a
    // font of 30 points; the rating bar becomes about 600 with 24 points.
    screen::SizeTo(name, shape.rect.width, 152.0 / 753.0 * first.rect.height);
    name.font.points = IntOf(name.rect.height / 25.0);
    name.rect.left = name.rect.top = 0;
    DisplayItem& rating = m.Item("RatingLabel", i, ItemKind::Text);
    screen::SizeTo(rating, shape.rect.width, 120.0 / 753.0 * first.rect.height);
    rating.font.points = IntOf(rating.rect.height / 25.0);
    rating.rect.left = 0;
    m.Item("Grid", i, ItemKind::TextTable).rect.width = name.rect.width - 10;
  }
  for (int i = 1; i <= 2; ++i) {
    DisplayItem& grid = m.Item("Grid", i, ItemKind::TextTable);
    // The grid has a single column as wide as itself, so this must follow the loop that sets the
    // width.
    grid.columnWidths = {grid.rect.width};
    DisplayItem& name = m.Item("PlayerFrame", i, ItemKind::Text);
    name.z = std::max(name.z, m.Item("Picture1", i, ItemKind::Shape).z + 1);
  }
  // The second pass runs with the stat boxes, scoreboard, logos and box scale that were set since
  // the first one.
  Arrange(p, m, measure);
  DrawParkField(p, m, measure);
  m.Touch();
}

void LoadGameScreen(Program& p, GameScreenModel& m, const TextMeasure& measure) {
  for (int i = 2; i <= 15; ++i) m.Item("SaveImage", i, ItemKind::Picture).visible = false;
  // A left edge equal to the window's width puts the card just beyond the right-hand side.
  m.Item("CardPicture", 0, ItemKind::Shape).rect.left = m.W();
  for (int i = 1; i <= 4; ++i) m.Item("TeamHeader", i, ItemKind::Text).rect.top = -999;
  for (const char* name : {"BenchFooter", "LineupFooter", "BullpenFooter"}) {
    for (int i = 1; i <= 2; ++i) m.Item(name, i, ItemKind::Text).rect.top = -999;
  }
  for (int i = 0; i <= 10; ++i) {
    DisplayItem& player = m.Item("MPlayer", i, ItemKind::Control);
    player.z = -100;
    player.rect.left = player.rect.top = -9999;
    player.visible = false;
  }
  m.SetCaption(m.Item("ExtraPitcherLabel", 0, ItemKind::Text), "");
  for (const char* name : {"ForceResultsCommand", "ForcedResultsAltFCommand"}) {
    DisplayItem& item = m.Item(name, 0, ItemKind::Control);
    item.rect.left = item.rect.top = -99999;
  }
  DisplayItem& park = m.Item("ParkImage", 0, ItemKind::Picture);
  park.rect.left = park.rect.top = -99999;
  park.z = -20;
  for (const char* name : {"WeatherImage", "PlayBallWeatherImage"}) {
    DisplayItem& image = m.Item(name, 0, ItemKind::Picture);
    // Makes the weather pictures square, with the height as the measure.
    image.rect.width = image.rect.height;
  }
  for (int i = 3; i <= 4; ++i) {
    m.Item("BatterLabelShape", i, ItemKind::Shape).visible = false;
    m.Item("BatterLabel2", i, ItemKind::Text).visible = false;
  }

  // Moves items 1 to count far up and to the left. This changes only their place; visibility is
  // set separately further down.
  auto park9999 = [&](const char* name, int count, ItemKind kind) {
    for (int i = 1; i <= count; ++i) {
      DisplayItem& item = m.Item(name, i, kind);
      item.rect.left = item.rect.top = -9999;
    }
  };
  park9999("DlabPicture", 9, ItemKind::Shape);
  park9999("RunnerLabelPicture", 3, ItemKind::Shape);
  park9999("BatterLabelPicture", 2, ItemKind::Shape);
  park9999("RunnerLabel2", 3, ItemKind::Text);
  park9999("RunnerLabelShape", 3, ItemKind::Shape);
  park9999("BatterLabel2", 2, ItemKind::Text);
  park9999("BatterLabelShape", 2, ItemKind::Shape);
  for (int i = 1; i <= 9; ++i) {
    DisplayItem& dlab = m.Item("Dlab", i, ItemKind::Text);
    // Each label is tied to the panel of the same index, and one that already has a parent keeps
    // it.
    if (dlab.parent.name.empty()) m.SetParent(dlab, "DlabPicture", i);
    dlab.align = TextAlign::Center;
  }
  for (int i = 1; i <= 3; ++i) {
    DisplayItem& label = m.Item("RunnerLabel", i, ItemKind::Text);
    if (label.parent.name.empty()) m.SetParent(label, "RunnerLabelPicture", i);
    label.align = TextAlign::Center;
  }
  for (int i = 1; i <= 2; ++i) {
    DisplayItem& label = m.Item("BatterLabel", i, ItemKind::Text);
    if (label.parent.name.empty()) m.SetParent(label, "BatterLabelPicture", i);
    label.align = TextAlign::Center;
  }

  for (int i = 1; i <= 7; ++i) {
    DisplayItem& light = m.Item("ScoreboardLight", i, ItemKind::Shape);
    if (light.parent.name.empty()) m.SetParent(light, "ScoreboardInningOutBallStrikePicture");
    light.visible = true;
  }
  // A copy of the first lineup row's font, shared by all twenty rows and by the headers and
  // footers of both sides.
  const FontSpec lineupFont = m.Item("TeamLineup", 1, ItemKind::Text).font;
  for (int i = 1; i <= 20; ++i) {
    DisplayItem& line = m.Item("TeamLineup", i, ItemKind::Text);
    m.SetCaption(line, "");
    line.font = lineupFont;
  }
  for (int i = 1; i <= 2; ++i) {
    m.SetCaption(m.Item("TeamHeader", i, ItemKind::Text), "");
    for (const char* name : {"TeamHeader", "LineupFooter", "BenchFooter", "BullpenFooter"}) {
      m.Item(name, i, ItemKind::Text).font = lineupFont;
    }
  }
  for (const char* name : {"ExtraBatterLabel", "BatterDayHeader"}) m.SetCaption(m.Item(name, 0, ItemKind::Text), "");
  DisplayItem& day1 = m.Item("BatterDayLabel", 1, ItemKind::Text);
  m.SetCaption(day1, "");
  for (int i = 2; i <= 20; ++i) {
    DisplayItem& day = m.Item("BatterDayLabel", i, ItemKind::Text);
    // Each row is placed from the one above, so the loop must run upwards. If row 1 is at 0 and
    // 200 high, row 2 goes to 300 and row 3 to 600.
    day.rect.top = m.Item("BatterDayLabel", i - 1, ItemKind::Text).rect.top + day1.rect.height + 100;
    day.visible = true;
  }

  // One row of the table below: items 1 to count under a name, with the kind they are looked up
  // as.
  struct Hidden {
    const char* name;
    int count;
    ItemKind kind;
  };
  for (const Hidden& h : {Hidden{"TeamBox", 2, ItemKind::TextTable}, Hidden{"Picture1", 2, ItemKind::Shape},
                          Hidden{"BaseRunnerImage", 3, ItemKind::Picture}, Hidden{"BatterImage", 2, ItemKind::Picture},
                          Hidden{"DlabPicture", 9, ItemKind::Shape}, Hidden{"Dlab2", 9, ItemKind::Text},
                          Hidden{"DlabShape", 9, ItemKind::Shape}, Hidden{"FielderImage", 9, ItemKind::Picture}}) {
    for (int i = 1; i <= h.count; ++i) m.Item(h.name, i, h.kind).visible = false;
  }
  m.Item("ChanceGrid", 0, ItemKind::TextTable).visible = false;

  // Comes before the play-by-play lines are set up, because they take their width from PbpPicture
  // as it stands after the layout.
  ArrangeGameScreen(p, m, measure);
  PositionFieldersOnField(p, m, measure);

  m.SetCaption(m.Item("PregameText", 0, ItemKind::Text), "");
  m.SetCaption(m.Item("ExtraOutfieldLabel", 0, ItemKind::Text), "");
  // Negative stored colours show black on white; the stored values stay as they are.
  const SettingsRecord& prefs = screen::Prefs(p);
  std::int32_t fore = prefs.Get(setting::PlayByPlayForeColor), back = prefs.Get(setting::PlayByPlayBackColor);
  // One negative colour replaces both, so a stored colour is never paired with a default that
  // might not be readable against it.
  if (fore < 0 || back < 0) {
    fore = 0x000000;
    back = 0xFFFFFF;
  }
  const DisplayItem& pbp = m.Item("PbpPicture", 0, ItemKind::Shape);
  DisplayItem& line1 = m.Item("PBPLabel", 1, ItemKind::Text);
  if (line1.parent.name.empty()) m.SetParent(line1, "PbpPicture");
  line1.rect.width = pbp.rect.width - 140;
  line1.rect.left = line1.rect.top = 20;
  // Wrapping is tested before the next line turns it off: a wrapped row may be several lines high,
  // and its height is measured again as one line of its font.
  if (line1.rect.height <= 0 || line1.wordWrap) line1.rect.height = measure.HeightTwips(line1.font) + 20;
  line1.wordWrap = false;
  m.layout.PlayByPlayRowHeight = line1.rect.height;
  for (int i = 1; i <= 30; ++i) {
    DisplayItem& line = m.Item("PBPLabel", i, ItemKind::Text);
    if (line.parent.name.empty()) m.SetParent(line, "PbpPicture");
    m.SetCaption(line, "");
    line.foreColor = fore;
    line.backColor = back;
    line.backOpaque = true;
    line.rect.width = line1.rect.width;
    line.rect.left = line1.rect.left;
    // Row 16 is 25 twips taller than the rest, which pushes row 17 and those after it down by as
    // much.
    line.rect.height = line1.rect.height + (i == 16 ? 25 : 0);
    line.wordWrap = false;
    if (i > 1) {
      const DisplayItem& above = m.Item("PBPLabel", i - 1, ItemKind::Text);
      // Rows overlap by 8 twips. With a height of 250 and the first row at 20, row 2 is at 262 and
      // row 3 at 504.
      line.rect.top = above.rect.top + above.rect.height - 8;
    }
  }

  for (int i = 1; i <= 2; ++i) {
    DisplayItem& box = m.Item("Picture1", i, ItemKind::Shape);
    // Hidden again after ArrangeGameScreen, so the boxes start out of sight whatever state the
    // layout calls left them in.
    box.visible = false;
    box.rect.left = -9999;
    m.SetCaption(m.Item("BatterLabel", i, ItemKind::Text), "");
  }
  m.Item("ScorePicture", 0, ItemKind::Shape).visible = false;
  m.Item("BatterLabel2011", 0, ItemKind::Text).visible = false;
  for (int n = 1; n <= 8; ++n) m.Item("Command2", n, ItemKind::Control).caption.clear();
  m.Item("Ball", 0, ItemKind::Shape).visible = false;
  m.Item("BlackBall", 0, ItemKind::Shape).visible = false;

  DisplayItem& dlab1 = m.Item("Dlab", 1, ItemKind::Text);
  // A starting font only: DisplayFieldingLineupLabels later puts the team's font family over it
  // when the manager's record names one.
  dlab1.font = FontSpec{"Arial", 10, false, false};
  for (int i = 2; i <= 9; ++i) {
    DisplayItem& dlab = m.Item("Dlab", i, ItemKind::Text);
    dlab.font = dlab1.font;
    dlab.rect.height = dlab1.rect.height;
  }
  for (int i = 1; i <= 2; ++i) {
    m.SetCaption(m.Item("RatingLabel", i, ItemKind::Text), "");
    m.SetCaption(m.Item("PlayerFrame", i, ItemKind::Text), "");
    DisplayItem& grid = m.Item("Grid", i, ItemKind::TextTable);
    grid.cells.clear();
  }
  DisplayItem& pregame = m.Item("PregameFrame", 0, ItemKind::Shape);
  pregame.visible = false;
  // Half of the space left over goes on each side: a frame 8000 wide in a window of 12000 starts
  // at 2000.
  pregame.rect.left = Twips((m.W() - pregame.rect.width) / 2.0);
  pregame.rect.top = Twips((m.H() - pregame.rect.height) / 2.0);
  m.Touch();
}

}  // namespace bb
