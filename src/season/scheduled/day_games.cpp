/*
 * Turns the schedule table into the view of one date: which games are shown, in what order, and
 * the text and colours of their tiles and table rows. DisplaySked drives the pass: it corrects the
 * date in the game state, filters by league, orders the day's games, paints the tiles, then builds
 * the table and the counts. GameInDisplay and ShownGames carry results between the steps, so the
 * filter must run before the ordering and the ordering before the table. The pass also writes to
 * shared data, such as game status, home time zones, third colours and, for probable pitchers, the
 * working team slots. Under the ticker rule, scores and pitchers give way to asterisks or blanks.
 */
#include "season/scheduled/day_games.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_state.h"
#include "season/scheduled/shown_date.h"
#include "store/gameday/pitcher_rest.h"
#include "store/league/game_results.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

int Count(Program& p) { return p.calendar->ScheduledGameCount; }
ScheduleGameRecord& Entry(Program& p, int i) { return p.calendar->ScheduleTable[U(i)]; }
TeamRecord& Team(Program& p, int t) { return p.directory->TeamTable[U(t)]; }
bool Ticker(Program& p) { return p.rules->LeagueRules.TenMinuteTicker == 1; }
bool TwoTeams(const ScheduleGameRecord& e) { return e.GameTeamNumbers[1] != 0 && e.GameTeamNumbers[2] != 0; }
bool InDisplay(const ScheduledGamesState& s, int i) { return U(i) < s.GameInDisplay.size() && s.GameInDisplay[U(i)] == 1; }
const std::string& Month3(Program& p, int m) { return TableText(p.settings->tables.MonthNames, m); }

constexpr std::int32_t kWhite = Rgb(255, 255, 255);
constexpr std::int32_t kTileGrey = Rgb(192, 192, 192);

// The played-games record of a schedule entry (0 when there is none).
int ResultOf(Program& p, int game) {
  const CalendarState& c = *p.calendar;
  // Result records are numbered from 1, which leaves 0 free to mean none; the first match wins.
  for (int r = 1; r <= c.GameResultCount; ++r)
    if (c.GameResultTable[U(r)].ScheduleIndexOfGame == game) return r;
  return 0;
}

// The second line of a played game with a result record: the game's star when the
// save name is short or the star scored 7 or more, then either team's note.
std::string StarOrNote(Program& p, int game, int result, std::string line) {
  const GameResultRecord& r = p.calendar->GameResultTable[U(result)];
  const std::size_t best = r.StarScores[0] >= r.StarScores[1] ? 0 : 1;
  // Later tests override earlier ones. A save name of 3 characters gives way to the star's line
  // whatever the score, one of 8 characters only to a score of 7 or more. A team note longer than
  // 4 characters replaces either, and the second team's note beats the first's.
  if (Trim(Entry(p, game).SavePitcherText).size() < 6 || r.StarScores[best] >= 7) line = Trim(r.StarLines[best]);
  if (Trim(r.TeamNotes[1]).size() > 4) line = Trim(r.TeamNotes[1]);
  if (Trim(r.TeamNotes[2]).size() > 4) line = Trim(r.TeamNotes[2]);
  return line;
}

std::string EraText(const PitchingTotalsLine& t, const std::string& pattern) {
  // Outs are turned into innings: 10 earned runs in 60 outs give 90 / 20 = 4.50. With no outs the
  // result is 0 even if runs were charged, which avoids dividing by zero, and the cap keeps the
  // text within the pattern's width.
  double era = t.OutsPitched < 1 ? 0.0 : t.EarnedRuns * 9.0 / (t.OutsPitched / 3.0);
  era = std::min(era, 999.0);
  return FormatNumber(era, pattern);
}

}  // namespace

