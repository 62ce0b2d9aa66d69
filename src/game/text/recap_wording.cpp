/*
 * Turns the figures of a half-inning or a batter into recap sentences, and decides which of them
 * deserve one. The functions keep no state and work only on the structs passed in. The choice and
 * the wording are separate calls, so a caller tests first and then asks for the text.
 */
#include "game/text/recap_wording.h"

#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"

namespace bb {

bool EndsWithStop(const std::string& s) { return !s.empty() && (s.back() == '.' || s.back() == '!'); }

bool IsNotableHalfInning(const RecapHalfInning& x) {
  return x.runs > 0 || x.errors > 1 || x.batters > 7 || x.hits > 3 || (x.runs == 0 && x.hits + x.walks + x.errors >= 3);
}

// The joining words depend on which counts are present. Two runs by five batters on one hit and
// one walk give "Scored 2 runs on a hit and one walk.", while no hits, one walk and one error end
// in "on one walk and an error."
std::string HalfInningSummary(const RecapHalfInning& x) {
  std::string s;
  if (x.batters >= 7) s += "Sent " + BareText(x.batters) + " batters to the plate ";
  if (x.runs > 0) s += (x.batters < 7 ? "Scored " : "scoring ") + BareText(x.runs) + (x.runs == 1 ? " run" : " runs");
  else s += "Failed to score";
  if (x.hits == 1) s += " on a hit";
  if (x.hits > 1) s += " on " + BareText(x.hits) + " hits";
  if (x.hits > 0 && x.walks > 0) s += x.errors > 0 ? "," : " and";
  if (x.hits == 0 && x.walks > 0) s += " on";
  if (x.hits > 0 && x.walks == 0 && x.errors > 0) s += ",";
  if (x.walks == 1) s += " one walk";
  if (x.walks > 1) s += " " + BareText(x.walks) + " walks";
  if (x.errors > 0) s += x.hits > 0 || x.walks > 0 ? " and" : " on";
  if (x.errors == 1) s += " an error";
  if (x.errors > 1) s += " " + BareText(x.errors) + " errors";
  if (!EndsWithStop(s)) s += ".";
  return s;
}

// The total is rounded after each fractional step, so reordering the steps can change the score.
// The 40 points need a single, double, triple and home run in one game. Example: 2 for 4 with a
// double, a homer, two runs and a strikeout gives 3, then 8 after the hits, 12 after the homer,
// 11.8 rounded to 12, and 10 after the at-bats.
long long CalculateBattingGameScore(const RecapBatterGame& b) {
  long long score = 0;
  if (b.h > b.d + b.t + b.hr && b.d >= 1 && b.t >= 1 && b.hr >= 1) score += 40;
  if (b.hr == 2) score += 10;
  if (b.hr >= 3) score += 30;
  score += b.runs + b.sb + b.d + b.bb + b.hbp;
  score = RoundHalfEven(static_cast<double>(score) + 2.5 * static_cast<double>(b.h));
  score += 3 * b.t + 4 * b.hr - b.cs;
  score = RoundHalfEven(static_cast<double>(score) - 0.2 * static_cast<double>(b.k));
  score = RoundHalfEven(static_cast<double>(score) - 0.5 * static_cast<double>(b.ab));
  return score - b.gidp;
}

// Poor games qualify too, through four strikeouts or two errors. The 0.1 keeps the divisor above
// zero and lowers the average slightly: 3 for 7 gives 0.42 and passes, 3 for 8 gives 0.37 and does
// not.
bool IsRecapBatter(const RecapBatterGame& b) {
  return CalculateBattingGameScore(b) > 6 || (b.h > 2 && static_cast<double>(b.h) / (static_cast<double>(b.ab) + 0.1) > 0.39) ||
         b.d + b.t + b.hr > 1 || b.rbi > 3 || b.sb > 3 || b.bb > 2 || b.k > 3 || b.errors >= 2 || b.great >= 3;
}

// Each item has its own threshold, so a lone RBI, run or walk is not listed. The "for" item needs
// a hit or a walk: 0 for 4 with four strikeouts reads "4 K."
std::string BatterRecapItems(const RecapBatterGame& b) {
  std::string s;
  auto item = [&s](const std::string& text) { s += s.empty() ? text : ", " + text; };
  if (b.h + b.bb > 0) item(BareText(b.h) + " for " + BareText(b.ab));
  if (b.d == 1) item("double");
  if (b.d > 1) item(BareText(b.d) + " doubles");
  if (b.t == 1) item("triple");
  if (b.t > 1) item(BareText(b.t) + " triples");
  if (b.hr == 1) item("HR");
  if (b.hr > 1) item(BareText(b.hr) + " HRs");
  if (b.rbi > 1) item(BareText(b.rbi) + " RBI");
  if (b.runs > 1) item(BareText(b.runs) + " runs");
  if (b.bb > 1) item(BareText(b.bb) + " W");
  if (b.k > 2) item(BareText(b.k) + " K");
  if (b.sb > 1) item(BareText(b.sb) + " SB");
  if (b.slams == 1) item("grand slam");
  if (b.slams > 1) item(BareText(b.slams) + " grand slams");
  if (b.errors >= 2) item(BareText(b.errors) + " errors");
  if (b.great >= 2) item(BareText(b.great) + " great plays");
  return s + ".";
}

}  // namespace bb
