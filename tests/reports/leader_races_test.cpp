// The award races from the records in memory: who enters each race, the order by
// award value with each candidate's share, a pitcher among the batters, the
// designated hitters, the position filter, the capped rates, innings texts, the
// combined entries' team text and when the photo rows are placed.
#include "reports/leaders/leader_races.h"
#include "reports/leaders/leader_board_display.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/stats/award_values.h"
#include "leader_league_fixture.h"

namespace bb {
namespace {

// These set numbers count from 1. BlockLine and FieldingIndex take them as they are, but
// PitchingTotals and BattingExtrasByKind are indexed from 0, so the helpers below pass set - 1 to
// those two.
constexpr int kRealSet = 1, kReplaySet = 2;

class LeaderRacesTest : public test::LeaderLeagueTest {
 protected:
  // Returns the player count after the add, which serves as the new player's record number:
  // Player(n), LeaguePlayerExtraTable, ComboTeamsText and the records of a race are all addressed
  // by it.
  int Add(const std::string& last) {
    AddPlayer(last);
    return p.working->LeaguePlayerCount;
  }
  // A batter: his at-bats and hits split between the two hands, games at `position`
  // (none for a designated hitter).
  int Batter(const std::string& last, int set, int position, int atBats, int hits, int homeRuns = 0) {
    const int n = Add(last);
    PlayerRecord& r = Player(n);
    for (int split = 1; split <= 2; ++split) {
      StatLine& l = BlockLine(r.SplitBattingLines, split, set);
      // Integer halves, so an odd total loses one: 130 hits become 65 and 65, but 81 become 40 and
      // 40. Players made with 80 and 81 hits therefore have identical lines.
      l.AtBats = static_cast<std::int16_t>(atBats / 2);
      l.BaseHits = static_cast<std::int16_t>(hits / 2);
      l.HomeRuns = static_cast<std::uint8_t>(homeRuns / 2);
      // Ten walks against either hand whatever the arguments, so a batter of 400 at-bats has 420
      // plate appearances.
      l.BasesOnBalls = 10;
    }
    r.BattingExtrasByKind[static_cast<std::size_t>(set - 1)].GamesPlayed = 100;
    // Position 0 skips this block, and a batter without games at any position is what the race
    // lists as "DH". The games go to the real set even when the batting is for the replay set.
    if (position >= 1 && position <= 9) {
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealSet, position))].GamesAtPosition = 90;
      r.FieldingRange[static_cast<std::size_t>(position - 1)] = 7;
    }
    return n;
  }
  // No batting line is filled in, so a pitcher made here enters only the pitchers' race until a
  // test gives him at-bats or a walk.
  int Pitcher(const std::string& last, int set, int outs, int earnedRuns, int wins = 0) {
    const int n = Add(last);
    PlayerRecord& r = Player(n);
    PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(set - 1)];
    t.GamesPitched = 30;
    t.OutsPitched = static_cast<std::int16_t>(outs);
    t.EarnedRuns = static_cast<std::int16_t>(earnedRuns);
    t.Wins = static_cast<std::uint8_t>(wins);
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealSet, 1))].GamesAtPosition = 30;
    return n;
  }
  // `positionEntry` is an entry of the position list and not a position number: entry 5 is the
  // shortstop, position 6. The races are computed afresh from the records on every call, so a test
  // may change a player between two calls.
  AwardRaces Races(int set, int positionEntry = 0) {
    LeaderBoardOptions o;
    o.statSet = set;
    o.teams = LeaderBoardTeamFlags(0);
    o.primaryPosition = positionEntry;
    return ComputeAwardRaces(p, o, LeagueFieldingValuePerOut(p));
  }
  // The value the batters' race is expected to rank by, computed apart from the race. Despite its
  // name, CalcPitcherValue is used here for batters; `position` is 1 to 9 in the field and 10 for
  // the designated hitter.
  int Value(int n, int set, int position) {
    AwardValueInputs in;
    in.Player = &Player(n);
    in.Extra = &p.working->LeaguePlayerExtraTable[static_cast<std::size_t>(n)];
    in.StatSet = set;
    in.PositionNumber = position;
    in.PositionFieldingRate = LeagueFieldingValuePerOut(p);
    return CalcPitcherValue(p, in);
  }
  // Entry 0 of `records` stands for the heading, so that records[i] belongs to lines[i]. It is
  // dropped here to leave the candidates in order of place.
  static std::vector<int> Shown(const AwardRace& race) { return {race.records.begin() + 1, race.records.end()}; }
  // The last `n` characters of a line.
  static std::string Tail(const std::string& line, std::size_t n) { return line.substr(line.size() - n); }
};

