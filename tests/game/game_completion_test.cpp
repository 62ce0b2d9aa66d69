#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/box_score.h"
#include "game/cards/runs_saved.h"
#include "game/game_completion.h"
#include "game/presentation/game_end_sequence.h"
#include "game/play_presentation.h"
#include "game/text/game_texts.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/presentation_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "platform/bytes/bytes.h"
#include "game/saved_game.h"
#include "game/saved_game_names.h"
#include "game/saved_games.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/journal/journal.h"
#include "store/team/team_io.h"
#include "store/league/data_folders.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/ranked_tables.h"
#include "store/league/record_book.h"
#include "records/player/player_record.h"
#include "records/game/posting_records.h"
#include "store/settings/text_tables.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "support/fixture_league.h"
#include "support/one_game_schedule.h"
#include "support/stop_points.h"
#include "support/test_program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

namespace fs = std::filesystem;


// The fixture teams with a one-game schedule (entry 1: visitors at home on June 15)
// in the league folder.
struct PostingFixture : ::testing::Test {
  explicit PostingFixture(std::uint64_t seed = 4242) : t(seed) {}
  void SetUp() override {
    FixComputerDate(CivilDate{2024, 6, 16});
    Program& p = t.p();
    test::LoadFixtureTeams(p);
    test::LayOneGameSchedule(p);
  }
  void TearDown() override { FixComputerDate(std::nullopt); }

  void PlayScheduledGame(const std::string& kind = "L") {
    StartHeadlessGame(t.p(), HeadlessGameSetup{6, 15, kind, "N", kind == "L" ? 1 : 0});
    ASSERT_TRUE(PlayHeadlessGame(t.p()).finished);
  }

  test::TestProgram t;
};

TEST_F(PostingFixture, AFinishedGameIsPostedOnce) {
  Program& p = t.p();
  LoadGameScores(p);
  PlayScheduledGame();
  const GameState& g = *p.game;
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
  EXPECT_EQ(g.GamePosted, "Y");

  // The played-game record.
  const fs::path scores = p.LeagueFile(kScoresFileName);
  ASSERT_EQ(RecordCount(scores, kGameResultRecordLength, 0.99), 1);
  Bytes rec;
  ReadRecord(scores, 1, kGameResultRecordLength, rec);
  GameResultRecord r = DecodeGameResult(rec);
  EXPECT_EQ(r.GameTeamNumbers[1], test::kFixtureVisitors);
  EXPECT_EQ(r.GameTeamNumbers[2], test::kFixtureHome);
  EXPECT_EQ(r.FinalRuns[1], g.RunsBySide[1]);
  EXPECT_EQ(r.FinalRuns[2], g.RunsBySide[2]);
  EXPECT_EQ(r.FinalHits[2], g.HitsBySide[2]);
  EXPECT_EQ(r.InningsPlayed, g.Inning);
  EXPECT_EQ(TrimRight(r.BoxScoreName), "BOX1");
  EXPECT_EQ(r.ResultGameKind, 'L');
  EXPECT_EQ(r.ScheduleIndexOfGame, 1);
  EXPECT_EQ(r.BoxFormatCode, kBoxFormatYear);
  EXPECT_EQ(TrimRight(r.DatePlayed), "06-16-2024");
  // The table in memory matches the file without reading it again.
  EXPECT_EQ(p.calendar->GameResultCount, 1);
  EXPECT_TRUE(SameFileStamp(p.calendar->GameResultStamp, StampOfFile(scores)));

  // The schedule entry.
  ReadRecord(p.LeagueFile(p.calendar->ScheduleFileName), 1, kScheduleRecordLength, rec);
  ScheduleGameRecord e = DecodeScheduleGame(rec);
  EXPECT_EQ(e.ScheduledGameStatus, 'P');
  EXPECT_EQ(TrimRight(e.BoxScoreName), "BOX1");
  EXPECT_EQ(e.FinalRuns[1], g.RunsBySide[1]);

  // The box-score set.
  EXPECT_EQ(FileLength(p.LeagueFile("BOX1.BOX")), 6u * kBoxRecordLength);
  test::TestProgram reader;
  reader.p().folders.ActiveLeagueFolder = t.league();
  ASSERT_EQ(ReadBoxScore(reader.p(), "BOX1.BOX", kBoxFormatYear), BoxReadResult::Read);
  const BoxScoreHeaderRecord& h = reader.p().game->BoxSet.BoxHeaderRecord;
  EXPECT_EQ(h.Runs[0], g.RunsBySide[1]);
  EXPECT_EQ(h.WinningSide, g.RunsBySide[1] > g.RunsBySide[2] ? 1 : 2);
  EXPECT_EQ(h.ScheduleGameNumber, 1);
  EXPECT_FALSE(FileExists(t.league() / kJournalFileName));

  // A second commit of the same game changes nothing.
  const test::Folder after = test::Snapshot(t.league());
  EXPECT_EQ(CommitFinishedGame(p), FinishedGameCommit::Refused);
  // Nor does the same schedule entry played again.
  PlayScheduledGame();
  EXPECT_EQ(CommitFinishedGame(p), FinishedGameCommit::Refused);
  // (Playing it keeps its highlights as it goes; posting adds nothing.)
  test::Folder now = test::Snapshot(t.league());
  now.erase("Highlights");
  test::Folder expected = after;
  expected.erase("Highlights");
  EXPECT_EQ(now, expected);
}

