/*
 * Holds the player editor's rules apart from its widgets: repairing a record before editing,
 * suggesting a clutch rating from the pitching figures, and turning box text into values to store.
 * RepairPlayerForEditor changes the record it is given; the other functions just return a result.
 * Where a box can hold something unusable, the function returns an empty optional and leaves the
 * response to its caller.
 */
#include "roster/editors/player_editor.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "platform/bytes/bytes.h"
#include "platform/numbers/leading_number.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Moves out-of-range figures to the nearest accepted one, so a FastballSpeed of 0 becomes 50 and a
// HoldRunnersRating of 12 becomes 10.
void RepairPlayerForEditor(PlayerRecord& r) {
  if (r.FastballSpeed < 50) r.FastballSpeed = 50;
  if (r.StealJumpRating < 100) r.StealJumpRating = 100;
  if (r.GroundBallTendency < 100) r.GroundBallTendency = 100;
  if (r.PitcherType < 100) r.PitcherType = 100;
  if (r.HoldRunnersRating > 10) r.HoldRunnersRating = 10;
  for (std::size_t k = 0; k < r.InactiveStopMonth.size(); ++k) {
    // The stop month decides whether an inactive period counts. With 0 or 13 there, all four of
    // its figures are cleared, so no half-filled period remains.
    if (r.InactiveStopMonth[k] != 0 && r.InactiveStopMonth[k] <= 12) continue;
    r.InactiveStartMonth[k] = 0;
    r.InactiveStartDay[k] = 0;
    r.InactiveStopMonth[k] = 0;
    r.InactiveStopDay[k] = 0;
  }
}

bool PitcherControlsEnabled(const PlayerRecord& r) {
  // Kinds count from 1 and the array from 0, hence the - 1.
  return r.PitchingTotals[kRealKind - 1].GamesPitched != 0;
}

int ClutchRatingForRatio(double q) {
  if (q > 1.25) return 10;
  static constexpr struct {
    double atLeast;
    int rating;
  } kSteps[] = {{1.20, 9}, {1.15, 8}, {1.10, 7}, {1.05, 6}, {0.95, 5},
                {0.90, 4}, {0.85, 3}, {0.80, 2}, {0.01, 1}};
  // The first step reached wins, so the table must stay in descending order: 0.97 passes the steps
  // down to 1.05 and stops at 0.95 with rating 5. Exactly 1.25 gives 9, and below 0.01 the rating
  // is 0.
  for (const auto& s : kSteps)
    if (q >= s.atLeast) return s.rating;
  return 0;
}

// A suggestion of 7 or more stands. Below that, from 21 saves on, the saves alone set the figure:
// 2 with 35 saves becomes 6.
int ClutchAfterSaves(int suggestion, int saves) {
  if (suggestion >= 7) return suggestion;
  if (saves >= 41) return 7;
  if (saves >= 31) return 6;
  if (saves >= 21) return 5;
  return suggestion;
}

// Compares the runs estimated from the batting against him with his real earned run average. An
// average lower than the estimate gives a ratio above 1 and a higher rating.
int SuggestedClutchRating(const PlayerRecord& r) {
  const PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  double era = 0;
  // Three outs make an inning: 60 earned runs in 540 outs are 60 * 9 / 180 = 3.00. Without an out
  // the average stays 0.
  if (real.OutsPitched >= 1) era = real.EarnedRuns * 9.0 / (real.OutsPitched / 3.0);
  if (era > 0) era = std::round(era * 100.0) / 100.0;

  double ab = 0, h = 0, d = 0, t = 0, hr = 0, w = 0, hp = 0, sh = 0, sf = 0;
  for (int split : {1, 2}) {
    const StatLine& l = r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, kRealKind))];
    ab += l.AtBats;
    h += l.BaseHits;
    d += l.Doubles;
    t += l.Triples;
    hr += l.HomeRuns;
    w += l.BasesOnBalls;
    hp += l.HitByPitch;
    sh += l.SacrificeHits;
    sf += l.SacrificeFlies;
  }
  double pa = ab + w + hp + sh + sf;
  // Keeps the division below from being by zero for a pitcher with no batters on record.
  if (pa < 1) pa = 1;
  // Each hit already counts once in h, so a double adds 1 more base, a triple 2 and a home run 3:
  // 100 hits with 20, 2 and 10 of them make 154.
  const double tb = h + d + 2 * t + 3 * hr;
  const double rc = (h + w + hp) * (tb + 0.26 * (w + hp) + 0.52 * (sh + sf)) / pa;
  double g = (ab - h) / 26.0;
  if (g < 1) g = 1;
  const double runs = rc / g / 1.2;

  // An average of 0 cannot be a divisor and counts as rating 0, which saves can still lift. For
  // runs of 4.30 and an average of 4.00 the ratio is 4.30 / 1.075 / 4.00 = 1.00, rating 5.
  return ClutchAfterSaves(era == 0 ? 0 : ClutchRatingForRatio(runs / 1.075 / era), real.Saves);
}

