// The second vendor's lineup feed ("lineups_mlb.csv" in the league folder, one record
// of 39 items per team per game): "Build Sked From Stats Daily Lineups" makes the
// league's schedule of its games, "LOAD DAILYS" fills the season months of every
// team's daily lineup calendar. Both check the whole feed before one commit.
//
// The feed numbers a day's games 0 (a single game), 1 and 2; both tools read 0 as 1,
// so a schedule game's number of the day and its lineup cell agree.
#pragma once

#include <string>
#include <string_view>

namespace bb {

struct Program;

inline constexpr const char* kLineupFeedFileName = "lineups_mlb.csv";

// The feed's short club names read as cities ("NY Yankees" -> "New York (A)"); any
// other name as it is.
std::string FeedCityName(const std::string& name);
// The number a position code stands for ("SS" -> 6); 0 for a code outside the list.
int FeedPositionNumber(std::string_view code);

struct LineupFeedResult {
  bool done = false;
  int games = 0;    // schedule games written (the builder)
  int records = 0;  // team-game records read
};
LineupFeedResult BuildScheduleFromLineupFeed(Program& p);
LineupFeedResult LoadLineupFeedDailys(Program& p);

// The buttons: "DONE WITH STATS SCHEDULE" and "Done With Daily Lineups!".
void RunStatsBuildSked(Program& p);
void RunStatsDailyLineups(Program& p);

}  // namespace bb
