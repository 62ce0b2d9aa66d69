/*
 * Ranks the played games for eleven lists and lays the lists out in three columns.
 * DisplaySnapShotHighTeam walks kLists in order, gets each list's rows from HighTeamEntries and
 * hands each row with its game record to OneTeamRow or BothTeamsRow. An entry holds a record
 * number rather than the game itself, so ranking and painting must use the same game table. Labels
 * are placed through the frame's running label index and current position, so the order of the
 * calls is the order on the panel.
 */
#include "page/panel_high_team.h"

#include <algorithm>
#include <string>

#include "page/page_lookups.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/panel_painters.h"
#include "platform/bytes/bytes.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/game/game_result_record.h"
#include "records/team_record.h"
#include "game/game_preferences.h"

namespace bb {
namespace {

constexpr std::int32_t kHighWhite = 0xFFFFFF;
constexpr std::int32_t kHighBlack = 0;

enum class HighValue { Runs, Hits, HomeRuns, Errors, Innings };

// What sets one list apart from another; both the ranking and the painting read it. The bounds low
// and high are inclusive, and a value outside them is left out of the list, not clamped.
struct ListShape {
  const char* caption;
  HighValue value;
  bool oneTeam;
  int low, high;  // the values listed
  bool lowest;    // lowest value first
  int length;
  int column;     // 0, 1, 2
};

// Indexed by the number of a HighTeamList value, so the rows must keep that enum's order. Lists of
// one column must also stay next to each other, because the painter goes back to the top of the
// panel whenever the column changes.
constexpr ListShape kLists[kHighTeamListCount] = {
    {"Runs - One Team", HighValue::Runs, true, 1, 59, false, 10, 0},
    {"Hits - One Team", HighValue::Hits, true, 1, 99, false, 5, 0},
    {"Home Runs - One Team", HighValue::HomeRuns, true, 1, 29, false, 5, 0},
    {"Errors - One Team", HighValue::Errors, true, 1, 29, false, 5, 0},
    {"Runs - Both Teams", HighValue::Runs, false, 1, 69, false, 10, 1},
    {"Hits - Both Teams", HighValue::Hits, false, 1, 99, false, 5, 1},
    {"Home Runs - Both Teams", HighValue::HomeRuns, false, 1, 29, false, 5, 1},
    {"Errors - Both Teams", HighValue::Errors, false, 1, 29, false, 5, 1},
    {"Low Runs - Both Teams", HighValue::Runs, false, 0, 49, true, 10, 2},
    {"Low Hits - Both Teams", HighValue::Hits, false, 0, 49, true, 5, 2},
    {"Long Games", HighValue::Innings, false, 10, 49, false, 10, 2},
};

int SideValue(const GameResultRecord& g, HighValue v, int side) {
  switch (v) {
    case HighValue::Runs: return g.FinalRuns[static_cast<std::size_t>(side)];
    case HighValue::Hits: return g.FinalHits[static_cast<std::size_t>(side)];
    case HighValue::HomeRuns: return g.HomeRunsBySide[static_cast<std::size_t>(side)];
    case HighValue::Errors: return g.FinalErrors[static_cast<std::size_t>(side)];
    case HighValue::Innings: return g.InningsPlayed;
  }
  return 0;
}

// Innings belong to the game and are taken once, so an 11-inning game counts as 11; the other
// values are the sum of sides 1 and 2.
int GameValue(const GameResultRecord& g, HighValue v) {
  return v == HighValue::Innings ? g.InningsPlayed : SideValue(g, v, 1) + SideValue(g, v, 2);
}

// The league is checked before it is used as an index: a team whose league is neither 1 nor 2
// counts as not shown.
bool SideShown(const std::array<int, 2>& shown, int team) {
  const int league = PageLeagueOfTeam(team);
  return league >= 1 && league <= 2 && shown[static_cast<std::size_t>(league - 1)] == 1;
}

std::string TeamAbbr(const Program& p, int team) {
  const TeamRecord* r = PageTeamRecord(p, team);
  return r ? Trim(r->TeamAbbreviation) : std::string();
}

std::string ScoreDate(const GameResultRecord& g) {
  return std::to_string(g.ScheduledMonth) + "/" + std::to_string(g.ScheduledDay);
}

// Links the labels from `first` up to the frame's current one, so it must be called after the
// row's last label has been placed.
void LinkToBox(PanelFrame& frame, int first, int team, const std::string& box) {
  for (int i = first; i <= frame.LeaderLabelIndex; ++i)
    frame.page().PanelTargets[i] = PanelTarget{PanelTargetKind::Game, team, box};
}

void OneTeamRow(PanelFrame& frame, const GameResultRecord& g, const HighTeamEntry& e) {
  Program& p = frame.program();
  const double w = frame.Metrics().newsWidth;
  const int team = g.GameTeamNumbers[static_cast<std::size_t>(e.side)];
  // 3 minus the side gives the opponent: 1 becomes 2 and 2 becomes 1.
  const int other = g.GameTeamNumbers[static_cast<std::size_t>(3 - e.side)];
  const TeamRecord* record = PageTeamRecord(p, team);
  frame.RowStart(std::to_string(e.value), 0.03 * w, TextAlign::Right);
  const int first = frame.LeaderLabelIndex;
  frame.NextColumn(" " + (record ? Trim(record->TeamCity) : std::string()), 0.19 * w, TextAlign::Left);
  const std::string date = "     " + ScoreDate(g);
  // Keeping the last five characters pads the date on the left to a fixed length: 4/5 gets two
  // blanks before it, while 10/12 fills all five.
  frame.NextColumn(date.substr(date.size() - 5) + " " + TeamAbbr(p, other), 0.105 * w, TextAlign::Left);
  LinkToBox(frame, first, team, Trim(g.BoxScoreName));
  // A number outside 1 to 240 ends the row here, with its texts and links set but its colours
  // untouched.
  if (team < 1 || team > 240) return;
  // Relies on the painter having raised LeaderRowNumber before the row, so that 1 means the top
  // row of the current list.
  const bool highlight = p.settings->record.Get(setting::HighlightLeagueLeaders) == 1 && frame.LeaderRowNumber == 1;
  const bool coloured = record != nullptr && (highlight || IsFavoriteTeam(p, team)) &&
                        // A record never given colours has both alike: black on white reads.
                        record->HomeBackColor != record->HomeForeColor;
  for (int i = first; i <= frame.LeaderLabelIndex; ++i) {
    DisplayItem& label = frame.Label(i);
    label.backColor = coloured ? record->HomeBackColor : kHighWhite;
    label.foreColor = coloured ? record->HomeForeColor : kHighBlack;
  }
}

void BothTeamsRow(PanelFrame& frame, const GameResultRecord& g, const HighTeamEntry& e) {
  Program& p = frame.program();
  const double w = frame.Metrics().newsWidth;
  frame.RowStart(std::to_string(e.value), 0.025 * w, TextAlign::Right);
  const int first = frame.LeaderLabelIndex;
  const std::string match = TeamAbbr(p, g.GameTeamNumbers[1]) + " @ " + TeamAbbr(p, g.GameTeamNumbers[2]);
  frame.NextColumn("   " + match.substr(0, 15), 0.21 * w, TextAlign::Left);
  frame.NextColumn(" " + ScoreDate(g), 0.09 * w, TextAlign::Left);
  LinkToBox(frame, first, 0, Trim(g.BoxScoreName));
}

}  // namespace

std::vector<HighTeamEntry> HighTeamEntries(HighTeamList list, const std::vector<GameResultRecord>& games, int count,
                                           const std::array<int, 2>& shown) {
  const ListShape& shape = kLists[static_cast<int>(list)];
  // Records are numbered from 1 and element 0 is not read, so a table of 11 elements holds at most
  // 10 games. An empty table gives -1, and the loop below does not run.
  count = std::min(count, static_cast<int>(games.size()) - 1);
  // Newest record first, the visitor before the home side; a stable sort by value
  // keeps that order among equal values.
  std::vector<HighTeamEntry> rows;
  for (int n = count; n >= 1; --n) {
    const GameResultRecord& g = games[static_cast<std::size_t>(n)];
    if (g.ScheduledMonth == 0) continue;
    if (shape.oneTeam) {
      for (int side : {1, 2}) {
        const int v = SideValue(g, shape.value, side);
        if (v >= shape.low && v <= shape.high && SideShown(shown, g.GameTeamNumbers[static_cast<std::size_t>(side)]))
          rows.push_back({n, side, v});
      }
    } else {
      const int v = GameValue(g, shape.value);
      // One shown team is enough here, so a game between a shown and a hidden league is still
      // listed.
      if (v >= shape.low && v <= shape.high && (SideShown(shown, g.GameTeamNumbers[1]) || SideShown(shown, g.GameTeamNumbers[2])))
        rows.push_back({n, 0, v});
    }
  }
  // The sort must be stable: with 12 runs in both record 40 and record 7, record 40 was added
  // first and stays ahead.
  std::stable_sort(rows.begin(), rows.end(), [&shape](const HighTeamEntry& a, const HighTeamEntry& b) {
    return shape.lowest ? a.value < b.value : a.value > b.value;
  });
  // Cut only after sorting, so the best rows survive; a shorter list keeps its own length.
  if (rows.size() > static_cast<std::size_t>(shape.length)) rows.resize(static_cast<std::size_t>(shape.length));
  return rows;
}

// The page paint has loaded the played games just before it calls the panel (a
// load that reads nothing while the file is unchanged), so the panel reads them
// from memory.
void DisplaySnapShotHighTeam(PanelFrame& frame) {
  Program& p = frame.program();
  const CalendarState& cal = *p.calendar;
  const double panelTop = frame.CurrentTop;
  // The width of a row beneath it: the three label shares of either row kind add up to 0.325, less
  // two column overlaps of 7. At a newsWidth of 7000 that is 2275 - 14 = 2261.
  const double headingWidth = 0.325 * frame.Metrics().newsWidth - 14;
  const double columnLefts[3] = {0.01 * frame.Metrics().leaderWidth, 0.34 * frame.Metrics().leaderWidth,
                                 0.67 * frame.Metrics().leaderWidth};
  frame.LeaderImageIndex = 0;
  frame.CurrentLeft = columnLefts[0];
  frame.CurrentTop = panelTop;
  if (cal.GameResultCount <= 0) {
    frame.Heading("No Games Played", headingWidth, true);
    return;
  }
  const int count = std::min<int>(cal.GameResultCount, static_cast<int>(cal.GameResultTable.size()) - 1);
  int column = -1;
  for (int l = 0; l < kHighTeamListCount; ++l) {
    const ListShape& shape = kLists[l];
    // The start value of -1 matches no column, so the first list also takes this branch and begins
    // at the panel's top.
    if (shape.column != column) {
      column = shape.column;
      frame.CurrentLeft = columnLefts[column];
      frame.CurrentTop = panelTop;
    } else {
      frame.Gap(columnLefts[column]);
    }
    frame.Heading(shape.caption, headingWidth, l == 0);
    frame.SetLeaderBorderStart();
    frame.LeaderImageIndex = 1;
    // Restarted for each list, so every list has its own first row to highlight.
    frame.LeaderRowNumber = 0;
    for (const HighTeamEntry& e :
         HighTeamEntries(static_cast<HighTeamList>(l), cal.GameResultTable, count, p.page->ShownLeagueFlags)) {
      ++frame.LeaderRowNumber;
      const GameResultRecord& g = cal.GameResultTable[static_cast<std::size_t>(e.record)];
      if (shape.oneTeam) {
        OneTeamRow(frame, g, e);
      } else {
        BothTeamsRow(frame, g, e);
      }
    }
    frame.SetLeaderBorderStop();
  }
}

}  // namespace bb
