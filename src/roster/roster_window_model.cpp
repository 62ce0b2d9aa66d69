/*
 * Works out what the roster window shows and allows, and returns it as plain values. Command
 * states take two steps: CommandStateOf condenses the game in progress into a small struct, and
 * CommandEnabled decides from that struct alone. Two functions also write: ResetDate changes the
 * working slot's marks and may have the pitchers' rest worked out again, and BuildSavedLineupLists
 * fills names into the caller's array. The schedule, result and roster tables are read from index
 * 1, so stored counts are cut to the table's last index before a loop runs.
 */
#include "roster/roster_window_model.h"

#include <algorithm>
#include <string_view>

#include "engine/session/game_state.h"
#include "platform/grid/exchange_sort.h"
#include "platform/grid/number_text.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/availability_dates.h"
#include "records/player/player_record.h"
#include "roster/roster_screen_state.h"
#include "season/scheduled/shown_date.h"
#include "store/gameday/pitcher_rest.h"

namespace bb {
namespace {


// Turns a date into one number that sorts within a year: April 15 gives 415 and May 1 gives 501.
// The year is not part of it, so December 31 (1231) ranks after January 1 (101).
int DateKey(int month, int day) { return month * 100 + day; }

// A text of a 1-based table, or empty when the index is outside it.
std::string Entry(const std::vector<std::string>& table, int index) {
  if (index < 1 || index >= static_cast<int>(table.size())) return {};
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

// The position in this list is the tab's index, which PhotoBoxShown relies on. RosterTabContentOf
// matches some of these texts literally, so renaming "Box", "Manager", "Team" or "Team History"
// here alone would turn that tab into a plain grid tab.
const std::array<std::string, kRosterTabCount>& RosterTabCaptions() {
  static const std::array<std::string, kRosterTabCount> captions = {
      "Batters", "Pitchers", "Bat L/R", "Pitch L/R", "Batting Real/Rep", "Pitch Real/Rep",
      "Status",  "Usage Batting", "Usage Pitching", "Bio", "Notes", "Manager", "Team", "Team History",
      "Career Batting", "Career Pitching", "Box"};
  return captions;
}

// Being out for one reason is enough. The injury test applies even when transaction dates are
// switched off; the other two tests need that rule.
bool UnavailableOnDate(const PlayerRecord& r, int month, int day, const AvailabilityRules& rules) {
  if (rules.UseTransactionDates && OutsideAvailabilityWindow(r, month, day)) return true;
  // A month of 99 or more is not treated as a return date. The return day itself counts as
  // available: with June 10 (610), a player is out on June 9 (609) but not on June 10, because 610
  // < 610 is false.
  if (r.InjuredUntilMonth < 99 && DateKey(month, day) < DateKey(r.InjuredUntilMonth, r.InjuredUntilDay)) return true;
  return rules.UseTransactionDates && !rules.DontUseAdditionalTransactionDates && InsideInactivePeriod(r, month, day);
}

void ResetDate(Program& p, RosterScreenState& s) {
  // A game in progress keeps its marks and rest figures untouched.
  if (p.session.GameInProgress == "Y") return;
  WorkingSet& w = *p.working;
  const int slot = w.TeamSlot;
  if (slot < 1 || slot > kSlotCount) return;
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  const AvailabilityRules a{rules.UseTransactionDates == 1, rules.IgnoreAdditionalTransactionDates == 1};
  const int month = p.calendar->DisplayMonth, day = p.calendar->DisplayDay;
  // Raised only while the marks are rewritten. It is lowered before the rest check, so the early
  // return further down cannot leave it set.
  s.RosterDateResetRunning = 1;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    const auto i = static_cast<std::size_t>(place);
    const bool out = UnavailableOnDate(w.PlayerTable[static_cast<std::size_t>(slot)][i], month, day, a);
    // Both marks are written as 0 as well as 1, so a player who was out on the earlier date is
    // cleared when the new date finds him available.
    w.PlayerUnavailable[static_cast<std::size_t>(slot)][i] = out ? 1 : 0;
    w.PlayerOutByDate[static_cast<std::size_t>(slot)][i] = out ? 1 : 0;
  }
  s.RosterDateResetRunning = 0;
  // The previous dates are those of the last game set up in this run (zero before
  // any): a club that played on or after the first of them keeps its rest figures.
  const int team = w.SlotTeamNumber[static_cast<std::size_t>(slot)];
  // With a first date of June 12 (612), a result on June 11 (611) does not stop the new
  // calculation, but one on June 12 does. Before any game is set up the key is 0, so any played
  // game of the club keeps the figures.
  const int first = DateKey(w.PreviousDateMonth[1], w.PreviousDateDay[1]);
  const CalendarState& c = *p.calendar;
  const int results = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1);
  for (int g = 1; g <= results; ++g) {
    const GameResultRecord& r = c.GameResultTable[static_cast<std::size_t>(g)];
    if (r.GameTeamNumbers[1] != team && r.GameTeamNumbers[2] != team) continue;
    if (DateKey(r.ScheduledMonth, r.ScheduledDay) >= first) return;
  }
  ComputePitcherRestAndFatigue(p, slot);
}

// ---- Commands ----

CommandStateInputs CommandStateOf(const Program& p, int teamSlot) {
  const GameState& g = *p.game;
  CommandStateInputs in;
  in.gameInProgress = p.session.GameInProgress == "Y";
  // The start is inferred from the game itself, not from a flag. One out, one run, a runner on
  // base or a change of side is enough to count as started.
  const bool notStarted =
      g.Inning == 1 && g.BattingSide == 1 && g.RunsBySide[1] == 0 && g.Outs == 0 && g.BasesOccupied.Empty();
  in.gameStarted = !notStarted;
  in.teamSlot = teamSlot;
  // Only slots 1 and 2 are sides of a game. For another slot, or an empty flag, the manager kind
  // is 'H'.
  if (teamSlot == 1 || teamSlot == 2) {
    const Flag kind = g.SideManagerKind[static_cast<std::size_t>(teamSlot)];
    in.sideManager = kind.empty() ? 'H' : kind.Letter();
  }
  in.internetLocalSide = g.InternetLocalSide;
  in.battingSide = g.BattingSide;
  in.fieldingSide = g.FieldingSide;
  return in;
}

bool OpponentReadyLabelKept(const Program& p) {
  const bool internet = p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y";
  // The slot passed here does not affect the answer, because gameStarted is worked out from the
  // game alone.
  return internet && p.session.GameInProgress == "Y" && !CommandStateOf(p, p.working->TeamSlot).gameStarted;
}

OpposingPitcherLabel OpposingPitcherLabelOf(const Program& p, int side) {
  OpposingPitcherLabel label{" Opp:", ""};
  if (side != 1 && side != 2) return label;
  const auto s = static_cast<std::size_t>(side);
  const int pitcher = p.game->PlayerAtPosition[s][1];
  // Refuses an empty position before the number is used as a roster index; the caller then gets
  // the bare " Opp:" with no tip.
  if (pitcher < 1 || pitcher > 100) return label;
  const PlayerRecord& r = p.working->PlayerTable[s][static_cast<std::size_t>(pitcher)];
  // A short name "Smith" with hand R gives " Opp:Smith R". Only the right end is trimmed, so
  // leading blanks in the short name remain.
  label.caption += std::string(TrimmedRight(r.ShortName)) + " " + std::string(1, r.Throws);
  label.tip = " Click to view " + Trim(r.FirstName) + " " + Trim(r.LastName) + " Stats ";
  return label;
}

std::optional<bool> CommandEnabled(RosterCommand c, const CommandStateInputs& in) {
  using C = RosterCommand;
  // Outside a game the answer is never unset: three commands that need an opponent or a running
  // game are off, and the rest are on.
  if (!in.gameInProgress) {
    switch (c) {
      case C::ViewOpponent:
      case C::PinchHit:
      case C::Pitch:
        return false;
      default:
        return true;
    }
  }
  switch (c) {
    case C::SetAllPlayersActive:
    case C::UsageAndAvailability:
    case C::ResetStats:
    case C::ReleaseAllPlayers:
    case C::MoveMultiplePlayers:
    case C::ViewTransactions:
    case C::Edit:
    case C::DeletePlayer:
    case C::ReleasePlayer:
    case C::EditPlayerStatistics:
    case C::TradePlayer:
    case C::CopyPlayer:
      return false;
    case C::OpeningDayLimit:
    case C::SeptemberLimit:
      return !in.gameStarted;
    case C::PrintPlayerCards:
    case C::PhotosNicknamesUniforms:
      return std::nullopt;
    case C::DisplayAllPlayers:
      return true;
    case C::ActiveInactive:
      // This one needs both a side managed as 'H' and a game not yet started; the neighbouring
      // lineup commands look only at the start.
      return in.sideManager == 'H' && !in.gameStarted;
    case C::Computer:
    case C::CompVsLeft:
    case C::CompVsRight:
    case C::LoadDate:
    case C::SaveDate:
      return !in.gameStarted;
    case C::Clear:
      if (in.gameStarted) return false;
      return std::nullopt;
    case C::ViewOpponent:
      return !(in.internetLocalSide > 0);
    // Before the first play, this and Pitch leave the button as it is. Afterwards they depend on
    // the working slot: with side 1 batting and side 2 fielding, slot 1 gets PinchHit and slot 2
    // gets Pitch.
    case C::PinchHit:
      if (!in.gameStarted) return std::nullopt;
      return in.teamSlot == in.battingSide;
    case C::Pitch:
      if (!in.gameStarted) return std::nullopt;
      return in.teamSlot == in.fieldingSide;
  }
  // The switch names each command and has no default, so a compiler that checks enum switches can
  // report a newly added one. This line answers for values outside the enum.
  return std::nullopt;
}

// ---- Saved lineups ----

SavedLineupLists BuildSavedLineupLists(std::array<std::string, 11>& names, int nextVsLeft, int nextVsRight,
                                       bool internetClient, const std::array<int, 11>& filled) {
  SavedLineupLists out;
  // A number outside its own half falls back to the first lineup of that half: 7 is no choice
  // against left-handers and becomes 1, and 3 against right-handers becomes 6.
  out.nextVsLeft = nextVsLeft >= 1 && nextVsLeft <= 5 ? nextVsLeft : 1;
  out.nextVsRight = nextVsRight >= 6 && nextVsRight <= 10 ? nextVsRight : 6;
  for (int k = 1; k <= 10; ++k) {
    std::string& name = names[static_cast<std::size_t>(k)];
    // A leading blank counts as a missing name even if text follows. On an internet client stored
    // names are replaced too, and the change reaches the caller because the array is passed by
    // reference.
    if (name.empty() || name[0] == ' ' || internetClient) {
      name = k <= 5 ? std::to_string(k) + " vs Left" : std::to_string(k - 5) + " vs Right";
    }
    // If lineup 8 is next against right-handers, has its default name and 9 filled places, the
    // load list shows "*3 vs Right (9)", the next-vs-right list "3 vs Right (9)" and the save list
    // "3 vs Right". In the next-vs-right list, position 0 is lineup 6.
    const std::string mark = k == out.nextVsLeft || k == out.nextVsRight ? "*" : " ";
    const std::string trimmed = Trim(name);
    const std::string count = " (" + BareText(filled[static_cast<std::size_t>(k)]) + ")";
    out.saveList.push_back(trimmed);
    out.loadList.push_back(mark + trimmed + count);
    (k <= 5 ? out.nextVsLeftList : out.nextVsRightList).push_back(trimmed + count);
  }
  return out;
}

// ---- Dates ----

std::string RosterDateText(const Program& p, int month, int day, bool shortMonth) {
  const TextTables& t = p.settings->tables;
  const std::string name = Entry(shortMonth ? t.MonthNames : t.MonthFullNames, month);
  if (name.empty()) return {};
  // SignedText brings the blank that separates the month from the day, so none is added here.
  return name + SignedText(day);
}

DayLabel TodaysDateLabel(const Program& p, int team, int month, int day, bool inGame, int gameOfDay, bool shortMonth) {
  DayLabel label;
  // The short form starts from the reverse of the default colours, and keeps them when there is no
  // game that day.
  if (shortMonth) {
    label.fore = 0;
    label.back = 0xFFFFFF;
  }
  const CalendarState& c = *p.calendar;
  const int count = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  auto isGame = [&](const ScheduleGameRecord& r) {
    return r.ScheduledMonth == month && r.ScheduledDay == day &&
           (r.GameTeamNumbers[1] == team || r.GameTeamNumbers[2] == team);
  };
  // Counted over the whole day before the in-game filter, so the one game shown during play still
  // gets its "(1)" or "(2)".
  int games = 0;
  for (int g = 1; g <= count; ++g)
    if (isGame(c.ScheduleTable[static_cast<std::size_t>(g)])) ++games;
  const std::string date = RosterDateText(p, month, day, shortMonth);
  for (int g = 1; g <= count; ++g) {
    const ScheduleGameRecord& r = c.ScheduleTable[static_cast<std::size_t>(g)];
    if (!isGame(r)) continue;
    if (inGame && r.GameNumberOfDay != gameOfDay) continue;
    const bool visitor = r.GameTeamNumbers[1] == team;
    const int opponent = visitor ? r.GameTeamNumbers[2] : r.GameTeamNumbers[1];
    // A team number the table does not hold (a damaged entry) names nobody.
    static const TeamRecord nobody;
    const auto& table = p.directory->TeamTable;
    const TeamRecord& o = opponent >= 0 && opponent < static_cast<int>(table.size())
                              ? table[static_cast<std::size_t>(opponent)]
                              : nobody;
    std::string text = date + (visitor ? " @ " : " vs ") + Trim(o.TeamCity);
    if (games >= 2 && r.GameNumberOfDay == 1) text += " (1)";
    if (games >= 2 && r.GameNumberOfDay == 2) text += " (2)";
    // The label is replaced, not extended. Outside a game, a doubleheader therefore ends up
    // showing whichever of its games comes later in the schedule table.
    label.caption = " " + text + " ";
    label.back = o.HomeBackColor;
    label.fore = o.HomeForeColor;
  }
  return label;
}

bool CalendarStepsDayFirst(int currentDay, int month) { return CalendarDayFirst(currentDay, month); }

// Both bounds are accepted: 1800 and 9999 pass, while 0 and 10000 give 1900.
int RosterCalendarYear(int seasonYear) { return seasonYear >= 1800 && seasonYear <= 9999 ? seasonYear : 1900; }

// ---- The team list ----

TeamListEntries TeamListOf(const Program& p) {
  std::vector<int> teams;
  for (int n : AllTeamNumbers())
    if (!Trim(p.directory->TeamTable[static_cast<std::size_t>(n)].TeamCity).empty()) teams.push_back(n);
  auto city = [&](int place) {
    return Trim(p.directory->TeamTable[static_cast<std::size_t>(teams[static_cast<std::size_t>(place)])].TeamCity);
  };
  // The comparison is strict, so two equal cities do not ask for a swap. Sorting comes before the
  // in-use filter; an exchange sort is not stable, so filtering first could list clubs of the same
  // city in a different order.
  ExchangeSort(0, static_cast<int>(teams.size()) - 1, [&](int j, int i) { return city(i) > city(j); },
               [&](int i, int j) { std::swap(teams[static_cast<std::size_t>(i)], teams[static_cast<std::size_t>(j)]); });
  TeamListEntries out;
  for (int n : teams) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(n)];
    if (t.TeamInUse != 1) continue;
    // Both lists grow together, so a row in the names gives the team number at the same index.
    out.teams.push_back(n);
    out.names.push_back(Trim(t.TeamCity));
  }
  return out;
}

// ---- Tabs ----

RosterTabContent RosterTabContentOf(const std::string& caption) {
  // The caption decides, not the tab index. A text not matched below falls through to the player
  // grid.
  const std::string c = Trim(caption);
  RosterTabContent t;
  if (c == "Team History") {
    t.fill = RosterTabFill::TeamHistory;
    // The shown flags keep their defaults here and do not describe this tab; this flag says that
    // visibility stays as it was.
    t.visibilityUnchanged = true;
  } else if (c == "Box Scores" || c == "Box") {
    t.fill = RosterTabFill::Box;
    t.gridShown = false;
    t.boxListShown = true;
  } else if (c == "Manager") {
    t.fill = RosterTabFill::Manager;
    t.gridShown = false;
  } else if (c == "Team") {
    t.fill = RosterTabFill::Team;
    t.gridShown = false;
    t.teamGridsShown = true;
  } else {
    t.clearTeamGrid = true;
  }
  return t;
}

// Tabs 0 to 5 run from "Batters" to "Pitch Real/Rep" in RosterTabCaptions.
bool PhotoBoxShown(int tab, int photosSetting) { return photosSetting == 1 && tab >= 0 && tab <= 5; }

}  // namespace bb
