// One season's games posted along every path that posts a game: played here by
// auto-play, exported and imported into a copy of the league, rebuilt by the
// synchronisation of a copy, and played with every game saved and taken up again
// midway; with a trade in the middle as one more case. Every record of the players'
// files, the teams, the managers, the played games, the news, the standings
// snapshots and the schedule comes out equal, field by field through the codecs, to
// the league that only played, but for the fields listed below with the reason.
#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/box_score.h"
#include "game/resume_game.h"
#include "game/saved_game_names.h"
#include "league/exchange/game_export.h"
#include "league/exchange/game_import.h"
#include "league/exchange/league_sync.h"
#include "league/setup/active_league.h"
#include "league/setup/league_copy.h"
#include "league/setup/season_install.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/game/posting_records.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "roster/moves/roster_moves.h"
#include "roster/moves/trade.h"
#include "season/autoplay/auto_play.h"
#include "store/league/game_results.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "league/exchange/exchange_fixture.h"
#include "support/league_image.h"
#include "support/public_seasons.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

const char* const kSchedule = "SKED.SKD";

// The files compared, and the files compared byte for byte besides.
const std::vector<std::string> kComparedFiles = {
    kPlayerFileName, kPlayerExtraFileName, kPlayerVsTeamFileName, kPlayoffStatsFileName, kPitchCountFileName,
    kTeamFileName,   kScoresFileName,      kNewsFileName,         kStandingsSnapshotFileName, kManagerFileName,
    kSchedule,       "ZTInjuryHistory.txt", "Highlights"};

// How the league being compared came by its games.
enum class Path {
  Imported,      // a copy made before the games, which imported them
  Synchronised,  // a copy of the played league, synchronised
  Played,        // played here as well (another way), compared with its own games posted elsewhere
};

// What differs by design, with the reason. Every other field of every record is compared.
std::vector<test::Exclusion<PlayerRecord>> PlayerExclusions(Path path) {
  std::vector<test::Exclusion<PlayerRecord>> out = {
      {"a player's form after each game is drawn afresh by whoever posts the game, from his own generator: "
       "a box-score set carries the game, not the next day's form",
       [](PlayerRecord& r) { r.FormLevel = 0; }},
  };
  if (path == Path::Imported)
    out.push_back({"the computer general manager's roster moves between games are made by the copy that plays the "
                   "games; a game export carries the games only",
                   [](PlayerRecord& r) { r.ActiveFlag = r.DemotionCount = r.ActiveStatusCopy = 0; }});
  if (path == Path::Synchronised)
    out.push_back({"the one-time reset of a pitcher's kept pitch estimate is stamped by the first load that writes his "
                   "team's players back: the synchronisation's clearing of injuries writes every team's, playing here "
                   "only the teams that played",
                   [](PlayerRecord& r) { r.PermanentEpcMarker = 0; }});
  return out;
}

std::vector<test::Exclusion<ManagerRecord>> ManagerExclusions(Path path) {
  if (path != Path::Synchronised) return {};
  return {{"the date of the box score the roster screen last showed: the statistics reset before a "
           "synchronisation clears it, and only a team that plays a game sets it again",
           [](ManagerRecord& m) { m.DisplayDateMonth = m.DisplayDateDay = 0; }}};
}

template <class R>
void Collect(std::vector<std::string>& out, const test::LeagueImage& a, const test::LeagueImage& b,
             const test::RecordFile<R>& f, const std::vector<test::Exclusion<R>>& excluded = {}) {
  for (std::string& d : test::CompareRecords<R>(a, b, f, excluded)) out.push_back(std::move(d));
}

