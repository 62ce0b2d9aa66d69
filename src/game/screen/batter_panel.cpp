// The batter at the plate: the title line over the play area, the batter's box on
// the field with his photo, a note on his day or season, the bunt rating label,
// the list of his earlier plate appearances today and the on-deck hitter.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/stats/batter_rates.h"
#include "game/game_preferences.h"
#include "game/picture_files.h"
#include "game/screen/panel_tools.h"
#include "game/screen/park_layout_in_use.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_tools.h"

namespace bb {
namespace {

using screen::Num;
using screen::Pref;
using screen::Str;

// The playoff test comes first, so a playoff game gives 3 whatever its GameKind. TitleLine passes
// the number on only outside the playoffs, where it is 1 or 2.
int StatSetOfGame(Program& p) {
  if (screen::PlayoffGame(p)) return 3;
  return p.session.GameKind == "E" ? 1 : 2;
}

// " .345", "1.000", " .000": the playoff average of the title line.
std::string PlayoffAverageText(int hits, int atBats) {
  // Zero at-bats must return here because the next line divides by them. 1 for 3 gives " .333" and
  // 3 for 3 gives "1.000", both five characters wide.
  if (hits == 0 || atBats == 0) return " .000";
  double v = static_cast<double>(hits) / atBats;
  return v >= 1 ? "1.000" : " " + FormatNumber(v, ".000");
}

// PinchHittingLine, TodaysPlateAppearances and the hover panel rely on this item for colours,
// position or caption, so it is filled before them. When the batter has no record the title keeps
// whatever it showed before.
void TitleLine(Program& p, GameScreenModel& m, int bs, int place, int batter) {
  GameState& g = *p.game;
  DisplayItem& title = m.Item("BatterLabel2011");
  const PlayerRecord* r = screen::PlayerOf(p, bs, batter);
  if (r == nullptr) return;
  int statSet = StatSetOfGame(p);
  std::string avg;
  int hr = 0, rbi = 0;
  if (screen::PlayoffGame(p)) {
    StatLine s;
    if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, bs, batter)) s = screen::SumPair(po->PlayoffBattingLines);
    avg = PlayoffAverageText(s.BaseHits, s.AtBats);
    hr = s.HomeRuns;
    rbi = s.RunsBattedIn;
  } else {
    RateStatContext ctx;
    avg = CalcBatterRateStats(p, bs, batter, statSet, ctx).SplitAvgText[3];
    StatLine s = screen::SumLines(r->SplitBattingLines, statSet);
    hr = s.HomeRuns;
    rbi = s.RunsBattedIn;
  }
  std::string text = Pref(p, setting::PlayCallBoxSide) == 1 ? std::string(12, ' ') : std::string();
  text += "  " + Trim(r->FirstName) + " " + Trim(r->LastName) + " " +
          PositionAbbreviation(g.BattingOrderPosition[bs][static_cast<std::size_t>(place)]) + " " + avg + " " +
          Str(hr) + " HR  " + Str(rbi) + " Rbi";
  const TeamRecord& team = screen::TeamRecordOf(p, bs);
  title.foreColor = team.HomeForeColor;
  title.backColor = team.HomeBackColor;
  title.backOpaque = true;
  m.SetCaption(title, text);
  title.visible = true;
}