TEST_F(LeaderRacesTest, BattersRankByTheirValueAtTheirMainPosition) {
  const int shortstop = Batter("Short", kRealSet, 6, 400, 130, 20);
  const int catcher = Batter("Catch", kRealSet, 2, 400, 100, 4);
  const int hitter = Batter("Hitter", kRealSet, 0, 400, 120, 30);
  const int pitcher = Pitcher("Arm", kRealSet, 600, 60);
  BlockLine(Player(pitcher).SplitBattingLines, 1, kRealSet).AtBats = 60;
  BlockLine(Player(pitcher).SplitBattingLines, 1, kRealSet).BaseHits = 30;

  const AwardRaces races = Races(kRealSet);
  std::vector<std::pair<int, int>> expected{
      {Value(shortstop, kRealSet, 6), shortstop}, {Value(catcher, kRealSet, 2), catcher}, {Value(hitter, kRealSet, 10), hitter}};
  // Highest value first; the stable sort leaves ties in the order listed, which is record order.
  std::stable_sort(expected.begin(), expected.end(), [](auto a, auto b) { return a.first > b.first; });
  // The lowest of the three must be above zero, or the pitcher's 0 would not be sure of last
  // place. It also keeps the share computed further down from dividing by zero.
  ASSERT_GT(expected[2].first, 0);
  std::vector<int> order;
  for (const auto& e : expected) order.push_back(e.second);
  order.push_back(pitcher);  // a pitcher who batted has no value in this race
  EXPECT_EQ(Shown(races.mvp), order);
  // The heading and four candidates.
  ASSERT_EQ(races.mvp.lines.size(), 5u);
  EXPECT_EQ(Tail(races.mvp.lines[1], 9), "    100.0");
  EXPECT_EQ(Tail(races.mvp.lines[4], 9), "      0.0");
  // The second's share of the leader's value.
  char share[16];
  std::snprintf(share, sizeof share, "%9.1f", 100.0 * expected[1].first / expected[0].first);
  EXPECT_EQ(Tail(races.mvp.lines[2], 9), share);

  // Every line stands under the heading, which the real statistics end with "Fld".
  EXPECT_EQ(races.mvp.lines[0].substr(0, 14), "     MVP Award");
  EXPECT_EQ(Tail(races.mvp.lines[0], 14), "  Fld      MVP");
  for (const std::string& line : races.mvp.lines) EXPECT_EQ(line.size(), races.mvp.lines[0].size()) << line;

  // The designated hitter: "DH" and no fielding range; the shortstop shows his range.
  const auto line = [&](int record) {
    // The search starts at 1 to pass over the heading's entry. A record that is not in the race
    // gives an empty string, on which the substr calls below throw.
    for (std::size_t i = 1; i < races.mvp.records.size(); ++i)
      if (races.mvp.records[i] == record) return races.mvp.lines[i];
    return std::string();
  };
  EXPECT_EQ(line(hitter).substr(4, 29), " Al Hitter" + std::string(12, ' ') + "T1     ");
  EXPECT_EQ(line(hitter).substr(33, 4), " DH ");
  // The fielding column is five wide and the share nine, which makes the last 14 characters. Only
  // the five are tested here, since the share is compared with itself.
  EXPECT_EQ(Tail(line(hitter), 14), "    -" + Tail(line(hitter), 9));
  EXPECT_EQ(Tail(line(shortstop), 14).substr(0, 5), "    7");
  EXPECT_EQ(line(shortstop).substr(33, 4), " SS ");
  // G, PA (at-bats + walks) and AB.
  EXPECT_EQ(line(shortstop).substr(37, 12), " 100 420 400");
}

TEST_F(LeaderRacesTest, ThePositionListLimitsOnlyTheBattersRace) {
  const int shortstop = Batter("Short", kRealSet, 6, 400, 130);
  const int hitter = Batter("Hitter", kRealSet, 0, 400, 120);
  const int pitcher = Pitcher("Arm", kRealSet, 600, 60, 15);
  // The list's entries: 0 the dashes, 5 "SS" (position 6), 9 "DH".
  struct Case {
    int entry;
    std::vector<int> batters;
  } cases[] = {{0, {}}, {5, {shortstop}}, {9, {hitter}}, {1, {}}};
  // Entry 1 matches neither batter, so the batters' race is empty while the pitchers' race still
  // has its man.
  for (const Case& c : cases) {
    const AwardRaces races = Races(kRealSet, c.entry);
    std::vector<int> batters = Shown(races.mvp);
    // Without a position filter both batters are in, in an order that depends on their values, so
    // the records are sorted before comparing.
    if (c.entry == 0) {
      std::sort(batters.begin(), batters.end());
      EXPECT_EQ(batters, (std::vector<int>{shortstop, hitter}));
    } else {
      EXPECT_EQ(batters, c.batters) << c.entry;
    }
    EXPECT_EQ(Shown(races.cyYoung), std::vector<int>{pitcher}) << c.entry;
  }
}

