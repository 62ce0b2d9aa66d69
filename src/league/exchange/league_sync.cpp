#include "league/exchange/league_sync.h"

#include <map>
#include <system_error>
#include <vector>

#include "engine/stats/player_reset.h"
#include "league/exchange/game_export.h"
#include "league/setup/league_rewrite.h"
#include "league/setup/pitcher_rest.h"
#include "league/setup/stat_zeroing.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/team/team_io.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

std::string CityText(Program& p, int team) {
  const auto& t = p.directory->TeamTable;
  return team > 0 && U(team) < t.size() ? Trim(t[U(team)].TeamCity) : std::string();
}

// A record a trade made that kept the player's figures (his record with the old team,
// now its former player, stayed as the trade left it): the zeroing would leave the
// new record only what he played for the new team, so the figures his old record
// holds, which the trade copied, go back into it. Both as they were before the zeroing.
struct TradedCopy {
  std::int64_t copy = 0, origin = 0;
  PlayerRecord copyPlayer, originPlayer;
  PlayerExtraRecord copyExtra, originExtra;
};

int TeamOfAbbreviation(Program& p, const std::string& abbreviation) {
  const std::string wanted = Trim(abbreviation);
  if (wanted.empty()) return 0;
  for (int team : AllTeamNumbers())
    if (p.directory->TeamTable[U(team)].TeamInUse == 1 && Trim(p.directory->TeamTable[U(team)].TeamAbbreviation) == wanted)
      return team;
  return 0;
}

std::vector<TradedCopy> FindTradedCopies(Program& p) {
  std::vector<TradedCopy> out;
  const Bytes players = ReadWholeFile(p.LeagueFile(kPlayerFileName));
  const std::int64_t count = static_cast<std::int64_t>(players.size() / kPlayerRecordLength);
  std::vector<PlayerRecord> all;
  all.reserve(static_cast<std::size_t>(count));
  for (std::int64_t n = 1; n <= count; ++n) all.push_back(DecodePlayerRecord(RecordOfImage(players, n, kPlayerRecordLength)));
  for (std::int64_t n = 1; n <= count; ++n) {
    const PlayerRecord& c = all[U(n - 1)];
    if (c.TradedCopy != 1 || c.StatsIncludeOtherTeam != 1 || !IsTeamNumber(c.PlayerTeamNumber)) continue;
    const int from = TeamOfAbbreviation(p, c.AcquiredFromTeam);
    if (from == 0) continue;
    // The old record: the latest one before the copy of the same person, on the old
    // team as its former player.
    for (std::int64_t o = n - 1; o >= 1; --o) {
      const PlayerRecord& r = all[U(o - 1)];
      if (r.PlayerTeamNumber != from + 100 || r.FirstName != c.FirstName || r.LastName != c.LastName || r.Age != c.Age)
        continue;
      TradedCopy t;
      t.copy = n;
      t.origin = o;
      t.copyPlayer = c;
      t.originPlayer = r;
      const auto extras = p.LeagueFile(kPlayerExtraFileName);
      t.copyExtra = DecodePlayerExtraRecord(ReadRecords(extras, n, 1, kPlayerExtraRecordLength));
      t.originExtra = DecodePlayerExtraRecord(ReadRecords(extras, o, 1, kPlayerExtraRecordLength));
      out.push_back(std::move(t));
      break;
    }
  }
  return out;
}

// The bytes of `copy` the zeroing of a season would change, and those of `origin`,
// are the season's figures: they are taken from `origin`, the rest stays `copy`'s.
Bytes TakeSeasonFigures(const Bytes& copy, const Bytes& zeroedCopy, const Bytes& origin, const Bytes& zeroedOrigin) {
  Bytes out = copy;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (zeroedCopy[i] != copy[i] || zeroedOrigin[i] != origin[i]) out[i] = origin[i];
  return out;
}