// The caller hides PinchHittingLabel before calling, so an early return here leaves it hidden. A
// line is shown when the batter's place in the order holds position 11 and he has pinch-hit
// at-bats to average.
void PinchHittingLine(Program& p, GameScreenModel& m, int bs, int place, int batter) {
  GameState& g = *p.game;
  const PlayerRecord* r = screen::PlayerOf(p, bs, batter);
  if (r == nullptr || g.BattingOrderPosition[bs][static_cast<std::size_t>(place)] != 11) return;
  const StatLine& ph = r->PinchBattingLine;
  if (ph.AtBats <= 0) return;
  std::string line = screen::AverageText(static_cast<double>(ph.BaseHits) / ph.AtBats, true);
  // The first text is kept only for a perfect average; anything else is formatted again, so 2 for
  // 7 reads .286.
  if (line != "1.000") line = FormatNumber(static_cast<double>(ph.BaseHits) / ph.AtBats, "#.000");
  if (ph.HomeRuns != 0) line += " " + Str(ph.HomeRuns) + " HR";
  if (ph.RunsBattedIn > 0) line += " " + Str(ph.RunsBattedIn) + " Rbi";
  const DisplayItem& title = m.Item("BatterLabel2011");
  DisplayItem& label = m.Item("PinchHittingLabel");
  label.align = TextAlign::Center;
  label.foreColor = title.foreColor;
  label.backColor = title.backColor;
  label.backOpaque = true;
  m.SetCaption(label, "Pinch Hitting  " + line);
  label.rect.width = title.rect.width;
  label.rect.left = title.rect.left;
  // A height of zero means the label has not been sized yet. It has to be settled before the top
  // is computed, because the label's lower edge is to rest on the title's upper edge.
  if (label.rect.height == 0) label.rect.height = title.rect.height;
  label.rect.top = title.rect.top - label.rect.height;
  label.z = std::max(label.z, title.z + 1);
  label.visible = true;
}

void ApplyPhoto(DisplayItem& image, const PhotoChoice& choice) {
  image.picture = choice.source;
  image.visible = choice.visible;
  // An empty tip leaves the image's earlier tip in place.
  if (!choice.tip.empty()) image.tip = choice.tip;
}

// Which batter's box he stands in: 1 the left-hand one, 2 the right-hand one.
int BatterBoxSideOf(Program& p, const PlayerRecord* batter) {
  const GameState& g = *p.game;
  // With no batter the answer is still a valid box number, which the caller uses as an item index
  // before it checks the record.
  if (batter == nullptr) return 2;
  if (batter->Bats == 'L') return 1;
  if (batter->Bats == 'R') return 2;
  // Any Bats value other than L or R is treated as a switch hitter, who takes the box opposite the
  // pitcher's throwing arm. A left-handed pitcher gives 2; a right-handed or unknown one gives 1.
  const PlayerRecord* pitcher = screen::PlayerOf(p, g.FieldingSide, g.PlayerAtPosition[g.FieldingSide][1]);
  return pitcher != nullptr && pitcher->Throws == 'L' ? 2 : 1;
}

std::string NoteName(const PlayerRecord& r, long n) { return Trim(r.ShortName) + ": " + Num(n); }

