/*
 * Invents plausible batting, pitching and fielding figures from a few choices and the season's
 * league averages, and scales existing ones for more or less playing time. The functions work on
 * the text boxes of a StatEditor, not on the player's record: they check their input first, return
 * a message without changing a box when it fails, and return nullopt once the boxes are filled.
 * Later figures build on earlier ones, often read back from the boxes, so the order of the steps
 * matters. PreselectCreation goes the other way and derives starting choices from a player's
 * record.
 */
#include "roster/editors/stat_creation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "program/era_state.h"
#include "records/player/player_record.h"
#include "roster/editors/stat_editor.h"
#include "store/catalog/era_table.h"

namespace bb {
namespace {

// Row numbers shared by the batting and pitching boxes; their order must match the editor's rows.
enum Row { kAB = 0, kH, k2B, k3B, kHR, kRBI, kBB, kK, kHBP, kSH, kSF };
// Positions in batMisc only; pitchMisc has its own numbering.
enum Extra { kGames = 0, kRuns, kSteals, kCaught, kGidp };

// Without a precision, to_chars writes the shortest text that reads back as the same double, with
// a point in any locale. 64 characters are ample for that form.
std::string PlainNumber(double v) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

double Read(const std::string& box) { return LeadingNumber(box); }

double StarterFactor(int entry) {
  static constexpr double kFactors[] = {0.2, 0.3, 0.45, 0.65, 0.85, 1.0};
  // An entry outside the list counts as the least playing time, 0.2.
  return entry >= 0 && entry < 6 ? kFactors[entry] : 0.2;
}

}  // namespace

// Sizes the season first, then splits it: plate appearances, walks, at-bats, hits, and the kinds
// of hits as shares of the hits. The power, speed, walks and strikeouts choices are steps around
// 0, where 0 leaves the league rate unchanged. Steals and runs come last because they need the
// finished hit and walk totals.
std::optional<std::string> CreateBattingStats(StatEditor& ed, const BattingCreation& in, const EraRecord* season) {
  const double games = LeadingNumber(in.games);
  if (games < 1) return kMissingGamesMessage;
  const double a = LeadingNumber(in.average);
  if (a < 0 || a > 0.45) return kInvalidAverageMessage;
  // EraHits divides the extra-base rates below, so a season with 0 hits is refused like a missing
  // one.
  if (season == nullptr || season->EraHits == 0) return kNoLeagueAveragesMessage;
  const EraRecord& lg = *season;
  const double pw = in.power, sp = in.speed, wk = in.walks, so = in.strikeouts;
  const auto total = [&](int row) { return Read(ed.boxes.bat[row][kTotalColumn]); };
  const auto set = [&](int row, double v) { ed.SetTotal(StatEditor::kBatting, row, PlainNumber(v)); };

  const double t = StarterFactor(in.starter);
  ed.boxes.batMisc[kGames] = PlainNumber(games);
  // A full-time starter (1.0) in 100 games gets 430 plate appearances. With 100 league walks per
  // 1000 at-bats and walks at 0, 100/1100 of them, 39, are walks, which leaves 391 at-bats. The
  // at-bats box holds the plate appearances only until the walks are known.
  const double pa = t * 4.3 * games;
  set(kAB, pa);
  set(kBB, static_cast<double>(IntFloor(lg.EraWalks / (1000 + lg.EraWalks) * (1 + 0.25 * wk) * pa + 0.5)));
  set(kAB, static_cast<double>(IntFloor(pa - total(kBB))));
  // Read back from the box, so the hits and the later rates rest on the at-bats the editor holds.
  const double ab = total(kAB);
  set(kH, static_cast<double>(IntFloor(a * ab + 0.5)));
  const double h = total(kH);
  set(k2B, static_cast<double>(IntFloor(lg.EraDoubles / lg.EraHits * (1 + 0.1 * pw) * (1 + 0.05 * sp) * h + 0.5)));
  double r3 = lg.EraTriples / lg.EraHits * (1 + 0.35 * sp);
  // At speed -3 the factor is 1 - 1.05 = -0.05, which would give negative triples.
  if (r3 < 0) r3 = 0;
  set(k3B, static_cast<double>(IntFloor(r3 * h + 0.5)));
  double rHr = lg.EraHomeRuns / lg.EraHits * (1 + 0.35 * pw);
  if (rHr < 0 || in.power == -3) rHr = 0;
  set(kHR, static_cast<double>(IntFloor(rHr * h + 0.5)));
  set(kK, static_cast<double>(IntFloor(lg.EraStrikeouts / (1000 - lg.EraHits) * (1 + 0.2 * so) * (ab - h) + 0.5)));
  set(kHBP, static_cast<double>(IntFloor(ab * lg.EraHitByPitch / 1000 + 0.5)));
  set(kSH, static_cast<double>(IntFloor(ab * (1 + 0.3 * pw) * lg.EraSacrificeHits / 1000 + 0.5)));
  set(kSF, static_cast<double>(IntFloor(ab * (1 + 0.3 * sp) * lg.EraSacrificeFlies / 1000 + 0.5)));
  // Runs batted in are weighted from the hits and rounded down: 120 hits with 24 doubles, 4
  // triples and 10 home runs give 30 + 6 + 2 + 13 = 51.
  const double d2 = total(k2B), d3 = total(k3B), hr = total(kHR), bb = total(kBB), hbp = total(kHBP);
  set(kRBI, static_cast<double>(IntFloor(0.25 * h + 0.25 * d2 + 0.5 * d3 + 1.3 * hr)));

  // League steals per time on first base, taken as singles plus walks.
  double rate = EraRatio(lg.EraStolenBases,
                         lg.EraHits - lg.EraHomeRuns - lg.EraTriples - lg.EraDoubles + lg.EraWalks, 0.0);
  // Speed raises the rate faster than slowness lowers it: +3 multiplies it by 3.4, while -3 gives
  // a factor of -0.2, which the next test turns into 0.
  if (sp > 0) rate = rate * (1 + 0.8 * sp);
  else if (sp < 0) rate = rate * (1 + 0.4 * sp);
  if (rate < 0) rate = 0;
  // The player's own chances are his singles, walks and times hit by a pitch.
  const long long sb = IntFloor(rate * (h - d2 - d3 - hr + bb + hbp) + 0.5);
  ed.boxes.batMisc[kSteals] = BareText(sb);
  // At speed 0 he is caught half as often as he steals; at speed 3 the share is 0.26, so 20 steals
  // go with 5 times caught.
  const long long cs = IntFloor(0.5 + static_cast<double>(sb) * (0.5 - 0.08 * sp));
  ed.boxes.batMisc[kCaught] = BareText(cs);
  // A home run counts as a whole run, a triple 0.8, a double 0.6 and the other times on base 0.26;
  // each steal beyond the times caught adds 0.35.
  ed.boxes.batMisc[kRuns] = BareText(IntFloor(0.5 + 0.26 * (h + bb + hbp - hr - d3 - d2) + hr + 0.8 * d3 + 0.6 * d2 +
                                              0.35 * static_cast<double>(sb - cs)));
  ed.boxes.batMisc[kGidp] = BareText(IntFloor(ab * (1 - 0.2 * sp) * lg.EraDoublePlays / 1000 + 0.5));

  // Restores total = left + right where the new total broke it. The left side is kept and the
  // right side takes the difference: a total of 120 with 30 against left-handers leaves 90.
  for (int row = 0; row < kStatRows; ++row) {
    auto& boxes = ed.boxes.bat[row];
    if (Read(boxes[kTotalColumn]) != Read(boxes[kVsLeftColumn]) + Read(boxes[kVsRightColumn]))
      ed.SetVsRight(StatEditor::kBatting, row, PlainNumber(Read(boxes[kTotalColumn]) - Read(boxes[kVsLeftColumn])));
  }
  return std::nullopt;
}

// Derives innings from games and role, then runs, decisions and saves, and last the opponents'
// batting line from the outs recorded. The quality ratio q bends most of these steps, so it must
// be known before them.
std::optional<std::string> CreatePitchingStats(StatEditor& ed, const PitchingCreation& in, const EraRecord* season) {
  const int n = in.games;
  if (n <= 0) return kMissingGamesPitchedMessage;
  const double e = LeadingNumber(in.era);
  if (e < 0 || e > 10) return kInvalidEraMessage;
  // Both league figures are divisors below, so a 0 in either is refused.
  if (season == nullptr || season->EraHits == 0 || season->EraEarnedRunAverage == 0) return kNoLeagueAveragesMessage;
  const EraRecord& lg = *season;
  const double lgEra = lg.EraEarnedRunAverage;
  const bool lefty = ed.throws() == 'L';
  // The same numbers that PreselectCreation gives for the role.
  enum Role { kStarter = 0, kSwing20, kSwing10, kLong, kShort, kCloser };

  // f is innings per game and s the share of games started. The long, short and closer roles leave
  // s at 0, so they get no starts and no complete games.
  double f = 0, s = 0;
  switch (in.role) {
    case kStarter: f = 6; s = 1.0; break;
    case kSwing20: f = 3.2; s = 0.2; break;
    case kSwing10: f = 2.6; s = 0.1; break;
    case kLong: f = lefty ? 1.2 : 1.5; break;
    case kShort: f = lefty ? 0.9 : 0.95; break;
    case kCloser: f = 1; break;
    default: break;
  }
  // The pitcher's ERA counts a quarter and the league's three quarters, so q stays near 1 and
  // below 1 means better than the league. An ERA of 2.00 in a 4.00 league gives 3.5 / 4 = 0.875.
  // Even an ERA of 0 gives 0.75, so the divisions by powers of q hold.
  const double q = (0.25 * e + 0.75 * lgEra) / lgEra;
  // The outer band is tested before the milder one, which would otherwise catch it too. A starter
  // with q 0.875 goes from 6 to 6.3 innings a game.
  if (q <= 0.85) f = f * 1.15;
  else if (q <= 0.95) f = f * 1.05;
  else if (q >= 1.15) f = f * 0.85;
  else if (q >= 1.05) f = f * 0.95;

  auto& misc = ed.boxes.pitchMisc;
  const auto put = [&](int box, long long v) { misc[box] = BareText(v); };
  put(0, n);
  put(1, IntFloor(0.5 + n * s));
  // Grows steeply with quality: 30 starts at q 0.875 give 2.4 / 0.513, rounded to 5 complete
  // games.
  const long long cg = IntFloor(0.5 + n * s * 0.08 / std::pow(q, 5));
  put(3, cg);
  const long long ip = IntFloor(0.5 + f * n);
  put(kPitchIpBox, ip);
  // Innings are whole here: ERA 2.00 over 189 innings gives 42 earned runs.
  const long long er = IntFloor(e / 9 * static_cast<double>(ip) + 0.5);
  put(6, er);
  const long long runs = IntFloor(lg.EraRunsPerGame / lgEra * static_cast<double>(er) + 0.5);
  put(5, runs);

  // The share of games with a decision follows the innings per game, within 0.08 to 0.8. At 6.3
  // innings it is 0.75, so 30 games hold 22.5 decisions; q 0.875 wins about 0.746 of them, giving
  // 17 wins, and the rest rounds down to 5 losses.
  const double t2 = std::clamp(f / 2.1 * 0.25, 0.08, 0.8);
  const double d = n * t2;
  const double u = std::clamp(0.5 / std::pow(q, 3), 0.2, 0.8);
  const long long wins = IntFloor(d * u + 0.5);
  put(9, wins);
  put(10, IntFloor(d - static_cast<double>(wins)));

  double v = 0;
  switch (in.role) {
    case kSwing20:
    case kSwing10: v = 0.03; break;
    case kLong: v = 0.05; break;
    case kShort: v = 0.1; break;
    case kCloser: v = 0.4; break;
    default: break;
  }
  // Quality changes the saves of the three relief roles only. A closer with q 0.875 rises from 0.4
  // to about 0.489 a game, or 29 saves in 60 games.
  if (in.role == kLong || in.role == kShort || in.role == kCloser) v = v / std::pow(q, 1.5);
  const long long saves = IntFloor(0.5 + n * v);
  put(11, saves);
  put(12, IntFloor(1.1 * static_cast<double>(saves) + 0.5));
  put(13, IntFloor(static_cast<double>(cg) * 0.33 + 0.5));

  const auto set = [&](int row, double value) { ed.SetTotal(StatEditor::kPitching, row, PlainNumber(value)); };
  // Counts 2.7 outs in at-bats per inning. With the hit rate r, at-bats are outs / (1 - r): 180
  // innings give 486 outs, and at r 0.26 that makes 657 at-bats and 171 hits.
  const double o = static_cast<double>(IntFloor(static_cast<double>(ip) * 2.7));
  const double r = lg.EraHits / 1000 * std::pow(q, 1.5);
  const double ab0 = static_cast<double>(RoundHalfEven(o / (1 - r)));
  double h = static_cast<double>(RoundHalfEven(ab0 * r + 0.5));
  // Each step of the walks choice takes away hits worth 1% of the at-bats: at 2 the 171 hits above
  // become 158.
  h = static_cast<double>(RoundHalfEven(h - 0.01 * ab0 * in.walks));
  // Recomputed from the final hits, so at-bats minus hits is still exactly the outs.
  const double ab = h + o;
  set(kAB, ab);
  set(kH, h);
  // Extra-base hits follow quality only a third of the way: q 0.875 gives 0.958. The runs batted
  // in set below are the runs allowed, from box 5.
  const double nq = (q + 2) / 3;
  set(k2B, static_cast<double>(IntFloor(lg.EraDoubles / lg.EraHits * h * nq + 0.5)));
  set(k3B, static_cast<double>(IntFloor(lg.EraTriples / lg.EraHits * h * nq + 0.5)));
  set(kHR, static_cast<double>(IntFloor(lg.EraHomeRuns / lg.EraHits * h * nq + 0.5)));
  set(kRBI, Read(misc[5]));
  set(kBB, static_cast<double>(IntFloor(lg.EraWalks / 1000 * (ab - h) + 0.015 * ab * in.walks + 0.5)));
  set(kK, static_cast<double>(IntFloor(0.5 + o * lg.EraStrikeouts / (1000 - lg.EraHits) * (1 + 0.15 * in.strikeouts))));
  set(kHBP, static_cast<double>(IntFloor(ab * lg.EraHitByPitch / 1000 + 0.5)));
  set(kSH, static_cast<double>(IntFloor(ab * lg.EraSacrificeHits / 1000 + 0.5)));
  set(kSF, static_cast<double>(IntFloor(ab * lg.EraSacrificeFlies / 1000 + 0.5)));
  return std::nullopt;
}

// Multiplies the counts by one factor: a projection of 25 gives 1.25 for more playing time and
// 0.75 for less.
std::optional<std::string> AdjustPlayingTime(StatEditor& ed, const std::string& projection, bool more) {
  const double pct = LeadingNumber(projection);
  if (!more && pct > 99) return kTooMuchAdjustmentMessage;
  const double a = more ? 1 + pct / 100 : 1 - pct / 100;
  // A factor below 0 would make every count negative.
  if (a < 0) return kInvalidAdjustmentMessage;
  auto& b = ed.boxes;
  const auto tot = [](const StatRowBoxes& t, int row) { return Read(t[row][kTotalColumn]); };
  // The limits are tested on the scaled figures before a box is written, so a refusal leaves the
  // boxes as they were. For example, 620 at-bats, walks and hit batters together times 1.25 is
  // 775, over 750.
  bool broken = (tot(b.bat, kAB) + tot(b.bat, kBB) + tot(b.bat, kHBP)) * a > 750 || tot(b.bat, kH) * a > 275 ||
                tot(b.bat, kHR) * a > 99 || tot(b.pitch, kHR) * a / 3 > 350;
  for (const auto& row : b.field) broken = broken || Read(row[kFieldBoxG]) * a > 200 || Read(row[kFieldBoxE]) * a > 200;
  if (broken) return kInvalidAdjustmentMessage;

  // Halves round up, so 31 times 1.25, or 38.75, becomes 39.
  const auto scaled = [&](const std::string& box) { return BareText(IntFloor(Read(box) * a + 0.5)); };
  for (int i : {kGames, kRuns, kSteals, kCaught, kGidp}) b.batMisc[i] = scaled(b.batMisc[i]);
  for (auto& box : b.pitchMisc) box = scaled(box);  // IP as a plain number: whole innings
  for (int row = 0; row < kStatRows; ++row) {
    ed.SetTotal(StatEditor::kBatting, row, scaled(b.bat[row][kTotalColumn]));
    ed.SetTotal(StatEditor::kPitching, row, scaled(b.pitch[row][kTotalColumn]));
  }
  // Only the counted columns are scaled; the range is a rating and stays.
  for (auto& row : b.field)
    for (int c : {kFieldBoxG, kFieldBoxGS, kFieldBoxE, kFieldBoxPO, kFieldBoxA, kFieldBoxDP, kFieldBoxTP, kFieldBoxGreat}) row[c] = scaled(row[c]);
  return std::nullopt;
}

// Checks all three position entries before it writes. The batting games box must already hold at
// least 1, so batting figures come first.
std::optional<std::string> CreateFieldingStats(StatEditor& ed, const FieldingCreation& in) {
  auto& b = ed.boxes;
  if (Read(b.batMisc[kGames]) < 1) return kFieldingNoGamesMessage;
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const int p = in.positions[i];
    // A position outside 1 to 9 marks an unused entry, which is skipped and not an error.
    if (p < 1 || p > 9) continue;
    ++n;
    // A chosen position needs a range of at least 1, so the -1 that PreselectCreation gives for an
    // unlisted range is refused here.
    if (in.ranges[i] <= 0) return kFieldingNoPositionMessage;
    for (int j = 0; j < i; ++j)
      if (in.positions[j] == p) return kFieldingNoPositionMessage;
  }
  if (n == 0) return kFieldingNoPositionMessage;

