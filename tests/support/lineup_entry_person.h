// A person at the roster screen the game screen opens before the first pitch for
// the side to be set by hand: "Computer Lineup" on the card of the side shown (and,
// with both sides by hand, of the other one through "View Opponent"), then "&Ok",
// which checks both lineups and lets the game go on.
#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QWidget>

#include "program/program.h"
#include "roster/roster_window.h"

namespace bb::test {

// The roster window as the lineup entry of a game not yet under way.
inline bool IsLineupEntry(const Program& p, QWidget* modal) {
  return qobject_cast<RosterWindow*>(modal) != nullptr && p.session.GameInProgress == "Y" &&
         p.session.GameUnderway != "Y";
}

// Sets the lineups as above and leaves; true when the window was the lineup entry.
inline bool SetLineupAtEntry(const Program& p, QWidget* modal, bool bothSides = false) {
  if (!IsLineupEntry(p, modal)) return false;
  auto* roster = qobject_cast<RosterWindow*>(modal);
  auto click = [roster](const char* name) {
    if (auto* b = roster->findChild<QAbstractButton*>(name); b != nullptr && b->isEnabled()) b->click();
  };
  click("COMPUTERCommand");
  if (bothSides) {
    click("OPPONENTCommand");
    click("COMPUTERCommand");
    click("OPPONENTCommand");
    click("COMPUTERCommand");  // now that the opposing starter is known: the whole lineup
  }
  if (roster->isVisible()) roster->OkClicked();
  return true;
}

}  // namespace bb::test
