/*
 * Holds the logic of the playoffs window apart from its widgets: it builds the views to draw and
 * applies the person's choices to the shown bracket's record. ActivatePlayoffsWindow has to run
 * first, because DisplayGames and ChooseSeed both treat a seed entry as a position in its sorted
 * team list. The detail functions share SelectedSeries, set by the detail, auto and play commands.
 * Most choices save at once, while the detail frame's month, day and night edits stay in memory
 * until something calls SavePlayoffs, as CloseDetailFrame does.
 */
#include "season/playoffs/playoff_bracket_display.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/session/game_state.h"
#include "game/posting/playoff_series.h"
#include "game/text/report_text.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "game/game_screen_model.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_dates.h"
#include "season/playoffs/playoff_games.h"
#include "store/league/game_results.h"
#include "store/league/playoffs.h"
#include "records/game/game_result_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

constexpr int kSeedPlaces = 16;
constexpr int kLengthEntries = 5;
constexpr std::size_t kResultWidth = 50;

// A bracket number out of range is put back to 1 in the calendar itself, not just for this call,
// so the record returned and PlayoffNumber agree afterwards.
PlayoffStateRecord& Shown(Program& p) {
  CalendarState& c = *p.calendar;
  if (c.PlayoffNumber < 1 || c.PlayoffNumber > kPlayoffBracketCount) c.PlayoffNumber = 1;
  return c.PlayoffTable[U(c.PlayoffNumber)];
}

void Tell(Program& p, const std::string& text) { p.Prompt().Message(text, text); }

// Numbers 81..200 are never offered, whatever the table holds for them. The size test stands
// before the indexing so that a shorter table is not read past its end.
bool TeamNumberInUse(const Program& p, int team) {
  const auto& t = p.directory->TeamTable;
  return ((team >= 1 && team <= 80) || (team >= 201 && team <= 240)) && U(team) < t.size() && t[U(team)].TeamInUse != 0;
}

std::string CityOf(const Program& p, int team) {
  const auto& t = p.directory->TeamTable;
  return team > 0 && U(team) < t.size() ? Trim(t[U(team)].TeamCity) : std::string();
}

int WinsNeeded(const PlayoffStateRecord& r, int series) { return r.RoundWinsNeeded[U(PlayoffRoundOfSeries(series))]; }

bool Started(const PlayoffStateRecord& r, int series) { return SeriesHasWins(r, series); }

bool Decided(const PlayoffStateRecord& r, int series) {
  const int needed = WinsNeeded(r, series);
  // Without the test for a positive length, a round whose length is 0 would count as decided at 0
  // wins to 0.
  return needed > 0 && (r.SeriesHomeWins[U(series)] >= needed || r.SeriesOtherWins[U(series)] >= needed);
}

// Rounds 1 to 4 cover series 1..8, 9..12, 13..14 and 15; this and LastSeriesOfRound must keep to
// the same bounds.
int FirstSeriesOfRound(int round) { return round == 1 ? 1 : round == 2 ? 9 : round == 3 ? 13 : 15; }
int LastSeriesOfRound(int round) { return round == 1 ? 8 : round == 2 ? 12 : round == 3 ? 14 : 15; }

// The label of a known team: a blank, its city, a blank and its series wins.
void ShowTeam(const Program& p, int team, int wins, std::string& text, std::int32_t& fore, std::int32_t& back) {
  const auto& t = p.directory->TeamTable;
  text = " " + CityOf(p, team) + " " + std::to_string(wins);
  if (U(team) < t.size()) {
    fore = t[U(team)].HomeForeColor;
    back = t[U(team)].HomeBackColor;
  }
}

bool ValidSeries(int series) { return series >= 1 && series <= kPlayoffSeriesCount; }

}  // namespace

void ActivatePlayoffsWindow(Program& p, PlayoffWindowState& w) {
  CalendarState& c = *p.calendar;
  if (c.PlayoffNumber == 0) c.PlayoffNumber = 1;
  PlayoffStateRecord& r = Shown(p);
  // Only 0 and 1 have a meaning for the check box that DisplayGames fills from this value.
  if (r.PlayoffRecordsOption > 1) r.PlayoffRecordsOption = 0;
  w.sortedTeams.clear();
  for (int team = 1; team <= 240; ++team)
    if (TeamNumberInUse(p, team)) w.sortedTeams.push_back(team);
  const auto& t = p.directory->TeamTable;
  // Only the first 15 characters of the city count. The list was gathered by ascending team number
  // and the sort is stable, so teams with equal names keep that order and their entries stay in
  // the same places each time.
  std::stable_sort(w.sortedTeams.begin(), w.sortedTeams.end(),
                   [&t](int a, int b) { return LeftIn(t[U(a)].TeamCity, 15) < LeftIn(t[U(b)].TeamCity, 15); });
}

