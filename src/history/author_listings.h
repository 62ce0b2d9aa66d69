// Listings the author reads when he checks a season's historical data against the
// league's own games: how players' games played spread over ranges (real against
// replay), players whose real and replay games differ widely, the free agents as
// lines of a correction table, and teams whose real data leave the pitching staff
// or a position short. Each builds its lines from the records given; the Run...
// entries read the league's files, write the report file and present it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;
struct TeamRecord;

// A print item of a number as reports write it: the minus sign or a blank, the
// digits, a blank.
std::string NumberItem(long long n);
// Blanks appended up to print column `column` (columns count from 1); a line
// already at or past it is left as it is.
void TabTo(std::string& line, int column);

// The games-distribution tables of batters and pitchers, real against replay, over
// records 1..`count` of `table` (element 0 unused; a count past the table is cut).
std::vector<std::string> GamesDistributionLines(const std::vector<PlayerRecord>& table, std::int64_t count);

// The players without real pitching whose real and replay games played differ by
// 25 or more, on teams that have played; `teams` is the team table by number.
std::vector<std::string> GamesMismatchLines(const std::vector<PlayerRecord>& table, std::int64_t count,
                                            const std::vector<TeamRecord>& teams);

// The free agents (team 99) as "Case" lines of a correction table.
std::vector<std::string> FreeAgentCorrectionLines(const std::vector<PlayerRecord>& table, std::int64_t count);

// The teams in use whose players' real lines leave fewer than 11 pitchers, fewer
// than 150 starts or a thinly covered position; `positionNames` by position 1..9.
std::vector<std::string> TeamGapLines(const std::vector<PlayerRecord>& table, std::int64_t count,
                                      const std::vector<TeamRecord>& teams,
                                      const std::vector<std::string>& positionNames);

// The author tools' entries: read the league's player file, write "VPC.txt" and
// present it.
void RunGamesMismatchListing(Program& p);
void RunFreeAgentCorrectionListing(Program& p);
void RunTeamGapListing(Program& p);

}  // namespace bb
