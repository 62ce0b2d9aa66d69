// The League Reset Tools window as a person meets it from Organize > League Tools over
// a small fixture league: the captions set on activation, the boxes cleared each
// time, and the reset run from its button. With BB_SCREENSHOT_DIR set the window is
// saved as a picture.
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "league/setup/modal_script.h"
#include "league/setup/reset/league_reset.h"
#include "league/setup/reset/reset_tools_window.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Opens the reset window twice from one main window, so the second opening can show what the first
// left behind. The settings, roster limit and leaders file are put in place before the first
// trigger; that step checks the captions, ticks boxes, compares some with ResetOptions and clicks
// the reset. The second step runs with transaction dates on and finds boxes kept, cleared or
// switched off. Prompt answers are queued ahead, and prompt failures are read once at the end for
// both openings.
TEST(ResetToolsWindow, OpensFromTheOrganizeMenuAndResetsTheLeague) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeague(p, 2);
  LoadTeamDirectory(p);
  t.SaveSettingsForThisLeague();
  auto w = std::make_unique<MainWindow>(p);
  w->show();
  w->Activate();
  QApplication::processEvents();
  p.settings->record.Set(setting::EncyclopediaNames, 0, "History");
  // The current number counts from 1 and the names from 0, so 1 picks the name in slot 0,
  // "History", for the caption.
  p.settings->record.Set(setting::CurrentEncyclopedia, 1);
  p.calendar->ActiveRosterLimit = 26;
  // Filled beforehand, so that a length of 0 afterwards can only come from the reset.
  WriteWholeFile(t.league() / "ZtLeaders", Bytes(100, 1));

  t.prompts().ExpectMessage("Reset League?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Reset Complete!");
  bool hidden = false;
  ModalScript script({[&](QWidget* modal) {
    auto* tools = qobject_cast<LeagueResetToolsWindow*>(modal);
    if (tools == nullptr) return false;
    EXPECT_EQ(tools->windowTitle().toStdString(), "League Reset Tools");
    EXPECT_LE(tools->width(), 1280);
    EXPECT_LE(tools->height(), 800);
    EXPECT_EQ(tools->Check("Generate25ManRostersCheck")->text().toStdString(), "Generate 26 Man Rosters");
    EXPECT_EQ(tools->Check("EncCheck")->text().toStdString(), "Add Data to 'History' Encyclopedia Before Deleting");
    EXPECT_EQ(tools->List("PitcherRestList")->count(), 6);
    EXPECT_EQ(tools->List("PitcherRestList")->currentText().toStdString(), "None");
    // The entry has a leading space and is the year before the edition: 2020 would give " 2019".
    EXPECT_EQ(tools->List("YearList")->currentText().toStdString(), " " + std::to_string(p.session.EditionYear - 1));
    EXPECT_TRUE(tools->Check("PreSeasonInjuryCheck")->isEnabled());
    Shot(tools, "league_reset_tools_window.png", true);
    tools->Check("DeleteInjuriesCheck")->setChecked(true);
    tools->Check("EncCheck")->setChecked(true);
    tools->Check("SalaryCheck")->setChecked(true);
    // The position in the list is the number of days: entry 0 is "None", entry 3 comes back as 3.
    tools->List("PitcherRestList")->setCurrentIndex(3);
    const LeagueResetOptions o = tools->ResetOptions();
    EXPECT_TRUE(o.DeleteInjuries);
    EXPECT_EQ(o.PitcherRestDays, 3);
    EXPECT_FALSE(o.ZeroStatistics);
    tools->Button("RESETCommand")->click();
    // Read inside the step, while the pointer is known to be good; the reset button itself must
    // hide the window.
    hidden = !tools->isVisible();
    return true;
  }});
  w->Action(MenuCommand::LeagueTools)->trigger();
  EXPECT_EQ(script.Done(), 1u);
  EXPECT_TRUE(hidden);
  // The leaders file is emptied although ZeroStatistics was off.
  EXPECT_EQ(FileLength(t.league() / "ZtLeaders"), 0u);

  // Opened again: the boxes that keep their state keep it, the others are cleared;
  // with transaction dates the injury and roster boxes are off.
  p.rules->LeagueRules.UseTransactionDates = 1;
  ModalScript again({[&](QWidget* modal) {
    auto* tools = qobject_cast<LeagueResetToolsWindow*>(modal);
    if (tools == nullptr) return false;
    EXPECT_TRUE(tools->Check("EncCheck")->isChecked());
    EXPECT_TRUE(tools->Check("SalaryCheck")->isChecked());
    // This box was ticked and the rest list stood at 3 in the first opening, so both show the
    // clearing.
    EXPECT_FALSE(tools->Check("DeleteInjuriesCheck")->isChecked());
    EXPECT_EQ(tools->List("PitcherRestList")->currentIndex(), 0);
    EXPECT_FALSE(tools->Check("PreSeasonInjuryCheck")->isEnabled());
    EXPECT_FALSE(tools->Check("Generate25ManRostersCheck")->isEnabled());
    // Qt lets code tick a disabled box, so this proves that ResetOptions ignores the tick when the
    // box is off.
    tools->Check("PreSeasonInjuryCheck")->setChecked(true);
    EXPECT_FALSE(tools->ResetOptions().PreSeasonInjuries);
    Shot(tools, "league_reset_tools_window_transaction_dates.png", true);
    tools->Button("EXITCommand")->click();
    return true;
  }});
  w->Action(MenuCommand::LeagueTools)->trigger();
  EXPECT_EQ(again.Done(), 1u);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