// Every field that differs, one text each (empty when the two leagues agree).
std::vector<std::string> LeagueDifferences(const test::LeagueImage& a, const test::LeagueImage& b, Path path) {
  std::vector<std::string> out;
  Collect<PlayerRecord>(out, a, b, {kPlayerFileName, kPlayerRecordLength, DecodePlayerRecord, EncodePlayerRecord, PlayerRecordFieldSpans},
                        PlayerExclusions(path));
  Collect<PlayerExtraRecord>(out, a, b, {kPlayerExtraFileName, kPlayerExtraRecordLength, DecodePlayerExtraRecord, EncodePlayerExtraRecord, PlayerExtraRecordFieldSpans});
  Collect<PlayerVsTeamRecord>(out, a, b, {kPlayerVsTeamFileName, kPlayerVsTeamRecordLength, DecodePlayerVsTeamRecord, EncodePlayerVsTeamRecord, PlayerVsTeamRecordFieldSpans});
  Collect<PlayoffStatsRecord>(out, a, b, {kPlayoffStatsFileName, kPlayoffStatsRecordLength, DecodePlayoffStatsRecord, EncodePlayoffStatsRecord, PlayoffStatsRecordFieldSpans});
  Collect<PitchCountRecord>(out, a, b, {kPitchCountFileName, kPitchCountRecordLength, DecodePitchCountRecord, EncodePitchCountRecord, PitchCountRecordFieldSpans});
  Collect<TeamRecord>(out, a, b, {kTeamFileName, kTeamRecordLength, DecodeTeamRecord, EncodeTeamRecord, TeamRecordFieldSpans});
  Collect<ManagerRecord>(out, a, b, {kManagerFileName, kManagerRecordLength, DecodeManager, EncodeManager, ManagerFieldSpans,
                                     [](std::size_t n) { return n <= 80; }},
                         ManagerExclusions(path));
  Collect<ManagerLineupRecord>(out, a, b, {kManagerFileName, kManagerRecordLength, DecodeManagerLineup, EncodeManagerLineup,
                                           ManagerLineupFieldSpans, [](std::size_t n) { return n > 80 && n <= 160; }});
  Collect<GameResultRecord>(out, a, b, {kScoresFileName, kGameResultRecordLength, DecodeGameResult, EncodeGameResult, GameResultFieldSpans});
  Collect<NewsItemRecord>(out, a, b, {kNewsFileName, kNewsSlotLength, DecodeNewsItem, EncodeNewsItem, NewsItemFieldSpans});
  Collect<StandingsSnapshotRecord>(out, a, b, {kStandingsSnapshotFileName, kSnapshotSlotLength, DecodeStandingsSnapshot,
                                               EncodeStandingsSnapshot, StandingsSnapshotFieldSpans});
  Collect<ScheduleGameRecord>(out, a, b, {kSchedule, kScheduleRecordLength, DecodeScheduleGame, EncodeScheduleGame, ScheduleGameFieldSpans});
  for (const char* name : {"ZTInjuryHistory.txt", "Highlights"}) {
    // A game export carries no highlight: they stay with the copy that played.
    if (path == Path::Imported && std::string(name) == "Highlights") continue;
    if (a.File(name) != b.File(name)) out.push_back(std::string(name) + " differs");
  }
  return out;
}

void ExpectSame(const test::LeagueImage& a, const test::LeagueImage& b, Path path, const std::string& what) {
  const std::vector<std::string> d = LeagueDifferences(a, b, path);
  std::string text;
  for (const std::string& line : d) text += line + "\n";
  EXPECT_TRUE(d.empty()) << what << ":\n" << text;
}

test::LeagueImage ImageOf(Program& p) { return test::TakeLeagueImage(p.folders.ActiveLeagueFolder, kComparedFiles); }

// The league as a person opens it: its files read, every team loaded and saved once.
void Open(Program& p) { ASSERT_TRUE(SwitchActiveLeague(p, p.folders.ActiveLeagueFolder, false)); }

std::vector<test::SkedGame> ThirtyGames() {
  const int pairs[6][2][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}},
                              {{2, 1}, {4, 3}}, {{3, 1}, {4, 2}}, {{4, 1}, {3, 2}}};
  std::vector<test::SkedGame> games;
  for (int d = 0; d < 15; ++d)
    for (int g = 0; g < 2; ++g) {
      test::SkedGame s{pairs[d % 6][g][0], pairs[d % 6][g][1], 5, d + 1};
      s.slot = g + 1;
      games.push_back(s);
    }
  return games;
}

void MakeFixtureLeague(Program& p) {
  test::MakeExchangeLeague(p, ThirtyGames(), 15);
  Open(p);
}

