/*
 * Turns a selection of players into printed pages, one print job to a page. PrintPlayerCards cuts
 * the selection with CardJobs, then for each page opens a job, gathers and draws its players and
 * closes the job. The first failure ends the run, and CardRunFailureText words the result for the
 * person.
 */
#include "reports/player_cards/print_run.h"

#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "reports/player_cards/card_player.h"

namespace bb {

std::vector<std::vector<int>> CardJobs(const std::vector<int>& selection, CardStyle style) {
  const std::size_t perPage = static_cast<std::size_t>(CardsPerPage(style));
  std::vector<std::vector<int>> jobs;
  for (std::size_t k = 0; k < selection.size(); ++k) {
    // A new page starts at every multiple of perPage. If a page held 4 cards, 10 players would
    // give pages of 4, 4 and 2; an empty selection gives no pages.
    if (k % perPage == 0) jobs.emplace_back();
    jobs.back().push_back(selection[k]);
  }
  return jobs;
}

CardRunResult PrintPlayerCards(Program& p, PrintSurface& surface, const CardRunRequest& request) {
  CardRunResult result;
  const std::vector<std::vector<int>> jobs = CardJobs(request.selection, request.style);
  result.jobs = static_cast<int>(jobs.size());
  const CardLayout layout(surface, p.settings->tables.PositionAbbreviations, p.settings->tables.PositionNames);
  p.working->StatSet = request.statSet;
  // Numbers the cards through the whole run and is not reset for a new page.
  int k = 0;
  for (const std::vector<int>& job : jobs) {
    if (!surface.BeginJob(CardOrientation(request.style), result.error)) {
      result.ok = false;
      return result;
    }
    // Worked out for each page after BeginJob, which is where the surface learns the orientation.
    const CardGeometry g = CardGeometryOf(request.style, surface.PageWidth(), surface.PageHeight());
    for (int rosterIndex : job) {
      ++k;
      p.working->RosterIndex = rosterIndex;
      const CardPlayer player =
          CardPlayerOf(p, request.slot, rosterIndex, request.team, request.statSet, surface, request.brand);
      for (const CardDrawItem& item : layout.Draw(g, k, player)) {
        if (item.kind == CardDrawItem::Kind::Text) surface.DrawText(item.font, item.x, item.y, item.text);
        else surface.DrawPicture(item.picture, item.x, item.y, item.width, item.height);
      }
    }
    if (!surface.EndJob(result.error)) {
      result.ok = false;
      return result;
    }
    // Counted only once EndJob has succeeded, so a page that fails while closing is not reported
    // as printed.
    ++result.pagesPrinted;
  }
  return result;
}

std::string CardRunFailureText(const CardRunResult& r) {
  const std::string of = " of " + std::to_string(r.jobs);
  // The failing page is the one after the last printed. With 2 of 5 printed the text reads "Pages
  // 1 to 2 of 5 were printed; page 3 of 5 could not be printed", followed by the error.
  const std::string failed = "page " + std::to_string(r.pagesPrinted + 1) + of + " could not be printed: " + r.error;
  std::string printed;
  if (r.pagesPrinted == 0) printed = "No page was printed; ";
  else if (r.pagesPrinted == 1) printed = "Page 1" + of + " was printed; ";
  else printed = "Pages 1 to " + std::to_string(r.pagesPrinted) + of + " were printed; ";
  return "Printing stopped. " + printed + failed;
}

}  // namespace bb
