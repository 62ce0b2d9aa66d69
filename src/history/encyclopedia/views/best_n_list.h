// A record book's list of the best N seasons of one category, kept by sorted
// insertion: a new value enters at the last place when it beats or ties it, then
// moves up past every entry it beats. Ties above the cut-off keep their order; at
// the cut-off the later season wins.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/text_value.h"

namespace bb {

struct BestEntry {
  bool filled = false;
  double value = 0;       // the value text read as a number
  std::string valueText;  // as shown
  std::string name, team;
  int year = 0;
};

// A category's value as a record book offers it: the text shown and the number that
// text reads as (so a rate competes as it is shown, cut or rounded by its mask).
struct BestValue {
  std::string text;
  double number = 0;
};
inline BestValue WholeValue(long long v) { return {BareText(v), static_cast<double>(v)}; }
inline BestValue MaskedValue(double v, const char* mask) {
  std::string t = FormatNumber(v, mask);
  const double n = TextValue(t);
  return {std::move(t), n};
}

class BestNList {
 public:
  // Lowest-first lists start with every place at kUnfilledLow; the others start empty
  // (an empty place reads as 0).
  static constexpr double kUnfilledLow = 999999;

  BestNList() = default;
  BestNList(int n, bool lowestFirst) : lowestFirst_(lowestFirst), entries_(static_cast<std::size_t>(n < 1 ? 1 : n)) {
    if (lowestFirst_)
      for (BestEntry& e : entries_) e.value = kUnfilledLow;
  }

  bool LowestFirst() const { return lowestFirst_; }
  const std::vector<BestEntry>& Entries() const { return entries_; }

  // `who` with value `v`; true when it took a place.
  bool Offer(const BestValue& v, BestEntry who) {
    who.valueText = v.text;
    who.value = v.number;
    return Offer(std::move(who));
  }
  // True when the entry took a place. Only values above 0 take part.
  bool Offer(BestEntry e) {
    if (entries_.empty() || e.value <= 0) return false;
    BestEntry& last = entries_.back();
    if (lowestFirst_ ? e.value > last.value : e.value < last.value) return false;
    e.filled = true;
    last = std::move(e);
    for (std::size_t i = entries_.size() - 1; i > 0 && Beats(entries_[i], entries_[i - 1]); --i)
      std::swap(entries_[i], entries_[i - 1]);
    return true;
  }

 private:
  bool Beats(const BestEntry& a, const BestEntry& b) const { return lowestFirst_ ? a.value < b.value : a.value > b.value; }

  bool lowestFirst_ = false;
  std::vector<BestEntry> entries_;
};

}  // namespace bb
