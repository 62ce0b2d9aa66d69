// The ranked lists posting keeps: season leaders, top single-game performances,
// record-book entries, and the single-game scores they share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/same_text.h"

namespace bb {

struct Program;
struct SeasonLeadersRecord;
struct TopPerformancesRecord;
struct RecordBookRecord;
struct GameFigures;

// Places 1..10 of a leaders category, highest value first (a strict exchange sort;
// place 0 is not touched).
void SortLeaderCategory(SeasonLeadersRecord& t, int category);
// Ranks 1..30 of a top-performance category, highest first; equal values exchange,
// so a new entry at rank 30 goes ahead of older equal ones. The reserved bytes and
// rank 0 stay.
void SortTopPerformanceCategory(TopPerformancesRecord& t, int category);

// A performance offered to a top-performance category.
struct TopPerformanceEntry {
  std::uint8_t value = 0, teamNumber = 0, opponentNumber = 0, month = 0, day = 0;
  std::int32_t rosterIndex = 0;
  std::int16_t gameNumber = 0;
  std::string teamCode, name;
};

// One category's performances of a posting, offered in order: the category ends as
// writing each at rank 30 and sorting after each does, with every entry moved once.
// Nothing is written before `Settle`, which the destructor also does; the values
// read by `Last` are the category's after the offers so far.
class TopPerformanceOffers {
 public:
  TopPerformanceOffers(TopPerformancesRecord& t, int category);
  TopPerformanceOffers(const TopPerformanceOffers&) = delete;
  TopPerformanceOffers& operator=(const TopPerformanceOffers&) = delete;
  ~TopPerformanceOffers() { Settle(); }

  int Last() const { return value_[30]; }
  void Offer(TopPerformanceEntry e);
  void Settle();

 private:
  TopPerformancesRecord& t_;
  int category_;
  std::array<std::uint8_t, 31> value_{};
  // Where each rank's entry comes from: a rank of the record, or -(n + 1) for offer n
  // (set at the first offer).
  std::array<int, 31> source_{};
  // Whether ranks 1..29 of `value_` are highest first (read at the first offer; every
  // offer leaves all 30 so).
  bool ordered_ = false;
  std::vector<TopPerformanceEntry> offered_;
};

struct RecordBookCandidate {
  int value = 0;
  std::string name, team, opponent, date;
};
// The candidate at entry 5, then moved up past smaller values.
void InsertRecordBookEntry(RecordBookRecord& r, const RecordBookCandidate& c);
void EnterRecordBookEntry(RecordBookRecord& r, int value, const std::string& name, const std::string& team,
                          const std::string& opponent, const std::string& date);
// One bottom-up pass after an entry's value changed in place.
void ReorderRecordBookEntries(RecordBookRecord& r);

// A candidate's texts for a record-book entry, whole; each is cut to its column
// (20, 3, 3 and 12 characters) as it is written.
struct RecordBookTexts {
  std::string_view name, team, opponent, date;
};

// Entry 5 takes a candidate's texts, its value staying: what entering a candidate
// equal to entry 5 of entries in order comes to.
void PutLastTexts(RecordBookRecord& r, const RecordBookTexts& t);

// One record's candidates of a posting, offered in order, with the result of entering
// each in turn. A candidate that ties into entry 5 without moving anything changes only
// that entry's texts, which the next such candidate overwrites again: its texts are
// held (the views must outlive the holding) and written once, when an entry is matched
// or moved, or at `Settle`.
class RecordBookOffers {
 public:
  explicit RecordBookOffers(RecordBookRecord& r);
  RecordBookOffers(const RecordBookOffers&) = delete;
  RecordBookOffers& operator=(const RecordBookOffers&) = delete;
  ~RecordBookOffers() { Settle(); }

  // Whether a value reaches the record at all (entry 5's value or more).
  bool Reaches(int value) const { return value >= *last_value_; }
  // A season mark: the last entry of the same name (and team, unless `anyTeam`; and
  // date, when `sameDate` is given) takes the value in place, or the candidate enters.
  // True when the value reached the record.
  bool Season(int value, const RecordBookTexts& t, bool anyTeam, const std::string_view* sameDate);
  // A single-game mark: the candidate enters when it reaches entry 5.
  bool Game(int value, const RecordBookTexts& t);
  void Settle();

 private:
  void Enter(int value, const RecordBookTexts& t);
  RecordBookRecord& r_;
  const std::int16_t* last_value_;
  bool held_ = false;
  RecordBookTexts last_;
};

// The batting game score of this game; `withErrors` false leaves out the errors
// (the game stars), and the result is not capped.
int BattingGameScore(const GameFigures& f, bool withErrors);
// The pitching game score; `highs` true gives 0 below 15 outs.
int PitchingGameScore(const GameFigures& f, bool highs);

}  // namespace bb