// Plays the scheduled games through `month`/`day`; the observer sees each.
int PlayThrough(Program& p, int month, int day, AutoPlayObserver* observer = nullptr) {
  AutoPlayRun run;
  run.SuppressEndMessage = 1;
  MarkScheduledGames(p, MarkRange::Through, 0, month, day);
  const int played = RunMarkedGames(p, run, observer).gamesPlayed;
  LoadGameScores(p);
  return played;
}

// The played games `first`..`last` exported to `file`.
int Export(Program& p, int first, int last, const fs::path& file) {
  LoadGameScores(p);
  std::vector<int> marks(static_cast<std::size_t>(p.calendar->GameResultCount + 1), kExportNotSelected);
  for (int n = first; n <= last; ++n) marks[static_cast<std::size_t>(n)] = kExportSelected;
  const ExportOutcome out = ExportGames(p, marks, file);
  EXPECT_TRUE(out.error.empty()) << out.error;
  return out.written;
}

int Import(Program& p, const fs::path& file) {
  const ImportOutcome in = ImportGames(p, {file});
  for (const ImportedGame& g : in.games) EXPECT_EQ(g.refusal, ImportRefusal::None) << g.message;
  return in.Posted();
}

// The played league copied into a folder of its own and synchronised there.
test::LeagueImage SynchronisedCopy(test::TestProgram& t, const std::string& folder) {
  Program& p = t.p();
  const LeagueCopyResult copy = CopyLeague(p, (t.root() / folder).string(), false);
  EXPECT_TRUE(copy.copied) << copy.problem;
  t.prompts().ExpectMessage("Synchronize complete!");
  const SyncOutcome sync = Synchronize(p);
  EXPECT_TRUE(sync.ran) << sync.refusal;
  for (const ImportedGame& g : sync.imported.games) EXPECT_EQ(g.refusal, ImportRefusal::None) << g.message;
  return ImageOf(p);
}

// The team-1 pitcher with the most decisions, traded to team 3 keeping his figures.
void TradeBusiestPitcher(test::TestProgram& t) {
  Program& p = t.p();
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = w.SlotTeamNumber[1] = 1;
  LoadTeam(p);
  int place = 0, decisions = -1;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(k)];
    const PitchingTotalsLine& l = r.PitchingTotals[kReplayKind - 1];
    if (r.PlayerTeamNumber == 1 && l.Wins + l.Losses > decisions) {
      place = k;
      decisions = l.Wins + l.Losses;
    }
  }
  ASSERT_GT(decisions, 0);
  RosterHandoff h;
  h.SavedCurrentTeam = 1;
  h.TradeSelection[static_cast<std::size_t>(place)] = 1;
  h.TradePlayerCount = 1;
  t.prompts().ExpectMessage("Trade ", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Would you like to set statistics with the new team to zero?", PromptAnswer::No);
  ASSERT_TRUE(TradeMarkedPlayers(p, h, 3));
}

// The copy in `tb` takes the played games 1..firstHalf of `ta`, makes the same trade,
// then takes the rest; it and a synchronised copy of `ta` end as `played`.
void ExpectAlikeAroundTheTrade(test::TestProgram& ta, test::TestProgram& tb, const test::LeagueImage& played,
                               int firstHalf, int games, const std::string& what) {
  const fs::path first = ta.root() / "first.ZTX", rest = ta.root() / "rest.ZTX";
  ASSERT_EQ(Export(ta.p(), 1, firstHalf, first), firstHalf);
  ASSERT_EQ(Export(ta.p(), firstHalf + 1, games, rest), games - firstHalf);
  ASSERT_EQ(Import(tb.p(), first), firstHalf);
  TradeBusiestPitcher(tb);
  ASSERT_EQ(Import(tb.p(), rest), games - firstHalf);
  ExpectSame(played, ImageOf(tb.p()), Path::Imported, what + " imported around the trade");
  ExpectSame(played, SynchronisedCopy(ta, "Synchronised"), Path::Synchronised, "synchronised after the trade");
}

class PostingPaths : public ::testing::Test {
 protected:
  void SetUp() override { FixComputerDate(CivilDate{2024, 6, 5}); }
  void TearDown() override {
    FixComputerDate(std::nullopt);
    for (test::TestProgram* t : {&ta, &tb})
      EXPECT_TRUE(t->prompts().Failures().empty());
  }
  test::TestProgram ta{2024}, tb{2024};
  Program& a = ta.p();
  Program& b = tb.p();
};

