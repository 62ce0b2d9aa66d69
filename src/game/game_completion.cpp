#include "game/game_completion.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/game_film.h"
#include "game/playoff_lines.h"
#include "game/text/end_of_game.h"
#include "game/posting/decisions.h"
#include "game/posting/post_game_injury.h"
#include "game/posting/record_book_updates.h"
#include "game/posting/season_bookkeeping.h"
#include "game/posting_steps.h"
#include "game/saved_games.h"
#include "platform/desktop/computer_date.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "platform/threads/work_crew.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/league/ranked_tables.h"
#include "records/game/box_set_bytes.h"
#include "records/game/game_result_record.h"
#include "records/playoff_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/team/team_io.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

bool Playoff(const Program& p) { return p.game->PlayoffGameFlag == "Y"; }

// The next record of the played-games file, counting the records this commit
// already adds.
int NextPlayedGameNumber(Program& p, const Journal& j) {
  const auto file = p.LeagueFile(kScoresFileName);
  const std::uint64_t length = std::max(FileLength(file), j.QueuedLength(file));
  return static_cast<int>(IntFloor(static_cast<double>(length) / kGameResultRecordLength + 0.99)) + 1;
}

int SideHomeRuns(const Program& p, int side) {
  int total = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
    if (r.PlayerTeamNumber != p.working->SlotTeamNumber[U(side)]) continue;
    for (int hand = 1; hand <= 2; ++hand) total += BlockLine(r.SplitBattingLines, hand, kGameKind).HomeRuns;
  }
  return total;
}

// The schedule entry the game was played for, when it came from the schedule.
ScheduleGameRecord* ScheduleEntry(Program& p) {
  const GameState& g = *p.game;
  CalendarState& c = *p.calendar;
  if (g.ScheduledGameFlag != "Y" || g.CurrentScheduleGame < 1 || g.CurrentScheduleGame > c.ScheduledGameCount ||
      U(g.CurrentScheduleGame) >= c.ScheduleTable.size())
    return nullptr;
  return &c.ScheduleTable[U(g.CurrentScheduleGame)];
}

// Wins right-aligned in three, "-", losses left-aligned in three.
std::string PaddedWonLost(int wins, int losses) {
  std::string w = std::to_string(wins), l = std::to_string(losses);
  if (w.size() < 3) w.insert(0, 3 - w.size(), ' ');
  if (l.size() < 3) l.append(3 - l.size(), ' ');
  return w + "-" + l;
}

// A side's won-lost after this game: the replay record, or in a playoff game the
// series wins of both teams with this game's win counted.
std::pair<int, int> SideWonLost(Program& p, int side) {
  const GameState& g = *p.game;
  const int team = p.working->SlotTeamNumber[U(side)];
  if (!Playoff(p)) {
    const TeamRecord& t = p.directory->TeamTable[U(team)];
    return {t.ReplayWins, t.ReplayLosses};
  }
  const CalendarState& c = *p.calendar;
  const int series = g.GamePlayoffSeries;
  if (series < 1 || series > 15 || c.PlayoffNumber < 1 || c.PlayoffNumber > 5) return {0, 0};
  const PlayoffStateRecord& r = c.PlayoffTable[U(c.PlayoffNumber)];
  int home = r.SeriesHomeWins[U(series)], other = r.SeriesOtherWins[U(series)];
  const bool isHome = r.SeriesHomeTeam[U(series)] == team;
  const int winner = g.RunsBySide[1] > g.RunsBySide[2] ? 1 : 2;
  const int winningTeam = p.working->SlotTeamNumber[U(winner)];
  if (r.SeriesHomeTeam[U(series)] == winningTeam) ++home;
  else ++other;
  return isHome ? std::pair{home, other} : std::pair{other, home};
}

std::string PitcherText(Program& p, int side, int k, bool saves) {
  if (side < 1 || side > 2 || k < 1 || k > kRosterPlaces) return std::string();
  const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
  const PitchingTotalsLine& l =
      Playoff(p) ? p.working->PlayerPlayoffTable[U(side)][U(k)].PlayoffPitchingTotals : r.PitchingTotals[kReplayKind - 1];
  std::string name = TrimRight(r.ShortName) + " ";
  return saves ? name + std::to_string(l.Saves) : name + std::to_string(l.Wins) + "-" + std::to_string(l.Losses);
}

