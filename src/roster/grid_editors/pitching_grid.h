// "Edit Pitching": the season pitching totals of the listed players for the chosen
// kind, saved into the pitching totals, both pitching split lines of that kind and,
// for real statistics, the combined line; with three estimates that fill in missing
// real figures (doubles and triples allowed, batters faced, at-bats against).
#pragma once

#include "roster/grid_editors/grid_frame.h"

namespace bb {

// A pitcher's shares of a total against left-handed batters: `atBats` for counts that
// follow plate appearances, `hits` for those that follow hits. A pitcher whose hand is
// neither "L" nor "R" takes the right-hander's.
HandShares PitchingShares(const PlayerRecord& r);

class PitchingGridEditor : public GridFrame {
 public:
  PitchingGridEditor(Program& p, StatEditorChoice& choice, EditorRows rows)
      : GridFrame(p, choice, std::move(rows), 1) {}
  void Display() override;
  // Stops at the first row whose at-bats exceed its batters faced, with the refusal
  // message and the save-refused flag set; rows before it (and that row's first six
  // columns) are saved.
  void Save() override;
  // The flag is cleared; the window stays open when it was set.
  bool SaveAndClose() override;
  std::vector<Command> Commands() const override;
  void Run(int index) override;

  bool SaveRefused() const { return refused_; }
  // The estimates over the listed players' real lines (each asks first, saves the
  // grid, and redraws it); refused while the statistics shown are replay ones.
  void EstimateDoublesAndTriples();
  void EstimateAtBatsAgainst();
  void EstimateBattersFaced();

 private:
  bool StartEstimate(const char* prompt);
  bool refused_ = false;
};

}  // namespace bb
