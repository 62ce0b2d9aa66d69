/*
 * Turns the open league into a league of one decade's best players. The build checks the year and
 * asks, reads the pool of seasons, empties the teams, groups the seasons into persons, picks up to
 * 32 players for each franchise and finally sets lineups, rules, name and companion records. Teams
 * pass one at a time through working slot 1, so a team is selected before each load. The picks
 * rely on the rosters having been emptied and on the grouping having given each person a franchise
 * and a best season.
 */
#include "history/tools/classic_decade/classic_decade_league.h"

#include <algorithm>

#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/player_catalog.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "manager/default_manager.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/address_book_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/address_book.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

constexpr const char* kClassicTool = "Create Classic Decade";
constexpr int kPicks = 32;
// Games at a position, by position number, that make a picked player count as qualified there: 10
// for a catcher, 5 in the infield, 3 in the outfield. The tally starts at position 2, so the first
// two entries are not used.
constexpr int kQualifyingGames[10] = {0, 0, 10, 5, 5, 5, 5, 3, 3, 3};
constexpr const char* kPositionNames[10] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// Team numbers run from 1 to 80 and index the table directly; entry 0 is not looked at.
std::vector<int> LeagueTeamsInUse(const Program& p) {
  std::vector<int> teams;
  for (int team = 1; team <= 80; ++team)
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1) teams.push_back(team);
  return teams;
}

// Makes `team` the current one in working slot 1. The team calls that follow depend on these
// fields, so this comes before each LoadTeam.
void SelectTeam(Program& p, int team) {
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  w.SlotTeamNumber[1] = team;
}

int GamesAt(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
}

// Running tally for the team being picked. It is built from the best season of each player taken,
// not from his decade, and steers the last eight picks.
struct TeamPicks {
  std::array<int, 10> chosenPosGames{};
  std::array<int, 10> qualified{};
  int added = 0;
};

// Finds the thinnest position from catcher to right field. A qualified player weighs 100 and five
// games weigh 1: two qualified with 300 games give 260, one with 400 games gives 180, so the
// second is needed more. Ties go to the later position, so an empty tally gives 9.
int Need(const TeamPicks& t, int pick) {
  int need = 0;
  double lowest = 0;
  for (int pos = 2; pos <= 9; ++pos) {
    const double v = 100.0 * t.qualified[static_cast<std::size_t>(pos)] + t.chosenPosGames[static_cast<std::size_t>(pos)] / 5.0;
    if (need == 0 || v <= lowest) {
      need = pos;
      lowest = v;
    }
  }
  // The last pick goes to a catcher whatever the sums say, as long as fewer than two are
  // qualified.
  if (pick == kPicks && t.qualified[2] < 2) need = 2;
  return need;
}

// The pick number sets the role: 1 to 6 rank by outs pitched, 7 to 14 by games among those with
// over 100 outs, 15 to 22 fill one position each, and the rest rank by games with the team. A
// score of 0 means the player cannot be taken for this pick.
double Score(const ClassicPool& pool, const ClassicPerson& who, int team, int pick, int need, const TeamPicks& t) {
  const PlayerRecord& best = pool.seasons[static_cast<std::size_t>(who.best)].record;
  const int games = who.gamesByTeam[static_cast<std::size_t>(team)];
  if (pick <= 6) return who.outs;
  if (pick <= 14) return who.outs > 100 ? games : 0;
  if (pick <= 22) {
    // Pick 15 is position 2, the catcher, and pick 22 is position 9, right field.
    const int pos = pick - 13;
    const int decade = who.posGames[static_cast<std::size_t>(pos)];
    double score = who.outs < 20 ? decade : 0;
    // The two bonuses add up and outweigh a decade's games: 450 games at the position with 90 in
    // the best season score 20450, while 250 games with 60 in the best season score only 250.
    if (decade >= 100 && GamesAt(best, pos) > 79) score += 10000;
    if (decade >= 300 && GamesAt(best, pos) > 39) score += 10000;
    return score;
  }
  double score = games;
  // From pick 25 on, three games at the needed position in the best season lift a player by 100
  // plus those games, so a regular with far more games can still come first.
  if (pick >= 25 && need > 0 && GamesAt(best, need) > 2) {
    score += 100 + GamesAt(best, need);
    if (pick == kPicks && need == 2 && t.qualified[2] < 2) score += 10000;
  }
  return score;
}

