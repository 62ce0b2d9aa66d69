// The "New Schedule" and "Modify Game Location" windows shown offscreen.
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "season/schedule/schedule_editor.h"
#include "season/schedule/schedule_name_windows.h"
#include "store/catalog/ballparks.h"
#include "store/league/league_rules.h"
#include "records/park/ballpark_record.h"
#include "records/schedule_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Takes a new schedule from its name window to a game whose park is changed in the location
// window. The name window creates the file, then a fresh table gets one game, and the location
// window works on that game by its slot number. This helper lets pending events run before a
// picture is taken, and writes one only when BB_RENDER_DIR is set.
void Save(QWidget& w, const char* name) {
  QCoreApplication::processEvents();
  if (const char* dir = std::getenv("BB_RENDER_DIR")) w.grab().save(QString::fromUtf8(dir) + "/" + name);
}

TEST(ScheduleNameWindows, NewScheduleAndGameLocation) {
  test::TestProgram t;
  Program& p = t.p();
  LoadLeagueRules(p);
  NewScheduleWindow w(p, false, "", nullptr);
  w.show();
  Save(w, "new_schedule_window.png");
  auto* text = w.findChild<QLineEdit*>("Text1");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "ScheduleName");
  text->setText("  Summer ");
  w.Ok();
  // Ok trims the spaces around the typed name and adds the extension, so "  Summer " becomes
  // "Summer.skd".
  EXPECT_EQ(p.calendar->ScheduleFileName, "Summer.skd");
  EXPECT_TRUE(std::filesystem::exists(t.league() / "Summer.skd"));

  // Slots count from 1, so the one-game series lands in slot 1, the number handed to the location
  // window.
  p.calendar->ScheduleTable.assign(10, BlankScheduleGame());
  AddSeriesCommand(p, {5, 1}, 1, 2, 1);
  // The window loads the park catalogue itself (here the program folder's: park 1).
  GameLocationWindow where(p, 1, nullptr);
  where.show();
  Save(where, "game_location_window.png");
  auto* list = where.findChild<QListWidget*>("ParkList");
  ASSERT_TRUE(list);
  // Choose takes a row of the list, not a park number, so the row is looked up by its text. The -1
  // stops the test below if the park is not listed.
  int neutral = -1;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == "Neutral Park") neutral = i;
  ASSERT_GE(neutral, 0);
  t.prompts().ExpectMessage("change the park for this game", PromptAnswer::No);
  where.Choose(neutral);
  // After No the game keeps the park number it was given when added; only Yes stores park 1.
  EXPECT_EQ(p.calendar->ScheduleTable[1].GameParkNumber, 9999);
  t.prompts().ExpectMessage("change the park for this game", PromptAnswer::Yes);
  where.Choose(neutral);
  EXPECT_EQ(p.calendar->ScheduleTable[1].GameParkNumber, 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
