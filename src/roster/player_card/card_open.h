// Opening the player card: the tab it shows at each showing, the games of his real
// season the player is taken to have been there for, and the copy of a league-wide
// player into slot 1 that the league's lists make before they show him.
#pragma once

#include <vector>

#include "game/player_card_request.h"

namespace bb {

struct Program;
struct PlayerRecord;
class EraRecordTable;

// The tabs of the card, by index.
enum class CardTab { Batting = 0, Pitching = 1, Fielding = 2, VsTeam = 3, GameLogs = 4, Manager = 5, Usage = 6, History = 7 };

// The fielding position 1..9 with the most real games; the lower position on equal
// games; 0 when he has none.
int MostPlayedRealPosition(const PlayerRecord& r);

// What a showing opens on: the tab shown, the inner tab of the versus-team tab, and
// the tab routines run on the way (in order), so the window fills exactly those.
struct CardOpening {
  CardTab tab = CardTab::Batting;
  int vsTeamTab = 0;  // 0 batting, 1 pitching
  std::vector<CardTab> filled;
};
CardOpening OpeningTabOf(const PlayerRecord& r, const PlayerCardRequest& request);

// The tab the tab-strip click fills for the game logs (0 batting, 1 pitching) and the
// history (0 batting, 1 pitching): pitching for a pitcher by real games, and for the
// history when his real at-bats against are at least his at-bats.
int GameLogInnerTab(const PlayerRecord& r);
int HistoryInnerTab(const PlayerRecord& r);

// Team games of the real season the player was there for: his league's season
// length cut by his availability window and (unless `noAdditionalDates`) his
// inactive periods, months counted as 27 games from April to September; 30..162.
// A season outside 1..2050 or a league outside 1..2 is read as 2000 of league 1.
int SeasonGamesAvailable(const PlayerRecord& r, const EraRecordTable& era, bool noAdditionalDates);
// Recomputes it for the player at (slot, rosterIndex) into the working set.
void SetSeasonGamesAvailable(Program& p, int slot, int rosterIndex);

// A league-wide list's copy: the player of record number `recordNumber` with his
// satellite records into slot 1, place 1, his value and rating worked out there, and TeamSlot,
// RosterIndex, CurrentTeam and SlotTeamNumber(1) set to him. The request to show him
// (one player, no list; `fromMainList` for the main window's own lists).
PlayerCardRequest CardFromLeagueList(Program& p, int recordNumber, bool fromMainList = false);

// The league-wide lists that show one player on the card.
enum class LeagueCardOpener { LeaderBoard, PlayerSearch, Database, MainList };

// The copy above, with the program-wide marks the card's game logs and box scores
// read: CardFromLeagueList 1, CardPlayerRecordNumber, and the leader board's or the
// player search's own number.
PlayerCardRequest OpenLeagueWideCard(Program& p, int recordNumber, LeagueCardOpener opener);

// The leader boards' copy, with the same marks as OpenLeagueWideCard: the player goes
// to working slot 5, place 1, which no team uses, so the teams of a game (slots 1 and
// 2) and those the matchup analysis compares (3 and 4) stay as they are; a combined
// two-team entry is handed from the tables in memory, never read again at its record
// number.
inline constexpr int kLeaderBoardCardSlot = 5;
PlayerCardRequest OpenLeaderBoardCard(Program& p, int recordNumber, bool combinedEntry);

// The card closed: every mark a league-wide opener set is cleared, the player
// search's as well, so a card opened later from elsewhere is not taken for his.
void LeagueWideCardClosed(Program& p);

}  // namespace bb
