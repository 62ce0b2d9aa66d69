// A small league for the draft tests: player records written straight to the
// league's player file, teams set up in memory with the rosters a test names.
#pragma once

#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "support/test_program.h"
#include "support/yes_prompter.h"

namespace bb::test {

inline PlayerRecord DraftPlayer(int n, int team, const std::string& last, const std::string& first = "Joe") {
  PlayerRecord r;
  r.LastName = last;
  r.FirstName = first;
  r.ShortName = first.substr(0, 1) + ". " + last;
  r.Bats = 'R';
  r.Throws = 'R';
  r.Age = 28;
  r.StatYear = 1985;
  r.StatLeague = 1;
  r.StatParkNumber = 5;
  r.LayoutMarker = 251;
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LegacyTeamByte = static_cast<std::uint8_t>(team);
  r.PlayerRecordNumber = static_cast<std::int16_t>(n);
  return r;
}

// A regular of `position` (2..9): real batting against right-handers and games there.
inline void MakeBatter(PlayerRecord& r, int position, int games, int atBats, int hits, int walks = 0) {
  StatLine& s = BlockLine(r.SplitBattingLines, 2, kRealKind);
  s.AtBats = static_cast<std::int16_t>(atBats);
  s.BaseHits = static_cast<std::int16_t>(hits);
  s.BasesOnBalls = static_cast<std::int16_t>(walks);
  r.CombinedBattingLine = s;
  r.BattingExtrasByKind[0].GamesPlayed = static_cast<std::int16_t>(games);
  if (position >= 1) r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition =
      static_cast<std::uint8_t>(games);
}

// A pitcher's real season: games, starts, outs, earned runs; at-bats against.
inline void MakePitcher(PlayerRecord& r, int games, int starts, int outs, int earnedRuns, int atBatsAgainst = 0) {
  PitchingTotalsLine& t = r.PitchingTotals[0];
  t.GamesPitched = static_cast<std::uint8_t>(games);
  t.GamesStarted = static_cast<std::uint8_t>(starts);
  t.OutsPitched = static_cast<std::int16_t>(outs);
  t.EarnedRuns = static_cast<std::int16_t>(earnedRuns);
  t.BattersFaced = static_cast<std::int16_t>(atBatsAgainst + atBatsAgainst / 10);
  BlockLine(r.SplitPitchingLines, 2, kRealKind).AtBats = static_cast<std::int16_t>(atBatsAgainst);
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 1))].GamesAtPosition =
      static_cast<std::uint8_t>(games);
}

class DraftLeague {
 public:
  DraftLeague() = default;
  Program& p() { return t.p(); }
  ScriptedPrompter& prompts() { return t.prompts(); }
  test::TestProgram t;

  // Team `team` in use (or not) with the given record numbers on its roster.
  void Team(int team, bool inUse, const std::vector<int>& roster) {
    TeamRecord& r = p().directory->TeamTable[static_cast<std::size_t>(team)];
    r.TeamInUse = inUse ? 1 : 0;
    r.TeamCity = "Town" + std::to_string(team);
    r.TeamAbbreviation = "T" + std::to_string(team);
    r.RosterPlayerNumbers.fill(0);
    for (std::size_t k = 0; k < roster.size(); ++k) r.RosterPlayerNumbers[k + 1] = static_cast<std::int16_t>(roster[k]);
  }
  // The player file holding exactly `players`, record n at n (in order from 1).
  void Write(const std::vector<PlayerRecord>& players) {
    Bytes all;
    all.reserve(players.size() * kPlayerRecordLength);
    for (const PlayerRecord& r : players) {
      const Bytes one = EncodePlayerRecord(r);
      all.insert(all.end(), one.begin(), one.end());
    }
    WriteWholeFile(p().LeagueFile(kPlayerFileName), all);
  }
  PlayerRecord OnFile(int n) { return ReadPlayerRecordFrom(p().LeagueFile(kPlayerFileName), n); }
  PlayerRecord& InMemory(int n) { return p().working->LeaguePlayerTable.at(static_cast<std::size_t>(n)); }
};

}  // namespace bb::test