// A played-games file whose length is not a whole number of records still gives
// the next whole record number.
TEST_F(PostingFixture, APartialLastRecordStillGivesTheNextWholeNumber) {
  Program& p = t.p();
  WriteWholeFile(p.LeagueFile(kScoresFileName), Bytes(1500, 0));
  PlayScheduledGame();
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
  EXPECT_EQ(p.game->NextScoresRecord, 3);
  EXPECT_TRUE(FileExists(p.LeagueFile("BOX3.BOX")));
  EXPECT_EQ(FileLength(p.LeagueFile(kScoresFileName)), 3000u);
}

// The home team's call of a posting gives both teams their news, the visitors'
// items first: here a five-hit game for one player of each side.
TEST_F(PostingFixture, BothTeamsGetTheirNewsVisitorsFirst) {
  Program& p = t.p();
  PlayScheduledGame();
  GameState& g = *p.game;
  std::array<int, 3> star{};
  for (int side = 1; side <= 2; ++side) {
    star[U(side)] = g.BattingOrder[U(side)][1];
    PlayerRecord& r = p.working->PlayerTable[U(side)][U(star[U(side)])];
    ASSERT_EQ(r.PlayerTeamNumber, p.working->SlotTeamNumber[U(side)]);
    StatLine& today = BlockLine(r.SplitBattingLines, 2, kGameKind);
    today.AtBats = 5;
    today.BaseHits = 5;
    today.RunsBattedIn = 2;
  }
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
  const Bytes whole = ReadWholeFile(p.LeagueFile(kNewsFileName));
  std::vector<NewsItemRecord> items;
  for (std::size_t at = 0; at + kNewsItemLength <= whole.size(); at += kNewsSlotLength)
    items.push_back(DecodeNewsItem(Bytes(whole.begin() + static_cast<std::ptrdiff_t>(at),
                                         whole.begin() + static_cast<std::ptrdiff_t>(at + kNewsItemLength))));
  std::vector<int> starTeams;
  for (const NewsItemRecord& item : items) {
    for (int side = 1; side <= 2; ++side) {
      const PlayerRecord& r = p.working->PlayerTable[U(side)][U(star[U(side)])];
      if (item.NewsKind == 'P' && item.NewsPlayerNumber == r.PlayerRecordNumber) starTeams.push_back(item.NewsTeamNumber);
    }
  }
  EXPECT_EQ(starTeams, (std::vector<int>{test::kFixtureVisitors, test::kFixtureHome}));
  // Every item of the visitors comes before every item of the home team.
  bool homeSeen = false;
  for (const NewsItemRecord& item : items) {
    if (item.NewsTeamNumber == test::kFixtureHome) homeSeen = true;
    if (item.NewsTeamNumber == test::kFixtureVisitors) { EXPECT_FALSE(homeSeen); }
    EXPECT_EQ(Trim(item.NewsBoxName), "BOX1");
  }
}

