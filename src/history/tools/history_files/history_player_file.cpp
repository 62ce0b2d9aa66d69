/*
 * Turns the public people table into a file of player records, one per person in table order. The
 * build reads the people, counts the three stat tables, encodes the records in memory and only
 * then touches the history folder, where a journal commit puts the file in place. A failure at any
 * step returns before the steps after it, so an unreadable table never reaches the writing. The
 * button's handler asks first, runs the build under an hourglass and tells the outcome.
 */
#include "history/tools/history_files/history_player_file.h"

#include <system_error>
#include <vector>

#include "history/lahman/lahman_tables.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "records/player/player_record.h"
#include "store/journal/journal.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

// A progress text every this many records, and the last: the window repaints on a
// timer, so more would only cost.
constexpr std::size_t kProgressEvery = 500;

// An empty item gives a blank hand. "B" becomes "S" only for batting: a person with "B" in both
// columns bats "S" and throws "B".
char HandOf(const std::string& item, bool bats) {
  const std::string hand = Trim(item);
  if (hand.empty()) return ' ';
  if (bats && hand[0] == 'B') return 'S';  // both ways: a switch-hitter
  return hand[0];
}

// The number n must lie between 1 and 32767, or the cast to 16 bits would change it; the builder
// refuses a larger table before it calls this. Names are converted from UTF-8 because the record
// holds 8-bit text.
PlayerRecord HistoryRecord(const LahmanPersonRow& person, std::int64_t n) {
  PlayerRecord r;
  r.FirstName = Utf8ToCp1252(person.firstName);
  r.LastName = Utf8ToCp1252(person.lastName);
  r.Bats = HandOf(person.bats, true);
  r.Throws = HandOf(person.throws, false);
  r.StatYear = 2011;
  r.StatLeague = 1;
  r.StatParkNumber = 1;
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  r.PlayerTeamNumber = 99;
  r.OriginalTeam.clear();
  r.OriginalTeamMarker = 99;
  return r;
}

}  // namespace

bool BuildHistoryPlayerFile(const fs::path& lahman, const fs::path& historyFolder, ToolProgress* progress,
                            HistoryFileCounts& counts, std::string* problem) {
  auto show = [&](std::string text) {
    if (progress) progress->Show(kHistoryProgressLabel, std::move(text));
  };
  // Cleared first, so that after a failure the counts hold only what this run reached.
  counts = {};
  show("Loading Players..");
  std::vector<LahmanPersonRow> people;
  if (!ReadLahmanPeople(InFolder(lahman, kLahmanPeopleFile), people, problem, true)) return false;
  counts.people = people.size();
  show("Initial Player Loaded," + SignedText(static_cast<long long>(counts.people)) + " Players!");

  // Each row ties a table to the field of the caller's counts it fills, so one loop serves all
  // three tables.
  struct Stats {
    const char* file;
    std::size_t items;
    const char* name;
    std::size_t* count;
  } stats[] = {{kLahmanBattingFile, kLahmanBattingItems, "Batting", &counts.batting},
               {kLahmanPitchingFile, kLahmanPitchingItems, "Pitching", &counts.pitching},
               {kLahmanFieldingFile, kLahmanFieldingItems, "Fielding", &counts.fielding}};
  for (const Stats& s : stats) {
    show(std::string("Loading ") + s.name + " Data..");
    std::size_t rows = 0;
    if (!CountLahmanRecords(InFolder(lahman, s.file), s.items, rows, problem)) return false;
    *s.count = rows + 1;  // the header record is counted as a row
    show(std::string(s.name) + " Data Loaded" + SignedText(static_cast<long long>(*s.count)) + " records.");
  }

  // Record numbers are 16-bit in the record: a larger table cannot be numbered.
  if (people.size() > 32767) {
    if (problem) *problem = "The people table holds more persons than a player file can number.";
    return false;
  }
  // The size is known beforehand, so the buffer is reserved once and does not grow while records
  // are added.
  Bytes file;
  file.reserve(people.size() * kPlayerRecordLength);
  for (std::size_t i = 0; i < people.size(); ++i) {
    // Numbers start at 1, so person i of the list becomes record i + 1 and the file's order is the
    // numbering.
    const auto n = static_cast<std::int64_t>(i + 1);
    const PlayerRecord r = HistoryRecord(people[i], n);
    const Bytes bytes = EncodePlayerRecord(r);
    file.insert(file.end(), bytes.begin(), bytes.end());
    // With 1200 people the text is shown at 500, 1000 and 1200.
    if ((i + 1) % kProgressEvery == 0 || i + 1 == people.size())
      show("Creating -" + SignedText(n) + " " + Trim(people[i].firstName) + " " + Trim(people[i].lastName));
  }

  std::error_code ec;
  // Only the last folder of the path is made, so its parent must exist. The check that follows
  // accepts a folder that was already there.
  fs::create_directory(historyFolder, ec);
  if (!fs::is_directory(historyFolder, ec)) {
    if (problem) *problem = "The folder " + historyFolder.string() + " cannot be made.";
    return false;
  }
  try {
    // The replay comes before the new journal is opened on the same folder.
    ReplayJournal(historyFolder);
    Journal j(historyFolder);
    j.AddNewFile(historyFolder / kHistoryPlayerFile, std::move(file));
    j.Commit();
  } catch (const std::exception& e) {
    if (problem) *problem = std::string("The history player file cannot be written: ") + e.what();
    return false;
  }
  return true;
}

void RunBaseballHistory(Program& p) {
  if (!ToolAsks(p, "This is LONG! Continue?")) return;
  const ToolFolders folders = LoadToolFolders(p);
  HistoryFileCounts counts;
  std::string problem;
  bool built = false;
  {
    // The inner block ends the hourglass before either message is shown.
    ToolHourglass hourglass(p);
    built = BuildHistoryPlayerFile(folders[ToolFolder::Lahman], HistoryPath(folders, kHistoryFolder),
                                   &ToolProgressOf(p), counts, &problem);
  }
  if (!built) {
    ToolStops(p, "LAHMAN Build Data Base", problem);
    return;
  }
  ToolMessage(p, "Finished!");
}

}  // namespace bb
