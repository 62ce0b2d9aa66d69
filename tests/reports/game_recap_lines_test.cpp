// The recap the box-score view draws and prints: the half-inning grammar, the notes,
// the batters' scores and lines, each pitcher-of-record case with its draws queued,
// the notice of a box without per-inning figures, the printed rows, and the same
// wording as the game reports' text recap where the two agree.
#include "reports/game_recap_lines.h"

#include <tuple>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "game/text/game_recap.h"
#include "game/text/game_texts.h"
#include "game/text/text_fixture.h"
#include "platform/numbers/random_source.h"
#include "program/report_state.h"
#include "records/game/box_score_record.h"
#include "reports/report_print.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Queues the draw that makes RandomInt(n) give r.
void QueueInt(RandomSource& rng, int n, int r) { rng.Queue((r - 0.5) / n); }

TEST(RecapGrammar, HalfInningSummaries) {
  struct Case {
    RecapHalfInning x;
    bool notable;
    const char* text;
  } cases[] = {
      {{5, 1, 2, 1, 0}, true, "Scored 1 run on 2 hits and one walk."},
      {{4, 1, 0, 1, 1}, true, "Scored 1 run on one walk and an error."},
      {{9, 5, 4, 2, 1}, true, "Sent 9 batters to the plate scoring 5 runs on 4 hits, 2 walks and an error."},
      {{5, 0, 2, 1, 0}, true, "Failed to score on 2 hits and one walk."},
      {{4, 0, 2, 0, 0}, false, "Failed to score on 2 hits."},
      {{7, 2, 3, 1, 0}, true, "Sent 7 batters to the plate scoring 2 runs on 3 hits and one walk."},
      {{6, 2, 2, 1, 0}, true, "Scored 2 runs on 2 hits and one walk."},
      {{5, 0, 1, 0, 2}, true, "Failed to score on a hit, and 2 errors."},
      {{8, 0, 0, 0, 0}, true, "Sent 8 batters to the plate Failed to score."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsNotableHalfInning(c.x), c.notable) << c.text;
    EXPECT_EQ(HalfInningSummary(c.x), c.text);
  }
}

TEST(RecapGrammar, BatterScoresAndLines) {
  RecapBatterGame strikeouts;
  strikeouts.ab = 4;
  strikeouts.k = 4;
  EXPECT_TRUE(IsRecapBatter(strikeouts));
  EXPECT_EQ(BatterRecapItems(strikeouts), "4 K.");
  RecapBatterGame single;
  single.ab = 4;
  single.h = 1;
  single.runs = 1;
  EXPECT_EQ(CalculateBattingGameScore(single), 2);  // nearest(1 + 2.5) = 4, nearest(4 - 2) = 2
  EXPECT_FALSE(IsRecapBatter(single));
  RecapBatterGame cycle{5, 4, 1, 1, 1, 0, 0, 5, 0, 2, 0, 0, 1, 0, 0, 0};
  // 40 for the cycle, + 3 (runs, double) = 43; nearest(43 + 10) = 53; + 3 + 4 = 60;
  // nearest(60 - 2.5) = 58 (the half to the even neighbour).
  EXPECT_EQ(CalculateBattingGameScore(cycle), 58);
  EXPECT_EQ(BatterRecapItems(cycle), "4 for 5, double, triple, HR, 5 RBI, 2 runs, grand slam.");
  RecapBatterGame glove;
  glove.errors = 2;
  glove.great = 3;
  EXPECT_TRUE(IsRecapBatter(glove));
  EXPECT_EQ(BatterRecapItems(glove), "2 errors, 3 great plays.");
}

RecapInputs Base() {
  RecapInputs in;
  in.available = true;
  in.abbreviation = {"", "NY", "BOS"};
  in.city = {"", "New York", "Boston"};
  in.finalInning = 9;
  return in;
}

