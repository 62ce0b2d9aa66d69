/*
 * Rebuilds the active league as teams of players born in each team's state, drawn from the USA
 * history collection. After its checks it values every player of the collection, sorts those that
 * qualify into one list per state from the highest value down, and lets each team pick from its
 * state's list group by group. The picks are numbered anew into a fresh player file and a second
 * file that runs parallel to it. Files and team records go out in one journal commit, and the team
 * table in memory follows only when that has succeeded.
 */
#include "history/tools/history_files/state_teams.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/ratings/rating_frame.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/league_passes.h"
#include "history/tools/record_bytes.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/team/salary_value.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

// A value of 0 means the player could not be valued and keeps him out of the lists; used is set at
// the first pick, so nobody is on two teams.
struct HistoryPlayer {
  std::int64_t number = 0;  // in the collection
  PlayerRecord record;
  int mainPosition = 10;
  std::int32_t value = 0;
  bool used = false;
};

// Records count from 1: with a length of 100, record 3 is bytes 200 to 299. Bytes beyond the end
// of the file stay zero, so a short last record still has its full length. The number must be at
// least 1.
Bytes Slice(const Bytes& all, std::int64_t n, std::size_t length) {
  Bytes out(length, 0);
  const std::size_t at = static_cast<std::size_t>(n - 1) * length;
  for (std::size_t b = 0; b < length && at + b < all.size(); ++b) out[b] = all[at + b];
  return out;
}

}  // namespace

// A record without a primary position gets 10, which fits no single fielding place but still
// passes as a position player.
int StateTeamMainPosition(const PlayerRecord& r) {
  const int position = PrimaryPosition(r);
  return position == 0 ? 10 : position;
}

// The groups from catcher to right fielder have the position's number as their enum value, so
// reordering the enum would change who fits.
bool FitsStateTeamGroup(StateTeamGroup group, const PlayerRecord& r, int mainPosition) {
  const PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  switch (group) {
    // Doubling the starts avoids a fraction: 21 starts in 40 games is 42 against 40, a starter,
    // and 19 is 38, a reliever. Exactly half, or no games at all, fits neither group.
    case StateTeamGroup::Starters: return mainPosition == 1 && real.GamesStarted * 2 > real.GamesPitched;
    case StateTeamGroup::Relievers: return mainPosition == 1 && real.GamesStarted * 2 < real.GamesPitched;
    case StateTeamGroup::OtherPositionPlayers: return mainPosition != 1;
    case StateTeamGroup::kCount: return false;
    default: return mainPosition == static_cast<int>(group);  // catchers (2) .. right fielders (9)
  }
}

