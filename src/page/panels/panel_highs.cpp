/*
 * Paints nine lists of single-game player highs in three columns, from the in-memory
 * top-performances table. The table is cleaned before use and stored again if cleaning changed it.
 * Entries are addressed by category and rank through TopElement, and each one shown becomes a row
 * of labels leading to its game. The frame carries position and row count from list to list, so
 * each list starts below the last label of the one above.
 */
#include "page/panels/panel_highs.h"

#include <string>

#include "game/game_preferences.h"
#include "page/page_lookups.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/panels/leader_tables.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/calendar_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/game/posting_records.h"
#include "records/team_record.h"
#include "reports/league/league_reports.h"
#include "store/league/ranked_tables.h"

namespace bb {
namespace {

constexpr int kEntryRows = 10;

struct HighList {
  const char* caption;
  int category;
};
// One column of the panel: its three lists run from top to bottom, and `category` selects the
// block of entries that TopElement addresses.
struct HighColumn {
  double leftShare;  // of the panel's width; 0 for the fixed left
  double headingLess;
  HighList lists[3];
};

// Compares field by field, so a field added to the record must be added here too, or a change in
// it alone would not cause the table to be written.
bool TopEntriesEqual(const TopPerformancesRecord& a, const TopPerformancesRecord& b) {
  return a.TopMarker == b.TopMarker && a.TopValue == b.TopValue && a.TopReserved == b.TopReserved &&
         a.TopTeamNumber == b.TopTeamNumber && a.TopOpponentNumber == b.TopOpponentNumber &&
         a.TopTeamCode == b.TopTeamCode && a.TopRosterIndex == b.TopRosterIndex && a.TopPlayerName == b.TopPlayerName &&
         a.TopGameNumber == b.TopGameNumber && a.TopMonth == b.TopMonth && a.TopDay == b.TopDay;
}

std::string Abbreviation(const Program& p, int team) {
  const TeamRecord* record = PageTeamRecord(p, team);
  return record ? Trim(record->TeamAbbreviation) : std::string();
}

// Unlike LeaderListShowsTeam this has no exception for team 777. The range test must precede the
// index into the flags.
bool Shown(const Program& p, int team) {
  const int league = PageLeagueOfTeam(team);
  return league >= 1 && league <= 2 && p.page->ShownLeagueFlags[static_cast<std::size_t>(league - 1)] == 1;
}

// `entry` is the rank within the category, not the row on screen. Advancing LeaderRowNumber here
// is what ends the caller's loop at its row limit.
void EntryRow(PanelFrame& f, const TopPerformancesRecord& t, int category, int entry) {
  Program& p = f.program();
  const double N = f.Metrics().newsWidth;
  const int e = TopElement(category, entry);
  const int team = t.TopTeamNumber[static_cast<std::size_t>(e)];
  f.WorkTeamNumber = team;
  ++f.LeaderRowNumber;
  f.RowStart(BareText(t.TopValue[static_cast<std::size_t>(e)]) + " ", 0.035 * N, TextAlign::Right);
  const int first = f.LeaderLabelIndex;
  f.NextColumn(" " + Trim(t.TopPlayerName[static_cast<std::size_t>(e)]), 0.13 * N, TextAlign::Left);
  f.NextColumn(Abbreviation(p, team), 0.045 * N, TextAlign::Left);
  const std::string date = BareText(t.TopMonth[static_cast<std::size_t>(e)]) + "/" + BareText(t.TopDay[static_cast<std::size_t>(e)]);
  f.NextColumn(RightIn(date, 5) + " " + Abbreviation(p, t.TopOpponentNumber[static_cast<std::size_t>(e)]), 0.115 * N,
               TextAlign::Left);
  const std::string game = "BOX" + BareText(t.TopGameNumber[static_cast<std::size_t>(e)]);
  // Value, name, team and date labels share one target; game number 17 gives the text "BOX17".
  for (int i = first; i <= f.LeaderLabelIndex; ++i) f.page().PanelTargets[i] = PanelTarget{PanelTargetKind::Game, team, game};
  // The highlight goes to rank 1 of the category. If that entry is filtered out, the first row
  // shown is not highlighted on this ground.
  TeamRowColours(f, first, f.LeaderLabelIndex, team,
                 p.settings->record.Get(setting::HighlightLeagueLeaders) == 1 && entry == 1);
}

}  // namespace

void DisplaySnapShotHighPlayer(PanelFrame& f) {
  static const HighColumn kColumns[3] = {
      {0, 28, {{"Hits", 3}, {"RBI", 8}, {"Stolen Bases", 11}}},
      {0.343, 14, {{"Home Runs", 6}, {"Batting Game Score", 14}, {"Total Bases", 12}}},
      {0.67, 28, {{"Strikeouts", 25}, {"Pitching Game Score", 28}, {"Errors", 13}}},
  };
  Program& p = f.program();
  // The paint never runs on an internet client; a client's table is the host's.
  if (p.session.InternetClientFlag == "Y") return;
  TopPerformancesRecord& t = TopPerformancesInMemory(p);
  // A full copy, not a reference: CleanTopPerformances changes the table in place, and the
  // comparison needs its former state.
  const TopPerformancesRecord before = t;
  CleanTopPerformances(t);
  if (!TopEntriesEqual(before, t)) WriteTopPerformancesIfChanged(p);

  // No photos here: a leader's picture an earlier panel left at number 1 goes.
  if (DisplayItem* picture = f.page().Find(kPanelImage, 1)) picture->visible = false;
  const double N = f.Metrics().newsWidth;
  const double W = f.Metrics().leaderWidth;
  const double top = p.page->PageTopMargin / 3;
  f.CurrentLeft = 141;
  f.CurrentTop = top;
  // Tested after the cleaning, so the table is tidied and stored even when there is nothing to
  // show.
  if (p.calendar->GameResultCount <= 0) {
    f.Heading("No Games Played", 0.325 * N - 14, true);
    return;
  }
  // A table never initialised shows as empty.
  const bool initialised = t.TopMarker == kTopMarkerValue;
  for (const HighColumn& column : kColumns) {
    const double left = column.leftShare > 0 ? column.leftShare * W : 141;
    for (int l = 0; l < 3; ++l) {
      const HighList& list = column.lists[l];
      f.CurrentLeft = left;
      if (l == 0) {
        f.CurrentTop = top;
      } else {
        // Leaves a fifth of a label height between lists: a last label at 3000 with height 240
        // puts the next heading at 3288.
        const PanelFrame::Place& last = f.PlaceOf(f.LeaderLabelIndex);
        f.CurrentTop = last.top + 1.2 * last.height;
      }
      // The last argument is true just for the first list, when the frame has no label yet.
      f.Heading(list.caption, 0.325 * N - column.headingLess, f.LeaderLabelIndex == 0);
      f.SetLeaderBorderStart();
      f.LeaderImageIndex = 1;
      f.LeaderRowNumber = 0;
      // Ranks run from 1 to kTopRanks - 1. Skipped entries do not use up a row, so later ranks can
      // fill the list. An uninitialised table skips the loop and leaves the headings with empty
      // frames.
      for (int entry = 1; initialised && entry < kTopRanks && f.LeaderRowNumber < kEntryRows; ++entry) {
        const int e = TopElement(list.category, entry);
        const int month = t.TopMonth[static_cast<std::size_t>(e)];
        if (t.TopValue[static_cast<std::size_t>(e)] == 0 || month < 1 || month > 31) continue;
        if (!Shown(p, t.TopTeamNumber[static_cast<std::size_t>(e)])) continue;
        EntryRow(f, t, list.category, entry);
      }
      f.SetLeaderBorderStop();
    }
  }
}

}  // namespace bb
