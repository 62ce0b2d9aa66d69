/*
 * Checks the matchup analysis from its list rules up to its window steps, with no window opened.
 * The first tests call the list, text and rate functions on edited records of a two-team fixture,
 * and the grid tests compare cells with a direct ComputeMatchupRates call. The window-step tests
 * run ActivateMatchupAnalysis first, then the Choose and Change calls, and read the outcome from
 * the shared MatchupAnalysisState. Slots 1 and 2 hold the teams of a game, 3 and 4 those chosen
 * outside one. The analysis borrows the program's selectors and picker and must hand them back
 * unchanged, which the last test checks by playing one seeded game with and without it.
 */
#include "reports/matchup/matchup_analysis.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/play_driver.h"
#include "engine/game_fixture.h"
#include "engine/session/headless_game.h"
#include "game/game_preferences.h"
#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/matchup_analysis_state.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/league_rules.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Roster numbers, slots and positions are ints here while the arrays index by size_t. A negative
// number would turn into a huge index, so callers pass zero or more.
std::size_t U(int n) { return static_cast<std::size_t>(n); }

// Changes the real kind of statistics alone, through FieldingIndex. The count is stored in eight
// bits, so games must stay within 0 to 255.
void SetRealGames(PlayerRecord& r, int pos, int games) {
  r.FieldingByPosition[U(FieldingIndex(kRealKind, pos))].GamesAtPosition = static_cast<std::uint8_t>(games);
}
// Kinds count from 1 and the totals array from 0, hence the subtraction. The reference points into
// the record, so assigning to it edits the player.
PitchingTotalsLine& RealPitching(PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1]; }
void ClearFielding(PlayerRecord& r) {
  for (int pos = 1; pos <= 9; ++pos) SetRealGames(r, pos, 0);
}
bool Has(const std::vector<int>& list, int r) { return std::find(list.begin(), list.end(), r) != list.end(); }

// The fixture's two teams of twelve in slots 1 and 2, during their game.
struct Sides {
  Sides() { BuildStatLabels(p); }
  test::GameFixture fx;
  // Must stay below fx: members are initialized in declaration order, and this reference binds to
  // fx.p.
  Program& p = fx.p;
  PlayerRecord& Player(int side, int r) { return fx.Player(side, r); }
  // A player who has played nowhere, batted never and pitched never.
  PlayerRecord& Blank(int side, int r) {
    // The name, ratings and the other kinds of pitching totals keep their fixture values. A test
    // then adds back just the numbers its case is about.
    PlayerRecord& rec = Player(side, r);
    ClearFielding(rec);
    rec.CombinedBattingLine = {};
    RealPitching(rec) = {};
    return rec;
  }
};