// A playoff game is posted with game type "P" and leaves the schedule alone.
TEST_F(PostingFixture, APlayoffGameWritesNoScheduleEntry) {
  Program& p = t.p();
  const Bytes schedule = ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName));
  StartHeadlessGame(p, HeadlessGameSetup{10, 2, "L", "N", 0});
  ASSERT_TRUE(PlayHeadlessGame(p).finished);
  GameState& g = *p.game;
  g.PlayoffGameFlag = "Y";
  g.GamePlayoffSeries = 13;
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
  Bytes rec;
  ReadRecord(p.LeagueFile(kScoresFileName), 1, kGameResultRecordLength, rec);
  EXPECT_EQ(DecodeGameResult(rec).ResultGameKind, 'P');
  EXPECT_EQ(DecodeGameResult(rec).ScheduleIndexOfGame, 0);
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName)), schedule);
  EXPECT_EQ(g.GamePlayoffRound, 3);
  test::TestProgram reader;
  reader.p().folders.ActiveLeagueFolder = t.league();
  ASSERT_EQ(ReadBoxScore(reader.p(), "BOX1.BOX", kBoxFormatYear), BoxReadResult::Read);
  EXPECT_EQ(reader.p().game->BoxSet.BoxHeaderRecord.PlayoffRound, 3);
  EXPECT_EQ(reader.p().game->BoxSet.BoxHeaderRecord.PlayoffFlag, "Y");
}

// Posted together, the two saves of a finished game hand each team's record books,
// leaders and top performances to the work crew; the tables come out as when each
// team's own save posts them in turn, with nothing handed over.
TEST_F(PostingFixture, TablesPostedOnTheCrewMatchTheSavesInTurn) {
  test::TestProgram apart(4242);
  Program& q = apart.p();
  test::LoadFixtureTeams(q);
  test::LayOneGameSchedule(q);
  Program& p = t.p();
  for (Program* program : {&p, &q}) {
    program->rules->LeagueRules.ApplyRecordsToAllTime = 0;
    program->rules->LeagueRules.SaveComputerGameFilms = 1;
    BuildRecordCategoryNames(*program);
    StartHeadlessGame(*program, HeadlessGameSetup{6, 15, "L", "N", 1});
    ASSERT_TRUE(PlayHeadlessGame(*program).finished);
  }
  ASSERT_EQ(p.game->RunsBySide, q.game->RunsBySide);
  ASSERT_EQ(p.game->HitsBySide, q.game->HitsBySide);
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
  for (int slot = 1; slot <= 2; ++slot) {
    q.working->TeamSlot = slot;
    q.working->CurrentTeam = q.working->SlotTeamNumber[static_cast<std::size_t>(slot)];
    SaveTeamPostingGame(q);
  }
  const RankedTables& crew = p.rules->Ranked;
  const RankedTables& inTurn = q.rules->Ranked;
  EXPECT_EQ(EncodeSeasonLeaders(crew.leaders), EncodeSeasonLeaders(inTurn.leaders));
  EXPECT_EQ(EncodeTopPerformances(crew.top), EncodeTopPerformances(inTurn.top));
  // Both teams' players are among the top performances.
  std::array<bool, 3> sides{};
  for (std::size_t e = 0; e < crew.top.TopTeamNumber.size(); ++e)
    for (int side = 1; side <= 2; ++side)
      sides[static_cast<std::size_t>(side)] |= crew.top.TopValue[e] > 0 &&
                                              crew.top.TopTeamNumber[e] == p.working->SlotTeamNumber[static_cast<std::size_t>(side)];
  EXPECT_TRUE(sides[1] && sides[2]);
  const auto& books = crew.leagueBook.table.Records();
  const auto& booksInTurn = inTurn.leagueBook.table.Records();
  ASSERT_EQ(books.size(), booksInTurn.size());
  int marks = 0;
  for (std::size_t r = 0; r < books.size(); ++r) {
    EXPECT_EQ(EncodeRecordBookRecord(books[r]), EncodeRecordBookRecord(booksInTurn[r])) << "record " << r + 1;
    marks += books[r].RecordValues[0] > 0;
  }
  EXPECT_GT(marks, 0);
  // The box score laid out on the crew through the home team's save is the one the
  // home call lays out itself.
  const Bytes box = ReadWholeFile(p.LeagueFile("BOX1.BOX"));
  EXPECT_EQ(box.size(), 6u * kBoxRecordLength);
  EXPECT_TRUE(box == ReadWholeFile(q.LeagueFile("BOX1.BOX")));
  // So is the film laid out on the crew through the visiting team's save: every page.
  const std::string film = GameFilmFileName(p);
  ASSERT_EQ(film, GameFilmFileName(q));
  const Bytes pages = ReadWholeFile(p.LeagueFile(film));
  ASSERT_GT(p.game->FilmPageNumber, 0);
  EXPECT_EQ(pages.size(), static_cast<std::size_t>(p.game->FilmPageNumber) * kFilmPageRecordLength);
  EXPECT_TRUE(pages == ReadWholeFile(q.LeagueFile(film)));
}

