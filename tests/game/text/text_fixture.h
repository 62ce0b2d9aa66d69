// A finished seeded fixture game for the text renderers, with every box option on
// and one of each collected note, its box-score set written.
#pragma once

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/box_score.h"
#include "game/game_preferences.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "records/team_record.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"

namespace bb::test {

inline void TurnOnEveryBoxOption(Program& p) {
  SettingsRecord& r = p.settings->record;
  for (U8Field f : {setting::BoxBattingExtraBases, setting::BoxBattingKAndWalks, setting::BoxBattingFielding,
                    setting::BoxBattingAverage, setting::BoxBattingLOB, setting::BoxBattingOPS,
                    setting::BoxPitchingHomeRuns, setting::BoxPitchingERA, setting::BoxPitchingBallStrike,
                    setting::BoxEpcStuffReport, setting::BoxBatterRBITotals, setting::BoxOutfieldAssists,
                    setting::BoxSubDescriptions, setting::BoxStarterGameScore, setting::BoxGreatPlays,
                    setting::BoxPickoffs, setting::BoxIntentionalWalksOff})
    r.Set(f, 1);
}

inline void NameTheBallpark(Program& p, int park, const std::string& name) {
  auto& parks = p.catalog->BallparkTable;
  if (parks.size() <= static_cast<std::size_t>(park)) parks.resize(static_cast<std::size_t>(park) + 1);
  parks[static_cast<std::size_t>(park)].ParkName = name;
  p.catalog->ParkNumber = park;
}

// Plays the game and writes its set; `allNotes` turns every box option on and adds
// a walk-off note, a substitution, an injury, an ejection and a game MVP.
inline void PlayFinishedTextGame(Program& p, bool allNotes) {
  LoadFixtureTeams(p);
  p.calendar->LeagueSeasonYear = 1985;
  auto& months = p.settings->tables.MonthNames;
  if (months.size() < 13) months = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  NameTheBallpark(p, 7, "Riverside Park");
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "N"});
  PlayHeadlessGame(p);
  GameState& g = *p.game;
  if (allNotes) {
    TurnOnEveryBoxOption(p);
    g.LineupChangeText[1][1] = "Fixture came in to pinch hit in the 7th.";
    g.LineupChangeCount[1] = 1;
    g.InjuryNoteText = " Fixture (today only)";
    g.EjectionNoteText = ", Manager ejected in the 8th,";
    g.GameMvpName = "Fixture MVP";
  }
  WriteBoxScore(p, "GAME.BOX");
}

}  // namespace bb::test

namespace bb::test {

// Two teams in slots 1 and 2 without a game played: cities "Riverton" (RIV, 1985)
// and "Lakeport" (LAK, 1985), players named "V1".."V25" and "H1".."H25" on their teams.
inline void SetUpTextTeams(Program& p) {
  const char* cities[3] = {"", "Riverton", "Lakeport"};
  const char* abbreviations[3] = {"", "RIV", "LAK"};
  for (int side = 1; side <= 2; ++side) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(side)];
    t.TeamCity = cities[side];
    t.TeamAbbreviation = abbreviations[side];
    t.TeamSeasonYear = 1985;
    t.TeamInUse = 1;
    p.working->SlotTeamNumber[static_cast<std::size_t>(side)] = side;
    for (int k = 1; k <= 25; ++k) {
      PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
      r.ShortName = std::string(side == 1 ? "V" : "H") + std::to_string(k);
      r.FirstName = "First";
      r.LastName = r.ShortName;
      r.PlayerTeamNumber = static_cast<std::int16_t>(side);
    }
  }
  p.calendar->LeagueSeasonYear = 1985;
  auto& months = p.settings->tables.MonthNames;
  if (months.size() < 13) months = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  GameState& g = *p.game;
  g.ScheduleMonth = 7;
  g.ScheduleDay = 4;
  g.pitchModel.GameSeasonYear = 1985;
}

inline PlayerRecord& Player(Program& p, int side, int k) {
  return p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
}
inline StatLine& GameBatting(Program& p, int side, int k, int split = 2) {
  return Player(p, side, k).SplitBattingLines[static_cast<std::size_t>((split - 1) * 3 + kGameKind - 1)];
}

}  // namespace bb::test