// The note under the batter: the rules are tried in order and the last that holds
// is shown. Every rule draws what it draws whether or not it holds.
std::string ChooseNote(Program& p, GameScreenModel& m, int bs, const PlayerRecord& r) {
  GameState& g = *p.game;
  const bool playoff = screen::PlayoffGame(p);
  const StatLine replay = screen::SumLines(r.SplitBattingLines, kReplayKind);
  const StatLine today = screen::SumLines(r.SplitBattingLines, kGameKind);
  // Kinds count from 1 while this array counts from 0, hence the minus one.
  const BattingExtraLine& replayExtra = r.BattingExtrasByKind[kReplayKind - 1];
  const BattingExtraLine& todayExtra = r.BattingExtrasByKind[kGameKind - 1];
  const bool runnersOn = !g.BasesOccupied.Empty();
  const int runners = static_cast<int>(g.BasesOccupied.Count());
  std::string note;
  int first = g.Runners.RunnerOnBase(1);
  if (!playoff && first != 0 && g.Runners.RunnerOnBase(2) == 0) {
    if (const PlayerRecord* runner = screen::PlayerOf(p, bs, first)) {
      int steals = runner->BattingExtrasByKind[kReplayKind - 1].StolenBases;
      // The threshold is 5 plus a random amount, so a runner with more steals is mentioned more
      // often. The second draw is reached only when this one passes. The note is about the man on
      // first, not the batter.
      bool many = steals > 5 + screen::ScreenRandomInt(m, 30);
      if (many && screen::ScreenRandomInt(m, 3) == 1) note = Trim(runner->ShortName) + ": " + Num(steals) + " steals on the season";
    }
  }
  if (!playoff && replay.HomeRuns >= 30 + screen::ScreenRandomInt(m, 30) && screen::ScreenRandomInt(m, 3) == 1) {
    note = Trim(r.ShortName) + ": " + Num(replay.HomeRuns) + " HR's on the season";
  }
  if (today.Strikeouts > 2) note = NoteName(r, today.Strikeouts) + " strikeouts today";
  if (todayExtra.StolenBases > 1) note = NoteName(r, todayExtra.StolenBases) + " steals today";
  if (today.RunsBattedIn > 2) note = NoteName(r, today.RunsBattedIn) + " RBI's today";
  // The equality picks out a batter one short of a round number with somebody on base: 99 shows
  // the note, 98 and 100 do not. The test for 199 hits below works the same way.
  if (!playoff && runnersOn && replay.RunsBattedIn == 99) note = NoteName(r, 99) + " RBI's on the season";
  if (today.BaseHits > 2) note = NoteName(r, today.BaseHits) + " hits today";
  if (!playoff && runnersOn && replay.BaseHits == 199) note = NoteName(r, 199) + " hits on the season";
  if (today.HomeRuns > 1) note = NoteName(r, today.HomeRuns) + " HR's today";
  // The streak is mentioned only while he is still without a hit today, when it is at stake.
  if (!playoff && replayExtra.CurrentHitStreak >= 5 + screen::ScreenRandomInt(m, 5) && today.BaseHits == 0) {
    note = NoteName(r, replayExtra.CurrentHitStreak) + " game hitting streak";
  }
  if (!playoff && g.BasesOccupied == Bases{1, 2, 3} && replayExtra.GrandSlams > 0) {
    note = NoteName(r, replayExtra.GrandSlams) + (replayExtra.GrandSlams == 1 ? " grand slam on the season" : " grand slams on the season");
  }
  if (!playoff && bs == 2 && g.Inning >= 9 && runnersOn) {
    // With two or more runners on, the || stops before the random draw; a single runner leaves it
    // to chance.
    bool pressure = runners >= 2 || screen::ScreenRandomInt(m, 3) == 1;
    // The test asks whether the runners and the batter together could win the game. Trailing 5 to
    // 3 with two on, 5 < 3 + 2 + 1 holds, as a home run would make it 6 to 5; trailing 6 to 3, 6 <
    // 6 fails.
    if (pressure && g.RunsBySide[g.FieldingSide] < g.RunsBySide[bs] + runners + 1 && r.GameWinningRbis > 0) {
      note = NoteName(r, r.GameWinningRbis) +
             (r.GameWinningRbis == 1 ? " game winning RBI on the season" : " game winning RBI's on the season");
    }
  }
  return note;
}

void BuntLabel(Program& p, GameScreenModel& m, const PlayerRecord& r, const DisplayItem& shape, int boxSide) {
  const GameState& g = *p.game;
  DisplayItem& label = m.Item("ExtraBatterLabel");
  label.autoSize = true;
  label.font.points = 9;
  std::string text;
  if (!g.BasesOccupied.Empty()) {
    // Ratings are stored 100 too high for display, so a stored 112 reads 12. With two out a
    // sacrifice is pointless, so the rating for bunting for a hit is shown in its place.
    int bunt = (g.Outs == 2 ? r.BuntHitRating : r.BuntSacRating) - 100;
    text = " Bunt:" + Str(bunt) + "  H/R:" + Str(r.HitAndRunRating);
  } else {
    text = " Bunt:" + Str(r.BuntHitRating - 100);
  }
  // The caption goes in before the placing below, which reads the label's width to put it left of
  // the shape.
  m.SetCaption(label, text + " ");
  // Location 1 is beside the batter's label, on the right of box 1 or the left of box 2, and 2 is
  // underneath it. 0 hides the label; another value would show it wherever it last stood.
  int where = Pref(p, setting::BuntRatingLocation);
  if (where == 1) {
    label.align = boxSide == 1 ? TextAlign::Left : TextAlign::Right;
    label.rect.left = boxSide == 1 ? shape.rect.Right() + 20 : shape.rect.left - label.rect.width - 20;
    label.rect.top = shape.rect.top + 20;
  } else if (where == 2) {
    label.align = TextAlign::Left;
    label.rect.left = shape.rect.left;
    label.rect.top = shape.rect.Bottom();
  }
  label.visible = where != 0 && p.session.GameUnderway == "Y";
}

