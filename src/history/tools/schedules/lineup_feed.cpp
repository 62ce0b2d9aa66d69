/*
 * Reads the league folder's lineup feed, in which each record holds one team's side of a game and
 * ten lineup entries, and uses it in two ways. One builds a new schedule by joining an away record
 * with the home record after it. The other matches the entries by name to each team's roster and
 * fills the daily lineups with players and positions. Both load the team directory first, since
 * feed teams are resolved through it, and both take in the whole feed before changing league data,
 * so a truncated feed changes nothing.
 */
#include "history/tools/schedules/lineup_feed.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "history/tools/league_passes.h"
#include "history/tools/schedules/schedule_tool_support.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

// Nine items describe the game, followed by ten entries of three items each: 9 + 10 * 3 = 39.
constexpr std::size_t kItems = 39;
constexpr const char* kSkedTool = "Build Sked From Stats Daily Lineups";
constexpr const char* kLineupTool = "LOAD DAILYS";

struct FeedRecord {
  std::string team, side, opponent;
  int month = 0, day = 0, year = 0, hour = 0, game = 0;
  // These arrays count from 0, while the lineup slots filled from them count from 1.
  std::array<std::string, 10> first, last, code;
};

// The feed read whole; false (the person told) when it is missing or cut short.
bool ReadFeed(Program& p, const char* tool, std::vector<FeedRecord>& out) {
  std::optional<CsvItemReader> in = CsvItemReader::OpenFile(p.LeagueFile(kLineupFeedFileName));
  if (!in) {
    ToolStops(p, tool, std::string("The league folder holds no ") + kLineupFeedFileName + ". Nothing was changed.");
    return false;
  }
  CsvRecord r;
  while (in->ReadRecord(kItems, r, CsvItemReader::ItemRead::Unconditional)) {
    FeedRecord f;
    f.team = FeedCityName(Utf8ToCp1252(r.Text(1)));
    f.side = r.Text(2);
    f.opponent = FeedCityName(Utf8ToCp1252(r.Text(3)));
    f.month = CutToInt(r.Number(4));
    f.day = CutToInt(r.Number(5));
    f.year = CutToInt(r.Number(6));
    f.hour = CutToInt(r.Number(7));
    f.game = CutToInt(r.Number(9));
    // Entry e starts at item 10 + 3e: the first uses items 10 to 12, the last items 37 to 39.
    for (std::size_t e = 0; e < 10; ++e) {
      f.first[e] = Utf8ToCp1252(Trim(std::string(r.Text(10 + e * 3))));
      f.last[e] = Utf8ToCp1252(Trim(std::string(r.Text(11 + e * 3))));
      f.code[e] = r.Text(12 + e * 3);
    }
    out.push_back(std::move(f));
  }
  if (in->CutShort()) {
    ToolStops(p, tool, std::string(kLineupFeedFileName) + " ends inside a record of 39 items. Nothing was changed.");
    return false;
  }
  return true;
}

// Puts a day's single game, numbered 0 in the feed, under number 1, so it shares its place with
// the first game of a doubleheader.
int GameOfDay(int feedNumber) { return feedNumber == 0 ? 1 : feedNumber; }

// The lineup loader's team of a record: by city, or by one of its four short names
// for a two-club city.
int LoaderTeam(const Program& p, const std::string& name) {
  const std::string upper = UpperTrimmed(name);
  struct Short {
    const char* name;
    const char* city;
    bool first;  // numbered 1..40
  };
  static constexpr Short kShort[] = {{"CHI CUBS", "CHICAGO", true},
                                     {"CHI WHITE SOX", "CHICAGO", false},
                                     {"NY METS", "NEW YORK", true},
                                     {"NY YANKEES", "NEW YORK", false}};
  // The plain city lookup is the default; a short name below overrides it when a fitting team is
  // in use.
  int found = LastTeamWithCity(p, upper);
  for (const Short& s : kShort) {
    if (upper != s.name) continue;
    // Clubs of one city are told apart by team number: "CHI CUBS" takes the Chicago team numbered
    // 40 or less, "CHI WHITE SOX" the one above 40. If several fit, the last one wins.
    for (int team : TeamsInUse(p))
      if (UpperTrimmed(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity) == s.city &&
          (team <= 40) == s.first)
        found = team;
  }
  return found;
}

}  // namespace

