/*
 * Holds a sheet of cell text between the roster's listed players and their records, so that typing
 * alters only text until a save turns it back into counts. An editor's Display builds the grid
 * through StartGrid and fills it; Click, Type and Enter then work on the one current cell, and
 * Save reads the rows back, with RecordOf leading from a grid row to its player in both
 * directions. BattingShares and StoreSplitTotal serve the save: a grid cell holds one total, while
 * the record also keeps it divided by the opposing hand. Display has to run before the cells are
 * used, because it gives the grid its size.
 */
#include "roster/grid_editors/grid_frame.h"

#include <algorithm>
#include <limits>

#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"

namespace bb {

// ---- The chooser ----

bool ChooseStatKind(Program& p, StatEditorChoice& choice, int command) {
  WorkingSet& w = *p.working;
  // The refusal moves StatSet to 2 but leaves EditStatKind as it was, so a kind chosen earlier
  // stays in force while the chooser remains open.
  if (command == 1 && p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1) {
    p.Prompt().Message("Not available for leagues hiding real stats!", "Invalid Choice!", PromptButtons::Ok);
    w.StatSet = 2;
    return false;
  }
  if (command == 2 && p.Prompt().Message("Confirm, edit REPLAY statistics?", "Confirm, edit REPLAY statistics?",
                                         PromptButtons::YesNo) != PromptAnswer::Yes)
    return false;
  if (command != 1 && command != 2) return false;
  // Reached only by an allowed real choice or a confirmed replay choice; every other path returns
  // before the stored kind can change.
  choice.EditStatKind = command;
  return true;
}

// ---- Cells ----

double CellNumber(const std::string& text) { return LeadingNumber(text); }

// A blank cell reads back as 0 through CellNumber, so a zero count survives being shown and saved
// again.
std::string CountText(long long value) { return value > 0 ? BareText(value) : std::string(); }

GridFrame::GridFrame(Program& p, StatEditorChoice& choice, EditorRows rows, int firstEditColumn)
    : p_(p), choice_(choice), rows_(std::move(rows)), firstEdit_(firstEditColumn), column_(firstEditColumn) {
  // Count() is the list's size less one, so an empty list would give -1. The filler element makes
  // it 0 and keeps player rows starting at 1.
  if (rows_.listed.empty()) rows_.listed.push_back(0);
}

// The row must lie in 1..Count(), as nothing is checked here. The result refers into the working
// table itself, so whatever a caller assigns changes that player's record at once.
PlayerRecord& GridFrame::RecordOf(int row) {
  return p_.working->PlayerTable[static_cast<std::size_t>(rows_.slot)][static_cast<std::size_t>(rows_.listed[static_cast<std::size_t>(row)])];
}

// Every value but the replay kind counts as real, including the 0 that stands before the first
// choice. Callers can therefore use the result less one as an array index.
int GridFrame::Kind() const { return choice_.EditStatKind == kReplayKind ? kReplayKind : kRealKind; }

// Captions and widths are parallel lists whose first entry belongs to the name column. The grid is
// emptied and only its captions and names are written here, so the caller must fill the counts
// afterwards.
void GridFrame::StartGrid(const std::vector<std::string>& captions, const std::vector<int>& widths) {
  grid_.Reset(rows_.Count() + 1, static_cast<int>(captions.size()));
  grid_.columnWidths = widths;
  grid_.fixedRows = 1;
  grid_.fixedForeColor = 0;
  grid_.fixedBackColor = static_cast<std::uint32_t>(Rgb(192, 192, 192));
  for (int c = 0; c < static_cast<int>(captions.size()); ++c) grid_.Cell(0, c) = captions[static_cast<std::size_t>(c)];
  for (int r = 1; r <= rows_.Count(); ++r) grid_.Cell(r, 0) = std::string(TrimmedRight(RecordOf(r).ShortName));
  // The current row is kept across a redraw if it still exists. With no players it becomes 1, one
  // past the caption row, which is why BoxText checks the row before reading.
  row_ = std::min(row_, std::max(1, rows_.Count()));
  boxShown_ = false;
}

// A refused click changes nothing: the box stays on its former cell, shown or hidden as it was.
bool GridFrame::Click(int row, int column) {
  if (row < 1 || row >= grid_.Rows() || column < firstClick_ || column >= grid_.Columns()) return false;
  row_ = row;
  column_ = column;
  boxShown_ = true;
  return true;
}

// Without a shown box the text is dropped, so nothing typed can land in a cell the user has not
// picked.
void GridFrame::Type(const std::string& text) {
  if (!boxShown_) return;
  grid_.Cell(row_, column_) = std::string(TrimmedView(text));
}

// In the batting grid of 18 columns, Enter on column 17 goes to column 1 of the next row; on the
// last row it returns to column 1 of that same row.
void GridFrame::Enter() {
  if (!boxShown_) return;
  if (++column_ >= grid_.Columns()) {
    column_ = firstEdit_;
    if (row_ < grid_.Rows() - 1) ++row_;
  }
}

// The stored cell is not altered by the trimming, so captions of a count or padded text stay as
// they are until Type writes the cell.
std::string GridFrame::BoxText() const {
  if (row_ >= grid_.Rows() || column_ >= grid_.Columns()) return {};
  return std::string(TrimmedView(grid_.Cell(row_, column_)));
}

bool GridFrame::ClearSpreadsheet(bool beepFirst, const char* secondTitle) {
  if (beepFirst) p_.Prompt().Beep();
  if (p_.Prompt().Message("Clear All Stats?", "Clear All Stats", PromptButtons::YesNo, PromptIcon::Critical) !=
      PromptAnswer::Yes)
    return false;
  p_.Prompt().Beep();
  if (p_.Prompt().Message("Are you sure..clear all stats?", secondTitle, PromptButtons::YesNo,
                          PromptIcon::Critical) != PromptAnswer::Yes)
    return false;
  // Only after both answers are Yes is the box hidden and the text emptied. Blank cells read as 0,
  // so a later save stores zeros for these columns.
  boxShown_ = false;
  for (int r = 1; r < grid_.Rows(); ++r)
    for (int c = firstEdit_; c < grid_.Columns(); ++c) grid_.Cell(r, c).clear();
  return true;
}

// ---- Hand shares ----

HandShares BattingShares(const PlayerRecord& r) {
  // The order of the additions is kept as it stands: a share that reads as a round
  // decimal may lie just below it, and that decides where a total splits.
  double a = 0.27;
  // Before the playing-time step, a left-handed batter has shares of about 0.24 and 0.227, a
  // right-handed one 0.31 and 0.323. Any other hand gets 0.26 and 0.264 and returns early, without
  // that step.
  double h = 0;
  const bool left = r.Bats == 'L', right = r.Bats == 'R';
  if (left) {
    a = a - 0.03;
    h = a - 0.013;
  } else if (right) {
    a = a + 0.04;
    h = a + 0.013;
  } else {
    a = a - 0.01;
    h = a + 0.004;
    return {a, h};
  }
  // The added 1 keeps a player without games from causing a division by zero. With 500 at-bats in
  // 150 games the rate is 500 / 151, about 3.3, which falls between the bounds below and leaves
  // the shares alone.
  const double g = static_cast<double>(r.CombinedBattingLine.AtBats) /
                   (static_cast<double>(r.BattingExtrasByKind[kRealKind - 1].GamesPlayed) + 1);
  if (g >= 3.5) {
    a = a + 0.005;
    h = h + 0.005;
  } else if (g < 2) {
    // Low rates push the two hands apart. For 100 at-bats in 60 games, about 1.6, a right-handed
    // batter goes to 0.33 and 0.348, a left-handed one to 0.22 and 0.202.
    a = left ? a - 0.02 : a + 0.02;
    h = left ? h - 0.025 : h + 0.025;
  } else if (g < 3) {
    a = left ? a - 0.01 : a + 0.01;
    h = left ? h - 0.015 : h + 0.015;
  }
  return {a, h};
}

std::pair<double, double> DivideTotal(double total, double share) {
  const double left = static_cast<double>(IntFloor(total * share));
  return {left, total - left};
}

long long CountOf(const StatLine& s, StatField f) {
  switch (f) {
    case StatField::AtBats: return s.AtBats;
    case StatField::BaseHits: return s.BaseHits;
    case StatField::Doubles: return s.Doubles;
    case StatField::Triples: return s.Triples;
    case StatField::HomeRuns: return s.HomeRuns;
    case StatField::RunsBattedIn: return s.RunsBattedIn;
    case StatField::BasesOnBalls: return s.BasesOnBalls;
    case StatField::IntentionalWalks: return s.IntentionalWalks;
    case StatField::Strikeouts: return s.Strikeouts;
    case StatField::HitByPitch: return s.HitByPitch;
    case StatField::SacrificeHits: return s.SacrificeHits;
    case StatField::SacrificeFlies: return s.SacrificeFlies;
  }
  return 0;
}

// The limit is applied before the cast, which would otherwise wrap: 40000 becomes 32767 here, and
// 300 becomes 255 in ByteCount.
std::int16_t WordCount(long long v) {
  return static_cast<std::int16_t>(
      std::clamp<long long>(v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}
std::uint8_t ByteCount(long long v) { return static_cast<std::uint8_t>(std::clamp<long long>(v, 0, 255)); }


void SetCount(StatLine& s, StatField f, long long v) {
  switch (f) {
    case StatField::AtBats: s.AtBats = WordCount(v); return;
    case StatField::BaseHits: s.BaseHits = WordCount(v); return;
    case StatField::Doubles: s.Doubles = ByteCount(v); return;
    case StatField::Triples: s.Triples = ByteCount(v); return;
    case StatField::HomeRuns: s.HomeRuns = ByteCount(v); return;
    case StatField::RunsBattedIn: s.RunsBattedIn = WordCount(v); return;
    case StatField::BasesOnBalls: s.BasesOnBalls = WordCount(v); return;
    case StatField::IntentionalWalks: s.IntentionalWalks = ByteCount(v); return;
    case StatField::Strikeouts: s.Strikeouts = WordCount(v); return;
    case StatField::HitByPitch: s.HitByPitch = ByteCount(v); return;
    case StatField::SacrificeHits: s.SacrificeHits = ByteCount(v); return;
    case StatField::SacrificeFlies: s.SacrificeFlies = ByteCount(v); return;
  }
}

void StoreSplitTotal(StatLine& left, StatLine& right, StatLine* combined, StatField f, double v, double share) {
  if (combined) SetCount(*combined, f, RoundHalfEven(v));
  // A division that already adds up is left alone, so saving an unchanged total does not replace
  // split counts with estimated ones. The combined line is written before this test and so takes
  // the total either way.
  if (static_cast<double>(CountOf(left, f) + CountOf(right, f)) == v) return;
  // A share outside 0..1 would leave one side negative.
  const auto [l, r] = DivideTotal(v, std::clamp(share, 0.0, 1.0));
  SetCount(left, f, RoundHalfEven(l));
  SetCount(right, f, RoundHalfEven(r));
}

// ---- "Edit Batting Statistics" ----

namespace {

enum class BattingSource { Extra, Split };
enum class BattingShare { None, AtBats, Hits };

// `source` decides which members count: an extras column uses `extra` and ignores `field` and
// `share`, a split column does the reverse. `top` is the largest typed value a save accepts.
struct BattingColumn {
  const char* caption;
  double top;
  BattingSource source;
  StatField field;  // a split column's count
  int extra;        // an extras column: 0 games, 1 runs, 2 steals, 3 caught, 4 double plays
  BattingShare share;
};

// Entry c - 1 describes grid column c. At-bats must stay second, ahead of the columns that use the
// hit share, because Save recomputes that share after column 2.
constexpr BattingColumn kBattingColumns[] = {
    {" G", 254, BattingSource::Extra, StatField::AtBats, 0, BattingShare::None},
    {"AB", 999, BattingSource::Split, StatField::AtBats, 0, BattingShare::AtBats},
    {" H", 299, BattingSource::Split, StatField::BaseHits, 0, BattingShare::Hits},
    {"2B", 99, BattingSource::Split, StatField::Doubles, 0, BattingShare::Hits},
    {"3B", 99, BattingSource::Split, StatField::Triples, 0, BattingShare::Hits},
    {"HR", 99, BattingSource::Split, StatField::HomeRuns, 0, BattingShare::Hits},
    {" R", 254, BattingSource::Extra, StatField::AtBats, 1, BattingShare::None},
    {"RBI", 254, BattingSource::Split, StatField::RunsBattedIn, 0, BattingShare::Hits},
    {"BB", 254, BattingSource::Split, StatField::BasesOnBalls, 0, BattingShare::Hits},
    {"IBB", 250, BattingSource::Split, StatField::IntentionalWalks, 0, BattingShare::Hits},
    {" K", 299, BattingSource::Split, StatField::Strikeouts, 0, BattingShare::AtBats},
    {"HP", 99, BattingSource::Split, StatField::HitByPitch, 0, BattingShare::Hits},
    {"SH", 99, BattingSource::Split, StatField::SacrificeHits, 0, BattingShare::AtBats},
    {"SF", 99, BattingSource::Split, StatField::SacrificeFlies, 0, BattingShare::AtBats},
    {"SB", 254, BattingSource::Extra, StatField::AtBats, 2, BattingShare::None},
    {"CS", 254, BattingSource::Extra, StatField::AtBats, 3, BattingShare::None},
    {"DP", 99, BattingSource::Extra, StatField::AtBats, 4, BattingShare::None},
};

long long BattingExtraOf(const BattingExtraLine& e, int which) {
  switch (which) {
    case 0: return e.GamesPlayed;
    case 1: return e.BatterRuns;
    case 2: return e.StolenBases;
    case 3: return e.CaughtStealing;
    default: return e.GroundedIntoDoublePlays;
  }
}

void SetBattingExtra(BattingExtraLine& e, int which, long long v) {
  switch (which) {
    case 0: e.GamesPlayed = WordCount(v); return;
    case 1: e.BatterRuns = ByteCount(v); return;
    case 2: e.StolenBases = ByteCount(v); return;
    case 3: e.CaughtStealing = ByteCount(v); return;
    default: e.GroundedIntoDoublePlays = ByteCount(v); return;
  }
}

}  // namespace

void BattingGridEditor::Display() {
  std::vector<std::string> captions{""};
  std::vector<int> widths{950};
  for (const BattingColumn& c : kBattingColumns) {
    captions.emplace_back(c.caption);
    widths.push_back(350);
  }
  StartGrid(captions, widths);
  const int k = Kind();
  for (int r = 1; r <= rows_.Count(); ++r) {
    const PlayerRecord& rec = RecordOf(r);
    // Real totals come from the stored combined line, replay totals from adding up the split
    // lines, as Save has no combined line to write for replay.
    const StatLine total = k == kRealKind ? rec.CombinedBattingLine : CombinedLine(rec.SplitBattingLines, k);
    for (int c = 1; c <= 17; ++c) {
      const BattingColumn& col = kBattingColumns[c - 1];
      const long long v = col.source == BattingSource::Extra
                              ? BattingExtraOf(rec.BattingExtrasByKind[static_cast<std::size_t>(k - 1)], col.extra)
                              : CountOf(total, col.field);
      grid_.Cell(r, c) = CountText(v);
    }
  }
}

void BattingGridEditor::Save() {
  const int k = Kind();
  for (int r = 1; r <= rows_.Count() && r < grid_.Rows(); ++r) {
    PlayerRecord& rec = RecordOf(r);
    // The shares are taken before any cell is stored, so they rest on the at-bats and games
    // already in the record, not on those being typed.
    const HandShares shares = BattingShares(rec);
    double hitShare = shares.hits;
    StatLine& left = BlockLine(rec.SplitBattingLines, 1, k);
    StatLine& right = BlockLine(rec.SplitBattingLines, 2, k);
    StatLine* combined = k == kRealKind ? &rec.CombinedBattingLine : nullptr;
    for (int c = 1; c <= 17; ++c) {
      const BattingColumn& col = kBattingColumns[c - 1];
      const double v = CellNumber(grid_.Cell(r, c));
      // A number outside 0..top is skipped and the record keeps its old count, whereas a blank
      // cell passes as 0 and clears it.
      if (v >= 0 && v <= col.top) {
        if (col.source == BattingSource::Extra) {
          SetBattingExtra(rec.BattingExtrasByKind[static_cast<std::size_t>(k - 1)], col.extra, RoundHalfEven(v));
        } else {
          StoreSplitTotal(left, right, combined, col.field, v,
                          col.share == BattingShare::AtBats ? shares.atBats : hitShare);
        }
      }
      if (c == 2) {
        // The hit share follows the at-bats as they now divide.
        const double l = static_cast<double>(left.AtBats) / (static_cast<double>(left.AtBats) + right.AtBats + 1);
        // At-bats of 158 and 352 give 158 / 511, about 0.309; with shares 0.31 and 0.323 the hit
        // share becomes about 0.322. The added 1 avoids dividing by zero, and the cap stops the
        // left part from exceeding the total.
        hitShare = std::min(1.0, l / shares.atBats * shares.hits);
      }
    }
  }
}

}  // namespace bb
