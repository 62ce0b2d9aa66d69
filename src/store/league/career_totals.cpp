/*
 * Matches the league's players to the records of the encyclopedia's career file and keeps the
 * matched totals in one table held in the program's caches. A lookup loads that table on first
 * use; the load decodes the file, indexes its careers by name and hands, then walks the players
 * and settles namesakes by birth year. The same pass can also feed the all-time leader lists,
 * because it alone knows which replay season belongs to which career. A loaded table stays in use
 * until it is cleared or loaded again.
 */
#include "store/league/career_totals.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/career/career_record.h"
#include "records/player/player_file_image.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/league/all_time_leaders.h"

namespace bb {
namespace {

// The career file holds at most this many records.
constexpr std::int64_t kMostCareerRecords = 35000;

// Case and outer blanks are dropped so that they cannot keep two spellings of a name apart. The
// cast to unsigned char is needed because toupper is undefined for negative char values, which
// accented letters can have.
std::string UpperTrimmed(std::string_view s) {
  std::string out(TrimmedView(s));
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Names and hands: what a league player and a career record must share.
std::string MatchKey(std::string_view last, std::string_view first, char bats, char throws) {
  // Last name " Smith", first name "john", bats R and throws L give "SMITH|JOHN|RL". The bars keep
  // the two names apart, so that "AB" with "C" does not equal "A" with "BC".
  std::string key = UpperTrimmed(last);
  key += '|';
  key += UpperTrimmed(first);
  key += '|';
  key += bats;
  key += throws;
  return key;
}

}  // namespace

std::filesystem::path CurrentCareerFile(Program& p) {
  const std::optional<Encyclopedia> e = CurrentEncyclopedia(p);
  return e ? e->CareerFile() : std::filesystem::path{};
}

namespace {

// The league's players by record number: the table the tools keep when it is there,
// else the player file.
std::vector<PlayerRecord> LeaguePlayers(Program& p) {
  const auto& table = p.working->LeaguePlayerTable;
  // Element 0 is unused, so a table of size 1 holds no player and the file is read instead.
  if (table.size() > 1) return table;
  const PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  std::vector<PlayerRecord> players(static_cast<std::size_t>(image.count + 1));
  for (std::int64_t n = 1; n <= image.count; ++n) players[static_cast<std::size_t>(n)] = image.Read(n);
  return players;
}

}  // namespace

CareerTotals CareerTotalsFromRecord(const CareerRecord& r) {
  CareerTotals c;
  c.CareerSaves = r.CareerSaves;
  c.CareerWins = r.CareerWins;
  c.CareerHomeRuns = r.CareerHomeRuns;
  c.CareerHits = r.CareerHits;
  c.CareerAtBats = r.CareerAtBats;
  c.CareerDoubles = r.CareerDoubles;
  c.CareerTriples = r.CareerTriples;
  c.CareerRbi = r.CareerRbi;
  c.CareerGamesPitched = r.CareerGamesPitched;
  c.CareerLosses = r.CareerLosses;
  c.CareerOutsPitched = r.CareerOutsPitched;
  c.CareerEarnedRuns = r.CareerEarnedRuns;
  c.CareerGames = r.CareerGames;
  c.CareerWalks = r.CareerWalks;
  c.CareerStrikeouts = r.CareerStrikeouts;
  c.CareerSacrificeHits = r.CareerSacrificeHits;
  c.CareerSacrificeFlies = r.CareerSacrificeFlies;
  c.CareerSacrificeHitsAllowed = r.CareerSacrificeHitsAllowed;
  c.CareerSacrificeFliesAllowed = r.CareerSacrificeFliesAllowed;
  c.CareerRuns = r.CareerRuns;
  c.CareerStolenBases = r.CareerStolenBases;
  c.CareerCaughtStealing = r.CareerCaughtStealing;
  c.CareerHitByPitch = r.CareerHitByPitch;
  c.CareerGidp = r.CareerGidp;
  c.CareerReachedOnInterference = r.CareerReachedOnInterference;
  for (std::size_t i = 0; i < 9; ++i) c.CareerGamesByPosition[i] = r.CareerGamesAtPosition[i];
  c.CareerGamesStarted = r.CareerGamesStarted;
  c.CareerCompleteGames = r.CareerCompleteGames;
  c.CareerShutouts = r.CareerShutouts;
  c.CareerHitsAllowed = r.CareerHitsAllowed;
  c.CareerAtBatsAgainst = r.CareerAtBatsAgainst;
  c.CareerHomeRunsAllowed = r.CareerHomeRunsAllowed;
  c.CareerWalksAllowed = r.CareerWalksAllowed;
  c.CareerStrikeoutsPitched = r.CareerStrikeoutsPitched;
  c.CareerRunsAllowed = r.CareerRunsAllowed;
  c.CareerHitBatters = r.CareerHitBatters;
  c.CareerWildPitches = r.CareerWildPitches;
  c.CareerIntentionalWalks = r.CareerIntentionalWalks;
  c.CareerDoublesAllowed = r.CareerDoublesAllowed;
  c.CareerTriplesAllowed = r.CareerTriplesAllowed;
  c.CareerIntentionalWalksAllowed = r.CareerIntentionalWalksAllowed;
  c.CareerBattersFaced = r.CareerBattersFaced;
  c.CareerBalks = r.CareerBalks;
  for (std::size_t i = 0; i < 9; ++i) {
    c.CareerGamesStartedAtPosition[i] = r.CareerGamesStartedAtPosition[i];
    c.CareerPutoutsAtPosition[i] = r.CareerPutoutsAtPosition[i];
    c.CareerAssistsAtPosition[i] = r.CareerAssistsAtPosition[i];
    c.CareerErrorsAtPosition[i] = r.CareerErrorsAtPosition[i];
    c.CareerDoublePlaysAtPosition[i] = r.CareerDoublePlaysAtPosition[i];
    c.CareerTriplePlaysAtPosition[i] = r.CareerTriplePlaysAtPosition[i];
    c.CareerGreatPlaysAtPosition[i] = r.CareerGreatPlaysAtPosition[i];
    c.CareerPoorPlays[i] = r.CareerPoorPlays[i];
    c.CareerOutsAtPosition[i] = r.CareerOutsAtPosition[i];
  }
  c.CareerPassedBalls = r.CareerPassedBalls;
  // The shorter of the two arrays sets the length, so neither is overrun; seasons the record does
  // not reach keep flag 0 and count as not covered.
  std::copy_n(r.CareerSeasonIncluded.begin(), std::min(r.CareerSeasonIncluded.size(), c.CareerSeasonFlags.size()),
              c.CareerSeasonFlags.begin());
  return c;
}

CareerTable& CareerTableOf(Program& p) { return p.caches.Of<CareerTable>(ProgramCache::kCareerTotals); }

// The pointer leads into the table itself, so it must not be kept across a LoadCareerTot or
// ClearCareerTotals call, which empties the vector. Numbers below 1 or past the last player give
// nullptr, as does every number after a load that left the table empty.
const CareerTotals* CareerTotalsOf(Program& p, int playerRecordNumber) {
  CareerTable& t = CareerTableOf(p);
  if (!t.CareerTotalsLoaded) LoadCareerTot(p);
  if (playerRecordNumber < 1 || static_cast<std::size_t>(playerRecordNumber) >= t.Matched.size()) return nullptr;
  const auto n = static_cast<std::size_t>(playerRecordNumber);
  return t.Matched[n] != 0 ? &t.PlayerCareerTable[n] : nullptr;
}

bool LoadCareerTot(Program& p, AllTimeLeaderLists leaders) {
  CareerTable& t = CareerTableOf(p);
  t.PlayerCareerTable.clear();
  t.Matched.clear();
  // Set before the early returns below, so that a missing file or a switched-off option is not
  // tried again at each lookup; ClearCareerTotals or a direct call brings a new attempt.
  t.CareerTotalsLoaded = true;
  ReportState& rs = *p.reports;
  const bool rank = leaders == AllTimeLeaderLists::Build;
  if (rank) {
    for (auto& category : rs.AllTimeLeaderTable) category.clear();
    rs.AllTimeLeadersPerCategory = std::clamp(rs.AllTimeLeadersPerCategory, 5, kMostAllTimeLeaders);
  }
  if (p.rules->LeagueRules.DisplayCareerStats != 1) return false;
  const std::filesystem::path file = CurrentCareerFile(p);
  if (file.empty() || !FileExists(file)) return false;
  // A record cut short at the end of the file is not a career.
  const std::int64_t count =
      std::min<std::int64_t>(static_cast<std::int64_t>(FileLength(file) / kCareerRecordLength), kMostCareerRecords);
  if (count < 1) return false;
  const Bytes all = ReadRecords(file, 1, count, kCareerRecordLength);
  // Record numbers by names and hands, in file order.
  std::unordered_map<std::string, std::vector<std::int64_t>> byKey;
  std::vector<CareerRecord> careers(static_cast<std::size_t>(count));
  for (std::int64_t n = 0; n < count; ++n) {
    // n counts from 0 here, while ReadRecords is asked for records from 1: the record at n = 2
    // starts two record lengths into the buffer.
    const auto from = all.begin() + n * static_cast<std::int64_t>(kCareerRecordLength);
    CareerRecord& c = careers[static_cast<std::size_t>(n)];
    c = DecodeCareerRecord(Bytes(from, from + static_cast<std::int64_t>(kCareerRecordLength)));
    c.raw.clear();
    // A playoff career takes no part in matching or in the leader lists.
    if (c.CareerPlayoffMarker == kPlayoffSeasonMark) continue;
    // Several careers can share a key, so each key holds a list of zero-based indexes into
    // careers.
    byKey[MatchKey(c.CareerLastName, c.CareerFirstName, c.CareerBats, c.CareerThrows)].push_back(n);
  }
  // The leader lists rank each career with the replay season of the league player it
  // belongs to when the career does not count that season yet.
  std::vector<CareerFigures> figures;
  if (rank) {
    figures.reserve(static_cast<std::size_t>(count));
    // Playoff careers get figures too, so that an index from byKey means the same career in both
    // vectors; they are left out only when the ranked list is built.
    for (const CareerRecord& c : careers) figures.push_back(CareerFiguresOf(c));
  }
  const std::vector<PlayerRecord> players = LeaguePlayers(p);
  t.PlayerCareerTable.assign(players.size(), CareerTotals{});
  t.Matched.assign(players.size(), 0);
  bool any = false;
  for (std::size_t n = 1; n < players.size(); ++n) {
    const PlayerRecord& r = players[n];
    // The birth year is estimated from season and age: a player aged 27 in 1998 counts as born in
    // 1971. An estimate before 1880 leaves him unmatched.
    const int born = r.StatYear - r.Age;
    if (born < 1880) continue;
    const auto found = byKey.find(MatchKey(r.LastName, r.FirstName, r.Bats, r.Throws));
    if (found == byKey.end()) continue;
    for (std::int64_t k : found->second) {
      const CareerRecord& c = careers[static_cast<std::size_t>(k)];
      // The age gives the year only roughly, so two years either way are accepted: for 1971, a
      // career born 1969 to 1973.
      if (std::abs(c.BirthYear - born) > 2) continue;
      t.PlayerCareerTable[n] = CareerTotalsFromRecord(c);
      t.Matched[n] = 1;
      any = true;
      // The totals must already be in the table here, since their season flags decide. Season 1998
      // is looked up at index 128; a year outside 1870 to 2101 has no flag and counts as not
      // covered.
      if (rank && !t.PlayerCareerTable[n].CoversSeason(r.StatYear))
        AddReplaySeason(figures[static_cast<std::size_t>(k)], r);
      // The first fitting career in file order wins, even if a later one has a closer birth year.
      break;
    }
  }
  if (rank) {
    std::vector<CareerFigures> ranked;
    ranked.reserve(figures.size());
    for (std::size_t n = 0; n < figures.size(); ++n)
      if (careers[n].CareerPlayoffMarker != kPlayoffSeasonMark) ranked.push_back(std::move(figures[n]));
    // The count still includes the playoff records, so the qualifying minimums follow the size of
    // the file and not the number of careers ranked.
    rs.AllTimeLeaderTable = RankAllTimeLeaders(ranked, count, rs.AllTimeLeadersPerCategory);
  }
  // Tells only whether a player was matched: the leader lists can be filled although this is
  // false.
  return any;
}

// The leader lists in the report state are left as they are; only a load with Build replaces them.
void ClearCareerTotals(Program& p) {
  CareerTable& t = CareerTableOf(p);
  t.CareerTotalsLoaded = false;
  t.EncyclopediaKeysLoaded = false;
  t.PlayerCareerTable.clear();
  t.Matched.clear();
}

}  // namespace bb
