/*
 * Checks leader figures at three levels: the text of one figure, a painted table, and an opening
 * panel that joins short ranking lists with a table. A test writes statistics into player records,
 * adds rows to the batter or pitcher grid, paints, and reads captions, rectangles, colours and
 * links back from the page by label number. Both sources matter: the grid rows decide who is
 * listed and in what order, while the printed figures come from the records. Labels are numbered
 * in painting order, so many expectations are arithmetic on rows and columns.
 */
#include "page/panels/leader_tables.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "game/game_preferences.h"
#include "page/page_grids.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/panels/panel_leaders.h"
#include "platform/grid/text_grid.h"
#include "platform/media/media_files.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "support/test_program.h"
#include "page/panels/leader_panel_fixture.h"
#include "support/readable_texts.h"

namespace bb {
namespace {

using F = LeaderFigure;

using test::Bat;
using test::LeaderPanelTest;
using test::Pitch;

// Both splits of a set are added first and ratios taken from the sums. For example, 2 hits in 4
// at-bats, one a home run, give .500 on base plus 5 / 4 = 1.250 slugging, so OPS 1.750; 7 earned
// runs in 60 outs give 7 * 27 / 60 = 3.15; 137 outs are 45 innings and 2 outs, printed 45.2. A
// zero divisor has no common answer: it prints .000, 0.00 or, for WHIP, an empty text.
TEST(LeaderFigureTextTest, FiguresOfBothSplitsWithTheirZeroRules) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*fill)(PlayerRecord&);
    F figure;
    const char* want;
  } cases[] = {
      {"no at-bats: average", [](PlayerRecord& p) { Bat(p, 1).BasesOnBalls = 3; }, F::Average, ".000"},
      {"no at-bats: slugging", [](PlayerRecord& p) { Bat(p, 1).BasesOnBalls = 3; }, F::Slugging, ".000"},
      {"no at-bats: OPS", [](PlayerRecord& p) { Bat(p, 1).BasesOnBalls = 3; }, F::Ops, ".000"},
      {"walks only: on-base", [](PlayerRecord& p) { Bat(p, 1).BasesOnBalls = 3; }, F::OnBase, "1.000"},
      {"no plate appearances: on-base", [](PlayerRecord&) {}, F::OnBase, ".000"},
      {"both splits added", [](PlayerRecord& p) { Bat(p, 1).AtBats = 30; Bat(p, 1).BaseHits = 10;
                                                   // 13 hits in 40 at-bats make .325; averaging the two
                                                   // splits' .333 and .300 would give .317 instead.
                                                   Bat(p, 2).AtBats = 10; Bat(p, 2).BaseHits = 3; }, F::Average, ".325"},
      {"hits of both splits", [](PlayerRecord& p) { Bat(p, 1).BaseHits = 10; Bat(p, 2).BaseHits = 3; }, F::Hits, "13"},
      {"the other set is not read", [](PlayerRecord& p) { Bat(p, 1, 2).BaseHits = 10; }, F::Hits, "0"},
      {"OPS", [](PlayerRecord& p) { Bat(p, 2).AtBats = 4; Bat(p, 2).BaseHits = 2; Bat(p, 2).HomeRuns = 1; }, F::Ops, "1.750"},
      {"games, runs, steals of the set", [](PlayerRecord& p) { p.BattingExtrasByKind[0].StolenBases = 7; }, F::StolenBases, "7"},
      {"no outs: ERA", [](PlayerRecord& p) { p.PitchingTotals[0].EarnedRuns = 4; }, F::Era, "0.00"},
      {"no outs: innings", [](PlayerRecord&) {}, F::Innings, "0.0"},
      {"no outs: WHIP blank", [](PlayerRecord& p) { Pitch(p, 1).BaseHits = 2; }, F::Whip, ""},
      {"no outs: average off hits", [](PlayerRecord& p) { Pitch(p, 1).AtBats = 2; Pitch(p, 1).BaseHits = 1; }, F::OpponentAverage, ".500"},
      {"ERA capped", [](PlayerRecord& p) { p.PitchingTotals[0].OutsPitched = 1; p.PitchingTotals[0].EarnedRuns = 50; }, F::Era, "999.00"},
      {"ERA", [](PlayerRecord& p) { p.PitchingTotals[0].OutsPitched = 60; p.PitchingTotals[0].EarnedRuns = 7; }, F::Era, "3.15"},
      {"outs without at-bats: average", [](PlayerRecord& p) { p.PitchingTotals[0].OutsPitched = 3; }, F::OpponentAverage, ".000"},
      {"innings 137 outs", [](PlayerRecord& p) { p.PitchingTotals[0].OutsPitched = 137; }, F::Innings, "45.2"},
      {"innings 135 outs", [](PlayerRecord& p) { p.PitchingTotals[0].OutsPitched = 135; }, F::Innings, "45.0"},
      {"WHIP", [](PlayerRecord& p) { p.PitchingTotals[0].OutsPitched = 9; Pitch(p, 1).BaseHits = 2; Pitch(p, 2).BasesOnBalls = 2; }, F::Whip, "1.333"},
      {"strikeouts of both splits", [](PlayerRecord& p) { Pitch(p, 1).Strikeouts = 5; Pitch(p, 2).Strikeouts = 6; }, F::PitcherStrikeouts, "11"},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, so that figures set by one fill cannot reach the next.
    PlayerRecord p;
    c.fill(p);
    EXPECT_EQ(LeaderFigureText(p, 1, c.figure), c.want) << c.what;
  }
}

