// The record-book updaters of one player and one team, for posting and its tests.
#pragma once

#include <memory>

namespace bb {

struct Program;
struct KeptRecordBook;

// The record books measured for the slot's team (UpdateRecordBooks) in two steps.
// Making one does what reads the game, the files and the folders: the game's texts,
// the books in memory, the slot and the current team, and the one change to the
// team's record (its earned runs held to their limit). `Run` then measures, and
// reads only the players of the slot's side (their records' figures and team
// numbers), the slot's team numbers, the team's record, the league's rules and the
// record categories' names; it writes only the books and the categories' kept codes
// (and its thread's own kept lists), so it may run on another thread while nothing
// writes what it reads or touches what it writes. The program's slot and current
// team may change meanwhile.
class RecordBookMeasure {
 public:
  explicit RecordBookMeasure(Program& p);
  ~RecordBookMeasure();
  RecordBookMeasure(const RecordBookMeasure&) = delete;
  RecordBookMeasure& operator=(const RecordBookMeasure&) = delete;
  void Run() const;
  // Whether the game gives the books any marks to measure.
  bool Measures() const { return in_ != nullptr; }

 private:
  struct Inputs;
  Program& p_;
  std::unique_ptr<Inputs> in_;  // none when the books take no marks from this game
};

// Player k of TeamSlot measured in the season (statSet 2) or this game (3).
void UpdatePlayerRecords(Program& p, KeptRecordBook& book, bool allTime, int k, int statSet);
// The team of TeamSlot: season marks and this game's sums.
void UpdateTeamRecords(Program& p, KeptRecordBook& book, bool allTime);

}  // namespace bb
