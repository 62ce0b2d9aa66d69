// What the player card's window tests share: screenshots when BB_SCREENSHOT_DIR is
// set, finding a shown window, a mouse press, a step run once the modal loop of the
// window opened next is running, and a league of four clubs in colours.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "game/field_canvas_widget.h"
#include "records/team_record.h"
#include "roster/player_card_window_qt.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {

inline void Save(QWidget* w, const char* name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

template <class T>
T* Shown(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = qobject_cast<T*>(top); w && w->isVisible() && w->objectName() == name) return w;
  return nullptr;
}

inline ZTPLAYER* ShownCard() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* w = dynamic_cast<ZTPLAYER*>(top); w && w->isVisible() && w->objectName() == "ZTPLAYER") return w;
  return nullptr;
}

inline void PressAt(QWidget* w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

inline void Later(std::function<void()> step) {
  QTimer::singleShot(0, [step = std::move(step)] { QTimer::singleShot(0, step); });
}

// Organize > Rosters from `main`, a press on club 1's box, then `step` while its
// roster window is shown; the windows are closed after it. False when a window
// did not come up.
inline bool OnClubOneRoster(MainWindow& main, const std::function<void(RosterWindow&)>& step) {
  bool reached = false;
  Later([&] {
    RosterHubWindow* hub = Shown<RosterHubWindow>("ZTRosters2023");
    ASSERT_NE(hub, nullptr);
    int box = 0;
    for (int b : AllTeamNumbers())
      if (hub->View().Boxes[static_cast<std::size_t>(b)].visible && hub->View().Boxes[static_cast<std::size_t>(b)].team == 1)
        box = b;
    ASSERT_NE(box, 0);
    QTimer::singleShot(0, [&] {
      RosterWindow* roster = Shown<RosterWindow>("ZTROSTER");
      ASSERT_NE(roster, nullptr);
      reached = true;
      step(*roster);
      roster->reject();
    });
    PressAt(hub->Canvas(), hub->BoxCentre(box));
    hub->reject();
  });
  main.Action(MenuCommand::Rosters)->trigger();
  return reached;
}

// The fixture league of clubs 1..4, each in blue and white, with no games won or
// lost, its settings saved for this league.
class CardWindowLeague : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = t.p();
    WriteFixtureLeagueOf(p, {1, 2, 3, 4});
    for (int team : {1, 2, 3, 4}) {
      TeamRecord r = ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), team);
      r.HomeBackColor = 0x1E3A8A;
      r.HomeForeColor = 0xFFFFFF;
      r.ReplayWins = 0;
      r.ReplayLosses = 0;
      WriteTeamRecordTo(p.LeagueFile(kTeamFileName), team, r);
    }
    LoadTeamDirectory(p);
    t.SaveSettingsForThisLeague();
    SaveSetupFile(p);
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  // The main window shown, and the tips the first roster window gives.
  void ShowMainWithRosterHints(MainWindow& main) {
    main.show();
    main.Activate();
    QApplication::processEvents();
    t.prompts().ExpectMessage("You can right-click a team or blank team slot");
    t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
  }
  // The same, and the tip of the card's first showing in this league (it shows
  // career lines).
  void ShowMainExpectingRosterTips(MainWindow& main) {
    ShowMainWithRosterHints(main);
    t.prompts().ExpectMessage("Career totals include stats from your Career Encyclopedia");
  }
  TestProgram t;
};

}  // namespace bb::test
