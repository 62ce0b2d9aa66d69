// Repairs made while a team loads: bounds and stamps of the team record, the two
// passes over every player record, the upgrades of the players' extra records and
// the later passes over the players of the team. Every repair works in memory;
// the records reach the files when the team is saved.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/team/team_load_context.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;
struct TeamRecord;
class EraRecordTable;

// The trimmed name of catalogue park n; empty for a number outside the catalogue.
using ParkNameLookup = std::function<std::string(int)>;

// ---- Team record ----
// The 2017 home-park rename.
void RepairRenamedHomePark(TeamRecord& t, const ParkNameLookup& parkName);
// An abbreviation with a forbidden character becomes the city's first three letters;
// one season's won-lost correction.
void RepairAbbreviationAndRealRecord(TeamRecord& t);
// The replay totals are missing or impossible (then the team's replay totals are reset).
bool TeamTotalsNeedReset(const TeamRecord& t);
// Season corrections, and the starter/bullpen counts started once.
void RepairTeamCountsAndStamps(TeamRecord& t, int team);
// A logo name the screens cannot show.
bool TeamLogoUnusable(const TeamRecord& t);
// Per-opponent wins, daily counters, the second total set, one missing roster entry.
void RepairTeamBoundsAndRoster(TeamRecord& t, int team);
// Real won-lost outside 0..162.
void RepairRealWonLostBounds(TeamRecord& t);

// ---- Players ----
// First pass over a place whose roster entry is above 0, right after the record
// is read. `rosterEntry` is emptied (0) when the player does not stay on the roster.
void PlayerFirstPass(PlayerRecord& r, std::int16_t& rosterEntry, const TeamRecord& t, const TeamLoadContext& c,
                     const ParkNameLookup& parkName);
// True when the real lines are impossible (or, in a projection league, lopsided)
// so the split estimate has to run.
bool RealLinesNeedEstimate(const PlayerRecord& r, const TeamLoadContext& c);
// The rules that run for every place 1..100 after the first pass (empty ones too),
// except the day's availability and the hand limits, which the loader runs after it.
void PlayerAllPlacesPass(PlayerRecord& r, std::int16_t& rosterEntry);
// A blank record (an empty roster place) as PlayerAllPlacesPass leaves it: the pass
// reads nothing but the record, so every empty place ends the same.
const PlayerRecord& EmptyPlaceAfterAllPlacesPass();
// Second pass: roles, ratings, bounds; for players of the team also season, league and park.
void PlayerSecondPass(PlayerRecord& r, const TeamRecord& t, const TeamLoadContext& c, const EraRecordTable& era,
                      const ParkNameLookup& parkName);

// The extra-record upgrades of one place. `matchNotes` fills the player's notes
// from the honours table when the notes stamp runs. `olderTablesChecked`: the
// caller knows the older opponent tables hold no figure above 210 (a kept record
// the save checked) or that nothing will read them (an empty place), so they are
// not read.
void ExtraRecordUpgrades(PlayerExtraRecord& x, PlayerRecord& r, const TeamRecord& t, const TeamLoadContext& c,
                         const std::function<void()>& matchNotes, bool olderTablesChecked = false);
// Whether one of the older opponent tables the load checks holds a figure above
// 210 (the load then clears the whole older block).
bool OlderOpponentTablesNeedClearing(const PlayerExtraRecord& x);

// The team's complete games are at least those of its players.
void RepairTeamCompleteGames(TeamRecord& t, const std::vector<const PlayerRecord*>& playersOfTeam);
// The team a player started the season with.
void StampOriginalTeam(PlayerRecord& r, const std::string& slotTeamAbbreviation, bool ofSlotTeam);
// A photo name the screens cannot use is rebuilt from the names or blanked.
void RepairPhotoFileName(PlayerRecord& r);
// One season's photo naming scheme.
bool SeasonPhotoSchemeApplies(const TeamRecord& t);
void ApplySeasonPhotoScheme(PlayerRecord& r);
// Players of the team sharing a last name get "Last, F" as short name.
void ShortenSharedLastNames(std::vector<PlayerRecord*>& playersOfTeam);
// A record whose uniform number was never set gets 101 (none).
void StampUniformNumber(PlayerRecord& r);
// Old seasons kept the strikeouts of the two splits the wrong way round.
void SwapOldSeasonStrikeouts(PlayerRecord& r);
// When every player of the slot's team started with the same team, nobody shows it.
void ClearUniformOriginalTeams(std::vector<PlayerRecord*>& allPlaces, int slotTeam);

}  // namespace bb
