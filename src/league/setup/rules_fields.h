// The league rules window's pages as data: every control with its page, frame,
// caption and tip; the entries of every fixed list; how each control's value maps to
// its field of the rules record (list position to field and back); the numeric
// parse of typed values; the usage penalty tables; the team list order; the
// selection flags; the minimum player value; the photo ratio; the controls each
// game state locks. The window only builds widgets from this and hands values back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/league_rules_record.h"

namespace bb {

struct Program;
struct TeamRecord;

// The pages of the rules window, in order.
enum RulesPage : int { kQuickSetupPage = 0, kGeneralPage, kRostersPage, kUsagePage, kMiscPage, kQuickPlayPage, kInfoPage };
inline constexpr int kRulesPageCount = 7;
inline constexpr std::uint8_t kRulesFirstOpenValue = 123;
const std::vector<std::string>& RulesPageCaptions();

enum class RulesControlKind { Check, List, MultiList, Text, Button, Note, Option };

// One control of the window. `frame` is the caption of its frame ("" for a frame
// without caption); on the usage page a frame of a sub-page reads "Sub-page|Frame".
// For a list, `caption` is its label; for a check box, button or option, its text.
struct RulesControl {
  int page = 0;
  std::string frame;
  RulesControlKind kind = RulesControlKind::Check;
  std::string name;  // the control's name, with its index in brackets for arrays
  std::string caption;
  std::string tip;
};
const std::vector<RulesControl>& RulesWindowControls();
const RulesControl* FindRulesControl(const std::string& name);

// The fixed entries of a list control (empty for a control without fixed entries).
std::vector<std::string> RulesListEntries(const std::string& name);

// Controls whose use stores their field in the record in memory at once.
bool RulesControlStoresAtOnce(const std::string& name);

// The values the window shows: check boxes (0/1) and list positions by control name
// (-1 = no selection), texts by control name.
struct RulesForm {
  std::map<std::string, int> values;
  std::map<std::string, std::string> texts;
};

// The controls' values from the record at activation. Shows a sacrifice-fly rule
// other than 1 as "Rules For Batting Team Era" and stores 0 for it (the record in
// memory changes, as the window's activation does).
RulesForm ReadRulesForm(Program& p);
// Stores one list, check or option control of the record (what a click of an
// at-once control does, and what Save does for the others). Unknown names are ignored.
void StoreRulesControl(LeagueRulesRecord& r, const std::string& name, int value);
// Save's reading of the controls: every field written at Save, the season length,
// the minimum value, the photo ratio, the encyclopedia (both places), the league
// name, and PlayoffResultOption 0. The at-once controls are not read again.
void ReadRulesFormIntoRecord(Program& p, const RulesForm& form);

// The typed value of a box: its leading number ("154abc" is 154, "" is 0).
double TypedValue(const std::string& text);
// The season length box: the rounded typed value (halves to the even number).
std::int16_t SeasonLengthFromText(const std::string& text);
// The usage exemption boxes: stores the typed value when it is within the box's
// range (counts rounded to a whole number) and returns true; otherwise the field
// keeps its value.
bool StoreUsageExemption(LeagueRulesRecord& r, const std::string& name, const std::string& text);
// A number as the exemption boxes show it: plain decimal, no exponent, no trailing zeros.
std::string PlainNumberText(double v);

// The minimum player value: the typed amount in units of 10,000, halves to the even
// number; and the amount the box shows for a stored value.
std::int32_t MinimumValueFromText(const std::string& text);
std::string MinimumValueText(std::int32_t stored);
// PhotoHeightToWidth of a photo list position (the current ratio for a position outside 0..6).
double PhotoHeightToWidthOf(int position, double current);

// Usage penalty tables: level 0 regular season, 1 playoffs; usage position u 0..299.
enum class UsageTableKind { Batting = 0, Pitching = 1, Starts = 2 };
UsageLevelTable& UsageTable(LeagueRulesRecord& r, UsageTableKind kind);
// The step stored at usage position u (what the penalty list shows on a usage click).
int UsagePenaltyAt(const UsageLevelTable& t, int level, int u);
// Choosing penalty step v at usage position u: entry u takes v; later entries are
// raised to it, earlier ones lowered to it, so the step never falls as usage rises.
void ChooseUsagePenalty(UsageLevelTable& t, int level, int u, int v);
// Showing a level: the lowest position with a step (99 when none), its step held to
// 10 and re-applied as a choice there. Returns the position and step to show.
struct UsageShown {
  int position = 99;
  int step = 0;
};
UsageShown ShowUsageLevel(UsageLevelTable& t, int level);
void ClearUsageLevel(UsageLevelTable& t, int level);
// "Delete Usage Rules": every step of every table and level, and the four exemptions, 0.
void DeleteUsageRules(LeagueRulesRecord& r);

// The teams in use (1..80, then 201..240) sorted by the first 15 characters of the city.
std::vector<int> BuildTeamListOrder(const std::vector<TeamRecord>& teamTable);
// The text a team list shows for a team: its city without trailing blanks (the pause
// list refilled by its buttons trims both sides).
std::string TeamListText(const TeamRecord& team, bool trimBothSides);

// Selection flags of milestones and teams: 255 selected, 0 not; anything but 0 reads as selected.
inline std::uint8_t SelectionFlag(bool selected) { return selected ? 255 : 0; }
inline bool FlagSelected(std::uint8_t flag) { return flag != 0; }
// The flag of team t in the pause list (PauseChoiceByTeam, team t at t) and the
// favourite list (FavouriteTeams, team t at t - 1).
std::uint8_t& PauseTeamFlag(LeagueRulesRecord& r, int team);
std::uint8_t& FavouriteTeamFlag(LeagueRulesRecord& r, int team);
// The milestone names a list shows (the non-empty names of the table, in order).
std::vector<std::string> BatterMilestoneNames(const Program& p);
std::vector<std::string> PitcherMilestoneNames(const Program& p);
std::uint8_t& BatterMilestoneFlag(LeagueRulesRecord& r, int position);
std::uint8_t& PitcherMilestoneFlag(LeagueRulesRecord& r, int position);

// Whether any team in use has replay wins or losses (the league has started play).
bool LeagueHasStarted(const Program& p);

// The two lock sets applied at the end of every activation: set A on an internet
// client during a game, set B while a game is in progress and under way.
struct RulesLocks {
  bool setA = false;
  bool setB = false;
};
RulesLocks RulesLocksNow(const Program& p);
bool RulesControlInLockSetA(const std::string& name);
bool RulesControlInLockSetB(const std::string& name);

// Label texts set at activation.
std::string DhCheckCaption(const LeagueRulesRecord& r, int league);
std::string AlternateRealityCaption(bool seasonStarted);
// The usage-scale note: empty when no team in use has a usage scale above 1.
std::string UsageScaleNote(const Program& p);
// The quick setup page's button captions and descriptions (1..5), and the alternate-reality text.
std::string QuickSetupCaption(int button);
std::string QuickSetupDescription(int button);
std::string AlternateRealityText();

}  // namespace bb
