// The league's batting and pitching leaders, looked at from the game window: short
// top-20 lists, side by side, written to the report text file "VPC.txt" and printed
// into the box-score picture until it is hidden.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bb {

struct Program;
class GameScreenModel;
struct PlayerRecord;

// What decides who is listed: the statistics kind (1 real, 2 replay), the leagues
// included, and who qualifies for the rate lists. By default every league is
// included and a batter with an at-bat or a pitcher with an out qualifies.
struct LeaderOptions {
  int statSet = 2;
  std::function<bool(int league)> leagueIncluded;
  std::function<bool(const PlayerRecord&)> qualifies;
};

// The report's lines: an empty line, then each block's heading, its 20 ranks and an
// empty line. The batting average, home-run, RBI, doubles and triples lists take
// their order from the league's leader lists (`LeaderListOf`), passing over players
// of leagues left out; the other lists are ranked from the league's player file.
// Every value printed is read afresh from the player file.
std::vector<std::string> LeaderReportLines(Program& p, bool pitching, const LeaderOptions& options = {});

// Ranks the league's batters of every league from the player file into the five
// leader lists, 50 places each: home runs, RBI, doubles and triples among the
// batters of a team with a plate appearance, the batting average among those who
// qualify. Of two equal figures the higher record number comes first.
void FillLeaderListsFromPlayerFile(Program& p, const LeaderOptions& options = {});

// The "Batting Leaders" and "Pitching Leaders" items of the game window's Reports
// menu: the report is written to "VPC.txt", read back and printed into `BoxPicture`
// with its "Hide" button. Refused with a beep on the joining computer while it
// waits for the host. The batting leaders first fill the leader lists from the
// player file, and afterwards keep the report's top 20 as the batting average list.
void ShowGameLeaders(Program& p, GameScreenModel& m, bool pitching, const LeaderOptions& options = {});

// Report lines printed into `BoxPicture`, each followed by a blank, with its
// "Hide" button: a report over 0.95 of the window's height with "Hide" near the
// right edge, the score sheet over 0.9 with "Hide" centred.
enum class BoxPicturePlacement { Report, ScoreSheet };
void PrintIntoBoxPicture(GameScreenModel& m, const std::vector<std::string>& lines, BoxPicturePlacement placement);

// The "Hide" button of the box-score picture.
void HideBoxPicture(GameScreenModel& m);

}  // namespace bb
