/*
 * Holds the schedule editor's logic apart from its window: listing a day's games, adding and
 * changing them, choosing or creating schedule files, and producing reports and CSV rows. It works
 * on the calendar's ScheduleTable, in which games are numbered from 1 to ScheduledGameCount. Edits
 * such as AddSeriesCommand and ScheduleGridClick change the table in memory only;
 * SaveSortedSchedule writes it to the league's schedule file. The commands that switch or erase a
 * schedule finish with LoadSchedule, so that memory follows the file. Status letters steer most
 * functions: 'P' is played, 'U' and 'N' are still to play, 'D' and 'X' are deleted.
 */
#include "season/schedule/schedule_editor.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "game/text/report_output.h"
#include "platform/grid/text_grid.h"
#include "game/text/report_text.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "season/scheduled/scheduled_commands.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "records/park/ballpark_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

// The empty first entry lets a month number from 1 to 12 index the table directly.
constexpr std::array<const char*, 13> kMonthNames{"",     "January", "February",  "March",   "April",    "May",     "June",
                                                  "July", "August",  "September", "October", "November", "December"};

// Strips blanks only; tabs and other white space stay. A text of nothing but blanks becomes empty.
std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Keeps leading blanks, unlike Trimmed.
std::string TrimEnd(const std::string& s) {
  const auto last = s.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

// Pads (or cuts) a line so the next text starts at a 1-based column.
void TabTo(std::string& line, int column) {
  const auto width = static_cast<std::size_t>(column - 1);
  // A line that already reaches the column is left as it is, so the next text follows it directly.
  if (line.size() < width) line.append(width - line.size(), ' ');
}

// The result has exactly `width` characters, cut or padded with blanks, which keeps the report
// columns after it in place.
std::string Fixed(const std::string& s, std::size_t width) {
  std::string out = s.substr(0, std::min(s.size(), width));
  out.append(width - out.size(), ' ');
  return out;
}

// Does no range check: callers keep the game number between 1 and ScheduledGameCount. The
// reference points into the table's vector, so do not hold one across a resize such as the one in
// AddSeriesCommand.
ScheduleGameRecord& Entry(Program& p, int game) { return p.calendar->ScheduleTable[static_cast<std::size_t>(game)]; }
const ScheduleGameRecord& Entry(const Program& p, int game) {
  return p.calendar->ScheduleTable[static_cast<std::size_t>(game)];
}

// Slot 0 and numbers past the table give an empty name, so a game without a team still yields a
// line or row.
std::string CityOf(const Program& p, int team) {
  if (team < 1 || team >= static_cast<int>(p.directory->TeamTable.size())) return {};
  return TrimEnd(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity);
}

bool AnyGamePlayed(const Program& p) {
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i)
    if (Entry(p, i).ScheduledGameStatus == 'P') return true;
  return false;
}

// Anything other than Yes counts as a refusal.
bool Ask(Program& p, const std::string& text, const std::string& title, PromptIcon icon = PromptIcon::None) {
  return p.Prompt().Message(text, title, PromptButtons::YesNo, icon) == PromptAnswer::Yes;
}

void Tell(Program& p, const std::string& text) { p.Prompt().Message(text, text); }

std::string ShortMonthName(int month) { return month >= 1 && month <= 12 ? std::string(kMonthNames[static_cast<std::size_t>(month)]).substr(0, 3) : std::string(); }

// One game's line of the schedule reports.
std::string ReportLine(const Program& p, const ScheduleGameRecord& e) {
  // The date fills columns 1 to 9. For a played game the 35 characters of teams and runs end at
  // column 44, so the three pitchers of 20 characters each start at columns 45, 65 and 85, where
  // ReportHeader puts "Win", "Loss" and "Save". A change to one of these widths has to be made in
  // both functions.
  std::string line = ShortMonthName(e.ScheduledMonth) + " " + std::to_string(e.ScheduledDay);
  TabTo(line, 10);
  const std::string visitor = CityOf(p, e.GameTeamNumbers[1]);
  const std::string home = CityOf(p, e.GameTeamNumbers[2]);
  switch (e.ScheduledGameStatus) {
    case 'P':
      line += Fixed(visitor + " " + std::to_string(e.FinalRuns[1]) + " " + home + " " + std::to_string(e.FinalRuns[2]), 35);
      line += Fixed(e.WinningPitcherText, 20) + Fixed(e.LosingPitcherText, 20) + Fixed(e.SavePitcherText, 20);
      break;
    case 'U':
    case 'N':
      line += visitor + " @ " + home;
      TabTo(line, 45);
      break;
    default:
      break;
  }
  return line;
}

