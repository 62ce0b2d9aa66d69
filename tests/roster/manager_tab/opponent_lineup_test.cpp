/*
 * Runs the opposing lineup panel from each slot in turn and compares its caption and nine rows as
 * exact strings. Each pass points the window at one slot, writes the other slot's city, two
 * players and batting order, then reads the panel back, so spacing and trimming are fixed here
 * too.
 */
#include "roster/manager_tab/opponent_lineup.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/numbers/index_cast.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The opposing panel from either side: the other slot's city and batting order, an
// empty place as its number alone.
TEST(OpponentView, ThePanelListsTheOtherSlotsBattingOrder) {
  test::TestProgram t;
  Program& p = t.p();
  t.SaveSettingsForThisLeague();
  BuildStatLabels(p);
  test::LoadFixtureTeams(p);
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  struct Case {
    int shown, opponent;
  };
  for (const Case c : {Case{1, 2}, Case{2, 1}}) {
    SCOPED_TRACE(c.shown);
    w.TeamSlot = c.shown;
    ASSERT_EQ(OpponentSlot(p), c.opponent);
    const int team = w.SlotTeamNumber[U(c.opponent)];
    // One city is padded with blanks and the other is not. Both captions must have a single blank
    // before "Lineup", so the padding has to be trimmed.
    p.directory->TeamTable[U(team)].TeamCity = c.opponent == 1 ? "Bayside        " : "Hill";
    PlayerRecord& lead = w.PlayerTable[U(c.opponent)][7];
    lead.Bats = 'L';
    lead.ShortName = "J.Ames   ";
    PlayerRecord& pitcher = w.PlayerTable[U(c.opponent)][15];
    pitcher.Bats = 'R';
    pitcher.ShortName = "K.Bell";
    g.BattingOrder[U(c.opponent)].fill(0);
    // Roster index 7 bats first at position 6, which the first row shows as SS. Index 15 bats
    // ninth at position 1, shown as P.
    g.BattingOrder[U(c.opponent)][1] = 7;
    g.BattingOrderPosition[U(c.opponent)][1] = 6;
    g.BattingOrder[U(c.opponent)][9] = 15;
    g.BattingOrderPosition[U(c.opponent)][9] = 1;
    // The shown side's own order never appears.
    g.BattingOrder[U(c.shown)].fill(3);

    const OpponentLineupPanel panel = DisplayOpponentLineup(p);
    EXPECT_EQ(panel.caption, c.opponent == 1 ? "Bayside Lineup" : "Hill Lineup");
    ASSERT_EQ(panel.rows.size(), 9u);
    EXPECT_EQ(panel.rows[0], " 1 L J.Ames SS");
    for (int place = 2; place <= 8; ++place) EXPECT_EQ(panel.rows[U(place - 1)], " " + std::to_string(place) + " ");
    EXPECT_EQ(panel.rows[8], " 9 R K.Bell P");
  }
}

}  // namespace
}  // namespace bb
