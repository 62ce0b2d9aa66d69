/*
 * Turns the team held in working slot 1 into text and list positions for a window, and the
 * window's edits back into records. A list line reaches a record in two steps: ListPlayerIndex
 * gives the roster place, and SelectedPlayerIndex keeps that place for the Store functions. Those
 * write to the working set in memory; SaveTransactionTeam carries the records to the store. A team
 * change therefore has to save, set the new team numbers, load, and rebuild the line index, in
 * that order.
 */
#include "roster/moves/transactions.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/save_failure.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

std::size_t At(int n) { return static_cast<std::size_t>(n); }
std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
// A number as a signed number string: a blank before a number that is not negative.
std::string Signed(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The last `width` characters of `n`, right-aligned in `width`.
std::string Right(long long n, std::size_t width) {
  std::string s = std::to_string(n);
  if (s.size() >= width) return s.substr(s.size() - width);
  return std::string(width - s.size(), ' ') + s;
}

// resize both pads and cuts, counting bytes. The text is still in code page 1252, one byte a
// character, so no letter is split.
std::string PadOrCut(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

const PlayerRecord& Slot1(const Program& p, int index) { return p.working->PlayerTable[1][At(index)]; }
PlayerRecord& Slot1(Program& p, int index) { return p.working->PlayerTable[1][At(index)]; }

bool Chosen(const TransactionsDesk& d) { return d.SelectedPlayerIndex >= 1 && d.SelectedPlayerIndex <= kRosterPlaces; }

std::string Abbreviation(const Program& p, int position) {
  const auto& names = p.settings->tables.PositionAbbreviations;
  return position >= 0 && At(position) < names.size() ? names[At(position)] : std::string();
}

std::string NameKey(const PlayerRecord& r) { return Trim(r.LastName) + Trim(r.FirstName); }

// Exchange sort: each place takes the least of those after it, as the window's lists
// have always been ordered (equal keys may change places).
template <class Less>
void ExchangeSort(std::vector<int>& v, Less less) {
  // Testing i + 1 < size keeps an empty list out, where size - 1 would wrap round. Equal keys can
  // move: from 2a, 2b, 1 the first pass swaps 2a with 1, giving 1, 2b, 2a.
  for (std::size_t i = 0; i + 1 < v.size(); ++i)
    for (std::size_t j = i + 1; j < v.size(); ++j)
      if (less(v[j], v[i])) std::swap(v[i], v[j]);
}

std::uint8_t ListValue(int position) { return static_cast<std::uint8_t>(std::max(0, position)); }

}  // namespace

std::vector<int> TransactionTeams(const Program& p) {
  std::vector<int> teams;
  auto add = [&](int first, int last) {
    for (int t = first; t <= last; ++t)
      if (p.directory->TeamTable[At(t)].TeamInUse == 1) teams.push_back(t);
  };
  add(1, 80);
  add(201, 240);
  const auto& table = p.directory->TeamTable;
  ExchangeSort(teams, [&](int a, int b) { return table[At(a)].TeamCity < table[At(b)].TeamCity; });
  return teams;
}

int MainRealPosition(const PlayerRecord& r) {
  int best = 10, most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int games = r.FieldingByPosition[At(FieldingIndex(kRealKind, pos))].GamesAtPosition;
    if (games >= 1 && games > most) best = pos, most = games;
  }
  return best;
}

std::string TransactionRosterLine(const Program& p, const PlayerRecord& r) {
  // ActiveFlag runs opposite to its name: 0 is active, and StoreActive writes 1 to make a player
  // inactive.
  std::string line = r.ActiveFlag == 0 ? "A " : "  ";
  line += PadOrCut(Trim(r.LastName) + ", " + Trim(r.FirstName), 20);
  line += " ";
  const std::string pos = Abbreviation(p, MainRealPosition(r));
  // size() is unsigned, so 3 - size() must not be taken for a longer abbreviation: it would wrap
  // to an enormous count of blanks.
  line += std::string(pos.size() < 3 ? 3 - pos.size() : 0, ' ') + pos;
  const PitchingTotalsLine& pitching = r.PitchingTotals[kRealKind - 1];
  line += " " + Right(r.BattingExtrasByKind[kRealKind - 1].GamesPlayed, 3);
  line += "  " + Right(r.CombinedBattingLine.AtBats, 3);
  line += "  " + Right(pitching.GamesPitched, 3);
  // Whole innings, with the odd outs dropped: 200 outs give 66.67 and show as 66.
  line += "  " + Right(IntFloor(pitching.OutsPitched / 3.0), 3);
  return line;
}

