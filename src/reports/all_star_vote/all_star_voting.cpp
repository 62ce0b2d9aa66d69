/*
 * Runs the all-star vote over the listed players and words its result. One pass gives each counted
 * player a position and a vote total and offers him to that position's board; the finished boards
 * are then copied into the report state. The report lines and the two award pickers read only
 * those stored rankings and votes, so the vote has to run before they mean anything. Rankings are
 * indexed by place first and position second, both from 1, and record 0 marks an empty place.
 */
#include "reports/all_star_vote/all_star_voting.h"

#include <algorithm>

#include "engine/stats/award_values.h"
#include "game/text/league_report_texts.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "reports/leaders/leader_fielding.h"
#include "reports/leaders/leader_rules.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

std::size_t U(int n) { return static_cast<std::size_t>(n); }

// Teams 81..200 belong to neither league, so their players never enter the vote.
bool IsLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Returns 0 for a number outside both leagues, which the vote takes as "leave the team's league
// number alone".
int LeagueOfTeam(int team) {
  if ((team >= 1 && team <= 40) || (team >= 201 && team <= 220)) return 1;
  if ((team >= 41 && team <= 80) || (team >= 221 && team <= 240)) return 2;
  return 0;
}

// Entry 0 of the table is not a team, so 0 gives null just as a number past the end does.
const TeamRecord* TeamOf(const Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  return team >= 1 && U(team) < teams.size() ? &teams[U(team)] : nullptr;
}

// The team must be selected in either case; an open window lifts only the league test. A team
// without a table entry gets league 0 and fails that test.
bool Counted(const Program& p, const PlayerRecord& r, bool windowOpen) {
  const int team = r.PlayerTeamNumber;
  if (!IsLeagueTeam(team)) return false;
  const ReportState& rs = *p.reports;
  if (rs.TeamSelectionFlags[U(team)] != 1) return false;
  if (windowOpen) return true;
  const TeamRecord* t = TeamOf(p, team);
  const int league = t != nullptr ? t->TeamLeagueNumber : 0;
  return league >= 1 && league <= 2 && rs.LeagueIncluded[U(league)] == 1;
}

std::string NameAndCity(const Program& p, const PlayerRecord& r, bool trimCity) {
  const TeamRecord* t = TeamOf(p, r.PlayerTeamNumber);
  const std::string city = t != nullptr ? t->TeamCity : std::string();
  return Trim(r.FirstName) + " " + Trim(r.LastName) + " - " + (trimCity ? Trim(city) : LeftIn(city, 15));
}

// Reads the stored vote without changing it, so it can only follow the copying of the boards.
std::vector<std::string> ReportLines(const Program& p) {
  const ReportState& rs = *p.reports;
  std::vector<std::string> lines{"Varnix! PC Baseball All-Star Voting", ""};
  const int mvp = AllStarMostValuablePlayer(p), pitcher = AllStarBestPitcher(p);
  std::string line;
  // The most valuable player is held back so that he and the pitcher share one line. Without a
  // pitcher his text is pushed alone further down; with one, the cleared line becomes the blank
  // row before the positions.
  if (mvp != 0) line = "MVP: " + NameAndCity(p, ListedPlayer(p, mvp), true) + "      ";
  if (pitcher != 0) {
    lines.push_back(line + "Cy Young: " + NameAndCity(p, ListedPlayer(p, pitcher), false));
    line.clear();
  }
  lines.push_back(line);
  const auto& names = p.settings->tables.PositionNames;
  // Positions 1..9 are printed whatever the stored count says; only a count of 10 or more adds the
  // tenth group.
  const int positions = std::max(9, std::min(rs.AllStarPositionCount, kAllStarPositions));
  for (int position = 1; position <= positions; ++position) {
    lines.push_back(TableText(names, position));
    for (int place = 1; place <= kAllStarPlaces; ++place) {
      const int record = rs.AllStarRanking[U(place)][U(position)];
      // An empty place prints nothing.
      if (!IsListedPlayer(p, record)) continue;
      const PlayerRecord& r = ListedPlayer(p, record);
      const TeamRecord* t = TeamOf(p, rs.AllStarRankingTeams[U(place)][U(position)]);
      // A record past the end of the votes, or a total of 0 or less, leaves the vote column off
      // but still prints the player.
      const int votes = U(record) < rs.AllStarVotes.size() ? rs.AllStarVotes[U(record)] : 0;
      std::string text = LeftIn(r.ShortName, 15) + " " + LeftIn(t != nullptr ? t->TeamAbbreviation : std::string(), 3) + " ";
      if (votes > 0) text += MaskRightIn(votes, mask::Votes, 15);
      lines.push_back(text);
    }
    lines.push_back("");
  }
  return lines;
}

}  // namespace

