/*
 * Sets up a game between two chosen teams, from filling the lists to handing over to the game
 * window. ActivateSingleGame resets the game flags and remembers the active league, which
 * CancelSingleGame puts back. PlaySingleGame checks the date and the teams, then prepares teams,
 * park, rules and session in that order, and returns either a refusal message or a started game.
 * BuildGamePreview stands apart and describes a game from the schedule. Team, park and schedule
 * tables are indexed from 1, with 0 meaning none.
 */
#include "game/control/single_game.h"

#include <algorithm>

#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "game/control/game_setup_confirm.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/catalog/park_config.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "records/park/ballpark_record.h"
#include "records/game/game_result_record.h"
#include "records/settings/settings_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/team/team_io.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// The active league is put back however the handler ends.
struct ActiveLeagueKept {
  // Copies the folder on construction, so it must be created before anything changes
  // ActiveLeagueFolder. The destructor also runs when an exception leaves the handler.
  explicit ActiveLeagueKept(Program& p) : p_(p), folder_(p.folders.ActiveLeagueFolder) {}
  ~ActiveLeagueKept() { p_.folders.ActiveLeagueFolder = folder_; }
  Program& p_;
  std::filesystem::path folder_;
};

// The settings table's name wins when it has one; the English names are the fallback. A month
// found in neither gives an empty string.
std::string MonthName(Program& p, int month) {
  const auto& names = p.settings->tables.MonthFullNames;
  if (month >= 1 && U(month) < names.size() && !names[U(month)].empty()) return names[U(month)];
  static const char* const kMonths[] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                        "July", "August",  "September", "October", "November", "December"};
  return month >= 1 && month <= 12 ? kMonths[month] : "";
}

// Returns null for team 0 and for numbers past the table, so callers must test the pointer before
// using it.
const TeamRecord* TeamOf(Program& p, int team) {
  const auto& t = p.directory->TeamTable;
  return team > 0 && U(team) < t.size() ? &t[U(team)] : nullptr;
}

// A league game may not be dated before a chosen team's latest played game.
std::string PlayedPastMessage(Program& p, const SingleGameChoice& c) {
  LoadGameScores(p);
  const auto& results = p.calendar->GameResultTable;
  // Month times 100 plus day sorts like the calendar within a year: April 15 is 415 and May 2 is
  // 502. A result on the chosen day itself is no obstacle, since only a greater key counts.
  const int key = c.month * 100 + c.day;
  for (int n = 1; n <= p.calendar->GameResultCount && U(n) < results.size(); ++n) {
    const GameResultRecord& r = results[U(n)];
    if (r.ScheduledMonth * 100 + r.ScheduledDay <= key) continue;
    auto played = [&](int team) { return team > 0 && (r.GameTeamNumbers[1] == team || r.GameTeamNumbers[2] == team); };
    // When both teams played in the same later game, the visitors are the ones named.
    const int team = played(c.visitingTeam) ? c.visitingTeam : played(c.homeTeam) ? c.homeTeam : 0;
    if (team == 0) continue;
    const TeamRecord* t = TeamOf(p, team);
    return Trim(t != nullptr ? t->TeamCity : std::string()) + " has already played a game past " + MonthName(p, c.month) +
           " " + std::to_string(c.day) + "!";
  }
  return {};
}

}  // namespace

std::vector<int> SideTeamListing(const std::vector<TeamRecord>& table) {
  std::vector<int> teams;
  for (int n = 1; n <= 240; ++n) {
    // Numbers 81 to 200 are passed over, and a table shorter than 241 records is simply read as
    // far as it goes.
    if ((n > 80 && n < 201) || U(n) >= table.size()) continue;
    if (table[U(n)].TeamInUse == 1) teams.push_back(n);
  }
  // Only the first 15 characters of the city count. The teams were added in number order and the
  // sort is stable, so teams that compare equal stay in that order.
  std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) {
    return table[U(a)].TeamCity.substr(0, 15) < table[U(b)].TeamCity.substr(0, 15);
  });
  return teams;
}

