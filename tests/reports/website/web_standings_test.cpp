// The web site's standings text: the columns of a team line, the order and games
// behind, magic numbers and clinched leaders by the setting, single-team divisions,
// several divisions and leagues, and the wild-card tables.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/website/web_standings.h"

namespace bb {
namespace {

std::string Pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

const std::string kRest = "  L10  Stk Runs  Opp   Home    Road     Div     vsL     vsR    1Run     EI";

class WebStandingsTest : public ::testing::Test {
 protected:
  WebStandingsTest() {
    in.teams.assign(241, TeamRecord{});
    in.managers.assign(241, ManagerRecord{});
    in.leagueNames = {Pad("First League", 20), Pad("Second League", 20)};
    const char* names[] = {"East", "West", "Central", "South", "North", "Coast", "Plains", "Hills"};
    for (std::size_t d = 0; d < 8; ++d) in.divisionNames[d] = Pad(names[d], 20);
  }
  TeamRecord& Team(int t, const std::string& city, int w, int l) {
    TeamRecord& r = in.teams[static_cast<std::size_t>(t)];
    r.TeamCity = Pad(city, 15);
    r.TeamInUse = 1;
    r.ReplayWins = static_cast<std::int16_t>(w);
    r.ReplayLosses = static_cast<std::int16_t>(l);
    return r;
  }
  void Remaining(int visitor, int home, int games, char status = 'U') {
    for (int g = 0; g < games; ++g) {
      ScheduleGameRecord s;
      s.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
      s.ScheduledGameStatus = status;
      in.schedule.push_back(s);
    }
  }
  // The plain line of a team with only its record (everything else zero).
  static std::string Plain(const std::string& city, const std::string& w, const std::string& l, const std::string& pct,
                           const std::string& gb, const std::string& magic, const std::string& road) {
    return "  " + Pad(city, 15) + "  " + w + " " + l + pct + gb + magic + "  0-0  " + "    " + "   0" + "    0" +
           "    0-0   " + road + "   0-0   " + "  0-0   " + "  0-0   " + "  0-0   " + "  0-0";
  }
  std::vector<std::string> Lines() { return BuildWebStandings(in); }

  WebStandingsInput in;
};

TEST_F(WebStandingsTest, OneDivisionEveryColumnOrderAndGamesBehind) {
  TeamRecord& a = Team(1, "Alpha", 10, 5);
  a.WinStreak = 12;
  a.LastTenResults = {2, 2, 1, 0, 0, 0, 0, 0, 0, 0};
  a.TeamRunTotals[1].RunsScored = 70;
  a.TeamPitchingTotals[1].RunsAllowed = 55;
  a.HomeWins = 6;
  a.HomeLosses = 2;
  a.DivisionWins = 4;
  a.DivisionLosses = 3;
  ManagerRecord& m = in.managers[1];
  m.VsLeftWins = 3;
  m.VsLeftLosses = 1;
  m.VsRightWins = 7;
  m.VsRightLosses = 4;
  m.OneRunWins = 2;
  m.OneRunLosses = 2;
  m.ExtraInningWins = 1;
  m.ExtraInningLosses = 0;
  Team(2, "Beta", 6, 9).WinStreak = -3;
  Team(3, "Gamma", 10, 5);
  Team(201, "Further", 20, 0);  // never shown
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "  First League        ");
  EXPECT_EQ(lines[1], "  East             " "  W   L   Pct    GB" + kRest);
  // The further team's higher percentage moves through the exchange sort and leaves
  // Gamma ahead of Alpha, its equal: Gamma leads, Alpha shows no games behind.
  EXPECT_EQ(lines[2], Plain("Gamma", " 10", "   5", " .667", "     -", "", " 10-5  "));
  EXPECT_EQ(lines[3], "  Alpha          " "  " " 10" " " "   5" " .667" "     -" "  2-1  " "W12" "  70" "   55"
                      "    6-2   " "  4-3  " "   4-3   " "  3-1   " "  7-4   " "  2-2   " "  1-0");
  // The streak of three takes its blank.
  std::string beta = Plain("Beta", "  6", "   9", " .400", "   4.0", "", "  6-9  ");
  beta.replace(45, 4, " L3 ");
  EXPECT_EQ(lines[4], beta);
}

TEST_F(WebStandingsTest, MagicNumbersAndClinchedLeadersBySetting) {
  struct Case {
    int mode, rivalLosses;
    bool shown, clinched;
    const char* others;
  };
  // Leader 90-50 with 10 games left; the rival has 12 left, the third team 2.
  const Case cases[] = {
      {4, 70, true, true, "    E"}, {4, 55, true, false, "    6"}, {2, 55, true, false, "    6"},
      {0, 70, false, true, ""},      {5, 55, false, false, ""},     {3, 55, true, false, "    6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " rival losses " + std::to_string(c.rivalLosses));
    in.schedule.clear();
    in.magicNumberMode = c.mode;
    Team(1, "Lead", 90, 50);
    Team(2, "Rival", 140 - c.rivalLosses, c.rivalLosses);
    Team(3, "Third", 60, 90);
    Remaining(1, 2, 10);
    Remaining(2, 11, 2);
    Remaining(3, 12, 2);
    Remaining(3, 2, 5, 'P');  // played and selected games are not left
    Remaining(3, 2, 5, 'N');
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1].find("   E# ") != std::string::npos, c.shown);
    EXPECT_EQ(lines[2].substr(0, 2), c.clinched ? "x-" : "  ");
    EXPECT_EQ(lines[2].substr(38, c.shown ? 6 : 0), c.shown ? "    - " : "");
    EXPECT_EQ(lines[3].substr(0, 7), "  Rival");
    EXPECT_EQ(lines[3].substr(38, std::string(c.others).size()), c.others);
    EXPECT_EQ(lines[4].substr(38, std::string(c.others).size()), c.others);
  }
  // Mode 3 needs three quarters of the season played.
  in.magicNumberMode = 3;
  Team(1, "Lead", 9, 1);
  Team(2, "Rival", 5, 5);
  EXPECT_EQ(Lines()[1].find("   E# "), std::string::npos);
}

