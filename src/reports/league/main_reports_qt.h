// The main window's report entries on the desktop: an entry with choices of its own
// (the record books, the top performances, salaries, injuries, all-stars) shows them
// as a pop-up menu at the pointer, and the chosen report is presented through the
// report channel; entries that lead to a window open it through the menu targets.
#pragma once

#include <optional>

#include "app/menu_targets_qt.h"
#include "reports/league/main_reports.h"

class QWidget;

namespace bb {

struct Program;

// The report of a menu command, or the choices it offers; nothing for a command
// that is not a report command.
struct MainReportCommand {
  std::optional<LeagueReport> report;
  std::optional<LeagueReportMenu> choices;
};
MainReportCommand MainReportOf(MenuCommand command);

// Shows the choices at the pointer; the chosen report, or nothing when the menu was
// left.
std::optional<LeagueReport> ChooseLeagueReport(QWidget* parent, LeagueReportMenu menu);

// Runs a report command of the main window. `known` holds the windows it may lead to.
void OpenMainReports(Program& p, QWidget* parent, MenuCommand command, const MenuTargets& known);

}  // namespace bb
