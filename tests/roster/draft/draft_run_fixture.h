// A league ready for a round-by-round draft: fixture teams written to the league's
// files, free agents of every kind after them, and a draft order of standard style.
// The checks read the files back: every pick's player on his team's roster, every
// player a draft put on a roster held by a pick.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/draft/draft_fixture.h"
#include "roster/draft/free_agent_pool.h"
#include "store/league/draft_log.h"
#include "store/league/league_records.h"
#include "support/fixture_league.h"

namespace bb::test {

// Free agent k of a league's pool: batters at every position, starters, relievers,
// with seasons that differ from one to the next.
inline PlayerRecord FreeAgent(int n, int k) {
  static const char* const kNames[] = {"Abbott", "Barnes", "Castro", "Dalton", "Ellis",  "Fuentes", "Garvey", "Hughes",
                                       "Ingram", "Jansen", "Kirby",  "Lowell", "Mercer", "Nolan",   "Owens",  "Porter"};
  PlayerRecord r = DraftPlayer(n, kFreeAgentTeam, std::string(kNames[k % 16]) + std::to_string(k / 16), k % 2 ? "Sam" : "Lou");
  r.Age = static_cast<std::uint8_t>(22 + k % 14);
  r.StatYear = static_cast<std::int16_t>(1975 + k % 20);
  switch (k % 5) {
    case 0:
      MakePitcher(r, 30 + k % 5, 28 + k % 6, 540 + 7 * (k % 40), 60 + k % 30, 700);
      break;
    case 1:
      MakePitcher(r, 50 + k % 20, 0, 200 + 3 * (k % 30), 20 + k % 15, 250);
      break;
    default:
      MakeBatter(r, 2 + k % 8, 90 + k % 60, 300 + 5 * (k % 50), 70 + 2 * (k % 40), 20 + k % 30);
      r.FieldingRange[static_cast<std::size_t>(1 + k % 8)] = static_cast<std::uint8_t>(2 + k % 8);
      r.BaseRunningRating = static_cast<std::uint8_t>(k % 10);
      break;
  }
  return r;
}

// Appends `count` free agents to the player file; the first record number given.
inline int AddFreeAgents(Program& p, int count) {
  const std::filesystem::path file = p.LeagueFile(kPlayerFileName);
  const int first = static_cast<int>(PlayerRecordCount(file)) + 1;
  Bytes all;
  for (int k = 0; k < count; ++k) {
    const Bytes one = EncodePlayerRecord(FreeAgent(first + k, k));
    all.insert(all.end(), one.begin(), one.end());
  }
  Bytes old = ReadWholeFile(file);
  old.insert(old.end(), all.begin(), all.end());
  WriteWholeFile(file, old);
  return first;
}

// A standard order over `teams` (pick k of every round to teams[k - 1]), every team's
// general manager of `kind`, round-by-round, saved.
inline void SetUpDraft(Program& p, const std::vector<int>& teams, int rounds, int pause, int kind = 1) {
  DraftLogRecord& log = p.rules->DraftLog;
  log.State.Rounds = static_cast<std::uint8_t>(rounds);
  log.State.DraftMode = 2;
  log.State.DraftStyle = 2;
  log.State.DraftPause = static_cast<std::uint8_t>(pause);
  log.State.DraftLayoutMarker = kDraftLayoutMarkerValue;
  for (int r = 1; r <= rounds; ++r)
    for (std::size_t k = 0; k < teams.size(); ++k) log.State.Order(r, static_cast<int>(k) + 1) = static_cast<std::uint8_t>(teams[k]);
  for (int t : teams) log.State.ManagerKind(t) = static_cast<std::uint8_t>(kind);
  SaveDraftLog(p);
}

// Every roster number of the teams as the team file holds them.
inline std::map<int, std::set<int>> RostersOnFile(Program& p, const std::vector<int>& teams) {
  std::map<int, std::set<int>> out;
  for (int t : teams) {
    const TeamRecord r = ReadTeamRecord(p, t);
    for (int k = 1; k <= 100; ++k)
      if (r.RosterPlayerNumbers[static_cast<std::size_t>(k)] > 0) out[t].insert(r.RosterPlayerNumbers[static_cast<std::size_t>(k)]);
  }
  return out;
}

// The draft log on file against the rosters on file: each made pick's player is on
// the roster of the team owning the pick, his record names that team and the pick's
// round; each player on a roster that was not there before the draft has a pick.
// Returns the number of made picks.
inline int CheckDraftAgrees(Program& p, const std::vector<int>& teams, const std::map<int, std::set<int>>& before) {
  const std::filesystem::path file = p.LeagueFile(kPlayerFileName);
  Bytes one, two;
  ReadRecord(p.LeagueFile(kDraftLogFileName), 1, kDraftLogRecordLength, one, ShortRecord::Clear);
  ReadRecord(p.LeagueFile(kDraftLogFileName), 2, kDraftLogRecordLength, two, ShortRecord::Clear);
  DraftStateRecord state = DecodeDraftStateRecord(one);
  DraftPickRecord picks = DecodeDraftPickRecord(two);
  const auto rosters = RostersOnFile(p, teams);
  std::set<int> picked;
  int made = 0;
  for (int r = 1; r <= kDraftRounds; ++r) {
    for (int k = 1; k <= kDraftPicks; ++k) {
      const int n = picks.Pick(r, k);
      if (n == 0) continue;
      ++made;
      const int team = state.Order(r, k);
      EXPECT_TRUE(picked.insert(n).second) << "player " << n << " taken twice";
      EXPECT_TRUE(rosters.count(team) && rosters.at(team).count(n)) << "pick " << r << "-" << k << " not on " << team;
      const PlayerRecord player = ReadPlayerRecordFrom(file, n);
      EXPECT_EQ(player.PlayerTeamNumber, team);
      EXPECT_EQ(player.DraftRound, r);
    }
  }
  for (const auto& [team, numbers] : rosters) {
    for (int n : numbers) {
      const bool old = before.count(team) && before.at(team).count(n);
      EXPECT_TRUE(old || picked.count(n)) << "player " << n << " on team " << team << " without a pick";
    }
  }
  return made;
}

inline std::vector<int> Numbers(int from, int to) {
  std::vector<int> out;
  for (int t = from; t <= to; ++t) out.push_back(t);
  return out;
}

}  // namespace bb::test