// "1st", "2nd", "3rd", then the number and "th".
std::string InningOrdinal(int inning) {
  if (inning == 1) return "1st";
  if (inning == 2) return "2nd";
  if (inning == 3) return "3rd";
  return Num(inning) + "th";
}

// The list is built here but the panel is left hidden. BatterTitleMoved in field_clicks.cpp calls
// DisplayBatterPanel to refill it and then makes it visible.
void TodaysPlateAppearances(Program& p, GameScreenModel& m, int bs, int batter, const PlayerRecord& r) {
  GameState& g = *p.game;
  const DisplayItem& title = m.Item("BatterLabel2011");
  DisplayItem& picture = m.Item("BatterDayPicture", 0, ItemKind::Shape);
  DisplayItem& header = m.Item("BatterDayHeader");
  // The parent is set once, on first use. From then on the positions of the header and the lines
  // count from the panel's corner, which is why the left edge below is a plain 55.
  if (header.parent.name.empty()) m.SetParent(header, "BatterDayPicture");
  // All twenty lines are cleared because the previous batter, or the half-inning list that shares
  // these items, may have filled more of them than this batter will.
  for (int n = 1; n <= 20; ++n) {
    DisplayItem& line = m.Item("BatterDayLabel", n);
    if (line.parent.name.empty()) m.SetParent(line, "BatterDayPicture");
    line.caption.clear();
    line.visible = false;
  }
  picture.visible = false;
  picture.rect.width = title.rect.width;
  picture.rect.left = title.rect.left;
  header.rect.width = picture.rect.width - 240;
  header.rect.left = 55;
  header.caption = title.caption;
  header.foreColor = title.foreColor;
  header.backColor = title.backColor;
  header.backOpaque = true;
  if (header.rect.height == 0) header.rect.height = title.rect.height;
  const std::string last = Trim(r.LastName);
  int shown = 0;
  // The log is read from entry 1, and both the count and the table's size bound the index. Once
  // twenty rows are filled the loop stops, so a longer list keeps the earliest ones.
  for (int n = 1; n <= g.PlayLogCount && n < static_cast<int>(g.PlayLogTable.size()) && shown < 20; ++n) {
    const PlayLogEntry& e = g.PlayLogTable[static_cast<std::size_t>(n)];
    // Besides matching batter and side, the text must begin with his last name, because that many
    // characters are cut from its front below.
    if (e.LogBatter != batter || e.LogBattingSide != bs || e.LogText.compare(0, last.size(), last) != 0) continue;
    std::string text = Trim(e.LogText);
    if (screen::EndsWith(text, "a foul ball")) continue;
    // A text ending in "out" loses its last seven characters: one of 20 keeps 13, and after a
    // five-letter name is cut, 8. The length tests keep short texts from running substr out of
    // range.
    if (screen::EndsWith(text, "out")) text = text.size() > 7 ? text.substr(0, text.size() - 7) : std::string();
    text = text.size() > last.size() ? text.substr(last.size()) : std::string();
    // Two characters are raised because the first is normally the blank that followed the name, so
    // " singles" becomes " Singles".
    for (std::size_t i = 0; i < 2 && i < text.size(); ++i) {
      text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    }
    DisplayItem& line = m.Item("BatterDayLabel", ++shown);
    line.caption = InningOrdinal(e.LogInning) + " " + text;
    line.rect.width = header.rect.width;
    line.rect.left = header.rect.left;
    // Rows sit at a fixed pitch of 100 whatever the font's height, so the third starts 200 below
    // the header.
    line.rect.top = header.rect.Bottom() + 100 * (shown - 1);
    if (line.rect.height == 0) line.rect.height = m.Measure().HeightTwips(line.font);
    line.visible = true;
    // The panel grows with each row and is then moved up so that its lower edge stays 20 above the
    // title. The height has to come first, as the top is computed from it.
    picture.rect.height = line.rect.Bottom() + 250;
    picture.rect.top = title.rect.top - picture.rect.height - 20;
  }
}

