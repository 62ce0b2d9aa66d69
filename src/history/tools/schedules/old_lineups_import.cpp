/*
 * Turns the text file into OldGame values, checking every team name against the club lists before
 * the league is touched, then fills the calendars team by team. For each slot the name tests run
 * from strict to loose, and the calendar cell is the state between them: a looser test runs only
 * while the cell still holds no player. The file's game order matters too, because it is matched
 * by position to the stored schedule when the pitcher's slot is decided. Calendars and rules go
 * out in one commit.
 */
#include "history/tools/schedules/old_lineups_import.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "history/tools/league_passes.h"
#include "history/tools/schedules/schedule_tool_support.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

constexpr const char* kTool = "Old Daily Lineups";
constexpr std::size_t kItems = 62;

// One club's lineup in a game. team stays 0 when the club is in the lists but no team in use
// carries its city; such a side matches no team in the walk and fills nothing.
struct OldSide {
  int team = 0;
  std::string pitcher;
  std::array<std::string, 10> names;  // [1..9]
  std::array<int, 10> positions{};
};
struct OldGame {
  int month = 0, day = 0, game = 1;
  OldSide sides[2];
};

// The place in the list plus one is the position: P gives 1, SS 6 and DH 10. Any other text gives
// 0.
int PositionOf(const std::string& code) {
  static constexpr std::array<const char*, 10> kCodes{"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  for (std::size_t i = 0; i < kCodes.size(); ++i)
    if (code == kCodes[i]) return static_cast<int>(i + 1);
  return 0;
}

// Position 10 gives 0 like an unknown one, so a caller has to let a DH through before asking.
int RealGamesAt(const PlayerRecord& r, int position) {
  if (position < 1 || position > 9) return 0;
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition;
}

bool Contains(const std::vector<int>& years, int year) { return std::find(years.begin(), years.end(), year) != years.end(); }

}  // namespace

// The mark is cut off but does not choose the league; the lists do. The comparison keeps case, so
// "ATLANTA" and "Atlanta" need entries of their own. "CHN" becomes "Chicago Cubs" and gives 1. The
// rewritten name matters to the caller, which finds the team by its first five letters.
int OldLineupLeague(std::string& name) {
  if (name.size() >= 4) {
    const std::string mark = name.substr(name.size() - 4);
    if (mark == "[AL]" || mark == "[NL]") name.erase(name.size() - 4);
  }
  static const std::map<std::string, std::string> kClubs{
      {"ATL", "Atlanta Braves"},      {"SLN", "St. Louis Cardinals"}, {"CHN", "Chicago Cubs"},
      {"CIN", "Cincinnati Reds"},     {"NYN", "New York Mets"},       {"SFN", "San Francisco Giants"},
      {"PHI", "Philadelphia Phillies"}, {"LAN", "Los Angeles Dodgers"}, {"PIT", "Pittsburgh Pirates"},
      {"HOU", "Houston Astros"},      {"BOS", "Boston Red Sox"},      {"DET", "Detroit Tigers"},
      {"CAL", "California Angels"},   {"NYA", "New York Yankees"},    {"CLE", "Cleveland Indians"},
      {"CHA", "Chicago White Sox"},   {"MIN", "Minnesota Twins"},     {"WS2", "Washington Senators"},
      {"OAK", "Oakland Athletics"},   {"BAL", "Baltimore Orioles"}};
  if (auto it = kClubs.find(Trim(name)); it != kClubs.end()) name = it->second;
  name = Trim(name);
  // The lists in the order they are searched, each with its league.
  static const std::vector<std::pair<int, std::vector<std::string>>> kLists{
      {1, {"ATLANTA", "HOUSTON", "MONTREAL", "PITTSBURGH", "PHILADELPHIA", "CINCINNATI", "COLORADO", "FLORIDA",
           "ST. LOUIS", "SAN DIEGO", "SAN FRANCISCO", "LOS ANGELES", "MILWAUKEE"}},
      {2, {"TEXAS", "TAMPA BAY", "CLEVELAND", "OAKLAND", "TORONTO", "DETROIT", "KANSAS CITY", "MINNESOTA", "BOSTON",
           "ANAHEIM", "BALTIMORE", "SEATTLE"}},
      {1, {"Boston Bees", "Arizona Diamondbacks", "Colorado Rockies", "Florida Marlins", "Los Angeles Dodgers",
           "Cincinnati Reds", "San Francisco Giants", "Atlanta Braves", "Houston Colt 45's", "Houston Astros",
           "San Diego Padres", "Montreal Expos", "New York Mets", "Philadelphia Phillies", "Chicago Cubs",
           "Pittsburgh Pirates", "St. Louis Cardinals", "Colorado", "Arizona", "Florida", "Los Angeles",
           "San Francisco", "Houston", "Montreal", "Philadelphia", "Pittsburgh", "Cincinnati", "San Diego",
           "St. Louis", "Atlanta", "Chicago(N)", "New York(N)"}},
      {2, {"Los Angeles Angels", "Chicago(A)", "New York(A)", "New York Yankees", "Washington Senators",
           "Boston Red Sox", "Baltimore Orioles", "Chicago White Sox", "Oakland Athletics", "Cleveland Indians",
           "Detroit Tigers", "Minnesota Twins", "Kansas City Royals", "Seattle Pilots", "California Angels",
           "Tampa Bay Devil Rays", "Tampa Bay", "Anaheim Angels", "Boston", "Baltimore", "Oakland", "Cleveland",
           "Detroit", "Minnesota", "Seattle", "California", "Kansas City", "Texas", "Toronto", "Anaheim",
           "Texas Rangers", "Milwaukee Brewers", "Seattle Mariners", "Toronto Blue Jays"}},
      {1, {"Milwaukee Braves", "Brooklyn Dodgers"}},
      {2, {"Kansas City Athletics"}},
      {1, {"New York Giants", "Boston Braves"}},
      {2, {"Philadelphia Athletics", "St. Louis Browns", "Washington Nationals"}},
      {1, {"Milwaukee"}},
  };
  // Whole names are compared and the first list with a hit decides: "Milwaukee" gives 1,
  // "Milwaukee Brewers" 2.
  for (const auto& [league, names] : kLists)
    if (std::find(names.begin(), names.end(), name) != names.end()) return league;
  return 0;
}

