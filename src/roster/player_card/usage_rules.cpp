/*
 * Ties the controls of a usage form to single bytes in the working records, in both directions.
 * FlagByte and ListByte are the one mapping from a rule control to its field, and the display, the
 * click handlers and the value readers all go through them. DisplayUsage first repairs stored
 * values and then turns them into line numbers and check marks; the clear and generate actions
 * change the record and run it again. Handlers ignore a bad roster place or an unusable value
 * without any report, and those for availability, inactive periods and the permanent pitch count
 * also do nothing during a game.
 */
#include "roster/player_card/usage_rules.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "manager/default_manager.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

constexpr const char* kNoRule = "---------------";
constexpr const char* kNoPullRule = "-----------------------------------------------------";
// The opener list has 14 lines, seven written out and seven for 3 to 9 innings, so its last index
// is 13. Changing that list means changing this number too.
constexpr int kOpenerLastLine = 13;

// Slots and roster places both count from 1. RecordOf checks neither, so this test has to come
// before any call to it.
bool IsRosterPlayer(int slot, int r) { return slot >= 1 && slot <= kSlotCount && r >= 1 && r <= kRosterPlaces; }

PlayerRecord& RecordOf(Program& p, int slot, int r) {
  return p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
}
const PlayerRecord& RecordOf(const Program& p, int slot, int r) {
  return p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
}

// Gives a reference, so the same mapping serves reading and writing. Count ends at PullForCloser
// like the real flag of that name, which is why callers turn Count away first.
std::uint8_t& FlagByte(PlayerRecord& m, UsageFlag f) {
  switch (f) {
    case UsageFlag::NeverHitVsLefty: return m.NeverHitVsLefty;
    case UsageFlag::NeverHitVsRighty: return m.NeverHitVsRighty;
    case UsageFlag::NeverPullForPinchRunner: return m.NeverPullForPinchRunner;
    case UsageFlag::PullForPinchRunner: return m.PullForPinchRunner;
    case UsageFlag::UseAsPinchRunner: return m.UseAsPinchRunner;
    case UsageFlag::NeverPullForPinchHitter: return m.NeverPullForPinchHitter;
    case UsageFlag::PullForLateInningDefense: return m.PullForLateInningDefense;
    case UsageFlag::UseAsLateInningDefense: return m.UseAsLateInningDefense;
    case UsageFlag::DontUseAsLateInningDefense: return m.DontUseAsLateInningDefense;
    case UsageFlag::DontPullForLateInningDefense: return m.DontPullForLateInningDefense;
    case UsageFlag::LimitVsLeftHandedBatters: return m.LimitVsLeftHandedBatters;
    case UsageFlag::LimitVsRightHandedBatters: return m.LimitVsRightHandedBatters;
    case UsageFlag::DontPitchAsStarter: return m.DontPitchAsStarter;
    case UsageFlag::DontPitchInRelief: return m.DontPitchInRelief;
    case UsageFlag::DontPitchInBlowouts: return m.DontPitchInBlowouts;
    case UsageFlag::PitchOnlyInBlowouts: return m.PitchOnlyInBlowouts;
    case UsageFlag::OneInningMax: return m.OneInningMax;
    case UsageFlag::OneBatterMax: return m.OneBatterMax;
    case UsageFlag::DontPitchWhenBehind: return m.DontPitchWhenBehind;
    case UsageFlag::DontPitchWhenLeading: return m.DontPitchWhenLeading;
    case UsageFlag::PullWhenTired: return m.PullWhenTired;
    case UsageFlag::PullForCloser:
    case UsageFlag::Count: break;
  }
  return m.PullForCloser;
}

