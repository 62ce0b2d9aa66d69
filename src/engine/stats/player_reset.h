// Clearing one loaded player's statistics of one set: the real season, the replay
// season or the game in progress.
#pragma once

namespace bb {

struct Program;

// Which of the replay season's transaction marks a replay reset clears: a league
// synchronisation keeps where a player came from and how often he was demoted.
enum class ZeroPlayerScope { Full, KeepTransactionMarks };

// Clears the statistics of the player at `slot` and `rosterIndex` in the set
// `statSet` (1 real, 2 replay, 3 the game in progress), in his player record, his
// extra record and his record against each opponent; playoff statistics are never
// touched.
//  - Set 1 and 2: both splits of his batting and pitching lines of that kind, the
//    kind's batting extras (the season's sacrifice counts stay), pitching totals,
//    catcher's and pitcher's steal counts, passed balls, left on base and quality
//    starts.
//  - Set 2 also: the replay fielding lines and the replay entries of the per-position
//    and replay/game tables (poor plays, outs and plays by position, arm plays,
//    longest home run, run support, bunt singles, inside-the-park home runs,
//    inherited runners, catcher pickoffs), the situational counts, no-hitters,
//    cycles, multi-hit games, games as designated hitter, pitch totals, streaks,
//    best games and the season counters (games caught and days played in a row,
//    lists exclusion, an injury marked 99, ejections and games missed injured,
//    which the games post); and, unless `scope` keeps them, the traded-copy mark,
//    `AcquiredFromTeam`, `StatsIncludeOtherTeam`, `DemotionCount`, games missed
//    suspended and the day-to-day status.
//  - Set 1 and 2 while no game is in progress (GameInProgress not "Y"): the lines only
//    a whole season has (home, clutch, pinch, reserved, day and night, monthly,
//    steals by base, awards) and every figure against each opponent.
//  - Set 3: every current-game line (as the start of a game clears them), and
//    nothing of the season, whatever GameInProgress holds.
// A place outside the tables, or another set, changes nothing.
void ZeroPlayer(Program& p, int slot, int rosterIndex, int statSet,
                ZeroPlayerScope scope = ZeroPlayerScope::Full);

}  // namespace bb
