/*
 * Turns a report command of the main window into a finished report or an opened window.
 * MainReportOf maps the command to one report or to a group of choices, and for a group
 * ChooseLeagueReport asks with a pop-up menu. OpenMainReports then runs the report, and OpenNext
 * acts on the outcome: it stops there, opens a window directly, or goes through the known menu
 * targets. Nothing is kept between commands.
 */
#include "reports/league/main_reports_qt.h"

#include <QCursor>
#include <QMenu>
#include <QString>

#include <map>
#include <string>

#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "reports/database/player_database_openers_qt.h"
#include "reports/game_log/game_log_window.h"
#include "reports/leaders_by_date/leaders_by_date_window.h"
#include "reports/league/what_if_window.h"

namespace bb {
namespace {

using C = MenuCommand;
using R = LeagueReport;

QString Caption(const std::string& text) { return QString::fromStdString(text); }

// Opens the window a command led to; tells the person when it is not there yet.
void OpenNext(Program& p, QWidget* parent, MenuCommand command, const MenuTargets& known,
              const LeagueReportOutcome& outcome) {
  using Next = LeagueReportOutcome::Next;
  // Stays None for outcomes that open their window directly; only the two that go through the menu
  // targets set it.
  MenuTarget target = MenuTarget::None;
  switch (outcome.next) {
    case Next::Done: return;
    // The database and the leader boards are built from the league's files first.
    case Next::DatabaseWindow: OpenPlayerDatabaseViewer(p, parent, known); return;
    case Next::LeaderBoardsWindow: OpenLeaderBoards(p, parent, known); return;
    case Next::GameLogsWindow: OpenPlayerGameLogsWindow(p, parent); return;
    case Next::LeadersByDateWindow: {
      const LeadersByDatePreset& s = outcome.preset;
      // The preset is handed over by position, so the order here has to follow the order the
      // window's parameter expects.
      OpenLeadersByDateWindow(p, parent, {s.firstMonthIndex, s.firstDayIndex, s.lastMonthIndex, s.lastDayIndex,
                                          s.gameTypeIndex, s.computeFirst});
      return;
    }
    case Next::WhatIfWindow: OpenWhatIfWindow(p, parent); return;
    case Next::LeagueReportsWindow: target = MenuTarget::LeagueReports; break;
    case Next::EncyclopediaWindow: target = MenuTarget::Encyclopedia; break;
    default: break;
  }
  // Has is asked before Open, so a target that is not known ends in the message below.
  if (target != MenuTarget::None && known.Has(target)) {
    known.Open(target, p, parent, command);
    return;
  }
  p.Prompt().Message("This window is not available yet.", "Reports");
}

}  // namespace

// Sets at most one of the two fields; a command outside the list leaves both empty, which
// OpenMainReports takes as nothing to do. Commands may share a report: BarStandings and
// StandingsReplay both give the replay standings.
MainReportCommand MainReportOf(MenuCommand command) {
  MainReportCommand m;
  switch (command) {
    case C::Records: m.choices = LeagueReportMenu::Records; break;
    case C::TopPerformances: m.choices = LeagueReportMenu::TopPerformances; break;
    case C::Salaries: m.choices = LeagueReportMenu::Salaries; break;
    case C::Injuries: m.choices = LeagueReportMenu::Injuries; break;
    case C::AllStars: m.choices = LeagueReportMenu::AllStars; break;
    case C::HittingStreaks: m.report = R::HittingStreaks; break;
    case C::ManagerOfTheYear: m.report = R::ManagerOfTheYear; break;
    case C::TeamCompare: m.report = R::TeamCompare; break;
    case C::BarStandings: m.report = R::StandingsReplay; break;
    case C::StandingsReplay: m.report = R::StandingsReplay; break;
    case C::StandingsReal: m.report = R::StandingsReal; break;
    case C::StandingsReplayReal: m.report = R::StandingsReplayReal; break;
    case C::BarDatabase: m.report = R::PlayersDatabase; break;
    case C::BarLeaders: m.report = R::LeaderBoards; break;
    case C::PlayerReport1: m.report = R::PlayersDatabase; break;
    case C::PlayerReport2: m.report = R::PlayersBatting; break;
    case C::PlayerReport3: m.report = R::PlayersPitching; break;
    case C::PlayerReport4: m.report = R::PlayersFielding; break;
    case C::PlayerReport5: m.report = R::PlayersReplayVsRealBatting; break;
    case C::PlayerReport6: m.report = R::PlayersReplayVsRealPitching; break;
    case C::PlayerReport7: m.report = R::LeaderBoards; break;
    case C::PlayerReport8: m.report = R::LeadersByDate; break;
    case C::PlayerReport9: m.report = R::PlayoffLeaders; break;
    case C::PlayerReport10: m.report = R::Encyclopedia; break;
    case C::PlayerReport11: m.report = R::AllTimeLeaders; break;
    case C::PlayerReport12: m.report = R::GameLogs; break;
    case C::PlayerReport13: m.report = R::WhatIf; break;
    default: break;
  }
  return m;
}

std::optional<LeagueReport> ChooseLeagueReport(QWidget* parent, LeagueReportMenu menu) {
  QMenu popup(parent);
  popup.setObjectName("LeagueReportChoices");
  // Keyed by the action rather than its caption, so equal captions in different submenus stay
  // apart.
  std::map<QAction*, LeagueReport> reports;
  std::map<std::string, QMenu*> submenus;
  for (const LeagueReportEntry& e : LeagueReportEntries(menu)) {
    QMenu* into = &popup;
    if (!e.submenu.empty()) {
      // The lookup inserts a null pointer for a new name, so a submenu is created at its first
      // entry and later entries with that name join it.
      auto& sub = submenus[e.submenu];
      if (sub == nullptr) sub = popup.addMenu(Caption(e.submenu));
      into = sub;
    }
    reports[into->addAction(Caption(e.caption))] = e.report;
  }
  // exec blocks until the menu closes and gives null when nothing was picked. No entry is stored
  // under null, so the lookup then fails and the result is empty.
  QAction* chosen = popup.exec(QCursor::pos());
  auto found = reports.find(chosen);
  if (found == reports.end()) return std::nullopt;
  return found->second;
}

void OpenMainReports(Program& p, QWidget* parent, MenuCommand command, const MenuTargets& known) {
  const MainReportCommand m = MainReportOf(command);
  std::optional<LeagueReport> report = m.report;
  if (m.choices) report = ChooseLeagueReport(parent, *m.choices);
  if (!report) return;
  // The report is run to its end before any window opens, because its outcome names the window and
  // carries the preset.
  OpenNext(p, parent, command, known, RunLeagueReport(p, *report));
}

}  // namespace bb