// A game at a position other than pitcher lists a player at once. At bats count only for someone
// with no games at a position: 40 at bats list a man with 0 games but not one with 30 games
// pitched.
TEST(MatchupBatterList, WhoHasPlayedAPositionOrBatted) {
  Sides s;
  MatchupListRules rules;
  struct Case {
    const char* what;
    int pitcherGames, outfieldGames, atBats;
    bool listed;
  } cases[] = {
      {"a pitcher only", 30, 0, 0, false},
      {"a pitcher who also played the outfield", 30, 5, 0, true},
      {"a pitcher with at bats but no other position", 30, 0, 40, false},
      {"no games anywhere but at bats", 0, 0, 40, true},
      {"nothing at all", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    // Blanking comes first because the fixture may have given roster 10 games at positions the
    // case does not set.
    PlayerRecord& r = s.Blank(2, 10);
    SetRealGames(r, 1, c.pitcherGames);
    SetRealGames(r, 8, c.outfieldGames);
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(c.atBats);
    EXPECT_EQ(Has(MatchupBatterList(s.p, 2, rules), 10), c.listed) << c.what;
  }
}

TEST(MatchupBatterList, GameHideRules) {
  Sides s;
  GameState& g = s.fx.g;
  // Roster 4 bats fourth; 10 and 11 sit on the bench.
  for (int r : {4, 10, 11}) SetRealGames(s.Player(2, r), 7, 20);
  // The two flags act separately: hideLineup drops those batting now, while hideUnavailable drops
  // a bench player for a pitch thrown, a box score code or an unavailable mark. With inGame false
  // both flags are ignored.
  struct Case {
    const char* what;
    bool hideLineup, hideUnavailable;
    int pitched, boxCode, unavailable;
    bool inGame;
    std::vector<int> shown, hidden;
  } cases[] = {
      {"nothing hidden", false, false, 0, 0, 0, true, {4, 10, 11}, {}},
      {"the lineup hidden", true, false, 0, 0, 0, true, {10, 11}, {4}},
      {"a bench player who pitched today", false, true, 12, 0, 0, true, {4, 11}, {10}},
      {"a bench player already in the box score", false, true, 0, 61, 0, true, {4, 11}, {10}},
      {"a bench player unavailable today", false, true, 0, 0, 1, true, {4, 11}, {10}},
      {"an unavailable player shown while the box is off", false, false, 0, 0, 1, true, {4, 10, 11}, {}},
      {"outside a game no rule hides", true, true, 12, 61, 1, false, {4, 10, 11}, {}},
  };
  for (const Case& c : cases) {
    // All three marks are written in each pass, zeros included, so one case's reason for hiding
    // cannot leak into the next.
    g.GamePitchCount[2][10] = static_cast<std::int16_t>(c.pitched);
    g.LineupSpotCode[2][10] = c.boxCode;
    s.p.working->PlayerUnavailable[2][10] = c.unavailable;
    MatchupListRules rules;
    rules.inGame = c.inGame;
    rules.hideInLineup = c.hideLineup;
    rules.hideUnavailable = c.hideUnavailable;
    const std::vector<int> list = MatchupBatterList(s.p, 2, rules);
    for (int r : c.shown) EXPECT_TRUE(Has(list, r)) << c.what << " " << r;
    for (int r : c.hidden) EXPECT_FALSE(Has(list, r)) << c.what << " " << r;
    // The pitcher list has to apply the same hide rules to roster 10. He needs some games pitched
    // to qualify for it, and they go back to zero before the next case.
    MatchupListRules pitchers = rules;
    RealPitching(s.Player(2, 10)).GamesPitched = 5;
    EXPECT_EQ(Has(MatchupPitcherList(s.p, 2, pitchers), 10), Has(c.shown, 10)) << c.what;
    RealPitching(s.Player(2, 10)).GamesPitched = 0;
  }
}

// A minimum is chosen by its index in a list of steps, index 0 meaning none. The bound is
// inclusive, so each step is tried with the exact value and with one less.
TEST(MatchupLists, EachMinimumAtItsStepAndOneUnder) {
  Sides s;
  PlayerRecord& b = s.Blank(1, 10);
  SetRealGames(b, 7, 20);
  PlayerRecord& pit = s.Blank(1, 11);
  struct Case {
    const char* what;
    int list, index, value;
    bool kept;
  } cases[] = {
      {"PA 100, 100 made", 0, 2, 100, true},  {"PA 100, 99 made", 0, 2, 99, false},
      {"G 20, 20 games", 1, 2, 20, true},     {"G 20, 19 games", 1, 2, 19, false},
      {"GS 15, 15 starts", 2, 3, 15, true},   {"GS 15, 14 starts", 2, 3, 14, false},
      {"IP 75, 225 outs", 3, 3, 225, true},   {"IP 75, 224 outs", 3, 3, 224, false},
      {"no minimum, 1 made", 0, 0, 1, true},
  };
  for (const Case& c : cases) {
    MatchupListRules rules;
    b.CombinedBattingLine = {};
    RealPitching(pit) = {};
    // High totals in all three fields leave the one overwritten below as the value that decides.
    RealPitching(pit).GamesPitched = 60;
    RealPitching(pit).GamesStarted = 50;
    RealPitching(pit).OutsPitched = 900;
    switch (c.list) {
      case 0:
        // The four extras below add up to 5, so the at bats are the wanted total less 5: for 100
        // they are 95, and 95 + 2 + 1 + 1 + 1 = 100. A count of at bats alone would fall short of
        // the minimum.
        rules.minPaIndex = c.index;
        // The plate appearances are every part of the combined line.
        b.CombinedBattingLine.AtBats = static_cast<std::int16_t>(c.value - 5);
        b.CombinedBattingLine.BasesOnBalls = 2;
        b.CombinedBattingLine.HitByPitch = 1;
        b.CombinedBattingLine.SacrificeHits = 1;
        b.CombinedBattingLine.SacrificeFlies = 1;
        EXPECT_EQ(Has(MatchupBatterList(s.p, 1, rules), 10), c.kept) << c.what;
        // Inside the switch this continues the for loop, which skips the pitcher check meant for
        // the other cases.
        continue;
      case 1: rules.minGamesIndex = c.index, RealPitching(pit).GamesPitched = static_cast<std::int16_t>(c.value); break;
      case 2: rules.minStartsIndex = c.index, RealPitching(pit).GamesStarted = static_cast<std::int16_t>(c.value); break;
      // Innings are compared through outs, three to an inning: 75 innings need 225 outs, and 224
      // fall one short.
      default: rules.minInningsIndex = c.index, RealPitching(pit).OutsPitched = static_cast<std::int16_t>(c.value); break;
    }
    EXPECT_EQ(Has(MatchupPitcherList(s.p, 1, rules), 11), c.kept) << c.what;
  }
}

// Type 1 keeps pitchers with a start and type 2 those with a relief game, so the groups overlap.
// With 35 games and 10 starts, 25 games were in relief and the pitcher belongs to both.
TEST(MatchupPitcherList, StartersAndRelievers) {
  Sides s;
  struct Case {
    int games, starts;
    bool starter, reliever;
  } cases[] = {{30, 30, true, false}, {40, 0, false, true}, {35, 10, true, true}};
  for (const Case& c : cases) {
    PlayerRecord& pit = s.Blank(1, 11);
    RealPitching(pit).GamesPitched = static_cast<std::int16_t>(c.games);
    RealPitching(pit).GamesStarted = static_cast<std::int16_t>(c.starts);
    // The default rules carry no type, so the pitcher is listed whatever his split.
    MatchupListRules rules;
    EXPECT_TRUE(Has(MatchupPitcherList(s.p, 1, rules), 11));
    rules.pitcherType = 1;
    EXPECT_EQ(Has(MatchupPitcherList(s.p, 1, rules), 11), c.starter) << c.games << "/" << c.starts;
    rules.pitcherType = 2;
    EXPECT_EQ(Has(MatchupPitcherList(s.p, 1, rules), 11), c.reliever) << c.games << "/" << c.starts;
  }
}

TEST(MatchupBatterList, SortedByLastThenFirstName) {
  Sides s;
  // Players with neither games nor at bats drop out of the list, which leaves exactly the four set
  // up below to be ordered.
  for (int r = 1; r <= 12; ++r) s.Blank(1, r);
  const char* names[][2] = {{"Young", "Al"}, {"Adams", "Zed"}, {"Adams", "Bo"}, {"Mills", "Cy"}};
  for (int k = 0; k < 4; ++k) {
    PlayerRecord& r = s.Player(1, k + 1);
    r.LastName = names[k][0];
    r.FirstName = names[k][1];
    SetRealGames(r, 3, 10);
  }
  // Adams Bo (3) precedes Adams Zed (2) on the first name, then come Mills (4) and Young (1).
  EXPECT_EQ(MatchupBatterList(s.p, 1, {}), (std::vector<int>{3, 2, 4, 1}));
}

// Positions are ordered by band of games and not by the raw count: 90 games in left and 85 in
// right share a band, so the lower position leads, while 85 in center outrank 60 at catcher. Games
// as a pitcher give no text.
TEST(MatchupPositionText, ThresholdsAndTheLengthCut) {
  Sides s;
  PlayerRecord& r = s.Blank(1, 10);
  // Giving each position its own number as range rating makes the digit in the text show which
  // rating was read: SS-6 can only come from position 6.
  for (int pos = 1; pos <= 9; ++pos) r.FieldingRange[U(pos - 1)] = static_cast<std::uint8_t>(pos);
  struct Case {
    std::vector<std::pair<int, int>> games;  // position, games
    const char* text;
  } cases[] = {
      {{{6, 120}, {4, 30}}, "SS-6 2B-4"},
      // Only two fit before the text reaches nine characters.
      {{{6, 120}, {4, 30}, {5, 25}}, "SS-6 2B-4"},
      // Same band: the lower position first.
      {{{9, 85}, {7, 90}}, "LF-7 RF-9"},
      {{{3, 1}}, "1B-3"},
      {{{1, 50}}, ""},
      {{{2, 60}, {8, 85}}, "CF-8 C-2"},
      {{{2, 80}, {8, 71}}, "C-2 CF-8"},
  };
  for (const Case& c : cases) {
    ClearFielding(r);
    for (auto [pos, games] : c.games) SetRealGames(r, pos, games);
    EXPECT_EQ(MatchupPositionText(s.p, r), c.text);
  }
}

// Most games wins and a tie goes to the lower position, so 30 at second and 30 at short give 4.
// Pitching counts here, unlike in the position text. Without games the season decides: 10 (DH) for
// 1973, 11 (PH) for 1972.
TEST(MatchupMainPosition, MostGamesThenDhOrPhBySeason) {
  Sides s;
  PlayerRecord& r = s.Blank(1, 10);
  struct Case {
    std::vector<std::pair<int, int>> games;
    int year;
    int main;
    const char* text;
  } cases[] = {
      {{{4, 30}, {6, 30}}, 1990, 4, "2B"}, {{{8, 10}, {1, 12}}, 1990, 1, "P "},
      {{}, 1973, 10, "DH"},                 {{}, 1972, 11, "PH"},
  };
  for (const Case& c : cases) {
    ClearFielding(r);
    r.StatYear = static_cast<std::int16_t>(c.year);
    for (auto [pos, games] : c.games) SetRealGames(r, pos, games);
    EXPECT_EQ(MatchupMainPosition(r), c.main);
    EXPECT_EQ(MatchupMainPositionText(s.p, r), c.text);
  }
}

TEST(MatchupRateCells, BothDisplaysAndTheWalkClamp) {
  OutcomeRates r;
  // Rates are per thousand plate appearances, so 250 reads 25.0 on the percentage display.
  r.HitRate = 250;
  r.DoubleRate = 50;
  r.TripleRate = 5;
  r.HomeRunRate = 30;
  r.WalkRate = 90;
  r.HitByPitchRate = 10;
  r.StrikeoutRate = 175;
  // Six cells come back: hits, doubles, triples, home runs, walks and strikeouts. The hit-by-pitch
  // rate has no cell of its own here but does lower the at bats of the other display.
  EXPECT_EQ(MatchupRateCells(r, 0), (std::vector<std::string>{"25.0", "5.0", "0.5", "3.0", "9.0", "17.5"}));
  // 900 at bats: .278, .389, (250 + 50 + 10 + 90) / 900 = .444, .833.
  EXPECT_EQ(MatchupRateCells(r, 1), (std::vector<std::string>{".278 ", ".389 ", ".444 ", ".833 "}));
  // Walks and hit batters now take 1005 of the 1000 plate appearances. With the at bats held at 1
  // the average is 250 / 1, and there is no division by zero or by a negative number.
  r.WalkRate = 995;
  r.HitByPitchRate = 10;
  // The at bats would be -5: they count as 1.
  EXPECT_EQ(MatchupRateCells(r, 1)[0], "250.000 ");
}

TEST(ComputeMatchupRates, LeavesTheSelectorsAndSetsAsTheyWere) {
  Sides s;
  WorkingSet& w = *s.p.working;
  // Distinctive values go into the shared selectors, so one left behind by the calculation would
  // show in the checks below.
  w.StatSet = 2;
  w.TeamSlot = 2;
  w.CurrentTeam = 7;
  w.RosterIndex = 9;
  // A copy, not a reference: it freezes the draw count from before the call. A draw here would
  // shift the random sequence of the game being played.
  const RandomSource before = s.p.rng;
  const MatchupRates m = ComputeMatchupRates(s.p, 1, 4, 2, 1, 0, true, 1);
  ASSERT_TRUE(m.computed);
  EXPECT_GT(m.rates.HitRate, 0);
  EXPECT_EQ(w.StatSet, 2);
  EXPECT_EQ(w.TeamSlot, 2);
  EXPECT_EQ(w.CurrentTeam, 7);
  EXPECT_EQ(w.RosterIndex, 9);
  EXPECT_EQ(s.p.rng.DrawCount(), before.DrawCount());
  // The picker serves real plays too, so its analysis switch and batter override have to be off
  // again afterwards.
  EXPECT_EQ(s.p.game->picker.MatchupAnalysisCall, 0);
  EXPECT_EQ(s.p.game->play.MatchupOverrideBatter, 0);
  EXPECT_EQ(s.p.game->ChancesOnly, "N");
}

// The comparison slots: the fixture's teams copied into 3 and 4 outside a game.
TEST(ComputeMatchupRates, SlotsThreeAndFourOutsideAGameAsOneAndTwo) {
  Sides s;
  Program& p = s.p;
  WorkingSet& w = *p.working;
  p.session.GameInProgress = "N";
  // The reference result, taken while slots 1 and 2 still hold the original teams.
  const MatchupRates inOneTwo = ComputeMatchupRates(p, 1, 4, 2, 1, 3, false, 1);
  // Records, extra records and team numbers are copied together, so slots 3 and 4 describe the
  // same two teams as 1 and 2.
  w.PlayerTable[3] = w.PlayerTable[1];
  w.PlayerTable[4] = w.PlayerTable[2];
  w.PlayerExtraTable[3] = w.PlayerExtraTable[1];
  w.PlayerExtraTable[4] = w.PlayerExtraTable[2];
  w.SlotTeamNumber[3] = w.SlotTeamNumber[1];
  w.SlotTeamNumber[4] = w.SlotTeamNumber[2];
  // Copied by value before slot 1 is altered, to have the original name for comparison later.
  const PlayerRecord keptOne = w.PlayerTable[1][4];
  // Slot 1 holds somebody else now: the picker must read slot 3.
  w.PlayerTable[1][4].CombinedBattingLine.HomeRuns = 0;
  w.PlayerTable[1][4].LastName = "Other";
  const MatchupRates inThreeFour = ComputeMatchupRates(p, 3, 4, 4, 1, 3, false, 1);
  ASSERT_TRUE(inThreeFour.computed);
  // The zeroed home runs in slot 1 would change the rates if the picker looked there, so equality
  // shows it worked from slot 3.
  EXPECT_EQ(inThreeFour.rates, inOneTwo.rates);
  // The slots are as they were.
  EXPECT_EQ(w.PlayerTable[1][4].LastName, "Other");
  EXPECT_EQ(w.PlayerTable[3][4].LastName, keptOne.LastName);
  EXPECT_EQ(p.catalog->ParkNumber, 1);
  // Left against right as well as right against left.
  EXPECT_TRUE(ComputeMatchupRates(p, 4, 2, 3, 1, 3, false, 1).computed);
  // Two requests that yield nothing: batter and pitcher from the same slot, and roster number 0,
  // which means no player.
  EXPECT_FALSE(ComputeMatchupRates(p, 3, 4, 3, 1, 3, false, 1).computed);
  EXPECT_FALSE(ComputeMatchupRates(p, 3, 0, 4, 1, 3, false, 1).computed);
}

TEST(MatchupGrids, HiddenRealStatisticsComputeNothing) {
  Sides s;
  Program& p = s.p;
  MatchupAnalysisState& st = p.reports->MatchupAnalysis;
  // Frames map to slots here, while the lists and opponents are stored by slot number.
  st.FrameSlot = {1, 2};
  st.Slots[1].Batters = {4, 5};
  st.Slots[1].OpposingPitcher = 1;
  st.Slots[2].Pitchers = {1};
  st.Slots[2].OpposingBatter = 4;
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  const std::uint64_t draws = p.rng.DrawCount();
  const TextGrid b = MatchupBatterGrid(p, st, 1);
  const TextGrid pg = MatchupPitcherGrid(p, st, 2);
  // Two rows, the heading and the spacer, precede the players, so two batters make four rows and
  // the first of them is row 2.
  ASSERT_EQ(b.Rows(), 4);
  EXPECT_EQ(b.Columns(), 13);
  EXPECT_EQ(b.Cell(2, 0), "4");
  EXPECT_EQ(b.Cell(2, 2), PadRight(s.Player(1, 4).LastName, 15));
  // Roster number and name stay readable; from column 3 on the statistics and the chances are both
  // masked. The pitcher grid has one column fewer.
  for (int c = 3; c < 13; ++c) EXPECT_EQ(b.Cell(2, c), kMatchupHiddenCell);
  for (int c = 3; c < 12; ++c) EXPECT_EQ(pg.Cell(2, c), kMatchupHiddenCell);
  // The option also stops a direct calculation, even for a pair that could otherwise be computed.
  EXPECT_FALSE(ComputeMatchupRates(p, 1, 4, 2, 1, 0, true, 1).computed);
  EXPECT_EQ(p.rng.DrawCount(), draws);
}

TEST(MatchupGrids, ColumnsPerDisplayAndNoOpponent) {
  Sides s;
  Program& p = s.p;
  MatchupAnalysisState& st = p.reports->MatchupAnalysis;
  st.FrameSlot = {1, 2};
  st.Slots[1].Batters = {4};
  st.Slots[2].Pitchers = {1};
  st.Slots[1].OpposingPitcher = 0;
  st.Slots[2].OpposingBatter = 0;
  // Display 0 has six chance columns and display 1 four. Either way they begin at the same place:
  // 13 - 6 and 11 - 4 give 7 for batters, 12 - 6 and 10 - 4 give 6 for pitchers.
  struct Case {
    int display, batterColumns, pitcherColumns;
    const char* firstChanceHead;
  } cases[] = {{0, 13, 12, " Hit%"}, {1, 11, 10, "   Avg"}};
  for (const Case& c : cases) {
    st.Display = c.display;
    TextGrid b = MatchupBatterGrid(p, st, 1);
    TextGrid pg = MatchupPitcherGrid(p, st, 2);
    EXPECT_EQ(b.Columns(), c.batterColumns);
    EXPECT_EQ(pg.Columns(), c.pitcherColumns);
    EXPECT_EQ(b.Cell(0, 7), c.firstChanceHead);
    EXPECT_EQ(pg.Cell(0, 6), c.firstChanceHead);
    // Row 1 is the thin spacer between the heading and the first player.
    EXPECT_EQ(b.rowHeights[1], 1);
    // No opponent: the chance cells stay empty, the player's own are filled.
    EXPECT_FALSE(b.Cell(2, 6).empty());
    for (int col = 7; col < c.batterColumns; ++col) EXPECT_EQ(b.Cell(2, col), "");
    for (int col = 6; col < c.pitcherColumns; ++col) EXPECT_EQ(pg.Cell(2, col), "");
    // With one the cells hold the picker's chances.
    st.Slots[1].OpposingPitcher = 1;
    st.Slots[2].OpposingBatter = 4;
    b = MatchupBatterGrid(p, st, 1);
    pg = MatchupPitcherGrid(p, st, 2);
    // Both grids show the same pair, batter 4 against pitcher 1, one from each side, so a single
    // calculation supplies the expected value for both.
    const MatchupRates m = ComputeMatchupRates(p, 1, 4, 2, 1, 0, true, 1);
    EXPECT_EQ(b.Cell(2, 7), MatchupRateCells(m.rates, c.display)[0]);
    EXPECT_EQ(pg.Cell(2, 6), MatchupRateCells(m.rates, c.display)[0]);
    // Opponents are cleared again because the next display also starts by checking empty chance
    // cells.
    st.Slots[1].OpposingPitcher = 0;
    st.Slots[2].OpposingBatter = 0;
  }
  // The widths are scaled to the grid's width.
  st.BatterGridWidth = 8295 * 2;
  EXPECT_EQ(MatchupBatterGrid(p, st, 1).columnWidths[2], 2600);
}

TEST(MatchupWindowSizeOn, ByTheScreensShapeOrTheDesignedSize) {
  struct Case {
    int screenWidth, screenHeight, width, height;
  } cases[] = {
      {1280, 800, 1174, 720},   // 90 % of the height, the designed proportion
      {2560, 1080, 1409, 864},  // wider than 2.1 times its height: 80 %
      {2100, 1000, 1468, 900},  // exactly 2.1 times: 90 %
      {800, 600, 1240, 760},    // the width would not fit: the designed size
      {0, 0, 1240, 760},
  };
  // The width follows from the height in the proportion 1240 to 760, with the fraction dropped:
  // 720 gives 1174.7, so 1174. On 800 by 600 a height of 540 would need 881 across, so the
  // designed size is returned although it exceeds the screen.
  for (const Case& c : cases) {
    const MatchupWindowSize size = MatchupWindowSizeOn(c.screenWidth, c.screenHeight, 1240, 760);
    EXPECT_EQ(size.width, c.width) << c.screenWidth << "x" << c.screenHeight;
    EXPECT_EQ(size.height, c.height) << c.screenWidth << "x" << c.screenHeight;
  }
}

// ---- The window's steps over a league of four teams.

struct League {
  League() {
    BuildStatLabels(p);
    test::LoadFixtureTeams(p);
    test::WriteFixtureLeague(p, 4);
    p.session.GameInProgress = "N";
    // Known selector values, which the step tests later expect to find untouched.
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = 1;
  }
  test::TestProgram t;
  Program& p = t.p();
  MatchupAnalysisState& st = p.reports->MatchupAnalysis;
  // Looks from row 2, below heading and spacer, and from column first: 7 for a batter grid, 6 for
  // a pitcher grid. A grid without players also gives false, so a test relying on false should
  // know that the list is filled.
  bool AnyChance(const TextGrid& g, int first) {
    for (int row = 2; row < g.Rows(); ++row)
      for (int c = first; c < g.Columns(); ++c)
        if (!g.Cell(row, c).empty()) return true;
    return false;
  }
};

TEST(MatchupWindowSteps, NothingComputedUntilBothTeamsAndAnOpponent) {
  League l;
  ActivateMatchupAnalysis(l.p);
  // The dash entry plus four teams. TeamNumbers runs parallel to the entries, so entry 1 is the
  // first team.
  ASSERT_EQ(l.st.TeamEntries.size(), 5u);
  EXPECT_EQ(l.st.TeamEntries[0], kMatchupTeamDash);
  EXPECT_FALSE(l.st.HideBoxesEnabled);
  const std::uint64_t draws = l.p.rng.DrawCount();
  // Outside a game frame 0 fills slot 3 and frame 1 fills slot 4. With one team loaded there is no
  // one to face, so the chances stay blank.
  ChooseMatchupTeam(l.p, 0, 1);
  EXPECT_EQ(l.p.working->SlotTeamNumber[3], l.st.TeamNumbers[1]);
  EXPECT_FALSE(l.st.Slots[3].Batters.empty());
  EXPECT_FALSE(l.AnyChance(l.st.Frames[0].BatterGrid, 7));
  EXPECT_EQ(l.st.Frames[1].Caption, "Choose Team");
  ChooseMatchupTeam(l.p, 1, 2);
  // Counted after both loads, since loading a team may draw. From here on the count must not move.
  const std::uint64_t loaded = l.p.rng.DrawCount();
  const int statSet = l.p.working->StatSet;
  EXPECT_NE(l.st.AtPark, 0);
  EXPECT_FALSE(l.AnyChance(l.st.Frames[0].BatterGrid, 7));
  EXPECT_FALSE(l.AnyChance(l.st.Frames[1].PitcherGrid, 6));
  EXPECT_FALSE(l.st.Frames[0].OpposingPitcherEntries.empty());
  // The selectors stay as the caller left them.
  EXPECT_EQ(l.p.working->TeamSlot, 1);
  EXPECT_EQ(l.p.working->CurrentTeam, 1);
  // The left frame's batters face a pitcher of the right frame's team: entry 0 is the first
  // pitcher in slot 4's list.
  ChooseMatchupPitcher(l.p, 0, 0);
  EXPECT_TRUE(l.AnyChance(l.st.Frames[0].BatterGrid, 7));
  EXPECT_EQ(l.st.Slots[3].OpposingPitcher, l.st.Slots[4].Pitchers[0]);
  ChooseMatchupBatter(l.p, 1, 0);
  EXPECT_TRUE(l.AnyChance(l.st.Frames[1].PitcherGrid, 6));
  // The chances drew nothing (the team loads did).
  EXPECT_GE(loaded, draws);
  EXPECT_EQ(l.p.rng.DrawCount(), loaded);
  EXPECT_EQ(l.p.working->TeamSlot, 1);
  EXPECT_EQ(l.p.working->StatSet, statSet);
}

TEST(MatchupWindowSteps, ANewHomeTeamClearsTheLeftFramesOpponents) {
  League l;
  ActivateMatchupAnalysis(l.p);
  ChooseMatchupTeam(l.p, 0, 1);
  ChooseMatchupTeam(l.p, 1, 2);
  ChooseMatchupPitcher(l.p, 0, 1);
  // Without an opponent set beforehand, the zero expected after the team change would prove
  // nothing.
  ASSERT_NE(l.st.Slots[3].OpposingPitcher, 0);
  // An opponent is a roster number within slot 4. Kept across the change it would point at a
  // different man on the new team, so the choice and its selection are both dropped.
  ChooseMatchupTeam(l.p, 1, 3);
  EXPECT_EQ(l.p.working->SlotTeamNumber[4], l.st.TeamNumbers[3]);
  EXPECT_EQ(l.st.Slots[3].OpposingPitcher, 0);
  EXPECT_EQ(l.st.Frames[0].OpposingPitcherSelection, -1);
  EXPECT_FALSE(l.AnyChance(l.st.Frames[0].BatterGrid, 7));
  // The left frame's list is the new team's pitchers.
  ASSERT_EQ(l.st.Frames[0].OpposingPitcherEntries.size(), l.st.Slots[4].Pitchers.size());
  const PlayerRecord& first = l.p.working->PlayerTable[4][U(l.st.Slots[4].Pitchers[0])];
  EXPECT_EQ(l.st.Frames[0].OpposingPitcherEntries[0], std::string(1, first.Throws) + " " + PadRight(first.LastName, 15));
  // The team number in the record confirms that slot 4 was really reloaded and not just
  // relabelled.
  EXPECT_EQ(first.PlayerTeamNumber, l.st.TeamNumbers[3]);
}

TEST(MatchupWindowSteps, TheDashEntryAndAnEmptyRow) {
  League l;
  ActivateMatchupAnalysis(l.p);
  ChooseMatchupTeam(l.p, 0, 1);
  // Caption and row count are copied now, because the dash empties the slot at once but leaves the
  // drawn frame alone until the next rebuild.
  const std::string caption = l.st.Frames[0].Caption;
  const int rows = l.st.Frames[0].BatterGrid.Rows();
  ChooseMatchupTeam(l.p, 0, 0);
  // Nothing loaded, the frame as it was.
  EXPECT_EQ(l.p.working->SlotTeamNumber[3], 0);
  EXPECT_EQ(l.st.Frames[0].Caption, caption);
  EXPECT_EQ(l.st.Frames[0].BatterGrid.Rows(), rows);
  // A later rebuild shows no team.
  ChangeMatchupList(l.p, 0, 1);
  EXPECT_EQ(l.st.Frames[0].Caption, "Choose Team");
  // Heading and spacer remain, with no players beneath them.
  EXPECT_EQ(l.st.Frames[0].BatterGrid.Rows(), 2);
  // No card from a heading, the spacer or past the rows; one from a player row.
  EXPECT_EQ(MatchupCardOf(l.p, 0, false, 2).player, 0);
  ChooseMatchupTeam(l.p, 1, 2);
  EXPECT_EQ(MatchupCardOf(l.p, 1, false, 0).player, 0);
  EXPECT_EQ(MatchupCardOf(l.p, 1, false, 1).player, 0);
  // The flag picks the pitcher grid, and row 2 maps to the first entry of slot 4's pitcher list.
  // The request carries player, slot and team together, since a roster number alone does not
  // identify anyone.
  const PlayerCardRequest card = MatchupCardOf(l.p, 1, true, 2);
  EXPECT_EQ(card.player, l.st.Slots[4].Pitchers[0]);
  EXPECT_EQ(card.slot, 4);
  EXPECT_EQ(card.team, l.st.TeamNumbers[2]);
}

TEST(MatchupWindowSteps, StoredChoicesClampedAndKeptAtExit) {
  League l;
  SettingsRecord& r = l.p.settings->record;
  // An index past its list falls back to 0 and not to the nearest valid step: 13, 200 and display
  // 7 become 0, while 6 and 3 are within range and survive.
  r.Set(setting::MatchupMinPAIndex, 13);
  r.Set(setting::MatchupMinGamesIndex, 6);
  r.Set(setting::MatchupMinStartsIndex, 200);
  r.Set(setting::MatchupMinInningsIndex, 3);
  r.Set(setting::MatchupAnalysisDisplay, 7);
  ActivateMatchupAnalysis(l.p);
  EXPECT_EQ(l.st.MinPaIndex, 0);
  EXPECT_EQ(l.st.MinGamesIndex, 6);
  EXPECT_EQ(l.st.MinStartsIndex, 0);
  EXPECT_EQ(l.st.MinInningsIndex, 3);
  EXPECT_EQ(l.st.Display, 0);
  ChooseMatchupTeam(l.p, 0, 1);
  for (int r2 : l.st.Slots[3].Pitchers) EXPECT_GE(l.p.working->PlayerTable[3][U(r2)].PitchingTotals[kRealKind - 1].OutsPitched / 3, 75);
  ChangeMatchupList(l.p, 1, 2);
  // The new display is in the settings right after this call, before the exit.
  ChangeMatchupDisplay(l.p, 1);
  EXPECT_EQ(r.Get(setting::MatchupAnalysisDisplay), 1);
  // Stand in for what an opener saves about its caller; the exit must restore the selectors from
  // these two fields.
  l.st.AnalysisSavedTeamSlot = 2;
  l.st.AnalysisSavedCurrentTeam = 3;
  ExitMatchupAnalysis(l.p);
  EXPECT_EQ(r.Get(setting::MatchupMinGamesIndex), 2);
  EXPECT_EQ(r.Get(setting::MatchupMinInningsIndex), 3);
  EXPECT_EQ(l.p.working->TeamSlot, 2);
  EXPECT_EQ(l.p.working->CurrentTeam, 3);
  EXPECT_FALSE(l.st.Frames[0].GridsVisible);
}

// ---- During a game.

TEST(MatchupWindowSteps, DuringAGameTheMoundPitcherIsTheOpponent) {
  test::TestProgram t(77);
  Program& p = t.p();
  BuildStatLabels(p);
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  // Some plays are made first so that the analysis opens in the middle of a game; the loop ends
  // early if the game does.
  for (int n = 0; n < 30 && p.session.GameOver != "Y"; ++n) PlayNextPlay(p);
  ActivateMatchupAnalysis(p);
  MatchupAnalysisState& st = p.reports->MatchupAnalysis;
  EXPECT_TRUE(st.HideBoxesEnabled);
  EXPECT_FALSE(st.TeamListsEnabled);
  EXPECT_EQ(st.FrameSlot, (std::array<int, 2>{1, 2}));
  for (int slot = 1; slot <= 2; ++slot) {
    // Turns 1 into 2 and 2 into 1, the opposing side.
    const int other = 3 - slot;
    // Position 1 is the pitcher, so this is the roster number of the man now on the mound.
    const int mound = p.game->PlayerAtPosition[U(other)][1];
    EXPECT_EQ(st.Slots[U(slot)].OpposingPitcher, mound);
    const TextGrid& grid = st.Frames[U(slot - 1)].BatterGrid;
    ASSERT_GT(grid.Rows(), 2);
    // Column 0 holds the roster number as text, so the first listed batter can be recomputed
    // without knowing the sort order.
    const int r = std::stoi(grid.Cell(2, 0));
    const MatchupRates m = ComputeMatchupRates(p, slot, r, other, mound, 0, true, 1);
    EXPECT_EQ(grid.Cell(2, 7), MatchupRateCells(m.rates, 0)[0]);
  }
}

// What two runs are compared by: the result of each play, the final draw count and both scores. A
// single extra random draw would show in the count even if the score came out equal.
struct PlayedGame {
  std::vector<std::string> results;
  std::uint64_t draws = 0;
  int visitorRuns = 0, homeRuns = 0;
};

// A seeded headless game, stopped after `stop` plays for the analysis (or not), then
// played out.
PlayedGame PlayWithAnalysisAt(int stop, bool analyse, bool* sameState = nullptr) {
  // The fixed seed makes two runs identical apart from the analysis.
  test::TestProgram t(4242);
  Program& p = t.p();
  BuildStatLabels(p);
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  PlayedGame out;
  // The cap of 2000 plays ends the loop even if the game never reports its end.
  for (int n = 0; n < 2000 && p.session.GameOver != "Y"; ++n) {
    // The analysis runs between two plays, before play number stop. sameState is written only
    // here, so a caller passing analyse as true must supply it.
    if (n == stop && analyse) {
      // Full copies of the game core and the random source, taken before the analysis touches
      // them. The selectors need copies too, as w refers to the live working set.
      const GameCore before = *p.game;
      const RandomSource rng = p.rng;
      const WorkingSet& w = *p.working;
      const int statSet = w.StatSet, slot = w.TeamSlot, team = w.CurrentTeam;
      // As every opener does: the caller's slot and team kept for the exit.
      KeepMatchupCaller(p);
      ActivateMatchupAnalysis(p);
      // Batter and pitcher choices in both frames, the second display and both hide boxes are
      // used, so the comparison covers the calculations and the list rebuilds.
      ChooseMatchupBatter(p, 0, 0);
      ChooseMatchupBatter(p, 1, 1);
      ChooseMatchupPitcher(p, 0, 1);
      ChooseMatchupPitcher(p, 1, 0);
      ChangeMatchupDisplay(p, 1);
      ChangeMatchupHide(p, true, true);
      // The exit has to come before the comparison, because it puts the caller's slot and team
      // back.
      ExitMatchupAnalysis(p);
      *sameState = static_cast<const GameCore&>(*p.game) == before && p.rng.DrawCount() == rng.DrawCount() &&
                   w.StatSet == statSet && w.TeamSlot == slot && w.CurrentTeam == team &&
                   p.game->picker.MatchupAnalysisCall == 0 && p.game->play.MatchupOverrideBatter == 0;
    }
    PlayNextPlay(p);
    out.results.push_back(p.game->PlayResult);
  }
  out.draws = p.rng.DrawCount();
  out.visitorRuns = p.game->RunsBySide[1];
  out.homeRuns = p.game->RunsBySide[2];
  return out;
}

TEST(MatchupAnalysisInAGame, LeavesTheGameAndItsDrawsAsTheyWere) {
  // Starts false and turns true only if the stop was reached and the state matched.
  bool same = false;
  const PlayedGame with = PlayWithAnalysisAt(40, true, &same);
  const PlayedGame without = PlayWithAnalysisAt(40, false);
  EXPECT_TRUE(same);
  EXPECT_EQ(with.results, without.results);
  EXPECT_EQ(with.draws, without.draws);
  EXPECT_EQ(with.visitorRuns, without.visitorRuns);
  EXPECT_EQ(with.homeRuns, without.homeRuns);
  // More than 60 plays means that the game went well past the stop at 40, so the matching results
  // include plays made after the analysis.
  EXPECT_GT(with.results.size(), 60u);
}

}  // namespace
}  // namespace bb
