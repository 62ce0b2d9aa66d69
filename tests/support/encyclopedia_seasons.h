// Season records of an encyclopedia written by tests: a player's season with a few
// replay figures, and the encyclopedia slot chosen in the settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/career/career_record.h"
#include "records/player_record.h"
#include "records/settings_record.h"
#include "store/encyclopedia/encyclopedia.h"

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

}  // namespace bb::test