TEST_F(PostingPaths, ImportedAndSynchronisedGamesPostWhatTheGamesPlayedPosted) {
  MakeFixtureLeague(a);
  MakeFixtureLeague(b);
  ASSERT_EQ(PlayThrough(a, 5, 15), 30);
  const test::LeagueImage played = ImageOf(a);

  const fs::path file = ta.root() / "games.ZTX";
  ASSERT_EQ(Export(a, 1, 30, file), 30);
  ASSERT_EQ(Import(b, file), 30);
  ExpectSame(played, ImageOf(b), Path::Imported, "imported into a copy");

  ExpectSame(played, SynchronisedCopy(ta, "Synchronised"), Path::Synchronised, "synchronised copy");
}

TEST_F(PostingPaths, ATradeInTheMiddleKeepsEachTeamsShareThroughImportAndSynchronisation) {
  MakeFixtureLeague(a);
  MakeFixtureLeague(b);
  ASSERT_EQ(PlayThrough(a, 5, 7), 14);
  TradeBusiestPitcher(ta);
  ASSERT_EQ(PlayThrough(a, 5, 15), 16);
  const test::LeagueImage played = ImageOf(a);

  // The copy takes the first week's games, makes the same trade, then takes the rest.
  ExpectAlikeAroundTheTrade(ta, tb, played, 14, 30, "the games");
}

// Team 1's pitchers throw only on dates team 3 has off before one of them is traded
// there: his pitches of those dates are no part of his new club's counts, in the
// league that played as in the synchronised copy and the copy that imported.
TEST_F(PostingPaths, ATradedPitchersPitchesOfHisNewClubsDaysOffPostAlike) {
  std::vector<test::SkedGame> games;
  for (int d = 1; d <= 6; ++d) games.push_back({d % 2 == 0 ? 1 : 2, d % 2 == 0 ? 2 : 1, 5, d});
  for (int d = 7; d <= 12; ++d) {
    const int n = static_cast<int>(games.size());
    games.push_back({n % 2 == 0 ? 3 : 1, n % 2 == 0 ? 1 : 3, 5, d});
    games.push_back({4, 2, 5, d});
    games.back().slot = 2;
  }
  for (test::TestProgram* t : {&ta, &tb}) {
    test::MakeExchangeLeague(t->p(), games, 12);
    Open(t->p());
  }
  ASSERT_EQ(PlayThrough(a, 5, 6), 6);
  TradeBusiestPitcher(ta);
  ASSERT_EQ(PlayThrough(a, 5, 12), 12);
  const test::LeagueImage played = ImageOf(a);
  // The traded copy (the last record) keeps no pitch of days 1..6.
  const Bytes& counts = played.File(kPitchCountFileName);
  const PitchCountRecord copy =
      DecodePitchCountRecord(test::RecordOf(counts, kPitchCountRecordLength, test::RecordsIn(counts, kPitchCountRecordLength)));
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(copy.PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(5, d))], 0) << d;

  ExpectAlikeAroundTheTrade(ta, tb, played, 6, 18, "the games");
}

// Every game is saved a few innings in and taken up again from its saved set: the
// resume reads the set into a game set up afresh, with both teams read again from
// their files. What the set does not carry (which schedule entry the game is, its
// date and who manages the sides) is kept aside over the reload, as the program's
// own reload of a saved game does.
class SaveAndResumeEachGame : public AutoPlayObserver {
 public:
  void GameReady(Program& p, int) override {
    if (PlayHeadlessGame(p, 50).finished) return;
    WriteBoxScore(p, "Resumed.hal");
    const auto before = std::make_unique<GameState>(*p.game);
    *p.game = GameState{};
    p.session.BoxFileName = "Resumed.hal";
    ASSERT_TRUE(ResumeSavedGame(p, true));
    GameState& g = *p.game;
    g.GameRestoreInProgress = "N";
    g.ScheduledGameFlag = before->ScheduledGameFlag;
    g.CurrentScheduleGame = before->CurrentScheduleGame;
    g.ScheduleMonth = before->ScheduleMonth;
    g.ScheduleDay = before->ScheduleDay;
    g.SideManagerKind = before->SideManagerKind;
    g.QuickPlayMode = before->QuickPlayMode;
    ++resumed;
  }
  bool GameEnded(Program&, int) override { return true; }
  int resumed = 0;
};