// Games queued in one commit take consecutive played-game records and box-score
// names; nothing reaches the files before the commit.
// A second scheduled game, the first's pairing a day later (June 16), in memory and
// in the league's schedule file.
void AddSecondScheduledGame(Program& p) {
  CalendarState& c = *p.calendar;
  c.ScheduleTable.push_back(c.ScheduleTable[1]);
  c.ScheduleTable[2].ScheduledDay = 16;
  c.ScheduledGameCount = 2;
  WriteRecord(p.LeagueFile(c.ScheduleFileName), 2, kScheduleRecordLength, EncodeScheduleGame(c.ScheduleTable[2]));
}

TEST_F(PostingFixture, GamesQueuedTogetherTakeConsecutiveRecords) {
  Program& p = t.p();
  CalendarState& c = *p.calendar;
  AddSecondScheduledGame(p);
  LoadGameScores(p);
  const test::Folder before = test::Snapshot(t.league());
  Journal j(t.league());
  for (int entry = 1; entry <= 2; ++entry) {
    StartHeadlessGame(p, HeadlessGameSetup{6, 14 + entry, "L", "N", entry});
    ASSERT_TRUE(PlayHeadlessGame(p).finished);
    ASSERT_EQ(QueueFinishedGame(p, j), FinishedGameCommit::Posted);
    EXPECT_EQ(p.game->NextScoresRecord, entry);
  }
  EXPECT_EQ(test::Snapshot(t.league()).count("BOX1.BOX"), 0u);
  EXPECT_EQ(before.count(kScoresFileName), test::Snapshot(t.league()).count(kScoresFileName));
  j.Commit();
  NoteGameResultsWritten(p);
  EXPECT_EQ(c.GameResultCount, 2);
  EXPECT_EQ(TrimRight(c.GameResultTable[2].BoxScoreName), "BOX2");
  EXPECT_EQ(c.GameResultTable[2].ScheduleIndexOfGame, 2);
  EXPECT_TRUE(FileExists(p.LeagueFile("BOX1.BOX")));
  EXPECT_TRUE(FileExists(p.LeagueFile("BOX2.BOX")));
}

