// A finished seeded fixture game for the text renderers, with every box option on
// and one of each collected note, its box-score set written.
#pragma once

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/box_score.h"
#include "game/game_preferences.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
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
