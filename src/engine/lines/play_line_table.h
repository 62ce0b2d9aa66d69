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
    if (n < used_) return items_[n];
    return Grow(n);
  }
  // Entry n as written; an entry never written reads as empty.
  const T& operator[](std::size_t n) const {
    static const T kEmpty{};
    return n < used_ ? items_[n] : kEmpty;
  }
  // The entries written so far (entry 0 first).
  typename std::vector<T>::iterator begin() { return items_.begin(); }
  typename std::vector<T>::iterator end() { return items_.begin() + static_cast<std::ptrdiff_t>(used_); }
  typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<T>::const_iterator end() const { return items_.begin() + static_cast<std::ptrdiff_t>(used_); }
  std::size_t size() const { return used_; }
  // Entry n has storage left by an earlier play: taking it into use moves no other
  // entry, so a text read from a written entry stays valid while n is written.
  bool Kept(std::size_t n) const { return n < items_.size(); }
  // Every entry back to empty. The entries themselves are kept for the next play,
  // which writes a handful of lines again: each is made empty when it is taken
  // back into use, where a vector cleared and grown again built every one anew.
  void clear() { used_ = 0; }

  // Equal when every entry reads the same (entries never written read as empty).
  friend bool operator==(const PlayLineTable& a, const PlayLineTable& b) {
    std::size_t n = a.used_ > b.used_ ? a.used_ : b.used_;
    for (std::size_t i = 0; i < n; ++i) {
      if (!(a[i] == b[i])) return false;
    }
    return true;
  }

 private:
  // Entries used_..n made empty and counted as written.
  T& Grow(std::size_t n) {
    if (n > static_cast<std::size_t>(kMaxPlayLines)) {
      dropped_ = T{};
      return dropped_;
    }
    // Entries kept from an earlier play read as empty again (a text keeps its
    // storage); entries past them are new.
    const std::size_t kept = n < items_.size() ? n + 1 : items_.size();
    for (std::size_t i = used_; i < kept; ++i) MakeEmpty(items_[i]);
    if (n >= items_.size()) items_.resize(n + 1);
    used_ = n + 1;
    return items_[n];
  }
  static void MakeEmpty(T& item) {
    if constexpr (requires { item.clear(); }) item.clear();
    else item = T{};
  }

  std::vector<T> items_;  // entries 0..used_-1 are written; the rest are spare
  std::size_t used_ = 0;
  T dropped_{};
};

}  // namespace bb
