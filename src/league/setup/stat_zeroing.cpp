#include "league/setup/stat_zeroing.h"

#include "league/setup/league_rewrite.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/stats/player_reset.h"
#include "engine/session/scoring/highlights.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/playoff_record.h"
#include "records/game/posting_records.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "engine/driver/injury_history.h"
#include "store/league/game_results.h"
#include "store/team/team_load.h"
#include "store/league/league_switch.h"
#include "store/league/playoffs.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "store/team/team_slots.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr const char* kLeaderScratchFileName = "TEMPLEAD";
// A box-score file this small holds no game.
constexpr std::uint64_t kEmptyBoxLength = 10;

void ClearBattingExtras(BattingExtraLine& e) {
  const std::uint8_t sh = e.SeasonSacrificeHits, sf = e.SeasonSacrificeFlies;
  e = BattingExtraLine{};
  e.SeasonSacrificeHits = sh;
  e.SeasonSacrificeFlies = sf;
}

// A file as it will be once the journal's writes queued so far are applied, `count`
// records of `length` bytes (what lies past its end reads as zeros).
Bytes ImageThroughJournal(const Journal& j, const fs::path& file, std::int64_t count, std::size_t length) {
  Bytes image = ReadRecords(file, 1, count, length);
  if (!image.empty() && !j.LayQueuedWritesOver(file, 0, image.data(), image.size()))
    throw std::runtime_error("the file " + file.string() + " is replaced within the same commit");
  return image;
}


class StatZeroing {
 public:
  StatZeroing(Program& p, const ZeroStatsProgress& progress, bool synchronising)
      : p_(p), w_(*p.working), tell_(progress), sync_(synchronising), j_(p.folders.ActiveLeagueFolder) {}

  void Run() {
    Tell("Deleting Player Stats..");
    // The rosters first: the team saves write their players' records, which the
    // record loops below then read back through the journal.
    KeepOwnPlayersOnly();
    ZeroPlayerFiles();
    ZeroPlayoffStatistics();
    Empty(kStandingsSnapshotFileName);
    Tell("Deleting Game Scores..");
    ResetSchedule();
    DeleteBoxScores();
    Empty(kScoresFileName);
    // The synchronisation posts every game again, its news items with it; the
    // highlights it cannot make again from the games' sets, so it keeps them.
    if (sync_) {
      Empty(kNewsFileName);
      Empty(kInjuryHistoryFileName);
    } else {
      Empty(kHighlightsFileName);
    }
    Empty(kLeaderScratchFileName);
    Tell("Deleting Team Stats..");
    ZeroTeamTotals();
    if (!sync_) ClearPlayoffBrackets();
    j_.Commit();
    Tell("");
  }

 private:
  void Tell(const std::string& text) {
    if (tell_) tell_(text);
  }

  // Each team in use keeps only the roster places of players that belong to it; a
  // synchronisation keeps its former players too, whose games it posts again.
  void KeepOwnPlayersOnly() {
    RewriteTeamsInUse(p_, j_, [this](int team) {
      TeamRecord& t = p_.directory->TeamTable[static_cast<std::size_t>(team)];
      for (std::size_t k = 1; k <= kRosterPlaces; ++k) {
        PlayerRecord& player = w_.PlayerTable[1][k];
        if (player.PlayerTeamNumber == team || (sync_ && player.PlayerTeamNumber == team + 100)) continue;
        t.RosterPlayerNumbers[k] = 0;
        player.PlayerTeamNumber = 0;
      }
    });
  }

  // Every player of a team or the pool loses his replay season; a deleted player's
  // records go back as they were.
  void ZeroPlayerFiles() {
    const fs::path players = p_.LeagueFile(kPlayerFileName);
    const fs::path extras = p_.LeagueFile(kPlayerExtraFileName);
    const fs::path versus = p_.LeagueFile(kPlayerVsTeamFileName);
    const std::int64_t count = RecordCount(players, kPlayerRecordLength, 0.5);
    if (count <= 0) return;
    const Bytes wasPlayers = ImageThroughJournal(j_, players, count, kPlayerRecordLength);
    const Bytes wasExtras = ImageThroughJournal(j_, extras, count, kPlayerExtraRecordLength);
    const Bytes wasVersus = ImageThroughJournal(j_, versus, count, kPlayerVsTeamRecordLength);
    Bytes nowPlayers = wasPlayers, nowExtras = wasExtras, nowVersus = wasVersus;
    const std::string gameInProgress = p_.session.GameInProgress;
    p_.session.GameInProgress = "N";
    for (std::int64_t r = 1; r <= count; ++r) {
      w_.TeamSlot = 1;
      w_.RosterIndex = 1;
      w_.StatSet = 2;
      PlayerRecord& player = w_.PlayerTable[1][1];
      player = DecodePlayerRecord(RecordOfImage(wasPlayers, r, kPlayerRecordLength));
      if (player.PlayerTeamNumber < 1 || player.PlayerTeamNumber > 280) continue;
      // A synchronisation leaves a former player (a team's number + 100) as he is: his
      // figures are his old team's share, which no game posted again can add to.
      if (sync_ && player.PlayerTeamNumber > 100 && player.PlayerTeamNumber <= 180) continue;
      w_.PlayerExtraTable[1][1] = DecodePlayerExtraRecord(RecordOfImage(wasExtras, r, kPlayerExtraRecordLength));
      w_.PlayerRecord3Table[1][1] = DecodePlayerVsTeamRecord(RecordOfImage(wasVersus, r, kPlayerVsTeamRecordLength));
      ZeroPlayer(p_, 1, 1, kReplayKind, sync_ ? ZeroPlayerScope::KeepTransactionMarks : ZeroPlayerScope::Full);
      PutRecordInImage(nowPlayers, r, kPlayerRecordLength, EncodePlayerRecord(player));
      PutRecordInImage(nowExtras, r, kPlayerExtraRecordLength, EncodePlayerExtraRecord(w_.PlayerExtraTable[1][1]));
      PutRecordInImage(nowVersus, r, kPlayerVsTeamRecordLength, EncodePlayerVsTeamRecord(w_.PlayerRecord3Table[1][1]));
    }
    p_.session.GameInProgress = gameInProgress;
    QueueChangedImage(j_, players, wasPlayers, nowPlayers);
    QueueChangedImage(j_, extras, wasExtras, nowExtras);
    QueueChangedImage(j_, versus, wasVersus, nowVersus);
  }

