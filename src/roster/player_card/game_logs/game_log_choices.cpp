/*
 * Moves the tab's choices between the settings record and the log builder: GameLogChoiceOf reads
 * them into a GameLogChoice, SetGameLogCheck stores one check box and saves the file, and
 * GameLogOpponents lists the teams to choose from.
 */
#include "roster/player_card/game_logs/game_log_choices.h"

#include <utility>

#include "platform/numbers/index_cast.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// Dnp leaves the switch by break, so the last return serves it and any value outside the enum.
U8Field FieldOf(GameLogCheck which) {
  switch (which) {
    case GameLogCheck::Regular: return setting::GameLogShowRegular;
    case GameLogCheck::Playoffs: return setting::GameLogShowPlayoffs;
    case GameLogCheck::Dnp: break;
  }
  return setting::GameLogShowDnp;
}

}  // namespace

GameLogChoice GameLogChoiceOf(const Program& p, int opponent) {
  const SettingsRecord& s = p.settings->record;
  GameLogChoice c;
  // Only a stored 1 means checked; any other byte reads as off.
  c.regular = s.Get(setting::GameLogShowRegular) == 1;
  c.playoffs = s.Get(setting::GameLogShowPlayoffs) == 1;
  c.dnp = s.Get(setting::GameLogShowDnp) == 1;
  c.opponent = opponent;
  c.sortOrder = GameLogSortOrderOf(s.Get(setting::GameLogSortOrder));
  return c;
}

bool SetGameLogCheck(Program& p, GameLogCheck which, bool on) {
  SettingsRecord& s = p.settings->record;
  const U8Field field = FieldOf(which);
  const int value = on ? 1 : 0;
  // A stored byte other than 0 or 1 differs from both values, so the next click replaces it and
  // saves.
  if (s.Get(field) == value) return false;
  s.Set(field, static_cast<std::uint8_t>(value));
  SaveSetupFile(p);
  return true;
}

std::vector<GameLogOpponent> GameLogOpponents(const Program& p) {
  std::vector<GameLogOpponent> out;
  const auto& teams = p.directory->TeamTable;
  // Entry 0 is skipped, and a table shorter than 240 teams ends the loop early.
  for (int t = 1; t <= 240 && U(t) < teams.size(); ++t)
    if (teams[U(t)].TeamInUse == 1) out.push_back({t, Trim(teams[U(t)].TeamCity)});
  // An exchange sort, so teams of the same city keep the order this sort gives them.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t j = i; j < out.size(); ++j)
      if (out[i].name > out[j].name) std::swap(out[i], out[j]);
  return out;
}

}  // namespace bb
