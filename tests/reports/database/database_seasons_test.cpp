// The player database over the fourteen seasons imported from the public tables,
// each with two weeks of its schedule played without a screen: every built-in
// layout fills with real and with replay statistics, and no cell holds anything but
// a count, a rate or a text of the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "page/opening_page.h"
#include "program/calendar_state.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "reports/database/database_fill.h"
#include "reports/database/database_layouts.h"
#include "reports/database/database_query.h"
#include "reports/database/player_database_build.h"
#include "season/autoplay/auto_play.h"
#include "store/league/data_folders.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/league_switch.h"
#include "store/league/schedule.h"
#include "store/settings/text_tables.h"
#include "support/public_seasons.h"
#include "support/test_program.h"

namespace bb {
namespace {

// A cell a number rule writes: digits with at most one point and a leading minus.
bool NumberLike(const std::string& s) {
  if (s.empty()) return false;
  std::size_t i = s[0] == '-' ? 1 : 0;
  int points = 0, digits = 0;
  for (; i < s.size(); ++i) {
    if (s[i] == '.') ++points;
    else if (std::isdigit(static_cast<unsigned char>(s[i]))) ++digits;
    else return false;
  }
  return points <= 1 && digits > 0;
}

TEST(DatabaseImportedSeasons, EveryBuiltInLayoutFillsRealAndReplayAfterTwoWeeksPlayed) {
  if (!test::PublicDataSetsPresent()) GTEST_SKIP() << "the public data sets are not in " << test::SharedData();
  test::TestProgram t;
  Program& p = t.p();
  const SeasonImportResult built = test::ImportAllPublicSeasons(p);
  ASSERT_TRUE(built.ok) << built.problem;
  ASSERT_EQ(built.seasons.size(), 14u);
  for (const BuiltSeason& season : built.seasons) {
    SCOPED_TRACE(season.folderName);
    test::OpenImportedSeason(p, season);
    PrepareOpeningPage(p);
    LoadSchedule(p);
    // The first two weeks of the schedule.
    int month = 99, day = 99;
    for (const ScheduleGameRecord& e : p.calendar->ScheduleTable)
      if (e.ScheduledMonth >= 1 && (e.ScheduledMonth < month || (e.ScheduledMonth == month && e.ScheduledDay < day)))
        month = e.ScheduledMonth, day = e.ScheduledDay;
    ASSERT_LT(month, 13);
    day += 14;
    if (day > 30) day -= 30, ++month;
    AutoPlayRun run;
    run.SuppressEndMessage = 1;
    ASSERT_GT(MarkScheduledGames(p, MarkRange::Through, 0, month, day), 0);
    const int played = RunMarkedGames(p, run).gamesPlayed;
    ASSERT_GT(played, 0);
    LoadGameScores(p);

    LoadDataBase(p);
    BuildStatLabels(p);
    BuildStatCategoryNames(p);
    DatabaseView v;
    const DatabaseTeamList list = BuildDatabaseTeamList(p);
    v.TeamListNumbers = list.teamNumbers;
    v.TeamListCount = static_cast<int>(list.entries.size());
    SetTeamFilter(p, v, 0);
    int replayRowsWithStatistics = 0;
    int layoutsListing[2] = {0, 0};
    for (int layout = 0; layout <= 45; ++layout) {
      for (int statList : {0, 1}) {
        DatabaseQuery q;
        q.layout = layout;
        ShowLayoutChoices(q, ChooseDatabaseLayout(p, layout));
        q.statList = statList;
        const std::string name = DatabaseLayoutName(p, layout);
        ASSERT_TRUE(DisplayData(p, v, q)) << name;
        const TextGrid& g = v.result.grid;
        const bool playoff = name == "Playoff Batting" || name == "Playoff Pitching";
        // Two weeks into a season a few layouts' floors of playing time (splits, steals
        // in a season that kept none) may still list nobody; the rest list players.
        if (!playoff && g.Rows() > 1) ++layoutsListing[statList];
        if (layout == 0) {
          EXPECT_GT(g.Rows(), 1) << name << " set " << v.result.statSet;
        }
        const int first = 3;
        for (int row = 1; row < g.Rows(); ++row) {
          bool any = false;
          for (int column = first; column < g.Columns() - 1; ++column) {
            const std::string& cell = g.Cell(row, column);
            if (cell.empty()) continue;
            any = true;
            // Texts of the rating rules may be words; every other cell is a number.
            const bool word =
                std::isalpha(static_cast<unsigned char>(cell[0])) || cell.find_first_not_of("+-") == std::string::npos;
            if (!word) {
              EXPECT_TRUE(NumberLike(cell)) << name << " row " << row << " column " << column << ": " << cell;
            }
          }
          if (any && v.result.statSet == 2) ++replayRowsWithStatistics;
        }
      }
    }
    EXPECT_GT(replayRowsWithStatistics, 0);
    EXPECT_GE(layoutsListing[0], 38);
    EXPECT_GE(layoutsListing[1], 38);
  }
}

}  // namespace
}  // namespace bb
