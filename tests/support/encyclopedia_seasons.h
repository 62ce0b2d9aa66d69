// Season records of an encyclopedia written by tests: a player's season with a few
// replay figures, the encyclopedia slot chosen in the settings, and a completed
// season's league folder to add from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/career/career_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/league/team_directory.h"

namespace bb::test {

struct SeasonSpec {
  std::string first, last;
  int year = 1950;
  int age = 27;
  int team = 1;
  int ab = 0;        // replay at-bats, split between the hands
  int outs = 0;      // replay outs pitched (games pitched 1 when above 0)
  bool playoff = false;
  std::string abbreviation = "BOS";
};

inline PlayerRecord SeasonRecord(const SeasonSpec& s) {
  PlayerRecord r;
  r.FirstName = s.first;
  r.LastName = s.last;
  r.ShortName = s.last;
  r.Bats = 'R';
  r.Throws = 'R';
  r.Age = static_cast<std::uint8_t>(s.age);
  r.StatYear = static_cast<std::int16_t>(s.year);
  r.PlayerTeamNumber = static_cast<std::int16_t>(s.team);
  r.LayoutMarker = kSeasonLayoutMark;
  r.SeasonTeamAbbreviation = s.abbreviation;
  r.VelocityMarker = s.playoff ? kPlayoffSeasonMark : std::uint8_t{0};
  StatLine& left = r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, kReplayKind))];
  StatLine& right = r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kReplayKind))];
  left.AtBats = static_cast<std::int16_t>(s.ab / 3);
  right.AtBats = static_cast<std::int16_t>(s.ab - s.ab / 3);
  left.BaseHits = static_cast<std::int16_t>(s.ab / 12);
  right.BaseHits = static_cast<std::int16_t>(s.ab / 6);
  if (s.ab > 0) r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = static_cast<std::int16_t>(1 + s.ab / 4);
  if (s.outs > 0) {
    PitchingTotalsLine& t = r.PitchingTotals[kReplayKind - 1];
    t.GamesPitched = static_cast<std::uint8_t>(1 + s.outs / 30);
    t.OutsPitched = static_cast<std::int16_t>(s.outs);
    t.Wins = static_cast<std::uint8_t>(s.outs / 60);
  }
  return r;
}

inline void ChooseEncyclopedia(Program& p, const std::string& name, int slot = 1) {
  p.settings->record.Set(setting::EncyclopediaNames, static_cast<std::size_t>(slot - 1), name);
  p.settings->record.Set(setting::CurrentEncyclopedia, static_cast<std::uint8_t>(slot));
}

// The seasons written as the player-season file, with extras records whose first
// byte tells them apart (record n holds n % 251).
inline void WriteSeasons(const Encyclopedia& e, const std::vector<PlayerRecord>& seasons) {
  Bytes players, extras;
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    const Bytes b = EncodePlayerRecord(seasons[i]);
    players.insert(players.end(), b.begin(), b.end());
    Bytes x(kPlayerExtraRecordLength, 0);
    x[0] = static_cast<std::uint8_t>((i + 1) % 251);
    extras.insert(extras.end(), x.begin(), x.end());
  }
  WriteWholeFile(e.PlayerFile(), players);
  WriteWholeFile(e.ExtrasFile(), extras);
}

// A team season as an encyclopedia keeps it: city, abbreviation, year and replay
// won-lost (in use; a playoff copy carries the playoff marker).
inline TeamRecord TeamSeasonRecord(const std::string& city, const std::string& abbreviation, int year, int wins,
                                   int losses, bool playoff = false) {
  TeamRecord r;
  r.TeamCity = city;
  r.TeamAbbreviation = abbreviation;
  r.TeamSeasonYear = static_cast<std::int16_t>(year);
  r.TeamInUse = 1;
  r.ReplayWins = static_cast<std::int16_t>(wins);
  r.ReplayLosses = static_cast<std::int16_t>(losses);
  r.EncyclopediaTeamMarker = playoff ? kTeamPlayoffMark : std::uint8_t{0};
  return r;
}

// The team seasons written as the encyclopedia's team-season file.
inline void WriteTeamSeasons(const Encyclopedia& e, const std::vector<TeamRecord>& teams) {
  Bytes all;
  for (const TeamRecord& t : teams) {
    const Bytes b = EncodeTeamRecord(t);
    all.insert(all.end(), b.begin(), b.end());
  }
  WriteWholeFile(e.TeamFile(), all);
}