// The byte behind element `e` (1..4) of a list; nullptr for an element it lacks.
std::uint8_t* ListByte(PlayerRecord& m, PlayerExtraRecord& x, UsageList l, int e) {
  // This test also keeps the array index below in range: elements count from 1 and the arrays from
  // 0, so element 3 of StarterDontPitchPast is entry 2.
  if (e < 1 || e > UsageListElements(l)) return nullptr;
  const auto i = static_cast<std::size_t>(e - 1);
  switch (l) {
    case UsageList::BatSpot: return &m.BattingSpotRule[i];
    case UsageList::PullForPinchHitter: return &m.PullForPinchHitterInning[i];
    case UsageList::StarterDontPitchPast: return &m.StarterDontPitchPast[i];
    case UsageList::DontPitchUntil: return &m.DontPitchUntilInning;
    case UsageList::DontPitchPast: return &m.DontPitchPastInning;
    case UsageList::PullStarter: return &m.PullStarterSetting;
    // The only list kept in the extra record, and the reason both records are passed in.
    case UsageList::PullStarterOpener: return &x.PullStarterOpenerSetting;
    case UsageList::PullReliever: return &m.PullRelieverSetting;
    case UsageList::Count: break;
  }
  return nullptr;
}

// The cast keeps just the low eight bits (256 would become 0), so callers limit the value to
// 0..255 beforehand.
std::uint8_t UsageByte(int v) { return static_cast<std::uint8_t>(v); }

// A line's position is the value stored for it. Inserting or reordering lines therefore changes
// the meaning of bytes already saved, and the limits DisplayUsage applies to some of these lists
// have to follow.
std::vector<std::string> RuleLines(const Program& p, UsageList l) {
  const auto& ord = p.settings->tables.OrdinalNames;
  std::vector<std::string> out;
  switch (l) {
    case UsageList::BatSpot:
      out.push_back(kNoRule);
      for (int k = 1; k <= 9; ++k) out.push_back("Bat " + TableText(ord, k));
      break;
    case UsageList::PullForPinchHitter:
      out.push_back(kNoRule);
      for (int k = 1; k <= 9; ++k) out.push_back(TableText(ord, k) + " Inning");
      out.push_back("Never");
      break;
    case UsageList::StarterDontPitchPast:
      out.push_back(kNoRule);
      for (int k = 1; k <= 9; ++k) out.push_back(TableText(ord, k) + " Inning");
      break;
    // This list starts with two blank rules where DontPitchPast has one, so its innings sit one
    // line lower: the 7th is stored as 8 here and as 7 there, and "Never" as 11 against 10.
    case UsageList::DontPitchUntil:
      out.push_back(kNoRule);
      [[fallthrough]];
    case UsageList::DontPitchPast:
      out.push_back(kNoRule);
      for (int k = 1; k <= 9; ++k) out.push_back(TableText(ord, k));
      out.push_back("Never");
      break;
    case UsageList::PullStarter:
    case UsageList::PullReliever:
      // Line numbers equal the runs, 1 to 10, with 0 for no rule.
      out.push_back(kNoPullRule);
      out.push_back("1 run");
      for (int k = 2; k <= 10; ++k) out.push_back(std::to_string(k) + " runs");
      break;
    case UsageList::PullStarterOpener:
      out = {kNoPullRule, "1 batter", "1 out", "0-1 inn", "1 inn", "1-2 inn", "2 inn"};
      for (int k = 3; k <= 9; ++k) out.push_back(std::to_string(k) + " inn");
      break;
    case UsageList::Count: break;
  }
  return out;
}

// A typed number rounded to a whole one (halves to even) when within lo..hi.
bool WholeWithin(const std::string& text, int lo, int hi, int& out) {
  const double v = LeadingNumber(text);
  // Written as a negated range test so that a NaN fails as well. The range is checked before
  // rounding: 255.4 is refused for a limit of 255 and not rounded down into it. On failure `out`
  // keeps its value.
  if (!(v >= lo && v <= hi)) return false;
  out = static_cast<int>(RoundHalfEven(v));
  return true;
}

}  // namespace

const char* UsageFlagCaption(UsageFlag f) {
  // The order must match UsageFlag, since the enum value is the index. One string too few would
  // still compile and leave a null pointer at the end.
  static constexpr const char* kCaptions[kUsageFlagCount] = {
      "Limit Batting Vs LHP", "Limit Vs Batting Vs RHP", "Never Pull For Pinch Runners", "Pull For Pinch Runners",
      "Use As Pinch Runner", "Never Pull For Pinch Hitter", "Pull For Late Inning Defensive Sub",
      "Use As Late Inning Defensive Sub", "Don't Use As Late Inning Defensive Sub",
      "Don't Pull For Late Inning Defensive Sub", "Limit Pitching Vs LHB", "Limit Pitching Vs RHB",
      "Don't Pitch As Starter", "Don't Pitch In Relief", "Don't Pitch In Blowout Games", "Pitch Only In Blowout Games",
      "Pitch One Inning Maximum", "Pitch One Batter Maximum", "Don't Pitch When Behind", "Don't Pitch When Leading",
      "Always Pull When Tired", "Always Pull For Closer"};
  const int i = static_cast<int>(f);
  return i >= 0 && i < kUsageFlagCount ? kCaptions[i] : "";
}

