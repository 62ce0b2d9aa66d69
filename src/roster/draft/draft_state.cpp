/*
 * Interprets the raw values of a draft log record: settings become enum values with a fallback,
 * and table entries become a valid team or player number, or 0. Nothing here writes, so a bad
 * stored value stays in the record. The lookups by round and pick feed the open-pick test, which
 * the search for the pick on the clock repeats until it succeeds.
 */
#include "roster/draft/draft_state.h"

#include <algorithm>

namespace bb {

namespace {

bool TeamNumber(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }
bool InTables(int round, int pick) { return round >= 1 && round <= kDraftRounds && pick >= 1 && pick <= kDraftPicks; }
// Rounds run fastest in the flat tables: the rounds of pick 1 come first, then those of pick 2.
// With 40 rounds, round 3 of pick 2 is (2 - 1) * 40 + 2 = 42. No range is checked here, so callers
// test InTables first.
std::size_t At(int round, int pick) { return static_cast<std::size_t>((pick - 1) * kDraftRounds + (round - 1)); }

}  // namespace

DraftPauseChoice ReadDraftPause(const DraftStateRecord& s) {
  if (s.DraftPause == 1) return DraftPauseChoice::AfterEachPick;
  if (s.DraftPause == 2) return DraftPauseChoice::AfterEachRound;
  return DraftPauseChoice::AfterDraft;
}

DraftStyleChoice ReadDraftStyle(const DraftStateRecord& s) {
  return s.DraftStyle == 1 ? DraftStyleChoice::Loop : DraftStyleChoice::Standard;
}

DraftViewChoice ReadDraftView(const DraftStateRecord& s) {
  if (s.DraftDisplayView == 0) return DraftViewChoice::Batting;
  if (s.DraftDisplayView == 1) return DraftViewChoice::Pitching;
  return DraftViewChoice::General;
}

bool ReadManualDraft(const DraftStateRecord& s) { return s.DraftMode == 1; }

int ReadRounds(const DraftStateRecord& s) { return std::min<int>(s.Rounds, kDraftRounds); }

int DraftTeamAt(const DraftStateRecord& s, int round, int pick) {
  if (!InTables(round, pick)) return 0;
  const int team = s.DraftOrder[At(round, pick)];
  return TeamNumber(team) ? team : 0;
}

int DraftPickAt(const DraftPickRecord& picks, int round, int pick, int playerCount) {
  if (!InTables(round, pick)) return 0;
  const int player = picks.DraftPicks[At(round, pick)];
  return player >= 1 && player <= playerCount ? player : 0;
}

bool DraftPickOpen(const DraftLogRecord& log, int round, int pick, int playerCount) {
  // A pick holding a number that is no player of the file reads as not made, so it
  // is open again rather than blocking the draft.
  return DraftTeamAt(log.State, round, pick) != 0 && DraftPickAt(log.Picks, round, pick, playerCount) == 0;
}

// The search starts at round 1 on each call and remembers nothing, so an earlier pick that is open
// again goes back on the clock.
DraftPickPlace PickOnTheClock(const DraftLogRecord& log, int playerCount) {
  const int rounds = ReadRounds(log.State);
  for (int r = 1; r <= rounds; ++r) {
    for (int k = 1; k <= kDraftPicks; ++k) {
      if (DraftPickOpen(log, r, k, playerCount)) return {r, k};
    }
  }
  // With Rounds 0 the loops never run, so a draft without rounds also ends here and counts as
  // complete.
  return {};
}

bool DraftComplete(const DraftLogRecord& log, int playerCount) { return PickOnTheClock(log, playerCount).Round == 0; }

}  // namespace bb