// Starting from 10 with 0 games means a player without games in the field stays at 10. The strict
// comparison keeps the lower position on a tie.
int AllStarVotingPosition(const PlayerRecord& r) {
  int best = 10, most = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games = r.FieldingByPosition[U(FieldingIndex(kReplayKind, position))].GamesAtPosition;
    if (games > most) {
      most = games;
      best = position;
    }
  }
  const int played = r.BattingExtrasByKind[U(kReplayKind - 1)].GamesPlayed;
  // With 160 games played the limit is 32, so 30 games at shortstop move the player to 10 while 32
  // keep him there. Position 1 is exempt, so a pitcher stays a pitcher however few his games.
  if (best >= 2 && best <= 9 && most < 0.2 * played) best = 10;
  return best;
}

std::vector<std::string> AllStarVoting(Program& p, bool allStarTeamWindowOpen) {
  ReportState& rs = *p.reports;
  auto& teams = p.directory->TeamTable;
  // The teams' leagues as the vote counts them, in memory only.
  for (int team = 1; team <= 240 && U(team) < teams.size(); ++team) {
    // This has to come before the players are counted, because the league test reads the number
    // set here.
    const int league = LeagueOfTeam(team);
    if (league != 0) teams[U(team)].TeamLeagueNumber = static_cast<std::uint8_t>(league);
  }
  const auto& combos = rs.ComboTeamsText;
  const int count = static_cast<int>(ListedPlayerCount(p));
  // Records are numbered from 1, so the table needs one entry more than there are players. Players
  // not counted keep 0 votes.
  rs.AllStarVotes.assign(U(count) + 1, 0);
  for (auto& row : rs.AllStarRanking) row.fill(0);
  for (auto& row : rs.AllStarRankingTeams) row.fill(0);
  // Board 0 is unused, which lets a position number serve directly as the index.
  std::array<TopBoard, kAllStarPositions + 1> boards;
  for (auto& b : boards) b = TopBoard(kAllStarPlaces);
  const FieldingValuePerOut perOut = LeagueFieldingValuePerOut(p);
  for (int record = 1; record <= count; ++record) {
    const PlayerRecord& r = ListedPlayer(p, record);
    if (!Counted(p, r, allStarTeamWindowOpen)) continue;
    AwardValueInputs in;
    in.Player = &r;
    in.Extra = ListedPlayerExtra(p, record);
    in.StatSet = 2;
    in.PositionNumber = AllStarVotingPosition(r);
    // The combined-teams text may be shorter than the player list; a player beyond it goes without
    // an entry.
    if (U(record) < combos.size()) in.PlayerTeamListEntry = combos[U(record)];
    for (int q = 1; q <= 9; ++q) in.PositionFieldingRate[U(q)] = perOut[U(q)];
    const int votes = CalcPitcherValue(p, in);
    rs.AllStarVotes[U(record)] = votes;
    boards[U(in.PositionNumber)].Offer(record, votes);
  }
  for (int position = 1; position <= kAllStarPositions; ++position) {
    const auto& places = boards[U(position)].Places();
    for (int place = 1; place <= kAllStarPlaces; ++place) {
      const int record = places[U(place - 1)].record;
      rs.AllStarRanking[U(place)][U(position)] = record;
      // The team is stored beside the record, so the report prints the team held at the time of
      // the vote.
      rs.AllStarRankingTeams[U(place)][U(position)] = record != 0 ? ListedPlayer(p, record).PlayerTeamNumber : 0;
    }
  }
  return ReportLines(p);
}

// Only the leaders of positions 2..9 are compared, so pitchers and the tenth group cannot win.
// Since `most` starts at 0, a leader needs at least one vote, and without such a leader the result
// is 0.
int AllStarMostValuablePlayer(const Program& p) {
  const ReportState& rs = *p.reports;
  int best = 0, most = 0;
  for (int position = 2; position <= 9; ++position) {
    const int record = rs.AllStarRanking[1][U(position)];
    const int votes = record > 0 && U(record) < rs.AllStarVotes.size() ? rs.AllStarVotes[U(record)] : 0;
    if (votes > most) {
      most = votes;
      best = record;
    }
  }
  return best;
}

int AllStarBestPitcher(const Program& p) { return p.reports->AllStarRanking[1][1]; }

std::vector<std::string> AllStarVotingLines(Program& p) { return AllStarVoting(p); }

}  // namespace bb