// Follows the label numbering of a two-row table: 1 is the heading over ordinal, name and team, 2
// to 16 are the fifteen figure headings, and each row then takes 18 labels for its ordinal, name,
// team and fifteen figures.
TEST_F(LeaderPanelTest, BattingTableLaysOutHeadingColumnsAndRows) {
  // 4 hits in 10 at-bats give .400, and the 2 walks make it 6 times on base in 12, the .500
  // expected in label 32.
  Bat(Player(1), 1).AtBats = 10;
  Bat(Player(1), 1).BaseHits = 4;
  Bat(Player(1), 1).BasesOnBalls = 2;
  // The lower average goes in first, so Adams comes out on top only if the rows are sorted.
  Row(Batters(), 2, true, page_col::kBattingAverage, ".300");
  Row(Batters(), 1, true, page_col::kBattingAverage, ".400");
  PanelFrame f = Table(LeadersPanelBattingTable());
  // 16 + 2 * 18 = 52, which makes label 52 the last figure of the second row; the border checks at
  // the end rely on that.
  ASSERT_EQ(f.LeaderLabelIndex, 16 + 2 * 18);
  EXPECT_EQ(L(1).caption, "Batting Leaders");
  // The heading spans the ordinal, name and team (0.305 * 8000 - 14 as their shares
  // stand; the name gives what the figures' headings need, "RBI " among them).
  EXPECT_EQ(L(1).rect.left, 141);
  EXPECT_EQ(L(1).rect.top, 300);
  EXPECT_LE(L(1).rect.width, 2426);
  EXPECT_NEAR(L(1).rect.Right(), L(19).rect.Right(), 1);
  EXPECT_EQ(L(2).caption, "Avg ");
  EXPECT_NEAR(L(2).rect.left, L(1).rect.Right() - 7, 1);
  EXPECT_EQ(L(2).rect.width, 456);  // 0.057 * 8000
  EXPECT_EQ(L(16).caption, "OPS ");
  // Sorted by average: Adams first.
  EXPECT_EQ(L(17).caption, "1");
  EXPECT_EQ(L(17).rect.left, 141);
  EXPECT_EQ(L(18).caption, "  Al Adams");
  EXPECT_EQ(L(19).caption, "BOS ");
  EXPECT_EQ(L(19).rect.width, 520);  // 0.065 * 8000
  // The first value stands under the first column heading.
  EXPECT_EQ(L(20).rect.left, L(2).rect.left);
  EXPECT_EQ(L(20).caption, ".400 ");
  EXPECT_EQ(L(32).caption, ".500  ");  // on-base: two blanks
  EXPECT_EQ(L(35).caption, "2");
  EXPECT_EQ(L(36).caption, "  Al Baker");
  EXPECT_EQ(L(37).caption, "NYY ");
  // All 18 labels of the first row carry the same link, blank-padded figures included.
  for (int i = 17; i <= 34; ++i) EXPECT_EQ(page.PanelTargets[i], (PanelTarget{PanelTargetKind::Player, 1, {}})) << i;
  const DisplayItem& border = *page.Find(kPanelBorder, 1);
  // The border runs from the heading's left edge to the right and bottom edges of the last figure.
  EXPECT_EQ(border.rect.left, 141);
  EXPECT_EQ(border.rect.Right(), L(52).rect.Right());
  EXPECT_EQ(border.rect.Bottom(), L(52).rect.Bottom());
}

