/*
 * Reads a schedule file into games, item by item, and supplies the file opening and date cutting
 * that the game log reader uses too. A malformed game ends the read, with the games before it kept
 * in the list.
 */
#include "history/lahman/retrosheet_schedule.h"

#include "platform/files/paths.h"
#include "platform/numbers/cut_to_int.h"

namespace bb {
namespace {

constexpr std::size_t kGameItems = 12;

}  // namespace

std::optional<CsvItemReader> OpenRetrosheetFile(const std::filesystem::path& named, const std::string& what,
                                                std::filesystem::path& resolved, std::string* problem) {
  // Set even when the open fails; the readers name this path in their own later messages.
  resolved = ResolveCase(named);
  std::optional<CsvItemReader> in;
  if (FileExists(resolved)) in = CsvItemReader::OpenFile(resolved);
  if (!in && problem) *problem = "The " + what + " " + resolved.string() + " cannot be read.";
  return in;
}

int DateItemPart(const std::string& text, std::size_t from, std::size_t length) {
  // substr throws when it starts beyond the end, so a short date is answered here; "20040406" from
  // 4 for 2 gives "04", hence 4.
  if (from >= text.size()) return 0;
  return CutToInt(LeadingNumber(std::string_view(text).substr(from, length)));
}

bool ReadRetrosheetSchedule(const std::filesystem::path& named, std::vector<RetrosheetGame>& games,
                            std::string* problem) {
  games.clear();
  std::filesystem::path file;
  std::optional<CsvItemReader> in = OpenRetrosheetFile(named, "schedule file", file, problem);
  if (!in) return false;
  std::string items[kGameItems];
  while (in->Next(items[0])) {
    if (LeadingNumber(items[0]) <= 0) continue;
    // The date is already in hand, so counting starts at 1; a line that ends early leaves the
    // count below 12, a thirteenth item leaves the line unended, and both are refused.
    std::size_t got = 1;
    while (got < kGameItems && !in->LineEnded() && in->Next(items[got])) ++got;
    if (got < kGameItems || !in->LineEnded()) {
      if (problem)
        *problem = file.string() + ": the game of " + items[0] + " does not hold exactly 12 items (game " +
                   std::to_string(games.size() + 1) + ").";
      return false;
    }
    RetrosheetGame g;
    g.month = DateItemPart(items[0], 4, 2);
    g.day = DateItemPart(items[0], 6, 2);
    g.gameNumber = CutToInt(LeadingNumber(items[1]));
    g.visitor = items[3];
    g.visitorLeague = items[4];
    g.home = items[6];
    g.homeLeague = items[7];
    g.date = items[0];
    g.dayNight = items[9];
    g.postponed = items[10];
    g.makeup = items[11];
    games.push_back(std::move(g));
  }
  return true;
}

}  // namespace bb