std::vector<int> TransactionRosterOrder(const Program& p) {
  std::vector<int> places;
  for (int k = 1; k <= kRosterPlaces; ++k)
    if (Slot1(p, k).PlayerTeamNumber == p.working->CurrentTeam) places.push_back(k);
  // Keys are indexed by roster place, so they stay right while the sort moves places about. Places
  // begin at 1, hence the extra entry.
  std::vector<std::string> keys(kRosterPlaces + 1);
  for (int k : places) keys[At(k)] = NameKey(Slot1(p, k));
  ExchangeSort(places, [&](int a, int b) { return keys[At(a)] < keys[At(b)]; });
  return places;
}

TransactionCounts CountTransactionRoster(const Program& p) {
  TransactionCounts c;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = Slot1(p, k);
    if (r.PlayerTeamNumber != p.working->CurrentTeam) continue;
    // A pitcher here is a player with a real pitching appearance; his fielding position plays no
    // part.
    const bool active = r.ActiveFlag == 0, pitcher = r.PitchingTotals[kRealKind - 1].GamesPitched != 0;
    ++c.players;
    c.active += active;
    c.pitchers += pitcher;
    c.activePitchers += active && pitcher;
  }
  return c;
}

TransactionDateLists TransactionDateEntries(const Program& p) {
  TransactionDateLists l;
  const auto& names = p.settings->tables.MonthNames;
  // A missing name still adds an empty entry, because the position in the list is what decides the
  // month that gets stored.
  for (int m = 1; m <= 12; ++m) l.months.push_back(At(m) < names.size() ? names[At(m)] : std::string());
  for (int day = 1; day <= 31; ++day) l.days.push_back(Signed(day));
  // Putting None first shifts the rest, so a position in the inactive lists is the month or day
  // number itself: position 4 is month 4. In the availability lists month 4 is at position 3.
  l.inactiveMonths = l.months;
  l.inactiveMonths.insert(l.inactiveMonths.begin(), "None");
  l.inactiveDays.push_back("None");
  for (int day = 1; day <= 31; ++day) l.inactiveDays.push_back(std::to_string(day));
  return l;
}

bool ActivateTransactions(Program& p, TransactionsDesk& d) {
  if (d.SkipActivation) {
    d.SkipActivation = false;
    return false;
  }
  d.Teams = TransactionTeams(p);
  d.InactiveListsFilled = true;
  WorkingSet& w = *p.working;
  // LoadTeam is passed no slot, so TeamSlot is set beforehand. The roster order comes after the
  // load because it reads slot 1.
  w.TeamSlot = 1;
  LoadTeam(p);
  d.ListPlayerIndex = TransactionRosterOrder(p);
  return true;
}

// Changes the desk as well: ListPlayerIndex is rebuilt together with PlayerLines, so entry n
// belongs to line n. The chosen place is left alone.
TransactionTeamView TransactionTeamOf(const Program& p, TransactionsDesk& d) {
  TransactionTeamView v;
  const TeamRecord& t = p.directory->TeamTable[At(p.working->CurrentTeam)];
  const TransactionCounts c = CountTransactionRoster(p);
  v.RosterLabel = "  " + Trim(t.TeamCity) + "   Players:" + Signed(c.players) + " (" + std::to_string(c.active) +
                  " Active)" + "    Pitchers:" + Signed(c.pitchers) + " (" + std::to_string(c.activePitchers) +
                  " Active)" + "  ";
  v.ForeColor = t.HomeForeColor;
  v.BackColor = t.HomeBackColor;
  d.ListPlayerIndex = TransactionRosterOrder(p);
  for (int k : d.ListPlayerIndex) v.PlayerLines.push_back(TransactionRosterLine(p, Slot1(p, k)));
  return v;
}