PlayoffBracketView DisplayGames(Program& p, PlayoffWindowState& w) {
  PlayoffStateRecord& r = Shown(p);
  // Comes before anything is read, so that the view shows the repaired and ordered slots. It
  // changes the record in memory, and this function does not save it.
  OrderLaterSeries(p, r);
  PlayoffBracketView v;
  v.bracket = p.calendar->PlayoffNumber;
  v.bracketItems = {"Bracket 1", "Bracket 2", "Bracket 3", "Bracket 4", "Finals"};
  v.roundItems = {"One Game", "Best Of 3", "Best Of 5", "Best Of 7", "Best Of 9"};
  for (int round = 1; round <= 4; ++round) {
    const int needed = r.RoundWinsNeeded[U(round)];
    // The list counts from 0 and the record holds the wins needed: "Best Of 7" takes 4 wins and is
    // entry 3. A value outside 1..5 selects nothing.
    v.roundSelection[U(round)] = needed >= 1 && needed <= kLengthEntries ? needed - 1 : -1;
  }
  v.swapVisible = r.SeriesHomeTeam[15] != 0 && r.SeriesOtherTeam[15] != 0 && !Started(r, 15);
  // The blank entry 0 moves each team down by one, hence the + 1 below and the entry - 1 in
  // ChooseSeed. An empty place, or a team no longer in the list, selects -1 rather than the blank.
  v.seedItems.push_back("");
  for (int team : w.sortedTeams) v.seedItems.push_back(CityOf(p, team));
  v.seedSelection[0] = -1;
  for (int place = 1; place <= kSeedPlaces; ++place) {
    const auto at = std::find(w.sortedTeams.begin(), w.sortedTeams.end(), r.SeedTeams[U(place)]);
    v.seedSelection[U(place)] = r.SeedTeams[U(place)] != 0 && at != w.sortedTeams.end()
                                    ? static_cast<int>(at - w.sortedTeams.begin()) + 1
                                    : -1;
  }
  // The rounds before the first one in use cannot be looked at.
  int firstRound = 0;
  // The visitor slot decides, since a team waiting for its opponent is placed at home alone. With
  // two teams in each half the first visitor is in series 13, so round 3 is the first in use and
  // series 1..12 are disabled. With no visitor anywhere nothing is disabled here.
  for (int s = 1; s <= kPlayoffSeriesCount && firstRound == 0; ++s)
    if (r.SeriesOtherTeam[U(s)] != 0) firstRound = PlayoffRoundOfSeries(s);
  for (int s = 1; firstRound > 1 && s < FirstSeriesOfRound(firstRound); ++s) v.series[U(s)].detailEnabled = false;
  for (int s = 1; s <= kPlayoffSeriesCount; ++s) {
    PlayoffSeriesView& sv = v.series[U(s)];
    const int home = r.SeriesHomeTeam[U(s)], visitor = r.SeriesOtherTeam[U(s)];
    if (home == 0 && visitor == 0) continue;
    sv.detailEnabled = true;
    if (visitor != 0) ShowTeam(p, visitor, r.SeriesOtherWins[U(s)], sv.visitorText, sv.visitorFore, sv.visitorBack);
    if (home != 0) ShowTeam(p, home, r.SeriesHomeWins[U(s)], sv.homeText, sv.homeFore, sv.homeBack);
    // A series not started may be pressed even with one team known; the game's own
    // checks refuse it then. A decided series has nothing left to play.
    sv.autoEnabled = sv.playEnabled = !Decided(r, s);
  }
  // One win anywhere in the bracket freezes its seeds, matching the refusal in SetPairings.
  v.seedingEnabled = !PlayoffsStarted(r);
  v.reseedEnabled = !PlayoffsStarted(r);
  v.reseedChecked = r.ReseedBetweenRounds == 1;
  v.updateRecordsChecked = r.PlayoffRecordsOption == 1;
  return v;
}