// Both the loop bound in DisplayUsage and the guard in ListByte, so the two agree on which
// elements exist. A list added with several elements needs its own case, or it gets one.
int UsageListElements(UsageList l) {
  switch (l) {
    case UsageList::BatSpot: return 2;
    case UsageList::PullForPinchHitter:
    case UsageList::StarterDontPitchPast: return 4;
    case UsageList::Count: return 0;
    default: return 1;
  }
}

// The view is filled in two stages: lists, captions and enabled states for anyone, then the values
// of a real player. The second stage writes to the records as well, because values out of range
// are repaired there before they are shown.
UsageTabView DisplayUsage(Program& p, UsageTabState& s, int slot, int rosterIndex) {
  UsageTabView v;
  const bool inGame = p.session.GameInProgress == "Y";
  // A permanent count is for replay games between games: during one, its set-up
  // included, the box shows none and takes none.
  if (inGame || p.rules->LeagueRules.AllowEpcEditing == 0) {
    v.permanentEpcText = "N/A";
    v.permanentEpcEnabled = false;
  }
  v.availabilityEnabled = !inGame;
  for (int l = 0; l < kUsageListCount; ++l) v.listLines[static_cast<std::size_t>(l)] = RuleLines(p, static_cast<UsageList>(l));
  for (int m = 1; m <= 12; ++m) v.monthLines.push_back(TableText(p.settings->tables.MonthNames, m));
  for (int d = 1; d <= 31; ++d) v.dayLines.push_back(" " + std::to_string(d));
  v.inactiveMonthLines.push_back("None");
  v.inactiveMonthLines.insert(v.inactiveMonthLines.end(), v.monthLines.begin(), v.monthLines.end());
  v.inactiveDayLines.push_back("None");
  v.inactiveDayLines.insert(v.inactiveDayLines.end(), v.dayLines.begin(), v.dayLines.end());
  // Covers the unused element 0 too, and leaves "nothing selected" standing when the function
  // returns early.
  for (auto& element : v.lists) element.fill(-1);
  v.availability.fill(-1);

  const bool player = IsRosterPlayer(slot, rosterIndex);
  const std::string last = player ? std::string(TrimmedView(RecordOf(p, slot, rosterIndex).LastName)) : "";
  const char* suffixes[7] = {" Batting", " Pitching", " Additional Inactive Periods", " Availability",
                             " Offensive Manager", " Pitching Manager", " Defensive Manager"};
  for (std::size_t i = 0; i < 7; ++i) v.frameCaptions[i] = last + suffixes[i];
  // Up to here no player record has been changed; the captions had an empty name in front.
  if (!player) return v;
  v.player = true;

  PlayerRecord& m = RecordOf(p, slot, rosterIndex);
  PlayerExtraRecord& x = p.working->PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  if (m.OnlyActivateInEmergency > 1) m.OnlyActivateInEmergency = 0;
  if (m.AlwaysActiveIfAvailable > 1) m.AlwaysActiveIfAvailable = 0;
  // Too large a run count becomes the highest line, 10 runs, while an opener value past its list
  // goes back to no rule.
  if (m.PullStarterSetting > 10) m.PullStarterSetting = 10;
  if (x.PullStarterOpenerSetting > kOpenerLastLine) x.PullStarterOpenerSetting = 0;
  v.demotionLabel = m.DemotionCount != 0 ? "Inactive:" + std::to_string(m.DemotionCount) : "";
  if (m.UsageLimitAtBats > 0) v.targets[0] = std::to_string(m.UsageLimitAtBats);
  if (m.UsageLimitInnings > 0) v.targets[1] = std::to_string(m.UsageLimitInnings);
  if (m.UsageLimitStarts != 0) v.targets[2] = std::to_string(m.UsageLimitStarts);
  if (m.UsageLimitGames != 0) v.targets[3] = std::to_string(m.UsageLimitGames);
  const int availability[4] = {m.AvailableFromMonth, m.AvailableFromDay, m.AvailableToMonth, m.AvailableToDay};
  for (std::size_t i = 0; i < 4; ++i) v.availability[i] = availability[i] - 1;
  s.LoadingAvailability = 1;
  // ActiveFlag is inverted: 0 in the record means active and shows as a checked box.
  v.availabilityFlags[0] = m.ActiveFlag == 0 ? 1 : 0;
  v.availabilityFlags[1] = m.AlwaysActiveIfAvailable;
  v.availabilityFlags[2] = m.OnlyActivateInEmergency;
  s.LoadingAvailability = 0;
  for (std::size_t k = 0; k < 5; ++k) {
    // The stop month decides whether a period exists. One with a start of month 5 but a stop month
    // of 0 is erased whole, in the record and not just in the view.
    if (m.InactiveStopMonth[k] == 0 || m.InactiveStopMonth[k] > 12)
      m.InactiveStartMonth[k] = m.InactiveStartDay[k] = m.InactiveStopMonth[k] = m.InactiveStopDay[k] = 0;
    // Periods count from 1 in the view and from 0 in the record, so row 0 of the view stays zero.
    v.inactive[k + 1] = {m.InactiveStartMonth[k], m.InactiveStartDay[k], m.InactiveStopMonth[k], m.InactiveStopDay[k]};
  }
  if (v.permanentEpcEnabled) {
    s.FillingPermanentEpc = 1;
    // Shows the nearest multiple of 5 and leaves the record alone: a stored 87 reads 85, and 88
    // reads 90.
    v.permanentEpcText = std::to_string(5 * static_cast<int>(std::floor(m.PermanentEpc / 5.0 + 0.5)));
    s.FillingPermanentEpc = 0;
  }
  if (m.DontPitchWhenBehind > 1) m.DontPitchWhenBehind = 0;
  if (m.DontPitchWhenLeading > 1) m.DontPitchWhenLeading = 0;
  if (m.DontPullForLateInningDefense > 1) m.DontPullForLateInningDefense = 0;
  // Unlike the flags around it, a bad value here turns the rule on.
  if (m.PullWhenTired > 1) m.PullWhenTired = 1;
  for (std::uint8_t& past : m.StarterDontPitchPast)
    if (past > 9) past = 0;
  // Only a stored 1 shows as checked. Flags without a repair above keep a larger byte in the
  // record while their box shows clear.
  for (int f = 0; f < kUsageFlagCount; ++f)
    v.flags[static_cast<std::size_t>(f)] = FlagByte(m, static_cast<UsageFlag>(f)) == 1 ? 1 : 0;
  for (int l = 0; l < kUsageListCount; ++l) {
    const auto list = static_cast<UsageList>(l);
    const int lines = static_cast<int>(v.listLines[static_cast<std::size_t>(l)].size());
    for (int e = 1; e <= UsageListElements(list); ++e) {
      // The pointer can't be null, because the loop runs to the same UsageListElements that
      // ListByte tests.
      const int stored = *ListByte(m, x, list, e);
      // A byte past the end of the list shows as no selection and stays as stored: the batting
      // spot list has 10 lines, so 12 gives -1.
      v.lists[static_cast<std::size_t>(l)][static_cast<std::size_t>(e)] = stored < lines ? stored : -1;
    }
  }
  return v;
}