std::string TileLogoFile(Program& p, int team) {
  if (team <= 0 || U(team) >= p.directory->TeamTable.size()) return {};
  const std::string name = TrimRight(Team(p, team).TeamLogoFile);
  // The length test must come before the ending is cut off: with fewer than 4 characters the
  // unsigned subtraction would wrap and substr would throw.
  if (name.size() < 4 || name.find_first_of("/\\") != std::string::npos) return {};
  std::string last = name.substr(name.size() - 4);
  for (char& c : last) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Four characters are compared, so "JPEG" stands without its dot; the case of the name does not
  // matter.
  if (last != ".BMP" && last != ".JPG" && last != "JPEG" && last != ".GIF") return {};
  const std::filesystem::path file = p.settings->TeamLogoFolder / name;
  return FileLength(file) > 10 ? file.string() : std::string();
}

namespace {

TileSide SideOf(Program& p, int game, int side, bool years) {
  const ScheduleGameRecord& e = Entry(p, game);
  const int team = e.GameTeamNumbers[U(side)];
  const TeamRecord& t = Team(p, team);
  const bool played = e.ScheduledGameStatus == 'P';
  TileSide s;
  s.logo = TileLogoFile(p, team);
  std::string runs, record;
  if (Ticker(p)) {
    // The mask goes on unplayed games too, and the record stays empty for both kinds.
    runs = "*********";
  } else if (played) {
    record = Trim(e.RecordAfterGame[U(side)]);
    runs = std::to_string(e.FinalRuns[U(side)]);
  } else {
    record = std::to_string(t.ReplayWins) + "-" + std::to_string(t.ReplayLosses);
  }
  // Trim removes the blank that follows the city when an unplayed game has no runs to add.
  s.label = (years ? std::to_string(t.TeamSeasonYear) + " " : std::string()) + Trim(t.TeamCity + " " + runs);
  s.tooltip = "  " + s.label + "  ";
  s.record = Trim(record);
  s.foreColor = t.HomeForeColor;
  s.backColor = t.HomeBackColor;
  // Taken by reference because a third colour outside the range is set to 0 in the manager table
  // itself, not just for this tile.
  ManagerRecord& m = p.directory->ManagerTable[U(team)];
  const std::int32_t limit = side == 1 ? 25000000 : 17000000;
  if (m.ThirdColor < 0 || m.ThirdColor > limit) m.ThirdColor = 0;
  // A border in the background colour would not be seen, so the text colour takes its place.
  s.borderColor = m.ThirdColor == s.backColor ? s.foreColor : m.ThirdColor;
  s.kind = e.SideManagerKinds[U(side)];
  return s;
}

std::string StatusText(char status) {
  switch (status) {
    case 'P': return "Played";
    case 'N': return "Play Now";
    default: return "Unplayed";
  }
}

}  // namespace

bool LeagueHasGames(Program& p, int leagueChoice) {
  for (int i = 1; i <= Count(p); ++i) {
    const ScheduleGameRecord& e = Entry(p, i);
    // These are the same tests that ApplyDisplayFilter makes, so a change to one belongs in the
    // other; here nothing is marked or written back.
    if (e.ScheduledGameStatus != 'X' && TwoTeams(e) && InLeagueChoice(e, leagueChoice)) return true;
  }
  return false;
}

void ApplyDisplayFilter(Program& p, ScheduledGamesState& s, int leagueChoice) {
  // Rebuilt from zero on every call, with a place for the unused index 0, so no flag from another
  // league choice or an earlier schedule remains.
  s.GameInDisplay.assign(U(Count(p) + 1), 0);
  for (int i = 1; i <= Count(p); ++i) {
    ScheduleGameRecord& e = Entry(p, i);
    if (e.ScheduledGameStatus != 'X' && TwoTeams(e) && InLeagueChoice(e, leagueChoice)) s.GameInDisplay[U(i)] = 1;
    // Only the 'N' mark is taken back; a hidden game that was played keeps its 'P'.
    if (s.GameInDisplay[U(i)] == 0 && e.ScheduledGameStatus == 'N') e.ScheduledGameStatus = 'U';
  }
}

