// Box-score sets encoded into storage kept from set to set.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/game/box_score_record.h"

namespace bb {

// Sets encoded one after another into storage kept from set to set (a set is
// written for every game played), each as EncodeBoxSet gives it. The bytes between
// the fields are zero in every set encoded fresh and no field's place moves from one
// set to the next, so the storage is cleared only where the last set left other
// bytes there: a record written over the kept bytes of a decoded one, or a text
// record laid out for manager kinds of other lengths. A large table of texts is
// blanked only where the last set's texts reached past this set's.
class BoxSetBytes {
 public:
  // The set's bytes, valid until the next call.
  const Bytes& Encode(const BoxScoreSet& s);

  // The large tables of texts the storage holds, by place: each cell's text ends
  // where its entry says, and the cell is blank from there to its width.
  struct TextTable {
    std::size_t at = 0, width = 0;
    std::vector<std::uint16_t> ends;
  };
  // Lays `count` texts in cells of `width` at `at` (the place of `cells` in the
  // storage), blanking only what a table kept there left behind this set's texts.
  void LayTexts(std::size_t at, std::uint8_t* cells, std::size_t width, const std::string* values, std::size_t count);

 private:
  // Drops the tables that start in [from, to), whose bytes were laid again.
  void ForgetTexts(std::size_t from, std::size_t to);

  std::vector<TextTable> texts_;
  Bytes bytes_;
  std::array<bool, kBoxRecordCount> cleared_{};
  std::array<std::size_t, 2> kindSizes_{};
};

}  // namespace bb
