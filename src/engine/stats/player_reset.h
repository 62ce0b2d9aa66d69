// Clearing one loaded player's statistics of one set: the real season, the replay
// season or the game in progress.
#pragma once

namespace bb {

struct Program;

// Which of the replay season's transaction marks a replay reset clears: a league
// synchronisation keeps where a player came from and how often he was demoted.
enum class ZeroPlayerScope { Full, KeepTransactionMarks };

// Clears the statistics of the player at `slot` and `rosterIndex` in the set
// `statSet` (1 real, 2 replay, 3 the game in progress), in his player record and his
// extra record; playoff statistics are never touched.
//  - Set 1 and 2: both splits of his batting and pitching lines of that kind, the
//    kind's batting extras, pitching totals, nine fielding lines, catcher's and
//    pitcher's steal counts, passed balls, left on base, catcher pickoffs and
//    quality starts.
//  - Set 2 also: every replay-season figure kept beside them (home, clutch and pinch
//    lines, day and night lines, monthly and situational counts, streaks, best
//    games, the replay entries of the per-position and per-set tables, pitch totals,
//    no-hitters and the like) and the season counters: consecutive games caught and
//    days played, an injury marked 99 (a season-long absence), the traded-copy
//    mark, lists exclusion, ejections and games missed; and, unless `scope` keeps
//    them, `AcquiredFromTeam`, `StatsIncludeOtherTeam` and `DemotionCount`.
//  - Set 3: every current-game line (as the start of a game clears them).
// A place outside the tables, or another set, changes nothing.
void ZeroPlayer(Program& p, int slot, int rosterIndex, int statSet,
                ZeroPlayerScope scope = ZeroPlayerScope::Full);

}  // namespace bb