// The city in the failure message comes from CurrentTeam, so this has to run before CurrentTeam
// moves to another team.
bool SaveTransactionTeam(Program& p) {
  p.working->TeamSlot = 1;
  const std::string city = Trim(p.directory->TeamTable[At(p.working->CurrentTeam)].TeamCity);
  return SaveOrTell(p, "The roster of " + city, [&] { SaveTeam(p); });
}

TransactionTeamView ShowTransactionTeam(Program& p, TransactionsDesk& d, int team) {
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  // Nothing of the new team is set yet, so after a failed save CurrentTeam still matches slot 1
  // and the old team's view is returned.
  if (!SaveTransactionTeam(p)) {
    w.RosterIndex = d.SelectedPlayerIndex = 0;
    return TransactionTeamOf(p, d);
  }
  w.CurrentTeam = team;
  w.SlotTeamNumber[1] = team;
  LoadTeam(p);
  w.RosterIndex = d.SelectedPlayerIndex = 0;
  return TransactionTeamOf(p, d);
}

TransactionPlayerView TransactionPlayerOf(const Program& p, const TransactionsDesk& d) {
  TransactionPlayerView v;
  if (!Chosen(d)) return v;
  v.chosen = true;
  const PlayerRecord& r = Slot1(p, d.SelectedPlayerIndex);
  const TeamRecord& t = p.directory->TeamTable[At(p.working->CurrentTeam)];
  const std::string first = Trim(r.FirstName), last = Trim(r.LastName);
  v.FrameCaption = Trim(t.TeamCity);
  v.StatusCaption = first + " " + last + " Status ";
  v.PlayerLabel = " " + first + " " + last + " Available Dates ";
  if (r.UsageLimitAtBats > 0) v.Targets[0] = std::to_string(r.UsageLimitAtBats);
  if (r.UsageLimitInnings > 0) v.Targets[1] = std::to_string(r.UsageLimitInnings);
  if (r.UsageLimitGames != 0) v.Targets[2] = std::to_string(r.UsageLimitGames);
  if (r.UsageLimitStarts != 0) v.Targets[3] = std::to_string(r.UsageLimitStarts);
  // Stored values start at 1 and positions at 0: month 4 becomes position 3. A stored 0 becomes
  // -1, which the window shows as no selection.
  v.Availability = {r.AvailableFromMonth - 1, r.AvailableFromDay - 1, r.AvailableToMonth - 1, r.AvailableToDay - 1};
  v.Active = r.ActiveFlag == 0;
  v.WithBatters = r.ListWithBatters == 1;
  v.WithPitchers = r.ListWithPitchers == 1;
  for (std::size_t k = 0; k < 5; ++k)
    v.Inactive[k] = {r.InactiveStartMonth[k], r.InactiveStartDay[k], r.InactiveStopMonth[k], r.InactiveStopDay[k]};
  return v;
}

TransactionPlayerView ChooseTransactionPlayer(Program& p, TransactionsDesk& d, int line) {
  // A line outside the list, such as -1 from LineOfPlace, clears the choice.
  const bool onList = line >= 0 && At(line) < d.ListPlayerIndex.size();
  d.SelectedPlayerIndex = onList ? d.ListPlayerIndex[At(line)] : 0;
  // The window opens the player card from RosterIndex, so it must follow the desk's choice.
  p.working->RosterIndex = d.SelectedPlayerIndex;
  return TransactionPlayerOf(p, d);
}

void StoreAvailability(Program& p, const TransactionsDesk& d, AvailabilityField f, int listPosition) {
  if (!Chosen(d) || listPosition < 0) return;
  PlayerRecord& r = Slot1(p, d.SelectedPlayerIndex);
  // Undoes the shift in TransactionPlayerOf: position 0 is stored as 1, position 30 as 31.
  const std::uint8_t value = ListValue(listPosition + 1);
  switch (f) {
    case AvailabilityField::StartMonth: r.AvailableFromMonth = value; break;
    case AvailabilityField::StartDay: r.AvailableFromDay = value; break;
    case AvailabilityField::EndMonth: r.AvailableToMonth = value; break;
    case AvailabilityField::EndDay: r.AvailableToDay = value; break;
  }
}