bool ChooseSeed(Program& p, PlayoffWindowState& w, int place, int entry) {
  if (place < 1 || place > kSeedPlaces) return false;
  PlayoffStateRecord& r = Shown(p);
  // Places 1 and 9 head their halves and have no higher seed to wait for.
  if (place != 1 && place != 9 && r.SeedTeams[U(place - 1)] == 0) {
    Tell(p, "The higher seed must be selected first!");
    return false;
  }
  // Entry 0, the blank, or one past the list empties the place; entry 3 stores sortedTeams[2].
  // Team numbers end at 240, so they fit the record's byte.
  const bool team = entry >= 1 && U(entry) <= w.sortedTeams.size();
  r.SeedTeams[U(place)] = team ? static_cast<std::uint8_t>(w.sortedTeams[U(entry - 1)]) : 0;
  SavePlayoffs(p);
  return true;
}

bool ChooseRoundLength(Program& p, PlayoffWindowState& w, int round, int entry) {
  // A choice that arrives while w.filling is set is dropped, so it neither changes nor saves the
  // record.
  if (w.filling || round < 1 || round > 4 || entry < 0 || entry >= kLengthEntries) return false;
  PlayoffStateRecord& r = Shown(p);
  // The length is stored once for the whole round, so a single started series locks it for all of
  // them.
  for (int s = FirstSeriesOfRound(round); s <= LastSeriesOfRound(round); ++s)
    if (Started(r, s)) {
      Tell(p, "You may not change series length after the round has started!");
      return false;
    }
  r.RoundWinsNeeded[U(round)] = static_cast<std::uint8_t>(entry + 1);
  SavePlayoffs(p);
  return true;
}

void ChooseReseed(Program& p, bool on) {
  Shown(p).ReseedBetweenRounds = on ? 1 : 0;
  // The save has to come before the load, which could otherwise bring back the stored value in
  // place of the new choice.
  SavePlayoffs(p);
  LoadPlayoffs(p);
}

void SwapHomeFieldAdvantage(Program& p) {
  PlayoffStateRecord& r = Shown(p);
  // The flag must turn together with the slots: OrderLaterSeries runs at each display and reads it
  // to decide which seed is at home, so swapping the teams alone could be undone at the next
  // refresh.
  if (r.FinalHomeSwapped == 0) r.FinalHomeSwapped = 1;
  else if (r.FinalHomeSwapped == 1) r.FinalHomeSwapped = 0;
  std::swap(r.SeriesHomeTeam[15], r.SeriesOtherTeam[15]);
  SavePlayoffs(p);
}

void ChooseBracket(Program& p, int entry) {
  if (entry < 0 || entry >= kPlayoffBracketCount) return;
  // Saved while PlayoffNumber still names the bracket being left; only then does the number change
  // and the load follow. Entry 4, "Finals", becomes bracket 5.
  SavePlayoffs(p);
  p.calendar->PlayoffNumber = entry + 1;
  LoadPlayoffs(p);
}

bool ExitPlayoffs(Program& p, PlayoffWindowState& w, bool updateRecords) {
  // With the detail frame open, the first exit only closes it and returns false, leaving the
  // records option as it was. The next one stores the option and ends the window.
  if (w.detailShown) {
    w.detailShown = false;
    return false;
  }
  Shown(p).PlayoffRecordsOption = updateRecords ? 1 : 0;
  SavePlayoffs(p);
  p.session.GameInProgress = "N";
  p.session.BusyFlag = 0;
  return true;
}

void CloseDetailFrame(Program& p, PlayoffWindowState& w) {
  SavePlayoffs(p);
  w.detailShown = false;
}

bool PlayoffDetailCommand(Program& p, PlayoffWindowState& w, int series) {
  if (!ValidSeries(series)) return false;
  PlayoffStateRecord& r = Shown(p);
  bool paired = false;
  // One home team is enough to show that pairings were set, because each layout puts seed 1 at
  // home.
  for (int s = 1; s <= kPlayoffSeriesCount; ++s) paired = paired || r.SeriesHomeTeam[U(s)] != 0;
  if (!paired) {
    Tell(p, "Pairings must be set before setting details!");
    return false;
  }
  // A series still waiting for a team has no next game, so its date is emptied before the frame
  // shows it.
  if (r.SeriesHomeTeam[U(series)] == 0 || r.SeriesOtherTeam[U(series)] == 0)
    r.NextGameMonth[U(series)] = r.NextGameDay[U(series)] = 0;
  w.SelectedSeries = series;
  w.detailShown = true;
  return true;
}