std::string ReportHeader(const std::string& title) {
  std::string line = title;
  TabTo(line, 45);
  line += "Win";
  TabTo(line, 65);
  line += "Loss";
  TabTo(line, 85);
  line += "Save";
  return line;
}

// Windows keeps these names for devices whatever their case, so a schedule file cannot use them.
// "com1" is turned into "COM1" and matches; the port names need a digit from 1 to 9, so "COM0" and
// "COM10" do not.
bool IsReservedDeviceName(const std::string& stem) {
  std::string upper;
  for (char ch : stem) upper += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  for (const char* r : {"CON", "PRN", "AUX", "NUL"})
    if (upper == r) return true;
  return upper.size() == 4 && (upper.rfind("COM", 0) == 0 || upper.rfind("LPT", 0) == 0) && upper[3] >= '1' && upper[3] <= '9';
}

}  // namespace

// February has 28 days in every year, as no year is passed in. A number that is not a month gets
// 31.
int DaysInMonthOf(int month) {
  switch (month) {
    case 2: return 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

std::string FullMonthName(int month) { return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month)] : ""; }

// Picks the day the editor opens on: that of the earliest game still to be played. Dates are
// compared as month * 100 + day, so April 15 is 415 and comes before May 1 at 501; dividing by 100
// and taking the remainder gives both parts back.
ScheduleEditorDay EditorStartDay(const Program& p) {
  int earliest = 0;
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) {
    const ScheduleGameRecord& e = Entry(p, i);
    if (e.ScheduledGameStatus != 'U' && e.ScheduledGameStatus != 'N') continue;
    const int key = e.ScheduledMonth * 100 + e.ScheduledDay;
    if (earliest == 0 || key < earliest) earliest = key;
  }
  // With nothing left to play the editor opens on October 31. A first game in January or February
  // moves the opening day to March 30.
  if (earliest == 0) earliest = 1031;
  if (earliest / 100 <= 2) earliest = 330;
  return {earliest / 100, earliest % 100};
}

// Goes through the table twice, so day games are listed before night games, each group in table
// order. Games with status 'D' stay in the list, which lets a click in ScheduleGridClick bring
// them back; those with 'X' are left out. The result holds table numbers, as ScheduleGridRow and
// ScheduleGridClick take them.
std::vector<int> GamesOfDay(const Program& p, int month, int day) {
  std::vector<int> games;
  for (char flag : {'D', 'N'}) {
    for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) {
      const ScheduleGameRecord& e = Entry(p, i);
      if (e.ScheduledMonth == month && e.ScheduledDay == day && e.ScheduledGameStatus != 'X' && e.DayNightFlag == flag)
        games.push_back(i);
    }
  }
  return games;
}

std::string ScheduleStatusText(char status) {
  switch (status) {
    case 'P': return "Played";
    case 'D': case 'X': return "Deleted";
    default: return "Unplayed";  // "U", and "N" (selected for auto-play) is not yet played
  }
}

// Park number 9999 stands for the home team's own park. If that team is out of range or has no
// park, park 1 is used. A stored 0, the neutral park, comes back as 0, so callers have to handle
// it themselves.
int GameParkOf(const Program& p, const ScheduleGameRecord& e) {
  if (e.GameParkNumber != 9999) return e.GameParkNumber;
  const int home = e.GameTeamNumbers[2];
  const int park = home >= 1 && home < static_cast<int>(p.directory->TeamTable.size())
                       ? p.directory->TeamTable[static_cast<std::size_t>(home)].TeamHomeParkNumber
                       : 0;
  return park == 0 ? 1 : park;
}

// The order of these twelve titles has to match ScheduleGridRow and the column numbers tested in
// ScheduleGridClick.
std::array<std::string, 12> ScheduleGridHeader(int month, int day) {
  return {FullMonthName(month) + " " + std::to_string(day), "Time", "Visitor", "", "Home", "", "Score", " Winner",
          " Loser", "  Save", "Location (click to mod)", "Game"};
}

