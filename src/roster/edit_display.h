// ZTEDITDISPLAY's rules: player by player, whether the roster grid lists him in the
// batting views and in the pitching views (the record's ListWithBatters and
// ListWithPitchers). The list is the players of the grid's last build, in roster
// order; a choice is stored in the record the moment its box is released, and the
// team's save writes it. The window (edit_display_window.cpp) only shows this.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

struct DisplayChoices {
  bool batters = false;
  bool pitchers = false;
  bool operator==(const DisplayChoices&) const = default;
};

class EditDisplaySelections {
 public:
  // `listPlayerIndex` as the grid's last build left it (element 0 unused, then the
  // roster places of its rows in roster order); `slot` the working slot it was built for.
  EditDisplaySelections(Program& p, int slot, std::vector<int> listPlayerIndex);

  // Activation: the list filled again and its first player the current one.
  void Activate();
  // The list's entries: "LastName,FirstName", each without its trailing blanks.
  const std::vector<std::string>& Entries() const { return entries_; }
  // The current player's roster place; 0 when the list is empty.
  int RosterIndex() const { return rosterIndex_; }
  // The current player's choices (both off without a current player).
  DisplayChoices Choices() const;
  // A click on entry `listIndex` (0-based): he becomes the current player. While his
  // choices are copied into the boxes, releases of the boxes store nothing.
  DisplayChoices PlayerClicked(int listIndex);
  bool CopyingChoices() const { return copying_; }
  // A box released with its new state: stored for the current player.
  void BattersReleased(bool checked);
  void PitchersReleased(bool checked);
  // "&Ok": both boxes stored once more for the current player.
  void OkClicked(const DisplayChoices& boxes);

 private:
  void Store(bool batters, bool checked);

  Program& p_;
  int slot_;
  std::vector<int> listPlayerIndex_;
  std::vector<std::string> entries_;
  int rosterIndex_ = 0;
  bool copying_ = false;
};

}  // namespace bb
