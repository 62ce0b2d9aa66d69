/*
 * Keeps the list of players and the current player for the display choices, and reads and writes
 * two flags in the player records of the working set. Activate fills the entries and makes the
 * first player current, PlayerClicked moves to another, and Store writes a flag for whoever is
 * current. Roster place 0 stands for no current player; it fails ValidPlace, so reads give both
 * choices off and writes do nothing.
 */
#include "roster/edit_display.h"

#include <utility>

#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {
namespace {

// Slots and roster places count from 1. Record indexes the table unchecked, so its callers test
// the place here first.
bool ValidPlace(int slot, int rosterIndex) {
  return slot >= 1 && slot <= kSlotCount && rosterIndex >= 1 && rosterIndex <= kRosterPlaces;
}

PlayerRecord& Record(Program& p, int slot, int place) {
  return p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
}

}  // namespace

EditDisplaySelections::EditDisplaySelections(Program& p, int slot, std::vector<int> listPlayerIndex)
    : p_(p), slot_(slot), listPlayerIndex_(std::move(listPlayerIndex)) {
  // Element 0 is a filler, so an empty list becomes a list with no players rather than one without
  // its filler.
  if (listPlayerIndex_.empty()) listPlayerIndex_.push_back(0);
}

void EditDisplaySelections::Activate() {
  entries_.clear();
  for (std::size_t i = 1; i < listPlayerIndex_.size(); ++i) {
    const int place = listPlayerIndex_[i];
    if (!ValidPlace(slot_, place)) continue;
    const PlayerRecord& r = Record(p_, slot_, place);
    entries_.push_back(TrimRight(r.LastName) + "," + TrimRight(r.FirstName));
  }
  rosterIndex_ = listPlayerIndex_.size() > 1 && ValidPlace(slot_, listPlayerIndex_[1]) ? listPlayerIndex_[1] : 0;
}

DisplayChoices EditDisplaySelections::Choices() const {
  if (!ValidPlace(slot_, rosterIndex_)) return {};
  const PlayerRecord& r = Record(p_, slot_, rosterIndex_);
  return {r.ListWithBatters == 1, r.ListWithPitchers == 1};
}

DisplayChoices EditDisplaySelections::PlayerClicked(int listIndex) {
  copying_ = true;
  // Rows count from 0 and the places start at element 1, so row 2 reads element 3. A row outside
  // the list leaves the current player as he was.
  const auto entry = static_cast<std::size_t>(listIndex + 1);
  if (listIndex >= 0 && entry < listPlayerIndex_.size() && ValidPlace(slot_, listPlayerIndex_[entry]))
    rosterIndex_ = listPlayerIndex_[entry];
  const DisplayChoices shown = Choices();
  copying_ = false;
  return shown;
}

void EditDisplaySelections::Store(bool batters, bool checked) {
  // Without a current player (an empty list) nothing is written.
  if (copying_ || !ValidPlace(slot_, rosterIndex_)) return;
  PlayerRecord& r = Record(p_, slot_, rosterIndex_);
  (batters ? r.ListWithBatters : r.ListWithPitchers) = checked ? 1 : 0;
}

void EditDisplaySelections::BattersReleased(bool checked) { Store(true, checked); }
void EditDisplaySelections::PitchersReleased(bool checked) { Store(false, checked); }

// Both boxes belong to the same current player, so the two stores go to one record; repeating a
// value already stored changes nothing.
void EditDisplaySelections::OkClicked(const DisplayChoices& boxes) {
  Store(true, boxes.batters);
  Store(false, boxes.pitchers);
}

}  // namespace bb
