/*
 * Keeps the leader-board window's choices in step with the settings record and repairs those that
 * are out of range. Load reads them with displays held back, and Activate reads them again, runs
 * each through its Choose function in Setup and then lets the boards be drawn. The statistics set
 * exists twice: choices_ holds the pick that is stored, statSet_ the one in effect, which league
 * rules or a lack of replay games can change. Options hands the effective values to the code that
 * computes the boards.
 */
#include "reports/leaders/leader_board_state.h"

#include <algorithm>

#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/league_rules_record.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

bool HidesRealStats(const Program& p) { return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1; }

// The upper bound is included because entry 0 comes on top of the counted ones: a size list of 20
// has indexes 0..20.
bool InList(int index, int entries) { return index >= 0 && index <= entries; }

}  // namespace

LeaderBoardChoices ReadLeaderBoardChoices(const SettingsRecord& r) {
  LeaderBoardChoices c;
  c.statSet = r.Get(setting::LeaderBoardStatSet);
  c.teamChoice = r.Get(setting::LeaderBoardTeamChoice);
  c.reportChoice = r.Get(setting::LeaderBoardReportChoice);
  c.batList = r.Get(setting::LeaderBatListChoice);
  c.pitchList = r.Get(setting::LeaderPitchListChoice);
  c.subList = r.Get(setting::LeaderSubListChoice);
  c.fieldList = r.Get(setting::LeaderFieldListChoice);
  // The custom tab is not reopened: its report is chosen afresh.
  c.tab = r.Get(setting::LeaderBoardTab);
  if (c.tab > 5) c.tab = 0;
  return c;
}

// The casts narrow without a check, so values should be in range by now. The signed 16-bit fields
// can hold the -1 of a size list without a choice.
void WriteLeaderBoardChoices(SettingsRecord& r, const LeaderBoardChoices& c) {
  r.Set(setting::LeaderBoardStatSet, static_cast<std::uint8_t>(c.statSet));
  r.Set(setting::LeaderBoardTeamChoice, static_cast<std::uint8_t>(c.teamChoice));
  r.Set(setting::LeaderBoardReportChoice, static_cast<std::uint8_t>(c.reportChoice));
  r.Set(setting::LeaderBatListChoice, static_cast<std::int16_t>(c.batList));
  r.Set(setting::LeaderPitchListChoice, static_cast<std::int16_t>(c.pitchList));
  r.Set(setting::LeaderSubListChoice, static_cast<std::int16_t>(c.subList));
  r.Set(setting::LeaderFieldListChoice, static_cast<std::int16_t>(c.fieldList));
  r.Set(setting::LeaderBoardTab, static_cast<std::uint8_t>(c.tab));
}

void ReadyLeaderChoicesForPages(SettingsRecord& r) {
  r.Set(setting::LeaderBoardStatSet, static_cast<std::uint8_t>(2));
  // Only 0, "None", is raised to entry 1, "Display Top 5"; other values stay as they are.
  if (r.Get(setting::LeaderBatListChoice) == 0) r.Set(setting::LeaderBatListChoice, static_cast<std::int16_t>(1));
  if (r.Get(setting::LeaderPitchListChoice) == 0) r.Set(setting::LeaderPitchListChoice, static_cast<std::int16_t>(1));
}

std::vector<std::string> LeaderStatSetList() { return {"Real Stats", "Replay Stats"}; }