// Unlike the availability handlers, this one also works while a game is in progress.
void ClickUsageFlag(Program& p, int slot, int rosterIndex, UsageFlag f, bool checked) {
  if (!IsRosterPlayer(slot, rosterIndex) || f == UsageFlag::Count) return;
  FlagByte(RecordOf(p, slot, rosterIndex), f) = checked ? 1 : 0;
}

void ClickUsageList(Program& p, int slot, int rosterIndex, UsageList l, int element, int line) {
  // The upper limit is that of the byte and not of the list, so a line the list lacks would be
  // stored. A negative line, such as -1 for no selection, leaves the rule as it was.
  if (!IsRosterPlayer(slot, rosterIndex) || line < 0 || line > 255) return;
  std::uint8_t* b = ListByte(RecordOf(p, slot, rosterIndex),
                             p.working->PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)],
                             l, element);
  if (b != nullptr) *b = UsageByte(line);
}

int UsageFlagValue(const Program& p, int slot, int rosterIndex, UsageFlag f) {
  if (!IsRosterPlayer(slot, rosterIndex) || f == UsageFlag::Count) return 0;
  // FlagByte needs a record it could write to, so a const Program is read through a copy.
  PlayerRecord copy = RecordOf(p, slot, rosterIndex);
  return FlagByte(copy, f);
}

