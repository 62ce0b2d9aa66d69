// The repairs of the chain that take no key: values the historical data lacks or
// holds inconsistently, each guarded by the state it repairs.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/text/trimmed.h"
#include "records/player/intentional_walk_estimate.h"
#include "records/player/player_record.h"
#include "store/corrections/correction_data.h"
#include "store/corrections/correction_steps.h"

namespace bb {
namespace {

// Each repair edits one player record in place and returns early, or changes nothing, unless the
// record is in the state it looks for. The combined batting and pitching lines are the authority
// for the splits: estimates write the combined count first and then share it out, while the
// rescaling and splitting steps alter only the vs-left and vs-right lines. Order matters, since
// SplitIntentionalWalks reads both the combined intentional walks an estimate may have set and the
// right-hand walks that RescaleSplitBattingLines may have changed.
StatLine& VsLeft(StatBlock& b) { return BlockLine(b, 1, kRealKind); }
StatLine& VsRight(StatBlock& b) { return BlockLine(b, 2, kRealKind); }
FieldingLine& RealFielding(PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}

// Surnames so common that a short name of the surname alone tells no one apart.
constexpr std::array<std::string_view, 11> kCommonSurnames = {"Smith",     "Johnson", "Robinson", "Cooper",
                                                              "Robertson", "Adams",   "Anderson", "Jones",
                                                              "Williams",  "Miller",  "Wilson"};

// Out-of-range values stop at the ends of the byte: 300 becomes 255 and -1 becomes 0, where a bare
// cast would wrap 300 to 44.
std::uint8_t Byte(std::int64_t v) { return static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255)); }

// The intentional walks of a line split 3 to 7 between the vs-left and vs-right lines.
void ShareIntentionalWalks(StatBlock& block, int total) {
  // Only the left part is rounded and the right takes the rest, so nothing is lost: 7 gives 2 and
  // 5.
  const int left = static_cast<int>(std::floor(0.3 * total));
  VsLeft(block).IntentionalWalks = Byte(left);
  VsRight(block).IntentionalWalks = Byte(total - left);
}

// x * n / d to the nearest whole number, a half to the even one (d > 0).
std::int64_t ScaledHalfEven(std::int64_t x, std::int64_t n, std::int64_t d) {
  const std::int64_t num = x * n;
  std::int64_t q = num / d, r = num % d;
  // Division truncates toward zero, so a negative product leaves a negative remainder: -7 / 2
  // gives -3 rest -1, turned here into -4 rest 1.
  if (r < 0) {  // floor division
    r += d;
    --q;
  }
  // On a tie only an odd quotient moves up: 5 / 2 stays 2, 7 / 2 becomes 4.
  if (2 * r > d || (2 * r == d && q % 2 != 0)) ++q;
  return q;
}

template <class T>
bool Fits(std::int64_t v) {
  return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}

// Scales both halves by combined over their present sum, keeping their proportion: 30 and 50
// against 100 give 37.5 and 62.5, stored as 38 and 62.
template <class T>
void Rescale(T& left, T& right, std::int64_t combined) {
  const std::int64_t s = static_cast<std::int64_t>(left) + right;
  // A sum of zero gives no proportion to follow and would be a zero divisor below.
  if (s == combined || s <= 0) return;
  const std::int64_t l = ScaledHalfEven(left, combined, s), r = ScaledHalfEven(right, combined, s);
  // A pair that would not fit its fields is left as it is.
  if (!Fits<T>(l) || !Fits<T>(r)) return;
  left = static_cast<T>(l);
  right = static_cast<T>(r);
}

}  // namespace

void ZeroOutsOfNonPitcher(PlayerRecord& r) {
  if (r.PitchingTotals[0].GamesPitched == 0) r.PitchingTotals[0].OutsPitched = 0;
}

// "Smith" with first name "John" becomes "Smith,J"; a blank first name leaves "Smith,". The result
// no longer equals the surname, so a second run does nothing.
void ShortNameOfCommonSurname(PlayerRecord& r) {
  const std::string_view shortName = TrimmedView(r.ShortName);
  if (shortName != TrimmedView(r.LastName)) return;
  if (std::find(kCommonSurnames.begin(), kCommonSurnames.end(), shortName) == kCommonSurnames.end()) return;
  std::string named(shortName);
  named.push_back(',');
  const std::string_view first = TrimmedView(r.FirstName);
  if (!first.empty()) named.push_back(first.front());
  r.ShortName = FixedWidthText(named, 15);
}

void ShortNameForNoname(PlayerRecord& r) {
  if (TrimmedView(r.ShortName) == "Noname") r.ShortName = FixedWidthText(TrimmedView(r.LastName), 15);
}