TEST_F(WebStandingsTest, ASingleTeamDivisionNeverClinches) {
  in.magicNumberMode = 4;
  Team(11, "Alone", 0, 0);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // Division 2 without division 1: an empty line in place of the league's name.
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1].substr(0, 8), "  West  ");
  EXPECT_EQ(lines[2].substr(0, 7), "  Alone");
}

TEST_F(WebStandingsTest, WildCardLeavesOutOnlyTheDivisionLeaders) {
  Team(1, "One", 9, 3);
  Team(2, "Two", 6, 6);
  Team(11, "Eleven", 8, 4);
  Team(12, "Twelve", 3, 9);  // the lowest of all stays in the list
  Team(41, "Fortyone", 5, 5);
  const std::vector<std::string> lines = Lines();
  const std::vector<std::string> tail(lines.end() - 5, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "", "  Wild Card Standings", "  First League  " "    W   L   Pct    GB ",
                      "  Two            " " " "  6" " " "  6" " " " .500" " " "    -",
                      "  Twelve         " " " "  3" " " "  9" " " " .250" " " "  3.0"}));
  // The second league's block: an empty line, its name, then its division.
  const auto second = std::find(lines.begin(), lines.end(), "  Second League       ");
  ASSERT_NE(second, lines.end());
  EXPECT_EQ(*(second - 1), "");
  EXPECT_EQ((second + 1)->substr(0, 9), "  North  ");

  // Only the second league has two divisions: its table comes without the title line.
  in.teams.assign(241, TeamRecord{});
  Team(1, "One", 9, 3);
  Team(41, "Fortyone", 5, 5);
  Team(42, "Fortytwo", 4, 6);
  Team(51, "Fiftyone", 7, 3);
  const std::vector<std::string> only = Lines();
  const std::vector<std::string> last(only.end() - 3, only.end());
  EXPECT_EQ(last, (std::vector<std::string>{"", "  Second League " "    W   L   Pct    GB ",
                                            "  Fortytwo       " " " "  4" " " "  6" " " " .400" " " "    -"}));
  EXPECT_EQ(std::count(only.begin(), only.end(), "  Wild Card Standings"), 0);
}

}  // namespace
}  // namespace bb
