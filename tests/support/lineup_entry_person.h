// A person at the roster screen the game screen opens before the first pitch for
// the side to be set by hand: "Computer Lineup" on the card of the side shown (and,
// when the other side is set by hand too, on its card through "View &Opponent"),
// then "&Ok", which checks both lineups and lets the game go on.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "roster/roster_window.h"

namespace bb::test {

// The roster window as the lineup entry of a game not yet under way.
inline bool IsLineupEntry(const Program& p, QWidget* modal) {
  return qobject_cast<RosterWindow*>(modal) != nullptr && modal->isVisible() && p.session.GameInProgress == "Y" &&
         p.session.GameUnderway != "Y";
}

// Sets the lineups as above and leaves; true when the window was the lineup entry.
inline bool SetLineupAtEntry(const Program& p, QWidget* modal) {
  if (!IsLineupEntry(p, modal)) return false;
  auto* roster = qobject_cast<RosterWindow*>(modal);
  auto click = [roster](const char* name) {
    if (auto* b = roster->findChild<QAbstractButton*>(name); b != nullptr && b->isEnabled()) b->click();
  };
  const int other = 3 - p.working->TeamSlot;
  const bool otherByHand = (other == 1 || other == 2) && p.game->SideManagerKind[static_cast<std::size_t>(other)] == "H";
  click("COMPUTERCommand");
  if (otherByHand && p.game->InternetLocalSide == 0) {
    // The first card has only its starter while the other starter is unknown.
    click("OPPONENTCommand");
    click("COMPUTERCommand");
    click("OPPONENTCommand");
    click("COMPUTERCommand");
  }
  if (roster->isVisible()) roster->OkClicked();
  // A lineup refused leaves the window up: the test fails on it rather than waiting.
  if (roster->isVisible()) {
    ADD_FAILURE() << "the lineup entry kept its window open";
    roster->hide();
    roster->done(0);
  }
  return true;
}

// For a test that calls the game screen's activation itself (and so waits in the
// entry's modal loop): sets the lineup at the entry as soon as it is the window in
// front, looking again every 20 ms for about two seconds.
inline void SetLineupWhenEntryOpens(const Program& p, int tries = 100) {
  QTimer::singleShot(20, [&p, tries] {
    if (SetLineupAtEntry(p, QApplication::activeModalWidget())) return;
    if (tries > 0) SetLineupWhenEntryOpens(p, tries - 1);
  });
}

}  // namespace bb::test