// A season's wide figures (three-figure innings beside two-figure complete games, a
// player combined across two clubs) in every table: no two texts of a row run into
// each other and none leaves the panel. Fixed shares of the panel ran "12" and "114.1"
// together as "12114.1" and pushed "Bal-CHU" under the first figure.
TEST_F(LeaderPanelTest, EveryTableKeepsEachRowsTextsApartAndInsideThePanel) {
  // Records 1, 2 and 5 pitch and records 2, 3 and 5 bat, so each of the four tables gets exactly
  // three rows and one label count serves them all.
  Program& p = program.p();
  struct Workhorse {
    // The first entry's 343 outs print as 114.1 innings, next to 12 complete games.
    int player, outs, completeGames, games, hits, strikeouts;
  } pitchers[] = {{1, 343, 12, 24, 190, 185}, {2, 572, 19, 33, 247, 130}, {5, 630, 24, 40, 210, 99}};
  for (const Workhorse& w : pitchers) {
    PitchingTotalsLine& t = Player(w.player).PitchingTotals[0];
    t.OutsPitched = static_cast<std::int16_t>(w.outs);
    t.CompleteGames = static_cast<std::uint8_t>(w.completeGames);
    t.GamesPitched = t.GamesStarted = static_cast<std::uint8_t>(w.games);
    t.Wins = 19, t.Losses = 12, t.EarnedRuns = 41, t.WildPitches = 18;
    StatLine& a = Pitch(Player(w.player), 1);
    a.AtBats = 900, a.BaseHits = static_cast<std::int16_t>(w.hits), a.Strikeouts = static_cast<std::int16_t>(w.strikeouts);
    a.BasesOnBalls = 28, a.HomeRuns = 7;
    // Integer division gives the keys 3, 2 and 1 for records 1, 2 and 5, so no two rows tie.
    Row(Pitchers(), w.player, true, page_col::kEra, std::to_string(3 - w.player / 2));
  }
  // Joined abbreviations are looked up by record number. Record 5 both pitches and bats, so the
  // wide team text is tried in all four tables.
  p.reports->ComboTeamsText[1] = "Bal-CHU";
  p.reports->ComboTeamsText[5] = "ALT-CHU";
  for (int r : {2, 3, 5}) {
    StatLine& b = Bat(Player(r), 1);
    b.AtBats = 620, b.BaseHits = 210, b.Doubles = 41, b.Triples = 14, b.HomeRuns = 33, b.RunsBattedIn = 130;
    b.BasesOnBalls = 101, b.Strikeouts = 145;
    Player(r).BattingExtrasByKind[0].GamesPlayed = 154;
    Player(r).BattingExtrasByKind[0].BatterRuns = 120;
    Player(r).BattingExtrasByKind[0].StolenBases = 77;
    Row(Batters(), r, true, page_col::kBattingAverage, ".339");
  }
  for (const LeaderTableSpec* spec : {&LeadersPanelBattingTable(), &LeadersPanelPitchingTable(), &BattingPanelTable(),
                                      &PitchingPanelTable()}) {
    const PanelFrame f = Table(*spec);
    ASSERT_EQ(f.LeaderLabelIndex, 16 + 3 * 18) << spec->caption;
    std::vector<const DisplayItem*> labels;
    for (int i = 1; i <= f.LeaderLabelIndex; ++i) labels.push_back(&L(i));
    // Comparing with an empty list, rather than testing a flag, makes a failure print the texts
    // that collide.
    EXPECT_EQ(test::RunTogetherTexts(page, labels, metrics.leaderWidth), std::vector<std::string>{})
        << spec->caption << (spec->rows == 20 ? " (panel)" : " (leaders)");
    // The name gave the room: the first figure's heading still stands over it.
    EXPECT_EQ(L(2).rect.left, L(20).rect.left) << spec->caption;
  }
}