TEST(RecapLines, NotesInTheirHalfInnings) {
  RecapInputs in = Base();
  in.halves[1][3] = {4, 0, 1, 0, 0};  // not notable: the note takes the inning cell
  in.halves[2][9] = {4, 1, 2, 0, 0};
  in.halves[2][5] = {3, 1, 1, 0, 0};
  in.notes = {{3, 1, "Joe Smith", "stole home", 0, 0, 0},
              {9, 2, "Al Jones", "singled home Ray", 2, 3, 4},
              {5, 2, "Al Jones", "homered", 2, 0, 1},
              {5, 2, "", "", 1, 1, 1}};
  RandomSource rng;
  const auto lines = ComposeRecap(in, RecapRender::Drawn, rng);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].text, "Game Recap");
  EXPECT_EQ(lines[1].kind, RecapLine::Kind::Note);
  EXPECT_EQ(lines[1].inningCell, "3rd:");
  EXPECT_EQ(lines[1].text, " Joe Smith stole home. ");
  EXPECT_EQ(lines[2].inningCell, "5th:");
  EXPECT_EQ(lines[2].text, " Scored 1 run on a hit.");
  EXPECT_EQ(lines[3].inningCell, "");
  EXPECT_EQ(lines[3].text, " Al Jones homered to take the lead.  NY 0 BOS 1.");
  EXPECT_EQ(lines[4].text, " to tie the score.  NY 1 BOS 1.");
  EXPECT_EQ(lines[6].text, " Al Jones singled home Ray to win the game.  NY 3 BOS 4.");
  // Printed, the visitors' abbreviation in the score is four characters wide.
  const auto printed = ComposeRecap(in, RecapRender::Printed, rng);
  EXPECT_EQ(printed[6].text, " Al Jones singled home Ray to win the game.  NY   3 BOS 4.");
  EXPECT_EQ(rng.QueuedCount(), 0u);
}

TEST(RecapLines, NotAvailable) {
  RecapInputs in;
  RandomSource rng;
  const auto lines = ComposeRecap(in, RecapRender::Drawn, rng);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Game Recap - Not Available");
}

RecapInputs WithPitchers() {
  RecapInputs in = Base();
  in.pitcherSection = true;
  in.leadingSide = 1;
  in.trailingSide = 2;
  in.winnerSlot = 20;
  in.loserSlot = 21;
  in.runs = {0, 3, 2};
  in.winner = {"Ace Starter", 1, 1, 2, 2, 34, 27, 7, 2, 6, 0};
  in.loser = {"Lou Loser", 1, 0, 3, 3, 30, 20, 7, 2, 4, 0};
  in.winnerWins = 5;
  in.winnerLosses = 1;
  in.loserWins = 2;
  in.loserLosses = 6;
  return in;
}

std::vector<RecapLine> Pitchers(const RecapInputs& in, RandomSource& rng) {
  std::vector<RecapLine> out;
  for (const RecapLine& l : ComposeRecap(in, RecapRender::Drawn, rng))
    if (l.kind == RecapLine::Kind::Winner || l.kind == RecapLine::Kind::Save || l.kind == RecapLine::Kind::Loser) out.push_back(l);
  return out;
}