std::array<std::string, 12> ScheduleGridRow(const Program& p, int game) {
  const ScheduleGameRecord& e = Entry(p, game);
  const bool played = e.ScheduledGameStatus == 'P';
  // While the ticker setting is on, the results of played games are masked with stars.
  // ScheduleGridClick refuses the box score under the same setting, so the two have to stay in
  // step.
  const bool ticker = p.rules->LeagueRules.TenMinuteTicker != 0;
  std::array<std::string, 12> row;
  row[0] = ScheduleStatusText(e.ScheduledGameStatus);
  row[1] = e.DayNightFlag == 'D' ? "Day" : e.DayNightFlag == 'N' ? "Night" : "U";
  row[2] = CityOf(p, e.GameTeamNumbers[1]);
  row[4] = CityOf(p, e.GameTeamNumbers[2]);
  row[3] = std::string(1, e.SideManagerKinds[1]);
  row[5] = std::string(1, e.SideManagerKinds[2]);
  if (played && ticker) {
    row[2] += " *****";
    row[4] += " *****";
    for (std::size_t c = 6; c <= 9; ++c) row[c] = "************";
  } else if (played) {
    row[2] += " " + e.RecordAfterGame[1];
    row[4] += " " + e.RecordAfterGame[2];
    row[6] = " " + std::to_string(e.FinalRuns[1]) + "-" + std::to_string(e.FinalRuns[2]);
    // Innings appear only when a game went past nine: a 5-4 game over 11 innings reads " 5-4
    // (11)".
    if (e.InningsPlayed > 9) row[6] += "  (" + std::to_string(e.InningsPlayed) + ")";
    if (e.RainedOutFlag == 'Y') row[6] += " (Rain)";
    row[7] = e.WinningPitcherText;
    row[8] = e.LosingPitcherText;
    row[9] = e.SavePitcherText;
  }
  // Tested before GameParkOf, which would hand back the 0 and leave the cell empty.
  if (e.GameParkNumber == 0) {
    row[10] = "Neutral Park";
  } else {
    const int park = GameParkOf(p, e);
    const auto& parks = p.catalog->BallparkTable;
    if (park >= 1 && park < static_cast<int>(parks.size())) row[10] = Trimmed(parks[static_cast<std::size_t>(park)].ParkName);
  }
  row[11] = std::to_string(e.GameNumberOfDay);
  return row;
}

// Team numbers 1 to 40 form one group and 41 to 80 another: two teams of the first give 1, two of
// the second give 2, and one of each gives 3, as with visitor 12 and home 45. Any number above 80
// gives 0.
int NewGameLeagueCode(int visitor, int home) {
  if (visitor > 80 || home > 80) return 0;
  if ((visitor <= 40 && home > 40) || (visitor > 40 && home <= 40)) return 3;
  return home <= 40 ? 1 : 2;
}

// Adds one game a day between the same two teams, starting on the shown day. A refusal is both
// shown to the user and returned; an empty result means that the games were added. The table
// changes in memory only, so the caller still has to save.
std::string AddSeriesCommand(Program& p, const ScheduleEditorDay& shown, int visitor, int home, int games) {
  std::string refusal;
  // The checks run in this order and the first that fails supplies the message. The room check
  // counts the whole series, so a series is never added in part.
  if (shown.ScheduleMonth == 0) refusal = "You must select a month for this game.";
  else if (shown.ScheduleDay == 0) refusal = "You must select a day for this game.";
  else if (visitor == 0 || home == 0) refusal = "You must select both a Visiting and Home team";
  else if (visitor == home) refusal = "Visiting and Home teams must be different.";
  else if (p.calendar->ScheduledGameCount + games > kScheduleTableRoom)
    refusal = "The schedule is full: it holds at most " + std::to_string(kScheduleTableRoom) + " games.";
  if (!refusal.empty()) {
    Tell(p, refusal);
    return refusal;
  }
  CalendarState& c = *p.calendar;
  int month = shown.ScheduleMonth, day = shown.ScheduleDay;
  for (int g = 0; g < games; ++g) {
    const int n = ++c.ScheduledGameCount;
    // Games start at 1, so holding game n takes n + 1 entries. The table has to grow before Entry
    // is used for n.
    if (static_cast<int>(c.ScheduleTable.size()) <= n) c.ScheduleTable.resize(static_cast<std::size_t>(n) + 1, BlankScheduleGame());
    ScheduleGameRecord e = BlankScheduleGame();
    e.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    e.GameLeagueKind = static_cast<std::uint8_t>(NewGameLeagueCode(visitor, home));
    e.SideManagerKinds = {' ', 'C', 'C'};
    e.ScheduledMonth = static_cast<std::uint8_t>(month);
    e.ScheduledDay = static_cast<std::uint8_t>(day);
    e.ScheduledSeasonYear = c.LeagueSeasonYear;
    e.GameNumberOfDay = 1;
    // 9999 places the game in the home team's park, as GameParkOf resolves it.
    e.GameParkNumber = 9999;
    e.DayNightFlag = 'N';
    e.ScheduledGameStatus = 'U';
    // This mark lets ScheduleGridClick delete the new game without the two season-has-begun
    // questions.
    e.LoadedStatus = 'X';
    Entry(p, n) = e;
    // The next game falls on the following day and may cross into the next month: three games from
    // May 30 land on May 30, May 31 and June 1.
    ++day;
    if (month > 12) month = 12;
    if (day > DaysInMonthOf(month)) {
      ++month;
      day = 1;
    }
  }
  return {};
}