bool PlayoffAutoPlay(Program& p, PlayoffWindowState& w, int series) {
  if (!ValidSeries(series)) return false;
  w.SelectedSeries = series;
  // Taken before the command runs, so it names the game about to be played and not the one after
  // it.
  w.SelectedGameNumber = NextPlayoffGameNumber(Shown(p), series);
  if (PlayoffAutoCommand(p, series) != PlayoffGameCheck::Ready) return false;
  p.session.GameInProgress = "N";
  w.detailShown = true;
  return true;
}

bool PlayoffPlay(Program& p, PlayoffWindowState& w, int series) {
  if (!ValidSeries(series)) return false;
  w.SelectedSeries = series;
  w.SelectedGameNumber = NextPlayoffGameNumber(Shown(p), series);
  return PlayoffPlayCommand(p, series) == PlayoffGameCheck::Ready;
}

TwipRect PlaceDetailFrame(const TwipRect& visitorLabel, const TwipRect& homeLabel, int frameWidth, int frameHeight,
                          int windowWidth, int windowHeight) {
  // The frame starts to the right of the visitor's label. If it reaches too low it is raised to
  // end 300 above the window's bottom: at window height 9000, frame height 3000 and label top
  // 7000, top 7060 becomes 5700. If it sticks out to the right it moves under the home label
  // instead, which replaces both coordinates.
  TwipRect f{visitorLabel.Right(), visitorLabel.top + 60, frameWidth, frameHeight};
  if (f.Bottom() > windowHeight - 300) f.top = windowHeight - 300 - frameHeight;
  if (f.Right() > windowWidth) {
    f.top = homeLabel.Bottom() + 10;
    f.left = homeLabel.left;
  }
  return f;
}

PlayoffDetailView DisplayDetailBox(Program& p, PlayoffWindowState& w) {
  PlayoffDetailView v;
  const int s = w.SelectedSeries;
  if (!ValidSeries(s)) return v;
  PlayoffStateRecord& r = Shown(p);
  v.series = s;
  v.caption = CityOf(p, r.SeriesOtherTeam[U(s)]) + " vs " + CityOf(p, r.SeriesHomeTeam[U(s)]);
  const auto& months = p.settings->tables.MonthNames;
  // Each game played gave one side a win, so the wins add up to the number of games; the cap keeps
  // the entries within the series.
  const int played = std::min(r.SeriesHomeWins[U(s)] + r.SeriesOtherWins[U(s)], kPlayoffGamesPerSeries);
  for (int g = 1; g <= played; ++g) {
    const std::size_t e = U(PlayoffGameEntry(s, g));
    v.games.push_back(TableText(months, r.GamePlayedMonth[e]) + " " + std::to_string(r.GamePlayedDay[e]) + " " +
                      LeftIn(r.GameResultTexts[e], kResultWidth));
  }
  p.game->GamePlayoffRound = PlayoffRoundOfSeries(s);
  // The longest possible series: 4 wins needed gives 2 * 4 - 1 = 7 rows. A length of 0 gives -1,
  // so no rows at all.
  const int rows = std::min(2 * WinsNeeded(r, s) - 1, kPlayoffGamesPerSeries);
  for (int g = 1; g <= rows; ++g) {
    const std::size_t e = U(PlayoffGameEntry(s, g));
    // The month is repaired in the record itself, so that month - 1 is a valid list entry. A day
    // out of range is left as stored and shows as no selection.
    if (r.PlayoffGameMonth[e] == 0 || r.PlayoffGameMonth[e] > 12) r.PlayoffGameMonth[e] = 1;
    const int day = r.PlayoffGameDay[e];
    v.rows.push_back({g, r.PlayoffGameMonth[e] - 1, day >= 1 && day <= 31 ? day - 1 : -1, r.GameNightFlag[e] == 1 ? 1 : 0});
  }
  for (int m = 1; m <= 12; ++m) v.monthItems.push_back(TableText(months, m));
  for (int d = 1; d <= 31; ++d) v.dayItems.push_back(std::to_string(d));
  v.dayNightItems = {"Day", "Night"};
  return v;
}

