/*
 * Turns one player's stored statistics into editable text boxes and, after checking them, back
 * into the record. Show picks the kind, real or replay, fills the boxes from that kind's lines and
 * remembers the handedness and playing time that later divisions between the hands use. The
 * setters change one box and let the split helpers adjust its row. Save runs the checks over the
 * boxes first and writes to the two records when none fails. Show has to come before the setters
 * and Save, since they rely on the kind and the division basis it stores.
 */
#include "roster/editors/stat_editor.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/editors/stat_splits.h"

namespace bb {

// The order matches the Row enum, which indexes the same rows of the batting and pitching tables.
// A row moved here has to move there too.
const std::array<const char*, kStatRows> kStatRowLabels = {"AB", "H",  "2B",  "3B", "HR", "RBI",
                                                           "BB", "K", "HBP", "SH", "SF"};
const std::array<const char*, kBatMiscBoxes> kBatMiscLabels = {"G", "R", "SB", "CS", "GIDP", "Grand Slams"};
// Positions in this list are used as bare numbers elsewhere: the two switches over pitching boxes,
// the limit checks (3 for CG, 5 for R) and the earned run label (6 for ER). Reordering the labels
// means changing those places as well.
const std::array<const char*, kPitchMiscBoxes> kPitchMiscLabels = {
    "G", "GS", "GF", "CG", "IP", "R", "ER", "WP", "BK", "W", "L", "Sv", "SvOpp", "Sh", "Hold"};
const std::array<const char*, kFieldColumns> kFieldColumnLabels = {"G",  "GS", "Inn", "PO",    "A",
                                                                   "E",  "DP", "TP",  "Great", "Range"};

namespace {

constexpr double kByteTop = 255;
constexpr double kWordTop = 32767;

// Rows of the split tables in StatLine fields.
enum Row { kAB = 0, kH, k2B, k3B, kHR, kRBI, kBB, kK, kHBP, kSH, kSF };

// Lets loops treat the named fields of a line as numbered rows, so batting and pitching tables
// share one path. A row outside the enum falls to the default and reads as sacrifice flies; SetRow
// mirrors this when writing.
int RowValue(const StatLine& s, int row) {
  switch (row) {
    case kAB: return s.AtBats;
    case kH: return s.BaseHits;
    case k2B: return s.Doubles;
    case k3B: return s.Triples;
    case kHR: return s.HomeRuns;
    case kRBI: return s.RunsBattedIn;
    case kBB: return s.BasesOnBalls;
    case kK: return s.Strikeouts;
    case kHBP: return s.HitByPitch;
    case kSH: return s.SacrificeHits;
    default: return s.SacrificeFlies;
  }
}

// Values reaching here passed the checks, so each fits its field.
void SetRow(StatLine& s, int row, long long v) {
  const auto w = static_cast<std::int16_t>(v);
  // Both narrowed forms are made before the row is known, and each case picks the one of its
  // field's width. With 300 at bats this one wraps to 44, which does no harm because at bats take
  // the 16-bit form.
  const auto b = static_cast<std::uint8_t>(v);
  switch (row) {
    case kAB: s.AtBats = w; break;
    case kH: s.BaseHits = w; break;
    case k2B: s.Doubles = b; break;
    case k3B: s.Triples = b; break;
    case kHR: s.HomeRuns = b; break;
    case kRBI: s.RunsBattedIn = w; break;
    case kBB: s.BasesOnBalls = w; break;
    case kK: s.Strikeouts = w; break;
    case kHBP: s.HitByPitch = b; break;
    case kSH: s.SacrificeHits = b; break;
    default: s.SacrificeFlies = b; break;
  }
}

// The rows that SetRow stores in 16 bits. A field that changes width has to change in both places,
// because the last group of checks relies on this list.
bool RowIsWord(int row) { return row == kAB || row == kH || row == kBB || row == kK || row == kRBI; }

int BatMiscValue(const BattingExtraLine& e, int box) {
  switch (box) {
    case 0: return e.GamesPlayed;
    case 1: return e.BatterRuns;
    case 2: return e.StolenBases;
    case 3: return e.CaughtStealing;
    case 4: return e.GroundedIntoDoublePlays;
    default: return e.GrandSlams;
  }
}

void SetBatMisc(BattingExtraLine& e, int box, long long v) {
  const auto b = static_cast<std::uint8_t>(v);
  switch (box) {
    case 0: e.GamesPlayed = static_cast<std::int16_t>(v); break;
    case 1: e.BatterRuns = b; break;
    case 2: e.StolenBases = b; break;
    case 3: e.CaughtStealing = b; break;
    case 4: e.GroundedIntoDoublePlays = b; break;
    default: e.GrandSlams = b; break;
  }
}

int PitchMiscValue(const PitchingTotalsLine& t, int box) {
  switch (box) {
    case 0: return t.GamesPitched;
    case 1: return t.GamesStarted;
    case 2: return t.GamesFinished;
    case 3: return t.CompleteGames;
    case 4: return t.OutsPitched;
    case 5: return t.PitcherRunsAllowed;
    case 6: return t.EarnedRuns;
    case 7: return t.WildPitches;
    case 8: return t.Balks;
    case 9: return t.Wins;
    case 10: return t.Losses;
    case 11: return t.Saves;
    case 12: return t.SaveOpportunities;
    case 13: return t.Shutouts;
    default: return t.Holds;
  }
}

// Every box but IP, whose outs are written last.
void SetPitchMisc(PitchingTotalsLine& t, int box, long long v) {
  const auto b = static_cast<std::uint8_t>(v);
  switch (box) {
    case 0: t.GamesPitched = b; break;
    case 1: t.GamesStarted = b; break;
    case 2: t.GamesFinished = b; break;
    case 3: t.CompleteGames = b; break;
    case 5: t.PitcherRunsAllowed = static_cast<std::int16_t>(v); break;
    case 6: t.EarnedRuns = static_cast<std::int16_t>(v); break;
    case 7: t.WildPitches = b; break;
    case 8: t.Balks = b; break;
    case 9: t.Wins = b; break;
    case 10: t.Losses = b; break;
    case 11: t.Saves = b; break;
    case 12: t.SaveOpportunities = b; break;
    case 13: t.Shutouts = b; break;
    case 14: t.Holds = b; break;
    default: break;
  }
}

int FieldValue(const FieldingLine& f, int column) {
  switch (column) {
    case kFieldBoxG: return f.GamesAtPosition;
    case kFieldBoxGS: return f.GamesStartedAtPosition;
    case kFieldBoxPO: return f.Putouts;
    case kFieldBoxA: return f.Assists;
    case kFieldBoxE: return f.FieldingErrors;
    case kFieldBoxDP: return f.DoublePlaysTurned;
    case kFieldBoxTP: return f.TriplePlaysTurned;
    default: return f.GreatPlays;
  }
}

void SetField(FieldingLine& f, int column, long long v) {
  const auto b = static_cast<std::uint8_t>(v);
  switch (column) {
    case kFieldBoxG: f.GamesAtPosition = b; break;
    case kFieldBoxGS: f.GamesStartedAtPosition = b; break;
    case kFieldBoxPO: f.Putouts = static_cast<std::int16_t>(v); break;
    case kFieldBoxA: f.Assists = static_cast<std::int16_t>(v); break;
    case kFieldBoxE: f.FieldingErrors = b; break;
    case kFieldBoxDP: f.DoublePlaysTurned = b; break;
    case kFieldBoxTP: f.TriplePlaysTurned = b; break;
    case kFieldBoxGreat: f.GreatPlays = b; break;
    default: break;
  }
}

std::string Shown(long long v) { return BareText(v); }
std::string ShownIfNotZero(long long v) { return v != 0 ? BareText(v) : std::string(); }
double Read(const std::string& box) { return LeadingNumber(box); }
// Saving stores this rounded value, while several checks compare the unrounded number from Read.
// Keep the two apart when adding a check: a limit on what is stored belongs on Whole, a comparison
// between boxes as typed on Read.
long long Whole(const std::string& box) { return RoundHalfEven(Read(box)); }

// Every box the negative check covers, in no particular order.
template <class F>
void ForEachCheckedBox(const StatEditorBoxes& b, F&& f) {
  // The base running, bunt and hit-and-run boxes are left out on purpose of this walk: Save
  // ignores values outside their ranges instead of refusing them.
  for (const auto* table : {&b.bat, &b.pitch})
    for (const auto& row : *table)
      for (const auto& box : row) f(box);
  for (const auto& box : b.batMisc) f(box);
  for (const auto& box : b.pitchMisc) f(box);
  for (const auto& row : b.field)
    for (const auto& box : row) f(box);
  for (const auto* box : {&b.armOF, &b.armC, &b.passedBalls, &b.sbVsCatcher, &b.csVsCatcher, &b.sbVsPitcher,
                          &b.csVsPitcher})
    f(*box);
}

template <class P>
bool AnyBox(const StatEditorBoxes& b, P&& above) {
  bool found = false;
  ForEachCheckedBox(b, [&](const std::string& box) { found = found || above(box); });
  return found;
}

// Returns the message of the first rule broken, or nothing when the boxes can be stored. The order
// matters twice: it decides which message appears when several rules are broken, and later rules
// lean on earlier ones, such as the hits check on the sum check.
std::optional<std::string> FirstFailedCheck(const StatEditorBoxes& b, int kind) {
  if (AnyBox(b, [](const std::string& box) { return Read(box) < 0; })) return kStatNegativeMessage;

  // The total must equal the two hands exactly. Show and the division helpers work on the row
  // together, but a right-hand box can be set alone: 10 in total with 4 and 5 is refused here.
  for (const auto* table : {&b.bat, &b.pitch})
    for (const auto& row : *table)
      if (Read(row[kVsLeftColumn]) + Read(row[kVsRightColumn]) != Read(row[kTotalColumn]))
        return kStatSplitSumMessage;

  const auto aboveByte = [](const std::string& box) { return Read(box) > kByteTop; };
  for (const auto& row : b.field)
    for (int c : {kFieldBoxG, kFieldBoxGS, kFieldBoxE, kFieldBoxDP, kFieldBoxTP, kFieldBoxGreat})
      if (aboveByte(row[c])) return kStatFieldingLimitMessage;
  for (const auto* box : {&b.passedBalls, &b.sbVsCatcher, &b.csVsCatcher, &b.sbVsPitcher, &b.csVsPitcher})
    if (aboveByte(*box)) return kStatFieldingLimitMessage;

  // The total column is tested along with the hands, because for the real kind the sum goes into
  // one-byte fields of the combined line. Doubles of 200 and 100 fit separately, but their total
  // of 300 is refused.
  for (const auto* table : {&b.bat, &b.pitch})
    for (int row : {k2B, k3B, kHR, kRBI, kHBP, kSH, kSF})
      for (const auto& box : (*table)[row])
        if (aboveByte(box)) return kStatSplitLimitMessage;

  for (const auto& box : b.batMisc)
    if (aboveByte(box)) return kStatTotalsLimitMessage;
  // Three boxes are skipped: runs and innings go to 16-bit fields and are tested further down, and
  // complete games are held below games pitched, which this loop has already limited to 255.
  for (int i = 0; i < kPitchMiscBoxes; ++i)
    if (i != 3 && i != kPitchIpBox && i != 5 && aboveByte(b.pitchMisc[i])) return kStatTotalsLimitMessage;

  // Testing the hands is enough. The sum check has passed, so when neither hand has more hits than
  // at bats, the total cannot either.
  for (const auto* table : {&b.bat, &b.pitch})
    for (int c : {kVsLeftColumn, kVsRightColumn})
      if (Read((*table)[kH][c]) > Read((*table)[kAB][c])) return kStatHitsMessage;

  // Each extra-base hit is also counted as a hit. A hand with 30 doubles, 5 triples and 20 home
  // runs therefore needs at least 55 hits.
  for (const auto* table : {&b.bat, &b.pitch})
    for (int c : {kVsLeftColumn, kVsRightColumn})
      if (Read((*table)[k2B][c]) + Read((*table)[k3B][c]) + Read((*table)[kHR][c]) > Read((*table)[kH][c]))
        return kStatExtraBaseMessage;

  if (Read(b.pitchMisc[3]) > Read(b.pitchMisc[0])) return kStatCompleteGamesMessage;

  // What the checks let through must still fit the record: two-byte counts (the
  // totals too, for the combined lines), the innings, and the one-byte ratings.
  const auto aboveWord = [](long long v) { return v > kWordTop; };
  // At bats, hits, walks and strikeouts have had no upper limit until now. With 20000 at bats
  // against each hand both halves fit, but the total of 40000 would overflow the combined line and
  // is refused.
  for (const auto* table : {&b.bat, &b.pitch})
    for (int row = 0; row < kStatRows; ++row)
      for (const auto& box : (*table)[row])
        if (RowIsWord(row) && aboveWord(Whole(box))) return kStatWideCountMessage;
  if (aboveWord(Whole(b.pitchMisc[5])) || aboveWord(OutsFromInningsBox(b.pitchMisc[kPitchIpBox])))
    return kStatWideCountMessage;
  for (const auto& row : b.field) {
    // The same box has two units. For the real kind it is stored as whole innings, for the replay
    // kind as outs, so the limit has to be applied to whatever Save will store.
    const long long inn = kind == kRealKind ? Whole(row[kFieldBoxInn]) : OutsFromInningsBox(row[kFieldBoxInn]);
    if (aboveWord(inn) || aboveWord(Whole(row[kFieldBoxPO])) || aboveWord(Whole(row[kFieldBoxA])))
      return kStatWideCountMessage;
  }
  // The range column was left out of the fielding limits above and gets its own message. The value
  // is rounded before the comparison, so 255.4 passes as 255.
  for (const auto& row : b.field)
    if (Whole(row[kFieldBoxRange]) > kByteTop) return kStatWideRatingMessage;
  if (Whole(b.armOF) > kByteTop || Whole(b.armC) > kByteTop) return kStatWideRatingMessage;
  return std::nullopt;
}

}  // namespace

// Reads baseball notation, where the digit after the point counts outs and is not a decimal
// fraction: "6.2" gives 3 * 6 + 2 = 20 outs, and "6" gives 18.
int OutsFromInningsBox(const std::string& box) {
  const double v = LeadingNumber(box);
  long long outs = 3 * IntFloor(v);
  if (v != static_cast<double>(IntFloor(v))) {
    char text[64];
    // The digit is taken from the shortest text that reads back as the same number. Subtracting 6
    // from 6.2 in floating point would leave slightly more than 0.2, while the text ends in
    // exactly 2.
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    outs += end[-1] - '0';
  }
  // A huge typed number is held within the range of int before narrowing, so it still arrives as a
  // large value and fails the 16-bit check instead of wrapping into a plausible one.
  return static_cast<int>(std::clamp<long long>(outs, -2147483647LL, 2147483647LL));
}

void StatEditor::Show(const PlayerRecord& r, const PlayerExtraRecord& extra, int kind) {
  // Anything other than the replay kind counts as real, which keeps k - 1 a valid index into the
  // arrays held by kind.
  kind_ = kind == kReplayKind ? kReplayKind : kRealKind;
  const int k = kind_;
  const std::string name = Trim(r.FirstName) + " " + Trim(r.LastName);
  caption_ = "Statistics Editor - " + name + "       Bats: " + std::string(1, r.Bats) + "  Throws: " +
             std::string(1, r.Throws);
  heading_ = std::string("  ") + (k == kRealKind ? "Real Statistics" : "Replay Statistics") + "\n" + name + "  ";

  // Starting from fresh boxes removes the previous player's text. It matters for boxes not filled
  // below, such as the four stolen base boxes, which are filled for the replay kind alone.
  boxes = StatEditorBoxes{};
  boxes.baseRun = Shown(r.BaseRunningRating);
  // The record keeps this rating with 100 added, so a stored 105 shows as 5. Save adds the 100
  // back.
  boxes.bunt = Shown(static_cast<int>(r.BuntSacRating) - 100);
  boxes.hitAndRun = Shown(r.HitAndRunRating);
  if (k == kReplayKind) {
    boxes.sbVsCatcher = Shown(r.CatcherStolenBasesAllowed[2 - 1]);
    boxes.csVsCatcher = Shown(r.CatcherCaughtStealing[2 - 1]);
    boxes.sbVsPitcher = Shown(r.PitcherStolenBasesAllowed[2 - 1]);
    boxes.csVsPitcher = Shown(r.PitcherCaughtStealing[2 - 1]);
  }

  const BattingExtraLine& extras = r.BattingExtrasByKind[k - 1];
  for (int i = 0; i < kBatMiscBoxes; ++i) boxes.batMisc[i] = Shown(BatMiscValue(extras, i));
  // The total shown is the sum of the two hands, not the stored combined line, so the boxes agree
  // with the sum check as soon as they are shown. Batting shows its zeros, pitching leaves them
  // blank.
  const auto fillTable = [&](StatRowBoxes& table, const StatBlock& lines, bool zeroShown) {
    const StatLine& left = lines[StatLineIndex(1, k)];
    const StatLine& right = lines[StatLineIndex(2, k)];
    for (int row = 0; row < kStatRows; ++row) {
      const int l = RowValue(left, row), rr = RowValue(right, row);
      const auto text = zeroShown ? Shown : ShownIfNotZero;
      table[row] = {text(l + rr), text(l), text(rr)};
    }
  };
  fillTable(boxes.bat, r.SplitBattingLines, true);

  const PitchingTotalsLine& totals = r.PitchingTotals[k - 1];
  for (int i = 0; i < kPitchMiscBoxes; ++i) {
    const int v = PitchMiscValue(totals, i);
    if (i == kPitchIpBox) boxes.pitchMisc[i] = v > 0 ? InningsText(v) : std::string();
    else if (i == kPitchMiscBoxes - 1) boxes.pitchMisc[i] = Shown(v);  // "Hold" shows 0 too
    else boxes.pitchMisc[i] = ShownIfNotZero(v);
  }
  fillTable(boxes.pitch, r.SplitPitchingLines, false);

  for (int p = 1; p <= kFieldRows; ++p) {
    const FieldingLine& f = r.FieldingByPosition[FieldingIndex(k, p)];
    auto& row = boxes.field[p - 1];
    for (int c : {kFieldBoxG, kFieldBoxGS, kFieldBoxE, kFieldBoxDP, kFieldBoxTP, kFieldBoxGreat}) row[c] = ShownIfNotZero(FieldValue(f, c));
    row[kFieldBoxRange] = ShownIfNotZero(r.FieldingRange[p - 1]);
    // Putouts and assists are signed 16-bit fields. A negative stored count is shown as blank,
    // where its text would trip the negative check on the next save.
    for (int c : {kFieldBoxPO, kFieldBoxA}) row[c] = FieldValue(f, c) > 0 ? Shown(FieldValue(f, c)) : std::string();
    if (k == kRealKind) {
      const int inn = r.RealInningsAtPosition[p - 1];
      // Real innings are held as a whole number, so 812 becomes "812.0". Replay innings are held
      // as outs in the extra record and go through InningsText instead.
      row[kFieldBoxInn] = inn > 0 ? Shown(inn) + ".0" : std::string();
    } else {
      const int outs = extra.OutsAtPosition[FieldingIndex(kReplayKind, p)];
      row[kFieldBoxInn] = outs > 0 ? InningsText(outs) : std::string();
    }
  }
  boxes.passedBalls = ShownIfNotZero(r.PassedBalls[k - 1]);
  boxes.armOF = ShownIfNotZero(r.OutfieldArm);
  boxes.armC = ShownIfNotZero(r.CatcherArm);

  // The basis for dividing totals is a copy taken from the record at this moment. Later edits of
  // the games or at bats boxes do not change it; the next Show does. The games are the real
  // season's even while replay statistics are edited.
  bats_ = r.Bats;
  throws_ = r.Throws;
  combinedAtBats_ = r.CombinedBattingLine.AtBats;
  realGames_ = r.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
  UpdateAverageLabels();
}

// Setting a total divides its row between the hands again, replacing a split entered by hand.
// Unchanged text returns early, so setting the same total twice keeps such a split.
void StatEditor::SetTotal(Table t, int row, const std::string& text) {
  StatRowBoxes& table = TableBoxes(t);
  if (table[row][kTotalColumn] == text) return;
  table[row][kTotalColumn] = text;
  const SplitBasis basis{bats_, throws_, combinedAtBats_, realGames_};
  if (t == kBatting) SplitBattingTotal(table, row, basis);
  else SplitPitchingTotal(table, row, basis);
  UpdateAverageLabels();
}

// The total stays as it is and the helper gives the rest of it to the right-hand box, so the total
// has to be set before the left-hand box.
void StatEditor::SetVsLeft(Table t, int row, const std::string& text) {
  StatRowBoxes& table = TableBoxes(t);
  if (table[row][kVsLeftColumn] == text) return;
  table[row][kVsLeftColumn] = text;
  if (t == kBatting) BattingRestToRight(table, row);
  else PitchingRestToRight(table, row);
  UpdateAverageLabels();
}

// Neither the total nor the left-hand box follows this change. If the three no longer add up, Save
// refuses the row.
void StatEditor::SetVsRight(Table t, int row, const std::string& text) { TableBoxes(t)[row][kVsRightColumn] = text; }

// The labels are kept as text and not worked out when read. Code that writes to the boxes directly
// has to call this afterwards, or the averages stay at their former values.
void StatEditor::UpdateAverageLabels() {
  battingAvg_ = AverageLabel(boxes.bat);
  pitchingAvg_ = AverageLabel(boxes.pitch);
  pitchingEra_ = EraLabel(boxes.pitchMisc[6], boxes.pitchMisc[kPitchIpBox]);
}

std::optional<std::string> StatEditor::Save(PlayerRecord& r, PlayerExtraRecord& extra) const {
  // The checks come before the first write, so a refused save returns its message with both
  // records untouched. The narrowing casts below depend on them.
  if (auto failed = FirstFailedCheck(boxes, kind_)) return failed;
  const int k = kind_;
  const StatEditorBoxes& b = boxes;

  const long long run = Whole(b.baseRun), bunt = Whole(b.bunt), hr = Whole(b.hitAndRun);
  // Ratings outside their range are skipped and the record keeps its former value: a base running
  // rating of 11 changes nothing, and the save still succeeds.
  if (run >= 1 && run <= 10) r.BaseRunningRating = static_cast<std::uint8_t>(run);
  if (bunt >= 0 && bunt <= 10) r.BuntSacRating = static_cast<std::uint8_t>(bunt + 100);
  if (hr >= 1 && hr <= 10) r.HitAndRunRating = static_cast<std::uint8_t>(hr);

  for (int split = 1; split <= 2; ++split) {
    const int column = split == 1 ? kVsLeftColumn : kVsRightColumn;
    for (int row = 0; row < kStatRows; ++row) {
      SetRow(r.SplitBattingLines[StatLineIndex(split, k)], row, Whole(b.bat[row][column]));
      SetRow(r.SplitPitchingLines[StatLineIndex(split, k)], row, Whole(b.pitch[row][column]));
    }
  }
  // The combined lines describe the real season, so saving replay statistics leaves them alone.
  // They are added up from the split lines just written and must therefore follow that loop.
  if (k == kRealKind) {
    for (int row = 0; row < kStatRows; ++row) {
      SetRow(r.CombinedBattingLine, row,
             RowValue(r.SplitBattingLines[StatLineIndex(1, k)], row) +
                 RowValue(r.SplitBattingLines[StatLineIndex(2, k)], row));
      SetRow(r.CombinedPitchingLine, row,
             RowValue(r.SplitPitchingLines[StatLineIndex(1, k)], row) +
                 RowValue(r.SplitPitchingLines[StatLineIndex(2, k)], row));
    }
  }

  for (int i = 0; i < kBatMiscBoxes; ++i) SetBatMisc(r.BattingExtrasByKind[k - 1], i, Whole(b.batMisc[i]));
  PitchingTotalsLine& totals = r.PitchingTotals[k - 1];
  for (int i = 0; i < kPitchMiscBoxes; ++i) SetPitchMisc(totals, i, Whole(b.pitchMisc[i]));
  // A save implies an opportunity, so the count is raised when needed: 10 saves with 3
  // opportunities are stored as 10 and 10.
  totals.SaveOpportunities = std::max(totals.SaveOpportunities, totals.Saves);

  // Batters faced has no box of its own. It is derived from both hands' stored pitching lines, so
  // it has to come after they are written.
  long long faced = 0;
  for (int split = 1; split <= 2; ++split) {
    const StatLine& s = r.SplitPitchingLines[StatLineIndex(split, k)];
    faced += s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies;
  }
  // A sum of counts that each fit can still pass the field's top: it stops there.
  totals.BattersFaced = static_cast<std::int16_t>(std::min<long long>(faced, kWordTop));

  for (int p = 1; p <= kFieldRows; ++p) {
    const auto& row = b.field[p - 1];
    FieldingLine& f = r.FieldingByPosition[FieldingIndex(k, p)];
    for (int c : {kFieldBoxG, kFieldBoxGS, kFieldBoxPO, kFieldBoxA, kFieldBoxE, kFieldBoxDP, kFieldBoxTP, kFieldBoxGreat})
      SetField(f, c, Whole(row[c]));
    if (k == kRealKind)
      r.RealInningsAtPosition[p - 1] = static_cast<std::int16_t>(Whole(row[kFieldBoxInn]));
    else
      extra.OutsAtPosition[FieldingIndex(kReplayKind, p)] = static_cast<std::int16_t>(OutsFromInningsBox(row[kFieldBoxInn]));
    // Range has no index by kind, and neither do the two arm ratings below. Saving from either
    // kind of the editor changes the one value both kinds show.
    r.FieldingRange[p - 1] = static_cast<std::uint8_t>(Whole(row[kFieldBoxRange]));
  }

  r.OutfieldArm = static_cast<std::uint8_t>(Whole(b.armOF));
  r.CatcherArm = static_cast<std::uint8_t>(Whole(b.armC));
  r.PassedBalls[k - 1] = static_cast<std::uint8_t>(Whole(b.passedBalls));
  // These boxes are blank for the real kind. Without this condition, a real save would overwrite
  // the replay counts with whatever the blanks read as.
  if (k == kReplayKind) {
    r.CatcherStolenBasesAllowed[1] = static_cast<std::uint8_t>(Whole(b.sbVsCatcher));
    r.CatcherCaughtStealing[1] = static_cast<std::int16_t>(Whole(b.csVsCatcher));
    r.PitcherStolenBasesAllowed[1] = static_cast<std::uint8_t>(Whole(b.sbVsPitcher));
    r.PitcherCaughtStealing[1] = static_cast<std::int16_t>(Whole(b.csVsPitcher));
  }
  // SetPitchMisc passes over the innings box because its text must be converted to outs, not
  // rounded: "6.2" has to be stored as 20, not as 6.
  totals.OutsPitched = static_cast<std::int16_t>(OutsFromInningsBox(b.pitchMisc[kPitchIpBox]));
  return std::nullopt;
}

}  // namespace bb
