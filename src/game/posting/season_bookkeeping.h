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

// The one posting of a finished game's season figures, for the team in TeamSlot: a
// game played here, an imported or synchronised one and a resumed one all come here
// once the game's own lines stand as played (or as RebuildStatsFromBox rebuilt them
// from the box-score set, adding into the season only what the plays credit while a
// game is played). CreditSpecialGames comes first; between the two a game played
// here settles its decisions, headline and post-game injury, which an imported game
// takes from its set. This credits the player games, keeps the league's fielding
// totals in memory current, and credits the team and the decisions.
void CreditGameEnd(Program& p);

}  // namespace bb
