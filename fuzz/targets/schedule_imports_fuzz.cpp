// Schedule imports fuzzed through their readers: a template (a schedule file of
// another league) or a CSV/TXT schedule. An import either refuses the file, leaving
// the schedule table and the schedule file exactly as they were, or takes it, and
// then every game it keeps is between teams of the league on a real month and day.
#include <string>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "season/schedule/schedule_editor.h"
#include "season/schedule/schedule_import.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr int kTeams = 20;

// Teams 1..20 in use ("Town1" …), in memory only: the imports read nothing else of them.
void UseTeams(Program& p) {
  for (int t = 1; t <= kTeams; ++t) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t)];
    r.TeamInUse = 1;
    const std::string city = "Town" + std::to_string(t);
    r.TeamCity = city + std::string(15 - city.size(), ' ');
    r.TeamHomeParkNumber = static_cast<std::int16_t>(t);
  }
}

void Prepare(Program& p) {
  LoadLeagueRules(p);
  UseTeams(p);
  AddSeriesCommand(p, {5, 1}, 1, 2, 3);
  SaveSortedSchedule(p);
  LoadSchedule(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("schedule_imports", Prepare);
  return world;
}

Bytes TableImage(const Program& p) {
  Bytes out;
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) {
    const Bytes r = EncodeScheduleGame(p.calendar->ScheduleTable[static_cast<std::size_t>(i)]);
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

// A template of games between teams 1..30 (so some fall outside the league).
Bytes TemplateSeed() {
  Bytes out;
  for (int i = 0; i < 6; ++i) {
    ScheduleGameRecord e = BlankScheduleGame();
    e.GameTeamNumbers = {0, static_cast<std::uint8_t>(i * 5 + 1), static_cast<std::uint8_t>(i * 3 + 2)};
    e.ScheduledMonth = static_cast<std::uint8_t>(4 + i % 3);
    e.ScheduledDay = static_cast<std::uint8_t>(1 + i * 4);
    e.ScheduledGameStatus = i % 2 ? 'P' : 'U';
    e.ParkFieldMarker = static_cast<std::uint8_t>(i % 2 ? 99 : 0);
    const Bytes r = EncodeScheduleGame(e);
    out.insert(out.end(), r.begin(), r.end());
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::PickedFile input = fuzz::PickFile(data, size, 2);
  Program& p = World().Fresh();
  UseTeams(p);
  LoadSchedule(p);
  const fs::path scheduleFile = p.LeagueFile(p.calendar->ScheduleFileName);
  const Bytes fileBefore = ReadWholeFile(scheduleFile);
  const Bytes tableBefore = TableImage(p);

  std::string message;
  bool taken = false;
  if (input.pick == 0) {
    const fs::path file = World().Root() / "template.skd";
    fuzz::WriteFile(file, input.bytes);
    message = ImportScheduleTemplateFile(p, file);
    taken = message == "Schedule import complete.";
  } else {
    message = ImportCsvScheduleText(p, std::string(input.bytes.begin(), input.bytes.end()));
    taken = message.rfind("Imported ", 0) == 0;
    if (taken && ReadWholeFile(scheduleFile) != fileBefore) fuzz::Fail("a CSV import wrote the schedule file");
  }
  if (!taken) {
    if (ReadWholeFile(scheduleFile) != fileBefore) fuzz::Fail("a refused import changed the schedule file: " + message);
    if (TableImage(p) != tableBefore) fuzz::Fail("a refused import changed the schedule table: " + message);
    return 0;
  }
  const CalendarState& c = *p.calendar;
  if (c.ScheduledGameCount < 0 || c.ScheduledGameCount > kImportGameLimit) fuzz::Fail("a game count out of range");
  for (int i = 1; i <= c.ScheduledGameCount; ++i) {
    const ScheduleGameRecord& e = c.ScheduleTable[static_cast<std::size_t>(i)];
    for (int side = 1; side <= 2; ++side) {
      const int team = e.GameTeamNumbers[static_cast<std::size_t>(side)];
      if (team < 1 || team > kTeams) fuzz::Fail("an imported game names team " + std::to_string(team));
    }
    if (e.ScheduledMonth < 1 || e.ScheduledMonth > 12 || e.ScheduledDay < 1 || e.ScheduledDay > 31)
      fuzz::Fail("an imported game on no date");
    if (e.ScheduledGameStatus != 'U') fuzz::Fail("an imported game not unplayed");
  }
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  // Whole records: a seed cut at its trailing zero bytes would not be a template.
  const Bytes bytes = TemplateSeed();
  Bytes whole{0};
  whole.insert(whole.end(), bytes.begin(), bytes.end());
  fuzz::WriteFile(folder / "template", whole);
  Bytes cut(bytes.begin(), bytes.end() - 7);
  fuzz::WriteFile(folder / "template_cut", fuzz::SeedOf(0, cut));
  auto csv = [&folder](const std::string& name, const std::string& text) {
    fuzz::WriteFile(folder / name, fuzz::SeedOf(1, Bytes(text.begin(), text.end())));
  };
  csv("csv", "Apr, 5, D, Town1, Town2\napril,6,,town1 ,  Town2\r\n4,30.4,night,\"Town3\",Town5\nFeb,29,d,Town7,Town20\n");
  csv("csv_header", "Month,Day,DN,Visitor,Home\n4,5,N,Town1,Town2\n");
  csv("csv_bad_team", "4,5,N,Town1,Town21\n");
  csv("csv_count", "4,5,N,Town1\n");
}

void FuzzPrepareWorld() { World(); }
