// The table behind the play's narration lines and the presentation data kept beside
// each line. A play writes as many lines as it needs (the opening of a game alone
// can run past forty), so the table grows with the lines written, up to a hard cap
// that no play reaches; a line past the cap is dropped, never written out of bounds.
// Line n is entry n (entry 0 is the line before the first, never shown).
#pragma once

#include <cstddef>
#include <vector>

namespace bb {

// The last line number a play can hold, and the width of a line.
constexpr int kMaxPlayLines = 250;
constexpr int kPlayLineWidth = 60;

template <class T>
class PlayLineTable {
 public:
  // Entry n, the table grown to hold it; past the cap a scratch entry that is
  // thrown away.
  T& operator[](std::size_t n) {
    if (n > static_cast<std::size_t>(kMaxPlayLines)) {
      dropped_ = T{};
      return dropped_;
    }
    if (n >= items_.size()) items_.resize(n + 1);
    return items_[n];
  }
  // Entry n as written; an entry never written reads as empty.
  const T& operator[](std::size_t n) const {
    static const T kEmpty{};
    return n < items_.size() ? items_[n] : kEmpty;
  }
  // The entries written so far (entry 0 first).
  typename std::vector<T>::iterator begin() { return items_.begin(); }
  typename std::vector<T>::iterator end() { return items_.end(); }
  typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<T>::const_iterator end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  // Every entry back to empty; the storage is kept for the next play.
  void clear() { items_.clear(); }

  // Equal when every entry reads the same (entries never written read as empty).
  friend bool operator==(const PlayLineTable& a, const PlayLineTable& b) {
    std::size_t n = a.items_.size() > b.items_.size() ? a.items_.size() : b.items_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!(a[i] == b[i])) return false;
    }
    return true;
  }

 private:
  std::vector<T> items_;
  T dropped_{};
};

}  // namespace bb
