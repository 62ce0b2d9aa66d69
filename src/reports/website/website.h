// The league web site: the folder "WEBSITE" of the active league filled with an
// entry page (standings, links, recent results, team links, upcoming games) and the
// chosen pages (records, batting and pitching leaders, team charts, team pages,
// injuries, all-star voting, box scores). Each page is a report text of the league's
// own report routines inside one fixed frame, written as 8-bit text with CR LF line
// ends through a temporary file. Data text has "&", "<" and ">" escaped.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr const char* kWebsiteFolderName = "WEBSITE";
inline constexpr const char* kWebsiteFinishedText = "Website finished!";
inline constexpr const char* kWebsiteRefusedText = "The website cannot be built while a game is in progress!";

// The window's choices.
struct WebsiteOptions {
  bool injuryReport = false;
  bool allStarVoting = false;
  bool records = false;
  bool teamCharts = false;
  bool pitchingLeaders = false;
  bool battingLeaders = false;
  bool upcomingGames = false;
  bool teamPages = false;
  // "None", "Last 10" .. "Last 50", "All Games" (0..6).
  int gameList = 0;
  // The teams of the leader pages and the all-star vote: 1 the first league, 2 the
  // second, anything else every team.
  int leagueScope = 0;
};

// "None", "Last 10" .. "Last 50", "All Games".
std::vector<std::string> WebsiteGameListEntries();

struct WebsiteResult {
  bool refused = false;   // nothing was done (a game is in progress)
  bool finished = false;  // every page was written
  std::string message;    // "Website finished!", the refusal, or what failed and what was written
  std::vector<std::string> pagesWritten;  // file names, in the order written
};

// Told the name of each page before it is written.
using WebsiteProgress = std::function<void(const std::string& page)>;

WebsiteResult BuildWebsite(Program& p, const WebsiteOptions& options, const WebsiteProgress& progress = {});

// A result's box name the site accepts: "BOX" followed by digits only.
bool IsWebBoxName(const std::string& name);

}  // namespace bb