// Positions count from 1 here, so "C" is entry 1 and "DH" entry 9, unlike the fielding boards,
// where the catcher is position 2.
std::vector<std::string> LeaderPrimaryPositionList() {
  return {"---------------------------", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
}

// Gives entries + 1 strings: for 2 they are "None", "Display Top 5" and "Display Top 10".
std::vector<std::string> LeaderSizeList(int entries) {
  std::vector<std::string> list{"None"};
  for (int n = 1; n <= entries; ++n) list.push_back("Display Top " + std::to_string(5 * n));
  return list;
}

void LeaderBoardState::Load(const Program& p) {
  displaySuspended_ = true;
  choices_ = ReadLeaderBoardChoices(p.settings->record);
  // A stored value other than 2 counts as real statistics.
  statSet_ = choices_.statSet == 2 ? 2 : 1;
  primaryPosition_ = -1;
  currentLeaderReport_ = 0;
  windowLoaded_ = true;
}

void LeaderBoardState::Store(Program& p) const { WriteLeaderBoardChoices(p.settings->record, choices_); }

// Changes the stored choice along with the one in effect, so the next read of the record does not
// bring replay back.
void LeaderBoardState::FallBackWithoutReplay(Program& p) {
  if (statSet_ == 2 && !LeagueHasReplayGames(p)) {
    statSet_ = 1;
    choices_.statSet = 1;
    Store(p);
  }
}

bool LeaderBoardState::Activate(Program& p) {
  statSet_ = choices_.statSet == 2 ? 2 : 1;
  FallBackWithoutReplay(p);
  // Returns before the suspension is lifted and the choices are read again, and works for one
  // activation only.
  if (skipNextActivation_) {
    skipNextActivation_ = false;
    return false;
  }
  // The stored choices again, as another window may have changed them; the tab
  // shown stays the window's own.
  const int tab = choices_.tab;
  choices_ = ReadLeaderBoardChoices(p.settings->record);
  choices_.tab = tab;
  keyStatistic_ = 0;
  // Must follow the reading above, since it repairs and stores what choices_ now holds.
  Setup(p, true);
  currentLeaderReport_ = choices_.reportChoice;
  displaySuspended_ = false;
  return true;
}

// The pick and the set in effect can differ: index 0 in a league that hides real statistics stores
// 1 but leaves statSet_ at 2 with the caption "Replay".
void LeaderBoardState::ChooseStatSet(Program& p, int index, bool visible) {
  if (index < 0 || index > 1) index = 0;
  choices_.statSet = index + 1;
  statSet_ = index + 1;
  statSetCaption_ = LeaderStatSetList()[static_cast<std::size_t>(index)];
  if (HidesRealStats(p)) {
    statSet_ = 2;
    statSetCaption_ = "Replay";
  }
  Store(p);
  // The record is updated either way; only a visible window also writes the setup file.
  if (visible) SaveSetupFile(p);
  FallBackWithoutReplay(p);
}

void LeaderBoardState::ChooseTeams(Program& p, int index) {
  // An entry the list does not have (a damaged record) is taken as "All Teams".
  choices_.teamChoice = InList(index, 10) ? index : 0;
  statSet_ = std::max(statSet_, 1);
  Store(p);
}

void LeaderBoardState::ChooseTab(Program& p, int tab) {
  choices_.tab = tab >= 0 && tab < kLeaderTabCount ? tab : 0;
  Store(p);
}

// One body for the four size lists, with the field passed as a pointer to member. The index is not
// checked here: Setup repairs bad entries and Options reads them as 0.
void LeaderBoardState::ChooseSize(Program& p, int LeaderBoardChoices::*list, int index) {
  choices_.*list = index;
  Store(p);
}
void LeaderBoardState::ChooseSubList(Program& p, int index) { ChooseSize(p, &LeaderBoardChoices::subList, index); }
void LeaderBoardState::ChooseBatList(Program& p, int index) { ChooseSize(p, &LeaderBoardChoices::batList, index); }
void LeaderBoardState::ChoosePitchList(Program& p, int index) { ChooseSize(p, &LeaderBoardChoices::pitchList, index); }
void LeaderBoardState::ChooseFieldList(Program& p, int index) { ChooseSize(p, &LeaderBoardChoices::fieldList, index); }
void LeaderBoardState::ChooseReport(Program& p, int index) {
  choices_.reportChoice = InList(index, 50) ? index : 0;
  currentLeaderReport_ = choices_.reportChoice;
  Store(p);
}

void LeaderBoardState::Exit(Program& p) {
  // The choices go into the record before the file is saved, so that the save includes them.
  Store(p);
  SaveSetupFile(p);
}

void LeaderBoardState::Setup(Program& p, bool visible) {
  ChooseStatSet(p, choices_.statSet - 1, visible);
  // Set again because the call above may have fallen back to real statistics. Where the league
  // hides those, 2 returns here, and BeginDisplay checks for replay games once more before
  // drawing.
  statSet_ = HidesRealStats(p) ? 2 : choices_.statSet;
  ChooseTeams(p, choices_.teamChoice);
  // The size lists: an entry they do not have is replaced, except the batting list's,
  // which is left without a choice (read as 0).
  if (!InList(choices_.subList, kSubSizeEntries)) ChooseSubList(p, 2);
  if (!InList(choices_.pitchList, kMainSizeEntries)) ChoosePitchList(p, 0);
  if (!InList(choices_.fieldList, kMainSizeEntries)) ChooseFieldList(p, 0);
  // Takes the window's current report, not the one just read from the record; after Load that is
  // 0.
  ChooseReport(p, currentLeaderReport_);
}

bool LeaderBoardState::BeginDisplay(Program& p) {
  // Runs before each drawing, even a suspended one, since the set in effect may have changed since
  // the last.
  FallBackWithoutReplay(p);
  return !displaySuspended_;
}

LeaderBoardOptions LeaderBoardState::Options() const {
  LeaderBoardOptions o;
  o.statSet = statSet_;
  o.teams = LeaderBoardTeamFlags(choices_.teamChoice);
  // -1, no position chosen, becomes entry 0, which keeps every batter.
  o.primaryPosition = std::max(primaryPosition_, 0);
  o.batList = InList(choices_.batList, kMainSizeEntries) ? choices_.batList : 0;
  o.pitchList = InList(choices_.pitchList, kMainSizeEntries) ? choices_.pitchList : 0;
  o.subList = InList(choices_.subList, kSubSizeEntries) ? choices_.subList : 0;
  return o;
}

}  // namespace bb