// The on-deck label of side 1 has index 3 and that of side 2 has index 4. With side 1 batting,
// items 0 and 4 are hidden and 3 is used. The look is copied from the batter's own label, so this
// runs after DisplayBatterPanel has coloured it.
void OnDeck(Program& p, GameScreenModel& m, int bs, int place, int boxSide) {
  GameState& g = *p.game;
  int fs = bs == 1 ? 2 : 1;
  for (int index : {0, fs + 2}) {
    m.Item("BatterLabel2", index).visible = false;
    m.Item("BatterLabelShape", index, ItemKind::Shape).visible = false;
  }
  DisplayItem& label = m.Item("BatterLabel2", bs + 2);
  DisplayItem& shape = m.Item("BatterLabelShape", bs + 2, ItemKind::Shape);
  int show = Pref(p, setting::ShowOnDeckHitter);
  if (show == 0) {
    label.visible = shape.visible = false;
    return;
  }
  // 1 and 255 both show the hitter; a value other than these and 0 leaves the side's label and
  // shape as they were.
  if (show != 1 && show != 255) return;
  const DisplayItem& atBat = m.Item("BatterLabel2", boxSide);
  const DisplayItem& atBatShape = m.Item("BatterLabelShape", boxSide, ItemKind::Shape);
  label.align = TextAlign::Center;
  label.rect.height = atBat.rect.height;
  label.font = atBat.font;
  label.foreColor = atBat.foreColor;
  label.backColor = atBat.backColor;
  label.backOpaque = true;
  shape.borderColor = atBatShape.borderColor;
  shape.backColor = atBatShape.backColor;
  shape.filled = atBatShape.filled;
  shape.borderWidth = atBatShape.borderWidth;
  // Places 1 to 8 move on by one. Place 9, and anything outside that range, goes back to the top
  // of the order.
  int next = g.BattingOrder[bs][static_cast<std::size_t>(place >= 1 && place <= 8 ? place + 1 : 1)];
  const PlayerRecord* r = screen::PlayerOf(p, bs, next);
  std::string caption = r != nullptr ? std::string(" ") + r->Bats + " " + Trim(r->LastName) + " " : std::string();
  m.SetCaption(label, caption);
  label.z = std::max(label.z, shape.z + 1);
  // The shape is fitted round the label after the caption is set, because it takes the label's
  // width. The label's own position is not chosen here but kept from before.
  shape.rect.width = label.rect.width;
  shape.rect.height = m.Item("BatterLabel2", 1).rect.height;
  shape.rect.left = label.rect.left;
  shape.rect.top = label.rect.top;
  screen::KeepClearOfStatBoxes(m, label, shape);
  label.visible = shape.visible = true;
}

}  // namespace

void PlaceMainPhoto(Program& p, GameScreenModel& m, DisplayItem& photo, int side, bool batter) {
  // The park's photo step is the one its layout gives the field's photos as well.
  const int step = ParkLayoutOf(p, p.game->screenField.ParkLayoutIndex).MainPhotoSize;
  photo.rect = MainPhotoRect(m, screen::Prefs(p), side, batter, step);
}

