// The box search's engine: every criterion in both qualification modes at its
// boundary, the game filters, the result layouts, Details, totals, counts, the row
// cap, sorting, printing widths and a box score from a row.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/grid/number_text.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/rules_state.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "reports/box_search/box_search.h"
#include "reports/game_log/played_game_box.h"
#include "roster/player_card/card_fixture.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "support/recording_report_presenter.h"

namespace bb {
namespace {

using Strings = std::vector<std::string>;
// Narrows a count to the byte the records store. The cast wraps above 255 without notice, so a
// year such as the box format is cast to a 16-bit integer in AddHeader instead.
std::uint8_t B(int n) { return static_cast<std::uint8_t>(n); }

// Boston (3, league 1) visits Denver (45, league 2) on May 10: Boston 5 runs, 9 hits,
// 1 error; Denver 3, 7, 2. Kessler and Ortiz (pitcher) bat for Boston; Lyle (the
// catcher), Boone (pitcher) and Dunn (reliever) for Denver.
class BoxSearchTest : public test::CardFixture {
 protected:
  // The base fixture comes first because it supplies the program and league that the players are
  // written to.
  void SetUp() override {
    CardFixture::SetUp();
    const char* names[][3] = {{"Walt", "Kessler", "W. Kessler"}, {"Ned", "Ortiz", "N. Ortiz"},
                              {"Sam", "Lyle", "S. Lyle"},        {"Tom", "Boone", "T. Boone"},
                              {"Rex", "Dunn", "R. Dunn"}};
    // Record numbers run from 1 while the name table starts at 0. These numbers are the ones
    // Header puts in BoxPlayerId, so a changed order here would give the box lines to other
    // players.
    for (int n = 1; n <= 5; ++n) {
      PlayerRecord r;
      r.PlayerRecordNumber = static_cast<std::int16_t>(n);
      r.FirstName = names[n - 1][0];
      r.LastName = names[n - 1][1];
      r.ShortName = names[n - 1][2];
      WritePlayerRecord(p(), r);
    }
  }
  // Calls fill this by position, so the member order matters: {6, 3, false, 9, 12, kTeam} is June
  // 3, not a playoff, nine innings, team 12 visiting kTeam. Anything left off keeps the default
  // game.
  struct GameOf {
    int month = 5, day = 10;
    bool playoff = false;
    int inning = 9;
    int visitor = kTeam, home = kOtherTeam;
    std::vector<std::string> notes{};
  };
  // Builds the same box for whatever game is asked for: teams, date, innings, playoff flag and
  // notes vary, while the score and the player lines stay fixed. A filter test can therefore put
  // any difference in its results down to the game itself.
  static BoxScoreHeaderRecord Header(const GameOf& g) {
    BoxScoreHeaderRecord h;
    h.TeamNumber = {B(g.visitor), B(g.home)};
    h.Runs = {5, 3};
    h.Hits = {9, 7};
    h.Errors = {1, 2};
    h.GameMonth = B(g.month);
    h.GameDay = B(g.day);
    h.SavedInning = B(g.inning);
    h.PlayoffFlag = g.playoff ? "Y" : "N";
    // This array is indexed by side, so its place 0 is filler: the visitors have 2 and the home
    // side 1. TeamNumber, Runs, Hits and Errors above have no such filler and start with the
    // visitors.
    h.SideDoublePlays = {0, 2, 1};
    h.ShortBoxLineCount = B(static_cast<int>(g.notes.size()));
    for (std::size_t k = 0; k < g.notes.size(); ++k) h.ShortBoxLines[k] = g.notes[k];
    // Kessler: 4 AB, 2 H (a double and a home run, a grand slam), 1 R, 3 RBI, 1 BB,
    // 1 K, 1 HBP, 1 SH, 2 SB, 1 CS; TB 6; at shortstop 3 PO, 4 A, 1 E, 2 DP, 1 great.
    h.BoxPlayerId[BoxSideLine(1, 1)] = 1;
    // A batter's line is stored in two parts, picked by the first index. Kessler's figures are
    // split over both, so the search has to add them: 3 + 1 at-bats make the 4 that the tests
    // expect.
    BoxBattingLine& k1 = h.BattingLines[BoxHandSideLine(1, 1, 1)];
    BoxBattingLine& k2 = h.BattingLines[BoxHandSideLine(2, 1, 1)];
    // One hit in each part: the double gives 2 total bases and the home run 4, which makes the 6
    // that "TB 6" meets and "TB 7" misses.
    k1.AtBats = 3, k2.AtBats = 1, k1.BaseHits = 1, k2.BaseHits = 1, k1.Doubles = 1, k2.HomeRuns = 1;
    k1.RunsBattedIn = 3, k1.BasesOnBalls = 1, k2.Strikeouts = 1, k1.HitByPitch = 1, k2.SacrificeHits = 1;
    h.BattingExtras[BoxSideLine(1, 1)] = {1, 1, 2, 1, 1, 0};
    // Total chances come to 3 + 4 + 1 = 8, so the "TC 8" case finds Kessler and "TC 9" leaves him
    // out.
    h.FieldingLines[BoxPosSideLine(6, 1, 1)] = {1, 3, 4, 1, 2, 0, 1};
    // Ortiz started: 19 outs, 6 H (1 HR), 3 R (2 ER), 2 BB, 7 K, 1 HBP, 1 WP, 27 BF,
    // 101 pitches; game score 50 + 19 + 4 + 7 - 12 - 8 - 2 - 2 = 56.
    h.BoxPlayerId[BoxSideLine(1, 2)] = 2;
    // The last two values are the 27 batters faced and the 19 outs. In the game score, the 4 is
    // two points for each full inning after the fourth: 19 outs hold six full innings, so the
    // fifth and sixth count.
    h.PitchingLines[BoxSideLine(1, 2)] = {1, 1, 0, 0, 0, 0, 2, 3, 0, 1, 0, 27, 19};
    BoxBattingLine& o = h.PitchingAllowedLines[BoxHandSideLine(1, 1, 2)];
    o.BaseHits = 6, o.HomeRuns = 1, o.BasesOnBalls = 2, o.Strikeouts = 7, o.HitByPitch = 1;
    h.LinePitchCount[BoxSideLine(1, 2)] = 101;
    h.FieldingLines[BoxPosSideLine(1, 1, 2)] = {1, 1, 2, 0, 0, 0, 0};
    // Lyle: 3 AB, no hit; catching 8 PO, 2 passed balls; an assist in center field.
    h.BoxPlayerId[BoxSideLine(2, 1)] = 3;
    // Three at-bats put Lyle exactly on the "AB 3" boundary and below the "AB 4" search used
    // later, which is meant to find Kessler alone.
    h.BattingLines[BoxHandSideLine(1, 2, 1)].AtBats = 3;
    h.FieldingLines[BoxPosSideLine(2, 2, 1)] = {1, 8, 0, 0, 0, 0, 0};
    // A second position for the same player. With no position chosen his chances add up over both,
    // 8 putouts and 1 assist making 9, and this assist is the one that "OFA 1" finds.
    h.FieldingLines[BoxPosSideLine(8, 2, 1)] = {1, 0, 1, 0, 0, 0, 0};
    // Passed balls are kept for the line, not for a position, which is why "PB 2" still finds Lyle
    // when shortstop is the chosen position.
    h.LinePassedBalls[BoxSideLine(2, 1)] = 2;
    // Boone: 26 outs, 9 H, 5 K. Dunn: 1 out, no hit.
    h.BoxPlayerId[BoxSideLine(2, 2)] = 4;
    h.PitchingLines[BoxSideLine(2, 2)].OutsRecorded = 26;
    // Marks Boone as a starter. Dunn gets no such mark below, so his game score shows as "-" and
    // he stays out of the game score searches.
    h.PitchingLines[BoxSideLine(2, 2)].GamesStarted = 1;
    h.PitchingAllowedLines[BoxHandSideLine(2, 2, 2)].BaseHits = 9;
    h.PitchingAllowedLines[BoxHandSideLine(2, 2, 2)].Strikeouts = 5;
    h.BoxPlayerId[BoxSideLine(2, 3)] = 5;
    // One out is enough for Dunn to count as having pitched. With no hits, runs or walks allowed
    // he meets every pitching maximum in these tests, even a typed 0.
    h.PitchingLines[BoxSideLine(2, 3)].OutsRecorded = 1;
    return h;
  }
  // The game's played-game record; its box written unless `box` is false.
  int Add(const GameOf& g, bool box = true, int format = kBoxFormatYear) {
    return AddHeader(g, Header(g), box, format);
  }
  // Takes the box apart from the game so that a test can change the lines before they are written.
  // The result record and the box must still describe the same game, so g should be the one the
  // header was built from.
  int AddHeader(const GameOf& g, const BoxScoreHeaderRecord& h, bool box = true, int format = kBoxFormatYear) {
    GameResultRecord r;
    r.GameTeamNumbers = {0, B(g.visitor), B(g.home)};
    r.ScheduledMonth = B(g.month);
    r.ScheduledDay = B(g.day);
    r.BoxFormatCode = static_cast<std::int16_t>(format);
    r.ResultGameKind = g.playoff ? 'P' : 'L';
    // Indexed by side with an unused place 0, and equal to the 5 and 3 that Header stores as runs.
    r.FinalRuns = {0, 5, 3};
    // The number the new game will have once it is appended, so it must be worked out before
    // AppendGameResult. It names the box file and is returned as the game number that tests
    // compare with BoxSearchGameOfRow.
    const int n = p().calendar->GameResultCount + 1;
    r.BoxScoreName = "BOX" + std::to_string(n);
    AppendGameResult(p(), r);
    // Without this write the result record names a box file that does not exist, which is how
    // tests get a game that counts as not read.
    if (box) WriteWholeFile(t.league() / ("BOX" + std::to_string(n) + ".BOX"), EncodeBoxHeader(h));
    return n;
  }
  // Reloads the played games before searching, so games added since the last search are seen. The
  // memory and the status texts belong to the fixture and carry over from one search to the next
  // within a test.
  BoxSearchResult Search(const BoxSearchCriteria& c) {
    LoadGameScores(p());
    return RunBoxSearch(p(), c, memory, [this](const std::string& s) { statuses.push_back(s); });
  }
  // Starts at row 1 because row 0 holds no result. A total row, where there is one, is included as
  // the last value.
  static Strings Column(const TextGrid& g, int column) {
    Strings v;
    for (int row = 1; row < g.Rows(); ++row) v.push_back(g.Cell(row, column));
    return v;
  }
  BoxSearchMemory memory;
  Strings statuses;
};

// One box typed; the players (line search) or teams (game search) found in each mode.
TEST_F(BoxSearchTest, EachCriterionInBothModesAtItsBoundary) {
  Add({});
  using Fill = std::function<void(BoxSearchCriteria&)>;
  // The expected column 2 in each mode: `all` for qualifier 0, where every typed item must be met,
  // and `one` for qualifier 1, where a single item is enough.
  struct Case {
    const char* what;
    Fill fill;
    Strings all, one;
  };
  // These helpers return a function that runs later, in the case loop, so box and text are
  // captured by value. A capture by reference would outlive the parameters.
  auto bat = [](int box, const char* text) -> Fill { return [=](BoxSearchCriteria& c) { c.battingBoxes[box] = text; }; };
  auto pitch = [](int box, const char* text) -> Fill { return [=](BoxSearchCriteria& c) { c.pitchingBoxes[box] = text; }; };
  // Position 0, the default, means any position; 1 to 9 limit the search to one.
  auto field = [](int box, const char* text, int position = 0) -> Fill {
    return [=](BoxSearchCriteria& c) { c.fieldingBoxes[box] = text, c.position = position; };
  };
  // Row 0 holds the One Team boxes and row 1 the Both Teams boxes, whose limits are compared with
  // the two sides' sum: 5 + 3 = 8 runs, 9 + 7 = 16 hits.
  auto team = [](int row, int box, const char* text) -> Fill {
    return [=](BoxSearchCriteria& c) { c.teamBoxes[row][box] = text; };
  };
  const Strings kessler{"W. Kessler"}, ortiz{"N. Ortiz"}, none{};
  // Most limits come in pairs, one that the box just meets and one just past it. A typed 0 in a
  // maximum is a real limit and not an empty box: "Max H typed 0" finds Dunn alone, and "One Team
  // Max R typed 0" finds nobody.
  const Case cases[] = {
      {"H 2", bat(kBatH, "2"), kessler, kessler},
      {"H 3", bat(kBatH, "3"), none, none},
      {"TB 6", bat(kBatTB, "6"), kessler, kessler},
      {"TB 7", bat(kBatTB, "7"), none, none},
      {"GS 1", bat(kBatGS, "1"), kessler, kessler},
      {"HBP 1", bat(kBatHBP, "1"), kessler, kessler},
      {"CS 1.5", bat(kBatCS, "1.5"), none, none},
      {"AB 3", bat(kBatAB, "3"), {"W. Kessler", "S. Lyle"}, {"W. Kessler", "S. Lyle"}},
      {"pitching K 7", pitch(kPitchK, "7"), ortiz, ortiz},
      {"pitching K 8", pitch(kPitchK, "8"), none, none},
      // Boone's start: 50 + 26 + 8 + 5 - 18 = 71.
      {"game score 56", pitch(kPitchGameScore, "56"), {"N. Ortiz", "T. Boone"}, {"N. Ortiz", "T. Boone"}},
      {"game score 71", pitch(kPitchGameScore, "71"), {"T. Boone"}, {"T. Boone"}},
      {"game score 72", pitch(kPitchGameScore, "72"), none, none},
      {"pitch count 101", pitch(kPitchCount, "101"), ortiz, ortiz},
      {"BF 28", pitch(kPitchBF, "28"), none, none},
      {"WP 1", pitch(kPitchWP, "1"), ortiz, ortiz},
      // 6.2 innings ask for 19 outs; alone, the innings never qualify in the ONE mode.
      {"IP 6.2", pitch(kPitchIP, "6.2"), {"N. Ortiz", "T. Boone"}, none},
      {"IP 6.3", pitch(kPitchIP, "6.3"), {"N. Ortiz", "T. Boone"}, none},
      {"IP 7", pitch(kPitchIP, "7"), {"T. Boone"}, none},
      {"Max IP 7", pitch(kPitchMaxIP, "7"), {"N. Ortiz", "R. Dunn"}, none},
      {"Max IP 6.1", pitch(kPitchMaxIP, "6.1"), {"R. Dunn"}, none},
      {"Max H 6", pitch(kPitchMaxH, "6"), {"N. Ortiz", "R. Dunn"}, {"N. Ortiz", "R. Dunn"}},
      {"Max H typed 0", pitch(kPitchMaxH, "0"), {"R. Dunn"}, {"R. Dunn"}},
      {"Max ER 1", pitch(kPitchMaxER, "1"), {"T. Boone", "R. Dunn"}, {"T. Boone", "R. Dunn"}},
      {"E 1 at any position", field(kFieldE, "1"), kessler, kessler},
      {"E 1 at shortstop", field(kFieldE, "1", 6), kessler, kessler},
      {"E 1 at catcher", field(kFieldE, "1", 2), none, none},
      {"PO 8 at catcher", field(kFieldPO, "8", 2), {"S. Lyle"}, {"S. Lyle"}},
      {"PB 2 whatever the position", field(kFieldPB, "2", 6), {"S. Lyle"}, {"S. Lyle"}},
      {"OFA 1", field(kFieldOFA, "1"), {"S. Lyle"}, {"S. Lyle"}},
      {"TC 9", field(kFieldTC, "9"), {"S. Lyle"}, {"S. Lyle"}},
      {"TC 8", field(kFieldTC, "8"), {"W. Kessler", "S. Lyle"}, {"W. Kessler", "S. Lyle"}},
      {"Great 1", field(kFieldGreat, "1"), kessler, kessler},
      // Team boxes: the side that meets them, by its city and runs.
      {"One Team R 5", team(0, kTeamR, "5"), {"Boston 5"}, {"Boston 5"}},
      {"One Team R 6", team(0, kTeamR, "6"), none, none},
      {"One Team E 2", team(0, kTeamE, "2"), {"Denver 3"}, {"Denver 3"}},
      {"One Team GS 1", team(0, kTeamGS, "1"), {"Boston 5"}, {"Boston 5"}},
      {"One Team TB 6", team(0, kTeamTB, "6"), {"Boston 5"}, {"Boston 5"}},
      {"One Team DP 2", team(0, kTeamDP, "2"), {"Boston 5"}, {"Boston 5"}},
      {"One Team Max R 3", team(0, kTeamMaxR, "3"), {"Denver 3"}, {"Denver 3"}},
      {"One Team Max R typed 0", team(0, kTeamMaxR, "0"), none, none},
      {"Both Teams R 8", team(1, kTeamR, "8"), {"Boston 5"}, {"Boston 5"}},
      {"Both Teams R 9", team(1, kTeamR, "9"), none, none},
      {"Both Teams Max H 16", team(1, kTeamMaxH, "16"), {"Boston 5"}, {"Boston 5"}},
      {"Both Teams Max H 15", team(1, kTeamMaxH, "15"), none, none},
      // The ONE mode with a Both Teams box examines side 1 alone.
      {"Both R 8 and One Max R 3",
       [](BoxSearchCriteria& c) { c.teamBoxes[1][kTeamR] = "8", c.teamBoxes[0][kTeamMaxR] = "3"; },
       {"Denver 3"},
       {"Boston 5"}},
      // Two items: the ALL mode asks both, the ONE mode either.
      {"H 2 and K 8", [](BoxSearchCriteria& c) { c.battingBoxes[kBatH] = "2", c.pitchingBoxes[kPitchK] = "8"; },
       none,
       kessler},
      // Line minimums in a game search are tested on every line of the side.
      {"One Team R 5 and pitching K 7",
       [](BoxSearchCriteria& c) { c.teamBoxes[0][kTeamR] = "5", c.pitchingBoxes[kPitchK] = "7"; },
       {"Boston 5"},
       {"Boston 5"}},
  };
  for (const Case& c : cases) {
    for (int mode : {0, 1}) {
      // Fresh criteria for each mode, so no box typed by one case is left over for the next.
      BoxSearchCriteria criteria;
      criteria.qualifier = mode;
      c.fill(criteria);
      const BoxSearchResult r = Search(criteria);
      // Stops here on any other outcome, since the grid then has no results to compare.
      ASSERT_EQ(r.outcome, BoxSearchResult::Outcome::Done) << c.what;
      // Line rows name the player in column 2; game rows the team there.
      EXPECT_EQ(Column(r.grid, 2), mode == 0 ? c.all : c.one) << c.what << " mode " << mode;
    }
  }
}

TEST_F(BoxSearchTest, GameFiltersDatesTeamsAndNames) {
  // The games get numbers 1 to 5 in the order they are added. "Newest first" in the expected lists
  // follows these numbers, not the dates: the October playoff game is number 2 and is listed just
  // before May 10.
  const int may10 = Add({});
  const int playoff = Add({10, 2, true});
  const int extra = Add({6, 1, false, 11});
  const int short7 = Add({6, 2, false, 7});
  // Team 12, Albany, visits Boston. Header still puts Kessler on side 1, so in this game he bats
  // for Albany and Boston is his opponent.
  const int albany = Add({6, 3, false, 9, 12, kTeam});
  struct Case {
    const char* what;
    std::function<void(BoxSearchCriteria&)> fill;
    std::vector<int> games;  // the games listed, newest first
  };
  // Team and opponent choices 1 and 2 are the two leagues. From 3 on they count through
  // searchTeams, so 3 is Albany, 4 Boston and 5 Denver.
  const Case cases[] = {
      {"regular only (the start)", [](BoxSearchCriteria&) {}, {albany, short7, extra, may10}},
      {"playoffs only", [](BoxSearchCriteria& c) { c.regular = false, c.playoffs = true; }, {playoff}},
      {"both checked: nothing", [](BoxSearchCriteria& c) { c.playoffs = true; }, {}},
      {"neither: every game", [](BoxSearchCriteria& c) { c.regular = false; }, {albany, short7, extra, playoff, may10}},
      {"extra innings only", [](BoxSearchCriteria& c) { c.extraInningsOnly = true; }, {extra}},
      {"extra innings excluded", [](BoxSearchCriteria& c) { c.excludeExtraInnings = true; }, {albany, short7, may10}},
      {"both extra checks", [](BoxSearchCriteria& c) { c.extraInningsOnly = c.excludeExtraInnings = true; }, {}},
      {"minimum length 9", [](BoxSearchCriteria& c) { c.minimumGameLength = 9; }, {albany, extra, may10}},
      {"June 1 to June 2", [](BoxSearchCriteria& c) { c.firstMonth = 6, c.lastMonth = 6, c.lastDay = 2; }, {short7, extra}},
      {"team Albany", [](BoxSearchCriteria& c) { c.team = 3; }, {albany}},  // entry 3: the first team by city
      // Kessler bats for the visitors: Albany in its game, Boston in the others.
      {"opponent Albany", [](BoxSearchCriteria& c) { c.opponent = 3; }, {}},
      {"opponent Boston", [](BoxSearchCriteria& c) { c.opponent = 4; }, {albany}},
      {"league 2 team", [](BoxSearchCriteria& c) { c.team = 2; }, {}},
      {"league 2 opponent", [](BoxSearchCriteria& c) { c.opponent = 2; }, {short7, extra, may10}},
      {"league 1 opponent", [](BoxSearchCriteria& c) { c.opponent = 1; }, {albany}},
      {"league 1 team", [](BoxSearchCriteria& c) { c.team = 1; }, {albany, short7, extra, may10}},
      {"first name in lower case", [](BoxSearchCriteria& c) { c.firstName = "walt"; }, {albany, short7, extra, may10}},
      {"first name with a trailing blank", [](BoxSearchCriteria& c) { c.firstName = "Walt "; }, {}},
      {"last name", [](BoxSearchCriteria& c) { c.lastName = "KESSLER"; }, {albany, short7, extra, may10}},
  };
  for (const Case& c : cases) {
    BoxSearchCriteria criteria;
    // The list has to be in place because a chosen entry such as 3 is looked up in it.
    criteria.searchTeams = BoxSearchTeams(p());
    criteria.battingBoxes[kBatH] = "2";  // Kessler's line in every game
    c.fill(criteria);
    const BoxSearchResult r = Search(criteria);
    std::vector<int> games;
    // The name filters add a total row, which belongs to no game and gives 0, so it is left out of
    // the list.
    for (int row = 1; row < r.grid.Rows(); ++row)
      if (BoxSearchGameOfRow(r.grid, row) > 0) games.push_back(BoxSearchGameOfRow(r.grid, row));
    EXPECT_EQ(games, c.games) << c.what;
  }
  EXPECT_EQ(BoxSearchTeams(p()), (std::vector<int>{12, kTeam, kOtherTeam}));  // Albany, Boston, Denver
}

TEST_F(BoxSearchTest, InjuryAndRainNotesMakeAGameSearchWithDetails) {
  Add({5, 10, false, 9, kTeam, kOtherTeam, {"Injury: Kessler (knee), out 5 days", "Rain delay, 40 minutes"}});
  // The same score and lines but no notes, so the notes alone decide which of the two games is
  // found.
  Add({5, 11});
  BoxSearchCriteria c;
  c.battingBoxes[kBatAB] = "1";
  c.injury = true;
  BoxSearchResult r = Search(c);
  // Column 4 holds the Details text in the game layout but the opponent in the line layout, so the
  // checks below depend on this.
  ASSERT_TRUE(r.gameLayout);
  EXPECT_EQ(Column(r.grid, 0), (Strings{"1"}));
  EXPECT_EQ(Column(r.grid, 4), (Strings{"Injury: Kessler (knee), out 5 days"}));
  c.rainDelay = true;
  c.teamBoxes[0][kTeamR] = "5";
  c.teamBoxes[0][kTeamGS] = "1";
  c.teamBoxes[1][kTeamH] = "16";
  r = Search(c);
  // The injury note is quoted in full while the rain delay appears under a fixed wording. The team
  // items follow in row order: 5 runs and 1 grand slam for Boston, then the 9 + 7 = 16 hits of
  // both sides.
  EXPECT_EQ(Column(r.grid, 4),
            (Strings{"Injury: Kessler (knee), out 5 days, Rain Delay BOS 5 runs,  BOS 1 Grand Slams,  Tot 16 hits"}));
  c.injury = false;
  r = Search(c);
  EXPECT_EQ(Column(r.grid, 4), (Strings{"Rain Delay BOS 5 runs,  BOS 1 Grand Slams,  Tot 16 hits"}));
  EXPECT_EQ(r.header.Columns(), 5);
  EXPECT_EQ(r.header.Cell(0, 4), "Details");
  EXPECT_EQ(r.header.Cell(0, 3), "Opponent");
}

TEST_F(BoxSearchTest, LayoutsTotalsCountsAndUnreadSets) {
  Add({5, 10});
  Add({5, 11}, false);         // no box file
  // This box file is written, and its format code in the result record is what keeps it from being
  // read.
  Add({5, 12}, true, 1999);    // an older layout
  Add({5, 13});
  BoxSearchCriteria c;
  EXPECT_EQ(Search(c).outcome, BoxSearchResult::Outcome::NoSearchItem);
  EXPECT_EQ(Search(c).message, "You Must Select At Least One Search Item!");
  // Kessler's 3 + 1 at-bats reach 4 and nobody else's do, so each of the two readable games gives
  // one row.
  c.battingBoxes[kBatAB] = "4";
  BoxSearchResult r = Search(c);
  EXPECT_EQ(r.grid.Columns(), 19);
  EXPECT_EQ(r.header.Cell(0, 5), "   AB");
  EXPECT_EQ(r.header.Cell(0, 18), "   CS");
  EXPECT_EQ(Column(r.grid, 3), (Strings{"Boston 5", "Boston 5"}));
  EXPECT_EQ(Column(r.grid, 4), (Strings{"Denver 3", "Denver 3"}));
  EXPECT_EQ(Column(r.grid, 1), (Strings{"May 13", "May 10"}));
  EXPECT_EQ(r.status, "2 Matches Found (2 box scores not read)");
  EXPECT_EQ(r.unreadSets, 2);
  EXPECT_FALSE(r.totalRow);
  // The search goes from the newest game down to number 1, so the last status names box 1. The 4
  // includes the two games whose boxes are not read.
  EXPECT_EQ(statuses.back(), "Searching Box 1 of 4..");
  // Four texts for four games also shows that the two searches without an item reported no
  // progress.
  EXPECT_EQ(statuses.size(), 4u + 0u);

  // Naming a player is what brings the total row: the search above had none.
  c.lastName = "Kessler";
  c.battingBoxes[kBatAB] = "";
  c.battingBoxes[kBatH] = "2";
  r = Search(c);
  ASSERT_TRUE(r.totalRow);
  EXPECT_EQ(r.matches, 2);
  EXPECT_EQ(r.grid.Cell(3, 1), "Total");
  // Both games have the same line, so every total is twice one game: 4 + 4 at-bats, 1 + 1 home
  // runs, 2 + 2 stolen bases.
  EXPECT_EQ(r.grid.Cell(3, 5), "8");   // AB
  EXPECT_EQ(r.grid.Cell(3, 9), "2");   // HR
  EXPECT_EQ(r.grid.Cell(3, 17), "4");  // SB
  EXPECT_EQ(BoxSearchGameOfRow(r.grid, 3), 0);

  // Pitching: innings total as outs.
  c = {};
  c.view = 1;
  c.firstName = "Ned";
  c.pitchingBoxes[kPitchK] = "1";
  r = Search(c);
  EXPECT_EQ(r.grid.Columns(), 17);
  // 19 + 19 = 38 outs, which is 12 full innings and 2 outs over, written 12.2.
  EXPECT_EQ(Column(r.grid, 5), (Strings{" 6.1", " 6.1", " 12.2"}));
  EXPECT_EQ(Column(r.grid, 16), (Strings{"56", "56", "112"}));
  c.firstName = "";
  c.pitchingBoxes[kPitchK] = "";
  c.pitchingBoxes[kPitchMaxBB] = "5";  // every line with an out
  r = Search(c);
  // Three pitchers in each of two games make six rows. Dunn's "-" stands for no game score, and
  // with the first name cleared there is no total row.
  EXPECT_EQ(Column(r.grid, 16), (Strings{"56", "71", "-", "56", "71", "-"}));
  EXPECT_EQ(r.status, "6 Matches Found (2 box scores not read)");

  c = {};
  c.view = 2;
  c.fieldingBoxes[kFieldPB] = "2";
  r = Search(c);
  EXPECT_EQ(r.grid.Columns(), 13);
  EXPECT_EQ(r.grid.columnWidths[12], 575);
  EXPECT_EQ(r.header.Cell(0, 12), "Great");
  EXPECT_EQ(r.grid.Cell(1, 5), "9");   // TC: 8 PO, 1 A
  EXPECT_EQ(r.grid.Cell(1, 10), "1");  // OFA
  EXPECT_EQ(r.grid.Cell(1, 11), "2");  // PB
  c.fieldingBoxes[kFieldPB] = "3";
  EXPECT_EQ(Search(c).status, "No Matches Found (2 box scores not read)");
}

TEST_F(BoxSearchTest, NoGamesOneMatchAndASecondSearchReadsNothing) {
  BoxSearchCriteria c;
  c.battingBoxes[kBatTB] = "6";
  // The criteria hold a search item, so the outcome comes from the empty list of games.
  EXPECT_EQ(Search(c).outcome, BoxSearchResult::Outcome::NoGames);
  Add({});
  BoxSearchResult r = Search(c);
  EXPECT_EQ(r.status, "1 Match Found");
  EXPECT_EQ(r.headerReads, 1);
  // The same search again reads no box header, because the fixture's memory kept the one from the
  // first search.
  EXPECT_EQ(Search(c).headerReads, 0);
  // The player file too is read once while it stays as it was; a changed one again.
  EXPECT_EQ(memory.playerFileReads, 1);
  PlayerRecord renamed = ReadPlayerRecord(p(), 1);
  renamed.ShortName = "W. Kesler";
  renamed.FirstName = "Walter";
  WritePlayerRecord(p(), renamed);
  // Moves the file time two seconds on so that the change shows even if both writes fall within
  // one tick of the file system's clock. It must follow the write, which sets the time itself.
  std::filesystem::last_write_time(p().LeagueFile(kPlayerFileName),
                                   std::filesystem::last_write_time(p().LeagueFile(kPlayerFileName)) + std::chrono::seconds(2));
  c.firstName = "walter";
  r = Search(c);
  EXPECT_EQ(memory.playerFileReads, 2);
  EXPECT_EQ(r.grid.Cell(1, 2), "W. Kesler");
  c.firstName = "";
  // A played game whose box name is not "BOX" and digits is never opened.
  GameResultRecord odd;
  odd.GameTeamNumbers = {0, B(kTeam), B(kOtherTeam)};
  // The current format, so the game is turned away for its name and not for its layout.
  odd.BoxFormatCode = kBoxFormatYear;
  odd.BoxScoreName = "BOX1.BOX";
  AppendGameResult(p(), odd);
  r = Search(c);
  EXPECT_EQ(r.status, "1 Match Found (1 box score not read)");
  // The first game's header comes from memory and the second game's box is not opened, so nothing
  // is read.
  EXPECT_EQ(r.headerReads, 0);
}

TEST_F(BoxSearchTest, SortsKeepTheTotalRowLastAndDatesSortAsText) {
  Add({5, 9});
  Add({10, 2});
  Add({5, 10});
  BoxSearchCriteria c;
  c.lastName = "Kessler";
  c.battingBoxes[kBatH] = "1";
  BoxSearchResult r = Search(c);
  ASSERT_EQ(r.grid.Rows(), 5);
  EXPECT_TRUE(SortBoxSearch(r, c, 1));
  // The order is descending and by text: "Oct" is above "May", and "May 9" is above "May 10"
  // because 9 is greater than 1.
  EXPECT_EQ(Column(r.grid, 1), (Strings{"Oct 2", "May 9", "May 10", "Total"}));
  // Column 0 is refused as a sort column.
  EXPECT_TRUE(SortBoxSearch(r, c, 0) == false);
  // Numbers sort as numbers: 10 at-bats (in place of a 3) above 4 and 3.
  BoxSearchCriteria atBats;
  atBats.battingBoxes[kBatAB] = "1";
  BoxSearchResult lines = Search(atBats);
  // Row 2 is Lyle's 3 in the first listed game. Sorted as text, "10" would end up last instead of
  // first.
  lines.grid.Cell(2, 5) = "10";
  EXPECT_TRUE(SortBoxSearch(lines, atBats, 5));
  EXPECT_EQ(Column(lines.grid, 5), (Strings{"10", "4", "4", "4", "3", "3"}));
  // A team box that orders rows itself leaves the sort out.
  c.teamBoxes[1][kTeamSB] = "x";
  EXPECT_FALSE(SortBoxSearch(r, c, 5));
}

TEST_F(BoxSearchTest, RowCapAndPrintWidths) {
  // 42 games of 50 lines each: more lines than the grid takes.
  BoxScoreHeaderRecord h = Header({});
  for (int side = 1; side <= 2; ++side)
    for (int line = 1; line <= 25; ++line) {
      // Spreads the lines over record numbers 1 to 5, all of which SetUp wrote, so every line has
      // a player to name.
      h.BoxPlayerId[BoxSideLine(side, line)] = static_cast<std::int16_t>(1 + (line % 5));
      h.BattingLines[BoxHandSideLine(1, side, line)].AtBats = 2;
    }
  // 42 games of 50 lines make 2100 matches, 100 more than the grid takes. The remainder keeps the
  // day between 1 and 28 so that every date in May is valid.
  for (int g = 0; g < 42; ++g) AddHeader({5, 1 + g % 28}, h);
  BoxSearchCriteria c;
  c.battingBoxes[kBatAB] = "2";
  BoxSearchResult r = Search(c);
  EXPECT_EQ(r.matches, 2000);
  EXPECT_EQ(r.status, "2000 Matches Found");
  // Past 100 rows every column after the first takes two more characters.
  Strings lines = BoxSearchPrintLines(r.grid);
  ASSERT_EQ(lines.size(), 2001u);
  EXPECT_EQ(lines[0].substr(0, 7 + 17), LeftIn("Date", 7) + LeftIn("Player", 17));
  EXPECT_EQ(lines[0].size(), 7u + 17 + 17 + 17 + 14 * 5 + 1);  // "RBI" takes 4 + 2
  // 60 rows: one more; 40 rows: none.
  for (auto [keep, extra] : {std::pair{60, 1}, std::pair{40, 0}}) {
    TextGrid g = r.grid;
    // Cuts the grid down to reach the narrower layouts without another search.
    g.cells.resize(static_cast<std::size_t>(keep));
    lines = BoxSearchPrintLines(g);
    // The date keeps 7 characters at any size. With 60 rows a line is 7 + 3 * 16 + 13 * 4 + 5 =
    // 112 characters, with 40 rows 7 + 3 * 15 + 13 * 3 + 4 = 95.
    EXPECT_EQ(lines[1].size(), static_cast<std::size_t>(7 + 3 * (15 + extra) + 13 * (3 + extra) + (4 + extra))) << keep;
    EXPECT_EQ(lines[1].substr(0, 7), LeftIn(r.grid.Cell(1, 1), 7));
  }
}

TEST_F(BoxSearchTest, AClickedRowShowsItsBoxScore) {
  auto* shown = test::RecordReports(p());
  const int current = Add({});
  const int missing = Add({5, 11}, false);
  // An older edition's file: its teams, a line count and 85-character lines.
  Bytes older(20000, ' ');
  older[0] = kTeam;
  older[1] = kOtherTeam;
  older[158] = 2;
  const std::string first = "Boston 5, Denver 3", second = "Older box line";
  std::copy(first.begin(), first.end(), older.begin() + 159);
  std::copy(second.begin(), second.end(), older.begin() + 159 + 85);
  // Added without a box so that the hand-made file below can take its name.
  const int legacy = Add({5, 12}, false, 1999);
  WriteWholeFile(t.league() / ("BOX" + std::to_string(legacy) + ".BOX"), older);
  // ShowPlayedGameBox is called directly here, without Search, so the played games have to be
  // loaded first.
  LoadGameScores(p());
  EXPECT_EQ(ShowPlayedGameBox(p(), current), PlayedBoxShown::Shown);
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "BOX");
  EXPECT_EQ(ShowPlayedGameBox(p(), missing), PlayedBoxShown::Missing);
  // 0 is what BoxSearchGameOfRow gives for a total row, so such a row opens no box.
  EXPECT_EQ(ShowPlayedGameBox(p(), 0), PlayedBoxShown::Missing);
  EXPECT_EQ(ShowPlayedGameBox(p(), legacy), PlayedBoxShown::Older);
  // The two missing boxes in between presented nothing, so the older box is the second report.
  ASSERT_EQ(shown->presented.size(), 2u);
  EXPECT_NE(shown->presented[1].text.find("Boston 5, Denver 3"), std::string::npos);
  EXPECT_NE(shown->presented[1].text.find("Older box line"), std::string::npos);
  // A played-games name that is not "BOX" and digits is never opened.
  GameResultRecord& r = p().calendar->GameResultTable[static_cast<std::size_t>(current)];
  // Changes the table in memory alone. Loading the games again would bring back the stored name,
  // under which this same game was shown above.
  r.BoxScoreName = "..\\BOX1";
  EXPECT_EQ(ShowPlayedGameBox(p(), current), PlayedBoxShown::Missing);
}

TEST_F(BoxSearchTest, TeamEntries) {
  Rules().LeagueNames = {"American", "National"};
  const Strings entries = BoxSearchTeamEntries(p(), BoxSearchTeams(p()));
  // Two league entries, then the three teams by city. The choice in the criteria counts from 1, so
  // the team choice 3 is entries[2].
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0], "1 American            ");
  EXPECT_EQ(entries[2], "Albany         ");
  // Two teams of one city stay two entries, in number order.
  Team(kOtherTeam).TeamCity = Team(kTeam).TeamCity;
  // Denver now carries Boston's city name, and the tie is settled by the lower team number.
  EXPECT_EQ(BoxSearchTeams(p()), (std::vector<int>{12, kTeam, kOtherTeam}));
  // No team in use: the two league entries alone.
  for (int n : {kTeam, kOtherTeam, 12}) Team(n).TeamInUse = 0;
  EXPECT_EQ(BoxSearchTeamEntries(p(), BoxSearchTeams(p())).size(), 2u);
  // The digit after the point counts outs, not tenths: 19 outs are six innings and one out. The
  // leading blank keeps one-digit innings in line.
  EXPECT_EQ(BoxSearchInnings(19), " 6.1");
  EXPECT_EQ(BoxSearchInnings(18), " 6.0");
  EXPECT_EQ(BoxSearchInnings(2), " 0.2");
}

}  // namespace
}  // namespace bb