// Returns 0 for a missing player or element, which can't be told apart from a stored "no rule".
int UsageListValue(const Program& p, int slot, int rosterIndex, UsageList l, int element) {
  if (!IsRosterPlayer(slot, rosterIndex)) return 0;
  PlayerRecord copy = RecordOf(p, slot, rosterIndex);
  PlayerExtraRecord extra = p.working->PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  const std::uint8_t* b = ListByte(copy, extra, l, element);
  return b != nullptr ? *b : 0;
}

void ClickAvailabilityList(Program& p, int slot, int rosterIndex, AvailabilityList l, int line) {
  if (!IsRosterPlayer(slot, rosterIndex) || p.session.GameInProgress == "Y") return;
  // Days go up to 31 whatever the month; the pair is not checked as a date.
  const int limit = l == AvailabilityList::StartMonth || l == AvailabilityList::EndMonth ? 12 : 31;
  if (line < 0 || line >= limit) return;
  PlayerRecord& m = RecordOf(p, slot, rosterIndex);
  // Indexed by the enum value, so the order must stay that of AvailabilityList.
  std::uint8_t* fields[4] = {&m.AvailableFromMonth, &m.AvailableFromDay, &m.AvailableToMonth, &m.AvailableToDay};
  *fields[static_cast<int>(l)] = UsageByte(line + 1);
}

void ClickInactiveList(Program& p, int slot, int rosterIndex, int period, InactiveList l, int line) {
  if (!IsRosterPlayer(slot, rosterIndex) || p.session.GameInProgress == "Y" || period < 1 || period > 5) return;
  const int limit = l == InactiveList::StartMonth || l == InactiveList::StopMonth ? 12 : 31;
  if (line < 0 || line > limit) return;
  PlayerRecord& m = RecordOf(p, slot, rosterIndex);
  const auto k = static_cast<std::size_t>(period - 1);
  std::uint8_t* fields[4] = {&m.InactiveStartMonth[k], &m.InactiveStartDay[k], &m.InactiveStopMonth[k],
                             &m.InactiveStopDay[k]};
  *fields[static_cast<int>(l)] = UsageByte(line);
}

void ClickAvailabilityFlag(Program& p, const UsageTabState& s, int slot, int rosterIndex, AvailabilityFlag f,
                           bool checked) {
  // Without the loading test, a click raised while the boxes are being filled could clear
  // ActiveFlag's state or count a demotion nobody asked for.
  if (!IsRosterPlayer(slot, rosterIndex) || s.LoadingAvailability == 1 || p.session.GameInProgress == "Y") return;
  PlayerRecord& m = RecordOf(p, slot, rosterIndex);
  switch (f) {
    case AvailabilityFlag::AlwaysActiveIfAvailable: m.AlwaysActiveIfAvailable = checked ? 1 : 0; return;
    case AvailabilityFlag::OnlyActivateInEmergency: m.OnlyActivateInEmergency = checked ? 1 : 0; return;
    case AvailabilityFlag::Active: break;
  }
  // Making him active again leaves DemotionCount as it is.
  if (checked) {
    m.ActiveFlag = 0;
    return;
  }
  // Set before the team is looked up, so he becomes inactive even when the current team is out of
  // range; only the count is skipped then.
  m.ActiveFlag = 1;
  const int team = p.working->CurrentTeam;
  if (team < 1 || team >= static_cast<int>(p.directory->TeamTable.size())) return;
  const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
  // The count is a byte: at its maximum it stays there rather than starting again at 0.
  if (t.ReplayWins + t.ReplayLosses > 0 && m.DemotionCount < std::numeric_limits<std::uint8_t>::max())
    ++m.DemotionCount;
}