OldLineupsResult ImportOldDailyLineups(Program& p, const std::filesystem::path& folder) {
  OldLineupsResult result;
  LoadTeamDirectory(p);
  const int year = ToolSeasonYear(p);
  const std::string name = "LUF-" + BareText(year) + ".txt";
  std::optional<CsvItemReader> in = CsvItemReader::OpenFile(SeasonInput(folder, name));
  if (!in) {
    ToolStops(p, kTool, "The lineup file " + name + " is not in " + folder.string() + ". Nothing was changed.");
    return result;
  }
  const ScheduleToolCases cases = LoadScheduleToolCases(p);
  DirectoryState& d = *p.directory;
  // Names are converted to the code page before the correction pairs are tried, and later pairs
  // see the result of earlier ones.
  auto fileName = [&](std::string_view item) {
    std::string n = Utf8ToCp1252(item);
    for (const auto& [from, to] : cases.oldFileNames)
      if (n == from) n = to;
    return n;
  };
  // What precedes the first game is 44 items, not a full record of 62. The reader counts items, so
  // any other number here would shift the fields of every game after it.
  in->Skip(44);
  std::vector<OldGame> games;
  CsvRecord r;
  // Declared outside the loop so that it carries over: a slot with an unlisted position code takes
  // the last listed one, even from the previous side or game. It is 0 only until the first listed
  // code.
  int lastCode = 0;
  while (in->ReadRecord(kItems, r, CsvItemReader::ItemRead::Unconditional)) {
    OldGame g;
    const std::string date(r.Text(1));
    // "7/4" gives month 7 from the leading number and day 4 from the text after the first slash;
    // without a slash the day is 0.
    g.month = CutToInt(LeadingNumber(date));
    const std::size_t slash = date.find('/');
    g.day = slash == std::string::npos ? 0 : CutToInt(LeadingNumber(std::string_view(date).substr(slash + 1)));
    // A game numbered 0 goes into the calendar as game 1; 2 stays 2.
    g.game = std::max(1, CutToInt(r.Number(2)));
    for (int s = 0; s < 2; ++s) {
      std::string team = Utf8ToCp1252(r.Text(static_cast<std::size_t>(3 + s)));
      const int league = OldLineupLeague(team);
      if (league == 0) {
        ToolStops(p, kTool,
                  "TEAM: " + team + " not represented!  Game/LineupCT:" + SignedText(static_cast<long long>(games.size() + 1)));
        return result;
      }
      OldSide& side = g.sides[s];
      // Five letters are enough because the league has already narrowed the numbers: "Chicago
      // Cubs" gives CHICA, sought among teams 1 to 40, so a Chicago club numbered above 40 cannot
      // be hit. The highest fitting number in use wins.
      const std::string five = UpperTrimmed(team).substr(0, 5);
      for (int t = league == 1 ? 1 : 41; t <= (league == 1 ? 40 : 80); ++t) {
        const TeamRecord& rec = d.TeamTable[static_cast<std::size_t>(t)];
        if (rec.TeamInUse == 1 && UpperTrimmed(rec.TeamCity.substr(0, 5)) == five) side.team = t;
      }
      // The pitchers are items 5 and 7. The slots start at item 9 for side 0 and 36 for side 1,
      // with the name first in each group of three and the position third.
      side.pitcher = fileName(r.Text(static_cast<std::size_t>(5 + 2 * s)));
      const std::size_t first = 9 + static_cast<std::size_t>(s) * 27;
      for (std::size_t slot = 1; slot <= 9; ++slot) {
        side.names[slot] = fileName(r.Text(first + (slot - 1) * 3));
        const int code = PositionOf(UpperTrimmed(r.Text(first + (slot - 1) * 3 + 2)));
        if (code != 0) lastCode = code;
        side.positions[slot] = lastCode;
      }
    }
    games.push_back(std::move(g));
  }
  if (in->CutShort()) {
    ToolStops(p, kTool, name + " ends inside a game's record of 62 items. Nothing was changed.");
    return result;
  }

  LoadLeagueRules(p);
  LoadSchedule(p);
  const CalendarState& c = *p.calendar;
  // The year is taken from team 41 for the whole league, so this half of the decision is the same
  // for every team.
  const bool pitcherYear = d.TeamTable[41].TeamSeasonYear > cases.pitcherSlotAfterYear;
  WorkingSet& w = *p.working;
  Journal j(p.folders.ActiveLeagueFolder);
  QueueEveryTeamInUse(p, j, [&](int team) {
    // The tests below ask whether a cell is empty, so a player left from an earlier run would keep
    // the looser ones from running.
    ClearLineupMonths(p, team, 1, 12);
    const int season = d.TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear;
    // Holds roster places, since the calendar stores the place k. It is gathered once per team
    // because each slot may walk it up to three times.
    std::vector<int> players;
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (w.PlayerTable[1][static_cast<std::size_t>(k)].PlayerTeamNumber == team) players.push_back(k);
    for (std::size_t gi = 0; gi < games.size(); ++gi) {
      const OldGame& g = games[gi];
      for (int s = 0; s < 2; ++s) {
        const OldSide& side = g.sides[s];
        if (side.team != team) continue;
        ToolProgressOf(p).Show(kOldLineupsButton, "Building game number:" + SignedText(static_cast<long long>(gi + 1)));
        // Replaces whatever the cell holds, so within one walk over the roster the last fitting
        // place stays.
        auto put = [&](int slot, int k, int position) {
          SetLineupPlayer(p, team, g.month, g.day, g.game, slot, k);
          SetLineupPosition(p, team, g.month, g.day, g.game, slot, position);
        };
        auto empty = [&](int slot) { return LineupPlayer(p, team, g.month, g.day, g.game, slot) == 0; };
        // The starting pitcher apart, where the park's league lists him so.
        const std::size_t scheduled = gi + 1;
        // games[0] is compared with ScheduleTable[1], so file and schedule must list the games in
        // the same order. Past the schedule's end this is false, and then only teams above 40 get
        // the pitcher's slot.
        const bool homeInSecondLeague = scheduled <= static_cast<std::size_t>(c.ScheduledGameCount) &&
                                        scheduled < c.ScheduleTable.size() &&
                                        c.ScheduleTable[scheduled].GameTeamNumbers[2] > 40;
        if (pitcherYear && (team > 40 || homeInSecondLeague)) {
          // Slot 10 takes the pitcher, with position 1. The full name is tried first; failing
          // that, a player with at least one real game pitched fits when the file's text begins
          // with his name, as "JOHN SMITH JR" does for JOHN SMITH. A fit at the end of the text is
          // accepted only for the years in storedNameYears.
          const std::string sp = UpperTrimmed(side.pitcher);
          for (int k : players)
            if (sp == UpperTrimmed(PlayerFullName(w.PlayerTable[1][static_cast<std::size_t>(k)]))) put(10, k, 1);
          if (empty(10))
            for (int k : players) {
              const PlayerRecord& pl = w.PlayerTable[1][static_cast<std::size_t>(k)];
              if (RealGamesAt(pl, 1) < 1) continue;
              const std::string full = UpperTrimmed(PlayerFullName(pl));
              if (TextStartsWith(sp, full) || (Contains(cases.storedNameYears, pl.StatYear) && TextEndsWith(sp, full)))
                put(10, k, 1);
            }
        }
        for (int slot = 1; slot <= 9; ++slot) {
          const std::string file = UpperTrimmed(side.names[static_cast<std::size_t>(slot)]);
          const int position = side.positions[static_cast<std::size_t>(slot)];
          if (file.empty()) continue;
          for (int k : players) {
            const PlayerRecord& pl = w.PlayerTable[1][static_cast<std::size_t>(k)];
            const std::string first = UpperTrimmed(pl.FirstName), last = UpperTrimmed(pl.LastName);
            std::string full = Contains(cases.storedNameYears, pl.StatYear) ? PlayerFullName(pl) : first + " " + last;
            for (const auto& [from, to] : cases.oldRosterNames)
              if (full == from) full = to;
            // This test asks for no games at the position, so it also serves a slot whose position
            // is 0.
            bool match = file == full || TextStartsWith(file, full);
            // Two more tests for a single season: "JON SMITH" fits JOHN SMITH by the last name and
            // the letters JO, and "JOHN SMIHT" fits by the first three letters of the last name.
            if (!match && season == cases.looseNameYear)
              match = TextStartsWith(file, first + " " + last.substr(0, 3)) ||
                      (TextEndsWith(file, last) && file.substr(0, 2) == first.substr(0, 2));
            if (match) put(slot, k, position);
          }
          // A slot without a known position has nothing the looser tests can check.
          if (position == 0) continue;
          // The last name at the end and the same first letter: "J. SMITH" fits JOHN SMITH if he
          // has real games at the position. Position 10 skips that check, since RealGamesAt gives
          // 0 for it and no DH would pass.
          if (empty(slot))
            for (int k : players) {
              const PlayerRecord& pl = w.PlayerTable[1][static_cast<std::size_t>(k)];
              if (position <= 9 && RealGamesAt(pl, position) == 0) continue;
              const std::string first = UpperTrimmed(pl.FirstName), last = UpperTrimmed(pl.LastName);
              if (!last.empty() && !first.empty() && TextEndsWith(file, last) && file[0] == first[0]) put(slot, k, position);
            }
          // The last name alone. At the end of the text it is enough by itself; at the start, as
          // in "SMITH, J", the player must also have played the position. The ST. case covers "ST.
          // JOHN" against "ST.JOHN", where the space defeats both plain tests.
          if (empty(slot))
            for (int k : players) {
              const PlayerRecord& pl = w.PlayerTable[1][static_cast<std::size_t>(k)];
              const std::string last = UpperTrimmed(pl.LastName);
              // An empty string ends any text, so a player without a last name would fit every
              // slot still open.
              if (last.empty()) continue;
              const bool playsThere = position > 9 || RealGamesAt(pl, position) > 0;
              if (TextEndsWith(file, last) ||
                  (playsThere && (TextStartsWith(file, last) || (TextStartsWith(last, "ST.") && file.substr(0, 4) == "ST. "))))
                put(slot, k, position);
            }
        }
      }
    }
  });
  // The rules join the calendars in the same journal, so the stored league is not switched to
  // daily lineups without them.
  p.rules->LeagueRules.MultiGameInjuries = 'N';
  p.rules->LeagueRules.UseDailyLineups = 1;
  p.rules->LeagueRules.UseTransactionDates = 1;
  QueueLeagueRules(p, j);
  j.Commit();
  // The walk leaves the number of the last team's last game in the caption; this puts the full
  // count there.
  if (!games.empty())
    ToolProgressOf(p).Show(kOldLineupsButton, "Building game number:" + SignedText(static_cast<long long>(games.size())));
  result.done = true;
  result.games = static_cast<int>(games.size());
  // The schedule is only read by this import; its count stands beside the number of games so the
  // two can be compared.
  result.scheduleCount = c.ScheduledGameCount;
  return result;
}

void RunOldDailyLineups(Program& p) {
  const OldLineupsResult r = ImportOldDailyLineups(p, LoadToolFolders(p)[ToolFolder::OldLineups]);
  if (r.done)
    ToolMessage(p, "Imported" + SignedText(r.games) + " games. Schedule count is:" + SignedText(r.scheduleCount));
}

}  // namespace bb