TEST(RecapPitchers, WinnerAndLoserWithTheirDraws) {
  RecapInputs in = WithPitchers();
  RandomSource rng;
  // Winner: the complete-game phrase, his lead-in, his season words; the loser's
  // lead-in and season words.
  QueueInt(rng, 10, 1);
  QueueInt(rng, 10, 3);
  QueueInt(rng, 10, 2);
  QueueInt(rng, 10, 6);
  QueueInt(rng, 10, 9);
  auto lines = Pitchers(in, rng);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, " Ace Starter went the distance for the win: 2 earned runs, 7 hits, 2 BB, 6 K. He moves to 5-1 on the season!");
  EXPECT_EQ(lines[1].text, " Lou Loser pitched 6.2 innings and took the loss: 3 earned runs, 7 hits, 2 BB, 4 K. He drops to 2-6 on the year.");
  EXPECT_EQ(rng.QueuedCount(), 0u);
  // Seven full innings are solid; a 4-0 winner gets no "!"; nor does 9-3.
  in.loser.outs = 21;
  in.winner.er = 1;
  in.winner.hits = 4;
  for (const auto& [w, l, bang] : {std::tuple{4, 0, false}, std::tuple{9, 3, false}, std::tuple{5, 0, true}}) {
    in.winnerWins = w;
    in.winnerLosses = l;
    for (int k = 0; k < 5; ++k) QueueInt(rng, 10, 7);
    lines = Pitchers(in, rng);
    EXPECT_EQ(lines[0].text.back() == '!', bang) << lines[0].text;
    EXPECT_NE(lines[0].text.find(" pitched an outstanding complete game for the win:"), std::string::npos);
    EXPECT_NE(lines[1].text.find(" pitched 7 solid innings but took the loss:"), std::string::npos);
  }
  // A shutout without hits, walks or errors is a perfect game; no draw for the phrase.
  in.runs = {0, 3, 0};
  in.winner = {"Ace Starter", 1, 1, 0, 0, 28, 27, 0, 0, 9, 1};
  QueueInt(rng, 10, 4);
  QueueInt(rng, 10, 1);
  QueueInt(rng, 10, 1);
  QueueInt(rng, 10, 1);
  lines = Pitchers(in, rng);
  EXPECT_EQ(lines[0].text, " Ace Starter pitched a perfect game: 0 BB, 9 K. He's now 5-0 on the season!");
  in.errors[1] = 1;
  for (int k = 0; k < 4; ++k) QueueInt(rng, 10, 1);
  EXPECT_NE(Pitchers(in, rng)[0].text.find(" threw a no hitter:"), std::string::npos);
  // A reliever who got one out: his innings item, then only what he allowed.
  in.winner = {"Rex Relief", 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};
  for (int k = 0; k < 4; ++k) QueueInt(rng, 10, 1);
  EXPECT_EQ(Pitchers(in, rng)[0].text, " Rex Relief picked up the win: 0.1 IP, 1 K. He's 5-0 on the season!");
  // A reliever who lost in one out draws his phrase.
  in.loser = {"Lou Loser", 0, 0, 1, 1, 3, 1, 2, 0, 0, 0};
  for (int r : {1, 1, 1, 2, 1}) QueueInt(rng, 10, r);
  EXPECT_EQ(Pitchers(in, rng)[1].text, " Lou Loser was the loser: 0.1 IP, 1 earned run, 2 hits. He goes to 2-6 on the season.");
  // In the playoffs the season words say so, though they are still drawn.
  in.playoff = true;
  for (int k = 0; k < 5; ++k) QueueInt(rng, 10, 1);
  EXPECT_NE(Pitchers(in, rng)[1].text.find(" in the playoffs."), std::string::npos);
  EXPECT_EQ(rng.QueuedCount(), 0u);
}

TEST(RecapPitchers, TheSaveCases) {
  RecapInputs in = WithPitchers();
  in.winner = {"Ace Starter", 1, 0, 1, 1, 30, 24, 5, 1, 6, 0};
  in.saverSlot = 22;
  in.saverSaves = 12;
  // Three up, three down on strikeouts, in a ninth stored with 2 batters.
  in.saver = {"Sid Closer", 0, 0, 0, 0, 3, 3, 0, 0, 3, 0};
  in.halves[2][9] = {2, 0, 0, 0, 0};
  auto save = [&](std::initializer_list<int> draws) {
    RandomSource rng;
    for (int k = 0; k < 2; ++k) QueueInt(rng, 10, 1);  // the winner's lead-in and season words
    for (int r : draws) QueueInt(rng, 10, r);
    for (int k = 0; k < 2; ++k) QueueInt(rng, 10, 1);  // the loser's
    const auto lines = Pitchers(in, rng);
    EXPECT_EQ(rng.QueuedCount(), 0u);
    return lines.size() == 3 ? lines[1].text : std::string("(no save)");
  };
  // The season ending, the wording, and the shaky draw (RandomInt(2)).
  EXPECT_EQ(save({1, 1, 1}), " Sid Closer struck out the side in the 9th to record his 12th save of the season.");
  in.halves[2][9].batters = 3;
  EXPECT_EQ(save({5, 2, 1}), " Sid Closer pitched the 9th to earn his 12th save of the year.");
  // He came in during the inning.
  in.saver = {"Sid Closer", 0, 0, 0, 0, 2, 2, 0, 0, 1, 0};
  in.halves[2][9].batters = 4;
  EXPECT_EQ(save({5, 9, 1, 1}), " Sid Closer picked up the save, his 12th of the year.");
  // More than three outs.
  in.saver = {"Sid Closer", 0, 0, 0, 0, 7, 6, 0, 0, 2, 0};
  EXPECT_EQ(save({1, 9}), " Sid Closer held Boston hitless the final 2 innings to record save number 12.");
  // A shaky inning.
  in.saver = {"Sid Closer", 0, 0, 1, 1, 6, 3, 3, 1, 0, 0};
  in.halves[2][9].batters = 6;
  EXPECT_EQ(save({1, 8, 1}), " Sid Closer pitched a shaky 9th to record his 12th save of the season.");
}