  struct Chances {
    double assists, putouts, doublePlays, errors;
  };
  // Rates per game in position order, so position p is at p - 1 (shortstop, 6, is the sixth
  // entry).
  static constexpr Chances kChances[9] = {{0.993, 0.49, 0.07, 0.07}, {0.525, 8.3, 0.05, 0.06},
                                          {0.59, 8.1, 0.829, 0.05},  {2.6, 1.7, 0.66, 0.08},
                                          {1.85, 0.65, 0.21, 0.11},  {2.79, 1.35, 0.61, 0.11},
                                          {0.061, 1.79, 0.009, 0.03}, {0.048, 2.35, 0.011, 0.03},
                                          {0.054, 1.91, 0.012, 0.03}};
  const auto inTen = [](const std::string& box) { return Read(box) >= 1 && Read(box) <= 10; };
  int outfieldRange = 0, catcherRange = -1;
  for (int i = 0; i < 3; ++i) {
    const int p = in.positions[i];
    if (p < 1 || p > 9) continue;
    b.field[p - 1][kFieldBoxRange] = BareText(in.ranges[i]);
    if (p >= 7) outfieldRange = std::max(outfieldRange, in.ranges[i]);
    if (p == 2) catcherRange = in.ranges[i];
  }
  // An arm already rated 1 to 10 is kept. Otherwise the outfield arm takes the best range among
  // positions 7 to 9, and the catcher's arm his range at position 2.
  if (!inTen(b.armOF) && outfieldRange > 0) b.armOF = BareText(outfieldRange);
  if (!inTen(b.armC) && catcherRange >= 0) b.armC = BareText(catcherRange);

