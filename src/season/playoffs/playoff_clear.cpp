/*
 * Asks before it wipes playoff data, at two levels. The lighter command empties only the seeds of
 * the shown bracket and is refused once its playoffs have started. The heavier one resets the
 * series of every bracket, the managers' playoff records, the playoff games in the scores file and
 * the players' playoff statistics, all through one Journal. Memory is reloaded only after the
 * commit, so what the program holds afterwards comes from the cleared files.
 */
#include <cstddef>
#include <cstdint>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "season/playoffs/playoff_bracket.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "store/league/playoffs.h"
#include "store/league/team_directory.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"
#include "records/playoff_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


bool Asked(Program& p, const char* text, PromptIcon icon) {
  return p.Prompt().Message(text, text, PromptButtons::YesNo, icon) == PromptAnswer::Yes;
}

// The file's records 1..n that exist, each as read.
std::int64_t RecordsIn(const Bytes& file, std::size_t length) {
  // Rounds up, so a partial last record counts: 250 bytes with records of 100 give 3.
  return static_cast<std::int64_t>((file.size() + length - 1) / length);
}
// `n` counts from 1. Bytes past the end of the file stay 0, so a short last record still comes
// back at full length for the decoders.
Bytes RecordOf(const Bytes& file, std::int64_t n, std::size_t length) {
  Bytes b(length, 0);
  const std::size_t from = static_cast<std::size_t>(n - 1) * length;
  for (std::size_t i = 0; i < length && from + i < file.size(); ++i) b[i] = file[from + i];
  return b;
}

// Element 0 is reset along with the real series. Games count from 1, so the first entry of the day
// table is only a filler: game 4 gets October 7. The table needs an entry for each game up to
// kPlayoffGamesPerSeries. Seeds and series lengths are left alone.
void ClearSeries(PlayoffStateRecord& r) {
  static constexpr int kOctoberDays[] = {0, 3, 4, 6, 7, 9, 10, 12, 13, 15};
  for (int s = 0; s <= kPlayoffSeriesCount; ++s) {
    const std::size_t i = U(s);
    r.SeriesHomeTeam[i] = r.SeriesOtherTeam[i] = 0;
    r.SeriesHomeWins[i] = r.SeriesOtherWins[i] = 0;
    r.NextGameMonth[i] = r.NextGameDay[i] = 0;
    r.LastGameMonth[i] = r.LastGameDay[i] = 0;
    for (int g = 1; g <= kPlayoffGamesPerSeries; ++g) {
      const std::size_t e = U(PlayoffGameEntry(s, g));
      r.GameBoxNames[e].clear();
      r.GameResultTexts[e].clear();
      r.GamePlayedMonth[e] = r.GamePlayedDay[e] = 0;
      r.PlayoffGameMonth[e] = 10;
      r.PlayoffGameDay[e] = static_cast<std::uint8_t>(kOctoberDays[g]);
    }
  }
}

}  // namespace

// False means nothing was changed, whether the playoffs had begun or the user did not answer Yes.
bool ClearSeedings(Program& p) {
  CalendarState& c = *p.calendar;
  PlayoffStateRecord& r = c.PlayoffTable[U(c.PlayoffNumber)];
  if (PlayoffsStarted(r)) {
    const char* text = "You may not clear seedings after playoffs have begun!";
    p.Prompt().Message(text, text);
    return false;
  }
  if (!Asked(p, "Clear all seedings?", PromptIcon::Question)) return false;
  r.SeedTeams = {};
  SavePlayoffs(p);
  LoadPlayoffs(p);
  return true;
}

bool ClearPlayoffs(Program& p) {
  if (!Asked(p, "Clear all pairings, results and playoff statistics?", PromptIcon::Critical)) return false;
  CalendarState& c = *p.calendar;
  if (c.PlayoffNumber >= 1 && c.PlayoffNumber <= kPlayoffBracketCount) c.PlayoffTable[U(c.PlayoffNumber)].FinalHomeSwapped = 0;
  Journal j(p.folders.ActiveLeagueFolder);
  for (int b = 1; b <= kPlayoffBracketCount; ++b) {
    ClearSeries(c.PlayoffTable[U(b)]);
    j.WriteRecord(p.LeagueFile(kPlayoffFileName), b, kPlayoffRecordLength, EncodePlayoffState(c.PlayoffTable[U(b)]));
  }

  // The managers' playoff records; a team without a manager record gets none.
  const Bytes managers = ReadWholeFile(p.LeagueFile(kManagerFileName));
  for (int team = 1; team <= 240; ++team) {
    if (team > 80 && team < 201) continue;
    const std::int64_t n = ManagerRecordNumber(team);
    // Skips the team rather than ending the loop, so teams with other record numbers are still
    // looked at.
    if (n > RecordsIn(managers, kManagerRecordLength)) continue;
    ManagerRecord m = DecodeManager(RecordOf(managers, n, kManagerRecordLength));
    // A record already at zero is not written again, which keeps the journal to real changes.
    if (m.PlayoffWins == 0 && m.PlayoffLosses == 0) continue;
    m.PlayoffWins = m.PlayoffLosses = 0;
    j.WriteRecord(p.LeagueFile(kManagerFileName), n, kManagerRecordLength, EncodeManager(m));
  }

  // The played-games file without its playoff games, the others renumbered in order.
  const Bytes scores = ReadWholeFile(p.LeagueFile(kScoresFileName));
  // Records are copied whole and close up as they go: if record 2 of 4 is a playoff game, the old
  // 3 and 4 become 2 and 3.
  Bytes kept;
  bool dropped = false;
  for (std::int64_t n = 1; n <= RecordsIn(scores, kGameResultRecordLength); ++n) {
    const Bytes rec = RecordOf(scores, n, kGameResultRecordLength);
    if (DecodeGameResult(rec).ResultGameKind == 'P') {
      dropped = true;
      continue;
    }
    kept.insert(kept.end(), rec.begin(), rec.end());
  }
  if (dropped) j.ReplaceFile(p.LeagueFile(kScoresFileName), kept);

  // Every player's playoff statistics.
  const Bytes stats = ReadWholeFile(p.LeagueFile(kPlayoffStatsFileName));
  for (std::int64_t n = 1; n <= RecordsIn(stats, kPlayoffStatsRecordLength); ++n) {
    // Only `raw` is taken from the stored record. The other fields keep the values of a newly made
    // record, and that is what clears the statistics.
    PlayoffStatsRecord cleared;
    cleared.raw = DecodePlayoffStatsRecord(RecordOf(stats, n, kPlayoffStatsRecordLength)).raw;
    j.WriteRecord(p.LeagueFile(kPlayoffStatsFileName), n, kPlayoffStatsRecordLength, EncodePlayoffStatsRecord(cleared));
  }
  // Must come before the two loads, which rebuild the results and the brackets in memory.
  j.Commit();
  LoadGameScores(p);
  LoadPlayoffs(p);
  return true;
}

}  // namespace bb
