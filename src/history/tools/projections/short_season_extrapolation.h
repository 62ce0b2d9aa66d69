// "162 Game Extrapolate": a league of a short real season stretched to 162 games.
// Every player's real counts are multiplied by 162 over his team's real games (162
// over 60 off the league teams), every team's real record is stretched to 162 games,
// the daily grids are emptied and the rules set to a 162-game season without daily
// lineups or transaction dates, in one commit.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;

// Every real count of `r` the stretch takes, multiplied by `factor` and rounded with
// Int(x + 0.5); a count beyond its field stops at the field's limit. The combined
// lines become the sums of the stretched splits. Returns how many counts stopped.
int StretchPlayer(PlayerRecord& r, double factor);

struct ShortSeasonResult {
  bool done = false;
  // The report's lines: players with counts kept at a field's limit, and teams in
  // use without real games (skipped: neither they nor their players are stretched).
  std::vector<std::string> notes;
};

// The job after the guard and the question.
ShortSeasonResult ExtrapolateShortSeason(Program& p);
// The button: the guard ("already updated!" once team 1 shows 151 games or more), the
// question, the job, the report of its notes when there are any, "162 done!".
void RunExtrapolateShortSeason(Program& p);

}  // namespace bb