// Builds a share of the walks from how far the hitting passes set thresholds. With 500 at-bats,
// 160 hits, 80 walks, 30 homers and 30 doubles the share is about 0.193, giving 15 intentional
// walks, split 4 and 11.
void EstimateBatterIntentionalWalks(PlayerRecord& r) {
  StatLine& cb = r.CombinedBattingLine;
  if (r.StatYear >= 1955 || cb.IntentionalWalks != 0) return;
  // The extra one keeps the divisor above zero for a player without at-bats.
  const double atBats = cb.AtBats + 1.0;
  double share = 0;
  const double average = cb.BaseHits / atBats;
  if (average > 0.301) share += average / 7;
  const double onBase = (cb.BaseHits + cb.BasesOnBalls) / (cb.AtBats + cb.BasesOnBalls + 1.0);
  if (onBase > 0.401) share += onBase / 15;
  const double homeRuns = cb.HomeRuns / atBats;
  if (homeRuns > 0.033) share += homeRuns / 2;
  // Adds to the step above, so a rate over 0.053 counts one and a half times.
  if (homeRuns > 0.053) share += homeRuns;
  const double doubles = cb.Doubles / atBats;
  if (doubles > 0.033) share += doubles / 2;
  share = std::clamp(share, 0.0, 0.33);
  const int walks = static_cast<int>(std::floor(share * cb.BasesOnBalls));
  cb.IntentionalWalks = Byte(walks);
  ShareIntentionalWalks(r.SplitBattingLines, cb.IntentionalWalks);
}

void EstimatePitcherIntentionalWalks(PlayerRecord& r) {
  StatLine& cp = r.CombinedPitchingLine;
  if (!PitcherIntentionalWalksEstimated(r.StatYear) || cp.IntentionalWalks != 0) return;
  cp.IntentionalWalks =
      Byte(static_cast<std::int64_t>(std::floor(kEstimatedPitcherIntentionalWalkShare * cp.BasesOnBalls)));
  // Passes the stored byte, not the raw product, so the splits add up to what the record holds.
  ShareIntentionalWalks(r.SplitPitchingLines, cp.IntentionalWalks);
}

void FillGamesAtPitcher(PlayerRecord& r) {
  FieldingLine& f = RealFielding(r, 1);
  // Exactly ten chances do not trigger the fill.
  if (f.Putouts + f.Assists + f.FieldingErrors > 10 && f.GamesAtPosition == 0)
    f.GamesAtPosition = r.PitchingTotals[0].GamesPitched;
}

void SplitIntentionalWalks(PlayerRecord& r) {
  StatLine& left = VsLeft(r.SplitBattingLines);
  StatLine& right = VsRight(r.SplitBattingLines);
  const int total = r.CombinedBattingLine.IntentionalWalks;
  if (left.IntentionalWalks + right.IntentionalWalks == total) return;
  // The right line never gets more intentional walks than its walks, and the left takes what
  // remains: 12 with 5 walks on the right gives 5 and 7, not 8 and 4.
  const int toRight = std::max(0, std::min<int>(static_cast<int>(std::floor(0.7 * total)), right.BasesOnBalls));
  right.IntentionalWalks = Byte(toRight);
  left.IntentionalWalks = Byte(total - toRight);
}

void DefaultOutfieldArm(PlayerRecord& r) {
  if (r.OutfieldArm != 0) return;
  int games = 0, assists = 0;
  for (int position = 7; position <= 9; ++position) {
    games += RealFielding(r, position).GamesAtPosition;
    assists += RealFielding(r, position).Assists;
  }
  // Without outfield games the arm stays 0, still unset.
  if (games <= 0) return;
  // Exactly ten assists stays in the band below eleven.
  r.OutfieldArm = assists <= 0 ? 1 : assists <= 5 ? 3 : assists <= 10 ? 4 : 6;
}

void MoveHomePark2003(PlayerRecord& r, const ParkCorrections& parks) {
  if (r.StatYear != 2003) return;
  for (const auto& [from, to] : parks.Moves2003)
    if (r.StatParkNumber == from) {
      r.StatParkNumber = static_cast<std::int16_t>(to);
      // Stopping at the first match keeps a later row from moving the new park number on again.
      return;
    }
}

// Each count is scaled by its own ratio, and a pair that cannot be scaled does not hold back the
// others.
void RescaleSplitBattingLines(PlayerRecord& r) {
  StatLine& left = VsLeft(r.SplitBattingLines);
  StatLine& right = VsRight(r.SplitBattingLines);
  const StatLine& cb = r.CombinedBattingLine;
  Rescale(left.AtBats, right.AtBats, cb.AtBats);
  Rescale(left.BaseHits, right.BaseHits, cb.BaseHits);
  Rescale(left.Doubles, right.Doubles, cb.Doubles);
  Rescale(left.Triples, right.Triples, cb.Triples);
  Rescale(left.HomeRuns, right.HomeRuns, cb.HomeRuns);
  Rescale(left.RunsBattedIn, right.RunsBattedIn, cb.RunsBattedIn);
  Rescale(left.BasesOnBalls, right.BasesOnBalls, cb.BasesOnBalls);
  Rescale(left.Strikeouts, right.Strikeouts, cb.Strikeouts);
  Rescale(left.HitByPitch, right.HitByPitch, cb.HitByPitch);
  Rescale(left.SacrificeHits, right.SacrificeHits, cb.SacrificeHits);
  Rescale(left.SacrificeFlies, right.SacrificeFlies, cb.SacrificeFlies);
}

}  // namespace bb
