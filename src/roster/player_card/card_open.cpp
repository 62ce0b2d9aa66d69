/*
 * Chooses the tab a player card opens on, works out the games a player was available for, and
 * places a league-wide player where the card can show him. The openers all go through
 * CopyToCardSlot, which overwrites place 1 of a working slot, points the working set at it and
 * returns the request for the window. OpenLeagueWideCard and OpenLeaderBoardCard then set marks in
 * the report state, which stay until LeagueWideCardClosed zeroes them. The tab choices only read
 * the player's record.
 */
#include "roster/player_card/card_open.h"

#include <algorithm>

#include "platform/numbers/index_cast.h"
#include "program/era_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/league/league_records.h"
#include "roster/player_card/player_value.h"
#include "store/team/salary_value.h"
#include "store/team/stat_corrections.h"

namespace bb {
namespace {

// Six months of 27 games make the 162 of a full season, so month counts and whole seasons can be
// mixed in the window arithmetic.
constexpr int kGamesPerMonth = 27;
constexpr int kFullSeason = 162;

int RealGamesAt(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[U(FieldingIndex(kRealKind, position))].GamesAtPosition;
}

}  // namespace

int MostPlayedRealPosition(const PlayerRecord& r) {
  int best = 0, most = 0;
  for (int position = 1; position <= 9; ++position) {
    // The strict comparison against a start of 0 settles ties and the empty case: 20 games at
    // position 3 and 20 at position 5 give 3, and no games at all leave 0.
    if (RealGamesAt(r, position) > most) {
      most = RealGamesAt(r, position);
      best = position;
    }
  }
  return best;
}

CardOpening OpeningTabOf(const PlayerRecord& r, const PlayerCardRequest& request) {
  CardOpening o;
  int position = MostPlayedRealPosition(r);
  // The forced tabs replace the position found above; with both set, pitching wins because it is
  // tested last. Position 0, a player without real games, falls to batting.
  if (request.forceBattingTab) position = 2;
  if (request.forcePitchingTab) position = 1;
  if (position == 1) {
    o.tab = CardTab::Pitching;
    o.vsTeamTab = 1;
  } else {
    o.tab = CardTab::Batting;
    o.vsTeamTab = 0;
  }
  // The tab chosen by position is filled even when a later rule shows another one: a pitcher
  // opened in the usage view gives Pitching, then Manager, and shows Manager.
  o.filled.push_back(o.tab);
  if (request.usageView) {
    o.tab = CardTab::Manager;
    o.filled.push_back(o.tab);
  }
  // Tested last, so it overrides the usage view too. The inner versus-team tab keeps the choice
  // made by position.
  if (request.pitchingTabOnce) {
    o.tab = CardTab::Pitching;
    o.filled.push_back(o.tab);
  }
  return o;
}

int GameLogInnerTab(const PlayerRecord& r) { return MostPlayedRealPosition(r) == 1 ? 1 : 0; }

int HistoryInnerTab(const PlayerRecord& r) {
  const int against = CombinedLine(r.SplitPitchingLines, kRealKind).AtBats;
  const int atBats = CombinedLine(r.SplitBattingLines, kRealKind).AtBats;
  // Equality counts as pitching, so a player with no at-bats on either side gets 1.
  return against >= atBats ? 1 : 0;
}

int SeasonGamesAvailable(const PlayerRecord& r, const EraRecordTable& era, bool noAdditionalDates) {
  int year = r.StatYear, league = r.StatLeague;
  // Year and league are replaced together: 1995 with league 3 is read as 2000 of league 1, not as
  // 1995 of league 1.
  if (year <= 0 || year > 2050 || league < 1 || league > 2) {
    year = 2000;
    league = 1;
  }
  // A season the table does not hold starts from 0 games and relies on the floor of 30 at the end.
  int n = EraRecordTable::Contains(league, year) ? era(league, year).EraSeasonGames : 0;
  const int from = r.AvailableFromMonth;
  // Arriving on day 10 of month 5 in a 162-game season leaves 162 - 27 - 10 + 1 = 126. A month
  // outside 4..9 means no cut at this end.
  if (from >= 4 && from <= 9) n = n - (from - 4) * kGamesPerMonth - r.AvailableFromDay + 1;
  const int to = r.AvailableToMonth;
  // Leaving on day 15 of month 8 takes off two months and gives back 16 games: 162 - 54 + 16 =
  // 124. The result can pass the season length for a late day in month 9, which the final clamp
  // catches.
  if (to >= 5 && to <= 9) n = n - (10 - to) * kGamesPerMonth + r.AvailableToDay + 1;
  else if (to == 4) n = n - kFullSeason + r.AvailableToDay;
  if (!noAdditionalDates) {
    for (std::size_t k = 0; k < 5; ++k) {
      const int start = r.InactiveStartMonth[k], stop = r.InactiveStopMonth[k];
      // A start month of 0 marks an unused entry, and a period that begins and ends in the same
      // month is not deducted.
      if (start == 0 || start >= stop) continue;
      // Away from day 10 of month 6 to day 20 of month 7 costs 27 + 20 - 10 = 37 games.
      n = n - (stop - start) * kGamesPerMonth - r.InactiveStopDay[k] + r.InactiveStartDay[k];
    }
  }
  return std::clamp(n, 30, kFullSeason);
}

void SetSeasonGamesAvailable(Program& p, int slot, int rosterIndex) {
  // An invalid place is ignored without a report, since the slot and roster index are used
  // directly as array indexes below.
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
  WorkingSet& w = *p.working;
  w.PlayerSeasonGames[U(slot)][U(rosterIndex)] =
      SeasonGamesAvailable(w.PlayerTable[U(slot)][U(rosterIndex)], p.era->EraTable,
                           p.rules->LeagueRules.IgnoreAdditionalTransactionDates == 1);
}

namespace {

// The copy into `slot`, place 1. With `fromMemory` the satellite records are the
// league tables' (a combined two-team entry has no records of its own in the files).
PlayerCardRequest CopyToCardSlot(Program& p, int recordNumber, int slot, bool fromMemory, bool fromMainList) {
  WorkingSet& w = *p.working;
  // This is a reference into the working set, so the assignment below replaces whoever held the
  // place, and the team number read later is the new player's.
  PlayerRecord& r = w.PlayerTable[U(slot)][1];
  // The record as the league-wide lists show it (a combined entry among them).
  r = IsListedPlayer(p, recordNumber) ? ListedPlayer(p, recordNumber) : ReadPlayerRecord(p, recordNumber);
  // Both branches write all three satellite records, so nothing of the former occupant stays
  // beside the new player. Blank records stand in where memory has none.
  if (fromMemory) {
    const PlayerExtraRecord* extra = ListedPlayerExtra(p, recordNumber);
    w.PlayerExtraTable[U(slot)][1] = extra != nullptr ? *extra : PlayerExtraRecord{};
    w.PlayerPlayoffTable[U(slot)][1] = PlayoffStatsRecord{};
    w.PlayerRecord3Table[U(slot)][1] = PlayerVsTeamRecord{};
  } else {
    w.PlayerExtraTable[U(slot)][1] = ReadPlayerExtraRecord(p, recordNumber);
    w.PlayerPlayoffTable[U(slot)][1] = ReadPlayoffStatsRecord(p, recordNumber);
    w.PlayerRecord3Table[U(slot)][1] = ReadPlayerVsTeamRecord(p, recordNumber);
  }
  // His value and rating go into the slot's place 1 (the rating held at 100).
  SetSalaryValue(p, slot, 1, r);
  PlayerValueRating(p, slot, 1);
  // The manager records of every team are held from start-up, so a league team's
  // font and colours are there for him already.
  const int team = r.PlayerTeamNumber;
  // Closing the card does not put these back; a caller that still needs the former TeamSlot,
  // RosterIndex or CurrentTeam must keep them itself.
  w.SlotTeamNumber[U(slot)] = team;
  w.CurrentTeam = team;
  w.TeamSlot = slot;
  w.RosterIndex = 1;
  PlayerCardRequest request;
  request.slot = slot;
  request.team = team;
  request.player = 1;
  request.singleCard = true;
  request.cardPlayerRecordNumber = recordNumber;
  request.fromMainList = fromMainList;
  return request;
}

}  // namespace

PlayerCardRequest CardFromLeagueList(Program& p, int recordNumber, bool fromMainList) {
  return CopyToCardSlot(p, recordNumber, 1, false, fromMainList);
}

PlayerCardRequest OpenLeaderBoardCard(Program& p, int recordNumber, bool combinedEntry) {
  PlayerCardRequest request = CopyToCardSlot(p, recordNumber, kLeaderBoardCardSlot, combinedEntry, false);
  // No nickname of whoever held the place before; the game's slots keep theirs.
  p.working->PlayerNickname[U(kLeaderBoardCardSlot)][1].clear();
  ReportState& r = *p.reports;
  r.CardFromLeagueList = 1;
  r.CardPlayerRecordNumber = recordNumber;
  r.LeaderboardPlayerNumber = recordNumber;
  return request;
}

PlayerCardRequest OpenLeagueWideCard(Program& p, int recordNumber, LeagueCardOpener opener) {
  // The copy has to come first, because the park changes below work on slot 1, place 1.
  PlayerCardRequest request = CardFromLeagueList(p, recordNumber, opener == LeagueCardOpener::MainList);
  if (opener == LeagueCardOpener::Database) {
    ApplyHomePark2010(p, p.working->PlayerTable[1][1]);
  } else if (opener == LeagueCardOpener::PlayerSearch) {
    // The search looks at the league table's copy and fixes both copies of him.
    auto& table = p.working->LeaguePlayerTable;
    // Null when the record number lies outside the league table; the park is then looked up from
    // the slot's copy and only that copy is changed.
    PlayerRecord* listed = recordNumber >= 1 && static_cast<std::size_t>(recordNumber) < table.size()
                               ? &table[static_cast<std::size_t>(recordNumber)]
                               : nullptr;
    const int park = HomePark2010For(p, listed ? *listed : p.working->PlayerTable[1][1]);
    // A result of 0 or less leaves the park of both copies as it was.
    if (park > 0) {
      p.working->PlayerTable[1][1].StatParkNumber = static_cast<std::int16_t>(park);
      if (listed) listed->StatParkNumber = static_cast<std::int16_t>(park);
    }
  }
  ReportState& r = *p.reports;
  r.CardFromLeagueList = 1;
  r.CardPlayerRecordNumber = recordNumber;
  if (opener == LeagueCardOpener::LeaderBoard) r.LeaderboardPlayerNumber = recordNumber;
  if (opener == LeagueCardOpener::PlayerSearch) r.SearchPlayerRecordNumber = recordNumber;
  return request;
}

void LeagueWideCardClosed(Program& p) {
  ReportState& r = *p.reports;
  r.CardFromLeagueList = 0;
  r.CardPlayerRecordNumber = 0;
  r.LeaderboardPlayerNumber = 0;
  r.SearchPlayerRecordNumber = 0;
}

}  // namespace bb