template <class R>
void FillResultFields(Program& p, R& r, bool padded) {
  const GameState& g = *p.game;
  r.BoxFormatCode = static_cast<std::int16_t>(kBoxFormatYear);
  r.GameHeadline = g.GameHeadline.substr(0, std::min<std::size_t>(58, g.GameHeadline.size()));
  r.GameInjuryNote = g.InjuryNoteText.substr(0, std::min<std::size_t>(16, g.InjuryNoteText.size()));
  r.InningsPlayed = Byte(g.Inning);
  for (int side = 1; side <= 2; ++side) {
    r.FinalRuns[U(side)] = Byte(g.RunsBySide[U(side)]);
    r.FinalHits[U(side)] = Byte(g.HitsBySide[U(side)]);
    r.FinalErrors[U(side)] = Byte(g.ErrorsBySide[U(side)]);
    auto [w, l] = SideWonLost(p, side);
    r.RecordAfterGame[U(side)] = padded ? PaddedWonLost(w, l) : std::to_string(w) + "-" + std::to_string(l);
  }
  r.WinningPitcherText = PitcherText(p, g.LeadingSide, g.WinningPitcher, false);
  r.SavePitcherText = g.SavePitcher > 0 ? PitcherText(p, g.LeadingSide, g.SavePitcher, true) : std::string();
  r.LosingPitcherText = PitcherText(p, g.TrailingSide, g.LosingPitcher, false);
  r.BoxScoreName = "BOX" + std::to_string(g.NextScoresRecord);
}

GameResultRecord PlayedGameRecord(Program& p) {
  const GameState& g = *p.game;
  GameResultRecord r;
  InitResultExtension(r);
  FillResultFields(p, r, true);
  r.ResultGameKind = Playoff(p) ? 'P' : 'L';
  r.RainedOutFlag = g.GameRainedOut == 1 ? 'Y' : 'N';
  const ScheduleGameRecord* entry = ScheduleEntry(p);
  r.GameNumberOfDay = entry ? entry->GameNumberOfDay : 1;
  r.ScheduledMonth = Byte(g.ScheduleMonth);
  r.ScheduledDay = Byte(g.ScheduleDay);
  r.ScheduledSeasonYear = static_cast<std::int16_t>(std::max(0, GameSeasonYear(p)));
  r.DatePlayed = ComputerDateText();
  r.ScheduleIndexOfGame = static_cast<std::int16_t>(g.CurrentScheduleGame);
  for (int side = 1; side <= 2; ++side) {
    r.GameTeamNumbers[U(side)] = Byte(p.working->SlotTeamNumber[U(side)]);
    r.HomeRunsBySide[U(side)] = Byte(g.GameHomeRuns[U(side)]);
    r.TeamNotes[U(side)] = g.StarsTeamNote[U(side)];
  }
  r.ExtensionText.assign(75, ' ');
  r.StarLines = g.StarLine;
  r.StarScores = g.StarScore;
  // A game from no schedule is known by its identity, as its saved set knows it.
  r.GameIdentity.Set(g.CurrentScheduleGame > 0 ? 0 : g.GameId);
  return r;
}

void QueueScheduleEntry(Program& p, Journal& j) {
  ScheduleGameRecord* entry = ScheduleEntry(p);
  if (!entry || Playoff(p)) return;
  FillResultFields(p, *entry, false);
  entry->RainedOutFlag = p.game->GameRainedOut == 1 ? 'Y' : 'N';
  entry->ScheduledGameStatus = 'P';
  j.WriteRecord(p.LeagueFile(p.calendar->ScheduleFileName), p.game->CurrentScheduleGame, kScheduleRecordLength,
                EncodeScheduleGame(*entry));
}

// The visiting call's share, and what both calls do before the guard.
void PostingPrologue(Program& p, const Journal& j) {
  GameState& g = *p.game;
  if (p.session.GameKind == "E") g.CurrentScheduleGame = 0;
  if (g.GamePlayoffSeries > 0) g.PlayoffGameFlag = "Y";
  if (g.PlayoffGameFlag == "Y" && g.GamePlayoffRound == 0 && g.GamePlayoffSeries > 0)
    g.GamePlayoffRound = PlayoffRoundOfSeries(g.GamePlayoffSeries);
  if (p.working->TeamSlot == 1) {
    g.NextScoresRecord = NextPlayedGameNumber(p, j);
    BuildGameStars(p);
  }
  if (g.PlayLogCount >= 1 && U(g.PlayLogCount) < g.PlayLogTable.size())
    g.PlayLogTable[U(g.PlayLogCount)].LogText = g.ScoringSummaryText.substr(0, std::min<std::size_t>(120, g.ScoringSummaryText.size()));
  p.session.BusyFlag = 0;
  g.BoxFormatYear = kBoxFormatYear;
}

