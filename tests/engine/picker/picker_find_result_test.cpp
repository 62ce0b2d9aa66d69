#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/conversions/forced_result.h"
#include "engine/game_fixture.h"
#include "engine/picker/pa_draw.h"
#include "engine/picker/result_picker.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "support/stat_lines.h"

namespace bb {
namespace {

using test::Line;

// The home side's third hitter, a .300 hitter with power, against the visitors'
// starter, both of the 1990 season of league 1, first inning, bases empty.
struct Matchup : test::GameFixture {
  Matchup() : GameFixture(777) {
    EraRecord& e = p.era->EraTable(1, 1990);
    e.EraHits = 255;
    e.EraDoubles = 47;
    e.EraTriples = 6;
    e.EraHomeRuns = 22;
    e.EraWalks = 90;
    e.EraStrikeouts = 170;
    e.EraHitByPitch = 7;
    PlayerRecord& batter = Player(2, 3);
    batter.CombinedBattingLine = Line(560, 168, 32, 4, 25, 66, 95, 5, 6);
    BlockLine(batter.SplitBattingLines, 1, kRealKind) = Line(160, 46, 9, 1, 6, 18, 30, 1, 2);
    BlockLine(batter.SplitBattingLines, 2, kRealKind) = Line(400, 122, 23, 3, 19, 48, 65, 4, 4);
    PlayerRecord& pitcher = Player(1, 1);
    BlockLine(pitcher.SplitPitchingLines, 1, kRealKind) = Line(330, 85, 15, 2, 8, 32, 60, 3, 2);
    BlockLine(pitcher.SplitPitchingLines, 2, kRealKind) = Line(470, 120, 22, 3, 12, 38, 95, 3, 2);
    pitcher.CombinedPitchingLine = Line(800, 205, 37, 5, 20, 70, 155, 6, 4);
    pitcher.PitchingTotals[0].GamesPitched = 33;
    pitcher.PitchingTotals[0].OutsPitched = 650;
    // Everyday fielders of average range who played their position all season.
    for (int side = 1; side <= 2; ++side) {
      for (int pos = 1; pos <= 9; ++pos) {
        PlayerRecord& f = Player(side, pos);
        f.BattingExtrasByKind[0].GamesPlayed = 150;
        f.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition = 150;
        p.working->PositionRange[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)][static_cast<std::size_t>(pos)] = 6;
      }
    }
    p.working->PitchCountLimit[1][1] = 100;
    g.QuickPlayMode = 1;
  }
  // The home half of the first inning, the third hitter up, nobody on, 0-0.
  void Situation() {
    g.BattingSide = 2;
    g.FieldingSide = 1;
    g.Inning = 1;
    g.Outs = 0;
    g.Balls = g.Strikes = 0;
    g.CurrentBattingPlace[2] = 3;
    g.Runners.Clear();
    g.BasesOccupied.Clear();
    g.RunsBySide = {};
    g.GamePitchCount = {};  // the starter stays fresh
    g.PlayResult = "GAME-NOT-STARTED";
  }
};

// The chance of each code under the stacked bounds a call left behind.
void AddChances(std::map<std::string, double>& expected, const OutcomeRates& s, int infieldHits) {
  double bounds[] = {s.HomeRunRate, s.TripleRate, s.DoubleRate, s.HitRate, s.WalkRate, s.HitByPitchRate, s.StrikeoutRate};
  const char* codes[] = {"HR", "T", "D", "S", "W", "HBP", "K"};
  double below = 0;
  for (int i = 0; i < 7; ++i) {
    double top = std::floor(std::max(bounds[i], below));
    expected[codes[i]] += (top - below) / 1000;
    below = top;
  }
  double bang = 2 * infieldHits + 1;
  double outs = (1000 - below - bang) / 1000;
  expected["BANG"] += bang / 1000;
  expected["GB"] += outs * 0.46;
  expected["PO"] += outs * 0.54 * 0.12;
  expected["LO"] += outs * 0.54 * 0.10;
  expected["FO"] += outs * 0.54 * 0.78;
}

// The drawn code behind a result the conversions after the draw turned into an
// error; "" for a play that replaced the drawn result whatever it was.
std::string DrawnCodeOf(const std::string& code) {
  if (code == "GBE") return "GB";
  if (code == "FOE") return "FO";
  if (code == "POE" || code == "FOULE") return "PO";
  if (code == "KE" || code == "KE2") return "K";
  if (code == "CATCHER-DINGED" || code.rfind("ODD-BASES-EMPTY", 0) == 0 || code.rfind("WACKY", 0) == 0) return "";
  return code;
}

TEST(FindPlayResult, FrequenciesOfOneMatchupFollowItsChances) {
  Matchup m;
  const int n = 60000;
  std::map<std::string, int> counts;
  std::map<std::string, double> expected;
  int replaced = 0;
  for (int i = 0; i < n; ++i) {
    m.Situation();
    FindPlayResult(m.p);
    std::string drawn = DrawnCodeOf(m.g.PlayResult);
    if (drawn.empty()) {
      ++replaced;
    } else {
      ++counts[drawn];
    }
    AddChances(expected, m.g.picker.Rates, m.g.picker.InfieldHitAllowance);
  }
  // A few plays in a thousand (a hurt catcher, an odd play) replace whatever was drawn.
  double kept = 1 - replaced / double(n);
  EXPECT_LT(replaced / double(n), 0.005);
  for (auto& [code, sum] : expected) {
    double chance = sum / n * kept;
    double observed = counts[code] / double(n);
    double sigma = std::sqrt(chance * (1 - chance) / n);
    EXPECT_NEAR(observed, chance, 5 * sigma + 1e-9) << code;
  }
  for (const auto& [code, count] : counts) EXPECT_TRUE(expected.count(code)) << "unexpected " << code << " " << count;
  // A .300 hitter against a league-average pitcher hits about .300 in the replay.
  double atBats = n - counts["W"] - counts["HBP"];
  double hits = counts["S"] + counts["D"] + counts["T"] + counts["HR"];
  EXPECT_GT(hits / atBats, 0.28);
  EXPECT_LT(hits / atBats, 0.33);
}

// A fast batter of an early season with few home runs of his own: some of his drawn
// home runs are kept in the park as triples, and the play carries that mark to the
// triple's try for home; every other play, whatever the last one left, carries none.
TEST(FindPlayResult, AHomeRunKeptInTheParkMarksItsPlay) {
  Matchup m;
  m.p.era->EraTable(1, 1884) = m.p.era->EraTable(1, 1990);
  for (int side = 1; side <= 2; ++side)
    for (int idx = 1; idx <= test::kFixturePlayers; ++idx) m.Player(side, idx).StatYear = 1884;
  PlayerRecord& batter = m.Player(2, 3);
  batter.BaseRunningRating = 10;
  batter.CombinedBattingLine.HomeRuns = 1;
  int keptInPark = 0;
  for (int i = 0; i < 20000; ++i) {
    m.Situation();
    m.g.play.runners.HomeRunPlayedAsTriple = 1;
    FindPlayResult(m.p);
    const int kept = m.g.picker.TripleFromHomeRunDraw;
    ASSERT_EQ(m.g.play.runners.HomeRunPlayedAsTriple, kept) << m.g.PlayResult;
    keptInPark += kept;
  }
  EXPECT_GT(keptInPark, 50);
}

TEST(FindPlayResult, ChancesOnlyChangesNoPlay) {
  Matchup m;
  m.Situation();
  m.g.Balls = 2;
  m.g.Strikes = 1;
  m.g.PlayResult = "S";
  m.g.ChancesOnly = "Y";
  FindPlayResult(m.p);
  OutcomeRates first = m.g.picker.Rates;
  FindPlayResult(m.p);
  EXPECT_EQ(m.g.picker.Rates, first);
  EXPECT_EQ(m.g.PlayResult, "S");
  EXPECT_EQ(m.g.Balls, 2);
  EXPECT_EQ(m.g.Strikes, 1);
  EXPECT_TRUE(m.g.BasesOccupied.Empty());
  // Each chance is its own, not stacked: hits include the long hits.
  EXPECT_GT(first.HitRate, first.DoubleRate + first.TripleRate + first.HomeRunRate);
  EXPECT_LT(first.WalkRate, first.HitRate);
  EXPECT_EQ(m.g.picker.MatchupHands, "RR");
  EXPECT_EQ(m.g.picker.MatchupBatterYear, 1990);
}

TEST(FindPlayResult, ForcedResultWins) {
  Matchup m;
  m.Situation();
  SetForcedResult(m.p, "hr ");
  FindPlayResult(m.p);
  EXPECT_EQ(m.g.PlayResult, "HR");
  m.Situation();
  SetForcedResult(m.p, "FO", 8, 89, "L");
  FindPlayResult(m.p);
  EXPECT_EQ(m.g.PlayResult, "FO");
  EXPECT_EQ(m.g.play.FielderPosition, 8);
  EXPECT_EQ(m.g.BallLocation, 89);
  EXPECT_EQ(m.g.HitDepth, "L");
}

TEST(FindPlayResult, EmptyEraTableStillDrawsAResult) {
  Matchup m;
  m.p.era->EraTable(1, 1990) = EraRecord{};
  for (int i = 0; i < 500; ++i) {
    m.Situation();
    FindPlayResult(m.p);
    EXPECT_FALSE(m.g.PlayResult.empty());
    EXPECT_NE(m.g.PlayResult, "GAME-NOT-STARTED");
    const OutcomeRates& r = m.g.picker.Rates;
    for (double v : {r.HitRate, r.WalkRate, r.StrikeoutRate, r.HomeRunRate}) ASSERT_TRUE(std::isfinite(v));
  }
}

TEST(FindPlayResult, NoBatterNoResult) {
  Matchup m;
  m.Situation();
  m.g.BattingOrder[2][3] = 0;
  m.g.PlayResult = "K";
  FindPlayResult(m.p);
  EXPECT_EQ(m.g.PlayResult, "K");
}

TEST(FindPlayResult, QuickGamesAreAtBatGames) {
  Matchup m;
  m.Situation();
  m.g.PitchByPitchMode = 1;
  FindPlayResult(m.p);
  EXPECT_EQ(m.g.PitchByPitchMode, 0);
}

TEST(FindPlayResult, SwitchHitterAgainstALefty) {
  Matchup m;
  m.Situation();
  m.Player(2, 3).Bats = 'S';
  m.Player(1, 1).Throws = 'L';
  m.g.ChancesOnly = "Y";
  FindPlayResult(m.p);
  EXPECT_EQ(m.g.BatterSplit, 1);
  EXPECT_EQ(m.g.PitcherSplit, 2);
  EXPECT_EQ(m.g.picker.MatchupHands, "RL");
}

TEST(FindPlayResult, TheHandsAndMakeUpTextsFollowEachMatchupWhateverTheyHeld) {
  // The texts are kept between calls and rewritten only when they differ: whatever
  // the last matchup (or anything else) left in them, the next call's are its own.
  struct Case {
    char bats, throws;
    const char* left;  // what the texts held before the call
    const char* hands;
  };
  const Case cases[] = {{'R', 'R', "", "RR"},     {'R', 'L', "RR", "RL"},   {'L', 'L', "RL", "LL"},
                        {'L', 'R', "LRX", "LR"},  {'S', 'L', "R", "RL"},    {'S', 'R', "RL", "LR"},
                        {'R', 'R', "LL", "RR"},   {'R', 'R', "RR", "RR"}};
  Matchup m;
  for (const Case& c : cases) {
    m.Situation();
    m.Player(2, 3).Bats = c.bats;
    m.Player(1, 1).Throws = c.throws;
    m.g.ChancesOnly = "Y";
    m.g.picker.MatchupHands = c.left;
    m.g.picker.TeamMakeup = c.left;
    FindPlayResult(m.p);
    EXPECT_EQ(m.g.picker.MatchupHands, c.hands) << c.bats << c.throws << " after " << c.left;
    EXPECT_EQ(m.g.picker.TeamMakeup, "PRO") << c.bats << c.throws << " after " << c.left;
  }
}


// The matchup's names are the records' padded last names without their trailing
// blanks; a text already holding exactly that is kept, anything else is replaced.
TEST(TrimmedName, TakesThePaddedNameWithoutItsTrailingBlanks) {
  const std::string longPad = "Ng" + std::string(100, ' ');
  struct Case {
    std::string before, padded, after;
  };
  for (const Case& c : {
           Case{"", "Abbott   ", "Abbott"},
           Case{"Abbott", "Abbott   ", "Abbott"},        // kept
           Case{"Abbott", "Abbott", "Abbott"},           // no padding at all
           Case{"Abbo", "Abbott   ", "Abbott"},          // a prefix of the name
           Case{"Abbott ", "Abbott   ", "Abbott"},       // a blank too many
           Case{"Abbott  x", "Abbott   ", "Abbott"},     // longer than the name
           Case{"Barlow", "Abbott   ", "Abbott"},        // another name of the same length
           Case{"Van", "Van Dyke  ", "Van Dyke"},        // a blank inside the name stays
           Case{"Van Dyke", "Van Dyke  ", "Van Dyke"},
           Case{"X", "     ", ""},                       // all blanks
           Case{"", "", ""},
           Case{"Ng", longPad, "Ng"},                    // more padding than compared as a block
           Case{"Ngx", longPad, "Ng"},
           // Names and paddings of four to seven bytes, differing early or late.
           Case{"Abbott", "Abbott     ", "Abbott"},
           Case{"Abbott", "Abbott   x ", "Abbott   x"},
           Case{"Abbutt", "Abbott ", "Abbott"},
           Case{"Abbotx", "Abbott ", "Abbott"},
           // Names and paddings past eight bytes, differing in a whole block or its tail.
           Case{"Fitzsimmons", "Fitzsimmons    ", "Fitzsimmons"},
           Case{"Fitzsimmonz", "Fitzsimmons    ", "Fitzsimmons"},
           Case{"Gitzsimmons", "Fitzsimmons    ", "Fitzsimmons"},
           Case{"Fitzsimmons", "Fitzsimmons          x  ", "Fitzsimmons          x"},
           Case{"Ng", "Ng        x", "Ng        x"},
       }) {
    std::string out = c.before;
    AssignTrimmedName(out, c.padded);
    EXPECT_EQ(out, c.after) << "'" << c.before << "' <- '" << c.padded << "'";
  }
}

}  // namespace
}  // namespace bb