TEST_F(LeaderPanelTest, TableTakesQualifiedPlayersOfShownLeaguesUpToItsRows) {
  Program& p = program.p();
  // The keys run from .399 for record 1 down to .394 for record 6, so average order equals record
  // order. Record 2, Baker, is not qualified and is therefore missing from every expected list.
  for (int r = 1; r <= 6; ++r) Row(Batters(), r, r != 2, page_col::kBattingAverage, "." + std::to_string(400 - r));
  struct Case {
    std::array<int, 2> shown;
    std::vector<std::string> want;
  } cases[] = {
      {{1, 1}, {"  Al Adams", "  Al Clark", "  Al Dunn", "  Al Evans", "  Al Ford"}},
      {{1, 0}, {"  Al Adams", "  Al Clark", "  Al Evans"}},  // 701 with league 1 only
      {{0, 1}, {"  Al Dunn", "  Al Ford"}},
      {{0, 0}, {}},
  };
  for (const Case& c : cases) {
    // The flags take effect while painting, so they have to be set before the table is painted.
    p.page->ShownLeagueFlags = c.shown;
    PanelFrame f = Table(LeadersPanelBattingTable());
    EXPECT_EQ(Names(f), c.want) << c.shown[0] << c.shown[1];
  }
  // Team 777 passes whatever is shown; a free agent never.
  Player(3).PlayerTeamNumber = 777;
  Player(1).PlayerTeamNumber = 99;
  p.page->ShownLeagueFlags = {0, 1};
  EXPECT_EQ(Names(Table(LeadersPanelBattingTable())), (std::vector<std::string>{"  Al Clark", "  Al Dunn", "  Al Ford"}));
  // Ten rows at most.
  p.page->ShownLeagueFlags = {1, 1};
  // A repeated player is not merged, so each of these rows counts by itself. With the earlier rows
  // of Clark, Dunn, Evans and Ford there are sixteen candidates for ten places.
  for (int i = 0; i < 12; ++i) Row(Batters(), 4, true, page_col::kBattingAverage, ".100");
  EXPECT_EQ(Names(Table(LeadersPanelBattingTable())).size(), 10u);
}

TEST_F(LeaderPanelTest, RowColoursFollowTheOptionsAndSkipCombinedPlayers) {
  Program& p = program.p();
  Row(Batters(), 1, true, page_col::kBattingAverage, ".400");
  Row(Batters(), 2, true, page_col::kBattingAverage, ".300");
  Row(Batters(), 3, true, page_col::kBattingAverage, ".200");
  // One label stands for its whole row: five places after the ordinal is the row's third figure.
  // The pair holds the background colour, then the text colour.
  auto colours = [&](int row) {
    const DisplayItem& l = L(17 + 18 * row + 5);
    return std::pair<std::int32_t, std::int32_t>{l.backColor, l.foreColor};
  };
  const std::pair<std::int32_t, std::int32_t> plain{0xFFFFFF, 0}, bos{0x0000FF, 0xFFFF00}, nyy{0x00FF00, 0x000080};
  // With the option off even the first row stays plain; with it on, only the first row takes its
  // team's colours.
  p.settings->record.Set(setting::HighlightLeagueLeaders, 0);
  Table(LeadersPanelBattingTable());
  EXPECT_EQ(colours(0), plain);
  EXPECT_EQ(colours(1), plain);
  p.settings->record.Set(setting::HighlightLeagueLeaders, 1);
  Table(LeadersPanelBattingTable());
  EXPECT_EQ(colours(0), bos);
  EXPECT_EQ(colours(1), plain);
  EXPECT_EQ(colours(2), plain);
  // Team 5 a favourite: Baker's row too; Clark (team 3) combined keeps black on white
  // and shows his joined abbreviations.
  p.rules->LeagueRules.FavouriteTeams[4] = 1;
  // Favourites are stored by team number minus one, so element 2 is team 3. Clark's row would earn
  // colours by this, and it is the joined text set below that keeps it plain.
  p.rules->LeagueRules.FavouriteTeams[2] = 1;
  p.reports->ComboTeamsText[3] = "BOSNYY";
  Table(LeadersPanelBattingTable());
  EXPECT_EQ(colours(1), nyy);
  EXPECT_EQ(colours(2), plain);
  // The third row starts at 17 + 2 * 18, and its team is two labels further on.
  EXPECT_EQ(L(17 + 36 + 2).caption, "BOSNYY ");
}