  void ZeroPlayoffStatistics() {
    const fs::path file = p_.LeagueFile(kPlayoffStatsFileName);
    const std::int64_t count = RecordCount(file, kPlayoffStatsRecordLength, 0.9);
    if (count <= 0) return;
    const Bytes was = ImageThroughJournal(j_, file, count, kPlayoffStatsRecordLength);
    Bytes now = was;
    for (std::int64_t r = 1; r <= count; ++r) {
      w_.PlayerPlayoffTable[1][1] = DecodePlayoffStatsRecord(RecordOfImage(was, r, kPlayoffStatsRecordLength));
      ZeroPlayoffs(p_, 1, 1);
      PutRecordInImage(now, r, kPlayoffStatsRecordLength, EncodePlayoffStatsRecord(w_.PlayerPlayoffTable[1][1]));
    }
    QueueChangedImage(j_, file, was, now);
  }

  // The pairings of the five brackets, their wins and dates, and the results of
  // games 1..7 of every pairing.
  void ClearPlayoffBrackets() {
    CalendarState& c = *p_.calendar;
    LoadPlayoffs(p_);
    const int number = c.PlayoffNumber;
    // The brackets are repaired as the next load will see the league: with no game
    // played. The played games are put back afterwards, so a failed commit leaves the
    // table as the file still has it.
    std::vector<GameResultRecord> played;
    played.swap(c.GameResultTable);
    const std::int32_t playedCount = c.GameResultCount;
    c.GameResultTable.assign(1, GameResultRecord{});
    c.GameResultCount = 0;
    NoteGameResultsReplaced(p_);
    for (int b = 1; b <= kPlayoffBracketCount; ++b) {
      PlayoffStateRecord& r = c.PlayoffTable[static_cast<std::size_t>(b)];
      for (auto* pairing : {&r.SeriesHomeTeam, &r.SeriesOtherTeam}) pairing->fill(0);
      for (auto* counts : {&r.SeriesHomeWins, &r.SeriesOtherWins, &r.NextGameMonth, &r.NextGameDay,
                           &r.LastGameMonth, &r.LastGameDay})
        counts->fill(0);
      for (int s = 0; s <= kPlayoffSeriesCount; ++s)
        for (int g = 1; g <= 7; ++g) r.GameResultTexts[static_cast<std::size_t>(PlayoffGameEntry(s, g))].clear();
      // Written as the next load would leave it, so that load finds nothing to write.
      RepairPlayoffBracket(p_, r);
      j_.WriteRecord(p_.LeagueFile(kPlayoffFileName), b, kPlayoffRecordLength, EncodePlayoffState(r));
    }
    c.PlayoffNumber = number;
    c.GameResultTable.swap(played);
    c.GameResultCount = playedCount;
    NoteGameResultsReplaced(p_);
  }

  void Empty(const char* name) { j_.ReplaceFile(p_.LeagueFile(name), Bytes{}); }

  void ResetSchedule() {
    LoadSchedule(p_);
    CalendarState& c = *p_.calendar;
    for (std::int32_t g = 1; g <= c.ScheduledGameCount && static_cast<std::size_t>(g) < c.ScheduleTable.size(); ++g) {
      ScheduleGameRecord& game = c.ScheduleTable[static_cast<std::size_t>(g)];
      if (game.ScheduledGameStatus != 'D') game.ScheduledGameStatus = 'U';
      game.WinningPitcherText.clear();
      game.LosingPitcherText.clear();
      game.SavePitcherText.clear();
      game.FinalRuns.fill(0);
      game.FinalHits.fill(0);
      game.FinalErrors.fill(0);
      for (std::string& record : game.RecordAfterGame) record.clear();
    }
    QueueSchedule(p_, j_);
  }