// The player and extra records as the zeroing of a synchronisation leaves them.
std::pair<PlayerRecord, PlayerExtraRecord> Zeroed(Program& p, const PlayerRecord& r, const PlayerExtraRecord& x) {
  WorkingSet& w = *p.working;
  const PlayerRecord keptPlayer = w.PlayerTable[3][1];
  const PlayerExtraRecord keptExtra = w.PlayerExtraTable[3][1];
  const PlayerVsTeamRecord keptVs = w.PlayerRecord3Table[3][1];
  w.PlayerTable[3][1] = r;
  w.PlayerExtraTable[3][1] = x;
  const std::string inProgress = p.session.GameInProgress;
  p.session.GameInProgress = "N";
  ZeroPlayer(p, 3, 1, kReplayKind, ZeroPlayerScope::KeepTransactionMarks);
  p.session.GameInProgress = inProgress;
  std::pair<PlayerRecord, PlayerExtraRecord> out{w.PlayerTable[3][1], w.PlayerExtraTable[3][1]};
  w.PlayerTable[3][1] = keptPlayer;
  w.PlayerExtraTable[3][1] = keptExtra;
  w.PlayerRecord3Table[3][1] = keptVs;
  return out;
}

// After the zeroing: each traded copy takes back his old record's season figures.
void RestoreTradedCopies(Program& p, const std::vector<TradedCopy>& copies) {
  if (copies.empty()) return;
  Journal j(p.folders.ActiveLeagueFolder);
  for (const TradedCopy& t : copies) {
    const auto [zc, zcx] = Zeroed(p, t.copyPlayer, t.copyExtra);
    const auto [zo, zox] = Zeroed(p, t.originPlayer, t.originExtra);
    Bytes player = TakeSeasonFigures(EncodePlayerRecord(t.copyPlayer), EncodePlayerRecord(zc),
                                     EncodePlayerRecord(t.originPlayer), EncodePlayerRecord(zo));
    // His injury is his own, not a figure of the season.
    PlayerRecord merged = DecodePlayerRecord(player);
    merged.InjuredUntilMonth = t.copyPlayer.InjuredUntilMonth;
    merged.InjuredUntilDay = t.copyPlayer.InjuredUntilDay;
    const Bytes extra = TakeSeasonFigures(EncodePlayerExtraRecord(t.copyExtra), EncodePlayerExtraRecord(zcx),
                                          EncodePlayerExtraRecord(t.originExtra), EncodePlayerExtraRecord(zox));
    j.WriteRecord(p.LeagueFile(kPlayerFileName), t.copy, kPlayerRecordLength, EncodePlayerRecord(merged));
    j.WriteRecord(p.LeagueFile(kPlayerExtraFileName), t.copy, kPlayerExtraRecordLength, extra);
  }
  j.Commit();
}

// The pitch counts of every former player (a team's number + 100), which the zeroing
// empties with the rest of the file while it leaves his other records as they are.
std::map<std::int64_t, PitchCountRecord> FormerPlayersPitchCounts(Program& p) {
  std::map<std::int64_t, PitchCountRecord> out;
  const Bytes players = ReadWholeFile(p.LeagueFile(kPlayerFileName));
  const auto file = p.LeagueFile(kPitchCountFileName);
  for (std::int64_t n = 1; n <= static_cast<std::int64_t>(players.size() / kPlayerRecordLength); ++n) {
    const PlayerRecord r = DecodePlayerRecord(RecordOfImage(players, n, kPlayerRecordLength));
    if (r.PlayerTeamNumber > 100 && r.PlayerTeamNumber <= 180)
      out[n] = DecodePitchCountRecord(ReadRecords(file, n, 1, kPitchCountRecordLength));
  }
  return out;
}

// After the games are posted again: the former players' pitch counts as they were,
// and each traded copy's pitches of the days before the trade added to his own on
// the dates his new club played, as the league that played keeps them (the trade and
// every load of his club keep only those).
void RestoreFormerPitchCounts(Program& p, const std::map<std::int64_t, PitchCountRecord>& former,
                              const std::vector<TradedCopy>& copies) {
  if (former.empty()) return;
  const auto file = p.LeagueFile(kPitchCountFileName);
  Journal j(p.folders.ActiveLeagueFolder);
  for (const auto& [n, counts] : former) j.WriteRecord(file, n, kPitchCountRecordLength, EncodePitchCountRecord(counts));
  for (const TradedCopy& t : copies) {
    const auto origin = former.find(t.origin);
    if (origin == former.end()) continue;
    PitchCountRecord copy = DecodePitchCountRecord(ReadRecords(file, t.copy, 1, kPitchCountRecordLength));
    for (std::size_t d = 0; d < copy.PitchesOnDate.size(); ++d)
      copy.PitchesOnDate[d] =
          static_cast<std::uint8_t>(std::min(255, copy.PitchesOnDate[d] + origin->second.PitchesOnDate[d]));
    const PlayerRecord player = DecodePlayerRecord(ReadRecords(p.LeagueFile(kPlayerFileName), t.copy, 1, kPlayerRecordLength));
    const PlayoffStatsRecord playoff =
        DecodePlayoffStatsRecord(ReadRecords(p.LeagueFile(kPlayoffStatsFileName), t.copy, 1, kPlayoffStatsRecordLength));
    CleanPitchCountRecord(copy, player, playoff, TeamPlayedDates(p, player.PlayerTeamNumber));
    j.WriteRecord(file, t.copy, kPitchCountRecordLength, EncodePitchCountRecord(copy));
  }
  j.Commit();
}

}  // namespace

