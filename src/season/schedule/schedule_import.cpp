/*
 * Replaces the league's schedule with games read from a template file or from CSV text. Both
 * routes check their whole input first, collect the new games in a local list and hand it to one
 * helper that overwrites the schedule table, so a refusal comes before the first change. A
 * template is then saved and reloaded, while CSV games stay in memory. Two commands put a yes/no
 * question in front, and refusals and successes alike are shown in a message whose text is also
 * the return value.
 */
#include "season/schedule/schedule_import.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "store/league/schedule.h"
#include "records/schedule_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<const char*, 12> kMonthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string Upper(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
  return s;
}

// The whole text is one number.
bool IsNumber(const std::string& text, double& value) {
  const std::string t = Trimmed(text);
  if (t.empty()) return false;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  // strtod stops at the first character it can't use, so "4x" ends one short and fails. It also
  // reads "inf" and "nan", which isfinite turns away. The value may have been written even when
  // the answer is false.
  return end == t.c_str() + t.size() && std::isfinite(value);
}

// The range test comes before the table lookup and makes team 0, the map's mark for no team, count
// as not in use.
bool InUse(const Program& p, int team) {
  return team >= 1 && team <= 240 && p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1;
}

void Say(Program& p, const std::string& text, const std::string& title) { p.Prompt().Message(text, title); }

std::string FolderText(const std::filesystem::path& file) {
  return file.parent_path().string() + static_cast<char>(std::filesystem::path::preferred_separator);
}

// Why a template cannot be imported, or empty when every record is sound.
std::string TemplateFault(const Bytes& file) {
  // An empty file needs its own test, since 0 is a whole multiple of the record length.
  if (file.empty() || file.size() % kScheduleRecordLength != 0) return "its length is not a whole number of games";
  if (file.size() / kScheduleRecordLength > static_cast<std::size_t>(kImportGameLimit))
    return "it holds more than " + std::to_string(kImportGameLimit) + " games";
  for (std::size_t at = 0; at < file.size(); at += kScheduleRecordLength) {
    const ScheduleGameRecord e = DecodeScheduleGame(Bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
                                                          file.begin() + static_cast<std::ptrdiff_t>(at + kScheduleRecordLength)));
    const std::string game = "game " + std::to_string(at / kScheduleRecordLength + 1);
    if (e.ScheduledMonth < 1 || e.ScheduledMonth > 12) return game + " has no month";
    if (e.ScheduledDay < 1 || e.ScheduledDay > 31) return game + " has no day";
    // Number 240 is the last index of the 241-entry team map these are looked up in. A 0 passes
    // here and maps to 0, so its game is dropped later rather than refused.
    if (e.GameTeamNumbers[1] > 240 || e.GameTeamNumbers[2] > 240) return game + " names a team number out of range";
  }
  return {};
}

// Has no range check of its own; callers pass a team that InUse has already accepted.
int HomeParkOf(const Program& p, int team) {
  return p.directory->TeamTable[static_cast<std::size_t>(team)].TeamHomeParkNumber;
}

// Games sit at 1..count and entry 0 is left alone. The table grows but never shrinks: 3 games put
// over 10 rewrite entries 1..3, leave 4..10 with their old content and set the count to 3, so
// readers must stop at ScheduledGameCount.
void PutTable(Program& p, const std::vector<ScheduleGameRecord>& games) {
  CalendarState& c = *p.calendar;
  if (c.ScheduleTable.size() < games.size() + 1) c.ScheduleTable.resize(games.size() + 1, BlankScheduleGame());
  for (std::size_t i = 0; i < games.size(); ++i) c.ScheduleTable[i + 1] = games[i];
  c.ScheduledGameCount = static_cast<int>(games.size());
}

}  // namespace

std::array<int, 241> BuildTemplateTeamMap(Program& p) {
  std::array<int, 241> map{};
  for (int t = 1; t <= 240; ++t) map[static_cast<std::size_t>(t)] = (t <= 80 || t >= 201) && InUse(p, t) ? t : 0;
  for (int i = 0; i < 100; ++i) {
    // The first draw picks a block of ten and the next two a slot in it: 3, 4 and 9 give slots 24
    // and 29. Three draws are used even when no swap follows.
    const int d = RandomInt(p, 8);
    const int a = 10 * (d - 1) + RandomInt(p, 10);
    const int b = 10 * (d - 1) + RandomInt(p, 10);
    auto& x = map[static_cast<std::size_t>(a)];
    auto& y = map[static_cast<std::size_t>(b)];
    // Requiring both slots to be filled keeps every 0 in place, so a template number without a
    // team never gains one.
    if (x != 0 && y != 0) std::swap(x, y);
  }
  return map;
}

