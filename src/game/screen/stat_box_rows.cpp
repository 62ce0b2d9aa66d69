// The two stat boxes' texts: the batter's box (name line, rating line and the real,
// replay and today rows under the chosen headings) and the pitcher's box with the
// count beside his field label and the fatigue note under it.
#include <cmath>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "game/game_preferences.h"
#include "game/picture_files.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_settings.h"
#include "game/screen/screen_tools.h"

namespace bb {
namespace {

using screen::Num;
using screen::Pref;
using screen::RightN;
using screen::Str;

// One column of the table. HeadingRow and ValueRow both walk the same list of these, so the
// headings and the figures line up by character count.
struct Heading {
  std::string text;  // trimmed, upper case
  int width;         // 0: not a heading of the table
};

// The width of a heading in the batter's or the pitcher's table; 0 when unknown.
int BatterWidth(const std::string& h) {
  // Widths are in characters and include the gap to the column before. A new heading needs an
  // entry here and a branch in BatterValue: without the entry its value is left out, without the
  // branch its column is blank.
  static const std::pair<const char*, int> kWidths[] = {
      {"AB", 4}, {"H", 4},  {"2B", 3}, {"3B", 3},   {"HR", 3},  {"XB", 4},  {"RBI", 4}, {"BB", 4},  {"K", 4},  {"PA", 4},
      {"R", 4},  {"G", 4},  {"SB", 4}, {"CS", 3},   {"GIDP", 5}, {"AVG", 6}, {"OB", 6},  {"SLUG", 6}, {"OPS", 6}};
  for (const auto& [name, width] : kWidths) {
    if (h == name) return width;
  }
  return 0;
}
int PitcherWidth(const std::string& h) {
  // The pitcher's counterpart, paired in the same way with PitcherValue. The same heading may
  // differ in meaning between the two boxes, as H does: hits made there, hits allowed here.
  static const std::pair<const char*, int> kWidths[] = {
      {"ERA", 6}, {"R", 4},  {"ER", 4},  {"W", 3},   {"L", 3},    {"SV", 3},  {"IP", 6},  {"H", 4},  {"HR", 3},
      {"BB", 4},  {"K", 4},  {"AVG", 6}, {"WHIP", 6}, {"H/9", 6}, {"HR/9", 6}, {"K/9", 6}, {"W/9", 6}};
  for (const auto& [name, width] : kWidths) {
    if (h == name) return width;
  }
  return 0;
}

// Reads entries 1..13 in order. Upper case lets a heading typed in small letters match the width
// tables, which are searched by exact text; `widthOf` says which table applies. Empty and unknown
// texts stay in the list with width 0 and are dealt with by the row builders.
std::vector<Heading> Headings(Program& p, TextArray field, int (*widthOf)(const std::string&)) {
  std::vector<Heading> out;
  for (std::size_t i = 1; i <= 13; ++i) {
    std::string h = screen::Upper(Trim(screen::Prefs(p).Get(field, i)));
    out.push_back({h, widthOf(h)});
  }
  return out;
}

// Reads the same preference as DisplayStatBoxPhoto, with the same third argument, so text and
// photo start from the same choice.
bool InsetPhoto(Program& p) {
  return Get(screen::Prefs(p), setting::StatBoxInsetPhoto, screen::FullScreenDisplay(p) ? 1 : 0) == 1;
}
// The seven-character row labels are used when neither the photo nor the full-screen layout takes
// the room; otherwise one letter stands for the row.
bool LongLabels(Program& p) { return !InsetPhoto(p) && !screen::FullScreenDisplay(p); }

// The heading row: a pad, then each heading (not empty, not beginning with "-")
// right-aligned in its width; an unknown heading takes 3 places, or 4 for "G" in
// the pitcher's box.
std::string HeadingRow(const std::vector<Heading>& headings, bool longLabels, bool pitcher) {
  // The pad is as wide as the labels RowLabel returns, 7 or 1. With short labels, AB and H (4
  // places each) give one blank, then "  AB", then "   H".
  std::string row(longLabels ? 7 : 1, ' ');
  for (const Heading& h : headings) {
    if (h.text.empty() || h.text[0] == '-') continue;
    int width = h.width != 0 ? h.width : (pitcher && h.text == "G" ? 4 : 3);
    row += RightN(h.text, static_cast<std::size_t>(width));
  }
  return row;
}

// Turns a rate text back into a number so that it can be formatted anew or added. Blank text
// counts as 0, and so does text that std::stod rejects by throwing; ".312" gives 0.312.
double Number(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty()) return 0;
  try {
    return std::stod(t);
  } catch (...) {
    return 0;
  }
}

std::string OnBaseText(double v) { return v > 1 ? "1.000" : FormatNumber(v, ".000"); }
// Slugging and OPS can pass 1, so they get a pattern with a place before the point and are not
// capped as the on-base text is: 1.25 stays 1.250, while 0.5 shows as .500.
std::string SluggingText(double v) { return v >= 1 ? FormatNumber(v, "#.000") : FormatNumber(v, ".000"); }

// Counts come from `s`, the running and games figures from `e`, and the averages from `t`. In the
// rate texts entries 1 and 2 are the vL and vR splits of the rating line, and entry 3 is the one
// the table uses. The heading must already be in upper case.
std::string BatterValue(const std::string& h, const StatLine& s, const BattingExtraLine& e, const BatterRateTexts& t) {
  if (h == "AB") return Str(s.AtBats);
  if (h == "H") return Str(s.BaseHits);
  if (h == "2B") return Str(s.Doubles);
  if (h == "3B") return Str(s.Triples);
  if (h == "HR") return Str(s.HomeRuns);
  // Extra-base hits: 3 doubles, 1 triple and 2 home runs give 6.
  if (h == "XB") return Str(s.Doubles + s.Triples + s.HomeRuns);
  if (h == "RBI") return Str(s.RunsBattedIn);
  if (h == "BB") return Str(s.BasesOnBalls);
  if (h == "K") return Str(s.Strikeouts);
  if (h == "PA") return Str(s.AtBats + s.BasesOnBalls + s.SacrificeHits + s.SacrificeFlies);
  if (h == "R") return Str(e.BatterRuns);
  if (h == "G") return Str(e.GamesPlayed);
  if (h == "SB") return Str(e.StolenBases);
  if (h == "CS") return Str(e.CaughtStealing);
  if (h == "GIDP") return Str(e.GroundedIntoDoublePlays);
  if (h == "AVG") return OnBaseText(Number(t.SplitAvgText[3]));
  if (h == "OB") return OnBaseText(Number(t.SplitObpText[3]));
  if (h == "SLUG") return SluggingText(Number(t.SplitSlgText[3]));
  // Adds the values of the same two texts the OB and SLUG columns read: .350 and .450 give .800.
  if (h == "OPS") return SluggingText(Number(t.SplitObpText[3]) + Number(t.SplitSlgText[3]));
  return std::string();
}

// Each heading's value right-aligned in its width; nothing for an unknown heading.
template <class ValueOf>
std::string ValueRow(std::string row, const std::vector<Heading>& headings, bool skipDash, ValueOf valueOf) {
  for (const Heading& h : headings) {
    if (h.text.empty() || (skipDash && h.text[0] == '-') || h.width == 0) continue;
    // `row` comes in holding the row's label, which fills the same places as the heading row's
    // pad, so each value ends under the last letter of its heading.
    row += RightN(valueOf(h.text), static_cast<std::size_t>(h.width));
  }
  return row;
}

// Makes sure rows 0..3 exist: headings, then one row per stat set. SetRow indexes without a check,
// so a grid must pass through here first. Growing the table keeps what the rows already hold.
DisplayItem& GridOf(GameScreenModel& m, int side) {
  DisplayItem& grid = m.Item("Grid", side, ItemKind::TextTable);
  if (grid.cells.size() < 4) grid.cells.resize(4, std::vector<std::string>(1));
  return grid;
}
// A whole row is a single cell; its columns exist only as spaces in the text, so they need a font
// of fixed width to line up.
void SetRow(DisplayItem& grid, int row, const std::string& text) {
  grid.cells[static_cast<std::size_t>(row)].assign(1, text);
}

// `statSet` must be 1..3, as it indexes the tables directly; entry 0 is a filler. In a playoff
// game the second row holds the playoff record and is labelled for it.
std::string RowLabel(int statSet, bool longLabels, bool playoff) {
  static const char* kShort[] = {"", "R", "C", "G"};
  static const char* kLong[] = {"", "Real   ", "Replay ", "Game   "};
  if (statSet == 2 && playoff) return longLabels ? "Playoff" : "P";
  return longLabels ? kLong[statSet] : kShort[statSet];
}

// Fills the name line and gives it the team's colours. The callers copy those colours to the
// ratings line and the grid, so this has to run before them.
void NameLine(Program& p, GameScreenModel& m, int side, const PlayerRecord& r, const std::string& tail, bool penalty) {
  DisplayItem& frame = m.Item("PlayerFrame", side);
  const TeamRecord& team = screen::TeamRecordOf(p, side);
  frame.rect.left = 0;
  frame.foreColor = team.HomeForeColor;
  frame.backColor = team.HomeBackColor;
  frame.backOpaque = true;
  std::string text = InsetPhoto(p) ? std::string(6, ' ') : std::string();
  // Numbers above 99 are left out of the line.
  if (r.UniformNumber <= 99) text += Num(r.UniformNumber) + "  ";
  text += tail;
  text = Trim(text);
  // Added after the trimming so that the gap before the warning stays. It takes both the caller's
  // flag and the preference.
  if (penalty && Pref(p, setting::ShowUsagePenalty) == 1) text += "     USAGE!";
  m.SetCaption(frame, text);
  frame.tip = "Click to view statistics for " + TrimRight(r.FirstName) + " " + TrimRight(r.LastName);
}

// Drops one leading blank, so that the rates joined with slashes read as one group without gaps.
std::string NoLeadingBlank(const std::string& s) { return !s.empty() && s[0] == ' ' ? s.substr(1) : s; }

// Builds the part put before a batting pitcher's splits, such as "Pitches 42(EPC 45-s)  ". The
// bracket appears under the estimated pitch count rule, "-s" marks a set short rest flag, and a
// missing estimate shows as 0.
std::string PitchCountPart(Program& p, int side, int index) {
  const GameState& g = *p.game;
  std::string text = "Pitches " + Num(g.GamePitchCount[side][static_cast<std::size_t>(index)]);
  if (screen::EstimatedPitchCountRule(p)) {
    const int* epc = EstimatedPitchCountOf(p, side, index);
    text += "(EPC " + Num(epc != nullptr ? *epc : 0);
    if (p.working->ShortRestFlag[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)] == 1) text += "-s";
    text += ")";
  }
  return text + "  ";
}

}  // namespace