TEST_F(LeaderPanelTest, LeaderPhotoFallsBackByTableAndOption) {
  Program& p = program.p();
  Row(Batters(), 1, true, page_col::kBattingAverage, ".400");
  Row(Pitchers(), 2, true, page_col::kEra, "99");
  Player(1).Bats = 'S';
  // Throwing hand and batting side differ on purpose: the mirrored picture expected below can then
  // come only from the throwing hand.
  Player(2).Throws = 'L';
  Player(2).Bats = 'R';
  Player(1).PhotoFile = "#bad";
  p.settings->record.Set(setting::GenericPhotoIfMissing, 0);
  Table(LeadersPanelBattingTable());
  // The picture item exists but is hidden, and it still gets its tip.
  EXPECT_FALSE(page.Find(kPanelImage, 1)->visible);
  // Painting changes the record itself: the unusable file name is replaced by one made from last
  // and first name, even though no picture is shown.
  EXPECT_EQ(Player(1).PhotoFile, "Adams_Al.jpg");
  EXPECT_EQ(page.Find(kPanelImage, 1)->tip, " Al Adams ");

  p.settings->record.Set(setting::GenericPhotoIfMissing, 1);
  Table(LeadersPanelBattingTable());
  const DisplayItem& bat = *page.Find(kPanelImage, 1);
  ASSERT_TRUE(bat.visible);
  EXPECT_EQ(bat.picture.kind, PictureSource::Kind::Generic);
  EXPECT_EQ(bat.picture.generic, GenericRoleName(GenericRole::Batter));
  EXPECT_FALSE(bat.picture.mirrored);
  // The bottom of the photo is level with the row's bottom, its left just left of
  // the ordinal.
  EXPECT_EQ(bat.rect.Bottom(), L(17).rect.top + L(1).rect.height);
  EXPECT_EQ(bat.rect.left, 141 - 40);

  {
    PanelFrame f(p, page, metrics);
    f.Reset();
    // The frame is built by hand so that the image counter can start at 4. The table takes the
    // next number, 5, and leaves picture 1 alone.
    f.LeaderImageIndex = 4;
    PaintLeaderTable(f, LeadersPanelPitchingTable(), 1);
    EXPECT_EQ(f.LeaderImageIndex, 5);
  }
  const DisplayItem& pitch = *page.Find(kPanelImage, 5);
  ASSERT_TRUE(pitch.visible);
  EXPECT_EQ(pitch.picture.generic, GenericRoleName(GenericRole::Pitcher));
  EXPECT_TRUE(pitch.picture.mirrored);

  // His own photo, when the file is there and long enough.
  Player(1).PhotoFile = "adams.jpg";
  // Writes 42 bytes. The stream is a temporary, so the file is closed and complete at the end of
  // this statement, before the table looks for it.
  std::ofstream(photos.path() / "adams.jpg", std::ios::binary) << std::string("\xFF\xD8", 2) + std::string(40, 'x');
  Table(LeadersPanelBattingTable());
  EXPECT_EQ(page.Find(kPanelImage, 1)->picture.kind, PictureSource::Kind::File);
}