TEST_F(LeaderRacesTest, PitchersNeedOutsAndTheirRatesAreCapped) {
  const int starter = Pitcher("Starter", kReplaySet, 230, 20, 12);
  const int idle = Pitcher("Idle", kReplaySet, 0, 0);            // games but no outs
  // 50 earned runs in one out are 50 x 27 / 1 = 1350, which the line shows as 999.00.
  const int wild = Pitcher("Wild", kReplaySet, 1, 50);           // an earned run average past 999
  const int fielder = Batter("Fielder", kReplaySet, 6, 100, 30);  // one out pitched
  // Index 1 is the replay set. A single out is enough to make a fielder a candidate, so the race
  // has no higher minimum.
  Player(fielder).PitchingTotals[1].OutsPitched = 1;
  for (int split = 1; split <= 2; ++split) {
    StatLine& l = BlockLine(Player(wild).SplitPitchingLines, split, kReplaySet);
    // 400 hits and walks against each hand make 800 in a third of an inning, or 2400 per inning,
    // far past the cap on the Whip column.
    l.BaseHits = 200;
    l.BasesOnBalls = 200;
    l.AtBats = 0;
  }
  StatLine& s = BlockLine(Player(starter).SplitPitchingLines, 1, kReplaySet);
  s.AtBats = 300;
  s.BaseHits = 75;
  s.Strikeouts = 60;

  const AwardRaces races = Races(kReplaySet);
  std::vector<int> shown = Shown(races.cyYoung);
  // Only the starter's first place is fixed by this test; sorting leaves the order of the other
  // two open.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int>{starter, wild, fielder}));
  (void)idle;
  EXPECT_EQ(races.cyYoung.records[1], starter);
  EXPECT_EQ(races.cyYoung.lines[0],
            "     Cy Young Award" + std::string(17, ' ') +
                " ERA    W  L Sv    G  GS  CG Sho      IP    H HR  BB   K WP   H/9  HR/9   W/9   K/9    Whip   Avg       CY");
  for (const std::string& line : races.cyYoung.lines) EXPECT_EQ(line.size(), races.cyYoung.lines[0].size()) << line;
  const std::string& top = races.cyYoung.lines[1];
  // ERA 20 x 9 / 76.67, then W L Sv, G GS CG Sho, the innings.
  EXPECT_EQ(top.substr(33, 7), "   2.35");
  EXPECT_EQ(top.substr(40, 12), "   12  0  0 ");
  // 230 outs are 76 full innings and 2 outs over; the digit after the point counts outs and is not
  // a decimal fraction.
  EXPECT_EQ(top.substr(68, 9), "    76.2 ");
  // Hits per nine innings 75 x 27 / 230; the opponents' average 75 / 300.
  EXPECT_EQ(top.substr(95, 6), "   8.8");
  EXPECT_EQ(top.substr(top.size() - 15, 6), "  .250");
  for (std::size_t i = 1; i < races.cyYoung.records.size(); ++i) {
    if (races.cyYoung.records[i] != wild) continue;
    const std::string& line = races.cyYoung.lines[i];
    EXPECT_EQ(line.substr(33, 7), " 999.00");
    EXPECT_EQ(line.substr(line.size() - 23, 8), " 999.000");
    EXPECT_EQ(line.substr(line.size() - 15, 6), "  .000");  // no at-bats against
  }
}

TEST_F(LeaderRacesTest, InningsTexts) {
  struct Case {
    int outs;
    const char* text;
  } cases[] = {{230, " 76.2"}, {3, " 1.0"}, {0, " 0.0"}, {1, " 0.1"}, {2, " 0.2"}, {-4, " 0.0"}};
  // The text starts with a blank and its last digit runs from 0 to 2: 230 = 76 x 3 + 2 gives "
  // 76.2". A negative count prints as zero innings.
  for (const Case& c : cases) EXPECT_EQ(RaceInningsText(c.outs), c.text) << c.outs;
}