// Handles a click on one cell, with columns numbered as in ScheduleGridRow. Simple changes are
// made here at once; for a new location or a box score the result only tells the caller what to
// open next. A game number out of range does nothing.
GridClickResult ScheduleGridClick(Program& p, int game, int column) {
  if (game < 1 || game > p.calendar->ScheduledGameCount) return GridClickResult::Nothing;
  ScheduleGameRecord& e = Entry(p, game);
  const bool played = e.ScheduledGameStatus == 'P';
  if (column == 0) {
    // Once any game has been played, deleting or restoring a game takes two separate Yes answers,
    // unless the game carries the mark of a newly added one.
    if (AnyGamePlayed(p) && e.LoadedStatus != 'X') {
      const std::string question = "The season has already begun! Delete this game?";
      if (!Ask(p, question, question, PromptIcon::Critical)) return GridClickResult::Nothing;
      if (!Ask(p, "Please Confirm!", question, PromptIcon::Critical)) return GridClickResult::Nothing;
    }
    // Deleting only marks the game, so a second click restores it. A game that was 'N' comes back
    // as 'U'.
    if (e.ScheduledGameStatus == 'U' || e.ScheduledGameStatus == 'N') e.ScheduledGameStatus = 'D';
    else if (e.ScheduledGameStatus == 'D') e.ScheduledGameStatus = 'U';
    return GridClickResult::Changed;
  }
  // These columns change the game itself, so they are closed once it has been played. The
  // remaining ones fall through to the box score below.
  const bool changesGame = column == 1 || column == 3 || column == 5 || column == 10 || column == 11;
  if (changesGame && played) {
    Tell(p, "This game has been played");
    return GridClickResult::Refused;
  }
  switch (column) {
    case 1:
      e.DayNightFlag = e.DayNightFlag == 'D' ? 'N' : 'D';
      return GridClickResult::Changed;
    case 3:
    case 5: {
      char& kind = e.SideManagerKinds[column == 3 ? 1u : 2u];
      // Switches between 'C' and 'H'; any other letter is left alone.
      if (kind == 'C') kind = 'H';
      else if (kind == 'H') kind = 'C';
      return GridClickResult::Changed;
    }
    case 10: {
      const std::string question = "Are you sure you want to change the location for this game?";
      // Only the question is asked here. The new park is chosen and stored by the caller after
      // ChangeLocation.
      return Ask(p, question, question) ? GridClickResult::ChangeLocation : GridClickResult::Nothing;
    }
    case 11:
      e.GameNumberOfDay = e.GameNumberOfDay == 1 ? 2 : 1;
      return GridClickResult::Changed;
    default:
      break;
  }
  // What is left are the team, score and pitcher columns, which ask for the box score and so need
  // a played game whose result is not masked.
  if (!played) {
    Tell(p, "This game has not been played");
    return GridClickResult::Refused;
  }
  if (p.rules->LeagueRules.TenMinuteTicker != 0) {
    Tell(p, "Game has been played but may not be viewed while the ten minute ticker is turned on.");
    return GridClickResult::Refused;
  }
  return GridClickResult::ShowBoxScore;
}

