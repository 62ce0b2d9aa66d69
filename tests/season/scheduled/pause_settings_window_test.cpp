// "Pause Settings" of the scheduled-games window: with a game held, the button stops
// the run and opens the league rules on their quick-play page, even when another page
// was used last, and the page is remembered.
#include <cstdlib>

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include "league/setup/rules_fields.h"
#include "league/setup/rules_window.h"
#include "platform/files/record_file.h"
#include "program/rules_state.h"
#include "season/scheduled/scheduled_fixture.h"
#include "season/scheduled/scheduled_games_window.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

TEST(PauseSettings, TheHeldGamesButtonOpensTheRulesOnQuickPlay) {
  test::TestProgram t{2024};
  Program& p = t.p();
  BuildStatLabels(p);
  test::WriteFixtureLeague(p, 4);
  LoadTeamDirectory(p);
  LeagueRulesRecord& r = p.rules->LeagueRules;
  r.ApplyRecordsToAllTime = 0;
  r.SaveComputerGameFilms = 0;
  r.SeasonLength = 3;
  r.PauseChoiceByTeam.fill(255);
  r.SkipPausesInBlowouts = 0;
  r.PauseHitsList = 2;
  // The rules window was used before, last on the general page.
  r.RulesFirstOpenMark = 123;
  r.RulesTabLastShown = kGeneralPage;
  SaveLeagueRules(p);
  test::SetSked(p, {{1, 2, 5, 1}, {3, 4, 5, 1}});
  LoadGameScores(p);
  t.prompts().ExpectMessage("Did you know you can view a roster");

  // As the main window wires it: "League Rules" and "Pause Settings" reach the rules window.
  QWidget* parent = nullptr;
  ScheduledWindowOpeners openers;
  openers.leagueRules = [&p, &parent] { OpenRulesWindow(p, parent); };
  openers.pauseSettings = [&p, &parent] { OpenRulesWindow(p, parent, kQuickPlayPage); };
  ScheduledGamesWindow held(p, openers);
  parent = &held;
  held.Activate();
  held.show();
  held.Tabs()->setCurrentIndex(4);
  held.PlayDay(3);
  for (int k = 0; k < 200000 && held.Running(); ++k) QApplication::processEvents();
  ASSERT_TRUE(held.ContinueButton()->isEnabled());
  QPushButton* pause = nullptr;
  for (QPushButton* b : held.findChildren<QPushButton*>())
    if (b->text() == "Pause Settings") pause = b;
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(pause->isEnabled());

  int shownPage = -1;
  QTimer::singleShot(0, [&] {
    auto* rules = qobject_cast<RulesWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(rules, nullptr);
    shownPage = rules->Pages()->currentIndex();
    QApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(rules->Pages()->currentWidget());
    ASSERT_NE(scroll, nullptr);
    // The page needs no sideways scroll.
    EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
    if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) rules->grab().save(QString::fromUtf8(dir) + "/pause_settings_quick_play.png");
    rules->findChild<QPushButton*>("CANCEL")->click();
  });
  pause->click();
  EXPECT_EQ(shownPage, kQuickPlayPage);
  EXPECT_FALSE(held.Running());
  Bytes buf;
  ReadRecord(p.LeagueFile(kLeagueRulesFileName), 1, kLeagueRulesRecordLength, buf, ShortRecord::Clear);
  EXPECT_EQ(DecodeLeagueRulesRecord(buf).RulesTabLastShown, kQuickPlayPage);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