  static constexpr double kStarterFactors[] = {0.2, 0.4, 0.6, 0.8, 1.0, 1.0};
  const double m = in.starter >= 0 && in.starter < 6 ? kStarterFactors[in.starter] : 0.2;
  const double share = 1.0 / n;
  for (int i = 0; i < 3; ++i) {
    const int p = in.positions[i];
    if (p < 1 || p > 9) continue;
    const double g = p == 1 ? in.pitchingGames : LeadingNumber(in.battingGames) * share;
    const double v = in.ranges[i];
    const Chances& c = kChances[p - 1];
    // Range 6 is neutral and each step moves the count by 1%, so range 9 gives 1.03. Errors are
    // computed apart below because range doesn't affect them.
    const auto count = [&](double perGame) { return BareText(IntFloor(0.5 + m * (1 + 0.01 * (v - 6)) * perGame * g * share)); };
    auto& row = b.field[p - 1];
    row[kFieldBoxG] = BareText(IntFloor(0.5 + g * share));
    row[kFieldBoxA] = count(c.assists);
    row[kFieldBoxPO] = count(c.putouts);
    row[kFieldBoxDP] = count(c.doublePlays);
    row[kFieldBoxE] = BareText(IntFloor(0.5 + m * c.errors * g * share));
  }
  return std::nullopt;
}