// The league's fielding totals kept in memory take a posted game's counts: they stay
// what the league's files give, read afresh, once both teams are saved, without
// being read again.
TEST_F(PostingFixture, KeptFieldingTotalsTakeThePostedGame) {
  Program& p = t.p();
  for (int slot = 1; slot <= 2; ++slot) {
    p.working->TeamSlot = slot;
    p.working->CurrentTeam = p.working->SlotTeamNumber[U(slot)];
    SaveTeam(p);
  }
  const FieldingRunTable before = LeagueFieldingTotals(p);
  PlayScheduledGame();
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
  const FieldingRunTable& kept = LeagueFieldingTotals(p);
  const FieldingRunTable fresh = LeagueFieldingRunTable(p);
  double added = 0;
  for (std::size_t pos = 1; pos <= 9; ++pos) {
    SCOPED_TRACE(pos);
    EXPECT_NEAR(kept.outs[pos], fresh.outs[pos], 1e-9);
    EXPECT_NEAR(kept.value[pos], fresh.value[pos], 1e-9);
    added += kept.outs[pos] - before.outs[pos];
  }
  // Both sides' fielders, nine positions each, for every out of the game.
  EXPECT_GE(added, 2 * 9 * 24);
}

TEST_F(PostingFixture, AnExhibitionGameChangesNoFile) {
  Program& p = t.p();
  const test::Folder before = test::Snapshot(t.league());
  PlayScheduledGame("E");
  EXPECT_EQ(CommitFinishedGame(p), FinishedGameCommit::Exhibition);
  EXPECT_EQ(test::Snapshot(t.league()), before);
}

// The box's team totals lines: the visitors' batting totals (the first line of
// fifteen blanks and a count) and each side's pitching totals (twenty-five blanks and
// the innings), in side order.
std::string VisitorBattingTotals(const std::vector<std::string>& box) {
  for (const std::string& l : box)
    if (l.size() > 17 && l.compare(0, 15, std::string(15, ' ')) == 0 && std::isdigit(static_cast<unsigned char>(l[16])))
      return l.substr(0, std::min<std::size_t>(l.size(), 32));
  return "(none)";
}
std::vector<std::string> PitchingTotalsLines(const std::vector<std::string>& box) {
  std::vector<std::string> out;
  for (const std::string& l : box)
    if (l.size() > 34 && l.compare(0, 25, std::string(25, ' ')) == 0 && l.find('.') != std::string::npos) out.push_back(l);
  return out;
}

// The season figures of a side as the box should give them: the team record's replay
// totals together with the game's lines of the team's players.
struct SeasonFigures {
  std::string average, era;
};
SeasonFigures ExpectedSeason(Program& p, int side, bool recordHoldsTheGame) {
  const int team = p.working->SlotTeamNumber[U(side)];
  const TeamRecord& t = p.directory->TeamTable[U(team)];
  long long ab = 0, h = 0, er = t.TeamPitchingTotals[U(kReplayKind - 1)].EarnedRuns,
            outs = t.TeamPitchingTotals[U(kReplayKind - 1)].OutsPitched;
  for (int hand = 1; hand <= 2; ++hand) {
    ab += t.TeamBattingLines[U(TeamLineIndex(hand, kReplayKind))].AtBats;
    h += t.TeamBattingLines[U(TeamLineIndex(hand, kReplayKind))].BaseHits;
  }
  if (!recordHoldsTheGame) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
      if (r.PlayerTeamNumber != team) continue;
      for (int hand = 1; hand <= 2; ++hand) {
        ab += r.SplitBattingLines[U((hand - 1) * 3 + kGameKind - 1)].AtBats;
        h += r.SplitBattingLines[U((hand - 1) * 3 + kGameKind - 1)].BaseHits;
      }
      er += r.PitchingTotals[U(kGameKind - 1)].EarnedRuns;
      outs += r.PitchingTotals[U(kGameKind - 1)].OutsPitched;
    }
  }
  // Halves round up, as the box's number pictures do.
  const double a = ab > 0 ? static_cast<double>(h) / static_cast<double>(ab) : 0.0;
  const double e = outs > 0 ? 27.0 * static_cast<double>(er) / static_cast<double>(outs) : 0.0;
  char average[16], era[16];
  std::snprintf(average, sizeof average, "%.3f", std::floor(a * 1000 + 0.5) / 1000);
  std::snprintf(era, sizeof era, "%.2f", std::floor(e * 100 + 0.5) / 100);
  SeasonFigures f{average, era};
  if (f.average[0] == '0') f.average.erase(0, 1);
  return f;
}