namespace {

// Game `game` of the shown series, or of every series of its round.
template <typename Store>
void ForDetailGames(Program& p, const PlayoffWindowState& w, int game, bool allSeries, Store store) {
  const int s = w.SelectedSeries;
  if (!ValidSeries(s) || game < 1 || game > kPlayoffGamesPerSeries) return;
  PlayoffStateRecord& r = Shown(p);
  const int round = PlayoffRoundOfSeries(s);
  // For game 3 of series 10 with allSeries, the store runs for game 3 of series 9, 10, 11 and 12;
  // otherwise for series 10 alone. Nothing is saved here.
  for (int t = allSeries ? FirstSeriesOfRound(round) : s; t <= (allSeries ? LastSeriesOfRound(round) : s); ++t)
    store(r, U(PlayoffGameEntry(t, game)));
}

}  // namespace

void ChooseDetailMonth(Program& p, const PlayoffWindowState& w, int game, int month, bool allSeries) {
  if (month < 1 || month > 12) return;
  ForDetailGames(p, w, game, allSeries,
                 [month](PlayoffStateRecord& r, std::size_t e) { r.PlayoffGameMonth[e] = static_cast<std::uint8_t>(month); });
}

void ChooseDetailDay(Program& p, const PlayoffWindowState& w, int game, int day, bool allSeries) {
  if (day < 1 || day > 31) return;
  ForDetailGames(p, w, game, allSeries,
                 [day](PlayoffStateRecord& r, std::size_t e) { r.PlayoffGameDay[e] = static_cast<std::uint8_t>(day); });
}

void ChooseDetailDayNight(Program& p, const PlayoffWindowState& w, int game, bool night) {
  // Day or night is set for the selected series only, unlike the month and day, which may go to
  // the whole round.
  ForDetailGames(p, w, game, false, [night](PlayoffStateRecord& r, std::size_t e) { r.GameNightFlag[e] = night ? 1 : 0; });
}

BoxReport ShowPlayoffGameBox(Program& p, const PlayoffWindowState& w, int line) {
  const int s = w.SelectedSeries;
  // The list of played games counts from 0 and the games from 1, in the order DisplayDetailBox
  // added them.
  const int game = line + 1;
  if (!ValidSeries(s) || game < 1 || game > kPlayoffGamesPerSeries) return {};
  const PlayoffStateRecord& r = Shown(p);
  const std::size_t e = U(PlayoffGameEntry(s, game));
  const std::string name = TrimRight(r.GameBoxNames[e]);
  // A trimmed name of three characters or fewer counts as no box file, and an empty report is
  // returned after the message.
  if (name.size() <= 3) {
    Tell(p, "Box file is not available!");
    return {};
  }
  // Built the same way as the line in DisplayDetailBox, so the report's title matches the line
  // that was picked.
  const std::string listLine = TableText(p.settings->tables.MonthNames, r.GamePlayedMonth[e]) + " " +
                               std::to_string(r.GamePlayedDay[e]) + " " + LeftIn(r.GameResultTexts[e], kResultWidth);
  return ShowStoredBoxScore(p, BoxSetFileName(name), "Playoff: " + listLine);
}

PlayoffDateRange PlayoffLeadersRange(Program& p) {
  LoadGameScores(p);
  const CalendarState& c = *p.calendar;
  PlayoffDateRange range;
  int firstMonth = 0, earliest = 0, latest = 0;
  for (int i = 1; i <= c.GameResultCount && U(i) < c.GameResultTable.size(); ++i) {
    const GameResultRecord& g = c.GameResultTable[U(i)];
    if (g.ResultGameKind != 'P') continue;
    // The month of the first playoff game found stays the reference for the whole scan; changing
    // it midway would make the keys incomparable.
    if (!range.any) firstMonth = g.ScheduledMonth;
    // January games of a playoff that began in the autumn come after December's.
    const int key = PlayoffDateOrder(g.ScheduledMonth, g.ScheduledDay, firstMonth);
    if (!range.any || key < earliest) {
      earliest = key;
      range.firstMonth = g.ScheduledMonth;
      range.firstDay = g.ScheduledDay;
    }
    if (!range.any || key > latest) {
      latest = key;
      range.lastMonth = g.ScheduledMonth;
      range.lastDay = g.ScheduledDay;
    }
    // Set last, because both tests above rely on it being false for the first game, which becomes
    // the earliest and the latest at once.
    range.any = true;
  }
  // The caller still gets the range; its any flag, left false, tells that the dates mean nothing.
  if (!range.any) Tell(p, "No playoff games have been played!");
  return range;
}

}  // namespace bb