// The best season must show real use: 100 at-bats and walks together, 15 games pitched, or 100
// outs pitched.
bool Candidate(const ClassicPool& pool, const ClassicPerson& who) {
  const PlayerRecord& r = pool.seasons[static_cast<std::size_t>(who.best)].record;
  return r.CombinedBattingLine.AtBats + r.CombinedBattingLine.BasesOnBalls > 99 || r.PitchingTotals[0].GamesPitched > 14 ||
         r.PitchingTotals[0].OutsPitched > 99;
}

}  // namespace

// Each team picks in turn, each time taking the highest score left among its own persons. Nothing
// is written until every team is done.
void PickClassicRosters(Program& p, ClassicPool& pool, ClassicDecadeRun& run) {
  WorkingSet& w = *p.working;
  auto& teams = p.directory->TeamTable;
  std::vector<bool> taken(pool.persons.size(), false);
  // Starts with one blank record so that an index equals the player's record number, which begins
  // at 1.
  std::vector<PlayerRecord> picked(1);
  // Persons by franchise, in person order.
  std::vector<std::vector<std::size_t>> byTeam(81);
  // Persons with team 0 have no best season. Leaving them out here is what lets the scoring use
  // `best` as an index without a test.
  for (std::size_t n = 0; n < pool.persons.size(); ++n)
    if (pool.persons[n].team > 0) byTeam[static_cast<std::size_t>(pool.persons[n].team)].push_back(n);
  for (int team : LeagueTeamsInUse(p)) {
    TeamRecord& t = teams[static_cast<std::size_t>(team)];
    ToolProgressOf(p).Show("CreateClassicDecadeCommand", SignedText(team) + " " + Cp1252ToUtf8(Trim(t.TeamCity)));
    TeamPicks tp;
    for (int pick = 1; pick <= kPicks; ++pick) {
      const int need = pick >= 25 ? Need(tp, pick) : 0;
      double top = 0;
      long chosen = -1;
      for (std::size_t n : byTeam[static_cast<std::size_t>(team)]) {
        if (taken[n] || !Candidate(pool, pool.persons[n])) continue;
        const double score = Score(pool, pool.persons[n], team, pick, need, tp);
        // A strict comparison from 0: a tie stays with the earlier person, and a score of 0 is not
        // taken.
        if (score > top) {
          top = score;
          chosen = static_cast<long>(n);
        }
      }
      // A role nobody fits is left open and the next pick goes on, so a team can end with fewer
      // than 32.
      if (chosen < 0) continue;
      taken[static_cast<std::size_t>(chosen)] = true;
      const ClassicPerson& who = pool.persons[static_cast<std::size_t>(chosen)];
      PlayerRecord r = pool.seasons[static_cast<std::size_t>(who.best)].record;
      for (int pos = 2; pos <= 9; ++pos) {
        const int games = GamesAt(r, pos);
        tp.chosenPosGames[static_cast<std::size_t>(pos)] += games;
        if (games >= kQualifyingGames[pos]) ++tp.qualified[static_cast<std::size_t>(pos)];
      }
      // Taken before the record is added, so it is the index the record is about to get.
      const auto number = static_cast<std::int16_t>(picked.size());
      // The first free roster place, searched from index 1; the rosters were zeroed before the
      // picks.
      auto slot = std::find(t.RosterPlayerNumbers.begin() + 1, t.RosterPlayerNumbers.end(), 0);
      if (slot != t.RosterPlayerNumbers.end()) *slot = number;
      r.PlayerTeamNumber = static_cast<std::int16_t>(team);
      r.LegacyTeamByte = static_cast<std::uint8_t>(team);
      r.PlayerRecordNumber = number;
      r.OriginalTeam = t.TeamAbbreviation;
      picked.push_back(std::move(r));
      ++tp.added;
    }
    if (tp.added < kPicks) run.label += Trim(t.TeamCity) + " " + SignedText(tp.added) + "  ";
    // Positions with fewer than two qualified players are named only for teams above 25 players; a
    // smaller team gets just its count.
    if (tp.added > 25)
      for (int pos = 2; pos <= 9; ++pos)
        if (tp.qualified[static_cast<std::size_t>(pos)] < 2) run.label += Trim(t.TeamCity) + "-" + kPositionNames[pos] + " ";
  }
  // The player file and its second file (blank records: nicknames are given at the
  // next load), then every team saved with its roster.
  Bytes players, extras;
  // One blank record is encoded once and repeated for every player, so both files hold the same
  // number of records in the same order.
  const Bytes blankExtra = EncodePlayerExtraRecord(DecodePlayerExtraRecord(Bytes(kPlayerExtraRecordLength, 0)));
  for (std::size_t n = 1; n < picked.size(); ++n) {
    const Bytes b = EncodePlayerRecord(picked[n]);
    players.insert(players.end(), b.begin(), b.end());
    extras.insert(extras.end(), blankExtra.begin(), blankExtra.end());
  }
  WriteWholeFile(p.LeagueFile(kPlayerFileName), players);
  WriteWholeFile(p.LeagueFile(kPlayerExtraFileName), extras);
  run.players = static_cast<int>(picked.size() - 1);
  // The rosters go to the team file first, so that each team's load brings its new
  // players; its save keeps what the load repaired and derived for them.
  SaveTeamDirectory(p);
  for (int team : LeagueTeamsInUse(p)) {
    SelectTeam(p, team);
    LoadTeam(p);
    // Selected again so that the save goes by this team whatever the load left in those fields.
    SelectTeam(p, team);
    SaveTeam(p);
  }
  (void)w;
}