std::vector<int> OrderDayGames(Program& p, const ScheduledGamesState& s, int month, int day) {
  // The first pass finds the stretch of the table that holds the date, so the slot passes need not
  // walk the whole season. Other dates may lie inside that stretch, which is why the date is
  // tested again below.
  int low = 0, high = 0;
  for (int i = 1; i <= Count(p); ++i) {
    const ScheduleGameRecord& e = Entry(p, i);
    if (e.ScheduledMonth != month || e.ScheduledDay != day) continue;
    if (low == 0) low = i;
    high = i;
  }
  std::vector<int> order;
  if (low == 0) return order;
  const auto& slots = p.calendar->GameStartSlot;
  // Entries 5, 6 and 7 with start slots 2, 1 and 1 come out as 7, 6, 5: slot 1 first, taken
  // backwards, then slot 2.
  for (int slot = 0; slot <= 20; ++slot)
    for (int i = high; i >= low; --i) {
      const ScheduleGameRecord& e = Entry(p, i);
      if (!InDisplay(s, i) || !TwoTeams(e) || e.ScheduledMonth != month || e.ScheduledDay != day) continue;
      const char st = e.ScheduledGameStatus;
      if (st != 'N' && st != 'P' && st != 'U') continue;
      // An entry past the end of the slot table counts as slot 0. One with a slot above 20 matches
      // no pass and is not listed.
      if ((U(i) < slots.size() ? slots[U(i)] : 0) != slot) continue;
      if (order.size() < 150) order.push_back(i);
    }
  return order;
}

int ScrollMaximumFor(int tiles) {
  if (tiles <= 12) return 0;
  // Rounds up the rows of three tiles beyond the first twelve: 13 tiles give 0.33 + 0.99, so 1; 15
  // give 1.99, still 1; 16 give 2.32, so 2.
  return static_cast<int>(IntFloor((tiles - 12) / 3.0 + 0.99));
}

std::string ProbablePitcherText(Program& p, int game, int side) {
  const ScheduleGameRecord& e = Entry(p, game);
  const int team = e.GameTeamNumbers[U(side)];
  const std::string tbd = Trim(Team(p, team).TeamAbbreviation) + " TBD";
  const int daily = p.rules->LeagueRules.UseDailyLineups;
  // This return comes before any shared state is touched.
  if (daily != 0 && daily != 1) return tbd;
  GameState& g = Game(p);
  WorkingSet& w = *p.working;
  // From here the shared working set is used: this side's slot is given over to the team, and the
  // pitcher's name and totals are later read from that slot.
  w.TeamSlot = side;
  w.CurrentTeam = team;
  w.SlotTeamNumber[U(side)] = team;
  LoadTeam(p);
  p.session.GameUnderway = "N";
  p.session.GameKind = "L";
  g.ScheduledGameFlag = "Y";
  p.session.GameInProgress = "Y";
  // A game number other than 1 or 2 is looked up as game 1.
  g.CurrentGameOfDay = e.GameNumberOfDay >= 1 && e.GameNumberOfDay <= 2 ? e.GameNumberOfDay : 1;
  int starter = 0;
  if (daily == 0) {
    SetPreviousFourDates(p, side);
    ComputePitcherRestAndFatigue(p, side);
    starter = ProbableStartingPitcher(p, side);
  } else {
    // The stored lineup of the tile's own date and game names the starter as it
    // stands: the last line with the pitcher's position, nobody checked or placed.
    const ManagerRecord& m = p.directory->ManagerTable[U(team)];
    const ManagerLineupRecord& plan = p.directory->ManagerPlanTable[U(team)];
    for (int line = 1; line <= 10; ++line) {
      const DailyLineupEntry c = DailyLineupCell(m, plan, e.ScheduledMonth, e.ScheduledDay, g.CurrentGameOfDay, line);
      if (c.position == 1) starter = c.roster;
    }
    // An empty roster place cannot start. The range is tested first because starter serves as an
    // index here, and the check further down turns the 0 into the TBD text.
    if (starter >= 1 && starter <= kRosterPlaces && Team(p, team).RosterPlayerNumbers[U(starter)] < 1) starter = 0;
  }
  // The flags are set to "N", not put back to what they were, so this method must not run while a
  // game is being played.
  p.session.GameInProgress = "N";
  p.session.GameUnderway = "N";
  g.ScheduledGameFlag = "N";
  if (starter < 1 || starter > kRosterPlaces) return tbd;
  const PlayerRecord& r = w.PlayerTable[U(side)][U(starter)];
  const PitchingTotalsLine& t = r.PitchingTotals[U(kReplayKind - 1)];
  const std::string wl = std::to_string(t.Wins) + "-" + std::to_string(t.Losses);
  if (daily == 0) return Trim(r.ShortName) + " " + wl + ", " + EraText(t, "##0.00");
  return Trim(r.LastName) + " " + wl + "  " + EraText(t, "###0.00");
}

