// What only the end of a game can credit, for the team in TeamSlot: special games,
// games, starts, finishes, streaks, pitch counts, the team's season totals and the
// decisions with the won-lost records. Everything changes records in memory; the
// team's save writes them.
#pragma once

namespace bb {

struct Program;

// Multi-hit and multi-homer games, cycles, ejections, games missed, catcher's
// interference and the pitching splits (before the decisions are settled).
void CreditSpecialGames(Program& p);
// The per-player counts of the finished game, with rest days and daily form.
void CreditPlayerGames(Program& p);
// Last ten, holds, the team's season totals, the decisions and the won-lost records.
void CreditTeamAndDecisions(Program& p);

}  // namespace bb
