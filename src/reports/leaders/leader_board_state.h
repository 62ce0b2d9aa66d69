// The leader-board window's state without its widgets: the choices kept in the
// settings record and their repairs, the lists' entries, and the transitions the
// window's events and clicks make. A choice set from code goes through the same
// transition as the person's click, so the web site and the quick report, which set
// the lists of a window they never show, get the same state.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/leaders/leader_rules.h"

namespace bb {

struct Program;
class SettingsRecord;

enum class LeaderTab { Batting = 0, BattingPlus, Pitching, PitchingPlus, Fielding, Mvp, Custom };
inline constexpr int kLeaderTabCount = 7;
inline constexpr std::array<const char*, kLeaderTabCount> kLeaderTabCaptions{
    "Batting", "Batting +", "Pitching", "Pitching +", "Fielding", "MVP", "Custom"};

// The choices the settings record keeps (its defaults are those of a new record).
struct LeaderBoardChoices {
  int statSet = 1;       // 1 "Real Stats", 2 "Replay Stats"
  int teamChoice = 0;    // the team list's entry 0..10
  int reportChoice = 0;  // the custom report 0..50
  int batList = 4;       // entries of the size lists
  int pitchList = 4;
  int subList = 2;
  int fieldList = 2;
  int tab = 0;           // 0..6; a stored 6 is read back as 0
  friend bool operator==(const LeaderBoardChoices&, const LeaderBoardChoices&) = default;
};
LeaderBoardChoices ReadLeaderBoardChoices(const SettingsRecord& r);
void WriteLeaderBoardChoices(SettingsRecord& r, const LeaderBoardChoices& c);
// What the league web site stores before it drives the boards for its pages: the
// replay statistics, and batting and pitching size choices of at least entry 1.
void ReadyLeaderChoicesForPages(SettingsRecord& r);

// The lists' entries.
std::vector<std::string> LeaderStatSetList();         // "Real Stats", "Replay Stats"
std::vector<std::string> LeaderPrimaryPositionList();  // the dashes, then "C" .. "DH"
// "None", then "Display Top 5" .. "Display Top " & 5 * entries.
std::vector<std::string> LeaderSizeList(int entries);
inline constexpr int kMainSizeEntries = 20;  // the batting, pitching and fielding lists
inline constexpr int kSubSizeEntries = 10;   // the secondary boards' list

// What the boards are computed from.
struct LeaderBoardOptions {
  int statSet = 1;          // as chosen; the boards show replay whenever the league hides real statistics
  LeaderTeamFlags teams = LeaderBoardTeamFlags(0);
  int primaryPosition = 0;  // the position list's entry; 0 (or none chosen) keeps every batter
  int batList = 0;          // the size lists' entries (a list without a choice counts as 0)
  int pitchList = 0;
  int subList = 0;
};

class LeaderBoardState {
 public:
  // The Load event: displays held back until the first activation; the tab the
  // settings hold.
  void Load(const Program& p);
  // The Activate event. False when it only cleared SkipNextActivation (the boards
  // stay as they were); otherwise the choices are read again, repaired and the boards
  // are to be redrawn.
  bool Activate(Program& p);

  // The clicks. `visible` says whether the window is shown (a hidden window saves
  // nothing).
  void ChooseStatSet(Program& p, int index, bool visible);
  void ChooseTeams(Program& p, int index);
  void ChooseTab(Program& p, int tab);
  void ChoosePrimaryPosition(int index) { primaryPosition_ = index; }
  void ChooseSubList(Program& p, int index);
  void ChooseBatList(Program& p, int index);
  void ChoosePitchList(Program& p, int index);
  void ChooseFieldList(Program& p, int index);
  void ChooseReport(Program& p, int index);
  // The Exit button: the choices are saved.
  void Exit(Program& p);

  // LeaderBoardSetup and SetUpLeaderScreen: the stored choices put back into the
  // lists, each through its click; invalid list choices repaired.
  void Setup(Program& p, bool visible);

  LeaderBoardOptions Options() const;
  const LeaderBoardChoices& Choices() const { return choices_; }
  int StatSet() const { return statSet_; }
  // The statistics list's index and what it shows ("Replay" while the league hides
  // real statistics).
  int StatSetIndex() const { return choices_.statSet - 1; }
  const std::string& StatSetCaption() const { return statSetCaption_; }
  LeaderTab Tab() const { return static_cast<LeaderTab>(choices_.tab); }
  bool DisplaySuspended() const { return displaySuspended_; }
  bool WindowLoaded() const { return windowLoaded_; }
  int CurrentLeaderReport() const { return currentLeaderReport_; }
  int PrimaryPosition() const { return primaryPosition_; }
  // Set by a grid click before it opens another window: the next activation keeps the boards.
  void SkipNextActivation() { skipNextActivation_ = true; }
  // MainLeaderDisplay's first step: replay statistics fall back to real ones in a
  // league without replay games. True when the boards are to be drawn.
  bool BeginDisplay(Program& p);

 private:
  void Store(Program& p) const;
  // A size list's click: the entry taken and stored.
  void ChooseSize(Program& p, int LeaderBoardChoices::*list, int index);
  void FallBackWithoutReplay(Program& p);

  LeaderBoardChoices choices_;
  int statSet_ = 1;
  std::string statSetCaption_ = "Real Stats";
  bool displaySuspended_ = true;
  bool windowLoaded_ = false;
  bool skipNextActivation_ = false;
  int currentLeaderReport_ = 0;
  int keyStatistic_ = 0;
  int primaryPosition_ = -1;  // no entry chosen at first
};

}  // namespace bb