std::optional<TileModel> PaintTile(Program& p, ScheduledGamesState& s, int tile, int game, bool probablePitchers) {
  const ScheduleGameRecord& e = Entry(p, game);
  const GameState& g = Game(p);
  // New places get '\0', which matches no schedule status, so a game that was never painted does
  // not pass for unchanged. The resize must also come before the indexing in the test below.
  if (s.PaintedGameStatus.size() < U(Count(p) + 1)) s.PaintedGameStatus.resize(U(Count(p) + 1), '\0');
  if (s.PaintedMonth == g.ScheduleMonth && s.PaintedDay == g.ScheduleDay &&
      s.PaintedGameStatus[U(game)] == e.ScheduledGameStatus)
    return std::nullopt;
  s.PaintedMonth = g.ScheduleMonth;
  s.PaintedDay = g.ScheduleDay;
  s.PaintedGameStatus[U(game)] = e.ScheduledGameStatus;
  if (s.TileOfGame.size() < U(Count(p) + 1)) s.TileOfGame.resize(U(Count(p) + 1), 0);
  if (s.GameOfTile.size() < U(tile + 1)) s.GameOfTile.resize(U(tile + 1), 0);
  s.TileOfGame[U(game)] = tile;
  s.GameOfTile[U(tile)] = game;

  TileModel m;
  m.game = game;
  m.played = e.ScheduledGameStatus == 'P';
  const bool years = ShowTeamSeasonYears(p) == 1;
  m.side[1] = SideOf(p, game, 1, years);
  m.side[2] = SideOf(p, game, 2, years);
  if (!m.played) {
    m.frameFill = kWhite;
    // Under the ticker rule the label stays empty, and the length test near the end then hides it.
    if (!Ticker(p)) {
      std::string v = Trim(Team(p, e.GameTeamNumbers[1]).TeamAbbreviation) + " TBD";
      std::string h = Trim(Team(p, e.GameTeamNumbers[2]).TeamAbbreviation) + " TBD";
      if (probablePitchers) {
        v = ProbablePitcherText(p, game, 1);
        h = ProbablePitcherText(p, game, 2);
      }
      m.gameLabel = v + "\r" + h;
    }
  } else {
    m.frameFill = kTileGrey;
    const int result = ResultOf(p, game);
    // The save line is only the starting value; when a result record exists, StarOrNote may
    // replace it with the star's line or a team note.
    std::string line2 = Trim(e.SavePitcherText).size() > 2 ? "Sv: " + Trim(e.SavePitcherText) : std::string();
    std::string innings;
    // The extra-innings prefix comes from the result record, so a played game without one shows
    // none. Eleven innings give "11 Inn " before the winner's name.
    if (result > 0) {
      line2 = StarOrNote(p, game, result, line2);
      const GameResultRecord& r = p.calendar->GameResultTable[U(result)];
      if (r.InningsPlayed > 9) innings = std::to_string(r.InningsPlayed) + " Inn ";
    }
    if (!Ticker(p))
      m.gameLabel = innings + "W: " + Trim(e.WinningPitcherText) + "  L: " + Trim(e.LosingPitcherText) + "\r" + line2;
  }
  m.gameLabelVisible = Trim(m.gameLabel).size() > 2;
  m.dayGame = e.DayNightFlag == 'D';
  m.dayNight = m.dayGame ? " Day " : " Night ";
  const auto& dh = p.calendar->DoubleHeaderFlag;
  if (U(game) < dh.size() && dh[U(game)] == 1)
    m.dayNight = TrimRight(m.dayNight) + "(" + std::to_string(e.GameNumberOfDay) + ") ";
  return m;
}