bool CreateStateTeams(Program& p, StateTeamRun& run, std::string* problem) {
  run = {};
  auto fail = [&](std::string text) {
    if (problem) *problem = std::move(text);
    return false;
  };
  // Every team in use must be a state team: a roster left out would point at records
  // the rebuilt player file no longer holds.
  const std::vector<int> inUse = TeamsInUse(p, TeamRange::AllTeams);
  if (inUse.empty()) return fail("The league has no team in use.");
  for (int team : inUse) {
    const std::string abbr = Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation);
    // Only the length of the trimmed code is tested. Two letters that match no birth state pass,
    // and that team ends with an empty roster.
    if (abbr.size() != 2)
      return fail("Team " + std::to_string(team) + " (\"" + abbr +
                  "\") has no two-letter state code; every team in use must have one. Nothing was changed.");
  }
  const ToolFolders folders = LoadToolFolders(p);
  const fs::path collection = HistoryPath(folders, HistoryCollectionName(folders.EditionYear, "-USA"));
  const fs::path playerFile = ResolveCase(InFolder(collection, "ZTPlayer"));
  const fs::path extraFile = ResolveCase(InFolder(collection, "ZTPlayer2"));
  if (!FileExists(playerFile) || !FileExists(extraFile))
    return fail("The USA history collection (" + collection.string() + ") is missing its player files.");
  const std::int64_t count = RecordCount(playerFile, kPlayerRecordLength, 0.5);
  // Record n of both files is the same player, so the second file must reach at least as far as
  // the first.
  if (RecordCount(extraFile, kPlayerExtraRecordLength, 0.5) < count)
    return fail("The USA history collection's second player file holds fewer records than its player file.");
  if (p.era->EraTable(1, 1977).EraHits < 10) return fail("No era table is loaded: no player could be valued.");

  const Bytes playerBytes = ReadWholeFile(playerFile);
  const Bytes extraBytes = ReadWholeFile(extraFile);
  // The salary values go through the league-wide value tables by record number; they
  // are put back afterwards, so the league's own values are not left holding them.
  WorkingSet& w = *p.working;
  // Copies of both tables, taken before the first valuation overwrites them.
  const std::vector<std::int16_t> values = w.LeaguePlayerValue;
  const std::vector<std::uint8_t> ratings = w.LeaguePlayerRating;
  // Sized once and never grown, because the state lists hold pointers into it.
  std::vector<HistoryPlayer> pool(static_cast<std::size_t>(count));
  std::map<std::string, std::vector<HistoryPlayer*>> byState;
  for (std::int64_t n = 1; n <= count; ++n) {
    HistoryPlayer& h = pool[static_cast<std::size_t>(n - 1)];
    h.number = n;
    h.record = DecodePlayerRecord(Slice(playerBytes, n, kPlayerRecordLength));
    h.mainPosition = StateTeamMainPosition(h.record);
    // Cleared first, so that a value left from the league's own player n is not read back as this
    // one's. Where the table does not reach n, the value stays 0.
    if (w.LeaguePlayerValue.size() > static_cast<std::size_t>(n)) w.LeaguePlayerValue[static_cast<std::size_t>(n)] = 0;
    // A record the valuation cannot measure keeps no value of another's.
    SetSalaryValue(p, 0, static_cast<int>(std::min<std::int64_t>(n, 32767)), h.record);
    if (w.LeaguePlayerValue.size() > static_cast<std::size_t>(n)) h.value = w.LeaguePlayerValue[static_cast<std::size_t>(n)];
    const PlayerExtraRecord extra = DecodePlayerExtraRecord(Slice(extraBytes, n, kPlayerExtraRecordLength));
    const std::string state = Trim(extra.BirthState);
    // Three conditions at once: a season of 1895 or later, a value above zero and a known birth
    // state.
    if (h.record.StatYear > 1894 && h.value > 0 && !state.empty()) byState[state].push_back(&h);
  }
  // Put back before the picking starts, so the returns further down leave the league's values in
  // place.
  w.LeaguePlayerValue = values;
  w.LeaguePlayerRating = ratings;
  // Players 1, 2 and 3 with values 500, 700 and 500 come out as 2, 1, 3; the stable sort keeps
  // equals in collection order.
  for (auto& [state, players] : byState)
    std::stable_sort(players.begin(), players.end(),
                     [](const HistoryPlayer* a, const HistoryPlayer* b) { return a->value > b->value; });

  Bytes newPlayers, newExtras;
  std::vector<std::pair<int, TeamRecord>> teams;
  for (int team : inUse) {
    if (team > 80) continue;  // the league's further teams are not state teams
    // A working copy; the team table in memory keeps the old roster until the commit is done.
    TeamRecord t = ReadTeamRecord(p, team);
    t.TeamSeasonYear = static_cast<std::int16_t>(folders.EditionYear);
    t.RosterPlayerNumbers.fill(0);
    std::vector<std::int64_t> picked;
    // A state without candidates gives an empty list here. Two teams with the same code share one
    // list, and the team that comes first in inUse picks first.
    auto& candidates = byState[Trim(t.TeamAbbreviation)];
    // The order of the groups matters, since a player taken by one group is gone for those after
    // it.
    for (std::size_t g = 0; g < kStateTeamPicks.size(); ++g) {
      for (int pick = 0; pick < kStateTeamPicks[g]; ++pick) {
        HistoryPlayer* best = nullptr;
        for (HistoryPlayer* h : candidates) {
          if (!h->used && FitsStateTeamGroup(static_cast<StateTeamGroup>(g), h->record, h->mainPosition)) {
            best = h;
            break;  // the list runs from the highest value, the lower number first on a tie
          }
        }
        // A group that runs short leaves its places unfilled and the roster shorter.
        if (!best) continue;
        best->used = true;
        // Numbers run on across the teams: if the first team takes 25 players, the second starts
        // with record 26.
        const std::int64_t m = run.records + 1;
        if (m > 32767) return fail("The state teams would need more records than a player file can number.");
        // Only the record number and the team differ between the two records handed to the patch,
        // which starts from the player's own bytes in the collection.
        PlayerRecord after = best->record;
        after.PlayerRecordNumber = static_cast<std::int16_t>(m);
        after.PlayerTeamNumber = static_cast<std::int16_t>(team);
        const Bytes record =
            PatchedPlayerRecord(Slice(playerBytes, best->number, kPlayerRecordLength), best->record, after);
        newPlayers.insert(newPlayers.end(), record.begin(), record.end());
        // Added in the same step as the player record, which keeps record m of both new files the
        // same player.
        const Bytes extra = Slice(extraBytes, best->number, kPlayerExtraRecordLength);
        newExtras.insert(newExtras.end(), extra.begin(), extra.end());
        run.records = m;
        // Takes the first free place from index 1 on; place 0 is not used.
        for (std::size_t k = 1; k < t.RosterPlayerNumbers.size(); ++k) {
          if (t.RosterPlayerNumbers[k] == 0) {
            t.RosterPlayerNumbers[k] = static_cast<std::int16_t>(m);
            break;
          }
        }
        // The number in the collection is kept here, not the new one.
        picked.push_back(best->number);
      }
    }
    run.teams.push_back(team);
    run.picked.push_back(std::move(picked));
    teams.emplace_back(team, std::move(t));
  }
  // Teams not rebuilt keep no roster into the emptied file.
  for (int team : inUse) {
    if (team <= 80) continue;
    TeamRecord t = ReadTeamRecord(p, team);
    t.RosterPlayerNumbers.fill(0);
    teams.emplace_back(team, std::move(t));
  }

  const fs::path league = p.folders.ActiveLeagueFolder;
  try {
    ReplayJournal(league);
    // One commit carries both files and every changed team, because the rosters hold record
    // numbers of the new player file and would point at the wrong players beside the old one.
    Journal j(league);
    j.AddNewFile(p.LeagueFile(kPlayerFileName), std::move(newPlayers));
    j.AddNewFile(p.LeagueFile(kPlayerExtraFileName), std::move(newExtras));
    for (const auto& [team, t] : teams) j.WriteRecord(p.LeagueFile(kTeamFileName), team, kTeamRecordLength, EncodeTeamRecord(t));
    j.Commit();
  } catch (const std::exception& e) {
    return fail(std::string("The league cannot be written: ") + e.what());
  }
  // Done last, so that a failed commit leaves the table in memory as it was.
  for (const auto& [team, t] : teams) p.directory->TeamTable[static_cast<std::size_t>(team)] = t;
  return true;
}

void RunCreateStateTeams(Program& p) {
  // Asked with the critical icon because the run replaces the active league's player files and
  // rosters.
  if (!ToolAsks(p, "Create STATE teams?", PromptIcon::Critical)) return;
  StateTeamRun run;
  std::string problem;
  bool done = false;
  {
    ToolHourglass hourglass(p);
    done = CreateStateTeams(p, run, &problem);
  }
  if (!done) {
    ToolStops(p, "Create State Teams", problem);
    return;
  }
  ToolMessage(p, "DONE!");
}

}  // namespace bb