std::string ImportScheduleTemplateFile(Program& p, const std::filesystem::path& file) {
  const Bytes bytes = ReadWholeFile(file);
  const std::string fault = TemplateFault(bytes);
  if (!fault.empty()) {
    const std::string message = file.filename().string() + " is not a schedule template: " + fault + ".";
    Say(p, message, "Import Schedule Template");
    return message;
  }
  const std::array<int, 241> map = BuildTemplateTeamMap(p);
  std::vector<ScheduleGameRecord> kept;
  for (std::size_t at = 0; at < bytes.size(); at += kScheduleRecordLength) {
    ScheduleGameRecord e = DecodeScheduleGame(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                    bytes.begin() + static_cast<std::ptrdiff_t>(at + kScheduleRecordLength)));
    const int visitor = map[e.GameTeamNumbers[1]];
    const int home = map[e.GameTeamNumbers[2]];
    // For a kept game the park and marker are set again below, so the lasting effect here is the
    // game number of the day: 1, unless the marker was already 99, in which case the record's own
    // number stays.
    if (e.ParkFieldMarker != 99) {
      e.GameParkNumber = 9999;
      e.ParkFieldMarker = 99;
      e.GameNumberOfDay = 1;
    }
    if (!InUse(p, visitor) || !InUse(p, home)) continue;  // dropped as deleted
    e.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    // From here the results and texts of the source game are wiped. Date, day/night flag and
    // season year are not touched and come from the template.
    e.FinalRuns = {};
    e.FinalHits = {};
    e.FinalErrors = {};
    e.WinningPitcherText.clear();
    e.LosingPitcherText.clear();
    e.SavePitcherText.clear();
    e.GameHeadline.clear();
    e.GameInjuryNote.clear();
    e.SideManagerKinds = {' ', 'C', 'C'};
    e.GameParkNumber = static_cast<std::int16_t>(HomeParkOf(p, home));
    e.ParkFieldMarker = 1;
    e.ScheduledGameStatus = 'U';
    kept.push_back(e);
  }
  PutTable(p, kept);
  // The save must come first, or the reload would bring back the schedule file's earlier games.
  SaveSchedule(p);
  LoadSchedule(p);
  // ScheduleFilePicker::ImportFile compares this exact text to decide whether to close, so both
  // places must change together.
  const std::string done = "Schedule import complete.";
  Say(p, done, done);
  return done;
}

std::string ImportScheduleTemplateCommand(Program& p, const std::filesystem::path& file) {
  const std::string question = "Import schedule " + file.filename().string() + " from " + FolderText(file) + "?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return {};
  return ImportScheduleTemplateFile(p, file);
}

int CsvMonthOf(const std::string& item) {
  const std::string text = Upper(Trimmed(item));
  double value = 0;
  // A number never falls through to the names: "4" and "4.0" give 4, "4.5" and "13" give 0.
  if (IsNumber(text, value)) return value == std::floor(value) && value >= 1 && value <= 12 ? static_cast<int>(value) : 0;
  for (int m = 1; m <= 12; ++m) {
    const std::string name = kMonths[static_cast<std::size_t>(m - 1)];
    // Only the first three letters count, so "April", "Sept" and "APR." all match.
    if (text == name || (text.size() >= 3 && text.compare(0, 3, name) == 0)) return m;
  }
  return 0;
}

