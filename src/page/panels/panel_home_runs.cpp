/*
 * Paints three columns of home-run lists onto the page. Team and park figures are first gathered
 * into vectors indexed by team number, then RankedTeams picks and orders the teams and TeamList
 * draws a row for each. Player lists go to PaintPlayerList instead. The frame carries the cursor,
 * the last label number and the picture number from list to list, so lists must be painted top to
 * bottom within a column, each heading before its rows.
 */
#include "page/panels/panel_home_runs.h"

#include <algorithm>
#include <string>

#include "game/game_preferences.h"
#include "page/page_grids.h"
#include "page/page_lookups.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/panels/leader_tables.h"
#include "page/panels/panel_leaders.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

// Team numbers index the vectors directly, so 241 slots cover 0 to 240; slot 0 and slots 81 to 200
// belong to no league team.
constexpr int kTeamSlots = 241;
// A figure above its list's limit drops the team from the list; it is not cut down to the limit. A
// team with 501 home runs is not shown.
constexpr long long kTeamHighest = 500;
constexpr long long kGrandSlamHighest = 100;
constexpr int kNeutralParkNumber = 1;

bool LeagueTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// The range test must come before the lookup, because league - 1 indexes the flags: league 0 would
// reach outside the array.
bool TeamLeagueShown(const Program& p, int team) {
  const int league = PageLeagueOfTeam(team);
  return league >= 1 && league <= 2 && p.page->ShownLeagueFlags[static_cast<std::size_t>(league - 1)] == 1;
}

// A team's figure of both splits of the replay set: (split - 1) * 2 + (set - 1).
long long BothSplitsHomeRuns(const std::array<TeamStatLine, 4>& lines) { return lines[1].HomeRuns + lines[3].HomeRuns; }

std::string ValueText(long long v) { return SignedText(v) + " "; }

// The heading of a list of teams or parks. The list's picture is hidden until its
// first team shows a logo there: a picture an earlier panel left at that number
// would otherwise stay on this one.
void Heading(PanelFrame& f, const char* caption, double width, double left, double top) {
  f.LeaderRowNumber = 0;
  ++f.LeaderImageIndex;
  if (DisplayItem* picture = f.page().Find(kPanelImage, f.LeaderImageIndex)) picture->visible = false;
  f.CurrentLeft = left;
  f.CurrentTop = top;
  f.Heading(caption, width, f.LeaderLabelIndex == 0);
  f.SetLeaderBorderStart();
}

// Reads the last label painted, so it has to run after the rows above are down. A last label at
// top 300 and 20 high puts the next heading at 344.
double GapTop(const PanelFrame& f) {
  const PanelFrame::Place& last = f.PlaceOf(f.LeaderLabelIndex);
  return last.top + 2.2 * last.height;
}

enum class TeamListKind { Team, Park };

// A list of teams (or of their parks) under its heading: " No Games Played" in the
// real set, else the ranked rows.
void TeamList(PanelFrame& f, int statSet, TeamListKind kind, const std::vector<long long>& figures, long long highest,
              int rows) {
  Program& p = f.program();
  const double N = f.Metrics().newsWidth;
  if (statSet != 2) {
    f.RowStart(" No Games Played", 0.315 * N - 21, TextAlign::Center);
    f.SetLeaderBorderStop();
    return;
  }
  for (int team : RankedTeams(p, figures, highest, rows)) {
    ++f.LeaderRowNumber;
    f.WorkTeamNumber = team;
    f.RowStart(BareText(f.LeaderRowNumber), 0.03 * N, TextAlign::Right);
    // Taken once the rank cell exists, so the links and colours below cover the row from its rank
    // to its last cell.
    const int first = f.LeaderLabelIndex;
    const long long value = figures[static_cast<std::size_t>(team)];
    if (kind == TeamListKind::Team) {
      if (f.LeaderRowNumber == 1) f.DisplaySnapShotTeamPhoto();
      const TeamRecord* record = PageTeamRecord(p, team);
      f.NextColumn(" " + (record ? Trim(record->TeamCity) : std::string()), 0.19 * N, TextAlign::Left);
      f.NextColumn("  ", 0.04 * N, TextAlign::Left);
      f.NextColumn(ValueText(value), 0.05 * N, TextAlign::Right);
      for (int i = first; i <= f.LeaderLabelIndex; ++i)
        f.page().PanelTargets[i] = PanelTarget{PanelTargetKind::Team, team, {}};
    } else {
      // Park rows are coloured like team rows but get no link target here.
      const TeamRecord* record = PageTeamRecord(p, team);
      // A home park the catalogue does not hold reads as the neutral park (park 1).
      int park = record ? record->TeamHomeParkNumber : 0;
      if (PageBallpark(p, park) == nullptr) park = kNeutralParkNumber;
      f.NextColumn("   " + PageParkName(p, park), 0.234 * N, TextAlign::Left);
      f.NextColumn("", 0, TextAlign::Left);
      f.NextColumn(ValueText(value), 0.045 * N, TextAlign::Right);
    }
    TeamRowColours(f, first, f.LeaderLabelIndex, team,
                   p.settings->record.Get(setting::HighlightLeagueLeaders) == 1 && f.LeaderRowNumber == 1);
  }
  f.SetLeaderBorderStop();
}

}  // namespace