// The box's team line gives the team's season average and ERA. The players' season
// lines above it take each play as it is made; the team record takes the game only
// when it is posted. The team line counts the game as they do: the same before
// posting, after it, and in an exhibition, which posts nothing (a first exhibition of
// a season showed .000 and 0.00 under players with hits and innings).
TEST_F(PostingFixture, TheBoxsTeamSeasonFiguresCountTheGameBeforeAndAfterPostingAndInAnExhibition) {
  for (const std::string kind : {"L", "E"}) {
    test::TestProgram tp(4242);
    Program& p = tp.p();
    test::LoadFixtureTeams(p);
    test::LayOneGameSchedule(p);
    LoadGameScores(p);
    p.settings->record.Set(setting::BoxBattingAverage, 1);
    p.settings->record.Set(setting::BoxPitchingERA, 1);
    StartHeadlessGame(p, HeadlessGameSetup{6, 15, kind, "N", kind == "L" ? 1 : 0});
    ASSERT_TRUE(PlayHeadlessGame(p).finished);
    const SeasonFigures visitors = ExpectedSeason(p, 1, false), home = ExpectedSeason(p, 2, false);
    ASSERT_NE(visitors.average, ".000") << kind;
    const std::vector<std::string> before = SaveBoxScoreText(p);
    const std::string batting = VisitorBattingTotals(before);
    EXPECT_EQ(batting.substr(batting.size() - 5), std::string(5 - visitors.average.size(), ' ') + visitors.average) << kind << ": " << batting;
    const std::vector<std::string> pitching = PitchingTotalsLines(before);
    ASSERT_EQ(pitching.size(), 2u) << kind;
    EXPECT_NE(pitching[0].find(" " + visitors.era + " "), std::string::npos) << kind << ": " << pitching[0];
    EXPECT_NE(pitching[1].find(" " + home.era + " "), std::string::npos) << kind << ": " << pitching[1];
    if (kind == "E") {
      EXPECT_EQ(CommitFinishedGame(p), FinishedGameCommit::Exhibition);
      EXPECT_EQ(VisitorBattingTotals(SaveBoxScoreText(p)), batting);
      continue;
    }
    ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
    // Posted, the record holds the game and the line reads as before.
    const std::vector<std::string> after = SaveBoxScoreText(p);
    EXPECT_EQ(ExpectedSeason(p, 1, true).average, visitors.average);
    EXPECT_EQ(ExpectedSeason(p, 2, true).era, home.era);
    EXPECT_EQ(VisitorBattingTotals(after), batting);
    EXPECT_EQ(PitchingTotalsLines(after), pitching);
  }
}

TEST_F(PostingFixture, AGameNotOverIsNotPosted) {
  Program& p = t.p();
  StartHeadlessGame(p, HeadlessGameSetup{6, 15, "L", "N", 1});
  PlayHeadlessGame(p, 20);
  const test::Folder before = test::Snapshot(t.league());
  EXPECT_EQ(CommitFinishedGame(p), FinishedGameCommit::NotOver);
  EXPECT_EQ(test::Snapshot(t.league()), before);
}

