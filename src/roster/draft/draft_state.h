// Reading the league's draft state as the draft windows use it: the values a window
// shows are put right where they are read (never written back by themselves), and
// numbers from the file that cannot be right read as nothing.
#pragma once

#include "records/draft_log_record.h"

namespace bb {

enum class DraftPauseChoice { AfterEachPick = 1, AfterEachRound = 2, AfterDraft = 3 };
enum class DraftStyleChoice { Loop = 1, Standard = 2 };
enum class DraftViewChoice { Batting = 0, Pitching = 1, General = 2 };

// 0 reads as "After Draft"; values above 3 too (no window stores them).
DraftPauseChoice ReadDraftPause(const DraftStateRecord& s);
// 0 or above 2 reads as "Standard".
DraftStyleChoice ReadDraftStyle(const DraftStateRecord& s);
// Above 2 reads as "General".
DraftViewChoice ReadDraftView(const DraftStateRecord& s);
// Only 1 is "Manual Draft"; anything else "Round-By-Round".
bool ReadManualDraft(const DraftStateRecord& s);
// The number of rounds, held to 0..40.
int ReadRounds(const DraftStateRecord& s);
// The team making pick `pick` of `round`; 0 for no team, for a number that is no
// team (outside 1..80 and 201..240) and for a round or pick outside the tables.
int DraftTeamAt(const DraftStateRecord& s, int round, int pick);
// The player record taken with the pick; 0 when not made, and for a number outside
// 1..playerCount.
int DraftPickAt(const DraftPickRecord& picks, int round, int pick, int playerCount);

// A pick is open when a team makes it and no player was taken with it yet.
bool DraftPickOpen(const DraftLogRecord& log, int round, int pick, int playerCount);

struct DraftPickPlace {
  int Round = 0;  // 0 = none
  int Pick = 0;
};
// The first open pick, round by round and within a round by pick number, in rounds
// 1..Rounds; Round 0 when none is open.
DraftPickPlace PickOnTheClock(const DraftLogRecord& log, int playerCount);
// No open pick remains in rounds 1..Rounds.
bool DraftComplete(const DraftLogRecord& log, int playerCount);

}  // namespace bb