TEST_F(LeaderRacesTest, AZeroLeaderGivesZeroSharesAndEqualValuesKeepRecordOrder) {
  // Pitchers who batted: each has the value 0 in the batters' race.
  const int a = Pitcher("A", kRealSet, 30, 3);
  const int b = Pitcher("B", kRealSet, 30, 3);
  // One walk without an at-bat is enough to enter the batters' race. With both values 0 the
  // leader's value is 0 too, so a plain share would be 0 / 0; the lines must show 0.0 instead.
  for (int n : {a, b}) BlockLine(Player(n).SplitBattingLines, 2, kRealSet).BasesOnBalls = 1;
  const AwardRaces races = Races(kRealSet);
  EXPECT_EQ(Shown(races.mvp), (std::vector<int>{a, b}));
  for (std::size_t i = 1; i < races.mvp.lines.size(); ++i) EXPECT_EQ(Tail(races.mvp.lines[i], 9), "      0.0");
  // Two equal pitchers keep record order in their race too.
  EXPECT_EQ(Shown(races.cyYoung), (std::vector<int>{a, b}));
  // `candidates` has no entry for the heading, so the leader is at 0 here but at 1 in `records`
  // and `lines`.
  EXPECT_EQ(races.cyYoung.candidates[0].value, races.cyYoung.candidates[1].value);
}

TEST_F(LeaderRacesTest, ReplayRunsSavedAndCombinedEntriesTeamText) {
  const int glove = Batter("Glove", kReplaySet, 6, 300, 90);
  // OutsAtPosition counts positions from 0, so index 5 is the shortstop, whereas the league's
  // rates further down are indexed by the position number itself, 6.
  p.working->LeaguePlayerExtraTable[static_cast<std::size_t>(glove)].OutsAtPosition[5] = 300;
  Player(glove).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplaySet, 6))].GreatPlays = 20;
  // A second shortstop without great plays sets the league's rate below the first's.
  const int stone = Batter("Stone", kReplaySet, 6, 300, 70);
  p.working->LeaguePlayerExtraTable[static_cast<std::size_t>(stone)].OutsAtPosition[5] = 300;
  const int combined = Batter("Moved", kReplaySet, 0, 300, 80);
  Player(combined).PlayerTeamNumber = 701;
  // The text is looked up by record number and takes the place of the single team's name in the
  // line.
  p.reports->ComboTeamsText[static_cast<std::size_t>(combined)] = "T1/T2";

  const AwardRaces races = Races(kReplaySet);
  EXPECT_EQ(Tail(races.mvp.lines[0], 14), "   RS      MVP");
  for (std::size_t i = 1; i < races.mvp.records.size(); ++i) {
    const std::string& line = races.mvp.lines[i];
    if (races.mvp.records[i] == combined) {
      EXPECT_EQ(line.substr(25, 8), " T1/T2  ");
      // In the replay set a man without a position shows 0 runs saved, where the real set shows a
      // dash.
      EXPECT_EQ(Tail(line, 14).substr(0, 5), "    0");
    } else {
      const int n = races.mvp.records[i];
      const int saved = LeaderRunsSaved(Player(n), p.working->LeaguePlayerExtraTable[static_cast<std::size_t>(n)], 6,
                                        LeagueFieldingValuePerOut(p)[6]);
      EXPECT_NE(saved, 0);
      // With zero ruled out just above, this requires the first shortstop to be above the league's
      // rate and the second below it, so his runs saved are negative.
      EXPECT_EQ(n == glove, saved > 0);
      char text[8];
      std::snprintf(text, sizeof text, "%5d", saved);
      EXPECT_EQ(Tail(line, 14).substr(0, 5), text);
    }
  }
}

TEST_F(LeaderRacesTest, PhotoRowsNeedMoreThanFourCandidatesInEachRace) {
  for (int n = 0; n < 5; ++n) Batter("B" + std::to_string(n), kRealSet, 3, 300, 80 + n);
  for (int n = 0; n < 4; ++n) Pitcher("P" + std::to_string(n), kRealSet, 300, 30 + n);
  // Five batters but four pitchers: one short race is enough to withhold both rows.
  EXPECT_FALSE(Races(kRealSet).PhotosPlaced());
  Pitcher("P4", kRealSet, 300, 40);
  EXPECT_TRUE(Races(kRealSet).PhotosPlaced());
  // A team left out of the list takes its players out of both races.
  LeaderBoardOptions o;
  o.statSet = kRealSet;
  o.teams = LeaderBoardTeamFlags(0);
  // The players made by the fixture belong to team 1, so clearing its flag leaves both races with
  // the heading alone.
  o.teams[1] = 0;
  const AwardRaces none = ComputeAwardRaces(p, o, LeagueFieldingValuePerOut(p));
  EXPECT_EQ(none.mvp.lines.size(), 1u);
  EXPECT_EQ(none.cyYoung.lines.size(), 1u);
  EXPECT_FALSE(none.PhotosPlaced());
}