// A season folder written through the codecs: teams, managers' playoff results,
// players with extras and playoff records, and the one-division option.
struct SeasonFolderWriter {
  std::filesystem::path folder;
  std::map<int, TeamRecord> teams;
  std::map<int, std::pair<int, int>> managerPlayoffs;
  std::vector<PlayerRecord> players;
  std::vector<PlayoffStatsRecord> playoffs;
  bool oneDivision = false;

  TeamRecord& Team(int t, const std::string& abbreviation, int wins, int losses, int year = 1950) {
    TeamRecord& r = teams[t];
    r.TeamCity = "City" + std::to_string(t);
    r.TeamAbbreviation = abbreviation;
    r.TeamSeasonYear = static_cast<std::int16_t>(year);
    r.TeamInUse = 1;
    r.ReplayWins = static_cast<std::int16_t>(wins);
    r.ReplayLosses = static_cast<std::int16_t>(losses);
    r.RealWins = 77;
    r.TeamManagerName = "Skip" + std::to_string(t);
    return r;
  }
  // A player on `team` with `ab` replay at-bats; his playoff record gets `playoffAb`
  // at-bats and `playoffWins` pitching wins.
  int Player(const std::string& last, int team, int ab, int playoffAb = 0, int playoffWins = 0) {
    PlayerRecord r = SeasonRecord({"Joe", last, 1950, 27, team, ab});
    r.SeasonTeamAbbreviation.clear();
    players.push_back(r);
    PlayoffStatsRecord po;
    if (playoffAb > 0) {
      po.PlayoffBattingExtras.GamesPlayed = 5;
      po.PlayoffBattingLines[1].AtBats = static_cast<std::int16_t>(playoffAb);
      po.PlayoffBattingLines[1].BaseHits = 3;
    }
    if (playoffWins > 0) {
      po.PlayoffPitchingTotals.GamesPitched = 3;
      po.PlayoffPitchingTotals.Wins = static_cast<std::uint8_t>(playoffWins);
      po.PlayoffPitchingTotals.Losses = 1;
      po.PlayoffPitchingTotals.OutsPitched = 60;
    }
    playoffs.push_back(po);
    const int n = static_cast<int>(players.size());
    players.back().PlayerRecordNumber = static_cast<std::int16_t>(n);
    if (teams.count(team) > 0) {
      TeamRecord& t = teams[team];
      for (int k = 1; k <= 100; ++k)
        if (t.RosterPlayerNumbers[static_cast<std::size_t>(k)] == 0) {
          t.RosterPlayerNumbers[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(n);
          break;
        }
    }
    return n;
  }
  void Write() {
    std::filesystem::create_directories(folder);
    for (const auto& [t, r] : teams) WriteRecord(folder / kTeamFileName, t, kTeamRecordLength, EncodeTeamRecord(r));
    for (const auto& [t, wl] : managerPlayoffs) {
      ManagerRecord m;
      m.PlayoffWins = static_cast<std::int16_t>(wl.first);
      m.PlayoffLosses = static_cast<std::int16_t>(wl.second);
      WriteRecord(folder / kManagerFileName, t, kManagerRecordLength, EncodeManager(m));
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
      const auto n = static_cast<std::int64_t>(i) + 1;
      WriteRecord(folder / kPlayerFileName, n, kPlayerRecordLength, EncodePlayerRecord(players[i]));
      Bytes x(kPlayerExtraRecordLength, 0);
      x[0] = static_cast<std::uint8_t>(n);
      WriteRecord(folder / kPlayerExtraFileName, n, kPlayerExtraRecordLength, x);
      WriteRecord(folder / kPlayoffStatsFileName, n, kPlayoffStatsRecordLength, EncodePlayoffStatsRecord(playoffs[i]));
    }
    LeagueRulesRecord rules;
    rules.OneDivisionMarker = 222;
    rules.StandingsAsOneDivision = oneDivision ? 1 : 0;
    WriteRecord(folder / kLeagueRulesFileName, 1, kLeagueRulesRecordLength, EncodeLeagueRulesRecord(rules));
  }
};

}  // namespace bb::test