std::vector<TeamRecord> ReadFolderTeams(const std::filesystem::path& folder) {
  // Sized 241 so that team 240 has its own index; records that aren't read keep their default
  // values.
  std::vector<TeamRecord> table(241);
  const std::filesystem::path file = folder / kTeamFileName;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return table;
  Bytes bytes;
  for (int n = 1; n <= 240; ++n) {
    if (n > 80 && n < 201) continue;
    try {
      if (!ReadRecord(file, n, kTeamRecordLength, bytes)) continue;
      table[U(n)] = DecodeTeamRecord(bytes);
    } catch (const std::exception&) {
      // A failed read ends the loop, and the teams decoded before it are still returned.
      break;
    }
  }
  return table;
}

std::vector<std::string> ParkListEntries(Program& p) {
  const CatalogState& c = *p.catalog;
  std::vector<std::string> out;
  // Unknown parks get a blank entry instead of being left out. PlaySingleGame turns the list
  // position back into a sort index by adding 1, so a dropped entry would shift every park after
  // it.
  out.reserve(700);
  for (int n = 1; n <= 700; ++n) {
    const int park = U(n) < c.BallparkSortIndex.size() ? c.BallparkSortIndex[U(n)] : 0;
    const bool known = park > 0 && U(park) < c.BallparkTable.size();
    out.push_back(known ? c.BallparkTable[U(park)].ParkName.substr(0, 30) : std::string());
  }
  return out;
}

SingleGameView ActivateSingleGame(Program& p) {
  GameState& g = *p.game;
  SessionState& s = p.session;
  SingleGameView v;
  const bool exhibition = s.GameKind == "E";
  if (exhibition) g.CurrentScheduleGame = 0;
  const TeamRecord* first = TeamOf(p, 1);
  // Team 1's season stands for the league's. A year outside 1850 to 2100 is ignored, leaving 0,
  // and the night game is then preselected; a season of 1934 starts as a day game, 1935 as a night
  // game.
  if (first != nullptr && first->TeamSeasonYear >= 1850 && first->TeamSeasonYear <= 2100) v.calendarYear = first->TeamSeasonYear;
  v.nightGame = v.calendarYear == 0 || v.calendarYear >= kFirstNightGameSeason;
  v.leagueGamePicture = !exhibition;
  if (exhibition) {
    v.month = 4;
    v.day = 1;
  }
  // CancelSingleGame reads this to return to the league the window was opened over.
  p.settings->ChosenLeagueFolder = p.folders.ActiveLeagueFolder.string();
  v.caption = exhibition ? "Choose Teams For An Exhibition Game." : "Choose Teams For An Unscheduled League Game.";
  g.SpectatorPaused = "Y";
  g.PlayoffGameFlag = "N";
  g.ZoomMode = 0;
  s.GameUnderway = "N";
  s.QuitGameFromRoster = "N";
  return v;
}