// A posting stopped at any write, its replay stopped too, leaves after the next
// opening the whole league folder as it was before or as it is after: the played
// game, schedule, box score, both teams and the removal of the game's saved sets
// all land together.
TEST_F(PostingFixture, APostingStoppedAnywhereLeavesTheFolderBeforeOrAfter) {
  Program& p = t.p();
  LoadGameScores(p);
  // Every step of posting on: films of every pairing (on while the game is played,
  // which is when its pages are kept), the record book's categories named,
  // post-game injuries allowed.
  p.rules->LeagueRules.SaveComputerGameFilms = 1;
  p.rules->LeagueRules.SaveHumanGameFilms = 1;
  PlayScheduledGame();
  GameState& g = *p.game;
  ASSERT_GT(g.FilmPageNumber, 0);
  // Two pages keep the film's step in every stop without a stop per page.
  g.FilmPageNumber = std::min(g.FilmPageNumber, 2);
  // The game was shown for a while: its saved sets are there, beside another game's.
  g.QuickPlayMode = 0;
  SavePreviousPlayGame(p);
  SaveCurrentPlayGame(p);
  g.QuickPlayMode = 1;
  EnsureLeagueFolder(p);  // its probe file is there before any save
  p.rules->LeagueRules.SeasonLength = 162;
  p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kPostGameInjuries] = 1;
  BuildRecordCategoryNames(p);
  const std::string otherGame = "06-16-2024  Jun-15 Lakeport at Riverton  Current Play.hal";
  WriteWholeFile(t.league() / otherGame, Bytes(100, 7));
  ASSERT_EQ(CurrentGameSavedFiles(p).size(), 2u);

  int steps = 0;
  test::CheckEveryStop(t.league(), [&] { CommitFinishedGame(p); }, &steps, 1000);
  EXPECT_GT(steps, 20);

  // The whole posting, run here, leaves the after-state.
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
  EXPECT_TRUE(CurrentGameSavedFiles(p).empty());
  EXPECT_TRUE(FileExists(t.league() / otherGame));
  EXPECT_TRUE(FileExists(p.LeagueFile("BOX1.BOX")));
  for (const char* name : {kRecordBookFileName, kSeasonLeadersFileName, kTopPerformancesFileName, kStandingsSnapshotFileName})
    EXPECT_TRUE(FileExists(p.LeagueFile(name))) << name;
  EXPECT_TRUE(FileExists(p.LeagueFile(GameFilmFileName(p))));
}