std::string ImportCsvScheduleText(Program& p, const std::string& text) {
  CsvItemReader reader(text);
  std::vector<std::string> items;
  std::string item;
  while (reader.Next(item)) items.push_back(item);
  auto refuse = [&p](const std::string& message, const std::string& title) {
    Say(p, message, title);
    return message;
  };
  // Items are counted over the whole file, not row by row: 60 items make 12 games, 61 are refused.
  if (items.empty() || items.size() % 5 != 0) {
    const std::string m = "This file is not in the proper format!";
    return refuse(m, m);
  }
  const std::size_t games = items.size() / 5;
  if (games > static_cast<std::size_t>(kImportGameLimit))
    return refuse("A schedule holds at most " + std::to_string(kImportGameLimit) + " games; this file has " +
                      std::to_string(games) + ".", "");

  struct Game {
    int month = 0, day = 0, visitor = 0, home = 0;
    char flag = 'N';
  };
  std::vector<Game> list(games);
  for (std::size_t g = 0; g < games; ++g) {
    std::string monthItem = items[g * 5];
    double number = 0;
    if (g == 0 && monthItem.size() > 2 && !IsNumber(monthItem, number)) monthItem = monthItem.substr(0, 3);
    Game& game = list[g];
    game.month = CsvMonthOf(monthItem);
    if (game.month == 0)
      return refuse("Invalid month: " + items[g * 5] + " Game: " + std::to_string(g + 1) +
                        " Total Attempting To Import: " + std::to_string(games), "");
    const std::string& dayItem = items[g * 5 + 1];
    const int lastDay = game.month == 2 ? 29 : 31;
    double day = 0;
    const bool numeric = IsNumber(dayItem, day);
    // Rounds to a whole day before the range test, so "0.6" counts as day 1 and "31.4" as 31.
    const double rounded = numeric ? std::nearbyint(day) : 0;
    if (!numeric || rounded < 1 || rounded > lastDay)
      return refuse("Invalid Day For " + std::string(kMonthAbbreviations[static_cast<std::size_t>(game.month - 1)]) +
                        " : " + dayItem, "");
    game.day = static_cast<int>(rounded);
    const std::string flag = Trimmed(items[g * 5 + 2]);
    // One letter is kept: "night" gives N, "d" gives D, and an empty item counts as N.
    game.flag = flag.empty() ? 'N' : Upper(flag.substr(0, 1))[0];
  }
  // Teams get a pass of their own after the dates, so a bad date in the last game is reported
  // ahead of an unknown team in the first.
  for (std::size_t g = 0; g < games; ++g) {
    for (std::size_t side = 3; side <= 4; ++side) {
      const std::string wanted = FoldCase(Trimmed(Utf8ToCp1252(items[g * 5 + side])));
      int found = 0;
      for (int t = 1; t <= 240; ++t) {
        if ((t > 80 && t < 201) || !InUse(p, t)) continue;
        // The search runs on after a match, so when two teams share a city the higher number wins,
        // 210 over 5.
        if (FoldCase(Trimmed(p.directory->TeamTable[static_cast<std::size_t>(t)].TeamCity)) == wanted) found = t;
      }
      if (found == 0) return refuse("Invalid Team: " + items[g * 5 + side], "");
      (side == 3 ? list[g].visitor : list[g].home) = found;
    }
  }

  // The season year may come from entry 1, so it has to be read before PutTable overwrites that
  // entry.
  CalendarState& c = *p.calendar;
  // The games keep the season of the schedule they replace; a league without one
  // takes its own season year.
  const std::int16_t year = c.ScheduledGameCount > 0 && c.ScheduleTable.size() > 1 && c.ScheduleTable[1].ScheduledSeasonYear != 0
                                ? c.ScheduleTable[1].ScheduledSeasonYear
                                : c.LeagueSeasonYear;
  std::vector<ScheduleGameRecord> records;
  records.reserve(games);
  for (const Game& game : list) {
    ScheduleGameRecord e = BlankScheduleGame();
    e.GameTeamNumbers = {0, static_cast<std::uint8_t>(game.visitor), static_cast<std::uint8_t>(game.home)};
    e.GameParkNumber = static_cast<std::int16_t>(HomeParkOf(p, game.home));
    e.ScheduledGameStatus = 'U';
    e.ScheduledSeasonYear = year;
    e.SideManagerKinds = {' ', 'C', 'C'};
    e.ScheduledMonth = static_cast<std::uint8_t>(game.month);
    e.ScheduledDay = static_cast<std::uint8_t>(game.day);
    e.DayNightFlag = game.flag;
    e.GameNumberOfDay = 1;
    records.push_back(e);
  }
  PutTable(p, records);
  const std::string done = "Imported " + std::to_string(games) + " games!";
  Say(p, done, "");
  return done;
}

std::string ImportCsvScheduleCommand(Program& p, const std::filesystem::path& file) {
  const std::string question = "Import " + file.filename().string() + " from " + FolderText(file) + "?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo) != PromptAnswer::Yes) return {};
  if (!FileExists(file)) {
    const std::string message = file.filename().string() + " could not be read.";
    Say(p, message, message);
    return message;
  }
  const Bytes bytes = ReadWholeFile(file);
  return ImportCsvScheduleText(p, std::string(bytes.begin(), bytes.end()));
}

}  // namespace bb