// A blank leaves that side's managers as they are, so one side can be set without touching the
// other. Played games are changed too.
void SetAllManagers(Program& p, char visitorKind, char homeKind) {
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) {
    ScheduleGameRecord& e = Entry(p, i);
    if (visitorKind != ' ') e.SideManagerKinds[1] = visitorKind;
    if (homeKind != ' ') e.SideManagerKinds[2] = homeKind;
  }
}

void SetAllGameTimes(Program& p, char flag) {
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) Entry(p, i).DayNightFlag = flag;
}

// Gives 'H' to the side the team plays on, visitor or home. The opponent's side keeps its letter,
// as do the games of a team chosen earlier.
void SetFavoriteTeam(Program& p, int team) {
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) {
    ScheduleGameRecord& e = Entry(p, i);
    for (std::size_t side = 1; side <= 2; ++side)
      if (e.GameTeamNumbers[side] == team) e.SideManagerKinds[side] = 'H';
  }
}

// Writes the games in date order to the current schedule file. The table in memory is neither
// sorted nor compacted, so game numbers match the file's order only after a reload.
void SaveSortedSchedule(Program& p) {
  CalendarState& c = *p.calendar;
  std::vector<int> order;
  for (int i = 1; i <= c.ScheduledGameCount; ++i) {
    ScheduleGameRecord& e = Entry(p, i);
    // Games without two teams or with an impossible month or day are left out of the file, and so
    // are deleted ones. An 'X' is first turned into 'D' in memory, then skipped like the rest.
    if (e.GameTeamNumbers[1] == 0 || e.GameTeamNumbers[2] == 0) continue;
    if (e.ScheduledMonth < 1 || e.ScheduledMonth > 12 || e.ScheduledDay < 1 || e.ScheduledDay > 31) continue;
    if (e.ScheduledGameStatus == 'X') e.ScheduledGameStatus = 'D';
    if (e.ScheduledGameStatus == 'D') continue;
    order.push_back(i);
  }
  // A stable sort keeps games of the same date in table order. The year is not compared, so the
  // order holds for a season within one calendar year.
  std::stable_sort(order.begin(), order.end(), [&p](int a, int b) {
    const ScheduleGameRecord& x = Entry(p, a);
    const ScheduleGameRecord& y = Entry(p, b);
    return x.ScheduledMonth * 100 + x.ScheduledDay < y.ScheduledMonth * 100 + y.ScheduledDay;
  });
  Bytes file;
  file.reserve(order.size() * kScheduleRecordLength);
  for (int i : order) {
    const Bytes record = EncodeScheduleGame(Entry(p, i));
    file.insert(file.end(), record.begin(), record.end());
  }
  // The file is replaced as a whole; with no games left it becomes empty, which
  // EraseScheduleCommand relies on.
  WriteWholeFile(p.LeagueFile(c.ScheduleFileName), file);
}

// Returns an empty text on success, otherwise the message already shown to the user.
std::string NewScheduleCommand(Program& p, const std::string& text, bool copyCurrent) {
  const std::string stem = Trimmed(text);
  const std::string name = stem + ".skd";
  // The limit of 30 characters includes ".skd", so the name typed can have at most 26.
  if (stem.empty() || !IsBareName(name) || IsReservedDeviceName(stem) || name.size() > 30) {
    const std::string message = "\"" + stem + "\" cannot be used as a schedule name.";
    Tell(p, message);
    return message;
  }
  const std::filesystem::path target = p.LeagueFile(name);
  bool made = false;
  try {
    if (copyCurrent) {
      const std::filesystem::path current = p.LeagueFile(p.calendar->ScheduleFileName);
      std::error_code ec;
      // The names are compared without regard to case, since on Windows two spellings can be the
      // same file. Copying a schedule onto itself is then skipped, and the current file is kept,
      // or created if it is not there.
      if (target == current || FoldCase(target.filename().string()) == FoldCase(current.filename().string())) {
        made = FileExists(current) || CreateFileIfMissing(current);
      } else {
        WriteWholeFile(target, ReadWholeFile(current));
        made = FileExists(target);
      }
    } else {
      made = CreateFileIfMissing(target);
    }
  } catch (const std::exception&) {
    // An error while reading or writing ends in the message below instead of leaving the function
    // as an exception.
    made = false;
  }
  if (!made) {
    const std::string message = "The schedule " + name + " could not be created.";
    Tell(p, message);
    return message;
  }
  // The rules and the calendar take the new name only once the file is there, so a failure above
  // leaves the league on its present schedule. Both are set before LoadSchedule reads the schedule
  // again.
  p.rules->LeagueRules.RuleScheduleFileName = name;
  SaveLeagueRules(p);
  p.calendar->ScheduleFileName = name;
  LoadSchedule(p);
  return {};
}

