#include "engine/stats/rate_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/numbers/numbers.h"
#include "records/player/player_record.h"

namespace bb {

namespace {

// The rate through the general number format: rounded to three decimals first, so
// .9996 shows as an average of 1, then written by the rules of FormatRateText.
std::string FormatRateTextByPattern(double value, RateKind kind) {
  double rounded = ParseStatText(FormatNumber(value, "#.###"));
  if (rounded <= 0) return " .000";
  if (rounded < 1) return " " + FormatNumber(rounded, "#.000");
  if (kind == RateKind::Average || rounded == 1) return "1.000";
  return FormatNumber(rounded, "0.000");
}

// Three decimal digits of thousandths 0..999.
void AppendThousandths(std::string& text, long long thousandths) {
  text += static_cast<char>('0' + thousandths / 100);
  text += static_cast<char>('0' + thousandths / 10 % 10);
  text += static_cast<char>('0' + thousandths % 10);
}

}  // namespace

std::string FormatRateText(double value, RateKind kind) {
  if (!(value > 0)) return " .000";  // zero, negative and NaN alike
  // Thousands of rates are written each game (the computer's batting order weighs
  // every starter's), so the rate is rounded to whole thousandths here, half away
  // from zero with the same nudge as FormatNumber, instead of being formatted,
  // read back and formatted again; the texts are the same.
  const double product = value * 1000.0;
  if (!(product < 1e12)) return FormatRateTextByPattern(value, kind);
  const auto thousandths = static_cast<long long>(std::floor(product + 0.5 + 1e-12 * std::max(1.0, product)));
  if (thousandths <= 0) return " .000";
  std::string text;
  if (thousandths < 1000) {
    text = " .";
    AppendThousandths(text, thousandths);
    return text;
  }
  if (kind == RateKind::Average || thousandths == 1000) return "1.000";
  text = std::to_string(thousandths / 1000);
  text += '.';
  AppendThousandths(text, thousandths % 1000);
  return text;
}

std::string RateTextOf(double num, double den, RateKind kind) {
  return FormatRateText(den > 0 ? num / den : 0.0, kind);
}

double ParseStatText(const std::string& text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return 0;
  std::size_t e = text.find_last_not_of(' ');
  std::string t = text.substr(b, e - b + 1);
  bool negative = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    negative = t[0] == '-';
    t.erase(0, 1);
  }
  if (!t.empty() && t[0] == '.') t.insert(t.begin(), '0');
  if (!t.empty() && t.back() == '.') t.pop_back();
  double v = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
  if (ec != std::errc() || ptr != t.data() + t.size()) return 0;
  return negative ? -v : v;
}

RunsCreatedCounts RunsCreatedCountsOf(const StatLine& line, double stolenBases, double caughtStealing,
                                      double doublePlays) {
  RunsCreatedCounts c;
  static_cast<BattingCounts&>(c) = CountsOf(line);
  c.StolenBases = stolenBases;
  c.CaughtStealing = caughtStealing;
  c.GroundedIntoDoublePlays = doublePlays;
  return c;
}

double RunsCreatedPerGame(const RunsCreatedCounts& c) {
  double singles = c.Hits - c.Doubles - c.Triples - c.HomeRuns;
  double unintentionalWalks = c.Walks - c.IntentionalWalks;
  double a = c.Hits + unintentionalWalks + c.HitByPitch - c.CaughtStealing - c.GroundedIntoDoublePlays;
  double b = 1.125 * singles + 1.69 * c.Doubles + 3.02 * c.Triples + 3.73 * c.HomeRuns +
             0.29 * (unintentionalWalks + c.HitByPitch) +
             0.492 * (c.SacrificeHits + c.SacrificeFlies + c.StolenBases);
  double opportunities =
      std::max(1.0, c.AtBats + unintentionalWalks + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies);
  double runs = (a * b - 0.04 * c.Strikeouts) / opportunities;
  // A game is 26 outs here: the formula's own convention.
  double games = std::max(1.0, (c.AtBats - c.Hits + c.CaughtStealing + c.GroundedIntoDoublePlays) / 26.0);
  return runs / games;
}

namespace {

// The runs-created text through the general number format.
void FormatRunsCreatedByPattern(double x, std::string& text) {
  if (x > 0 && x < 100) x = ParseStatText(FormatNumber(x, "###0.0"));
  if (x == 0) {
    text = " 0.0";
    return;
  }
  // As few digits as the value needs, no zero before the point (a value below 100
  // has one decimal at most; above, only the first four characters are kept).
  std::string plain = FormatNumber(x, "#.###");
  if (!plain.empty() && plain.back() == '.') plain.pop_back();
  if (x >= 10) {
    text = plain.substr(0, 4);
  } else {
    text = " " + plain.substr(0, 3);
  }
}

}  // namespace

bool FormatRunsCreatedText(double perGame, std::string& text) {
  double x = perGame;
  if (!(x >= 0)) return false;  // negative (or NaN): no text
  if (!(x > 0 && x < 100)) {
    FormatRunsCreatedByPattern(x, text);
    return true;
  }
  // Below 100 the value is rounded to tenths (half away from zero, with FormatNumber's
  // nudge) and written as whole tenths: the same text as formatting it, reading it
  // back and formatting it again, without the three number texts.
  const double product = x * 10.0;
  const auto tenths = static_cast<long long>(std::floor(product + 0.5 + 1e-12 * std::max(1.0, product)));
  if (tenths == 0) {
    text = " 0.0";
    return true;
  }
  const long long whole = tenths / 10, tenth = tenths % 10;
  std::string plain = whole == 0 ? std::string() : std::to_string(whole);
  if (tenth != 0) {
    plain += '.';
    plain += static_cast<char>('0' + tenth);
  }
  if (tenths >= 100) {
    text = plain.substr(0, 4);
  } else {
    text = " " + plain.substr(0, 3);
  }
  return true;
}

}  // namespace bb
