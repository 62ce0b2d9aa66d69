/*
 * Shows, saves and estimates one hand split of the listed players' counts against the opposite
 * split. Display takes the split from the choice and remembers it, and Save writes to the
 * remembered one, so Display must run after a change of the choice and before Save. One table of
 * counts drives the columns, the saving and the estimate alike. Saving moves counts between the
 * two splits without changing their sum, while the estimate rewrites both splits from the players'
 * hand shares and redraws the grid.
 */
#include "roster/grid_editors/versus_hand_grids.h"

#include <algorithm>

#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/grid_editors/pitching_grid.h"

namespace bb {

namespace {

struct VersusCount {
  StatField field;
  bool byHits;  // divided by the hit share in the estimate
};
// Table order is column order: entry i is shown in column 1 + i as a total and in 12 + i as the
// edited count. Doubles, entry 2, therefore sit in columns 3 and 14. Moving an entry means moving
// its caption in both of Display's lists as well.
constexpr VersusCount kVersusCounts[] = {
    {StatField::AtBats, false},        {StatField::BaseHits, true},       {StatField::Doubles, true},
    {StatField::Triples, true},        {StatField::HomeRuns, true},       {StatField::RunsBattedIn, true},
    {StatField::BasesOnBalls, true},   {StatField::Strikeouts, false},    {StatField::SacrificeHits, false},
    {StatField::SacrificeFlies, false}, {StatField::HitByPitch, false},
};

}  // namespace

std::string VersusHandGridEditor::Label() const {
  const bool batting = lines_ == Lines::Batting;
  if (split_ == 1) return batting ? "Batting Versus Left Handers" : "Pitching Versus Left Handers";
  if (split_ == 2) return batting ? "Batting Versus Right Handers" : "Pitching Versus Right Handers";
  return batting ? "Batting Versus Lefties" : "Pitching Versus Lefties";
}

void VersusHandGridEditor::Display() {
  split_ = choice_.EditHandSplit;
  p_.working->HandSplit = split_;
  const bool batting = lines_ == Lines::Batting;
  std::vector<std::string> captions{""};
  const char* totals[] = {"AB", " H", " D", " T", "HR", "RBI", batting ? "W" : " W", batting ? "K" : " K",
                          "SH", "SF", "Hbp"};
  const char* edited[] = {"AB", " H", " D", " T", "HR", "RBI", " W", " K", "SH", "SF", "Hbp"};
  for (const char* c : totals) captions.emplace_back(c);
  for (const char* c : edited) captions.emplace_back(c);
  // One row-heading column, eleven totals and eleven edited counts make 23. Another count would
  // change this number and the first edited column, 12, which Display, Save and the constructor
  // share.
  std::vector<int> widths(23, 375);
  widths[0] = 750;
  StartGrid(captions, widths);
  const int k = Kind();
  const int s = split_ == 1 ? 1 : 2;
  for (int r = 1; r <= rows_.Count(); ++r) {
    const PlayerRecord& rec = RecordOf(r);
    const StatBlock& block = batting ? rec.SplitBattingLines : rec.SplitPitchingLines;
    // Real batting totals come from the season line and leave a 0 empty; the others
    // are the split totals, 0 shown as 0.
    const bool realBatting = batting && k == kRealKind;
    const StatLine total = realBatting ? rec.CombinedBattingLine : CombinedLine(block, k);
    const StatLine& line = BlockLine(block, s, k);
    for (int i = 0; i < 11; ++i) {
      const long long t = CountOf(total, kVersusCounts[i].field);
      grid_.Cell(r, 1 + i) = realBatting ? CountText(t) : BareText(t);
      grid_.Cell(r, 12 + i) = CountText(CountOf(line, kVersusCounts[i].field));
    }
  }
}

void VersusHandGridEditor::Save() {
  const int k = Kind();
  const int s = split_ == 1 ? 1 : 2, o = s == 1 ? 2 : 1;
  const bool batting = lines_ == Lines::Batting;
  for (int r = 1; r <= rows_.Count() && r < grid_.Rows(); ++r) {
    PlayerRecord& rec = RecordOf(r);
    StatBlock& block = batting ? rec.SplitBattingLines : rec.SplitPitchingLines;
    StatLine& line = BlockLine(block, s, k);
    StatLine& other = BlockLine(block, o, k);
    StatLine* combined = k == kRealKind ? (batting ? &rec.CombinedBattingLine : &rec.CombinedPitchingLine) : nullptr;
    for (int i = 0; i < 11; ++i) {
      const StatField f = kVersusCounts[i].field;
      const double v = CellNumber(grid_.Cell(r, 12 + i));
      const long long t = CountOf(line, f) + CountOf(other, f);
      // With 30 on the edited side and 70 on the other the total is 100: an entry of 45 stores 45
      // and 55, while 101 or -1 leaves both lines as they were.
      if (v > static_cast<double>(t) || v < 0) continue;
      const long long edited = std::min<long long>(RoundHalfEven(v), t);
      SetCount(line, f, edited);
      SetCount(other, f, t - edited);
      // Real statistics also keep a combined line; it receives the sum of the two splits, and only
      // for counts whose entry was accepted.
      if (combined) SetCount(*combined, f, t);
    }
  }
}

std::vector<GridFrame::Command> VersusHandGridEditor::Commands() const {
  // Run starts the estimate for index 0, so this command has to stay first in the list.
  return {{"&Estimate Left/Right Breakdown",
           lines_ == Lines::Batting ? "ESTIMATELEFTRIGHT" : "ESTIMATELEFTRIGHTBREAKDOWN"}};
}

void VersusHandGridEditor::EstimateBreakdown() {
  Prompter& prompt = p_.Prompt();
  const bool batting = lines_ == Lines::Batting;
  if (batting) {
    prompt.Beep();
    if (prompt.Message("Estimate Lefty/Righty Breakdown?", "Estimate Lefty/Righty Breakdown?", PromptButtons::YesNo,
                       PromptIcon::Critical) != PromptAnswer::Yes)
      return;
    prompt.Beep();
    if (prompt.Message("Are you sure?", "Estimate Lefty/Righty Breakdown?", PromptButtons::YesNo,
                       PromptIcon::Critical) != PromptAnswer::Yes)
      return;
  } else {
    if (prompt.Message("Estimate Lefty/Righty breakdowns?", "Estimate Lefty/righty Breakdown", PromptButtons::YesNo,
                       PromptIcon::Critical) != PromptAnswer::Yes)
      return;
    if (prompt.Message("Are you sure?", "Estimate Lefty/Righty breakdowns?", PromptButtons::YesNo,
                       PromptIcon::Critical) != PromptAnswer::Yes)
      return;
  }
  HideBox();
  const int k = Kind();
  for (int r = 1; r <= rows_.Count(); ++r) {
    PlayerRecord& rec = RecordOf(r);
    const HandShares shares = batting ? BattingShares(rec) : PitchingShares(rec);
    StatBlock& block = batting ? rec.SplitBattingLines : rec.SplitPitchingLines;
    StatLine& left = BlockLine(block, 1, k);
    StatLine& right = BlockLine(block, 2, k);
    for (const VersusCount& c : kVersusCounts) {
      const long long t = CountOf(left, c.field) + CountOf(right, c.field);
      // The share is held between 0 and 1 so that neither side is asked to take less than nothing
      // or more than the whole. Walks follow the hit share and strikeouts the at-bat share, as
      // marked in the table.
      const auto [l, rest] = DivideTotal(static_cast<double>(t), std::clamp(c.byHits ? shares.hits : shares.atBats, 0.0, 1.0));
      SetCount(left, c.field, static_cast<long long>(l));
      SetCount(right, c.field, static_cast<long long>(rest));
    }
  }
  // The grid is refilled from the records just written, so entries typed but not saved are lost.
  // The split is read from the choice again as well.
  Display();
}

}  // namespace bb