// Goes over the teams twice: first to set lineups and manager defaults, then, once rules and name
// are saved, to copy from the companion league if it has a team file.
void FinishClassicLeague(Program& p, int lastYear, ClassicDecadeRun& run) {
  WorkingSet& w = *p.working;
  p.session.GameInProgress = "N";
  for (int team : LeagueTeamsInUse(p)) {
    SelectTeam(p, team);
    LoadTeam(p);
    ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    ManagerLineupRecord& l = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
    m.DailyLineupPlayers.fill(0);
    m.DailyLineupPositions.fill(0);
    l.DailyLineupPlayersJanFeb.fill(0);
    l.DailyLineupPositionsJanFeb.fill(0);
    l.DailyLineupPlayersNovDec.fill(0);
    l.DailyLineupPositionsNovDec.fill(0);
    for (std::size_t k = 1; k <= 100; ++k) {
      PlayerRecord& r = w.PlayerTable[1][k];
      // The per-kind lines are counted from zero, hence the kind less one. Only the game kind's
      // games are cleared, not the real season's.
      r.BattingExtrasByKind[static_cast<std::size_t>(kGameKind - 1)].GamesPlayed = 0;
      r.PitchingTotals[static_cast<std::size_t>(kGameKind - 1)].GamesPitched = 0;
    }
    // The calls given 1 work on the slot SelectTeam filled; those given `team` go by the league's
    // team number.
    CreateDefaultLineups(p, 1);
    SetDefaultManagerTendencies(p, team);
    SetDefaultManagerEra(p, team);
    SetDefaultDepthChart(p, 1);
    SetDefaultPitcherRoles(p, 1);
    SetDefaultPinchHitterOrder(p, 1);
    SelectTeam(p, team);
    SaveTeam(p);
  }
  // Loaded first so that the rules not set below keep their values when the record is saved.
  LoadLeagueRules(p);
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  rules.UseDailyLineups = 0;
  rules.RosterLimitsMarker = 0;
  rules.LeagueRuleFlags[49] = 1;
  rules.OneGameInjuries = 1;
  rules.MultiGameInjuries = 'Y';
  SaveLeagueRules(p);
  LoadAddressBook(p);
  // The decade is named by its first year: 1999 gives "Classic 1990s Baseball".
  p.rules->AddressBookRecord.AddressBookLeagueName = "Classic " + std::to_string(lastYear - 9) + "s Baseball";
  p.rules->AddressBookRecord.LeagueNameMarker = kAddressBookMarkerValue;
  SaveAddressBook(p);

  // The companion league beside this one holds the franchises' real managers and records.
  std::string folder = p.folders.ActiveLeagueFolder.string();
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  const fs::path companion = InFolder(fs::path(folder + "-Z"), "Teamdata");
  const Bytes all = ReadWholeFile(companion);
  // A missing companion is only noted in the label; the league is already saved and usable by
  // then.
  if (all.empty()) {
    run.label += "No companion league " + fs::path(folder + "-Z").filename().string() + ": managers and records left empty. ";
    return;
  }
  std::vector<TeamRecord> others;
  // Reads at most 80 whole records; a partial one at the end is left out.
  for (std::size_t n = 0; n < 80 && (n + 1) * kTeamRecordLength <= all.size(); ++n)
    others.push_back(DecodeTeamRecord(Bytes(all.begin() + static_cast<std::ptrdiff_t>(n * kTeamRecordLength),
                                            all.begin() + static_cast<std::ptrdiff_t>((n + 1) * kTeamRecordLength))));
  for (int team : LeagueTeamsInUse(p)) {
    SelectTeam(p, team);
    LoadTeam(p);
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    std::string city = t.TeamCity;
    // Both names are padded or cut to 15 characters, so a difference in trailing blanks does not
    // prevent a match.
    city.resize(15, ' ');
    for (const TeamRecord& o : others) {
      std::string theirs = o.TeamCity;
      theirs.resize(15, ' ');
      if (o.TeamInUse != 1 || theirs != city) continue;
      t.TeamManagerName = o.TeamManagerName;
      t.RealWins = o.RealWins;
      t.RealLosses = o.RealLosses;
    }
    SaveTeam(p);
  }
}

