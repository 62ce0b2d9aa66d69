/*
 * Builds a season's schedule and every team's daily lineup calendar from one CSV of player rows.
 * All rows are parsed and checked in memory first, so a missing file, an unknown nickname or a
 * cut-off row stops the tool before the schedule or a team is touched. The parsed rows are then
 * used twice, once to make the games and once per team to place positions and players. Schedule
 * and teams are queued on one journal and go out with its single commit.
 */
#include "history/tools/schedules/vendor_lineups_import.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>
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
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/journal/journal.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

constexpr const char* kTool = "SIS  Daily Lineups";

struct Row {
  int month = 0, day = 0, game = 1;
  int team = 0;  // the row's player's team (item 4), 0 when no team carries the code
  int visitor = 0, home = 0;
  std::string player;  // item 3, trimmed
  int position = 0, slot = 0;
};

// The start is tested first because substr throws when it lies past the end; a game text too short
// for the wanted place gives 0.
int Digits(const std::string& s, std::size_t from, std::size_t n) {
  return from < s.size() ? CutToInt(LeadingNumber(std::string_view(s).substr(from, n))) : 0;
}

}  // namespace

std::string SisNicknameCode(std::string_view nickname) {
  // std::less<> allows the lookup by string_view without building a string. Indians and Guardians
  // share CLE, so either nickname finds the same club.
  static const std::map<std::string, std::string, std::less<>> kCodes{
      {"Brewers", "MIL"},   {"Astros", "HOU"},    {"Pirates", "PIT"},    {"Athletics", "OAK"}, {"Royals", "KC"},
      {"Padres", "SD"},     {"Diamondbacks", "ARI"}, {"Angels", "LAA"},  {"Giants", "SF"},     {"Braves", "ATL"},
      {"Dodgers", "LAN"},   {"Mariners", "SEA"},  {"Red Sox", "BOS"},    {"Marlins", "MIA"},   {"Cardinals", "STL"},
      {"White Sox", "CHA"}, {"Twins", "MIN"},     {"Rays", "TB"},        {"Cubs", "CHN"},      {"Yankees", "NYA"},
      {"Rangers", "TEX"},   {"Reds", "CIN"},      {"Mets", "NYN"},       {"Blue Jays", "TOR"}, {"Indians", "CLE"},
      {"Guardians", "CLE"}, {"Phillies", "PHI"},  {"Nationals", "WAS"},  {"Rockies", "COL"},   {"Tigers", "DET"},
      {"Orioles", "BAL"},
  };
  auto it = kCodes.find(nickname);
  return it == kCodes.end() ? std::string() : it->second;
}

SisLineupsResult ImportSisDailyLineups(Program& p, const std::filesystem::path& folder) {
  SisLineupsResult result;
  LoadTeamDirectory(p);
  const int season = ToolSeasonYear(p);
  const std::string name = "Lineups_" + BareText(season) + ".csv";
  std::optional<CsvItemReader> in = CsvItemReader::OpenFile(SeasonInput(folder, name));
  if (!in) {
    ToolStops(p, kTool, "The lineup file " + name + " is not in " + folder.string() + ". Nothing was changed.");
    return result;
  }
  ToolHourglass hourglass(p);
  in->Skip(6);
  std::vector<Row> rows;
  CsvRecord r;
  while (in->ReadRecord(6, r, CsvItemReader::ItemRead::Unconditional)) {
    const std::string game(r.Text(1));
    Row row;
    row.month = Digits(game, 0, 2);
    row.day = Digits(game, 3, 2);
    // The game of the day is the text's last character; an empty text, or a last character that
    // gives 0, counts as game 1.
    row.game = game.empty() ? 0 : Digits(game, game.size() - 1, 1);
    if (row.game == 0) row.game = 1;
    row.team = LastTeamWithCode(p, r.Text(4));
    // The nicknames run from offset 11 up to the last two characters: "04/05/2019 Red Sox@Yankees
    // 1" has 28 characters, so 15 are taken, giving "Red Sox@Yankees". The length test keeps the
    // unsigned subtraction from wrapping.
    const std::string teams = game.size() > 13 ? game.substr(11, game.size() - 13) : std::string();
    const std::size_t at = teams.find('@');
    // Without an '@' the whole text is the visitor and the home side is empty; an empty side has
    // no code, so the loop below stops the import.
    const std::string sides[2] = {teams.substr(0, at), at == std::string::npos ? std::string() : teams.substr(at + 1)};
    int numbers[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
      const std::string code = SisNicknameCode(sides[s]);
      if (code.empty()) {
        ToolStops(p, kTool, "Missing:" + Utf8ToCp1252(sides[s]));
        return result;
      }
      numbers[s] = LastTeamWithCode(p, code);
    }
    row.visitor = numbers[0];
    row.home = numbers[1];
    row.player = Utf8ToCp1252(Trim(std::string(r.Text(3))));
    // Position 11 and slot 0 of the file both become 10; the slot has to be converted because
    // players are placed only in slots 1 to 10.
    row.position = r.Text(5) == "11" ? 10 : CutToInt(r.Number(5));
    row.slot = r.Text(6) == "0" ? 10 : CutToInt(r.Number(6));
    rows.push_back(std::move(row));
  }
  if (in->CutShort()) {
    ToolStops(p, kTool, name + " ends inside a row of six items. Nothing was changed.");
    return result;
  }

  // Each game once: its first row makes it, and marks both teams for that date and
  // game of the day.
  std::vector<ScheduleGameRecord> games;
  std::set<std::tuple<int, int, int, int>> scheduled;  // game of the day, day, month, team
  for (const Row& row : rows) {
    auto marked = [&](int team) { return team != 0 && scheduled.count({row.game, row.day, row.month, team}) > 0; };
    // Either team's mark is enough to know the game again. The mark includes the game of the day,
    // so a doubleheader's second game makes its own entry.
    if (marked(row.visitor) || marked(row.home)) continue;
    games.push_back(NewToolGame(row.visitor, row.home, row.month, row.day, row.game, 'N', season));
    for (int team : {row.visitor, row.home})
      if (team != 0) scheduled.insert({row.game, row.day, row.month, team});
  }
  result.games = static_cast<int>(games.size());
  ToolMessage(p, "GameCt:" + SignedText(result.games));

  Journal j(p.folders.ActiveLeagueFolder);
  SetToolSchedule(p, games);
  QueueSchedule(p, j);
  QueueEveryTeamInUse(p, j, [&](int team) {
    // The whole year is emptied before filling, so no earlier lineup entry outlasts the import,
    // even for a team without rows.
    ClearLineupMonths(p, team, 1, 12);
    std::map<std::string, int> byName;  // the last roster place of each name wins
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& pl = p.working->PlayerTable[1][static_cast<std::size_t>(k)];
      if (pl.PlayerTeamNumber == team) byName[PlayerFullName(pl)] = k;
    }
    for (const Row& row : rows) {
      if (row.team != team) continue;
      SetLineupPosition(p, team, row.month, row.day, row.game, row.slot, row.position);
      // A name not on the team's roster still leaves the position set above, but places no player
      // in the slot.
      auto it = byName.find(row.player);
      if (it != byName.end() && row.slot >= 1 && row.slot <= 10)
        SetLineupPlayer(p, team, row.month, row.day, row.game, row.slot, it->second);
    }
  });
  j.Commit();
  result.done = true;
  return result;
}

void RunSisDailyLineups(Program& p) {
  if (ImportSisDailyLineups(p, LoadToolFolders(p)[ToolFolder::SisVendor]).done) ToolMessage(p, "DONE");
}

}  // namespace bb