DayGrid DayGridOf(Program& p, const ScheduledGamesState& s) {
  DayGrid grid;
  grid.widths = {0.095, 0.02, 0.15, 0.02, 0.15, 0.02, 0.07, 0.12, 0.12, 0.25};
  const GameState& g = Game(p);
  grid.rows.push_back({Month3(p, g.ScheduleMonth) + " " + std::to_string(g.ScheduleDay), "T", "Visitor", "", "Home",
                       "", "Score", "Win", "Loss", ""});
  // The rows follow ShownGames, so the list must already hold the games of the shown date.
  for (int game : s.ShownGames) {
    const ScheduleGameRecord& e = Entry(p, game);
    const bool played = e.ScheduledGameStatus == 'P';
    std::array<std::string, 10> row;
    row[0] = StatusText(e.ScheduledGameStatus);
    if (e.GameNumberOfDay == 2) row[0] += " (2)";
    // The first game of a doubleheader is recognised by its partner: another entry with the same
    // date, visitor and home team and a game number above 1. The search covers the whole schedule
    // because the two entries need not be adjacent.
    for (int i = 1; i <= Count(p); ++i) {
      const ScheduleGameRecord& o = Entry(p, i);
      if (i != game && o.ScheduledMonth == e.ScheduledMonth && o.ScheduledDay == e.ScheduledDay &&
          o.GameTeamNumbers[1] == e.GameTeamNumbers[1] && o.GameTeamNumbers[2] == e.GameTeamNumbers[2] &&
          o.GameNumberOfDay > 1)
        row[0] += " (1)";
    }
    const char dn = static_cast<char>(std::toupper(static_cast<unsigned char>(e.DayNightFlag)));
    row[1] = dn == 'D' || dn == 'N' ? std::string(1, dn) : "-----";
    for (int side = 1; side <= 2; ++side) {
      const std::string& city = Team(p, e.GameTeamNumbers[U(side)]).TeamCity;
      const char kind = e.SideManagerKinds[U(side)];
      // Side 1 fills cells 2 and 3, side 2 fills cells 4 and 5, as the header row has them.
      std::string& name = row[U(side * 2)];
      std::string& kindCell = row[U(side * 2 + 1)];
      if (Ticker(p)) {
        name = TrimRight(city) + (played ? " *****" : "");
        kindCell = std::string(1, kind);
      } else {
        name = Trim(city) + (played ? " " + e.RecordAfterGame[U(side)] : "");
        kindCell = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(kind))));
      }
    }
    if (played) {
      row[6] = std::to_string(e.FinalRuns[1]) + "-" + std::to_string(e.FinalRuns[2]);
      if (e.InningsPlayed > 9) row[6] += "  (" + std::to_string(e.InningsPlayed) + ")";
      if (e.RainedOutFlag == 'Y') row[6] += " (Rain)";
      row[7] = e.WinningPitcherText;
      row[8] = e.LosingPitcherText;
      if (Trim(e.SavePitcherText).size() > 2) row[9] = "S: " + e.SavePitcherText;
      const int result = ResultOf(p, game);
      if (result > 0) row[9] = StarOrNote(p, game, result, row[9]);
      // The mask comes last so that it covers whatever was put into score, win, loss and note.
      // Rows of unplayed games have those cells empty and are not masked.
      if (Ticker(p))
        for (std::size_t c = 6; c < 10; ++c) row[c] = "**********************";
    }
    grid.rows.push_back(row);
  }
  return grid;
}