// Returns park names in order, each paired with its park number, because a position in the sorted
// list says nothing about the number to store in a game.
std::vector<std::pair<std::string, int>> ParkChoices(const Program& p) {
  std::vector<std::pair<std::string, int>> work;
  const auto& parks = p.catalog->BallparkTable;
  for (int n = 1; n <= 1000 && n < static_cast<int>(parks.size()); ++n) {
    std::string name = TrimEnd(parks[static_cast<std::size_t>(n)].ParkName);
    // Unnamed parks get a name that sorts to the end, and the filter below drops whatever starts
    // with "ZZZ" along with empty names.
    if (name.rfind("No Name", 0) == 0) name = "ZZZZZZZZZ";
    work.emplace_back(name, n);
  }
  // The exchange sort over all pairs, so parks of one name keep the order it gives.
  for (std::size_t i = 0; i < work.size(); ++i)
    for (std::size_t j = i + 1; j < work.size(); ++j)
      if (work[j].first < work[i].first) std::swap(work[i], work[j]);
  std::vector<std::pair<std::string, int>> shown;
  for (auto& entry : work)
    if (entry.first.rfind("ZZZ", 0) != 0 && !entry.first.empty()) shown.push_back(entry);
  return shown;
}

// Lists the games in table order without sorting, whereas TeamScheduleLines sorts by date.
std::vector<std::string> LeagueScheduleLines(const Program& p) {
  std::vector<std::string> lines{ReportHeader("League Schedule")};
  int previousMonth = 0;
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) {
    const ScheduleGameRecord& e = Entry(p, i);
    lines.push_back(ReportLine(p, e));
    if (i >= 3 && e.ScheduledMonth != previousMonth) {
      lines.push_back(std::string(79, '_'));
      lines.emplace_back();
    }
    previousMonth = e.ScheduledMonth;
  }
  return lines;
}

std::vector<std::string> TeamScheduleLines(const Program& p, int team) {
  std::vector<std::string> lines{ReportHeader(CityOf(p, team) + " Schedule"), ""};
  std::vector<int> games;
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) {
    const ScheduleGameRecord& e = Entry(p, i);
    if (e.GameTeamNumbers[1] == team || e.GameTeamNumbers[2] == team) games.push_back(i);
  }
  // Sorts the game numbers rather than the records, so the table stays as it is and games of one
  // date keep their table order.
  std::stable_sort(games.begin(), games.end(), [&p](int a, int b) {
    const ScheduleGameRecord& x = Entry(p, a);
    const ScheduleGameRecord& y = Entry(p, b);
    return x.ScheduledMonth * 100 + x.ScheduledDay < y.ScheduledMonth * 100 + y.ScheduledDay;
  });
  int month = 0;
  for (int i : games) {
    const ScheduleGameRecord& e = Entry(p, i);
    // The rule goes in before the first game of a new month; the test for 0 keeps it from
    // appearing above the first game.
    if (month != 0 && e.ScheduledMonth != month) {
      lines.push_back(std::string(99, '_'));
      lines.emplace_back();
    }
    month = e.ScheduledMonth;
    lines.push_back(ReportLine(p, e));
  }
  return lines;
}