namespace {

// `start` must be the earlier copy of the same player's record. The subtraction is done in int and
// cast back, so in the one-byte fields a start above the present value would wrap: 2 less 3
// becomes 255.
BattingExtraLine PlayoffExtrasToday(const BattingExtraLine& now, const BattingExtraLine& start) {
  BattingExtraLine e;
  e.GamesPlayed = static_cast<std::int16_t>(now.GamesPlayed - start.GamesPlayed);
  e.BatterRuns = static_cast<std::uint8_t>(now.BatterRuns - start.BatterRuns);
  e.StolenBases = static_cast<std::uint8_t>(now.StolenBases - start.StolenBases);
  e.CaughtStealing = static_cast<std::uint8_t>(now.CaughtStealing - start.CaughtStealing);
  e.GroundedIntoDoublePlays = static_cast<std::uint8_t>(now.GroundedIntoDoublePlays - start.GroundedIntoDoublePlays);
  return e;
}

}  // namespace

// Writes the name line, the ratings line and the four grid rows for one batter. An unknown player
// leaves the box as it was.
void FillBatterStatBox(Program& p, GameScreenModel& m, int batter) {
  GameState& g = *p.game;
  // A batting side other than 1 or 2 falls back to 1, since `bs` indexes the per-side tables
  // below.
  int bs = screen::SideOf(g.BattingSide) != 0 ? g.BattingSide : 1;
  PlayerRecord* r = screen::PlayerOf(p, bs, batter);
  if (r == nullptr) return;
  const bool playoff = screen::PlayoffGame(p);
  const bool inset = InsetPhoto(p), longLabels = LongLabels(p);
  int place = BattingPlaceOf(g, bs, batter);
  std::string tail = "(" + std::string(1, r->Bats) + ") " + TrimRight(r->FirstName) + " " + TrimRight(r->LastName) + " " +
                     PositionAbbreviation(place > 0 ? g.BattingOrderPosition[bs][static_cast<std::size_t>(place)] : 0);
  NameLine(p, m, bs, *r, tail, m.refresh.BatterUsagePenaltyFlag == 1);
  std::vector<Heading> headings = Headings(p, setting::BatterStatColumns, BatterWidth);
  DisplayItem& grid = GridOf(m, bs);
  SetRow(grid, 0, HeadingRow(headings, longLabels, false));
  const DisplayItem& frame = m.Item("PlayerFrame", bs);
  // Set 1 is the real record, 2 the replay and 3 today's game; each is also the number of its grid
  // row.
  for (int statSet = 1; statSet <= 3; ++statSet) {
    RateStatContext ctx;
    ctx.PlayoffGameDisplay = playoff;
    BatterRateTexts t = CalcBatterRateStats(p, bs, batter, statSet, ctx);
    if (statSet == 1) {
      // The ratings line is written in the first pass because its left and right splits come from
      // the real record. The colours are set before the hiding test, so they are right even when
      // the line is blank.
      DisplayItem& rating = m.Item("RatingLabel", bs);
      rating.foreColor = frame.foreColor;
      rating.backColor = frame.backColor;
      grid.backColor = frame.backColor;
      if (screen::HideRealStats(p)) {
        m.SetCaption(rating, inset ? "  " : "");
        // Skips just the real row; the replay and game rows are still filled.
        continue;
      }
      std::string line = "vL " + NoLeadingBlank(t.SplitAvgText[1]) + "/" + NoLeadingBlank(t.SplitObpText[1]) + "/" +
                         NoLeadingBlank(t.SplitSlgText[1]) + "      vR " + NoLeadingBlank(t.SplitAvgText[2]) + "/" +
                         NoLeadingBlank(t.SplitObpText[2]) + "/" + NoLeadingBlank(t.SplitSlgText[2]);
      // The side's pitcher is at bat himself, so his pitch count goes in front of the splits.
      if (g.PlayerAtPosition[bs][1] == batter) line = PitchCountPart(p, bs, batter) + line;
      if (inset) line = std::string(8, ' ') + line;
      m.SetCaption(rating, line);
    }
    StatLine s = screen::SumLines(r->SplitBattingLines, statSet);
    // The stored kinds count from 0 while the stat sets count from 1.
    BattingExtraLine e = r->BattingExtrasByKind[static_cast<std::size_t>(statSet - 1)];
    // A playoff game credits the playoff record only: its row stands for the
    // season's, and today's row is that record less its copy from the first pitch.
    const PlayoffStatsRecord* po = playoff ? GamePlayerPlayoff(p, bs, batter) : nullptr;
    // `po` is null outside the playoffs or when the player has no playoff record, and then the
    // season's figures read above stand. The rates in `t` are not replaced, as the calculation was
    // told about the playoffs through `ctx`.
    if (po != nullptr && statSet == 2) {
      s = screen::SumPair(po->PlayoffBattingLines);
      e = po->PlayoffBattingExtras;
    } else if (po != nullptr && statSet == 3) {
      const PlayoffStatsRecord& start = g.PlayerPlayoffStartTable[bs][static_cast<std::size_t>(batter)];
      s = screen::PlayoffLineToday(po->PlayoffBattingLines, start.PlayoffBattingLines);
      e = PlayoffExtrasToday(po->PlayoffBattingExtras, start.PlayoffBattingExtras);
    }
    SetRow(grid, statSet, ValueRow(RowLabel(statSet, longLabels, playoff), headings, false,
                                   [&](const std::string& h) { return BatterValue(h, s, e, t); }));
  }
}