// Storage for a box score set's bytes, kept from game to game (a set laid over an
// earlier one's bytes blanks only what that one left behind), with the count of the
// journal's shares of its bytes not yet let go. Each share is let go with a release
// once its writer is done reading, so a storage whose count reads none (with an
// acquire) is seen here as the writers left it.
struct KeptBoxStorage {
  BoxSetBytes bytes;
  std::atomic<int> shares{0};
};

// Posting work handed to the work crew for the span of one game's two team saves
// (QueueFinishedGame), set while they run (ProgramCache::kPostingAhead); without it
// the posting starts and waits for its crew work within each call.
// Each team's work goes to the crew in one task, as each wake of a crew thread costs
// this thread a call into the kernel: the film goes with the visiting team's books,
// the home team's books with the box score set when the set is filled in there.
struct PostingAhead {
  // Laid out by the visiting team's task; taken by the home call's QueueGameFilm.
  GameFilmAhead film;
  // The box score set's bytes (mostly the set as well), laid out by the crew from
  // the home call's files on (nothing else writes the set after it is built) and
  // added to the journal once both saves are done: `boxBytes` is set by the task.
  std::filesystem::path boxFile;
  std::shared_ptr<KeptBoxStorage> boxStorage;
  const Bytes* boxBytes = nullptr;
  // The visiting team's books and ranked lists, handed over in one task at the end
  // of the visiting call and waited for when the home call begins.
  std::unique_ptr<RecordBookMeasure> visitingBooks;
  std::unique_ptr<RankedListsUpdate> visitingLists;
  // The home team's books and ranked lists, handed over in one task before the
  // game's files are laid out (after them in the playoffs) and waited for once the
  // home team is saved.
  std::unique_ptr<RecordBookMeasure> homeBooks;
  std::unique_ptr<RankedListsUpdate> homeLists;
  // Set when the home team's books and lists are left to the box score set's task.
  bool homeWithBox = false;
  // By slot: the ranked lists are handed over (the slot's save leaves them alone).
  std::array<bool, 3> listsHanded{};
  // Declared last so that they are destroyed first: each is waited for before what
  // it runs goes.
  CrewTask visiting, home, box;

  void WaitForAll() {
    visiting.Wait();
    home.Wait();
    box.Wait();
  }
};
PostingAhead*& PostingAheadOf(const Program& p) {
  return p.caches.Of<PostingAhead*>(ProgramCache::kPostingAhead);
}

// A box score set's storage shared with the writer, which writes the file from
// there: a set's 180,000 bytes are not copied for it. A storage still held here (its
// set being laid out) or by a writer is passed over; a date's games seldom hold more
// than one or two at a time.
std::shared_ptr<KeptBoxStorage> FreeBoxStorage(Program& p) {
  auto& storages = p.caches.Of<std::vector<std::shared_ptr<KeptBoxStorage>>>(ProgramCache::kBoxSetStorage);
  auto free = std::find_if(storages.begin(), storages.end(), [](const auto& s) {
    return s.use_count() == 1 && s->shares.load(std::memory_order_acquire) == 0;
  });
  if (free == storages.end()) free = storages.insert(storages.end(), std::make_shared<KeptBoxStorage>());
  return *free;
}

// The bytes laid in `storage`, shared with the journal's writer: the storage lives
// as long as the share, which is counted until the writer lets it go.
std::shared_ptr<const Bytes> SharedBytes(const std::shared_ptr<KeptBoxStorage>& storage, const Bytes& bytes) {
  storage->shares.fetch_add(1, std::memory_order_relaxed);
  return std::shared_ptr<const Bytes>(
      &bytes, [storage](const Bytes*) { storage->shares.fetch_sub(1, std::memory_order_release); });
}

bool HumanSide(const GameState& g) { return g.SideManagerKind[1] == "H" || g.SideManagerKind[2] == "H"; }

// The set's sides of the decisions and its most valuable player.
void MarkBoxDecisions(GameState& g) {
  BoxScoreHeaderRecord& h = g.BoxSet.BoxHeaderRecord;
  h.WinningSide = Byte(g.LeadingSide);
  h.LosingSide = Byte(g.TrailingSide);
  h.GameMvpSlot = Byte(g.GameMvpIndex);
}