// Batting, role and fielding are taken from the real statistics whatever the kind; only the
// pitching games and ERA follow the replay kind when it is asked for.
CreationPreselection PreselectCreation(const PlayerRecord& r, int kind) {
  CreationPreselection out;
  // Numbers beyond 0 to 200 select nothing (-1).
  const auto entry = [](int v) { return v >= 0 && v <= 200 ? v : -1; };
  const int realGames = r.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
  out.battingGames = entry(realGames);
  const StatLine& c = r.CombinedBattingLine;
  // The added 1 keeps the divisor above 0 for a player without games. 600 plate appearances in 149
  // games give 4.0, so entry 4.
  const double pa = static_cast<double>(c.AtBats + c.BasesOnBalls + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies) /
                    (realGames + 1);
  out.starter = pa >= 4 ? 4 : pa >= 3 ? 3 : pa >= 2 ? 2 : pa >= 1 ? 1 : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", c.AtBats > 0 ? static_cast<double>(c.BaseHits) / c.AtBats : 0.0);
  // Drops the leading zero, so 0.300 is shown as .300, while 1.000 stays whole.
  out.average = text[0] == '0' ? std::string(text + 1) : std::string(text);

  const PitchingTotalsLine& shown = r.PitchingTotals[(kind == kReplayKind ? kReplayKind : kRealKind) - 1];
  out.pitchingGames = entry(shown.GamesPitched);
  // Innings are outs / 3: 42 earned runs over 567 outs, or 189 innings, give 2.00. No outs gives
  // 0.
  const double era = shown.OutsPitched > 0 ? 9.0 * shown.EarnedRuns / (shown.OutsPitched / 3.0) : 0;
  std::snprintf(text, sizeof text, "%.2f", era);
  out.era = text;

  const PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  // The 0.01 prevents a division by 0, and the limits lie just under round shares to allow for it:
  // 15 starts in 30 games give 0.4998 and still count as a starter.
  const double g = real.GamesStarted / (real.GamesPitched + 0.01);
  if (g >= 0.499) out.role = 0;
  else if (g >= 0.199) out.role = 1;
  else if (g >= 0.099) out.role = 2;
  else {
    out.role = 3;
    if ((real.OutsPitched / 3.0) / (real.GamesPitched + 0.01) < 1.2) out.role = 4;
    // Tested last so that it overrides the short role: 25 saves in 60 games give 0.416, which
    // makes a closer.
    if (real.Saves > 4 && real.Saves / (real.GamesPitched + 0.1) > 0.3) out.role = 5;
  }

  int filled = 0;
  // Counting down from 200 finds the most-played positions first, with ties going to the lower
  // position number. It stops at three, and a position with 0 games is not taken.
  for (int games = 200; games >= 1 && filled < 3; --games)
    for (int p = 1; p <= 9 && filled < 3; ++p)
      if (r.FieldingByPosition[FieldingIndex(kRealKind, p)].GamesAtPosition == games) {
        out.positions[filled] = p;
        const int range = r.FieldingRange[p - 1];
        out.ranges[filled] = range <= 10 ? range : -1;
        ++filled;
      }
  return out;
}

}  // namespace bb