// The games a league played with every game saved and resumed midway post what the
// same games post when another copy imports them (which posts what a game played
// without a break posts, above).
TEST_F(PostingPaths, GamesSavedAndResumedPostWhatTheirSetsPost) {
  MakeFixtureLeague(a);
  MakeFixtureLeague(b);
  SaveAndResumeEachGame resume;
  ASSERT_EQ(PlayThrough(a, 5, 15, &resume), 30);
  EXPECT_EQ(resume.resumed, 30);
  const test::LeagueImage played = ImageOf(a);
  const fs::path file = ta.root() / "games.ZTX";
  ASSERT_EQ(Export(a, 1, 30, file), 30);
  ASSERT_EQ(Import(b, file), 30);
  ExpectSame(played, ImageOf(b), Path::Imported, "resumed games imported into a copy");
}

// The first scheduled date of the league.
std::pair<int, int> OpeningDay(Program& p) {
  int first = 1231;
  const CalendarState& c = *p.calendar;
  for (int n = 1; n <= c.ScheduledGameCount; ++n) {
    const ScheduleGameRecord& e = c.ScheduleTable[static_cast<std::size_t>(n)];
    first = std::min(first, e.ScheduledMonth * 100 + e.ScheduledDay);
  }
  return {first / 100, first % 100};
}

// A figure summed over the league's player records.
struct LeagueFigure {
  const char* name;
  std::function<long long(const PlayerRecord&)> of;
};
long long LeagueTotal(const test::LeagueImage& league, const LeagueFigure& f) {
  const Bytes& file = league.File(kPlayerFileName);
  long long total = 0;
  for (std::size_t n = 1; n <= test::RecordsIn(file, kPlayerRecordLength); ++n)
    total += f.of(DecodePlayerRecord(test::RecordOf(file, kPlayerRecordLength, n)));
  return total;
}

// The shipped season both copies play, installed from the program folder as the
// installation window installs it. False when the packages were not built.
bool InstallShippedSeason(test::TestProgram& t) {
  const std::string package = "ZT1884UnionAssociation.zip";
  if (!FileExists(test::ProgramFolder() / package)) return false;
  Program& q = t.p();
  EXPECT_TRUE(test::LoadFixtureEraTable(q, (test::ProgramFolder() / kEraFileName).string()));
  for (const char* name : {kStandardParksFile, kUserParksFile})
    fs::copy_file(test::ProgramFolder() / name, q.ProgramFile(name));
  LoadBallparksWith(q, kDefaultParkPhoto);
  t.prompts().ExpectMessage("Season Installed!");
  SeasonInstallRequest request;
  request.packageFolder = test::ProgramFolder();
  request.package = package;
  request.folderName = "ZT1884UnionAssociation";
  const SeasonInstallResult installed = InstallSeason(q, request);
  EXPECT_TRUE(installed.installed) << installed.problem;
  Open(q);
  return installed.installed;
}

// The date `days` after the league's opening day (months taken as 30 days).
std::pair<int, int> DaysAfterOpening(Program& p, int days) {
  LoadSchedule(p);
  auto [month, day] = OpeningDay(p);
  day += days;
  while (day > 30) {
    day -= 30;
    ++month;
  }
  return {month, day};
}

const char* const kNoPackages = "the season packages were not built (the public data sets are not beside the checkout)";

