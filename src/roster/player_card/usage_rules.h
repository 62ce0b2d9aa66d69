// The player card's "Manager" tab: one player's usage rules (what the computer
// manager may do with him), his season targets, his roster availability and
// inactive periods, and his permanent estimated pitch count. DisplayUsage gives what
// the tab shows; each handler writes one control's value into the working records
// of the slot (PlayerTable, PlayerExtraTable) and nothing else: the file is written
// when the window that opened the card saves the team.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bb {

struct Program;

// The check boxes of the three rule frames, in the order they stand.
enum class UsageFlag {
  NeverHitVsLefty, NeverHitVsRighty, NeverPullForPinchRunner, PullForPinchRunner, UseAsPinchRunner,
  NeverPullForPinchHitter,
  PullForLateInningDefense, UseAsLateInningDefense, DontUseAsLateInningDefense, DontPullForLateInningDefense,
  LimitVsLeftHandedBatters, LimitVsRightHandedBatters, DontPitchAsStarter, DontPitchInRelief, DontPitchInBlowouts,
  PitchOnlyInBlowouts, OneInningMax, OneBatterMax, DontPitchWhenBehind, DontPitchWhenLeading, PullWhenTired,
  PullForCloser,
  Count
};
inline constexpr int kUsageFlagCount = static_cast<int>(UsageFlag::Count);
// Each box's caption.
const char* UsageFlagCaption(UsageFlag f);

// The drop-down lists of the rule frames. BatSpot has elements 1..2 (vs LHP, vs
// RHP), PullForPinchHitter and StarterDontPitchPast 1..4 (leading by 3+, leading by
// 1-2, tied, trailing); the others one element (1).
enum class UsageList {
  BatSpot, PullForPinchHitter, StarterDontPitchPast, DontPitchUntil, DontPitchPast, PullStarter,
  PullStarterOpener, PullReliever, Count
};
inline constexpr int kUsageListCount = static_cast<int>(UsageList::Count);
int UsageListElements(UsageList l);

enum class AvailabilityList { StartMonth, StartDay, EndMonth, EndDay };
enum class InactiveList { StartMonth, StartDay, StopMonth, StopDay };
enum class AvailabilityFlag { Active, AlwaysActiveIfAvailable, OnlyActivateInEmergency };
enum class UsageTarget { AtBats, Innings, Starts, Games };

// What the tab keeps between its handlers.
struct UsageTabState {
  // 1 while DisplayUsage sets the three availability boxes: their clicks are ignored.
  int LoadingAvailability = 0;
  // 1 while DisplayUsage fills the permanent pitch-count box: its change does nothing.
  int FillingPermanentEpc = 0;
  // The player's pitch count for today when the card was opened on him.
  int EpcWhenOpened = 0;
};

struct UsageTabView {
  // The lines of each list, by UsageList (all elements of a list share them).
  std::array<std::vector<std::string>, kUsageListCount> listLines;
  std::vector<std::string> monthLines, dayLines;                   // availability lists
  std::vector<std::string> inactiveMonthLines, inactiveDayLines;   // "None" first
  // Frame captions: target batting, target pitching, inactive periods, availability,
  // offensive, pitching and defensive manager.
  std::array<std::string, 7> frameCaptions;
  bool player = false;  // false: only the lists and captions are filled
  std::array<int, kUsageFlagCount> flags{};
  // [list][element 1..4]: the line shown (-1: none).
  std::array<std::array<int, 5>, kUsageListCount> lists{};
  std::array<std::string, 4> targets;      // by UsageTarget; empty = none
  std::array<int, 4> availability{};       // by AvailabilityList; -1 = no selection
  std::array<int, 3> availabilityFlags{};  // by AvailabilityFlag (Active: checked = on the roster)
  std::string demotionLabel;
  std::array<std::array<int, 4>, 6> inactive{};  // [period 1..5][InactiveList]
  std::string permanentEpcText;
  bool permanentEpcEnabled = true;
  bool availabilityEnabled = true;  // the availability and inactive frames (off in a game)
};

// DisplayUsage for the player at (slot, rosterIndex); rosterIndex 0 fills only the
// lists and captions. Repairs the stored values the lists cannot show.
UsageTabView DisplayUsage(Program& p, UsageTabState& s, int slot, int rosterIndex);

// The rule handlers: a box writes 1 or 0, a list its line index (element 1..4).
void ClickUsageFlag(Program& p, int slot, int rosterIndex, UsageFlag f, bool checked);
void ClickUsageList(Program& p, int slot, int rosterIndex, UsageList l, int element, int line);
// The stored byte behind a box or a list element (for the tests and the tab).
int UsageFlagValue(const Program& p, int slot, int rosterIndex, UsageFlag f);
int UsageListValue(const Program& p, int slot, int rosterIndex, UsageList l, int element);

// The availability handlers; nothing while a game is in progress (the frames are
// off then) or for no player. A start or end list stores its line + 1, an inactive
// list its line.
void ClickAvailabilityList(Program& p, int slot, int rosterIndex, AvailabilityList l, int line);
void ClickInactiveList(Program& p, int slot, int rosterIndex, int period, InactiveList l, int line);
// The three availability boxes; ignored while LoadingAvailability is 1. Clearing
// "Active Roster" once the team's season has begun counts a demotion, up to the
// byte's maximum.
void ClickAvailabilityFlag(Program& p, const UsageTabState& s, int slot, int rosterIndex, AvailabilityFlag f,
                           bool checked);

// A target box losing the focus: the number read from its start, kept when within
// its range (0..999 at-bats and innings, 0..255 starts and games).
void TargetLeft(Program& p, int slot, int rosterIndex, UsageTarget t, const std::string& text);
// The permanent pitch-count box changed: stores the number (0..255) and sets today's
// pitch count and limit to it rounded up to a multiple of 5.
void PermanentEpcChanged(Program& p, const UsageTabState& s, int slot, int rosterIndex, const std::string& text);

// "Clear Inactive Dates" and "Generate Computer Usage"; each shows the tab again.
UsageTabView ClearInactiveDates(Program& p, UsageTabState& s, int slot, int rosterIndex);
UsageTabView GenerateComputerUsage(Program& p, UsageTabState& s, int slot, int rosterIndex);

}  // namespace bb
