// The two schedule import windows shown offscreen over a folder of schedule files.
#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "season/schedule/schedule_import_windows.h"
#include "store/league/league_rules.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Drives both forms of the file picker over a temporary folder, calling ImportFile directly
// instead of clicking in the list. A CSV import fills the schedule with two games, and a template
// that is then refused must leave those two in place, so the order of the two halves matters. This
// helper lets pending events run so that a window is laid out, and saves a picture only when
// BB_RENDER_DIR is set.
void Save(QWidget& w, const char* name) {
  QCoreApplication::processEvents();
  if (const char* dir = std::getenv("BB_RENDER_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + name);
}

TEST(ScheduleImportWindows, CsvAndTemplatePickers) {
  test::TestProgram t;
  Program& p = t.p();
  LoadLeagueRules(p);
  for (int team : {1, 2}) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    r.TeamInUse = 1;
    r.TeamCity = "Town" + std::to_string(team) + std::string(10, ' ');
  }
  const auto folder = t.root() / "imports";
  std::filesystem::create_directories(folder);
  const std::string csv = "Apr,5,D,Town1,Town2\nApr,6,N,Town2,Town1\n";
  WriteWholeFile(folder / "season.csv", Bytes(csv.begin(), csv.end()));
  // All zero bytes, so the month in each record is 0 and falls outside 1 to 12.
  WriteWholeFile(folder / "other.SKD", Bytes(400, 0));

  // The second argument chooses the kind of import: true reads CSV games, false reads a schedule
  // template.
  ScheduleFilePicker csvWindow(p, true, QString::fromStdString(folder.string()), nullptr);
  csvWindow.show();
  Save(csvWindow, "import_csv_schedule_window.png");
  t.prompts().ExpectMessage("Import season.csv from ", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Imported 2 games!");
  csvWindow.ImportFile(QString::fromStdString((folder / "season.csv").string()));
  EXPECT_EQ(p.calendar->ScheduledGameCount, 2);

  ScheduleFilePicker templateWindow(p, false, QString::fromStdString(folder.string()), nullptr);
  templateWindow.show();
  Save(templateWindow, "schedule_template_window.png");
  // Two records without a month: refused, nothing changed.
  t.prompts().ExpectMessage("Import schedule other.SKD from ", PromptAnswer::Yes);
  t.prompts().ExpectMessage("is not a schedule template");
  templateWindow.ImportFile(QString::fromStdString((folder / "other.SKD").string()));
  // The count is still that of the CSV import above, not of an empty schedule.
  EXPECT_EQ(p.calendar->ScheduledGameCount, 2);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