DayGamesView DisplaySked(Program& p, ScheduledGamesState& s, int leagueChoice, bool probablePitchers) {
  DayGamesView v;
  GameState& g = Game(p);
  // An invalid month falls back to 1 December, and the correction is written to the game state,
  // not just to the view.
  if (g.ScheduleMonth < 1 || g.ScheduleMonth > 12) {
    g.ScheduleMonth = 12;
    g.ScheduleDay = 1;
  }
  v.dateLabel = FullDateText(p, g.ScheduleMonth, g.ScheduleDay);
  // The month is in range by now, so it is a shown day of 0 that ends here. The label is already
  // set, and the filter, the shown games and the counts in s are left as they were.
  if (g.ScheduleMonth == 0 || g.ScheduleDay == 0) {
    v.month = g.ScheduleMonth;
    v.dateOnly = true;
    return v;
  }
  // A day past the month's end is pulled back, so 31 April becomes 30 April; the date label is
  // then built again from the corrected day.
  g.ScheduleDay = std::min(g.ScheduleDay, DaysInMonth(g.ScheduleMonth));
  v.month = g.ScheduleMonth;
  v.day = g.ScheduleDay;
  v.dateLabel = FullDateText(p, v.month, v.day);
  v.dayButtons = DayButtonCaptions(p, v.month, v.day, true);

  // OrderDayGames and the counts below read the flags set here, so this must come before both.
  ApplyDisplayFilter(p, s, leagueChoice);
  for (int i = 1; i <= Count(p); ++i) {
    const ScheduleGameRecord& e = Entry(p, i);
    if (e.ScheduledMonth != v.month || e.ScheduledDay != v.day) continue;
    ManagerRecord& home = p.directory->ManagerTable[U(e.GameTeamNumbers[2])];
    if (home.TeamTimeZone > 3) home.TeamTimeZone = 0;
  }
  // Kept in s because DayGridOf reads the list from there; tile k shows entry k of it.
  s.ShownGames = OrderDayGames(p, s, v.month, v.day);
  for (std::size_t k = 0; k < s.ShownGames.size(); ++k)
    v.tiles.push_back(PaintTile(p, s, static_cast<int>(k), s.ShownGames[k], probablePitchers));
  const int shown = static_cast<int>(s.ShownGames.size());
  v.scrollMaximum = ScrollMaximumFor(shown);
  LoadGameScores(p);
  v.grid = DayGridOf(p, s);

  s.PlayedCount = s.ToPlayCount = s.UnplayedCount = 0;
  // The counts cover the whole season in the chosen league, not just the shown date. A game marked
  // 'N' counts twice: with 5 'P', 3 'U' and 2 'N' the text gives 5 played, 2 to play and 5
  // unplayed.
  for (int i = 1; i <= Count(p); ++i) {
    if (!InDisplay(s, i)) continue;
    const char st = Entry(p, i).ScheduledGameStatus;
    if (st == 'P') ++s.PlayedCount;
    if (st == 'U' || st == 'N') ++s.UnplayedCount;
    if (st == 'N') ++s.ToPlayCount;
  }
  v.statusText = "Played: " + std::to_string(s.PlayedCount) + "\rTo Play: " + std::to_string(s.ToPlayCount) +
                 "\rUnplayed: " + std::to_string(s.UnplayedCount);
  v.leagueLabel = Trim(p.rules->LeagueTitle);
  v.extraLabel = v.dateLabel + "\r" + Trim(p.rules->LeagueTitle);
  // Also true when the league choice shows no games at all.
  v.seasonComplete = s.UnplayedCount == 0;
  v.extraLabelShown = shown < 14;
  return v;
}

}  // namespace bb