void StoreInactivePeriod(Program& p, const TransactionsDesk& d, int period, InactiveField f, int listPosition) {
  if (!Chosen(d) || period < 1 || period > 5 || listPosition < 0) return;
  PlayerRecord& r = Slot1(p, d.SelectedPlayerIndex);
  const std::size_t k = At(period - 1);
  // Stored without a shift, unlike the availability fields: position 0 is None and stays 0.
  const std::uint8_t value = ListValue(listPosition);
  switch (f) {
    case InactiveField::StartMonth: r.InactiveStartMonth[k] = value; break;
    case InactiveField::StartDay: r.InactiveStartDay[k] = value; break;
    case InactiveField::StopMonth: r.InactiveStopMonth[k] = value; break;
    case InactiveField::StopDay: r.InactiveStopDay[k] = value; break;
  }
}

bool StoreTarget(Program& p, const TransactionsDesk& d, TargetField f, const std::string& text) {
  if (!Chosen(d)) return false;
  // At-bats and innings are stored as 16-bit numbers, up to 999; games and starts as bytes, which
  // end at 255.
  const bool wide = f == TargetField::AtBats || f == TargetField::Innings;
  const double typed = Trim(text).empty() ? 0.0 : LeadingNumber(text);
  if (!std::isfinite(typed)) return false;
  // The range is tested after rounding, with halves going to the even number: for games, 255.4 is
  // stored as 255, while 255.5 becomes 256 and is refused.
  const long long value = RoundHalfEven(typed);
  if (value < 0 || value > (wide ? 999 : 255)) return false;
  PlayerRecord& r = Slot1(p, d.SelectedPlayerIndex);
  switch (f) {
    case TargetField::AtBats: r.UsageLimitAtBats = static_cast<std::int16_t>(value); break;
    case TargetField::Innings: r.UsageLimitInnings = static_cast<std::int16_t>(value); break;
    case TargetField::Games: r.UsageLimitGames = static_cast<std::uint8_t>(value); break;
    case TargetField::Starts: r.UsageLimitStarts = static_cast<std::uint8_t>(value); break;
  }
  return true;
}

int LineOfPlace(const TransactionsDesk& d, int index) {
  for (std::size_t i = 0; i < d.ListPlayerIndex.size(); ++i)
    if (d.ListPlayerIndex[i] == index) return static_cast<int>(i);
  return -1;
}

bool StoreActive(Program& p, TransactionsDesk& d, bool checked) {
  if (d.Suppress || !Chosen(d)) return false;
  // Kept in a local because ShowTransactionTeam sets the desk's choice to 0.
  const int place = d.SelectedPlayerIndex;
  PlayerRecord& r = Slot1(p, place);
  if (checked) {
    r.ActiveFlag = 0;
  } else {
    r.ActiveFlag = 1;
    // Making a player inactive also withdraws this flag; making him active again does not restore
    // it.
    r.AlwaysActiveIfAvailable = 0;
  }
  // Shown again, which saves the team; the same player is chosen again after.
  ShowTransactionTeam(p, d, p.working->CurrentTeam);
  // The choice was cleared and the line index rebuilt, so the line is looked up again from the
  // place.
  ChooseTransactionPlayer(p, d, LineOfPlace(d, place));
  return true;
}

bool StoreDisplayWith(Program& p, const TransactionsDesk& d, bool batters, bool checked) {
  if (d.Suppress || !Chosen(d)) return false;
  PlayerRecord& r = Slot1(p, d.SelectedPlayerIndex);
  (batters ? r.ListWithBatters : r.ListWithPitchers) = checked ? 1 : 0;
  return true;
}

// 0 is the None entry, so this empties the five periods. The availability dates are not touched.
void ClearInactiveDates(Program& p, const TransactionsDesk& d) {
  if (!Chosen(d)) return;
  PlayerRecord& r = Slot1(p, d.SelectedPlayerIndex);
  r.InactiveStartMonth.fill(0);
  r.InactiveStartDay.fill(0);
  r.InactiveStopMonth.fill(0);
  r.InactiveStopDay.fill(0);
}

}  // namespace bb