TEST_F(LeaderRacesTest, PhotoRowsStopAtTheLastCandidateAndLeaveNothingOfAnEarlierRace) {
  for (int n = 0; n < 6; ++n) Batter("B" + std::to_string(n), kRealSet, 3, 300, 80 + n);
  std::vector<int> pitchers;
  for (int n = 0; n < 6; ++n) pitchers.push_back(Pitcher("P" + std::to_string(n), kRealSet, 300, 30 + n));
  DisplayList list;
  list.SetCanvas(18000, 11000);
  std::vector<std::pair<AwardPhotoKind, int>> asked;
  // Notes the award and slot of each request, then hands it on to the real chooser, so the test
  // sees both which photos were asked for and what was drawn.
  const AwardPhotoChooser chooser = [&](AwardPhotoKind award, int slot, int record, int labelHeight) {
    asked.emplace_back(award, slot);
    LeaderPhotoRequest q;
    q.tab = LeaderTab::Mvp;
    q.award = award;
    q.slot = slot;
    q.labelHeight = labelHeight;
    return ChooseLeaderPhoto(p, record, q);
  };
  auto shown = [&](const char* image) {
    int n = 0;
    for (int slot = 0; slot < kRacePhotos; ++slot) {
      // An image may be absent from the list or present but hidden; neither counts as shown.
      const DisplayItem* item = list.Find(image, slot);
      if (item != nullptr && item->visible) ++n;
    }
    return n;
  };
  const AwardRaces six = Races(kRealSet);
  ShowAwardRaces(list, six, LeaderBoardLook{}, LeaderBoardScroll{}, chooser);
  EXPECT_EQ(shown("MvpImage"), 6);
  EXPECT_EQ(shown("CyYoungImage"), 6);
  // Six requests for each race, the batters' row first: the first is Mvp slot 0 and the last
  // CyYoung slot 5.
  EXPECT_EQ(asked.size(), 12u);
  EXPECT_EQ(asked.front(), std::make_pair(AwardPhotoKind::Mvp, 0));
  EXPECT_EQ(asked.back(), std::make_pair(AwardPhotoKind::CyYoung, 5));
  EXPECT_EQ(list.Find("MVPGrid")->cells.size(), 7u);
  // Two pitchers fewer: four candidates place no photo in either row.
  for (int n : {pitchers[4], pitchers[5]}) Player(n).PitchingTotals[0].OutsPitched = 0;
  // Cleared so that an empty list proves the second drawing asked for nothing. The display list
  // itself is kept on purpose: the images of the first drawing must no longer be visible in it,
  // even for the six batters who still qualify.
  asked.clear();
  ShowAwardRaces(list, Races(kRealSet), LeaderBoardLook{}, LeaderBoardScroll{}, chooser);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(shown("MvpImage"), 0);
  EXPECT_EQ(shown("CyYoungImage"), 0);
  EXPECT_EQ(list.Find("CyYoungGrid")->cells.size(), 5u);
}

TEST_F(LeaderRacesTest, OnlyTheLeaguesCountedPlayersAreCandidates) {
  const int counted = Batter("Counted", kRealSet, 3, 300, 90);
  Batter("Beyond", kRealSet, 3, 300, 95);
  // Add returned the count at that moment, so setting it back to this number puts the second
  // batter just past the end. His better hitting would otherwise make him a candidate.
  p.working->LeaguePlayerCount = counted;  // the table holds one record more
  EXPECT_EQ(Shown(Races(kRealSet).mvp), std::vector<int>{counted});
}

TEST_F(LeaderRacesTest, AtMostAHundredPlacesAreShown) {
  for (int n = 0; n < 105; ++n) Batter("B" + std::to_string(n), kRealSet, 3, 300, 60 + n);
  const AwardRaces races = Races(kRealSet);
  // The limit applies to the lines alone: all 105 candidates are kept, and 100 of them follow the
  // heading.
  EXPECT_EQ(races.mvp.candidates.size(), 105u);
  EXPECT_EQ(races.mvp.lines.size(), 101u);
  EXPECT_EQ(races.mvp.lines[100].substr(0, 4), " 100");
}

}  // namespace
}  // namespace bb
