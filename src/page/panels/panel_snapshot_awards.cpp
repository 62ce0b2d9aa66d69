/*
 * Draws the award block as a chain of labels, each heading placed from the frame's last label, so
 * the order of the calls is the layout. With statistics set 2, RunAllStarVote runs first and
 * leaves its choice of leagues in the report state, where the all-star rows, the two voted awards
 * and the manager race then read. Player rows go through AwardPlayer, which turns a record that is
 * not listed into null, and the drawing code leaves such a place blank. The manager race shares
 * only the league choice with the vote; its order comes from the teams' own records.
 */
#include "page/panels/panel_snapshot_awards.h"

#include <algorithm>
#include <string>

#include "game/game_preferences.h"
#include "game/text/report_output.h"
#include "page/page_lookups.h"
#include "page/panel_frame.h"
#include "page/panels/leader_tables.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "reports/all_star_vote/all_star_voting.h"

namespace bb {
namespace {

// Indexed by position number from 1, so element 0 is an empty filler.
constexpr const char* kAwardPositions[kAllStarPositions + 1] = {"",   "P",  "C",  "1B", "2B", "3B",
                                                                 "SS", "LF", "CF", "RF", "DH"};

bool AwardLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

const PlayerRecord* AwardPlayer(const Program& p, int record) {
  return IsListedPlayer(p, record) ? &ListedPlayer(p, record) : nullptr;
}

// A record outside the vote table counts as no votes, so the caller needs no range check of its
// own.
int AwardVotes(const Program& p, int record) {
  const auto& votes = p.reports->AllStarVotes;
  return record >= 1 && record < static_cast<int>(votes.size()) ? votes[static_cast<std::size_t>(record)] : 0;
}

// The team text of an award row: the abbreviation of a league team, or `other`;
// a combined entry's joined abbreviations in place of either.
std::string AwardTeamText(const Program& p, int record, const PlayerRecord& player, const std::string& other) {
  const auto& combos = p.reports->ComboTeamsText;
  // The combined table may be shorter than the player table; a record past its end, or with an
  // empty entry, falls through to the player's own team.
  if (record < static_cast<int>(combos.size()) && !combos[static_cast<std::size_t>(record)].empty())
    return combos[static_cast<std::size_t>(record)] + " ";
  if (!AwardLeagueTeam(player.PlayerTeamNumber)) return other;
  const TeamRecord* team = PageTeamRecord(p, player.PlayerTeamNumber);
  std::string abbreviation = team ? team->TeamAbbreviation : std::string();
  // Pads or cuts to exactly three characters, so a two-letter abbreviation takes as many
  // characters as a three-letter one.
  abbreviation.resize(3, ' ');
  return abbreviation + " ";
}

std::string AwardName(const PlayerRecord& player) {
  return "  " + Trim(player.FirstName) + " " + Trim(player.LastName);
}

// `factor` counts label heights from the top of the last label: 1.25 leaves a quarter of a label's
// height free between that label and the new heading.
void AwardHeading(PanelFrame& f, const std::string& caption, double width, double factor) {
  const PanelFrame::Place& last = f.PlaceOf(f.LeaderLabelIndex);
  f.CurrentTop = last.top + last.height * factor;
  f.Heading(caption, width);
}

// Gives the labels `first` to `last`, both included, the same target, so a click anywhere along
// the row leads to one player.
void AwardLink(PanelFrame& f, int first, int last, int record) {
  for (int i = first; i <= last; ++i) f.page().PanelTargets[i] = PanelTarget{PanelTargetKind::Player, record, {}};
}

// The vote over the leagues the page shows, with a designated hitter's place when a
// shown league uses one; its report replaces the league's report file.
void RunAllStarVote(Program& p) {
  ReportState& rs = *p.reports;
  // 0 shows both leagues; 1 or 2 shows that league alone. The flags are cleared first so that
  // leagues and teams of an earlier choice drop out.
  const int choice = p.page->LeagueListIndex;
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  rs.AllStarPositionCount = 9;
  rs.LeagueIncluded.fill(0);
  rs.TeamSelectionFlags.fill(0);
  for (int league : {1, 2}) {
    if (choice != 0 && choice != league) continue;
    rs.LeagueIncluded[static_cast<std::size_t>(league)] = 1;
    // League 1 holds teams 1..40 and 201..220, league 2 holds 41..80 and 221..240.
    const int first = league == 1 ? 1 : 41, firstLate = league == 1 ? 201 : 221;
    for (int t = first; t < first + 40; ++t) rs.TeamSelectionFlags[static_cast<std::size_t>(t)] = 1;
    for (int t = firstLate; t < firstLate + 20; ++t) rs.TeamSelectionFlags[static_cast<std::size_t>(t)] = 1;
    if ((league == 1 ? rules.UseDhLeague1 : rules.UseDhLeague2) == 1) rs.AllStarPositionCount = 10;
  }
  ReportWriter out(p);
  out.Lines(AllStarVoting(p));
  out.Close();
}

}  // namespace

std::vector<ManagerRaceEntry> ManagerOfTheYearRace(const Program& p, const int (&shown)[2]) {
  std::vector<ManagerRaceEntry> race;
  const auto& teams = p.directory->TeamTable;
  auto consider = [&](int team) {
    if (team >= static_cast<int>(teams.size())) return;
    const TeamRecord& t = teams[static_cast<std::size_t>(team)];
    if (t.TeamInUse != 1) return;
    ManagerRaceEntry e;
    e.team = team;
    const int decisions = t.ReplayWins + t.ReplayLosses;
    const int league = PageLeagueOfTeam(team);
    // The test for league >= 1 must come before `shown` is indexed, and the one for decisions
    // keeps the division below from dividing by zero. A team that fails either is still entered,
    // with key 0.
    if (decisions > 0 && league >= 1 && shown[league - 1] == 1) {
      e.pct = static_cast<double>(t.ReplayWins) / decisions;
      const double rs = t.TeamRunTotals[1].RunsScored;
      const double ra = t.TeamPitchingTotals[1].RunsAllowed;
      double expectation = 0;
      // Expected share of wins from runs, rs² / (rs² + ra²). The zero cases are split off: runs
      // scored but none allowed expects 1, no runs scored expects 0.
      if (rs != 0 && ra != 0) {
        expectation = rs * rs / (rs * rs + ra * ra);
      } else if (rs != 0) {
        expectation = 1;
      }
      e.luck = (e.pct - expectation) * 0.5;
      // A 90-72 team with 700 runs scored and 700 allowed has pct 0.556, expectation 0.5 and luck
      // 0.028, so its key is 583.3 + 90 = 673.3. A team well below its expectation can get a
      // negative key and sort behind the teams left at 0.
      e.key = (e.pct + e.luck) * 1000 + t.ReplayWins;
    }
    race.push_back(e);
  };
  for (int team = 1; team <= 80; ++team) consider(team);
  for (int team = 201; team <= 240; ++team) consider(team);
  std::stable_sort(race.begin(), race.end(), [](const auto& a, const auto& b) { return a.key > b.key; });
  return race;
}

void DisplaySnapshotAwards(PanelFrame& f, int statSet, int teamsListed) {
  Program& p = f.program();
  const double N = f.Metrics().newsWidth;
  const double headingWidth = 0.315 * N - 14;
  AwardHeading(f, "All-Stars", 0.315 * N - 21, 1.25);
  f.SetLeaderBorderStart();
  if (statSet != 2) {
    f.RowStart(" No Games Played", 0.315 * N - 21, TextAlign::Center);
    return;
  }
  // Must precede the reads below: the number of positions and the included leagues are set here
  // for the page's present choice.
  RunAllStarVote(p);
  const ReportState& rs = *p.reports;
  const bool highlight = p.settings->record.Get(setting::HighlightLeagueLeaders) == 1 && teamsListed == 1;
  // White on black stays for a player of no league team.
  auto colour = [&](int first, int last, const PlayerRecord* player) {
    if (player != nullptr) TeamRowColours(f, first, last, player->PlayerTeamNumber, highlight);
  };

  // The clamp keeps `position` inside both kAwardPositions and the places voted on, whatever count
  // the report state holds after the vote.
  const int positions = std::clamp(rs.AllStarPositionCount, 9, kAllStarPositions);
  for (int position = 1; position <= positions; ++position) {
    const int record = rs.AllStarRanking[1][static_cast<std::size_t>(position)];
    const PlayerRecord* player = AwardPlayer(p, record);
    f.RowStart(std::string(" ") + kAwardPositions[position], 0.04 * N, TextAlign::Right);
    const int first = f.LeaderLabelIndex;
    f.NextColumn(player ? AwardName(*player) : std::string(), 0.195 * N, TextAlign::Left);
    f.NextColumn(player ? AwardTeamText(p, record, *player, std::string()) : std::string(), 0.08 * N, TextAlign::Left);
    // An unfilled place keeps its position label and two blank columns but gets no link and no
    // colours.
    if (player == nullptr) continue;
    AwardLink(f, first, f.LeaderLabelIndex, record);
    colour(first, f.LeaderLabelIndex, player);
  }

  // The voted most valuable player and best pitcher, each under a heading that opens
  // his card as his name does.
  auto award = [&](const char* caption, double gap, int record) {
    AwardHeading(f, caption, headingWidth, gap);
    const int heading = f.LeaderLabelIndex;
    // The heading is already drawn at this point, so an award nobody got a vote for shows its
    // heading alone.
    const PlayerRecord* player = AwardVotes(p, record) > 0 ? AwardPlayer(p, record) : nullptr;
    if (player == nullptr) return;
    f.RowStart(AwardName(*player), 0.2 * N, TextAlign::Left);
    const int first = f.LeaderLabelIndex;
    f.NextColumn(AwardTeamText(p, record, *player, " FA "), 0.115 * N, TextAlign::Left);
    // The link starts at the heading, while the team's colours start at `first`, which leaves the
    // heading in its own colours.
    AwardLink(f, heading, f.LeaderLabelIndex, record);
    colour(first, f.LeaderLabelIndex, player);
  };
  award("MVP", 1.15, AllStarMostValuablePlayer(p));
  award("Cy Young", 1.2, AllStarBestPitcher(p));

  AwardHeading(f, "Manager Of The Year", headingWidth, 1.2);
  int shown[2] = {0, 0};
  // Takes the leagues from the vote's flags, so the race covers the same leagues as the all-star
  // team.
  for (int league : {1, 2})
    shown[league - 1] = rs.LeagueIncluded[static_cast<std::size_t>(league)];
  const std::vector<ManagerRaceEntry> race = ManagerOfTheYearRace(p, shown);
  // Only the front entry is tested. If it won half its decisions or fewer, no manager is named,
  // even when a team further down has a better percentage. This also covers a race where no team
  // has a decision, since pct is then 0.
  if (!race.empty() && race.front().pct > 0.5) {
    const TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(race.front().team)];
    f.RowStart(" " + Trim(team.TeamManagerName), 0.2 * N, TextAlign::Left);
    const int first = f.LeaderLabelIndex;
    f.NextColumn(Trim(team.TeamAbbreviation), 0.115 * N, TextAlign::Left);
    TeamRowColours(f, first, f.LeaderLabelIndex, race.front().team, highlight);
  }
  f.SetLeaderBorderStop();
}

}  // namespace bb