  void DeleteBoxScores() {
    LoadGameScores(p_);
    CalendarState& c = *p_.calendar;
    const std::int32_t total = c.GameResultCount;
    for (std::int32_t g = 1; g <= total && static_cast<std::size_t>(g) < c.GameResultTable.size(); ++g) {
      Tell("Deleting Box " + std::to_string(g) + " Of " + std::to_string(total) + "..");
      const std::string name = TrimRight(c.GameResultTable[static_cast<std::size_t>(g)].BoxScoreName) + ".BOX";
      if (name.rfind("BOX", 0) != 0 || !IsBareName(name)) continue;
      const fs::path file = p_.LeagueFile(name);
      if (FileExists(file) && FileLength(file) > kEmptyBoxLength) j_.RemoveFile(file);
    }
  }

  // Every team number's season totals, in use or not, and its manager's.
  void ZeroTeamTotals() {
    // Each file is read once, through what the journal holds for it already.
    const fs::path teams = p_.LeagueFile(kTeamFileName);
    const fs::path managers = p_.LeagueFile(kManagerFileName);
    const std::int64_t lastTeam = AllTeamNumbers().back();
    const Bytes wasTeams = ImageThroughJournal(j_, teams, lastTeam, kTeamRecordLength);
    const Bytes wasManagers = ImageThroughJournal(j_, managers, ManagerLineupRecordNumber(static_cast<int>(lastTeam)),
                                                  kManagerRecordLength);
    Bytes nowTeams = wasTeams, nowManagers = wasManagers;
    DirectoryState& d = *p_.directory;
    for (int team : AllTeamNumbers()) {
      const auto i = static_cast<std::size_t>(team);
      d.TeamTable[i] = DecodeTeamRecord(RecordOfImage(wasTeams, team, kTeamRecordLength));
      w_.CurrentTeam = team;
      ZeroTeam(p_);
      PutRecordInImage(nowTeams, team, kTeamRecordLength, EncodeTeamRecord(d.TeamTable[i]));

      ManagerRecord& m = d.ManagerTable[i];
      m = DecodeManagerKeepingBytes(RecordOfImage(wasManagers, ManagerRecordNumber(team), kManagerRecordLength));
      m.PlayoffWins = m.PlayoffLosses = 0;
      m.VsRightWins = m.VsRightLosses = m.VsLeftWins = m.VsLeftLosses = 0;
      m.OneRunWins = m.OneRunLosses = m.ExtraInningWins = m.ExtraInningLosses = 0;
      m.DisplayDateMonth = m.DisplayDateDay = 0;  // the box score the roster screen last showed
      PutRecordInImage(nowManagers, ManagerRecordNumber(team), kManagerRecordLength, EncodeManager(m));

      ManagerLineupRecord& plan = d.ManagerPlanTable[i];
      plan = DecodeManagerLineupKeepingBytes(
          RecordOfImage(wasManagers, ManagerLineupRecordNumber(team), kManagerRecordLength));
      plan.WinsVsTeam.fill(0);
      PutRecordInImage(nowManagers, ManagerLineupRecordNumber(team), kManagerRecordLength, EncodeManagerLineup(plan));
    }
    QueueChangedImage(j_, teams, wasTeams, nowTeams);
    QueueChangedImage(j_, managers, wasManagers, nowManagers);
  }

  Program& p_;
  WorkingSet& w_;
  const ZeroStatsProgress& tell_;
  bool sync_;
  Journal j_;
};

}  // namespace

void ZeroPlayoffs(Program& p, int slot, int rosterIndex) {
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
  PlayoffStatsRecord& r = p.working->PlayerPlayoffTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  r.PlayoffBattingLines.fill(StatLine{});
  r.PlayoffPitchingLines.fill(StatLine{});
  ClearBattingExtras(r.PlayoffBattingExtras);
  r.PlayoffPitchingTotals = PitchingTotalsLine{};
  for (FieldingLine& line : r.PlayoffFieldingLines) {
    const std::uint8_t started = line.GamesStartedAtPosition;
    line = FieldingLine{};
    line.GamesStartedAtPosition = started;
  }
  r.PlayoffCatcherCaughtStealing = 0;
  r.PlayoffCatcherStolenBasesAllowed = 0;
  r.PlayoffPitcherCaughtStealing = 0;
  r.PlayoffPitcherStolenBasesAllowed = 0;
  r.PlayoffPassedBalls = 0;
}

void ZeroStats(Program& p, const ZeroStatsProgress& progress, bool synchronising) {
  try {
    StatZeroing(p, progress, synchronising).Run();
  } catch (...) {
    // The files are as they were; the tables are read from them again.
    ReloadLeague(p);
    p.working->StatSet = 2;
    throw;
  }
  LoadGameScores(p);
  LoadPlayoffs(p);
  p.working->StatSet = 2;
}

}  // namespace bb
