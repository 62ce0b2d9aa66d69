// The small status items the whole-screen refresh draws itself: the pitch-mode
// label, the spectator pause button, the pitch count, the ball-strike-foul line,
// the bullpen box, the internet turn marker, the infield button, the fatigue
// label, the runners' labels and photos, the logos, the ball in the pitcher's hand
// and the weather.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/driver/driver_tools.h"
#include "game/game_preferences.h"
#include "game/picture_files.h"
#include "game/play_presentation.h"
#include "game/screen/panel_tools.h"
#include "game/screen/park_layout_in_use.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_settings.h"
#include "game/screen/screen_tools.h"

namespace bb {
namespace {

using screen::Num;
using screen::Pref;
using screen::Twips;

// Colours keep red in the lowest byte and blue in the highest, so 0x0000FF is red.
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kGreen = 0x00FF00;
constexpr std::int32_t kWhite = 0xFFFFFF;

DisplayItem& Park(GameScreenModel& m) { return m.Item("ParkImage", 0, ItemKind::Picture); }
DisplayItem& Board(GameScreenModel& m) { return m.Item("ScorePicture", 0, ItemKind::Shape); }

// The jump grade of a runner by his steal chance.
int JumpGrade(int chance, bool goodJump) {
  // Ranges are tested from the top down, so the first match wins. A chance of 80 gives 7 with a
  // good jump and 6 without; a chance of 30 gives 5 and 0. Without a good jump the grade 1 does
  // not occur.
  if (goodJump) return chance >= 95 ? 9 : chance > 84 ? 8 : chance > 74 ? 7 : chance > 64 ? 6 : 5;
  return chance >= 71 ? 6 : chance > 60 ? 5 : chance > 50 ? 4 : chance > 40 ? 3 : chance > 30 ? 2 : 0;
}

}  // namespace

// Shows which mode is in force, in red for pitch mode. The label is measured before it is placed,
// since both the centring and the vertical offset use its own size.
void DrawPitchModeLabel(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  DisplayItem& label = m.Item("PitchByPitchLabel");
  label.autoSize = true;
  if (g.PitchByPitchMode == 1) {
    // Pitch mode also enables this button; the other branch leaves its state alone.
    m.Item("Command2", 4, ItemKind::Control).enabled = true;
    label.foreColor = kRed;
    m.SetCaption(label, " Pitch Mode ");
  } else {
    label.foreColor = 0;
    m.SetCaption(label, " Ab Mode ");
  }
  const bool full = screen::FullScreenDisplay(p);
  if (full && label.font.points > 10) label.font.points = 10;
  m.AutoSize(label);
  // Replaces the height found by AutoSize, so it must follow that call. At 10 points the height is
  // about 309, and the width stays as measured.
  label.rect.height = Twips(label.font.points * 32.5 * 0.95);
  if (!full) {
    const DisplayItem& date = m.Item("DateLabel");
    label.align = TextAlign::Center;
    label.rect.left = date.rect.left + date.rect.width / 2 - label.rect.width / 2;
    label.rect.top = Twips(date.rect.top - label.rect.height * 1.1);
  } else {
    label.align = TextAlign::Right;
    // The top is counted from the picture's height alone, which puts the label just above its
    // lower edge with a tenth of the label's height to spare.
    label.rect.top = Twips(m.Item("PlayCallPicture", 0, ItemKind::Shape).rect.height - label.rect.height * 1.1);
    if (Pref(p, setting::FullScreenPlayCallBoxShape) == 1) {
      const DisplayItem& three = m.Item("Command2", 3, ItemKind::Control);
      label.rect.left = three.rect.left + three.rect.width / 2 - label.rect.width / 2;
    } else {
      label.rect.left = m.Item("Command2", 5, ItemKind::Control).rect.left;
    }
  }
}

// Places the button under the scoreboard, or near the top of the park when the scoreboard size is
// 0. It is hidden unless both sides are of kind "C", and shown at the scoreboard's width when the
// game speed setting is also 1.
void DrawSpectatorPause(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  DisplayItem& button = m.Item("SpectatorPauseCommand", 0, ItemKind::Control);
  const DisplayItem& board = Board(m);
  const DisplayItem& park = Park(m);
  if (Pref(p, setting::ScoreboardSize) != 0) {
    button.rect.top = park.rect.top + board.rect.Bottom() + 20;
    button.rect.left = board.rect.left + board.rect.width / 2 - button.rect.width / 2;
  } else {
    button.rect.top = 20;
    button.rect.left = park.rect.left + park.rect.width / 2 - button.rect.width / 2;
  }
  if (!(g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C")) {
    button.visible = false;
  } else if (Pref(p, setting::ComputerGameSpeed) == 1) {
    button.rect.width = board.rect.width;
    button.visible = true;
  }
}

void DrawPitchCountLabel(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  DisplayItem& label = m.Item("PitchCountLabel");
  const int fs = screen::SideOf(g.FieldingSide);
  // Position 1 is the pitcher. An unknown fielding side gives 0, which hides the label just as an
  // empty position does, and keeps the lookups below off side 0.
  const int pitcher = fs != 0 ? g.PlayerAtPosition[fs][1] : 0;
  if (pitcher == 0 || Pref(p, setting::ShowPitchCount) != 1) {
    label.visible = false;
    return;
  }
  const int pitches = g.GamePitchCount[fs][static_cast<std::size_t>(pitcher)];
  const DisplayItem& shape = m.Item("DlabShape", 1, ItemKind::Shape);
  label.autoSize = true;
  label.font.points = m.Item("Dlab", 1).font.points;
  m.SetCaption(label, " " + Num(pitches) + " ");
  // The height is set after the caption so that it follows the shape rather than the text. The
  // width then serves to line up the right edges.
  label.rect.height = shape.rect.height - 10;
  label.backOpaque = true;
  const int* epc = EstimatedPitchCountOf(p, fs, pitcher);
  // Red needs the rule in force, an estimate on record and a count strictly above it: with an
  // estimate of 80, pitch 80 is still white and pitch 81 turns red.
  label.backColor = screen::EstimatedPitchCountRule(p) && epc != nullptr && *epc < pitches ? kRed : kWhite;
  label.rect.left = shape.rect.Right() - label.rect.width;
  label.rect.top = m.Item("DlabPicture", 1, ItemKind::Shape).rect.top - label.rect.height - 5;
  label.visible = true;
}

// Draws the sequence now shown; the other overload lets a caller supply its own text.
void DrawBallStrikeFoulLabel(Program& p, GameScreenModel& m) { DrawBallStrikeFoulLabel(p, m, ShownPitchSequence(p)); }

void DrawBallStrikeFoulLabel(Program& p, GameScreenModel& m, const std::string& sequence) {
  const GameState& g = *p.game;
  DisplayItem& label = m.Item("BallStrikeFoulLabel");
  // Outside pitch mode, or before there is a sequence to show, the label is hidden and keeps its
  // old caption and place.
  if (g.PitchByPitchMode != 1 || sequence.empty()) {
    label.visible = false;
    return;
  }
  label.autoSize = true;
  m.SetCaption(label, " " + sequence + " ");
  const DisplayItem& park = Park(m);
  label.rect.left = park.rect.width / 2 - label.rect.width / 2;
  label.rect.top = park.rect.Bottom() - label.rect.height - 40;
  label.visible = true;
}

// Rebuilds the list of pitchers warming up from nothing. Cells and BullpenRows are cleared and
// filled together, so entry n of BullpenRows names the side and roster index behind row n. Keep
// the two in step. With the warm-up rule off both end empty and the box is hidden.
void DrawBullpenBox(Program& p, GameScreenModel& m) {
  GameState& g = *p.game;
  DisplayItem& list = m.Item("BullpenList", 0, ItemKind::TextTable);
  DisplayItem& box = m.Item("BullpenPicture", 0, ItemKind::Shape);
  if (list.parent.name.empty()) m.SetParent(list, "BullpenPicture");
  list.cells.clear();
  m.refresh.BullpenRows.clear();
  const bool rule = GameRulesOf(p).BullpenWarmUpRule != 0;
  if (rule) {
    for (int side = 1; side <= 2; ++side) {
      const TeamRecord& team = screen::TeamRecordOf(p, side);
      for (int index = 1; index <= kRosterSize; ++index) {
        const std::uint8_t state = g.BullpenWarmState[side][static_cast<std::size_t>(index)];
        // State 1 is shown as Warming and state 2 as Ready; a player in another state gets no row.
        if (state != 1 && state != 2) continue;
        const PlayerRecord* r = screen::PlayerOf(p, side, index);
        if (r == nullptr) continue;
        std::string epc;
        const int* estimate = EstimatedPitchCountOf(p, side, index);
        // A player without an estimate counts as 0, and an estimate below 1 is shown even when the
        // estimate rule is off.
        const int e = estimate != nullptr ? *estimate : 0;
        if (screen::EstimatedPitchCountRule(p) || e < 1) {
          // Rounds to the nearest multiple of 5: 77 gives floor(15.9) * 5 = 75 and 78 gives
          // floor(16.1) * 5 = 80.
          epc = "(" + Num(5 * static_cast<long long>(std::floor(e / 5.0 + 0.5)));
          if (p.working->ShortRestFlag[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)] == 1) epc += "-s";
          epc += ")";
        }
        // Only the part before the status is cut to 22 characters, so Warming or Ready and the
        // marks after it stay whole. A three-letter team, an eleven-letter name and "(80)" take
        // 21.
        std::string row = screen::LeftN(Trim(team.TeamAbbreviation) + " " + std::string(1, r->Throws) + " " +
                                            screen::LeftN(r->ShortName, 11) + epc,
                                        22) +
                          " " + (state == 1 ? "Warming" : "Ready");
        const int count = g.BullpenWarmCount[side][static_cast<std::size_t>(index)];
        // One mark for each threshold passed: a count of 6 adds none, 7 adds one, 8 adds two and 9
        // or more adds three.
        for (int mark : {6, 7, 8}) {
          if (count > mark) row += "!";
        }
        list.cells.push_back({row});
        m.refresh.BullpenRows.emplace_back(side, index);
      }
    }
  }
  const bool closed = false;  // the box's "X" is not offered on this screen
  // The box shows one to four rows. With more it is hidden, although the cells and BullpenRows
  // still hold them.
  box.visible = rule && !list.cells.empty() && list.cells.size() <= 4 && !closed;
  list.visible = box.visible;
}

// Shows whose turn it is in an internet game, green for the local side and red otherwise. A local
// side of 0 hides the marker.
void DrawControlMarker(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  DisplayItem& marker = m.Item("ControlShape", 0, ItemKind::Shape);
  marker.rect.left = m.Item("PbpPicture", 0, ItemKind::Shape).rect.width - marker.rect.width - 100;
  marker.rect.top = m.Item("PBPLabel", 2).rect.top + 10;
  marker.filled = true;
  if (g.InternetLocalSide != 0) {
    const DisplayItem* first = m.Find("Command2", 1);
    // The local side must be the one calling and the first button must be enabled. Find is used so
    // that a button that does not exist yet counts as enabled.
    bool ours = g.InternetLocalSide == g.CallingTeamSide && (first == nullptr || first->enabled);
    marker.backColor = ours ? kGreen : kRed;
    marker.visible = true;
  } else {
    marker.visible = false;
  }
}

void DrawInfieldButton(Program& p, GameScreenModel& m) {
  GameState& g = *p.game;
  // Drawing also changes the game here: an empty alignment is stored as NORMAL, so later readers
  // of the state see the same word as the captions.
  if (g.InfieldDefense.Text().empty()) g.InfieldDefense = "NORMAL";
  const std::string alignment = g.InfieldDefense.Text();
  DisplayItem& button = m.Item("InfieldLabel");
  DisplayItem& extra = m.Item("ExtraInfieldLabel");
  if (screen::FullScreenDisplay(p)) {
    // On the full screen the main button drops the "IF: " prefix for anything but NORMAL, while
    // the extra label keeps it.
    m.SetCaption(button, alignment == "NORMAL" ? "IF: " + alignment : alignment);
    m.SetCaption(extra, "IF: " + alignment);
  } else {
    m.SetCaption(button, "Infield: " + alignment);
    m.SetCaption(extra, "Infield: " + alignment);
  }
  extra.foreColor = alignment == "NORMAL" ? 0 : kRed;
}

// Empties and hides the label and takes away its tip and colour, so nothing from an earlier draw
// remains. It is still centred across the first shape and given its height.
void DrawFatigueLabel(Program&, GameScreenModel& m) {
  DisplayItem& label = m.Item("FatigueLabel");
  const DisplayItem& shape = m.Item("DlabShape", 1, ItemKind::Shape);
  m.SetCaption(label, "");
  label.visible = false;
  label.foreColor = 0;
  label.tip.clear();
  label.rect.left = shape.rect.left + shape.rect.width / 2 - label.rect.width / 2;
  label.rect.height = shape.rect.height;
}

// Hides the items of each base and then shows those with a runner. It also hides the runner
// photos, so DrawBaseRunnerPhotos has to come afterwards; that function also takes its positions
// from the shapes placed here.
void DrawRunnerLabels(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  // An unknown batting side falls back to side 1, so the colours and the player arrays have a
  // valid index.
  const int bs = screen::SideOf(g.BattingSide) != 0 ? g.BattingSide : 1;
  const screen::SideColours c = screen::SideColoursOf(p, bs);
  const DisplayItem& park = Park(m);
  const ParkLayoutRecord& layout = ParkLayoutInUse(p);
  const DisplayItem& hold = m.Item("HoldLabel");
  const bool hide = screen::HideRealStats(p);
  for (int base = 1; base <= 3; ++base) {
    DisplayItem& label2 = m.Item("RunnerLabel2", base);
    DisplayItem& small = m.Item("RunnerLabel", base);
    DisplayItem& picture = m.Item("RunnerLabelPicture", base, ItemKind::Shape);
    DisplayItem& shape = m.Item("RunnerLabelShape", base, ItemKind::Shape);
    m.SetCaption(label2, "");
    picture.visible = label2.visible = shape.visible = false;
    m.Item("BaseRunnerImage", base, ItemKind::Picture).visible = false;
    for (DisplayItem* item : {&small, &picture, &label2}) {
      item->foreColor = c.fore;
      item->backColor = c.back;
      item->backOpaque = true;
    }
    shape.backColor = c.back;
    shape.filled = true;
    shape.borderColor = c.border;
    // The text must lie over its shape, so its layer is raised to at least one above.
    label2.z = std::max(label2.z, shape.z + 1);
    const int runner = g.Runners.RunnerOnBase(base);
    const PlayerRecord* r = screen::PlayerOf(p, bs, runner);
    // Without a player record the base counts as empty. The other items were hidden above, which
    // leaves only the small label.
    if (r == nullptr) {
      small.visible = false;
      continue;
    }
    // A runner playing hurt keeps three quarters of his rating, rounded half up: 7 becomes 5.25
    // and shows as 5, 6 becomes 4.5 and also shows as 5.
    const double f = g.PlayingHurt[bs][static_cast<std::size_t>(runner)] == 1 ? 0.75 : 1;
    const long long rating = static_cast<long long>(f * r->BaseRunningRating + 0.5);
    std::string text = Trim(Trim(r->ShortName).substr(0, 14));
    if (!hide) text += " " + Num(rating);
    const int chance = g.StealSuccessChance[static_cast<std::size_t>(base)];
    if (screen::StealSuccessRule(p)) {
      text += " " + Num(chance) + "%";
    } else {
      // Only a runner on first can get the better grades, and only while the defence plays behind
      // him. Runners on second and third use the lower scale whatever the hold state.
      const bool goodJump = base == 1 && g.HoldRunnerState == RunnerHold::Behind;
      text += " J" + Num(JumpGrade(chance, goodJump));
    }
    m.SetCaption(label2, " " + text + " ");
    std::string icon;
    // The small label has room for a few characters only. It takes the uniform number below 100,
    // then the initials if real statistics are hidden, and otherwise the rating. A blank name
    // gives a space instead of reading the first character of an empty string.
    if (kChalkboardNumbers == 1) {
      if (r->UniformNumber < 100) icon = Num(r->UniformNumber);
      else if (hide) icon = std::string(1, Trim(r->FirstName).empty() ? ' ' : Trim(r->FirstName)[0]) +
                            std::string(1, Trim(r->LastName).empty() ? ' ' : Trim(r->LastName)[0]);
      else icon = Num(rating);
    } else {
      icon = text;
    }
    m.SetCaption(small, icon);
    small.tip = label2.tip = "Click to pinch run for " + TrimRight(r->ShortName) + ".";
    small.rect.left = 0;
    picture.rect.width = kChalkboardNumbers == 1 ? m.layout.ChalkboardIconWidth : shape.rect.width;
    shape.rect.width = label2.rect.width + 80;
    small.rect.width = picture.rect.width;
    const std::size_t b = static_cast<std::size_t>(base);
    // RunnerLeft is a percentage of the park's width: 50 in a park 10000 wide that starts at 0
    // gives 5000. The result is kept at least 30 inside the left edge.
    double x = park.rect.left + layout.RunnerLeft[b] / 100.0 * park.rect.width;
    x = std::max(x, park.rect.left + 30.0);
    // Keeps room on the right for the picture and the hold label. With the park ending at 10000, a
    // picture of 1500 and a hold label of 1000, an x above 7500 is moved back to 7300.
    if (x + picture.rect.width + hold.rect.width + 200 > park.rect.Right() + 200) {
      x = park.rect.Right() - picture.rect.width - hold.rect.width - 200.0;
    }
    picture.rect.left = Twips(x + 60);
    label2.rect.left = picture.rect.left + 40;
    // The shape starts 80 left of the text and was made 80 wider, so the two end at the same right
    // edge.
    shape.rect.left = picture.rect.left - 40;
    label2.visible = small.visible = shape.visible = true;
  }
  // Done after the loop because the label is attached to the right edge of first base's text,
  // which gets its width and place there. It starts 20 higher and is 40 taller, so it stands out
  // by 20 above and below.
  DisplayItem& holdLabel = m.Item("HoldLabel");
  const DisplayItem& first = m.Item("RunnerLabel2", 1);
  m.SetCaption(holdLabel, HoldText(g.HoldRunnerState));
  holdLabel.tip = g.HoldRunnerState == RunnerHold::Holding ? "Holding the runner" : "Playing behind the runner";
  holdLabel.rect.left = first.rect.Right();
  holdLabel.rect.top = first.rect.top - 20;
  holdLabel.rect.height = first.rect.height + 40;
  holdLabel.font.points = first.font.points;
  // The hold state concerns first base only, so the label is hidden while that base is empty.
  holdLabel.visible = g.Runners.RunnerOnBase(1) != 0;
}

// Hangs the box under whatever stands in the middle of the screen: the scoreboard, the ticker's
// line if that rule is on, or a stat box at location 1. It reads the stat boxes' places, so
// PlaceStatBoxes must have run first for them to be current.
void PlaceBullpenBox(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  DisplayItem& box = m.Item("BullpenPicture", 0, ItemKind::Shape);
  const DisplayItem& board = Board(m);
  const int ticker = screen::Rules(p).TenMinuteTicker != 0 ? 1 : 0;
  const int tickerHeight = m.Item("TickerOnOffLabel").rect.height;
  box.rect.left = board.rect.left + board.rect.width / 2 - box.rect.width / 2;
  if (!screen::FullScreenDisplay(p)) {
    box.rect.top = board.rect.Bottom() + 30 + (tickerHeight + 45) * ticker;
    return;
  }
  box.rect.top = board.rect.Bottom() + 10 + (tickerHeight + 45) * ticker;
  const int batterAt = Pref(p, setting::BatterStatBoxLocation), pitcherAt = Pref(p, setting::PitcherStatBoxLocation);
  const int height1 = m.Item("Picture1", 1, ItemKind::Shape).rect.height;
  const int bs = screen::SideOf(g.BattingSide) != 0 ? g.BattingSide : 1, fs = bs == 1 ? 2 : 1;
  // A single stat box under the scoreboard pushes the bullpen box 20 below it. The first box's
  // height serves for either, as both are sized alike.
  if (batterAt == 1 && pitcherAt != 1) box.rect.top = m.Item("Picture1", bs, ItemKind::Shape).rect.top + height1 + 20;
  if (pitcherAt == 1 && batterAt != 1) box.rect.top = m.Item("Picture1", fs, ItemKind::Shape).rect.top + height1 + 20;
  // Two stat boxes at location 1 are stacked under the scoreboard and fill that column. The
  // bullpen box then moves to a bottom corner, and the chance grid is set just above it with a gap
  // of one percent of the grid's height.
  if (batterAt == 1 && pitcherAt == 1) {
    box.rect.top = m.H() - box.rect.height - 10;
    box.rect.left = Pref(p, setting::PlayCallBoxSide) == 1 ? m.W() - box.rect.width - 10 : 10;
    DisplayItem& grid = m.Item("ChanceGrid", 0, ItemKind::TextTable);
    grid.rect.left = box.rect.left;
    grid.rect.top = Twips(box.rect.top - grid.rect.height * 1.01);
  }
}

// Puts each runner's photo at his label, so it needs the shapes as DrawRunnerLabels left them.
// Empty bases are skipped, their photos having been hidden there.
void DrawBaseRunnerPhotos(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  const bool always = Pref(p, setting::FieldPhotoRunners) == 1;
  for (int base = 1; base <= 3; ++base) {
    if (g.Runners.RunnerOnBase(base) == 0) continue;
    PhotoChoice choice = FindBaseRunnerPhoto(p, base);
    DisplayItem& image = m.Item("BaseRunnerImage", base, ItemKind::Picture);
    const DisplayItem& shape = m.Item("RunnerLabelShape", base, ItemKind::Shape);
    image.picture = choice.source;
    if (!choice.found) {
      // Without a photo the text label has to name the runner, so it and its shape are shown
      // again.
      m.Item("RunnerLabel2", base).visible = true;
      m.Item("RunnerLabelShape", base, ItemKind::Shape).visible = true;
      image.visible = false;
    }
    if (always) image.visible = true;
    image.rect.left = shape.rect.left + shape.rect.width / 2 - image.rect.width / 2;
    // At second base the photo stands on top of the label; at first and third it hangs below.
    image.rect.top = base == 2 ? shape.rect.top - image.rect.height : shape.rect.Bottom();
  }
}

// Makes both logos squares of the scoreboard's height and sets them against its two ends. On the
// full screen a stat box in a top corner can change that, in two steps: corner moves a single
// logo, and then the flag below may move both.
void PlaceTeamLogos(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  const DisplayItem& board = Board(m);
  DisplayItem& logo1 = m.Item("TeamImage", 1, ItemKind::Picture);
  DisplayItem& logo2 = m.Item("TeamImage", 2, ItemKind::Picture);
  for (DisplayItem* logo : {&logo1, &logo2}) logo->rect.width = logo->rect.height = board.rect.height;
  if (!screen::FullScreenDisplay(p)) {
    logo1.rect.top = logo2.rect.top = 0;
    logo1.rect.left = board.rect.left - logo1.rect.width;
    logo2.rect.left = board.rect.Right();
    return;
  }
  logo1.rect.top = logo2.rect.top = board.rect.top;
  logo1.rect.left = board.rect.left - logo1.rect.width;
  logo2.rect.left = board.rect.Right();
  const int park = Park(m).rect.width;
  bool below = false;
  auto corner = [&](int side, int ownAt, int otherAt, const char* photoName) {
    // Only a side whose own stat box is at location 2 has its logo moved.
    if (ownAt != 2) return;
    DisplayItem& logo = side == 1 ? logo1 : logo2;
    const DisplayItem& photo = m.Item(photoName, 0, ItemKind::Picture);
    logo.rect.top = photo.rect.top;
    if (side == 1) logo.rect.left = photo.visible ? photo.rect.width + 20 : 1;
    else logo.rect.left = park - logo.rect.width - 1 - (photo.visible ? photo.rect.width - 20 : 0);
    // The space under the scoreboard is free unless the other box is at location 1. With the
    // batter box at 2 and the pitcher box at 1 the batting side's logo stays in the corner; with
    // the pitcher box at 3 both logos go under the scoreboard.
    if (otherAt != 1) below = true;
  };
  const int batterAt = Pref(p, setting::BatterStatBoxLocation), pitcherAt = Pref(p, setting::PitcherStatBoxLocation);
  const int bs = screen::SideOf(g.BattingSide) != 0 ? g.BattingSide : 1;
  corner(bs, batterAt, pitcherAt, "ExtraBatterImage");
  corner(bs == 1 ? 2 : 1, pitcherAt, batterAt, "ExtraPitcherImage");
  if (below) {
    // Replaces every place set above, so it must come last. The logos are lined up with the
    // scoreboard's outer edges from the inside.
    logo1.rect.top = logo2.rect.top = board.rect.Bottom() + 10;
    logo1.rect.left = board.rect.left;
    logo2.rect.left = board.rect.Right() - logo2.rect.width;
  }
}

// Puts the ball at the lower edge of the first player label, towards the right for a left-handed
// pitcher and towards the left otherwise. An unknown fielding side or pitcher is treated as
// right-handed.
void PlaceBallInHand(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  DisplayItem& ball = m.Item("Ball", 0, ItemKind::Shape);
  const DisplayItem& shape = m.Item("DlabShape", 1, ItemKind::Shape);
  const int fs = screen::SideOf(g.FieldingSide);
  const PlayerRecord* pitcher = fs != 0 ? screen::PlayerOf(p, fs, g.PlayerAtPosition[fs][1]) : nullptr;
  const bool lefty = pitcher != nullptr && pitcher->Throws == 'L';
  const int top = Twips(shape.rect.top + shape.rect.height * 0.95);
  double left;
  if (Pref(p, setting::FielderLabelLastName) == 1) {
    left = lefty ? shape.rect.left + shape.rect.width * 0.8 - ball.rect.width : shape.rect.left + shape.rect.width * 0.2 + ball.rect.width;
  } else {
    left = lefty ? shape.rect.Right() - ball.rect.width : shape.rect.left;
  }
  // A top of 10 or less means the label has no usable place yet, so the ball keeps its last
  // position.
  if (top > 10) {
    ball.rect.top = top;
    ball.rect.left = Twips(left);
  }
  ball.backColor = kWhite;
  ball.filled = true;
  ball.visible = true;
  m.Item("BlackBall", 0, ItemKind::Shape).visible = false;
}

// Builds the direction and, below it, the speed. "Out to RF" at 12 gives "Out RF" over "12 mph". A
// dome forces the speed to 0, so it shows the single word Dome.
std::string WindLabelText(const std::string& windDirection, int windSpeed, const std::string& precipitation) {
  const bool dome = precipitation == "Dome";
  const int speed = dome ? 0 : windSpeed;
  std::string text;
  // The last three characters hold the field's short name, with a space trimmed off when it has
  // two letters. The length test keeps size() - 3 from wrapping round on a shorter text, which
  // would make substr throw.
  auto tail = [&windDirection] { return Trim(windDirection.size() > 3 ? windDirection.substr(windDirection.size() - 3) : windDirection); };
  if (speed == 0) text = "Calm";
  else if (windDirection.rfind("Out", 0) == 0) text = "Out " + tail();
  else if (windDirection.rfind("In", 0) == 0) text = "In " + tail();
  else if (windDirection.rfind("Left", 0) == 0) text = "L to R";
  else if (windDirection.rfind("Right", 0) == 0) text = "R to L";
  // Must follow the tests above, because a dome's speed of 0 has already set the text to Calm.
  if (dome) text = "Dome";
  if (speed > 0) text += "\r" + Num(speed) + " mph";
  return text;
}

// Levels outside the range take the nearest end, so -1 gives picture 0 and 9 gives picture 7.
int WeatherPictureIndex(Program& p) {
  // The picture of the game's weather state (a dome's is the clear sky).
  return std::clamp(p.game->Weather.PrecipitationLevel, 0, 7);
}

// Stacks the weather picture and the wind text beside the scoreboard. It steps past the second
// logo, so PlaceTeamLogos should have set that logo's width before.
void DrawWeather(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  DisplayItem& image = m.Item("WeatherImage", 0, ItemKind::Picture);
  DisplayItem& wind = m.Item("WindLabel");
  if (Pref(p, setting::ShowCurrentWeather) != 1) {
    image.visible = wind.visible = false;
    return;
  }
  const DisplayItem& board = Board(m);
  image.rect.width = image.rect.height = Twips(0.55 * board.rect.height);
  wind.rect.width = image.rect.width;
  // Picture, gap and text together match the scoreboard's height: at 1000 they are 550, 20 and
  // 430.
  wind.rect.height = board.rect.height - image.rect.height - 20;
  image.rect.top = board.rect.top;
  double left = board.rect.Right() + image.rect.width * 0.05;
  const DisplayItem& logo = m.Item("TeamImage", 2, ItemKind::Picture);
  // Each visible item to the right of the scoreboard pushes the picture out by its own width;
  // hidden ones take no room.
  if (logo.visible) left += logo.rect.width;
  const DisplayItem* uniform = m.Find("HiddenUniformImage", 2);
  if (uniform != nullptr && uniform->visible) left += uniform->rect.width;
  image.rect.left = Twips(left);
  const GameWeather& w = g.Weather;
  image.picture = PictureSource{PictureSource::Kind::Generic, "", WeatherIconName(WeatherPictureIndex(p)), false};
  image.visible = true;
  wind.wordWrap = true;
  wind.align = TextAlign::Center;
  m.SetCaption(wind, WindLabelText(w.WindDirection, w.WindSpeed, w.Precipitation));
  wind.rect.left = image.rect.left;
  wind.rect.top = image.rect.Bottom() + 20;
  wind.visible = true;
}

}  // namespace bb
