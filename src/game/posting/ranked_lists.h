// The ranked lists posting keeps: season leaders, top single-game performances,
// record-book entries, and the single-game scores they share.
#pragma once

#include <string>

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

// The batting game score of this game; `withErrors` false leaves out the errors
// (the game stars), and the result is not capped.
int BattingGameScore(const GameFigures& f, bool withErrors);
// The pitching game score; `highs` true gives 0 below 15 outs.
int PitchingGameScore(const GameFigures& f, bool highs);

}  // namespace bb
