// A generated league for the draft's benchmarks: 30 teams of 25 players, 3,000 free
// agents, a 40-round order of the 30 teams and every general manager a computer;
// the draft pauses after each pick, so one "&Continue Draft" makes one pick.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bench_program.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/draft/free_agent_pool.h"
#include "store/league/draft_log.h"
#include "store/league/league_records.h"

namespace bench {

// These sizes fix the player numbers: 30 x 25 = 750 rostered players come first, then the 3,000
// free agents, 3,750 in all. A full draft makes 30 x 40 = 1,200 picks, so 1,800 agents are still
// unpicked at its end.
constexpr int kTeams = 30;
constexpr int kRoster = 25;
constexpr int kAgents = 3000;
constexpr int kRounds = 40;

// Each field follows from n and the team, with no random source, so every run builds the same
// league. Two numbers in five make a pitcher, the other three a fielder.
inline bb::PlayerRecord Generated(int n, int team) {
  bb::PlayerRecord r;
  r.LastName = "Player" + std::to_string(n);
  r.FirstName = "F" + std::to_string(n % 37);
  r.ShortName = r.FirstName + " " + r.LastName;
  r.Bats = "LRS"[n % 3];
  r.Throws = "LR"[n % 2];
  r.Age = static_cast<std::uint8_t>(21 + n % 16);
  r.StatYear = static_cast<std::int16_t>(1950 + n % 60);
  r.StatLeague = 1;
  r.StatParkNumber = static_cast<std::int16_t>(2 + n % 30);
  r.LayoutMarker = 251;
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LegacyTeamByte = static_cast<std::uint8_t>(team);
  // Taken before the branch but filled only for a fielder; a pitcher's batting line stays as
  // constructed.
  bb::StatLine& bat = bb::BlockLine(r.SplitBattingLines, 2, bb::kRealKind);
  if (n % 5 < 2) {
    bb::PitchingTotalsLine& t = r.PitchingTotals[0];
    t.GamesPitched = static_cast<std::uint8_t>(20 + n % 50);
    // Pitchers with n % 5 == 0 start games, the others get saves. Dividing by 1 yields an int, as
    // std::min needs both arguments of one type. For n = 10: 30 games, 30 starts, 160 outs and 160
    // / 10 = 16 earned runs.
    t.GamesStarted = static_cast<std::uint8_t>(n % 5 == 0 ? std::min(35, t.GamesPitched / 1) : 0);
    t.OutsPitched = static_cast<std::int16_t>(150 + n % 550);
    t.EarnedRuns = static_cast<std::int16_t>(t.OutsPitched / (8 + n % 4));
    t.Saves = static_cast<std::uint8_t>(n % 5 == 1 ? n % 40 : 0);
    bb::StatLine& against = bb::BlockLine(r.SplitPitchingLines, 2, bb::kRealKind);
    against.AtBats = static_cast<std::int16_t>(t.OutsPitched);
    against.BaseHits = static_cast<std::int16_t>(t.OutsPitched / 3);
    against.BasesOnBalls = static_cast<std::int16_t>(t.OutsPitched / 10);
    against.Strikeouts = static_cast<std::int16_t>(t.OutsPitched / 4);
    r.FieldingByPosition[bb::FieldingIndex(bb::kRealKind, 1)].GamesAtPosition = t.GamesPitched;
  } else {
    bat.AtBats = static_cast<std::int16_t>(150 + n % 500);
    bat.BaseHits = static_cast<std::int16_t>(bat.AtBats * (22 + n % 10) / 100);
    bat.BasesOnBalls = static_cast<std::int16_t>(bat.AtBats / 11);
    bat.Doubles = static_cast<std::uint8_t>(bat.AtBats / 24);
    bat.HomeRuns = static_cast<std::uint8_t>(bat.AtBats / (20 + n % 30));
    r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(40 + bat.AtBats / 4);
    // Positions run from 2 to 9, as 1 is the pitchers'. The range goes one slot below the
    // position: n = 12 gives position 6, slot 5.
    const int position = 2 + n % 8;
    r.FieldingByPosition[bb::FieldingIndex(bb::kRealKind, position)].GamesAtPosition =
        static_cast<std::uint8_t>(std::min(160, 40 + bat.AtBats / 4));
    r.FieldingRange[static_cast<std::size_t>(position - 1)] = static_cast<std::uint8_t>(1 + n % 10);
  }
  // Must follow the branch, or the copy would miss the fielder's figures.
  r.CombinedBattingLine = bat;
  return r;
}

// The constructor sets up the league on disk and in memory and keeps copies of both, but builds no
// pool, so Reset must also run before the first draft.
struct DraftLeague {
  DraftLeague() : bp("draft") {
    bb::Program& p = bp.p;
    const int players = kTeams * kRoster + kAgents;
    bb::Bytes all;
    all.reserve(static_cast<std::size_t>(players) * bb::kPlayerRecordLength);
    for (int n = 1; n <= players; ++n) {
      // Player 25 falls to team 1, 26 to team 2 and 750 to team 30; the rest are free agents.
      const int team = n <= kTeams * kRoster ? 1 + (n - 1) / kRoster : bb::kFreeAgentTeam;
      const bb::Bytes one = bb::EncodePlayerRecord(Generated(n, team));
      all.insert(all.end(), one.begin(), one.end());
    }
    bb::WriteWholeFile(p.LeagueFile(bb::kPlayerFileName), all);
    bb::WriteWholeFile(p.LeagueFile(bb::kPlayerExtraFileName),
                       bb::Bytes(static_cast<std::size_t>(players) * bb::kPlayerExtraRecordLength, 0));
    for (int t = 1; t <= kTeams; ++t) {
      bb::TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(t)];
      team.TeamInUse = 1;
      team.TeamCity = "City" + std::to_string(100 + t);
      team.TeamAbbreviation = "C" + std::to_string(t);
      team.TeamSeasonYear = 1985;
      // The same numbering from the team's side: team 2 holds players 26 to 50 in places 1 to 25.
      // The two formulas must change together.
      for (int k = 1; k <= kRoster; ++k) team.RosterPlayerNumbers[static_cast<std::size_t>(k)] = static_cast<std::int16_t>((t - 1) * kRoster + k);
      bb::WriteTeamRecord(p, t, team);
    }
    p.rules->LeagueRules.DraftEligibility = {0, 9999, 0, 9999, 0, 99, 0, 9999};
    bb::DraftStateRecord& s = p.rules->DraftLog.State;
    s.DraftLayoutMarker = bb::kDraftLayoutMarkerValue;
    s.Rounds = kRounds;
    s.DraftMode = 2;
    s.DraftStyle = 2;
    s.DraftPause = 1;  // one pick a "&Continue Draft", so each is timed alone
    // Every round keeps the order 1 to 30, so team 30 closes a round and team 1 opens the next.
    for (int r = 1; r <= kRounds; ++r)
      for (int k = 1; k <= kTeams; ++k) s.Order(r, k) = static_cast<std::uint8_t>(k);
    for (int t = 1; t <= kTeams; ++t) s.ManagerKind(t) = 1;
    bb::SaveDraftLog(p);
    // Read back only after the team records and the draft log are written, so the copies hold the
    // finished league.
    for (const char* name : {bb::kPlayerFileName, bb::kTeamFileName, bb::kDraftLogFileName})
      saved.emplace_back(name, bb::ReadWholeFile(p.LeagueFile(name)));
    draftLog = p.rules->DraftLog;
    teams = p.directory->TeamTable;
  }
  // The league as before the draft.
  void Reset() {
    bb::Program& p = bp.p;
    for (const auto& [name, bytes] : saved) bb::WriteWholeFile(p.LeagueFile(name), bytes);
    p.rules->DraftLog = draftLog;
    p.directory->TeamTable = teams;
    // The pool comes last, after files and memory are back, so that it is built from the restored
    // league and not from the drafted one.
    p.working->DraftPool.FreeAgentsLoaded = "N";
    bb::LoadAgents(p);
  }
  BenchProgram bp;
  std::vector<std::pair<std::string, bb::Bytes>> saved;
  bb::DraftLogRecord draftLog;
  std::vector<bb::TeamRecord> teams;
};

}  // namespace bench