namespace {

// All that one row of the pitcher's box draws on. Of `rates` just the opponents' average in entry
// 3 is read by PitcherValue; ERA, WHIP and the per-nine figures are worked out from the lines and
// totals.
struct PitcherFigures {
  StatLine lines;
  PitchingTotalsLine totals;
  PitcherRateStats rates;
};

// Writes outs in baseball's notation, where the digit after the point counts outs: 20 outs give 6
// + 0.2, shown as 6.2. For 18 outs a point left at the end is removed, giving 6.
std::string InningsText(int outs) {
  std::string t = FormatNumber(outs / 3 + (outs % 3) / 10.0, "##0.#");
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

std::string PitcherValue(const std::string& h, const PitcherFigures& f) {
  const StatLine& s = f.lines;
  const PitchingTotalsLine& t = f.totals;
  // Real thirds of an inning, unlike the IP text: 20 outs are 6.667 here, not 6.2, and dividing by
  // the text's value would make the rates wrong.
  double ip = t.OutsPitched / 3.0;
  // Example: 8 hits in 20 outs are 8 * 9 / 6.667 = 10.8. With no outs yet the result is 0.0, which
  // avoids dividing by zero.
  auto perNine = [ip](double v) { return ip > 0 ? FormatNumber(v * 9 / ip, "#0.0") : FormatNumber(0, "#0.0"); };
  if (h == "ERA") return FormatNumber(EarnedRunAverageOf(t.EarnedRuns, t.OutsPitched), "#0.00");
  if (h == "R") return Str(t.PitcherRunsAllowed);
  if (h == "ER") return Str(t.EarnedRuns);
  if (h == "W") return Str(t.Wins);
  if (h == "L") return Str(t.Losses);
  if (h == "SV") return Str(t.Saves);
  if (h == "IP") return InningsText(t.OutsPitched);
  if (h == "H") return Str(s.BaseHits);
  if (h == "HR") return Str(s.HomeRuns);
  if (h == "BB") return Str(s.BasesOnBalls);
  if (h == "K") return Str(s.Strikeouts);
  if (h == "AVG") return OnBaseText(Number(f.rates.OppAvgText[3]));
  // Walks and hits per inning: 2 and 8 in 20 outs give 1.500; without an out it is 0.
  if (h == "WHIP") return FormatNumber(ip > 0 ? (s.BasesOnBalls + s.BaseHits) / ip : 0, "#####.000");
  if (h == "H/9") return perNine(s.BaseHits);
  if (h == "HR/9") return perNine(s.HomeRuns);
  if (h == "K/9") return perNine(s.Strikeouts);
  if (h == "W/9") return perNine(s.BasesOnBalls);
  return std::string();
}

// The playoff record less its copy from the start of the game.
PitcherFigures PlayoffToday(const PlayoffStatsRecord& now, const PlayoffStatsRecord& start) {
  PitcherFigures f;
  f.lines = screen::PlayoffLineToday(now.PlayoffPitchingLines, start.PlayoffPitchingLines);
  const PitchingTotalsLine& x = now.PlayoffPitchingTotals;
  const PitchingTotalsLine& y = start.PlayoffPitchingTotals;
  // As with the batter's extras, both records must belong to the same pitcher and `start` must be
  // the older. The casts return the int results to the fields' own sizes.
  f.totals.OutsPitched = static_cast<std::int16_t>(x.OutsPitched - y.OutsPitched);
  f.totals.EarnedRuns = static_cast<std::int16_t>(x.EarnedRuns - y.EarnedRuns);
  f.totals.PitcherRunsAllowed = static_cast<std::int16_t>(x.PitcherRunsAllowed - y.PitcherRunsAllowed);
  f.totals.Wins = static_cast<std::uint8_t>(x.Wins - y.Wins);
  f.totals.Losses = static_cast<std::uint8_t>(x.Losses - y.Losses);
  f.totals.Saves = static_cast<std::uint8_t>(x.Saves - y.Saves);
  // The average has to be worked out from today's lines, because differences of averages mean
  // nothing: 7 hits in 28 at bats give .250. The other rate texts stay at their defaults, which is
  // enough for PitcherValue.
  double avg = f.lines.AtBats > 0 ? static_cast<double>(f.lines.BaseHits) / f.lines.AtBats : 0;
  f.rates.OppAvgText[3] = FormatNumber(avg, ".000");
  return f;
}

// Places the label just right of the field label's shape and decides whether it shows. It needs
// pitch-by-pitch play, a caption of at least three characters, which is not written here, and real
// statistics not being hidden.
void CountLabel(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  DisplayItem& label = m.Item("ExtraPitcherLabel");
  const DisplayItem& shape = m.Item("DlabShape", 1, ItemKind::Shape);
  label.rect.left = shape.rect.Right() + 50;
  label.rect.top = shape.rect.top + 15;
  label.font.points = m.Item("Dlab2", 1).font.points + 2;
  label.visible = g.PitchByPitchMode == 1 && label.caption.size() >= 3 && !screen::HideRealStats(p);
}

// Picks a wording by how far the pitches are past the limit. Later draws overwrite earlier
// phrases, so the order of the lines sets the odds, and adding, removing or moving a draw changes
// what later draws return.
std::string FatiguePhrase(GameScreenModel& m, int pitches, int limit) {
  std::string phrase;
  auto chance = [&m](int n) { return screen::ScreenRandomInt(m, n) == 1; };
  int roll = screen::ScreenRandomInt(m, 10);
  std::string verb = roll <= 3 ? "appears " : roll <= 6 ? "seems " : "looks ";
  int jitter = 0;
  if (chance(5)) {
    // The first draw is stored before the second is made, since C++ does not fix the order in
    // which the two sides of a minus are evaluated. The difference can shift the count either way.
    int a = screen::ScreenRandomInt(m, 5);
    jitter = a - screen::ScreenRandomInt(m, 5);
  }
  // Example without jitter: 104 pitches against a limit of 100 give 4, the lowest value for "is
  // tired"; 103 would still be in the "may be tired" band.
  int s = pitches - limit + jitter;
  if (s >= 15) {
    phrase = "is very tired";
    if (chance(2)) phrase = verb + "very tired";
    if (chance(20)) phrase = "has a sore arm";
    // Drawn ahead of the test; the second draw is made just when this one came up. With a limit of
    // 100 and a second draw of 10, the sore arm needs more than 130 pitches.
    bool third = chance(3);
    if (third && pitches > limit + 20 + screen::ScreenRandomInt(m, 20)) phrase = "has a sore arm";
  } else if (s >= 4) {
    phrase = "is tired";
    if (chance(2)) phrase = verb + "tired";
    if (chance(5)) phrase = "is out of gas";
  } else if (s >= -3) {
    phrase = "may be tired";
    if (chance(2)) phrase = "might be tired";
    if (chance(5)) phrase = "may be out of gas";
    if (chance(2)) {
      phrase = "is tiring";
      if (chance(2)) phrase = verb + "to be tiring";
      if (chance(5)) phrase = "has a bit left";
      if (chance(10)) phrase = "has some left";
    }
  } else if (s >= -20) {
    phrase = "is okay";
    if (chance(2)) phrase = "is fine";
    if (chance(2)) phrase = verb + "okay";
    if (chance(2)) phrase = verb + "fine";
  } else {
    phrase = "is strong";
    if (chance(2)) phrase = verb + "strong";
  }
  return phrase;
}

// Decides the note at the start of a half inning and keeps it until play begins. A note already
// showing is not redone on later calls, so its wording does not change with each redraw.
void FatigueNote(Program& p, GameScreenModel& m, int fs, int pitcher) {
  const GameState& g = *p.game;
  DisplayItem& label = m.Item("PitcherStatusLabel");
  // Nobody out, no run in this inning and nobody on base. A leadoff home run leaves outs and bases
  // as they were, so the runs are needed to tell. Innings past kMaxInnings share the table's last
  // entry.
  const bool startOfHalf = g.Outs == 0 && g.InningRuns[g.BattingSide][static_cast<std::size_t>(std::min(g.Inning, kMaxInnings))] == 0 &&
                           g.BasesOccupied.Empty();
  if (!startOfHalf) {
    label.visible = false;
    label.caption.clear();
  }
  const PlayerRecord* r = screen::PlayerOf(p, fs, pitcher);
  int pitches = r != nullptr ? g.GamePitchCount[fs][static_cast<std::size_t>(pitcher)] : 0;
  if (!label.visible || label.caption.empty() || pitches == 0) {
    const DisplayItem& shape = m.Item("DlabShape", 1, ItemKind::Shape);
    const DisplayItem& picture = m.Item("DlabPicture", 1, ItemKind::Shape);
    label.visible = false;
    label.autoSize = true;
    label.font.points = m.Item("Dlab", 1).font.points;
    if (r != nullptr && startOfHalf && pitches > 0) {
      const int* limitPtr = PitchCountLimitOf(p, fs, pitcher);
      // A missing limit counts as 0, and then the `near` test below holds for any count.
      int limit = limitPtr != nullptr ? *limitPtr : 0;
      // The pitcher's feel for his own fatigue is not kept by the team load; it
      // counts as 0 here, and its draw is still made.
      const int feelOffset = 0;
      // With a limit of 100 this begins at 70 pitches.
      bool near = pitches + 30 >= limit;
      // The draw is made just within 20 pitches of the limit, because && stops at the first false
      // part.
      bool nearFeel = pitches + 20 >= limit && feelOffset <= -screen::ScreenRandomInt(m, 2);
      // For long limits three quarters comes sooner than the last 30 pitches: a limit of 160 gives
      // 120 instead of 130.
      bool share = limit > 99 && pitches >= 0.75 * limit;
      bool countStarted = g.PitchByPitchMode == 1 && (g.Balls > 0 || g.Strikes > 0);
      // No new note once a count has begun, in the first inning, for a side whose manager kind is
      // "C", or for the side each end of an internet game leaves out.
      bool blocked = countStarted || g.Inning == 1 || g.SideManagerKind[fs] == "C" ||
                     (p.session.InternetClientFlag == "Y" && fs == g.NetLocalSide) ||
                     (p.session.InternetHostFlag == "Y" && fs == g.NetRemoteSide);
      if ((near || nearFeel || share) && !blocked) {
        std::string phrase = FatiguePhrase(m, pitches, limit);
        m.SetCaption(label, " " + Trim(r->LastName) + " " + phrase + ". ");
        label.visible = true;
      }
    }
    label.rect.height = shape.rect.height;
    // Centring uses the label's own width, so this follows the caption and font, which an
    // auto-sized label depends on. The top is set a tenth of the picture's height below the
    // picture.
    label.rect.left = shape.rect.left + shape.rect.width / 2 - label.rect.width / 2 + 10;
    label.rect.top = screen::Twips(picture.rect.top + 1.1 * picture.rect.height);
  }
  if (r == nullptr || pitches == 0) label.visible = false;
  // Keeps a hidden label's caption empty, so text and visibility agree when the next call tests
  // them.
  if (!label.visible) label.caption.clear();
}

}  // namespace

// Lays out the fielding side's pitcher: main photo, count label, stat box and fatigue note. While
// zoomed ahead, in quick play or without a valid fielding side it returns at once and leaves
// everything as it stands.
void DisplayPitcherPanel(Program& p, GameScreenModel& m) {
  GameState& g = *p.game;
  if (screen::Zoomed(p) || g.QuickPlayMode == 1 || screen::SideOf(g.FieldingSide) == 0) return;
  const int fs = g.FieldingSide;
  const bool full = screen::FullScreenDisplay(p);
  // In the full-screen layout a location of 0 means no pitcher's box; its texts are still filled
  // below.
  if (full && Pref(p, setting::PitcherStatBoxLocation) == 0) m.Item("Picture1", fs, ItemKind::Shape).visible = false;
  DisplayItem& mainPhoto = m.Item("ExtraPitcherImage", 0, ItemKind::Picture);
  PhotoChoice photo = FindMainPitcherPhoto(p);
  mainPhoto.picture = photo.source;
  mainPhoto.visible = photo.visible;
  PlaceMainPhoto(p, m, mainPhoto, fs, false);
  CountLabel(p, m);
  if (!full) m.Item("Picture1", 1, ItemKind::Shape).rect.top = m.Item("BatterLabel2011").rect.top;
  if (!full) m.Item("Picture1", fs, ItemKind::Shape).visible = true;

  const int pitcher = g.PlayerAtPosition[fs][1];
  const PlayerRecord* r = screen::PlayerOf(p, fs, pitcher);
  // Without a player record the box keeps its texts, but the fatigue note and the clearing at the
  // end still run.
  if (r != nullptr) {
    const bool playoff = screen::PlayoffGame(p), inset = InsetPhoto(p), longLabels = LongLabels(p);
    bool penalty = m.refresh.PitcherUsagePenaltyFlag == 1;
    NameLine(p, m, fs, *r, "(" + std::string(1, r->Throws) + ") " + TrimRight(r->FirstName) + " " + TrimRight(r->LastName) + " P",
             penalty);
    // Rating line.
    const std::size_t at = static_cast<std::size_t>(pitcher);
    std::string line = "Ct" + Str(g.GamePitchCount[fs][at]) + " ";
    if (screen::EstimatedPitchCountRule(p)) {
      const int* epc = EstimatedPitchCountOf(p, fs, pitcher);
      // The estimate is rounded down to a multiple of 5, so 47 shows as 45; the batter's box gives
      // it exactly.
      line += "(" + Num(5 * static_cast<long long>(std::floor((epc != nullptr ? *epc : 0) / 5.0))) + ") ";
    } else {
      line += " ";
    }
    int outsToday = r->PitchingTotals[kGameKind - 1].OutsPitched;
    // Outs become innings with a fixed digit after the point: 17 outs read 5.2 and 15 read 5.0.
    line += " " + Str(outsToday / 3) + (outsToday % 3 == 0 ? std::string(".0") : "." + Num(outsToday % 3)) + " IP ";
    if (full) {
      int runs = r->PitchingTotals[kGameKind - 1].PitcherRunsAllowed;
      if (playoff) {
        const PlayoffStatsRecord* now = GamePlayerPlayoff(p, fs, pitcher);
        if (now != nullptr) {
          // The playoff record covers the whole series of games, so its copy from the start of
          // this game is taken off to get today's runs.
          runs = now->PlayoffPitchingTotals.PitcherRunsAllowed -
                 g.PlayerPlayoffStartTable[fs][at].PlayoffPitchingTotals.PitcherRunsAllowed;
        }
      }
      line += " R " + Num(runs);
    }
    // With the real statistics hidden, the left and right splits come from the replay record
    // instead, so this line stays filled where the batter's goes blank.
    PitcherRateStats split = CalcPitcherRateStats(p, fs, pitcher, screen::HideRealStats(p) ? 2 : 1);
    line += "  vL " + NoLeadingBlank(split.OppAvgText[1]) + "/" + NoLeadingBlank(split.OppObpText[1]) + "/" +
            NoLeadingBlank(split.OppSlgText[1]) + "  vR " + NoLeadingBlank(split.OppAvgText[2]) + "/" +
            NoLeadingBlank(split.OppObpText[2]) + "/" + NoLeadingBlank(split.OppSlgText[2]);
    // The blanks leave room for the photo in the box's corner.
    if (inset) line = std::string(13, ' ') + line;
    DisplayItem& rating = m.Item("RatingLabel", fs);
    const DisplayItem& frame = m.Item("PlayerFrame", fs);
    rating.foreColor = frame.foreColor;
    rating.backColor = frame.backColor;
    m.SetCaption(rating, line);

    std::vector<Heading> headings = Headings(p, setting::PitcherStatColumns, PitcherWidth);
    DisplayItem& grid = GridOf(m, fs);
    grid.backColor = frame.backColor;
    SetRow(grid, 0, HeadingRow(headings, longLabels, true));
    for (int statSet = 1; statSet <= 3; ++statSet) {
      if (statSet == 1 && screen::HideRealStats(p)) continue;
      PitcherFigures f;
      RateStatContext ctx;
      ctx.PlayoffGameDisplay = playoff;
      f.rates = CalcPitcherRateStats(p, fs, pitcher, statSet, ctx);
      f.lines = screen::SumLines(r->SplitPitchingLines, statSet);
      f.totals = r->PitchingTotals[static_cast<std::size_t>(statSet - 1)];
      const PlayoffStatsRecord* po = GamePlayerPlayoff(p, fs, pitcher);
      // The playoff record takes the place of the season's replay figures, and the average is
      // worked out again from the lines just put in.
      if (playoff && po != nullptr && statSet == 2) {
        f.lines = screen::SumPair(po->PlayoffPitchingLines);
        f.totals = po->PlayoffPitchingTotals;
        f.rates.OppAvgText[3] = FormatNumber(f.lines.AtBats > 0 ? static_cast<double>(f.lines.BaseHits) / f.lines.AtBats : 0, ".000");
      } else if (playoff && po != nullptr && statSet == 3) {
        // Replaces the whole set, rates included, so anything stored in `f` above is dropped.
        f = PlayoffToday(*po, g.PlayerPlayoffStartTable[fs][at]);
      }
      SetRow(grid, statSet, ValueRow(RowLabel(statSet, longLabels, playoff), headings, true,
                                     [&](const std::string& h) { return PitcherValue(h, f); }));
    }
  }
  // Runs after the box is filled but does not depend on it, and it copes with an unknown pitcher
  // by hiding the note.
  FatigueNote(p, m, fs, pitcher);
  // Comes last because the photo's visibility was set near the top and would otherwise stay on
  // with nobody pitching.
  if (pitcher == 0) {
    m.Item("ExtraPitcherImage", 0, ItemKind::Picture).visible = false;
    m.Item("FielderImage", 1, ItemKind::Picture).visible = false;
  }
}

}  // namespace bb
