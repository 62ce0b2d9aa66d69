/*
 * Works on a table of text boxes, one row per statistic with total, vs-left and vs-right columns,
 * reading numbers out of the boxes and writing text back. A split turns a total into a rounded
 * vs-left share, then calls the matching rest function, which fills vs-right by subtraction. The
 * at-bats row has to be split first, since the later rows take their base share from its boxes.
 * The label functions only read the boxes, so they show whatever the last split or typed value
 * left there.
 */
#include "roster/editors/stat_splits.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"

namespace bb {
namespace {

enum Group { kPlayingTime, kContact, kPower };

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Groups are found by the row's caption, as the rows are named in the table.
Group GroupOf(int row, bool pitching) {
  const std::string label = Upper(Trim(kStatRowLabels[row]));
  if (label == "AB" || label == "K" || label == "SH" || label == "SF") return kPlayingTime;
  // With pitching set this takes every row left over, so kPower is a group for batting only.
  if (pitching || label == "H" || label == "BB" || label == "HBP") return kContact;
  return kPower;
}

double Read(const std::string& box) { return LeadingNumber(box); }

constexpr int kAtBatsRow = 0;

// The AB split now in the boxes replaces the base share for every later row.
double BaseShare(const StatRowBoxes& t, int row, double byHand) {
  const double totalAb = Read(t[kAtBatsRow][kTotalColumn]);
  // The at-bats row can't use its own boxes, as its old vs-left value would feed into the new one.
  // That row, and a table with no at-bats, fall back to the fixed share for the hand.
  if (row != kAtBatsRow && totalAb > 0) return Read(t[kAtBatsRow][kVsLeftColumn]) / totalAb;
  return byHand;
}

std::string PlainNumber(double v) {
  char text[64];
  // Gives the shortest text that reads back as the same value, so 60.5 becomes "60.5" and 60
  // becomes "60".
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

std::string Average(double h, double ab) {
  const double a = ab > 0 ? h / ab : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", a);
  std::string s = text;
  if (s.size() > 1 && s[0] == '0') s.erase(0, 1);
  return s;
}

}  // namespace

void SplitBattingTotal(StatRowBoxes& bat, int row, const SplitBasis& basis) {
  const double byHand = basis.bats == 'L' ? 0.24 : basis.bats == 'R' ? 0.31 : 0.26;
  const double p0 = BaseShare(bat, row, byHand);
  // At-bats per game; the added 1 keeps a record with no games from dividing by zero.
  const double e = basis.combinedAtBats / (basis.realGames + 1);
  double p = p0, h = 0, x = 0;
  if (basis.bats == 'L') {
    h = p0 - 0.013;
    if (e >= 3.5) {
      p = p + 0.005;
      h = h + 0.005;
    } else if (e < 2) {
      p = p - 0.02;
      h = h - 0.025;
    } else if (e < 3) {
      p = p - 0.01;
      h = h - 0.015;
    }
    x = h - 0.02;
  } else if (basis.bats == 'R') {
    h = p0 + 0.013;
    if (e >= 3.5) {
      p = p + 0.005;
      h = h + 0.005;
    } else if (e < 2) {
      p = p + 0.02;
      h = h + 0.025;
    } else if (e < 3) {
      p = p + 0.01;
      h = h + 0.015;
    }
    x = h + 0.05;
  } else {
    h = p0 + 0.004;
    x = h;
  }
  const Group g = GroupOf(row, false);
  const double share = g == kPlayingTime ? p : g == kContact ? h : x;
  const double total = Read(bat[row][kTotalColumn]);
  // Adding 0.5 before the floor rounds to the nearest whole number. A left-handed batter with 600
  // at-bats in 150 games has e = 3.97, so p is 0.245 and 147 at-bats go left. His hits then use
  // 147/600 - 0.013 + 0.005 = 0.237, which puts 36 of 150 on the left.
  const long long left = IntFloor(total * share + 0.5);
  bat[row][kVsLeftColumn] = BareText(left);
  BattingRestToRight(bat, row);
}

void SplitPitchingTotal(StatRowBoxes& pitch, int row, const SplitBasis& basis) {
  double a = 0.30, h = 0;
  if (basis.throws == 'L') {
    a = BaseShare(pitch, row, 0.28);
    h = a - 0.025;
  } else if (basis.throws == 'R') {
    a = BaseShare(pitch, row, 0.45);
    h = a + 0.01;
  }
  const double share = GroupOf(row, true) == kPlayingTime ? a : h;
  const double total = Read(pitch[row][kTotalColumn]);
  pitch[row][kVsLeftColumn] = BareText(IntFloor(total * share + 0.5));
  PitchingRestToRight(pitch, row);
}

void BattingRestToRight(StatRowBoxes& bat, int row) {
  bat[row][kVsRightColumn] = BareText(IntFloor(Read(bat[row][kTotalColumn]) - Read(bat[row][kVsLeftColumn])));
}

void PitchingRestToRight(StatRowBoxes& pitch, int row) {
  pitch[row][kVsRightColumn] = PlainNumber(Read(pitch[row][kTotalColumn]) - Read(pitch[row][kVsLeftColumn]));
}

std::string AverageLabel(const StatRowBoxes& t) {
  constexpr int kHitsRow = 1;
  const auto at = [&](int c) { return Average(Read(t[kHitsRow][c]), Read(t[kAtBatsRow][c])); };
  return "Avg " + at(kTotalColumn) + "  L " + at(kVsLeftColumn) + "  R " + at(kVsRightColumn);
}

std::string EraLabel(const std::string& earnedRunsBox, const std::string& inningsBox) {
  const int outs = OutsFromInningsBox(inningsBox);
  // Innings are counted in outs, so 10 earned runs in 60 outs give 9 * 10 / 20 = 4.50, and no outs
  // give 0.00.
  double era = outs > 0 ? 9 * Read(earnedRunsBox) / (outs / 3.0) : 0;
  era = std::clamp(era, 0.0, 999.0);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", era);
  return std::string("ERA  ") + text;
}

}  // namespace bb