// One row a game in table order: month, day, day or night flag, visitor, home. Only played and
// unplayed games are written, so deleted ones do not reach the export.
std::vector<std::array<std::string, 5>> ScheduleCsvRows(const Program& p) {
  std::vector<std::array<std::string, 5>> rows;
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) {
    const ScheduleGameRecord& e = Entry(p, i);
    if (e.ScheduledGameStatus != 'N' && e.ScheduledGameStatus != 'P' && e.ScheduledGameStatus != 'U') continue;
    rows.push_back({std::to_string(e.ScheduledMonth), std::to_string(e.ScheduledDay), std::string(1, e.DayNightFlag),
                    Trimmed(CityOf(p, e.GameTeamNumbers[1])), Trimmed(CityOf(p, e.GameTeamNumbers[2]))});
  }
  return rows;
}

// A folder that cannot be opened gives an empty list, as the error code takes the place of an
// exception.
std::vector<std::string> ScheduleFilesOfLeague(const Program& p) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(p.folders.ActiveLeagueFolder, ec)) {
    const std::string name = entry.path().filename().string();
    // The extension matches in any case, and the name has to be longer than the four characters of
    // ".skd" itself.
    if (name.size() > 4 && FoldCase(name.substr(name.size() - 4)) == ".skd" && entry.is_regular_file(ec))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return FoldCase(a) < FoldCase(b); });
  return names;
}

bool ChooseScheduleFileCommand(Program& p, const std::string& name) {
  // Names that are not bare file names or exceed 30 characters are refused before anything
  // changes, the same limit NewScheduleCommand applies.
  if (!IsBareName(name) || name.size() > 30) return false;
  p.calendar->ScheduleFileName = name;
  p.rules->LeagueRules.RuleScheduleFileName = name;
  SaveLeagueRules(p);
  LoadSchedule(p);
  return true;
}

// "Spring.SKD" gives "Spring"; a name with another ending comes back whole.
std::string ScheduleNameStem(const std::string& fileName) {
  if (fileName.size() >= 4 && FoldCase(fileName.substr(fileName.size() - 4)) == ".skd")
    return fileName.substr(0, fileName.size() - 4);
  return fileName;
}

bool EraseScheduleCommand(Program& p) {
  if (!Ask(p, "Delete Current Schedule?", "Delete Current Schedule?", PromptIcon::Critical)) return false;
  // With the count at 0, SaveSortedSchedule finds no games and writes an empty file, which
  // LoadSchedule then reads back. The count has to be cleared before the save, or the old games
  // would be written again.
  p.calendar->ScheduledGameCount = 0;
  SaveSortedSchedule(p);
  LoadSchedule(p);
  return true;
}

bool SetAllGameTimesCommand(Program& p, char flag) {
  const std::string question = flag == 'D' ? "Set all games to day games?" : "Set all games to night games?";
  if (!Ask(p, question, question)) return false;
  SetAllGameTimes(p, flag);
  return true;
}

// Shows an explanation only and writes no file.
void TxtFileCommand(Program& p) {
  p.Prompt().Message("The schedule is written as a text file by Tools > \"Export CSV Schedule\": one line a game "
                     "(month, day, day or night, visitor, home team), separated by commas, which any text "
                     "editor or spreadsheet opens.",
                     "Txt File", PromptButtons::Ok, PromptIcon::Information);
}

// The record's box score name has its trailing blanks removed before the report is assembled. A
// game number out of range does nothing.
void ScheduleGameBoxReport(Program& p, int game) {
  if (game < 1 || game > p.calendar->ScheduledGameCount) return;
  p.session.AutoPlayRunning = "N";
  AssembleBoxReport(p, TrimEnd(Entry(p, game).BoxScoreName), Entry(p, game).BoxFormatCode);
  p.session.GameInProgress = "N";
}

bool WriteScheduleReport(Program& p, const std::vector<std::string>& lines) {
  ReportWriter out(p);
  out.Lines(lines);
  return out.Close();
}

// Puts the rows of ScheduleCsvRows into a five-column grid. There are no fixed rows, so the first
// row is already a game and not a heading.
TextGrid ScheduleCsvGrid(const Program& p) {
  TextGrid grid;
  grid.Reset(0, 5);
  grid.columnWidths.assign(5, 1000);
  grid.fixedRows = 0;
  for (const auto& row : ScheduleCsvRows(p)) {
    const int r = grid.AddRow();
    for (int col = 0; col < 5; ++col) grid.Cell(r, col) = row[static_cast<std::size_t>(col)];
  }
  return grid;
}

void PrepareComputerSchedule(Program& p) { SaveSchedule(p); }

}  // namespace bb