TEST_F(LeaderPanelTest, PanelPlacesListsAfterShortListsAndReadsTheSetItMust) {
  Program& p = program.p();
  // Home runs for 1, 2, 3 (2 not qualified for the table); runs batted in for 4 only;
  // no OPS row at all.
  const int hr[] = {0, 5, 9, 2};
  for (int r = 1; r <= 3; ++r) {
    // The last argument selects set 2, the one the panel has to read. Set 1 stays empty, so
    // reading the wrong set would lose the 9 and the other counts.
    Bat(Player(r), 1, 2).HomeRuns = static_cast<std::uint8_t>(hr[r]);
    Bat(Player(r), 1, 2).AtBats = 20;
  }
  Bat(Player(4), 1, 2).RunsBattedIn = 3;
  for (int r = 1; r <= 4; ++r) {
    Row(Batters(), r, r != 2, page_col::kBattingAverage, ".300");
    // Adds to the row just created. Element 0 of hr serves record 4, who has no home runs. The key
    // takes the record number besides the count, which gives equal counts a fixed order.
    Batters().cells.back()[page_col::kHomeRuns] = CountKey(hr[r > 3 ? 0 : r], r);
    Batters().cells.back()[page_col::kRbi] = CountKey(r == 4 ? 3 : 0, r);
  }
  Batters().cells.pop_back();  // no OPS row: the OPS list has none
  // Dunn comes back unqualified, with just a runs-batted-in key. That is enough for a list, which
  // does not ask for qualification as the table does.
  Row(Batters(), 4, false, page_col::kRbi, CountKey(3, 4));
  // Equal wins: the higher record number first, as the grid keys order them.
  for (int r : {1, 3}) {
    PitchingTotalsLine& t = Player(r).PitchingTotals[1];
    t.Wins = 6;
    // 30 outs without an earned run give both pitchers an ERA of 0.00.
    t.OutsPitched = 30;
    Row(Pitchers(), r, true, page_col::kWins, CountKey(6, r));
  }
  // The page asks for set 1, but the option below turns the panel to set 2.
  p.page->PageStatSet = 1;
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;  // replay figures
  PanelFrame f(p, page, metrics);
  f.Reset();
  f.CurrentTop = 300;
  DisplayOpeningLeaders(f);
  f.Finish();
  EXPECT_EQ(f.LeaderImageIndex, 8);
  EXPECT_EQ(PanelStatSet(p), 2);
  // Find the list headings and the rows under each.

  const int homeRuns = Index(f, "Home Runs"), rbi = Index(f, "Runs Batted In"), ops = Index(f, "OPS"),
            pitching = Index(f, "Pitching Leaders"), wins = Index(f, "Wins");
  // The checks that follow are offsets from this index, so they mean nothing if the heading is not
  // found.
  ASSERT_GT(homeRuns, 0);
  // Home runs: Baker (not in the table), Adams, Clark.
  EXPECT_EQ(L(homeRuns + 2).caption, "   Baker");
  // A list row has four labels, the name second and the figure fourth. Three rows after the
  // heading put the next heading at 1 + 3 * 4 = 13.
  EXPECT_EQ(L(homeRuns + 4).caption, "9 ");
  EXPECT_EQ(L(homeRuns + 6).caption, "   Adams");
  EXPECT_EQ(L(homeRuns + 10).caption, "   Clark");
  EXPECT_EQ(rbi, homeRuns + 13);
  EXPECT_EQ(L(rbi).rect.top, L(homeRuns).rect.top);
  EXPECT_EQ(L(rbi + 2).caption, "   Dunn");
  // OPS: every batter passes, in the grid's order, value "#.000".
  EXPECT_EQ(ops, rbi + 5);
  EXPECT_EQ(L(ops).rect.left, RoundTwips(0.68 * 8000));
  // The pitching table starts 2.1 heights below the third home-run row.
  EXPECT_EQ(pitching, ops + 13);
  // The third row's first label is 1 + 2 * 4 = 9 after the heading. The distance is added to the
  // frame's own place and rounded once, at the end.
  EXPECT_EQ(L(pitching).rect.top, RoundTwips(f.PlaceOf(homeRuns + 9).top + 2.1 * kPageLabelHeight));
  // The table's title and fifteen column headings fill pitching to pitching + 15, so the first row
  // begins at + 16.
  EXPECT_EQ(L(pitching + 16).caption, "1");
  EXPECT_EQ(L(pitching + 17).caption, "  Al Adams");  // equal ERA keys keep the grid's order
  EXPECT_EQ(L(pitching + 19).caption, "0.00 ");
  EXPECT_EQ(L(pitching + 20).caption, "6 ");  // replay wins
  ASSERT_GT(wins, 0);
  EXPECT_EQ(L(wins + 2).caption, "   Clark");
  EXPECT_EQ(L(wins + 6).caption, "   Adams");
  // Saves: nobody passes: under its heading a row says so, in its border.
  const int saves = Index(f, "Saves");
  EXPECT_EQ(saves, wins + 9);
  EXPECT_EQ(L(saves + 1).caption, " None");
  EXPECT_EQ(page.Find(kPanelBorder, 7)->rect.top, L(saves).rect.top);
  EXPECT_EQ(page.Find(kPanelBorder, 7)->rect.Bottom(), L(saves + 1).rect.Bottom());
  const DisplayItem* savesPicture = page.Find(kPanelImage, 7);
  // A list without rows may leave its picture item uncreated or hidden; both are accepted.
  EXPECT_TRUE(savesPicture == nullptr || !savesPicture->visible);
  EXPECT_EQ(p.page->BatterGrid.Cell(0, page_col::kOps), "OPS");
}

}  // namespace
}  // namespace bb