void SettleLeader(GameState& g) {
  g.LeadingSide = g.RunsBySide[1] > g.RunsBySide[2] ? 1 : 2;
  g.TrailingSide = 3 - g.LeadingSide;
}

// Both saves posted together, outside the playoffs and with no human side: the box
// score set is filled in on the crew (see PostGameFiles).
bool BoxFilledOnCrew(const Program& p) { return PostingAheadOf(p) && !Playoff(p) && !HumanSide(*p.game); }

// The home call's game-level writes.
void PostGameFiles(Program& p, Journal& j) {
  GameState& g = *p.game;
  PostingAhead* const postingAhead = PostingAheadOf(p);
  // The film's bytes are laid out on the work crew while the rest is posted: by the
  // visiting team's task when both saves are posted together.
  GameFilmAhead ownFilm;
  GameFilmAhead& film = postingAhead ? postingAhead->film : ownFilm;
  if (!postingAhead) StartGameFilm(p, film);
  const bool exhibition = p.session.GameKind == "E";
  if (!exhibition) {
    // The number again at this moment; nothing appends between the two calls.
    g.NextScoresRecord = NextPlayedGameNumber(p, j);
    const GameResultRecord record = PlayedGameRecord(p);
    j.WriteRecord(p.LeagueFile(kScoresFileName), g.NextScoresRecord, kGameResultRecordLength, EncodeGameResult(record));
  }
  if (!Playoff(p) && g.CurrentScheduleGame > 0) QueueScheduleEntry(p, j);
  if (p.session.GameKind == "L")
    for (int side = 1; side <= 2; ++side) PostGameNews(p, j, side);
  // A new file under the program's own name: no lookup in the folder.
  std::filesystem::path boxFile = p.folders.ActiveLeagueFolder / ("BOX" + std::to_string(g.NextScoresRecord) + ".BOX");
  // Both saves posted together, outside the playoffs and with no human side: the box
  // score set, its text lines most of the work, is filled in by the crew with its
  // bytes, through the home team's save, rather than here. Nothing from here to the
  // wait writes what the set reads: the rest of this call writes only the journal;
  // the save writes beside the players' figures only the records' encoded bytes,
  // the roster list's empty places and the players' game highs (and the books' task
  // its books and lists). A playoff game's files write its players' lines again
  // after the set is built; a human side's film gains its last page.
  if (BoxFilledOnCrew(p)) {
    PostingAhead& ahead = *postingAhead;
    const int scheduleIndex = PrepareBoxScoreSet(p);
    ahead.boxFile = std::move(boxFile);
    ahead.boxStorage = FreeBoxStorage(p);
    ahead.box.Start([&ahead, &p, scheduleIndex] {
      if (ahead.homeWithBox) {
        ahead.homeBooks->Run();
        ahead.homeLists->Run();
      }
      FillBoxScoreSet(p, scheduleIndex);
      MarkBoxDecisions(*p.game);
      ahead.boxBytes = &ahead.boxStorage->bytes.Encode(p.game->BoxSet);
    });
  } else if (postingAhead) {
    BuildBoxScoreSet(p);
    MarkBoxDecisions(g);
    PostingAhead& ahead = *postingAhead;
    ahead.boxFile = std::move(boxFile);
    ahead.boxStorage = FreeBoxStorage(p);
    ahead.box.Start([&ahead, &set = std::as_const(g.BoxSet)] { ahead.boxBytes = &ahead.boxStorage->bytes.Encode(set); });
  } else {
    BuildBoxScoreSet(p);
    MarkBoxDecisions(g);
    const std::shared_ptr<KeptBoxStorage> storage = FreeBoxStorage(p);
    j.AddNewFile(boxFile, SharedBytes(storage, storage->bytes.Encode(g.BoxSet)));
  }
  if (Playoff(p)) {
    SumTeamGameLines(p);
    UpdatePlayoffSeries(p, j);
  }
  if (!exhibition) PostStandingsSnapshots(p, j);
  QueueGameFilm(p, j, &film);
  // The game's saved sets go with the same commit.
  if (g.SavedGameFilesExist == 1)
    for (const std::string& name : CurrentGameSavedFiles(p)) j.RemoveFile(p.LeagueFile(name));
}

}  // namespace

