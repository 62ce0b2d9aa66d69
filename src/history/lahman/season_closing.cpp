// The closing steps of a season: the league's fielding chances by position, every
// player's ratings, the season's row of league averages in the era table, estimated
// strikeouts for seasons whose batting lines lack them, and the schedule.
#include <cctype>
#include <stdexcept>

#include "history/lahman/season_lines.h"
#include "history/lahman/season_steps.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "engine/ratings/rating_generation.h"
#include "store/catalog/era_table.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "records/player/player_file_image.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// Below this many batting strikeouts in the whole season the batting lines are taken
// to lack them, and every batter without any gets an estimate.
constexpr double kFewestRecordedStrikeouts = 100;

void RateEveryPlayer(Program& p) {
  RatingInputs inputs;
  PositionChanceSums sums;
  const PlayerList& players = p.working->LeaguePlayerTable;
  for (std::size_t n = 1; n < players.size(); ++n) sums.Add(players[n], true);
  sums.StoreAverages(inputs.PositionChanceAverage);
  GenerateSeasonRatingsBeforeRange(p);
  GenerateFieldingRangeRatings(p, inputs);
}

// What the era row step leaves for the strikeout estimate.
struct SeasonStrikeouts {
  double recorded = 0;  // batting strikeouts of the whole season
  int rate = 0;         // the season's strikeouts per 1000 at-bats as stored
};

// The season's era row from its players.
SeasonStrikeouts StoreSeasonEraRow(Program& p, const SeasonBuild& b) {
  LoadEraTable(p);
  SeasonRateSums sums;
  const PlayerList& players = p.working->LeaguePlayerTable;
  for (std::size_t n = 1; n < players.size(); ++n) sums.Add(players[n]);
  EraRecordTable& era = p.era->EraTable;
  const int year = b.season.year;
  EraRecord& row = era(b.season.leagueNumber, year);
  if (!StoreSeasonRates(sums, era(1, year), row)) throw std::runtime_error("the season has no at-bats");
  SeasonStrikeouts result{sums.battingStrikeouts, static_cast<int>(row.EraStrikeouts)};
  SaveEraTable(p);
  // The derived columns of the new row are worked out by a load.
  LoadEraTable(p);
  return result;
}

// The club a schedule or game log names: by the table's id, or by the Retrosheet code
// the table gives the club where the two differ (the game logs use the latter).
int TeamOfCode(const SeasonBuild& b, const std::string& code) {
  const auto teamOf = [&](const std::string& id) {
    int found = 0;
    for (std::size_t i = 0; i < b.teams.size() && i < b.clubIds.size(); ++i)
      if (b.clubIds[i] == id) found = b.teams[i];
    return found;
  };
  if (const int found = teamOf(code); found != 0) return found;
  int found = 0;
  for (const LahmanTeamRow& row : b.teamRows) {
    if (row.year != b.season.year || row.league != b.season.leagueCode || row.retroCode != code) continue;
    if (const int team = teamOf(row.teamId); team != 0) found = team;
  }
  return found;
}

// The season's games of the Retrosheet schedule; games whose teams are not both of
// the season are left out when the schedule is saved. Each game names the home team's
// park and carries the park marker, so the number of the game in a doubleheader stays
// when the schedule is loaded.
void BuildSchedule(Program& p, SeasonBuild& b) {
  CalendarState& c = *p.calendar;
  c.ScheduleFileName = ScheduleFileFromRule(p.rules->LeagueRules.RuleScheduleFileName);
  c.ScheduledGameCount = 0;
  for (const RetrosheetGame& game : b.schedule) {
    if (game.visitorLeague != b.season.leagueCode) continue;
    ScheduleGameRecord g = BlankScheduleGame();
    g.ScheduledGameStatus = 'U';
    g.SideManagerKinds = {' ', 'C', 'C'};
    g.GameNumberOfDay = game.gameNumber == 2 ? 2 : 1;
    g.ScheduledMonth = static_cast<std::uint8_t>(game.month);
    g.ScheduledDay = static_cast<std::uint8_t>(game.day);
    g.GameTeamNumbers[1] = static_cast<std::uint8_t>(TeamOfCode(b, game.visitor));
    g.GameTeamNumbers[2] = static_cast<std::uint8_t>(TeamOfCode(b, game.home));
    // Day or night as the schedule gives it; the planned schedules' afternoon and
    // evening codes are day and night too.
    if (!game.dayNight.empty()) {
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(game.dayNight[0])));
      if (c == 'N' || c == 'E') g.DayNightFlag = 'N';
      else if (c == 'D' || c == 'A') g.DayNightFlag = 'D';
    }
    g.GameParkNumber = kHomeTeamPark;
    g.ParkFieldMarker = kParkFieldMarkerValue;
    const auto next = static_cast<std::size_t>(++c.ScheduledGameCount);
    if (c.ScheduleTable.size() <= next) c.ScheduleTable.resize(next + 1);
    c.ScheduleTable[next] = std::move(g);
  }
  SaveSchedule(p);
  RequireSeasonFolder(p, b);
  b.games = 0;
  for (int i = 1; i <= c.ScheduledGameCount; ++i) {
    const auto& g = c.ScheduleTable[static_cast<std::size_t>(i)];
    if (g.GameTeamNumbers[1] != 0 && g.GameTeamNumbers[2] != 0) ++b.games;
  }
}

}  // namespace

void CloseSeason(Program& p, SeasonBuild& b) {
  p.working->TeamSlot = 1;
  PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  FillLeaguePlayerTable(p, image);
  RateEveryPlayer(p);
  const SeasonStrikeouts strikeouts = StoreSeasonEraRow(p, b);
  PlayerList& players = p.working->LeaguePlayerTable;
  if (strikeouts.recorded < kFewestRecordedStrikeouts) {
    for (std::size_t n = 1; n < players.size(); ++n) FillMissingStrikeouts(players[n], strikeouts.rate);
  }
  for (std::size_t n = 1; n < players.size(); ++n) image.Write(static_cast<std::int64_t>(n), players[n]);
  image.changed = true;
  image.Save();
  BuildSchedule(p, b);
}

}  // namespace bb