bool CreateClassicDecade(Program& p, const std::string& yearText, ClassicDecadeRun& run) {
  run = ClassicDecadeRun{};
  const int year = CutToInt(LeadingNumber(yearText));
  LoadTeamDirectory(p);
  // The decade has to end in the season the league's first team stands at, so the directory is
  // loaded before this test.
  if (year != p.directory->TeamTable[1].TeamSeasonYear) {
    const std::string text = "Year Must Be" + Trim(yearText) + "!";
    ToolMessage(p, text);
    return false;
  }
  if (!ToolAsks(p, "Create ZT Classics" + std::to_string(year - 9) + "s?")) return false;
  ToolHourglass hourglass(p);
  ToolProgressOf(p).Show("ClassicLabel", "");
  const fs::path catalog = LoadToolFolders(p)[ToolFolder::HistoryRoot] / kCatalogFolder / kCatalogFile;
  ClassicPool pool;
  std::string problem;
  // Every franchise is checked before the league is emptied.
  if (!ReadClassicPool(p, catalog, year, pool, &problem)) {
    ToolStops(p, kClassicTool, problem);
    return false;
  }
  auto& teams = p.directory->TeamTable;
  for (int team : LeagueTeamsInUse(p)) {
    SelectTeam(p, team);
    LoadTeam(p);
    TeamRecord& t = teams[static_cast<std::size_t>(team)];
    // Stores the code the pool uses for the franchise. The mapping leaves its own results
    // unchanged, so the grouping can apply it again.
    t.TeamAbbreviation = ClassicLeagueAbbreviation(t.TeamAbbreviation);
    t.RosterPlayerNumbers.fill(0);
    for (PlayerRecord& r : p.working->PlayerTable[1]) r.PlayerTeamNumber = 0;
    t.TeamManagerName.clear();
    t.RealWins = 0;
    t.RealLosses = 0;
    SaveTeam(p);
  }
  SaveTeamDirectory(p);
  WriteWholeFile(p.LeagueFile(kPlayerFileName), Bytes{});
  // Must come before the picks, which read the franchise, best season and decade totals it works
  // out.
  GroupClassicPersons(p, pool);
  PickClassicRosters(p, pool, run);
  FinishClassicLeague(p, year, run);
  ToolProgressOf(p).Show("ClassicLabel", run.label);
  ToolMessage(p, run.label);
  return true;
}

}  // namespace bb