// With the league's records applied to the all-time book as well, the book (in the
// data root, outside the league folder) goes in the posting's one commit: stopped at
// any write, its replay stopped too, the next opening of the league leaves the league
// folder and the data root both as they were or both as they are after.
TEST_F(PostingFixture, APostingStoppedAnywhereLeavesTheLeagueAndTheAllTimeBookTogether) {
  Program& p = t.p();
  LoadGameScores(p);
  p.rules->LeagueRules.ApplyRecordsToAllTime = 1;
  p.rules->LeagueRules.SeasonLength = 162;
  BuildRecordCategoryNames(p);
  PlayScheduledGame();
  EnsureLeagueFolder(p);
  const fs::path root = AllTimeRecordsFolder(p);
  ASSERT_NE(root, t.league());
  int steps = 0;
  test::CheckEveryStopIn({t.league(), root}, [&] { CommitFinishedGame(p); },
                         [&] { ReplayLeagueJournal(p, t.league()); }, &steps, 40);
  EXPECT_GT(steps, 20);

  // The whole posting, run here: one commit, the book written by it, no journal
  // left in either folder.
  const fs::path book = InFolder(root, kRecordBookFileName);
  const Bytes bookBefore = FileExists(book) ? ReadWholeFile(book) : Bytes();
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
  ASSERT_TRUE(FileExists(book));
  EXPECT_NE(ReadWholeFile(book), bookBefore);
  for (const fs::path& folder : {t.league(), root}) {
    EXPECT_FALSE(FileExists(folder / kJournalFileName)) << folder;
    EXPECT_FALSE(FileExists(folder / kJournalTempFileName)) << folder;
  }
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// What the end of a shown game asks of the screen.
class EndView : public GameView {
 public:
  std::vector<std::string> calls;
  bool Shown() const override { return true; }
  void ShowGameOver(const std::string& v, int vr, const std::string& h, int hr) override {
    calls.push_back("over " + v + " " + std::to_string(vr) + " " + h + " " + std::to_string(hr));
  }
  void CloseGameScreen() override { calls.push_back("close"); }
  void ShowGameDone() override { calls.push_back("done"); }
  void ActivateMainWindow() override { calls.push_back("main"); }
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(PostingFixture, AShownLeagueGameIsPostedOnceAndItsBoxReportFollows) {
  Program& p = t.p();
  LoadGameScores(p);
  PlayScheduledGame();
  auto view = std::make_unique<EndView>();
  EndView* v = view.get();
  p.SetView(std::move(view));
  p.game->QuickPlayMode = 0;
  p.settings->record.Set(setting::AutoShowBoxAfterGame, 1);
  ASSERT_EQ(RefreshPlayBoxStep(p), PlayBoxStep::GameEnd);
  EXPECT_EQ(p.game->GamePosted, "Y");
  EXPECT_EQ(RecordCount(p.LeagueFile(kScoresFileName), kGameResultRecordLength, 0.99), 1);
  ASSERT_EQ(v->calls.size(), 3u);
  EXPECT_EQ(v->calls[0].rfind("over ", 0), 0u);
  EXPECT_EQ(v->calls[1], "close");
  EXPECT_EQ(v->calls[2], "main");
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.session.BoxFileName, "Box-Game-Done");
  EXPECT_TRUE(fs::exists(p.folders.ActiveLeagueFolder / "Box-Game-Done"));
  // The report file holds the box score, the score sheet and the play-by-play, in
  // that order, each line followed by 120 blanks.
  std::string report = ReadAll(p.folders.ActiveLeagueFolder / "VPC.txt");
  std::vector<std::string> box = SaveBoxScoreText(p), sheet = SaveScoresheetText(p), plays = SavePlayByPlayText(p);
  ASSERT_FALSE(box.empty());
  ASSERT_FALSE(sheet.empty());
  ASSERT_FALSE(plays.empty());
  std::size_t atBox = report.find(box.front() + std::string(120, ' '));
  std::size_t atSheet = report.find(sheet.front() + std::string(120, ' '), atBox + 1);
  std::size_t atPlays = report.find(plays.back() + std::string(120, ' '), atSheet + 1);
  EXPECT_EQ(atBox, 0u);
  EXPECT_NE(atSheet, std::string::npos);
  EXPECT_NE(atPlays, std::string::npos);
  // A second refresh closes nothing again.
  p.session.GameInProgress = "Y";
  RefreshPlayBox(p);
  EXPECT_EQ(v->calls.size(), 3u);
  EXPECT_EQ(RecordCount(p.LeagueFile(kScoresFileName), kGameResultRecordLength, 0.99), 1);
}

TEST_F(PostingFixture, AShownExhibitionGameEndsWithTheGameDoneWindowAndNoPosting) {
  Program& p = t.p();
  LoadGameScores(p);
  PlayScheduledGame("E");
  auto view = std::make_unique<EndView>();
  EndView* v = view.get();
  p.SetView(std::move(view));
  p.game->QuickPlayMode = 0;
  p.settings->record.Set(setting::AutoShowBoxAfterGame, 0);
  ASSERT_EQ(RefreshPlayBoxStep(p), PlayBoxStep::GameEnd);
  EXPECT_EQ(RecordCount(p.LeagueFile(kScoresFileName), kGameResultRecordLength, 0.99), 0);
  ASSERT_EQ(v->calls.size(), 4u);
  EXPECT_EQ(v->calls[2], "done");
  EXPECT_EQ(p.session.GameInProgress, "N");
  // The bases are clear and the last play is in the play log.
  for (int base = 1; base <= 3; ++base) EXPECT_EQ(p.game->Runners.RunnerOnBase(base), 0);
  EXPECT_NE(Trim(p.game->PlayLogTable[static_cast<std::size_t>(p.game->PlayLogCount)].LogText), "N/A");
}

}  // namespace
}  // namespace bb
