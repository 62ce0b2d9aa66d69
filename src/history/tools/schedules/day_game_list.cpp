/*
 * Goes through the yearly schedule files, keeps the games whose code marks them as daytime, and
 * appends each one's encoded record to a single byte image. The image is built wholly in memory
 * and written only when no year reported a problem, so a failed run leaves an existing output file
 * as it was.
 */
#include "history/tools/schedules/day_game_list.h"

#include "history/lahman/retrosheet_schedule.h"
#include "history/tools/schedules/schedule_tool_support.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "records/schedule_record.h"
#include "store/league/schedule.h"

namespace bb {

bool ListedAsDayGame(std::string_view dayNightCode) {
  const std::string code = UpperTrimmed(dayNightCode);
  return code == "D" || code == "A";
}

Bytes DayGameRecordOf(int year, const RetrosheetGame& game) {
  ScheduleConvertRecord r;
  r.SeasonYear = static_cast<std::int16_t>(year);
  r.Month = static_cast<std::uint8_t>(game.month);
  r.Day = static_cast<std::uint8_t>(game.day);
  // A game number of 0, a day's single game, is stored as 1, the same as the first game of a
  // doubleheader.
  r.GameNumber = static_cast<std::uint8_t>(game.gameNumber == 0 ? 1 : game.gameNumber);
  r.VisitorCode = game.visitor;
  // Only the exact text "AL" gives 2; other text, a blank included, gives 1.
  r.VisitorLeague = static_cast<std::uint8_t>(game.visitorLeague == "AL" ? 2 : 1);
  r.HomeCode = game.home;
  r.HomeLeague = static_cast<std::uint8_t>(game.homeLeague == "AL" ? 2 : 1);
  return EncodeScheduleConvert(r);
}

DayGameList BuildDayGameList(const std::filesystem::path& schedules, int firstYear, int lastYear) {
  DayGameList list;
  std::vector<RetrosheetGame> games;
  for (int year = firstYear; year <= lastYear; ++year) {
    if (!ReadRetrosheetSchedule(InFolder(schedules, BareText(year) + "SKED.txt"), games, &list.problem)) {
      // Drops the years already gathered, so a caller cannot take a partial list for a full one.
      list.image.clear();
      list.records = 0;
      return list;
    }
    for (const RetrosheetGame& g : games) {
      if (!ListedAsDayGame(g.dayNight)) continue;
      const Bytes rec = DayGameRecordOf(year, g);
      list.image.insert(list.image.end(), rec.begin(), rec.end());
      ++list.records;
    }
  }
  return list;
}

void RunRetrosheetCreateDayGameList(Program& p) {
  const ToolFolders folders = LoadToolFolders(p);
  DayGameList list;
  {
    ToolHourglass hourglass(p);
    // The inner block ends the hourglass before a message is shown.
    list = BuildDayGameList(folders[ToolFolder::Schedules]);
  }
  if (!list.problem.empty()) {
    ToolStops(p, "Retrosheet Create Day Game List", list.problem + " No list was written.");
    return;
  }
  // The program folder's list is the build's; a fresh one goes beside the tools' files.
  WriteWholeFile(InFolder(ToolOutputFolder(folders), kScheduleConvertFile), list.image);
  ToolMessage(p, BareText(list.records));
}

}  // namespace bb