// The league totals a synchronisation of a played season broke (doubled, emptied or
// moved), each as the season played them; then every field through every path.
TEST_F(PostingPaths, AMonthOfAShippedSeasonPostsAlikeAlongEveryPath) {
  if (!InstallShippedSeason(ta) || !InstallShippedSeason(tb)) GTEST_SKIP() << kNoPackages;
  const auto [month, day] = DaysAfterOpening(a, 30);
  int games = PlayThrough(a, month, day);
  ASSERT_GT(games, 40);

  const auto replay = [](const PlayerRecord& r) { return r.PitchingTotals[kReplayKind - 1]; };
  const LeagueFigure figures[] = {
      {"shutouts", [&](const PlayerRecord& r) { return replay(r).Shutouts; }},
      {"games finished", [&](const PlayerRecord& r) { return replay(r).GamesFinished; }},
      {"complete games", [&](const PlayerRecord& r) { return replay(r).CompleteGames; }},
      {"wins", [&](const PlayerRecord& r) { return replay(r).Wins; }},
      {"losses", [&](const PlayerRecord& r) { return replay(r).Losses; }},
      {"pickoffs", [&](const PlayerRecord& r) { return replay(r).Pickoffs; }},
      {"at-bats with runners in scoring position", [](const PlayerRecord& r) { return r.RispAtBats; }},
      {"hits with runners in scoring position", [](const PlayerRecord& r) { return r.RispHits; }},
      {"steals of second", [](const PlayerRecord& r) { return r.StealsOfSecond; }},
      {"games started by position",
       [](const PlayerRecord& r) {
         long long n = 0;
         for (int pos = 1; pos <= 9; ++pos)
           n += r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, pos))].GamesStartedAtPosition;
         return n;
       }},
  };
  // A month of an old season can pass without a shutout: the season plays on a week at a
  // time (four at most) until every figure has happened, so that each check means something.
  test::LeagueImage played = ImageOf(a);
  const auto everyFigureHappened = [&] {
    for (const LeagueFigure& f : figures)
      if (LeagueTotal(played, f) == 0) return false;
    return true;
  };
  for (int week = 1; week <= 4 && !everyFigureHappened(); ++week) {
    const auto [later, on] = DaysAfterOpening(a, 30 + 7 * week);
    games += PlayThrough(a, later, on);
    played = ImageOf(a);
  }
  const fs::path file = ta.root() / "month.ZTX";
  ASSERT_EQ(Export(a, 1, games, file), games);
  ASSERT_EQ(Import(b, file), games);
  const test::LeagueImage imported = ImageOf(b);
  const test::LeagueImage synced = SynchronisedCopy(ta, "Synchronised");
  for (const LeagueFigure& f : figures) {
    const long long total = LeagueTotal(played, f);
    EXPECT_GT(total, 0) << f.name;
    EXPECT_EQ(LeagueTotal(imported, f), total) << f.name << ", imported";
    EXPECT_EQ(LeagueTotal(synced, f), total) << f.name << ", synchronised";
  }
  // Every played game keeps its headline, and the news and the highlights stay.
  const Bytes& scores = played.File(kScoresFileName);
  for (std::size_t n = 1; n <= test::RecordsIn(scores, kGameResultRecordLength); ++n)
    EXPECT_FALSE(Trim(DecodeGameResult(test::RecordOf(scores, kGameResultRecordLength, n)).GameHeadline).empty()) << n;
  EXPECT_FALSE(played.File(kNewsFileName).empty());
  EXPECT_FALSE(played.File("Highlights").empty());

  ExpectSame(played, imported, Path::Imported, "imported into a copy");
  ExpectSame(played, synced, Path::Synchronised, "synchronised copy");
}

// The same month with a trade in its middle and every game saved and taken up again
// midway: the copy that imports the games around the same trade, and a copy of the
// league synchronised, end as the league that played them.
TEST_F(PostingPaths, AMonthOfAShippedSeasonWithATradeAndResumesPostsAlike) {
  if (!InstallShippedSeason(ta) || !InstallShippedSeason(tb)) GTEST_SKIP() << kNoPackages;
  SaveAndResumeEachGame resume;
  const auto [midMonth, midDay] = DaysAfterOpening(a, 15);
  const int firstHalf = PlayThrough(a, midMonth, midDay, &resume);
  ASSERT_GT(firstHalf, 10);
  TradeBusiestPitcher(ta);
  const auto [month, day] = DaysAfterOpening(a, 30);
  const int games = firstHalf + PlayThrough(a, month, day, &resume);
  ASSERT_GT(games, firstHalf + 10);
  EXPECT_EQ(resume.resumed, games);
  const test::LeagueImage played = ImageOf(a);

  ExpectAlikeAroundTheTrade(ta, tb, played, firstHalf, games, "resumed games");
}

}  // namespace
}  // namespace bb