// The comparison is exact, letter case included. "Chi Cubs" becomes "Chicago (N)", but "CHI CUBS"
// passes through unchanged and is left to LoaderTeam.
std::string FeedCityName(const std::string& name) {
  static const std::map<std::string, std::string> kCities{
      {"NY Yankees", "New York (A)"},   {"NY Mets", "New York (N)"},    {"LA Dodgers", "Los Angeles (N)"},
      {"Chi Cubs", "Chicago (N)"},      {"Chi White Sox", "Chicago (A)"}, {"LA Angels", "Los Angeles (A)"}};
  auto it = kCities.find(name);
  return it == kCities.end() ? name : it->second;
}

// The number is the place in the code list counted from 1, so "SS" gives 6 and "DH" gives 10. Zero
// means the code is not a position, and callers must not store it as one.
int FeedPositionNumber(std::string_view code) {
  static constexpr std::array<const char*, 10> kCodes{"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  const std::string c = UpperTrimmed(code);
  for (std::size_t i = 0; i < kCodes.size(); ++i)
    if (c == kCodes[i]) return static_cast<int>(i + 1);
  return 0;
}

LineupFeedResult BuildScheduleFromLineupFeed(Program& p) {
  LineupFeedResult result;
  LoadTeamDirectory(p);
  std::vector<FeedRecord> feed;
  if (!ReadFeed(p, kSkedTool, feed)) return result;
  std::vector<ScheduleGameRecord> games;
  for (const FeedRecord& f : feed) {
    const int team = LastTeamWithCity(p, f.team);
    // Each record names the home team from its own side: a home record in its team item, an away
    // record in its opponent item.
    const std::string homeName = f.side == "Home" ? f.team : f.opponent;
    // An unknown home team ends the build while the games are still in a local list, so the
    // league's schedule is unchanged.
    if (LastTeamWithCity(p, homeName) == 0) {
      ToolStops(p, kSkedTool, "Home team missing" + f.team + " " + homeName);
      return result;
    }
    // An away record opens a game with home team 0, and the next home record completes it, so the
    // feed must list the away side first. A start hour of 16 makes a day game, 17 a night game.
    if (f.side == "Away") {
      games.push_back(NewToolGame(team, 0, f.month, f.day, GameOfDay(f.game), f.hour < 17 ? 'D' : 'N', f.year));
    } else if (f.side == "Home" && !games.empty()) {
      // Fills the latest game opened; a home record that comes before the first away record is
      // passed over.
      games.back().GameTeamNumbers[2] = static_cast<std::uint8_t>(team);
    }
  }
  result.records = static_cast<int>(feed.size());
  Journal j(p.folders.ActiveLeagueFolder);
  // The new games must be in the program's schedule before it is queued for the journal.
  SetToolSchedule(p, games);
  QueueSchedule(p, j);
  j.Commit();
  // Counts only games with both teams known, so the figure can be lower than the number of games
  // stored.
  for (const ScheduleGameRecord& g : games) result.games += g.GameTeamNumbers[1] != 0 && g.GameTeamNumbers[2] != 0;
  result.done = true;
  return result;
}

LineupFeedResult LoadLineupFeedDailys(Program& p) {
  LineupFeedResult result;
  LoadTeamDirectory(p);
  std::vector<FeedRecord> feed;
  if (!ReadFeed(p, kLineupTool, feed)) return result;
  ToolHourglass hourglass(p);
  const ScheduleToolCases cases = LoadScheduleToolCases(p);
  // Each record's working slots in order: the position of an entry outside the code
  // list stays what the previous record left in that slot.
  struct Entry {
    int team = 0, month = 0, day = 0, game = 0;
    std::array<std::string, 11> key;
    std::array<int, 11> position{};
    int entries = 10;
  };
  std::vector<Entry> entries;
  std::array<int, 11> positions{};
  for (const FeedRecord& f : feed) {
    Entry e;
    e.team = LoaderTeam(p, f.team);
    e.month = f.month;
    e.day = f.day;
    e.game = GameOfDay(f.game);
    // A record listed in the tool's cases uses fewer entries; its remaining slots are neither read
    // nor filled.
    for (const auto& s : cases.shortFeedRecords)
      if (UpperTrimmed(f.team) == s.team && f.month == s.month && f.day == s.day && f.year == s.year) e.entries = s.entries;
    for (int slot = 1; slot <= e.entries && slot <= 10; ++slot) {
      // The first-name rules apply in order, each to the result of the one before.
      std::string first = f.first[static_cast<std::size_t>(slot - 1)];
      for (const auto& [from, to] : cases.feedFirstNames)
        if (first == from) first = to;
      // The key is first and last name joined without a blank, and it must equal the text
      // PlayerFullName gives for the roster player.
      e.key[static_cast<std::size_t>(slot)] = first + f.last[static_cast<std::size_t>(slot - 1)];
      // If slot 3 held "SS" in one record and an unlisted code in the next, the next record also
      // gets 6 there. The carried value may come from another team's record, even one that is
      // dropped below.
      if (const int pos = FeedPositionNumber(f.code[static_cast<std::size_t>(slot - 1)]))
        positions[static_cast<std::size_t>(slot)] = pos;
      e.position[static_cast<std::size_t>(slot)] = positions[static_cast<std::size_t>(slot)];
    }
    // A record whose team the league does not hold fills nothing.
    if (e.team != 0) entries.push_back(std::move(e));
  }
  result.records = static_cast<int>(feed.size());
  Journal j(p.folders.ActiveLeagueFolder);
  WorkingSet& w = *p.working;
  QueueEveryTeamInUse(p, j, [&](int team) {
    // March to September are emptied first, so lineups from an earlier load do not linger on days
    // the feed lacks.
    ClearLineupMonths(p, team, 3, 9);
    std::map<std::string, int> byKey;  // the last roster place of each name wins
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& pl = w.PlayerTable[1][static_cast<std::size_t>(k)];
      // Roster places bearing another team's number are left out, so a name matches only this
      // team's own players.
      if (pl.PlayerTeamNumber == team) byKey[PlayerFullName(pl, false)] = k;
    }
    // Entries keep feed order, so a later record for the same day and game overwrites the slots it
    // can match.
    for (const Entry& e : entries) {
      if (e.team != team) continue;
      for (int slot = 1; slot <= e.entries && slot <= 10; ++slot) {
        auto it = byKey.find(e.key[static_cast<std::size_t>(slot)]);
        // A name not on the roster leaves its slot as it is, and neither player nor position is
        // set.
        if (it == byKey.end()) continue;
        SetLineupPlayer(p, team, e.month, e.day, e.game, slot, it->second);
        SetLineupPosition(p, team, e.month, e.day, e.game, slot, e.position[static_cast<std::size_t>(slot)]);
      }
    }
  });
  j.Commit();
  result.done = true;
  return result;
}

void RunStatsBuildSked(Program& p) {
  // Shown only after the commit; a failed build has already reported its reason.
  if (BuildScheduleFromLineupFeed(p).done) ToolMessage(p, "DONE WITH STATS SCHEDULE");
}

void RunStatsDailyLineups(Program& p) {
  if (LoadLineupFeedDailys(p).done) ToolMessage(p, "Done With Daily Lineups!");
}

}  // namespace bb