// Text that gives no number in range leaves the old target in place. A 0 is accepted, and
// DisplayUsage then shows that target as empty.
void TargetLeft(Program& p, int slot, int rosterIndex, UsageTarget t, const std::string& text) {
  if (!IsRosterPlayer(slot, rosterIndex)) return;
  PlayerRecord& m = RecordOf(p, slot, rosterIndex);
  int n = 0;
  switch (t) {
    case UsageTarget::AtBats:
      if (WholeWithin(text, 0, 999, n)) m.UsageLimitAtBats = static_cast<std::int16_t>(n);
      return;
    case UsageTarget::Innings:
      if (WholeWithin(text, 0, 999, n)) m.UsageLimitInnings = static_cast<std::int16_t>(n);
      return;
    case UsageTarget::Starts:
      if (WholeWithin(text, 0, 255, n)) m.UsageLimitStarts = UsageByte(n);
      return;
    case UsageTarget::Games:
      if (WholeWithin(text, 0, 255, n)) m.UsageLimitGames = UsageByte(n);
      return;
  }
}

void PermanentEpcChanged(Program& p, const UsageTabState& s, int slot, int rosterIndex, const std::string& text) {
  // While DisplayUsage fills the box, its rounded text must not come back as input: a stored 87
  // shown as 85 would be overwritten with 85.
  if (!IsRosterPlayer(slot, rosterIndex) || s.FillingPermanentEpc == 1) return;
  if (p.session.GameInProgress == "Y" || p.rules->LeagueRules.AllowEpcEditing == 0) return;
  // The box's own text for "not available" is no number to store.
  if (TrimmedView(text) == "N/A") return;
  int n = 0;
  if (!WholeWithin(text, 0, 255, n)) return;
  PlayerRecord& m = RecordOf(p, slot, rosterIndex);
  m.PermanentEpc = UsageByte(n);
  // The record keeps the typed number while today's values go up to the next multiple of 5: 86
  // gives floor(17.2 + 0.99) = 18 and so 90, and 85 gives floor(17.99) = 17 and stays 85.
  const int today = 5 * static_cast<int>(std::floor(n / 5.0 + 0.99));
  const auto si = static_cast<std::size_t>(slot), ri = static_cast<std::size_t>(rosterIndex);
  p.working->EstimatedPitchCount[si][ri] = today;
  p.working->PitchCountLimit[si][ri] = today;
  // Measured against the count from when the card was opened, so several edits in a row are each
  // compared with the same starting value. The flag is cleared only when today's count ends up
  // lower.
  if (s.EpcWhenOpened > today) p.working->ShortRestFlag[si][ri] = 0;
}

UsageTabView ClearInactiveDates(Program& p, UsageTabState& s, int slot, int rosterIndex) {
  // During a game the dates stay, but the view is still rebuilt and returned.
  if (IsRosterPlayer(slot, rosterIndex) && p.session.GameInProgress != "Y") {
    PlayerRecord& m = RecordOf(p, slot, rosterIndex);
    m.InactiveStartMonth.fill(0);
    m.InactiveStartDay.fill(0);
    m.InactiveStopMonth.fill(0);
    m.InactiveStopDay.fill(0);
  }
  return DisplayUsage(p, s, slot, rosterIndex);
}

UsageTabView GenerateComputerUsage(Program& p, UsageTabState& s, int slot, int rosterIndex) {
  if (IsRosterPlayer(slot, rosterIndex)) {
    PlayerRecord& m = RecordOf(p, slot, rosterIndex);
    // The default rules are set only for a player of the current team. The permanent pitch count
    // goes back to 0 for any player, and there is no test for a game in progress.
    if (m.PlayerTeamNumber == p.working->CurrentTeam) SetDefaultPlayerManagerSettings(p, slot, rosterIndex);
    RecordOf(p, slot, rosterIndex).PermanentEpc = 0;
  }
  return DisplayUsage(p, s, slot, rosterIndex);
}

}  // namespace bb