void PostFinishedGame(Program& p, Journal& j) {
  GameState& g = *p.game;
  PostingAhead* const postingAhead = PostingAheadOf(p);
  // The home call reads and writes what the visiting team's crew task may still be at
  // (the books, the ranked lists, the players' lines in a playoff game): it is waited
  // for first.
  if (postingAhead && p.working->TeamSlot != 1) postingAhead->visiting.Wait();
  PostingPrologue(p, j);
  if (g.GamePosted == "Y" || p.session.GameOver != "Y" || p.session.GameInProgress != "Y") return;
  // A playoff game's lines are the playoff records less their copies at the first pitch.
  if (g.PlayoffGameFlag == "Y") ApplyGameStatDeltas(p);
  CreditSpecialGames(p);
  SettleDecisions(p);
  g.GameHomeRuns[U(p.working->TeamSlot)] = SideHomeRuns(p, p.working->TeamSlot);
  SettleLeader(g);
  // The corrections the game's texts show are made once, before anything is credited.
  if (p.working->TeamSlot == 1) NormaliseFinishedGame(p);
  g.ZoomMode = 0;
  g.GameHeadline = BuildGameHeadline(p);
  if (p.working->TeamSlot == 1) DrawPostGameInjury(p, j);
  CreditGameEnd(p);
  if (p.working->TeamSlot == 1) {
    if (!postingAhead) {
      UpdateRecordBooks(p);
      return;
    }
    // The visiting team's books, leaders and top performances are worked out on the
    // crew's thread until the home call begins, while this thread goes on with the
    // visiting team's game highs and save. The task reads the visiting side's players
    // (their figures, names and team numbers), the slot numbers, the visiting team's
    // record, who of the side entered the lineup and the pitches each threw, the
    // league's rules and the record categories' names; it writes only the books, the
    // categories' kept codes, the leaders and the top performances. Meanwhile this
    // thread only reads those players' figures, the game and that team's record, and
    // writes beside them only what the task never reads: the records' encoded bytes,
    // the team's roster list, the players' extra records and files; then the
    // program's slot and current team (taken beforehand) and the home side's players
    // and team. Nothing reads what the task writes before the wait.
    PostingAhead& ahead = *postingAhead;
    ahead.visitingBooks = std::make_unique<RecordBookMeasure>(p);
    ahead.visitingLists = std::make_unique<RankedListsUpdate>(p);
    ahead.listsHanded[1] = true;
    // The film's pages and page count are final (no human side) and nothing posts
    // them until the home call, which waits for this task first, takes the bytes.
    ReadyGameFilm(p, ahead.film);
    ahead.visiting.Start([&books = *ahead.visitingBooks, &lists = *ahead.visitingLists, &film = ahead.film] {
      books.Run();
      lists.Run();
      film.Lay();
    });
    return;
  }
  // The home call measures the books on the crew's thread while the game's files are
  // laid out here. The measuring reads the home side's players, the slot numbers, the
  // home team's record, the league's rules and the record categories' names, and
  // writes only the books and the categories' kept codes; laying out the files only
  // reads the players and team records, writes the game state, the schedule, the
  // playoff tables and the journal, and never looks at the books or the codes.
  // Building a playoff game's box score writes its players' lines of the game again,
  // which the measuring reads: its books are measured first.
  if (!postingAhead) {
    // The books are read next by the commit, after this call.
    const RecordBookMeasure books(p);
    if (!books.Measures() || Playoff(p)) {
      books.Run();
      PostGameFiles(p, j);
      return;
    }
    CrewTask measuring;
    measuring.Start([&books] { books.Run(); });
    PostGameFiles(p, j);
    measuring.Wait();
    return;
  }
  // Both saves posted together: the home team's books, leaders and top performances
  // go to the crew in one task, as the visiting team's did, through the home team's
  // save (which reads the players' figures, the game and the team's record, and
  // writes beside them only the records' encoded bytes, the roster list, the players'
  // extra records and files). Waited for once the home team is saved.
  PostingAhead& ahead = *postingAhead;
  ahead.homeBooks = std::make_unique<RecordBookMeasure>(p);
  // Outside the playoffs, laying out the files writes nothing the lists read (the
  // players' figures, the team's record, who played and the game's date) but the
  // game's number, which it sets again to the number taken now: the task goes
  // before them, through them and the home team's save, so that the crew has the
  // longest time to finish before the wait. With no human side the box score set is
  // filled in on the crew as well, and the books and lists go in its task (one wake
  // of a crew thread, not two): what the files lay out before it starts is written
  // beside what the books and lists read, as it is while they run beside it.
  if (!Playoff(p) && NextPlayedGameNumber(p, j) == g.NextScoresRecord) {
    ahead.homeLists = std::make_unique<RankedListsUpdate>(p);
    ahead.listsHanded[2] = true;
    ahead.homeWithBox = BoxFilledOnCrew(p);
    if (!ahead.homeWithBox) {
      ahead.home.Start([&books = *ahead.homeBooks, &lists = *ahead.homeLists] {
        books.Run();
        lists.Run();
      });
    }
    PostGameFiles(p, j);
    return;
  }
  const bool booksFirst = Playoff(p);
  if (booksFirst) ahead.homeBooks->Run();
  PostGameFiles(p, j);
  ahead.homeLists = std::make_unique<RankedListsUpdate>(p);
  ahead.listsHanded[2] = true;
  ahead.home.Start([&books = *ahead.homeBooks, &lists = *ahead.homeLists, booksFirst] {
    if (!booksFirst) books.Run();
    lists.Run();
  });
}