ClutchLabelText ClutchLabelFor(int suggestion, int rating) {
  if (suggestion == rating) return {"Clutch", false};
  // The suggestion is shown when it differs from the rating: 7 against 5 reads "Clutch(7)".
  return {"Clutch(" + std::to_string(suggestion) + ")", true};
}

std::string ShortNameToStore(const std::string& shortNameBox, const std::string& lastNameBox) {
  // The placeholder "NoName", in upper or lower case and with blanks around it, gives way to the
  // last name.
  return Trim(Upper(Trim(shortNameBox)) == "NONAME" ? lastNameBox : shortNameBox);
}

std::string NicknameToStore(const std::string& nicknameBox) {
  std::string t = Trim(nicknameBox);
  const bool opens = !t.empty() && t.front() == '\'';
  // A lone apostrophe both opens and closes nothing: it gets its partner.
  const bool closes = t.size() > 1 && t.back() == '\'';
  // Missing apostrophes are added and present ones kept, so Ace and 'Ace both become 'Ace', and an
  // empty box becomes two apostrophes.
  if (!opens) t.insert(t.begin(), '\'');
  if (!closes) t.push_back('\'');
  return t;
}

std::optional<std::uint8_t> UniformToStore(const std::string& uniformBox) {
  // An empty box means no number, which differs from the empty optional returned for one that does
  // not fit a byte.
  if (Trim(uniformBox).empty()) return kNoUniformNumber;
  const double n = std::round(LeadingNumber(uniformBox));
  if (n < 0 || n > 255) return std::nullopt;
  return static_cast<std::uint8_t>(n);
}

std::string UniformBoxText(std::uint8_t uniformNumber) {
  return uniformNumber == kNoUniformNumber ? std::string() : std::to_string(uniformNumber);
}

std::optional<int> BoxNumberWithin(const std::string& box, int low, int high) {
  const double n = LeadingNumber(box);
  // The range is tested before rounding, so 10.4 is refused when high is 10 instead of becoming
  // 10.
  if (n < low || n > high) return std::nullopt;
  return static_cast<int>(std::nearbyint(n));
}

std::optional<std::int32_t> SalaryToStore(const std::string& salaryBox) {
  const double n = std::nearbyint(LeadingNumber(salaryBox));
  // Written as a negated range test so that a NaN, which fails every comparison, is refused as
  // well.
  if (!(n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()))
    return std::nullopt;
  return static_cast<std::int32_t>(n);
}

std::optional<std::string> PhotoToStore(const std::string& pendingPhoto) {
  // The length test also makes sure that the four-character ending below can be cut off.
  if (pendingPhoto.size() <= 5) return std::nullopt;
  // Accepts a bare file name: separators, a drive colon or ".." would point to another folder.
  if (pendingPhoto.find("..") != std::string::npos || pendingPhoto.find_first_of("/\\:") != std::string::npos)
    return std::nullopt;
  const std::string ending = Upper(pendingPhoto.substr(pendingPhoto.size() - 4));
  // Four characters are compared, so "JPEG" stands without its dot.
  for (const char* accepted : {".BMP", ".JPG", "JPEG", ".WMF"})
    if (ending == accepted) return pendingPhoto;
  return std::nullopt;
}

std::string PlayerEditorCaption(const std::string& firstName, const std::string& lastName) {
  return "Modify " + Trim(firstName) + " " + Trim(lastName);
}

std::string PhotoSearchCaption(const std::string& lastName) {
  return "Search the web for photos of " + Trim(lastName);
}

std::string PhotoSearchText(const std::string& firstName, const std::string& lastName) {
  return Trim(firstName) + " " + Trim(lastName) + " Baseball Images";
}

}  // namespace bb