// Order matters here: the title is filled first, both batter's boxes are reset, and the box side,
// colours and caption are settled before the shapes are placed. The photo, the bunt label and the
// on-deck hitter then take their positions or looks from those results.
void DisplayBatterPanel(Program& p, GameScreenModel& m) {
  GameState& g = *p.game;
  if (g.QuickPlayMode == 1 || screen::Zoomed(p)) return;
  // An invalid side or batting place falls back to 1, so the table lookups below get a usable
  // index.
  int bs = screen::SideOf(g.BattingSide) != 0 ? g.BattingSide : 1;
  int place = g.CurrentBattingPlace[bs] >= 1 && g.CurrentBattingPlace[bs] <= 10 ? g.CurrentBattingPlace[bs] : 1;
  const bool full = screen::FullScreenDisplay(p);
  if (full && Pref(p, setting::BatterStatBoxLocation) == 0) m.Item("Picture1", bs, ItemKind::Shape).visible = false;
  m.Item("PinchHittingLabel").visible = false;

  int batter = g.BattingOrder[bs][static_cast<std::size_t>(place)];
  TitleLine(p, m, bs, place, batter);
  PinchHittingLine(p, m, bs, place, batter);

  DisplayItem& mainPhoto = m.Item("ExtraBatterImage", 0, ItemKind::Picture);
  ApplyPhoto(mainPhoto, FindMainBatterPhoto(p));
  PlaceMainPhoto(p, m, mainPhoto, bs, true);
  const ManagerRecord& manager = screen::ManagerRecordOf(p, bs);
  const std::string font = Trim(manager.TeamFontName);
  // Both boxes are reset, not just the one in use, so a batter on the other side leaves no label
  // or photo of the last one behind. A team without a font name keeps the font already set.
  for (int k = 1; k <= 2; ++k) {
    DisplayItem& small = m.Item("BatterLabel", k);
    DisplayItem& label = m.Item("BatterLabel2", k);
    if (!font.empty()) small.font.family = label.font.family = font;
    small.caption.clear();
    small.visible = label.visible = false;
    m.Item("BatterLabelShape", k, ItemKind::Shape).visible = false;
    m.Item("BatterImage", k, ItemKind::Picture).visible = false;
  }
  DisplayItem& news = m.Item("NewsLabel");
  news.visible = false;
  news.caption.clear();

  const PlayerRecord* r = screen::PlayerOf(p, bs, batter);
  int boxSide = BatterBoxSideOf(p, r);
  m.refresh.BatterBoxSide = boxSide;
  screen::SideColours c = screen::SideColoursOf(p, bs);
  DisplayItem& label = m.Item("BatterLabel2", boxSide);
  DisplayItem& small = m.Item("BatterLabel", boxSide);
  DisplayItem& shape = m.Item("BatterLabelShape", boxSide, ItemKind::Shape);
  for (DisplayItem* item : {&small, &m.Item("BatterLabelPicture", boxSide, ItemKind::Shape), &m.Item("BatterLabel2", 1),
                            &m.Item("BatterLabel2", 2)}) {
    item->foreColor = c.fore;
    item->backColor = c.back;
    item->backOpaque = true;
  }
  label.font.bold = true;
  for (int k = 1; k <= 2; ++k) {
    DisplayItem& s = m.Item("BatterLabelShape", k, ItemKind::Shape);
    s.backColor = c.back;
    s.filled = true;
    DisplayItem& l = m.Item("BatterLabel2", k);
    l.z = std::max(l.z, s.z + 1);
  }
  for (int k : {0, 1, 2, bs == 1 ? 3 : 4}) m.Item("BatterLabelShape", k, ItemKind::Shape).borderColor = c.border;

  std::string text = "  " + (batter == 0 || r == nullptr ? std::string("Select Batter!") : Trim(r->ShortName)) + " ";
  if (r != nullptr) {
    // The day's record appears after his first official at-bat, as in "2 for 3"; a batter who has
    // only walked shows just his name.
    StatLine today = screen::SumLines(r->SplitBattingLines, kGameKind);
    if (today.AtBats > 0) text += Num(today.BaseHits) + " for " + Num(today.AtBats);
  }
  label.autoSize = true;
  m.SetCaption(label, text);
  small.caption = text;
  // The label is placed 20 inside the shape's left edge, so the extra 100 leaves 80 on its right.
  shape.rect.width = label.rect.width + 100;

  // Everything after this block dereferences the player record, so the panel ends here when nobody
  // is chosen. The bunt label is cleared by hand because BuntLabel will not run.
  if (batter == 0 || r == nullptr) {
    m.SetCaption(m.Item("PlayerFrame", bs), "Select Batter!");
    m.SetCaption(m.Item("RatingLabel", bs), "Select Batter!");
    DisplayItem& bunt = m.Item("ExtraBatterLabel");
    bunt.caption.clear();
    bunt.visible = false;
    return;
  }

  DisplayItem& shape1 = m.Item("BatterLabelShape", 1, ItemKind::Shape);
  DisplayItem& shape2 = m.Item("BatterLabelShape", 2, ItemKind::Shape);
  const DisplayItem& fieldBatter = m.Item("BatterLabelPicture", 1, ItemKind::Shape);
  // Box 1 is fixed by its left edge and box 2 by its right: with BatterBoxRightX at 5000 and a
  // width of 1200, box 2 starts at 3800. The widths must therefore be set before this point.
  shape1.rect.left = g.screenField.BatterBoxLeftX;
  shape1.rect.top = fieldBatter.rect.top;
  shape2.rect.left = g.screenField.BatterBoxRightX - shape2.rect.width;
  shape2.rect.top = m.Item("BatterLabelPicture", 2, ItemKind::Shape).rect.top;
  for (int k = 1; k <= 2; ++k) {
    DisplayItem& l = m.Item("BatterLabel2", k);
    const DisplayItem& s = m.Item("BatterLabelShape", k, ItemKind::Shape);
    l.rect.left = s.rect.left + 20;
    l.rect.top = s.rect.top + 20;
    l.tip = "Click to pinch hit for " + Trim(r->LastName) + ".";
  }
  m.refresh.BatterBoxLabelLeft = m.Item("BatterLabel2", 2).rect.left;
  if (!full) m.Item("Picture1", bs, ItemKind::Shape).visible = true;
  const bool pitcherBats = g.BattingOrderPosition[bs][static_cast<std::size_t>(place)] == 1;
  m.Item("PitcherBattingLabel").visible = pitcherBats;
  if (pitcherBats) news.visible = false;

  PhotoChoice photo = FindFieldBatterPhoto(p, batter, boxSide);
  const bool underway = p.session.GameUnderway == "Y";
  // The label waits for the game to be under way, while the photo below is shown whenever one was
  // found.
  if (underway) label.visible = shape.visible = true;
  if (photo.found) {
    DisplayItem& image = m.Item("BatterImage", boxSide, ItemKind::Picture);
    image.picture = photo.source;
    // The photo is centred on the shape: left 1000, width 600 and a photo 200 wide give 1200. With
    // PlayerLabelsWithPhoto at 0 its foot lines up with the shape's foot; otherwise it stands on
    // top of the shape.
    image.rect.left = shape.rect.left + shape.rect.width / 2 - image.rect.width / 2;
    image.rect.top = Pref(p, setting::PlayerLabelsWithPhoto) == 0 ? shape.rect.Bottom() - image.rect.height
                                                                   : shape.rect.top - image.rect.height;
    image.visible = true;
  }

  FillBatterStatBox(p, m, batter);

  std::string note = ChooseNote(p, m, bs, *r);
  if (!note.empty()) {
    news.autoSize = true;
    m.SetCaption(news, " " + note + " ");
    const DisplayItem* newPitcher = m.Find("NewPitcherLabel");
    // A pitcher at bat or a visible NewPitcherLabel keeps the note off the screen. Find may return
    // null, which counts as not visible.
    news.visible = !pitcherBats && (newPitcher == nullptr || !newPitcher->visible);
  }
  BuntLabel(p, m, *r, shape, boxSide);
  TodaysPlateAppearances(p, m, bs, batter, *r);
  OnDeck(p, m, bs, place, boxSide);
}

void DisplayBatterPanel(Program& p) {
  GameScreenModel* m = p.View().Screen();
  if (m == nullptr) return;
  // While the screen is on hold nothing is drawn; the flag records that this panel is still owed a
  // redraw.
  if (m->hold.on) {
    m->hold.batterPanelDue = true;
    return;
  }
  DisplayBatterPanel(p, *m);
}

}  // namespace bb