// The fixture game's recap: the half-inning, note and batter lines read as the game
// reports' text recap reads them, and the printed rows.
TEST(RecapLines, TheFixtureGameAgreesWithTheTextRecap) {
  test::TestProgram t(2468);
  Program& p = t.p();
  test::PlayFinishedTextGame(p, true);
  ASSERT_EQ(ReadBoxScore(p, "GAME.BOX", kBoxFormatYear), BoxReadResult::Read);
  p.session.GameInProgress = "N";
  p.settings->record.Set(setting::BoxScoreStyle, 1);
  const std::vector<RecapLine> drawn = DisplayRecapLines(p);
  ASSERT_GT(drawn.size(), 3u);
  EXPECT_EQ(drawn.front().text, "Game Recap");
  ReportLines text;
  DisplayGameRecap(p, text, false);
  const std::vector<std::string> textLines = text.Lines();
  int matched = 0, winner = 0;
  for (const RecapLine& l : drawn) {
    if (l.kind == RecapLine::Kind::Heading) continue;
    if (l.kind == RecapLine::Kind::Winner) ++winner;
    if (l.kind != RecapLine::Kind::HalfInning && l.kind != RecapLine::Kind::Note && l.kind != RecapLine::Kind::Batter) continue;
    // The text recap writes a note's score with the sign's blank before each number;
    // the words before the score are the same.
    const std::string words = l.kind == RecapLine::Kind::Note ? l.text.substr(0, l.text.find(". ") + 2) : l.text;
    bool found = false;
    for (const std::string& line : textLines) found = found || line.find(words) != std::string::npos;
    EXPECT_TRUE(found) << words << "\n" << ::testing::PrintToString(textLines);
    ++matched;
  }
  EXPECT_GT(matched, 2);
  EXPECT_EQ(winner, 1);
  // Printed: the heading after one empty line, the rows at column 5.
  const std::vector<PrintLine> printed = PrintRecapLines(p);
  ASSERT_GT(printed.size(), 4u);
  EXPECT_EQ(printed[0], (PrintLine{"", false, false}));
  EXPECT_EQ(printed[1], (PrintLine{"Game Recap", true, true}));
  EXPECT_TRUE(printed[2].text.rfind("RIV ", 0) == 0 || printed[2].text.rfind("LAK ", 0) == 0) << printed[2].text;
  // The box of the game being played draws no pitcher rows; at its end it does.
  p.reports->CurrentGameBox = 1;
  int pitchers = 0;
  for (const RecapLine& l : DisplayRecapLines(p)) pitchers += l.kind == RecapLine::Kind::Winner;
  EXPECT_EQ(pitchers, 0);
  p.session.BoxFileName = "Box-Game-Done";
  for (const RecapLine& l : DisplayRecapLines(p)) pitchers += l.kind == RecapLine::Kind::Winner;
  EXPECT_EQ(pitchers, 1);
  // The simple style draws no recap.
  p.settings->record.Set(setting::BoxScoreStyle, 0);
  EXPECT_TRUE(DisplayRecapLines(p).empty());
}

}  // namespace
}  // namespace bb
