// "StatsIncConvertCommand": the active league's player file rebuilt from the second
// vendor's player feed. One record per feed row, in feed order; each player on the
// team whose abbreviation matches his team code (the others in the free-agent pool);
// ratings from the season; usage limits and pitching roles from his real season; his
// catcher and outfield arms, double-play pivot and holding carried over from the
// same player's record of the previous season; and every team's default manager.
//
// Each new player also gets a blank second record at his number, so the two player
// files stay paired. The feed and the previous season are read and checked before
// anything is written.
// The players and the teams' records change in one commit; the managers' defaults,
// made by loading each team from the new files, in a second.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;

// The pitching roles of a record from its real games, starts and saves.
void SetFeedPitchingRoles(PlayerRecord& r);
// The usage limits of a record from its real season.
void SetFeedUsageLimits(PlayerRecord& r);

struct FeedConversionResult {
  bool converted = false;
  std::int64_t records = 0;
  std::int64_t freeAgents = 0;
  std::vector<std::string> notes;  // counts kept at their field's limit
};

// Converts the feed of the active league into `season`, carrying the ratings over
// from the player file of the league folder `previousSeason`.
FeedConversionResult ConvertPlayerFeed(Program& p, int season, const std::filesystem::path& previousSeason);

// The button: the question, the previous season picked by the person (a league
// folder), the conversion, "Done-Free Agents: " and the pool's count.
void RunPlayerFeedConversion(Program& p);

}  // namespace bb