// Teams are collected in number order and then sorted stably by figure. With team 1 at 12, team 2
// at 15 and team 201 at 12, two rows give 2 and 1.
std::vector<int> RankedTeams(const Program& p, const std::vector<long long>& figureByTeam, long long highest, int rows) {
  std::vector<int> teams;
  for (int t = 1; t < kTeamSlots && t < static_cast<int>(figureByTeam.size()); ++t) {
    const long long v = figureByTeam[static_cast<std::size_t>(t)];
    if (LeagueTeamNumber(t) && TeamLeagueShown(p, t) && v >= 1 && v <= highest) teams.push_back(t);
  }
  // Equal figures keep the team order (1..80, then 201..240).
  std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) {
    return figureByTeam[static_cast<std::size_t>(a)] > figureByTeam[static_cast<std::size_t>(b)];
  });
  // A negative row count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size and leave the list uncut.
  if (teams.size() > static_cast<std::size_t>(std::max(rows, 0))) teams.resize(static_cast<std::size_t>(std::max(rows, 0)));
  return teams;
}

std::vector<long long> ParkHomeRunTotals(const Program& p) {
  std::vector<long long> totals(kTeamSlots, 0);
  const auto& players = p.working->LeaguePlayerTable;
  for (std::size_t r = 1; r < players.size(); ++r) {
    const PlayerRecord& pr = players[r];
    const int t = pr.PlayerTeamNumber;
    if (!LeagueTeamNumber(t) || !TeamLeagueShown(p, t)) continue;
    // Home runs by a team's batters at home and off its pitchers at home together make up its
    // park's total: 60 hit and 45 allowed count 105. Both are added to the team the player is on
    // now.
    totals[static_cast<std::size_t>(t)] += pr.HomeBattingLine.HomeRuns + pr.HomePitchingLine.HomeRuns;
  }
  return totals;
}

void DisplaySnapShotHomeRuns(PanelFrame& f) {
  Program& p = f.program();
  const int statSet = PanelStatSet(p);
  const double N = f.Metrics().newsWidth;
  const double W = f.Metrics().leaderWidth;
  const double top = p.page->PageTopMargin;
  const double middle = 0.345 * W, right = 0.68 * W;

  std::vector<long long> homeRuns(kTeamSlots, 0), allowed(kTeamSlots, 0), slams(kTeamSlots, 0);
  for (int t = 1; t < kTeamSlots; ++t) {
    // A team without a record keeps 0 in each vector, and RankedTeams leaves out figures below 1.
    if (const TeamRecord* record = PageTeamRecord(p, t)) {
      homeRuns[static_cast<std::size_t>(t)] = BothSplitsHomeRuns(record->TeamBattingLines);
      allowed[static_cast<std::size_t>(t)] = BothSplitsHomeRuns(record->TeamPitchingLines);
      slams[static_cast<std::size_t>(t)] = record->TeamRunTotals[1].GrandSlams;
    }
  }
  // The team lists read the replay set: the real set shows no team list.
  PlayerListLayout players;
  players.leadingBlank = true;
  players.acrossLeagues = false;

  // Left column.
  f.LeaderImageIndex = 0;
  players.rows = 35;
  players.headingLess = 14;
  PaintPlayerList(f, {"Home Run Leaders", page_col::kHomeRuns, LeaderFigure::HomeRuns, LeaderListTest::AboveZero}, true,
                  statSet, players, 141, top);

  // Middle column.
  Heading(f, "Home Runs - Team", 0.31 * N - 14, middle, top);
  TeamList(f, statSet, TeamListKind::Team, homeRuns, kTeamHighest, 10);
  const std::vector<long long> parks = ParkHomeRunTotals(p);
  // GapTop(f) is worked out before Heading runs, so it still sees the last row of the list above
  // and not the new heading.
  Heading(f, "HRs Allowed - Park", 0.31 * N - 14, middle, GapTop(f));
  TeamList(f, statSet, TeamListKind::Park, parks, kTeamHighest, 10);
  // The layout object is reused: these values also hold for the pitchers' list in the right
  // column.
  players.rows = 10;
  players.headingLess = 21;
  PaintPlayerList(f, {"Grand Slams - Player", page_col::kGrandSlams, LeaderFigure::GrandSlams, LeaderListTest::NotZero},
                  true, statSet, players, middle, GapTop(f));

  // Right column.
  Heading(f, "  Home Runs Allowed - Team", 0.31 * N - 14, right, top);
  TeamList(f, statSet, TeamListKind::Team, allowed, kTeamHighest, 10);
  PaintPlayerList(f,
                  {"HR's Allowed - Pitcher", page_col::kHomeRunsAllowed, LeaderFigure::HomeRunsAllowed,
                   LeaderListTest::AboveZero},
                  false, statSet, players, right, GapTop(f));
  Heading(f, "Grand Slams - Team", 0.31 * N - 14, right, GapTop(f));
  TeamList(f, statSet, TeamListKind::Team, slams, kGrandSlamHighest, 5);
}

}  // namespace bb