SyncOutcome Synchronize(Program& p, const SyncProgress& progress) {
  SyncOutcome out;
  auto tell = [&](const std::string& text) {
    if (progress) progress(text);
  };
  tell("Exporting games...");
  LoadGameScores(p);
  const CalendarState& c = *p.calendar;
  const std::filesystem::path file = p.folders.ProgramFolder / kSynchronizeFileName;
  std::vector<int> marks(U(c.GameResultCount + 1), kExportNotSelected);
  int listed = 0;
  for (int r = 1; r <= c.GameResultCount && U(r) < c.GameResultTable.size(); ++r) {
    if (c.GameResultTable[U(r)].GameTeamNumbers[1] == 0 || c.GameResultTable[U(r)].GameTeamNumbers[2] == 0) continue;
    marks[U(r)] = kExportSelected;
    ++listed;
  }
  if (listed == 0) {
    out.refusal = "No games are available for export!";
    p.Prompt().Message(out.refusal, out.refusal);
    tell("");
    return out;
  }
  const ExportOutcome exported = ExportGames(p, marks, file);
  out.exported = exported.written;
  // Every game not written, whatever kept it out.
  std::string missing = exported.missingBoxList;
  for (int r = 1; r <= c.GameResultCount && U(r) < marks.size(); ++r) {
    if (marks[U(r)] != kExportSelected) continue;
    const GameResultRecord& g = c.GameResultTable[U(r)];
    const std::string line = "Game: " + std::to_string(r) + " " + CityText(p, g.GameTeamNumbers[1]) + " @ " +
                             CityText(p, g.GameTeamNumbers[2]) + "\r";
    if (missing.find(line) == std::string::npos) missing += line;
  }
  if (!exported.error.empty() || exported.written != listed) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    out.refusal = !exported.error.empty() ? exported.error
                                          : "Every played game must be exported before the statistics are rebuilt. "
                                            "These games could not be exported, so nothing was changed:\r" + missing;
    p.Prompt().Message(out.refusal, "Synchronize Not Run!", PromptButtons::Ok, PromptIcon::Critical);
    tell("");
    return out;
  }
  tell("Reseting statistics...");
  // From the zeroing to the end of the posting, the former players keep their records.
  struct SyncRunning {
    Program& p;
    explicit SyncRunning(Program& q) : p(q) { p.session.SyncInProgress = 1; }
    ~SyncRunning() { p.session.SyncInProgress = 0; }
  } running{p};
  const std::vector<TradedCopy> copies = FindTradedCopies(p);
  const std::map<std::int64_t, PitchCountRecord> former = FormerPlayersPitchCounts(p);
  try {
    ZeroStats(p, {}, true);
    RestoreTradedCopies(p, copies);
  } catch (const std::exception& e) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    out.refusal = std::string("The statistics could not be reset: ") + e.what();
    p.Prompt().Message(out.refusal, "Synchronize Not Run!", PromptButtons::Ok, PromptIcon::Critical);
    tell("");
    return out;
  }
  RestPitchers(p, 4);
  DeleteInjuries(p);
  tell("Importing games...");
  out.imported = ImportGames(p, {file});
  RestoreFormerPitchCounts(p, former, copies);
  out.ran = true;
  tell("");
  p.Prompt().Message("Synchronize complete!", "Synchronize complete!");
  return out;
}

}  // namespace bb
