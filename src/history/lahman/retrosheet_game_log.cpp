/*
 * Finds a season's game log and turns its lines into logged games, which can then be reduced to a
 * plain schedule. File opening and date cutting are shared with the schedule reader, so both
 * resolve names and report unreadable files alike. Reading stops at the first malformed game, and
 * the games before it stay in the caller's list.
 */
#include "history/lahman/retrosheet_game_log.h"

#include "platform/files/paths.h"
#include "platform/numbers/cut_to_int.h"

namespace bb {
namespace {

constexpr std::size_t kLogItems = 161;
// Items, numbered from 1 as the log's field list numbers them.
constexpr std::size_t kDate = 1, kGameOfDay = 2, kVisitor = 4, kVisitorLeague = 5, kHome = 7, kHomeLeague = 8,
                      kDayNight = 13, kPark = 17, kVisitorStarter = 102, kHomeStarter = 104, kVisitorLineup = 106,
                      kHomeLineup = 133;

}  // namespace

std::filesystem::path GameLogFileOf(const std::filesystem::path& schedulesFolder, int year) {
  const std::string name = "gl" + std::to_string(year) + ".txt";
  // The schedules folder is tried first, so a log there wins over one in the sibling folder.
  for (const std::filesystem::path& folder : {schedulesFolder, schedulesFolder.parent_path() / "gamelogs"}) {
    const std::filesystem::path file = ResolveCase(folder / name);
    if (FileExists(file)) return file;
  }
  return {};
}

bool ReadRetrosheetGameLog(const std::filesystem::path& named, std::vector<RetrosheetLoggedGame>& games,
                           std::string* problem) {
  games.clear();
  std::filesystem::path file;
  std::optional<CsvItemReader> in = OpenRetrosheetFile(named, "game log", file, problem);
  if (!in) return false;
  // Slot 0 is spare, so indexes match the one-based item numbers; the items of a skipped line land
  // there.
  std::vector<std::string> items(kLogItems + 1);
  while (in->Next(items[kDate])) {
    // A header or a stray line: its items up to the line's end are passed over.
    if (LeadingNumber(items[kDate]) < 10000000) {
      while (!in->LineEnded() && in->Next(items[0])) {
      }
      continue;
    }
    // The line's end is tested before another item is taken, so a short line is not filled up from
    // the next game's; a long one leaves the loop with its line unfinished.
    std::size_t got = 1;
    while (got < kLogItems && !in->LineEnded() && in->Next(items[got + 1])) ++got;
    if (got < kLogItems || !in->LineEnded()) {
      if (problem)
        *problem = file.string() + ": the game of " + items[kDate] + " does not hold exactly 161 items (game " +
                   std::to_string(games.size() + 1) + ").";
      return false;
    }
    RetrosheetLoggedGame g;
    g.game.month = DateItemPart(items[kDate], 4, 2);
    g.game.day = DateItemPart(items[kDate], 6, 2);
    // The games of a doubleheader of three clubs ("A", "B") are the day's first and second.
    const std::string& ofDay = items[kGameOfDay];
    g.game.gameNumber = ofDay == "A" ? 1 : ofDay == "B" ? 2 : CutToInt(LeadingNumber(ofDay));
    g.game.visitor = items[kVisitor];
    g.game.visitorLeague = items[kVisitorLeague];
    g.game.home = items[kHome];
    g.game.homeLeague = items[kHomeLeague];
    g.dayNight = items[kDayNight] == "N" ? 'N' : 'D';
    g.park = items[kPark];
    g.startingPitcher = {items[kVisitorStarter], items[kHomeStarter]};
    // Starters are three items apart: the visitors' ninth is item 106 + 24 = 130, the home team's
    // 133 + 24 = 157.
    for (std::size_t n = 0; n < 9; ++n) {
      g.starters[0][n] = items[kVisitorLineup + 3 * n];
      g.starters[1][n] = items[kHomeLineup + 3 * n];
    }
    games.push_back(std::move(g));
  }
  return true;
}

// The date, postponement and make-up texts stay empty for games from the log reader, which does
// not fill them.
std::vector<RetrosheetGame> ScheduleOfLoggedGames(const std::vector<RetrosheetLoggedGame>& games) {
  std::vector<RetrosheetGame> schedule;
  schedule.reserve(games.size());
  for (const RetrosheetLoggedGame& g : games) {
    schedule.push_back(g.game);
    schedule.back().dayNight = std::string(1, g.dayNight);
  }
  return schedule;
}

}  // namespace bb