bool RankedListsHandedAhead(const Program& p) {
  const PostingAhead* const postingAhead = PostingAheadOf(p);
  return postingAhead && postingAhead->listsHanded[U(std::clamp(p.working->TeamSlot, 0, 2))];
}

void PostGameOfSavedTeam(Program& p, Journal& j) {
  PostFinishedGame(p, j);
  UpdateLeagueLeaders(p);
  UpdateTopPerformers(p);
  UpdatePlayerGameHighs(p);
}

void SaveTeamPostingGame(Program& p) {
  TeamSaveContext c = GatherTeamSaveContext(p);
  c.PostGame = PostGameOfSavedTeam;
  SaveTeamWith(p, c);
}

FinishedGameCommit QueueFinishedGame(Program& p, Journal& j, bool withRankedTables) {
  GameState& g = *p.game;
  if (p.session.GameInProgress != "Y" || p.session.GameOver != "Y") return FinishedGameCommit::NotOver;
  if (p.session.GameKind == "E") return FinishedGameCommit::Exhibition;
  const ScheduleGameRecord* entry = ScheduleEntry(p);
  if (g.GamePosted == "Y" || (entry && entry->ScheduledGameStatus == 'P')) return FinishedGameCommit::Refused;
  WorkingSet& w = *p.working;
  {
    // The crew's work of the game's posting spans both saves.
    PostingAhead ahead;
    PostingAhead*& postingAhead = PostingAheadOf(p);
    PostingAhead* const outer = std::exchange(postingAhead, &ahead);
    struct Restore {
      PostingAhead*& postingAhead;
      PostingAhead* outer;
      ~Restore() { postingAhead = outer; }
    } restore{postingAhead, outer};
    for (int slot = 1; slot <= 2; ++slot) {
      w.TeamSlot = slot;
      w.CurrentTeam = w.SlotTeamNumber[U(slot)];
      TeamSaveContext save = GatherTeamSaveContext(p);
      save.PostGame = PostGameOfSavedTeam;
      SaveTeamInto(p, save, j);
    }
    // What the crew took of the posting is done before the ranked tables are queued
    // (or the caller queues them), and before the next game is posted.
    ahead.WaitForAll();
    // The box score's file goes after the teams' writes: its name is new, so where
    // its rename lies in the journal changes nothing.
    if (ahead.boxBytes) j.AddNewFile(ahead.boxFile, SharedBytes(ahead.boxStorage, *ahead.boxBytes));
  }
  if (withRankedTables) QueueRankedTables(p, j);
  g.GamePosted = "Y";
  g.SavedGameFilesExist = 0;
  return FinishedGameCommit::Posted;
}

FinishedGameCommit CommitFinishedGame(Program& p) {
  Journal j(p.folders.ActiveLeagueFolder);
  const FinishedGameCommit result = QueueFinishedGame(p, j);
  if (result != FinishedGameCommit::Posted) return result;
  try {
    j.Commit();
  } catch (...) {
    // Nothing was written: the game is still to be posted.
    p.game->GamePosted = "N";
    ForgetRankedTables(p);
    throw;
  }
  NoteGameResultsWritten(p);
  for (int slot = 1; slot <= 2; ++slot) p.working->RemovedFromRoster[U(slot)].clear();
  return FinishedGameCommit::Posted;
}
}  // namespace bb
