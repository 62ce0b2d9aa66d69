/*
 * Turns each listed pitcher's season into a row of text and back, and estimates counts that the
 * sheet may lack. The column table steers both ways: a column either names a count of the pitching
 * totals or a count held in the two split lines, which is added up for showing and divided by a
 * share for saving. Save works row by row and stops at a row whose at-bats exceed its batters
 * faced, leaving refused_ set for SaveAndClose. Each estimate asks first, calls Save so that it
 * starts from the typed figures, changes the real records directly and ends with Display to redraw
 * the sheet.
 */
#include "roster/grid_editors/pitching_grid.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/catalog/era_table.h"

namespace bb {

HandShares PitchingShares(const PlayerRecord& r) {
  double a = 0.3;
  double y = 0;
  if (r.Throws == 'L') {
    a = a - 0.02;
    y = a - 0.025;
  } else {
    a = a + 0.15;
    y = a + 0.01;
  }
  return {a, y};
}

namespace {

// Where a column's value lives: a count of the pitching totals, or a count of the
// split lines (divided by a share).
enum class PitchingTotal {
  // None marks a column whose value is in the split lines; Display and Save both choose their path
  // by it.
  None, GamesPitched, GamesStarted, CompleteGames, GamesFinished, Outs, BattersFaced, Runs, EarnedRuns,
  WildPitches, Balks, Wins, Losses, Shutouts, Saves
};
enum class PitchShare { None, AtBats, Hits };

// When `total` is not None, `field` and `share` are fillers that nothing reads. `top` limits the
// number as typed, so for innings it is compared with innings and not with outs.
struct PitchingColumn {
  const char* caption;
  int width;
  double top;
  PitchingTotal total;
  StatField field;
  PitchShare share;
};

// The order matters to Save: the six totals up to batters faced come first and at-bats is column
// 7, since the two are compared between its two loops.
constexpr PitchingColumn kPitchingColumns[] = {
    {"G", 300, 255, PitchingTotal::GamesPitched, StatField::AtBats, PitchShare::None},
    {"GS", 300, 255, PitchingTotal::GamesStarted, StatField::AtBats, PitchShare::None},
    {"CG", 300, 255, PitchingTotal::CompleteGames, StatField::AtBats, PitchShare::None},
    {"GF", 300, 255, PitchingTotal::GamesFinished, StatField::AtBats, PitchShare::None},
    {"  IP", 480, 2500, PitchingTotal::Outs, StatField::AtBats, PitchShare::None},
    {" BF", 450, 2000, PitchingTotal::BattersFaced, StatField::AtBats, PitchShare::None},
    {" AB", 450, 2000, PitchingTotal::None, StatField::AtBats, PitchShare::AtBats},
    {" H", 350, 999, PitchingTotal::None, StatField::BaseHits, PitchShare::Hits},
    {" R", 350, 999, PitchingTotal::Runs, StatField::AtBats, PitchShare::None},
    {" ER", 350, 999, PitchingTotal::EarnedRuns, StatField::AtBats, PitchShare::None},
    {"D", 320, 255, PitchingTotal::None, StatField::Doubles, PitchShare::Hits},
    {"T", 320, 255, PitchingTotal::None, StatField::Triples, PitchShare::Hits},
    {"HR", 320, 255, PitchingTotal::None, StatField::HomeRuns, PitchShare::Hits},
    {"Sh", 320, 255, PitchingTotal::None, StatField::SacrificeHits, PitchShare::Hits},
    {"Sf", 320, 255, PitchingTotal::None, StatField::SacrificeFlies, PitchShare::Hits},
    {"Hp", 320, 255, PitchingTotal::None, StatField::HitByPitch, PitchShare::Hits},
    {"BB", 350, 255, PitchingTotal::None, StatField::BasesOnBalls, PitchShare::Hits},
    {"Ibb", 350, 255, PitchingTotal::None, StatField::IntentionalWalks, PitchShare::AtBats},
    {" K", 350, 999, PitchingTotal::None, StatField::Strikeouts, PitchShare::AtBats},
    {"Wp", 320, 255, PitchingTotal::WildPitches, StatField::AtBats, PitchShare::None},
    {"Bk", 320, 255, PitchingTotal::Balks, StatField::AtBats, PitchShare::None},
    {" W", 320, 255, PitchingTotal::Wins, StatField::AtBats, PitchShare::None},
    {" L", 320, 255, PitchingTotal::Losses, StatField::AtBats, PitchShare::None},
    {"Sh", 320, 255, PitchingTotal::Shutouts, StatField::AtBats, PitchShare::None},
    {"Sv", 320, 255, PitchingTotal::Saves, StatField::AtBats, PitchShare::None},
};
// Taken from the table, so the loops of Display and Save follow when a column is added at the end.
constexpr int kPitchingColumnCount = static_cast<int>(std::size(kPitchingColumns));

long long PitchingTotalOf(const PitchingTotalsLine& t, PitchingTotal f) {
  switch (f) {
    case PitchingTotal::GamesPitched: return t.GamesPitched;
    case PitchingTotal::GamesStarted: return t.GamesStarted;
    case PitchingTotal::CompleteGames: return t.CompleteGames;
    case PitchingTotal::GamesFinished: return t.GamesFinished;
    case PitchingTotal::Outs: return t.OutsPitched;
    case PitchingTotal::BattersFaced: return t.BattersFaced;
    case PitchingTotal::Runs: return t.PitcherRunsAllowed;
    case PitchingTotal::EarnedRuns: return t.EarnedRuns;
    case PitchingTotal::WildPitches: return t.WildPitches;
    case PitchingTotal::Balks: return t.Balks;
    case PitchingTotal::Wins: return t.Wins;
    case PitchingTotal::Losses: return t.Losses;
    case PitchingTotal::Shutouts: return t.Shutouts;
    case PitchingTotal::Saves: return t.Saves;
    case PitchingTotal::None: return 0;
  }
  return 0;
}


// Outs, batters faced and the two run counts are kept as 16-bit numbers, the rest as bytes, so a
// value beyond the width is held at its limit instead of wrapping.
void SetPitchingTotal(PitchingTotalsLine& t, PitchingTotal f, long long v) {
  switch (f) {
    case PitchingTotal::GamesPitched: t.GamesPitched = ByteCount(v); return;
    case PitchingTotal::GamesStarted: t.GamesStarted = ByteCount(v); return;
    case PitchingTotal::CompleteGames: t.CompleteGames = ByteCount(v); return;
    case PitchingTotal::GamesFinished: t.GamesFinished = ByteCount(v); return;
    case PitchingTotal::Outs: t.OutsPitched = WordCount(v); return;
    case PitchingTotal::BattersFaced: t.BattersFaced = WordCount(v); return;
    case PitchingTotal::Runs: t.PitcherRunsAllowed = WordCount(v); return;
    case PitchingTotal::EarnedRuns: t.EarnedRuns = WordCount(v); return;
    case PitchingTotal::WildPitches: t.WildPitches = ByteCount(v); return;
    case PitchingTotal::Balks: t.Balks = ByteCount(v); return;
    case PitchingTotal::Wins: t.Wins = ByteCount(v); return;
    case PitchingTotal::Losses: t.Losses = ByteCount(v); return;
    case PitchingTotal::Shutouts: t.Shutouts = ByteCount(v); return;
    case PitchingTotal::Saves: t.Saves = ByteCount(v); return;
    case PitchingTotal::None: return;
  }
}

// Innings typed as whole innings and a digit of extra outs: 12.2 is 38 outs.
long long OutsOfTypedInnings(double v) {
  // The 0.5 rounds the digit to the nearest whole number. 12.2 less 12 comes out slightly below
  // 0.2 in binary, and plain truncation would lose one out.
  const double whole = static_cast<double>(IntFloor(v));
  return 3 * static_cast<long long>(whole) + IntFloor(0.5 + 10 * (v - whole));
}

// Full innings are written without a fraction, so 36 outs show as 12. Zero gives a blank, like the
// other counts.
std::string PitchingInningsCell(int outs) {
  if (outs <= 0) return {};
  return outs % 3 == 0 ? BareText(outs / 3) : InningsText(outs);
}

// Counts for the check that ends each row of Save. RunsBattedIn is among them although no column
// edits it, so its stored split values are checked too.
constexpr StatField kPitchingGuardedCounts[] = {StatField::AtBats,        StatField::BaseHits,      StatField::Doubles,
                                        StatField::Triples,       StatField::HomeRuns,      StatField::RunsBattedIn,
                                        StatField::BasesOnBalls,  StatField::Strikeouts,    StatField::SacrificeHits,
                                        StatField::SacrificeFlies, StatField::HitByPitch};

}  // namespace

// Showing real statistics can also change records, because the split intentional walks are first
// made to agree with the combined line.
void PitchingGridEditor::Display() {
  std::vector<std::string> captions{""};
  std::vector<int> widths{750};
  for (const PitchingColumn& c : kPitchingColumns) {
    captions.emplace_back(c.caption);
    widths.push_back(c.width);
  }
  StartGrid(captions, widths);
  const int k = Kind();
  for (int r = 1; r <= rows_.Count(); ++r) {
    // StartEstimate reads StatSet to decide whether real statistics are on the screen, so it has
    // to follow the kind drawn here.
    p_.working->StatSet = k;
    PlayerRecord& rec = RecordOf(r);
    if (k == kRealKind) {
      // The split walks are brought back to the season's intentional walks.
      const int w = rec.CombinedPitchingLine.IntentionalWalks;
      StatLine& left = BlockLine(rec.SplitPitchingLines, 1, k);
      StatLine& right = BlockLine(rec.SplitPitchingLines, 2, k);
      if (left.IntentionalWalks + right.IntentionalWalks != w) {
        // Five walks give 1.5, rounded to the even 2, and the other line gets the remaining 3.
        // Subtracting keeps the sum equal to the season's count.
        const long long l = RoundHalfEven(w * 0.3);
        left.IntentionalWalks = ByteCount(l);
        right.IntentionalWalks = ByteCount(w - l);
      }
    }
    // For both kinds the split columns show the sum of the two lines, whereas the batting editor
    // shows the stored combined line for real statistics.
    const StatLine total = CombinedLine(rec.SplitPitchingLines, k);
    const PitchingTotalsLine& t = rec.PitchingTotals[static_cast<std::size_t>(k - 1)];
    for (int c = 1; c <= kPitchingColumnCount; ++c) {
      const PitchingColumn& col = kPitchingColumns[c - 1];
      if (col.total == PitchingTotal::Outs) {
        grid_.Cell(r, c) = PitchingInningsCell(t.OutsPitched);
      } else {
        grid_.Cell(r, c) = CountText(col.total != PitchingTotal::None ? PitchingTotalOf(t, col.total) : CountOf(total, col.field));
      }
    }
  }
}

// Rows are written as they are read, so when a row is refused the rows above it are already
// stored, as are its own first six columns; the rows below are untouched.
void PitchingGridEditor::Save() {
  const int k = Kind();
  for (int r = 1; r <= rows_.Count() && r < grid_.Rows(); ++r) {
    PlayerRecord& rec = RecordOf(r);
    const HandShares shares = PitchingShares(rec);
    PitchingTotalsLine& t = rec.PitchingTotals[static_cast<std::size_t>(k - 1)];
    StatLine& left = BlockLine(rec.SplitPitchingLines, 1, k);
    StatLine& right = BlockLine(rec.SplitPitchingLines, 2, k);
    StatLine* combined = k == kRealKind ? &rec.CombinedPitchingLine : nullptr;
    // A value outside the column's range makes the loops skip the cell and keep the record's
    // count. A blank cell is 0, which is in range, and is stored.
    auto in = [&](int c, double v) { return v >= 0 && v <= kPitchingColumns[c - 1].top; };
    // Batters faced must be in the record before the at-bats check below, so that the check uses
    // the newly typed figure.
    for (int c = 1; c <= 6; ++c) {
      const double v = CellNumber(grid_.Cell(r, c));
      if (!in(c, v)) continue;
      SetPitchingTotal(t, kPitchingColumns[c - 1].total, kPitchingColumns[c - 1].total == PitchingTotal::Outs ? OutsOfTypedInnings(v) : RoundHalfEven(v));
    }
    // The hit share follows the at-bats as they divide before this save.
    const double l = static_cast<double>(left.AtBats) / (static_cast<double>(left.AtBats) + right.AtBats + 1);
    // Split at-bats of 45 and 55 for a right-handed pitcher give 45 / 101, about 0.446, and a hit
    // share of about 0.455. With 500 and 0 the result would pass 1, hence the cap. Without at-bats
    // the share is 0 and the counts that use it go to the second line.
    const double hitShare = std::min(1.0, l / shares.atBats * shares.hits);
    // The cell is compared before its range is tested, so a number above the column's limit is
    // refused here too if it exceeds the batters faced. Equal figures are accepted.
    if (CellNumber(grid_.Cell(r, 7)) > t.BattersFaced) {
      const std::string text = std::string(TrimmedView(rec.FirstName)) + " " + std::string(TrimmedView(rec.LastName)) +
                               ": AB may not be greater than BF!";
      p_.Prompt().Message(text, text, PromptButtons::Ok);
      // Save returns nothing, so this flag is how SaveAndClose learns that the row was turned
      // down.
      refused_ = true;
      return;
    }
    for (int c = 7; c <= kPitchingColumnCount; ++c) {
      const PitchingColumn& col = kPitchingColumns[c - 1];
      const double v = CellNumber(grid_.Cell(r, c));
      if (!in(c, v)) continue;
      if (col.total != PitchingTotal::None) {
        SetPitchingTotal(t, col.total, RoundHalfEven(v));
      } else {
        StoreSplitTotal(left, right, combined, col.field, v, col.share == PitchShare::AtBats ? shares.atBats : hitShare);
      }
    }
    // The grid has no column for save opportunities. They are raised to match when more saves are
    // typed, 40 saves lifting 35 opportunities to 40, and are never lowered.
    if (t.SaveOpportunities < t.Saves) t.SaveOpportunities = t.Saves;
    // A split that holds more than the total (the other one below zero) goes to zero.
    for (StatLine* line : {&left, &right})
      for (StatField f : kPitchingGuardedCounts)
        if (CountOf(left, f) + CountOf(right, f) < CountOf(*line, f)) SetCount(*line, f, 0);
  }
}

// The flag is cleared as it is read, so the window stays open for this attempt and a corrected
// sheet can close it on the next.
bool PitchingGridEditor::SaveAndClose() {
  Save();
  if (refused_) {
    refused_ = false;
    return false;
  }
  return true;
}

// Run picks its action by position in this list, so the entries and the indexes tested there have
// to change together.
std::vector<GridFrame::Command> PitchingGridEditor::Commands() const {
  return {{"&Estimate Doubles and Triples", "ESTIMATEDOUBLESTRIPLES"},
          {"Estimate &Batters Faced", "ESTIMATEBATTERSFACED"},
          {"Estimate &At Bats Against", "ESTIMATEATBATSAGAINST"}};
}

void PitchingGridEditor::Run(int index) {
  if (index == 0) EstimateDoublesAndTriples();
  if (index == 1) EstimateBattersFaced();
  if (index == 2) EstimateAtBatsAgainst();
}

// False means that nothing was saved or changed, and the caller must stop. The replay test comes
// before the question, so the user is not asked about something that cannot run.
bool PitchingGridEditor::StartEstimate(const char* prompt) {
  // The statistics shown decide (the grid's fill leaves them at the edited kind).
  if (p_.working->StatSet == kReplayKind) {
    p_.Prompt().Message("This function is only available for real statistics!",
                        "This function is only available for real statistics!", PromptButtons::Ok);
    return false;
  }
  if (p_.Prompt().Message(prompt, prompt, PromptButtons::YesNo) != PromptAnswer::Yes) return false;
  // Puts the typed cells into the records first; the estimates read records, and the closing
  // Display would overwrite unsaved text.
  Save();
  return true;
}

void PitchingGridEditor::EstimateDoublesAndTriples() {
  if (!StartEstimate("Estimate Batters Doubles and Triples allowed?")) return;
  for (int r = 1; r <= rows_.Count(); ++r) {
    PlayerRecord& rec = RecordOf(r);
    // Stands in when the table does not hold the player's league and year, so EraTable is called
    // only for a pair that Contains accepts.
    EraRecord none;
    const EraRecord& e = EraRecordTable::Contains(rec.StatLeague, rec.StatYear)
                             ? p_.era->EraTable(rec.StatLeague, rec.StatYear)
                             : none;
    // A league-season without a hits rate gives no doubles or triples.
    const double doubles = EraRatio(e.EraDoubles, e.EraHits, 0), triples = EraRatio(e.EraTriples, e.EraHits, 0);
    for (int split = 1; split <= 2; ++split) {
      StatLine& s = BlockLine(rec.SplitPitchingLines, split, kRealKind);
      // Here halves round up: at 0.2 doubles a hit, 33 hits give 6.6 and so 7. Each line is worked
      // out from its own hits, replacing the doubles and triples it held.
      s.Doubles = ByteCount(s.BaseHits == 0 ? 0 : IntFloor(doubles * s.BaseHits + 0.5));
      s.Triples = ByteCount(s.BaseHits == 0 ? 0 : IntFloor(triples * s.BaseHits + 0.5));
    }
    // The combined counts are added up from the rounded lines and not estimated separately, as
    // separate rounding could leave them one off from the splits.
    const StatLine both = CombinedLine(rec.SplitPitchingLines, kRealKind);
    rec.CombinedPitchingLine.Doubles = both.Doubles;
    rec.CombinedPitchingLine.Triples = both.Triples;
  }
  Display();
}

void PitchingGridEditor::EstimateAtBatsAgainst() {
  if (!StartEstimate("Estimate At Bats against for all players?")) return;
  for (int r = 1; r <= rows_.Count(); ++r) {
    PlayerRecord& rec = RecordOf(r);
    const PitchingTotalsLine& t = rec.PitchingTotals[kRealKind - 1];
    const StatLine& c = rec.CombinedPitchingLine;
    double e = t.OutsPitched / 3.0 * 2.77 + c.BaseHits;
    if (t.BattersFaced > 0) {
      // Fewer batters faced than walks and sacrifices would leave the at-bats below zero.
      e = std::max(0, t.BattersFaced - c.SacrificeHits - c.SacrificeFlies - c.HitByPitch - c.BasesOnBalls);
      // For a right-handed pitcher with 800 batters faced and 75 walks, hit batters and sacrifices
      // together, 725 at-bats remain; 0.45 of them is 326.25, so 326 go to the first line and 399
      // to the second.
      const long long left = RoundHalfEven(e * PitchingShares(rec).atBats);
      BlockLine(rec.SplitPitchingLines, 1, kRealKind).AtBats = WordCount(left);
      BlockLine(rec.SplitPitchingLines, 2, kRealKind).AtBats = WordCount(static_cast<long long>(e) - left);
    }
    rec.CombinedPitchingLine.AtBats = WordCount(RoundHalfEven(e));
  }
  Display();
}

// Replaces any batters faced already stored. With 600 outs, 180 hits and 75 walks, hit batters and
// sacrifices it gives 200 × 2.7 + 255 = 795. The at-bats estimate starts from this figure when it
// is above 0, so this one belongs first when both are wanted.
void PitchingGridEditor::EstimateBattersFaced() {
  if (!StartEstimate("Estimate Batters Faced statistics for all players?")) return;
  for (int r = 1; r <= rows_.Count(); ++r) {
    PlayerRecord& rec = RecordOf(r);
    const StatLine& c = rec.CombinedPitchingLine;
    PitchingTotalsLine& t = rec.PitchingTotals[kRealKind - 1];
    t.BattersFaced = WordCount(RoundHalfEven(t.OutsPitched / 3.0 * 2.7 + c.BaseHits + c.BasesOnBalls + c.HitByPitch +
                                        c.SacrificeHits + c.SacrificeFlies));
  }
  // Display takes its kind from the choice, so this makes it draw the real figures that were just
  // estimated.
  choice_.EditStatKind = kRealKind;
  Display();
}

}  // namespace bb