SingleGameResult PlaySingleGame(Program& p, const SingleGameChoice& c) {
  ActiveLeagueKept kept(p);
  GameState& g = *p.game;
  SessionState& s = p.session;
  CatalogState& cat = *p.catalog;
  SingleGameResult out;
  const bool exhibition = s.GameKind == "E";
  g.PlayoffGameFlag = "N";
  g.ScheduleMonth = c.month;
  g.ScheduleDay = c.day;
  if (c.month == 0 || c.day == 0) {
    out.message = out.title = "You must select a month, day, and year for this game!";
    return out;
  }
  if (exhibition) {
    // An exhibition takes its season from the first team in use among 1 to 80, whichever teams
    // were chosen.
    for (int team = 1; team <= 80; ++team) {
      const TeamRecord* t = TeamOf(p, team);
      if (t == nullptr || t->TeamInUse != 1) continue;
      g.pitchModel.GameSeasonYear = t->TeamSeasonYear;
      break;
    }
  } else {
    out.message = PlayedPastMessage(p, c);
    if (!out.message.empty()) {
      out.title = "Invalid game date!";
      return out;
    }
  }
  g.GameDayNight = c.dayGame ? "D" : "N";
  cat.ParkPhotoKind = c.dayGame ? 0 : 1;
  // Not drawn yet: the game screen draws the weather when it starts.
  g.Weather.Temperature = -1;
  g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
  s.GameUnderway = "N";
  s.GameOver = "N";
  g.GamePosted = "N";
  s.GameSetupConfirmed = "N";
  if (c.visitingTeam == 0 || c.homeTeam == 0) {
    out.message = "You must select two teams for a game!";
    out.title = "Invalid Game Information";
    return out;
  }
  // An exhibition may pair equal numbers, since its sides can come from different league folders.
  if (!exhibition && c.visitingTeam == c.homeTeam) {
    out.message = "Visiting and Home teams must be different!";
    out.title = "Invalid Game Information";
    return out;
  }
  // Every check passed: the game is in progress from here.
  s.GameInProgress = "Y";
  WorkingSet& w = *p.working;
  for (int side = 1; side <= 2; ++side) p.reports->SideLeagueFolder[U(side)] = c.folder[U(side)].string();
  w.SlotTeamNumber[1] = c.visitingTeam;
  w.SlotTeamNumber[2] = c.homeTeam;
  if (!exhibition) {
    for (int side = 1; side <= 2; ++side) {
      // LoadTeam takes no folder or team argument, so the folder, slot and current team are set
      // before each call. The folder goes back after each side, so a side without a folder of its
      // own loads from the original league.
      if (!c.folder[U(side)].empty()) p.folders.ActiveLeagueFolder = c.folder[U(side)];
      w.TeamSlot = side;
      w.CurrentTeam = w.SlotTeamNumber[U(side)];
      LoadTeam(p);
      p.folders.ActiveLeagueFolder = kept.folder_;
    }
  }
  // List position 0 is sort index 1. A position of -1 or past the index keeps the park chosen
  // before.
  const int index = c.parkListIndex + 1;
  if (index >= 1 && U(index) < cat.BallparkSortIndex.size()) cat.ParkNumber = cat.BallparkSortIndex[U(index)];
  FindParkConfiguration(p);
  // Comes after the day or night photo kind, the park number and its configuration are settled.
  cat.ParkPhotoFile = ChooseParkPhotoFile(p, Trim(p.settings->record.Get(setting::DefaultParkPhoto)));
  out.parkPhotoFile = cat.ParkPhotoFile;
  LoadLeagueRules(p);
  w.TeamSlot = 1;
  w.CurrentTeam = w.SlotTeamNumber[1];
  InitGameSession(p);
  s.GameUnderway = "N";
  out.teamsFromTwoFolders = c.folder[1] != c.folder[2] ? 1 : 0;
  s.GameScreenShown = 1;
  s.BusyFlag = 1;
  out.started = true;
  return out;
}

void CancelSingleGame(Program& p) {
  p.session.GameInProgress = "N";
  p.session.BusyFlag = 0;
  // An empty folder means none was remembered, and the active league then stays as it is.
  if (!p.settings->ChosenLeagueFolder.empty()) p.folders.ActiveLeagueFolder = p.settings->ChosenLeagueFolder;
}

GamePreview BuildGamePreview(Program& p) {
  GameState& g = *p.game;
  GamePreview v;
  const auto& schedule = p.calendar->ScheduleTable;
  // No current schedule game, or one past the table, gives an empty preview.
  if (g.CurrentScheduleGame <= 0 || U(g.CurrentScheduleGame) >= schedule.size()) return v;
  const ScheduleGameRecord& entry = schedule[U(g.CurrentScheduleGame)];
  for (int side = 1; side <= 2; ++side) {
    const int team = entry.GameTeamNumbers[U(side)];
    // Left on side 2's team when the loop ends, even if that team isn't in the table.
    p.working->CurrentTeam = team;
    const TeamRecord* t = TeamOf(p, team);
    if (t == nullptr) continue;
    v.teamLabel[U(side)] = Trim(t->TeamCity) + "\r" + std::to_string(t->ReplayWins) + "-" + std::to_string(t->ReplayLosses);
    v.fore[U(side)] = t->HomeForeColor;
    v.back[U(side)] = t->HomeBackColor;
  }
  v.date = "  " + MonthName(p, entry.ScheduledMonth) + " " + std::to_string(entry.ScheduledDay) + "  ";
  return v;
}

}  // namespace bb
