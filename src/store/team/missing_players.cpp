/*
 * Adds players whom the correction tables list for a team's season and city but whose names are
 * not on its roster. Each new player takes over a roster place whose holder has no real games,
 * starts from a plain record, gets his statistics from ApplyHistoricalStatCorrections and is saved
 * with the team. The names are checked both before and after the corrections, since these may
 * rename him to someone already rostered; the place is then put back as it was. The team must
 * already be loaded in the given slot.
 */
#include "store/team/missing_players.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/corrections/correction_data.h"
#include "store/team/stat_corrections.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

// Whether a rostered player other than the one at `except` has these names.
bool OnRoster(const WorkingSet& w, const TeamRecord& t, int slot, std::string_view first, std::string_view last,
              int except = 0) {
  for (int k = 1; k <= kRosterPlaces; ++k) {
    // Places without a player number are skipped, so a name left behind in the player table does
    // not count as rostered.
    if (k == except || t.RosterPlayerNumbers[static_cast<std::size_t>(k)] <= 0) continue;
    const PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
    if (TrimmedView(r.FirstName) == first && TrimmedView(r.LastName) == last) return true;
  }
  return false;
}

// What a place held, to put back.
struct Place {
  // Covers every table that creation overwrites, plus the roster entry; a table added there must
  // be added here and to the restore as well.
  PlayerRecord player;
  PlayerExtraRecord extra;
  PlayerVsTeamRecord vsTeams;
  PlayoffStatsRecord playoffs;
  PitchCountRecord pitchCounts;
  std::int16_t entry = 0;
};

// The lowest place whose player played no real game, batting or pitching; 0 for none.
int FreePlace(const WorkingSet& w, int slot) {
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
    // The place need not be empty: a rostered player without real games is displaced by the new
    // one.
    if (r.BattingExtrasByKind[0].GamesPlayed == 0 && r.PitchingTotals[0].GamesPitched == 0) return k;
  }
  return 0;
}

}  // namespace

int CreateMissingPlayers(Program& p, int slot, int team) {
  if (slot < 1 || slot > 2 || !IsTeamNumber(team)) return 0;
  const std::vector<MissingPlayerRow>& rows = CorrectionTables(p).MissingPlayers;
  WorkingSet& w = *p.working;
  TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
  int made = 0;
  for (const MissingPlayerRow& row : rows) {
    if (t.TeamSeasonYear != row.season || TrimmedView(t.TeamCity) != row.city ||
        OnRoster(w, t, slot, row.firstName, row.lastName))
      continue;
    const int place = FreePlace(w, slot);
    // Without a usable place the row is passed over and not counted.
    if (place == 0) continue;
    const auto s = static_cast<std::size_t>(slot), k = static_cast<std::size_t>(place);
    const Place kept{w.PlayerTable[s][k], w.PlayerExtraTable[s][k], w.PlayerRecord3Table[s][k],
                     w.PlayerPlayoffTable[s][k], w.PitchCountTable[s][k], t.RosterPlayerNumbers[k]};
    const double length = static_cast<double>(FileLength(p.LeagueFile(kPlayerFileName)));
    // The next number after the records on file: ten whole records give floor(10.7) + 1 = 11. The
    // 0.7 makes a last record that is at least three tenths written count as one. The length is
    // read again for each row, so growth from an earlier save is taken in.
    const auto number = static_cast<std::int16_t>(std::floor(length / kPlayerRecordLength + 0.7) + 1);
    PlayerRecord r;
    r.PlayerRecordNumber = number;
    r.LayoutMarker = 251;
    r.ListWithPitchers = 1;
    r.FirstName = FixedWidthText(row.firstName, 15);
    r.LastName = FixedWidthText(row.lastName, 15);
    r.ShortName = FixedWidthText(row.shortName, 15);
    r.Bats = 'R';
    r.Throws = 'R';
    r.Age = 28;
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    r.LegacyTeamByte = static_cast<std::uint8_t>(team);
    r.StatParkNumber = t.TeamHomeParkNumber;
    r.StatLeague = t.TeamLeagueNumber;
    r.StatYear = t.TeamSeasonYear;
    r.Durability = 10;
    r.BaseRunningRating = 2;
    r.HoldRunnersRating = 3;
    w.PlayerTable[s][k] = r;
    w.PlayerExtraTable[s][k] = PlayerExtraRecord{};
    w.PlayerRecord3Table[s][k] = PlayerVsTeamRecord{};
    w.PlayerPlayoffTable[s][k] = PlayoffStatsRecord{};
    w.PitchCountTable[s][k] = PitchCountRecord{};
    t.RosterPlayerNumbers[k] = number;
    // His statistics come from the correction tables; the save keeps him.
    w.CurrentTeam = team;
    w.TeamSlot = slot;
    // The current team and slot are set beforehand because SaveTeam below receives only the
    // program.
    ApplyHistoricalStatCorrections(p, slot, place);
    // The corrections may write his names as the roster already holds them (a name
    // table's spelling, after an earlier load made him): then he is there already.
    const PlayerRecord& him = w.PlayerTable[s][k];
    const std::string_view first = TrimmedView(him.FirstName), last = TrimmedView(him.LastName);
    // OnRoster has to leave out this place, where the new player now stands, so its former holder
    // is compared separately.
    const bool wasHere = kept.entry > 0 && TrimmedView(kept.player.FirstName) == first &&
                         TrimmedView(kept.player.LastName) == last;
    // All the saved parts go back together, and nothing is written to disk for this row.
    if (wasHere || OnRoster(w, t, slot, first, last, place)) {
      w.PlayerTable[s][k] = kept.player;
      w.PlayerExtraTable[s][k] = kept.extra;
      w.PlayerRecord3Table[s][k] = kept.vsTeams;
      w.PlayerPlayoffTable[s][k] = kept.playoffs;
      w.PitchCountTable[s][k] = kept.pitchCounts;
      t.RosterPlayerNumbers[k] = kept.entry;
      continue;
    }
    // Saving inside the loop puts each player on file before the next row works out its number.
    SaveTeam(p);
    ++made;
  }
  return made;
}

}  // namespace bb
